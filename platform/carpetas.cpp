// Folders: wildcard listing over POSIX directory reads.
#include "platform/carpetas.h"

#include <dirent.h>
#include <fnmatch.h>
#include <sys/stat.h>

// Splits the pattern at its last slash, then keeps each folder entry that matches the wildcard and
// is a regular file.
std::vector<std::string> listar_archivos(const std::string& patron) {
  const size_t barra = patron.rfind('/');
  const std::string carpeta = barra == std::string::npos ? "." : patron.substr(0, barra + 1);
  const std::string nombres = barra == std::string::npos ? patron : patron.substr(barra + 1);
  std::vector<std::string> archivos;
  DIR* d = opendir(carpeta.c_str());
  if (!d) return archivos;
  while (const dirent* e = readdir(d)) {
    const std::string n = e->d_name;
    // FNM_PERIOD hides dot files unless the pattern itself starts with a dot.
    if (fnmatch(nombres.c_str(), n.c_str(), FNM_PERIOD) != 0) continue;
    struct stat s {};
    if (stat((carpeta + "/" + n).c_str(), &s) == 0 && S_ISREG(s.st_mode)) archivos.push_back(n);
  }
  closedir(d);
  return archivos;
}
