// Tests of the plane primitives: measures, angles, constructions, tests and rounding.
#include "model/geometria.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <numbers>

#include "tests/comun/construccion.h"
#include "view/vista.h"

namespace {

constexpr double PI = std::numbers::pi;
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double INF = std::numeric_limits<double>::infinity();

// A tolerance of 0 demands equal coordinates. A NaN coordinate fails whatever the tolerance, since
// no comparison with it holds.
void cerca(punto_mundo a, punto_mundo b, double tol = 1e-9) {
  EXPECT_NEAR(a.x, b.x, tol);
  EXPECT_NEAR(a.y, b.y, tol);
}

// The angle runs counterclockwise, with y upwards, from the first arm to the second about the
// middle argument, and lies in [0, 2 pi). Swapping the arms gives the rest of the turn: 3 pi/2
// becomes pi/2. The length of the arms does not count.
TEST(AnguloOrientado, CuadrantesYCeroExacto) {
  struct caso {
    const char* nombre;
    punto_mundo a, b;
    double esperado;
  } casos[] = {
      {"a menos y", {1, 0}, {0, -1}, 3 * PI / 2},
      {"al reves", {0, -1}, {1, 0}, PI / 2},
      {"segundo cuadrante", {1, 0}, {-1, 1}, 3 * PI / 4},
      {"tercer cuadrante", {1, 0}, {-1, -1}, 5 * PI / 4},
      {"vertical arriba", {1, 0}, {0, 2}, PI / 2},
      {"mismo brazo", {3, 4}, {3, 4}, 0.0},
      {"brazos paralelos", {3, 4}, {6, 8}, 0.0},
  };
  for (const auto& c : casos) {
    double r = -1;
    ASSERT_EQ(angulo_orientado(c.a, {0, 0}, c.b, r), 1) << c.nombre;
    EXPECT_NEAR(r, c.esperado, 1e-12) << c.nombre;
    EXPECT_LT(r, 2 * PI) << c.nombre;
  }
  double r = 0;
  // In doubles sqrt(2) * sqrt(2) is slightly over 2, so an arccosine of the plain quotient would
  // give about 2e-8 here instead of 0, or nearly 2 pi if taken the other way round.
  angulo_orientado({1, 1}, {0, 0}, {1, 1}, r);
  EXPECT_EQ(r, 0.0);  // exactly 0, never 2 pi
}

TEST(AnguloOrientado, FallaSoloSobreElVerticeYNoEscribe) {
  // The 7 must survive the three failures below: the result is written only on success, and
  // callers may rely on their old value.
  double r = 7;
  EXPECT_EQ(angulo_orientado({0, 0}, {0, 0}, {1, 0}, r), 0);
  EXPECT_EQ(angulo_orientado({1, 0}, {0, 0}, {0, 0}, r), 0);
  EXPECT_EQ(angulo_orientado({NaN, 0}, {0, 0}, {1, 0}, r), 0);
  EXPECT_EQ(r, 7);
  // Very short arms are still arms. Their squared lengths, 1e-600, underflow to 0, so a test for
  // the vertex based on squares would wrongly reject them.
  EXPECT_EQ(angulo_orientado({1e-300, 0}, {0, 0}, {0, 1e-300}, r), 1);
  EXPECT_NEAR(r, PI / 2, 1e-12);
}

TEST(AnguloEntreVectores, OpuestosConCocienteBajoMenosUno) {
  // The two arms point in opposite directions. Rounding can take the quotient of such arms just
  // under -1, where std::acos gives NaN, but the answer has to be pi.
  const punto_mundo a{9.9808103093054719, -5.2782204740366154};
  const punto_mundo b{-20.644163089942293, 10.917394571570297};
  double r = 0;
  ASSERT_EQ(angulo_entre_vectores(a, {0, 0}, b, r), 1);
  EXPECT_DOUBLE_EQ(r, PI);
  EXPECT_EQ(angulo_entre_vectores(a, a, b, r), 0);
}

TEST(EstanAlineados, CoincidentesColinealesYNo) {
  // Points 0.00005 apart count as one, and then the third point is aligned wherever it is.
  EXPECT_EQ(estan_alineados({0, 0}, {0.00005, 0}, {7, 91}), 1);
  EXPECT_EQ(estan_alineados({0, 0}, {1, 1}, {3, 3}), 1);
  EXPECT_EQ(estan_alineados({0, 0}, {3, 3}, {1, 1}), 1);  // angle 0 at the middle point
  EXPECT_EQ(estan_alineados({0, 0}, {1, 1}, {3, 3.01}), 0);
}

TEST(ConstruccionesDePuntos, Casos) {
  cerca(punto_medio({0, 0}, {4, 2}), {2, 1});
  // The centre is the first argument: 2 * (1, 1) - (3, 0) = (-1, 2).
  cerca(punto_simetrico({1, 1}, {3, 0}), {-1, 2});
  // Measures from the second argument towards the third. The step (3, 4) has length 5, so distance
  // 5 lands on the target and -5 goes as far the other way.
  cerca(punto_a_distancia(5, {1, 1}, {4, 5}), {4, 5});
  cerca(punto_a_distancia(-5, {1, 1}, {4, 5}), {-2, -3});
  cerca(punto_a_distancia(3, {2, 2}, {2, 2}), {2, 2});  // towards itself stays put
  // The direction comes from points only 0.05 apart, yet the second point returned is a full unit
  // from the first.
  const recta_dos_puntos u = punto_a_distancia_unidad({1, 1}, {1, 1.05});
  cerca(u.p1, {1, 1});
  cerca(u.p2, {1, 2});
  // Here the centre comes last, unlike in punto_simetrico; a ratio of -1 is the same reflection.
  // With ratio 2 the offset (2, 3) from the centre doubles to (4, 6), which gives (5, 7).
  cerca(punto_homotetico(-1, {3, 4}, {1, 1}), punto_simetrico({1, 1}, {3, 4}));
  cerca(punto_homotetico(2, {3, 4}, {1, 1}), {5, 7});
}

TEST(PuntoInverso, PotenciaYFallos) {
  punto_mundo r{9, 9};
  // The point is 2 from the centre and 2 * 2 equals the power 4, so it is its own image. In the
  // next case the distance is 1 and the image lies at 4 / 1 = 4 on the same ray.
  ASSERT_EQ(punto_inverso(4, {2, 0}, {0, 0}, r), 1);
  cerca(r, {2, 0});
  ASSERT_EQ(punto_inverso(4, {1, 1}, {1, 0}, r), 1);
  cerca(r, {1, 4});
  // Reset so that both failures can be seen to leave the output alone.
  r = {9, 9};
  EXPECT_EQ(punto_inverso(4, {1, 1}, {1, 1}, r), 0);
  EXPECT_EQ(punto_inverso(4, {1e-200, 0}, {0, 0}, r), 0);  // the image is not finite
  cerca(r, {9, 9});
}

TEST(GirarPunto, SentidoYCentro) {
  // Positive angles turn counterclockwise with y upwards: (1, 0) from the centre becomes (0, 1).
  cerca(girar_punto(PI / 2, {2, 0}, {1, 0}), {1, 1});
  cerca(girar_punto(PI / 2, {1, -1}, {1, 0}), {2, 0});  // below the centre
  cerca(girar_punto(-PI / 2, {0, 3}, {0, 0}), {3, 0});
  // A point 0.00005 from the centre counts as being on it and comes back unchanged. The tolerance
  // of 0 matters, because a real turn would move it by less than 0.0001.
  const punto_mundo p{5.00005, 5};
  cerca(girar_punto(1.0, p, {5, 5}), p, 0);
}

TEST(Circuncentro, TrianguloYAlineados) {
  punto_mundo c{9, 9};
  // In a right triangle the circumcentre is the middle of the hypotenuse, here between (2, 0) and
  // (0, 2).
  ASSERT_EQ(circuncentro({0, 0}, {2, 0}, {0, 2}, c), 1);
  cerca(c, {1, 1});
  c = {9, 9};
  EXPECT_EQ(circuncentro({0, 0}, {1, 1}, {2, 2}, c), 0);
  // Not exactly collinear, but two of the vertices are 0.00005 apart and count as one, so no
  // circle is defined and c keeps its value.
  EXPECT_EQ(circuncentro({0, 0}, {1, 1}, {1, 1.00005}, c), 0);
  cerca(c, {9, 9});
}

TEST(ConstruccionesDeRectas, PerpendicularParalelaBisectriz) {
  recta_dos_puntos r{};
  ASSERT_EQ(recta_perpendicular({0, 0}, {1, 0}, {2, 3}, r), 1);
  cerca(r.p1, {2, 3});
  cerca(r.p2, {2, 2});  // B - A turned clockwise
  // The second point is the given point plus B - A: (5, 5) + (1, 2).
  ASSERT_EQ(recta_paralela({0, 0}, {1, 2}, {5, 5}, r), 1);
  cerca(r.p2, {6, 7});
  r = {{9, 9}, {9, 9}};
  // A and B closer than the tolerance give no direction, so the call fails and r is left as it
  // was.
  EXPECT_EQ(recta_perpendicular({0, 0}, {0.00005, 0}, {2, 3}, r), 0);
  EXPECT_EQ(recta_paralela({0, 0}, {0, 0}, {2, 3}, r), 0);
  cerca(r.p1, {9, 9});

  // The arms are opposite and cancel out, so their sum has no direction; the expected line is the
  // perpendicular at the vertex.
  r = recta_bisectriz({-1, 0}, {0, 0}, {1, 0});
  cerca(r.p1, {0, 0});
  cerca(r.p2, {0, -1});
  // Arms of length 3 and 7 still give the diagonal: a longer arm does not pull the bisector
  // towards itself.
  r = recta_bisectriz({3, 0}, {0, 0}, {0, 7});
  cerca(r.p1, {0, 0});
  cerca(r.p2, {5, 5});
}

TEST(Medidas, DistanciasPendienteYEjes) {
  double d = 0;
  ASSERT_EQ(distancia_punto_recta({3, 4}, {0, 0}, {10, 0}, d), 1);
  EXPECT_NEAR(d, 4, 1e-12);
  ASSERT_EQ(distancia_punto_recta({0, 0}, {0, 2}, {2, 0}, d), 1);
  EXPECT_NEAR(d, std::sqrt(2.0), 1e-12);
  EXPECT_EQ(distancia_punto_recta({3, 4}, {1, 1}, {1, 1.00001}, d), 0);
  // The distance to the curve itself is positive from inside too: |3 - 5| = 2.
  EXPECT_NEAR(distancia_a_circunferencia({0, 3}, {0, 0}, {5, 0}), 2, 1e-12);
  EXPECT_NEAR(distancia_con_signo({-2, 0}, {0, 0}, {1, 0}), -2, 1e-12);
  // The size is the full distance between the first two points, sqrt(5), not the projection 2 on
  // the axis; the third point only decides the sign.
  EXPECT_NEAR(distancia_con_signo({2, 1}, {0, 0}, {1, 0}), std::sqrt(5.0), 1e-12);
  // Both distances are 5, so a tie counts as farther.
  EXPECT_EQ(esta_mas_lejos({3, 4}, {0, 0}, {5, 0}), 1);
  EXPECT_NEAR(area_circulo({1, 1}, {1, 3}), 4 * PI, 1e-12);

  double m = 7;
  EXPECT_EQ(pendiente({1, 0}, {1, 5}, m), 0);
  EXPECT_EQ(m, 7);
  // Only a vertical line fails. A difference of 0.000001 in x is enough for a slope, about 5e6.
  ASSERT_EQ(pendiente({1, 0}, {1.000001, 5}, m), 1);
  EXPECT_GT(m, 1e6);

  documento_de_prueba f;
  elem* o = f.punto(10, 20);
  auto* a = f.anadir<ejes>(TIPO_EJES, o);
  a->unidad_x = 40;
  a->unidad_y = 20;
  punto_mundo q{};
  // The position is taken from the origin of the axes and divided by each unit: (50 - 10) / 40 = 1
  // and (0 - 20) / 20 = -1. A unit of 0 makes the call fail instead of dividing by it.
  ASSERT_EQ(coordenadas_en_ejes(a, {50, 0}, q), 1);
  cerca(q, {1, -1});
  a->unidad_y = 0;
  q = {9, 9};
  EXPECT_EQ(coordenadas_en_ejes(a, {50, 0}, q), 0);
  cerca(q, {9, 9});
}

TEST(Medidas, PoligonoYArco) {
  documento_de_prueba f;
  elem* v[] = {f.punto(0, 0), f.punto(4, 0), f.punto(4, 3), f.punto(0, 3)};
  poligono* p = f.poligono_de({v[0], v[1], v[2], v[3]});
  for (int i = 0; i < 4; ++i) {
    elem& l = p->lados[static_cast<size_t>(i)];
    // Copies the end points of each side from its two parent vertices by hand, to form a 4 by 3
    // rectangle.
    l.x1 = l.padre1->x1, l.y1 = l.padre1->y1, l.x2 = l.padre2->x1, l.y2 = l.padre2->y1;
  }
  EXPECT_NEAR(area_poligono(p), 12, 1e-12);
  EXPECT_NEAR(perimetro_poligono(p), 14, 1e-12);
  p->num_vertices = 1000;  // a count larger than the sides held reads no further
  EXPECT_NEAR(area_poligono(p), 12, 1e-12);

  // Coordinates are in pixels and lengths in units, so a radius of 40 pixels is 1 unit and half
  // the circle measures pi.
  f.doc->pixels_por_unidad = 40;
  EXPECT_NEAR(longitud_arco(0, {40, 0}, {0, 0}, {-40, 0}), PI, 1e-12);
  EXPECT_NEAR(longitud_arco(1, {40, 0}, {0, 0}, {-40, 0}), PI, 1e-12);
  // The flag picks the way round: 1 takes the counterclockwise quarter from the first point to the
  // last, 0 the remaining three quarters. For a half circle both agree.
  EXPECT_NEAR(longitud_arco(1, {40, 0}, {0, 0}, {0, 40}), PI / 2, 1e-12);
  EXPECT_NEAR(longitud_arco(0, {40, 0}, {0, 0}, {0, 40}), 3 * PI / 2, 1e-12);
  EXPECT_EQ(longitud_arco(0, {0, 0}, {0, 0}, {0, 40}), 0.0);  // failed angle counts as 0
  // A scale of 0 gives length 0 rather than a division by zero.
  f.doc->pixels_por_unidad = 0;
  EXPECT_EQ(longitud_arco(1, {40, 0}, {0, 0}, {0, 40}), 0.0);
}

TEST(Arcos, SentidoYPertenencia) {
  // The arguments are centre, start, a point passed on the way and end. Going from the top through
  // the right to the bottom is clockwise with y upwards; through the left it is not.
  EXPECT_EQ(es_arco_horario({0, 0}, {0, 1}, {1, 0}, {0, -1}), 1);
  EXPECT_EQ(es_arco_horario({0, 0}, {0, 1}, {-1, 0}, {0, -1}), 0);
  // A start on the centre has no angle; it counts as 0.
  EXPECT_EQ(es_arco_horario({0, 0}, {0, 0}, {1, 0}, {0, 1}), 1);
  // The arc is the upper half of the unit circle, from p1 through p2 to p3. Both ends belong to
  // it, while (0, -1) is on the same circle but on the other half.
  const punto_mundo p1{1, 0}, p2{0, 1}, p3{-1, 0};
  EXPECT_EQ(esta_en_arco(p1, p2, p3, p1), 1);
  EXPECT_EQ(esta_en_arco(p1, p2, p3, p3), 1);
  EXPECT_EQ(esta_en_arco(p1, p2, p3, {std::sqrt(0.5), std::sqrt(0.5)}), 1);
  EXPECT_EQ(esta_en_arco(p1, p2, p3, {0, -1}), 0);
}

TEST(MarcaDeAngulo, DentroYFuera) {
  documento_de_prueba f;
  elem* a = f.anadir(TIPO_ANGULO, f.punto(10, 0), f.punto(0, 0), f.punto(0, 10));
  // For an angle element x1 holds the angle and x2 the radius of its mark, not coordinates. The
  // point (2, 2) is sqrt(8) from the vertex, so it lies 3 - sqrt(8) from the mark. A point outside
  // the sector, or on the vertex, fails and leaves d untouched.
  a->x1 = PI / 2;
  a->x2 = 3;
  double d = -1;
  ASSERT_EQ(distancia_a_marca_angulo(a, {2, 2}, d), 1);
  EXPECT_NEAR(d, 3 - std::sqrt(8.0), 1e-12);
  d = -1;
  EXPECT_EQ(distancia_a_marca_angulo(a, {2, -2}, d), 0);
  EXPECT_EQ(distancia_a_marca_angulo(a, {0, 0}, d), 0);
  EXPECT_EQ(d, -1);
}

TEST(Cajas, RectangulosYSolapes) {
  EXPECT_EQ(es_mas_horizontal({0, 0}, {2, 1}), 1);
  EXPECT_EQ(es_mas_horizontal({0, 0}, {1, 1}), 0);  // a tie is not horizontal
  // The rectangle is widened by 1 on its sides and that limit is excluded: -0.9 is inside and -1
  // is not.
  EXPECT_EQ(esta_en_rectangulo(0, 10, 0, 5, {-0.9, 5.9}), 1);
  EXPECT_EQ(esta_en_rectangulo(0, 10, 0, 5, {-1, 2}), 0);
  // The corners may come in any order; here the larger one is first.
  EXPECT_EQ(esta_en_caja({10, 5}, {0, 0}, {3, 3}), 1);
  EXPECT_EQ(esta_en_caja({10, 5}, {0, 0}, {3, 7}), 0);

  // x from left to right inclusive, y only from top + 2 to bottom - 2
  EXPECT_EQ(esta_en_rectangulo_pantalla(10, 10, 20, 20, 10, 15), 1);
  EXPECT_EQ(esta_en_rectangulo_pantalla(10, 10, 20, 20, 20, 15), 1);
  EXPECT_EQ(esta_en_rectangulo_pantalla(10, 10, 20, 20, 21, 15), 0);
  EXPECT_EQ(esta_en_rectangulo_pantalla(10, 10, 20, 20, 15, 11), 0);
  EXPECT_EQ(esta_en_rectangulo_pantalla(10, 10, 20, 20, 15, 12), 1);
  EXPECT_EQ(esta_en_rectangulo_pantalla(10, 10, 20, 20, 15, 18), 1);
  EXPECT_EQ(esta_en_rectangulo_pantalla(10, 10, 20, 20, 15, 19), 0);
  // With these limits a width computed as right - left would overflow an int.
  EXPECT_EQ(esta_en_rectangulo_pantalla(INT_MIN, INT_MIN, INT_MAX, INT_MAX, INT_MAX, 0), 1);

  EXPECT_EQ(se_solapan_cajas({0, 4}, {10, 6}, {4, 0}, {6, 10}), 1);  // a cross: no corner inside
  // One box wholly inside the other overlaps, whichever of the two is passed first.
  EXPECT_EQ(se_solapan_cajas({0, 0}, {10, 10}, {2, 2}, {3, 3}), 1);
  EXPECT_EQ(se_solapan_cajas({2, 2}, {3, 3}, {0, 0}, {10, 10}), 1);
  EXPECT_EQ(se_solapan_cajas({0, 0}, {1, 1}, {5, 5}, {6, 6}), 0);
}

TEST(Redondear, MitadesNegativosYValoresHostiles) {
  // Positive values go up only when the fraction is over one half, so 2.5 gives 2 and 2.51 gives
  // 3. Negative values just lose their fraction: -2.7 gives -2, not -3.
  struct caso {
    double x;
    int32_t esperado;
  } casos[] = {{2.5, 2},
               {2.51, 3},
               {-2.7, -2},
               {-2.5, -2},
               {0.0, 0},
               {NaN, 0},
               {INF, INT_MAX},
               {-INF, INT_MIN},
               {1e300, INT_MAX},
               {-1e300, INT_MIN},
               {2147483646.9, INT_MAX}};
  // NaN gives 0 and values outside the int32 range stop at its ends, since casting such a double
  // directly is undefined behaviour. The last case reaches INT_MAX by rounding up from 2147483646.
  for (const auto& c : casos) EXPECT_EQ(redondear(c.x), c.esperado) << c.x;
}

}  // namespace
