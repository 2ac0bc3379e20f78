// Checking tool: runs the document and macro reader on each file given, on a fresh state, and
// prints "FILE: ok" or "FILE: refused" for each. A file that cannot be read (missing, a folder,
// a pipe, over the size ceiling) is refused like a damaged one, and the next one follows.
#include <cstdio>
#include <exception>
#include <vector>

#include "model/archivo.h"
#include "model/documento.h"
#include "platform/archivos_es.h"

namespace {

bool aceptado(const char* ruta) {
  std::vector<uint8_t> datos;
  if (leer_archivo_regular(ruta, datos) != ARCHIVO_BIEN) return false;
  auto* d = new Documento_zolt{};
  Documento_zolt* antes = g_doc_actual;
  g_doc_actual = d;
  lectura_archivo l;
  const bool bien = leer_archivo(datos, 0, contexto_lectura{}, l) && confirmar_lectura(l, *d);
  g_doc_actual = antes;
  cerrar_documento(d);
  return bien;
}

}  // namespace

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    bool bien = false;
    try {
      bien = aceptado(argv[i]);
    } catch (const std::exception&) {
      bien = false;  // out of memory: refused, and on to the next file
    }
    std::printf("%s: %s\n", argv[i], bien ? "ok" : "refused");
    std::fflush(stdout);
  }
  return 0;
}
