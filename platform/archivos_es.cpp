// Reads of regular files and atomic writes over POSIX calls, with the failure hook of the tests.
#include "platform/archivos_es.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <ctime>

namespace {

fallo_escritura g_fallo;
int64_t g_carpetas_sincronizadas = 0;

// A temporary file older than this is a leftover: no save takes a minute.
constexpr time_t EDAD_RESTO_SEGUNDOS = 60;
constexpr const char* MARCA_TEMPORAL = ".zolt-";
constexpr size_t LETRAS_MKSTEMP = 6;
// Links followed before a path counts as a loop.
constexpr int MAX_ENLACES = 40;

int fallo_de_errno(int e) {
  return e == ENOENT || e == ENOTDIR || e == ENAMETOOLONG || e == ELOOP ? ARCHIVO_NO_EXISTE
         : e == ENXIO || e == ENODEV                                    ? ARCHIVO_NO_REGULAR
                                                                        : ARCHIVO_ILEGIBLE;
}

int leer_fd(int fd, std::vector<uint8_t>& datos, size_t maximo, int64_t techo) {
  struct stat st {};
  if (::fstat(fd, &st) != 0) return ARCHIVO_ILEGIBLE;
  if (!S_ISREG(st.st_mode)) return ARCHIVO_NO_REGULAR;
  if (st.st_size > techo) return ARCHIVO_DEMASIADO_GRANDE;
  // The size fstat gives is read into place, with no copy; a file that grows meanwhile is read
  // on, and still stops one byte past the ceiling.
  const size_t tope = std::min(maximo, static_cast<size_t>(techo) + 1);
  datos.resize(std::min(tope, static_cast<size_t>(st.st_size)));
  size_t hecho = 0;
  auto leer = [&](uint8_t* en, size_t n) -> ssize_t {
    for (;;) {
      const ssize_t r = ::read(fd, en, n);
      if (r >= 0 || errno != EINTR) return r;
    }
  };
  while (hecho < datos.size()) {
    const ssize_t n = leer(datos.data() + hecho, datos.size() - hecho);
    if (n < 0) return fallo_de_errno(errno);
    if (n == 0) break;
    hecho += static_cast<size_t>(n);
  }
  if (hecho == datos.size()) {
    uint8_t trozo[1 << 16];
    while (hecho < tope) {
      const ssize_t n = leer(trozo, std::min(sizeof trozo, tope - hecho));
      if (n < 0) return fallo_de_errno(errno);
      if (n == 0) break;
      datos.insert(datos.end(), trozo, trozo + n);
      hecho += static_cast<size_t>(n);
    }
  }
  datos.resize(hecho);
  if (static_cast<int64_t>(hecho) > techo) return ARCHIVO_DEMASIADO_GRANDE;
  return ARCHIVO_BIEN;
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

std::string carpeta_de(const std::string& ruta) {
  const size_t barra = ruta.rfind('/');
  if (barra == std::string::npos) return ".";
  return barra == 0 ? "/" : ruta.substr(0, barra);
}
std::string nombre_de(const std::string& ruta) {
  const size_t barra = ruta.rfind('/');
  return barra == std::string::npos ? ruta : ruta.substr(barra + 1);
}

// The file a chain of symbolic links ends at (itself when it is none, or when the last link
// dangles: then the file it names); empty for a loop.
std::string destino_de(std::string ruta) {
  for (int i = 0; i < MAX_ENLACES; ++i) {
    struct stat st {};
    if (::lstat(ruta.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return ruta;
    std::string enlace(static_cast<size_t>(st.st_size > 0 ? st.st_size : 4096) + 1, '\0');
    const ssize_t n = ::readlink(ruta.c_str(), enlace.data(), enlace.size());
    if (n <= 0 || static_cast<size_t>(n) >= enlace.size()) return {};
    enlace.resize(static_cast<size_t>(n));
    ruta = enlace.front() == '/' ? enlace : carpeta_de(ruta) + "/" + enlace;
  }
  return {};
}

// Removes ".NAME.zolt-XXXXXX" files of this target older than a minute: those of a save that
// was killed. Younger ones may belong to a save still running elsewhere.
void quitar_restos(const std::string& carpeta, const std::string& nombre) {
  const std::string prefijo = "." + nombre + MARCA_TEMPORAL;
  DIR* d = ::opendir(carpeta.c_str());
  if (!d) return;
  const time_t ahora = ::time(nullptr);
  while (const dirent* e = ::readdir(d)) {
    const std::string n = e->d_name;
    if (n.size() != prefijo.size() + LETRAS_MKSTEMP || n.compare(0, prefijo.size(), prefijo) != 0)
      continue;
    const std::string ruta = carpeta + "/" + n;
    struct stat st {};
    if (::lstat(ruta.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
        ahora - st.st_mtime > EDAD_RESTO_SEGUNDOS)
      ::unlink(ruta.c_str());
  }
  ::closedir(d);
}

// The rename is only durable once the folder's entry is on disk.
void sincronizar_carpeta(const std::string& carpeta) {
  if (g_fallo.al_sincronizar_carpeta) return;
  const int fd = ::open(carpeta.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  if (::fsync(fd) == 0) ++g_carpetas_sincronizadas;
  ::close(fd);
}

}  // namespace

int leer_archivo_regular(const std::string& ruta, std::vector<uint8_t>& datos, size_t maximo,
                         int64_t techo) {
  datos.clear();
  if (ruta.empty()) return ARCHIVO_NO_EXISTE;
  const int fd = ::open(ruta.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return fallo_de_errno(errno);
  const int r = leer_fd(fd, datos, maximo, techo);
  ::close(fd);
  if (r != ARCHIVO_BIEN) datos.clear();
  return r;
}

int leer_archivo_entero(const std::string& ruta, std::vector<uint8_t>& datos) {
  return leer_archivo_regular(ruta, datos) == ARCHIVO_BIEN ? 1 : 0;
}

int leer_inicio_archivo(const std::string& ruta, size_t n, std::vector<uint8_t>& datos) {
  return leer_archivo_regular(ruta, datos, n) == ARCHIVO_BIEN ? 1 : 0;
}

int escribir_archivo_atomico(const std::string& ruta, std::span<const uint8_t> datos,
                             int64_t techo) {
  if (ruta.empty() || static_cast<int64_t>(datos.size()) > techo) return 0;
  const std::string destino = destino_de(ruta);
  if (destino.empty()) return 0;
  const std::string carpeta = carpeta_de(destino);
  const std::string nombre = nombre_de(destino);
  if (nombre.empty()) return 0;
  quitar_restos(carpeta, nombre);
  std::string temporal = carpeta + "/." + nombre + MARCA_TEMPORAL + "XXXXXX";
  const int fd = ::mkostemp(temporal.data(), O_CLOEXEC);
  if (fd < 0) return 0;
  bool bien = ::fchmod(fd, permisos_para(destino)) == 0 && escribir_todo(fd, datos);
  bien = bien && !g_fallo.al_vaciar && ::fsync(fd) == 0;
  const bool cerrado = ::close(fd) == 0 && !g_fallo.al_cerrar;
  bien =
      bien && cerrado && !g_fallo.al_renombrar && ::rename(temporal.c_str(), destino.c_str()) == 0;
  if (!bien) {
    ::unlink(temporal.c_str());
    return 0;
  }
  sincronizar_carpeta(carpeta);
  return 1;
}

void fijar_fallo_escritura(const fallo_escritura& f) { g_fallo = f; }

int64_t carpetas_sincronizadas() { return g_carpetas_sincronizadas; }
