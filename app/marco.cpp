// The main window's frame: the bar toggles, full screen, the window's place on the screen, the
// modal launchers and what runs as a menu opens.
#include <QGuiApplication>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QTimer>

#include "app/area_cliente.h"
#include "app/principal.h"
#include "app/ayuda.h"
#include "model/documento.h"
#include "model/enganches.h"
#include "model/evaluador.h"
#include "model/herramientas.h"
#include "model/textos_fijos.h"
#include "platform/boton_rapido.h"
#include "platform/lienzo_qimage.h"
#include "platform/mensajes.h"
#include "platform/menus.h"
#include "platform/pantalla.h"
#include "view/deteccion.h"
#include "view/dibujo.h"
#include "view/vista.h"

namespace {

void alternar(int32_t& opcion, QWidget* barra, ElementoMenu* item) {
  opcion = opcion ? 0 : 1;
  if (barra) barra->setVisible(opcion != 0);
  if (item) item->FijarChecked(opcion != 0);
}

}  // namespace

QRect colocacion_ventana(const QRect& guardada, const std::vector<QRect>& pantallas) {
  if (pantallas.empty()) return guardada;
  for (const QRect& p : pantallas) {
    if (guardada.width() <= 0 || guardada.height() <= 0) break;
    if (!p.contains(guardada.topLeft())) continue;
    const int ancho = std::min(guardada.width(), p.width());
    const int alto = std::min(guardada.height(), p.height());
    // Clamped to the screen that holds its corner, it stays reachable.
    const int izq = std::min(guardada.left(), p.right() + 1 - ancho);
    const int arriba = std::min(guardada.top(), p.bottom() + 1 - alto);
    return QRect(izq, arriba, ancho, alto);
  }
  const QRect& p = pantallas.front();
  const int ancho =
      guardada.width() > 0 ? std::min(guardada.width(), p.width()) : p.width() * 3 / 4;
  const int alto =
      guardada.height() > 0 ? std::min(guardada.height(), p.height()) : p.height() * 3 / 4;
  return QRect(p.left() + (p.width() - ancho) / 2, p.top() + (p.height() - alto) / 2, ancho, alto);
}

namespace {

std::vector<QRect> pantallas_disponibles() {
  std::vector<QRect> v;
  for (const QScreen* s : QGuiApplication::screens()) v.push_back(s->availableGeometry());
  return v;
}

// The frame's bounds, as saved: restoring them never grows the window.
void colocar(QWidget* w, const QRect& marco) {
  const QRect r = colocacion_ventana(marco, pantallas_disponibles());
  const QRect f = w->frameGeometry(), g = w->geometry();
  const int bordes_ancho = f.width() - g.width(), bordes_alto = f.height() - g.height();
  w->move(r.topLeft());
  w->resize(std::max(r.width() - bordes_ancho, 1), std::max(r.height() - bordes_alto, 1));
}

}  // namespace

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
  ColocarBarrasDesplazamiento();
  update();
}

void TForm1::BotEdit1Click() {
  alternar(ver_barra_edicion, Panel2, BotEdit1);
  ColocarBarrasDesplazamiento();
  update();
}

void TForm1::BarrEst1Click() {
  alternar(ver_barra_estado, StatusBar1, BarrEst);
  ColocarBarrasDesplazamiento();
  update();
}

void TForm1::PantallaComClick() {
  SeleccionarHerramienta(HERR_MOVER, Sel);
  pantalla_completa = pantalla_completa ? 0 : 1;
  if (PantallaCom) PantallaCom->FijarChecked(pantalla_completa != 0);
  if (pantalla_completa) {
    const QRect f = frameGeometry();
    limites_ventana = {f.left(), f.top(), f.width(), f.height(),
                       isMaximized()   ? 2
                       : isMinimized() ? 1
                                       : 0};
  }
  AplicarBordeVentanaCon(limites_ventana.estado,
                         QRect(limites_ventana.izquierda, limites_ventana.arriba,
                               limites_ventana.ancho, limites_ventana.alto));
}

void TForm1::AplicarBordeVentana() {
  AplicarBordeVentanaCon(ventana_estado,
                         QRect(ventana_izq, ventana_arriba, ventana_ancho, ventana_alto));
}

void TForm1::AplicarBordeVentanaCon(int estado, const QRect& marco) {
  const bool visible = isVisible();
  const bool sin_borde = pantalla_completa != 0;
  if (bool(windowFlags() & Qt::FramelessWindowHint) != sin_borde) {
    // Changing the flags hides the window: it is shown again before it is placed.
    setWindowFlag(Qt::FramelessWindowHint, sin_borde);
    if (visible) show();
  }
  if (sin_borde) {
    if (const QScreen* s = screen()) setGeometry(s->geometry());
  } else if (estado == 2) {
    setWindowState(Qt::WindowMaximized);
  } else {
    setWindowState(Qt::WindowNoState);
    colocar(this, marco);
  }
  RellenarComboDocumentos();
}

void TForm1::AcercadeZOLT1Click() {
  const bool parpadeo = TimerParpadeo && TimerParpadeo->isActive();
  if (parpadeo) TimerParpadeo->stop();
  dibujar_construccion(Dibujo(), nullptr);
  update();
  // The about box comes with its window.
  if (parpadeo) TimerParpadeo->start();
}

void TForm1::MuePan1Click() {
  const bool parpadeo = TimerParpadeo && TimerParpadeo->isActive();
  if (parpadeo) TimerParpadeo->stop();
  dibujar_construccion(Dibujo(), nullptr);
  update();
  moviendo_plano = 1;
  // The plane-moving window comes with its window.
  moviendo_plano = 0;
  if (parpadeo) TimerParpadeo->start();
}

void TForm1::M_PasoaPasoClick() {
  if (contar_visibles() < 1) {
    MostrarMensaje(this, texto_mensaje(1010), "ZOLT", ICONO_INFORMACION);
    return;
  }
  SeleccionarHerramienta(HERR_MOVER, Sel);
  dibujar_construccion(Dibujo(), nullptr);
  update();
  // The replay bar comes with its window.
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
  if (g_ayuda_disponible) CerrarAyudaHtml();
}
void TForm1::Imprimir1Click() {}
void TForm1::M_op_impresionClick() {}
void TForm1::Ayuda1Click() {}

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
    s->setRange(0, MAX_BARRA_DESPLAZAMIENTO);
    s->setPageStep(100);
    s->setSingleStep(10);
    s->setFocusPolicy(Qt::NoFocus);
    // Only the user's moves scroll: a position set from the view must not mark the document.
    connect(s, &QAbstractSlider::actionTriggered, this, [this, s, f = b.desplazar](int accion) {
      if (accion != QAbstractSlider::SliderNoAction) (this->*f)(s->sliderPosition());
    });
    *b.panel = p;
    *b.sb = s;
  }
}

void TForm1::ColocarBarrasDesplazamiento() {
  if (!Panel_bv || !Panel_bh || !Cliente()) return;
  const int ancho = Cliente()->width(), h = Cliente()->height();
  const int arriba = Panel1 && Panel1->isVisible() ? Panel1->height() : 0;
  const int grosor = 16;
  Panel_bv->setGeometry(ancho - grosor, arriba, grosor, std::max(h - arriba, 0));
  const bool edicion = Panel2 && Panel2->isVisible();
  const int izq = edicion ? Panel2->width() : 0;
  Panel_bh->setGeometry(izq, h - grosor, std::max(ancho - grosor - izq + 1, 0), grosor);
  SB_h->setGeometry(0, 0, std::max(Panel_bh->width() - 1, 0), grosor);
  // A square is left free at the bottom, where the two bars meet.
  SB_v->setGeometry(0, 0, grosor, std::max(Panel_bv->height() - grosor - 1, 0));
  Panel_bv->raise();
  Panel_bh->raise();
  MoverBarrasDesplazamiento();
  update();
}

void TForm1::MoverBarrasDesplazamiento() {
  for (auto [s, p] : {std::pair{SB_h, posicion_barra_h}, std::pair{SB_v, posicion_barra_v}}) {
    if (!s || s->value() == p) continue;
    const QSignalBlocker quieta(s);
    s->setValue(p);
  }
}

void TForm1::MostrarBarrasDesplazamiento(bool si) {
  if (Panel_bv) Panel_bv->setVisible(si);
  if (Panel_bh) Panel_bh->setVisible(Panel_bv && Panel_bv->isVisibleTo(Cliente()));
  ColocarBarrasDesplazamiento();
}

namespace {

// What a move of the visible window leaves to redo.
void tras_desplazar(TForm1& f, Documento_zolt* d) {
  fijar_vista(d, 0);
  f.banda_valida = 0;
  f.banda_activa = 0;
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

void TForm1::SB_hScroll(int p) {
  Documento_zolt* d = g_doc_actual;
  if (!d) return;
  d->modificado = 1;
  const double h = tamano_plano / 2;
  d->izquierda = -h + recorrido(tamano_plano, ancho_cliente) * p / MAX_BARRA_DESPLAZAMIENTO;
  d->derecha = d->izquierda + ancho_pantalla * g_escala_dibujo;
  posicion_barra_h = p;
  tras_desplazar(*this, d);
}

void TForm1::SB_vScroll(int p) {
  Documento_zolt* d = g_doc_actual;
  if (!d) return;
  d->modificado = 1;
  const double h = tamano_plano / 2;
  d->arriba = h - recorrido(tamano_plano, alto_cliente) * p / MAX_BARRA_DESPLAZAMIENTO;
  d->abajo = d->arriba - alto_pantalla * g_escala_dibujo;
  posicion_barra_v = p;
  tras_desplazar(*this, d);
}

void TForm1::DimensionarMapaDeBits(LienzoQImage& mapa) {
  const QSize p = tamano_pantalla();
  mapa.Redimensionar(p.width() + 1, p.height() + 1, mapa.papel == PAPEL_TRAZAS ? 0 : color_fondo);
  if (g_doc_actual) borrar_fondo(mapa);
}

void TForm1::WMDisplayChange() {
  const QSize p = tamano_pantalla();
  if (p.width() == Dibujo().Ancho() - 1 && p.height() == Dibujo().Alto() - 1) return;
  ancho_pantalla = p.width();
  alto_pantalla = p.height();
  DimensionarMapaDeBits(Dibujo());
  DimensionarMapaDeBits(CapaTrazas());
  DisponerBotones();
  FormResize();
  if (width() > p.width() || height() > p.height())
    resize(std::min(width(), p.width()), std::min(height(), p.height()));
  RellenarComboDocumentos();
}

void TForm1::DisponerBotones() {
  // The glyph size of the family buttons follows the screen.
  ColocarBarras();
}
