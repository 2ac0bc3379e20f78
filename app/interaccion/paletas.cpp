// The check palette on the main bar's B_comp_1: held down it opens, a short press selects the
// check chosen last; and the corner mark of the buttons that hold a palette.
#include <QIcon>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QStatusBar>
#include <QTimer>

#include "app/interaccion/interaccion.h"
#include "app/principal.h"
#include "model/enganches.h"
#include "model/herramientas.h"
#include "platform/boton_rapido.h"

int32_t g_comprobacion_elegida = HERR_COMPROBAR_PARALELISMO;

namespace {

constexpr int GRUPO_PALETA_COMPROBAR = 33;

// The palette's buttons by tool, whatever their order on the screen.
BotonRapido* boton_de_comprobacion(TForm1& f, int h) {
  switch (h) {
    case HERR_COMPROBAR_PARALELISMO: return f.B_comp_par;
    case HERR_COMPROBAR_PERPENDICULARIDAD: return f.B_comp_per;
    case HERR_COMPROBAR_PERTENENCIA: return f.B_comp_pert;
    case HERR_COMPROBAR_EQUIDISTANCIA: return f.B_comp_eq;
    case HERR_COMPROBAR_ALINEACION: return f.B_comp_3pa;
    default: return nullptr;
  }
}

QPixmap glifo_marcado(int h) {
  QPixmap g = glifo_herramienta(h);
  TForm1::MarcarBotonGrupo(g);
  return g;
}

}  // namespace

void TForm1::MarcarBotonGrupo(QPixmap& glifo) {
  if (glifo.isNull()) return;
  QPainter p(&glifo);
  const int w = glifo.width(), h = glifo.height();
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::black);
  p.drawPolygon(QPolygon({QPoint(w, h - 6), QPoint(w, h), QPoint(w - 6, h)}));
}

void TForm1::ColocarBarras() {
  const int alto_estado = StatusBar1 && StatusBar1->isVisible() ? StatusBar1->height() : 0;
  if (Panel1) Panel1->setGeometry(0, 0, std::max(width(), 1024), alto_barra_botones);
  if (Panel2)
    Panel2->setGeometry(0, alto_barra_botones, ancho_barra_edicion,
                        std::max(height() - alto_barra_botones - alto_estado, 400));
  if (Panel_comp) Panel_comp->raise();
}

void TForm1::CrearPaletaComprobar() {
  Panel_comp = new QWidget(this);
  Panel_comp->setAutoFillBackground(true);
  Panel_comp->setGeometry(784, 63, 32, 144);
  struct miembro {
    BotonRapido** boton;
    int herramienta;
    int y;
  };
  const miembro miembros[] = {{&B_comp_par, HERR_COMPROBAR_PARALELISMO, 2},
                              {&B_comp_per, HERR_COMPROBAR_PERPENDICULARIDAD, 30},
                              {&B_comp_pert, HERR_COMPROBAR_PERTENENCIA, 58},
                              {&B_comp_3pa, HERR_COMPROBAR_ALINEACION, 86},
                              {&B_comp_eq, HERR_COMPROBAR_EQUIDISTANCIA, 114}};
  for (const miembro& m : miembros) {
    auto* b = new BotonRapido(Panel_comp, GRUPO_PALETA_COMPROBAR);
    b->setGeometry(2, m.y, 28, 28);
    b->setIcon(QIcon(glifo_herramienta(m.herramienta)));
    b->setIconSize(QSize(24, 24));
    b->setToolTip(QString::fromStdString(texto_herramienta(m.herramienta)));
    b->setAttribute(Qt::WA_TransparentForMouseEvents);
    *m.boton = b;
  }
  Panel_comp->hide();
  B_comp_par->FijarDown(true);
  B_comp_1->setIcon(QIcon(glifo_marcado(HERR_COMPROBAR_PARALELISMO)));
  B_comp_1->OnMouseDown = [this](int boton, int x, int y) { B_comp_1MouseDown(boton, x, y); };
  B_comp_1->OnMouseMove = [this](int x, int y) { B_comp_1MouseMove(x, y); };
  B_comp_1->OnMouseUp = [this](int boton, int x, int y) { B_comp_1MouseUp(boton, x, y); };
  TimerPanelComp = new QTimer(this);
  TimerPanelComp->setInterval(200);
  TimerPanelComp->setSingleShot(true);
  connect(TimerPanelComp, &QTimer::timeout, this, [this] { TimerPanelCompTimer(); });
}

void TForm1::MostrarPanelComprobar(int mostrar) {
  if (!Panel_comp) return;
  Panel_comp->setVisible(mostrar != 0);
  if (mostrar) Panel_comp->raise();
}

void TForm1::ElegirComprobacion(int h) {
  BotonRapido* b = boton_de_comprobacion(*this, h);
  if (!b) return;
  B_comp_1->setIcon(QIcon(glifo_marcado(h)));
  B_comp_1->setToolTip(b->toolTip());
  b->FijarDown(true);
  g_comprobacion_elegida = h;
  SeleccionarHerramienta(h, B_comp_1);
}

void TForm1::M_compClick(int tag) { ElegirComprobacion(tag); }

void TForm1::B_comp_1Click() {
  // The release already chose the tool; the button stays down with it.
  if (B_comp_1) B_comp_1->FijarDown(true);
}

void TForm1::B_comp_1MouseDown(int boton, int, int) {
  if (boton != BOTON_IZQUIERDO) return;
  ReiniciarEntradas();
  ver_calculadora = 0;
  ver_animacion = 0;
  if (TimerPanelComp) TimerPanelComp->start();
}

void TForm1::TimerPanelCompTimer() {
  MostrarPanelComprobar(1);
  if (TimerPanelComp) TimerPanelComp->stop();
}

void TForm1::B_comp_1MouseMove(int x, int y) {
  if (!Panel_comp || !Panel_comp->isVisible()) return;
  // From the held button's coordinates into the palette's.
  const int px = x + B_comp_par->x();
  const int py = y + B_comp_par->y() - B_comp_1->height() - 3;
  for (BotonRapido* b : {B_comp_par, B_comp_per, B_comp_pert, B_comp_3pa, B_comp_eq})
    if (punto_en_control(b, px, py)) b->FijarDown(true);
}

void TForm1::B_comp_1MouseUp(int, int, int) {
  if (TimerPanelComp) TimerPanelComp->stop();
  MostrarPanelComprobar(0);
  int h = g_comprobacion_elegida;
  const std::pair<BotonRapido*, int> orden[] = {{B_comp_par, HERR_COMPROBAR_PARALELISMO},
                                                {B_comp_per, HERR_COMPROBAR_PERPENDICULARIDAD},
                                                {B_comp_eq, HERR_COMPROBAR_EQUIDISTANCIA},
                                                {B_comp_3pa, HERR_COMPROBAR_ALINEACION},
                                                {B_comp_pert, HERR_COMPROBAR_PERTENENCIA}};
  for (const auto& [b, t] : orden)
    if (b && b->Down()) {
      h = t;
      break;
    }
  ElegirComprobacion(h);
}
