// The program's registry, kept by QSettings under "Software/ZOLT/ZOLT3": values are bytes, so a
// path comes back exactly as it was stored.
#ifndef ZOLT_PLATFORM_REGISTRO_H
#define ZOLT_PLATFORM_REGISTRO_H

#include <optional>
#include <string>

// A key below "Software/ZOLT/ZOLT3" ("Recent Files"); an empty value name is the key's default
// value, stored as "Default". Nothing when the value is missing or is not text or bytes; a text
// written by hand comes back in the file-name encoding.
std::optional<std::string> LeerValorRegistro(const std::string& clave, const std::string& valor);
// false when the settings could not be written.
bool EscribirValorRegistro(const std::string& clave, const std::string& valor,
                           const std::string& bytes);
// The key with all its values.
bool BorrarClaveRegistro(const std::string& clave);

// Tests: the settings file to use in place of the user's; "" goes back to the user's.
void fijar_archivo_registro(const std::string& ruta);

#endif
