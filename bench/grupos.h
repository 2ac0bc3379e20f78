// The groups of the drawing benchmarks' scenes, built straight into the list.
#ifndef ZOLT_BENCH_GRUPOS_H
#define ZOLT_BENCH_GRUPOS_H

#include "model/elementos.h"
#include "tests/comun/construccion.h"

// Drawn in colour c with a solid pen.
inline elem* con(elem* e, TColor c) {
  e->color = c;
  e->estilo = 1;
  return e;
}

// On points a, b, c: the midpoint m of ab, segments ab and mc, line bc, ray cm, and circles
// about a through m and about c through b.
inline void grupo_sobre(documento_de_prueba& d, elem* a, elem* b, elem* c) {
  elem* m = con(d.anadir(TIPO_PUNTO_MEDIO, a, b), 0x0000FF);
  con(d.anadir(TIPO_SEGMENTO, a, b), 0xFF0000);
  con(d.anadir(TIPO_SEGMENTO, m, c), 0xFF0000);
  con(d.anadir(TIPO_RECTA_DOS_PUNTOS, b, c), 0x808080);
  con(d.anadir(TIPO_SEMIRECTA_DOS_PUNTOS, c, m), 0x808080);
  // Circles as the factory makes them: no fill.
  con(d.anadir(TIPO_CIRCUNF_CENTRO_PUNTO, a, m), 0xFF0000)->param1 = -1;
  con(d.anadir(TIPO_CIRCUNF_CENTRO_PUNTO, c, b), 0xFF0000)->param1 = -1;
}

#endif
