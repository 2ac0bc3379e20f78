// The main window's state that the model and the pure view code read, as a plain record.
#ifndef ZOLT_MODEL_FORMULARIO_H
#define ZOLT_MODEL_FORMULARIO_H

#include <array>
#include <cstdint>
#include <string>

#include "model/elementos.h"
#include "model/herramientas.h"
#include "model/textos_fijos.h"
#include "model/unidades.h"

struct macro;

// The text table's slots: counts, and widths with the terminating NUL of the old buffers (a slot
// of width w holds at most w - 1 characters).
constexpr int NUM_MENSAJES = 200;      // language ids 1000 to 1199
constexpr int NUM_INDICACIONES = 100;  // language ids 2000 to 2099
constexpr int ANCHO_TEXTO = 80;
constexpr int ANCHO_TEXTO_CON_BLANCOS = 100;
constexpr int ANCHO_MENSAJE = 128;

// TForm1 inherits this record, so its fields keep the window's names; tests fill one directly.
// The values are those a first start uses.
struct datos_formulario {
  int32_t ver_ocultos = 0;  // hidden elements are drawn, picked and replayed
  int32_t herramienta = 0;  // the current tool, HERR_*

  // New elements take the palette colour instead of their kind's default colour.
  int32_t usar_color_paleta = 0;
  TColor color_paleta = 0x0000FF;

  // Default colour and style of new elements, by kind; the kinds not listed are not options.
  std::array<TColor, NUM_CLASES> colores_clase{0x0000FF, 0x808080, 0x808080, 0xFF0000, 0xFF0000,
                                               0xFF0000, 0x808080, 0x00FFFF, 0xC08000, 0,
                                               0,        0,        0,        0x808080};
  std::array<int32_t, NUM_CLASES> estilos_clase{1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 1};

  int32_t decimales = 2;
  double factor_marca_angulo = 0.13;  // angle-mark radius over the shorter arm
  tFont fuente_nombres{"Arial", 0x00FF00, 10};
  tFont fuente_numeros{"Arial", 0xC0C0C0, 12};

  // --- What the drawing reads ---
  TColor color_fondo = 0x000000;                          // background of new documents
  TColor color_seleccion = 0xFFAAAA;                      // selected and blinking elements
  TColor color_ocultos = 0x00BEBE;                        // hidden elements while they are shown
  double tamano_plano = 3000.0;                           // side of the plane square
  tFont fuente_etiquetas_calculo{"Arial", 0xFFAAAA, 11};  // the calculator's operand tags
  int32_t ver_barra_botones = 1;
  int32_t ver_barra_edicion = 1;
  int32_t ver_barra_estado = 1;
  // The window as laid out now: client area, the bars' room, the screen.
  int32_t ancho_cliente = 0;
  int32_t alto_cliente = 0;
  int32_t ancho_barra_edicion = 33;
  int32_t alto_barra_botones = 63;
  int32_t ancho_pantalla = 1024;
  int32_t alto_pantalla = 768;
  // Positions of the two scroll bars (0 .. 10000), as the view last set them.
  int32_t posicion_barra_h = 0;
  int32_t posicion_barra_v = 0;
  // Windows that show: calculator bar, element editor, animation bar, parameter strip.
  int32_t ver_calculadora = 0;
  int32_t editor_abierto = 0;
  int32_t ver_animacion = 0;
  int32_t ver_parametros = 0;
  // The plane-moving window is open: the animation advances without redrawing.
  int32_t moviendo_plano = 0;
  // The rubber band: in progress, a band selection made, its two corners (world).
  int32_t banda_activa = 0;
  int32_t banda_valida = 0;
  punto_mundo banda_inicio;
  punto_mundo banda_fin;
  // The macro the macro tool applies (null: none); the calculation or function the calculator
  // bar edits (null: a new one).
  macro* macro_elegida = nullptr;
  elem* elemento_editado_calculadora = nullptr;
  // The cursor message: its font, and whether it takes the colour of the element it names.
  tFont fuente_mensajes{"System", 0x00FFFF, 10};
  int32_t adaptar_color_mensaje = 1;

  // --- The text table: empty until the built-in texts and a language file fill it ---
  std::array<std::string, NUM_HERRAMIENTAS> textos_herramienta;  // by tool
  std::array<std::string, NUM_NOMBRES_CLASE> nombres_clase;      // by word
  std::array<std::string, NUM_TIPOS> nombres_breves_tipo;        // derived from the words
  std::string palabra_unidad;
  std::string ejes_con_blancos;                    // derived: " " + short noun of the axes + " "
  std::string unidad_con_blancos;                  // derived: " " + palabra_unidad + " "
  std::array<std::string, NUM_MENSAJES> mensajes;  // language id - 1000
  std::array<std::string, NUM_INDICACIONES> indicaciones;  // language id - 2000
  std::array<std::string, NUM_TIPOS> nombres_tipo;         // by type
  std::string nombre_idioma;  // the language file, without folder and extension

  // --- Options that only the options file and new documents read ---
  int32_t ventana_izq = 10;
  int32_t ventana_arriba = 10;
  int32_t ventana_alto = 440;
  int32_t ventana_ancho = 610;
  int32_t ventana_estado = 2;  // 0 normal, 1 minimised, 2 maximised
  int32_t pantalla_completa = 0;
  tFont fuente_textos{"Arial", 0xC0C0C0, 11};  // font of new texts
  // What a new document starts with (the background is color_fondo above).
  int32_t unidad_longitud = UNIDAD_LONGITUD_CM;
  int32_t unidad_angulo = UNIDAD_ANGULO_RAD;
  int32_t pixels_por_unidad = 40;
  int32_t sistema_coordenadas = SISTEMA_RECTANGULAR;
  int32_t ocultar_intermedios = 1;  // hide a macro's intermediate elements when it is applied
  // The construction list's font and background, kept here until that window exists.
  tFont fuente_lista{"Arial", 0xFFFFFF, 11};
  TColor color_fondo_lista = 0x000000;
};

// The record in force: the main window once it exists, else a default one.
extern datos_formulario* g_formulario;
// The record in force when no main window exists; its text table holds the built-in texts.
datos_formulario* formulario_por_defecto();

// Samples of a new locus of a point.
inline int32_t g_puntos_lugar = 80;

#endif
