// Why an outside file was not opened, the ceiling of its size, and the message an opener shows.
#ifndef ZOLT_MODEL_FALLOS_ARCHIVO_H
#define ZOLT_MODEL_FALLOS_ARCHIVO_H

#include <cstdint>
#include <string>

// No document comes near it (10 000 elements save to a few MB); past it a file is neither read
// nor written, so what is saved can always be opened.
constexpr int64_t MAX_TAMANO_ARCHIVO = int64_t{256} << 20;
// The options and language files are small texts and records: far below this.
constexpr int64_t MAX_TAMANO_AJUSTES = int64_t{1} << 20;

enum fallo_archivo : int {
  ARCHIVO_BIEN = 0,
  ARCHIVO_NO_EXISTE,         // no such path
  ARCHIVO_ILEGIBLE,          // it exists but cannot be opened or read
  ARCHIVO_NO_REGULAR,        // a folder, a device, a pipe or a socket: never read
  ARCHIVO_DEMASIADO_GRANDE,  // over MAX_TAMANO_ARCHIVO: refused unread
  ARCHIVO_DANADO,            // read, and refused by the reader
};

// What an opener tells the user when the file `ruta` is refused for `fallo`: the damaged file
// keeps the text table's message 1098; the others name the file.
std::string mensaje_de_apertura(int fallo, const std::string& ruta);

#endif
