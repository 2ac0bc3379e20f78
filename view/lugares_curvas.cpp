// Loci of curves.
#include "view/lugares_curvas.h"

// Not swept yet: such loci draw nothing and are never hit.
int recorrer_lugar_de_curvas(Lienzo&, lugar*, TColor, double&, punto_mundo, int, ModoLapiz) {
  return 0;
}
