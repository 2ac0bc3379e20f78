// Tests of the solver's cases: points, lines, circles, arcs, angles and polygons.
#include "model/evaluador.h"

#include <gtest/gtest.h>

#include "tests/comun/evaluador_prueba.h"

namespace {

using namespace evaluador_prueba;


// The rows are lambdas, so an element is built, and the document's angle unit set, only when the
// row runs. The numbers after the lambda are the expected position and the expected definido.
// Coincident parents are valid input for a midpoint or a symmetry: the midpoint of (3, 4) with
// itself is (3, 4), still defined. What does undefine a result here is a number without a value,
// or the inverse of a circle's own centre.
TEST_F(Evaluador, TiposDePunto) {
  auto numero = [&](double v) { return f.numero(v); };
  auto eje_x = [&] { return recta(TIPO_RECTA_DOS_PUNTOS, {0, 0}, {10, 0}); };
  auto grados = [&] { f.doc->unidad_angulo = UNIDAD_ANGULO_DEG; };
  comprobar({
      {"medio de coincidentes", [&] { return f.crear(TIPO_PUNTO_MEDIO, p(3, 4), p(3, 4)); }, 3, 4,
       1},
      {"medio", [&] { return f.crear(TIPO_PUNTO_MEDIO, p(0, 0), p(3, 4)); }, 1.5, 2, 1},
      {"simetría en sí", [&] { return f.crear(TIPO_PUNTO_SIMETRIA_CENTRAL, p(3, 4), p(3, 4)); }, 3,
       4, 1},
      {"simetría central", [&] { return f.crear(TIPO_PUNTO_SIMETRIA_CENTRAL, p(1, 2), p(3, 3)); },
       5, 4, 1},
      {"axial sobre el eje", [&] { return f.crear(TIPO_PUNTO_SIMETRIA_AXIAL, p(5, 0), eje_x()); },
       5, 0, 1},
      {"axial", [&] { return f.crear(TIPO_PUNTO_SIMETRIA_AXIAL, p(2, 3), eje_x()); }, 2, -3, 1},
      {"axial oblicua",
       [&] {
         // The mirror line is y = x, which swaps the coordinates, so (2, 0) goes to (0, 2). A
         // horizontal mirror alone would not catch a mistake in the cross terms.
         return f.crear(TIPO_PUNTO_SIMETRIA_AXIAL, p(2, 0),
                        recta(TIPO_RECTA_DOS_PUNTOS, {0, 0}, {1, 1}));
       },
       0, 2, 1},
      {"traslación corta",
       [&] { return f.crear(TIPO_PUNTO_TRASLACION, p(1, 1), p(0, 0), p(0.00005, 0)); }, 1, 1, 1},
      {"traslación", [&] { return f.crear(TIPO_PUNTO_TRASLACION, p(1, 1), p(0, 0), p(3, 4)); }, 4,
       5, 1},
      {"giro en grados",
       [&] {
         grados();
         // Parents go in the order point, centre, angle. A positive angle turns from +x towards
         // +y, so (10, 0) lands on (0, 10) and not on (0, -10).
         return f.crear(TIPO_PUNTO_GIRO, p(10, 0), p(0, 0), numero(90));
       },
       0, 10, 1},
      {"giro en gradianes",
       [&] {
         f.doc->unidad_angulo = UNIDAD_ANGULO_GRA;
         // 200 gradians are half a turn, so (10, 0) ends at (-10, 0). Read as degrees, the same
         // number would land elsewhere.
         return f.crear(TIPO_PUNTO_GIRO, p(10, 0), p(0, 0), numero(200));
       },
       -10, 0, 1},
      {"giro en radianes",
       [&] {
         f.doc->unidad_angulo = UNIDAD_ANGULO_RAD;
         return f.crear(TIPO_PUNTO_GIRO, p(10, 0), p(0, 0), numero(PI / 2));
       },
       0, 10, 1},
      {"giro en el centro",
       [&] {
         grados();
         // The point is 0.00005 from the centre, and the row expects it to stay at (5, 5). A
         // literal quarter turn would give (5.00005, 5.00005).
         return f.crear(TIPO_PUNTO_GIRO, p(5, 5), p(5, 5.00005), numero(90));
       },
       5, 5, 1},
      {"giro sin valor",
       [&] {
         elem* n = numero(90);
         // Only the value is cleared; the number's own definido is not touched here. The turn
         // therefore has to look at the value, not just at whether its parent is defined.
         n->param1 = VALOR_INDEFINIDO;
         return f.crear(TIPO_PUNTO_GIRO, p(10, 0), p(0, 0), n);
       },
       0, 0, 0},
      {"homotecia 0", [&] { return f.crear(TIPO_PUNTO_HOMOTETICO, p(10, 4), p(1, 2), numero(0)); },
       1, 2, 1},
      {"homotecia -1",
       [&] { return f.crear(TIPO_PUNTO_HOMOTETICO, p(10, 4), p(1, 2), numero(-1)); }, -8, 0, 1},
      {"homotecia 2,5",
       [&] { return f.crear(TIPO_PUNTO_HOMOTETICO, p(2, 0), p(0, 0), numero(2.5)); }, 5, 0, 1},
      {"inverso",
       [&] {
         // The circle is the first parent and the point the second. The image lies on the same ray
         // at radius² / distance: 100 / 20 = 5.
         return f.crear(TIPO_PUNTO_INVERSO, circunf({0, 0}, 10), p(20, 0));
       },
       5, 0, 1},
      {"inverso en la circunferencia",
       [&] {
         // On the circle, radius² / distance equals the radius (100 / 10 = 10), so the point is
         // its own inverse.
         return f.crear(TIPO_PUNTO_INVERSO, circunf({0, 0}, 10), p(0, -10));
       },
       0, -10, 1},
      {"inverso del centro",
       [&] {
         // At distance zero the quotient has no value and there is no ray to follow, so the result
         // must be undefined.
         return f.crear(TIPO_PUNTO_INVERSO, circunf({1, 1}, 10), p(1, 1));
       },
       0, 0, 0},
      {"vértice regular",
       [&] {
         // The turn from the first vertex is stored in the element itself, not in a number parent,
         // and is in radians: π/2 takes (10, 0) to (0, 10) although an earlier row left the
         // document in degrees.
         return f.crear(TIPO_VERTICE_POLIGONO_REGULAR, p(0, 0), p(10, 0), nullptr, {}, {0, PI / 2});
       },
       0, 10, 1},
  });
}

TEST_F(Evaluador, PuntoDesplazado) {
  // This scale turns the entered distance into world length for guides other than the axes: 2
  // units towards a point are 2 · 40 = 80.
  f.doc->pixels_por_unidad = 40;
  auto d = [&](elem* punto, elem* guia, double v) {
    return f.crear(TIPO_PUNTO_DESPLAZADO, punto, guia, f.numero(v));
  };
  // The axes have units of their own, 25 and 10, different from the document's 40 so that a mix-up
  // shows. Along them the start is the origin, not the point at (7, 7): 2 · 25 = 50 on x and -3 ·
  // 10 = -30 on y.
  ejes* a = ejes_en({0, 0}, 25, 10);
  comprobar({
      {"hacia un punto", [&] { return d(p(0, 0), p(10, 0), 2); }, 80, 0, 1},
      {"hacia sí mismo", [&] { return d(p(3, 3), p(3, 3.00005), 2); }, 0, 0, 0},
      // Along a line the start is the line's first point, wherever the point is.
      {"por una recta",
       [&] {
         return d(p(-50, 9), recta(TIPO_RECTA_DOS_PUNTOS, {100, 100}, {100, 200}), 1);
       },
       100, 140, 1},
      {"por una semirecta",
       [&] {
         // The sign of the step comes from the guide's direction: 0.5 · 40 = 20 along (-1, 0)
         // gives x = -20.
         return d(p(0, 0), recta(TIPO_SEMIRECTA_DOS_PUNTOS, {0, 0}, {-1, 0}), 0.5);
       },
       -20, 0, 1},
      {"por el eje x", [&] { return d(p(7, 7), a->eje_x, 2); }, 50, 0, 1},
      {"por el eje y", [&] { return d(p(7, 7), a->eje_y, -3); }, 0, -30, 1},
      {"por una circunferencia, 0",
       [&] {
         return d(p(40, 0), circunf({0, 0}, 40), 0);
       },
       40, 0, 1},
      {"por una circunferencia",
       [&] {
         // The distance is measured along the arc: π/2 units are 40 · π/2 in length, and dividing
         // by the radius 40 gives a turn of π/2.
         return d(p(40, 0), circunf({0, 0}, 40), PI / 2);
       },
       0, 40, 1},
      // The point turns about the circle's centre on its own radius.
      {"por una circunferencia, fuera",
       [&] {
         // The arc length is 40π and the point's own radius is 80, so the turn is π/2 and the
         // result (0, 80). Dividing by the circle's radius, 40, would give half a turn and (-80,
         // 0).
         return d(p(80, 0), circunf({0, 0}, 40), PI);
       },
       0, 80, 1},
      {"en el centro de la circunferencia",
       [&] {
         // The point's own radius is zero here, so an arc length cannot be turned into an angle.
         return d(p(0, 0), circunf({0, 0}, 40), 1);
       },
       0, 0, 0},
      {"por una recta degenerada",
       [&] {
         elem* r = recta(TIPO_RECTA_DOS_PUNTOS, {0, 0}, {10, 0});
         // The line is built with a proper length and shortened afterwards, without touching its
         // definido. The displaced point has to notice the missing direction from the coordinates.
         r->x2 = r->x1 + 0.00005;
         return d(p(0, 0), r, 1);
       },
       0, 0, 0},
      // A guide no point moves along (only a file makes one): undefined, not stale.
      {"por un arco",
       [&] {
         elem* arco = evaluado(f.crear(TIPO_ARCO_TRES_PUNTOS, p(5, 0), p(0, 5), p(-5, 0)));
         return d(p(1, 1), arco, 1);
       },
       0, 0, 0},
  });
}

// The origin is (10, 20), with 40 per unit on x and 20 on y. Unequal scales and an origin off zero
// make swapped axes visible: (2, 3) goes to 10 + 2 · 40 = 90 and 20 + 3 · 20 = 80.
TEST_F(Evaluador, PuntosEnEjesYCuadricula) {
  ejes* a = ejes_en({10, 20}, 40, 20);
  elem* g = cuadricula_en(a);
  auto con_coordenadas = [&](double x, double y) {
    return f.crear(TIPO_PUNTO_CON_COORDENADAS, f.numero(x), f.numero(y), a);
  };
  comprobar({
      {"con coordenadas", [&] { return con_coordenadas(2, 3); }, 90, 80, 1},
      {"representado",
       [&] {
         // The coordinates are kept in the point, in axis units: 10 + 1 · 40 = 50 and 20 - 1 · 20
         // = 0.
         return f.crear(TIPO_PUNTO_REPRESENTADO, a, nullptr, nullptr, {}, {1, -1});
       },
       50, 0, 1},
      {"en cuadrícula",
       [&] {
         // The grid is the parent, but origin and units are those of its axes: 10 - 2 · 40 = -70
         // and 20 + 0.5 · 20 = 30.
         return f.crear(TIPO_PUNTO_EN_CUADRICULA, g, nullptr, nullptr, {}, {-2, 0.5});
       },
       -70, 30, 1},
      {"polar en grados",
       [&] {
         f.doc->sistema_coordenadas = SISTEMA_POLAR;
         f.doc->unidad_angulo = UNIDAD_ANGULO_DEG;
         // The polar pair becomes x and y in axis units first, and each is then scaled by its own
         // axis. Radius 2 at 90 degrees is (0, 2), hence (10, 20 + 2 · 20) = (10, 60).
         return con_coordenadas(2, 90);
       },
       10, 60, 1},
      {"polar en gradianes",
       [&] {
         // Only the unit changes: the polar system set by the row before is still in force, so
         // these two rows must stay in this order. 200 gradians point along -x, giving 10 - 40 =
         // -30.
         f.doc->unidad_angulo = UNIDAD_ANGULO_GRA;
         return con_coordenadas(1, 200);
       },
       -30, 20, 1},
  });
  elem* sin_valor = f.numero(1);
  sin_valor->param1 = VALOR_INDEFINIDO;
  // Either coordinate without a value is enough to undefine the point, so both positions are
  // tried.
  EXPECT_EQ(evaluado(f.crear(TIPO_PUNTO_CON_COORDENADAS, sin_valor, f.numero(1), a))->definido, 0);
  EXPECT_EQ(evaluado(f.crear(TIPO_PUNTO_CON_COORDENADAS, f.numero(1), sin_valor, a))->definido, 0);
}

// The two points that keep their place when their axes or grid go are made undefined.
TEST_F(Evaluador, RepresentadoYCuadriculaIndefinidosConSusEjes) {
  ejes* a = ejes_en({0, 0}, 40, 40);
  elem* g = cuadricula_en(a);
  elem* r = evaluado(f.crear(TIPO_PUNTO_REPRESENTADO, a, nullptr, nullptr, {}, {1, 1}));
  elem* q = evaluado(f.crear(TIPO_PUNTO_EN_CUADRICULA, g, nullptr, nullptr, {}, {1, 1}));
  ASSERT_EQ(r->definido, 1);
  ASSERT_EQ(q->definido, 1);
  // The flags are cleared by hand on elements already evaluated, so the two points have to react
  // to their parent's state alone.
  a->definido = 0;
  g->definido = 0;
  EXPECT_EQ(evaluado(r)->definido, 0);
  EXPECT_EQ(evaluado(q)->definido, 0);
  // Becoming undefined leaves the last position in place: 1 · 40 is still there in both points.
  EXPECT_EQ(r->x1, 40);
  EXPECT_EQ(q->y1, 40);
}

// The parameter given to f.sobre means something different on each kind of carrier: a length, a
// multiple of the defining vector, a side index plus a fraction, radians, or a fraction of the
// sweep. The expected positions below fix these meanings, so changing one would move points
// already placed.
TEST_F(Evaluador, PuntoEnCadaSoporte) {
  auto poligono_cuadrado = [&] {
    // The vertex order matters for the expected values: side 2 runs from (10, 10) to (0, 10), so
    // 0.5 on it is (5, 10), and 1.5 on the whole polygon is halfway along side 1, (10, 5).
    return evaluado(f.crear_con(TIPO_POLIGONO, {p(0, 0), p(10, 0), p(10, 10), p(0, 10)}));
  };
  auto arco = [&](punto_mundo a, punto_mundo b, punto_mundo c) {
    return evaluado(f.crear(TIPO_ARCO_TRES_PUNTOS, p(a.x, a.y), p(b.x, b.y), p(c.x, c.y)));
  };
  comprobar({
      {"recta por punto",
       [&] {
         // On a line through one point the parameter is a length: the direction (3, 4) is reduced
         // to (0.6, 0.8), and 10 along it is (6, 8). As a multiple of the vector it would be (30,
         // 40).
         return f.sobre(
             evaluado(f.crear(TIPO_RECTA_POR_PUNTO, p(0, 0), nullptr, nullptr, {0, 0}, {3, 4})),
             10);
       },
       6, 8, 1},
      {"recta por dos puntos",
       [&] {
         // With two defining points the parameter multiplies the vector between them: 1.5 · (2, 0)
         // = (3, 0).
         return f.sobre(recta(TIPO_RECTA_DOS_PUNTOS, {0, 0}, {2, 0}), 1.5);
       },
       3, 0, 1},
      {"semirecta",
       [&] {
         return f.sobre(recta(TIPO_SEMIRECTA_DOS_PUNTOS, {1, 1}, {1, 3}), 2);
       },
       1, 5, 1},
      {"segmento",
       [&] {
         return f.sobre(recta(TIPO_SEGMENTO, {0, 0}, {8, 4}), 0.25);
       },
       2, 1, 1},
      {"lado de polígono",
       [&] { return f.sobre(&static_cast<poligono*>(poligono_cuadrado())->lados[2], 0.5); }, 5, 10,
       1},
      {"polígono", [&] { return f.sobre(poligono_cuadrado(), 1.5); }, 10, 5, 1},
      {"circunferencia",
       [&] {
         // On a circle the parameter is an angle in radians measured from +x.
         return f.sobre(circunf({0, 0}, 10), PI);
       },
       -10, 0, 1},
      {"arco antihorario",
       [&] {
         return f.sobre(arco({10, 0}, {0, 10}, {-10, 0}), 0.5);
       },
       0, 10, 1},
      {"arco horario",
       [&] {
         // A quarter of a half turn is 45 degrees, counted from the arc's first point in its own
         // clockwise direction, so the point lies above the x axis. Sweeping the other way would
         // put it below.
         return f.sobre(arco({-10, 0}, {0, 10}, {10, 0}), 0.25);
       },
       -10 * std::cos(PI / 4), 10 * std::sin(PI / 4), 1},
      // Carriers no point runs on: an angle, a number, a text.
      {"sobre un ángulo",
       [&] { return f.sobre(evaluado(f.crear(TIPO_ANGULO, p(1, 0), p(0, 0), p(0, 1))), 0.5); }, 0,
       0, 0},
      {"sobre un número", [&] { return f.sobre(f.numero(3), 0.5); }, 0, 0, 0},
      {"sobre un texto", [&] { return f.sobre(f.crear(TIPO_TEXTO), 0.5); }, 0, 0, 0},
  });
}

TEST_F(Evaluador, PuntoEnConicaDegenerada) {
  // The five collinear points only serve to create the element; its result is then written by
  // hand, which fixes the exact shape and samples.
  auto* k = static_cast<conica*>(
      f.crear_con(TIPO_CONICA_CINCO_PUNTOS, {p(0, 0), p(1, 1), p(2, 2), p(3, 3), p(4, 4)}));
  // The two lines y = x and y = -x, as their samples 0 to 3.
  k->definido = 1;
  k->forma = CONICA_HIPERBOLA_DEGENERADA;
  // These coefficients stand for x² - y² = 0, which factors into the two lines.
  k->coeficientes = {1, 0, -1, 0, 0, 0};
  k->muestras[0] = {-10, -10};
  k->muestras[1] = {10, 10};
  k->muestras[2] = {-10, 10};
  k->muestras[3] = {10, -10};
  // The whole part of the parameter picks a sample and the rest interpolates to the next. 57.3 is
  // beyond samples 0 to 3, so it is replaced by 2.5, the middle of the second line, and written
  // back to the point. That middle is (0, 0).
  elem* q = evaluado(f.sobre(k, 57.3));
  EXPECT_EQ(q->y2, 2.5);
  EXPECT_EQ(q->definido, 1);
  EXPECT_NEAR(q->x1, 0, 1e-9);
  EXPECT_NEAR(q->y1, 0, 1e-9);
  // A parameter within range must survive evaluation: 1 is exactly sample 1, (10, 10).
  q->y2 = 1;
  evaluado(q);
  EXPECT_EQ(q->y2, 1);
  EXPECT_NEAR(q->x1, 10, 1e-9);
  // A proper conic keeps any t.
  k->forma = CONICA_ELIPSE;
  // Only the stored parameter is checked, because the coefficients are still those of the pair of
  // lines.
  q->y2 = 57.3;
  evaluado(q);
  EXPECT_EQ(q->y2, 57.3);
}

TEST_F(Evaluador, PuntoSobreLugarDeCuadriculaIndefinido) {
  ejes* a = ejes_en({0, 0}, 40, 40);
  elem* g = cuadricula_en(a);
  elem* d = f.crear(TIPO_PUNTO_EN_CUADRICULA, g);
  elem* l = f.crear(TIPO_LUGAR_GEOMETRICO, p(1, 1), d);
  // The locus is marked as defined by hand, so the undefined result cannot simply come from its
  // flag.
  l->definido = 1;
  elem* q = f.sobre(l, 0.5);
  // A marker value: finding 3 afterwards shows that evaluation did not write a position.
  q->x1 = 3;
  evaluado(q);
  EXPECT_EQ(q->definido, 0);
  EXPECT_EQ(q->x1, 3);
}

// --- Lines, circles, arcs, angles ---

TEST_F(Evaluador, RectasYCircunferencias) {
  struct caso {
    std::string nombre;
    std::function<elem*()> hacer;
    // The expected first and second defining points of the result. Rows that expect an undefined
    // element leave them empty.
    punto_mundo a, b;
    int definido;
  };
  const caso casos[] = {
      {"recta por punto sin dirección",
       [&] {
         // The stored points coincide and give no direction, so the expected line falls back to
         // (0, -1): from (5, 5) to (5, 4).
         return f.crear(TIPO_RECTA_POR_PUNTO, p(5, 5), nullptr, nullptr, {2, 2}, {2, 2});
       },
       {5, 5},
       {5, 4},
       1},
      {"recta por punto traslada",
       [&] {
         return f.crear(TIPO_RECTA_POR_PUNTO, p(5, 5), nullptr, nullptr, {0, 0}, {3, -1});
       },
       {5, 5},
       {8, 4},
       1},
      // A direction too short for the primitive still translates the line.
      {"dirección diminuta",
       [&] {
         return f.crear(TIPO_SEMIRECTA_POR_PUNTO, p(5, 5), nullptr, nullptr, {0, 0}, {0.00002, 0});
       },
       {5, 5},
       {5.00002, 5},
       1},
      {"segmento", [&] { return f.crear(TIPO_SEGMENTO, p(1, 2), p(3, 4)); }, {1, 2}, {3, 4}, 1},
      {"segmento degenerado",
       [&] { return f.crear(TIPO_SEGMENTO, p(1, 2), p(1.00005, 2)); },
       {},
       {},
       0},
      {"recta degenerada",
       [&] { return f.crear(TIPO_RECTA_DOS_PUNTOS, p(1, 2), p(1, 2)); },
       {},
       {},
       0},
      {"paralela",
       [&] {
         // The second point is the given point plus the segment's vector: (5, 5) + (2, 1).
         return f.crear(TIPO_RECTA_PARALELA, recta(TIPO_SEGMENTO, {0, 0}, {2, 1}), p(5, 5));
       },
       {5, 5},
       {7, 6},
       1},
      {"perpendicular",
       [&] {
         // The vector (dx, dy) is turned into (dy, -dx), so (2, 1) becomes (1, -2) and the second
         // point is (6, 3). The perpendicular bisector row follows the same sense: (4, 0) gives
         // (0, -4). The sense matters because points on the line are placed by its direction.
         return f.crear(TIPO_RECTA_PERPENDICULAR, recta(TIPO_SEGMENTO, {0, 0}, {2, 1}), p(5, 5));
       },
       {5, 5},
       {6, 3},
       1},
      {"bisectriz",
       [&] { return f.crear(TIPO_BISECTRIZ, p(10, 0), p(0, 0), p(0, 10)); },
       {0, 0},
       {5, 5},
       1},
      {"bisectriz llana",
       [&] { return f.crear(TIPO_BISECTRIZ, p(-1, 0), p(0, 0), p(1, 0)); },
       {0, 0},
       {0, -1},
       1},
      {"bisectriz con brazo nulo",
       [&] { return f.crear(TIPO_BISECTRIZ, p(0, 0.00005), p(0, 0), p(1, 0)); },
       {},
       {},
       0},
      {"mediatriz", [&] { return f.crear(TIPO_MEDIATRIZ, p(0, 0), p(4, 0)); }, {2, 0}, {2, -4}, 1},
      {"mediatriz degenerada",
       [&] { return f.crear(TIPO_MEDIATRIZ, p(0, 0), p(0, 0.00005)); },
       {},
       {},
       0},
      {"dado el centro, radio 0",
       [&] {
         // A stored radius of zero is raised to 0.0001 instead of undefining the circle. The
         // circles built from a centre and a point, or from a radius taken between two points, are
         // undefined at zero yet accept 1e-9.
         return f.crear(TIPO_CIRCUNF_CENTRO, p(3, 3), nullptr, nullptr, {9, 9}, {9, 9});
       },
       {3, 3},
       {3, 3.0001},
       1},
      {"dado el centro",
       [&] {
         // Only the distance between the stored points counts, here 5. The second point is then
         // put straight above the new centre: (3, 3 + 5).
         return f.crear(TIPO_CIRCUNF_CENTRO, p(3, 3), nullptr, nullptr, {0, 0}, {3, 4});
       },
       {3, 3},
       {3, 8},
       1},
      {"centro y punto",
       [&] { return f.crear(TIPO_CIRCUNF_CENTRO_PUNTO, p(3, 3), p(3, 1)); },
       {3, 3},
       {3, 1},
       1},
      {"centro y punto iguales",
       [&] { return f.crear(TIPO_CIRCUNF_CENTRO_PUNTO, p(3, 3), p(3, 3)); },
       {},
       {},
       0},
      {"centro y punto a 1e-9",
       [&] { return f.crear(TIPO_CIRCUNF_CENTRO_PUNTO, p(3, 3), p(3, 3 + 1e-9)); },
       {3, 3},
       {3, 3 + 1e-9},
       1},
      {"radio y centro",
       [&] { return f.crear(TIPO_CIRCUNF_RADIO_CENTRO, p(1, 1), p(0, 0), p(3, 4)); },
       {1, 1},
       {6, 1},
       1},
      {"radio nulo",
       [&] { return f.crear(TIPO_CIRCUNF_RADIO_CENTRO, p(1, 1), p(2, 2), p(2, 2)); },
       {},
       {},
       0},
      {"radio diminuto",
       [&] { return f.crear(TIPO_CIRCUNF_RADIO_CENTRO, p(1, 1), p(2, 2), p(2, 2 + 1e-9)); },
       {1, 1},
       {1 + 1e-9, 1},
       1},
  };
  for (const caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    elem* e = evaluado(c.hacer());
    EXPECT_EQ(e->definido, c.definido);
    // An undefined element has no position to compare, and its row holds only empty points.
    if (!c.definido) continue;
    EXPECT_NEAR(e->x1, c.a.x, 1e-9);
    EXPECT_NEAR(e->y1, c.a.y, 1e-9);
    EXPECT_NEAR(e->x2, c.b.x, 1e-9);
    EXPECT_NEAR(e->y2, c.b.y, 1e-9);
  }
}

TEST_F(Evaluador, RectaPorPuntoSeTrasladaYNuncaGira) {
  elem* a = p(0, 0);
  elem* r = evaluado(f.crear(TIPO_RECTA_POR_PUNTO, a, nullptr, nullptr, {0, 0}, {2, 1}));
  a->x1 = 10;
  a->y1 = -4;
  // The stored vector (2, 1) is carried along with the point: (10, -4) + (2, 1) = (12, -3). The
  // comparisons are exact, so the direction may not drift.
  evaluado(r);
  EXPECT_EQ(r->x1, 10);
  EXPECT_EQ(r->x2, 12);
  EXPECT_EQ(r->y2, -3);
  // A circle given its centre keeps its radius.
  elem* c = evaluado(f.crear(TIPO_CIRCUNF_CENTRO, a, nullptr, nullptr, {10, -4}, {13, 0}));
  // Only x moves, so the centre is (-1, -4). The radius, √(3² + 4²) = 5, is kept and puts the
  // second point at (-1, 1).
  a->x1 = -1;
  evaluado(c);
  EXPECT_EQ(c->x2, -1);
  EXPECT_EQ(c->y2, 1);
}

TEST_F(Evaluador, SegmentoVuelveCuandoSeSeparan) {
  elem *a = p(0, 0), *b = p(10, 0);
  elem* s = evaluado(f.crear(TIPO_SEGMENTO, a, b));
  // Just under the minimum length of 0.0001 the segment is undefined and keeps its old end, x =
  // 10.
  b->x1 = 0.00009;
  EXPECT_EQ(evaluado(s)->definido, 0);
  EXPECT_EQ(s->x2, 10);
  // The limit itself counts as long enough, and the segment takes up the current positions again.
  // A change from < to <= would break this.
  b->x1 = 0.0001;
  EXPECT_EQ(evaluado(s)->definido, 1);
  EXPECT_EQ(s->x2, 0.0001);
}

TEST_F(Evaluador, Arcos) {
  elem *a = p(10, 0), *b = p(0, 10), *c = p(-10, 0);
  elem* arco = evaluado(f.crear(TIPO_ARCO_TRES_PUNTOS, a, b, c));
  EXPECT_EQ(arco->definido, 1);
  EXPECT_NEAR(arco->x1, 0, 1e-9);
  EXPECT_NEAR(arco->y1, 0, 1e-9);
  // The centre is computed and compared with a tolerance, while the middle point is copied from
  // its parent and must match exactly.
  EXPECT_EQ(arco->x2, 0);
  EXPECT_EQ(arco->y2, 10);
  // 1 marks an arc that runs counter-clockwise from first to last point; the same points in
  // reverse order give 0.
  EXPECT_EQ(arco->param1, 1);
  elem* inverso = evaluado(f.crear(TIPO_ARCO_TRES_PUNTOS, c, b, a));
  EXPECT_EQ(inverso->param1, 0);
  EXPECT_EQ(evaluado(f.crear(TIPO_ARCO_TRES_PUNTOS, p(0, 0), p(1, 1), p(2, 2)))->definido, 0);
  // The first two points are 0.00005 apart, too close to fix a circle even though the three are
  // not collinear.
  EXPECT_EQ(evaluado(f.crear(TIPO_ARCO_TRES_PUNTOS, a, p(10, 0.00005), c))->definido, 0);
}

TEST_F(Evaluador, Angulos) {
  struct caso {
    std::string nombre;
    punto_mundo a, v, b;
    double valor, radio;
    // Whether the first and third parents are expected to change places. Past a straight angle
    // they do, so (10, 0) and (0, -10) measure π/2 and not 3π/2.
    bool intercambia;
    int definido;
  };
  const caso casos[] = {
      {"recto", {10, 0}, {0, 0}, {0, 10}, PI / 2, 8.0, false, 1},
      {"llano sin cambio", {10, 0}, {0, 0}, {-10, 0}, PI, 8.0, false, 1},
      {"pasado de llano", {10, 0}, {0, 0}, {0, -10}, PI / 2, 8.0, true, 1},
      {"brazos 20 y 100", {20, 0}, {0, 0}, {0, 100}, PI / 2, 8.0, false, 1},
      {"brazos 100 y 200", {100, 0}, {0, 0}, {0, 200}, PI / 2, 13.0, false, 1},
      {"brazo casi en el vértice", {0.00005, 0}, {0, 0}, {0, 100}, PI / 2, 8.0, false, 0},
  };
  for (const caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    elem *a = p(c.a.x, c.a.y), *b = p(c.b.x, c.b.y);
    elem* e = evaluado(f.crear(TIPO_ANGULO, a, p(c.v.x, c.v.y), b));
    EXPECT_EQ(e->definido, c.definido);
    EXPECT_NEAR(e->x1, c.valor, 1e-12);
    // The radii fit 0.13 times the shorter arm with a floor of 8: arms 100 and 200 give 13, while
    // 20 and 100 would give 2.6 and get 8. Undefined rows are checked as well: an arm of 0.00005
    // still yields its angle and radius.
    EXPECT_NEAR(e->x2, c.radio, 1e-12);
    EXPECT_EQ(e->y1, 0.13);
    EXPECT_EQ(e->padre1, c.intercambia ? b : a);
    EXPECT_EQ(e->padre3, c.intercambia ? a : b);
  }
  // An arm on the vertex keeps the old value.
  elem *a = p(10, 0), *v = p(0, 0);
  elem* e = evaluado(f.crear(TIPO_ANGULO, a, v, p(0, 10)));
  // The arm now lies exactly on the vertex and has no direction, unlike the table's near miss, so
  // the earlier π/2 has to stay.
  a->x1 = 0;
  evaluado(e);
  EXPECT_EQ(e->definido, 0);
  EXPECT_NEAR(e->x1, PI / 2, 1e-12);
  // Just past a straight angle by less than the tolerance: no exchange.
  elem* c = p(-10, -0.0005);
  // The third point is about 0.0005 / 10 = 0.00005 radians past the straight line. Without this
  // margin, rounding near π could make the arms swap back and forth.
  e = evaluado(f.crear(TIPO_ANGULO, p(10, 0), v, c));
  EXPECT_EQ(e->padre3, c);
  EXPECT_GT(e->x1, PI);
}

TEST_F(Evaluador, PoligonoConLadoDegenerado) {
  elem *a = p(0, 0), *b = p(10, 0), *c = p(10, 0.00005);
  auto* pol = static_cast<poligono*>(evaluado(f.crear_con(TIPO_POLIGONO, {a, b, c})));
  EXPECT_EQ(pol->definido, 1);
  EXPECT_EQ(pol->lados[0].definido, 1);
  // A side that is too short is undefined on its own; the polygon and its other sides stay usable.
  EXPECT_EQ(pol->lados[1].definido, 0);
  EXPECT_EQ(pol->lados[2].definido, 1);
  // The last side closes the figure, running from the third vertex back to the first.
  EXPECT_EQ(pol->lados[2].x1, 10);
  EXPECT_EQ(pol->lados[2].y2, 0);
}

// A side with an undefined vertex has no position of its own: it is undefined, and what is
// built on it too.
TEST_F(Evaluador, LadosFantasmaIndefinidos) {
  elem *a = p(0, 0), *b = p(10, 0), *c = p(0, 10);
  // The vertex is a derived point, (15, 0), so that undefining b has to pass through it before it
  // reaches the polygon.
  elem* m = f.crear(TIPO_PUNTO_MEDIO, b, p(20, 0));
  auto* pol = static_cast<poligono*>(f.crear_con(TIPO_POLIGONO, {a, m, c}));
  // The cut depends on a side, not on the polygon: the line x = 5 meets the side from (0, 0) to
  // (15, 0) at (5, 0).
  elem* corte = f.interseccion(&pol->lados[0], recta(TIPO_RECTA_DOS_PUNTOS, {5, -5}, {5, 5}));
  f.evaluar();
  ASSERT_EQ(corte->definido, 1);
  EXPECT_NEAR(corte->x1, 5, 1e-9);
  b->definido = 0;
  // One pass over the document has to carry the change from b to the midpoint, the sides and the
  // cut, so parents must be evaluated before what is built on them.
  f.evaluar();
  EXPECT_EQ(pol->definido, 0);
  EXPECT_EQ(pol->lados[0].definido, 0);
  EXPECT_EQ(pol->lados[1].definido, 0);
  // This side joins c and a and does not touch the undefined vertex.
  EXPECT_EQ(pol->lados[2].definido, 1);
  EXPECT_EQ(pol->lados[0].x2, 15);  // kept
  EXPECT_EQ(corte->definido, 0);
  // Nothing is rebuilt: restoring the free point is enough for the whole chain to become defined
  // again.
  b->definido = 1;
  f.evaluar();
  EXPECT_EQ(pol->definido, 1);
  EXPECT_EQ(corte->definido, 1);
}

}  // namespace
