// Help: the page of each tool, which file for the language and where it is looked for.
#ifndef ZOLT_APP_AYUDA_H
#define ZOLT_APP_AYUDA_H

#include <string>

// 1 once the viewer is loaded.
extern int g_ayuda_disponible;

// The context number of a tool's page; tools outside the table get the first page.
int tema_ayuda_herramienta(int herramienta);
const char* nombre_archivo_ayuda(int espanol);
// The program's folder first, then each folder of `path` (as PATH reads); never the current
// directory, which the file dialogs move: relative PATH entries are skipped. The whole path of
// the first regular file found, or "".
std::string buscar_archivo_ayuda(const std::string& nombre, const std::string& carpeta_programa,
                                 const char* path);

#endif
