// One step of an animated element.
#ifndef ZOLT_MODEL_ANIMACION_H
#define ZOLT_MODEL_ANIMACION_H

#include <cstdint>

#include "model/documento.h"

// Moves the entry's element by one step of its speed; reverses the entry at the ends of a
// bounded carrier. Arcs are measured in world units, so the document's scale is needed.
void avanzar_elemento_animado(animacion& a, int32_t pixels_por_unidad);

// Advances every playing entry of the document, in list order; 0 when its list is empty.
int avanzar_animaciones(Documento_zolt* d);

// The signed step of an entry: (velocidad / 10)^2, negative when inversa.
double paso_de_animacion(const animacion& a);

#endif
