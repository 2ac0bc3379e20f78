// Conic intersections by the chord walk with Newton refinement, against testing every chord.
#include "model/conicas.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "model/elementos.h"
#include "model/intersecciones.h"

namespace {

constexpr double PI = std::numbers::pi;

// A conic element over five point records, computed as the solver computes one.
struct conica_bench {
  std::array<elem, 5> vertices{};
  conica k{};

  explicit conica_bench(const std::array<punto_mundo, 5>& p) {
    k.tipo = TIPO_CONICA_CINCO_PUNTOS;
    for (size_t i = 0; i < 5; ++i) {
      vertices[i].x1 = p[i].x;
      vertices[i].y1 = p[i].y;
      k.puntos[i] = &vertices[i];
    }
    conica_por_cinco_puntos(p, k.coeficientes);
    k.forma = clasificar_conica(&p, k.coeficientes);
    forma_matricial m;
    punto_mundo t;
    double theta = 0.0;
    k.forma = reducir_conica(k.forma, k.coeficientes, m, t, theta);
    std::array<punto_mundo, 120> s;
    muestrear_conica_canonica(k.forma, m, s);
    for (size_t i = 0; i < 120; ++i) k.muestras[i] = colocar_punto_canonico(s[i], theta, t.x, t.y);
  }
};

// Five points of the ellipse of semi-axes a, b about c, turned by giro; a hyperbola when
// hiperbola is set (x²/a² - y²/b² = 1, two points on the left branch).
std::array<punto_mundo, 5> puntos(double a, double b, punto_mundo c, double giro, bool hiperbola) {
  const double t[5] = {0.3, 1.4, 2.2, 3.9, 5.1};
  std::array<punto_mundo, 5> p;
  for (size_t i = 0; i < 5; ++i) {
    const double u = hiperbola ? (i < 3 ? a : -a) * std::cosh(t[i] - 2.5) : a * std::cos(t[i]);
    const double v = hiperbola ? b * std::sinh(t[i] - 2.5) : b * std::sin(t[i]);
    p[i] = {c.x + u * std::cos(giro) - v * std::sin(giro),
            c.y + u * std::sin(giro) + v * std::cos(giro)};
  }
  return p;
}

elem circunferencia(punto_mundo c, double r) {
  elem e;
  e.tipo = TIPO_CIRCUNF_CENTRO_PUNTO;
  e.x1 = c.x;
  e.y1 = c.y;
  e.x2 = c.x + r;
  e.y2 = c.y;
  return e;
}

// Every chord of consecutive samples and the closing chord, by the plain routines; the
// hyperbola's chords between its branches and its closing chord are left out as the walk does.
int todas_las_cuerdas(const conica& k, const elem& otra, std::array<punto_mundo, 4>& x) {
  const bool circulo = otra.tipo != TIPO_CONICA_CINCO_PUNTOS;
  const auto& s = k.muestras;
  int n = 0;
  auto cuerda = [&](punto_mundo a, punto_mundo b) {
    punto_mundo x1, x2;
    int cual = 0;
    const int m = circulo ? interseccion_circunferencia_segmento(
                                {otra.x2, otra.y2}, {otra.x1, otra.y1}, a, b, x1, x2, cual)
                          : interseccion_conica_segmento(
                                static_cast<const conica&>(otra).coeficientes, a, b, x1, x2, cual);
    for (int j = 0; j < m; ++j) {
      const punto_mundo p = m == 2 ? (j ? x2 : x1) : (cual ? x2 : x1);
      if (n < 4 && es_punto_nuevo(x.data(), n, p)) x[size_t(n++)] = p;
    }
  };
  const bool hiperbola = k.forma == CONICA_HIPERBOLA;
  for (size_t i = 0; i + 1 < 120; ++i)
    if (!hiperbola || i != 59) cuerda(s[i], s[i + 1]);
  if (!hiperbola) cuerda(s[0], s[119]);
  return n;
}

// Each point found is refined against the other curve's conic, as the intersection points do.
template <class Buscar>
void cortar_y_refinar(benchmark::State& st, const conica& k, const elem& otra, Buscar buscar) {
  coef_conica l;
  if (otra.tipo == TIPO_CONICA_CINCO_PUNTOS)
    l = static_cast<const conica&>(otra).coeficientes;
  else
    conica_de_circunferencia(&otra, l);
  int encontrados = 0;
  for (auto _ : st) {
    std::array<punto_mundo, 4> x;
    const int n = buscar(k, otra, x);
    for (int i = 0; i < n; ++i) refinar_interseccion_conicas(k.coeficientes, l, x[size_t(i)]);
    benchmark::DoNotOptimize(x);
    encontrados = n;
  }
  st.counters["puntos"] = encontrados;
}

int recorrido(const conica& k, const elem& otra, std::array<punto_mundo, 4>& x) {
  return interseccion_conica_curva(&k, &otra, x);
}

// Arg: 0 an ellipse of semi-axes 200 and 100, 1 one of 20 and 10 (samples closer than the
// walk's 3 units).
double escala(const benchmark::State& st) { return st.range(0) ? 0.1 : 1.0; }

void BM_ElipseCircunferencia_Recorrido(benchmark::State& st) {
  const double f = escala(st);
  const conica_bench e(puntos(200 * f, 100 * f, {40, -25}, PI / 7, false));
  const elem c = circunferencia({40, -25}, 150 * f);
  cortar_y_refinar(st, e.k, c, recorrido);
}

void BM_ElipseCircunferencia_TodasLasCuerdas(benchmark::State& st) {
  const double f = escala(st);
  const conica_bench e(puntos(200 * f, 100 * f, {40, -25}, PI / 7, false));
  const elem c = circunferencia({40, -25}, 150 * f);
  cortar_y_refinar(st, e.k, c, todas_las_cuerdas);
}

void BM_ConicaConica_Recorrido(benchmark::State& st) {
  const double f = escala(st);
  const conica_bench e(puntos(200 * f, 100 * f, {40, -25}, PI / 7, false));
  const conica_bench h(puntos(100 * f, 100 * f, {40, -25}, PI / 7, true));
  cortar_y_refinar(st, e.k, h.k, recorrido);
}

void BM_ConicaConica_TodasLasCuerdas(benchmark::State& st) {
  const double f = escala(st);
  const conica_bench e(puntos(200 * f, 100 * f, {40, -25}, PI / 7, false));
  const conica_bench h(puntos(100 * f, 100 * f, {40, -25}, PI / 7, true));
  cortar_y_refinar(st, e.k, h.k, todas_las_cuerdas);
}

BENCHMARK(BM_ElipseCircunferencia_Recorrido)->Arg(0)->Arg(1);
BENCHMARK(BM_ElipseCircunferencia_TodasLasCuerdas)->Arg(0)->Arg(1);
BENCHMARK(BM_ConicaConica_Recorrido)->Arg(0)->Arg(1);
BENCHMARK(BM_ConicaConica_TodasLasCuerdas)->Arg(0)->Arg(1);

}  // namespace
