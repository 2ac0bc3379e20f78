/*
 * Reads the host's version and memory and hands links to the desktop. Each reader looks first at
 * its hook, a global std::function, and goes to the system only when that is empty; AbrirEnlace()
 * does the same once the address has passed its checks. Setting a null hook brings the system
 * back. The version comes from Qt on Windows and from uname() elsewhere; memory is read on Linux
 * alone, and other hosts get leida false.
 */
#include "platform/sistema.h"

#include <QDesktopServices>
#include <QOperatingSystemVersion>
#include <QUrl>
#include <algorithm>
#include <fstream>
#include <sstream>

#if defined(__unix__) || defined(__APPLE__)
#include <sys/utsname.h>
#endif
#if defined(__linux__)
#include <sys/sysinfo.h>
#endif

namespace {

std::function<version_sistema()> g_version_prueba;
std::function<memoria_sistema()> g_memoria_prueba;
std::function<int(const std::string&)> g_abridor;

// "6.1.0-18-amd64" -> 6, 1, 0: the leading numbers, each stopping at its first non-digit.
void numeros_de_version(const std::string& s, uint32_t (&n)[3]) {
  size_t i = 0;
  for (uint32_t& v : n) {
    v = 0;
    if (i >= s.size() || s[i] < '0' || s[i] > '9') break;
    uint64_t x = 0;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
      x = x * 10 + uint64_t(s[i] - '0');
      // Capped after each digit, so x * 10 + 9 stays far inside 64 bits however long the number
      // is.
      if (x > UINT32_MAX) x = UINT32_MAX;
      ++i;
    }
    v = uint32_t(x);
    if (i < s.size() && s[i] == '.')
      ++i;
    else
      break;
  }
}

version_sistema version_real() {
  version_sistema v;
#if defined(_WIN32)
  const QOperatingSystemVersion o = QOperatingSystemVersion::current();
  v.leida = o.majorVersion() >= 0;
  v.plataforma = PLATAFORMA_WIN32_NT;
  // Qt gives -1 for a number it does not know; it becomes 0 before the unsigned cast.
  v.mayor = uint32_t(std::max(0, o.majorVersion()));
  v.menor = uint32_t(std::max(0, o.minorVersion()));
  v.compilacion = uint32_t(std::max(0, o.microVersion()));
  v.nombre = "Windows";
#else
  struct utsname u {};
  if (::uname(&u) != 0) return v;
  v.leida = true;
  v.plataforma = PLATAFORMA_OTRA;
  v.nombre = u.sysname;
  uint32_t n[3];
  numeros_de_version(u.release, n);
  v.mayor = n[0];
  v.menor = n[1];
  v.compilacion = n[2];
#endif
  return v;
}

memoria_sistema memoria_real() {
  memoria_sistema m;
#if defined(__linux__)
  // MemAvailable counts what can be had without swapping, as the old figure did.
  std::ifstream f("/proc/meminfo");
  std::string linea;
  bool disponible = false, total = false;
  while (std::getline(f, linea)) {
    std::istringstream s(linea);
    std::string clave;
    unsigned long long kb = 0;
    // "MemTotal: 16384 kB" gives "MemTotal:" and 16384; the unit is left unread, and lines without
    // a number in second place are skipped.
    if (!(s >> clave >> kb)) continue;
    if (clave == "MemAvailable:") {
      m.disponible = uint64_t(kb) * 1024;
      disponible = true;
    } else if (clave == "MemTotal:") {
      m.total = uint64_t(kb) * 1024;
      total = true;
    }
  }
  // Unless both lines were found, both figures are taken from sysinfo(), so they are not mixed
  // from two sources.
  if (!disponible || !total) {
    struct sysinfo i {};
    if (::sysinfo(&i) != 0) return {};
    m.disponible = uint64_t(i.freeram) * i.mem_unit;
    m.total = uint64_t(i.totalram) * i.mem_unit;
  }
  m.leida = true;
#endif
  return m;
}

}  // namespace

version_sistema LeerVersionSistema() {
  return g_version_prueba ? g_version_prueba() : version_real();
}
void fijar_version_sistema_prueba(std::function<version_sistema()> f) {
  g_version_prueba = std::move(f);
}

memoria_sistema LeerMemoriaSistema() {
  return g_memoria_prueba ? g_memoria_prueba() : memoria_real();
}
void fijar_memoria_sistema_prueba(std::function<memoria_sistema()> f) {
  g_memoria_prueba = std::move(f);
}

int AbrirEnlace(const std::string& destino) {
  const QUrl url(QString::fromStdString(destino), QUrl::StrictMode);
  const QString esquema = url.scheme().toLower();
  if (!url.isValid() || (esquema != "http" && esquema != "https" && esquema != "mailto")) return 0;
  if (g_abridor) return g_abridor(destino);
  return QDesktopServices::openUrl(url) ? 1 : 0;
}
void fijar_abridor_enlaces(std::function<int(const std::string&)> f) { g_abridor = std::move(f); }
