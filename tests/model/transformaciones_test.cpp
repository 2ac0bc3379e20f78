// Tests of the zoom's scaling and the paste's translation of a construction.
#include "model/transformaciones.h"

#include <gtest/gtest.h>

#include "model/dependencias.h"
#include "model/lugares.h"
#include "tests/comun/fabrica_prueba.h"

namespace {

// Checks how scaling and translating a construction change its stored data before anything is
// recomputed. The zoom and the paste alter only independent data: free points, distances along
// lines and stored offsets. Fractions and derived coordinates stay as they were until
// evaluar_elemento or evaluar_lista runs. The tests therefore build elements through the fixture's
// factory, evaluate them, transform them and compare raw fields, with a recomputation where the
// final position matters.
class Transformaciones : public ::testing::Test {
 protected:
  fabrica_de_prueba f;
  elem* p(double x, double y) { return f.libre(x, y); }
  // Evaluates and hands back the same element, so a dependent one can be created from coordinates
  // that are already computed.
  static elem* ev(elem* e) {
    evaluar_elemento(e);
    return e;
  }
};

TEST_F(Transformaciones, EscalarSoloLosDatosLibres) {
  // With factor 2 about (10, 0), a goes to 10 + 2 * (20 - 10) = 30, b rises from 20 to 40, and c
  // is the fixed point.
  elem *a = p(20, 0), *b = p(10, 20), *c = p(10, 0);
  elem* seg = ev(f.crear(TIPO_SEGMENTO, a, b));
  elem* en_seg = ev(f.sobre(seg, 0.25));
  elem* paralela = ev(f.crear(TIPO_RECTA_PARALELA, seg, c));
  // On a parallel the parameter is a signed distance, so -3 becomes -6; on a segment or a line by
  // two points it is a fraction and must not scale.
  elem* en_paralela = ev(f.sobre(paralela, -3));
  elem* dos_puntos = ev(f.crear(TIPO_RECTA_DOS_PUNTOS, a, b));
  elem* en_dos_puntos = ev(f.sobre(dos_puntos, 0.5));
  elem* cir = ev(f.crear(TIPO_CIRCUNF_CENTRO, c, nullptr, nullptr, {10, 0}, {13, 4}));
  elem* cir_punto = ev(f.crear(TIPO_CIRCUNF_CENTRO_PUNTO, c, a));
  auto* ej = static_cast<ejes*>(ev(f.crear(TIPO_EJES, c)));
  elem* nombre_recta = f.crear(TIPO_NOMBRE, dos_puntos);
  nombre_recta->y2 = 7;
  elem* nombre_seg = f.crear(TIPO_NOMBRE, seg);
  elem* numero = f.numero(5);
  numero->x2 = 33;
  // This radius follows from two points, so the scaling must leave it for the next evaluation.
  const double radio_circunf = cir_punto->x2;
  escalar_construccion(2, {10, 0});
  EXPECT_EQ(a->x1, 30);
  EXPECT_EQ(a->y1, 0);
  EXPECT_EQ(b->x1, 10);
  EXPECT_EQ(b->y1, 40);
  EXPECT_EQ(c->x1, 10);
  EXPECT_EQ(en_seg->y2, 0.25);
  EXPECT_EQ(en_paralela->y2, -6);
  EXPECT_EQ(en_dos_puntos->y2, 0.5);
  // About its own centre (10, 0): its point (10, 5) goes to twice the radius.
  EXPECT_EQ(cir->x2, 10);
  EXPECT_EQ(cir->y2, 10);
  EXPECT_EQ(cir_punto->x2, radio_circunf);
  EXPECT_EQ(ej->unidad_x, 80);
  EXPECT_EQ(ej->unidad_y, 80);
  EXPECT_EQ(nombre_recta->y2, 14);
  EXPECT_EQ(nombre_seg->y2, 0.5);
  EXPECT_EQ(numero->x1, 5);
  EXPECT_EQ(numero->x2, 33);
}

TEST_F(Transformaciones, RadioDeLaCircunferenciaPorCentroPorK) {
  elem* c = p(10, 5);
  elem* cir = ev(f.crear(TIPO_CIRCUNF_CENTRO, c, nullptr, nullptr, {10, 5}, {13, 9}));
  ASSERT_DOUBLE_EQ(cir->y2 - cir->y1, 5);
  // Stored point (10, 10) becomes (10, 5 + 3 * 5) = (10, 20), while the free centre moves to (230,
  // -65). Evaluating the circle then keeps the radius of 15 around the new centre.
  escalar_construccion(3, {-100, 40});
  // The centre is a free point and moves; the stored point is scaled about the old centre.
  EXPECT_DOUBLE_EQ(cir->x2, 10);
  EXPECT_DOUBLE_EQ(cir->y2, 5 + 15);
  ev(cir);
  EXPECT_DOUBLE_EQ(cir->y2 - cir->y1, 15);
  EXPECT_DOUBLE_EQ(cir->x1, -100 + 3 * 110);
}

// A point or label on a locus driven along a line of a distance type carries a distance too.
TEST_F(Transformaciones, ParametrosSobreLugaresDeDistancia) {
  elem* o = p(0, 0);
  elem* r = ev(f.crear(TIPO_RECTA_POR_PUNTO, o, nullptr, nullptr, {0, 0}, {1, 0}));
  elem* d = ev(f.sobre(r, 10));
  auto* l = static_cast<lugar*>(
      f.crear(TIPO_LUGAR_GEOMETRICO, ev(f.crear(TIPO_PUNTO_MEDIO, d, p(0, 8))), d));
  fijar_puntos_lugar(l, 20);
  // Parameter 30 puts the driver at x = 30, and the midpoint with (0, 8) then lies at x = 15.
  elem* en_lugar = ev(f.sobre(l, 30));
  elem* etiqueta = f.crear(TIPO_NOMBRE, l);
  etiqueta->y2 = 40;
  elem* seg = ev(f.crear(TIPO_SEGMENTO, o, p(10, 0)));
  elem* d2 = ev(f.sobre(seg, 0.5));
  auto* l2 = static_cast<lugar*>(
      f.crear(TIPO_LUGAR_GEOMETRICO, ev(f.crear(TIPO_PUNTO_MEDIO, d2, p(0, 8))), d2));
  // This locus is driven along a segment, whose parameter is a fraction, so 0.4 has to survive the
  // zoom.
  elem* en_lugar_fraccion = ev(f.sobre(l2, 0.4));
  ASSERT_EQ(en_lugar->definido, 1);
  EXPECT_DOUBLE_EQ(en_lugar->x1, 15);
  escalar_construccion(2, {0, 0});
  EXPECT_EQ(d->y2, 20);
  EXPECT_EQ(en_lugar->y2, 60);
  EXPECT_EQ(etiqueta->y2, 80);
  EXPECT_EQ(en_lugar_fraccion->y2, 0.4);
  // After the recomputation the point on the locus stays where the zoom put it.
  evaluar_lista(f.doc->primero, nullptr);
  EXPECT_DOUBLE_EQ(en_lugar->x1, 30);
}

TEST_F(Transformaciones, NombreSinDuenoSeSalta) {
  elem* q = p(1, 1);
  elem* n = f.crear(TIPO_NOMBRE, q);
  n->y2 = 3;
  eliminar_elemento(q);
  ASSERT_EQ(n->padre1, nullptr);
  escalar_construccion(2, {0, 0});
  EXPECT_EQ(n->y2, 3);
  // Without a document nothing happens.
  Documento_zolt* doc = g_doc_actual;
  g_doc_actual = nullptr;
  escalar_construccion(2, {0, 0});
  // The document pointer is global, so it is put back before the fixture goes.
  g_doc_actual = doc;
}

TEST_F(Transformaciones, TrasladarPorClase) {
  elem *a = p(1, 2), *b = p(5, 5);
  elem* medio = ev(f.crear(TIPO_PUNTO_MEDIO, a, b));
  elem* numero = f.numero(3);
  numero->x2 = 10;
  numero->y2 = 20;
  auto* n = static_cast<nombre*>(f.crear(TIPO_NOMBRE, a));
  n->posicion = {-1, -1};
  elem* seg = ev(f.crear(TIPO_SEGMENTO, a, b));
  const double seg_x1 = seg->x1;
  // The shift is the first point minus the second, here (20, 10). trasladar_punto below takes them
  // the other way round: (3, 4) from (1, 1) to (10, 10) gives (12, 13).
  trasladar_elementos(f.doc->primero, {30, 10}, {10, 0});
  EXPECT_EQ(a->x1, 21);
  EXPECT_EQ(a->y1, 12);
  EXPECT_EQ(b->x1, 25);
  EXPECT_EQ(medio->x1, 3);
  // A number keeps its value in x1 and its position in x2 and y2, so only the last two move.
  EXPECT_EQ(numero->x1, 3);
  EXPECT_EQ(numero->x2, 30);
  EXPECT_EQ(numero->y2, 30);
  EXPECT_EQ(n->posicion.x, 19);
  EXPECT_EQ(n->posicion.y, 9);
  EXPECT_EQ(seg->x1, seg_x1);
  // The midpoint follows on recomputation.
  evaluar_lista(f.doc->primero, nullptr);
  EXPECT_EQ(medio->x1, 23);
  const punto_mundo t = trasladar_punto({3, 4}, {1, 1}, {10, 10});
  EXPECT_EQ(t.x, 12);
  EXPECT_EQ(t.y, 13);
}

}  // namespace
