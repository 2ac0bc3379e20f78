// The view transform's state shared with the model.
#ifndef ZOLT_VIEW_VISTA_H
#define ZOLT_VIEW_VISTA_H

#include <cstdint>

#include "model/documento.h"
#include "model/geometria.h"
#include "model/plano.h"

class Lienzo;

// --- World to pixels and back ---

// Nearest whole number, halves away from zero; clamped to the int range, NaN gives 0.
int32_t redondear_entero(double x);
// A point beyond 1e10 (or not a number) gives (999999, 999999), which every painter takes as
// off the drawing; otherwise pixels of the drawing surface, clamped to +-2^30.
punto_pantalla mundo_a_pantalla(double x, double y);
punto_mundo pantalla_a_mundo(int32_t x, int32_t y);
constexpr int32_t PIXEL_FUERA = 999999;
constexpr int32_t LIMITE_PIXEL = 1 << 30;

// --- The plane and the visible window ---

void fijar_limites_plano();
// Installs the document's window as the clip edges; with the flag, also the scroll bars.
void fijar_vista(const Documento_zolt* d, int flag);
constexpr int32_t MAX_BARRA_DESPLAZAMIENTO = 10000;

// The visible window of the current document; the plane square when there is none.
struct ventana_mundo {
  double izquierda, arriba, derecha, abajo;
};
ventana_mundo ventana_actual();
// The current document's background; the new-document background when there is none.
TColor color_fondo_actual();

// --- Canvases ---

// [0] the drawing surface the paint handler copies to the window, [1] the trace layer.
extern Lienzo* g_mapas_bits[2];
// 1 for either plane bitmap or the printer's page.
int es_lienzo_de_plano(const Lienzo& c);
// The disc that holds everything visible on the canvas (world centre and radius).
void centro_y_radio_visible(const Lienzo& c, punto_mundo& centro, double& radio);

// Flags read while drawing: a pan in progress; the hover found one candidate (each redraw
// clears it).
extern int32_t g_desplazando_vista;
extern int32_t g_un_candidato;

// Hover refresh after a redraw: takes the pointer and runs the pick (view/deteccion.cpp).
void actualizar_info_cursor();

// --- Keeping windows on the screen (over plain rectangles; app/ has the widget forms) ---

struct rectangulo_control {
  int32_t izquierda = 0;
  int32_t arriba = 0;
  int32_t ancho = 0;
  int32_t alto = 0;
};
void ajustar_a_pantalla(rectangulo_control& r, int32_t ancho_pantalla, int32_t alto_pantalla);
void centrar_sobre(rectangulo_control& r, const rectangulo_control& otro, int32_t ancho_pantalla,
                   int32_t alto_pantalla);
// Left, top, right, bottom.
void rectangulo_de_control(const rectangulo_control& r, int32_t& izquierda, int32_t& arriba,
                           int32_t& derecha, int32_t& abajo);
int punto_en_control(const rectangulo_control& r, int32_t x, int32_t y);

#endif
