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
#include <utility>

#include "app/area_cliente.h"
#include "app/interaccion/interaccion.h"
#include "app/principal.h"
#include "model/copias.h"
#include "model/dependencias.h"
#include "model/enganches.h"
#include "model/evaluador.h"
#include "model/fabrica.h"
#include "platform/boton_rapido.h"
#include "platform/dialogos.h"
#include "platform/lienzo_qimage.h"
#include "platform/menu_emergente.h"
#include "view/deteccion.h"
#include "view/dibujo.h"
#include "view/vista.h"
#include "windows/animac.h"
#include "windows/MACROS.h"
#include "windows/puncoord.h"
#include "windows/vlista.h"
#include "windows/calc.h"

// The interaction state shared by the handlers.
punto_pantalla g_ultimo_clic;
int32_t g_doble_clic = 0;
// While this is set, choosing a tool undoes the half-made sequence, provided SecuenciaDeshacible
// agrees. It is cleared together with g_doc_deshacer.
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
// These mean nothing until anotar_puntero has set g_puntero_conocido. They are in client pixels,
// so the canvas origin has to be taken off before use.
int g_puntero_x = 0, g_puntero_y = 0;

// The buttons of the main bar and of the edit bar form separate groups, so releasing the one that
// is down takes a press in its own group. See soltar_sel and the use of B_vernover.
constexpr int GRUPO_BARRA_BOTONES = 11;
constexpr int GRUPO_BARRA_EDICION = 22;
constexpr int LADO_BOTON = 28;
// The second row starts at 33 and is 28 high, which leaves 2 pixels under it.
constexpr int ALTO_BARRA_BOTONES = 63;
constexpr int ANCHO_BARRA_EDICION = 33;

}  // namespace

// ---- Set-up ----

void TForm1::FijarFirmaHerramienta(int herramienta, const int16_t (&cuentas)[NUM_CLASES]) {
  ::FijarFirmaHerramienta(herramienta, cuentas);
}

// Builds the buttons from one table, then the palettes and the status bar. It ends by setting the
// move tool directly, without the resets that SeleccionarHerramienta makes.
void TForm1::CrearBarras() {
  // The main bar in two rows and the edit bar down the left, at the large set's places.
  Panel1 = new QWidget(Cliente());
  Panel2 = new QWidget(Cliente());
  struct boton_de_barra {
    // The address of the form's own pointer, through which the loop stores the button it has made.
    // The handlers later press the button through that pointer.
    BotonRapido** boton;
    int herramienta;
    void (TForm1::*clic)();
    int x, y, ancho;
    bool edicion;
  };
  // The main bar has its rows at y = 3 and y = 33. The edit bar's buttons go down in steps of 28
  // from y = 268. A new tool button needs a row here, a member and a handler.
  const boton_de_barra botones[] = {
      {&Sel, HERR_MOVER, &TForm1::SelClick, 2, 33, 42, false},
      {&B_zoom, HERR_ZOOM, &TForm1::B_zoomClick, 30, 3, 28, false},
      {&B_anim, HERR_ANIMACION, &TForm1::B_animClick, 276, 3, 28, false},
      {&B_traza, HERR_TRAZA, &TForm1::B_trazaClick, 304, 3, 28, false},
      {&B_redefpun, HERR_LIGAR_PUNTO, &TForm1::B_redefpunClick, 332, 3, 28, false},
      {&B_N_longdist, HERR_LONGITUD_DISTANCIA, &TForm1::B_N_longdistClick, 420, 3, 28, false},
      {&B_N_area, HERR_AREA, &TForm1::B_N_areaClick, 448, 3, 28, false},
      {&B_N_angulo, HERR_MEDIR_ANGULO, &TForm1::B_N_anguloClick, 476, 3, 28, false},
      {&B_N_pend, HERR_PENDIENTE, &TForm1::B_N_pendClick, 504, 3, 28, false},
      {&B_N_ejes, HERR_EJES, &TForm1::B_N_ejesClick, 580, 3, 28, false},
      {&B_N_ecoord, HERR_ECUACION_COORDENADAS, &TForm1::B_N_ecoordClick, 608, 3, 28, false},
      {&B_puncoord, HERR_PUNTO_CON_COORDENADAS, &TForm1::B_puncoordClick, 636, 3, 28, false},
      {&B_rep_pun, HERR_REPRESENTAR_PUNTOS, &TForm1::B_rep_punClick, 664, 3, 28, false},
      {&B_N_cuadricula, HERR_CUADRICULA, &TForm1::B_N_cuadriculaClick, 692, 3, 28, false},
      {&B_N_rep_fun, HERR_REPRESENTAR_FUNCION, &TForm1::B_N_rep_funClick, 786, 3, 28, false},
      {&B_Punto, HERR_PUNTO, &TForm1::B_PuntoClick, 56, 33, 28, false},
      {&B_Punto_Inter, HERR_INTERSECCION, &TForm1::B_Punto_InterClick, 84, 33, 28, false},
      {&B_Segmento, HERR_SEGMENTO, &TForm1::B_SegmentoClick, 112, 33, 28, false},
      {&B_Poligono, HERR_POLIGONO, &TForm1::B_PoligonoClick, 140, 33, 28, false},
      {&B_Polireg, HERR_POLIGONO_REGULAR, &TForm1::B_PoliregClick, 168, 33, 28, false},
      {&B_Recta, HERR_RECTA, &TForm1::B_RectaClick, 196, 33, 28, false},
      {&B_Rayo, HERR_SEMIRECTA, &TForm1::B_RayoClick, 224, 33, 28, false},
      {&B_Conica_5p, HERR_CONICA, &TForm1::B_Conica_5pClick, 252, 33, 28, false},
      {&B_Circunf, HERR_CIRCUNF, &TForm1::B_CircunfClick, 280, 33, 28, false},
      {&B_Circ2pr, HERR_CIRCUNF_RADIO, &TForm1::B_Circ2prClick, 308, 33, 28, false},
      {&B_arco3p, HERR_ARCO, &TForm1::B_arco3pClick, 336, 33, 28, false},
      {&B_Angulo, HERR_ANGULO, &TForm1::B_AnguloClick, 364, 33, 28, false},
      {&B_Recta_Para, HERR_RECTA_PARALELA, &TForm1::B_Recta_ParaClick, 392, 33, 28, false},
      {&B_Recta_Perp, HERR_RECTA_PERPENDICULAR, &TForm1::B_Recta_PerpClick, 420, 33, 28, false},
      {&B_2_Sectriz, HERR_BISECTRIZ, &TForm1::B_2_SectrizClick, 448, 33, 28, false},
      {&B_2_div_seg, HERR_PUNTO_MEDIO, &TForm1::B_2_div_segClick, 476, 33, 28, false},
      {&B_Mediatriz, HERR_MEDIATRIZ, &TForm1::B_MediatrizClick, 504, 33, 28, false},
      {&B_Lugar_G, HERR_LUGAR_GEOMETRICO, &TForm1::B_Lugar_GClick, 542, 33, 28, false},
      {&B_punto_desp, HERR_PUNTO_DESPLAZADO, &TForm1::B_punto_despClick, 580, 33, 28, false},
      {&B_Punto_Sim, HERR_SIMETRIA_CENTRAL, &TForm1::B_Punto_SimClick, 608, 33, 28, false},
      {&B_sim_ax, HERR_SIMETRIA_AXIAL, &TForm1::B_sim_axClick, 636, 33, 28, false},
      {&B_traslac, HERR_TRASLACION, &TForm1::B_traslacClick, 664, 33, 28, false},
      {&B_giro, HERR_GIRO, &TForm1::B_giroClick, 692, 33, 28, false},
      {&B_homotec, HERR_HOMOTECIA, &TForm1::B_homotecClick, 720, 33, 28, false},
      {&B_inversion, HERR_INVERSION, &TForm1::B_inversionClick, 748, 33, 28, false},
      {&B_comp_1, HERR_COMPROBAR_PARALELISMO, &TForm1::B_comp_1Click, 786, 33, 28, false},
      {&B_inbitmap, HERR_INSERTAR_BITMAP, &TForm1::B_inbitmapClick, 3, 268, 28, true},
      {&B_Texto, HERR_TEXTO, &TForm1::B_TextoClick, 3, 296, 28, true},
      {&B_N_tabla, HERR_TABLA, &TForm1::B_N_tablaClick, 3, 324, 28, true},
      {&B_vernoverbot, HERR_BOTON_OCULTAR_VER, &TForm1::B_vernoverbotClick, 3, 352, 28, true},
      {&B_MacCon, HERR_MACRO, &TForm1::B_MacConClick, 370, 3, 28, false},
      {&B_N_calcular, HERR_CALCULAR, &TForm1::CalcularClick, 542, 3, 28, false},
      {&B_N_parametro, HERR_PARAMETRO, &TForm1::B_N_parametroClick, 730, 3, 28, false},
      {&B_N_funcion, HERR_FUNCION, &TForm1::B_N_funcionClick, 758, 3, 28, false},
  };
  for (const boton_de_barra& b : botones) {
    auto* x = new BotonRapido(b.edicion ? Panel2 : Panel1,
                              b.edicion ? GRUPO_BARRA_EDICION : GRUPO_BARRA_BOTONES);
    x->setGeometry(b.x, b.y, b.ancho, LADO_BOTON);
    x->setToolTip(QString::fromStdString(texto_herramienta(b.herramienta)));
    // The handler is copied into the closure. A reference to b would dangle, since the table dies
    // with this function.
    x->OnClick = [this, clic = b.clic] { (this->*clic)(); };
    *b.boton = x;
  }
  // The edit bar's reference button, hidden until the edit tools come.
  B_vernover = new BotonRapido(Panel2, GRUPO_BARRA_EDICION);
  // It gets no OnClick here. SeleccionarHerramienta presses it and lets it go even while it is
  // hidden.
  B_vernover->setGeometry(3, 32, LADO_BOTON, LADO_BOTON);
  B_vernover->hide();
  ver_barra_botones = 1;
  ver_barra_edicion = 1;
  alto_barra_botones = ALTO_BARRA_BOTONES;
  ancho_barra_edicion = ANCHO_BARRA_EDICION;
  Panel1->setAutoFillBackground(true);
  Panel2->setAutoFillBackground(true);
  Panel1->show();
  Panel2->show();
  ColocarBarras();
  CrearPaletaComprobar();
  CrearBarraEdicion();
  CrearPaletas();

  StatusBar1 = statusBar();
  // The window paints the plane under its children; the bars paint their own background.
  StatusBar1->setAutoFillBackground(true);
  // The first two panels have fixed widths and the third takes the remaining space. The third is
  // the one whose text SeleccionarHerramienta compares before it shows a message.
  for (int i = 0; i < 3; ++i) {
    panel_estado_[i] = new QLabel(StatusBar1);
    if (i < 2) {
      panel_estado_[i]->setFixedWidth(i == 0 ? 31 : 33);
      StatusBar1->addWidget(panel_estado_[i]);
    } else {
      StatusBar1->addWidget(panel_estado_[i], 1);
    }
  }

  herramienta = HERR_MOVER;
  Sel->FijarDown(true);
}

// The timers are made stopped. Code that may run before this tests the pointers for null.
void TForm1::CrearTemporizadores() {
  TimerParpadeo = nuevo_temporizador(this, 180, [this] { TimerParpadeoTimer(); });
  TimerRetardo = nuevo_temporizador(this, 50, [this] { TimerRetardoTimer(); });
  TimerPanelColor = nuevo_temporizador(this, 200, [this] { TimerPanelColorTimer(); });
  TimerPanelComp = nuevo_temporizador(this, 200, [this] { TimerPanelCompTimer(); });
  // This one fires once for each start, while the others repeat until they are stopped.
  TimerPanelComp->setSingleShot(true);
  TimerPanelForma = nuevo_temporizador(this, 200, [this] { TimerPanelFormaTimer(); });
}

// Installs the functions through which other code reaches the window. The lambdas capture nothing
// and look up Form1 when they are called, so they need their null checks. TerminarInteraccion
// takes them out again.
void TForm1::ConectarEnganches() {
  g_mostrar_info_cursor = &mostrar_info_cursor;
  g_puntero_en_lienzo = [](int32_t& x, int32_t& y) {
    // Without a window or a known pointer it returns 0 and leaves x and y untouched, so the caller
    // must test the result.
    if (!Form1 || !g_puntero_conocido) return 0;
    const punto_pantalla o = Form1->ObtenerOrigenLienzo();
    // From client to canvas: with the origin at (33, 63), a pointer at (200, 100) gives (167, 37).
    x = g_puntero_x - o.x;
    y = g_puntero_y - o.y;
    return 1;
  };
  g_ultima_posicion_raton = [] {
    int32_t x = 0, y = 0;
    // An unknown pointer gives a default punto_mundo, which the caller cannot tell from a real
    // position with the same values.
    if (!g_puntero_en_lienzo || !g_puntero_en_lienzo(x, y)) return punto_mundo{};
    return pantalla_a_mundo(x, y);
  };
  g_reiniciar_tras_construccion = [] {
    if (Form1) Form1->ReiniciarTrasConstruccion();
  };
  g_redibujar_construccion = [](int repintar) {
    if (!Form1) return;
    // The drawing is brought up to date in any case; repintar only decides whether the window is
    // asked to show it.
    evaluar_y_dibujar(Form1->Dibujo(), nullptr, 0);
    if (repintar) Form1->update();
  };
  // After a deletion, drops pointers to elements that are no longer in vivos, which would
  // otherwise dangle.
  g_tras_eliminacion = [](const registros_vivos& vivos) {
    if (!vivos.contiene(g_ultimo_bajo_cursor)) g_ultimo_bajo_cursor = nullptr;
    // A null first entry means the candidate list is empty, and neither flag may stay set then.
    if (!g_candidatos[0]) {
      g_un_candidato = 0;
      g_varios_candidatos = 0;
    }
    if (!Form1) return;
    auto& menu = Form1->candidatos_menu;
    // The live elements move to the front in their old order, then the tail is cut off.
    menu.erase(
        std::remove_if(menu.begin(), menu.end(), [&](const elem* e) { return !vivos.contiene(e); }),
        menu.end());
    if (Form1->V_animac && !vivos.contiene(Form1->V_animac->elemento_actual))
      Form1->V_animac->elemento_actual = nullptr;
  };
}

QTimer* nuevo_temporizador(QObject* dueno, int ms, std::function<void()> al_vencer) {
  // The owner is the timer's parent and deletes it. It is also the context of the connection, so
  // al_vencer is not called once the owner is gone.
  auto* t = new QTimer(dueno);
  t->setInterval(ms);
  QObject::connect(t, &QTimer::timeout, dueno, std::move(al_vencer));
  return t;
}

void TForm1::TerminarInteraccion() {
  if (TimerParpadeo) TimerParpadeo->stop();
  if (TimerRetardo) TimerRetardo->stop();
  // The shared state belongs to the window in Form1. Another TForm1 stops only its own timers and
  // leaves the hooks and globals alone.
  if (Form1 != this) return;
  g_mostrar_info_cursor = nullptr;
  // With the hooks null and the pointer unknown, a late call finds nothing to run instead of
  // reaching a window that is closing.
  g_puntero_en_lienzo = nullptr;
  g_ultima_posicion_raton = nullptr;
  g_reiniciar_tras_construccion = nullptr;
  g_redibujar_construccion = nullptr;
  g_tras_eliminacion = nullptr;
  g_puntero_conocido = false;
  g_mapa_fondo_mensaje.reset();
  g_mapa_glifo.reset();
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
  // A number out of range changes nothing at all: the old tool, its inputs and its button stay.
  if (h < 0 || h >= NUM_HERRAMIENTAS) return;
  if (h != HERR_BOTON_OCULTAR_VER) seleccionar_todo(0);
  // The calculator stays open for its three tools. mostrar_calculadora relies on this and shows it
  // after selecting.
  if (h != HERR_CALCULAR && h != HERR_PARAMETRO && h != HERR_FUNCION && V_calc) V_calc->hide();
  if (h != HERR_ANIMACION && V_animac) V_animac->hide();
  // Going to another tool forgets the macro. One chosen before a call with HERR_MACRO survives and
  // is used below.
  if (h != HERR_MACRO) macro_elegida = nullptr;
  const int anterior = herramienta;
  // Becomes 1 only when leaving the colour tool with the value at 0, and 0 in all other cases.
  // Choosing again from the colour tool therefore switches it 0, 1, 0.
  usar_color_paleta = anterior == HERR_COLOR && usar_color_paleta == 0 ? 1 : 0;
  // Releases the edit bar's button, whose group the main bar's buttons do not reach. The test
  // depends on the numbering of the tools: those below HERR_LIGAR_PUNTO skip it.
  if (anterior >= HERR_LIGAR_PUNTO && B_vernover) {
    B_vernover->FijarDown(true);
    B_vernover->FijarDown(false);
  }
  // Must come after anterior has been read and before ReiniciarEntradas, which takes the new tool
  // from this field.
  herramienta = h;
  // A null boton presses nothing, as when B_animClick selects its tool.
  if (boton) boton->FijarDown(true);
  if (QWidget* w = focusWidget()) w->clearFocus();
  FijarCursorHerramienta();
  if (h == HERR_MACRO && macro_elegida) {
    IndicarEntradaMacro(0);
  } else {
    std::string t = texto_herramienta(h);
    // A tool with no text of its own shows message 1004 instead.
    if (t.empty()) t = texto_mensaje(1004);
    if (TextoPanelEstado(2) != t) MostrarMensajeEstado(t, 0);
  }
  banda_valida = 0;
  banda_activa = 0;
  if (g_deshacer_guardado) {
    // Only the sequence's own copy, in its document, is undone: a later change kept its own.
    if (SecuenciaDeshacible()) Deshacer();
    // Cleared even when nothing was undone, so an old copy cannot be undone at a later change of
    // tool.
    g_deshacer_guardado = 0;
    g_doc_deshacer = nullptr;
  }
  // Comes last, so that its redraw shows the construction as the undo left it.
  ReiniciarEntradas();
}

// Puts the current tool back to its first input: no request, nothing chosen, no blinking and a
// fresh drawing. It keeps the tool itself.
void TForm1::ReiniciarEntradas() {
  limpiar_peticion(g_peticion_construccion);
  // The length is taken once, before the loop. The list ends at its first null, so counting again
  // after clearing entry 0 would give 0 and leave the rest.
  for (int i = 0, n = contar_lista(g_elegidos); i < n; ++i) g_elegidos[size_t(i)] = nullptr;
  g_num_elegidos = 0;
  const macro* m = herramienta == HERR_MACRO ? macro_elegida : nullptr;
  if (m) {
    // A macro without initial classes passes -1 instead of reading an empty list.
    const int32_t clase = m->clases_iniciales.empty() ? -1 : m->clases_iniciales[0];
    preparar_filtro_de_clase(clase, g_clases_aceptadas);
  } else if (herramienta >= 0 && herramienta < NUM_HERRAMIENTAS) {
    // HERR_MACRO with no macro chosen also comes here and uses its own row of the table.
    calcular_clases_aceptadas(g_clases_aceptadas, g_firma_herramientas[herramienta]);
    // The remaining inputs are a working copy, which keeps the tool's signature whole for the next
    // reset.
    copiar_firma_herramienta(g_entradas_restantes, g_firma_herramientas[herramienta]);
    IndicarPaso();
  }
  g_fase_parpadeo = 0;
  // This also stops blinking begun for the previous tool, so a handler that wants it must start
  // the timer after selecting.
  if (TimerParpadeo) TimerParpadeo->stop();
  g_un_candidato = 0;
  g_varios_candidatos = 0;
  dibujar_construccion(Dibujo(), nullptr);
  update();
  g_desplazando_vista = 0;
  g_arrastrando = 0;
}

// Shows the button and the message itself, without selecting the tool, and returns to the move
// tool once the window closes. e may be null, as B_rep_punClick passes it.
void TForm1::RepresentarPuntos(elem* e) {
  dibujar_construccion(Dibujo(), nullptr);
  update();
  if (V_calc) V_calc->hide();
  MostrarMensajeEstado(texto_herramienta(HERR_REPRESENTAR_PUNTOS), 0);
  if (B_rep_pun) B_rep_pun->FijarDown(true);
  {
    // The inner block destroys the window before the tool changes.
    TV_puncoord ventana(this, e);
    centrar_sobre(&ventana, this);
    EjecutarModal(&ventana);
  }
  SeleccionarHerramienta(HERR_MOVER, Sel);
}

// ---- The tool commands ----

namespace {

// Pressing Sel down and up releases the main bar's button that was down.
void soltar_sel(TForm1& f) {
  // Callers do this before selecting their tool. Done afterwards, it would release a main bar
  // button that had just been pressed.
  if (!f.Sel) return;
  f.Sel->FijarDown(true);
  f.Sel->FijarDown(false);
}

}  // namespace

// These handlers pair a tool with its button and pass both, so the button goes down even when the
// handler is called from code and not by a click.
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
void TForm1::B_Punto_SimClick() { SeleccionarHerramienta(HERR_SIMETRIA_CENTRAL, B_Punto_Sim); }
void TForm1::B_sim_axClick() { SeleccionarHerramienta(HERR_SIMETRIA_AXIAL, B_sim_ax); }
void TForm1::B_traslacClick() { SeleccionarHerramienta(HERR_TRASLACION, B_traslac); }
void TForm1::B_giroClick() { SeleccionarHerramienta(HERR_GIRO, B_giro); }
void TForm1::B_homotecClick() { SeleccionarHerramienta(HERR_HOMOTECIA, B_homotec); }
void TForm1::B_inversionClick() { SeleccionarHerramienta(HERR_INVERSION, B_inversion); }
void TForm1::B_punto_despClick() { SeleccionarHerramienta(HERR_PUNTO_DESPLAZADO, B_punto_desp); }
void TForm1::B_puncoordClick() { SeleccionarHerramienta(HERR_PUNTO_CON_COORDENADAS, B_puncoord); }

void TForm1::B_rep_punClick() {
  ejes* a = nullptr;
  // With more than one set of axes the user must first pick one, so this becomes a normal tool.
  // With one or none the window opens at once.
  if (buscar_ejes(a, 0) > 1) {
    SeleccionarHerramienta(HERR_REPRESENTAR_PUNTOS, B_rep_pun);
    return;
  }
  // Clears the first parent so that no earlier pick stays in the request.
  g_peticion_construccion->padre1 = nullptr;
  RepresentarPuntos(nullptr);
}

void TForm1::B_N_longdistClick() { SeleccionarHerramienta(HERR_LONGITUD_DISTANCIA, B_N_longdist); }
void TForm1::B_N_anguloClick() { SeleccionarHerramienta(HERR_MEDIR_ANGULO, B_N_angulo); }
void TForm1::B_N_areaClick() { SeleccionarHerramienta(HERR_AREA, B_N_area); }
void TForm1::B_N_pendClick() { SeleccionarHerramienta(HERR_PENDIENTE, B_N_pend); }
void TForm1::B_N_ejesClick() { SeleccionarHerramienta(HERR_EJES, B_N_ejes); }
void TForm1::B_N_ecoordClick() { SeleccionarHerramienta(HERR_ECUACION_COORDENADAS, B_N_ecoord); }
void TForm1::B_N_cuadriculaClick() { SeleccionarHerramienta(HERR_CUADRICULA, B_N_cuadricula); }

namespace {

// The calculator tools hand the bar no element: it makes a new one.
void mostrar_calculadora(TForm1& f, int h, BotonRapido* boton) {
  // Selecting comes first, because it resets the inputs. Passing from one calculator tool to
  // another does not hide the bar in between.
  f.SeleccionarHerramienta(h, boton);
  if (f.V_calc) f.V_calc->Mostrar(nullptr);
}

}  // namespace

void TForm1::CalcularClick() { mostrar_calculadora(*this, HERR_CALCULAR, B_N_calcular); }
void TForm1::B_N_parametroClick() { mostrar_calculadora(*this, HERR_PARAMETRO, B_N_parametro); }
void TForm1::B_N_funcionClick() { mostrar_calculadora(*this, HERR_FUNCION, B_N_funcion); }
void TForm1::B_N_rep_funClick() { SeleccionarHerramienta(HERR_REPRESENTAR_FUNCION, B_N_rep_fun); }

void TForm1::B_redefpunClick() {
  soltar_sel(*this);
  SeleccionarHerramienta(HERR_LIGAR_PUNTO, B_redefpun);
}

void TForm1::B_trazaClick() {
  soltar_sel(*this);
  SeleccionarHerramienta(HERR_TRAZA, B_traza);
  // The copy is saved after selecting, since selecting may itself undo a pending sequence.
  GuardarParaDeshacer();
  if (Documento_zolt* d = g_doc_actual) {
    const int n = contar_lista(d->trazas);
    // The elements already traced become the chosen ones. This has to follow the selection, which
    // empties g_elegidos.
    for (int i = 0; i < n && i < MAX_ELEGIDOS; ++i) g_elegidos[size_t(i)] = d->trazas[size_t(i)];
    // Ends the list. With 3 traces the null goes in slot 3; with MAX_ELEGIDOS or more it goes in
    // slot MAX_ELEGIDOS, so the array needs one slot beyond that number.
    g_elegidos[size_t(std::min(n, MAX_ELEGIDOS))] = nullptr;
  }
  // Started last, because selecting the tool has just stopped it.
  if (TimerParpadeo) TimerParpadeo->start();
}

void TForm1::B_animClick() {
  soltar_sel(*this);
  SeleccionarHerramienta(HERR_ANIMACION, nullptr);
  if (Documento_zolt* d = g_doc_actual) {
    // Runs backwards because quitar_animado takes entries out of the list; going forwards, the
    // entry after a removed one would be skipped.
    for (int i = contar_animados(d->animaciones) - 1; i >= 0; --i) {
      elem* e = d->animaciones[size_t(i)].elemento;
      if (!EsAnimable(e)) quitar_animado(e, d->animaciones);
    }
  }
  // Selecting HERR_ANIMACION does not hide this window, so it can be shown straight away and
  // brought to the front.
  if (V_animac) {
    V_animac->show();
    V_animac->raise();
  }
}

void TForm1::B_zoomClick() { SeleccionarHerramienta(HERR_ZOOM, B_zoom); }

void TForm1::B_N_tablaClick() {
  soltar_sel(*this);
  SeleccionarHerramienta(HERR_TABLA, B_N_tabla);
}

void TForm1::B_TextoClick() {
  soltar_sel(*this);
  SeleccionarHerramienta(HERR_TEXTO, B_Texto);
}

void TForm1::B_vernoverbotClick() {
  soltar_sel(*this);
  SeleccionarHerramienta(HERR_BOTON_OCULTAR_VER, B_vernoverbot);
}

void TForm1::B_inbitmapClick() {
  soltar_sel(*this);
  SeleccionarHerramienta(HERR_INSERTAR_BITMAP, B_inbitmap);
}

void TForm1::B_MacConClick() {
  if (V_animac) V_animac->hide();
  if (V_calc) V_calc->hide();
  // A macro whose initial or final objects are being picked keeps its tool and inputs. Otherwise
  // the field is set directly, so macro_elegida is not forgotten.
  if (herramienta != HERR_MACRO_INICIALES && herramienta != HERR_MACRO_FINALES) {
    herramienta = HERR_MACRO;
    if (B_vernover) {
      B_vernover->FijarDown(true);
      B_vernover->FijarDown(false);
    }
    ReiniciarEntradas();
  }
  MostrarMensajeEstado(texto_herramienta(HERR_MACRO), 0);
  if (B_MacCon) B_MacCon->FijarDown(true);
  int r = 2;
  {
    TMacCon manager(this);
    // Centres the dialog on the window: with the window's centre at (500, 400) and the dialog's
    // own at (150, 100), its corner goes to (350, 300).
    manager.move(geometry().center() - manager.rect().center());
    r = EjecutarModal(&manager);
  }
  // Only a result of 1 keeps the tool in force when the dialog closes; other results go back to
  // the move tool.
  if (r != 1) SeleccionarHerramienta(HERR_MOVER, Sel);
}

void TForm1::B_listaClick() {
  if (V_calc) V_calc->hide();
  if (V_animac) V_animac->hide();
  // The unfinished inputs are dropped and the drawing renewed before the modal list opens and
  // holds up this handler.
  SeleccionarHerramienta(HERR_MOVER, Sel);
  Redibujar();
  if (V_lista) EjecutarModal(V_lista.get());
}
