// Element lists, null-terminated arrays, animation lists, the replay order and the undo swap.
#include "model/documento.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/comun/construccion.h"

namespace {

// A list ends at its first zero, so 0 cannot be stored as a value. contar_lista_con_fin includes
// that zero, which is why an empty list gives 1.
TEST(ListaNula, OperacionesBasicas) {
  std::array<int32_t, 5> a{};
  EXPECT_EQ(contar_lista(a), 0);
  EXPECT_EQ(contar_lista_con_fin(a), 1);
  EXPECT_EQ(anadir_a_lista(7, a), 1);
  EXPECT_EQ(anadir_a_lista(8, a), 1);
  EXPECT_EQ(anadir_a_lista(7, a), 1);  // no duplicate test
  EXPECT_EQ(contar_lista(a), 3);
  EXPECT_EQ(buscar_en_lista(7, a), 0);
  EXPECT_EQ(buscar_en_lista(9, a), -1);
  EXPECT_EQ(indice_en_lista(9, a), -1);  // absent: stops at the terminator

  quitar_de_lista(9, a);  // absent: untouched
  EXPECT_EQ((std::vector<int32_t>(a.begin(), a.end())), (std::vector<int32_t>{7, 8, 7, 0, 0}));
  // The later values move down to close the gap, 7 8 7 becoming 8 7, because a zero left in the
  // middle would end the list early.
  quitar_de_lista(7, a);  // only the first of two
  EXPECT_EQ((std::vector<int32_t>(a.begin(), a.end())), (std::vector<int32_t>{8, 7, 0, 0, 0}));
}

// An array of n slots holds n - 1 values. Here two fit in three, and a refused addition returns 0
// and leaves the array as it was.
TEST(ListaNula, SinSitioNoSeEscribeFuera) {
  std::array<elem*, 3> a{};
  elem x, y, z;
  EXPECT_EQ(anadir_a_lista(&x, a), 1);
  EXPECT_EQ(anadir_a_lista(&y, a), 1);
  EXPECT_EQ(anadir_a_lista(&z, a), 0);  // the terminator needs the last slot
  EXPECT_EQ(contar_lista(a), 2);
  EXPECT_EQ(a[2], nullptr);

  // An array whose terminator was lost is counted up to its room only.
  std::array<int32_t, 3> lleno{1, 2, 3};
  EXPECT_EQ(contar_lista(lleno), 3);
  EXPECT_EQ(indice_en_lista(4, lleno), -1);
  EXPECT_EQ(anadir_a_lista(4, lleno), 0);
}

TEST(ListaNula, BuscarIndiceId) {
  // The value -1 sits in slot 4 but looking for it gives -1, while -100 is found like any other
  // id. With n = 2 only the first two slots count, so 5 is not found; of the two 3s the first
  // wins.
  const int32_t ids[] = {-100, 3, 5, 3, -1};
  const struct {
    int32_t id;
    int n;
    int esperado;
  } casos[] = {{3, 5, 1}, {5, 5, 2}, {5, 2, -1}, {-1, 5, -1}, {9, 5, -1}, {-100, 5, 0}};
  for (const auto& c : casos) EXPECT_EQ(buscar_indice_id(c.id, ids, c.n), c.esperado) << c.id;
}

// The points each listed element is defined by are appended to the same list. Repeats stay in it:
// a comes once from the segment and once more from the circle.
TEST(ListaNula, PuntosDefinidores) {
  documento_de_prueba f;
  elem* a = f.punto();
  elem* b = f.punto();
  elem* c = f.punto();
  elem* seg = f.anadir(TIPO_SEGMENTO, a, b);
  elem* circ = f.anadir(TIPO_CIRCUNF_CENTRO, a);
  std::array<elem*, 10> lista{seg, circ};
  EXPECT_EQ(anadir_puntos_definidores(lista), 1);
  EXPECT_EQ((std::vector<elem*>(lista.begin(), lista.begin() + 6)),
            (std::vector<elem*>{seg, circ, a, b, a, nullptr}));

  auto* ej = f.anadir<ejes>(TIPO_EJES, c);
  elem* arco = f.anadir(TIPO_ARCO_TRES_PUNTOS, a, b, c);
  std::array<elem*, 10> otra{ej, arco};
  anadir_puntos_definidores(otra);
  // Only the first seven slots are compared. The axes contribute their origin and both axis parts
  // ahead of the arc's points.
  EXPECT_EQ((std::vector<elem*>(otra.begin(), otra.begin() + 7)),
            (std::vector<elem*>{ej, arco, c, ej->eje_x, ej->eje_y, a, b}));

  // Room for one more: the rest is refused, nothing is written past the end.
  std::array<elem*, 3> corta{seg};
  EXPECT_EQ(anadir_puntos_definidores(corta), 0);
  EXPECT_EQ((std::vector<elem*>(corta.begin(), corta.end())), (std::vector<elem*>{seg, a, nullptr}));
}

TEST(Animaciones, AnadirQuitarYLimite) {
  std::array<animacion, MAX_ANIMACIONES + 1> a{};
  // The vector is given its full size at once, so the addresses kept in the animation array stay
  // valid.
  std::vector<elem> es(MAX_ANIMACIONES + 1);
  for (int i = 0; i < MAX_ANIMACIONES; ++i) EXPECT_EQ(anadir_animado(&es[i], a), 1);
  EXPECT_EQ(anadir_animado(&es[MAX_ANIMACIONES], a), 0);
  EXPECT_EQ(contar_animados(a), MAX_ANIMACIONES);
  EXPECT_EQ(a[0].activa, 1);
  EXPECT_EQ(a[0].inversa, 1);
  EXPECT_EQ(a[0].velocidad, 15);
  EXPECT_EQ(buscar_animado(&es[5], a), 5);
  // A speed other than the default of 15 shows that the removal below shifts whole records: slot 5
  // must receive the 40 along with the element.
  a[6].velocidad = 40;
  quitar_animado(&es[5], a);
  EXPECT_EQ(buscar_animado(&es[5], a), -1);
  EXPECT_EQ(a[5].elemento, &es[6]);
  EXPECT_EQ(a[5].velocidad, 40);
  EXPECT_EQ(contar_animados(a), MAX_ANIMACIONES - 1);
  quitar_animado(&es[5], a);  // absent
  EXPECT_EQ(contar_animados(a), MAX_ANIMACIONES - 1);
}

// Seven elements, of which a and b count. The hidden, internal and undefined points and the two
// names are skipped by the count and by the steps forward and back.
TEST(Reproduccion, QueMuestraYEnQueOrden) {
  documento_de_prueba f;
  elem* a = f.punto();
  elem* oculto = f.punto();
  oculto->visible = VISIBLE_OCULTO;
  elem* interno = f.punto();
  interno->visible = VISIBLE_INTERNO;
  elem* indefinido = f.punto();
  indefinido->definido = 0;
  elem* etiqueta = f.anadir(TIPO_NOMBRE, a);
  elem* b = f.punto();
  elem* cola = f.anadir(TIPO_NOMBRE, b);

  datos_formulario form;
  datos_formulario* antes = g_formulario;
  g_formulario = &form;
  EXPECT_EQ(contar_visibles(), 2);
  EXPECT_EQ(buscar_visible_n(1), a);
  EXPECT_EQ(buscar_visible_n(2), b);
  EXPECT_EQ(buscar_visible_n(3), cola);  // past the count: the tail, shown or not
  EXPECT_EQ(buscar_siguiente_visible(oculto), b);
  EXPECT_EQ(buscar_siguiente_visible(cola), nullptr);
  EXPECT_EQ(buscar_anterior_visible(b), a);
  EXPECT_EQ(buscar_anterior_visible(a), nullptr);

  // Showing hidden elements lets oculto in and nothing else, so the count goes from 2 to 3; the
  // internal and undefined points stay out.
  form.ver_ocultos = 1;
  EXPECT_EQ(contar_visibles(), 3);
  EXPECT_EQ(buscar_visible_n(2), oculto);
  EXPECT_EQ(buscar_anterior_visible(etiqueta), oculto);
  // form is a local, so the global must be put back before it goes out of scope. The checks above
  // are all of the kind that lets the test run on to this line.
  g_formulario = antes;
}

// What matters is the second parent of the locus, the point that drives it: a point on an element
// gives 0, a grid point gives 1.
TEST(Listas, LugarDeCuadriculaYVaciado) {
  documento_de_prueba f;
  elem* p = f.punto();
  elem* rejilla = f.anadir(TIPO_PUNTO_EN_CUADRICULA);
  f.anadir(TIPO_LUGAR_GEOMETRICO, p, f.anadir(TIPO_PUNTO_EN_ELEMENTO));
  EXPECT_EQ(hay_lugar_de_cuadricula(f.doc->primero), 0);
  f.anadir(TIPO_LUGAR_GEOMETRICO, p, rejilla);
  EXPECT_EQ(hay_lugar_de_cuadricula(f.doc->primero), 1);

  // These global lists may still hold elements of the document. Emptying it frees p, so its
  // entries there must be cleared too.
  g_operandos_calculo[0] = p;
  g_funciones_calculo[0] = p;
  vaciar_lista_elementos(f.doc->primero, f.doc->ultimo);
  EXPECT_EQ(f.doc->primero, nullptr);
  EXPECT_EQ(f.doc->ultimo, nullptr);
  EXPECT_EQ(g_operandos_calculo[0], nullptr);
  EXPECT_EQ(g_funciones_calculo[0], nullptr);
}

// The swap covers the element list, the modified flag, the traces and the animations together;
// were one left out, the second swap would not restore the first state.
TEST(Deshacer, DosIntercambiosDejanTodoComoEstaba) {
  documento_de_prueba f;
  elem* a = f.punto(1, 2);
  elem* b = f.punto(3, 4);
  anadir_a_lista(a, f.doc->trazas);
  anadir_animado(b, f.doc->animaciones);
  f.doc->modificado = 1;
  // A hand-made undo copy: one point, no traces or animations, not modified.
  f.doc->copia_primero = f.doc->copia_ultimo = reservar_por_tipo(TIPO_PUNTO_LIBRE);
  f.doc->copia_modificado = 0;

  intercambiar_con_copia(f.doc);
  EXPECT_EQ(contar_elementos(f.doc->primero), 1);
  EXPECT_EQ(f.doc->modificado, 0);
  EXPECT_EQ(contar_lista(f.doc->trazas), 0);
  EXPECT_EQ(contar_animados(f.doc->animaciones), 0);

  intercambiar_con_copia(f.doc);
  // The address itself is compared: the records change places and are not copied, so pointers such
  // as the trace of a remain valid.
  EXPECT_EQ(f.doc->primero, a);
  EXPECT_EQ(f.doc->ultimo, b);
  EXPECT_EQ(f.doc->modificado, 1);
  EXPECT_EQ(f.doc->trazas[0], a);
  EXPECT_EQ(f.doc->animaciones[0].elemento, b);
  EXPECT_EQ(contar_elementos(f.doc->copia_primero), 1);
}

TEST(Documento, LaRutaNoSeCorta) {
  Documento_zolt d;
  d.ruta = std::string(600, 'x') + ".ZLT";
  EXPECT_EQ(d.ruta.size(), 604u);
  // The user meets the limit of 100 traced elements; the 101st is refused.
  elem x;
  // The same element can fill the list because no test for duplicates is made. The slot after the
  // last stays null as the end of the list.
  for (int i = 0; i < MAX_TRAZAS; ++i) EXPECT_EQ(anadir_a_lista(&x, d.trazas), 1);
  EXPECT_EQ(anadir_a_lista(&x, d.trazas), 0);
  EXPECT_EQ(d.trazas[MAX_TRAZAS], nullptr);
}

}  // namespace
