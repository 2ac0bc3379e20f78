// Tests of loci and function graphs: sweeps, gaps, grids, positions, continuity, intersections
// with sampled curves, re-entry, and that every walk leaves the construction as it was.
#include "model/lugares.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "model/calculo.h"
#include "model/dependencias.h"
#include "model/expresiones.h"
#include "model/posiciones.h"
#include "model/puntos_interseccion.h"
#include "platform/lienzo_grabador.h"
#include "tests/comun/fabrica_prueba.h"
#include "view/deteccion.h"
#include "view/lugares_curvas.h"
#include "view/textos.h"
#include "view/vista.h"

namespace {

constexpr double PI = std::numbers::pi;

class Lugares : public ::testing::Test {
 protected:
  fabrica_de_prueba f;

  elem* p(double x, double y) { return f.libre(x, y); }
  static elem* ev(elem* e) {
    evaluar_elemento(e);
    return e;
  }
  // A count as a file would give it, then a sampling.
  static lugar* con_muestras(elem* e, int n) {
    auto* l = static_cast<lugar*>(e);
    l->num_pedidos = n;
    l->puntos.assign(size_t(std::max(n, 0)), {});
    l->puntos2.assign(size_t(std::max(n, 0)), {});
    l->parametros.assign(size_t(std::max(n, 0)), 0.0);
    l->colores.assign(size_t(std::max(n, 0)), 0);
    evaluar_elemento(l);
    return l;
  }
  lugar* lugar_de(elem* t, elem* d, int n) {
    return con_muestras(f.crear(TIPO_LUGAR_GEOMETRICO, t, d), n);
  }
  void ventana(double izquierda, double arriba, double derecha, double abajo) {
    f.doc->izquierda = izquierda;
    f.doc->arriba = arriba;
    f.doc->derecha = derecha;
    f.doc->abajo = abajo;
    fijar_vista(f.doc, 0);
  }
  ejes* ejes_en(double x, double y, double unidad) {
    auto* a = static_cast<ejes*>(f.crear(TIPO_EJES, p(x, y)));
    a->unidad_x = a->unidad_y = unidad;
    ev(a);
    return a;
  }
  funcion* funcion_de(const std::string& texto, int tipo) {
    auto* fn = f.anadir<funcion>(TIPO_FUNCION);
    fn->fuente = new tFont{};
    EXPECT_EQ(compilar_en_funcion(*fn, texto, {}, {}, tipo), 1) << texto;
    ev(fn);
    return fn;
  }
  lugar* grafica(funcion* fn, ejes* a) {
    return static_cast<lugar*>(ev(f.crear(TIPO_REPRESENTACION_FUNCION, fn, a)));
  }
};

// --- The sweep of the driver ---

TEST_F(Lugares, BarridoPorSoporteYCierre) {
  elem *a = p(0, 0), *b = p(100, 0), *c = p(0, 100), *q = p(7, 3);
  elem* seg = ev(f.crear(TIPO_SEGMENTO, a, b));
  elem* recta2 = ev(f.crear(TIPO_RECTA_DOS_PUNTOS, a, b));
  elem* recta1 = ev(f.crear(TIPO_RECTA_POR_PUNTO, a, nullptr, nullptr, {0, 0}, {1, 0}));
  elem* semi2 = ev(f.crear(TIPO_SEMIRECTA_DOS_PUNTOS, a, c));
  elem* semi1 = ev(f.crear(TIPO_SEMIRECTA_POR_PUNTO, a, nullptr, nullptr, {0, 0}, {0, 1}));
  elem* cir = ev(f.crear(TIPO_CIRCUNF_CENTRO_PUNTO, a, b));
  elem* arco = ev(f.crear(TIPO_ARCO_TRES_PUNTOS, b, c, p(-100, 0)));
  elem* pol = ev(f.crear_con(TIPO_POLIGONO, {a, b, c}));
  elem* con = ev(f.crear_con(TIPO_CONICA_CINCO_PUNTOS,
                             {p(200, 0), p(0, 100), p(-200, 0), p(0, -100), p(120, 80)}));
  ASSERT_EQ(con->definido, 1);
  struct caso {
    std::string nombre;
    elem* soporte;
    int n;
    std::function<double(int)> valor;
    int cerrado;
  };
  const caso casos[] = {
      {"segmento, ambos extremos", seg, 50, [](int i) { return i / 49.0; }, 0},
      {"arco, ambos extremos", arco, 11, [](int i) { return i / 10.0; }, 0},
      {"recta por dos puntos", recta2, 20, [](int i) { return i * 30.0 / 20 - 15.0; }, 0},
      {"recta de distancia", recta1, 20, [](int i) { return 3000.0 * i / 20 - 1500; }, 0},
      {"semirrecta por dos puntos", semi2, 10, [](int i) { return i * 15.0 / 10; }, 0},
      {"semirrecta de distancia", semi1, 10, [](int i) { return 1500.0 * i / 10; }, 0},
      {"circunferencia, sin 2 pi", cir, 50, [](int i) { return 2 * PI * i / 50; }, 1},
      {"polígono", pol, 12, [](int i) { return 3.0 * i / 12; }, 1},
      {"cónica", con, 24, [](int i) { return 120.0 * i / 24; }, 1},
  };
  for (const caso& k : casos) {
    SCOPED_TRACE(k.nombre);
    elem* d = ev(f.sobre(k.soporte, 0.25));
    lugar* l = lugar_de(ev(f.crear(TIPO_PUNTO_MEDIO, d, q)), d, k.n);
    ASSERT_EQ(l->definido, 1);
    ASSERT_EQ(l->num_puntos, k.n);
    EXPECT_EQ(l->param1, k.cerrado);
    for (int i = 0; i < k.n; ++i) EXPECT_DOUBLE_EQ(l->parametros[size_t(i)], k.valor(i)) << i;
    EXPECT_EQ(d->y2, 0.25);
  }
  // The segment's two ends are samples; the circle never samples 2 pi again.
  elem* d = ev(f.sobre(seg, 0.5));
  lugar* l = lugar_de(ev(f.crear(TIPO_PUNTO_MEDIO, d, q)), d, 50);
  EXPECT_EQ(l->puntos[0].x, 3.5);
  EXPECT_EQ(l->puntos[49].x, 53.5);
}

TEST_F(Lugares, LugarSobreLugarDeCircunferenciaCerradoYBarridoDelConductorBase) {
  elem* o = p(0, 0);
  elem* cir = ev(f.crear(TIPO_CIRCUNF_CENTRO_PUNTO, o, p(100, 0)));
  elem* d1 = ev(f.sobre(cir, 0));
  lugar* l1 = lugar_de(ev(f.crear(TIPO_PUNTO_MEDIO, d1, o)), d1, 40);
  ASSERT_EQ(l1->param1, 1);
  elem* d2 = ev(f.sobre(l1, 1.0));
  ASSERT_EQ(d2->definido, 1);
  EXPECT_NEAR(d2->x1, 50 * std::cos(1.0), 1e-9);
  EXPECT_NEAR(d2->y1, 50 * std::sin(1.0), 1e-9);
  lugar* l2 = lugar_de(ev(f.crear(TIPO_PUNTO_MEDIO, d2, p(0, 10))), d2, 20);
  EXPECT_EQ(l2->param1, 1);
  ASSERT_EQ(l2->num_puntos, 20);
  for (int i = 0; i < 20; ++i) EXPECT_DOUBLE_EQ(l2->parametros[size_t(i)], 2 * PI * i / 20);
  EXPECT_EQ(d2->y2, 1.0);
  EXPECT_NEAR(d2->x1, 50 * std::cos(1.0), 1e-9);
}

// A file can ask for 1 sample or none: never 0/0.
TEST_F(Lugares, UnaMuestraOninguna) {
  elem* seg = ev(f.crear(TIPO_SEGMENTO, p(0, 0), p(10, 0)));
  elem* d = ev(f.sobre(seg, 0.3));
  elem* t = ev(f.crear(TIPO_PUNTO_MEDIO, d, p(0, 4)));
  lugar* uno = lugar_de(t, d, 1);
  ASSERT_EQ(uno->num_puntos, 1);
  EXPECT_EQ(uno->parametros[0], 0.0);
  EXPECT_EQ(uno->puntos[0].x, 0.0);
  lugar* ninguno = lugar_de(t, d, 0);
  EXPECT_EQ(ninguno->num_puntos, 0);
  EXPECT_EQ(ninguno->definido, 1);
  // A count larger than the arrays (a damaged file) grows them rather than writing past them.
  auto* corto = static_cast<lugar*>(f.crear(TIPO_LUGAR_GEOMETRICO, t, d));
  corto->num_pedidos = 30;
  corto->puntos.resize(3);
  ev(corto);
  EXPECT_EQ(corto->num_puntos, 30);
  EXPECT_GE(corto->puntos.size(), 30u);
}

// Undefined stretches: a locus of a point keeps gaps there, a locus of a line has fewer samples.
TEST_F(Lugares, HuecosDePuntosYMenosMuestrasDeRectas) {
  elem* o = p(0, 0);
  elem* seg = ev(f.crear(TIPO_SEGMENTO, p(-10, 0), p(10, 0)));
  elem* d = ev(f.sobre(seg, 0.5));
  elem* cir = ev(f.crear(TIPO_CIRCUNF_CENTRO_PUNTO, o, p(5, 0)));
  elem* perp = ev(f.crear(TIPO_RECTA_PERPENDICULAR, seg, d));
  elem* corte = ev(f.interseccion(cir, perp, 0));
  ASSERT_EQ(corte->definido, 1);
  lugar* de_punto = lugar_de(corte, d, 21);
  ASSERT_EQ(de_punto->num_puntos, 21);
  int huecos = 0;
  for (int i = 0; i < 21; ++i) {
    const bool fuera = std::fabs(-10.0 + i) > 5.0 + 1e-9;
    EXPECT_EQ(de_punto->colores[size_t(i)] == HUECO_LUGAR, fuera) << i;
    if (fuera) {
      ++huecos;
      EXPECT_EQ(de_punto->parametros[size_t(i)], 0.0);
      EXPECT_EQ(de_punto->puntos[size_t(i)].x, 0.0);
    }
  }
  EXPECT_EQ(huecos, 10);
  lugar* de_segmento = lugar_de(ev(f.crear(TIPO_SEGMENTO, corte, p(0, 20))), d, 21);
  EXPECT_EQ(de_segmento->num_puntos, 11);
  for (int i = 0; i < 11; ++i) EXPECT_NE(de_segmento->colores[size_t(i)], HUECO_LUGAR);
}

// --- Grid-driven loci ---

TEST_F(Lugares, CuadriculaPorFilasDesdeArribaAIzquierda) {
  ventana(-100, 100, 100, -100);
  ejes* a = ejes_en(0, 0, 40);
  elem* g = ev(f.crear(TIPO_CUADRICULA, a));
  elem* d = f.crear(TIPO_PUNTO_EN_CUADRICULA, g);
  d->x2 = 1;
  d->y2 = 2;
  ev(d);
  lugar* l = lugar_de(ev(f.crear(TIPO_PUNTO_MEDIO, d, p(0, 0))), d, 80);
  // A step of 40: six columns (one past the right edge) and five rows.
  ASSERT_EQ(l->num_pedidos, 30);
  ASSERT_EQ(l->num_puntos, 30);
  EXPECT_EQ(l->puntos.size(), 30u);
  const punto_mundo primero = ajustar_a_cuadricula(g, {-100, 100});
  EXPECT_EQ(l->puntos[0].x, primero.x * 40 / 2);
  EXPECT_EQ(l->puntos[0].y, primero.y * 40 / 2);
  const punto_mundo segundo = ajustar_a_cuadricula(g, {-60, 100});
  EXPECT_EQ(l->puntos[1].x, segundo.x * 40 / 2);
  const punto_mundo otra_fila = ajustar_a_cuadricula(g, {-100, 60});
  EXPECT_EQ(l->puntos[6].y, otra_fila.y * 40 / 2);
  EXPECT_EQ(d->x2, 1);
  EXPECT_EQ(d->y2, 2);
  EXPECT_EQ(d->x1, 40);
  // Moving the view changes the count.
  ventana(-100, 100, 180, -100);
  ev(l);
  EXPECT_EQ(l->num_puntos, 40);
}

TEST_F(Lugares, CuadriculaGrandeTopadaYUnidadNula) {
  ventana(0, 2160, 3840, 0);
  ejes* a = ejes_en(0, 0, 40);
  elem* g = ev(f.crear(TIPO_CUADRICULA, a));
  elem* d = ev(f.crear(TIPO_PUNTO_EN_CUADRICULA, g));
  lugar* l = lugar_de(ev(f.crear(TIPO_PUNTO_MEDIO, d, p(0, 0))), d, 80);
  EXPECT_EQ(l->num_puntos, 97 * 54);
  // A unit of 12.05 has a step of 24.1: 161 x 90 nodes cover the canvas, more than a file may
  // hold. The count is capped and the last rows are dropped.
  const double u = 12.05;
  a->unidad_x = a->unidad_y = u;
  ev(a);
  ev(l);
  ASSERT_EQ(l->num_pedidos, MAX_NODOS_CUADRICULA);
  EXPECT_EQ(l->num_puntos, MAX_NODOS_CUADRICULA);
  const double paso = paso_marcas(u) * u;
  const int columnas = int(std::ceil((3840 + paso) / paso));
  EXPECT_EQ(columnas, 161);
  EXPECT_EQ(int(std::ceil(2160 / paso)), 90);
  const int k = MAX_NODOS_CUADRICULA - 1;
  const punto_mundo ultimo =
      ajustar_a_cuadricula(g, {k % columnas * paso, 2160 - k / columnas * paso});
  EXPECT_DOUBLE_EQ(l->puntos.back().x, ultimo.x * u / 2);
  EXPECT_DOUBLE_EQ(l->puntos.back().y, ultimo.y * u / 2);
  // A zero unit gives no step: the locus is undefined and nothing that is not a number is kept.
  a->unidad_x = 0;
  ev(l);
  EXPECT_EQ(l->definido, 0);
  for (const punto_mundo& m : l->puntos) ASSERT_TRUE(std::isfinite(m.x) && std::isfinite(m.y));
}

// --- Validity of a new locus ---

TEST_F(Lugares, EsLugarPosible) {
  ejes* a = ejes_en(0, 0, 40);
  elem* g = ev(f.crear(TIPO_CUADRICULA, a));
  elem* seg = ev(f.crear(TIPO_SEGMENTO, p(0, 0), p(10, 0)));
  elem* d = ev(f.sobre(seg, 0.5));
  elem* nodo = ev(f.crear(TIPO_PUNTO_EN_CUADRICULA, g));
  elem* libre = p(3, 3);
  elem* t = ev(f.crear(TIPO_PUNTO_MEDIO, d, libre));
  elem* t_nodo = ev(f.crear(TIPO_PUNTO_MEDIO, nodo, libre));
  elem* pol_nodo = ev(f.crear_con(TIPO_POLIGONO, {nodo, libre, p(0, 9)}));
  elem* cir_nodo = ev(f.crear(TIPO_CIRCUNF_CENTRO_PUNTO, nodo, libre));
  struct caso {
    const char* nombre;
    elem *t, *d;
    int esperado;
  };
  const caso casos[] = {
      {"depende del conductor", t, d, 1},    {"no depende", libre, d, 0},
      {"el propio conductor", d, d, 0},      {"conductor libre", t, libre, 0},
      {"nodo, punto", t_nodo, nodo, 1},      {"nodo, circunferencia", cir_nodo, nodo, 1},
      {"nodo, polígono", pol_nodo, nodo, 0},
  };
  for (const caso& c : casos) {
    peticion_construccion pet;
    limpiar_peticion(&pet);
    pet.tipo = TIPO_LUGAR_GEOMETRICO;
    pet.padre1 = c.t;
    pet.padre2 = c.d;
    libre->marca = 1;
    EXPECT_EQ(es_lugar_posible(&pet), c.esperado) << c.nombre;
    // Once the dependants were marked, the marks are cleared again.
    if (c.d != libre) {
      for (elem* e = f.doc->primero; e; e = e->siguiente) ASSERT_EQ(e->marca, 0) << c.nombre;
    }
  }
}

// --- Positions ---

TEST_F(Lugares, PuntoDeLugarYPuntoSobreLugar) {
  elem* antes = p(1, 1);
  elem* seg = ev(f.crear(TIPO_SEGMENTO, p(0, 0), p(10, 0)));
  elem* d = ev(f.sobre(seg, 0.2));
  elem* t = ev(f.crear(TIPO_PUNTO_MEDIO, d, p(0, 4)));
  lugar* l = lugar_de(t, d, 30);
  punto_mundo x;
  ASSERT_EQ(punto_de_lugar(l, 0.5, x), 1);
  EXPECT_DOUBLE_EQ(x.x, 2.5);
  EXPECT_DOUBLE_EQ(x.y, 2);
  EXPECT_EQ(d->y2, 0.2);
  EXPECT_DOUBLE_EQ(t->x1, 1);
  // Through the solver: a point on the locus follows its parameter.
  elem* q = ev(f.sobre(l, 0.8));
  ASSERT_EQ(q->definido, 1);
  EXPECT_DOUBLE_EQ(q->x1, 4);
  // Undefined traced element there: no point.
  seg->definido = 0;
  EXPECT_EQ(punto_de_lugar(l, 0.5, x), 0);
  seg->definido = 1;
  // A traced element standing before the driver (a damaged file): the walk ends at the list's
  // end, and the driver is put back.
  lugar* raro = static_cast<lugar*>(f.crear(TIPO_LUGAR_GEOMETRICO, antes, d));
  EXPECT_EQ(punto_de_lugar(raro, 0.7, x), 1);
  EXPECT_EQ(d->y2, 0.2);
}

// --- Function graphs ---

TEST_F(Lugares, DominioInicialDeLaGrafica) {
  ventana(-200, 100, 400, -300);
  ejes* a = ejes_en(40, -20, 20);
  struct caso {
    const char* texto;
    int tipo;
    int32_t unidad;
    double inicio, fin;
  };
  const caso casos[] = {
      {"X", FUNCION_Y_DE_X, UNIDAD_ANGULO_RAD, -12, 18},
      {"Y", FUNCION_X_DE_Y, UNIDAD_ANGULO_RAD, -14, 6},
      {"W", FUNCION_R_DE_W, UNIDAD_ANGULO_RAD, 0, 2 * PI},
      {"W", FUNCION_R_DE_W, UNIDAD_ANGULO_DEG, 0, 360},
      {"W", FUNCION_R_DE_W, UNIDAD_ANGULO_GRA, 0, 400},
      {"R", FUNCION_W_DE_R, UNIDAD_ANGULO_RAD, 0, 18},
  };
  for (const caso& c : casos) {
    SCOPED_TRACE(c.texto + std::to_string(c.tipo));
    f.doc->unidad_angulo = c.unidad;
    lugar* g = grafica(funcion_de(c.texto, c.tipo), a);
    EXPECT_DOUBLE_EQ(g->y1, c.inicio);
    EXPECT_DOUBLE_EQ(g->x2, c.fin);
    EXPECT_EQ(g->num_pedidos, 250);
    EXPECT_EQ(g->num_puntos, 250);
  }
}

TEST_F(Lugares, PuntosDeLaGraficaPorTipo) {
  ventana(-200, 200, 200, -200);
  ejes* a = ejes_en(10, 20, 40);
  f.doc->unidad_angulo = UNIDAD_ANGULO_DEG;
  struct caso {
    const char* texto;
    int tipo;
    double v;  // the variable at the fraction 0.5 of a domain [v - 1, v + 1]
    int resultado;
    punto_mundo ejes_esperado;
  };
  const caso casos[] = {
      {"X*2", FUNCION_Y_DE_X, 1.5, 1, {1.5, 3}},
      {"Y+1", FUNCION_X_DE_Y, 2, 1, {3, 2}},
      {"2", FUNCION_R_DE_W, 90, 1, {2 * std::cos(PI / 2), 2}},
      {"180", FUNCION_W_DE_R, 3, 1, {-3, 3 * std::sin(PI)}},
      {"1/(X-3)", FUNCION_Y_DE_X, 3, 0, {3, HUECO_GRAFICA}},
      {"SQR(Y)", FUNCION_X_DE_Y, -4, 0, {0, HUECO_GRAFICA}},
      {"2000000", FUNCION_R_DE_W, 10, 0, {999999, 999999}},
      {"W", 7, 5, 0, {5, HUECO_GRAFICA}},
  };
  for (const caso& c : casos) {
    SCOPED_TRACE(c.texto);
    funcion* fn = funcion_de(c.texto, c.tipo < 5 ? c.tipo : FUNCION_R_DE_W);
    fn->param1 = c.tipo;
    lugar* g = grafica(fn, a);
    g->y1 = c.v - 1;
    g->x2 = c.v + 1;
    punto_mundo m, e;
    EXPECT_EQ(punto_de_grafica(g, 0.5, m, e), c.resultado);
    EXPECT_NEAR(e.x, c.ejes_esperado.x, 1e-9);
    EXPECT_NEAR(e.y, c.ejes_esperado.y, 1e-9);
    if (c.ejes_esperado.x == 999999) {
      EXPECT_EQ(m.x, 999999);
      EXPECT_EQ(m.y, 999999);
    } else if (c.resultado) {
      EXPECT_NEAR(m.x, 10 + 40 * e.x, 1e-9);
      EXPECT_NEAR(m.y, 20 + 40 * e.y, 1e-9);
    } else {
      EXPECT_EQ(m.y, HUECO_GRAFICA);
      EXPECT_TRUE(std::isfinite(m.x));
    }
  }
}

TEST_F(Lugares, MuestrasDeLaGrafica) {
  ventana(-200, 200, 200, -200);
  ejes* a = ejes_en(0, 0, 40);
  funcion* inversa = funcion_de("1/X", FUNCION_Y_DE_X);
  lugar* g = grafica(inversa, a);
  g->color = 0x123456;
  g->y1 = -1;
  g->x2 = 1;
  con_muestras(g, 3);
  ASSERT_EQ(g->num_puntos, 3);
  EXPECT_EQ(g->parametros[1], 0.5);
  // The sample at exactly 0 is a gap; the colour array keeps the graph's colour.
  EXPECT_EQ(g->puntos2[1].y, HUECO_GRAFICA);
  EXPECT_EQ(g->puntos[1].y, HUECO_GRAFICA);
  for (int32_t c : g->colores) EXPECT_EQ(c, 0x123456);
  EXPECT_EQ(g->puntos2[2].y, 1);
  EXPECT_EQ(g->puntos[2].x, 40);
  con_muestras(g, 1);
  EXPECT_EQ(g->num_puntos, 1);
  EXPECT_EQ(g->parametros[0], 0.0);
  EXPECT_EQ(g->puntos2[0].y, -1);
  con_muestras(g, 0);
  EXPECT_EQ(g->num_puntos, 0);
  // Undefined axes: undefined, not resampled.
  con_muestras(g, 5);
  a->definido = 0;
  g->puntos[0] = {7, 7};
  ev(g);
  EXPECT_EQ(g->definido, 0);
  EXPECT_EQ(g->puntos[0].x, 7);
}

TEST_F(Lugares, TramosContinuos) {
  ventana(-200, 200, 200, -200);
  ejes* a = ejes_en(0, 0, 40);
  funcion* inversa = funcion_de("1/X", FUNCION_Y_DE_X);
  funcion* recta = funcion_de("10*X", FUNCION_Y_DE_X);
  funcion* cuadrado = funcion_de("X^2", FUNCION_Y_DE_X);
  struct caso {
    const char* nombre;
    funcion* fn;
    double xa, xb;
    int esperado;
  };
  const caso casos[] = {
      {"salto de 1/x", inversa, -0.1, 0.1, 0},
      {"1/x lejos del salto", inversa, 1, 1.1, 1},
      {"empinada pero continua", recta, 0, 1, 1},
      {"suave", cuadrado, 0, 0.5, 1},
      {"misma x", cuadrado, 1, 1, 0},
      {"valores iguales en los extremos", cuadrado, -1, 1, 1},
  };
  for (const caso& c : casos) {
    std::vector<double> v(2);
    for (int k = 0; k < 2; ++k) {
      ASSERT_EQ(evaluar_funcion(*c.fn, k ? c.xb : c.xa), -1);
      v[size_t(k)] = c.fn->constantes[0];
    }
    EXPECT_EQ(es_tramo_continuo_punto_medio(c.fn, v[1], v[0], c.xb, c.xa), c.esperado) << c.nombre;
  }
  // Through the graph: the piece across x = 0 is a jump, its neighbours are not, and a piece
  // touching a gap sample is never part of the curve.
  lugar* g = grafica(inversa, a);
  g->y1 = -1;
  g->x2 = 1;
  con_muestras(g, 4);
  EXPECT_EQ(es_tramo_continuo(g, 0), 1);
  EXPECT_EQ(es_tramo_continuo(g, 1), 0);
  EXPECT_EQ(es_tramo_continuo(g, 2), 1);
  EXPECT_EQ(es_tramo_continuo(g, 3), 0);
  EXPECT_EQ(es_tramo_continuo(g, -1), 0);
  con_muestras(g, 3);
  EXPECT_EQ(es_tramo_continuo(g, 0), 0);
  // Polar pieces: at most 999 apart.
  lugar* polar = grafica(funcion_de("W*W", FUNCION_R_DE_W), a);
  polar->y1 = 0;
  polar->x2 = 6;
  con_muestras(polar, 3);
  EXPECT_EQ(es_tramo_continuo(polar, 0), 1);
  EXPECT_EQ(es_tramo_continuo(polar, 1), 0);
}

TEST_F(Lugares, PuntoSobreGrafica) {
  ventana(-200, 200, 200, -200);
  ejes* a = ejes_en(0, 0, 40);
  lugar* g = grafica(funcion_de("X*X", FUNCION_Y_DE_X), a);
  g->y1 = -2;
  g->x2 = 2;
  ev(g);
  elem* q = ev(f.sobre(g, 0.75));
  ASSERT_EQ(q->definido, 1);
  EXPECT_DOUBLE_EQ(q->x1, 40);
  EXPECT_DOUBLE_EQ(q->y1, 40);
  lugar* inversa = grafica(funcion_de("1/X", FUNCION_Y_DE_X), a);
  inversa->y1 = -1;
  inversa->x2 = 1;
  elem* r = ev(f.sobre(inversa, 0.5));
  EXPECT_EQ(r->definido, 0);
}

// --- Intersections with sampled curves ---

// A snapshot of everything a walk must leave as it found it.
struct foto {
  struct uno {
    int32_t definido, param1;
    double x1, y1, x2, y2;
    std::vector<punto_mundo> puntos;
  };
  std::vector<uno> v;
  explicit foto(elem* cabeza, const elem* excepto = nullptr) {
    for (elem* e = cabeza; e; e = e->siguiente) {
      tomar(e, excepto);
      para_cada_subelemento(e, [&](elem* s) { tomar(s, excepto); });
    }
  }
  void tomar(const elem* e, const elem* excepto) {
    // The walked curve's own samples and closed flag are the walk's to set.
    uno u{e->definido, e == excepto ? 0 : e->param1, e->x1, e->y1, e->x2, e->y2, {}};
    if (clase_de(e) == CLASE_LUGAR_GEOMETRICO && e != excepto) {
      const auto* l = static_cast<const lugar*>(e);
      u.puntos.assign(l->puntos.begin(),
                      l->puntos.begin() +
                          std::min<size_t>(size_t(std::max(l->num_puntos, 0)), l->puntos.size()));
    }
    if (e->tipo == TIPO_CONICA_CINCO_PUNTOS) {
      const auto& m = static_cast<const conica*>(e)->muestras;
      u.puntos.assign(m.begin(), m.end());
    }
    v.push_back(std::move(u));
  }
  void comparar(const foto& otra, const char* que) const {
    ASSERT_EQ(v.size(), otra.v.size()) << que;
    for (size_t i = 0; i < v.size(); ++i) {
      const uno &a = v[i], &b = otra.v[i];
      EXPECT_EQ(a.definido, b.definido) << que << " " << i;
      // An undefined element keeps whatever geometry it last had.
      if (!b.definido) continue;
      EXPECT_EQ(a.param1, b.param1) << que << " " << i;
      EXPECT_EQ(a.x1, b.x1) << que << " " << i;
      EXPECT_EQ(a.y1, b.y1) << que << " " << i;
      EXPECT_EQ(a.x2, b.x2) << que << " " << i;
      EXPECT_EQ(a.y2, b.y2) << que << " " << i;
      ASSERT_EQ(a.puntos.size(), b.puntos.size()) << que << " " << i;
      for (size_t k = 0; k < a.puntos.size(); ++k) {
        EXPECT_EQ(a.puntos[k].x, b.puntos[k].x) << que << " " << i;
        EXPECT_EQ(a.puntos[k].y, b.puntos[k].y) << que << " " << i;
      }
    }
  }
};

// Random constructions around a driver: every walk over a locus puts back every flag, value and
// sample it moved, bit for bit.
TEST(LugaresAlAzar, CadaRecorridoDejaLaConstruccionComoEstaba) {
  for (unsigned semilla = 1; semilla <= 10; ++semilla) {
    SCOPED_TRACE(semilla);
    fabrica_de_prueba f;
    generador_fabrica gen(f, semilla);
    for (int i = 0; i < 60; ++i) gen.uno_mas();
    // A driver that what follows may build on.
    elem* soporte = f.crear(TIPO_CIRCUNF_CENTRO_PUNTO, gen.uno(gen.puntos), gen.uno(gen.puntos));
    elem* d = f.sobre(soporte, 0.5);
    f.evaluar();
    gen.sembrar_punto(d);
    for (int i = 0; i < 60; ++i) gen.uno_mas();
    elem* t = f.crear(TIPO_PUNTO_MEDIO, d, gen.uno(gen.libres));
    elem* arco = f.crear(TIPO_ARCO_TRES_PUNTOS, d, f.libre(500, 7), f.libre(450, -90));
    auto* l = static_cast<lugar*>(f.crear(TIPO_LUGAR_GEOMETRICO, t, d));
    auto* de_arcos = static_cast<lugar*>(f.crear(TIPO_LUGAR_GEOMETRICO, arco, d));
    fijar_puntos_lugar(de_arcos, 12);
    elem* recta = f.crear(TIPO_RECTA_DOS_PUNTOS, gen.uno(gen.libres), f.libre(1, 1));
    f.evaluar();
    f.evaluar();
    const foto antes(f.doc->primero);
    const foto antes_sin_arcos(f.doc->primero, de_arcos);

    muestrear_lugar(l);
    foto(f.doc->primero).comparar(antes, "muestrear_lugar");
    punto_mundo x;
    punto_de_lugar(l, l->parametros[size_t(l->num_puntos / 2)], x);
    foto(f.doc->primero).comparar(antes, "punto_de_lugar");
    std::vector<punto_mundo> cortes;
    interseccion_curva_muestreada(l, recta, cortes);
    foto(f.doc->primero).comparar(antes, "interseccion_curva_muestreada");
    LienzoGrabador lienzo;
    double dist = 0;
    recorrer_lugar_de_curvas(lienzo, de_arcos, 0xFF, dist, {}, 0, 1);
    foto(f.doc->primero, de_arcos).comparar(antes_sin_arcos, "recorrer, dibujo");
    recorrer_lugar_de_curvas(lienzo, de_arcos, 0xFF, dist, {arco->x2, arco->y2}, 1, 1);
    foto(f.doc->primero, de_arcos).comparar(antes_sin_arcos, "recorrer, detección");
    if (::testing::Test::HasFailure()) return;
  }
}

TEST_F(Lugares, CurvaMuestreadaConUnaRectaVuelveASusMuestras) {
  elem* o = p(0, 0);
  elem* cir = ev(f.crear(TIPO_CIRCUNF_CENTRO_PUNTO, o, p(100, 0)));
  elem* d = ev(f.sobre(cir, 0.3));
  lugar* l = lugar_de(ev(f.crear(TIPO_PUNTO_MEDIO, d, o)), d, 30);
  const std::vector<punto_mundo> muestras(l->puntos.begin(), l->puntos.end());
  elem* vertical = ev(f.crear(TIPO_RECTA_DOS_PUNTOS, p(0, -5), p(0, 5)));
  std::vector<punto_mundo> x;
  ASSERT_EQ(interseccion_curva_muestreada(l, vertical, x), 2);
  // In the order of the sweep: the top first.
  EXPECT_NEAR(x[0].x, 0, 1e-9);
  EXPECT_NEAR(x[0].y, 50, 0.01);
  EXPECT_NEAR(x[1].y, -50, 0.01);
  EXPECT_EQ(l->num_pedidos, 30);
  EXPECT_EQ(l->num_puntos, 30);
  ASSERT_EQ(l->puntos.size(), 30u);
  for (size_t i = 0; i < 30; ++i) EXPECT_EQ(l->puntos[i].x, muestras[i].x);
  // Against itself, and while it is busy: nothing, and nothing touched.
  EXPECT_EQ(interseccion_curva_muestreada(l, l, x), 0);
  EXPECT_TRUE(x.empty());
  {
    curva_en_uso ocupada(l);
    EXPECT_EQ(interseccion_curva_muestreada(l, vertical, x), 0);
    remuestrear_curva(l, 77);
    muestrear_lugar(l);
  }
  EXPECT_EQ(l->num_pedidos, 30);
  for (size_t i = 0; i < 30; ++i) EXPECT_EQ(l->puntos[i].x, muestras[i].x);
}

TEST_F(Lugares, CurvaMuestreadaConCadaClase) {
  elem* o = p(0, 0);
  elem* seg = ev(f.crear(TIPO_SEGMENTO, p(-100, 0), p(100, 0)));
  elem* d = ev(f.sobre(seg, 0.5));
  // The locus is the segment from (-50, 10) to (50, 10).
  lugar* l = lugar_de(ev(f.crear(TIPO_PUNTO_MEDIO, d, p(0, 20))), d, 40);
  elem* otro_seg = ev(f.crear(TIPO_SEGMENTO, p(0, 20), p(0, 30)));
  struct caso {
    const char* nombre;
    elem* e;
    std::vector<double> xs;
  };
  elem* centro = p(30, 10);
  const caso casos[] = {
      {"recta", ev(f.crear(TIPO_RECTA_DOS_PUNTOS, p(10, 0), p(10, 5))), {10}},
      {"semirrecta", ev(f.crear(TIPO_SEMIRECTA_DOS_PUNTOS, p(-20, 0), p(-20, 5))), {-20}},
      {"semirrecta de espaldas",
       ev(f.crear(TIPO_SEMIRECTA_DOS_PUNTOS, p(-20, 30), p(-20, 40))),
       {}},
      {"segmento", ev(f.crear(TIPO_SEGMENTO, p(5, 0), p(5, 50))), {5}},
      {"segmento lejos", otro_seg, {}},
      {"circunferencia", ev(f.crear(TIPO_CIRCUNF_CENTRO_PUNTO, centro, p(40, 10))), {20, 40}},
      {"arco", ev(f.crear(TIPO_ARCO_TRES_PUNTOS, p(-40, 10), p(-30, 20), p(-20, 10))), {-40, -20}},
      {"arco de abajo", ev(f.crear(TIPO_ARCO_TRES_PUNTOS, p(-40, 0), p(-30, -10), p(-20, 0))), {}},
      {"cónica",
       ev(f.crear_con(TIPO_CONICA_CINCO_PUNTOS,
                      {p(20, 10), p(0, 15), p(-20, 10), p(0, 5), p(12, 14)})),
       {-20, 20}},
  };
  for (const caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    std::vector<punto_mundo> x;
    ASSERT_EQ(interseccion_curva_muestreada(l, c.e, x), int(c.xs.size()));
    for (size_t i = 0; i < x.size(); ++i) {
      EXPECT_NEAR(x[i].x, c.xs[i], 0.01);
      EXPECT_NEAR(x[i].y, 10, 1e-6);
    }
  }
  // Two sampled curves: the locus of a point on a slanted segment crosses it once.
  elem* inclinada = ev(f.crear(TIPO_SEGMENTO, p(-100, -100), p(100, 100)));
  elem* d2 = ev(f.sobre(inclinada, 0.5));
  lugar* l2 = lugar_de(ev(f.crear(TIPO_PUNTO_MEDIO, d2, o)), d2, 25);
  std::vector<punto_mundo> x;
  ASSERT_EQ(interseccion_curva_muestreada(l, l2, x), 1);
  EXPECT_NEAR(x[0].x, 10, 1e-6);
  EXPECT_NEAR(x[0].y, 10, 1e-6);
  EXPECT_EQ(l2->num_pedidos, 25);
  EXPECT_EQ(l->num_pedidos, 40);
}

// A line through a sample that two chords share finds it once.
TEST_F(Lugares, PuntoCompartidoPorDosCuerdasCuentaUnaVez) {
  elem* seg = ev(f.crear(TIPO_SEGMENTO, p(-10, 0), p(10, 0)));
  elem* d = ev(f.sobre(seg, 0.5));
  lugar* l = lugar_de(ev(f.crear(TIPO_PUNTO_MEDIO, d, p(0, 0))), d, 501);
  // Chords grow until they pass 0.1: the walk's own chord ends, one in the middle taken.
  std::vector<int> fines;
  for (int i = 1, previo = 0; i < l->num_puntos; ++i)
    if (distancia(l->puntos[size_t(previo)], l->puntos[size_t(i)]) > 0.1)
      fines.push_back(previo = i);
  ASSERT_GT(fines.size(), 10u);
  const punto_mundo fin = l->puntos[size_t(fines[fines.size() / 2])];
  elem* r = ev(f.crear(TIPO_RECTA_DOS_PUNTOS, p(fin.x, -1), p(fin.x, 1)));
  std::vector<punto_mundo> x;
  ASSERT_EQ(interseccion_curva_muestreada(l, r, x), 1);
  EXPECT_NEAR(x[0].x, fin.x, 1e-12);
  EXPECT_NEAR(longitud_curva_muestreada(l), 500, 1e-9);
}

TEST_F(Lugares, LongitudDeLaCurvaMuestreada) {
  auto* l = f.anadir<lugar>(TIPO_LUGAR_GEOMETRICO);
  l->puntos = {{0, 0}, {5, 0}, {5, 0.5}, {5, 20.5}, {8, 20.5}, {8, 22.5}};
  l->colores = {0, 0, 0, 0, HUECO_LUGAR, 0};
  l->parametros.assign(6, 0);
  l->puntos2.assign(6, {});
  l->num_puntos = 6;
  // 5, then 1 for the short piece, 1 for the long one, 1 and 1 around the gap.
  EXPECT_DOUBLE_EQ(longitud_curva_muestreada(l), 9);
  l->num_puntos = 100;  // past the arrays: never read
  EXPECT_DOUBLE_EQ(longitud_curva_muestreada(l), 9);
}

TEST_F(Lugares, RectaConLaGraficaDeLaInversaNoCortaEnElSalto) {
  ventana(-200, 200, 200, -200);
  ejes* a = ejes_en(0, 0, 40);
  lugar* g = grafica(funcion_de("1/X", FUNCION_Y_DE_X), a);
  ASSERT_EQ(g->y1, -5);
  elem* diagonal = ev(f.crear(TIPO_RECTA_DOS_PUNTOS, p(0, 0), p(40, 40)));
  std::vector<punto_mundo> x;
  ASSERT_EQ(interseccion_curva_muestreada(g, diagonal, x), 2);
  EXPECT_NEAR(x[0].x, -40, 0.05);
  EXPECT_NEAR(x[1].x, 40, 0.05);
  EXPECT_EQ(g->num_pedidos, 250);
  EXPECT_EQ(g->num_puntos, 250);
}

// Through the solver: three crossings and five stored points of code 42 for the pair.
TEST_F(Lugares, TresCortesCincoPuntos) {
  ventana(-200, 200, 200, -200);
  ejes* a = ejes_en(0, 0, 40);
  lugar* g = grafica(funcion_de("X^3-X", FUNCION_Y_DE_X), a);
  g->y1 = -2;
  g->x2 = 2;
  elem* eje = ev(f.crear(TIPO_RECTA_DOS_PUNTOS, p(-5, 0), p(5, 0)));
  std::vector<elem*> puntos;
  for (int i = 0; i < 5; ++i) {
    g_peticion_construccion->param2 = i;
    puntos.push_back(f.crear(TIPO_PUNTO_INTERSECCION, i % 2 ? eje : g, i % 2 ? g : eje, nullptr, {},
                             {}, INTER_LUGAR));
  }
  f.evaluar();
  const double xs[] = {-40, 0, 40};
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(puntos[size_t(i)]->medida, 0);
    ASSERT_EQ(puntos[size_t(i)]->definido, i < 3 ? 1 : 0);
    if (i < 3) {
      EXPECT_NEAR(puntos[size_t(i)]->x1, xs[i], 0.01);
      EXPECT_NEAR(puntos[size_t(i)]->y1, 0, 1e-9);
    }
  }
  // The first point places the others, which then skip their own turn once.
  evaluar_elemento(puntos[0]);
  for (int i = 1; i < 5; ++i) EXPECT_EQ(puntos[size_t(i)]->medida, 1) << i;
  puntos[1]->x1 = 123;
  evaluar_elemento(puntos[1]);
  EXPECT_EQ(puntos[1]->x1, 123);
  EXPECT_EQ(puntos[1]->medida, 0);
  // A pair of one curve with itself has no points.
  g_peticion_construccion->param2 = 0;
  elem* propio = ev(f.crear(TIPO_PUNTO_INTERSECCION, g, g, nullptr, {}, {}, INTER_LUGAR));
  EXPECT_EQ(propio->definido, 0);
}

// Two loci whose code-42 points resample each other: each nested request for a curve already
// being sampled finds nothing instead of freeing its arrays or recursing for ever.
TEST_F(Lugares, ReentradaDeCurvasOcupadas) {
  elem* o = p(0, 0);
  elem* s = ev(f.crear(TIPO_SEGMENTO, p(-100, 0), p(100, 0)));
  elem* d = ev(f.sobre(s, 0.4));
  elem* cir = ev(f.crear(TIPO_CIRCUNF_CENTRO_PUNTO, o, p(0, 80)));
  elem* d2 = ev(f.sobre(cir, 1.0));
  elem* n = f.numero(0.5);
  elem* t = f.crear(TIPO_PUNTO_MEDIO, d, p(0, 60));
  elem* t2 = f.crear(TIPO_PUNTO_MEDIO, d2, o);
  t->origen_color = n;
  t2->origen_color = n;
  t->esquema_color = t2->esquema_color = 1;
  auto* l = static_cast<lugar*>(f.crear(TIPO_LUGAR_GEOMETRICO, t, d));
  auto* m = static_cast<lugar*>(f.crear(TIPO_LUGAR_GEOMETRICO, t2, d2));
  l->num_pedidos = m->num_pedidos = 20;
  elem* x = f.crear(TIPO_RECTA_PERPENDICULAR, s, d);
  elem* y = f.crear(TIPO_RECTA_DOS_PUNTOS, d2, p(0, 30));
  g_peticion_construccion->param2 = 0;
  elem* p1 = f.crear(TIPO_PUNTO_INTERSECCION, m, x, nullptr, {}, {}, INTER_LUGAR);
  g_peticion_construccion->param2 = 0;
  elem* p2 = f.crear(TIPO_PUNTO_INTERSECCION, l, y, nullptr, {}, {}, INTER_LUGAR);
  f.evaluar();
  ASSERT_EQ(p1->definido, 1);
  ASSERT_EQ(p2->definido, 1);
  // p1 lies on the perpendicular through D, at distance 40 from the centre; p2 on y = 30.
  EXPECT_NEAR(p1->x1, d->x1, 1e-6);
  EXPECT_NEAR(std::hypot(p1->x1, p1->y1), 40, 0.5);
  EXPECT_NEAR(p2->y1, 30, 1e-6);
  EXPECT_EQ(l->num_pedidos, 20);
  EXPECT_EQ(m->num_pedidos, 20);
  EXPECT_EQ(l->num_puntos, 20);
  // Sampling, nested samplings of M included, holds its range in a list: the second marks are
  // left as they were, and sampling again gives the same samples.
  const std::vector<punto_mundo> antes(l->puntos.begin(), l->puntos.begin() + l->num_puntos);
  for (elem* e = f.doc->primero; e; e = e->siguiente) e->id = 7;
  ev(l);
  for (elem* e = f.doc->primero; e; e = e->siguiente) EXPECT_EQ(e->id, 7);
  ASSERT_EQ(l->num_puntos, 20);
  for (int i = 0; i < 20; ++i) {
    EXPECT_EQ(l->puntos[size_t(i)].x, antes[size_t(i)].x);
    EXPECT_EQ(l->puntos[size_t(i)].y, antes[size_t(i)].y);
  }
  EXPECT_NEAR(p2->y1, 30, 1e-6);
}

// --- Loci of curves ---

TEST_F(Lugares, LugarDeArcosSeDibujaYSeDetecta) {
  ventana(-500, 500, 500, -500);
  elem* seg = ev(f.crear(TIPO_SEGMENTO, p(0, 0), p(100, 0)));
  elem* d = ev(f.sobre(seg, 0.5));
  elem* arco = ev(f.crear(TIPO_ARCO_TRES_PUNTOS, d, p(200, 50), p(300, 0)));
  auto* l = static_cast<lugar*>(f.crear(TIPO_LUGAR_GEOMETRICO, arco, d));
  fijar_puntos_lugar(l, 10);
  ev(l);
  EXPECT_EQ(l->definido, 1);
  LienzoGrabador lienzo;
  lienzo.papel = PAPEL_PLANO;
  double dist = -1;
  EXPECT_EQ(recorrer_lugar_de_curvas(lienzo, l, 0xFF, dist, {}, 0, 1), 0);
  EXPECT_EQ(l->num_puntos, 10);
  EXPECT_FALSE(lienzo.Llamadas().empty());
  EXPECT_EQ(d->y2, 0.5);
  // The arc through the driver at fraction 0.3 (the fourth instance) passes its middle point.
  EXPECT_EQ(recorrer_lugar_de_curvas(lienzo, l, 0xFF, dist, {200, 50}, 1, 1), 1);
  EXPECT_LT(dist, g_distancia_deteccion);
  EXPECT_EQ(d->y2, 0.5);
  EXPECT_EQ(recorrer_lugar_de_curvas(lienzo, l, 0xFF, dist, {200, -400}, 1, 1), 0);
  // Busy: nothing swept.
  curva_en_uso ocupada(l);
  lienzo.Vaciar();
  EXPECT_EQ(recorrer_lugar_de_curvas(lienzo, l, 0xFF, dist, {}, 0, 1), 0);
  EXPECT_TRUE(lienzo.Llamadas().empty());
}

}  // namespace

namespace {

// Every value the solver and the samplings write, as bits: a drift of one ulp shows.
uint64_t huella_de_valores(const Documento_zolt* d) {
  uint64_t h = 1469598103934665603ull;
  auto mezclar = [&](double v) {
    uint64_t b;
    std::memcpy(&b, &v, sizeof b);
    h = (h ^ b) * 1099511628211ull;
  };
  for (elem* e = d->primero; e; e = e->siguiente) {
    mezclar(e->x1), mezclar(e->y1), mezclar(e->x2), mezclar(e->y2), mezclar(e->definido);
    mezclar(e->color);
    if (e->tipo != TIPO_LUGAR_GEOMETRICO) continue;
    const auto* l = static_cast<const lugar*>(e);
    mezclar(l->num_puntos);
    for (int i = 0; i < l->num_puntos; ++i) {
      mezclar(l->puntos[size_t(i)].x), mezclar(l->puntos[size_t(i)].y);
      mezclar(l->puntos2[size_t(i)].x), mezclar(l->puntos2[size_t(i)].y);
      mezclar(l->parametros[size_t(i)]), mezclar(l->colores[size_t(i)]);
    }
  }
  return h;
}

// A seeded construction with 100 loci (some traced elements coloured by a number, which
// samples to the end of the list), evaluated twice: the bits are those the sampling gave when
// it marked its range in the second mark words.
TEST_F(Lugares, CienLugaresDanLosMismosBits) {
  generador_fabrica g(f, 2024);
  for (int i = 0; i < 120; ++i) g.uno_mas();
  std::vector<elem*> sobre;
  for (elem* e = f.doc->primero; e; e = e->siguiente)
    if (e->tipo == TIPO_PUNTO_EN_ELEMENTO) sobre.push_back(e);
  ASSERT_FALSE(sobre.empty());
  elem* n = f.numero(0.3);
  std::vector<lugar*> lugares;
  for (int i = 0; i < 100; ++i) {
    elem* d = g.uno(sobre);
    elem* t = f.crear(TIPO_PUNTO_MEDIO, d, g.uno(g.puntos));
    if (i % 7 == 0) {
      t->origen_color = n;
      t->esquema_color = 1;
    }
    auto* l = static_cast<lugar*>(f.crear(TIPO_LUGAR_GEOMETRICO, t, d));
    l->num_pedidos = 30;
    lugares.push_back(l);
    g.uno_mas();
  }
  f.evaluar();
  f.evaluar();
  int con_muestras = 0;
  for (lugar* l : lugares) con_muestras += l->num_puntos > 0;
  EXPECT_GT(con_muestras, 80);
  EXPECT_EQ(huella_de_valores(f.doc), 12308911456206332600u);
}

}  // namespace
