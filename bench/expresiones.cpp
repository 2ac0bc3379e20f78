// Compiling and evaluating an expression, against the same formula written in plain C++; and
// recomputing constructions of mostly measures and calculations, against a loop without the frame.
#include "model/expresiones.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "model/calculo.h"
#include "model/geometria.h"
#include "model/unidades.h"
#include "tests/comun/fabrica_prueba.h"

namespace {

// 60 characters, three measures and the variable.
const std::string TEXTO = "SIN(A*X)+COS(B/2)^2-SQR(ABS(X-C))*LN(X^2+1)+ROUND(A*3,5)/7.5";
constexpr double A = 1.2, B = 0.7, C = 2.5;

// ROUND in TEXTO has one argument: 3,5 there is the number 3.5 written with a decimal comma. With
// A = 1.2 that term is round(4.2) / 7.5 = 4 / 7.5. The ^2 applies to the cosine, not to its
// argument, hence c * c below. Any change to TEXTO needs the same change here, or
// funcion_de_prueba aborts.
double en_cpp(double x) {
  const double c = std::cos(B / 2);
  return std::sin(A * x) + c * c - std::sqrt(std::fabs(x - C)) * std::log(x * x + 1) +
         std::round(A * 3.5) / 7.5;
}

// The compiled function with its measures' values in place; checked once against en_cpp.
struct funcion_de_prueba {
  // Only the addresses of these go to the compiler, to stand for A, B and C in that order. Their
  // values are not set; the numbers are written straight into fn.constantes.
  elem a, b, c;
  funcion fn;
  funcion_de_prueba() {
    fn.tipo = TIPO_FUNCION;
    elem* medidas[] = {&a, &b, &c};
    if (!compilar_en_funcion(fn, TEXTO, medidas, {}, FUNCION_Y_DE_X)) std::abort();
    // Slot 0 receives the result of an evaluation, so the measures start at slot 1, in the order
    // of medidas. They are written once, and every later evaluation relies on finding them there.
    fn.constantes[1] = A;
    fn.constantes[2] = B;
    fn.constantes[3] = C;
    // X - C is -5.5, -2 and 1.5 for these, so ABS is tried on both signs.
    for (double x : {-3.0, 0.5, 4.0}) {
      // -1 is the return value of a successful evaluation. The test on it comes first, so slot 0
      // is compared only when it holds a fresh result.
      if (evaluar_funcion(fn, x) != -1 || std::fabs(fn.constantes[0] - en_cpp(x)) > 1e-12) {
        std::fprintf(stderr, "the compiled formula disagrees at %g\n", x);
        std::abort();
      }
    }
  }
};

void Compilar(benchmark::State& st) {
  // Both outputs are declared outside the loop, so constructing them is not timed.
  std::array<int32_t, MAX_CODIGOS> postfijo;
  std::vector<double> tabla;
  for (auto _ : st) {
    benchmark::DoNotOptimize(compilar_expresion(TEXTO, 3, 0, FUNCION_Y_DE_X, postfijo, tabla));
    benchmark::DoNotOptimize(postfijo.data());
  }
}

void EvaluarCodigos(benchmark::State& st) {
  // The constructor compiles and checks the formula before the timed loop starts, so neither is
  // measured.
  funcion_de_prueba f;
  double x = 0.5;
  for (auto _ : st) {
    // Makes the compiler treat x as possibly changed, so the work cannot be computed once and
    // reused for all iterations.
    benchmark::DoNotOptimize(x);
    benchmark::DoNotOptimize(
        evaluar_postfija(f.fn.postfijo, f.fn.constantes, x, 3, f.fn.operandos));
    benchmark::DoNotOptimize(f.fn.constantes[0]);
  }
}

void FormulaEnCpp(benchmark::State& st) {
  double x = 0.5;
  for (auto _ : st) {
    // Without this, x is a known constant and the whole formula could be folded at compile time,
    // leaving nothing to measure.
    benchmark::DoNotOptimize(x);
    benchmark::DoNotOptimize(en_cpp(x));
  }
}

// One function sampled at 1 000 x values, as the graph sampler does.
void Funcion1000(benchmark::State& st) {
  funcion_de_prueba f;
  for (auto _ : st) {
    double suma = 0;
    for (int i = 0; i < 1000; ++i) {
      // The samples run from -5.0 to 4.99 in steps of 0.01. A sample whose evaluation fails adds
      // nothing to the sum.
      if (evaluar_funcion(f.fn, -5.0 + i * 0.01) == -1) suma += f.fn.constantes[0];
    }
    benchmark::DoNotOptimize(suma);
  }
  // Items are samples, not loops, so the reported rate compares directly with Formula1000EnCpp.
  st.SetItemsProcessed(st.iterations() * 1000);
}

void Formula1000EnCpp(benchmark::State& st) {
  for (auto _ : st) {
    double suma = 0;
    for (int i = 0; i < 1000; ++i) {
      double x = -5.0 + i * 0.01;
      benchmark::DoNotOptimize(x);
      suma += en_cpp(x);
    }
    benchmark::DoNotOptimize(suma);
  }
  st.SetItemsProcessed(st.iterations() * 1000);
}

// --- Recomputing constructions of measures and calculations ---

std::string g_texto_calculadora;
// Handed over as the callback in g_expresion_calculadora. It takes no argument, so the text has to
// reach it through the global.
std::string texto_calculadora() { return g_texto_calculadora; }

// A calculation as the calculator bar hands it to the factory.
elem* nuevo_calculo(fabrica_de_prueba& f, const char* texto, const std::vector<elem*>& medidas) {
  std::vector<double> tabla;
  // The codes are written straight into the global g_postfijo_calculo, which crear is to pick up.
  // So each calculation has to be created before the next one is compiled.
  if (!compilar_expresion(texto, int(medidas.size()), 0, FUNCION_CALCULO, g_postfijo_calculo,
                          tabla))
    std::abort();
  // Clears what the previous calculation left. After one with three operands, a text such as "A+B"
  // fills only slots 0 and 1, and the old third operand would otherwise remain.
  g_operandos_calculo.fill(nullptr);
  g_funciones_calculo.fill(nullptr);
  std::copy(medidas.begin(), medidas.end(), g_operandos_calculo.begin());
  g_tipo_funcion_calc = FUNCION_CALCULO;
  g_texto_calculadora = texto;
  g_expresion_calculadora = texto_calculadora;
  // No parents are passed here: operands, codes, type and text all travel in the globals set
  // above, which must be complete by this call.
  elem* e = f.crear(TIPO_CALCULO);
  if (!e) std::abort();
  return e;
}

punto_mundo pos(const elem* e) { return {e->x1, e->y1}; }
// The second point of an element: the far end of a segment, or the point on the rim of a circle,
// as pasada_sin_marco stores them.
punto_mundo seg(const elem* e) { return {e->x2, e->y2}; }

// The same work as the solver's pass over these types, with no frame: no guard, no kind checks,
// the document's default units (40 world units per centimetre, degrees).
void pasada_sin_marco(elem* cabeza) {
  // One pass in list order is enough because construccion_de_medidas makes every element from ones
  // created earlier.
  for (elem* e = cabeza; e; e = e->siguiente) {
    // Free points reach this line too. The parents are dereferenced only in the cases whose types
    // have them.
    const elem *a = e->padre1, *b = e->padre2, *c = e->padre3;
    switch (e->tipo) {
      case TIPO_SEGMENTO:
      case TIPO_CIRCUNF_CENTRO_PUNTO:
        // The comparison is exact. The same point can be drawn for both parents, and then the
        // element is undefined and keeps its old coordinates.
        e->definido = a->definido && b->definido && !(a->x1 == b->x1 && a->y1 == b->y1);
        if (e->definido) {
          e->x1 = a->x1;
          e->y1 = a->y1;
          e->x2 = b->x1;
          e->y2 = b->y1;
        }
        break;
      // definido is left alone because the parents in this construction are free points. A
      // distance of 80 world units gives 2 cm.
      case TIPO_DISTANCIA_PUNTO_PUNTO: e->x1 = distancia(pos(a), pos(b)) / 40; break;
      case TIPO_LONGITUD_SEGMENTO:
        if ((e->definido = a->definido)) e->x1 = distancia(pos(a), seg(a)) / 40;
        break;
      case TIPO_LONGITUD_CIRCUNF:
        if ((e->definido = a->definido)) e->x1 = 2 * NUMERO_PI * distancia(pos(a), seg(a)) / 40;
        break;
      case TIPO_AREA_CIRCUNF:
        // Areas scale with the square of the unit, 40 * 40 = 1600. A radius of 80 world units
        // gives 4 * pi square centimetres.
        if ((e->definido = a->definido)) e->x1 = area_circulo(pos(a), seg(a)) / 1600;
        break;
      case TIPO_VALOR_ANGULO: {
        double w = 0;
        // The vertex is b. The two distance tests come first, so the angle is not computed when an
        // arm has practically no length.
        e->definido = distancia(pos(a), pos(b)) >= TOL_COINCIDENCIA &&
                      distancia(pos(c), pos(b)) >= TOL_COINCIDENCIA &&
                      angulo_entre_vectores(pos(a), pos(b), pos(c), w);
        if (e->definido) e->x1 = w * GRADOS_POR_RADIAN;
        break;
      }
      case TIPO_PENDIENTE:
        if (!(e->definido = a->definido)) break;
        // A vertical segment leaves the slope defined as an element but without a value, and the
        // two states are kept apart in definido and param1. The result is a ratio, so no unit
        // conversion: (0, 0) to (40, 80) gives 2.
        e->param1 = a->x1 == a->x2 ? VALOR_INDEFINIDO : VALOR_EXISTE;
        if (e->param1 == VALOR_EXISTE) e->x1 = (a->y2 - a->y1) / (a->x2 - a->x1);
        break;
      case TIPO_CALCULO: {
        auto* fn = static_cast<funcion*>(e);
        bool existe = true;
        e->definido = 1;
        // One undefined operand makes the calculation undefined, while one without a value only
        // takes away its value. The operand values are copied to slots 1 onwards, as slot 0 is for
        // the result.
        for (int i = 0; i < fn->num_operandos; ++i) {
          const elem* o = fn->operandos[size_t(i)];
          e->definido &= o->definido;
          existe &= o->param1 != VALOR_INDEFINIDO;
          fn->constantes[size_t(i) + 1] = o->x1;
        }
        if (!e->definido) break;
        // The postfix codes are not run when an operand has no value. Any return other than -1
        // also leaves the calculation without one.
        if (existe && evaluar_postfija(fn->postfijo, fn->constantes, 0.0, fn->num_medidas,
                                       fn->operandos) == -1) {
          e->x1 = fn->constantes[0];
          e->param1 = VALOR_EXISTE;
        } else {
          e->param1 = VALOR_INDEFINIDO;
        }
        break;
      }
      default: break;
    }
  }
}

// n elements: a tenth free points, a tenth segments and circles, then measures of them and
// calculations over the numbers made so far, about half and half.
struct construccion_de_medidas {
  fabrica_de_prueba f;

  explicit construccion_de_medidas(int n) {
    // The fixed seed lets both benchmarks of a given n work on the same construction.
    std::mt19937 g(2024);
    std::vector<elem*> puntos, segmentos, circunfs, numeros;
    // The vector must not be empty, since its size is the divisor. The points satisfy this because
    // the first four elements are always points.
    auto uno = [&](const std::vector<elem*>& v) { return v[g() % v.size()]; };
    auto de_los_ultimos = [&] {
      // Mostly recent numbers, so calculations chain over calculations.
      const size_t k = std::min<size_t>(numeros.size(), 40);
      return numeros[numeros.size() - 1 - g() % k];
    };
    const char* const textos2[] = {"A+B", "A*B-1",      "SQR(A*A+B*B)",
                                   "A/B", "SIN(A)*B^2", "ROUND(A*100)/100+B"};
    const char* const textos3[] = {"ABS(A-B)/2+C", "(A+B+C)/3", "A*B/(C+1)"};
    for (int hechos = 0; hechos < n; ++hechos) {
      // Of the 20 values, 0 and 1 make a point, 2 a segment, 3 a circle, 4 to 11 a measure and 12
      // to 19 a calculation.
      const unsigned k = g() % 20;
      if (puntos.size() < 4 || k < 2) {
        puntos.push_back(f.libre(double(g() % 600) - 300, double(g() % 600) - 300));
      } else if (k < 3) {
        segmentos.push_back(f.crear(TIPO_SEGMENTO, uno(puntos), uno(puntos)));
      } else if (k < 4) {
        circunfs.push_back(f.crear(TIPO_CIRCUNF_CENTRO_PUNTO, uno(puntos), uno(puntos)));
      } else if (k < 12 || numeros.size() < 3) {
        elem* m = nullptr;
        switch (g() % 6) {
          case 0: m = f.crear(TIPO_DISTANCIA_PUNTO_PUNTO, uno(puntos), uno(puntos)); break;
          case 1:
            // Falls back to a distance while there is no segment to measure, so every turn still
            // adds one element.
            m = segmentos.empty() ? f.crear(TIPO_DISTANCIA_PUNTO_PUNTO, uno(puntos), uno(puntos))
                                  : f.crear(TIPO_LONGITUD_SEGMENTO, uno(segmentos));
            break;
          case 2:
          case 3:
            if (circunfs.empty()) {
              m = f.crear(TIPO_DISTANCIA_PUNTO_PUNTO, uno(puntos), uno(puntos));
              break;
            }
            m = f.crear(g() % 2 ? TIPO_LONGITUD_CIRCUNF : TIPO_AREA_CIRCUNF, uno(circunfs));
            break;
          case 4: m = f.crear(TIPO_VALOR_ANGULO, uno(puntos), uno(puntos), uno(puntos)); break;
          default:
            m = segmentos.empty() ? f.crear(TIPO_DISTANCIA_PUNTO_PUNTO, uno(puntos), uno(puntos))
                                  : f.crear(TIPO_PENDIENTE, uno(segmentos));
            break;
        }
        numeros.push_back(m);
      } else if (g() % 3) {
        numeros.push_back(nuevo_calculo(f, textos2[g() % 6], {de_los_ultimos(), de_los_ultimos()}));
      } else {
        numeros.push_back(nuevo_calculo(f, textos3[g() % 3],
                                        {de_los_ultimos(), de_los_ultimos(), de_los_ultimos()}));
      }
    }
    fabrica_de_prueba::reiniciar_globales();
    // The solver has to run first: comprobar takes its results from the list as the reference.
    f.evaluar();
    comprobar();
  }

  // The loop without the frame gives what the solver gave.
  void comprobar() {
    // Holds three values for each element, so element j starts at index 3 * j. They are saved
    // first because the plain loop overwrites the same elements.
    std::vector<double> solver;
    for (elem* e = f.doc->primero; e; e = e->siguiente)
      solver.insert(solver.end(), {e->x1, double(e->definido), double(e->param1)});
    pasada_sin_marco(f.doc->primero);
    size_t i = 0;
    for (elem* e = f.doc->primero; e; e = e->siguiente, i += 3) {
      // Values left over in undefined elements, or in those without a value, are not compared. The
      // tolerance is relative above 1: for a value of 5000 it is 5e-6.
      const bool igual =
          e->definido == solver[i + 1] &&
          (!e->definido ||
           (e->param1 == solver[i + 2] &&
            (e->param1 == VALOR_INDEFINIDO ||
             std::fabs(e->x1 - solver[i]) <= 1e-9 * std::max(1.0, std::fabs(e->x1)))));
      if (!igual) {
        std::fprintf(stderr, "the plain loop disagrees with the solver on a type %d\n", e->tipo);
        std::abort();
      }
    }
  }
};

void RecalcularMedidas(benchmark::State& st) {
  construccion_de_medidas c(int(st.range(0)));
  for (auto _ : st) {
    // With a null end the pass covers the whole list.
    evaluar_lista(c.f.doc->primero, nullptr);
    benchmark::DoNotOptimize(c.f.doc->ultimo->x1);
  }
  st.SetItemsProcessed(st.iterations() * st.range(0));
}

void RecalcularMedidasSinMarco(benchmark::State& st) {
  construccion_de_medidas c(int(st.range(0)));
  for (auto _ : st) {
    pasada_sin_marco(c.f.doc->primero);
    benchmark::DoNotOptimize(c.f.doc->ultimo->x1);
  }
  st.SetItemsProcessed(st.iterations() * st.range(0));
}

BENCHMARK(Compilar);
BENCHMARK(EvaluarCodigos);
BENCHMARK(FormulaEnCpp);
BENCHMARK(Funcion1000);
BENCHMARK(Formula1000EnCpp);
BENCHMARK(RecalcularMedidas)->Arg(100)->Arg(1000)->Arg(10000);
BENCHMARK(RecalcularMedidasSinMarco)->Arg(100)->Arg(1000)->Arg(10000);

}  // namespace
