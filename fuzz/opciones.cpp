// Fuzz target of the options-file reader: an accepted read lies in range, writes again, and that
// file reads back to the same bytes.
#include "model/opciones.h"

#include <cstdlib>
#include <span>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t n) {
  const std::span<const uint8_t> bytes(datos, n);
  opciones o;
  const int leido = leer_opciones(bytes, o);
  if (leido && !comprobar_opciones(bytes)) std::abort();
  if (!leido) return 0;
  if (!opciones_en_rango(o)) std::abort();
  std::vector<uint8_t> escrito;
  if (!escribir_opciones(o, escrito)) std::abort();
  opciones otra;
  if (!leer_opciones(escrito, otra)) std::abort();
  std::vector<uint8_t> de_nuevo;
  if (!escribir_opciones(otra, de_nuevo) || de_nuevo != escrito) std::abort();
  return 0;
}
