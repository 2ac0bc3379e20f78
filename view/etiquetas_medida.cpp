// Measurement labels.
#include "view/etiquetas_medida.h"

// Not placed yet: an attached label stays at its stored anchor.
void situar_etiqueta_medida(elem*) {}
