// The view state the solver reads, with its start values.
#include "model/plano.h"

// At 1.0 a pixel length and a world length are the same number.
double g_escala_dibujo = 1.0;
// A 3000 unit square centred on the origin; both ends of an edge run from the lower coordinate to
// the higher.
recta_dos_puntos g_bordes_plano[4] = {{{-1500, -1500}, {1500, -1500}},
                                      {{-1500, 1500}, {1500, 1500}},
                                      {{-1500, -1500}, {-1500, 1500}},
                                      {{1500, -1500}, {1500, 1500}}};
recta_dos_puntos g_bordes_ventana[4] = {{{-1500, -1500}, {1500, -1500}},
                                        {{-1500, 1500}, {1500, 1500}},
                                        {{-1500, -1500}, {-1500, 1500}},
                                        {{1500, -1500}, {1500, 1500}}};
// Same start value as distancia_deteccion in opciones.
int32_t g_distancia_deteccion = 8;
int32_t g_distancia_nombre = 50;
