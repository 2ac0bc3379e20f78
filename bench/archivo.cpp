// Saving, loading and deep copying of constructions against the literal way: a linear id table
// and appends that walk the list from its head.
#include "model/archivo.h"

#include <benchmark/benchmark.h>

#include <vector>

#include "bench/lista_mixta.h"
#include "model/copias.h"
#include "model/dependencias.h"
#include "tests/comun/construccion.h"
#include "tests/comun/ids_literal.h"

namespace {

// The records read one by one, each appended by walking from the head, then resolved literally.
elem* cargar_literal(const std::vector<uint8_t>& bytes) {
  // The header is stepped over by hand: two int32, five more, two doubles and two last int32. The
  // reads must keep this order and these widths for the reader to stand at the first record. Only
  // v is used afterwards, passed to LeerRegistro.
  lector_binario r(bytes);
  int32_t v = 0, k = 0, x = 0;
  double z = 0;
  r.leer_int32(v);
  r.leer_int32(k);
  for (int i = 0; i < 5; ++i) r.leer_int32(x);
  r.leer_double(z);
  r.leer_double(z);
  r.leer_int32(x);
  r.leer_int32(x);
  contexto_lectura ctx;
  estado_lectura st{&ctx, int64_t{1} << 40};
  elem* cabeza = nullptr;
  int32_t tipo = 0;
  // Stops at the end of the bytes, at a type that cannot be read, or at the first record that
  // gives no element; what was read so far is kept.
  while (!r.al_final() && r.leer_int32(tipo)) {
    elem* e = LeerRegistro(r, tipo, v, st);
    if (!e) break;
    // The first append gets no list and returns the head. Later ones start from that head, so
    // element i passes the i - 1 before it: about 500,000 steps for 1000 elements.
    if (!cabeza)
      cabeza = anadir_al_final(e, nullptr);
    else
      anadir_al_final(e, cabeza);
  }
  resolver_literal(cabeza);
  numerar_elementos(cabeza);
  return cabeza;
}

void BM_guardar(benchmark::State& st) {
  documento_de_prueba f;
  construir_lista_mixta(f, static_cast<int>(st.range(0)));
  std::vector<uint8_t> s;
  for (auto _ : st) {
    escribir_documento(*f.doc, s);
    benchmark::DoNotOptimize(s.data());
  }
  st.SetItemsProcessed(st.iterations() * st.range(0));
  // Size of the last save, reported beside the time.
  st.counters["bytes"] = static_cast<double>(s.size());
}

// Both variants read the same bytes, saved once before the loop, so only the loading differs.
void cargar(benchmark::State& st, bool literal) {
  documento_de_prueba f;
  construir_lista_mixta(f, static_cast<int>(st.range(0)));
  std::vector<uint8_t> s;
  escribir_documento(*f.doc, s);
  for (auto _ : st) {
    elem* lista = nullptr;
    if (literal) {
      lista = cargar_literal(s);
    } else {
      lectura_archivo l;
      leer_archivo(s, 0, contexto_lectura{}, l);
      lista = l.lista;
      // The list is taken out of l, since it is freed below by hand.
      l.lista = nullptr;
    }
    benchmark::DoNotOptimize(lista);
    // Counting and freeing stay outside the measured time.
    st.PauseTiming();
    if (contar_elementos(lista) != st.range(0)) st.SkipWithError("the load lost elements");
    liberar_elementos(lista);
    st.ResumeTiming();
  }
  st.SetItemsProcessed(st.iterations() * st.range(0));
}

// Copies the same source list either way and frees each copy with the clock stopped.
void copiar(benchmark::State& st, bool literal) {
  documento_de_prueba f;
  construir_lista_mixta(f, static_cast<int>(st.range(0)));
  for (auto _ : st) {
    elem* c = literal ? copiar_lista_literal(f.doc->primero) : copiar_lista_elementos(f.doc->primero, 0);
    benchmark::DoNotOptimize(c);
    st.PauseTiming();
    liberar_elementos(c);
    st.ResumeTiming();
  }
  st.SetItemsProcessed(st.iterations() * st.range(0));
}

void BM_cargar(benchmark::State& st) { cargar(st, false); }
void BM_cargar_literal(benchmark::State& st) { cargar(st, true); }
void BM_copiar(benchmark::State& st) { copiar(st, false); }
void BM_copiar_literal(benchmark::State& st) { copiar(st, true); }

// Two sizes ten times apart show the growth: linear work takes about ten times longer, quadratic
// work about a hundred.
BENCHMARK(BM_guardar)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_cargar)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_cargar_literal)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_copiar)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_copiar_literal)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
