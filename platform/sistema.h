// What the host says about itself (its system and version, its memory) and opening a link
// with the desktop's own handler; each read has a test hook.
#ifndef ZOLT_PLATFORM_SISTEMA_H
#define ZOLT_PLATFORM_SISTEMA_H

#include <cstdint>
#include <functional>
#include <string>

// The platform families a version belongs to. Hosts outside the Windows families are
// PLATAFORMA_OTRA and carry their own system name.
enum PlataformaSistema : int32_t {
  PLATAFORMA_WIN32S = 0,
  PLATAFORMA_WIN32_WINDOWS = 1,  // the 95 family
  PLATAFORMA_WIN32_NT = 2,
  PLATAFORMA_OTRA = 3,
};

struct version_sistema {
  bool leida = false;  // false: the version could not be read
  int32_t plataforma = PLATAFORMA_OTRA;
  uint32_t mayor = 0;
  uint32_t menor = 0;
  uint32_t compilacion = 0;
  // The system's own name ("Linux", "Darwin"), for PLATAFORMA_OTRA.
  std::string nombre;
};

// The host's version: on Windows its family and numbers; elsewhere the kernel's name and the
// first three numbers of its release.
version_sistema LeerVersionSistema();
void fijar_version_sistema_prueba(std::function<version_sistema()> f);

// Physical memory in bytes; false when it cannot be read (both are then 0).
struct memoria_sistema {
  bool leida = false;
  uint64_t disponible = 0;
  uint64_t total = 0;
};
memoria_sistema LeerMemoriaSistema();
void fijar_memoria_sistema_prueba(std::function<memoria_sistema()> f);

// Opens a web or mail address with the desktop's handler (never through a shell); only
// http, https and mailto addresses are opened. 1 done, 0 not.
int AbrirEnlace(const std::string& destino);
// Tests: the hook receives each address that would open and answers in place of the desktop.
void fijar_abridor_enlaces(std::function<int(const std::string&)> f);

#endif
