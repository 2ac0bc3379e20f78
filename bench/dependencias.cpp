// Marking dependants and deleting with dependants, against the plain restarting walks.
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>

#include "model/dependencias.h"
#include "tests/comun/construccion.h"
#include "tests/comun/dependencias_literal.h"

namespace {

// Each shape returns the element whose dependants are marked or deleted.
using forma = elem* (*)(documento_de_prueba&, int);

// Each midpoint takes the previous element as both parents, so everything after a depends on it,
// at depth n - 1 for the last one.
elem* cadena(documento_de_prueba& f, int n) {
  elem* a = f.punto();
  elem* p = a;
  for (int i = 1; i < n; ++i) p = f.anadir(TIPO_PUNTO_MEDIO, p, p);
  return a;
}

// Each step adds a free point and a midpoint of it and a, so the dependants are all direct and
// alternate with unrelated points. With n = 1000 there are 500 steps and 500 dependants.
elem* abanico(documento_de_prueba& f, int n) {
  elem* a = f.punto();
  for (int i = 1; i < n; i += 2) f.anadir(TIPO_PUNTO_MEDIO, a, f.punto());
  return a;
}

// Two families built alternately; the first is the one deleted.
elem* familias(documento_de_prueba& f, int n) {
  // Each pa hangs from both the previous pa and a, and pb likewise from b, so a walk from a must
  // skip every other element of the list.
  elem* a = f.punto();
  elem* b = f.punto();
  elem *pa = a, *pb = b;
  for (int i = 2; i < n; i += 2) {
    pa = f.anadir(TIPO_PUNTO_MEDIO, pa, a);
    pb = f.anadir(TIPO_PUNTO_MEDIO, pb, b);
  }
  return a;
}

// Points coloured by numbers that stand after them: every colour source restarts the plain walk.
elem* colores_posteriores(documento_de_prueba& f, int n) {
  // With n = 9, k is 3: the distances use coloured points 2, 1, 0 in that order, while points 0,
  // 1, 2 take their colours from distances 0, 1, 2. The list holds 1 + 2k elements, not n.
  elem* a = f.punto();
  const int k = n / 3;
  std::vector<elem*> coloreados;
  for (int i = 0; i < k; ++i) coloreados.push_back(f.punto());
  elem* p = a;
  for (int i = 0; i < k; ++i) {
    p = f.anadir(TIPO_DISTANCIA_PUNTO_PUNTO, p, coloreados[static_cast<size_t>(k - 1 - i)]);
    coloreados[static_cast<size_t>(i)]->origen_color = p;
  }
  return a;
}

// The marks are cleared inside the timing because a second pass would otherwise find them already
// set. Both variants pay that same cost.
void marcar(benchmark::State& st, forma hacer, bool plano) {
  documento_de_prueba f;
  elem* e = hacer(f, static_cast<int>(st.range(0)));
  for (auto _ : st) {
    desmarcar_todo();
    if (plano) literal::marcar_dependientes(f.doc->primero, e);
    else marcar_dependientes(e);
    benchmark::DoNotOptimize(f.doc->ultimo->marca);
  }
}

// Deleting consumes the construction, so each iteration builds a new one. Building and destroying
// it happen with the clock stopped, leaving only the deletion measured.
void borrar(benchmark::State& st, forma hacer, bool plano) {
  for (auto _ : st) {
    st.PauseTiming();
    auto f = std::make_unique<documento_de_prueba>();
    elem* e = hacer(*f, static_cast<int>(st.range(0)));
    st.ResumeTiming();
    if (plano) literal::eliminar_con_dependientes(f->doc, e);
    else eliminar_con_dependientes(e);
    benchmark::DoNotOptimize(f->doc->primero);
    st.PauseTiming();
    f.reset();
    st.ResumeTiming();
  }
}

// Midpoints join neighbouring points and every second point is selected, so each midpoint has
// exactly one selected parent. With n = 1000 there are 500 points, 250 of them selected, and 499
// midpoints.
void borrar_seleccion(benchmark::State& st, bool plano) {
  for (auto _ : st) {
    st.PauseTiming();
    auto f = std::make_unique<documento_de_prueba>();
    const int n = static_cast<int>(st.range(0));
    std::vector<elem*> libres;
    for (int i = 0; i < n / 2; ++i) libres.push_back(f->punto());
    for (int i = 0; i + 1 < n / 2; ++i)
      f->anadir(TIPO_PUNTO_MEDIO, libres[static_cast<size_t>(i)], libres[static_cast<size_t>(i + 1)]);
    for (size_t i = 0; i < libres.size(); i += 2) libres[i]->seleccionado = 1;
    st.ResumeTiming();
    if (plano) literal::eliminar_seleccionados(f->doc);
    else eliminar_seleccionados(f->doc);
    benchmark::DoNotOptimize(f->doc->primero);
    st.PauseTiming();
    f.reset();
    st.ResumeTiming();
  }
}

#define FORMAS(X) X(cadena) X(abanico) X(familias) X(colores_posteriores)
// Registers four benchmarks for one shape: marking and deleting, each with plano false (_lineal)
// and true (_plano). A shape added to FORMAS gets all four, provided its function has the
// signature of forma.
#define REGISTRAR(nombre)                                                                    \
  BENCHMARK_CAPTURE(marcar, nombre##_lineal, nombre, false)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond); \
  BENCHMARK_CAPTURE(marcar, nombre##_plano, nombre, true)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);   \
  BENCHMARK_CAPTURE(borrar, nombre##_lineal, nombre, false)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond); \
  BENCHMARK_CAPTURE(borrar, nombre##_plano, nombre, true)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
FORMAS(REGISTRAR)

BENCHMARK_CAPTURE(borrar_seleccion, lineal, false)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(borrar_seleccion, plano, true)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
