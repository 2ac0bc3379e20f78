// The element clipboard's two halves: copying the selection with everything it is built from,
// and pasting a copy of it into a document.
#ifndef ZOLT_MODEL_PORTAPAPELES_H
#define ZOLT_MODEL_PORTAPAPELES_H

#include "model/documento.h"
#include "model/elementos.h"

// A list of their own holding the selected elements of d and all their ancestors, in list
// order, references resolved inside it. An ancestor that was not selected travels hidden. Null
// when nothing is selected. The id and mark words of d's list are left cleared.
elem* copiar_seleccion(Documento_zolt* d, elem*& cola);
// Appends a copy of the clipboard list to d and selects each pasted element that is not
// hidden; the copy is moved from where the copied elements were on screen (origen, the left and
// top of the copy's view) to d's view, 20 units further right and down for each earlier paste
// counted in d->num_pegados. Returns the first pasted element, or null.
elem* pegar_copia(Documento_zolt* d, elem* portapapeles, punto_mundo origen);

#endif
