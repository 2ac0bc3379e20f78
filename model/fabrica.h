// The element factory: turning a filled construction request into a new element.
#ifndef ZOLT_MODEL_FABRICA_H
#define ZOLT_MODEL_FABRICA_H

#include "model/elementos.h"

// The first locus (type 21) of the current list whose traced element is e, or null.
elem* buscar_lugar_de(const elem* e);

#endif
