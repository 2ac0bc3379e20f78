// The view transform, the plane and window edges, the scroll bars, the visible disc, placement.
#include "view/vista.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

#include "platform/lienzo_grabador.h"
#include "tests/comun/construccion.h"

namespace {

// Checks the conversions between plane and pixels and the window geometry built on them, with
// globals standing for the window: the current document, the drawing scale and the fields of the
// form. World y grows upwards and screen y downwards, so arriba is the larger y and vertical
// differences change sign. Later tests count on values such as a plane of 3000 and a scale of 1,
// which are put back by plain assignment at the end of the tests that change them.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// Halves go away from zero and results stay within int32_t; NaN gives 0. The limits matter because
// converting an out-of-range double to an integer is undefined in C++.
TEST(Vista, RedondearEntero) {
  const std::pair<double, int32_t> casos[] = {
      {2.5, 3},          {-2.5, -3},   {-2.3, -2},
      {2.7, 3},          {0.49999, 0}, {1e300, INT_MAX},
      {-1e300, INT_MIN}, {NaN, 0},     {2147483646.6, INT_MAX},
  };
  for (auto [x, r] : casos) EXPECT_EQ(redondear_entero(x), r) << x;
}

// A pixel is the distance from the view's left or top edge times the scale. One unusable
// coordinate marks both as PIXEL_FUERA, so a caller never gets half a point.
TEST(Vista, MundoAPantallaYVuelta) {
  documento_de_prueba d;
  d.doc->izquierda = -450;
  d.doc->arriba = 320;
  g_escala_dibujo = 1;
  struct caso {
    double x, y;
    int32_t px, py;
  };
  const caso casos[] = {
      {-450, 320, 0, 0},
      {-449.5, 319.5, 1, 1},  // halves away from zero
      {-450.5, 320.5, -1, -1},
      {2e10, 0, PIXEL_FUERA, PIXEL_FUERA},
      {0, -2e10, PIXEL_FUERA, PIXEL_FUERA},
      {NaN, 0, PIXEL_FUERA, PIXEL_FUERA},
      {0, NaN, PIXEL_FUERA, PIXEL_FUERA},
      // Below the 1e10 test a far point still fits, clamped with room for offsets.
      {9e9, -9e9, LIMITE_PIXEL, LIMITE_PIXEL},
      {-9e9, 9e9, -LIMITE_PIXEL, -LIMITE_PIXEL},
  };
  for (const caso& c : casos) {
    const punto_pantalla p = mundo_a_pantalla(c.x, c.y);
    EXPECT_EQ(p.x, c.px) << c.x << "," << c.y;
    EXPECT_EQ(p.y, c.py) << c.x << "," << c.y;
  }
  const punto_mundo w = pantalla_a_mundo(0, 0);
  EXPECT_EQ(w.x, -450);
  EXPECT_EQ(w.y, 320);
  // At a quarter scale x = -50 lies 400 units from the left edge, hence pixel 100. Going back,
  // pixel 100 is 400 units down, and 320 - 400 = -80.
  g_escala_dibujo = 0.25;
  EXPECT_EQ(mundo_a_pantalla(-50, 20).x, 100);
  EXPECT_EQ(pantalla_a_mundo(100, 100).y, -80);
  g_escala_dibujo = 1;
}

// With no document the origin is the top left corner of the plane, (-1500, 1500) for a size of
// 3000, and the background colour comes from the form.
TEST(Vista, SinDocumentoLaVentanaEsElPlano) {
  Documento_zolt* antes = g_doc_actual;
  g_doc_actual = nullptr;
  const punto_pantalla p = mundo_a_pantalla(-1500, 1500);
  EXPECT_EQ(p.x, 0);
  EXPECT_EQ(p.y, 0);
  EXPECT_EQ(color_fondo_actual(), g_formulario->color_fondo);
  g_doc_actual = antes;
}

TEST(Vista, LimitesDelPlanoYBordesDeLaVentana) {
  g_formulario->tamano_plano = 1000;
  fijar_limites_plano();
  EXPECT_EQ(g_bordes_plano[0].p1.x, -500);
  EXPECT_EQ(g_bordes_plano[0].p2.y, -500);
  EXPECT_EQ(g_bordes_plano[1].p1.y, 500);
  EXPECT_EQ(g_bordes_plano[2].p2.y, 500);
  EXPECT_EQ(g_bordes_plano[3].p1.x, 500);
  g_formulario->tamano_plano = 3000;
  // The edges are stored globally, so restoring the size alone would leave them at 500.
  fijar_limites_plano();
  Documento_zolt d;
  d.izquierda = -10;
  d.arriba = 20;
  d.derecha = 30;
  d.abajo = -40;
  fijar_vista(&d, 0);
  EXPECT_EQ(g_bordes_ventana[0].p1.y, -40);
  EXPECT_EQ(g_bordes_ventana[1].p2.x, 30);
  EXPECT_EQ(g_bordes_ventana[2].p1.x, -10);
  EXPECT_EQ(g_bordes_ventana[3].p2.y, 20);
}

// Bars run from 0 to 10000 over the part of the plane that does not fit in the client area. For
// the second row, 1500 of 3000 - 1000 gives 7500 across, and 1500 of 3000 - 700 gives 6521.7 down,
// cut to 6521.
TEST(Vista, BarrasDeDesplazamiento) {
  struct caso {
    double plano, izquierda, arriba;
    int32_t ancho, alto, h, v;
  };
  const caso casos[] = {
      {3000, -1500, 1500, 1000, 700, 0, 0},
      {3000, 0, 0, 1000, 700, 7500, 6521},
      {3000, 500, -800, 1000, 700, 10000, 10000},   // the far corner
      {3000, 900, -1200, 1000, 700, 10000, 10000},  // beyond it: kept on the bar
      {3000, -1700, 1700, 1000, 700, 0, 0},
      {1000, 0, 350, 1000, 700, 0, 5000},  // client as wide as the plane: nothing to scroll
      {1000, 0, 0, 1200, 1300, 0, 0},      // wider: no division by a negative
  };
  for (const caso& c : casos) {
    g_formulario->tamano_plano = c.plano;
    g_formulario->ancho_cliente = c.ancho;
    g_formulario->alto_cliente = c.alto;
    Documento_zolt d;
    d.izquierda = c.izquierda;
    d.arriba = c.arriba;
    fijar_vista(&d, 1);
    EXPECT_EQ(g_formulario->posicion_barra_h, c.h) << c.izquierda;
    EXPECT_EQ(g_formulario->posicion_barra_v, c.v) << c.arriba;
  }
  g_formulario->tamano_plano = 3000;
  g_formulario->ancho_cliente = g_formulario->alto_cliente = 0;
}

// The disc depends on the kind of canvas. For the plane its centre is the middle of the free
// client area: (1024 - 25) / 2 is cut to 499, and the hidden button bar takes nothing from the
// height. The radius then reaches the view's lower left corner.
TEST(Vista, DiscoVisible) {
  documento_de_prueba d;
  d.doc->izquierda = 100;
  d.doc->arriba = 200;
  d.doc->derecha = 100 + 3508;
  d.doc->abajo = 200 - 2480;
  g_formulario->ancho_cliente = 1024;
  g_formulario->alto_cliente = 700;
  g_formulario->ver_barra_edicion = 1;
  g_formulario->ancho_barra_edicion = 25;
  g_formulario->ver_barra_botones = 0;
  g_formulario->alto_barra_botones = 30;
  LienzoGrabador plano, impresora, vista;
  plano.papel = PAPEL_PLANO;
  impresora.papel = PAPEL_IMPRESORA;
  punto_mundo c;
  double r;
  centro_y_radio_visible(plano, c, r);
  EXPECT_EQ(c.x, 100 + 499);
  EXPECT_EQ(c.y, 200 - 350);
  EXPECT_NEAR(r, std::hypot(499, 2480 - 350), 1e-9);
  // The page reaches beyond the window: its whole view must lie in the disc.
  centro_y_radio_visible(impresora, c, r);
  EXPECT_EQ(c.x, 100 + 1754);
  EXPECT_EQ(c.y, 200 - 1240);
  EXPECT_NEAR(r, std::hypot(1754, 1240), 1e-9);
  EXPECT_LT(std::hypot(100 + 1150 - c.x, 200 - 800 - c.y) - 20, r);
  // A canvas with no paper set uses the whole plane: centre at the origin and radius half the
  // diagonal.
  centro_y_radio_visible(vista, c, r);
  EXPECT_EQ(c.x, 0);
  EXPECT_NEAR(r, 1500 * std::sqrt(2.0), 1e-9);
  EXPECT_TRUE(es_lienzo_de_plano(plano));
  EXPECT_TRUE(es_lienzo_de_plano(impresora));
  EXPECT_FALSE(es_lienzo_de_plano(vista));
  g_formulario->ancho_cliente = g_formulario->alto_cliente = 0;
  g_formulario->ver_barra_edicion = g_formulario->ver_barra_botones = 1;
}

TEST(Vista, ColocacionEnPantalla) {
  struct caso {
    rectangulo_control r;
    int32_t izquierda, arriba;
  };
  const caso casos[] = {
      {{10, 10, 200, 100}, 10, 10},
      {{900, 700, 200, 100}, 824, 648},  // bottom past height - 20, right past the width
      {{-50, -30, 200, 100}, 0, 0},
      {{0, 0, 2000, 900}, 0, 0},  // larger than the screen: raised to 0
  };
  // Moving back from the right and bottom edges can give a negative position when the control is
  // larger than the screen, so the limit at 0 has to win.
  for (const caso& c : casos) {
    rectangulo_control r = c.r;
    ajustar_a_pantalla(r, 1024, 768);
    EXPECT_EQ(r.izquierda, c.izquierda);
    EXPECT_EQ(r.arriba, c.arriba);
  }
  rectangulo_control r{0, 0, 101, 51};
  // Odd differences are cut: 100 + (400 - 101) / 2 = 249 and 100 + (300 - 51) / 2 = 224.
  centrar_sobre(r, {100, 100, 400, 300}, 1024, 768);
  EXPECT_EQ(r.izquierda, 249);
  EXPECT_EQ(r.arriba, 224);
  int32_t a, b, c, d;
  rectangulo_de_control({5, 6, 10, 20}, a, b, c, d);
  EXPECT_EQ(c, 15);
  EXPECT_EQ(d, 26);
  EXPECT_TRUE(punto_en_control({5, 6, 10, 20}, 5, 6));
  // The right edge, 5 + 10 = 15, is already outside, although the left edge at 5 is inside.
  EXPECT_FALSE(punto_en_control({5, 6, 10, 20}, 15, 6));
}

}  // namespace
