// Tests of the root solvers and of the intersections of straight and curved figures.
#include "model/intersecciones.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>

#include "view/vista.h"

namespace {

// Checks the solvers for quadratics and 2x2 systems and the crossings of lines, rays, segments,
// circles and conics by return count, coordinates and order of roots. Hand-worked tables come
// first, then two loops of random figures are compared with constructions written here from plain
// geometry. A circle is passed as a point on it followed by its centre, so the radius is their
// distance. The drawing scale is a global that widens some tolerances; tests that write it use the
// fixture, which restores it.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// Uses EXPECT, so a mismatch in x still lets y and the rest of the test run. A tolerance of 0 asks
// for exact equality, which shows that an output was left untouched.
void cerca(punto_mundo a, punto_mundo b, double tol = 1e-9) {
  EXPECT_NEAR(a.x, b.x, tol);
  EXPECT_NEAR(a.y, b.y, tol);
}

// Puts the drawing scale back after each test.
class Intersecciones : public ::testing::Test {
 protected:
  // Read when the fixture object is built, before the test body can change the scale. The
  // destructor restores it even when an ASSERT leaves the body early.
  double escala = g_escala_dibujo;
  ~Intersecciones() override { g_escala_dibujo = escala; }
};

TEST(ResolverCuadratica, RaicesYOrden) {
  struct caso {
    const char* nombre;
    double q0, q1, q2;
    int n;
    double r1, r2;
  } casos[] = {
      {"dos, la positiva primero", -1, 0, 1, 2, 1, -1},
      {"divisor negativo", 1, 0, -1, 2, -1, 1},
      {"tangente por discriminante diminuto", 1e-9, 0, 1, 1, 0, 0},
      {"discriminante negativo aceptado", 0.0002, 0, 1, 2, std::sqrt(0.0008) / 2,
       -std::sqrt(0.0008) / 2},
      {"discriminante demasiado negativo", 0.001, 0, 1, 0, 0, 0},
      {"lineal", 6, 3, 0, 1, -2, 0},
      {"lineal casi", 6, 3, 1e-9, 1, -2, 0},
      {"sin nada", 5, 0, 0, 0, 0, 0},
      {"sin nada tampoco con q0 nulo", 0, 0, 0, 0, 0, 0},
      {"NaN", NaN, 0, 1, 0, 0, 0},
  };
  for (const auto& c : casos) {
    // 99 is no root of any row, so it marks an output that was not written. With one root r2 must
    // still hold 99, and with none both must.
    double r1 = 99, r2 = 99;
    ASSERT_EQ(resolver_cuadratica(c.q0, c.q1, c.q2, r1, r2), c.n) << c.nombre;
    EXPECT_NEAR(r1, c.n >= 1 ? c.r1 : 99, 1e-12) << c.nombre;
    EXPECT_NEAR(r2, c.n == 2 ? c.r2 : 99, 1e-12) << c.nombre;
  }
}

TEST(ResolverSistema, CramerYDeterminanteNulo) {
  // The solution is (1, 3): 2 + 3 = 5 and 1 + 9 = 10.
  double x = 0, y = 0;
  // 2x + y = 5, x + 3y = 10
  ASSERT_EQ(resolver_sistema_2x2(5, 10, 1, 2, 3, 1, x, y), 1);
  EXPECT_NEAR(x, 1, 1e-12);
  EXPECT_NEAR(y, 3, 1e-12);
  x = y = 7;
  // The last four coefficients give 1 * 4 - 2 * 2 = 0, so there is no single solution. The 7 set
  // above must survive this call and the next.
  EXPECT_EQ(resolver_sistema_2x2(5, 10, 1, 2, 2, 4, x, y), 0);
  // A NaN determinant is not equal to zero and compares false with everything, so it has to be
  // turned down as well.
  EXPECT_EQ(resolver_sistema_2x2(5, 10, NaN, 2, 2, 4, x, y), 0);
  EXPECT_EQ(x, 7);
}

TEST_F(Intersecciones, FigurasRectas) {
  // The value (9, 9) shows that parallel lines leave the output as it was.
  punto_mundo x{9, 9};
  EXPECT_EQ(interseccion_rectas({0, 0}, {1, 1}, {0, 1}, {1, 2}, x), 0);
  cerca(x, {9, 9});
  // Pairs 0.05 apart are spread before solving.
  ASSERT_EQ(interseccion_rectas({0, 3}, {0.05, 3}, {2, 0}, {2, 0.05}, x), 1);
  cerca(x, {2, 3});

  // The calls run while the table is being built and all write the same x, so only their counts
  // are compared. They use the scale found at the start, because it is set further down.
  struct caso {
    const char* nombre;
    int esperado, obtenido;
  } casos[] = {
      {"segmentos que se cortan", 1, interseccion_segmentos({0, 0}, {2, 2}, {0, 2}, {2, 0}, x)},
      {"segmentos que no llegan", 0, interseccion_segmentos({0, 0}, {1, 1}, {3, 0}, {2, 1}, x)},
      {"segmento y recta", 1, interseccion_segmento_recta({0, 0}, {2, 2}, {5, -3}, {6, -4}, x)},
      {"segmento corto de la recta", 0,
       interseccion_segmento_recta({0, 0}, {0.9, 0.9}, {5, -3}, {6, -4}, x)},
      {"semirectas", 1, interseccion_semirectas({0, 0}, {1, 0}, {5, -5}, {5, -4}, x)},
      {"semirecta detras", 0, interseccion_semirectas({0, 0}, {1, 0}, {5, 5}, {5, 6}, x)},
      {"recta y semirecta", 1, interseccion_recta_semirecta({3, 7}, {3, 8}, {0, 0}, {1, 0}, x)},
      {"recta detras del origen", 0,
       interseccion_recta_semirecta({-3, 7}, {-3, 8}, {0, 0}, {1, 0}, x)},
      {"segmento y semirecta", 1,
       interseccion_segmento_semirecta({3, -1}, {3, 1}, {0, 0}, {1, 0}, x)},
      {"segmento detras", 0, interseccion_segmento_semirecta({-3, -1}, {-3, 1}, {0, 0}, {1, 0}, x)},
  };
  for (const auto& c : casos) EXPECT_EQ(c.obtenido, c.esperado) << c.nombre;

  // The slack of straight figures grows with the drawing scale.
  g_escala_dibujo = 1;
  // The crossing (1.0002, 0) lies 0.0002 past the segment's end: too far at scale 1, within the
  // slack at scale 4.
  EXPECT_EQ(interseccion_segmento_recta({0, 0}, {1, 0}, {1.0002, -1}, {1.0002, 1}, x), 0);
  g_escala_dibujo = 4;
  EXPECT_EQ(interseccion_segmento_recta({0, 0}, {1, 0}, {1.0002, -1}, {1.0002, 1}, x), 1);
}

TEST(Predicados, SentidoDetrasYPuntosNuevos) {
  // The x differences decide when they are large enough: both are +1 here, so the opposite y
  // directions do not matter. Only when an x difference is tiny, as with 0.0005 below, is y
  // compared.
  EXPECT_EQ(tienen_mismo_sentido({0, 0}, {1, 5}, {3, 3}, {4, -7}), 1);
  EXPECT_EQ(tienen_mismo_sentido({0, 0}, {-1, 5}, {3, 3}, {4, 5}), 0);
  EXPECT_EQ(tienen_mismo_sentido({0, 0}, {1, 5}, {3, 3}, {3.0005, 5}), 1);  // on y
  EXPECT_EQ(tienen_mismo_sentido({0, 0}, {1, 0}, {3, 3}, {3.0005, 5}), 0);  // zero on y

  // Every point of the ray, its origin included, is not behind.
  EXPECT_EQ(esta_detras_de_origen({1, 0}, {0, 0}, {0, 0}), 0);
  // The arguments are the direction point, the origin and the point tested. Distance to the side
  // does not count: (50, 3) is ahead and (-0.01, 3) is behind.
  EXPECT_EQ(esta_detras_de_origen({1, 0}, {0, 0}, {50, 3}), 0);
  EXPECT_EQ(esta_detras_de_origen({1, 0}, {0, 0}, {-0.01, 3}), 1);
  // An origin and direction point closer than the tolerance: the direction alone decides.
  EXPECT_EQ(esta_detras_de_origen({0.00005, 0}, {0, 0}, {-1, 0}), 1);
  EXPECT_EQ(esta_detras_de_origen({0.00005, 0}, {0, 0}, {1, 0}), 0);
  // A point square to the direction counts as not behind.
  EXPECT_EQ(esta_detras_de_origen({0.00005, 0}, {0, 0}, {0, 5}), 0);

  // The limit itself counts as distinct: a gap of 0.0001 passes and 0.00009 does not.
  EXPECT_EQ(son_puntos_distintos({0, 0}, {0.0001, 0}), 1);
  EXPECT_EQ(son_puntos_distintos({0, 0}, {0.00009, 0}), 0);
  const punto_mundo lista[] = {{1, 3}, {8, 8}};
  // A point is already known only if both coordinates are close to the same entry. Here x is
  // 0.0005 away from 1, but y is 7 against 3.
  EXPECT_EQ(es_punto_nuevo(lista, 2, {1.0005, 7}), 1);
  EXPECT_EQ(es_punto_nuevo(lista, 2, {1.0005, 3.0009}), 0);
  // The count bounds the search, so the (8, 8) stored in second place is not seen.
  EXPECT_EQ(es_punto_nuevo(lista, 1, {8, 8}), 1);
  EXPECT_EQ(es_punto_nuevo(lista, 0, {1, 3}), 1);
}

TEST_F(Intersecciones, OrdenDeRaicesConRecta) {
  struct caso {
    const char* nombre;
    punto_mundo l1, l2, primero, segundo;
  } casos[] = {
      {"horizontal", {-5, 0}, {5, 0}, {1, 0}, {-1, 0}},
      {"horizontal al reves", {5, 0}, {-5, 0}, {-1, 0}, {1, 0}},
      {"vertical hacia arriba", {0.6, -5}, {0.6, 5}, {0.6, 0.8}, {0.6, -0.8}},
      {"vertical hacia abajo", {0.6, 5}, {0.6, -5}, {0.6, -0.8}, {0.6, 0.8}},
      {"casi vertical", {0, -5}, {0.0005, 5}, {0.0003, 1}, {0.0002, -1}},
  };
  // The first root is the one farther along from l1 to l2, so reversing the line swaps the
  // outputs. In the almost vertical row x = 0.00025 + 0.00005y, which gives 0.0003 at y = 1 and
  // 0.0002 at y = -1.
  for (const auto& c : casos) {
    punto_mundo x1, x2;
    ASSERT_EQ(interseccion_circunferencia_recta({1, 0}, {0, 0}, c.l1, c.l2, x1, x2), 2) << c.nombre;
    cerca(x1, c.primero, 1e-6);
    cerca(x2, c.segundo, 1e-6);
    // The same circle given as a conic keeps the order.
    const coef_conica k{1, 0, 1, 0, 0, -1};
    ASSERT_EQ(interseccion_conica_recta(k, c.l1, c.l2, x1, x2), 2) << c.nombre;
    cerca(x1, c.primero, 1e-6);
    cerca(x2, c.segundo, 1e-6);
  }
}

TEST_F(Intersecciones, TangenteYSinRaiz) {
  punto_mundo x1{9, 9}, x2{9, 9};
  ASSERT_EQ(interseccion_circunferencia_recta({1, 0}, {0, 0}, {-3, 1}, {3, 1}, x1, x2), 1);
  cerca(x1, {0, 1});
  cerca(x2, {0, 0});  // both outputs start at (0, 0)
  x2 = {9, 9};
  EXPECT_EQ(interseccion_circunferencia_recta({1, 0}, {0, 0}, {-3, 2}, {3, 2}, x1, x2), 0);
  cerca(x1, {0, 0});
  // Two equal points give no direction, so there are no roots even though (0.5, 0) is inside the
  // circle.
  EXPECT_EQ(interseccion_circunferencia_recta({1, 0}, {0, 0}, {0.5, 0}, {0.5, 0}, x1, x2), 0);
  const coef_conica k{1, 0, 1, 0, 0, -1};
  EXPECT_EQ(interseccion_conica_recta(k, {0.5, 0}, {0.5, 0}, x1, x2), 0);
}

// A steep line used to lose its slope: it was solved at a fixed x.
TEST_F(Intersecciones, RectaCasiVerticalConservaSuPendiente) {
  punto_mundo x1, x2;
  ASSERT_EQ(interseccion_circunferencia_recta({32, 300}, {27, 300}, {0, 0}, {0.0009, 0.01}, x1, x2),
            2);
  // The line x = 0.09y passes through the centre (27, 300), so the roots lie 5 either way along
  // it: 5 / sqrt(1 + 0.09²) = 4.980 in y and 0.09 times that, 0.448, in x.
  cerca(x1, {27.448, 304.980}, 1e-3);
  cerca(x2, {26.552, 295.020}, 1e-3);
  // The same through the conic solver, given the circle's equation.
  const coef_conica k{1, 0, 1, -600, -54, 27.0 * 27 + 300.0 * 300 - 25};
  // The linear y coefficient stands before the x one: -600 is -2 * 300 and -54 is -2 * 27.
  ASSERT_EQ(interseccion_conica_recta(k, {0, 0}, {0.0009, 0.01}, x1, x2), 2);
  cerca(x1, {27.448, 304.980}, 1e-3);
  cerca(x2, {26.552, 295.020}, 1e-3);

  // Just above the old switch the roots fell 4 units off the circle.
  const punto_mundo c{5000.00055, 300};
  ASSERT_EQ(interseccion_circunferencia_recta({5100.00055, 300}, c, {5000, -200}, {5000.0011, 800},
                                              x1, x2),
            2);
  // The line passes through the centre at y = 300, so each root must be one radius, 100, away from
  // it.
  EXPECT_NEAR(distancia(x1, c), 100, 1e-6);
  EXPECT_NEAR(distancia(x2, c), 100, 1e-6);
  EXPECT_GT(x1.y, x2.y);
}

TEST(RaicesDeRectas, ConmutadorPorCoeficiente) {
  punto_mundo x1{9, 9}, x2{9, 9};
  // The vertical x = 0.5 against the unit circle: ky = 0.
  ASSERT_EQ(raices_recta_circunferencia(-0.5, 0, 1, -1, 0, 0, x1, x2), 2);
  cerca(x1, {0.5, std::sqrt(0.75)});
  cerca(x2, {0.5, -std::sqrt(0.75)});
  x1 = x2 = {9, 9};
  // With both line coefficients close to zero there is no direction to solve along; the call
  // returns 0 and leaves the outputs alone, as the exact comparison below confirms.
  EXPECT_EQ(raices_recta_circunferencia(3, 1e-9, 1e-9, -1, 0, 0, x1, x2), 0);
  const coef_conica k{1, 0, 1, 0, 0, -1};
  EXPECT_EQ(raices_recta_conica(3, 1e-9, 1e-9, k, x1, x2), 0);
  EXPECT_EQ(raices_recta_conica(-0.5, 1e-9, 0, k, x1, x2), 0);
  cerca(x1, {9, 9}, 0);
  // The conic solver takes the x coefficient before the y one, the reverse of the circle solver
  // above: this is again the line x = 0.5.
  ASSERT_EQ(raices_recta_conica(-0.5, 1, 1e-9, k, x1, x2), 2);
  EXPECT_NEAR(x1.x, 0.5, 1e-6);
  EXPECT_NEAR(x1.y * x1.y + x1.x * x1.x, 1, 1e-9);
}

// When one root survives, cual tells which output holds it: 0 for x1, 1 for x2. Since x1 is the
// root farther along, a segment from (-3, 0) to the centre keeps (-1, 0), which is x2, and gives
// 1. With no root or two, cual must still be the -1 it started with.
TEST_F(Intersecciones, SegmentoYSemirectaCuentaYBandera) {
  const punto_mundo p{1, 0}, c{0, 0};
  const coef_conica k{1, 0, 1, 0, 0, -1};
  struct caso {
    const char* nombre;
    bool semirecta;
    punto_mundo a, b;
    int n, cual;
  } casos[] = {
      {"segmento que contiene las dos", false, {-3, 0}, {3, 0}, 2, -1},
      {"segmento desde el centro hacia +x", false, {0, 0}, {3, 0}, 1, 0},
      {"segmento hacia el centro desde -x", false, {-3, 0}, {0, 0}, 1, 1},
      {"segmento dentro", false, {-0.5, 0}, {0.5, 0}, 0, -1},
      {"segmento tangente", false, {-1, 1}, {1, 1}, 1, 0},
      {"semirecta desde dentro", true, {0, 0}, {3, 0}, 1, 0},
      {"semirecta desde dentro hacia -x", true, {0.2, 0}, {-3, 0}, 1, 0},
      {"semirecta desde fuera", true, {-3, 0}, {-2, 0}, 2, -1},
      {"semirecta que se aleja", true, {3, 0}, {4, 0}, 0, -1},
  };
  for (const auto& cs : casos) {
    // Each row runs twice, as a circle and as the equation of the same circle, and both must agree
    // on count and flag.
    for (int conica = 0; conica < 2; ++conica) {
      punto_mundo x1, x2;
      int cual = -1;
      int n = 0;
      if (cs.semirecta)
        n = conica ? interseccion_conica_semirecta(k, cs.a, cs.b, x1, x2, cual)
                   : interseccion_circunferencia_semirecta(p, c, cs.a, cs.b, x1, x2, cual);
      else
        n = conica ? interseccion_conica_segmento(k, cs.a, cs.b, x1, x2, cual)
                   : interseccion_circunferencia_segmento(p, c, cs.a, cs.b, x1, x2, cual);
      EXPECT_EQ(n, cs.n) << cs.nombre << " conica " << conica;
      EXPECT_EQ(cual, cs.cual) << cs.nombre << " conica " << conica;
      if (n == 1) {
        const punto_mundo r = cual == 1 ? x2 : x1;
        EXPECT_NEAR(distancia(r, c), 1, 1e-9) << cs.nombre;
        // For a point on the segment the distances to its ends add up to its length; 0.01 allows
        // for the slack. A ray has no far end, so its bound is too large to matter.
        EXPECT_LE(distancia(r, cs.a) + distancia(r, cs.b),
                  cs.semirecta ? 1e9 : distancia(cs.a, cs.b) + 0.01)
            << cs.nombre;
      }
    }
  }
}

TEST_F(Intersecciones, HolguraDelSegmentoCreceConLaEscala) {
  // The root (1, 0) lies 0.003 past the segment's end.
  punto_mundo x1, x2;
  int cual = -1;
  g_escala_dibujo = 4;
  EXPECT_EQ(
      interseccion_circunferencia_segmento({1, 0}, {0, 0}, {0.5, 0}, {0.997, 0}, x1, x2, cual), 1);
  // The other root, (-1, 0), is 1.5 behind the segment's start, so only x1 can be accepted.
  EXPECT_EQ(cual, 0);
  cerca(x1, {1, 0});
  g_escala_dibujo = 1;
  EXPECT_EQ(
      interseccion_circunferencia_segmento({1, 0}, {0, 0}, {0.5, 0}, {0.997, 0}, x1, x2, cual), 0);
}

TEST(DosCircunferencias, TangenciasYLadoDelEjeRadical) {
  punto_mundo x1{9, 9}, x2{9, 9};
  // Radii 1 and 1 with centres 2 apart touch from outside. The next two cases touch from inside,
  // radii 2 and 1 with centres 1 apart, in both orders.
  ASSERT_EQ(interseccion_circunferencias({1, 0}, {0, 0}, {3, 0}, {2, 0}, x1, x2), 1);
  cerca(x1, {1, 0});
  ASSERT_EQ(interseccion_circunferencias({2, 0}, {0, 0}, {2, 0}, {1, 0}, x1, x2), 1);
  cerca(x1, {2, 0});
  ASSERT_EQ(interseccion_circunferencias({2, 0}, {1, 0}, {2, 0}, {0, 0}, x1, x2), 1);
  cerca(x1, {2, 0});
  ASSERT_EQ(interseccion_circunferencias({1, 0}, {0, 0}, {2, 0}, {1, 0}, x1, x2), 2);
  cerca(x1, {0.5, std::sqrt(0.75)});
  cerca(x2, {0.5, -std::sqrt(0.75)});
  // Swapping the circles swaps the side.
  ASSERT_EQ(interseccion_circunferencias({2, 0}, {1, 0}, {1, 0}, {0, 0}, x1, x2), 2);
  cerca(x1, {0.5, -std::sqrt(0.75)});
  x1 = {9, 9};
  // Centres only 0.00005 apart count as concentric. The next two pairs are too far apart (5
  // against 1 + 1) and one inside the other (0.5 against 5 - 1).
  EXPECT_EQ(interseccion_circunferencias({1, 0}, {0, 0}, {2, 0}, {0.00005, 0}, x1, x2), 0);
  EXPECT_EQ(interseccion_circunferencias({1, 0}, {0, 0}, {6, 0}, {5, 0}, x1, x2), 0);
  EXPECT_EQ(interseccion_circunferencias({1, 0}, {0, 0}, {5.5, 0}, {0.5, 0}, x1, x2), 0);
  cerca(x1, {9, 9});
}

// --- Random figures against the plain constructions ---

double escala_de(std::initializer_list<punto_mundo> ps) {
  // Starting at 1 keeps the tolerance from shrinking to nothing near the origin. Rounding error
  // grows with the coordinates, so the largest one sets the scale.
  double m = 1;
  for (const auto& p : ps) m = std::max({m, std::fabs(p.x), std::fabs(p.y)});
  return m;
}

double distancia_a_la_recta(punto_mundo x, punto_mundo a, punto_mundo b) {
  // The cross product is the length of AB times the distance sought. A and B must differ, or this
  // divides by zero.
  return std::fabs((b.x - a.x) * (x.y - a.y) - (b.y - a.y) * (x.x - a.x)) / distancia(a, b);
}

// Perpendicular foot plus half chord; the root farther along A→B first.
int referencia_recta(punto_mundo c, double r, punto_mundo a, punto_mundo b, punto_mundo& x1,
                     punto_mundo& x2) {
  const double l = distancia(a, b), ux = (b.x - a.x) / l, uy = (b.y - a.y) / l;
  const double s = (c.x - a.x) * ux + (c.y - a.y) * uy;
  const punto_mundo f{a.x + s * ux, a.y + s * uy};
  const double h2 = r * r - (distancia(c, f) * distancia(c, f));
  if (h2 < 0) return 0;
  const double h = std::sqrt(h2);
  x1 = {f.x + h * ux, f.y + h * uy};
  x2 = {f.x - h * ux, f.y - h * uy};
  return 2;
}

// The two-circle formula; the first root to the right of the direction from C2 to C1.
int referencia_circulos(punto_mundo c1, double r1, punto_mundo c2, double r2, punto_mundo& x1,
                        punto_mundo& x2) {
  const double d = distancia(c1, c2);
  if (d > r1 + r2 || d < std::fabs(r1 - r2)) return 0;
  // The distance from C1 to the common chord, then half the chord: radii 1 and 1 with d = 1 give
  // 0.5 and sqrt(0.75). Dividing by d needs separate centres, which the caller ensures.
  const double a = (d * d + r1 * r1 - r2 * r2) / (2 * d), h = std::sqrt(r1 * r1 - a * a);
  const double ex = (c2.x - c1.x) / d, ey = (c2.y - c1.y) / d;
  const punto_mundo m{c1.x + a * ex, c1.y + a * ey};
  // Right of C1 - C2 = -e is (-ey, ex).
  x1 = {m.x - h * ey, m.y + h * ex};
  x2 = {m.x + h * ey, m.y - h * ex};
  return 2;
}

TEST_F(Intersecciones, AleatoriasContraReferencia) {
  // The fixed seed repeats the same engine output on each run, so a failing case number can be
  // found again with the same standard library.
  std::mt19937 g(20240611);
  std::uniform_real_distribution<double> coord(-1500, 1500), radio(1, 500), unidad(-1, 1);
  std::uniform_real_distribution<double> largo(0.001, 300), tipo(0, 1);
  int con_raices = 0;
  for (int i = 0; i < 20000; ++i) {
    const punto_mundo c{coord(g), coord(g)};
    const double r = radio(g);
    // A lies up to 1.5 radii from the centre on each axis, so the sample holds lines that cut the
    // circle and lines that miss it.
    const punto_mundo a{c.x + unidad(g) * 1.5 * r, c.y + unidad(g) * 1.5 * r};
    double dx = unidad(g), dy = unidad(g);
    const double t = tipo(g);
    if (t < 0.3) dx *= 1e-5;                                // steep
    // One draw picks both variants, so a line is steep (t < 0.3) or short (t > 0.8) but not both.
    const double l = t > 0.8 ? largo(g) * 1e-4 : largo(g);  // short
    const double n = std::hypot(dx, dy);
    if (n == 0) continue;
    const punto_mundo b{a.x + l * dx / n, a.y + l * dy / n};
    if (distancia(a, b) < 0.001) continue;
    // Away from tangency.
    const double dc = distancia_a_la_recta(c, a, b);
    // Close to tangency rounding alone can change the count from 2 to 0, so the two methods could
    // rightly disagree.
    if (std::fabs(dc - r) < 1e-3 * r) continue;
    punto_mundo e1, e2, x1, x2;
    const int esperado = referencia_recta(c, r, a, b, e1, e2);
    const int n_obtenido = interseccion_circunferencia_recta({c.x + r, c.y}, c, a, b, x1, x2);
    ASSERT_EQ(n_obtenido, esperado) << "caso " << i;
    if (esperado != 2) continue;
    ++con_raices;
    const double tol = 1e-7 * escala_de({a, b, c, x1, x2});
    for (const punto_mundo& x : {x1, x2}) {
      ASSERT_NEAR(distancia(x, c), r, tol) << "caso " << i;
      ASSERT_LE(distancia_a_la_recta(x, a, b), tol) << "caso " << i;
    }
    // Being on both figures does not prove the order; x1 must also be nearer to the reference's
    // first root than to its second.
    ASSERT_LT(distancia(x1, e1), distancia(x1, e2)) << "orden, caso " << i;
  }
  // Guards against a loop that passes because nearly every case was skipped or had no roots.
  EXPECT_GT(con_raices, 5000);

  int con_puntos = 0;
  for (int i = 0; i < 20000; ++i) {
    const punto_mundo c1{coord(g), coord(g)};
    const double r1 = radio(g), r2 = radio(g);
    const double ang = unidad(g) * 3.14159;
    // Distances run from inner tangency to beyond the outer one. Radii 300 and 100 give 200 to
    // 440, and those above 400 do not meet.
    const double d = std::fabs(r1 - r2) + tipo(g) * (r1 + r2 - std::fabs(r1 - r2)) * 1.2;
    const punto_mundo c2{c1.x + d * std::cos(ang), c1.y + d * std::sin(ang)};
    const double dd = distancia(c1, c2);
    // Drops pairs close to either tangency, and centres so close that the reference would divide
    // by almost zero.
    if (std::fabs(dd - (r1 + r2)) < 1e-3 * dd || std::fabs(dd - std::fabs(r1 - r2)) < 1e-3 * dd ||
        dd < 0.01)
      continue;
    punto_mundo e1, e2, x1, x2;
    const int esperado = referencia_circulos(c1, r1, c2, r2, e1, e2);
    const int obtenido =
        interseccion_circunferencias({c1.x, c1.y + r1}, c1, {c2.x - r2, c2.y}, c2, x1, x2);
    ASSERT_EQ(obtenido, esperado) << "caso " << i;
    if (esperado != 2) continue;
    ++con_puntos;
    const double tol = 1e-7 * escala_de({c1, c2, x1, x2});
    for (const punto_mundo& x : {x1, x2}) {
      ASSERT_NEAR(distancia(x, c1), r1, tol) << "caso " << i;
      ASSERT_NEAR(distancia(x, c2), r2, tol) << "caso " << i;
    }
    ASSERT_LT(distancia(x1, e1), distancia(x1, e2)) << "orden, caso " << i;
  }
  EXPECT_GT(con_puntos, 5000);
}

}  // namespace
