// Evaluating codes, guards, angle units, stored records from outside, nesting and the unit pass.
#include "model/calculo.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "model/documento.h"

namespace {

// No unit has this value; it tells con_unidad_angulo to set the current document to null.
constexpr int SIN_DOCUMENTO = -1;
// NaN can stand for failure because a successful evaluation does not return it. It compares
// unequal even to itself, so it has to be tested with isnan.
const double FALLA = std::numeric_limits<double>::quiet_NaN();  // the evaluation fails

// The current document's angle unit for one scope; SIN_DOCUMENTO leaves no document open.
struct con_unidad_angulo {
  Documento_zolt doc;
  // Saved by the member initialiser, before the constructor body replaces the global.
  Documento_zolt* antes = g_doc_actual;
  explicit con_unidad_angulo(int unidad) {
    doc.unidad_angulo = unidad;
    g_doc_actual = unidad == SIN_DOCUMENTO ? nullptr : &doc;
  }
  // Restoring in the destructor also covers a test left early by a failed ASSERT. The global
  // points into this object, so it must not outlive it.
  ~con_unidad_angulo() { g_doc_actual = antes; }
};

// Letters in the text name the measures in order, A being the first, and F1, F2 and so on name the
// functions. The result keeps plain pointers to these operands, which must therefore outlive it
// and stay at the same address.
funcion compilado(const std::string& texto, std::vector<elem*> medidas = {},
                  std::vector<elem*> funciones = {}, int tipo = FUNCION_Y_DE_X,
                  int32_t tipo_elem = TIPO_FUNCION) {
  funcion fn;
  fn.tipo = tipo_elem;
  EXPECT_EQ(compilar_en_funcion(fn, texto, medidas, funciones, tipo), 1) << texto;
  return fn;
}

// Success is -1 and failure 0, not the usual 1 and 0. The tolerance is relative above 1 and
// absolute below: for 1e99 it is 1e87, for 0.25 it is 1e-12.
void esperar_valor(int ok, double valor, double esperado, const std::string& que) {
  if (std::isnan(esperado)) {
    EXPECT_EQ(ok, 0) << que;
    return;
  }
  ASSERT_EQ(ok, -1) << que;
  EXPECT_NEAR(valor, esperado, 1e-12 * std::max(1.0, std::fabs(esperado))) << que;
}

TEST(Calculo, TablaDeEvaluacion) {
  constexpr int RAD = UNIDAD_ANGULO_RAD, DEG = UNIDAD_ANGULO_DEG, GRA = UNIDAD_ANGULO_GRA;
  // A negative base depends on its exponent: 1/3 keeps the sign and gives -2, 2/3 loses it and
  // gives 4, and 0.25 fails. Magnitude is limited through logarithms: 10^50*10^49 sums to 99 and
  // passes, while 10^50*10^50 reaches 100 and fails.
  const struct {
    // Some rows fix the grouping. Powers group from the left, so 2^3^2 is 8^2 = 64. A minus before
    // a number applies after the power, -2^2 = -4, but before a parenthesis it applies first,
    // -(2)^2 = 4.
    const char* texto;
    // Applies to the circular functions and their inverses: SIN(90) in GRA is the sine of
    // 90·π/200. The hyperbolic ones ignore it.
    int unidad;
    double x;
    // ROUND sends halves upwards, not away from zero, so 2.5 gives 3 and -2.5 gives -2. The rows
    // around 3e9 show that rounding and truncation do not pass through a 32-bit integer.
    double esperado;
  } casos[] = {
      {"1/0", RAD, 0, FALLA},
      {"0/5", RAD, 0, 0},
      {"10^50*10^50", RAD, 0, FALLA},  // logarithms sum to 100
      {"10^50*10^49", RAD, 0, 1e99},
      {"10^99", RAD, 0, 1e99},
      {"10^100", RAD, 0, FALLA},
      {"0.1^100", RAD, 0, FALLA},  // ^ guards the magnitude both ways
      {"0.1^99", RAD, 0, 1e-99},
      {"0^0", RAD, 0, 1},
      {"0^-1", RAD, 0, FALLA},
      {"(-8)^(1/3)", RAD, 0, -2},
      {"(-8)^(2/3)", RAD, 0, 4},
      {"(-8)^0.25", RAD, 0, FALLA},
      {"(-2)^0.5", RAD, 0, FALLA},
      {"(-2)^3", RAD, 0, -8},
      {"2^3^2", RAD, 0, 64},
      {"SIN(90)", DEG, 0, 1},
      {"ASIN(1)", DEG, 0, 90},
      {"ACOS(0)", GRA, 0, 100},
      {"COS(200)", GRA, 0, -1},
      {"ATAN(1)", DEG, 0, 45},
      {"TAN(45)", DEG, 0, 1},
      {"SIN(90)", GRA, 0, std::sin(90 * NUMERO_PI / 200)},
      {"SIN(PI/2)", RAD, 0, 1},
      {"SIN(PI/2)", SIN_DOCUMENTO, 0, 1},   // radians with no document
      {"SINH(1)", DEG, 0, std::sinh(1.0)},  // no angle conversion
      {"TANH(1)", GRA, 0, std::tanh(1.0)},
      {"LN(0)", RAD, 0, FALLA},
      {"LOG(-1)", RAD, 0, FALLA},
      {"SQR(-1)", RAD, 0, FALLA},
      {"ACOS(2)", RAD, 0, FALLA},
      {"LOG(1000)", RAD, 0, 3},
      {"ROUND(2.5)", RAD, 0, 3},
      {"ROUND(-2.5)", RAD, 0, -2},
      {"ROUND(-2.6)", RAD, 0, -3},
      {"ROUND(2.4)", RAD, 0, 2},
      {"ROUND(3000000000.5)", RAD, 0, 3000000001.0},
      {"INT(-2.7)", RAD, 0, -2},
      {"INT(3000000000)", RAD, 0, 3e9},
      {"SGN(0)", RAD, 0, 0},
      {"SGN(-3)", RAD, 0, -1},
      {"CEIL(1.2)", RAD, 0, 2},
      {"FLOOR(-1.2)", RAD, 0, -2},
      {"ABS(-3)", RAD, 0, 3},
      {"EXP(1000)", RAD, 0, FALLA},  // overflow flagged by the maths hook
      {"COSH(1000)", RAD, 0, FALLA},
      {"EXP(-1000)", RAD, 0, 0},  // an underflow is no error
      {"-2^2", RAD, 0, -4},
      {"2^-2", RAD, 0, 0.25},
      {"-2*3", RAD, 0, -6},
      {"(-3)^2", RAD, 0, 9},
      {"(2*-3)+1", RAD, 0, -5},
      {"--2", RAD, 0, 2},
      {"-(2)^2", RAD, 0, 4},
      {"(2*-3)^2", RAD, 0, 36},
      {"SIN(-X)^2", RAD, 1, std::sin(1.0) * std::sin(1.0)},
      {"X^2+1", RAD, 3, 10},
  };
  for (const auto& c : casos) {
    con_unidad_angulo u(c.unidad);
    funcion fn = compilado(c.texto);
    // Entry 0 of the table receives the result. Starting from 42 shows whether a failed evaluation
    // wrote to it.
    fn.constantes[0] = 42;
    // Starts at a value the evaluator does not report, so the check for 0 also proves that the
    // flag was written.
    int no_finito = -1;
    const int ok = evaluar_funcion(fn, c.x, &no_finito);
    esperar_valor(ok, fn.constantes[0], c.esperado, c.texto);
    EXPECT_EQ(no_finito, 0) << c.texto;  // guarded failures are not "not finite"
    if (ok == 0) {
      EXPECT_EQ(fn.constantes[0], 42) << c.texto;  // entry 0 kept on failure
    }
  }
}

TEST(Calculo, NoFinitoSeDistingueDeLaFallaVigilada) {
  con_unidad_angulo u(UNIDAD_ANGULO_RAD);
  // These elements serve just as operands for the compiler. The evaluator reads their values from
  // the table, A from entry 1 and B from entry 2, which the test fills by hand.
  elem a, b;
  funcion fn = compilado("A+B", {&a, &b}, {}, 0, TIPO_CALCULO);
  fn.constantes[1] = fn.constantes[2] = 1e308;
  int no_finito = 0;
  EXPECT_EQ(evaluar_funcion(fn, 0, &no_finito), 0);
  EXPECT_EQ(no_finito, 1);  // sums are not guarded: the overflow is seen as not finite

  funcion g = compilado("A*10", {&a}, {}, 0, TIPO_CALCULO);
  // The guard adds logarithms before multiplying: 308 + 1 is far past 99, so the product is
  // refused before it can become infinite and is not reported as non-finite.
  g.constantes[1] = 1e308;
  EXPECT_EQ(evaluar_funcion(g, 0, &no_finito), 0);
  EXPECT_EQ(no_finito, 0);  // guarded

  // A NaN gets past the magnitude guard of the product, and is then seen as non-finite.
  g.constantes[1] = std::numeric_limits<double>::quiet_NaN();  // a stored NaN
  EXPECT_EQ(evaluar_funcion(g, 0, &no_finito), 0);
  EXPECT_EQ(no_finito, 1);

  funcion h = compilado("X+1");
  // The argument itself can be the non-finite value, with a formula that has no guard to stop it.
  EXPECT_EQ(evaluar_funcion(h, std::numeric_limits<double>::infinity(), &no_finito), 0);
  EXPECT_EQ(no_finito, 1);
}

TEST(Calculo, GanchoDeErrorMatematico) {
  // The hook reports through a global, which the test resets wherever the previous call has set
  // it. A failing function returns 0.0, so the value alone cannot tell an error from a true zero.
  g_error_matematico = 0;
  EXPECT_EQ(logaritmo(-1), 0.0);
  EXPECT_EQ(g_error_matematico, 1);
  g_error_matematico = 0;
  EXPECT_EQ(exponencial(-1000), 0.0);
  EXPECT_EQ(g_error_matematico, 0);
  EXPECT_EQ(exponencial(1000), 0.0);
  EXPECT_EQ(g_error_matematico, 1);
  g_error_matematico = 0;
  EXPECT_EQ(potencia(0, -1), 0.0);  // a pole
  EXPECT_EQ(g_error_matematico, 1);
  g_error_matematico = 0;
  EXPECT_TRUE(std::isnan(raiz(std::numeric_limits<double>::quiet_NaN())));  // passed through
  EXPECT_EQ(g_error_matematico, 0);
  // No reset is needed before this call, because the line above has just confirmed that the flag
  // is 0.
  EXPECT_EQ(seno(std::numeric_limits<double>::infinity()), 0.0);
  EXPECT_EQ(g_error_matematico, 1);
  // Leaves the global clear for tests that run later in the same process.
  g_error_matematico = 0;
}

TEST(Calculo, LlamadasDeFunciones) {
  con_unidad_angulo u(UNIDAD_ANGULO_RAD);
  funcion f1 = compilado("X^2");
  funcion f2 = compilado("F1(X)+1", {}, {&f1});
  elem a;
  funcion c = compilado("F1(3)", {}, {&f1}, 0, TIPO_CALCULO);
  ASSERT_EQ(evaluar_funcion(c, 0), -1);
  EXPECT_EQ(c.constantes[0], 9);
  // F1 means the first function in this formula's own list, here f2, whatever the names are
  // elsewhere. With A = 2 and x = 3 that gives 2 * (3^2 + 1) = 20.
  funcion d = compilado("A*F1(X)", {&a}, {&f2});
  d.constantes[1] = 2;
  ASSERT_EQ(evaluar_funcion(d, 3), -1);
  EXPECT_EQ(d.constantes[0], 20);

  // A called function's failure fails the caller and says whether it was not finite.
  funcion grande = compilado("X+X");
  // 1e308 + 1e308 overflows inside the called function, and the caller must pass on that reason as
  // well as the failure.
  funcion e = compilado("F1(X)", {}, {&grande});
  int no_finito = 0;
  EXPECT_EQ(evaluar_funcion(e, 1e308, &no_finito), 0);
  EXPECT_EQ(no_finito, 1);
}

TEST(Calculo, CiclosDeFunciones) {
  funcion f1 = compilado("X+1");
  funcion f2 = compilado("F1(X)", {}, {&f1});
  // Assigned in place, so the address that f2 holds stays valid and now leads to the new formula,
  // closing the cycle.
  f1 = compilado("F1(X)", {}, {&f2});  // f1 calls f2 calls f1: only a file can do this
  EXPECT_EQ(evaluar_funcion(f1, 1), 0);
  EXPECT_EQ(unidad_de_funcion(&f1, unimed{}).tipo, UNIMED_NINGUNA);
  // x is given a length here, yet nothing of it may leak into the result: a cycle has no unit at
  // all.
  unimed u = unidad_de_funcion(&f2, unimed{UNIMED_LONGITUD, 1, 0});
  EXPECT_EQ(u.tipo, UNIMED_NINGUNA);
  EXPECT_EQ(u.potencia, 0);

  funcion propia = compilado("X");
  propia.operandos = {&propia};
  // The record is patched by hand into a function that calls itself. Counts, codes and arrays must
  // be changed together, or the check below would refuse it for a mismatch instead of accepting
  // it.
  propia.num_operandos = 1;
  // Counts the slot that the next line adds to the table for the new operand.
  propia.num_constantes = static_cast<int32_t>(propia.constantes.size()) + 1;
  propia.constantes.push_back(0);
  // 1001 calls operand 1: call codes are 1000 plus a position counted from 1. The final 0 ends the
  // program.
  propia.postfijo = {COD_VARIABLE_X, 1001, 0};
  propia.long_postfijo = 3;
  EXPECT_EQ(comprobar_funcion(propia), 1);  // sound codes: the cycle shows only when evaluated
  EXPECT_EQ(evaluar_funcion(propia, 1), 0);
  EXPECT_EQ(unidad_de_funcion(&propia, unimed{UNIMED_LONGITUD, 1, 0}).tipo, UNIMED_NINGUNA);

  // A chain just within the nesting limit still evaluates.
  std::vector<funcion> cadena(MAX_ANIDAMIENTO + 1);
  cadena[0] = compilado("X+1");
  for (size_t i = 1; i < cadena.size(); ++i) cadena[i] = compilado("F1(X)", {}, {&cadena[i - 1]});
  // The last function sits on MAX_ANIDAMIENTO calls below it, exactly the depth allowed. Its value
  // is the innermost 0 + 1 = 1, passed up unchanged.
  ASSERT_EQ(evaluar_funcion(cadena.back(), 0), -1);
  EXPECT_EQ(cadena.back().constantes[0], 1);
  // One more level goes past the limit, so the evaluation fails instead of recursing further.
  funcion una_mas = compilado("F1(X)", {}, {&cadena.back()});
  EXPECT_EQ(evaluar_funcion(una_mas, 0), 0);
}

// Functions that each call the one before twice cost 2^depth calls well within the depth cap:
// the calls of one value are counted, and past the limit the value fails in both passes.
TEST(Calculo, LasLlamadasDeUnValorTienenLimite) {
  std::vector<funcion> cadena(41);
  cadena[0] = compilado("X");
  for (size_t i = 1; i < cadena.size(); ++i)
    cadena[i] = compilado("F1(X)+F1(X)", {}, {&cadena[i - 1]});
  // Level k makes 2^(k+1) - 2 calls: 8190 at 12, 16382 at 13.
  static_assert(MAX_LLAMADAS_FUNCION >= 8190 && MAX_LLAMADAS_FUNCION < 16382);
  const unimed longitud{UNIMED_LONGITUD, 1, 0};
  ASSERT_EQ(evaluar_funcion(cadena[12], 3), -1);
  // Each level doubles the one before, so twelve levels turn 3 into 3 * 2^12 = 12288.
  EXPECT_EQ(cadena[12].constantes[0], 3 * 4096);
  EXPECT_EQ(unidad_de_funcion(&cadena[12], longitud).tipo, UNIMED_LONGITUD);
  // 13 is the first level past the limit. 40 would need about 2^41 calls, so the test finishes in
  // reasonable time only if counting stops the work early.
  for (size_t k : {13, 40}) {
    EXPECT_EQ(evaluar_funcion(cadena[k], 3), 0) << k;
    EXPECT_EQ(unidad_de_funcion(&cadena[k], longitud).tipo, UNIMED_NINGUNA) << k;
  }
}

// Stored codes come from files: every fault fails cleanly, and the reader's check refuses it.
TEST(Calculo, RegistrosGuardadosHostiles) {
  con_unidad_angulo u(UNIDAD_ANGULO_RAD);
  elem numero;
  // A measure type, so calling this element as a function must be refused.
  numero.tipo = TIPO_DISTANCIA_PUNTO_PUNTO;
  funcion otra = compilado("X");
  const struct {
    const char* que;
    // In these codes -n pushes entry n of the table, 1000 + n calls operand n, other positive
    // codes are operations, and 0 ends the program.
    std::vector<int32_t> codigos;
    int32_t long_postfijo;  // -1: the codes' size
    // Measures come first among the operands and functions after them. The table needs entry 0 for
    // the result plus one entry per operand, so two operands with a table of 2 are one entry
    // short.
    int32_t medidas, operandos_n, constantes_n;
    std::vector<elem*> operandos;
    // Refusal is the default; the two rows that set 1 have a faulty pointer behind sound codes.
    int pasa_comprobacion = 0;
  } casos[] = {
      {"unknown code 5", {-1, 5, 0}, -1, 0, 0, 2, {}},
      {"'(' stored", {-1, COD_ABRE, 0}, -1, 0, 0, 2, {}},
      {"INT_MIN", {INT_MIN, 0}, -1, 0, 0, 2, {}},
      {"past the table", {-2, 0}, -1, 0, 0, 2, {}},
      {"pop of an empty stack", {COD_SUMA, 0}, -1, 0, 0, 2, {}},
      {"one operand for two", {-1, COD_SUMA, 0}, -1, 0, 0, 2, {}},
      {"function of nothing", {COD_SIN, 0}, -1, 0, 0, 2, {}},
      {"call past the operands", {-1, 1002, 0}, -1, 0, 1, 3, {&otra}},
      {"call of F0", {-1, 1000, 0}, -1, 1, 1, 3, {&otra}},
      // Operands are ids when a file is read: the check cannot see these, the evaluator does.
      {"null operand", {-1, 1001, 0}, -1, 0, 1, 3, {nullptr}, 1},
      {"operand not a function", {-1, 1001, 0}, -1, 0, 1, 3, {&numero}, 1},
      {"a measure called", {-2, 1001, 0}, -1, 1, 1, 3, {&otra}},
      {"starts with 0", {0, -1, 0}, -1, 0, 0, 2, {}},
      {"no 0 within the length", {-1, -1, 0}, 2, 0, 0, 2, {}},
      {"empty codes", {}, 0, 0, 0, 2, {}},
      {"table shorter than the operands", {-1, 0}, -1, 2, 2, 2, {&numero, &numero}},
      {"negative measure count", {-1, 0}, -1, -1, 0, 2, {}},
      {"table count past its array", {-1, 0}, -1, 0, 0, 1000, {}},
      {"operand count past its array", {-1, 0}, -1, 0, 3, 5, {}},
      {"101 pushes", std::vector<int32_t>(101, -1), -1, 0, 0, 2, {}},
  };
  for (const auto& c : casos) {
    funcion fn;
    fn.tipo = TIPO_CALCULO;
    fn.postfijo = c.codigos;
    // The row's constructor makes 101 equal pushes, so the terminator is added here to leave the
    // pushes as the fault. The cast to std::string compares text instead of pointers.
    if (c.que == std::string("101 pushes")) fn.postfijo.push_back(0);
    fn.long_postfijo =
        c.long_postfijo < 0 ? static_cast<int32_t>(fn.postfijo.size()) : c.long_postfijo;
    fn.num_medidas = c.medidas;
    fn.num_operandos = c.operandos_n;
    fn.num_constantes = c.constantes_n;
    // Holds at most three real entries whatever the count claims, so the row claiming 1000 has a
    // count far beyond its array. The rows ask for at least 2, so entry 0 exists.
    fn.constantes.assign(std::min<size_t>(static_cast<size_t>(c.constantes_n), 3), 1.0);
    fn.constantes[0] = 42;
    fn.operandos = c.operandos;
    // One id per operand, so the id array agrees in size and does not add a second fault.
    fn.ids_operandos.assign(c.operandos.size(), -1);

    EXPECT_EQ(comprobar_funcion(fn), c.pasa_comprobacion) << c.que;
    // Evaluated even when the check has refused the record: the evaluator must hold up alone,
    // since the check cannot see operand pointers.
    EXPECT_EQ(evaluar_funcion(fn, 0), 0) << c.que;
    EXPECT_EQ(fn.constantes[0], 42) << c.que;
    const unimed un = unidad_de_funcion(&fn, unimed{UNIMED_LONGITUD, 1, 0});
    EXPECT_EQ(un.tipo, UNIMED_NINGUNA) << c.que;
    EXPECT_EQ(un.potencia, 0) << c.que;

    // The same codes straight through the public entry, bounded by the spans passed.
    std::vector<double> tabla(fn.constantes);
    std::vector<unimed> unidades(tabla.size());
    // Takes the shorter of the stored length and the real size. With length 2, {-1, -1, 0} becomes
    // a span that lacks its terminator, which keeps the fault of that row.
    const std::span<const int32_t> cs(
        fn.postfijo.data(),
        std::min(fn.postfijo.size(), static_cast<size_t>(std::max(0, fn.long_postfijo))));
    // Clamped between 0 and the number of operands, so a measure count of -1 becomes 0.
    const int m = std::max(0, std::min(c.medidas, static_cast<int32_t>(c.operandos.size())));
    // Rows whose fault is just in the record's counts are left out: with spans of real sizes their
    // codes are sound and would evaluate. The choice goes by the text of the row, so renaming one
    // can change which checks it gets.
    if (std::string(c.que).find("count") == std::string::npos &&
        std::string(c.que) != "table shorter than the operands") {
      EXPECT_EQ(evaluar_postfija(cs, tabla, 0, m, c.operandos), 0) << c.que;
      EXPECT_EQ(evaluar_unidades(cs, unidades, unimed{}, m, c.operandos), 0) << c.que;
    }
  }
}

TEST(Calculo, RegistroSanoPasaLaComprobacion) {
  elem a;
  funcion f1 = compilado("X^2");
  // Uses a measure, a call and a constant together, so the refusals of the previous test cannot
  // come from a check that refuses everything.
  funcion c = compilado("A*F1(A)+PI", {&a}, {&f1}, 0, TIPO_CALCULO);
  EXPECT_EQ(comprobar_funcion(c), 1);
  // The length still covers this code, so no 0 is left within it.
  c.postfijo.back() = 7;  // terminator lost
  EXPECT_EQ(comprobar_funcion(c), 0);
}

TEST(Calculo, Unidades) {
  elem a, b, cang, d, e;
  a.medida = b.medida = MEDIDA_LONGITUD;
  cang.medida = MEDIDA_ANGULO;
  d.medida = MEDIDA_AREA;
  e.medida = MEDIDA_NINGUNA;
  funcion cuadrado = compilado("X*X");
  // The order gives the letters: A and B are lengths, C an angle, D an area and E a plain number.
  std::vector<elem*> medidas{&a, &b, &cang, &d, &e};
  // An area is a length to the power 2. L0 is a length to the power 0, as in A/B, and is distinct
  // from having no unit at all.
  const unimed L1{UNIMED_LONGITUD, 1, 0}, L2{UNIMED_LONGITUD, 2, 0}, L0{UNIMED_LONGITUD, 0, 0},
      ANG{UNIMED_ANGULO, 1, 0}, NADA{};
  const struct {
    const char* texto;
    // Powers that do not come out whole become 0: D^(1/3) would be 2/3 and SQR(A) 1/2, so both
    // give L0. Adding a plain number to a length gives no unit, but multiplying by one keeps it.
    unimed esperado;
  } casos[] = {
      {"A*B", L2},        {"A/B", L0},
      {"SQR(D)", L1},     {"A+D", NADA},
      {"ATAN(A/B)", ANG}, {"A^2", L2},
      {"D^(1/2)", L1},    {"D^0.5", L1},
      {"D^(1/3)", L0},    {"A^-1", {UNIMED_LONGITUD, -1, 0}},
      {"2/A", NADA},      {"A^B", NADA},
      {"SIN(C)", NADA},   {"C+C", ANG},
      {"C*2", ANG},       {"C*A", NADA},
      {"-A", L1},         {"ABS(A)", L1},
      {"A*B/A", L1},      {"A+B", L1},
      {"A+1", NADA},      {"E*A", L1},
      {"ASIN(E)", ANG},   {"F1(A)", L2},
      {"F1(E)", NADA},    {"SQR(A)", L0},
      {"E", NADA},
  };
  for (const auto& c : casos) {
    // Compiled with all five measures even when the text names one, so that a letter means the
    // same in every row.
    funcion fn = compilado(c.texto, medidas, {&cuadrado}, 0, TIPO_CALCULO);
    const unimed u = unidad_de_funcion(&fn, unimed{});
    EXPECT_EQ(u.tipo, c.esperado.tipo) << c.texto;
    EXPECT_EQ(u.potencia, c.esperado.potencia) << c.texto;
  }

  // The unit of x reaches a function's variable.
  const unimed u = unidad_de_funcion(&cuadrado, L1);
  EXPECT_EQ(u.tipo, UNIMED_LONGITUD);
  EXPECT_EQ(u.potencia, 2);

  // A null measure operand, or a table too short for the operands, gives no unit.
  funcion nulo = compilado("A*B", medidas, {}, 0, TIPO_CALCULO);
  // Broken after compiling, as the compiler is handed valid operands.
  nulo.operandos[1] = nullptr;
  EXPECT_EQ(unidad_de_funcion(&nulo, unimed{}).tipo, UNIMED_NINGUNA);
  funcion corta = compilado("A*B", medidas, {}, 0, TIPO_CALCULO);
  // One entry too few: the table also needs entry 0 for the result.
  corta.num_constantes = corta.num_operandos;
  EXPECT_EQ(unidad_de_funcion(&corta, unimed{}).tipo, UNIMED_NINGUNA);
  EXPECT_EQ(unidad_de_funcion(nullptr, unimed{}).tipo, UNIMED_NINGUNA);
  // An element that is not a function gives no unit even when x has one.
  EXPECT_EQ(unidad_de_funcion(&a, L1).tipo, UNIMED_NINGUNA);

  // Powers summed past int32 do not combine.
  std::vector<unimed> tabla{NADA, {UNIMED_LONGITUD, INT_MAX, 0}, L1};
  // Multiplying adds the powers: INT_MAX + 1 does not fit and the whole pass fails, while 3 + 1
  // leaves 4 in entry 0.
  const std::vector<int32_t> producto{-1, -2, COD_PRODUCTO, 0};
  EXPECT_EQ(evaluar_unidades(producto, tabla, NADA, 2, std::vector<elem*>{&a, &b}), 0);
  tabla[1].potencia = 3;
  ASSERT_EQ(evaluar_unidades(producto, tabla, NADA, 2, std::vector<elem*>{&a, &b}), -1);
  EXPECT_EQ(tabla[0].potencia, 4);
}

TEST(Calculo, ParidadDeExponente) {
  const struct {
    double e;
    // 1 means odd over odd, so a negative base keeps its sign; 2 means even over odd, so the
    // result is positive; 0 means no usable fraction. A denominator of 99 is still recognised and
    // 101 is not.
    int esperado;
  } casos[] = {
      {1.0 / 3, 1},
      {2.0 / 3, 2},
      {-1.0 / 3, 1},
      {0.25, 0},
      {0, 0},
      {1.0 / 99, 1},
      {1.0 / 101, 0},
      {0.2, 1},
      {0.4, 2},
      {1e-11, 0},
      {std::numeric_limits<double>::quiet_NaN(), 0},
      {std::numeric_limits<double>::infinity(), 0},
      {2147483649.0 / 3, 1},  // p passes int32: its parity is kept in double
      {2147483650.0 / 3, 2},
  };
  for (const auto& c : casos) EXPECT_EQ(paridad_de_exponente(c.e), c.esperado) << c.e;
}

TEST(Calculo, RedondearPotencia) {
  // A power is taken as whole within a tiny margin: 1e-9 off is accepted and 1e-5 is not. Other
  // values, and those outside int32, give 0.
  const struct {
    double p;
    // The whole int32 range is usable, both ends included. 2147483646.9999999999 is closer to the
    // end than doubles can resolve there, so it is already 2147483647 when passed.
    int32_t esperado;
  } casos[] = {
      {2, 2},
      {1.999999999, 2},
      {2.000000001, 2},
      {2.5, 0},
      {2.00001, 0},
      {-1, -1},
      {-1.5, 0},
      {0, 0},
      {3e9, 0},
      {-3e9, 0},
      {2147483647.0, 2147483647},
      {2147483646.9999999999, 2147483647},
      {-2147483648.0, INT_MIN},
      {std::numeric_limits<double>::quiet_NaN(), 0},
      {std::numeric_limits<double>::infinity(), 0},
  };
  for (const auto& c : casos) EXPECT_EQ(redondear_potencia(c.p), c.esperado) << c.p;
}

TEST(Calculo, EvaluarTexto) {
  // Degrees, which is why the row sin(30) expects 0.5.
  con_unidad_angulo u(UNIDAD_ANGULO_DEG);
  const struct {
    // No measures or functions are available here, so A, X and F1 are refused, while lower case
    // and a decimal comma are accepted. Length is limited twice: 100 characters with blanks pass
    // and 101 do not, and 100 digits without blanks are too many. Blanks inside a number vanish,
    // giving 11.
    std::string texto;
    // Success is 1 here, unlike the -1 of evaluar_funcion.
    int ok;
    double valor;
  } casos[] = {
      {"2*PI", 1, 2 * NUMERO_PI},
      {"SQR(2)", 1, std::sqrt(2.0)},
      {"-3,5", 1, -3.5},
      {" 2 + 3 ", 1, 5},
      {"sin(30)", 1, 0.5},
      {"A+1", 0, 0},
      {"X", 0, 0},
      {"F1(2)", 0, 0},
      {"1/0", 0, 0},
      {"", 0, 0},
      {"   ", 0, 0},
      {"1" + std::string(98, ' ') + "1", 1, 11},  // 100 characters
      {"1" + std::string(99, ' ') + "1", 0, 0},   // 101
      {std::string(100, '1'), 0, 0},              // 100 once blanks are removed
  };
  for (const auto& c : casos) {
    // A value that no row expects, to show that a refused text leaves the caller's variable
    // untouched.
    double v = -7;
    EXPECT_EQ(evaluar_texto(c.texto, v), c.ok) << c.texto;
    if (c.ok) {
      EXPECT_NEAR(v, c.valor, 1e-12) << c.texto;
    } else {
      EXPECT_EQ(v, -7) << c.texto;
    }
  }
}

}  // namespace
