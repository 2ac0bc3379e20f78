// Macros: what a definition stores, how instancing binds it to picked inputs, and the limits.
#include "model/macros.h"

#include <gtest/gtest.h>

#include "model/copias.h"
#include "model/dependencias.h"
#include "model/expresiones.h"
#include "tests/comun/fabrica_prueba.h"

namespace {

// Checks macros from end to end. The fixture builds a small figure in a test document, definir
// stores a macro in that document, and aplicar replays it on other picks and hands back what was
// appended. Picks travel through the global g_elegidos, so aplicar clears it before and after use.
// A stored element names its parents by number: the inputs come first, then the defining points
// appended to them, then the stored elements. Expected ids below follow from that order.
class Macros : public ::testing::Test {
 protected:
  fabrica_de_prueba f;

  // g_elegidos is global and outlives the fixture; without this, the next test could find pointers
  // to elements of a document already gone.
  void TearDown() override { g_elegidos.fill(nullptr); }

  // Defines from inputs (their defining points appended) and finals, as the manager does.
  int definir(std::vector<elem*> iniciales, std::vector<elem*> finales,
              const std::string& nombre = "m") {
    // Counted before the resize, because definir_macro takes the number of picked inputs apart
    // from the list, which by then also holds padding and appended points.
    const int n = static_cast<int>(iniciales.size());
    // The null slots are the room where the defining points are appended.
    iniciales.resize(iniciales.size() + 64, nullptr);
    anadir_puntos_definidores(iniciales);
    // The list of finals is handed over closed by a null entry.
    finales.push_back(nullptr);
    return definir_macro(nombre, iniciales, finales, n);
  }
  // Applies the macro to the picked inputs; returns the first element it appended.
  elem* aplicar(const macro& m, std::vector<elem*> entradas, int ocultar = 1,
                punto_mundo clic = {}) {
    g_elegidos.fill(nullptr);
    for (size_t i = 0; i < entradas.size(); ++i) g_elegidos[i] = entradas[i];
    // A macro of version 100 is instanced with the picks alone, without their defining points.
    if (m.version != 100) anadir_puntos_definidores(g_elegidos);
    // The tail is noted first so that its successor is the first appended element. The document
    // must already hold an element, which the picked inputs ensure.
    elem* antes = f.doc->ultimo;
    const int hecho = instanciar_macro(m, clic, ocultar);
    g_elegidos.fill(nullptr);
    return hecho ? antes->siguiente : nullptr;
  }
  // Needs at least one macro defined: with a count of 0 the index would be -1 turned into a huge
  // size_t.
  const macro& ultima() { return f.doc->macros[static_cast<size_t>(contar_macros() - 1)]; }
};

TEST_F(Macros, PuntoMedioDeDosPuntos) {
  elem* a = f.libre(0, 0);
  elem* b = f.libre(10, 0);
  elem* m = f.crear(TIPO_PUNTO_MEDIO, a, b);
  m->color = 0x123456;
  m->estilo = 3;
  ASSERT_EQ(definir({a, b}, {m}), 1);
  const macro& mac = ultima();
  EXPECT_EQ(mac.version, 300);
  EXPECT_EQ(mac.clases_iniciales, (std::vector<int16_t>{CLASE_PUNTO, CLASE_PUNTO}));
  ASSERT_NE(mac.lista, nullptr);
  EXPECT_EQ(mac.lista->siguiente, nullptr);
  // The inputs a and b hold ids 0 and 1, so the first stored element gets 2.
  EXPECT_EQ(mac.lista->id, 2);
  EXPECT_EQ(mac.lista->id_padre1, 0);
  EXPECT_EQ(mac.lista->id_padre2, 1);
  // The stored copy keeps only parent ids; a pointer here would tie the macro to the original
  // figure.
  EXPECT_EQ(mac.lista->padre1, nullptr);

  elem* p = f.libre(4, 4);
  elem* q = f.libre(8, 0);
  elem* nuevo = aplicar(mac, {p, q});
  ASSERT_NE(nuevo, nullptr);
  EXPECT_EQ(nuevo->tipo, TIPO_PUNTO_MEDIO);
  EXPECT_EQ(nuevo->padre1, p);
  EXPECT_EQ(nuevo->padre2, q);
  EXPECT_EQ(nuevo->color, 0x123456);
  EXPECT_EQ(nuevo->estilo, 3);
  EXPECT_EQ(nuevo->visible, VISIBLE_SI);
  EXPECT_EQ(f.doc->ultimo, nuevo);
  EXPECT_EQ(nuevo->siguiente, nullptr);
}

TEST_F(Macros, UnSegmentoTraeSusExtremos) {
  elem* a = f.libre(0, 0);
  elem* b = f.libre(10, 0);
  elem* s = f.crear(TIPO_SEGMENTO, a, b);
  elem* med = f.crear(TIPO_MEDIATRIZ, a, b);
  ASSERT_EQ(definir({s}, {med}), 1);
  const macro& mac = ultima();
  // One pick makes three entries: the segment is 0 and its end points are 1 and 2. The bisector is
  // therefore 3, and its parents are 1 and 2 although neither point was picked.
  EXPECT_EQ(entradas_de_macro(mac), 3);
  EXPECT_EQ(mac.lista->id, 3);
  EXPECT_EQ(mac.lista->id_padre1, 1);
  EXPECT_EQ(mac.lista->id_padre2, 2);
  elem* p = f.libre(0, 5);
  elem* q = f.libre(5, 9);
  elem* t = f.crear(TIPO_SEGMENTO, p, q);
  elem* nueva = aplicar(mac, {t});
  ASSERT_NE(nueva, nullptr);
  EXPECT_EQ(nueva->padre1, p);
  EXPECT_EQ(nueva->padre2, q);
}

TEST_F(Macros, EntradasDeLaMismaClaseYOtroTipo) {
  // A circle by centre and point, and a point; the final uses the circle and its centre.
  elem* centro = f.libre(0, 0);
  elem* c = f.crear(TIPO_CIRCUNF_CENTRO_PUNTO, centro, f.libre(10, 0));
  elem* p = f.libre(20, 0);
  elem* medio = f.crear(TIPO_PUNTO_MEDIO, p, centro);
  elem* inv = f.crear(TIPO_PUNTO_INVERSO, c, p);
  ASSERT_EQ(definir({c, p}, {medio, inv}), 1);
  // Applied to a circle given by its centre alone.
  elem* z = f.libre(100, 100);
  // A different circle type from the one in the definition, yet accepted, since inputs are matched
  // by class.
  elem* c16 = f.crear(TIPO_CIRCUNF_CENTRO, z, nullptr, nullptr, {100, 100}, {105, 100});
  elem* r = f.libre(120, 100);
  elem* nuevo = aplicar(ultima(), {c16, r});
  ASSERT_NE(nuevo, nullptr);
  EXPECT_EQ(nuevo->padre1, r);
  EXPECT_EQ(nuevo->padre2, z);
  ASSERT_NE(nuevo->siguiente, nullptr);
  EXPECT_EQ(nuevo->siguiente->padre1, c16);
  EXPECT_EQ(nuevo->siguiente->padre2, r);
  f.evaluar();
  EXPECT_EQ(nuevo->definido, 1);
  // Midpoint of r at x = 120 and z at x = 100.
  EXPECT_DOUBLE_EQ(nuevo->x1, 110);
}

TEST_F(Macros, IntermediosOcultosSegunLaOpcion) {
  elem* a = f.libre(0, 0);
  elem* b = f.libre(10, 0);
  elem* c = f.libre(0, 10);
  elem* recta = f.crear(TIPO_RECTA_DOS_PUNTOS, a, b);
  elem* perp = f.crear(TIPO_RECTA_PERPENDICULAR, recta, c);
  ASSERT_EQ(definir({a, b, c}, {perp}), 1);
  const macro& mac = ultima();
  ASSERT_NE(mac.lista, nullptr);
  // The line was not among the finals, only needed by one, so it is stored as internal; the
  // perpendicular is a final and stays visible.
  EXPECT_EQ(mac.lista->visible, VISIBLE_INTERNO);
  EXPECT_EQ(mac.lista->siguiente->visible, VISIBLE_SI);
  elem *p = f.libre(1, 1), *q = f.libre(2, 1), *r = f.libre(1, 3);
  elem* oculta = aplicar(mac, {p, q, r}, 1);
  ASSERT_NE(oculta, nullptr);
  EXPECT_EQ(oculta->visible, VISIBLE_INTERNO);
  EXPECT_EQ(oculta->siguiente->padre1, oculta);
  elem* vista = aplicar(mac, {p, q, r}, 0);
  ASSERT_NE(vista, nullptr);
  EXPECT_EQ(vista->visible, VISIBLE_SI);
}

TEST_F(Macros, EtiquetasEnElClicSalvoLasOcultas) {
  elem* a = f.libre(0, 0);
  elem* b = f.libre(10, 0);
  elem* d = f.crear(TIPO_DISTANCIA_PUNTO_PUNTO, a, b);
  d->x2 = 7;
  d->y2 = 8;
  elem* oculta = f.crear(TIPO_DISTANCIA_PUNTO_PUNTO, b, a);
  oculta->visible = VISIBLE_OCULTO;
  oculta->x2 = 3;
  oculta->y2 = 4;
  ASSERT_EQ(definir({a, b}, {d, oculta}), 1);
  // ocultar is 0 here, so the hidden final will also be shown; the click at (55, 66) should move
  // only the label that was visible when stored.
  elem* n = aplicar(ultima(), {f.libre(1, 1), f.libre(2, 2)}, 0, {55, 66});
  ASSERT_NE(n, nullptr);
  EXPECT_EQ(n->x2, 55);
  EXPECT_EQ(n->y2, 66);
  // The anchor test reads the stored visibility, before the option shows the clone.
  EXPECT_EQ(n->siguiente->x2, 3);
  EXPECT_EQ(n->siguiente->y2, 4);
  EXPECT_EQ(n->siguiente->visible, VISIBLE_SI);
}

TEST_F(Macros, SoloSeGuardaLoQueNecesitanLosFinales) {
  elem* a = f.libre(0, 0);
  elem* b = f.libre(10, 0);
  f.crear(TIPO_SEGMENTO, a, b);  // constructible, not needed
  elem* m = f.crear(TIPO_PUNTO_MEDIO, a, b);
  ASSERT_EQ(definir({a, b}, {m}), 1);
  EXPECT_EQ(contar_elementos(ultima().lista), 1);
}

TEST_F(Macros, LasMarcasSeRecalculanYLosFinalesNoConstruiblesSeQuitan) {
  elem* a = f.libre(0, 0);
  elem* b = f.libre(10, 0);
  elem* otro = f.libre(5, 5);
  elem* m = f.crear(TIPO_PUNTO_MEDIO, a, b);
  elem* ajeno = f.crear(TIPO_PUNTO_MEDIO, a, otro);
  // Marks a drag left behind: everything marked.
  for (elem* x = f.doc->primero; x; x = x->siguiente) x->marca = 1;
  // ajeno hangs from otro, which is no input, so it is dropped and the definition still succeeds
  // with m. Trusting the stale marks would have kept both.
  ASSERT_EQ(definir({a, b}, {m, ajeno}), 1);
  EXPECT_EQ(contar_elementos(ultima().lista), 1);
  EXPECT_EQ(ultima().lista->id_padre2, 1);
  const int antes = contar_macros();
  // With its only final dropped nothing is left to store, so the definition fails and the count
  // stays put.
  EXPECT_EQ(definir({a, b}, {ajeno}), 0);
  EXPECT_EQ(contar_macros(), antes);
}

TEST_F(Macros, UnaParteDeUnaEntradaNoSeGuardaConUnIdAjeno) {
  elem *a = f.libre(0, 0), *b = f.libre(10, 0), *c = f.libre(0, 10);
  auto* pol = static_cast<poligono*>(f.crear_con(TIPO_POLIGONO, {a, b, c}));
  elem* en_lado = f.sobre(&pol->lados[1], 0.5);
  elem* m = f.crear(TIPO_PUNTO_MEDIO, a, b);
  // The point on the input's side would be stored naming no input: it is left out.
  ASSERT_EQ(definir({pol, a, b}, {en_lado, m}), 1);
  EXPECT_EQ(contar_elementos(ultima().lista), 1);
  EXPECT_EQ(ultima().lista->tipo, TIPO_PUNTO_MEDIO);
  // Without the midpoint there is no other final to keep, so the whole definition is refused.
  EXPECT_EQ(definir({pol}, {en_lado}), 0);
}

TEST_F(Macros, CienMacrosEsElLimite) {
  elem* a = f.libre(0, 0);
  elem* b = f.libre(10, 0);
  elem* m = f.crear(TIPO_PUNTO_MEDIO, a, b);
  for (int i = 0; i < MAX_MACROS; ++i) ASSERT_EQ(definir({a, b}, {m}), 1);
  EXPECT_EQ(contar_macros(), MAX_MACROS);
  EXPECT_EQ(definir({a, b}, {m}), 0);
  EXPECT_EQ(contar_macros(), MAX_MACROS);
  LiberarMacrosDocumento(f.doc);
  EXPECT_EQ(contar_macros(), 0);
}

TEST_F(Macros, LasPartesDeUnClonSeMuestranYLasCoordenadasExisten) {
  elem* o = f.libre(0, 0);
  elem* p = f.libre(3, 4);
  elem* e = f.crear(TIPO_EJES, o);
  auto* co = static_cast<coordenadas*>(f.crear(TIPO_COORDENADAS_PUNTO, p, e));
  // The original is given a hidden part without a value, so the checks can tell a reset part from
  // a copied one.
  co->coord_x->visible = VISIBLE_OCULTO;
  co->coord_x->param1 = VALOR_INDEFINIDO;
  e->id = 5;
  auto* clon = static_cast<coordenadas*>(clonar_elemento(co));
  ASSERT_NE(clon, nullptr);
  EXPECT_EQ(clon->coord_x->visible, VISIBLE_SI);
  EXPECT_EQ(clon->coord_x->param1, VALOR_EXISTE);
  EXPECT_EQ(clon->padre1, nullptr);
  EXPECT_EQ(clon->id_padre2, co->id_padre2);
  // The clone was never linked into the document, so the test releases it itself.
  liberar_elemento(clon);
}

TEST_F(Macros, SinLasEntradasJustasNoSeAplica) {
  elem* a = f.libre(0, 0);
  elem* b = f.libre(10, 0);
  ASSERT_EQ(definir({a, b}, {f.crear(TIPO_PUNTO_MEDIO, a, b)}), 1);
  const int antes = contar_elementos(f.doc->primero);
  // A two-input macro given one point: nothing is appended, as the count at the end confirms.
  EXPECT_EQ(aplicar(ultima(), {a}), nullptr);
  // One entry more would answer for the stored element's own id.
  EXPECT_EQ(aplicar(ultima(), {a, b, a}), nullptr);
  EXPECT_EQ(contar_elementos(f.doc->primero), antes);
}

TEST_F(Macros, UnCalculoLlevaSusCodigosYSusOperandos) {
  elem* a = f.libre(0, 0);
  elem* b = f.libre(3, 4);
  elem* d = f.crear(TIPO_DISTANCIA_PUNTO_PUNTO, a, b);
  auto* k = f.anadir<funcion>(TIPO_CALCULO);
  k->fuente = new tFont{};
  elem* const medidas[] = {d};
  // The letter A stands for the first measure in the list, here d.
  ASSERT_EQ(compilar_en_funcion(*k, "A*2", medidas, {}, FUNCION_CALCULO), 1);
  // Only the calculation is a final; the distance it reads is stored because it is needed, and
  // comes first.
  ASSERT_EQ(definir({a, b}, {k}), 1);
  auto* n = static_cast<funcion*>(aplicar(ultima(), {f.libre(1, 1), f.libre(1, 2)}));
  ASSERT_NE(n, nullptr);
  auto* nk = static_cast<funcion*>(n->siguiente);
  ASSERT_EQ(nk->tipo, TIPO_CALCULO);
  // The operand must be the new distance, not d; otherwise the copy would go on measuring the
  // original points.
  EXPECT_EQ(nk->operandos[0], n);
  EXPECT_EQ(nk->postfijo, k->postfijo);
  EXPECT_EQ(nk->expresion, "A*2");
  EXPECT_EQ(nk->num_medidas, 1);
}

}  // namespace
