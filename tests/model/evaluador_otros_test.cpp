// Tests of the solver's cases of axes, grids, coordinates, name labels, checkers, conics,
// graphs, bitmaps, and of intersection points with conics.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#include "model/conicas.h"
#include "model/dependencias.h"
#include "model/evaluador.h"
#include "model/expresiones.h"
#include "model/lugares.h"
#include "model/puntos_interseccion.h"
#include "tests/comun/fabrica_prueba.h"

namespace {

constexpr double PI = std::numbers::pi;

class EvaluadorOtros : public ::testing::Test {
 protected:
  fabrica_de_prueba f;

  elem* p(double x, double y) { return f.libre(x, y); }
  static elem* ev(elem* e) {
    evaluar_elemento(e);
    return e;
  }
  ejes* ejes_en(double x, double y, double ux, double uy) {
    auto* a = static_cast<ejes*>(f.crear(TIPO_EJES, p(x, y)));
    a->unidad_x = ux;
    a->unidad_y = uy;
    ev(a);
    return a;
  }
  conica* conica_por(std::vector<punto_mundo> v) {
    std::vector<elem*> puntos;
    for (punto_mundo q : v) puntos.push_back(p(q.x, q.y));
    return static_cast<conica*>(ev(f.crear_con(TIPO_CONICA_CINCO_PUNTOS, puntos)));
  }
  nombre* nombre_de(elem* d, double t, punto_mundo desplazamiento = {}) {
    auto* n = static_cast<nombre*>(f.crear(TIPO_NOMBRE, d));
    n->y2 = t;
    n->desplazamiento = desplazamiento;
    return static_cast<nombre*>(ev(n));
  }
};

// --- Axes, grids, coordinates ---

TEST_F(EvaluadorOtros, EjesYCuadricula) {
  ejes* a = ejes_en(30, -10, 40, 25);
  ASSERT_EQ(a->definido, 1);
  EXPECT_EQ(a->eje_x->definido, 1);
  EXPECT_EQ(a->eje_x->x1, 30);
  EXPECT_EQ(a->eje_x->x2, 40);
  EXPECT_EQ(a->eje_x->y2, -10);
  EXPECT_EQ(a->eje_y->x2, 30);
  EXPECT_EQ(a->eje_y->y2, 0);
  EXPECT_EQ(a->unidad_y, 25);
  elem* g = ev(f.crear(TIPO_CUADRICULA, a));
  EXPECT_EQ(g->definido, 1);
  // The origin undefined: the axes, both axis lines and the grid with them.
  a->padre1->definido = 0;
  ev(a);
  EXPECT_EQ(a->definido, 0);
  EXPECT_EQ(a->eje_x->definido, 0);
  EXPECT_EQ(a->eje_y->definido, 0);
  EXPECT_EQ(ev(g)->definido, 0);
  a->padre1->definido = 1;
  // A polar plane has one unit: changing x changes y at the next evaluation.
  f.doc->sistema_coordenadas = SISTEMA_POLAR;
  a->unidad_x = 50;
  ev(a);
  EXPECT_EQ(a->unidad_y, 50);
  // A grid on something that is not axes (a damaged file).
  EXPECT_EQ(ev(f.crear(TIPO_CUADRICULA, p(0, 0)))->definido, 0);
}

TEST_F(EvaluadorOtros, CoordenadasRectangularesYPolares) {
  ejes* a = ejes_en(10, 10, 20, 40);
  struct caso {
    const char* nombre;
    punto_mundo punto;
    int32_t sistema, unidad, param1;
    double x, y;
  };
  const double VE = VALOR_EXISTE, VI = VALOR_INDEFINIDO;
  const caso casos[] = {
      {"rectangulares", {50, -30}, SISTEMA_RECTANGULAR, UNIDAD_ANGULO_DEG, int32_t(VE), 2, -1},
      {"origen polar", {10, 10}, SISTEMA_RECTANGULAR, UNIDAD_ANGULO_DEG, int32_t(VI), 0, 0},
      {"eje x negativo", {-30, 10}, SISTEMA_RECTANGULAR, UNIDAD_ANGULO_DEG, int32_t(VI), 2, 180},
      {"en radianes", {-30, 10}, SISTEMA_RECTANGULAR, UNIDAD_ANGULO_RAD, int32_t(VI), 2, PI},
      {"bajo el eje",
       {30, -30},
       SISTEMA_RECTANGULAR,
       UNIDAD_ANGULO_GRA,
       int32_t(VI),
       std::sqrt(2.0),
       -50},
      {"documento polar", {10, 50}, SISTEMA_POLAR, UNIDAD_ANGULO_DEG, 0, 1, 90},
      {"rectangulares en documento polar",
       {10, 50},
       SISTEMA_POLAR,
       UNIDAD_ANGULO_DEG,
       int32_t(VE),
       0,
       1},
  };
  for (const caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    f.doc->sistema_coordenadas = c.sistema;
    f.doc->unidad_angulo = c.unidad;
    auto* co =
        static_cast<coordenadas*>(f.crear(TIPO_COORDENADAS_PUNTO, p(c.punto.x, c.punto.y), a));
    co->param1 = c.param1;
    ev(co);
    ASSERT_EQ(co->definido, 1);
    EXPECT_EQ(co->coord_x->definido, 1);
    EXPECT_NEAR(co->coord_x->x1, c.x, 1e-12);
    EXPECT_NEAR(co->coord_y->x1, c.y, 1e-12);
  }
  // A zero unit, or undefined axes: undefined with both parts, nothing that is not a number.
  f.doc->sistema_coordenadas = SISTEMA_RECTANGULAR;
  auto* co = static_cast<coordenadas*>(f.crear(TIPO_COORDENADAS_PUNTO, p(1, 1), a));
  co->param1 = VALOR_EXISTE;
  a->unidad_x = 0;
  ev(co);
  EXPECT_EQ(co->definido, 0);
  EXPECT_EQ(co->coord_y->definido, 0);
  EXPECT_TRUE(std::isfinite(co->coord_x->x1));
  a->unidad_x = 20;
  EXPECT_EQ(ev(co)->definido, 1);
  a->definido = 0;
  EXPECT_EQ(ev(co)->definido, 0);
}

// --- Name labels ---

TEST_F(EvaluadorOtros, NombreSobreCadaClase) {
  elem *a = p(0, 0), *b = p(10, 0), *c = p(0, 10);
  elem* seg = ev(f.crear(TIPO_SEGMENTO, a, b));
  elem* rec = ev(f.crear(TIPO_RECTA_DOS_PUNTOS, a, c));
  elem* cir = ev(f.crear(TIPO_CIRCUNF_CENTRO_PUNTO, a, b));
  elem* arco = ev(f.crear(TIPO_ARCO_TRES_PUNTOS, b, c, p(-10, 0)));
  elem* pol = ev(f.crear_con(TIPO_POLIGONO, {a, b, c}));
  elem* ang = ev(f.crear(TIPO_ANGULO, b, a, c));
  conica* con = conica_por({{20, 0}, {0, 10}, {-20, 0}, {0, -10}, {12, 8}});
  struct caso {
    const char* nombre;
    elem* d;
    double t;
    punto_mundo esperado;
  };
  const double s = std::sqrt(0.5);
  const caso casos[] = {
      {"punto", b, 7, {14, -4}},
      {"segmento a la mitad", seg, 0.5, {9, -4}},
      {"recta a una distancia", rec, 5, {4, 1}},
      {"circunferencia en un ángulo", cir, PI / 2, {4, 6}},
      {"arco a la mitad", arco, 0.5, {4, 6}},
      {"polígono en su segundo lado", pol, 1.5, {9, 1}},
      {"ángulo sobre la bisectriz", ang, 0, {8 * s + 4, 8 * s - 4}},
      {"cónica en su muestra 30", con, 30, {con->muestras[30].x + 4, con->muestras[30].y - 4}},
  };
  for (const caso& k : casos) {
    SCOPED_TRACE(k.nombre);
    nombre* n = nombre_de(k.d, k.t, {4, 4});
    ASSERT_EQ(n->definido, 1);
    EXPECT_NEAR(n->posicion.x, k.esperado.x, 1e-9);
    EXPECT_NEAR(n->posicion.y, k.esperado.y, 1e-9);
  }
  // The angle's anchor is also stored in the label's own point.
  nombre* n = nombre_de(ang, 0);
  EXPECT_NEAR(n->x1, 8 * s, 1e-9);
  EXPECT_NEAR(n->y1, 8 * s, 1e-9);
  // Kinds with no anchor keep the position they had.
  n = nombre_de(f.numero(3), 0);
  EXPECT_EQ(n->definido, 1);
  n->posicion = {5, 6};
  ev(n);
  EXPECT_EQ(n->posicion.x, 5);
}

TEST_F(EvaluadorOtros, NombreSobreLugaresYGraficas) {
  elem* seg = ev(f.crear(TIPO_SEGMENTO, p(0, 0), p(10, 0)));
  elem* d = ev(f.sobre(seg, 0.2));
  elem* t = ev(f.crear(TIPO_PUNTO_MEDIO, d, p(0, 4)));
  auto* l = static_cast<lugar*>(f.crear(TIPO_LUGAR_GEOMETRICO, t, d));
  fijar_puntos_lugar(l, 20);
  nombre* n = nombre_de(l, 0.6);
  ASSERT_EQ(n->param1, 1);
  EXPECT_DOUBLE_EQ(n->posicion.x, 3);
  EXPECT_DOUBLE_EQ(n->posicion.y, 2);
  EXPECT_EQ(d->y2, 0.2);
  // A name shown inside its element's text: no anchor.
  n->param1 = 0;
  n->posicion = {-1, -1};
  ev(n);
  EXPECT_EQ(n->posicion.x, -1);
  // A label on a graph with param1 set (a file) is placed as a point on the graph is.
  ejes* a = ejes_en(0, 0, 40, 40);
  auto* fn = f.anadir<funcion>(TIPO_FUNCION);
  fn->fuente = new tFont{};
  ASSERT_EQ(compilar_en_funcion(*fn, "X*X", {}, {}, FUNCION_Y_DE_X), 1);
  ev(fn);
  auto* g = static_cast<lugar*>(ev(f.crear(TIPO_REPRESENTACION_FUNCION, fn, a)));
  g->y1 = 0;
  g->x2 = 2;
  ev(g);
  nombre* en_grafica = nombre_de(g, 0.5);
  EXPECT_EQ(en_grafica->param1, 0);
  en_grafica->param1 = 1;
  ev(en_grafica);
  EXPECT_EQ(en_grafica->definido, 1);
  EXPECT_DOUBLE_EQ(en_grafica->posicion.x, 40);
  EXPECT_DOUBLE_EQ(en_grafica->posicion.y, 40);
  EXPECT_EQ(a->padre1->x1, 0);
  // Likewise a label with param1 set on a locus of grid nodes writes nothing into the node.
  elem* rejilla = ev(f.crear(TIPO_CUADRICULA, a));
  elem* nodo = ev(f.crear(TIPO_PUNTO_EN_CUADRICULA, rejilla));
  nodo->x2 = 1;
  nodo->y2 = 2;
  auto* de_nodos = static_cast<lugar*>(
      ev(f.crear(TIPO_LUGAR_GEOMETRICO, ev(f.crear(TIPO_PUNTO_MEDIO, nodo, p(0, 0))), nodo)));
  nombre* en_nodos = nombre_de(de_nodos, 0.5);
  en_nodos->param1 = 1;
  en_nodos->posicion = {7, 7};
  ev(en_nodos);
  EXPECT_EQ(en_nodos->definido, 1);
  EXPECT_EQ(en_nodos->posicion.x, 7);
  EXPECT_EQ(nodo->y2, 2);
}

// A label whose owner was deleted directly is undefined, never read through a null owner.
TEST_F(EvaluadorOtros, NombreSinDuenoYDuenosAjenos) {
  elem* q = p(3, 3);
  nombre* n = nombre_de(q, 0);
  ASSERT_EQ(n->definido, 1);
  eliminar_elemento(q);
  ASSERT_EQ(n->padre1, nullptr);
  EXPECT_EQ(ev(n)->definido, 0);
  // Owners of the right kind but not of the record the anchor reads (a damaged file).
  elem ajeno;
  ajeno.definido = 1;
  ajeno.tipo = TIPO_LADO_POLIGONO;  // a segment kind without end points
  n = nombre_de(p(0, 0), 0.5);
  n->padre1 = &ajeno;
  EXPECT_EQ(ev(n)->definido, 0);
}

// --- Checkers ---

TEST_F(EvaluadorOtros, Comprobadores) {
  elem *a = p(0, 0), *b = p(10, 0), *c = p(0, 10), *m = p(5, 0), *fuera = p(20, 0);
  elem* seg = ev(f.crear(TIPO_SEGMENTO, a, b));
  elem* paralelo = ev(f.crear(TIPO_SEGMENTO, p(0, 5), p(10, 5)));
  elem* vertical = ev(f.crear(TIPO_SEGMENTO, a, c));
  elem* recta = ev(f.crear(TIPO_RECTA_DOS_PUNTOS, a, b));
  elem* rayo = ev(f.crear(TIPO_SEMIRECTA_DOS_PUNTOS, m, b));
  elem* cir = ev(f.crear(TIPO_CIRCUNF_CENTRO_PUNTO, a, b));
  elem* arco = ev(f.crear(TIPO_ARCO_TRES_PUNTOS, b, c, p(-10, 0)));
  conica* con = conica_por({{20, 0}, {0, 10}, {-20, 0}, {0, -10}, {12, 8}});
  elem* pol = ev(f.crear_con(TIPO_POLIGONO, {a, b, c}));
  elem* abajo = p(0, -10);
  struct caso {
    const char* nombre;
    int32_t tipo;
    elem *p1, *p2, *p3;
    int32_t esperado;
  };
  const caso casos[] = {
      {"paralelos", TIPO_COMPROBADOR_PARALELISMO, seg, paralelo, nullptr, 1},
      {"no paralelos", TIPO_COMPROBADOR_PARALELISMO, seg, vertical, nullptr, 0},
      {"perpendiculares", TIPO_COMPROBADOR_PERPENDICULARIDAD, seg, vertical, nullptr, 1},
      {"no perpendiculares", TIPO_COMPROBADOR_PERPENDICULARIDAD, seg, paralelo, nullptr, 0},
      {"en el segmento", TIPO_COMPROBADOR_PERTENENCIA, m, seg, nullptr, 1},
      {"en la prolongación del segmento", TIPO_COMPROBADOR_PERTENENCIA, fuera, seg, nullptr, 0},
      {"pero en la recta", TIPO_COMPROBADOR_PERTENENCIA, fuera, recta, nullptr, 1},
      {"en el rayo", TIPO_COMPROBADOR_PERTENENCIA, fuera, rayo, nullptr, 1},
      {"tras el origen del rayo", TIPO_COMPROBADOR_PERTENENCIA, a, rayo, nullptr, 0},
      {"en la circunferencia", TIPO_COMPROBADOR_PERTENENCIA, c, cir, nullptr, 1},
      {"dentro del círculo", TIPO_COMPROBADOR_PERTENENCIA, m, cir, nullptr, 0},
      {"en el arco", TIPO_COMPROBADOR_PERTENENCIA, c, arco, nullptr, 1},
      {"en su circunferencia, fuera del arco", TIPO_COMPROBADOR_PERTENENCIA, abajo, arco, nullptr,
       0},
      {"en la cónica", TIPO_COMPROBADOR_PERTENENCIA, con->puntos[4], con, nullptr, 1},
      {"fuera de la cónica", TIPO_COMPROBADOR_PERTENENCIA, m, con, nullptr, 0},
      {"equidistan", TIPO_COMPROBADOR_EQUIDISTANCIA, a, b, c, 1},
      {"no equidistan", TIPO_COMPROBADOR_EQUIDISTANCIA, a, b, m, 0},
      {"alineados", TIPO_COMPROBADOR_ALINEACION, a, m, fuera, 1},
      {"dos coinciden", TIPO_COMPROBADOR_ALINEACION, a, a, c, 1},
      {"no alineados", TIPO_COMPROBADOR_ALINEACION, a, b, c, 0},
  };
  for (const caso& k : casos) {
    elem* e = f.crear(k.tipo, k.p1, k.p2, k.p3);
    e->param1 = 77;
    ev(e);
    EXPECT_EQ(e->definido, 1) << k.nombre;
    EXPECT_EQ(e->param1, k.esperado) << k.nombre;
  }
  // Against a polygon the incidence checker keeps its previous verdict.
  elem* e = f.crear(TIPO_COMPROBADOR_PERTENENCIA, m, pol);
  e->param1 = 77;
  EXPECT_EQ(ev(e)->param1, 77);
  EXPECT_EQ(e->definido, 1);
  // An undefined parent, or a point that is not a number, makes it undefined.
  b->definido = 0;
  EXPECT_EQ(ev(f.crear(TIPO_COMPROBADOR_EQUIDISTANCIA, a, b, c))->definido, 0);
  b->definido = 1;
  elem* lejos = p(std::numeric_limits<double>::infinity(), 0);
  EXPECT_EQ(ev(f.crear(TIPO_COMPROBADOR_PERTENENCIA, lejos, recta))->definido, 0);
  EXPECT_EQ(ev(f.crear(TIPO_COMPROBADOR_ALINEACION, lejos, a, b))->definido, 0);
}

// --- Conics ---

TEST_F(EvaluadorOtros, ConicaPorCincoPuntos) {
  conica* elipse = conica_por({{20, 0}, {0, 10}, {-20, 0}, {0, -10}, {12, 8}});
  ASSERT_EQ(elipse->definido, 1);
  EXPECT_EQ(elipse->forma, CONICA_ELIPSE);
  for (const punto_mundo& m : elipse->muestras)
    EXPECT_NEAR(m.x * m.x / 400 + m.y * m.y / 100, 1, 1e-9);
  // Three collinear points: a degenerate pair of lines, samples 0 to 3, the rest unused.
  conica* rectas = conica_por({{0, 0}, {10, 0}, {20, 0}, {0, 5}, {10, 5}});
  ASSERT_EQ(rectas->definido, 1);
  EXPECT_EQ(rectas->forma, CONICA_PARABOLA_DEGENERADA);
  EXPECT_NEAR(rectas->muestras[0].y, 0, 1e-9);
  EXPECT_NEAR(rectas->muestras[1].y, 0, 1e-9);
  EXPECT_NEAR(rectas->muestras[2].y, 5, 1e-9);
  EXPECT_NEAR(std::fabs(rectas->muestras[1].x - rectas->muestras[0].x), 20000, 1e-6);
  for (size_t i = 4; i < 120; ++i) {
    EXPECT_EQ(rectas->muestras[i].x, 1e9);
    EXPECT_EQ(rectas->muestras[i].y, 1e9);
  }
  conica* cruzadas = conica_por({{0, 0}, {10, 10}, {20, 20}, {0, 20}, {20, 0}});
  EXPECT_EQ(cruzadas->definido, 1);
  EXPECT_EQ(cruzadas->forma, CONICA_HIPERBOLA_DEGENERADA);
  // A repeated point: no fit; the conic keeps what it had.
  conica* doble = conica_por({{20, 0}, {0, 10}, {-20, 0}, {0, -10}, {0, -10}});
  EXPECT_EQ(doble->definido, 0);
  // An undefined point.
  elipse->puntos[2]->definido = 0;
  const auto antes = elipse->muestras;
  EXPECT_EQ(ev(elipse)->definido, 0);
  EXPECT_EQ(elipse->muestras[7].x, antes[7].x);
  elipse->puntos[2]->definido = 1;
  EXPECT_EQ(ev(elipse)->definido, 1);
  // A point beyond the range of doubles leaves it undefined, with nothing that is not a number.
  elipse->puntos[4]->x1 = 1e308;
  EXPECT_EQ(ev(elipse)->definido, 0);
  for (const punto_mundo& m : elipse->muestras)
    ASSERT_TRUE(std::isfinite(m.x) && std::isfinite(m.y));
  EXPECT_TRUE(std::isfinite(elipse->coeficientes[0]));
}

// Conics through random points: every sample of a proper conic satisfies its equation, within a
// tolerance that grows with the conic's size.
TEST_F(EvaluadorOtros, MuestrasSobreLaConicaAlAzar) {
  std::mt19937 g(5);
  std::uniform_real_distribution<double> u(-200, 200);
  int probadas = 0;
  for (int vuelta = 0; vuelta < 400; ++vuelta) {
    conica* k = conica_por({{u(g), u(g)}, {u(g), u(g)}, {u(g), u(g)}, {u(g), u(g)}, {u(g), u(g)}});
    if (!k->definido || k->forma > CONICA_PARABOLA) continue;
    forma_matricial m{};
    punto_mundo t;
    double theta;
    reducir_conica(clasificar_conica(nullptr, k->coeficientes), k->coeficientes, m, t, theta);
    if (!(std::fabs(m[5]) >= 0.0001)) continue;
    ++probadas;
    const coef_conica& c = k->coeficientes;
    for (const punto_mundo& q : k->muestras) {
      // The gradient's size turns the residual into a distance from the curve.
      const double gx = derivada_x_conica(q.x, q.y, c), gy = derivada_y_conica(q.x, q.y, c);
      const double d = std::fabs(valor_conica(q.x, q.y, c)) / std::max(std::hypot(gx, gy), 1e-12);
      const double tam = std::max({1.0, std::fabs(q.x), std::fabs(q.y)});
      ASSERT_LT(d, 1e-6 * tam) << vuelta;
    }
  }
  EXPECT_GT(probadas, 100);
}

// A turned and shifted ellipse samples as the axis-aligned one, turned and shifted.
TEST_F(EvaluadorOtros, ElipseGiradaYDesplazada) {
  const double a = PI / 6, ca = std::cos(a), sa = std::sin(a);
  auto colocar = [&](punto_mundo q) {
    return punto_mundo{5 + q.x * ca - q.y * sa, 5 + q.x * sa + q.y * ca};
  };
  const std::vector<punto_mundo> base = {
      {2, 0}, {0, 1}, {-2, 0}, {0, -1}, {std::sqrt(2.0), std::sqrt(0.5)}};
  std::vector<punto_mundo> girados;
  for (punto_mundo q : base) girados.push_back(colocar(q));
  conica* recta = conica_por(base);
  conica* girada = conica_por(girados);
  ASSERT_EQ(recta->definido, 1);
  ASSERT_EQ(girada->definido, 1);
  EXPECT_EQ(girada->forma, CONICA_ELIPSE);
  for (size_t i = 0; i < 120; ++i) {
    const punto_mundo q = colocar(recta->muestras[i]);
    EXPECT_NEAR(girada->muestras[i].x, q.x, 1e-6) << i;
    EXPECT_NEAR(girada->muestras[i].y, q.y, 1e-6) << i;
  }
}

// --- Intersection points of conics with conics, circles and arcs ---

TEST_F(EvaluadorOtros, PuntosDeCorteDeConicas) {
  conica* elipse = conica_por({{200, 0}, {0, 100}, {-200, 0}, {0, -100}, {120, 80}});
  elem* o = p(0, 0);
  elem* cir = ev(f.crear(TIPO_CIRCUNF_CENTRO_PUNTO, o, p(150, 0)));
  // Crossings of x²/200² + y²/100² = 1 with x² + y² = 150².
  const double cx = std::sqrt((150.0 * 150 - 100.0 * 100) / (1 - 100.0 * 100 / (200.0 * 200)));
  const double cy = std::sqrt(150.0 * 150 - cx * cx);
  std::vector<punto_mundo> esperados = {{cx, cy}, {cx, -cy}, {-cx, cy}, {-cx, -cy}};
  auto es_uno_de = [&](const elem* e) {
    for (punto_mundo q : esperados)
      if (std::hypot(e->x1 - q.x, e->y1 - q.y) < 1e-6) return true;
    return false;
  };
  std::vector<elem*> con_cir;
  for (int raiz = 0; raiz < 4; ++raiz) con_cir.push_back(ev(f.interseccion(elipse, cir, raiz)));
  for (int raiz = 0; raiz < 4; ++raiz) {
    SCOPED_TRACE(raiz);
    elem* e = con_cir[size_t(raiz)];
    EXPECT_EQ(e->param1, INTER_CONICA_CIRCUNF_1 + raiz);
    ASSERT_EQ(e->definido, 1);
    EXPECT_TRUE(es_uno_de(e)) << e->x1 << " " << e->y1;
    for (int otra = 0; otra < raiz; ++otra)
      EXPECT_GT(std::hypot(e->x1 - con_cir[size_t(otra)]->x1, e->y1 - con_cir[size_t(otra)]->y1),
                1);
  }
  // The same circle as a conic: the same four points, Newton on both conics.
  conica* como_conica = conica_por({{150, 0}, {0, 150}, {-150, 0}, {0, -150}, {90, 120}});
  for (int raiz = 0; raiz < 4; ++raiz) {
    elem* e = ev(f.interseccion(elipse, como_conica, raiz));
    EXPECT_EQ(e->param1, INTER_CONICA_CONICA_1 + raiz);
    ASSERT_EQ(e->definido, 1) << raiz;
    EXPECT_TRUE(es_uno_de(e)) << raiz;
  }
  // An arc over the upper half keeps only the upper points.
  elem* arco = ev(f.crear(TIPO_ARCO_TRES_PUNTOS, p(150, 0), p(0, 150), p(-150, 0)));
  int arriba = 0;
  for (int raiz = 0; raiz < 4; ++raiz) {
    elem* e = ev(f.interseccion(arco, elipse, raiz));
    EXPECT_EQ(e->param1, INTER_CONICA_ARCO_1 + raiz);
    if (e->definido) {
      ++arriba;
      EXPECT_GT(e->y1, 0);
    }
  }
  EXPECT_EQ(arriba, 2);
  // A conic through five points of a circle, with that circle: one curve, no point.
  elem* c5 = ev(f.crear(TIPO_CIRCUNF_CENTRO_PUNTO, o, p(1, 0)));
  std::vector<punto_mundo> de_circulo;
  for (int k = 0; k < 5; ++k) de_circulo.push_back({std::cos(double(k)), std::sin(double(k))});
  conica* misma = conica_por(de_circulo);
  ASSERT_EQ(misma->definido, 1);
  for (int raiz = 0; raiz < 4; ++raiz) {
    elem* e = ev(f.interseccion(misma, c5, raiz));
    EXPECT_EQ(e->param1, INTER_CONICA_CIRCUNF_1 + raiz);
    EXPECT_EQ(e->definido, 0) << raiz;
  }
  // Too few crossings for the root asked for.
  elem* lejos = ev(f.crear(TIPO_CIRCUNF_CENTRO_PUNTO, p(1000, 0), p(1010, 0)));
  EXPECT_EQ(ev(f.interseccion(elipse, lejos, 0))->definido, 0);
}

// --- Graphs and bitmaps ---

TEST_F(EvaluadorOtros, GraficaDefinidaConSuFuncionYSusEjes) {
  ejes* a = ejes_en(0, 0, 40, 40);
  auto* fn = f.anadir<funcion>(TIPO_FUNCION);
  fn->fuente = new tFont{};
  ASSERT_EQ(compilar_en_funcion(*fn, "X+1", {}, {}, FUNCION_Y_DE_X), 1);
  ev(fn);
  auto* g = static_cast<lugar*>(ev(f.crear(TIPO_REPRESENTACION_FUNCION, fn, a)));
  ASSERT_EQ(g->definido, 1);
  EXPECT_EQ(g->num_puntos, 250);
  fn->definido = 0;
  EXPECT_EQ(ev(g)->definido, 0);
  fn->definido = 1;
  g->padre1 = p(0, 0);  // not a function (a damaged file)
  EXPECT_EQ(ev(g)->definido, 0);
}

TEST_F(EvaluadorOtros, Bitmaps) {
  TBitmap imagen;
  imagen.ancho = 100;
  imagen.alto = 50;
  g_bitmap_insertado = &imagen;
  elem* q = p(0, 0);
  struct caso {
    int32_t ancla;
    punto_mundo arriba_izquierda;
  };
  const caso casos[] = {{1, {0, 0}},  {2, {-50, 0}},  {3, {-100, 0}},
                        {4, {0, 25}}, {5, {-50, 25}}, {6, {-100, 25}},
                        {7, {0, 50}}, {8, {-50, 50}}, {9, {-100, 50}}};
  for (const caso& c : casos) {
    elem* b = f.crear(TIPO_BITMAP, q);
    b->param1 = c.ancla;
    ev(b);
    ASSERT_EQ(b->definido, 1) << c.ancla;
    EXPECT_EQ(b->x1, c.arriba_izquierda.x) << c.ancla;
    EXPECT_EQ(b->y1, c.arriba_izquierda.y) << c.ancla;
    EXPECT_EQ(b->x2, c.arriba_izquierda.x + 100) << c.ancla;
    EXPECT_EQ(b->y2, c.arriba_izquierda.y - 50) << c.ancla;
  }
  // Another code keeps the old corner; the flag follows the point.
  elem* b = f.crear(TIPO_BITMAP, q, nullptr, nullptr, {7, 8});
  b->param1 = 12;
  ev(b);
  EXPECT_EQ(b->x1, 7);
  EXPECT_EQ(b->y2, 8 - 50);
  q->definido = 0;
  EXPECT_EQ(ev(b)->definido, 0);
  q->definido = 1;
  // Stretched along a segment, and free.
  elem* seg = ev(f.crear(TIPO_SEGMENTO, p(-5, 6), p(30, -40)));
  elem* estirado = ev(f.crear(TIPO_BITMAP, seg));
  EXPECT_EQ(estirado->x1, -5);
  EXPECT_EQ(estirado->y2, -40);
  seg->definido = 0;
  EXPECT_EQ(ev(estirado)->definido, 0);
  elem* libre = ev(f.crear(TIPO_BITMAP, nullptr, nullptr, nullptr, {3, 4}));
  EXPECT_EQ(libre->definido, 1);
  EXPECT_EQ(libre->x2, 103);
  EXPECT_EQ(libre->y2, -46);
  g_bitmap_insertado = nullptr;
}

}  // namespace
