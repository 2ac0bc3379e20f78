// Element ids, allocation by type, the content copy, sub-element set-up, replacement.
#include "model/copias.h"

#include <gtest/gtest.h>

#include <climits>
#include <sstream>
#include <unordered_map>
#include <vector>

#include "model/dependencias.h"
#include "tests/comun/construccion.h"

namespace {

// Empties the picked inputs before and after each test that touches them.
struct elegidos_vacios {
  // g_elegidos is a global that buscar_por_id consults before the list, so an entry left behind
  // would change what other tests find. Emptying it in the destructor also covers a test that
  // returns early from an ASSERT.
  elegidos_vacios() { g_elegidos.fill(nullptr); }
  ~elegidos_vacios() { g_elegidos.fill(nullptr); }
};

// Flattens a font into one string, so a single EXPECT_EQ compares all the fields and a failure
// prints both fonts. The four flags are written side by side, which stays unambiguous while each
// is 0 or 1. A null font gives "-".
std::string fuente_texto(const tFont* f) {
  if (!f) return "-";
  std::ostringstream s;
  s << f->nombre << '/' << f->color << '/' << f->tamano << '/' << f->negrita << f->cursiva
    << f->subrayado << f->tachado;
  return s.str();
}

// References that lead nowhere in the copy come back as null: absent parents, a colour source
// outside the list whose scratch id equals a number of the list, and stored ids that match
// nothing or are hostile.
TEST(CopiaIds, LoQueNoEstaEnLaListaVuelveNulo) {
  documento_de_prueba f;
  elem fuera;
  fuera.tipo = TIPO_DISTANCIA_PUNTO_PUNTO;
  // The number that a receives when the list is numbered. If the stray id were stored without
  // checking that fuera is on the list, the copy's colour source would resolve to the copy of a.
  fuera.id = 1;
  elem* a = f.punto();
  elem* s = f.anadir(TIPO_SEGMENTO, a, nullptr);
  s->origen_color = &fuera;
  elem* copia = copiar_lista_elementos(f.doc->primero, 0);
  // Copying writes the scratch ids into the originals, so they can be read from s afterwards. An
  // absent parent and a colour source outside the list are both stored as -1.
  EXPECT_EQ(s->id_padre2, -1);
  EXPECT_EQ(s->id_origen_color, -1);
  // The parent must be the copied point, not the original a.
  EXPECT_EQ(copia->siguiente->padre1, copia);
  EXPECT_EQ(copia->siguiente->padre2, nullptr);
  EXPECT_EQ(copia->siguiente->origen_color, nullptr);
  liberar_elementos(copia);

  const int32_t hostiles[] = {-2, ID_ENTRADA_VACIA, INT32_MIN,       INT32_MAX,
                              3,  MAX_ELEGIDOS,     MAX_ELEGIDOS + 1};
  // The list is built again for each id, because resolving overwrites its pointers. Its numbers
  // are 1 for the point, 2 for the polygon, 3 to 5 for the sides and 6 for the calculation.
  for (int32_t id : hostiles) {
    SCOPED_TRACE(id);
    elem* p = reservar_elemento(TIPO_PUNTO_LIBRE);
    p->id = 1;
    poligono* q = reservar_poligono(3);
    q->id = 2;
    for (int i = 0; i < 3; ++i) {
      q->lados[static_cast<size_t>(i)].id = 3 + i;
      q->lados[static_cast<size_t>(i)].id_padre1 = id;
      // A good id next to the hostile one: 2 is the owning polygon, so padre3 must resolve even
      // when padre1 does not.
      q->lados[static_cast<size_t>(i)].id_padre3 = 2;
    }
    q->id_origen_color = id;
    funcion* g = reservar_funcion(TIPO_CALCULO, 2, 3, 1);
    g->id = 6;
    // One valid operand and one hostile one, to show that a bad id empties only its own slot and
    // leaves the vector's length alone.
    g->ids_operandos = {1, id};
    p->siguiente = q;
    q->siguiente = g;
    if (id == 3) {  // 3 is a side's number: that one resolves
      resolver_ids_lista(p);
      // Side 0 has number 3 and also stores 3 as its parent, so it becomes its own parent.
      // Sub-elements can be found by id just like elements, and a self-reference is not rejected.
      EXPECT_EQ(q->lados[0].padre1, &q->lados[0]);
      liberar_elementos(p);
      continue;
    }
    resolver_ids_lista(p);
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(q->lados[static_cast<size_t>(i)].padre1, nullptr);
      EXPECT_EQ(q->lados[static_cast<size_t>(i)].padre3, q);
    }
    EXPECT_EQ(q->origen_color, nullptr);
    EXPECT_EQ(g->operandos[0], p);
    EXPECT_EQ(g->operandos[1], nullptr);
    liberar_elementos(p);
  }
}

TEST(CopiaIds, BuscarPorIdPrimeroEnLosElegidosYNuncaFueraDeEllos) {
  elegidos_vacios limpio;
  documento_de_prueba f;
  elem* x = f.punto();
  elem* y = f.punto();
  elem* z = f.punto();
  elem* w = f.anadir(TIPO_SEGMENTO, x, y);
  // Gives x, y, z and w the numbers 1, 2, 3 and 4. The lookups below depend on them, so this must
  // come first.
  numerar_elementos(f.doc->primero);
  // These three are never given an id: a picked input is found by its position in g_elegidos, not
  // by its id field.
  elem e0, e1, e2;
  g_elegidos[0] = &e0;
  g_elegidos[1] = &e1;
  g_elegidos[2] = &e2;
  struct caso {
    int32_t id;
    elem* esperado;
  };
  // Ids 0 to 2 hit the picked inputs, which hide x and y although those are numbered 1 and 2. Slot
  // 3 is null and ends the picked part, so 3 and 4 fall through to the list. 5 is one past the
  // last number.
  const caso casos[] = {{0, &e0},
                        {1, &e1},
                        {2, &e2},
                        {3, z},
                        {4, w},
                        {-1, nullptr},
                        {-2, nullptr},
                        {ID_ENTRADA_VACIA, nullptr},
                        {5, nullptr},
                        {INT32_MIN, nullptr},
                        {INT32_MAX, nullptr},
                        {MAX_ELEGIDOS, nullptr},
                        {MAX_ELEGIDOS + 1, nullptr}};
  // The index must agree with the linear search for every id in the table, so both are asked in
  // the loop.
  const indice_ids indice(f.doc->primero);
  for (const caso& c : casos) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(buscar_por_id(f.doc->primero, c.id), c.esperado);
    EXPECT_EQ(indice.buscar(c.id), c.esperado);
  }
  // A full array without its terminator still ends at its room.
  g_elegidos.fill(&e0);
  // MAX_ELEGIDOS is itself a valid position: the array has MAX_ELEGIDOS + 1 entries, and the next
  // id lies past its end.
  EXPECT_EQ(buscar_por_id(f.doc->primero, MAX_ELEGIDOS), &e0);
  EXPECT_EQ(buscar_por_id(f.doc->primero, MAX_ELEGIDOS + 1), nullptr);
  EXPECT_EQ(indice_ids(f.doc->primero).buscar(MAX_ELEGIDOS + 1), nullptr);
  // With false the index leaves the picked inputs out, so 2 finds y even though every slot of
  // g_elegidos is filled.
  const indice_ids solo_lista(f.doc->primero, false);
  EXPECT_EQ(solo_lista.buscar(0), nullptr);
  EXPECT_EQ(solo_lista.buscar(2), y);
  g_elegidos.fill(nullptr);
  // With nothing picked, 1 reaches the list again. 0 finds nothing, since list numbers start at 1.
  EXPECT_EQ(buscar_por_id(f.doc->primero, 1), x);
  EXPECT_EQ(buscar_por_id(f.doc->primero, 0), nullptr);
}

// Ids shared by several records resolve to the first, elements before their sub-elements, and
// the hashed table gives what the plain table gives.
TEST(CopiaIds, LaTablaConservaLaPrimeraCoincidenciaComoLaTablaLineal) {
  // 5 and 7 are repeated to test which record wins, and one record carries the empty-entry marker
  // as its own id.
  const int32_t ids_de_registros[] = {5, 5, 7, ID_ENTRADA_VACIA, 9, 7, 11};
  const int32_t buscados[] = {5, 7, 9, 11, 12, -1, ID_ENTRADA_VACIA, -7, INT32_MAX};
  // Builds the same list on each call, with fresh records. The resolved pointers of two such lists
  // can then be compared by position.
  auto hacer = [&]() {
    elem* cabeza = nullptr;
    elem* cola = nullptr;
    for (int32_t id : ids_de_registros) {
      elem* e = nullptr;
      if (id == 9) {
        ejes* a = reservar_ejes();
        a->eje_x->id = 7;  // after its owner, yet after the earlier 7 too
        a->eje_y->id = 5;
        e = a;
      } else {
        e = reservar_elemento(TIPO_SEGMENTO);
      }
      e->id = id;
      anadir_con_cola(e, cabeza, cola);
    }
    int k = 0;
    for (elem* e = cabeza; e; e = e->siguiente) {
      // The offsets 0, 3 and 5 spread the nine wanted ids over the three references. Record 0 gets
      // 5, 11 and -1; record 1 gets 7, 12 and the empty marker.
      e->id_padre1 = buscados[k % 9];
      e->id_padre2 = buscados[(k + 3) % 9];
      e->id_origen_color = buscados[(k + 5) % 9];
      ++k;
    }
    return cabeza;
  };
  elem* rapida = hacer();
  elem* lineal = hacer();
  resolver_ids_lista(rapida);
  // The plain way: the table of N + 1 entries and a first-match search per id.
  std::vector<elem*> punteros{nullptr};
  // Entry 0 pairs the empty marker with a null pointer. A first-match search for that marker stops
  // here, before it can reach the record that carries the same id.
  std::vector<int32_t> ids{ID_ENTRADA_VACIA};
  for (elem* r : registros(lineal)) {
    punteros.push_back(r);
    ids.push_back(r->id);
  }
  for (elem* x = lineal; x; x = x->siguiente)
    resolver_ids_con_tabla(punteros.data(), ids.data(), static_cast<int>(ids.size()), x);
  const std::vector<elem*> rr = registros(rapida);
  const std::vector<elem*> rl = registros(lineal);
  // Maps each record of the plain list to the one at the same position in the hashed list, since
  // their addresses differ. Null maps to null, and at() throws if a reference points outside the
  // list.
  std::unordered_map<const elem*, elem*> imagen;
  for (size_t i = 0; i < rr.size(); ++i) imagen[rl[i]] = rr[i];
  imagen[nullptr] = nullptr;
  for (size_t i = 0; i < rr.size(); ++i) {
    // hacer stores parent ids only in the elements linked on the list, not in the axis lines, so
    // those are left out of the comparison.
    if (rr[i]->tipo == TIPO_EJE_X || rr[i]->tipo == TIPO_EJE_Y) continue;
    EXPECT_EQ(rr[i]->padre1, imagen.at(rl[i]->padre1)) << i;
    EXPECT_EQ(rr[i]->padre2, imagen.at(rl[i]->padre2)) << i;
    EXPECT_EQ(rr[i]->origen_color, imagen.at(rl[i]->origen_color)) << i;
  }
  EXPECT_EQ(rapida->padre1, rapida);  // 5: the first of the two
  // 7: the element, not the axis line that carries it later; 12 and -100 match nothing.
  EXPECT_EQ(rapida->siguiente->padre1, rapida->siguiente->siguiente);
  EXPECT_EQ(rapida->siguiente->padre2, nullptr);
  // The fourth record looks for the empty marker and also carries it as its own id, yet it must
  // not find itself.
  EXPECT_EQ(rapida->siguiente->siguiente->siguiente->padre2, nullptr);
  liberar_elementos(rapida);
  liberar_elementos(lineal);
}

TEST(CopiaIds, NumeracionYIdsGuardadosDeLasPartes) {
  documento_de_prueba f;
  elem* a = f.punto();
  poligono* p = f.enlazar(reservar_poligono(3));
  for (int i = 0; i < 3; ++i) {
    p->lados[static_cast<size_t>(i)].padre1 = a;
    p->lados[static_cast<size_t>(i)].padre2 = a;
  }
  ejes* e = f.enlazar(reservar_ejes(), a);
  e->eje_x->padre1 = a;
  // A stale id with no pointer behind it. Storing the ids must overwrite it with -1, as checked
  // below, or it would later be resolved as a real reference.
  e->eje_x->id_padre3 = 44;
  elem* s = f.anadir(TIPO_SEGMENTO, a, e->eje_y);
  numerar_y_guardar_ids(f.doc->primero);
  EXPECT_EQ(a->id, 1);
  EXPECT_EQ(p->id, 2);
  EXPECT_EQ((std::vector<int>{p->lados[0].id, p->lados[1].id, p->lados[2].id}),
            (std::vector<int>{3, 4, 5}));
  // The axes follow directly after side number 5: the polygon's extra closing entry, lados[3],
  // takes no number.
  EXPECT_EQ(e->id, 6);
  EXPECT_EQ(e->eje_x->id, 7);
  EXPECT_EQ(e->eje_y->id, 8);
  EXPECT_EQ(s->id, 9);
  // A side refers to its owner through padre3, here the polygon with number 2, while an axis line
  // does so through padre2, here the axes with number 6.
  EXPECT_EQ((std::vector<int>{p->lados[2].id_padre1, p->lados[2].id_padre2, p->lados[2].id_padre3}),
            (std::vector<int>{1, 1, 2}));
  EXPECT_EQ((std::vector<int>{e->eje_x->id_padre1, e->eje_x->id_padre2, e->eje_x->id_padre3}),
            (std::vector<int>{1, 6, -1}));
  EXPECT_EQ((std::vector<int>{s->id_padre1, s->id_padre2, s->id_padre3}),
            (std::vector<int>{1, 8, -1}));
}

TEST(CopiaReserva, CadaReservadorConSusCuentasYSusLimites) {
  struct caso {
    const char* nombre;
    elem* e;
    bool valido;
  };
  // The allocators report refusal by returning null. Each limit is tried at the edge: the maximum
  // number of vertices is accepted and one more is refused. The general allocator also refuses
  // types with a record of their own, such as a text, and parts that live inside an owner.
  const caso casos[] = {
      {"elem", reservar_elemento(TIPO_PUNTO_MEDIO), true},
      {"elem con cola", reservar_elemento(TIPO_TEXTO), false},
      {"elem parte", reservar_elemento(TIPO_LADO_POLIGONO), false},
      {"elem fuera", reservar_elemento(NUM_TIPOS), false},
      {"ecuacion", reservar_ecuacion(TIPO_ECUACION_CONICA), true},
      {"ecuacion otro tipo", reservar_ecuacion(TIPO_TEXTO), false},
      {"comprop", reservar_comprop(TIPO_COMPROBADOR_ALINEACION), true},
      {"comprop otro tipo", reservar_comprop(TIPO_PENDIENTE), false},
      {"poligono", reservar_poligono(4), true},
      {"poligono -1", reservar_poligono(-1), false},
      {"poligono limite", reservar_poligono(MAX_VERTICES_POLIGONO), true},
      {"poligono pasado", reservar_poligono(MAX_VERTICES_POLIGONO + 1), false},
      {"lugar", reservar_lugar(TIPO_REPRESENTACION_FUNCION, 3), true},
      {"lugar otro tipo", reservar_lugar(TIPO_CALCULO, 3), false},
      {"lugar pasado", reservar_lugar(TIPO_LUGAR_GEOMETRICO, MAX_MUESTRAS_LUGAR + 1), false},
      {"lugar -1", reservar_lugar(TIPO_LUGAR_GEOMETRICO, -1), false},
      {"funcion", reservar_funcion(TIPO_FUNCION, 2, 5, 3), true},
      {"funcion -1", reservar_funcion(TIPO_CALCULO, 2, -1, 3), false},
      {"funcion otro tipo", reservar_funcion(TIPO_TABLA, 2, 5, 3), false},
      {"boton", reservar_boton(3), true},
      {"boton -1", reservar_boton(-1), false},
      {"tabla", reservar_tabla(2), true},
      {"tabla pasada", reservar_tabla(MAX_COLUMNAS_TABLA + 1), false},
      {"tabla -1", reservar_tabla(INT32_MIN), false},
      {"texto", reservar_texto(2), true},
      {"texto -1", reservar_texto(-1), false},
  };
  for (const caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    EXPECT_EQ(c.e != nullptr, c.valido);
    if (!c.e) continue;
    // The plain allocators leave fuente null; only reservar_elemento_como adds a font, when its
    // model has one.
    EXPECT_EQ(c.e->fuente, nullptr);
    EXPECT_EQ(c.e->padre1, nullptr);
    switch (c.e->tipo) {
      case TIPO_POLIGONO: {
        auto* p = static_cast<poligono*>(c.e);
        // A polygon keeps one entry more than its vertices, so four vertices give five entries.
        // The extra one is also typed as a side and linked to its owner.
        ASSERT_EQ(p->lados.size(), static_cast<size_t>(p->num_vertices) + 1);
        EXPECT_EQ(p->lados.back().tipo, TIPO_LADO_POLIGONO);
        EXPECT_EQ(p->lados.back().padre3, p);
        break;
      }
      case TIPO_REPRESENTACION_FUNCION: {
        auto* l = static_cast<lugar*>(c.e);
        // The requested size and the number of points held are separate: there is room for three
        // samples, but none counts as filled.
        EXPECT_EQ(l->num_pedidos, 3);
        EXPECT_EQ(l->num_puntos, 0);
        EXPECT_EQ(l->colores, std::vector<int32_t>(3, 0));
        EXPECT_EQ(l->puntos2.size(), 3u);
        break;
      }
      case TIPO_FUNCION: {
        auto* g = static_cast<funcion*>(c.e);
        EXPECT_EQ(g->postfijo, std::vector<int32_t>(3, 0));
        EXPECT_EQ(g->constantes, std::vector<double>(5, 0.0));
        // -1 marks an empty reference. A zero would not do, because 0 is the id of the first
        // picked input.
        EXPECT_EQ(g->ids_operandos, std::vector<int32_t>(2, -1));
        EXPECT_EQ(g->operandos, std::vector<elem*>(2, nullptr));
        EXPECT_EQ((std::vector<int>{g->num_operandos, g->num_constantes, g->long_postfijo}),
                  (std::vector<int>{2, 5, 3}));
        break;
      }
      case TIPO_BOTON_OCULTAR_VER: {
        auto* b = static_cast<boton*>(c.e);
        EXPECT_EQ(b->num_elementos, 3);
        EXPECT_EQ(b->ids_elementos, std::vector<int32_t>(3, -1));
        EXPECT_EQ(b->estados, std::vector<int32_t>(3, 0));
        break;
      }
      case TIPO_TABLA: {
        auto* t = static_cast<tabla*>(c.e);
        EXPECT_EQ(t->num_filas, 0);
        // Two columns give 200 values, so each column has room for 100 rows from the start,
        // although num_filas is still 0.
        EXPECT_EQ(t->valores, std::vector<double>(200, 0.0));
        EXPECT_EQ(t->ids_columnas, std::vector<int32_t>(2, -1));
        break;
      }
      case TIPO_TEXTO: {
        auto* t = static_cast<texto*>(c.e);
        // For a text, param1 holds the number of lines. Its fuente_texto is allocated at once,
        // unlike fuente, which was checked to be null above.
        EXPECT_EQ(t->param1, 2);
        EXPECT_EQ(t->lineas.size(), 2u);
        EXPECT_NE(t->fuente_texto, nullptr);
        break;
      }
      default: break;
    }
    liberar_elemento(c.e);
  }
  elem* b = reservar_bitmap();
  EXPECT_NE(static_cast<elem_bitmap*>(b)->bitmap, nullptr);
  liberar_elemento(b);
}

TEST(CopiaReserva, ComoElModeloConFuenteSoloSiLaTieneYSinReferencias) {
  documento_de_prueba f;
  elem* a = f.punto();
  funcion* g = f.calculo({a, a});
  // Selection and colour source are set on the model only to show that the new element does not
  // take them over.
  g->seleccionado = 1;
  g->origen_color = a;
  elem* sin = f.anadir(TIPO_DISTANCIA_PUNTO_PUNTO, a, a);  // a number left without its font
  elem* r = reservar_elemento_como(g);
  EXPECT_NE(r->fuente, nullptr);
  // The new element needs a font object of its own, since both elements are freed separately.
  EXPECT_NE(r->fuente, g->fuente);
  EXPECT_EQ(r->origen_color, nullptr);
  EXPECT_EQ(r->seleccionado, 0);
  EXPECT_EQ(static_cast<funcion*>(r)->operandos.size(), 2u);
  liberar_elemento(r);
  r = reservar_elemento_como(sin);
  EXPECT_EQ(r->fuente, nullptr);
  EXPECT_EQ(r->padre1, nullptr);
  liberar_elemento(r);
  EXPECT_EQ(reservar_elemento_como(nullptr), nullptr);
  poligono* p = f.poligono_de({a, a, a});
  // A side is stored inside its polygon's vector, so it cannot be allocated alone, even from a
  // valid model.
  EXPECT_EQ(reservar_elemento_como(&p->lados[0]), nullptr);
  // Counts that claim more than the model holds are held to what it holds.
  p->num_vertices = 1000;
  g->num_operandos = 1 << 30;
  elem* rp = reservar_elemento_como(p);
  elem* rg = reservar_elemento_como(g);
  // The model has three vertices and so four entries. The claimed 1000 is held to those four, and
  // the allocator adds its closing entry, which makes five.
  EXPECT_EQ(static_cast<poligono*>(rp)->lados.size(), 5u);
  EXPECT_EQ(static_cast<funcion*>(rg)->ids_operandos.size(), 2u);
  copiar_elemento(g, rg);
  // The copy must write the number of operands it really holds; taking over 1 << 30 would send
  // later loops far past the end of the vectors.
  EXPECT_EQ(static_cast<funcion*>(rg)->num_operandos, 2);
  liberar_elemento(rp);
  liberar_elemento(rg);
}

TEST(CopiaPartes, CompletarTrasLeer) {
  poligono* p = reservar_poligono(3);
  p->color = 0x123456;
  p->estilo = 3;
  elem etiqueta;
  // Spoils one side with a label, a colour source and a wrong type, so the checks below show that
  // these are reset and not merely left at their defaults.
  p->lados[1].etiqueta = static_cast<nombre*>(&etiqueta);
  p->lados[1].origen_color = &etiqueta;
  p->lados[1].tipo = 0;
  completar_lados(p);
  for (int i = 0; i < 3; ++i) {
    const elem& l = p->lados[static_cast<size_t>(i)];
    EXPECT_EQ(l.tipo, TIPO_LADO_POLIGONO);
    EXPECT_EQ(l.color, 0x123456);
    EXPECT_EQ(l.estilo, 3);
    EXPECT_EQ(l.etiqueta, nullptr);
    EXPECT_EQ(l.origen_color, nullptr);
  }
  liberar_elemento(p);

  ejes* a = reservar_ejes();
  coordenadas* c = reservar_coordenadas();
  for (elem* x : {static_cast<elem*>(a), static_cast<elem*>(c)}) {
    x->color = 0xFF;
    x->estilo = 2;
  }
  for (elem* s : {a->eje_x, a->eje_y, c->coord_x, c->coord_y}) {
    s->tipo = 0;
    s->visible = VISIBLE_OCULTO;
    // Every part is damaged the same way. Completing must restore the type by position, take
    // colour and style from the owner, make the part visible and drop the colour source.
    s->origen_color = a;
  }
  completar_ejes(a);
  completar_coordenadas(c);
  const int32_t tipos[] = {TIPO_EJE_X, TIPO_EJE_Y, TIPO_COORDENADA_X, TIPO_COORDENADA_Y};
  int k = 0;
  for (elem* s : {a->eje_x, a->eje_y, c->coord_x, c->coord_y}) {
    EXPECT_EQ(s->tipo, tipos[k++]);
    EXPECT_EQ(s->color, 0xFF);
    EXPECT_EQ(s->estilo, 2);
    EXPECT_EQ(s->visible, VISIBLE_SI);
    EXPECT_EQ(s->origen_color, nullptr);
  }
  liberar_elemento(a);
  liberar_elemento(c);
}

TEST(CopiaSustituir, CadaReferenciaAlViejoPasaAlNuevo) {
  documento_de_prueba f;
  elem* a = f.punto();
  elem* b = f.punto();
  elem* n = f.punto();
  // Side i runs from vertex i to the next, and the last one wraps round: a-b, b-a, a-b, b-a. After
  // the change a is replaced as first parent in the even sides and as second parent in the odd
  // ones.
  poligono* p = f.poligono_de({a, b, a, b});
  p->origen_color = a;
  sustituir_referencia(p, a, n);
  for (int i = 0; i < 4; ++i) {
    const elem& l = p->lados[static_cast<size_t>(i)];
    EXPECT_EQ(l.padre1, i % 2 == 0 ? n : b);
    EXPECT_EQ(l.padre2, i % 2 == 0 ? b : n);
  }
  EXPECT_EQ(p->origen_color, n);

  funcion* g = f.calculo({a, b, a});
  sustituir_referencia(g, a, n);
  // a appears twice among the operands, so replacement must not stop at the first match.
  EXPECT_EQ(g->operandos, (std::vector<elem*>{n, b, n}));

  ejes* e = f.enlazar(reservar_ejes(), a);
  e->eje_x->padre1 = a;
  e->eje_y->padre1 = a;
  sustituir_referencia(e, a, n);
  EXPECT_EQ(e->padre1, n);
  EXPECT_EQ(e->eje_x->padre1, n);
  // The link from an axis line to its owner is no reference to a, so it must survive.
  EXPECT_EQ(e->eje_y->padre2, e);

  // A name label is only ever replaced by a name label.
  nombre* na = f.enlazar(reservar_nombre(), a);
  nombre* nb = f.enlazar(reservar_nombre(), b);
  a->etiqueta = na;
  sustituir_referencia(a, na, nb);
  EXPECT_EQ(a->etiqueta, nb);
  sustituir_referencia(a, nb, b);
  // b is a point, not a name label, so the reference is cleared instead of pointing to an element
  // of the wrong type.
  EXPECT_EQ(a->etiqueta, nullptr);
}

TEST(CopiaListas, AnadirAlFinalYConCola) {
  elem x, y, z;
  x.siguiente = &z;  // stale links are cut
  // With no list yet, the added element is returned as the new head.
  EXPECT_EQ(anadir_al_final(&x, nullptr), &x);
  EXPECT_EQ(x.siguiente, nullptr);
  anadir_al_final(&y, &x);
  anadir_al_final(&z, &x);
  EXPECT_EQ(x.siguiente, &y);
  EXPECT_EQ(y.siguiente, &z);
  elem* cabeza = nullptr;
  elem* cola = nullptr;
  anadir_con_cola(&z, cabeza, cola);
  // x still points to y from the steps above, and y to z. If that link were not cut, the list
  // would run z, x, y and back to z without end.
  anadir_con_cola(&x, cabeza, cola);
  EXPECT_EQ(cabeza, &z);
  EXPECT_EQ(cola, &x);
  EXPECT_EQ(z.siguiente, &x);
  EXPECT_EQ(x.siguiente, nullptr);
}

TEST(CopiaFuentes, CopiarTfont) {
  tFont o{"Liberation Sans", 0x0000FF, 14, 1, 1, 0, 1};
  tFont d;
  copiar_tfont(&d, &o);
  EXPECT_EQ(fuente_texto(&d), fuente_texto(&o));
  // A null on either side makes the call do nothing, so d keeps the font copied before.
  copiar_tfont(&d, nullptr);
  copiar_tfont(nullptr, &o);
  EXPECT_EQ(d.nombre, "Liberation Sans");
}

}  // namespace
