// Angle factors shared by the solver, the measures and the expression evaluator.
#ifndef ZOLT_MODEL_UNIDADES_H
#define ZOLT_MODEL_UNIDADES_H

// The one value of pi the program uses everywhere.
inline constexpr double NUMERO_PI = 3.141592653589793;

// Radians times these give degrees or grads.
inline constexpr double GRADOS_POR_RADIAN = 180.0 / NUMERO_PI;
inline constexpr double GRADIANES_POR_RADIAN = 200.0 / NUMERO_PI;

#endif
