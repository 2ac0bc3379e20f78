// Dragging with the move tool: what a drag moves, and one drag step per pointer move.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "app/interaccion/interaccion.h"
#include "app/principal.h"
#include "model/dependencias.h"
#include "model/elementos.h"
#include "model/evaluador.h"
#include "model/fabrica.h"
#include "model/geometria.h"
#include "model/intersecciones.h"
#include "model/posiciones.h"
#include "platform/cursores.h"
#include "platform/lienzo_qimage.h"
#include "view/arrastre_rapido.h"
#include "view/deteccion.h"
#include "view/dibujo.h"
#include "view/etiquetas_medida.h"
#include "view/vista.h"

namespace {

punto_mundo menos(punto_mundo a, punto_mundo b) { return {a.x - b.x, a.y - b.y}; }
punto_mundo mas(punto_mundo a, punto_mundo b) { return {a.x + b.x, a.y + b.y}; }

// The kinds with a label font but for names, which move with their point.
bool es_de_texto(const elem* e) { return clase_de(e) != CLASE_NOMBRE && tiene_fuente_etiqueta(e); }

// Free points, texts and bitmaps move by their first point; the text-like kinds by their label.
bool se_mueve_por_x1(const elem* e) {
  return e->tipo == TIPO_PUNTO_LIBRE || e->tipo == TIPO_TEXTO || e->tipo == TIPO_BITMAP;
}

// Must read the same coordinate pair that PasoArrastre moves for each kind: x1,y1 for points,
// texts and bitmaps, x2,y2 for labels. If the two disagreed, the measured delta would not shrink
// to zero after a step and the group would keep running away.
punto_mundo referencia(const elem* e) {
  return se_mueve_por_x1(e) ? punto_mundo{e->x1, e->y1} : punto_mundo{e->x2, e->y2};
}

// Accepts null so that callers can pass parents that may be absent.
void marcar_con_dependientes(elem* e) {
  if (!e) return;
  marcar_elemento(e, 1);
  marcar_dependientes(e);
}

void mover_punto(elem* p, punto_mundo d) {
  if (!p) return;
  p->x1 += d.x;
  p->y1 += d.y;
}

void poner_punto(elem* p, punto_mundo q) {
  if (!p) return;
  p->x1 = q.x;
  p->y1 = q.y;
}

// Clamps to a square centred on the origin. With h = 100, (130, -40) becomes (100, -40).
// std::clamp needs -h <= h, so the edge height must not be negative.
punto_mundo dentro_del_plano(punto_mundo w) {
  const double h = g_bordes_plano[1].p1.y;  // the top edge's height is half the side
  return {std::clamp(w.x, -h, h), std::clamp(w.y, -h, h)};
}

}  // namespace

// Sets up what PasoArrastre relies on: the marks, the grip offset and the choice between a simple
// drag, with a rule for the type held, and a group drag, where one delta moves every marked
// element. g_ultimo_clic must already hold the press position. With guardar at 0 no undo snapshot
// is taken.
void TForm1::IniciarArrastre(int guardar) {
  Documento_zolt* d = g_doc_actual;
  elem* x = g_candidatos[0];
  if (!d || !x) return;
  // The drag cache holds marked elements, so it is dropped before the marks change.
  soltar_arrastre_rapido();
  const punto_mundo w = pantalla_a_mundo(g_ultimo_clic.x, g_ultimo_clic.y);
  desmarcar_todo();
  if (guardar) GuardarParaDeshacer();
  g_desfase_arrastre = {0.0, 0.0};
  // An element that is unselected, or the only one selected, follows its own rule. A member of a
  // larger selection, a polygon, or anything EsArrastrable refuses goes the group way.
  const bool propio = (!x->seleccionado || contar_seleccionados(d->primero) == 1) &&
                      EsArrastrable(x) && clase_de(x) != CLASE_POLIGONO;
  if (propio) {
    g_arrastre_simple = 1;
    // The offset is pointer minus reference, so the grabbed spot stays under the pointer. A press
    // at (5, 3) on a reference at (4, 1) stores (1, 2); with the pointer later at (8, 8) the
    // reference goes to (7, 6).
    auto desde = [&](punto_mundo r) { g_desfase_arrastre = menos(w, r); };
    if (es_de_texto(x)) {
      desde({x->x2, x->y2});
      marcar_elemento(x, 1);
    } else {
      switch (x->tipo) {
        // The step moves the two parents, not the element, so the parents are marked and the
        // element comes along as their dependent. The offset is taken from the first parent, the
        // one the step places.
        case TIPO_RECTA_DOS_PUNTOS:
        case TIPO_SEMIRECTA_DOS_PUNTOS:
        case TIPO_SEGMENTO:
        case TIPO_CIRCUNF_CENTRO_PUNTO:
          desde(posicion_elemento(x->padre1));
          marcar_con_dependientes(x->padre1);
          marcar_con_dependientes(x->padre2);
          break;
        case TIPO_ARCO_TRES_PUNTOS:
          desde(posicion_elemento(x->padre1));
          marcar_con_dependientes(x->padre1);
          marcar_con_dependientes(x->padre2);
          marcar_con_dependientes(x->padre3);
          break;
        case TIPO_EJES:
          if (x->padre1) desde(posicion_elemento(x->padre1));
          marcar_con_dependientes(x->padre1);
          break;
        case TIPO_NOMBRE:
          desde(static_cast<nombre*>(x)->posicion);
          marcar_elemento(x, 1);
          break;
        case TIPO_CONICA_CINCO_PUNTOS: {
          auto* k = static_cast<conica*>(x);
          if (k->puntos[0]) desde(posicion_elemento(k->puntos[0]));
          for (elem* q : k->puntos) marcar_con_dependientes(q);
          break;
        }
        // No offset is stored, since the step uses the pointer itself as the vertex's new place.
        case TIPO_VERTICE_POLIGONO_REGULAR:
          marcar_con_dependientes(x->padre1);
          marcar_con_dependientes(x->padre2);
          break;
        case TIPO_BITMAP:
          // A bitmap hung on a point is held by that point. The first step swaps the candidate for
          // the point, so the offset and the marks are already those of the point.
          if (x->padre1) {
            desde(posicion_elemento(x->padre1));
            marcar_con_dependientes(x->padre1);
            marcar_elemento(x, 1);
          } else {
            desde({x->x1, x->y1});
            marcar_elemento(x, 1);
          }
          break;
        case TIPO_TEXTO:
          desde({x->x1, x->y1});
          marcar_elemento(x, 1);
          break;
        // With the offset left at zero, a free point lands on the pointer itself.
        default: marcar_con_dependientes(x); break;
      }
    }
  } else {
    g_arrastre_simple = 0;
    // The id field serves as a scratch mark here: candidates get id 1, those that can shift are
    // copied to marca, and the ids are cleared again at the end.
    desmarcar_todo_id();
    if (x->seleccionado) {
      for (elem* e = d->primero; e; e = e->siguiente) {
        if (!e->seleccionado) continue;
        if ((es_de_texto(e) && tiene_fuente_etiqueta(e)) || e->tipo == TIPO_TEXTO ||
            (e->tipo == TIPO_BITMAP && !e->padre1))
          marcar_id_elemento(e, 1);
        else
          marcar_ascendientes_arrastre(e);
        // A selected free point has to move itself, whatever the ancestor search marked for it.
        if (e->tipo == TIPO_PUNTO_LIBRE) marcar_id_elemento(e, 1);
      }
    } else {
      marcar_ascendientes_arrastre(x);
    }
    // Only kinds that PasoArrastre knows how to shift get a real mark. Bound labels are left out,
    // as their position is not free, and unbound ones move only when the pressed element belongs
    // to the selection.
    for (elem* e = d->primero; e; e = e->siguiente) {
      if (e->id != 1) continue;
      if (se_mueve_por_x1(e) || (e->param2 != ETIQUETA_LIGADA && x->seleccionado && es_de_texto(e)))
        marcar_elemento(e, 1);
    }
    // PasoArrastre looks up the first marked element again at each step, so the marks must stay as
    // they are for the whole drag or this offset would belong to another element.
    if (const elem* r = buscar_primer_marcado()) g_desfase_arrastre = menos(w, referencia(r));
    desmarcar_todo_id();
  }
  FijarCursor(CURSOR_ARRCON);
  banda_valida = 0;
  banda_activa = 0;
  g_ultimo_bajo_cursor = nullptr;
  g_arrastrando = 1;
}

namespace {

// The point traced by a locus slides its driver: the sample nearest the pointer gives a range
// of the driver's parameter, and the best of 101 tries within it is kept.
void deslizar_por_lugar(elem* trazado, lugar* l, punto_mundo w) {
  elem* k = l->padre2;
  if (!k) return;
  marcar_con_dependientes(k);
  // The three sample arrays may differ in length. With 50, 50 and 48 entries and num_puntos at 60,
  // n is 48, and an index below n is valid in all of them.
  const int64_t tope =
      std::min({static_cast<int64_t>(l->puntos.size()), static_cast<int64_t>(l->parametros.size()),
                static_cast<int64_t>(l->colores.size())});
  const int n = static_cast<int>(std::clamp<int64_t>(l->num_puntos, 0, tope));
  int cercana = -1;
  double mejor = 9999.0;
  // Starts at 1 because the range below begins at the sample before the nearest one.
  for (int i = 1; i < n; ++i) {
    if (l->colores[size_t(i)] == HUECO_LUGAR) continue;
    const double dd = distancia(l->puntos[size_t(i)], w);
    if (dd < mejor) {
      mejor = dd;
      cercana = i;
    }
  }
  // No usable sample: nothing to slide along.
  if (cercana < 1) return;
  // The range runs from the sample before the nearest to the one after. With parameters 0, 0.1,
  // 0.2, 0.3 and sample 1 nearest, it is 0 to 0.2. At the last sample there is no next one, so a
  // driver on a circle or conic runs to the end of its parameter instead.
  const double t0 = l->parametros[size_t(cercana - 1)];
  double t1 = l->parametros[size_t(cercana)];
  if (cercana < n - 1)
    t1 = l->parametros[size_t(cercana + 1)];
  else if (clase_de(k->padre1) == CLASE_CIRCUNFERENCIA)
    t1 = 2 * std::numbers::pi;
  else if (clase_de(k->padre1) == CLASE_CONICA)
    t1 = 120.0;
  // Written as a negation so that NaN is refused along with an empty or reversed range.
  if (!(t1 > t0)) return;
  const double antes = k->y2;
  double mejor_t = antes, mejor_d = INFINITY;
  bool hallado = false;
  // Recomputes one element if it is marked and tells the loop to stop at the traced point. Loci of
  // the same driver are skipped, which spares recomputing them on each of the 101 tries.
  auto probar = [&](elem* e) {
    if (e->marca && !(e->tipo == TIPO_LUGAR_GEOMETRICO && e->padre2 == k)) evaluar_elemento(e);
    return e == trazado;
  };
  // The marked elements up to the traced point: those the drag cache holds, once it holds them.
  // Looked up once, as the samples below do not change it.
  const std::vector<elem*>* v = trazado->marca ? marcados_arrastre_rapido() : nullptr;
  for (int i = 0; i <= 100; ++i) {
    // Both ends are tried: from 1 to 2, i = 0 gives 1, i = 50 gives 1.5 and i = 100 gives 2.
    const double t = t0 + i * (t1 - t0) / 100.0;
    k->y2 = t;
    if (v) {
      for (elem* e : *v)
        if (probar(e)) break;
    } else {
      for (elem* e = g_doc_actual->primero; e; e = e->siguiente)
        if (probar(e)) break;
    }
    if (!trazado->definido) continue;
    const double dd = distancia({trazado->x1, trazado->y1}, w);
    if (dd < mejor_d) {
      mejor_d = dd;
      mejor_t = t;
      hallado = true;
    }
  }
  // The elements still hold the values of the last try, not the best one, so the caller has to
  // recompute the marked elements afterwards.
  k->y2 = hallado ? mejor_t : antes;
}

// Where the name label of E sits for the anchor P: its foot on E, the parameter along E, then
// the pull back within reach. 0 leaves the label as it was.
int regla_de_nombre(nombre* nl, punto_mundo w, punto_mundo desfase) {
  elem* e = nl->padre1;
  if (!e) return 0;
  // Where the label's anchor would go with the grip kept. Lines, segments, circles and arcs take
  // their foot from it; polygons, conics and loci take theirs from the raw pointer instead.
  punto_mundo p = menos(w, desfase);
  punto_mundo f;
  const punto_mundo p1{e->x1, e->y1}, p2{e->x2, e->y2};
  bool del_puntero = false;
  switch (clase_de(e)) {
    case CLASE_PUNTO: f = p1; break;
    case CLASE_ANGULO: f = {nl->x1, nl->y1}; break;
    case CLASE_RECTA:
    case CLASE_SEMIRECTA: {
      recta_dos_puntos r;
      if (!recta_perpendicular(p1, p2, p, r) || !interseccion_rectas(r.p1, r.p2, p1, p2, f))
        return 0;
      nl->y2 = distancia_con_signo(f, p1, p2);
      if (clase_de(e) == CLASE_SEMIRECTA && esta_detras_de_origen(p2, p1, f)) nl->y2 = 0.0;
      break;
    }
    case CLASE_SEGMENTO: {
      const punto_mundo a = e->padre1 ? posicion_elemento(e->padre1) : p1;
      const punto_mundo b = e->padre2 ? posicion_elemento(e->padre2) : p2;
      const double l = distancia(a, b);
      // A zero-length segment has no direction to place the label along.
      if (!(l >= TOL_COINCIDENCIA)) return 0;
      recta_dos_puntos r;
      // The parameter is the fraction of the length: a foot 3 along a segment of 12 gives 0.25.
      // When the perpendicular misses the segment, the label goes to the nearer end, 0 or 1.
      if (recta_perpendicular(a, b, p, r) && interseccion_segmentos(r.p1, r.p2, a, b, f)) {
        nl->y2 = distancia(a, f) / l;
      } else if (!recta_perpendicular(a, b, p, r) || !interseccion_rectas(r.p1, r.p2, a, b, f) ||
                 distancia(f, b) < distancia(f, a)) {
        nl->y2 = 1.0;
        f = b;
      } else {
        nl->y2 = 0.0;
        f = a;
      }
      break;
    }
    case CLASE_CIRCUNFERENCIA:
    case CLASE_ARCO: {
      const double dc = distancia(p1, p);
      if (!(dc >= TOL_COINCIDENCIA)) return 0;  // on the centre: no direction
      // The foot lies on the circle, in the direction of the anchor from the centre p1; the radius
      // is the distance from p1 to p2.
      f = punto_a_distancia(distancia(p1, p2), p1, p);
      if (clase_de(e) == CLASE_CIRCUNFERENCIA) {
        double t = std::atan2(p.y - p1.y, p.x - p1.x);
        // atan2 gives negative angles for the lower half, so a turn is added: -π/2 is stored as
        // 3π/2.
        if (t < 0) t += 2 * std::numbers::pi;
        nl->y2 = t;
      } else if (esta_en_arco_elemento(e, f)) {
        nl->y2 = fraccion_de_arco(e, f);
      } else {
        // Off the arc, the label takes the nearer end: 0 for the first parent, 1 for the third.
        const punto_mundo a = e->padre1 ? posicion_elemento(e->padre1) : f;
        const punto_mundo b = e->padre3 ? posicion_elemento(e->padre3) : f;
        const bool fin = distancia(f, b) < distancia(f, a);
        nl->y2 = fin ? 1.0 : 0.0;
        f = fin ? b : a;
      }
      break;
    }
    case CLASE_POLIGONO: {
      // The type is checked before the cast, as only this type is known to be a poligono object.
      if (e->tipo != TIPO_POLIGONO) return 0;
      double dd = 0.0;
      nl->y2 = parametro_en_poligono(static_cast<poligono*>(e), w, dd);
      if (!punto_de_poligono(static_cast<poligono*>(e), nl->y2, f)) return 0;
      del_puntero = true;
      break;
    }
    case CLASE_LUGAR_GEOMETRICO:
    case CLASE_CONICA: {
      double dd = 0.0;
      if (e->tipo == TIPO_CONICA_CINCO_PUNTOS) {
        nl->y2 = parametro_en_conica(static_cast<conica*>(e), w, dd);
        f = punto_de_conica(static_cast<conica*>(e), nl->y2);
      } else if (e->tipo == TIPO_LUGAR_GEOMETRICO) {
        nl->y2 = parametro_en_lugar(static_cast<lugar*>(e), w, dd);
        f = posicion_elemento(e);  // the traced point's place follows with the recompute
      } else {
        return 0;
      }
      del_puntero = true;
      break;
    }
    default: return 0;
  }
  // For feet found from the pointer, the reach is also measured from the pointer, and the grip is
  // taken off only after the pull back. With a reach of 20, a pointer 50 away from the foot is
  // brought to 20 along the same direction.
  if (del_puntero) p = w;
  const double m = g_distancia_nombre;
  if (distancia(p, f) > m) p = punto_a_distancia(m, f, p);
  if (del_puntero) p = menos(p, desfase);
  // A place that is not finite never reaches the stored displacement.
  if (!std::isfinite(p.x) || !std::isfinite(p.y)) return 0;
  // The vertical part is stored with its sign reversed: an anchor at (5, 8) with its foot at (2,
  // 3) gives (3, -5).
  nl->desplazamiento = {p.x - f.x, f.y - p.y};
  return 1;
}

}  // namespace

// Relies on IniciarArrastre having set the marks, the offset and the mode. Group drags shift all
// marked elements and recompute the whole construction; simple drags write the defining data of
// one element or its parents and recompute only what is marked.
void TForm1::PasoArrastre(punto_mundo w) {
  Documento_zolt* d = g_doc_actual;
  if (!d) return;
  d->modificado = 1;
  if (!g_arrastre_simple) {
    const elem* r = buscar_primer_marcado();
    // Nothing marked (the ancestors gave no free point): nothing moves.
    if (!r) return;
    // The delta is measured from where the reference is now, not from the last pointer position,
    // so errors do not build up and skipped pointer moves do no harm. Pointer (10, 10), offset (1,
    // 2) and reference (6, 6) give (3, 2).
    const punto_mundo delta = menos(menos(w, g_desfase_arrastre), referencia(r));
    for (elem* e = d->primero; e; e = e->siguiente) {
      if (!e->marca) continue;
      if (se_mueve_por_x1(e)) {
        mover_punto(e, delta);
      } else if (es_de_texto(e) && e->param2 != ETIQUETA_LIGADA) {
        e->x2 += delta.x;
        e->y2 += delta.y;
      }
    }
    // Group marks cover only what is shifted, not its dependents, hence the full evaluation.
    evaluar_y_dibujar(Dibujo(), nullptr, 0);
    update();
    return;
  }

  elem* x = g_candidatos[0];
  if (!x) return;
  // The swap lasts for the rest of the drag. The flag keeps it from being repeated and makes each
  // later step take the grip offset off the pointer, which a point dragged directly does not need.
  if (x->tipo == TIPO_BITMAP && x->padre1 && !g_arrastre_por_punto) {
    x = x->padre1;
    g_candidatos[0] = x;
    g_arrastre_por_punto = 1;
  }
  if (g_arrastre_por_punto) w = menos(w, g_desfase_arrastre);

  // Such a point is computed from others. If a locus traces it, the drag moves the locus's driver;
  // otherwise it goes on to the switch.
  if (clase_de(x) == CLASE_PUNTO && x->tipo != TIPO_PUNTO_LIBRE &&
      x->tipo != TIPO_PUNTO_EN_ELEMENTO) {
    if (elem* l = buscar_lugar_de(x)) {
      deslizar_por_lugar(x, static_cast<lugar*>(l), w);
      evaluar_marcados_y_dibujar(Dibujo(), 0);
      RepintarPaso();
      return;
    }
  }

  // There is no return after this block, so a label kind that also has a case in the switch runs
  // both.
  if (es_de_texto(x)) {
    const punto_mundo q = menos(w, g_desfase_arrastre);
    if (clase_de(x) != CLASE_BOTON) arrastrar_etiqueta_medida(x, q.x, q.y);
    if (x->param2 != ETIQUETA_LIGADA) {
      x->x2 = q.x;
      x->y2 = q.y;
    }
  }

  const punto_mundo l = menos(w, g_desfase_arrastre);
  switch (x->tipo) {
    case TIPO_PUNTO_LIBRE: poner_punto(x, dentro_del_plano(w)); break;
    // Two places are kept: x1,y1 follows the pointer freely and x2,y2 holds the grid node for it.
    case TIPO_PUNTO_EN_CUADRICULA: {
      const punto_mundo q = dentro_del_plano(w);
      poner_punto(x, q);
      if (x->padre1) {
        const punto_mundo nodo = ajustar_a_cuadricula(x->padre1, q);
        x->x2 = nodo.x;
        x->y2 = nodo.y;
      }
      break;
    }
    // Only the parameter y2 is written; the recompute at the end turns it into a position on the
    // carrier.
    case TIPO_PUNTO_EN_ELEMENTO: {
      elem* c = x->padre1;
      double dd = 0.0;
      switch (clase_de(c)) {
        case CLASE_LUGAR_GEOMETRICO:
          if (c->tipo == TIPO_LUGAR_GEOMETRICO || c->tipo == TIPO_REPRESENTACION_FUNCION)
            x->y2 = parametro_en_lugar(static_cast<lugar*>(c), w, dd);
          break;
        case CLASE_CONICA:
          if (c->tipo == TIPO_CONICA_CINCO_PUNTOS)
            x->y2 = parametro_en_conica(static_cast<conica*>(c), w, dd);
          break;
        case CLASE_CIRCUNFERENCIA: x->y2 = parametro_en_circunferencia(c, w, dd); break;
        case CLASE_ARCO: x->y2 = parametro_en_arco(c, w, dd); break;
        case CLASE_SEGMENTO: x->y2 = parametro_en_segmento(c, w, dd); break;
        case CLASE_POLIGONO:
          if (c->tipo == TIPO_POLIGONO) {
            x->y2 = parametro_en_poligono(static_cast<poligono*>(c), w, dd);
            // param1 keeps the whole part, 2 for 2.75. The bound keeps the value inside int32_t,
            // since converting a larger one is undefined.
            if (std::isfinite(x->y2) && std::fabs(x->y2) < 1e9) x->param1 = int32_t(x->y2);
          }
          break;
        case CLASE_RECTA: x->y2 = parametro_en_recta(c, w, dd); break;
        case CLASE_SEMIRECTA: x->y2 = parametro_en_semirecta(c, w, dd); break;
        default: break;
      }
      break;
    }
    case TIPO_RECTA_POR_PUNTO:
    case TIPO_SEMIRECTA_POR_PUNTO: {
      const punto_mundo o{x->x1, x->y1};
      // A pointer behind the origin is reflected through it, so the direction never flips. With
      // origin (0, 0) and direction point (1, 0), a pointer at (-3, 2) is stored as (3, -2).
      const punto_mundo q = esta_detras_de_origen({x->x2, x->y2}, o, w) ? punto_simetrico(o, w) : w;
      x->x2 = q.x;
      x->y2 = q.y;
      break;
    }
    case TIPO_RECTA_DOS_PUNTOS:
    case TIPO_SEMIRECTA_DOS_PUNTOS:
    case TIPO_SEGMENTO:
    case TIPO_CIRCUNF_CENTRO_PUNTO: {
      if (!x->padre1 || !x->padre2) break;
      // Read before either parent moves, so length and direction survive. Ends (0, 0) and (4, 1)
      // with l at (2, 2) go to (2, 2) and (6, 3).
      const punto_mundo v = menos(posicion_elemento(x->padre2), posicion_elemento(x->padre1));
      poner_punto(x->padre1, l);
      poner_punto(x->padre2, mas(l, v));
      break;
    }
    case TIPO_CIRCUNF_CENTRO:
      // The centre x1,y1 stays, so dragging changes the radius.
      x->x2 = w.x;
      x->y2 = w.y;
      break;
    case TIPO_ARCO_TRES_PUNTOS: {
      if (!x->padre1) break;
      const punto_mundo delta = menos(l, posicion_elemento(x->padre1));
      mover_punto(x->padre1, delta);
      mover_punto(x->padre2, delta);
      mover_punto(x->padre3, delta);
      break;
    }
    case TIPO_ANGULO: {
      if (!x->padre1 || !x->padre2 || !x->padre3) break;
      const punto_mundo v = posicion_elemento(x->padre2);
      const double brazo = std::min(distancia(v, posicion_elemento(x->padre1)),
                                    distancia(v, posicion_elemento(x->padre3)));
      // A zero arm keeps the stored size.
      if (brazo > 0.0 && std::isfinite(brazo)) x->y1 = distancia(w, v) / brazo;
      break;
    }
    case TIPO_EJES: {
      auto* a = static_cast<ejes*>(x);
      if (!a->padre1) break;
      // Without a grabbed tick the drag moves the origin and so the whole axes; with one it
      // changes the units.
      if (!a->marca_senalada) {
        poner_punto(a->padre1, l);
        break;
      }
      const punto_mundo o = posicion_elemento(a->padre1);
      const double v = a->valor_marca;
      // The unit is the distance divided by the tick's value, so zero and non-finite values are
      // refused.
      if (!(v != 0.0) || !std::isfinite(v)) break;
      const bool polar = d->sistema_coordenadas == SISTEMA_POLAR;
      if (a->eje_senalado == 0) {
        const double dy = w.y - o.y;
        // The pointer must be on the tick's side of the origin. Tick 2 dragged to 60 above it
        // gives a unit of 30; closer than 4 counts as 4, which gives 2 and keeps the unit above
        // zero.
        if ((dy > 0) == (v > 0) && dy != 0) {
          const double u = std::max(std::fabs(dy), 4.0) / std::fabs(v);
          a->unidad_y = u;
          if (polar) a->unidad_x = u;
        }
      } else {
        const double dx = w.x - o.x;
        if ((dx > 0) == (v > 0) && dx != 0) {
          // Taken before unidad_x changes, so the y unit keeps its proportion: units 10 and 20
          // become 15 and 30.
          const double razon = a->unidad_x != 0.0 ? a->unidad_y / a->unidad_x : 1.0;
          a->unidad_x = std::max(std::fabs(dx), 4.0) / std::fabs(v);
          a->unidad_y = a->unidad_x * razon;
        }
      }
      break;
    }
    case TIPO_TEXTO: poner_punto(x, l); break;
    case TIPO_NOMBRE: regla_de_nombre(static_cast<nombre*>(x), w, g_desfase_arrastre); break;
    case TIPO_CONICA_CINCO_PUNTOS: {
      auto* k = static_cast<conica*>(x);
      if (!k->puntos[0]) break;
      const punto_mundo delta = menos(l, posicion_elemento(k->puntos[0]));
      for (elem* q : k->puntos) mover_punto(q, delta);
      break;
    }
    case TIPO_VERTICE_POLIGONO_REGULAR:
      // Turns the pointer back by the vertex's own angle about the centre to find where the second
      // parent must be for this vertex to fall under the pointer.
      if (x->padre1 && x->padre2)
        poner_punto(x->padre2, girar_punto(-x->y2, w, posicion_elemento(x->padre1)));
      break;
    case TIPO_BITMAP:
      if (!x->padre1) poner_punto(x, l);
      break;
    default: break;
  }
  // Only marked elements are recomputed, so IniciarArrastre must mark whatever depends on the data
  // written above.
  evaluar_marcados_y_dibujar(Dibujo(), 0);
  RepintarPaso();
}
