// Fuzz target of the language-file reader: whatever the bytes, every slot stays valid UTF-8 of at
// most its width less one characters, and every line piece within the line length.
#include "model/idioma.h"

#include <cstdlib>
#include <string_view>

#include "model/codificacion.h"

namespace {

// Counts characters, not bytes, by skipping UTF-8 continuation bytes (10xxxxxx): "ñ" takes two
// bytes and counts as one.
size_t caracteres(const std::string& s) {
  size_t n = 0;
  for (char c : s) n += (static_cast<uint8_t>(c) & 0xC0) != 0x80;
  return n;
}

// The width includes one place for a terminator, so a slot of width 10 holds at most 9 characters.
// Validity is tested first because the count means little on broken UTF-8.
void comprobar(const std::string& s, size_t ancho) {
  if (!es_utf8_valido(s) || caracteres(s) > ancho - 1) std::abort();
}

template <typename T>
void comprobar_todos(const T& slots, size_t ancho) {
  for (const std::string& s : slots) comprobar(s, ancho);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t n) {
  const std::string_view bytes(reinterpret_cast<const char*>(datos), n);
  for (const std::string& linea : lineas_de_idioma(bytes))
    if (!es_utf8_valido(linea) || caracteres(linea) > MAX_CARACTERES_LINEA_IDIOMA) std::abort();
  int id = 0;
  const int pos = analizar_linea_idioma(bytes, id);
  if (pos > int(n) || id < 0) std::abort();

  // The order matters: fixed texts fill the slots, the file's texts replace some of them, and the
  // type names and derived texts are built last from the result. Checking after that also covers
  // the slots the file did not set.
  datos_formulario f;
  cargar_textos_fijos(f);
  for (const texto_de_idioma& t : textos_de_idioma(bytes)) FijarTexto(f, t.id, t.texto);
  RellenarNombresDeTipo(f);
  derivar_textos(f);
  comprobar_todos(f.textos_herramienta, ANCHO_TEXTO);
  comprobar_todos(f.nombres_clase, ANCHO_TEXTO);
  comprobar_todos(f.nombres_breves_tipo, ANCHO_TEXTO);
  comprobar_todos(f.nombres_tipo, ANCHO_TEXTO);
  comprobar_todos(f.mensajes, ANCHO_MENSAJE);
  comprobar_todos(f.indicaciones, ANCHO_MENSAJE);
  comprobar(f.palabra_unidad, ANCHO_TEXTO);
  comprobar(f.ejes_con_blancos, ANCHO_TEXTO_CON_BLANCOS);
  comprobar(f.unidad_con_blancos, ANCHO_TEXTO_CON_BLANCOS);
  return 0;
}
