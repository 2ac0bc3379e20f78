// Speed buttons keep one button down per group and window; pop-up menus lay out columns.
#include "platform/boton_rapido.h"

#include <gtest/gtest.h>

#include <QWidget>

#include "platform/cursores.h"
#include "platform/menu_emergente.h"

namespace {

TEST(BotonRapido, UnoAbajoPorGrupoYVentana) {
  QWidget v1, v2;
  BotonRapido a(&v1, 11), b(&v1, 11), c(&v1, 22), otra(&v2, 11);
  int clics = 0;
  b.OnClick = [&] { ++clics; };
  a.FijarDown(true);
  c.FijarDown(true);
  otra.FijarDown(true);
  b.Click();
  EXPECT_EQ(clics, 1);
  EXPECT_TRUE(b.Down());
  EXPECT_FALSE(a.Down());
  EXPECT_TRUE(c.Down());     // another group
  EXPECT_TRUE(otra.Down());  // another window
  // Down and at once up leaves the whole group released.
  a.FijarDown(true);
  a.FijarDown(false);
  EXPECT_FALSE(a.Down());
  EXPECT_FALSE(b.Down());
  // A second click keeps a speed button down.
  b.Click();
  b.Click();
  EXPECT_TRUE(b.Down());
}

TEST(MenuEmergente, ColumnasYRespuesta) {
  MenuEmergente m;
  for (int j = 0; j < 45; ++j) m.Anadir("e" + std::to_string(j), j, j > 0 && j % 20 == 0);
  EXPECT_EQ(m.NumColumnas(), 3);
  EXPECT_EQ(m.Columna(19), 0);
  EXPECT_EQ(m.Columna(20), 1);
  EXPECT_EQ(m.Columna(44), 2);
  EXPECT_EQ(m.Columna(45), -1);
  for (int respuesta : {7, -1, 45, 1000}) {
    fijar_respondedor_menu([&](const MenuEmergente&) { return respuesta; });
    EXPECT_EQ(m.Mostrar(nullptr, 0, 0), respuesta == 7 ? 7 : -1) << respuesta;
  }
  fijar_respondedor_menu(nullptr);
}

TEST(Cursores, SeDibujanPorNombre) {
  EXPECT_EQ(cargar_cursor(CURSOR_ZOOM, "ZOOM"), 1);
  EXPECT_EQ(cursor_registrado(CURSOR_ZOOM), 1);
  EXPECT_EQ(cursor_de_numero(CURSOR_ZOOM).pixmap().width(), 32);
  EXPECT_EQ(cargar_cursor(0, "ZOOM"), 0);
  EXPECT_EQ(cargar_cursor(25, "ZOOM"), 0);
  EXPECT_EQ(cargar_cursor(CURSOR_CON, "NADA"), 0);
  EXPECT_EQ(cursor_de_numero(CURSOR_FLECHA).shape(), Qt::ArrowCursor);
}

}  // namespace
