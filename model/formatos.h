// Number formats of shown values, and the tick step of the axes.
#ifndef ZOLT_MODEL_FORMATOS_H
#define ZOLT_MODEL_FORMATOS_H

#include <string>

// The tick step in axis units for an axis unit s world units long: 1, 2 or 5 times a power of
// ten, near the number of units that 60 pixels span. 0 (no ticks, no grid nodes) when s is not
// positive and finite.
double paso_marcas(double s);

// The decimal separator of every number shown; app/ takes it from the locale.
extern char g_separador_decimal;
// Decimals shown stay within these (a file can hold any value).
constexpr int MAX_DECIMALES = 15;

// Fixed format: rounded to 15 significant digits, then half away from zero at the decimals
// (2.675 with 2 gives "2.68"); never "-0.00". From 1e15 on, 15 digits in scientific form.
std::string formato_fijo(double v, int decimales);
// Two significant digits in scientific form, no plus sign, no leading zeros in the exponent:
// 123456789 gives "1.2E8", 99999999 gives "1.0E8".
std::string formato_cientifico_breve(double v);
// Up to 15 significant digits without trailing zeros; scientific below 0.00001 or from 1e15.
std::string formato_general(double v);
// A shown value: the fixed format up to 1e7 in magnitude, the short scientific form above;
// message 1092 when it is not finite.
std::string texto_valor(double v, int decimales);

// A number's text: the shown value, a small negative value that rounds to zero keeping its sign.
std::string texto_numero(int decimales, double v);

#endif
