// Number formats: fixed, short scientific and general forms, shown values, the axes' tick step.
#include "model/formatos.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "model/enganches.h"

double paso_marcas(double s) {
  if (!(s > 0.0) || !std::isfinite(s)) return 0.0;
  const double x = 60.0 / s;
  if (!std::isfinite(x) || x <= 0.0) return 0.0;
  double e = std::floor(std::log10(x));
  double d = std::trunc(x / std::pow(10.0, e));
  // log10 rounds up to a whole power just below one; the leading digit is then one place lower.
  if (d == 0.0) {
    e -= 1.0;
    d = std::trunc(x / std::pow(10.0, e));
  }
  const double m = d == 1.0 ? 1.0 : (d >= 2.0 && d <= 4.0) ? 2.0 : 5.0;
  const double paso = m * std::pow(10.0, e);
  return std::isfinite(paso) && paso > 0.0 ? paso : 0.0;
}

char g_separador_decimal = '.';

namespace {

// |v| to 15 significant digits: d1 d2 ... d15 with v = d1.d2...d15 x 10^exponente.
struct digitos15 {
  std::string d;
  int exponente = 0;
};

digitos15 quince_digitos(double a) {
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.14e", std::fabs(a));
  digitos15 r;
  r.d.push_back(buf[0]);
  r.d.append(buf + 2, 14);
  r.exponente = std::atoi(std::strchr(buf, 'e') + 1);
  return r;
}

// Adds one to the last digit of a digit string, carrying into a new leading digit.
void sumar_uno(std::string& r) {
  for (size_t i = r.size(); i-- > 0;) {
    if (r[i] < '9') {
      ++r[i];
      return;
    }
    r[i] = '0';
  }
  r.insert(r.begin(), '1');
}

bool hay_cifra(const std::string& r) { return r.find_first_not_of('0') != std::string::npos; }

// Scientific form with k significant digits, rounded half away from zero on the 15 digits;
// trailing zeros dropped when quitar_ceros.
std::string cientifico(double v, int k, bool quitar_ceros) {
  digitos15 q = quince_digitos(v);
  std::string r = q.d.substr(0, size_t(k));
  if (k < 15 && q.d[size_t(k)] >= '5') sumar_uno(r);
  if (r.size() > size_t(k)) {
    r.pop_back();
    ++q.exponente;
  }
  if (!hay_cifra(r)) q.exponente = 0;
  std::string m(1, r[0]);
  std::string resto = r.substr(1);
  if (quitar_ceros) {
    while (!resto.empty() && resto.back() == '0') resto.pop_back();
  }
  if (!resto.empty()) m += g_separador_decimal + resto;
  std::string s = (v < 0 && hay_cifra(r)) ? "-" : "";
  return s + m + "E" + std::to_string(q.exponente);
}

}  // namespace

std::string formato_fijo(double v, int decimales) {
  if (!std::isfinite(v)) return texto_mensaje(1092);
  const int n = std::clamp(decimales, 0, MAX_DECIMALES);
  const digitos15 q = quince_digitos(v);
  if (q.exponente >= 15) return cientifico(v, 15, true);
  // Digits kept: those from 10^exponente down to 10^-n.
  const int guardar = q.exponente + 1 + n;
  std::string r;
  if (guardar <= 0) {
    r.assign(1, guardar == 0 && q.d[0] >= '5' ? '1' : '0');
  } else if (guardar >= 15) {
    r = q.d;
    r.append(size_t(guardar - 15), '0');
  } else {
    r = q.d.substr(0, size_t(guardar));
    if (q.d[size_t(guardar)] >= '5') sumar_uno(r);
  }
  while (r.size() > size_t(n) + 1 && r[0] == '0') r.erase(r.begin());
  while (r.size() < size_t(n) + 1) r.insert(r.begin(), '0');
  std::string s = (v < 0 && hay_cifra(r)) ? "-" : "";
  s += r.substr(0, r.size() - size_t(n));
  if (n > 0) s += g_separador_decimal + r.substr(r.size() - size_t(n));
  return s;
}

std::string formato_cientifico_breve(double v) {
  if (!std::isfinite(v)) return texto_mensaje(1092);
  return cientifico(v, 2, false);
}

std::string formato_general(double v) {
  if (!std::isfinite(v)) return texto_mensaje(1092);
  if (v == 0) return "0";
  const digitos15 q = quince_digitos(v);
  if (q.exponente >= 15 || std::fabs(v) < 0.00001) return cientifico(v, 15, true);
  std::string d = q.d;
  while (d.size() > 1 && d.back() == '0') d.pop_back();
  std::string s = v < 0 ? "-" : "";
  if (q.exponente >= 0) {
    const size_t entera = size_t(q.exponente) + 1;
    if (d.size() <= entera) return s + d + std::string(entera - d.size(), '0');
    return s + d.substr(0, entera) + g_separador_decimal + d.substr(entera);
  }
  return s + "0" + g_separador_decimal + std::string(size_t(-q.exponente - 1), '0') + d;
}

std::string texto_valor(double v, int decimales) {
  if (!std::isfinite(v)) return texto_mensaje(1092);
  return std::fabs(v) <= 1e7 ? formato_fijo(v, decimales) : formato_cientifico_breve(v);
}

std::string texto_numero(int decimales, double v) {
  std::string s = texto_valor(v, decimales);
  // A small negative value that rounds to zero keeps its sign.
  if (std::isfinite(v) && v < 0 && (s.empty() || s[0] != '-')) s = "-" + s;
  return s;
}
