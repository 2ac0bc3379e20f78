/*
 * The successor of e marks the stop; a null stop draws the whole construction.
 */
#include "view/reproduccion.h"

#include "view/dibujo.h"

void dibujar_paso(Lienzo& c, const elem* e, int ultimo) {
  if (ultimo || !e) {
    dibujar_construccion(c, nullptr);
    return;
  }
  dibujar_construccion(c, e->siguiente);
  dibujar_nombres_hasta(c, e->siguiente);
}
