// Fixture of the solver tests: an evaluated document built through the factory.
#ifndef ZOLT_TESTS_EVALUADOR_PRUEBA_H
#define ZOLT_TESTS_EVALUADOR_PRUEBA_H

#include "model/evaluador.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#include "model/conicas.h"
#include "model/dependencias.h"
#include "model/puntos_interseccion.h"
#include "tests/comun/fabrica_prueba.h"

namespace evaluador_prueba {

constexpr double PI = std::numbers::pi;
constexpr double INF = std::numeric_limits<double>::infinity();

class Evaluador : public ::testing::Test {
 protected:
  fabrica_de_prueba f;

  elem* p(double x, double y) { return f.libre(x, y); }
  elem* evaluado(elem* e) {
    evaluar_elemento(e);
    return e;
  }
  // A line-like element of the type through two new free points, evaluated.
  elem* recta(int32_t tipo, punto_mundo a, punto_mundo b) {
    return evaluado(f.crear(tipo, p(a.x, a.y), p(b.x, b.y)));
  }
  elem* circunf(punto_mundo c, double r) {
    return evaluado(f.crear(TIPO_CIRCUNF_CENTRO_PUNTO, p(c.x, c.y), p(c.x + r, c.y)));
  }
  // Axes at o with the given units, set defined by hand (axes are not computed here).
  ejes* ejes_en(punto_mundo o, double ux, double uy) {
    auto* a = static_cast<ejes*>(f.crear(TIPO_EJES, p(o.x, o.y)));
    a->unidad_x = ux;
    a->unidad_y = uy;
    a->definido = 1;
    for (elem* s : {a->eje_x, a->eje_y}) {
      s->x1 = o.x;
      s->y1 = o.y;
      s->definido = 1;
    }
    a->eje_x->x2 = o.x + 10;
    a->eje_x->y2 = o.y;
    a->eje_y->x2 = o.x;
    a->eje_y->y2 = o.y + 10;
    return a;
  }
  elem* cuadricula_en(ejes* a) {
    elem* g = f.crear(TIPO_CUADRICULA, a);
    g->definido = 1;
    return g;
  }
};

struct caso_punto {
  std::string nombre;
  std::function<elem*()> hacer;
  double x, y;
  int definido;
};

inline void comprobar(const std::vector<caso_punto>& casos, double tol = 1e-9) {
  for (const caso_punto& c : casos) {
    SCOPED_TRACE(c.nombre);
    elem* e = c.hacer();
    evaluar_elemento(e);
    EXPECT_EQ(e->definido, c.definido);
    if (!c.definido) continue;
    EXPECT_NEAR(e->x1, c.x, tol);
    EXPECT_NEAR(e->y1, c.y, tol);
  }
}

// --- Points ---

}  // namespace evaluador_prueba

#endif
