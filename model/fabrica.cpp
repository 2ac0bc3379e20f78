// The element factory.
#include "model/fabrica.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "model/compuestas.h"
#include "model/documento.h"
#include "model/enganches.h"
#include "model/evaluador.h"
#include "model/expresiones.h"
#include "model/formulario.h"
#include "model/herramientas.h"
#include "model/lugares.h"
#include "model/medidas.h"
#include "model/posiciones.h"
#include "model/puntos_interseccion.h"
#include "model/unidades.h"

// The match is on padre1, the traced element. An element that only drives a locus sits in that
// locus's padre2 and is not found here.
elem* buscar_lugar_de(const elem* e) {
  if (!g_doc_actual) return nullptr;
  for (elem* x = g_doc_actual->primero; x; x = x->siguiente)
    if (x->tipo == TIPO_LUGAR_GEOMETRICO && x->padre1 == e) return x;
  return nullptr;
}

elem* buscar_conductor_base(const elem* lugar) {
  if (!lugar) return nullptr;
  // padre2 of a locus is its driver. When that driver itself has a locus as padre1, the loop steps
  // to that locus's own driver, until it meets one that runs on something else or there is none.
  elem* d = lugar->padre2;
  // A chain of distinct loci is shorter than the list; a longer walk is going round a cycle.
  int pasos = -1;
  for (int i = 0; d && d->padre1 && d->padre1->tipo == TIPO_LUGAR_GEOMETRICO; ++i) {
    // The list is counted only once a first step is needed, so a plain locus costs no walk through
    // the document. With 5 elements, steps 0 to 4 are allowed and a sixth gives null; without a
    // document the limit is 0 and the first step already gives null.
    if (pasos < 0) pasos = g_doc_actual ? contar_elementos(g_doc_actual->primero) : 0;
    if (i >= pasos) return nullptr;
    d = d->padre1->padre2;
  }
  return d;
}

namespace {

// The lambda fills the request during static initialisation, because its cleared state has -1 in
// param1 and estilo and so is not a plain zeroed record.
peticion_construccion g_peticion_inicial = [] {
  peticion_construccion p;
  limpiar_peticion(&p);
  return p;
}();

// A null list counts as 0. Nothing bounds the walk except the null entry, so whoever sets
// g_lista_entradas must end it with one.
int contar_entradas(elem* const* lista) {
  int n = 0;
  if (lista)
    while (lista[n]) ++n;
  return n;
}

// A locus of a point gets the option's count, kept within what a locus may have.
int32_t muestras_de_lugar_nuevo(const elem* l) {
  // Reads padre1, so the parents must already be in the new locus. For a traced point the option
  // is clamped to 10 at least: an option of 3 gives 10 samples, and 20000 gives 10000.
  const int32_t clase = clase_de(l->padre1);
  if (clase == CLASE_LUGAR_GEOMETRICO || clase == CLASE_CONICA) return 30;
  if (clase == CLASE_PUNTO)
    return std::clamp<int32_t>(g_puntos_lugar, obtener_minimo_puntos(l), 10000);
  return 50;
}

// The four arrays keep one common length, so an index names the same sample in each of them.
// Earlier contents are overwritten, and a negative count is taken as 0.
void reservar_muestras(lugar* l, int32_t n) {
  const size_t m = static_cast<size_t>(std::max<int32_t>(n, 0));
  l->puntos.assign(m, punto_mundo{});
  l->puntos2.assign(m, punto_mundo{});
  l->parametros.assign(m, 0.0);
  l->colores.assign(m, 0);
}

// A sub-element that shares its owner's look: no label, no colour source.
void como_su_dueno(elem* s, const elem* dueno) {
  // The look is copied once, at the moment of the call, so the owner's final colour and style must
  // be set before this runs.
  s->color = dueno->color;
  s->estilo = dueno->estilo;
  s->etiqueta = nullptr;
  s->origen_color = nullptr;
}

// Whether a name label is drawn near its element (1) or inside its element's text (0).
int32_t nombre_propio(const elem* dueno) {
  // The exact type is tested first, for cases that their class alone would not settle, and then
  // the class decides the rest.
  if (!dueno) return 0;
  switch (dueno->tipo) {
    case TIPO_REPRESENTACION_FUNCION:
    case TIPO_EJES:
    case TIPO_CUADRICULA: return 0;
    case TIPO_LUGAR_GEOMETRICO:
      // A locus has a label of its own only when it traces a point and its driver is not a grid
      // point.
      if (clase_de(dueno->padre1) != CLASE_PUNTO ||
          (dueno->padre2 && dueno->padre2->tipo == TIPO_PUNTO_EN_CUADRICULA))
        return 0;
      break;
    default: break;
  }
  switch (clase_de(dueno)) {
    case CLASE_NUMERO:
    case CLASE_FUNCION:
    case CLASE_TABLA:
    case CLASE_COORDENADAS:
    case CLASE_BOTON:
    case CLASE_BITMAP: return 0;
    default: return 1;
  }
}

void valores_de_nombre(nombre* n) {
  elem* d = n->padre1;
  // Set before the switch below, because the locus case reads it to decide whether a position on
  // the curve is needed at all.
  n->param1 = nombre_propio(d);
  // The link goes both ways: the name has its element as padre1 and the element points back
  // through etiqueta. An earlier label pointer in the element is replaced.
  if (d) d->etiqueta = n;
  if (!d) return;
  // For most curves y2 becomes the parameter that the last mouse position gives on the curve,
  // while segments and arcs start at a fixed 0.5. The distance that the helpers also return is not
  // used.
  const punto_mundo m = ultima_posicion_raton();
  double dist = 0.0;
  switch (clase_de(d)) {
    case CLASE_PUNTO:
    case CLASE_ANGULO: n->desplazamiento = {4.0, 4.0}; break;
    case CLASE_RECTA: n->y2 = parametro_en_recta(d, m, dist); break;
    case CLASE_SEMIRECTA: n->y2 = parametro_en_semirecta(d, m, dist); break;
    case CLASE_SEGMENTO:
    case CLASE_ARCO: n->y2 = 0.5; break;
    case CLASE_POLIGONO:
      if (d->tipo == TIPO_POLIGONO)
        n->y2 = parametro_en_poligono(static_cast<poligono*>(d), m, dist);
      break;
    case CLASE_CIRCUNFERENCIA: n->y2 = parametro_en_circunferencia(d, m, dist); break;
    case CLASE_LUGAR_GEOMETRICO:
      if (n->param1 == 1) n->y2 = parametro_en_lugar(static_cast<lugar*>(d), m, dist);
      break;
    case CLASE_CONICA:
      if (d->tipo == TIPO_CONICA_CINCO_PUNTOS)
        n->y2 = parametro_en_conica(static_cast<conica*>(d), m, dist);
      break;
    default: break;
  }
}

// The label position of an equation: the clicked point's parameter on its curve.
double posicion_de_ecuacion(const elem* e) {
  // x1 and y1 still hold the point copied from the request, so this must run after crear_elemento
  // has filled the common fields. Curves without a case here give 0.
  const elem* c = e->padre1;
  const punto_mundo x{e->x1, e->y1};
  double dist = 0.0;
  switch (clase_de(c)) {
    case CLASE_RECTA: return parametro_en_recta(c, x, dist);
    case CLASE_SEMIRECTA: return parametro_en_semirecta(c, x, dist);
    case CLASE_SEGMENTO: return parametro_en_segmento(c, x, dist);
    case CLASE_CIRCUNFERENCIA: return parametro_en_circunferencia(c, x, dist);
    case CLASE_CONICA:
      if (c->tipo == TIPO_CONICA_CINCO_PUNTOS)
        return parametro_en_conica(static_cast<const conica*>(c), x, dist);
      return 0.0;
    default: return 0.0;
  }
}

void valores_de_poligono(poligono* p, elem* const* v, int n) {
  p->num_vertices = n;
  // The array has n + 1 entries; the loop fills the first n and the last one stays a default
  // element.
  p->lados.assign(static_cast<size_t>(n) + 1, elem{});
  for (int i = 0; i < n; ++i) {
    elem& l = p->lados[static_cast<size_t>(i)];
    // Shown, as the file reader makes them, so a saved and read construction is the same.
    l.tipo = TIPO_LADO_POLIGONO;
    l.padre1 = v[i];
    // The remainder closes the outline: with 4 vertices, side 3 joins vertex 3 to vertex 0. With
    // no vertices the loop does not run, so there is no division by zero.
    l.padre2 = v[(i + 1) % n];
    l.padre3 = p;
    como_su_dueno(&l, p);
  }
}

void valores_de_boton(boton* b, elem* const* v, int n) {
  b->texto = texto_mensaje(1104);
  b->color = 0;
  b->estilo = 0xC0C0C0;
  b->param2 = 1;
  b->num_elementos = n;
  b->elementos.assign(v, v + n);
  b->ids_elementos.assign(static_cast<size_t>(n), -1);
  b->estados.resize(static_cast<size_t>(n));
  // The hidden flags are taken before aplicar_boton changes the visibility below; taken
  // afterwards, they would record the flipped state instead.
  for (int i = 0; i < n; ++i) b->estados[static_cast<size_t>(i)] = v[i]->visible == VISIBLE_OCULTO;
  // Creating the button flips the visibility of its elements.
  aplicar_boton(b, 1);
}

// Runs after crear_elemento has set the common fields, so it can read the parents, coordinates and
// param1, and what it writes replaces the general defaults. Types without a case keep those
// defaults.
void valores_por_tipo(elem* e, const datos_formulario& f, const Documento_zolt& doc) {
  elem* const* entradas = g_lista_entradas;
  const int n = contar_entradas(entradas);
  switch (e->tipo) {
    case TIPO_PUNTO_INTERSECCION:
      // With another tool active, param1 stays exactly as the request gave it.
      if (f.herramienta == HERR_INTERSECCION) {
        // The tool left the wanted root in param1.
        e->param1 = clasificar_interseccion(e, e->param1);
        e->medida = 0;
      }
      break;
    case TIPO_POLIGONO: valores_de_poligono(static_cast<poligono*>(e), entradas, n); break;
    case TIPO_ANGULO: e->y1 = f.factor_marca_angulo; break;
    case TIPO_LUGAR_GEOMETRICO: {
      auto* l = static_cast<lugar*>(e);
      l->num_pedidos = l->num_puntos = muestras_de_lugar_nuevo(l);
      reservar_muestras(l, l->num_pedidos);
      // A point traced from a grid point takes the look of points instead of that of loci, even
      // when a palette colour is in use.
      if (e->padre2 && e->padre2->tipo == TIPO_PUNTO_EN_CUADRICULA &&
          clase_de(e->padre1) == CLASE_PUNTO) {
        e->color = f.colores_clase[CLASE_PUNTO];
        e->estilo = f.estilos_clase[CLASE_PUNTO];
      }
      break;
    }
    case TIPO_DISTANCIA_PUNTO_PUNTO:
    case TIPO_DISTANCIA_PUNTO_RECTA:
    case TIPO_LONGITUD_SEGMENTO:
    case TIPO_LONGITUD_CIRCUNF:
    case TIPO_LONGITUD_ARCO:
    case TIPO_PERIMETRO_POLIGONO:
    case TIPO_AREA_CIRCUNF:
    case TIPO_AREA_POLIGONO:
    case TIPO_VALOR_ANGULO:
    case TIPO_PENDIENTE:
    case TIPO_ECUACION_RECTA:
    case TIPO_ECUACION_CIRCUNF:
    case TIPO_ECUACION_CONICA:
      e->color = f.fuente_numeros.color;
      e->param1 = VALOR_EXISTE;
      e->param2 = ETIQUETA_LIGADA;
      // Only equations are cast to ecuacion, since the other types in this group are different
      // records.
      if (clase_de(e) == CLASE_ECUACION)
        static_cast<ecuacion*>(e)->posicion = posicion_de_ecuacion(e);
      break;
    case TIPO_TABLA: {
      auto* t = static_cast<tabla*>(e);
      e->color = f.fuente_numeros.color;
      e->param1 = -100;
      t->num_columnas = n;
      t->num_filas = 1;
      t->columnas.assign(entradas, entradas + n);
      t->ids_columnas.assign(static_cast<size_t>(n), -1);
      // Each column owns 100 consecutive values, so column c, row r is at c * 100 + r; column 2,
      // row 5 is entry 205.
      t->valores.assign(static_cast<size_t>(n) * 100, 0.0);
      // Stores the first row. It must come after the assignments above, because guardar_fila_tabla
      // writes only as many columns as the arrays hold.
      guardar_fila_tabla(t, 0);
      break;
    }
    case TIPO_EJES: {
      auto* a = static_cast<ejes*>(e);
      a->unidad_x = a->unidad_y = 40.0;
      // Both axis lines get the origin as padre1 and the axes record as padre2.
      for (elem* s : {a->eje_x, a->eje_y}) {
        s->padre1 = e->padre1;
        s->padre2 = e;
        s->padre3 = nullptr;
        como_su_dueno(s, e);
      }
      break;
    }
    case TIPO_COORDENADAS_PUNTO: {
      auto* c = static_cast<coordenadas*>(e);
      e->color = f.fuente_numeros.color;
      // In a polar document the pair starts as undefined, while its two coordinate sub-elements
      // below are marked as existing in either system.
      e->param1 = doc.sistema_coordenadas == SISTEMA_POLAR ? VALOR_INDEFINIDO : VALOR_EXISTE;
      e->param2 = ETIQUETA_LIGADA;
      e->x1 = 5.0;
      e->y1 = 7.0 * NUMERO_PI / 4.0;
      // The colour assigned above must precede this loop, since como_su_dueno copies it into both
      // sub-elements.
      for (elem* s : {c->coord_x, c->coord_y}) {
        como_su_dueno(s, e);
        s->visible = VISIBLE_SI;
        s->padre1 = e->padre1;
        s->padre2 = e;
        s->padre3 = nullptr;
        s->param1 = VALOR_EXISTE;
        s->medida = 0;
      }
      break;
    }
    case TIPO_TEXTO: tomar_texto_del_dialogo(e); break;
    case TIPO_NOMBRE:
      e->color = f.fuente_nombres.color;
      valores_de_nombre(static_cast<nombre*>(e));
      break;
    case TIPO_COMPROBADOR_PARALELISMO:
    case TIPO_COMPROBADOR_PERPENDICULARIDAD:
    case TIPO_COMPROBADOR_PERTENENCIA:
    case TIPO_COMPROBADOR_EQUIDISTANCIA:
    case TIPO_COMPROBADOR_ALINEACION: fijar_textos_comprobador(e); break;
    case TIPO_CONICA_CINCO_PUNTOS: {
      // Conics share the circle kind's appearance.
      e->color = f.colores_clase[CLASE_CIRCUNFERENCIA];
      e->estilo = f.estilos_clase[CLASE_CIRCUNFERENCIA];
      auto* k = static_cast<conica*>(e);
      // Stops at the shorter of five and the list's length, so a short list is never read past its
      // null.
      for (int i = 0; i < 5 && i < n; ++i) k->puntos[static_cast<size_t>(i)] = entradas[i];
      break;
    }
    case TIPO_CUADRICULA:
      e->color = 0xC08000;
      e->estilo = 1;
      break;
    case TIPO_REPRESENTACION_FUNCION: {
      auto* g = static_cast<lugar*>(e);
      dominio_inicial_grafica(g);
      g->num_pedidos = 250;
      reservar_muestras(g, g->num_pedidos);
      break;
    }
    case TIPO_PARAMETRO: {
      auto* p = static_cast<parametro*>(e);
      double v = resultado_calculadora();
      // A parameter needs a finite start value and range, so an infinite or NaN result becomes 0.
      if (!std::isfinite(v)) v = 0.0;
      e->color = f.fuente_numeros.color;
      e->x1 = v;
      // The range reaches about 10 to each side, cut toward zero: 3.7 gives -6 to 13, and -3.7
      // gives -13 to 6.
      p->minimo = std::trunc(v - 10.0);
      p->maximo = std::trunc(v + 10.0);
      e->param1 = VALOR_EXISTE;
      break;
    }
    case TIPO_BOTON_OCULTAR_VER: valores_de_boton(static_cast<boton*>(e), entradas, n); break;
    case TIPO_BITMAP: {
      auto* b = static_cast<elem_bitmap*>(e);
      // The contents are assigned to the element's own bitmap; the pointer itself is not taken
      // over.
      if (g_bitmap_insertado) *b->bitmap = *g_bitmap_insertado;
      e->color = f.colores_clase[CLASE_PUNTO];
      e->estilo = -1;
      e->param1 = e->padre1 ? 1 : 0;
      break;
    }
    default: break;
  }
}

// Entries of a null-terminated list, never past its array.
template <size_t N>
int contar_hasta_nulo(const std::array<elem*, N>& lista) {
  // A full array without a null gives N, which is why the bound is tested before the entry is
  // read.
  int n = 0;
  while (n < static_cast<int>(N) && lista[static_cast<size_t>(n)]) ++n;
  return n;
}

// A calculation's or function's record from what the calculator bar hands over: its text, its
// codes, its operands (the measures, then the functions) and the table with the literals. False
// when these do not make a sound record, one that reading it back from a file would refuse.
bool tomar_de_calculadora(funcion& fn) {
  // The two counts fix the layout of everything below. With 2 measures, 1 function and 1 literal
  // there are 3 operands and 1 + 2 + 1 + 1 = 5 constants.
  const int m = contar_hasta_nulo(g_operandos_calculo);
  const int nf = contar_hasta_nulo(g_funciones_calculo);
  const auto fin = std::find(g_postfijo_calculo.begin(), g_postfijo_calculo.end(), COD_FIN);
  // Without a terminating 0 the length of the codes is unknown, so the hand-over is refused.
  if (fin == g_postfijo_calculo.end()) return false;
  fn.expresion = expresion_calculadora();
  if (!preparar_constantes(fn.expresion, m, nf, fn.constantes)) return false;
  fn.num_constantes = static_cast<int32_t>(fn.constantes.size());
  fn.num_medidas = m;
  fn.num_operandos = m + nf;
  // The range runs to fin + 1 to keep the terminator, which long_postfijo therefore counts: A+B is
  // -1, -2, 43, 0 and has length 4.
  fn.postfijo.assign(g_postfijo_calculo.begin(), fin + 1);
  fn.long_postfijo = static_cast<int32_t>(fn.postfijo.size());
  // Measures go first and functions after them, because num_medidas is the only mark of where one
  // group ends and the other begins.
  fn.operandos.assign(g_operandos_calculo.begin(), g_operandos_calculo.begin() + m);
  fn.operandos.insert(fn.operandos.end(), g_funciones_calculo.begin(),
                      g_funciones_calculo.begin() + nf);
  fn.ids_operandos.assign(fn.operandos.size(), -1);
  return comprobar_funcion(fn);
}

// Only the function's own fields are moved across. Assigning the whole record would also overwrite
// the list link, parents and flags that crear_elemento has already set. The source's strings and
// arrays must not be relied on afterwards.
void valores_de_funcion(funcion* e, funcion& pedida, const datos_formulario& f) {
  e->color = f.fuente_numeros.color;
  e->expresion = std::move(pedida.expresion);
  e->postfijo = std::move(pedida.postfijo);
  e->long_postfijo = pedida.long_postfijo;
  e->num_medidas = pedida.num_medidas;
  e->num_operandos = pedida.num_operandos;
  e->num_constantes = pedida.num_constantes;
  e->constantes = std::move(pedida.constantes);
  e->operandos = std::move(pedida.operandos);
  e->ids_operandos = std::move(pedida.ids_operandos);
  e->param1 = g_tipo_funcion_calc;
}

// The scratch record of an offered intersection is never made here.
bool se_puede_crear(int32_t tipo) {
  return tipo >= 0 && tipo < NUM_TIPOS && tipo != TIPO_INTERSECCION;
}

}  // namespace

peticion_construccion* g_peticion_construccion = &g_peticion_inicial;
elem** g_lista_entradas = nullptr;
TBitmap* g_bitmap_insertado = nullptr;

// tipo and param2 are left as they were, so a caller that reuses a request sets tipo again itself.
void limpiar_peticion(peticion_construccion* p) {
  p->padre1 = p->padre2 = p->padre3 = nullptr;
  p->x1 = p->y1 = p->x2 = p->y2 = 0.0;
  p->param1 = -1;
  p->estilo = -1;
}

// Everything that can refuse the request happens before the document is touched. After that come
// linking, common fields, type defaults and, for a calculation or function, its compiled record.
// g_formulario must be set, as the defaults are read from it.
elem* crear_elemento(peticion_construccion* p) {
  Documento_zolt* doc = g_doc_actual;
  // A calculation or function is made only from a sound hand-over of the calculator bar.
  const bool es_funcion = p->tipo == TIPO_CALCULO || p->tipo == TIPO_FUNCION;
  funcion pedida;
  // The tests run left to right, so an unsound calculator hand-over is refused before any element
  // is reserved.
  elem* e = doc && se_puede_crear(p->tipo) && (!es_funcion || tomar_de_calculadora(pedida))
                ? reservar_por_tipo(p->tipo)
                : nullptr;
  if (!e) {
    limpiar_peticion(p);
    return nullptr;
  }
  const datos_formulario& f = *g_formulario;
  doc->modificado = 1;
  // Appending relies on ultimo being valid whenever primero is not null. The new element lands
  // after parents that are already in the list.
  if (!doc->primero)
    doc->primero = e;
  else
    doc->ultimo->siguiente = e;
  doc->ultimo = e;
  e->siguiente = nullptr;

  e->x1 = p->x1;
  e->y1 = p->y1;
  e->x2 = p->x2;
  e->y2 = p->y2;
  e->padre1 = p->padre1;
  e->padre2 = p->padre2;
  e->padre3 = p->padre3;
  e->definido = 1;
  e->marca = 0;
  e->seleccionado = 0;
  e->visible = VISIBLE_SI;
  const int32_t clase = clase_de(e);
  // An active palette colour wins over the class colour here, though a label font or a type
  // default further down may still replace it.
  e->color = f.usar_color_paleta ? f.color_paleta : f.colores_clase[static_cast<size_t>(clase)];
  e->estilo = EsClaseDeTexto(e) ? -1 : f.estilos_clase[static_cast<size_t>(clase)];
  e->param1 = p->param1;
  // limpiar_peticion does not reset param2, so a leftover value is kept out by copying it only for
  // this one kind of intersection.
  e->param2 = e->tipo == TIPO_PUNTO_INTERSECCION && p->param1 == INTER_LUGAR ? p->param2 : 0;
  e->origen_color = nullptr;
  e->esquema_color = 0;
  e->etiqueta = nullptr;
  if (tiene_fuente_etiqueta(e)) {
    // Each element gets a font object of its own, so changing it does not alter the form's default
    // fonts.
    e->fuente = new tFont(e->tipo == TIPO_NOMBRE ? f.fuente_nombres : f.fuente_numeros);
    // A text-bearing element is drawn in its font's colour.
    e->color = e->fuente->color;
  }
  e->decimales = f.decimales;
  // This call must stay after the common fields: set later, they would wipe out the type's own
  // colour, param1 and coordinates.
  valores_por_tipo(e, f, *doc);
  if (es_funcion) valores_de_funcion(static_cast<funcion*>(e), pedida, f);
  if (clase == CLASE_NUMERO) e->medida = tipo_medida(e);
  limpiar_peticion(p);
  return e;
}

void tomar_texto_del_dialogo(elem* e) {
  if (!e || e->tipo != TIPO_TEXTO) return;
  auto* t = static_cast<texto*>(e);
  const tFont fuente = fuente_ventana_texto();
  // The font object is made only the first time; a later call on the same text reuses it and
  // overwrites its contents.
  if (!t->fuente_texto) t->fuente_texto = new tFont{};
  *t->fuente_texto = fuente;
  e->color = fuente.color;
  t->lineas = lineas_ventana_texto();
  // param1 carries the number of lines, capped so that it fits the 32-bit field.
  e->param1 = static_cast<int32_t>(std::min<size_t>(t->lineas.size(), INT32_MAX));
}

namespace {

// A column's value, or +infinity when it has none: no element, undefined, or no value.
double valor_de_columna(const elem* c) {
  if (!c || !c->definido || c->param1 == VALOR_INDEFINIDO)
    return std::numeric_limits<double>::infinity();
  return c->x1;
}

// Columns that the record's arrays really hold.
size_t columnas_de(const tabla* t) {
  // The smallest of the three sizes wins: 4 declared columns with only 300 stored values give 3,
  // so callers cannot index past either array.
  const size_t n = static_cast<size_t>(std::max<int32_t>(t->num_columnas, 0));
  return std::min({n, t->columnas.size(), t->valores.size() / 100});
}

}  // namespace

// num_filas is not changed here; the caller has to count the row. Other types and rows outside the
// range are ignored.
void guardar_fila_tabla(elem* e, int fila) {
  if (!e || e->tipo != TIPO_TABLA || fila < 0 || fila >= 100) return;
  auto* t = static_cast<tabla*>(e);
  const size_t n = columnas_de(t);
  for (size_t c = 0; c < n; ++c)
    t->valores[c * 100 + static_cast<size_t>(fila)] = valor_de_columna(t->columnas[c]);
}

int ha_cambiado_tabla(const elem* e) {
  if (!e || e->tipo != TIPO_TABLA) return 0;
  const auto* t = static_cast<const tabla*>(e);
  if (t->num_filas <= 0) return 1;
  // The last stored row is num_filas - 1, held to 99 when the count exceeds the 100 slots.
  const size_t fila = static_cast<size_t>(std::min(t->num_filas, 100) - 1);
  const size_t n = columnas_de(t);
  for (size_t c = 0; c < n; ++c) {
    const double nuevo = valor_de_columna(t->columnas[c]);
    const double viejo = t->valores[c * 100 + fila];
    // Two infinities compare as equal, so a column that still has no value is no change. A NaN on
    // either side also counts as unchanged.
    if (nuevo < viejo || nuevo > viejo) return 1;
  }
  return 0;
}

int buscar_ejes(ejes*& salida, int crear) {
  salida = nullptr;
  if (!g_doc_actual) return 0;
  int cuantos = 0, visibles = 0;
  ejes* visible = nullptr;
  for (elem* e = g_doc_actual->primero; e; e = e->siguiente) {
    if (e->tipo != TIPO_EJES || !e->definido || e->visible == VISIBLE_INTERNO) continue;
    if (!salida) salida = static_cast<ejes*>(e);
    ++cuantos;
    if (e->visible == VISIBLE_SI) {
      ++visibles;
      visible = static_cast<ejes*>(e);
    }
  }
  // A single visible set wins over earlier hidden ones. With three sets and one visible the result
  // is 1 and that set; with two visible it is 3 and the first in the list.
  if (visibles == 1) {
    salida = visible;
    return 1;
  }
  // Existing axes always stop the creation, even when all are hidden. Without the flag, an empty
  // search returns 0 and leaves salida null.
  if (cuantos > 0 || !crear) return cuantos;
  // A request of its own: the calling tool's request keeps what it holds.
  peticion_construccion p;
  limpiar_peticion(&p);
  p.tipo = TIPO_PUNTO_LIBRE;
  const punto_mundo c = centro_visible();
  p.x1 = c.x;
  p.y1 = c.y;
  elem* origen = crear_elemento(&p);
  if (!origen) return 0;
  // Hidden only now, because crear_elemento makes its elements visible.
  origen->visible = VISIBLE_OCULTO;
  // The first creation cleared the request, so the type and the parent are set afresh for the
  // axes.
  p.tipo = TIPO_EJES;
  p.padre1 = origen;
  elem* a = crear_elemento(&p);
  if (!a) return 0;
  // Needed here because crear_elemento leaves its elements unevaluated.
  evaluar_elemento(a);
  salida = static_cast<ejes*>(a);
  return 1;
}

void fijar_textos_comprobador(elem* e) {
  // The range test relies on the checker types having consecutive codes, as does the text index
  // below.
  if (!e || e->tipo < TIPO_COMPROBADOR_PARALELISMO || e->tipo > TIPO_COMPROBADOR_ALINEACION) return;
  auto* c = static_cast<comprop*>(e);
  e->color = g_formulario->fuente_numeros.color;
  // Each checker has two neighbouring texts, yes then no: the first type uses 28 and 29, the next
  // code 30 and 31.
  const int palabra = 28 + 2 * (e->tipo - TIPO_COMPROBADOR_PARALELISMO);
  c->texto_si = texto_nombre_clase(palabra);
  c->texto_no = texto_nombre_clase(palabra + 1);
}

int obtener_minimo_puntos(const elem* l) {
  return l && l->padre1 && l->padre1->tipo == TIPO_LUGAR_GEOMETRICO ? 5 : 10;
}

void fijar_puntos_lugar(elem* e, int n) {
  if (!e || clase_de(e) != CLASE_LUGAR_GEOMETRICO) return;
  auto* l = static_cast<lugar*>(e);
  // The limits apply before the comparison below, so a request for 3 on a locus that already has
  // its minimum changes nothing.
  n = std::clamp(n, obtener_minimo_puntos(l), 10000);
  // An unchanged count returns early, which keeps the stored samples and saves an evaluation.
  if (n == l->num_pedidos) return;
  l->num_pedidos = n;
  reservar_muestras(l, n);
  // The arrays are new: what they held before is gone, so no more samples are stored than fit.
  l->num_puntos = std::clamp(l->num_puntos, 0, n);
  // The arrays hold only zeros at this point, so the locus has to be evaluated to get its samples
  // back.
  evaluar_elemento(l);
}
