// The program folder's test hook; the options themselves are members of TForm1.
#ifndef ZOLT_APP_OPCIONES_H
#define ZOLT_APP_OPCIONES_H

#include <string>

// The folder ObtenerCarpetaPrograma gives in place of the executable's; "" gives the executable's
// again. Tests set theirs.
void fijar_carpeta_programa(const std::string& carpeta);

#endif
