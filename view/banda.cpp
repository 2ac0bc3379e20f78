// Rectangle selection, kind by kind.
#include "view/banda.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "model/conicas.h"
#include "model/geometria.h"
#include "model/intersecciones.h"
#include "model/posiciones.h"
#include "view/deteccion.h"

namespace {

// A chord this long joins samples the curve does not join.
constexpr double CUERDA_MAXIMA = 200.0;

// The first stored point: the position of a point, the centre of a circle or arc, one corner of a
// bitmap.
punto_mundo pos(const elem* e) { return {e->x1, e->y1}; }
// The second stored point, such as the far end of a segment or a point on a circle. An angle keeps
// its radius in x2 instead, so this must not be used on one.
punto_mundo seg(const elem* e) { return {e->x2, e->y2}; }

// The four sides in the order they are tried.
using lados_banda = std::array<recta_dos_puntos, 4>;

// a and c are opposite corners, in any order. With a = (0,0) and c = (10,5), b is (0,5) and d is
// (10,0), and the sides run c-b, b-a, a-d, d-c.
lados_banda lados_de(punto_mundo a, punto_mundo c) {
  const punto_mundo b{a.x, c.y}, d{c.x, a.y};
  return {{{c, b}, {b, a}, {a, d}, {d, c}}};
}

template <class Corta>
bool algun_lado(const lados_banda& lados, Corta corta) {
  return std::any_of(lados.begin(), lados.end(), corta);
}

// True only when a side is crossed. A segment lying wholly inside crosses none, so callers add a
// test of its ends; the point x is required by the call and then dropped.
bool corta_segmento(const lados_banda& lados, punto_mundo p, punto_mundo q) {
  punto_mundo x;
  return algun_lado(lados, [&](const recta_dos_puntos& l) {
    return interseccion_segmentos(l.p1, l.p2, p, q, x) != 0;
  });
}

// No inside test is needed for this one: an endless line cannot fit in the rectangle without
// crossing a side.
bool corta_recta(const lados_banda& lados, punto_mundo p, punto_mundo q) {
  punto_mundo x;
  return algun_lado(lados, [&](const recta_dos_puntos& l) {
    return interseccion_segmento_recta(l.p1, l.p2, p, q, x) != 0;
  });
}

// The roots a side has with the circle of centre C through P, each one offered to `vale`.
template <class Vale>
bool corta_circunferencia(const lados_banda& lados, punto_mundo p, punto_mundo c, Vale vale) {
  return algun_lado(lados, [&](const recta_dos_puntos& l) {
    punto_mundo x1, x2;
    int cual = 0;
    const int n = interseccion_circunferencia_segmento(p, c, l.p1, l.p2, x1, x2, cual);
    if (n == 2) return vale(x1) || vale(x2);
    // With a single root on the side only one of the two points is valid, and cual tells which: 0
    // means x1, anything else x2.
    if (n == 1) return vale(cual == 0 ? x1 : x2);
    return false;
  });
}

bool lugar_en_banda(const lugar* l, const lados_banda& lados, punto_mundo a, punto_mundo c) {
  // A locus counts only if its first parent is of the point class; the other kind accepted is the
  // graph of a function.
  if (l->tipo == TIPO_LUGAR_GEOMETRICO ? clase_de(l->padre1) != CLASE_PUNTO
                                       : l->tipo != TIPO_REPRESENTACION_FUNCION)
    return false;
  // The smallest of the stored count and both array sizes, with a negative count taken as 0, keeps
  // every index below in range.
  const size_t n = std::min({static_cast<size_t>(std::max<int32_t>(l->num_puntos, 0)),
                             l->puntos.size(), l->colores.size()});
  auto hueco = [&](size_t i) {
    return l->colores[i] == HUECO_LUGAR || l->puntos[i].y == HUECO_GRAFICA;
  };
  for (size_t i = 0; i + 1 < n; ++i) {
    const punto_mundo p = l->puntos[i], q = l->puntos[i + 1];
    // Written as a negated "less than" so that a NaN distance is skipped too. A jump of 250
    // between samples, for instance, is not treated as part of the curve.
    if (hueco(i) || hueco(i + 1) || !(distancia(p, q) < CUERDA_MAXIMA)) continue;
    // Testing p alone is enough: if only q is inside, the chord crosses a side.
    if (corta_segmento(lados, p, q) || esta_en_caja(a, c, p)) return true;
  }
  return false;
}

bool angulo_en_banda(const elem* e, const lados_banda& lados, punto_mundo a, punto_mundo c) {
  if (!e->padre1 || !e->padre2 || !e->padre3) return false;
  const punto_mundo v = pos(e->padre2), pa = pos(e->padre1), pb = pos(e->padre3);
  const double r = e->x2;
  // Without a positive radius there is no arc, and an arm point lying on the vertex gives no
  // direction to measure along.
  if (!(r > 0.0) || distancia(v, pa) < TOL_COINCIDENCIA || distancia(v, pb) < TOL_COINCIDENCIA)
    return false;
  const punto_mundo p1 = punto_a_distancia(r, v, pa), p3 = punto_a_distancia(r, v, pb);
  // An arc is described by three points; the one on the bisector tells the angle's arc from the
  // rest of the circle.
  const punto_mundo m = punto_a_distancia(r, v, recta_bisectriz(p1, v, p3).p2);
  return corta_circunferencia(lados, p1, v,
                              [&](punto_mundo x) { return esta_en_arco(p1, m, p3, x) != 0; }) ||
         esta_en_caja(a, c, p1) || esta_en_caja(a, c, p3) || esta_en_caja(a, c, m);
}

// The downcast is unchecked, so the caller must test the type first, as the && chains in toca do.
// caja fills in two opposite corners of the element's box.
template <class T, class Caja>
bool caja_en_banda(const elem* e, Caja caja, punto_mundo a, punto_mundo c) {
  punto_mundo p, q;
  caja(static_cast<const T*>(e), p, q);
  return se_solapan_cajas(p, q, a, c) != 0;
}

bool toca(elem* e, punto_mundo a, punto_mundo c) {
  const lados_banda lados = lados_de(a, c);
  const int32_t t = e->tipo;
  switch (clase_de(e)) {
    case CLASE_PUNTO: return esta_en_caja(a, c, pos(e));
    case CLASE_RECTA: return corta_recta(lados, pos(e), seg(e));
    case CLASE_SEMIRECTA: {
      punto_mundo x;
      // Like a line, a ray has to leave the rectangle, so one that starts inside still crosses a
      // side.
      return algun_lado(lados, [&](const recta_dos_puntos& l) {
        return interseccion_segmento_semirecta(l.p1, l.p2, pos(e), seg(e), x) != 0;
      });
    }
    case CLASE_SEGMENTO:
      return corta_segmento(lados, pos(e), seg(e)) || esta_en_caja(a, c, pos(e)) ||
             esta_en_caja(a, c, seg(e));
    case CLASE_POLIGONO: {
      if (t != TIPO_POLIGONO) return false;
      const auto* p = static_cast<const poligono*>(e);
      const size_t n =
          std::min(static_cast<size_t>(std::max<int32_t>(p->num_vertices, 0)), p->lados.size());
      // Only the sides count: a rectangle drawn wholly within the polygon does not pick it.
      for (size_t i = 0; i < n; ++i) {
        const elem& l = p->lados[i];
        if (corta_segmento(lados, pos(&l), seg(&l)) || esta_en_caja(a, c, pos(&l)) ||
            esta_en_caja(a, c, seg(&l)))
          return true;
      }
      return false;
    }
    case CLASE_CIRCUNFERENCIA:
      // Every root is accepted, as the whole circle is drawn. The centre also counts, which
      // catches a small circle lying entirely inside.
      return corta_circunferencia(lados, seg(e), pos(e), [](punto_mundo) { return true; }) ||
             esta_en_caja(a, c, pos(e));
    case CLASE_ARCO: {
      if (!e->padre1 || !e->padre2 || !e->padre3) return false;
      // The centre is the arc's own position and the first parent gives the radius; roots off the
      // arc are refused.
      return corta_circunferencia(
                 lados, pos(e->padre1), pos(e),
                 [&](punto_mundo x) { return esta_en_arco_elemento(e, x) != 0; }) ||
             esta_en_caja(a, c, pos(e->padre1)) || esta_en_caja(a, c, pos(e->padre2)) ||
             esta_en_caja(a, c, pos(e->padre3));
    }
    case CLASE_ANGULO: return angulo_en_banda(e, lados, a, c);
    case CLASE_LUGAR_GEOMETRICO: return lugar_en_banda(static_cast<const lugar*>(e), lados, a, c);
    case CLASE_TEXTO: return t == TIPO_TEXTO && caja_en_banda<texto>(e, caja_de_texto, a, c);
    case CLASE_NOMBRE:
      return t == TIPO_NOMBRE && e->param1 != 0 && caja_en_banda<nombre>(e, caja_de_nombre, a, c);
    case CLASE_NUMERO: return caja_en_banda<elem>(e, caja_de_numero, a, c);
    case CLASE_FUNCION:
      return (t == TIPO_CALCULO || t == TIPO_FUNCION) &&
             caja_en_banda<funcion>(e, caja_de_funcion, a, c);
    case CLASE_TABLA: return t == TIPO_TABLA && caja_en_banda<tabla>(e, caja_de_tabla, a, c);
    case CLASE_ECUACION:
      return (t == TIPO_ECUACION_RECTA || t == TIPO_ECUACION_CIRCUNF ||
              t == TIPO_ECUACION_CONICA) &&
             caja_en_banda<ecuacion>(e, caja_de_ecuacion, a, c);
    case CLASE_COORDENADAS: {
      if (t != TIPO_COORDENADAS_PUNTO) return false;
      punto_mundo p, q;
      // Not done through caja_en_banda, which passes a const pointer, while this call is given a
      // non-const one.
      caja_de_coordenadas(static_cast<coordenadas*>(e), p, q);
      return se_solapan_cajas(p, q, a, c) != 0;
    }
    case CLASE_PROPIEDAD:
      // Relies on the checker types being consecutive in the type numbering.
      return t >= TIPO_COMPROBADOR_PARALELISMO && t <= TIPO_COMPROBADOR_ALINEACION &&
             caja_en_banda<comprop>(e, caja_de_propiedad, a, c);
    case CLASE_BOTON:
      return t == TIPO_BOTON_OCULTAR_VER && caja_en_banda<boton>(e, caja_de_boton, a, c);
    case CLASE_EJES: {
      if (t != TIPO_EJES || !e->padre1) return false;
      const auto* ej = static_cast<const ejes*>(e);
      const punto_mundo o = pos(e->padre1);
      // Each axis is taken as an endless line from the origin through its second point; a missing
      // axis is skipped.
      return (ej->eje_x && corta_recta(lados, o, seg(ej->eje_x))) ||
             (ej->eje_y && corta_recta(lados, o, seg(ej->eje_y)));
    }
    case CLASE_CONICA: {
      if (t != TIPO_CONICA_CINCO_PUNTOS) return false;
      const auto* k = static_cast<const conica*>(e);
      punto_mundo x1, x2;
      int cual = 0;
      if (algun_lado(lados, [&](const recta_dos_puntos& l) {
            return interseccion_conica_segmento(k->coeficientes, l.p1, l.p2, x1, x2, cual) > 0;
          }))
        return true;
      // Catches a conic lying inside the rectangle, which no side cuts, through its defining
      // points; null entries are passed over.
      return std::any_of(k->puntos.begin(), k->puntos.end(),
                         [&](const elem* p) { return p && esta_en_caja(a, c, pos(p)); });
    }
    case CLASE_CUADRICULA: {
      punto_mundo w;
      // Only the node found for the middle of the rectangle is tested, not the grid lines.
      return nodo_de_cuadricula(e, punto_medio(a, c), w) && esta_en_caja(a, c, w);
    }
    case CLASE_BITMAP: return se_solapan_cajas(pos(e), seg(e), a, c) != 0;
    default: return false;
  }
}

}  // namespace

// A null element gives 0, so callers need not check for it.
int32_t elemento_en_rectangulo(elem* e, punto_mundo a, punto_mundo c) {
  return e && toca(e, a, c) ? 1 : 0;
}
