// Document and macro files: golden fixtures, the older versions, round trips of every type.
#include "model/archivo.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "model/copias.h"
#include "model/evaluador.h"
#include "model/macros.h"
#include "tests/comun/bytes_archivo.h"
#include "tests/comun/todos_los_tipos.h"

namespace {

// Reads through stream-buffer iterators, so whitespace and zero bytes arrive unchanged. A file
// that cannot be opened gives an empty vector, which the fixture comparison then reports as a
// mismatch.
std::vector<uint8_t> leer_fichero(const std::string& ruta) {
  std::ifstream f(ruta, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// Truncation matters when a regenerated fixture is shorter than the file it replaces: without it,
// old bytes could stay at the end.
void escribir_fichero(const std::string& ruta, const std::vector<uint8_t>& b) {
  std::ofstream f(ruta, std::ios::binary | std::ios::trunc);
  f.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
}

// What reading into d does: the staged read, handed over only when it passed.
int leer_en(Documento_zolt& d, const std::vector<uint8_t>& bytes, int modo = 0) {
  contexto_lectura ctx;
  // leer_archivo is not given d, so the number of macros d already holds goes in through the
  // context.
  ctx.macros_existentes = contar_macros(d);
  lectura_archivo l;
  if (!leer_archivo(bytes, modo, ctx, l)) return 0;
  // Copied before the hand-over, so the result does not depend on what confirmar_lectura leaves in
  // l. A failure of either step gives 0, which the tests take as refused.
  const int tipo = l.tipo;
  return confirmar_lectura(l, d) ? tipo : 0;
}

// EXPECT rather than ASSERT, because gtest's ASSERT macros need a function that returns void.
// After a failure the test goes on with whatever bytes were written.
std::vector<uint8_t> guardar(Documento_zolt& d) {
  std::vector<uint8_t> s;
  EXPECT_TRUE(escribir_documento(d, s));
  return s;
}

// Counts from zero: n = 0 gives the head itself, and an index past the end gives null. Callers
// cast and dereference most results directly, so their indexes must exist in the fixture.
elem* n_esimo(elem* cabeza, int n) {
  while (cabeza && n-- > 0) cabeza = cabeza->siguiente;
  return cabeza;
}

struct fixture {
  const char* nombre;
  // A function, not stored bytes, so the contents are built anew at each call and one test cannot
  // alter what another sees.
  bytes_archivo (*construir)();
};
const fixture kFixtures[] = {
    {"vacio.ZLT", fixture_vacio},           {"documento.ZLT", fixture_documento},
    {"version200.ZLT", fixture_version200}, {"version100.ZLT", fixture_version100},
    {"punto_medio.MAC", fixture_macro},
};

// The files in tests/fixtures are what the builder makes; ZOLT_REGENERAR_FIXTURES=1 writes them
// again (and the fuzz seeds) after an intended change of format.
TEST(ArchivoFixtures, LosFicherosSonLosDelConstructor) {
  const std::string dir = ZOLT_FIXTURES;
  // The presence of the variable decides, not its value: setting it to 0 regenerates as well.
  const bool regenerar = std::getenv("ZOLT_REGENERAR_FIXTURES") != nullptr;
  for (const fixture& fx : kFixtures) {
    const std::vector<uint8_t> b = fx.construir().b;
    // Writing comes before the comparison, so a regenerating run compares the new files with the
    // bytes they were just made from. A run without the variable is the one that detects an
    // unintended change of format.
    if (regenerar) {
      escribir_fichero(dir + "/" + fx.nombre, b);
      escribir_fichero(dir + "/../../fuzz/corpus/archivo/" + fx.nombre, b);
    }
    EXPECT_EQ(leer_fichero(dir + "/" + fx.nombre), b) << fx.nombre;
  }
}

TEST(ArchivoFixtures, ElDocumentoVacioTiene52BytesYVuelveIgual) {
  const std::vector<uint8_t> b = fixture_vacio().b;
  ASSERT_EQ(b.size(), 52u);
  documento_de_prueba f;
  ASSERT_EQ(leer_en(*f.doc, b), ARCHIVO_DOCUMENTO);
  EXPECT_EQ(f.doc->primero, nullptr);
  EXPECT_EQ(f.doc->color_fondo, 0xFFFFFF);
  // The window is 1024 wide and 768 high, with y growing upwards: the right edge is -450 + 1024 =
  // 574 and the bottom is 320 - 768 = -448.
  EXPECT_EQ(f.doc->pixels_por_unidad, 40);
  EXPECT_EQ(f.doc->izquierda, -450);
  EXPECT_EQ(f.doc->arriba, 320);
  EXPECT_EQ(f.doc->derecha, -450 + 1024);
  EXPECT_EQ(f.doc->abajo, 320 - 768);
  EXPECT_EQ(guardar(*f.doc), b);
}

TEST(ArchivoFixtures, DocumentoCompletoSeLeeEnlazadoYSeGuardaIgual) {
  const std::vector<uint8_t> b = fixture_documento().b;
  documento_de_prueba f;
  ASSERT_EQ(leer_en(*f.doc, b), ARCHIVO_DOCUMENTO);
  // The indexes below are positions in the list that fixture_documento builds, counted from zero.
  // Inserting an element in the fixture shifts those after it and needs the numbers here changed
  // too.
  elem* e = f.doc->primero;
  auto* pol = static_cast<poligono*>(n_esimo(e, 4));
  ASSERT_EQ(pol->tipo, TIPO_POLIGONO);
  // Sides live inside the polygon's own array. The first has the first list element as parent and
  // points back to its polygon through padre3.
  EXPECT_EQ(pol->lados[0].padre1, e);
  EXPECT_EQ(pol->lados[0].padre3, pol);
  EXPECT_EQ(pol->lados[2].tipo, TIPO_LADO_POLIGONO);
  EXPECT_EQ(pol->lados[2].color, pol->color);
  elem* en_lado = n_esimo(e, 5);
  // The parent is the address of a side within the polygon, not of the polygon or of an element in
  // the main list, so linking by id has to reach the embedded sides as well.
  EXPECT_EQ(en_lado->padre1, &pol->lados[0]);
  auto* calc = static_cast<funcion*>(n_esimo(e, 10));
  EXPECT_EQ(calc->num_medidas, 1);  // not stored: from the operands
  EXPECT_EQ(calc->operandos[0], n_esimo(e, 9));
  auto* tab = static_cast<tabla*>(n_esimo(e, 11));
  // An infinite table entry is legitimate stored data and must survive reading, unlike the NaN
  // coordinate the writer refuses further down.
  EXPECT_EQ(tab->valores[1], HUGE_VAL);
  auto* coord = static_cast<coordenadas*>(n_esimo(e, 13));
  EXPECT_EQ(coord->coord_x->padre2, coord);
  EXPECT_EQ(coord->coord_x->param1, VALOR_EXISTE);
  EXPECT_EQ(coord->coord_x->visible, VISIBLE_SI);
  auto* tex = static_cast<texto*>(n_esimo(e, 14));
  EXPECT_EQ(tex->lineas[0], "Ángulo");
  EXPECT_EQ(tex->fuente_texto->nombre, "Courier New");
  // The label stands at position 15, after the element that it belongs to, so this link also
  // depends on elements read later.
  EXPECT_EQ(e->etiqueta, n_esimo(e, 15));
  EXPECT_EQ(n_esimo(e, 16)->padre1, nullptr);  // the ownerless label stays
  auto* bt = static_cast<boton*>(n_esimo(e, 18));
  EXPECT_EQ(bt->elementos[1], n_esimo(e, 19));  // an entry may stand later
  EXPECT_EQ(n_esimo(e, 19)->origen_color, n_esimo(e, 9));
  // Traces and animations hold pointers to elements too, and must point into the list just read.
  EXPECT_EQ(f.doc->trazas[0], e);
  EXPECT_EQ(f.doc->animaciones[0].elemento, en_lado);
  EXPECT_EQ(f.doc->animaciones[0].velocidad, 15);
  ASSERT_EQ(contar_macros(*f.doc), 2);
  EXPECT_EQ(f.doc->macros[0].nombre, "Punto medio");
  EXPECT_EQ(f.doc->macros[1].clases_iniciales, std::vector<int16_t>{CLASE_SEGMENTO});
  EXPECT_EQ(f.doc->macros[1].lista->id, 3);
  // The field checks above cover selected values; equal bytes also cover the stored data that none
  // of them looks at.
  EXPECT_EQ(guardar(*f.doc), b);
}

TEST(ArchivoFixtures, Version200SeConvierte) {
  documento_de_prueba f;
  ASSERT_EQ(leer_en(*f.doc, fixture_version200().b), ARCHIVO_DOCUMENTO);
  Documento_zolt& d = *f.doc;
  EXPECT_EQ(d.unidad_longitud, UNIDAD_LONGITUD_CM);
  // The converted window is shifted from the old one: -400 + 27 = -373 on the left and 300 - 50 =
  // 250 at the top.
  EXPECT_EQ(d.izquierda, -400 + 27.0);
  EXPECT_EQ(d.arriba, 300 - 50.0);
  elem* punto = n_esimo(d.primero, 3);
  // The trace and the animation must both resolve to the same converted element, the fourth in the
  // list.
  EXPECT_EQ(d.trazas[0], punto);
  EXPECT_EQ(d.animaciones[0].elemento, punto);
  EXPECT_EQ(d.animaciones[0].velocidad, 15);
  EXPECT_EQ(d.animaciones[0].inversa, 0);
  EXPECT_EQ(n_esimo(d.primero, 4)->param1, 0x00FF00);  // the fill stays
  elem* dist = n_esimo(d.primero, 5);
  // ASSERT, because the following lines dereference the font.
  ASSERT_NE(dist->fuente, nullptr);
  EXPECT_EQ(dist->fuente->nombre, "Arial");
  EXPECT_EQ(dist->fuente->color, 0xC0C0C0);
  EXPECT_EQ(dist->fuente->tamano, 10);
  EXPECT_EQ(dist->param2, ETIQUETA_SUELTA);
  EXPECT_EQ(dist->decimales, 2);
  EXPECT_EQ(dist->estilo, 0x00FFFF);
  // -1 here means that the colour comes from no other element.
  EXPECT_EQ(dist->id_origen_color, -1);
  auto* q = static_cast<ecuacion*>(n_esimo(d.primero, 7));
  EXPECT_EQ(q->posicion, 0.0);
  EXPECT_EQ(q->texto, "y = 0");
  // Saved as version 300, it reads back to the same file.
  const std::vector<uint8_t> s = guardar(d);
  // The version comes first with its low byte leading: 0x2C is 44. A file still saved as version
  // 200 would begin with 200.
  EXPECT_EQ(s[0], 44);  // 300 = 0x12C
  documento_de_prueba g;
  ASSERT_EQ(leer_en(*g.doc, s), ARCHIVO_DOCUMENTO);
  // The comparison is with s, not with the version-200 fixture, whose bytes necessarily differ
  // after conversion.
  EXPECT_EQ(guardar(*g.doc), s);
}

TEST(ArchivoFixtures, Version100SeConvierte) {
  documento_de_prueba f;
  // leer_en cannot be used here, because its context carries no font for texts and this test needs
  // a recognisable one.
  contexto_lectura ctx;
  // The colour differs on purpose from the one expected below: name and bold come from this font,
  // while 0x123456 must win over 0xAAAAAA.
  ctx.fuente_textos = {"Times", 0xAAAAAA, 13, 1, 0, 0, 0};
  lectura_archivo l;
  ASSERT_EQ(leer_archivo(fixture_version100().b, 0, ctx, l), ARCHIVO_DOCUMENTO);
  ASSERT_TRUE(confirmar_lectura(l, *f.doc));
  Documento_zolt& d = *f.doc;
  // With no traces or animations to take over, the slots must end up null.
  EXPECT_EQ(d.trazas[0], nullptr);
  EXPECT_EQ(d.animaciones[0].elemento, nullptr);
  EXPECT_EQ(n_esimo(d.primero, 2)->param1, -1);  // circle: no fill
  EXPECT_EQ(n_esimo(d.primero, 3)->param1, -1);  // polygon: no fill
  auto* t = static_cast<texto*>(n_esimo(d.primero, 4));
  EXPECT_EQ(t->fuente_texto->nombre, "Times");
  EXPECT_EQ(t->fuente_texto->negrita, 1);
  EXPECT_EQ(t->fuente_texto->color, 0x123456);
  EXPECT_EQ(t->estilo, -1);
  EXPECT_EQ(n_esimo(d.primero, 5)->estilo, -1);
  ASSERT_EQ(contar_macros(d), 1);
  // The macro keeps its old version number in memory. MacroVersion100 below shows why that
  // matters: the two versions are applied with different sets of chosen elements.
  EXPECT_EQ(d.macros[0].version, 100);
}

TEST(ArchivoFixtures, ArchivoDeMacro) {
  const std::vector<uint8_t> b = fixture_macro().b;
  documento_de_prueba f;
  // One element is present beforehand, so the count checked after reading shows that loading a
  // macro adds nothing to the construction.
  f.punto();
  ASSERT_EQ(leer_en(*f.doc, b, MODO_SOLO_MACROS), ARCHIVO_MACRO);
  EXPECT_EQ(contar_elementos(f.doc->primero), 1);
  const macro& m = f.doc->macros[0];
  EXPECT_EQ(m.version, 300);
  EXPECT_EQ(m.nombre, "Punto medio");
  EXPECT_EQ(m.lineas, std::vector<std::string>{"de dos puntos"});
  ASSERT_NE(m.lista, nullptr);
  // Id 1 names an input of the macro, not an element of the document. It stays a number until the
  // macro is applied, which is why the pointer is null.
  EXPECT_EQ(m.lista->id_padre2, 1);
  EXPECT_EQ(m.lista->padre1, nullptr);  // stored elements keep ids only
  std::vector<uint8_t> s;
  ASSERT_TRUE(escribir_archivo_macro(m, s));
  EXPECT_EQ(s, b);
  // A document is refused where only macros are accepted, and a macro when 100 exist.
  documento_de_prueba g;
  EXPECT_EQ(leer_en(*g.doc, fixture_vacio().b, MODO_SOLO_MACROS), 0);
  // Mode 0 accepts macro files too, and the same macro may be loaded repeatedly: nothing is
  // refused for a duplicate name until the limit is reached.
  for (int i = 0; i < MAX_MACROS; ++i) ASSERT_EQ(leer_en(*g.doc, b), ARCHIVO_MACRO);
  EXPECT_EQ(leer_en(*g.doc, b), 0);
  // The refused read must leave the macros already loaded in place.
  EXPECT_EQ(contar_macros(*g.doc), MAX_MACROS);
}

TEST(ArchivoFormato, TipoDeArchivoPorSuSegundaPalabra) {
  EXPECT_EQ(tipo_de_archivo(fixture_vacio().b), ARCHIVO_DOCUMENTO);
  EXPECT_EQ(tipo_de_archivo(fixture_macro().b), ARCHIVO_MACRO);
  bytes_archivo raro;
  raro.i32(999).i32(2);
  EXPECT_EQ(tipo_de_archivo(raro.b), ARCHIVO_MACRO);  // the version is not examined here
  // Byte 4 is the low byte of the second word, so the kind changes from 2, a macro, to 3, which is
  // no known kind.
  raro.b[4] = 3;
  EXPECT_EQ(tipo_de_archivo(raro.b), 0);
  // Seven bytes are one short of the two four-byte words needed to decide.
  EXPECT_EQ(tipo_de_archivo(std::vector<uint8_t>(7, 0)), 0);
}

TEST(ArchivoFormato, UnaTablaSinFilasGuardaSusColumnasYNingunValor) {
  fabrica_de_prueba f;
  elem* n = f.numero(1);
  auto* t = static_cast<tabla*>(f.crear_con(TIPO_TABLA, {n}));
  // Just the row count is changed, and the writer is expected to go by it. The expected total is
  // 137 bytes, with no room for a value.
  t->num_filas = 0;
  escritor_binario w;
  ASSERT_EQ(EscribirElemento(w, t), 1);
  // type, columns, rows, the column id, the 88-byte tail and the font record.
  EXPECT_EQ(w.tamano(), 4u + 4 + 4 + 4 + 88 + (4 + 5 + 24));
}

TEST(ArchivoFormato, LaFuenteDeLaEtiquetaVaPorClaseYUnaQueFaltaSeEscribePorDefecto) {
  fabrica_de_prueba f;
  elem* n = f.numero(1);
  delete n->fuente;
  // Cleared after the delete so the writer meets a missing font and not a dangling pointer.
  n->fuente = nullptr;
  escritor_binario w;
  ASSERT_EQ(EscribirElemento(w, n), 1);
  documento_de_prueba g;
  bytes_archivo a = fixture_vacio();
  // The empty document ends where its elements would start, so a record appended to it is read as
  // the first element. This tests one record without building a whole file.
  a.b.insert(a.b.end(), w.datos().begin(), w.datos().end());
  ASSERT_EQ(leer_en(*g.doc, a.b), ARCHIVO_DOCUMENTO);
  ASSERT_NE(g.doc->primero->fuente, nullptr);
  EXPECT_EQ(g.doc->primero->fuente->nombre, "Arial");
  EXPECT_EQ(g.doc->primero->fuente->tamano, 10);
}

TEST(ArchivoFormato, ElEscritorNoEscribeLoQueElLectorRechaza) {
  fabrica_de_prueba f;
  elem* p = f.libre(1, 2);
  escritor_binario w;
  // Each fault is undone before the next one is set, so every refusal has a single cause.
  p->x1 = std::nan("");
  EXPECT_EQ(EscribirElemento(w, p), 0);
  p->x1 = 1;
  p->visible = 7;
  EXPECT_EQ(EscribirElemento(w, p), 0);
  p->visible = VISIBLE_SI;
  p->tipo = TIPO_INTERSECCION;
  EXPECT_EQ(EscribirElemento(w, p), 0);
  // The type tells other code which struct this element is, so the real one is restored while the
  // document still owns it.
  p->tipo = TIPO_PUNTO_LIBRE;
  // A text whose count passes its lines is written with the lines it has, both counts alike.
  auto* t = static_cast<texto*>(reservar_texto(2));
  t->lineas = {"a", "b"};
  // The count claims five lines and the vector has two. Writing 5 would make a reader look for
  // three lines that are not there, so 2 is what must come back.
  t->param1 = 5;
  escritor_binario wt;
  ASSERT_EQ(EscribirElemento(wt, t), 1);
  documento_de_prueba g;
  bytes_archivo a = fixture_vacio();
  a.b.insert(a.b.end(), wt.datos().begin(), wt.datos().end());
  ASSERT_EQ(leer_en(*g.doc, a.b), ARCHIVO_DOCUMENTO);
  EXPECT_EQ(g.doc->primero->param1, 2);
  liberar_elemento(t);
}

TEST(ArchivoFormato, CadenaLargaSeCortaEnUnCaracterYSeLee) {
  fabrica_de_prueba f;
  auto* n = static_cast<nombre*>(f.crear(TIPO_NOMBRE, f.libre(0, 0)));
  n->texto = std::string(997, 'a') + "中中";  // 997 + 6 bytes: cut after the first 中 is 1000
  const std::vector<uint8_t> s = guardar(*f.doc);
  documento_de_prueba g;
  ASSERT_EQ(leer_en(*g.doc, s), ARCHIVO_DOCUMENTO);
  // The expected text stops before the first 中: the cut falls between characters, with no stray
  // bytes of a half-written one.
  EXPECT_EQ(static_cast<nombre*>(g.doc->primero->siguiente)->texto, std::string(997, 'a'));
  // A text whose 1252 bytes would read back as UTF-8 is written as UTF-8.
  n->texto = "Ã©";
  documento_de_prueba h;
  ASSERT_EQ(leer_en(*h.doc, guardar(*f.doc)), ARCHIVO_DOCUMENTO);
  EXPECT_EQ(static_cast<nombre*>(h.doc->primero->siguiente)->texto, "Ã©");
}

// --- Round trips of every type ---

class IdaYVuelta : public ::testing::Test {
 protected:
  // Must stay declared before t, whose initialiser uses it: members are initialised in order of
  // declaration. gtest makes a new fixture object for each test, so changes do not carry over.
  fabrica_de_prueba f;
  todos_los_tipos t{f};
};

TEST_F(IdaYVuelta, CadaTipoAlmacenableEstaEnLaConstruccion) {
  const std::set<int32_t> tipos = todos_los_tipos::tipos(f.doc->primero);
  for (int32_t tipo = 0; tipo < NUM_TIPOS; ++tipo)
    if (es_tipo_almacenable(tipo)) {
      EXPECT_TRUE(tipos.count(tipo)) << "falta el tipo " << tipo;
    }
  EXPECT_EQ(contar_macros(*f.doc), 2);
}

TEST_F(IdaYVuelta, GuardarLeerGuardarDaLosMismosBytes) {
  const std::vector<uint8_t> s1 = guardar(*f.doc);
  // Every type seeds the fuzzer as well.
  if (std::getenv("ZOLT_REGENERAR_FIXTURES"))
    escribir_fichero(std::string(ZOLT_FIXTURES) + "/../../fuzz/corpus/archivo/todos_los_tipos.ZLT",
                     s1);
  documento_de_prueba g;
  ASSERT_EQ(leer_en(*g.doc, s1), ARCHIVO_DOCUMENTO);
  EXPECT_EQ(contar_elementos(g.doc->primero), contar_elementos(f.doc->primero));
  EXPECT_EQ(contar_macros(*g.doc), 2);
  EXPECT_EQ(guardar(*g.doc), s1);
}

TEST_F(IdaYVuelta, EvaluarGuardarLeerEvaluarGuardarDaLosMismosBytes) {
  // Saves computed values instead of freshly built ones, and thereby tests states that the
  // previous round trip does not reach.
  f.evaluar();
  const std::vector<uint8_t> s1 = guardar(*f.doc);
  documento_de_prueba g;
  ASSERT_EQ(leer_en(*g.doc, s1), ARCHIVO_DOCUMENTO);
  // The same visible window: a grid-driven locus sizes itself from it.
  EXPECT_EQ(g.doc->derecha, f.doc->derecha);
  EXPECT_EQ(g.doc->abajo, f.doc->abajo);
  // Evaluating again must change no stored byte. A result that drifts at each evaluation, or
  // depends on something the file does not keep, would show up here.
  evaluar_lista(g.doc->primero, nullptr);
  EXPECT_EQ(guardar(*g.doc), s1);
}

TEST_F(IdaYVuelta, LaCopiaDeUnaImagenEsSuya) {
  const std::vector<uint8_t> s1 = guardar(*f.doc);
  documento_de_prueba g;
  ASSERT_EQ(leer_en(*g.doc, s1), ARCHIVO_DOCUMENTO);
  const elem_bitmap* original = nullptr;
  const elem_bitmap* leido = nullptr;
  // Takes the first bitmap of each document; both lists have the same order, so the two
  // correspond.
  for (elem* e = f.doc->primero; e; e = e->siguiente)
    if (e->tipo == TIPO_BITMAP && !original) original = static_cast<elem_bitmap*>(e);
  for (elem* e = g.doc->primero; e; e = e->siguiente)
    if (e->tipo == TIPO_BITMAP && !leido) leido = static_cast<elem_bitmap*>(e);
  ASSERT_TRUE(original && leido);
  EXPECT_EQ(leido->bitmap->pixeles, original->bitmap->pixeles);
  // The parent must be in g's own list. A link into f's list would have the same contents but
  // belong to another document.
  EXPECT_EQ(leido->padre1, g.doc->primero);
}

// A version-100 macro, saved as version 300 and read again, builds the same construction.
TEST(MacroVersion100, GuardadaComo300ConstruyeLoMismo) {
  // A segment input and a stored midpoint of its own... ends, written by hand in version 100:
  // ids 0 is the segment; with no defining points, the midpoint's parents are points 1 and 2
  // (the two later inputs).
  bytes_archivo a;
  // Version 100, kind 2 for a macro, then three inputs: a segment and two points, which take the
  // ids 0, 1 and 2.
  a.i32(100).i32(2).i32(3).i16(CLASE_SEGMENTO).i16(CLASE_PUNTO).i16(CLASE_PUNTO).cad("m").i32(0);
  a.registro(4).cola_antigua({.id = 3, .p1 = 1, .p2 = 2});
  // Inputs use ids 0 to 2, so the macro's own elements start at 3. This one joins element 3, just
  // made, to input 2.
  a.registro(13).cola_antigua({.id = 4, .p1 = 3, .p2 = 2});
  fabrica_de_prueba f;
  elem* p = f.libre(0, 0);
  elem* q = f.libre(10, 0);
  elem* r = f.libre(0, 10);
  // q is both an end of s and the second input, while r is not on s. Were the ends of s counted as
  // inputs 1 and 2, the parents would be p and q instead of q and r, and the checks would fail.
  elem* s = f.crear(TIPO_SEGMENTO, p, q);
  ASSERT_EQ(leer_en(*f.doc, a.b, MODO_SOLO_MACROS), ARCHIVO_MACRO);
  ASSERT_EQ(f.doc->macros[0].version, 100);

  auto aplicar = [&](const macro& m, bool con_definidores) {
    // The choice is a global array, so it is emptied before use and again after, leaving nothing
    // for a later call to pick up.
    g_elegidos.fill(nullptr);
    g_elegidos[0] = s;
    g_elegidos[1] = q;
    g_elegidos[2] = r;
    if (con_definidores) anadir_puntos_definidores(g_elegidos);
    // New elements are added at the end of the list. Remembering the old last one gives the first
    // new element as its successor.
    elem* ultimo = f.doc->ultimo;
    const int hecho = instanciar_macro(m, {}, 1);
    g_elegidos.fill(nullptr);
    EXPECT_EQ(hecho, 1);
    elem* medio = ultimo->siguiente;
    // Null when too few elements were made, so the caller can assert on both before using them.
    return std::pair{medio, medio ? medio->siguiente : nullptr};
  };
  // Version 100 refers to the chosen elements alone, so the defining points are not added. Version
  // 300 below needs them.
  const auto [m1, s1] = aplicar(f.doc->macros[0], false);
  ASSERT_TRUE(m1 && s1);
  EXPECT_EQ(m1->padre1, q);
  EXPECT_EQ(m1->padre2, r);
  EXPECT_EQ(s1->padre1, m1);
  EXPECT_EQ(s1->padre2, r);

  std::vector<uint8_t> bytes;
  ASSERT_TRUE(escribir_archivo_macro(f.doc->macros[0], bytes));
  ASSERT_EQ(leer_en(*f.doc, bytes), ARCHIVO_MACRO);
  // The reread macro is appended as the second one, and its version shows that writing converted
  // it.
  ASSERT_EQ(f.doc->macros[1].version, 300);
  const auto [m2, s2] = aplicar(f.doc->macros[1], true);
  ASSERT_TRUE(m2 && s2);
  // The same parents as before, although the chosen array now also holds defining points: the ids
  // written for version 300 must allow for them.
  EXPECT_EQ(m2->padre1, q);
  EXPECT_EQ(m2->padre2, r);
  EXPECT_EQ(s2->padre1, m2);
  EXPECT_EQ(s2->padre2, r);
}

}  // namespace
