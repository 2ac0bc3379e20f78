// The palettes that open when a family button is held: checks on the main bar's B_comp_1,
// colours and shapes on the edit bar; a short press selects the member chosen last. And the
// corner mark of the buttons that hold a palette.
#include <QIcon>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QStatusBar>
#include <QTimer>
#include <memory>

#include "app/area_cliente.h"
#include "app/interaccion/interaccion.h"
#include "app/principal.h"
#include "model/colores.h"
#include "model/dependencias.h"
#include "model/enganches.h"
#include "model/herramientas.h"
#include "platform/boton_rapido.h"
#include "platform/cursores.h"
#include "platform/dialogos.h"
#include "platform/glifos.h"
#include "platform/lienzo_qimage.h"
#include "platform/menus.h"
#include "view/dibujo.h"
#include "windows/animac.h"
#include "windows/calc.h"

// Runs the pop-up palettes for checks, colours and shapes. A left press on a family button resets
// the inputs and starts a timer; if it fires before the release, the palette opens. The family
// button keeps receiving the mouse, so its moves are translated into palette coordinates and push
// down the member under the pointer. The release stops the timer, hides the palette, reads which
// member is down, updates the family's glyph and selects the tool. The down state of the members
// thus carries the choice from one press to the next, and any other way of choosing has to keep it
// in step.
int32_t g_comprobacion_elegida = HERR_COMPROBAR_PARALELISMO;

namespace {

// Members of one palette share a group number of their own, different from those of the other
// palettes and from the 22 of the edit bar's family buttons.
constexpr int GRUPO_PALETA_COMPROBAR = 33;

// The palette's buttons by tool, whatever their order on the screen.
BotonRapido* boton_de_comprobacion(TForm1& f, int h) {
  switch (h) {
    case HERR_COMPROBAR_PARALELISMO: return f.B_comp_par;
    case HERR_COMPROBAR_PERPENDICULARIDAD: return f.B_comp_per;
    case HERR_COMPROBAR_PERTENENCIA: return f.B_comp_pert;
    case HERR_COMPROBAR_EQUIDISTANCIA: return f.B_comp_eq;
    case HERR_COMPROBAR_ALINEACION: return f.B_comp_3pa;
    // ElegirComprobacion takes null to mean that the number is no check, and then changes nothing.
    default: return nullptr;
  }
}

// The glyph numbers of the check tools.
int numero_comprobacion(int h) {
  switch (h) {
    case HERR_COMPROBAR_PARALELISMO: return 17;
    case HERR_COMPROBAR_PERPENDICULARIDAD: return 18;
    case HERR_COMPROBAR_PERTENENCIA: return 19;
    case HERR_COMPROBAR_EQUIDISTANCIA: return 16;
    case HERR_COMPROBAR_ALINEACION: return 20;
    default: return 17;
  }
}

// The size of the set in use: the glyph bitmap always has it.
int lado_glifo() { return g_mapa_glifo ? g_mapa_glifo->width() : 23; }

// B_comp_1's glyph: the chosen check's, with both corner marks.
QPixmap glifo_comprobacion_marcado(int h) {
  QPixmap g = glifo_numero(numero_comprobacion(h), lado_glifo());
  TForm1::MarcarBotonGrupo(g, true);
  return g;
}

// A left press on a palette's button: the inputs start afresh and the timer opens the palette.
void pulsar_boton_de_paleta(TForm1& f, QTimer* t) {
  // Opening is left to the timer: a release that comes sooner stops it, and the press counts as a
  // short one.
  f.ReiniciarEntradas();
  if (f.V_calc) f.V_calc->hide();
  if (f.V_animac) f.V_animac->hide();
  if (t) t->start();
}

}  // namespace

void TForm1::MarcarBotonGrupo(QPixmap& glifo, bool comprobacion) {
  // A painter cannot work on an empty pixmap. Otherwise the mark is drawn into the caller's own
  // pixmap, so callers pass a copy when the plain glyph must survive.
  if (glifo.isNull()) return;
  QPainter p(&glifo);
  const int w = glifo.width(), h = glifo.height();
  const QColor cara = QPalette().color(QPalette::Button);
  if (comprobacion) {
    p.setPen(cara);
    p.setBrush(QColor(0, 0, 128));
    // This mark takes its x from the height, which puts it at the corner of the leading square of
    // a wide glyph: at 46 by 23 it spans x 15 to 22, and the next one x 38 to 45.
    p.drawPolygon(QPolygon({QPoint(h - 1, h - 1), QPoint(h - 8, h - 1), QPoint(h - 1, h - 8)}));
    p.setPen(Qt::black);
    p.setBrush(QColor(0, 255, 0));
    p.drawPolygon(QPolygon({QPoint(w - 1, h - 1), QPoint(w - 8, h - 1), QPoint(w - 1, h - 8)}));
    return;
  }
  p.setPen(cara);
  p.setBrush(QColor(0, 0, 128));
  // The corner lies one pixel past the bitmap, so the outline's right and bottom edges are clipped
  // and only the slanted edge shows in the button's face colour.
  p.drawPolygon(QPolygon({QPoint(w, h), QPoint(w - 7, h), QPoint(w, h - 7)}));
}

void TForm1::ColocarBarras() {
  // The client area ends above the status bar.
  if (Panel1) Panel1->setGeometry(0, 0, std::max(ancho_cliente, 1024), alto_barra_botones);
  // The edit bar takes the height left under the button bar but at least 400 pixels, so in a
  // client area 300 high it runs past the bottom edge. The width of the bar above has a similar
  // floor of 1024.
  if (Panel2)
    Panel2->setGeometry(0, alto_barra_botones, ancho_barra_edicion,
                        std::max(alto_cliente - alto_barra_botones, 400));
  if (Panel_comp) Panel_comp->raise();
}

void TForm1::CrearPaletaComprobar() {
  Panel_comp = new QWidget(Cliente());
  Panel_comp->setAutoFillBackground(true);
  // Five buttons of 28 pixels with a margin of 2 at either end make the 144 of height; a further
  // member needs another 28 here and a row in the table below.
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
    b->setToolTip(QString::fromStdString(texto_herramienta(m.herramienta)));
    b->setAttribute(Qt::WA_TransparentForMouseEvents);
    *m.boton = b;
  }
  Panel_comp->hide();
  // Matches the starting value of g_comprobacion_elegida, so a first short press selects the
  // parallelism check.
  B_comp_par->FijarDown(true);
  B_comp_1->OnMouseDown = [this](int boton, int x, int y) { B_comp_1MouseDown(boton, x, y); };
  B_comp_1->OnMouseMove = [this](int x, int y) { B_comp_1MouseMove(x, y); };
  B_comp_1->OnMouseUp = [this](int boton, int x, int y) { B_comp_1MouseUp(boton, x, y); };
}

void TForm1::MostrarPanelComprobar(int mostrar) {
  if (!Panel_comp) return;
  Panel_comp->setVisible(mostrar != 0);
  if (mostrar) Panel_comp->raise();
}

// Both the release of B_comp_1 and the menu end here. Pushing the member down matters for the menu
// path: the next release reads the down state, and without it a short press would bring back the
// earlier check. The glyph, the hint and the remembered choice are settled before the tool is
// selected.
void TForm1::ElegirComprobacion(int h) {
  BotonRapido* b = boton_de_comprobacion(*this, h);
  if (!b) return;
  B_comp_1->setIcon(QIcon(glifo_comprobacion_marcado(h)));
  B_comp_1->setToolTip(b->toolTip());
  b->FijarDown(true);
  g_comprobacion_elegida = h;
  SeleccionarHerramienta(h, B_comp_1);
}

// The tag is used directly as the tool number.
void TForm1::M_compClick(int tag) { ElegirComprobacion(tag); }

void TForm1::B_comp_1Click() {
  // The release already chose the tool; the button stays down with it.
  if (B_comp_1) B_comp_1->FijarDown(true);
}

void TForm1::B_comp_1MouseDown(int boton, int, int) {
  if (boton != BOTON_IZQUIERDO) return;
  pulsar_boton_de_paleta(*this, TimerPanelComp);
}

// Timers made for this window repeat, so the tick that opens the palette also stops the timer.
void TForm1::TimerPanelCompTimer() {
  MostrarPanelComprobar(1);
  if (TimerPanelComp) TimerPanelComp->stop();
}

void TForm1::B_comp_1MouseMove(int x, int y) {
  if (!Panel_comp || !Panel_comp->isVisible()) return;
  // From the held button's coordinates into the palette's.
  const int px = x + B_comp_par->x();
  // The first member lines up with a point 3 pixels below the held button. If that button is 28
  // high, y 40 becomes 11, on the first member (2 to 29), and y 75 becomes 46, on the second (30
  // to 57).
  const int py = y + B_comp_par->y() - B_comp_1->height() - 3;
  // Over no member nothing changes, so the last one passed stays down and is the one the release
  // takes, even when the pointer has left the palette.
  for (BotonRapido* b : {B_comp_par, B_comp_per, B_comp_pert, B_comp_3pa, B_comp_eq})
    if (punto_en_control(b, px, py)) b->FijarDown(true);
}

void TForm1::B_comp_1MouseUp(int, int, int) {
  if (TimerPanelComp) TimerPanelComp->stop();
  MostrarPanelComprobar(0);
  // The remembered check is only the fallback for when no member is down; otherwise the first one
  // found down in the order below wins.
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

// ---- The colour and shape palettes ----

int32_t g_forma_punto_elegida = HERR_PUNTO_NORMAL;
int32_t g_forma_linea_elegida = HERR_LINEA_NORMAL;
int32_t g_forma_angulo_elegida = HERR_ANGULO_UN_ARCO;
std::unique_ptr<QImage> g_mapa_glifo;

namespace {

constexpr int GRUPO_PALETA_COLOR = 34;
constexpr int GRUPO_PALETA_PUNTO = 35;
constexpr int GRUPO_PALETA_LINEA = 36;
constexpr int GRUPO_PALETA_ANGULO = 37;
constexpr int FAMILIA_PUNTO = 1, FAMILIA_LINEA = 2, FAMILIA_ANGULO = 3;
// Both are negative, so they cannot be mistaken for a red component, which runs from 0 to 255.
constexpr int COLOR_RGB = -1, COLOR_PARAMETRICO = -2;

QColor qcolor_de(TColor c) {
  // Red sits in the lowest byte, so 0x0080FF gives red 255, green 128, blue 0. The function tcolor
  // packs the bytes in the same order.
  return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

// The palette buttons in the order they are tried, with their colour and place.
struct miembro_color {
  // A pointer to member lets this constant table name the buttons before the form has created
  // them; it is resolved against a form at each use.
  BotonRapido* TForm1::*boton;
  int r, g, b;  // COLOR_RGB, COLOR_PARAMETRICO in r for the two that are no colour
  int x, y;
  int numero;  // its glyph's
};
const miembro_color kColores[] = {
    {&TForm1::B_rojo, 255, 0, 0, 2, 2, 100},
    {&TForm1::B_verde, 0, 255, 0, 30, 2, 102},
    {&TForm1::B_azul, 0, 255, 255, 58, 2, 85},
    {&TForm1::B_amar, 255, 255, 0, 142, 2, 81},
    {&TForm1::B_gris, 192, 192, 192, 170, 2, 88},
    {&TForm1::B_blanco, 255, 255, 255, 198, 2, 86},
    {&TForm1::B_rojo2, 128, 0, 0, 2, 30, 99},
    {&TForm1::B_verde2, 0, 128, 0, 30, 30, 103},
    {&TForm1::B_azul2, 0, 0, 255, 58, 30, 84},
    {&TForm1::B_amar2, 128, 128, 0, 142, 30, 82},
    {&TForm1::B_gris2, 128, 128, 128, 170, 30, 87},
    {&TForm1::B_negro, 0, 0, 0, 198, 30, 94},
    {&TForm1::B_violeta, 128, 128, 255, 86, 2, 104},
    {&TForm1::B_azmarino, 0, 128, 192, 86, 30, 83},
    {&TForm1::B_naranja, 255, 128, 0, 114, 2, 93},
    {&TForm1::B_rosado, 255, 0, 255, 114, 30, 101},
    {&TForm1::B_rgb, COLOR_RGB, 0, 0, 226, 2, 15},
    {&TForm1::B_colorpar, COLOR_PARAMETRICO, 0, 0, 226, 30, 14},
};
// The first two repeat the glyph numbers in the rows of B_rojo and B_colorpar, so a change there
// has to be made here too.
constexpr int GLIFO_ROJO = 100, GLIFO_COLOR_PARAMETRICO = 14, GLIFO_COLOR_RELLENO = 65;

TColor tcolor(int r, int g, int b) { return TColor(r) | TColor(g) << 8 | TColor(b) << 16; }

}  // namespace

int numero_forma(int h) {
  switch (h) {
    case HERR_PUNTO_NORMAL: return 98;
    case HERR_PUNTO_CRUZ: return 95;
    case HERR_PUNTO_GRANDE: return 97;
    case HERR_PUNTO_ANILLO: return 96;
    case HERR_LINEA_NORMAL: return 90;
    case HERR_LINEA_PUNTEADA: return 91;
    case HERR_LINEA_RAYA_PUNTO: return 92;
    case HERR_LINEA_GRUESA: return 89;
    case HERR_ANGULO_UN_ARCO: return 3;
    case HERR_ANGULO_DOS_ARCOS: return 4;
    case HERR_ANGULO_TRES_ARCOS: return 5;
    default: return 0;
  }
}

namespace {

// Glyph n in the size of the set in use.
QPixmap glifo_en_uso(int numero) { return glifo_numero(numero, lado_glifo()); }

// The dialog's colour into the glyph bitmap, a black square with the colour inside.
void pintar_mapa_glifo(TColor c, int lado) {
  g_mapa_glifo = std::make_unique<QImage>(glifo_de_color(qcolor_de(c), lado).toImage());
}

// The pixmap comes by value, so the mark is painted on a copy and the glyph given to the palette's
// member stays plain.
QPixmap con_marca(QPixmap g) {
  TForm1::MarcarBotonGrupo(g);
  return g;
}

// One row describes a whole shape family. Member i stands for tool primera + i, so the tool
// numbers of a family must be consecutive and in the order of miembros; the hints, the glyphs and
// the choice at release all rest on that.
struct familia_forma {
  int familia;
  BotonRapido* TForm1::*boton;
  QWidget* TForm1::*panel;
  // Loops over the members stop at cuantas, which is why the angle family can leave its fourth
  // slot null.
  BotonRapido* TForm1::*miembros[4];
  int primera, cuantas, grupo;
  int32_t* elegida;
};
const familia_forma kFormas[] = {
    {FAMILIA_PUNTO,
     &TForm1::B_edit_forma_punto,
     &TForm1::Panel_forma_punto,
     {&TForm1::B_edit_pnor, &TForm1::B_edit_pcruz, &TForm1::B_edit_pgran, &TForm1::B_edit_pgran2},
     HERR_PUNTO_NORMAL,
     4,
     GRUPO_PALETA_PUNTO,
     &g_forma_punto_elegida},
    {FAMILIA_LINEA,
     &TForm1::B_edit_forma_linea,
     &TForm1::Panel_forma_linea,
     {&TForm1::B_edit_linor, &TForm1::B_edit_lipun, &TForm1::B_edit_lipray, &TForm1::B_edit_ligran},
     HERR_LINEA_NORMAL,
     4,
     GRUPO_PALETA_LINEA,
     &g_forma_linea_elegida},
    {FAMILIA_ANGULO,
     &TForm1::B_edit_forma_angulo,
     &TForm1::Panel_forma_angulo,
     {&TForm1::B_edit_ang1, &TForm1::B_edit_ang2, &TForm1::B_edit_ang3, nullptr},
     HERR_ANGULO_UN_ARCO,
     3,
     GRUPO_PALETA_ANGULO,
     &g_forma_angulo_elegida},
};

const familia_forma* familia_de(int f) {
  for (const familia_forma& x : kFormas)
    if (x.familia == f) return &x;
  return nullptr;
}

const familia_forma* familia_de_boton(const TForm1& t, const void* b) {
  // The test on b keeps a null button from matching a family whose own button has not been created
  // yet.
  for (const familia_forma& x : kFormas)
    if (b && t.*x.boton == b) return &x;
  return nullptr;
}

}  // namespace

// Builds the five family buttons on the edit bar, then the colour palette and the three shape
// palettes as hidden children of the client area, connects the handlers and sets the starting
// choice. Panel2 has to exist before this runs.
void TForm1::CrearPaletas() {
  // The glyphs are given when the bars are laid out, at the size of the set in use.
  auto en_barra = [&](BotonRapido*& b, int y, const std::string& ayuda) {
    b = new BotonRapido(Panel2, 22);
    b->setGeometry(3, y, 28, 28);
    b->setToolTip(QString::fromStdString(ayuda));
    b->show();
  };
  en_barra(B_color, 70, texto_herramienta(HERR_COLOR));
  en_barra(B_color_relleno, 98, texto_herramienta(HERR_COLOR_RELLENO));
  en_barra(B_edit_forma_punto, 136, texto_herramienta(HERR_PUNTO_NORMAL));
  en_barra(B_edit_forma_linea, 164, texto_herramienta(HERR_LINEA_NORMAL));
  en_barra(B_edit_forma_angulo, 192, texto_herramienta(HERR_ANGULO_UN_ARCO));

  Panel_color = new QWidget(Cliente());
  Panel_color->setAutoFillBackground(true);
  Panel_color->setGeometry(28, 107, 257, 60);
  for (const miembro_color& m : kColores) {
    auto* b = new BotonRapido(Panel_color, GRUPO_PALETA_COLOR);
    b->setGeometry(m.x, m.y, 28, 28);
    // The held family button keeps the mouse; the palette only shows which one is down.
    b->setAttribute(Qt::WA_TransparentForMouseEvents);
    this->*m.boton = b;
  }
  B_azmarino->FijarDown(true);
  Panel_color->hide();

  for (const familia_forma& f : kFormas) {
    QWidget*& panel = this->*f.panel;
    panel = new QWidget(Cliente());
    panel->setAutoFillBackground(true);
    // Width is 28 for each member plus a margin of 2 on both sides: 116 for four members, 88 for
    // three.
    panel->setGeometry(33, 0, f.cuantas * 28 + 4, 32);
    for (int i = 0; i < f.cuantas; ++i) {
      auto* b = new BotonRapido(panel, f.grupo);
      b->setGeometry(2 + 28 * i, 2, 28, 28);
      b->setToolTip(QString::fromStdString(texto_herramienta(f.primera + i)));
      b->setAttribute(Qt::WA_TransparentForMouseEvents);
      this->*f.miembros[i] = b;
    }
    panel->hide();
    BotonRapido* familia = this->*f.boton;
    // The button is captured by value, so the same three handlers serve the three families and
    // learn from their argument which one was pressed.
    familia->OnMouseDown = [this, familia](int boton, int x, int y) {
      B_edit_forma_MouseDown(familia, boton, x, y);
    };
    familia->OnMouseMove = [this, familia](int x, int y) { B_edit_forma_MouseMove(familia, x, y); };
    familia->OnMouseUp = [this, familia](int boton, int x, int y) {
      B_edit_forma_MouseUp(familia, boton, x, y);
    };
  }
  B_edit_forma_punto->OnClick = [this] { B_edit_forma_puntoClick(); };
  B_edit_forma_linea->OnClick = [this] { B_edit_forma_lineaClick(); };
  B_edit_forma_angulo->OnClick = [this] { B_edit_forma_anguloClick(); };
  // Both colour buttons open the same palette and share color_paleta; the button passed along
  // decides at the release which tool is chosen.
  for (BotonRapido* b : {B_color, B_color_relleno}) {
    b->OnMouseDown = [this, b](int boton, int x, int y) { B_colorMouseDown(b, boton, x, y); };
    b->OnMouseMove = [this, b](int x, int y) { B_colorMouseMove(b, x, y); };
    b->OnMouseUp = [this, b](int boton, int x, int y) { B_colorMouseUp(b, boton, x, y); };
  }
  B_color->OnClick = [this] { B_colorClick(); };
  B_color_relleno->OnClick = [this] { B_color_rellenoClick(); };

  // The state at start: red chosen, each shape family on its first member.
  color_paleta = 0x0000FF;
  // Agrees with the red just stored in color_paleta; the release reads the button, not the
  // variable, so the two have to start equal.
  B_rojo->FijarDown(true);
  for (const familia_forma& f : kFormas) {
    *f.elegida = f.primera;
    (this->*f.miembros[0])->FijarDown(true);
  }
  // Until this flag is set, the previews of new figures use the colour of their class instead of
  // the palette's.
  usar_color_paleta = 0;
}

void poner_glifos_paletas(TForm1& f, int lado) {
  // Comes first because lado_glifo takes the size in use from this bitmap, and the check button's
  // glyph below is made at that size. A new bitmap is black; the dialog's colour is painted back
  // further down if it is the one in use.
  if (!g_mapa_glifo || lado != lado_glifo()) {
    g_mapa_glifo = std::make_unique<QImage>(lado, lado, QImage::Format_RGB32);
    g_mapa_glifo->fill(Qt::black);
  }
  auto poner = [lado](BotonRapido* b, const QPixmap& g) {
    // Buttons not created yet are skipped, so a bar can be laid out before its palettes exist.
    if (!b) return;
    b->setIcon(QIcon(g));
    b->setIconSize(QSize(lado, lado));
  };
  for (const miembro_color& m : kColores) poner(f.*m.boton, glifo_numero(m.numero, lado));
  for (const familia_forma& x : kFormas)
    for (int i = 0; i < x.cuantas; ++i)
      poner(f.*x.miembros[i], glifo_numero(numero_forma(x.primera + i), lado));
  for (int h : {HERR_COMPROBAR_PARALELISMO, HERR_COMPROBAR_PERPENDICULARIDAD,
                HERR_COMPROBAR_PERTENENCIA, HERR_COMPROBAR_ALINEACION,
                HERR_COMPROBAR_EQUIDISTANCIA})
    poner(boton_de_comprobacion(f, h), glifo_numero(numero_comprobacion(h), lado));
  // The family buttons show their member's glyph, marked; the members keep theirs unmarked.
  if (f.B_comp_1) poner(f.B_comp_1, glifo_comprobacion_marcado(g_comprobacion_elegida));
  poner(f.B_color_relleno, con_marca(glifo_numero(GLIFO_COLOR_RELLENO, lado)));
  for (const familia_forma& x : kFormas)
    poner(f.*x.boton, con_marca(glifo_numero(numero_forma(*x.elegida), lado)));
  const miembro_color* abajo = nullptr;
  for (const miembro_color& m : kColores)
    if (f.*m.boton && (f.*m.boton)->Down()) {
      abajo = &m;
      break;
    }
  // None down: the dialog's colour, which the glyph bitmap holds.
  if (!abajo) pintar_mapa_glifo(f.color_paleta, lado);
  poner(f.B_color, con_marca(abajo ? glifo_numero(abajo->numero, lado)
                                   : QPixmap::fromImage(*g_mapa_glifo)));
}

void TForm1::MostrarPanelColor(int mostrar) {
  if (!Panel_color) return;
  if (mostrar) {
    // B_color's position is relative to the edit bar, while the palette lives in the client area,
    // so the button bar's height is added when that bar is shown. Taking off the palette's margin
    // of 2 levels its first row with the button.
    const int arriba = B_color->y() - 2 + (ver_barra_botones ? alto_barra_botones : 0);
    Panel_color->move(ancho_barra_edicion, arriba);
    Panel_color->raise();
  }
  Panel_color->setVisible(mostrar != 0);
}

void TForm1::MostrarPanelForma(int mostrar, int familia) {
  const familia_forma* f = familia_de(familia);
  if (!f || !(this->*f->panel)) return;
  QWidget* panel = this->*f->panel;
  if (mostrar) {
    // Computed at each opening, since showing or hiding the button bar moves the family button
    // within the client area.
    const int arriba = (this->*f->boton)->y() + (ver_barra_botones ? alto_barra_botones - 1 : 0);
    panel->move(ancho_barra_edicion, arriba);
    panel->raise();
  }
  panel->setVisible(mostrar != 0);
}

void TForm1::B_colorMouseDown(BotonRapido*, int boton, int, int) {
  if (boton != BOTON_IZQUIERDO) return;
  pulsar_boton_de_paleta(*this, TimerPanelColor);
}

void TForm1::TimerPanelColorTimer() {
  MostrarPanelColor(1);
  if (TimerPanelColor) TimerPanelColor->stop();
}

void TForm1::B_colorMouseMove(BotonRapido* b, int x, int y) {
  if (!Panel_color || !Panel_color->isVisible() || !b) return;
  // The palette's first column starts 3 pixels to the right of the held button. With a button 28
  // wide, x 40 becomes 11, in the first column, and x 70 becomes 41, in the second.
  const int px = x + B_rojo->x() - b->width() - 3;
  int py = y + B_rojo->y();
  // The palette opens level with B_color for both buttons, so a position on the fill button is
  // moved down: with B_color 28 wide, y 0 becomes 33, in the second row.
  if (b == B_color_relleno) py += B_color->width() + 3;
  for (const miembro_color& m : kColores)
    if (punto_en_control(this->*m.boton, px, py)) (this->*m.boton)->FijarDown(true);
}

void TForm1::B_colorMouseUp(BotonRapido* b, int, int, int) {
  BotonRapido* abajo = nullptr;
  const miembro_color* elegido = nullptr;
  for (const miembro_color& m : kColores)
    if ((this->*m.boton)->Down()) {
      abajo = this->*m.boton;
      elegido = &m;
      break;
    }
  QPixmap glifo;
  // No member down means that the colour came from the dialog earlier: color_paleta stays as it is
  // and the glyph is taken from the bitmap, which poner_glifos_paletas must have created by then.
  if (!elegido) {
    glifo = QPixmap::fromImage(*g_mapa_glifo);
  } else if (elegido->r == COLOR_PARAMETRICO) {
    // Only the glyph changes here; color_paleta keeps the last plain colour.
    glifo = glifo_en_uso(GLIFO_COLOR_PARAMETRICO);
  } else if (elegido->r == COLOR_RGB) {
    // Done before the dialog rather than with the calls at the end, so that the palette does not
    // stay open, nor the timer open it, while the dialog is up.
    if (TimerPanelColor) TimerPanelColor->stop();
    MostrarPanelColor(0);
    uint32_t c = color_paleta;
    if (EjecutarDialogoColor(this, dialogo_color{uint32_t(color_paleta), true}, c)) {
      color_paleta = TColor(c);
      // A black square with the colour inside, the size the screen's glyphs have.
      pintar_mapa_glifo(color_paleta, lado_glifo());
      glifo = QPixmap::fromImage(*g_mapa_glifo);
      // The dialog's colour is no palette button's: the next short press keeps it.
      abajo->FijarDown(false);
    } else {
      // A cancelled dialog does not bring back the previous colour: the choice falls to red, with
      // button, variable and glyph set together.
      B_rojo->FijarDown(true);
      color_paleta = tcolor(255, 0, 0);
      glifo = glifo_en_uso(GLIFO_ROJO);
    }
  } else {
    color_paleta = tcolor(elegido->r, elegido->g, elegido->b);
    glifo = glifo_en_uso(elegido->numero);
  }
  // The chosen colour is shown on B_color even when the fill button was the one held; the fill
  // button keeps its own glyph.
  B_color->setIcon(QIcon(con_marca(glifo)));
  if (TimerPanelColor) TimerPanelColor->stop();
  MostrarPanelColor(0);
  // Goes last, when color_paleta already holds the final colour and the palette is closed.
  BotEditClick(b);
}

// The down state is worked out from the tool in force, so the button stays down for both the plain
// and the parametric colour tool and comes up for others.
void TForm1::B_colorClick() {
  if (B_color)
    B_color->FijarDown(herramienta == HERR_COLOR || herramienta == HERR_COLOR_PARAMETRICO);
}

void TForm1::B_color_rellenoClick() {
  if (B_color_relleno)
    B_color_relleno->FijarDown(herramienta == HERR_COLOR_RELLENO ||
                               herramienta == HERR_COLOR_RELLENO_PARAMETRICO);
}

void TForm1::B_edit_forma_MouseDown(BotonRapido* b, int boton, int, int) {
  if (boton != BOTON_IZQUIERDO) return;
  const familia_forma* f = familia_de_boton(*this, b);
  if (!f) return;
  // The timer's handler receives no button, so the family to open is left here for it.
  familia_timer_forma = f->familia;
  pulsar_boton_de_paleta(*this, TimerPanelForma);
}

void TForm1::TimerPanelFormaTimer() {
  MostrarPanelForma(1, familia_timer_forma);
  if (TimerPanelForma) TimerPanelForma->stop();
}

void TForm1::B_edit_forma_MouseMove(BotonRapido* b, int x, int y) {
  const familia_forma* f = familia_de_boton(*this, b);
  if (!f || !(this->*f->panel)->isVisible()) return;
  BotonRapido* primero = this->*f->miembros[0];
  // Same conversion as in the colour palette, with a single row: for a button 28 wide, x 90
  // becomes 61, on the third member, which starts at 58.
  const int px = x + primero->x() - b->width() - 3;
  const int py = y + primero->y();
  for (int i = 0; i < f->cuantas; ++i)
    if (punto_en_control(this->*f->miembros[i], px, py)) (this->*f->miembros[i])->FijarDown(true);
}

void TForm1::B_edit_forma_MouseUp(BotonRapido* b, int, int, int) {
  const familia_forma* f = familia_de_boton(*this, b);
  if (!f) return;
  // With no member down the family falls back to its first tool.
  int elegida = f->primera;
  for (int i = 0; i < f->cuantas; ++i)
    if ((this->*f->miembros[i])->Down()) {
      elegida = f->primera + i;
      break;
    }
  *f->elegida = elegida;
  b->setIcon(QIcon(con_marca(glifo_en_uso(numero_forma(elegida)))));
  if (TimerPanelForma) TimerPanelForma->stop();
  // Hides the palettes of the three families, not only its own, so none remains open whichever the
  // timer had shown.
  for (const familia_forma& x : kFormas) MostrarPanelForma(0, x.familia);
  BotEditClick(b);
}

void TForm1::B_edit_forma_puntoClick() {
  // The range test holds only while the point style tools are numbered consecutively from the
  // normal one to the ring; a tool numbered in between would also keep this button down.
  B_edit_forma_punto->FijarDown(herramienta >= HERR_PUNTO_NORMAL &&
                                herramienta <= HERR_PUNTO_ANILLO);
}

void TForm1::B_edit_forma_lineaClick() {
  B_edit_forma_linea->FijarDown(herramienta >= HERR_LINEA_NORMAL &&
                                herramienta <= HERR_LINEA_GRUESA);
}

void TForm1::B_edit_forma_anguloClick() {
  // Three members only, so the range ends at the triple arc; it has to grow together with cuantas
  // in the family's row.
  B_edit_forma_angulo->FijarDown(herramienta >= HERR_ANGULO_UN_ARCO &&
                                 herramienta <= HERR_ANGULO_TRES_ARCOS);
}
