// Saving, loading and deep copying of constructions against the literal way: a linear id table
// and appends that walk the list from its head.
#include "model/archivo.h"

#include <benchmark/benchmark.h>

#include <vector>

#include "model/copias.h"
#include "model/dependencias.h"
#include "tests/comun/construccion.h"
#include "tests/comun/ids_literal.h"

namespace {

// Points, midpoints, segments, quadrilaterals, circles, distances and name labels, each
// referring to earlier elements.
void construir(documento_de_prueba& f, int n) {
  std::vector<elem*> puntos{f.punto(0, 0), f.punto(1, 0)};
  auto algun = [&](int i) { return puntos[static_cast<size_t>(i) % puntos.size()]; };
  for (int i = 0; contar_elementos(f.doc->primero) < n; ++i) {
    switch (i % 7) {
      case 0: puntos.push_back(f.punto(i, -i)); break;
      case 1: puntos.push_back(f.anadir(TIPO_PUNTO_MEDIO, algun(i), algun(i * 7 + 1))); break;
      case 2: f.anadir(TIPO_SEGMENTO, algun(i), algun(i + 3)); break;
      case 3: f.poligono_de({algun(i), algun(i + 1), algun(i + 2), algun(i + 5)}); break;
      case 4: f.anadir(TIPO_CIRCUNF_CENTRO_PUNTO, algun(i), algun(i + 4)); break;
      case 5:
        f.anadir(TIPO_DISTANCIA_PUNTO_PUNTO, algun(i), algun(i / 2))->fuente = new tFont{};
        break;
      case 6: {
        elem* dueno = algun(i);
        if (dueno->etiqueta) break;
        auto* l = f.anadir<nombre>(TIPO_NOMBRE, dueno);
        l->fuente = new tFont{};
        dueno->etiqueta = l;
        break;
      }
    }
  }
}

// The records read one by one, each appended by walking from the head, then resolved literally.
elem* cargar_literal(const std::vector<uint8_t>& bytes) {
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
  while (!r.al_final() && r.leer_int32(tipo)) {
    elem* e = LeerRegistro(r, tipo, v, st);
    if (!e) break;
    if (!cabeza)
      cabeza = anadir_al_final(e, nullptr);
    else
      anadir_al_final(e, cabeza);
  }
  resolver_literal(cabeza);
  numerar_elementos(cabeza);
  return cabeza;
}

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

void BM_guardar(benchmark::State& st) {
  documento_de_prueba f;
  construir(f, static_cast<int>(st.range(0)));
  std::vector<uint8_t> s;
  for (auto _ : st) {
    escribir_documento(*f.doc, s);
    benchmark::DoNotOptimize(s.data());
  }
  st.SetItemsProcessed(st.iterations() * st.range(0));
  st.counters["bytes"] = static_cast<double>(s.size());
}

void cargar(benchmark::State& st, bool literal) {
  documento_de_prueba f;
  construir(f, static_cast<int>(st.range(0)));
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
      l.lista = nullptr;
    }
    benchmark::DoNotOptimize(lista);
    st.PauseTiming();
    if (contar_elementos(lista) != st.range(0)) st.SkipWithError("the load lost elements");
    liberar_elementos(lista);
    st.ResumeTiming();
  }
  st.SetItemsProcessed(st.iterations() * st.range(0));
}

void copiar(benchmark::State& st, bool literal) {
  documento_de_prueba f;
  construir(f, static_cast<int>(st.range(0)));
  for (auto _ : st) {
    elem* c = literal ? copiar_literal(f.doc->primero) : copiar_lista_elementos(f.doc->primero, 0);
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

BENCHMARK(BM_guardar)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_cargar)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_cargar_literal)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_copiar)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_copiar_literal)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
