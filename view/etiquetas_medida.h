// Measurement labels attached to their object: where the label of a measure is drawn, and what
// dragging it does to its position parameter and its attachment.
#ifndef ZOLT_VIEW_ETIQUETAS_MEDIDA_H
#define ZOLT_VIEW_ETIQUETAS_MEDIDA_H

#include "model/elementos.h"

// Distances (world units) at which a dragged label comes loose or attaches again; a coordinates
// label is free beyond its own limit and drawn at most at its reach from the point.
constexpr double DISTANCIA_LIGAR_ETIQUETA = 15.0;
constexpr double DISTANCIA_SOLTAR_ETIQUETA = 60.0;
constexpr double DISTANCIA_SOLTAR_COORDENADAS = 80.0;
constexpr double ALCANCE_COORDENADAS = 30.0;

// Writes the anchor (elem::x2, elem::y2) of an attached label from its object and position
// parameter. Types without an attached place, an object that cannot place it and an anchor that
// is not finite leave the anchor as it was.
void situar_etiqueta_medida(elem* e);

// (x, y) is the anchor the label would have after the drag: turns it into the label's position
// parameter and decides whether the label stays attached, comes loose or attaches again. Types
// without an attached place only come loose.
void arrastrar_etiqueta_medida(elem* e, double x, double y);

// The anchor of an angle measure's label: on the bisector at a fifth of the shorter arm from the
// vertex, or the vertex when there is no bisector (or a point is missing).
punto_mundo punto_etiqueta_angulo(const elem* e);

#endif
