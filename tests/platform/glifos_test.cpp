// The buttons' glyphs: every number at both sizes, drawn and no two alike; only their names load.
#include "platform/glifos.h"

#include <gtest/gtest.h>

#include <QImage>
#include <string>
#include <vector>

namespace {

// Checks the button glyphs by rendering them to images: which numbers exist, which names load, and
// how the colour buttons are framed. This helper counts the pixels that are not fully transparent,
// which tells a drawn glyph from an empty one.
int pixeles_dibujados(const QImage& g) {
  int n = 0;
  for (int y = 0; y < g.height(); ++y)
    for (int x = 0; x < g.width(); ++x) n += qAlpha(g.pixel(x, y)) > 0;
  return n;
}

TEST(Glifos, LosCientoUnoEnAmbosTamanosDibujadosYDistintos) {
  std::vector<int> esperados;
  // 104 numbers less the three gaps leave 101.
  for (int n = 1; n <= 104; ++n)
    if (n != 24 && n != 26 && n != 32) esperados.push_back(n);
  EXPECT_EQ(numeros_glifos(), esperados);
  for (const char* sufijo : {"", "_23"}) {
    const int lado = *sufijo ? 23 : 18;
    SCOPED_TRACE(lado);
    std::vector<std::pair<int, QImage>> vistos;
    for (int n : esperados) {
      const QImage g = CargarGlifo("BP" + std::to_string(n) + sufijo).toImage();
      ASSERT_EQ(g.size(), QSize(lado, lado)) << n;
      // Drawn: even the plain point's glyph covers a dozen pixels.
      EXPECT_GE(pixeles_dibujados(g), 12) << n;
      // Each glyph is compared with all earlier ones of its size, so a repeated drawing is
      // reported with both numbers.
      for (const auto& [otro, imagen] : vistos) EXPECT_NE(g, imagen) << n << " and " << otro;
      vistos.emplace_back(n, g);
    }
  }
}

TEST(Glifos, SoloSusNombresCarganUnGlifo) {
  // Gaps, numbers out of range, leading zeros, lower case, stray characters and unknown suffixes
  // must all give a null pixmap, not a near match.
  for (const char* nombre : {"BP24", "BP26_23", "BP32", "BP0", "BP070", "BP105", "BP70_18", "bp70",
                             "BP", "BP_23", "BP70_23x", "BP7 0", "XBP70", "BP-1", "BP1000"})
    EXPECT_TRUE(CargarGlifo(nombre).isNull()) << nombre;
  EXPECT_TRUE(glifo_numero(70, 0).isNull());
  EXPECT_EQ(CargarGlifo("BP70").size(), QSize(18, 18));
  EXPECT_EQ(CargarGlifo("BP70_23").size(), QSize(23, 23));
}

// A colour button shows its colour inside a black frame, 2 pixels wide small and 3 large.
TEST(Glifos, LosColoresEnUnCuadroNegro) {
  struct caso {
    int numero;
    QColor color;
  };
  const caso casos[] = {{85, QColor(0, 255, 255)},  {100, QColor(255, 0, 0)},
                        {83, QColor(0, 128, 192)},  {86, QColor(255, 255, 255)},
                        {104, QColor(128, 128, 255)}, {94, QColor(0, 0, 0)}};
  for (const caso& c : casos)
    for (int lado : {18, 23}) {
      SCOPED_TRACE(testing::Message() << c.numero << " at " << lado);
      const QImage g = glifo_numero(c.numero, lado).toImage();
      // At 18 pixels the frame covers 0 to 1 and 16 to 17, at 23 it covers 0 to 2 and 20 to 22.
      // The points checked sit on both sides of that edge: (borde, borde) is the first coloured
      // pixel and borde - 1 the last black one.
      const int borde = lado == 23 ? 3 : 2;
      EXPECT_EQ(g.pixelColor(lado / 2, lado / 2), c.color);
      EXPECT_EQ(g.pixelColor(borde, borde), c.color);
      for (QPoint p : {QPoint(0, 0), QPoint(borde - 1, lado / 2), QPoint(lado - 1, lado - 1),
                       QPoint(lado / 2, lado - borde)})
        EXPECT_EQ(g.pixelColor(p), QColor(0, 0, 0)) << p.x() << "," << p.y();
    }
}

}  // namespace
