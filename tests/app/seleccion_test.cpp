// Rectangle selection and measurement labels in the main window: the band's mouse-up, its
// dotted rectangle, and labels dragged with the move tool.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>

#include "model/elementos.h"
#include "platform/lienzo_qimage.h"
#include "tests/comun/ventana_prueba.h"

namespace {

using Interaccion = VentanaDePrueba;

// Mouse-up of a band: Shift at the press keeps the selection, Ctrl at the release leaves it, a
// band under 2 units selects nothing.
TEST_F(Interaccion, BandaConMayusculasControlYUnidadYMedia) {
  elem* a = punto(-100, 50);
  elem* b = punto(100, 50);
  elem* s = crear(TIPO_SEGMENTO, a, b);
  elem* p = punto(0, -100);
  v->SelClick();
  auto banda = [&](punto_mundo ini, punto_mundo fin, int al_pulsar, int al_soltar) {
    mover(300, 250);  // nothing under the pointer: the press starts a band
    const QPoint c = cliente(ini.x, ini.y);
    v->FormMouseDown(BOTON_IZQUIERDO, al_pulsar, c.x(), c.y());
    ASSERT_EQ(v->banda_activa, 1);
    mover(fin.x, fin.y);
    // Corners finer than a pixel.
    v->banda_inicio = ini;
    v->banda_fin = fin;
    const QPoint f = cliente(fin.x, fin.y);
    v->FormMouseUp(BOTON_IZQUIERDO, al_soltar, f.x(), f.y());
    EXPECT_EQ(v->banda_activa, 0);
  };
  // Across the segment only.
  banda({-50, 60}, {50, 40}, 0, 0);
  EXPECT_EQ(v->banda_valida, 1);
  EXPECT_EQ(s->seleccionado, 1);
  EXPECT_EQ(p->seleccionado, 0);
  EXPECT_EQ(a->seleccionado + b->seleccionado, 0);
  // With Shift the segment stays selected while the band takes the point.
  banda({-10, -90}, {10, -110}, TECLA_MAYUS, 0);
  EXPECT_EQ(s->seleccionado, 1);
  EXPECT_EQ(p->seleccionado, 1);
  // Without it the band starts a new selection.
  banda({-10, -90}, {10, -110}, 0, 0);
  EXPECT_EQ(s->seleccionado, 0);
  EXPECT_EQ(p->seleccionado, 1);
  // Ctrl at the release: a valid band that selects nothing (the press cleared the selection).
  banda({-50, 60}, {50, 40}, 0, TECLA_CTRL);
  EXPECT_EQ(v->banda_valida, 1);
  EXPECT_EQ(s->seleccionado + p->seleccionado, 0);
  // 1.5 units high across the segment: too small.
  banda({-50, 50.75}, {50, 49.25}, 0, 0);
  EXPECT_EQ(v->banda_valida, 0);
  EXPECT_EQ(s->seleccionado, 0);
  banda({-50, 51.25}, {50, 49.25}, 0, 0);
  EXPECT_EQ(v->banda_valida, 1);
  EXPECT_EQ(s->seleccionado, 1);
}

// The dotted rectangle is drawn while the button is held and gone after the release.
TEST_F(Interaccion, ElRectanguloDeLaBandaNoQuedaTrasSoltar) {
  v->SelClick();
  auto pixeles_de_seleccion = [&] {
    LienzoQImage& c = v->Dibujo();
    int n = 0;
    for (int y = 0; y < c.Imagen().height(); ++y)
      for (int x = 0; x < c.Imagen().width(); ++x) n += c.GetPixel(x, y) == v->color_seleccion;
    return n;
  };
  auto enviar = [&](QEvent::Type t, punto_mundo w, Qt::MouseButtons botones) {
    const QPoint c = cliente(w.x, w.y);
    QMouseEvent e(t, QPointF(c), QPointF(v->Cliente()->mapToGlobal(c)),
                  t == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, botones, Qt::NoModifier);
    QApplication::sendEvent(v->Cliente(), &e);
  };
  enviar(QEvent::MouseMove, {-100, 100}, Qt::NoButton);
  enviar(QEvent::MouseButtonPress, {-100, 100}, Qt::LeftButton);
  enviar(QEvent::MouseMove, {-20, 20}, Qt::LeftButton);
  enviar(QEvent::MouseMove, {50, -50}, Qt::LeftButton);
  EXPECT_EQ(v->banda_activa, 1);
  EXPECT_GT(pixeles_de_seleccion(), 100);
  enviar(QEvent::MouseButtonRelease, {50, -50}, Qt::NoButton);
  EXPECT_EQ(v->banda_activa, 0);
  EXPECT_EQ(v->banda_valida, 1);
  EXPECT_EQ(pixeles_de_seleccion(), 0);
}

}  // namespace

namespace {

using Interaccion = VentanaDePrueba;

// A distance label dragged with the move tool: past the end it stays attached at the end, far
// away it comes loose where it was dropped.
TEST_F(Interaccion, EtiquetaDeDistanciaArrastrada) {
  elem* a = punto(-100, 0);
  elem* b = punto(100, 0);
  elem* m = crear(TIPO_DISTANCIA_PUNTO_PUNTO, a, b);
  ASSERT_NE(m, nullptr);
  m->y1 = 0.5;
  v->SelClick();
  v->Redibujar();
  EXPECT_EQ(m->x2, 0);
  EXPECT_EQ(m->y2, 0);
  // Grab it inside its text and drop it past B.
  arrastrar({5, -5}, {165, -5});
  EXPECT_EQ(m->param2, ETIQUETA_LIGADA);
  EXPECT_EQ(m->y1, 1.0);
  EXPECT_EQ(m->x2, 100);
  EXPECT_EQ(m->y2, 0);
  EXPECT_EQ(m->seleccionado, 0);      // a drag, not a click
  arrastrar({130, -6}, {130, -126});  // clear of B itself
  EXPECT_EQ(m->param2, ETIQUETA_SUELTA);
  EXPECT_EQ(m->x2, 100);
  EXPECT_EQ(m->y2, -120);
  // Moving B leaves a free label where it is.
  b->x1 = 300;
  v->Redibujar();
  EXPECT_EQ(m->x2, 100);
}

// A name shown inside its number's text goes with the number under a band.
TEST_F(Interaccion, BandaConNombreDentroDelNumero) {
  elem* a = punto(-100, 0);
  elem* b = punto(100, 0);
  elem* m = crear(TIPO_DISTANCIA_PUNTO_PUNTO, a, b);
  ASSERT_NE(m, nullptr);
  m->y1 = 0.5;
  auto* n = static_cast<nombre*>(crear(TIPO_NOMBRE, m));
  ASSERT_NE(n, nullptr);
  ASSERT_EQ(n->param1, 0);
  n->texto = "d";
  v->SelClick();
  v->Redibujar();
  mover(-50, 60);
  pulsar(-50, 60);
  mover(50, -3);
  soltar(50, -3);
  EXPECT_EQ(m->seleccionado, 1);
  EXPECT_EQ(n->seleccionado, 1);
  EXPECT_EQ(a->seleccionado + b->seleccionado, 0);
}

}  // namespace
