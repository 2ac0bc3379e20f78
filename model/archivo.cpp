// The file format's field routines and writer, and the hand-over of a staged read.
#include "model/archivo.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "model/codificacion.h"
#include "model/copias.h"
#include "model/expresiones.h"
#include "model/imagen.h"
#include "model/macros.h"

namespace {

// How the ids of one block are written: a version-100 macro's ids at or above its input count
// move past the defining points that version 300 appends when the macro is applied.
struct ids_escritos {
  // With these defaults no id changes: INT32_MAX is the lowest id that would move, and it would
  // move by 0. EscribirElemento passes such a value, so document records keep the ids they were
  // numbered with.
  int32_t desde = INT32_MAX;
  int32_t salto = 0;
  // A missing parent, stored as a negative id, lies below the threshold and is written unchanged,
  // so it cannot turn into a reference to a real element.
  int32_t operator()(int32_t id) const { return id >= desde ? id + salto : id; }
};

bool finitos(const elem& e) {
  return std::isfinite(e.x1) && std::isfinite(e.y1) && std::isfinite(e.x2) && std::isfinite(e.y2);
}

// The value is written first and judged afterwards. Callers put this call on the left of && so
// that the remaining fields still go out after a bad one; the false result then condemns the
// record, and the bytes already in w must be dropped with it.
bool escribir_finito(escritor_binario& w, double v) {
  w.escribir_double(v);
  return std::isfinite(v);
}

// 48 bytes: id, the three parent ids, the four geometry words.
bool escribir_subregistro(escritor_binario& w, const elem& s, const ids_escritos& ids) {
  w.escribir_int32(ids(s.id));
  w.escribir_int32(ids(s.id_padre1));
  w.escribir_int32(ids(s.id_padre2));
  w.escribir_int32(ids(s.id_padre3));
  EscribirPosiciones(w, s);
  return finitos(s);
}

bool escribir_lista_ids(escritor_binario& w, const std::vector<int32_t>& v, int32_t n,
                        const ids_escritos& ids) {
  // The count and the vector are separate members that could disagree, so the count is checked
  // before indexing. No count is written here: the caller has already put it earlier in the
  // record, where the reader needs it to allocate.
  if (n < 0 || static_cast<size_t>(n) > v.size()) return false;
  for (int32_t i = 0; i < n; ++i) w.escribir_int32(ids(v[static_cast<size_t>(i)]));
  return true;
}

// Writes what stands between the type word and the common tail. The order must match the reader's:
// reservar_para_lectura takes the counts (or the picture) first, then leer_parte_tipo takes the
// rest. param1 enters holding the element's own value and is changed for texts alone, so that the
// tail repeats the count written here.
bool escribir_parte_tipo(escritor_binario& w, const elem* e, const ids_escritos& ids,
                         int32_t& param1) {
  switch (e->tipo) {
    case TIPO_POLIGONO: {
      const auto* p = static_cast<const poligono*>(e);
      const int32_t n = p->num_vertices;
      // These are the reader's limits plus a check against the stored sides. Failing here, before
      // the count is written, also keeps the loop inside lados.
      if (n < 3 || n > MAX_VERTICES_POLIGONO || static_cast<size_t>(n) > p->lados.size())
        return false;
      w.escribir_int32(n);
      bool bien = true;
      for (int32_t i = 0; i < n; ++i)
        bien = escribir_subregistro(w, p->lados[static_cast<size_t>(i)], ids) && bien;
      return bien;
    }
    case TIPO_LUGAR_GEOMETRICO:
    case TIPO_REPRESENTACION_FUNCION: {
      // A locus stores its sample count and no samples. The count still has to respect the
      // reader's limit, because reservar_lugar sizes the arrays from it.
      const int32_t n = static_cast<const lugar*>(e)->num_pedidos;
      w.escribir_int32(n);
      return n >= 0 && n <= MAX_MUESTRAS_LUGAR;
    }
    case TIPO_CALCULO:
    case TIPO_FUNCION: {
      const auto* f = static_cast<const funcion*>(e);
      const int32_t ops = f->num_operandos, cons = f->num_constantes, cods = f->long_postfijo;
      // A function with 2 operands needs at least 3 constants, and its code list at least 2
      // entries; the reader applies the same minimums. ids_operandos is not measured here, since
      // escribir_lista_ids checks it against ops below.
      if (ops < 0 || ops > MAX_LETRAS_MEDIDA + MAX_FUNCIONES_REFERIDAS || cons < ops + 1 ||
          cods < 2 || cods > MAX_CODIGOS || static_cast<size_t>(cons) > f->constantes.size() ||
          static_cast<size_t>(cods) > f->postfijo.size())
        return false;
      // The three counts precede the expression because the reader allocates all the arrays from
      // them before it reads any text.
      w.escribir_int32(ops);
      w.escribir_int32(cons);
      w.escribir_int32(cods);
      EscribirCadena(w, f->expresion);
      for (int32_t i = 0; i < cods; ++i) w.escribir_int32(f->postfijo[static_cast<size_t>(i)]);
      if (!escribir_lista_ids(w, f->ids_operandos, ops, ids)) return false;
      bool bien = true;
      for (int32_t i = 0; i < cons; ++i)
        bien = escribir_finito(w, f->constantes[static_cast<size_t>(i)]) && bien;
      return bien;
    }
    case TIPO_TABLA: {
      const auto* t = static_cast<const tabla*>(e);
      const int32_t cols = t->num_columnas, filas = t->num_filas;
      // valores holds FILAS_POR_COLUMNA slots for a column however many rows are in use, so its
      // size is checked against the full stride and not against filas.
      if (cols < 1 || cols > MAX_COLUMNAS_TABLA || filas < 0 || filas > FILAS_POR_COLUMNA ||
          static_cast<size_t>(cols) > t->ids_columnas.size() ||
          static_cast<size_t>(cols) * FILAS_POR_COLUMNA > t->valores.size())
        return false;
      w.escribir_int32(cols);
      w.escribir_int32(filas);
      bool bien = true;
      for (int32_t c = 0; c < cols; ++c) {
        w.escribir_int32(ids(t->ids_columnas[static_cast<size_t>(c)]));
        for (int32_t f = 0; f < filas; ++f) {
          // Row f of column c lies at c * FILAS_POR_COLUMNA + f. The unused slots at the end of a
          // column are skipped, so the file is packed while memory is not.
          const double v = t->valores[static_cast<size_t>(c) * FILAS_POR_COLUMNA + f];
          w.escribir_double(v);
          bien = bien && (std::isfinite(v) || v == HUGE_VAL);  // +infinity: an undefined row
        }
      }
      return bien;
    }
    case TIPO_EJES: {
      const auto* a = static_cast<const ejes*>(e);
      // Both axes are embedded parts of this record, with no record of their own, so without
      // either one the fixed layout cannot be produced.
      if (!a->eje_x || !a->eje_y) return false;
      bool bien = escribir_finito(w, a->unidad_x);
      bien = escribir_finito(w, a->unidad_y) && bien;
      bien = escribir_subregistro(w, *a->eje_x, ids) && bien;
      return escribir_subregistro(w, *a->eje_y, ids) && bien;
    }
    case TIPO_COORDENADAS_PUNTO: {
      const auto* c = static_cast<const coordenadas*>(e);
      if (!c->coord_x || !c->coord_y) return false;
      const bool bien = escribir_subregistro(w, *c->coord_x, ids);
      return escribir_subregistro(w, *c->coord_y, ids) && bien;
    }
    case TIPO_ECUACION_RECTA:
    case TIPO_ECUACION_CIRCUNF:
    case TIPO_ECUACION_CONICA: {
      const auto* q = static_cast<const ecuacion*>(e);
      // The position goes before the text, and only the version 300 layout has it; leer_parte_tipo
      // skips it for older files.
      const bool bien = escribir_finito(w, q->posicion);
      EscribirCadena(w, q->texto);
      return bien;
    }
    case TIPO_TEXTO: {
      const auto* t = static_cast<const texto*>(e);
      // The count stands twice in the record; both copies say how many lines there are.
      param1 = static_cast<int32_t>(std::clamp<int64_t>(e->param1, 0, t->lineas.size()));
      // A param1 of 5 over three lines is written as 3 and a negative one as 0, both here and in
      // the tail. LeerElemento refuses a text whose two counts differ.
      w.escribir_int32(param1);
      for (int32_t i = 0; i < param1; ++i) EscribirCadena(w, t->lineas[static_cast<size_t>(i)]);
      // The font fields are part of the layout, so a text without a font object writes the default
      // one instead of leaving a gap that would shift the fields after it.
      EscribirTFont(w, t->fuente_texto ? *t->fuente_texto : kFuenteEtiquetaAntigua);
      return true;
    }
    case TIPO_NOMBRE: {
      const auto* n = static_cast<const nombre*>(e);
      EscribirCadena(w, n->texto);
      bool bien = escribir_finito(w, n->desplazamiento.x);
      bien = escribir_finito(w, n->desplazamiento.y) && bien;
      bien = escribir_finito(w, n->posicion.x) && bien;
      return escribir_finito(w, n->posicion.y) && bien;
    }
    case TIPO_COMPROBADOR_PARALELISMO:
    case TIPO_COMPROBADOR_PERPENDICULARIDAD:
    case TIPO_COMPROBADOR_PERTENENCIA:
    case TIPO_COMPROBADOR_EQUIDISTANCIA:
    case TIPO_COMPROBADOR_ALINEACION: {
      const auto* c = static_cast<const comprop*>(e);
      EscribirCadena(w, c->texto_si);
      EscribirCadena(w, c->texto_no);
      return true;
    }
    case TIPO_CONICA_CINCO_PUNTOS:
      // No count is written, because the reader loops over the same member of its own record.
      for (int32_t id : static_cast<const conica*>(e)->ids_puntos) w.escribir_int32(ids(id));
      return true;
    case TIPO_PARAMETRO: {
      const auto* p = static_cast<const parametro*>(e);
      const bool bien = escribir_finito(w, p->minimo);
      return escribir_finito(w, p->maximo) && bien;
    }
    case TIPO_BOTON_OCULTAR_VER: {
      const auto* b = static_cast<const boton*>(e);
      const int32_t n = b->num_elementos;
      // This covers estados; escribir_lista_ids makes the same check for ids_elementos, so both
      // parallel arrays are known to hold n entries before they are indexed.
      if (n < 0 || static_cast<size_t>(n) > b->estados.size()) return false;
      w.escribir_int32(n);
      EscribirCadena(w, b->texto);
      if (!escribir_lista_ids(w, b->ids_elementos, n, ids)) return false;
      bool bien = true;
      for (int32_t i = 0; i < n; ++i) {
        // States follow all the ids instead of being paired with them. Values other than 0 and 1
        // fail the record, since the reader would refuse them.
        const int32_t s = b->estados[static_cast<size_t>(i)];
        w.escribir_int32(s);
        bien = bien && (s == 0 || s == 1);
      }
      return bien;
    }
    case TIPO_BITMAP:
      EscribirMapaDeBits(w, static_cast<const elem_bitmap*>(e)->bitmap);
      return true;
    // The remaining storable types have no part of their own: their tail follows the type word
    // directly.
    default: return true;
  }
}

// The tail common to all records, in the version 300 order that leer_cola expects. param1 comes as
// an argument because a text may write a corrected line count in place of the element's own.
bool escribir_cola(escritor_binario& w, const elem* e, int32_t param1, const ids_escritos& ids) {
  w.escribir_int32(ids(e->id));
  w.escribir_int32(ids(e->id_padre1));
  w.escribir_int32(ids(e->id_padre2));
  w.escribir_int32(ids(e->id_padre3));
  EscribirPosiciones(w, *e);
  w.escribir_int32(e->definido);
  w.escribir_int32(e->visible);
  w.escribir_int32(param1);
  w.escribir_int32(e->color);
  // The colour source is a reference like the parents, so it goes through the same shift; written
  // raw, it would name the wrong element in a converted macro.
  w.escribir_int32(ids(e->id_origen_color));
  w.escribir_int32(e->esquema_color);
  w.escribir_int32(e->estilo);
  w.escribir_int32(e->param2);
  w.escribir_int32(e->medida);
  w.escribir_int32(e->decimales);
  // Writer and reader decide the label font by kind alike.
  if (tiene_fuente_etiqueta(e)) EscribirTFont(w, e->fuente ? *e->fuente : kFuenteEtiquetaAntigua);
  // Judged after writing, like the numeric fields. The ranges tested are those for which leer_cola
  // refuses a record.
  return finitos(*e) && (e->definido == 0 || e->definido == 1) &&
         (e->visible == VISIBLE_OCULTO || e->visible == VISIBLE_SI ||
          e->visible == VISIBLE_INTERNO) &&
         e->medida >= MEDIDA_NINGUNA && e->medida <= MEDIDA_ANGULO;
}

int escribir_elemento(escritor_binario& w, const elem* e, const ids_escritos& ids) {
  // A null or unstorable element is turned away before a single byte goes out, unlike the later
  // failures, which leave a partial record in w.
  if (!e || !es_tipo_almacenable(e->tipo)) return 0;
  w.escribir_int32(e->tipo);
  int32_t param1 = e->param1;
  const bool parte = escribir_parte_tipo(w, e, ids, param1);
  // The tail stands first in the && so that it is written even when the part has failed; the
  // record counts as good when both did.
  return escribir_cola(w, e, param1, ids) && parte ? 1 : 0;
}

// The same test that LeerCabeceraMacro applies to each input kind, so a macro that passes here is
// not refused for its kinds on reading.
bool clase_inicial_valida(int32_t c) { return c >= 0 && c < NUM_CLASES && c != CLASE_INTERSECCION; }

}  // namespace

int es_tipo_almacenable(int32_t tipo) {
  switch (tipo) {
    case TIPO_LADO_POLIGONO:
    case TIPO_EJE_X:
    case TIPO_EJE_Y:
    case TIPO_COORDENADA_X:
    case TIPO_COORDENADA_Y:
    case TIPO_INTERSECCION: return 0;
    // The range test also turns away MARCA_MACRO, which is -1, so a macro marker cannot be
    // mistaken for an element type.
    default: return tipo >= 0 && tipo < NUM_TIPOS ? 1 : 0;
  }
}

// --- Field routines ---

void EscribirPosiciones(escritor_binario& w, const elem& e) {
  w.escribir_double(e.x1);
  w.escribir_double(e.y1);
  w.escribir_double(e.x2);
  w.escribir_double(e.y2);
}

int LeerPosiciones(lector_binario& r, elem& e) {
  return r.leer_finito(e.x1) && r.leer_finito(e.y1) && r.leer_finito(e.x2) && r.leer_finito(e.y2)
             ? 1
             : 0;
}

void EscribirCadena(escritor_binario& w, std::string_view texto) { w.escribir_cadena(texto); }

int LeerCadena(lector_binario& r, int32_t longitud, std::string& texto) {
  return r.leer_texto(longitud, texto) ? 1 : 0;
}

void EscribirTFont(escritor_binario& w, const tFont& f) {
  EscribirCadena(w, f.nombre);
  w.escribir_int32(f.color);
  w.escribir_int32(f.tamano);
  w.escribir_int32(f.negrita);
  w.escribir_int32(f.cursiva);
  w.escribir_int32(f.subrayado);
  w.escribir_int32(f.tachado);
}

int LeerTFont(lector_binario& r, tFont& f) {
  // Read into a temporary, so that f keeps its old value when the data runs out halfway through
  // the seven fields.
  tFont t;
  if (!r.leer_cadena(t.nombre) || !r.leer_int32(t.color) || !r.leer_int32(t.tamano) ||
      !r.leer_int32(t.negrita) || !r.leer_int32(t.cursiva) || !r.leer_int32(t.subrayado) ||
      !r.leer_int32(t.tachado))
    return 0;
  f = std::move(t);
  return 1;
}

void EscribirFuente(escritor_binario& w, const tFont& f) { EscribirTFont(w, f); }

int LeerFuente(lector_binario& r, tFont& f) {
  tFont t;
  if (!LeerTFont(r, t)) return 0;
  // 31 characters, not bytes: the text is UTF-8.
  t.nombre = cortar_caracteres(t.nombre, 31);
  for (int32_t* s : {&t.negrita, &t.cursiva, &t.subrayado, &t.tachado}) *s = *s == 1 ? 1 : 0;
  f = std::move(t);
  return 1;
}

void EscribirMapaDeBits(escritor_binario& w, const TBitmap* b) {
  const std::vector<uint8_t> bytes = b ? codificar_bmp(*b) : std::vector<uint8_t>{};
  w.escribir_int32(static_cast<int32_t>(bytes.size()));
  w.escribir_bytes(bytes);
}

int LeerMapaDeBits(lector_binario& r, TBitmap& b) {
  int32_t n = 0;
  std::span<const uint8_t> bytes;
  if (!r.leer_cuenta(n, 0, INT32_MAX, 1) || !r.leer_bytes(static_cast<size_t>(n), bytes)) return 0;
  if (!decodificar_bmp(bytes, b)) {
    // The bytes themselves were read without trouble, so the reader has to be told of the bad
    // picture; otherwise later reads would go on as if the record were good.
    r.fallar();
    return 0;
  }
  return 1;
}

// --- Writing ---

int EscribirElemento(escritor_binario& w, const elem* e) {
  return escribir_elemento(w, e, ids_escritos{});
}

int EscribirMacro(escritor_binario& w, const macro& m) {
  const int32_t n = m.num_iniciales;
  // Every check on the header comes before the first byte is written. An empty element list is
  // refused because the reader refuses a macro block without records.
  if (n < 1 || static_cast<size_t>(n) > m.clases_iniciales.size() || !m.lista) return 1;
  for (int32_t i = 0; i < n; ++i)
    if (!clase_inicial_valida(m.clases_iniciales[static_cast<size_t>(i)])) return 1;
  // entradas_de_macro is asked about a scratch macro that carries the inputs and version 300,
  // because the block is written as version 300 whatever m.version says. m itself is not altered.
  macro como_300;
  como_300.num_iniciales = n;
  como_300.clases_iniciales.assign(m.clases_iniciales.begin(), m.clases_iniciales.begin() + n);
  como_300.version = VERSION_ARCHIVO;
  const int32_t k = entradas_de_macro(como_300);
  if (k > MAX_ENTRADAS_MACRO) return 1;
  ids_escritos ids;
  // With n = 2 and k = 5, ids 0 and 1 stay, id 2 becomes 5 and id 3 becomes 6, leaving 2 to 4 for
  // the appended points. Macros of other versions are written with their ids as they are.
  if (m.version == 100) {
    ids.desde = n;
    ids.salto = k - n;
  }
  w.escribir_int32(VERSION_ARCHIVO);
  w.escribir_int32(ARCHIVO_MACRO);
  w.escribir_int32(n);
  for (int32_t i = 0; i < n; ++i) w.escribir_int16(m.clases_iniciales[static_cast<size_t>(i)]);
  EscribirCadena(w, m.nombre);
  // The line count is clamped to the lines that exist, so a stale num_lineas can neither run past
  // the vector nor announce lines that are not written.
  const int32_t lineas =
      static_cast<int32_t>(std::clamp<int64_t>(m.num_lineas, 0, m.lineas.size()));
  w.escribir_int32(lineas);
  for (int32_t i = 0; i < lineas; ++i) EscribirCadena(w, m.lineas[static_cast<size_t>(i)]);
  for (const elem* e = m.lista; e; e = e->siguiente)
    if (!escribir_elemento(w, e, ids)) return 1;
  return 0;
}

// salida is emptied at the start and filled at the very end, so a failure at any step leaves it
// empty and not holding half a file. d is not const because its elements are numbered on the way.
int escribir_documento(Documento_zolt& d, std::vector<uint8_t>& salida) {
  salida.clear();
  if (d.unidad_longitud < UNIDAD_LONGITUD_MM || d.unidad_longitud > UNIDAD_LONGITUD_KM ||
      d.unidad_angulo < UNIDAD_ANGULO_RAD || d.unidad_angulo > UNIDAD_ANGULO_GRA ||
      d.pixels_por_unidad < 1 || d.sistema_coordenadas < SISTEMA_RECTANGULAR ||
      d.sistema_coordenadas > SISTEMA_POLAR || !std::isfinite(d.izquierda) ||
      !std::isfinite(d.arriba))
    return 0;
  // This has to come before the map below: the map copies the ids, and the records write the
  // parent ids that this call stores.
  numerar_y_guardar_ids(d.primero);
  // Keyed by address, so an entry of the trace or animation list can be looked up without touching
  // the element it points to. Parts such as polygon sides are included, as they can be named too.
  std::unordered_map<const elem*, int32_t> ids;
  for (elem* x = d.primero; x; x = x->siguiente) {
    ids.emplace(x, x->id);
    para_cada_subelemento(x, [&](elem* s) { ids.emplace(s, s->id); });
  }
  // Entries whose element is not in the list (or cannot be animated) would end the lists on
  // reading; they are left out.
  std::vector<int32_t> trazas;
  for (int i = 0, n = contar_lista(d.trazas); i < n; ++i) {
    const auto it = ids.find(d.trazas[static_cast<size_t>(i)]);
    if (it != ids.end()) trazas.push_back(it->second);
  }
  std::vector<animacion> animados;
  for (int i = 0, n = contar_animados(d.animaciones); i < n; ++i) {
    const animacion& a = d.animaciones[static_cast<size_t>(i)];
    // The lookup comes first: EsAnimable gets the pointer only once it is known to belong to the
    // list.
    if (!ids.count(a.elemento) || !EsAnimable(a.elemento)) continue;
    // Unlike an unknown element, a flag or speed out of range stops the whole save, because the
    // reader would refuse the whole file for it.
    if ((a.activa != 0 && a.activa != 1) || (a.inversa != 0 && a.inversa != 1) || a.velocidad < 1 ||
        a.velocidad > 100)
      return 0;
    animados.push_back(a);
  }
  escritor_binario w;
  // From here the order is the one that leer_cabecera_documento follows for version 300; a field
  // added or moved here has to change there as well.
  w.escribir_int32(VERSION_ARCHIVO);
  w.escribir_int32(ARCHIVO_DOCUMENTO);
  w.escribir_int32(d.color_fondo);
  w.escribir_int32(d.unidad_longitud);
  w.escribir_int32(d.unidad_angulo);
  w.escribir_int32(d.pixels_por_unidad);
  w.escribir_int32(d.sistema_coordenadas);
  w.escribir_double(d.izquierda);
  w.escribir_double(d.arriba);
  // Counts come from the filtered lists, so they agree with the entries that follow.
  w.escribir_int32(static_cast<int32_t>(trazas.size()));
  for (int32_t id : trazas) w.escribir_int32(id);
  w.escribir_int32(static_cast<int32_t>(animados.size()));
  for (const animacion& a : animados) {
    // The operator would insert an id of 0 for an unknown element, but the filter above let
    // through only elements that are in the map.
    w.escribir_int32(ids[a.elemento]);
    w.escribir_int32(a.activa);
    w.escribir_int32(a.inversa);
    w.escribir_int32(a.velocidad);
  }
  // No element count is stored: the reader stops at a macro marker or at the end of the data.
  for (const elem* e = d.primero; e; e = e->siguiente)
    if (!EscribirElemento(w, e)) return 0;
  for (int a = 0, n = contar_macros(d); a < n; ++a) {
    w.escribir_int32(MARCA_MACRO);
    // EscribirMacro returns 1 on failure, the reverse of EscribirElemento above, so the test
    // carries no negation.
    if (EscribirMacro(w, d.macros[static_cast<size_t>(a)])) return 0;
  }
  salida = w.tomar_datos();
  return 1;
}

// The file is just the macro block: the version and kind words that open it serve as the file
// header. In a document the same block follows a marker.
int escribir_archivo_macro(const macro& m, std::vector<uint8_t>& salida) {
  salida.clear();
  escritor_binario w;
  if (EscribirMacro(w, m)) return 0;
  salida = w.tomar_datos();
  return 1;
}

// --- Hand-over of a read ---

void lectura_archivo::vaciar() {
  // The list and the macros are owned and freed; the traces and animations merely point into the
  // list, so they are cleared. lista is nulled so that the destructor's later call does not free
  // it again. The settings keep their last values.
  liberar_elementos(lista);
  lista = nullptr;
  for (macro& m : macros) liberar_macro(m);
  macros.clear();
  trazas.clear();
  animaciones.clear();
  tipo = 0;
}

int confirmar_lectura(lectura_archivo& l, Documento_zolt& d) {
  const int a = contar_macros(d);
  if (l.tipo == ARCHIVO_MACRO) {
    // Tested before anything moves, so a refusal leaves both the read and the document as they
    // were.
    if (a >= MAX_MACROS || l.macros.size() != 1) return 0;
    d.macros[static_cast<size_t>(a)] = std::move(l.macros[0]);
    // The elements belong to d now. Without this, the vaciar below would free the list that the
    // document's new macro uses.
    l.macros[0].lista = nullptr;
    l.vaciar();
    return 1;
  }
  if (l.tipo != ARCHIVO_DOCUMENTO) return 0;
  // The last check that can refuse. It must stay above the lines that empty the current lists,
  // since from there on the old document is gone.
  if (a + l.macros.size() > static_cast<size_t>(MAX_MACROS)) return 0;
  vaciar_lista_elementos(d.primero, d.ultimo);
  vaciar_lista_elementos(d.copia_primero, d.copia_ultimo);
  d.deshacer_disponible = 0;
  d.color_fondo = l.color_fondo;
  d.unidad_longitud = l.unidad_longitud;
  d.unidad_angulo = l.unidad_angulo;
  d.pixels_por_unidad = l.pixels_por_unidad;
  d.sistema_coordenadas = l.sistema_coordenadas;
  d.izquierda = l.izquierda;
  d.arriba = l.arriba;
  d.derecha = l.derecha;
  d.abajo = l.abajo;
  // The old entries point to elements freed above, so both sets are wiped before the new ones are
  // copied in; slots beyond the new entries stay null.
  d.trazas.fill(nullptr);
  d.copia_trazas.fill(nullptr);
  d.animaciones.fill(animacion{});
  d.copia_animaciones.fill(animacion{});
  std::copy_n(l.trazas.begin(), std::min<size_t>(l.trazas.size(), MAX_TRAZAS), d.trazas.begin());
  std::copy_n(l.animaciones.begin(), std::min<size_t>(l.animaciones.size(), MAX_ANIMACIONES),
              d.animaciones.begin());
  d.primero = l.lista;
  // The read keeps no tail pointer, so it is found by walking the new list.
  d.ultimo = buscar_ultimo_elemento(d.primero);
  l.lista = nullptr;
  // Macros already in d stay. With 3 present, two new blocks go to slots 3 and 4, and each source
  // gives up its list so that vaciar leaves it alone.
  for (size_t i = 0; i < l.macros.size(); ++i) {
    d.macros[static_cast<size_t>(a) + i] = std::move(l.macros[i]);
    l.macros[i].lista = nullptr;
  }
  l.vaciar();
  return 1;
}
