// Loci of curves: sweeping the driver to draw or hit-test every instance of the traced curve.
#ifndef ZOLT_VIEW_LUGARES_CURVAS_H
#define ZOLT_VIEW_LUGARES_CURVAS_H

#include "model/elementos.h"
#include "platform/lienzo.h"

// Draws every instance in the given colour and style (styles -1 and -2 are the selection halo:
// then an instance with a parametric colour keeps the halo's colour), or with the hit-test flag
// returns 1 at the first instance near X (an arc's distance in distancia). The driver is put
// back and the construction recomputed before returning, also after a hit.
int recorrer_lugar_de_curvas(Lienzo& c, lugar* l, TColor color, double& distancia, punto_mundo x,
                             int detectar, int estilo);
// One instance of that sweep with the driver already moved: 1 on a hit; counts the defined
// instances in definidos.
int procesar_instancia_lugar(Lienzo& c, lugar* l, TColor color, double& distancia, punto_mundo x,
                             int detectar, int estilo, int& definidos);

#endif
