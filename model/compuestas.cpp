// Compound constructions.
#include "model/compuestas.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <unordered_set>
#include <vector>

#include "model/copias.h"
#include "model/dependencias.h"
#include "model/documento.h"
#include "model/enganches.h"
#include "model/evaluador.h"
#include "model/fabrica.h"
#include "model/geometria.h"
#include "model/intersecciones.h"
#include "model/lugares.h"
#include "model/plano.h"
#include "model/posiciones.h"
#include "model/puntos_interseccion.h"

namespace {

// Builds constructions that need more than one element, and re-attaches or replaces existing ones.
// Tools hand over a request; its fields are copied out, each new element goes through the factory
// with a request of its own, and the hook called here runs at the end, even when nothing was made.
// The reordering functions keep one rule for the document's linked list: an element stands after
// those it refers to. They work through marks on the elements, which are shared state: one
// function sets them and a later step reads them, so a call that changes marks must not come
// between.
void reiniciar_tras_construccion() {
  if (g_reiniciar_tras_construccion) g_reiniciar_tras_construccion();
}

// The hook takes over both recalculation and drawing when it is set. Without it the list is
// evaluated and repintar has no effect.
void recalcular_y_dibujar(int repintar) {
  if (g_redibujar_construccion)
    g_redibujar_construccion(repintar);
  else if (g_doc_actual)
    evaluar_lista(g_doc_actual->primero, nullptr);
}

// The point of the line AB reached from W along an axis (vertically for a line closer to
// horizontal).
bool proyectar(punto_mundo w, punto_mundo a, punto_mundo b, punto_mundo& f) {
  // q lies one unit from w along the chosen axis, so the line wq is parallel to that axis. For w =
  // (3, 5) and a mostly horizontal AB, q is (3, 6) and the result is the point of AB at x = 3.
  // Choosing by slope keeps the two lines far from parallel.
  const punto_mundo q =
      es_mas_horizontal(a, b) ? punto_mundo{w.x, w.y + 1.0} : punto_mundo{w.x + 1.0, w.y};
  return interseccion_rectas(w, q, a, b, f) != 0;
}

// A zero, negative or NaN denominator gives 0 in place of a division.
double razon(double num, double den) { return den > 0.0 ? num / den : 0.0; }

// Side index and fraction of W on a polygon: the first side whose perpendicular foot lies on it
// within reach of W; failing that, the side nearest W (its foot kept on the side).
double parametro_en_lados(const poligono* p, punto_mundo w, int32_t& lado) {
  const int n = static_cast<int>(
      std::clamp<int64_t>(p->num_vertices, 0, static_cast<int64_t>(p->lados.size())));
  double mejor = INFINITY, t_mejor = 0.0;
  int s_mejor = 0;
  for (int i = 0; i < n; ++i) {
    const elem& l = p->lados[static_cast<size_t>(i)];
    if (!l.padre1 || !l.padre2 || !l.definido) continue;
    const punto_mundo a = posicion_elemento(l.padre1), b = posicion_elemento(l.padre2);
    const double ab = distancia(a, b);
    // Written as a negation so that a NaN length is skipped as well as a side too short to divide
    // by.
    if (!(ab >= TOL_COINCIDENCIA)) continue;
    // Foot of the perpendicular, as a fraction along AB.
    const double u = ((w.x - a.x) * (b.x - a.x) + (w.y - a.y) * (b.y - a.y)) / (ab * ab);
    const double uc = std::clamp(u, 0.0, 1.0);
    const punto_mundo f{a.x + uc * (b.x - a.x), a.y + uc * (b.y - a.y)};
    const double d = distancia(f, w);
    if (u >= 0.0 && u <= 1.0 && d < double(g_distancia_deteccion)) {
      lado = i;
      // The side index and the fraction share one number: 0.25 along side 2 is returned as 2.25.
      // The first side in reach ends the search, even if a later one is nearer.
      return i + uc;
    }
    if (d < mejor) {
      mejor = d;
      s_mejor = i;
      t_mejor = i + uc;
    }
  }
  // If every side was skipped, this leaves side 0 and parameter 0.
  lado = s_mejor;
  return t_mejor;
}

}  // namespace

// The meaning of the returned number depends on the carrier: a signed distance or ratio on lines
// and rays, a ratio on segments, side plus fraction on polygons, an angle in radians on circles.
// For a grid the result is nodo and the number is 0; other carriers leave nodo untouched. lado is
// set to something other than 0 only for polygons.
double parametro_de_punto_en(const elem* e, punto_mundo w, int32_t& lado, punto_mundo& nodo) {
  lado = 0;
  const punto_mundo p1{e->x1, e->y1}, p2{e->x2, e->y2};
  switch (clase_de(e)) {
    case CLASE_RECTA:
    case CLASE_SEMIRECTA: {
      punto_mundo f;
      if (!proyectar(w, p1, p2, f)) return 0.0;
      double t = distancia(p1, f);
      // Lines through two points measure in units of their distance, others in world units. With
      // p1 = (0, 0), p2 = (4, 0) and the foot at (6, 0), the first gives 1.5 and the second 6.
      if (e->tipo == TIPO_RECTA_DOS_PUNTOS || e->tipo == TIPO_SEMIRECTA_DOS_PUNTOS)
        t = razon(t, distancia(p1, p2));
      return esta_detras_de_origen(p2, p1, f) ? -t : t;
    }
    case CLASE_SEGMENTO: {
      // The parents' positions are preferred over the stored ends when both parents are there.
      const punto_mundo a = e->padre1 && e->padre2 ? posicion_elemento(e->padre1) : p1;
      const punto_mundo b = e->padre1 && e->padre2 ? posicion_elemento(e->padre2) : p2;
      punto_mundo f;
      if (!proyectar(w, a, b, f)) return 0.0;
      return razon(distancia(a, f), distancia(a, b));
    }
    case CLASE_POLIGONO:
      if (e->tipo != TIPO_POLIGONO) return 0.0;
      return parametro_en_lados(static_cast<const poligono*>(e), w, lado);
    case CLASE_CIRCUNFERENCIA: {
      double t = std::atan2(w.y - e->y1, w.x - e->x1);
      // atan2 gives negative angles below the centre; a point straight below turns from -pi/2 into
      // 3 pi/2.
      if (t < 0) t += 2 * std::numbers::pi;
      return t;
    }
    case CLASE_ARCO: {
      const punto_mundo c{e->x1, e->y1};
      // At the centre there is no direction to follow to the arc.
      if (!(distancia(c, w) >= TOL_COINCIDENCIA)) return 0.0;
      return fraccion_de_arco(e, punto_a_distancia(distancia(c, p2), c, w));
    }
    case CLASE_LUGAR_GEOMETRICO: {
      double d = 0.0;
      return parametro_en_lugar(static_cast<const lugar*>(e), w, d);
    }
    case CLASE_CONICA: {
      if (e->tipo != TIPO_CONICA_CINCO_PUNTOS) return 0.0;
      double d = 0.0;
      return parametro_en_conica(static_cast<const conica*>(e), w, d);
    }
    case CLASE_CUADRICULA: nodo = ajustar_a_cuadricula(e, w); return 0.0;
    default: return 0.0;
  }
}

// With no punto it creates one on the carrier; otherwise it turns the given point into a point on
// the carrier, keeping its identity and its dependents. Without a carrier or a document the point
// comes back unchanged.
elem* poner_punto_en_elemento(elem* portador, elem* punto, int repintar, punto_mundo w) {
  if (!portador || !g_doc_actual) return punto;
  int32_t lado = 0;
  punto_mundo nodo;
  const double t = parametro_de_punto_en(portador, w, lado, nodo);
  const bool cuadricula = clase_de(portador) == CLASE_CUADRICULA;
  const bool poligono_ = portador->tipo == TIPO_POLIGONO;
  if (!punto) {
    peticion_construccion p;
    limpiar_peticion(&p);
    p.tipo = cuadricula ? TIPO_PUNTO_EN_CUADRICULA : TIPO_PUNTO_EN_ELEMENTO;
    p.padre1 = portador;
    if (cuadricula) {
      p.x2 = nodo.x;
      p.y2 = nodo.y;
    } else {
      p.y2 = t;
    }
    if (poligono_) p.param1 = lado;
    punto = crear_elemento(&p);
  } else {
    // The point and its dependents must stand behind the new parent before the link is made, or
    // the parent would come later in the list than its child.
    mover_dependientes_al_final(punto, portador);
    punto->padre1 = portador;
    punto->padre2 = punto->padre3 = nullptr;
    if (cuadricula) {
      punto->tipo = TIPO_PUNTO_EN_CUADRICULA;
      punto->x2 = nodo.x;
      punto->y2 = nodo.y;
    } else {
      punto->tipo = TIPO_PUNTO_EN_ELEMENTO;
      punto->y2 = t;
      if (poligono_) punto->param1 = lado;
      // Points riding on a locus that depends on this point go back to parameter 0, since the
      // curve their old parameter was measured on changes with the new carrier. Old marks are
      // cleared first so that only true dependents are touched, and the search starts behind the
      // point because dependents follow it.
      desmarcar_todo();
      marcar_dependientes(punto);
      for (elem* x = punto->siguiente; x; x = x->siguiente)
        if (x->marca && x->tipo == TIPO_PUNTO_EN_ELEMENTO &&
            clase_de(x->padre1) == CLASE_LUGAR_GEOMETRICO)
          x->y2 = 0.0;
    }
  }
  recalcular_y_dibujar(repintar);
  return punto;
}

namespace {

// The listed element a sub-element belongs to (a side to its polygon, an axis line or a
// coordinate part to its owner).
const elem* en_lista(const elem* e) {
  // These owner slots are the same ones the check of a read list demands: the third for a side,
  // the second for axis lines and coordinate parts.
  switch (e->tipo) {
    case TIPO_LADO_POLIGONO: return e->padre3 ? e->padre3 : e;
    case TIPO_EJE_X:
    case TIPO_EJE_Y:
    case TIPO_COORDENADA_X:
    case TIPO_COORDENADA_Y: return e->padre2 ? e->padre2 : e;
    default: return e;
  }
}

}  // namespace

// Moves p and what depends on it to the end of the list, keeping their relative order: p, a, b, r
// with a depending on p becomes b, r, p, a. The marks are left set on return, also when nothing
// had to move, and sustituir_elemento reads them.
void mover_dependientes_al_final(elem* p, elem* r) {
  Documento_zolt* d = g_doc_actual;
  if (!d || !p || !r) return;
  desmarcar_todo();
  marcar_elemento(p, 1);
  marcar_dependientes(p);
  numerar_elementos(d->primero);
  // r may be a side or another part without a place of its own in the list, so its owner's number
  // is compared. If p already stands behind it, the order is right.
  if (!(p->id < en_lista(r)->id)) return;
  elem *cabeza = nullptr, *cola = nullptr, *movidos = nullptr, *cola_movidos = nullptr;
  bool desde_p = false;
  for (elem* x = d->primero; x;) {
    elem* sig = x->siguiente;
    x->siguiente = nullptr;
    if (x == p) desde_p = true;
    // c and k are references to the head and tail of whichever chain x joins, so the linking below
    // serves both.
    elem*& c = desde_p && x->marca ? movidos : cabeza;
    elem*& k = desde_p && x->marca ? cola_movidos : cola;
    if (!c)
      c = x;
    else
      k->siguiente = x;
    k = x;
    x = sig;
  }
  // cola is null when p was first and everything else depended on it; the moved chain is then the
  // whole list.
  if (cola)
    cola->siguiente = movidos;
  else
    cabeza = movidos;
  d->primero = cabeza;
  d->ultimo = cola_movidos ? cola_movidos : cola;
}

void crear_poligono_regular(elem* peticion) {
  elem* centro = peticion->padre1;
  elem* v0 = peticion->padre2;
  // In this request tipo does not hold an element type but the step k between consecutive
  // vertices.
  const int32_t n = peticion->param1, k = peticion->tipo;
  // A side count the preview never set makes nothing: a polygon needs three vertices.
  if (centro && v0 && n >= 3 && n <= 10000 && k >= 1 && g_doc_actual) {
    std::vector<elem*> vertices{v0};
    for (int32_t i = 1; i < n; ++i) {
      peticion_construccion p;
      limpiar_peticion(&p);
      p.tipo = TIPO_VERTICE_POLIGONO_REGULAR;
      p.padre1 = centro;
      p.padre2 = v0;
      // For n = 5 and k = 1 the first angle is 72 degrees; with k = 2 it is 144, then 288, which
      // joins every second vertex into a star.
      p.y2 = i * (2 * std::numbers::pi * k / n);
      if (elem* v = crear_elemento(&p)) vertices.push_back(v);
    }
    vertices.push_back(nullptr);
    peticion_construccion p;
    limpiar_peticion(&p);
    p.tipo = TIPO_POLIGONO;
    elem** antes = g_lista_entradas;
    // The factory reads the vertices through a global, null-terminated list. It is lent only for
    // this call and then put back, as the vector dies with the block.
    g_lista_entradas = vertices.data();
    crear_elemento(&p);
    g_lista_entradas = antes;
  }
  limpiar_peticion(peticion);
  reiniciar_tras_construccion();
}

void crear_intersecciones_lugar(elem* peticion) {
  elem* a = peticion->padre1;
  elem* b = peticion->padre2;
  limpiar_peticion(peticion);
  if (a && b && g_doc_actual) {
    // The locus comes first in every point, so the evaluator walks the same curve.
    const bool b_es_lugar = clase_de(b) == CLASE_LUGAR_GEOMETRICO;
    elem* l = b_es_lugar ? b : a;
    elem* c = b_es_lugar ? a : b;
    std::vector<punto_mundo> cortes;
    // The cast to lugar is valid only for a locus, so a pair without one makes no points.
    const int m = clase_de(l) == CLASE_LUGAR_GEOMETRICO
                      ? interseccion_curva_muestreada(static_cast<lugar*>(l), c, cortes)
                      : 0;
    for (int i = 0; i < m; ++i) {
      peticion_construccion p;
      limpiar_peticion(&p);
      p.tipo = TIPO_PUNTO_INTERSECCION;
      p.padre1 = l;
      p.padre2 = c;
      p.param1 = INTER_LUGAR;
      // Each point stores which cut it is, from 0 to m - 1, and not its coordinates.
      p.param2 = i;
      crear_elemento(&p);
    }
  }
  reiniciar_tras_construccion();
}

namespace {

// The element the tool found as the transformation's object may be a side or an axis line;
// the images are built from its own request each, as the factory clears the one it is given.
struct transformacion {
  // tipo is the kind of the image point, and p2 and p3 become its second and third parents, for
  // example a point and a number for TIPO_PUNTO_GIRO.
  int32_t tipo;
  elem* p2;
  elem* p3;

  elem* imagen(elem* x, bool oculta) const {
    // Null in gives null out, so callers can chain images and leave the test to crear_por or
    // crear_con_lista.
    if (!x) return nullptr;
    peticion_construccion p;
    limpiar_peticion(&p);
    p.tipo = tipo;
    p.padre1 = x;
    p.padre2 = p2;
    p.padre3 = p3;
    elem* e = crear_elemento(&p);
    if (e && oculta) e->visible = VISIBLE_OCULTO;
    return e;
  }
};

// Makes a hidden point on the object at parameter t, to be used where the object has no second
// defining point to transform.
elem* guia_en(elem* objeto, double t) {
  peticion_construccion p;
  limpiar_peticion(&p);
  p.tipo = TIPO_PUNTO_EN_ELEMENTO;
  p.padre1 = objeto;
  p.y2 = t;
  elem* e = crear_elemento(&p);
  if (e) e->visible = VISIBLE_OCULTO;
  return e;
}

elem* crear_por(int32_t tipo, elem* a, elem* b, elem* c = nullptr) {
  if (!a || !b) return nullptr;
  peticion_construccion p;
  limpiar_peticion(&p);
  p.tipo = tipo;
  p.padre1 = a;
  p.padre2 = b;
  p.padre3 = c;
  return crear_elemento(&p);
}

elem* crear_con_lista(int32_t tipo, std::vector<elem*> v) {
  // A null inside would end the null-terminated list early and build the element from too few
  // points.
  if (std::find(v.begin(), v.end(), nullptr) != v.end()) return nullptr;
  v.push_back(nullptr);
  peticion_construccion p;
  limpiar_peticion(&p);
  p.tipo = tipo;
  elem** antes = g_lista_entradas;
  g_lista_entradas = v.data();
  elem* e = crear_elemento(&p);
  g_lista_entradas = antes;
  return e;
}

// Does not transform coordinates: it makes image points of what defines the object and builds a
// new object of the same kind on them, so the result goes on following the original. Points needed
// only for support are created hidden.
void transformar(elem* o, const transformacion& t) {
  const int32_t clase = clase_de(o);
  switch (clase) {
    case CLASE_PUNTO: t.imagen(o, false); return;
    case CLASE_RECTA:
    case CLASE_SEMIRECTA: {
      const int32_t tipo =
          clase == CLASE_SEMIRECTA ? TIPO_SEMIRECTA_DOS_PUNTOS : TIPO_RECTA_DOS_PUNTOS;
      if (o->tipo == TIPO_RECTA_DOS_PUNTOS || o->tipo == TIPO_SEMIRECTA_DOS_PUNTOS) {
        elem* a = t.imagen(o->padre1, false);
        elem* b = t.imagen(o->padre2, true);
        crear_por(tipo, a, b);
        return;
      }
      if (o->tipo == TIPO_MEDIATRIZ) {
        // Neither parent of a perpendicular bisector lies on it, so two guides, one on each side
        // of its origin, stand in for its points.
        elem* g1 = guia_en(o, 10.0);
        elem* g2 = guia_en(o, -10.0);
        elem* a = t.imagen(g1, true);
        elem* b = t.imagen(g2, true);
        crear_por(TIPO_RECTA_DOS_PUNTOS, a, b);
        return;
      }
      const bool por_segundo = o->tipo == TIPO_RECTA_PARALELA ||
                               o->tipo == TIPO_RECTA_PERPENDICULAR || o->tipo == TIPO_BISECTRIZ;
      // These three kinds pass through their second parent; the remaining ones are defined by a
      // point in the first slot.
      elem* base = por_segundo ? o->padre2 : o->padre1;
      if (!base) return;
      elem* g = guia_en(o, 10.0);
      elem* a = t.imagen(base, false);
      elem* b = t.imagen(g, true);
      crear_por(tipo, a, b);
      return;
    }
    case CLASE_SEGMENTO: {
      elem* a = t.imagen(o->padre1, false);
      elem* b = t.imagen(o->padre2, false);
      crear_por(TIPO_SEGMENTO, a, b);
      return;
    }
    case CLASE_POLIGONO: {
      if (o->tipo != TIPO_POLIGONO) return;
      auto* p = static_cast<poligono*>(o);
      const size_t n = static_cast<size_t>(
          std::clamp<int64_t>(p->num_vertices, 0, static_cast<int64_t>(p->lados.size())));
      if (n < 3) return;
      std::vector<elem*> v;
      // Side i starts at vertex i, so the first parents of the n sides are the n vertices in
      // order.
      for (size_t i = 0; i < n; ++i) v.push_back(t.imagen(p->lados[i].padre1, false));
      crear_con_lista(TIPO_POLIGONO, std::move(v));
      return;
    }
    case CLASE_CIRCUNFERENCIA: {
      if (o->tipo == TIPO_CIRCUNF_CENTRO_PUNTO) {
        elem* a = t.imagen(o->padre1, false);
        elem* b = t.imagen(o->padre2, true);
        crear_por(TIPO_CIRCUNF_CENTRO_PUNTO, a, b);
        return;
      }
      if (!o->padre1) return;
      // A circle not given by a point on it gets a guide at an angle of 1 radian. The new circle
      // is drawn through the image of that guide, which gives it the transformed radius.
      elem* g = guia_en(o, 1.0);
      elem* a = t.imagen(o->padre1, false);
      elem* b = t.imagen(g, true);
      crear_por(TIPO_CIRCUNF_CENTRO_PUNTO, a, b);
      return;
    }
    case CLASE_ARCO: {
      elem* a = t.imagen(o->padre1, false);
      elem* b = t.imagen(o->padre2, false);
      elem* c = t.imagen(o->padre3, false);
      // crear_por tests only its first two points, so the third is tested here.
      if (a && b && c) crear_por(TIPO_ARCO_TRES_PUNTOS, a, b, c);
      return;
    }
    case CLASE_CONICA: {
      if (o->tipo != TIPO_CONICA_CINCO_PUNTOS) return;
      std::vector<elem*> v;
      for (elem* x : static_cast<conica*>(o)->puntos) v.push_back(t.imagen(x, false));
      crear_con_lista(TIPO_CONICA_CINCO_PUNTOS, std::move(v));
      return;
    }
    default: return;
  }
}

}  // namespace

void transformar_objeto(elem* peticion, int32_t tipo) {
  elem* objeto = peticion->padre1;
  // The request's fields are copied before it is cleared in the next step.
  const transformacion t{tipo, peticion->padre2, peticion->padre3};
  limpiar_peticion(peticion);
  if (objeto && g_doc_actual) transformar(objeto, t);
  reiniciar_tras_construccion();
}

// Makes everything that depended on viejo depend on nuevo and then deletes viejo. When both have a
// label, the one of viejo is deleted; when only viejo has one, it passes to nuevo.
void sustituir_elemento(elem* nuevo, elem* viejo) {
  if (!nuevo || !viejo || nuevo == viejo || !g_doc_actual) return;
  if (viejo->etiqueta && nuevo->etiqueta) eliminar_elemento(viejo->etiqueta);
  // Besides the order, this call supplies the marks that the next two steps read.
  mover_dependientes_al_final(viejo, nuevo);
  // A target built on the old element would come to refer to itself.
  if (nuevo->marca) return;
  for (elem* x = g_doc_actual->primero; x; x = x->siguiente)
    if (x->marca && x != viejo) sustituir_referencia(x, viejo, nuevo);
  if (viejo->etiqueta && !nuevo->etiqueta) {
    nuevo->etiqueta = viejo->etiqueta;
    // Cut loose before the deletion, so that the label no longer hangs from viejo.
    viejo->etiqueta = nullptr;
  }
  eliminar_elemento(viejo);
  if (nuevo->etiqueta) nuevo->etiqueta->padre1 = nuevo;
}

// Expects the dependents of viejo to be marked already, as it marks nothing itself. It points them
// at nuevo and moves those standing before nuevo to just behind it; viejo stays in the list.
void recolocar_dependientes_sustituidos(elem* viejo, elem* nuevo) {
  Documento_zolt* d = g_doc_actual;
  if (!d || !viejo || !nuevo || viejo == nuevo) return;
  for (elem* x = d->primero; x; x = x->siguiente)
    if (x->marca && x != viejo && x != nuevo) sustituir_referencia(x, viejo, nuevo);
  std::unordered_set<const elem*> ascendientes;
  std::vector<const elem*> pendientes{nuevo};
  while (!pendientes.empty()) {
    const elem* x = pendientes.back();
    pendientes.pop_back();
    para_cada_referencia(x, [&](elem* r) {
      // The insertion succeeds once per element, so shared ancestors are expanded a single time.
      if (r && ascendientes.insert(r).second) pendientes.push_back(r);
    });
  }
  elem *cabeza = nullptr, *cola = nullptr, *movidos = nullptr, *cola_movidos = nullptr;
  bool antes_del_nuevo = true;
  for (elem* x = d->primero; x;) {
    elem* sig = x->siguiente;
    x->siguiente = nullptr;
    const bool mover =
        antes_del_nuevo && x->marca && x != viejo && x != nuevo && !ascendientes.count(x);
    // Cleared only after mover is computed; elements behind nuevo are already in order and stay.
    if (x == nuevo) antes_del_nuevo = false;
    elem*& c = mover ? movidos : cabeza;
    elem*& k = mover ? cola_movidos : cola;
    if (!c)
      c = x;
    else
      k->siguiente = x;
    k = x;
    x = sig;
  }
  // The moved elements go right behind nuevo, before what already stood after it.
  if (movidos) {
    elem* tras = nuevo->siguiente;
    nuevo->siguiente = movidos;
    cola_movidos->siguiente = tras;
    // If nuevo was last, the end of the list is now the last moved element.
    if (cola == nuevo) cola = cola_movidos;
  }
  d->primero = cabeza;
  d->ultimo = cola;
}

void aplicar_boton(elem* b, int bandera) {
  if (!b || b->tipo != TIPO_BOTON_OCULTAR_VER) return;
  auto* bo = static_cast<boton*>(b);
  // A damaged record may carry counts its arrays do not have.
  const int64_t n =
      std::clamp<int64_t>(bo->num_elementos, 0,
                          static_cast<int64_t>(std::min(bo->elementos.size(), bo->estados.size())));
  for (int64_t i = 0; i < n; ++i) {
    elem* e = bo->elementos[static_cast<size_t>(i)];
    if (!e) continue;
    // Any nonzero stored state counts as 1, so that 1 - estado below yields exactly 0 or 1. With
    // bandera at 1 the stored states are applied, otherwise their opposites.
    const int32_t estado = bo->estados[static_cast<size_t>(i)] ? 1 : 0;
    e->visible = bandera == 1 ? estado : 1 - estado;
  }
}
