// Text on a canvas of more dots per inch: p points are p x n / 72 pixels high, boxes and
// extents alike; the screen's canvas stays at 96.
#include <gtest/gtest.h>

#include <QFontMetrics>

#include "platform/lienzo_qimage.h"

namespace {

TEST(LienzoResolucion, TextoEnPapel) {
  EXPECT_EQ(alto_fuente_pixeles(8), 11);
  EXPECT_EQ(alto_fuente_pixeles(8, 150), 17);
  EXPECT_EQ(alto_fuente_pixeles(10, 300), 42);
  LienzoQImage pantalla(200, 100), papel(200, 100);
  papel.puntos_por_pulgada = 150;
  for (Lienzo* c : {static_cast<Lienzo*>(&pantalla), static_cast<Lienzo*>(&papel)}) {
    c->fuente.nombre = "Arial";
    c->fuente.tamano = 8;
  }
  fuente_lienzo f;
  f.nombre = "Arial";
  f.tamano = 8;
  EXPECT_EQ(fuente_qt(f, 150).pixelSize(), 17);
  EXPECT_EQ(papel.TextExtent("Hg").alto, QFontMetrics(fuente_qt(f, 150)).height());
  EXPECT_EQ(pantalla.TextExtent("Hg").alto, QFontMetrics(fuente_qt(f)).height());
  EXPECT_GT(papel.TextWidth("Hg"), pantalla.TextWidth("Hg"));
  // A resolution changed after a text was measured applies to the next one.
  papel.puntos_por_pulgada = 96;
  EXPECT_EQ(papel.TextExtent("Hg"), pantalla.TextExtent("Hg"));
}

}  // namespace
