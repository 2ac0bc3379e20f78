// File input and output of outside files: the one read of a regular file, and atomic replacing
// writes that leave nothing behind.
#ifndef ZOLT_PLATFORM_ARCHIVOS_ES_H
#define ZOLT_PLATFORM_ARCHIVOS_ES_H

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "model/fallos_archivo.h"

// Every read of an outside file comes here. The path is opened without blocking (a pipe with no
// writer would hold open() forever) and checked with fstat: anything but a regular file is
// refused unread, and so is a file over `techo` bytes. At most `maximo` bytes are read. The
// answer is a fallo_archivo, ARCHIVO_BIEN with the bytes in `datos` (else datos is empty).
int leer_archivo_regular(const std::string& ruta, std::vector<uint8_t>& datos,
                         size_t maximo = SIZE_MAX, int64_t techo = MAX_TAMANO_ARCHIVO);
// The whole file, or its first n bytes: 1 read, 0 refused.
int leer_archivo_entero(const std::string& ruta, std::vector<uint8_t>& datos);
int leer_inicio_archivo(const std::string& ruta, size_t n, std::vector<uint8_t>& datos);

// Writes a temporary file beside the target (".NAME.zolt-XXXXXX"), checks every write, the flush
// to disk and the close, renames it over the target and syncs the folder. A path that is a
// symbolic link writes the file it points to (created when the link dangles) and keeps the link.
// Leftovers of this target's own temporary files older than a minute (a save that was killed)
// are removed first. 1 saved; 0 failed, with the target as it was and no temporary file left:
// also when the data pass `techo`, for what is saved must open again. A replaced file keeps its
// permissions, made writable. A folder sync that fails after the rename is not a failed save.
int escribir_archivo_atomico(const std::string& ruta, std::span<const uint8_t> datos,
                             int64_t techo = MAX_TAMANO_ARCHIVO);

// Test hook: the writes that follow fail where it says, until it is set back to {}.
struct fallo_escritura {
  int64_t en_byte = -1;  // the write that would reach this byte of the file fails there
  bool al_vaciar = false;
  bool al_cerrar = false;
  bool al_renombrar = false;
  bool al_sincronizar_carpeta = false;
};
void fijar_fallo_escritura(const fallo_escritura& f);
// Folder syncs done after a rename since the program started.
int64_t carpetas_sincronizadas();

#endif
