// Intersections of lines, rays, segments, circles and conics, and the root solvers.
#ifndef ZOLT_MODEL_INTERSECCIONES_H
#define ZOLT_MODEL_INTERSECCIONES_H

#include "model/conicas.h"
#include "model/geometria.h"

// Counts are 0, 1 or 2; only roots found are written, except that the circle-line intersection
// sets both outputs to (0, 0) first. Two roots of a line come farther along the line first.
// The which-root flag of the segment and ray variants (written whenever the count is 1) is 0
// when the first output holds the root, 1 when the second does. On-segment slacks read
// g_escala_dibujo at call time.

// --- Solvers ---
// q2 x² + q1 x + q0 = 0.
int resolver_cuadratica(double q0, double q1, double q2, double& r1, double& r2);
// d x + c y = a, f x + e y = b.
int resolver_sistema_2x2(double a, double b, double c, double d, double e, double f, double& x,
                         double& y);
// Line k0 + kx x + ky y = 0 with the circle x² + y² + f x + e y + d = 0.
int raices_recta_circunferencia(double k0, double ky, double kx, double d, double e, double f,
                                punto_mundo& x1, punto_mundo& x2);
// Line k0 + kx x + ky y = 0 with a conic.
int raices_recta_conica(double k0, double kx, double ky, const coef_conica& c, punto_mundo& x1,
                        punto_mundo& x2);

// --- Straight figures (a ray is its origin O and a direction point D) ---
int interseccion_rectas(punto_mundo l1, punto_mundo l2, punto_mundo m1, punto_mundo m2,
                        punto_mundo& x);
int interseccion_segmentos(punto_mundo s1, punto_mundo s2, punto_mundo t1, punto_mundo t2,
                           punto_mundo& x);
int interseccion_segmento_recta(punto_mundo s1, punto_mundo s2, punto_mundo l1, punto_mundo l2,
                                punto_mundo& x);
int interseccion_semirectas(punto_mundo o1, punto_mundo d1, punto_mundo o2, punto_mundo d2,
                            punto_mundo& x);
int interseccion_recta_semirecta(punto_mundo l1, punto_mundo l2, punto_mundo o, punto_mundo d,
                                 punto_mundo& x);
int interseccion_segmento_semirecta(punto_mundo s1, punto_mundo s2, punto_mundo o, punto_mundo d,
                                    punto_mundo& x);

// --- Curved figures (a circle is a point P of it and its centre C) ---
int interseccion_circunferencia_recta(punto_mundo p, punto_mundo c, punto_mundo l1, punto_mundo l2,
                                      punto_mundo& x1, punto_mundo& x2);
int interseccion_conica_recta(const coef_conica& k, punto_mundo l1, punto_mundo l2, punto_mundo& x1,
                              punto_mundo& x2);
int interseccion_circunferencia_segmento(punto_mundo p, punto_mundo c, punto_mundo s1,
                                         punto_mundo s2, punto_mundo& x1, punto_mundo& x2,
                                         int& cual);
int interseccion_conica_segmento(const coef_conica& k, punto_mundo s1, punto_mundo s2,
                                 punto_mundo& x1, punto_mundo& x2, int& cual);
int interseccion_circunferencia_semirecta(punto_mundo p, punto_mundo c, punto_mundo o,
                                          punto_mundo d, punto_mundo& x1, punto_mundo& x2,
                                          int& cual);
int interseccion_conica_semirecta(const coef_conica& k, punto_mundo o, punto_mundo d,
                                  punto_mundo& x1, punto_mundo& x2, int& cual);
// The first point lies to the right of the direction from C2 to C1.
int interseccion_circunferencias(punto_mundo p1, punto_mundo c1, punto_mundo p2, punto_mundo c2,
                                 punto_mundo& x1, punto_mundo& x2);

// --- Predicates ---
// 1 when A→B points the same way as C→D (on x unless C, D are within 0.001 in x, then on y).
int tienen_mismo_sentido(punto_mundo a, punto_mundo b, punto_mundo c, punto_mundo d);
// 1 when X lies behind the origin O of the ray from O through D.
int esta_detras_de_origen(punto_mundo d, punto_mundo o, punto_mundo x);
int son_puntos_distintos(punto_mundo a, punto_mundo b);
// 1 when X differs from each of the first n points by at least 0.001 in x or in y.
int es_punto_nuevo(const punto_mundo* lista, int n, punto_mundo x);

#endif
