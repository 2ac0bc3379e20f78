// Macros: defining one from initial and final elements, cloning, instancing and freeing.
#ifndef ZOLT_MODEL_MACROS_H
#define ZOLT_MODEL_MACROS_H

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "model/documento.h"
#include "model/elementos.h"

// The initial list of a macro (its inputs followed by their defining points) holds at most this
// many entries: the picked inputs have 10000 entries with their terminator.
constexpr int32_t MAX_ENTRADAS_MACRO = 9999;

// How many defining points anadir_puntos_definidores appends for an input of the kind: segment
// 2, circle 1, arc 3, axes 3 (the origin and its two axis lines), conic 5, any other kind 0.
int32_t puntos_definidores_de_clase(int32_t clase);
// The kind of defining entry j (0-based) of an input of the kind: points, except the two axis
// lines of axes.
int32_t clase_de_punto_definidor(int32_t clase, int32_t j);
// k, the entries of the initial list that the macro's ids 0 .. k-1 stand for: the inputs alone
// for a version-100 macro, else the inputs and their defining points.
int32_t entradas_de_macro(const macro& m);
// The kinds of those k entries, in order: the inputs, then each input's defining points.
std::vector<int32_t> clases_de_entradas(const macro& m);

// Used slots of the current document's table (of d's).
int contar_macros();
int contar_macros(const Documento_zolt& d);

// Stores a new macro in the current document's first free slot. `iniciales` is the n chosen
// inputs followed by their defining points, null-terminated; `finales` is null-terminated. The
// marks of what the inputs can build are recomputed here; finals they do not reach are dropped.
// 1 stored; 0 (nothing changed) with 100 macros, no document, no final left or too many
// entries.
int definir_macro(const std::string& nombre, std::span<elem* const> iniciales,
                  std::span<elem* const> finales, int n);

// Appends fresh clones of the macro's elements to the current document, bound to the picked
// inputs in g_elegidos (with their defining points unless the macro is of version 100). Text-box
// clones that are not hidden are anchored at `clic` (world); with `ocultar_intermedios` 0 every
// clone is shown. Neither evaluates nor draws. 0 (nothing appended) without a document, with an
// empty macro, or when g_elegidos does not hold exactly the k entries the macro's ids name.
int instanciar_macro(const macro& m, punto_mundo clic, int ocultar_intermedios);

// The initial and final elements chosen for the macro being defined, null-terminated; empty
// while none were chosen. They outlive the macro manager, which is made anew at each opening;
// the after-deletion routine drops the entries whose records are gone.
extern std::vector<elem*> g_iniciales_macro;
extern std::vector<elem*> g_finales_macro;

// Frees slot i of the table and moves every later slot one place down, so the table stays
// contiguous; each list keeps one owner. 0 when slot i is not in use.
int eliminar_macro(Documento_zolt& d, int i);
// Fills the first free slot of d's table with an independent copy of m (clones of its
// elements, its version, kinds, name and lines) and ends the table after it. The slot's
// index, or -1 (nothing changed) when d has 100 macros or m has no elements.
int copiar_macro(Documento_zolt& d, const macro& m);

// Every used slot of a document; every open document's.
void LiberarMacrosDocumento(Documento_zolt* d);
void LiberarTodasLasMacros();

#endif
