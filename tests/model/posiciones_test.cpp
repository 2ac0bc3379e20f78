// Tests of positions on elements: parameters of world points, points of parameters, grid snap.
#include "model/posiciones.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

#include "model/conicas.h"
#include "model/fabrica.h"
#include "tests/comun/construccion.h"
#include "view/vista.h"

namespace {

constexpr double PI = std::numbers::pi;
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double INF = std::numeric_limits<double>::infinity();

void cerca(punto_mundo a, punto_mundo b, double tol = 1e-9) {
  EXPECT_NEAR(a.x, b.x, tol);
  EXPECT_NEAR(a.y, b.y, tol);
}

punto_mundo en_angulo(punto_mundo c, double r, double a) {
  return {c.x + r * std::cos(a), c.y + r * std::sin(a)};
}

// Carriers of every kind built from coordinates in a current document; puts the drawing scale
// back at the end.
class Posiciones : public ::testing::Test {
 protected:
  documento_de_prueba f;
  double escala = g_escala_dibujo;
  ~Posiciones() override { g_escala_dibujo = escala; }

  elem* recta(int32_t tipo, punto_mundo a, punto_mundo b) {
    elem* e = f.anadir(tipo, f.punto(a.x, a.y), f.punto(b.x, b.y));
    e->x1 = a.x, e->y1 = a.y, e->x2 = b.x, e->y2 = b.y;
    return e;
  }
  elem* circulo(punto_mundo c, punto_mundo q) { return recta(TIPO_CIRCUNF_CENTRO_PUNTO, c, q); }
  // An arc of centre C and radius r from angle a1 through a2 to a3.
  elem* arco(punto_mundo c, double r, double a1, double a2, double a3, int32_t antihorario) {
    const punto_mundo p1 = en_angulo(c, r, a1), p2 = en_angulo(c, r, a2), p3 = en_angulo(c, r, a3);
    elem* e = f.anadir(TIPO_ARCO_TRES_PUNTOS, f.punto(p1.x, p1.y), f.punto(p2.x, p2.y),
                       f.punto(p3.x, p3.y));
    e->x1 = c.x, e->y1 = c.y, e->x2 = p2.x, e->y2 = p2.y;
    e->param1 = antihorario;
    return e;
  }
  poligono* poligono_por(std::initializer_list<punto_mundo> vs) {
    std::vector<elem*> ps;
    for (const auto& v : vs) ps.push_back(f.punto(v.x, v.y));
    poligono* p = ps.size() == 3   ? f.poligono_de({ps[0], ps[1], ps[2]})
                  : ps.size() == 4 ? f.poligono_de({ps[0], ps[1], ps[2], ps[3]})
                                   : nullptr;
    for (int i = 0; i < p->num_vertices; ++i) {
      elem& l = p->lados[static_cast<size_t>(i)];
      l.x1 = l.padre1->x1, l.y1 = l.padre1->y1, l.x2 = l.padre2->x1, l.y2 = l.padre2->y1;
      l.definido = 1;
    }
    return p;
  }
  // The ellipse x²/a² + y²/b² = 1 with its 120 samples.
  conica* elipse(double a, double b) {
    auto* c = f.anadir<conica>(TIPO_CONICA_CINCO_PUNTOS);
    c->forma = CONICA_ELIPSE;
    c->coeficientes = {1 / (b * b), 0, 1 / (a * a), 0, 0, -1};
    for (int i = 0; i < 120; ++i)
      c->muestras[static_cast<size_t>(i)] = {a * std::cos(2 * PI * i / 120),
                                             b * std::sin(2 * PI * i / 120)};
    return c;
  }
  // A locus with the given samples and parameters; colour HUECO_LUGAR marks a gap.
  lugar* lugar_de(elem* trazado, elem* conductor, const std::vector<punto_mundo>& pts,
                  const std::vector<double>& pars, const std::vector<int32_t>& huecos = {}) {
    auto* l = f.anadir<lugar>(TIPO_LUGAR_GEOMETRICO, trazado, conductor);
    l->puntos = pts;
    l->puntos2 = pts;
    l->parametros = pars;
    l->colores.assign(pts.size(), 0);
    for (int h : huecos) {
      l->colores[static_cast<size_t>(h)] = HUECO_LUGAR;
      l->puntos[static_cast<size_t>(h)] = {};
      l->parametros[static_cast<size_t>(h)] = 0;
    }
    l->num_pedidos = l->num_puntos = static_cast<int32_t>(pts.size());
    return l;
  }
};

TEST_F(Posiciones, RectasProyectanAlongUnEje) {
  double d = -1;
  elem* dos = recta(TIPO_RECTA_DOS_PUNTOS, {0, 0}, {2, 0});
  EXPECT_NEAR(parametro_en_recta(dos, {3, 5}, d), 1.5, 1e-12);
  EXPECT_NEAR(d, 5, 1e-12);
  elem* por = recta(TIPO_RECTA_POR_PUNTO, {0, 0}, {2, 0});
  EXPECT_NEAR(parametro_en_recta(por, {3, 5}, d), 3, 1e-12);
  EXPECT_NEAR(parametro_en_recta(por, {-1, 2}, d), -1, 1e-12);
  // A steep line projects horizontally: foot (0.5, 5).
  elem* empinada = recta(TIPO_RECTA_POR_PUNTO, {0, 0}, {1, 10});
  EXPECT_NEAR(parametro_en_recta(empinada, {5, 5}, d), std::hypot(0.5, 5), 1e-12);
  EXPECT_NEAR(d, 4.5, 1e-12);
  // A tie counts as steep.
  elem* diagonal = recta(TIPO_RECTA_POR_PUNTO, {0, 0}, {1, 1});
  parametro_en_recta(diagonal, {3, 0}, d);
  EXPECT_NEAR(d, 3, 1e-12);
  // Coincident points give no foot.
  elem* degenerada = recta(TIPO_RECTA_POR_PUNTO, {1, 1}, {1, 1});
  EXPECT_EQ(parametro_en_recta(degenerada, {4, 5}, d), 0.0);
  EXPECT_NEAR(d, 5, 1e-12);
  elem* otra = recta(TIPO_SEGMENTO, {0, 0}, {2, 0});
  EXPECT_EQ(parametro_en_recta(otra, {3, 5}, d), 0.0);
}

TEST_F(Posiciones, SemirectasYSegmentos) {
  double d = -1;
  elem* s = recta(TIPO_SEMIRECTA_POR_PUNTO, {1, 1}, {3, 1});
  EXPECT_NEAR(parametro_en_semirecta(s, {4, 3}, d), 3, 1e-12);
  EXPECT_NEAR(d, 2, 1e-12);
  EXPECT_EQ(parametro_en_semirecta(s, {-2, 5}, d), 0.0);  // behind the origin
  EXPECT_NEAR(d, 5, 1e-12);
  elem* s2 = recta(TIPO_SEMIRECTA_DOS_PUNTOS, {1, 1}, {3, 1});
  EXPECT_NEAR(parametro_en_semirecta(s2, {4, 3}, d), 1.5, 1e-12);

  elem* g = recta(TIPO_SEGMENTO, {0, 0}, {4, 0});
  EXPECT_NEAR(parametro_en_segmento(g, {1, 2}, d), 0.25, 1e-12);
  EXPECT_NEAR(d, 2, 1e-12);
  EXPECT_EQ(parametro_en_segmento(g, {6, 1}, d), 1.0);
  EXPECT_NEAR(d, std::hypot(2, 1), 1e-12);
  EXPECT_EQ(parametro_en_segmento(g, {-3, 1}, d), 0.0);
  EXPECT_NEAR(d, std::hypot(3, 1), 1e-12);
  EXPECT_EQ(parametro_entre_puntos({5, 5}, {1, 1}, {1, 1.00005}, d), 0.0);
  EXPECT_NEAR(d, std::hypot(4, 4), 1e-12);
}

TEST_F(Posiciones, Poligonos) {
  poligono* p = poligono_por({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
  double d = -1;
  EXPECT_NEAR(parametro_en_poligono(p, {4, 1}, d), 0.4, 1e-12);
  EXPECT_NEAR(d, 1, 1e-12);
  EXPECT_NEAR(parametro_en_poligono(p, {9, 6}, d), 1.6, 1e-12);
  // Off every side: the nearest vertex.
  EXPECT_NEAR(parametro_en_poligono(p, {11, -1}, d), 1.0, 1e-12);
  EXPECT_NEAR(d, std::sqrt(2.0), 1e-12);
  // Exactly as far from vertex 0 as from the end of the last side: the vertex wins (0, not 4).
  EXPECT_EQ(parametro_en_poligono(p, {-1, 0}, d), 0.0);
  EXPECT_NEAR(d, 1, 1e-12);
  EXPECT_NEAR(parametro_en_poligono(p, {3, -1}, d), 0.3, 1e-12);
  // An undefined side takes no foot; its vertex still counts.
  p->lados[0].definido = 0;
  EXPECT_NEAR(parametro_en_poligono(p, {4, 1}, d), 3.9, 1e-12);
  EXPECT_NEAR(d, 4, 1e-12);
  p->lados[0].definido = 1;
  // Beyond 99999 of everything the nearest vertex still answers.
  EXPECT_EQ(parametro_en_poligono(p, {1e6, 2e6}, d), 2.0);
  EXPECT_NEAR(d, std::hypot(1e6 - 10, 2e6 - 10), 1e-3);
  // A side shorter than the tolerance gives no foot.
  poligono* q = poligono_por({{0, 0}, {0.00005, 0}, {0, 5}});
  EXPECT_NEAR(parametro_en_poligono(q, {0.00002, -1}, d), 0.0, 1e-12);
  EXPECT_NEAR(d, std::hypot(0.00002, 1), 1e-12);
}

TEST_F(Posiciones, PuntoDePoligonoLimitaElLado) {
  poligono* p = poligono_por({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
  punto_mundo x;
  struct caso {
    double t;
    punto_mundo esperado;
  } casos[] = {{0, {0, 0}},      {0.5, {5, 0}},        {-0.5, {-5, 0}},
               {3.25, {0, 7.5}}, {4.5, {0, -5}},       {4, {0, 0}},
               {NaN, {0, 0}},    {1e300, {0, -1e301}}, {-1e300, {-1e301, 0}}};
  for (const auto& c : casos) {
    ASSERT_EQ(punto_de_poligono(p, c.t, x), 1) << c.t;
    if (std::fabs(c.t) < 1e100)
      cerca(x, c.esperado);
    else {
      EXPECT_NEAR(x.x / 1e301, c.esperado.x / 1e301, 1e-6) << c.t;
      EXPECT_NEAR(x.y / 1e301, c.esperado.y / 1e301, 1e-6) << c.t;
    }
  }
  p->lados[1].definido = 0;
  ASSERT_EQ(punto_de_poligono(p, 1.5, x), 1);
  cerca(x, {10, 0});
  p->num_vertices = 0;
  x = {7, 7};
  EXPECT_EQ(punto_de_poligono(p, 0.5, x), 0);
  cerca(x, {7, 7}, 0);
  p->num_vertices = 1000;  // more than the sides held
  ASSERT_EQ(punto_de_poligono(p, 999.5, x), 1);
  cerca(x, {0, 0});  // side 4 of the 5 records: the spare one, undefined, at (0, 0)
}

TEST_F(Posiciones, Circunferencias) {
  elem* c = circulo({1, 1}, {4, 1});
  double d = -1;
  EXPECT_NEAR(parametro_en_circunferencia(c, {1, 3}, d), PI / 2, 1e-12);
  EXPECT_NEAR(d, 1, 1e-12);
  EXPECT_NEAR(parametro_en_circunferencia(c, {1, -5}, d), 3 * PI / 2, 1e-12);
  EXPECT_EQ(parametro_en_circunferencia(c, {1, 1}, d), 0.0);
  EXPECT_NEAR(d, 3, 1e-12);
  cerca(punto_de_circunferencia(c, PI), {-2, 1});
  cerca(punto_de_circunferencia_angulo(c, PI / 2), {1, 4});
}

TEST_F(Posiciones, ArcosEnAmbosSentidos) {
  const punto_mundo c{10, 20};
  elem* anti = arco(c, 100, 0, PI / 2, PI, 1);       // upper half, counter-clockwise
  elem* horario = arco(c, 100, 0, -PI / 2, -PI, 0);  // lower half, clockwise
  for (elem* a : {anti, horario}) {
    double d = -1;
    const punto_mundo p1 = posicion_elemento(a->padre1), p3 = posicion_elemento(a->padre3);
    EXPECT_EQ(parametro_en_arco(a, p1, d), 0.0);
    EXPECT_NEAR(parametro_en_arco(a, p3, d), 1.0, 1e-12);
    EXPECT_NEAR(parametro_en_arco(a, posicion_elemento(a->padre2), d), 0.5, 1e-12);
    EXPECT_NEAR(d, 0, 1e-9);
    // Off the arc, nearer P3: t = 1 and the distance to P3.
    const punto_mundo fuera = a == anti ? en_angulo(c, 120, PI + 0.3) : en_angulo(c, 120, PI - 0.3);
    EXPECT_EQ(parametro_en_arco(a, fuera, d), 1.0);
    EXPECT_NEAR(d, distancia(fuera, p3), 1e-9);
    // The centre has no radial projection.
    EXPECT_EQ(parametro_en_arco(a, {10.00002, 20}, d), 0.0);
    EXPECT_NEAR(d, distancia(p1, {10.00002, 20}), 1e-9);
    // Just outside the arc next to P1 the fraction used to wrap to about 2.
    const punto_mundo junto = en_angulo(c, 100, a == anti ? -1e-7 : 1e-7);
    EXPECT_EQ(fraccion_de_arco(a, junto), 0.0);
    EXPECT_EQ(parametro_en_arco(a, junto, d), 0.0);
  }
  // A zero arc angle gives 0, not 0/0.
  elem* nulo = arco(c, 100, 0, PI, 0, 1);
  EXPECT_EQ(fraccion_de_arco(nulo, en_angulo(c, 100, 1)), 0.0);
  // An end on the centre has no angle: it counts as 0, and the point stays at P1.
  elem* roto = arco(c, 100, 0, PI / 2, PI, 0);
  roto->padre3->x1 = c.x, roto->padre3->y1 = c.y;
  cerca(punto_de_arco(roto, 0.7), en_angulo(c, 100, 0), 1e-9);
  cerca(punto_de_arco(anti, 0.25), en_angulo(c, 100, PI / 4), 1e-9);
  cerca(punto_de_arco(horario, 0.25), en_angulo(c, 100, -PI / 4), 1e-9);
}

TEST_F(Posiciones, IdaYVueltaPorSoporte) {
  elem* por = recta(TIPO_RECTA_POR_PUNTO, {1, 2}, {4, 6});
  elem* dos = recta(TIPO_RECTA_DOS_PUNTOS, {1, 2}, {4, 6});
  elem* s = recta(TIPO_SEMIRECTA_POR_PUNTO, {1, 2}, {1.5, -6});
  elem* s2 = recta(TIPO_SEMIRECTA_DOS_PUNTOS, {1, 2}, {1.5, -6});
  elem* g = recta(TIPO_SEGMENTO, {1, 2}, {4, 6});
  elem* c = circulo({1, 1}, {4, 5});
  elem* anti = arco({0, 0}, 50, 0.2, 1.5, 4, 1);
  elem* horario = arco({0, 0}, 50, 4, 1.5, 0.2, 0);
  poligono* p = poligono_por({{0, 0}, {10, 0}, {3, 8}});
  // Samples far enough apart that the pick takes the chord under the point.
  conica* e = elipse(2000, 1000);
  double d = -1;
  for (double u : {-3.0, -0.2, 0.0, 0.4, 0.93, 2.5}) {
    const punto_mundo x{1 + 3 * u, 2 + 4 * u};
    cerca(punto_de_recta(por, parametro_en_recta(por, x, d)), x, 1e-9);
    EXPECT_NEAR(d, 0, 1e-9);
    cerca(punto_de_recta(dos, parametro_en_recta(dos, x, d)), x, 1e-9);
    if (u >= 0 && u <= 1) cerca(punto_de_segmento(g, parametro_en_segmento(g, x, d)), x, 1e-9);
    if (u >= 0) {
      const punto_mundo y{1 + 0.5 * u, 2 - 8 * u};
      cerca(punto_de_recta(s, parametro_en_semirecta(s, y, d)), y, 1e-9);
      cerca(punto_de_recta(s2, parametro_en_semirecta(s2, y, d)), y, 1e-9);
    }
  }
  for (double a : {0.0, 0.3, 2.0, 4.0, 6.0}) {
    const punto_mundo x = en_angulo({1, 1}, 5, a);
    cerca(punto_de_circunferencia(c, parametro_en_circunferencia(c, x, d)), x, 1e-9);
  }
  for (double a : {0.2, 0.5, 1.5, 3.0, 3.9}) {
    const punto_mundo x = en_angulo({0, 0}, 50, a);
    cerca(punto_de_arco(anti, parametro_en_arco(anti, x, d)), x, 1e-9);
    cerca(punto_de_arco(horario, parametro_en_arco(horario, x, d)), x, 1e-9);
  }
  for (punto_mundo x : {punto_mundo{5, 0}, punto_mundo{6.5, 4}, punto_mundo{1.5, 4}}) {
    punto_mundo y;
    ASSERT_EQ(punto_de_poligono(p, parametro_en_poligono(p, x, d), y), 1);
    cerca(y, x, 1e-9);
  }
  for (double i : {0.5, 7.3, 30.5, 64.2, 101.5, 119.5}) {
    const double a = 2 * PI * i / 120;
    const punto_mundo x{2000 * std::cos(a), 1000 * std::sin(a)};
    const double t = parametro_en_conica(e, x, d);
    EXPECT_GE(t, 0);
    EXPECT_LT(t, 120);
    cerca(punto_de_conica(e, t), x, 1e-6);
  }
}

TEST_F(Posiciones, Conicas) {
  conica* e = elipse(200, 100);
  const auto& s = e->muestras;
  EXPECT_EQ(punto_de_conica(e, 119).x, s[119].x);
  EXPECT_EQ(punto_de_conica(e, 7).y, s[7].y);
  // 119.25 lies a quarter of the way from sample 0 towards sample 119.
  const punto_mundo q = punto_de_conica(e, 119.25);
  const punto_mundo cuarto{s[0].x + 0.25 * (s[119].x - s[0].x),
                           s[0].y + 0.25 * (s[119].y - s[0].y)};
  EXPECT_LT(distancia(q, cuarto), 0.1);
  EXPECT_NEAR(q.x * q.x / 40000 + q.y * q.y / 10000, 1, 1e-9);

  // Past the end of its chord the fraction caps below the next index.
  const punto_mundo a = s[10], b = s[11];
  const double l = distancia(a, b);
  const punto_mundo pasado{b.x + (b.x - a.x) / l, b.y + (b.y - a.y) / l};
  double d = -1;
  EXPECT_NEAR(parametro_en_conica(e, pasado, d), 10.9999, 1e-12);

  // Hostile parameters from a file read no sample past the 120.
  for (double t : {120.0, 1e300, -5.0, -1e300, NaN, INF, -INF, 119.99999999}) {
    const punto_mundo x = punto_de_conica(e, t);
    EXPECT_TRUE(std::isfinite(x.x) && std::isfinite(x.y)) << t;
  }
  cerca(punto_de_conica(e, NaN), s[0], 0);

  // Far beyond every sample the nearest search still has a sample to start from.
  const double t = parametro_en_conica(e, {1e7, 1e7}, d);
  EXPECT_GE(t, 0);
  EXPECT_LT(t, 120);
  EXPECT_TRUE(std::isfinite(d));
}

TEST_F(Posiciones, ConicaDegenerada) {
  auto* c = f.anadir<conica>(TIPO_CONICA_CINCO_PUNTOS);
  c->forma = CONICA_HIPERBOLA_DEGENERADA;
  c->coeficientes = {0, 1, 0, 0, 0, 0};  // xy = 0
  c->muestras[0] = {-100, 0};
  c->muestras[1] = {100, 0};
  c->muestras[2] = {0, -100};
  c->muestras[3] = {0, 100};
  double d = -1;
  // Nearer the line x = 0 (samples 2, 3); too far for the pick.
  EXPECT_NEAR(parametro_en_conica(c, {30, 80}, d), 2.9, 1e-12);
  EXPECT_NEAR(d, 30, 1e-12);
  EXPECT_NEAR(parametro_en_conica(c, {50, 20}, d), 0.75, 1e-12);
  EXPECT_NEAR(d, 20, 1e-12);
  // Near the line y = 0 by the pick.
  EXPECT_NEAR(parametro_en_conica(c, {0, 3}, d), 0.5, 1e-12);
}

TEST_F(Posiciones, LadoMasCercano) {
  const recta_dos_puntos a{{0, 0}, {10, 0}}, b{{0, 0}, {0, 10}};
  EXPECT_EQ(lado_mas_cercano(a, b, {5, 1}), 2);
  EXPECT_EQ(lado_mas_cercano(a, b, {1, 5}), 1);
  EXPECT_EQ(lado_mas_cercano(a, b, {3, 3}), 0);
  EXPECT_EQ(lado_mas_cercano(a, b, {-5, -5}), 0);  // two misses
  const recta_dos_puntos corta{{0, 0}, {0.00005, 0}};
  EXPECT_EQ(lado_mas_cercano(corta, b, {0.00002, 5000}), 0);  // short chord is a miss
  EXPECT_EQ(lado_mas_cercano(corta, b, {0.00002, 5}), 1);
}

TEST_F(Posiciones, LugarConHuecos) {
  elem* t = f.punto();
  std::vector<punto_mundo> pts;
  std::vector<double> pars;
  for (int i = 0; i < 10; ++i) {
    pts.push_back({i * 10.0, 0});
    pars.push_back(i * 0.1);
  }
  lugar* l = lugar_de(t, nullptr, pts, pars);
  double d = -1;
  EXPECT_NEAR(parametro_en_lugar(l, {25, 3}, d), 0.25, 1e-12);
  EXPECT_NEAR(d, 3, 1e-12);
  EXPECT_NEAR(parametro_en_lugar(l, {125, 3}, d), 0.9, 1e-12);  // open locus, past its end
  lugar* h = lugar_de(t, nullptr, pts, pars, {3});
  EXPECT_NEAR(parametro_en_lugar(h, {25, 3}, d), 0.2, 1e-12);
  EXPECT_NEAR(d, std::hypot(5, 3), 1e-12);
  // Sample 4 is nearest and its nearer neighbour is the gap: its own parameter.
  EXPECT_NEAR(parametro_en_lugar(h, {31, 3}, d), 0.4, 1e-12);
  EXPECT_NEAR(d, std::hypot(9, 3), 1e-12);

  // No usable sample: t = 0 at 999999.
  struct caso {
    const char* nombre;
    lugar* l;
  } vacios[] = {
      {"sin muestras", lugar_de(t, nullptr, {}, {})},
      {"todo huecos", lugar_de(t, nullptr, {{1, 1}, {2, 2}}, {0.3, 0.4}, {0, 1})},
      {"todo lejos", lugar_de(t, nullptr, {{0, HUECO_GRAFICA}, {1, HUECO_GRAFICA}}, {0.3, 0.4})},
  };
  for (const auto& c : vacios) {
    d = -1;
    EXPECT_EQ(parametro_en_lugar(c.l, {0, 0}, d), 0.0) << c.nombre;
    EXPECT_EQ(d, 999999.0) << c.nombre;
  }
  // A single usable sample answers alone, reading no chord.
  lugar* uno = lugar_de(t, nullptr, {{3, 4}}, {0.7});
  EXPECT_EQ(parametro_en_lugar(uno, {0, 0}, d), 0.7);
  EXPECT_NEAR(d, 5, 1e-12);
  lugar* uno_y_huecos = lugar_de(t, nullptr, {{3, 4}, {0, 0}, {0, 0}}, {0.7, 0, 0}, {1, 2});
  EXPECT_EQ(parametro_en_lugar(uno_y_huecos, {0, 0}, d), 0.7);
  // A count larger than the arrays reads no further.
  l->num_puntos = 1000000;
  EXPECT_NEAR(parametro_en_lugar(l, {25, 3}, d), 0.25, 1e-12);
  l->num_puntos = -5;
  EXPECT_EQ(parametro_en_lugar(l, {25, 3}, d), 0.0);
}

TEST_F(Posiciones, LugarCerradoSobreCircunferencia) {
  elem* c = circulo({0, 0}, {100, 0});
  elem* conductor = f.anadir(TIPO_PUNTO_EN_ELEMENTO, c);
  std::vector<punto_mundo> pts;
  std::vector<double> pars;
  for (int i = 0; i < 36; ++i) {
    pts.push_back(en_angulo({0, 0}, 100, 2 * PI * i / 36));
    pars.push_back(2 * PI * i / 36);
  }
  lugar* l = lugar_de(f.punto(), conductor, pts, pars);
  l->param1 = 1;
  double d = -1;
  // On the closing chord the parameter runs on from the last sample towards 2 pi.
  EXPECT_NEAR(parametro_en_lugar(l, en_angulo({0, 0}, 100, -0.05), d), 2 * PI - 0.05, 2e-3);
  EXPECT_NEAR(parametro_en_lugar(l, en_angulo({0, 0}, 100, 0.05), d), 0.05, 2e-3);
  l->param1 = 0;
  EXPECT_NEAR(parametro_en_lugar(l, en_angulo({0, 0}, 100, -0.05), d), 0.0, 1e-12);
}

TEST_F(Posiciones, ConductorBaseSigueCadenasYCortaCiclos) {
  elem* c = circulo({0, 0}, {100, 0});
  elem* d2 = f.anadir(TIPO_PUNTO_EN_ELEMENTO, c);
  lugar* l2 = lugar_de(f.punto(), d2, {}, {});
  elem* d1 = f.anadir(TIPO_PUNTO_EN_ELEMENTO, l2);
  lugar* l1 = lugar_de(f.punto(), d1, {}, {});
  EXPECT_EQ(buscar_conductor_base(l2), d2);
  EXPECT_EQ(buscar_conductor_base(l1), d2);
  d2->padre1 = l1;  // a damaged file: each locus driven along the other
  EXPECT_EQ(buscar_conductor_base(l1), nullptr);
  EXPECT_EQ(buscar_conductor_base(nullptr), nullptr);
}

TEST_F(Posiciones, PuntoDeRectaYSegmento) {
  elem* g = recta(TIPO_SEGMENTO, {0.1, 0.7}, {0.3, 0.9});
  EXPECT_EQ(punto_de_segmento(g, 1).x, 0.3);
  EXPECT_EQ(punto_de_segmento(g, 1).y, 0.9);
  EXPECT_EQ(punto_de_segmento(g, 0).x, 0.1);
  cerca(punto_de_segmento(g, 2), {0.5, 1.1});
  elem* r = recta(TIPO_SEMIRECTA_POR_PUNTO, {0, 0}, {3, 4});
  cerca(punto_de_recta(r, -5), {-3, -4});  // not clamped
  elem* nula = recta(TIPO_RECTA_POR_PUNTO, {2, 2}, {2, 2});
  const punto_mundo x = punto_de_recta(nula, 1);
  EXPECT_FALSE(std::isfinite(x.x) && std::isfinite(x.y));
}

class Cuadricula : public Posiciones {
 protected:
  ejes* a = nullptr;
  elem* rejilla = nullptr;
  void SetUp() override {
    a = f.anadir<ejes>(TIPO_EJES, f.punto(0, 0));
    a->unidad_x = a->unidad_y = 40;  // tick step 1
    rejilla = f.anadir(TIPO_CUADRICULA, a);
  }
};

TEST_F(Cuadricula, Rectangular) {
  f.doc->sistema_coordenadas = SISTEMA_RECTANGULAR;
  cerca(ajustar_a_cuadricula(rejilla, {20, 0}), {0, 0});
  cerca(ajustar_a_cuadricula(rejilla, {20.4, 0}), {1, 0});
  cerca(ajustar_a_cuadricula(rejilla, {-108, 61}), {-3, 2});
  cerca(ajustar_a_cuadricula(rejilla, {-20, -20}), {0, 0});
  a->padre1->x1 = 100;
  cerca(ajustar_a_cuadricula(rejilla, {150, 0}), {1, 0});
  a->unidad_y = 10;  // tick step 5
  cerca(ajustar_a_cuadricula(rejilla, {100, 80}), {0, 10});
}

TEST_F(Cuadricula, Polar) {
  f.doc->sistema_coordenadas = SISTEMA_POLAR;
  const double g = PI / 180;
  // At 3 steps the angular step halves to 15 degrees: 20 degrees goes to 15, not 30.
  cerca(ajustar_a_cuadricula(rejilla, en_angulo({0, 0}, 120, 20 * g)),
        en_angulo({0, 0}, 3, 15 * g));
  cerca(ajustar_a_cuadricula(rejilla, en_angulo({0, 0}, 120, 200 * g)),
        en_angulo({0, 0}, 3, 195 * g));
  // The halving reads the radius before rounding: 11.48 halves to 3.75 degrees, 11 would not.
  cerca(ajustar_a_cuadricula(rejilla, en_angulo({0, 0}, 11.48 * 40, 4 * g)),
        en_angulo({0, 0}, 11, 3.75 * g));
  cerca(ajustar_a_cuadricula(rejilla, {0, 80}), {0, 2});
  cerca(ajustar_a_cuadricula(rejilla, {0, -80}), {0, -2});
  cerca(ajustar_a_cuadricula(rejilla, {0, 0}), {0, 0});
}

TEST_F(Cuadricula, UnidadesNoValidasDanElOrigen) {
  for (double u : {0.0, -40.0, NaN, INF, 1e-320}) {
    for (int sistema : {SISTEMA_RECTANGULAR, SISTEMA_POLAR}) {
      f.doc->sistema_coordenadas = sistema;
      a->unidad_x = u;
      a->unidad_y = 40;
      cerca(ajustar_a_cuadricula(rejilla, {37, 81}), {0, 0}, 0);
    }
  }
  a->unidad_x = 40;
  f.doc->sistema_coordenadas = SISTEMA_RECTANGULAR;
  const punto_mundo x = ajustar_a_cuadricula(rejilla, {1e308, NaN});
  EXPECT_TRUE(std::isfinite(x.x));
  EXPECT_EQ(x.y, 0.0);
  rejilla->padre1 = nullptr;
  cerca(ajustar_a_cuadricula(rejilla, {37, 81}), {0, 0}, 0);
}

}  // namespace
