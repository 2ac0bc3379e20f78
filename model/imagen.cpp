// The BMP codec: header checks against the bytes given, pixel decoding by depth, RLE, writing.
#include "model/imagen.h"

#include <bit>
#include <cstddef>
#include <utility>

namespace {

// Converts between BMP file bytes and a TBitmap whose pixels are 0xRRGGBB values stored from the
// top row down. Decoding first runs leer_cabecera, which fills a cabecera with sizes, masks,
// palette and pixel offset, and then passes it to the plain or the run-length reader. Both readers
// rely on the checks already made there. Encoding needs none of that state and writes one form
// only: 24-bit, uncompressed, bottom row first.
constexpr uint32_t BI_RGB = 0;
constexpr uint32_t BI_RLE8 = 1;
constexpr uint32_t BI_RLE4 = 2;
constexpr uint32_t BI_BITFIELDS = 3;
constexpr size_t CABECERA_ARCHIVO = 14;

// Little-endian: bytes 0x34 0x12 give 0x1234. The caller must make sure that i + 1 is inside the
// data.
uint32_t u16(std::span<const uint8_t> d, size_t i) {
  return static_cast<uint32_t>(d[i]) | static_cast<uint32_t>(d[i + 1]) << 8;
}
uint32_t u32(std::span<const uint8_t> d, size_t i) { return u16(d, i) | u16(d, i + 2) << 16; }

// One colour channel of a pixel through its mask, scaled to 0..255.
uint32_t canal(uint32_t pixel, uint32_t mascara) {
  // A zero mask would otherwise lead to a shift by 32 and a division by zero.
  if (mascara == 0) return 0;
  const int desplazamiento = std::countr_zero(mascara);
  const uint64_t maximo = mascara >> desplazamiento;
  const uint64_t v = (pixel & mascara) >> desplazamiento;
  // Adding half the maximum rounds to nearest. With mask 0x7C00 the maximum is 31, so a channel
  // value of 16 gives (4080 + 15) / 31 = 132.
  return static_cast<uint32_t>((v * 255 + maximo / 2) / maximo);
}

// Width and height are 64-bit so that negating a height or multiplying the two cannot overflow.
struct cabecera {
  int64_t ancho = 0;
  int64_t alto = 0;  // rows, always positive
  bool de_arriba = false;
  uint32_t bits = 0;
  uint32_t compresion = BI_RGB;
  uint32_t mascaras[3] = {0, 0, 0};
  std::vector<uint32_t> paleta;
  size_t inicio_pixeles = 0;
};

// Reads and checks everything before the pixels; false refuses the image.
bool leer_cabecera(std::span<const uint8_t> d, cabecera& c) {
  const size_t s = d.size();
  // Eighteen bytes are needed before the offset at 10 and the header size at 14 can be read.
  if (s < CABECERA_ARCHIVO + 4 || d[0] != 'B' || d[1] != 'M') return false;
  const uint32_t desplazamiento = u32(d, 10);
  const uint32_t tam_cabecera = u32(d, 14);
  const bool nucleo = tam_cabecera == 12;
  if (!nucleo && tam_cabecera != 40 && tam_cabecera != 52 && tam_cabecera != 56 &&
      tam_cabecera != 108 && tam_cabecera != 124)
    return false;
  // Once the declared header fits, the fixed offsets read below are inside the data: up to byte 25
  // for the 12-byte form and byte 49 for the others.
  if (tam_cabecera > s - CABECERA_ARCHIVO) return false;
  uint32_t planos = 0, usados = 0;
  if (nucleo) {
    c.ancho = u16(d, 18);
    c.alto = u16(d, 20);
    planos = u16(d, 22);
    c.bits = u16(d, 24);
  } else {
    c.ancho = static_cast<int32_t>(u32(d, 18));
    // The cast keeps the sign, because a negative height marks rows stored from the top down.
    c.alto = static_cast<int32_t>(u32(d, 22));
    planos = u16(d, 26);
    c.bits = u16(d, 28);
    c.compresion = u32(d, 30);
    usados = u32(d, 46);
  }
  if (planos != 1 || c.ancho <= 0 || c.alto == 0) return false;
  if (c.alto < 0) {
    c.alto = -c.alto;
    c.de_arriba = true;
  }
  // Checked before any pixel memory is allocated from these sizes.
  if (c.ancho * c.alto > MAX_PIXELES_IMAGEN) return false;

  switch (c.compresion) {
    case BI_RGB:
      if (c.bits != 1 && c.bits != 4 && c.bits != 8 && c.bits != 16 && c.bits != 24 && c.bits != 32)
        return false;
      break;
    case BI_RLE8:
      if (c.bits != 8 || c.de_arriba) return false;
      break;
    case BI_RLE4:
      if (c.bits != 4 || c.de_arriba) return false;
      break;
    case BI_BITFIELDS:
      if (c.bits != 16 && c.bits != 32) return false;
      break;
    default: return false;
  }

  size_t fin_cabecera = CABECERA_ARCHIVO + tam_cabecera;
  if (c.compresion == BI_BITFIELDS) {
    // A 40-byte header keeps its masks after it; the longer ones inside.
    if (tam_cabecera == 40) {
      if (s - fin_cabecera < 12) return false;
      fin_cabecera += 12;
    }
    // Offset 54 is 14 + 40, which is where the masks start both after a 40-byte header and inside
    // a longer one.
    for (int i = 0; i < 3; ++i) c.mascaras[i] = u32(d, 54 + 4 * static_cast<size_t>(i));
  } else if (c.bits == 16) {
    c.mascaras[0] = 0x7C00;
    c.mascaras[1] = 0x03E0;
    c.mascaras[2] = 0x001F;
  } else if (c.bits == 32) {
    c.mascaras[0] = 0xFF0000;
    c.mascaras[1] = 0x00FF00;
    c.mascaras[2] = 0x0000FF;
  }

  if (c.bits <= 8) {
    const uint32_t posibles = 1u << c.bits;
    // Zero or too large a count means the full palette: at 4 bits, 0 or 200 gives 16 entries,
    // while 5 gives 5.
    const uint32_t n = usados == 0 || usados > posibles ? posibles : usados;
    const size_t tam_entrada = nucleo ? 3 : 4;
    // Dividing the bytes left by the entry size shows that the whole palette is present before it
    // is read.
    if ((s - fin_cabecera) / tam_entrada < n) return false;
    c.paleta.resize(n);
    for (uint32_t i = 0; i < n; ++i) {
      const size_t k = fin_cabecera + i * tam_entrada;
      c.paleta[i] =
          static_cast<uint32_t>(d[k + 2]) << 16 | static_cast<uint32_t>(d[k + 1]) << 8 | d[k];
    }
  }

  // The upper bound also keeps the later subtraction d.size() - inicio_pixeles from wrapping.
  if (desplazamiento < fin_cabecera || desplazamiento > s) return false;
  c.inicio_pixeles = desplazamiento;
  return true;
}

// An index beyond a short palette gives black.
uint32_t color_de_paleta(const cabecera& c, uint32_t indice) {
  return indice < c.paleta.size() ? c.paleta[indice] : 0;
}

bool leer_sin_comprimir(std::span<const uint8_t> d, const cabecera& c, TBitmap& r) {
  // Rows are padded to whole 32-bit words: 5 pixels at 24 bits are 120 bits, which take 16 bytes.
  const uint64_t paso = (static_cast<uint64_t>(c.ancho) * c.bits + 31) / 32 * 4;
  const uint64_t disponibles = d.size() - c.inicio_pixeles;
  // This one test covers every row, so the loops below read without further bounds checks.
  if (paso * static_cast<uint64_t>(c.alto) > disponibles) return false;
  for (int64_t fila = 0; fila < c.alto; ++fila) {
    const size_t base = c.inicio_pixeles + static_cast<size_t>(fila) * paso;
    const int64_t y = c.de_arriba ? fila : c.alto - 1 - fila;
    uint32_t* salida = r.pixeles.data() + y * c.ancho;
    for (int64_t x = 0; x < c.ancho; ++x) {
      uint32_t v = 0;
      switch (c.bits) {
        case 1:
        case 4:
        case 8: {
          const uint64_t bit = static_cast<uint64_t>(x) * c.bits;
          const uint8_t byte = d[base + bit / 8];
          // The leftmost pixel is in the highest bits. At 4 bits, x = 3 starts at bit 12, so the
          // shift is 8 - 4 - 4 = 0 and the low half of the second byte is taken.
          const uint32_t indice = (byte >> (8 - c.bits - bit % 8)) & ((1u << c.bits) - 1);
          v = color_de_paleta(c, indice);
          break;
        }
        case 16: {
          const uint32_t p = u16(d, base + static_cast<size_t>(x) * 2);
          v = canal(p, c.mascaras[0]) << 16 | canal(p, c.mascaras[1]) << 8 |
              canal(p, c.mascaras[2]);
          break;
        }
        case 24: {
          const size_t k = base + static_cast<size_t>(x) * 3;
          v = static_cast<uint32_t>(d[k + 2]) << 16 | static_cast<uint32_t>(d[k + 1]) << 8 | d[k];
          break;
        }
        default: {  // 32
          const uint32_t p = u32(d, base + static_cast<size_t>(x) * 4);
          v = canal(p, c.mascaras[0]) << 16 | canal(p, c.mascaras[1]) << 8 |
              canal(p, c.mascaras[2]);
          break;
        }
      }
      salida[x] = v;
    }
  }
  return true;
}

// Run-length streams count rows from the bottom; pixels outside the picture are dropped.
bool leer_rle(std::span<const uint8_t> d, const cabecera& c, TBitmap& r) {
  const bool de4 = c.compresion == BI_RLE4;
  size_t p = c.inicio_pixeles;
  const size_t fin = d.size();
  int64_t x = 0, y = 0;
  // x advances even when the pixel is dropped, and it does not wrap to the next row; only the
  // stream's own codes change y.
  auto poner = [&](uint32_t indice) {
    if (x < c.ancho && y < c.alto)
      r.pixeles[static_cast<size_t>((c.alto - 1 - y) * c.ancho + x)] = color_de_paleta(c, indice);
    ++x;
  };
  // Running out of data exactly between codes counts as a normal end, so an end marker is not
  // required. A code cut short fails.
  while (p < fin && y < c.alto) {
    if (fin - p < 2) return false;
    const uint8_t a = d[p], b = d[p + 1];
    p += 2;
    if (a > 0) {
      // A run repeats the second byte. In the 4-bit form its two halves alternate, so count 3 with
      // 0x12 draws 1, 2, 1.
      for (int i = 0; i < a; ++i) poner(de4 ? (i % 2 == 0 ? b >> 4 : b & 0x0F) : b);
    } else if (b == 0) {
      x = 0;
      ++y;
    } else if (b == 1) {
      break;
    } else if (b == 2) {
      if (fin - p < 2) return false;
      // A jump moves right and up without drawing, so the pixels passed over keep the background
      // colour.
      x += d[p];
      y += d[p + 1];
      p += 2;
    } else {
      const size_t bytes = de4 ? (b + 1u) / 2 : b;
      // Literal data is padded to an even length: 5 pixels at 4 bits need 3 bytes and occupy 4.
      const size_t con_relleno = (bytes + 1) & ~size_t{1};
      if (fin - p < con_relleno) return false;
      for (int i = 0; i < b; ++i) {
        const uint8_t byte = d[p + (de4 ? static_cast<size_t>(i) / 2 : static_cast<size_t>(i))];
        poner(de4 ? (i % 2 == 0 ? byte >> 4 : byte & 0x0F) : byte);
      }
      p += con_relleno;
    }
  }
  return true;
}

void poner_u16(std::vector<uint8_t>& d, uint32_t v) {
  d.push_back(static_cast<uint8_t>(v));
  d.push_back(static_cast<uint8_t>(v >> 8));
}
void poner_u32(std::vector<uint8_t>& d, uint32_t v) {
  poner_u16(d, v & 0xFFFF);
  poner_u16(d, v >> 16);
}

}  // namespace

// Returns 1 on success and 0 on refusal. Empty input succeeds and clears the image. On refusal
// salida is untouched, because decoding goes into a local bitmap that is moved out only at the
// end.
int decodificar_bmp(std::span<const uint8_t> datos, TBitmap& salida) {
  if (datos.empty()) {
    salida = TBitmap{};
    return 1;
  }
  cabecera c;
  if (!leer_cabecera(datos, c)) return 0;
  TBitmap r;
  r.ancho = static_cast<int32_t>(c.ancho);
  r.alto = static_cast<int32_t>(c.alto);
  // Pixels a run-length stream skips keep the first palette colour.
  r.pixeles.assign(static_cast<size_t>(c.ancho * c.alto), color_de_paleta(c, 0));
  const bool ok = c.compresion == BI_RLE8 || c.compresion == BI_RLE4
                      ? leer_rle(datos, c, r)
                      : leer_sin_comprimir(datos, c, r);
  if (!ok) return 0;
  salida = std::move(r);
  return 1;
}

// An image without a positive width and height gives an empty vector, which decodificar_bmp reads
// back as an empty image.
std::vector<uint8_t> codificar_bmp(const TBitmap& imagen) {
  std::vector<uint8_t> d;
  if (imagen.ancho <= 0 || imagen.alto <= 0) return d;
  const uint64_t ancho = static_cast<uint64_t>(imagen.ancho);
  const uint64_t alto = static_cast<uint64_t>(imagen.alto);
  // Rounds the row up to a multiple of 4: width 5 needs 15 bytes and takes 16.
  const uint64_t paso = (ancho * 3 + 3) & ~uint64_t{3};
  const uint64_t tam_pixeles = paso * alto;
  d.reserve(static_cast<size_t>(54 + tam_pixeles));
  d.push_back('B');
  d.push_back('M');
  poner_u32(d, static_cast<uint32_t>(54 + tam_pixeles));
  poner_u32(d, 0);
  // The pixels start right after the 14-byte file header and the 40-byte information header, as
  // there is no palette.
  poner_u32(d, 54);
  poner_u32(d, 40);
  poner_u32(d, static_cast<uint32_t>(ancho));
  poner_u32(d, static_cast<uint32_t>(alto));
  poner_u16(d, 1);
  poner_u16(d, 24);
  poner_u32(d, BI_RGB);
  poner_u32(d, static_cast<uint32_t>(tam_pixeles));
  poner_u32(d, 0);
  poner_u32(d, 0);
  poner_u32(d, 0);
  poner_u32(d, 0);
  for (uint64_t fila = 0; fila < alto; ++fila) {
    // The positive height written above means bottom-up order, so the last row goes out first.
    const uint64_t y = alto - 1 - fila;
    for (uint64_t x = 0; x < ancho; ++x) {
      const uint64_t i = y * ancho + x;
      // Pixels absent from a short array are written as black, so the file still has the size its
      // header declares.
      const uint32_t v = i < imagen.pixeles.size() ? imagen.pixeles[static_cast<size_t>(i)] : 0;
      d.push_back(static_cast<uint8_t>(v));
      d.push_back(static_cast<uint8_t>(v >> 8));
      d.push_back(static_cast<uint8_t>(v >> 16));
    }
    for (uint64_t k = ancho * 3; k < paso; ++k) d.push_back(0);
  }
  return d;
}
