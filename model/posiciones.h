// Positions on elements: world point to position parameter and back, per kind of carrier.
#ifndef ZOLT_MODEL_POSICIONES_H
#define ZOLT_MODEL_POSICIONES_H

#include "model/geometria.h"

// The parameter t of a point on an element (its elem::y2), by carrier:
//   lines of the distance types: signed distance from P1 towards P2; two-point line: multiple of
//   P2 - P1; rays: the same from the origin, 0 and above; segment and arc: fraction 0 to 1 from
//   P1; polygon: side index plus fraction, 0 to n; circle: angle from +x, 0 to 2 pi; conic:
//   sample index plus fraction, 0 to 120 (119 + f runs from sample 0 towards sample 119);
//   locus: the base driver's parameter; graph: fraction of the domain.

// (elem::x1, elem::y1) and (elem::x2, elem::y2).
punto_mundo posicion_elemento(const elem* e);
punto_mundo segundo_punto_elemento(const elem* e);

// --- World point to parameter: each returns t and writes the distance from X to the position ---
double parametro_en_recta(const elem* recta, punto_mundo x, double& distancia);
double parametro_en_semirecta(const elem* semirecta, punto_mundo x, double& distancia);
double parametro_en_segmento(const elem* segmento, punto_mundo x, double& distancia);
// On the segment from A to B.
double parametro_entre_puntos(punto_mundo x, punto_mundo a, punto_mundo b, double& distancia);
double parametro_en_poligono(const poligono* p, punto_mundo x, double& distancia);
double parametro_en_circunferencia(const elem* circunferencia, punto_mundo x, double& distancia);
double parametro_en_arco(const elem* arco, punto_mundo x, double& distancia);
double parametro_en_conica(const conica* c, punto_mundo x, double& distancia);
double parametro_en_lugar(const lugar* l, punto_mundo x, double& distancia);
// 1 when X is nearer chord B, 2 when nearer chord A, 0 when equally near (two misses included).
int lado_mas_cercano(recta_dos_puntos a, recta_dos_puntos b, punto_mundo x);
// Fraction of the arc's angle from P1 to X, X on the arc's circle; at most 1.
double fraccion_de_arco(const elem* arco, punto_mundo x);

// --- Parameter to world point ---
// Not clamped; coincident points of a distance type give a point that is not finite.
punto_mundo punto_de_recta(const elem* recta, double t);
punto_mundo punto_de_segmento(const elem* segmento, double t);
// 0 (nothing written) for a polygon without sides.
int punto_de_poligono(const poligono* p, double t, punto_mundo& x);
punto_mundo punto_de_circunferencia(const elem* circunferencia, double t);
inline punto_mundo punto_de_circunferencia_angulo(const elem* circunferencia, double t) {
  return punto_de_circunferencia(circunferencia, t);
}
punto_mundo punto_de_arco(const elem* arco, double t);
// t is limited to [0, 120) first, NaN read as 0.
punto_mundo punto_de_conica(const conica* c, double t);

// The node of the grid nearest X, in the axes' units; (0, 0) when the axes' units or steps are
// not positive and finite.
punto_mundo ajustar_a_cuadricula(const elem* cuadricula, punto_mundo x);

#endif
