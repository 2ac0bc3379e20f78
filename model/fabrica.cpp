// The element factory.
#include "model/fabrica.h"

#include "model/documento.h"

elem* buscar_lugar_de(const elem* e) {
  if (!g_doc_actual) return nullptr;
  for (elem* x = g_doc_actual->primero; x; x = x->siguiente)
    if (x->tipo == TIPO_LUGAR_GEOMETRICO && x->padre1 == e) return x;
  return nullptr;
}
