// Conic equations: the coefficient record and the form codes of a conic.
#ifndef ZOLT_MODEL_CONICAS_H
#define ZOLT_MODEL_CONICAS_H

#include <array>
#include <cstdint>

#include "model/elementos.h"

// c0 y² + c1 xy + c2 x² + c3 y + c4 x + c5 = 0 in world coordinates; the stored order of
// conica::coeficientes.
using coef_conica = std::array<double, 6>;

// Form codes (conica::forma).
constexpr int32_t CONICA_ELIPSE = 1;
constexpr int32_t CONICA_HIPERBOLA = 2;
constexpr int32_t CONICA_PARABOLA = 3;
constexpr int32_t CONICA_HIPERBOLA_DEGENERADA = 4;  // two crossing lines
constexpr int32_t CONICA_PARABOLA_DEGENERADA = 5;   // two parallel or coincident lines

struct conica;
struct punto_mundo;
// 1 and the centre when the conic is a circle (painters then draw it as one); 0 otherwise.
int es_conica_circular(const conica* c, punto_mundo& centro);

// (A, B, C, D, E, F) = (c2, c1 / 2, c0, c4 / 2, c3 / 2, c5): the symmetric matrix with rows
// (A, B, D), (B, C, E), (D, E, F), so that A x² + 2B xy + C y² + 2D x + 2E y + F = 0.
using forma_matricial = std::array<double, 6>;
using matriz_3x3 = std::array<std::array<double, 3>, 3>;

// A linear system of up to five variables: each row holds the coefficients of the n variables
// and the right-hand side at column n.
using fila_sistema = std::array<double, 6>;
using sistema_lineal = std::array<fila_sistema, 5>;

// --- Equation ---
double valor_conica(double x, double y, const coef_conica& c);
double derivada_x_conica(double x, double y, const coef_conica& c);
double derivada_y_conica(double x, double y, const coef_conica& c);

// --- Five-point fit and classification ---
// 0 when no conic fits (c untouched), else the form code; c0, c1 or c2 (the first that works)
// is fixed to 1, and c0 to c4 below TOL_PIVOTE become 0.
int conica_por_cinco_puntos(const std::array<punto_mundo, 5>& p, coef_conica& c);
// The row of one point with c0 (1), c1 (2) or c2 (3) fixed to 1; any other normalisation gives a
// zero row.
fila_sistema fila_sistema_conica(int normalizacion, double x, double y);
// Gaussian elimination with partial pivoting over the first n rows (n from 1 to 5); the rows
// are overwritten. 0 (solucion untouched) when singular or the solution is not finite.
int resolver_sistema_lineal(int n, sistema_lineal& filas, std::array<double, 5>& solucion);
// Form code 1 to 5; with the defining points given, three of them collinear make it degenerate.
int clasificar_conica(const std::array<punto_mundo, 5>* puntos, const coef_conica& c);
forma_matricial a_forma_matricial(const coef_conica& c);
double determinante_conica(const forma_matricial& m);
double determinante_3x3(const matriz_3x3& m);
matriz_3x3 producto_matrices_3x3(const matriz_3x3& m, const matriz_3x3& n);
// 1 when any three of the five points are collinear (estan_alineados_conica).
int hay_tres_alineados(const std::array<punto_mundo, 5>& p);
// Tighter than estan_alineados: two points within TOL_CERO, or the angle at B within 1e-7 of 0
// or pi.
int estan_alineados_conica(punto_mundo a, punto_mundo b, punto_mundo c);
// 0 when the conic has no unique centre.
int centro_de_conica(const coef_conica& c, punto_mundo& centro);
int es_conica_circular(const coef_conica& c, punto_mundo& centro);
int son_conicas_iguales(const coef_conica& c, const coef_conica& d);
// The conic through the points of a circle, or of an arc's circle, at 0 to 4 radians; returns
// what conica_por_cinco_puntos returns.
int conica_de_circunferencia(const elem* circunferencia, coef_conica& c);

// --- Vector utilities ---
// Q - P.
punto_mundo diferencia_puntos(punto_mundo p, punto_mundo q);
// V turned clockwise by a.
punto_mundo girar_vector(double a, punto_mundo v);
// P in the frame at O turned counter-clockwise by a.
punto_mundo coordenadas_en_marco_girado(punto_mundo o, double a, punto_mundo p);
// r (cos a, sin a).
punto_mundo vector_polar(double r, double a);

// --- Canonical form: a canonical point P lies at P + (tx, ty) turned by theta ---
// The angle that removes the xy term.
double angulo_de_giro_conica(const coef_conica& c);
// c in axes turned by theta; values below TOL_CERO become 0 (also when c1 is 0 and no turn is
// made).
forma_matricial girar_conica(double theta, const coef_conica& c);
// The shift that removes the linear terms of an xy-free conic; (0, 0) when A and C are both 0.
void traslacion_de_conica(const forma_matricial& m, double& tx, double& ty);
// m in axes shifted by (tx, ty); values below TOL_PIVOTE become 0.
forma_matricial trasladar_conica(double tx, double ty, const forma_matricial& m);
// Turns, shifts and normalises c: the two degenerate codes come back unchanged, any other as
// tipo_de_conica_reducida of the shifted conic. The result is only worth using for codes 1 to 3.
int reducir_conica(int forma, const coef_conica& c, forma_matricial& reducida,
                   punto_mundo& traslacion, double& theta);
int tipo_de_conica_reducida(const forma_matricial& m);
// 1 when the canonical samples are turned a quarter turn.
int eje_principal_conica(int forma, const forma_matricial& m);
// The 120 canonical samples of an ellipse, hyperbola or parabola; 0 for any other form (nothing
// written) or when a sample is not finite.
int muestrear_conica_canonica(int forma, const forma_matricial& m,
                              std::array<punto_mundo, 120>& muestras);
punto_mundo colocar_punto_canonico(punto_mundo p, double theta, double tx, double ty);

// --- Degenerate lines and intersections ---
// The two lines of a degenerate conic from its first collinear triple of defining points, each
// as the points 10000 before and after its first point: 1, or 0 when a point is missing or no
// triple is collinear.
int rectas_de_conica_degenerada(const conica* k, std::array<punto_mundo, 4>& rectas);
// The points, at most four and in the order found, where the conic meets a circle, an arc's
// whole circle or another conic; chord roots closer than 0.001 in x and y count once.
int interseccion_conica_curva(const conica* k, const elem* otra,
                              std::array<punto_mundo, 4>& puntos);
// Newton steps from P towards a common point of K and L, at most PASOS_NEWTON_CONICAS; a step
// shorter than TOL_CERO, of 100 or more, or not computable ends it. Always 1; pasos receives the
// number of steps taken.
constexpr int PASOS_NEWTON_CONICAS = 50;
int refinar_interseccion_conicas(const coef_conica& k, const coef_conica& l, punto_mundo& p,
                                 int* pasos = nullptr);

// 1 when P is near the conic's samples at the drawing scale; gives the chord's index and the
// next sample's.
int cerca_de_conica(const conica* c, punto_mundo p, int& cuerda, int& siguiente);

#endif
