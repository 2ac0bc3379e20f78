// The check palette on the main bar's B_comp_1: held down it opens, a short press selects the
// check chosen last; the corner mark of the buttons that hold a palette; the edit bar's tools
// applied to the selection.
#include <QIcon>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QStatusBar>
#include <QTimer>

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
#include "platform/lienzo_qimage.h"
#include "platform/menus.h"
#include "view/dibujo.h"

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
  // The client area ends above the status bar.
  if (Panel1) Panel1->setGeometry(0, 0, std::max(ancho_cliente, 1024), alto_barra_botones);
  if (Panel2)
    Panel2->setGeometry(0, alto_barra_botones, ancho_barra_edicion,
                        std::max(alto_cliente - alto_barra_botones, 400));
  if (Panel_comp) Panel_comp->raise();
}

void TForm1::CrearPaletaComprobar() {
  Panel_comp = new QWidget(Cliente());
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

// ---- The edit bar's tools on the selection ----

namespace {

constexpr int VER_OCULTOS = -1;  // the glyph of "Ver lo oculto"

// Our glyphs of the edit tools, 24 x 24 like the others.
QPixmap glifo_edicion(int h) {
  QPixmap img(24, 24);
  img.fill(Qt::transparent);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  switch (h) {
    case HERR_OCULTAR_VER:
      p.setPen(QPen(QColor(0, 0, 160), 1.6));
      p.drawEllipse(QRectF(3, 7, 18, 10));
      p.setBrush(QColor(0, 0, 160));
      p.drawEllipse(QPointF(12, 12), 3, 3);
      p.setPen(QPen(QColor(200, 0, 0), 1.8));
      p.drawLine(QPointF(4, 20), QPointF(20, 4));
      break;
    case HERR_ELIMINAR_ELEMENTO:
      p.setPen(QPen(QColor(200, 0, 0), 2.6));
      p.drawLine(QPointF(5, 5), QPointF(19, 19));
      p.drawLine(QPointF(19, 5), QPointF(5, 19));
      break;
    case HERR_EDITAR_ELEMENTO:
      p.setPen(QPen(QColor(90, 60, 0), 1.2));
      p.setBrush(QColor(240, 200, 60));
      p.drawPolygon(QPolygonF({{4, 20}, {6, 14}, {17, 3}, {21, 7}, {10, 18}}));
      break;
    case HERR_TIPO_LETRA: {
      QFont f("Serif");
      f.setPixelSize(18);
      f.setBold(true);
      p.setFont(f);
      p.setPen(QColor(0, 0, 160));
      p.drawText(QRectF(0, 0, 24, 24), Qt::AlignCenter, "A");
      break;
    }
    case VER_OCULTOS:
      p.setPen(QPen(QColor(0, 150, 150), 1.6, Qt::DotLine));
      p.drawEllipse(QPointF(12, 12), 8, 8);
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(0, 150, 150));
      p.drawEllipse(QPointF(12, 12), 2.5, 2.5);
      break;
    default: break;
  }
  p.end();
  return img;
}

BotonRapido* boton_de_edicion(QWidget* padre, int grupo, int x, int y, const QPixmap& glifo,
                              const std::string& ayuda) {
  auto* b = new BotonRapido(padre, grupo);
  b->setGeometry(x, y, 28, 28);
  b->setIcon(QIcon(glifo));
  b->setIconSize(QSize(24, 24));
  b->setToolTip(QString::fromStdString(ayuda));
  b->show();
  return b;
}

// The kinds each shape tool changes.
bool acepta_forma(const elem* e, int h) {
  const int32_t k = clase_de(e);
  if (h >= HERR_PUNTO_NORMAL && h <= HERR_PUNTO_ANILLO) return k == CLASE_PUNTO;
  if (h >= HERR_LINEA_NORMAL && h <= HERR_LINEA_GRUESA)
    return k == CLASE_RECTA || k == CLASE_SEMIRECTA || k == CLASE_SEGMENTO || k == CLASE_POLIGONO ||
           k == CLASE_CIRCUNFERENCIA || k == CLASE_ARCO || k == CLASE_LUGAR_GEOMETRICO ||
           k == CLASE_EJES || k == CLASE_CONICA;
  if (h >= HERR_ANGULO_UN_ARCO && h <= HERR_ANGULO_TRES_ARCOS) return k == CLASE_ANGULO;
  return false;
}

// Whether the edit tool changes this selected element at all.
bool cambia_con(const elem* e, int h) {
  switch (h) {
    // A macro's intermediate stays internal: toggling would write a word no file accepts.
    case HERR_OCULTAR_VER: return e->visible != VISIBLE_INTERNO;
    case HERR_TIPO_LETRA: return e->tipo == TIPO_TEXTO || tiene_fuente_etiqueta(e);
    case HERR_COLOR: return true;
    case HERR_COLOR_RELLENO: {
      const int32_t k = clase_de(e);
      return k == CLASE_POLIGONO || k == CLASE_CIRCUNFERENCIA || k == CLASE_TEXTO ||
             tiene_fuente_etiqueta(e);
    }
    default: return acepta_forma(e, h);
  }
}

}  // namespace

void TForm1::CrearBarraEdicion() {
  B_elimelem = boton_de_edicion(Panel2, 22, 3, 4, glifo_edicion(HERR_ELIMINAR_ELEMENTO),
                                texto_herramienta(HERR_ELIMINAR_ELEMENTO));
  B_elimelem->OnClick = [this] { BotEditClick(B_elimelem); };
  B_vernover->setIcon(QIcon(glifo_edicion(HERR_OCULTAR_VER)));
  B_vernover->setIconSize(QSize(24, 24));
  B_vernover->setToolTip(QString::fromStdString(texto_mensaje(1003)));
  B_vernover->OnClick = [this] { BotEditClick(B_vernover); };
  B_vernover->show();
  B_font = boton_de_edicion(Panel2, 22, 3, 230, glifo_edicion(HERR_TIPO_LETRA),
                            texto_herramienta(HERR_TIPO_LETRA));
  B_font->OnClick = [this] { BotEditClick(B_font); };
  B_editelem = boton_de_edicion(Panel2, 22, 3, 390, glifo_edicion(HERR_EDITAR_ELEMENTO),
                                texto_herramienta(HERR_EDITAR_ELEMENTO));
  B_editelem->OnClick = [this] { BotEditClick(B_editelem); };
  // A toggle of its own group on the main bar.
  B_todoelem = boton_de_edicion(Panel1, 44, 106, 3, glifo_edicion(VER_OCULTOS), "Ver lo oculto");
  B_todoelem->OnClick = [this] { TodosElem1Click(); };
}

void TForm1::BotEditClick(const void* s) {
  ver_calculadora = 0;
  ver_animacion = 0;
  banda_valida = 0;
  banda_activa = 0;
  ReiniciarEntradas();
  if (herramienta < HERR_OCULTAR_VER && Sel) {
    Sel->FijarDown(true);
    Sel->FijarDown(false);
  }
  BotonRapido* boton = nullptr;
  int cursor = CURSOR_COLFOR;
  std::string estado;
  if (s == B_vernover || (s && s == M_vernover)) {
    herramienta = HERR_OCULTAR_VER;
    boton = B_vernover;
    cursor = CURSOR_VERNOVER;
    estado = texto_mensaje(1003);
  } else if (s == B_editelem || (s && s == M_editelem)) {
    herramienta = HERR_EDITAR_ELEMENTO;
    boton = B_editelem;
    cursor = CURSOR_EDIT;
    estado = texto_herramienta(HERR_EDITAR_ELEMENTO);
  } else if (s == B_elimelem || (s && s == M_elimelem)) {
    herramienta = HERR_ELIMINAR_ELEMENTO;
    boton = B_elimelem;
    cursor = CURSOR_ELIM;
    estado = texto_herramienta(HERR_ELIMINAR_ELEMENTO);
  } else if (s == B_font) {
    herramienta = HERR_TIPO_LETRA;
    boton = B_font;
    cursor = CURSOR_FUENTE;
    estado = texto_herramienta(HERR_TIPO_LETRA);
  } else {
    return;
  }
  if (boton) boton->FijarDown(true);
  // The tool's accepted kinds, as selecting it would load them.
  ReiniciarEntradas();
  FijarCursor(cursor);
  MostrarMensajeEstado(estado, 0);
  IndicarPaso();
  AplicarEdicionSeleccion(herramienta);
  seleccionar_todo(0);
  dibujar_construccion(Dibujo(), nullptr);
  update();
}

void TForm1::AplicarEdicionSeleccion(int h) {
  Documento_zolt* d = g_doc_actual;
  if (!d || h == HERR_EDITAR_ELEMENTO || h == HERR_ELIMINAR_ELEMENTO) return;
  std::vector<elem*> cambiados;
  for (elem* e = d->primero; e; e = e->siguiente)
    if (e->seleccionado && cambia_con(e, h)) cambiados.push_back(e);
  // Nothing the tool changes: it stays current and works by clicks, no undo step spent.
  if (cambiados.empty()) return;
  fuente_dialogo f;
  if (h == HERR_TIPO_LETRA) {
    f.nombre = fuente_textos.nombre;
    f.tamano = fuente_textos.tamano;
    f.color = d->color_fondo == 0 ? 0xFFFFFF : 0;
    // Cancel changes nothing.
    if (!EjecutarDialogoFuente(this, f)) return;
  }
  GuardarParaDeshacer();
  d->modificado = 1;
  for (elem* e : cambiados) {
    switch (h) {
      case HERR_OCULTAR_VER:
        e->visible = e->visible ? 0 : 1;
        e->seleccionado = 0;
        break;
      case HERR_TIPO_LETRA: {
        tFont*& propia = e->tipo == TIPO_TEXTO ? static_cast<texto*>(e)->fuente_texto : e->fuente;
        if (!propia) propia = new tFont{};
        *propia = tFont{f.nombre,  TColor(f.color), f.tamano, f.negrita,
                        f.cursiva, f.subrayado,     f.tachado};
        // A font in the background's colour would hide the element: it keeps its colour.
        if (propia->color == d->color_fondo)
          propia->color = e->color;
        else
          e->color = propia->color;
        break;
      }
      case HERR_COLOR:
        e->color = color_paleta;
        if (e->tipo == TIPO_TEXTO && static_cast<texto*>(e)->fuente_texto)
          static_cast<texto*>(e)->fuente_texto->color = color_paleta;
        e->origen_color = nullptr;
        break;
      case HERR_COLOR_RELLENO:
        poner_color_relleno(e, color_paleta, 0);
        e->origen_color = nullptr;
        break;
      default: AsignarEstiloForma(e, h); break;
    }
  }
  SeleccionarHerramienta(HERR_MOVER, Sel);
}

void TForm1::AsignarEstiloForma(elem* e, int h) {
  if (!e) return;
  static const int32_t puntos[] = {1, 4, 2, 3}, lineas[] = {1, 3, 4, 2}, angulos[] = {1, 2, 3};
  if (h >= HERR_PUNTO_NORMAL && h <= HERR_PUNTO_ANILLO)
    e->estilo = puntos[h - HERR_PUNTO_NORMAL];
  else if (h >= HERR_LINEA_NORMAL && h <= HERR_LINEA_GRUESA)
    e->estilo = lineas[h - HERR_LINEA_NORMAL];
  else if (h >= HERR_ANGULO_UN_ARCO && h <= HERR_ANGULO_TRES_ARCOS)
    e->estilo = angulos[h - HERR_ANGULO_UN_ARCO];
}
