// The drawing passes of a construction and the dispatch of one element to its painter.
#include "view/dibujo.h"

#include <algorithm>

#include "model/colores.h"
#include "model/documento.h"
#include "model/evaluador.h"
#include "model/formulario.h"
#include "model/geometria.h"
#include "model/posiciones.h"
#include "view/arrastre_rapido.h"
#include "view/etiquetas_medida.h"
#include "view/pintores.h"
#include "view/vista.h"

namespace {

punto_mundo primero(const elem* e) { return {e->x1, e->y1}; }
punto_mundo segundo(const elem* e) { return {e->x2, e->y2}; }

// The surface is known by its address in g_mapas_bits[0], not by its papel, so a second canvas
// with the same settings gets neither highlights nor the selection band.
bool es_superficie(const Lienzo& c) { return &c == g_mapas_bits[0]; }
bool es_capa_trazas(const Lienzo& c) { return &c == g_mapas_bits[1] || c.papel == PAPEL_TRAZAS; }

bool resaltado(const Lienzo& c, const elem* e) {
  return !g_arrastrando && !g_formulario->banda_activa && e->seleccionado && es_superficie(c);
}

TColor color_mostrado(const elem* e) {
  return e->visible == VISIBLE_OCULTO ? g_formulario->color_ocultos : e->color;
}

// param1 holds the fill colour of these two classes and any negative value means no fill, so 0,
// black, still counts as a fill. Both the fill pass and the line pass ask here, which keeps them
// in agreement about who paints the interior.
bool con_relleno(const elem* e) {
  const int32_t k = clase_de(e);
  return (k == CLASE_POLIGONO || k == CLASE_CIRCUNFERENCIA) && e->param1 >= 0;
}

// The walk stops before parada and goes to the end when parada is null or not in the list.
// siguiente is read after f returns, so f must not unlink or free the element it is given.
template <class F>
void recorrer(const elem* parada, F&& f) {
  if (!g_doc_actual) return;
  for (elem* e = g_doc_actual->primero; e && e != parada; e = e->siguiente) f(e);
}

int numero_de_trazas(const Documento_zolt& d) { return contar_lista(d.trazas); }

}  // namespace

int es_mostrado(const elem* e) {
  if (!e || e->visible == VISIBLE_INTERNO || !e->definido) return 0;
  return e->visible == VISIBLE_SI || (e->visible == VISIBLE_OCULTO && g_formulario->ver_ocultos);
}

void borrar_fondo(Lienzo& c) {
  TColor color = color_fondo_actual();
  if (es_capa_trazas(c)) {
    // Black under OR and white under AND leave the drawing as it is where nothing was traced.
    color = 0;
    // Clearing the layer also drops the mark that trails remain on it, so capa_trazas_en_uso then
    // answers from the list of traces alone until dibujar_construccion sets the mark again.
    if (g_doc_actual) {
      g_doc_actual->capa_trazas_usada = 0;
      color = g_doc_actual->color_fondo == 0 ? 0 : 0xFFFFFF;
    }
  }
  c.pincel.color = color;
  c.pincel.estilo = PINCEL_SOLIDO;
  const datos_formulario& f = *g_formulario;
  c.FillRect(0, 0, std::max(340, f.ancho_pantalla), std::max(340, f.alto_pantalla));
}

// The class picks the case and tipo is tested again before each downcast to a derived type,
// because one class can hold several record types. An element whose type fails its test draws
// nothing.
void dibujar_elemento(Lienzo& c, elem* e, TColor color, int estilo, TColor relleno) {
  if (!e) return;
  // On paper these two greys and white are drawn as black. Only the stroke colour changes; the
  // fill is used as passed or stored.
  if (c.papel == PAPEL_IMPRESORA && (color == 0x808080 || color == 0xC0C0C0 || color == 0xFFFFFF))
    color = 0;
  // A negative fill, such as the line pass's -1, is kept and makes the polygon and circle painters
  // skip the interior.
  const TColor relleno_figura = relleno == RELLENO_DEL_ELEMENTO ? e->param1 : relleno;
  const int32_t t = e->tipo;
  switch (clase_de(e)) {
    case CLASE_PUNTO:
      if (c.papel == PAPEL_IMPRESORA) {
        // dibujar_punto_impresora takes its canvas from the global instead of a parameter, so the
        // global is set for this one call and then put back to what the caller had.
        Lienzo* antes = g_lienzo_impresora;
        g_lienzo_impresora = &c;
        dibujar_punto_impresora(color, estilo, primero(e));
        g_lienzo_impresora = antes;
      } else {
        dibujar_punto(c, color, estilo, primero(e));
      }
      return;
    case CLASE_RECTA: dibujar_recta(c, color, estilo, primero(e), segundo(e)); return;
    case CLASE_SEMIRECTA: dibujar_semirecta(c, color, estilo, primero(e), segundo(e)); return;
    case CLASE_SEGMENTO: dibujar_segmento(c, color, estilo, primero(e), segundo(e)); return;
    case CLASE_POLIGONO:
      if (t == TIPO_POLIGONO)
        dibujar_poligono(c, static_cast<poligono*>(e), color, estilo, relleno_figura);
      return;
    case CLASE_CIRCUNFERENCIA:
      dibujar_circunferencia(c, color, estilo, primero(e), segundo(e), relleno_figura);
      return;
    case CLASE_ARCO:
      // The end points go in reversed, which does no harm: dibujar_arco works out the direction of
      // the sweep from the middle point, padre2.
      if (e->padre1 && e->padre2 && e->padre3)
        dibujar_arco(c, color, estilo, posicion_elemento(e->padre3), posicion_elemento(e->padre2),
                     posicion_elemento(e->padre1));
      return;
    case CLASE_ANGULO: {
      if (!e->padre1 || !e->padre2 || !e->padre3) return;
      const punto_mundo v = posicion_elemento(e->padre2), a = posicion_elemento(e->padre1),
                        b = posicion_elemento(e->padre3);
      // No mark is drawn when an arm is shorter than 3 world units or x1 is below 0.01. A NaN in
      // any of them also fails the comparison. x2 is the radius of the mark.
      if (distancia(v, a) >= 3 && distancia(v, b) >= 3 && e->x1 >= 0.01)
        dibujar_marca_angulo(c, color, estilo, b, v, a, e->x2);
      return;
    }
    case CLASE_LUGAR_GEOMETRICO:
      if (t == TIPO_LUGAR_GEOMETRICO) dibujar_lugar(c, static_cast<lugar*>(e), color, estilo);
      if (t == TIPO_REPRESENTACION_FUNCION)
        dibujar_grafica(c, static_cast<lugar*>(e), color, estilo);
      return;
    case CLASE_TEXTO:
      // A text keeps its default fill in estilo, not in param1 as figures do, so the default
      // marker is resolved separately here.
      if (t == TIPO_TEXTO)
        dibujar_texto(c, static_cast<texto*>(e), color,
                      relleno == RELLENO_DEL_ELEMENTO ? e->estilo : relleno);
      return;
    case CLASE_NOMBRE:
      if (t == TIPO_NOMBRE && e->param1 != 0)
        dibujar_nombre(c, static_cast<nombre*>(e), color, relleno);
      return;
    case CLASE_NUMERO:
      // An attached label is placed again just before painting, which writes x2 and y2, so it
      // follows its object. If no place can be found the previous anchor is used.
      if (e->param2 == ETIQUETA_LIGADA) situar_etiqueta_medida(e);
      dibujar_numero(c, e, color, relleno);
      return;
    case CLASE_FUNCION:
      if (t == TIPO_FUNCION || t == TIPO_CALCULO)
        dibujar_funcion(c, static_cast<funcion*>(e), color, relleno);
      return;
    case CLASE_EJES:
      if (t == TIPO_EJES) dibujar_ejes(c, static_cast<ejes*>(e), color, estilo);
      return;
    case CLASE_TABLA:
      if (t == TIPO_TABLA) dibujar_tabla(c, static_cast<tabla*>(e), color, relleno);
      return;
    case CLASE_ECUACION:
      if (e->param2 == ETIQUETA_LIGADA) situar_etiqueta_medida(e);
      if (t == TIPO_ECUACION_RECTA || t == TIPO_ECUACION_CIRCUNF || t == TIPO_ECUACION_CONICA)
        dibujar_ecuacion(c, static_cast<ecuacion*>(e), color, relleno);
      return;
    case CLASE_COORDENADAS:
      if (e->param2 == ETIQUETA_LIGADA) situar_etiqueta_medida(e);
      if (t == TIPO_COORDENADAS_PUNTO)
        dibujar_coordenadas(c, static_cast<coordenadas*>(e), color, relleno);
      return;
    case CLASE_PROPIEDAD:
      // This range test relies on every type numbered between the two bounds being a comprop.
      if (t >= TIPO_COMPROBADOR_PARALELISMO && t <= TIPO_COMPROBADOR_ALINEACION)
        dibujar_propiedad(c, static_cast<comprop*>(e), color, relleno);
      return;
    case CLASE_CONICA:
      if (t == TIPO_CONICA_CINCO_PUNTOS) dibujar_conica(c, static_cast<conica*>(e), color, estilo);
      return;
    case CLASE_INTERSECCION: return;
    case CLASE_CUADRICULA: dibujar_cuadricula(c, e, color, estilo); return;
    case CLASE_BOTON:
      if (t == TIPO_BOTON_OCULTAR_VER) dibujar_boton(c, static_cast<boton*>(e), color, relleno);
      return;
    case CLASE_BITMAP:
      if (t == TIPO_BITMAP) dibujar_bitmap(c, static_cast<elem_bitmap*>(e), estilo);
      return;
    default: return;
  }
}

void dibujar_en_pasada(Lienzo& c, elem* e, int pasada) {
  const datos_formulario& f = *g_formulario;
  const bool impresora = c.papel == PAPEL_IMPRESORA;
  if (!es_mostrado(e)) return;
  if (pasada == PASADA_RELLENOS) {
    // The painter draws the outline as well as the fill, here in the element's own colour; the
    // line pass then draws the outline again in the colour from color_mostrado.
    if (con_relleno(e)) dibujar_elemento(c, e, e->color, e->estilo);
    return;
  }
  if (pasada == PASADA_PUNTOS) {
    if (clase_de(e) != CLASE_PUNTO) return;
    // The halo goes first so that the point, drawn next, lies on top of it.
    if (!impresora && resaltado(c, e)) dibujar_elemento(c, e, f.color_seleccion, ESTILO_RESALTE);
    dibujar_elemento(c, e, color_mostrado(e), e->estilo);
    return;
  }
  if (clase_de(e) == CLASE_PUNTO) return;
  // The fills were painted by the pass before; here only outlines.
  const TColor relleno = con_relleno(e) ? -1 : RELLENO_DEL_ELEMENTO;
  if (!impresora && resaltado(c, e)) {
    // Label text is highlighted by inversion: letters in the background colour on a box in the
    // selection colour. The return matters, since the normal drawing below would cover the
    // inverted one.
    if (tiene_fuente_etiqueta(e) || e->tipo == TIPO_TEXTO) {
      dibujar_elemento(c, e, color_fondo_actual(), ESTILO_RESALTE, f.color_seleccion);
      return;
    }
    // preparar_lapiz gives both a thick line and the normal halo 3 pixels, so the line would hide
    // its halo. The 5 pixel halo leaves one pixel showing on each side.
    const int halo = e->tipo == TIPO_BITMAP || e->estilo == ESTILO_LINEA_GRUESA
                         ? ESTILO_RESALTE_GRUESO
                         : ESTILO_RESALTE;
    dibujar_elemento(c, e, f.color_seleccion, halo, relleno);
  }
  dibujar_elemento(c, e, color_mostrado(e), e->estilo, relleno);
}

int capa_trazas_en_uso() {
  const Documento_zolt* d = g_doc_actual;
  // The mark keeps the layer in use after the list of traces has become empty, so trails already
  // drawn stay on view until the layer is cleared.
  return d && g_mapas_bits[1] && (numero_de_trazas(*d) > 0 || d->capa_trazas_usada);
}

int trazas_se_dibujan() {
  const datos_formulario& f = *g_formulario;
  return g_arrastrando || f.ver_calculadora || f.ver_animacion || f.ver_parametros;
}

// The document and the layer must exist; dibujar_construccion makes sure of it through
// capa_trazas_en_uso. Nothing is cleared first, so each call adds the current positions to the
// earlier ones, and visible is not looked at.
void dibujar_trazas_en_capa() {
  Documento_zolt* d = g_doc_actual;
  Lienzo* capa = g_mapas_bits[1];
  const int n = numero_de_trazas(*d);
  for (int i = 0; i < n; ++i) {
    elem* e = d->trazas[size_t(i)];
    if (e->definido) dibujar_elemento(*capa, e, e->color, e->estilo);
  }
}

void dibujar_construccion(Lienzo& c, const elem* parada) {
  aviso_dibujo_construccion(c);
  g_un_candidato = 0;
  if (c.papel != PAPEL_IMPRESORA) borrar_fondo(c);
  const datos_formulario& f = *g_formulario;

  // Parametric colours are applied in this first walk, before an element's fill is painted, and
  // the two later walks reuse the colour left in the element. Points come last so that lines and
  // fills do not cover them.
  recorrer(parada, [&](elem* e) {
    if (e->origen_color) aplicar_color_parametrico(e);
    dibujar_en_pasada(c, e, PASADA_RELLENOS);
  });
  recorrer(parada, [&](elem* e) { dibujar_en_pasada(c, e, PASADA_LINEAS); });
  recorrer(parada, [&](elem* e) { dibujar_en_pasada(c, e, PASADA_PUNTOS); });

  if (f.ver_calculadora || f.editor_abierto) dibujar_etiquetas_calculo();

  Documento_zolt* d = g_doc_actual;
  Lienzo* capa = g_mapas_bits[1];
  // The layer holds trails at the screen's scale: miniatures and pages leave it alone.
  if (es_superficie(c) && capa_trazas_en_uso()) {
    d->capa_trazas_usada = 1;
    // Trails are stored as pixels and would not match a view that is moving, so scrolling empties
    // the layer instead of copying it. borrar_fondo also resets the mark set just above.
    if (g_desplazando_vista) {
      borrar_fondo(*capa);
    } else {
      if (trazas_se_dibujan()) dibujar_trazas_en_capa();
      c.CopiarBloque(0, 0, f.ancho_pantalla, f.alto_pantalla, *capa, 0, 0,
                     d->color_fondo == 0 ? BLOQUE_OR : BLOQUE_AND);
    }
  }

  if (es_superficie(c)) dibujar_rectangulo_seleccion();
}

void evaluar_y_dibujar(Lienzo& c, const elem* parada, int refrescar) {
  if (g_doc_actual) evaluar_lista(g_doc_actual->primero, parada);
  dibujar_construccion(c, parada);
  if (refrescar) actualizar_info_cursor();
}

void evaluar_marcados_y_dibujar(Lienzo& c, int refrescar) {
  // When the quick drag step reports success, the evaluation of marked elements and the full
  // drawing are both skipped; the cursor feedback is refreshed either way.
  if (!paso_arrastre_rapido(c)) {
    if (g_doc_actual) evaluar_marcados(g_doc_actual->primero);
    dibujar_construccion(c, nullptr);
  }
  if (refrescar) actualizar_info_cursor();
}

void dibujar_nombres_hasta(Lienzo& c, const elem* parada) {
  recorrer(parada, [&](elem* e) {
    if (e->origen_color) aplicar_color_parametrico(e);
    const nombre* n = e->etiqueta;
    // The label's own visible and definido decide here, not those of the element it names.
    if (!n || n->visible == VISIBLE_INTERNO || !n->definido) return;
    if (n->visible == VISIBLE_OCULTO && !g_formulario->ver_ocultos) return;
    dibujar_nombre(c, n, color_mostrado(n));
  });
}
