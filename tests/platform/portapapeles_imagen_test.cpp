// Pictures from any QImage format into the model's 32-bit pixels, and through the clipboard.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>

#include "model/elementos.h"
#include "model/imagen.h"
#include "platform/portapapeles.h"

namespace {

struct caso_conversion {
  const char* nombre;
  QImage imagen;
  int respuesta;
  uint32_t pixel0;  // the first pixel, 0x00RRGGBB, when read
};

QImage indexada() {
  QImage i(3, 2, QImage::Format_Indexed8);
  i.setColorTable({qRgb(255, 0, 0), qRgb(0, 0, 255)});
  i.fill(0);
  i.setPixel(1, 0, 1);
  return i;
}

QImage de_formato(QImage::Format f, QRgb c, int w = 2, int h = 2) {
  QImage i(w, h, f);
  if (f == QImage::Format_Mono) {
    i.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    i.fill(qGray(c) > 127 ? 1u : 0u);
  } else {
    i.fill(QColor::fromRgba(c));
  }
  return i;
}

TEST(ImagenPortapapeles, TablaDeConversion) {
  const int64_t lado = 4096;  // lado x lado is the cap
  static_assert(lado * lado == MAX_PIXELES_IMAGEN);
  const caso_conversion casos[] = {
      {"indexada", indexada(), 1, 0xFF0000},
      {"16 bits", de_formato(QImage::Format_RGB16, qRgb(0, 0, 255)), 1, 0x0000FF},
      // Half-transparent red: the colour is kept, the alpha dropped.
      {"alfa premultiplicado",
       de_formato(QImage::Format_ARGB32_Premultiplied, qRgba(255, 0, 0, 128)), 1, 0xFF0000},
      {"alfa", de_formato(QImage::Format_ARGB32, qRgba(0, 255, 0, 0)), 1, 0x00FF00},
      {"gris", de_formato(QImage::Format_Grayscale8, qRgb(128, 128, 128)), 1, 0x808080},
      {"vacia", QImage(), 0, 0},
      {"0 x 0", QImage(0, 0, QImage::Format_RGB32), 0, 0},
      {"el tope", de_formato(QImage::Format_Mono, qRgb(255, 255, 255), lado, lado), 1, 0xFFFFFF},
      {"tope + 1", de_formato(QImage::Format_Mono, qRgb(0, 0, 0), lado + 1, lado), -1, 0},
      // 4095 x 4097 = 4096 x 4096 - 1.
      {"tope - 1", de_formato(QImage::Format_Mono, qRgb(0, 0, 0), lado - 1, lado + 1), 1, 0},
  };
  for (const caso_conversion& c : casos) {
    SCOPED_TRACE(c.nombre);
    TBitmap b;
    b.ancho = 7;
    b.alto = 1;
    b.pixeles.assign(7, 1);
    EXPECT_EQ(bitmap_de_imagen(c.imagen, b), c.respuesta);
    if (c.respuesta != 1) {
      // Nothing of what was there before is left to paste.
      EXPECT_EQ(b.ancho, 0);
      EXPECT_TRUE(b.pixeles.empty());
      continue;
    }
    ASSERT_EQ(b.ancho, c.imagen.width());
    ASSERT_EQ(b.alto, c.imagen.height());
    ASSERT_EQ(b.pixeles.size(), size_t(b.ancho) * size_t(b.alto));
    EXPECT_EQ(b.pixeles[0], c.pixel0);
    for (uint32_t p : b.pixeles)
      if (p >> 24) {
        ADD_FAILURE() << "alpha byte kept";
        break;
      }
  }
  // Pixels by place: the indexed picture's second pixel is blue.
  TBitmap b;
  ASSERT_EQ(bitmap_de_imagen(indexada(), b), 1);
  EXPECT_EQ(b.pixeles[1], 0x0000FFu);
  EXPECT_EQ(b.pixeles[3], 0xFF0000u);
}

TEST(ImagenPortapapeles, IdaYVueltaPorElPortapapeles) {
  QClipboard* c = QGuiApplication::clipboard();
  ASSERT_NE(c, nullptr);
  QImage img(5, 3, QImage::Format_RGB32);
  img.fill(qRgb(255, 0, 0));
  img.setPixel(4, 2, qRgb(0, 0, 255));
  poner_imagen_portapapeles(img);
  EXPECT_EQ(portapapeles_tiene_bitmap(), 1);
  TBitmap b;
  ASSERT_EQ(leer_bitmap_portapapeles(b), 1);
  ASSERT_EQ(b.ancho, 5);
  ASSERT_EQ(b.alto, 3);
  EXPECT_EQ(b.pixeles[0], 0xFF0000u);
  EXPECT_EQ(b.pixeles[14], 0x0000FFu);
  // A clipboard with only text gives nothing, and empties what was read before.
  c->setText("texto");
  EXPECT_EQ(leer_bitmap_portapapeles(b), 0);
  EXPECT_EQ(b.ancho, 0);
  c->clear();
  EXPECT_EQ(leer_bitmap_portapapeles(b), 0);
}

}  // namespace
