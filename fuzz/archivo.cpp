// Fuzz target of the document and macro reader, in both modes, into a fresh document and into
// one holding 99 macros. What is accepted is evaluated, saved, read again (which must be
// accepted) and saved again (which must give the same bytes).
//
// With ZOLT_FUZZ_SIN_TOPE set, sample counts are left as the file gives them, so the first
// recompute runs in full under libFuzzer's -timeout: work that grows past the recompute's
// budget is found as a timeout.
#include "model/archivo.h"

#include <cstdlib>
#include <vector>

#include "model/evaluador.h"
#include "model/lugares.h"
#include "model/macros.h"

namespace {

// Sampling is what costs: more samples only slow the run down.
constexpr int32_t MAX_MUESTRAS_FUZZ = 50;
bool g_sin_tope = false;

void acotar_lugares(elem* cabeza) {
  for (elem* e = cabeza; e; e = e->siguiente) {
    if (e->tipo != TIPO_LUGAR_GEOMETRICO && e->tipo != TIPO_REPRESENTACION_FUNCION) continue;
    auto* l = static_cast<lugar*>(e);
    if (l->num_pedidos <= MAX_MUESTRAS_FUZZ) continue;
    l->num_pedidos = MAX_MUESTRAS_FUZZ;
    l->puntos.resize(MAX_MUESTRAS_FUZZ);
    l->puntos2.resize(MAX_MUESTRAS_FUZZ);
    l->parametros.resize(MAX_MUESTRAS_FUZZ);
    l->colores.resize(MAX_MUESTRAS_FUZZ);
  }
}

Documento_zolt* documento_con_macros(int n) {
  auto* d = new Documento_zolt{};
  for (int i = 0; i < n; ++i) {
    macro& m = d->macros[static_cast<size_t>(i)];
    m.lista = reservar_por_tipo(TIPO_PUNTO_LIBRE);
    m.lista->id = 1;
    m.version = 300;
    m.num_iniciales = 1;
    m.clases_iniciales = {CLASE_PUNTO};
  }
  return d;
}

void probar(const uint8_t* datos, size_t tam, int modo, int macros) {
  Documento_zolt* d = documento_con_macros(macros);
  g_doc_actual = d;
  contexto_lectura ctx;
  ctx.macros_existentes = contar_macros(*d);
  lectura_archivo l;
  if (leer_archivo(std::span<const uint8_t>(datos, tam), modo, ctx, l)) {
    if (!confirmar_lectura(l, *d)) std::abort();
    if (!g_sin_tope) acotar_lugares(d->primero);
    evaluar_lista(d->primero, nullptr);
    std::vector<uint8_t> s1, s2;
    if (!escribir_documento(*d, s1)) std::abort();
    auto* otro = new Documento_zolt{};
    g_doc_actual = otro;
    contexto_lectura ctx2;
    lectura_archivo l2;
    if (leer_archivo(s1, 0, ctx2, l2) != ARCHIVO_DOCUMENTO || !confirmar_lectura(l2, *otro))
      std::abort();
    if (!escribir_documento(*otro, s2) || s1 != s2) std::abort();
    cerrar_documento(otro);
  }
  g_doc_actual = nullptr;
  cerrar_documento(d);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  g_sin_tope = std::getenv("ZOLT_FUZZ_SIN_TOPE") != nullptr;
  // What the budget lets through must end well within -timeout in a sanitized build; work the
  // count misses grows past any timeout.
  if (g_sin_tope) fijar_presupuesto_muestreo(MAX_EVALUACIONES_MUESTREO / 20);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tam) {
  for (int modo : {0, MODO_SOLO_MACROS})
    for (int macros : {0, MAX_MACROS - 1}) probar(datos, tam, modo, macros);
  return 0;
}
