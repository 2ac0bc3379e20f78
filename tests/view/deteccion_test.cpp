// Tests of the near rule and the hit tests of lines, segments and conics.
#include "view/deteccion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "model/conicas.h"
#include "view/vista.h"

namespace {

// Puts the drawing scale and the pick tolerance back after each test.
class Deteccion : public ::testing::Test {
 protected:
  // Read when the fixture is built, before the test body; the destructor puts the values back even
  // when an ASSERT ends the test early.
  double escala = g_escala_dibujo;
  int32_t tolerancia = g_distancia_deteccion;
  ~Deteccion() override {
    g_escala_dibujo = escala;
    g_distancia_deteccion = tolerancia;
  }
};

TEST_F(Deteccion, CercaEsEstrictoYCreceConLaEscala) {
  EXPECT_EQ(g_distancia_deteccion, 8);
  EXPECT_EQ(esta_cerca(7.99), 1);
  EXPECT_EQ(esta_cerca(8), 0);
  // The reach in world units is the tolerance divided by the scale: 8 / 4 = 2, and further down 20
  // / 4 = 5.
  g_escala_dibujo = 4;
  EXPECT_EQ(esta_cerca(1.99), 1);
  EXPECT_EQ(esta_cerca(2), 0);
  g_distancia_deteccion = 20;
  EXPECT_EQ(esta_cerca(4.9), 1);
}

TEST_F(Deteccion, DistanciaARectaAlongUnEje) {
  double d = -1;
  // A steep line is measured horizontally, not perpendicularly.
  ASSERT_EQ(distancia_a_recta({5, 5}, {0, 0}, {1, 10}, d), 1);
  EXPECT_NEAR(d, 4.5, 1e-12);
  ASSERT_EQ(distancia_a_recta({5, 5}, {0, 0}, {10, 1}, d), 1);
  EXPECT_NEAR(d, 4.5, 1e-12);
  d = -1;
  // Two points this close define no line, and the output must keep its old value.
  EXPECT_EQ(distancia_a_recta({5, 5}, {1, 1}, {1.00005, 1}, d), 0);
  EXPECT_EQ(d, -1);
}

TEST_F(Deteccion, SegmentoSimetricoYConMargenEnLosExtremos) {
  const punto_mundo a{0, 0}, b{10, 0};
  struct caso {
    const char* nombre;
    punto_mundo p;
    int esperado;
  } casos[] = {
      {"encima", {5, 7.9}, 1},
      {"demasiado lejos", {5, 8}, 0},
      {"pasado el extremo", {11.9, 1}, 1},
      {"mas alla del margen", {12.1, 1}, 0},
      {"antes del origen", {-1.9, 1}, 1},
  };
  for (const auto& c : casos) {
    // Both orders of the ends must agree, so the result does not depend on the direction of the
    // segment.
    EXPECT_EQ(cerca_de_segmento(b, a, c.p), c.esperado) << c.nombre;
    EXPECT_EQ(cerca_de_segmento(a, b, c.p), c.esperado) << c.nombre;
  }
  EXPECT_EQ(cerca_de_segmento({0, 0}, {0.00005, 0}, {0, 0}), 0);
}

TEST_F(Deteccion, ConicaDaLaCuerda) {
  conica c;
  c.forma = CONICA_ELIPSE;
  for (int i = 0; i < 120; ++i) {
    const double a = 2 * std::numbers::pi * i / 120;
    c.muestras[static_cast<size_t>(i)] = {600 * std::cos(a), 600 * std::sin(a)};
  }
  int i = -1, j = -1;
  // Halfway in angle between samples 10 and 11; the chord passes about 0.2 units inside the circle
  // there.
  const double mitad = 2 * std::numbers::pi * 10.5 / 120;
  ASSERT_EQ(cerca_de_conica(&c, {600 * std::cos(mitad), 600 * std::sin(mitad)}, i, j), 1);
  EXPECT_EQ(i, 10);
  EXPECT_EQ(j, 11);
  // The closing chord joins the last sample to the first, and it is reported with the lower index
  // first.
  const double cierre = 2 * std::numbers::pi * 119.5 / 120;
  ASSERT_EQ(cerca_de_conica(&c, {600 * std::cos(cierre), 600 * std::sin(cierre)}, i, j), 1);
  EXPECT_EQ(i, 0);
  EXPECT_EQ(j, 119);
  i = j = -1;
  EXPECT_EQ(cerca_de_conica(&c, {0, 0}, i, j), 0);
  EXPECT_EQ(i, -1);

  // A pair of lines: samples 0-1 and 2-3.
  c.forma = CONICA_PARABOLA_DEGENERADA;
  c.muestras[0] = {-100, 0};
  c.muestras[1] = {100, 0};
  c.muestras[2] = {-100, 50};
  c.muestras[3] = {100, 50};
  // Well past the samples, which end at x = 100: the pair counts as whole lines, and this point is
  // 3 units from y = 50.
  ASSERT_EQ(cerca_de_conica(&c, {400, 47}, i, j), 1);
  EXPECT_EQ(i, 2);
  EXPECT_EQ(j, 3);
  ASSERT_EQ(cerca_de_conica(&c, {-400, 3}, i, j), 1);
  EXPECT_EQ(i, 0);
  EXPECT_EQ(j, 1);
  EXPECT_EQ(cerca_de_conica(&c, {0, 25}, i, j), 0);
}

TEST_F(Deteccion, ConicaDeCuerdasLargasYEscalasExtremas) {
  conica c;
  c.forma = CONICA_ELIPSE;
  // A zigzag whose chords are about 1000 long, with y going between 0 and 10.
  for (int i = 0; i < 120; ++i) c.muestras[static_cast<size_t>(i)] = {i * 1000.0, i % 2 * 10.0};
  int i = -1, j = -1;
  // Far from both ends of a long chord, near its middle.
  ASSERT_EQ(cerca_de_conica(&c, {59500, 12}, i, j), 1);
  EXPECT_EQ(i, 59);
  ASSERT_EQ(cerca_de_conica(&c, {118900, 3}, i, j), 1);
  EXPECT_EQ(i, 118);
  EXPECT_EQ(cerca_de_conica(&c, {59500, 30}, i, j), 0);
  // At scale 0 every distance is near.
  g_escala_dibujo = 0;
  // Chord 59 is nearer, but the first chord that is near wins.
  ASSERT_EQ(cerca_de_conica(&c, {59500, 3000}, i, j), 1);
  EXPECT_EQ(i, 0);
  g_escala_dibujo = 0.01;  // a miniature: 800 world units of reach
  // The ends of chord 59 are over 850 units away, so its neighbours stay out of reach.
  ASSERT_EQ(cerca_de_conica(&c, {59500, 700}, i, j), 1);
  EXPECT_EQ(i, 59);
}

}  // namespace
