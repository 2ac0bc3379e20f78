// A mixed construction for the list benchmarks: points, midpoints, segments, quadrilaterals,
// circles, distances and name labels, each referring to earlier elements.
#ifndef ZOLT_BENCH_LISTA_MIXTA_H
#define ZOLT_BENCH_LISTA_MIXTA_H

#include <vector>

#include "model/documento.h"
#include "tests/comun/construccion.h"

// Points at (i, -i): the list runs diagonally down to the right.
inline void construir_lista_mixta(documento_de_prueba& f, int n) {
  std::vector<elem*> puntos{f.punto(0, 0), f.punto(1, 0)};
  auto algun = [&](int i) { return puntos[static_cast<size_t>(i) % puntos.size()]; };
  for (int i = 0; contar_elementos(f.doc->primero) < n; ++i) {
    switch (i % 7) {
      case 0: puntos.push_back(f.punto(i, -i)); break;
      case 1: puntos.push_back(f.anadir(TIPO_PUNTO_MEDIO, algun(i), algun(i * 7 + 1))); break;
      case 2: f.anadir(TIPO_SEGMENTO, algun(i), algun(i + 3)); break;
      case 3: f.poligono_de({algun(i), algun(i + 1), algun(i + 2), algun(i + 5)}); break;
      case 4: f.anadir(TIPO_CIRCUNF_CENTRO_PUNTO, algun(i), algun(i + 4)); break;
      case 5:
        f.anadir(TIPO_DISTANCIA_PUNTO_PUNTO, algun(i), algun(i / 2))->fuente = new tFont{};
        break;
      case 6: {
        elem* dueno = algun(i);
        if (dueno->etiqueta) break;
        auto* l = f.anadir<nombre>(TIPO_NOMBRE, dueno);
        l->fuente = new tFont{};
        dueno->etiqueta = l;
        break;
      }
    }
  }
}

#endif
