// The operand check shared by the evaluator and the calculator, and the calculator's operand
// lists taken from a stored calculation.
#include <gtest/gtest.h>

#include <vector>

#include "model/documento.h"
#include "model/medidas.h"
#include "tests/comun/construccion.h"

namespace {

// definido and param1 are set separately, so a case can have a defined number whose value is
// VALOR_INDEFINIDO, or an undefined one that still carries VALOR_EXISTE.
elem* numero(documento_de_prueba& f, int32_t definido, int32_t valor) {
  elem* e = f.anadir(TIPO_DISTANCIA_PUNTO_PUNTO);
  e->definido = definido;
  e->param1 = valor;
  e->x1 = 7;
  return e;
}

}  // namespace

TEST(OperandosCalculo, EstadoPorOperando) {
  documento_de_prueba f;
  elem* con_valor = numero(f, 1, VALOR_EXISTE);
  elem* sin_valor = numero(f, 1, VALOR_INDEFINIDO);
  elem* no_definido = numero(f, 0, VALOR_EXISTE);
  elem* funcion_ok = f.anadir(TIPO_FUNCION);
  funcion_ok->param1 = FUNCION_Y_DE_X;
  elem* funcion_indefinida = f.anadir(TIPO_FUNCION);
  funcion_indefinida->definido = 0;
  elem* punto = f.punto(1, 1);
  struct caso {
    const char* nombre;
    std::vector<elem*> operandos;
    EstadoOperandos esperado;
  };
  // The rows fix the precedence: an undefined operand outranks one without a value, so
  // {no_definido, sin_valor} gives OPERANDOS_NO_VALIDOS. An empty list counts as having values,
  // and a null entry or a point makes the list invalid.
  const caso casos[] = {
      {"ninguno", {}, OPERANDOS_CON_VALOR},
      {"numero con valor y funcion", {con_valor, funcion_ok}, OPERANDOS_CON_VALOR},
      {"numero sin valor", {con_valor, sin_valor}, OPERANDOS_SIN_VALOR},
      {"numero no definido", {no_definido, sin_valor}, OPERANDOS_NO_VALIDOS},
      {"funcion no definida", {con_valor, funcion_indefinida}, OPERANDOS_NO_VALIDOS},
      {"un punto", {punto}, OPERANDOS_NO_VALIDOS},
      {"un hueco", {con_valor, nullptr}, OPERANDOS_NO_VALIDOS},
  };
  for (const caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    EXPECT_EQ(estado_operandos_calculo(c.operandos), c.esperado);
  }
}

TEST(OperandosCalculo, ListasDeLaCalculadoraCortadasASuSitio) {
  documento_de_prueba f;
  struct caso {
    int medidas, funciones;
    // 1 when both lists fit whole, 0 when either is cut: 22 measures with 99 functions still fit,
    // while 30 measures or 120 functions do not.
    int cabe;
  };
  for (const caso c : {caso{2, 1, 1}, caso{22, 99, 1}, caso{30, 0, 0}, caso{1, 120, 0}}) {
    SCOPED_TRACE(testing::Message() << c.medidas << " + " << c.funciones);
    auto* fn = f.anadir<funcion>(TIPO_CALCULO);
    for (int i = 0; i < c.medidas; ++i) fn->operandos.push_back(numero(f, 1, VALOR_EXISTE));
    for (int i = 0; i < c.funciones; ++i) fn->operandos.push_back(f.anadir(TIPO_FUNCION));
    fn->num_operandos = int32_t(fn->operandos.size());
    EXPECT_EQ(tomar_operandos_calculadora(fn), c.cabe);
    const int m = std::min(c.medidas, MAX_OPERANDOS_CALCULO);
    const int k = std::min(c.funciones, MAX_FUNCIONES_CALCULO);
    for (int i = 0; i < m; ++i) EXPECT_EQ(g_operandos_calculo[size_t(i)], fn->operandos[size_t(i)]);
    // The lists are global and keep their contents between cases, so the null must be written
    // after each fill: the last case has one measure and expects null at index 1, where the
    // 30-measure case had left an element.
    EXPECT_EQ(g_operandos_calculo[size_t(m)], nullptr);
    // Functions follow all the measures in the record, so the source index starts at the uncut
    // c.medidas, not at m.
    for (int i = 0; i < k; ++i)
      EXPECT_EQ(g_funciones_calculo[size_t(i)], fn->operandos[size_t(c.medidas + i)]);
    EXPECT_EQ(g_funciones_calculo[size_t(k)], nullptr);
  }
  // A count beyond what the record holds takes only what is there.
  auto* roto = f.anadir<funcion>(TIPO_CALCULO);
  roto->operandos = {numero(f, 1, VALOR_EXISTE)};
  roto->num_operandos = 50;
  tomar_operandos_calculadora(roto);
  EXPECT_EQ(g_operandos_calculo[0], roto->operandos[0]);
  EXPECT_EQ(g_operandos_calculo[1], nullptr);
  // The global lists outlive f, so they are emptied to leave no pointers to this test's elements
  // behind.
  g_operandos_calculo.fill(nullptr);
  g_funciones_calculo.fill(nullptr);
}
