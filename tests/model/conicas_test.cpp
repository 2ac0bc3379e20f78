// Tests of the conic fit, classification, canonical form, samples and intersections.
#include "model/conicas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <random>

#include "model/geometria.h"
#include "model/intersecciones.h"
#include "model/matematicas.h"
#include "model/unidades.h"

namespace {

constexpr double PI = NUMERO_PI;
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
using puntos5 = std::array<punto_mundo, 5>;

void cerca(punto_mundo a, punto_mundo b, double tol, const char* que = "") {
  EXPECT_NEAR(a.x, b.x, tol) << que;
  EXPECT_NEAR(a.y, b.y, tol) << que;
}

punto_mundo girado(punto_mundo p, double a) {
  return {p.x * std::cos(a) - p.y * std::sin(a), p.x * std::sin(a) + p.y * std::cos(a)};
}

// Five points of the ellipse of semi-axes a, b about c, turned by giro.
puntos5 puntos_de_elipse(double a, double b, punto_mundo c = {}, double giro = 0.0) {
  puntos5 p;
  const double t[5] = {0.3, 1.4, 2.2, 3.9, 5.1};
  for (size_t i = 0; i < 5; ++i) {
    const punto_mundo q = girado({a * std::cos(t[i]), b * std::sin(t[i])}, giro);
    p[i] = {c.x + q.x, c.y + q.y};
  }
  return p;
}

// The distance-like residual of P from the conic: |f| / |grad f|.
double residuo(const coef_conica& c, punto_mundo p) {
  const double gx = derivada_x_conica(p.x, p.y, c), gy = derivada_y_conica(p.x, p.y, c);
  return std::fabs(valor_conica(p.x, p.y, c)) / std::max(std::hypot(gx, gy), 1e-300);
}

// A conic element over five point records, computed the way the solver computes one.
struct conica_de_prueba {
  std::array<elem, 5> vertices{};
  conica k{};
  bool ok = false;

  explicit conica_de_prueba(const puntos5& p) {
    k.tipo = TIPO_CONICA_CINCO_PUNTOS;
    for (size_t i = 0; i < 5; ++i) {
      vertices[i].x1 = p[i].x;
      vertices[i].y1 = p[i].y;
      k.puntos[i] = &vertices[i];
    }
    if (!conica_por_cinco_puntos(p, k.coeficientes)) return;
    k.forma = clasificar_conica(&p, k.coeficientes);
    forma_matricial m;
    punto_mundo t;
    double theta = 0.0;
    const int reducida = reducir_conica(k.forma, k.coeficientes, m, t, theta);
    if (k.forma == CONICA_HIPERBOLA_DEGENERADA || k.forma == CONICA_PARABOLA_DEGENERADA) {
      k.muestras.fill({1e9, 1e9});
      std::array<punto_mundo, 4> r;
      if (!rectas_de_conica_degenerada(&k, r)) return;
      std::copy(r.begin(), r.end(), k.muestras.begin());
    } else {
      k.forma = reducida;
      std::array<punto_mundo, 120> s;
      if (!muestrear_conica_canonica(k.forma, m, s)) return;
      for (size_t i = 0; i < 120; ++i)
        k.muestras[i] = colocar_punto_canonico(s[i], theta, t.x, t.y);
    }
    ok = true;
  }
};

elem circunferencia(punto_mundo c, double r) {
  elem e;
  e.tipo = TIPO_CIRCUNF_CENTRO_PUNTO;
  e.x1 = c.x;
  e.y1 = c.y;
  e.x2 = c.x + r;
  e.y2 = c.y;
  return e;
}

TEST(EcuacionConica, ValorYDerivadas) {
  const coef_conica c{2, -3, 5, 7, -11, 13};
  const double x = 1.7, y = -0.6, h = 1e-6;
  EXPECT_DOUBLE_EQ(valor_conica(x, y, c), 2 * y * y - 3 * x * y + 5 * x * x + 7 * y - 11 * x + 13);
  EXPECT_NEAR(derivada_x_conica(x, y, c),
              (valor_conica(x + h, y, c) - valor_conica(x - h, y, c)) / (2 * h), 1e-6);
  EXPECT_NEAR(derivada_y_conica(x, y, c),
              (valor_conica(x, y + h, c) - valor_conica(x, y - h, c)) / (2 * h), 1e-6);
}

TEST(AjusteConica, SistemaLinealPivoteYSingulares) {
  // Three variables with a zero first pivot: the right-hand side sits at column 3.
  sistema_lineal s{};
  s[0] = {0, 2, 1, 7};   // 2y + z = 7
  s[1] = {1, 1, 1, 6};   // x + y + z = 6
  s[2] = {2, -1, 3, 9};  // 2x - y + 3z = 9
  std::array<double, 5> x{9, 9, 9, 9, 9};
  ASSERT_EQ(resolver_sistema_lineal(3, s, x), 1);
  EXPECT_NEAR(x[0], 1, 1e-12);
  EXPECT_NEAR(x[1], 2, 1e-12);
  EXPECT_NEAR(x[2], 3, 1e-12);

  struct caso {
    const char* nombre;
    int n;
    sistema_lineal filas;
  } casos[] = {
      {"filas proporcionales", 2, {{{1, 2, 3}, {2, 4, 6}}}},
      {"ultimo pivote nulo", 2, {{{1, 2, 3}, {1, 2, 5}}}},
      {"pivote por debajo de la tolerancia", 1, {{{1e-11, 1}}}},
      {"NaN", 2, {{{NaN, 1, 1}, {1, 1, 1}}}},
      {"sin variables", 0, {}},
      {"demasiadas variables", 6, {}},
  };
  for (auto& c : casos) {
    std::array<double, 5> y{9, 9, 9, 9, 9};
    EXPECT_EQ(resolver_sistema_lineal(c.n, c.filas, y), 0) << c.nombre;
    EXPECT_EQ(y[0], 9) << c.nombre;
  }
}

TEST(AjusteConica, TablaDeAjusteYClasificacion) {
  const double r2 = 1 - 0.25 - 1e-11 * 0.5;
  struct caso {
    const char* nombre;
    puntos5 p;
    int forma;                        // the fit's result, 0 none
    std::optional<coef_conica> coef;  // expected coefficients
    int forma_con_puntos;             // clasificar_conica with the five points
  } casos[] = {
      {"circulo unidad",
       {{{std::cos(0.), std::sin(0.)},
         {std::cos(1.), std::sin(1.)},
         {std::cos(2.), std::sin(2.)},
         {std::cos(3.), std::sin(3.)},
         {std::cos(4.), std::sin(4.)}}},
       CONICA_ELIPSE,
       coef_conica{1, 0, 1, 0, 0, -1},
       CONICA_ELIPSE},
      {"parabola y = x², por la tercera normalizacion",
       {{{-2, 4}, {-1, 1}, {0, 0}, {1, 1}, {2, 4}}},
       CONICA_PARABOLA,
       coef_conica{0, 0, 1, -1, 0, 0},
       CONICA_PARABOLA},
      {"elipse x²/4 + y² = 1", puntos_de_elipse(2, 1), CONICA_ELIPSE,
       coef_conica{1, 0, 0.25, 0, 0, -1}, CONICA_ELIPSE},
      {"hiperbola xy = 1, por la segunda normalizacion",
       {{{1, 1}, {2, 0.5}, {-1, -1}, {0.25, 4}, {-4, -0.25}}},
       CONICA_HIPERBOLA,
       coef_conica{0, 1, 0, 0, 0, -1},
       CONICA_HIPERBOLA},
      {"tres alineados y dos fuera: rectas que se cortan",
       {{{-100, 0}, {50, 0}, {100, 0}, {0, 50}, {0, -80}}},
       CONICA_HIPERBOLA_DEGENERADA,
       coef_conica{0, 1, 0, 0, 0, 0},
       CONICA_HIPERBOLA_DEGENERADA},
      {"rectas paralelas y = 0, y = 1",
       {{{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}}},
       CONICA_PARABOLA_DEGENERADA,
       coef_conica{1, 0, 0, -1, 0, 0},
       CONICA_PARABOLA_DEGENERADA},
      {"un coeficiente de 1e-11 queda en 0 exacto",
       {{{0.5, std::sqrt(r2)},
         {0.5, -std::sqrt(r2)},
         {0, 1},
         {-0.8, std::sqrt(1 - 0.64 + 8e-12)},
         {-0.8, -std::sqrt(1 - 0.64 + 8e-12)}}},
       CONICA_ELIPSE,
       coef_conica{1, 0, 1, 0, 0, -1},
       CONICA_ELIPSE},
      {"un punto repetido", {{{1, 0}, {0, 1}, {-1, 0}, {0, -1}, {0, 1}}}, 0, std::nullopt, 0},
  };
  for (const auto& c : casos) {
    coef_conica k{7, 7, 7, 7, 7, 7};
    ASSERT_EQ(conica_por_cinco_puntos(c.p, k), c.forma) << c.nombre;
    if (!c.coef) {
      EXPECT_EQ(k, (coef_conica{7, 7, 7, 7, 7, 7})) << c.nombre;
      continue;
    }
    for (size_t i = 0; i < 6; ++i) EXPECT_NEAR(k[i], (*c.coef)[i], 1e-9) << c.nombre << " c" << i;
    // Snapped coefficients are exact zeros, never a rounding residue.
    for (size_t i = 0; i < 5; ++i) {
      if ((*c.coef)[i] == 0.0 && std::fabs(k[i]) < 1e-9) {
        EXPECT_EQ(k[i], 0.0) << c.nombre << i;
      }
    }
    EXPECT_EQ(clasificar_conica(&c.p, k), c.forma_con_puntos) << c.nombre;
  }
  // The snap leaves c5 alone: y = x² + 1e-11.
  puntos5 p;
  for (size_t i = 0; i < 5; ++i) {
    const double x = double(i) - 2;
    p[i] = {x, x * x + 1e-11};
  }
  coef_conica k;
  ASSERT_EQ(conica_por_cinco_puntos(p, k), CONICA_PARABOLA);
  EXPECT_NEAR(k[5], 1e-11, 1e-14);
}

TEST(ClasificarConica, Umbrales) {
  const puntos5 alineados{{{0, 0}, {1, 1}, {2, 2}, {5, 1}, {3, -4}}};
  const puntos5 libres{{{0, 0}, {1, 1}, {2, 2.5}, {5, 1}, {3, -4}}};
  struct caso {
    const char* nombre;
    coef_conica c;
    const puntos5* p;
    int forma;
  } casos[] = {
      {"elipse", {1, 0, 1, 0, 0, -1}, nullptr, CONICA_ELIPSE},
      {"una elipse nunca es degenerada", {1, 0, 1, 0, 0, 0}, &alineados, CONICA_ELIPSE},
      {"hiperbola", {1, 0, -1, 0, 0, -1}, nullptr, CONICA_HIPERBOLA},
      {"hiperbola con tres alineados",
       {1, 0, -1, 0, 0, -1},
       &alineados,
       CONICA_HIPERBOLA_DEGENERADA},
      {"hiperbola con puntos libres", {1, 0, -1, 0, 0, -1}, &libres, CONICA_HIPERBOLA},
      {"hiperbola de determinante 1e-9",
       {1, 0, -1, 0, 0, -1e-9},
       nullptr,
       CONICA_HIPERBOLA_DEGENERADA},
      {"hiperbola de determinante 1e-7", {1, 0, -1, 0, 0, -1e-7}, nullptr, CONICA_HIPERBOLA},
      // D = 9.6e-7: too small for a central conic.
      {"casi elipse es de tipo parabola", {1, 0, 2.4e-7, 0, 1, 0}, nullptr, CONICA_PARABOLA},
      {"parabola de determinante 5e-5",
       {1, 0, 0, 0, 0.01414, 0},
       nullptr,
       CONICA_PARABOLA_DEGENERADA},
      {"parabola de determinante 2.5e-4", {1, 0, 0, 0, 0.0316, 0}, nullptr, CONICA_PARABOLA},
      {"parabola con tres alineados", {1, 0, 0, 0, 1, 0}, &alineados, CONICA_PARABOLA_DEGENERADA},
  };
  for (const auto& c : casos) EXPECT_EQ(clasificar_conica(c.p, c.c), c.forma) << c.nombre;
}

TEST(AjusteConica, AlineacionMasEstrictaQueLaGeneral) {
  // Off the line by an angle of about 1e-5: aligned for the general test, not for conics.
  const punto_mundo a{0, 0}, b{1, 0}, c{2, 1e-5};
  EXPECT_EQ(estan_alineados(a, b, c), 1);
  EXPECT_EQ(estan_alineados_conica(a, b, c), 0);
  EXPECT_EQ(estan_alineados_conica(a, b, {2, 0}), 1);
  EXPECT_EQ(estan_alineados_conica(b, a, {2, 0}), 1);  // B at an end: angle 0
  EXPECT_EQ(estan_alineados_conica(a, {1e-9, 0}, {5, 7}), 1);
  EXPECT_EQ(estan_alineados_conica(a, {NaN, 0}, {5, 7}), 0);
}

TEST(ConicaDegenerada, PrimeraTernaYSentidoDeLaSegunda) {
  const double L = 10000;
  struct caso {
    const char* nombre;
    puntos5 p;
    int resultado;
    std::array<punto_mundo, 4> rectas;
  } casos[] = {
      {"terna 0 1 2: la segunda recta de 3 hacia 4",
       {{{-100, 0}, {50, 0}, {100, 0}, {0, 50}, {0, -80}}},
       1,
       {{{-100 - L, 0}, {-100 + L, 0}, {0, 50 + L}, {0, 50 - L}}}},
      {"terna 1 2 4: la segunda de 3 hacia 0",
       {{{7, 7}, {0, 0}, {10, 0}, {7, -3}, {20, 0}}},
       1,
       {{{-L, 0}, {L, 0}, {7, -3 - L}, {7, -3 + L}}}},
      {"terna 3 1 4: la primera de 3 hacia 1, la segunda de 0 hacia 2",
       {{{-5, 5}, {0, 10}, {5, 5}, {0, 0}, {0, 20}}},
       1,
       {{{0, -L}, {0, L}, {-5 - L, 5}, {-5 + L, 5}}}},
      {"ninguna terna", puntos_de_elipse(3, 2), 0, {}},
  };
  for (const auto& c : casos) {
    conica_de_prueba k(c.p);
    std::array<punto_mundo, 4> r{};
    ASSERT_EQ(rectas_de_conica_degenerada(&k.k, r), c.resultado) << c.nombre;
    EXPECT_EQ(hay_tres_alineados(c.p), c.resultado) << c.nombre;
    if (!c.resultado) continue;
    for (size_t i = 0; i < 4; ++i) cerca(r[i], c.rectas[i], 1e-9, c.nombre);
  }
  // A missing defining point (a damaged file) finds no lines.
  conica_de_prueba k({{{-100, 0}, {50, 0}, {100, 0}, {0, 50}, {0, -80}}});
  k.k.puntos[2] = nullptr;
  std::array<punto_mundo, 4> r{};
  EXPECT_EQ(rectas_de_conica_degenerada(&k.k, r), 0);
  EXPECT_EQ(rectas_de_conica_degenerada(nullptr, r), 0);
}

TEST(CentroConica, CentroCirculoEIgualdad) {
  punto_mundo c{9, 9};
  // (x - 3)² / 4 + (y + 2)² = 1
  ASSERT_EQ(centro_de_conica({1, 0, 0.25, 4, -1.5, 5.25}, c), 1);
  cerca(c, {3, -2}, 1e-12);
  c = {9, 9};
  EXPECT_EQ(centro_de_conica({0, 0, 1, -1, 0, 0}, c), 0);  // a parabola has none
  cerca(c, {9, 9}, 0);

  EXPECT_EQ(es_conica_circular({1, 0, 1, -2, -2, -2}, c), 1);
  cerca(c, {1, 1}, 1e-12);
  EXPECT_EQ(es_conica_circular({1, 0, 1.0002, 0, 0, -1}, c), 0);
  EXPECT_EQ(es_conica_circular({1, 0.0002, 1, 0, 0, -1}, c), 0);
  EXPECT_EQ(es_conica_circular(static_cast<const conica*>(nullptr), c), 0);

  EXPECT_EQ(son_conicas_iguales({1, 0, 1, 0, 0, -1}, {1, 0.00009, 1, 0, 0, -1.00009}), 1);
  EXPECT_EQ(son_conicas_iguales({1, 0, 1, 0, 0, -1}, {1, 0, 1, 0, 0.00011, -1}), 0);
  EXPECT_EQ(son_conicas_iguales({1, 0, 1, 0, 0, -1}, {1, 0, 1, 0, NaN, -1}), 0);

  // (x - 1)² + (y - 1)² - 4 = 0, c0 = 1.
  const elem circ = circunferencia({1, 1}, 2);
  coef_conica k;
  ASSERT_EQ(conica_de_circunferencia(&circ, k), CONICA_ELIPSE);
  const coef_conica esperado{1, 0, 1, -2, -2, -2};
  for (size_t i = 0; i < 6; ++i) EXPECT_NEAR(k[i], esperado[i], 1e-9) << i;
  // The conic through five other points of the same circle is the same conic.
  const conica_de_prueba otra(puntos_de_elipse(2, 2, {1, 1}));
  EXPECT_EQ(son_conicas_iguales(otra.k.coeficientes, k), 1);
  const elem punto_solo = circunferencia({1, 1}, 0);
  EXPECT_EQ(conica_de_circunferencia(&punto_solo, k), 0);
  EXPECT_EQ(conica_de_circunferencia(nullptr, k), 0);
}

TEST(ReducirConica, VectoresGiroMarcoYPolar) {
  cerca(diferencia_puntos({1, 2}, {4, 6}), {3, 4}, 0);
  cerca(girar_vector(PI / 2, {1, 0}), {0, -1}, 1e-15);  // clockwise
  cerca(coordenadas_en_marco_girado({1, 1}, PI / 2, {1, 3}), {2, 0}, 1e-15);
  cerca(vector_polar(2, PI / 6), {std::sqrt(3.0), 1}, 1e-15);
  // The canonical origin and x axis land on the translation and the turned axis.
  cerca(colocar_punto_canonico({0, 0}, PI / 6, 5, 5), girado({5, 5}, PI / 6), 1e-12);
  cerca(colocar_punto_canonico({1, 0}, PI / 6, 0, 0), {std::cos(PI / 6), std::sin(PI / 6)}, 1e-15);
}

TEST(ReducirConica, GiroTraslacionYNormalizacion) {
  EXPECT_DOUBLE_EQ(angulo_de_giro_conica({1, 1, 1, 0, 0, -1}), PI / 4);
  EXPECT_DOUBLE_EQ(angulo_de_giro_conica({1, -1, 1, 0, 0, -1}), -PI / 4);
  EXPECT_DOUBLE_EQ(angulo_de_giro_conica({1, 0, 1, 0, 0, -1}), 0);
  EXPECT_DOUBLE_EQ(angulo_de_giro_conica({1, 2, 2, 0, 0, -1}), std::atan(2.0) / 2);

  // Without an xy term the matrix form comes back, values below 1e-8 made 0.
  const forma_matricial m = girar_conica(0.3, {1, 0, 2, 5e-9, 6, 7});
  EXPECT_EQ(m, (forma_matricial{2, 0, 1, 3, 0, 7}));

  struct caso {
    const char* nombre;
    forma_matricial m;
    double tx, ty;
  } casos[] = {
      {"central", {2, 0, 4, -2, 8, 1}, 1, -2},
      {"sin x²", {0, 0, 2, 3, -4, 1}, -(1 - 16.0 / 2) / 6, 2},
      {"sin x² ni x: 1 de reserva", {0, 0, 2, 0, -4, 1}, 1, 2},
      {"sin y²", {2, 0, 0, -4, 3, 1}, 2, -(1 - 16.0 / 2) / 6},
      {"sin y² ni y: 1 de reserva", {2, 0, 0, -4, 0, 1}, 2, 1},
  };
  for (const auto& c : casos) {
    double tx = 9, ty = 9;
    traslacion_de_conica(c.m, tx, ty);
    EXPECT_NEAR(tx, c.tx, 1e-12) << c.nombre;
    EXPECT_NEAR(ty, c.ty, 1e-12) << c.nombre;
  }

  // The ellipse x²/4 + y² = 1 turned by 30 degrees about the origin and shifted to (5, 5).
  const puntos5 p = puntos_de_elipse(2, 1, {5, 5}, PI / 6);
  coef_conica c;
  ASSERT_EQ(conica_por_cinco_puntos(p, c), CONICA_ELIPSE);
  forma_matricial r;
  punto_mundo t;
  double theta = 0;
  ASSERT_EQ(reducir_conica(CONICA_ELIPSE, c, r, t, theta), CONICA_ELIPSE);
  EXPECT_NEAR(theta, PI / 6, 1e-9);
  cerca(colocar_punto_canonico({0, 0}, theta, t.x, t.y), {5, 5}, 1e-9);
  EXPECT_NEAR(r[0], 0.25, 1e-9);
  EXPECT_NEAR(r[2], 1, 1e-9);
  EXPECT_EQ(r[5], -1);
  EXPECT_EQ(eje_principal_conica(CONICA_ELIPSE, r), 0);

  // The parabola y² = 4x shifted to vertex (3, 2): y² + 2Dx = 0 with D = -2.
  ASSERT_EQ(reducir_conica(CONICA_PARABOLA, {1, 0, 0, -4, -4, 16}, r, t, theta), CONICA_PARABOLA);
  cerca(t, {3, 2}, 1e-12);
  EXPECT_EQ(r[2], 1);
  EXPECT_NEAR(r[3], -2, 1e-12);

  // The degenerate codes come back unchanged; the pair of lines x = ±1 needs its 1 fallback.
  EXPECT_EQ(reducir_conica(CONICA_HIPERBOLA_DEGENERADA, {0, 1, 0, 0, 0, 0}, r, t, theta),
            CONICA_HIPERBOLA_DEGENERADA);
  EXPECT_EQ(reducir_conica(CONICA_PARABOLA_DEGENERADA, {0, 0, 1, 0, 0, -1}, r, t, theta),
            CONICA_PARABOLA_DEGENERADA);
  EXPECT_EQ(t.y, 1);
  EXPECT_EQ(r[0], 1);
  EXPECT_EQ(r[5], -1);

  // A central conic through its own centre is read as of the parabola type.
  EXPECT_EQ(tipo_de_conica_reducida({1, 0, 1, 0, 0, -0.00009}), CONICA_PARABOLA);
  EXPECT_EQ(tipo_de_conica_reducida({-1, 0, -2, 0, 0, 1}), CONICA_ELIPSE);
  EXPECT_EQ(tipo_de_conica_reducida({1, 0, -2, 0, 0, 1}), CONICA_HIPERBOLA);
  EXPECT_EQ(tipo_de_conica_reducida({0, 0, 2, 0, 0, 1}), CONICA_HIPERBOLA);
  EXPECT_EQ(eje_principal_conica(CONICA_HIPERBOLA_DEGENERADA, {-1, 0, 1, 0, 0, 0}), 0);
  EXPECT_EQ(eje_principal_conica(CONICA_PARABOLA_DEGENERADA, {1, 0, 0, 0, 0, 0}), 1);
}

TEST(MuestrearConica, TablaDeMuestras) {
  const double r36000 = std::sqrt(36000.0), h = 29.0 * 29 * 29 / 3 + 1;
  const double a1 = (29.0 / 30) * PI / 2;  // the angle of sample 1 of an ellipse
  struct muestra {
    int i;
    punto_mundo p;
  };
  struct caso {
    const char* nombre;
    int forma;
    forma_matricial m;
    std::vector<muestra> esperadas;
  } casos[] = {
      {"elipse x²/4 + y² = 1, en sentido horario desde arriba",
       CONICA_ELIPSE,
       {0.25, 0, 1, 0, 0, -1},
       {{0, {0, 1}},
        {30, {2, 0}},
        {60, {0, -1}},
        {90, {-2, 0}},
        {119, {-2 * std::cos(a1), std::sin(a1)}}}},
      {"elipse x² + y²/4 = 1: un cuarto de vuelta",
       CONICA_ELIPSE,
       {1, 0, 0.25, 0, 0, -1},
       {{0, {-1, 0}}, {30, {0, 2}}, {60, {1, 0}}, {90, {0, -2}}}},
      {"hiperbola x² - y² = 1",
       CONICA_HIPERBOLA,
       {1, 0, -1, 0, 0, -1},
       {{30, {1, 0}},
        {90, {-1, 0}},
        {0, {9001, std::sqrt(9001.0 * 9001 - 1)}},
        {59, {h, -std::sqrt(h * h - 1)}},
        {60, {-9001, -std::sqrt(9001.0 * 9001 - 1)}},
        {119, {-h, std::sqrt(h * h - 1)}}}},
      {"hiperbola y² - x² = 1: un cuarto de vuelta",
       CONICA_HIPERBOLA,
       {-1, 0, 1, 0, 0, -1},
       {{30, {0, 1}}, {90, {0, -1}}}},
      {"parabola y² = 4x",
       CONICA_PARABOLA,
       {0, 0, 1, -2, 0, 0},
       {{0, {0, 0}},
        {1, {2.5, std::sqrt(10.0)}},
        {60, {9000, -r36000}},
        {119, {2.5, -std::sqrt(10.0)}}}},
      {"parabola y² = -4x",
       CONICA_PARABOLA,
       {0, 0, 1, 2, 0, 0},
       {{60, {-9000, -r36000}}, {59, {-8702.5, std::sqrt(4 * 8702.5)}}}},
      {"parabola x² = 4y: un cuarto de vuelta",
       CONICA_PARABOLA,
       {1, 0, 0, 0, -2, 0},
       {{0, {0, 0}}, {60, {r36000, 9000}}, {1, {-std::sqrt(10.0), 2.5}}}},
      {"elipse larga: la muestra 30 es la de arriba, reflejada",
       CONICA_ELIPSE,
       {1.0 / (6000.0 * 6000), 0, 1e-4, 0, 0, -1},
       {{0, {6000, 0}},
        {15, {6000 * std::sqrt(1 - 1.0 / 16), 25}},
        {30, {0, 100}},
        {45, {-6000 * std::sqrt(1 - 1.0 / 16), 25}},
        {60, {-6000, 0}},
        {75, {-6000 * std::sqrt(1 - 1.0 / 16), -25}},
        {105, {6000 * std::sqrt(1 - 1.0 / 16), -25}}}},
      {"elipse larga y alta: hasta y = 2000",
       CONICA_ELIPSE,
       {1.0 / (8000.0 * 8000), 0, 1.0 / (3000.0 * 3000), 0, 0, -1},
       {{30, {-8000 * std::sqrt(1 - 4.0 / 9), 2000}}, {60, {-8000, 0}}}},
  };
  for (const auto& c : casos) {
    std::array<punto_mundo, 120> s;
    ASSERT_EQ(muestrear_conica_canonica(c.forma, c.m, s), 1) << c.nombre;
    for (const auto& e : c.esperadas) {
      SCOPED_TRACE(e.i);
      cerca(s[size_t(e.i)], e.p, 1e-9 * (1 + std::fabs(e.p.x) + std::fabs(e.p.y)), c.nombre);
    }
    // Every sample lies on the canonical curve.
    const coef_conica k{c.m[2], 2 * c.m[1], c.m[0], 2 * c.m[4], 2 * c.m[3], c.m[5]};
    for (size_t i = 0; i < 120; ++i)
      EXPECT_LT(residuo(k, s[i]), 1e-9 * (1 + std::fabs(s[i].x) + std::fabs(s[i].y)))
          << c.nombre << " " << i;
  }
  // The degenerate and unknown forms are not sampled.
  for (int forma : {0, CONICA_HIPERBOLA_DEGENERADA, CONICA_PARABOLA_DEGENERADA, 6}) {
    std::array<punto_mundo, 120> s;
    s.fill({7, 7});
    EXPECT_EQ(muestrear_conica_canonica(forma, {1, 0, 1, 0, 0, -1}, s), 0) << forma;
    cerca(s[0], {7, 7}, 0);
  }
  // A zero axis term gives no finite semi-axis.
  std::array<punto_mundo, 120> s;
  EXPECT_EQ(muestrear_conica_canonica(CONICA_HIPERBOLA, {0, 0, -1, 0, 0, -1}, s), 0);
}

// At the top of a long ellipse the radicand comes out a hair below 0 for some semi-axes; the top
// sample must stay the top point, never a NaN.
TEST(MuestrearConica, ElipseLargaSinNaNEnLaCima) {
  std::mt19937 g(5);
  std::uniform_real_distribution<double> u(10, 1990);
  int en_la_cima = 0;
  for (int caso = 0; caso < 400; ++caso) {
    const double p = std::sqrt(1 / (1 / (u(g) * u(g))));
    g_error_matematico = 0;
    std::array<punto_mundo, 120> s;
    ASSERT_EQ(muestrear_conica_canonica(CONICA_ELIPSE,
                                        {1.0 / (6000.0 * 6000), 0, 1 / (p * p), 0, 0, -1}, s),
              1)
        << p;
    EXPECT_LT(std::fabs(s[30].x), 1e-3) << p;
    EXPECT_NEAR(s[30].y, p, 1e-9 * p);
    en_la_cima += g_error_matematico != 0;
  }
  g_error_matematico = 0;
  EXPECT_GT(en_la_cima, 0);  // the case did come up
}

// Conics through random points, and parabolas through random points of turned parabolas: every
// sample of a non-degenerate one lies on its equation.
TEST(MuestrearConica, PropiedadMuestrasSobreLaEcuacion) {
  std::mt19937 g(11);
  std::uniform_real_distribution<double> u(-300, 300), foco(5, 100), giro(0, 2 * PI);
  int probadas[4] = {};
  for (int caso = 0; caso < 4000; ++caso) {
    const bool de_parabola = caso % 2;
    puntos5 p;
    const double f = foco(g), a = giro(g);
    const punto_mundo v{u(g), u(g)};
    for (auto& q : p) {
      if (de_parabola) {
        const double t = u(g) / 1.5;
        const punto_mundo r = girado({t * t / (4 * f), t}, a);
        q = {v.x + r.x, v.y + r.y};
      } else {
        q = {u(g), u(g)};
      }
    }
    coef_conica c;
    const int forma = conica_por_cinco_puntos(p, c);
    // Points of a parabola that rounding makes central put the centre out of reach; leave them.
    if (forma < CONICA_ELIPSE || forma > CONICA_PARABOLA ||
        de_parabola != (forma == CONICA_PARABOLA))
      continue;
    forma_matricial m;
    punto_mundo t;
    double theta = 0;
    // A reduced |F| below 0.0001 takes a central conic for a parabola: no such case here.
    if (reducir_conica(forma, c, m, t, theta) != forma) continue;
    const conica_de_prueba k(p);
    ASSERT_TRUE(k.ok) << caso;
    ++probadas[forma];
    double tamano = 1;
    for (const auto& q : p) tamano = std::max({tamano, std::fabs(q.x), std::fabs(q.y)});
    for (size_t i = 0; i < 120; ++i) {
      const punto_mundo s = k.k.muestras[i];
      ASSERT_LT(residuo(c, s), 1e-8 * (tamano + std::fabs(s.x) + std::fabs(s.y)))
          << "caso " << caso << " muestra " << i;
    }
  }
  EXPECT_GT(probadas[CONICA_ELIPSE], 500);
  EXPECT_GT(probadas[CONICA_HIPERBOLA], 1000);
  EXPECT_GT(probadas[CONICA_PARABOLA], 1900);
}

TEST(MuestrearConica, ElipseGiradaYTrasladadaComoLaAlineada) {
  const conica_de_prueba alineada(puntos_de_elipse(200, 100));
  const conica_de_prueba girada(puntos_de_elipse(200, 100, {50, -30}, PI / 6));
  ASSERT_TRUE(alineada.ok);
  ASSERT_TRUE(girada.ok);
  for (size_t i = 0; i < 120; ++i) {
    const punto_mundo q = girado(alineada.k.muestras[i], PI / 6);
    cerca(girada.k.muestras[i], {q.x + 50, q.y - 30}, 1e-8);
  }
}

// ---- Intersections ----

// Samples of the true intersection points, for comparison in any order.
void mismos_puntos(const std::array<punto_mundo, 4>& obtenidos, int n,
                   std::vector<punto_mundo> esperados, double tol, const char* nombre) {
  ASSERT_EQ(n, int(esperados.size())) << nombre;
  for (int i = 0; i < n; ++i) {
    const punto_mundo x = obtenidos[size_t(i)];
    auto mejor = std::min_element(esperados.begin(), esperados.end(), [&](auto a, auto b) {
      return distancia(a, x) < distancia(b, x);
    });
    EXPECT_LT(distancia(*mejor, x), tol) << nombre << " punto " << i;
    esperados.erase(mejor);
  }
}

TEST(InterseccionConicaCurva, ElipseConCircunferencias) {
  const conica_de_prueba elipse(puntos_de_elipse(200, 100));
  ASSERT_TRUE(elipse.ok);
  ASSERT_EQ(elipse.k.forma, CONICA_ELIPSE);
  // x²/40000 + y²/10000 = 1 with x² + y² = 22500.
  const double x = std::sqrt(50000.0 / 3), y = std::sqrt(22500 - 50000.0 / 3);
  const elem centrada = circunferencia({0, 0}, 150);
  std::array<punto_mundo, 4> p;
  const int n = interseccion_conica_curva(&elipse.k, &centrada, p);
  // Unrefined, each lies on a chord: within a chord's sagitta of the curve.
  mismos_puntos(p, n, {{x, y}, {-x, y}, {x, -y}, {-x, -y}}, 0.2, "cuatro cortes");
  // Newton against the circle's conic puts each one on both curves.
  coef_conica circ;
  ASSERT_EQ(conica_de_circunferencia(&centrada, circ), CONICA_ELIPSE);
  for (int i = 0; i < n; ++i) {
    int pasos = 0;
    refinar_interseccion_conicas(elipse.k.coeficientes, circ, p[size_t(i)], &pasos);
    EXPECT_LT(pasos, 10);
    EXPECT_LT(residuo(elipse.k.coeficientes, p[size_t(i)]), 1e-8);
    EXPECT_LT(residuo(circ, p[size_t(i)]), 1e-8);
  }
  mismos_puntos(p, n, {{x, y}, {-x, y}, {x, -y}, {-x, -y}}, 1e-8, "refinados");

  // Touching at sample 30, (200, 0): both chords that end there find it; it counts once.
  const elem tangente = circunferencia({300, 0}, 100);
  mismos_puntos(p, interseccion_conica_curva(&elipse.k, &tangente, p), {{200, 0}}, 1e-6,
                "tangente en una muestra");
  // An arc counts as its whole circle, through its middle point.
  elem arco = circunferencia({0, 0}, 0);
  arco.tipo = TIPO_ARCO_TRES_PUNTOS;
  arco.x2 = 0;
  arco.y2 = -150;
  EXPECT_EQ(interseccion_conica_curva(&elipse.k, &arco, p), 4);
  const elem lejana = circunferencia({1000, 0}, 100);
  EXPECT_EQ(interseccion_conica_curva(&elipse.k, &lejana, p), 0);
  const elem dentro = circunferencia({0, 0}, 50);
  EXPECT_EQ(interseccion_conica_curva(&elipse.k, &dentro, p), 0);
  elem recta;
  recta.tipo = TIPO_RECTA_DOS_PUNTOS;
  EXPECT_EQ(interseccion_conica_curva(&elipse.k, &recta, p), 0);
  EXPECT_EQ(interseccion_conica_curva(&elipse.k, nullptr, p), 0);
}

TEST(InterseccionConicaCurva, HiperbolaSinCuerdasEntreRamas) {
  // x² - y² = 10000: samples 0 and 119 are the far ends of the two upper arms, 59 and 60 those
  // of the two lower arms.
  const double a = 100;
  const puntos5 p{{{a * std::cosh(0.5), a * std::sinh(0.5)},
                   {a * std::cosh(-1.0), a * std::sinh(-1.0)},
                   {-a * std::cosh(0.3), a * std::sinh(0.3)},
                   {-a * std::cosh(-2.0), a * std::sinh(-2.0)},
                   {a, 0}}};
  const conica_de_prueba h(p);
  ASSERT_TRUE(h.ok);
  ASSERT_EQ(h.k.forma, CONICA_HIPERBOLA);
  const auto& s = h.k.muestras;
  const punto_mundo cierre = punto_medio(s[0], s[119]), entre = punto_medio(s[59], s[60]);
  ASSERT_GT(s[0].y, 9000);
  ASSERT_LT(s[60].y, -8000);
  std::array<punto_mundo, 4> x;
  struct caso {
    const char* nombre;
    elem circulo;
    int n;
  } casos[] = {
      {"sobre la cuerda de cierre", circunferencia(cierre, 200), 0},
      {"sobre la cuerda entre las ramas de abajo", circunferencia(entre, 200), 0},
      // The walk skips every chord that starts at 60 as well: the far end of the left arm.
      {"sobre la cuerda 60-61", circunferencia(punto_medio(s[60], s[61]), 100), 0},
      // The arm ends inside it: one real crossing, and the closing chord's would come after.
      {"en torno a la muestra 0", circunferencia(s[0], 300), 1},
      {"centrada", circunferencia({0, 0}, 200), 4},
  };
  for (const auto& c : casos) {
    const int n = interseccion_conica_curva(&h.k, &c.circulo, x);
    EXPECT_EQ(n, c.n) << c.nombre;
    // Each one is a real crossing: Newton takes it onto both curves.
    coef_conica circ;
    ASSERT_EQ(conica_de_circunferencia(&c.circulo, circ), CONICA_ELIPSE);
    for (int i = 0; i < n; ++i) {
      punto_mundo q = x[size_t(i)];
      refinar_interseccion_conicas(h.k.coeficientes, circ, q);
      EXPECT_LT(distancia(q, x[size_t(i)]), 1.0) << c.nombre;
      EXPECT_LT(residuo(h.k.coeficientes, q), 1e-6) << c.nombre;
      EXPECT_LT(residuo(circ, q), 1e-6) << c.nombre;
    }
  }
}

TEST(InterseccionConicaCurva, ParabolaYCierre) {
  // y² = 400x: the closing chord runs from the vertex to sample 119, a real piece of the curve.
  const conica_de_prueba par({{{0, 0}, {1, 20}, {1, -20}, {4, 40}, {9, -60}}});
  ASSERT_TRUE(par.ok);
  ASSERT_EQ(par.k.forma, CONICA_PARABOLA);
  std::array<punto_mundo, 4> x;
  // x² + y² = r² with y² = 400x: x = -200 + sqrt(40000 + r²).
  const double r = 1.0, cx = -200 + std::sqrt(40000 + r * r), cy = std::sqrt(400 * cx);
  const elem c = circunferencia({0, 0}, r);
  mismos_puntos(x, interseccion_conica_curva(&par.k, &c, x), {{cx, cy}, {cx, -cy}}, 0.1,
                "circunferencia pequena en el vertice");
}

TEST(InterseccionConicaCurva, ConicaDegeneradaYConicaConConica) {
  const conica_de_prueba rectas({{{-100, 0}, {50, 0}, {100, 0}, {0, 50}, {0, -80}}});
  ASSERT_TRUE(rectas.ok);
  ASSERT_EQ(rectas.k.forma, CONICA_HIPERBOLA_DEGENERADA);
  std::array<punto_mundo, 4> x;
  const elem c = circunferencia({0, 0}, 60);
  // First line rightwards, then the second downwards; roots farther along each line first.
  ASSERT_EQ(interseccion_conica_curva(&rectas.k, &c, x), 4);
  const punto_mundo esperados[4] = {{60, 0}, {-60, 0}, {0, -60}, {0, 60}};
  for (size_t i = 0; i < 4; ++i) cerca(x[i], esperados[i], 1e-9, "rectas con circunferencia");

  // An ellipse and a hyperbola: x²/40000 + y²/10000 = 1 and x² - y² = 10000.
  const conica_de_prueba elipse(puntos_de_elipse(200, 100));
  const double a = 100;
  const conica_de_prueba h({{{a * std::cosh(0.5), a * std::sinh(0.5)},
                             {a * std::cosh(-1.0), a * std::sinh(-1.0)},
                             {-a * std::cosh(0.3), a * std::sinh(0.3)},
                             {-a * std::cosh(-2.0), a * std::sinh(-2.0)},
                             {a, 0}}});
  const double px = std::sqrt(16000.0), py = std::sqrt(6000.0);
  const std::vector<punto_mundo> cortes{{px, py}, {-px, py}, {px, -py}, {-px, -py}};
  const int n = interseccion_conica_curva(&elipse.k, &h.k, x);
  mismos_puntos(x, n, cortes, 0.2, "elipse con hiperbola");
  for (int i = 0; i < n; ++i)
    refinar_interseccion_conicas(elipse.k.coeficientes, h.k.coeficientes, x[size_t(i)]);
  mismos_puntos(x, n, cortes, 1e-8, "refinados");
  // Swapped, the hyperbola's walk finds the same four.
  mismos_puntos(x, interseccion_conica_curva(&h.k, &elipse.k, x), cortes, 1.0, "al reves");
  // The degenerate conic as the other curve is its pair of lines.
  mismos_puntos(x, interseccion_conica_curva(&elipse.k, &rectas.k, x),
                {{200, 0}, {-200, 0}, {0, 100}, {0, -100}}, 0.05, "elipse con rectas");
}

// Keeps the walk's shortcut for circles honest: every chord is tested the plain way here.
TEST(InterseccionConicaCurva, AtajoDeCircunferenciasNoPierdeRaices) {
  std::mt19937 g(3);
  std::uniform_real_distribution<double> u(-300, 300), r(1, 400), roce(-0.003, 0.003);
  std::uniform_int_distribution<size_t> muestra(0, 119);
  int con_cortes = 0;
  for (int caso = 0; caso < 600; ++caso) {
    puntos5 p;
    for (auto& q : p) q = {u(g), u(g)};
    const conica_de_prueba k(p);
    if (!k.ok || k.k.forma > CONICA_PARABOLA) continue;
    const auto& s = k.k.muestras;
    // Every other circle grazes a sample, where the shortcut's margins matter.
    const punto_mundo centro{u(g), u(g)};
    const elem c =
        circunferencia(centro, caso % 2 ? distancia(centro, s[muestra(g)]) + roce(g) : r(g));
    std::array<punto_mundo, 4> esperados;
    int n = 0;
    auto cuerda = [&](punto_mundo a, punto_mundo b) {
      punto_mundo x1, x2;
      int cual = 0;
      const int m =
          interseccion_circunferencia_segmento({c.x2, c.y2}, {c.x1, c.y1}, a, b, x1, x2, cual);
      for (int j = 0; j < m; ++j) {
        const punto_mundo x = m == 2 ? (j ? x2 : x1) : (cual ? x2 : x1);
        if (n < 4 && es_punto_nuevo(esperados.data(), n, x)) esperados[size_t(n++)] = x;
      }
    };
    const bool hip = k.k.forma == CONICA_HIPERBOLA;
    for (int i = 0; i < 119;) {
      int e = i + 1;
      while (e < 119 && !(distancia(s[size_t(e)], s[size_t(i)]) > 3)) ++e;
      if (hip && i <= 60 && e >= 60) {
        ++i;
        continue;
      }
      cuerda(s[size_t(i)], s[size_t(e)]);
      i = e;
    }
    if (!hip) cuerda(s[0], s[119]);
    std::array<punto_mundo, 4> x;
    ASSERT_EQ(interseccion_conica_curva(&k.k, &c, x), n) << caso;
    for (int i = 0; i < n; ++i) cerca(x[size_t(i)], esperados[size_t(i)], 0, "atajo");
    con_cortes += n > 0;
  }
  EXPECT_GT(con_cortes, 200);
}

TEST(RefinarInterseccionConicas, PasosYTopes) {
  const coef_conica unidad{1, 0, 1, 0, 0, -1};        // x² + y² = 1
  const coef_conica a_la_derecha{1, 0, 1, 0, -6, 8};  // (x - 3)² + y² = 1, disjoint
  const coef_conica vecina{1, 0, 1, 0, -2, 0};        // (x - 1)² + y² = 1
  struct caso {
    const char* nombre;
    coef_conica k, l;
    punto_mundo p;
    int pasos;  // -1: some, fewer than 10
    std::optional<punto_mundo> final;
  } casos[] = {
      {"punto comun exacto",
       unidad,
       vecina,
       {0.5, std::sqrt(0.75)},
       0,
       punto_mundo{0.5, std::sqrt(0.75)}},
      {"converge", unidad, vecina, {0.6, 0.9}, -1, punto_mundo{0.5, std::sqrt(0.75)}},
      // Newton on disjoint circles jumps about for ever: x goes to 1.5 and y wanders.
      {"ciclo sin fin: tope de 50", unidad, a_la_derecha, {1.5, 0.3}, 50, std::nullopt},
      // The first step would be about 625 long.
      {"paso de 100 o mas rechazado",
       unidad,
       a_la_derecha,
       {1.5, 0.001},
       0,
       punto_mundo{1.5, 0.001}},
      {"determinante casi nulo", unidad, a_la_derecha, {1.5, 1e-7}, 0, punto_mundo{1.5, 1e-7}},
      {"NaN", unidad, vecina, {NaN, 0.5}, 0, std::nullopt},
  };
  for (const auto& c : casos) {
    punto_mundo p = c.p;
    int pasos = -2;
    EXPECT_EQ(refinar_interseccion_conicas(c.k, c.l, p, &pasos), 1) << c.nombre;
    if (c.pasos >= 0) {
      EXPECT_EQ(pasos, c.pasos) << c.nombre;
    } else {
      EXPECT_GT(pasos, 0) << c.nombre;
      EXPECT_LT(pasos, 10) << c.nombre;
    }
    // A step shorter than 1e-8 is not taken, so a converged point is that close.
    if (c.final) cerca(p, *c.final, 1e-8, c.nombre);
  }
  // The cycle really is endless: each further call takes 50 more steps from where it stopped.
  punto_mundo p{1.5, 0.3};
  int pasos = 0;
  refinar_interseccion_conicas(unidad, a_la_derecha, p, &pasos);
  EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
  EXPECT_NEAR(p.x, 1.5, 1e-9);
  refinar_interseccion_conicas(unidad, a_la_derecha, p, &pasos);
  EXPECT_EQ(pasos, 50);
}

}  // namespace
