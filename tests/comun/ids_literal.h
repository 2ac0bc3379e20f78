// Ids resolved the plain way, as a reference for the benchmarks: a linear table search per id.
#ifndef ZOLT_TESTS_IDS_LITERAL_H
#define ZOLT_TESTS_IDS_LITERAL_H

#include <vector>

#include "model/copias.h"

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

#endif
