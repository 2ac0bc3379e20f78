// Compound constructions.
#include "model/compuestas.h"

#include <algorithm>

void aplicar_boton(elem* b, int bandera) {
  if (!b || b->tipo != TIPO_BOTON_OCULTAR_VER) return;
  auto* bo = static_cast<boton*>(b);
  // A damaged record may carry counts its arrays do not have.
  const int64_t n =
      std::clamp<int64_t>(bo->num_elementos, 0,
                          static_cast<int64_t>(std::min(bo->elementos.size(), bo->estados.size())));
  for (int64_t i = 0; i < n; ++i) {
    elem* e = bo->elementos[static_cast<size_t>(i)];
    if (!e) continue;
    const int32_t estado = bo->estados[static_cast<size_t>(i)] ? 1 : 0;
    e->visible = bandera == 1 ? estado : 1 - estado;
  }
}
