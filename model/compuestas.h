// Compound constructions: operations that make several elements at once or rewire existing ones.
#ifndef ZOLT_MODEL_COMPUESTAS_H
#define ZOLT_MODEL_COMPUESTAS_H

#include "model/elementos.h"

// For a hide/show button only: each controlled element takes its stored state (flag 1) or the
// opposite one (flag 0) as its visibility.
void aplicar_boton(elem* b, int bandera);

// Puts the point (or, with none, a new point) on the carrier at W's position, recomputes and
// draws everything (with the flag, also repaints) and returns the point.
elem* poner_punto_en_elemento(elem* portador, elem* punto, int repintar, punto_mundo w);
// When p stands before r, moves p and everything depending on it to the end of the list, in
// their order. Leaves p and its dependants marked.
void mover_dependientes_al_final(elem* p, elem* r);
// From the request: padre1 the centre, padre2 the first vertex, param1 the vertex count n and
// tipo the step k. Makes n - 1 vertices and the polygon, then resets the tool.
void crear_poligono_regular(elem* peticion);
// The image of the request's padre1 under the point transformation of type tipo (3, 22, 23,
// 24, 25) whose other parents are padre2 and padre3; then the reset.
void transformar_objeto(elem* peticion, int32_t tipo);
// Puts nuevo in the place of viejo in everything that refers to it (viejo's dependants end up
// after nuevo), hands over viejo's name label when nuevo has none, and deletes viejo.
void sustituir_elemento(elem* nuevo, elem* viejo);
// With viejo and its dependants marked and nuevo in the list: every marked element other than
// viejo refers to nuevo in viejo's place, and those that are not ancestors of nuevo (through
// parents and operands) move behind it, in their order. An element colouring its own ancestor
// is marked, yet must stay before nuevo. The marks are left as they were.
void recolocar_dependientes_sustituidos(elem* viejo, elem* nuevo);
// From the request: the intersection points of a locus with another curve, then the reset.
void crear_intersecciones_lugar(elem* peticion);

// The position parameter a new point on the carrier takes at W (the side in lado for a
// polygon, the node for a grid).
double parametro_de_punto_en(const elem* portador, punto_mundo w, int32_t& lado, punto_mundo& nodo);

#endif
