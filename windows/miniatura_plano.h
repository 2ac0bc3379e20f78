// What the print panel and the plane-moving window share: the whole plane in a 340 x 340
// miniature, the view saved while it is shown, and the plane size of the track bar.
#ifndef ZOLT_WINDOWS_MINIATURA_PLANO_H
#define ZOLT_WINDOWS_MINIATURA_PLANO_H

#include "model/geometria.h"

class LienzoQImage;

constexpr int LADO_MINIATURA = 340;

// The view edges, scale and plane size to put back when the window closes.
struct vista_guardada {
  double izquierda = 0, arriba = 0, derecha = 0, abajo = 0;
  double escala = 1;
  double tamano_plano = 3000;
  void Guardar();
  // Edges and scale back, the view installed with the scroll bars; the plane size only with
  // the flag (with its limits).
  void Restaurar(bool con_tamano);
};

// The smallest plane: one pixel more than the screen is wide, at least 1000.
int minimo_plano();
// The track bar's position for the plane size now, and the size for a position (whole steps
// of 9 above the smallest plane).
int posicion_de_tamano_plano();
double tamano_plano_de_posicion(int posicion);
// The current document's view becomes the whole plane square at the miniature's scale.
void ver_plano_entero();
// The plane picture: the construction recomputed and drawn at the miniature's scale (with a
// grid-driven locus too).
void dibujar_plano_miniatura(LienzoQImage& plano);
// The plane picture with the aqua rectangle and its black frame, from (px, py) of w x h.
void componer_miniatura(LienzoQImage& miniatura, LienzoQImage& plano, int px, int py, double w,
                        double h);
// Kept inside the miniature: 0 when negative, the last place that fits when beyond.
int dentro_de_miniatura(int p, double lado);

#endif
