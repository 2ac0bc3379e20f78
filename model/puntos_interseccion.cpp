// Intersection points: classification, shared points by construction and the evaluation.
#include "model/puntos_interseccion.h"

#include <array>
#include <cmath>
#include <utility>

#include "model/geometria.h"
#include "model/intersecciones.h"
#include "model/lugares.h"

namespace {

punto_mundo pos(const elem* e) { return {e->x1, e->y1}; }
punto_mundo seg(const elem* e) { return {e->x2, e->y2}; }

bool es_lineal(int32_t clase) {
  return clase == CLASE_RECTA || clase == CLASE_SEGMENTO || clase == CLASE_SEMIRECTA;
}

// Order of the straight kinds within a code: line, then segment, then ray.
int rango_lineal(int32_t clase) {
  return clase == CLASE_RECTA ? 0 : clase == CLASE_SEGMENTO ? 1 : 2;
}

// The kinds a code names, first curve then second; false outside the codes.
bool clases_del_codigo(int32_t codigo, int32_t& c1, int32_t& c2) {
  static constexpr int32_t R = CLASE_RECTA, S = CLASE_SEGMENTO, H = CLASE_SEMIRECTA,
                           C = CLASE_CIRCUNFERENCIA, A = CLASE_ARCO, K = CLASE_CONICA;
  static constexpr int32_t tabla[42][2] = {
      {R, R}, {R, S}, {R, H}, {S, S}, {S, H}, {H, H}, {C, R}, {C, R}, {C, S}, {C, S}, {C, H},
      {C, H}, {C, C}, {C, C}, {A, R}, {A, R}, {A, S}, {A, S}, {A, H}, {A, H}, {A, A}, {A, A},
      {C, A}, {C, A}, {K, R}, {K, R}, {K, S}, {K, S}, {K, H}, {K, H}, {K, K}, {K, K}, {K, K},
      {K, K}, {K, C}, {K, C}, {K, C}, {K, C}, {K, A}, {K, A}, {K, A}, {K, A}};
  if (codigo < 0 || codigo >= 42) return false;
  c1 = tabla[codigo][0];
  c2 = tabla[codigo][1];
  return true;
}

// A curve of a kind that the routines read beyond its four doubles must have that shape: an arc
// is tested against its three points, a conic gives its coefficients.
bool tiene_forma_de(const elem* e, int32_t clase) {
  if (clase_de(e) != clase) return false;
  if (clase == CLASE_ARCO)
    return e->tipo == TIPO_ARCO_TRES_PUNTOS && e->padre1 && e->padre2 && e->padre3;
  if (clase == CLASE_CONICA) return e->tipo == TIPO_CONICA_CINCO_PUNTOS;
  return true;
}

bool lejos(punto_mundo a, punto_mundo b) { return distancia(a, b) >= TOL_COINCIDENCIA; }

// The common point K that is already known, when there is exactly one.
bool punto_conocido_unico(const elem* a, const elem* b, punto_mundo& k) {
  punto_mundo otro;
  return puntos_comunes_conocidos(a, b, k, otro) == 1;
}

struct raices {
  int n = 0;
  punto_mundo r1, r2;
  int cual = 0;  // with one root: 0 it is r1, 1 it is r2
};

void fijar(elem* e, punto_mundo x, int definido) {
  e->x1 = x.x;
  e->y1 = x.y;
  e->definido = definido;
}

// A circle or conic with a line-like curve: the roots of the pair by its code.
raices raices_con_lineal(int32_t codigo, const elem* a, const elem* b) {
  raices r;
  const int base = codigo - codigo % 2;
  switch (base) {
    case INTER_CIRCUNF_RECTA_1:
    case INTER_ARCO_RECTA_1:
      r.n = interseccion_circunferencia_recta(seg(a), pos(a), pos(b), seg(b), r.r1, r.r2);
      break;
    case INTER_CIRCUNF_SEGMENTO_1:
    case INTER_ARCO_SEGMENTO_1:
      r.n =
          interseccion_circunferencia_segmento(seg(a), pos(a), pos(b), seg(b), r.r1, r.r2, r.cual);
      break;
    case INTER_CIRCUNF_SEMIRECTA_1:
    case INTER_ARCO_SEMIRECTA_1:
      r.n =
          interseccion_circunferencia_semirecta(seg(a), pos(a), pos(b), seg(b), r.r1, r.r2, r.cual);
      break;
    case INTER_CONICA_RECTA_1:
      r.n = interseccion_conica_recta(static_cast<const conica*>(a)->coeficientes, pos(b), seg(b),
                                      r.r1, r.r2);
      break;
    case INTER_CONICA_SEGMENTO_1:
      r.n = interseccion_conica_segmento(static_cast<const conica*>(a)->coeficientes, pos(b),
                                         seg(b), r.r1, r.r2, r.cual);
      break;
    case INTER_CONICA_SEMIRECTA_1:
      r.n = interseccion_conica_semirecta(static_cast<const conica*>(a)->coeficientes, pos(b),
                                          seg(b), r.r1, r.r2, r.cual);
      break;
    default: break;
  }
  if (r.n != 1) r.cual = 0;
  return r;
}

// One root of a two-root pair: the survivor, unless an offered record names the missing slot.
bool superviviente(const raices& r, bool primera, bool ofrecida, punto_mundo& x) {
  const bool en_su_hueco = primera ? r.cual == 0 : r.cual == 1;
  if (!en_su_hueco && ofrecida) return false;
  x = r.cual == 0 ? r.r1 : r.r2;
  return true;
}

void evaluar_rectas(elem* e, int32_t codigo, const elem* a, const elem* b) {
  punto_mundo x;
  int ok = 0;
  switch (codigo) {
    case INTER_RECTA_RECTA: ok = interseccion_rectas(pos(a), seg(a), pos(b), seg(b), x); break;
    case INTER_RECTA_SEGMENTO:
      ok = interseccion_segmento_recta(pos(b), seg(b), pos(a), seg(a), x);
      break;
    case INTER_RECTA_SEMIRECTA:
      ok = interseccion_recta_semirecta(pos(a), seg(a), pos(b), seg(b), x);
      break;
    case INTER_SEGMENTO_SEGMENTO:
      ok = interseccion_segmentos(pos(a), seg(a), pos(b), seg(b), x);
      break;
    case INTER_SEGMENTO_SEMIRECTA:
      ok = interseccion_segmento_semirecta(pos(a), seg(a), pos(b), seg(b), x);
      break;
    case INTER_SEMIRECTA_SEMIRECTA:
      ok = interseccion_semirectas(pos(a), seg(a), pos(b), seg(b), x);
      break;
    default: break;
  }
  if (ok)
    fijar(e, x, 1);
  else
    e->definido = 0;
}

// Circle or conic with a line-like curve.
void evaluar_con_lineal(elem* e, int32_t codigo, const elem* a, const elem* b) {
  const raices r = raices_con_lineal(codigo, a, b);
  const bool primera = codigo % 2 == 0;
  punto_mundo x;
  if (r.n == 2) {
    x = primera ? r.r1 : r.r2;
    punto_mundo k;
    // The point is the common point that is not already known, whatever its code.
    if (punto_conocido_unico(a, b, k)) x = lejos(r.r1, k) ? r.r1 : r.r2;
    fijar(e, x, 1);
  } else if (r.n == 1 && superviviente(r, primera, e->param2 == INTER_OFRECIDA, x)) {
    fijar(e, x, 1);
  } else {
    e->definido = 0;
  }
}

void evaluar_circunferencias(elem* e, int32_t codigo, const elem* a, const elem* b) {
  punto_mundo r1, r2;
  const int n = interseccion_circunferencias(seg(a), pos(a), seg(b), pos(b), r1, r2);
  if (n == 0 || (codigo == INTER_CIRCUNF_CIRCUNF_2 && n != 2)) {
    e->definido = 0;
    return;
  }
  punto_mundo x = codigo == INTER_CIRCUNF_CIRCUNF_1 ? r1 : r2;
  punto_mundo k;
  if (n == 2 && punto_conocido_unico(a, b, k)) x = lejos(r1, k) ? r1 : r2;
  fijar(e, x, 1);
}

// Arc with a line-like curve: the circle's roots, kept only on the arc.
void evaluar_arco_lineal(elem* e, int32_t codigo, const elem* a, const elem* b) {
  const raices r = raices_con_lineal(codigo, a, b);
  const bool primera = codigo % 2 == 0;
  auto en_arco = [&](punto_mundo x) { return esta_en_arco_elemento(a, x) != 0; };
  if (r.n == 0) {
    e->definido = 0;
    return;
  }
  if (r.n == 1) {
    punto_mundo x;
    if (superviviente(r, primera, e->param2 == INTER_OFRECIDA, x) && en_arco(x))
      fijar(e, x, 1);
    else
      e->definido = 0;
    return;
  }
  const punto_mundo antes = primera ? r.r1 : r.r2, despues = primera ? r.r2 : r.r1;
  if (en_arco(antes))
    fijar(e, antes, 1);
  else if (en_arco(despues))
    fijar(e, despues, 1);
  else
    e->definido = 0;
  punto_mundo k;
  if (!punto_conocido_unico(a, b, k)) return;
  // The known point moves the point to the other root; its defined flag stays.
  if (lejos(r.r1, k) && en_arco(r.r1))
    fijar(e, r.r1, e->definido);
  else if (!lejos(r.r1, k) && en_arco(r.r2))
    fijar(e, r.r2, e->definido);
}

// Arc with arc, or circle with arc (the circle first): a root must lie on every arc.
void evaluar_arcos(elem* e, int32_t codigo, const elem* a, const elem* b) {
  punto_mundo r1, r2;
  const int n = interseccion_circunferencias(seg(a), pos(a), seg(b), pos(b), r1, r2);
  if (n == 0) {
    e->definido = 0;
    return;
  }
  const bool dos_arcos = codigo == INTER_ARCO_ARCO_1 || codigo == INTER_ARCO_ARCO_2;
  auto valida = [&](punto_mundo x) {
    return (!dos_arcos || esta_en_arco_elemento(a, x)) && esta_en_arco_elemento(b, x);
  };
  const bool ofrecida = e->param2 == INTER_OFRECIDA;
  if (codigo % 2 == 0) {
    fijar(e, r1, valida(r1));
    if (!e->definido && !ofrecida && n == 2) fijar(e, r2, valida(r2));
  } else if (n == 1) {
    e->definido = 0;
  } else {
    fijar(e, r2, valida(r2));
    if (!e->definido && !ofrecida) fijar(e, r1, valida(r1));
  }
  punto_mundo k;
  if (!punto_conocido_unico(a, b, k)) return;
  if (lejos(r1, k) && valida(r1))
    fijar(e, r1, e->definido);
  else if (!lejos(r1, k) && n == 2 && valida(r2))
    fijar(e, r2, e->definido);
}

// Candidates among a curve's parents for points that lie on other curves by construction.
int candidatos_definidores(const elem* a, const elem* (&c)[3]) {
  switch (a->tipo) {
    case TIPO_RECTA_POR_PUNTO:
    case TIPO_SEMIRECTA_POR_PUNTO:
    case TIPO_EJE_X:
    case TIPO_EJE_Y: c[0] = a->padre1; return 1;
    case TIPO_RECTA_DOS_PUNTOS:
    case TIPO_SEMIRECTA_DOS_PUNTOS:
    case TIPO_SEGMENTO:
    case TIPO_LADO_POLIGONO:
      c[0] = a->padre1;
      c[1] = a->padre2;
      return 2;
    case TIPO_RECTA_PARALELA:
    case TIPO_RECTA_PERPENDICULAR:
    case TIPO_BISECTRIZ:
    case TIPO_CIRCUNF_CENTRO_PUNTO: c[0] = a->padre2; return 1;
    case TIPO_ARCO_TRES_PUNTOS:
      c[0] = a->padre1;
      c[1] = a->padre2;
      c[2] = a->padre3;
      return 3;
    default: return 0;
  }
}

}  // namespace

int32_t clasificar_interseccion(elem* r, int32_t raiz) {
  if (raiz < 0 || raiz > 3) raiz = 0;
  const int32_t uno = raiz != 0 ? 1 : 0;
  int32_t a = clase_de(r->padre1), b = clase_de(r->padre2);
  // Puts the curve of the given kind first.
  auto primero = [&](int32_t clase) {
    if (a == clase) return;
    std::swap(r->padre1, r->padre2);
    std::swap(r->id_padre1, r->id_padre2);
    std::swap(a, b);
  };
  if (a == CLASE_LUGAR_GEOMETRICO || b == CLASE_LUGAR_GEOMETRICO) return INTER_LUGAR;
  if (es_lineal(a) && es_lineal(b)) {
    if (a == b)
      return a == CLASE_RECTA      ? INTER_RECTA_RECTA
             : a == CLASE_SEGMENTO ? INTER_SEGMENTO_SEGMENTO
                                   : INTER_SEMIRECTA_SEMIRECTA;
    if (rango_lineal(a) > rango_lineal(b)) primero(b);
    if (a == CLASE_RECTA) return b == CLASE_SEGMENTO ? INTER_RECTA_SEGMENTO : INTER_RECTA_SEMIRECTA;
    return INTER_SEGMENTO_SEMIRECTA;
  }
  auto con_lineal = [&](int32_t curva, int32_t base) -> int32_t {
    primero(curva);
    return base + 2 * rango_lineal(b) + uno;
  };
  const bool hay_lineal = es_lineal(a) || es_lineal(b);
  auto hay = [&](int32_t clase) { return a == clase || b == clase; };
  if (hay(CLASE_CIRCUNFERENCIA) && hay_lineal) return con_lineal(CLASE_CIRCUNFERENCIA, 6);
  if (hay(CLASE_ARCO) && hay_lineal) return con_lineal(CLASE_ARCO, 14);
  if (hay(CLASE_CIRCUNFERENCIA) && hay(CLASE_ARCO)) {
    primero(CLASE_CIRCUNFERENCIA);
    return INTER_CIRCUNF_ARCO_1 + uno;
  }
  if (a == CLASE_CIRCUNFERENCIA && b == CLASE_CIRCUNFERENCIA) return INTER_CIRCUNF_CIRCUNF_1 + uno;
  if (a == CLASE_ARCO && b == CLASE_ARCO) return INTER_ARCO_ARCO_1 + uno;
  if (hay(CLASE_CONICA) && hay_lineal) return con_lineal(CLASE_CONICA, 24);
  if (a == CLASE_CONICA && b == CLASE_CONICA) return INTER_CONICA_CONICA_1 + raiz;
  if (hay(CLASE_CONICA) && hay(CLASE_CIRCUNFERENCIA)) {
    primero(CLASE_CONICA);
    return INTER_CONICA_CIRCUNF_1 + raiz;
  }
  if (hay(CLASE_CONICA) && hay(CLASE_ARCO)) {
    primero(CLASE_CONICA);
    return INTER_CONICA_ARCO_1 + raiz;
  }
  return INTER_NINGUNA;
}

int esta_en_curva_por_construccion(const elem* p, const elem* c) {
  if (!p || !c) return 0;
  if (p->tipo == TIPO_PUNTO_EN_ELEMENTO && p->padre1 == c) return 1;
  if (p->tipo == TIPO_PUNTO_INTERSECCION && (p->padre1 == c || p->padre2 == c)) return 1;
  if (c->tipo == TIPO_CONICA_CINCO_PUNTOS) {
    for (const elem* q : static_cast<const conica*>(c)->puntos)
      if (q == p) return 1;
    return 0;
  }
  const elem* cand[3] = {};
  const int n = candidatos_definidores(c, cand);
  for (int i = 0; i < n; ++i)
    if (cand[i] == p) return 1;
  return 0;
}

int puntos_definidores_en_curva(const elem* a, const elem* b, punto_mundo& out1,
                                punto_mundo& out2) {
  if (!a || !b) return 0;
  const elem* cand[3] = {};
  const int n = candidatos_definidores(a, cand);
  int r = 0;
  // An arc's third point is a candidate only while fewer than two of the others qualified.
  for (int i = 0; i < n && r < 2; ++i) {
    if (!cand[i] || !esta_en_curva_por_construccion(cand[i], b)) continue;
    (r == 0 ? out1 : out2) = pos(cand[i]);
    ++r;
  }
  return r;
}

int puntos_comunes_conocidos(const elem* a, const elem* b, punto_mundo& out1, punto_mundo& out2) {
  punto_mundo a1, a2, b1, b2;
  const int r = puntos_definidores_en_curva(a, b, a1, a2);
  if (r == 2) {
    out1 = a1;
    out2 = a2;
    return 2;
  }
  const int s = puntos_definidores_en_curva(b, a, b1, b2);
  if (r == 1) {
    if (s == 1) {
      out1 = a1;
      if (a1.x == b1.x && a1.y == b1.y) return 1;
      out2 = b1;
      return 2;
    }
    if (s == 2) {
      out1 = b1;
      out2 = b2;
      return 2;
    }
    out1 = a1;
    return 1;
  }
  if (s >= 1) out1 = b1;
  if (s == 2) out2 = b2;
  return s;
}

namespace {

// A conic with a conic, circle or arc: point k of the chord walk, refined by Newton on both
// conics and kept only while it lies on the first.
void evaluar_conica_curva(elem* e, int32_t codigo, const elem* a, const elem* b) {
  e->definido = 0;
  const auto* k = static_cast<const conica*>(a);
  std::array<punto_mundo, 4> puntos;
  const int n = interseccion_conica_curva(k, b, puntos);
  const int cual = (codigo - INTER_CONICA_CONICA_1) % 4;
  if (n < cual + 1) return;
  punto_mundo p = puntos[static_cast<size_t>(cual)];
  e->definido = 1;
  if (codigo <= INTER_CONICA_CONICA_4) {
    refinar_interseccion_conicas(k->coeficientes, static_cast<const conica*>(b)->coeficientes, p);
  } else {
    if (clase_de(b) == CLASE_ARCO && !esta_en_arco_elemento(b, p)) e->definido = 0;
    coef_conica c{};
    if (conica_de_circunferencia(b, c)) {
      // The circle is the conic itself: its points are not intersections.
      if (son_conicas_iguales(k->coeficientes, c))
        e->definido = 0;
      else
        refinar_interseccion_conicas(k->coeficientes, c, p);
    }
  }
  if (!(std::fabs(valor_conica(p.x, p.y, k->coeficientes)) <= 0.001)) {
    e->definido = 0;
    return;
  }
  e->x1 = p.x;
  e->y1 = p.y;
}

}  // namespace

void evaluar_punto_interseccion(elem* e) {
  const elem* a = e->padre1;
  const elem* b = e->padre2;
  const int32_t codigo = e->param1;
  int32_t c1 = -1, c2 = -1;
  if (codigo == INTER_LUGAR) {
    if (!a || !b || !a->definido || !b->definido ||
        (clase_de(a) != CLASE_LUGAR_GEOMETRICO && clase_de(b) != CLASE_LUGAR_GEOMETRICO)) {
      e->definido = 0;
      return;
    }
    return evaluar_interseccion_lugar(e);
  }
  // Null curves, unknown codes and curves of other kinds than the code names come only from
  // damaged files; such a point is not computable.
  if (!a || !b || !a->definido || !b->definido || !clases_del_codigo(codigo, c1, c2) ||
      !tiene_forma_de(a, c1) || !tiene_forma_de(b, c2)) {
    e->definido = 0;
    return;
  }
  if (codigo <= INTER_SEMIRECTA_SEMIRECTA)
    evaluar_rectas(e, codigo, a, b);
  else if (codigo <= INTER_CIRCUNF_SEMIRECTA_2)
    evaluar_con_lineal(e, codigo, a, b);
  else if (codigo <= INTER_CIRCUNF_CIRCUNF_2)
    evaluar_circunferencias(e, codigo, a, b);
  else if (codigo <= INTER_ARCO_SEMIRECTA_2)
    evaluar_arco_lineal(e, codigo, a, b);
  else if (codigo <= INTER_CIRCUNF_ARCO_2)
    evaluar_arcos(e, codigo, a, b);
  else if (codigo <= INTER_CONICA_SEMIRECTA_2)
    evaluar_con_lineal(e, codigo, a, b);
  else
    evaluar_conica_curva(e, codigo, a, b);
}
