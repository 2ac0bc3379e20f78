// Element ids: references stored as numbers and resolved back, allocation by type, copies.
#ifndef ZOLT_MODEL_COPIAS_H
#define ZOLT_MODEL_COPIAS_H

#include <array>
#include <cstdint>
#include <unordered_map>

#include "model/elementos.h"

// The inputs picked so far in a step sequence, null-terminated, and their number.
constexpr int MAX_ELEGIDOS = 10000;
extern std::array<elem*, MAX_ELEGIDOS + 1> g_elegidos;
extern int32_t g_num_elegidos;

// The id of entry 0 of an id table: it matches no numbered element.
constexpr int32_t ID_ENTRADA_VACIA = -100;

// Counts a record is ever allocated with.
constexpr int32_t MAX_VERTICES_POLIGONO = 10000;
constexpr int32_t MAX_MUESTRAS_LUGAR = 10000;
constexpr int32_t MAX_COLUMNAS_TABLA = 10000;
constexpr int32_t FILAS_POR_COLUMNA = 100;

// The seven fields of one font record into another; either may be null (nothing happens).
void copiar_tfont(tFont* destino, const tFont* origen);

// --- Allocation by type. Each gives a record of its shape, type set, arrays sized by the counts
// and zeroed, id arrays at -1 (no element); null for a negative count, a count above its limit
// or a type the record does not serve. Parents, colour source, name label and label font are
// left empty. ---
elem* reservar_elemento(int32_t tipo);  // every type whose record is a plain elem
ecuacion* reservar_ecuacion(int32_t tipo);
parametro* reservar_parametro();
nombre* reservar_nombre();
comprop* reservar_comprop(int32_t tipo);
conica* reservar_conica();
ejes* reservar_ejes();
coordenadas* reservar_coordenadas();
poligono* reservar_poligono(int32_t vertices);  // n + 1 side records, each owned by the polygon
lugar* reservar_lugar(int32_t tipo, int32_t muestras);
funcion* reservar_funcion(int32_t tipo, int32_t operandos, int32_t constantes, int32_t codigos);
boton* reservar_boton(int32_t elementos);
elem_bitmap* reservar_bitmap();
tabla* reservar_tabla(int32_t columnas);  // FILAS_POR_COLUMNA values per column, no rows yet
texto* reservar_texto(int32_t lineas);    // elem::param1 := lineas
// A record shaped like the model, counts taken from it, with an empty label font when the model
// has one. Null for a null model or a sub-element.
elem* reservar_elemento_como(const elem* modelo);

// --- Lists ---
// Links e after the last element reached from the head, walking from it; e ends the list. With
// no head e stands alone. Returns e.
elem* anadir_al_final(elem* e, elem* cabeza);
// The same in constant time through a tail the caller keeps.
void anadir_con_cola(elem* e, elem*& cabeza, elem*& cola);

// --- Ids ---
// Stores the ids of everything e refers to, as they stand in the records referred to.
void guardar_ids_referencias(elem* e);
// Numbers the list, then stores every element's references as ids. A reference to a record
// outside the list is stored as -1: its id is not one this numbering wrote.
void numerar_y_guardar_ids(elem* cabeza);
// Turns the stored ids of a list just copied or read back into pointers within that list, sub-
// elements included (the first record carrying an id wins); unmatched ids give null. Name labels
// are re-linked from the labels' side.
void resolver_ids_lista(elem* cabeza);
// One element's ids through parallel tables of n entries (buscar_indice_id), or through
// buscar_por_id. Both set the same fields.
void resolver_ids_con_tabla(elem* const* punteros, const int32_t* ids, int n, elem* e);
void resolver_ids(elem* cabeza, elem* e);
inline elem* obtener_por_indice(elem* const* punteros, int indice) {
  return indice < 0 ? nullptr : punteros[indice];
}
// Id -1 gives null; 0 .. up to the picked inputs' terminator gives that picked input; otherwise
// the first record of the list carrying the id (each element before its sub-elements).
elem* buscar_por_id(elem* cabeza, int32_t id);

// What buscar_por_id finds, in constant time per id: the picked inputs as they stand when the
// index is built, then the list's records. Without con_elegidos, the list's records only.
class indice_ids {
 public:
  explicit indice_ids(elem* cabeza, bool con_elegidos = true);
  elem* buscar(int32_t id) const;

 private:
  int elegidos_ = 0;
  std::unordered_map<int32_t, elem*> registros_;
};
void resolver_ids(const indice_ids& indice, elem* e);

// --- Copies ---
// The common words of an element or sub-element; the destination ends unselected.
void copiar_cabecera(const elem* origen, elem* destino);
// What a copy keeps. A whole copy keeps everything but samples; a macro's clone keeps only the
// ids and colours of sub-elements (shown, coordinate parts valued), no pointers, and neither
// locus samples nor equation texts, which its evaluation makes.
struct politica_copia {
  bool partes_solo_ids = false;
  bool partes_con_valor = false;
  bool sin_muestras_ni_textos = false;
};
inline constexpr politica_copia COPIA_ENTERA{};
inline constexpr politica_copia COPIA_CLON{true, true, true};
// An element's content into a record made by reservar_elemento_como(origen); references travel
// as ids only (a whole copy of a conic also keeps its point pointers until resolved).
void copiar_elemento(const elem* origen, elem* destino,
                     const politica_copia& politica = COPIA_ENTERA);
// The head words of a sub-element: type, id, parent ids, colour-source id, colour scheme,
// colour and style.
void copiar_cabecera_parte(const elem* origen, elem* destino);
// A clone that keeps the ids and carries no pointers; null for a record no type allocates.
elem* clonar_elemento(const elem* e);
// Deep copy of a list, references resolved inside the copy. With con_listas the current
// document's undo trace and animation lists are rebuilt from the copies, in list order.
elem* copiar_lista_elementos(elem* cabeza, int con_listas);
// The undo snapshot of the current document, taken before every change: the modified flag kept,
// the previous copy freed, the list deep-copied with the undo trace and animation lists rebuilt.
// Nothing without a current document.
void tomar_copia_deshacer();

// Set-up of sub-elements read from a file, which stores only their ids and geometry.
void completar_lados(poligono* p);
void completar_ejes(ejes* a);
void completar_coordenadas(coordenadas* c);

// Every reference to `viejo` inside e becomes `nuevo`. A name label is only replaced by a name
// label (or null).
void sustituir_referencia(elem* e, elem* viejo, elem* nuevo);

#endif
