// The three option dialogs, each opened by its menu item or button and driven inside its own
// modal loop by real Qt events on its named controls.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFontDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <functional>

#include "platform/boton_rapido.h"
#include "platform/lienzo_qimage.h"
#include "platform/menus.h"
#include "tests/comun/ventana_prueba.h"
#include "view/fuentes.h"
#include "windows/OP_ASP.h"
#include "windows/OP_GEN.h"
#include "windows/OP_LETRA.h"

namespace {

// Fixture that drives the window's option dialogs and undoes what they store. The window `v` and
// document `d` come from the base fixture. Each test goes through en_dialogo(), directly or by
// general(), fuentes() or aspecto(), and passes a step holding its input and its checks on the
// open dialog; what lies after that call checks the state once the dialog has closed.
class DialogosOpciones : public VentanaDePrueba {
 protected:
  void SetUp() override {
    // The base set-up runs first, so the three g_ values are read as a test starts with them. They
    // live outside the window, and a value stored by one test's OK would otherwise carry over into
    // the next test.
    VentanaDePrueba::SetUp();
    anotar_mensajes(vistos);
    distancia_ = g_distancia_deteccion;
    nombre_ = g_distancia_nombre;
    lugar_ = g_puntos_lugar;
  }
  void TearDown() override {
    g_distancia_deteccion = distancia_;
    g_distancia_nombre = nombre_;
    g_puntos_lugar = lugar_;
    VentanaDePrueba::TearDown();
  }

  // Runs the launcher; the step runs inside the modal loop it opens, on the dialog shown. A
  // dialog the step leaves open is a failure, and is closed so the test goes on.
  template <class Dialogo>
  void en_dialogo(const std::function<void()>& lanzador, const std::function<void(Dialogo&)>& paso) {
    // The zero timer is queued before the launcher runs and fires once the dialog's event loop
    // starts, while lanzador() is still blocked in it. That is also why the lambda may capture
    // locals by reference: the launcher has to open a modal loop that outlives the step.
    bool corrio = false;
    QTimer::singleShot(0, [&] {
      corrio = true;
      auto* w = qobject_cast<Dialogo*>(QApplication::activeModalWidget());
      ASSERT_NE(w, nullptr);
      paso(*w);
      // An ASSERT that fails in the step returns from the step alone, which can leave the dialog
      // open. lanzador() would then never return, so the loop is ended here.
      if (w->isVisible()) {
        ADD_FAILURE() << "the dialog stayed open";
        // The result 2 is neither QDialog::Rejected (0) nor QDialog::Accepted (1), so this forced
        // close is not taken for either answer.
        w->done(2);
      }
    });
    lanzador();
    // Without this check, a launcher that opened nothing would skip the step and its expectations,
    // and the test would pass having checked nothing.
    EXPECT_TRUE(corrio);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  }
  void general(const std::function<void(TOp_general&)>& paso) {
    en_dialogo<TOp_general>([this] { v->M_op_Gen->Accion()->trigger(); }, paso);
  }
  void fuentes(const std::function<void(TOp_fon&)>& paso) {
    en_dialogo<TOp_fon>([this] { v->M_op_Let->Accion()->trigger(); }, paso);
  }
  void aspecto(const std::function<void(TOp_aspecto&)>& paso) {
    en_dialogo<TOp_aspecto>([this] { v->M_op_asp->Accion()->trigger(); }, paso);
  }

  // Replaces the box's text by key events, so the typing passes through any validator and length
  // limit, which setText() would partly bypass. Backspace removes the selection first, so an empty
  // t leaves the box empty. The box's page should be the current one, since a widget on a hidden
  // page can't take the focus.
  static void escribir(QLineEdit* e, const QString& t) {
    e->setFocus();
    e->selectAll();
    QTest::keyClick(e, Qt::Key_Backspace);
    QTest::keyClicks(e, t);
  }
  static void clic(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }
  // The drawing surface's pixel at the middle of the view.
  TColor centro() {
    QImage& i = v->Dibujo().Imagen();
    // Converts Qt's pixel to a TColor, which has red in the low byte: 0x0000FF is red and 0xFF0000
    // is blue. The tests can then compare the result directly with d->color_fondo.
    return color_de_rgb(i.pixel(i.width() / 4, i.height() / 4));
  }

  // Messages recorded since set-up. They accumulate over a test, so a loop that counts them has to
  // clear the list before each round.
  std::vector<mensaje_mostrado> vistos;
  int32_t distancia_ = 0, nombre_ = 0, lugar_ = 0;
};

// ---- General options ----

TEST_F(DialogosOpciones, GeneralSeAbrePorSuMenuYSuBotonConLosValoresActuales) {
  EXPECT_TRUE(v->M_op_Gen->Enabled());
  EXPECT_TRUE(v->B_op_gen->isEnabled());
  v->tamano_plano = 3000.0;
  d->pixels_por_unidad = 55;
  d->unidad_longitud = UNIDAD_LONGITUD_M;
  d->sistema_coordenadas = SISTEMA_POLAR;
  v->decimales = 4;
  // Picks another tool first, so that finding HERR_MOVER inside the dialog proves that the button
  // changed it.
  v->B_SegmentoClick();
  en_dialogo<TOp_general>([this] { clic(v->B_op_gen); }, [&](TOp_general& g) {
    // The launcher went back to the move tool first.
    EXPECT_EQ(v->herramienta, HERR_MOVER);
    EXPECT_EQ(g.windowTitle().toStdString(), "Opciones generales");
    EXPECT_EQ(g.PageControl1->currentWidget(), g.TabSheet1);
    EXPECT_EQ(g.PageControl1->tabText(2).toStdString(), "Números");
    // The plane size as its shortest text, never with a fixed six decimals.
    EXPECT_EQ(g.Edit2->text().toStdString(), "3000");
    // Compared with the global itself and not with a literal, so the check holds for whatever
    // tolerance is in force when the test starts.
    EXPECT_EQ(g.Edit1->text().toStdString(), std::to_string(g_distancia_deteccion));
    EXPECT_EQ(g.Ed_pixl->text().toStdString(), "55");
    EXPECT_EQ(g.Ed_numdec->text().toStdString(), "4");
    EXPECT_EQ(g.CB_unilong->currentText().toStdString(), "m");
    EXPECT_EQ(g.sistcoord->currentIndex(), 1);
    EXPECT_EQ(g.Lab_unilong->text().toStdString(), "Unidad de longitud");
    EXPECT_EQ(g.Lab_colfon->size(), QSize(20, 20));
    // Five characters are just enough for 10000, the up-down's maximum on the next line. Raising
    // that maximum to six digits would need a longer box.
    EXPECT_EQ(g.Ed_npLG->maxLength(), 5);
    EXPECT_EQ(g.UD_npLG->maximum(), 10000);
    EXPECT_EQ(g.UpDown2->singleStep(), 100);
    // The Up key in a box steps its up-down, whose arrows write the box.
    QTest::keyClick(g.Edit2, Qt::Key_Up);
    // The starting 3000 plus one step of 100.
    EXPECT_EQ(g.Edit2->text().toStdString(), "3100");
    QTest::keyClick(g.Edit1, Qt::Key_Escape);
  });
  // The box read 3100 when Esc was pressed, so the unchanged 3000 shows that stepping a box does
  // not store its value.
  EXPECT_EQ(v->tamano_plano, 3000.0);
  // A size with a fraction has to appear as "4321.5", neither rounded nor padded. This second
  // opening goes through the menu item, where the first used the button.
  v->tamano_plano = 4321.5;
  general([](TOp_general& g) {
    EXPECT_EQ(g.Edit2->text().toStdString(), "4321.5");
    clic(g.Cancelar);
  });
}

// A text refused in a box: its message, captioned by the option's label, its page shown and the
// box focused; nothing stored and the dialog still open.
struct caso_rechazo {
  const char* nombre;
  // Screen width given to the window before the dialog opens; it moves the range accepted for the
  // plane size. At 800 the range is 1000 to 10000, and at 1920 it is 1921 to 10921: the minimum
  // has to exceed the screen width, and the maximum lies 9000 above the minimum.
  int32_t ancho_pantalla;
  // Boxes and the text typed into each, in order. They are pointers to members because the dialog
  // does not exist yet when the table is built; `g.*caja` resolves them on the open one.
  std::vector<std::pair<QLineEdit * TOp_general::*, const char*>> textos;
  QLineEdit* TOp_general::*culpable;  // null: accepted
  // Expected message. Empty means that the text is looked up as message 1076 at the time of the
  // check.
  std::string mensaje;
  // Number of the message whose text is the expected caption. It is 0 and not read in the accepted
  // rows.
  int etiqueta;
  QWidget* TOp_general::*pagina;
};

TEST_F(DialogosOpciones, GeneralRechazaCadaCajaConSuMensaje) {
  using G = TOp_general;
  // The rows test the written form as well as the range: "012" and "+5" are refused although 12
  // and 5 are in range, and so are "2.5" and an empty box. In the first row both boxes are wrong,
  // 21 being above 20 and 5 below 10, yet just Edit1 is reported, so checking stops at the first
  // refusal. The plane rows take each limit and the value next to it.
  const caso_rechazo casos[] = {
      {"tolerancia y lugar: solo la primera", 1280, {{&G::Edit1, "21"}, {&G::Ed_npLG, "5"}},
       &G::Edit1, "Solo valen enteros entre 2 y 20", 1034, &G::TabSheet1},
      {"decimal", 1280, {{&G::Edit1, "2.5"}}, &G::Edit1, "Solo valen enteros entre 2 y 20", 1034,
       &G::TabSheet1},
      {"vacía", 1280, {{&G::Ed_elong_nom, ""}}, &G::Ed_elong_nom,
       "Solo valen enteros entre 20 y 100", 1040, &G::TabSheet2},
      {"letras", 1280, {{&G::Ed_pixl, "abc"}}, &G::Ed_pixl, "Solo valen enteros entre 1 y 1000",
       1043, &G::TabSheet3},
      {"cero a la izquierda", 1280, {{&G::Edit1, "012"}}, &G::Edit1,
       "Solo valen enteros entre 2 y 20", 1034, &G::TabSheet1},
      {"signo más", 1280, {{&G::Ed_numdec, "+5"}}, &G::Ed_numdec, "", 1045, &G::TabSheet3},
      {"decimales 9", 1280, {{&G::Ed_numdec, "9"}}, &G::Ed_numdec, "", 1045, &G::TabSheet3},
      {"lugar 9", 1280, {{&G::Ed_npLG, "9"}}, &G::Ed_npLG, "Solo valen enteros entre 10 y 10000",
       1042, &G::TabSheet2},
      {"lugar 10000", 1280, {{&G::Ed_npLG, "10000"}}, nullptr, "", 0, nullptr},
      {"píxels 0", 1280, {{&G::Ed_pixl, "0"}}, &G::Ed_pixl, "Solo valen enteros entre 1 y 1000",
       1043, &G::TabSheet3},
      {"plano 1920 bajo", 1920, {{&G::Edit2, "1920"}}, &G::Edit2,
       "Solo valen enteros entre 1921 y 10921", 1035, &G::TabSheet1},
      {"plano 1920 mínimo", 1920, {{&G::Edit2, "1921"}}, nullptr, "", 0, nullptr},
      {"plano 1920 máximo", 1920, {{&G::Edit2, "10921"}}, nullptr, "", 0, nullptr},
      {"plano 1920 alto", 1920, {{&G::Edit2, "10922"}}, &G::Edit2,
       "Solo valen enteros entre 1921 y 10921", 1035, &G::TabSheet1},
      {"plano 800 bajo", 800, {{&G::Edit2, "999"}}, &G::Edit2,
       "Solo valen enteros entre 1000 y 10000", 1035, &G::TabSheet1},
      {"plano 800 mínimo", 800, {{&G::Edit2, "1000"}}, nullptr, "", 0, nullptr},
      {"plano 800 alto", 800, {{&G::Edit2, "10001"}}, &G::Edit2,
       "Solo valen enteros entre 1000 y 10000", 1035, &G::TabSheet1},
  };
  for (const caso_rechazo& c : casos) {
    SCOPED_TRACE(c.nombre);
    v->ancho_pantalla = c.ancho_pantalla;
    // Accepted rows store their plane size, so it is put back each round. 3000 fits the range at
    // both 800 and 1920, which leaves the typed text as the one reason for a refusal.
    v->tamano_plano = 3000.0;
    g_distancia_deteccion = 8;
    vistos.clear();
    general([&](TOp_general& g) {
      for (const auto& [caja, t] : c.textos) {
        // The box's parent has to be the tab page itself, since setCurrentWidget() takes a page of
        // the tab widget. A box moved into a group inside the page would break this lookup.
        QWidget* pagina = (g.*caja)->parentWidget();
        g.PageControl1->setCurrentWidget(pagina);
        escribir(g.*caja, t);
      }
      // Leaves the third page showing before OK. For a culprit on the first or second page, the
      // later check of the current page then proves that the dialog switched to it.
      g.PageControl1->setCurrentWidget(g.TabSheet3);
      clic(g.Aceptar);
      // Accepted row: the dialog has closed without a message, so the step ends here and needs no
      // Esc.
      if (!c.culpable) {
        EXPECT_TRUE(vistos.empty());
        EXPECT_FALSE(g.isVisible());
        return;
      }
      ASSERT_EQ(vistos.size(), 1u);
      // The decimals' message has no built-in text: the language file's, whatever it is.
      EXPECT_EQ(vistos[0].texto, c.mensaje.empty() ? texto_mensaje(1076) : c.mensaje);
      EXPECT_EQ(vistos[0].titulo, texto_mensaje(c.etiqueta));
      EXPECT_EQ(vistos[0].icono, ICONO_AVISO);
      EXPECT_TRUE(g.isVisible());
      EXPECT_EQ(g.PageControl1->currentWidget(), g.*c.pagina);
      // QWidget::focusWidget() gives the child that last took the focus within this dialog, so the
      // check does not depend on the system making the window active.
      EXPECT_EQ(g.focusWidget(), g.*c.culpable);
      EXPECT_EQ(g_distancia_deteccion, 8);
      EXPECT_EQ(v->tamano_plano, 3000.0);
      // A refused dialog is still open; without this Esc en_dialogo() would report it as a
      // failure.
      QTest::keyClick(&g, Qt::Key_Escape);
    });
  }
}

// What OK stores, and whether the document becomes modified by it.
TEST_F(DialogosOpciones, GeneralAceptarGuardaYMarcaElDocumentoSoloPorSusValores) {
  struct caso {
    const char* nombre;
    std::function<void(TOp_general&)> cambio;
    bool modificado;
  };
  // Stands in for the colour dialog: it writes the chosen colour into c and returns 1 for
  // accepted. Returning 0 means cancelled.
  fijar_respondedor_color([](const dialogo_color&, uint32_t& c) {
    c = 0x204060;
    return 1;
  });
  // The first four rows change settings of the window or the g_ values and must leave the document
  // unmodified; the last five change fields of the document. "fondo" has to stay last, because the
  // loop resets the colour to 0 each round and the checks after it expect 0x204060 to remain.
  const caso casos[] = {
      {"decimales", [](TOp_general& g) {
         g.PageControl1->setCurrentWidget(g.TabSheet3);
         escribir(g.Ed_numdec, "5");
       }, false},
      {"plano", [](TOp_general& g) { escribir(g.Edit2, "5000"); }, false},
      {"distancias", [](TOp_general& g) {
         escribir(g.Edit1, "12");
         g.PageControl1->setCurrentWidget(g.TabSheet2);
         escribir(g.Ed_elong_nom, "70");
         escribir(g.Ed_npLG, "250");
       }, false},
      {"casillas", [](TOp_general& g) {
         clic(g.Adap_col_det);
         g.PageControl1->setCurrentWidget(g.TabSheet2);
         clic(g.O_efin_mac);
       }, false},
      {"píxels", [](TOp_general& g) {
         g.PageControl1->setCurrentWidget(g.TabSheet3);
         escribir(g.Ed_pixl, "41");
       }, true},
      {"unidad", [](TOp_general& g) {
         g.PageControl1->setCurrentWidget(g.TabSheet3);
         // Down moves to the next entry, so the unit set before each row, centimetres, must not be
         // the last in the list, or nothing would change and the row would fail. The same holds
         // for the angle and coordinate rows.
         g.CB_unilong->setFocus();
         QTest::keyClick(g.CB_unilong, Qt::Key_Down);
       }, true},
      {"ángulos", [](TOp_general& g) {
         g.PageControl1->setCurrentWidget(g.TabSheet3);
         g.unidad_angulo->setFocus();
         QTest::keyClick(g.unidad_angulo, Qt::Key_Down);
       }, true},
      {"coordenadas", [](TOp_general& g) {
         g.PageControl1->setCurrentWidget(g.TabSheet3);
         g.sistcoord->setFocus();
         QTest::keyClick(g.sistcoord, Qt::Key_Down);
       }, true},
      {"fondo", [](TOp_general& g) { clic(g.Lab_colfon); }, true},
  };
  for (const caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // The document starts each row from the same values, so a mark can come just from that row's
    // change. The window's settings and the g_ values are deliberately not reset: they build up
    // and are checked together after the loop.
    d->modificado = 0;
    d->color_fondo = 0;
    d->unidad_longitud = UNIDAD_LONGITUD_CM;
    d->unidad_angulo = UNIDAD_ANGULO_RAD;
    d->sistema_coordenadas = SISTEMA_RECTANGULAR;
    d->pixels_por_unidad = 40;
    general([&](TOp_general& g) {
      c.cambio(g);
      clic(g.Aceptar);
    });
    EXPECT_EQ(d->modificado != 0, c.modificado);
  }
  // The last values of each row are in force.
  EXPECT_EQ(v->decimales, 5);
  EXPECT_EQ(v->tamano_plano, 5000.0);
  // Half of the 5000 plane size. OK also has to recompute the plane's border lines, not just store
  // the number.
  EXPECT_DOUBLE_EQ(g_bordes_plano[1].p1.y, 2500.0);
  EXPECT_EQ(g_distancia_deteccion, 12);
  EXPECT_EQ(g_distancia_nombre, 70);
  EXPECT_EQ(g_puntos_lugar, 250);
  // One click toggled each box, so ending at 0 relies on both settings being on when the test
  // starts.
  EXPECT_EQ(v->adaptar_color_mensaje, 0);
  EXPECT_EQ(v->ocultar_intermedios, 0);
  EXPECT_EQ(d->color_fondo, 0x204060);
  EXPECT_EQ(centro(), 0x204060);
  // The status bar follows the document's angle unit and coordinate system.
  d->unidad_angulo = UNIDAD_ANGULO_RAD;
  general([](TOp_general& g) {
    g.PageControl1->setCurrentWidget(g.TabSheet3);
    g.unidad_angulo->setCurrentIndex(2);
    g.sistcoord->setCurrentIndex(1);
    clic(g.Aceptar);
  });
  EXPECT_EQ(v->TextoPanelEstado(1), "GRA");
  // Compared with the window's own text for the document and not with a literal, so this checks
  // that the panel was refreshed, whatever the wording.
  EXPECT_EQ(v->TextoPanelEstado(0), v->ObtenerTextoSistemaCoordenadas(d));
  EXPECT_EQ(d->sistema_coordenadas, SISTEMA_POLAR);
}

TEST_F(DialogosOpciones, GeneralLosColoresCambianElDibujoAlMomento) {
  d->color_fondo = 0x000000;
  v->Redibujar();
  std::vector<dialogo_color> pedidos;
  uint32_t respuesta = 0;
  int acepta = 1;
  // Writes c even when it is about to return 0, so the dialog has to go by the returned value and
  // not by whether the colour changed. respuesta and acepta are captured by reference and altered
  // between clicks.
  fijar_respondedor_color([&](const dialogo_color& a, uint32_t& c) {
    pedidos.push_back(a);
    c = respuesta;
    return acepta;
  });
  general([&](TOp_general& g) {
    respuesta = 0x00C000;
    clic(g.Lab_colfon);
    // Drawn before the dialog closes.
    EXPECT_EQ(d->color_fondo, 0x00C000);
    EXPECT_EQ(centro(), 0x00C000);
    EXPECT_EQ(g.Lab_colfon->property("color").toUInt(), 0x00C000u);
    // Cancelled, the colour dialog changes nothing.
    acepta = 0;
    respuesta = 0x0000FF;
    clic(g.Lab_col_oc);
    EXPECT_EQ(v->color_ocultos, 0x00BEBE);
    acepta = 1;
    clic(g.Lab_col_sel);
    EXPECT_EQ(v->color_seleccion, 0x0000FF);
    // Space on a focused swatch opens it as a click does.
    g.Lab_col_oc->setFocus();
    QTest::keyClick(g.Lab_col_oc, Qt::Key_Space);
    EXPECT_EQ(v->color_ocultos, 0x0000FF);
    clic(g.Aceptar);
  });
  // In order: background, hidden colour (cancelled), selection colour, and hidden colour again by
  // the Space key. A cancelled request counts too, and each one starts from the colour then in
  // force.
  ASSERT_EQ(pedidos.size(), 4u);
  EXPECT_EQ(pedidos[0].inicial, 0u);
  EXPECT_TRUE(pedidos[0].abierto_entero);
  EXPECT_EQ(pedidos[1].inicial, 0x00BEBEu);
  EXPECT_EQ(pedidos[2].inicial, 0xFFAAAAu);
}

// Cancel, Esc and the close box put back the colours and the document's values; before, the
// close box left a new background in the drawing with the document not marked modified.
TEST_F(DialogosOpciones, GeneralCancelarEscYCierreRestauranTodo) {
  fijar_respondedor_color([](const dialogo_color&, uint32_t& c) {
    c = 0x3050A0;
    return 1;
  });
  // The three ways out that must discard the changes. The font dialog differs: there the close box
  // keeps them.
  const std::pair<const char*, std::function<void(TOp_general&)>> cierres[] = {
      {"Cancel", [](TOp_general& g) { clic(g.Cancelar); }},
      {"Esc", [](TOp_general& g) { QTest::keyClick(g.Edit1, Qt::Key_Escape); }},
      {"cierre", [](TOp_general& g) { g.close(); }},
  };
  for (const auto& [nombre, cerrar] : cierres) {
    SCOPED_TRACE(nombre);
    d->color_fondo = 0x000000;
    d->modificado = 0;
    d->pixels_por_unidad = 40;
    v->color_ocultos = 0x00BEBE;
    v->color_seleccion = 0xFFAAAA;
    // Writing color_fondo directly does not repaint, so the drawing is refreshed here. It then
    // starts black, and its pixel can show both the new colour and the return from it.
    v->Redibujar();
    general([&](TOp_general& g) {
      clic(g.Lab_colfon);
      clic(g.Lab_col_oc);
      clic(g.Lab_col_sel);
      // Confirms that the new background really reached the drawing; otherwise the checks after
      // closing would pass with nothing to restore.
      EXPECT_EQ(centro(), 0x3050A0);
      g.PageControl1->setCurrentWidget(g.TabSheet3);
      escribir(g.Ed_pixl, "90");
      cerrar(g);
    });
    EXPECT_EQ(d->color_fondo, 0x000000);
    EXPECT_EQ(centro(), 0x000000);
    EXPECT_EQ(v->color_ocultos, 0x00BEBE);
    EXPECT_EQ(v->color_seleccion, 0xFFAAAA);
    EXPECT_EQ(d->pixels_por_unidad, 40);
    EXPECT_EQ(d->modificado, 0);
  }
}

// A colour applied while the dialog is open has to survive a refused OK and still count as a
// change at the next one. The tolerance 1 is below the minimum of 2, so the first OK fails, and 3
// passes. The tolerance does not mark the document, so modificado being 1 comes from the
// background picked before the failure.
TEST_F(DialogosOpciones, GeneralColoresDeUnAceptarFallidoSiguenVigentes) {
  fijar_respondedor_color([](const dialogo_color&, uint32_t& c) {
    c = 0x101010;
    return 1;
  });
  general([&](TOp_general& g) {
    clic(g.Lab_colfon);
    escribir(g.Edit1, "1");
    clic(g.Aceptar);
    ASSERT_TRUE(g.isVisible());
    EXPECT_EQ(d->color_fondo, 0x101010);
    escribir(g.Edit1, "3");
    clic(g.Aceptar);
  });
  EXPECT_EQ(d->color_fondo, 0x101010);
  EXPECT_EQ(g_distancia_deteccion, 3);
  EXPECT_EQ(d->modificado, 1);
}

// ---- Font options ----

TEST_F(DialogosOpciones, FuentesListaMuestraYNingunBotonPorDefecto) {
  EXPECT_TRUE(v->M_op_Let->Enabled());
  d->color_fondo = 0x112233;
  v->fuente_nombres = tFont{"Courier", 0x00FF00, 14, 1};
  int abiertos = 0;
  // Counts the openings and returns 0, so the font dialog is cancelled each time and the fonts
  // compared below stay as they were set.
  fijar_respondedor_fuente([&](const fuente_dialogo&, fuente_dialogo&) {
    ++abiertos;
    return 0;
  });
  fuentes([&](TOp_fon& f) {
    EXPECT_EQ(f.windowTitle().toStdString(), "Selección de los Tipos de letra");
    ASSERT_EQ(f.ListBox1->count(), 4);
    EXPECT_EQ(f.ListBox1->item(0)->text().toStdString(), "Mensajes del cursor");
    EXPECT_EQ(f.ListBox1->item(1)->text().toStdString(), "Nombres");
    EXPECT_EQ(f.ListBox1->item(2)->text().toStdString(), "Números");
    EXPECT_EQ(f.ListBox1->item(3)->text().toStdString(), texto_herramienta(HERR_TEXTO));
    EXPECT_EQ(f.ListBox1->currentRow(), 0);
    EXPECT_EQ(f.focusWidget(), f.ListBox1);
    EXPECT_EQ(f.Label1->text().toStdString(), " AaBb123");
    EXPECT_EQ(f.GroupBox1->title().toStdString(), "Vista previa");
    EXPECT_EQ(f.Bevel1->toolTip().toStdString(), "click para cambiar");
    EXPECT_EQ(f.Label1->palette().color(QPalette::Window).rgb(), rgb_de_color(0x112233));
    for (QPushButton* b : {f.Aceptar, f.Cancelar}) {
      // In a QDialog, Enter presses the default button, and push buttons become candidates through
      // autoDefault. With either flag on, Enter in the list could close the window and not open
      // the font dialog.
      EXPECT_FALSE(b->autoDefault());
      EXPECT_FALSE(b->isDefault());
    }
    // The arrow key moves to the name labels' font.
    QTest::keyClick(f.ListBox1, Qt::Key_Down);
    EXPECT_EQ(f.ListBox1->currentRow(), 1);
    // The expected font is built by the same steps, tFont to fuente_lienzo to QFont, so the
    // comparison does not depend on how sizes are converted or on which fonts are installed.
    fuente_lienzo l;
    aplicar_tfont(l, v->fuente_nombres);
    EXPECT_EQ(f.Label1->font(), fuente_qt(l));
    EXPECT_EQ(f.Label1->palette().color(QPalette::WindowText).rgb(), rgb_de_color(0x00FF00));
    // Enter opens the font dialog and does not close this one.
    QTest::keyClick(f.ListBox1, Qt::Key_Return);
    EXPECT_EQ(abiertos, 1);
    EXPECT_TRUE(f.isVisible());
    clic(f.Label1);
    EXPECT_EQ(abiertos, 2);
    // A click on the texts' entry shows their font.
    QTest::mouseClick(f.ListBox1->viewport(), Qt::LeftButton, {},
                      f.ListBox1->visualItemRect(f.ListBox1->item(3)).center());
    EXPECT_EQ(f.ListBox1->currentRow(), 3);
    aplicar_tfont(l, v->fuente_textos);
    EXPECT_EQ(f.Label1->font(), fuente_qt(l));
    clic(f.Aceptar);
  });
}

// The font changed through each way in, and what closing the window keeps.
TEST_F(DialogosOpciones, FuentesCambiosYCierres) {
  const tFont mensajes = v->fuente_mensajes, numeros = v->fuente_numeros;
  struct caso {
    const char* nombre;
    std::function<void(TOp_fon&)> cerrar;
    // Whether the new fonts remain after this way of closing. OK and the close box keep them;
    // Cancel and Esc bring back the earlier ones.
    bool conserva;
  };
  const caso casos[] = {
      {"OK", [](TOp_fon& f) { clic(f.Aceptar); }, true},
      {"Cancel", [](TOp_fon& f) { clic(f.Cancelar); }, false},
      {"Esc", [](TOp_fon& f) { QTest::keyClick(f.ListBox1, Qt::Key_Escape); }, false},
      {"cierre", [](TOp_fon& f) { f.close(); }, true},
  };
  for (const caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // Rows that keep their changes would otherwise hand Courier to the next row, whose checks
    // compare with the fonts saved at the top.
    v->fuente_mensajes = mensajes;
    v->fuente_numeros = numeros;
    std::vector<fuente_dialogo> vistos_dialogo;
    fuente_dialogo respuesta{"Courier", 0x0000FF, 20, 1, 0, 1, 0};
    int acepta = 1;
    fijar_respondedor_fuente([&](const fuente_dialogo& a, fuente_dialogo& s) {
      vistos_dialogo.push_back(a);
      s = respuesta;
      return acepta;
    });
    fuentes([&](TOp_fon& f) {
      clic(f.Label1);
      // The window's font changes as soon as the font dialog is accepted, before this window
      // closes, so Cancel and Esc have something to put back.
      EXPECT_EQ(v->fuente_mensajes.nombre, "Courier");
      EXPECT_EQ(v->fuente_mensajes.tamano, 20);
      // Cancelling the font dialog leaves the font as it is.
      acepta = 0;
      clic(f.Label1);
      EXPECT_EQ(v->fuente_mensajes.nombre, "Courier");
      acepta = 1;
      // A different size for the second font, 30 against 20, shows that each change went to the
      // entry selected at the time.
      respuesta.tamano = 30;
      f.ListBox1->setFocus();
      // Two steps down from row 0, the messages, pass the names at row 1 and reach the numbers at
      // row 2.
      QTest::keyClick(f.ListBox1, Qt::Key_Down);
      QTest::keyClick(f.ListBox1, Qt::Key_Down);
      QTest::keyClick(f.ListBox1, Qt::Key_Return);
      EXPECT_EQ(v->fuente_numeros.tamano, 30);
      EXPECT_EQ(f.Label1->font().pixelSize(), fuente_qt([] {
                  fuente_lienzo l;
                  l.tamano = 30;
                  return l;
                }()).pixelSize());
      c.cerrar(f);
    });
    // The cancelled opening is recorded as well: entry 0 is the messages' font, 1 the cancelled
    // one and 2 the numbers' font, which must be offered at its size before the change.
    ASSERT_EQ(vistos_dialogo.size(), 3u);
    EXPECT_EQ(vistos_dialogo[0].nombre, mensajes.nombre);
    EXPECT_EQ(vistos_dialogo[0].tamano_maximo, MAX_TAMANO_FUENTE_OPCIONES);
    EXPECT_EQ(vistos_dialogo[2].tamano, numeros.tamano);
    if (c.conserva) {
      EXPECT_EQ(v->fuente_mensajes.tamano, 20);
      EXPECT_EQ(v->fuente_mensajes.color, 0x0000FF);
      EXPECT_EQ(v->fuente_numeros.tamano, 30);
    } else {
      EXPECT_EQ(v->fuente_mensajes.nombre, mensajes.nombre);
      EXPECT_EQ(v->fuente_mensajes.tamano, mensajes.tamano);
      EXPECT_EQ(v->fuente_numeros.tamano, numeros.tamano);
    }
  }
}

TEST_F(DialogosOpciones, FuentesNingunTamanoPasaDe72) {
  // An answer above the limit is held to it.
  fijar_respondedor_fuente([](const fuente_dialogo&, fuente_dialogo& s) {
    s.tamano = 100;
    return 1;
  });
  fuentes([](TOp_fon& f) {
    clic(f.Label1);
    clic(f.Aceptar);
  });
  EXPECT_EQ(v->fuente_mensajes.tamano, 72);
  // Qt's dialog itself refuses a typed size above it; its colour dialog follows, cancelled.
  fijar_respondedor_fuente(nullptr);
  v->fuente_mensajes.tamano = 10;
  std::string tecleado;
  fuentes([&](TOp_fon& f) {
    // Queued inside the font window's loop and before the click, so it fires in the loop of the
    // QFontDialog that the click opens. It is the scheme of en_dialogo() one level deeper.
    QTimer::singleShot(0, [&] {
      auto* fd = qobject_cast<QFontDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(fd, nullptr);
      QLineEdit* tam = nullptr;
      for (QLineEdit* e : fd->findChildren<QLineEdit*>())
        if (e->validator()) tam = e;
      if (tam) {
        escribir(tam, "100");
        tecleado = tam->text().toStdString();
      }
      // Has to be queued before accept(): the colour dialog opens afterwards and blocks in its own
      // loop, where this timer rejects it. If no such dialog appears, it does nothing.
      QTimer::singleShot(0, [] {
        if (QWidget* c = QApplication::activeModalWidget())
          if (auto* cd = qobject_cast<QColorDialog*>(c)) cd->reject();
      });
      fd->accept();
    });
    clic(f.Label1);
    clic(f.Aceptar);
  });
  // "1" and "10" fit under 72, but the last "0" would make 100, so that key is refused and "10"
  // remains.
  EXPECT_EQ(tecleado, "10");
  EXPECT_LE(v->fuente_mensajes.tamano, 72);
  EXPECT_GE(v->fuente_mensajes.tamano, 1);
}

// ---- Appearance ----

TEST_F(DialogosOpciones, AspectoBotonesEtiquetasYGruposPorClase) {
  EXPECT_TRUE(v->M_op_asp->Enabled());
  // Styles 2, 4 and 3 each match a button that the rows below expect pressed: B_ang2, B_puncruz
  // and B_liray. The 9 matches none and serves the row with a null button.
  v->estilos_clase[CLASE_ANGULO] = 2;
  v->estilos_clase[CLASE_PUNTO] = 4;
  v->estilos_clase[CLASE_SEGMENTO] = 3;
  v->estilos_clase[CLASE_ARCO] = 9;
  aspecto([&](TOp_aspecto& a) {
    EXPECT_EQ(a.windowTitle().toStdString(), "Apariencia de los elementos");
    EXPECT_EQ(a.GroupBox2->title().toStdString(), "Color,forma");
    ASSERT_EQ(a.ComboBox1->count(), 9);
    EXPECT_EQ(a.ComboBox1->itemText(5).toStdString(),
              texto_nombre_clase(CLASE_CIRCUNFERENCIA) + "/" + texto_nombre_clase(CLASE_CONICA));
    EXPECT_EQ(a.Image1->size(), QSize(160, 160));
    const std::pair<const char*, TColor> etiquetas[] = {
        {"B_rojo", 0x0000FF},   {"B_rojo2", 0x000080},    {"B_verde", 0x00FF00},
        {"B_verde2", 0x008000}, {"B_azul", 0xFFFF00},     {"B_azul2", 0xFF0000},
        {"B_violeta", 0xFF8080}, {"B_azmarino", 0xC08000}, {"B_naranja", 0x0080FF},
        {"B_rosado", 0xFF00FF}, {"B_amar", 0x00FFFF},     {"B_amar2", 0x008080},
        {"B_gris", 0xC0C0C0},   {"B_gris2", 0x808080},    {"B_blanco", 0xFFFFFF},
        {"B_negro", 0x000000}};
    for (const auto& [nombre, color] : etiquetas) {
      auto* b = a.findChild<BotonRapido*>(nombre);
      ASSERT_NE(b, nullptr) << nombre;
      EXPECT_EQ(TColor(TOp_aspecto::Tag(b)), color) << nombre;
    }
    struct fila {
      int clase;
      std::vector<BotonRapido*> visibles;
      BotonRapido* abajo;
    };
    // Each row gives the style buttons shown for a kind and the one pressed. The kind's constant
    // doubles as its index in ComboBox1, which the key loops below depend on: reordering the
    // entries or the constants would break them. The rows go up and down the list, so buttons have
    // to be hidden again as well as shown.
    const fila filas[] = {
        {CLASE_PUNTO, {a.B_punor, a.B_pungran, a.B_pungran2, a.B_puncruz}, a.B_puncruz},
        {CLASE_SEGMENTO, {a.B_linor, a.B_ligran, a.B_liray, a.B_liray2}, a.B_liray},
        {CLASE_ANGULO, {a.B_ang1, a.B_ang2, a.B_ang3}, a.B_ang2},
        {CLASE_LUGAR_GEOMETRICO, {a.B_linor, a.B_ligran, a.B_liray, a.B_liray2}, a.B_linor},
        // A style no button sets presses none.
        {CLASE_ARCO, {a.B_linor, a.B_ligran, a.B_liray, a.B_liray2}, nullptr},
    };
    // Every style button named in the rows, so that each row also checks that those of the other
    // kinds are hidden.
    const std::vector<BotonRapido*> todos = {a.B_punor, a.B_pungran, a.B_pungran2, a.B_puncruz,
                                             a.B_linor, a.B_ligran,  a.B_liray,    a.B_liray2,
                                             a.B_ang1,  a.B_ang2,    a.B_ang3};
    for (const fila& f : filas) {
      SCOPED_TRACE(f.clase);
      a.ComboBox1->setFocus();
      // Chosen with the keyboard, as a user would.
      while (a.ComboBox1->currentIndex() < f.clase) QTest::keyClick(a.ComboBox1, Qt::Key_Down);
      while (a.ComboBox1->currentIndex() > f.clase) QTest::keyClick(a.ComboBox1, Qt::Key_Up);
      for (BotonRapido* b : todos) {
        const bool visible = std::find(f.visibles.begin(), f.visibles.end(), b) != f.visibles.end();
        EXPECT_EQ(b->isVisible(), visible) << b->objectName().toStdString();
        if (visible) {
          EXPECT_EQ(b->Down(), b == f.abajo) << b->objectName().toStdString();
        }
      }
    }
    QTest::keyClick(a.ComboBox1, Qt::Key_Escape);
  });
}

// 0x123456 belongs to no colour button, so choosing that kind leaves pressed whichever button was
// down before: B_rojo the first time, and B_verde after passing through CLASE_SEMIRECTA. The
// pressed button is then not the kind's colour, and OK must still keep 0x123456 and not take the
// button's.
TEST_F(DialogosOpciones, AspectoColorSinBotonDejaLosBotonesComoEstaban) {
  v->colores_clase[CLASE_PUNTO] = 0x0000FF;
  v->colores_clase[CLASE_RECTA] = 0x123456;
  v->colores_clase[CLASE_SEMIRECTA] = 0x00FF00;
  aspecto([&](TOp_aspecto& a) {
    EXPECT_TRUE(a.B_rojo->Down());
    a.ComboBox1->setCurrentIndex(CLASE_RECTA);
    EXPECT_TRUE(a.B_rojo->Down());
    a.ComboBox1->setCurrentIndex(CLASE_SEMIRECTA);
    EXPECT_TRUE(a.B_verde->Down());
    EXPECT_FALSE(a.B_rojo->Down());
    a.ComboBox1->setCurrentIndex(CLASE_RECTA);
    EXPECT_TRUE(a.B_verde->Down());
    // Space on a focused colour button sets the colour of the kind shown.
    a.ComboBox1->setCurrentIndex(CLASE_SEMIRECTA);
    a.B_azul2->setFocus();
    QTest::keyClick(a.B_azul2, Qt::Key_Space);
    EXPECT_TRUE(a.B_azul2->Down());
    clic(a.Aceptar);
  });
  EXPECT_EQ(v->colores_clase[CLASE_RECTA], 0x123456);
  EXPECT_EQ(v->colores_clase[CLASE_SEMIRECTA], 0xFF0000);
}

TEST_F(DialogosOpciones, AspectoAceptarCambiaLosEjesCancelarYEscNada) {
  const auto colores = v->colores_clase;
  const auto estilos = v->estilos_clase;
  // "OK" has to stay last: it changes the window's defaults, and the other ways compare them with
  // the copies taken above. Here the close box discards the changes, as Cancel does.
  const std::pair<const char*, std::function<void(TOp_aspecto&)>> cierres[] = {
      {"Cancel", [](TOp_aspecto& a) { clic(a.Cancelar); }},
      {"Esc", [](TOp_aspecto& a) { QTest::keyClick(a.ComboBox1, Qt::Key_Escape); }},
      {"cierre", [](TOp_aspecto& a) { a.close(); }},
      {"OK", [](TOp_aspecto& a) { clic(a.Aceptar); }},
  };
  for (const auto& [nombre, cerrar] : cierres) {
    SCOPED_TRACE(nombre);
    aspecto([&](TOp_aspecto& a) {
      a.ComboBox1->setCurrentIndex(CLASE_RECTA);
      clic(a.B_verde);
      clic(a.B_ligran);
      // `colores` is the dialog's own working copy; the clicks write there, and OK carries it to
      // the window.
      EXPECT_EQ(a.colores[CLASE_RECTA], 0x00FF00);
      // The main window's defaults stay until OK.
      EXPECT_EQ(v->colores_clase, colores);
      cerrar(a);
    });
    if (std::string(nombre) != "OK") {
      EXPECT_EQ(v->colores_clase, colores);
      EXPECT_EQ(v->estilos_clase, estilos);
    }
  }
  EXPECT_EQ(v->colores_clase[CLASE_RECTA], 0x00FF00);
  EXPECT_EQ(v->estilos_clase[CLASE_RECTA], 2);
  // The test picked a colour just for CLASE_RECTA, yet the axes take it as well when OK is
  // pressed. Points keep theirs, so the change does not spread to every kind.
  EXPECT_EQ(v->colores_clase[CLASE_EJES], 0x00FF00);
  EXPECT_EQ(v->colores_clase[CLASE_PUNTO], colores[CLASE_PUNTO]);
}

// The samples sit at offsets from the view's top-left corner, wherever the view is.
TEST_F(DialogosOpciones, AspectoMuestraDesdeLaEsquinaDeLaVista) {
  d->color_fondo = 0x000000;
  for (double desplazamiento : {0.0, 733.0}) {
    SCOPED_TRACE(desplazamiento);
    // Both edges of each pair move by the same amount, so the view keeps its size and just its
    // position changes. The first pass, with 0, gives the reference; a sample placed at fixed
    // plane coordinates would leave the image in the second.
    d->izquierda += desplazamiento;
    d->derecha += desplazamiento;
    d->arriba -= desplazamiento;
    d->abajo -= desplazamiento;
    aspecto([&](TOp_aspecto& a) {
      a.ComboBox1->setCurrentIndex(CLASE_PUNTO);
      clic(a.B_amar);
      const QImage i = a.Image1->pixmap().toImage();
      ASSERT_EQ(i.size(), QSize(160, 160));
      // Two of the sample points, which take the colour just clicked. The pixel at (150, 10) lies
      // clear of the samples and shows the document's black background.
      EXPECT_EQ(color_de_rgb(i.pixel(130, 30)), 0x00FFFF);
      EXPECT_EQ(color_de_rgb(i.pixel(80, 80)), 0x00FFFF);
      EXPECT_EQ(color_de_rgb(i.pixel(150, 10)), 0x000000);
      // The circle's top at (80, 8), the rhombus's right corner at (150, 80).
      EXPECT_EQ(color_de_rgb(i.pixel(80, 8)), a.colores[CLASE_CIRCUNFERENCIA]);
      EXPECT_EQ(color_de_rgb(i.pixel(150, 80)), a.colores[CLASE_POLIGONO]);
      clic(a.Cancelar);
    });
  }
}

}  // namespace
