// The system clipboard as the edit commands see it: whether it holds a picture to paste.
#ifndef ZOLT_PLATFORM_PORTAPAPELES_H
#define ZOLT_PLATFORM_PORTAPAPELES_H

#include <functional>
#include <string>

// 1 when the system clipboard holds a bitmap that can be read, 0 otherwise.
int portapapeles_tiene_bitmap();
// A test answers in place of the system clipboard; null gives it back.
void fijar_respondedor_portapapeles(std::function<int()> r);

// Puts the text (UTF-8) on the system clipboard, in place of what it held.
void portapapeles_poner_texto(const std::string& texto);

#endif
