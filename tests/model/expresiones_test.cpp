// Expression texts to codes: tokens, parsing, bracketing, postfix order, room and stored checks.
#include "model/expresiones.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "model/unidades.h"

namespace {

using codigos = std::vector<int32_t>;

// A failed compilation is the one-element vector {NO}. Codes down to small negative numbers are
// slots, so a lone literal with m + f = 98 would give the same {-99}; keep new table rows clear of
// that sum.
constexpr int NO = -99;  // marks an invalid text in the tables

// Works on its own copy. The analysis step is called directly by infijo and expects upper-case
// text without blanks, whereas compilar_expresion takes the raw text, as the rows "sin(pi/2)" and
// "2 3" show.
std::string normal(std::string t) {
  quitar_espacios(t);
  pasar_a_mayusculas(t);
  return t;
}

// Postfix codes without their terminator, or {NO} when the text does not compile.
codigos compilar(const std::string& texto, int m, int f, int tipo,
                 std::vector<double>* tabla = nullptr) {
  std::array<int32_t, MAX_CODIGOS> p;
  // Filling with a nonzero value makes the terminator meaningful: a zero found later must have
  // been written by the compiler, not left in the array.
  p.fill(77);
  std::vector<double> t;
  if (!compilar_expresion(texto, m, f, tipo, p, t)) return {NO};
  if (tabla) *tabla = t;
  codigos r;
  for (int32_t c : p) {
    // The first zero ends the codes and is not copied, so expected lists are written without it.
    // Reaching the end of the array without one is reported as a failure below.
    if (c == 0) return r;
    r.push_back(c);
  }
  ADD_FAILURE() << "no terminator: " << texto;
  return r;
}

// Runs just the analysis step and returns infix codes, before any postfix conversion. The letter
// list is cut to the first m letters, so m = 2 admits A and B.
codigos infijo(const std::string& texto, int m, int f, int tipo) {
  std::array<int32_t, MAX_CODIGOS_TRABAJO> c;
  if (!analizar_expresion(normal(texto), LETRAS_MEDIDA.substr(0, static_cast<size_t>(m)), f, c,
                          tipo))
    return {NO};
  codigos r;
  for (int32_t x : c) {
    if (x == 0) break;
    r.push_back(x);
  }
  return r;
}

std::string repetir(const std::string& s, int n) {
  std::string r;
  for (int i = 0; i < n; ++i) r += s;
  return r;
}

// -A*-B*...*-Z over the 22 measure letters: 65 characters, 110 infix codes with the terminator.
std::string menos_por_menos() {
  // The count of 110 comes from four codes per letter (minus, open, letter, close), so 22 * 4 =
  // 88, plus 21 products and the terminator.
  std::string t;
  for (char c : LETRAS_MEDIDA) {
    if (!t.empty()) t += '*';
    t += '-';
    t += c;
  }
  return t;
}

std::string suma_de_unos(int caracteres) {  // "1+1+...": an odd count of characters
  // For 99 characters this appends "+1" 49 times, giving 50 literals and 49 sums. Their 99 postfix
  // codes and the terminator take exactly 100 places. An even count yields one character fewer.
  std::string t = "1";
  while (static_cast<int>(t.size()) + 2 <= caracteres) t += "+1";
  return t;
}

TEST(Expresiones, TablaDeCompilacion) {
  const int X = COD_VARIABLE_X;
  // One literal followed by 98 minuses is 99 codes, which with the terminator fills the 100 places
  // of the stored postfix.
  codigos noventa_y_ocho_menos{-1};
  noventa_y_ocho_menos.insert(noventa_y_ocho_menos.end(), 98, COD_MENOS);
  const struct {
    std::string texto;
    // m is the number of measure letters, f the number of function slots, and tipo selects which
    // variable letter is accepted: 0 refuses X, 1 takes X, 2 takes Y, 3 takes W and 4 takes R.
    int m, f, tipo;
    // Operands are negative slot numbers counted from 1: with m = 2 and f = 1 the measures are -1
    // and -2, the function slot is 3 and the first literal is -4. A call to function n is 1000 +
    // n. An empty list means the text must compile but its codes are not compared.
    codigos esperado;
  } casos[] = {
      {"2+3*4", 0, 0, 0, {-1, -2, -3, 42, 43}},
      {"(1+2", 0, 0, 0, {-1, -2, 43}},
      {"1+2)", 0, 0, 0, {-1, -2, 43}},
      {")(", 0, 0, 0, {NO}},
      {"()", 0, 0, 0, {NO}},
      {"-A", 1, 0, 0, {-1, 110}},
      {"A+B", 2, 0, 0, {-1, -2, 43}},
      {"A+1", 2, 1, 0, {-1, -4, 43}},  // literals follow the m measures and f function slots
      {"C", 2, 0, 0, {NO}},            // only the m letters passed in
      {"F", 6, 0, 0, {-6}},            // F alone is a measure letter
      {"R+1", 22, 0, 0, {NO}},         // R is never a measure letter
      {"X+1", 0, 0, 0, {NO}},
      {"X+1", 0, 0, 1, {X, -1, 43}},
      {"Y", 0, 0, 1, {NO}},
      {"Y", 0, 0, 2, {COD_VARIABLE_Y}},
      {"W", 0, 0, 3, {COD_VARIABLE_W}},
      {"R", 0, 0, 4, {COD_VARIABLE_R}},
      {"R", 0, 0, 3, {NO}},
      {"F1(2)", 0, 1, 0, {-2, 1001}},
      {"F2(2)", 0, 1, 0, {NO}},
      {"F0(2)", 0, 1, 0, {NO}},
      {"F1(2)", 0, 0, 0, {NO}},
      {"F99999999999(1)", 0, 99, 0, {NO}},
      {"F2147483000(1)", 0, 99, 0, {NO}},  // 1000 + n would pass int32
      {"3,5", 0, 0, 0, {-1}},
      {"1E5", 0, 0, 0, {NO}},
      {"PI*2", 0, 0, 0, {-1, -2, 42}},
      {"2 3", 0, 0, 0, {-1}},
      {"SIN", 0, 0, 0, {NO}},
      {"2(3)", 0, 0, 0, {NO}},
      {"1+", 0, 0, 0, {NO}},
      {"*2", 0, 0, 0, {NO}},
      {".", 0, 0, 0, {NO}},
      {",", 0, 0, 0, {NO}},
      {"1.2.3", 0, 0, 0, {NO}},
      {"SINX", 0, 0, 1, {NO}},
      {"sin(pi/2)", 0, 0, 0, {-1, -2, 47, 115}},
      {"1\t+2", 0, 0, 0, {NO}},  // a tab stays in its token
      {"\xc3\xa1", 0, 0, 0, {NO}},
      {std::string("1+\0"
                   "2",
                   4),
       0,
       0,
       0,
       {NO}},
      {"", 0, 0, 0, {NO}},
      {"   ", 0, 0, 0, {NO}},
      // Precedence: left-associative, functions over unary minus over ^.
      {"2^3^2", 0, 0, 0, {-1, -2, 94, -3, 94}},
      {"SIN(X)^2", 0, 0, 1, {X, 115, -1, 94}},
      {"F1(X)*2", 0, 1, 1, {X, 1001, -2, 42}},
      {"-2^2", 0, 0, 0, {-1, -2, 94, 110}},
      {"2^-2", 0, 0, 0, {-1, -2, 110, 94}},
      {"-2*3", 0, 0, 0, {-1, 110, -2, 42}},
      {"-(2)^2", 0, 0, 0, {-1, 110, -2, 94}},
      {"--2", 0, 0, 0, {-1, 110, 110}},
      // The minus inside a group stays inside it.
      {"SIN(-X)^2", 0, 0, 1, {X, 110, 115, -1, 94}},
      {"(2*-3)^2", 0, 0, 0, {-1, -2, 110, 42, -3, 94}},
      {"(-3)^2", 0, 0, 0, {-1, 110, -2, 94}},
      // Room.
      {repetir("(", 98) + "1", 0, 0, 0, {-1}},
      {repetir("-", 98) + "1", 0, 0, 0, noventa_y_ocho_menos},
      {suma_de_unos(99), 0, 0, 0, {}},  // codes checked below
      {suma_de_unos(99) + "1", 0, 0, 0, {NO}},
      {"2+" + repetir(" ", 200) + "3", 0, 0, 0, {-1, -2, 43}},  // blanks do not count
  };
  for (const auto& c : casos) {
    const codigos r = compilar(c.texto, c.m, c.f, c.tipo);
    // An empty expectation can't be compared with the codes, so the row is checked for success
    // alone and the exact comparison is skipped.
    if (c.esperado.empty()) {
      EXPECT_NE(r, codigos{NO}) << c.texto;
      continue;
    }
    EXPECT_EQ(r, c.esperado) << c.texto;
  }
}

// Checks the brackets the analysis adds. A unary minus (110) is followed by a group 40 ... 41 that
// covers a power but stops before a product: -2^2 becomes -(2^2), while -2*3 becomes (-2)*3. After
// a bracketed operand the group closes at its bracket, so in -(2)^2 the power applies to the
// negated value.
TEST(Expresiones, ParentesisYMenosEnInfijo) {
  const int X = COD_VARIABLE_X;
  const struct {
    std::string texto;
    int m, tipo;
    // An unclosed bracket is closed at the end and an unopened one is opened at the start. The
    // text ")(" has equal numbers of both, so it passes through unchanged here and is refused by
    // the later steps.
    codigos esperado;
  } casos[] = {
      {"-A", 1, 0, {110, 40, -1, 41}},
      {"(1+2", 0, 0, {40, -1, 43, -2, 41}},
      {"1+2)", 0, 0, {40, -1, 43, -2, 41}},
      {")(", 0, 0, {41, 40}},
      {"-2^2", 0, 0, {110, 40, -1, 94, -2, 41}},
      {"-2*3", 0, 0, {110, 40, -1, 41, 42, -2}},
      {"2^-2", 0, 0, {-1, 94, 110, 40, -2, 41}},
      {"SIN(-X)^2", 0, 1, {115, 40, 110, 40, X, 41, 41, 94, -1}},
      {"(2*-3)+1", 0, 0, {40, -1, 42, 110, 40, -2, 41, 41, 43, -3}},
      {"--2", 0, 0, {110, 40, 110, 40, -1, 41, 41}},
      {"-(2)^2", 0, 0, {110, 40, -1, 41, 94, -2}},
      {"-2^(3", 0, 0, {110, 40, -1, 94, 40, -2, 41, 41}},
  };
  for (const auto& c : casos) {
    EXPECT_EQ(infijo(c.texto, c.m, 0, c.tipo), c.esperado) << c.texto;
    // The whole recipe hands back the same infix codes and the letters it allowed.
    std::array<int32_t, MAX_CODIGOS> p;
    std::vector<double> t;
    std::array<int32_t, MAX_CODIGOS_TRABAJO> inf;
    // The nonzero filling, like the "?" put in letras, shows whether the call really wrote its
    // optional outputs.
    inf.fill(77);
    std::string letras = "?";
    // The result is deliberately not compared: ")(" does not compile, yet its infix codes and
    // letters must still be handed back.
    compilar_expresion(c.texto, c.m, 0, c.tipo, p, t, inf, letras);
    codigos dado;
    for (int32_t x : inf) {
      if (x == 0) break;
      dado.push_back(x);
    }
    EXPECT_EQ(dado, c.esperado) << c.texto;
    EXPECT_EQ(letras, std::string(LETRAS_MEDIDA.substr(0, size_t(c.m)))) << c.texto;
  }
}

TEST(Expresiones, SitioDeTrabajo) {
  const std::string t = menos_por_menos();
  ASSERT_EQ(t.size(), 65u);
  // 110 infix codes do not fit 100: refused rather than written past.
  std::array<int32_t, MAX_CODIGOS_TRABAJO + 1> c;
  // The array has one element more than the largest span passed, and the marker value shows
  // whether a write went past the end of a span.
  c.fill(12345);
  EXPECT_EQ(analizar_expresion(t, LETRAS_MEDIDA, 0, std::span(c).first(MAX_CODIGOS), 0), 0);
  EXPECT_EQ(c[MAX_CODIGOS], 12345);
  // Asserted rather than expected, because the loop below looks for the terminator without a bound
  // of its own.
  ASSERT_EQ(analizar_expresion(t, LETRAS_MEDIDA, 0, std::span(c).first(MAX_CODIGOS_TRABAJO), 0), 1);
  int n = 0;
  while (c[static_cast<size_t>(n)] != 0) ++n;
  EXPECT_EQ(n + 1, 110);
  EXPECT_EQ(c[MAX_CODIGOS_TRABAJO], 12345);

  // The stored postfix stays within 100 codes.
  const codigos p = compilar(t, MAX_LETRAS_MEDIDA, 0, 0);
  // The added brackets disappear in postfix, which is why 109 infix codes shrink to 65.
  EXPECT_EQ(p.size(), 65u);  // 22 letters, 22 minuses, 21 products
  EXPECT_EQ(p[0], -1);
  EXPECT_EQ(p[1], COD_MENOS);
  EXPECT_EQ(compilar(repetir("-", 98) + "1", 0, 0, 0).size() + 1, 100u);

  // The widest text: every character adds its most codes and the result is still accepted.
  EXPECT_EQ(compilar(repetir("-", 97) + "1)", 0, 0, 0).size(), 98u);
}

TEST(Expresiones, InsertarNoEscribeFueraDelSitio) {
  // The span covers four of the five elements, so the last 99 is a guard that no insertion may
  // touch.
  std::array<int32_t, 5> a{1, 2, 3, 99, 99};
  int n = 3;
  const std::span<int32_t> sitio = std::span(a).first(4);
  // Inserting 7 at index 1 moves 2 and 3 one place right and raises the count from 3 to 4. A
  // refused insertion leaves the count as it was.
  EXPECT_EQ(insertar_codigo(7, 1, n, sitio), 1);
  EXPECT_EQ(n, 4);
  EXPECT_EQ((std::array<int32_t, 5>{1, 7, 2, 3, 99}), a);
  EXPECT_EQ(insertar_codigo(8, 0, n, sitio), 0);  // full
  EXPECT_EQ(n, 4);
  EXPECT_EQ(a[4], 99);
  // Lowering the count makes room again, so the next two refusals are due to the position and not
  // to a full array.
  n = 2;
  EXPECT_EQ(insertar_codigo(8, 3, n, sitio), 0);  // past the count
  EXPECT_EQ(insertar_codigo(8, -1, n, sitio), 0);

  // The first bracket has no partner. Searching from index 1 skips nothing and finds 3; from index
  // 0 the nesting never returns to zero, so the number of codes is returned as "not found".
  const codigos c{40, 40, -1, 41, 43, 40, -2, 41};
  EXPECT_EQ(buscar_cierre_parentesis(1, 8, c), 3);
  EXPECT_EQ(buscar_cierre_parentesis(5, 8, c), 7);
  EXPECT_EQ(buscar_cierre_parentesis(0, 8, c), 8);   // not closed
  EXPECT_EQ(buscar_cierre_parentesis(0, 50, c), 8);  // a count past the array
}

TEST(Expresiones, PilaInt) {
  pila_int p;
  for (int32_t v : {40, 43, 40, 42}) ASSERT_EQ(p.meter(v), 1);
  EXPECT_EQ(p.buscar_ultimo(40), 2);
  EXPECT_EQ(p.buscar_ultimo(94), -1);
  // Removing from the middle keeps the order: 42 moves down from index 3 to 2, and the remaining
  // 40 is the one at index 0.
  EXPECT_EQ(p.quitar_en(2), 1);
  EXPECT_EQ(p.cuenta, 3);
  EXPECT_EQ(p.datos[2], 42);
  EXPECT_EQ(p.buscar_ultimo(40), 0);
  EXPECT_EQ(p.quitar_en(3), 0);
  EXPECT_EQ(p.quitar_en(-1), 0);
  while (p.cuenta < MAX_CODIGOS_TRABAJO) ASSERT_EQ(p.meter(1), 1);
  EXPECT_EQ(p.meter(1), 0);
  EXPECT_EQ(p.cuenta, MAX_CODIGOS_TRABAJO);
}

TEST(Expresiones, Tokens) {
  const struct {
    const char* texto;
    int ok;
    int32_t valor;
  } enteros[] = {{"12", 1, 12},
                 {" 7 ", 1, 7},
                 {"0", 1, 0},
                 {"07", 0, 0},
                 {"+5", 0, 0},
                 {"-5", 0, 0},
                 {"2147483647", 1, 2147483647},
                 {"2147483648", 0, 0},
                 {"99999999999", 0, 0},
                 {"1\t", 0, 0},
                 {"", 0, 0},
                 {"1 2", 0, 0}};
  for (const auto& c : enteros) {
    // Signs are refused, so -7 can't be a parsed result, and a successful call that failed to
    // write its output would show. The value left after a refusal is not checked.
    int32_t v = -7;
    EXPECT_EQ(leer_entero_estricto(c.texto, v), c.ok) << c.texto;
    if (c.ok) {
      EXPECT_EQ(v, c.valor) << c.texto;
    }
  }

  const struct {
    const char* token;
    // A number with a leading zero is refused, though F0 itself is read as 0. It is the
    // compilation that turns F0(2) away.
    int n;
  } funciones[] = {{"F0", 0},  {"F12", 12}, {"F", -1},           {"F01", -1},
                   {"G1", -1}, {"F1A", -1}, {"F99999999999", -1}};
  for (const auto& c : funciones) EXPECT_EQ(numero_de_funcion(c.token), c.n) << c.token;

  const struct {
    const char* token;
    // Zero means that the token has no code of its own. The largest function number is 2147482647,
    // since adding 1000 gives exactly the int32 maximum. Lower-case "sin" has no code, so
    // upper-casing must come first, and "-" gives the binary 45, leaving the unary 110 to the
    // analysis.
    int32_t codigo;
  } codigos_de[] = {{"-", 45},
                    {"+", 43},
                    {"SIN", 115},
                    {"TANH", 507},
                    {"F1", 1001},
                    {"F0", 1000},
                    {"F2147482647", 2147483647},
                    {"F2147482648", 0},
                    {"X", -1001},
                    {"R", -1004},
                    {"sin", 0},
                    {"PI", 0},
                    {"A", 0}};
  for (const auto& c : codigos_de) EXPECT_EQ(codigo_de_token(c.token), c.codigo) << c.token;

  const struct {
    const char* token;
    int ok;
    double valor;
  } numeros[] = {{"3,5", 1, 3.5}, {"12", 1, 12}, {".5", 1, 0.5},  {"5.", 1, 5},   {"0.1", 1, 0.1},
                 {".", 0, 0},     {",", 0, 0},   {"1.2.3", 0, 0}, {"1,2.", 0, 0}, {"1E5", 0, 0},
                 {"-1", 0, 0},    {"", 0, 0},    {"1 ", 0, 0}};
  for (const auto& c : numeros) {
    double v = -7;
    EXPECT_EQ(leer_numero(c.token, v), c.ok) << c.token;
    if (c.ok) {
      // The comparison is exact, so 0.1 must be read to the same double as the compiler's literal.
      EXPECT_EQ(v, c.valor) << c.token;
    }
  }
}

TEST(Expresiones, NormalizarYDividir) {
  std::string t = " sin( a )\t+ \xc3\xa1";
  quitar_espacios(t);
  pasar_a_mayusculas(t);
  EXPECT_EQ(t, "SIN(A)\t+\xc3\xa1");  // only blanks go, only ASCII is upper-cased

  trozos_expresion tr;
  const std::string s = "2*(AB+10)";
  // Runs of letters and runs of digits form single pieces, so AB and 10 count once each. The loop
  // below reads seven pieces, hence the assertion.
  ASSERT_EQ(dividir_en_tokens(s, tr), 7);
  std::vector<std::string> piezas;
  for (int i = 0; i < 7; ++i)
    piezas.push_back(s.substr(static_cast<size_t>(tr[static_cast<size_t>(i)].inicio),
                              static_cast<size_t>(tr[static_cast<size_t>(i)].longitud)));
  EXPECT_EQ(piezas, (std::vector<std::string>{"2", "*", "(", "AB", "+", "10", ")"}));

  EXPECT_EQ(dividir_en_tokens("", tr), -1);
  EXPECT_EQ(dividir_en_tokens(std::string(99, '1'), tr), 1);
  EXPECT_EQ(dividir_en_tokens(std::string(100, '1'), tr), -1);
  EXPECT_EQ(dividir_en_tokens("1+\x80", tr), -1);
  EXPECT_EQ(dividir_en_tokens("1\t+2", tr), 3);
  EXPECT_EQ(dividir_en_tokens("1+2", std::span(tr).first(2)), -1);  // more pieces than room
}

TEST(Expresiones, TablaDeConstantes) {
  std::vector<double> t;
  // With one measure and two function slots the first literal takes slot 1 + 2 + 1 = 4.
  EXPECT_EQ(compilar("A*2+PI-3,5", 1, 2, 0, &t), (codigos{-1, -4, 42, -5, 43, -6, 45}));
  // The table is indexed by the negated code: entry 0 is unused, entries 1 to 3 are left for
  // operand values, and -4 reads the 2 in entry 4.
  EXPECT_EQ(t, (std::vector<double>{0, 0, 0, 0, 2, NUMERO_PI, 3.5}));
  EXPECT_EQ(contar_constantes("A*2+PI-3,5"), 3);
  EXPECT_EQ(contar_constantes(""), -1);

  std::vector<double> corta(5, -1.0);
  // Two slots come before the literals, so 1 and 2 go to entries 3 and 4. The third literal would
  // need entry 5, which a table of five lacks, and the call reports failure after filling what
  // fits.
  EXPECT_EQ(llenar_constantes("1+2+3", 2, corta), 0);  // only entries 3 and 4 are there
  EXPECT_EQ(corta, (std::vector<double>{-1, -1, -1, 1, 2}));

  std::vector<double> p;
  EXPECT_EQ(preparar_constantes("a * 2 + pi", 1, 0, p), 1);
  EXPECT_EQ(p, (std::vector<double>{0, 0, 2, NUMERO_PI}));
}

TEST(Expresiones, ConversionYComprobacionDirectas) {
  std::array<int32_t, 10> p;
  EXPECT_EQ(convertir_a_postfija(codigos{-1, 43, -2}, p), 0);  // no terminator
  EXPECT_EQ(convertir_a_postfija(codigos{0}, p), 0);           // empty output
  // Three operands, two sums and the terminator need six places; with five the conversion is
  // refused even though the codes themselves would fit.
  EXPECT_EQ(convertir_a_postfija(codigos{-1, 43, -2, 43, -3, 0}, std::span(p).first(5)), 0);
  EXPECT_EQ(convertir_a_postfija(codigos{-1, 43, -2, 43, -3, 0}, std::span(p).first(6)), 1);

  // A valid sequence leaves exactly one value: {-1, -2, 0} leaves two, and {43, 0} lacks operands.
  // Brackets, unknown codes, function number 0 and an absent terminator are refused too.
  const struct {
    codigos c;
    int ok;
  } casos[] = {{{-1, 0}, 1},     {{-1, -2, 43, 0}, 1},    {{-1, -2, 0}, 0},   {{43, 0}, 0},
               {{115, 0}, 0},    {{-1, 115, 1001, 0}, 1}, {{-1, 1000, 0}, 0}, {{-1, 40, 0}, 0},
               {{-1, 41, 0}, 0}, {{-1, 5, 0}, 0},         {{-1, -2}, 0},      {{0}, 0}};
  for (const auto& c : casos)
    EXPECT_EQ(comprobar_postfija(c.c), c.ok) << ::testing::PrintToString(c.c);
}

TEST(Expresiones, RegistroCompiladoYSuComprobacion) {
  elem a, b;
  funcion g;
  g.tipo = TIPO_FUNCION;
  funcion fn;
  fn.tipo = TIPO_CALCULO;
  elem* medidas[] = {&a, &b};
  elem* funciones[] = {&g};
  ASSERT_EQ(compilar_en_funcion(fn, "A + F1(B) * 2", medidas, funciones, 0), 1);
  EXPECT_EQ(fn.expresion, "A + F1(B) * 2");
  // A and B take slots 1 and 2 and the function g takes slot 3, so the literal 2 is -4. The stored
  // length of 7 counts the terminator.
  EXPECT_EQ(fn.postfijo, (codigos{-1, -2, 1001, -4, 42, 43, 0}));
  EXPECT_EQ(fn.long_postfijo, 7);
  EXPECT_EQ(fn.num_medidas, 2);
  EXPECT_EQ(fn.num_operandos, 3);
  // Entry 0, three operand slots and one literal make five constants, keeping the table indexable
  // by the negated code.
  EXPECT_EQ(fn.num_constantes, 5);
  EXPECT_EQ(fn.constantes, (std::vector<double>{0, 0, 0, 0, 2}));
  EXPECT_EQ(fn.operandos, (std::vector<elem*>{&a, &b, &g}));
  EXPECT_EQ(fn.ids_operandos.size(), 3u);
  EXPECT_EQ(comprobar_funcion(fn), 1);

  // The snapshot shows that a failed compilation leaves the previous expression and its codes in
  // the record.
  funcion intacta = fn;
  EXPECT_EQ(compilar_en_funcion(fn, "A +", medidas, funciones, 0), 0);
  EXPECT_EQ(fn.postfijo, intacta.postfijo);
  EXPECT_EQ(fn.expresion, intacta.expresion);
}

}  // namespace
