// The dependency walks done the plain restarting way, as a reference for tests and benchmarks.
#ifndef ZOLT_TESTS_DEPENDENCIAS_LITERAL_H
#define ZOLT_TESTS_DEPENDENCIAS_LITERAL_H

#include "model/dependencias.h"

namespace literal {

// Finds what depends on an element by flooding a mark through the list, then unlinks and frees it.
// Marks go forward along parent references, and colour sources are rescanned from the head until
// nothing changes. Deletion clears `marca`, marks the dependents, frees them and frees the root
// last.
inline void marcar(elem* e, int32_t elem::*campo, int32_t v) {
  e->*campo = v;
  para_cada_subelemento(e, [&](elem* s) { s->*campo = v; });
}

inline bool referencia_marcada(const elem* e, int32_t elem::*campo) {
  bool si = false;
  para_cada_referencia(e, [&](const elem* r) { si = si || r->*campo; });
  return si;
}

// One forward pass is enough only if elements come after what they reference: in A, B(A), C(B),
// marking A reaches B, then C.
inline void propagar(elem* e, int32_t elem::*campo) {
  for (elem* x = e->siguiente; x; x = x->siguiente)
    if (referencia_marcada(x, campo)) marcar(x, campo, 1);
}

inline void marcar_dependientes(elem* cabeza, elem* e, int32_t elem::*campo = &elem::marca) {
  const int32_t guardado = e->*campo;
  marcar(e, campo, 1);
  propagar(e, campo);
  // A colour source may come later in the list than its user, so each hit restarts from the head;
  // every round marks a new element, so it ends.
  for (bool otra = true; otra;) {
    otra = false;
    for (elem* x = cabeza; x; x = x->siguiente)
      if (!(x->*campo) && x->origen_color && x->origen_color->*campo) {
        marcar(x, campo, 1);
        propagar(x, campo);
        otra = true;
        break;
      }
  }
  // The root ends outside the marked set, with its own earlier value restored but its sub-elements
  // left at 0.
  marcar(e, campo, 0);
  e->*campo = guardado;
}

// Unlinks with a predecessor found from the head, then frees.
inline void eliminar_elemento(Documento_zolt* d, elem* e) {
  quitar_de_lista(e, d->trazas);
  quitar_animado(e, d->animaciones);
  if (d->primero == e) {
    d->primero = e->siguiente;
    if (d->ultimo == e) d->ultimo = nullptr;
  } else {
    elem* previo = d->primero;
    while (previo && previo->siguiente != e) previo = previo->siguiente;
    if (previo) {
      previo->siguiente = e->siguiente;
      if (d->ultimo == e) d->ultimo = previo;
    }
  }
  // Clearing both directions lets an element and its name be freed in either order.
  if (e->etiqueta) e->etiqueta->padre1 = nullptr;
  if (e->tipo == TIPO_NOMBRE && e->padre1) e->padre1->etiqueta = nullptr;
  liberar_elemento(e);
}

inline void eliminar_con_dependientes(Documento_zolt* d, elem* e) {
  for (elem* x = d->primero; x; x = x->siguiente) marcar(x, &elem::marca, 0);
  marcar_dependientes(d->primero, e);
  for (elem* x = d->primero; x;) {
    // Read before `x` may be freed.
    elem* sig = x->siguiente;
    if (x->marca) eliminar_elemento(d, x);
    x = sig;
  }
  eliminar_elemento(d, e);
}

inline void eliminar_seleccionados(Documento_zolt* d) {
  for (bool otra = true; otra;) {
    otra = false;
    for (elem* x = d->primero; x; x = x->siguiente)
      if (x->seleccionado) {
        eliminar_con_dependientes(d, x);
        otra = true;
        // The deletion may have freed any later element too, so the walk can't continue.
        break;
      }
  }
}

}  // namespace literal

#endif
