// Equations of lines, circles and conics in axis coordinates, and the texts that show them.
#include "model/ecuaciones.h"

#include <array>
#include <cmath>

#include "model/formatos.h"
#include "model/geometria.h"
#include "model/intersecciones.h"

namespace {

// The superscript two, as UTF-8; the file writer turns it into its single byte.
constexpr const char* CUADRADO = "\xC2\xB2";

punto_mundo pos(const elem* e) { return {e->x1, e->y1}; }
punto_mundo seg(const elem* e) { return {e->x2, e->y2}; }
bool finito(double v) { return std::isfinite(v); }

// Axes whose origin and axis lines an equation reads.
const ejes* como_ejes(const elem* e) {
  if (!e || e->tipo != TIPO_EJES || !e->padre1) return nullptr;
  const auto* a = static_cast<const ejes*>(e);
  return a->eje_x && a->eje_y ? a : nullptr;
}

// The parents an equation reads, both present and defined.
const ejes* padres_definidos(const elem* e) {
  const ejes* a = como_ejes(e->padre2);
  return e->padre1 && e->padre1->definido && a && a->definido ? a : nullptr;
}

std::string numero(const elem* e, double v) { return texto_numero(e->decimales, v); }

// A prefix and a text, appended rather than inserted: GCC 12 warns falsely about the insertion
// that "text" + temporary compiles to.
std::string tras(const char* prefijo, const std::string& texto) {
  std::string r(prefijo);
  r += texto;
  return r;
}

// A centre coordinate v after its variable: "-v" for a positive v, "+|v|" for a negative one.
std::string termino_centro(const elem* e, double v) {
  if (v > 0) return tras("-", numero(e, v));
  if (v < 0) return tras("+", numero(e, std::fabs(v)));
  return "";
}

}  // namespace

void evaluar_ecuacion_recta(elem* e) {
  const ejes* a = padres_definidos(e);
  if (!a) {
    e->definido = 0;
    return;
  }
  const elem* r = e->padre1;
  const punto_mundo p = pos(r), q = seg(r), o = pos(a->padre1);
  punto_mundo i;
  double x1 = e->x1, y1 = 0.0;
  int32_t forma = 1;
  if (interseccion_rectas(p, q, pos(a->eje_y), seg(a->eje_y), i)) {
    x1 = ((q.y - p.y) / a->unidad_y) / ((q.x - p.x) / a->unidad_x);
    y1 = distancia_con_signo(i, o, seg(a->eje_y)) / a->unidad_y;
  } else if (interseccion_rectas(p, q, pos(a->eje_x), seg(a->eje_x), i)) {
    // Parallel to the y axis: x = k, and the slope keeps its last value.
    forma = 0;
    y1 = distancia_con_signo(i, o, seg(a->eje_x)) / a->unidad_x;
  } else {
    e->definido = 0;
    return;
  }
  if (!finito(x1) || !finito(y1)) {
    e->definido = 0;
    return;
  }
  e->param1 = forma;
  e->x1 = x1;
  e->y1 = y1;
  e->definido = 1;
  static_cast<ecuacion*>(e)->texto = texto_ecuacion_recta(e);
}

void evaluar_ecuacion_circunferencia(elem* e) {
  const ejes* a = padres_definidos(e);
  if (!a) {
    e->definido = 0;
    return;
  }
  const elem* c = e->padre1;
  const double r = distancia(pos(c), seg(c));
  const double rx = r / a->unidad_x, ry = r / a->unidad_y;
  punto_mundo centro;
  if (!finito(rx) || !finito(ry) || !coordenadas_en_ejes(a, pos(c), centro)) {
    e->definido = 0;
    return;
  }
  e->x1 = rx;
  e->y1 = ry;
  e->param1 = rx == ry ? 1 : 0;
  e->definido = 1;
  static_cast<ecuacion*>(e)->texto = texto_ecuacion_circunferencia(e);
}

void evaluar_ecuacion_conica(elem* e) {
  const ejes* a = padres_definidos(e);
  const elem* k = e->padre1;
  if (!a || k->tipo != TIPO_CONICA_CINCO_PUNTOS) {
    e->definido = 0;
    return;
  }
  std::array<punto_mundo, 5> p;
  for (size_t i = 0; i < 5; ++i) {
    const elem* q = static_cast<const conica*>(k)->puntos[i];
    if (!q || !coordenadas_en_ejes(a, pos(q), p[i])) {
      e->definido = 0;
      return;
    }
  }
  coef_conica c{};
  if (!conica_por_cinco_puntos(p, c)) {
    e->definido = 0;
    return;
  }
  for (double v : c)
    if (!finito(v)) {
      e->definido = 0;
      return;
    }
  e->definido = 1;
  static_cast<ecuacion*>(e)->texto = texto_ecuacion_conica(c, e->decimales);
}

std::string texto_ecuacion_recta(const elem* e) {
  if (!e) return "";
  if (e->param1 == 0) return tras("x = ", numero(e, e->y1));
  const double m = e->x1, n = e->y1;
  std::string t = "y = ";
  if (std::fabs(m) > 1e-8) t += numero(e, m) + "x ";
  if (std::fabs(n) > 1e-8 || std::fabs(m) < 1e-8) {
    if (n > 0 && std::fabs(m) > 1e-8) t += "+";
    t += numero(e, n);
  }
  return t;
}

std::string texto_ecuacion_circunferencia(const elem* e) {
  if (!e || !e->padre1) return "";
  punto_mundo centro;
  if (!coordenadas_en_ejes(como_ejes(e->padre2), pos(e->padre1), centro)) return "";
  const double cx = centro.x, cy = centro.y;
  const std::string dos = CUADRADO;
  std::string t = cx != 0 ? "(x" : "x";
  t += termino_centro(e, cx);
  if (e->param1 == 1) {
    if (cx != 0) t += ")";
    t += dos + "+";
    if (cy != 0) t += "(";
    t += tras("y", termino_centro(e, cy));
    if (cy != 0) t += ")";
    return t + dos + "=" + numero(e, e->x1) + dos;
  }
  t += cx != 0 ? ")" + dos + "/" : dos + "/";
  t += numero(e, e->x1);
  t += cy != 0 ? dos + "+(y" : dos + "+y";
  t += termino_centro(e, cy);
  t += cy != 0 ? ")" + dos + "/" : dos + "/";
  return t + numero(e, e->y1) + dos + "=1";
}

std::string texto_ecuacion_conica(const coef_conica& c, int decimales) {
  const std::string dos = CUADRADO;
  const std::string terminos[5] = {"y" + dos + " ", "xy ", "x" + dos + " ", "y ", "x "};
  std::string t;
  for (size_t i = 0; i < 6; ++i) {
    const double v = c[i];
    if (!(std::fabs(v) > 1e-8)) continue;
    // Only the y² term goes without its sign.
    if (v > 0 && i != 0) t += "+";
    if (i == 5) {
      t += texto_numero(decimales, v);
      continue;
    }
    if (std::fabs(v + 1.0) <= 1e-8)
      t += "-";
    else if (std::fabs(v - 1.0) > 1e-8)
      t += texto_numero(decimales, v);
    t += terminos[i];
  }
  return t + " = 0";
}
