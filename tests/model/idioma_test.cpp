// Language files: the line parser, the splitter, where each id goes, the slots and their widths.
#include "model/idioma.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <string>

#include "model/codificacion.h"
#include "model/textos_fijos.h"

namespace {

// Every character counted once, whatever its UTF-8 length.
size_t caracteres(const std::string& s) {
  size_t n = 0;
  // Only the first byte of a character counts, as continuation bytes have the form 10xxxxxx: in ñ
  // (C3 B1), C3 & C0 is C0 and adds one, B1 & C0 is 80 and adds none.
  for (char c : s) n += (static_cast<uint8_t>(c) & 0xC0) != 0x80;
  return n;
}

// Applies a language file held in memory on top of what f already holds. Nothing is cleared first,
// so a partial file leaves the other slots as they were. The last two calls follow the loop
// because texts built from others must see the words just set. An id without a slot has no effect
// here, since the result of FijarTexto is not looked at.
void cargar(datos_formulario& f, std::string_view archivo) {
  for (const texto_de_idioma& t : textos_de_idioma(archivo)) FijarTexto(f, t.id, t.texto);
  RellenarNombresDeTipo(f);
  derivar_textos(f);
}

TEST(Idioma, AnalisisDeLineas) {
  struct caso {
    std::string linea;
    // Offset of the text, past "=" and the blanks after it: in "1000=  dos palabras" the "=" is at
    // 4 and two blanks follow, giving 7.
    int posicion;  // -1 skipped
    int id;
    const char* texto;
  };
  // The number is read as far as it goes and its sign is dropped: "12abc" gives 12, "-1000" gives
  // 1000, "abc" and "- 5" give 0. Blanks that end the text are kept.
  const caso casos[] = {
      {"1000=dos palabras", 5, 1000, "dos palabras"},
      {"   1000=dos palabras", 8, 1000, "dos palabras"},
      {"-1000=dos palabras", 6, 1000, "dos palabras"},
      {"1000 = dos palabras", 7, 1000, "dos palabras"},
      {"1000=  dos palabras", 7, 1000, "dos palabras"},
      {"1000=dos  palabras  ", 5, 1000, "dos  palabras  "},
      {"1000=", 5, 1000, ""},
      {"1000=   ", 8, 1000, ""},
      {"1000=a=b", 5, 1000, "a=b"},
      {"+7=x", 3, 7, "x"},
      {";1000=comentario", -1, 0, nullptr},
      {"   ;1000=comentario", -1, 0, nullptr},
      {"1000 sin igual", -1, 0, nullptr},
      {"", -1, 0, nullptr},
      {"abc=x", 4, 0, "x"},
      {"12abc=x", 6, 12, "x"},
      {"- 5=x", 4, 0, "x"},
      // Too large for an int, or for its absolute value: saturated, naming no slot.
      {"99999999999=x", 12, INT_MAX, "x"},
      {"-2147483648=x", 12, INT_MAX, "x"},
      {"2147483647=x", 11, INT_MAX, "x"},
      {"-2147483647=x", 12, INT_MAX, "x"},
      // A tab is not a blank: it neither starts the number nor is skipped after "=".
      {"\t1000=x", 6, 0, "x"},
      {"1000=\tx", 5, 1000, "\tx"},
      {"1000\t=x", 6, 1000, "x"},
      {"\t;1000=x", 7, 0, "x"},
      // A NUL ends the line.
      {std::string("1000=a\0b", 8), 5, 1000, "a"},
      {std::string("1000\0=b", 7), -1, 0, nullptr},
  };
  for (const caso& c : casos) {
    SCOPED_TRACE(c.linea);
    int id = -5;
    const int pos = analizar_linea_idioma(c.linea, id);
    EXPECT_EQ(pos, c.posicion);
    // A skipped line stops here: its texto is null, which must not reach the string comparison,
    // nor may a negative offset reach substr.
    if (pos < 0) continue;
    EXPECT_EQ(id, c.id);
    const std::string resto = c.linea.substr(size_t(pos));
    EXPECT_EQ(resto.substr(0, resto.find('\0')), c.texto);
  }
}

TEST(Idioma, LineasDelArchivo) {
  struct caso {
    const char* nombre;
    std::string bytes;
    std::vector<std::string> lineas;
  };
  const std::string largo_1252(300, '\xE9');  // 300 × "é" in Windows-1252
  std::string largo_utf8;
  // Each é takes two bytes in UTF-8, so the cut after 255 characters falls at byte 510 and the
  // other 45 characters form the second line.
  for (int i = 0; i < 300; ++i) largo_utf8 += "é";
  // The encoding is decided line by line: E9 alone is not UTF-8 and becomes é, while C3 A9 on the
  // next line already is é. A final LF opens no further line, and exactly 255 characters leave no
  // empty remainder.
  const caso casos[] = {
      {"vacío", "", {}},
      {"LF", "a\nb\n", {"a", "b"}},
      {"CR LF", "a\r\nb\r\n", {"a", "b"}},
      {"última sin LF", "a\nb", {"a", "b"}},
      {"CR suelto", "a\rb\nc\r", {"a\rb", "c\r"}},
      {"línea vacía", "a\n\nb", {"a", "", "b"}},
      {"marca de orden",
       "\xEF\xBB\xBF"
       "1=x\n",
       {"1=x"}},
      {"cada línea su código", "\xE9\n\xC3\xA9\n", {"é", "é"}},
      {"UTF-8 roto es 1252", "\xC3\n", {"Ã"}},
      {"255 caracteres y el resto",
       largo_1252 + "\n",
       {largo_utf8.substr(0, 255 * 2), largo_utf8.substr(255 * 2)}},
      {"255 justos", std::string(255, 'a') + "\nb", {std::string(255, 'a'), "b"}},
  };
  for (const caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    EXPECT_EQ(lineas_de_idioma(c.bytes), c.lineas);
  }
}

TEST(Idioma, CadaIdVaASuSitio) {
  struct caso {
    int id;
    tabla_de_textos tabla;
    int indice;
  };
  // Indices do not follow the order of the ids: class word 34 is at 12 and 23 comes after it at
  // 13. Messages and prompts are plain offsets at both ends, so 1199 is 199.
  const caso casos[] = {
      {1, TABLA_NOMBRES_CLASE, 0},    {9, TABLA_NOMBRES_CLASE, 8},   {20, TABLA_NOMBRES_CLASE, 9},
      {34, TABLA_NOMBRES_CLASE, 12},  {23, TABLA_NOMBRES_CLASE, 13}, {39, TABLA_NOMBRES_CLASE, 22},
      {27, TABLA_NOMBRES_CLASE, 23},  {32, TABLA_NOMBRES_CLASE, 27}, {159, TABLA_NOMBRES_CLASE, 28},
      {169, TABLA_NOMBRES_CLASE, 37}, {30, TABLA_PALABRA_UNIDAD, 0}, {100, TABLA_NOMBRES_TIPO, 0},
      {117, TABLA_NOMBRES_TIPO, 4},   {104, TABLA_NOMBRES_TIPO, 5},  {177, TABLA_NOMBRES_TIPO, 67},
      {150, TABLA_NOMBRES_TIPO, 64},  {500, TABLA_HERRAMIENTAS, 0},  {580, TABLA_HERRAMIENTAS, 4},
      {538, TABLA_HERRAMIENTAS, 57},  {605, TABLA_HERRAMIENTAS, 54}, {1000, TABLA_MENSAJES, 0},
      {1199, TABLA_MENSAJES, 199},    {2000, TABLA_INDICACIONES, 0}, {2099, TABLA_INDICACIONES, 99},
  };
  for (const caso& c : casos) {
    SCOPED_TRACE(c.id);
    const destino_texto d = destino_de_id(c.id);
    EXPECT_EQ(d.tabla, c.tabla);
    EXPECT_EQ(d.indice, c.indice);
    EXPECT_TRUE(controles_de_id(c.id).empty());
  }
  // The ids that name nothing.
  const std::pair<int, int> ignorados[] = {{INT_MIN, -1}, {0, 0},     {10, 19},     {40, 99},
                                           {178, 499},    {531, 531}, {547, 549},   {574, 575},
                                           {597, 597},    {623, 999}, {1200, 1999}, {2100, 3000}};
  // Tries both ends and the middle of each gap: {10, 19} gives 10, 19 and 14. The middle is not
  // taken from a + b, which would overflow for the first pair, while -1 - INT_MIN is exactly
  // INT_MAX.
  for (auto [a, b] : ignorados)
    for (int id : {a, b, a + (b - a) / 2}) {
      SCOPED_TRACE(id);
      EXPECT_EQ(destino_de_id(id).tabla, TABLA_NINGUNA);
      EXPECT_TRUE(controles_de_id(id).empty());
    }
  // The parser saturates oversized numbers to INT_MAX, so this keeps such lines out of the slots.
  EXPECT_EQ(destino_de_id(INT_MAX).tabla, TABLA_NINGUNA);

  // The maps are one to one, and no id both fills a slot and names a control.
  std::set<int> vistos;
  // The three loops share one set, so an id used for both a class word and a type fails, as does
  // one repeated within a table. Mapping each id back checks that both directions agree.
  for (int p = 0; p < NUM_NOMBRES_CLASE; ++p) {
    EXPECT_TRUE(vistos.insert(id_de_palabra(p)).second) << p;
    EXPECT_EQ(destino_de_id(id_de_palabra(p)).indice, p);
  }
  for (int t = 0; t < NUM_TIPOS; ++t) {
    EXPECT_TRUE(vistos.insert(id_de_tipo(t)).second) << t;
    EXPECT_EQ(destino_de_id(id_de_tipo(t)).indice, t);
  }
  // The bound is inclusive: HERR_ELIMINAR_ELEMENTO is the last tool with an id of its own. From
  // HERR_TIPO_LETRA on the answer is -1, so no line can name those tools directly.
  for (int h = 0; h <= HERR_ELIMINAR_ELEMENTO; ++h) {
    EXPECT_TRUE(vistos.insert(id_de_herramienta(h)).second) << h;
    EXPECT_EQ(destino_de_id(id_de_herramienta(h)).indice, h);
  }
  for (int h = HERR_TIPO_LETRA; h < NUM_HERRAMIENTAS; ++h) EXPECT_EQ(id_de_herramienta(h), -1);
  // A control's id must fill no slot: a caller that looks for controls only when FijarTexto
  // returns 0 would otherwise never reach the control.
  for (const control_de_idioma& c : controles_de_idioma())
    EXPECT_EQ(destino_de_id(c.id).tabla, TABLA_NINGUNA) << c.id;
}

TEST(Idioma, ControlesPorId) {
  // One id may name several controls: the text of 602 is the hint of three, whose names share the
  // 13-character prefix compared below.
  const auto formas = controles_de_id(602);
  ASSERT_EQ(formas.size(), 3u);
  for (const control_de_idioma& c : formas) {
    EXPECT_EQ(std::string(c.control).substr(0, 13), "B_edit_forma_");
    EXPECT_EQ(c.es_pista, 1);
  }
  struct caso {
    int id;
    const char* control;
    int es_pista;
  };
  const caso casos[] = {{539, "M_ElimTodo", 0},
                        {541, "B_color", 1},
                        {546, "B_MuePan", 1},
                        {550, "Archivo1", 0},
                        {599, "M_comp", 0},
                        {600, "B_color_relleno", 1},
                        {607, "item_titulo_recientes", 0},
                        {615, "M_selec_todo", 0},
                        {616, "B_doc_nuevo", 1},
                        {622, "B_doc_cerrar", 1}};
  for (const caso& c : casos) {
    const auto cs = controles_de_id(c.id);
    ASSERT_EQ(cs.size(), 1u) << c.id;
    EXPECT_STREQ(cs[0].control, c.control);
    EXPECT_EQ(cs[0].es_pista, c.es_pista);
  }
}

TEST(Idioma, UnTextoSeCortaAlAnchoDeSuSitio) {
  datos_formulario f;
  std::string largo;
  // 200 characters exceed both widths and take two bytes each. As 127 and 79 are odd, a cut
  // counted in bytes would split an ñ, which the checks on length and valid UTF-8 would show.
  for (int i = 0; i < 200; ++i) largo += "ñ";
  struct caso {
    int id;
    const std::string* slot;
    size_t maximo;
  };
  const caso casos[] = {{1050, &f.mensajes[50], 127},        {2042, &f.indicaciones[42], 127},
                        {500, &f.textos_herramienta[0], 79}, {1, &f.nombres_clase[0], 79},
                        {100, &f.nombres_tipo[0], 79},       {30, &f.palabra_unidad, 79}};
  for (const caso& c : casos) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(FijarTexto(f, c.id, largo), 1);
    EXPECT_EQ(caracteres(*c.slot), c.maximo);
    EXPECT_TRUE(es_utf8_valido(*c.slot));
    // The explicit length, 5 + 1 + 5 = 11, carries the NUL into the string. The text ends at that
    // NUL, and nothing of the longer text stored before may remain.
    EXPECT_EQ(FijarTexto(f, c.id, std::string("corto\0resto", 11)), 1);
    EXPECT_EQ(*c.slot, "corto");
    EXPECT_EQ(FijarTexto(f, c.id, ""), 1);
    EXPECT_EQ(*c.slot, "");
  }
  // Bytes that are not UTF-8 are taken as Windows-1252.
  FijarTexto(f, 1000, "\xE9t\xE9");
  EXPECT_EQ(f.mensajes[0], "été");
  EXPECT_EQ(FijarTexto(f, 539, "x"), 0);
  EXPECT_EQ(FijarTexto(f, 0, "x"), 0);
}

TEST(Idioma, LosTextosFijos) {
  datos_formulario f;
  // No other call precedes the checks, so this one must also leave the derived texts ready: the
  // short type names and the words wrapped in blanks.
  cargar_textos_fijos(f);
  EXPECT_EQ(f.nombres_clase[12], "función");
  EXPECT_EQ(f.nombres_clase[37], "no alineados");
  EXPECT_EQ(f.nombres_tipo[67], "Bitmap");
  EXPECT_EQ(f.textos_herramienta[57], "Eliminar elemento");
  EXPECT_EQ(f.textos_herramienta[61], "Color paramétrico");
  EXPECT_EQ(f.textos_herramienta[62], "Color de relleno paramétrico");
  // The font tool copies message 1080; the others past 57 have none.
  EXPECT_EQ(f.textos_herramienta[HERR_TIPO_LETRA], "Selección de los Tipos de letra");
  for (int h : {59, 60, 63, 73}) EXPECT_EQ(f.textos_herramienta[size_t(h)], "") << h;
  EXPECT_EQ(f.mensajes[105], "Borrar lista de archivos recientes");
  // Messages that only a language file gives.
  for (int id : {1008, 1049, 1050, 1073, 1102, 1113, 1114, 1121, 1124, 1199})
    EXPECT_EQ(f.mensajes[size_t(id - 1000)], "") << id;
  for (const std::string& s : f.indicaciones) EXPECT_EQ(s, "");
  EXPECT_EQ(f.palabra_unidad, "unidad");
  EXPECT_EQ(f.ejes_con_blancos, " ejes ");
  EXPECT_EQ(f.unidad_con_blancos, " unidad ");
  EXPECT_EQ(f.nombres_breves_tipo[TIPO_LADO_POLIGONO], "lado");
  EXPECT_EQ(f.nombres_breves_tipo[TIPO_REPRESENTACION_FUNCION], "Representación de función");
  EXPECT_EQ(EsIdiomaEspanol(f), 1);
}

TEST(Idioma, UnArchivoCambiaSoloLoQueNombra) {
  datos_formulario f;
  cargar_textos_fijos(f);
  // 500 without 538: tool 0 changes, tool 57 keeps its text.
  cargar(f, "500=Move\n1080=Fonts\n1=point\n2=line\n117=Midpoint\n23=axes\n30=unit\n");
  EXPECT_EQ(f.textos_herramienta[0], "Move");
  EXPECT_EQ(f.textos_herramienta[57], "Eliminar elemento");
  EXPECT_EQ(f.textos_herramienta[HERR_TIPO_LETRA], "Fonts");
  EXPECT_EQ(f.nombres_tipo[4], "Midpoint");
  EXPECT_EQ(f.nombres_breves_tipo[0], "point");
  // This short name follows class word 1 and not the type's full name: 117 sets "Midpoint", but
  // the short form is "point".
  EXPECT_EQ(f.nombres_breves_tipo[TIPO_PUNTO_MEDIO], "point");
  EXPECT_EQ(f.ejes_con_blancos, " axes ");
  EXPECT_EQ(f.unidad_con_blancos, " unit ");
  EXPECT_EQ(EsIdiomaEspanol(f), 0);

  // A second, partial language: what it does not name stays as the first left it.
  cargar(f, "1=Punkt\n1000=mehrere\n");
  EXPECT_EQ(f.nombres_clase[0], "Punkt");
  EXPECT_EQ(f.nombres_clase[1], "line");
  EXPECT_EQ(f.mensajes[0], "mehrere");
  EXPECT_EQ(f.textos_herramienta[0], "Move");
}

TEST(Idioma, EspanolSeReconoceSinBlancosNiMayusculas) {
  struct caso {
    const char* punto;
    const char* recta;
    int espanol;
  };
  // Both words must match. Case and surrounding blanks do not matter, but a blank inside does, so
  // "pun to" fails, and so do two empty words.
  const caso casos[] = {{"punto", "recta", 1}, {"  Punto ", "RECTA  ", 1},
                        {"punto", "line", 0},  {"point", "recta", 0},
                        {"", "", 0},           {"pun to", "recta", 0}};
  for (const caso& c : casos) {
    datos_formulario f;
    f.nombres_clase[0] = c.punto;
    f.nombres_clase[1] = c.recta;
    EXPECT_EQ(EsIdiomaEspanol(f), c.espanol) << c.punto << "/" << c.recta;
  }
}

}  // namespace
