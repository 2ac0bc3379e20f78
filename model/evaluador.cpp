// The solver's frame and dispatch, the point cases, and the passes over a list.
#include "model/evaluador.h"

#include <cmath>
#include <vector>

#include "model/conicas.h"
#include "model/documento.h"
#include "model/ecuaciones.h"
#include "model/geometria.h"
#include "model/intersecciones.h"
#include "model/lugares.h"
#include "model/medidas.h"
#include "model/posiciones.h"
#include "model/puntos_interseccion.h"
#include "model/unidades.h"

// Recomputes an element's stored geometry in place from the current values of its parents. A
// request enters through evaluar_elemento, which counts it and lets despachar choose the case by
// type; the cases for points are here, the others come from neighbouring modules. Nearly every
// case runs inside con_guardia, which puts back the old coordinates when a result is not finite.
// The list passes go forward once, so a parent must stand before its children in the list, or the
// children read stale values. Scale, angle unit and coordinate system come from g_doc_actual, with
// defaults when it is null.
int32_t g_arrastrando = 0;
// Starts all null, so before any pointer move entry 0 is null, which decidir_lugar takes as no
// drag.
std::array<elem*, 101> g_candidatos{};
int32_t g_num_candidatos = 0;

namespace {

// A point's position, a line's first point or a circle's centre is in x1, y1; seg reads a line's
// second point or a point on the circle.
punto_mundo pos(const elem* e) { return {e->x1, e->y1}; }
punto_mundo seg(const elem* e) { return {e->x2, e->y2}; }

// Leaves x2 and y2 alone: several point types keep there the parameter or coordinates that their
// next evaluation starts from.
void poner(elem* e, punto_mundo p) {
  e->x1 = p.x;
  e->y1 = p.y;
  e->definido = 1;
}

// Clears only the flag. The old coordinates must stay, because some cases, such as a line through
// one point, take their direction from them once the parents are defined again.
void indefinir(elem* e) { e->definido = 0; }

// Every parent given is present and defined; a null one comes from a damaged file.
bool definido(const elem* p) { return p && p->definido; }
bool definidos(const elem* a, const elem* b) { return definido(a) && definido(b); }
bool definidos(const elem* a, const elem* b, const elem* c) {
  return definido(a) && definido(b) && definido(c);
}
// A number read as a parameter must also have a value.
bool con_valor(const elem* n) { return definido(n) && n->param1 != VALOR_INDEFINIDO; }

int32_t pixels_por_unidad() { return g_doc_actual ? g_doc_actual->pixels_por_unidad : 40; }

// An angle number in the document's unit, in radians.
double a_radianes(double v) {
  // Without a document, or with a unit other than degrees and gradians, the number passes through
  // as radians. 180 in degrees and 200 in gradians both give about 3.1416.
  const int32_t u = g_doc_actual ? g_doc_actual->unidad_angulo : UNIDAD_ANGULO_RAD;
  if (u == UNIDAD_ANGULO_DEG) return v / GRADOS_POR_RADIAN;
  if (u == UNIDAD_ANGULO_GRA) return v / GRADIANES_POR_RADIAN;
  return v;
}

// Axes to read units and origin from: an element of type 39 with an origin.
const ejes* como_ejes(const elem* e) {
  // The type test is what makes the downcast valid, and the origin test lets en_ejes read padre1
  // unchecked. Whether the axes are defined is not tested here; a caller that depends on it must
  // ask.
  if (!e || e->tipo != TIPO_EJES || !e->padre1) return nullptr;
  return static_cast<const ejes*>(e);
}

// A point in axis units, placed in the plane.
punto_mundo en_ejes(const ejes* a, double x, double y) {
  // With the origin at (100, 200) and both units 40, the coordinates (2, 3) land at (180, 320).
  const punto_mundo o = pos(a->padre1);
  return {o.x + x * a->unidad_x, o.y + y * a->unidad_y};
}

// --- Point cases ---

void evaluar_punto_en_elemento(elem* e) {
  // The place along the carrier is the parameter in e->y2, so the point keeps its relative place
  // when the carrier moves. Its meaning depends on the carrier's class, which is why each class
  // has its own function.
  elem* c = e->padre1;
  if (!definido(c)) return indefinir(e);
  e->definido = 1;
  switch (clase_de(c)) {
    case CLASE_RECTA:
    case CLASE_SEMIRECTA: return poner(e, punto_de_recta(c, e->y2));
    case CLASE_SEGMENTO: return poner(e, punto_de_segmento(c, e->y2));
    case CLASE_POLIGONO: {
      punto_mundo x;
      // The type is tested before the cast, since the class alone does not prove that the record
      // is a poligono; the short circuit keeps any other type from reaching the call.
      if (c->tipo != TIPO_POLIGONO || !punto_de_poligono(static_cast<poligono*>(c), e->y2, x))
        return indefinir(e);
      return poner(e, x);
    }
    case CLASE_CIRCUNFERENCIA: return poner(e, punto_de_circunferencia(c, e->y2));
    case CLASE_ARCO:
      if (!c->padre1 || !c->padre2 || !c->padre3) return indefinir(e);
      return poner(e, punto_de_arco(c, e->y2));
    case CLASE_LUGAR_GEOMETRICO: {
      // Points are not placed on loci driven by grid points.
      const elem* d = c->padre2;
      if (d && d->padre1 && d->padre1->tipo == TIPO_CUADRICULA) return indefinir(e);
      punto_mundo x;
      if (!punto_en_curva_muestreada(static_cast<lugar*>(c), e->y2, x)) return indefinir(e);
      return poner(e, x);
    }
    case CLASE_CONICA: {
      if (c->tipo != TIPO_CONICA_CINCO_PUNTOS) return indefinir(e);
      // The limit below is written into e->y2 itself, so it outlasts this evaluation unless the
      // guard restores the old value. A parameter of 3.7 becomes 2.5, while exactly 3.0 stays.
      auto* k = static_cast<conica*>(c);
      // A degenerate conic has four samples: t runs from 0 to 3.
      if ((k->forma == CONICA_HIPERBOLA_DEGENERADA || k->forma == CONICA_PARABOLA_DEGENERADA) &&
          e->y2 > 3.0)
        e->y2 = 2.5;
      return poner(e, punto_de_conica(k, e->y2));
    }
    default: return indefinir(e);  // a carrier no point runs on (a damaged file)
  }
}

void evaluar_simetria_central(elem* e) {
  if (!definidos(e->padre1, e->padre2)) return indefinir(e);
  poner(e, punto_simetrico(pos(e->padre2), pos(e->padre1)));
}

void evaluar_punto_medio(elem* e) {
  if (!definidos(e->padre1, e->padre2)) return indefinir(e);
  poner(e, punto_medio(pos(e->padre1), pos(e->padre2)));
}

void evaluar_simetria_axial(elem* e) {
  if (!definidos(e->padre1, e->padre2)) return indefinir(e);
  const punto_mundo p = pos(e->padre1), a = pos(e->padre2), b = seg(e->padre2);
  recta_dos_puntos perp;
  punto_mundo f;
  // The order matters: the first call fills perp, which the second needs to find the foot f of the
  // perpendicular. For p = (3, 4) and the horizontal axis, f is (3, 0), and going 8 from p through
  // f gives (3, -4).
  if (!recta_perpendicular(a, b, p, perp) || !interseccion_rectas(perp.p1, perp.p2, a, b, f))
    return indefinir(e);
  poner(e, punto_a_distancia(2.0 * distancia(f, p), p, f));
}

void evaluar_traslacion(elem* e) {
  if (!definidos(e->padre1, e->padre2, e->padre3)) return indefinir(e);
  const punto_mundo p = pos(e->padre1), a = pos(e->padre2), b = pos(e->padre3);
  const double largo = distancia(a, b);
  recta_dos_puntos r;
  // A vector too short to have a direction moves nothing: the image stays defined and coincides
  // with p. Otherwise the vector is carried to p, so one from (0, 0) to (3, 4) takes (10, 10) to
  // (13, 14).
  if (largo < TOL_COINCIDENCIA || !recta_paralela(a, b, p, r)) return poner(e, p);
  poner(e, punto_a_distancia(largo, r.p1, r.p2));
}

void evaluar_giro(elem* e) {
  // A number element holds its value in x1 and marks a missing one in param1, so x1 may be used
  // only after con_valor has accepted it.
  if (!definidos(e->padre1, e->padre2) || !con_valor(e->padre3)) return indefinir(e);
  poner(e, girar_punto(a_radianes(e->padre3->x1), pos(e->padre1), pos(e->padre2)));
}

void evaluar_homotetico(elem* e) {
  if (!definidos(e->padre1, e->padre2) || !con_valor(e->padre3)) return indefinir(e);
  poner(e, punto_homotetico(e->padre3->x1, pos(e->padre1), pos(e->padre2)));
}

void evaluar_inverso(elem* e) {
  if (!definidos(e->padre1, e->padre2)) return indefinir(e);
  const elem* c = e->padre1;
  // The radius is not stored; it is the distance between the circle's two points. The inversion
  // uses its square: with radius 5, a point 10 from the centre goes to 2.5 from it.
  const double r = distancia(pos(c), seg(c));
  punto_mundo x;
  if (!punto_inverso(r * r, pos(e->padre2), pos(c), x)) return indefinir(e);
  poner(e, x);
}

void evaluar_desplazado(elem* e) {
  if (!definidos(e->padre1, e->padre2) || !con_valor(e->padre3)) return indefinir(e);
  const elem* g = e->padre2;
  const double v = e->padre3->x1;
  const punto_mundo p = pos(e->padre1);
  switch (clase_de(g)) {
    case CLASE_PUNTO: {
      const punto_mundo q = pos(g);
      // The second point only gives the direction, so coincident points leave nowhere to go. The
      // distance comes from the number: 2 at 40 pixels per unit is 80.
      if (distancia(p, q) < TOL_COINCIDENCIA) return indefinir(e);
      return poner(e, punto_a_distancia(v * pixels_por_unidad(), p, q));
    }
    case CLASE_RECTA:
    case CLASE_SEMIRECTA: {
      const punto_mundo a = pos(g), b = seg(g);
      if (distancia(a, b) < TOL_COINCIDENCIA) return indefinir(e);
      double d = v * pixels_por_unidad();
      // Along an axis the number counts that axis's own units instead of the document's pixels per
      // unit. The axis record reaches its axes through padre2.
      if (g->tipo == TIPO_EJE_X || g->tipo == TIPO_EJE_Y) {
        const ejes* x = como_ejes(g->padre2);
        if (!x) return indefinir(e);
        d = v * (g->tipo == TIPO_EJE_X ? x->unidad_x : x->unidad_y);
      }
      // The guide's first point is the start, wherever the point itself is.
      return poner(e, punto_a_distancia(d, a, b));
    }
    case CLASE_CIRCUNFERENCIA: {
      if (!g->padre1) return indefinir(e);
      const punto_mundo c = pos(g->padre1);
      const double r = distancia(p, c);
      // The radius divides below. Arc length over radius is already an angle in radians, so
      // a_radianes is not applied: 1 unit of 40 pixels on a radius of 80 turns the point by 0.5.
      if (r == 0.0) return indefinir(e);
      return poner(e, girar_punto(v * pixels_por_unidad() / r, p, c));
    }
    default: return indefinir(e);  // a guide no point moves along (a damaged file)
  }
}

void evaluar_punto_con_coordenadas(elem* e) {
  if (!con_valor(e->padre1) || !con_valor(e->padre2) || !definido(e->padre3)) return indefinir(e);
  const ejes* x = como_ejes(e->padre3);
  if (!x) return indefinir(e);
  double a = e->padre1->x1, b = e->padre2->x1;
  if (g_doc_actual && g_doc_actual->sistema_coordenadas == SISTEMA_POLAR) {
    const double w = a_radianes(b);
    // b is replaced first because its formula still needs the radius held in a. A radius of 2 at
    // 90 degrees gives a near 0 and b = 2.
    b = a * std::sin(w);
    a = a * std::cos(w);
  }
  poner(e, en_ejes(x, a, b));
}

void evaluar_vertice_regular(elem* e) {
  if (!definidos(e->padre1, e->padre2)) return indefinir(e);
  // Turns the second parent about the first, the reverse of the parent order in evaluar_giro. The
  // angle in y2 is already in radians and does not follow the document's unit.
  poner(e, girar_punto(e->y2, pos(e->padre2), pos(e->padre1)));
}

void evaluar_punto_representado(elem* e) {
  const ejes* x = como_ejes(e->padre1);
  if (!x || !x->definido) return indefinir(e);
  // x2 and y2 hold the coordinates in axis units, so the point follows its axes when they move or
  // change scale.
  poner(e, en_ejes(x, e->x2, e->y2));
}

void evaluar_punto_en_cuadricula(elem* e) {
  const elem* c = e->padre1;
  if (!c || c->tipo != TIPO_CUADRICULA || !c->definido) return indefinir(e);
  const ejes* x = como_ejes(c->padre1);
  if (!x) return indefinir(e);
  poner(e, en_ejes(x, e->x2, e->y2));
}

// --- The fault guard: values that are not finite leave the element undefined as it was ---

struct copia_valores {
  // Held in the order x1, y1, x2, y2, which copiar and restaurar must share.
  double v[4];
};

// Only these four values can be restored. What a case does to param1 or to the parent links, such
// as the swap in evaluar_angulo, stays done.
copia_valores copiar(const elem* e) { return {{e->x1, e->y1, e->x2, e->y2}}; }
void restaurar(elem* e, const copia_valores& c) {
  e->x1 = c.v[0];
  e->y1 = c.v[1];
  e->x2 = c.v[2];
  e->y2 = c.v[3];
}
bool finitos(const elem* e) {
  return std::isfinite(e->x1) && std::isfinite(e->y1) && std::isfinite(e->x2) &&
         std::isfinite(e->y2);
}

// Lists the types whose own case also computes records kept inside them. A new type of that sort
// must be added here, or its parts escape the finite check and the restore.
bool tiene_subelementos(const elem* e) {
  return e->tipo == TIPO_POLIGONO || e->tipo == TIPO_EJES || e->tipo == TIPO_COORDENADAS_PUNTO;
}

// One buffer for the sub-elements' values, reused: evaluation runs on one thread.
std::vector<copia_valores> g_copia_partes;

// Runs one case as all or nothing for the coordinates: a single infinity or NaN in the element or
// in one of its parts brings back the old values of them all.
template <class F>
void con_guardia(elem* e, F&& calcular) {
  const copia_valores propia = copiar(e);
  const bool partes = tiene_subelementos(e);
  if (partes) {
    // The buffer is shared by all calls, so calcular must not lead to con_guardia on another
    // element with parts: that would replace these copies before they are used.
    g_copia_partes.clear();
    para_cada_subelemento(e, [](elem* s) { g_copia_partes.push_back(copiar(s)); });
  }
  calcular(e);
  bool bien = finitos(e);
  if (partes) para_cada_subelemento(e, [&](elem* s) { bien = bien && finitos(s); });
  if (bien) return;
  restaurar(e, propia);
  e->definido = 0;
  if (partes) {
    size_t i = 0;
    para_cada_subelemento(e, [&](elem* s) {
      // Copies are matched to parts by position, so both walks must visit them in the same order.
      // The size test covers a part count that grew while the case ran.
      if (i < g_copia_partes.size()) restaurar(s, g_copia_partes[i++]);
      s->definido = 0;
    });
  }
}

void despachar(elem* e) {
  // There is no default label, so a compiler can warn when a new type is left without a case.
  switch (static_cast<tipo_elemento>(e->tipo)) {
    case TIPO_PUNTO_LIBRE: return;
    case TIPO_PUNTO_EN_ELEMENTO: return con_guardia(e, evaluar_punto_en_elemento);
    case TIPO_PUNTO_INTERSECCION: return con_guardia(e, evaluar_punto_interseccion);
    case TIPO_PUNTO_SIMETRIA_CENTRAL: return con_guardia(e, evaluar_simetria_central);
    case TIPO_PUNTO_MEDIO: return con_guardia(e, evaluar_punto_medio);
    case TIPO_RECTA_POR_PUNTO: return con_guardia(e, evaluar_recta_por_punto);
    // Lines, rays and segments through two points share one case, since they store the same two
    // points and differ only in type.
    case TIPO_RECTA_DOS_PUNTOS: return con_guardia(e, evaluar_por_dos_puntos);
    case TIPO_SEMIRECTA_POR_PUNTO: return con_guardia(e, evaluar_recta_por_punto);
    case TIPO_SEMIRECTA_DOS_PUNTOS: return con_guardia(e, evaluar_por_dos_puntos);
    case TIPO_RECTA_PARALELA: return con_guardia(e, evaluar_recta_paralela);
    case TIPO_RECTA_PERPENDICULAR: return con_guardia(e, evaluar_recta_perpendicular);
    case TIPO_BISECTRIZ: return con_guardia(e, evaluar_bisectriz);
    case TIPO_MEDIATRIZ: return con_guardia(e, evaluar_mediatriz);
    case TIPO_SEGMENTO: return con_guardia(e, evaluar_por_dos_puntos);
    case TIPO_POLIGONO: return con_guardia(e, evaluar_poligono);
    case TIPO_LADO_POLIGONO: return;  // computed with its polygon
    case TIPO_CIRCUNF_CENTRO: return con_guardia(e, evaluar_circunf_centro);
    case TIPO_CIRCUNF_CENTRO_PUNTO: return con_guardia(e, evaluar_circunf_centro_punto);
    case TIPO_CIRCUNF_RADIO_CENTRO: return con_guardia(e, evaluar_circunf_radio_centro);
    case TIPO_ARCO_TRES_PUNTOS: return con_guardia(e, evaluar_arco);
    case TIPO_ANGULO: return con_guardia(e, evaluar_angulo);
    // Runs without con_guardia, so the finite check and the restore do not apply to a locus.
    case TIPO_LUGAR_GEOMETRICO: return evaluar_lugar(e);
    case TIPO_PUNTO_SIMETRIA_AXIAL: return con_guardia(e, evaluar_simetria_axial);
    case TIPO_PUNTO_TRASLACION: return con_guardia(e, evaluar_traslacion);
    case TIPO_PUNTO_GIRO: return con_guardia(e, evaluar_giro);
    case TIPO_PUNTO_HOMOTETICO: return con_guardia(e, evaluar_homotetico);
    case TIPO_PUNTO_INVERSO: return con_guardia(e, evaluar_inverso);
    case TIPO_PUNTO_DESPLAZADO: return con_guardia(e, evaluar_desplazado);
    case TIPO_DISTANCIA_PUNTO_PUNTO: return con_guardia(e, evaluar_distancia_punto_punto);
    case TIPO_DISTANCIA_PUNTO_RECTA: return con_guardia(e, evaluar_distancia_punto_recta);
    case TIPO_LONGITUD_SEGMENTO: return con_guardia(e, evaluar_longitud_segmento);
    case TIPO_LONGITUD_CIRCUNF: return con_guardia(e, evaluar_longitud_circunf);
    case TIPO_LONGITUD_ARCO: return con_guardia(e, evaluar_longitud_arco);
    case TIPO_PERIMETRO_POLIGONO: return con_guardia(e, evaluar_perimetro_poligono);
    case TIPO_AREA_CIRCUNF: return con_guardia(e, evaluar_area_circunf);
    case TIPO_AREA_POLIGONO: return con_guardia(e, evaluar_area_poligono);
    case TIPO_VALOR_ANGULO: return con_guardia(e, evaluar_valor_angulo);
    case TIPO_CALCULO: return con_guardia(e, evaluar_calculo_o_funcion);
    case TIPO_TABLA: return;  // its rows are stored by its tool
    case TIPO_EJES: return con_guardia(e, evaluar_ejes);
    case TIPO_EJE_X: return;  // computed with its axes
    case TIPO_EJE_Y: return;
    case TIPO_COORDENADAS_PUNTO: return con_guardia(e, evaluar_coordenadas);
    case TIPO_COORDENADA_X: return;  // computed with its coordinates
    case TIPO_COORDENADA_Y: return;
    case TIPO_ECUACION_RECTA: return con_guardia(e, evaluar_ecuacion_recta);
    case TIPO_ECUACION_CIRCUNF: return con_guardia(e, evaluar_ecuacion_circunferencia);
    case TIPO_TEXTO: return;
    case TIPO_NOMBRE: return con_guardia(e, evaluar_nombre);
    case TIPO_PUNTO_CON_COORDENADAS: return con_guardia(e, evaluar_punto_con_coordenadas);
    case TIPO_COMPROBADOR_PARALELISMO: return con_guardia(e, evaluar_paralelismo);
    case TIPO_COMPROBADOR_PERPENDICULARIDAD: return con_guardia(e, evaluar_perpendicularidad);
    case TIPO_COMPROBADOR_PERTENENCIA: return con_guardia(e, evaluar_pertenencia);
    case TIPO_COMPROBADOR_EQUIDISTANCIA: return con_guardia(e, evaluar_equidistancia);
    case TIPO_COMPROBADOR_ALINEACION: return con_guardia(e, evaluar_alineacion);
    case TIPO_CONICA_CINCO_PUNTOS: return con_guardia(e, evaluar_conica);
    case TIPO_PENDIENTE: return con_guardia(e, evaluar_pendiente);
    case TIPO_INTERSECCION: return;  // the scratch record of picking, never in a list
    case TIPO_ECUACION_CONICA: return con_guardia(e, evaluar_ecuacion_conica);
    case TIPO_VERTICE_POLIGONO_REGULAR: return con_guardia(e, evaluar_vertice_regular);
    case TIPO_PUNTO_REPRESENTADO: return con_guardia(e, evaluar_punto_representado);
    case TIPO_CUADRICULA: return con_guardia(e, evaluar_cuadricula);
    case TIPO_PUNTO_EN_CUADRICULA: return con_guardia(e, evaluar_punto_en_cuadricula);
    case TIPO_PARAMETRO: return;  // set by the user or the animation
    case TIPO_FUNCION: return con_guardia(e, evaluar_calculo_o_funcion);
    case TIPO_REPRESENTACION_FUNCION: return con_guardia(e, evaluar_grafica);
    case TIPO_BOTON_OCULTAR_VER: return;
    case TIPO_BITMAP: return con_guardia(e, evaluar_bitmap);
  }
  // A type outside 0..67 (a damaged record) changes nothing.
}

uint64_t g_evaluaciones = 0;

}  // namespace

void evaluar_elemento(elem* e) {
  if (!e) return;
  // Counted before the dispatch, so types that return at once, such as a free point, count too; a
  // null element does not.
  ++g_evaluaciones;
  despachar(e);
}

uint64_t evaluaciones_hechas() { return g_evaluaciones; }

void evaluar_lista(elem* cabeza, const elem* parada) {
  // A stop element that is not in the list has no effect: the walk then ends at the tail.
  for (elem* e = cabeza; e && e != parada; e = e->siguiente) evaluar_elemento(e);
}

void evaluar_marcados(elem* cabeza) {
  // Marks are read, not spread to dependants: the caller must have marked each element that needs
  // new values.
  for (elem* e = cabeza; e; e = e->siguiente)
    if (e->marca) evaluar_elemento(e);
}
