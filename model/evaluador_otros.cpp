// The solver's cases of axes, grids, coordinates, name labels, checkers, conics, graphs and
// bitmaps.
#include <array>
#include <cmath>

#include "model/conicas.h"
#include "model/documento.h"
#include "model/evaluador.h"
#include "model/geometria.h"
#include "model/intersecciones.h"
#include "model/lugares.h"
#include "model/posiciones.h"
#include "model/unidades.h"

namespace {

// Recomputes one element at a time from the parents it depends on. An evaluar_ function checks the
// parents it needs, writes coordinates, samples or a verdict into the element, and records in
// definido whether that worked. Parents are read as they stand, so they must be evaluated before
// whatever depends on them. Checkers hand their measure to veredicto, which leaves the answer in
// param1. Labels get an anchor from ancla_de_nombre and then add their offset. The angle unit and
// the polar mode come from the shared g_doc_actual.
punto_mundo pos(const elem* e) { return {e->x1, e->y1}; }
punto_mundo seg(const elem* e) { return {e->x2, e->y2}; }
bool finito(double v) { return std::isfinite(v); }
bool finito(punto_mundo p) { return std::isfinite(p.x) && std::isfinite(p.y); }
bool definido(const elem* p) { return p && p->definido; }
bool finitos(const elem* e) { return finito(pos(e)) && finito(seg(e)); }

// Axes whose origin and axis lines the cases read.
const ejes* como_ejes(const elem* e) {
  // Axes without an origin point count as no axes, so callers get null for them just as for a null
  // pointer or another type.
  if (!e || e->tipo != TIPO_EJES || !e->padre1) return nullptr;
  return static_cast<const ejes*>(e);
}

bool es_polar() { return g_doc_actual && g_doc_actual->sistema_coordenadas == SISTEMA_POLAR; }

double angulo_en_unidad(double radianes) {
  // Without a document, or with a unit that is neither degrees nor gradians, the angle stays in
  // radians.
  const int32_t u = g_doc_actual ? g_doc_actual->unidad_angulo : UNIDAD_ANGULO_RAD;
  if (u == UNIDAD_ANGULO_DEG) return radianes * GRADOS_POR_RADIAN;
  if (u == UNIDAD_ANGULO_GRA) return radianes * GRADIANES_POR_RADIAN;
  return radianes;
}

// Where a name label sits on its element before its offset; false for no anchor.
bool ancla_de_nombre(nombre* n, elem* d, bool& valido, punto_mundo& a) {
  // The meaning of t follows the owner's class: a distance on lines and rays, a fraction of the
  // way on a segment, a curve parameter on the curves. Callers must tell three outcomes apart:
  // true with a filled in, false with valido still true for a label that keeps its place, and
  // false with valido cleared for one that becomes undefined.
  const double t = n->y2;
  valido = true;
  switch (clase_de(d)) {
    case CLASE_PUNTO: a = pos(d); return true;
    case CLASE_RECTA:
    case CLASE_SEMIRECTA: a = punto_a_distancia(t, pos(d), seg(d)); return true;
    case CLASE_SEGMENTO:
      if (!d->padre1 || !d->padre2) return valido = false;
      // Interpolates between the two end points: t = 0.25 from (0,0) to (8,4) gives (2,1).
      a = {pos(d->padre1).x + t * (pos(d->padre2).x - pos(d->padre1).x),
           pos(d->padre1).y + t * (pos(d->padre2).y - pos(d->padre1).y)};
      return true;
    case CLASE_POLIGONO:
      // The class alone does not justify the cast below, the exact type does. The assignment in
      // the return clears the flag and returns false in one step.
      if (d->tipo != TIPO_POLIGONO) return valido = false;
      return punto_de_poligono(static_cast<const poligono*>(d), t, a) != 0;
    case CLASE_CIRCUNFERENCIA: a = punto_de_circunferencia_angulo(d, t); return true;
    case CLASE_ARCO:
      if (d->tipo != TIPO_ARCO_TRES_PUNTOS || !d->padre1 || !d->padre2 || !d->padre3)
        return valido = false;
      a = punto_de_arco(d, t);
      return true;
    case CLASE_CONICA:
      if (d->tipo != TIPO_CONICA_CINCO_PUNTOS) return valido = false;
      a = punto_de_conica(static_cast<const conica*>(d), t);
      return true;
    case CLASE_LUGAR_GEOMETRICO: {
      // A name shown inside its element's text, and a locus of grid nodes, have no anchor; a
      // graph is placed as a point on it is.
      if (n->param1 == 0) return false;
      const elem* c = d->padre2;
      if (d->tipo == TIPO_LUGAR_GEOMETRICO && c && c->padre1 && c->padre1->tipo == TIPO_CUADRICULA)
        return false;
      return punto_en_curva_muestreada(static_cast<lugar*>(d), t, a) != 0;
    }
    case CLASE_ANGULO: {
      if (d->tipo != TIPO_ANGULO || !d->padre1 || !d->padre2 || !d->padre3) return valido = false;
      const punto_mundo v = pos(d->padre2), p1 = pos(d->padre1), p3 = pos(d->padre3);
      // An arm of almost no length gives the bisector no direction. The label then stays defined
      // and where it was, instead of turning undefined.
      if (distancia(p1, v) < TOL_COINCIDENCIA || distancia(p3, v) < TOL_COINCIDENCIA) return false;
      const recta_dos_puntos b = recta_bisectriz(p1, v, p3);
      // The distance along the bisector comes from the angle element's x2, not from the label's
      // own t.
      a = punto_a_distancia(d->x2, b.p1, b.p2);
      if (!finito(a)) return valido = false;
      n->x1 = a.x;
      n->y1 = a.y;
      return true;
    }
    default: return false;
  }
}

// A checker's verdict on what it measured: undefined when that is not a number.
void veredicto(elem* e, double medida, bool cumple) {
  // NaN and infinity both end here. param1 keeps its previous value, so it is meaningful only
  // while definido is 1.
  if (!finito(medida)) {
    e->definido = 0;
    return;
  }
  e->param1 = cumple ? 1 : 0;
  e->definido = 1;
}

bool puntos_de_conica(const conica* k, std::array<punto_mundo, 5>& p) {
  // Gives up at the first unusable point, so p may be partly filled when the result is false.
  for (size_t i = 0; i < 5; ++i) {
    const elem* q = k->puntos[i];
    if (!definido(q) || !finito(pos(q))) return false;
    p[i] = pos(q);
  }
  return true;
}

bool coeficientes_finitos(const coef_conica& c) {
  for (double v : c)
    if (!finito(v)) return false;
  return true;
}

// W and H of the picture, in world units.
void tamano_bitmap(const elem_bitmap* b, double& w, double& h) {
  // A missing bitmap measures 0 by 0, which gives an unbound picture two equal corners in
  // evaluar_bitmap.
  w = b->bitmap ? b->bitmap->ancho : 0;
  h = b->bitmap ? b->bitmap->alto : 0;
}

}  // namespace

void evaluar_ejes(elem* e) {
  auto* a = static_cast<ejes*>(e);
  elem* ex = a->eje_x;
  elem* ey = a->eje_y;
  const bool bien = definido(e->padre1) && ex && ey;
  e->definido = bien ? 1 : 0;
  // The axis lines share the state of the axes, and one that exists is marked undefined even when
  // the other is missing.
  for (elem* s : {ex, ey})
    if (s) s->definido = e->definido;
  if (!bien) return;
  const punto_mundo o = pos(e->padre1);
  ex->x1 = ey->x1 = o.x;
  ex->y1 = ey->y1 = o.y;
  // The second points only fix the directions. An origin at (3,2) gives lines through (13,2) and
  // (3,12).
  ex->x2 = o.x + 10.0;
  ex->y2 = o.y;
  ey->x2 = o.x;
  ey->y2 = o.y + 10.0;
  // A polar plane has one unit.
  if (es_polar()) a->unidad_y = a->unidad_x;
}

void evaluar_cuadricula(elem* e) {
  // como_ejes goes first because it returns null for a null parent, which keeps the read of
  // definido behind it from running.
  e->definido = como_ejes(e->padre1) && e->padre1->definido ? 1 : 0;
}

void evaluar_coordenadas(elem* e) {
  auto* c = static_cast<coordenadas*>(e);
  const ejes* a = como_ejes(e->padre2);
  elem* cx = c->coord_x;
  elem* cy = c->coord_y;
  punto_mundo q;
  // The conversion comes last in the chain, so it runs with a defined point and defined axes, and
  // q is used only if it succeeded.
  const bool bien = definido(e->padre1) && a && a->definido && cx && cy &&
                    coordenadas_en_ejes(a, pos(e->padre1), q);
  e->definido = bien ? 1 : 0;
  for (elem* s : {cx, cy})
    if (s) s->definido = e->definido;
  if (!bien) return;
  double u = q.x, v = q.y;
  // param1 can force polar output with VALOR_INDEFINIDO or Cartesian output with VALOR_EXISTE;
  // other values follow the document's system.
  if (e->param1 == VALOR_INDEFINIDO || (es_polar() && e->param1 != VALOR_EXISTE)) {
    const double r = std::sqrt(q.x * q.x + q.y * q.y);
    double theta = 0.0;
    // The origin has no direction, so its angle is set to 0 rather than measured. A failed
    // measurement also gives 0.
    if (r != 0.0 && !angulo_entre_vectores({1.0, 0.0}, {0.0, 0.0}, q, theta)) theta = 0.0;
    // Points below the x axis get a negative angle: q = (0,-2) gives radius 2 and minus a quarter
    // turn.
    if (q.y < 0.0) theta = -theta;
    u = r;
    v = angulo_en_unidad(theta);
  }
  // Each coordinate is stored in x1 of its own child element; in polar output these are the radius
  // and the angle.
  cx->x1 = u;
  cy->x1 = v;
}

void evaluar_nombre(elem* e) {
  auto* n = static_cast<nombre*>(e);
  elem* d = e->padre1;
  // A label whose owner was deleted directly has none.
  if (!definido(d)) {
    e->definido = 0;
    return;
  }
  bool valido = true;
  punto_mundo a;
  const bool anclado = ancla_de_nombre(n, d, valido, a);
  if (!valido) {
    e->definido = 0;
    return;
  }
  e->definido = 1;
  // A label without an anchor is still defined and keeps the position it had.
  if (!anclado) return;
  // The offset's y is subtracted, so a positive one lowers the label: anchor (2,5) with offset
  // (1,3) gives (3,2).
  const punto_mundo p{a.x + n->desplazamiento.x, a.y - n->desplazamiento.y};
  if (!finito(p)) {
    e->definido = 0;
    return;
  }
  n->posicion = p;
}

void evaluar_paralelismo(elem* e) {
  if (!definido(e->padre1) || !definido(e->padre2)) {
    e->definido = 0;
    return;
  }
  punto_mundo x;
  const elem *a = e->padre1, *b = e->padre2;
  // Two lines count as parallel when the intersection routine finds no crossing point.
  const bool corte = interseccion_rectas(pos(a), seg(a), pos(b), seg(b), x) != 0;
  // There is no real measure here. The 0 or NAN only tells veredicto whether the coordinates were
  // numbers.
  veredicto(e, finitos(a) && finitos(b) ? 0.0 : NAN, !corte);
}

void evaluar_perpendicularidad(elem* e) {
  if (!definido(e->padre1) || !definido(e->padre2)) {
    e->definido = 0;
    return;
  }
  const elem *a = e->padre1, *b = e->padre2;
  recta_dos_puntos p;
  // Builds the perpendicular to a through its first point; b is perpendicular to a exactly when it
  // is parallel to that line. If it cannot be built, the checker is undefined rather than
  // negative.
  if (!recta_perpendicular(pos(a), seg(a), pos(a), p)) {
    e->definido = 0;
    return;
  }
  punto_mundo x;
  const bool corte = interseccion_rectas(p.p1, p.p2, pos(b), seg(b), x) != 0;
  veredicto(e, finitos(a) && finitos(b) ? 0.0 : NAN, !corte);
}

void evaluar_pertenencia(elem* e) {
  const elem *p = e->padre1, *c = e->padre2;
  if (!definido(p) || !definido(c)) {
    e->definido = 0;
    return;
  }
  const punto_mundo q = pos(p);
  if (!finito(q) || !finitos(c)) {
    e->definido = 0;
    return;
  }
  double d = 0.0;
  switch (clase_de(c)) {
    case CLASE_RECTA:
      // When the distance cannot be measured the answer is a defined "no", not an undefined
      // checker.
      if (!distancia_punto_recta(q, pos(c), seg(c), d)) return veredicto(e, 0.0, false);
      return veredicto(e, d, d < TOL_COINCIDENCIA);
    case CLASE_SEMIRECTA:
      if (!distancia_punto_recta(q, pos(c), seg(c), d)) return veredicto(e, 0.0, false);
      // Being on the supporting line is not enough for a ray: the point must also not lie behind
      // its origin.
      return veredicto(e, d, d < TOL_COINCIDENCIA && !esta_detras_de_origen(seg(c), pos(c), q));
    case CLASE_SEGMENTO: {
      const punto_mundo a = pos(c), b = seg(c);
      // The distances to both ends add up to the length only on the segment. For (0,0) to (10,0),
      // the point (4,0) gives 4+6-10 = 0 and (12,0) gives 12+2-10 = 4.
      d = std::fabs(distancia(q, a) + distancia(q, b) - distancia(b, a));
      return veredicto(e, d, d < TOL_COINCIDENCIA);
    }
    case CLASE_CIRCUNFERENCIA:
      d = distancia_a_circunferencia(q, pos(c), seg(c));
      return veredicto(e, d, d < TOL_COINCIDENCIA);
    case CLASE_ARCO:
      if (c->tipo != TIPO_ARCO_TRES_PUNTOS || !c->padre1 || !c->padre2 || !c->padre3) {
        e->definido = 0;
        return;
      }
      d = distancia_a_circunferencia(q, pos(c), seg(c));
      // The circle test covers the whole circumference, so the three defining points decide
      // whether q lies on the arc's part of it.
      return veredicto(
          e, d,
          d < TOL_COINCIDENCIA && esta_en_arco(pos(c->padre1), pos(c->padre2), pos(c->padre3), q));
    case CLASE_CONICA:
      if (c->tipo != TIPO_CONICA_CINCO_PUNTOS) {
        e->definido = 0;
        return;
      }
      // This is the value of the conic's equation at q, not a distance, hence a threshold of its
      // own.
      d = std::fabs(valor_conica(q.x, q.y, static_cast<const conica*>(c)->coeficientes));
      return veredicto(e, d, d < 0.001);
    default:
      // Other kinds keep the verdict they had.
      e->definido = 1;
      return;
  }
}

void evaluar_equidistancia(elem* e) {
  if (!definido(e->padre1) || !definido(e->padre2) || !definido(e->padre3)) {
    e->definido = 0;
    return;
  }
  const punto_mundo p = pos(e->padre1);
  // padre1 is the point tested, and the other two are those it should be equally far from.
  // Swapping the parents changes the question.
  const double d = std::fabs(distancia(pos(e->padre2), p) - distancia(pos(e->padre3), p));
  veredicto(e, d, d <= TOL_COINCIDENCIA);
}

void evaluar_alineacion(elem* e) {
  if (!definido(e->padre1) || !definido(e->padre2) || !definido(e->padre3)) {
    e->definido = 0;
    return;
  }
  const punto_mundo a = pos(e->padre1), b = pos(e->padre2), c = pos(e->padre3);
  // Two coincident points are in line with any third one, so this case is accepted without asking
  // estan_alineados.
  const bool juntos = distancia(a, b) < TOL_COINCIDENCIA || distancia(b, c) < TOL_COINCIDENCIA ||
                      distancia(a, c) < TOL_COINCIDENCIA;
  const bool numeros = finito(a) && finito(b) && finito(c);
  veredicto(e, numeros ? 0.0 : NAN, juntos || estan_alineados(a, b, c));
}

void evaluar_conica(elem* e) {
  auto* k = static_cast<conica*>(e);
  std::array<punto_mundo, 5> p;
  coef_conica c{};
  // Starting as undefined lets each early return below leave the conic undefined without further
  // work.
  e->definido = 0;
  if (!puntos_de_conica(k, p) || !conica_por_cinco_puntos(p, c) || !coeficientes_finitos(c)) return;
  int forma = clasificar_conica(&p, c);
  std::array<punto_mundo, 120> m;
  if (forma == CONICA_HIPERBOLA_DEGENERADA || forma == CONICA_PARABOLA_DEGENERADA) {
    // The reduction of a degenerate conic is never used: only its two lines are.
    std::array<punto_mundo, 4> rectas;
    if (!rectas_de_conica_degenerada(k, rectas)) return;
    // Only the first four entries carry points of the two lines; the other 116 hold a far-off
    // filler so that no entry is left unset.
    m.fill({1e9, 1e9});
    for (size_t i = 0; i < 4; ++i) {
      if (!finito(rectas[i])) return;
      m[i] = rectas[i];
    }
  } else {
    forma_matricial reducida{};
    punto_mundo t;
    double theta = 0.0;
    reducir_conica(forma, c, reducida, t, theta);
    // The form is decided again from the reduced equation, so the sampling and the stored forma
    // agree with each other.
    forma = tipo_de_conica_reducida(reducida);
    std::array<punto_mundo, 120> canonicas;
    if (!muestrear_conica_canonica(forma, reducida, canonicas)) return;
    for (size_t i = 0; i < m.size(); ++i) {
      // Samples are computed in the canonical position and brought back with the angle and
      // translation of the reduction. A single sample that is not finite rejects the whole conic.
      m[i] = colocar_punto_canonico(canonicas[i], theta, t.x, t.y);
      if (!finito(m[i])) return;
    }
  }
  // Results are stored together once nothing can fail, so a failed evaluation keeps the previous
  // coefficients, form and samples.
  k->coeficientes = c;
  k->forma = forma;
  k->muestras = m;
  e->definido = 1;
}

void evaluar_grafica(elem* e) {
  const elem* f = e->padre1;
  const ejes* a = como_ejes(e->padre2);
  // The type test on the first parent matters because a defined element of another kind is no
  // function to plot.
  if (!definido(f) || f->tipo != TIPO_FUNCION || !a || !a->definido) {
    e->definido = 0;
    return;
  }
  e->definido = 1;
  muestrear_grafica(static_cast<lugar*>(e));
}

void evaluar_bitmap(elem* e) {
  auto* b = static_cast<elem_bitmap*>(e);
  double w = 0, h = 0;
  tamano_bitmap(b, w, h);
  const elem* p = e->padre1;
  if (!p) {
    e->definido = 1;
    // An unbound picture keeps its top left corner. y grows upwards, so the bottom edge is y1
    // minus the height.
    e->x2 = e->x1 + w;
    e->y2 = e->y1 - h;
    return;
  }
  switch (clase_de(p)) {
    case CLASE_PUNTO: {
      e->definido = p->definido;
      if (!p->definido) return;
      const punto_mundo q = pos(p);
      // Anchors 1 to 9, row by row: which point of the picture lies on the point.
      const int32_t ancla = e->param1;
      // For a 40 by 20 picture on (100,50), anchor 5 is column 1, row 1, so the corner is (80,60)
      // and the centre falls on the point. Other values of param1 leave the corner where it was.
      if (ancla >= 1 && ancla <= 9) {
        const int columna = (ancla - 1) % 3, fila = (ancla - 1) / 3;
        e->x1 = columna == 0 ? q.x : columna == 1 ? q.x - w / 2 : q.x - w;
        e->y1 = fila == 0 ? q.y : fila == 1 ? q.y + h / 2 : q.y + h;
      }
      e->x2 = e->x1 + w;
      e->y2 = e->y1 - h;
      return;
    }
    case CLASE_SEGMENTO:
      if (!p->padre1 || !p->padre2) {
        e->definido = 0;
        return;
      }
      e->definido = p->definido;
      if (!p->definido) return;
      // The segment's ends become opposite corners, so the picture is stretched to fit and its own
      // size plays no part.
      e->x1 = p->padre1->x1;
      e->y1 = p->padre1->y1;
      e->x2 = p->padre2->x1;
      e->y2 = p->padre2->y1;
      return;
    default: e->definido = 0; return;  // bound to something it cannot follow (a damaged file)
  }
}
