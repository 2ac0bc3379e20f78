// Rectangle selection: whether an element touches the rubber band of the move tool.
#ifndef ZOLT_VIEW_BANDA_H
#define ZOLT_VIEW_BANDA_H

#include <cstdint>

#include "model/elementos.h"

// 1 when e touches the band with opposite corners A and C (world points): a curve crosses one
// of its sides or has a defining point inside it (strictly, the band one unit wider), a
// text-like element's box overlaps it; else 0.
int32_t elemento_en_rectangulo(elem* e, punto_mundo a, punto_mundo c);

#endif
