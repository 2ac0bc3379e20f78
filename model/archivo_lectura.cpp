// The file reader: every count, length, kind and value checked before it is used, blocks read
// in a loop, and nothing handed over until the whole file has passed.
#include <algorithm>
#include <cmath>

#include "model/archivo.h"
#include "model/comprobacion.h"
#include "model/copias.h"
#include "model/dependencias.h"
#include "model/expresiones.h"
#include "model/imagen.h"
#include "model/macros.h"

namespace {

constexpr int64_t PRESUPUESTO_BASE = int64_t{128} << 20;
constexpr int32_t SIN_LIMITE = INT32_MAX;
constexpr int32_t MAX_OPERANDOS = MAX_LETRAS_MEDIDA + MAX_FUNCIONES_REFERIDAS;
constexpr size_t BYTES_SUBREGISTRO = 48;
// Bytes allocated per locus sample (two points, a parameter, a colour) and per table column.
constexpr int64_t BYTES_MUESTRA = 2 * sizeof(punto_mundo) + sizeof(double) + sizeof(int32_t);
// A column is allocated with all its row slots whatever the file's row count says, so its full
// size is charged.
constexpr int64_t BYTES_COLUMNA =
    FILAS_POR_COLUMNA * sizeof(double) + sizeof(elem*) + sizeof(int32_t);
constexpr int64_t BYTES_LINEA = sizeof(std::string);

// A refused charge leaves the budget untouched, and one that uses it up exactly is accepted.
// Nothing is given back, so the budget limits the sum over the whole read and not each record.
bool gastar(estado_lectura& st, int64_t bytes) {
  if (bytes > st.presupuesto) return false;
  st.presupuesto -= bytes;
  return true;
}

// Marks the reader as failed and yields false, so a refusal fits in one return. Functions with
// another result type use it with the comma operator, as in "return fallar(r), nullptr".
bool fallar(lector_binario& r) {
  r.fallar();
  return false;
}

// A text's bytes, counted before they are allocated; the record holding it is counted by
// whoever allocates that.
bool leer_cadena(lector_binario& r, std::string& s, estado_lectura& st) {
  int32_t n = 0;
  if (!r.leer_int32(n)) return false;
  // The charge comes before LeerCadena allocates. A negative length costs nothing here and is left
  // for LeerCadena to judge.
  if (n > 0 && !gastar(st, n)) return fallar(r);
  if (!LeerCadena(r, n, s)) return false;
  // Windows-1252 bytes may take up to three bytes each in memory.
  const int64_t mas = static_cast<int64_t>(s.size()) - std::max<int64_t>(n, 0);
  // If 10 bytes in the file become 14 in memory, the 4 extra are charged now. Text that did not
  // grow costs nothing more, and text that shrank gives nothing back.
  return mas <= 0 || gastar(st, mas) || fallar(r);
}

// The counterpart of escribir_subregistro. Only ids and geometry come from the file; the other
// fields of a part are filled by leer_parte_tipo or the completar functions.
bool leer_subregistro(lector_binario& r, elem& s) {
  return r.leer_int32(s.id) && r.leer_int32(s.id_padre1) && r.leer_int32(s.id_padre2) &&
         r.leer_int32(s.id_padre3) && LeerPosiciones(r, s);
}

bool en(int32_t v, std::initializer_list<int32_t> validos) {
  for (int32_t x : validos)
    if (v == x) return true;
  return false;
}

// The record for type t, sized by the words that come before its data.
elem* reservar_para_lectura(lector_binario& r, int32_t t, estado_lectura& st) {
  // This also catches negative types and those past the last one, before the value selects a
  // structure to allocate.
  if (!es_tipo_almacenable(t)) {
    r.fallar();
    return nullptr;
  }
  int32_t n = 0;
  switch (t) {
    case TIPO_POLIGONO:
      if (!r.leer_cuenta(n, 3, MAX_VERTICES_POLIGONO, BYTES_SUBREGISTRO)) return nullptr;
      // The charge covers the sides plus one for the polygon itself: 5 sides cost 6 times
      // sizeof(elem). The 64-bit 1 keeps the arithmetic from being done in 32 bits.
      if (!gastar(st, (n + int64_t{1}) * static_cast<int64_t>(sizeof(elem))))
        return fallar(r), nullptr;
      return reservar_poligono(n);
    case TIPO_LUGAR_GEOMETRICO:
    case TIPO_REPRESENTACION_FUNCION:
      // The last argument is the room each item takes in the file. It is 0 because samples are not
      // stored, so the file's length cannot bound this count; the fixed maximum and the budget do.
      if (!r.leer_cuenta(n, 0, MAX_MUESTRAS_LUGAR, 0)) return nullptr;
      if (!gastar(st, n * BYTES_MUESTRA)) return fallar(r), nullptr;
      return reservar_lugar(t, n);
    case TIPO_CALCULO:
    case TIPO_FUNCION: {
      int32_t ops = 0, cons = 0, cods = 0;
      // Each count is held against the bytes its items need in the file, 4, 8 and 4 apiece, so
      // these arrays are not charged to the budget. The lower bound of the constants depends on
      // ops, which is why ops is read first.
      if (!r.leer_cuenta(ops, 0, MAX_OPERANDOS, sizeof(int32_t)) ||
          !r.leer_cuenta(cons, ops + 1, SIN_LIMITE, sizeof(double)) ||
          !r.leer_cuenta(cods, 2, MAX_CODIGOS, sizeof(int32_t)))
        return nullptr;
      return reservar_funcion(t, ops, cons, cods);
    }
    case TIPO_TABLA:
      if (!r.leer_cuenta(n, 1, MAX_COLUMNAS_TABLA, sizeof(int32_t))) return nullptr;
      if (!gastar(st, n * BYTES_COLUMNA)) return fallar(r), nullptr;
      return reservar_tabla(n);
    case TIPO_TEXTO:
      // A line costs its record and its bytes: an empty one, 4 bytes in the file, takes 32.
      if (!r.leer_cuenta(n, 0, SIN_LIMITE, sizeof(int32_t))) return nullptr;
      if (!gastar(st, n * BYTES_LINEA)) return fallar(r), nullptr;
      return reservar_texto(n);
    case TIPO_BOTON_OCULTAR_VER:
      // Each element takes 8 bytes in the file, an id and a state, which bounds the count without
      // any fixed maximum.
      if (!r.leer_cuenta(n, 0, SIN_LIMITE, 2 * sizeof(int32_t))) return nullptr;
      return reservar_boton(n);
    case TIPO_BITMAP: {
      // The picture is decoded into a local, and the element is allocated once it has been
      // accepted, so neither refusal leaves an element to free.
      TBitmap imagen;
      if (!LeerMapaDeBits(r, imagen)) return nullptr;
      if (!gastar(st, static_cast<int64_t>(imagen.pixeles.size()) * 4)) return fallar(r), nullptr;
      elem_bitmap* b = reservar_bitmap();
      *b->bitmap = std::move(imagen);
      return b;
    }
    default: return reservar_por_tipo(t);
  }
}

// Fills arrays that reservar_para_lectura has already sized, continuing right after the counts it
// consumed. On false the record is half filled, and LeerRegistro frees it.
bool leer_parte_tipo(lector_binario& r, elem* e, int32_t v, estado_lectura& st) {
  switch (e->tipo) {
    case TIPO_POLIGONO: {
      auto* p = static_cast<poligono*>(e);
      for (int32_t i = 0; i < p->num_vertices; ++i)
        if (!leer_subregistro(r, p->lados[static_cast<size_t>(i)])) return false;
      return true;
    }
    case TIPO_CALCULO:
    case TIPO_FUNCION: {
      auto* f = static_cast<funcion*>(e);
      if (!leer_cadena(r, f->expresion, st)) return false;
      // The whole array is read before it is tested: {7, 4, 0} passes, while {7, 0, 0} fails at
      // index 1, where a 0 stands before the last place.
      for (int32_t& c : f->postfijo)
        if (!r.leer_int32(c)) return false;
      // The codes end in their only 0.
      for (size_t i = 0; i < f->postfijo.size(); ++i)
        if ((f->postfijo[i] == 0) != (i + 1 == f->postfijo.size())) return fallar(r);
      for (int32_t& id : f->ids_operandos)
        if (!r.leer_int32(id)) return false;
      for (double& c : f->constantes)
        if (!r.leer_finito(c)) return false;
      return true;
    }
    case TIPO_TABLA: {
      auto* t = static_cast<tabla*>(e);
      int32_t filas = 0;
      if (!r.leer_cuenta(filas, 0, FILAS_POR_COLUMNA, 0)) return false;
      // The whole table is measured before any cell is read: 3 columns of 10 rows need 3 * (4 +
      // 80) = 252 bytes. The row count comes from the file after allocation, so the earlier count
      // check could not cover it.
      if (!r.cabe(t->num_columnas, sizeof(int32_t) + sizeof(double) * static_cast<size_t>(filas)))
        return fallar(r);
      t->num_filas = filas;
      for (int32_t c = 0; c < t->num_columnas; ++c) {
        if (!r.leer_int32(t->ids_columnas[static_cast<size_t>(c)])) return false;
        for (int32_t f = 0; f < filas; ++f) {
          // The file's rows are packed, but in memory each column starts at a multiple of
          // FILAS_POR_COLUMNA, the same stride the writer uses.
          double& x = t->valores[static_cast<size_t>(c) * FILAS_POR_COLUMNA + f];
          if (!r.leer_double(x)) return false;
          if (!std::isfinite(x) && x != HUGE_VAL) return fallar(r);  // +infinity: undefined
        }
      }
      return true;
    }
    case TIPO_EJES: {
      auto* a = static_cast<ejes*>(e);
      return r.leer_finito(a->unidad_x) && r.leer_finito(a->unidad_y) &&
             leer_subregistro(r, *a->eje_x) && leer_subregistro(r, *a->eje_y);
    }
    case TIPO_COORDENADAS_PUNTO: {
      auto* c = static_cast<coordenadas*>(e);
      for (elem* parte : {c->coord_x, c->coord_y}) {
        if (!leer_subregistro(r, *parte)) return false;
        // A part's 48 bytes hold neither of these fields, so they are set here for both
        // coordinates.
        parte->param1 = VALOR_EXISTE;
        parte->medida = MEDIDA_NINGUNA;
      }
      return true;
    }
    case TIPO_ECUACION_RECTA:
    case TIPO_ECUACION_CIRCUNF:
    case TIPO_ECUACION_CONICA: {
      auto* q = static_cast<ecuacion*>(e);
      // Older layouts have no position word; reading one would take 8 bytes of the text that
      // follows.
      if (v == VERSION_ARCHIVO && !r.leer_finito(q->posicion)) return false;
      return leer_cadena(r, q->texto, st);
    }
    case TIPO_TEXTO: {
      auto* t = static_cast<texto*>(e);
      for (std::string& l : t->lineas)
        if (!leer_cadena(r, l, st)) return false;
      // Version 100 stores no text font. LeerElemento supplies one after the tail, because the
      // font's colour comes from there.
      return v == 100 || LeerTFont(r, *t->fuente_texto);
    }
    case TIPO_NOMBRE: {
      auto* n = static_cast<nombre*>(e);
      return leer_cadena(r, n->texto, st) && r.leer_finito(n->desplazamiento.x) &&
             r.leer_finito(n->desplazamiento.y) && r.leer_finito(n->posicion.x) &&
             r.leer_finito(n->posicion.y);
    }
    case TIPO_COMPROBADOR_PARALELISMO:
    case TIPO_COMPROBADOR_PERPENDICULARIDAD:
    case TIPO_COMPROBADOR_PERTENENCIA:
    case TIPO_COMPROBADOR_EQUIDISTANCIA:
    case TIPO_COMPROBADOR_ALINEACION: {
      auto* c = static_cast<comprop*>(e);
      return leer_cadena(r, c->texto_si, st) && leer_cadena(r, c->texto_no, st);
    }
    case TIPO_CONICA_CINCO_PUNTOS:
      for (int32_t& id : static_cast<conica*>(e)->ids_puntos)
        if (!r.leer_int32(id)) return false;
      return true;
    case TIPO_PARAMETRO: {
      auto* p = static_cast<parametro*>(e);
      return r.leer_finito(p->minimo) && r.leer_finito(p->maximo);
    }
    case TIPO_BOTON_OCULTAR_VER: {
      auto* b = static_cast<boton*>(e);
      if (!leer_cadena(r, b->texto, st)) return false;
      // The count was held against the file before the text was read. The text has used up some of
      // those bytes, so the room for ids and states is measured again.
      if (!r.cabe(b->num_elementos, 2 * sizeof(int32_t))) return fallar(r);
      for (int32_t& id : b->ids_elementos)
        if (!r.leer_int32(id)) return false;
      for (int32_t& s : b->estados) {
        if (!r.leer_int32(s)) return false;
        if (s != 0 && s != 1) return fallar(r);  // it becomes a visibility
      }
      return true;
    }
    default: return true;  // loci keep only their count, bitmaps their picture: both read
  }
}

// Reads the fields shared by all records, in the order of escribir_cola. Older versions lack some
// of them, and those get fixed values so that the rest of the program sees one layout.
bool leer_cola(lector_binario& r, elem* e, int32_t v) {
  if (!r.leer_int32(e->id) || !r.leer_int32(e->id_padre1) || !r.leer_int32(e->id_padre2) ||
      !r.leer_int32(e->id_padre3) || !LeerPosiciones(r, *e) || !r.leer_int32(e->definido) ||
      !r.leer_int32(e->visible) || !r.leer_int32(e->param1) || !r.leer_int32(e->color))
    return false;
  if (!en(e->definido, {0, 1}) || !en(e->visible, {VISIBLE_OCULTO, VISIBLE_SI, VISIBLE_INTERNO}))
    return fallar(r);
  if (v == VERSION_ARCHIVO) {
    if (!r.leer_int32(e->id_origen_color) || !r.leer_int32(e->esquema_color)) return false;
  } else {
    // Without a stored colour source the element refers to none, and -1 says so; left unset, the
    // field could be taken for an id.
    e->id_origen_color = -1;
    e->esquema_color = 0;
  }
  if (!r.leer_int32(e->estilo)) return false;
  if (v == VERSION_ARCHIVO) {
    if (!r.leer_int32(e->param2) || !r.leer_int32(e->medida) || !r.leer_int32(e->decimales))
      return false;
    if (e->medida < MEDIDA_NINGUNA || e->medida > MEDIDA_ANGULO) return fallar(r);
    // A non-null fuente is what says that this kind has a label font in its record, so
    // LeerRegistro must have set it before the tail is read.
    if (e->fuente && !LeerTFont(r, *e->fuente)) return false;
  } else {
    if (e->fuente) *e->fuente = kFuenteEtiquetaAntigua;
    // Older numbers have no param2 word, so they take this fixed label setting; other kinds keep
    // the value from allocation.
    if (clase_de(e) == CLASE_NUMERO) e->param2 = ETIQUETA_SUELTA;
    e->medida = MEDIDA_NINGUNA;
    e->decimales = 2;
  }
  return true;
}

}  // namespace

// The order is part, tail, then the adjustments for version 100. The caller owns e and must have
// set its fuente; on 0 it is also the caller who frees it.
int LeerElemento(lector_binario& r, elem* e, int32_t v, estado_lectura& st) {
  if (!leer_parte_tipo(r, e, v, st) || !leer_cola(r, e, v)) return 0;
  // The line count stands twice; a second count past the lines would walk off the array.
  if (e->tipo == TIPO_TEXTO &&
      e->param1 != static_cast<int32_t>(static_cast<texto*>(e)->lineas.size()))
    return fallar(r), 0;
  // These adjustments must follow leer_cola, which has just stored the file's own param1, estilo
  // and colour; made earlier, they would be overwritten.
  if (v == 100) {
    const int32_t k = clase_de(e);
    if (k == CLASE_POLIGONO || k == CLASE_CIRCUNFERENCIA) e->param1 = -1;
    if (e->tipo == TIPO_TEXTO) {
      tFont& f = *static_cast<texto*>(e)->fuente_texto;
      // The font comes from the caller's context, or from the context's defaults when there is
      // none. Its colour is then replaced by the one read with the record.
      f = st.ctx ? st.ctx->fuente_textos : contexto_lectura{}.fuente_textos;
      f.color = e->color;
    }
    if (EsClaseDeTexto(e)) e->estilo = -1;
  }
  return 1;
}

elem* LeerRegistro(lector_binario& r, int32_t tipo, int32_t v, estado_lectura& st) {
  elem* e = reservar_para_lectura(r, tipo, st);
  if (!e) {
    // Some paths return null without marking the reader themselves. Failing it here keeps the rule
    // that a null record comes with a failed reader, on which LeerElementos relies to free its
    // list.
    r.fallar();
    return nullptr;
  }
  // This has to happen before LeerElemento, because leer_cola decides by this pointer whether to
  // read a font or set the old default.
  e->fuente = tiene_fuente_etiqueta(e) ? new tFont{} : nullptr;
  if (!LeerElemento(r, e, v, st)) {
    // The record is not in any list yet, so nobody else would free it.
    liberar_elemento(e);
    return nullptr;
  }
  // Parts are completed once the whole record is in, so the owner's tail fields are available as
  // well as the parts' own ids and geometry.
  switch (e->tipo) {
    case TIPO_POLIGONO: completar_lados(static_cast<poligono*>(e)); break;
    case TIPO_EJES: completar_ejes(static_cast<ejes*>(e)); break;
    case TIPO_COORDENADAS_PUNTO: completar_coordenadas(static_cast<coordenadas*>(e)); break;
    default: break;
  }
  return e;
}

elem* LeerElementos(lector_binario& r, int32_t v, estado_lectura& st, bool& marca) {
  marca = false;
  elem* cabeza = nullptr;
  elem* cola = nullptr;
  // Reaching the end between two records is the normal way to stop. A fragment too short for a
  // type word makes the read below fail instead, and the list is then refused.
  while (r.bien() && !r.al_final()) {
    int32_t t = 0;
    if (!r.leer_int32(t)) break;
    if (t == MARCA_MACRO) {
      marca = true;
      break;
    }
    elem* e = LeerRegistro(r, t, v, st);
    if (!e) break;
    // Keeping the tail makes each append independent of the list's length and preserves file
    // order.
    anadir_con_cola(e, cabeza, cola);
  }
  // One bad record discards all those before it. A null result with the reader still good means
  // that there were no records, so callers have to check r.bien() to tell the two apart.
  if (!r.bien()) {
    liberar_elementos(cabeza);
    return nullptr;
  }
  return cabeza;
}

int LeerCabeceraMacro(lector_binario& r, int32_t version, macro& m, int32_t version_documento,
                      estado_lectura* presupuesto) {
  // Without a read's state the description is bounded by the bytes alone.
  estado_lectura sin_limite{nullptr, INT64_MAX};
  estado_lectura& st = presupuesto ? *presupuesto : sin_limite;
  // In a document each block brings its own version and kind. For a macro file leer has already
  // consumed those words, so it passes the version in and this step is skipped.
  if (version == -1) {
    int32_t tipo = 0;
    // The block's version replaces the -1 argument and ends up in m.version. A 300 block inside a
    // 200 document is refused, while a 100 block inside it is accepted.
    if (!r.leer_int32(version) || !r.leer_int32(tipo)) return 0;
    // The kind word must say macro: nothing else can follow the marker.
    if (!en(version, {100, 200, 300}) || version > version_documento || tipo != ARCHIVO_MACRO)
      return fallar(r), 0;
  }
  int32_t n = 0;
  if (!r.leer_cuenta(n, 1, MAX_ENTRADAS_MACRO, sizeof(int16_t))) return 0;
  m.clases_iniciales.assign(static_cast<size_t>(n), 0);
  for (int16_t& c : m.clases_iniciales) {
    if (!r.leer_int16(c)) return 0;
    // The kind indexes the accepted-kind flags and the kind names.
    if (c < 0 || c >= NUM_CLASES || c == CLASE_INTERSECCION) return fallar(r), 0;
  }
  int32_t lineas = 0;
  if (!leer_cadena(r, m.nombre, st) || !r.leer_cuenta(lineas, 0, SIN_LIMITE, sizeof(int32_t)))
    return 0;
  // The line records are charged before the vector is allocated; the bytes of each line are
  // charged one by one as they are read.
  if (!gastar(st, lineas * BYTES_LINEA)) return fallar(r), 0;
  m.lineas.assign(static_cast<size_t>(lineas), std::string{});
  for (std::string& l : m.lineas)
    if (!leer_cadena(r, l, st)) return 0;
  m.version = version;
  m.num_iniciales = n;
  m.num_lineas = lineas;
  // The stored count passed the limit above, but the total with defining points can be larger. The
  // version and the inputs must be in m by now, since the total is worked out from them.
  if (entradas_de_macro(m) > MAX_ENTRADAS_MACRO) return fallar(r), 0;
  return 1;
}

// Just a peek at the kind: the version is read to get past it and is not judged, and fewer than 8
// bytes give 0. A kind returned here does not mean leer_archivo will accept the file.
int tipo_de_archivo(std::span<const uint8_t> inicio) {
  lector_binario r(inicio);
  int32_t version = 0, tipo = 0;
  if (!r.leer_int32(version) || !r.leer_int32(tipo)) return 0;
  return tipo == ARCHIVO_DOCUMENTO || tipo == ARCHIVO_MACRO ? tipo : 0;
}

namespace {

// Trace and animation ids go into side lists because the elements they name come later in the
// file; enlazar_listas turns them into pointers afterwards.
bool leer_cabecera_documento(lector_binario& r, int32_t v, const contexto_lectura& ctx,
                             lectura_archivo& l, std::vector<int32_t>& trazas,
                             std::vector<std::pair<int32_t, animacion>>& animados) {
  if (!r.leer_int32(l.color_fondo)) return false;
  // Files older than version 300 have no length unit word, so centimetres are assumed.
  l.unidad_longitud = UNIDAD_LONGITUD_CM;
  if (v == VERSION_ARCHIVO && !r.leer_int32(l.unidad_longitud)) return false;
  if (!r.leer_int32(l.unidad_angulo) || !r.leer_int32(l.pixels_por_unidad) ||
      !r.leer_int32(l.sistema_coordenadas) || !r.leer_finito(l.izquierda) ||
      !r.leer_finito(l.arriba))
    return false;
  // The units index tables of factors and names.
  if (l.unidad_longitud < UNIDAD_LONGITUD_MM || l.unidad_longitud > UNIDAD_LONGITUD_KM ||
      l.unidad_angulo < UNIDAD_ANGULO_RAD || l.unidad_angulo > UNIDAD_ANGULO_GRA ||
      l.pixels_por_unidad < 1 || !en(l.sistema_coordenadas, {SISTEMA_RECTANGULAR, SISTEMA_POLAR}))
    return fallar(r);
  // Corners of older files are moved before the right and bottom edges are worked out, so those
  // edges move too: a corner at (0, 0) becomes (27, -50).
  if (v != VERSION_ARCHIVO) {
    l.izquierda += 27.0;
    l.arriba -= 50.0;
  }
  // World y grows upwards, so the height is subtracted. A corner at (0, 0) with a 1024 by 768
  // screen and scale 1 gives derecha 1024 and abajo -768.
  l.derecha = l.izquierda + ctx.ancho_pantalla * ctx.escala;
  l.abajo = l.arriba - ctx.alto_pantalla * ctx.escala;
  // Version 100 has no trace or animation lists: the elements start here, and both side lists stay
  // empty.
  if (v == 100) return true;
  int32_t n = 0;
  if (!r.leer_cuenta(n, 0, MAX_TRAZAS, sizeof(int32_t))) return false;
  trazas.resize(static_cast<size_t>(n));
  for (int32_t& id : trazas)
    if (!r.leer_int32(id)) return false;
  if (!r.leer_cuenta(n, 0, MAX_ANIMACIONES, 4 * sizeof(int32_t))) return false;
  for (int32_t i = 0; i < n; ++i) {
    int32_t id = 0;
    animacion a;
    if (!r.leer_int32(id) || !r.leer_int32(a.activa) || !r.leer_int32(a.inversa) ||
        !r.leer_int32(a.velocidad))
      return false;
    // Version 200 speeds are multiplied by 5, so their range is 1 to 20: a stored 20 becomes 100
    // and a 21 is refused. Testing before multiplying also rules out overflow.
    const int32_t factor = v == 200 ? 5 : 1;
    if (!en(a.activa, {0, 1}) || !en(a.inversa, {0, 1}) || a.velocidad < 1 ||
        a.velocidad > 100 / factor)
      return fallar(r);
    a.velocidad *= factor;
    animados.emplace_back(id, a);
  }
  return true;
}

// Traces and animation entries by id, in a pure list search; an id that names nothing ends its
// list there. An animation entry names an element that can be animated.
bool enlazar_listas(lectura_archivo& l, const std::vector<int32_t>& trazas,
                    const std::vector<std::pair<int32_t, animacion>>& animados) {
  const indice_ids indice(l.lista, false);
  for (int32_t id : trazas) {
    elem* e = indice.buscar(id);
    // With ids 4, 9 and 5 and no element 9, only 4 is kept: the 5 is dropped too, but the file is
    // still accepted.
    if (!e) break;
    l.trazas.push_back(e);
  }
  for (const auto& [id, a] : animados) {
    elem* e = indice.buscar(id);
    if (!e) break;
    // An element that exists but cannot be animated refuses the whole file, while an unknown id
    // merely ends the list.
    if (!EsAnimable(e)) return false;
    l.animaciones.push_back(a);
    l.animaciones.back().elemento = e;
  }
  return true;
}

// Returns the kind, or 0 as soon as something is wrong. On failure l may hold partial lists, which
// leer_archivo frees; what has been read is stored in l at once so that this can reach it.
int leer(std::span<const uint8_t> datos, int modo, const contexto_lectura& ctx,
         lectura_archivo& l) {
  lector_binario r(datos);
  // Without an explicit budget, a file of 1,000,000 bytes may allocate 134,217,728 + 2,000,000 =
  // 136,217,728 bytes. A budget of 0 is taken literally and not as a request for the default.
  estado_lectura st{&ctx, ctx.presupuesto >= 0
                              ? ctx.presupuesto
                              : PRESUPUESTO_BASE + 2 * static_cast<int64_t>(datos.size())};
  int32_t v = 0, k = 0;
  if (!r.leer_int32(v) || !r.leer_int32(k)) return 0;
  if (!en(v, {100, 200, 300}) || !en(k, {ARCHIVO_DOCUMENTO, ARCHIVO_MACRO})) return 0;
  if (k == ARCHIVO_DOCUMENTO && modo == MODO_SOLO_MACROS) return 0;
  // With no free slot the macro could not be handed over, so it is refused before any of it is
  // parsed.
  if (k == ARCHIVO_MACRO && ctx.macros_existentes >= MAX_MACROS) return 0;
  l.version = v;
  bool marca = false;
  if (k == ARCHIVO_MACRO) {
    l.macros.emplace_back();
    macro& m = l.macros.back();
    if (!LeerCabeceraMacro(r, v, m, VERSION_ARCHIVO, &st)) return 0;
    m.lista = LeerElementos(r, v, st, marca);
    // One block only: a second would take the same free slot. A block without records would
    // mark its slot free and hide every macro after it.
    if (!r.bien() || marca || !m.lista) return 0;
  } else {
    std::vector<int32_t> trazas;
    std::vector<std::pair<int32_t, animacion>> animados;
    if (!leer_cabecera_documento(r, v, ctx, l, trazas, animados)) return 0;
    l.lista = LeerElementos(r, v, st, marca);
    // LeerElementos resets marca at each call, so the loop runs once per marker and ends when a
    // block stops at the end of the data.
    while (r.bien() && marca) {
      // The macros already in the document count too, because a new document keeps them and adds
      // its own in the slots after them.
      if (ctx.macros_existentes + static_cast<int64_t>(l.macros.size()) >= MAX_MACROS) return 0;
      l.macros.emplace_back();
      macro& m = l.macros.back();
      // The records are in the document's layout; the block's word says what the macro is.
      if (!LeerCabeceraMacro(r, -1, m, v, &st)) return 0;
      m.lista = LeerElementos(r, v, st, marca);
      if (!m.lista) return 0;
    }
    if (!r.bien()) return 0;
    // The order matters from here: the ids are checked first, then turned into pointers, then used
    // to link the side lists.
    if (!comprobar_lista_leida(l.lista, {})) return 0;
    resolver_ids_lista(l.lista);
    // The file's ids, before the list is numbered again.
    if (!enlazar_listas(l, trazas, animados)) return 0;
    numerar_elementos(l.lista);
  }
  // Macro lists are checked against the kinds of their inputs, but they are neither resolved nor
  // renumbered here: their ids stay as the file gave them.
  for (macro& m : l.macros)
    if (!comprobar_lista_leida(m.lista, clases_de_entradas(m))) return 0;
  return k;
}

}  // namespace

int leer_archivo(std::span<const uint8_t> datos, int modo, const contexto_lectura& ctx,
                 lectura_archivo& salida) {
  // Whatever an earlier read left is freed first, so one lectura_archivo can be used again.
  salida.vaciar();
  const int k = leer(datos, modo, ctx, salida);
  if (!k) {
    salida.vaciar();
    return 0;
  }
  // tipo is set after everything has passed. Until then it is 0, a value that confirmar_lectura
  // refuses, so a failed read cannot be handed over.
  salida.tipo = k;
  return k;
}
