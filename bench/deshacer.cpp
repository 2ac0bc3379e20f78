// The undo snapshot and its restore against the literal snapshot, copy and paste of a tenth of
// the list, and the band's selection pass beside one pick under the pointer.
#include <benchmark/benchmark.h>

#include <array>
#include <vector>

#include "bench/lista_mixta.h"
#include "model/copias.h"
#include "model/documento.h"
#include "model/evaluador.h"
#include "model/formulario.h"
#include "model/herramientas.h"
#include "model/portapapeles.h"
#include "tests/comun/construccion.h"
#include "tests/comun/ids_literal.h"
#include "view/banda.h"
#include "view/deteccion.h"

namespace {

// The mixed list, evaluated, with 100 points traced and 100 other elements animated.
struct escena {
  documento_de_prueba f;
  explicit escena(int n) {
    construir_lista_mixta(f, n);
    evaluar_lista(f.doc->primero, nullptr);
    int trazas = 0, animadas = 0;
    for (elem* e = f.doc->primero; e; e = e->siguiente) {
      if (trazas < MAX_TRAZAS && e->tipo == TIPO_PUNTO_LIBRE)
        f.doc->trazas[static_cast<size_t>(trazas++)] = e;
      else if (animadas < MAX_ANIMACIONES)
        f.doc->animaciones[static_cast<size_t>(animadas++)] = animacion{e, 1, 0, 40};
    }
  }
};

void instantanea(benchmark::State& st, bool literal) {
  escena e(static_cast<int>(st.range(0)));
  for (auto _ : st) {
    if (literal)
      instantanea_literal(e.f.doc);
    else
      tomar_copia_deshacer();
    benchmark::DoNotOptimize(e.f.doc->copia_primero);
  }
  if (contar_lista(e.f.doc->copia_trazas) != MAX_TRAZAS ||
      contar_animados(e.f.doc->copia_animaciones) != MAX_ANIMACIONES)
    st.SkipWithError("the snapshot lost traces or animations");
  st.SetItemsProcessed(st.iterations() * st.range(0));
}

void BM_Instantanea(benchmark::State& st) { instantanea(st, false); }
void BM_InstantaneaLiteral(benchmark::State& st) { instantanea(st, true); }

// Undo as the window runs it without the drawing: the swap, then the whole list recomputed.
void BM_Restaurar(benchmark::State& st) {
  escena e(static_cast<int>(st.range(0)));
  tomar_copia_deshacer();
  for (auto _ : st) {
    intercambiar_con_copia(e.f.doc);
    evaluar_lista(e.f.doc->primero, nullptr);
  }
  st.SetItemsProcessed(st.iterations() * st.range(0));
}

// Copy of a tenth of the list (with what it is built from), then its paste into the same
// document; the pasted part is freed outside the timing so the list keeps its size.
void BM_CopiarYPegar(benchmark::State& st) {
  escena e(static_cast<int>(st.range(0)));
  int i = 0;
  for (elem* x = e.f.doc->primero; x; x = x->siguiente) x->seleccionado = i++ % 10 == 0;
  std::vector<elem*> seleccion;
  for (elem* x = e.f.doc->primero; x; x = x->siguiente)
    if (x->seleccionado) seleccion.push_back(x);
  elem* ultimo = e.f.doc->ultimo;
  int copiados = 0;
  for (auto _ : st) {
    elem* cola = nullptr;
    elem* copia = copiar_seleccion(e.f.doc, cola);
    copiados = contar_elementos(copia);
    pegar_copia(e.f.doc, copia, {e.f.doc->izquierda, e.f.doc->arriba});
    st.PauseTiming();
    liberar_elementos(copia);
    liberar_elementos(ultimo->siguiente);
    ultimo->siguiente = nullptr;
    e.f.doc->ultimo = ultimo;
    e.f.doc->num_pegados = 0;
    for (elem* x : seleccion) x->seleccionado = 1;
    st.ResumeTiming();
  }
  if (copiados < st.range(0) / 10) st.SkipWithError("the copy lost selected elements");
  st.SetItemsProcessed(st.iterations() * st.range(0));
}

// The mouse-up pass of a band over the upper part of the diagonal.
void BM_PasadaBanda(benchmark::State& st) {
  escena e(static_cast<int>(st.range(0)));
  const punto_mundo a{-50, 50}, c{700, -700};
  int seleccionados = 0;
  for (auto _ : st) {
    seleccionados = 0;
    for (elem* x = e.f.doc->primero; x; x = x->siguiente) {
      if (x->marca || !x->definido || x->visible != VISIBLE_SI) continue;
      x->seleccionado = elemento_en_rectangulo(x, a, c);
      seleccionados += x->seleccionado;
    }
  }
  if (seleccionados == 0) st.SkipWithError("the band selected nothing");
  st.SetItemsProcessed(st.iterations() * st.range(0));
}

// One pick of the move tool under a point of the same list.
void BM_UnaDeteccion(benchmark::State& st) {
  escena e(static_cast<int>(st.range(0)));
  int32_t aceptadas[NUM_CLASES];
  calcular_clases_aceptadas(aceptadas, g_firma_herramientas[HERR_MOVER]);
  std::array<elem*, 101> candidatos{};
  for (auto _ : st)
    benchmark::DoNotOptimize(buscar_elementos_bajo_cursor(aceptadas, candidatos, 350, -350));
  st.SetItemsProcessed(st.iterations() * st.range(0));
}

BENCHMARK(BM_Instantanea)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_InstantaneaLiteral)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Restaurar)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CopiarYPegar)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PasadaBanda)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UnaDeteccion)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
