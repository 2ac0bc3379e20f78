// Loci of curves: sweeping the driver to draw or hit-test every instance of the traced curve.
#ifndef ZOLT_VIEW_LUGARES_CURVAS_H
#define ZOLT_VIEW_LUGARES_CURVAS_H

#include "model/elementos.h"
#include "platform/lienzo.h"

// Draws every instance, or with the hit-test flag returns 1 at the first instance near X (its
// distance in distancia).
int recorrer_lugar_de_curvas(Lienzo& c, lugar* l, TColor color, double& distancia, punto_mundo x,
                             int detectar, ModoLapiz modo);

#endif
