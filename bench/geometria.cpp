// Intersections and positions on conics and loci, against the plain textbook computations.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <vector>

#include "model/elementos.h"
#include "model/intersecciones.h"
#include "model/posiciones.h"

namespace {

constexpr double PI = std::numbers::pi;
// The inputs are made beforehand and the loops cycle through them, so no random generation is
// timed and no single case decides the result.
constexpr int NUM_CASOS = 1024;

// The circle has centre c and passes through p; the line goes through l1 and l2.
struct caso_recta {
  punto_mundo p, c, l1, l2;
};
struct caso_circulos {
  punto_mundo p1, c1, p2, c2;
};

const std::vector<caso_recta>& casos_recta() {
  // Built on the first call, which the benchmarks make before their timed loop. The library
  // function and its reference then run over identical cases.
  static const std::vector<caso_recta> v = [] {
    std::mt19937 g(7);
    std::uniform_real_distribution<double> u(-1000, 1000), r(1, 300), a(0, 2 * PI);
    std::vector<caso_recta> casos;
    for (int i = 0; i < NUM_CASOS; ++i) {
      const punto_mundo c{u(g), u(g)};
      // The line's first point lies at 0.8 of the radius from the centre, inside the circle, so
      // every line cuts it twice whatever its direction. The second point is 1 unit further along.
      const double radio = r(g), fi = a(g), dir = a(g), s = radio * 0.8;
      const punto_mundo l1{c.x + s * std::cos(fi), c.y + s * std::sin(fi)};
      casos.push_back({{c.x + radio, c.y}, c, l1, {l1.x + std::cos(dir), l1.y + std::sin(dir)}});
    }
    return casos;
  }();
  return v;
}

const std::vector<caso_circulos>& casos_circulos() {
  static const std::vector<caso_circulos> v = [] {
    std::mt19937 g(8);
    std::uniform_real_distribution<double> u(-1000, 1000), r(10, 300), a(0, 2 * PI), k(0.2, 0.9);
    std::vector<caso_circulos> casos;
    for (int i = 0; i < NUM_CASOS; ++i) {
      const punto_mundo c1{u(g), u(g)};
      // d is always below r1 + r2, so the circles are never apart, but one may lie inside the
      // other. Radii of 100 and 100 with k = 0.5 give d = 100 and two cuts; 300 and 10 with k =
      // 0.2 give d = 91, less than 290, and none.
      const double r1 = r(g), r2 = r(g), fi = a(g), d = (r1 + r2) * k(g) + std::fabs(r1 - r2) * 0.1;
      const punto_mundo c2{c1.x + d * std::cos(fi), c1.y + d * std::sin(fi)};
      casos.push_back({{c1.x + r1, c1.y}, c1, {c2.x, c2.y - r2}, c2});
    }
    return casos;
  }();
  return v;
}

// Perpendicular foot plus half chord.
int referencia_circunferencia_recta(const caso_recta& k, punto_mundo& x1, punto_mundo& x2) {
  // The division by l needs two distinct points on the line; casos_recta puts them 1 apart.
  const double r = distancia(k.c, k.p), l = distancia(k.l1, k.l2);
  const double ux = (k.l2.x - k.l1.x) / l, uy = (k.l2.y - k.l1.y) / l;
  // Signed distance along the line from l1 to the foot of the perpendicular from the centre.
  const double s = (k.c.x - k.l1.x) * ux + (k.c.y - k.l1.y) * uy;
  const punto_mundo f{k.l1.x + s * ux, k.l1.y + s * uy};
  // Half the chord, squared. With r = 5 and the foot 3 from the centre it is 16, so the cuts lie 4
  // to each side. A negative value means the line misses, and x1 and x2 are left unset.
  const double h2 = r * r - ((f.x - k.c.x) * (f.x - k.c.x) + (f.y - k.c.y) * (f.y - k.c.y));
  if (h2 < 0) return 0;
  const double h = std::sqrt(h2);
  x1 = {f.x + h * ux, f.y + h * uy};
  x2 = {f.x - h * ux, f.y - h * uy};
  return 2;
}

// The two-circle formula.
int referencia_circunferencias(const caso_circulos& k, punto_mundo& x1, punto_mundo& x2) {
  const double r1 = distancia(k.p1, k.c1), r2 = distancia(k.p2, k.c2), d = distancia(k.c1, k.c2);
  // Leaves when the circles are apart or one is inside the other, which would make the square root
  // below negative.
  if (d > r1 + r2 || d < std::fabs(r1 - r2)) return 0;
  // a is the distance from c1, along the line of centres, to the common chord, and h is half that
  // chord. Radii of 5 and 5 with d = 6 give a = 3 and h = 4.
  const double a = (d * d + r1 * r1 - r2 * r2) / (2 * d), h = std::sqrt(r1 * r1 - a * a);
  const double ex = (k.c2.x - k.c1.x) / d, ey = (k.c2.y - k.c1.y) / d;
  const punto_mundo m{k.c1.x + a * ex, k.c1.y + a * ey};
  x1 = {m.x - h * ey, m.y + h * ex};
  x2 = {m.x + h * ey, m.y - h * ex};
  return 2;
}

void BM_CircunferenciaRecta(benchmark::State& st) {
  const auto& v = casos_recta();
  size_t i = 0;
  for (auto _ : st) {
    // The index wraps after the last case. The same access is used in the reference, so its cost
    // is in both timings.
    const caso_recta& k = v[i++ % v.size()];
    punto_mundo x1, x2;
    benchmark::DoNotOptimize(interseccion_circunferencia_recta(k.p, k.c, k.l1, k.l2, x1, x2));
    benchmark::DoNotOptimize(x1);
  }
}
BENCHMARK(BM_CircunferenciaRecta);

void BM_CircunferenciaRecta_Referencia(benchmark::State& st) {
  const auto& v = casos_recta();
  size_t i = 0;
  for (auto _ : st) {
    const caso_recta& k = v[i++ % v.size()];
    punto_mundo x1, x2;
    benchmark::DoNotOptimize(referencia_circunferencia_recta(k, x1, x2));
    benchmark::DoNotOptimize(x1);
  }
}
BENCHMARK(BM_CircunferenciaRecta_Referencia);

void BM_Circunferencias(benchmark::State& st) {
  const auto& v = casos_circulos();
  size_t i = 0;
  for (auto _ : st) {
    const caso_circulos& k = v[i++ % v.size()];
    punto_mundo x1, x2;
    benchmark::DoNotOptimize(interseccion_circunferencias(k.p1, k.c1, k.p2, k.c2, x1, x2));
    benchmark::DoNotOptimize(x1);
  }
}
BENCHMARK(BM_Circunferencias);

void BM_Circunferencias_Referencia(benchmark::State& st) {
  const auto& v = casos_circulos();
  size_t i = 0;
  for (auto _ : st) {
    const caso_circulos& k = v[i++ % v.size()];
    punto_mundo x1, x2;
    benchmark::DoNotOptimize(referencia_circunferencias(k, x1, x2));
    benchmark::DoNotOptimize(x1);
  }
}
BENCHMARK(BM_Circunferencias_Referencia);

// --- Conic: the ellipse x²/a² + y²/b² = 1 with its 120 samples ---

conica* elipse() {
  // One shared instance, built on the first call and kept until the program ends. Callers must not
  // delete it, and changing it would affect every conic benchmark.
  static conica c = [] {
    conica e;
    const double a = 400, b = 250;
    e.tipo = TIPO_CONICA_CINCO_PUNTOS;
    e.forma = 1;
    // The order is y², xy, x², y, x, constant, as referencia_punto_de_conica reads them; that is
    // why 1 / b² comes first. At (400, 0) the sum is 1 - 1 = 0.
    e.coeficientes = {1 / (b * b), 0, 1 / (a * a), 0, 0, -1};
    // Samples are 3 degrees apart, starting at (400, 0); sample 30 is at the top, (0, 250). The
    // first is not repeated at the end, so users must close the curve themselves.
    for (int i = 0; i < 120; ++i)
      e.muestras[static_cast<size_t>(i)] = {a * std::cos(2 * PI * i / 120),
                                            b * std::sin(2 * PI * i / 120)};
    return e;
  }();
  return &c;
}

const std::vector<double>& parametros_conica() {
  static const std::vector<double> v = [] {
    std::mt19937 g(9);
    // The whole part of a parameter names a sample and the fraction a place on the chord after it,
    // so the range stops short of 120.
    std::uniform_real_distribution<double> t(0, 120);
    std::vector<double> r(NUM_CASOS);
    for (double& x : r) x = t(g);
    return r;
  }();
  return v;
}

const std::vector<punto_mundo>& puntos_cerca_de_conica() {
  static const std::vector<punto_mundo> v = [] {
    std::mt19937 g(10);
    std::uniform_real_distribution<double> a(0, 2 * PI), e(-30, 30);
    std::vector<punto_mundo> r;
    for (int i = 0; i < NUM_CASOS; ++i) {
      const double fi = a(g), k = e(g);
      // Both semi-axes are changed by the same k, up to 30 either way, which puts the points
      // inside and outside the ellipse.
      r.push_back({(400 + k) * std::cos(fi), (250 + k) * std::sin(fi)});
    }
    return r;
  }();
  return v;
}

// The chord point, then the normal through it substituted into the conic's equation as a
// parametric line; the root nearer the chord.
punto_mundo referencia_punto_de_conica(const conica* c, double t) {
  const int k = static_cast<int>(t);
  const auto& s = c->muestras;
  // A whole parameter is a sample itself, already on the curve, so no correction is needed.
  if (t == k) return s[static_cast<size_t>(k)];
  // The closing chord joins samples 0 and 119, with a at sample 0: 119.25 is a quarter of the way
  // from sample 0 to sample 119.
  const punto_mundo a = k == 119 ? s[0] : s[static_cast<size_t>(k)];
  const punto_mundo b = k == 119 ? s[119] : s[static_cast<size_t>(k) + 1];
  const double f = t - k;
  const punto_mundo p{a.x + f * (b.x - a.x), a.y + f * (b.y - a.y)};
  // The chord turned by a right angle and not normalised, so the roots below are in units of the
  // chord's length.
  const double nx = b.y - a.y, ny = a.x - b.x;
  const auto& q = c->coeficientes;
  // Putting x = p.x + s * nx and y = p.y + s * ny into the conic gives A s² + B s + C = 0.
  const double A = q[0] * ny * ny + q[1] * nx * ny + q[2] * nx * nx;
  const double B = 2 * q[0] * p.y * ny + q[1] * (p.x * ny + p.y * nx) + 2 * q[2] * p.x * nx +
                   q[3] * ny + q[4] * nx;
  const double C =
      q[0] * p.y * p.y + q[1] * p.x * p.y + q[2] * p.x * p.x + q[3] * p.y + q[4] * p.x + q[5];
  const double D = B * B - 4 * A * C;
  // With no real root, or no quadratic term to divide by, the chord point itself is the answer.
  if (D < 0 || A == 0) return p;
  const double s1 = (-B + std::sqrt(D)) / (2 * A), s2 = (-B - std::sqrt(D)) / (2 * A);
  // Both roots lie on the same normal through p, so the smaller absolute value is the nearer
  // point.
  const double sv = std::fabs(s1) <= std::fabs(s2) ? s1 : s2;
  return {p.x + sv * nx, p.y + sv * ny};
}

void BM_PuntoDeConica(benchmark::State& st) {
  const auto& v = parametros_conica();
  const conica* c = elipse();
  size_t i = 0;
  for (auto _ : st) benchmark::DoNotOptimize(punto_de_conica(c, v[i++ % v.size()]));
}
BENCHMARK(BM_PuntoDeConica);

void BM_PuntoDeConica_Referencia(benchmark::State& st) {
  const auto& v = parametros_conica();
  const conica* c = elipse();
  size_t i = 0;
  for (auto _ : st) benchmark::DoNotOptimize(referencia_punto_de_conica(c, v[i++ % v.size()]));
}
BENCHMARK(BM_PuntoDeConica_Referencia);

// Nearest point over every chord between usable samples, each projected and clamped.
template <class Punto, class Parametro, class Usable>
double referencia_cuerdas(int n, Punto punto, Parametro parametro, Usable usable, punto_mundo x,
                          double& d) {
  // If no chord is usable these starting values survive: the result is parameter 0 and a distance
  // of 1e150.
  double mejor = 1e300, t = 0;
  for (int i = 0; i + 1 < n; ++i) {
    // A chord needs both its ends, so one unusable sample removes the two chords that touch it.
    if (!usable(i) || !usable(i + 1)) continue;
    const punto_mundo a = punto(i), b = punto(i + 1);
    const double vx = b.x - a.x, vy = b.y - a.y, l2 = vx * vx + vy * vy;
    // Projection of x on the chord as a fraction of its length. Two coincident samples have l2 = 0
    // and would divide by zero, so the first is taken.
    double f = l2 > 0 ? ((x.x - a.x) * vx + (x.y - a.y) * vy) / l2 : 0;
    // A projection that falls beyond an end becomes that end.
    f = std::clamp(f, 0.0, 1.0);
    const double px = a.x + f * vx - x.x, py = a.y + f * vy - x.y, e = px * px + py * py;
    // Squared distances are enough to compare, so the root is taken once, at the end. On a tie the
    // earlier chord stays.
    if (e < mejor) {
      mejor = e;
      // The parameter is interpolated like the point: a quarter of the way from sample 40 to 41 on
      // the ellipse is 40.25.
      t = parametro(i) + f * (parametro(i + 1) - parametro(i));
    }
  }
  d = std::sqrt(mejor);
  return t;
}

void BM_ParametroEnConica(benchmark::State& st) {
  const auto& v = puntos_cerca_de_conica();
  const conica* c = elipse();
  size_t i = 0;
  for (auto _ : st) {
    double d = 0;
    benchmark::DoNotOptimize(parametro_en_conica(c, v[i++ % v.size()], d));
    benchmark::DoNotOptimize(d);
  }
}
BENCHMARK(BM_ParametroEnConica);

void BM_ParametroEnConica_Referencia(benchmark::State& st) {
  const auto& v = puntos_cerca_de_conica();
  const conica* c = elipse();
  size_t i = 0;
  // Called with 121 samples, so index 120 comes back to sample 0 and the closing chord is searched
  // too. The parameter is not wrapped and can reach 120.
  auto punto = [&](int k) { return c->muestras[static_cast<size_t>(k % 120)]; };
  auto parametro = [](int k) { return static_cast<double>(k); };
  for (auto _ : st) {
    double d = 0;
    benchmark::DoNotOptimize(referencia_cuerdas(
        121, punto, parametro, [](int) { return true; }, v[i++ % v.size()], d));
    benchmark::DoNotOptimize(d);
  }
}
BENCHMARK(BM_ParametroEnConica_Referencia);

// --- A locus of 10 000 samples: a spiral with a gap every 1000 ---

lugar* espiral() {
  static lugar l = [] {
    lugar e;
    e.tipo = TIPO_LUGAR_GEOMETRICO;
    const int n = 10000;
    e.num_pedidos = e.num_puntos = n;
    for (int i = 0; i < n; ++i) {
      // Three turns, since the angle goes up to nearly 6 * pi, while the radius grows from 50 to
      // about 1935.
      const double a = 6 * PI * i / n, r = 50 + 100 * a;
      e.puntos.push_back({r * std::cos(a), r * std::sin(a)});
      e.parametros.push_back(static_cast<double>(i) / n);
      // Samples 999, 1999 and so on up to 9999 are marked as gaps. In the reference, sample 999
      // removes the chords 998 to 999 and 999 to 1000.
      e.colores.push_back(i % 1000 == 999 ? HUECO_LUGAR : 0);
    }
    e.puntos2 = e.puntos;
    return e;
  }();
  return &l;
}

const std::vector<punto_mundo>& puntos_cerca_de_espiral() {
  static const std::vector<punto_mundo> v = [] {
    std::mt19937 g(11);
    std::uniform_int_distribution<int> k(0, 9999);
    std::uniform_real_distribution<double> e(-3, 3);
    const lugar* l = espiral();
    std::vector<punto_mundo> r;
    for (int i = 0; i < NUM_CASOS; ++i) {
      // The sample drawn may itself be a gap, in which case the nearest usable chord is some way
      // off. Each coordinate is then moved by up to 3.
      const punto_mundo p = l->puntos[static_cast<size_t>(k(g))];
      r.push_back({p.x + e(g), p.y + e(g)});
    }
    return r;
  }();
  return v;
}

void BM_ParametroEnLugar(benchmark::State& st) {
  const auto& v = puntos_cerca_de_espiral();
  const lugar* l = espiral();
  size_t i = 0;
  for (auto _ : st) {
    double d = 0;
    benchmark::DoNotOptimize(parametro_en_lugar(l, v[i++ % v.size()], d));
    benchmark::DoNotOptimize(d);
  }
}
BENCHMARK(BM_ParametroEnLugar);

void BM_ParametroEnLugar_Referencia(benchmark::State& st) {
  const auto& v = puntos_cerca_de_espiral();
  const lugar* l = espiral();
  size_t i = 0;
  // The reference reads the locus through these three small functions, so one template serves both
  // the closed ellipse and the spiral with its gaps.
  auto punto = [&](int k) { return l->puntos[static_cast<size_t>(k)]; };
  auto parametro = [&](int k) { return l->parametros[static_cast<size_t>(k)]; };
  auto usable = [&](int k) { return l->colores[static_cast<size_t>(k)] != HUECO_LUGAR; };
  for (auto _ : st) {
    double d = 0;
    benchmark::DoNotOptimize(
        referencia_cuerdas(l->num_puntos, punto, parametro, usable, v[i++ % v.size()], d));
    benchmark::DoNotOptimize(d);
  }
}
BENCHMARK(BM_ParametroEnLugar_Referencia);

}  // namespace
