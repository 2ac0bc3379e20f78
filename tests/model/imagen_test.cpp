// The BMP codec: every depth and compression read, the one form written, hostile headers.
#include "model/imagen.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

using bytes = std::vector<uint8_t>;

void u16(bytes& d, uint32_t v) {
  d.push_back(static_cast<uint8_t>(v));
  d.push_back(static_cast<uint8_t>(v >> 8));
}
void u32(bytes& d, uint32_t v) {
  u16(d, v & 0xFFFF);
  u16(d, v >> 16);
}
void poner32(bytes& d, size_t i, uint32_t v) {
  for (int k = 0; k < 4; ++k) d[i + static_cast<size_t>(k)] = static_cast<uint8_t>(v >> (8 * k));
}

// A BMP file laid out byte by byte: file header, info header, masks, palette, pixel bytes.
struct bmp {
  uint32_t cabecera = 40;
  int32_t ancho = 1;
  int32_t alto = 1;
  uint32_t bits = 24;
  uint32_t compresion = 0;
  uint32_t usados = 0;             // 0: the entries given
  std::vector<uint32_t> mascaras;  // after a 40-byte header, or inside a longer one
  bytes paleta;                    // raw entries (4 bytes each, 3 for the 12-byte header)
  bytes pixeles;

  bytes archivo() const {
    bytes d{'B', 'M'};
    u32(d, 0);  // file size: filled below
    u32(d, 0);
    u32(d, 0);  // pixel offset: filled below
    u32(d, cabecera);
    if (cabecera == 12) {
      u16(d, static_cast<uint32_t>(ancho));
      u16(d, static_cast<uint32_t>(alto));
      u16(d, 1);
      u16(d, bits);
    } else {
      u32(d, static_cast<uint32_t>(ancho));
      u32(d, static_cast<uint32_t>(alto));
      u16(d, 1);
      u16(d, bits);
      u32(d, compresion);
      u32(d, static_cast<uint32_t>(pixeles.size()));
      u32(d, 2835);
      u32(d, 2835);
      u32(d, usados ? usados : static_cast<uint32_t>(paleta.size() / 4));  // as writers do
      u32(d, 0);
      const size_t fin = 14 + cabecera;
      if (cabecera > 40)
        for (uint32_t m : mascaras) u32(d, m);
      d.resize(fin, 0);
      if (cabecera == 40)
        for (uint32_t m : mascaras) u32(d, m);
    }
    d.insert(d.end(), paleta.begin(), paleta.end());
    poner32(d, 10, static_cast<uint32_t>(d.size()));
    d.insert(d.end(), pixeles.begin(), pixeles.end());
    poner32(d, 2, static_cast<uint32_t>(d.size()));
    return d;
  }
};

bytes paleta4(std::initializer_list<uint32_t> colores) {  // 0x00RRGGBB entries
  bytes p;
  for (uint32_t c : colores) {
    p.push_back(static_cast<uint8_t>(c));
    p.push_back(static_cast<uint8_t>(c >> 8));
    p.push_back(static_cast<uint8_t>(c >> 16));
    p.push_back(0);
  }
  return p;
}

constexpr uint32_t R = 0xFF0000, G = 0x00FF00, B = 0x0000FF, W = 0xFFFFFF, K = 0;

struct caso_bmp {
  const char* nombre;
  bmp entrada;
  TBitmap esperado;
};

// Each image, written as the platform's bitmap classes write it, with the picture it holds.
std::vector<caso_bmp> casos_validos() {
  std::vector<caso_bmp> c;
  // 24 bits, bottom-up, rows padded to 4 bytes: the bottom row comes first.
  c.push_back({"24 bits",
               bmp{40,
                   2,
                   2,
                   24,
                   0,
                   0,
                   {},
                   {},
                   {0, 0, 0, 0xFF, 0xFF, 0xFF, 0, 0, 0xFF, 0, 0, 0, 0, 0xFF, 0, 0}},
               TBitmap{2, 2, {B, R, K, W}}});
  c.push_back({"24 bits de arriba abajo",
               bmp{40, 1, -2, 24, 0, 0, {}, {}, {0xFF, 0, 0, 0, 0, 0, 0xFF, 0}},
               TBitmap{1, 2, {B, R}}});
  c.push_back({"32 bits", bmp{40, 2, 1, 32, 0, 0, {}, {}, {1, 2, 3, 0xAA, 0x10, 0x20, 0x30, 0}},
               TBitmap{2, 1, {0x030201, 0x302010}}});
  c.push_back(
      {"32 bits con mascaras",
       bmp{40, 1, 1, 32, 3, 0, {0xFF000000, 0x00FF0000, 0x0000FF00}, {}, {0x00, 0x33, 0x22, 0x11}},
       TBitmap{1, 1, {0x112233}}});
  // 5-5-5: 0x7C00 red, 0x03E0 green, 0x0010 half blue.
  c.push_back({"16 bits 555",
               bmp{40, 3, 1, 16, 0, 0, {}, {}, {0x00, 0x7C, 0xE0, 0x03, 0x10, 0x00, 0, 0}},
               TBitmap{3, 1, {R, G, 0x000084}}});
  c.push_back({"16 bits 565 en cabecera V4",
               bmp{108, 2, 1, 16, 3, 0, {0xF800, 0x07E0, 0x001F}, {}, {0x00, 0xF8, 0xE0, 0x07}},
               TBitmap{2, 1, {R, G}}});
  // 8 bits with a two-entry palette; index 5 lies past it.
  c.push_back({"8 bits", bmp{40, 3, 1, 8, 0, 2, {}, paleta4({R, G}), {1, 0, 5, 0}},
               TBitmap{3, 1, {G, R, K}}});
  c.push_back(
      {"4 bits",
       bmp{40, 3, 2, 4, 0, 0, {}, paleta4({K, R, G, B}), {0x12, 0x30, 0, 0, 0x33, 0x20, 0, 0}},
       TBitmap{3, 2, {B, B, G, R, G, B}}});
  c.push_back({"1 bit", bmp{40, 10, 1, 1, 0, 0, {}, paleta4({K, W}), {0xA5, 0x40, 0, 0}},
               TBitmap{10, 1, {W, K, W, K, K, W, K, W, K, W}}});
  c.push_back({"cabecera de 12 bytes", bmp{12, 2, 1, 8, 0, 0, {}, {}, {1, 0, 0, 0}}, TBitmap{}});
  {
    bytes p;
    for (int i = 0; i < 256; ++i) {  // 3-byte entries: index i is grey i
      p.push_back(static_cast<uint8_t>(i));
      p.push_back(static_cast<uint8_t>(i));
      p.push_back(static_cast<uint8_t>(i));
    }
    c.back().entrada.paleta = p;
    c.back().esperado = TBitmap{2, 1, {0x010101, 0}};
  }
  // RLE8, 4 x 3: a run, an odd absolute run with its pad (its last pixel past the row), end of
  // line, a delta up a row, a run, end of image.
  c.push_back({"RLE8",
               bmp{40,
                   4,
                   3,
                   8,
                   1,
                   0,
                   {},
                   paleta4({K, R, G, B}),
                   {2, 1, 0, 3, 2, 3, 1, 0, 0, 0, 0, 2, 1, 1, 1, 2, 0, 1}},
               TBitmap{4, 3, {K, G, K, K, K, K, K, K, R, R, G, B}}});
  // RLE4: a run alternates its two nibbles; an absolute run of 3 nibbles takes 2 bytes.
  c.push_back(
      {"RLE4",
       bmp{40, 5, 2, 4, 2, 0, {}, paleta4({K, R, G, B}), {5, 0x12, 0, 0, 0, 3, 0x31, 0x20, 0, 1}},
       TBitmap{5, 2, {B, R, G, K, K, R, G, R, G, R}}});
  return c;
}

TEST(ImagenBmp, CadaProfundidadYCompresion) {
  for (const caso_bmp& c : casos_validos()) {
    SCOPED_TRACE(c.nombre);
    TBitmap r;
    ASSERT_EQ(decodificar_bmp(c.entrada.archivo(), r), 1);
    EXPECT_EQ(r.ancho, c.esperado.ancho);
    EXPECT_EQ(r.alto, c.esperado.alto);
    EXPECT_EQ(r.pixeles, c.esperado.pixeles);
  }
}

TEST(ImagenBmp, UnaSolaFormaEscritaYSuLectura) {
  const TBitmap t{3, 2, {R, G, B, 0x123456, 0xABCDEF, W}};
  const bytes d = codificar_bmp(t);
  const size_t paso = 12;  // 9 bytes padded
  ASSERT_EQ(d.size(), 54 + paso * 2);
  EXPECT_EQ(d[0], 'B');
  EXPECT_EQ(d[10], 54);
  EXPECT_EQ(d[14], 40);
  EXPECT_EQ(d[28], 24);
  // Bottom row first, blue-green-red.
  EXPECT_EQ((bytes(d.begin() + 54, d.begin() + 57)), (bytes{0x56, 0x34, 0x12}));
  TBitmap r;
  ASSERT_EQ(decodificar_bmp(d, r), 1);
  EXPECT_EQ(r.pixeles, t.pixeles);
  EXPECT_EQ(codificar_bmp(r), d);

  // An empty picture is no bytes, and no bytes an empty picture.
  EXPECT_TRUE(codificar_bmp(TBitmap{}).empty());
  r = t;
  ASSERT_EQ(decodificar_bmp({}, r), 1);
  EXPECT_EQ(r.ancho, 0);
  EXPECT_TRUE(r.pixeles.empty());
  // A picture whose pixel array is short is written with black for what it lacks.
  const bytes corta = codificar_bmp(TBitmap{2, 2, {R}});
  ASSERT_EQ(decodificar_bmp(corta, r), 1);
  EXPECT_EQ(r.pixeles, (std::vector<uint32_t>{R, K, K, K}));
}

TEST(ImagenBmp, CabecerasHostilesSeRechazan) {
  struct parche {
    const char* nombre;
    size_t en;
    uint32_t valor;
    int ancho;  // 2 or 4 bytes
  };
  const bmp base{40, 2, 2, 8, 0, 2, {}, paleta4({R, G}), {0, 1, 0, 0, 1, 0, 0, 0}};
  const parche parches[] = {
      {"firma", 0, 'X', 2},
      {"cabecera de 20 bytes", 14, 20, 4},
      {"cabecera mayor que el archivo", 14, 124, 4},
      {"ancho 0", 18, 0, 4},
      {"ancho negativo", 18, 0xFFFFFFFF, 4},
      {"alto 0", 22, 0, 4},
      {"dos planos", 26, 2, 2},
      {"7 bits", 28, 7, 2},
      {"0 bits", 28, 0, 2},
      {"JPEG", 30, 4, 4},
      {"RLE4 en 8 bits", 30, 2, 4},
      {"mascaras en 8 bits", 30, 3, 4},
      {"pixeles tras el final", 10, 10000, 4},
      {"pixeles dentro de la cabecera", 10, 20, 4},
      {"paleta mayor que el archivo", 46, 0xFFFFFFFF, 4},
      {"demasiados pixeles", 18, 5000, 4},
      {"ancho enorme", 18, 0x7FFFFFFF, 4},
      {"alto minimo", 22, 0x80000000, 4},
  };
  for (const parche& p : parches) {
    SCOPED_TRACE(p.nombre);
    bytes d = base.archivo();
    if (std::string(p.nombre) == "demasiados pixeles") poner32(d, 22, 5000);
    if (p.ancho == 2) {
      d[p.en] = static_cast<uint8_t>(p.valor);
      d[p.en + 1] = static_cast<uint8_t>(p.valor >> 8);
    } else {
      poner32(d, p.en, p.valor);
    }
    TBitmap r{1, 1, {0x777777}};
    EXPECT_EQ(decodificar_bmp(d, r), 0);
    EXPECT_EQ(r.pixeles, std::vector<uint32_t>{0x777777});  // left as it was
  }
  struct otro {
    const char* nombre;
    bmp b;
  };
  const otro otros[] = {
      {"RLE de arriba abajo", bmp{40, 2, -2, 8, 1, 0, {}, paleta4({R}), {0, 1}}},
      {"mascaras en 24 bits", bmp{40, 1, 1, 24, 3, 0, {1, 2, 4}, {}, {0, 0, 0, 0}}},
      {"sin sitio para las mascaras", bmp{40, 1, 1, 32, 3, 0, {}, {}, {}}},
      {"RLE8 cortado en un par", bmp{40, 2, 1, 8, 1, 0, {}, paleta4({R}), {2, 0, 1}}},
      {"RLE8 cortado en un salto", bmp{40, 2, 1, 8, 1, 0, {}, paleta4({R}), {0, 2, 1}}},
      {"RLE8 absoluto cortado", bmp{40, 8, 1, 8, 1, 0, {}, paleta4({R}), {0, 5, 0, 0, 0, 0}}},
      {"RLE4 absoluto sin relleno", bmp{40, 8, 1, 4, 2, 0, {}, paleta4({R}), {0, 3, 0x11}}},
      {"fila que falta", bmp{40, 2, 2, 24, 0, 0, {}, {}, bytes(15, 0)}},
      // A run-length stream cannot ask for more than the pixel cap.
      {"RLE enorme", bmp{40, 8192, 4096, 8, 1, 0, {}, paleta4({R}), {0, 1}}},
  };
  for (const otro& o : otros) {
    SCOPED_TRACE(o.nombre);
    TBitmap r;
    EXPECT_EQ(decodificar_bmp(o.b.archivo(), r), 0);
  }
}

// Runs and deltas that leave the picture are dropped, never written outside it.
TEST(ImagenBmp, RleFueraDeLaImagenSeDescarta) {
  const bmp b{40,
              3,
              2,
              8,
              1,
              0,
              {},
              paleta4({K, R}),
              {255, 1, 0, 2, 200, 200, 5, 1, 0, 0, 0, 0, 0, 0, 9, 1, 0, 1}};
  TBitmap r;
  ASSERT_EQ(decodificar_bmp(b.archivo(), r), 1);
  EXPECT_EQ(r.pixeles, (std::vector<uint32_t>{K, K, K, R, R, R}));
  // A stream that stops without its end mark keeps what it drew.
  const bmp sin_fin{40, 2, 1, 8, 1, 0, {}, paleta4({K, R}), {1, 1}};
  ASSERT_EQ(decodificar_bmp(sin_fin.archivo(), r), 1);
  EXPECT_EQ(r.pixeles, (std::vector<uint32_t>{R, K}));
}

// Every prefix of every valid image is read or refused, never read outside its bytes.
TEST(ImagenBmp, CadaPrefijoSeLeeOSeRechaza) {
  for (const caso_bmp& c : casos_validos()) {
    SCOPED_TRACE(c.nombre);
    const bytes d = c.entrada.archivo();
    for (size_t n = 1; n < d.size(); ++n) {
      const bytes prefijo(d.begin(), d.begin() + static_cast<std::ptrdiff_t>(n));
      TBitmap r;
      const int ok = decodificar_bmp(prefijo, r);
      if (c.entrada.compresion != 1 && c.entrada.compresion != 2) {
        EXPECT_EQ(ok, 0) << n;
      }
    }
  }
}

// Writes the images above as seeds for the decoder's fuzz target:
//   ZOLT_SEMILLAS=fuzz/corpus/imagen pruebas_model --gtest_also_run_disabled_tests
//     --gtest_filter='*EscribirSemillas*'
TEST(ImagenBmp, DISABLED_EscribirSemillas) {
  const char* carpeta = std::getenv("ZOLT_SEMILLAS");
  ASSERT_NE(carpeta, nullptr);
  int i = 0;
  auto escribir = [&](const bytes& d) {
    std::ofstream f(std::string(carpeta) + "/bmp_" + std::to_string(i++) + ".bmp",
                    std::ios::binary);
    f.write(reinterpret_cast<const char*>(d.data()), static_cast<std::streamsize>(d.size()));
  };
  for (const caso_bmp& c : casos_validos()) escribir(c.entrada.archivo());
  escribir(codificar_bmp(TBitmap{3, 2, {R, G, B, K, W, R}}));
}

}  // namespace

namespace {

// Found by the fuzz target: a header whose every size word is all ones (width and height -1).
TEST(ImagenBmp, TamanosDeUnosSeRechazan) {
  std::vector<uint8_t> b(78, 0xFF);
  const uint8_t inicio[] = {'B', 'M', 0x4E, 0, 0, 0xCC, 0x1E, 0, 0, 0x70, 0x60, 0, 0, 0};
  std::copy(std::begin(inicio), std::end(inicio), b.begin());
  TBitmap t;
  EXPECT_FALSE(decodificar_bmp(b, t));
  EXPECT_EQ(t.pixeles.size(), static_cast<size_t>(t.ancho) * static_cast<size_t>(t.alto));
}

}  // namespace
