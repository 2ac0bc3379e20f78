// Deep copy of a construction against the plain way: a linear id table, appends from the head.
#include "model/copias.h"

#include <benchmark/benchmark.h>

#include <vector>

#include "model/dependencias.h"
#include "tests/comun/construccion.h"
#include "tests/comun/ids_literal.h"

namespace {

// Points, midpoints, segments, quadrilaterals, calculations and name labels, each referring to
// earlier elements, with a few colour sources.
void construir(documento_de_prueba& f, int n) {
  std::vector<elem*> puntos{f.punto(0, 0), f.punto(1, 0)};
  // The index wraps over the points made so far, so any i is valid. At i = 1 there are three
  // points, and algun(8) is puntos[8 % 3], the third one.
  auto algun = [&](int i) { return puntos[static_cast<size_t>(i) % puntos.size()]; };
  for (int i = 0, hechos = 2; hechos < n; ++i) {
    const elem* antes = f.doc->ultimo;
    switch (i % 6) {
      case 0: puntos.push_back(f.punto(i, -i)); break;
      case 1: puntos.push_back(f.anadir(TIPO_PUNTO_MEDIO, algun(i), algun(i * 7 + 1))); break;
      case 2: f.anadir(TIPO_SEGMENTO, algun(i), algun(i + 3))->origen_color = nullptr; break;
      case 3: f.poligono_de({algun(i), algun(i + 1), algun(i + 2), algun(i + 5)}); break;
      case 4: f.calculo({algun(i), algun(i / 2), algun(i + 11)}); break;
      case 5: {
        elem* dueno = algun(i);
        if (dueno->etiqueta) break;
        dueno->etiqueta = f.anadir<nombre>(TIPO_NOMBRE, dueno);
        break;
      }
    }
    // Counts only steps that moved the tail. Case 5 adds nothing when the chosen owner already has
    // a label, and the loop then goes on to the next i.
    if (f.doc->ultimo != antes) ++hechos;
  }
}

// References are resolved only after the whole list is cloned. An owner stands before its label
// yet points to it, so a clone may need one that does not exist yet. An empty list gives null.
elem* copiar_literal(elem* cabeza) {
  numerar_y_guardar_ids(cabeza);
  elem* nueva = nullptr;
  for (elem* x = cabeza; x; x = x->siguiente) {
    elem* c = reservar_elemento_como(x);
    copiar_elemento(x, c);
    if (!nueva)
      nueva = anadir_al_final(c, nullptr);
    else
      anadir_al_final(c, nueva);
  }
  resolver_literal(nueva);
  return nueva;
}

// The source is built once and copied whole in each iteration. Each copy is freed with the clock
// stopped, so freeing is not measured and memory does not grow with the iterations.
void copia(benchmark::State& st, bool plano) {
  documento_de_prueba f;
  construir(f, static_cast<int>(st.range(0)));
  for (auto _ : st) {
    elem* c = plano ? copiar_literal(f.doc->primero) : copiar_lista_elementos(f.doc->primero, 0);
    benchmark::DoNotOptimize(c);
    st.PauseTiming();
    liberar_elementos(c);
    st.ResumeTiming();
  }
  st.SetItemsProcessed(st.iterations() * st.range(0));
}

void BM_copia(benchmark::State& st) { copia(st, false); }
void BM_copia_literal(benchmark::State& st) { copia(st, true); }

BENCHMARK(BM_copia)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_copia_literal)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
