// Hostile files: cut short, patched counts, types, kinds, references and blocks. Each is refused
// without a crash and leaves the document it was read into as it was.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "model/archivo.h"
#include "model/macros.h"
#include "tests/comun/bytes_archivo.h"
#include "tests/comun/construccion.h"

namespace {

// Feeds damaged bytes to the reader and checks the answer and the state left behind. A read has
// two stages: leer_archivo parses into a separate lectura_archivo, and only confirmar_lectura puts
// the result into the document. This helper joins them and returns the kind of file read, or 0
// when either stage refuses. It also passes on how many macros the document already holds, which
// the limit on macros needs. The tests patch or extend fixture files, using marks that give byte
// positions, and compare the document's saved bytes before and after where it must stay unchanged.
int leer_en(Documento_zolt& d, const std::vector<uint8_t>& bytes, int modo = 0) {
  contexto_lectura ctx;
  ctx.macros_existentes = contar_macros(d);
  lectura_archivo l;
  if (!leer_archivo(bytes, modo, ctx, l)) return 0;
  const int tipo = l.tipo;
  return confirmar_lectura(l, d) ? tipo : 0;
}

// The saved bytes serve as a picture of the document's state: two equal results mean that nothing
// a file stores has changed.
std::vector<uint8_t> guardar(Documento_zolt& d) {
  std::vector<uint8_t> s;
  EXPECT_TRUE(escribir_documento(d, s));
  return s;
}

// Writes the low byte first, as the file does: 150 becomes 96 00 00 00 in hexadecimal. The change
// to unsigned makes a negative value shift as plain bits. The position is not checked, so four
// bytes must exist from en onwards.
void poner32(std::vector<uint8_t>& b, size_t en, int32_t v) {
  for (int i = 0; i < 4; ++i) b[en + i] = static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i));
}

// The two-byte form, for the classes of a macro's initial objects; writing four bytes there would
// also damage the field that follows.
void poner16(std::vector<uint8_t>& b, size_t en, int16_t v) {
  for (int i = 0; i < 2; ++i) b[en + i] = static_cast<uint8_t>(static_cast<uint16_t>(v) >> (8 * i));
}

// Copies the bit pattern through an integer, so NaN and the infinities reach the file exactly as
// given.
void poner_double(std::vector<uint8_t>& b, size_t en, double v) {
  uint64_t u = 0;
  std::memcpy(&u, &v, 8);
  for (int i = 0; i < 8; ++i) b[en + i] = static_cast<uint8_t>(u >> (8 * i));
}

// A document with something in it, whose saved bytes must not change when a read is refused.
struct documento_con_algo : documento_de_prueba {
  // The trace matters as well as the elements: a refused read that cleared the list or the trace
  // table would show in the saved bytes.
  documento_con_algo() {
    elem* a = punto(1, 2);
    anadir(TIPO_PUNTO_MEDIO, a, punto(3, 4));
    doc->trazas[0] = a;
  }
};

// Tries each shorter length of three fixtures, starting with the empty file. A cut between records
// may happen to form a complete file, so there either answer is accepted; anywhere else the read
// must be refused.
TEST(ArchivoHostil, UnPrefijoQueCortaDentroDeAlgoSeRechaza) {
  for (const bytes_archivo& a : {fixture_documento(), fixture_macro(), fixture_version200()}) {
    std::vector<size_t> limites = a.registros;
    limites.push_back(a.b.size());
    for (size_t n = 0; n < a.b.size(); ++n) {
      const std::vector<uint8_t> corto(a.b.begin(), a.b.begin() + static_cast<ptrdiff_t>(n));
      documento_con_algo d;
      const std::vector<uint8_t> antes = guardar(*d.doc);
      const int leido = leer_en(*d.doc, corto);
      const bool en_limite = std::find(limites.begin(), limites.end(), n) != limites.end();
      if (!en_limite) {
        EXPECT_EQ(leido, 0) << "corte en " << n;
      }
      // Applies at record boundaries too: whenever the answer is a refusal, the document must be
      // intact.
      if (!leido) {
        EXPECT_EQ(guardar(*d.doc), antes) << "corte en " << n;
      }
    }
  }
}

// One damaged field. A null marca means the start of the file, where the version stands; otherwise
// the value goes desplazamiento bytes after the named mark.
struct parche {
  const char* caso;
  const char* marca;
  int desplazamiento;  // bytes after the mark
  int32_t valor;
};

// Each patch writes one int32 of the full document; every one of them must be refused.
const parche kParches[] = {
    {"version 150", nullptr, 0, 150},
    {"version 400", nullptr, 0, 400},
    {"trazas -1", "T", 0, -1},
    {"trazas 101", "T", 0, 101},
    {"trazas enormes", "T", 0, 0x7FFFFFFF},
    {"animaciones 101", "A", 0, 101},
    {"animacion de un punto libre", "animado", 0, 2},
    {"velocidad 0", "animado.velocidad", 0, 0},
    {"velocidad 101", "animado.velocidad", 0, 101},
    {"reproduciendo 2", "animado.activa", 0, 2},
    {"poligono de 2", "poligono.n", 0, 2},
    {"poligono -1", "poligono.n", 0, -1},
    {"poligono 10001", "poligono.n", 0, 10001},
    {"poligono enorme", "poligono.n", 0, 0x7FFFFFFF},
    {"lado de otro dueno", "lado0", 12, 1},
    {"lado sobre un no punto", "lado0", 4, 10},
    {"cadena -1", "calculo.cods", 4, -1},
    {"cadena 1000", "calculo.cods", 4, 1000},
    {"operandos -1", "calculo.ops", 0, -1},
    {"constantes sin sitio", "calculo.cons", 0, 1},
    {"codigos 1", "calculo.cods", 0, 1},
    {"codigos 101", "calculo.cods", 0, 101},
    {"codigo fuera de la tabla", "calculo.codigos", 0, -9},
    {"codigo sin 0 final", "calculo.codigos", 20, 43},
    {"0 en medio", "calculo.codigos", 8, 0},
    {"llamada sin funciones", "calculo.codigos", 8, 1001},
    {"operando que no es numero", "calculo.operando", 0, 1},
    {"operando posterior", "calculo.operando", 0, 27},
    {"tabla sin columnas", "tabla.cols", 0, 0},
    {"tabla 10001 columnas", "tabla.cols", 0, 10001},
    {"tabla 101 filas", "tabla.filas", 0, 101},
    {"columna que no es numero", "tabla.columna", 0, 1},
    {"texto con menos lineas", "texto.param1", 0, 1},
    {"texto con mas lineas", "texto.param1", 0, 3},
    {"texto -1 lineas", "texto.n", 0, -1},
    {"boton -1", "boton.n", 0, -1},
    {"boton enorme", "boton.n", 0, 0x7FFFFFFF},
    {"estado 2", "boton.estado", 0, 2},
    {"eje de otros ejes", "eje_x", 8, 1},
    {"parte de otro dueno", "coord_x", 8, 16},
    {"parte con un tercer padre", "coord_x", 12, 1},
    {"referencia hacia delante", "recta.id", 4, 11},
    {"referencia a si mismo", "recta.id", 4, 10},
    {"referencia inexistente", "recta.id", 4, 500},
    {"referencia -5", "recta.id", 4, -5},
    {"segmento sobre una recta", "segmento.id", 4, 10},
    {"conica con un punto que es recta", "conica.puntos", 8, 10},
    {"codigo de interseccion de dos segmentos", "inter.param1", 0, 3},
    {"codigo de interseccion 43", "inter.param1", 0, 43},
    {"definido 2", "A.definido", 0, 2},
    {"visible 2", "A.visible", 0, 2},
    {"medida 4", "distancia.medida", 0, 4},
    {"id negativo", "A.id", 0, -3},
    {"bloque sin la palabra 2", "macro1.tipo", 0, 1},
    {"bloque de version 400", "macro1.version", 0, 400},
    {"bloque sin iniciales", "macro1.n", 0, 0},
    {"bloque de 10000 iniciales", "macro1.n", 0, 10000},
    {"id de macro que no es entrada", "macro1.medio.id", 4, 7},
    {"id de macro propio bajo k", "macro1.medio.id", 0, 1},
    {"segmento de macro sin sus extremos", "macro2.mediatriz.id", 4, 0},
};

TEST(ArchivoHostil, CadaParcheSeRechazaSinTocarElDocumento) {
  const bytes_archivo base = fixture_documento();
  {
    documento_de_prueba d;
    // Without this check a base file that was itself refused would make each patch below appear to
    // pass.
    ASSERT_EQ(leer_en(*d.doc, base.b), ARCHIVO_DOCUMENTO) << "the base document must read";
  }
  for (const parche& p : kParches) {
    // Each patch starts from a clean copy, so a refusal can only come from that one value.
    std::vector<uint8_t> b = base.b;
    size_t en = 0;
    if (p.marca) {
      const auto it = base.marcas.find(p.marca);
      // A misspelt mark stops the test here instead of patching the version at position 0, which
      // would be refused for the wrong reason.
      ASSERT_NE(it, base.marcas.end()) << p.caso;
      en = it->second;
    }
    poner32(b, en + static_cast<size_t>(p.desplazamiento), p.valor);
    documento_con_algo d;
    const std::vector<uint8_t> antes = guardar(*d.doc);
    EXPECT_EQ(leer_en(*d.doc, b), 0) << p.caso;
    EXPECT_EQ(guardar(*d.doc), antes) << p.caso;
  }
}

// The named types exist in the model but are not accepted as records of their own; the remaining
// values are bare numbers. The file around each one is otherwise minimal, a single record with id
// 1.
TEST(ArchivoHostil, TiposQueNingunRegistroLleva) {
  const int32_t tipos[] = {TIPO_INTERSECCION,
                           TIPO_LADO_POLIGONO,
                           TIPO_EJE_X,
                           TIPO_COORDENADA_Y,
                           68,
                           -2,
                           std::numeric_limits<int32_t>::min()};
  for (int32_t tipo : tipos) {
    bytes_archivo a = fixture_vacio();
    a.registro(tipo).cola300({.id = 1});
    documento_de_prueba d;
    EXPECT_EQ(leer_en(*d.doc, a.b), 0) << tipo;
  }
}

TEST(ArchivoHostil, ValoresQueNoSonFinitos) {
  const bytes_archivo base = fixture_documento();
  struct caso {
    const char* marca;
    int desplazamiento;
    double valor;
    bool acepta;
  };
  // Coordinates must be finite. A table value has one exception: positive infinity marks an
  // undefined row and is accepted, while negative infinity and NaN are refused.
  const caso casos[] = {
      {"A.id", 16, std::nan(""), false},    {"A.id", 24, HUGE_VAL, false},
      {"lado0", 16, -HUGE_VAL, false},      {"tabla.valor", 0, HUGE_VAL, true},  // an undefined row
      {"tabla.valor", 0, -HUGE_VAL, false}, {"tabla.valor", 0, std::nan(""), false},
  };
  for (const caso& c : casos) {
    std::vector<uint8_t> b = base.b;
    poner_double(b, base.marcas.at(c.marca) + static_cast<size_t>(c.desplazamiento), c.valor);
    documento_de_prueba d;
    EXPECT_EQ(leer_en(*d.doc, b) != 0, c.acepta) << c.marca << " " << c.valor;
  }
}

// A colour source is a soft link: a wrong one is dropped and the rest of the file is kept, unlike
// a wrong parent, which refuses the file.
TEST(ArchivoHostil, UnOrigenDeColorQueNoEsNumeroSeBorraSinRechazo) {
  const bytes_archivo base = fixture_documento();
  std::vector<uint8_t> b = base.b;
  poner32(b, base.marcas.at("segmento.origen_color"), 10);  // the line
  documento_de_prueba d;
  ASSERT_EQ(leer_en(*d.doc, b), ARCHIVO_DOCUMENTO);
  // The segment is the last element of the fixture, so ultimo reaches it without a search.
  EXPECT_EQ(d.doc->ultimo->origen_color, nullptr);
  poner32(b, base.marcas.at("segmento.origen_color"), 9999);  // nothing
  documento_de_prueba g;
  ASSERT_EQ(leer_en(*g.doc, b), ARCHIVO_DOCUMENTO);
  EXPECT_EQ(g.doc->ultimo->origen_color, nullptr);
}

TEST(ArchivoHostil, ClasesInicialesFueraDeLaTabla) {
  const bytes_archivo base = fixture_documento();
  // The values on both sides of the valid range, and the largest the field can hold.
  for (int16_t clase : {int16_t{-1}, int16_t{19}, int16_t{23}, int16_t{32767}}) {
    std::vector<uint8_t> b = base.b;
    poner16(b, base.marcas.at("macro2.clases"), clase);
    documento_de_prueba d;
    EXPECT_EQ(leer_en(*d.doc, b), 0) << clase;
  }
}

TEST(ArchivoHostil, BloquesDeMas) {
  // A macro file with a second block: it would take the same free slot again.
  bytes_archivo dos = fixture_macro();
  dos.i32(-1);
  bloque_punto_medio(dos);
  documento_de_prueba d;
  // The block marker alone is not the fault: a document accepts several blocks, a macro file just
  // one.
  EXPECT_EQ(leer_en(*d.doc, dos.b), 0);
  EXPECT_EQ(contar_macros(*d.doc), 0);
  // A block without records would mark its slot free and hide the macros after it.
  bytes_archivo vacio = fixture_vacio();
  // In order: block marker, version 300, the word 2, one initial object, its class, the name and
  // no description lines. The records that should follow are absent. The macro file below has the
  // same content without the marker.
  vacio.i32(-1).i32(300).i32(2).i32(1).i16(0).cad("nada").i32(0);
  EXPECT_EQ(leer_en(*d.doc, vacio.b), 0);
  bytes_archivo sin_registros;
  sin_registros.i32(300).i32(2).i32(1).i16(0).cad("nada").i32(0);
  EXPECT_EQ(leer_en(*d.doc, sin_registros.b), 0);
  // 100 blocks fit a document; 101 do not, nor 100 more where macros already stand.
  bytes_archivo cien = fixture_vacio();
  // Fills the document to the limit exactly, so the accepted case and the refused one differ by a
  // single block.
  for (int i = 0; i < MAX_MACROS; ++i) {
    cien.i32(-1);
    bloque_punto_medio(cien);
  }
  documento_de_prueba e;
  EXPECT_EQ(leer_en(*e.doc, cien.b), ARCHIVO_DOCUMENTO);
  EXPECT_EQ(contar_macros(*e.doc), MAX_MACROS);
  bytes_archivo ciento_uno = cien;
  ciento_uno.i32(-1);
  bloque_punto_medio(ciento_uno);
  documento_de_prueba g;
  EXPECT_EQ(leer_en(*g.doc, ciento_uno.b), 0);
  // With one macro in place, 100 more would make 101. The count that leer_en hands over is what
  // lets the reader refuse, and the final check shows that none of the 100 was added.
  ASSERT_EQ(leer_en(*g.doc, fixture_macro().b), ARCHIVO_MACRO);
  EXPECT_EQ(leer_en(*g.doc, cien.b), 0);
  EXPECT_EQ(contar_macros(*g.doc), 1);
}

TEST(ArchivoHostil, MuchosLugaresNoPidenMemoriaSinFin) {
  // Each locus of 10000 samples costs 96 bytes of file and 440 000 of memory: the reader stops
  // asking long before the machine runs out.
  bytes_archivo a = fixture_vacio();
  a.registro(0).cola300({.id = 1});
  a.registro(1).cola300({.id = 2, .p1 = 1});
  // 2000 loci would need about 880 million bytes, while the file is only some 192 000 long. The
  // default allowance of 128 MiB plus twice the file is about 134.6 million, so it runs out after
  // roughly 305 of them.
  for (int i = 0; i < 2000; ++i) a.registro(21).i32(10000).cola300({.id = 3 + i, .p1 = 2, .p2 = 2});
  documento_de_prueba d;
  EXPECT_EQ(leer_en(*d.doc, a.b), 0);
}

}  // namespace

// Texts, their lines and macro descriptions are counted at their size in memory: an empty line
// is 4 bytes of file and a 32-byte record. A small budget handed in shows the bound.
TEST(ArchivoHostil, LineasYTextosCuentanContraElPresupuesto) {
  constexpr int LINEAS = 1000;
  // Builds a file with a single text record of equal lines.
  auto con_texto = [](int lineas, size_t largo, char letra = 'x') {
    bytes_archivo a = fixture_vacio();
    a.registro(47).i32(lineas);
    for (int i = 0; i < lineas; ++i) a.cad(std::string(largo, letra));
    a.fuente("Arial", 0, 10);
    // param1 has to repeat the number of lines, or the file would be refused for that mismatch and
    // not for its cost.
    return a.cola300({.id = 1, .param1 = lineas, .estilo = -1}).b;
  };
  // A macro file whose weight is all in its description: two initial points, empty lines, and one
  // record for their midpoint.
  auto con_macro = [](int lineas) {
    bytes_archivo a;
    a.i32(300).i32(2).i32(2).i16(0).i16(0).cad("medio").i32(lineas);
    for (int i = 0; i < lineas; ++i) a.cad("");
    a.registro(4).cola300({.id = 2, .p1 = 0, .p2 = 1});
    return a.b;
  };
  // With a 32-byte std::string, 1000 empty lines cost 32 000 bytes. Using sizeof keeps the figure
  // right where the string has another size.
  const int64_t lineas_vacias = LINEAS * int64_t{sizeof(std::string)};
  const struct {
    const char* que;
    std::vector<uint8_t> bytes;
    int64_t coste;  // what the reader counts, within a few bytes of names
  } casos[] = {
      {"lineas vacias", con_texto(LINEAS, 0), lineas_vacias},
      {"lineas largas", con_texto(10, 900), 10 * (900 + int64_t{sizeof(std::string)})},
      // The euro sign is one byte in the file and three in memory.
      {"lineas de euros", con_texto(10, 900, '\x80'), 10 * (2700 + int64_t{sizeof(std::string)})},
      {"descripcion de macro", con_macro(LINEAS), lineas_vacias},
  };
  for (const auto& c : casos) {
    // The margin of 100 absorbs the few bytes of names such as the font's. For the empty lines of
    // 32 bytes that means 31 900 must be refused and 32 100 accepted, which pins the count down
    // from both sides.
    for (const int64_t presupuesto : {c.coste - 100, c.coste + 100}) {
      documento_de_prueba d;
      contexto_lectura ctx;
      ctx.presupuesto = presupuesto;
      lectura_archivo l;
      EXPECT_EQ(leer_archivo(c.bytes, 0, ctx, l) != 0, presupuesto > c.coste)
          << c.que << " " << presupuesto;
    }
    // Without one, 128 MiB plus twice the file's size is far above a file this small.
    lectura_archivo l;
    // Shows that the file is sound in itself, so the refusal above came from the budget alone.
    EXPECT_NE(leer_archivo(c.bytes, 0, contexto_lectura{}, l), 0) << c.que;
  }
}
