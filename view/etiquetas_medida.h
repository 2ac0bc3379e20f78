// Measurement labels attached to their object: where the label of a measure is drawn.
#ifndef ZOLT_VIEW_ETIQUETAS_MEDIDA_H
#define ZOLT_VIEW_ETIQUETAS_MEDIDA_H

#include "model/elementos.h"

// Writes the anchor of an attached label from its object and position parameter.
void situar_etiqueta_medida(elem* e);

#endif
