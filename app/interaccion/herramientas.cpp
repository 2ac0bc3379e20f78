// Tool selection: the tool bar, the tool commands and the reset of a tool's inputs.
#include "model/herramientas.h"

#include <QCursor>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QStatusBar>
#include <QTimer>
#include <cmath>

#include "app/interaccion/interaccion.h"
#include "app/principal.h"
#include "model/copias.h"
#include "model/dependencias.h"
#include "model/enganches.h"
#include "model/evaluador.h"
#include "model/fabrica.h"
#include "platform/boton_rapido.h"
#include "platform/lienzo_qimage.h"
#include "platform/menu_emergente.h"
#include "view/deteccion.h"
#include "view/dibujo.h"
#include "view/vista.h"
#include "windows/animac.h"

// The interaction state shared by the handlers.
punto_pantalla g_ultimo_clic;
int32_t g_doble_clic = 0;
int32_t g_deshacer_guardado = 0;
Documento_zolt* g_doc_deshacer = nullptr;
int32_t g_fase_parpadeo = 0;
punto_pantalla g_inicio_desplazamiento;
punto_mundo g_desfase_arrastre;
punto_mundo g_ultimo_punto_zoom;
int32_t g_arrastre_simple = 0;
int32_t g_arrastre_por_punto = 0;

namespace {

// The pointer as the last mouse event over the plane left it, in client pixels.
bool g_puntero_conocido = false;
int g_puntero_x = 0, g_puntero_y = 0;

constexpr int GRUPO_BARRA_BOTONES = 11;
constexpr int GRUPO_BARRA_EDICION = 22;
constexpr int LADO_BOTON = 28;

// The tool glyphs, drawn in 24 x 24 pixels.
QPixmap glifo_herramienta(int h) {
  QPixmap img(24, 24);
  img.fill(Qt::transparent);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  const QPen linea(QColor(0, 0, 160), 1.6);
  const QPen gris(QColor(90, 90, 90), 1.2);
  auto punto = [&](double x, double y) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 0, 0));
    p.drawEllipse(QPointF(x, y), 2.4, 2.4);
  };
  p.setBrush(Qt::NoBrush);
  p.setPen(linea);
  switch (h) {
    case HERR_MOVER: {
      const QPolygonF f({{6, 3}, {6, 19}, {10, 15}, {13, 21}, {15, 20}, {12, 14}, {17, 14}});
      p.setPen(QPen(Qt::black, 1));
      p.setBrush(Qt::white);
      p.drawPolygon(f);
      break;
    }
    case HERR_PUNTO: punto(12, 12); break;
    case HERR_RECTA:
      p.drawLine(QPointF(1, 20), QPointF(23, 4));
      punto(7, 15.6);
      punto(17, 8.4);
      break;
    case HERR_SEMIRECTA:
      p.drawLine(QPointF(5, 18), QPointF(23, 5));
      punto(5, 18);
      punto(14, 11.5);
      break;
    case HERR_CIRCUNF:
      p.drawEllipse(QPointF(12, 12), 9, 9);
      punto(12, 12);
      punto(21, 12);
      break;
    case HERR_CIRCUNF_RADIO:
      p.drawEllipse(QPointF(13, 13), 8, 8);
      p.setPen(gris);
      p.drawLine(QPointF(2, 3), QPointF(10, 3));
      punto(2, 3);
      punto(10, 3);
      punto(13, 13);
      break;
    case HERR_RECTA_PARALELA:
      p.drawLine(QPointF(1, 16), QPointF(23, 8));
      p.setPen(gris);
      p.drawLine(QPointF(1, 22), QPointF(23, 14));
      punto(12, 12);
      break;
    case HERR_RECTA_PERPENDICULAR:
      p.drawLine(QPointF(12, 1), QPointF(12, 23));
      p.setPen(gris);
      p.drawLine(QPointF(1, 16), QPointF(23, 16));
      punto(12, 8);
      break;
    case HERR_SEGMENTO:
      p.drawLine(QPointF(4, 18), QPointF(20, 6));
      punto(4, 18);
      punto(20, 6);
      break;
    case HERR_POLIGONO: {
      const QPolygonF f({{3, 18}, {9, 4}, {21, 8}, {18, 20}});
      p.drawPolygon(f);
      for (const QPointF& v : f) punto(v.x(), v.y());
      break;
    }
    case HERR_POLIGONO_REGULAR: {
      QPolygonF f;
      for (int i = 0; i < 6; ++i)
        f << QPointF(12 + 9 * std::cos(i * M_PI / 3), 12 + 9 * std::sin(i * M_PI / 3));
      p.drawPolygon(f);
      punto(12, 12);
      break;
    }
    case HERR_ARCO:
      p.drawArc(QRectF(3, 5, 18, 18), 20 * 16, 140 * 16);
      punto(20.5, 11);
      punto(12, 5);
      punto(3.5, 11);
      break;
    case HERR_ANGULO:
      p.drawLine(QPointF(4, 20), QPointF(22, 20));
      p.drawLine(QPointF(4, 20), QPointF(16, 4));
      p.setPen(gris);
      p.drawArc(QRectF(-4, 12, 16, 16), 0, 53 * 16);
      punto(4, 20);
      break;
    case HERR_PUNTO_MEDIO:
      p.setPen(gris);
      p.drawLine(QPointF(3, 18), QPointF(21, 6));
      punto(3, 18);
      punto(21, 6);
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(0, 0, 160));
      p.drawEllipse(QPointF(12, 12), 2.6, 2.6);
      break;
    case HERR_BISECTRIZ:
      p.setPen(gris);
      p.drawLine(QPointF(3, 20), QPointF(22, 20));
      p.drawLine(QPointF(3, 20), QPointF(13, 3));
      p.setPen(linea);
      p.drawLine(QPointF(3, 20), QPointF(22, 8));
      break;
    case HERR_MEDIATRIZ:
      p.setPen(gris);
      p.drawLine(QPointF(3, 12), QPointF(21, 12));
      punto(3, 12);
      punto(21, 12);
      p.setPen(linea);
      p.drawLine(QPointF(12, 1), QPointF(12, 23));
      break;
    case HERR_INTERSECCION:
      p.drawLine(QPointF(2, 20), QPointF(22, 4));
      p.drawEllipse(QPointF(12, 15), 7, 7);
      punto(7.5, 15.6);
      break;
    case HERR_CONICA: p.drawEllipse(QRectF(2, 6, 20, 12)); break;
    case HERR_LUGAR_GEOMETRICO: {
      QPainterPath c(QPointF(2, 18));
      c.cubicTo(QPointF(8, 0), QPointF(14, 26), QPointF(22, 6));
      p.drawPath(c);
      break;
    }
    default: break;
  }
  p.end();
  return img;
}

}  // namespace

// ---- Set-up ----

void TForm1::FijarFirmaHerramienta(int herramienta, const int16_t (&cuentas)[NUM_CLASES]) {
  ::FijarFirmaHerramienta(herramienta, cuentas);
}

void TForm1::IniciarInteraccion() {
  CargarCursores();
  setMouseTracking(true);

  Panel1 = new QWidget(this);
  auto* fila = new QHBoxLayout(Panel1);
  fila->setContentsMargins(2, 2, 2, 2);
  fila->setSpacing(1);
  struct boton_de_barra {
    BotonRapido** boton;
    int herramienta;
    void (TForm1::*clic)();
  };
  const boton_de_barra botones[] = {
      {&Sel, HERR_MOVER, &TForm1::SelClick},
      {&B_Punto, HERR_PUNTO, &TForm1::B_PuntoClick},
      {&B_Recta, HERR_RECTA, &TForm1::B_RectaClick},
      {&B_Rayo, HERR_SEMIRECTA, &TForm1::B_RayoClick},
      {&B_Conica_5p, HERR_CONICA, &TForm1::B_Conica_5pClick},
      {&B_Circunf, HERR_CIRCUNF, &TForm1::B_CircunfClick},
      {&B_Circ2pr, HERR_CIRCUNF_RADIO, &TForm1::B_Circ2prClick},
      {&B_Recta_Para, HERR_RECTA_PARALELA, &TForm1::B_Recta_ParaClick},
      {&B_Recta_Perp, HERR_RECTA_PERPENDICULAR, &TForm1::B_Recta_PerpClick},
      {&B_Segmento, HERR_SEGMENTO, &TForm1::B_SegmentoClick},
      {&B_Poligono, HERR_POLIGONO, &TForm1::B_PoligonoClick},
      {&B_Polireg, HERR_POLIGONO_REGULAR, &TForm1::B_PoliregClick},
      {&B_arco3p, HERR_ARCO, &TForm1::B_arco3pClick},
      {&B_Angulo, HERR_ANGULO, &TForm1::B_AnguloClick},
      {&B_2_div_seg, HERR_PUNTO_MEDIO, &TForm1::B_2_div_segClick},
      {&B_2_Sectriz, HERR_BISECTRIZ, &TForm1::B_2_SectrizClick},
      {&B_Mediatriz, HERR_MEDIATRIZ, &TForm1::B_MediatrizClick},
      {&B_Punto_Inter, HERR_INTERSECCION, &TForm1::B_Punto_InterClick},
      {&B_Lugar_G, HERR_LUGAR_GEOMETRICO, &TForm1::B_Lugar_GClick},
  };
  for (const boton_de_barra& b : botones) {
    auto* x = new BotonRapido(Panel1, GRUPO_BARRA_BOTONES);
    x->setFixedSize(LADO_BOTON, LADO_BOTON);
    x->setIcon(QIcon(glifo_herramienta(b.herramienta)));
    x->setIconSize(QSize(24, 24));
    x->setToolTip(QString::fromStdString(texto_herramienta(b.herramienta)));
    x->OnClick = [this, clic = b.clic] { (this->*clic)(); };
    fila->addWidget(x);
    *b.boton = x;
  }
  fila->addStretch(1);
  // The edit bar's reference button; the bar itself is not shown yet.
  B_vernover = new BotonRapido(this, GRUPO_BARRA_EDICION);
  B_vernover->hide();
  Panel1->setGeometry(0, 0, 4096, LADO_BOTON + 4);
  Panel1->show();
  ver_barra_botones = 1;
  alto_barra_botones = LADO_BOTON + 4;

  StatusBar1 = statusBar();
  // The window paints the plane under its children; the bars paint their own background.
  StatusBar1->setAutoFillBackground(true);
  Panel1->setAutoFillBackground(true);
  for (int i = 0; i < 3; ++i) {
    panel_estado_[i] = new QLabel(StatusBar1);
    if (i < 2) {
      panel_estado_[i]->setFixedWidth(40);
      StatusBar1->addWidget(panel_estado_[i]);
    } else {
      StatusBar1->addWidget(panel_estado_[i], 1);
    }
  }

  TimerParpadeo = new QTimer(this);
  TimerParpadeo->setInterval(180);
  connect(TimerParpadeo, &QTimer::timeout, this, [this] { TimerParpadeoTimer(); });
  TimerRetardo = new QTimer(this);
  TimerRetardo->setInterval(50);
  connect(TimerRetardo, &QTimer::timeout, this, [this] { TimerRetardoTimer(); });

  g_mostrar_info_cursor = &mostrar_info_cursor;
  g_puntero_en_lienzo = [](int32_t& x, int32_t& y) {
    if (!Form1 || !g_puntero_conocido) return 0;
    const punto_pantalla o = Form1->ObtenerOrigenLienzo();
    x = g_puntero_x - o.x;
    y = g_puntero_y - o.y;
    return 1;
  };
  g_ultima_posicion_raton = [] {
    int32_t x = 0, y = 0;
    if (!g_puntero_en_lienzo || !g_puntero_en_lienzo(x, y)) return punto_mundo{};
    return pantalla_a_mundo(x, y);
  };
  g_reiniciar_tras_construccion = [] {
    if (Form1) Form1->ReiniciarTrasConstruccion();
  };
  g_redibujar_construccion = [](int repintar) {
    if (!Form1) return;
    evaluar_y_dibujar(Form1->Dibujo(), nullptr, 0);
    if (repintar) Form1->update();
  };
  g_tras_eliminacion = [](const registros_vivos& vivos) {
    if (!vivos.contiene(g_ultimo_bajo_cursor)) g_ultimo_bajo_cursor = nullptr;
    if (!g_candidatos[0]) {
      g_un_candidato = 0;
      g_varios_candidatos = 0;
    }
    if (!Form1) return;
    auto& menu = Form1->candidatos_menu;
    menu.erase(
        std::remove_if(menu.begin(), menu.end(), [&](const elem* e) { return !vivos.contiene(e); }),
        menu.end());
    if (Form1->V_animac && !vivos.contiene(Form1->V_animac->elemento_actual))
      Form1->V_animac->elemento_actual = nullptr;
  };
  herramienta = HERR_MOVER;
  Sel->FijarDown(true);
  FijarCursorHerramienta();
}

void TForm1::TerminarInteraccion() {
  if (TimerParpadeo) TimerParpadeo->stop();
  if (TimerRetardo) TimerRetardo->stop();
  if (Form1 != this) return;
  g_mostrar_info_cursor = nullptr;
  g_puntero_en_lienzo = nullptr;
  g_ultima_posicion_raton = nullptr;
  g_reiniciar_tras_construccion = nullptr;
  g_redibujar_construccion = nullptr;
  g_tras_eliminacion = nullptr;
  g_puntero_conocido = false;
  g_mapa_fondo_mensaje.reset();
  g_un_candidato = g_varios_candidatos = 0;
  g_ultimo_bajo_cursor = nullptr;
  g_candidatos.fill(nullptr);
  g_num_candidatos = 0;
  g_elegidos.fill(nullptr);
  g_num_elegidos = 0;
  g_deshacer_guardado = 0;
  g_doc_deshacer = nullptr;
  g_arrastrando = 0;
  g_desplazando_vista = 0;
}

// Where the handlers last saw the pointer; the hover refresh after a redraw picks there.
void anotar_puntero(int x, int y) {
  g_puntero_conocido = true;
  g_puntero_x = x;
  g_puntero_y = y;
}

// ---- Selecting a tool ----

void TForm1::SeleccionarHerramienta(int h, BotonRapido* boton) {
  if (h < 0 || h >= NUM_HERRAMIENTAS) return;
  if (h != HERR_BOTON_OCULTAR_VER) seleccionar_todo(0);
  if (h != HERR_CALCULAR && h != HERR_PARAMETRO && h != HERR_FUNCION) ver_calculadora = 0;
  if (h != HERR_ANIMACION) ver_animacion = 0;
  if (h != HERR_MACRO) macro_elegida = nullptr;
  const int anterior = herramienta;
  usar_color_paleta = anterior == HERR_COLOR && usar_color_paleta == 0 ? 1 : 0;
  if (anterior >= HERR_LIGAR_PUNTO && B_vernover) {
    B_vernover->FijarDown(true);
    B_vernover->FijarDown(false);
  }
  herramienta = h;
  if (boton) boton->FijarDown(true);
  if (QWidget* w = focusWidget()) w->clearFocus();
  FijarCursorHerramienta();
  if (h == HERR_MACRO && macro_elegida) {
    IndicarEntradaMacro(0);
  } else {
    std::string t = texto_herramienta(h);
    if (t.empty()) t = texto_mensaje(1004);
    if (TextoPanelEstado(2) != t) MostrarMensajeEstado(t, 0);
  }
  banda_valida = 0;
  banda_activa = 0;
  if (g_deshacer_guardado) {
    // Only the document whose sequence took the snapshot is undone.
    if (g_doc_actual && g_doc_actual == g_doc_deshacer && g_doc_actual->deshacer_disponible)
      Deshacer();
    g_deshacer_guardado = 0;
    g_doc_deshacer = nullptr;
  }
  ReiniciarEntradas();
}

void TForm1::ReiniciarEntradas() {
  limpiar_peticion(g_peticion_construccion);
  for (int i = 0, n = contar_lista(g_elegidos); i < n; ++i) g_elegidos[size_t(i)] = nullptr;
  g_num_elegidos = 0;
  const macro* m = herramienta == HERR_MACRO ? macro_elegida : nullptr;
  if (m) {
    const int32_t clase = m->clases_iniciales.empty() ? -1 : m->clases_iniciales[0];
    preparar_filtro_de_clase(clase, g_clases_aceptadas);
  } else if (herramienta >= 0 && herramienta < NUM_HERRAMIENTAS) {
    calcular_clases_aceptadas(g_clases_aceptadas, g_firma_herramientas[herramienta]);
    copiar_firma_herramienta(g_entradas_restantes, g_firma_herramientas[herramienta]);
    IndicarPaso();
  }
  g_fase_parpadeo = 0;
  if (TimerParpadeo) TimerParpadeo->stop();
  g_un_candidato = 0;
  g_varios_candidatos = 0;
  dibujar_construccion(Dibujo(), nullptr);
  update();
  g_desplazando_vista = 0;
  g_arrastrando = 0;
}

void TForm1::RepresentarPuntos(elem*) {
  dibujar_construccion(Dibujo(), nullptr);
  update();
  ver_calculadora = 0;
  MostrarMensajeEstado(texto_herramienta(HERR_REPRESENTAR_PUNTOS), 0);
  // The point-by-coordinates window opens here once it exists.
  SeleccionarHerramienta(HERR_MOVER, Sel);
}

// ---- The tool commands ----

namespace {

// Pressing Sel down and up releases the main bar's button that was down.
void soltar_sel(TForm1& f) {
  if (!f.Sel) return;
  f.Sel->FijarDown(true);
  f.Sel->FijarDown(false);
}

}  // namespace

void TForm1::SelClick() { SeleccionarHerramienta(HERR_MOVER, Sel); }
void TForm1::B_PuntoClick() { SeleccionarHerramienta(HERR_PUNTO, B_Punto); }
void TForm1::B_RectaClick() { SeleccionarHerramienta(HERR_RECTA, B_Recta); }
void TForm1::B_RayoClick() { SeleccionarHerramienta(HERR_SEMIRECTA, B_Rayo); }
void TForm1::B_Conica_5pClick() { SeleccionarHerramienta(HERR_CONICA, B_Conica_5p); }
void TForm1::B_CircunfClick() { SeleccionarHerramienta(HERR_CIRCUNF, B_Circunf); }
void TForm1::B_Circ2prClick() { SeleccionarHerramienta(HERR_CIRCUNF_RADIO, B_Circ2pr); }
void TForm1::B_Recta_ParaClick() { SeleccionarHerramienta(HERR_RECTA_PARALELA, B_Recta_Para); }
void TForm1::B_Recta_PerpClick() { SeleccionarHerramienta(HERR_RECTA_PERPENDICULAR, B_Recta_Perp); }
void TForm1::B_SegmentoClick() { SeleccionarHerramienta(HERR_SEGMENTO, B_Segmento); }
void TForm1::B_PoligonoClick() { SeleccionarHerramienta(HERR_POLIGONO, B_Poligono); }
void TForm1::B_PoliregClick() { SeleccionarHerramienta(HERR_POLIGONO_REGULAR, B_Polireg); }
void TForm1::B_arco3pClick() { SeleccionarHerramienta(HERR_ARCO, B_arco3p); }
void TForm1::B_AnguloClick() { SeleccionarHerramienta(HERR_ANGULO, B_Angulo); }
void TForm1::B_2_div_segClick() { SeleccionarHerramienta(HERR_PUNTO_MEDIO, B_2_div_seg); }
void TForm1::B_2_SectrizClick() { SeleccionarHerramienta(HERR_BISECTRIZ, B_2_Sectriz); }
void TForm1::B_MediatrizClick() { SeleccionarHerramienta(HERR_MEDIATRIZ, B_Mediatriz); }
void TForm1::B_Punto_InterClick() { SeleccionarHerramienta(HERR_INTERSECCION, B_Punto_Inter); }
void TForm1::B_Lugar_GClick() { SeleccionarHerramienta(HERR_LUGAR_GEOMETRICO, B_Lugar_G); }
// The buttons of the tools below are not on the bar yet; their commands select the tool.
void TForm1::B_Punto_SimClick() { SeleccionarHerramienta(HERR_SIMETRIA_CENTRAL, nullptr); }
void TForm1::B_sim_axClick() { SeleccionarHerramienta(HERR_SIMETRIA_AXIAL, nullptr); }
void TForm1::B_traslacClick() { SeleccionarHerramienta(HERR_TRASLACION, nullptr); }
void TForm1::B_giroClick() { SeleccionarHerramienta(HERR_GIRO, nullptr); }
void TForm1::B_homotecClick() { SeleccionarHerramienta(HERR_HOMOTECIA, nullptr); }
void TForm1::B_inversionClick() { SeleccionarHerramienta(HERR_INVERSION, nullptr); }
void TForm1::B_punto_despClick() { SeleccionarHerramienta(HERR_PUNTO_DESPLAZADO, nullptr); }
void TForm1::B_puncoordClick() { SeleccionarHerramienta(HERR_PUNTO_CON_COORDENADAS, nullptr); }

void TForm1::B_rep_punClick() {
  ejes* a = nullptr;
  if (buscar_ejes(a, 0) > 1) {
    SeleccionarHerramienta(HERR_REPRESENTAR_PUNTOS, nullptr);
    return;
  }
  g_peticion_construccion->padre1 = nullptr;
  RepresentarPuntos(nullptr);
}

void TForm1::B_N_longdistClick() { SeleccionarHerramienta(HERR_LONGITUD_DISTANCIA, nullptr); }
void TForm1::B_N_anguloClick() { SeleccionarHerramienta(HERR_MEDIR_ANGULO, nullptr); }
void TForm1::B_N_areaClick() { SeleccionarHerramienta(HERR_AREA, nullptr); }
void TForm1::B_N_pendClick() { SeleccionarHerramienta(HERR_PENDIENTE, nullptr); }
void TForm1::B_N_ejesClick() { SeleccionarHerramienta(HERR_EJES, nullptr); }
void TForm1::B_N_ecoordClick() { SeleccionarHerramienta(HERR_ECUACION_COORDENADAS, nullptr); }
void TForm1::B_N_cuadriculaClick() { SeleccionarHerramienta(HERR_CUADRICULA, nullptr); }

namespace {

// The calculator tools hand the bar no element: it makes a new one.
void mostrar_calculadora(TForm1& f, int h) {
  f.SeleccionarHerramienta(h, nullptr);
  f.elemento_editado_calculadora = nullptr;
  f.ver_calculadora = 1;
}

}  // namespace

void TForm1::CalcularClick() { mostrar_calculadora(*this, HERR_CALCULAR); }
void TForm1::B_N_parametroClick() { mostrar_calculadora(*this, HERR_PARAMETRO); }
void TForm1::B_N_funcionClick() { mostrar_calculadora(*this, HERR_FUNCION); }
void TForm1::B_N_rep_funClick() { SeleccionarHerramienta(HERR_REPRESENTAR_FUNCION, nullptr); }

void TForm1::B_redefpunClick() {
  soltar_sel(*this);
  SeleccionarHerramienta(HERR_LIGAR_PUNTO, nullptr);
}

void TForm1::B_trazaClick() {
  soltar_sel(*this);
  SeleccionarHerramienta(HERR_TRAZA, nullptr);
  GuardarParaDeshacer();
  if (Documento_zolt* d = g_doc_actual) {
    const int n = contar_lista(d->trazas);
    for (int i = 0; i < n && i < MAX_ELEGIDOS; ++i) g_elegidos[size_t(i)] = d->trazas[size_t(i)];
    g_elegidos[size_t(std::min(n, MAX_ELEGIDOS))] = nullptr;
  }
  if (TimerParpadeo) TimerParpadeo->start();
}

void TForm1::B_animClick() {
  soltar_sel(*this);
  SeleccionarHerramienta(HERR_ANIMACION, nullptr);
  if (Documento_zolt* d = g_doc_actual) {
    for (int i = contar_animados(d->animaciones) - 1; i >= 0; --i) {
      elem* e = d->animaciones[size_t(i)].elemento;
      if (!EsAnimable(e)) quitar_animado(e, d->animaciones);
    }
  }
  ver_animacion = 1;
}

void TForm1::B_zoomClick() { SeleccionarHerramienta(HERR_ZOOM, nullptr); }

void TForm1::B_N_tablaClick() {
  soltar_sel(*this);
  SeleccionarHerramienta(HERR_TABLA, nullptr);
}

void TForm1::B_TextoClick() {
  soltar_sel(*this);
  SeleccionarHerramienta(HERR_TEXTO, nullptr);
}

void TForm1::B_vernoverbotClick() {
  soltar_sel(*this);
  SeleccionarHerramienta(HERR_BOTON_OCULTAR_VER, nullptr);
}

void TForm1::B_inbitmapClick() {
  soltar_sel(*this);
  SeleccionarHerramienta(HERR_INSERTAR_BITMAP, nullptr);
}

void TForm1::B_MacConClick() {
  ver_animacion = 0;
  ver_calculadora = 0;
  if (herramienta != HERR_MACRO_INICIALES && herramienta != HERR_MACRO_FINALES) {
    herramienta = HERR_MACRO;
    if (B_vernover) {
      B_vernover->FijarDown(true);
      B_vernover->FijarDown(false);
    }
    ReiniciarEntradas();
  }
  MostrarMensajeEstado(texto_herramienta(HERR_MACRO), 0);
  // The macro manager opens here once it exists; closing it without a macro is a cancel.
  SeleccionarHerramienta(HERR_MOVER, Sel);
}

void TForm1::B_listaClick() {
  ver_calculadora = 0;
  ver_animacion = 0;
  SeleccionarHerramienta(HERR_MOVER, Sel);
  Redibujar();
  // The construction list opens here once it exists.
}
