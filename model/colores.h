// Fill colours, parametric colours driven by a number, and the HSV colour scales.
#ifndef ZOLT_MODEL_COLORES_H
#define ZOLT_MODEL_COLORES_H

#include "model/elementos.h"

// Sets the fill of a polygon, circle or text-box kind; with the toggle, the same colour again
// removes the fill (-1). Other kinds are left alone.
void poner_color_relleno(elem* e, TColor c, int alternar);
// Sets the colour of the element and of a text's own font; no source number drives it after.
void poner_color(elem* e, TColor c);
// Recolours the element (its colour, or its fill for a negative scale) from its source number.
void aplicar_color_parametrico(elem* e);
// The colour of fraction f on the scale |a| (1 rainbow, 2 grey ramp, 3..100 white to a hue).
TColor color_de_parametro(int32_t a, double f);
// Channels 0..255.
void hsv_a_rgb(double h, double s, double v, int& rojo, int& verde, int& azul);

#endif
