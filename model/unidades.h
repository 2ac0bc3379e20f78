// Units and coordinate systems of a document; angle factors shared by the solver, the measures
// and the expression evaluator.
#ifndef ZOLT_MODEL_UNIDADES_H
#define ZOLT_MODEL_UNIDADES_H

#include <cstdint>

constexpr int32_t UNIDAD_LONGITUD_MM = 0;
constexpr int32_t UNIDAD_LONGITUD_CM = 1;
constexpr int32_t UNIDAD_LONGITUD_M = 2;
constexpr int32_t UNIDAD_LONGITUD_KM = 3;

constexpr int32_t UNIDAD_ANGULO_RAD = 0;
constexpr int32_t UNIDAD_ANGULO_DEG = 1;
constexpr int32_t UNIDAD_ANGULO_GRA = 2;

constexpr int32_t SISTEMA_RECTANGULAR = 0;
constexpr int32_t SISTEMA_POLAR = 1;

// The one value of pi the program uses everywhere.
inline constexpr double NUMERO_PI = 3.141592653589793;

// Radians times these give degrees or grads.
inline constexpr double GRADOS_POR_RADIAN = 180.0 / NUMERO_PI;
inline constexpr double GRADIANES_POR_RADIAN = 200.0 / NUMERO_PI;

#endif
