// Tests of the canvas: the old pixel rules of shapes, lines, wide and dotted pens, arcs.
#include "platform/lienzo.h"

#include <gtest/gtest.h>

#include "tests/comun/lienzo_prueba.h"

namespace {

using namespace lienzo_prueba;

// One drawing and its picture: esperado holds a string per canvas row and a character per pixel,
// '#' for the black pen, 'r' for the red brush and '.' for untouched white. The whole picture is
// compared, so a stray pixel outside the shape fails the case too.
struct caso_arte {
  const char* nombre;
  int x1, y1, x2, y2;
  bool relleno;
  std::vector<std::string> esperado;
};

// The box is half-open: corners (0,0) and (4,4) cover 0..3 both ways, with pen on 0 and 3 and
// brush on 1..2. Reversed corners must be put in order before the far edge is dropped, or the
// second case would cover 1..4. Equal x coordinates leave nothing to draw, and a box partly off
// the canvas keeps its shape: -2..2 shows its right and bottom edges at 2.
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
    // The canvas size has to match the pictures, six rows of six characters.
    LienzoQImage l(6, 6);
    lapiz(l, NEGRO);
    pincel(l, ROJO, c.relleno ? PINCEL_SOLIDO : PINCEL_NULO);
    l.Rectangle(c.x1, c.y1, c.x2, c.y2);
    EXPECT_EQ(arte(l), c.esperado) << c.nombre;
  }
}

// With no pen the brush also takes the outline's pixels, so the full 4x4 block is red and not just
// its 2x2 inside.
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
      // A fill that followed this XOR mode would leave 0xFFFF00 on the white canvas, not the plain
      // red of lleno.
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
  // White XOR red, 0xFFFFFF ^ 0x0000FF, is 0xFFFF00; (3,3) is the last pixel of the box and (4,4)
  // the first one outside it.
  EXPECT_EQ(x.GetPixel(0, 0), 0xFFFF00);
  EXPECT_EQ(x.GetPixel(3, 3), 0xFFFF00);
  EXPECT_EQ(x.GetPixel(4, 4), BLANCO);
  // No brush: FillRect does nothing.
  pincel(x, AZUL, PINCEL_NULO);
  x.FillRect(0, 0, 6, 6);
  // This pixel lies outside the square drawn above and is still white, so any paint from FillRect
  // would show here.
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
      // The left and top outline at 2 widens to 1..3 and the right and bottom one at 7 to 6..8.
      // That leaves 4..5 for the brush and white below 1 and above 8.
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
    // Pen and brush are both black, so a filled case shows outline and fill as one shape, and a
    // gap between them would appear as a dot.
    pincel(l, NEGRO, c.relleno ? PINCEL_SOLIDO : PINCEL_NULO);
    l.Ellipse(c.x1, c.y1, c.x2, c.y2);
    EXPECT_EQ(arte(l), c.esperado) << c.nombre;
  }
}

// Two colours show what the one-colour discs cannot: the brush reaches the outline on every row
// without leaving white between them or spilling past it.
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
  // Even and odd sides, a narrow box and a flat one, then wide pens. The third box is 3 pixels
  // wide, columns 5..7, so column 6 alone is left for the brush.
  const caja cajas[] = {{2, 3, 12, 9, 1},  {1, 1, 20, 20, 1}, {5, 2, 8, 30, 1},
                        {0, 0, 31, 17, 1}, {4, 4, 25, 25, 3}, {6, 6, 23, 23, 5}};
  for (const caja& k : cajas) {
    LienzoQImage l(40, 40);
    lapiz(l, NEGRO, k.ancho_lapiz);
    pincel(l, ROJO);
    l.Ellipse(k.x1, k.y1, k.x2, k.y2);
    conjunto s = pixeles(l);
    // Without a single pixel the loop below would check nothing, so the test stops here.
    ASSERT_FALSE(s.empty());
    // Pixels the pen reaches beyond its centre line on each side: 0, 1 and 2 for widths 1, 3 and
    // 5.
    int h = k.ancho_lapiz / 2;
    // Start values outside the 40x40 canvas, so the first pixel visited replaces all four.
    int xmin = 99, xmax = -1, ymin = 99, ymax = -1;
    for (auto [x, y] : s) {
      xmin = std::min(xmin, x);
      xmax = std::max(xmax, x);
      ymin = std::min(ymin, y);
      ymax = std::max(ymax, y);
      // Mirror images across the box's centre lines are set too, in the same colour.
      int mx = k.x1 + k.x2 - 1 - x, my = k.y1 + k.y2 - 1 - y;
      // The last column is x2 - 1, hence the -1 in the mirror: a box from 2 to 12 covers 2..11,
      // and x = 2 pairs with 2 + 12 - 1 - 2 = 11.
      EXPECT_EQ(l.GetPixel(mx, y), l.GetPixel(x, y)) << x << "," << y;
      EXPECT_EQ(l.GetPixel(x, my), l.GetPixel(x, y)) << x << "," << y;
    }
    // The box 4..25 with a pen of 3 must span 4 - 1 = 3 to 25 - 1 + 1 = 25.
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
  // Written in the order of the stroke for reading, but compared as a set, so order and repeated
  // pixels go unchecked here.
  std::vector<std::pair<int, int>> esperado;
};

// A line paints its start and stops one pixel short of its end, whichever way it runs. With slope
// 1/2 the heights at x = 1 and x = 3 are 0.5 and 1.5, and both round up, to 1 and 2. A start off
// the canvas loses just the pixels that fall outside: from -3 to 2, columns 0 and 1 remain.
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
    // The pen moves to the end point even though that pixel is not painted, so that the next
    // LineTo begins by painting it.
    EXPECT_EQ(l.PosicionLapiz(), (punto_lienzo{c.x1, c.y1})) << c.nombre;
  }
}

TEST(LienzoQImage, LineasSeguidasNoRepitenPixeles) {
  // In XOR mode a pixel drawn twice would vanish: the joints of a path are drawn once.
  LienzoQImage l(10, 10);
  // White XOR white gives black, and a second pass over the same pixel would turn it white again.
  lapiz(l, BLANCO, 1, LAPIZ_SOLIDO, MODO_XOR);
  l.MoveTo(1, 1);
  l.LineTo(6, 1);
  l.LineTo(6, 6);
  l.LineTo(1, 6);
  l.LineTo(1, 1);
  conjunto s = pixeles(l, BLANCO);
  // Four sides of 5 pixels each. The last line stops before (1,1), which the first line has
  // already painted.
  EXPECT_EQ(s.size(), 20u);
  for (auto [x, y] : s) EXPECT_EQ(l.GetPixel(x, y), NEGRO);
  EXPECT_TRUE(s.count({6, 1}) && s.count({6, 6}) && s.count({1, 6}) && s.count({1, 1}));
}

TEST(LienzoQImage, PolylineYPolygon) {
  LienzoQImage l(8, 8);
  lapiz(l, NEGRO);
  // The pen waits away from the path: Polyline must neither draw from this point nor move it, as
  // the position check below confirms.
  l.MoveTo(7, 7);
  l.Polyline({{0, 0}, {3, 0}, {3, 3}});
  // The joint (3,0) is there, but the final point (3,3) is left out, as with LineTo.
  conjunto esperado = {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {3, 1}, {3, 2}};
  EXPECT_EQ(pixeles(l), esperado);
  EXPECT_EQ(l.PosicionLapiz(), (punto_lienzo{7, 7}));

  struct caso {
    const char* nombre;
    bool con_lapiz;
    std::vector<std::string> esperado;
  };
  // The same four points give different sizes. The fill alone covers 0..3, while the outline runs
  // through the vertices themselves and so reaches row and column 4.
  const caso casos[] = {
      {"sin lapiz", false, {"rrrr..", "rrrr..", "rrrr..", "rrrr..", "......", "......"}},
      {"con lapiz", true, {"#####.", "#rrr#.", "#rrr#.", "#rrr#.", "#####.", "......"}},
  };
  for (const caso& c : casos) {
    LienzoQImage p(6, 6);
    lapiz(p, NEGRO, 1, c.con_lapiz ? LAPIZ_SOLIDO : LAPIZ_NULO);
    pincel(p, ROJO);
    // The first point is not repeated at the end; the left side of the outline comes from Polygon
    // closing the figure itself.
    p.Polygon({{0, 0}, {4, 0}, {4, 4}, {0, 4}});
    EXPECT_EQ(arte(p), c.esperado) << c.nombre;
  }
  // A triangle: the fill stays left of and above its right and bottom edges.
  LienzoQImage t(6, 6);
  lapiz(t, NEGRO, 1, LAPIZ_NULO);
  pincel(t, ROJO);
  t.Polygon({{0, 0}, {4, 0}, {0, 4}});
  // The slanted edge is x + y = 4, so row y keeps columns 0 to 3 - y: four pixels in row 0, one in
  // row 3 and none in row 4.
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
      // Column 15 is ten pixels from either end of the line, so the shape of the pen's ends has no
      // effect on the count of rows.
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

// The gaps of a styled line take the brush colour when the brush is solid and leave the canvas as
// it was when there is none. The exact dash lengths are not fixed here, just loose minimums for
// pen and gap.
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
      // Every pixel of the row is either pen or the expected gap colour; a third colour would make
      // the sum fall short of 100.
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
  // The end point x = 38 is included: a wide pen covers it, unlike the one-pixel pen.
  for (int x = 2; x <= 38; ++x) EXPECT_EQ(a.GetPixel(x, 3), NEGRO) << x;
  // A dotted circle has gaps, all on the solid circle.
  LienzoQImage c1(40, 40), c2(40, 40);
  lapiz(c1, NEGRO, 1, LAPIZ_PUNTEADO);
  lapiz(c2, NEGRO);
  // With no brush the gaps and the inside stay white, so the sets below hold pen pixels alone.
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

// Returns a mask of the quadrants that hold at least one pixel; y grows downwards, so dy < 0 is
// north. Pixels on the axes are skipped because an arc ending at N or E may set that pixel without
// entering the next quadrant. One pixel sets a bit, so the mask tells where an arc goes, not that
// it is unbroken.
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
  // The four extremes of the circle in the box 0..21, which covers pixels 0..20 around the centre
  // (10,10).
  const punto_lienzo E{20, 10}, N{10, 0}, O{0, 10}, S{10, 20};
  struct caso {
    const char* nombre;
    // These give directions from the centre and need not lie on the circle: (13,10) is inside it
    // and (40,10) outside, yet both mean east. Equal directions give the full circle, not an empty
    // arc.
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
  // The solid ellipse of the same box is the reference: an arc may use no pixel outside it.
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
      // The quadrant mask would miss a gap, so a full turn is compared pixel by pixel with the
      // ellipse.
      EXPECT_EQ(s, circulo) << c.nombre;
    }
  }
  // A quarter and the other three quarters make the whole circle.
  LienzoQImage a(21, 21);
  lapiz(a, NEGRO, 1, LAPIZ_SOLIDO, MODO_COPIA);
  // East to north, then north to east the long way round. The union must leave no gap where the
  // two meet; in copy mode an end pixel painted by both arcs makes no difference.
  a.Arc(0, 0, 21, 21, 20, 10, 10, 0);
  a.Arc(0, 0, 21, 21, 10, 0, 20, 10);
  EXPECT_EQ(pixeles(a), circulo);
}

}  // namespace
