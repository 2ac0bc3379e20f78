// Cutting a construction after an element in one pass leaves what deleting the later elements
// one by one leaves.
#include <gtest/gtest.h>

#include <random>
#include <tuple>
#include <vector>

#include "model/dependencias.h"
#include "model/documento.h"
#include "tests/comun/aleatoria.h"

namespace {

// Each remaining element by its creation number, with its colour source and scheme.
std::vector<std::tuple<double, double, int32_t>> estado(const Documento_zolt* d) {
  // Tuples of values, not addresses, so the states of two separate documents can be compared; -1.0
  // stands for an element without a colour source.
  std::vector<std::tuple<double, double, int32_t>> v;
  for (const elem* x = d->primero; x; x = x->siguiente)
    v.emplace_back(x->x1, x->origen_color ? x->origen_color->x1 : -1.0, x->esquema_color);
  return v;
}

// Both documents are built from the same seed, so position k names the same element in each; the
// first is cut one element at a time and the second in one call.
TEST(Corte, EnUnaPasadaComoUnoAUno) {
  for (unsigned semilla = 1; semilla <= 40; ++semilla) {
    documento_de_prueba f1, f2;
    construccion_aleatoria(f1, 60, semilla, 0.3);
    g_doc_actual = f2.doc;
    construccion_aleatoria(f2, 60, semilla, 0.3);
    for (elem* x = f1.doc->primero; x; x = x->siguiente) x->esquema_color = x->origen_color ? 2 : 0;
    for (elem* x = f2.doc->primero; x; x = x->siguiente) x->esquema_color = x->origen_color ? 2 : 0;
    std::mt19937 g(semilla);
    // k runs from 0 to the count less one, so one element at least is kept, and k at the top of
    // the range cuts nothing.
    const int k = std::uniform_int_distribution<int>(0, contar_elementos(f1.doc->primero) - 1)(g);
    elem* c1 = f1.doc->primero;
    elem* c2 = f2.doc->primero;
    for (int i = 0; i < k; ++i) {
      c1 = c1->siguiente;
      c2 = c2->siguiente;
    }
    // The tail is animated, so unless k is the last position the cut must take it off the
    // animation list too.
    anadir_animado(f1.doc->ultimo, f1.doc->animaciones);
    anadir_animado(f2.doc->ultimo, f2.doc->animaciones);
    g_doc_actual = f1.doc;
    while (c1->siguiente) eliminar_elemento(c1->siguiente);
    g_doc_actual = f2.doc;
    eliminar_tras(f2.doc, c2);
    ASSERT_EQ(estado(f1.doc), estado(f2.doc)) << semilla;
    EXPECT_EQ(f2.doc->ultimo, c2);
    EXPECT_EQ(contar_animados(f2.doc->animaciones), contar_animados(f1.doc->animaciones));
    g_doc_actual = f1.doc;
  }
}

}  // namespace
