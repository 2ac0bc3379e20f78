/*
 * Lets the user drag a rectangle over a miniature of the plane and resize the plane with a slider,
 * while the main window follows the drag. The rectangle's corner (px, py) is the state the
 * handlers share: the slider and the mouse change it, Componer draws it, and SeguirEnVentana and
 * FormClose turn it into a world position. Pressing OK only sets a flag; FormClose reads that flag
 * and either stores the new view in guardada or drops the changes.
 */
#include "windows/MuevePan.h"

#include <QPushButton>
#include <QSlider>
#include <cmath>

#include "app/principal.h"
#include "model/documento.h"
#include "model/enganches.h"
#include "platform/boton_rapido.h"
#include "platform/lienzo_qimage.h"
#include "view/dibujo.h"
#include "view/vista.h"

bool TMuePan::tamano_cambiado = false;

namespace {

constexpr int ANCHO = 344, ALTO = 376;
constexpr int MARGEN = 2;

// The main window redrawn: a full recompute when a grid point drives a locus.
void redibujar_principal() {
  if (!Form1) return;
  if (g_doc_actual && hay_lugar_de_cuadricula(g_doc_actual->primero))
    evaluar_y_dibujar(Form1->Dibujo(), nullptr, 0);
  else
    dibujar_construccion(Form1->Dibujo(), nullptr);
  Form1->update();
}

}  // namespace

// The miniature's palette takes the document's background colour, so the area around the drawing
// matches it; with no current document the default palette stays.
TMuePan::TMuePan(QWidget* dueno) : ventana_miniatura(dueno, MARGEN) {
  setObjectName("MuePan");
  setFixedSize(ANCHO, ALTO);
  if (Form1 && Form1->B_MuePan) setWindowTitle(Form1->B_MuePan->toolTip());
  if (g_doc_actual) {
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor::fromRgb(rgb_de_color(g_doc_actual->color_fondo)));
    setPalette(p);
    setAutoFillBackground(true);
  }

  TrackBar1 = new QSlider(Qt::Horizontal, this);
  TrackBar1->setObjectName("TrackBar1");
  TrackBar1->setGeometry(4, 348, 176, 24);
  TrackBar1->setRange(0, 1000);
  TrackBar1->setPageStep(100);
  TrackBar1->setToolTip(QString::fromStdString(texto_mensaje(1019)));
  connect(TrackBar1, &QSlider::valueChanged, this, [this] { TrackBar1Change(); });

  BotOK = new QPushButton("OK", this);
  BotOK->setObjectName("BotOK");
  BotOK->setGeometry(186, 347, 74, 26);
  BotOK->setAutoDefault(false);
  connect(BotOK, &QPushButton::clicked, this, [this] { BotOKClick(); });
  BotCancel = new QPushButton("Cancel", this);
  BotCancel->setObjectName("BotCancel");
  BotCancel->setGeometry(266, 347, 74, 26);
  BotCancel->setAutoDefault(false);
  connect(BotCancel, &QPushButton::clicked, this, [this] { reject(); });
}

TMuePan::~TMuePan() = default;

double TMuePan::AnchoLienzo() const {
  return Form1 ? Form1->ancho_cliente - Form1->ObtenerOrigenLienzo().x : 0;
}
double TMuePan::AltoLienzo() const {
  return Form1 ? Form1->alto_cliente - Form1->ObtenerOrigenLienzo().y : 0;
}

// The slider is set with its signals blocked and its handler is then called by hand. QSlider emits
// nothing when the value is unchanged, so this way the first composition runs exactly once in
// either case.
void TMuePan::FormShow() {
  ok_pulsado = false;
  vista_movida = false;
  MostrarPlano();
  Componer();
  {
    const QSignalBlocker quieto(TrackBar1);
    TrackBar1->setValue(posicion_de_tamano_plano());
  }
  TrackBar1Change();
}

void TMuePan::Componer() {
  componer_miniatura(*miniatura, *plano, px, py, AnchoLienzo(), AltoLienzo());
  update();
}

// Resizing the plane moves the view's rectangle within the miniature. If dentro_de_miniatura has
// to adjust the returned corner, the view counts as moved, so that OK stores the adjusted position
// as well.
void TMuePan::TrackBar1Change() {
  tamano_cambiado = true;
  const punto_pantalla p = CambiarTamanoPlano(TrackBar1->value());
  const double cw = Form1 ? Form1->ancho_cliente : 0, ch = Form1 ? Form1->alto_cliente : 0;
  const int nx = dentro_de_miniatura(p.x, cw), ny = dentro_de_miniatura(p.y, ch);
  if (nx != p.x || ny != p.y) vista_movida = true;
  px = nx;
  py = ny;
  if (g_doc_actual && hay_lugar_de_cuadricula(g_doc_actual->primero))
    evaluar_y_dibujar(*plano, nullptr, 0);
  else
    dibujar_construccion(*plano, nullptr);
  Componer();
}

void TMuePan::BotOKClick() {
  ok_pulsado = true;
  accept();
}

void TMuePan::FormMouseDown(int x, int y) {
  // The press is tried against the whole client; the hover, against the drawing room.
  if (Form1) EmpezarArrastre(x, y, Form1->ancho_cliente, Form1->alto_cliente);
}

// The corner is converted first, while the current view is still the miniature's; once the
// document's edges are overwritten, (px, py) would map to another point. The last call goes back
// to the whole plane, ready for the next drag step.
void TMuePan::SeguirEnVentana() {
  Documento_zolt* d = g_doc_actual;
  if (!d) return;
  const punto_mundo a = pantalla_a_mundo(px, py);
  // Truncation goes toward zero, so -12.7 becomes -12 and 12.7 becomes 12.
  ancla = {std::trunc(a.x), std::trunc(a.y)};
  const datos_formulario& f = *g_formulario;
  d->izquierda = ancla.x;
  d->arriba = ancla.y;
  d->derecha = ancla.x + f.ancho_pantalla * guardada.escala;
  d->abajo = ancla.y - f.alto_pantalla * guardada.escala;
  g_escala_dibujo = guardada.escala;
  fijar_vista(d, 1);
  if (Form1) Form1->MoverBarrasDesplazamiento();
  redibujar_principal();
  ver_plano_entero();
}

void TMuePan::FormMouseMove(int x, int y) {
  if (!SeguirArrastre(x, y, AnchoLienzo(), AltoLienzo())) return;
  vista_movida = true;
  Componer();
  SeguirEnVentana();
}

// Without OK both flags are cleared first, so the block that stores the view is skipped and
// CerrarMiniatura receives true.
void TMuePan::FormClose() {
  if (!ok_pulsado) {
    vista_movida = false;
    tamano_cambiado = false;
  }
  Documento_zolt* d = g_doc_actual;
  const datos_formulario& f = *g_formulario;
  if (vista_movida && d) {
    d->modificado = 1;
    const punto_mundo a = pantalla_a_mundo(px, py);
    const double s = guardada.escala;
    guardada.izquierda = std::trunc(a.x);
    guardada.arriba = std::trunc(a.y);
    guardada.derecha = guardada.izquierda + f.ancho_pantalla * s;
    guardada.abajo = guardada.arriba - f.alto_pantalla * s;
  }
  CerrarMiniatura(!tamano_cambiado);
}
