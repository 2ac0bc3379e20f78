// The window's frame: the title's modified mark, where saved bounds put the window, full screen
// and back.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QWindow>

#include "platform/boton_rapido.h"
#include "platform/lienzo_qimage.h"
#include "platform/menus.h"
#include "platform/pantalla.h"
#include "tests/comun/ventana_prueba.h"

namespace {

// Gives each test its own temporary folder and answers the file dialog with the path of a file f
// inside it, so saving an unnamed document needs no user. The folder is a member, so it outlives
// TearDown and is removed with the fixture.
class Marco : public VentanaDePrueba {
 protected:
  void SetUp() override {
    VentanaDePrueba::SetUp();
    // A fatal failure in SetUp keeps the test body from running without a folder.
    ASSERT_TRUE(dir.isValid());
    fijar_respondedor_abrir([this](const dialogo_abrir&, std::string& r) {
      r = dir.path().toStdString() + "/f";
      return 1;
    });
  }
  void TearDown() override {
    // Goes back to the starting folder before dir is destroyed, since some systems refuse to
    // remove the current folder.
    QDir::setCurrent(inicio);
    VentanaDePrueba::TearDown();
  }
  QTemporaryDir dir;
  // Taken when the fixture is constructed, before SetUp or the test can change the current folder.
  QString inicio = QDir::currentPath();
};

TEST_F(Marco, ElTituloMarcaLoModificado) {
  v->repaint();
  // The [*] is Qt's placeholder for the modified mark; windowTitle() returns it literally, whether
  // or not the mark is shown.
  EXPECT_EQ(v->windowTitle().toStdString(), "ZOLT - Documento 1[*]");
  EXPECT_FALSE(v->isWindowModified());
  v->B_PuntoClick();
  clic(10, 10);
  // repaint() paints at once, without waiting for the event loop, so the mark can be read on the
  // next line.
  v->Cliente()->repaint();
  EXPECT_TRUE(v->isWindowModified());
  // The document has no file yet, so the path comes from the responder in SetUp; the title then
  // shows only the name f, not the folder.
  QTest::keyClick(v, Qt::Key_S, Qt::ControlModifier);
  EXPECT_FALSE(v->isWindowModified());
  EXPECT_EQ(v->windowTitle().toStdString(), "ZOLT - f[*]");
  // The no-document state has no document to mark.
  g_doc_actual->modificado = 1;
  // The document has just been marked modified by hand, so a question about saving is answered No.
  // The int{} makes the lambda return an int rather than the enumerator's type.
  fijar_respondedor_mensajes([](const mensaje_mostrado&) { return int{RESPUESTA_NO}; });
  v->M_cerrardocClick();
  v->Cliente()->repaint();
  EXPECT_EQ(v->windowTitle().toStdString(), "ZOLT");
  EXPECT_FALSE(v->isWindowModified());
}

// Needs no window: colocacion_ventana gets the saved bounds and the list of screens and returns
// the place.
TEST(ColocacionVentana, LosLimitesGuardadosSoloSiSeAlcanzan) {
  const std::vector<QRect> una = {QRect(0, 0, 800, 600)};
  const std::vector<QRect> dos = {QRect(0, 0, 800, 600), QRect(800, 0, 1920, 1080)};
  struct caso {
    QRect guardada;
    const std::vector<QRect>* pantallas;
    QRect esperada;
  };
  // With one 800x600 screen, 1600x1000 shrinks to 800x600 and so lands at 0,0, while 300x300 at
  // 700,500 keeps its size and slides back to 800 - 300 = 500 and 600 - 300 = 300. Centring
  // 400x300 gives (800 - 400) / 2 = 200 and (600 - 300) / 2 = 150. A side that is zero or negative
  // becomes three quarters of the screen's, 600 or 450, each side on its own: -5 by 300 ends as
  // 600 by 300.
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
  // Known bounds in the normal state, so the frame measured before can be compared with the one
  // after the round trip.
  v->setGeometry(50, 60, 700, 500);
  QApplication::processEvents();
  const QRect antes = v->frameGeometry();
  // Another tool is chosen first, so that finding HERR_MOVER afterwards shows that entering full
  // screen changed it.
  v->B_PuntoClick();
  v->PantallaComClick();
  QApplication::processEvents();
  EXPECT_EQ(v->herramienta, HERR_MOVER);
  EXPECT_EQ(v->pantalla_completa, 1);
  EXPECT_TRUE(v->PantallaCom->Checked());
  EXPECT_TRUE(v->windowFlags() & Qt::FramelessWindowHint);
  // Qt hides a window when its flags change, so it has to be shown again on the way in and on the
  // way out.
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

// Adds a simulated screen size to the frame's fixture. It is set through a free function and not
// held by the fixture, so TearDown has to clear it with an empty QSize for the tests that follow.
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
  // Announcing the same size again must leave the window where it is.
  fijar_tamano_pantalla_prueba(QSize(1280, 1024));
  EXPECT_EQ(v->geometry(), antes);
  // The drawing surfaces are one pixel larger than the screen each way: 1280x1024 gives 1281x1025.
  EXPECT_EQ(v->Dibujo().Ancho(), 1281);
  EXPECT_EQ(v->Dibujo().Alto(), 1025);
  // The window is 1100x900 at this point, so it has to shrink to fit. Only the upper limits are
  // checked, not an exact size.
  fijar_tamano_pantalla_prueba(QSize(800, 600));
  QApplication::processEvents();
  EXPECT_EQ(v->Dibujo().Ancho(), 801);
  EXPECT_EQ(v->CapaTrazas().Alto(), 601);
  EXPECT_EQ(v->ancho_pantalla, 800);
  EXPECT_LE(v->width(), 800);
  EXPECT_LE(v->height(), 600);
}

}  // namespace

namespace {

// The visible buttons and combo boxes of both bars.
std::vector<QWidget*> controles_visibles(TForm1* v) {
  // Only direct children are looked at, so the inner widgets of a combo box are not taken for
  // controls of the bar.
  std::vector<QWidget*> r;
  for (QWidget* panel : {v->Panel1, v->Panel2})
    for (QWidget* w : panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      if (w->isVisible() && (qobject_cast<QToolButton*>(w) || qobject_cast<QComboBox*>(w)))
        r.push_back(w);
  return r;
}

// Two fixed layouts are checked, with the change at a width of 1000: 999 gives the small one and
// 1000 the large one. The height stays at 900, so only the width decides.
TEST_F(CambioPantalla, LasBarrasSiguenElAnchoDeLaPantalla) {
  struct caso {
    int ancho;
    bool grande;
  };
  // In this order: each step crosses the boundary or stays on its side.
  const caso casos[] = {{1920, true}, {999, false}, {1000, true}, {1280, true}, {800, false}};
  // A pointer to member names the button without needing a window; it is applied to v when the row
  // is checked.
  struct puesto {
    BotonRapido* TForm1::*boton;
    QRect grande, pequeno;
  };
  // Places are relative to each button's own panel, so rows from different bars may have
  // overlapping numbers.
  const puesto puestos[] = {
      {&TForm1::Sel, {2, 33, 42, 28}, {2, 26, 31, 22}},
      {&TForm1::B_MuePan, {2, 3, 28, 28}, {2, 3, 22, 22}},
      {&TForm1::B_copia_port, {238, 3, 28, 28}, {188, 3, 22, 22}},
      {&TForm1::B_doc_sig, {970, 3, 14, 28}, {757, 3, 11, 22}},
      {&TForm1::B_comp_1, {786, 33, 28, 28}, {618, 26, 22, 22}},
      {&TForm1::B_editelem, {3, 390, 28, 28}, {2, 315, 23, 23}},
      {&TForm1::B_comp_eq, {2, 114, 28, 28}, {2, 90, 22, 22}},
      {&TForm1::B_colorpar, {226, 30, 28, 28}, {186, 25, 23, 23}},
  };
  for (const caso& c : casos) {
    SCOPED_TRACE(c.ancho);
    fijar_tamano_pantalla_prueba(QSize(c.ancho, 900));
    QApplication::processEvents();
    EXPECT_EQ(v->Panel1->height(), c.grande ? 63 : 50);
    EXPECT_EQ(v->Panel2->width(), c.grande ? 33 : 27);
    EXPECT_EQ(v->CB_doc->geometry(), c.grande ? QRect(834, 33, 188, 33) : QRect(648, 26, 152, 23));
    EXPECT_EQ(v->Bevel2->geometry(), c.grande ? QRect(821, 3, 6, 58) : QRect(642, 3, 4, 45));
    for (const puesto& p : puestos)
      EXPECT_EQ((v->*p.boton)->geometry(), c.grande ? p.grande : p.pequeno)
          << (v->*p.boton)->objectName().toStdString();
    const std::vector<QWidget*> w = controles_visibles(v);
    // Starting j at i + 1 compares each pair once and no control with itself.
    for (size_t i = 0; i < w.size(); ++i)
      for (size_t j = i + 1; j < w.size(); ++j) {
        // geometry() is relative to the parent, so rectangles from different bars cannot be
        // compared.
        if (w[i]->parentWidget() != w[j]->parentWidget()) continue;
        EXPECT_FALSE(w[i]->geometry().intersects(w[j]->geometry()))
            << w[i]->geometry().x() << "," << w[i]->geometry().y() << " and "
            << w[j]->geometry().x() << "," << w[j]->geometry().y();
      }
    // Every glyph present, and no two buttons showing the same picture.
    const int lado = c.grande ? 23 : 18;
    std::vector<std::pair<QPoint, QImage>> glifos;
    for (QWidget* x : w) {
      auto* b = qobject_cast<QToolButton*>(x);
      if (!b) continue;
      SCOPED_TRACE(testing::Message() << "button at " << b->x() << "," << b->y());
      EXPECT_EQ(b->iconSize(), QSize(lado, lado));
      // An icon may return a smaller pixmap than asked for, so the loops below go by the image's
      // own size.
      const QImage g = b->icon().pixmap(lado, lado).toImage();
      // One pixel that is not fully transparent is enough, and both loops stop there.
      bool dibujado = false;
      for (int y = 0; y < g.height() && !dibujado; ++y)
        for (int i = 0; i < g.width() && !dibujado; ++i) dibujado = qAlpha(g.pixel(i, y)) > 0;
      EXPECT_TRUE(dibujado);
      // Compared before it is added, so a glyph never meets itself. The list covers both bars but
      // starts anew for each width.
      for (const auto& [donde, otro] : glifos)
        EXPECT_NE(g, otro) << "the same as at " << donde.x() << "," << donde.y();
      glifos.emplace_back(b->pos(), g);
    }
  }
}

// The first row's command buttons act as their menu items; full screen stays down while on.
TEST_F(Marco, LosBotonesDeOrdenHacenLoDeSuMenu) {
  v->showNormal();
  QApplication::processEvents();
  // The menu item and the button share one state: the button stays down exactly while full screen
  // is on.
  v->B_pancom->Click();
  QApplication::processEvents();
  EXPECT_EQ(v->pantalla_completa, 1);
  EXPECT_TRUE(v->B_pancom->Down());
  v->B_pancom->Click();
  QApplication::processEvents();
  EXPECT_EQ(v->pantalla_completa, 0);
  EXPECT_FALSE(v->B_pancom->Down());
  EXPECT_TRUE(v->B_op_gen->isEnabled());
  // With nothing shown the replay only tells so, as from its menu item.
  std::vector<std::string> vistos;
  fijar_respondedor_mensajes([&](const mensaje_mostrado& m) {
    vistos.push_back(m.texto);
    return int{RESPUESTA_SI};
  });
  // The document has no elements, so exactly one message is expected, and the button must not stay
  // down as the full screen one does.
  v->B_pasopaso->Click();
  EXPECT_EQ(vistos, std::vector<std::string>{"No hay elementos visibles"});
  EXPECT_FALSE(v->B_pasopaso->Down());
}

}  // namespace

namespace {

// The corner marks go on the family buttons' copies: the palette member showing the same glyph
// stays unmarked, in both sets, and B_color follows the set's size.
TEST_F(CambioPantalla, LasMarcasEnUnaCopiaDelGlifo) {
  // One width on each side of 1000, so both glyph sets are checked in the same window.
  for (int ancho : {1280, 800}) {
    SCOPED_TRACE(ancho);
    fijar_tamano_pantalla_prueba(QSize(ancho, 900));
    QApplication::processEvents();
    const int lado = ancho >= 1000 ? 23 : 18;
    auto glifo = [lado](BotonRapido* b) { return b->icon().pixmap(lado, lado).toImage(); };
    const QColor lima(0, 255, 0), marino(0, 0, 128);
    // The samples are counted from the lower right corner, so they follow the size: lado - 3 is 20
    // in the 23 pixel set and 15 in the 18 pixel one.
    EXPECT_EQ(glifo(v->B_comp_1).pixelColor(lado - 3, lado - 3), lima);
    EXPECT_NE(glifo(v->B_comp_par).pixelColor(lado - 3, lado - 3), lima);
    EXPECT_EQ(glifo(v->B_color).pixelColor(lado - 2, lado - 2), marino);
    // At the very pixel where B_color is navy, B_rojo must still be black; a mark painted on a
    // shared picture would show here.
    EXPECT_EQ(glifo(v->B_rojo).pixelColor(lado - 2, lado - 2), QColor(0, 0, 0));
    EXPECT_EQ(glifo(v->B_color).pixelColor(lado / 2, lado / 2), QColor(255, 0, 0));
    EXPECT_EQ(glifo(v->B_edit_forma_linea).pixelColor(lado - 2, lado - 2), marino);
    EXPECT_NE(glifo(v->B_edit_linor).pixelColor(lado - 2, lado - 2), marino);
    EXPECT_EQ(glifo(v->B_color_relleno).pixelColor(lado - 2, lado - 2), marino);
    EXPECT_EQ(v->B_color->iconSize(), QSize(lado, lado));
  }
}

}  // namespace

namespace {

// A move to another screen is a display change: the window hears of it, each time its native
// window is made anew too (full screen remakes it); a screen of the same size changes nothing.
TEST_F(CambioPantalla, MoverseAOtraPantallaAvisa) {
  // Drops the simulated size, so tamano_pantalla() can be compared with the real screen at the
  // end.
  fijar_tamano_pantalla_prueba({});
  v->showNormal();
  QApplication::processEvents();
  QObject oyente;
  int avisos = 0;
  al_cambiar_pantalla(&oyente, [&] { ++avisos; });
  QScreen* s = QGuiApplication::primaryScreen();
  // windowHandle() is null until the native window exists, and the lines below dereference it.
  ASSERT_TRUE(v->windowHandle());
  const QRect antes = v->geometry();
  const int ancho = v->Dibujo().Ancho();
  // The signal is emitted by hand with the primary screen, so one notice must arrive although the
  // size has not changed.
  emit v->windowHandle()->screenChanged(s);
  EXPECT_EQ(avisos, 1);
  EXPECT_EQ(v->geometry(), antes);
  EXPECT_EQ(v->Dibujo().Ancho(), ancho);
  // Into full screen and out again. The handle is asked for anew afterwards, since the earlier
  // native window may be gone.
  v->PantallaComClick();
  v->PantallaComClick();
  QApplication::processEvents();
  ASSERT_TRUE(v->windowHandle());
  // Forgets notices from the round trip, so the count of 1 below shows that the new native window
  // is connected, and only once.
  avisos = 0;
  emit v->windowHandle()->screenChanged(s);
  EXPECT_EQ(avisos, 1);
  EXPECT_EQ(tamano_pantalla(), s->size());
}

}  // namespace
