// The language files we ship: the same ids in both, every built-in text kept in Spanish, every
// line within its slot, Windows-1252 bytes, names the options file holds.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "model/codificacion.h"
#include "model/idioma.h"
#include "model/opciones.h"
#include "model/textos_fijos.h"

namespace {

const char* const NOMBRES[] = {"Español", "English"};

// Binary mode keeps the CRs and the raw Windows-1252 bytes that the tests inspect. A file that
// does not open is recorded as a failure but does not stop the test: the caller goes on with
// whatever was read.
std::string leer(const std::string& nombre) {
  std::ifstream in(std::string(ZOLT_IDIOMAS) + "/" + nombre + ".lng", std::ios::binary);
  EXPECT_TRUE(in.good()) << nombre;
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

size_t caracteres(const std::string& s) {
  size_t n = 0;
  for (char c : s) n += (static_cast<uint8_t>(c) & 0xC0) != 0x80;
  return n;
}

// The table and the control texts after the built-ins and the given files, in order.
struct estado {
  datos_formulario f;
  std::map<std::string, std::string> controles;
};
// Later files overwrite earlier ones and nothing is reset between them, so the order of the names
// matters. The derived texts are built once, after the last file, from the final words. An empty
// list gives the built-ins alone, the reference the Spanish file is compared with.
estado cargar(std::initializer_list<const char*> nombres) {
  estado e;
  cargar_textos_fijos(e.f);
  for (const texto_control_fijo& c : textos_control_fijos()) e.controles[c.control] = c.texto;
  for (const char* n : nombres)
    for (const texto_de_idioma& t : textos_de_idioma(leer(n))) {
      // A nonzero result means a slot took the text. Otherwise it goes to every control the id
      // names, and an id that names none changes nothing.
      if (FijarTexto(e.f, t.id, t.texto)) continue;
      for (const control_de_idioma& c : controles_de_id(t.id)) e.controles[c.control] = t.texto;
    }
  RellenarNombresDeTipo(e.f);
  derivar_textos(e.f);
  return e;
}

std::map<int, std::string> textos(const char* nombre) {
  std::map<int, std::string> m;
  for (const texto_de_idioma& t : textos_de_idioma(leer(nombre))) {
    // emplace keeps the first text and reports a repeated id, which a plain assignment would hide
    // by overwriting.
    EXPECT_TRUE(m.emplace(t.id, t.texto).second) << nombre << ": id " << t.id << " twice";
  }
  return m;
}

TEST(IdiomasPropios, NombranLosMismosIdsYTodosSirven) {
  const auto es = textos("Español");
  const auto en = textos("English");
  std::set<int> ids_es, ids_en;
  for (const auto& [id, t] : es) ids_es.insert(id);
  for (const auto& [id, t] : en) ids_en.insert(id);
  EXPECT_EQ(ids_es, ids_en);

  // Walking the Spanish ids is enough because the sets were compared above; if they differ, en.at
  // throws for an id missing in English.
  for (const auto& [id, texto] : es) {
    SCOPED_TRACE(id);
    EXPECT_TRUE(destino_de_id(id).tabla != TABLA_NINGUNA || !controles_de_id(id).empty());
    EXPECT_FALSE(texto.empty());
    EXPECT_FALSE(en.at(id).empty());
  }
  // Every slot id but the prompts past 2042 and the messages nothing shows, every control.
  for (int p = 0; p < NUM_NOMBRES_CLASE; ++p) EXPECT_TRUE(es.count(id_de_palabra(p))) << p;
  for (int t = 0; t < NUM_TIPOS; ++t) EXPECT_TRUE(es.count(id_de_tipo(t))) << t;
  for (int h = 0; h <= HERR_ELIMINAR_ELEMENTO; ++h)
    EXPECT_TRUE(es.count(id_de_herramienta(h))) << h;
  EXPECT_TRUE(es.count(30));
  for (const control_de_idioma& c : controles_de_idioma()) EXPECT_TRUE(es.count(c.id)) << c.id;
  for (int id = 2000; id <= 2042; ++id) EXPECT_TRUE(es.count(id)) << id;
  // A message is required when its built-in text is not empty, that is, when its first character
  // is not NUL.
  for (int id = 1000; id < 1200; ++id)
    if (*mensaje_fijo(id)) {
      EXPECT_TRUE(es.count(id)) << id;
    }
  for (int id :
       {1050, 1076, 1102, 1103, 1104, 1106, 1107, 1110, 1113, 1114, 1115, 1120, 1121, 1124, 1128})
    EXPECT_TRUE(es.count(id)) << id;
}

TEST(IdiomasPropios, ElEspanolGuardaCadaTextoFijo) {
  const estado fijo = cargar({});
  const estado es = cargar({"Español"});
  for (int p = 0; p < NUM_NOMBRES_CLASE; ++p)
    EXPECT_EQ(es.f.nombres_clase[size_t(p)], fijo.f.nombres_clase[size_t(p)]) << p;
  EXPECT_EQ(es.f.nombres_tipo, fijo.f.nombres_tipo);
  EXPECT_EQ(es.f.nombres_breves_tipo, fijo.f.nombres_breves_tipo);
  EXPECT_EQ(es.f.textos_herramienta, fijo.f.textos_herramienta);
  EXPECT_EQ(es.f.palabra_unidad, fijo.f.palabra_unidad);
  // Messages without a built-in text are left out, since the file may add them: 1050, for
  // instance, is empty in the built-ins but required of the file.
  for (int i = 0; i < NUM_MENSAJES; ++i)
    if (!fijo.f.mensajes[size_t(i)].empty()) {
      EXPECT_EQ(es.f.mensajes[size_t(i)], fijo.f.mensajes[size_t(i)]) << 1000 + i;
    }
  for (const texto_control_fijo& c : textos_control_fijos())
    EXPECT_EQ(es.controles.at(c.control), c.texto) << c.control;
  EXPECT_EQ(EsIdiomaEspanol(es.f), 1);
}

TEST(IdiomasPropios, IngleYLuegoEspanolEsEspanol) {
  const estado en = cargar({"English"});
  EXPECT_EQ(EsIdiomaEspanol(en.f), 0);
  EXPECT_NE(en.f.textos_herramienta[0], cargar({}).f.textos_herramienta[0]);
  // As loading resets nothing, an English text that the Spanish file failed to replace would
  // survive here and differ from a load of Spanish alone. This also covers messages and prompts
  // that have no built-in text.
  const estado ida = cargar({"English", "Español"});
  const estado es = cargar({"Español"});
  EXPECT_EQ(ida.f.textos_herramienta, es.f.textos_herramienta);
  EXPECT_EQ(ida.f.nombres_clase, es.f.nombres_clase);
  EXPECT_EQ(ida.f.nombres_breves_tipo, es.f.nombres_breves_tipo);
  EXPECT_EQ(ida.f.nombres_tipo, es.f.nombres_tipo);
  EXPECT_EQ(ida.f.mensajes, es.f.mensajes);
  EXPECT_EQ(ida.f.indicaciones, es.f.indicaciones);
  EXPECT_EQ(ida.f.palabra_unidad, es.f.palabra_unidad);
  EXPECT_EQ(ida.f.ejes_con_blancos, es.f.ejes_con_blancos);
  EXPECT_EQ(ida.controles, es.controles);
}

TEST(IdiomasPropios, CadaLineaCabeEnSuSitio) {
  for (const char* nombre : NOMBRES) {
    SCOPED_TRACE(nombre);
    for (const std::string& linea : lineas_de_idioma(leer(nombre)))
      EXPECT_LE(caracteres(linea), MAX_CARACTERES_LINEA_IDIOMA) << linea;
    for (const texto_de_idioma& t : textos_de_idioma(leer(nombre))) {
      const tabla_de_textos tabla = destino_de_id(t.id).tabla;
      // The width is one more than the longest text kept, hence ancho - 1 below. Texts for
      // controls have no table and are held to ANCHO_TEXTO.
      const size_t ancho =
          tabla == TABLA_MENSAJES || tabla == TABLA_INDICACIONES ? ANCHO_MENSAJE : ANCHO_TEXTO;
      EXPECT_LE(caracteres(t.texto), ancho - 1) << t.id;
      // For a text of blanks alone find_last_not_of gives npos, and npos + 1 wraps to 0, which
      // differs from its size and fails as it should.
      EXPECT_EQ(t.texto.find_last_not_of(' ') + 1, t.texto.size()) << t.id << ": trailing blank";
    }
  }
}

TEST(IdiomasPropios, SonWindows1252) {
  for (const char* nombre : NOMBRES) {
    SCOPED_TRACE(nombre);
    const std::string bytes = leer(nombre);
    // getline splits at LF only, so the CR of a CR LF pair stays in the line and has to be allowed
    // below.
    std::istringstream in(bytes);
    std::string linea;
    bool hay_no_ascii = false;
    for (int n = 1; std::getline(in, linea); ++n) {
      // Any non-ASCII byte on a line that reads as UTF-8 would be taken as UTF-8.
      bool no_ascii = false;
      for (char c : linea) {
        const auto b = static_cast<uint8_t>(c);
        no_ascii |= b >= 0x80;
        EXPECT_TRUE(b >= 0x20 || b == '\r') << "line " << n << ": control byte";
        // Windows-1252 assigns no character to these five bytes.
        for (uint8_t libre : {0x81, 0x8D, 0x8F, 0x90, 0x9D}) EXPECT_NE(b, libre) << "line " << n;
      }
      // Pure ASCII is also valid UTF-8, so only lines with a higher byte are checked. An é (E9)
      // followed by an ASCII letter, for example, is not valid UTF-8.
      if (no_ascii) {
        EXPECT_FALSE(es_utf8_valido(linea)) << "line " << n;
      }
      hay_no_ascii |= no_ascii;
    }
    EXPECT_FALSE(bytes.starts_with("\xEF\xBB\xBF"));
    // The English file must be plain ASCII, and the Spanish one must hold at least one accented
    // byte, or the check above would have tested nothing.
    EXPECT_EQ(hay_no_ascii, std::string(nombre) == "Español");
  }
}

TEST(IdiomasPropios, SusNombresCabenEnLasOpciones) {
  for (const char* nombre : NOMBRES) {
    opciones o;
    o.nombre_idioma = nombre;
    std::vector<uint8_t> bytes;
    ASSERT_EQ(escribir_opciones(o, bytes), 1) << nombre;
    // A fresh object, so the name compared below has to come from the bytes; "Español" also takes
    // a non-ASCII letter through the round trip.
    opciones leidas;
    ASSERT_EQ(leer_opciones(bytes, leidas), 1) << nombre;
    EXPECT_EQ(leidas.nombre_idioma, nombre);
  }
}

}  // namespace
