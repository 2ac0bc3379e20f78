// The element list's order checked: what an element refers to (parents, operands) stands
// before it.
#ifndef ZOLT_TESTS_ORDEN_LISTA_H
#define ZOLT_TESTS_ORDEN_LISTA_H

#include <unordered_set>

#include "model/dependencias.h"
#include "model/documento.h"

inline bool orden_valido(const Documento_zolt* d) {
  std::unordered_set<const elem*> vistos;
  for (elem* x = d->primero; x; x = x->siguiente) {
    bool bien = true;
    para_cada_referencia(x, [&](elem* r) {
      if (r && !vistos.count(r)) bien = false;
    });
    if (!bien) return false;
    vistos.insert(x);
  }
  return true;
}

#endif
