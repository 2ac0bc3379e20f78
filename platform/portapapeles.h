// The system clipboard as the edit commands see it: whether it holds a picture to paste.
#ifndef ZOLT_PLATFORM_PORTAPAPELES_H
#define ZOLT_PLATFORM_PORTAPAPELES_H

#include <functional>
#include <string>

// 1 when the system clipboard holds a bitmap that can be read, 0 otherwise.
int portapapeles_tiene_bitmap();
// A test answers in place of the system clipboard; null gives it back.
void fijar_respondedor_portapapeles(std::function<int()> r);

// --- Pictures to and from the model's bitmaps ---
struct TBitmap;
class QImage;
// A picture of any format as the model's 32-bit pixels (0x00RRGGBB, alpha dropped): 1 done,
// 0 empty (b emptied), -1 past MAX_PIXELES_IMAGEN (b emptied).
int bitmap_de_imagen(const QImage& img, TBitmap& b);
// The clipboard's picture into b, with the same answers.
int leer_bitmap_portapapeles(TBitmap& b);
// A picture onto the system clipboard.
void poner_imagen_portapapeles(const QImage& img);
// Puts the text (UTF-8) on the system clipboard, in place of what it held.
void portapapeles_poner_texto(const std::string& texto);

#endif
