// Equations of lines, circles and conics in the coordinates of a set of axes, and their texts.
#ifndef ZOLT_MODEL_ECUACIONES_H
#define ZOLT_MODEL_ECUACIONES_H

#include <string>

#include "model/conicas.h"
#include "model/elementos.h"

// The solver's cases of the three equation types (45, 46, 58).
void evaluar_ecuacion_recta(elem* e);
void evaluar_ecuacion_circunferencia(elem* e);
void evaluar_ecuacion_conica(elem* e);

// "y = mx +n" or "x = k" from the element's numbers (elem::param1 tells which).
std::string texto_ecuacion_recta(const elem* e);
// "(x-a)²+(y-b)²=r²", or the ellipse form when the axes' units differ (elem::param1 0).
std::string texto_ecuacion_circunferencia(const elem* e);
// The terms in the order y², xy, x², y, x, 1, each followed by one blank, then " = 0".
std::string texto_ecuacion_conica(const coef_conica& c, int decimales);

#endif
