// The main window's frame: the bar toggles, full screen, the window's place on the screen, the
// modal launchers and what runs as a menu opens.
#include <QComboBox>
#include <QFrame>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QTimer>

#include "app/area_cliente.h"
#include "app/interaccion/interaccion.h"
#include "app/principal.h"
#include "app/ayuda.h"
#include "model/documento.h"
#include "model/enganches.h"
#include "model/evaluador.h"
#include "model/herramientas.h"
#include "model/textos_fijos.h"
#include "platform/boton_rapido.h"
#include "platform/dialogos.h"
#include "platform/glifos.h"
#include "platform/lienzo_qimage.h"
#include "platform/mensajes.h"
#include "platform/menus.h"
#include "platform/pantalla.h"
#include "view/deteccion.h"
#include "view/dibujo.h"
#include "view/vista.h"
#include "windows/Acerca.h"
#include "windows/MuevePan.h"
#include "windows/animac.h"
#include "windows/pasopaso.h"

namespace {

// Keeps the main window's frame in step with its options: which bars show, full screen or
// bordered, where the scroll bars stand, and how large the bitmaps and buttons are. A bar toggle
// changes the option, the widget and the menu item together, then has ColocarBarrasDesplazamiento
// measure the bars that are visible. A scroll runs the other way: the bar's position sets the
// document's visible window, which tras_desplazar redraws. A change of screen size resizes the
// bitmaps, then the buttons, then runs FormResize, in that order.
void alternar(int32_t& opcion, QWidget* barra, ElementoMenu* item) {
  opcion = opcion ? 0 : 1;
  if (barra) barra->setVisible(opcion != 0);
  if (item) item->FijarChecked(opcion != 0);
}

}  // namespace

// Works on plain rectangles, without asking Qt for the screens. The first screen that holds the
// saved top left corner wins; if none does, the window is centred on the first screen of the list.
// With no screens the saved rectangle comes back unchanged.
QRect colocacion_ventana(const QRect& guardada, const std::vector<QRect>& pantallas) {
  if (pantallas.empty()) return guardada;
  for (const QRect& p : pantallas) {
    // A saved size of zero or less cannot be restored where it was: the loop ends and the centring
    // below picks a size.
    if (guardada.width() <= 0 || guardada.height() <= 0) break;
    if (!p.contains(guardada.topLeft())) continue;
    const int ancho = std::min(guardada.width(), p.width());
    const int alto = std::min(guardada.height(), p.height());
    // Clamped to the screen that holds its corner, it stays reachable.
    const int izq = std::min(guardada.left(), p.right() + 1 - ancho);
    // QRect's right() and bottom() are one less than the true edge, hence the + 1. On a 1920x1080
    // screen at the origin, a saved 800x600 window at (1800, 100) moves to (1120, 100): 1919 + 1 -
    // 800 = 1120, while 100 is under the limit of 480.
    const int arriba = std::min(guardada.top(), p.bottom() + 1 - alto);
    return QRect(izq, arriba, ancho, alto);
  }
  const QRect& p = pantallas.front();
  // A saved side is kept up to the screen's size, and a missing one becomes three quarters of it.
  // With nothing saved, a 1920x1080 screen gives 1440x810, centred at (240, 135).
  const int ancho =
      guardada.width() > 0 ? std::min(guardada.width(), p.width()) : p.width() * 3 / 4;
  const int alto =
      guardada.height() > 0 ? std::min(guardada.height(), p.height()) : p.height() * 3 / 4;
  return QRect(p.left() + (p.width() - ancho) / 2, p.top() + (p.height() - alto) / 2, ancho, alto);
}

namespace {

std::vector<QRect> pantallas_disponibles() {
  std::vector<QRect> v;
  // The available geometry leaves out task bars and docks, so a restored window is not placed
  // under them.
  for (const QScreen* s : QGuiApplication::screens()) v.push_back(s->availableGeometry());
  return v;
}

// The frame's bounds, as saved: restoring them never grows the window.
void colocar(QWidget* w, const QRect& marco) {
  const QRect r = colocacion_ventana(marco, pantallas_disponibles());
  const QRect f = w->frameGeometry(), g = w->geometry();
  // move() places the frame, but resize() sets the inside without the frame, so the borders are
  // measured and taken off. With an 816x639 frame around an 800x600 inside, a saved 816x639 gives
  // back 800x600; without this the window would grow at each restore.
  const int bordes_ancho = f.width() - g.width(), bordes_alto = f.height() - g.height();
  w->move(r.topLeft());
  w->resize(std::max(r.width() - bordes_ancho, 1), std::max(r.height() - bordes_alto, 1));
}

}  // namespace

// Runs for every menu of the bar that opens. It drops the candidates, a drag or a view move in
// progress, so that none is resumed after the menu closes, and rebuilds the macro list from the
// documents as they are now.
void TForm1::WMInitMenu() {
  g_un_candidato = 0;
  g_varios_candidatos = 0;
  dibujar_construccion(Dibujo(), nullptr);
  update();
  g_desplazando_vista = 0;
  g_arrastrando = 0;
  FijarCursorHerramienta();
  ConstruirMenuMacros();
}

void TForm1::BarradeBotones1Click() {
  alternar(ver_barra_botones, Panel1, BarradeBotones1);
  // The vertical scroll bar starts right under Panel1, so it has to be placed again once the panel
  // shows or hides.
  ColocarBarrasDesplazamiento();
  update();
}

void TForm1::BotEdit1Click() {
  alternar(ver_barra_edicion, Panel2, BotEdit1);
  // The horizontal scroll bar starts at the right edge of Panel2, or at 0 when that panel is
  // hidden.
  ColocarBarrasDesplazamiento();
  update();
}

void TForm1::BarrEst1Click() {
  alternar(ver_barra_estado, StatusBar1, BarrEst);
  ColocarBarrasDesplazamiento();
  update();
}

// The same command enters and leaves full screen. The button and the menu item are set from the
// option, so both show the same state whichever started it.
void TForm1::PantallaComClick() {
  SeleccionarHerramienta(HERR_MOVER, Sel);
  pantalla_completa = pantalla_completa ? 0 : 1;
  if (PantallaCom) PantallaCom->FijarChecked(pantalla_completa != 0);
  if (B_pancom) B_pancom->FijarDown(pantalla_completa != 0);
  // The bounds are noted only on the way in, while the window still has its normal frame; on the
  // way out they are what the window returns to.
  if (pantalla_completa) {
    const QRect f = frameGeometry();
    // The state is coded as 2 for maximized, 1 for minimized and 0 for normal.
    // AplicarBordeVentanaCon singles out 2 alone, so a window noted as minimized comes back as a
    // normal one.
    limites_ventana = {f.left(), f.top(), f.width(), f.height(),
                       isMaximized()   ? 2
                       : isMinimized() ? 1
                                       : 0};
  }
  AplicarBordeVentanaCon(limites_ventana.estado,
                         QRect(limites_ventana.izquierda, limites_ventana.arriba,
                               limites_ventana.ancho, limites_ventana.alto));
}

// Uses the bounds held in the ventana_ options, whereas PantallaComClick uses those noted on
// entering full screen.
void TForm1::AplicarBordeVentana() {
  AplicarBordeVentanaCon(ventana_estado,
                         QRect(ventana_izq, ventana_arriba, ventana_ancho, ventana_alto));
}

void TForm1::AplicarBordeVentanaCon(int estado, const QRect& marco) {
  const bool visible = isVisible();
  const bool sin_borde = pantalla_completa != 0;
  // The flag is touched only when it differs, which spares the window a needless hide and show.
  if (bool(windowFlags() & Qt::FramelessWindowHint) != sin_borde) {
    // Changing the flags hides the window: it is shown again before it is placed.
    setWindowFlag(Qt::FramelessWindowHint, sin_borde);
    if (visible) show();
  }
  // In full screen both arguments are ignored: the window takes the whole geometry of the screen
  // it is on, task bar included.
  if (sin_borde) {
    if (const QScreen* s = screen()) setGeometry(s->geometry());
  } else if (estado == 2) {
    setWindowState(Qt::WindowMaximized);
  } else {
    // The maximized state must go first, since the bounds that colocar sets are those of a normal
    // window.
    setWindowState(Qt::WindowNoState);
    colocar(this, marco);
  }
  RellenarComboDocumentos();
}

void TForm1::AcercadeZOLT1Click() {
  const bool parpadeo = TimerParpadeo && TimerParpadeo->isActive();
  // The timer is stopped before the redraw, so that no blink step draws over the plane while the
  // box is open. It restarts only if it was running.
  if (parpadeo) TimerParpadeo->stop();
  dibujar_construccion(Dibujo(), nullptr);
  update();
  {
    // The inner block destroys the box before the timer starts again.
    TAcerca caja(this);
    centrar_sobre(&caja, this);
    EjecutarModal(&caja);
  }
  if (parpadeo) TimerParpadeo->start();
}

void TForm1::MuePan1Click() {
  const bool parpadeo = TimerParpadeo && TimerParpadeo->isActive();
  if (parpadeo) TimerParpadeo->stop();
  dibujar_construccion(Dibujo(), nullptr);
  update();
  // Whether the animation window was showing is remembered, so that one the user had closed is not
  // opened afterwards.
  const bool animacion = V_animac && V_animac->isVisible();
  if (animacion) V_animac->hide();
  // Set only while the modal window runs; it has to return to 0 on the way out.
  moviendo_plano = 1;
  {
    TMuePan ventana(this);
    centrar_sobre(&ventana, this);
    EjecutarModal(&ventana);
  }
  moviendo_plano = 0;
  if (animacion) V_animac->show();
  if (parpadeo) TimerParpadeo->start();
}

void TForm1::M_PasoaPasoClick() {
  // With no visible element there is nothing to step through, so a message is shown and the tool
  // and the windows stay as they are.
  if (contar_visibles() < 1) {
    MostrarMensaje(this, texto_mensaje(1010), "ZOLT", ICONO_INFORMACION);
    return;
  }
  ver_calculadora = 0;
  if (V_animac) V_animac->hide();
  SeleccionarHerramienta(HERR_MOVER, Sel);
  TPaP barra(this);
  const int estado = StatusBar1 && StatusBar1->isVisible() ? StatusBar1->height() : 0;
  // The bar is centred along the bottom of the window, above the status bar if that shows, but
  // starts at least 8 pixels in. For a window at x = 100, 1200 wide, a 600 wide bar goes to 400;
  // one 1300 wide would give 50 and goes to 108.
  barra.move(std::max(x() + (width() - barra.width()) / 2, x() + 8),
             y() + height() - barra.height() - estado);
  ajustar_a_pantalla(&barra);
  EjecutarModal(&barra);
}

void TForm1::Salir1Click() { close(); }

void TForm1::FormCreate() {
  if (CargarAyudaHtml()) g_ayuda_disponible = 1;
}

void TForm1::FormClose() {
  LiberarTodasLasMacros();
  VaciarPortapapeles();
  GuardarArchivosRecientes();
  GuardarUltimaCarpeta();
  // The help is closed only if FormCreate managed to load it.
  if (g_ayuda_disponible) CerrarAyudaHtml();
}
void TForm1::Ayuda1Click() {}

// Builds both scroll bars from one table, each inside a panel of its own. The panels start hidden;
// MostrarBarrasDesplazamiento shows them and ColocarBarrasDesplazamiento gives them their size.
void TForm1::CrearBarrasDesplazamiento() {
  struct barra {
    QWidget** panel;
    QScrollBar** sb;
    const char* nombre_panel;
    const char* nombre;
    Qt::Orientation o;
    void (TForm1::*desplazar)(int);
  };
  const barra barras[] = {
      {&Panel_bv, &SB_v, "Panel_bv", "SB_v", Qt::Vertical, &TForm1::SB_vScroll},
      {&Panel_bh, &SB_h, "Panel_bh", "SB_h", Qt::Horizontal, &TForm1::SB_hScroll},
  };
  for (const barra& b : barras) {
    auto* p = new QWidget(Cliente());
    p->setObjectName(b.nombre_panel);
    p->setAutoFillBackground(true);
    p->hide();
    auto* s = new QScrollBar(b.o, p);
    s->setObjectName(b.nombre);
    // The range is fixed: SB_hScroll and SB_vScroll read the position as a fraction of this
    // maximum, so a change of the plane's size needs no new range.
    s->setRange(0, MAX_BARRA_DESPLAZAMIENTO);
    s->setPageStep(100);
    s->setSingleStep(10);
    // The bars never take the focus, so clicking one does not draw the keys away from the window.
    s->setFocusPolicy(Qt::NoFocus);
    // Only the user's moves scroll: a position set from the view must not mark the document.
    connect(s, &QAbstractSlider::actionTriggered, this, [this, s, f = b.desplazar](int accion) {
      // At this signal sliderPosition() already holds the new place, while value() is still the
      // old one.
      if (accion != QAbstractSlider::SliderNoAction) (this->*f)(s->sliderPosition());
    });
    *b.panel = p;
    *b.sb = s;
  }
}

void TForm1::ColocarBarrasDesplazamiento() {
  // Can be called while the window is still being built; until both panels exist it does nothing.
  if (!Panel_bv || !Panel_bh || !Cliente()) return;
  const int ancho = Cliente()->width(), h = Cliente()->height();
  // Visibility is asked of the widget, not of the option: a panel whose window is not shown yet
  // counts as 0 high.
  const int arriba = Panel1 && Panel1->isVisible() ? Panel1->height() : 0;
  const int grosor = 16;
  Panel_bv->setGeometry(ancho - grosor, arriba, grosor, std::max(h - arriba, 0));
  const bool edicion = Panel2 && Panel2->isVisible();
  const int izq = edicion ? Panel2->width() : 0;
  // For a client area 1000 wide with a 33 wide Panel2 the panel gets 1000 - 16 - 33 + 1 = 952 and
  // its scroll bar 951. The panel laps one pixel over the vertical one, while the bar ends exactly
  // at 984, where that panel begins.
  Panel_bh->setGeometry(izq, h - grosor, std::max(ancho - grosor - izq + 1, 0), grosor);
  SB_h->setGeometry(0, 0, std::max(Panel_bh->width() - 1, 0), grosor);
  // A square is left free at the bottom, where the two bars meet.
  SB_v->setGeometry(0, 0, grosor, std::max(Panel_bv->height() - grosor - 1, 0));
  // The panels share their parent with other widgets, so they are brought to the front, the
  // horizontal one last.
  Panel_bv->raise();
  Panel_bh->raise();
  MoverBarrasDesplazamiento();
  update();
}

// Carries the stored positions to the bars, never the reverse. A bar already in place is skipped,
// and the others move with their signals blocked.
void TForm1::MoverBarrasDesplazamiento() {
  for (auto [s, p] : {std::pair{SB_h, posicion_barra_h}, std::pair{SB_v, posicion_barra_v}}) {
    if (!s || s->value() == p) continue;
    const QSignalBlocker quieta(s);
    s->setValue(p);
  }
}

void TForm1::MostrarBarrasDesplazamiento(bool si) {
  if (Panel_bv) Panel_bv->setVisible(si);
  // isVisibleTo tells whether the panel would show if the client area did, so the two panels agree
  // even before the window is on the screen.
  if (Panel_bh) Panel_bh->setVisible(Panel_bv && Panel_bv->isVisibleTo(Cliente()));
  ColocarBarrasDesplazamiento();
}

namespace {

// What a move of the visible window leaves to redo.
void tras_desplazar(TForm1& f, Documento_zolt* d) {
  // The view has to be set before any drawing below, which relies on the document's new edges.
  fijar_vista(d, 0);
  f.banda_valida = 0;
  f.banda_activa = 0;
  // Traces are pixels painted for the old view and cannot follow the move, so their layer is
  // wiped.
  if (capa_trazas_en_uso()) borrar_fondo(f.CapaTrazas());
  // Such loci sample only the grid nodes in view.
  if (hay_lugar_de_cuadricula(d->primero))
    evaluar_y_dibujar(f.Dibujo(), nullptr, 0);
  else
    dibujar_construccion(f.Dibujo(), nullptr);
  f.update();
}

// A plane no larger than the client area has no room to scroll: never backwards.
double recorrido(double plano, int cliente) { return std::max(plano - cliente, 0.0); }

}  // namespace

// The plane is centred on the origin and runs from -h to h. Position 0 puts the left edge at -h,
// and the maximum moves it on by the whole travel. With tamano_plano 2000 and a client 1000 wide,
// the middle position gives -1000 + 1000 / 2 = -500.
void TForm1::SB_hScroll(int p) {
  Documento_zolt* d = g_doc_actual;
  if (!d) return;
  d->modificado = 1;
  const double h = tamano_plano / 2;
  d->izquierda = -h + recorrido(tamano_plano, ancho_cliente) * p / MAX_BARRA_DESPLAZAMIENTO;
  d->derecha = d->izquierda + ancho_pantalla * g_escala_dibujo;
  // Storing the position lets MoverBarrasDesplazamiento find the bar already where it should be.
  posicion_barra_h = p;
  tras_desplazar(*this, d);
}

void TForm1::SB_vScroll(int p) {
  Documento_zolt* d = g_doc_actual;
  if (!d) return;
  d->modificado = 1;
  const double h = tamano_plano / 2;
  // The vertical axis grows upwards, so the travel is subtracted: position 0 shows the top of the
  // plane, and a larger one goes down.
  d->arriba = h - recorrido(tamano_plano, alto_cliente) * p / MAX_BARRA_DESPLAZAMIENTO;
  d->abajo = d->arriba - alto_pantalla * g_escala_dibujo;
  posicion_barra_v = p;
  tras_desplazar(*this, d);
}

void TForm1::DimensionarMapaDeBits(LienzoQImage& mapa) {
  const QSize p = tamano_pantalla();
  // The bitmap is one pixel larger than the screen each way, which WMDisplayChange counts on when
  // it compares sizes. The trace layer is filled with 0 instead of the background colour.
  mapa.Redimensionar(p.width() + 1, p.height() + 1, mapa.papel == PAPEL_TRAZAS ? 0 : color_fondo);
  if (g_doc_actual) borrar_fondo(mapa);
}

void TForm1::WMDisplayChange() {
  const QSize p = tamano_pantalla();
  // The bitmap's size less its extra pixel tells which screen it was made for; if that is still
  // the size, nothing has to change.
  if (p.width() == Dibujo().Ancho() - 1 && p.height() == Dibujo().Alto() - 1) return;
  // These sizes come first, because FormResize works out the document's right and bottom edges
  // from them.
  ancho_pantalla = p.width();
  alto_pantalla = p.height();
  DimensionarMapaDeBits(Dibujo());
  DimensionarMapaDeBits(CapaTrazas());
  DisponerBotones();
  FormResize();
  // A window larger than the new screen shrinks to it; a smaller one keeps its size.
  if (width() > p.width() || height() > p.height())
    resize(std::min(width(), p.width()), std::min(height(), p.height()));
  RellenarComboDocumentos();
}

void TForm1::CrearBotonesOrden() {
  // The buttons live on Panel1, so without it none is made and the pointers stay as they were.
  if (!Panel1) return;
  struct orden {
    BotonRapido** boton;
    const char* nombre;
    const char* ayuda;
    void (TForm1::*clic)();
  };
  const orden ordenes[] = {
      {&B_MuePan, "B_MuePan", "Mover la Pantalla...", &TForm1::MuePan1Click},
      {&B_pancom, "B_pancom", "Pantalla Completa", &TForm1::PantallaComClick},
      {&B_pasopaso, "B_pasopaso", "Paso a Paso...", &TForm1::M_PasoaPasoClick},
      {&B_lista, "B_lista", "Lista construcción ", &TForm1::B_listaClick},
      {&B_op_gen, "B_op_gen", "Opciones generales...", &TForm1::M_op_GenClick},
      {&B_copia_port, "B_copia_port", "Copiar al portapapeles", &TForm1::M_copia_portClick},
  };
  for (const orden& o : ordenes) {
    // A group of its own: a push button comes up after its click; full screen stays down.
    auto* b = new BotonRapido(Panel1, 0);
    b->setObjectName(o.nombre);
    b->setToolTip(QString::fromUtf8(o.ayuda));
    b->OnClick = [this, b, clic = o.clic] {
      // B_pancom is read at the click, when the table has already been stored in the members. Its
      // down state is left to PantallaComClick.
      if (b != B_pancom) b->FijarDown(false);
      if (clic) (this->*clic)();
    };
    b->show();
    *o.boton = b;
  }
  for (QFrame** f : {&Bevel1, &Bevel2}) {
    *f = new QFrame(Panel1);
    (*f)->setFrameStyle(QFrame::VLine | QFrame::Sunken);
    (*f)->show();
  }
}

namespace {

// Where a control sits in each set: left, top, width, height.
struct puesto_control {
  QWidget* control;
  // A number N selects the image "BPN", or "BPN_23" in the large set.
  int numero;  // its glyph's, 0 when the control draws none of ours
  QRect grande, pequeno;
};

}  // namespace

// Chooses one of two fixed layouts by the width of the screen and places every control that
// exists. It also sets the two bar sizes that ObtenerOrigenLienzo reads, so it must run before the
// canvas origin is used and again when the screen changes.
void TForm1::DisponerBotones() {
  const bool grande = tamano_pantalla().width() >= 1000;
  const int glifo = grande ? 23 : 18;
  alto_barra_botones = grande ? 63 : 50;
  ancho_barra_edicion = grande ? 33 : 27;
  // The table copies the pointers as they are now: a control created later is not placed until the
  // next call. Positions are relative to each control's parent, which is why those inside a panel
  // start near 2.
  const puesto_control puestos[] = {
      {Sel, 70, {2, 33, 42, 28}, {2, 26, 31, 22}},
      {B_MuePan, 43, {2, 3, 28, 28}, {2, 3, 22, 22}},
      {B_zoom, 80, {30, 3, 28, 28}, {24, 3, 22, 22}},
      {B_pancom, 51, {68, 3, 28, 28}, {54, 3, 22, 22}},
      {B_todoelem, 74, {106, 3, 28, 28}, {84, 3, 22, 22}},
      {B_pasopaso, 53, {144, 3, 28, 28}, {114, 3, 22, 22}},
      {B_lista, 38, {172, 3, 28, 28}, {136, 3, 22, 22}},
      {B_op_gen, 64, {210, 3, 28, 28}, {166, 3, 22, 22}},
      {B_copia_port, 22, {238, 3, 28, 28}, {188, 3, 22, 22}},
      {B_anim, 6, {276, 3, 28, 28}, {218, 3, 22, 22}},
      {B_traza, 76, {304, 3, 28, 28}, {240, 3, 22, 22}},
      {B_redefpun, 63, {332, 3, 28, 28}, {262, 3, 22, 22}},
      {B_MacCon, 41, {370, 3, 28, 28}, {292, 3, 22, 22}},
      {Bevel1, 0, {406, 3, 6, 27}, {319, 3, 4, 21}},
      {B_N_longdist, 39, {420, 3, 28, 28}, {327, 3, 22, 22}},
      {B_N_area, 8, {448, 3, 28, 28}, {349, 3, 22, 22}},
      {B_N_angulo, 48, {476, 3, 28, 28}, {371, 3, 22, 22}},
      {B_N_pend, 50, {504, 3, 28, 28}, {393, 3, 22, 22}},
      {B_N_calcular, 10, {542, 3, 28, 28}, {424, 3, 22, 22}},
      {B_N_ejes, 29, {580, 3, 28, 28}, {455, 3, 22, 22}},
      {B_N_ecoord, 27, {608, 3, 28, 28}, {477, 3, 22, 22}},
      {B_puncoord, 47, {636, 3, 28, 28}, {499, 3, 22, 22}},
      {B_rep_pun, 67, {664, 3, 28, 28}, {521, 3, 22, 22}},
      {B_N_cuadricula, 44, {692, 3, 28, 28}, {543, 3, 22, 22}},
      {B_N_parametro, 49, {730, 3, 28, 28}, {574, 3, 22, 22}},
      {B_N_funcion, 45, {758, 3, 28, 28}, {596, 3, 22, 22}},
      {B_N_rep_fun, 66, {786, 3, 28, 28}, {618, 3, 22, 22}},
      {Bevel2, 0, {821, 3, 6, 58}, {642, 3, 4, 45}},
      {B_doc_nuevo, 46, {834, 3, 28, 28}, {649, 3, 22, 22}},
      {B_doc_abrir, 1, {862, 3, 28, 28}, {671, 3, 22, 22}},
      {B_doc_guardar, 33, {890, 3, 28, 28}, {693, 3, 22, 22}},
      {B_doc_print, 35, {918, 3, 28, 28}, {715, 3, 22, 22}},
      {B_doc_ant, 23, {956, 3, 14, 28}, {746, 3, 11, 22}},
      {B_doc_sig, 25, {970, 3, 14, 28}, {757, 3, 11, 22}},
      {B_doc_cerrar, 11, {994, 3, 28, 28}, {777, 3, 22, 22}},
      {B_Punto, 58, {56, 33, 28, 28}, {41, 26, 22, 22}},
      {B_Punto_Inter, 36, {84, 33, 28, 28}, {63, 26, 22, 22}},
      {B_Segmento, 69, {112, 33, 28, 28}, {85, 26, 22, 22}},
      {B_Poligono, 55, {140, 33, 28, 28}, {107, 26, 22, 22}},
      {B_Polireg, 56, {168, 33, 28, 28}, {129, 26, 22, 22}},
      {B_Recta, 61, {196, 33, 28, 28}, {151, 26, 22, 22}},
      {B_Rayo, 62, {224, 33, 28, 28}, {173, 26, 22, 22}},
      {B_Conica_5p, 21, {252, 33, 28, 28}, {195, 26, 22, 22}},
      {B_Circunf, 12, {280, 33, 28, 28}, {217, 26, 22, 22}},
      {B_Circ2pr, 13, {308, 33, 28, 28}, {239, 26, 22, 22}},
      {B_arco3p, 7, {336, 33, 28, 28}, {261, 26, 22, 22}},
      {B_Angulo, 2, {364, 33, 28, 28}, {283, 26, 22, 22}},
      {B_Recta_Para, 52, {392, 33, 28, 28}, {305, 26, 22, 22}},
      {B_Recta_Perp, 54, {420, 33, 28, 28}, {327, 26, 22, 22}},
      {B_2_Sectriz, 9, {448, 33, 28, 28}, {349, 26, 22, 22}},
      {B_2_div_seg, 60, {476, 33, 28, 28}, {371, 26, 22, 22}},
      {B_Mediatriz, 42, {504, 33, 28, 28}, {393, 26, 22, 22}},
      {B_Lugar_G, 40, {542, 33, 28, 28}, {424, 26, 22, 22}},
      {B_punto_desp, 59, {580, 33, 28, 28}, {455, 26, 22, 22}},
      {B_Punto_Sim, 57, {608, 33, 28, 28}, {477, 26, 22, 22}},
      {B_sim_ax, 71, {636, 33, 28, 28}, {499, 26, 22, 22}},
      {B_traslac, 75, {664, 33, 28, 28}, {521, 26, 22, 22}},
      {B_giro, 68, {692, 33, 28, 28}, {543, 26, 22, 22}},
      {B_homotec, 34, {720, 33, 28, 28}, {565, 26, 22, 22}},
      {B_inversion, 37, {748, 33, 28, 28}, {587, 26, 22, 22}},
      {B_comp_1, 17, {786, 33, 28, 28}, {618, 26, 22, 22}},
      {CB_doc, 0, {834, 33, 188, 33}, {648, 26, 152, 23}},
      {B_elimelem, 30, {3, 4, 28, 28}, {2, 4, 23, 23}},
      {B_vernover, 78, {3, 32, 28, 28}, {2, 27, 23, 23}},
      {B_color, 0, {3, 70, 28, 28}, {2, 57, 23, 23}},
      {B_color_relleno, 65, {3, 98, 28, 28}, {2, 80, 23, 23}},
      {B_edit_forma_punto, 0, {3, 136, 28, 28}, {2, 110, 23, 23}},
      {B_edit_forma_linea, 0, {3, 164, 28, 28}, {2, 133, 23, 23}},
      {B_edit_forma_angulo, 0, {3, 192, 28, 28}, {2, 156, 23, 23}},
      {B_font, 31, {3, 230, 28, 28}, {2, 186, 23, 23}},
      {B_inbitmap, 77, {3, 268, 28, 28}, {2, 216, 23, 23}},
      {B_Texto, 73, {3, 296, 28, 28}, {2, 239, 23, 23}},
      {B_N_tabla, 72, {3, 324, 28, 28}, {2, 262, 23, 23}},
      {B_vernoverbot, 79, {3, 352, 28, 28}, {2, 285, 23, 23}},
      {B_editelem, 28, {3, 390, 28, 28}, {2, 315, 23, 23}},
      {Panel_comp, 0, {784, 63, 32, 144}, {616, 50, 26, 114}},
      {B_comp_par, 17, {2, 2, 28, 28}, {2, 2, 22, 22}},
      {B_comp_per, 18, {2, 30, 28, 28}, {2, 24, 22, 22}},
      {B_comp_pert, 19, {2, 58, 28, 28}, {2, 46, 22, 22}},
      {B_comp_3pa, 20, {2, 86, 28, 28}, {2, 68, 22, 22}},
      {B_comp_eq, 16, {2, 114, 28, 28}, {2, 90, 22, 22}},
      {Panel_color, 0, {28, 107, 257, 60}, {28, 107, 211, 50}},
      {B_N_calcular, 10, {542, 3, 28, 28}, {424, 3, 22, 22}},
      {B_N_parametro, 49, {730, 3, 28, 28}, {574, 3, 22, 22}},
      {B_N_funcion, 45, {758, 3, 28, 28}, {596, 3, 22, 22}},
  };
  for (const puesto_control& p : puestos) {
    // Null entries are skipped, so the table may name controls that were not created.
    if (!p.control) continue;
    p.control->setGeometry(grande ? p.grande : p.pequeno);
    auto* b = qobject_cast<BotonRapido*>(p.control);
    if (!b) continue;
    // Only buttons get this far. One numbered 0 keeps the icon it has and only takes the new icon
    // size.
    if (p.numero)
      b->setIcon(QIcon(CargarGlifo("BP" + std::to_string(p.numero) + (grande ? "_23" : ""))));
    b->setIconSize(QSize(glifo, glifo));
  }
  // The palettes in rows: each button a step right, the colours' second row a step down.
  const int paso = grande ? 28 : 23;
  BotonRapido* const colores[2][9] = {
      {B_rojo, B_verde, B_azul, B_violeta, B_naranja, B_amar, B_gris, B_blanco, B_rgb},
      {B_rojo2, B_verde2, B_azul2, B_azmarino, B_rosado, B_amar2, B_gris2, B_negro, B_colorpar}};
  const std::vector<BotonRapido*> formas[3] = {
      {B_edit_pnor, B_edit_pcruz, B_edit_pgran, B_edit_pgran2},
      {B_edit_linor, B_edit_lipun, B_edit_lipray, B_edit_ligran},
      {B_edit_ang1, B_edit_ang2, B_edit_ang3}};
  auto en_fila = [&](BotonRapido* b, int i, int fila) {
    if (!b) return;
    // The last colour of the second row, i = 8 and fila = 1, goes to (226, 30) in the large set,
    // where the step is 28.
    b->setGeometry(2 + paso * i, 2 + paso * fila, paso, paso);
    b->setIconSize(QSize(glifo, glifo));
  };
  for (int fila = 0; fila < 2; ++fila)
    for (int i = 0; i < 9; ++i) en_fila(colores[fila][i], i, fila);
  QWidget* const paneles[3] = {Panel_forma_punto, Panel_forma_linea, Panel_forma_angulo};
  // A palette is as wide as its buttons plus a margin of 2 on each side: four large ones take 4 *
  // 28 + 4 = 116, three small ones 3 * 23 + 4 = 73. The widths are written out for 3 and 4 buttons
  // only, so a palette of another length needs its own.
  for (int f = 0; f < 3; ++f) {
    for (size_t i = 0; i < formas[f].size(); ++i) en_fila(formas[f][i], int(i), 0);
    // The top comes when the palette opens.
    const int ancho = formas[f].size() == 4 ? (grande ? 116 : 96) : (grande ? 88 : 73);
    if (paneles[f])
      paneles[f]->setGeometry(ancho_barra_edicion, paneles[f]->y(), ancho, grande ? 32 : 27);
  }
  // The family buttons retake their members' glyphs in this size, marked.
  poner_glifos_paletas(*this, glifo);
  // The bars take their new thickness first; the scroll bars are then fitted to what is left.
  ColocarBarras();
  ColocarBarrasDesplazamiento();
}
