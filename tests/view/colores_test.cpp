// Colour scales, HSV conversion, fills and parametric colours.
#include "model/colores.h"

#include <gtest/gtest.h>

#include <climits>
#include <limits>

#include "tests/comun/construccion.h"

namespace {

// Checks the colour functions from the bottom up: HSV conversion, the scales that turn a fraction
// into a colour, the setting of fills, and the colouring of an element from a number. Escalas
// compares the scales with literal colours, and ColorParametrico then uses color_de_parametro
// itself to state most of its expected values, so a broken scale shows in the former. A TColor
// holds red in its low byte, 0x00BBGGRR, so 0x0000FF is red.
TEST(Colores, HsvARgb) {
  struct caso {
    double h, s, v;
    int r, g, b;
  };
  // Channels are cut and not rounded: hue 75.6 gives red 0.74 x 255 = 188.7, kept as 188, and a
  // value of 0.5 gives 127.
  const caso casos[] = {
      {0, 1, 1, 255, 0, 0},       {120, 1, 1, 0, 255, 0},       {240, 1, 1, 0, 0, 255},
      {60, 1, 1, 255, 255, 0},    {75.6, 1, 1, 188, 255, 0},    {302.4, 1, 1, 255, 0, 244},
      {0, 0, 0.5, 127, 127, 127}, {200, 0.5, 1, 127, 212, 255},
  };
  for (const caso& c : casos) {
    int r, g, b;
    hsv_a_rgb(c.h, c.s, c.v, r, g, b);
    EXPECT_EQ(r, c.r) << c.h;
    EXPECT_EQ(g, c.g) << c.h;
    EXPECT_EQ(b, c.b) << c.h;
  }
}

TEST(Colores, Escalas) {
  struct caso {
    int32_t escala;
    double f;
    TColor color;
  };
  // Scale 1 moves the hue from 0 to 302.4 as the fraction goes from 0 to 1. At 0.25 the hue is
  // 75.6, with red 188 and green 255, which is 0x00FFBC.
  const caso casos[] = {
      {1, 0, 0x0000FF},
      {1, 0.25, 0x00FFBC},
      {1, 1, 0xF400FF},
      {-1, 0.25, 0x00FFBC},
      {2, 0, 0xFFFFFF},
      {2, 1, 0x000000},
      {3, 1, 0x0000FF},
      {3, 0, 0xFFFFFF},
      {100, 1, 0xF400FF},
      {-100, 1, 0xF400FF},
      // Out of the dialog's range (from files): channels stay in 0..255, hues go round.
      {0, 1, 0x2700FF},
      {1000, 1, 0xFF3200},
      {INT_MIN, 1, 0xFF7C00},
      {1, std::numeric_limits<double>::quiet_NaN(), 0x0000FF},
  };
  for (const caso& c : casos) {
    const TColor k = color_de_parametro(c.escala, c.f);
    EXPECT_EQ(k, c.color) << c.escala << " " << c.f << " " << std::hex << k;
    // A result with anything in the high byte would no longer be a plain colour.
    EXPECT_EQ(k & ~0xFFFFFF, 0);
  }
  for (int32_t s : {0, 1000, INT_MIN, INT_MAX, -7}) {
    for (double f : {0.0, 0.3, 1.0, 7.5, -3.0}) {
      const TColor k = color_de_parametro(s, f);
      EXPECT_EQ(k & ~0xFFFFFF, 0) << s << " " << f;
    }
  }
}

TEST(Colores, RellenoConAlternancia) {
  documento_de_prueba d;
  elem* c = d.anadir(TIPO_CIRCUNF_CENTRO_PUNTO);
  // A circle keeps its fill in param1, and -1 is no fill.
  c->param1 = -1;
  poner_color_relleno(c, 0x123456, 1);
  EXPECT_EQ(c->param1, 0x123456);
  // With the last argument 1, giving the colour already there takes the fill away; with 0, as
  // below, repeating it changes nothing.
  poner_color_relleno(c, 0x123456, 1);
  EXPECT_EQ(c->param1, -1);
  poner_color_relleno(c, 0x123456, 0);
  poner_color_relleno(c, 0x123456, 0);
  EXPECT_EQ(c->param1, 0x123456);
  elem* t = d.anadir(TIPO_TEXTO);
  // A text keeps its fill in estilo instead.
  t->estilo = -1;
  poner_color_relleno(t, 0xFF, 1);
  EXPECT_EQ(t->estilo, 0xFF);
  // A segment has no fill, so neither field may change.
  elem* s = d.anadir(TIPO_SEGMENTO);
  s->estilo = 2;
  s->param1 = 7;
  poner_color_relleno(s, 0xFF, 1);
  EXPECT_EQ(s->estilo, 2);
  EXPECT_EQ(s->param1, 7);
}

TEST(Colores, ColorParametrico) {
  struct caso {
    double valor;
    int32_t param1;
    int32_t escala;
    TColor esperado;
  };
  const double inf = std::numeric_limits<double>::infinity();
  // The sign is dropped and the fractional part picks the place on the scale: -2.3 gives 0.3.
  // Whole numbers go to the ends, odd to 1 and even to 0. A value counts as whole within a small
  // tolerance, so 3.00005 still gives 1 but 3.0002 gives 0.0002.
  const caso casos[] = {
      {2.25, VALOR_EXISTE, 1, color_de_parametro(1, 0.25)},
      {3.0, VALOR_EXISTE, 1, color_de_parametro(1, 1)},
      {4.0, VALOR_EXISTE, 1, color_de_parametro(1, 0)},
      {3.00005, VALOR_EXISTE, 1, color_de_parametro(1, 1)},
      {3.0002, VALOR_EXISTE, 1, color_de_parametro(1, 0.0002)},
      {-2.3, VALOR_EXISTE, 1, color_de_parametro(1, 0.3)},
      {-3.0, VALOR_EXISTE, 1, color_de_parametro(1, 1)},
      {5.5, VALOR_INDEFINIDO, 2, 0xFFFFFF},  // undefined: the start of the scale
      {1e300, VALOR_EXISTE, 1, color_de_parametro(1, 0)},
      {std::numeric_limits<double>::quiet_NaN(), VALOR_EXISTE, 3, 0xFFFFFF},
      {inf, VALOR_EXISTE, 3, 0xFFFFFF},
  };
  documento_de_prueba d;
  elem* n = d.anadir(TIPO_CALCULO);
  elem* p = d.punto();
  elem* c = d.anadir(TIPO_CIRCUNF_CENTRO_PUNTO);
  p->origen_color = n;
  c->origen_color = n;
  for (const caso& k : casos) {
    n->x1 = k.valor;
    n->param1 = k.param1;
    p->esquema_color = k.escala;
    p->color = 0x777777;
    aplicar_color_parametrico(p);
    EXPECT_EQ(p->color, k.esperado) << k.valor;
    // A negative scale sends the colour to the circle's fill and leaves its line colour alone.
    c->esquema_color = -k.escala;
    c->color = 0x777777;
    c->param1 = -1;
    aplicar_color_parametrico(c);
    EXPECT_EQ(c->param1, k.esperado) << k.valor;
    EXPECT_EQ(c->color, 0x777777);
  }
  elem* libre = d.punto();
  libre->color = 0x42;
  aplicar_color_parametrico(libre);
  EXPECT_EQ(libre->color, 0x42);
}

}  // namespace
