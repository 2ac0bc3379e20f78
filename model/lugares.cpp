// Loci and function graphs: sampling, positions, continuity and sampled-curve intersections.
#include "model/lugares.h"

#include <algorithm>
#include <cmath>

#include "model/calculo.h"
#include "model/colores.h"
#include "model/dependencias.h"
#include "model/direcciones.h"
#include "model/documento.h"
#include "model/enganches.h"
#include "model/evaluador.h"
#include "model/formatos.h"
#include "model/geometria.h"
#include "model/intersecciones.h"
#include "model/plano.h"
#include "model/posiciones.h"
#include "model/puntos_interseccion.h"
#include "model/unidades.h"

namespace {

punto_mundo pos(const elem* e) { return {e->x1, e->y1}; }
// What the two points mean depends on the class: for a circle pos is the centre and seg a point on
// it, for a ray pos is the origin and seg the direction point.
punto_mundo seg(const elem* e) { return {e->x2, e->y2}; }
bool finito(punto_mundo p) { return std::isfinite(p.x) && std::isfinite(p.y); }
bool finitos(const elem* e) { return finito(pos(e)) && finito(seg(e)); }

// Curves being sampled or walked, innermost last. curva_en_uso adds and removes entries;
// curva_ocupada makes a nested request for the same curve return instead of recursing.
std::vector<const elem*> g_ocupadas;
// Loci whose point is being placed: a damaged file can make a driver run on its own locus.
std::vector<const elem*> g_colocando;
// A ceiling for one outermost operation. It is compared with the estimated cost and not reduced by
// the work done.
int64_t g_presupuesto_muestreo = MAX_EVALUACIONES_MUESTREO;

bool en(const std::vector<const elem*>& v, const elem* c) {
  return std::find(v.begin(), v.end(), c) != v.end();
}

bool es_grafica(const elem* e) { return e && e->tipo == TIPO_REPRESENTACION_FUNCION; }

// The graph's function and axes, when they are records of those types.
funcion* funcion_de(const lugar* g) {
  // The type is checked before the cast, so callers need only test for null.
  elem* f = g->padre1;
  return f && f->tipo == TIPO_FUNCION ? static_cast<funcion*>(f) : nullptr;
}
const ejes* ejes_de(const elem* a) {
  // Also demands padre1, the origin, because callers read its position without testing it.
  return a && a->tipo == TIPO_EJES && a->padre1 ? static_cast<const ejes*>(a) : nullptr;
}

double a_radianes(double v) {
  // Without a document the value is taken as radians already.
  const int32_t u = g_doc_actual ? g_doc_actual->unidad_angulo : UNIDAD_ANGULO_RAD;
  if (u == UNIDAD_ANGULO_DEG) return v / GRADOS_POR_RADIAN;
  if (u == UNIDAD_ANGULO_GRA) return v / GRADIANES_POR_RADIAN;
  return v;
}

// Samples the four arrays can hold together.
size_t capacidad(const lugar* l) {
  // The smallest of the four sizes, so an index below it is valid in each array.
  return std::min({l->puntos.size(), l->puntos2.size(), l->parametros.size(), l->colores.size()});
}
int32_t acotar_muestras(int64_t n) {
  return static_cast<int32_t>(std::clamp<int64_t>(n, 0, MAX_MUESTRAS_CURVA));
}
void reservar(lugar* l, size_t n) {
  // Clears old samples, unlike asegurar_capacidad, which keeps those that fit.
  l->puntos.assign(n, punto_mundo{});
  l->puntos2.assign(n, punto_mundo{});
  l->parametros.assign(n, 0.0);
  l->colores.assign(n, 0);
}
// Arrays shorter than the count asked for (a damaged file) are grown to it.
void asegurar_capacidad(lugar* l, size_t n) {
  if (capacidad(l) >= n) return;
  l->puntos.resize(n);
  l->puntos2.resize(n);
  l->parametros.resize(n);
  l->colores.resize(n);
}

// --- The elements one sample re-evaluates ---

struct rango_lugar {
  // Borrowed pointers, with `elementos` in list order, the order evaluar_rango runs them in. The
  // range holds only while the document's list is unchanged.
  lugar* l = nullptr;
  elem* d = nullptr;
  std::vector<elem*> elementos;
};

// The driver and its dependants (references and colour sources), as the second marks would
// hold them, listed from the first element up to the locus, or to the end when the traced
// element takes its colour from a number. Nothing is written into the elements: a nested
// sampling cannot disturb the list, and the cost is that of the range, not of the list. Only
// when an element of the range takes its colour from elsewhere is the whole list walked, since
// its source may lie beyond the locus.
rango_lugar preparar_rango(lugar* l) {
  rango_lugar r;
  r.l = l;
  r.d = l->padre2;
  elem* const cabeza = g_doc_actual ? g_doc_actual->primero : nullptr;
  // Reads the traced element without a test, so l->padre1 must be set.
  const bool hasta_el_final = l->padre1->origen_color != nullptr;
  std::vector<elem*> tramo;
  bool colores = false;
  // Counts elements and their parts, since marcar puts both into the set that is sized from this.
  size_t registros = 0;
  auto contar = [&](elem* e) {
    tramo.push_back(e);
    ++registros;
    para_cada_subelemento(e, [&](elem*) { ++registros; });
    colores = colores || e->origen_color;
  };
  // Before the driver only colour sources can mark; without any, the walk starts there.
  elem* e = cabeza;
  // Looks for colour sources on the way to the driver and gathers nothing yet.
  for (; e && e != r.d && (e != l || hasta_el_final); e = e->siguiente)
    colores = colores || e->origen_color;
  // With no colour source found, e stands on the driver and the range starts there. Otherwise, or
  // when the driver was not met, gathering restarts at the head.
  if (colores || e != r.d) e = cabeza;
  for (; e && (e != l || hasta_el_final); e = e->siguiente) contar(e);
  // Elements from this index on are gathered only so that marks can pass through colour sources;
  // the last loop stops here and leaves them out of the result.
  const size_t en_rango = tramo.size();
  if (colores)
    for (; e; e = e->siguiente) contar(e);

  conjunto_direcciones marcados(registros);
  auto marcar = [&](elem* x) {
    marcados.poner(x);
    para_cada_subelemento(x, [&](elem* s) { marcados.poner(s); });
  };
  auto referencia_marcada = [&](const elem* x) {
    bool si = false;
    para_cada_referencia(x, [&](const elem* y) { si = si || marcados.tiene(y); });
    return si;
  };
  // Stays at the end of the list if the driver is not in it; then nothing is marked and the range
  // comes out empty.
  size_t inicio = tramo.size();
  for (size_t i = 0; i < tramo.size(); ++i)
    if (tramo[i] == r.d) {
      inicio = i;
      break;
    }
  if (inicio < tramo.size()) {
    // The driver itself, not its parts.
    marcados.poner(r.d);
    if (!colores) {
      // One forward pass is enough when elements stand after those they refer to: if B refers to
      // the driver and C to B, B is already marked when C is reached.
      for (size_t i = inicio + 1; i < tramo.size(); ++i)
        if (referencia_marcada(tramo[i])) marcar(tramo[i]);
    } else {
      // Colour sources can mark an element before the driver; the forward rule then runs from
      // there. Passes until nothing changes.
      for (bool cambio = true; cambio;) {
        // Ends because a marked element is skipped, so each further pass needs at least one new
        // mark.
        cambio = false;
        for (size_t i = 0; i < tramo.size(); ++i) {
          elem* x = tramo[i];
          if (marcados.tiene(x)) continue;
          const bool por_color = marcados.tiene(x->origen_color);
          if (!por_color && !(i > inicio && referencia_marcada(x))) continue;
          marcar(x);
          cambio = true;
          // Moves the start back, so that on the next passes elements between this one and the
          // driver can be marked by their references as well.
          if (por_color && i < inicio) inicio = i;
        }
      }
    }
  }
  for (size_t i = 0; i < en_rango; ++i)
    if (marcados.tiene(tramo[i]) && !se_salta_en_barrido(tramo[i], l))
      r.elementos.push_back(tramo[i]);
  return r;
}

void evaluar_rango(const rango_lugar& r) {
  for (elem* e : r.elementos) evaluar_elemento(e);
}

void tomar_muestra(const rango_lugar& r, int& ultimo, int huecos) {
  // Runs the range with the driver as it stands; the caller must have set the driver's parameter
  // first.
  evaluar_rango(r);
  lugar* l = r.l;
  elem* t = l->padre1;
  const bool util = t->definido && finitos(t);
  // Without gaps an undefined position takes no slot, so later samples close up. With them it
  // takes a slot marked HUECO_LUGAR, which later breaks the chord walk there.
  if (!util && !huecos) return;
  // `ultimo` is the last slot used, -1 before the first sample. It advances only when a sample is
  // stored, so full arrays leave it alone.
  const size_t k = static_cast<size_t>(ultimo + 1);
  if (k >= capacidad(l)) return;
  ultimo = static_cast<int>(k);
  if (!util) {
    l->parametros[k] = 0.0;
    l->puntos[k] = {};
    l->puntos2[k] = {};
    l->colores[k] = HUECO_LUGAR;
    return;
  }
  // The colour has to be worked out before it is copied below, or the sample would carry the one
  // from the previous position.
  if (t->origen_color) aplicar_color_parametrico(t);
  l->parametros[k] = r.d->y2;
  l->puntos[k] = pos(t);
  l->puntos2[k] = seg(t);
  l->colores[k] = t->color;
}

// The nodes of the visible window, row by row from the top left, one column past the right
// edge. Positions are taken as left + i step, so no error accumulates.
void muestrear_cuadricula(const rango_lugar& r, int& ultimo) {
  lugar* l = r.l;
  elem* d = r.d;
  const elem* rejilla = d->padre1;
  const ejes* a = rejilla ? ejes_de(rejilla->padre1) : nullptr;
  // Marks spacing in axis units times the unit, giving the step in world units.
  const double sx = a ? paso_marcas(a->unidad_x) * a->unidad_x : 0.0;
  const double sy = a ? paso_marcas(a->unidad_y) * a->unidad_y : 0.0;
  // A zero or NaN step could not cross the window, so the locus is left undefined with no samples.
  if (!(sx > 0.0) || !std::isfinite(sx) || !(sy > 0.0) || !std::isfinite(sy)) {
    l->definido = 0;
    return;
  }
  const Documento_zolt& doc = *g_doc_actual;
  // Window 0 to 10 with a step of 4: columns at 0, 4, 8 and 12, since 12 < 10 + 4, and rows at 10,
  // 6 and 2. That makes 12 nodes.
  int64_t columnas = 0, filas = 0;
  while (columnas < MAX_NODOS_CUADRICULA && doc.izquierda + columnas * sx < doc.derecha + sx)
    ++columnas;
  while (filas < MAX_NODOS_CUADRICULA && doc.arriba - filas * sy > doc.abajo) ++filas;
  // The cap drops the last rows.
  const int32_t total =
      static_cast<int32_t>(std::min<int64_t>(columnas * filas, MAX_NODOS_CUADRICULA));
  // The number of nodes replaces the count that was asked for, so the arrays are sized again here.
  l->num_pedidos = total;
  reservar(l, static_cast<size_t>(total));
  // The loop moves the driver itself, so its place is kept and put back; the caller then
  // re-evaluates the dependants.
  const double x2 = d->x2, y2 = d->y2;
  for (int32_t k = 0; k < total; ++k) {
    // k runs along the rows: with 4 columns, k = 6 is column 2 of row 1. If there are no columns
    // the total is 0 and this division is not reached.
    const int64_t i = k % columnas, j = k / columnas;
    const punto_mundo nodo =
        ajustar_a_cuadricula(rejilla, {doc.izquierda + i * sx, doc.arriba - j * sy});
    d->x2 = nodo.x;
    d->y2 = nodo.y;
    tomar_muestra(r, ultimo, 0);
  }
  d->x2 = x2;
  d->y2 = y2;
}

bool lugar_muestreable(const lugar* l) {
  // The samplers rely on this for preparar_rango, which reads padre1, and for the grid, which
  // reads the current document.
  const elem* d = l->padre2;
  return l->padre1 && d &&
         (d->tipo == TIPO_PUNTO_EN_ELEMENTO || d->tipo == TIPO_PUNTO_EN_CUADRICULA) && g_doc_actual;
}

void muestrear_lugar_sin_guardia(lugar* l) {
  if (!lugar_muestreable(l)) return;
  fijar_lugar_cerrado(l);
  const rango_lugar r = preparar_rango(l);
  elem* d = r.d;
  // Only a traced point keeps its gaps; for other classes the undefined positions are dropped.
  const int huecos = clase_de(l->padre1) == CLASE_PUNTO ? 1 : 0;
  int ultimo = -1;
  // The sweep writes y2 of the real driver. Putting it back is not enough, since its dependants
  // still hold the last sample, hence the final evaluation of the range.
  const double guardado = d->y2;
  barrido_lugar b;
  if (preparar_barrido(l, b)) {
    if (b.clase == CLASE_CUADRICULA) {
      if (d->tipo == TIPO_PUNTO_EN_CUADRICULA) muestrear_cuadricula(r, ultimo);
    } else {
      asegurar_capacidad(l, static_cast<size_t>(b.n));
      for (int i = 0; i < b.n; ++i) {
        d->y2 = valor_barrido(b, i);
        tomar_muestra(r, ultimo, huecos);
      }
    }
  }
  // A sweep that could not be prepared ends here with no samples, the driver unchanged.
  l->num_puntos = ultimo + 1;
  d->y2 = guardado;
  evaluar_rango(r);
}

void muestrear_grafica_sin_guardia(lugar* g) {
  const int32_t n = acotar_muestras(g->num_pedidos);
  asegurar_capacidad(g, static_cast<size_t>(n));
  g->num_puntos = n;
  g->param1 = 0;
  for (int32_t i = 0; i < n; ++i) {
    const size_t k = static_cast<size_t>(i);
    // Runs from 0 to 1 with both ends included: 5 samples give 0, 0.25, 0.5, 0.75 and 1. A single
    // sample takes the start of the domain.
    const double f = n > 1 ? static_cast<double>(i) / (n - 1) : 0.0;
    g->parametros[k] = f;
    punto_de_grafica(g, f, g->puntos[k], g->puntos2[k]);
    // The gap marks of a graph live in its points; the colour array keeps its colour.
    g->colores[k] = g->color == HUECO_LUGAR ? 0 : g->color;
  }
}

void rehacer_muestras(lugar* s, int n) {
  // No budget or busy check here: callers hold the curve through curva_en_uso before they come in.
  s->num_pedidos = acotar_muestras(n);
  reservar(s, static_cast<size_t>(s->num_pedidos));
  // Sampling may return early when a parent is missing; the old count must then not exceed the new
  // arrays.
  s->num_puntos = std::min(s->num_puntos, s->num_pedidos);
  if (es_grafica(s))
    muestrear_grafica_sin_guardia(s);
  else
    muestrear_lugar_sin_guardia(s);
}

// --- The chord walk ---

int muestras_de(const lugar* c) {
  // The stored count is not relied on alone, so walking up to this result stays inside the arrays.
  return static_cast<int>(
      std::clamp<int64_t>(c->num_puntos, 0, static_cast<int64_t>(capacidad(c))));
}

// The piece from sample i - 1 to sample i is no part of the curve.
bool pieza_saltada(const lugar* c, int i) {
  // i must be at least 1 and below the number of samples.
  const size_t a = static_cast<size_t>(i - 1), b = static_cast<size_t>(i);
  if (c->colores[a] == HUECO_LUGAR || c->colores[b] == HUECO_LUGAR) return true;
  if (es_grafica(c)) return !es_tramo_continuo(c, i - 1);
  // A locus has no continuity test of its own, so a jump of more than 999 between neighbours is
  // taken as a break.
  return distancia(c->puntos[a], c->puntos[b]) > 999.0;
}

// A chord of S against the sampled curve E: E's own chord walk, up to its first crossing.
bool cortar_con_curva(punto_mundo a, punto_mundo b, const lugar* e, punto_mundo& x) {
  const int n = muestras_de(e);
  if (n < 2) return false;
  punto_mundo previo = e->puntos[0];
  for (int j = 1; j < n; ++j) {
    const punto_mundo q = e->puntos[static_cast<size_t>(j)];
    // Pieces of E longer than 499 are passed over too, a tighter limit than the one in
    // pieza_saltada. `previo` moves on so that the next chord does not bridge the break.
    if (pieza_saltada(e, j) || distancia(previo, q) > 499.0) {
      previo = q;
      continue;
    }
    // `previo` stays where it is, so tiny pieces add up until the chord exceeds 0.1: samples at 0,
    // 0.06 and 0.12 give one chord from 0 to 0.12.
    if (!(distancia(previo, q) > 0.1)) continue;
    if (interseccion_segmentos(a, b, previo, q, x)) return true;
    previo = q;
  }
  return false;
}

// At most one point per chord: with two roots the first, with one the root the flag names.
bool una_raiz(int n, punto_mundo x1, punto_mundo x2, int cual, punto_mundo& x) {
  if (n == 2 || (n == 1 && cual == 0)) {
    x = x1;
    return true;
  }
  if (n == 1) {
    x = x2;
    return true;
  }
  return false;
}

bool cortar(punto_mundo a, punto_mundo b, const elem* e, punto_mundo& x) {
  punto_mundo x1, x2;
  int cual = 0;
  // x is meaningful only when the result is true: for an arc it is written before the test that
  // the root lies on the arc.
  switch (clase_de(e)) {
    case CLASE_RECTA: return interseccion_segmento_recta(a, b, pos(e), seg(e), x) != 0;
    case CLASE_SEMIRECTA: return interseccion_segmento_semirecta(a, b, pos(e), seg(e), x) != 0;
    case CLASE_SEGMENTO: return interseccion_segmentos(a, b, pos(e), seg(e), x) != 0;
    case CLASE_CIRCUNFERENCIA: {
      const int n = interseccion_circunferencia_segmento(seg(e), pos(e), a, b, x1, x2, cual);
      return una_raiz(n, x1, x2, cual, x);
    }
    case CLASE_ARCO: {
      if (e->tipo != TIPO_ARCO_TRES_PUNTOS) return false;
      const int n = interseccion_circunferencia_segmento(seg(e), pos(e), a, b, x1, x2, cual);
      return una_raiz(n, x1, x2, cual, x) && esta_en_arco_elemento(e, x);
    }
    case CLASE_CONICA: {
      // The cast below needs a record that carries coefficients, so conics of another type give no
      // crossing.
      if (e->tipo != TIPO_CONICA_CINCO_PUNTOS) return false;
      const auto* k = static_cast<const conica*>(e);
      const int n = interseccion_conica_segmento(k->coeficientes, a, b, x1, x2, cual);
      return una_raiz(n, x1, x2, cual, x);
    }
    case CLASE_LUGAR_GEOMETRICO: return cortar_con_curva(a, b, static_cast<const lugar*>(e), x);
    default: return false;
  }
}

// Raises the curve to half its length measure when that is more than it holds.
void afinar_por_longitud(lugar* c) {
  // A measure of 3000 asks for 1500 samples and raises a curve of 500; a measure of 800 asks for
  // 400 and leaves it as it is.
  const double mitad = std::trunc(longitud_curva_muestreada(c) / 2.0);
  if (mitad > c->num_pedidos)
    rehacer_muestras(c, static_cast<int>(std::min<double>(mitad, MAX_MUESTRAS_CURVA)));
}

}  // namespace

// --- The driver's sweep ---

int preparar_barrido(const lugar* l, barrido_lugar& b) {
  b = barrido_lugar{};
  // The sweep depends on what the base driver lies on; without such a support there is none. 1
  // means valor_barrido can be used with `b`, except for the grid, which has its own sampling.
  const elem* base = buscar_conductor_base(l);
  const elem* soporte = base ? base->padre1 : nullptr;
  if (!soporte) return 0;
  b.clase = clase_de(soporte);
  b.n = acotar_muestras(l->num_pedidos);
  switch (b.clase) {
    case CLASE_RECTA:
    case CLASE_SEMIRECTA: {
      // On a line or ray through two points the driver's parameter counts in spans between those
      // points; on the others the fixed world range of valor_barrido applies.
      b.dos_puntos =
          soporte->tipo == TIPO_RECTA_DOS_PUNTOS || soporte->tipo == TIPO_SEMIRECTA_DOS_PUNTOS;
      if (!b.dos_puntos) return 1;
      if (!soporte->padre1 || !soporte->padre2) return 0;
      // Points 100 apart give 3000 / 100 = 30, so a line is swept from -15 up to 15 spans.
      // Coincident points give a value that is not finite, and the sweep is refused.
      const double largo = b.clase == CLASE_RECTA ? 3000.0 : 1500.0;
      b.b = largo / distancia(pos(soporte->padre1), pos(soporte->padre2));
      return std::isfinite(b.b) ? 1 : 0;
    }
    case CLASE_POLIGONO:
      if (soporte->tipo != TIPO_POLIGONO) return 0;
      // The parameter runs over the sides, one unit for each vertex.
      b.b = static_cast<const poligono*>(soporte)->num_vertices;
      return 1;
    case CLASE_SEGMENTO:
    case CLASE_ARCO:
    case CLASE_LUGAR_GEOMETRICO:
    case CLASE_CIRCUNFERENCIA:
    case CLASE_CONICA:
    case CLASE_CUADRICULA: return 1;
    default: return 0;
  }
}

double valor_barrido(const barrido_lugar& b, int i) {
  // i must lie in [0, n), so dividing by n = 0 does not arise.
  const double n = b.n;
  switch (b.clase) {
    case CLASE_RECTA:
      // Stops one step short of the far end: with b = 30 and n = 4 the values are -15, -7.5, 0 and
      // 7.5.
      if (b.dos_puntos) return i * b.b / n - b.b / 2.0;
      return 3000.0 * i / n - 1500.0;
    case CLASE_SEMIRECTA:
      if (b.dos_puntos) return i * b.b / n;
      return 1500.0 * i / n;
    case CLASE_SEGMENTO:
    case CLASE_ARCO:
    // Open supports divide by n - 1 so that both ends are sampled: n = 3 gives 0, 0.5 and 1.
    case CLASE_LUGAR_GEOMETRICO: return b.n > 1 ? i / (n - 1.0) : 0.0;
    // Dividing by n avoids sampling the start twice: n = 4 gives 0, a quarter, a half and three
    // quarters of a turn.
    case CLASE_CIRCUNFERENCIA: return 2.0 * NUMERO_PI * i / n;
    case CLASE_CONICA: return 120.0 * i / n;
    case CLASE_POLIGONO: return b.b * i / n;
    default: return 0.0;
  }
}

void fijar_lugar_cerrado(lugar* l) {
  const elem* d = l->padre2;
  const elem* soporte = d ? d->padre1 : nullptr;
  switch (clase_de(soporte)) {
    case CLASE_POLIGONO:
    case CLASE_CIRCUNFERENCIA:
    case CLASE_CONICA: l->param1 = 1; return;
    default:
      // A driver on another locus inherits that locus's closed flag, which must therefore be up to
      // date.
      l->param1 = soporte && soporte->tipo == TIPO_LUGAR_GEOMETRICO && soporte->param1 == 1 ? 1 : 0;
  }
}

std::vector<elem*> elementos_de_muestra(lugar* l) { return preparar_rango(l).elementos; }

int se_salta_en_barrido(const elem* e, const lugar* l) {
  // Such a point is placed from the samples of this very locus, which are still being taken during
  // the sweep.
  if (e->tipo == TIPO_PUNTO_INTERSECCION) return e->padre1 == l || e->padre2 == l;
  return e->tipo == TIPO_LUGAR_GEOMETRICO || e->tipo == TIPO_NOMBRE;
}

int curva_ocupada(const elem* c) { return en(g_ocupadas, c) ? 1 : 0; }

// Costs are checked only for the outermost request. The check must come before the request
// registers itself, or it would see its own entry and skip the budget.
int trabajo_anidado() { return g_ocupadas.empty() && g_colocando.empty() ? 0 : 1; }

int dentro_del_presupuesto(int64_t coste) {
  // A cost equal to the budget is accepted; above it the user gets a message and the caller must
  // give up.
  if (coste <= g_presupuesto_muestreo) return 1;
  mensaje_estado(texto_propio_fijo(TEXTO_CURVA_DEMASIADO_COSTOSA));
  return 0;
}

void fijar_presupuesto_muestreo(int64_t evaluaciones) { g_presupuesto_muestreo = evaluaciones; }
int64_t presupuesto_muestreo() { return g_presupuesto_muestreo; }

curva_en_uso::curva_en_uso(const elem* c) : c_(c) { g_ocupadas.push_back(c); }
curva_en_uso::~curva_en_uso() {
  // Removes the latest entry for this curve, so an earlier one for the same curve stays.
  // std::next(i).base() turns the reverse position into the forward one that erase needs.
  const auto i = std::find(g_ocupadas.rbegin(), g_ocupadas.rend(), c_);
  if (i != g_ocupadas.rend()) g_ocupadas.erase(std::next(i).base());
}

// --- Loci ---

int es_lugar_posible(const peticion_construccion* p) {
  if (!p) return 0;
  elem* t = p->padre1;
  elem* d = p->padre2;
  if (!t || !d || (d->tipo != TIPO_PUNTO_EN_ELEMENTO && d->tipo != TIPO_PUNTO_EN_CUADRICULA))
    return 0;
  // Uses the marks stored in the elements themselves, so marks set by others are lost; they are
  // cleared again before returning.
  desmarcar_todo();
  marcar_dependientes(d);
  // The traced element must depend on the driver, otherwise moving the driver would not move it.
  int r = t->marca ? 1 : 0;
  if (r && d->tipo == TIPO_PUNTO_EN_CUADRICULA) {
    switch (clase_de(t)) {
      case CLASE_PUNTO:
      case CLASE_RECTA:
      case CLASE_SEMIRECTA:
      case CLASE_SEGMENTO:
      case CLASE_CIRCUNFERENCIA: break;
      default: r = 0;
    }
  }
  desmarcar_todo();
  return r;
}

void muestrear_lugar(lugar* l) {
  // A busy locus keeps the samples it has so far. One over budget is made undefined instead.
  if (!l || curva_ocupada(l)) return;
  if (!trabajo_anidado() && !dentro_del_presupuesto(coste_muestreo(l))) {
    l->definido = 0;
    return;
  }
  curva_en_uso uso(l);
  muestrear_lugar_sin_guardia(l);
}

void tomar_muestra_lugar(lugar* l, int& ultimo, int huecos) {
  if (!l || !lugar_muestreable(l) || curva_ocupada(l)) return;
  curva_en_uso uso(l);
  // Works out the range anew on each call and adds a single sample at the driver's present
  // position. num_puntos is left to the caller.
  const rango_lugar r = preparar_rango(l);
  tomar_muestra(r, ultimo, huecos);
}

int punto_de_lugar(lugar* l, double t, punto_mundo& x) {
  if (!l) return 0;
  elem* trazado = l->padre1;
  elem* d = l->padre2;
  // The guard stops a locus whose driver runs on itself from placing its own point without end.
  if (!trazado || !d || en(g_colocando, l)) return 0;
  if (!trabajo_anidado() && !dentro_del_presupuesto(coste_punto_de_lugar(l))) return 0;
  // From here to the pop_back there must be no early return, or the locus would stay barred from
  // placing points.
  g_colocando.push_back(l);
  // From the driver up to and including the traced element, or to the end when it is not met.
  auto evaluar_tramo = [&] {
    for (elem* e = d; e; e = e->siguiente) {
      evaluar_elemento(e);
      if (e == trazado) break;
    }
  };
  // The driver is moved to t, the result is read from the traced element, and a second run with
  // the old value brings the elements back. x is written only for a defined, finite point.
  const double guardado = d->y2;
  d->y2 = t;
  evaluar_tramo();
  int r = 0;
  if (trazado->definido && finito(pos(trazado))) {
    x = pos(trazado);
    r = 1;
  }
  d->y2 = guardado;
  evaluar_tramo();
  g_colocando.pop_back();
  return r;
}

int punto_en_curva_muestreada(lugar* l, double t, punto_mundo& x) {
  if (!l) return 0;
  // t means different things: for a graph the fraction of its domain from 0 to 1, for a locus the
  // driver's own parameter.
  if (es_grafica(l)) {
    punto_mundo m, a;
    if (!punto_de_grafica(l, t, m, a)) return 0;
    x = m;
    return 1;
  }
  return punto_de_lugar(l, t, x);
}

// --- Function graphs ---

void dominio_inicial_grafica(lugar* g) {
  if (!g) return;
  const funcion* f = funcion_de(g);
  const ejes* a = ejes_de(g->padre2);
  if (!f || !a) return;
  const punto_mundo o = pos(a->padre1);
  auto corte = [](const elem* eje, const recta_dos_puntos& borde, punto_mundo& x) {
    return eje && interseccion_rectas(pos(eje), seg(eje), borde.p1, borde.p2, x);
  };
  // The domain is kept as y1 for its start and x2 for its end. A value that is not finite, as from
  // a zero unit, leaves the previous domain.
  auto poner = [&](double inicio, double fin) {
    if (!std::isfinite(inicio) || !std::isfinite(fin)) return;
    g->y1 = inicio;
    g->x2 = fin;
  };
  // Edges: bottom, top, left, right.
  punto_mundo p, q;
  switch (f->param1) {
    case FUNCION_Y_DE_X:
      // Origin at 400, unit 50 and window edges at 0 and 800 give the domain -8 to 8.
      if (corte(a->eje_x, g_bordes_ventana[2], p) && corte(a->eje_x, g_bordes_ventana[3], q))
        poner((p.x - o.x) / a->unidad_x, (q.x - o.x) / a->unidad_x);
      return;
    case FUNCION_X_DE_Y:
      if (corte(a->eje_y, g_bordes_ventana[0], p) && corte(a->eje_y, g_bordes_ventana[1], q))
        poner((p.y - o.y) / a->unidad_y, (q.y - o.y) / a->unidad_y);
      return;
    case FUNCION_R_DE_W: {
      const int32_t u = g_doc_actual ? g_doc_actual->unidad_angulo : UNIDAD_ANGULO_RAD;
      // One full turn in the document's angle unit, because a_radianes converts from that unit
      // when the graph is evaluated.
      poner(0.0, u == UNIDAD_ANGULO_DEG ? 360.0 : u == UNIDAD_ANGULO_GRA ? 400.0 : 2.0 * NUMERO_PI);
      return;
    }
    case FUNCION_W_DE_R:
      // The radius runs from 0 to the farther edge: origin 400, unit 50, edges at 0 and 1000 give
      // 8 and 12, so 12.
      if (corte(a->eje_x, g_bordes_ventana[2], p) && corte(a->eje_x, g_bordes_ventana[3], q))
        poner(0.0,
              std::max(std::fabs((p.x - o.x) / a->unidad_x), std::fabs((q.x - o.x) / a->unidad_x)));
      return;
    default: return;
  }
}

void muestrear_grafica(lugar* g) {
  if (!g || curva_ocupada(g)) return;
  if (!trabajo_anidado() && !dentro_del_presupuesto(coste_muestreo(g))) {
    g->definido = 0;
    return;
  }
  muestrear_grafica_sin_guardia(g);
}

int punto_de_grafica(const lugar* g, double f, punto_mundo& mundo, punto_mundo& en_ejes_out) {
  funcion* fn = g ? funcion_de(g) : nullptr;
  const ejes* a = g ? ejes_de(g->padre2) : nullptr;
  if (!fn || !a) {
    mundo = en_ejes_out = {0.0, HUECO_GRAFICA};
    return 0;
  }
  const punto_mundo o = pos(a->padre1);
  // f = 0 is the start of the domain and f = 1 its end: from -8 to 8, f = 0.25 gives -4.
  const double v = g->y1 + (g->x2 - g->y1) * f;
  // evaluar_funcion answers -1 for success and leaves the value in slot 0.
  const bool bien = evaluar_funcion(*fn, v) == -1 && fn->constantes.size() > 0;
  // A failed evaluation leaves slot 0 as it was: that stale value is never read.
  const double h = bien ? fn->constantes[0] : 0.0;
  double x = 0.0, y = 0.0;
  bool hueco = !bien;
  switch (fn->param1) {
    case FUNCION_Y_DE_X:
      x = v;
      y = h;
      break;
    case FUNCION_X_DE_Y:
      x = h;
      y = v;
      break;
    case FUNCION_R_DE_W:
    case FUNCION_W_DE_R: {
      // A polar value this large gets the far point (999999, 999999) in both outputs instead of
      // the gap mark, and still returns 0.
      if (bien && h > 999999.0) {
        mundo = en_ejes_out = {999999.0, 999999.0};
        return 0;
      }
      const bool r_de_w = fn->param1 == FUNCION_R_DE_W;
      // One of v and h is the radius and the other the angle, depending on the kind of function;
      // only the angle is converted.
      const double radio = r_de_w ? h : v, angulo = a_radianes(r_de_w ? v : h);
      x = radio * std::cos(angulo);
      y = radio * std::sin(angulo);
      break;
    }
    default:
      x = v;
      hueco = true;
      break;
  }
  punto_mundo m{o.x + x * a->unidad_x, o.y + y * a->unidad_y};
  if (!hueco && finito(m) && std::isfinite(x) && std::isfinite(y)) {
    mundo = m;
    en_ejes_out = {x, y};
    return 1;
  }
  // A sample that is not a number becomes a gap too.
  if (!std::isfinite(x) || !std::isfinite(m.x)) {
    x = 0.0;
    m.x = o.x;
  }
  // The gap lives in y alone. x keeps its value where it is finite, so the sample still shows
  // where along the axis it fell.
  mundo = {m.x, HUECO_GRAFICA};
  en_ejes_out = {x, HUECO_GRAFICA};
  return 0;
}

int es_tramo_continuo(const lugar* g, int i) {
  if (!g || i < 0) return 0;
  funcion* f = funcion_de(g);
  const int64_t n = std::min<int64_t>({g->num_puntos, static_cast<int64_t>(g->puntos.size()),
                                       static_cast<int64_t>(g->puntos2.size())});
  // Piece i joins samples i and i + 1, so the last sample starts none.
  if (!f || i + 1 >= n) return 0;
  const punto_mundo a = g->puntos2[static_cast<size_t>(i)],
                    b = g->puntos2[static_cast<size_t>(i) + 1];
  // A piece that touches a gap sample has no end there.
  if (a.y == HUECO_GRAFICA || b.y == HUECO_GRAFICA) return 0;
  switch (f->param1) {
    // Judged in axis coordinates, where slopes are those of the function whatever the units drawn.
    // For x of y the two coordinates change roles.
    case FUNCION_Y_DE_X: return es_tramo_continuo_punto_medio(f, b.y, a.y, b.x, a.x);
    case FUNCION_X_DE_Y: return es_tramo_continuo_punto_medio(f, b.x, a.x, b.y, a.y);
    case FUNCION_R_DE_W:
    case FUNCION_W_DE_R:
      return distancia(g->puntos[static_cast<size_t>(i)], g->puntos[static_cast<size_t>(i) + 1]) <=
             999.0;
    default: return 1;
  }
}

int es_tramo_continuo_punto_medio(funcion* f, double yb, double ya, double xb, double xa) {
  double m = 0.0;
  if (!f || !pendiente({xa, ya}, {xb, yb}, m)) return 0;
  // Evaluates at the middle of the piece, which overwrites slot 0 of the function; a value the
  // caller still needs must be read before.
  if (evaluar_funcion(*f, xa + (xb - xa) / 2.0) != -1 || f->constantes.empty()) return 0;
  if (std::fabs(m) <= 4.0) return 1;
  const double v = f->constantes[0];
  if (ya == yb) return 1;
  // A steep piece is continuous only if the middle value lies strictly between the ends. 1/x from
  // -0.1 to 0.15 has ends -10 and 6.67 but 40 in the middle, so it is broken; x³ from 2 to 3 has
  // 15.6 between 8 and 27 and is kept.
  return std::min(ya, yb) < v && v < std::max(ya, yb) ? 1 : 0;
}

// --- Intersections with sampled curves ---

double longitud_curva_muestreada(const lugar* s) {
  const int n = muestras_de(s);
  double total = 0.0;
  for (int i = 0; i + 1 < n; ++i) {
    const size_t a = static_cast<size_t>(i), b = a + 1;
    const double d = distancia(s->puntos[a], s->puntos[b]);
    const bool hueco = s->colores[a] == HUECO_LUGAR || s->colores[b] == HUECO_LUGAR;
    // Tiny pieces, jumps and gaps count as 1, so a break cannot inflate the measure: pieces of
    // 0.5, 4 and 200 add up to 1 + 4 + 1 = 6.
    total += !hueco && d >= 1.0 && d < 10.0 ? d : 1.0;
  }
  return total;
}

void remuestrear_curva(lugar* s, int n) {
  if (!s || clase_de(s) != CLASE_LUGAR_GEOMETRICO || curva_ocupada(s)) return;
  curva_en_uso uso(s);
  rehacer_muestras(s, n);
}

int interseccion_curva_muestreada(lugar* s, elem* e, std::vector<punto_mundo>& resultado) {
  resultado.clear();
  if (!s || !e || s == e || clase_de(s) != CLASE_LUGAR_GEOMETRICO || curva_ocupada(s)) return 0;
  lugar* curva = clase_de(e) == CLASE_LUGAR_GEOMETRICO ? static_cast<lugar*>(e) : nullptr;
  if (curva && curva_ocupada(curva)) return 0;
  // Asked before the two curves are registered below, since afterwards the work would count as
  // nested.
  if (!trabajo_anidado() && !dentro_del_presupuesto(coste_interseccion_curva(s, e))) return 0;
  curva_en_uso uso_s(s), uso_e(e);

  const int32_t cuenta_s = s->num_pedidos;
  // Crossings are sought on chords, so the curve is refined first: at least 500 samples, more if
  // its length calls for it.
  if (cuenta_s < 500) rehacer_muestras(s, 500);
  afinar_por_longitud(s);
  int32_t cuenta_e = 0;
  if (curva) {
    cuenta_e = curva->num_pedidos;
    // The second curve is set to 500 even if it held more, then refined by its length.
    rehacer_muestras(curva, 500);
    afinar_por_longitud(curva);
  }

  const int n = muestras_de(s);
  std::vector<punto_mundo> hallados;
  if (n > 0) {
    punto_mundo previo = s->puntos[0];
    for (int i = 1; i < n; ++i) {
      const punto_mundo q = s->puntos[static_cast<size_t>(i)];
      if (pieza_saltada(s, i)) {
        previo = q;
        continue;
      }
      if (!(distancia(previo, q) > 0.1)) continue;
      punto_mundo x;
      // A crossing at a sample shared by two chords is found twice; the distance test keeps it
      // once.
      if (cortar(previo, q, e, x) && finito(x) &&
          std::none_of(hallados.begin(), hallados.end(),
                       [&](punto_mundo h) { return distancia(h, x) < TOL_COINCIDENCIA; }))
        hallados.push_back(x);
      previo = q;
    }
  }

  // Puts back the count from before the refinement, so the drawing keeps its sampling. This must
  // follow the walk, which reads the refined samples.
  if (s->num_pedidos != cuenta_s) rehacer_muestras(s, cuenta_s);
  if (curva) rehacer_muestras(curva, cuenta_e);
  // The points stand in the order they are met along S; evaluar_interseccion_lugar picks them by
  // that position.
  resultado = std::move(hallados);
  return static_cast<int>(resultado.size());
}

void evaluar_interseccion_lugar(elem* e) {
  // Here `medida` is a flag: an earlier sibling already placed this point in the same walk over
  // the same curves. It is cleared so that the next evaluation computes again.
  if (e->medida != 0) {
    e->medida = 0;
    return;
  }
  elem* a = e->padre1;
  elem* b = e->padre2;
  // With two curves the first parent is the one walked, which also settles the order of the
  // points.
  const bool primero = clase_de(a) == CLASE_LUGAR_GEOMETRICO;
  std::vector<punto_mundo> puntos;
  const int n =
      interseccion_curva_muestreada(static_cast<lugar*>(primero ? a : b), primero ? b : a, puntos);
  // One calculation serves this point and those after it in the list that share the pair of
  // parents, in either order.
  for (elem* x = e; x; x = x->siguiente) {
    if (x->tipo != TIPO_PUNTO_INTERSECCION || x->param1 != INTER_LUGAR) continue;
    if (!((x->padre1 == a && x->padre2 == b) || (x->padre1 == b && x->padre2 == a))) continue;
    // param2 is the position in the list of crossings. With 2 found, 0 and 1 are placed and 2
    // becomes undefined.
    if (x->param2 >= 0 && x->param2 < n) {
      const punto_mundo p = puntos[static_cast<size_t>(x->param2)];
      x->x1 = p.x;
      x->y1 = p.y;
      x->definido = 1;
    } else {
      x->definido = 0;
    }
    // The point being evaluated is not flagged, or its next evaluation would be skipped.
    if (x != e) x->medida = 1;
  }
}
