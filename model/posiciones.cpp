// Positions on elements: world point to position parameter and back, per kind of carrier.
#include "model/posiciones.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "model/conicas.h"
#include "model/documento.h"
#include "model/fabrica.h"
#include "model/formatos.h"
#include "model/intersecciones.h"

namespace {

constexpr double PI = std::numbers::pi;
// The conic functions below also write the last index as a literal 119, so the two must change
// together.
constexpr int NUM_MUESTRAS = 120;
// A chord miss of the sampled carriers, and the start of the polygon search's best distance
// when there is nothing to measure.
constexpr double LEJOS = 99999.0;
// Samples at least this far are not candidates: a graph's gap samples lie beyond it.
constexpr double FUERA = 999999.0;

// A null element yields the default point, so the arc functions can pass their parents here
// without a check.
punto_mundo pos(const elem* e) { return e ? punto_mundo{e->x1, e->y1} : punto_mundo{}; }

// For these types P2 gives a direction and t is a length in world units; the two-point types
// measure t in multiples of P2 - P1.
bool es_tipo_distancia(int32_t tipo) {
  switch (tipo) {
    case TIPO_RECTA_POR_PUNTO:
    case TIPO_SEMIRECTA_POR_PUNTO:
    case TIPO_RECTA_PARALELA:
    case TIPO_RECTA_PERPENDICULAR:
    case TIPO_BISECTRIZ:
    case TIPO_MEDIATRIZ:
    case TIPO_EJE_X:
    case TIPO_EJE_Y: return true;
    default: return false;
  }
}

// The line through X along which it is projected onto a straight carrier P1 P2: vertical for a
// carrier closer to horizontal, else horizontal.
recta_dos_puntos proyectante(punto_mundo p1, punto_mundo p2, punto_mundo x) {
  if (es_mas_horizontal(p1, p2)) return {x, {x.x, x.y + 1.0}};
  return {x, {x.x + 1.0, x.y}};
}

// Perpendicular foot of X on the line A B.
bool pie_perpendicular(punto_mundo a, punto_mundo b, punto_mundo x, punto_mundo& f) {
  recta_dos_puntos perp;
  return recta_perpendicular(a, b, x, perp) && interseccion_rectas(perp.p1, perp.p2, a, b, f);
}

// Distance from X to its perpendicular foot on the chord A B, or LEJOS when the foot is off it.
double distancia_a_cuerda(recta_dos_puntos c, punto_mundo x) {
  recta_dos_puntos perp;
  punto_mundo f;
  if (!recta_perpendicular(c.p1, c.p2, x, perp)) return LEJOS;
  if (!interseccion_segmento_recta(c.p1, c.p2, perp.p1, perp.p2, f)) return LEJOS;
  return distancia(f, x);
}

// Angle of an arc's direction from its centre, 0 when it cannot be taken.
double angulo_o_cero(punto_mundo a, punto_mundo v, punto_mundo b) {
  double r = 0.0;
  return angulo_orientado(a, v, b, r) ? r : 0.0;
}

// Nearest integer, an exact half towards zero; kept in double so no value is out of range.
double redondear_a_nodo(double x) {
  // NaN becomes 0. Otherwise 2.5 stays 2, 2.6 gives 3, and -2.6 truncates to -2 with f = -0.6,
  // giving -3.
  if (std::isnan(x)) return 0.0;
  const double e = std::trunc(x), f = x - e;
  if (f > 0.5) return e + 1.0;
  if (f < -0.5) return e - 1.0;
  return e;
}

// NaN fails the first comparison, so it is rejected together with zero, negatives and infinity.
bool positivo_finito(double x) { return x > 0.0 && std::isfinite(x); }

// Index of the usable sample nearest X among those nearer than FUERA, the first on a tie; -1
// for none. The square root is taken only when the squared distance can win, which keeps the
// comparison of the distances themselves.
template <class Punto, class Usable>
int muestra_mas_cercana(int n, Punto punto, Usable usable, punto_mundo x) {
  int k = -1;
  double mejor = FUERA, mejor2 = FUERA * FUERA;
  for (int i = 0; i < n; ++i) {
    if (!usable(i)) continue;
    const punto_mundo q = punto(i);
    const double dx = x.x - q.x, dy = x.y - q.y, d2 = dx * dx + dy * dy;
    // Negated so that a NaN distance is skipped too. An equal square passes, but the strict test
    // on d below keeps the earlier sample.
    if (!(d2 <= mejor2)) continue;
    const double d = std::sqrt(d2);
    if (d < mejor) {
      mejor = d;
      mejor2 = d2;
      k = i;
    }
  }
  return k;
}

}  // namespace

punto_mundo posicion_elemento(const elem* e) { return pos(e); }

punto_mundo segundo_punto_elemento(const elem* e) {
  return e ? punto_mundo{e->x2, e->y2} : punto_mundo{};
}

// X is projected vertically or horizontally, not perpendicularly, and distancia_x is measured
// along that direction. With P1 (0, 0), P2 (10, 0) and X (-5, 3) the foot is (-5, 0) and the
// distance 3; t is -5 for a distance type and -0.5 for a two-point line.
double parametro_en_recta(const elem* recta, punto_mundo x, double& distancia_x) {
  const punto_mundo p1 = pos(recta), p2 = segundo_punto_elemento(recta);
  const recta_dos_puntos proy = proyectante(p1, p2, x);
  punto_mundo f;
  // Without a crossing the position falls back to P1, so the distance is measured to P1 as well.
  if (!interseccion_rectas(proy.p1, proy.p2, p1, p2, f)) {
    distancia_x = distancia(p1, x);
    return 0.0;
  }
  distancia_x = distancia(f, x);
  double t = 0.0;
  if (es_tipo_distancia(recta->tipo))
    t = distancia(p1, f);
  else if (recta->tipo == TIPO_RECTA_DOS_PUNTOS)
    t = distancia(p1, f) / distancia(p1, p2);
  else
    return 0.0;
  if (!std::isfinite(t)) return 0.0;
  // distancia gives a length without sign; the side of P1 on which the foot lies supplies it.
  return esta_detras_de_origen(p2, p1, f) ? -t : t;
}

// Works as for a line, but a projection that misses the ray places the point at the origin with t
// = 0, so t needs no sign. From (0, 0) through (4, 0), X (6, 2) gives 6 for a ray by point and 6 /
// 4 = 1.5 for a two-point ray.
double parametro_en_semirecta(const elem* semirecta, punto_mundo x, double& distancia_x) {
  const punto_mundo p1 = pos(semirecta), p2 = segundo_punto_elemento(semirecta);
  const recta_dos_puntos proy = proyectante(p1, p2, x);
  punto_mundo f;
  if (!interseccion_recta_semirecta(proy.p1, proy.p2, p1, p2, f)) {
    distancia_x = distancia(p1, x);
    return 0.0;
  }
  distancia_x = distancia(f, x);
  double t = 0.0;
  if (semirecta->tipo == TIPO_SEMIRECTA_POR_PUNTO)
    t = distancia(p1, f);
  else if (semirecta->tipo == TIPO_SEMIRECTA_DOS_PUNTOS)
    t = distancia(p1, f) / distancia(p1, p2);
  // Other types leave t at 0, and a division by a zero length ends here as 0 too.
  return std::isfinite(t) ? t : 0.0;
}

// From A (0, 0) to B (10, 0), X (4, 3) has its foot at (4, 0): t is 0.4 and the distance 3. X (13,
// 4) misses the segment and its foot is nearer B: t is 1 and the distance is taken to B itself, 5.
double parametro_entre_puntos(punto_mundo x, punto_mundo a, punto_mundo b, double& distancia_x) {
  const double l = distancia(a, b);
  // Negated so that a NaN length also takes this exit, before l is used as a divisor.
  if (!(l >= TOL_COINCIDENCIA)) {
    distancia_x = distancia(x, a);
    return 0.0;
  }
  const recta_dos_puntos proy = proyectante(a, b, x);
  punto_mundo f;
  if (interseccion_segmento_recta(a, b, proy.p1, proy.p2, f)) {
    distancia_x = distancia(f, x);
    return distancia(a, f) / l;
  }
  // Off the segment: the end nearer the foot on the carrier's line.
  const bool hacia_b = interseccion_rectas(proy.p1, proy.p2, a, b, f)
                           ? distancia(f, b) <= distancia(f, a)
                           : distancia(x, b) <= distancia(x, a);
  if (hacia_b) {
    distancia_x = distancia(x, b);
    return 1.0;
  }
  distancia_x = distancia(x, a);
  return 0.0;
}

double parametro_en_segmento(const elem* segmento, punto_mundo x, double& distancia_x) {
  // Parent points take precedence over the segment's own coordinates, and the two ends choose
  // separately.
  const punto_mundo a = segmento->padre1 ? pos(segmento->padre1) : pos(segmento);
  const punto_mundo b = segmento->padre2 ? pos(segmento->padre2) : segundo_punto_elemento(segmento);
  return parametro_entre_puntos(x, a, b, distancia_x);
}

// Two passes share one best distance: perpendicular feet on the sides, then the vertices. In the
// square (0, 0), (10, 0), (10, 10), (0, 10), X (12, 4) has its foot on side 1 at (10, 4), so t is
// 1.4; X (12, -1) has no foot on a side and takes vertex 1, so t is 1.
double parametro_en_poligono(const poligono* p, punto_mundo x, double& distancia_x) {
  // The count is held to the sides really stored, so the loops cannot index past them.
  const int n = static_cast<int>(
      std::clamp<int64_t>(p->num_vertices, 0, static_cast<int64_t>(p->lados.size())));
  if (n == 0) {
    distancia_x = LEJOS;
    return 0.0;
  }
  double mejor = std::numeric_limits<double>::infinity();
  int indice = 0;
  double fraccion = 0.0;
  for (int i = 0; i < n; ++i) {
    const elem& lado = p->lados[static_cast<size_t>(i)];
    // An undefined side offers no foot, yet its first vertex still competes in the second pass.
    if (lado.definido != 1) continue;
    const punto_mundo a{lado.x1, lado.y1}, b{lado.x2, lado.y2};
    recta_dos_puntos perp;
    punto_mundo f;
    if (!recta_perpendicular(a, b, x, perp)) continue;
    if (!interseccion_segmento_recta(a, b, perp.p1, perp.p2, f)) continue;
    const double d = distancia(f, x);
    if (d < mejor) {
      mejor = d;
      indice = i;
      fraccion = distancia(a, f) / distancia(a, b);
    }
  }
  // A vertex wins a tie with a side.
  for (int j = 0; j < n; ++j) {
    const elem& lado = p->lados[static_cast<size_t>(j)];
    const double d = distancia({lado.x1, lado.y1}, x);
    // Accepting equality makes the end of the last side resolve to vertex 0: with 4 sides t
    // becomes 0 instead of 3 + 1 = 4. Among equally near vertices the last one wins.
    if (d <= mejor) {
      mejor = d;
      indice = j;
      fraccion = 0.0;
    }
  }
  // Still infinite when no side or vertex gave a finite distance.
  if (!std::isfinite(mejor)) {
    distancia_x = LEJOS;
    return 0.0;
  }
  distancia_x = mejor;
  return indice + fraccion;
}

// The angle is taken from a point one unit to the right of the centre, which matches the cosine
// and sine in punto_de_circunferencia. X straight above the centre gives pi / 2, however far away
// it is.
double parametro_en_circunferencia(const elem* circunferencia, punto_mundo x, double& distancia_x) {
  const punto_mundo c = pos(circunferencia), q = segundo_punto_elemento(circunferencia);
  distancia_x = distancia_a_circunferencia(x, c, q);
  return angulo_o_cero({c.x + 1.0, c.y}, c, x);
}

double fraccion_de_arco(const elem* arco, punto_mundo x) {
  const punto_mundo c = pos(arco), p1 = pos(arco->padre1), p3 = pos(arco->padre3);
  double a = 0.0, total = 0.0;
  // param1 tells which way the arc runs from P1 to P3. Swapping the arguments for the other
  // direction keeps both angles growing from P1, so a / total is 0 at P1 and 1 at P3 either way.
  if (arco->param1 == 1) {
    a = angulo_o_cero(p1, c, x);
    total = angulo_o_cero(p1, c, p3);
  } else {
    a = angulo_o_cero(x, c, p1);
    total = angulo_o_cero(p3, c, p1);
  }
  if (total == 0.0) return 0.0;
  const double f = a / total;
  if (!std::isfinite(f)) return 0.0;
  // Just outside the arc next to an end the angle wraps past the whole arc: snap to that end.
  if (f > 1.0) return distancia(x, p1) < distancia(x, p3) ? 0.0 : 1.0;
  return f;
}

// X is moved radially onto the circle as Y. If Y lies on the arc, t is its fraction; otherwise the
// position is the end nearer to Y, P1 on a tie, and the distance is then measured from X to that
// end.
double parametro_en_arco(const elem* arco, punto_mundo x, double& distancia_x) {
  const punto_mundo c = pos(arco), p1 = pos(arco->padre1), p2 = pos(arco->padre2),
                    p3 = pos(arco->padre3);
  punto_mundo y, otro;
  int cual = 0;
  // The centre itself has no radial projection.
  if (distancia(c, x) < TOL_COINCIDENCIA ||
      interseccion_circunferencia_semirecta(p1, c, c, x, y, otro, cual) == 0) {
    distancia_x = distancia(p1, x);
    return 0.0;
  }
  // With a single root, cual tells which of the two output slots holds it.
  if (cual == 1) y = otro;
  if (esta_en_arco(p1, p2, p3, y)) {
    distancia_x = distancia(x, y);
    return fraccion_de_arco(arco, y);
  }
  if (distancia(p3, y) >= distancia(p1, y)) {
    distancia_x = distancia(p1, x);
    return 0.0;
  }
  distancia_x = distancia(p3, x);
  return 1.0;
}

// A chord counts by its perpendicular foot, so one whose foot falls outside it scores LEJOS and
// loses to a chord that is hit.
int lado_mas_cercano(recta_dos_puntos a, recta_dos_puntos b, punto_mundo x) {
  const double da = distancia_a_cuerda(a, x), db = distancia_a_cuerda(b, x);
  if (db < da) return 1;
  if (da < db) return 2;
  return 0;
}

// Finds a pair of samples i <= j, then projects X perpendicularly onto their chord. The pair comes
// from cerca_de_conica, from the nearer line of a degenerate conic, or from the nearest sample k
// and the neighbour whose chord passes closer to X. The sample ring closes from 119 back to 0.
double parametro_en_conica(const conica* c, punto_mundo x, double& distancia_x) {
  const auto& s = c->muestras;
  int i = 0, j = 0;
  if (cerca_de_conica(c, x, i, j)) {
    if (i > j) std::swap(i, j);
  } else if (c->forma == CONICA_HIPERBOLA_DEGENERADA || c->forma == CONICA_PARABOLA_DEGENERADA) {
    // The degenerate forms are read as two lines, through samples 0 and 1 and through 2 and 3. A
    // distance that cannot be taken stays infinite, so the other line wins.
    double d01 = std::numeric_limits<double>::infinity(), d23 = d01;
    if (!distancia_punto_recta(x, s[0], s[1], d01)) d01 = std::numeric_limits<double>::infinity();
    if (!distancia_punto_recta(x, s[2], s[3], d23)) d23 = std::numeric_limits<double>::infinity();
    if (d01 >= d23)
      i = 2, j = 3;
    else
      i = 0, j = 1;
  } else {
    // Sample 0 when every sample is beyond reach.
    const int k = std::max(0, muestra_mas_cercana(
                                  NUM_MUESTRAS, [&](int m) { return s[static_cast<size_t>(m)]; },
                                  [](int) { return true; }, x));
    auto cuerda = [&](int a, int b) {
      return recta_dos_puntos{s[static_cast<size_t>(a)], s[static_cast<size_t>(b)]};
    };
    int m = k;
    if (k == 0) {
      // The result names the chord the other way round: 1 means the second one, here towards 119.
      // On a tie m stays k, which leaves no chord and ends at the sample itself.
      const int r = lado_mas_cercano(cuerda(0, 1), cuerda(0, 119), x);
      m = r == 1 ? 119 : r == 2 ? 1 : 0;
    } else if (k == 119) {
      const int r = lado_mas_cercano(cuerda(119, 0), cuerda(119, 118), x);
      m = r == 1 ? 118 : r == 2 ? 0 : 119;
    } else {
      const int r = lado_mas_cercano(cuerda(k, k - 1), cuerda(k, k + 1), x);
      m = r == 1 ? k + 1 : r == 2 ? k - 1 : k;
    }
    i = std::min(k, m);
    j = std::max(k, m);
  }
  const punto_mundo si = s[static_cast<size_t>(i)], sj = s[static_cast<size_t>(j)];
  const double l = distancia(si, sj);
  punto_mundo f;
  // Chords of 0.2 or less, including i == j, are too short to divide, so the position becomes
  // sample i.
  if (l > 0.2 && pie_perpendicular(si, sj, x, f)) {
    double fr = distancia(si, f) / l;
    // Keeps the whole part of t on this chord: a foot at 1.3 on chord 7 gives 7.9999 instead of
    // 8.3, which would name a place on chord 8.
    if (fr >= 1.0) fr = 0.9999;
    distancia_x = distancia(f, x);
    // The closing chord is measured from sample 0 towards 119, so a quarter of the way along it is
    // 119.25. punto_de_conica reads it in the same direction.
    return (i == 0 && j == 119) ? 119.0 + fr : i + fr;
  }
  distancia_x = distancia(si, x);
  return i;
}

// Same search as for a conic, but over the usable samples of a locus, and the result is
// interpolated between the driver parameters stored with them. With 1.0 and 1.2 at the chord's
// ends, a foot a quarter of the way along gives 1.05.
double parametro_en_lugar(const lugar* l, punto_mundo x, double& distancia_x) {
  // The three arrays are read with one index, so the shortest limits the count.
  const int64_t tope =
      std::min({static_cast<int64_t>(l->puntos.size()), static_cast<int64_t>(l->parametros.size()),
                static_cast<int64_t>(l->colores.size())});
  const int n = static_cast<int>(std::clamp<int64_t>(l->num_puntos, 0, tope));
  auto p = [&](int i) { return l->puntos[static_cast<size_t>(i)]; };
  auto par = [&](int i) { return l->parametros[static_cast<size_t>(i)]; };
  auto hueco = [&](int i) { return l->colores[static_cast<size_t>(i)] == HUECO_LUGAR; };

  // Trailing gaps are dropped, so that the ring closes at the last sample that can be used.
  int ultimo = -1;
  for (int i = n - 1; i >= 0 && ultimo < 0; --i)
    if (!hueco(i)) ultimo = i;
  const int k = muestra_mas_cercana(
      n, p, [&](int i) { return !hueco(i); }, x);
  if (k < 0) {
    distancia_x = FUERA;
    return 0.0;
  }
  // A single usable sample has no chord.
  if (ultimo == 0) {
    distancia_x = distancia(p(k), x);
    return par(k);
  }
  auto cuerda = [&](int a, int b) { return recta_dos_puntos{p(a), p(b)}; };
  int m = k;
  if (k == 0) {
    const int r = lado_mas_cercano(cuerda(0, 1), cuerda(0, ultimo), x);
    m = r == 1 ? ultimo : r == 2 ? 1 : 0;
  } else if (k == ultimo) {
    const int r = lado_mas_cercano(cuerda(ultimo, 0), cuerda(ultimo, ultimo - 1), x);
    m = r == 1 ? ultimo - 1 : r == 2 ? 0 : ultimo;
  } else {
    const int r = lado_mas_cercano(cuerda(k, k - 1), cuerda(k, k + 1), x);
    m = r == 1 ? k + 1 : r == 2 ? k - 1 : k;
  }
  // A chord into a gap is not part of the curve, so the position stays at sample k.
  if (hueco(m)) {
    distancia_x = distancia(p(k), x);
    return par(k);
  }
  const int i = std::min(k, m), j = std::max(k, m);
  const double pmin = std::min(par(i), par(j)), pmax = std::max(par(i), par(j));
  const double largo = distancia(p(i), p(j));
  punto_mundo f;
  if (!(largo > 0.2) || !pie_perpendicular(p(i), p(j), x, f)) {
    distancia_x = distancia(p(i), x);
    return pmin;
  }
  double fr = distancia(p(i), f) / largo;
  if (fr >= 1.0) fr = 0.9999;
  distancia_x = distancia(f, x);
  // Past this line the chord is the one joining sample 0 to the last usable sample.
  if (i != 0 || j != ultimo) return pmin + (pmax - pmin) * fr;
  // An open locus has no curve between its two ends, so the parameter snaps to the nearer one.
  if (l->param1 != 1) return distancia(x, p(j)) <= distancia(x, p(i)) ? pmax : pmin;
  // The closing chord of a closed locus runs from the end of the driver's range back to its start.
  const elem* conductor = buscar_conductor_base(l);
  const elem* soporte = conductor ? conductor->padre1 : nullptr;
  switch (clase_de(soporte)) {
    // fr counts from sample 0, where the driver completes its turn: 0 gives 2 pi and 1 gives pmax.
    // Interpolating from pmin would run back through the whole curve.
    case CLASE_CIRCUNFERENCIA: return 2.0 * PI - (2.0 * PI - pmax) * fr;
    case CLASE_CONICA: {
      // A conic's last chord is numbered from sample 0 towards 119, so values above 119 are
      // mirrored. With pmax = 119 and fr = 0.25, t is 119.75 and becomes 119.25.
      const double t = 120.0 - (120.0 - pmax) * fr;
      return t > 119.0 ? (120.0 - t) + 119.0 : t;
    }
    case CLASE_POLIGONO:
      if (soporte->tipo == TIPO_POLIGONO) {
        // Here the range ends at the vertex count: with 4 vertices, pmax = 3.8 and fr = 0.5 the
        // result is 3.9.
        const double nv = static_cast<const poligono*>(soporte)->num_vertices;
        return nv - (nv - pmax) * fr;
      }
      return pmin + (pmax - pmin) * fr;
    default: return pmin + (pmax - pmin) * fr;
  }
}

// Inverse of parametro_en_recta and parametro_en_semirecta. With P1 (0, 0) and P2 (4, 0), t = 6
// gives (6, 0) for a distance type and (24, 0) for a two-point type.
punto_mundo punto_de_recta(const elem* recta, double t) {
  const punto_mundo p1 = pos(recta), p2 = segundo_punto_elemento(recta);
  double k = t;
  if (recta->tipo != TIPO_RECTA_DOS_PUNTOS && recta->tipo != TIPO_SEMIRECTA_DOS_PUNTOS)
    k = t / distancia(p1, p2);
  return {p1.x + k * (p2.x - p1.x), p1.y + k * (p2.y - p1.y)};
}

punto_mundo punto_de_segmento(const elem* segmento, double t) {
  const punto_mundo p1 = pos(segmento), p2 = segundo_punto_elemento(segmento);
  // The ends are returned exactly; the formula below could miss P2 by a rounding error.
  if (t == 0.0) return p1;
  if (t == 1.0) return p2;
  return {p1.x + t * (p2.x - p1.x), p1.y + t * (p2.y - p1.y)};
}

int punto_de_poligono(const poligono* p, double t, punto_mundo& x) {
  const int n = static_cast<int>(
      std::clamp<int64_t>(p->num_vertices, 0, static_cast<int64_t>(p->lados.size())));
  if (n < 1) return 0;
  // Limited as a double: a stored t may be NaN or beyond any int.
  const double lado_d = std::isnan(t) ? 0.0 : std::clamp(std::trunc(t), 0.0, n - 1.0);
  const int i = static_cast<int>(lado_d);
  // Taken from the limited side, so t = 4 on 4 sides gives side 3 with f = 1, the end of the last
  // side, instead of a side that does not exist.
  const double f = std::isnan(t) ? 0.0 : t - lado_d;
  const elem& lado = p->lados[static_cast<size_t>(i)];
  // An undefined side has no usable direction, so its first vertex stands for the whole side.
  if (lado.definido == 0) {
    x = {lado.x1, lado.y1};
    return 1;
  }
  x = {lado.x1 + f * (lado.x2 - lado.x1), lado.y1 + f * (lado.y2 - lado.y1)};
  return 1;
}

punto_mundo punto_de_circunferencia(const elem* circunferencia, double t) {
  const punto_mundo c = pos(circunferencia);
  const double r = distancia(c, segundo_punto_elemento(circunferencia));
  return {c.x + r * std::cos(t), c.y + r * std::sin(t)};
}

// Inverse of fraccion_de_arco. angulo_o_cero from P3 to P1 is the sweep of a param1 other than 1,
// and its complement to 2 pi is the sweep for 1. With P1 at 0 and P3 at 90 degrees, a0 is 270, so
// t = 0.5 gives 45 degrees for param1 = 1 and -135 otherwise.
punto_mundo punto_de_arco(const elem* arco, double t) {
  const punto_mundo c = pos(arco), p1 = pos(arco->padre1), p3 = pos(arco->padre3);
  const double r = distancia(p1, c);
  const double phi1 = angulo_o_cero({c.x + 1.0, c.y}, c, p1);
  const double a0 = angulo_o_cero(p3, c, p1);
  const double a = arco->param1 == 1 ? phi1 + t * (2.0 * PI - a0) : phi1 - t * a0;
  return {c.x + r * std::cos(a), c.y + r * std::sin(a)};
}

punto_mundo punto_de_conica(const conica* c, double t) {
  // Limited first: a stored t may be NaN, negative or past the last chord.
  if (std::isnan(t) || t < 0.0) t = 0.0;
  // The largest double below 120 keeps the chord index at 119 or less.
  if (t >= NUM_MUESTRAS) t = std::nextafter(static_cast<double>(NUM_MUESTRAS), 0.0);
  const auto& s = c->muestras;
  const double kd = std::trunc(t);
  const int k = static_cast<int>(kd);
  // Whole values are samples as stored. So 119 is sample 119, while a value just above it starts
  // the closing chord next to sample 0.
  if (t == kd) return s[static_cast<size_t>(k)];
  const punto_mundo a = k == 119 ? s[0] : s[static_cast<size_t>(k)];
  const punto_mundo b = k == 119 ? s[119] : s[static_cast<size_t>(k) + 1];
  // The point is first placed on the chord, then moved along the chord's perpendicular onto the
  // conic itself: 7.25 starts a quarter of the way from sample 7 to 8. If the perpendicular gives
  // no crossing, the chord point is returned.
  const punto_mundo p = punto_a_distancia((t - kd) * distancia(a, b), a, b);
  recta_dos_puntos perp;
  if (!recta_perpendicular(a, b, p, perp)) return p;
  punto_mundo r1, r2;
  const int n = interseccion_conica_recta(c->coeficientes, perp.p1, perp.p2, r1, r2);
  // The perpendicular may also meet the far side of the conic; the crossing nearer the chord is
  // the wanted one.
  if (n == 2) return distancia(r1, p) <= distancia(r2, p) ? r1 : r2;
  if (n == 1) return r1;
  return p;
}

// The result is in axis units, not world units, and the document's coordinate system chooses
// between a rectangular and a polar grid. Without a current document the grid is rectangular.
punto_mundo ajustar_a_cuadricula(const elem* cuadricula, punto_mundo x) {
  const elem* e = cuadricula ? cuadricula->padre1 : nullptr;
  if (!e || e->tipo != TIPO_EJES) return {};
  const auto* a = static_cast<const ejes*>(e);
  const double ux = a->unidad_x, uy = a->unidad_y;
  if (!positivo_finito(ux) || !positivo_finito(uy)) return {};
  const double sx = paso_marcas(ux), sy = paso_marcas(uy);
  if (!positivo_finito(sx) || !positivo_finito(sy)) return {};
  const punto_mundo o = pos(a->padre1);
  if (!g_doc_actual || g_doc_actual->sistema_coordenadas != SISTEMA_POLAR) {
    // World offset to axis units, then to steps. With ux = 40, sx = 0.5 and an offset of 75, 75 /
    // 40 / 0.5 = 3.75 rounds to 4 steps, so the node is at 2.0.
    const double na = redondear_a_nodo((x.x - o.x) / ux / sx);
    const double nb = redondear_a_nodo((x.y - o.y) / uy / sy);
    return {na * sx, nb * sy};
  }
  // From here u, v and r count grid steps, so the circles of the polar grid lie at whole values of
  // r.
  const double u = (x.x - o.x) / (sx * ux), v = (x.y - o.y) / (sy * uy);
  if (!std::isfinite(u) || !std::isfinite(v)) return {};
  const double r = std::sqrt(u * u + v * v);
  // atan covers the right half plane, and the vertical is handled apart to avoid dividing by zero.
  // Points on the left are reached through a negative radius: u = -3, v = 0 gives angle 0 and nr =
  // -3.
  double angulo = 0.0;
  if (u != 0.0)
    angulo = std::atan(v / u);
  else if (v != 0.0)
    angulo = v > 0.0 ? PI / 2.0 : -PI / 2.0;
  // Nodes at most 60 world units apart along the circle.
  double paso = PI / 6.0;
  while (r * ux * sx * paso > 60.0) paso /= 2.0;
  double nr = redondear_a_nodo(r);
  if (u < 0.0) nr = -nr;
  // If r overflows to infinity, the halving drives paso to 0, which must not be a divisor. The
  // node is then not finite and the last line returns the default point.
  const double na = paso > 0.0 ? redondear_a_nodo(angulo / paso) * paso : 0.0;
  const punto_mundo nodo{std::cos(na) * nr * sx, std::sin(na) * nr * sy};
  return std::isfinite(nodo.x) && std::isfinite(nodo.y) ? nodo : punto_mundo{};
}
