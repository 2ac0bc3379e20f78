// Ids resolved, lists copied and undo snapshots taken the plain way, as references for the
// benchmarks: a linear table search per id, appends that walk from the head.
#ifndef ZOLT_TESTS_IDS_LITERAL_H
#define ZOLT_TESTS_IDS_LITERAL_H

#include <vector>

#include "model/copias.h"
#include "model/documento.h"

// The literal resolution: a linear search of a table of every record for each id.
inline void resolver_literal(elem* cabeza) {
  std::vector<elem*> punteros{nullptr};
  std::vector<int32_t> ids{ID_ENTRADA_VACIA};
  for (elem* x = cabeza; x; x = x->siguiente) {
    punteros.push_back(x);
    ids.push_back(x->id);
    para_cada_subelemento(x, [&](elem* s) {
      punteros.push_back(s);
      ids.push_back(s->id);
    });
  }
  const int n = static_cast<int>(ids.size());
  for (elem* x = cabeza; x; x = x->siguiente) {
    para_cada_subelemento(x, [&](elem* s) {
      resolver_ids_con_tabla(punteros.data(), ids.data(), n, s);
      s->etiqueta = nullptr;
      s->origen_color = nullptr;
    });
    resolver_ids_con_tabla(punteros.data(), ids.data(), n, x);
    x->etiqueta = nullptr;
    if (x->tipo == TIPO_NOMBRE && x->padre1) x->padre1->etiqueta = static_cast<nombre*>(x);
  }
}

// A deep copy appended element by element from the head, then resolved literally.
inline elem* copiar_lista_literal(elem* cabeza) {
  numerar_y_guardar_ids(cabeza);
  elem* nueva = nullptr;
  for (elem* x = cabeza; x; x = x->siguiente) {
    elem* c = reservar_elemento_como(x);
    copiar_elemento(x, c);
    if (!nueva)
      nueva = anadir_al_final(c, nullptr);
    else
      anadir_al_final(c, nueva);
  }
  resolver_literal(nueva);
  return nueva;
}

// The undo snapshot of d the literal way: the copy above, and every element looked up in the
// trace and animation lists by a search of each.
inline void instantanea_literal(Documento_zolt* d) {
  d->deshacer_disponible = 1;
  d->copia_modificado = d->modificado;
  vaciar_lista_elementos(d->copia_primero, d->copia_ultimo);
  d->copia_trazas.fill(nullptr);
  d->copia_animaciones.fill(animacion{});
  elem* nueva = copiar_lista_literal(d->primero);
  int trazas = 0, animadas = 0;
  elem* c = nueva;
  for (elem* x = d->primero; x && c; x = x->siguiente, c = c->siguiente) {
    if (indice_en_lista(x, d->trazas) >= 0 && trazas < MAX_TRAZAS)
      d->copia_trazas[static_cast<size_t>(trazas++)] = c;
    for (size_t i = 0; i < MAX_ANIMACIONES && d->animaciones[i].elemento; ++i) {
      if (d->animaciones[i].elemento != x || animadas >= MAX_ANIMACIONES) continue;
      d->copia_animaciones[static_cast<size_t>(animadas)] = d->animaciones[i];
      d->copia_animaciones[static_cast<size_t>(animadas++)].elemento = c;
      break;
    }
  }
  d->copia_primero = nueva;
  d->copia_ultimo = buscar_ultimo_elemento(nueva);
}

#endif
