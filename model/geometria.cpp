// Plane primitives on world points.
#include "model/geometria.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <numbers>

#include "model/documento.h"
#include "model/intersecciones.h"
#include "model/plano.h"

namespace {

// Computes distances, angles, areas, constructed points and lines, and hit tests on plane points.
// The larger operations are built from a few primitives: distancia and the two angle functions for
// measures, recta_perpendicular and the intersection routines for feet, centres and crossings.
// Nothing is stored here, but longitud_arco reads the current document's scale and esta_cerca the
// drawing scale and pick tolerance, so their results change with those globals.
constexpr double PI = std::numbers::pi;

bool es_finito(punto_mundo p) { return std::isfinite(p.x) && std::isfinite(p.y); }

// A null element gives a default point instead of failing, so a caller that needs a real parent
// must test the pointer first.
punto_mundo pos(const elem* e) { return e ? punto_mundo{e->x1, e->y1} : punto_mundo{}; }

bool iguales(punto_mundo a, punto_mundo b) { return a.x == b.x && a.y == b.y; }

// Direction angle of (dx, dy) in [0, 2 pi).
double angulo_de_direccion(double dx, double dy) {
  if (dx != 0.0) {
    // atan covers only the right half-plane, so the left half adds pi and the fourth quadrant 2
    // pi. For (-1, 1) it gives -pi/4, which becomes 3 pi/4.
    double a = std::atan(dy / dx);
    if (dx < 0.0)
      a += PI;
    else if (dy < 0.0)
      a += 2.0 * PI;
    return a;
  }
  // A zero vector would also come out as 3 pi/2; angulo_orientado rules it out before calling.
  return dy > 0.0 ? PI / 2.0 : 3.0 * PI / 2.0;
}

// Vertex i of a polygon: its side's first parent, or the side's own first point without one.
punto_mundo vertice(const poligono* p, int i) {
  const elem& lado = p->lados[static_cast<size_t>(i)];
  return lado.padre1 ? pos(lado.padre1) : punto_mundo{lado.x1, lado.y1};
}

// Bounds the stored vertex count by the size of lados, so loops up to this value cannot index
// outside the array.
int lados_usados(const poligono* p) {
  return static_cast<int>(
      std::clamp<int64_t>(p->num_vertices, 0, static_cast<int64_t>(p->lados.size())));
}

}  // namespace

double distancia(punto_mundo a, punto_mundo b) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  return std::sqrt(dx * dx + dy * dy);
}

double distancia_a_circunferencia(punto_mundo p, punto_mundo c, punto_mundo q) {
  return std::fabs(distancia(c, q) - distancia(c, p));
}

int distancia_punto_recta(punto_mundo p, punto_mundo l1, punto_mundo l2, double& d) {
  recta_dos_puntos perp;
  // The foot is found by crossing the line with its perpendicular through P; d stays untouched if
  // either step fails.
  if (!recta_perpendicular(l1, l2, p, perp)) return 0;
  punto_mundo pie;
  if (!interseccion_rectas(perp.p1, perp.p2, l1, l2, pie)) return 0;
  const double r = distancia(p, pie);
  if (!std::isfinite(r)) return 0;
  d = r;
  return 1;
}

double distancia_con_signo(punto_mundo x, punto_mundo o, punto_mundo d) {
  const double r = distancia(x, o);
  return esta_detras_de_origen(d, o, x) ? -r : r;
}

int esta_mas_lejos(punto_mundo p, punto_mundo c, punto_mundo q) {
  return distancia(c, p) >= distancia(c, q);
}

double area_circulo(punto_mundo c, punto_mundo p) {
  const double r = distancia(c, p);
  return PI * r * r;
}

double area_poligono(const poligono* p) {
  if (!p) return 0.0;
  const int n = lados_usados(p);
  double suma = 0.0;
  for (int i = 0; i < n; ++i) {
    // Shoelace sum, with the modulo closing the last vertex onto the first. The triangle (0,0),
    // (4,0), (0,3) sums to 12 and gives area 6; the absolute value below makes the direction of
    // travel irrelevant.
    const punto_mundo a = vertice(p, i), b = vertice(p, (i + 1) % n);
    suma += a.x * b.y - b.x * a.y;
  }
  return std::fabs(suma) / 2.0;
}

double perimetro_poligono(const poligono* p) {
  if (!p) return 0.0;
  const int n = lados_usados(p);
  double suma = 0.0;
  for (int i = 0; i < n; ++i) {
    const elem& l = p->lados[static_cast<size_t>(i)];
    // Lengths come from the endpoints stored in each side, whereas area_poligono prefers the
    // parent points.
    suma += distancia({l.x1, l.y1}, {l.x2, l.y2});
  }
  return suma;
}

double longitud_arco(int32_t orientacion, punto_mundo p1, punto_mundo c, punto_mundo p3) {
  if (!g_doc_actual || g_doc_actual->pixels_por_unidad <= 0) return 0.0;
  double a = 0.0;
  // This is the counter-clockwise angle from P3 back to P1, so orientation 1 needs its complement.
  // With P1 at 0 and P3 at 90 degrees it is 3 pi/2, and orientation 1 turns it into pi/2.
  // Coincident ends give 0, or a full circle for orientation 1.
  if (!angulo_orientado(p3, c, p1, a)) a = 0.0;
  if (orientacion == 1) a = 2.0 * PI - a;
  return a * distancia(p1, c) / g_doc_actual->pixels_por_unidad;
}

double longitud_arco_elemento(const elem* arco) {
  // The arc element's own point serves as the centre, its first and third parents as the ends, and
  // param1 as the orientation.
  return longitud_arco(arco->param1, pos(arco->padre1), pos(arco), pos(arco->padre3));
}

int pendiente(punto_mundo a, punto_mundo b, double& m) {
  const double dx = b.x - a.x;
  if (dx == 0.0) return 0;
  const double r = (b.y - a.y) / dx;
  if (!std::isfinite(r)) return 0;
  m = r;
  return 1;
}

double producto_escalar(punto_mundo u, punto_mundo v) { return u.x * v.x + u.y * v.y; }

int coordenadas_en_ejes(const ejes* a, punto_mundo p, punto_mundo& r) {
  if (!a || !a->padre1) return 0;
  const punto_mundo o = pos(a->padre1);
  const punto_mundo q{(p.x - o.x) / a->unidad_x, (p.y - o.y) / a->unidad_y};
  // A zero axis unit makes the quotient infinite or NaN, which is caught here before r is written.
  if (!es_finito(q)) return 0;
  r = q;
  return 1;
}

int angulo_orientado(punto_mundo a, punto_mundo v, punto_mundo b, double& angulo) {
  if (iguales(a, v) || iguales(b, v)) return 0;
  double r = angulo_de_direccion(b.x - v.x, b.y - v.y) - angulo_de_direccion(a.x - v.x, a.y - v.y);
  if (!std::isfinite(r)) return 0;
  // Snapping to zero must come before the wrap: a rounding error of -1e-9 would otherwise become
  // almost a full turn.
  if (std::fabs(r) < TOL_CERO)
    r = 0.0;
  else if (r < 0.0)
    r += 2.0 * PI;
  angulo = r;
  return 1;
}

int angulo_entre_vectores(punto_mundo a, punto_mundo v, punto_mundo b, double& angulo) {
  if (iguales(a, v) || iguales(b, v)) return 0;
  const punto_mundo u{a.x - v.x, a.y - v.y}, w{b.x - v.x, b.y - v.y};
  const double q = producto_escalar(u, w) / (distancia(a, v) * distancia(b, v));
  // NaN has to be refused before the clamp, which would let it through. The clamp itself keeps a
  // cosine that rounding pushed just past 1 from making acos return NaN.
  if (std::isnan(q)) return 0;
  angulo = std::acos(std::clamp(q, -1.0, 1.0));
  return 1;
}

int es_arco_horario(punto_mundo c, punto_mundo a, punto_mundo b, punto_mundo d) {
  double ad = 0.0, bd = 0.0;
  if (!angulo_orientado(a, c, d, ad)) ad = 0.0;
  if (!angulo_orientado(b, c, d, bd)) bd = 0.0;
  // Both angles run counter-clockwise to D. With A at 0, B at 90 and D at 180 degrees, ad is 180
  // and bd 90, so the arc is counter-clockwise; with B at 270, bd is 270 and it is clockwise.
  return ad < bd;
}

int estan_alineados(punto_mundo a, punto_mundo b, punto_mundo c) {
  // Coinciding points count as aligned, since a line passes through any two points; this also
  // keeps near-zero arms out of the angle below.
  if (distancia(a, b) < TOL_COINCIDENCIA || distancia(b, c) < TOL_COINCIDENCIA ||
      distancia(a, c) < TOL_COINCIDENCIA)
    return 1;
  double w = 0.0;
  if (!angulo_entre_vectores(a, b, c, w)) return 0;
  // The angle at B is near pi when B lies between the others, and near 0 when it lies outside
  // them.
  return w < TOL_COINCIDENCIA || std::fabs(w - PI) < TOL_COINCIDENCIA;
}

punto_mundo punto_medio(punto_mundo a, punto_mundo b) {
  return {b.x + (a.x - b.x) / 2.0, b.y + (a.y - b.y) / 2.0};
}

punto_mundo punto_simetrico(punto_mundo c, punto_mundo p) {
  return {2.0 * c.x - p.x, 2.0 * c.y - p.y};
}

punto_mundo punto_a_distancia(double d, punto_mundo a, punto_mundo b) {
  // The floor on the divisor avoids dividing by zero; when A equals B the offsets are zero too, so
  // the result is A.
  const double k = d / std::max(distancia(a, b), 1e-12);
  return {a.x + k * (b.x - a.x), a.y + k * (b.y - a.y)};
}

recta_dos_puntos punto_a_distancia_unidad(punto_mundo a, punto_mundo b) {
  return {a, punto_a_distancia(1.0, a, b)};
}

punto_mundo punto_homotetico(double k, punto_mundo p, punto_mundo c) {
  return {c.x + k * (p.x - c.x), c.y + k * (p.y - c.y)};
}

int punto_inverso(double k, punto_mundo p, punto_mundo c, punto_mundo& r) {
  const double d = distancia(c, p);
  if (d == 0.0) return 0;
  // The image lies at distance k / d from C on the ray through P: with k = 4 and d = 4, f is 0.25
  // and the image is at distance 1. A tiny d can overflow f, hence the finite check.
  const double f = k / (d * d);
  const punto_mundo q{c.x + f * (p.x - c.x), c.y + f * (p.y - c.y)};
  if (!es_finito(q)) return 0;
  r = q;
  return 1;
}

punto_mundo girar_punto(double a, punto_mundo p, punto_mundo c) {
  const double r = distancia(p, c);
  if (r < TOL_COINCIDENCIA) return p;
  double phi = 0.0;
  angulo_entre_vectores({c.x + 1.0, c.y}, c, p, phi);
  // angulo_entre_vectores gives an unsigned angle from the positive x direction, so points below
  // the centre need the sign restored.
  if (p.y < c.y) phi = -phi;
  return {c.x + r * std::cos(phi + a), c.y + r * std::sin(phi + a)};
}

// Intersects the perpendicular bisectors of BC and BA. Collinear points make these parallel, a
// case left to interseccion_rectas, whose result is returned as it is.
int circuncentro(punto_mundo a, punto_mundo b, punto_mundo c, punto_mundo& centro) {
  if (distancia(b, c) < TOL_COINCIDENCIA || distancia(b, a) < TOL_COINCIDENCIA) return 0;
  recta_dos_puntos m1, m2;
  if (!recta_perpendicular(c, b, punto_medio(b, c), m1)) return 0;
  if (!recta_perpendicular(a, b, punto_medio(b, a), m2)) return 0;
  return interseccion_rectas(m2.p1, m2.p2, m1.p1, m1.p2, centro);
}

int recta_perpendicular(punto_mundo a, punto_mundo b, punto_mundo p, recta_dos_puntos& r) {
  // Written as a negated >= so that a NaN distance is refused as well; a plain < would let it
  // pass.
  if (!(distancia(a, b) >= TOL_COINCIDENCIA)) return 0;
  const double dx = b.x - a.x, dy = b.y - a.y;
  r = {p, {p.x + dy, p.y - dx}};
  return 1;
}

int recta_paralela(punto_mundo a, punto_mundo b, punto_mundo p, recta_dos_puntos& r) {
  if (!(distancia(a, b) >= TOL_COINCIDENCIA)) return 0;
  r = {p, {p.x + (b.x - a.x), p.y + (b.y - a.y)}};
  return 1;
}

recta_dos_puntos recta_bisectriz(punto_mundo a, punto_mundo v, punto_mundo b) {
  double w = 0.0;
  // For a straight angle the midpoint used below would fall on V and leave no direction, so the
  // perpendicular to the arm through B is taken instead.
  if (angulo_entre_vectores(a, v, b, w) && std::fabs(w - PI) < TOL_RAICES) {
    const double dx = b.x - v.x, dy = b.y - v.y;
    return {v, {v.x + dy, v.y - dx}};
  }
  // Both arms are cut to the same length, 10, because the midpoint lies on the bisector only when
  // the arms are equal.
  return {v, punto_medio(punto_a_distancia(10.0, v, a), punto_a_distancia(10.0, v, b))};
}

int esta_en_arco(punto_mundo p1, punto_mundo p2, punto_mundo p3, punto_mundo x) {
  if (distancia(x, p1) < TOL_COINCIDENCIA || distancia(x, p3) < TOL_COINCIDENCIA) return 1;
  punto_mundo corte;
  // The chord P1 P3 splits the circle in two, so X shares the arc of P2 exactly when the segment
  // from X to P2 does not cross it. The ends lie on the chord itself and are accepted beforehand.
  return !interseccion_segmentos(x, p2, p1, p3, corte);
}

int esta_en_arco_elemento(const elem* arco, punto_mundo x) {
  if (!arco->padre1 || !arco->padre2 || !arco->padre3) return 0;
  return esta_en_arco(pos(arco->padre1), pos(arco->padre2), pos(arco->padre3), x);
}

int distancia_a_marca_angulo(const elem* angulo, punto_mundo x, double& d) {
  if (!angulo->padre2 || !angulo->padre3) return 0;
  const punto_mundo v = pos(angulo->padre2), p3 = pos(angulo->padre3);
  double a = 0.0;
  // Here x1 is the mark's opening and x2 its radius, not a position. The angle runs
  // counter-clockwise from X to the arm through the third parent: with an opening of 1.0, an X 0.4
  // short of that arm is inside, one 1.2 short is not.
  if (!angulo_orientado(x, v, p3, a) || a > angulo->x1) return 0;
  const double r = std::fabs(distancia(v, x) - angulo->x2);
  if (!std::isfinite(r)) return 0;
  d = r;
  return 1;
}

int es_mas_horizontal(punto_mundo a, punto_mundo b) {
  return std::fabs(b.x - a.x) > std::fabs(b.y - a.y);
}

int esta_en_rectangulo(double izquierda, double derecha, double abajo, double arriba,
                       punto_mundo x) {
  return izquierda - 1.0 < x.x && x.x < derecha + 1.0 && abajo - 1.0 < x.y && x.y < arriba + 1.0;
}

int esta_en_caja(punto_mundo p, punto_mundo q, punto_mundo x) {
  return esta_en_rectangulo(std::min(p.x, q.x), std::max(p.x, q.x), std::min(p.y, q.y),
                            std::max(p.y, q.y), x);
}

int esta_en_rectangulo_pantalla(int32_t izquierda, int32_t arriba, int32_t derecha, int32_t abajo,
                                int32_t x, int32_t y) {
  // In 64 bits, so a rectangle at the edge of the int range does not wrap.
  const int64_t l = izquierda, t = arriba, r = derecha, b = abajo, px = x, py = y;
  // With arriba 10 and abajo 20, rows 12 to 18 are inside; the columns izquierda and derecha are
  // both included.
  return l - 1 < px && px < r + 1 && t + 1 < py && py < b - 1;
}

int se_solapan_cajas(punto_mundo p1, punto_mundo p2, punto_mundo q1, punto_mundo q2) {
  if (esta_en_caja(p1, p2, {q2.x, q2.y}) || esta_en_caja(p1, p2, {q1.x, q2.y}) ||
      esta_en_caja(p1, p2, {q2.x, q1.y}) || esta_en_caja(p1, p2, {q1.x, q1.y}))
    return 1;
  // Boxes can cross like a plus sign with no corner of either inside the other. One vertical edge
  // of Q against a horizontal one of P, then the reverse, covers both ways of crossing.
  punto_mundo corte;
  if (interseccion_segmentos({q2.x, q1.y}, {q2.x, q2.y}, {p1.x, p2.y}, {p2.x, p2.y}, corte))
    return 1;
  if (interseccion_segmentos({q1.x, q2.y}, {q2.x, q2.y}, {p2.x, p1.y}, {p2.x, p2.y}, corte))
    return 1;
  // What remains is P poking into Q or lying wholly within it; either way one of its two given
  // corners is in Q.
  return esta_en_caja(q1, q2, p2) || esta_en_caja(q1, q2, p1);
}

int32_t redondear(double x) {
  if (std::isnan(x)) return 0;
  // The limits are handled before the cast, because converting an out-of-range double to int is
  // undefined. Below INT32_MAX the truncated value is at most 2147483646, so the added 1 cannot
  // overflow.
  if (x >= static_cast<double>(INT32_MAX)) return INT32_MAX;
  if (x <= static_cast<double>(INT32_MIN)) return INT32_MIN;
  const double e = std::trunc(x);
  return static_cast<int32_t>(e) + (x - e > 0.5 ? 1 : 0);
}

// ---- Nearness at the drawing scale ----

namespace {

// The point of the line AB reached from P along an axis: vertically for a line closer to
// horizontal, else horizontally.
bool proyectar_en_recta(punto_mundo p, punto_mundo a, punto_mundo b, punto_mundo& f) {
  // Moving along the axis the line is farther from keeps the crossing well defined even for
  // vertical and horizontal lines. From (4, 5) to the line through (0, 0) and (2, 1) the move is
  // vertical and reaches (4, 2), a distance of 3, more than the perpendicular one.
  const punto_mundo q =
      es_mas_horizontal(a, b) ? punto_mundo{p.x, p.y + 1.0} : punto_mundo{p.x + 1.0, p.y};
  return interseccion_rectas(p, q, a, b, f);
}

}  // namespace

int esta_cerca(double distancia_mundo) {
  return distancia_mundo * g_escala_dibujo < g_distancia_deteccion;
}

int distancia_a_recta(punto_mundo p, punto_mundo a, punto_mundo b, double& d) {
  if (!(distancia(a, b) >= TOL_COINCIDENCIA)) return 0;
  punto_mundo f;
  if (!proyectar_en_recta(p, a, b, f)) return 0;
  d = distancia(p, f);
  return 1;
}

int cerca_de_segmento(punto_mundo b, punto_mundo a, punto_mundo p) {
  const double l = distancia(a, b);
  if (!(l >= TOL_COINCIDENCIA)) return 0;
  punto_mundo f;
  if (!proyectar_en_recta(p, a, b, f)) return 0;
  // A point beyond one end is farther than l from the other, so both tests bound the segment, with
  // 2 world units of slack. For l = 10, a foot 1.5 past A is 11.5 from B and passes; 3 past gives
  // 13 and is refused.
  if (distancia(f, a) > l + 2.0 || distancia(f, b) > l + 2.0) return 0;
  return esta_cerca(distancia(p, f));
}
