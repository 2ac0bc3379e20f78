// Conics: equation, five-point fit, classification, canonical form, samples and intersections.
#include "model/conicas.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

#include "model/geometria.h"
#include "model/intersecciones.h"
#include "model/matematicas.h"
#include "model/plano.h"
#include "model/posiciones.h"
#include "model/unidades.h"

namespace {

// The sample count ties three routines together: muestrear_conica_canonica fills indices 0 to 119,
// and interseccion_conica_curva and cerca_de_conica walk them as a chain of chords closed from 119
// back to 0. In a hyperbola, 0 to 59 lie on one branch and 60 to 119 on the other. A degenerate
// conic uses 0 to 3 alone, as two lines with ends 0-1 and 2-3.
constexpr int NUM_MUESTRAS = 120;
constexpr int CUARTO = 30;  // samples per quarter of a closed curve, or per half branch

bool es_finito(punto_mundo p) { return std::isfinite(p.x) && std::isfinite(p.y); }

// The ten triples of the five defining points, each with the remaining pair; the collinearity
// test and the degenerate lines both take the first collinear one in this order.
struct terna {
  size_t i, j, k, l, m;
};
// i, j, k are the triple tested and l, m the pair left over. When {2, 3, 0, 1, 4} matches,
// rectas_de_conica_degenerada draws one line through points 2 and 3 and the other through 1 and 4.
constexpr terna TERNAS[10] = {{0, 1, 2, 3, 4}, {0, 1, 3, 2, 4}, {0, 1, 4, 2, 3}, {1, 2, 3, 0, 4},
                              {1, 2, 4, 3, 0}, {2, 3, 0, 1, 4}, {2, 3, 4, 1, 0}, {3, 4, 0, 1, 2},
                              {3, 1, 4, 0, 2}, {2, 4, 0, 1, 3}};

// The result points into the static table, so it needs no release; null means that none of the ten
// triples is collinear.
const terna* primera_terna_alineada(const std::array<punto_mundo, 5>& p) {
  for (const terna& t : TERNAS)
    if (estan_alineados_conica(p[t.k], p[t.j], p[t.i])) return &t;
  return nullptr;
}

matriz_3x3 matriz_de(const forma_matricial& m) {
  return {{{m[0], m[1], m[3]}, {m[1], m[2], m[4]}, {m[3], m[4], m[5]}}};
}

// Reads the upper triangle only, so the matrix must be symmetric. Q M Q-transposed keeps a
// symmetric M symmetric, which is why transformar can use it.
forma_matricial forma_de(const matriz_3x3& x) {
  return {x[0][0], x[0][1], x[1][1], x[0][2], x[1][2], x[2][2]};
}

// Q M Q-transposed.
forma_matricial transformar(const matriz_3x3& q, const forma_matricial& m) {
  matriz_3x3 qt{};
  for (size_t i = 0; i < 3; ++i)
    for (size_t j = 0; j < 3; ++j) qt[i][j] = q[j][i];
  return forma_de(producto_matrices_3x3(producto_matrices_3x3(q, matriz_de(m)), qt));
}

// Rounding residue has to become an exact 0 here, because traslacion_de_conica, reducir_conica and
// eje_principal_conica choose their cases by comparing coefficients with 0.0.
void anular_menores(forma_matricial& m, double tolerancia) {
  for (double& v : m)
    if (std::fabs(v) < tolerancia) v = 0.0;
}

// The other curve of an intersection: a circle (a point of it and its centre) or a conic.
struct curva {
  // es_circulo decides which members count: punto and centro when true, coeficientes when false.
  // The pointer refers into the conic element, which must outlive this record.
  bool es_circulo = false;
  punto_mundo punto, centro;
  const coef_conica* coeficientes = nullptr;
  // Squared radii within which a chord's ends lie too deep to cut the circle, and beyond which
  // the whole chord lies too far out (cuerda_puede_cortar); a negative one never holds.
  double dentro2 = -1.0, fuera2 = -1.0;
};

// The circle routine's roots lie within the on-segment slack of the chord, no more than 0.03
// outside the circle (its accepted negative discriminant) and no more than a tangency's TOL_CERO
// inside it. A chord whose ends both lie deeper inside than the slack, or which stays farther
// out than that, has none that the routine would accept.
void fijar_margenes(curva& c) {
  // With r = 10 and a slack of 0.5, chords with both ends within about 9.5 of the centre are
  // dropped, and so are those that stay beyond 10.55.
  const double r = distancia(c.centro, c.punto), holgura = TOL_RAICES * g_escala_dibujo;
  const double dentro = r - (holgura + 1e-6 + 1e-9 * r), fuera = r + holgura + 0.05;
  // For a tiny circle, or a slack as large as the radius, dentro2 stays at -1. No squared distance
  // is below that, so the inner rejection is switched off and the chord goes on to the outer test.
  if (r >= 0.1 && dentro > 0.0) c.dentro2 = dentro * dentro;
  if (std::isfinite(fuera)) c.fuera2 = fuera * fuera;
}

// Returns false for a class that cannot be intersected here and for a conic that is not of the
// five-point type; interseccion_conica_curva then reports no points.
bool leer_curva(const elem* e, curva& c) {
  switch (clase_de(e)) {
    case CLASE_CIRCUNFERENCIA:
    case CLASE_ARCO:  // its whole circle, through its middle point
      c.es_circulo = true;
      c.punto = segundo_punto_elemento(e);
      c.centro = posicion_elemento(e);
      fijar_margenes(c);
      return true;
    case CLASE_CONICA:
      if (e->tipo != TIPO_CONICA_CINCO_PUNTOS) return false;
      c.coeficientes = &static_cast<const conica*>(e)->coeficientes;
      return true;
    default: return false;
  }
}

double distancia2(punto_mundo a, punto_mundo b) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  return dx * dx + dy * dy;
}

// False only when the circle routine cannot accept a root on the chord A B.
bool cuerda_puede_cortar(const curva& c, punto_mundo a, punto_mundo b) {
  // A disc is convex, so two ends inside the inner one put the whole chord inside it.
  if (distancia2(a, c.centro) < c.dentro2 && distancia2(b, c.centro) < c.dentro2) return false;
  if (c.fuera2 < 0.0) return true;
  // The point of the chord nearest the centre.
  const double vx = b.x - a.x, vy = b.y - a.y, l2 = vx * vx + vy * vy;
  // t is the projection of the centre on the chord, 0 at A and 1 at B. For A (0, 0), B (10, 0) and
  // centre (4, 3), t = 0.4, the nearest point is (4, 0) and the squared distance is 9. A chord of
  // zero length uses A itself.
  double t = l2 > 0.0 ? ((c.centro.x - a.x) * vx + (c.centro.y - a.y) * vy) / l2 : 0.0;
  t = std::clamp(t, 0.0, 1.0);
  // Negated so that a NaN distance keeps the chord and leaves the decision to the circle routine.
  return !(distancia2({a.x + t * vx, a.y + t * vy}, c.centro) > c.fuera2);
}

}  // namespace

// ---- Equation ----

double valor_conica(double x, double y, const coef_conica& c) {
  return c[0] * y * y + c[1] * x * y + c[2] * x * x + c[3] * y + c[4] * x + c[5];
}

double derivada_x_conica(double x, double y, const coef_conica& c) {
  return c[1] * y + 2.0 * c[2] * x + c[4];
}

double derivada_y_conica(double x, double y, const coef_conica& c) {
  return 2.0 * c[0] * y + c[1] * x + c[3];
}

// ---- Five-point fit and classification ----

fila_sistema fila_sistema_conica(int normalizacion, double x, double y) {
  // The fixed coefficient's term moves to the right-hand side with its sign changed, and the other
  // five keep the order c0 to c5, on which conica_por_cinco_puntos relies to put them back. Point
  // (2, 3) with c0 fixed gives 6, 4, 3, 2, 1 and -9.
  switch (normalizacion) {
    case 1: return {x * y, x * x, y, x, 1.0, -y * y};
    case 2: return {y * y, x * x, y, x, 1.0, -x * y};
    case 3: return {y * y, x * y, y, x, 1.0, -x * x};
    default: return {};
  }
}

int resolver_sistema_lineal(int n, sistema_lineal& f, std::array<double, 5>& solucion) {
  if (n < 1 || n > 5) return 0;
  const size_t N = static_cast<size_t>(n);
  // Forward elimination brings the largest remaining entry of column i to the diagonal, which
  // keeps the factors k at 1 or below in size and limits rounding growth.
  for (size_t i = 0; i + 1 < N; ++i) {
    size_t p = i;
    double mayor = std::fabs(f[i][i]);
    for (size_t r = i + 1; r < N; ++r) {
      if (std::fabs(f[r][i]) > mayor) {
        mayor = std::fabs(f[r][i]);
        p = r;
      }
    }
    // Written as a negated >= so that a NaN pivot also counts as singular.
    if (!(mayor >= TOL_PIVOTE)) return 0;
    std::swap(f[p], f[i]);
    for (size_t r = i + 1; r < N; ++r) {
      const double k = f[r][i] / f[i][i];
      for (size_t c = i; c <= N; ++c) f[r][c] -= k * f[i][c];
    }
  }
  // The loop above stops one row early, so the last pivot is checked here; for n = 1 this is the
  // only pivot check.
  if (!(std::fabs(f[N - 1][N - 1]) >= TOL_PIVOTE)) return 0;
  std::array<double, 5> x{};
  // Back substitution runs from the last unknown to the first, since each row needs the values
  // after it. Entries from n onwards stay 0.
  for (size_t i = N; i-- > 0;) {
    double s = f[i][N];
    for (size_t c = i + 1; c < N; ++c) s -= f[i][c] * x[c];
    x[i] = s / f[i][i];
    if (!std::isfinite(x[i])) return 0;
  }
  solucion = x;
  return 1;
}

int conica_por_cinco_puntos(const std::array<punto_mundo, 5>& p, coef_conica& c) {
  // Fixing a coefficient at 1 fails when the conic has that coefficient at 0, hence the three
  // attempts. Points on y = x² make the x² and y columns equal, so k = 1 and k = 2 are singular; k
  // = 3 fixes c2 = 1 and gives c3 = -1.
  for (int k = 1; k <= 3; ++k) {
    sistema_lineal s;
    for (size_t i = 0; i < 5; ++i) s[i] = fila_sistema_conica(k, p[i].x, p[i].y);
    std::array<double, 5> x;
    if (!resolver_sistema_lineal(5, s, x)) continue;
    const size_t fijo = static_cast<size_t>(k - 1);
    coef_conica r;
    r[fijo] = 1.0;
    // Puts the solution around the fixed place: with fijo = 2, x[0] and x[1] go to c0 and c1, and
    // x[2] to x[4] go to c3 to c5.
    for (size_t i = 0, j = 0; i < 6; ++i)
      if (i != fijo) r[i] = x[j++];
    // Stops before c5, so a small constant term is kept as solved.
    for (size_t i = 0; i < 5; ++i)
      if (std::fabs(r[i]) < TOL_PIVOTE) r[i] = 0.0;
    c = r;
    // No points are passed, so this form code rests on the coefficients alone. A caller that wants
    // the collinearity test must call clasificar_conica with the points.
    return clasificar_conica(nullptr, c);
  }
  return 0;
}

int clasificar_conica(const std::array<punto_mundo, 5>* puntos, const coef_conica& c) {
  // The sign of the discriminant separates the families, and the determinant q vanishes for a pair
  // of lines. x² + y² - 1 = 0 gives d = -4, an ellipse; xy = 0 gives d = 1 and q = 0, two crossing
  // lines; y = x² gives d = 0 and q = -0.25, a parabola.
  const double d = c[1] * c[1] - 4.0 * c[0] * c[2];
  const double q = determinante_conica(a_forma_matricial(c));
  // Evaluated only when the determinant has not already settled the case, and false when no points
  // were given.
  auto alineados = [&] { return puntos && hay_tres_alineados(*puntos); };
  if (std::fabs(d) >= 1e-6) {
    // An ellipse returns before the determinant or the points are looked at, so it has no
    // degenerate code.
    if (d < 0.0) return CONICA_ELIPSE;
    return std::fabs(q) < TOL_CERO || alineados() ? CONICA_HIPERBOLA_DEGENERADA : CONICA_HIPERBOLA;
  }
  return std::fabs(q) < TOL_COINCIDENCIA || alineados() ? CONICA_PARABOLA_DEGENERADA
                                                        : CONICA_PARABOLA;
}

forma_matricial a_forma_matricial(const coef_conica& c) {
  return {c[2], c[1] / 2.0, c[0], c[4] / 2.0, c[3] / 2.0, c[5]};
}

double determinante_conica(const forma_matricial& m) { return determinante_3x3(matriz_de(m)); }

double determinante_3x3(const matriz_3x3& m) {
  const double a = m[0][0], b = m[0][1], c = m[0][2];
  const double d = m[1][0], e = m[1][1], f = m[1][2];
  const double g = m[2][0], h = m[2][1], i = m[2][2];
  return a * e * i + b * f * g + c * d * h - a * f * h - c * e * g - b * d * i;
}

matriz_3x3 producto_matrices_3x3(const matriz_3x3& m, const matriz_3x3& n) {
  matriz_3x3 r{};
  for (size_t i = 0; i < 3; ++i)
    for (size_t j = 0; j < 3; ++j)
      r[i][j] = m[i][0] * n[0][j] + m[i][1] * n[1][j] + m[i][2] * n[2][j];
  return r;
}

int hay_tres_alineados(const std::array<punto_mundo, 5>& p) {
  return primera_terna_alineada(p) != nullptr;
}

int estan_alineados_conica(punto_mundo a, punto_mundo b, punto_mundo c) {
  // Coincident points count as collinear and are settled first, because an angle with a side of no
  // length is meaningless.
  if (distancia(a, b) < TOL_CERO || distancia(b, c) < TOL_CERO || distancia(a, c) < TOL_CERO)
    return 1;
  double w = 0.0;
  if (!angulo_entre_vectores(a, b, c, w)) return 0;
  return std::fabs(w - NUMERO_PI) < 1e-7 || std::fabs(w) < 1e-7;
}

// Solves for the point where both partial derivatives are 0. For x² + y² - 2x - 4y = 0 the rows
// read 2x = 2 and 2y = 4, so the centre is (1, 2). A parabola makes the two rows proportional and
// returns 0.
int centro_de_conica(const coef_conica& c, punto_mundo& centro) {
  sistema_lineal s{};
  s[0] = {2.0 * c[2], c[1], -c[4]};
  s[1] = {c[1], 2.0 * c[0], -c[3]};
  std::array<double, 5> x;
  if (!resolver_sistema_lineal(2, s, x)) return 0;
  centro = {x[0], x[1]};
  return 1;
}

// Expects the scale the fit gives a circle, c0 = 1. The same circle with its equation doubled has
// c0 = 2 and returns 0.
int es_conica_circular(const coef_conica& c, punto_mundo& centro) {
  if (!(std::fabs(c[0] - 1.0) < TOL_COINCIDENCIA && std::fabs(c[2] - 1.0) < TOL_COINCIDENCIA &&
        std::fabs(c[1]) < TOL_COINCIDENCIA))
    return 0;
  return centro_de_conica(c, centro);
}

int es_conica_circular(const conica* c, punto_mundo& centro) {
  return c ? es_conica_circular(c->coeficientes, centro) : 0;
}

// Compares term by term, so both equations must share one scale; a NaN in either makes them
// differ.
int son_conicas_iguales(const coef_conica& c, const coef_conica& d) {
  for (size_t i = 0; i < 6; ++i)
    if (!(std::fabs(c[i] - d[i]) <= TOL_COINCIDENCIA)) return 0;
  return 1;
}

int conica_de_circunferencia(const elem* circunferencia, coef_conica& c) {
  if (!circunferencia) return 0;
  std::array<punto_mundo, 5> p;
  // Angles 0 to 4 radians stay below a full turn of about 6.28, so the five points are distinct on
  // a circle of ordinary size, as the fit needs.
  for (size_t i = 0; i < 5; ++i)
    p[i] = punto_de_circunferencia_angulo(circunferencia, static_cast<double>(i));
  return conica_por_cinco_puntos(p, c);
}

// ---- Vector utilities ----

punto_mundo diferencia_puntos(punto_mundo p, punto_mundo q) { return {q.x - p.x, q.y - p.y}; }

// A quarter turn takes (1, 0) to (0, -1); pass a negative angle to turn counter-clockwise, as
// colocar_punto_canonico does.
punto_mundo girar_vector(double a, punto_mundo v) {
  const double c = coseno(a), s = seno(a);
  return {v.x * c + v.y * s, v.y * c - v.x * s};
}

punto_mundo coordenadas_en_marco_girado(punto_mundo o, double a, punto_mundo p) {
  return girar_vector(a, diferencia_puntos(o, p));
}

punto_mundo vector_polar(double r, double a) { return {r * coseno(a), r * seno(a)}; }

// ---- Canonical form ----

double angulo_de_giro_conica(const coef_conica& c) {
  // From tan(2 theta) = c1 / (c2 - c0), which leaves theta within a quarter of pi either side of
  // 0. Equal squares would divide by zero, so the lines below take the limit from the sign of c1:
  // xy = 1 turns by pi / 4.
  if (c[0] != c[2]) return arco_tangente(c[1] / (c[2] - c[0])) / 2.0;
  if (c[1] > 0.0) return NUMERO_PI / 4.0;
  if (c[1] < 0.0) return -NUMERO_PI / 4.0;
  return 0.0;
}

forma_matricial girar_conica(double theta, const coef_conica& c) {
  forma_matricial m = a_forma_matricial(c);
  if (c[1] != 0.0) {
    // For xy - 1 = 0 and theta = pi / 4 the turned form has A = 0.5, C = -0.5 and F = -1, and B is
    // left at 0 or as residue that the snap clears.
    const double co = coseno(theta), si = seno(theta);
    m = transformar({{{co, si, 0.0}, {-si, co, 0.0}, {0.0, 0.0, 1.0}}}, m);
  }
  // Also without a turn, so that a coefficient the fit left just above its own snap is read
  // the same way whether or not the conic had an xy term.
  anular_menores(m, TOL_CERO);
  return m;
}

// B is not read, so the form must come from girar_conica, whose snapping also makes the exact
// tests against 0 meaningful.
void traslacion_de_conica(const forma_matricial& m, double& tx, double& ty) {
  const double a = m[0], c = m[2], d = m[3], e = m[4], f = m[5];
  if (a != 0.0 && c != 0.0) {
    // Both squares present: the shift is the centre of the conic.
    tx = -d / a;
    ty = -e / c;
  } else if (c != 0.0) {
    ty = -e / c;
    tx = d != 0.0 ? -(f - e * e / c) / (2.0 * d) : 1.0;
  } else if (a != 0.0) {
    // One square present: completing it gives one coordinate of the vertex, and the linear term
    // gives the other. x² - 2x - 2y + 3 = 0 has a = 1, d = e = -1 and f = 3, so the shift is (1,
    // 1). With e = 0 the curve is lines parallel to y, for which any ty serves, and 1 is used.
    tx = -d / a;
    ty = e != 0.0 ? -(f - d * d / a) / (2.0 * e) : 1.0;
  } else {
    tx = ty = 0.0;
  }
}

forma_matricial trasladar_conica(double tx, double ty, const forma_matricial& m) {
  // Leaves the quadratic terms as they are and turns F into the value of the form at (tx, ty).
  forma_matricial r = transformar({{{1.0, 0.0, 0.0}, {0.0, 1.0, 0.0}, {tx, ty, 1.0}}}, m);
  anular_menores(r, TOL_PIVOTE);
  return r;
}

int reducir_conica(int forma, const coef_conica& c, forma_matricial& reducida,
                   punto_mundo& traslacion, double& theta) {
  theta = angulo_de_giro_conica(c);
  const forma_matricial girada = girar_conica(theta, c);
  double tx = 0.0, ty = 0.0;
  traslacion_de_conica(girada, tx, ty);
  forma_matricial m = trasladar_conica(tx, ty, girada);
  traslacion = {tx, ty};
  // These names alias m, so the divisions below edit it in place. Each divisor is overwritten
  // last, after the coefficients that need its old value.
  double &A = m[0], &C = m[2], &D = m[3], &E = m[4], &F = m[5];
  int k = forma;
  if (forma == CONICA_HIPERBOLA_DEGENERADA) {
    C = C / A;
    A = 1.0;
  } else if (forma == CONICA_PARABOLA_DEGENERADA) {
    if (A == 0.0) {
      F = F / C;
      C = 1.0;
    } else {
      F = F / A;
      A = 1.0;
    }
  } else {
    // The form is judged afresh from the shifted coefficients, so the code returned can differ
    // from the one passed in.
    k = tipo_de_conica_reducida(m);
    if (k != 3) {
      // Brings a central conic to A x² + C y² = 1. 4x² + 9y² - 36 = 0 becomes A = 1/9, C = 1/4,
      // with semi-axes 3 and 2. F cannot be 0 here, since a constant term near 0 would have been
      // typed as a parabola.
      A = -A / F;
      C = -C / F;
      F = -1.0;
    } else if (C != 0.0) {
      D = D / C;
      C = 1.0;
    } else {
      E = E / A;
      A = 1.0;
    }
  }
  reducida = m;
  return k;
}

int tipo_de_conica_reducida(const forma_matricial& m) {
  // Valid only after the shift: a parabola then has its vertex at the origin and no constant term,
  // while an ellipse or hyperbola about its centre keeps one.
  if (std::fabs(m[5]) < TOL_COINCIDENCIA) return CONICA_PARABOLA;
  if ((m[0] > 0.0 && m[2] > 0.0) || (m[0] < 0.0 && m[2] < 0.0)) return CONICA_ELIPSE;
  return CONICA_HIPERBOLA;
}

int eje_principal_conica(int forma, const forma_matricial& m) {
  switch (forma) {
    // The larger coefficient belongs to the shorter semi-axis: A = 1/4 and C = 1/9 mean 2 along x
    // and 3 along y, so the long axis is y and the result is 1.
    case CONICA_ELIPSE: return m[0] > m[2];
    case CONICA_HIPERBOLA: return m[0] < 0.0;
    case CONICA_PARABOLA:
    case CONICA_PARABOLA_DEGENERADA: return m[0] != 0.0;
    default: return 0;
  }
}

int muestrear_conica_canonica(int forma, const forma_matricial& m,
                              std::array<punto_mundo, 120>& muestras) {
  if (forma != CONICA_ELIPSE && forma != CONICA_HIPERBOLA && forma != CONICA_PARABOLA) return 0;
  auto& s = muestras;
  constexpr int n = CUARTO;
  auto en = [&](int i) -> punto_mundo& { return s[static_cast<size_t>(i)]; };
  // The mirrors run in place and in this order: the first write of each overwrites the sample it
  // reads (sample n, then sample 60).
  auto reflejar_cuarto = [&](double fx, double fy) {
    for (int k = 0; k <= n; ++k) en(n + k) = {fx * en(n - k).x, fy * en(n - k).y};
  };
  auto reflejar_mitad = [&](double fx, double fy) {
    // Sample 119 reads sample 1, so sample 0 is not repeated and the outline is closed by the
    // chord from 119 to 0.
    for (int j = 60; j < NUM_MUESTRAS; ++j) en(j) = {fx * en(120 - j).x, fy * en(120 - j).y};
  };
  const int w = eje_principal_conica(forma, m);
  if (forma == CONICA_PARABOLA) {
    const double r = w ? m[4] : m[3];
    // Follows y² = -2 r x from the vertex, so x takes the sign opposite to r. With r = -2, i = 2
    // gives x = 10 and y = 6.32. The squared step packs samples near the vertex and reaches 9000
    // at i = 60.
    for (int i = 0; i <= 60; ++i) {
      double x = 2.5 * i * i;
      if (r > 0.0) x = -x;
      en(i) = {x, raiz(std::fabs(2.0 * r * x))};
    }
    reflejar_mitad(1.0, -1.0);
  } else {
    const double a = raiz(std::fabs(1.0 / m[0])), c = raiz(std::fabs(1.0 / m[2]));
    const double semi = w ? c : a, p = w ? a : c;  // semi lies along the sampling x axis
    // Equal steps of 3 degrees on so large an ellipse would give chords some 260 long. Stepping y
    // by the square of i instead keeps samples close together near the vertex, and y stops at 2000
    // when the other semi-axis is longer than that.
    if (forma == CONICA_ELIPSE && semi >= 4999.0) {
      const double alto = std::min(p, 2000.0);
      for (int i = 0; i <= n; ++i) {
        const double y = double(i) * i * alto / (n * n);
        // At the top the radicand can come out a hair below 0: the wrapper's 0 is the top point.
        en(i) = {raiz(semi * semi * (1.0 - y * y / (p * p))), y};
      }
      reflejar_cuarto(-1.0, 1.0);
      reflejar_mitad(1.0, -1.0);
    } else if (forma == CONICA_ELIPSE) {
      // Runs from the top (0, p) at i = 0 to (semi, 0) at i = 30; the mirrors then add the lower
      // right quarter and the left half.
      for (int i = 0; i <= n; ++i) {
        const double ang = (n - i) * (NUMERO_PI / 2.0) / n;
        en(i) = {semi * coseno(ang), p * seno(ang)};
      }
      reflejar_cuarto(1.0, -1.0);
      reflejar_mitad(-1.0, 1.0);
    } else {
      // Filled backwards so that the vertex lands on sample 30 and the far end, 9000 beyond it in
      // x, on sample 0. The second mirror writes the other branch from sample 60 on, the split
      // that interseccion_conica_curva depends on.
      for (int i = 0; i <= n; ++i) {
        const double x = double(i) * i * i / 3.0 + semi;
        en(n - i) = {x, raiz((x * x / (semi * semi) - 1.0) * p * p)};
      }
      reflejar_cuarto(1.0, -1.0);
      reflejar_mitad(-1.0, 1.0);
    }
  }
  // The curve was sampled with its axis along x; this quarter turn counter-clockwise puts it along
  // y.
  if (w)
    for (auto& q : s) q = {-q.y, q.x};
  // A result of 0 at this point means the array has already been overwritten.
  return std::all_of(s.begin(), s.end(), es_finito);
}

punto_mundo colocar_punto_canonico(punto_mundo p, double theta, double tx, double ty) {
  // The negated shift and angle undo the reduction: P = (1, 0) with shift (1, 0) and theta = pi /
  // 2 becomes (2, 0) and then (0, 2).
  return coordenadas_en_marco_girado({-tx, -ty}, -theta, p);
}

// ---- Degenerate lines and intersections ----

int rectas_de_conica_degenerada(const conica* k, std::array<punto_mundo, 4>& rectas) {
  if (!k) return 0;
  std::array<punto_mundo, 5> p;
  for (size_t i = 0; i < 5; ++i) {
    if (!k->puntos[i]) return 0;
    p[i] = posicion_elemento(k->puntos[i]);
  }
  const terna* t = primera_terna_alineada(p);
  if (!t) return 0;
  const std::array<punto_mundo, 4> r = {
      punto_a_distancia(-10000.0, p[t->i], p[t->j]), punto_a_distancia(10000.0, p[t->i], p[t->j]),
      punto_a_distancia(-10000.0, p[t->l], p[t->m]), punto_a_distancia(10000.0, p[t->l], p[t->m])};
  if (!std::all_of(r.begin(), r.end(), es_finito)) return 0;
  // Assigned only once the four ends are known to be finite, so a failure leaves the caller's
  // array untouched.
  rectas = r;
  return 1;
}

int interseccion_conica_curva(const conica* k, const elem* otra,
                              std::array<punto_mundo, 4>& puntos) {
  curva c;
  if (!k || !otra || !leer_curva(otra, c)) return 0;
  const auto& s = k->muestras;
  auto en = [&](int i) { return s[static_cast<size_t>(i)]; };
  int n = 0;
  auto anadir = [&](punto_mundo x, bool solo_nuevo) {
    // Checks the limit of four before writing, so extra roots are dropped silently.
    if (n < 4 && (!solo_nuevo || es_punto_nuevo(puntos.data(), n, x)))
      puntos[static_cast<size_t>(n++)] = x;
  };

  if (k->forma == CONICA_HIPERBOLA_DEGENERADA || k->forma == CONICA_PARABOLA_DEGENERADA) {
    // l is the first end of each line, 0 and then 2. Roots from the lines skip the duplicate test,
    // since two lines with at most two roots each cannot exceed the four places.
    for (int l = 0; l < 4; l += 2) {
      punto_mundo x1, x2;
      const int r =
          c.es_circulo
              ? interseccion_circunferencia_recta(c.punto, c.centro, en(l), en(l + 1), x1, x2)
              : interseccion_conica_recta(*c.coeficientes, en(l), en(l + 1), x1, x2);
      if (r >= 1) anadir(x1, false);
      if (r == 2) anadir(x2, false);
    }
    return n;
  }
  if (k->forma != CONICA_ELIPSE && k->forma != CONICA_HIPERBOLA && k->forma != CONICA_PARABOLA)
    return 0;

  auto cuerda = [&](punto_mundo a, punto_mundo b) {
    punto_mundo x1, x2;
    int cual = 0, r = 0;
    if (c.es_circulo) {
      if (!cuerda_puede_cortar(c, a, b)) return;
      r = interseccion_circunferencia_segmento(c.punto, c.centro, a, b, x1, x2, cual);
    } else {
      r = interseccion_conica_segmento(*c.coeficientes, a, b, x1, x2, cual);
    }
    if (r == 2) {
      anadir(x1, true);
      anadir(x2, true);
    } else if (r == 1) {
      // With a single accepted root, cual tells which of the two outputs holds it.
      anadir(cual == 0 ? x1 : x2, true);
    }
  };
  // A hyperbola's chords between its branches, and its closing chord from the far end of one
  // branch to the far end of the other, are no part of the curve.
  const bool hiperbola = k->forma == CONICA_HIPERBOLA;
  const int ultima = NUM_MUESTRAS - 1;
  for (int i = 0; i < ultima && n < 4;) {
    // Joins short chords until the far end is more than 3 from sample i: with samples 1 apart on a
    // straight stretch, the chord from 0 ends at 4. The last sample ends the search in any case.
    int e = i + 1;
    while (e < ultima && !(distancia(en(e), en(i)) > 3.0)) ++e;
    if (hiperbola && i <= 60 && e >= 60) {
      // Advances by one sample rather than to e, so the last short chords of the first branch can
      // still be tried and the walk resumes at sample 61 on the second.
      ++i;
      continue;
    }
    cuerda(en(i), en(e));
    i = e;
  }
  if (!hiperbola && n < 4) cuerda(en(0), en(ultima));
  return n;
}

int refinar_interseccion_conicas(const coef_conica& k, const coef_conica& l, punto_mundo& p,
                                 int* pasos) {
  int hechos = 0;
  // Accepted steps can cycle without ever shrinking (two conics that do not meet), hence the cap.
  for (; hechos < PASOS_NEWTON_CONICAS; ++hechos) {
    // Each step solves the two equations linearised at p for the displacement that would bring
    // both conics to 0.
    double dx = 0.0, dy = 0.0;
    if (!resolver_sistema_2x2(-valor_conica(p.x, p.y, k), -valor_conica(p.x, p.y, l),
                              derivada_y_conica(p.x, p.y, k), derivada_x_conica(p.x, p.y, k),
                              derivada_y_conica(p.x, p.y, l), derivada_x_conica(p.x, p.y, l), dx,
                              dy))
      break;
    const punto_mundo q{p.x + dx, p.y + dy};
    const double d = distancia(p, q);
    // A rejected step is not applied or counted, so p keeps its last accepted position, or its
    // starting one. The negated range also rejects a NaN length.
    if (!es_finito(q) || !(d > TOL_CERO && d < 100.0)) break;
    p = q;
  }
  if (pasos) *pasos = hechos;
  return 1;
}

// c must not be null. The two outputs are written only on a hit, and the first chord that matches
// wins, even if a later one is nearer.
int cerca_de_conica(const conica* c, punto_mundo p, int& cuerda, int& siguiente) {
  const auto& s = c->muestras;
  auto dar = [&](int i, int j) {
    cuerda = i;
    siguiente = j;
    return 1;
  };
  if (c->forma == CONICA_HIPERBOLA_DEGENERADA || c->forma == CONICA_PARABOLA_DEGENERADA) {
    double d = 0.0;
    if (distancia_a_recta(p, s[0], s[1], d) && esta_cerca(d)) return dar(0, 1);
    if (distancia_a_recta(p, s[2], s[3], d) && esta_cerca(d)) return dar(2, 3);
    return 0;
  }
  // A hit on chord i needs P within reach + |chord| + 2 of sample i; a chord out of that box
  // is skipped unmeasured. The reach is only known for a positive finite scale.
  const double alcance = g_distancia_deteccion / g_escala_dibujo;
  const bool acotar = g_escala_dibujo > 0.0 && std::isfinite(alcance);
  for (size_t i = 0; i + 1 < s.size(); ++i) {
    if (acotar) {
      // |dx| + |dy| is never less than the chord's length, so it bounds it without a square root.
      // A reach of 5 and a chord of (3, 4) give a half-width of 14, plus a hair for rounding.
      const double caja =
          (alcance + std::fabs(s[i + 1].x - s[i].x) + std::fabs(s[i + 1].y - s[i].y) + 2.0) *
              (1.0 + 1e-9) +
          1e-9;
      if (std::fabs(p.x - s[i].x) > caja || std::fabs(p.y - s[i].y) > caja) continue;
    }
    if (cerca_de_segmento(s[i + 1], s[i], p) || esta_cerca(distancia(s[i], p)))
      return dar(static_cast<int>(i), static_cast<int>(i) + 1);
  }
  // The chord that closes the outline is reported as 0 and 119, so siguiente is not always cuerda
  // + 1.
  if (cerca_de_segmento(s[0], s[s.size() - 1], p)) return dar(0, static_cast<int>(s.size()) - 1);
  return 0;
}
