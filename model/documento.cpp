// Element lists, array helpers, the replay order and the undo swap of a document.
#include "model/documento.h"

#include <utility>

#include "model/idioma.h"

// Holds the open documents, the calculator's picked operands and the form in use, and provides the
// list operations that other code builds on. Elements form singly linked lists owned by a document
// or a macro, and closing a document frees its live list, its undo copy and its macros. Replay
// functions walk the live list and share one visibility test, es_mostrado_por_reproduccion. The
// global arrays have one slot more than their maximum, which leaves room for a closing null.
std::array<Documento_zolt*, MAX_DOCUMENTOS + 1> g_documentos{};
Documento_zolt* g_doc_actual = nullptr;
std::array<elem*, MAX_OPERANDOS_CALCULO + 1> g_operandos_calculo{};
std::array<elem*, MAX_FUNCIONES_CALCULO + 1> g_funciones_calculo{};

namespace {
datos_formulario con_textos_fijos() {
  datos_formulario f;
  cargar_textos_fijos(f);
  return f;
}
datos_formulario g_formulario_por_defecto = con_textos_fijos();
}  // namespace
// Points at the default form from the start, because es_mostrado_por_reproduccion reads it without
// a null test.
datos_formulario* g_formulario = &g_formulario_por_defecto;
datos_formulario* formulario_por_defecto() { return &g_formulario_por_defecto; }

int contar_elementos(const elem* cabeza) {
  int n = 0;
  for (const elem* e = cabeza; e; e = e->siguiente) ++n;
  return n;
}

int contar_elementos_con_partes(const elem* cabeza) {
  int n = 0;
  for (const elem* e = cabeza; e; e = e->siguiente) {
    ++n;
    // The cast is needed only to call the helper; nothing is written through it.
    para_cada_subelemento(const_cast<elem*>(e), [&](elem*) { ++n; });
  }
  return n;
}

elem* buscar_ultimo_elemento(elem* cabeza) {
  if (!cabeza) return nullptr;
  while (cabeza->siguiente) cabeza = cabeza->siguiente;
  return cabeza;
}

int hay_lugar_de_cuadricula(const elem* cabeza) {
  for (const elem* e = cabeza; e; e = e->siguiente)
    if (clase_de(e) == CLASE_LUGAR_GEOMETRICO && e->padre2 &&
        e->padre2->tipo == TIPO_PUNTO_EN_CUADRICULA)
      return 1;
  return 0;
}

void liberar_elementos(elem* cabeza) {
  while (cabeza) {
    // The link has to be read before the element holding it is freed.
    elem* siguiente = cabeza->siguiente;
    liberar_elemento(cabeza);
    cabeza = siguiente;
  }
}

void vaciar_lista_elementos(elem*& cabeza, elem*& cola) {
  liberar_elementos(cabeza);
  cabeza = nullptr;
  cola = nullptr;
  // The calculator lists may name elements just freed, so they are emptied whichever list was
  // cleared.
  g_operandos_calculo.fill(nullptr);
  g_funciones_calculo.fill(nullptr);
}

void copiar_enteros(const int32_t* origen, int32_t* destino, int n) {
  for (int i = 0; i < n; ++i) destino[i] = origen[i];
}

void copiar_reales(const double* origen, double* destino, int n) {
  for (int i = 0; i < n; ++i) destino[i] = origen[i];
}

int buscar_indice_id(int32_t id, const int32_t* ids, int n) {
  // An id of -1 stands for none and does not match, even if ids contains -1.
  if (id == -1) return -1;
  for (int i = 0; i < n; ++i)
    if (ids[i] == id) return i;
  return -1;
}

int buscar_primera_funcion(const funcion* f) {
  const int n = std::min<int64_t>(f->num_operandos, static_cast<int64_t>(f->operandos.size()));
  for (int i = 0; i < n; ++i) {
    const elem* o = f->operandos[static_cast<size_t>(i)];
    if (o && o->tipo == TIPO_FUNCION) return i;
  }
  // A result equal to num_operandos means no function was found; it can exceed the vector's size,
  // so test it before using it as an index.
  return f->num_operandos;
}

void copiar_animados(const animacion* origen, animacion* destino, int n) {
  for (int i = 0; i < n; ++i) destino[i] = origen[i];
}

int es_mostrado_por_reproduccion(const elem* e) {
  if (e->tipo == TIPO_NOMBRE || !e->definido || e->visible == VISIBLE_INTERNO) return 0;
  return e->visible == VISIBLE_SI || (e->visible == VISIBLE_OCULTO && g_formulario->ver_ocultos);
}

// The search includes e itself, so to move on pass e->siguiente.
elem* buscar_siguiente_visible(elem* e) {
  for (; e; e = e->siguiente)
    if (es_mostrado_por_reproduccion(e)) return e;
  return nullptr;
}

elem* buscar_anterior_visible(elem* e) {
  if (!g_doc_actual) return nullptr;
  elem* ultimo = nullptr;
  // e itself is excluded. If e is null or not in the list, the result is the last visible element
  // of all.
  for (elem* x = g_doc_actual->primero; x && x != e; x = x->siguiente)
    if (es_mostrado_por_reproduccion(x)) ultimo = x;
  return ultimo;
}

int contar_visibles() {
  if (!g_doc_actual) return 0;
  int n = 0;
  for (elem* x = g_doc_actual->primero; x; x = x->siguiente) n += es_mostrado_por_reproduccion(x);
  return n;
}

// n counts from 1. When fewer than n are visible, the tail is returned even if it is hidden: with
// only A and B visible in A, B, C, asking for 3 gives C.
elem* buscar_visible_n(int n) {
  if (!g_doc_actual) return nullptr;
  int k = 0;
  elem* x = g_doc_actual->primero;
  for (; x; x = x->siguiente) {
    if (es_mostrado_por_reproduccion(x) && ++k == n) return x;
    if (!x->siguiente) return x;
  }
  return nullptr;
}

std::vector<elem*> listar_visibles(elem* cabeza) {
  std::vector<elem*> v;
  for (elem* x = cabeza; x; x = x->siguiente)
    if (es_mostrado_por_reproduccion(x)) v.push_back(x);
  return v;
}

// Exchanges pointers and lists without copying elements, so a second call restores the first
// state. Macros are not part of the swap.
void intercambiar_con_copia(Documento_zolt* d) {
  std::swap(d->modificado, d->copia_modificado);
  std::swap(d->primero, d->copia_primero);
  std::swap(d->ultimo, d->copia_ultimo);
  std::swap(d->trazas, d->copia_trazas);
  std::swap(d->animaciones, d->copia_animaciones);
}

void liberar_macro(macro& m) {
  // A throwaway tail, needed only to fit the signature of vaciar_lista_elementos.
  elem* cola = nullptr;
  vaciar_lista_elementos(m.lista, cola);
  m = macro{};
}

// Deletes d, so it must have been created with new. The entry in g_documentos is not touched here.
void cerrar_documento(Documento_zolt* d) {
  if (!d) return;
  vaciar_lista_elementos(d->primero, d->ultimo);
  vaciar_lista_elementos(d->copia_primero, d->copia_ultimo);
  for (macro& m : d->macros) liberar_macro(m);
  if (g_doc_actual == d) g_doc_actual = nullptr;
  delete d;
}
