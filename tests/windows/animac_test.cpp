// The animation bar opened by its tool button, driven by real Qt events on its controls.
#include "windows/animac.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

#include "model/animacion.h"
#include "platform/boton_rapido.h"
#include "platform/lienzo_qimage.h"
#include "platform/ritmo_animacion.h"
#include "tests/comun/ventana_prueba.h"

namespace {

class BarraAnimacion : public VentanaDePrueba {
 protected:
  TV_animac* barra() const { return v->V_animac.get(); }
  ThreadAnim& hilo() const { return *v->V_animac->hilo; }
  // A point on a 10-long segment, in the animation list as the tool puts it there.
  elem* punto_animado(double t = 0.5) {
    elem* a = punto(0, 0);
    elem* b = punto(10, 0);
    elem* s = crear(TIPO_SEGMENTO, a, b);
    elem* p = crear(TIPO_PUNTO_EN_ELEMENTO, s, nullptr, nullptr, 0, 0, 0, t);
    anadir_animado(p, d->animaciones);
    return p;
  }
  void escribir_velocidad(const char* texto) {
    barra()->Ed_vel->selectAll();
    QTest::keyClick(barra()->Ed_vel, Qt::Key_Backspace);
    QTest::keyClicks(barra()->Ed_vel, texto);
  }
  // Ticks that overrun their period, so each is armed at once and a loop runs them.
  void pasos_que_se_pasan() {
    auto reloj = std::make_shared<int64_t>(0);
    hilo().reloj = [reloj] { return *reloj += 50; };
  }
};

}  // namespace

TEST_F(BarraAnimacion, SeAbreConSuBotonYEditaLaEntrada) {
  elem* p = punto_animado();
  d->modificado = 0;
  v->B_animClick();
  ASSERT_TRUE(barra()->isVisible());
  EXPECT_EQ(v->ver_animacion, 1);
  EXPECT_EQ(v->herramienta, HERR_ANIMACION);
  ASSERT_EQ(barra()->CB->count(), 1);
  EXPECT_TRUE(barra()->CB->itemText(0).startsWith(
      QString::fromStdString(v->nombres_breves_tipo[TIPO_PUNTO_EN_ELEMENTO])));
  // Shown as it is, nothing written: a new entry plays at 15.
  EXPECT_TRUE(barra()->B_play->Down());
  EXPECT_EQ(barra()->TB->value(), 15);
  EXPECT_EQ(barra()->Ed_vel->text(), "15");
  EXPECT_EQ(barra()->UpDown_vel->value(), 15);
  EXPECT_EQ(d->modificado, 0);
  EXPECT_FALSE(hilo().Suspended());

  // A tick moves the point backwards, as a new entry goes.
  hilo().Vencer();
  EXPECT_NEAR(p->y2, 0.5 - 2.25 / 10, 1e-9);
  EXPECT_EQ(d->modificado, 1);

  struct caso {
    const char* texto;
    int velocidad;
    const char* mostrado;
  };
  for (const caso& c : {caso{"250", 100, "100"}, caso{"0", 1, "1"}, caso{"4x2", 42, "42"}}) {
    SCOPED_TRACE(c.texto);
    escribir_velocidad(c.texto);
    EXPECT_EQ(d->animaciones[0].velocidad, c.velocidad);
    EXPECT_EQ(barra()->TB->value(), c.velocidad);
    EXPECT_EQ(barra()->Ed_vel->text(), c.mostrado);
  }
  barra()->UpDown_vel->stepUp();
  EXPECT_EQ(d->animaciones[0].velocidad, 43);
  EXPECT_EQ(barra()->Ed_vel->text(), "43");
  QTest::keyClick(barra()->TB, Qt::Key_Right);
  EXPECT_EQ(d->animaciones[0].velocidad, 44);
  EXPECT_EQ(barra()->Ed_vel->text(), "44");

  QTest::mouseClick(barra()->B_play, Qt::LeftButton);
  EXPECT_FALSE(barra()->B_play->Down());
  EXPECT_EQ(d->animaciones[0].activa, 0);
  const double quieto = p->y2;
  hilo().Vencer();
  EXPECT_EQ(p->y2, quieto);
  QTest::mouseClick(barra()->B_play, Qt::LeftButton);
  EXPECT_EQ(d->animaciones[0].activa, 1);
  QTest::mousePress(barra()->B_sentido, Qt::LeftButton);
  QTest::mouseRelease(barra()->B_sentido, Qt::LeftButton);
  EXPECT_EQ(d->animaciones[0].inversa, 0);

  // Paused, a refill by the animation tool does not restart it.
  QTest::mouseClick(barra()->B_pausa, Qt::LeftButton);
  EXPECT_EQ(barra()->pausado, 1);
  EXPECT_TRUE(hilo().Suspended());
  barra()->RellenarLista();
  EXPECT_TRUE(hilo().Suspended());
  QTest::mouseClick(barra()->B_pausa, Qt::LeftButton);
  EXPECT_EQ(barra()->pausado, 0);
  EXPECT_FALSE(hilo().Suspended());

  QTest::mouseClick(barra()->B_stop, Qt::LeftButton);
  EXPECT_EQ(contar_animados(d->animaciones), 0);
  EXPECT_EQ(barra()->CB->count(), 0);
  EXPECT_EQ(barra()->CB->currentIndex(), -1);
  EXPECT_FALSE(barra()->B_play->Down());
  EXPECT_EQ(barra()->TB->value(), 1);
}

TEST_F(BarraAnimacion, SeCierraConEscOkYOtraHerramienta) {
  punto_animado();
  struct caso {
    const char* nombre;
    std::function<void(TV_animac*)> cerrar;
  };
  const caso casos[] = {
      {"Esc", [](TV_animac* b) { QTest::keyClick(b->CB, Qt::Key_Escape); }},
      {"OK", [](TV_animac* b) { QTest::mouseClick(b->B_cancel, Qt::LeftButton); }},
      {"herramienta de mover",
       [this](TV_animac*) { v->SeleccionarHerramienta(HERR_MOVER, v->Sel); }},
      {"barra de edicion", [this](TV_animac*) { v->BotEditClick(v->B_font); }},
  };
  for (const caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    v->B_animClick();
    ASSERT_TRUE(barra()->isVisible());
    ASSERT_FALSE(hilo().Suspended());
    c.cerrar(barra());
    EXPECT_FALSE(barra()->isVisible());
    EXPECT_EQ(v->ver_animacion, 0);
    EXPECT_TRUE(hilo().Suspended());
    if (v->herramienta != HERR_MOVER) v->SeleccionarHerramienta(HERR_MOVER, v->Sel);
  }
  // Hiding a bar that is not open changes nothing.
  v->SeleccionarHerramienta(HERR_PUNTO, v->B_Punto);
  EXPECT_FALSE(barra()->isVisible());
  EXPECT_EQ(v->ver_animacion, 0);
}

// A save question answered after the loop has run ticks, as a box would.
TEST_F(BarraAnimacion, CerrarDocumentosMientrasSeAnima) {
  elem* p = punto_animado();
  v->B_animClick();
  pasos_que_se_pasan();
  int pasos_en_pregunta = 0;
  fijar_respondedor_mensajes([&](const mensaje_mostrado&) {
    const double antes = p->y2;
    // Not a whole number of bounces, which would bring the point back.
    for (int i = 0; i < 7; ++i) QCoreApplication::processEvents();
    // The document being closed is still whole and still playing.
    EXPECT_NE(p->y2, antes);
    ++pasos_en_pregunta;
    return int(RESPUESTA_NO);
  });
  // A second document, then the current one closed while the first plays.
  Documento_zolt* primero = d;
  v->B_NuevoClick();
  ASSERT_NE(g_doc_actual, primero);
  v->ActivarDocumento(primero, 1);
  v->B_animClick();
  ASSERT_FALSE(hilo().Suspended());
  for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
  ASSERT_EQ(primero->modificado, 1);
  v->M_cerrardocClick();
  EXPECT_EQ(pasos_en_pregunta, 1);
  for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
  // The last one too: the ticks go on harmlessly with no document.
  v->B_animClick();
  v->M_cerrartodoClick();
  for (int i = 0; i < 20; ++i) QCoreApplication::processEvents();
  // The program closes mid-animation: the fixture deletes the window with the timer armed.
  d = nullptr;
  v->B_NuevoClick();
  elem* q = crear(TIPO_PARAMETRO);
  anadir_animado(q, g_doc_actual->animaciones);
  v->B_animClick();
  ASSERT_FALSE(hilo().Suspended());
  for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
}

// While the plane-moving window is open the tick still moves the entries but draws nothing;
// with no entries it does not even mark the document.
TEST_F(BarraAnimacion, ConElPlanoEnMovimientoAvanzaSinDibujar) {
  elem* p = punto_animado();
  v->B_animClick();
  ASSERT_FALSE(hilo().Suspended());
  hilo().Vencer();
  const QImage antes = v->Dibujo().Imagen().copy();
  const double t = p->y2;
  v->moviendo_plano = 1;
  hilo().Vencer();
  EXPECT_NE(p->y2, t);
  EXPECT_EQ(v->Dibujo().Imagen(), antes);
  v->moviendo_plano = 0;
  hilo().Vencer();
  EXPECT_NE(v->Dibujo().Imagen(), antes);

  QTest::mouseClick(barra()->B_stop, Qt::LeftButton);
  ASSERT_EQ(contar_animados(d->animaciones), 0);
  d->modificado = 0;
  const QImage vacio = v->Dibujo().Imagen().copy();
  paso_animacion();
  EXPECT_EQ(d->modificado, 0);
  EXPECT_EQ(v->Dibujo().Imagen(), vacio);
}
