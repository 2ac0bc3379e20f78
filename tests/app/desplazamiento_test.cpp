// The scroll bars over the plane: where they sit as the bars come and go, where they move the
// view, and that only the user's moves count as a change of the document.
#include <gtest/gtest.h>

#include <QScrollBar>
#include <QStatusBar>
#include <QTest>
#include <QWindow>

#include "model/herramientas.h"
#include "platform/boton_rapido.h"
#include "platform/lienzo_qimage.h"
#include "tests/comun/ventana_prueba.h"
#include "view/dibujo.h"

namespace {

class Desplazamiento : public VentanaDePrueba {
 protected:
  void SetUp() override {
    VentanaDePrueba::SetUp();
    d->modificado = 0;
  }
  void mover(QScrollBar* s, int posicion) {
    s->setSliderPosition(posicion);
    s->triggerAction(QAbstractSlider::SliderMove);
  }
  int ancho() const { return v->Cliente()->width(); }
  int alto() const { return v->Cliente()->height(); }
};

TEST_F(Desplazamiento, LasBarrasSiguenALasBarrasDeBotones) {
  ASSERT_TRUE(v->Panel_bh->isVisible());
  ASSERT_TRUE(v->Panel_bv->isVisible());
  const QRect h = v->Panel_bh->geometry(), b = v->Panel_bv->geometry();
  EXPECT_EQ(h, QRect(v->Panel2->width(), alto() - 16, ancho() - 16 - v->Panel2->width() + 1, 16));
  EXPECT_EQ(b, QRect(ancho() - 16, v->Panel1->height(), 16, alto() - v->Panel1->height()));
  EXPECT_EQ(v->SB_h->width(), h.width() - 1);
  EXPECT_EQ(v->SB_v->height(), b.height() - 17);
  EXPECT_FALSE(v->SB_h->focusPolicy() & Qt::TabFocus);
  EXPECT_EQ(v->SB_v->maximum(), 10000);
  EXPECT_EQ(v->SB_h->pageStep(), 100);

  v->BotEdit1Click();
  EXPECT_EQ(v->Panel_bh->x(), 0);
  EXPECT_EQ(v->Panel_bh->width(), ancho() - 16 + 1);
  v->BotEdit1Click();
  const int barra_estado = v->StatusBar1->height();
  v->BarrEst1Click();
  QApplication::processEvents();
  EXPECT_EQ(v->Panel_bh->y(), h.y() + barra_estado);
  v->BarrEst1Click();
  QApplication::processEvents();
  EXPECT_EQ(v->Panel_bh->geometry(), h);
  // The plane's pixel (0, 0) lies right of the edit bar, below the tool bar.
  EXPECT_EQ(v->ObtenerOrigenLienzo().x, v->Panel2->width());
  EXPECT_EQ(v->ObtenerOrigenLienzo().y, v->Panel1->height());
}

TEST_F(Desplazamiento, LosExtremosLleganALosBordesDelPlano) {
  const double h = v->tamano_plano / 2;
  mover(v->SB_h, 0);
  EXPECT_DOUBLE_EQ(d->izquierda, -h);
  EXPECT_DOUBLE_EQ(d->derecha, d->izquierda + v->ancho_pantalla * g_escala_dibujo);
  mover(v->SB_h, 10000);
  EXPECT_DOUBLE_EQ(d->izquierda + ancho(), h);
  mover(v->SB_v, 0);
  EXPECT_DOUBLE_EQ(d->arriba, h);
  mover(v->SB_v, 10000);
  EXPECT_DOUBLE_EQ(d->arriba - alto(), -h);
  EXPECT_DOUBLE_EQ(d->abajo, d->arriba - v->alto_pantalla * g_escala_dibujo);
  EXPECT_EQ(d->modificado, 1);
}

TEST_F(Desplazamiento, DesplazarMarcaCancelaLaBandaYBorraTrazas) {
  v->banda_activa = v->banda_valida = 1;
  d->capa_trazas_usada = 1;
  v->SB_h->triggerAction(QAbstractSlider::SliderPageStepAdd);
  EXPECT_EQ(d->modificado, 1);
  EXPECT_EQ(v->banda_activa, 0);
  EXPECT_EQ(v->banda_valida, 0);
  EXPECT_EQ(d->capa_trazas_usada, 0);
}

// Positions set from the view are no user scroll: the document stays unmodified.
TEST_F(Desplazamiento, AbrirRedimensionarYCambiarNoModifican) {
  fijar_tamano_cliente(v, 640, 480);
  v->B_NuevoClick();
  Documento_zolt* segundo = g_doc_actual;
  v->M_doc_antClick();
  fijar_tamano_cliente(v, 900, 700);
  QApplication::processEvents();
  EXPECT_EQ(d->modificado, 0);
  EXPECT_EQ(segundo->modificado, 0);
  // The bars show where the view is.
  EXPECT_EQ(v->SB_h->value(), v->posicion_barra_h);
  EXPECT_EQ(v->SB_v->value(), v->posicion_barra_v);
}

// A plane no larger than the client area: the bar never moves the view backwards.
TEST_F(Desplazamiento, UnPlanoPequenoNoRetrocede) {
  v->tamano_plano = 400;
  for (int p : {0, 5000, 10000}) {
    mover(v->SB_h, p);
    EXPECT_DOUBLE_EQ(d->izquierda, -200) << p;
    mover(v->SB_v, p);
    EXPECT_DOUBLE_EQ(d->arriba, 200) << p;
  }
}

}  // namespace

// Dragging the plane with the right button, where nothing lies under it, moves the view with the
// pointer; the mouse comes back to the rest of the window on release.
TEST_F(Desplazamiento, ElBotonDerechoArrastraLaVistaYSueltaElRaton) {
  v->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(v));
  QWidget* lienzo = v->Cliente();
  const QPoint desde(v->Panel2->width() + 300, v->Panel1->height() + 300);
  const QPoint hasta = desde + QPoint(100, 60);
  const double izquierda = d->izquierda, arriba = d->arriba;
  // Through the window, as the system sends them: a grab decides which widget gets them.
  QWindow* w = v->windowHandle();
  ASSERT_TRUE(w);
  QTest::mouseMove(w, lienzo->mapTo(v, desde));
  QTest::mousePress(w, Qt::RightButton, Qt::NoModifier, lienzo->mapTo(v, desde));
  QTest::mouseMove(w, lienzo->mapTo(v, hasta));
  QTest::mouseRelease(w, Qt::RightButton, Qt::NoModifier, lienzo->mapTo(v, hasta));
  EXPECT_DOUBLE_EQ(d->izquierda, izquierda - 100 * g_escala_dibujo);
  EXPECT_DOUBLE_EQ(d->arriba, arriba + 60 * g_escala_dibujo);
  EXPECT_EQ(d->modificado, 1);
  EXPECT_EQ(g_desplazando_vista, 0);
  EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
  // A tool button takes the next click.
  const QPoint punto = v->B_Punto->mapTo(v, v->B_Punto->rect().center());
  QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, punto);
  EXPECT_EQ(v->herramienta, HERR_PUNTO);
}

// Esc in the middle of a pan ends it; the button's release still gives the mouse back.
TEST_F(Desplazamiento, EscDuranteElArrastreNoRetieneElRaton) {
  v->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(v));
  QWidget* lienzo = v->Cliente();
  QWindow* w = v->windowHandle();
  ASSERT_TRUE(w);
  const QPoint desde = lienzo->mapTo(v, QPoint(v->Panel2->width() + 300, v->Panel1->height() + 300));
  QTest::mouseMove(w, desde);
  QTest::mousePress(w, Qt::RightButton, Qt::NoModifier, desde);
  QTest::keyClick(v, Qt::Key_Escape);
  QTest::mouseRelease(w, Qt::RightButton, Qt::NoModifier, desde + QPoint(20, 20));
  EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
  const QPoint punto = v->B_Punto->mapTo(v, v->B_Punto->rect().center());
  QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, punto);
  EXPECT_EQ(v->herramienta, HERR_PUNTO);
}
