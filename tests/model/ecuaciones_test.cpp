// Tests of the equation elements and their texts.
#include "model/ecuaciones.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/comun/fabrica_prueba.h"

namespace {

// Written as its two UTF-8 bytes, so the literal does not depend on the encoding the source is
// read in.
const std::string DOS = "\xC2\xB2";  // the superscript two inside the program

// The axes have their origin at world (40, 20) and 40 world units to each axis unit. Cases are
// given in axis units and turned into world points by en: (1, 5) becomes (80, 220).
class Ecuaciones : public ::testing::Test {
 protected:
  fabrica_de_prueba f;
  ejes* a = nullptr;

  void SetUp() override { a = ejes_en(40, 20, 40, 40); }

  elem* p(double x, double y) { return f.libre(x, y); }
  static elem* ev(elem* e) {
    evaluar_elemento(e);
    return e;
  }
  ejes* ejes_en(double x, double y, double ux, double uy) {
    auto* e = static_cast<ejes*>(f.crear(TIPO_EJES, p(x, y)));
    // The units are set after creation, so the axes must be evaluated again before anything is
    // built on them.
    e->unidad_x = ux;
    e->unidad_y = uy;
    ev(e);
    return e;
  }
  // A world point from axis units of the fixture's axes.
  punto_mundo en(double x, double y) const { return {40 + x * a->unidad_x, 20 + y * a->unidad_y}; }
  ecuacion* ecuacion_de(int32_t tipo, elem* curva, int decimales = 0) {
    auto* e = static_cast<ecuacion*>(f.crear(tipo, curva, a));
    // The decimals go in before the evaluation because that is when the text is composed.
    e->decimales = decimales;
    return static_cast<ecuacion*>(ev(e));
  }
  elem* recta_por(punto_mundo u, punto_mundo v) {
    const punto_mundo m = en(u.x, u.y), n = en(v.x, v.y);
    return ev(f.crear(TIPO_RECTA_DOS_PUNTOS, p(m.x, m.y), p(n.x, n.y)));
  }
};

// Through (0, 3) and (1, 5) the slope is 2 and the intercept 3. A zero intercept is left out but
// the space before it stays, a slope of 1 is still written, and a vertical line gives its x alone.
TEST_F(Ecuaciones, Rectas) {
  struct caso {
    punto_mundo u, v;
    int decimales;
    const char* texto;
  };
  const caso casos[] = {
      {{0, 3}, {1, 5}, 0, "y = 2x +3"},
      {{0, -3}, {1, -1}, 0, "y = 2x -3"},
      {{0, 0}, {1, 2}, 0, "y = 2x "},
      {{-1, 3}, {4, 3}, 0, "y = 3"},
      {{-1, 0}, {4, 0}, 0, "y = 0"},
      {{0, 0}, {1, 1}, 0, "y = 1x "},
      {{0, 0.5}, {2, -0.5}, 2, "y = -0.50x +0.50"},
      {{2, -1}, {2, 7}, 0, "x = 2"},
      {{-1.5, -1}, {-1.5, 7}, 1, "x = -1.5"},
  };
  for (const caso& c : casos) {
    ecuacion* e = ecuacion_de(TIPO_ECUACION_RECTA, recta_por(c.u, c.v), c.decimales);
    ASSERT_EQ(e->definido, 1) << c.texto;
    EXPECT_EQ(e->texto, c.texto);
  }
}

// Points (2, 0) and (3, 2) give slope 2 in x1 and intercept -4 in y1, with param1 at 1 for a line
// that is not vertical.
TEST_F(Ecuaciones, RectaVerticalGuardaSuPendienteYVuelve) {
  elem *m = p(en(2, 0).x, en(2, 0).y), *n = p(en(3, 2).x, en(3, 2).y);
  ecuacion* e = ecuacion_de(TIPO_ECUACION_RECTA, ev(f.crear(TIPO_RECTA_DOS_PUNTOS, m, n)));
  ASSERT_EQ(e->param1, 1);
  EXPECT_DOUBLE_EQ(e->x1, 2);
  EXPECT_DOUBLE_EQ(e->y1, -4);
  n->x1 = m->x1;
  evaluar_lista(f.doc->primero, nullptr);
  // Made vertical, the line turns param1 to 0 and y1 to the abscissa 2, while x1 still holds the
  // earlier slope.
  EXPECT_EQ(e->param1, 0);
  EXPECT_DOUBLE_EQ(e->x1, 2);
  EXPECT_DOUBLE_EQ(e->y1, 2);
  EXPECT_EQ(e->texto, "x = 2");
  // One axis unit is 40 world units, so the point returns to (3, 2) and the first equation comes
  // back.
  n->x1 += 40;
  evaluar_lista(f.doc->primero, nullptr);
  EXPECT_EQ(e->param1, 1);
  EXPECT_EQ(e->texto, "y = 2x -4");
  // Undefined axes: undefined, the text as it was.
  a->definido = 0;
  EXPECT_EQ(ev(e)->definido, 0);
  EXPECT_EQ(e->texto, "y = 2x -4");
}

// The radius is laid off as 5 x 40 = 200 world units. With a y unit of 50 that is 4 units upwards,
// so the same circle reads as an ellipse with semi-axes 5 and 4, and param1 drops to 0.
TEST_F(Ecuaciones, CircunferenciasYElipses) {
  struct caso {
    punto_mundo centro;
    double radio, uy;
    const char* texto;
  };
  // The literals are UTF-8, as the program holds its texts.
  const caso casos[] = {
      {{3, -2}, 5, 40, "(x-3)²+(y+2)²=5²"}, {{0, 0}, 1, 40, "x²+y²=1²"},
      {{-1, 0}, 2, 40, "(x+1)²+y²=2²"},     {{3, -2}, 5, 50, "(x-3)²/5²+(y+2)²/4²=1"},
      {{0, 0}, 5, 50, "x²/5²+y²/4²=1"},
  };
  for (const caso& c : casos) {
    a->unidad_y = c.uy;
    const punto_mundo centro{40 + c.centro.x * 40, 20 + c.centro.y * c.uy};
    elem* cir = ev(f.crear(TIPO_CIRCUNF_CENTRO_PUNTO, p(centro.x, centro.y),
                           p(centro.x + c.radio * 40, centro.y)));
    ecuacion* e = ecuacion_de(TIPO_ECUACION_CIRCUNF, cir);
    ASSERT_EQ(e->definido, 1) << c.texto;
    EXPECT_EQ(e->param1, c.uy == 40 ? 1 : 0);
    EXPECT_EQ(e->texto, c.texto);
  }
  // A zero unit has no equation.
  a->unidad_y = 0;
  elem* cir = ev(f.crear(TIPO_CIRCUNF_CENTRO_PUNTO, p(0, 0), p(10, 0)));
  EXPECT_EQ(ecuacion_de(TIPO_ECUACION_CIRCUNF, cir)->definido, 0);
}

// The coefficients go in the order y squared, xy, x squared, y, x, constant. Values near zero such
// as 1e-9 drop their term, a coefficient of 1 is not written, and the y squared term shows no plus
// sign.
TEST_F(Ecuaciones, TextosDeConicas) {
  struct caso {
    coef_conica c;
    int decimales;
    std::string texto;
  };
  const caso casos[] = {
      {{1, 0, -2, 0, 3, 5}, 0, "y" + DOS + " -2x" + DOS + " +3x +5 = 0"},
      {{0, 0, 1, -1, 0, 0}, 0, "+x" + DOS + " -y  = 0"},
      {{-1, 1, 1, 0, -1, -2.5}, 1, "-y" + DOS + " +xy +x" + DOS + " -x -2.5 = 0"},
      {{1e-9, -1e-9, 0, 0, 0, 0}, 0, " = 0"},
      {{2, 0, 0, 0, 0, 1}, 0, "2y" + DOS + " +1 = 0"},
  };
  for (const caso& c : casos) EXPECT_EQ(texto_ecuacion_conica(c.c, c.decimales), c.texto);
}

// The conic's equation refits its five points in axis units.
TEST_F(Ecuaciones, ConicaEnUnidadesDeEjes) {
  // All five points lie on the unit circle in axis units, (0.6, 0.8) included, so the expected
  // equation has no xy, x or y term.
  std::vector<elem*> puntos;
  for (punto_mundo q : {punto_mundo{1, 0}, {0, 1}, {-1, 0}, {0, -1}, {0.6, 0.8}})
    puntos.push_back(p(en(q.x, q.y).x, en(q.x, q.y).y));
  elem* k = ev(f.crear_con(TIPO_CONICA_CINCO_PUNTOS, puntos));
  ASSERT_EQ(k->definido, 1);
  ecuacion* e = ecuacion_de(TIPO_ECUACION_CONICA, k);
  ASSERT_EQ(e->definido, 1);
  EXPECT_EQ(e->texto, "y" + DOS + " +x" + DOS + " -1 = 0");
  // A refit that fails keeps the old text.
  puntos[4]->x1 = puntos[3]->x1;
  puntos[4]->y1 = puntos[3]->y1;
  // Two of the five points now coincide, and four distinct points do not fix a conic. Only the
  // equation is evaluated again, not the conic, so the failure comes from its own refit.
  EXPECT_EQ(ev(e)->definido, 0);
  EXPECT_EQ(e->texto, "y" + DOS + " +x" + DOS + " -1 = 0");
}

}  // namespace
