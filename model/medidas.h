// The solver's cases of measures, slopes, calculations and functions, and the length unit.
#ifndef ZOLT_MODEL_MEDIDAS_H
#define ZOLT_MODEL_MEDIDAS_H

#include <span>

#include "model/elementos.h"

// Centimetres to the current document's length unit: 10, 1, 0.01 or 0.00001 for mm, cm, m, km.
// A damaged unit code, or no document, takes the centimetre's 1.
double factor_unidad_longitud();

// --- Cases of evaluar_elemento. A measure of a missing or wrong-kind parent is undefined. ---
// Lengths and areas are in the document's unit; with no positive pixels_por_unidad they are
// undefined. Measures never change elem::param1 and write only their value, elem::x1.
void evaluar_distancia_punto_punto(elem* e);
void evaluar_distancia_punto_recta(elem* e);
void evaluar_longitud_segmento(elem* e);
void evaluar_longitud_circunf(elem* e);
void evaluar_longitud_arco(elem* e);
void evaluar_perimetro_poligono(elem* e);
void evaluar_area_circunf(elem* e);
void evaluar_area_poligono(elem* e);
void evaluar_valor_angulo(elem* e);
// Defined whenever its line is; without a value (VALOR_INDEFINIDO) only for two equal x.
void evaluar_pendiente(elem* e);
// 37 and 64: the operands' values into the table; a calculation then evaluates its codes.
void evaluar_calculo_o_funcion(elem* e);

// How the operands of a calculation stand, for the evaluator and the calculator bar alike.
enum EstadoOperandos {
  OPERANDOS_NO_VALIDOS = 0,  // one missing, undefined, or neither a number nor a function
  OPERANDOS_SIN_VALOR = 1,   // all valid, but a number without a value (VALOR_INDEFINIDO)
  OPERANDOS_CON_VALOR = 2,
};
EstadoOperandos estado_operandos_calculo(std::span<elem* const> operandos);

// The calculator's operand lists from a calculation or function: its measures, then its
// functions, each cut to its list's room and null-terminated. 0 when some did not fit.
int tomar_operandos_calculadora(const funcion* f);

// The measure kind of a number: lengths, areas and angles by type, a calculation by the unit
// of its result, MEDIDA_NINGUNA for anything else.
int32_t tipo_medida(const elem* e);
// Sets elem::medida of every number from the given element to the end of its list.
void actualizar_tipos_medida(elem* primero);
// After e's measure kind changed: the later calculations that depend on it, through any chain of
// references, take their kind again; e and every other number keep theirs, so a kind chosen by
// hand elsewhere stays.
void actualizar_tipos_dependientes(elem* e);
// After a calculation was made again: its kind from its unit, then its dependants' as above.
void actualizar_medida_calculo_y_dependientes(elem* calculo);

#endif
