// The type table, allocation and freeing by type, and the element predicates.
#include "model/elementos.h"

#include <gtest/gtest.h>

#include "tests/comun/construccion.h"

namespace {

// One expected row for each type. The values are written out as plain numbers, so a changed
// constant or table entry shows up as a mismatch.
struct fila_tipo {
  int tipo;
  int clase;
  int animable;
  int de_texto;
  int con_fuente;
};

// type, kind, animable, text-like, label font
constexpr fila_tipo kTipos[] = {
    {0, 0, 0, 0, 0},   {1, 0, 1, 0, 0},   {2, 0, 0, 0, 0},   {3, 0, 0, 0, 0},   {4, 0, 0, 0, 0},
    {5, 1, 1, 0, 0},   {6, 1, 0, 0, 0},   {7, 2, 1, 0, 0},   {8, 2, 0, 0, 0},   {9, 1, 0, 0, 0},
    {10, 1, 0, 0, 0},  {11, 1, 0, 0, 0},  {12, 1, 0, 0, 0},  {13, 3, 0, 0, 0},  {14, 4, 0, 0, 0},
    {15, 3, 0, 0, 0},  {16, 5, 1, 0, 0},  {17, 5, 0, 0, 0},  {18, 5, 0, 0, 0},  {19, 6, 0, 0, 0},
    {20, 7, 0, 0, 0},  {21, 8, 0, 0, 0},  {22, 0, 0, 0, 0},  {23, 0, 0, 0, 0},  {24, 0, 0, 0, 0},
    {25, 0, 0, 0, 0},  {26, 0, 0, 0, 0},  {27, 0, 0, 0, 0},  {28, 11, 0, 1, 1}, {29, 11, 0, 1, 1},
    {30, 11, 0, 1, 1}, {31, 11, 0, 1, 1}, {32, 11, 0, 1, 1}, {33, 11, 0, 1, 1}, {34, 11, 0, 1, 1},
    {35, 11, 0, 1, 1}, {36, 11, 0, 1, 1}, {37, 11, 0, 1, 1}, {38, 14, 0, 1, 1}, {39, 13, 0, 0, 0},
    {40, 1, 0, 0, 0},  {41, 1, 0, 0, 0},  {42, 16, 0, 1, 1}, {43, 11, 0, 1, 1}, {44, 11, 0, 1, 1},
    {45, 15, 0, 1, 1}, {46, 15, 0, 1, 1}, {47, 9, 0, 1, 0},  {48, 10, 0, 1, 1}, {49, 0, 0, 0, 0},
    {50, 17, 0, 1, 1}, {51, 17, 0, 1, 1}, {52, 17, 0, 1, 1}, {53, 17, 0, 1, 1}, {54, 17, 0, 1, 1},
    {55, 18, 0, 0, 0}, {56, 11, 0, 1, 1}, {57, 19, 0, 0, 0}, {58, 15, 0, 1, 1}, {59, 0, 0, 0, 0},
    {60, 0, 0, 0, 0},  {61, 20, 0, 0, 0}, {62, 0, 0, 0, 0},  {63, 11, 1, 1, 1}, {64, 12, 0, 1, 1},
    {65, 8, 0, 0, 0},  {66, 21, 0, 1, 1}, {67, 22, 0, 0, 0},
};
// Stops the build when a type is added without a row here; otherwise the loop would pass over it
// unnoticed.
static_assert(sizeof(kTipos) / sizeof(kTipos[0]) == NUM_TIPOS);

TEST(TablaDeTipos, CadaTipoConSuClaseYSusPredicados) {
  for (const fila_tipo& f : kTipos) {
    SCOPED_TRACE(f.tipo);
    EXPECT_EQ(g_clase_de_tipo[f.tipo], f.clase);
    // A bare element carrying nothing but its type is enough, since these predicates are expected
    // to answer from the type alone.
    elem e;
    e.tipo = f.tipo;
    EXPECT_EQ(EsAnimable(&e), f.animable);
    EXPECT_EQ(EsClaseDeTexto(&e), f.de_texto);
    EXPECT_EQ(tiene_fuente_etiqueta(&e), f.con_fuente);
  }
  // The table is indexed directly above, but clase_de_tipo also takes a number out of range and
  // answers -1, both below 0 and at NUM_TIPOS.
  EXPECT_EQ(clase_de_tipo(-1), -1);
  EXPECT_EQ(clase_de_tipo(NUM_TIPOS), -1);
}

TEST(Reserva, CadaTipoTieneSuFormaYSusPartes) {
  for (int t = 0; t < NUM_TIPOS; ++t) {
    SCOPED_TRACE(t);
    elem* e = reservar_por_tipo(t);
    // These five types exist only inside another element, so asking for one by itself gives null
    // and there is nothing to free.
    const bool es_parte = t == 15 || t == 40 || t == 41 || t == 43 || t == 44;
    if (es_parte) {
      EXPECT_EQ(e, nullptr);
      continue;
    }
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->tipo, t);
    // The parent id starts at -1 because 0 is a number an id could be confused with if it were
    // left cleared.
    EXPECT_EQ(e->id_padre1, -1);
    if (t == TIPO_EJES) {
      auto* a = static_cast<ejes*>(e);
      EXPECT_EQ(a->eje_x->tipo, TIPO_EJE_X);
      EXPECT_EQ(a->eje_y->tipo, TIPO_EJE_Y);
      // An owned part points back to its owner through padre2, and it is ready as soon as the
      // owner is allocated.
      EXPECT_EQ(a->eje_x->padre2, e);
    }
    if (t == TIPO_COORDENADAS_PUNTO) {
      auto* c = static_cast<coordenadas*>(e);
      EXPECT_EQ(c->coord_x->tipo, TIPO_COORDENADA_X);
      EXPECT_EQ(c->coord_y->padre2, e);
    }
    // The parts just checked belong to e and go with it; freeing them here as well would release
    // them twice.
    liberar_elemento(e);
  }
  EXPECT_EQ(reservar_por_tipo(-1), nullptr);
  EXPECT_EQ(reservar_por_tipo(68), nullptr);
}

// One element of every type with every owned part filled, freed as one list: the sanitizer
// build proves nothing leaks and nothing is freed as the wrong type.
TEST(Liberar, UnaListaConTodosLosTiposYSusColas) {
  elem* cabeza = nullptr;
  elem* cola = nullptr;
  for (int t = 0; t < NUM_TIPOS; ++t) {
    elem* e = reservar_por_tipo(t);
    // Skips the five types that have no record of their own, which is where the NUM_TIPOS - 5
    // below comes from.
    if (!e) continue;
    // The font is a raw allocation that the element owns, so the freeing code has to release it
    // along with the record.
    if (tiene_fuente_etiqueta(e)) e->fuente = new tFont{"Arial", 0, 10, 1, 0, 0, 0};
    switch (t) {
      case TIPO_POLIGONO: {
        auto* p = static_cast<poligono*>(e);
        p->num_vertices = 3;
        // The side array is one longer than the number of vertices. The count with parts goes by
        // the vertices, 3, and not by the 4 slots.
        p->lados.resize(4);
        for (elem& l : p->lados) l.tipo = TIPO_LADO_POLIGONO;
        break;
      }
      case TIPO_LUGAR_GEOMETRICO:
      case TIPO_REPRESENTACION_FUNCION: {
        auto* l = static_cast<lugar*>(e);
        l->num_pedidos = l->num_puntos = 5;
        l->puntos.resize(5);
        l->puntos2.resize(5);
        l->parametros.resize(5);
        l->colores.resize(5);
        break;
      }
      case TIPO_CALCULO:
      case TIPO_FUNCION: {
        auto* f = static_cast<funcion*>(e);
        f->expresion = "A+B*2";
        f->postfijo = {-1, -2, 0};
        f->constantes = {0, 1, 2};
        f->operandos = {nullptr, nullptr};
        f->ids_operandos = {-1, -1};
        break;
      }
      case TIPO_TABLA: {
        auto* tb = static_cast<tabla*>(e);
        tb->num_columnas = 2;
        tb->columnas.resize(2);
        tb->ids_columnas.resize(2);
        tb->valores.resize(200);
        break;
      }
      case TIPO_EJES:
        // This font hangs from a part, not from the axes in the list, so it is released only if
        // freeing the axes also frees what their parts own. The y axis is left without one to
        // cover the null case.
        static_cast<ejes*>(e)->eje_x->fuente = new tFont{};
        break;
      case TIPO_COORDENADAS_PUNTO: {
        auto* c = static_cast<coordenadas*>(e);
        c->coord_x->fuente = new tFont{"x"};
        c->coord_y->fuente = new tFont{"y"};
        break;
      }
      case TIPO_TEXTO: {
        auto* tx = static_cast<texto*>(e);
        tx->param1 = 2;
        tx->lineas = {"una línea", "otra"};
        break;
      }
      case TIPO_BOTON_OCULTAR_VER: {
        auto* b = static_cast<boton*>(e);
        b->texto = "Ver";
        b->num_elementos = 1;
        b->elementos = {nullptr};
        b->ids_elementos = {-1};
        b->estados = {1};
        break;
      }
      case TIPO_BITMAP: {
        auto* b = static_cast<elem_bitmap*>(e);
        // The picture record already exists after the allocation; only its size and its 2 x 2 = 4
        // pixels are filled in.
        b->bitmap->ancho = b->bitmap->alto = 2;
        b->bitmap->pixeles.assign(4, 0xFF0000u);
        break;
      }
      default:
        break;
    }
    // The first element becomes the head and later ones are hung after the tail, so the list is
    // linked by hand without a document.
    if (!cabeza) cabeza = e;
    else cola->siguiente = e;
    cola = e;
  }
  EXPECT_EQ(contar_elementos(cabeza), NUM_TIPOS - 5);
  // A polygon counts 1 + 3 sides, axes and coordinates 3 each.
  EXPECT_EQ(contar_elementos_con_partes(cabeza), NUM_TIPOS - 5 + 3 + 2 + 2);
  // Both arguments are taken by reference and come back null, so no pointer to the freed list is
  // left with the caller.
  vaciar_lista_elementos(cabeza, cola);
  EXPECT_EQ(cabeza, nullptr);
  EXPECT_EQ(cola, nullptr);
}

// Whether an element can be dragged depends on its type, then on what its parents are, and for
// some points on the loci that trace them. Most shapes appear twice, once resting on free points
// and once with a midpoint or a point on a segment that spoils it.
TEST(EsArrastrable, CasosPorTipoYPorPadres) {
  documento_de_prueba f;
  elem* a = f.punto();
  elem* b = f.punto();
  elem* c = f.punto();
  elem* seg = f.anadir(TIPO_SEGMENTO, a, b);
  elem* sobre = f.anadir(TIPO_PUNTO_EN_ELEMENTO, seg);
  elem* medio = f.anadir(TIPO_PUNTO_MEDIO, a, b);
  elem* vert = f.anadir(TIPO_VERTICE_POLIGONO_REGULAR, a, b);
  // This pairs with vert: the same type and first parent, but a midpoint as second parent, which
  // is enough to change the answer.
  elem* vert_no = f.anadir(TIPO_VERTICE_POLIGONO_REGULAR, a, medio);

  poligono* libre = f.poligono_de({a, b, vert});
  poligono* atado = f.poligono_de({a, b, sobre});
  elem* bm_libre = f.anadir(TIPO_BITMAP);
  elem* bm_punto = f.anadir(TIPO_BITMAP, a);
  elem* bm_segmento = f.anadir(TIPO_BITMAP, seg);
  auto* con = f.anadir<conica>(TIPO_CONICA_CINCO_PUNTOS);
  // Repeated points are enough here, since the predicate looks at what kind of points they are and
  // nothing is evaluated.
  con->puntos = {a, b, c, a, b};
  auto* con_no = f.anadir<conica>(TIPO_CONICA_CINCO_PUNTOS);
  con_no->puntos = {a, b, c, a, medio};
  elem* seg_medio = f.anadir(TIPO_SEGMENTO, a, medio);
  elem* arco = f.anadir(TIPO_ARCO_TRES_PUNTOS, a, b, c);
  elem* arco_no = f.anadir(TIPO_ARCO_TRES_PUNTOS, a, medio, c);
  auto* ej = f.anadir<ejes>(TIPO_EJES, a);
  auto* ej_no = f.anadir<ejes>(TIPO_EJES, medio);
  auto* ej_marca = f.anadir<ejes>(TIPO_EJES, medio);
  // Same midpoint origin as ej_no, but with the tick flag set the axes can be dragged whatever the
  // origin is.
  ej_marca->marca_senalada = 1;
  elem* num = f.anadir(TIPO_DISTANCIA_PUNTO_PUNTO, a, b);
  elem* texto_e = f.anadir(TIPO_TEXTO);
  // The three symmetric points differ only in their loci: this one has none and cannot be dragged,
  // the next is traced by a locus driven from a segment and can, the last is traced by one driven
  // from a grid point and cannot.
  elem* simetrico = f.anadir(TIPO_PUNTO_SIMETRIA_CENTRAL, a, b);
  elem* trazado = f.anadir(TIPO_PUNTO_SIMETRIA_CENTRAL, c, b);
  elem* trazado_rejilla = f.anadir(TIPO_PUNTO_SIMETRIA_CENTRAL, c, a);
  elem* en_rejilla = f.anadir(TIPO_PUNTO_EN_CUADRICULA);
  // No variable is needed for the loci: being in the document's list is what lets the predicate
  // find them.
  f.anadir(TIPO_LUGAR_GEOMETRICO, trazado, sobre);
  f.anadir(TIPO_LUGAR_GEOMETRICO, trazado_rejilla, en_rejilla);

  const struct {
    const char* que;
    const elem* e;
    int esperado;
  } casos[] = {
      {"free point", a, 1},
      {"point on a segment", sobre, 1},
      {"midpoint", medio, 0},
      {"regular vertex on a free point", vert, 1},
      {"regular vertex on a midpoint", vert_no, 0},
      {"polygon of free and regular vertices", libre, 1},
      {"polygon with a vertex on a segment", atado, 0},
      {"free bitmap", bm_libre, 1},
      {"bitmap on a point", bm_punto, 1},
      {"bitmap on a segment", bm_segmento, 0},
      {"conic of free points", con, 1},
      {"conic through a midpoint", con_no, 0},
      {"segment of free points", seg, 1},
      {"segment to a midpoint", seg_medio, 0},
      {"arc of free points", arco, 1},
      {"arc through a midpoint", arco_no, 0},
      {"axes on a free point", ej, 1},
      {"axes on a midpoint", ej_no, 0},
      {"axes with a tick under the pointer", ej_marca, 1},
      {"number", num, 1},
      {"text", texto_e, 1},
      {"symmetric point", simetrico, 0},
      {"point traced by a locus", trazado, 1},
      {"point traced by a grid-driven locus", trazado_rejilla, 0},
      {"grid point", en_rejilla, 1},
  };
  // The description is printed on a mismatch, so a failing row can be told from the others in the
  // same loop.
  for (const auto& caso : casos) EXPECT_EQ(EsArrastrable(caso.e), caso.esperado) << caso.que;
}

}  // namespace
