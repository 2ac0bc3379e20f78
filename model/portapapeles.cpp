/*
 * Copies the selected elements with their ancestors into a detached list, and appends a duplicate
 * of such a list to a document. Copying marks the source list, numbers it, duplicates the marked
 * elements and then resolves the copied ids into references within the new list. Pasting
 * duplicates the clipboard again, so one clipboard serves several pastes.
 */
#include "model/portapapeles.h"

#include "model/copias.h"
#include "model/dependencias.h"
#include "model/transformaciones.h"

elem* copiar_seleccion(Documento_zolt* d, elem*& cola) {
  cola = nullptr;
  if (!d) return nullptr;
  Documento_zolt* antes = g_doc_actual;
  // The unmarking helpers take no document, so g_doc_actual points at d meanwhile; both later
  // exits restore it.
  g_doc_actual = d;
  elem* primero_sel = nullptr;
  if (!buscar_primer_seleccionado(d->primero, primero_sel)) {
    g_doc_actual = antes;
    return nullptr;
  }
  desmarcar_todo_id();
  for (elem* e = d->primero; e; e = e->siguiente) {
    if (!e->seleccionado) continue;
    e->id = 1;
    marcar_ascendientes(e);
  }
  desmarcar_todo();
  // The choice moves from id to marca before the numbering step takes over the ids.
  for (elem* e = d->primero; e; e = e->siguiente) e->marca = e->id == 1 ? 1 : 0;
  numerar_y_guardar_ids(d->primero);
  elem* cabeza = nullptr;
  for (elem* e = d->primero; e; e = e->siguiente) {
    if (!e->marca) continue;
    elem* c = reservar_elemento_como(e);
    if (!c) continue;
    copiar_elemento(e, c);
    if (c->visible != VISIBLE_INTERNO) c->visible = e->seleccionado && e->visible == 1 ? 1 : 0;
    anadir_con_cola(c, cabeza, cola);
  }
  desmarcar_todo();
  resolver_ids_lista(cabeza);
  g_doc_actual = antes;
  return cabeza;
}

elem* pegar_copia(Documento_zolt* d, elem* portapapeles, punto_mundo origen) {
  if (!d || !portapapeles) return nullptr;
  elem* copia = copiar_lista_elementos(portapapeles, 0);
  if (!copia) return nullptr;
  if (d->ultimo)
    d->ultimo->siguiente = copia;
  else
    d->primero = copia;
  d->ultimo = buscar_ultimo_elemento(copia);
  for (elem* e = d->primero; e; e = e->siguiente) e->seleccionado = 0;
  for (elem* e = copia; e; e = e->siguiente)
    if (e->visible != 0) e->seleccionado = 1;
  // Read before it grows: the first paste has n = 0 and no offset.
  const int n = d->num_pegados++;
  const punto_mundo destino{d->izquierda + 20.0 * n, d->arriba - 20.0 * n};
  trasladar_elementos(copia, destino, origen);
  return copia;
}
