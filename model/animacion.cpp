/*
 * Moves animated elements one step at a time. The document walk takes the playing entries in list
 * order, turns each speed into a signed step, and changes the element's own coordinates or
 * parameter according to its type. For a point on a carrier, the step is converted into the
 * carrier's own parameter, usually by dividing by its length. Bounded carriers reverse the entry
 * at their ends, while closed ones wrap round. Nothing is recomputed here.
 */
#include "model/animacion.h"

#include <cmath>
#include <numbers>

#include "model/fabrica.h"
#include "model/geometria.h"
#include "model/posiciones.h"

namespace {

constexpr double DOS_PI = 2.0 * std::numbers::pi;

void invertir(animacion& a) { a.inversa = 1 - a.inversa; }

// t moved by d / l and held inside [bajo, alto]: at either end it takes the given value and the
// entry turns back.
void avanzar_con_rebote(animacion& a, double& t, double d, double l, double bajo, double alto,
                        double tope_bajo, double tope_alto) {
  // Written as a negation so that NaN is refused along with zero and negative lengths, before the
  // division.
  if (!(l > 0.0) || !std::isfinite(l)) return;
  t += d / l;
  if (t > alto) {
    t = tope_alto;
    invertir(a);
  } else if (t < bajo) {
    t = tope_bajo;
    invertir(a);
  }
}

// The whole part of t is the side and the fraction the place along it: at t = 2.4, a step of 5 on
// a side 50 long gives 2.5. Past either end it wraps round without reversing.
void avanzar_en_poligono(const poligono* p, double& t, double d) {
  const int64_t n = std::min<int64_t>(p->num_vertices, static_cast<int64_t>(p->lados.size()));
  if (n < 1) return;
  // t may come from a file: NaN or beyond the sides is read as the nearest side.
  const double lado = std::isnan(t) ? 0.0 : std::clamp(std::trunc(t), 0.0, double(n - 1));
  const elem& s = p->lados[static_cast<size_t>(lado)];
  const double l = distancia({s.x1, s.y1}, {s.x2, s.y2});
  if (!(l > 0.0) || !std::isfinite(l)) return;
  if (std::isnan(t)) t = 0.0;
  t += d / l;
  if (t > double(n))
    t = 0.0001;
  else if (t < 0.0)
    t = double(n) - 0.0001;
}

void avanzar_en_grafica(animacion& a, const elem* g, double& t, double d) {
  const elem* f = g->padre1;
  const elem* e = g->padre2;
  if (!f || !e || e->tipo != TIPO_EJES) return;
  const auto* ej = static_cast<const ejes*>(e);
  const double unidad = f->param1 == FUNCION_X_DE_Y ? ej->unidad_y : ej->unidad_x;
  // t runs from 0 to 1 over the plotted range, so its length is the range's width scaled by the
  // unit of the axis the variable runs along.
  const double l = std::fabs((g->x2 - g->y1) * unidad);
  avanzar_con_rebote(a, t, d, l, 0.0, 1.0, 0.0, 1.0);
}

void avanzar_punto_en_elemento(animacion& a, elem* p, double d, int32_t pixels_por_unidad) {
  const elem* c = p->padre1;
  // A point on a locus moves by the carrier of the locus's driver, not by the locus itself;
  // without a driver it stays still.
  if (c && c->tipo == TIPO_LUGAR_GEOMETRICO) {
    const elem* conductor = buscar_conductor_base(c);
    c = conductor ? conductor->padre1 : nullptr;
  }
  if (!c) return;
  double& t = p->y2;
  switch (clase_de(c)) {
    case CLASE_RECTA:
    case CLASE_SEMIRECTA: {
      // Travel is limited to 999 from the origin, on both sides for a line. Carriers through two
      // points measure t in multiples of their distance l, so the limit is divided by it: l = 50
      // gives 19.98.
      const double bajo = clase_de(c) == CLASE_RECTA ? -999.0 : 0.0;
      if (c->tipo == TIPO_RECTA_DOS_PUNTOS || c->tipo == TIPO_SEMIRECTA_DOS_PUNTOS) {
        const double l = distancia(posicion_elemento(c), segundo_punto_elemento(c));
        if (!(l > 0.0)) return;
        avanzar_con_rebote(a, t, d, l, bajo / l, 999.0 / l, bajo / l, 999.0 / l);
      } else {
        avanzar_con_rebote(a, t, d, 1.0, bajo, 999.0, bajo, 999.0);
      }
      return;
    }
    case CLASE_SEGMENTO:
      avanzar_con_rebote(a, t, d, distancia(posicion_elemento(c), segundo_punto_elemento(c)), 0.0,
                         1.0, 0.0001, 0.9999);
      return;
    case CLASE_POLIGONO:
      if (c->tipo == TIPO_POLIGONO) avanzar_en_poligono(static_cast<const poligono*>(c), t, d);
      return;
    case CLASE_CIRCUNFERENCIA: {
      const double r = distancia(posicion_elemento(c), segundo_punto_elemento(c));
      if (!(r > 0.0) || !std::isfinite(r)) return;
      t += d / r;
      // t is an angle here, so the step is divided by the radius. More than a full turn either way
      // restarts near zero and keeps the direction.
      if (std::fabs(t) > DOS_PI) t = 0.0001;
      return;
    }
    case CLASE_ARCO:
      avanzar_con_rebote(a, t, d, longitud_arco_elemento(c) * pixels_por_unidad, 0.0, 1.0, 0.0001,
                         0.9999);
      return;
    case CLASE_LUGAR_GEOMETRICO:
      if (c->tipo == TIPO_REPRESENTACION_FUNCION) avanzar_en_grafica(a, c, t, d);
      return;
    case CLASE_CONICA:
      t += d / 10.0;
      if (t > 119.0)
        t = 0.0;
      else if (t < 0.0)
        t = 119.0;
      return;
    default: return;
  }
}

void avanzar_parametro(animacion& a, parametro* p, double d) {
  const double mn = p->minimo, mx = p->maximo;
  if (!std::isfinite(mn) || !std::isfinite(mx)) return;
  // A range wider than any double (from a file) gives no finite step: the value stays.
  const double paso = d * std::fabs(mx - mn) / 999.0;
  if (!std::isfinite(paso)) return;
  double& v = p->x1;
  v += paso;
  // The limits may be stored in either order.
  const double bajo = mn < mx ? mn : mx, alto = mn < mx ? mx : mn;
  if (v < bajo) {
    v = bajo;
    invertir(a);
  } else if (v > alto) {
    v = alto;
    invertir(a);
  }
}

}  // namespace

double paso_de_animacion(const animacion& a) {
  double s = a.velocidad / 10.0;
  if (a.inversa == 1) s = -s;
  // Squares the speed but keeps its sign: velocidad 50 gives 25, or -25 when inverted.
  return s * std::fabs(s);
}

void avanzar_elemento_animado(animacion& a, int32_t pixels_por_unidad) {
  elem* e = a.elemento;
  if (!e) return;
  const double d = paso_de_animacion(a);
  switch (e->tipo) {
    case TIPO_PUNTO_EN_ELEMENTO: avanzar_punto_en_elemento(a, e, d, pixels_por_unidad); return;
    case TIPO_RECTA_POR_PUNTO:
    case TIPO_SEMIRECTA_POR_PUNTO: {
      const punto_mundo p1{e->x1, e->y1};
      // The second point is first placed 100 from the fixed one, so the turn does not depend on
      // how far apart they were.
      const punto_mundo q = punto_a_distancia(100.0, p1, {e->x2, e->y2});
      const punto_mundo g = girar_punto(d / 100.0, q, p1);
      e->x2 = g.x;
      e->y2 = g.y;
      return;
    }
    case TIPO_CIRCUNF_CENTRO: {
      const punto_mundo c{e->x1, e->y1}, s{e->x2, e->y2};
      // The step changes the radius, held between 0 and 999: 990 with a step of 25 becomes 999 and
      // the entry turns back.
      double r = distancia(c, s) + d;
      if (r < 0.0) {
        r = 0.0;
        invertir(a);
      } else if (r > 999.0) {
        r = 999.0;
        invertir(a);
      }
      const punto_mundo n = punto_a_distancia(r, c, s);
      e->x2 = n.x;
      e->y2 = n.y;
      return;
    }
    case TIPO_PARAMETRO: avanzar_parametro(a, static_cast<parametro*>(e), d); return;
    default: return;
  }
}

int avanzar_animaciones(Documento_zolt* d) {
  if (!d || contar_animados(d->animaciones) == 0) return 0;
  // Set as soon as the list has entries, even if none is playing.
  d->modificado = 1;
  for (animacion& a : d->animaciones) {
    // The first entry without an element ends the list, so entries must be kept without gaps.
    if (!a.elemento) break;
    if (a.activa == 1) avanzar_elemento_animado(a, d->pixels_por_unidad);
  }
  return 1;
}
