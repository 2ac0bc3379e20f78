// Loci of curves: each instance of the traced curve is rebuilt, then drawn or hit-tested.
#include "view/lugares_curvas.h"

#include "model/documento.h"
#include "model/evaluador.h"
#include "model/lugares.h"
#include "model/colores.h"
#include "view/deteccion.h"
#include "view/pintores.h"
#include "view/vista.h"

namespace {

punto_mundo pos(const elem* e) { return {e->x1, e->y1}; }

// Every element before the locus (to the end when the traced element takes its colour from a
// number) but those a sweep skips; a traced locus is resampled in its place.
void reconstruir_instancia(lugar* l) {
  elem* t = l->padre1;
  const bool hasta_el_final = t->origen_color != nullptr;
  for (elem* e = g_doc_actual ? g_doc_actual->primero : nullptr; e; e = e->siguiente) {
    if (e == l && !hasta_el_final) break;
    // A traced locus is not passed to evaluar_elemento: its definido is worked out again from its
    // driver's parent and its samples are retaken, so they match the current position of the outer
    // driver.
    if (e == t && t->tipo == TIPO_LUGAR_GEOMETRICO) {
      const elem* d = t->padre2;
      t->definido = d && d->padre1 && d->padre1->definido ? 1 : 0;
      if (t->definido) muestrear_lugar(static_cast<lugar*>(t));
      continue;
    }
    if (!se_salta_en_barrido(e, l)) evaluar_elemento(e);
  }
}

int detectar_instancia(const elem* t, punto_mundo x, double& distancia) {
  int a = 0, b = 0;
  switch (t->tipo) {
    case TIPO_POLIGONO: return cerca_de_poligono(static_cast<const poligono*>(t), x, a);
    case TIPO_ARCO_TRES_PUNTOS: {
      double d = 0.0;
      // distancia is written only on a hit, so after a miss the caller still has its earlier
      // value. The negated test also rejects a NaN distance.
      if (!distancia_a_arco(t, x, d) || !(d < g_distancia_deteccion * g_escala_dibujo)) return 0;
      distancia = d;
      return 1;
    }
    case TIPO_LUGAR_GEOMETRICO:
    case TIPO_REPRESENTACION_FUNCION: return cerca_de_lugar(static_cast<const lugar*>(t), x, a, b);
    case TIPO_CONICA_CINCO_PUNTOS: return cerca_de_conica(static_cast<const conica*>(t), x, a, b);
    default: return 0;
  }
}

void dibujar_instancia(Lienzo& c, elem* t, TColor color, int estilo) {
  // A parametric colour can differ at each position of the driver, so it is worked out again for
  // every instance; the halo styles skip this to keep one colour.
  if (estilo != ESTILO_RESALTE && estilo != ESTILO_RESALTE_GRUESO && t->origen_color) {
    aplicar_color_parametrico(t);
    color = t->color;
  }
  switch (t->tipo) {
    case TIPO_POLIGONO:
      // The fill of -1 draws each polygon as an outline, so instances do not cover one another.
      dibujar_poligono(c, static_cast<const poligono*>(t), color, estilo, -1);
      return;
    case TIPO_ARCO_TRES_PUNTOS:
      if (t->padre1 && t->padre2 && t->padre3)
        dibujar_arco(c, color, estilo, pos(t->padre1), pos(t->padre2), pos(t->padre3));
      return;
    case TIPO_LUGAR_GEOMETRICO: dibujar_lugar(c, static_cast<lugar*>(t), color, estilo); return;
    case TIPO_REPRESENTACION_FUNCION:
      dibujar_grafica(c, static_cast<const lugar*>(t), color, estilo);
      return;
    case TIPO_CONICA_CINCO_PUNTOS:
      dibujar_conica(c, static_cast<const conica*>(t), color, estilo);
      return;
    default: return;
  }
}

}  // namespace

int procesar_instancia_lugar(Lienzo& c, lugar* l, TColor color, double& distancia, punto_mundo x,
                             int detectar, int estilo, int& definidos) {
  reconstruir_instancia(l);
  elem* t = l->padre1;
  // An undefined instance is neither drawn nor counted, and is reported as a miss.
  if (!t->definido) return 0;
  ++definidos;
  if (detectar) return detectar_instancia(t, x, distancia);
  dibujar_instancia(c, t, color, estilo);
  return 0;
}

int recorrer_lugar_de_curvas(Lienzo& c, lugar* l, TColor color, double& distancia, punto_mundo x,
                             int detectar, int estilo) {
  // Every early exit comes before this function writes the driver's y2, so those paths have
  // nothing to restore.
  if (!l || !l->padre1 || !l->padre2 || l->padre2->tipo != TIPO_PUNTO_EN_ELEMENTO ||
      curva_ocupada(l))
    return 0;
  // Run on every redraw and every move of the move tool: counted like a sampling.
  if (!trabajo_anidado() && !dentro_del_presupuesto(coste_barrido_curvas(l))) return 0;
  curva_en_uso uso(l);
  fijar_lugar_cerrado(l);
  barrido_lugar b;
  if (!preparar_barrido(l, b) || b.clase == CLASE_CUADRICULA) return 0;
  elem* d = l->padre2;
  // The sweep borrows y2 of the real driver, so its value must be saved before the loop overwrites
  // it.
  const double guardado = d->y2;
  int definidos = 0, hallado = 0;
  for (int i = 0; i < b.n && !hallado; ++i) {
    d->y2 = valor_barrido(b, i);
    hallado = procesar_instancia_lugar(c, l, color, distancia, x, detectar, estilo, definidos);
  }
  d->y2 = guardado;
  // After a hit the loop has stopped early, and the count then covers only the instances up to
  // that one.
  l->num_puntos = definidos;
  // This must follow the restoring of y2. Without it the elements rebuilt by the sweep would keep
  // their positions from its last step.
  reconstruir_instancia(l);
  return hallado;
}
