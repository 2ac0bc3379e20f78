// Picking: the near rule, the hit tests and boxes of every kind, and the pick under the pointer.
#ifndef ZOLT_VIEW_DETECCION_H
#define ZOLT_VIEW_DETECCION_H

#include <array>
#include <cstdint>
#include <string>

#include "model/conicas.h"
#include "model/elementos.h"
#include "model/geometria.h"
#include "model/plano.h"

// --- Hit tests of the other kinds; each gives 1 on a hit unless stated ---

// Distance from P to the ray from A through B along an axis; 0 when degenerate or behind A.
int distancia_a_semirecta(punto_mundo p, punto_mundo a, punto_mundo b, double& d);
// The first side near P gives its index.
int cerca_de_poligono(const poligono* p, punto_mundo x, int& lado);
// Circle of centre C through Q; small circles get one pixel more.
int cerca_de_circunferencia(punto_mundo q, punto_mundo c, punto_mundo p);
// Distance from the arc's circle, measured from its centre; 0 when P is not over the arc.
int distancia_a_arco(const elem* arco, punto_mundo p, double& d);
// The axis line near P (x first), noting which and the tick under P; null on a miss.
elem* cerca_de_ejes(ejes* a, punto_mundo p);
// With the move tool only: whether P is on a tick of either axis, and its value.
int detectar_marca_eje(ejes* a, punto_mundo p);
int cerca_de_lugar(const lugar* l, punto_mundo p, int& cuerda, int& siguiente);
int cerca_de_texto(const texto* t, punto_mundo p);
int cerca_de_nombre(const nombre* n, punto_mundo p);
int cerca_de_numero(const elem* e, punto_mundo p);
int cerca_de_funcion(const funcion* f, punto_mundo p);
int cerca_de_propiedad(const comprop* c, punto_mundo p);
int cerca_de_tabla(const tabla* t, punto_mundo p);
int cerca_de_coordenadas(coordenadas* c, punto_mundo p);
int cerca_de_ecuacion(const ecuacion* e, punto_mundo p);
// Also notes in elem::param1 whether P is on the button's face.
int cerca_de_boton(boton* b, punto_mundo p);
int cerca_de_bitmap(const elem* b, punto_mundo p);
// The node of a grid nearest P, in world coordinates; false without axes or off the doubles.
bool nodo_de_cuadricula(const elem* g, punto_mundo p, punto_mundo& w);

// --- Boxes of the text-like kinds: top-left and bottom-right, in world units ---
void caja_de_texto(const texto* t, punto_mundo& a, punto_mundo& b);
void caja_de_nombre(const nombre* n, punto_mundo& a, punto_mundo& b);
void caja_de_numero(const elem* e, punto_mundo& a, punto_mundo& b);
void caja_de_funcion(const funcion* f, punto_mundo& a, punto_mundo& b);
void caja_de_propiedad(const comprop* c, punto_mundo& a, punto_mundo& b);
void caja_de_tabla(const tabla* t, punto_mundo& a, punto_mundo& b);
void caja_de_coordenadas(coordenadas* c, punto_mundo& a, punto_mundo& b);
void caja_de_ecuacion(const ecuacion* e, punto_mundo& a, punto_mundo& b);
void caja_de_boton(const boton* b, punto_mundo& a, punto_mundo& c);
// Pixel width of the widest line of a text.
int32_t ancho_texto_lineas(const texto* t);
// The text a number shows, its label first.
std::string texto_mostrado_numero(const elem* e);

// --- The pick ---

// The hover state: the message shows several elements; the element it was built for.
extern int32_t g_varios_candidatos;
extern elem* g_ultimo_bajo_cursor;
// Scratch records in which offered intersections are evaluated; valid until the next pick.
extern std::array<elem, 4> g_intersecciones_sonda;

// The intersection of candidates 0 and 1 nearest P, within reach; null when there is none.
elem* buscar_interseccion_cercana(std::array<elem*, 101>& candidatos, double x, double y);
// Fills the candidates under P for the accepted kinds, null-terminated, runs the hover feedback
// and gives their number (at most 100).
int32_t buscar_elementos_bajo_cursor(const int32_t (&aceptadas)[NUM_CLASES],
                                     std::array<elem*, 101>& candidatos, double x, double y);
// The pick at the pointer with the current accepted kinds; nothing while the pointer is unknown.
void actualizar_info_cursor();

#endif
