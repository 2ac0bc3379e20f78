// The main window's state that the model and the pure view code read, as a plain record.
#ifndef ZOLT_MODEL_FORMULARIO_H
#define ZOLT_MODEL_FORMULARIO_H

#include <array>
#include <cstdint>

#include "model/elementos.h"

struct macro;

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
  tFont fuente_textos{"Arial", 0xC0C0C0, 11};  // new texts, and version-100 texts read
  int32_t ocultar_intermedios = 1;             // an applied macro's intermediates stay hidden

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
  tFont fuente_mensajes{"Arial", 0xFFFFFF, 8};
  int32_t adaptar_color_mensaje = 1;
};

// The record in force: the main window once it exists, else a default one.
extern datos_formulario* g_formulario;
// The record in force when no main window exists.
datos_formulario* formulario_por_defecto();

// Samples of a new locus of a point.
inline int32_t g_puntos_lugar = 80;

#endif
