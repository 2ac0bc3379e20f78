// Fill colours, parametric colours and the HSV conversion behind the colour scales.
#include "model/colores.h"

#include <cmath>

namespace {

// Computes colours and stores them on elements as a main colour or a fill. For a parametric colour
// the control runs from the source number to a fraction, from there through a scale to HSV, and
// then to three channels packed into one integer. The sign of the element's scale picks the
// target, fill when negative, and its absolute value picks the hues.
int canal(double x) {
  const double c = std::trunc(x * 255);
  // The negated test sends NaN to 0 too, so the cast below gets a number inside 0..255.
  if (!(c > 0)) return 0;
  return c >= 255 ? 255 : static_cast<int>(c);
}

int32_t* palabra_de_relleno(elem* e) {
  const int32_t k = clase_de(e);
  if (k == CLASE_POLIGONO || k == CLASE_CIRCUNFERENCIA) return &e->param1;
  if (EsClaseDeTexto(e)) return &e->estilo;
  return nullptr;
}

}  // namespace

void poner_color(elem* e, TColor c) {
  e->color = c;
  if (e->tipo == TIPO_TEXTO && static_cast<texto*>(e)->fuente_texto)
    static_cast<texto*>(e)->fuente_texto->color = c;
  e->origen_color = nullptr;
}

void poner_color_relleno(elem* e, TColor c, int alternar) {
  if (!e) return;
  int32_t* r = palabra_de_relleno(e);
  if (!r) return;
  *r = alternar && c == *r ? -1 : c;
}

void aplicar_color_parametrico(elem* e) {
  if (!e || !e->origen_color) return;
  const elem* o = e->origen_color;
  double f = 0;
  if (o->param1 != VALOR_INDEFINIDO && std::isfinite(o->x1)) {
    double entera = 0;
    // Sign is dropped: 2.25 and -2.25 both give 0.25.
    const double frac = std::fabs(std::modf(o->x1, &entera));
    if (frac >= 0.0001) {
      f = frac;
    } else {
      // Whole numbers alternate between the ends of the scale: 3 and -3 give 1, 4 gives 0.
      f = std::fabs(std::fmod(entera, 2.0)) == 1.0 ? 1.0 : 0.0;
    }
  }
  const TColor c = color_de_parametro(e->esquema_color, f);
  if (e->esquema_color < 0) {
    poner_color_relleno(e, c, 0);
  } else {
    e->color = c;
  }
}

TColor color_de_parametro(int32_t a, double f) {
  // |INT_MIN| does not fit an int32.
  const double s = std::fabs(static_cast<double>(a));
  if (!std::isfinite(f)) f = 0;
  double h = 0, sat = 1, v = 1;
  if (s == 1) {
    h = 0.84 * 360 * f;
  } else if (s == 2) {
    h = 0;
    sat = 0;
    v = 1 - f;
  } else {
    // Scale 3 gives hue 0 and scale 100 gives 302.4 degrees.
    h = (s - 3) / 97 * 0.84 * 360;
    sat = f;
  }
  // A scale far past 100 (from a file) goes round the colour circle.
  h = std::fmod(h, 360.0);
  if (h < 0) h += 360;
  int r, g, b;
  hsv_a_rgb(h, sat, v, r, g, b);
  // Red takes the low byte.
  return r + g * 256 + b * 65536;
}

void hsv_a_rgb(double h, double s, double v, int& rojo, int& verde, int& azul) {
  if (s == 0) {
    rojo = verde = azul = canal(v);
    return;
  }
  const double F = h / 60, C = s * v, m = v - C;
  double r, g, b;
  if (F <= 1 || F > 5) {
    r = v;
    g = F <= 1 ? m + F * C : m;
    b = F <= 1 ? m : m + (6 - F) * C;
  } else if (F <= 3) {
    r = F < 2 ? m + (2 - F) * C : m;
    g = v;
    b = F < 2 ? m : m + (F - 2) * C;
  } else {
    r = F < 4 ? m : m + (F - 4) * C;
    g = F < 4 ? m + (4 - F) * C : m;
    b = v;
  }
  rojo = canal(r);
  verde = canal(g);
  azul = canal(b);
}
