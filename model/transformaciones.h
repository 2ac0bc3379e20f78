// Whole-construction transforms: the zoom's scaling and the paste's translation.
#ifndef ZOLT_MODEL_TRANSFORMACIONES_H
#define ZOLT_MODEL_TRANSFORMACIONES_H

#include "model/elementos.h"

// Scales the free data of the current document about C by k: free positions, radii given by a
// click, distance parameters, label positions along lines and the axes' units. Nothing is
// recomputed.
void escalar_construccion(double k, punto_mundo c);
// Moves the free data of the list from primero by A - B.
void trasladar_elementos(elem* primero, punto_mundo a, punto_mundo b);
// P + (A - B).
punto_mundo trasladar_punto(punto_mundo a, punto_mundo b, punto_mundo p);

#endif
