// The macro manager, opened by the macro button and driven by real Qt events on its controls.
#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <functional>

#include "model/archivo.h"
#include "model/macros.h"
#include "platform/boton_rapido.h"
#include "platform/menus.h"
#include "tests/comun/ventana_prueba.h"
#include "windows/MACROS.h"

namespace {

const punto_mundo A{-200, 0}, B{-100, 0}, M{-150, 0}, P{100, 100}, Q{200, 100};

class Gestor : public VentanaDePrueba {
 protected:
  void SetUp() override {
    VentanaDePrueba::SetUp();
    g_iniciales_macro.clear();
    g_finales_macro.clear();
    anotar_mensajes(vistos);
    carpeta = std::filesystem::temp_directory_path() /
              ("zolt_macros_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(carpeta);
  }
  void TearDown() override {
    fijar_respondedor_entrada(nullptr);
    fijar_respondedor_emergente(nullptr);
    VentanaDePrueba::TearDown();
    g_iniciales_macro.clear();
    g_finales_macro.clear();
    std::error_code ec;
    std::filesystem::permissions(carpeta / "medio.MAC", std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(carpeta, ec);
  }

  // Presses the macro button; the step runs inside the manager's own loop. A step that leaves
  // the manager open fails, and the manager is then closed.
  int abrir(const std::function<void(TMacCon&)>& paso) {
    bool corrio = false;
    QTimer::singleShot(0, [&] {
      TMacCon* m = MacCon;
      if (!m || !m->isVisible()) {
        ADD_FAILURE() << "the manager is not open";
        return;
      }
      corrio = true;
      paso(*m);
      if (MacCon == m && m->isVisible()) {
        ADD_FAILURE() << "the step left the manager open";
        m->done(2);
      }
    });
    QTest::mouseClick(v->B_MacCon, Qt::LeftButton);
    EXPECT_TRUE(corrio);
    EXPECT_EQ(MacCon, nullptr);
    return corrio ? 1 : 0;
  }
  void pulsar_fila(TMacCon& w, int fila, Qt::MouseButton boton = Qt::LeftButton) {
    ASSERT_LT(fila, w.ListBox1->count());
    QTest::mouseClick(w.ListBox1->viewport(), boton, {},
                      w.ListBox1->visualItemRect(w.ListBox1->item(fila)).center());
  }
  void pulsar_boton(QPushButton* b) {
    ASSERT_TRUE(b->isEnabled()) << b->objectName().toStdString();
    QTest::mouseClick(b, Qt::LeftButton);
  }
  // Answers the name box once with the text.
  void nombre_que_se_teclea(const std::string& texto) {
    fijar_respondedor_entrada([this, texto](const caja_entrada& c, std::string& t) {
      cajas.push_back(c);
      t = texto;
      return 1;
    });
  }

  // A, B and their midpoint m; the macro "medio" from A and B to m, defined through the
  // manager as a user does it.
  void definir_medio(const std::string& nombre = "medio") {
    a = punto(A.x, A.y);
    b = punto(B.x, B.y);
    m = crear(TIPO_PUNTO_MEDIO, a, b);
    abrir([&](TMacCon& w) { pulsar_boton(w.B_eini); });
    ASSERT_EQ(v->herramienta, HERR_MACRO_INICIALES);
    clic(A.x, A.y);
    clic(B.x, B.y);
    abrir([&](TMacCon& w) {
      EXPECT_EQ(g_iniciales_macro, (std::vector<elem*>{a, b, nullptr}));
      pulsar_boton(w.B_efin);
    });
    ASSERT_EQ(v->herramienta, HERR_MACRO_FINALES);
    clic(M.x, M.y);
    nombre_que_se_teclea(nombre);
    abrir([&](TMacCon& w) {
      EXPECT_EQ(g_finales_macro, (std::vector<elem*>{m, nullptr}));
      pulsar_boton(w.B_comp);
      QTest::keyClick(&w, Qt::Key_Escape);
    });
    fijar_respondedor_entrada(nullptr);
  }

  std::vector<mensaje_mostrado> vistos;
  std::vector<caja_entrada> cajas;
  std::filesystem::path carpeta;
  elem *a = nullptr, *b = nullptr, *m = nullptr;
};

elem* ultimo_de(Documento_zolt* d) { return d->ultimo; }

// The whole round: initials, finals, completion, then the macro applied to two other points.
TEST_F(Gestor, DefinirYAplicarDesdeSuBoton) {
  definir_medio();
  ASSERT_EQ(contar_macros(), 1);
  EXPECT_EQ(d->macros[0].nombre, "medio");
  EXPECT_EQ(d->macros[0].clases_iniciales, (std::vector<int16_t>{CLASE_PUNTO, CLASE_PUNTO}));
  ASSERT_EQ(cajas.size(), 1u);
  EXPECT_EQ(cajas[0].indicacion, texto_mensaje(1015));
  EXPECT_EQ(cajas[0].inicial, "");
  EXPECT_EQ(d->modificado, 1);
  EXPECT_TRUE(g_iniciales_macro.empty());
  EXPECT_TRUE(g_finales_macro.empty());
  // Esc closed it as OK does: the move tool.
  EXPECT_EQ(v->herramienta, HERR_MOVER);
  EXPECT_TRUE(vistos.empty());

  abrir([&](TMacCon& w) {
    EXPECT_EQ(w.windowTitle().toStdString(), "Macros - " + v->ObtenerTituloDocumento(d));
    EXPECT_EQ(w.size(), QSize(492, 409));
    ASSERT_EQ(w.ListBox1->count(), 1);
    EXPECT_EQ(w.ListBox1->item(0)->text(), "medio");
    // A new manager opens with nothing selected.
    EXPECT_EQ(w.Seleccion(), -1);
    EXPECT_FALSE(w.B_activar->isEnabled());
    pulsar_fila(w, 0);
    EXPECT_EQ(w.Seleccion(), 0);
    // Enter in the list applies it: the default button.
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    EXPECT_EQ(QApplication::focusWidget(), w.ListBox1);
    QTest::keyClick(w.ListBox1, Qt::Key_Return);
  });
  ASSERT_EQ(v->herramienta, HERR_MACRO);
  ASSERT_EQ(v->macro_elegida, &d->macros[0]);
  const int n = cuantos();
  clic(P.x, P.y);
  clic(Q.x, Q.y);
  ASSERT_EQ(cuantos(), n + 3);
  elem* nuevo = ultimo_de(d);
  EXPECT_EQ(nuevo->tipo, TIPO_PUNTO_MEDIO);
  EXPECT_NEAR(nuevo->x1, 150, 1e-6);
  EXPECT_NEAR(nuevo->y1, 100, 1e-6);
  EXPECT_TRUE(vistos.empty());
}

// What the manager offers, by the tool it opens on and what was chosen before.
TEST_F(Gestor, BotonesSegunLaHerramienta) {
  a = punto(A.x, A.y);
  b = punto(B.x, B.y);
  m = crear(TIPO_PUNTO_MEDIO, a, b);
  elem* suelto = punto(P.x, P.y);
  elem* m2 = crear(TIPO_PUNTO_MEDIO, a, suelto);
  struct caso {
    const char* que;
    int elementos;  // 1: only a stays in the document for the row
    int herramienta;
    std::vector<elem*> elegidos, iniciales, finales;
    bool eini, efin, comp;
    std::vector<elem*> iniciales_despues, finales_despues;
  };
  const caso casos[] = {
      {"one element", 1, HERR_MOVER, {}, {}, {}, false, false, false, {}, {}},
      {"two elements", 4, HERR_MOVER, {}, {}, {}, true, false, false, {}, {}},
      {"choosing initials, none picked", 4, HERR_MACRO_INICIALES, {}, {}, {}, true, false,
       false, {nullptr}, {}},
      {"initials picked", 4, HERR_MACRO_INICIALES, {a, b}, {}, {}, true, true, false,
       {a, b, nullptr}, {}},
      {"finals picked", 4, HERR_MACRO_FINALES, {m}, {a, b, nullptr}, {}, true, true, true,
       {a, b, nullptr}, {m, nullptr}},
      // New initials that no longer build the chosen final drop it.
      {"new initials drop a final", 4, HERR_MACRO_INICIALES, {a, suelto}, {a, b, nullptr},
       {m, m2, nullptr}, true, true, true, {a, suelto, nullptr}, {m2, nullptr}},
      {"new initials drop every final", 4, HERR_MACRO_INICIALES, {b, suelto}, {a, b, nullptr},
       {m, m2, nullptr}, true, true, false, {b, suelto, nullptr}, {nullptr}},
      {"both kept, move tool", 4, HERR_MOVER, {}, {a, b, nullptr}, {m, nullptr}, true, false,
       true, {a, b, nullptr}, {m, nullptr}},
  };
  for (const caso& c : casos) {
    SCOPED_TRACE(c.que);
    g_iniciales_macro = c.iniciales;
    g_finales_macro = c.finales;
    v->herramienta = c.herramienta;
    g_elegidos.fill(nullptr);
    for (size_t i = 0; i < c.elegidos.size(); ++i) g_elegidos[i] = c.elegidos[i];
    g_num_elegidos = int32_t(c.elegidos.size());
    // One element only: the others are set aside for the row and put back.
    elem* resto = nullptr;
    if (c.elementos == 1) {
      resto = d->primero->siguiente;
      d->primero->siguiente = nullptr;
      d->ultimo = d->primero;
    }
    bool visto = false;
    fijar_respondedor_modal([&](QDialog& w) {
      auto* g = dynamic_cast<TMacCon*>(&w);
      if (!g) return 2;
      visto = true;
      EXPECT_EQ(g->B_eini->isEnabled(), c.eini);
      EXPECT_EQ(g->B_efin->isEnabled(), c.efin);
      EXPECT_EQ(g->B_comp->isEnabled(), c.comp);
      EXPECT_FALSE(g->B_activar->isEnabled());
      EXPECT_FALSE(g->Memo1->isEnabled());
      return 2;
    });
    v->B_MacConClick();
    EXPECT_TRUE(visto);
    if (resto) {
      d->primero->siguiente = resto;
      d->ultimo = m2;
    }
    EXPECT_EQ(g_iniciales_macro, c.iniciales_despues);
    EXPECT_EQ(g_finales_macro, c.finales_despues);
  }
}

// The description is applied however the manager closes.
TEST_F(Gestor, LaDescripcionSeGuardaAlCerrarDeCualquierModo) {
  definir_medio();
  struct caso {
    const char* que;
    std::function<void(TMacCon&)> cerrar;
    int herramienta;
  };
  const caso casos[] = {
      {"OK", [&](TMacCon& w) { pulsar_boton(w.B_no); }, HERR_MOVER},
      {"Esc in the memo", [&](TMacCon& w) { QTest::keyClick(w.Memo1, Qt::Key_Escape); },
       HERR_MOVER},
      {"the title bar", [&](TMacCon& w) { w.close(); }, HERR_MOVER},
      {"Enter on OK",
       [&](TMacCon& w) {
         w.activateWindow();
         ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
         QTest::keyClick(w.Memo1, Qt::Key_Tab);  // the next control: the buttons' column
         w.B_no->setFocus();
         QTest::keyClick(w.B_no, Qt::Key_Return);
       },
       HERR_MOVER},
      {"apply", [&](TMacCon& w) { pulsar_boton(w.B_activar); }, HERR_MACRO},
      {"choose initials", [&](TMacCon& w) { pulsar_boton(w.B_eini); }, HERR_MACRO_INICIALES},
  };
  int k = 0;
  for (const caso& c : casos) {
    SCOPED_TRACE(c.que);
    d->modificado = 0;
    const std::string linea = "linea " + std::to_string(++k);
    abrir([&](TMacCon& w) {
      pulsar_fila(w, 0);
      w.Memo1->setFocus();
      QTest::keySequence(w.Memo1, QKeySequence::SelectAll);
      QTest::keyClicks(w.Memo1, QString::fromStdString(linea));
      QTest::keyClick(w.Memo1, Qt::Key_Return);
      QTest::keyClicks(w.Memo1, "dos");
      c.cerrar(w);
    });
    EXPECT_EQ(d->macros[0].lineas, (std::vector<std::string>{linea, "dos"}));
    EXPECT_EQ(d->macros[0].num_lineas, 2);
    EXPECT_EQ(d->modificado, 1);
    EXPECT_EQ(v->herramienta, c.herramienta);
    v->SeleccionarHerramienta(HERR_MOVER, v->Sel);
  }
  // Reopened, the memo shows the lines; emptied, the macro keeps none.
  abrir([&](TMacCon& w) {
    pulsar_fila(w, 0);
    EXPECT_EQ(w.Memo1->toPlainText(), QString::fromStdString("linea 6\ndos"));
    w.Memo1->setFocus();
    QTest::keySequence(w.Memo1, QKeySequence::SelectAll);
    QTest::keyClick(w.Memo1, Qt::Key_Delete);
    // Leaving the memo applies it at once.
    w.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
    QTest::keyClick(w.Memo1, Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), w.Memo1);
    EXPECT_TRUE(d->macros[0].lineas.empty());
    pulsar_boton(w.B_no);
  });
  EXPECT_EQ(d->macros[0].num_lineas, 0);
  // An edit goes to the macro it was made on when another one is chosen.
  elem* const ini[] = {a, b, nullptr};
  elem* const fin[] = {m, nullptr};
  ASSERT_EQ(definir_macro("otra", ini, fin, 2), 1);
  abrir([&](TMacCon& w) {
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    pulsar_fila(w, 0);
    w.Memo1->setFocus();
    QTest::keyClicks(w.Memo1, "de la primera");
    pulsar_fila(w, 1);
    EXPECT_EQ(w.Memo1->toPlainText(), "");
    pulsar_boton(w.B_no);
  });
  EXPECT_EQ(d->macros[0].lineas, (std::vector<std::string>{"de la primera"}));
  EXPECT_TRUE(d->macros[1].lineas.empty());
}

// A refused definition adds nothing, says why and keeps the choice.
TEST_F(Gestor, UnaDefinicionRechazadaNoAnadeNada) {
  a = punto(A.x, A.y);
  b = punto(B.x, B.y);
  elem* suelto = punto(P.x, P.y);
  // A final the initials cannot build (as left by choices made in another order).
  g_iniciales_macro = {a, b, nullptr};
  g_finales_macro = {suelto, nullptr};
  d->modificado = 0;
  nombre_que_se_teclea("nada");
  abrir([&](TMacCon& w) {
    pulsar_boton(w.B_comp);
    EXPECT_EQ(w.ListBox1->count(), 0);
    EXPECT_EQ(w.Seleccion(), -1);
    pulsar_boton(w.B_no);
  });
  EXPECT_EQ(contar_macros(), 0);
  EXPECT_EQ(d->modificado, 0);
  ASSERT_EQ(vistos.size(), 1u);
  EXPECT_EQ(vistos[0].texto, texto_mensaje(1009));
  EXPECT_EQ(g_iniciales_macro, (std::vector<elem*>{a, b, nullptr}));
  // A blank name: its message, nothing stored, no second box.
  vistos.clear();
  cajas.clear();
  nombre_que_se_teclea("   ");
  g_finales_macro = {crear(TIPO_PUNTO_MEDIO, a, b), nullptr};
  abrir([&](TMacCon& w) {
    pulsar_boton(w.B_comp);
    pulsar_boton(w.B_no);
  });
  EXPECT_EQ(cajas.size(), 1u);
  EXPECT_EQ(contar_macros(), 0);
  ASSERT_EQ(vistos.size(), 1u);
  EXPECT_EQ(vistos[0].texto, texto_mensaje(1016));
  EXPECT_EQ(vistos[0].icono, ICONO_AVISO);
  // A cancelled box changes nothing and says nothing.
  vistos.clear();
  fijar_respondedor_entrada([](const caja_entrada&, std::string&) { return 0; });
  abrir([&](TMacCon& w) {
    pulsar_boton(w.B_comp);
    pulsar_boton(w.B_no);
  });
  EXPECT_TRUE(vistos.empty());
  EXPECT_EQ(contar_macros(), 0);
}

// Deleting the element chosen as initial or final takes it out of the stored choice.
TEST_F(Gestor, BorrarUnElementoElegidoLoQuitaDeLaEleccion) {
  a = punto(A.x, A.y);
  b = punto(B.x, B.y);
  m = crear(TIPO_PUNTO_MEDIO, a, b);
  elem* otro = punto(P.x, P.y);
  g_iniciales_macro = {a, otro, nullptr};
  g_finales_macro = {m, nullptr};
  eliminar_con_dependientes(a);
  EXPECT_EQ(g_iniciales_macro, (std::vector<elem*>{otro, nullptr, nullptr}));
  EXPECT_EQ(contar_lista(g_finales_macro), 0);
}

// A table of 100 macros, and what deleting does to its order and its owners.
TEST_F(Gestor, TablaLlenaYBorrado) {
  a = punto(A.x, A.y);
  b = punto(B.x, B.y);
  m = crear(TIPO_PUNTO_MEDIO, a, b);
  elem* const ini[] = {a, b, nullptr};
  elem* const fin[] = {m, nullptr};
  for (int i = 0; i < MAX_MACROS; ++i)
    ASSERT_EQ(definir_macro("m" + std::to_string(i), ini, fin, 2), 1);
  ASSERT_EQ(contar_macros(), MAX_MACROS);
  // Full: completing asks nothing, loading a file and copying are refused with their messages.
  g_iniciales_macro = {a, b, nullptr};
  g_finales_macro = {m, nullptr};
  fijar_respondedor_entrada([](const caja_entrada&, std::string&) {
    ADD_FAILURE() << "name box with a full table";
    return 0;
  });
  const std::string mac = (carpeta / "uno.MAC").string();
  ASSERT_EQ(v->GuardarArchivoMacro(mac, d->macros[0]), 0);
  fijar_respondedor_abrir([&](const dialogo_abrir& x, std::string& r) {
    EXPECT_EQ(x.filtro, "MAC|*.MAC|*.*|*.*");
    EXPECT_EQ(x.extension_defecto, "MAC");
    r = mac;
    return 1;
  });
  Documento_zolt* otro = v->CrearDocumento(1);
  ASSERT_EQ(copiar_macro(*otro, d->macros[0]), 0);
  v->ActivarDocumento(d, 0);
  ASSERT_EQ(g_doc_actual, d);
  fijar_respondedor_emergente([](Menu& menu) -> ElementoMenu* {
    return menu.Elementos()[0].get();  // from a file
  });
  abrir([&](TMacCon& w) {
    EXPECT_EQ(w.ListBox1->count(), MAX_MACROS);
    pulsar_boton(w.B_comp);
    pulsar_boton(w.B_carmac);
    pulsar_boton(w.B_no);
  });
  fijar_respondedor_emergente([](Menu& menu) -> ElementoMenu* {
    return menu.Submenus().at(0)->Elementos().at(0).get();  // the other document's macro
  });
  abrir([&](TMacCon& w) {
    pulsar_boton(w.B_carmac);
    pulsar_boton(w.B_no);
  });
  EXPECT_EQ(contar_macros(), MAX_MACROS);
  ASSERT_EQ(vistos.size(), 2u);
  EXPECT_EQ(vistos[0].texto, "no es un archivo válido");
  EXPECT_EQ(vistos[0].icono, ICONO_ERROR);
  EXPECT_EQ(vistos[1].icono, ICONO_ERROR);
  EXPECT_EQ(vistos[1].texto, texto_mensaje(1120));

  // Down to three: deleting the last selects the new last; each list has one owner.
  while (contar_macros() > 3) ASSERT_EQ(eliminar_macro(*d, 0), 1);
  EXPECT_EQ(d->macros[0].nombre, "m97");
  EXPECT_EQ(d->macros[3].lista, nullptr);
  abrir([&](TMacCon& w) {
    QTest::mouseClick(w.ListBox1->viewport(), Qt::LeftButton, {},
                      w.ListBox1->visualItemRect(w.ListBox1->item(2)).center());
    ASSERT_EQ(w.Seleccion(), 2);
    pulsar_boton(w.B_eliminar);
    EXPECT_EQ(w.Seleccion(), 1);
    EXPECT_EQ(w.ListBox1->currentRow(), 1);
    // The middle one, by the key: the next takes its place.
    QTest::mouseClick(w.ListBox1->viewport(), Qt::LeftButton, {},
                      w.ListBox1->visualItemRect(w.ListBox1->item(0)).center());
    QTest::keyClick(w.ListBox1, Qt::Key_Delete);
    EXPECT_EQ(w.Seleccion(), 0);
    EXPECT_EQ(w.Memo1->toPlainText(), "");
    ASSERT_EQ(w.ListBox1->count(), 1);
    EXPECT_EQ(w.ListBox1->item(0)->text(), "m98");
    pulsar_boton(w.B_eliminar);
    EXPECT_EQ(w.Seleccion(), -1);
    EXPECT_EQ(w.ListBox1->count(), 0);
    EXPECT_FALSE(w.B_eliminar->isEnabled());
    EXPECT_FALSE(w.Memo1->isEnabled());
    pulsar_boton(w.B_no);
  });
  EXPECT_EQ(contar_macros(), 0);
  for (const macro& x : d->macros) EXPECT_EQ(x.lista, nullptr);
}

// The macro tool's macro follows its slot down when an earlier one is deleted.
TEST_F(Gestor, LaMacroElegidaSigueASuRanura) {
  a = punto(A.x, A.y);
  b = punto(B.x, B.y);
  m = crear(TIPO_PUNTO_MEDIO, a, b);
  elem* const ini[] = {a, b, nullptr};
  elem* const fin[] = {m, nullptr};
  for (const char* n : {"uno", "dos", "tres"}) ASSERT_EQ(definir_macro(n, ini, fin, 2), 1);
  v->macro_elegida = &d->macros[2];
  v->SeleccionarHerramienta(HERR_MACRO, v->B_MacCon);
  fijar_respondedor_modal([&](QDialog& w) {
    auto& g = dynamic_cast<TMacCon&>(w);
    g.ListBox1->setCurrentRow(0);
    g.B_eliminar->click();
    EXPECT_EQ(v->macro_elegida, &d->macros[1]);
    EXPECT_EQ(v->macro_elegida->nombre, "tres");
    g.ListBox1->setCurrentRow(1);
    g.B_eliminar->click();
    EXPECT_EQ(v->macro_elegida, nullptr);
    return 2;
  });
  v->B_MacConClick();
}

// Renaming by the button and by a right click; saving under the macro's name, without the
// characters that would make it a path; loading back; a document file is not a macro file.
TEST_F(Gestor, RenombrarGuardarYCargar) {
  definir_medio();
  vistos.clear();
  cajas.clear();
  nombre_que_se_teclea("  ../otra\\carpeta/medio  ");
  abrir([&](TMacCon& w) {
    pulsar_fila(w, 0);
    pulsar_boton(w.B_nombre);
    EXPECT_EQ(w.ListBox1->item(0)->text(), "  ../otra\\carpeta/medio  ");
    // Blank keeps the name.
    nombre_que_se_teclea(" ");
    pulsar_fila(w, 0, Qt::RightButton);
    pulsar_boton(w.B_no);
  });
  ASSERT_EQ(cajas.size(), 2u);
  EXPECT_EQ(cajas[0].inicial, "medio");
  EXPECT_EQ(cajas[1].inicial, "  ../otra\\carpeta/medio  ");
  EXPECT_EQ(d->macros[0].nombre, "  ../otra\\carpeta/medio  ");
  EXPECT_TRUE(vistos.empty());

  // A read-only file of that name is asked about, then replaced.
  const std::filesystem::path destino = carpeta / "medio.MAC";
  { std::ofstream(destino) << "viejo"; }
  std::filesystem::permissions(destino, std::filesystem::perms::owner_read);
  std::vector<dialogo_abrir> dialogos;
  fijar_respondedor_abrir([&](const dialogo_abrir& x, std::string& r) {
    dialogos.push_back(x);
    r = (carpeta / "medio").string();  // no extension typed
    return 1;
  });
  fijar_respondedor_mensajes([&](const mensaje_mostrado& x) {
    vistos.push_back(x);
    return RESPUESTA_SI;
  });
  abrir([&](TMacCon& w) {
    pulsar_fila(w, 0);
    w.Memo1->setFocus();
    QTest::keyClicks(w.Memo1, "del punto medio");
    // Saving takes the memo's lines first.
    pulsar_boton(w.B_guarmac);
    pulsar_boton(w.B_no);
  });
  ASSERT_EQ(dialogos.size(), 1u);
  EXPECT_TRUE(dialogos[0].guardar);
  EXPECT_EQ(dialogos[0].nombre_archivo, "  ..otracarpetamedio  .MAC");
  EXPECT_EQ(dialogos[0].filtro, "MAC|*.MAC");
  EXPECT_EQ(dialogos[0].extension_defecto, "MAC");
  ASSERT_EQ(vistos.size(), 1u);
  EXPECT_EQ(vistos[0].botones, BOTONES_SI_NO);
  EXPECT_EQ(v->LeerTipoArchivo(destino.string()), ARCHIVO_MACRO);

  // Loaded into another document: name and lines as saved.
  vistos.clear();
  anotar_mensajes(vistos);
  Documento_zolt* otro = v->CrearDocumento(1);
  ASSERT_EQ(g_doc_actual, otro);
  otro->modificado = 0;
  fijar_respondedor_abrir([&](const dialogo_abrir&, std::string& r) {
    r = destino.string();
    return 1;
  });
  fijar_respondedor_emergente([](Menu& menu) -> ElementoMenu* {
    return menu.Elementos()[0].get();
  });
  abrir([&](TMacCon& w) {
    pulsar_boton(w.B_carmac);
    ASSERT_EQ(w.ListBox1->count(), 1);
    EXPECT_EQ(w.Seleccion(), 0);
    EXPECT_EQ(w.Memo1->toPlainText(), "del punto medio");
    pulsar_boton(w.B_no);
  });
  EXPECT_TRUE(vistos.empty());
  ASSERT_EQ(contar_macros(*otro), 1);
  EXPECT_EQ(otro->macros[0].nombre, "  ../otra\\carpeta/medio  ");
  EXPECT_EQ(otro->macros[0].lineas, (std::vector<std::string>{"del punto medio"}));
  EXPECT_EQ(otro->modificado, 1);

  // A document file is refused.
  const std::string doc = (carpeta / "doc.ZLT").string();
  ASSERT_EQ(v->GuardarArchivoDocumento(doc), 0);
  fijar_respondedor_abrir([&](const dialogo_abrir&, std::string& r) {
    r = doc;
    return 1;
  });
  abrir([&](TMacCon& w) {
    pulsar_boton(w.B_carmac);
    pulsar_boton(w.B_no);
  });
  EXPECT_EQ(contar_macros(*otro), 1);
  ASSERT_EQ(vistos.size(), 1u);
  EXPECT_EQ(vistos[0].texto, "no es un archivo válido");

  // A failed write says so.
  vistos.clear();
  fijar_respondedor_abrir([&](const dialogo_abrir&, std::string& r) {
    r = (carpeta / "no" / "hay" / "x.MAC").string();
    return 1;
  });
  v->ActivarDocumento(d, 0);
  abrir([&](TMacCon& w) {
    pulsar_fila(w, 0);
    pulsar_boton(w.B_guarmac);
    pulsar_boton(w.B_no);
  });
  ASSERT_EQ(vistos.size(), 1u);
  EXPECT_EQ(vistos[0].texto, texto_mensaje(1007));
}

// A macro copied from another document is its own: applied after that document closed.
TEST_F(Gestor, CopiaAplicadaTrasCerrarSuOrigen) {
  definir_medio();
  d->macros[0].lineas = {"una linea"};
  d->macros[0].num_lineas = 1;
  Documento_zolt* origen = d;
  Documento_zolt* destino = v->CrearDocumento(1);
  ASSERT_EQ(g_doc_actual, destino);
  std::vector<std::string> vistos_menu;
  fijar_respondedor_emergente([&](Menu& menu) -> ElementoMenu* {
    for (const auto& e : menu.Elementos()) vistos_menu.push_back(e->Caption());
    EXPECT_EQ(menu.Submenus().size(), 1u);
    EXPECT_EQ(menu.Submenus()[0]->Caption(), v->ObtenerTituloDocumento(origen));
    EXPECT_FALSE(menu.Elementos()[1]->Enabled());
    return menu.Submenus()[0]->Elementos()[0].get();
  });
  abrir([&](TMacCon& w) {
    pulsar_boton(w.B_carmac);
    ASSERT_EQ(w.ListBox1->count(), 1);
    EXPECT_EQ(w.ListBox1->item(0)->text(), "medio");
    EXPECT_EQ(w.Memo1->toPlainText(), "una linea");
    pulsar_boton(w.B_no);
  });
  EXPECT_EQ(vistos_menu, (std::vector<std::string>{texto_mensaje(1117), texto_mensaje(1119)}));
  ASSERT_EQ(contar_macros(*destino), 1);
  EXPECT_NE(destino->macros[0].lista, origen->macros[0].lista);
  EXPECT_EQ(destino->modificado, 1);

  origen->modificado = 0;
  ASSERT_EQ(v->CerrarDocumento(origen, 0, 0), 1);
  v->ActivarDocumento(destino, 0);
  ASSERT_EQ(g_doc_actual, destino);
  d = destino;
  punto(A.x, A.y);
  punto(B.x, B.y);
  abrir([&](TMacCon& w) {
    pulsar_fila(w, 0);
    QTest::mouseDClick(w.ListBox1->viewport(), Qt::LeftButton, {},
                       w.ListBox1->visualItemRect(w.ListBox1->item(0)).center());
  });
  ASSERT_EQ(v->herramienta, HERR_MACRO);
  const int n = cuantos();
  clic(A.x, A.y);
  clic(B.x, B.y);
  ASSERT_EQ(cuantos(), n + 1);
  EXPECT_EQ(ultimo_de(d)->tipo, TIPO_PUNTO_MEDIO);
  EXPECT_NEAR(ultimo_de(d)->x1, M.x, 1e-6);
}

// The load menu as Qt shows it: the file item, a separator, a disabled heading, a submenu per
// other document with macros; Esc closes it choosing nothing.
TEST_F(Gestor, MenuDeCargaReal) {
  definir_medio();
  Documento_zolt* otro = v->CrearDocumento(1);
  ASSERT_EQ(g_doc_actual, otro);
  QStringList textos;
  bool separador = false, cabecera_apagada = false, submenu = false;
  abrir([&](TMacCon& w) {
    QTimer::singleShot(0, [&] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      if (!menu) {
        ADD_FAILURE() << "no pop-up";
        return;
      }
      const QList<QAction*> acciones = menu->actions();
      for (QAction* x : acciones) textos << x->text();
      separador = acciones.size() > 1 && acciones[1]->isSeparator();
      cabecera_apagada = acciones.size() > 2 && !acciones[2]->isEnabled();
      submenu = acciones.size() > 3 && acciones[3]->menu() &&
                acciones[3]->menu()->actions().size() == 1;
      QTest::keyClick(menu, Qt::Key_Escape);
    });
    pulsar_boton(w.B_carmac);
    pulsar_boton(w.B_no);
  });
  ASSERT_EQ(textos.size(), 4);
  EXPECT_EQ(textos[0].toStdString(), texto_mensaje(1117));
  EXPECT_TRUE(separador);
  EXPECT_TRUE(cabecera_apagada);
  EXPECT_TRUE(submenu);
  EXPECT_EQ(contar_macros(*otro), 0);
}

TEST(NombreArchivoMacro, SinSeparadores) {
  EXPECT_EQ(nombre_archivo_macro("medio"), "medio");
  EXPECT_EQ(nombre_archivo_macro("../../etc/x"), "....etcx");
  EXPECT_EQ(nombre_archivo_macro("C:\\a\\b"), "C:ab");
  EXPECT_EQ(nombre_archivo_macro("/"), "");
}

}  // namespace

namespace {

// The real input box, typed into: Enter takes the text, Esc keeps the old name.
TEST_F(Gestor, RenombrarEnLaCajaReal) {
  definir_medio();
  for (const bool aceptar : {true, false}) {
    SCOPED_TRACE(aceptar);
    QString inicial;
    abrir([&](TMacCon& w) {
      pulsar_fila(w, 0);
      QTimer::singleShot(0, [&] {
        QWidget* caja = QApplication::activeModalWidget();
        if (!caja || caja->objectName() != "CajaEntrada") {
          ADD_FAILURE() << "no input box";
          if (caja) caja->close();
          return;
        }
        auto* texto = caja->findChild<QLineEdit*>();
        ASSERT_NE(texto, nullptr);
        inicial = texto->text();
        texto->selectAll();
        QTest::keyClicks(texto, aceptar ? "mitad" : "otra cosa");
        QTest::keyClick(texto, aceptar ? Qt::Key_Return : Qt::Key_Escape);
      });
      pulsar_boton(w.B_nombre);
      pulsar_boton(w.B_no);
    });
    EXPECT_EQ(inicial, aceptar ? "medio" : "mitad");
    EXPECT_EQ(d->macros[0].nombre, "mitad");
  }
}

}  // namespace
