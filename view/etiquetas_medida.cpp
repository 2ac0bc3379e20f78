// Measurement labels: anchor from the position parameter, and the parameter from a dragged anchor.
#include "view/etiquetas_medida.h"

#include <algorithm>
#include <cmath>

#include "model/geometria.h"
#include "model/intersecciones.h"
#include "model/posiciones.h"

namespace {

punto_mundo pos(const elem* e) { return {e->x1, e->y1}; }
punto_mundo seg(const elem* e) { return {e->x2, e->y2}; }

bool finito(punto_mundo p) { return std::isfinite(p.x) && std::isfinite(p.y); }

// t is 0 at a and 1 at b, and is not limited to that range: from (0, 0) to (10, 0), 0.25 gives
// (2.5, 0) and 1.2 gives (12, 0), beyond b.
punto_mundo entre(punto_mundo a, punto_mundo b, double t) {
  return {a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)};
}

bool de_clase(const elem* e, int32_t clase) { return e && clase_de(e) == clase; }

bool es_arco(const elem* e) {
  return de_clase(e, CLASE_ARCO) && e->padre1 && e->padre2 && e->padre3;
}

bool es_poligono(const elem* e) { return e && e->tipo == TIPO_POLIGONO; }

bool es_conica(const elem* e) { return e && e->tipo == TIPO_CONICA_CINCO_PUNTOS; }

// The measured point and the foot of its perpendicular on the line (through the line's two
// stored points); the point itself when the line has no direction.
bool punto_y_pie(const elem* e, punto_mundo& a, punto_mundo& f) {
  const elem* r = e->padre2;
  if (!e->padre1 || !r) return false;
  a = pos(e->padre1);
  recta_dos_puntos perp;
  // The intersection is tried only once the perpendicular exists. If either step fails, both ends
  // become the measured point, so entre puts the label on that point for any finite parameter.
  if (!recta_perpendicular(pos(r), seg(r), a, perp) ||
      !interseccion_rectas(perp.p1, perp.p2, pos(r), seg(r), f))
    f = a;
  return true;
}

// The two ends the label runs between, for the types measured along a straight piece.
bool extremos(const elem* e, punto_mundo& a, punto_mundo& b) {
  switch (e->tipo) {
    case TIPO_DISTANCIA_PUNTO_PUNTO:
      if (!e->padre1 || !e->padre2) return false;
      a = pos(e->padre1);
      b = pos(e->padre2);
      return true;
    case TIPO_DISTANCIA_PUNTO_RECTA: return punto_y_pie(e, a, b);
    case TIPO_LONGITUD_SEGMENTO:
      if (!de_clase(e->padre1, CLASE_SEGMENTO)) return false;
      a = pos(e->padre1);
      b = seg(e->padre1);
      return true;
    default: return false;
  }
}

// Where a parameter lives, by type.
double* parametro_de(elem* e) {
  // anclaje reads and arrastrar_etiqueta_medida writes through this same pointer, so a type keeps
  // its parameter in one place. Null means the type has no position parameter, and a drag then
  // leaves the label loose.
  switch (e->tipo) {
    case TIPO_ECUACION_RECTA:
    case TIPO_ECUACION_CIRCUNF:
    case TIPO_ECUACION_CONICA: return &static_cast<ecuacion*>(e)->posicion;
    case TIPO_PENDIENTE: return &e->y1;
    default:
      // The range depends on the numeric order of the measure types. It includes the angle value,
      // but both callers deal with that type before they get here.
      return e->tipo >= TIPO_DISTANCIA_PUNTO_PUNTO && e->tipo <= TIPO_VALOR_ANGULO ? &e->y1
                                                                                   : nullptr;
  }
}

// The point of e's object at parameter t; false when the object cannot place a label.
bool punto_en_objeto(const elem* e, double t, punto_mundo& r) {
  const elem* o = e->padre1;
  punto_mundo a, b;
  // This switch and the one in parametro_en_objeto are inverses and must accept the same types and
  // objects: a drag stores a parameter there that is turned back into a point here.
  switch (e->tipo) {
    case TIPO_DISTANCIA_PUNTO_PUNTO:
    case TIPO_DISTANCIA_PUNTO_RECTA:
    case TIPO_LONGITUD_SEGMENTO:
      if (!extremos(e, a, b)) return false;
      r = entre(a, b, t);
      return true;
    case TIPO_LONGITUD_CIRCUNF:
    case TIPO_AREA_CIRCUNF:
    case TIPO_ECUACION_CIRCUNF:
      if (!de_clase(o, CLASE_CIRCUNFERENCIA)) return false;
      r = punto_de_circunferencia(o, t);
      return true;
    case TIPO_LONGITUD_ARCO:
      if (!es_arco(o)) return false;
      r = punto_de_arco(o, t);
      return true;
    case TIPO_PERIMETRO_POLIGONO:
    case TIPO_AREA_POLIGONO:
      return es_poligono(o) && punto_de_poligono(static_cast<const poligono*>(o), t, r);
    case TIPO_ECUACION_RECTA:
      if (!de_clase(o, CLASE_RECTA)) return false;
      r = punto_de_recta(o, t);
      return true;
    case TIPO_ECUACION_CONICA:
      if (!es_conica(o)) return false;
      r = punto_de_conica(static_cast<const conica*>(o), t);
      return true;
    case TIPO_PENDIENTE:
      switch (clase_de(o)) {
        case CLASE_RECTA:
        case CLASE_SEMIRECTA: r = punto_de_recta(o, t); return true;
        case CLASE_SEGMENTO: r = punto_de_segmento(o, t); return true;
        default: return false;
      }
    default: return false;
  }
}

// The parameter of Q on e's object and Q's distance from it; false when there is no object.
bool parametro_en_objeto(const elem* e, punto_mundo q, double& t, double& d) {
  const elem* o = e->padre1;
  punto_mundo a, b;
  switch (e->tipo) {
    case TIPO_DISTANCIA_PUNTO_PUNTO:
    case TIPO_DISTANCIA_PUNTO_RECTA:
    case TIPO_LONGITUD_SEGMENTO:
      // The ends come from the same extremos call that punto_en_objeto uses, so the parameter
      // found for a drag refers to the same piece, in the same direction, when the label is drawn.
      if (!extremos(e, a, b)) return false;
      t = parametro_entre_puntos(q, a, b, d);
      return true;
    case TIPO_LONGITUD_CIRCUNF:
    case TIPO_AREA_CIRCUNF:
    case TIPO_ECUACION_CIRCUNF:
      if (!de_clase(o, CLASE_CIRCUNFERENCIA)) return false;
      t = parametro_en_circunferencia(o, q, d);
      return true;
    case TIPO_LONGITUD_ARCO:
      if (!es_arco(o)) return false;
      t = parametro_en_arco(o, q, d);
      return true;
    case TIPO_PERIMETRO_POLIGONO:
    case TIPO_AREA_POLIGONO:
      if (!es_poligono(o)) return false;
      t = parametro_en_poligono(static_cast<const poligono*>(o), q, d);
      return true;
    case TIPO_ECUACION_RECTA:
      if (!de_clase(o, CLASE_RECTA)) return false;
      t = parametro_en_recta(o, q, d);
      return true;
    case TIPO_ECUACION_CONICA:
      if (!es_conica(o)) return false;
      t = parametro_en_conica(static_cast<const conica*>(o), q, d);
      return true;
    case TIPO_PENDIENTE:
      switch (clase_de(o)) {
        case CLASE_RECTA: t = parametro_en_recta(o, q, d); return true;
        case CLASE_SEMIRECTA: t = parametro_en_semirecta(o, q, d); return true;
        case CLASE_SEGMENTO: t = parametro_en_segmento(o, q, d); return true;
        default: return false;
      }
    default: return false;
  }
}

bool tres_puntos(const elem* e) { return e->padre1 && e->padre2 && e->padre3; }

// The anchor of an attached label, false when there is none.
bool anclaje(elem* e, punto_mundo& r) {
  switch (e->tipo) {
    case TIPO_VALOR_ANGULO:
      if (!tres_puntos(e)) return false;
      r = punto_etiqueta_angulo(e);
      return true;
    case TIPO_COORDENADAS_PUNTO: {
      if (!e->padre1) return false;
      const punto_mundo p = pos(e->padre1);
      // x1 and y1 are a distance and an angle from the point. The stored distance may be larger
      // than the reach: with the point at (100, 100), x1 = 50 and y1 = 0, the label is anchored at
      // (130, 100), not (150, 100).
      const double d = std::min(e->x1, ALCANCE_COORDENADAS);
      r = {p.x + d * std::cos(e->y1), p.y + d * std::sin(e->y1)};
      return true;
    }
    default: {
      const double* t = parametro_de(e);
      return t && punto_en_objeto(e, *t, r);
    }
  }
}

}  // namespace

punto_mundo punto_etiqueta_angulo(const elem* e) {
  // Without three points the vertex is returned if there is one, and otherwise the origin.
  if (!e || !tres_puntos(e)) return e && e->padre2 ? pos(e->padre2) : punto_mundo{};
  const punto_mundo a = pos(e->padre1), v = pos(e->padre2), b = pos(e->padre3);
  const double corto = std::min(distancia(v, a), distancia(v, b));
  // The comparison is negated so that a NaN distance takes the fallback too. An arm of almost no
  // length has no direction to bisect, and the label then sits on the vertex.
  if (!(corto >= TOL_COINCIDENCIA)) return v;
  const recta_dos_puntos bis = recta_bisectriz(a, v, b);
  if (!(distancia(v, bis.p2) >= TOL_COINCIDENCIA)) return v;
  // With arms of 50 and 100 the label lies 0.2 * 50 = 10 units from the vertex along the bisector.
  const punto_mundo m = punto_a_distancia(0.2 * corto, v, bis.p2);
  return finito(m) ? m : v;
}

void situar_etiqueta_medida(elem* e) {
  if (!e) return;
  punto_mundo r;
  // A parameter read from a file can carry the anchor past any double; the writer would refuse
  // that anchor, so the last one that could be saved stays.
  if (!anclaje(e, r) || !finito(r)) return;
  e->x2 = r.x;
  e->y2 = r.y;
}

// Only the position parameter and the attachment in param2 change here. The anchor in x2 and y2 is
// not written, so the caller or a later situar_etiqueta_medida has to move it.
void arrastrar_etiqueta_medida(elem* e, double x, double y) {
  if (!e) return;
  const punto_mundo q{x, y};
  if (e->tipo == TIPO_COORDENADAS_PUNTO) {
    if (!e->padre1) {
      e->param2 = ETIQUETA_SUELTA;
      return;
    }
    const punto_mundo p = pos(e->padre1);
    const double d = distancia(p, q);
    // On the point itself the direction is +x.
    double angulo = 0.0;
    if (!angulo_orientado({p.x + 1.0, p.y}, p, q, angulo) || !std::isfinite(angulo)) angulo = 0.0;
    // Distance and angle are stored together or not at all, so a drag that gives no finite
    // distance keeps the last usable pair.
    if (std::isfinite(d)) {
      e->x1 = d;
      e->y1 = angulo;
    }
    // A single limit decides both ways: at 50 units the label is attached, though drawn at 30, and
    // at 90 it is loose. A NaN distance fails the comparison and also ends up loose.
    e->param2 = d < DISTANCIA_SOLTAR_COORDENADAS ? ETIQUETA_LIGADA : ETIQUETA_SUELTA;
    return;
  }
  double d = 0.0;
  if (e->tipo == TIPO_VALOR_ANGULO) {
    if (!tres_puntos(e)) {
      e->param2 = ETIQUETA_SUELTA;
      return;
    }
    // An angle's label has one fixed attached place and no parameter to update, so only the
    // distance to that place matters.
    d = distancia(q, punto_etiqueta_angulo(e));
  } else {
    double* t = parametro_de(e);
    double nuevo = 0.0;
    if (!t || !parametro_en_objeto(e, q, nuevo, d)) {
      e->param2 = ETIQUETA_SUELTA;
      return;
    }
    // The parameter is updated before attachment is decided, so a loose label also remembers the
    // nearest place on its object and takes it up when it attaches again.
    if (std::isfinite(nuevo)) *t = nuevo;
  }
  // Two limits keep the label from flickering between states: at 40 units an attached label stays
  // attached and a loose one stays loose. It takes more than 60 to free it and less than 15 to
  // attach it.
  if (e->param2 == ETIQUETA_LIGADA) {
    if (d > DISTANCIA_SOLTAR_ETIQUETA) e->param2 = ETIQUETA_SUELTA;
  } else if (d < DISTANCIA_LIGAR_ETIQUETA) {
    e->param2 = ETIQUETA_LIGADA;
  }
}
