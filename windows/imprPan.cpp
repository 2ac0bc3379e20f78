/*
 * Lets the user place a page over the miniature of the plane and prints what lies under it. The
 * first bar changes the plane size and so the miniature's scale, the second the magnification and
 * so the page's size in world units; both end in Componer, which draws the rectangle again.
 * Printing turns the rectangle's corner into world coordinates, installs that page as the
 * document's view and draws it once into an image that is sent for each copy. The view, scale and
 * plane size are shared with the main window, so closing puts the saved ones back.
 */
#include "windows/imprPan.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <cmath>

#include "app/principal.h"
#include "model/documento.h"
#include "model/enganches.h"
#include "platform/lienzo_qimage.h"
#include "platform/mensajes.h"
#include "view/dibujo.h"
#include "view/vista.h"

TV_imp* V_imp = nullptr;

namespace {

constexpr int ANCHO = 504, ALTO = 350;
// Where the miniature is painted in the panel.
constexpr int MARGEN = 4;
constexpr const char* TEXTO_FALLO_IMPRESION = "No se ha podido imprimir";

QLabel* etiqueta(QWidget* padre, const char* nombre, int id, int x, int y) {
  auto* l = new QLabel(QString::fromStdString(texto_mensaje(id)), padre);
  l->setObjectName(nombre);
  l->setGeometry(x, y, 148, 16);
  return l;
}

QSlider* barra(QWidget* padre, const char* nombre, int x, int y) {
  auto* s = new QSlider(Qt::Horizontal, padre);
  s->setObjectName(nombre);
  s->setGeometry(x, y, 148, 24);
  s->setRange(0, 1000);
  s->setPageStep(100);
  return s;
}

QPushButton* boton_panel(QWidget* padre, const char* nombre, const QString& texto, int y) {
  auto* b = new QPushButton(texto, padre);
  b->setObjectName(nombre);
  b->setGeometry(352, y, 148, 28);
  // Otherwise Enter in the copies box would press one of the panel's buttons.
  b->setAutoDefault(false);
  return b;
}

}  // namespace

TV_imp::TV_imp(QWidget* dueno) : ventana_miniatura(dueno, MARGEN) {
  setObjectName("V_imp");
  setFixedSize(ANCHO, ALTO);
  setWindowTitle(QString::fromStdString(texto_mensaje(1086)));

  Label1 = etiqueta(this, "Label1", 1085, 352, 8);
  TrackBar1 = barra(this, "TrackBar1", 352, 26);
  Label2 = etiqueta(this, "Label2", 1089, 352, 62);
  TrackBar2 = barra(this, "TrackBar2", 352, 80);
  connect(TrackBar1, &QSlider::valueChanged, this, [this] { TrackBar1Change(); });
  connect(TrackBar2, &QSlider::valueChanged, this, [this] { TrackBar2Change(); });

  Lab_ncop = etiqueta(this, "Lab_ncop", 1088, 352, 122);
  Ed_ncop = new QLineEdit("1", this);
  Ed_ncop->setObjectName("Ed_ncop");
  Ed_ncop->setGeometry(352, 140, 48, 22);
  // Three characters keep the number within the spin box's 999 and within what atoi can hold.
  Ed_ncop->setMaxLength(3);
  UD_ncop = new QSpinBox(this);
  UD_ncop->setObjectName("UD_ncop");
  UD_ncop->setGeometry(400, 140, 18, 22);
  UD_ncop->setRange(1, 999);
  UD_ncop->setValue(1);
  // Only its arrows show: the number is the edit's.
  if (auto* t = UD_ncop->findChild<QLineEdit*>()) t->setVisible(false);
  UD_ncop->setFocusPolicy(Qt::NoFocus);
  connect(UD_ncop, &QSpinBox::valueChanged, this,
          [this](int v) { Ed_ncop->setText(QString::number(v)); });
  // textEdited comes from typing only, so the text set by the arrows does not return here. The
  // blocker stops the opposite path: a typed "0" reads as 1, and without it the box would be
  // rewritten under the user's hands.
  connect(Ed_ncop, &QLineEdit::textEdited, this, [this] {
    int n = 0;
    if (LeerCopias(n) && n <= 999) {
      const QSignalBlocker quieto(UD_ncop);
      UD_ncop->setValue(n);
    }
  });

  bot_print = boton_panel(this, "bot_print", QString::fromStdString(texto_mensaje(1086)), 236);
  bot_opc = boton_panel(this, "bot_opc", QString::fromStdString(texto_mensaje(1087)), 272);
  bot_cancel = boton_panel(this, "bot_cancel", "Cancel", 308);
  connect(bot_print, &QPushButton::clicked, this, [this] { bot_printClick(); });
  connect(bot_opc, &QPushButton::clicked, this, [this] { bot_opcClick(); });
  connect(bot_cancel, &QPushButton::clicked, this, [this] { reject(); });
}

TV_imp::~TV_imp() {
  // A newer panel may already be registered; only its own pointer is cleared.
  if (V_imp == this) V_imp = nullptr;
}

// MostrarPlano goes first: it saves the view and sets the miniature scale that the rest measures
// with.
void TV_imp::FormShow() {
  MostrarPlano();
  f = 0.25;
  CalcularPagina();
  Componer();
  // A position equal to the bar's own sends no change: set quietly, then run each handler.
  {
    const QSignalBlocker a(TrackBar1), b(TrackBar2);
    TrackBar1->setValue(posicion_de_tamano_plano());
    // Inverse of the formula in TrackBar2Change: 0.25 falls at about 390 of 1000.
    TrackBar2->setValue(int(std::trunc((f - 0.12) * 3 * 1000)));
  }
  TrackBar1Change();
  TrackBar2Change();
}

// Paper millimetres divided by millimetres per unit: a sheet 210 mm wide at 0.25 covers 840 units.
// Without a printer page the default one is used. The clamp keeps the conversion to int in range.
void TV_imp::CalcularPagina() {
  if (!pagina_impresora_actual(pagina)) pagina = pagina_impresora{};
  auto t = [](double v) { return int(std::clamp(std::trunc(v), -1e9, 1e9)); };
  W = t(pagina.ancho_mm / f);
  H = t(pagina.alto_mm / f);
}

void TV_imp::Componer() {
  componer_miniatura(*miniatura, *plano, px, py, W, H);
  update();
}

// The new plane size has to be set first, since dentro_de_miniatura works with the scale it
// leaves. The plane picture is drawn again because its scale changed.
void TV_imp::TrackBar1Change() {
  const punto_pantalla p = CambiarTamanoPlano(TrackBar1->value());
  px = dentro_de_miniatura(p.x, W);
  py = dentro_de_miniatura(p.y, H);
  dibujar_plano_miniatura(*plano);
  Componer();
}

// f runs from 0.12 to about 0.453. Only the page changes, so the plane picture is reused.
void TV_imp::TrackBar2Change() {
  f = TrackBar2->value() / 1000.0 / 3 + 0.12;
  CalcularPagina();
  Componer();
}

void TV_imp::bot_opcClick() {
  // The paper may have changed, so the page is measured again whatever the answer was.
  configurar_impresora(this);
  CalcularPagina();
  Componer();
}

// A sign is accepted: "+3" gives 3 and "-5" is raised to 1. An empty text or a lone sign fails,
// and n is then left untouched.
int TV_imp::LeerCopias(int& n) const {
  const std::string s = Ed_ncop->text().toStdString();
  size_t i = s.size() > 0 && (s[0] == '+' || s[0] == '-') ? 1 : 0;
  if (i >= s.size()) return 0;
  for (size_t k = i; k < s.size(); ++k)
    if (s[k] < '0' || s[k] > '9') return 0;
  n = std::max(std::atoi(s.c_str()), 1);
  return 1;
}

// A bad count leaves the panel open for correction. After that every path ends in accept, whose
// closing restores the view changed here.
void TV_imp::bot_printClick() {
  int copias = 1;
  if (!LeerCopias(copias)) {
    MostrarMensaje(this, texto_mensaje(1091), "ZOLT", ICONO_AVISO);
    Ed_ncop->setFocus();
    Ed_ncop->selectAll();
    return;
  }
  hide();
  Documento_zolt* d = g_doc_actual;
  // The message belongs to the parent window because the panel is already hidden.
  auto fallo = [this] {
    MostrarMensaje(parentWidget(), TEXTO_FALLO_IMPRESION, "ZOLT", ICONO_AVISO);
    accept();
  };
  if (!d || W < 1 || H < 1) return fallo();
  // The corner must be converted while the whole-plane view is still installed; the lines below
  // replace it. World y grows upwards, hence the minus for the lower edge.
  const punto_mundo a = pantalla_a_mundo(px, py);
  d->izquierda = a.x;
  d->arriba = a.y;
  d->derecha = a.x + W;
  d->abajo = a.y - H;
  fijar_vista(d, 1);
  LienzoQImage hoja(pagina.ancho_imagen(), pagina.alto_imagen(), 0xFFFFFF);
  if (hoja.Ancho() < 1 || hoja.Alto() < 1) return fallo();
  hoja.papel = PAPEL_IMPRESORA;
  hoja.puntos_por_pulgada = pagina.resolucion_usada();
  // Image pixels per world unit: 1680 pixels over 840 units give 2.
  g_escala_dibujo = double(hoja.Ancho()) / W;
  trabajo_impresion trabajo;
  const std::string titulo = Form1 && !d->ruta.empty() ? Form1->ObtenerTituloArchivo(d->ruta) : "";
  if (!trabajo.Empezar(titulo)) return fallo();
  // What the screen shows is what is printed: the page is drawn without a recompute, once,
  // and every copy is that page.
  dibujar_construccion(hoja, nullptr);
  bool bien = true;
  for (int i = 0; i < copias && bien; ++i) {
    // The first copy uses the page the job starts with, so 3 copies ask for a new page twice.
    if (i > 0 && !trabajo.NuevaPagina()) bien = false;
    if (bien) trabajo.DibujarPagina(hoja.Imagen());
  }
  // Runs after a failed page too, so that a started job is ended.
  if (!trabajo.Terminar()) bien = false;
  if (!bien) return fallo();
  accept();
}

void TV_imp::FormMouseDown(int x, int y) { EmpezarArrastre(x, y, W, H); }

void TV_imp::FormMouseMove(int x, int y) {
  if (SeguirArrastre(x, y, W, H)) Componer();
}

// The plane size goes back as well: here it serves only to place the page.
void TV_imp::FormClose() { CerrarMiniatura(true); }
