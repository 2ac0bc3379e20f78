// Folders: the files whose names match a wildcard pattern.
#ifndef ZOLT_PLATFORM_CARPETAS_H
#define ZOLT_PLATFORM_CARPETAS_H

#include <string>
#include <vector>

// The names (without folder) of the regular files matching a pattern such as
// "/ruta/languages/*.lng": the wildcards apply to the last part, in exact case. Empty when none
// matches or the folder cannot be read. In the folder's order.
std::vector<std::string> listar_archivos(const std::string& patron);

#endif
