// Intersection points: the codes of a pair of curves, the points two curves share by
// construction, and the evaluation of an intersection point.
#ifndef ZOLT_MODEL_PUNTOS_INTERSECCION_H
#define ZOLT_MODEL_PUNTOS_INTERSECCION_H

#include <cstdint>

#include "model/elementos.h"

// Intersection codes (elem::param1 of an intersection point; stored in documents). The first
// curve is padre1 once classified; _1 and _2 name the root, counted in the order the routines
// return them.
enum : int32_t {
  INTER_NINGUNA = -1,
  INTER_RECTA_RECTA = 0,
  INTER_RECTA_SEGMENTO = 1,
  INTER_RECTA_SEMIRECTA = 2,
  INTER_SEGMENTO_SEGMENTO = 3,
  INTER_SEGMENTO_SEMIRECTA = 4,
  INTER_SEMIRECTA_SEMIRECTA = 5,
  INTER_CIRCUNF_RECTA_1 = 6,
  INTER_CIRCUNF_RECTA_2 = 7,
  INTER_CIRCUNF_SEGMENTO_1 = 8,
  INTER_CIRCUNF_SEGMENTO_2 = 9,
  INTER_CIRCUNF_SEMIRECTA_1 = 10,
  INTER_CIRCUNF_SEMIRECTA_2 = 11,
  INTER_CIRCUNF_CIRCUNF_1 = 12,
  INTER_CIRCUNF_CIRCUNF_2 = 13,
  INTER_ARCO_RECTA_1 = 14,
  INTER_ARCO_RECTA_2 = 15,
  INTER_ARCO_SEGMENTO_1 = 16,
  INTER_ARCO_SEGMENTO_2 = 17,
  INTER_ARCO_SEMIRECTA_1 = 18,
  INTER_ARCO_SEMIRECTA_2 = 19,
  INTER_ARCO_ARCO_1 = 20,
  INTER_ARCO_ARCO_2 = 21,
  INTER_CIRCUNF_ARCO_1 = 22,
  INTER_CIRCUNF_ARCO_2 = 23,
  INTER_CONICA_RECTA_1 = 24,
  INTER_CONICA_RECTA_2 = 25,
  INTER_CONICA_SEGMENTO_1 = 26,
  INTER_CONICA_SEGMENTO_2 = 27,
  INTER_CONICA_SEMIRECTA_1 = 28,
  INTER_CONICA_SEMIRECTA_2 = 29,
  INTER_CONICA_CONICA_1 = 30,
  INTER_CONICA_CONICA_2 = 31,
  INTER_CONICA_CONICA_3 = 32,
  INTER_CONICA_CONICA_4 = 33,
  INTER_CONICA_CIRCUNF_1 = 34,
  INTER_CONICA_CIRCUNF_2 = 35,
  INTER_CONICA_CIRCUNF_3 = 36,
  INTER_CONICA_CIRCUNF_4 = 37,
  INTER_CONICA_ARCO_1 = 38,
  INTER_CONICA_ARCO_2 = 39,
  INTER_CONICA_ARCO_3 = 40,
  INTER_CONICA_ARCO_4 = 41,
  INTER_LUGAR = 42,
};

// elem::param2 of the scratch records that picking builds to offer an intersection: such a
// record does not fall back on the other root.
constexpr int32_t INTER_OFRECIDA = 111;

// The code of the pair padre1, padre2 of the record for the wanted root (0 or 1 for two-root
// pairs, 0 to 3 with a conic; anything else counts as 0). Swaps padre1 and padre2 in the record
// so that they stand in the code's order. INTER_NINGUNA for a pair without a routine.
int32_t clasificar_interseccion(elem* registro, int32_t raiz);

// 1 when the point lies on the curve by construction.
int esta_en_curva_por_construccion(const elem* punto, const elem* curva);
// How many (0 to 2) of curve a's defining points lie on curve b by construction; their
// positions go to out1 and out2 in that order.
int puntos_definidores_en_curva(const elem* a, const elem* b, punto_mundo& out1, punto_mundo& out2);
// How many (0 to 2) distinct points the two curves share by construction, and where.
int puntos_comunes_conocidos(const elem* a, const elem* b, punto_mundo& out1, punto_mundo& out2);

// The evaluator's case for an intersection point (type 2).
void evaluar_punto_interseccion(elem* e);

#endif
