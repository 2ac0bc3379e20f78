// The element factory: turning a filled construction request into a new element.
#ifndef ZOLT_MODEL_FABRICA_H
#define ZOLT_MODEL_FABRICA_H

#include "model/elementos.h"

// The construction request: shaped like an element. The factory reads tipo, the three parents,
// the four doubles (copied as they are), param1 and, for an intersection point of code 42,
// param2.
using peticion_construccion = elem;
// The request the tools fill; made once, in its cleared state.
extern peticion_construccion* g_peticion_construccion;
// Cleared state: no parents, the four doubles 0, param1 and estilo -1.
void limpiar_peticion(peticion_construccion* p);

// The inputs beyond three parents, null-terminated (polygon vertices, conic points, table
// columns, button elements); the caller owns the array for the length of one call.
extern elem** g_lista_entradas;
// The picture the bitmap tool loaded or that was pasted; null for none.
extern TBitmap* g_bitmap_insertado;

// Makes the element the request describes, with its defaults, at the tail of the current
// document's list, and clears the request. It does not evaluate the element. Null (with the
// request cleared) without a document or for a type that cannot be made here.
elem* crear_elemento(peticion_construccion* p);

// A text takes the text window's font, its colour and its lines.
void tomar_texto_del_dialogo(elem* t);
// Stores each column's value in row r (0 to 99); a column without a value stores +infinity.
void guardar_fila_tabla(elem* t, int fila);
// 1 when a column's value differs from the last stored row (or there is no row), else 0.
int ha_cambiado_tabla(const elem* t);
// Defined axes of the current list that are not macro intermediates: their number, and the
// first of them, or the only visible one (then the count is 1). With none and the flag set,
// makes a hidden point at the centre of the view and axes on it, evaluates them and returns 1.
int buscar_ejes(ejes*& salida, int crear);
// A checker's colour and its two result texts.
void fijar_textos_comprobador(elem* c);
// The fewest samples a locus may have: 5 for a locus of a locus, else 10.
int obtener_minimo_puntos(const elem* lugar);
// Sets the samples a locus asks for (clamped to the minimum and 10000); with a new count the
// sample arrays are made again, zeroed, and the locus is evaluated.
void fijar_puntos_lugar(elem* lugar, int n);

// The first locus (type 21) of the current list whose traced element is e, or null.
elem* buscar_lugar_de(const elem* e);
// The driving point of a locus, or, when that point runs on another locus, that locus's driving
// point, and so on. Null without a driver, or for a cycle of loci (a damaged file).
elem* buscar_conductor_base(const elem* lugar);

#endif
