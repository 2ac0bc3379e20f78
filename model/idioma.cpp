// Language files: the id maps, the line parser and splitter, and the slots of the text table.
#include "model/idioma.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <iterator>

#include "model/codificacion.h"
#include "model/textos_fijos.h"

namespace {

// Language id of each kind word, type and tool, in their own order (which is not the ids').
constexpr int ID_PALABRA[] = {1,  2,  3,   4,   5,   6,   7,   8,   9,   20,  21,  22, 34,
                              23, 24, 25,  26,  35,  33,  36,  37,  38,  39,  27,  28, 29,
                              31, 32, 159, 160, 162, 163, 165, 166, 171, 172, 168, 169};
// The position is the type number and the value its language id: type 4 has id 117. Moving an
// entry gives the text to another type.
constexpr int ID_TIPO[] = {100, 101, 102, 103, 117, 104, 105, 108, 109, 106, 107, 120, 118, 110,
                           111, 112, 113, 114, 115, 116, 119, 121, 122, 123, 124, 125, 126, 128,
                           129, 130, 131, 132, 133, 134, 135, 136, 137, 138, 144, 143, 141, 142,
                           147, 148, 149, 145, 146, 139, 140, 127, 158, 161, 164, 170, 167, 152,
                           154, 173, 157, 151, 153, 174, 175, 155, 150, 156, 176, 177};
// Indexed by tool number in the same way: tool 4 has id 580 and tool 5 has id 504.
constexpr int ID_HERRAMIENTA[] = {500, 501, 502, 503, 580, 504, 510, 505, 506, 507, 508, 581,
                                  511, 509, 512, 514, 513, 515, 516, 517, 518, 519, 520, 521,
                                  522, 584, 585, 586, 587, 588, 524, 523, 582, 525, 526, 527,
                                  583, 528, 529, 590, 532, 592, 593, 594, 589, 591, 595, 596,
                                  530, 533, 534, 535, 536, 603, 605, 598, 537, 538};
// Falls in the gap between 29 and 31 in the kind words' ids, so it does not collide with them.
constexpr int ID_PALABRA_UNIDAD = 30;
// The arrays take their length from their initialisers, so these checks stop the build when an
// entry is missing or extra. The tool map ends at HERR_ELIMINAR_ELEMENTO, since later tools have
// no id.
static_assert(std::size(ID_PALABRA) == NUM_NOMBRES_CLASE);
static_assert(std::size(ID_TIPO) == NUM_TIPOS);
static_assert(std::size(ID_HERRAMIENTA) == HERR_ELIMINAR_ELEMENTO + 1);

// Sorted by id.
constexpr control_de_idioma CONTROLES[] = {
    {539, "M_ElimTodo", 0},
    {540, "M_undo", 0},
    {541, "B_color", 1},
    {542, "B_pasopaso", 1},
    {543, "B_pancom", 1},
    {544, "Numerico1", 0},
    {545, "B_todoelem", 1},
    {546, "B_MuePan", 1},
    {550, "Archivo1", 0},
    {551, "Ver1", 0},
    {552, "Edicin1", 0},
    {553, "Construccin1", 0},
    {554, "M_MacCon", 0},
    {555, "Ayuda1", 0},
    {556, "Nuevo1", 0},
    {557, "Abrir1", 0},
    {558, "Guardar", 0},
    {559, "GuardarComo", 0},
    {560, "Imprimir1", 0},
    {561, "M_op_Gen", 0},
    {562, "M_op_asp", 0},
    {563, "M_op_Let", 0},
    {564, "M_idioma", 0},
    {565, "M_op_orig", 0},
    {566, "M_op_save", 0},
    {567, "Salir1", 0},
    {568, "BarradeBotones1", 0},
    {569, "BotEdit1", 0},
    {570, "BarrEst", 0},
    {571, "Contenidos_hlp", 0},
    {572, "Pagact_hlp", 0},
    {573, "M_novedades", 0},
    {576, "AcercadeZOLT1", 0},
    {577, "M_documento", 0},
    {578, "M_doc_sig", 0},
    {579, "M_doc_ant", 0},
    {599, "M_comp", 0},
    {600, "B_color_relleno", 1},
    {601, "M_export_dib", 0},
    {602, "B_edit_forma_angulo", 1},
    {602, "B_edit_forma_linea", 1},
    {602, "B_edit_forma_punto", 1},
    {604, "M_lista", 0},
    {606, "M_abrir_recientes", 0},
    {607, "item_titulo_recientes", 0},
    {608, "M_cerrardoc", 0},
    {609, "M_cerrartodo", 0},
    {610, "M_op_impresion", 0},
    {611, "M_cortar", 0},
    {612, "M_copiar", 0},
    {613, "M_pegar", 0},
    {614, "M_ElimSel", 0},
    {615, "M_selec_todo", 0},
    {616, "B_doc_nuevo", 1},
    {617, "B_doc_abrir", 1},
    {618, "B_doc_guardar", 1},
    {619, "B_doc_print", 1},
    {620, "B_doc_ant", 1},
    {621, "B_doc_sig", 1},
    {622, "B_doc_cerrar", 1},
};

// Message ids start at 1000, so a direct lookup table of 1000 entries covers everything below
// them.
constexpr int MAX_ID_DE_SLOT = 999;  // ids below the messages: words, types, tools

// The slot of each id below the messages, built once from the maps above.
const std::array<destino_texto, MAX_ID_DE_SLOT + 1>& destinos_bajos() {
  // A local static is built on the first call and only read afterwards.
  static const auto tabla = [] {
    // Entries start as TABLA_NINGUNA, so an id absent from the maps, such as 539, which only names
    // a control, resolves to no slot.
    std::array<destino_texto, MAX_ID_DE_SLOT + 1> t{};
    for (size_t i = 0; i < std::size(ID_PALABRA); ++i)
      t[size_t(ID_PALABRA[i])] = {TABLA_NOMBRES_CLASE, int(i)};
    for (size_t i = 0; i < std::size(ID_TIPO); ++i)
      t[size_t(ID_TIPO[i])] = {TABLA_NOMBRES_TIPO, int(i)};
    for (size_t i = 0; i < std::size(ID_HERRAMIENTA); ++i)
      t[size_t(ID_HERRAMIENTA[i])] = {TABLA_HERRAMIENTAS, int(i)};
    t[ID_PALABRA_UNIDAD] = {TABLA_PALABRA_UNIDAD, 0};
    return t;
  }();
  return tabla;
}

// Returns a pointer into f, valid only while f lives, or null for TABLA_NINGUNA. The index is not
// checked here, so it has to come from destino_de_id. The width is one more than the characters
// the slot may hold.
std::string* slot_de(datos_formulario& f, destino_texto d, size_t& ancho) {
  const size_t i = size_t(d.indice);
  ancho = ANCHO_TEXTO;
  switch (d.tabla) {
    case TABLA_NINGUNA: return nullptr;
    case TABLA_HERRAMIENTAS: return &f.textos_herramienta[i];
    case TABLA_NOMBRES_CLASE: return &f.nombres_clase[i];
    case TABLA_PALABRA_UNIDAD: return &f.palabra_unidad;
    case TABLA_NOMBRES_TIPO: return &f.nombres_tipo[i];
    case TABLA_MENSAJES: ancho = ANCHO_MENSAJE; return &f.mensajes[i];
    case TABLA_INDICACIONES: ancho = ANCHO_MENSAJE; return &f.indicaciones[i];
  }
  return nullptr;
}

}  // namespace

// Turns an id into a table and index: 117 gives type 4 and 1080 gives message 80. Negative ids,
// and ids between or beyond the ranges, give TABLA_NINGUNA.
destino_texto destino_de_id(int id) {
  if (id >= 1000 && id < 1000 + NUM_MENSAJES) return {TABLA_MENSAJES, id - 1000};
  if (id >= 2000 && id < 2000 + NUM_INDICACIONES) return {TABLA_INDICACIONES, id - 2000};
  if (id >= 0 && id <= MAX_ID_DE_SLOT) return destinos_bajos()[size_t(id)];
  return {};
}

int id_de_palabra(int palabra) {
  return palabra >= 0 && palabra < NUM_NOMBRES_CLASE ? ID_PALABRA[size_t(palabra)] : -1;
}
int id_de_tipo(int tipo) { return tipo >= 0 && tipo < NUM_TIPOS ? ID_TIPO[size_t(tipo)] : -1; }
// The bound is the map's own length, not NUM_HERRAMIENTAS, because the last tools have no entry.
int id_de_herramienta(int herramienta) {
  return herramienta >= 0 && herramienta < int(std::size(ID_HERRAMIENTA))
             ? ID_HERRAMIENTA[size_t(herramienta)]
             : -1;
}

std::span<const control_de_idioma> controles_de_id(int id) {
  // The binary search compares ids only, so CONTROLES must stay sorted by id, with entries sharing
  // an id side by side. The resulting span points into that static array and stays valid for the
  // whole run.
  const auto [a, b] = std::equal_range(
      std::begin(CONTROLES), std::end(CONTROLES), control_de_idioma{id, "", 0},
      [](const control_de_idioma& x, const control_de_idioma& y) { return x.id < y.id; });
  return {a, b};
}

std::span<const control_de_idioma> controles_de_idioma() { return CONTROLES; }

// For "12= Punto" the id is 12 and the result 4, the position of the P. A skipped line leaves id
// unchanged.
int analizar_linea_idioma(std::string_view linea, int& id) {
  linea = linea.substr(0, linea.find('\0'));
  const size_t igual = linea.find('=');
  if (igual == std::string_view::npos) return -1;
  size_t p = linea.find_first_not_of(' ');
  if (p != std::string_view::npos && linea[p] == ';') return -1;

  // The integer that starts the line, its absolute value held within int.
  int64_t valor = 0;
  // The sign is stepped over and not applied, so "-12=x" gives id 12. A line with no leading
  // digits gives id 0, which has no slot.
  if (p != std::string_view::npos && (linea[p] == '-' || linea[p] == '+')) ++p;
  // Capping at every digit keeps the 64-bit product far from overflow, however long the number is.
  for (; p < linea.size() && linea[p] >= '0' && linea[p] <= '9'; ++p)
    valor = std::min<int64_t>(valor * 10 + (linea[p] - '0'), INT_MAX);
  id = int(valor);

  // With nothing but blanks after the "=", the result is the line's length: the text is empty, yet
  // the line still counts.
  const size_t texto = linea.find_first_not_of(' ', igual + 1);
  return int(texto == std::string_view::npos ? linea.size() : texto);
}

std::vector<std::string> lineas_de_idioma(std::string_view bytes) {
  // Left in place, the mark would sit before the first id and stop its digits from being read.
  if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
  std::vector<std::string> lineas;
  while (!bytes.empty()) {
    const size_t fin = bytes.find('\n');
    std::string_view fisica = bytes.substr(0, fin);
    bytes.remove_prefix(fin == std::string_view::npos ? bytes.size() : fin + 1);
    if (fin != std::string_view::npos && fisica.ends_with('\r')) fisica.remove_suffix(1);
    // Decoding comes before cutting, so the limit counts characters and not bytes, and a cut
    // cannot split a multi-byte character.
    const std::string texto = texto_desde_archivo(fisica);
    std::string_view resto = texto;
    // The body runs at least once, so a blank physical line still yields one empty string. A line
    // of 300 characters yields pieces of 255 and 45, and the second is later parsed as a line of
    // its own.
    do {
      std::string trozo = cortar_caracteres(resto, MAX_CARACTERES_LINEA_IDIOMA);
      resto.remove_prefix(trozo.size());
      lineas.push_back(std::move(trozo));
    } while (!resto.empty());
  }
  return lineas;
}

// Repeated ids are all kept, leaving the caller to decide which one counts.
std::vector<texto_de_idioma> textos_de_idioma(std::string_view bytes) {
  std::vector<texto_de_idioma> textos;
  for (const std::string& linea : lineas_de_idioma(bytes)) {
    int id = 0;
    const int pos = analizar_linea_idioma(linea, id);
    if (pos < 0) continue;
    std::string_view texto = linea;
    // The position was found in the part before any NUL, so it is also valid in the full line.
    texto.remove_prefix(size_t(pos));
    textos.push_back({id, std::string(texto.substr(0, texto.find('\0')))});
  }
  return textos;
}

// Only the named slot changes. Slots derived from it keep their old text until
// RellenarNombresDeTipo and derivar_textos run again, in that order.
int FijarTexto(datos_formulario& f, int id, std::string_view texto) {
  size_t ancho = 0;
  std::string* slot = slot_de(f, destino_de_id(id), ancho);
  if (!slot) return 0;
  texto = texto.substr(0, texto.find('\0'));
  // Only a caller outside the file reader can hand in bytes that are not UTF-8.
  const std::string utf8 = es_utf8_valido(texto) ? std::string(texto) : texto_desde_archivo(texto);
  *slot = cortar_caracteres(utf8, ancho - 1);
  return 1;
}

void RellenarNombresDeTipo(datos_formulario& f) {
  for (int t = 0; t < NUM_TIPOS; ++t) {
    // A negative word number means the type has no short word, and its full name is used. Both
    // source tables must already be filled.
    const int palabra = palabra_breve_de_tipo(t);
    f.nombres_breves_tipo[size_t(t)] =
        palabra >= 0 ? f.nombres_clase[size_t(palabra)] : f.nombres_tipo[size_t(t)];
  }
}

// Reads the short type names, so RellenarNombresDeTipo has to run first.
void derivar_textos(datos_formulario& f) {
  // Index 80 is message id 1080. The text is cut again because a message follows a different width
  // limit from a tool text.
  f.textos_herramienta[HERR_TIPO_LETRA] = cortar_caracteres(f.mensajes[80], ANCHO_TEXTO - 1);
  f.ejes_con_blancos = " " + f.nombres_breves_tipo[TIPO_EJES] + " ";
  f.unidad_con_blancos = " " + f.palabra_unidad + " ";
}

void cargar_textos_fijos(datos_formulario& f) {
  for (int p = 0; p < NUM_NOMBRES_CLASE; ++p) f.nombres_clase[size_t(p)] = nombre_clase_fijo(p);
  for (int t = 0; t < NUM_TIPOS; ++t) f.nombres_tipo[size_t(t)] = nombre_tipo_fijo(t);
  for (int h = 0; h < NUM_HERRAMIENTAS; ++h)
    f.textos_herramienta[size_t(h)] = descripcion_herramienta_fija(h);
  // mensaje_fijo takes the language id, hence the 1000 added to the index.
  for (int i = 0; i < NUM_MENSAJES; ++i) f.mensajes[size_t(i)] = mensaje_fijo(1000 + i);
  f.palabra_unidad = palabra_unidad_fija();
  // Short names come from the words and types loaded above, and the padded words come from the
  // short names, so these two calls stay last and in this order.
  RellenarNombresDeTipo(f);
  derivar_textos(f);
}

int EsIdiomaEspanol(const datos_formulario& f) {
  const auto es = [](const std::string& palabra, std::string_view esperada) {
    const size_t a = palabra.find_first_not_of(" \t\r\n");
    if (a == std::string::npos) return false;
    const size_t b = palabra.find_last_not_of(" \t\r\n");
    std::string p = palabra.substr(a, b - a + 1);
    // Upper-casing ASCII letters is enough because both expected words are plain ASCII: " Punto "
    // matches "PUNTO".
    for (char& c : p)
      if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    return p == esperada;
  };
  return es(f.nombres_clase[0], "PUNTO") && es(f.nombres_clase[1], "RECTA") ? 1 : 0;
}
