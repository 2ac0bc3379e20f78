// Plane primitives on world points: measures, angles, point and line constructions, tests.
#ifndef ZOLT_MODEL_GEOMETRIA_H
#define ZOLT_MODEL_GEOMETRIA_H

#include "model/elementos.h"

// Coincident points and collinearity.
constexpr double TOL_COINCIDENCIA = 0.0001;
// A zero angle, a vanishing leading coefficient, discriminant or tangency.
constexpr double TOL_CERO = 1e-8;
// The straight angle of the bisector, the accepted negative discriminant, the direction tie,
// and (times the drawing scale) the on-segment slack of circles and conics.
constexpr double TOL_RAICES = 0.001;
// A vanishing pivot of the conic fit, and the snap of tiny conic coefficients to 0.
constexpr double TOL_PIVOTE = 1e-10;

// A line, ray, segment or edge given by two points.
struct recta_dos_puntos {
  punto_mundo p1;
  punto_mundo p2;
};

// Functions that can fail return 1 (done) or 0 (not possible) and write their outputs only on 1.

// --- Distances and measures ---
double distancia(punto_mundo a, punto_mundo b);
// Distance of P from the circle of centre C through Q.
double distancia_a_circunferencia(punto_mundo p, punto_mundo c, punto_mundo q);
// Distance from P to its perpendicular foot on the line L1 L2; 0 when L1, L2 coincide.
int distancia_punto_recta(punto_mundo p, punto_mundo l1, punto_mundo l2, double& d);
// dist(X, O), negative when X lies behind O on the ray from O through D.
double distancia_con_signo(punto_mundo x, punto_mundo o, punto_mundo d);
int esta_mas_lejos(punto_mundo p, punto_mundo c, punto_mundo q);
double area_circulo(punto_mundo c, punto_mundo p);
double area_poligono(const poligono* p);
double perimetro_poligono(const poligono* p);
// Length in units of length of the arc of centre C from P1 to P3 (orientation 1:
// counter-clockwise); reads the current document's pixels per unit, 0 without one.
double longitud_arco(int32_t orientacion, punto_mundo p1, punto_mundo c, punto_mundo p3);
double longitud_arco_elemento(const elem* arco);
int pendiente(punto_mundo a, punto_mundo b, double& m);
double producto_escalar(punto_mundo u, punto_mundo v);
// P in the axes' units; 0 when the axes have no origin or the result is not finite.
int coordenadas_en_ejes(const ejes* a, punto_mundo p, punto_mundo& r);

// --- Angles (radians, counter-clockwise) ---
// Counter-clockwise angle at V from the arm through A to the arm through B, in [0, 2 pi); fails
// only when A or B is exactly V.
int angulo_orientado(punto_mundo a, punto_mundo v, punto_mundo b, double& angulo);
// Unsigned angle at V between the arms, in [0, pi].
int angulo_entre_vectores(punto_mundo a, punto_mundo v, punto_mundo b, double& angulo);
// 1 when the arc of centre C from A through B to D runs clockwise.
int es_arco_horario(punto_mundo c, punto_mundo a, punto_mundo b, punto_mundo d);
int estan_alineados(punto_mundo a, punto_mundo b, punto_mundo c);

// --- Point constructions ---
punto_mundo punto_medio(punto_mundo a, punto_mundo b);
// Reflection of P through C.
punto_mundo punto_simetrico(punto_mundo c, punto_mundo p);
// The point at signed distance d from A towards B.
punto_mundo punto_a_distancia(double d, punto_mundo a, punto_mundo b);
// A and the point at distance 1 from A towards B.
recta_dos_puntos punto_a_distancia_unidad(punto_mundo a, punto_mundo b);
// C + k (P - C).
punto_mundo punto_homotetico(double k, punto_mundo p, punto_mundo c);
// Inversion of power k about C; 0 when P is C or the image is not finite.
int punto_inverso(double k, punto_mundo p, punto_mundo c, punto_mundo& r);
// P turned about C by a counter-clockwise.
punto_mundo girar_punto(double a, punto_mundo p, punto_mundo c);
int circuncentro(punto_mundo a, punto_mundo b, punto_mundo c, punto_mundo& centro);

// --- Line constructions: the first point is the one the line passes through ---
// Through P, direction B - A turned clockwise.
int recta_perpendicular(punto_mundo a, punto_mundo b, punto_mundo p, recta_dos_puntos& r);
int recta_paralela(punto_mundo a, punto_mundo b, punto_mundo p, recta_dos_puntos& r);
// The bisector of the angle A-V-B; the caller keeps A and B off V.
recta_dos_puntos recta_bisectriz(punto_mundo a, punto_mundo v, punto_mundo b);

// --- Tests ---
// For X on the circle through P1, P2, P3: 1 when X is on the arc from P1 through P2 to P3.
int esta_en_arco(punto_mundo p1, punto_mundo p2, punto_mundo p3, punto_mundo x);
int esta_en_arco_elemento(const elem* arco, punto_mundo x);
// Distance of X from an angle mark's arc; 0 when X lies outside the angle.
int distancia_a_marca_angulo(const elem* angulo, punto_mundo x, double& d);
int es_mas_horizontal(punto_mundo a, punto_mundo b);
// World box widened by one unit on every side, strict.
int esta_en_rectangulo(double izquierda, double derecha, double abajo, double arriba,
                       punto_mundo x);
// The box with opposite corners P and Q, in either order.
int esta_en_caja(punto_mundo p, punto_mundo q, punto_mundo x);
// Pixels, y downwards; the two top and the two bottom rows of the rectangle are outside.
int esta_en_rectangulo_pantalla(int32_t izquierda, int32_t arriba, int32_t derecha, int32_t abajo,
                                int32_t x, int32_t y);
int se_solapan_cajas(punto_mundo p1, punto_mundo p2, punto_mundo q1, punto_mundo q2);

// --- Rounding ---
// Truncation plus 1 above an exact half: 2.5 gives 2, -2.7 gives -2. Clamped to the int range,
// NaN gives 0.
int32_t redondear(double x);

// --- Nearness at the drawing scale (g_escala_dibujo, g_distancia_deteccion) ---

// Near: the world distance times the drawing scale is below the pick tolerance, strictly.
int esta_cerca(double distancia_mundo);
// Distance from P to the line AB measured along an axis (vertically for a line closer to
// horizontal, else horizontally); 0 when A and B are closer than 0.0001.
int distancia_a_recta(punto_mundo p, punto_mundo a, punto_mundo b, double& d);
// 1 when P is near the segment from A to B (given B first).
int cerca_de_segmento(punto_mundo b, punto_mundo a, punto_mundo p);

#endif
