// The window's frame: the title's modified mark, where saved bounds put the window, full screen
// and back.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QTest>

#include "platform/lienzo_qimage.h"
#include "platform/menus.h"
#include "platform/pantalla.h"
#include "tests/comun/ventana_prueba.h"

namespace {

class Marco : public VentanaDePrueba {
 protected:
  void SetUp() override {
    VentanaDePrueba::SetUp();
    ASSERT_TRUE(dir.isValid());
    fijar_respondedor_abrir([this](const dialogo_abrir&, std::string& r) {
      r = dir.path().toStdString() + "/f";
      return 1;
    });
  }
  void TearDown() override {
    QDir::setCurrent(inicio);
    VentanaDePrueba::TearDown();
  }
  QTemporaryDir dir;
  QString inicio = QDir::currentPath();
};

TEST_F(Marco, ElTituloMarcaLoModificado) {
  v->repaint();
  EXPECT_EQ(v->windowTitle().toStdString(), "ZOLT - Documento 1[*]");
  EXPECT_FALSE(v->isWindowModified());
  v->B_PuntoClick();
  clic(10, 10);
  v->Cliente()->repaint();
  EXPECT_TRUE(v->isWindowModified());
  QTest::keyClick(v, Qt::Key_S, Qt::ControlModifier);
  EXPECT_FALSE(v->isWindowModified());
  EXPECT_EQ(v->windowTitle().toStdString(), "ZOLT - f[*]");
  // The no-document state has no document to mark.
  g_doc_actual->modificado = 1;
  fijar_respondedor_mensajes([](const mensaje_mostrado&) { return int{RESPUESTA_NO}; });
  v->M_cerrardocClick();
  v->Cliente()->repaint();
  EXPECT_EQ(v->windowTitle().toStdString(), "ZOLT");
  EXPECT_FALSE(v->isWindowModified());
}

TEST(ColocacionVentana, LosLimitesGuardadosSoloSiSeAlcanzan) {
  const std::vector<QRect> una = {QRect(0, 0, 800, 600)};
  const std::vector<QRect> dos = {QRect(0, 0, 800, 600), QRect(800, 0, 1920, 1080)};
  struct caso {
    QRect guardada;
    const std::vector<QRect>* pantallas;
    QRect esperada;
  };
  const caso casos[] = {
      // Kept as they are.
      {QRect(10, 20, 400, 300), &una, QRect(10, 20, 400, 300)},
      {QRect(900, 100, 1000, 700), &dos, QRect(900, 100, 1000, 700)},
      // From a larger screen: clamped to the one under the corner, kept on it.
      {QRect(100, 50, 1600, 1000), &una, QRect(0, 0, 800, 600)},
      {QRect(700, 500, 300, 300), &una, QRect(500, 300, 300, 300)},
      // Off every screen, negative or empty: centred.
      {QRect(2000, 100, 400, 300), &una, QRect(200, 150, 400, 300)},
      {QRect(-500, -400, 400, 300), &una, QRect(200, 150, 400, 300)},
      {QRect(10, 10, 0, 0), &una, QRect(100, 75, 600, 450)},
      {QRect(10, 10, -5, 300), &una, QRect(100, 150, 600, 300)},
  };
  for (const caso& c : casos)
    EXPECT_EQ(colocacion_ventana(c.guardada, *c.pantallas), c.esperada) << c.guardada.x();
}

TEST_F(Marco, PantallaCompletaIdaYVuelta) {
  v->showNormal();
  v->setGeometry(50, 60, 700, 500);
  QApplication::processEvents();
  const QRect antes = v->frameGeometry();
  v->B_PuntoClick();
  v->PantallaComClick();
  QApplication::processEvents();
  EXPECT_EQ(v->herramienta, HERR_MOVER);
  EXPECT_EQ(v->pantalla_completa, 1);
  EXPECT_TRUE(v->PantallaCom->Checked());
  EXPECT_TRUE(v->windowFlags() & Qt::FramelessWindowHint);
  EXPECT_TRUE(v->isVisible());
  v->PantallaComClick();
  QApplication::processEvents();
  EXPECT_EQ(v->pantalla_completa, 0);
  EXPECT_FALSE(v->PantallaCom->Checked());
  EXPECT_FALSE(v->windowFlags() & Qt::FramelessWindowHint);
  EXPECT_TRUE(v->isVisible());
  // Saved and restored as frame bounds: the window does not grow.
  EXPECT_EQ(v->frameGeometry().size(), antes.size());
}

}  // namespace

namespace {

class CambioPantalla : public Marco {
 protected:
  void TearDown() override {
    fijar_tamano_pantalla_prueba({});
    Marco::TearDown();
  }
};

TEST_F(CambioPantalla, ElMismoTamanoNoCambiaNadaYUnoMenorAjusta) {
  fijar_tamano_pantalla_prueba(QSize(1280, 1024));
  v->showNormal();
  v->setGeometry(20, 30, 1100, 900);
  QApplication::processEvents();
  const QRect antes = v->geometry();
  fijar_tamano_pantalla_prueba(QSize(1280, 1024));
  EXPECT_EQ(v->geometry(), antes);
  EXPECT_EQ(v->Dibujo().Ancho(), 1281);
  EXPECT_EQ(v->Dibujo().Alto(), 1025);
  fijar_tamano_pantalla_prueba(QSize(800, 600));
  QApplication::processEvents();
  EXPECT_EQ(v->Dibujo().Ancho(), 801);
  EXPECT_EQ(v->CapaTrazas().Alto(), 601);
  EXPECT_EQ(v->ancho_pantalla, 800);
  EXPECT_LE(v->width(), 800);
  EXPECT_LE(v->height(), 600);
}

}  // namespace
