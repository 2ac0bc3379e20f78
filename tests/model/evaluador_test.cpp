// Tests of the solver: the frame, points, lines, circles, arcs, angles, polygons, loci, the
// passes over a list, and damaged records.
#include "model/evaluador.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#include "model/conicas.h"
#include "model/dependencias.h"
#include "model/puntos_interseccion.h"
#include "tests/comun/fabrica_prueba.h"

namespace {

constexpr double PI = std::numbers::pi;
constexpr double INF = std::numeric_limits<double>::infinity();

class Evaluador : public ::testing::Test {
 protected:
  fabrica_de_prueba f;

  elem* p(double x, double y) { return f.libre(x, y); }
  elem* evaluado(elem* e) {
    evaluar_elemento(e);
    return e;
  }
  // A line-like element of the type through two new free points, evaluated.
  elem* recta(int32_t tipo, punto_mundo a, punto_mundo b) {
    return evaluado(f.crear(tipo, p(a.x, a.y), p(b.x, b.y)));
  }
  elem* circunf(punto_mundo c, double r) {
    return evaluado(f.crear(TIPO_CIRCUNF_CENTRO_PUNTO, p(c.x, c.y), p(c.x + r, c.y)));
  }
  // Axes at o with the given units, set defined by hand (axes are not computed here).
  ejes* ejes_en(punto_mundo o, double ux, double uy) {
    auto* a = static_cast<ejes*>(f.crear(TIPO_EJES, p(o.x, o.y)));
    a->unidad_x = ux;
    a->unidad_y = uy;
    a->definido = 1;
    for (elem* s : {a->eje_x, a->eje_y}) {
      s->x1 = o.x;
      s->y1 = o.y;
      s->definido = 1;
    }
    a->eje_x->x2 = o.x + 10;
    a->eje_x->y2 = o.y;
    a->eje_y->x2 = o.x;
    a->eje_y->y2 = o.y + 10;
    return a;
  }
  elem* cuadricula_en(ejes* a) {
    elem* g = f.crear(TIPO_CUADRICULA, a);
    g->definido = 1;
    return g;
  }
};

struct caso_punto {
  std::string nombre;
  std::function<elem*()> hacer;
  double x, y;
  int definido;
};

void comprobar(const std::vector<caso_punto>& casos, double tol = 1e-9) {
  for (const caso_punto& c : casos) {
    SCOPED_TRACE(c.nombre);
    elem* e = c.hacer();
    evaluar_elemento(e);
    EXPECT_EQ(e->definido, c.definido);
    if (!c.definido) continue;
    EXPECT_NEAR(e->x1, c.x, tol);
    EXPECT_NEAR(e->y1, c.y, tol);
  }
}

// --- Points ---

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
         return f.crear(TIPO_PUNTO_GIRO, p(10, 0), p(0, 0), numero(90));
       },
       0, 10, 1},
      {"giro en gradianes",
       [&] {
         f.doc->unidad_angulo = UNIDAD_ANGULO_GRA;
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
         return f.crear(TIPO_PUNTO_GIRO, p(5, 5), p(5, 5.00005), numero(90));
       },
       5, 5, 1},
      {"giro sin valor",
       [&] {
         elem* n = numero(90);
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
         return f.crear(TIPO_PUNTO_INVERSO, circunf({0, 0}, 10), p(20, 0));
       },
       5, 0, 1},
      {"inverso en la circunferencia",
       [&] {
         return f.crear(TIPO_PUNTO_INVERSO, circunf({0, 0}, 10), p(0, -10));
       },
       0, -10, 1},
      {"inverso del centro",
       [&] {
         return f.crear(TIPO_PUNTO_INVERSO, circunf({1, 1}, 10), p(1, 1));
       },
       0, 0, 0},
      {"vértice regular",
       [&] {
         return f.crear(TIPO_VERTICE_POLIGONO_REGULAR, p(0, 0), p(10, 0), nullptr, {}, {0, PI / 2});
       },
       0, 10, 1},
  });
}

TEST_F(Evaluador, PuntoDesplazado) {
  f.doc->pixels_por_unidad = 40;
  auto d = [&](elem* punto, elem* guia, double v) {
    return f.crear(TIPO_PUNTO_DESPLAZADO, punto, guia, f.numero(v));
  };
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
         return d(p(40, 0), circunf({0, 0}, 40), PI / 2);
       },
       0, 40, 1},
      // The point turns about the circle's centre on its own radius.
      {"por una circunferencia, fuera",
       [&] {
         return d(p(80, 0), circunf({0, 0}, 40), PI);
       },
       0, 80, 1},
      {"en el centro de la circunferencia",
       [&] {
         return d(p(0, 0), circunf({0, 0}, 40), 1);
       },
       0, 0, 0},
      {"por una recta degenerada",
       [&] {
         elem* r = recta(TIPO_RECTA_DOS_PUNTOS, {0, 0}, {10, 0});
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
         return f.crear(TIPO_PUNTO_REPRESENTADO, a, nullptr, nullptr, {}, {1, -1});
       },
       50, 0, 1},
      {"en cuadrícula",
       [&] {
         return f.crear(TIPO_PUNTO_EN_CUADRICULA, g, nullptr, nullptr, {}, {-2, 0.5});
       },
       -70, 30, 1},
      {"polar en grados",
       [&] {
         f.doc->sistema_coordenadas = SISTEMA_POLAR;
         f.doc->unidad_angulo = UNIDAD_ANGULO_DEG;
         return con_coordenadas(2, 90);
       },
       10, 60, 1},
      {"polar en gradianes",
       [&] {
         f.doc->unidad_angulo = UNIDAD_ANGULO_GRA;
         return con_coordenadas(1, 200);
       },
       -30, 20, 1},
  });
  elem* sin_valor = f.numero(1);
  sin_valor->param1 = VALOR_INDEFINIDO;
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
  a->definido = 0;
  g->definido = 0;
  EXPECT_EQ(evaluado(r)->definido, 0);
  EXPECT_EQ(evaluado(q)->definido, 0);
  EXPECT_EQ(r->x1, 40);
  EXPECT_EQ(q->y1, 40);
}

TEST_F(Evaluador, PuntoEnCadaSoporte) {
  auto poligono_cuadrado = [&] {
    return evaluado(f.crear_con(TIPO_POLIGONO, {p(0, 0), p(10, 0), p(10, 10), p(0, 10)}));
  };
  auto arco = [&](punto_mundo a, punto_mundo b, punto_mundo c) {
    return evaluado(f.crear(TIPO_ARCO_TRES_PUNTOS, p(a.x, a.y), p(b.x, b.y), p(c.x, c.y)));
  };
  comprobar({
      {"recta por punto",
       [&] {
         return f.sobre(
             evaluado(f.crear(TIPO_RECTA_POR_PUNTO, p(0, 0), nullptr, nullptr, {0, 0}, {3, 4})),
             10);
       },
       6, 8, 1},
      {"recta por dos puntos",
       [&] {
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
  auto* k = static_cast<conica*>(
      f.crear_con(TIPO_CONICA_CINCO_PUNTOS, {p(0, 0), p(1, 1), p(2, 2), p(3, 3), p(4, 4)}));
  // The two lines y = x and y = -x, as their samples 0 to 3.
  k->definido = 1;
  k->forma = CONICA_HIPERBOLA_DEGENERADA;
  k->coeficientes = {1, 0, -1, 0, 0, 0};
  k->muestras[0] = {-10, -10};
  k->muestras[1] = {10, 10};
  k->muestras[2] = {-10, 10};
  k->muestras[3] = {10, -10};
  elem* q = evaluado(f.sobre(k, 57.3));
  EXPECT_EQ(q->y2, 2.5);
  EXPECT_EQ(q->definido, 1);
  EXPECT_NEAR(q->x1, 0, 1e-9);
  EXPECT_NEAR(q->y1, 0, 1e-9);
  q->y2 = 1;
  evaluado(q);
  EXPECT_EQ(q->y2, 1);
  EXPECT_NEAR(q->x1, 10, 1e-9);
  // A proper conic keeps any t.
  k->forma = CONICA_ELIPSE;
  q->y2 = 57.3;
  evaluado(q);
  EXPECT_EQ(q->y2, 57.3);
}

TEST_F(Evaluador, PuntoSobreLugarDeCuadriculaIndefinido) {
  ejes* a = ejes_en({0, 0}, 40, 40);
  elem* g = cuadricula_en(a);
  elem* d = f.crear(TIPO_PUNTO_EN_CUADRICULA, g);
  elem* l = f.crear(TIPO_LUGAR_GEOMETRICO, p(1, 1), d);
  l->definido = 1;
  elem* q = f.sobre(l, 0.5);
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
    punto_mundo a, b;
    int definido;
  };
  const caso casos[] = {
      {"recta por punto sin dirección",
       [&] {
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
         return f.crear(TIPO_RECTA_PARALELA, recta(TIPO_SEGMENTO, {0, 0}, {2, 1}), p(5, 5));
       },
       {5, 5},
       {7, 6},
       1},
      {"perpendicular",
       [&] {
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
         return f.crear(TIPO_CIRCUNF_CENTRO, p(3, 3), nullptr, nullptr, {9, 9}, {9, 9});
       },
       {3, 3},
       {3, 3.0001},
       1},
      {"dado el centro",
       [&] {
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
  evaluado(r);
  EXPECT_EQ(r->x1, 10);
  EXPECT_EQ(r->x2, 12);
  EXPECT_EQ(r->y2, -3);
  // A circle given its centre keeps its radius.
  elem* c = evaluado(f.crear(TIPO_CIRCUNF_CENTRO, a, nullptr, nullptr, {10, -4}, {13, 0}));
  a->x1 = -1;
  evaluado(c);
  EXPECT_EQ(c->x2, -1);
  EXPECT_EQ(c->y2, 1);
}

TEST_F(Evaluador, SegmentoVuelveCuandoSeSeparan) {
  elem *a = p(0, 0), *b = p(10, 0);
  elem* s = evaluado(f.crear(TIPO_SEGMENTO, a, b));
  b->x1 = 0.00009;
  EXPECT_EQ(evaluado(s)->definido, 0);
  EXPECT_EQ(s->x2, 10);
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
  EXPECT_EQ(arco->x2, 0);
  EXPECT_EQ(arco->y2, 10);
  EXPECT_EQ(arco->param1, 1);
  elem* inverso = evaluado(f.crear(TIPO_ARCO_TRES_PUNTOS, c, b, a));
  EXPECT_EQ(inverso->param1, 0);
  EXPECT_EQ(evaluado(f.crear(TIPO_ARCO_TRES_PUNTOS, p(0, 0), p(1, 1), p(2, 2)))->definido, 0);
  EXPECT_EQ(evaluado(f.crear(TIPO_ARCO_TRES_PUNTOS, a, p(10, 0.00005), c))->definido, 0);
}

TEST_F(Evaluador, Angulos) {
  struct caso {
    std::string nombre;
    punto_mundo a, v, b;
    double valor, radio;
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
    EXPECT_NEAR(e->x2, c.radio, 1e-12);
    EXPECT_EQ(e->y1, 0.13);
    EXPECT_EQ(e->padre1, c.intercambia ? b : a);
    EXPECT_EQ(e->padre3, c.intercambia ? a : b);
  }
  // An arm on the vertex keeps the old value.
  elem *a = p(10, 0), *v = p(0, 0);
  elem* e = evaluado(f.crear(TIPO_ANGULO, a, v, p(0, 10)));
  a->x1 = 0;
  evaluado(e);
  EXPECT_EQ(e->definido, 0);
  EXPECT_NEAR(e->x1, PI / 2, 1e-12);
  // Just past a straight angle by less than the tolerance: no exchange.
  elem* c = p(-10, -0.0005);
  e = evaluado(f.crear(TIPO_ANGULO, p(10, 0), v, c));
  EXPECT_EQ(e->padre3, c);
  EXPECT_GT(e->x1, PI);
}

TEST_F(Evaluador, PoligonoConLadoDegenerado) {
  elem *a = p(0, 0), *b = p(10, 0), *c = p(10, 0.00005);
  auto* pol = static_cast<poligono*>(evaluado(f.crear_con(TIPO_POLIGONO, {a, b, c})));
  EXPECT_EQ(pol->definido, 1);
  EXPECT_EQ(pol->lados[0].definido, 1);
  EXPECT_EQ(pol->lados[1].definido, 0);
  EXPECT_EQ(pol->lados[2].definido, 1);
  EXPECT_EQ(pol->lados[2].x1, 10);
  EXPECT_EQ(pol->lados[2].y2, 0);
}

// A side with an undefined vertex has no position of its own: it is undefined, and what is
// built on it too.
TEST_F(Evaluador, LadosFantasmaIndefinidos) {
  elem *a = p(0, 0), *b = p(10, 0), *c = p(0, 10);
  elem* m = f.crear(TIPO_PUNTO_MEDIO, b, p(20, 0));
  auto* pol = static_cast<poligono*>(f.crear_con(TIPO_POLIGONO, {a, m, c}));
  elem* corte = f.interseccion(&pol->lados[0], recta(TIPO_RECTA_DOS_PUNTOS, {5, -5}, {5, 5}));
  f.evaluar();
  ASSERT_EQ(corte->definido, 1);
  EXPECT_NEAR(corte->x1, 5, 1e-9);
  b->definido = 0;
  f.evaluar();
  EXPECT_EQ(pol->definido, 0);
  EXPECT_EQ(pol->lados[0].definido, 0);
  EXPECT_EQ(pol->lados[1].definido, 0);
  EXPECT_EQ(pol->lados[2].definido, 1);
  EXPECT_EQ(pol->lados[0].x2, 15);  // kept
  EXPECT_EQ(corte->definido, 0);
  b->definido = 1;
  f.evaluar();
  EXPECT_EQ(pol->definido, 1);
  EXPECT_EQ(corte->definido, 1);
}

// --- Undefined parents: undefined, geometry kept, back afterwards ---

TEST_F(Evaluador, PadreIndefinidoEnCadaTipo) {
  ejes* ejes_ = ejes_en({0, 0}, 40, 40);
  elem* rejilla = cuadricula_en(ejes_);
  struct caso {
    std::string nombre;
    std::function<elem*(std::vector<elem*>&)> hacer;  // fills the parents the case reads
  };
  auto P = [&](std::vector<elem*>& v, double x, double y) {
    elem* q = p(x, y);
    v.push_back(q);
    return q;
  };
  auto N = [&](std::vector<elem*>& v, double x) {
    elem* q = f.numero(x);
    v.push_back(q);
    return q;
  };
  const caso casos[] = {
      {"1",
       [&](auto& v) {
         elem* s = f.crear(TIPO_SEGMENTO, p(0, 0), p(4, 4));
         v.push_back(s);
         return f.sobre(s, 0.5);
       }},
      {"2",
       [&](auto& v) {
         elem* r = f.crear(TIPO_RECTA_DOS_PUNTOS, p(0, 0), p(4, 4));
         elem* s = f.crear(TIPO_RECTA_DOS_PUNTOS, p(0, 4), p(4, 0));
         v = {r, s};
         return f.interseccion(r, s);
       }},
      {"3", [&](auto& v) { return f.crear(3, P(v, 1, 1), P(v, 2, 3)); }},
      {"4", [&](auto& v) { return f.crear(4, P(v, 1, 1), P(v, 2, 3)); }},
      {"5",
       [&](auto& v) {
         return f.crear(5, P(v, 1, 1), nullptr, nullptr, {0, 0}, {1, 2});
       }},
      {"6", [&](auto& v) { return f.crear(6, P(v, 1, 1), P(v, 2, 3)); }},
      {"7",
       [&](auto& v) {
         return f.crear(7, P(v, 1, 1), nullptr, nullptr, {0, 0}, {1, 2});
       }},
      {"8", [&](auto& v) { return f.crear(8, P(v, 1, 1), P(v, 2, 3)); }},
      {"9",
       [&](auto& v) {
         elem* s = f.crear(13, p(0, 0), p(4, 4));
         v.push_back(s);
         return f.crear(9, s, P(v, 2, 3));
       }},
      {"10",
       [&](auto& v) {
         elem* s = f.crear(13, p(0, 0), p(4, 4));
         v.push_back(s);
         return f.crear(10, s, P(v, 2, 3));
       }},
      {"11", [&](auto& v) { return f.crear(11, P(v, 5, 0), P(v, 0, 0), P(v, 0, 5)); }},
      {"12", [&](auto& v) { return f.crear(12, P(v, 1, 1), P(v, 2, 3)); }},
      {"13", [&](auto& v) { return f.crear(13, P(v, 1, 1), P(v, 2, 3)); }},
      {"14",
       [&](auto& v) {
         return f.crear_con(14, {P(v, 0, 0), P(v, 5, 0), P(v, 0, 5)});
       }},
      {"16",
       [&](auto& v) {
         return f.crear(16, P(v, 1, 1), nullptr, nullptr, {0, 0}, {0, 3});
       }},
      {"17", [&](auto& v) { return f.crear(17, P(v, 1, 1), P(v, 2, 3)); }},
      {"18", [&](auto& v) { return f.crear(18, P(v, 1, 1), P(v, 2, 3), P(v, 4, 4)); }},
      {"19", [&](auto& v) { return f.crear(19, P(v, 5, 0), P(v, 0, 5), P(v, -5, 0)); }},
      {"20", [&](auto& v) { return f.crear(20, P(v, 5, 0), P(v, 0, 0), P(v, 0, 5)); }},
      {"21",
       [&](auto& v) {
         elem* s = f.crear(13, p(0, 0), p(4, 4));
         v.push_back(s);
         return f.crear(21, f.crear(19, p(5, 0), p(0, 5), p(-5, 0)), f.sobre(s, 0.3));
       }},
      {"22",
       [&](auto& v) {
         elem* s = f.crear(13, p(0, 0), p(4, 4));
         v.push_back(s);
         return f.crear(22, P(v, 3, 1), s);
       }},
      {"23", [&](auto& v) { return f.crear(23, P(v, 1, 1), P(v, 2, 3), P(v, 4, 4)); }},
      {"24", [&](auto& v) { return f.crear(24, P(v, 1, 1), P(v, 2, 3), N(v, 30)); }},
      {"25", [&](auto& v) { return f.crear(25, P(v, 1, 1), P(v, 2, 3), N(v, 2)); }},
      {"26",
       [&](auto& v) {
         elem* c = f.crear(17, p(0, 0), p(4, 0));
         v.push_back(c);
         return f.crear(26, c, P(v, 2, 3));
       }},
      {"27", [&](auto& v) { return f.crear(27, P(v, 1, 1), P(v, 2, 3), N(v, 1)); }},
      {"49",
       [&](auto& v) {
         v.push_back(ejes_);
         return f.crear(49, N(v, 1), N(v, 2), ejes_);
       }},
      {"59",
       [&](auto& v) {
         return f.crear(59, P(v, 1, 1), P(v, 2, 3), nullptr, {}, {0, 1});
       }},
      {"60",
       [&](auto& v) {
         v.push_back(ejes_);
         return f.crear(60, ejes_, nullptr, nullptr, {}, {1, 2});
       }},
      {"62",
       [&](auto& v) {
         v.push_back(rejilla);
         return f.crear(62, rejilla, nullptr, nullptr, {}, {1, 2});
       }},
  };
  for (const caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    std::vector<elem*> padres;
    elem* e = c.hacer(padres);
    f.evaluar();
    // Axes and grids are not computed here: they are set defined by hand.
    ejes_->definido = 1;
    rejilla->definido = 1;
    evaluar_elemento(e);
    ASSERT_EQ(e->definido, 1);
    const double antes[4] = {e->x1, e->y1, e->x2, e->y2};
    for (elem* q : padres) {
      q->definido = 0;
      evaluar_elemento(e);
      EXPECT_EQ(e->definido, 0) << "parent " << q->tipo;
      EXPECT_EQ(e->x1, antes[0]);
      EXPECT_EQ(e->y1, antes[1]);
      EXPECT_EQ(e->x2, antes[2]);
      EXPECT_EQ(e->y2, antes[3]);
      q->definido = 1;
      evaluar_elemento(e);
      EXPECT_EQ(e->definido, 1);
    }
    // A number parameter that has no value makes the element undefined too.
    for (elem* q : padres)
      if (q->tipo == TIPO_PARAMETRO) {
        q->param1 = VALOR_INDEFINIDO;
        EXPECT_EQ(evaluado(e)->definido, 0);
        q->param1 = VALOR_EXISTE;
        EXPECT_EQ(evaluado(e)->definido, 1);
      }
  }
}

// A locus does not look at its traced element's state, only at its driver's carrier.
TEST_F(Evaluador, LugarConTrazadoIndefinidoSigueDefinido) {
  elem* arco = evaluado(f.crear(TIPO_ARCO_TRES_PUNTOS, p(5, 0), p(0, 5), p(-5, 0)));
  elem* s = evaluado(f.crear(TIPO_SEGMENTO, p(0, 0), p(4, 4)));
  elem* l = evaluado(f.crear(TIPO_LUGAR_GEOMETRICO, arco, f.sobre(s, 0.3)));
  EXPECT_EQ(l->definido, 1);
  arco->definido = 0;
  EXPECT_EQ(evaluado(l)->definido, 1);
  s->definido = 0;
  EXPECT_EQ(evaluado(l)->definido, 0);
}

// --- The frame ---

TEST_F(Evaluador, TiposQueNoSeCalculanNoCambianNada) {
  const int32_t tipos[] = {TIPO_PUNTO_LIBRE,
                           TIPO_LADO_POLIGONO,
                           TIPO_TABLA,
                           TIPO_EJE_X,
                           TIPO_EJE_Y,
                           TIPO_COORDENADA_X,
                           TIPO_COORDENADA_Y,
                           TIPO_TEXTO,
                           TIPO_INTERSECCION,
                           TIPO_PARAMETRO,
                           TIPO_BOTON_OCULTAR_VER,
                           -3,
                           NUM_TIPOS,
                           1000};
  for (int32_t t : tipos)
    for (int32_t def : {0, 1}) {
      elem e;
      e.tipo = t;
      e.padre1 = p(1, 1);
      e.padre1->definido = 0;
      e.x1 = 1.5;
      e.y2 = INF;
      e.definido = def;
      e.param1 = 77;
      evaluar_elemento(&e);
      EXPECT_EQ(e.definido, def) << t;
      EXPECT_EQ(e.x1, 1.5) << t;
      EXPECT_EQ(e.y2, INF) << t;
      EXPECT_EQ(e.param1, 77) << t;
    }
  evaluar_elemento(nullptr);
}

// --- The fault guard: a value that is not finite never stays ---

TEST_F(Evaluador, ValoresNoFinitosDejanIndefinidoComoEstaba) {
  // A line of a distance type whose stored points coincide (a file can hold one).
  elem* r = evaluado(f.crear(TIPO_RECTA_POR_PUNTO, p(0, 0), nullptr, nullptr, {0, 0}, {1, 0}));
  elem* q = evaluado(f.sobre(r, 5));
  ASSERT_EQ(q->definido, 1);
  r->x2 = r->x1;
  r->y2 = r->y1;
  evaluado(q);
  EXPECT_EQ(q->definido, 0);
  EXPECT_EQ(q->x1, 5);
  EXPECT_EQ(q->y1, 0);
  EXPECT_EQ(q->y2, 5);

  // A homothety beyond the range of doubles.
  elem* k = f.numero(1e307);
  elem* h = evaluado(f.crear(TIPO_PUNTO_HOMOTETICO, p(100, 0), p(0, 0), f.numero(2)));
  ASSERT_EQ(h->x1, 200);
  h->padre3 = k;
  evaluado(h);
  EXPECT_EQ(h->definido, 0);
  EXPECT_EQ(h->x1, 200);

  // Vertices at infinity: the polygon and its sides as before.
  elem *a = p(0, 0), *b = p(10, 0), *c = p(0, 10);
  auto* pol = static_cast<poligono*>(evaluado(f.crear_con(TIPO_POLIGONO, {a, b, c})));
  b->x1 = INF;
  evaluado(pol);
  EXPECT_EQ(pol->definido, 0);
  EXPECT_EQ(pol->lados[0].x2, 10);
  EXPECT_EQ(pol->lados[0].definido, 0);
  EXPECT_EQ(pol->lados[1].x1, 10);
  b->x1 = 10;
  evaluado(pol);
  EXPECT_EQ(pol->definido, 1);
  EXPECT_EQ(pol->lados[0].definido, 1);

  // A displacement along a circle divides by the radius: zero is tested, not trapped.
  elem* centro = p(0, 0);
  elem* cir = evaluado(f.crear(TIPO_CIRCUNF_CENTRO_PUNTO, centro, p(10, 0)));
  elem* en_centro = evaluado(f.crear(TIPO_PUNTO_DESPLAZADO, p(0, 0), cir, f.numero(1)));
  EXPECT_EQ(en_centro->definido, 0);
  EXPECT_TRUE(std::isfinite(en_centro->x1));
}

// --- Damaged records: null parents and parents of other kinds than a case reads ---

TEST_F(Evaluador, PadresNulosNuncaSeLeen) {
  for (int32_t t = 0; t < NUM_TIPOS; ++t) {
    elem* e = reservar_por_tipo(t);
    if (!e) continue;
    e->definido = 1;
    if (t == TIPO_POLIGONO) {
      auto* pol = static_cast<poligono*>(e);
      pol->num_vertices = 3;
      pol->lados.resize(4);
    }
    evaluar_elemento(e);
    // A bitmap bound to nothing stays where the user put it.
    const bool sin_calculo =
        t == 0 || t == 38 || t == 47 || t == 57 || t == 63 || t == 66 || t == TIPO_BITMAP;
    EXPECT_EQ(e->definido, sin_calculo ? 1 : 0) << t;
    liberar_elemento(e);
  }
}

TEST_F(Evaluador, PadresDeOtraClaseQueLaQueSeLee) {
  elem *q = p(1, 1), *r = p(4, 5);
  ejes* a = ejes_en({0, 0}, 40, 40);
  elem* seg = evaluado(f.crear(TIPO_SEGMENTO, q, r));
  elem* eje_ajeno = f.crear(TIPO_EJE_X, nullptr);  // not made alone
  EXPECT_EQ(eje_ajeno, nullptr);
  // An axis line whose owner is not an axes element.
  elem eje;
  eje.tipo = TIPO_EJE_X;
  eje.definido = 1;
  eje.x2 = 10;
  eje.padre2 = q;
  // A circle without its centre, an arc without a point, a polygon with a missing vertex.
  elem* cir = evaluado(f.crear(TIPO_CIRCUNF_CENTRO_PUNTO, q, r));
  elem* arco = evaluado(f.crear(TIPO_ARCO_TRES_PUNTOS, p(5, 0), p(0, 5), p(-5, 0)));
  auto* pol = static_cast<poligono*>(evaluado(f.crear_con(TIPO_POLIGONO, {q, r, p(0, 9)})));
  elem* desplazado_eje = f.crear(TIPO_PUNTO_DESPLAZADO, q, &eje, f.numero(1));
  elem* desplazado_cir = f.crear(TIPO_PUNTO_DESPLAZADO, r, cir, f.numero(1));
  elem* sobre_arco = f.sobre(arco, 0.5);
  elem* coordenadas_sin_ejes = f.crear(TIPO_PUNTO_CON_COORDENADAS, f.numero(1), f.numero(1), q);
  elem* representado = f.crear(TIPO_PUNTO_REPRESENTADO, seg);
  elem* en_rejilla_punto = f.crear(TIPO_PUNTO_EN_CUADRICULA, q);
  elem* rejilla_ajena = f.crear(TIPO_CUADRICULA, q);
  rejilla_ajena->definido = 1;
  elem* en_rejilla_ajena = f.crear(TIPO_PUNTO_EN_CUADRICULA, rejilla_ajena);
  ejes* sin_origen = ejes_en({0, 0}, 40, 40);
  sin_origen->padre1 = nullptr;
  elem* representado_sin_origen = f.crear(TIPO_PUNTO_REPRESENTADO, sin_origen);
  elem* lugar_sin_soporte = f.crear(TIPO_LUGAR_GEOMETRICO, arco, f.crear(TIPO_PUNTO_EN_ELEMENTO));
  elem* lugar_de_libre = f.crear(TIPO_LUGAR_GEOMETRICO, arco, q);
  elem* lugar_sin_trazado = f.crear(TIPO_LUGAR_GEOMETRICO, nullptr, f.sobre(seg, 0.2));
  (void)a;
  cir->padre1 = nullptr;
  arco->padre3 = nullptr;
  pol->lados[1].padre2 = nullptr;
  for (elem* e : {desplazado_eje, desplazado_cir, sobre_arco, coordenadas_sin_ejes, representado,
                  en_rejilla_punto, en_rejilla_ajena, representado_sin_origen, lugar_sin_soporte,
                  lugar_de_libre, lugar_sin_trazado, static_cast<elem*>(pol)}) {
    e->definido = 1;
    evaluar_elemento(e);
    EXPECT_EQ(e->definido, 0) << e->tipo;
  }
  // More vertices than side records.
  auto* p2 = static_cast<poligono*>(evaluado(f.crear_con(TIPO_POLIGONO, {q, r, p(0, 9)})));
  p2->num_vertices = 7;
  EXPECT_EQ(evaluado(p2)->definido, 0);
  p2->num_vertices = 0;
  EXPECT_EQ(evaluado(p2)->definido, 0);
}

// Records of random types whose parents name any element (sub-elements too) and whose values
// are arbitrary: nothing is read past a record, nothing not finite is stored.
TEST_F(Evaluador, ArchivosHostilesAlAzar) {
  std::mt19937 g(7);
  std::vector<elem*> todos;
  generador_fabrica gen(f, 11);
  for (int i = 0; i < 150; ++i) gen.uno_mas();
  for (elem* e = f.doc->primero; e; e = e->siguiente) {
    todos.push_back(e);
    para_cada_subelemento(e, [&](elem* s) { todos.push_back(s); });
  }
  auto uno = [&] { return todos[std::uniform_int_distribution<size_t>(0, todos.size() - 1)(g)]; };
  const double valores[] = {0, 1, -1, 1e300, -1e300, 1e-300, 0.5, 3, 100};
  auto valor = [&] { return valores[std::uniform_int_distribution<int>(0, 8)(g)]; };
  for (int i = 0; i < 400; ++i) {
    elem* e = reservar_por_tipo(std::uniform_int_distribution<int>(0, NUM_TIPOS - 1)(g));
    if (!e) continue;
    e->padre1 = g() % 4 ? uno() : nullptr;
    e->padre2 = g() % 4 ? uno() : nullptr;
    e->padre3 = g() % 4 ? uno() : nullptr;
    e->param1 = static_cast<int32_t>(g() % 50) - 3;
    e->x1 = valor();
    e->y1 = valor();
    e->x2 = valor();
    e->y2 = valor();
    f.doc->ultimo->siguiente = e;
    f.doc->ultimo = e;
    todos.push_back(e);
  }
  for (int vuelta = 0; vuelta < 2; ++vuelta) f.evaluar();
  for (elem* e : todos) {
    if (e->tipo == TIPO_PUNTO_LIBRE || !e->definido) continue;
    EXPECT_TRUE(std::isfinite(e->x1) && std::isfinite(e->y1) && std::isfinite(e->x2) &&
                std::isfinite(e->y2))
        << e->tipo;
  }
}

// --- Locus decision ---

TEST_F(Evaluador, DecisionDelLugar) {
  elem* s = evaluado(f.crear(TIPO_SEGMENTO, p(0, 0), p(4, 4)));
  ejes* a = ejes_en({0, 0}, 40, 40);
  elem* rejilla = cuadricula_en(a);
  elem* en_seg = f.sobre(s, 0.5);
  elem* en_rejilla = f.crear(TIPO_PUNTO_EN_CUADRICULA, rejilla);
  elem* libre = p(3, 3);
  elem* trazado = f.crear(TIPO_PUNTO_MEDIO, en_seg, libre);
  elem* arco = evaluado(f.crear(TIPO_ARCO_TRES_PUNTOS, p(5, 0), p(0, 5), p(-5, 0)));
  elem* otro = p(9, 9);
  elem* seleccionado = p(8, 8);
  seleccionado->seleccionado = 1;
  elem* punto_en_elemento = f.sobre(s, 0.1);

  auto lugar_de = [&](elem* t, elem* d) { return f.crear(TIPO_LUGAR_GEOMETRICO, t, d); };
  elem* de_punto = lugar_de(trazado, en_seg);
  elem* segundo_de_punto = lugar_de(trazado, en_seg);
  elem* de_recta = lugar_de(s, en_seg);
  elem* de_arco = lugar_de(arco, en_seg);
  elem* de_lugar = lugar_de(de_recta, en_seg);
  elem* de_rejilla = lugar_de(trazado, en_rejilla);
  elem* de_libre = lugar_de(trazado, libre);
  elem* de_punto_en_seg = lugar_de(punto_en_elemento, en_seg);

  struct caso {
    std::string nombre;
    elem* lugar;
    int32_t arrastrando;
    elem* arrastrado;
    decision_lugar esperado;
  };
  const caso casos[] = {
      {"conductor libre", de_libre, 0, nullptr, LUGAR_INDEFINIDO},
      {"sin arrastre", de_punto, 0, nullptr, LUGAR_REMUESTREAR},
      {"arrastrando el conductor", de_punto, 1, en_seg, LUGAR_CONSERVAR},
      {"arrastrando el trazado", de_punto, 1, trazado, LUGAR_CONSERVAR},
      {"trazado de otro lugar antes", segundo_de_punto, 1, trazado, LUGAR_REMUESTREAR},
      {"arrastrando el trazado, punto en elemento", de_punto_en_seg, 1, punto_en_elemento,
       LUGAR_REMUESTREAR},
      {"arrastrando otro", de_punto, 1, otro, LUGAR_REMUESTREAR},
      {"arrastrando uno seleccionado", de_punto, 1, seleccionado, LUGAR_REMUESTREAR},
      {"sin candidato", de_punto, 1, nullptr, LUGAR_REMUESTREAR},
      {"candidato sin arrastre", de_punto, 0, en_seg, LUGAR_REMUESTREAR},
      {"lugar de una recta", de_recta, 1, en_seg, LUGAR_REMUESTREAR},
      {"lugar de un arco", de_arco, 0, nullptr, LUGAR_SIN_MUESTRAS},
      {"lugar de un lugar", de_lugar, 1, en_seg, LUGAR_SIN_MUESTRAS},
      {"conductor en cuadrícula", de_rejilla, 1, en_rejilla, LUGAR_REMUESTREAR},
  };
  for (const caso& c : casos)
    EXPECT_EQ(decidir_lugar(c.lugar, c.arrastrando, c.arrastrado), c.esperado) << c.nombre;

  // A selected driver is resampled even though it is the driver.
  en_seg->seleccionado = 1;
  EXPECT_EQ(decidir_lugar(de_punto, 1, en_seg), LUGAR_REMUESTREAR);
  en_seg->seleccionado = 0;
  // The carrier or grid undefined.
  s->definido = 0;
  EXPECT_EQ(decidir_lugar(de_arco, 0, nullptr), LUGAR_INDEFINIDO);
  rejilla->definido = 0;
  EXPECT_EQ(decidir_lugar(de_rejilla, 0, nullptr), LUGAR_INDEFINIDO);
  s->definido = 1;

  // The case reads the drag state through the globals.
  g_arrastrando = 1;
  g_candidatos[0] = en_seg;
  EXPECT_EQ(evaluado(de_punto)->definido, 1);
  g_candidatos[0] = nullptr;
  EXPECT_EQ(evaluado(de_punto)->definido, 1);
  EXPECT_EQ(static_cast<lugar*>(de_punto)->num_puntos, g_puntos_lugar);
}

// --- Passes over a list ---

TEST_F(Evaluador, ListaHastaLaParadaYMarcados) {
  elem *a = p(0, 0), *b = p(10, 0);
  elem* m1 = f.crear(TIPO_PUNTO_MEDIO, a, b);
  elem* m2 = f.crear(TIPO_PUNTO_MEDIO, m1, b);
  elem* m3 = f.crear(TIPO_PUNTO_MEDIO, m2, b);
  evaluar_lista(f.doc->primero, m3);
  EXPECT_EQ(m1->x1, 5);
  EXPECT_EQ(m2->x1, 7.5);
  EXPECT_EQ(m3->x1, 0);
  evaluar_lista(f.doc->primero, nullptr);
  EXPECT_EQ(m3->x1, 8.75);
  b->x1 = 20;
  m1->marca = 1;
  m3->marca = 1;
  evaluar_marcados(f.doc->primero);
  EXPECT_EQ(m1->x1, 10);
  EXPECT_EQ(m2->x1, 7.5);
  EXPECT_EQ(m3->x1, 13.75);
}

// Random constructions, random drags: the marked pass leaves exactly what a full pass leaves,
// and no value is ever not finite.
TEST(EvaluadorAlAzar, MarcadosIgualQueLista) {
  for (unsigned semilla = 1; semilla <= 6; ++semilla) {
    SCOPED_TRACE(semilla);
    fabrica_de_prueba f;
    generador_fabrica gen(f, semilla);
    for (int i = 0; i < 300; ++i) gen.uno_mas();
    f.evaluar();
    std::mt19937 g(semilla * 31);
    for (int paso = 0; paso < 40; ++paso) {
      elem* q = gen.uno(gen.libres);
      q->x1 += std::uniform_int_distribution<int>(-40, 40)(g);
      q->y1 += std::uniform_int_distribution<int>(-40, 40)(g);
      desmarcar_todo();
      marcar_elemento(q, 1);
      marcar_dependientes(q);
      evaluar_marcados(f.doc->primero);
      std::vector<elem> antes;
      for (elem* e = f.doc->primero; e; e = e->siguiente) {
        antes.push_back(*e);
        para_cada_subelemento(e, [&](elem* s) { antes.push_back(*s); });
      }
      f.evaluar();
      size_t i = 0;
      for (elem* e = f.doc->primero; e; e = e->siguiente) {
        auto igual = [&](const elem* x) {
          const elem& y = antes[i++];
          EXPECT_EQ(x->definido, y.definido) << "type " << x->tipo;
          EXPECT_EQ(x->x1, y.x1) << "type " << x->tipo;
          EXPECT_EQ(x->y1, y.y1) << "type " << x->tipo;
          EXPECT_EQ(x->x2, y.x2) << "type " << x->tipo;
          EXPECT_EQ(x->y2, y.y2) << "type " << x->tipo;
          EXPECT_EQ(x->padre1, y.padre1);
          EXPECT_EQ(x->param1, y.param1);
          EXPECT_TRUE(std::isfinite(x->x1) && std::isfinite(x->y1) && std::isfinite(x->x2) &&
                      std::isfinite(x->y2));
        };
        igual(e);
        para_cada_subelemento(e, [&](elem* s) { igual(s); });
      }
      if (::testing::Test::HasFailure()) return;
    }
  }
}

}  // namespace
