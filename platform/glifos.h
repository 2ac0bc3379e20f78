// The buttons' pictures, our own drawings: glyph n at 18 x 18 pixels for the small tool bars
// (named "BP"n) and at 23 x 23 for the large ones ("BP"n"_23").
#ifndef ZOLT_PLATFORM_GLIFOS_H
#define ZOLT_PLATFORM_GLIFOS_H

#include <QColor>
#include <QPixmap>
#include <string>
#include <vector>

// Glyph n, lado pixels square; null when no glyph has that number. Each call gives a pixmap of
// its own: marks drawn on it touch no other button's picture.
QPixmap glifo_numero(int n, int lado);
// By name: "BP70" is glyph 70 at 18 pixels, "BP70_23" at 23; null for any other name.
QPixmap CargarGlifo(const std::string& nombre);
// The numbers that have a glyph, ascending.
const std::vector<int>& numeros_glifos();
// A colour's picture: the colour inside a black square, the frame 2 pixels wide below 23
// pixels and 3 from there on.
QPixmap glifo_de_color(const QColor& color, int lado);

#endif
