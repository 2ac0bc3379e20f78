// Picking: the near rule, the hit tests and boxes of every kind, and the pick under the pointer.
#include "view/deteccion.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <initializer_list>
#include <vector>

#include "model/conicas.h"
#include "model/copias.h"
#include "model/documento.h"
#include "model/enganches.h"
#include "model/evaluador.h"
#include "model/formulario.h"
#include "model/geometria.h"
#include "model/herramientas.h"
#include "model/intersecciones.h"
#include "model/lugares.h"
#include "model/posiciones.h"
#include "model/puntos_interseccion.h"
#include "platform/lienzo.h"
#include "view/fuentes.h"
#include "view/lugares_curvas.h"
#include "view/pintores_texto.h"
#include "view/textos.h"
#include "view/vista.h"

// ---- Hit tests of the other kinds ----

int distancia_a_semirecta(punto_mundo p, punto_mundo a, punto_mundo b, double& d) {
  // Written as a negated comparison so that a NaN distance is refused along with coinciding A and
  // B.
  if (!(distancia(a, b) >= TOL_COINCIDENCIA)) return 0;
  // The probe line through P is vertical for a flatter ray and horizontal for a steeper one, so it
  // never runs parallel to the ray. For a ray from (0,0) through (10,0) and P (5,3), the line x =
  // 5 meets it at (5,0) and d is 3.
  const punto_mundo q =
      es_mas_horizontal(a, b) ? punto_mundo{p.x, p.y + 1.0} : punto_mundo{p.x + 1.0, p.y};
  punto_mundo f;
  if (!interseccion_recta_semirecta(p, q, a, b, f)) return 0;
  d = distancia(p, f);
  return 1;
}

// Sides are tried in index order and the first near one wins, even if a later side is nearer. lado
// is written only on a hit.
int cerca_de_poligono(const poligono* p, punto_mundo x, int& lado) {
  // The vertex count is stored apart from the array of sides, so it is clamped to the array size
  // before it is used as an index bound.
  const int n = static_cast<int>(
      std::clamp<int64_t>(p->num_vertices, 0, static_cast<int64_t>(p->lados.size())));
  for (int i = 0; i < n; ++i) {
    const elem& l = p->lados[static_cast<size_t>(i)];
    // The ends of a side are read through its two parents, so a side lacking either has no
    // position to test.
    if (!l.padre1 || !l.padre2) continue;
    if (cerca_de_segmento(posicion_elemento(l.padre2), posicion_elemento(l.padre1), x)) {
      lado = i;
      return 1;
    }
  }
  return 0;
}

int cerca_de_circunferencia(punto_mundo q, punto_mundo c, punto_mundo p) {
  const double r = distancia(c, q);
  // The gap between P and the circle line is scaled before it meets the tolerance. With radius 10,
  // P at 11.5 from the centre and scale 2, d is 3. A point well inside the circle is a miss, since
  // only the line counts.
  const double d = std::fabs(distancia(c, p) - r) * g_escala_dibujo;
  return r >= 4.0 ? d < g_distancia_deteccion : d < g_distancia_deteccion + 1;
}

int distancia_a_arco(const elem* arco, punto_mundo p, double& d) {
  if (!arco->padre1 || !arco->padre2 || !arco->padre3) return 0;
  const punto_mundo c{arco->x1, arco->y1};
  const double r = distancia(c, {arco->x2, arco->y2});
  const double cp = distancia(c, p);
  // A point at the centre has no direction in which to be projected onto the circle.
  if (!(cp >= TOL_COINCIDENCIA)) return 0;
  // P is moved along its radius onto the circle, and that point decides whether P lies over the
  // arc. With radius 5 and P at 7 from the centre, the point tested is at 5 in the same direction
  // and d becomes 2.
  const punto_mundo x = punto_a_distancia(r, c, p);
  if (!esta_en_arco(posicion_elemento(arco->padre1), posicion_elemento(arco->padre2),
                    posicion_elemento(arco->padre3), x))
    return 0;
  d = std::fabs(cp - r);
  return 1;
}

namespace {

// The tick index nearest v along an axis of origin o and tick spacing s; 0 when the spacing or
// the quotient cannot make an index (a zero unit, a point far off).
int64_t indice_de_marca(double v, double o, double s) {
  // The negated test also refuses a NaN spacing.
  if (!(s > 0.0) || !std::isfinite(s)) return 0;
  const double q = (v - o) / s;
  // The bound keeps the cast to an integer in range. For v 148, o 0 and s 50 the quotient is 2.96,
  // which rounds to index 3.
  if (!std::isfinite(q) || std::fabs(q) > 1e9) return 0;
  return static_cast<int64_t>(std::round(q));
}

}  // namespace

// It compares one coordinate at a time and does not check that P is near an axis line, so
// cerca_de_ejes calls it only after such a hit.
int detectar_marca_eje(ejes* a, punto_mundo p) {
  // Clearing the mark here matters because es_de_texto_preferido reads it later; a tick left over
  // from the move tool would give the axes priority under another tool.
  if (g_formulario->herramienta != HERR_MOVER || !a->padre1) {
    a->marca_senalada = 0;
    return 0;
  }
  const punto_mundo o = posicion_elemento(a->padre1);
  const double margen = g_distancia_deteccion + 2.0;
  // paso_marcas gives the tick step in axis units, and multiplying by the unit length gives the
  // spacing in world units. A step of 2 with a unit of 25 puts ticks 50 apart, and the tick of
  // index 3 has the value 6.
  const double px = paso_marcas(a->unidad_x), py = paso_marcas(a->unidad_y);
  const double sx = px * a->unidad_x, sy = py * a->unidad_y;
  // Index 0 is both the origin and the answer of indice_de_marca for unusable input, so neither is
  // ever reported as a tick.
  if (const int64_t i = indice_de_marca(p.x, o.x, sx);
      i != 0 && std::fabs(p.x - (double(i) * sx + o.x)) < margen) {
    a->marca_senalada = 1;
    a->valor_marca = double(i) * px;
    return 1;
  }
  if (const int64_t i = indice_de_marca(p.y, o.y, sy);
      i != 0 && std::fabs(p.y - (double(i) * sy + o.y)) < margen) {
    a->marca_senalada = 1;
    a->valor_marca = double(i) * py;
    return 1;
  }
  a->marca_senalada = 0;
  return 0;
}

// Around the origin both axes may be near, and the X axis wins because it is tested first. On a
// miss eje_senalado and marca_senalada keep their earlier values, so they mean something only
// after a hit.
elem* cerca_de_ejes(ejes* a, punto_mundo p) {
  if (!a->padre1 || !a->eje_x || !a->eje_y) return nullptr;
  const punto_mundo o = posicion_elemento(a->padre1);
  double d = 0.0;
  if (distancia_a_recta(p, o, segundo_punto_elemento(a->eje_x), d) && esta_cerca(d)) {
    a->eje_senalado = 1;
    detectar_marca_eje(a, p);
    return a->eje_x;
  }
  if (distancia_a_recta(p, o, segundo_punto_elemento(a->eje_y), d) && esta_cerca(d)) {
    a->eje_senalado = 0;
    detectar_marca_eje(a, p);
    return a->eje_y;
  }
  return nullptr;
}

namespace {

bool herramienta_de_familias(int32_t h) {
  return h == HERR_MOVER || h == HERR_TRAZA || h >= HERR_MACRO;
}

}  // namespace

// A hit gives the indices of the two samples that bound the touched stretch. Loci traced by points
// or functions are tested as a polyline, the others as a family with one curve for each sample.
int cerca_de_lugar(const lugar* l, punto_mundo p, int& cuerda, int& siguiente) {
  // Samples, second points and colours are parallel arrays. Limiting the count to the shortest of
  // them makes one index valid in all three.
  const int64_t tope =
      std::min({static_cast<int64_t>(l->puntos.size()), static_cast<int64_t>(l->puntos2.size()),
                static_cast<int64_t>(l->colores.size())});
  const int n = static_cast<int>(std::clamp<int64_t>(l->num_puntos, 0, tope));
  const int32_t herr = g_formulario->herramienta;
  auto pt = [&](int i) { return l->puntos[static_cast<size_t>(i)]; };
  auto p2 = [&](int i) { return l->puntos2[static_cast<size_t>(i)]; };
  // A sample whose colour is HUECO_LUGAR is a break in the locus, and no chord may start or end
  // there.
  auto hueco = [&](int i) { return l->colores[static_cast<size_t>(i)] == HUECO_LUGAR; };
  auto dar = [&](int i, int j) {
    cuerda = i;
    siguiente = j;
    return 1;
  };
  // The class of the traced element decides how the samples are read: as points of one curve, or
  // as defining points of many curves.
  const int32_t trazado = clase_de(l->padre1);
  const bool grafica = l->tipo == TIPO_REPRESENTACION_FUNCION;
  if (grafica || trazado == CLASE_PUNTO || trazado == CLASE_FUNCION) {
    // When the moving point runs over a grid, neighbouring samples need not be neighbours on a
    // curve, so each is tested as a separate dot.
    if (l->padre2 && l->padre2->tipo == TIPO_PUNTO_EN_CUADRICULA) {
      if (!herramienta_de_familias(herr)) return 0;
      for (int i = 0; i < n; ++i)
        if (esta_cerca(distancia(pt(i), p))) return dar(i, std::min(i + 1, n - 1));
      return 0;
    }
    for (int i = 0; i + 1 < n; ++i) {
      if (hueco(i) || hueco(i + 1)) continue;
      if (cerca_de_segmento(pt(i + 1), pt(i), p)) {
        // A chord near P may bridge a jump rather than follow the curve. Graphs ask
        // es_tramo_continuo about it, and other loci accept only chords shorter than 999 world
        // units.
        if (grafica ? es_tramo_continuo(l, i) != 0 : distancia(pt(i), pt(i + 1)) < 999.0)
          return dar(i, i + 1);
      }
      // The sample itself can still be hit when its chord was refused as a jump.
      if (esta_cerca(distancia(pt(i), p))) return dar(i, i + 1);
    }
    // With param1 at 1 the locus is closed, so the chord from the last sample back to the first
    // counts too. For 100 samples it is reported as the pair 99, 0.
    if (l->param1 == 1 && n > 1 && !hueco(n - 1) && !hueco(0) &&
        distancia(pt(n - 1), pt(0)) < 999.0 && cerca_de_segmento(pt(0), pt(n - 1), p))
      return dar(n - 1, 0);
    return 0;
  }
  // Families of curves can be picked only with the move, trace and macro-range tools; any other
  // tool gets a miss.
  if (!herramienta_de_familias(herr)) return 0;
  for (int i = 0; i < n; ++i) {
    double d = 0.0;
    bool tocado = false;
    switch (trazado) {
      // Each sample pair defines one curve of the family: two points of a line, origin and second
      // point of a ray, ends of a segment, or centre and a point of a circle.
      case CLASE_RECTA: tocado = distancia_a_recta(p, pt(i), p2(i), d) && esta_cerca(d); break;
      case CLASE_SEMIRECTA:
        tocado = distancia_a_semirecta(p, pt(i), p2(i), d) && esta_cerca(d);
        break;
      case CLASE_SEGMENTO: tocado = cerca_de_segmento(p2(i), pt(i), p); break;
      case CLASE_CIRCUNFERENCIA: tocado = cerca_de_circunferencia(p2(i), pt(i), p); break;
      case CLASE_POLIGONO:
      case CLASE_ARCO:
      case CLASE_LUGAR_GEOMETRICO:
      case CLASE_CONICA:
        // These classes need more than two points for each curve, so the whole family is walked in
        // one call. The case returns either way on the first turn of the loop. The pair 0, 1 is a
        // fixed answer, since no single sample is identified. Without a drawing surface there is
        // no hit.
        if (g_mapas_bits[0]) {
          double dist = 0.0;
          if (recorrer_lugar_de_curvas(*g_mapas_bits[0], const_cast<lugar*>(l), l->color, dist, p,
                                       1, MODO_COPIA))
            return dar(0, 1);
        }
        return 0;
      default: return 0;
    }
    if (tocado) return dar(i, std::min(i + 1, n - 1));
  }
  return 0;
}

// ---- Boxes of the text-like kinds ----

namespace {

// An element without a font of its own takes the form's font for names or, for any other class,
// the one for numbers.
const tFont& fuente_etiqueta_de(const elem* e) {
  if (e->fuente) return *e->fuente;
  return clase_de(e) == CLASE_NOMBRE ? g_formulario->fuente_nombres : g_formulario->fuente_numeros;
}

// Width and character height of a text in a font, measured on the drawing surface as painters
// write it. Without a surface only the height is known.
struct medida_texto {
  int ancho = 0;
  int alto = 0;
};

medida_texto medir(const tFont& f, const std::string& t) {
  fuente_lienzo fl;
  aplicar_tfont(fl, f);
  // The screen adjustment has to come before measuring, or the box would not match the size of the
  // painted text.
  ajustar_fuente_pantalla(fl);
  medida_texto m{0, alto_fuente_pixeles(fl.tamano)};
  if (Lienzo* c = g_mapas_bits[0]) {
    // The font stays set on the surface after the call, and caja_de_texto relies on that.
    c->fuente = fl;
    m.ancho = c->TextWidth(t);
  }
  return m;
}

// The anchor x2, y2 is the top-left corner, and world y grows upwards, so the height is
// subtracted. With the anchor at (10,100), width 30 and character height 12, the opposite corner
// is (40,84), including 4 units of extra depth.
void caja_de_etiqueta(const elem* e, const tFont& f, const std::string& t, punto_mundo& a,
                      punto_mundo& b) {
  const medida_texto m = medir(f, t);
  a = {e->x2, e->y2};
  b = {e->x2 + m.ancho, e->y2 - m.alto - 4};
}

bool en_caja(punto_mundo a, punto_mundo b, punto_mundo p) {
  // The test takes left, right, bottom and top in that order, hence the swapped y values.
  return esta_en_rectangulo(a.x, b.x, b.y, a.y, p) != 0;
}

// An operand of the calculation being edited cannot be one of its own dependants.
bool editado_por_calculadora(const elem* e) {
  const datos_formulario& f = *g_formulario;
  return e->marca && f.ver_calculadora && f.elemento_editado_calculadora;
}

// A single coordinate is shown with the decimals and font of the coordinates element that holds
// it, found in padre2.
const elem* dueno_de_parte(const elem* e) {
  if ((e->tipo == TIPO_COORDENADA_X || e->tipo == TIPO_COORDENADA_Y) && e->padre2) return e->padre2;
  return e;
}

}  // namespace

// The parts are joined as label, value, space and unit. The space is added even when the unit is
// empty, and since caja_de_numero measures this string, it widens the box as well.
std::string texto_mostrado_numero(const elem* e) {
  const elem* d = dueno_de_parte(e);
  std::string s =
      e->param1 == VALOR_INDEFINIDO ? texto_mensaje(1092) : texto_valor(e->x1, d->decimales);
  s += ' ';
  s += texto_unidad(e);
  if (e->etiqueta) s = e->etiqueta->texto + s;
  return s;
}

int32_t ancho_texto_lineas(const texto* t) {
  const tFont propia{};
  const tFont& f = t->fuente_texto ? *t->fuente_texto : propia;
  // param1 holds the number of lines and is clamped to the lines really stored. With no lines the
  // width is 0.
  const size_t n =
      static_cast<size_t>(std::clamp<int64_t>(t->param1, 0, int64_t(t->lineas.size())));
  int32_t w = 0;
  for (size_t i = 0; i < n; ++i) w = std::max(w, medir(f, t->lineas[i]).ancho);
  return w;
}

void caja_de_texto(const texto* t, punto_mundo& a, punto_mundo& b) {
  const tFont propia{};
  const tFont& f = t->fuente_texto ? *t->fuente_texto : propia;
  // This call also selects the text's font on the surface, which the TextHeight call below needs.
  // Its own result serves when there is no surface.
  int alto = medir(f, "Wg").alto;
  if (Lienzo* c = g_mapas_bits[0]) alto = c->TextHeight("Wg");
  const int64_t lineas = std::clamp<int64_t>(t->param1, 0, int64_t(t->lineas.size()));
  a = {t->x1, t->y1};
  // Lines are stacked downwards from y1: three lines of height 15 with y1 at 100 put the bottom at
  // 55.
  b = {t->x1 + ancho_texto_lineas(t), t->y1 - double(lineas) * alto};
}

// A name is anchored at its own position field rather than at x2, y2, and its box has no extra
// depth.
void caja_de_nombre(const nombre* n, punto_mundo& a, punto_mundo& b) {
  const medida_texto m = medir(fuente_etiqueta_de(n), n->texto);
  a = n->posicion;
  b = {a.x + m.ancho, a.y - m.alto};
}

void caja_de_numero(const elem* e, punto_mundo& a, punto_mundo& b) {
  caja_de_etiqueta(e, fuente_etiqueta_de(dueno_de_parte(e)), texto_mostrado_numero(e), a, b);
}

void caja_de_funcion(const funcion* f, punto_mundo& a, punto_mundo& b) {
  caja_de_etiqueta(f, fuente_etiqueta_de(f), f->etiqueta ? f->etiqueta->texto : texto_expresion(f),
                   a, b);
}

void caja_de_propiedad(const comprop* c, punto_mundo& a, punto_mundo& b) {
  caja_de_etiqueta(c, fuente_etiqueta_de(c), c->param1 == 1 ? c->texto_si : c->texto_no, a, b);
}

// x1 and y1 are the width and height of a cell. A horizontal table swaps the roles of the counts:
// with num_filas 5, num_columnas 2 and cells of 40 by 20, the box is 200 wide and 40 deep.
void caja_de_tabla(const tabla* t, punto_mundo& a, punto_mundo& b) {
  const bool horizontal = t->param1 == TABLA_HORIZONTAL;
  const double columnas = horizontal ? t->num_filas : t->num_columnas;
  const double filas = horizontal ? t->num_columnas : t->num_filas;
  a = {t->x2, t->y2};
  b = {t->x2 + t->x1 * columnas, t->y2 - t->y1 * filas};
}

void caja_de_coordenadas(coordenadas* c, punto_mundo& a, punto_mundo& b) {
  std::string t;
  // The text can only be built with a surface; without one it stays empty and the box has no
  // width.
  if (g_mapas_bits[0]) t = texto_coordenadas(*g_mapas_bits[0], c);
  caja_de_etiqueta(c, fuente_etiqueta_de(c), t, a, b);
}

void caja_de_ecuacion(const ecuacion* e, punto_mundo& a, punto_mundo& b) {
  caja_de_etiqueta(e, fuente_etiqueta_de(e), e->texto, a, b);
}

void caja_de_boton(const boton* bo, punto_mundo& a, punto_mundo& b) {
  // The text is trimmed and then given one space on each side, and the box is measured with both
  // spaces.
  caja_de_etiqueta(bo, fuente_etiqueta_de(bo), " " + recortar(bo->texto) + " ", a, b);
}

int cerca_de_texto(const texto* t, punto_mundo p) {
  punto_mundo a, b;
  caja_de_texto(t, a, b);
  return en_caja(a, b, p);
}

int cerca_de_nombre(const nombre* n, punto_mundo p) {
  punto_mundo a, b;
  caja_de_nombre(n, a, b);
  return en_caja(a, b, p);
}

int cerca_de_numero(const elem* e, punto_mundo p) {
  // Refusing the hit here keeps the user from choosing an operand that would make the calculation
  // depend on itself.
  if (editado_por_calculadora(e)) return 0;
  punto_mundo a, b;
  caja_de_numero(e, a, b);
  return en_caja(a, b, p);
}

int cerca_de_funcion(const funcion* f, punto_mundo p) {
  if (editado_por_calculadora(f)) return 0;
  punto_mundo a, b;
  caja_de_funcion(f, a, b);
  return en_caja(a, b, p);
}

int cerca_de_propiedad(const comprop* c, punto_mundo p) {
  punto_mundo a, b;
  caja_de_propiedad(c, a, b);
  return en_caja(a, b, p);
}

int cerca_de_tabla(const tabla* t, punto_mundo p) {
  punto_mundo a, b;
  caja_de_tabla(t, a, b);
  return en_caja(a, b, p);
}

int cerca_de_coordenadas(coordenadas* c, punto_mundo p) {
  punto_mundo a, b;
  caja_de_coordenadas(c, a, b);
  return en_caja(a, b, p);
}

int cerca_de_ecuacion(const ecuacion* e, punto_mundo p) {
  punto_mundo a, b;
  caja_de_ecuacion(e, a, b);
  return en_caja(a, b, p);
}

// Two zones are tested. The bare box sets param1, while the result uses a box 3 units wider on
// each side, so a hit on the rim returns 1 with param1 at 0.
int cerca_de_boton(boton* bo, punto_mundo p) {
  punto_mundo a, b;
  caja_de_boton(bo, a, b);
  bo->param1 = en_caja(a, b, p) ? 1 : 0;
  return en_caja({a.x - 3, a.y + 3}, {b.x + 3, b.y - 3}, p);
}

int cerca_de_bitmap(const elem* b, punto_mundo p) {
  return esta_en_caja({b->x1, b->y1}, {b->x2, b->y2}, p);
}

// ---- The pick ----

int32_t g_varios_candidatos = 0;
elem* g_ultimo_bajo_cursor = nullptr;
// Four records are enough because buscar_interseccion_cercana evaluates at most four crossings,
// the limit for two conics.
std::array<elem, 4> g_intersecciones_sonda{};

namespace {

// The side of a polygon that picking last noted in its x1; null when x1 is no side index.
elem* lado_senalado(elem* e) {
  if (e->tipo != TIPO_POLIGONO) return e;
  auto* p = static_cast<poligono*>(e);
  const int64_t n = std::min<int64_t>(p->num_vertices, static_cast<int64_t>(p->lados.size()));
  // x1 is a floating-point field used here as an index, so NaN, infinite, negative and too large
  // values are refused before the cast.
  if (!std::isfinite(p->x1) || p->x1 < 0 || p->x1 >= double(n)) return nullptr;
  return &p->lados[static_cast<size_t>(p->x1)];
}

int32_t clase_operando(const elem* e) { return clase_de(e); }

}  // namespace

// Only the first two candidates are considered. A returned pointer refers to a scratch record that
// the next search may overwrite, so a caller that wants to keep the point must copy it.
elem* buscar_interseccion_cercana(std::array<elem*, 101>& candidatos, double x, double y) {
  elem* a = candidatos[0] ? lado_senalado(candidatos[0]) : nullptr;
  elem* b = candidatos[1] ? lado_senalado(candidatos[1]) : nullptr;
  if (!a || !b) return nullptr;
  const punto_mundo p{x, y};
  elem prueba{};
  prueba.padre1 = a;
  prueba.padre2 = b;
  // A throwaway record asks first whether this pair of classes can cross at all, before any
  // scratch record is touched.
  if (clasificar_interseccion(&prueba, 0) == INTER_NINGUNA) return nullptr;
  const int32_t ka = clase_operando(a), kb = clase_operando(b);
  if (ka == CLASE_LUGAR_GEOMETRICO || kb == CLASE_LUGAR_GEOMETRICO) {
    // The second candidate is the locus when both are.
    elem* l = kb == CLASE_LUGAR_GEOMETRICO ? b : a;
    elem* c = l == b ? a : b;
    std::vector<punto_mundo> cortes;
    const int m = interseccion_curva_muestreada(static_cast<lugar*>(l), c, cortes);
    double mejor = 9999.0;
    int indice = -1;
    for (int i = 0; i < m; ++i) {
      // Both conditions are needed: the crossing must be within reach of the pointer and nearer
      // than the best one so far.
      const double d = distancia(cortes[static_cast<size_t>(i)], p);
      if (d < mejor && esta_cerca(d)) {
        mejor = d;
        indice = i;
      }
    }
    if (indice < 0) return nullptr;
    elem& s = g_intersecciones_sonda[0];
    s = elem{};
    s.tipo = TIPO_INTERSECCION;
    s.padre1 = l;
    s.padre2 = c;
    s.param1 = INTER_LUGAR;
    // The index of the crossing is stored so that the record tells which of the several cuts with
    // the locus was picked.
    s.param2 = indice;
    s.medida = 0;
    s.x1 = cortes[static_cast<size_t>(indice)].x;
    s.y1 = cortes[static_cast<size_t>(indice)].y;
    s.definido = 1;
    s.color = g_formulario->colores_clase[CLASE_PUNTO];
    return &s;
  }
  // This is the largest number of crossings for the pair: 4 with a conic, 2 with a circle or arc,
  // otherwise 1. Conics are tested first, so a conic with a circle gets 4.
  int raices = 1;
  if (ka == CLASE_CONICA || kb == CLASE_CONICA)
    raices = 4;
  else if (ka == CLASE_CIRCUNFERENCIA || kb == CLASE_CIRCUNFERENCIA || ka == CLASE_ARCO ||
           kb == CLASE_ARCO)
    raices = 2;
  double mejor = 9999.0;
  elem* elegido = nullptr;
  for (int i = 0; i < raices; ++i) {
    // Each root has its own record, so elegido stays valid while later roots are evaluated.
    elem& s = g_intersecciones_sonda[static_cast<size_t>(i)];
    s = elem{};
    s.tipo = TIPO_PUNTO_INTERSECCION;
    s.padre1 = a;
    s.padre2 = b;
    // The parents must already be set, because the classification reads them from the record.
    s.param1 = clasificar_interseccion(&s, i);
    s.param2 = INTER_OFRECIDA;
    // The cursor message names it in the colour new points take.
    s.color = g_formulario->colores_clase[CLASE_PUNTO];
    evaluar_elemento(&s);
    // The record carries the type of a real intersection point only while it is evaluated;
    // afterwards it takes the type of an offered one.
    s.tipo = TIPO_INTERSECCION;
    if (!s.definido) continue;
    const double d = distancia({s.x1, s.y1}, p);
    if (d < mejor && esta_cerca(d)) {
      mejor = d;
      elegido = &s;
    }
  }
  return elegido;
}

namespace {

bool en(int32_t h, std::initializer_list<int32_t> lista) {
  return std::find(lista.begin(), lista.end(), h) != lista.end();
}

// With these tools a hit on a polygon yields the side itself instead of the polygon. For axial
// symmetry this holds only once one element has been chosen, that is, for the second pick.
bool lado_como_candidato(int32_t h) {
  return en(h, {HERR_RECTA_PARALELA, HERR_RECTA_PERPENDICULAR, HERR_INTERSECCION,
                HERR_COMPROBAR_PARALELISMO, HERR_COMPROBAR_PERPENDICULARIDAD,
                HERR_COMPROBAR_PERTENENCIA, HERR_PENDIENTE}) ||
         (h == HERR_SIMETRIA_AXIAL && g_num_elegidos == 1);
}

// These tools receive the axes as one element, while the rest receive the single axis line that
// was hit. A macro gets the whole axes only when its next expected initial object, at index
// g_num_elegidos, is of that class.
bool ejes_enteros(int32_t h) {
  if (en(h, {HERR_MOVER, HERR_PUNTO_CON_COORDENADAS, HERR_REPRESENTAR_PUNTOS,
             HERR_ECUACION_COORDENADAS, HERR_CUADRICULA, HERR_REPRESENTAR_FUNCION,
             HERR_MACRO_INICIALES, HERR_MACRO_FINALES, HERR_BOTON_OCULTAR_VER, HERR_OCULTAR_VER,
             HERR_EDITAR_ELEMENTO, HERR_ELIMINAR_ELEMENTO, HERR_COLOR, HERR_LINEA_NORMAL,
             HERR_LINEA_PUNTEADA, HERR_LINEA_RAYA_PUNTO, HERR_LINEA_GRUESA}))
    return true;
  const macro* m = g_formulario->macro_elegida;
  if (h != HERR_MACRO || !m) return false;
  const int64_t k = g_num_elegidos;
  return k >= 0 && k < static_cast<int64_t>(m->clases_iniciales.size()) &&
         m->clases_iniciales[static_cast<size_t>(k)] == CLASE_EJES;
}

bool coordenadas_por_partes(int32_t h) {
  return en(h, {HERR_GIRO, HERR_HOMOTECIA, HERR_PUNTO_DESPLAZADO, HERR_PUNTO_CON_COORDENADAS,
                HERR_CALCULAR, HERR_PARAMETRO, HERR_FUNCION, HERR_TABLA, HERR_MACRO,
                HERR_COLOR_PARAMETRICO, HERR_COLOR_RELLENO_PARAMETRICO});
}

// The ranges depend on the numeric values of the tool constants, so renumbering tools or inserting
// one changes which of them offer intersections. Tool 33, for instance, is left out between 32 and
// 34.
bool ofrece_interseccion(int32_t h) {
  return (h >= 1 && h <= 17) || (h >= 25 && h <= 32) || (h >= 34 && h <= 44) ||
         (h >= 47 && h <= 49);
}

bool es_mostrable(const elem* e) { return e->visible == VISIBLE_SI || g_formulario->ver_ocultos; }

}  // namespace

bool nodo_de_cuadricula(const elem* g, punto_mundo p, punto_mundo& w) {
  const elem* a = g->padre1;
  if (!a || a->tipo != TIPO_EJES || !a->padre1) return false;
  const auto* ej = static_cast<const ejes*>(a);
  // The nearest node comes back in axis units and is then scaled and shifted to world coordinates.
  // Node (2,-1) with units of 30 and origin (100,50) becomes (160,20).
  const punto_mundo n = ajustar_a_cuadricula(g, p);
  const punto_mundo o = posicion_elemento(a->padre1);
  w = {n.x * ej->unidad_x + o.x, n.y * ej->unidad_y + o.y};
  return std::isfinite(w.x) && std::isfinite(w.y);
}

namespace {

// The entry the first pass makes for e under P, or null on a miss.
elem* probar_primera_pasada(elem* e, punto_mundo p, int32_t herr) {
  double d = 0.0;
  switch (clase_de(e)) {
    case CLASE_PUNTO: return esta_cerca(distancia({e->x1, e->y1}, p)) ? e : nullptr;
    case CLASE_RECTA:
      return distancia_a_recta(p, {e->x1, e->y1}, {e->x2, e->y2}, d) && esta_cerca(d) ? e : nullptr;
    case CLASE_SEMIRECTA:
      return distancia_a_semirecta(p, {e->x1, e->y1}, {e->x2, e->y2}, d) && esta_cerca(d) ? e
                                                                                          : nullptr;
    case CLASE_SEGMENTO:
      if (!e->padre1 || !e->padre2) return nullptr;
      return cerca_de_segmento(posicion_elemento(e->padre2), posicion_elemento(e->padre1), p)
                 ? e
                 : nullptr;
    case CLASE_POLIGONO: {
      if (e->tipo != TIPO_POLIGONO) return nullptr;
      auto* pol = static_cast<poligono*>(e);
      int lado = 0;
      if (!cerca_de_poligono(pol, p, lado)) return nullptr;
      if (lado_como_candidato(herr)) return &pol->lados[static_cast<size_t>(lado)];
      // The side index is left in x1 so that lado_senalado can find the side again when an
      // intersection is sought.
      pol->x1 = lado;
      return e;
    }
    case CLASE_CIRCUNFERENCIA:
      return cerca_de_circunferencia({e->x2, e->y2}, {e->x1, e->y1}, p) ? e : nullptr;
    case CLASE_ARCO: return distancia_a_arco(e, p, d) && esta_cerca(d) ? e : nullptr;
    case CLASE_ANGULO: return distancia_a_marca_angulo(e, p, d) && esta_cerca(d) ? e : nullptr;
    case CLASE_LUGAR_GEOMETRICO: {
      int c = 0, sig = 0;
      return cerca_de_lugar(static_cast<lugar*>(e), p, c, sig) ? e : nullptr;
    }
    case CLASE_NOMBRE:
      return e->tipo == TIPO_NOMBRE && e->param1 != 0 && cerca_de_nombre(static_cast<nombre*>(e), p)
                 ? e
                 : nullptr;
    case CLASE_NUMERO: return cerca_de_numero(e, p) ? e : nullptr;
    case CLASE_FUNCION:
      return (e->tipo == TIPO_CALCULO || e->tipo == TIPO_FUNCION) &&
                     cerca_de_funcion(static_cast<funcion*>(e), p)
                 ? e
                 : nullptr;
    case CLASE_EJES: {
      if (e->tipo != TIPO_EJES) return nullptr;
      elem* eje = cerca_de_ejes(static_cast<ejes*>(e), p);
      if (!eje) return nullptr;
      return ejes_enteros(herr) ? e : eje;
    }
    case CLASE_ECUACION:
      return (e->tipo == TIPO_ECUACION_RECTA || e->tipo == TIPO_ECUACION_CIRCUNF ||
              e->tipo == TIPO_ECUACION_CONICA) &&
                     cerca_de_ecuacion(static_cast<ecuacion*>(e), p)
                 ? e
                 : nullptr;
    case CLASE_COORDENADAS: {
      if (e->tipo != TIPO_COORDENADAS_PUNTO) return nullptr;
      auto* c = static_cast<coordenadas*>(e);
      if (!coordenadas_por_partes(herr)) return cerca_de_coordenadas(c, p) ? e : nullptr;
      elem* hit = nullptr;
      // Both parts are tested, and the Y coordinate wins if their boxes overlap.
      if (c->coord_x && cerca_de_numero(c->coord_x, p)) hit = c->coord_x;
      if (c->coord_y && cerca_de_numero(c->coord_y, p)) hit = c->coord_y;
      return hit;
    }
    case CLASE_PROPIEDAD:
      // This range test relies on the checker types being numbered consecutively.
      return e->tipo >= TIPO_COMPROBADOR_PARALELISMO && e->tipo <= TIPO_COMPROBADOR_ALINEACION &&
                     cerca_de_propiedad(static_cast<comprop*>(e), p)
                 ? e
                 : nullptr;
    case CLASE_CONICA: {
      if (e->tipo != TIPO_CONICA_CINCO_PUNTOS) return nullptr;
      int c = 0, sig = 0;
      return cerca_de_conica(static_cast<conica*>(e), p, c, sig) ? e : nullptr;
    }
    case CLASE_CUADRICULA: {
      punto_mundo w;
      return nodo_de_cuadricula(e, p, w) && esta_cerca(distancia(w, p)) ? e : nullptr;
    }
    case CLASE_BOTON:
      return e->tipo == TIPO_BOTON_OCULTAR_VER && cerca_de_boton(static_cast<boton*>(e), p)
                 ? e
                 : nullptr;
    default: return nullptr;
  }
}

bool es_de_texto_preferido(const elem* e) {
  switch (clase_de(e)) {
    case CLASE_NOMBRE:
    case CLASE_NUMERO:
    case CLASE_FUNCION:
    case CLASE_COORDENADAS:
    case CLASE_PROPIEDAD:
    case CLASE_BOTON: return true;
    case CLASE_EJES:
      // Axes count as text only while the pointer is on a tick, which detectar_marca_eje reports
      // for the move tool alone.
      return e->tipo == TIPO_EJES && static_cast<const ejes*>(e)->marca_senalada != 0;
    default: return false;
  }
}

// Keeps the entries that satisfy pred without changing their order, which matters because the pick
// later reads the front and the first two entries.
template <class P>
void quedarse_con(std::vector<elem*>& v, P&& pred) {
  v.erase(std::remove_if(v.begin(), v.end(), [&](elem* e) { return !pred(e); }), v.end());
}

}  // namespace

// The order of the filters sets the priorities: points beat everything else, then labels beat
// curves, tables and texts come in only when little else was hit, selected elements are preferred,
// and an intersection may replace two candidates. Elements already chosen are dropped at the end.
int32_t buscar_elementos_bajo_cursor(const int32_t (&aceptadas)[NUM_CLASES],
                                     std::array<elem*, 101>& candidatos, double x, double y) {
  // The array has 101 places, so 100 candidates still leave room for the closing null.
  constexpr size_t MAX = 100;
  const punto_mundo p{x, y};
  const int32_t herr = g_formulario->herramienta;
  auto aceptada = [&](const elem* e) {
    const int32_t k = clase_de(e);
    return k >= 0 && k < NUM_CLASES && aceptadas[k] > 0;
  };
  std::vector<elem*> v;
  v.reserve(16);
  elem* cabeza = g_doc_actual ? g_doc_actual->primero : nullptr;

  for (elem* e = cabeza; e && v.size() < MAX; e = e->siguiente) {
    if (e->visible == VISIBLE_INTERNO || !e->definido || !aceptada(e) || !es_mostrable(e)) continue;
    const int32_t k = clase_de(e);
    // Texts, tables and bitmaps cover areas and wait for the second pass, so they do not hide what
    // is drawn over them.
    if (k == CLASE_TEXTO || k == CLASE_TABLA || k == CLASE_INTERSECCION || k == CLASE_BITMAP)
      continue;
    if (elem* hit = probar_primera_pasada(e, p, herr)) v.push_back(hit);
  }

  if (herr == HERR_ANIMACION) quedarse_con(v, [](elem* e) { return EsAnimable(e) != 0; });

  // One point under the pointer removes everything that is not a point, since a point on a curve
  // would otherwise always compete with it.
  if (std::any_of(v.begin(), v.end(), [](elem* e) { return clase_de(e) == CLASE_PUNTO; })) {
    quedarse_con(v, [](elem* e) { return clase_de(e) == CLASE_PUNTO; });
    if (herr == HERR_MOVER) {
      // The move tool needs a single target: the last draggable point in document order, or the
      // first point when none can be dragged.
      elem* uno = v.front();
      for (elem* e : v)
        if (EsArrastrable(e)) uno = e;
      v.assign(1, uno);
    }
  }

  if (!v.empty() && clase_de(v.front()) != CLASE_PUNTO &&
      std::any_of(v.begin(), v.end(), es_de_texto_preferido))
    quedarse_con(v, es_de_texto_preferido);

  // The second pass runs only when nothing was hit or a locus comes first, so a table, text or
  // bitmap is not offered over other hits.
  if (v.empty() || v.front()->tipo == TIPO_LUGAR_GEOMETRICO) {
    const bool tablas = aceptadas[CLASE_TABLA] > 0, textos = aceptadas[CLASE_TEXTO] > 0,
               bitmaps = aceptadas[CLASE_BITMAP] > 0;
    if (tablas || textos || bitmaps) {
      for (elem* e = cabeza; e && v.size() < MAX; e = e->siguiente) {
        // Internal and undefined elements stay out here too.
        if (e->visible == VISIBLE_INTERNO || !e->definido || !es_mostrable(e)) continue;
        if (e->tipo == TIPO_TABLA && tablas) {
          if (cerca_de_tabla(static_cast<tabla*>(e), p)) v.push_back(e);
        } else if (e->tipo == TIPO_TEXTO && textos) {
          if (cerca_de_texto(static_cast<texto*>(e), p)) v.push_back(e);
        } else if (e->tipo == TIPO_BITMAP && bitmaps) {
          if (cerca_de_bitmap(e, p)) v.push_back(e);
        }
      }
    }
  }

  // When several elements overlap, those already selected are kept and the others dropped; points
  // are exempt.
  if (!v.empty() && clase_de(v.front()) != CLASE_PUNTO &&
      std::any_of(v.begin(), v.end(), [](elem* e) { return e->seleccionado != 0; }))
    quedarse_con(v, [](elem* e) { return e->seleccionado != 0; });

  if ((herr == HERR_PUNTO || aceptadas[CLASE_PUNTO] > 0) && v.size() > 1 &&
      ofrece_interseccion(herr)) {
    // Only the first two candidates in list order are tried. If they have no crossing within
    // reach, the list stays as it was.
    std::array<elem*, 101> dos{};
    dos[0] = v[0];
    dos[1] = v[1];
    if (elem* s = buscar_interseccion_cercana(dos, x, y)) v.assign(1, s);
  }

  // An element already chosen for the current construction is not offered twice. The polygon tool
  // is the exception for its first element, which stays pickable; the trace and macro definition
  // tools skip this filter.
  if (herr != HERR_TRAZA && herr != HERR_MACRO_INICIALES && herr != HERR_MACRO_FINALES) {
    const elem* primero = herr == HERR_POLIGONO ? g_elegidos[0] : nullptr;
    quedarse_con(v, [&](elem* e) { return e == primero || indice_en_lista(e, g_elegidos) < 0; });
  }

  const size_t n = std::min(v.size(), MAX);
  for (size_t i = 0; i < n; ++i) candidatos[i] = v[i];
  candidatos[n] = nullptr;
  // The feedback also runs with 0 candidates, so it learns that the pointer has left an element.
  if (g_mostrar_info_cursor) g_mostrar_info_cursor(int32_t(n), candidatos.data(), x, y);
  return static_cast<int32_t>(n);
}

void actualizar_info_cursor() {
  int32_t cx = 0, cy = 0;
  // When the pointer position is unknown, the previous candidates and their number are left
  // untouched.
  if (!g_puntero_en_lienzo || !g_puntero_en_lienzo(cx, cy)) return;
  const punto_mundo w = pantalla_a_mundo(cx, cy);
  g_num_candidatos = buscar_elementos_bajo_cursor(g_clases_aceptadas, g_candidatos, w.x, w.y);
}
