// Locus sampling against re-evaluating everything before the locus per sample, a locus-line
// intersection, and conic intersections against testing every chord.
#include "model/lugares.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <vector>

#include "model/conicas.h"
#include "model/evaluador.h"
#include "model/intersecciones.h"
#include "tests/comun/fabrica_prueba.h"

namespace {

// A construction of about n elements of which one in ten depends on the driver D (a point on a
// segment); the traced point is the last of those, the locus is the last element.
struct construccion_lugar {
  fabrica_de_prueba f;
  // The driver and the locus, both elements of f's list. The benchmarks move the first and sample
  // the second.
  elem* d = nullptr;
  lugar* l = nullptr;

  construccion_lugar(int n, int muestras) {
    elem* seg = f.crear(TIPO_SEGMENTO, f.libre(-300, 0), f.libre(300, 40));
    // Starts in the middle of the segment. The parameter is kept in the point's y2, which
    // BM_muestrear_lugar_todo changes directly.
    d = f.sobre(seg, 0.5);
    elem* movil = d;
    elem* quieto = f.libre(10, 80);
    for (int i = 3; i < n - 1; ++i) {
      // Every tenth step lengthens the chain that hangs from the driver; the others lengthen a
      // chain that never depends on it and so stays still during sampling.
      if (i % 10 == 0)
        movil = f.crear(TIPO_PUNTO_MEDIO, movil, quieto);
      else
        quieto = f.crear(TIPO_PUNTO_MEDIO, quieto, f.libre(i % 97, i % 89));
    }
    l = static_cast<lugar*>(f.crear(TIPO_LUGAR_GEOMETRICO, movil, d));
    // The number of samples is set before the evaluation, so the first sampling already uses it.
    fijar_puntos_lugar(l, muestras);
    f.evaluar();
  }
};

void BM_muestrear_lugar(benchmark::State& s) {
  construccion_lugar c(int(s.range(0)), int(s.range(1)));
  for (auto _ : s) {
    muestrear_lugar(c.l);
    benchmark::DoNotOptimize(c.l->puntos.data());
  }
  // Items are samples, so the rates of both samplers compare directly at the same arguments.
  s.SetItemsProcessed(s.iterations() * s.range(1));
}

// The simplest correct sampler: every element before the locus, for every sample.
void BM_muestrear_lugar_todo(benchmark::State& s) {
  construccion_lugar c(int(s.range(0)), int(s.range(1)));
  lugar* l = c.l;
  elem* t = l->padre1;
  const int n = l->num_pedidos;
  for (auto _ : s) {
    // The sweep overwrites the driver's own parameter, so it has to be put back afterwards.
    const double guardado = c.d->y2;
    for (int i = 0; i < n; ++i) {
      // Both ends are included: five samples give 0, 0.25, 0.5, 0.75 and 1. A single sample takes
      // 0, which avoids 0 / 0.
      c.d->y2 = n > 1 ? double(i) / (n - 1) : 0.0;
      // The pass stops before the locus, so the locus is not sampled again inside its own
      // sampling.
      evaluar_lista(c.f.doc->primero, l);
      l->puntos[size_t(i)] = {t->x1, t->y1};
    }
    c.d->y2 = guardado;
    // Restoring the parameter is not enough: the elements that depend on the driver still hold the
    // last sample's positions until this pass.
    evaluar_lista(c.f.doc->primero, l);
    benchmark::DoNotOptimize(l->puntos.data());
  }
  s.SetItemsProcessed(s.iterations() * s.range(1));
}

void tamanos(benchmark::internal::Benchmark* b) {
  // Each number of elements is paired with each number of samples, six runs for each sampler.
  for (int n : {100, 1000, 10000})
    for (int m : {80, 1000}) b->Args({n, m});
  b->Unit(benchmark::kMillisecond);
}
BENCHMARK(BM_muestrear_lugar)->Apply(tamanos);
BENCHMARK(BM_muestrear_lugar_todo)->Apply(tamanos);

// A locus of a point on a circle cut by a line: resampled to 500, walked, put back.
void BM_interseccion_lugar_recta(benchmark::State& s) {
  fabrica_de_prueba f;
  elem* o = f.libre(0, 0);
  elem* cir = f.crear(TIPO_CIRCUNF_CENTRO_PUNTO, o, f.libre(100, 0));
  elem* d = f.sobre(cir, 0);
  // While d goes round the circle of radius 100, t traces one of radius 50 about (15, 0). The line
  // below passes at height 8.75 over that centre, so it cuts the locus twice.
  elem* t = f.crear(TIPO_PUNTO_MEDIO, d, f.libre(30, 0));
  auto* l = static_cast<lugar*>(f.crear(TIPO_LUGAR_GEOMETRICO, t, d));
  fijar_puntos_lugar(l, 80);
  elem* r = f.crear(TIPO_RECTA_DOS_PUNTOS, f.libre(-100, -20), f.libre(100, 30));
  f.evaluar();
  std::vector<punto_mundo> x;
  for (auto _ : s) benchmark::DoNotOptimize(interseccion_curva_muestreada(l, r, x));
}
BENCHMARK(BM_interseccion_lugar_recta)->Unit(benchmark::kMicrosecond);

// --- Conics ---

struct conicas_prueba {
  fabrica_de_prueba f;
  conica* elipse = nullptr;
  conica* otra = nullptr;
  elem* cir = nullptr;
  coef_conica circulo{};

  conicas_prueba() {
    // These five lie on x²/200² + y²/100² = 1: for (120, 80), 0.36 + 0.64 = 1.
    elipse = por_cinco({{200, 0}, {0, 100}, {-200, 0}, {0, -100}, {120, 80}});
    otra = por_cinco({{150, 40}, {-20, 130}, {-170, 10}, {30, -160}, {100, -90}});
    cir = f.crear(TIPO_CIRCUNF_CENTRO_PUNTO, f.libre(0, 0), f.libre(150, 0));
    // The circle has to be evaluated before its coefficients are taken, since they depend on its
    // centre and rim point.
    evaluar_elemento(cir);
    conica_de_circunferencia(cir, circulo);
  }
  conica* por_cinco(std::vector<punto_mundo> v) {
    std::vector<elem*> p;
    for (punto_mundo q : v) p.push_back(f.libre(q.x, q.y));
    auto* k = static_cast<conica*>(f.crear_con(TIPO_CONICA_CINCO_PUNTOS, p));
    // Gives the conic its coefficients and samples before a benchmark uses them.
    evaluar_elemento(k);
    return k;
  }
};

// Every one of the 120 chords, then Newton on each point found.
int cortar_cada_cuerda(const conica* k, const elem* otra, const coef_conica& suya,
                       std::array<punto_mundo, 4>& x) {
  int n = 0;
  for (int i = 0; i < 120; ++i) {
    // The remainder joins sample 119 to sample 0, closing the curve.
    const punto_mundo a = k->muestras[size_t(i)], b = k->muestras[size_t((i + 1) % 120)];
    punto_mundo r1, r2;
    int cual = 0;
    // otra must be a conic through five points or a circle; anything else would be treated as a
    // circle. The circle is passed as rim point, then centre.
    const int m = otra->tipo == TIPO_CONICA_CINCO_PUNTOS
                      ? interseccion_conica_segmento(static_cast<const conica*>(otra)->coeficientes,
                                                     a, b, r1, r2, cual)
                      : interseccion_circunferencia_segmento(
                            {otra->x2, otra->y2}, {otra->x1, otra->y1}, a, b, r1, r2, cual);
    for (int j = 0; j < m && n < 4; ++j) {
      // With a single cut, cual tells which output holds it: 1 means r2. With two cuts, r1 is
      // taken first and then r2.
      const punto_mundo r = j == 0 ? (m == 1 && cual == 1 ? r2 : r1) : r2;
      // A cut at a sample can be found on both chords that meet there, so repeated points are
      // dropped. Two distinct conics meet in at most four points, the size of x.
      if (es_punto_nuevo(x.data(), n, r)) x[size_t(n++)] = r;
    }
  }
  // The points found lie on chords, slightly off the curve, so each is refined against both
  // equations. This comes last, so only the points kept are refined.
  for (int i = 0; i < n; ++i) refinar_interseccion_conicas(k->coeficientes, suya, x[size_t(i)]);
  return n;
}

void BM_conica_circunferencia(benchmark::State& s) {
  conicas_prueba c;
  std::array<punto_mundo, 4> x;
  for (auto _ : s) {
    const int n = interseccion_conica_curva(c.elipse, c.cir, x);
    // cortar_cada_cuerda includes this refinement, so it is timed here too and both benchmarks do
    // the whole job.
    for (int i = 0; i < n; ++i)
      refinar_interseccion_conicas(c.elipse->coeficientes, c.circulo, x[size_t(i)]);
    benchmark::DoNotOptimize(x);
  }
}
void BM_conica_circunferencia_cada_cuerda(benchmark::State& s) {
  conicas_prueba c;
  std::array<punto_mundo, 4> x;
  for (auto _ : s) benchmark::DoNotOptimize(cortar_cada_cuerda(c.elipse, c.cir, c.circulo, x));
}
void BM_conica_conica(benchmark::State& s) {
  conicas_prueba c;
  std::array<punto_mundo, 4> x;
  for (auto _ : s) {
    const int n = interseccion_conica_curva(c.elipse, c.otra, x);
    for (int i = 0; i < n; ++i)
      refinar_interseccion_conicas(c.elipse->coeficientes, c.otra->coeficientes, x[size_t(i)]);
    benchmark::DoNotOptimize(x);
  }
}
void BM_conica_conica_cada_cuerda(benchmark::State& s) {
  conicas_prueba c;
  std::array<punto_mundo, 4> x;
  // The other conic serves twice: as the element to cut and, through its coefficients, as the
  // second equation for the refinement.
  for (auto _ : s)
    benchmark::DoNotOptimize(cortar_cada_cuerda(c.elipse, c.otra, c.otra->coeficientes, x));
}
BENCHMARK(BM_conica_circunferencia)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_conica_circunferencia_cada_cuerda)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_conica_conica)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_conica_conica_cada_cuerda)->Unit(benchmark::kMicrosecond);

}  // namespace
