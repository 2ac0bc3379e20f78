// The Documento menu breaks into columns on screen at its flagged entries: the places the
// entries are painted and hit, the arrows between columns and a click in the last column.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QMenu>
#include <QTest>
#include <algorithm>
#include <set>

#include "platform/menus.h"
#include "tests/comun/ventana_prueba.h"

namespace {

class MenuColumnas : public VentanaDePrueba {
 protected:
  void SetUp() override {
    VentanaDePrueba::SetUp();
    activar();
  }
  void TearDown() override {
    while (QWidget* m = QApplication::activePopupWidget()) m->close();
    VentanaDePrueba::TearDown();
  }
  void abrir_con(int documentos) {
    while (contar_lista(g_documentos) < documentos) v->CrearDocumento(1);
    QTest::keyClick(v, Qt::Key_D, Qt::AltModifier);
    QApplication::processEvents();
    ASSERT_TRUE(menu()->isVisible());
  }
  QMenu* menu() const { return v->M_documento->Widget(); }
  // The entry at that position of the menu.
  ElementoMenu* entrada(int k) const {
    return v->items_documento.at(size_t(k - TForm1::PRIMER_ITEM_DOCUMENTO));
  }
  QRect lugar(int k) const { return v->M_documento->Rectangulo(entrada(k)); }
  QAction* activa() const { return menu()->activeAction(); }
  void tecla(QWidget* w, Qt::Key k) {
    QTest::keyClick(w, k);
    QApplication::processEvents();
  }
};

TEST_F(MenuColumnas, CuarentaYCuatroDocumentosEnTresColumnasPintadasDondeSeTocan) {
  abrir_con(44);
  const int ultima = TForm1::PRIMER_ITEM_DOCUMENTO + 43;
  ASSERT_EQ(ultima, 51);
  const QRect primera = v->M_documento->Rectangulo(v->M_doc_sig);
  auto columna = [](int k) { return k < 26 ? 0 : k < 51 ? 1 : 2; };
  std::set<int> xs;
  for (int k = TForm1::PRIMER_ITEM_DOCUMENTO; k <= ultima; ++k) {
    const QRect r = lugar(k);
    ASSERT_FALSE(r.isEmpty()) << k;
    EXPECT_TRUE(menu()->rect().contains(r)) << k;
    xs.insert(r.x());
    if (k == TForm1::PRIMER_ITEM_DOCUMENTO) {
      EXPECT_EQ(r.x(), primera.x());
    } else if (columna(k) == columna(k - 1)) {
      EXPECT_EQ(r.x(), lugar(k - 1).x()) << k;
      EXPECT_EQ(r.y(), lugar(k - 1).bottom() + 1) << k;
    } else {
      EXPECT_GT(r.x(), lugar(k - 1).right()) << k;
      EXPECT_EQ(r.y(), primera.y()) << k;
    }
  }
  EXPECT_EQ(xs.size(), 3u);
  // As tall as the tallest column, as wide as the three.
  const int fondo_columnas = std::max(lugar(25).bottom(), lugar(50).bottom());
  EXPECT_GT(menu()->height(), fondo_columnas);
  EXPECT_LE(menu()->height(), fondo_columnas + 1 + 2 * primera.y() + 4);
  EXPECT_GT(menu()->width(), lugar(51).right());
  EXPECT_EQ(menu()->actionAt(lugar(51).center()), nullptr) << "Qt's own layout stays out of view";

  // The last entry's caption is painted in its place, right of its check; below it the menu is
  // empty.
  const QImage img = menu()->grab().toImage();
  const QRect r = lugar(51);
  const QColor fondo = img.pixelColor(r.center().x(), r.bottom() + r.height());
  int tinta = 0;
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left() + 30; x <= r.right(); ++x) tinta += img.pixelColor(x, y) != fondo;
  EXPECT_GT(tinta, 20);
  // The current document, the last one, keeps its check.
  EXPECT_TRUE(entrada(51)->Checked());
  EXPECT_FALSE(entrada(50)->Checked());
}

TEST_F(MenuColumnas, LasFlechasPasanDeColumnaYDespuesALosOtrosMenus) {
  abrir_con(44);
  // Beside the item, across the separators of the first column.
  const int y = lugar(18).center().y();
  int enfrente = 26;
  while (lugar(enfrente).bottom() < y) ++enfrente;
  ASSERT_LT(enfrente, 51);
  menu()->setActiveAction(entrada(18)->Accion());
  tecla(menu(), Qt::Key_Right);
  EXPECT_EQ(activa(), entrada(enfrente)->Accion());
  tecla(menu(), Qt::Key_Right);
  EXPECT_EQ(activa(), entrada(51)->Accion()) << "the nearest item of a shorter column";
  tecla(menu(), Qt::Key_Left);
  EXPECT_EQ(activa(), entrada(26)->Accion());
  tecla(menu(), Qt::Key_Left);
  EXPECT_EQ(activa(), v->M_doc_sig->Accion());
  // Up and down still go by order, across the break.
  menu()->setActiveAction(entrada(25)->Accion());
  tecla(menu(), Qt::Key_Down);
  EXPECT_EQ(activa(), entrada(26)->Accion());
  // Past the first column, the menu to the left opens; past the last, the one to the right.
  menu()->setActiveAction(v->M_doc_sig->Accion());
  tecla(menu(), Qt::Key_Left);
  EXPECT_FALSE(menu()->isVisible());
  EXPECT_TRUE(v->M_MacCon->Widget()->isVisible());
  tecla(v->M_MacCon->Widget(), Qt::Key_Right);
  ASSERT_TRUE(menu()->isVisible());
  menu()->setActiveAction(entrada(51)->Accion());
  tecla(menu(), Qt::Key_Right);
  EXPECT_FALSE(menu()->isVisible());
  EXPECT_TRUE(v->Ayuda1->Widget()->isVisible());
}

TEST_F(MenuColumnas, UnClicEnLaTerceraColumnaCambiaDeDocumento) {
  while (contar_lista(g_documentos) < 44) v->CrearDocumento(1);
  v->ActivarDocumento(g_documentos[0], 0);
  abrir_con(44);
  EXPECT_TRUE(entrada(8)->Checked());
  const QPoint c = lugar(51).center();
  QTest::mouseMove(menu(), c);
  QApplication::processEvents();
  EXPECT_EQ(activa(), entrada(51)->Accion());
  QTest::mouseClick(menu(), Qt::LeftButton, {}, c);
  QApplication::processEvents();
  EXPECT_FALSE(menu()->isVisible());
  EXPECT_EQ(g_doc_actual, g_documentos[43]);
  EXPECT_TRUE(entrada(51)->Checked());
  EXPECT_FALSE(entrada(8)->Checked());
  // A click on a separator or below the short column chooses nothing and keeps the menu open.
  abrir_con(44);
  QTest::mouseClick(menu(), Qt::LeftButton, {}, QPoint(c.x(), lugar(51).bottom() + 10));
  QApplication::processEvents();
  EXPECT_TRUE(menu()->isVisible());
  EXPECT_EQ(g_doc_actual, g_documentos[43]);
}

TEST_F(MenuColumnas, MenosDeVeintiseisDocumentosCabenEnUnaColumna) {
  abrir_con(25 - TForm1::PRIMER_ITEM_DOCUMENTO + 1);
  const QRect primera = v->M_documento->Rectangulo(v->M_doc_sig);
  ASSERT_EQ(v->items_documento.size(), 18u);
  for (int k = TForm1::PRIMER_ITEM_DOCUMENTO; k <= 25; ++k) {
    EXPECT_FALSE(entrada(k)->SaltoColumna());
    EXPECT_EQ(lugar(k).x(), primera.x()) << k;
    EXPECT_EQ(lugar(k), menu()->actionGeometry(entrada(k)->Accion())) << k;
  }
  EXPECT_GT(menu()->height(), lugar(25).bottom());
  // One document more, and its entry starts the second column.
  menu()->close();
  abrir_con(19);
  ASSERT_TRUE(entrada(26)->SaltoColumna());
  EXPECT_GT(lugar(26).x(), primera.x());
}

}  // namespace
