// Tests of the canvas: pen modes, block copies, off-image pixels, text, pictures, recorder.
#include "platform/lienzo.h"

#include <gtest/gtest.h>

#include "tests/comun/lienzo_prueba.h"

namespace {

using namespace lienzo_prueba;

// ---- Pen modes -----------------------------------------------------------------------------

void dibujar_de_todo(Lienzo& l) {
  // Starts outside the image so that clipping is exercised too. The shapes overlap and cross
  // themselves, and they run through thin, wide and dashed pens.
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
  // The pen is left dashed on return, so a caller that wants to repeat the same drawing must set
  // its pen again first.
  l.lapiz.estilo = LAPIZ_RAYA_PUNTO;
  l.Ellipse(1, 1, 31, 31);
}

TEST(LienzoQImage, XorDosVecesRestaura) {
  const TColor colores[] = {0xFFFFFF, 0x123456, 0x808080, 0x000001};
  // XOR undoes itself, since (d ^ k) ^ k = d, but only if the second pass touches exactly the same
  // pixels the same number of times, modulo two. The solid brush case shows that fills obey the
  // pen mode as well as outlines.
  for (TColor k : colores) {
    for (int con_pincel = 0; con_pincel < 2; ++con_pincel) {
      LienzoQImage l(32, 32);
      fondo_variado(l);
      // A deep copy, so the reference shares no pixels with the canvas about to be drawn on.
      const QImage antes = l.Imagen().copy();
      lapiz(l, k, 1, LAPIZ_SOLIDO, MODO_XOR);
      pincel(l, 0x0F0F0F, con_pincel ? PINCEL_SOLIDO : PINCEL_NULO);
      dibujar_de_todo(l);
      // Without this check a canvas that drew nothing would pass the restoration test.
      EXPECT_NE(l.Imagen(), antes);
      EXPECT_TRUE(todo_opaco(l));
      // dibujar_de_todo changed the style to dashes; without this reset the second pass would
      // start with other pixels and not cancel the first.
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
  // Worked on the low byte 33 with pen FF: XOR gives CC, and NOT XOR inverts that to 33 again. NOT
  // ignores the pen, so both of its rows give EEDDCC, and inverse copy ignores the destination.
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
    // A thin line leaves out its end point: from (1, 1) to (2, 1) it paints one pixel, and (2, 1)
    // must keep its colour.
    l.LineTo(2, 1);
    EXPECT_EQ(l.GetPixel(1, 1), c.esperado) << c.modo;
    EXPECT_EQ(l.GetPixel(2, 1), c.destino) << c.modo;
    EXPECT_TRUE(todo_opaco(l));
  }
}

TEST(LienzoQImage, ModoNotInvierteLaFigura) {
  LienzoQImage l(12, 12);
  fondo_variado(l);
  // The same background on a second canvas serves as the reference for the pixels before the
  // drawing.
  LienzoQImage copia(12, 12);
  fondo_variado(copia);
  lapiz(l, 0x123456, 1, LAPIZ_SOLIDO, MODO_NOT);
  pincel(l, 0x654321);
  // Right and bottom are exclusive, so columns 2 to 8 and rows 3 to 9 change. Outline and fill
  // must not both touch a pixel, because inverting it twice would bring the old colour back.
  l.Rectangle(2, 3, 9, 10);
  for (int y = 0; y < 12; ++y) {
    for (int x = 0; x < 12; ++x) {
      bool dentro = x >= 2 && x <= 8 && y >= 3 && y <= 9;
      TColor antes = copia.GetPixel(x, y);
      // The mask drops the high byte that the complement sets, as colours here use only the low 24
      // bits.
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
  // The last OR row reads per byte 0F|F0 = FF, 0F|00 = 0F, 0F|F0 = FF; the same destination under
  // AND with FF00F0 gives 0F0000, and under XOR F00FFF.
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
    // Position (2, 3) and size 4 by 2 cover columns 2 to 5 and rows 3 to 4; all other pixels must
    // keep the destination colour.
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
    // Each source pixel gets a value of its own, so a copy that is off by one row or column shows
    // up.
    for (int x = 0; x < 4; ++x) o.SetPixel(x, y, x + 10 * y);
  }
  LienzoQImage d(4, 4, BLANCO);
  d.CopiarBloque(-1, 2, 10, 10, o, 0, 0, BLOQUE_COPIA);  // dest and source both clip
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 4; ++x) {
      // Destination (x, y) takes source (x + 1, y - 2): (0, 3) gets (1, 1), which is 11. Column 3
      // would need source column 4, which does not exist, so it stays white.
      TColor e = (y >= 2 && x + 1 < 4) ? (x + 1) + 10 * (y - 2) : BLANCO;
      EXPECT_EQ(d.GetPixel(x, y), e) << x << "," << y;
    }
  }
  // Within one canvas, overlapping: the source is read before anything is written.
  o.CopiarBloque(1, 0, 3, 4, o, 0, 0, BLOQUE_COPIA);
  for (int y = 0; y < 4; ++y) {
    EXPECT_EQ(o.GetPixel(0, y), 10 * y);
    // Row 1 goes from 10, 11, 12, 13 to 10, 10, 11, 12. Copying in place from left to right would
    // smear 10 over the whole row.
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
  // Position plus size overflows an int here, so the clipping has to work in a wider type or
  // compare without adding.
  e.CopiarBloque(INT_MAX, INT_MAX, INT_MAX, INT_MAX, o, INT_MIN, INT_MIN, BLOQUE_XOR);
  EXPECT_EQ(e.GetPixel(0, 0), BLANCO);
}

// ---- Pixels and far coordinates ------------------------------------------------------------

TEST(LienzoQImage, PixelesFueraDeLaImagen) {
  // Includes the first column and row past each edge, as well as the int limits, where coordinate
  // arithmetic would overflow.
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
  // A default canvas has no pixels at all: reads give -1, and drawing calls must return without
  // creating any.
  LienzoQImage vacio;
  EXPECT_EQ(vacio.GetPixel(0, 0), -1);
  vacio.Rectangle(0, 0, 5, 5);
  vacio.TextOut(0, 0, "x");
  EXPECT_EQ(vacio.Ancho(), 0);
}

TEST(LienzoQImage, CoordenadasEnormesSonInofensivas) {
  // It fits in an int, but the distance from -G to G, 4000000000, does not, so widths and slopes
  // need wider arithmetic.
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
      // Covers the whole image last, so the check below does not depend on what the earlier shapes
      // left there.
      l.FillRect(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
      EXPECT_EQ(l.GetPixel(10, 10), ROJO);
    }
    LienzoQImage d(50, 40);
    lapiz(d, NEGRO, ancho);
    d.MoveTo(-G, -G);
    d.LineTo(G, G);
    // Clipping must not shift the line: after entering from far away it still has to hit each (i,
    // i) exactly.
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
    // The circle's diameter is G and its top touches (25, 20), so across 50 columns the arc is
    // practically flat. With width 5 the stroke covers rows 18 to 22, row 17 stays white, and row
    // 30 is inside but unfilled.
    c.Ellipse(25 - G / 2, 20, 25 + G / 2, 20 + G);
    EXPECT_EQ(c.GetPixel(25, 20), NEGRO);
    EXPECT_EQ(c.GetPixel(25, 20 - 1 - ancho / 2), BLANCO);
    EXPECT_EQ(c.GetPixel(25, 30), BLANCO);
  }
  const double segundos =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
  // The time limit fails an implementation that walks such lines or dashes pixel by pixel instead
  // of clipping first.
  EXPECT_LT(segundos, 5.0);
}

// ---- Text ----------------------------------------------------------------------------------

TEST(LienzoQImage, FamiliasYTamanos) {
  // Old family names map to installed substitutes without regard to case, and a family that needs
  // no substitute keeps its name.
  const std::pair<const char*, const char*> familias[] = {
      {"Arial", "Liberation Sans"},         {"MS Sans Serif", "Liberation Sans"},
      {"ms sans serif", "Liberation Sans"}, {"Times New Roman", "Liberation Serif"},
      {"Courier New", "Liberation Mono"},   {"DejaVu Sans", "DejaVu Sans"},
  };
  for (auto [de, a] : familias) EXPECT_EQ(familia_de_fuente(de).toStdString(), a);
  // Pixels are points * 96 / 72, rounded to nearest: 8 points give 10.67, so 11, and 10 points
  // give 13.33, so 13.
  const std::pair<int, int> tamanos[] = {{8, 11}, {9, 12}, {10, 13}, {12, 16}, {14, 19}, {72, 96}};
  for (auto [puntos, pixeles] : tamanos) {
    EXPECT_EQ(alto_fuente_pixeles(puntos), pixeles) << puntos;
    fuente_lienzo f;
    f.tamano = puntos;
    EXPECT_EQ(fuente_qt(f).pixelSize(), pixeles);
  }
  fuente_lienzo f;
  f.nombre = "Arial";
  // QFontInfo reports the font really matched, so this fails on a machine where the substitute
  // family is not installed.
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
    // The measured box is what the drawing is held to below, so measuring and drawing must use the
    // same font settings.
    const tamano_texto t = l.TextExtent("Hola, ZOLT");
    EXPECT_GT(t.ancho, 20) << c.nombre;
    EXPECT_GT(t.alto, 8) << c.nombre;
    EXPECT_EQ(l.TextWidth("Hola, ZOLT"), t.ancho);
    EXPECT_EQ(l.TextHeight("Hola, ZOLT"), t.alto);
    EXPECT_GT(l.TextWidth("Hola, ZOLT!"), t.ancho);
    // An offset from the corner, so that glyphs spilling out to the left or above the box would
    // land on checked pixels.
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
    // Letters cover less than half of their box; a box filled with the text colour would fail
    // here.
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
  // The empty brush keeps the text already drawn, and the exclusive far corner puts the frame on
  // column 59 and row 29.
  l.Rectangle(0, 0, 60, 30);
  l.TextOut(30, 2, "Wg");
  const QImage copia = l.Imagen();  // a copy taken here must not change later
  l.SetPixel(1, 1, ROJO);
  l.TextOut(2, 15, "Wg");
  // QImage shares its pixels between copies, so the canvas must detach before its next write or
  // this pixel would turn red.
  EXPECT_EQ(copia.pixel(1, 1), rgb_de_color(BLANCO));
  EXPECT_EQ(l.GetPixel(1, 1), ROJO);
  EXPECT_EQ(l.GetPixel(0, 0), NEGRO);
  EXPECT_EQ(l.GetPixel(59, 29), NEGRO);
  // Looks for the text drawn after the image was handed out, to show that the canvas still accepts
  // text from then on.
  int azules = 0;
  for (int y = 15; y < 30; ++y) {
    for (int x = 2; x < 30; ++x) azules += l.GetPixel(x, y) == AZUL;
  }
  EXPECT_GT(azules, 5);
  EXPECT_EQ(l.Imagen().format(), QImage::Format_RGB32);
}

TEST(LienzoQImage, Redimensionar) {
  LienzoQImage l(4, 4, ROJO);
  // The part common to both sizes keeps its pixels, and only new area takes the given colour:
  // column 3 stays red, column 4 is blue.
  l.Redimensionar(6, 2, AZUL);
  EXPECT_EQ(l.Ancho(), 6);
  EXPECT_EQ(l.Alto(), 2);
  EXPECT_EQ(l.GetPixel(3, 1), ROJO);
  EXPECT_EQ(l.GetPixel(4, 0), AZUL);
  l.Redimensionar(0, 3);
  EXPECT_EQ(l.Ancho(), 0);
  // Drawing at zero width must do nothing, and growing again afterwards starts from the default
  // white, not from the old red.
  l.Rectangle(0, 0, 2, 2);
  l.Redimensionar(2, 2);
  EXPECT_EQ(l.GetPixel(1, 1), BLANCO);
}

TEST(LienzoQImage, Colores) {
  // A TColor holds red in its low byte while a QRgb holds blue there, so 123456 becomes 563412
  // with an opaque alpha in front. Both directions are checked.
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
  // Changed between two calls on purpose: each record must hold its own copy of pen, brush and
  // font, so LineTo keeps width 1 while Rectangle shows 3.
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

  // Colours and operations are written as decimal numbers, so blue, FF0000, appears as 16711680
  // and BLOQUE_AND as 2. The two queries at the end leave no entry, because recording them is off
  // by default.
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
  // The source is noted by address, so the record can tell which canvas was copied from.
  EXPECT_EQ(ll[10].origen, &otro);
  EXPECT_EQ(g.Contar(LLAMADA_LINE_TO), 1);
  // Only MoveTo and LineTo moved the pen here; the shapes and text drawn later leave its position
  // alone.
  EXPECT_EQ(g.PosicionLapiz(), (punto_lienzo{3, 4}));
}

TEST(LienzoGrabador, MedidasPixelesYConsultas) {
  LienzoGrabador g(10, 10);
  // The recorder measures 7 pixels a character and 16 high without any real font. Characters
  // count, not bytes: the two accented letters take four bytes in UTF-8 but measure 14.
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
  // Lies outside the 10 by 10 area, so no pixel can change, yet the call is recorded like any
  // other.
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
  // Picture pixels are RGB while the canvas reads back TColor, so expected values go through
  // color_de_rgb; only symmetric colours such as green and white compare directly.
  const std::vector<uint32_t> px = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF,
                                    0x000000, 0x123456, 0x654321, 0x0F0F0F};  // 4 x 2, RGB
  const imagen_lienzo img{4, 2, px};
  LienzoQImage l(10, 6, BLANCO);
  l.DibujarImagen(-1, 5, img);                       // clipped on the left and at the bottom
  EXPECT_EQ(l.GetPixel(0, 5), 0x00FF00 & 0x00FF00);  // picture (1, 0): green
  EXPECT_EQ(l.GetPixel(2, 5), BLANCO);               // picture (3, 0): white
  EXPECT_EQ(l.GetPixel(1, 5), color_de_rgb(0xFF0000FF));
  LienzoQImage e(8, 4, NEGRO);
  // The far corner comes first and the picture must still not be mirrored. Doubling 4 by 2 to 8 by
  // 4 makes each source pixel a 2 by 2 block, hence the halved indices.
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
  // The middle is column 2 of row 1, that is index 1 * 4 + 2 = 6.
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
    // For its lifetime this sets colour, width and solid style but keeps the drawing mode. Leaving
    // the block puts back the whole saved pen, even after the width was changed inside.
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
  // The value -1 means no background, so the pixels between the letters must keep the canvas
  // colour.
  u.FondoTexto(-1);
  u.TextOut(0, 0, "Wg");
  EXPECT_EQ(u.GetPixel(1, 1), BLANCO);  // transparent
}

}  // namespace
