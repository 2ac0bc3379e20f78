// BMP file images of pictures: a checked decoder for what bitmap classes write, one encoder.
#ifndef ZOLT_MODEL_IMAGEN_H
#define ZOLT_MODEL_IMAGEN_H

#include <cstdint>
#include <span>
#include <vector>

#include "model/elementos.h"

// Largest picture accepted (width x height); a small run-length stream could ask for any size.
constexpr int64_t MAX_PIXELES_IMAGEN = int64_t{1} << 24;

// Reads a BMP image: uncompressed 1, 4, 8, 16, 24 and 32 bits (bit fields included), RLE8 and
// RLE4, bottom-up or (uncompressed) top-down. No bytes is an empty picture. Returns 1 read,
// 0 refused; on refusal `salida` is left as it was.
int decodificar_bmp(std::span<const uint8_t> datos, TBitmap& salida);

// The one form written: 24 bits, bottom-up, uncompressed. An empty picture gives no bytes.
std::vector<uint8_t> codificar_bmp(const TBitmap& imagen);

#endif
