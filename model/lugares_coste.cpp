// The work of nested sampling, counted before it starts: element evaluations from the sample
// counts of the curves a sampling nests, the ranges each sample walks and the curves those
// ranges resample, draw or walk.
#include <algorithm>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "model/calculo.h"
#include "model/dependencias.h"
#include "model/documento.h"
#include "model/fabrica.h"
#include "model/lugares.h"
#include "model/puntos_interseccion.h"

namespace {

// Sums saturate here, far above any budget, so no count overflows.
constexpr int64_t TOPE = INT64_MAX / 4;
// Curves nested deeper than this (only a damaged file chains them so) count as past any budget:
// the sampler would recurse as deep, on the stack.
constexpr size_t MAX_CURVAS_ANIDADAS = 64;
int64_t suma(int64_t a, int64_t b) { return std::min(TOPE, a + b); }
int64_t producto(int64_t a, int64_t b) {
  if (a <= 0 || b <= 0) return 0;
  return a > TOPE / b ? TOPE : a * b;
}

bool es_lugar(const elem* e) { return e && e->tipo == TIPO_LUGAR_GEOMETRICO; }
bool es_grafica(const elem* e) { return e && e->tipo == TIPO_REPRESENTACION_FUNCION; }
bool por_cuadricula(const lugar* l) {
  const elem* d = l->padre2;
  return d && d->padre1 && d->padre1->tipo == TIPO_CUADRICULA;
}
int64_t muestras(const lugar* l) {
  if (es_lugar(l) && por_cuadricula(l)) return MAX_NODOS_CUADRICULA;
  return std::clamp<int64_t>(l->num_pedidos, 0, MAX_MUESTRAS_CURVA);
}
// The count an intersection resamples a curve to: at least 500, raised to half its length.
int64_t muestras_para_cortar(const lugar* l) {
  const double mitad = longitud_curva_muestreada(l) / 2.0;
  const int64_t por_longitud =
      mitad < MAX_MUESTRAS_CURVA ? static_cast<int64_t>(mitad) : int64_t{MAX_MUESTRAS_CURVA};
  return std::max({int64_t{500}, muestras(l), por_longitud});
}

// One value of a calculation or function: itself and the calls it makes.
int64_t valor(const elem* f) {
  if (!f || (f->tipo != TIPO_CALCULO && f->tipo != TIPO_FUNCION)) return 1;
  return suma(1, llamadas_por_valor(*static_cast<const funcion*>(f)));
}

class estimacion {
 public:
  // One sampling of c at n samples: n samples of its range and the recompute after them; a
  // graph's samples are values of its function.
  int64_t muestreo(lugar* c, int64_t n) {
    if (es_grafica(c)) return producto(n, valor(c->padre1));
    if (!es_lugar(c) || !c->padre1 || !c->padre2 || en_curso(c)) return 0;
    if (demasiado_hondo()) return TOPE;
    const int64_t r = rango(c);
    return suma(producto(n, r), r);
  }

  // One sweep of a locus of curves: every instance rebuilds what comes before the locus,
  // resamples a traced locus and draws it (a traced locus of curves sweeps in turn).
  int64_t barrido(lugar* l) {
    if (!es_lugar(l) || !l->padre1 || en_curso(l)) return 0;
    if (demasiado_hondo()) return TOPE;
    if (auto i = barridos_.find(l); i != barridos_.end()) return i->second;
    en_curso_.push_back(l);
    elem* t = l->padre1;
    const bool hasta_el_final = t->origen_color != nullptr;
    int64_t instancia = 0;
    pares vistos;
    for (elem* e = g_doc_actual ? g_doc_actual->primero : nullptr; e; e = e->siguiente) {
      if (e == l && !hasta_el_final) break;
      if (e == t && es_lugar(t)) {
        instancia =
            suma(instancia, muestreo(static_cast<lugar*>(t), muestras(static_cast<lugar*>(t))));
        continue;
      }
      if (!se_salta_en_barrido(e, l)) instancia = suma(instancia, evaluacion(e, vistos));
    }
    if (es_lugar(t) && es_de_curvas(t->padre1))
      instancia = suma(instancia, barrido(static_cast<lugar*>(t)));
    const int64_t r = suma(producto(muestras(l), instancia), instancia);
    en_curso_.pop_back();
    barridos_[l] = r;
    return r;
  }

  // A point placed on the locus c: the walk from its driver to its traced element, twice.
  int64_t colocacion(lugar* c) {
    if (!es_lugar(c) || !c->padre1 || !c->padre2 || en_curso(c)) return 0;
    if (demasiado_hondo()) return TOPE;
    if (auto i = colocaciones_.find(c); i != colocaciones_.end()) return i->second;
    en_curso_.push_back(c);
    int64_t tramo = 0;
    pares vistos;
    for (elem* e = c->padre2; e; e = e->siguiente) {
      tramo = suma(tramo, evaluacion(e, vistos));
      if (e == c->padre1) break;
    }
    en_curso_.pop_back();
    const int64_t r = producto(2, tramo);
    colocaciones_[c] = r;
    return r;
  }

  // Finding where the locus s meets e: both resampled for the walk and back, and the walk.
  int64_t corte(lugar* s, elem* e) {
    // A busy curve is met by nothing, at once.
    if (en_curso(s) || en_curso(e)) return 0;
    int64_t r = 0;
    const int64_t ns = muestras_para_cortar(s);
    r = suma(r, muestreo(s, ns));
    if (ns != muestras(s)) r = suma(r, muestreo(s, muestras(s)));
    int64_t ne = 1;
    if (clase_de(e) == CLASE_LUGAR_GEOMETRICO) {
      auto* c = static_cast<lugar*>(e);
      ne = muestras_para_cortar(c);
      r = suma(r, suma(muestreo(c, ne), muestreo(c, muestras(c))));
    }
    return suma(r, producto(ns, ne));
  }

  static bool es_de_curvas(const elem* t) {
    switch (clase_de(t)) {
      case CLASE_POLIGONO:
      case CLASE_ARCO:
      case CLASE_LUGAR_GEOMETRICO:
      case CLASE_CONICA: return true;
      default: return false;
    }
  }

 private:
  // The curve pairs whose intersection one walk has already counted: the first point of a
  // pair finds them all.
  using pares = std::set<std::pair<const elem*, const elem*>>;

  bool demasiado_hondo() const { return en_curso_.size() >= MAX_CURVAS_ANIDADAS; }
  bool en_curso(const elem* c) const {
    return std::find(en_curso_.begin(), en_curso_.end(), c) != en_curso_.end();
  }

  // One evaluation of e in a walk.
  int64_t evaluacion(elem* e, pares& vistos) {
    switch (e->tipo) {
      case TIPO_LUGAR_GEOMETRICO: {
        auto* l = static_cast<lugar*>(e);
        return suma(1, muestreo(l, muestras(l)));
      }
      case TIPO_REPRESENTACION_FUNCION: {
        auto* g = static_cast<lugar*>(e);
        return suma(1, muestreo(g, muestras(g)));
      }
      case TIPO_CALCULO: return valor(e);
      case TIPO_PUNTO_EN_ELEMENTO:
      case TIPO_NOMBRE:
        if (es_lugar(e->padre1) && !por_cuadricula(static_cast<lugar*>(e->padre1)))
          return suma(1, colocacion(static_cast<lugar*>(e->padre1)));
        if (es_grafica(e->padre1)) return suma(1, valor(e->padre1->padre1));
        return 1;
      case TIPO_PUNTO_INTERSECCION: {
        if (e->param1 != INTER_LUGAR || !e->padre1 || !e->padre2) return 1;
        const auto par = std::minmax<const elem*>(e->padre1, e->padre2);
        if (!vistos.insert(par).second) return 1;
        const bool primero = clase_de(e->padre1) == CLASE_LUGAR_GEOMETRICO;
        elem* s = primero ? e->padre1 : e->padre2;
        if (clase_de(s) != CLASE_LUGAR_GEOMETRICO) return 1;
        return suma(1, corte(static_cast<lugar*>(s), primero ? e->padre2 : e->padre1));
      }
      default: return 1;
    }
  }

  // One sample of the locus l: the driver's dependants before l (to the end with a colour
  // source), as the sampler lists them, each at its own cost.
  int64_t rango(lugar* l) {
    if (auto i = rangos_.find(l); i != rangos_.end()) return i->second;
    en_curso_.push_back(l);
    // The sampler's own list: marks in the elements would spoil a sampling in progress.
    const std::vector<elem*> elementos = elementos_de_muestra(l);
    int64_t r = 0;
    pares vistos;
    for (elem* e : elementos) r = suma(r, evaluacion(e, vistos));
    en_curso_.pop_back();
    rangos_[l] = r;
    return r;
  }

  std::vector<const elem*> en_curso_;
  std::map<const elem*, int64_t> rangos_, barridos_, colocaciones_;
};

// Elements whose one evaluation may cost many: what makes a sampling nest.
bool anida(const elem* e) {
  switch (e->tipo) {
    case TIPO_REPRESENTACION_FUNCION:
    case TIPO_CALCULO: return true;
    case TIPO_PUNTO_INTERSECCION: return e->param1 == INTER_LUGAR;
    case TIPO_PUNTO_EN_ELEMENTO:
    case TIPO_NOMBRE: return clase_de(e->padre1) == CLASE_LUGAR_GEOMETRICO;
    default: return false;
  }
}

// A bound that needs no marks: with nothing that nests before it, one sampling of a locus of a
// point costs at most its samples (and one more) times the elements before it. TOPE when
// something nests.
int64_t cota_sin_anidar(const lugar* l) {
  if (!es_lugar(l) || !l->padre1 || estimacion::es_de_curvas(l->padre1)) return TOPE;
  const bool hasta_el_final = l->padre1->origen_color != nullptr;
  int64_t n = 0;
  for (const elem* e = g_doc_actual ? g_doc_actual->primero : nullptr; e; e = e->siguiente) {
    if (e == l && !hasta_el_final) break;
    if (anida(e)) return TOPE;
    ++n;
  }
  return producto(muestras(l) + 1, n);
}

}  // namespace

int64_t coste_muestreo(lugar* l) {
  if (!l) return 0;
  // Listing the range takes marks over the whole document: skipped when the bound will do.
  const int64_t cota = cota_sin_anidar(l);
  if (cota <= presupuesto_muestreo()) return cota;
  estimacion e;
  int64_t r = e.muestreo(l, muestras(l));
  if (es_lugar(l) && estimacion::es_de_curvas(l->padre1)) r = suma(r, e.barrido(l));
  return r;
}

int64_t coste_barrido_curvas(lugar* l) { return l ? estimacion{}.barrido(l) : 0; }

int64_t coste_punto_de_lugar(lugar* l) { return l ? estimacion{}.colocacion(l) : 0; }

int64_t coste_interseccion_curva(lugar* s, elem* e) {
  return s && e ? estimacion{}.corte(s, e) : 0;
}
