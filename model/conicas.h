// Conic equations: the coefficient record and the form codes of a conic.
#ifndef ZOLT_MODEL_CONICAS_H
#define ZOLT_MODEL_CONICAS_H

#include <array>
#include <cstdint>

// c0 y² + c1 xy + c2 x² + c3 y + c4 x + c5 = 0 in world coordinates; the stored order of
// conica::coeficientes.
using coef_conica = std::array<double, 6>;

// Form codes (conica::forma).
constexpr int32_t CONICA_ELIPSE = 1;
constexpr int32_t CONICA_HIPERBOLA = 2;
constexpr int32_t CONICA_PARABOLA = 3;
constexpr int32_t CONICA_HIPERBOLA_DEGENERADA = 4;  // two crossing lines
constexpr int32_t CONICA_PARABOLA_DEGENERADA = 5;   // two parallel or coincident lines

struct conica;
struct punto_mundo;
// 1 and the centre when the conic is a circle (painters then draw it as one); 0 otherwise.
int es_conica_circular(const conica* c, punto_mundo& centro);

#endif
