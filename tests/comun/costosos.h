// Constructions that cost far more than their size, built by the factory: loci of loci (of
// loci), whose drawing multiplies the sample counts, and functions that each call the one
// before twice. The tests, and the files made from them, take them from here.
#ifndef ZOLT_TESTS_COSTOSOS_H
#define ZOLT_TESTS_COSTOSOS_H

#include <string>
#include <vector>

#include "model/expresiones.h"
#include "model/lugares.h"
#include "tests/comun/fabrica_prueba.h"

// The loci of each level, from the innermost. Level 1 is the locus of the midpoint of a point
// running on a circle; the circle's centre runs on a segment, and level k + 1 is the locus of
// level k driven by that point, whose segment starts at the next level's driver.
inline std::vector<lugar*> lugares_anidados(fabrica_de_prueba& f, int niveles, int muestras) {
  // A view that shows the whole construction when the document is opened.
  f.doc->izquierda = -450;
  f.doc->arriba = 320;
  f.doc->derecha = 450;
  f.doc->abajo = -320;
  // The drivers from the outermost: each on a segment from the one before.
  std::vector<elem*> conductores(static_cast<size_t>(niveles));
  elem* desde = f.libre(-200, -100);
  for (int k = niveles - 1; k >= 0; --k) {
    elem* s = f.crear(TIPO_SEGMENTO, desde, f.libre(-150 + 40 * k, 100));
    desde = conductores[static_cast<size_t>(k)] = f.sobre(s, 0.5);
  }
  elem* c = f.crear(TIPO_CIRCUNF_CENTRO_PUNTO, conductores[0], f.libre(30, 30));
  elem* d = f.sobre(c, 0.0);
  elem* trazado = f.crear(TIPO_PUNTO_MEDIO, d, f.libre(0, 0));
  std::vector<lugar*> lugares;
  for (int k = 0; k < niveles; ++k) {
    elem* conductor = k == 0 ? d : conductores[static_cast<size_t>(k - 1)];
    auto* l = static_cast<lugar*>(f.crear(TIPO_LUGAR_GEOMETRICO, trazado, conductor));
    l->num_pedidos = muestras;
    const size_t n = static_cast<size_t>(muestras);
    l->puntos.assign(n, {});
    l->puntos2.assign(n, {});
    l->parametros.assign(n, 0.0);
    l->colores.assign(n, 0);
    lugares.push_back(l);
    trazado = l;
  }
  return lugares;
}

// n + 1 functions: F0(X) = X and Fk(X) = F1(X) + F1(X) calling F(k-1), so Fn costs 2^(n+1) - 2
// calls; a calculation takes Fn(1).
inline funcion* cadena_de_funciones(fabrica_de_prueba& f, int n, funcion** calculo = nullptr) {
  auto nueva = [&](const char* texto, std::vector<elem*> llamadas, int tipo) {
    auto* fn = f.anadir<funcion>(tipo == FUNCION_CALCULO ? TIPO_CALCULO : TIPO_FUNCION);
    fn->fuente = new tFont{};
    compilar_en_funcion(*fn, texto, {}, llamadas, tipo);
    return fn;
  };
  funcion* ultima = nueva("X", {}, FUNCION_Y_DE_X);
  for (int k = 1; k <= n; ++k) ultima = nueva("F1(X)+F1(X)", {ultima}, FUNCION_Y_DE_X);
  if (calculo) *calculo = nueva("F1(1)", {ultima}, FUNCION_CALCULO);
  return ultima;
}

#endif
