// Picking: the near rule and the hit tests of lines, segments and conics.
#ifndef ZOLT_VIEW_DETECCION_H
#define ZOLT_VIEW_DETECCION_H

#include <cstdint>

#include "model/elementos.h"

// Pick tolerance in pixels (option range 2 to 20).
extern int32_t g_distancia_deteccion;

// Near: the world distance times the drawing scale is below the pick tolerance, strictly.
int esta_cerca(double distancia_mundo);

// Distance from P to the line AB measured along an axis (vertically for a line closer to
// horizontal, else horizontally); 0 when A and B are closer than 0.0001.
int distancia_a_recta(punto_mundo p, punto_mundo a, punto_mundo b, double& d);
// 1 when P is near the segment from A to B (given B first).
int cerca_de_segmento(punto_mundo b, punto_mundo a, punto_mundo p);
// 1 when P is near the conic's samples; gives the chord's index and the next sample's.
int cerca_de_conica(const conica* c, punto_mundo p, int& cuerda, int& siguiente);

#endif
