// The options file: its layout, the defaults, and what a damaged or hostile file gives.
#include "model/opciones.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "model/plano.h"

namespace {

using bytes = std::vector<uint8_t>;

// Copies the bytes out with memcpy because pos is often unaligned: the names in the file vary in
// length, so later fields can start at any offset. There is no bounds check, so the caller must
// make sure pos + 4 does not pass the end of b. The value is read in the byte order of the
// machine.
int32_t int_en(const bytes& b, size_t pos) {
  int32_t v = 0;
  std::memcpy(&v, b.data() + pos, 4);
  return v;
}
// The eight-byte counterpart of int_en, with the same precondition: pos + 8 must lie within b.
double double_en(const bytes& b, size_t pos) {
  double v = 0;
  std::memcpy(&v, b.data() + pos, 8);
  return v;
}
// Overwrites four bytes in place and never grows the vector, so the damaged copies keep their
// length and only the chosen field changes.
void poner_int(bytes& b, size_t pos, int32_t v) { std::memcpy(b.data() + pos, &v, 4); }

// Uses EXPECT_EQ because the ASSERT macros return void and cannot be used in a function that
// returns a value. If the write fails, the test is marked failed but goes on with whatever b
// holds.
bytes escritas(const opciones& o) {
  bytes b;
  EXPECT_EQ(escribir_opciones(o, b), 1);
  return b;
}

// A record whose every field differs from its default and lies in range.
opciones distintas() {
  opciones o;
  o.nombre_idioma = "English";
  o.ventana_izq = -5;
  // A negative position is a valid value, so this also checks that the sign survives the round
  // trip.
  o.ventana_arriba = 20;
  o.ventana_alto = 500;
  o.ventana_ancho = 700;
  o.ventana_estado = 0;
  o.color_fondo = 0x102030;
  o.color_seleccion = 0x112233;
  o.color_ocultos = 0x445566;
  o.tamano_plano = 4500.5;
  o.ver_barra_botones = 0;
  o.ver_barra_edicion = 0;
  o.ver_barra_estado = 0;
  o.pantalla_completa = 1;
  o.ver_ocultos = 1;
  // The braces follow the order name, colour, size and then the four style flags. Each of the
  // first four fonts sets a different single flag, so two flags swapped in the file would show;
  // the last font sets two at once.
  o.fuente_textos = {"Times", 0x010203, 14, 1, 0, 0, 0};
  o.fuente_nombres = {"Courier", 0x040506, 9, 0, 1, 0, 0};
  o.fuente_numeros = {"Helvetica", 0x070809, 16, 0, 0, 1, 0};
  o.fuente_mensajes = {"Mono", 0x0A0B0C, 8, 0, 0, 0, 1};
  o.fuente_lista = {"Sans", 0x0D0E0F, 13, 1, 1, 0, 0};
  o.color_fondo_lista = 0x202020;
  o.factor_marca_angulo = 0.25;
  o.distancia_deteccion = 12;
  o.distancia_nombre = 70;
  o.adaptar_color_mensaje = 0;
  o.unidad_longitud = UNIDAD_LONGITUD_KM;
  o.unidad_angulo = UNIDAD_ANGULO_GRA;
  o.pixels_por_unidad = 64;
  o.sistema_coordenadas = SISTEMA_POLAR;
  o.decimales = 5;
  o.puntos_lugar = 300;
  o.ocultar_intermedios = 0;
  // Each colour carries its index in the low digits, so an entry in the wrong place is visible.
  // Styles cycle through 2, 3 and 4, but the angle kind takes 3, the highest style its narrower
  // range accepts.
  for (size_t i = 0; i < 10; ++i) {
    o.colores[i] = TColor(0x100000 + i);
    o.estilos[i] = CLASES_OPCIONES[i] == CLASE_ANGULO ? 3 : 2 + int32_t(i % 3);
  }
  return o;
}

// The program-wide options are globals: each test leaves them as it found them.
class Opciones : public ::testing::Test {
 protected:
  void TearDown() override {
    g_distancia_deteccion = deteccion_;
    g_distancia_nombre = nombre_;
    g_puntos_lugar = puntos_;
  }
  // These initialisers run when the fixture is built, before the test body. GoogleTest builds a
  // new fixture for each test, so TearDown puts back the values from just before that test, even
  // when an assertion ended it early.
  int32_t deteccion_ = g_distancia_deteccion;
  int32_t nombre_ = g_distancia_nombre;
  int32_t puntos_ = g_puntos_lugar;
};

// Pins the byte offset of each field. The fixed part is 12 bytes of header, then the language name
// of n bytes, so each later offset is written as a constant plus n. A change to any of these
// numbers means existing files can no longer be read.
TEST_F(Opciones, DisposicionDelArchivo) {
  opciones o = distintas();
  // Forty characters is the longest name the writer accepts, so this also covers the limit.
  o.nombre_idioma = std::string(40, 'n');
  const bytes b = escritas(o);
  const size_t n = 40;
  EXPECT_EQ(std::string(b.begin(), b.begin() + 4), "ZOLT");
  EXPECT_EQ(int_en(b, 4), 300);
  EXPECT_EQ(int_en(b, 8), 40);
  EXPECT_EQ(std::string(b.begin() + 12, b.begin() + 52), o.nombre_idioma);
  const int32_t enteros[] = {-5, 20, 500, 700, 0, 0x102030, 0x112233, 0x445566};
  for (size_t i = 0; i < std::size(enteros); ++i) EXPECT_EQ(int_en(b, 12 + n + 4 * i), enteros[i]);
  EXPECT_EQ(double_en(b, 44 + n), 4500.5);
  // Five flags in a row: the three bars are 0 in distintas(), full screen and show hidden are 1.
  for (size_t i = 0; i < 5; ++i) EXPECT_EQ(int_en(b, 52 + n + 4 * i), i < 3 ? 0 : 1);
  // The first font record: its name, then colour, size and the four styles.
  size_t p = 72 + n;
  EXPECT_EQ(int_en(b, p), 5);
  EXPECT_EQ(std::string(b.begin() + long(p) + 4, b.begin() + long(p) + 9), "Times");
  EXPECT_EQ(int_en(b, p + 9), 0x010203);
  EXPECT_EQ(int_en(b, p + 13), 14);
  EXPECT_EQ(int_en(b, p + 17), 1);
  // A font record takes 4 bytes of length, the name and six integers of 4 bytes. For "Times" that
  // is 4 + 5 + 24 = 33, so p moves from 112 to 145.
  p += 4 + 5 + 24;
  // The other four fonts have names of different lengths, so p has to be advanced by each real
  // length. A font out of order fails on its length here, except where two lengths match.
  for (const char* nombre : {"Courier", "Helvetica", "Mono", "Sans"}) {
    EXPECT_EQ(int_en(b, p), int32_t(strlen(nombre)));
    p += 4 + strlen(nombre) + 24;
  }
  EXPECT_EQ(int_en(b, p), 0x202020);
  EXPECT_EQ(double_en(b, p + 4), 0.25);
  // The unit and coordinate constants are compared as plain numbers: kilometres must be stored as
  // 3, gradians as 2 and polar as 1. Renumbering those constants would change the meaning of saved
  // files.
  const int32_t despues[] = {12, 70, 0, 3, 2, 64, 1, 5, 300, 0};
  for (size_t i = 0; i < std::size(despues); ++i) EXPECT_EQ(int_en(b, p + 12 + 4 * i), despues[i]);
  p += 12 + 4 * std::size(despues);
  for (size_t i = 0; i < 10; ++i) EXPECT_EQ(int_en(b, p + 4 * i), 0x100000 + int32_t(i));
  for (size_t i = 0; i < 10; ++i) EXPECT_EQ(int_en(b, p + 40 + 4 * i), o.estilos[i]);
  // Two tables of ten integers make the last 80 bytes, and the exact size shows that nothing
  // follows them.
  EXPECT_EQ(b.size(), p + 80);

  opciones leidas;
  ASSERT_EQ(leer_opciones(b, leidas), 1);
  EXPECT_EQ(leidas.nombre_idioma, o.nombre_idioma);
  // Writing the record again and comparing bytes checks all the stored fields at once, without a
  // comparison for each.
  EXPECT_EQ(escritas(leidas), b);
}

// The colours and styles follow the kind order 0, 1, 2, 3, 5, 6, 4, 7, 8, 13 of the file.
TEST_F(Opciones, ColoresYEstilosEnElOrdenDelArchivo) {
  datos_formulario f;
  // Each kind gets a colour that names it, 0x1000 plus its number, and a style from 1 to 4. The
  // angle kind is fixed at 3 to stay inside its range.
  for (int c = 0; c < NUM_CLASES; ++c) {
    f.colores_clase[size_t(c)] = 0x1000 + c;
    f.estilos_clase[size_t(c)] = c == CLASE_ANGULO ? 3 : 1 + c % 4;
  }
  const bytes b = escritas(tomar_opciones(f, nullptr));
  const int orden[] = {0, 1, 2, 3, 5, 6, 4, 7, 8, 13};
  for (size_t i = 0; i < 10; ++i) {
    // The tables are located from the end of the file, which avoids adding up the name and font
    // lengths. For i = 4 the kind is 5, so the colour expected there is 0x1005.
    EXPECT_EQ(int_en(b, b.size() - 80 + 4 * i), 0x1000 + orden[i]);
    EXPECT_EQ(int_en(b, b.size() - 40 + 4 * i), f.estilos_clase[size_t(orden[i])]);
  }
  datos_formulario g;
  opciones o;
  ASSERT_EQ(leer_opciones(b, o), 1);
  poner_opciones(o, g);
  const datos_formulario fijo;
  // The file holds ten kinds only. A kind without a slot must keep the default that g was built
  // with, whatever f held for it, so the expected value is taken from fijo for those.
  for (size_t c = 0; c < NUM_CLASES; ++c) {
    const bool en_archivo = c <= 8 || c == 13;
    EXPECT_EQ(g.colores_clase[c], (en_archivo ? f : fijo).colores_clase[c]) << c;
    EXPECT_EQ(g.estilos_clase[c], (en_archivo ? f : fijo).estilos_clase[c]) << c;
  }
}

// The defaults must themselves pass the range check, because the reader falls back on them
// whenever a field is rejected.
TEST_F(Opciones, LosValoresFijos) {
  const opciones o;
  EXPECT_TRUE(opciones_en_rango(o));
  EXPECT_EQ(o.fuente_mensajes.nombre, "System");
  EXPECT_EQ(o.fuente_mensajes.tamano, 10);
  EXPECT_EQ(o.fuente_mensajes.color, 0x00FFFF);
  EXPECT_EQ(o.unidad_angulo, UNIDAD_ANGULO_RAD);
  // A first start's record is the defaults.
  const datos_formulario f;
  EXPECT_EQ(escritas(tomar_opciones(f, nullptr)), escritas(o));
}

TEST_F(Opciones, LosValoresFijosSinDocumentoYConDocumento) {
  datos_formulario f;
  // Starts from values that are all different from the defaults, so a field the reset forgets
  // would show in the byte comparison. The language name is then changed to one that is neither
  // the default nor the one in distintas().
  poner_opciones(distintas(), f);
  f.nombre_idioma = "Mío";

  // Without a document: everything, the new-document values too, but the language name.
  datos_formulario g = f;
  // The return value tells whether a document was changed, so without a document it is 0 even
  // though the form data has been reset.
  EXPECT_EQ(FijarOpcionesPorDefecto(g, nullptr), 0);
  opciones esperadas;
  esperadas.nombre_idioma = "Mío";
  EXPECT_EQ(escritas(tomar_opciones(g, nullptr)), escritas(esperadas));
  EXPECT_EQ(g.unidad_angulo, UNIDAD_ANGULO_RAD);
  EXPECT_EQ(g_distancia_deteccion, 8);

  // With one: the document takes the five values and becomes modified; the new-document
  // members stay.
  g = f;
  Documento_zolt d;
  d.color_fondo = 0x123456;
  d.unidad_angulo = UNIDAD_ANGULO_DEG;
  // Here the result is 1 because the background colour and the angle unit of the document differ
  // from their defaults.
  EXPECT_EQ(FijarOpcionesPorDefecto(g, &d), 1);
  EXPECT_EQ(d.modificado, 1);
  EXPECT_EQ(d.color_fondo, 0x000000);
  EXPECT_EQ(d.unidad_angulo, UNIDAD_ANGULO_RAD);
  EXPECT_EQ(d.unidad_longitud, UNIDAD_LONGITUD_CM);
  // The form data keeps 0x102030 and kilometres, the values set from distintas(), since those
  // belong to new documents. The decimals are not among the five document values, so they go from
  // 5 back to 2.
  EXPECT_EQ(g.color_fondo, 0x102030);
  EXPECT_EQ(g.unidad_longitud, UNIDAD_LONGITUD_KM);
  EXPECT_EQ(g.decimales, 2);
  EXPECT_EQ(g.nombre_idioma, "Mío");
  // Nothing changes a second time: the document stays as it is.
  d.modificado = 0;
  // The flag was cleared just before, so this would catch a reset that marks the document as
  // modified without changing any value.
  EXPECT_EQ(FijarOpcionesPorDefecto(g, &d), 0);
  EXPECT_EQ(d.modificado, 0);
}

// When a document is given, tomar_opciones takes the five document values from it and not from the
// form data. poner_valores_documento goes the other way and carries them into another document.
TEST_F(Opciones, ConDocumentoSeGuardanSusValores) {
  datos_formulario f;
  Documento_zolt d;
  d.color_fondo = 0xABCDEF;
  d.unidad_longitud = UNIDAD_LONGITUD_MM;
  d.unidad_angulo = UNIDAD_ANGULO_GRA;
  d.pixels_por_unidad = 77;
  d.sistema_coordenadas = SISTEMA_POLAR;
  const opciones o = tomar_opciones(f, &d);
  EXPECT_EQ(o.color_fondo, 0xABCDEF);
  EXPECT_EQ(o.unidad_longitud, UNIDAD_LONGITUD_MM);
  EXPECT_EQ(o.unidad_angulo, UNIDAD_ANGULO_GRA);
  EXPECT_EQ(o.pixels_por_unidad, 77);
  EXPECT_EQ(o.sistema_coordenadas, SISTEMA_POLAR);
  Documento_zolt otro;
  poner_valores_documento(o, otro);
  EXPECT_EQ(otro.pixels_por_unidad, 77);
  EXPECT_EQ(otro.sistema_coordenadas, SISTEMA_POLAR);
}

// The limit of 40 counts bytes after conversion to Windows-1252, not UTF-8 bytes. The name that
// starts with ñ is 41 bytes in UTF-8 but 40 when converted, so it is accepted. The Chinese
// characters have no Windows-1252 form, so that name is refused although it has only 23
// characters.
TEST_F(Opciones, NombresDeIdioma) {
  struct caso {
    std::string nombre;
    int escrito;
  };
  const caso casos[] = {
      {"", 1},
      {std::string(40, 'a'), 1},
      {std::string(41, 'a'), 0},
      {"ñ" + std::string(39, 'a'), 1},                   // one byte in Windows-1252
      {std::string(14, 'a') + "中中中中中中中中中", 0},  // 23 characters, 41 bytes as UTF-8
  };
  for (const caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    opciones o;
    o.nombre_idioma = c.nombre;
    // The three starting bytes check both outcomes. A refused write must leave them as they were,
    // and a successful one must replace them, because a file that still began with them would fail
    // the signature check on reading.
    bytes b{1, 2, 3};
    ASSERT_EQ(escribir_opciones(o, b), c.escrito);
    if (!c.escrito) {
      EXPECT_EQ(b, (bytes{1, 2, 3}));
      continue;
    }
    opciones leidas;
    ASSERT_EQ(leer_opciones(b, leidas), 1);
    EXPECT_EQ(leidas.nombre_idioma, c.nombre);
  }
}

// A bad header makes the read return 0 without touching the record. The cases cover the signature,
// the version, a name length outside 0 to 40, and a file that ends inside the length or the name.
TEST_F(Opciones, CabecerasRechazadas) {
  const bytes buenas = escritas(distintas());
  struct caso {
    const char* nombre;
    std::function<void(bytes&)> cambio;
  };
  const caso casos[] = {
      {"otra magia", [](bytes& b) { b[0] = 'X'; }},
      {"versión 299", [](bytes& b) { poner_int(b, 4, 299); }},
      {"nombre de -1", [](bytes& b) { poner_int(b, 8, -1); }},
      {"nombre de 41", [](bytes& b) { poner_int(b, 8, 41); }},
      {"nombre enorme", [](bytes& b) { poner_int(b, 8, std::numeric_limits<int32_t>::max()); }},
      {"nombre más largo que el archivo", [](bytes& b) { b.resize(12 + 3); }},
      {"sin longitud de nombre", [](bytes& b) { b.resize(10); }},
      {"vacío", [](bytes& b) { b.clear(); }},
  };
  for (const caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    bytes b = buenas;
    c.cambio(b);
    opciones o = distintas();
    // Seven is neither the default of 2 nor the 5 stored in the file, so a failed read that resets
    // the record or fills it in part would be noticed.
    o.decimales = 7;
    EXPECT_EQ(leer_opciones(b, o), 0);
    EXPECT_EQ(o.decimales, 7);
  }
  EXPECT_EQ(comprobar_opciones(buenas), 1);
  bytes otra = buenas;
  poner_int(otra, 4, 301);
  EXPECT_EQ(comprobar_opciones(otra), 0);
  // Seven bytes hold the signature but cut the version short, so there is no complete header to
  // accept.
  EXPECT_EQ(comprobar_opciones(bytes(buenas.begin(), buenas.begin() + 7)), 0);
}

// Each prefix of a file: every field wholly inside is taken, every other keeps its default; a
// field cut in the middle is not taken.
TEST_F(Opciones, CadaPrefijo) {
  const opciones o = distintas();
  const bytes b = escritas(o);
  const size_t n = o.nombre_idioma.size();
  const opciones fijas;
  // The bound is inclusive, so both the empty file and the complete one are tried. With the name
  // "English", n is 7: reading succeeds from 19 bytes, and ventana_izq is taken from 23.
  for (size_t largo = 0; largo <= b.size(); ++largo) {
    SCOPED_TRACE(largo);
    const bytes prefijo(b.begin(), b.begin() + long(largo));
    opciones leidas;
    const int r = leer_opciones(prefijo, leidas);
    ASSERT_EQ(r, largo >= 12 + n ? 1 : 0);
    if (!r) continue;
    EXPECT_TRUE(opciones_en_rango(leidas));
    EXPECT_EQ(leidas.ventana_izq, largo >= 16 + n ? o.ventana_izq : fijas.ventana_izq);
    EXPECT_EQ(leidas.tamano_plano, largo >= 52 + n ? o.tamano_plano : fijas.tamano_plano);
    // A font is taken as a whole or not at all. The first record ends at 72 + 7 + 4 + 5 + 24 =
    // 112, so with 111 bytes even its name, though fully present, keeps the default.
    const size_t fin_fuente = 72 + n + 4 + o.fuente_textos.nombre.size() + 24;
    EXPECT_EQ(leidas.fuente_textos.nombre,
              largo >= fin_fuente ? o.fuente_textos.nombre : fijas.fuente_textos.nombre);
    EXPECT_EQ(leidas.fuente_textos.tamano,
              largo >= fin_fuente ? o.fuente_textos.tamano : fijas.fuente_textos.tamano);
    // The last style occupies the final four bytes, so only the complete file can supply it.
    EXPECT_EQ(leidas.estilos[9], largo == b.size() ? o.estilos[9] : fijas.estilos[9]);
  }
}

// A field out of its range takes its default; the fields around it are still read.
TEST_F(Opciones, FueraDeRangoTomaElValorFijo) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  // Each case pairs a change that puts one field out of range with a check that this field came
  // back as its default. The two are kept together so that a new range rule needs only one new
  // entry.
  struct caso {
    const char* nombre;
    std::function<void(opciones&)> cambio;
    std::function<bool(const opciones&)> es_fijo;
  };
  const opciones f;
  const caso casos[] = {
      {"estado 3", [](opciones& o) { o.ventana_estado = 3; },
       [&](const opciones& o) { return o.ventana_estado == f.ventana_estado; }},
      {"alto 0", [](opciones& o) { o.ventana_alto = 0; },
       [&](const opciones& o) { return o.ventana_alto == f.ventana_alto; }},
      {"ancho 32768", [](opciones& o) { o.ventana_ancho = 32768; },
       [&](const opciones& o) { return o.ventana_ancho == f.ventana_ancho; }},
      {"izquierda mínima", [](opciones& o) { o.ventana_izq = std::numeric_limits<int32_t>::min(); },
       [&](const opciones& o) { return o.ventana_izq == f.ventana_izq; }},
      {"color -1", [](opciones& o) { o.color_seleccion = -1; },
       [&](const opciones& o) { return o.color_seleccion == f.color_seleccion; }},
      {"plano NaN", [&](opciones& o) { o.tamano_plano = nan; },
       [&](const opciones& o) { return o.tamano_plano == f.tamano_plano; }},
      {"plano infinito", [&](opciones& o) { o.tamano_plano = inf; },
       [&](const opciones& o) { return o.tamano_plano == f.tamano_plano; }},
      {"plano 999", [](opciones& o) { o.tamano_plano = 999.0; },
       [&](const opciones& o) { return o.tamano_plano == f.tamano_plano; }},
      {"plano 100001", [](opciones& o) { o.tamano_plano = 100001.0; },
       [&](const opciones& o) { return o.tamano_plano == f.tamano_plano; }},
      {"barra 2", [](opciones& o) { o.ver_barra_estado = 2; },
       [&](const opciones& o) { return o.ver_barra_estado == f.ver_barra_estado; }},
      {"tamaño de letra 0", [](opciones& o) { o.fuente_numeros.tamano = 0; },
       [&](const opciones& o) { return o.fuente_numeros.tamano == f.fuente_numeros.tamano; }},
      {"tamaño de letra 1001", [](opciones& o) { o.fuente_nombres.tamano = 1001; },
       [&](const opciones& o) { return o.fuente_nombres.tamano == f.fuente_nombres.tamano; }},
      {"negrita 7", [](opciones& o) { o.fuente_lista.negrita = 7; },
       [&](const opciones& o) { return o.fuente_lista.negrita == 0; }},
      {"factor NaN", [&](opciones& o) { o.factor_marca_angulo = nan; },
       [&](const opciones& o) { return o.factor_marca_angulo == f.factor_marca_angulo; }},
      {"factor 1.5", [](opciones& o) { o.factor_marca_angulo = 1.5; },
       [&](const opciones& o) { return o.factor_marca_angulo == f.factor_marca_angulo; }},
      {"factor -0.1", [](opciones& o) { o.factor_marca_angulo = -0.1; },
       [&](const opciones& o) { return o.factor_marca_angulo == f.factor_marca_angulo; }},
      {"detección 1", [](opciones& o) { o.distancia_deteccion = 1; },
       [&](const opciones& o) { return o.distancia_deteccion == f.distancia_deteccion; }},
      {"detección 21", [](opciones& o) { o.distancia_deteccion = 21; },
       [&](const opciones& o) { return o.distancia_deteccion == f.distancia_deteccion; }},
      {"nombre a 19", [](opciones& o) { o.distancia_nombre = 19; },
       [&](const opciones& o) { return o.distancia_nombre == f.distancia_nombre; }},
      {"nombre a 101", [](opciones& o) { o.distancia_nombre = 101; },
       [&](const opciones& o) { return o.distancia_nombre == f.distancia_nombre; }},
      {"unidad de longitud 4", [](opciones& o) { o.unidad_longitud = 4; },
       [&](const opciones& o) { return o.unidad_longitud == f.unidad_longitud; }},
      {"unidad de ángulo 3", [](opciones& o) { o.unidad_angulo = 3; },
       [&](const opciones& o) { return o.unidad_angulo == f.unidad_angulo; }},
      {"unidad de ángulo -1", [](opciones& o) { o.unidad_angulo = -1; },
       [&](const opciones& o) { return o.unidad_angulo == f.unidad_angulo; }},
      {"píxels 0", [](opciones& o) { o.pixels_por_unidad = 0; },
       [&](const opciones& o) { return o.pixels_por_unidad == f.pixels_por_unidad; }},
      {"píxels 1001", [](opciones& o) { o.pixels_por_unidad = 1001; },
       [&](const opciones& o) { return o.pixels_por_unidad == f.pixels_por_unidad; }},
      {"coordenadas 2", [](opciones& o) { o.sistema_coordenadas = 2; },
       [&](const opciones& o) { return o.sistema_coordenadas == f.sistema_coordenadas; }},
      {"decimales 9", [](opciones& o) { o.decimales = 9; },
       [&](const opciones& o) { return o.decimales == f.decimales; }},
      {"decimales -1", [](opciones& o) { o.decimales = -1; },
       [&](const opciones& o) { return o.decimales == f.decimales; }},
      {"muestras 9", [](opciones& o) { o.puntos_lugar = 9; },
       [&](const opciones& o) { return o.puntos_lugar == f.puntos_lugar; }},
      {"muestras 10001", [](opciones& o) { o.puntos_lugar = 10001; },
       [&](const opciones& o) { return o.puntos_lugar == f.puntos_lugar; }},
      {"estilo 0", [](opciones& o) { o.estilos[0] = 0; },
       [&](const opciones& o) { return o.estilos[0] == f.estilos[0]; }},
      {"estilo 5", [](opciones& o) { o.estilos[1] = 5; },
       [&](const opciones& o) { return o.estilos[1] == f.estilos[1]; }},
      {"ángulo de estilo 4", [](opciones& o) { o.estilos[7] = 4; },
       [&](const opciones& o) { return o.estilos[7] == f.estilos[7]; }},
  };
  const opciones base = distintas();
  for (const caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // A fresh copy for each case keeps exactly one bad field in the record.
    opciones mala = base;
    c.cambio(mala);
    EXPECT_FALSE(opciones_en_rango(mala));
    opciones leidas;
    // The writer does not check ranges, and escritas expects it to succeed with the bad value;
    // correcting it is left to the reader, which still returns 1.
    ASSERT_EQ(leer_opciones(escritas(mala), leidas), 1);
    EXPECT_TRUE(c.es_fijo(leidas));
    EXPECT_TRUE(opciones_en_rango(leidas));
    // Everything else is as written: putting the bad field back gives the same file.
    c.cambio(leidas);
    // Comparing bytes also works for the NaN cases, where comparing the fields would fail because
    // NaN is not equal to itself.
    EXPECT_EQ(escritas(leidas), escritas(mala));
  }
  // The limits themselves are accepted.
  opciones borde = base;
  // These values sit just inside cases rejected above: 20 against 21, 100000 against 100001, 10000
  // against 10001, and style 3 for the angle against 4. Together they fix where each limit lies.
  borde.distancia_deteccion = 20;
  borde.tamano_plano = 100000.0;
  borde.factor_marca_angulo = 0.0;
  borde.puntos_lugar = 10000;
  borde.estilos[7] = 3;
  borde.estilos[0] = 4;
  opciones leidas;
  ASSERT_EQ(leer_opciones(escritas(borde), leidas), 1);
  EXPECT_EQ(escritas(leidas), escritas(borde));
}

// A font name whose length cannot be right: the read stops there, the rest keeps its defaults.
TEST_F(Opciones, FuenteConLongitudImposible) {
  const opciones o = distintas();
  bytes b = escritas(o);
  const size_t p = 72 + o.nombre_idioma.size();
  // The lengths are a negative one, one larger than what is left of the file, and the largest
  // integer, which would overflow if an offset were added to it as a 32-bit number.
  for (int32_t largo : {-1, 1000, std::numeric_limits<int32_t>::max()}) {
    SCOPED_TRACE(largo);
    bytes mala = b;
    poner_int(mala, p, largo);
    opciones leidas;
    ASSERT_EQ(leer_opciones(mala, leidas), 1);
    // Fields before the font are kept and the result is still 1. The decimals are intact in the
    // file but fall back to 2 rather than 5, because without a usable length the reader cannot
    // tell where the next field starts.
    EXPECT_EQ(leidas.tamano_plano, o.tamano_plano);
    EXPECT_EQ(leidas.fuente_textos.nombre, "Arial");
    EXPECT_EQ(leidas.decimales, 2);
    EXPECT_TRUE(opciones_en_rango(leidas));
  }
}

}  // namespace

namespace {

// Writes the options fuzz target's seeds, run by hand with ZOLT_SEMILLAS=fuzz/corpus/opciones
// and --gtest_also_run_disabled_tests --gtest_filter='*EscribirSemillasOpciones*'.
TEST_F(Opciones, DISABLED_EscribirSemillasOpciones) {
  const char* carpeta = std::getenv("ZOLT_SEMILLAS");
  // This must be a fatal assertion: carpeta is used below to build a std::string, which is
  // undefined for a null pointer.
  ASSERT_NE(carpeta, nullptr);
  opciones nombre_largo = distintas();
  // "Español" is 7 characters, so with 33 more the name is exactly 40 bytes in Windows-1252 and
  // includes one that UTF-8 stores as two.
  nombre_largo.nombre_idioma = "Español" + std::string(33, 'x');
  const std::pair<const char*, opciones> semillas[] = {{"fijas.ini", opciones{}},
                                                       {"distintas.ini", distintas()},
                                                       {"nombre_largo.ini", nombre_largo}};
  for (const auto& [nombre, o] : semillas) {
    const bytes b = escritas(o);
    // Binary mode keeps the bytes as they are on platforms that translate line ends. The stream
    // creates or replaces the file but not the folder, which has to exist already.
    std::ofstream f(std::string(carpeta) + "/" + nombre, std::ios::binary);
    f.write(reinterpret_cast<const char*>(b.data()), std::streamsize(b.size()));
  }
}

}  // namespace
