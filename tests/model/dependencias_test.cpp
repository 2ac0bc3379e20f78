// Dependency marks, ancestor walks, deletion with dependants, the constructible closure, selection.
#include "model/dependencias.h"

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <vector>

#include "tests/comun/aleatoria.h"
#include "tests/comun/construccion.h"
#include "tests/comun/dependencias_literal.h"

namespace {

// Flattens one mark word into a vector: each element in list order, followed at once by its
// sub-elements. The member pointer picks marca or id, so the same comparison serves both words.
std::vector<int32_t> marcas(const elem* cabeza, int32_t elem::*campo = &elem::marca) {
  std::vector<int32_t> v;
  for (const elem* x = cabeza; x; x = x->siguiente) {
    v.push_back(x->*campo);
    para_cada_subelemento(const_cast<elem*>(x), [&](elem* s) { v.push_back(s->*campo); });
  }
  return v;
}

// Identifies the survivors by x1 instead of by address, which lets the lists of two documents
// built alike be compared after a deletion.
std::vector<double> etiquetas(const elem* cabeza) {
  std::vector<double> v;
  for (const elem* x = cabeza; x; x = x->siguiente) v.push_back(x->x1);
  return v;
}

// Walks the whole document and touches every pointer it keeps; under the sanitizer build a
// pointer to a freed record fails here.
void recorrer_todo(const Documento_zolt* d) {
  // The sum exists to give every read a use; the types in the table start at 0, so the check at
  // the end holds whenever the pointers lead to real records.
  int64_t suma = 0;
  auto tocar = [&](const elem* p) {
    if (p) suma += p->tipo;
  };
  const elem* ultimo = nullptr;
  for (const elem* x = d->primero; x; x = x->siguiente) {
    ultimo = x;
    tocar(x->padre1);
    tocar(x->padre2);
    tocar(x->padre3);
    tocar(x->origen_color);
    tocar(x->etiqueta);
    para_cada_referencia(x, tocar);
  }
  // The tail reached by following siguiente must be the one the document keeps; in an empty
  // document both are null.
  EXPECT_EQ(ultimo, d->ultimo);
  for (int i = 0; i < contar_lista(d->trazas); ++i) tocar(d->trazas[static_cast<size_t>(i)]);
  for (int i = 0; i < contar_animados(d->animaciones); ++i)
    tocar(d->animaciones[static_cast<size_t>(i)].elemento);
  EXPECT_GE(suma, 0);
}

// One free point with every kind of link hanging from it: children, a grandchild, a label, a
// number, a colour, and entries in the trace and animation lists. Points b and c and the segment
// between them do not depend on it.
struct caso_borrado : ::testing::Test {
  documento_de_prueba f;
  elem *a, *b, *c, *seg, *medio, *sobre, *num, *coloreado_antes, *lejano;
  nombre* etiqueta_a;
  void SetUp() override {
    coloreado_antes = f.punto(100, 0);  // coloured by a number built later on A
    a = f.punto(1, 0);
    b = f.punto(2, 0);
    c = f.punto(3, 0);
    seg = f.anadir(TIPO_SEGMENTO, a, b);
    medio = f.anadir(TIPO_PUNTO_MEDIO, a, b);
    sobre = f.anadir(TIPO_PUNTO_EN_ELEMENTO, seg);
    etiqueta_a = f.anadir<nombre>(TIPO_NOMBRE, a);
    a->etiqueta = etiqueta_a;
    num = f.anadir(TIPO_DISTANCIA_PUNTO_PUNTO, a, c);
    // This link points forward in the list: the first element takes its colour from one built much
    // later. A single front-to-back pass from the deleted point would go by it before the number
    // is known to depend on that point.
    coloreado_antes->origen_color = num;
    coloreado_antes->esquema_color = 2;
    lejano = f.anadir(TIPO_SEGMENTO, b, c);
    // Each list gets one entry that falls with the point a and one that stays: sobre and lejano in
    // the traces, medio and c in the animations.
    anadir_a_lista(sobre, f.doc->trazas);
    anadir_a_lista(lejano, f.doc->trazas);
    anadir_animado(medio, f.doc->animaciones);
    anadir_animado(c, f.doc->animaciones);
  }
};

// Deleting a takes seg, medio, the label and num as children, sobre through seg, and the coloured
// point through num. Of nine elements three remain: b, c and lejano.
TEST_F(caso_borrado, PuntoLibreConTodoLoQueDependeDeEl) {
  eliminar_con_dependientes(a);
  EXPECT_EQ((std::set<elem*>{f.doc->primero, f.doc->primero->siguiente,
                             f.doc->primero->siguiente->siguiente}),
            (std::set<elem*>{b, c, lejano}));
  EXPECT_EQ(contar_elementos(f.doc->primero), 3);
  EXPECT_EQ(f.doc->ultimo, lejano);
  EXPECT_EQ(contar_lista(f.doc->trazas), 1);
  // The surviving entry has moved down to slot 0, since the lists are read up to their first empty
  // slot and may not keep a gap.
  EXPECT_EQ(f.doc->trazas[0], lejano);
  EXPECT_EQ(contar_animados(f.doc->animaciones), 1);
  EXPECT_EQ(f.doc->animaciones[0].elemento, c);
  recorrer_todo(f.doc);
}

// eliminar_elemento removes just the element it is given. Its dependants stay in the list, and
// their pointers to it become null.
TEST_F(caso_borrado, DirectoDejaLaEtiquetaSinDuenoYNadaApuntaAlBorrado) {
  eliminar_elemento(num);
  // The coloured point keeps its fixed colour and loses the scheme.
  EXPECT_EQ(coloreado_antes->origen_color, nullptr);
  EXPECT_EQ(coloreado_antes->esquema_color, 0);
  eliminar_elemento(a);
  EXPECT_EQ(etiqueta_a->padre1, nullptr);
  // Clearing the owner is not enough to pass: the label must also still be linked in the
  // document's list.
  bool sigue = false;
  for (elem* x = f.doc->primero; x; x = x->siguiente) sigue = sigue || x == etiqueta_a;
  EXPECT_TRUE(sigue);
  EXPECT_EQ(seg->padre1, nullptr);  // nothing left points at the freed point
  recorrer_todo(f.doc);
  // Here the label has no owner left, so its removal has no back pointer to clear.
  eliminar_elemento(etiqueta_a);
  recorrer_todo(f.doc);
}

// The link between owner and label runs both ways; removing the label must null the owner's side
// or the point would keep a freed address.
TEST_F(caso_borrado, SoloLaEtiquetaLimpiaASuDueno) {
  eliminar_elemento(etiqueta_a);
  EXPECT_EQ(a->etiqueta, nullptr);
  recorrer_todo(f.doc);
}

// A lone element is head and tail at once, so both document pointers must become null. Then
// deleting the tail of two must move ultimo back to q and end the list there.
TEST(Borrado, UnicoElementoYCola) {
  documento_de_prueba f;
  elem* p = f.punto();
  eliminar_elemento(p);
  EXPECT_EQ(f.doc->primero, nullptr);
  EXPECT_EQ(f.doc->ultimo, nullptr);

  elem* q = f.punto();
  elem* r = f.punto();
  eliminar_elemento(r);
  EXPECT_EQ(f.doc->primero, q);
  EXPECT_EQ(f.doc->ultimo, q);
  EXPECT_EQ(q->siguiente, nullptr);
}

// Axes and coordinates own records that are not in the main list, yet traces, animations, parents
// and colours can point at them. Deleting the owner must clean up those references as well as the
// ones to the owner itself.
TEST(Borrado, LasPartesSalenDeTrazasYAnimaciones) {
  documento_de_prueba f;
  elem* o = f.punto();
  auto* ej = f.anadir<ejes>(TIPO_EJES, o);
  // The parent is the x axis itself, not the axes element, so a search for ej alone would miss
  // this reference.
  elem* sobre_eje = f.anadir(TIPO_PUNTO_EN_ELEMENTO, ej->eje_x);
  anadir_a_lista(ej->eje_x, f.doc->trazas);
  anadir_animado(ej->eje_y, f.doc->animaciones);
  auto* co = f.anadir<coordenadas>(TIPO_COORDENADAS_PUNTO, o, ej);
  elem* coloreado = f.punto();
  coloreado->origen_color = co->coord_x;
  eliminar_elemento(ej);
  EXPECT_EQ(contar_lista(f.doc->trazas), 0);
  EXPECT_EQ(contar_animados(f.doc->animaciones), 0);
  EXPECT_EQ(sobre_eje->padre1, nullptr);
  EXPECT_EQ(co->padre2, nullptr);
  eliminar_elemento(co);
  EXPECT_EQ(coloreado->origen_color, nullptr);
  recorrer_todo(f.doc);
}

// The marks travel from a to the polygon, to its side, to the point on that side, to the number,
// by colour back to antes, and on to the midpoint built on antes.
TEST(Marcas, DependientesDejanLaMarcaPropiaYSiguenColores) {
  documento_de_prueba f;
  elem* antes = f.punto();
  elem* a = f.punto();
  auto* pol = f.poligono_de({a, f.punto(), f.punto()});
  elem* sobre_lado = f.anadir(TIPO_PUNTO_EN_ELEMENTO, &pol->lados[1]);
  elem* num = f.anadir(TIPO_DISTANCIA_PUNTO_PUNTO, a, sobre_lado);
  antes->origen_color = num;
  elem* sobre_antes = f.anadir(TIPO_PUNTO_MEDIO, antes, antes);
  elem* ajeno = f.punto();

  // A starting value of 7 would show any write to the seed's own mark, whether 0 or 1; the walk
  // must leave it as it was.
  a->marca = 7;
  marcar_dependientes(a);
  EXPECT_EQ(a->marca, 7);
  EXPECT_EQ(pol->marca, 1);
  EXPECT_EQ(pol->lados[2].marca, 1);
  EXPECT_EQ(sobre_lado->marca, 1);
  EXPECT_EQ(num->marca, 1);
  EXPECT_EQ(antes->marca, 1);  // coloured by a dependant, though it stands first
  EXPECT_EQ(sobre_antes->marca, 1);
  EXPECT_EQ(ajeno->marca, 0);
}

// The linear method must give exactly the marks of the restarting walks, from any starting
// marks, on both mark words.
TEST(Marcas, IgualQueLosRecorridosQueReempiezan) {
  for (unsigned semilla = 1; semilla <= 60; ++semilla) {
    documento_de_prueba f1, f2;
    // Sizes go from 40 to 100 in steps of 10: seed 7 gives 40, seed 13 gives 100.
    const int n = 40 + static_cast<int>(semilla % 7) * 10;
    construccion_aleatoria(f1, n, semilla, semilla % 3 == 0 ? 0.0 : 0.15);
    g_doc_actual = f2.doc;
    construccion_aleatoria(f2, n, semilla, semilla % 3 == 0 ? 0.0 : 0.15);
    std::mt19937 g(semilla * 7919u);
    std::vector<elem*> l1, l2;
    for (elem* x = f1.doc->primero; x; x = x->siguiente) l1.push_back(x);
    for (elem* x = f2.doc->primero; x; x = x->siguiente) l2.push_back(x);
    for (int pasada = 0; pasada < 3; ++pasada) {
      // The middle pass works on id and the other two on marca, so the same constructions serve
      // both words.
      const bool con_id = pasada == 1;
      auto campo = con_id ? &elem::id : &elem::marca;
      for (size_t i = 0; i < l1.size(); ++i) {
        // Each element starts with 1 at a chance of 8 in 100, with the same value in both
        // documents. Marks already present can spread or stop a walk, and both methods must treat
        // them alike.
        const int32_t v = std::bernoulli_distribution(0.08)(g) ? 1 : 0;
        literal::marcar(l1[i], campo, v);
        literal::marcar(l2[i], campo, v);
      }
      // An index is drawn instead of a pointer because the two documents hold different records;
      // the same position names the matching element in each.
      const size_t k = std::uniform_int_distribution<size_t>(0, l1.size() - 1)(g);
      g_doc_actual = f1.doc;
      literal::marcar_dependientes(f1.doc->primero, l1[k], campo);
      g_doc_actual = f2.doc;
      if (con_id) marcar_dependientes_id(l2[k]);
      else marcar_dependientes(l2[k]);
      // A second seed in succession, as a drag marks two parents.
      const size_t k2 = std::uniform_int_distribution<size_t>(0, l1.size() - 1)(g);
      g_doc_actual = f1.doc;
      literal::marcar_dependientes(f1.doc->primero, l1[k2], campo);
      g_doc_actual = f2.doc;
      // Nothing is cleared between the two seeds, so the second walk starts from the marks the
      // first one left.
      if (con_id) marcar_dependientes_id(l2[k2]);
      else marcar_dependientes(l2[k2]);
      ASSERT_EQ(marcas(f1.doc->primero, campo), marcas(f2.doc->primero, campo))
          << "seed " << semilla << " pass " << pasada;
    }
    // Locals are destroyed in reverse order, f2 first, so the global is left on the document that
    // goes last.
    g_doc_actual = f1.doc;
  }
}

TEST(Borrado, SeleccionadosIgualQueElRecorridoQueReempieza) {
  for (unsigned semilla = 1; semilla <= 40; ++semilla) {
    documento_de_prueba f1, f2;
    construccion_aleatoria(f1, 80, semilla, 0.1);
    g_doc_actual = f2.doc;
    construccion_aleatoria(f2, 80, semilla, 0.1);
    std::mt19937 g(semilla);
    elem* x2 = f2.doc->primero;
    // One draw sets both flags. x2 advances without a test of its own, which relies on the two
    // lists having the same length.
    for (elem* x = f1.doc->primero; x; x = x->siguiente, x2 = x2->siguiente)
      x->seleccionado = x2->seleccionado = std::bernoulli_distribution(0.05)(g);
    // The reference leaves colour sources dangling; it is only compared, never walked.
    for (elem* x = f1.doc->primero; x; x = x->siguiente) x->origen_color = nullptr;
    for (elem* x = f2.doc->primero; x; x = x->siguiente) x->origen_color = nullptr;
    g_doc_actual = f1.doc;
    literal::eliminar_seleccionados(f1.doc);
    // The global still names the first document here; the one to work on is passed as the
    // argument.
    eliminar_seleccionados(f2.doc);
    ASSERT_EQ(etiquetas(f1.doc->primero), etiquetas(f2.doc->primero)) << semilla;
    recorrer_todo(f2.doc);
  }
}

TEST(Borrado, SeleccionadosConColoresNoDejaPunterosSueltos) {
  documento_de_prueba f;
  construccion_aleatoria(f, 300, 99, 0.3);
  int i = 0;
  // Selects positions 3, 20, 37 and so on, counted from 0. Colour sources are kept this time, so
  // the walk afterwards also covers those that pointed at deleted elements.
  for (elem* x = f.doc->primero; x; x = x->siguiente) x->seleccionado = (i++ % 17) == 3;
  eliminar_seleccionados(f.doc);
  recorrer_todo(f.doc);
  EXPECT_EQ(contar_seleccionados(f.doc->primero), 0);
}

// Every midpoint has the previous one as both parents. A recursive walk would go 100000 calls
// deep, and one that did not stop at marked elements would double its paths at each level.
TEST(Ascendientes, CadenaLargaSinDesbordarLaPila) {
  documento_de_prueba f;
  elem* p = f.punto();
  elem* primero = p;
  for (int i = 0; i < 100000; ++i) p = f.anadir(TIPO_PUNTO_MEDIO, p, p);
  marcar_ascendientes(p);
  EXPECT_EQ(primero->id, 1);
  // The walk marks the ancestors and not the element it starts from.
  EXPECT_EQ(p->id, 0);
  desmarcar_todo_id();
  marcar_ascendientes_arrastre(p);
  EXPECT_EQ(primero->id, 1);
}

// giro has c, b and num as parents and otro as colour source, while a can be reached only through
// num. The mark on a therefore tells whether a walk went through the number.
TEST(Ascendientes, ParadaArrastreYColores) {
  documento_de_prueba f;
  elem* a = f.punto();
  elem* b = f.punto();
  elem* c = f.punto();
  elem* num = f.anadir(TIPO_DISTANCIA_PUNTO_PUNTO, a, b);
  elem* giro = f.anadir(TIPO_PUNTO_GIRO, c, b, num);
  elem* otro = f.punto();
  giro->origen_color = otro;
  marcar_ascendientes(giro);
  EXPECT_EQ((std::vector<int32_t>{a->id, b->id, c->id, num->id, otro->id}),
            (std::vector<int32_t>{1, 1, 1, 1, 1}));

  desmarcar_todo_id();
  // The two remaining slots are null and end the list. The stop element is neither marked nor
  // passed, so a stays 0, while b is still reached straight from giro.
  std::array<elem*, 3> parada{num};
  marcar_ascendientes_hasta(giro, parada);
  EXPECT_EQ((std::vector<int32_t>{a->id, b->id, c->id, num->id, otro->id}),
            (std::vector<int32_t>{0, 1, 1, 0, 1}));

  desmarcar_todo_id();
  marcar_ascendientes_arrastre(giro);  // numbers and colour sources are not followed
  EXPECT_EQ((std::vector<int32_t>{a->id, b->id, c->id, num->id, otro->id}),
            (std::vector<int32_t>{0, 1, 1, 0, 0}));

  desmarcar_todo_id();
  // sobre is the point that drives the locus, on a segment from a to c. If the drag walk followed
  // it, both sobre and a would be marked.
  elem* sobre = f.anadir(TIPO_PUNTO_EN_ELEMENTO, f.anadir(TIPO_SEGMENTO, a, c));
  elem* lugar_e = f.anadir(TIPO_LUGAR_GEOMETRICO, giro, sobre);
  marcar_ascendientes_arrastre(lugar_e);  // a locus follows only what it traces
  EXPECT_EQ(giro->id, 1);
  EXPECT_EQ(sobre->id, 0);
  EXPECT_EQ(a->id, 0);
}

// An element is constructible when all it rests on is. circ and num_fuera need c, which is not
// given; the polygon passes because its third vertex, medio, follows from a and b.
TEST(Construibles, DesdeDosPuntos) {
  documento_de_prueba f;
  elem* a = f.punto();
  elem* b = f.punto();
  elem* c = f.punto();
  elem* seg = f.anadir(TIPO_SEGMENTO, a, b);
  elem* medio = f.anadir(TIPO_PUNTO_MEDIO, a, b);
  elem* circ = f.anadir(TIPO_CIRCUNF_RADIO_CENTRO, a, c, b);
  elem* sobre = f.anadir(TIPO_PUNTO_EN_ELEMENTO, seg);
  auto* pol = f.poligono_de({a, b, medio});
  elem* sobre_lado = f.anadir(TIPO_PUNTO_EN_ELEMENTO, &pol->lados[0]);
  elem* num_fuera = f.anadir(TIPO_DISTANCIA_PUNTO_PUNTO, a, c);
  elem* coloreado = f.anadir(TIPO_PUNTO_MEDIO, a, medio);
  // Both parents of this midpoint are constructible but its colour source is not, which keeps it
  // out along with the midpoint built on it.
  coloreado->origen_color = num_fuera;
  elem* tras_coloreado = f.anadir(TIPO_PUNTO_MEDIO, coloreado, b);

  std::array<elem*, 4> l{a, b};
  marcar_construibles(l);
  EXPECT_EQ((std::vector<int32_t>{seg->marca, medio->marca, circ->marca, sobre->marca, pol->marca,
                                  sobre_lado->marca, num_fuera->marca, coloreado->marca,
                                  tras_coloreado->marca}),
            (std::vector<int32_t>{1, 1, 0, 1, 1, 1, 0, 0, 0}));
  EXPECT_EQ(pol->lados[0].marca, 0);  // the closure marks the element only
  // The caller's list is input only: after the call it still holds a and b followed by nulls.
  EXPECT_EQ((std::vector<elem*>(l.begin(), l.end())), (std::vector<elem*>{a, b, nullptr, nullptr}));
}

// The 12000 results are more than the 10001 slots of the list, so the closure cannot be gathered
// there. The sum over 12002 elements also shows that the two starting points add no mark.
TEST(Construibles, MuchosElementosNoDesbordanLaLista) {
  documento_de_prueba f;
  elem* a = f.punto();
  elem* b = f.punto();
  for (int i = 0; i < 12000; ++i) f.anadir(TIPO_PUNTO_MEDIO, a, b);
  std::vector<elem*> l(10001, nullptr);
  l[0] = a;
  l[1] = b;
  marcar_construibles(l);
  int n = 0;
  for (elem* x = f.doc->primero; x; x = x->siguiente) n += x->marca;
  EXPECT_EQ(n, 12000);
  EXPECT_EQ(contar_lista(l), 2);
}

TEST(Seleccion, ContarListarYTextos) {
  documento_de_prueba f;
  elem* a = f.punto();
  elem* propia = f.anadir(TIPO_NOMBRE, a);
  propia->param1 = 1;
  elem* dentro = f.anadir(TIPO_NOMBRE, a);
  dentro->param1 = 0;
  elem* b = f.punto();
  // Four elements exist and three end up counted; param1 is what tells the two names apart.
  seleccionar_todo(1);
  EXPECT_EQ(contar_seleccionados(f.doc->primero), 3);  // the name shown inside its element
  EXPECT_EQ(hay_texto_seleccionado(f.doc->primero), 1);
  std::array<elem*, 3> solo{b};
  // The given list replaces the earlier selection instead of adding to it: the name is no longer
  // selected and b alone remains.
  seleccionar_lista(solo);
  EXPECT_EQ(hay_texto_seleccionado(f.doc->primero), 0);
  std::vector<elem*> lista;
  EXPECT_EQ(listar_seleccionados(f.doc->primero, lista), 1);
  // The vector is sized by the call to the count plus one, with a null after the last element
  // found.
  EXPECT_EQ(lista, (std::vector<elem*>{b, nullptr}));
  elem* primero = nullptr;
  EXPECT_EQ(buscar_primer_seleccionado(f.doc->primero, primero), 1);
  EXPECT_EQ(primero, b);
  seleccionar_todo(0);
  EXPECT_EQ(buscar_primer_seleccionado(f.doc->primero, primero), 0);
}

// The three points take 1 to 3. The polygon is 4 and its sides 5 to 7, the axes 8 with parts 9 and
// 10, the coordinates 11 with parts 12 and 13.
TEST(Numeracion, PartesJustoTrasSuDueno) {
  documento_de_prueba f;
  elem* o = f.punto();
  auto* pol = f.poligono_de({o, f.punto(), f.punto()});
  auto* ej = f.anadir<ejes>(TIPO_EJES, o);
  auto* co = f.anadir<coordenadas>(TIPO_COORDENADAS_PUNTO, o, ej);
  numerar_elementos(f.doc->primero);
  EXPECT_EQ((std::vector<int32_t>{o->id, pol->id, pol->lados[0].id, pol->lados[2].id, ej->id,
                                  ej->eje_x->id, ej->eje_y->id, co->id, co->coord_x->id,
                                  co->coord_y->id}),
            (std::vector<int32_t>{1, 4, 5, 7, 8, 9, 10, 11, 12, 13}));
}

// The link is accepted from either side: a is a parent of the circle and sobre is its child.
// es_primer_padre is narrower and looks at padre1, so the grandparent a does not count.
TEST(Relaciones, LigadosYPrimerPadre) {
  documento_de_prueba f;
  elem* a = f.punto();
  elem* circ = f.anadir(TIPO_CIRCUNF_CENTRO_PUNTO, f.punto(), a);
  elem* sobre = f.anadir(TIPO_PUNTO_EN_ELEMENTO, circ);
  EXPECT_EQ(estan_ligados(a, circ), 1);
  EXPECT_EQ(estan_ligados(sobre, circ), 1);
  EXPECT_EQ(estan_ligados(f.punto(), circ), 0);
  EXPECT_EQ(es_primer_padre(circ, sobre), 1);
  EXPECT_EQ(es_primer_padre(a, sobre), 0);
  // The centre is created in the same statement as the circle but before it, so the list runs a,
  // centre, circle. The head has no predecessor and gives null.
  EXPECT_EQ(buscar_elemento_anterior(circ), a->siguiente);
  EXPECT_EQ(buscar_elemento_anterior(f.doc->primero), nullptr);
}

}  // namespace
