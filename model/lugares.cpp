// Loci and function graphs.
#include "model/lugares.h"

// Until jumps are detected every piece counts as part of the curve.
int es_tramo_continuo(const lugar*, int) { return 1; }
