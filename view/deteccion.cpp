// Picking: the near rule and the hit tests of lines, segments and conics.
#include "view/deteccion.h"

#include <cmath>
#include <cstddef>

#include "model/conicas.h"
#include "model/geometria.h"
#include "model/intersecciones.h"
#include "view/vista.h"

int32_t g_distancia_deteccion = 8;

namespace {

// The point of the line AB reached from P along an axis: vertically for a line closer to
// horizontal, else horizontally.
bool proyectar_en_recta(punto_mundo p, punto_mundo a, punto_mundo b, punto_mundo& f) {
  const punto_mundo q =
      es_mas_horizontal(a, b) ? punto_mundo{p.x, p.y + 1.0} : punto_mundo{p.x + 1.0, p.y};
  return interseccion_rectas(p, q, a, b, f);
}

}  // namespace

int esta_cerca(double distancia_mundo) {
  return distancia_mundo * g_escala_dibujo < g_distancia_deteccion;
}

int distancia_a_recta(punto_mundo p, punto_mundo a, punto_mundo b, double& d) {
  if (!(distancia(a, b) >= TOL_COINCIDENCIA)) return 0;
  punto_mundo f;
  if (!proyectar_en_recta(p, a, b, f)) return 0;
  d = distancia(p, f);
  return 1;
}

int cerca_de_segmento(punto_mundo b, punto_mundo a, punto_mundo p) {
  const double l = distancia(a, b);
  if (!(l >= TOL_COINCIDENCIA)) return 0;
  punto_mundo f;
  if (!proyectar_en_recta(p, a, b, f)) return 0;
  if (distancia(f, a) > l + 2.0 || distancia(f, b) > l + 2.0) return 0;
  return esta_cerca(distancia(p, f));
}

int cerca_de_conica(const conica* c, punto_mundo p, int& cuerda, int& siguiente) {
  const auto& s = c->muestras;
  auto dar = [&](int i, int j) {
    cuerda = i;
    siguiente = j;
    return 1;
  };
  if (c->forma == CONICA_HIPERBOLA_DEGENERADA || c->forma == CONICA_PARABOLA_DEGENERADA) {
    double d = 0.0;
    if (distancia_a_recta(p, s[0], s[1], d) && esta_cerca(d)) return dar(0, 1);
    if (distancia_a_recta(p, s[2], s[3], d) && esta_cerca(d)) return dar(2, 3);
    return 0;
  }
  // A hit on chord i needs P within reach + |chord| + 2 of sample i; a chord out of that box
  // is skipped unmeasured. The reach is only known for a positive finite scale.
  const double alcance = g_distancia_deteccion / g_escala_dibujo;
  const bool acotar = g_escala_dibujo > 0.0 && std::isfinite(alcance);
  for (size_t i = 0; i + 1 < s.size(); ++i) {
    if (acotar) {
      const double caja =
          (alcance + std::fabs(s[i + 1].x - s[i].x) + std::fabs(s[i + 1].y - s[i].y) + 2.0) *
              (1.0 + 1e-9) +
          1e-9;
      if (std::fabs(p.x - s[i].x) > caja || std::fabs(p.y - s[i].y) > caja) continue;
    }
    if (cerca_de_segmento(s[i + 1], s[i], p) || esta_cerca(distancia(s[i], p)))
      return dar(static_cast<int>(i), static_cast<int>(i) + 1);
  }
  if (cerca_de_segmento(s[0], s[s.size() - 1], p)) return dar(0, static_cast<int>(s.size()) - 1);
  return 0;
}
