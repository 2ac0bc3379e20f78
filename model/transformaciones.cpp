// Scaling and translating the free data of a construction.
#include "model/transformaciones.h"

#include "model/documento.h"
#include "model/fabrica.h"

namespace {

// Rewrites, in place, the coordinates and parameters that elements store as free data, and leaves
// everything derived from them stale until it is recomputed. Scaling walks the whole current
// document and picks fields by element type, while translation walks the list it is given and
// picks them mainly by class. The helpers decide which stored parameters are lengths, because only
// those may grow with k.
punto_mundo escalado(double k, punto_mundo c, punto_mundo q) {
  return {c.x + k * (q.x - c.x), c.y + k * (q.y - c.y)};
}

// Carriers whose position parameter is a distance in world units.
bool es_de_distancia(const elem* e) {
  if (!e) return false;
  switch (e->tipo) {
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

// A parameter on a locus is its base driver's: a distance when that driver runs on such a
// carrier.
bool parametro_de_distancia(const elem* soporte) {
  if (es_de_distancia(soporte)) return true;
  if (!soporte || soporte->tipo != TIPO_LUGAR_GEOMETRICO) return false;
  // A locus is judged by the carrier its driving point runs on; without such a driver its
  // parameter stays unscaled.
  const elem* base = buscar_conductor_base(soporte);
  return base && base->tipo == TIPO_PUNTO_EN_ELEMENTO && es_de_distancia(base->padre1);
}

void mover(double& x, double& y, punto_mundo a, punto_mundo b) {
  const punto_mundo p = trasladar_punto(a, b, {x, y});
  x = p.x;
  y = p.y;
}

}  // namespace

void escalar_construccion(double k, punto_mundo c) {
  if (!g_doc_actual) return;
  for (elem* e = g_doc_actual->primero; e; e = e->siguiente) {
    switch (e->tipo) {
      case TIPO_PUNTO_LIBRE: {
        // With k = 2 and c = (10, 10), a point at (13, 10) goes to (16, 10).
        const punto_mundo p = escalado(k, c, {e->x1, e->y1});
        e->x1 = p.x;
        e->y1 = p.y;
        break;
      }
      case TIPO_CIRCUNF_CENTRO: {
        // About its own centre: the radius grows by k.
        const punto_mundo p = escalado(k, {e->x1, e->y1}, {e->x2, e->y2});
        e->x2 = p.x;
        e->y2 = p.y;
        break;
      }
      case TIPO_PUNTO_EN_ELEMENTO:
        // A parameter that is not a length keeps its value, since the carrier itself grows under
        // the point.
        if (parametro_de_distancia(e->padre1)) e->y2 *= k;
        break;
      case TIPO_EJES: {
        auto* a = static_cast<ejes*>(e);
        a->unidad_x *= k;
        a->unidad_y *= k;
        break;
      }
      case TIPO_NOMBRE: {
        // A label whose owner was deleted directly has nothing to follow.
        const elem* d = e->padre1;
        const int32_t clase = clase_de(d);
        // On these owners y2 is a distance along the line, so it must grow with k to keep the
        // label in place.
        if (clase == CLASE_RECTA || clase == CLASE_SEMIRECTA ||
            (d && d->tipo == TIPO_LUGAR_GEOMETRICO && parametro_de_distancia(d)))
          e->y2 *= k;
        break;
      }
      default: break;
    }
  }
}

void trasladar_elementos(elem* primero, punto_mundo a, punto_mundo b) {
  for (elem* e = primero; e; e = e->siguiente) {
    switch (clase_de(e)) {
      case CLASE_PUNTO:
        // Dependent points are skipped, as their position follows from their parents.
        if (e->tipo == TIPO_PUNTO_LIBRE) mover(e->x1, e->y1, a, b);
        break;
      case CLASE_TEXTO:
      case CLASE_BITMAP: mover(e->x1, e->y1, a, b); break;
      case CLASE_NOMBRE:
        if (e->tipo == TIPO_NOMBRE) {
          auto* n = static_cast<nombre*>(e);
          mover(n->posicion.x, n->posicion.y, a, b);
        }
        break;
      // These classes keep their position in x2, y2 rather than x1, y1.
      case CLASE_NUMERO:
      case CLASE_FUNCION:
      case CLASE_TABLA:
      case CLASE_ECUACION:
      case CLASE_COORDENADAS:
      case CLASE_PROPIEDAD:
      case CLASE_BOTON: mover(e->x2, e->y2, a, b); break;
      default: break;
    }
  }
}

punto_mundo trasladar_punto(punto_mundo a, punto_mundo b, punto_mundo p) {
  // With a = (5, 5) and b = (2, 1), every point shifts by (3, 4).
  return {p.x + (a.x - b.x), p.y + (a.y - b.y)};
}
