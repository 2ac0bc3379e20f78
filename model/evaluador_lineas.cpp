// The solver's cases of lines, rays, segments, polygons, circles, arcs, angles and loci.
#include <algorithm>
#include <cmath>

#include "model/evaluador.h"
#include "model/fabrica.h"
#include "model/geometria.h"
#include "model/lugares.h"
#include "model/unidades.h"

namespace {

punto_mundo pos(const elem* e) { return {e->x1, e->y1}; }
punto_mundo seg(const elem* e) { return {e->x2, e->y2}; }

void poner_primero(elem* e, punto_mundo p) {
  e->x1 = p.x;
  e->y1 = p.y;
}
void poner_segundo(elem* e, punto_mundo p) {
  e->x2 = p.x;
  e->y2 = p.y;
}
void poner_recta(elem* e, const recta_dos_puntos& r) {
  poner_primero(e, r.p1);
  poner_segundo(e, r.p2);
}

// Every parent given is present and defined; a null one comes from a damaged file.
bool definidos(const elem* a, const elem* b = nullptr, const elem* c = nullptr, int n = 1) {
  const elem* p[3] = {a, b, c};
  for (int i = 0; i < n; ++i)
    if (!p[i] || !p[i]->definido) return false;
  return true;
}
bool definidos2(const elem* a, const elem* b) { return definidos(a, b, nullptr, 2); }
bool definidos3(const elem* a, const elem* b, const elem* c) { return definidos(a, b, c, 3); }

bool cerca(punto_mundo a, punto_mundo b) { return distancia(a, b) < TOL_COINCIDENCIA; }

bool es_igual(punto_mundo a, punto_mundo b) { return a.x == b.x && a.y == b.y; }

}  // namespace

void evaluar_recta_por_punto(elem* e) {
  if (!definidos(e->padre1)) {
    e->definido = 0;
    return;
  }
  punto_mundo a = pos(e), b = seg(e);
  if (es_igual(a, b)) a.y += 1.0;
  const punto_mundo p = pos(e->padre1);
  recta_dos_puntos r;
  // A direction too short for the primitive (it never comes from clicks) still translates.
  if (!recta_paralela(a, b, p, r)) r = {p, {p.x + (b.x - a.x), p.y + (b.y - a.y)}};
  poner_recta(e, r);
  e->definido = 1;
}

void evaluar_por_dos_puntos(elem* e) {
  if (!definidos2(e->padre1, e->padre2)) {
    e->definido = 0;
    return;
  }
  const punto_mundo a = pos(e->padre1), b = pos(e->padre2);
  if (cerca(a, b)) {
    e->definido = 0;
    return;
  }
  poner_primero(e, a);
  poner_segundo(e, b);
  e->definido = 1;
}

void evaluar_recta_paralela(elem* e) {
  recta_dos_puntos r;
  if (!definidos2(e->padre1, e->padre2) ||
      !recta_paralela(pos(e->padre1), seg(e->padre1), pos(e->padre2), r)) {
    e->definido = 0;
    return;
  }
  poner_recta(e, r);
  e->definido = 1;
}

void evaluar_recta_perpendicular(elem* e) {
  recta_dos_puntos r;
  if (!definidos2(e->padre1, e->padre2) ||
      !recta_perpendicular(pos(e->padre1), seg(e->padre1), pos(e->padre2), r)) {
    e->definido = 0;
    return;
  }
  poner_recta(e, r);
  e->definido = 1;
}

void evaluar_bisectriz(elem* e) {
  if (!definidos3(e->padre1, e->padre2, e->padre3)) {
    e->definido = 0;
    return;
  }
  const punto_mundo a = pos(e->padre1), v = pos(e->padre2), b = pos(e->padre3);
  if (cerca(a, v) || cerca(b, v)) {
    e->definido = 0;
    return;
  }
  poner_recta(e, recta_bisectriz(a, v, b));
  e->definido = 1;
}

void evaluar_mediatriz(elem* e) {
  if (!definidos2(e->padre1, e->padre2)) {
    e->definido = 0;
    return;
  }
  const punto_mundo a = pos(e->padre1), b = pos(e->padre2);
  recta_dos_puntos r;
  if (cerca(a, b) || !recta_perpendicular(a, b, punto_medio(a, b), r)) {
    e->definido = 0;
    return;
  }
  poner_recta(e, r);
  e->definido = 1;
}

void evaluar_poligono(elem* e) {
  auto* p = static_cast<poligono*>(e);
  const int64_t n = p->num_vertices;
  // A damaged record: no sides, or more vertices than side records.
  if (n < 1 || n > static_cast<int64_t>(p->lados.size())) {
    e->definido = 0;
    return;
  }
  e->definido = 1;
  for (int64_t i = 0; i < n; ++i) {
    elem& l = p->lados[static_cast<size_t>(i)];
    // A side with an undefined vertex has no place: it is undefined with its polygon.
    if (!definidos2(l.padre1, l.padre2)) {
      l.definido = 0;
      e->definido = 0;
      continue;
    }
    const punto_mundo a = pos(l.padre1), b = pos(l.padre2);
    poner_primero(&l, a);
    poner_segundo(&l, b);
    l.definido = cerca(a, b) ? 0 : 1;
  }
}

void evaluar_circunf_centro(elem* e) {
  if (!definidos(e->padre1)) {
    e->definido = 0;
    return;
  }
  const double r = distancia(pos(e), seg(e));
  const punto_mundo c = pos(e->padre1);
  punto_mundo q{c.x, c.y + r};
  if (q.y == c.y) q.y += 0.0001;
  poner_primero(e, c);
  poner_segundo(e, q);
  e->definido = 1;
}

void evaluar_circunf_centro_punto(elem* e) {
  if (!definidos2(e->padre1, e->padre2)) {
    e->definido = 0;
    return;
  }
  const punto_mundo c = pos(e->padre1), q = pos(e->padre2);
  if (es_igual(c, q)) {
    e->definido = 0;
    return;
  }
  poner_primero(e, c);
  poner_segundo(e, q);
  e->definido = 1;
}

void evaluar_circunf_radio_centro(elem* e) {
  if (!definidos3(e->padre1, e->padre2, e->padre3)) {
    e->definido = 0;
    return;
  }
  const punto_mundo a = pos(e->padre2), b = pos(e->padre3);
  if (es_igual(a, b)) {
    e->definido = 0;
    return;
  }
  const punto_mundo c = pos(e->padre1);
  poner_primero(e, c);
  poner_segundo(e, {c.x + distancia(b, a), c.y});
  e->definido = 1;
}

void evaluar_arco(elem* e) {
  if (!definidos3(e->padre1, e->padre2, e->padre3)) {
    e->definido = 0;
    return;
  }
  const punto_mundo p1 = pos(e->padre1), p2 = pos(e->padre2), p3 = pos(e->padre3);
  punto_mundo c;
  if (cerca(p1, p2) || cerca(p2, p3) || cerca(p1, p3) || !circuncentro(p1, p2, p3, c)) {
    e->definido = 0;
    return;
  }
  poner_primero(e, c);
  poner_segundo(e, p2);
  // Clockwise from P3 through P2 to P1 is counter-clockwise from P1 to P3.
  e->param1 = es_arco_horario(c, p3, p2, p1) ? 1 : 0;
  e->definido = 1;
}

void evaluar_angulo(elem* e) {
  if (!definidos3(e->padre1, e->padre2, e->padre3)) {
    e->definido = 0;
    return;
  }
  const punto_mundo v = pos(e->padre2);
  punto_mundo a = pos(e->padre1), b = pos(e->padre3);
  double angulo = 0.0;
  if (angulo_orientado(a, v, b, angulo)) {
    if (angulo > NUMERO_PI + 0.0001) {
      // The mark always runs counter-clockwise from the first arm to the third.
      std::swap(e->padre1, e->padre3);
      std::swap(e->id_padre1, e->id_padre3);
      std::swap(a, b);
      // The unsigned angle, measured as the next evaluation will measure it: a second pass
      // leaves it as it is.
      angulo_orientado(a, v, b, angulo);
    }
    e->x1 = angulo;
  }
  const double brazo1 = distancia(a, v), brazo2 = distancia(b, v);
  e->x2 = std::max(8.0, std::min(brazo1, brazo2) * e->y1);
  e->definido = brazo1 >= TOL_COINCIDENCIA && brazo2 >= TOL_COINCIDENCIA ? 1 : 0;
}

decision_lugar decidir_lugar(const elem* l, int32_t arrastrando, const elem* arrastrado) {
  const elem* trazado = l->padre1;
  const elem* d = l->padre2;
  if (!trazado || !d ||
      (d->tipo != TIPO_PUNTO_EN_ELEMENTO && d->tipo != TIPO_PUNTO_EN_CUADRICULA) || !d->padre1 ||
      !d->padre1->definido)
    return LUGAR_INDEFINIDO;
  switch (clase_de(trazado)) {
    case CLASE_LUGAR_GEOMETRICO:
    case CLASE_ARCO:
    case CLASE_CONICA:
    case CLASE_POLIGONO: return LUGAR_SIN_MUESTRAS;
    default: break;
  }
  if (clase_de(trazado) != CLASE_PUNTO || d->tipo == TIPO_PUNTO_EN_CUADRICULA)
    return LUGAR_REMUESTREAR;
  if (!arrastrando || !arrastrado || arrastrado->seleccionado) return LUGAR_REMUESTREAR;
  // While its own driver or traced point is dragged, a locus of a point keeps its samples.
  if (arrastrado == d) return LUGAR_CONSERVAR;
  if (arrastrado == trazado && buscar_lugar_de(trazado) == l &&
      arrastrado->tipo != TIPO_PUNTO_EN_ELEMENTO)
    return LUGAR_CONSERVAR;
  return LUGAR_REMUESTREAR;
}

void evaluar_lugar(elem* e) {
  switch (decidir_lugar(e, g_arrastrando, g_candidatos[0])) {
    case LUGAR_INDEFINIDO: e->definido = 0; return;
    case LUGAR_SIN_MUESTRAS:
      // A locus of curves is drawn by sweeping its driver: past the budget it is not drawn.
      e->definido =
          trabajo_anidado() || dentro_del_presupuesto(coste_barrido_curvas(static_cast<lugar*>(e)))
              ? 1
              : 0;
      return;
    case LUGAR_CONSERVAR: e->definido = 1; return;
    case LUGAR_REMUESTREAR:
      e->definido = 1;
      muestrear_lugar(static_cast<lugar*>(e));
      return;
  }
}
