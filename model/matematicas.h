// Maths-library calls that report a domain error or an overflow through the maths-error flag.
#ifndef ZOLT_MODEL_MATEMATICAS_H
#define ZOLT_MODEL_MATEMATICAS_H

#include <cmath>
#include <cstdint>

// Set by anotar_error_matematico; the expression evaluators clear it before and test it after
// every code.
extern int32_t g_error_matematico;

// The maths-error hook: sets the flag and gives the result the failed call yields (0.0).
double anotar_error_matematico();

namespace matematicas_detalle {
// A NaN out of numbers is a domain error; an infinity out of finite numbers an overflow or a
// pole. A NaN or infinity passed in goes through unflagged: the caller's finiteness test sees it.
// An underflow to 0 is no error.
inline double vigilar(double r, double a) {
  if (std::isnan(r) ? !std::isnan(a) : std::isinf(r) && std::isfinite(a))
    return anotar_error_matematico();
  return r;
}
inline double vigilar(double r, double a, double b) {
  if (std::isnan(r) ? !std::isnan(a) && !std::isnan(b)
                    : std::isinf(r) && std::isfinite(a) && std::isfinite(b))
    return anotar_error_matematico();
  return r;
}
}  // namespace matematicas_detalle

inline double seno(double a) { return matematicas_detalle::vigilar(std::sin(a), a); }
inline double coseno(double a) { return matematicas_detalle::vigilar(std::cos(a), a); }
inline double tangente(double a) { return matematicas_detalle::vigilar(std::tan(a), a); }
inline double arco_seno(double a) { return matematicas_detalle::vigilar(std::asin(a), a); }
inline double arco_coseno(double a) { return matematicas_detalle::vigilar(std::acos(a), a); }
inline double arco_tangente(double a) { return matematicas_detalle::vigilar(std::atan(a), a); }
inline double logaritmo(double a) { return matematicas_detalle::vigilar(std::log(a), a); }
inline double logaritmo10(double a) { return matematicas_detalle::vigilar(std::log10(a), a); }
inline double raiz(double a) { return matematicas_detalle::vigilar(std::sqrt(a), a); }
inline double exponencial(double a) { return matematicas_detalle::vigilar(std::exp(a), a); }
inline double seno_hiperbolico(double a) { return matematicas_detalle::vigilar(std::sinh(a), a); }
inline double coseno_hiperbolico(double a) { return matematicas_detalle::vigilar(std::cosh(a), a); }
inline double tangente_hiperbolica(double a) {
  return matematicas_detalle::vigilar(std::tanh(a), a);
}
inline double potencia(double b, double e) {
  return matematicas_detalle::vigilar(std::pow(b, e), b, e);
}

#endif
