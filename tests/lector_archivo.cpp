// Checking tool: runs the document and macro reader on each file given, on a fresh state, and
// prints "FILE: ok" or "FILE: refused" for each.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <vector>

#include "model/archivo.h"
#include "model/documento.h"

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    std::ifstream f(argv[i], std::ios::binary);
    const std::vector<uint8_t> datos{std::istreambuf_iterator<char>(f),
                                     std::istreambuf_iterator<char>()};
    auto* d = new Documento_zolt{};
    lectura_archivo l;
    const bool bien = f.good() || f.eof() ? leer_archivo(datos, 0, contexto_lectura{}, l) &&
                                                confirmar_lectura(l, *d)
                                          : false;
    cerrar_documento(d);
    std::printf("%s: %s\n", argv[i], bien ? "ok" : "refused");
  }
  return 0;
}
