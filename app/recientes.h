// The recent-files list as data: the newest first, at most ten, each path kept as its bytes.
#ifndef ZOLT_APP_RECIENTES_H
#define ZOLT_APP_RECIENTES_H

#include <string>
#include <vector>

constexpr int MAX_ARCHIVOS_RECIENTES = 10;

// The path on top; an earlier entry equal byte for byte leaves; the oldest drops past ten.
void anadir_reciente(std::vector<std::string>& lista, const std::string& ruta);
// "&" + position + " " + the path with each "&" doubled, so the menu shows it as it is; the
// path's bytes are shown as UTF-8 when they are, else as Windows-1252, control characters as "?".
std::string caption_reciente(int posicion, const std::string& ruta);
// A value from the registry that can name a file wherever the program starts: absolute, no NUL,
// shorter than the system's longest path.
bool ruta_registro_valida(const std::string& valor);

#endif
