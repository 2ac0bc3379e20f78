// Tests of the canvas: the old pixel rules on a QImage, pen modes, block copies, text, recorder.
#include "platform/lienzo.h"

#include <gtest/gtest.h>

#include <QFontInfo>
#include <chrono>
#include <climits>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/lienzo_grabador.h"
#include "platform/lienzo_qimage.h"

namespace {

constexpr TColor BLANCO = 0xFFFFFF;
constexpr TColor NEGRO = 0x000000;
constexpr TColor ROJO = 0x0000FF;
constexpr TColor AZUL = 0xFF0000;

using conjunto = std::set<std::pair<int, int>>;

// Every pixel that is not the background.
conjunto pixeles(LienzoQImage& l, TColor fondo = BLANCO) {
  conjunto s;
  for (int y = 0; y < l.Alto(); ++y) {
    for (int x = 0; x < l.Ancho(); ++x) {
      if (l.GetPixel(x, y) != fondo) s.insert({x, y});
    }
  }
  return s;
}

// The image as rows of characters: '.' white, '#' black, 'r' red, 'b' blue, '?' other.
std::vector<std::string> arte(LienzoQImage& l) {
  std::vector<std::string> v;
  for (int y = 0; y < l.Alto(); ++y) {
    std::string fila;
    for (int x = 0; x < l.Ancho(); ++x) {
      TColor c = l.GetPixel(x, y);
      fila += c == BLANCO ? '.' : c == NEGRO ? '#' : c == ROJO ? 'r' : c == AZUL ? 'b' : '?';
    }
    v.push_back(fila);
  }
  return v;
}

bool todo_opaco(LienzoQImage& l) {
  const QImage& img = l.Imagen();
  for (int y = 0; y < img.height(); ++y) {
    const uint32_t* f = reinterpret_cast<const uint32_t*>(img.constScanLine(y));
    for (int x = 0; x < img.width(); ++x) {
      if ((f[x] >> 24) != 0xFF) return false;
    }
  }
  return true;
}

// A background in which every pixel differs from its neighbours.
void fondo_variado(LienzoQImage& l) {
  for (int y = 0; y < l.Alto(); ++y) {
    for (int x = 0; x < l.Ancho(); ++x) l.SetPixel(x, y, (x * 37 + y * 91) * 0x010203 & 0xFFFFFF);
  }
}

void lapiz(Lienzo& l, TColor c, int ancho = 1, EstiloLapiz e = LAPIZ_SOLIDO,
           ModoLapiz m = MODO_COPIA) {
  l.lapiz.color = c;
  l.lapiz.ancho = ancho;
  l.lapiz.estilo = e;
  l.lapiz.modo = m;
}

void pincel(Lienzo& l, TColor c, EstiloPincel e = PINCEL_SOLIDO) {
  l.pincel.color = c;
  l.pincel.estilo = e;
}

// ---- Rectangles ----------------------------------------------------------------------------

struct caso_arte {
  const char* nombre;
  int x1, y1, x2, y2;
  bool relleno;
  std::vector<std::string> esperado;
};

TEST(LienzoQImage, RectanguloExcluyeBordeDerechoEInferior) {
  // clang-format off
  const caso_arte casos[] = {
      {"4x4 con relleno", 0, 0, 4, 4, true,
       {"####..",
        "#rr#..",
        "#rr#..",
        "####..",
        "......",
        "......"}},
      {"al reves", 4, 4, 0, 0, true,
       {"####..",
        "#rr#..",
        "#rr#..",
        "####..",
        "......",
        "......"}},
      {"sin relleno", 1, 1, 5, 4, false,
       {"......",
        ".####.",
        ".#..#.",
        ".####.",
        "......",
        "......"}},
      {"un pixel", 2, 1, 3, 2, true,
       {"......",
        "..#...",
        "......",
        "......",
        "......",
        "......"}},
      {"2x2", 0, 0, 2, 2, true,
       {"##....",
        "##....",
        "......",
        "......",
        "......",
        "......"}},
      {"vacio", 1, 1, 1, 5, true,
       {"......",
        "......",
        "......",
        "......",
        "......",
        "......"}},
      {"fuera a medias", -2, -2, 3, 3, true,
       {"rr#...",
        "rr#...",
        "###...",
        "......",
        "......",
        "......"}},
  };
  // clang-format on
  for (const caso_arte& c : casos) {
    LienzoQImage l(6, 6);
    lapiz(l, NEGRO);
    pincel(l, ROJO, c.relleno ? PINCEL_SOLIDO : PINCEL_NULO);
    l.Rectangle(c.x1, c.y1, c.x2, c.y2);
    EXPECT_EQ(arte(l), c.esperado) << c.nombre;
  }
}

TEST(LienzoQImage, RectanguloSinLapizYFillRect) {
  const std::vector<std::string> lleno = {"rrrr..", "rrrr..", "rrrr..",
                                          "rrrr..", "......", "......"};
  for (int caso = 0; caso < 2; ++caso) {
    LienzoQImage l(6, 6);
    pincel(l, ROJO);
    if (caso == 0) {
      lapiz(l, NEGRO, 1, LAPIZ_NULO);
      l.Rectangle(0, 0, 4, 4);
    } else {
      lapiz(l, NEGRO, 1, LAPIZ_SOLIDO, MODO_XOR);
      l.FillRect(4, 4, 0, 0);  // brush only, in copy mode whatever the pen mode
    }
    EXPECT_EQ(arte(l), lleno) << caso;
  }
  // Rectangle's brush follows the pen mode.
  LienzoQImage x(6, 6);
  lapiz(x, NEGRO, 1, LAPIZ_NULO, MODO_XOR);
  pincel(x, ROJO);
  x.Rectangle(0, 0, 4, 4);
  EXPECT_EQ(x.GetPixel(0, 0), 0xFFFF00);
  EXPECT_EQ(x.GetPixel(3, 3), 0xFFFF00);
  EXPECT_EQ(x.GetPixel(4, 4), BLANCO);
  // No brush: FillRect does nothing.
  pincel(x, AZUL, PINCEL_NULO);
  x.FillRect(0, 0, 6, 6);
  EXPECT_EQ(x.GetPixel(5, 5), BLANCO);
}

TEST(LienzoQImage, RectanguloLapizAnchoCentrado) {
  LienzoQImage l(10, 10);
  lapiz(l, NEGRO, 3);
  pincel(l, ROJO);
  l.Rectangle(2, 2, 8, 8);
  // The outline's centre is the 1-pixel outline (2..7); the pen covers one pixel either side.
  for (int y = 0; y < 10; ++y) {
    for (int x = 0; x < 10; ++x) {
      bool fuera = x < 1 || x > 8 || y < 1 || y > 8;
      bool dentro = x >= 4 && x <= 5 && y >= 4 && y <= 5;
      TColor c = l.GetPixel(x, y);
      if (fuera) {
        EXPECT_EQ(c, BLANCO) << x << "," << y;
      } else if (dentro) {
        EXPECT_EQ(c, ROJO) << x << "," << y;
      } else {
        EXPECT_EQ(c, NEGRO) << x << "," << y;
      }
    }
  }
}

// ---- Ellipses ------------------------------------------------------------------------------

TEST(LienzoQImage, ElipsePequenas) {
  // clang-format off
  const caso_arte casos[] = {
      {"disco 5x5", 0, 0, 5, 5, true,
       {".###...",
        "#####..",
        "#####..",
        "#####..",
        ".###...",
        ".......",
        "......."}},
      {"anillo 5x5", 0, 0, 5, 5, false,
       {".###...",
        "#...#..",
        "#...#..",
        "#...#..",
        ".###...",
        ".......",
        "......."}},
      {"disco 7x7", 0, 0, 7, 7, true,
       {"..###..",
        ".#####.",
        "#######",
        "#######",
        "#######",
        ".#####.",
        "..###.."}},
      {"un pixel", 3, 3, 4, 4, true,
       {".......",
        ".......",
        ".......",
        "...#...",
        ".......",
        ".......",
        "......."}},
      {"vacia", 3, 3, 3, 6, true,
       {".......",
        ".......",
        ".......",
        ".......",
        ".......",
        ".......",
        "......."}},
  };
  // clang-format on
  for (const caso_arte& c : casos) {
    LienzoQImage l(7, 7);
    lapiz(l, NEGRO);
    pincel(l, NEGRO, c.relleno ? PINCEL_SOLIDO : PINCEL_NULO);
    l.Ellipse(c.x1, c.y1, c.x2, c.y2);
    EXPECT_EQ(arte(l), c.esperado) << c.nombre;
  }
}

TEST(LienzoQImage, ElipseRellenoYContorno) {
  LienzoQImage l(7, 7);
  lapiz(l, NEGRO);
  pincel(l, ROJO);
  l.Ellipse(0, 0, 7, 7);
  std::vector<std::string> esperado = {"..###..", ".#rrr#.", "#rrrrr#", "#rrrrr#",
                                       "#rrrrr#", ".#rrr#.", "..###.."};
  EXPECT_EQ(arte(l), esperado);
}

TEST(LienzoQImage, ElipseOcupaExactamenteSuCajaYEsSimetrica) {
  struct caja {
    int x1, y1, x2, y2, ancho_lapiz;
  };
  const caja cajas[] = {{2, 3, 12, 9, 1},  {1, 1, 20, 20, 1}, {5, 2, 8, 30, 1},
                        {0, 0, 31, 17, 1}, {4, 4, 25, 25, 3}, {6, 6, 23, 23, 5}};
  for (const caja& k : cajas) {
    LienzoQImage l(40, 40);
    lapiz(l, NEGRO, k.ancho_lapiz);
    pincel(l, ROJO);
    l.Ellipse(k.x1, k.y1, k.x2, k.y2);
    conjunto s = pixeles(l);
    ASSERT_FALSE(s.empty());
    int h = k.ancho_lapiz / 2;
    int xmin = 99, xmax = -1, ymin = 99, ymax = -1;
    for (auto [x, y] : s) {
      xmin = std::min(xmin, x);
      xmax = std::max(xmax, x);
      ymin = std::min(ymin, y);
      ymax = std::max(ymax, y);
      // Mirror images across the box's centre lines are set too, in the same colour.
      int mx = k.x1 + k.x2 - 1 - x, my = k.y1 + k.y2 - 1 - y;
      EXPECT_EQ(l.GetPixel(mx, y), l.GetPixel(x, y)) << x << "," << y;
      EXPECT_EQ(l.GetPixel(x, my), l.GetPixel(x, y)) << x << "," << y;
    }
    EXPECT_EQ(xmin, k.x1 - h);
    EXPECT_EQ(xmax, k.x2 - 1 + h);
    EXPECT_EQ(ymin, k.y1 - h);
    EXPECT_EQ(ymax, k.y2 - 1 + h);
    // The centre is brush.
    EXPECT_EQ(l.GetPixel((k.x1 + k.x2) / 2, (k.y1 + k.y2) / 2), ROJO);
  }
}

// ---- Lines ---------------------------------------------------------------------------------

struct caso_linea {
  const char* nombre;
  int x0, y0, x1, y1;
  std::vector<std::pair<int, int>> esperado;
};

TEST(LienzoQImage, LineToDejaFueraSuUltimoPixel) {
  const caso_linea casos[] = {
      {"horizontal", 0, 0, 4, 0, {{0, 0}, {1, 0}, {2, 0}, {3, 0}}},
      {"horizontal al reves", 4, 0, 0, 0, {{4, 0}, {3, 0}, {2, 0}, {1, 0}}},
      {"vertical", 2, 1, 2, 5, {{2, 1}, {2, 2}, {2, 3}, {2, 4}}},
      {"vertical hacia arriba", 2, 5, 2, 1, {{2, 5}, {2, 4}, {2, 3}, {2, 2}}},
      {"diagonal", 0, 0, 4, 4, {{0, 0}, {1, 1}, {2, 2}, {3, 3}}},
      {"diagonal ascendente", 1, 6, 5, 2, {{1, 6}, {2, 5}, {3, 4}, {4, 3}}},
      {"pendiente 1/2", 0, 0, 4, 2, {{0, 0}, {1, 1}, {2, 1}, {3, 2}}},
      {"un paso", 3, 3, 4, 3, {{3, 3}}},
      {"nula", 3, 3, 3, 3, {}},
      {"desde fuera", -3, 1, 2, 1, {{0, 1}, {1, 1}}},
  };
  for (const caso_linea& c : casos) {
    LienzoQImage l(8, 8);
    lapiz(l, NEGRO);
    l.MoveTo(c.x0, c.y0);
    l.LineTo(c.x1, c.y1);
    EXPECT_EQ(pixeles(l), conjunto(c.esperado.begin(), c.esperado.end())) << c.nombre;
    EXPECT_EQ(l.PosicionLapiz(), (punto_lienzo{c.x1, c.y1})) << c.nombre;
  }
}

TEST(LienzoQImage, LineasSeguidasNoRepitenPixeles) {
  // In XOR mode a pixel drawn twice would vanish: the joints of a path are drawn once.
  LienzoQImage l(10, 10);
  lapiz(l, BLANCO, 1, LAPIZ_SOLIDO, MODO_XOR);
  l.MoveTo(1, 1);
  l.LineTo(6, 1);
  l.LineTo(6, 6);
  l.LineTo(1, 6);
  l.LineTo(1, 1);
  conjunto s = pixeles(l, BLANCO);
  EXPECT_EQ(s.size(), 20u);
  for (auto [x, y] : s) EXPECT_EQ(l.GetPixel(x, y), NEGRO);
  EXPECT_TRUE(s.count({6, 1}) && s.count({6, 6}) && s.count({1, 6}) && s.count({1, 1}));
}

TEST(LienzoQImage, PolylineYPolygon) {
  LienzoQImage l(8, 8);
  lapiz(l, NEGRO);
  l.MoveTo(7, 7);
  l.Polyline({{0, 0}, {3, 0}, {3, 3}});
  conjunto esperado = {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {3, 1}, {3, 2}};
  EXPECT_EQ(pixeles(l), esperado);
  EXPECT_EQ(l.PosicionLapiz(), (punto_lienzo{7, 7}));

  struct caso {
    const char* nombre;
    bool con_lapiz;
    std::vector<std::string> esperado;
  };
  const caso casos[] = {
      {"sin lapiz", false, {"rrrr..", "rrrr..", "rrrr..", "rrrr..", "......", "......"}},
      {"con lapiz", true, {"#####.", "#rrr#.", "#rrr#.", "#rrr#.", "#####.", "......"}},
  };
  for (const caso& c : casos) {
    LienzoQImage p(6, 6);
    lapiz(p, NEGRO, 1, c.con_lapiz ? LAPIZ_SOLIDO : LAPIZ_NULO);
    pincel(p, ROJO);
    p.Polygon({{0, 0}, {4, 0}, {4, 4}, {0, 4}});
    EXPECT_EQ(arte(p), c.esperado) << c.nombre;
  }
  // A triangle: the fill stays left of and above its right and bottom edges.
  LienzoQImage t(6, 6);
  lapiz(t, NEGRO, 1, LAPIZ_NULO);
  pincel(t, ROJO);
  t.Polygon({{0, 0}, {4, 0}, {0, 4}});
  std::vector<std::string> tri = {"rrrr..", "rrr...", "rr....", "r.....", "......", "......"};
  EXPECT_EQ(arte(t), tri);
}

TEST(LienzoQImage, LapicesAnchosCentrados) {
  struct caso {
    int ancho;
    int fila_min, fila_max;  // rows covered in the middle of the line
  };
  const caso casos[] = {{1, 10, 10}, {3, 9, 11}, {5, 8, 12}};
  for (const caso& c : casos) {
    LienzoQImage l(30, 21);
    lapiz(l, NEGRO, c.ancho);
    l.MoveTo(5, 10);
    l.LineTo(25, 10);
    for (int y = 0; y < 21; ++y) {
      bool dentro = y >= c.fila_min && y <= c.fila_max;
      EXPECT_EQ(l.GetPixel(15, y), dentro ? NEGRO : BLANCO) << c.ancho << " fila " << y;
    }
    // Vertical lines likewise across columns.
    LienzoQImage v(21, 30);
    lapiz(v, NEGRO, c.ancho);
    v.MoveTo(10, 5);
    v.LineTo(10, 25);
    for (int x = 0; x < 21; ++x) {
      bool dentro = x >= c.fila_min && x <= c.fila_max;
      EXPECT_EQ(v.GetPixel(x, 15), dentro ? NEGRO : BLANCO) << c.ancho << " columna " << x;
    }
  }
}

TEST(LienzoQImage, LapizPunteadoYHuecos) {
  const EstiloLapiz estilos[] = {LAPIZ_PUNTEADO, LAPIZ_RAYAS, LAPIZ_RAYA_PUNTO,
                                 LAPIZ_RAYA_PUNTO_PUNTO};
  for (EstiloLapiz e : estilos) {
    for (int solido = 0; solido < 2; ++solido) {
      LienzoQImage l(100, 3);
      lapiz(l, NEGRO, 1, e);
      pincel(l, ROJO, solido ? PINCEL_SOLIDO : PINCEL_NULO);
      l.MoveTo(0, 1);
      l.LineTo(100, 1);
      int negros = 0, huecos = 0;
      for (int x = 0; x < 100; ++x) {
        TColor c = l.GetPixel(x, 1);
        negros += c == NEGRO;
        huecos += c == (solido ? ROJO : BLANCO);
      }
      EXPECT_GT(negros, 30) << e;
      EXPECT_GT(huecos, 10) << e;
      EXPECT_EQ(negros + huecos, 100) << e;
      EXPECT_EQ(l.GetPixel(0, 1), NEGRO) << e;  // a stroke starts with the pen
      for (int x = 0; x < 100; ++x) {
        EXPECT_EQ(l.GetPixel(x, 0), BLANCO);
        EXPECT_EQ(l.GetPixel(x, 2), BLANCO);
      }
    }
  }
  // Wide pens are solid whatever the style.
  LienzoQImage a(40, 7);
  lapiz(a, NEGRO, 3, LAPIZ_PUNTEADO);
  a.MoveTo(2, 3);
  a.LineTo(38, 3);
  for (int x = 2; x <= 38; ++x) EXPECT_EQ(a.GetPixel(x, 3), NEGRO) << x;
  // A dotted circle has gaps, all on the solid circle.
  LienzoQImage c1(40, 40), c2(40, 40);
  lapiz(c1, NEGRO, 1, LAPIZ_PUNTEADO);
  lapiz(c2, NEGRO);
  pincel(c1, ROJO, PINCEL_NULO);
  pincel(c2, ROJO, PINCEL_NULO);
  c1.Ellipse(2, 2, 38, 38);
  c2.Ellipse(2, 2, 38, 38);
  conjunto punteado = pixeles(c1), lleno = pixeles(c2);
  EXPECT_LT(punteado.size(), lleno.size() * 3 / 4);
  EXPECT_GT(punteado.size(), lleno.size() / 4);
  for (auto p : punteado) EXPECT_TRUE(lleno.count(p));
}

// ---- Arcs ----------------------------------------------------------------------------------

// Quadrants strictly off the axes through the centre pixel (10, 10), as seen on the screen.
enum { NE = 1, NO = 2, SO = 4, SE = 8 };

int cuadrantes(const conjunto& s) {
  int q = 0;
  for (auto [x, y] : s) {
    int dx = x - 10, dy = y - 10;
    if (dx > 0 && dy < 0) q |= NE;
    if (dx < 0 && dy < 0) q |= NO;
    if (dx < 0 && dy > 0) q |= SO;
    if (dx > 0 && dy > 0) q |= SE;
  }
  return q;
}

TEST(LienzoQImage, ArcoContrarioAlReloj) {
  const punto_lienzo E{20, 10}, N{10, 0}, O{0, 10}, S{10, 20};
  struct caso {
    const char* nombre;
    punto_lienzo desde, hasta;
    int esperado;
  };
  const caso casos[] = {
      {"este a norte", E, N, NE},
      {"norte a este", N, E, NO | SO | SE},
      {"norte a oeste", N, O, NO},
      {"oeste a sur", O, S, SO},
      {"sur a este", S, E, SE},
      {"este a oeste", E, O, NE | NO},
      {"oeste a este", O, E, SO | SE},
      {"radiales iguales", E, E, NE | NO | SO | SE},
      {"misma radial mas lejos", {13, 10}, {40, 10}, NE | NO | SO | SE},
      {"radiales en diagonal", {15, 5}, {5, 5}, NE | NO},
  };
  LienzoQImage completa(21, 21);
  lapiz(completa, NEGRO);
  pincel(completa, ROJO, PINCEL_NULO);
  completa.Ellipse(0, 0, 21, 21);
  const conjunto circulo = pixeles(completa);
  for (const caso& c : casos) {
    LienzoQImage l(21, 21);
    lapiz(l, NEGRO);
    pincel(l, ROJO);  // an arc is never filled
    l.Arc(0, 0, 21, 21, c.desde.x, c.desde.y, c.hasta.x, c.hasta.y);
    conjunto s = pixeles(l);
    EXPECT_EQ(cuadrantes(s), c.esperado) << c.nombre;
    for (auto p : s) EXPECT_TRUE(circulo.count(p)) << c.nombre;
    for (auto p : s) EXPECT_EQ(l.GetPixel(p.first, p.second), NEGRO) << c.nombre;
    if (c.esperado == (NE | NO | SO | SE)) {
      EXPECT_EQ(s, circulo) << c.nombre;
    }
  }
  // A quarter and the other three quarters make the whole circle.
  LienzoQImage a(21, 21);
  lapiz(a, NEGRO, 1, LAPIZ_SOLIDO, MODO_COPIA);
  a.Arc(0, 0, 21, 21, 20, 10, 10, 0);
  a.Arc(0, 0, 21, 21, 10, 0, 20, 10);
  EXPECT_EQ(pixeles(a), circulo);
}

// ---- Pen modes -----------------------------------------------------------------------------

void dibujar_de_todo(Lienzo& l) {
  l.MoveTo(-5, 3);
  l.LineTo(40, 17);
  l.LineTo(3, 30);
  l.Rectangle(2, 2, 20, 14);
  l.Ellipse(10, 5, 33, 29);
  l.Arc(0, 0, 30, 30, 30, 0, 0, 30);
  l.Polygon({{5, 5}, {30, 8}, {12, 25}, {28, 28}});
  l.Polyline({{0, 0}, {31, 31}, {0, 31}, {31, 0}});
  l.lapiz.ancho = 5;
  l.MoveTo(3, 20);
  l.LineTo(28, 4);
  l.Ellipse(4, 4, 20, 20);
  l.lapiz.ancho = 3;
  l.Rectangle(6, 6, 26, 26);
  l.lapiz.ancho = 1;
  l.lapiz.estilo = LAPIZ_RAYA_PUNTO;
  l.Ellipse(1, 1, 31, 31);
}

TEST(LienzoQImage, XorDosVecesRestaura) {
  const TColor colores[] = {0xFFFFFF, 0x123456, 0x808080, 0x000001};
  for (TColor k : colores) {
    for (int con_pincel = 0; con_pincel < 2; ++con_pincel) {
      LienzoQImage l(32, 32);
      fondo_variado(l);
      const QImage antes = l.Imagen().copy();
      lapiz(l, k, 1, LAPIZ_SOLIDO, MODO_XOR);
      pincel(l, 0x0F0F0F, con_pincel ? PINCEL_SOLIDO : PINCEL_NULO);
      dibujar_de_todo(l);
      EXPECT_NE(l.Imagen(), antes);
      EXPECT_TRUE(todo_opaco(l));
      lapiz(l, k, 1, LAPIZ_SOLIDO, MODO_XOR);
      dibujar_de_todo(l);
      EXPECT_EQ(l.Imagen(), antes) << std::hex << k;
      EXPECT_TRUE(todo_opaco(l));
    }
  }
}

TEST(LienzoQImage, ModosDelLapizEnUnPixel) {
  struct caso {
    ModoLapiz modo;
    TColor destino, color, esperado;
  };
  const caso casos[] = {
      {MODO_COPIA, 0x112233, 0x00FF00, 0x00FF00},
      {MODO_XOR, 0x112233, 0x0000FF, 0x1122CC},
      {MODO_XOR, 0xFFFFFF, 0xFFFFFF, 0x000000},
      {MODO_NOT, 0x112233, 0x000000, 0xEEDDCC},
      {MODO_NOT, 0x112233, 0xFFFFFF, 0xEEDDCC},
      {MODO_NOT_XOR, 0x112233, 0x0000FF, 0xEEDD33},
      {MODO_COPIA_INVERSA, 0x112233, 0x0000FF, 0xFFFF00},
  };
  for (const caso& c : casos) {
    LienzoQImage l(4, 4, c.destino);
    lapiz(l, c.color, 1, LAPIZ_SOLIDO, c.modo);
    l.MoveTo(1, 1);
    l.LineTo(2, 1);
    EXPECT_EQ(l.GetPixel(1, 1), c.esperado) << c.modo;
    EXPECT_EQ(l.GetPixel(2, 1), c.destino) << c.modo;
    EXPECT_TRUE(todo_opaco(l));
  }
}

TEST(LienzoQImage, ModoNotInvierteLaFigura) {
  LienzoQImage l(12, 12);
  fondo_variado(l);
  LienzoQImage copia(12, 12);
  fondo_variado(copia);
  lapiz(l, 0x123456, 1, LAPIZ_SOLIDO, MODO_NOT);
  pincel(l, 0x654321);
  l.Rectangle(2, 3, 9, 10);
  for (int y = 0; y < 12; ++y) {
    for (int x = 0; x < 12; ++x) {
      bool dentro = x >= 2 && x <= 8 && y >= 3 && y <= 9;
      TColor antes = copia.GetPixel(x, y);
      EXPECT_EQ(l.GetPixel(x, y), dentro ? (~antes & 0xFFFFFF) : antes) << x << "," << y;
    }
  }
  EXPECT_TRUE(todo_opaco(l));
}

// ---- Block copies --------------------------------------------------------------------------

TEST(LienzoQImage, CopiasDeBloque) {
  struct caso {
    OperacionBloque op;
    TColor destino, origen, esperado;
  };
  const caso casos[] = {
      {BLOQUE_COPIA, 0x112233, 0x445566, 0x445566},
      {BLOQUE_OR, 0x000000, 0x0000FF, 0x0000FF},  // trace on black
      {BLOQUE_OR, 0x00FF00, 0x000000, 0x00FF00},  // untraced black leaves the drawing
      {BLOQUE_OR, 0x0F0F0F, 0xF000F0, 0xFF0FFF},
      {BLOQUE_AND, 0xFFFFFF, 0x0000FF, 0x0000FF},  // trace on white
      {BLOQUE_AND, 0x00FF00, 0xFFFFFF, 0x00FF00},  // untraced white leaves the drawing
      {BLOQUE_AND, 0x0F0F0F, 0xFF00F0, 0x0F0000},
      {BLOQUE_XOR, 0x0F0F0F, 0xFF00F0, 0xF00FFF},
  };
  for (const caso& c : casos) {
    LienzoQImage d(8, 8, c.destino), o(8, 8, c.origen);
    d.CopiarBloque(2, 3, 4, 2, o, 0, 0, c.op);
    for (int y = 0; y < 8; ++y) {
      for (int x = 0; x < 8; ++x) {
        bool dentro = x >= 2 && x < 6 && y >= 3 && y < 5;
        EXPECT_EQ(d.GetPixel(x, y), dentro ? c.esperado : c.destino) << c.op;
      }
    }
    EXPECT_TRUE(todo_opaco(d));
  }
}

TEST(LienzoQImage, CopiaDeBloqueRecortadaYSolapada) {
  LienzoQImage o(4, 4);
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 4; ++x) o.SetPixel(x, y, x + 10 * y);
  }
  LienzoQImage d(4, 4, BLANCO);
  d.CopiarBloque(-1, 2, 10, 10, o, 0, 0, BLOQUE_COPIA);  // dest and source both clip
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 4; ++x) {
      TColor e = (y >= 2 && x + 1 < 4) ? (x + 1) + 10 * (y - 2) : BLANCO;
      EXPECT_EQ(d.GetPixel(x, y), e) << x << "," << y;
    }
  }
  // Within one canvas, overlapping: the source is read before anything is written.
  o.CopiarBloque(1, 0, 3, 4, o, 0, 0, BLOQUE_COPIA);
  for (int y = 0; y < 4; ++y) {
    EXPECT_EQ(o.GetPixel(0, y), 10 * y);
    for (int x = 1; x < 4; ++x) EXPECT_EQ(o.GetPixel(x, y), (x - 1) + 10 * y);
  }
  // From a canvas of another kind, through its pixels.
  LienzoGrabador g(2, 2);
  g.SetPixel(1, 1, ROJO);
  LienzoQImage e(3, 3);
  e.CopiarBloque(0, 0, 3, 3, g, 0, 0, BLOQUE_COPIA);
  EXPECT_EQ(e.GetPixel(1, 1), ROJO);
  EXPECT_EQ(e.GetPixel(0, 0), BLANCO);
  EXPECT_EQ(e.GetPixel(2, 2), BLANCO);  // off the source: left as it was
  // Nothing for empty or far-away blocks.
  e.CopiarBloque(0, 0, 0, 3, o, 0, 0, BLOQUE_COPIA);
  e.CopiarBloque(INT_MAX, INT_MAX, INT_MAX, INT_MAX, o, INT_MIN, INT_MIN, BLOQUE_XOR);
  EXPECT_EQ(e.GetPixel(0, 0), BLANCO);
}

// ---- Pixels and far coordinates ------------------------------------------------------------

TEST(LienzoQImage, PixelesFueraDeLaImagen) {
  const std::pair<int, int> fuera[] = {{-1, 0}, {0, -1},      {5, 0},       {0, 4},
                                       {5, 4},  {INT_MIN, 0}, {0, INT_MAX}, {INT_MAX, INT_MIN}};
  LienzoQImage l(5, 4, 0x123456);
  for (auto [x, y] : fuera) {
    EXPECT_EQ(l.GetPixel(x, y), -1) << x << "," << y;
    l.SetPixel(x, y, ROJO);
  }
  EXPECT_TRUE(pixeles(l, 0x123456).empty());
  l.SetPixel(4, 3, ROJO);
  EXPECT_EQ(l.GetPixel(4, 3), ROJO);
  LienzoQImage vacio;
  EXPECT_EQ(vacio.GetPixel(0, 0), -1);
  vacio.Rectangle(0, 0, 5, 5);
  vacio.TextOut(0, 0, "x");
  EXPECT_EQ(vacio.Ancho(), 0);
}

TEST(LienzoQImage, CoordenadasEnormesSonInofensivas) {
  const int G = 2000000000;
  const auto inicio = std::chrono::steady_clock::now();
  for (int ancho : {1, 3, 5}) {
    for (EstiloLapiz e : {LAPIZ_SOLIDO, LAPIZ_PUNTEADO}) {
      LienzoQImage l(50, 40);
      lapiz(l, NEGRO, ancho, e);
      pincel(l, ROJO);
      l.MoveTo(-G, -G);
      l.LineTo(G, G);  // passes through (x, x)
      l.MoveTo(G, -G);
      l.LineTo(-G, -G);
      l.MoveTo(INT_MIN, INT_MIN);
      l.LineTo(INT_MAX, INT_MIN);
      l.Rectangle(-G, -G, G, G);
      l.Ellipse(-G, -G, G, G);
      l.Ellipse(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
      l.Arc(-G, -G, G, G, G, 0, 0, G);
      l.Arc(INT_MIN, 0, INT_MAX, 40, 0, 0, 0, 0);
      l.Polygon({{-G, -G}, {G, 0}, {-G, G}});
      l.Polyline({{INT_MIN, INT_MIN}, {INT_MAX, INT_MAX}, {INT_MIN, INT_MAX}});
      l.TextOut(G, G, "lejos");
      l.TextOut(-G, -G, "lejos");
      l.FillRect(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
      EXPECT_EQ(l.GetPixel(10, 10), ROJO);
    }
    LienzoQImage d(50, 40);
    lapiz(d, NEGRO, ancho);
    d.MoveTo(-G, -G);
    d.LineTo(G, G);
    for (int i = 0; i < 40; ++i) EXPECT_EQ(d.GetPixel(i, i), NEGRO) << i;
    LienzoQImage h(50, 40);
    lapiz(h, NEGRO, ancho);
    h.MoveTo(-G, 20);
    h.LineTo(G, 20);
    for (int x = 0; x < 50; ++x) EXPECT_EQ(h.GetPixel(x, 20), NEGRO) << x;
    // A huge circle whose outline crosses the image draws only that part.
    LienzoQImage c(50, 40);
    lapiz(c, NEGRO, ancho);
    pincel(c, ROJO, PINCEL_NULO);
    c.Ellipse(25 - G / 2, 20, 25 + G / 2, 20 + G);
    EXPECT_EQ(c.GetPixel(25, 20), NEGRO);
    EXPECT_EQ(c.GetPixel(25, 20 - 1 - ancho / 2), BLANCO);
    EXPECT_EQ(c.GetPixel(25, 30), BLANCO);
  }
  const double segundos =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
  EXPECT_LT(segundos, 5.0);
}

// ---- Text ----------------------------------------------------------------------------------

TEST(LienzoQImage, FamiliasYTamanos) {
  const std::pair<const char*, const char*> familias[] = {
      {"Arial", "Liberation Sans"},         {"MS Sans Serif", "Liberation Sans"},
      {"ms sans serif", "Liberation Sans"}, {"Times New Roman", "Liberation Serif"},
      {"Courier New", "Liberation Mono"},   {"DejaVu Sans", "DejaVu Sans"},
  };
  for (auto [de, a] : familias) EXPECT_EQ(familia_de_fuente(de).toStdString(), a);
  const std::pair<int, int> tamanos[] = {{8, 11}, {9, 12}, {10, 13}, {12, 16}, {14, 19}, {72, 96}};
  for (auto [puntos, pixeles] : tamanos) {
    EXPECT_EQ(alto_fuente_pixeles(puntos), pixeles) << puntos;
    fuente_lienzo f;
    f.tamano = puntos;
    EXPECT_EQ(fuente_qt(f).pixelSize(), pixeles);
  }
  fuente_lienzo f;
  f.nombre = "Arial";
  EXPECT_EQ(QFontInfo(fuente_qt(f)).family().toStdString(), "Liberation Sans");
  EXPECT_EQ(fuente_qt(f).styleStrategy() & QFont::NoAntialias, QFont::NoAntialias);
}

TEST(LienzoQImage, TextoDentroDeSuCaja) {
  struct caso {
    const char* nombre;
    int tamano;
    bool negrita;
    bool fondo_solido;
  };
  const caso casos[] = {
      {"Arial", 10, false, false},
      {"Times New Roman", 12, true, false},
      {"Courier New", 8, false, true},
      {"MS Sans Serif", 8, false, true},
  };
  for (const caso& c : casos) {
    LienzoQImage l(120, 40);
    l.fuente.nombre = c.nombre;
    l.fuente.tamano = c.tamano;
    l.fuente.negrita = c.negrita;
    l.fuente.color = AZUL;
    pincel(l, ROJO, c.fondo_solido ? PINCEL_SOLIDO : PINCEL_NULO);
    lapiz(l, NEGRO, 1, LAPIZ_SOLIDO, MODO_XOR);  // text ignores the pen mode
    const tamano_texto t = l.TextExtent("Hola, ZOLT");
    EXPECT_GT(t.ancho, 20) << c.nombre;
    EXPECT_GT(t.alto, 8) << c.nombre;
    EXPECT_EQ(l.TextWidth("Hola, ZOLT"), t.ancho);
    EXPECT_EQ(l.TextHeight("Hola, ZOLT"), t.alto);
    EXPECT_GT(l.TextWidth("Hola, ZOLT!"), t.ancho);
    const int x0 = 7, y0 = 5;
    l.TextOut(x0, y0, "Hola, ZOLT");
    int texto = 0, fondo = 0;
    for (int y = 0; y < l.Alto(); ++y) {
      for (int x = 0; x < l.Ancho(); ++x) {
        const bool dentro = x >= x0 && x < x0 + t.ancho && y >= y0 && y < y0 + t.alto;
        const TColor p = l.GetPixel(x, y);
        if (!dentro) {
          EXPECT_EQ(p, BLANCO) << c.nombre << " " << x << "," << y;
          continue;
        }
        // No antialiasing: only the text colour and the background.
        EXPECT_TRUE(p == AZUL || p == (c.fondo_solido ? ROJO : BLANCO))
            << c.nombre << " " << x << "," << y << " " << std::hex << p;
        texto += p == AZUL;
        fondo += p != AZUL;
      }
    }
    EXPECT_GT(texto, 20) << c.nombre;
    EXPECT_GT(fondo, texto) << c.nombre;
    EXPECT_TRUE(todo_opaco(l));
  }
}

TEST(LienzoQImage, TextoYFigurasAlternadosEImagenEntregada) {
  LienzoQImage l(60, 30);
  lapiz(l, NEGRO);
  pincel(l, ROJO, PINCEL_NULO);
  l.fuente.color = AZUL;
  l.TextOut(2, 2, "Wg");
  l.Rectangle(0, 0, 60, 30);
  l.TextOut(30, 2, "Wg");
  const QImage copia = l.Imagen();  // a copy taken here must not change later
  l.SetPixel(1, 1, ROJO);
  l.TextOut(2, 15, "Wg");
  EXPECT_EQ(copia.pixel(1, 1), rgb_de_color(BLANCO));
  EXPECT_EQ(l.GetPixel(1, 1), ROJO);
  EXPECT_EQ(l.GetPixel(0, 0), NEGRO);
  EXPECT_EQ(l.GetPixel(59, 29), NEGRO);
  int azules = 0;
  for (int y = 15; y < 30; ++y) {
    for (int x = 2; x < 30; ++x) azules += l.GetPixel(x, y) == AZUL;
  }
  EXPECT_GT(azules, 5);
  EXPECT_EQ(l.Imagen().format(), QImage::Format_RGB32);
}

TEST(LienzoQImage, Redimensionar) {
  LienzoQImage l(4, 4, ROJO);
  l.Redimensionar(6, 2, AZUL);
  EXPECT_EQ(l.Ancho(), 6);
  EXPECT_EQ(l.Alto(), 2);
  EXPECT_EQ(l.GetPixel(3, 1), ROJO);
  EXPECT_EQ(l.GetPixel(4, 0), AZUL);
  l.Redimensionar(0, 3);
  EXPECT_EQ(l.Ancho(), 0);
  l.Rectangle(0, 0, 2, 2);
  l.Redimensionar(2, 2);
  EXPECT_EQ(l.GetPixel(1, 1), BLANCO);
}

TEST(LienzoQImage, Colores) {
  const std::pair<TColor, QRgb> casos[] = {
      {0x000000, 0xFF000000}, {0x0000FF, 0xFFFF0000}, {0x00FF00, 0xFF00FF00},
      {0xFF0000, 0xFF0000FF}, {0x123456, 0xFF563412},
  };
  for (auto [t, q] : casos) {
    EXPECT_EQ(rgb_de_color(t), q);
    EXPECT_EQ(color_de_rgb(q), t);
  }
  EXPECT_EQ(rgb_de_color(TColor(0x8000000F)), 0xFFC0C0C0u);  // button face
}

// ---- The recorder --------------------------------------------------------------------------

TEST(LienzoGrabador, GrabaLasLlamadasEnOrdenConSuEstado) {
  LienzoGrabador g;
  g.lapiz.color = ROJO;
  g.MoveTo(1, 2);
  g.LineTo(3, 4);
  g.lapiz.ancho = 3;
  g.pincel.estilo = PINCEL_NULO;
  g.Rectangle(0, 0, 4, 4);
  g.FillRect(1, 1, 2, 2);
  g.Ellipse(5, 6, 7, 8);
  g.Arc(0, 0, 10, 10, 10, 5, 5, 0);
  g.Polygon({{0, 0}, {4, 0}, {0, 4}});
  g.Polyline({{1, 1}, {2, 2}});
  g.fuente.nombre = "Arial";
  g.fuente.negrita = true;
  g.TextOut(3, 4, "abc");
  g.SetPixel(5, 5, AZUL);
  LienzoGrabador otro;
  g.CopiarBloque(1, 2, 3, 4, otro, 5, 6, BLOQUE_AND);
  (void)g.TextExtent("zz");
  (void)g.GetPixel(0, 0);

  const std::vector<std::string> esperado = {
      "MoveTo 1 2",
      "LineTo 3 4",
      "Rectangle 0 0 4 4",
      "FillRect 1 1 2 2",
      "Ellipse 5 6 7 8",
      "Arc 0 0 10 10 10 5 5 0",
      "Polygon (0,0) (4,0) (0,4)",
      "Polyline (1,1) (2,2)",
      "TextOut 3 4 \"abc\"",
      "SetPixel 5 5 16711680",
      "CopiarBloque 1 2 3 4 5 6 2",
  };
  EXPECT_EQ(g.Descripciones(), esperado);
  const auto& ll = g.Llamadas();
  ASSERT_EQ(ll.size(), esperado.size());
  EXPECT_EQ(ll[1].lapiz.ancho, 1);
  EXPECT_EQ(ll[1].lapiz.color, ROJO);
  EXPECT_EQ(ll[2].lapiz.ancho, 3);
  EXPECT_EQ(ll[1].pincel.estilo, PINCEL_SOLIDO);
  EXPECT_EQ(ll[2].pincel.estilo, PINCEL_NULO);
  EXPECT_EQ(ll[8].fuente.nombre, "Arial");
  EXPECT_TRUE(ll[8].fuente.negrita);
  EXPECT_FALSE(ll[7].fuente.negrita);
  EXPECT_EQ(ll[10].origen, &otro);
  EXPECT_EQ(g.Contar(LLAMADA_LINE_TO), 1);
  EXPECT_EQ(g.PosicionLapiz(), (punto_lienzo{3, 4}));
}

TEST(LienzoGrabador, MedidasPixelesYConsultas) {
  LienzoGrabador g(10, 10);
  const std::pair<std::string, int> textos[] = {{"", 0}, {"a", 7}, {"abc", 21}, {"ñé", 14}};
  for (const auto& [t, ancho] : textos) {
    EXPECT_EQ(g.TextExtent(t), (tamano_texto{ancho, 16})) << t;
    EXPECT_EQ(g.TextWidth(t), ancho);
    EXPECT_EQ(g.TextHeight(t), 16);
  }
  EXPECT_TRUE(g.Llamadas().empty());
  EXPECT_EQ(g.GetPixel(-1, 0), -1);
  EXPECT_EQ(g.GetPixel(10, 0), -1);
  EXPECT_EQ(g.GetPixel(3, 3), BLANCO);
  g.SetPixel(3, 3, ROJO);
  g.SetPixel(30, 3, ROJO);
  EXPECT_EQ(g.GetPixel(3, 3), ROJO);
  g.registrar_consultas = true;
  (void)g.TextExtent("x");
  (void)g.GetPixel(1, 2);
  const std::vector<std::string> esperado = {"SetPixel 3 3 255", "SetPixel 30 3 255",
                                             "TextExtent \"x\"", "GetPixel 1 2"};
  EXPECT_EQ(g.Descripciones(), esperado);
  g.Vaciar();
  EXPECT_TRUE(g.Llamadas().empty());
}

// ---- Pictures, text background, the one-call wide pen ----------------------------------------

TEST(LienzoQImage, ImagenesSinEscalaYEstiradas) {
  const std::vector<uint32_t> px = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF,
                                    0x000000, 0x123456, 0x654321, 0x0F0F0F};  // 4 x 2, RGB
  const imagen_lienzo img{4, 2, px};
  LienzoQImage l(10, 6, BLANCO);
  l.DibujarImagen(-1, 5, img);                       // clipped on the left and at the bottom
  EXPECT_EQ(l.GetPixel(0, 5), 0x00FF00 & 0x00FF00);  // picture (1, 0): green
  EXPECT_EQ(l.GetPixel(2, 5), BLANCO);               // picture (3, 0): white
  EXPECT_EQ(l.GetPixel(1, 5), color_de_rgb(0xFF0000FF));
  LienzoQImage e(8, 4, NEGRO);
  e.EstirarImagen(8, 4, 0, 0, img);  // corners either way round
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 8; ++x) {
      EXPECT_EQ(e.GetPixel(x, y), color_de_rgb(0xFF000000 | px[size_t((y / 2) * 4 + x / 2)]))
          << x << "," << y;
    }
  }
  // A size the pixels do not back draws nothing.
  const imagen_lienzo corta{100, 100, px};
  LienzoQImage n(4, 4, BLANCO);
  n.DibujarImagen(0, 0, corta);
  n.EstirarImagen(0, 0, 4, 4, corta);
  EXPECT_EQ(n.GetPixel(0, 0), BLANCO);
  n.EstirarImagen(INT_MIN, INT_MIN, INT_MAX, INT_MAX, img);  // (0, 0) is the picture's middle
  EXPECT_EQ(n.GetPixel(0, 0), color_de_rgb(0xFF000000 | px[6]));
  LienzoGrabador g;
  g.DibujarImagen(1, 2, img);
  g.EstirarImagen(1, 2, 3, 4, img);
  EXPECT_EQ(g.Descripciones(),
            (std::vector<std::string>{"DibujarImagen 1 2 4 2", "EstirarImagen 1 2 3 4 4 2"}));
}

TEST(Lienzo, FondoDeTextoYLapizDeUnaLlamada) {
  LienzoGrabador g;
  g.FondoTexto(-1);
  EXPECT_EQ(g.pincel.estilo, PINCEL_NULO);
  g.FondoTexto(ROJO);
  EXPECT_EQ(g.pincel.estilo, PINCEL_SOLIDO);
  EXPECT_EQ(g.pincel.color, ROJO);
  g.lapiz = {AZUL, 1, LAPIZ_PUNTEADO, MODO_XOR};
  const lapiz_lienzo antes = g.lapiz;
  {
    lapiz_solido_temporal ancho(g, ROJO, 5);
    g.LineTo(3, 3);
    g.lapiz.ancho = 9;  // whatever happens meanwhile
  }
  EXPECT_EQ(g.lapiz, antes);
  EXPECT_EQ(g.Llamadas()[0].lapiz.ancho, 5);
  EXPECT_EQ(g.Llamadas()[0].lapiz.estilo, LAPIZ_SOLIDO);
  EXPECT_EQ(g.Llamadas()[0].lapiz.modo, MODO_XOR);
  LienzoQImage l(4, 4);
  EXPECT_EQ(l.PuntosPorPulgada(), 96);
  EXPECT_EQ(l.papel, PAPEL_VISTA_PREVIA);
  LienzoQImage t(60, 20, BLANCO);
  t.fuente.color = AZUL;
  t.FondoTexto(ROJO);
  t.TextOut(0, 0, "Wg");
  EXPECT_EQ(t.GetPixel(1, 1), ROJO);  // opaque
  LienzoQImage u(60, 20, BLANCO);
  u.fuente.color = AZUL;
  u.FondoTexto(-1);
  u.TextOut(0, 0, "Wg");
  EXPECT_EQ(u.GetPixel(1, 1), BLANCO);  // transparent
}

}  // namespace
