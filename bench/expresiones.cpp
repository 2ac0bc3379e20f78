// Compiling and evaluating an expression, against the same formula written in plain C++.
#include "model/expresiones.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "model/calculo.h"

namespace {

// 60 characters, three measures and the variable.
const std::string TEXTO = "SIN(A*X)+COS(B/2)^2-SQR(ABS(X-C))*LN(X^2+1)+ROUND(A*3,5)/7.5";
constexpr double A = 1.2, B = 0.7, C = 2.5;

double en_cpp(double x) {
  const double c = std::cos(B / 2);
  return std::sin(A * x) + c * c - std::sqrt(std::fabs(x - C)) * std::log(x * x + 1) +
         std::round(A * 3.5) / 7.5;
}

// The compiled function with its measures' values in place; checked once against en_cpp.
struct funcion_de_prueba {
  elem a, b, c;
  funcion fn;
  funcion_de_prueba() {
    fn.tipo = TIPO_FUNCION;
    elem* medidas[] = {&a, &b, &c};
    if (!compilar_en_funcion(fn, TEXTO, medidas, {}, FUNCION_Y_DE_X)) std::abort();
    fn.constantes[1] = A;
    fn.constantes[2] = B;
    fn.constantes[3] = C;
    for (double x : {-3.0, 0.5, 4.0}) {
      if (evaluar_funcion(fn, x) != -1 || std::fabs(fn.constantes[0] - en_cpp(x)) > 1e-12) {
        std::fprintf(stderr, "the compiled formula disagrees at %g\n", x);
        std::abort();
      }
    }
  }
};

void Compilar(benchmark::State& st) {
  std::array<int32_t, MAX_CODIGOS> postfijo;
  std::vector<double> tabla;
  for (auto _ : st) {
    benchmark::DoNotOptimize(compilar_expresion(TEXTO, 3, 0, FUNCION_Y_DE_X, postfijo, tabla));
    benchmark::DoNotOptimize(postfijo.data());
  }
}

void EvaluarCodigos(benchmark::State& st) {
  funcion_de_prueba f;
  double x = 0.5;
  for (auto _ : st) {
    benchmark::DoNotOptimize(x);
    benchmark::DoNotOptimize(
        evaluar_postfija(f.fn.postfijo, f.fn.constantes, x, 3, f.fn.operandos));
    benchmark::DoNotOptimize(f.fn.constantes[0]);
  }
}

void FormulaEnCpp(benchmark::State& st) {
  double x = 0.5;
  for (auto _ : st) {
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
      if (evaluar_funcion(f.fn, -5.0 + i * 0.01) == -1) suma += f.fn.constantes[0];
    }
    benchmark::DoNotOptimize(suma);
  }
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

BENCHMARK(Compilar);
BENCHMARK(EvaluarCodigos);
BENCHMARK(FormulaEnCpp);
BENCHMARK(Funcion1000);
BENCHMARK(Formula1000EnCpp);

}  // namespace
