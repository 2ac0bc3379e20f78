// Tests of measures, slopes, calculations and functions: values in the document's units,
// values that do not exist, damaged records, and the calculator's hand-over to the factory.
#include "model/medidas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

#include "model/calculo.h"
#include "model/expresiones.h"
#include "tests/comun/fabrica_prueba.h"
#include "view/textos.h"

namespace {

constexpr double PI = std::numbers::pi;
// What a measure held before an evaluation that must not write it.
constexpr double ANTES = -7.25;

std::string g_texto_calculadora;
std::string texto_calculadora() { return g_texto_calculadora; }

class EvaluadorMedidas : public ::testing::Test {
 protected:
  fabrica_de_prueba f;

  ~EvaluadorMedidas() override {
    g_operandos_calculo.fill(nullptr);
    g_funciones_calculo.fill(nullptr);
    g_postfijo_calculo.fill(0);
    g_tipo_funcion_calc = FUNCION_CALCULO;
    g_texto_calculadora.clear();
  }

  elem* p(double x, double y) { return f.libre(x, y); }
  elem* evaluado(elem* e) {
    evaluar_elemento(e);
    return e;
  }
  void unidades(int32_t longitud, int32_t angulo) {
    f.doc->unidad_longitud = longitud;
    f.doc->unidad_angulo = angulo;
  }

  // What the calculator bar hands over for a text it compiled, then the factory's element.
  elem* calculo(const std::string& texto, std::vector<elem*> medidas,
                std::vector<elem*> funciones = {}, int32_t tipo = FUNCION_CALCULO) {
    std::vector<double> tabla;
    EXPECT_EQ(compilar_expresion(texto, int(medidas.size()), int(funciones.size()), tipo,
                                 g_postfijo_calculo, tabla),
              1)
        << texto;
    entregar(texto, medidas, funciones, tipo);
    return f.crear(tipo == FUNCION_CALCULO ? TIPO_CALCULO : TIPO_FUNCION);
  }
  void entregar(const std::string& texto, const std::vector<elem*>& medidas,
                const std::vector<elem*>& funciones, int32_t tipo) {
    g_operandos_calculo.fill(nullptr);
    g_funciones_calculo.fill(nullptr);
    std::copy(medidas.begin(), medidas.end(), g_operandos_calculo.begin());
    std::copy(funciones.begin(), funciones.end(), g_funciones_calculo.begin());
    g_tipo_funcion_calc = tipo;
    g_texto_calculadora = texto;
    g_expresion_calculadora = texto_calculadora;
  }
};

// --- Every measure in every unit ---

// A segment of 80 world units, a circle of radius 40, a square of side 40, a right angle, the
// distance 40 from a point to a line, and a quarter of a circle of radius 40, built as the tools
// do.
struct figura {
  elem *d_puntos, *d_recta, *l_segmento, *l_circunf, *l_arco, *perimetro, *a_circunf, *a_cuadrado,
      *angulo, *llano;
};

TEST_F(EvaluadorMedidas, CadaMedidaEnCadaUnidad) {
  elem *o = p(0, 0), *x80 = p(80, 0), *x40 = p(40, 0), *y40 = p(0, 40), *xm40 = p(-40, 0);
  elem* segmento = evaluado(f.crear(TIPO_SEGMENTO, o, x80));
  elem* circunf = evaluado(f.crear(TIPO_CIRCUNF_CENTRO_PUNTO, o, x40));
  const double r45 = 40 / std::sqrt(2.0);
  elem* arco = evaluado(f.crear(TIPO_ARCO_TRES_PUNTOS, x40, p(r45, r45), y40));
  elem* cuadrado = evaluado(f.crear_con(TIPO_POLIGONO, {o, x40, p(40, 40), y40}));
  const figura g{f.crear(TIPO_DISTANCIA_PUNTO_PUNTO, o, x80),
                 f.crear(TIPO_DISTANCIA_PUNTO_RECTA, y40, segmento),
                 f.crear(TIPO_LONGITUD_SEGMENTO, segmento),
                 f.crear(TIPO_LONGITUD_CIRCUNF, circunf),
                 f.crear(TIPO_LONGITUD_ARCO, arco),
                 f.crear(TIPO_PERIMETRO_POLIGONO, cuadrado),
                 f.crear(TIPO_AREA_CIRCUNF, circunf),
                 f.crear(TIPO_AREA_POLIGONO, cuadrado),
                 f.crear(TIPO_VALOR_ANGULO, x40, o, y40),
                 f.crear(TIPO_VALOR_ANGULO, x40, o, xm40)};
  const elem* longitudes[] = {g.d_puntos,  g.d_recta, g.l_segmento,
                              g.l_circunf, g.l_arco,  g.perimetro};
  for (const elem* e : longitudes) EXPECT_EQ(e->medida, MEDIDA_LONGITUD) << e->tipo;
  EXPECT_EQ(g.a_circunf->medida, MEDIDA_AREA);
  EXPECT_EQ(g.a_cuadrado->medida, MEDIDA_AREA);
  EXPECT_EQ(g.angulo->medida, MEDIDA_ANGULO);

  struct caso {
    int32_t unidad;
    double factor;
  };
  const caso casos[] = {{UNIDAD_LONGITUD_MM, 10},
                        {UNIDAD_LONGITUD_CM, 1},
                        {UNIDAD_LONGITUD_M, 0.01},
                        {UNIDAD_LONGITUD_KM, 0.00001}};
  for (const caso& c : casos) {
    SCOPED_TRACE(c.unidad);
    unidades(c.unidad, UNIDAD_ANGULO_DEG);
    EXPECT_EQ(factor_unidad_longitud(), c.factor);
    // The label positions and the existence flags are not the measures' to write.
    for (elem* e = g.d_puntos; e; e = e->siguiente) {
      e->y1 = 0.375;
      e->param1 = VALOR_EXISTE;
    }
    f.evaluar();
    const double k = c.factor, k2 = c.factor * c.factor;
    EXPECT_DOUBLE_EQ(g.d_puntos->x1, 2 * k);
    EXPECT_DOUBLE_EQ(g.d_recta->x1, 1 * k);
    EXPECT_DOUBLE_EQ(g.l_segmento->x1, 2 * k);
    EXPECT_NEAR(g.l_circunf->x1, 2 * PI * k, 1e-12 * k);
    EXPECT_NEAR(g.l_arco->x1, PI / 2 * k, 1e-12 * k);
    EXPECT_DOUBLE_EQ(g.perimetro->x1, 4 * k);
    EXPECT_NEAR(g.a_circunf->x1, PI * k2, 1e-12 * k2);
    EXPECT_DOUBLE_EQ(g.a_cuadrado->x1, 1 * k2);
    EXPECT_NEAR(g.angulo->x1, 90, 1e-12);
    EXPECT_NEAR(g.llano->x1, 180, 1e-12);
    for (elem* e = g.d_puntos; e; e = e->siguiente) {
      EXPECT_EQ(e->definido, 1) << e->tipo;
      EXPECT_EQ(e->y1, 0.375) << e->tipo;
      EXPECT_EQ(e->param1, VALOR_EXISTE) << e->tipo;
    }
  }
  // The figures the units are known by.
  unidades(UNIDAD_LONGITUD_MM, UNIDAD_ANGULO_DEG);
  f.evaluar();
  EXPECT_DOUBLE_EQ(g.l_segmento->x1, 20);
  EXPECT_NEAR(g.a_circunf->x1, 100 * PI, 1e-12);
  unidades(UNIDAD_LONGITUD_KM, UNIDAD_ANGULO_GRA);
  f.evaluar();
  EXPECT_DOUBLE_EQ(g.l_segmento->x1, 0.00002);
  EXPECT_NEAR(g.angulo->x1, 100, 1e-12);
  unidades(UNIDAD_LONGITUD_CM, UNIDAD_ANGULO_RAD);
  f.evaluar();
  EXPECT_NEAR(g.angulo->x1, PI / 2, 1e-15);
  EXPECT_NEAR(g.llano->x1, PI, 1e-15);

  // A document with a damaged length unit measures in centimetres; one with no positive scale
  // has no lengths or areas, while angles stay.
  for (int32_t u : {-1, 4, 1000}) {
    f.doc->unidad_longitud = u;
    EXPECT_EQ(factor_unidad_longitud(), 1.0) << u;
    f.evaluar();
    EXPECT_DOUBLE_EQ(g.l_segmento->x1, 2) << u;
    EXPECT_DOUBLE_EQ(g.a_cuadrado->x1, 1) << u;
  }
  for (int32_t escala : {0, -40}) {
    SCOPED_TRACE(escala);
    f.doc->pixels_por_unidad = escala;
    for (elem* e = g.d_puntos; e; e = e->siguiente) e->x1 = ANTES;
    f.evaluar();
    for (elem* e = g.d_puntos; e != g.angulo; e = e->siguiente) {
      EXPECT_EQ(e->definido, 0) << e->tipo;
      EXPECT_EQ(e->x1, ANTES) << e->tipo;
    }
    EXPECT_EQ(g.angulo->definido, 1);
  }
  f.doc->pixels_por_unidad = 20;
  f.evaluar();
  EXPECT_DOUBLE_EQ(g.l_segmento->x1, 4);
  EXPECT_DOUBLE_EQ(g.a_cuadrado->x1, 4);
  EXPECT_NEAR(g.l_arco->x1, PI, 1e-12);
}

TEST_F(EvaluadorMedidas, GeometriaDegeneradaOInfinita) {
  elem *a = p(1, 1), *v = p(5, 5);
  // An arm within 0.0001 of the vertex leaves no angle; one a little farther does.
  elem* angulo = f.crear(TIPO_VALOR_ANGULO, a, v, p(5.00005, 5));
  angulo->x1 = ANTES;
  EXPECT_EQ(evaluado(angulo)->definido, 0);
  EXPECT_EQ(angulo->x1, ANTES);
  angulo->padre3->x1 = 5.0002;
  EXPECT_EQ(evaluado(angulo)->definido, 1);
  EXPECT_NEAR(angulo->x1, 135, 1e-6);
  angulo->padre1 = p(5, 4.99995);
  EXPECT_EQ(evaluado(angulo)->definido, 0);
  angulo->padre1 = v;
  EXPECT_EQ(evaluado(angulo)->definido, 0);

  // Coincident points are 0 apart and the distance exists.
  elem* cero = evaluado(f.crear(TIPO_DISTANCIA_PUNTO_PUNTO, a, p(1, 1)));
  EXPECT_EQ(cero->definido, 1);
  EXPECT_EQ(cero->x1, 0);

  // A distance to a line whose two stored points coincide.
  elem* r = evaluado(f.crear(TIPO_RECTA_DOS_PUNTOS, a, v));
  elem* d = evaluado(f.crear(TIPO_DISTANCIA_PUNTO_RECTA, p(0, 9), r));
  EXPECT_EQ(d->definido, 1);
  r->x2 = r->x1;
  r->y2 = r->y1;
  d->x1 = ANTES;
  EXPECT_EQ(evaluado(d)->definido, 0);
  EXPECT_EQ(d->x1, ANTES);

  // Lengths past the range of doubles are no measure: undefined, the value as it was.
  elem* lejos = evaluado(f.crear(TIPO_DISTANCIA_PUNTO_PUNTO, p(-1e308, 0), p(1e308, 0)));
  EXPECT_EQ(lejos->definido, 0);
  EXPECT_EQ(lejos->x1, 0);
  elem* grande = evaluado(f.crear(TIPO_CIRCUNF_CENTRO_PUNTO, p(0, 0), p(1e200, 0)));
  elem* area = evaluado(f.crear(TIPO_AREA_CIRCUNF, grande));
  EXPECT_EQ(area->definido, 0);
  EXPECT_TRUE(std::isfinite(area->x1));
}

// A measure whose parent is missing or of another kind than its row reads is undefined, and
// nothing of the parent is read (ASan and UBSan watch the casts).
TEST_F(EvaluadorMedidas, PadresAusentesODeOtraClase) {
  elem *q = p(0, 0), *r = p(10, 0), *s = p(0, 10);
  elem* segmento = evaluado(f.crear(TIPO_SEGMENTO, q, r));
  elem* circunf = evaluado(f.crear(TIPO_CIRCUNF_CENTRO_PUNTO, q, r));
  elem* arco = evaluado(f.crear(TIPO_ARCO_TRES_PUNTOS, r, s, p(-10, 0)));
  elem* lado = &static_cast<poligono*>(evaluado(f.crear_con(TIPO_POLIGONO, {q, r, s})))->lados[0];
  elem* numero = f.numero(3);
  struct caso {
    int32_t tipo;
    elem *p1, *p2, *p3;
  };
  const caso casos[] = {
      {TIPO_DISTANCIA_PUNTO_PUNTO, q, nullptr, nullptr},
      {TIPO_DISTANCIA_PUNTO_PUNTO, segmento, q, nullptr},
      {TIPO_DISTANCIA_PUNTO_RECTA, q, circunf, nullptr},
      {TIPO_DISTANCIA_PUNTO_RECTA, q, r, nullptr},
      {TIPO_DISTANCIA_PUNTO_RECTA, nullptr, segmento, nullptr},
      {TIPO_LONGITUD_SEGMENTO, circunf, nullptr, nullptr},
      {TIPO_LONGITUD_SEGMENTO, nullptr, nullptr, nullptr},
      {TIPO_LONGITUD_CIRCUNF, segmento, nullptr, nullptr},
      {TIPO_LONGITUD_CIRCUNF, arco, nullptr, nullptr},
      {TIPO_LONGITUD_ARCO, circunf, nullptr, nullptr},
      {TIPO_PERIMETRO_POLIGONO, lado, nullptr, nullptr},
      {TIPO_PERIMETRO_POLIGONO, circunf, nullptr, nullptr},
      {TIPO_AREA_CIRCUNF, numero, nullptr, nullptr},
      {TIPO_AREA_POLIGONO, segmento, nullptr, nullptr},
      {TIPO_VALOR_ANGULO, q, circunf, s},
      {TIPO_VALOR_ANGULO, q, r, nullptr},
      {TIPO_PENDIENTE, circunf, nullptr, nullptr},
      {TIPO_PENDIENTE, nullptr, nullptr, nullptr},
  };
  for (const caso& c : casos) {
    SCOPED_TRACE(c.tipo);
    elem* e = f.crear(c.tipo, c.p1, c.p2, c.p3);
    e->x1 = ANTES;
    e->param1 = VALOR_EXISTE;
    EXPECT_EQ(evaluado(e)->definido, 0);
    EXPECT_EQ(e->x1, ANTES);
    EXPECT_EQ(e->param1, VALOR_EXISTE);
  }
  // A polygon side is a segment; an arc that lost an end point is not measured.
  EXPECT_DOUBLE_EQ(evaluado(f.crear(TIPO_LONGITUD_SEGMENTO, lado))->x1, 0.25);
  elem* l_arco = f.crear(TIPO_LONGITUD_ARCO, arco);
  EXPECT_EQ(evaluado(l_arco)->definido, 1);
  arco->padre3 = nullptr;
  EXPECT_EQ(evaluado(l_arco)->definido, 0);
  // An undefined parent makes the measure undefined.
  segmento->definido = 0;
  EXPECT_EQ(evaluado(f.crear(TIPO_LONGITUD_SEGMENTO, segmento))->definido, 0);
}

// --- Slopes ---

TEST_F(EvaluadorMedidas, PendienteSinValorSoloConDosXIguales) {
  elem *a = p(0, 0), *b = p(10, 20);
  elem* lineas[] = {evaluado(f.crear(TIPO_RECTA_DOS_PUNTOS, a, b)),
                    evaluado(f.crear(TIPO_SEMIRECTA_DOS_PUNTOS, a, b)),
                    evaluado(f.crear(TIPO_SEGMENTO, a, b))};
  for (elem* l : lineas) {
    SCOPED_TRACE(l->tipo);
    elem* m = f.crear(TIPO_PENDIENTE, l);
    EXPECT_EQ(m->medida, MEDIDA_NINGUNA);
    unidades(UNIDAD_LONGITUD_MM, UNIDAD_ANGULO_GRA);  // a pure ratio: no unit applies
    b->x1 = 10;
    f.evaluar();
    EXPECT_EQ(m->definido, 1);
    EXPECT_EQ(m->param1, VALOR_EXISTE);
    EXPECT_DOUBLE_EQ(m->x1, 2);
    // Vertical: defined, without a value, the old value kept.
    b->x1 = 0;
    f.evaluar();
    EXPECT_EQ(m->definido, 1);
    EXPECT_EQ(m->param1, VALOR_INDEFINIDO);
    EXPECT_DOUBLE_EQ(m->x1, 2);
    b->y1 = 0.5;
    b->x1 = -1e-9;
    f.evaluar();
    EXPECT_EQ(m->param1, VALOR_EXISTE);
    EXPECT_NEAR(m->x1, -5e8, 1);
    // Horizontal.
    b->x1 = 10;
    b->y1 = 0;
    f.evaluar();
    EXPECT_EQ(m->x1, 0);
    b->y1 = 20;
  }
  // Nearly vertical beyond the doubles: undefined rather than a number.
  elem* r = evaluado(f.crear(TIPO_RECTA_DOS_PUNTOS, p(0, 0), p(1e-300, 1e300)));
  elem* m = evaluado(f.crear(TIPO_PENDIENTE, r));
  EXPECT_EQ(m->definido, 0);
  EXPECT_TRUE(std::isfinite(m->x1));
}

// --- Calculations and functions ---

TEST_F(EvaluadorMedidas, LaFabricaTomaLoQueEntregaLaCalculadora) {
  elem* s = evaluado(f.crear(TIPO_SEGMENTO, p(0, 0), p(80, 0)));
  elem* l = f.crear(TIPO_LONGITUD_SEGMENTO, s);
  elem* k = f.numero(3);
  auto* cuadrado = static_cast<funcion*>(calculo("x ^ 2", {}, {}, FUNCION_Y_DE_X));
  ASSERT_NE(cuadrado, nullptr);
  EXPECT_EQ(cuadrado->param1, FUNCION_Y_DE_X);
  EXPECT_EQ(cuadrado->num_constantes, 2);
  EXPECT_EQ(cuadrado->constantes[1], 2);

  f.form.fuente_numeros.color = 0x123456;
  auto* c = static_cast<funcion*>(calculo("2,5*f1(a) + b*pi", {l, k}, {cuadrado}));
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->expresion, "2,5*f1(a) + b*pi");
  EXPECT_EQ(c->color, 0x123456);
  EXPECT_EQ(c->param1, FUNCION_CALCULO);
  EXPECT_EQ(c->num_medidas, 2);
  EXPECT_EQ(c->num_operandos, 3);
  const std::vector<elem*> operandos{l, k, cuadrado};
  EXPECT_EQ(c->operandos, operandos);
  EXPECT_EQ(c->ids_operandos, std::vector<int32_t>(3, -1));
  // The codes up to and with their terminator; the literals after the operands' slots.
  const auto fin = std::find(g_postfijo_calculo.begin(), g_postfijo_calculo.end(), 0);
  EXPECT_EQ(c->postfijo, std::vector<int32_t>(g_postfijo_calculo.begin(), fin + 1));
  EXPECT_EQ(c->long_postfijo, int32_t(c->postfijo.size()));
  EXPECT_EQ(c->num_constantes, 6);
  ASSERT_EQ(c->constantes.size(), 6u);
  EXPECT_EQ(c->constantes[4], 2.5);
  EXPECT_EQ(c->constantes[5], PI);
  EXPECT_EQ(comprobar_funcion(*c), 1);
  // The unit of 2.5 times a squared length plus a plain number does not combine: no kind.
  EXPECT_EQ(c->medida, MEDIDA_NINGUNA);
  EXPECT_EQ(calculo("F1(A)", {l}, {cuadrado})->medida, MEDIDA_AREA);
  EXPECT_EQ(calculo("A*B", {l, k})->medida, MEDIDA_LONGITUD);

  f.evaluar();
  EXPECT_EQ(c->definido, 1);
  EXPECT_EQ(c->param1, VALOR_EXISTE);
  EXPECT_DOUBLE_EQ(c->x1, 2.5 * 4 + 3 * PI);
  // The request is clean for whatever follows.
  EXPECT_EQ(g_peticion_construccion->param1, -1);
}

TEST_F(EvaluadorMedidas, LaFabricaRechazaUnaEntregaQueNoCuadra) {
  elem* k = f.numero(3);
  std::vector<double> tabla;
  ASSERT_EQ(compilar_expresion("A+1", 1, 0, 0, g_postfijo_calculo, tabla), 1);
  struct caso {
    std::string nombre;
    std::string texto;
    std::vector<int32_t> codigos;  // empty: the compiled ones
    std::vector<elem*> medidas;
  };
  const std::vector<caso> casos = {
      {"sin texto", "", {}, {k}},
      {"texto que no se divide", std::string(120, '1'), {}, {k}},
      {"un literal que el texto no tiene", "A", {}, {k}},
      {"una letra sin operando", "A+1", {}, {}},
      {"códigos sin terminar", "A+1", std::vector<int32_t>(MAX_CODIGOS, -1), {k}},
      {"códigos que no se sostienen", "A+1", {-1, 43, 0}, {k}},
  };
  const std::array<int32_t, MAX_CODIGOS> compilados = g_postfijo_calculo;
  for (const caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    g_postfijo_calculo = compilados;
    if (!c.codigos.empty())
      std::copy(c.codigos.begin(), c.codigos.end(), g_postfijo_calculo.begin());
    entregar(c.texto, c.medidas, {}, FUNCION_CALCULO);
    elem* cola = f.doc->ultimo;
    f.doc->modificado = 0;
    g_peticion_construccion->x1 = 5;
    EXPECT_EQ(f.crear(TIPO_CALCULO), nullptr);
    EXPECT_EQ(f.doc->ultimo, cola);
    EXPECT_EQ(f.doc->modificado, 0);
    EXPECT_EQ(g_peticion_construccion->param1, -1);
  }
  g_postfijo_calculo = compilados;
  entregar("A+1", {k}, {}, FUNCION_CALCULO);
  EXPECT_NE(f.crear(TIPO_CALCULO), nullptr);
}

TEST_F(EvaluadorMedidas, DivisorQueLlegaACeroYVuelve) {
  elem *a = p(0, 0), *b = p(0, 0);
  elem* l = f.crear(TIPO_LONGITUD_SEGMENTO, evaluado(f.crear(TIPO_SEGMENTO, p(0, 0), p(80, 0))));
  elem* d = f.crear(TIPO_DISTANCIA_PUNTO_PUNTO, a, b);
  elem* c = calculo("A/B", {l, d});
  elem* usa = f.crear(TIPO_PUNTO_HOMOTETICO, p(1, 0), p(0, 0), c);
  c->x1 = ANTES;
  f.evaluar();
  EXPECT_EQ(d->definido, 1);
  EXPECT_EQ(c->definido, 1);
  EXPECT_EQ(c->param1, VALOR_INDEFINIDO);
  EXPECT_EQ(c->x1, ANTES);
  EXPECT_EQ(usa->definido, 0);
  b->x1 = 40;
  f.evaluar();
  EXPECT_EQ(c->param1, VALOR_EXISTE);
  EXPECT_DOUBLE_EQ(c->x1, 2);
  EXPECT_EQ(usa->definido, 1);
  EXPECT_DOUBLE_EQ(usa->x1, 2);
  b->x1 = 0;
  f.evaluar();
  EXPECT_EQ(c->param1, VALOR_INDEFINIDO);
  EXPECT_DOUBLE_EQ(c->x1, 2);
}

TEST_F(EvaluadorMedidas, OperandoIndefinidoFrenteAOperandoSinValor) {
  elem* sin_valor = f.crear(TIPO_PENDIENTE, evaluado(f.crear(TIPO_SEGMENTO, p(3, 0), p(3, 9))));
  elem* recta = evaluado(f.crear(TIPO_RECTA_DOS_PUNTOS, p(0, 0), p(5, 5)));
  elem* indefinido = f.crear(TIPO_DISTANCIA_PUNTO_RECTA, p(0, 9), recta);
  elem* k = f.numero(2);
  elem* con_sin_valor = calculo("A+B", {sin_valor, k});
  elem* con_indefinido = calculo("A+B", {indefinido, k});
  f.evaluar();
  ASSERT_EQ(sin_valor->param1, VALOR_INDEFINIDO);
  EXPECT_EQ(con_sin_valor->definido, 1);
  EXPECT_EQ(con_sin_valor->param1, VALOR_INDEFINIDO);
  ASSERT_EQ(indefinido->definido, 1);
  EXPECT_EQ(con_indefinido->param1, VALOR_EXISTE);
  EXPECT_NEAR(con_indefinido->x1, 9 / std::sqrt(2.0) / 40 + 2, 1e-12);
  // The line's points come together: its distance is undefined, and so is the calculation,
  // which writes nothing else.
  recta->x2 = recta->x1;
  recta->y2 = recta->y1;
  evaluado(indefinido);
  evaluado(con_indefinido);
  EXPECT_EQ(indefinido->definido, 0);
  EXPECT_EQ(con_indefinido->definido, 0);
  EXPECT_EQ(con_indefinido->param1, VALOR_EXISTE);
  EXPECT_NEAR(con_indefinido->x1, 9 / std::sqrt(2.0) / 40 + 2, 1e-12);
}

TEST_F(EvaluadorMedidas, DesbordeSinGuardaDejaIndefinidoNoSinValor) {
  elem *a = f.numero(1e308), *b = f.numero(1e308);
  elem* suma = calculo("A+B", {a, b});
  suma->x1 = ANTES;
  const int32_t antes = suma->param1;
  evaluado(suma);
  EXPECT_EQ(suma->definido, 0);
  EXPECT_NE(suma->param1, VALOR_INDEFINIDO);
  EXPECT_EQ(suma->param1, antes);
  EXPECT_EQ(suma->x1, ANTES);
  // A guarded failure (a product beyond 10^99) only takes the value away.
  elem* producto = evaluado(calculo("A*B", {a, b}));
  EXPECT_EQ(producto->definido, 1);
  EXPECT_EQ(producto->param1, VALOR_INDEFINIDO);
  b->x1 = -1e308;
  EXPECT_EQ(evaluado(suma)->definido, 1);
  EXPECT_EQ(suma->x1, 0);
  EXPECT_EQ(suma->param1, VALOR_EXISTE);
}

TEST_F(EvaluadorMedidas, UnaFuncionSoloLlenaSusHuecos) {
  elem *a = f.numero(2), *b = f.numero(5);
  auto* g = static_cast<funcion*>(calculo("A*X+B", {a, b}, {}, FUNCION_Y_DE_X));
  auto* h = static_cast<funcion*>(calculo("F1(X)-A", {a}, {g}, FUNCION_Y_DE_X));
  g->x1 = h->x1 = ANTES;
  // num_medidas follows the operands, whatever the record says.
  h->num_medidas = 0;
  f.evaluar();
  for (funcion* fn : {g, h}) {
    EXPECT_EQ(fn->definido, 1);
    EXPECT_EQ(fn->param1, FUNCION_Y_DE_X);
    EXPECT_EQ(fn->x1, ANTES);
  }
  EXPECT_EQ(h->num_medidas, 1);
  EXPECT_EQ(g->constantes[1], 2);
  EXPECT_EQ(g->constantes[2], 5);
  ASSERT_EQ(evaluar_funcion(*h, 3, nullptr), -1);
  EXPECT_EQ(h->constantes[0], 2 * 3 + 5 - 2);
  // A value that does not exist does not stop a function; an undefined operand does.
  b->param1 = VALOR_INDEFINIDO;
  f.evaluar();
  EXPECT_EQ(g->definido, 1);
  EXPECT_EQ(g->param1, FUNCION_Y_DE_X);
  b->definido = 0;
  f.evaluar();
  EXPECT_EQ(g->definido, 0);
  EXPECT_EQ(h->definido, 0);
  EXPECT_EQ(g->param1, FUNCION_Y_DE_X);
}

// Records a damaged file could hold: refused without reading past them, and without a unit.
TEST_F(EvaluadorMedidas, RegistrosDanados) {
  elem* b = f.numero(3);
  struct caso {
    std::string nombre;
    void (*danar)(funcion&, elem* punto);
  };
  const caso casos[] = {
      {"operando nulo", [](funcion& fn, elem*) { fn.operandos[1] = nullptr; }},
      {"tabla sin hueco para cada operando",
       [](funcion& fn, elem*) {
         fn.num_constantes = 2;
         fn.constantes.resize(2);
       }},
      {"cuenta de la tabla mayor que la tabla",
       [](funcion& fn, elem*) { fn.constantes.resize(2); }},
      {"más operandos que los guardados", [](funcion& fn, elem*) { fn.num_operandos = 9; }},
      {"operandos en negativo", [](funcion& fn, elem*) { fn.num_operandos = -1; }},
      {"operando que no es un número", [](funcion& fn, elem* q) { fn.operandos[0] = q; }},
  };
  for (const caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // A length kept defined by hand, so that the unit of the sound record shows.
    elem* l = f.crear(TIPO_LONGITUD_SEGMENTO);
    l->definido = 1;
    l->x1 = 2;
    auto* fn = static_cast<funcion*>(calculo("A*B", {l, b}));
    ASSERT_EQ(evaluado(fn)->param1, VALOR_EXISTE);
    EXPECT_EQ(fn->x1, 6);
    EXPECT_EQ(tipo_medida(fn), MEDIDA_LONGITUD);
    c.danar(*fn, p(1, 1));
    evaluado(fn);
    EXPECT_EQ(fn->definido, 0);
    EXPECT_EQ(fn->x1, 6);
    EXPECT_EQ(tipo_medida(fn), MEDIDA_NINGUNA);
  }
}

TEST_F(EvaluadorMedidas, TiposDeMedidaDeLaListaTrasUnCambio) {
  elem* l = f.crear(TIPO_LONGITUD_SEGMENTO, evaluado(f.crear(TIPO_SEGMENTO, p(0, 0), p(80, 0))));
  auto* c1 = static_cast<funcion*>(calculo("A", {l}));
  auto* c2 = static_cast<funcion*>(calculo("A+A", {c1}));
  elem* k = f.numero(1);
  elem* q = p(1, 1);
  q->medida = 77;
  EXPECT_EQ(c1->medida, MEDIDA_LONGITUD);
  EXPECT_EQ(c2->medida, MEDIDA_LONGITUD);
  // c1 becomes A*A: an area, and c2 after it too.
  c1->postfijo = {-1, -1, COD_PRODUCTO, 0};
  c1->long_postfijo = 4;
  k->medida = MEDIDA_ANGULO;
  l->medida = MEDIDA_LONGITUD;
  actualizar_tipos_medida(c1);
  EXPECT_EQ(c1->medida, MEDIDA_AREA);
  EXPECT_EQ(c2->medida, MEDIDA_AREA);
  EXPECT_EQ(k->medida, MEDIDA_NINGUNA);
  EXPECT_EQ(q->medida, 77);  // not a number
  l->medida = MEDIDA_ANGULO;
  actualizar_tipos_medida(c2);  // from c2 on: c1 is not looked at
  EXPECT_EQ(c1->medida, MEDIDA_AREA);
  actualizar_tipos_medida(f.doc->primero);
  EXPECT_EQ(l->medida, MEDIDA_LONGITUD);
  actualizar_tipos_medida(nullptr);
}

}  // namespace
