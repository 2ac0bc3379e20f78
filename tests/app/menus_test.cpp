// The menu bar by real Qt events: the menus in order with their items and keys, which keys act
// in which state, what opening a menu does, and the bar toggles.
#include "platform/menus.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTest>
#include <QToolButton>
#include <map>
#include <set>

#include "model/idioma.h"
#include "model/textos_fijos.h"
#include "platform/archivos_es.h"
#include "tests/comun/carpeta_prueba.h"
#include "tests/comun/ventana_prueba.h"
#include "view/deteccion.h"

namespace {

// Fixture for the menu tests: the shared window plus two records, the messages shown and the open
// dialogs asked for. Both are filled by hooks that answer at once, so nothing waits for a user. A
// test sends keys with tecla() and then judges the window's state and how many entries the records
// gained.
class Menus : public VentanaDePrueba {
 protected:
  void SetUp() override {
    VentanaDePrueba::SetUp();
    // Qt matches shortcuts against the active window only, so the keys sent later would be lost
    // without this wait. A failed ASSERT in SetUp keeps the test body from running.
    v->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(v));
    anotar_mensajes(vistos);
    // The 0 answers as a cancelled dialog would. "Save as" comes through this hook too: the
    // Ctrl+Shift+S case below counts one entry here.
    fijar_respondedor_abrir([this](const dialogo_abrir& a, std::string&) {
      dialogos.push_back(a);
      return 0;
    });
  }
  // The event queue is emptied after the key, so whatever the key posted has run before the test
  // looks.
  void tecla(QKeySequence k) {
    QTest::keySequence(v, k);
    QApplication::processEvents();
  }
  // Names of a menu's entries in order, separators as "-".
  static std::vector<std::string> nombres(const QMenu* m) {
    std::vector<std::string> r;
    // A submenu is named by its QMenu, not by the action that opens it, so the separator and
    // submenu cases are tried before the plain action.
    for (const QAction* a : m->actions())
      r.push_back(a->isSeparator() ? "-"
                  : a->menu()      ? a->menu()->objectName().toStdString()
                                   : a->objectName().toStdString());
    return r;
  }
  std::vector<mensaje_mostrado> vistos;
  std::vector<dialogo_abrir> dialogos;
};

TEST_F(Menus, LosMenusEnOrdenConSusElementosYTeclas) {
  std::vector<std::string> barra;
  // Each action of the bar is asked for its menu without a check, so a plain action placed in the
  // bar would crash here.
  for (const QAction* a : v->menuBar()->actions())
    barra.push_back(a->menu()->objectName().toStdString());
  EXPECT_EQ(barra,
            (std::vector<std::string>{"Archivo1", "Ver1", "Edicin1", "Construccin1", "Numerico1",
                                      "M_comp", "M_MacCon", "M_documento", "Ayuda1"}));
  EXPECT_EQ(nombres(v->Archivo1->Widget()),
            (std::vector<std::string>{"Nuevo1", "Abrir1", "M_abrir_recientes", "-", "Guardar",
                                      "GuardarComo", "M_export_dib", "-", "M_cerrardoc",
                                      "M_cerrartodo", "-", "Imprimir1", "M_op_impresion", "-",
                                      "M_opciones", "-", "Salir1"}));
  EXPECT_EQ(nombres(v->Ver1->Widget()),
            (std::vector<std::string>{"TodosElem1", "-", "M_PasoaPaso", "M_lista", "MuePan1",
                                      "PantallaCom", "M_zoom", "M_anim", "-", "BarradeBotones1",
                                      "BotEdit1", "BarrEst"}));
  EXPECT_EQ(nombres(v->Ayuda1->Widget()),
            (std::vector<std::string>{"Contenidos_hlp", "Pagact_hlp", "M_novedades", "-",
                                      "AcercadeZOLT1"}));
  EXPECT_EQ(nombres(v->M_opciones->Widget()).back(), "M_borrar_recientes");
  // Pointers to members, applied to v in the loop below. Ctrl+F4 stands for two entries, one in
  // each of two menus, and both must show it.
  const std::pair<ElementoMenu * TForm1::*, QKeySequence> atajos[] = {
      {&TForm1::GuardarComo, QKeySequence("Ctrl+Shift+S")},
      {&TForm1::M_cerrardoc, QKeySequence("Ctrl+F4")},
      {&TForm1::M_doc_cerrar, QKeySequence("Ctrl+F4")},
      {&TForm1::Salir1, QKeySequence("Alt+F4")},
      {&TForm1::M_PasoaPaso, QKeySequence("F2")},
      {&TForm1::M_lista, QKeySequence("F3")},
      {&TForm1::MuePan1, QKeySequence("Shift+M")},
      {&TForm1::M_anim, QKeySequence("Shift+A")},
      {&TForm1::M_Lugar_G, QKeySequence("Ctrl+L")},
      {&TForm1::M_N_calcular, QKeySequence("Ctrl+Shift+C")},
      {&TForm1::M_N_parametro, QKeySequence("Ctrl+Shift+P")},
      {&TForm1::M_N_funcion, QKeySequence("Ctrl+Shift+F")},
      {&TForm1::Pagact_hlp, QKeySequence("F1")},
  };
  for (const auto& [item, atajo] : atajos) {
    EXPECT_EQ((v->*item)->Atajo(), atajo);
    // Shown in the key column only: an action's own shortcut would clash with the window's.
    EXPECT_TRUE((v->*item)->Accion()->shortcut().isEmpty());
    // The text is the label, a tab and the key, so section 1 of "label\tF2" is "F2". Both sides
    // use the native spelling of the key.
    EXPECT_EQ((v->*item)->Accion()->text().section('\t', 1).toStdString(),
              atajo.toString(QKeySequence::NativeText).toStdString());
  }
  // The check items carry their tools.
  EXPECT_EQ(v->M_comp_par->Tag, HERR_COMPROBAR_PARALELISMO);
  EXPECT_EQ(v->M_comp_3pa->Tag, HERR_COMPROBAR_ALINEACION);
  v->M_comp_eq->Click();
  EXPECT_EQ(v->herramienta, HERR_COMPROBAR_EQUIDISTANCIA);
}

// Each key with a document acts; without one (the menus above hidden) it does nothing.
TEST_F(Menus, CadaTeclaSoloConSuMenuVisible) {
  struct caso {
    const char* tecla;
    int herramienta;  // -1: not a tool key
    // Counts expected with a document open; without one each is expected to be 0.
    size_t mensajes, dialogos;
  };
  const caso casos[] = {
      {"Ctrl+L", HERR_LUGAR_GEOMETRICO, 0, 0},
      {"Ctrl+Shift+F", HERR_FUNCION, 0, 0},
      {"Ctrl+Shift+C", HERR_CALCULAR, 0, 0},
      {"F2", -1, 1, 0},
      {"Ctrl+Shift+S", -1, 0, 1},
  };
  // The round with a document must come first: the second closes it and opens no other.
  for (int documento : {1, 0}) {
    if (!documento) {
      tecla(QKeySequence("Ctrl+W"));
      // The counter stands at -1 when no document is open.
      ASSERT_EQ(g_contador_documentos, -1);
    }
    for (const caso& c : casos) {
      SCOPED_TRACE(std::string(c.tecla) + (documento ? " con documento" : " sin documento"));
      // Back to the move tool and empty records, so a tool or message left by the previous case
      // cannot pass for the work of this key.
      v->SelClick();
      vistos.clear();
      dialogos.clear();
      tecla(QKeySequence(c.tecla));
      if (c.herramienta >= 0) {
        // Ctrl+L, for example, must give HERR_LUGAR_GEOMETRICO in the first round and leave
        // HERR_MOVER in the second.
        EXPECT_EQ(v->herramienta, documento ? c.herramienta : HERR_MOVER);
      }
      EXPECT_EQ(vistos.size(), documento ? c.mensajes : 0u);
      EXPECT_EQ(dialogos.size(), documento ? c.dialogos : 0u);
      // The size check above does not stop the test when it fails, so the list is tested again
      // before its first entry is read.
      if (documento && c.mensajes && !vistos.empty()) {
        EXPECT_EQ(vistos[0].texto, texto_mensaje(1010));
      }
    }
  }
  // The hidden placeholder is not closed and remade by its hidden items' keys.
  Documento_zolt* reserva = g_doc_actual;
  for (const char* k : {"Ctrl+F4", "Ctrl+W"}) tecla(QKeySequence(k));
  EXPECT_EQ(g_doc_actual, reserva);
  // With the counter at -1 the list still holds one record, the placeholder that g_doc_actual
  // points to.
  EXPECT_EQ(contar_lista(g_documentos), 1);
}

// A disabled or hidden submenu keeps its items' keys from acting too.
TEST(CapaMenus, UnaTeclaPideVisiblesYHabilitadosTodosLosMenusDeEncima) {
  // The menu classes alone, without the main window. This window is never shown and the first key
  // still acts, so the check goes by the menus' own flags and not by what is on the screen.
  QMainWindow w;
  BarraMenus barra(&w);
  Menu* arriba = barra.Anadir("&Uno");
  Menu* sub = arriba->AnadirSubmenu("Sub");
  int veces = 0, aperturas = 0, barra_abierta = 0;
  barra.AlAbrirMenu = [&] { ++barra_abierta; };
  bool habilitar = true;
  // A key runs the handler of the menu above before its item is judged, so the enabling decided
  // here counts for that same press.
  arriba->OnClick = [&] {
    ++aperturas;
    sub->FijarEnabled(habilitar);
  };
  ElementoMenu* e = sub->Anadir("x", [&] { ++veces; });
  e->FijarAtajo(QKeySequence("Ctrl+K"));
  e->Atajo_pulsado();
  EXPECT_EQ(veces, 1);
  EXPECT_EQ(aperturas, 1);
  // The bar's hook is for menus the user opens, not for keys.
  EXPECT_EQ(barra_abierta, 0);
  habilitar = false;
  // The handler runs again, making two openings, but now disables the submenu, so the item's count
  // stays at 1.
  e->Atajo_pulsado();
  EXPECT_EQ(veces, 1);
  // With this true again, a handler that ran would enable the submenu and let the key through. The
  // hidden menu stops the key before that.
  habilitar = true;
  arriba->FijarVisible(false);
  e->Atajo_pulsado();
  EXPECT_EQ(veces, 1);
  // One opening from each of the first two presses and none from the third: a hidden menu's
  // handler is not run.
  EXPECT_EQ(aperturas, 2);
}

TEST_F(Menus, AbrirUnMenuDeLaBarraAntesQueSuManejadorPeroNoElElegidor) {
  // Both flags are set by hand, as if the pointer stood over candidates; opening a menu must clear
  // them.
  g_un_candidato = 1;
  g_varios_candidatos = 1;
  v->Ver1->Abrir();
  EXPECT_EQ(g_un_candidato, 0);
  EXPECT_EQ(g_varios_candidatos, 0);
  // Edición's own enabling sees the state the opening left.
  g_arrastrando = 1;
  bool visto = false;
  // The real handler is kept so that the wrapper can call it, and is put back at the end: the
  // wrapper refers to locals of this test, which end before the window does.
  const auto antes = v->Edicin1->OnClick;
  v->Edicin1->OnClick = [&] {
    visto = g_arrastrando == 0;
    antes();
  };
  // Emits the menu's signal by name, which runs what a real opening runs without a popup. As visto
  // starts false, it also proves that the handler was called.
  QMetaObject::invokeMethod(v->Edicin1->Widget(), "aboutToShow");
  EXPECT_TRUE(visto);
  v->Edicin1->OnClick = antes;
}

TEST_F(Menus, LasBarrasIdaYVuelta) {
  struct caso {
    std::function<void()> clic;
    ElementoMenu* item;
    QWidget* barra;
  };
  const caso casos[] = {{[this] { v->BarradeBotones1Click(); }, v->BarradeBotones1, v->Panel1},
                        {[this] { v->BotEdit1Click(); }, v->BotEdit1, v->Panel2}};
  for (const caso& c : casos) {
    // The loop counts on a visible bar at the start; from a hidden one each expectation below
    // would be the wrong way round.
    ASSERT_TRUE(c.barra->isVisible());
    c.clic();
    EXPECT_FALSE(c.barra->isVisible());
    EXPECT_FALSE(c.item->Checked());
    c.clic();
    EXPECT_TRUE(c.barra->isVisible());
    EXPECT_TRUE(c.item->Checked());
  }
  v->BarrEst1Click();
  EXPECT_FALSE(v->StatusBar1->isVisible());
  EXPECT_EQ(v->ver_barra_estado, 0);
  v->BarrEst1Click();
  EXPECT_TRUE(v->StatusBar1->isVisible());
}

}  // namespace

namespace {

// The Documento menu's columns start at its 26th and 51st entries, wherever the documents
// closed so far leave the rest.
TEST_F(Menus, CuarentaYCuatroDocumentosPartenElMenuEnSusEntradas26Y51) {
  while (contar_lista(g_documentos) < 44) v->CrearDocumento(1);
  // Imitates an opening so that the menu is brought up to date, then gives the positions where a
  // column starts. They count from 0 over all of the menu's actions: 44 documents alone would end
  // at 43, so a break at 51 counts other entries too.
  auto saltos = [this] {
    QMetaObject::invokeMethod(v->M_documento->Widget(), "aboutToShow");
    std::vector<int> r;
    const QList<QAction*> acciones = v->M_documento->Widget()->actions();
    for (ElementoMenu* e : v->items_documento)
      if (e->SaltoColumna()) r.push_back(int(acciones.indexOf(e->Accion())));
    return r;
  };
  EXPECT_EQ(saltos(), (std::vector<int>{26, 51}));
  // With one fewer, the 44th document's entry moves up and no third column starts.
  v->ActivarDocumento(g_documentos[2], 0);
  // The third document goes, one from the middle, so the entries after it have to move up.
  ASSERT_EQ(v->CerrarDocumentoActual(1), 1);
  EXPECT_EQ(saltos(), (std::vector<int>{26}));
  v->CrearDocumento(1);
  EXPECT_EQ(saltos(), (std::vector<int>{26, 51}));
}

// With English loaded, no item of the menus and no button of the bars shows a Spanish text that
// a language id gives in English.
TEST_F(Menus, ConElInglesNingunTextoSeQuedaEnEspanol) {
  auto textos = [](const char* nombre) {
    std::map<int, std::string> r;
    std::vector<uint8_t> bytes;
    // EXPECT and not ASSERT, because a lambda that returns a value cannot hold a fatal assertion.
    EXPECT_EQ(leer_archivo_entero(carpeta_programa_de_prueba() + "languages/" + nombre + ".lng",
                                  bytes),
              1);
    // Only a view: bytes must outlive the parsing, while the map keeps its own strings.
    const std::string_view b(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    for (const texto_de_idioma& t : textos_de_idioma(b)) r[t.id] = t.texto;
    return r;
  };
  const std::map<int, std::string> en = textos("English"), es = textos("Español");
  // The Spanish texts that would betray a missed translation. Words spelled alike in both
  // languages, empty texts and ids that English lacks are left out, as finding them proves
  // nothing.
  std::set<std::string> espanoles;
  for (const auto& [id, t] : es)
    if (auto i = en.find(id); i != en.end() && i->second != t && !t.empty()) espanoles.insert(t);
  // With a nearly empty set the sweep below would pass without testing anything.
  ASSERT_GT(espanoles.size(), 100u);
  ASSERT_EQ(v->CargarIdioma("English"), 1);
  // Both menus go through their opening first, so that entries made at that moment are swept as
  // well.
  v->M_documentoClick();
  QMetaObject::invokeMethod(v->M_abrir_recientes->Widget(), "aboutToShow");
  // A count of the texts checked; it hides the fixture's list of messages of the same name.
  int vistos = 0;
  auto comprobar = [&](const QObject* o, QString texto) {
    // Drops the key column: "label\tF2" has to be looked up as "label".
    texto = texto.section('\t', 0, 0);
    if (o->objectName().isEmpty() || texto.isEmpty()) return;
    ++vistos;
    EXPECT_FALSE(espanoles.count(texto.toStdString()))
        << o->objectName().toStdString() << ": " << texto.toStdString();
  };
  // Actions that open a submenu are skipped here, since their menus are checked by title in the
  // next loop.
  for (const QAction* a : v->findChildren<QAction*>())
    if (!a->isSeparator() && !a->menu()) comprobar(a, a->text());
  for (const QMenu* m : v->findChildren<QMenu*>()) comprobar(m, m->title());
  for (const QToolButton* b : v->findChildren<QToolButton*>()) comprobar(b, b->toolTip());
  EXPECT_GT(vistos, 120);
}

}  // namespace
