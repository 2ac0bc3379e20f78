// Whole-file reads and atomic writes over POSIX calls, with the failure hook of the tests.
#include "platform/archivos_es.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>

namespace {

fallo_escritura g_fallo;

bool leer_todo(int fd, std::vector<uint8_t>& datos, size_t maximo) {
  uint8_t trozo[1 << 16];
  while (datos.size() < maximo) {
    const size_t pedir = std::min(sizeof trozo, maximo - datos.size());
    const ssize_t n = ::read(fd, trozo, pedir);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) break;
    datos.insert(datos.end(), trozo, trozo + n);
  }
  return true;
}

int leer_hasta(const std::string& ruta, size_t maximo, std::vector<uint8_t>& datos) {
  datos.clear();
  const int fd = ::open(ruta.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return 0;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return 0;
  }
  const bool bien = leer_todo(fd, datos, maximo);
  ::close(fd);
  if (!bien) datos.clear();
  return bien ? 1 : 0;
}

// Writes everything, or stops where the hook says; false on any failure.
bool escribir_todo(int fd, std::span<const uint8_t> datos) {
  size_t hecho = 0;
  while (hecho < datos.size()) {
    size_t pedir = datos.size() - hecho;
    if (g_fallo.en_byte >= 0 && static_cast<uint64_t>(g_fallo.en_byte) < datos.size()) {
      const size_t fin = static_cast<size_t>(g_fallo.en_byte);
      if (hecho >= fin) {
        errno = ENOSPC;
        return false;
      }
      pedir = std::min(pedir, fin - hecho);
    }
    const ssize_t n = ::write(fd, datos.data() + hecho, pedir);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    hecho += static_cast<size_t>(n);
  }
  return true;
}

mode_t permisos_para(const std::string& ruta) {
  struct stat st {};
  if (::stat(ruta.c_str(), &st) == 0) return (st.st_mode & 07777) | S_IWUSR;
  const mode_t mascara = ::umask(0);
  ::umask(mascara);
  return 0666 & ~mascara;
}

}  // namespace

int leer_archivo_entero(const std::string& ruta, std::vector<uint8_t>& datos) {
  return leer_hasta(ruta, SIZE_MAX, datos);
}

int leer_inicio_archivo(const std::string& ruta, size_t n, std::vector<uint8_t>& datos) {
  return leer_hasta(ruta, n, datos);
}

int escribir_archivo_atomico(const std::string& ruta, std::span<const uint8_t> datos) {
  if (ruta.empty()) return 0;
  std::string temporal = ruta + ".XXXXXX";
  const int fd = ::mkstemp(temporal.data());
  if (fd < 0) return 0;
  bool bien = ::fchmod(fd, permisos_para(ruta)) == 0 && escribir_todo(fd, datos);
  bien = bien && !g_fallo.al_vaciar && ::fsync(fd) == 0;
  const bool cerrado = ::close(fd) == 0 && !g_fallo.al_cerrar;
  bien = bien && cerrado && !g_fallo.al_renombrar && ::rename(temporal.c_str(), ruta.c_str()) == 0;
  if (!bien) ::unlink(temporal.c_str());
  return bien ? 1 : 0;
}

void fijar_fallo_escritura(const fallo_escritura& f) { g_fallo = f; }
