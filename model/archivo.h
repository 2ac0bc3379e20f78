// Document and macro files over byte buffers: the field routines, the writer, and a checked
// reader that stages what it reads until the whole file has passed.
#ifndef ZOLT_MODEL_ARCHIVO_H
#define ZOLT_MODEL_ARCHIVO_H

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/documento.h"
#include "model/elementos.h"
#include "model/flujo.h"

constexpr int32_t VERSION_ARCHIVO = 300;
constexpr int32_t ARCHIVO_DOCUMENTO = 1;
constexpr int32_t ARCHIVO_MACRO = 2;
// Where an element type would stand, it starts a macro block.
constexpr int32_t MARCA_MACRO = -1;

// Accepts macro files only (any other mode accepts both kinds).
constexpr int MODO_SOLO_MACROS = 2;

// The label font of records of version 100 and 200, which store none.
inline const tFont kFuenteEtiquetaAntigua{"Arial", 0xC0C0C0, 10, 0, 0, 0, 0};

// The types a record may carry: 0..67 but the parts (15, 40, 41, 43, 44), which their owners
// store, and the scratch record of picking (57).
int es_tipo_almacenable(int32_t tipo);

// --- Field routines. Readers return 1 read, 0 refused (the reader's failure sticks). ---
void EscribirPosiciones(escritor_binario& w, const elem& e);  // x1, y1, x2, y2
int LeerPosiciones(lector_binario& r, elem& e);               // finite only
void EscribirCadena(escritor_binario& w, std::string_view texto);
// The caller has read the length.
int LeerCadena(lector_binario& r, int32_t longitud, std::string& texto);
void EscribirTFont(escritor_binario& w, const tFont& f);
int LeerTFont(lector_binario& r, tFont& f);
// The same seven fields for a font object of the options: on reading, the face name keeps 31
// characters and a style is on only for the value 1.
void EscribirFuente(escritor_binario& w, const tFont& f);
int LeerFuente(lector_binario& r, tFont& f);
// int32 size and a BMP image; a missing or empty picture is size 0.
void EscribirMapaDeBits(escritor_binario& w, const TBitmap* b);
int LeerMapaDeBits(lector_binario& r, TBitmap& b);

// --- Writing. Memory writes cannot fail; a record the reader would refuse is not written. ---
// 1 written, 0 when the element holds what no file may (a type that is never stored, a count
// past its limit, a value that is not finite).
int EscribirElemento(escritor_binario& w, const elem* e);
// A macro block (always version 300; a version-100 macro's ids at or above its input count are
// moved past the defining points that version 300 appends). 0 written, 1 failed.
int EscribirMacro(escritor_binario& w, const macro& m);
// A whole document file of d (numbered and its references stored as ids first), or a macro
// file. 1 with the bytes, 0 when something could not be written.
int escribir_documento(Documento_zolt& d, std::vector<uint8_t>& salida);
int escribir_archivo_macro(const macro& m, std::vector<uint8_t>& salida);

// --- Reading ---

// What a read needs from outside the model: the screen size and the drawing scale that set a
// document's right and bottom edges, the font of new texts that version-100 texts take, and the
// macros the current document already holds.
struct contexto_lectura {
  int32_t ancho_pantalla = 1024;
  int32_t alto_pantalla = 768;
  double escala = 1.0;
  tFont fuente_textos{"Arial", 0xC0C0C0, 11, 0, 0, 0, 0};
  int32_t macros_existentes = 0;
  // Bytes the reader may allocate beyond the file's own; -1: 128 MiB plus twice the file's size.
  int64_t presupuesto = -1;
};

// What one read produced, owned here until confirmar_lectura hands it over.
struct lectura_archivo {
  int32_t tipo = 0;  // ARCHIVO_DOCUMENTO, ARCHIVO_MACRO, or 0 refused
  int32_t version = 0;
  TColor color_fondo = 0;
  int32_t unidad_longitud = UNIDAD_LONGITUD_CM;
  int32_t unidad_angulo = 0;
  int32_t pixels_por_unidad = 0;
  int32_t sistema_coordenadas = 0;
  double izquierda = 0, arriba = 0, derecha = 0, abajo = 0;
  std::vector<elem*> trazas;
  std::vector<animacion> animaciones;
  elem* lista = nullptr;
  std::vector<macro> macros;  // a document's blocks, or the one block of a macro file

  lectura_archivo() = default;
  lectura_archivo(const lectura_archivo&) = delete;
  lectura_archivo& operator=(const lectura_archivo&) = delete;
  ~lectura_archivo() { vaciar(); }
  void vaciar();
};

// The file kind from its first 8 bytes: the second int32 when it is 1 or 2, else 0.
int tipo_de_archivo(std::span<const uint8_t> inicio);

// Reads a whole file into `salida`: the kind read (1 or 2), or 0 refused with `salida` empty.
int leer_archivo(std::span<const uint8_t> datos, int modo, const contexto_lectura& ctx,
                 lectura_archivo& salida);
// Hands a read over to d: 1 done, 0 (nothing changed) when d has no room for its macros. A
// document replaces d's settings, view, element list (tail set), undo copy, traces and
// animations, and its blocks fill the slots from d's first free one; a macro file's block goes
// into d's first free slot. `l` is left empty.
int confirmar_lectura(lectura_archivo& l, Documento_zolt& d);

// The pieces of a read, over a reader positioned at them. Records are read until a macro
// marker (consumed; `marca` set) or the end; null with the reader failed on a refusal.
struct estado_lectura {
  const contexto_lectura* ctx = nullptr;
  // Bytes the reader may still allocate: texts (a line its record and its bytes), macro
  // descriptions, polygon sides, locus samples, table rows and decoded pictures, each at its size
  // in memory, so a file cannot ask for many times its size.
  int64_t presupuesto = 0;
};
elem* LeerElementos(lector_binario& r, int32_t version, estado_lectura& st, bool& marca);
// One record after its type word: allocated by type, read, its parts set up; null (the reader
// failed) on a refusal.
elem* LeerRegistro(lector_binario& r, int32_t tipo, int32_t version, estado_lectura& st);
// The rest of a record already allocated for its type.
int LeerElemento(lector_binario& r, elem* e, int32_t version, estado_lectura& st);
// A macro header; with version -1 the block's own version and kind words come first, the
// version not above `version_documento`.
// The name and description are counted against the read's budget when one is given.
int LeerCabeceraMacro(lector_binario& r, int32_t version, macro& m,
                      int32_t version_documento = VERSION_ARCHIVO,
                      estado_lectura* presupuesto = nullptr);

#endif
