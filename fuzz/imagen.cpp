// Fuzz target of the BMP decoder: any bytes are read or refused, and what is read writes and
// reads back as the same picture.
#include "model/imagen.h"

#include <cstdlib>
#include <cstring>

namespace {

// Pictures past 65 536 pixels only cost time here: the pixel cap has its own tests.
bool demasiado_grande(const uint8_t* d, size_t tam) {
  if (tam < 26) return false;
  auto le = [&](size_t i, size_t n) {
    uint32_t v = 0;
    for (size_t k = 0; k < n; ++k) v |= static_cast<uint32_t>(d[i + k]) << (8 * k);
    return v;
  };
  const bool nucleo = le(14, 4) == 12;
  // Both branches as int64: a common unsigned type would turn -1 into 4294967295.
  const int64_t ancho = nucleo ? int64_t{le(18, 2)} : int64_t{static_cast<int32_t>(le(18, 4))};
  const int64_t alto = nucleo ? int64_t{le(20, 2)} : int64_t{static_cast<int32_t>(le(22, 4))};
  return std::llabs(ancho) * std::llabs(alto) > (int64_t{1} << 16);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tam) {
  if (demasiado_grande(datos, tam)) return 0;
  TBitmap t;
  if (!decodificar_bmp(std::span<const uint8_t>(datos, tam), t)) return 0;
  if (t.pixeles.size() != static_cast<size_t>(t.ancho) * static_cast<size_t>(t.alto)) std::abort();
  TBitmap vuelta;
  if (!decodificar_bmp(codificar_bmp(t), vuelta)) std::abort();
  if (vuelta.ancho != t.ancho || vuelta.alto != t.alto || vuelta.pixeles != t.pixeles) std::abort();
  return 0;
}
