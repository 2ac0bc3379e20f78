// The replay bar's work on a 1920 x 1080 surface: opening, a step mid-way and at the end, a TB
// jump, the cut at step 1 and filling the construction list; beside each, the literal way
// (lookups from the head and a recompute per step, the TB echo, the cut one element at a time).
#include <benchmark/benchmark.h>

#include <QImage>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "bench/lista_mixta.h"
#include "bench/plano_qt.h"
#include "model/dependencias.h"
#include "model/documento.h"
#include "model/evaluador.h"
#include "platform/lienzo_qimage.h"
#include "view/dibujo.h"
#include "view/reproduccion.h"
#include "view/textos.h"

namespace {

constexpr int ANCHO = 1920, ALTO = 1080;

// The mixed list with every ninth element hidden and, every fiftieth, a line through one point
// twice, which stays undefined.
struct escena : plano_de_prueba {
  std::vector<elem*> pasos;
  explicit escena(int n) : plano_de_prueba(ANCHO, ALTO) {
    construir_lista_mixta(d, n - n / 50);
    int i = 0;
    std::vector<elem*> puntos;
    for (elem* e = d.doc->primero; e; e = e->siguiente, ++i) {
      if (e->tipo == TIPO_PUNTO_LIBRE) puntos.push_back(e);
      if (e->tipo != TIPO_NOMBRE && i % 9 == 4) e->visible = VISIBLE_OCULTO;
    }
    for (size_t k = 0; contar_elementos(d.doc->primero) < n; ++k) {
      elem* p = puntos[k % puntos.size()];
      d.anadir(TIPO_RECTA_DOS_PUNTOS, p, p);
    }
    evaluar_lista(d.doc->primero, nullptr);
    pasos = listar_visibles(d.doc->primero);
  }
};

// The literal step: recompute and draw up to E, its labels, and at the last step everything.
void mostrar_literal(escena& e, elem* paso, bool ultimo) {
  evaluar_y_dibujar(e.superficie, paso->siguiente, 0);
  dibujar_nombres_hasta(e.superficie, paso->siguiente);
  if (ultimo) evaluar_y_dibujar(e.superficie, nullptr, 0);
}

// Both ways give the same bitmap at the step and, cut, the same elements.
void comprobar(escena& e, size_t k) {
  const bool ultimo = k + 1 == e.pasos.size();
  mostrar_literal(e, e.pasos[k], ultimo);
  const QImage literal = e.superficie.Imagen().copy();
  dibujar_paso(e.superficie, e.pasos[k], ultimo);
  if (!(e.superficie.Imagen() == literal)) {
    std::fprintf(stderr, "the step's bitmap differs from the literal one\n");
    std::abort();
  }
}

void BM_Apertura(benchmark::State& s) {
  escena e(int(s.range(0)));
  comprobar(e, 0);
  for (auto _ : s) {
    evaluar_lista(e.d.doc->primero, nullptr);
    const std::vector<elem*> pasos = listar_visibles(e.d.doc->primero);
    dibujar_paso(e.superficie, pasos.front(), pasos.size() == 1);
  }
}

void BM_AperturaLiteral(benchmark::State& s) {
  escena e(int(s.range(0)));
  for (auto _ : s) {
    const int n = contar_visibles();
    elem* ultimo = buscar_visible_n(n);
    elem* primero = buscar_siguiente_visible(e.d.doc->primero);
    benchmark::DoNotOptimize(ultimo);
    mostrar_literal(e, primero, primero == ultimo);
  }
}

void BM_PasoMedio(benchmark::State& s) {
  escena e(int(s.range(0)));
  const size_t k = e.pasos.size() / 2;
  comprobar(e, k);
  for (auto _ : s) dibujar_paso(e.superficie, e.pasos[k], 0);
}

// The next-step button: the next shown element, TB + 1 whose change shows the step found by
// number, then the step shown again.
void BM_PasoMedioLiteral(benchmark::State& s) {
  escena e(int(s.range(0)));
  const size_t k = e.pasos.size() / 2;
  elem* antes = e.pasos[k - 1];
  for (auto _ : s) {
    elem* actual = buscar_siguiente_visible(antes->siguiente);
    mostrar_literal(e, buscar_visible_n(int(k) + 1), false);
    mostrar_literal(e, actual, false);
  }
}

// The floor the step is held to: the drawing alone, to the same stop.
void BM_DibujarHastaMedio(benchmark::State& s) {
  escena e(int(s.range(0)));
  const elem* parada = e.pasos[e.pasos.size() / 2]->siguiente;
  for (auto _ : s) dibujar_construccion(e.superficie, parada);
}

void BM_PasoFinal(benchmark::State& s) {
  escena e(int(s.range(0)));
  comprobar(e, e.pasos.size() - 1);
  for (auto _ : s) dibujar_paso(e.superficie, e.pasos.back(), 1);
}

void BM_PasoFinalLiteral(benchmark::State& s) {
  escena e(int(s.range(0)));
  for (auto _ : s) {
    const int n = contar_visibles();
    elem* ultimo = buscar_visible_n(n);
    mostrar_literal(e, ultimo, true);
    mostrar_literal(e, ultimo, true);
  }
}

// TB moved by the user to three quarters of the way.
void BM_SaltoTB(benchmark::State& s) {
  escena e(int(s.range(0)));
  const size_t k = e.pasos.size() * 3 / 4;
  comprobar(e, k);
  for (auto _ : s) dibujar_paso(e.superficie, e.pasos[k], 0);
}

void BM_SaltoTBLiteral(benchmark::State& s) {
  escena e(int(s.range(0)));
  const int k = int(e.pasos.size() * 3 / 4) + 1;
  for (auto _ : s) mostrar_literal(e, buscar_visible_n(k), false);
}

// OK at step 1 with Yes: everything after the first shown element goes.
template <bool literal>
void corte(benchmark::State& s) {
  for (auto _ : s) {
    s.PauseTiming();
    auto e = std::make_unique<escena>(int(s.range(0)));
    elem* primero = e->pasos.front();
    s.ResumeTiming();
    if (literal) {
      while (primero->siguiente) eliminar_elemento(primero->siguiente);
    } else {
      eliminar_tras(e->d.doc, primero);
    }
    s.PauseTiming();
    if (e->d.doc->ultimo != primero || contar_elementos(e->d.doc->primero) < 1) std::abort();
    e.reset();
    s.ResumeTiming();
  }
}
void BM_Corte(benchmark::State& s) { corte<false>(s); }
void BM_CorteLiteral(benchmark::State& s) { corte<true>(s); }

// The construction list's texts for every listed element.
void BM_LlenarLista(benchmark::State& s) {
  escena e(int(s.range(0)));
  for (auto _ : s) {
    size_t bytes = 0;
    for (elem* x = e.d.doc->primero; x; x = x->siguiente) {
      if (x->tipo == TIPO_NOMBRE || !x->definido || x->visible != VISIBLE_SI) continue;
      bytes += texto_elemento_lista(x).size() + texto_padres_lista(x).size();
    }
    benchmark::DoNotOptimize(bytes);
  }
}

}  // namespace

BENCHMARK(BM_Apertura)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AperturaLiteral)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PasoMedio)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PasoMedioLiteral)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DibujarHastaMedio)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PasoFinal)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PasoFinalLiteral)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaltoTB)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaltoTBLiteral)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Corte)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CorteLiteral)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_LlenarLista)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
