// The main window's document and macro files: saving, the kind of a file, reading into the
// current document, and opening a file as a document or a macro.
#include <algorithm>
#include <vector>

#include "app/principal.h"
#include "model/archivo.h"
#include "model/enganches.h"
#include "model/herramientas.h"
#include "model/macros.h"
#include "platform/archivos_es.h"
#include "platform/lienzo_qimage.h"
#include "platform/mensajes.h"
#include "view/dibujo.h"
#include "view/vista.h"

namespace {

// Both readers of this struct need screen size and scale.
contexto_lectura contexto_de(const datos_formulario& f) {
  contexto_lectura c;
  c.ancho_pantalla = f.ancho_pantalla;
  c.alto_pantalla = f.alto_pantalla;
  c.escala = g_escala_dibujo;
  c.fuente_textos = f.fuente_textos;
  c.macros_existentes = contar_macros();
  return c;
}

}  // namespace

// Returns 0 when saved and 1 on any failure, including no current document. The bytes are built in
// memory first, so a document that cannot be written out leaves the file at ruta untouched.
int TForm1::GuardarArchivoDocumento(const std::string& ruta) {
  std::vector<uint8_t> datos;
  if (!g_doc_actual || !escribir_documento(*g_doc_actual, datos)) return 1;
  return escribir_archivo_atomico(ruta, datos) ? 0 : 1;
}

int TForm1::GuardarArchivoMacro(const std::string& ruta, const macro& m) {
  std::vector<uint8_t> datos;
  if (!escribir_archivo_macro(m, datos)) return 1;
  return escribir_archivo_atomico(ruta, datos) ? 0 : 1;
}

// Kind 0 means either that the file could not be read or that its first bytes are not recognised.
// A readable file of unknown kind is turned into ARCHIVO_DANADO, so fallo is ARCHIVO_BIEN only
// with a nonzero kind.
int TForm1::LeerTipoArchivo(const std::string& ruta, int* fallo) {
  std::vector<uint8_t> inicio;
  int f = leer_archivo_regular(ruta, inicio, 8);
  const int tipo = f == ARCHIVO_BIEN ? tipo_de_archivo(inicio) : 0;
  if (f == ARCHIVO_BIEN && tipo == 0) f = ARCHIVO_DANADO;
  if (fallo) *fallo = f;
  return tipo;
}

// Works in two steps: leer_archivo parses into l, then confirmar_lectura hands the result to the
// current document. Every early return gives nullptr with tipo still 0.
elem* TForm1::LeerArchivo(const std::string& ruta, int& tipo, int modo, int* fallo) {
  tipo = 0;
  int f = ARCHIVO_DANADO;
  // A caller may pass null; pointing at a local lets the writes below go unchecked.
  if (!fallo) fallo = &f;
  *fallo = ARCHIVO_DANADO;
  Documento_zolt* d = g_doc_actual;
  if (!d) return nullptr;
  std::vector<uint8_t> datos;
  *fallo = leer_archivo_regular(ruta, datos);
  if (*fallo != ARCHIVO_BIEN) return nullptr;
  *fallo = ARCHIVO_DANADO;
  lectura_archivo l;
  if (!leer_archivo(datos, modo, contexto_de(*this), l)) return nullptr;
  const int leido = l.tipo;
  if (!confirmar_lectura(l, *d)) return nullptr;
  *fallo = ARCHIVO_BIEN;
  tipo = leido;
  // Relies on the confirmed macro being the last one: with 3 macros, its list is at index 2.
  if (leido == ARCHIVO_MACRO) return d->macros[static_cast<size_t>(contar_macros(*d) - 1)].lista;
  return d->primero;
}

// The leading :: picks the global function; without it this member would call itself without end.
void TForm1::LiberarMacrosDocumento(Documento_zolt* d) { ::LiberarMacrosDocumento(d); }
void TForm1::LiberarTodasLasMacros() { ::LiberarTodasLasMacros(); }

int TForm1::EscribirElemento(escritor_binario& w, const elem* e) {
  return ::EscribirElemento(w, e);
}
int TForm1::EscribirMacro(escritor_binario& w, const macro& m) { return ::EscribirMacro(w, m); }
elem* TForm1::LeerElementos(lector_binario& r, int32_t version, estado_lectura& st, bool& marca) {
  return ::LeerElementos(r, version, st, marca);
}
int TForm1::LeerElemento(lector_binario& r, elem* e, int32_t version, estado_lectura& st) {
  return ::LeerElemento(r, e, version, st);
}
int TForm1::LeerCabeceraMacro(lector_binario& r, int32_t version, macro& m) {
  return ::LeerCabeceraMacro(r, version, m);
}
