// Random well-formed constructions (references point backwards, colour sources anywhere).
#ifndef ZOLT_TESTS_ALEATORIA_H
#define ZOLT_TESTS_ALEATORIA_H

#include <random>
#include <vector>

#include "tests/comun/construccion.h"

// Builds n elements into the fixture's document. Every element's x1 is its creation number, so
// two runs can be compared element by element. colores is the share of elements given a
// parametric-colour source (a number anywhere in the list, before or after).
inline void construccion_aleatoria(documento_de_prueba& f, int n, unsigned semilla,
                                   double colores = 0.1) {
  std::mt19937 g(semilla);
  std::vector<elem*> puntos, curvas, numeros, todos;
  auto uno = [&](std::vector<elem*>& v) { return v[std::uniform_int_distribution<size_t>(0, v.size() - 1)(g)]; };
  for (int i = 0; i < n; ++i) {
    const int k = puntos.size() < 3 ? 0 : std::uniform_int_distribution<int>(0, 9)(g);
    elem* e = nullptr;
    switch (k) {
      case 0:
      case 1: e = f.punto(i, 0); break;
      case 2: e = f.anadir(TIPO_PUNTO_MEDIO, uno(puntos), uno(puntos)); break;
      case 3: e = f.anadir(TIPO_SEGMENTO, uno(puntos), uno(puntos)); curvas.push_back(e); break;
      case 4: e = f.anadir(TIPO_CIRCUNF_CENTRO, uno(puntos)); curvas.push_back(e); break;
      case 5: {
        auto* p = f.poligono_de({uno(puntos), uno(puntos), uno(puntos)});
        for (int s = 0; s < 3; ++s) curvas.push_back(&p->lados[static_cast<size_t>(s)]);
        e = p;
        break;
      }
      case 6: {
        auto* a = f.anadir<ejes>(TIPO_EJES, uno(puntos));
        a->eje_x->padre1 = a->eje_y->padre1 = a->padre1;
        curvas.push_back(a->eje_x);
        curvas.push_back(a->eje_y);
        e = a;
        break;
      }
      case 7:
        if (curvas.empty()) { e = f.punto(i, 0); break; }
        e = f.anadir(TIPO_PUNTO_EN_ELEMENTO, uno(curvas));
        break;
      case 8: {
        auto* c = f.anadir<coordenadas>(TIPO_COORDENADAS_PUNTO, uno(puntos));
        numeros.push_back(c->coord_x);
        numeros.push_back(c->coord_y);
        e = c;
        break;
      }
      default:
        if (numeros.empty()) { e = f.anadir(TIPO_PARAMETRO); numeros.push_back(e); break; }
        e = f.calculo({uno(numeros), uno(numeros)});
        numeros.push_back(e);
        break;
    }
    e->x1 = i;
    if (clase_de(e) == CLASE_PUNTO) puntos.push_back(e);
    todos.push_back(e);
  }
  if (numeros.empty()) return;
  std::bernoulli_distribution dar(colores);
  for (elem* e : todos)
    if (dar(g)) {
      elem* fuente = uno(numeros);
      if (fuente != e) e->origen_color = fuente;
    }
}

#endif
