// The system clipboard as the edit commands see it: whether it holds a picture to paste.
#ifndef ZOLT_PLATFORM_PORTAPAPELES_H
#define ZOLT_PLATFORM_PORTAPAPELES_H

#include <functional>

// 1 when the system clipboard holds a bitmap that can be read, 0 otherwise.
int portapapeles_tiene_bitmap();
// A test answers in place of the system clipboard; null gives it back.
void fijar_respondedor_portapapeles(std::function<int()> r);

#endif
