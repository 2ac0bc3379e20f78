// The construction solver: recomputing one element, a list, or its marked elements.
#ifndef ZOLT_MODEL_EVALUADOR_H
#define ZOLT_MODEL_EVALUADOR_H

#include <array>
#include <cstdint>

#include "model/elementos.h"

// 1 while the user drags an element with the mouse.
extern int32_t g_arrastrando;
// What the last pointer move found, null-terminated; entry 0 is what a click (or a drag) acts on.
extern std::array<elem*, 101> g_candidatos;
extern int32_t g_num_candidatos;

// Recomputes e in place from its parents and decides whether it exists (elem::definido). An
// element whose parents are undefined becomes undefined and keeps its last geometry; one whose
// computation gives a value that is not finite becomes undefined with its values as before.
void evaluar_elemento(elem* e);
// Element evaluations since the program started: how the work of a recompute is measured.
uint64_t evaluaciones_hechas();
// Evaluates the list from its head up to, not including, the stop element (null: all of it).
void evaluar_lista(elem* cabeza, const elem* parada);
// Evaluates, in list order, only the elements whose elem::marca is set.
void evaluar_marcados(elem* cabeza);

// --- Cases of the line-like, circle-like, angle and locus types ---
void evaluar_recta_por_punto(elem* e);  // 5 and 7
void evaluar_por_dos_puntos(elem* e);   // 6, 8 and 13
void evaluar_recta_paralela(elem* e);
void evaluar_recta_perpendicular(elem* e);
void evaluar_bisectriz(elem* e);
void evaluar_mediatriz(elem* e);
void evaluar_poligono(elem* e);
void evaluar_circunf_centro(elem* e);
void evaluar_circunf_centro_punto(elem* e);
void evaluar_circunf_radio_centro(elem* e);
void evaluar_arco(elem* e);
void evaluar_angulo(elem* e);
void evaluar_lugar(elem* e);

// What the locus case does, by its driver, its traced element and the drag in progress.
enum decision_lugar : int32_t {
  LUGAR_INDEFINIDO = 0,    // no driver on a defined carrier or grid
  LUGAR_SIN_MUESTRAS = 1,  // defined; a locus of a curve keeps no samples
  LUGAR_CONSERVAR = 2,     // defined; the samples are kept as they are
  LUGAR_REMUESTREAR = 3,   // defined; the samples are taken again
};
// arrastrado is the dragged element (null counts as no drag).
decision_lugar decidir_lugar(const elem* lugar, int32_t arrastrando, const elem* arrastrado);

// --- Cases of axes, grids, coordinates, labels, checkers, conics, graphs and bitmaps ---
void evaluar_ejes(elem* e);
void evaluar_cuadricula(elem* e);
void evaluar_coordenadas(elem* e);
void evaluar_nombre(elem* e);
void evaluar_paralelismo(elem* e);
void evaluar_perpendicularidad(elem* e);
void evaluar_pertenencia(elem* e);
void evaluar_equidistancia(elem* e);
void evaluar_alineacion(elem* e);
void evaluar_conica(elem* e);
void evaluar_grafica(elem* e);
void evaluar_bitmap(elem* e);

#endif
