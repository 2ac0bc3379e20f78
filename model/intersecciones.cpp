// Intersections of lines, rays, segments, circles and conics, and the root solvers.
#include "model/intersecciones.h"
#include "model/plano.h"

#include <cmath>
#include <utility>


namespace {

bool es_finito(punto_mundo p) { return std::isfinite(p.x) && std::isfinite(p.y); }

// k0 + kx x + ky y = 0 through A and B; not normalised.
struct ecuacion_recta {
  // Only the ratios matter, since scaling the three together leaves the same line. Coincident
  // points give (0, 0, 0), which the two line root functions refuse because kx and ky are both
  // under TOL_CERO.
  double k0, kx, ky;
};

ecuacion_recta recta_por(punto_mundo a, punto_mundo b) {
  // (kx, ky) is the direction A→B turned a quarter turn, and k0 is what makes A satisfy the
  // equation. A = (0, 1), B = (2, 5) gives k0 = -2, kx = -4, ky = 2, that is y = 2x + 1.
  return {a.x * (b.y - a.y) - a.y * (b.x - a.x), a.y - b.y, b.x - a.x};
}

// Within the segment S1 S2 with the straight figures' slack.
bool en_segmento_recto(punto_mundo s1, punto_mundo s2, punto_mundo x) {
  // X must already lie on the line: the test only asks that neither end be farther from X than the
  // segment is long. With ends at 0 and 10 on an axis, 12 fails because it is 12 from the first
  // end.
  const double l = distancia(s1, s2) + TOL_COINCIDENCIA * g_escala_dibujo;
  return distancia(s1, x) <= l && distancia(s2, x) <= l;
}

// Within the segment S1 S2 with the curved figures' slack.
bool en_segmento_curvo(punto_mundo s1, punto_mundo s2, punto_mundo x) {
  const double l = distancia(s1, s2) + TOL_RAICES * g_escala_dibujo;
  return distancia(s1, x) <= l && distancia(s2, x) <= l;
}

// False only where the tangency test cannot pass: the plain perpendicular distance of C from
// the line is farther from r than any rounding of the test's own distance could explain. Spares
// the common case the test's perpendicular construction.
bool puede_ser_tangente(punto_mundo c, double r, punto_mundo l1, punto_mundo l2) {
  const double vx = l2.x - l1.x, vy = l2.y - l1.y, l = std::sqrt(vx * vx + vy * vy);
  // Too short a line, or a NaN length, proves nothing here, so the full test is left to decide.
  if (!(l >= TOL_COINCIDENCIA)) return true;
  // Cross product of L1→L2 and L1→C over the base length. For C = (0, 0) and the line through (0,
  // 3) and (4, 3) it is |4 · (-3)| / 4 = 3.
  const double d = std::fabs(vx * (c.y - l1.y) - vy * (c.x - l1.x)) / l;
  // The allowance grows with the coordinates. For that line and r = 5 the sum is 1 + 5 + 3 + 4 + 3
  // = 16, which adds 1.6e-8 to TOL_CERO.
  const double magnitud = 1.0 + r + std::fabs(c.x) + std::fabs(c.y) + std::fabs(l1.x) +
                          std::fabs(l1.y) + std::fabs(l2.x) + std::fabs(l2.y);
  return !(std::fabs(d - r) > TOL_CERO + 1e-9 * magnitud);
}

// Two roots of the line L1 L2 put farther along the line first.
void ordenar_en_recta(punto_mundo l1, punto_mundo l2, punto_mundo& x1, punto_mundo& x2) {
  // If X2→X1 runs like L2→L1, X1 is the one behind. On a line from 0 to 10 with roots 2 and 7,
  // both differences are negative, so they are swapped and 7 comes first.
  if (tienen_mismo_sentido(x2, x1, l2, l1)) std::swap(x1, x2);
}

// Keeps the roots that pass the test; count and flag as the segment and ray variants give them.
template <class Cuenta>
int filtrar_raices(int n, const punto_mundo& x1, const punto_mundo& x2, int& cual, Cuenta cuenta) {
  if (n == 1) {
    if (!cuenta(x1)) return 0;
    cual = 0;
    return 1;
  }
  if (n != 2) return 0;
  // With both roots kept `cual` is not written. With one, the roots stay in their places and
  // `cual` names the holder, so a caller cannot assume x1.
  const bool a = cuenta(x1), b = cuenta(x2);
  if (a && b) return 2;
  if (a || b) {
    cual = a ? 0 : 1;
    return 1;
  }
  return 0;
}

// Roots of q2 u² + q1 u + q0 = 0 in the substituted coordinate; the other follows from the line.
// por_x: u is x and y = -(k0 + kx x) / ky; else u is y and x = -(k0 + ky y) / kx.
int raices_de_recta(double q0, double q1, double q2, const ecuacion_recta& r, bool por_x,
                    punto_mundo& x1, punto_mundo& x2) {
  double u1 = 0.0, u2 = 0.0;
  const int n = resolver_cuadratica(q0, q1, q2, u1, u2);
  // Divides only by the coefficient por_x selects; the callers choose the larger one and refuse it
  // below TOL_CERO.
  auto punto = [&](double u) {
    return por_x ? punto_mundo{u, -(r.k0 + r.kx * u) / r.ky}
                 : punto_mundo{-(r.k0 + r.ky * u) / r.kx, u};
  };
  const punto_mundo a = punto(u1), b = punto(u2);
  // Both checks come before either write, so a root that is not finite leaves x1 and x2 untouched.
  if (n >= 1 && !es_finito(a)) return 0;
  if (n == 2 && !es_finito(b)) return 0;
  if (n >= 1) x1 = a;
  if (n == 2) x2 = b;
  return n;
}

}  // namespace

int resolver_cuadratica(double q0, double q1, double q2, double& r1, double& r2) {
  // Practically linear: one root, -q0 / q1. With q1 zero as well no root is reported, even if q0
  // is zero and any value would do.
  if (std::fabs(q2) < TOL_CERO) {
    if (q1 == 0.0) return 0;
    const double r = -q0 / q1;
    if (!std::isfinite(r)) return 0;
    r1 = r;
    return 1;
  }
  double d = q1 * q1 - 4.0 * q2 * q0;
  // A discriminant down to -TOL_RAICES is accepted and then used by its absolute value, so a near
  // miss still gives roots. Written with the negation, the test also refuses NaN.
  if (!(d > -TOL_RAICES)) return 0;
  d = std::fabs(d);
  if (d < TOL_CERO) {
    const double r = -q1 / (2.0 * q2);
    if (!std::isfinite(r)) return 0;
    r1 = r;
    return 1;
  }
  const double a = (-q1 + std::sqrt(d)) / (2.0 * q2);
  // The roots add up to -q1 / q2, so the second follows from the first. For x² - 5x + 6 the
  // discriminant is 1, a = 3 and b = -(-5 + 3) = 2. With q2 negative the smaller root comes first,
  // hence the callers' own ordering.
  const double b = -(q1 / q2 + a);
  if (!std::isfinite(a) || !std::isfinite(b)) return 0;
  r1 = a;
  r2 = b;
  return 2;
}

int resolver_sistema_2x2(double a, double b, double c, double d, double e, double f, double& x,
                         double& y) {
  // Cramer's rule with the determinant's sign reversed throughout. x + y = 3 and x - y = 1 give g
  // = 2, x = (1 + 3) / 2 = 2 and y = (3 - 1) / 2 = 1.
  const double g = f * c - e * d;
  if (!(std::fabs(g) >= 0.00001)) return 0;
  const double rx = (c * b - e * a) / g, ry = (f * a - d * b) / g;
  if (!std::isfinite(rx) || !std::isfinite(ry)) return 0;
  x = rx;
  y = ry;
  return 1;
}

int raices_recta_circunferencia(double k0, double ky, double kx, double d, double e, double f,
                                punto_mundo& x1, punto_mundo& x2) {
  // The parameters arrive as k0, ky, kx but the structure holds k0, kx, ky; raices_recta_conica
  // takes them in the structure's order.
  const ecuacion_recta r{k0, kx, ky};
  // Substitutes for the coordinate with the larger coefficient, so a steep line keeps its slope.
  if (std::fabs(ky) >= std::fabs(kx)) {
    if (std::fabs(ky) < TOL_CERO) return 0;
    // Puts y = -(q + p x) into the circle. |p| is at most 1, so the leading coefficient stays
    // between 1 and 2. For x² + y² = 25 and y = 3, q = -3 gives x² - 16 = 0 and the points (4, 3)
    // and (-4, 3).
    const double p = kx / ky, q = k0 / ky;
    return raices_de_recta(d + q * q - q * e, f + 2.0 * q * p - p * e, p * p + 1.0, r, true, x1,
                           x2);
  }
  if (std::fabs(kx) < TOL_CERO) return 0;
  const double p = ky / kx, q = k0 / kx;
  return raices_de_recta(d + q * q - q * f, e + 2.0 * q * p - p * f, p * p + 1.0, r, false, x1, x2);
}

int raices_recta_conica(double k0, double kx, double ky, const coef_conica& c, punto_mundo& x1,
                        punto_mundo& x2) {
  // The substitution fixes the order of the coefficients: c[0] y² + c[1] xy + c[2] x² + c[3] y +
  // c[4] x + c[5] = 0. The leading term can vanish here: xy = 1 with y = 2 leaves 2x - 1 = 0, one
  // root.
  const ecuacion_recta r{k0, kx, ky};
  if (std::fabs(ky) >= std::fabs(kx)) {
    if (std::fabs(ky) < TOL_CERO) return 0;
    const double p = kx / ky, q = k0 / ky;
    return raices_de_recta(c[5] + c[0] * q * q - c[3] * q,
                           c[4] + 2.0 * c[0] * q * p - c[1] * q - c[3] * p,
                           c[2] + c[0] * p * p - c[1] * p, r, true, x1, x2);
  }
  if (std::fabs(kx) < TOL_CERO) return 0;
  const double p = ky / kx, q = k0 / kx;
  return raices_de_recta(c[5] + c[2] * q * q - c[4] * q,
                         c[3] + 2.0 * c[2] * q * p - c[1] * q - c[4] * p,
                         c[0] + c[2] * p * p - c[1] * p, r, false, x1, x2);
}

int interseccion_rectas(punto_mundo l1, punto_mundo l2, punto_mundo m1, punto_mundo m2,
                        punto_mundo& x) {
  // Points too close for a well-conditioned system are spread to length 1.
  if (distancia(m1, m2) < 0.1) m2 = punto_a_distancia_unidad(m1, m2).p2;
  // L2 and M2 are copies, so callers that test a segment afterwards still measure it by its own
  // ends.
  if (distancia(l1, l2) < 0.1) l2 = punto_a_distancia_unidad(l1, l2).p2;
  const ecuacion_recta l = recta_por(l1, l2), m = recta_por(m1, m2);
  double rx = 0.0, ry = 0.0;
  // The determinant is the cross product of the two directions, so parallel lines give 0. Two
  // pairs of length 1 need an angle whose sine is at least 0.00001; longer pairs pass at smaller
  // angles.
  if (!resolver_sistema_2x2(-l.k0, -m.k0, l.ky, l.kx, m.ky, m.kx, rx, ry)) return 0;
  x = {rx, ry};
  return 1;
}

int interseccion_segmentos(punto_mundo s1, punto_mundo s2, punto_mundo t1, punto_mundo t2,
                           punto_mundo& x) {
  // The crossing goes to a local first, so x keeps its value when a later test rejects it.
  punto_mundo p;
  if (!interseccion_rectas(s1, s2, t1, t2, p)) return 0;
  if (!en_segmento_recto(s1, s2, p) || !en_segmento_recto(t1, t2, p)) return 0;
  x = p;
  return 1;
}

int interseccion_segmento_recta(punto_mundo s1, punto_mundo s2, punto_mundo l1, punto_mundo l2,
                                punto_mundo& x) {
  punto_mundo p;
  if (!interseccion_rectas(s1, s2, l1, l2, p) || !en_segmento_recto(s1, s2, p)) return 0;
  x = p;
  return 1;
}

int interseccion_semirectas(punto_mundo o1, punto_mundo d1, punto_mundo o2, punto_mundo d2,
                            punto_mundo& x) {
  punto_mundo p;
  if (!interseccion_rectas(o1, d1, o2, d2, p)) return 0;
  // The direction point goes first and the origin second, the reverse of how these functions
  // receive a ray.
  if (esta_detras_de_origen(d1, o1, p) || esta_detras_de_origen(d2, o2, p)) return 0;
  x = p;
  return 1;
}

int interseccion_recta_semirecta(punto_mundo l1, punto_mundo l2, punto_mundo o, punto_mundo d,
                                 punto_mundo& x) {
  punto_mundo p;
  if (!interseccion_rectas(l1, l2, o, d, p) || esta_detras_de_origen(d, o, p)) return 0;
  x = p;
  return 1;
}

int interseccion_segmento_semirecta(punto_mundo s1, punto_mundo s2, punto_mundo o, punto_mundo d,
                                    punto_mundo& x) {
  punto_mundo p;
  if (!interseccion_segmento_recta(s1, s2, o, d, p) || esta_detras_de_origen(d, o, p)) return 0;
  x = p;
  return 1;
}

int interseccion_circunferencia_recta(punto_mundo p, punto_mundo c, punto_mundo l1, punto_mundo l2,
                                      punto_mundo& x1, punto_mundo& x2) {
  x1 = x2 = punto_mundo{};
  const double r = distancia(c, p);
  double dc = 0.0;
  // Near tangency the discriminant may round to zero, one or two roots; the foot of the
  // perpendicular from the centre gives exactly one. If the foot cannot be built, the quadratic
  // below decides.
  if (puede_ser_tangente(c, r, l1, l2) && distancia_punto_recta(c, l1, l2, dc) &&
      std::fabs(dc - r) < TOL_CERO) {
    recta_dos_puntos perp;
    punto_mundo pie;
    if (recta_perpendicular(l1, l2, c, perp) &&
        interseccion_rectas(perp.p1, perp.p2, l1, l2, pie)) {
      x1 = pie;
      return 1;
    }
  }
  if (!son_puntos_distintos(l1, l2)) return 0;
  const ecuacion_recta k = recta_por(l1, l2);
  // Expanded circle: d = cx² + cy² - r², e = -2 cy, f = -2 cx.
  const int n = raices_recta_circunferencia(k.k0, k.ky, k.kx, c.x * c.x + c.y * c.y - r * r,
                                            -2.0 * c.y, -2.0 * c.x, x1, x2);
  if (n == 2) ordenar_en_recta(l1, l2, x1, x2);
  return n;
}

int interseccion_conica_recta(const coef_conica& k, punto_mundo l1, punto_mundo l2, punto_mundo& x1,
                              punto_mundo& x2) {
  const ecuacion_recta r = recta_por(l1, l2);
  // Coincident L1 and L2 need no test here: their zero coefficients come back as no roots.
  const int n = raices_recta_conica(r.k0, r.kx, r.ky, k, x1, x2);
  if (n == 2) ordenar_en_recta(l1, l2, x1, x2);
  return n;
}

int interseccion_circunferencia_segmento(punto_mundo p, punto_mundo c, punto_mundo s1,
                                         punto_mundo s2, punto_mundo& x1, punto_mundo& x2,
                                         int& cual) {
  // Solved on the whole line first, so x1 and x2 may also hold roots the filter then rejects.
  const int n = interseccion_circunferencia_recta(p, c, s1, s2, x1, x2);
  return filtrar_raices(n, x1, x2, cual,
                        [&](punto_mundo x) { return en_segmento_curvo(s1, s2, x); });
}

int interseccion_conica_segmento(const coef_conica& k, punto_mundo s1, punto_mundo s2,
                                 punto_mundo& x1, punto_mundo& x2, int& cual) {
  const int n = interseccion_conica_recta(k, s1, s2, x1, x2);
  return filtrar_raices(n, x1, x2, cual,
                        [&](punto_mundo x) { return en_segmento_curvo(s1, s2, x); });
}

int interseccion_circunferencia_semirecta(punto_mundo p, punto_mundo c, punto_mundo o,
                                          punto_mundo d, punto_mundo& x1, punto_mundo& x2,
                                          int& cual) {
  const int n = interseccion_circunferencia_recta(p, c, o, d, x1, x2);
  return filtrar_raices(n, x1, x2, cual,
                        [&](punto_mundo x) { return !esta_detras_de_origen(d, o, x); });
}

int interseccion_conica_semirecta(const coef_conica& k, punto_mundo o, punto_mundo d,
                                  punto_mundo& x1, punto_mundo& x2, int& cual) {
  const int n = interseccion_conica_recta(k, o, d, x1, x2);
  return filtrar_raices(n, x1, x2, cual,
                        [&](punto_mundo x) { return !esta_detras_de_origen(d, o, x); });
}

int interseccion_circunferencias(punto_mundo p1, punto_mundo c1, punto_mundo p2, punto_mundo c2,
                                 punto_mundo& x1, punto_mundo& x2) {
  const double r1 = distancia(p1, c1), r2 = distancia(p2, c2), d = distancia(c1, c2);
  if (!(d >= TOL_COINCIDENCIA)) return 0;
  // Both tangencies are tested before the rejection below, which rounding could otherwise trigger
  // for circles that just touch.
  if (std::fabs(d - (r1 + r2)) < TOL_CERO) {
    x1 = punto_a_distancia(r2, c2, c1);
    return 1;
  }
  if (std::fabs(std::min(r1, r2) + d - std::max(r1, r2)) < TOL_CERO) {
    x1 = r1 < r2 ? punto_a_distancia(r2, c2, c1) : punto_a_distancia(r1, c1, c2);
    return 1;
  }
  if (r1 + r2 < d || std::fabs(r2 - r1) > d) return 0;
  // Distance from C2 along C2→C1 to the common chord. With r2 = 3, r1 = 4, d = 5 it is (9 + 25 -
  // 16) / 10 = 1.8, and the circles cross 2.4 to either side of that point.
  const double v = (r2 * r2 + d * d - r1 * r1) / (2.0 * d);
  const punto_mundo m{c2.x + v * (c1.x - c2.x) / d, c2.y + v * (c1.y - c2.y) / d};
  recta_dos_puntos radical;
  if (!recta_perpendicular(c2, c1, m, radical)) return 0;
  return interseccion_circunferencia_recta(p1, c1, radical.p1, radical.p2, x1, x2);
}

int tienen_mismo_sentido(punto_mundo a, punto_mundo b, punto_mundo c, punto_mundo d) {
  double u = b.x - a.x, w = d.x - c.x;
  // Only one coordinate is compared, so the answer is meaningful for directions along one line. A
  // zero difference on either side gives 0.
  if (!(std::fabs(w) >= TOL_RAICES)) {
    u = b.y - a.y;
    w = d.y - c.y;
  }
  return (u > 0.0 && w > 0.0) || (u < 0.0 && w < 0.0);
}

int esta_detras_de_origen(punto_mundo d, punto_mundo o, punto_mundo x) {
  recta_dos_puntos perp;
  // With O and D coincident there is no perpendicular; the direction alone decides.
  if (!recta_perpendicular(o, d, x, perp))
    return (x.x - o.x) * (d.x - o.x) + (x.y - o.y) * (d.y - o.y) < 0.0;
  // Closer to D than to O cannot be behind.
  if (!(distancia(d, x) >= distancia(o, x))) return 0;
  punto_mundo corte;
  // What remains is behind unless the perpendicular through X meets the segment O D. With O = (0,
  // 0), D = (10, 0), X = (3, 5) has its foot inside and is not behind; X = (-2, 5) is. The
  // segment's slack keeps points practically at O in front.
  return !interseccion_segmento_recta(o, d, perp.p1, perp.p2, corte);
}

int son_puntos_distintos(punto_mundo a, punto_mundo b) {
  return distancia(a, b) >= TOL_COINCIDENCIA;
}

int es_punto_nuevo(const punto_mundo* lista, int n, punto_mundo x) {
  // An empty list makes the point new. Against a listed point, a NaN coordinate pair fails both
  // comparisons and counts as already there.
  for (int i = 0; i < n; ++i)
    if (!(std::fabs(x.x - lista[i].x) >= TOL_RAICES || std::fabs(x.y - lista[i].y) >= TOL_RAICES))
      return 0;
  return 1;
}
