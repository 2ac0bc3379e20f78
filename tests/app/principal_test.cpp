// The main window: starts offscreen, shows its plane in the background colour, closes cleanly.
#include "app/principal.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>

#include "platform/lienzo_qimage.h"
#include "platform/mensajes.h"

namespace {

TEST(VentanaPrincipal, MuestraElPlanoYSeCierra) {
  auto* v = new TForm1();
  v->show();
  QApplication::processEvents();
  ASSERT_NE(g_doc_actual, nullptr);
  EXPECT_EQ(g_documentos[0], g_doc_actual);
  EXPECT_LT(g_doc_actual->izquierda, 0);
  EXPECT_GT(g_doc_actual->arriba, 0);
  EXPECT_GT(g_doc_actual->arriba, g_doc_actual->abajo);

  g_doc_actual->color_fondo = 0x0000FF;  // red, as 0x00BBGGRR
  v->Redibujar();
  const QImage pantalla = v->grab().toImage();
  EXPECT_EQ(pantalla.pixelColor(pantalla.width() / 2, pantalla.height() / 2), QColor(255, 0, 0));
  v->close();
  delete v;
  EXPECT_EQ(g_doc_actual, nullptr);
  EXPECT_EQ(g_documentos[0], nullptr);
}

TEST(VentanaPrincipal, UnArchivoQueAunNoSeLeeLoDiceClaramente) {
  std::vector<mensaje_mostrado> vistos;
  fijar_respondedor_mensajes([&](const mensaje_mostrado& m) {
    vistos.push_back(m);
    return RESPUESTA_ACEPTAR;
  });
  TForm1 v;
  EXPECT_EQ(v.AbrirArchivo("/tmp/una figura.ZLT"), 0);
  ASSERT_EQ(vistos.size(), 1u);
  EXPECT_EQ(vistos[0].titulo, "ZOLT");
  EXPECT_NE(vistos[0].texto.find("/tmp/una figura.ZLT"), std::string::npos);
  EXPECT_EQ(contar_elementos(g_doc_actual->primero), 0);
  fijar_respondedor_mensajes(nullptr);
}

}  // namespace
