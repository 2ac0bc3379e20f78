// Element ids, allocation by type, content copies, deep list copies and reference replacement.
#include "model/copias.h"

#include <algorithm>
#include <unordered_set>
#include <vector>

#include "model/dependencias.h"
#include "model/documento.h"

// Elements point at one another, so a copy cannot keep its original's pointers; this code turns
// references into ids, copies records with those ids, and turns ids back into pointers. The order
// matters: numerar_y_guardar_ids numbers a list and stores its references, reservar_elemento_como
// and copiar_elemento build each copy, and resolver_ids_lista links the copies once the whole new
// list exists. Undo snapshots follow that path through copiar_lista_elementos, which also rebuilds
// the undo trace and animation lists of g_doc_actual. Single elements can instead be resolved
// against g_elegidos plus a list, through buscar_por_id or indice_ids.
std::array<elem*, MAX_ELEGIDOS + 1> g_elegidos{};
// buscar_por_id finds the end of the picked inputs by the null terminator, not by this number, so
// the terminator has to be right even when the count is.
int32_t g_num_elegidos = 0;

namespace {

// A count bounded by what an array can hold; negative counts hold nothing.
size_t acotar(int64_t n, size_t tam) {
  // Clamping in 64 bits, before the cast to an unsigned size, keeps a negative count from turning
  // into a huge one: with tam 5, -3 gives 0 and 7 gives 5.
  return static_cast<size_t>(std::clamp<int64_t>(n, 0, static_cast<int64_t>(tam)));
}

// The listed types have a record shape of their own or exist as parts of another element, so a
// plain elem must not be handed out for them. A new type with its own record has to be added here,
// since the default accepts every other number below NUM_TIPOS.
bool es_de_elem(int32_t tipo) {
  switch (tipo) {
    case TIPO_POLIGONO:
    case TIPO_LADO_POLIGONO:
    case TIPO_LUGAR_GEOMETRICO:
    case TIPO_CALCULO:
    case TIPO_TABLA:
    case TIPO_EJES:
    case TIPO_EJE_X:
    case TIPO_EJE_Y:
    case TIPO_COORDENADAS_PUNTO:
    case TIPO_COORDENADA_X:
    case TIPO_COORDENADA_Y:
    case TIPO_ECUACION_RECTA:
    case TIPO_ECUACION_CIRCUNF:
    case TIPO_TEXTO:
    case TIPO_NOMBRE:
    case TIPO_COMPROBADOR_PARALELISMO:
    case TIPO_COMPROBADOR_PERPENDICULARIDAD:
    case TIPO_COMPROBADOR_PERTENENCIA:
    case TIPO_COMPROBADOR_EQUIDISTANCIA:
    case TIPO_COMPROBADOR_ALINEACION:
    case TIPO_CONICA_CINCO_PUNTOS:
    case TIPO_ECUACION_CONICA:
    case TIPO_PARAMETRO:
    case TIPO_FUNCION:
    case TIPO_REPRESENTACION_FUNCION:
    case TIPO_BOTON_OCULTAR_VER:
    case TIPO_BITMAP: return false;
    default: return tipo >= 0 && tipo < NUM_TIPOS;
  }
}

bool es_comprobador(int32_t tipo) {
  // The range test holds only while the checker types are numbered consecutively, with parallelism
  // lowest and alignment highest.
  return tipo >= TIPO_COMPROBADOR_PARALELISMO && tipo <= TIPO_COMPROBADOR_ALINEACION;
}

bool es_ecuacion(int32_t tipo) {
  return tipo == TIPO_ECUACION_RECTA || tipo == TIPO_ECUACION_CIRCUNF ||
         tipo == TIPO_ECUACION_CONICA;
}

template <class T>
T* reservar_como(int32_t tipo) {
  // The cast is unchecked: T has to be the record that reservar_por_tipo builds for tipo, which is
  // why callers taking a type from outside test it first.
  return static_cast<T*>(reservar_por_tipo(tipo));
}

// Sets every pointer e refers to from its stored id, as buscar finds it. Calculations,
// functions, buttons, conics and tables keep their own lists and leave their parents alone.
template <class Buscar>
void resolver_con(elem* e, Buscar&& buscar) {
  // Only e's own fields are set here. The parts of a polygon, of axes or of coordinates are
  // separate records, and resolver_ids_lista passes each of them in by itself.
  switch (e->tipo) {
    case TIPO_CALCULO:
    case TIPO_FUNCION: {
      auto* f = static_cast<funcion*>(e);
      const size_t n =
          acotar(f->num_operandos, std::min(f->operandos.size(), f->ids_operandos.size()));
      // The bound is the shorter of the two arrays, because the pointers and the ids are sized
      // separately and a count may exceed either one. Pointers past n keep what they held.
      for (size_t i = 0; i < n; ++i) f->operandos[i] = buscar(f->ids_operandos[i]);
      break;
    }
    case TIPO_BOTON_OCULTAR_VER: {
      auto* b = static_cast<boton*>(e);
      const size_t n =
          acotar(b->num_elementos, std::min(b->elementos.size(), b->ids_elementos.size()));
      for (size_t i = 0; i < n; ++i) b->elementos[i] = buscar(b->ids_elementos[i]);
      break;
    }
    case TIPO_CONICA_CINCO_PUNTOS: {
      auto* c = static_cast<conica*>(e);
      for (size_t i = 0; i < c->puntos.size(); ++i) c->puntos[i] = buscar(c->ids_puntos[i]);
      break;
    }
    case TIPO_TABLA: {
      auto* t = static_cast<tabla*>(e);
      const size_t n =
          acotar(t->num_columnas, std::min(t->columnas.size(), t->ids_columnas.size()));
      for (size_t i = 0; i < n; ++i) t->columnas[i] = buscar(t->ids_columnas[i]);
      break;
    }
    default:
      e->padre1 = buscar(e->id_padre1);
      e->padre2 = buscar(e->id_padre2);
      e->padre3 = buscar(e->id_padre3);
      break;
  }
  // The colour source is resolved for every type, including those whose parents were left alone
  // above.
  e->origen_color = buscar(e->id_origen_color);
}

// Stores e's references as ids; id_de_registro(r) gives the id to store for a present record.
template <class Id>
void guardar_ids_con(elem* e, Id&& id_de_registro) {
  // Null is handled here, so id_de_registro may dereference its argument without a test.
  auto id = [&](const elem* r) { return r ? id_de_registro(r) : -1; };
  auto guardar_lista = [&](const std::vector<elem*>& punteros, std::vector<int32_t>& ids) {
    // The id array only grows. Ids beyond the last pointer stay as they were, so a record whose
    // pointer array is still empty does not lose the ids it carries.
    if (ids.size() < punteros.size()) ids.resize(punteros.size(), -1);
    for (size_t i = 0; i < punteros.size(); ++i) ids[i] = id(punteros[i]);
  };
  switch (e->tipo) {
    case TIPO_POLIGONO:
      para_cada_subelemento(e, [&](elem* s) {
        // The third parent of a side is its polygon, as set by reservar_poligono. Storing it as an
        // id is what lets a copied side find the copied polygon rather than the original.
        s->id_padre1 = id(s->padre1);
        s->id_padre2 = id(s->padre2);
        s->id_padre3 = id(s->padre3);
      });
      break;
    case TIPO_EJES:
    case TIPO_COORDENADAS_PUNTO:
      para_cada_subelemento(e, [&](elem* s) {
        s->id_padre1 = id(s->padre1);
        s->id_padre2 = id(s->padre2);
        // The third parent of an axis or a coordinate part is not a stored reference: whatever the
        // pointer holds, -1 is written and resolves to null.
        s->id_padre3 = -1;
      });
      break;
    case TIPO_CALCULO:
    case TIPO_FUNCION: {
      auto* f = static_cast<funcion*>(e);
      guardar_lista(f->operandos, f->ids_operandos);
      break;
    }
    case TIPO_BOTON_OCULTAR_VER: {
      auto* b = static_cast<boton*>(e);
      guardar_lista(b->elementos, b->ids_elementos);
      break;
    }
    case TIPO_CONICA_CINCO_PUNTOS: {
      auto* c = static_cast<conica*>(e);
      for (size_t i = 0; i < c->puntos.size(); ++i) c->ids_puntos[i] = id(c->puntos[i]);
      break;
    }
    case TIPO_TABLA: {
      auto* t = static_cast<tabla*>(e);
      guardar_lista(t->columnas, t->ids_columnas);
      break;
    }
    default: break;
  }
  // Parent ids are written for every type, although resolver_con does not read them back for
  // calculations, functions, buttons, conics and tables.
  e->id_padre1 = id(e->padre1);
  e->id_padre2 = id(e->padre2);
  e->id_padre3 = id(e->padre3);
  e->id_origen_color = id(e->origen_color);
}

// Ids and geometry are left as they are; only the type, the look taken from the owner and the two
// pointers are set. A missing part is skipped.
void completar_parte(elem* parte, const elem* dueno, int32_t tipo) {
  if (!parte) return;
  parte->tipo = tipo;
  parte->color = dueno->color;
  parte->estilo = dueno->estilo;
  parte->visible = VISIBLE_SI;
  parte->etiqueta = nullptr;
  parte->origen_color = nullptr;
}

}  // namespace

void copiar_tfont(tFont* destino, const tFont* origen) {
  if (destino && origen) *destino = *origen;
}

// --- Allocation ---

elem* reservar_elemento(int32_t tipo) {
  return es_de_elem(tipo) ? reservar_por_tipo(tipo) : nullptr;
}

ecuacion* reservar_ecuacion(int32_t tipo) {
  return es_ecuacion(tipo) ? reservar_como<ecuacion>(tipo) : nullptr;
}

parametro* reservar_parametro() { return reservar_como<parametro>(TIPO_PARAMETRO); }
nombre* reservar_nombre() { return reservar_como<nombre>(TIPO_NOMBRE); }

comprop* reservar_comprop(int32_t tipo) {
  return es_comprobador(tipo) ? reservar_como<comprop>(tipo) : nullptr;
}

conica* reservar_conica() { return reservar_como<conica>(TIPO_CONICA_CINCO_PUNTOS); }
ejes* reservar_ejes() { return reservar_como<ejes>(TIPO_EJES); }
coordenadas* reservar_coordenadas() { return reservar_como<coordenadas>(TIPO_COORDENADAS_PUNTO); }

poligono* reservar_poligono(int32_t vertices) {
  if (vertices < 0 || vertices > MAX_VERTICES_POLIGONO) return nullptr;
  auto* p = reservar_como<poligono>(TIPO_POLIGONO);
  p->num_vertices = vertices;
  // There is one side record more than there are vertices: 4 vertices give 5 records. The type and
  // owner are set on all of them, the extra one included.
  p->lados.resize(static_cast<size_t>(vertices) + 1);
  for (elem& l : p->lados) {
    l.tipo = TIPO_LADO_POLIGONO;
    // p->lados holds the sides by value, so resizing it later could move them and leave pointers
    // to sides dangling.
    l.padre3 = p;
  }
  return p;
}

lugar* reservar_lugar(int32_t tipo, int32_t muestras) {
  if (tipo != TIPO_LUGAR_GEOMETRICO && tipo != TIPO_REPRESENTACION_FUNCION) return nullptr;
  if (muestras < 0 || muestras > MAX_MUESTRAS_LUGAR) return nullptr;
  auto* l = reservar_como<lugar>(tipo);
  const size_t n = static_cast<size_t>(muestras);
  // Only the requested number of samples is recorded here; num_puntos, the number present, is not
  // touched.
  l->num_pedidos = muestras;
  l->puntos.resize(n);
  l->puntos2.resize(n);
  l->parametros.resize(n);
  l->colores.resize(n);
  return l;
}

funcion* reservar_funcion(int32_t tipo, int32_t operandos, int32_t constantes, int32_t codigos) {
  if (tipo != TIPO_CALCULO && tipo != TIPO_FUNCION) return nullptr;
  if (operandos < 0 || constantes < 0 || codigos < 0) return nullptr;
  auto* f = reservar_como<funcion>(tipo);
  f->num_operandos = operandos;
  f->num_constantes = constantes;
  f->long_postfijo = codigos;
  f->postfijo.resize(static_cast<size_t>(codigos));
  f->constantes.resize(static_cast<size_t>(constantes));
  f->operandos.resize(static_cast<size_t>(operandos));
  f->ids_operandos.assign(static_cast<size_t>(operandos), -1);
  return f;
}

boton* reservar_boton(int32_t elementos) {
  if (elementos < 0) return nullptr;
  auto* b = reservar_como<boton>(TIPO_BOTON_OCULTAR_VER);
  const size_t n = static_cast<size_t>(elementos);
  b->num_elementos = elementos;
  b->elementos.resize(n);
  b->ids_elementos.assign(n, -1);
  b->estados.resize(n);
  return b;
}

elem_bitmap* reservar_bitmap() { return reservar_como<elem_bitmap>(TIPO_BITMAP); }

tabla* reservar_tabla(int32_t columnas) {
  if (columnas < 0 || columnas > MAX_COLUMNAS_TABLA) return nullptr;
  auto* t = reservar_como<tabla>(TIPO_TABLA);
  const size_t n = static_cast<size_t>(columnas);
  t->num_columnas = columnas;
  t->columnas.resize(n);
  t->ids_columnas.assign(n, -1);
  // Values lie column after column, FILAS_POR_COLUMNA slots each: 3 columns take 300 slots, and
  // row r of column c is at c * 100 + r.
  t->valores.resize(n * FILAS_POR_COLUMNA);
  return t;
}

texto* reservar_texto(int32_t lineas) {
  if (lineas < 0) return nullptr;
  auto* t = reservar_como<texto>(TIPO_TEXTO);
  // The line count of a text lives in param1, which copiar_cabecera also copies, so copying code
  // has to check it against the lines array.
  t->param1 = lineas;
  t->lineas.resize(static_cast<size_t>(lineas));
  return t;
}

elem* reservar_elemento_como(const elem* m) {
  if (!m) return nullptr;
  // Counts never exceed what the model holds, so a damaged count cannot ask for more.
  auto cuenta = [](int32_t n, size_t tam, int32_t limite) {
    // Two limits apply, what the model holds and what the allocator accepts. A polygon claiming 50
    // vertices with 5 side records is allocated with 5, where passing 50 on would ask for sides
    // that do not exist.
    return static_cast<int32_t>(std::min<int64_t>(acotar(n, tam), limite));
  };
  constexpr int32_t sin_limite = INT32_MAX;
  elem* e = nullptr;
  switch (m->tipo) {
    case TIPO_POLIGONO: {
      const auto* p = static_cast<const poligono*>(m);
      e = reservar_poligono(cuenta(p->num_vertices, p->lados.size(), MAX_VERTICES_POLIGONO));
      break;
    }
    case TIPO_LUGAR_GEOMETRICO:
    case TIPO_REPRESENTACION_FUNCION: {
      const auto* l = static_cast<const lugar*>(m);
      // The limit itself stands in for the array size, so the model's sample arrays are not
      // consulted. That is enough because copiar_elemento does not read the samples.
      e = reservar_lugar(m->tipo, cuenta(l->num_pedidos, MAX_MUESTRAS_LUGAR, MAX_MUESTRAS_LUGAR));
      break;
    }
    case TIPO_CALCULO:
    case TIPO_FUNCION: {
      const auto* f = static_cast<const funcion*>(m);
      e = reservar_funcion(
          m->tipo,
          cuenta(f->num_operandos, std::max(f->operandos.size(), f->ids_operandos.size()),
                 sin_limite),
          cuenta(f->num_constantes, f->constantes.size(), sin_limite),
          cuenta(f->long_postfijo, f->postfijo.size(), sin_limite));
      break;
    }
    case TIPO_TABLA: {
      const auto* t = static_cast<const tabla*>(m);
      e = reservar_tabla(cuenta(t->num_columnas,
                                std::max(t->columnas.size(), t->ids_columnas.size()),
                                MAX_COLUMNAS_TABLA));
      break;
    }
    case TIPO_TEXTO: {
      const auto* t = static_cast<const texto*>(m);
      e = reservar_texto(cuenta(m->param1, t->lineas.size(), sin_limite));
      break;
    }
    case TIPO_BOTON_OCULTAR_VER: {
      const auto* b = static_cast<const boton*>(m);
      const size_t tam =
          std::max({b->elementos.size(), b->ids_elementos.size(), b->estados.size()});
      e = reservar_boton(cuenta(b->num_elementos, tam, sin_limite));
      break;
    }
    default: e = reservar_por_tipo(m->tipo); break;
  }
  if (!e) return nullptr;
  // An empty font is enough at this point; copiar_elemento fills it in.
  if (m->fuente) e->fuente = new tFont{};
  return e;
}

// --- Lists ---

elem* anadir_al_final(elem* e, elem* cabeza) {
  // The element must not already be in the list: cutting its link drops whatever followed it, and
  // if it were the last one it would end up linked to itself.
  e->siguiente = nullptr;
  if (!cabeza) return e;
  elem* x = cabeza;
  while (x->siguiente) x = x->siguiente;
  x->siguiente = e;
  return e;
}

// The tail is not read while the head is null, so it needs no value before the first call. After
// that it must be the real last element, or the elements behind it are lost.
void anadir_con_cola(elem* e, elem*& cabeza, elem*& cola) {
  e->siguiente = nullptr;
  if (!cabeza)
    cabeza = e;
  else
    cola->siguiente = e;
  cola = e;
}

// --- Ids ---

void guardar_ids_referencias(elem* e) {
  // The ids are taken on trust from the records referred to, so those must be alive and already
  // numbered. No check is made that they belong to any list.
  guardar_ids_con(e, [](const elem* r) { return r->id; });
}

void numerar_y_guardar_ids(elem* cabeza) {
  numerar_elementos(cabeza);
  // Records by the number just given: a reference is in the list only if its number leads back.
  std::vector<const elem*> por_id(1);
  // This walk has to follow the order of numerar_elementos, each element and then its parts,
  // starting at 1; slot 0 is a filler. An element with two parts takes positions 1 to 3 and the
  // next element takes 4.
  for (elem* x = cabeza; x; x = x->siguiente) {
    por_id.push_back(x);
    para_cada_subelemento(x, [&](elem* s) { por_id.push_back(s); });
  }
  auto id = [&](const elem* r) -> int32_t {
    // A record outside the list may carry an old id that is also in use here. If it says 3,
    // por_id[3] is a different record, the comparison fails and -1 is stored.
    return r->id > 0 && static_cast<size_t>(r->id) < por_id.size() &&
                   por_id[static_cast<size_t>(r->id)] == r
               ? r->id
               : -1;
  };
  // A second pass is needed because a reference may point to an element further on, whose position
  // is known only after the whole list has been walked.
  for (elem* x = cabeza; x; x = x->siguiente) guardar_ids_con(x, id);
}

void resolver_ids_lista(elem* cabeza) {
  std::unordered_map<int32_t, elem*> tabla_ids;
  tabla_ids.reserve(static_cast<size_t>(contar_elementos_con_partes(cabeza)) + 1);
  // This goes in first so that try_emplace cannot replace it: the id of the empty table entry
  // gives null even if a record were to carry it.
  tabla_ids.emplace(ID_ENTRADA_VACIA, nullptr);
  for (elem* x = cabeza; x; x = x->siguiente) {
    tabla_ids.try_emplace(x->id, x);
    para_cada_subelemento(x, [&](elem* s) { tabla_ids.try_emplace(s->id, s); });
  }
  auto buscar = [&](int32_t id) -> elem* {
    if (id == -1) return nullptr;
    const auto it = tabla_ids.find(id);
    return it == tabla_ids.end() ? nullptr : it->second;
  };
  for (elem* x = cabeza; x; x = x->siguiente) {
    para_cada_subelemento(x, [&](elem* s) {
      resolver_con(s, buscar);
      // This must come after resolver_con, which sets the colour source of the part; in a resolved
      // list the parts have neither a label nor a colour source.
      s->etiqueta = nullptr;
      s->origen_color = nullptr;
    });
    resolver_con(x, buscar);
    // Clearing happens during the same walk that links labels, so a label has to come after its
    // owner in the list. If it came first, its link would be wiped when the walk reached the
    // owner.
    x->etiqueta = nullptr;
    // A label whose owner was deleted on its own has no owner to link.
    if (x->tipo == TIPO_NOMBRE && x->padre1) x->padre1->etiqueta = static_cast<nombre*>(x);
  }
}

// The two tables run in parallel: the position of an id in ids is the position of its element in
// punteros. A negative position becomes null in obtener_por_indice.
void resolver_ids_con_tabla(elem* const* punteros, const int32_t* ids, int n, elem* e) {
  resolver_con(
      e, [&](int32_t id) { return obtener_por_indice(punteros, buscar_indice_id(id, ids, n)); });
}

void resolver_ids(elem* cabeza, elem* e) {
  resolver_con(e, [&](int32_t id) { return buscar_por_id(cabeza, id); });
}

elem* buscar_por_id(elem* cabeza, int32_t id) {
  if (id == -1) return nullptr;
  // Picked inputs are looked up first, so a small id means a position in g_elegidos even when an
  // element of the list carries the same number.
  if (id >= 0 && id < static_cast<int32_t>(g_elegidos.size())) {
    // Every entry before the wanted one is checked, since what lies beyond the terminator does not
    // count. With three picks, id 5 stops at entry 3 and the search goes on in the list.
    int32_t i = 0;
    while (i < id && g_elegidos[static_cast<size_t>(i)]) ++i;
    if (i == id && g_elegidos[static_cast<size_t>(i)]) return g_elegidos[static_cast<size_t>(i)];
  }
  for (elem* x = cabeza; x; x = x->siguiente) {
    if (x->id == id) return x;
    elem* hallado = nullptr;
    para_cada_subelemento(x, [&](elem* s) {
      // The visitor cannot stop the walk over the parts, so the test on hallado is what keeps the
      // first match.
      if (!hallado && s->id == id) hallado = s;
    });
    if (hallado) return hallado;
  }
  return nullptr;
}

// The number of picks is fixed here, but the picks themselves are read from g_elegidos at each
// lookup, and the records are held as plain pointers. Build a new index after changing the picks
// or the list.
indice_ids::indice_ids(elem* cabeza, bool con_elegidos)
    : elegidos_(con_elegidos ? contar_lista(g_elegidos) : 0) {
  for (elem* x = cabeza; x; x = x->siguiente) {
    registros_.try_emplace(x->id, x);
    para_cada_subelemento(x, [&](elem* s) { registros_.try_emplace(s->id, s); });
  }
}

elem* indice_ids::buscar(int32_t id) const {
  if (id == -1) return nullptr;
  if (id >= 0 && id < elegidos_) return g_elegidos[static_cast<size_t>(id)];
  const auto it = registros_.find(id);
  return it == registros_.end() ? nullptr : it->second;
}

void resolver_ids(const indice_ids& indice, elem* e) {
  resolver_con(e, [&](int32_t id) { return indice.buscar(id); });
}

// --- Copies ---

void copiar_cabecera_parte(const elem* o, elem* d) {
  // No pointer is copied, only ids, so the destination names nothing in the original's list until
  // it is resolved.
  d->tipo = o->tipo;
  d->id = o->id;
  d->id_padre1 = o->id_padre1;
  d->id_padre2 = o->id_padre2;
  d->id_padre3 = o->id_padre3;
  d->id_origen_color = o->id_origen_color;
  d->esquema_color = o->esquema_color;
  d->color = o->color;
  d->estilo = o->estilo;
}

void copiar_cabecera(const elem* o, elem* d) {
  copiar_cabecera_parte(o, d);
  d->x1 = o->x1;
  d->y1 = o->y1;
  d->x2 = o->x2;
  d->y2 = o->y2;
  d->definido = o->definido;
  d->visible = o->visible;
  d->param1 = o->param1;
  d->param2 = o->param2;
  d->medida = o->medida;
  d->decimales = o->decimales;
  d->seleccionado = 0;
}

namespace {

// A sub-element: all its words, or for a clone only its ids and colours, shown.
void copiar_parte(const elem* a, elem* b, const politica_copia& p) {
  if (!a || !b) return;
  if (!p.partes_solo_ids) {
    copiar_cabecera(a, b);
    return;
  }
  copiar_cabecera_parte(a, b);
  b->visible = VISIBLE_SI;
}

}  // namespace

// The type of o decides the casts of both records, so d must have been allocated with the same
// shape. Ids are copied as stored and not refreshed from the pointers, so they have to be up to
// date in o beforehand.
void copiar_elemento(const elem* o, elem* d, const politica_copia& p) {
  copiar_cabecera(o, d);
  if (o->fuente) {
    // A font the destination already has is reused, which avoids leaking it.
    if (!d->fuente) d->fuente = new tFont{};
    copiar_tfont(d->fuente, o->fuente);
  }
  // Counts are cut to what the destination holds, so no count claims entries it lacks.
  switch (o->tipo) {
    case TIPO_POLIGONO: {
      const auto* a = static_cast<const poligono*>(o);
      auto* q = static_cast<poligono*>(d);
      // With 4 vertices and 5 side records, n is 4: the extra side is not copied and keeps what
      // the allocator gave it.
      const size_t n = acotar(a->num_vertices, std::min(a->lados.size(), q->lados.size()));
      q->num_vertices = static_cast<int32_t>(n);
      for (size_t i = 0; i < n; ++i) copiar_parte(&a->lados[i], &q->lados[i], p);
      break;
    }
    case TIPO_LUGAR_GEOMETRICO:
    case TIPO_REPRESENTACION_FUNCION: {
      const auto* l = static_cast<const lugar*>(o);
      auto* m = static_cast<lugar*>(d);
      // Samples are not copied: the next evaluation takes them again.
      const size_t n = acotar(l->num_pedidos, std::min({m->puntos.size(), m->puntos2.size(),
                                                        m->parametros.size(), m->colores.size()}));
      m->num_pedidos = static_cast<int32_t>(n);
      // A whole copy declares as many points as were requested; a clone keeps the number its
      // allocation gave it.
      if (!p.sin_muestras_ni_textos) m->num_puntos = m->num_pedidos;
      break;
    }
    case TIPO_CALCULO:
    case TIPO_FUNCION: {
      const auto* f = static_cast<const funcion*>(o);
      auto* g = static_cast<funcion*>(d);
      g->expresion = f->expresion;
      g->num_medidas = f->num_medidas;
      // Operands are bounded by the id arrays alone, since the pointers do not travel;
      // resolver_con fills them in later.
      const size_t ops =
          acotar(f->num_operandos, std::min(f->ids_operandos.size(), g->ids_operandos.size()));
      const size_t cons =
          acotar(f->num_constantes, std::min(f->constantes.size(), g->constantes.size()));
      const size_t cods =
          acotar(f->long_postfijo, std::min(f->postfijo.size(), g->postfijo.size()));
      g->num_operandos = static_cast<int32_t>(ops);
      g->num_constantes = static_cast<int32_t>(cons);
      g->long_postfijo = static_cast<int32_t>(cods);
      copiar_enteros(f->postfijo.data(), g->postfijo.data(), static_cast<int>(cods));
      copiar_reales(f->constantes.data(), g->constantes.data(), static_cast<int>(cons));
      copiar_enteros(f->ids_operandos.data(), g->ids_operandos.data(), static_cast<int>(ops));
      break;
    }
    case TIPO_TABLA: {
      const auto* t = static_cast<const tabla*>(o);
      auto* u = static_cast<tabla*>(d);
      const size_t cols =
          acotar(t->num_columnas, std::min(t->ids_columnas.size(), u->ids_columnas.size()));
      const size_t filas = acotar(t->num_filas, FILAS_POR_COLUMNA);
      u->num_columnas = static_cast<int32_t>(cols);
      u->num_filas = static_cast<int32_t>(filas);
      copiar_enteros(t->ids_columnas.data(), u->ids_columnas.data(), static_cast<int>(cols));
      for (size_t c = 0; c < cols; ++c)
        for (size_t r = 0; r < filas; ++r) {
          // Column 2, row 7 is slot 207. The slot is checked against both arrays because the
          // column count was bounded by the id arrays, not by the values.
          const size_t k = c * FILAS_POR_COLUMNA + r;
          if (k < t->valores.size() && k < u->valores.size()) u->valores[k] = t->valores[k];
        }
      break;
    }
    case TIPO_EJES: {
      const auto* a = static_cast<const ejes*>(o);
      auto* b = static_cast<ejes*>(d);
      b->unidad_x = a->unidad_x;
      b->unidad_y = a->unidad_y;
      copiar_parte(a->eje_x, b->eje_x, p);
      copiar_parte(a->eje_y, b->eje_y, p);
      break;
    }
    case TIPO_COORDENADAS_PUNTO: {
      const auto* a = static_cast<const coordenadas*>(o);
      auto* b = static_cast<coordenadas*>(d);
      copiar_parte(a->coord_x, b->coord_x, p);
      copiar_parte(a->coord_y, b->coord_y, p);
      if (p.partes_con_valor) {
        // For a clone, copiar_cabecera_parte leaves param1 alone, so the part has to be marked as
        // having a value here.
        if (b->coord_x) b->coord_x->param1 = VALOR_EXISTE;
        if (b->coord_y) b->coord_y->param1 = VALOR_EXISTE;
      }
      break;
    }
    case TIPO_ECUACION_RECTA:
    case TIPO_ECUACION_CIRCUNF:
    case TIPO_ECUACION_CONICA: {
      // A clone's equation takes its text from its first evaluation.
      if (p.sin_muestras_ni_textos) break;
      const auto* a = static_cast<const ecuacion*>(o);
      auto* b = static_cast<ecuacion*>(d);
      b->posicion = a->posicion;
      b->texto = a->texto;
      break;
    }
    case TIPO_TEXTO: {
      const auto* a = static_cast<const texto*>(o);
      auto* b = static_cast<texto*>(d);
      if (a->fuente_texto) {
        if (!b->fuente_texto) b->fuente_texto = new tFont{};
        copiar_tfont(b->fuente_texto, a->fuente_texto);
      }
      const size_t n = acotar(a->param1, std::min(a->lineas.size(), b->lineas.size()));
      for (size_t i = 0; i < n; ++i) b->lineas[i] = a->lineas[i];
      // copiar_cabecera has already brought over the original's count, so it is cut afterwards: 6
      // claimed with room for 4 lines becomes 4.
      if (b->param1 > static_cast<int32_t>(b->lineas.size()))
        b->param1 = static_cast<int32_t>(b->lineas.size());
      break;
    }
    case TIPO_NOMBRE: {
      const auto* a = static_cast<const nombre*>(o);
      auto* b = static_cast<nombre*>(d);
      b->texto = a->texto;
      b->desplazamiento = a->desplazamiento;
      b->posicion = a->posicion;
      break;
    }
    case TIPO_COMPROBADOR_PARALELISMO:
    case TIPO_COMPROBADOR_PERPENDICULARIDAD:
    case TIPO_COMPROBADOR_PERTENENCIA:
    case TIPO_COMPROBADOR_EQUIDISTANCIA:
    case TIPO_COMPROBADOR_ALINEACION: {
      const auto* a = static_cast<const comprop*>(o);
      auto* b = static_cast<comprop*>(d);
      b->texto_si = a->texto_si;
      b->texto_no = a->texto_no;
      break;
    }
    case TIPO_CONICA_CINCO_PUNTOS: {
      const auto* a = static_cast<const conica*>(o);
      auto* b = static_cast<conica*>(d);
      // These still point at the original's points. resolver_con later overwrites the whole array,
      // so the copy must be resolved before its points are used.
      if (!p.partes_solo_ids) b->puntos = a->puntos;
      b->ids_puntos = a->ids_puntos;
      break;
    }
    case TIPO_PARAMETRO: {
      const auto* a = static_cast<const parametro*>(o);
      auto* b = static_cast<parametro*>(d);
      b->minimo = a->minimo;
      b->maximo = a->maximo;
      break;
    }
    case TIPO_BOTON_OCULTAR_VER: {
      const auto* a = static_cast<const boton*>(o);
      auto* b = static_cast<boton*>(d);
      b->texto = a->texto;
      // Only the destination limits the count. Where the original's ids or states are shorter, the
      // remaining entries get no element (-1) and state 0.
      const size_t n =
          acotar(a->num_elementos, std::min(b->ids_elementos.size(), b->estados.size()));
      b->num_elementos = static_cast<int32_t>(n);
      for (size_t i = 0; i < n; ++i) {
        b->ids_elementos[i] = i < a->ids_elementos.size() ? a->ids_elementos[i] : -1;
        b->estados[i] = i < a->estados.size() ? a->estados[i] : 0;
      }
      break;
    }
    case TIPO_BITMAP: {
      // The copy gets an image of its own: the two never share pixels.
      const auto* a = static_cast<const elem_bitmap*>(o);
      auto* b = static_cast<elem_bitmap*>(d);
      // The copy ends up with an image record even when the original has none; in that case it is
      // an empty one.
      if (!b->bitmap) b->bitmap = new TBitmap{};
      *b->bitmap = a->bitmap ? *a->bitmap : TBitmap{};
      break;
    }
    default: break;
  }
}

elem* clonar_elemento(const elem* e) {
  elem* c = reservar_elemento_como(e);
  if (!c) return nullptr;
  copiar_elemento(e, c, COPIA_CLON);
  // The allocator sized the text by its lines; a count beyond them would walk past the array.
  if (c->tipo == TIPO_TEXTO)
    c->param1 = static_cast<int32_t>(static_cast<texto*>(c)->lineas.size());
  return c;
}

elem* copiar_lista_elementos(elem* cabeza, int con_listas) {
  // A null d switches off all the undo bookkeeping below, either because the caller did not ask
  // for it or because there is no current document.
  Documento_zolt* d = con_listas ? g_doc_actual : nullptr;
  std::unordered_set<const elem*> trazados;
  std::unordered_map<const elem*, animacion> animados;
  if (d) {
    // Both arrays are emptied first, so that entries past the new ones do not keep pointers from
    // an earlier snapshot.
    d->copia_trazas.fill(nullptr);
    d->copia_animaciones.fill(animacion{});
    for (int i = 0, n = contar_lista(d->trazas); i < n; ++i)
      trazados.insert(d->trazas[static_cast<size_t>(i)]);
    // Indexing by element makes each lookup in the copy loop cheap. If an element is listed twice,
    // its first entry is the one kept.
    for (int i = 0, n = contar_animados(d->animaciones); i < n; ++i)
      animados.try_emplace(d->animaciones[static_cast<size_t>(i)].elemento,
                           d->animaciones[static_cast<size_t>(i)]);
  }
  // This renumbers the original list itself, not just the copy. Ids noted down before the call may
  // no longer match.
  numerar_y_guardar_ids(cabeza);
  elem* nueva = nullptr;
  elem* cola = nullptr;
  int num_trazas = 0, num_animados = 0;
  for (elem* x = cabeza; x; x = x->siguiente) {
    elem* c = reservar_elemento_como(x);
    // An element that cannot be allocated is left out, and references to it become null when the
    // copy is resolved, because its id is missing there.
    if (!c) continue;
    copiar_elemento(x, c);
    if (d) {
      if (trazados.count(x) && num_trazas < MAX_TRAZAS)
        d->copia_trazas[static_cast<size_t>(num_trazas++)] = c;
      const auto a = animados.find(x);
      if (a != animados.end() && num_animados < MAX_ANIMACIONES) {
        animacion& entrada = d->copia_animaciones[static_cast<size_t>(num_animados++)];
        // The whole entry is taken over first, and then only its element is redirected to the
        // copy; the other way round, the assignment would restore the original pointer.
        entrada = a->second;
        entrada.elemento = c;
      }
    }
    anadir_con_cola(c, nueva, cola);
  }
  // Resolving waits until the last copy is linked, since references may lead forward in the list.
  resolver_ids_lista(nueva);
  return nueva;
}

void tomar_copia_deshacer() {
  Documento_zolt* d = g_doc_actual;
  if (!d) return;
  d->deshacer_disponible = 1;
  d->copia_modificado = d->modificado;
  // Freed without vaciar_lista_elementos: the calculator's operands name the live list.
  liberar_elementos(d->copia_primero);
  // The undo trace and animation lists can still name records of the copy just freed. Passing 1
  // makes this call clear and refill them, so nothing may read them in between.
  d->copia_primero = copiar_lista_elementos(d->primero, 1);
  d->copia_ultimo = buscar_ultimo_elemento(d->copia_primero);
}

void completar_lados(poligono* p) {
  // Only the sides in use are set up. Their owner pointer is not touched, so it stays as
  // reservar_poligono left it.
  const size_t n = acotar(p->num_vertices, p->lados.size());
  for (size_t i = 0; i < n; ++i) {
    elem& l = p->lados[i];
    l.tipo = TIPO_LADO_POLIGONO;
    l.color = p->color;
    l.estilo = p->estilo;
    l.etiqueta = nullptr;
    l.origen_color = nullptr;
  }
}

void completar_ejes(ejes* a) {
  completar_parte(a->eje_x, a, TIPO_EJE_X);
  completar_parte(a->eje_y, a, TIPO_EJE_Y);
}

void completar_coordenadas(coordenadas* c) {
  completar_parte(c->coord_x, c, TIPO_COORDENADA_X);
  completar_parte(c->coord_y, c, TIPO_COORDENADA_Y);
}

// References are compared by pointer and the stored ids stay unchanged, so they must be stored
// again before they are used for resolving. A null viejo would match every empty reference.
void sustituir_referencia(elem* e, elem* viejo, elem* nuevo) {
  auto cambiar = [&](elem*& r) {
    if (r == viejo) r = nuevo;
  };
  switch (e->tipo) {
    case TIPO_CALCULO:
    case TIPO_FUNCION:
      // The whole array is walked rather than the counted part, so no slot can keep the old
      // pointer.
      for (elem*& r : static_cast<funcion*>(e)->operandos) cambiar(r);
      break;
    case TIPO_BOTON_OCULTAR_VER:
      for (elem*& r : static_cast<boton*>(e)->elementos) cambiar(r);
      break;
    case TIPO_CONICA_CINCO_PUNTOS:
      for (elem*& r : static_cast<conica*>(e)->puntos) cambiar(r);
      break;
    case TIPO_TABLA:
      for (elem*& r : static_cast<tabla*>(e)->columnas) cambiar(r);
      break;
    case TIPO_POLIGONO:
      para_cada_subelemento(e, [&](elem* s) {
        cambiar(s->padre1);
        cambiar(s->padre2);
        cambiar(s->padre3);
      });
      break;
    case TIPO_EJES:
    case TIPO_COORDENADAS_PUNTO:
      // The third parent of these parts is passed over, just as guardar_ids_con does not store it.
      para_cada_subelemento(e, [&](elem* s) {
        cambiar(s->padre1);
        cambiar(s->padre2);
      });
      break;
    default: break;
  }
  cambiar(e->padre1);
  cambiar(e->padre2);
  cambiar(e->padre3);
  cambiar(e->origen_color);
  // The label has its own type, so it cannot go through cambiar. If a label is replaced by a
  // point, for instance, the field becomes null instead of holding a record of the wrong shape.
  if (e->etiqueta && static_cast<elem*>(e->etiqueta) == viejo)
    e->etiqueta = nuevo && nuevo->tipo == TIPO_NOMBRE ? static_cast<nombre*>(nuevo) : nullptr;
}
