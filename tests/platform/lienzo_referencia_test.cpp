// The canvas against its frozen reference: seeded scenes of every drawing call, pen width,
// pen style, pen mode and brush must give the same pixels on both.
#include "tests/comun/lienzo_referencia.h"

#include <gtest/gtest.h>

#include <QImage>
#include <cstring>
#include <random>
#include <vector>

#include "platform/lienzo_qimage.h"

namespace {

constexpr int W = 240, H = 180;

struct azar {
  std::mt19937 g;
  explicit azar(unsigned s) : g(s) {}
  int entero(int a, int b) { return std::uniform_int_distribution<int>(a, b)(g); }
  // Mostly on the canvas, sometimes just off it, now and then far away.
  int coordenada(int lado) {
    const int k = entero(0, 19);
    if (k == 0) return entero(-2000000, 2000000);
    if (k < 4) return entero(-40, lado + 40);
    return entero(0, lado);
  }
  TColor color() {
    static constexpr TColor paleta[] = {0x000000, 0xFFFFFF, 0x0000FF, 0xFF0000,
                                        0x00FF00, 0x808080, 0x123456, 0xC0C0C0};
    return paleta[entero(0, 7)];
  }
};

// One random call, made the same way on any canvas.
struct llamada {
  int tipo = 0;
  lapiz_lienzo lapiz;
  pincel_lienzo pincel;
  fuente_lienzo fuente;
  std::vector<punto_lienzo> p;
  std::string texto;
  TColor color = 0;
  OperacionBloque op = BLOQUE_COPIA;
};

constexpr int TIPOS = 12;

llamada sortear(azar& a, bool modos) {
  llamada l;
  l.tipo = a.entero(0, TIPOS - 1);
  static constexpr int anchos[] = {0, 1, 1, 1, 2, 3, 3, 5, 5, 7};
  l.lapiz.ancho = anchos[a.entero(0, 9)];
  l.lapiz.estilo = EstiloLapiz(a.entero(0, 5));
  if (a.entero(0, 2) > 0) l.lapiz.estilo = a.entero(0, 1) ? LAPIZ_SOLIDO : l.lapiz.estilo;
  l.lapiz.modo = modos ? ModoLapiz(a.entero(0, 4)) : MODO_COPIA;
  l.lapiz.color = a.color();
  l.pincel.color = a.color();
  l.pincel.estilo = a.entero(0, 1) ? PINCEL_SOLIDO : PINCEL_NULO;
  const int n = l.tipo == 4 || l.tipo == 5 ? a.entero(2, 7) : 4;
  for (int i = 0; i < n; ++i) l.p.push_back({a.coordenada(W), a.coordenada(H)});
  // Ellipses and arcs of every size, from a pixel to far larger than the canvas.
  if (l.tipo == 2 || l.tipo == 3) {
    const int r = a.entero(0, 3) == 0 ? a.entero(100, 900) : a.entero(0, 60);
    const int cx = a.entero(-20, W + 20), cy = a.entero(-20, H + 20);
    l.p[0] = {cx - r, cy - a.entero(0, r)};
    l.p[1] = {cx + a.entero(0, r) + 1, cy + r + 1};
  }
  static const char* textos[] = {"Wg", "A = 12,5 cm", "ñandú", "x", "0123456789"};
  l.texto = textos[a.entero(0, 4)];
  l.fuente.tamano = a.entero(6, 20);
  l.fuente.negrita = a.entero(0, 1);
  l.fuente.color = a.color();
  l.color = a.color();
  l.op = OperacionBloque(a.entero(0, 3));
  return l;
}

uint32_t g_imagen[6 * 5];

template <class L>
void hacer(L& c, Lienzo& otro, const llamada& l) {
  c.lapiz = l.lapiz;
  c.pincel = l.pincel;
  c.fuente = l.fuente;
  const auto& p = l.p;
  switch (l.tipo) {
    case 0: c.Rectangle(p[0].x, p[0].y, p[1].x, p[1].y); break;
    case 1: c.FillRect(p[0].x, p[0].y, p[1].x, p[1].y); break;
    case 2: c.Ellipse(p[0].x, p[0].y, p[1].x, p[1].y); break;
    case 3: c.Arc(p[0].x, p[0].y, p[1].x, p[1].y, p[2].x, p[2].y, p[3].x, p[3].y); break;
    case 4: c.Polyline(std::span<const punto_lienzo>(p)); break;
    case 5: c.Polygon(std::span<const punto_lienzo>(p)); break;
    case 6:
      c.MoveTo(p[0].x, p[0].y);
      c.LineTo(p[1].x, p[1].y);
      c.LineTo(p[2].x, p[2].y);
      break;
    case 7: c.TextOut(p[0].x, p[0].y, l.texto); break;
    case 8: c.SetPixel(p[0].x, p[0].y, l.color); break;
    case 9:
      c.CopiarBloque(p[0].x, p[0].y, p[1].x % 90, p[1].y % 90, otro, p[2].x, p[2].y, l.op);
      break;
    case 10: c.DibujarImagen(p[0].x, p[0].y, imagen_lienzo{6, 5, g_imagen}); break;
    default: c.EstirarImagen(p[0].x, p[0].y, p[1].x, p[1].y, imagen_lienzo{6, 5, g_imagen}); break;
  }
}

// Row by row; the first differing pixel is reported.
::testing::AssertionResult iguales(QImage a, QImage b) {
  for (int y = 0; y < a.height(); ++y)
    if (std::memcmp(a.constScanLine(y), b.constScanLine(y), size_t(a.width()) * 4) != 0)
      for (int x = 0; x < a.width(); ++x)
        if (a.pixel(x, y) != b.pixel(x, y))
          return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << "): " << std::hex
                                               << a.pixel(x, y) << " vs " << b.pixel(x, y);
  return ::testing::AssertionSuccess();
}

TEST(LienzoReferencia, EscenasSembradasDanLosMismosPixeles) {
  for (int i = 0; i < 30; ++i) g_imagen[i] = uint32_t(i * 0x0A1B2C);
  for (unsigned semilla = 1; semilla <= 60; ++semilla) {
    azar a(semilla);
    const bool modos = semilla % 3 == 0;
    LienzoQImage rapido(W, H, 0xFFFFFF), otro_r(100, 100, 0x00FF00);
    LienzoReferencia referencia(W, H, 0xFFFFFF), otro_ref(100, 100, 0x00FF00);
    for (int k = 0; k < 120; ++k) {
      const llamada l = sortear(a, modos);
      hacer(rapido, otro_r, l);
      hacer(referencia, otro_ref, l);
      // The pen position must agree too: LineTo goes on from it.
      ASSERT_EQ(rapido.PosicionLapiz(), referencia.PosicionLapiz());
      if (k % 40 == 39) {
        ASSERT_TRUE(iguales(rapido.Imagen(), referencia.Imagen()))
            << "seed " << semilla << ", call " << k << " (kind " << l.tipo << ")";
      }
    }
  }
}

// Whole-canvas operations with nothing random about them: a clear, a huge circle, a long wide
// line across, in each mode.
TEST(LienzoReferencia, LlamadasGrandesEnCadaModo) {
  for (int m = MODO_COPIA; m <= MODO_COPIA_INVERSA; ++m) {
    LienzoQImage rapido(W, H, 0x336699);
    LienzoReferencia referencia(W, H, 0x336699);
    auto todo = [&](Lienzo& c) {
      c.lapiz = {0x0000FF, 1, LAPIZ_SOLIDO, ModoLapiz(m)};
      c.pincel = {0x00FF00, PINCEL_SOLIDO};
      c.FillRect(-5, -5, W + 5, H + 5);
      c.Ellipse(-300, -300, 301, 301);
      c.lapiz.ancho = 5;
      c.Ellipse(20, 10, 220, 170);
      c.MoveTo(-1000, -700);
      c.LineTo(W + 1000, H + 600);
      c.lapiz.ancho = 3;
      c.Polyline({{0, 0}, {200, 50}, {10, 150}, {230, 170}, {0, 0}});
      c.Polygon({{10, 10}, {200, 20}, {120, 170}, {40, 100}, {210, 160}});
      c.lapiz.ancho = 1;
      c.lapiz.estilo = LAPIZ_RAYA_PUNTO;
      c.Rectangle(3, 3, W - 3, H - 3);
      c.Arc(30, 30, 200, 150, 200, 20, 30, 150);
      c.Arc(30, 30, 200, 150, 30, 150, 200, 20);
    };
    todo(rapido);
    todo(referencia);
    EXPECT_TRUE(iguales(rapido.Imagen(), referencia.Imagen())) << "mode " << m;
  }
}

// Draw-order keys: the calls of a scene split at random into still and moving ones. The still
// ones drawn first writing their keys, then the moving ones tested against them, give the
// picture of all the calls drawn in order; the noted rows hold every pixel a moving call set.
TEST(LienzoClaves, QuietasConClaveYMovilesProbadasDanElOrdenCompleto) {
  for (int i = 0; i < 30; ++i) g_imagen[i] = uint32_t(i * 0x0A1B2C);
  for (unsigned semilla = 1; semilla <= 40; ++semilla) {
    azar a(semilla * 7919);
    std::vector<llamada> ls;
    std::vector<bool> movil;
    for (int k = 0; k < 80; ++k) {
      // Copy mode and plain block copies only: a call that combines with what lies under it
      // has no draw order to keep.
      ls.push_back(sortear(a, false));
      ls.back().op = BLOQUE_COPIA;
      movil.push_back(a.entero(0, 3) == 0);
    }
    LienzoQImage todo(W, H, 0xFFFFFF), otro(100, 100, 0x00FF00), escena(W, H, 0xFFFFFF);
    for (const llamada& l : ls) hacer(todo, otro, l);
    std::vector<uint32_t> buffer(size_t(W * H), 0);
    claves_lienzo k;
    k.buffer = buffer.data();
    k.Preparar(H);
    escena.claves = &k;
    k.modo = claves_lienzo::ESCRIBIR;
    for (size_t i = 0; i < ls.size(); ++i) {
      k.clave = uint32_t(i + 1);
      if (!movil[i]) hacer(escena, otro, ls[i]);
    }
    QImage quieta = escena.Imagen().copy();
    k.modo = claves_lienzo::PROBAR;
    for (size_t i = 0; i < ls.size(); ++i) {
      k.clave = uint32_t(i + 1);
      if (movil[i]) hacer(escena, otro, ls[i]);
    }
    escena.claves = nullptr;
    ASSERT_TRUE(iguales(todo.Imagen(), escena.Imagen())) << "seed " << semilla;
    const QImage& final = escena.Imagen();
    for (int y = 0; y < H; ++y)
      for (int x = 0; x < W; ++x)
        if (final.pixel(x, y) != quieta.pixel(x, y)) {
          ASSERT_TRUE(x >= k.fila_min[size_t(y)] && x <= k.fila_max[size_t(y)])
              << "seed " << semilla << " pixel (" << x << ", " << y << ") not noted";
        }
  }
}

}  // namespace
