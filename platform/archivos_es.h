// File input and output of documents and macros: whole-file reads and atomic replacing writes.
#ifndef ZOLT_PLATFORM_ARCHIVOS_ES_H
#define ZOLT_PLATFORM_ARCHIVOS_ES_H

#include <cstdint>
#include <span>
#include <string>
#include <vector>

// The whole file into `datos`: 1 read, 0 when it cannot be opened or read (datos then empty).
int leer_archivo_entero(const std::string& ruta, std::vector<uint8_t>& datos);
// At most the first n bytes (fewer when the file is shorter): 1 read, 0 unopenable.
int leer_inicio_archivo(const std::string& ruta, size_t n, std::vector<uint8_t>& datos);

// Writes a temporary file beside the target, checks every write, the flush to disk and the
// close, and only then renames it over the target. 1 saved; 0 failed, with the target as it was
// and the temporary file removed. A replaced file keeps its permissions, made writable.
int escribir_archivo_atomico(const std::string& ruta, std::span<const uint8_t> datos);

// Test hook: the writes that follow fail where it says, until it is set back to {}.
struct fallo_escritura {
  int64_t en_byte = -1;  // the write that would reach this byte of the file fails there
  bool al_vaciar = false;
  bool al_cerrar = false;
  bool al_renombrar = false;
};
void fijar_fallo_escritura(const fallo_escritura& f);

#endif
