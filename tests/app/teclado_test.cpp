// The window by real Qt events: the Edición menu and its shortcuts, the keys, a press on a point
// just dragged; and the edit tools applied by a click: texts, fonts, colours.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "model/fabrica.h"
#include "platform/boton_rapido.h"
#include "platform/lienzo_qimage.h"
#include "platform/menus.h"
#include "tests/comun/ventana_prueba.h"
#include "view/deteccion.h"
#include "windows/EDITELEM.h"
#include "windows/TEXTO.h"

namespace {

// Drives the main window v and checks the result in its document d: the element list, the
// selection, the tool in use and the undo flag. Input comes in by three routes: QTest key clicks,
// hand-built mouse and key events sent straight to a widget, and direct calls to the window's
// handlers. Picks, drag state and dialog answers live in globals, so tests set them just before
// the call that reads them. Dialogs are answered by responders installed beforehand, or by a
// queued timer.
class Teclado : public VentanaDePrueba {
 protected:
  void SetUp() override {
    VentanaDePrueba::SetUp();
    activar();
  }
  // A failed ASSERT leaves the test body at once, so a menu may still be open here and the text
  // hooks still set. Both are cleared before the base fixture tears down.
  void TearDown() override {
    if (QWidget* m = QApplication::activePopupWidget()) m->close();
    g_lineas_ventana_texto = nullptr;
    g_fuente_ventana_texto = nullptr;
    VentanaDePrueba::TearDown();
  }
  // b is the button that changed and botones those held after the event: a left press passes left
  // for both, its release passes left and none, a drag move none and left. sendEvent is
  // synchronous, so the handler has finished on return.
  void raton(QEvent::Type t, punto_mundo w, Qt::MouseButton b, Qt::MouseButtons botones) {
    const QPoint c = cliente(w.x, w.y);
    QMouseEvent e(t, QPointF(c), QPointF(v->Cliente()->mapToGlobal(c)), b, botones, Qt::NoModifier);
    QApplication::sendEvent(v->Cliente(), &e);
  }
  // repetida sets Qt's auto-repeat flag, which tells a held key from separate presses. The event
  // goes to the window itself, whatever widget has the focus.
  void tecla(QEvent::Type t, int k, const QString& texto, bool repetida) {
    QKeyEvent e(t, k, Qt::NoModifier, texto, repetida);
    QApplication::sendEvent(v, &e);
  }
  // Creates a text without its window: the two hooks supply the lines and the font while crear
  // runs, and are cleared afterwards so that a later text does not take them.
  elem* texto_con(std::vector<std::string> lineas, double x, double y) {
    // Static, so that the lambda below can read it without a capture.
    static std::vector<std::string> dadas;
    dadas = std::move(lineas);
    g_lineas_ventana_texto = [] { return dadas; };
    g_fuente_ventana_texto = [] { return tFont{"Arial", 0xFFFFFF, 14}; };
    elem* t = crear(TIPO_TEXTO, nullptr, nullptr, nullptr, x, y);
    g_lineas_ventana_texto = nullptr;
    g_fuente_ventana_texto = nullptr;
    return t;
  }
};

TEST_F(Teclado, AltEAbreEdicionConSusAtajosYSuHabilitacion) {
  punto(0, 0);
  QTest::keyClick(v, Qt::Key_E, Qt::AltModifier);
  QApplication::processEvents();
  QMenu* m = v->Edicin1->Widget();
  ASSERT_TRUE(m->isVisible());
  // One element, none selected, no copy, no clipboard.
  EXPECT_TRUE(v->M_ElimTodo->Enabled());
  EXPECT_TRUE(v->M_selec_todo->Enabled());
  EXPECT_FALSE(v->M_undo->Enabled());
  EXPECT_FALSE(v->M_copiar->Enabled());
  EXPECT_FALSE(v->M_pegar->Enabled());
  EXPECT_FALSE(v->M_traza_desactivar->Enabled());
  // Pointers to members pair each menu item with its shortcut, so one loop can check them all on
  // v.
  const std::pair<ElementoMenu * TForm1::*, QKeySequence> atajos[] = {
      {&TForm1::M_undo, QKeySequence("Ctrl+Z")},
      {&TForm1::M_cortar, QKeySequence("Ctrl+X")},
      {&TForm1::M_copiar, QKeySequence("Ctrl+C")},
      {&TForm1::M_pegar, QKeySequence("Ctrl+V")},
      {&TForm1::M_ElimSel, QKeySequence("Del")},
      {&TForm1::M_selec_todo, QKeySequence("Ctrl+A")},
      {&TForm1::Sel1, QKeySequence("Esc")},
      {&TForm1::M_editelem, QKeySequence("Ctrl+E")},
      {&TForm1::M_inbitmap, QKeySequence("Ctrl+B")},
      {&TForm1::M_Texto, QKeySequence("Ctrl+T")},
      {&TForm1::M_dibtodo, QKeySequence("Ctrl+R")}};
  for (const auto& [item, atajo] : atajos) EXPECT_EQ((v->*item)->Atajo(), atajo);
  EXPECT_EQ(v->M_undo->Caption(), "Deshacer");
  EXPECT_EQ(v->Edicin1->Elementos().size(), 21u);
  m->close();
}

TEST_F(Teclado, ConElMenuVisibleUnClicBajoLaBarraHaceElPunto) {
  ASSERT_TRUE(v->menuBar()->isVisible());
  v->B_PuntoClick();
  const punto_pantalla o = v->ObtenerOrigenLienzo();
  // Five pixels right of the canvas origin and one below it, in client coordinates. The event
  // carries the origin offset, while the expected world point is worked out from (5, 1) alone. A
  // window that forgot to take the offset off would put the point o.y pixels too low.
  const QPoint c(o.x + 5, o.y + 1);
  for (QEvent::Type t : {QEvent::MouseMove, QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    QMouseEvent e(t, QPointF(c), QPointF(v->Cliente()->mapToGlobal(c)),
                  t == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                  t == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(v->Cliente(), &e);
  }
  ASSERT_EQ(cuantos(), 1);
  const punto_mundo w = pantalla_a_mundo(5, 1);
  EXPECT_EQ(d->primero->x1, w.x);
  EXPECT_EQ(d->primero->y1, w.y);
  // Drawn where it was clicked, under the menu bar.
  const QImage img = v->Cliente()->grab().toImage();
  EXPECT_EQ(img.pixelColor(c), QColor(255, 0, 0));
}

// The counts follow the selection: 2 points copied and pasted make 4, and Delete brings them back
// to 2, so the paste must leave just two selected. Undo then returns to 4.
TEST_F(Teclado, AtajosSobreLaVentana) {
  punto(0, 0);
  punto(50, 0);
  QTest::keyClick(v, Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(contar_seleccionados(d->primero), 2);
  QTest::keyClick(v, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(contar_elementos(v->portapapeles_primero), 2);
  QTest::keyClick(v, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(cuantos(), 4);
  QTest::keyClick(v, Qt::Key_Delete);
  EXPECT_EQ(cuantos(), 2);
  QTest::keyClick(v, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(cuantos(), 4);
  // With nothing selected the shortcut finds its item greyed and does nothing.
  seleccionar_todo(0);
  // Zeroed so that a snapshot taken by the ignored key would show in the check below.
  d->deshacer_disponible = 0;
  QTest::keyClick(v, Qt::Key_Delete);
  EXPECT_EQ(cuantos(), 4);
  EXPECT_EQ(d->deshacer_disponible, 0);
}

TEST_F(Teclado, EscAMediasAbandonaElPaso) {
  punto(0, 0);
  v->B_SegmentoClick();
  // A click on empty plane makes the segment's first end as a new point, hence 2 elements. Escape
  // has to take that point away again as well as drop the tool.
  clic(150, 150);
  ASSERT_EQ(cuantos(), 2);
  QTest::keyClick(v, Qt::Key_Escape);
  EXPECT_EQ(cuantos(), 1);
  EXPECT_EQ(v->herramienta, HERR_MOVER);
  EXPECT_TRUE(v->Sel->Down());
}

// A held key arrives as release and press pairs marked as repeats, and only the last release is
// real. Three presses at 5 points each take the locus from 80 to 95, and a single undo must go
// back to 80, not to 90.
TEST_F(Teclado, MasRepetidoEsUnSoloPasoDeDeshacer) {
  elem* c = punto(0, 0);
  elem* k = crear(TIPO_CIRCUNF_CENTRO_PUNTO, c, punto(100, 0));
  elem* p = crear(TIPO_PUNTO_EN_ELEMENTO, k, nullptr, nullptr, 0, 0, 0, 1.0);
  // q lies halfway between p and a fixed point, so it moves as p runs round the circle, which
  // gives the locus something to trace.
  elem* q = crear(TIPO_PUNTO_MEDIO, p, punto(0, 200));
  auto* l = static_cast<lugar*>(crear(TIPO_LUGAR_GEOMETRICO, q, p));
  ASSERT_EQ(l->num_pedidos, 80);
  l->seleccionado = 1;
  tecla(QEvent::KeyPress, Qt::Key_Plus, "+", false);
  for (int i = 0; i < 2; ++i) {
    tecla(QEvent::KeyRelease, Qt::Key_Plus, "+", true);
    tecla(QEvent::KeyPress, Qt::Key_Plus, "+", true);
  }
  tecla(QEvent::KeyRelease, Qt::Key_Plus, "+", false);
  EXPECT_EQ(l->num_pedidos, 95);
  EXPECT_EQ(l->seleccionado, 1);
  EXPECT_EQ(g_cambio_puntos_lugar, 0);
  v->M_undoClick();
  // Read again from the list after the undo, not through l. The locus was created last, so it is
  // the last element.
  auto* antes = static_cast<lugar*>(d->ultimo);
  EXPECT_EQ(antes->num_pedidos, 80);
  // With no locus to change, '+' spends no undo step.
  vaciar_lista_elementos(d->primero, d->ultimo);
  d->deshacer_disponible = 0;
  v->FormKeyPress('+');
  EXPECT_EQ(d->deshacer_disponible, 0);
  EXPECT_EQ(g_cambio_puntos_lugar, 0);
}

TEST_F(Teclado, LugarDeUnPuntoDeCuadriculaNoCambia) {
  elem* o = punto(0, 0);
  elem* a = punto(50, 0);
  elem* g = crear(TIPO_CUADRICULA, o, a);
  elem* n = crear(TIPO_PUNTO_EN_CUADRICULA, g, nullptr, nullptr, 50, 50);
  elem* m = crear(TIPO_PUNTO_MEDIO, n, punto(0, 200));
  auto* l = static_cast<lugar*>(crear(TIPO_LUGAR_GEOMETRICO, m, n));
  // The starting count is read, not assumed, since the test is about it staying the same.
  const int32_t antes = l->num_pedidos;
  l->seleccionado = 1;
  v->FormKeyPress('+');
  v->FormKeyUp(Qt::Key_Plus, 0);
  EXPECT_EQ(l->num_pedidos, antes);
}

TEST_F(Teclado, UnaPulsacionSobreElPuntoRecienArrastradoLoArrastraOtraVez) {
  elem* a = punto(0, 0);
  v->SelClick();
  // The hover comes first so that the point is already picked when the button goes down.
  raton(QEvent::MouseMove, {0, 0}, Qt::NoButton, Qt::NoButton);
  raton(QEvent::MouseButtonPress, {0, 0}, Qt::LeftButton, Qt::LeftButton);
  // Called by hand in place of waiting for the delay timer to run out. The same step is needed in
  // the second drag.
  v->TimerRetardoTimer();
  raton(QEvent::MouseMove, {40, 20}, Qt::NoButton, Qt::LeftButton);
  raton(QEvent::MouseButtonRelease, {40, 20}, Qt::LeftButton, Qt::NoButton);
  ASSERT_EQ(a->x1, 40);
  // No move in between: the press finds the point, not empty plane.
  raton(QEvent::MouseButtonPress, {40, 20}, Qt::LeftButton, Qt::LeftButton);
  // A press on empty plane would start a selection band; a press on the point starts a drag.
  EXPECT_EQ(v->banda_activa, 0);
  EXPECT_EQ(g_arrastrando, 1);
  v->TimerRetardoTimer();
  raton(QEvent::MouseMove, {60, 20}, Qt::NoButton, Qt::LeftButton);
  raton(QEvent::MouseButtonRelease, {60, 20}, Qt::LeftButton, Qt::NoButton);
  EXPECT_EQ(a->x1, 60);
}

// A new size moves the right edge and leaves left and top exactly as they were, so the drawing
// does not shift. The right edge is the left one plus the screen width times the drawing scale.
TEST_F(Teclado, RedimensionarConservaLaEsquina) {
  punto(0, 0);
  const double izq = d->izquierda, arr = d->arriba;
  fijar_tamano_cliente(v, 500, 300);
  EXPECT_EQ(v->ancho_cliente, 500);
  EXPECT_EQ(v->alto_cliente, 300);
  EXPECT_EQ(d->izquierda, izq);
  EXPECT_EQ(d->arriba, arr);
  EXPECT_DOUBLE_EQ(d->derecha, izq + v->ancho_pantalla * g_escala_dibujo);
}

TEST_F(Teclado, CtrlQuitaElMensajeDelCursor) {
  punto(0, 0);
  mover(0, 0);
  ASSERT_EQ(g_un_candidato, 1);
  ASSERT_FALSE(g_texto_mensaje_cursor.empty());
  tecla(QEvent::KeyPress, Qt::Key_Control, "", false);
  EXPECT_EQ(g_un_candidato, 0);
  EXPECT_EQ(g_varios_candidatos, 0);
  // With nothing under the pointer the key changes nothing.
  tecla(QEvent::KeyPress, Qt::Key_Control, "", false);
  EXPECT_EQ(g_un_candidato, 0);
}

TEST_F(Teclado, VerLoOcultoYDesactivarlo) {
  v->TodosElem1Click();
  EXPECT_EQ(v->ver_ocultos, 1);
  EXPECT_TRUE(v->B_todoelem->Down());
  EXPECT_TRUE(v->TodosElem1->Checked());
  // Set by hand to show that switching the mode off also drops the current pick.
  g_un_candidato = 1;
  v->DesactivarVerOculto();
  EXPECT_EQ(v->ver_ocultos, 0);
  EXPECT_FALSE(v->B_todoelem->Down());
  EXPECT_FALSE(v->TodosElem1->Checked());
  EXPECT_EQ(g_un_candidato, 0);
}

// ---- Editing a text ----

TEST_F(Teclado, TextoVaciadoCanceladoYOculto) {
  // respuesta is what the window returns: 1 accepts, 2 cancels. queda tells whether the element
  // should still exist; a text left with nothing but blanks is deleted.
  struct caso {
    const char* nombre;
    int32_t visible;
    int respuesta;
    std::vector<std::string> lineas;
    bool queda;
  };
  const caso casos[] = {
      {"vaciado", 1, 1, {"  ", ""}, false},
      {"cambiado", 1, 1, {"Adios"}, true},
      {"cancelado", 1, 2, {}, true},
      {"oculto y cancelado", 0, 2, {}, true},
      {"oculto y cambiado", 0, 1, {"Otro"}, true},
  };
  for (const caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    vaciar_lista_elementos(d->primero, d->ultimo);
    d->deshacer_disponible = 0;
    elem* t = texto_con({"Hola"}, 0, 0);
    t->visible = c.visible;
    // Stays at -1 if the window never opens, which fails the check for 0 below.
    int32_t visible_en_ventana = -1;
    // The responder holds references to this pass's locals, so it is removed right after the edit.
    // It also records that the element is hidden while its window is open.
    fijar_respondedor_modal([&](QDialog& w) {
      auto* tv = dynamic_cast<TVTexto*>(&w);
      EXPECT_NE(tv, nullptr);
      visible_en_ventana = t->visible;
      if (tv && c.respuesta == 1) tv->FijarLineas(c.lineas);
      return c.respuesta;
    });
    g_candidatos[0] = t;
    g_un_candidato = 1;
    v->EditarElemento();
    fijar_respondedor_modal(nullptr);
    EXPECT_EQ(visible_en_ventana, 0);
    EXPECT_EQ(g_un_candidato, 0);
    EXPECT_EQ(cuantos(), c.queda ? 1 : 0);
    // Snapshot only on OK, and it holds the text as it was shown.
    EXPECT_EQ(d->deshacer_disponible, c.respuesta == 1 ? 1 : 0);
    if (c.queda) {
      EXPECT_EQ(t->visible, c.visible);
      EXPECT_EQ(static_cast<texto*>(t)->lineas,
                c.respuesta == 1 ? c.lineas : std::vector<std::string>{"Hola"});
    }
    if (c.respuesta == 1) {
      // The old text must come back with its own visibility, so the snapshot cannot hold the
      // temporary hiding. The checks go through d->primero because t may have been deleted.
      v->Deshacer();
      ASSERT_EQ(cuantos(), 1);
      EXPECT_EQ(d->primero->visible, c.visible);
      EXPECT_EQ(static_cast<texto*>(d->primero)->lineas, std::vector<std::string>{"Hola"});
    }
  }
}

// ---- Fonts and colours by click ----

TEST_F(Teclado, FuentePorClicCanceladaYDelColorDelFondo) {
  elem* a = punto(-100, 0);
  elem* b = punto(100, 0);
  elem* n = crear(TIPO_DISTANCIA_PUNTO_PUNTO, a, b);
  n->param2 = ETIQUETA_SUELTA;
  n->x2 = 0;
  n->y2 = -100;
  const TColor antes = n->color;
  v->BotEditClick(v->B_font);
  ASSERT_EQ(v->herramienta, HERR_TIPO_LETRA);
  // Stands in for the pointer resting on the number, so the tool can be applied without a mouse
  // event.
  g_candidatos[0] = n;
  g_un_candidato = 1;
  int abiertos = 0;
  // The chosen font is filled in even though the answer is 0, so the test shows that a cancelled
  // dialog's output is ignored.
  fijar_respondedor_fuente([&](const fuente_dialogo& i, fuente_dialogo& s) {
    ++abiertos;
    EXPECT_EQ(i.color, uint32_t(antes));
    s = i;
    return 0;
  });
  v->AplicarEdicionElemento();
  EXPECT_EQ(abiertos, 1);
  EXPECT_EQ(d->deshacer_disponible, 0);
  EXPECT_EQ(n->color, antes);
  // OK with the background's colour: the font is taken, the colour is not.
  fijar_respondedor_fuente([&](const fuente_dialogo& i, fuente_dialogo& s) {
    s = i;
    s.tamano = 30;
    // A number in the background's colour could not be seen, so both the element and its font must
    // keep the old colour while the size of 30 is taken.
    s.color = uint32_t(d->color_fondo);
    return 1;
  });
  g_candidatos[0] = n;
  v->AplicarEdicionElemento();
  ASSERT_NE(n->fuente, nullptr);
  EXPECT_EQ(n->fuente->tamano, 30);
  EXPECT_EQ(n->color, antes);
  EXPECT_EQ(n->fuente->color, antes);
  EXPECT_EQ(d->deshacer_disponible, 1);
}

TEST_F(Teclado, FuenteSobreUnaSeleccion) {
  elem* a = punto(-100, 0);
  elem* b = punto(100, 0);
  // Points only: no font to change, no dialog, the tool stays for clicks.
  a->seleccionado = b->seleccionado = 1;
  // This responder fails the test if it is called at all.
  fijar_respondedor_fuente([](const fuente_dialogo&, fuente_dialogo&) {
    ADD_FAILURE() << "font dialog";
    return 0;
  });
  v->BotEditClick(v->B_font);
  EXPECT_EQ(v->herramienta, HERR_TIPO_LETRA);
  EXPECT_EQ(d->deshacer_disponible, 0);
  // A number among them: one dialog, one snapshot; a background colour keeps the old one.
  elem* n = crear(TIPO_DISTANCIA_PUNTO_PUNTO, a, b);
  const TColor antes = n->color;
  a->seleccionado = b->seleccionado = n->seleccionado = 1;
  fijar_respondedor_fuente([&](const fuente_dialogo& i, fuente_dialogo& s) {
    EXPECT_EQ(i.color, 0xFFFFFFu);  // white on the black background
    s = i;
    s.tamano = 22;
    s.color = uint32_t(d->color_fondo);
    return 1;
  });
  v->BotEditClick(v->B_font);
  ASSERT_NE(n->fuente, nullptr);
  EXPECT_EQ(n->fuente->tamano, 22);
  EXPECT_EQ(n->color, antes);
  // Once applied to a selection the tool gives way to the move tool, unlike the case above, where
  // it found nothing to change and stayed.
  EXPECT_EQ(v->herramienta, HERR_MOVER);
  EXPECT_EQ(d->deshacer_disponible, 1);
}

TEST_F(Teclado, ClicsDeLasHerramientasDeEdicion) {
  elem* a = punto(-100, 0);
  elem* b = punto(100, 0);
  elem* s = crear(TIPO_SEGMENTO, a, b);
  // Nothing selected: the tool stays and acts on each element clicked.
  v->BotEditClick(v->B_vernover);
  ASSERT_EQ(v->herramienta, HERR_OCULTAR_VER);
  // The middle of the segment, far from both end points, so the click picks the segment.
  clic(0, 0);
  EXPECT_EQ(s->visible, 0);
  v->Deshacer();
  ASSERT_EQ(cuantos(), 3);
  // The segment was created last, so after the undo it is looked up as the last element and not
  // through s.
  EXPECT_EQ(d->ultimo->visible, 1);
  // The delete tool takes the element with what hangs on it, and nothing stale stays picked.
  v->BotEditClick(v->B_elimelem);
  // Deletes the left point and the segment that depends on it, so 3 elements become 1.
  clic(-100, 0);
  EXPECT_EQ(cuantos(), 1);
  EXPECT_EQ(g_candidatos[0], nullptr);
  // The edit tool on a point opens the editor; cancelled, it takes no snapshot of its own.
  d->deshacer_disponible = 0;
  v->BotEditClick(v->B_editelem);
  bool editado = false;
  // Queued before the click because the editor runs its own event loop: clic does not return until
  // it closes, and the timer fires inside it to press Cancel.
  QTimer::singleShot(0, [&] {
    editado = Edit_elem != nullptr;
    if (Edit_elem) Edit_elem->BCancelar->click();
  });
  clic(100, 0);
  EXPECT_TRUE(editado);
  EXPECT_EQ(d->deshacer_disponible, 0);
  EXPECT_EQ(v->herramienta, HERR_EDITAR_ELEMENTO);
}

}  // namespace
