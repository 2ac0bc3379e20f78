// The construction list (F3) and the documents list (F11), driven from inside their modal loops.
#include "windows/vlista.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <functional>

#include "model/documento.h"
#include "platform/boton_rapido.h"
#include "platform/menus.h"
#include "tests/comun/todos_los_tipos.h"
#include "tests/comun/ventana_prueba.h"
#include "view/textos.h"
#include "windows/vlistadoc.h"

namespace {


// No window is opened here: a document holding elements of at least 60 types is built, and the two
// text functions behind the list's lines are called on it directly.
TEST(TextosLista, PadresYElementoEnCadaTipo) {
  fabrica_de_prueba f;
  todos_los_tipos t(f);
  // A label is an element of its own whose parent is the element it names, so each call adds one
  // more element to the document.
  auto nombrar = [&](elem* e, const char* texto) {
    static_cast<nombre*>(f.crear(TIPO_NOMBRE, e))->texto = texto;
  };
  nombrar(t.a, "A=");
  nombrar(t.b, "B");
  nombrar(t.c, "C");
  nombrar(t.num, "N=");
  struct caso {
    const elem* e;
    const char* padres;
  };
  elem* calculo = nullptr;
  elem* tabla_ = nullptr;
  elem* texto_ = nullptr;
  elem* boton_ = nullptr;
  elem* grafica = nullptr;
  elem* libre = nullptr;
  // The last element of each type wins, except for libre, which keeps the first free point without
  // a parent.
  for (elem* e = f.doc->primero; e; e = e->siguiente) {
    if (e->tipo == TIPO_CALCULO) calculo = e;
    if (e->tipo == TIPO_TABLA) tabla_ = e;
    if (e->tipo == TIPO_TEXTO) texto_ = e;
    if (e->tipo == TIPO_BOTON_OCULTAR_VER) boton_ = e;
    if (e->tipo == TIPO_REPRESENTACION_FUNCION) grafica = e;
    if (e->tipo == TIPO_PUNTO_LIBRE && e->padre1 == nullptr && !libre) libre = e;
  }
  const caso casos[] = {
      {t.seg, "A=,B"},           // labels as stored
      {t.arc, "B,D,C"},          // three parents
      {t.pol, "A=,B,C"},         // the first parent of each side
      {calculo, "_,N"},          // operands without "="; "_" for no label
      {tabla_, "_,N"},           // columns without "="
      {texto_, "Ángulo..."},     // first line of three
      {t.con, "A=,B,C,D,_"},     // the five points
      {boton_, "D,_"},           // the controlled elements
      {grafica, "_,_"},          // function and axes
      {libre, ""},               // no parents
  };
  for (const caso& k : casos) {
    // A type absent from the fixture would leave its pointer null; the assertion ends the test
    // before the next line dereferences it.
    ASSERT_NE(k.e, nullptr);
    EXPECT_EQ(texto_padres_lista(k.e), k.padres) << k.e->tipo;
  }
  // The label "A=" loses its "=" in the element's own text, while the segment's parents above keep
  // it as "A=,B".
  EXPECT_EQ(texto_elemento_lista(t.a), texto_nombre_tipo(TIPO_PUNTO_LIBRE) + " A");
  EXPECT_EQ(texto_elemento_lista(t.seg), texto_nombre_tipo(TIPO_SEGMENTO));
  EXPECT_EQ(texto_elemento_lista(grafica), texto_nombre_tipo(TIPO_REPRESENTACION_FUNCION) + " " +
                                               texto_funcion(static_cast<funcion*>(t.fn)));
  // Every type gives its texts, sub-elements and null entries included.
  static_cast<boton*>(boton_)->elementos[0] = nullptr;
  // A null entry is skipped, not shown as a placeholder: "D,_" becomes "_", where a placeholder
  // would have given "_,_".
  EXPECT_EQ(texto_padres_lista(boton_), "_");
  std::set<int> vistos;
  for (elem* e = f.doc->primero; e; e = e->siguiente) {
    vistos.insert(e->tipo);
    // Searching backwards from position 0 can match only at the start, so a result of 0 means the
    // text begins with the type name.
    EXPECT_EQ(texto_elemento_lista(e).rfind(texto_nombre_tipo(e->tipo), 0), 0u) << e->tipo;
    // The result is dropped on purpose: the call only has to get through every type, and the next
    // line does the same for sub-elements.
    texto_padres_lista(e);
    para_cada_subelemento(e, [](elem* s) { texto_padres_lista(s); });
  }
  // Guards against a fixture that has shrunk, with which the loop above would pass while checking
  // little.
  EXPECT_GE(vistos.size(), 60u);
  // A text of no lines, and a line alone.
  texto vacio;
  vacio.tipo = TIPO_TEXTO;
  EXPECT_EQ(texto_padres_lista(&vacio), "_");
  vacio.lineas = {"uno"};
  // A single line stands as it is; the "..." of the three-line text above appears only when lines
  // are left out.
  EXPECT_EQ(texto_padres_lista(&vacio), "uno");
}

class Listas : public VentanaDePrueba {
 protected:
  // Opens a modal list by its key; f runs inside its loop and closes it.
  template <typename V>
  void con_ventana(int tecla, V* w, const std::function<void(V&)>& f, bool cerrar = true) {
    // Set inside the modal loop, so a list that never opened shows up as a failure at the end
    // instead of a test that checked nothing.
    bool corrio = false;
    activar();
    // The timer must be queued before the key is sent, because the key click does not return while
    // the list is open. It fires in the list's own event loop, and the locals captured by
    // reference are still alive then.
    QTimer::singleShot(0, v, [&] {
      ASSERT_TRUE(w->isVisible());
      corrio = true;
      f(*w);
      // Esc is sent only if f left the list open. With cerrar false f has to close it itself, or
      // the key click below would not return.
      if (cerrar && w->isVisible()) QTest::keyClick(w, Qt::Key_Escape);
    });
    QTest::keyClick(v, Qt::Key(tecla));
    EXPECT_TRUE(corrio);
    EXPECT_FALSE(w->isVisible());
  }
  void con_lista(const std::function<void(TV_lista&)>& f) {
    con_ventana<TV_lista>(Qt::Key_F3, v->V_lista.get(), f);
  }
  void con_documentos(const std::function<void(TV_listadoc&)>& f) {
    con_ventana<TV_listadoc>(Qt::Key_F11, v->V_listadoc.get(), f);
  }
  void etiqueta(elem* e, const char* t) { static_cast<nombre*>(crear(TIPO_NOMBRE, e))->texto = t; }
  // The click goes to the viewport because visualItemRect gives viewport coordinates. The row must
  // exist and be scrolled into view.
  static void clic_fila(QListWidget* l, int fila) {
    const QRect r = l->visualItemRect(l->item(fila));
    QTest::mouseClick(l->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
  }
};

// The creation order gives the numbers: a is 1, b 2, h 3 and s 4. The label made after a takes
// none.
TEST_F(Listas, NumerosVerTodoYSeleccion) {
  elem* a = punto(0, 0);
  etiqueta(a, "A=");
  elem* b = punto(100, 0);
  elem* h = punto(50, 50);
  h->visible = VISIBLE_OCULTO;
  elem* s = crear(TIPO_SEGMENTO, a, b);
  auto numeros = [](const TV_lista& l) {
    std::vector<int> n;
    for (const auto& f : l.filas) n.push_back(f.numero);
    return n;
  };
  con_lista([&](TV_lista& l) {
    // The menu caption carries "&" as its shortcut mark, which the window title does not show.
    EXPECT_EQ(l.windowTitle(), QString::fromStdString(v->M_lista->Caption()).remove('&'));
    // Hidden h leaves a gap: s keeps its number 4 and is not renumbered to 3.
    EXPECT_EQ(numeros(l), (std::vector<int>{1, 2, 4}));
    EXPECT_EQ(l.filas[2].padres, "A=,_");
    // Opens with nothing chosen, also once the list has the focus.
    l.ListBox1->setFocus();
    // Delivers the pending focus events; a Qt item view can make its first row current when it
    // gets the focus, which would select a.
    QApplication::processEvents();
    EXPECT_EQ(l.ListBox1->currentRow(), -1);
    EXPECT_EQ(l.elemento_elegido, nullptr);
    EXPECT_FALSE(a->seleccionado);
    QTest::mouseClick(l.B_vertodo, Qt::LeftButton);
    EXPECT_EQ(numeros(l), (std::vector<int>{1, 2, 3, 4}));
    // With no row chosen, "next" starts at the first line.
    QTest::mouseClick(l.B_sig, Qt::LeftButton);
    EXPECT_EQ(l.elemento_elegido, a);
    EXPECT_TRUE(a->seleccionado);
    // Choosing another line moves the selection: s is taken and a is released.
    QTest::mouseClick(l.B_ult, Qt::LeftButton);
    EXPECT_EQ(l.elemento_elegido, s);
    EXPECT_FALSE(a->seleccionado);
    QTest::mouseClick(l.B_ant, Qt::LeftButton);
    EXPECT_EQ(l.elemento_elegido, h);
    // Hidden again: the chosen hidden element is no longer a line; the line there is chosen.
    QTest::mouseClick(l.B_vertodo, Qt::LeftButton);
    EXPECT_EQ(numeros(l), (std::vector<int>{1, 2, 4}));
    // h stood at row 2 of four lines; once it is gone, row 2 of the three left is s.
    EXPECT_EQ(l.elemento_elegido, s);
    EXPECT_FALSE(h->seleccionado);
    clic_fila(l.ListBox1, 1);
    EXPECT_EQ(l.elemento_elegido, b);
    // Painting the lines selects nothing.
    l.ListBox1->viewport()->repaint();
    EXPECT_EQ(l.elemento_elegido, b);
    EXPECT_FALSE(s->seleccionado);
  });
  // Esc deselects.
  EXPECT_FALSE(b->seleccionado);
  // The second opening starts with no choice again. It ends with OK, so the helper finds the list
  // closed and sends no Esc.
  con_lista([&](TV_lista& l) {
    EXPECT_EQ(l.elemento_elegido, nullptr);
    EXPECT_EQ(l.ListBox1->currentRow(), -1);
    QTest::mouseClick(l.B_pri, Qt::LeftButton);
    QTest::mouseClick(l.B_OK, Qt::LeftButton);
  });
  // OK keeps the selection.
  EXPECT_TRUE(a->seleccionado);
}

TEST_F(Listas, CopiaYAspecto) {
  elem* a = punto(0, 0);
  etiqueta(a, "A=");
  elem* b = punto(100, 0);
  etiqueta(b, "B");
  crear(TIPO_SEGMENTO, a, b);
  con_lista([&](TV_lista& l) {
    l.M_copiar->trigger();
    // Answers in place of the font dialog: a is the font offered at the start, s the one chosen,
    // and 1 accepts it. It must be set before the button is clicked.
    fijar_respondedor_fuente([](const fuente_dialogo& a, fuente_dialogo& s) {
      EXPECT_EQ(a.nombre, "Arial");
      s = fuente_dialogo{"Courier", 0x00FFFF, 14, 1, 0, 0, 0};
      return 1;
    });
    QTest::mouseClick(l.B_font, Qt::LeftButton);
    // The colour keeps red in its low byte, so 0x0000FF is pure red and the palette below must
    // read (255, 0, 0).
    fijar_respondedor_color([](const dialogo_color& d, uint32_t& c) {
      EXPECT_EQ(d.inicial, 0u);
      c = 0x0000FF;
      return 1;
    });
    QTest::mouseClick(l.B_colfon, Qt::LeftButton);
    EXPECT_EQ(l.ListBox1->palette().color(QPalette::Base), QColor(255, 0, 0));
  });
  const std::string tipo = v->nombres_tipo[TIPO_PUNTO_LIBRE];
  const QByteArray copiado = QGuiApplication::clipboard()->text().toUtf8();
  // Each line, the last included, ends in a lone "\r". The colon comes only with parents: the
  // points have none, and the segment lists "A=,B" with the labels as stored.
  EXPECT_EQ(copiado.toStdString(), "1. " + tipo + " A\r2. " + tipo + " B\r3. " +
                                       v->nombres_tipo[TIPO_SEGMENTO] + ": A=,B\r");
  // The options record holds what the list shows, for "Guardar opciones".
  EXPECT_EQ(v->fuente_lista.nombre, "Courier");
  EXPECT_EQ(v->fuente_lista.tamano, 14);
  EXPECT_EQ(v->color_fondo_lista, 0x0000FF);
}

TEST_F(Listas, SeAcoplaHastaQueElUsuarioLaMueve) {
  punto(0, 0);
  QPoint acoplada;
  con_lista([&](TV_lista& l) {
    acoplada = l.pos();
    const QWidget* c = v->Cliente();
    // The list should end where the panel at the client area's right begins: with the client's
    // edge at screen x 1000 and a panel 40 wide, that is 960.
    const int derecha = c->mapToGlobal(QPoint(c->width(), 0)).x() - v->Panel_bv->width();
    // QRect::right() is the last column inside, 959 in that case, hence the + 1.
    EXPECT_EQ(l.frameGeometry().right() + 1, derecha);
    EXPECT_GE(l.height(), 300);
    // Docking moves the window too, but must not count as a move by the user.
    EXPECT_FALSE(l.movido);
  });
  // Reopened, docked again.
  con_lista([&](TV_lista& l) {
    EXPECT_EQ(l.pos(), acoplada);
    l.move(acoplada - QPoint(100, 0));
    // Lets the move be handled before movido is read.
    QApplication::processEvents();
    EXPECT_TRUE(l.movido);
  });
  // After a move by hand the list reopens where it was left, no longer docked.
  con_lista([&](TV_lista& l) { EXPECT_EQ(l.pos(), acoplada - QPoint(100, 0)); });
}

class ListaDocumentos : public Listas {
 protected:
  // Each B_NuevoClick makes the new document current, so the tests start with three documents and
  // d3 current.
  void SetUp() override {
    Listas::SetUp();
    d1 = g_doc_actual;
    v->B_NuevoClick();
    d2 = g_doc_actual;
    v->B_NuevoClick();
    d3 = g_doc_actual;
    // Every message is recorded and answered No, so no box waits for a user and the tests can
    // count the questions asked.
    fijar_respondedor_mensajes([this](const mensaje_mostrado& m) {
      vistos.push_back(m);
      return int{RESPUESTA_NO};
    });
  }
  std::vector<std::string> lineas(const TV_listadoc& l) const {
    std::vector<std::string> t;
    for (int i = 0; i < l.ListBox1->count(); ++i) t.push_back(l.ListBox1->item(i)->text().toStdString());
    return t;
  }
  Documento_zolt *d1 = nullptr, *d2 = nullptr, *d3 = nullptr;
  std::vector<mensaje_mostrado> vistos;
};

TEST_F(ListaDocumentos, CambiaYCancela) {
  con_documentos([&](TV_listadoc& l) {
    EXPECT_EQ(l.windowTitle().toStdString(), texto_mensaje(1124));
    EXPECT_EQ(lineas(l), (std::vector<std::string>{v->ObtenerTituloDocumento(d1),
                                                   v->ObtenerTituloDocumento(d2),
                                                   v->ObtenerTituloDocumento(d3)}));
    EXPECT_EQ(l.ListBox1->currentRow(), 2);
    // A click switches the document at once, while the list is still open.
    clic_fila(l.ListBox1, 0);
    EXPECT_EQ(g_doc_actual, d1);
    // From row 0 "previous" goes to row 2, and "next" from there returns to row 0.
    QTest::mouseClick(l.B_ant, Qt::LeftButton);  // wraps round
    EXPECT_EQ(g_doc_actual, d3);
    QTest::mouseClick(l.B_sig, Qt::LeftButton);
    EXPECT_EQ(g_doc_actual, d1);
    EXPECT_EQ(l.ListBox1->currentRow(), 0);
  });
  // Esc: back to the document current at opening.
  EXPECT_EQ(g_doc_actual, d3);
  // OK keeps the document chosen in the list, here d2, where Esc went back to d3.
  con_documentos([&](TV_listadoc& l) {
    clic_fila(l.ListBox1, 1);
    QTest::mouseClick(l.B_ok, Qt::LeftButton);
  });
  EXPECT_EQ(g_doc_actual, d2);
}

TEST_F(ListaDocumentos, GuardaYCierra) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  v->ActivarDocumento(d2, 0);
  // The undo state is stored before the point is added, so the undo after the save has a step to
  // take back.
  v->GuardarParaDeshacer();
  punto(1, 1);
  d2->modificado = 1;
  d2->ruta = dir.path().toStdString() + "/dos.ZLT";
  // The list then opens on the unmodified d3, which is why its save button starts disabled; the
  // button follows the chosen document.
  v->ActivarDocumento(d3, 0);
  con_documentos([&](TV_listadoc& l) {
    EXPECT_FALSE(l.B_guardar->isEnabled());
    clic_fila(l.ListBox1, 1);
    EXPECT_TRUE(l.B_guardar->isEnabled());
    QTest::mouseClick(l.B_guardar, Qt::LeftButton);
    EXPECT_FALSE(d2->modificado);
    EXPECT_TRUE(std::filesystem::exists(d2->ruta));
    EXPECT_FALSE(l.B_guardar->isEnabled());
    QTest::mouseClick(l.B_ok, Qt::LeftButton);
  });
  // Undo after the save: the document differs from its file again.
  ASSERT_EQ(g_doc_actual, d2);
  v->M_undoClick();
  EXPECT_EQ(d2->modificado, 1);
  // Sets up the closings: d2 must close without a question, and d1 is the one that will ask.
  d2->modificado = 0;
  d1->modificado = 1;
  con_documentos([&](TV_listadoc& l) {
    // The current one closes, the list stays with the others.
    QTest::mouseClick(l.B_cerrar, Qt::LeftButton);
    EXPECT_TRUE(l.isVisible());
    EXPECT_EQ(l.ListBox1->count(), 2);
    // The document remembered for Esc was d2, the one just closed, so there is none to go back to.
    EXPECT_EQ(l.documento_recordado, nullptr);
    QTest::mouseClick(l.B_cerrar, Qt::LeftButton);
    EXPECT_EQ(l.ListBox1->count(), 1);
    // No question yet means that the second document closed was d3, and modified d1 is the one
    // left.
    EXPECT_TRUE(vistos.empty());
  });
  // Closing the last one closes the list; the modified one asks first (No: not saved).
  con_ventana<TV_listadoc>(
      Qt::Key_F11, v->V_listadoc.get(),
      [&](TV_listadoc& l) { QTest::mouseClick(l.B_cerrar, Qt::LeftButton); }, false);
  // The counter stands at -1 when no document is open.
  EXPECT_EQ(g_contador_documentos, -1);
  // The list closed by itself as accepted; the helper was told not to send Esc.
  EXPECT_EQ(v->V_listadoc->result(), QDialog::Accepted);
  EXPECT_EQ(vistos.size(), 1u);
}

}  // namespace
