// Fuzz target of expression texts (compile, invariants, value, unit) and of stored records.
//
// Byte 0 even: a text. Bytes 1-5: m, f, kind, angle unit, x selector (one more 8-byte double
// when its top bit is set); the rest is the text.
// Byte 0 odd: a stored record. Type, m, operand count, table count (int16), code length
// (int16), then the codes, the constants and the operands, each list led by its own count and
// each entry by a selector byte (a raw value follows some selectors); then the x selector.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "model/calculo.h"
#include "model/documento.h"
#include "model/expresiones.h"

namespace {

// Reading past the end gives zeros instead of failing, so an input of any length describes a
// complete text or record.
struct lector {
  const uint8_t* d;
  size_t n;
  size_t i = 0;
  uint8_t byte() { return i < n ? d[i++] : 0; }
  // Copies the next sizeof(T) bytes as they stand, padded with zeros when the input runs out. A
  // double read this way can therefore be NaN or infinite.
  template <class T>
  T crudo() {
    uint8_t b[sizeof(T)] = {};
    for (auto& x : b) x = byte();
    T v;
    std::memcpy(&v, b, sizeof v);
    return v;
  }
  std::string resto() {
    std::string s(reinterpret_cast<const char*>(d + i), n - i);
    i = n;
    return s;
  }
};

// Traps in each build, unlike assert, which NDEBUG removes; the fuzzer sees the trap as a crash.
void exigir(bool condicion) {
  if (!condicion) __builtin_trap();
}

// Selectors 0 to 127 give quarter steps from -16 to 15.75 (64 gives 0). From 128 up the next eight
// bytes are the value, whatever their bits.
double leer_x(lector& l) {
  const uint8_t s = l.byte();
  if (s & 0x80) return l.crudo<double>();
  return (static_cast<int>(s) - 64) / 4.0;
}

// Operands the texts and records may call: plain functions, one that calls another, and one
// that calls itself.
struct operandos_fijos {
  std::vector<elem> medidas = std::vector<elem>(MAX_LETRAS_MEDIDA);
  funcion cuadrado, seno, compuesta, ciclo;
  elem no_funcion;
  operandos_fijos() {
    for (size_t k = 0; k < medidas.size(); ++k) {
      medidas[k].tipo = TIPO_DISTANCIA_PUNTO_PUNTO;
      medidas[k].medida = static_cast<int32_t>(k % 4);
    }
    cuadrado.tipo = seno.tipo = compuesta.tipo = ciclo.tipo = TIPO_FUNCION;
    // Operand F1 of compuesta is cuadrado, while ciclo gets itself as F1, so evaluating ciclo
    // exercises unbounded recursion. Both are handed over as addresses of members, so the object
    // has to stay where it was built.
    elem* f1[] = {&cuadrado};
    elem* propia[] = {&ciclo};
    exigir(compilar_en_funcion(cuadrado, "X^2", {}, {}, FUNCION_Y_DE_X));
    exigir(compilar_en_funcion(seno, "SIN(X)", {}, {}, FUNCION_Y_DE_X));
    exigir(compilar_en_funcion(compuesta, "F1(X)+1", {}, f1, FUNCION_Y_DE_X));
    exigir(compilar_en_funcion(ciclo, "F1(X)", {}, propia, FUNCION_Y_DE_X));
  }
};

// Built on the first call and shared by the inputs that follow. The entry point sets g_doc_actual
// before anything reaches this.
operandos_fijos& fijos() {
  static operandos_fijos f;
  return f;
}

// Compiles the text twice, first into raw arrays whose codes are checked one by one, then into a
// function that is evaluated. A refused text ends after the evaluar_texto check.
void un_texto(lector& l) {
  operandos_fijos& o = fijos();
  const int m = l.byte() % (MAX_LETRAS_MEDIDA + 1);
  const int f = l.byte() % 5;
  const int tipo = l.byte() % 6;  // 5: no kind of ours
  g_doc_actual->unidad_angulo = l.byte() % 4;
  const double x = leer_x(l);
  const std::string texto = l.resto();

  std::vector<elem*> medidas, funciones;
  for (int k = 0; k < m; ++k) medidas.push_back(&o.medidas[static_cast<size_t>(k)]);
  elem* todas[] = {&o.cuadrado, &o.seno, &o.compuesta, &o.ciclo};
  for (int k = 0; k < f; ++k) funciones.push_back(todas[k]);

  std::array<int32_t, MAX_CODIGOS> postfijo;
  std::vector<double> tabla;
  const int ok = compilar_expresion(texto, m, f, tipo, postfijo, tabla);
  double valor = 0;
  // Runs on the raw text even when compilation refused it; success here promises a finite value.
  const int ok_texto = evaluar_texto(texto, valor);
  if (ok_texto) exigir(std::isfinite(valor));
  if (!ok) return;

  // The first zero code ends the program. It must lie inside the array and have at least one code
  // before it.
  size_t largo = 0;
  while (largo < postfijo.size() && postfijo[largo] != 0) ++largo;
  exigir(largo > 0 && largo < postfijo.size());
  exigir(comprobar_postfija(postfijo) == 1);
  std::string normal = texto;
  quitar_espacios(normal);
  pasar_a_mayusculas(normal);
  // Slot 0 holds the result, then come m measures, f functions and the constants: m = 2, f = 1 and
  // three constants make 7 slots. Constants are counted on the text without blanks and in
  // capitals.
  exigir(tabla.size() == static_cast<size_t>(1 + m + f + contar_constantes(normal)));
  for (size_t k = 0; k < largo; ++k) {
    // Widened to 64 bits so that -c cannot overflow. A variable code must belong to the kind
    // compiled for: -1002 would need tipo 2. Other negative codes index the table but may not name
    // a function slot: with m = 2 and f = 1, -1 and -2 are measures, -3 is refused and -4 is the
    // first constant. Codes above COD_LLAMADA number the functions from 1.
    const int64_t c = postfijo[k];
    if (c <= COD_VARIABLE_X && c >= COD_VARIABLE_R)
      exigir(-(c + 1000) == tipo);
    else if (c < 0)
      exigir(-c < static_cast<int64_t>(tabla.size()) && (-c <= m || -c > m + f));
    else if (c > COD_LLAMADA)
      exigir(c - COD_LLAMADA <= f);
  }

  funcion fn;
  fn.tipo = tipo == 0 ? TIPO_CALCULO : TIPO_FUNCION;
  exigir(compilar_en_funcion(fn, texto, medidas, funciones, tipo) == 1);
  exigir(comprobar_funcion(fn) == 1);
  // Measure slots start at 1, since slot 0 receives the result: three measures get 0.5, 1 and 1.5.
  for (int k = 0; k < m; ++k) fn.constantes[static_cast<size_t>(k) + 1] = (k + 1) * 0.5;
  int no_finito = 0;
  // A return of -1 means success and promises a finite result in slot 0; otherwise no_finito must
  // still be a plain 0 or 1.
  if (evaluar_funcion(fn, x, &no_finito) == -1)
    exigir(std::isfinite(fn.constantes[0]));
  else
    exigir(no_finito == 0 || no_finito == 1);
  const unimed u = unidad_de_funcion(&fn, unimed{UNIMED_LONGITUD, 1, 0});
  exigir(u.tipo == UNIMED_NINGUNA || u.tipo == UNIMED_LONGITUD || u.tipo == UNIMED_ANGULO);
}

int32_t un_codigo(lector& l) {
  static const int32_t utiles[] = {
      0,  -1, -2, -3,   -4,   -5,   -1001, -1002, -1004,      43,
      45, 42, 47, 94,   110,  115,  83,    105,   503,        504,
      40, 41, 5,  1000, 1001, 1002, 1003,  -1005, 2147483647, std::numeric_limits<int32_t>::min()};
  const uint8_t s = l.byte();
  // Thirty codes, each reached by two selectors: 1 and 31 both give -1. Selectors from 60 up take
  // four raw bytes, so any int32 can appear.
  if (s < 2 * std::size(utiles)) return utiles[s % std::size(utiles)];
  return l.crudo<int32_t>();
}

double una_constante(lector& l) {
  static const double utiles[] = {0,
                                  1,
                                  -1,
                                  0.5,
                                  2,
                                  -8,
                                  1e308,
                                  -1e308,
                                  1e-300,
                                  std::numeric_limits<double>::quiet_NaN(),
                                  std::numeric_limits<double>::infinity()};
  const uint8_t s = l.byte();
  // Selectors 0 to 21 pick one of the eleven values, among them NaN, infinity and magnitudes whose
  // sums or products overflow; larger ones read eight raw bytes.
  if (s < 2 * std::size(utiles)) return utiles[s % std::size(utiles)];
  return l.crudo<double>();
}

// The declared counts are read apart from the lists, so they may disagree with the real sizes. The
// evaluator runs whatever comprobar_funcion answers and has to stay within the vectors by itself.
void un_registro(lector& l) {
  operandos_fijos& o = fijos();
  funcion fn;
  fn.tipo = l.byte() & 1 ? TIPO_CALCULO : TIPO_FUNCION;
  // The cast lets counts go negative: byte 200 becomes -56.
  fn.num_medidas = static_cast<int8_t>(l.byte());
  fn.num_operandos = static_cast<int8_t>(l.byte());
  fn.num_constantes = l.crudo<int16_t>();
  fn.long_postfijo = l.crudo<int16_t>();
  const int ncodigos = l.byte() % 128;
  for (int k = 0; k < ncodigos; ++k) fn.postfijo.push_back(un_codigo(l));
  const int nconstantes = l.byte() % 8;
  for (int k = 0; k < nconstantes; ++k) fn.constantes.push_back(una_constante(l));
  const int noperandos = l.byte() % 6;
  for (int k = 0; k < noperandos; ++k) {
    // Operands may be null, the record itself, a function that calls itself, or an element that is
    // not a function.
    elem* opciones[] = {nullptr,  &fn,           &o.cuadrado,   &o.compuesta,
                        &o.ciclo, &o.no_funcion, &o.medidas[0], &o.medidas[2]};
    fn.operandos.push_back(opciones[l.byte() % std::size(opciones)]);
  }
  fn.ids_operandos.assign(fn.operandos.size(), -1);
  g_doc_actual->unidad_angulo = l.byte() % 3;
  const double x = leer_x(l);

  const int sano = comprobar_funcion(fn);
  int no_finito = 0;
  const int r = evaluar_funcion(fn, x, &no_finito);
  if (r == -1) exigir(std::isfinite(fn.constantes[0]));
  (void)sano;
  (void)unidad_de_funcion(&fn, unimed{UNIMED_LONGITUD, 1, 0});

  // The public entries over the raw arrays, bounded by the spans alone.
  std::vector<unimed> unidades(fn.constantes.size());
  // Here the caller must give a measure count that fits the operands: with three of them, -56
  // becomes 0 and 100 becomes 3.
  const int m = std::max(0, std::min<int>(fn.num_medidas, static_cast<int>(fn.operandos.size())));
  (void)evaluar_postfija(fn.postfijo, fn.constantes, x, m, fn.operandos);
  (void)evaluar_unidades(fn.postfijo, unidades, unimed{}, m, fn.operandos);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t n) {
  // The first byte chooses the branch, so an empty input has nothing to choose with.
  if (n == 0) return 0;
  static Documento_zolt doc;
  g_doc_actual = &doc;
  lector l{datos + 1, n - 1};
  if (datos[0] & 1)
    un_registro(l);
  else
    un_texto(l);
  g_doc_actual = nullptr;
  return 0;
}
