// Loci and function graphs: sampling, positions and the continuity of graph pieces.
#ifndef ZOLT_MODEL_LUGARES_H
#define ZOLT_MODEL_LUGARES_H

#include "model/elementos.h"

// 1 when the piece between samples i and i + 1 of a graph belongs to the curve (not a jump).
int es_tramo_continuo(const lugar* grafica, int i);

#endif
