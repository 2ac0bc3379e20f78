// The open documents on a started window, driven by real key events, menu actions and a click on
// the combo box, with the message and file dialogs answered by hooks.
#include <sys/stat.h>
#include <unistd.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QMenu>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <deque>
#include <filesystem>
#include <fstream>

#include "model/archivo.h"
#include "model/macros.h"
#include "platform/archivos_es.h"
#include "platform/boton_rapido.h"
#include "platform/menus.h"
#include "tests/comun/bytes_archivo.h"
#include "tests/comun/ventana_prueba.h"
#include "view/deteccion.h"
#include "windows/animac.h"

namespace fs = std::filesystem;

namespace {

std::vector<uint8_t> leer(const std::string& ruta) {
  std::ifstream f(ruta, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

void escribir(const std::string& ruta, const std::vector<uint8_t>& b) {
  std::ofstream f(ruta, std::ios::binary | std::ios::trunc);
  f.write(reinterpret_cast<const char*>(b.data()), std::streamsize(b.size()));
}

class Documentos : public VentanaDePrueba {
 protected:
  void SetUp() override {
    VentanaDePrueba::SetUp();
    ASSERT_TRUE(dir.isValid());
    std::error_code ec;
    inicio = fs::current_path(ec);
    v->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(v));
    fijar_respondedor_mensajes([this](const mensaje_mostrado& m) {
      vistos.push_back(m);
      if (respuestas.empty()) return int{RESPUESTA_ACEPTAR};
      const int r = respuestas.front();
      respuestas.pop_front();
      return r;
    });
    fijar_respondedor_abrir([this](const dialogo_abrir& a, std::string& r) {
      dialogos.push_back(a);
      if (rutas.empty()) return 0;
      r = rutas.front();
      rutas.pop_front();
      return r.empty() ? 0 : 1;
    });
  }
  void TearDown() override {
    fijar_fallo_escritura({});
    // A confirmed file dialog moved the current directory into this test's folder.
    std::error_code ec;
    fs::current_path(inicio, ec);
    VentanaDePrueba::TearDown();
  }

  std::string ruta(const std::string& nombre) const {
    return dir.path().toStdString() + "/" + nombre;
  }
  void tecla(int k, Qt::KeyboardModifiers m = Qt::NoModifier) {
    QTest::keyClick(v, Qt::Key(k), m);
    QApplication::processEvents();
  }
  int abiertos() const { return contar_lista(g_documentos); }
  // As the title bar shows it, the modified mark resolved.
  std::string titulo() const {
    QString t = v->windowTitle();
    return t.replace("[*][*]", "\x01").replace("[*]", v->isWindowModified() ? "*" : "").replace(
        "\x01", "[*]").toStdString();
  }
  // The three views of the list agree: g_documentos, the menu's items after the fixed eight and
  // the combo's entries.
  void comprobar_vistas() {
    const int n = abiertos();
    const QList<QAction*> acciones = v->M_documento->Widget()->actions();
    ASSERT_EQ(int(acciones.size()), TForm1::PRIMER_ITEM_DOCUMENTO + n);
    ASSERT_EQ(v->CB_doc->count(), n);
    for (int i = 0; i < n; ++i) {
      const std::string t = v->ObtenerTituloDocumento(g_documentos[size_t(i)]);
      // An "&" of a file name is doubled in the caption, so the menu shows it.
      QString caption = QString::fromStdString(t);
      caption.replace("&", "&&");
      EXPECT_EQ(acciones[TForm1::PRIMER_ITEM_DOCUMENTO + i]->text(), caption) << i;
      EXPECT_EQ(v->CB_doc->itemText(i).toStdString(), t) << i;
      EXPECT_EQ(acciones[TForm1::PRIMER_ITEM_DOCUMENTO + i]->isChecked(),
                g_documentos[size_t(i)] == g_doc_actual)
          << i;
    }
    const int actual = int(std::find(g_documentos.begin(), g_documentos.end(), g_doc_actual) -
                           g_documentos.begin());
    EXPECT_EQ(v->CB_doc->currentIndex(), actual);
  }

  QTemporaryDir dir;
  fs::path inicio;
  std::vector<mensaje_mostrado> vistos;
  std::deque<int> respuestas;
  std::vector<dialogo_abrir> dialogos;
  std::deque<std::string> rutas;
};

TEST_F(Documentos, NoventaYNueveDocumentosYUnNuevoRechazado) {
  EXPECT_EQ(titulo(), "ZOLT - Documento 1");
  tecla(Qt::Key_N, Qt::ControlModifier);
  ASSERT_EQ(abiertos(), 2);
  EXPECT_EQ(titulo(), "ZOLT - Documento 2");
  while (abiertos() < MAX_DOCUMENTOS) v->Nuevo1->Click();
  comprobar_vistas();
  EXPECT_TRUE(vistos.empty());
  tecla(Qt::Key_N, Qt::ControlModifier);
  EXPECT_EQ(abiertos(), MAX_DOCUMENTOS);
  ASSERT_EQ(vistos.size(), 1u);
  EXPECT_EQ(vistos[0].texto, "Existen muchos documentos abiertos");
  EXPECT_EQ(vistos[0].icono, ICONO_ERROR);
  // A file cannot be opened either, and the refused "Nuevo" took its number.
  const std::string f = ruta("f.ZLT");
  escribir(f, fixture_documento().b);
  EXPECT_EQ(v->AbrirArchivo(f), 0);
  EXPECT_EQ(vistos.back().texto, "Existen muchos documentos abiertos");
  v->M_cerrardoc->Click();
  v->B_NuevoClick();
  EXPECT_EQ(titulo(), "ZOLT - Documento 101");

  // Columns start at the 19th, 44th, 69th and 94th document.
  v->M_documentoClick();
  std::vector<int> saltos;
  for (size_t i = 0; i < v->items_documento.size(); ++i)
    if (v->items_documento[i]->SaltoColumna()) saltos.push_back(int(i) + 1);
  EXPECT_EQ(saltos, (std::vector<int>{19, 44, 69, 94}));
  comprobar_vistas();
}

TEST_F(Documentos, ElMenuElComboYLasTeclasCambianDeDocumento) {
  Documento_zolt* a = d;
  Documento_zolt* b = v->CrearDocumento(1);
  Documento_zolt* c = v->CrearDocumento(1);
  ASSERT_EQ(g_doc_actual, c);
  comprobar_vistas();
  v->items_documento[0]->Accion()->trigger();
  EXPECT_EQ(g_doc_actual, a);
  EXPECT_EQ(titulo(), "ZOLT - Documento 1");
  comprobar_vistas();

  // Selecting or refilling from code switches nothing.
  v->CB_doc->setCurrentIndex(2);
  v->RellenarComboDocumentos();
  EXPECT_EQ(g_doc_actual, a);
  EXPECT_EQ(v->CB_doc->currentIndex(), 0);

  // The user's choice in the open list does.
  QTest::mouseClick(v->CB_doc, Qt::LeftButton);
  QAbstractItemView* lista = v->CB_doc->view();
  ASSERT_TRUE(lista->isVisible());
  // The list takes no release this soon after opening, as after the click that opened it.
  QTest::qWait(QApplication::doubleClickInterval() + 50);
  const QRect r = lista->visualRect(v->CB_doc->model()->index(1, 0));
  QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, r.center());
  QApplication::processEvents();
  EXPECT_EQ(g_doc_actual, b);
  comprobar_vistas();
  // A key typed on the combo goes to the window: Esc there selects the move tool.
  v->B_RectaClick();
  QTest::keyClick(v->CB_doc, Qt::Key_Escape);
  EXPECT_EQ(v->herramienta, HERR_MOVER);
  EXPECT_EQ(g_doc_actual, b);

  tecla(Qt::Key_Tab, Qt::ControlModifier);
  EXPECT_EQ(g_doc_actual, c);
  tecla(Qt::Key_Tab, Qt::ControlModifier);
  EXPECT_EQ(g_doc_actual, a);
  tecla(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(g_doc_actual, c);
  v->B_doc_ant->Click();
  EXPECT_EQ(g_doc_actual, b);
  comprobar_vistas();

  // Closing the current one of three makes the last one current, not its neighbour.
  v->ActivarDocumento(a, 0);
  tecla(Qt::Key_F4, Qt::ControlModifier);
  EXPECT_EQ(abiertos(), 2);
  EXPECT_EQ(g_doc_actual, c);
  comprobar_vistas();
}

TEST_F(Documentos, GuardarConCtrlSYGuardarComo) {
  punto(10, 10);
  d->modificado = 1;
  tecla(Qt::Key_S, Qt::ControlModifier);
  // No path: Save As, proposing the document's title.
  ASSERT_EQ(dialogos.size(), 1u);
  EXPECT_TRUE(dialogos[0].guardar);
  EXPECT_EQ(dialogos[0].filtro, "ZLT|*.ZLT");
  EXPECT_EQ(dialogos[0].nombre_archivo, "Documento 1");
  EXPECT_EQ(d->modificado, 1);  // cancelled

  rutas = {ruta("figura")};
  tecla(Qt::Key_S, Qt::ControlModifier);
  const std::string f = ruta("figura.ZLT");
  EXPECT_EQ(d->ruta, f);
  EXPECT_EQ(d->modificado, 0);
  EXPECT_EQ(titulo(), "ZOLT - figura");
  EXPECT_EQ(v->items_documento[0]->Caption(), "figura");
  EXPECT_EQ(v->CB_doc->itemText(0).toStdString(), "figura");
  // The current directory is the chosen folder now.
  EXPECT_EQ(fs::current_path(), fs::path(dir.path().toStdString()));
  const std::vector<uint8_t> guardado = leer(f);
  ASSERT_FALSE(guardado.empty());

  // With a path, Ctrl+S writes it without a dialog; a snapshot then counts as modified.
  punto(20, 20);
  v->GuardarParaDeshacer();
  d->modificado = 1;
  tecla(Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(dialogos.size(), 2u);
  EXPECT_EQ(d->modificado, 0);
  EXPECT_EQ(d->copia_modificado, 1);
  EXPECT_NE(leer(f), guardado);

  // Save As onto an existing file asks first; No writes nothing.
  const std::string otro = ruta("otro.ZLT");
  escribir(otro, {1, 2, 3});
  respuestas = {RESPUESTA_NO};
  rutas = {otro};
  EXPECT_EQ(v->GuardarComoClick(), 0);
  ASSERT_EQ(vistos.size(), 1u);
  EXPECT_NE(vistos[0].texto.find(otro), std::string::npos);
  EXPECT_EQ(leer(otro), (std::vector<uint8_t>{1, 2, 3}));
  EXPECT_EQ(d->ruta, f);
  respuestas = {RESPUESTA_SI};
  rutas = {otro};
  EXPECT_EQ(v->GuardarComoClick(), 1);
  EXPECT_EQ(d->ruta, otro);
  EXPECT_GT(leer(otro).size(), 3u);

  // A name with "&" keeps it everywhere.
  rutas = {ruta("a&b.ZLT")};
  ASSERT_EQ(v->GuardarComoClick(), 1);
  EXPECT_EQ(titulo(), "ZOLT - a&b");
  EXPECT_EQ(v->CB_doc->itemText(0).toStdString(), "a&b");
  comprobar_vistas();
  v->RellenarComboDocumentos();
  EXPECT_EQ(v->CB_doc->itemText(0).toStdString(), "a&b");
  const std::string otro_ruta = d->ruta;

  // A failed write under Save As: message 1007, path and modified flag kept.
  d->modificado = 1;
  fijar_fallo_escritura({.en_byte = 0});
  rutas = {ruta("nuevo.ZLT")};
  EXPECT_EQ(v->GuardarComoClick(), 0);
  EXPECT_EQ(vistos.back().texto, "error de escritura");
  EXPECT_EQ(vistos.back().icono, ICONO_AVISO);
  EXPECT_EQ(d->ruta, otro_ruta);
  EXPECT_EQ(d->modificado, 1);
  // Under Save it falls through to Save As without a message of its own.
  const size_t mensajes = vistos.size();
  v->GuardarClick();
  EXPECT_EQ(dialogos.size(), 7u);
  EXPECT_EQ(vistos.size(), mensajes);
  EXPECT_EQ(d->modificado, 1);
}

// The write would replace a file its owner may not write: Save goes to Save As instead.
TEST_F(Documentos, UnDestinoDeSoloLecturaPasaAGuardarComo) {
  const std::string f = ruta("protegido.ZLT");
  rutas = {f};
  ASSERT_EQ(v->GuardarComoClick(), 1);
  const std::vector<uint8_t> antes = leer(f);
  ASSERT_EQ(::chmod(f.c_str(), 0444), 0);
  punto(5, 5);
  d->modificado = 1;
  tecla(Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(dialogos.size(), 2u);
  EXPECT_EQ(leer(f), antes);
  struct stat st {};
  ASSERT_EQ(::stat(f.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0444u);
  EXPECT_EQ(d->modificado, 1);
}

TEST_F(Documentos, LaPreguntaAlCerrar) {
  struct caso {
    const char* nombre;
    bool con_ruta;
    int respuesta;
    bool falla_escritura;
    bool cierra;
  };
  const caso casos[] = {
      {"si, guardado", true, RESPUESTA_SI, false, true},
      {"si, falla y se cancela guardar como", true, RESPUESTA_SI, true, false},
      {"si, sin ruta y guardar como cancelado", false, RESPUESTA_SI, false, false},
      {"no", true, RESPUESTA_NO, false, true},
      {"cancelar", false, RESPUESTA_CANCELAR, false, false},
  };
  for (const caso& k : casos) {
    SCOPED_TRACE(k.nombre);
    Documento_zolt* x = v->CrearDocumento(1);
    const std::string f = ruta(std::string(k.nombre) + ".ZLT");
    if (k.con_ruta) {
      rutas = {f};
      ASSERT_EQ(v->GuardarComoClick(), 1);
    }
    const std::vector<uint8_t> antes = leer(f);
    punto(1, 1);
    x->modificado = 1;
    // The question is asked about the document closed, made current first.
    v->ActivarDocumento(d, 0);
    vistos.clear();
    respuestas = {k.respuesta};
    if (k.falla_escritura) fijar_fallo_escritura({.en_byte = 0});
    const int n = abiertos();
    EXPECT_EQ(v->CerrarDocumento(x, 0, 0), k.cierra ? 1 : 0);
    fijar_fallo_escritura({});
    ASSERT_GE(vistos.size(), 1u);
    EXPECT_EQ(vistos[0].texto, "Guardar los cambios realizados al documento");
    EXPECT_EQ(vistos[0].titulo.rfind("Cerrar - ", 0), 0u);
    EXPECT_EQ(abiertos(), k.cierra ? n - 1 : n);
    if (k.con_ruta && k.respuesta == RESPUESTA_SI && k.cierra) {
      EXPECT_NE(leer(f), antes);
    }
    if (k.respuesta == RESPUESTA_NO) {
      EXPECT_EQ(leer(f), antes);
    }
    if (!k.cierra) {
      EXPECT_EQ(g_doc_actual, x);
      EXPECT_EQ(x->modificado, 1);
      x->modificado = 0;
      ASSERT_EQ(v->CerrarDocumento(x, 0, 0), 1);
    }
    comprobar_vistas();
  }
}

// Cancelling the second question stops the sequence; what pointed into the closed document is
// cleared first (the sanitizer build catches any use after it).
TEST_F(Documentos, CerrarTodoCanceladoAMitadConLaHerramientaDeMacros) {
  Documento_zolt* b = v->CrearDocumento(1);
  Documento_zolt* c = v->CrearDocumento(1);
  const std::string mac = ruta("m.MAC");
  escribir(mac, fixture_macro().b);
  ASSERT_EQ(v->AbrirArchivo(mac), ARCHIVO_MACRO);
  elem* p = punto(0, 0);
  elem* q = punto(50, 0);
  for (Documento_zolt* x : {d, b, c}) x->modificado = 1;
  v->ItemMacroClick(0);
  ASSERT_EQ(v->herramienta, HERR_MACRO);
  ASSERT_EQ(v->macro_elegida, &c->macros[0]);
  g_elegidos[0] = p;
  g_num_elegidos = 1;
  g_ultimo_bajo_cursor = q;
  v->V_animac->elemento_actual = q;
  g_doc_deshacer = c;
  v->TimerParpadeo->start();
  respuestas = {RESPUESTA_NO, RESPUESTA_CANCELAR};
  v->M_cerrartodoClick();
  EXPECT_EQ(vistos.size(), 2u);
  EXPECT_EQ(abiertos(), 2);
  EXPECT_EQ(g_doc_actual, b);
  EXPECT_EQ(v->macro_elegida, nullptr);
  EXPECT_EQ(v->herramienta, HERR_MOVER);
  EXPECT_EQ(g_elegidos[0], nullptr);
  EXPECT_EQ(g_ultimo_bajo_cursor, nullptr);
  EXPECT_EQ(v->V_animac->elemento_actual, nullptr);
  EXPECT_EQ(g_doc_deshacer, nullptr);
  EXPECT_FALSE(v->TimerParpadeo->isActive());
  comprobar_vistas();
  mover(0, 0);
  clic(30, 30);
  v->Redibujar();
}

// Closing the window asks for each document; a cancel keeps it open with the rest.
TEST_F(Documentos, CerrarLaVentanaPreguntaPorCadaDocumento) {
  v->CrearDocumento(1);
  v->CrearDocumento(1);
  for (int i = 0; i < 3; ++i) g_documentos[size_t(i)]->modificado = 1;
  respuestas = {RESPUESTA_NO, RESPUESTA_CANCELAR};
  EXPECT_FALSE(v->close());
  EXPECT_TRUE(v->isVisible());
  EXPECT_EQ(vistos.size(), 2u);
  EXPECT_EQ(abiertos(), 2);
  comprobar_vistas();
  respuestas = {RESPUESTA_NO, RESPUESTA_NO};
  EXPECT_TRUE(v->close());
  EXPECT_EQ(abiertos(), 0);
  EXPECT_EQ(g_doc_actual, nullptr);
}

TEST_F(Documentos, AbrirUnArchivoYaAbiertoORechazado) {
  const std::string f = ruta("figura.ZLT");
  escribir(f, fixture_documento().b);
  rutas = {f};
  tecla(Qt::Key_O, Qt::ControlModifier);
  ASSERT_EQ(dialogos.size(), 1u);
  EXPECT_FALSE(dialogos[0].guardar);
  EXPECT_EQ(dialogos[0].filtro, "ZLT|*.ZLT|MAC|*.MAC|*.*|*.*");
  EXPECT_EQ(dialogos[0].indice_filtro, 1);
  ASSERT_EQ(abiertos(), 2);
  Documento_zolt* figura = g_doc_actual;
  EXPECT_EQ(figura->ruta, f);
  EXPECT_EQ(titulo(), "ZOLT - figura");
  comprobar_vistas();

  // Already open: made current, nothing read.
  v->ActivarDocumento(d, 0);
  EXPECT_EQ(v->AbrirArchivo(f), 0);
  EXPECT_EQ(g_doc_actual, figura);
  EXPECT_EQ(abiertos(), 2);

  // Refused files change nothing but their message.
  std::vector<uint8_t> danado = fixture_documento().b;
  danado.resize(danado.size() - 7);
  escribir(ruta("danado.ZLT"), danado);
  ASSERT_EQ(::mkfifo(ruta("tubo.ZLT").c_str(), 0600), 0);
  for (const char* n : {"danado.ZLT", "tubo.ZLT", "no_esta.ZLT"}) {
    SCOPED_TRACE(n);
    vistos.clear();
    EXPECT_EQ(v->AbrirArchivo(ruta(n)), 0);
    ASSERT_EQ(vistos.size(), 1u);
    EXPECT_EQ(vistos[0].icono, ICONO_ERROR);
    EXPECT_EQ(g_doc_actual, figura);
    EXPECT_EQ(abiertos(), 2);
    comprobar_vistas();
  }
  EXPECT_NE(vistos[0].texto.find("no_esta.ZLT"), std::string::npos);
}

TEST_F(Documentos, SinDocumentoUnaMacroEsperaAlSiguienteNuevo) {
  tecla(Qt::Key_F4, Qt::ControlModifier);
  EXPECT_EQ(g_contador_documentos, -1);
  ASSERT_EQ(abiertos(), 1);
  Documento_zolt* reserva = g_doc_actual;
  EXPECT_EQ(titulo(), "ZOLT");
  EXPECT_FALSE(v->Edicin1->Visible());
  EXPECT_FALSE(v->Guardar->Visible());
  EXPECT_FALSE(v->M_documento->Visible());
  EXPECT_FALSE(v->Panel1->isVisible());
  EXPECT_TRUE(v->Nuevo1->Visible());
  // The grey plane fills the client area the hidden bars leave.
  EXPECT_EQ(v->ObtenerOrigenLienzo().x, 0);
  EXPECT_EQ(v->ObtenerOrigenLienzo().y, 0);
  // Clicks on the plane make nothing, and the hidden menus' shortcuts do nothing.
  v->B_PuntoClick();
  clic(10, 10);
  EXPECT_EQ(reserva->primero, nullptr);
  v->SelClick();
  tecla(Qt::Key_T, Qt::ControlModifier);
  EXPECT_EQ(v->herramienta, HERR_MOVER);

  const std::string mac = ruta("m.MAC");
  escribir(mac, fixture_macro().b);
  EXPECT_EQ(v->AbrirArchivo(mac), ARCHIVO_MACRO);
  EXPECT_EQ(g_doc_actual, reserva);
  EXPECT_EQ(contar_macros(*reserva), 1);
  tecla(Qt::Key_N, Qt::ControlModifier);
  EXPECT_EQ(g_contador_documentos, 1);
  EXPECT_EQ(g_doc_actual, reserva);
  EXPECT_EQ(abiertos(), 1);
  EXPECT_TRUE(v->Edicin1->Visible());
  EXPECT_TRUE(v->Panel1->isVisible());
  EXPECT_GT(v->ObtenerOrigenLienzo().y, 0);
  // The option dialogs come back with the document.
  EXPECT_TRUE(v->M_op_Gen->Enabled());
  EXPECT_TRUE(v->M_op_save->Enabled());

  // Opening a document file from the no-document state closes the placeholder.
  v->M_cerrardocClick();
  ASSERT_EQ(g_contador_documentos, -1);
  const std::string f = ruta("figura.ZLT");
  escribir(f, fixture_documento().b);
  EXPECT_EQ(v->AbrirArchivo(f), ARCHIVO_DOCUMENTO);
  EXPECT_EQ(abiertos(), 1);
  EXPECT_EQ(g_doc_actual->ruta, f);
  EXPECT_EQ(g_contador_documentos, 0);
  EXPECT_TRUE(v->Edicin1->Visible());
  comprobar_vistas();
}

// Opening a document from the no-document state closes a placeholder that holds a macro: its
// question saves the placeholder, never the file just opened.
TEST_F(Documentos, LaReservaConUnaMacroSeGuardaEllaMisma) {
  v->M_cerrardocClick();
  const std::string mac = ruta("m.MAC");
  escribir(mac, fixture_macro().b);
  ASSERT_EQ(v->AbrirArchivo(mac), ARCHIVO_MACRO);
  Documento_zolt* reserva = g_doc_actual;
  ASSERT_EQ(reserva->modificado, 1);
  const std::string f = ruta("figura.ZLT");
  const std::vector<uint8_t> original = fixture_documento().b;
  escribir(f, original);
  const std::string guardada = ruta("macro.ZLT");
  respuestas = {RESPUESTA_SI};
  rutas = {guardada};
  EXPECT_EQ(v->AbrirArchivo(f), ARCHIVO_DOCUMENTO);
  EXPECT_EQ(leer(f), original);
  ASSERT_FALSE(leer(guardada).empty());
  EXPECT_EQ(abiertos(), 1);
  EXPECT_EQ(g_doc_actual->ruta, f);
  // The placeholder's macro is in the file it was saved to.
  EXPECT_EQ(v->AbrirArchivo(guardada), ARCHIVO_DOCUMENTO);
  EXPECT_EQ(contar_macros(*g_doc_actual), 1);

  // Cancelled, the placeholder stays as a document of its own, the file's document current.
  v->M_cerrartodoClick();
  ASSERT_EQ(g_contador_documentos, -1);
  ASSERT_EQ(v->AbrirArchivo(mac), ARCHIVO_MACRO);
  respuestas = {RESPUESTA_CANCELAR};
  EXPECT_EQ(v->AbrirArchivo(f), ARCHIVO_DOCUMENTO);
  EXPECT_EQ(abiertos(), 2);
  EXPECT_EQ(g_doc_actual->ruta, f);
  EXPECT_EQ(g_documentos[0]->color_fondo, v->color_fondo);
  comprobar_vistas();
}

// The current directory is given whole, however deep.
TEST_F(Documentos, ElDirectorioActualEnteroPorProfundoQueSea) {
  fs::path hondo = dir.path().toStdString();
  for (int i = 0; i < 12; ++i) hondo /= std::string(30, char('a' + i));
  fs::create_directories(hondo);
  fs::current_path(hondo);
  EXPECT_EQ(TForm1::ObtenerDirectorioActual(), hondo.string());
  EXPECT_GT(TForm1::ObtenerDirectorioActual().size(), 260u);
}

TEST_F(Documentos, ElMenuDeMacrosDeTodosLosDocumentos) {
  const std::string mac = ruta("m.MAC");
  escribir(mac, fixture_macro().b);
  ASSERT_EQ(v->AbrirArchivo(mac), ARCHIVO_MACRO);
  Documento_zolt* b = v->CrearDocumento(1);
  ASSERT_EQ(v->AbrirArchivo(mac), ARCHIVO_MACRO);
  ASSERT_EQ(v->AbrirArchivo(mac), ARCHIVO_MACRO);
  v->ConstruirMenuMacros();
  QStringList textos;
  for (QAction* a : v->M_MacCon->Widget()->actions())
    // The caption as shown, its key column aside.
    textos << (a->isSeparator() ? "-"
               : a->menu()      ? "[" + a->text() + "]"
                                : a->text().section('\t', 0, 0));
  const QString n = QString::fromStdString(b->macros[0].nombre);
  EXPECT_EQ(textos, (QStringList{QString::fromStdString(v->M_macros->Caption()), "-",
                                 QString::fromStdString(texto_mensaje(1118)), n, n, "-",
                                 QString::fromStdString(texto_mensaje(1119)), "[Documento 1]"}));
  // Rebuilt, not added to.
  v->ConstruirMenuMacros();
  EXPECT_EQ(v->M_MacCon->Widget()->actions().size(), textos.size());
  v->ItemMacroClick(2);
  EXPECT_EQ(v->herramienta, HERR_MACRO);
  EXPECT_EQ(v->macro_elegida, &d->macros[0]);
  EXPECT_EQ(v->BuscarMacro(1), &b->macros[1]);
  EXPECT_EQ(v->BuscarMacro(3), nullptr);
}

TEST_F(Documentos, CargarOpcionesOriginalesModificaElDocumentoSoloSiCambia) {
  d->modificado = 0;
  v->M_op_orig->Click();
  EXPECT_EQ(d->modificado, 0);
  d->color_fondo = 0x123456;
  v->M_op_orig->Click();
  EXPECT_EQ(d->modificado, 1);
  EXPECT_EQ(d->color_fondo, 0x000000u);
}

TEST_F(Documentos, LosTextosDelIdiomaLleganALosMenusNuevos) {
  const std::string antes = v->Nuevo1->Caption();
  ASSERT_EQ(v->CargarIdioma("English"), 1);
  EXPECT_NE(v->Nuevo1->Caption(), antes);
  EXPECT_EQ(v->Nuevo1->Caption(), v->textos_control.at("Nuevo1"));
  EXPECT_EQ(v->Archivo1->Caption(), v->textos_control.at("Archivo1"));
  EXPECT_EQ(v->M_documento->Caption(), v->textos_control.at("M_documento"));
  EXPECT_EQ(v->M_doc_cerrar->Caption(), v->M_cerrardoc->Caption());
  EXPECT_EQ(v->B_doc_guardar->toolTip().toStdString(), v->textos_control.at("B_doc_guardar"));
  EXPECT_FALSE(v->textos_control.at("B_doc_guardar").empty());
  // An open document keeps the title it was given; the next one is named in English.
  EXPECT_EQ(titulo(), "ZOLT - Documento 1");
  v->CrearDocumento(1);
  EXPECT_EQ(titulo(), "ZOLT - " + texto_mensaje(1012) + " 2");
  EXPECT_NE(texto_mensaje(1012), "Documento");
  v->CargarIdioma("Español");
}

// The command line: a document opens in place of the untitled one; a file that cannot be opened
// says so and leaves an untitled document.
TEST(DocumentosInicio, LaLineaDeComandos) {
  QTemporaryDir dir;
  std::vector<mensaje_mostrado> vistos;
  fijar_respondedor_mensajes([&](const mensaje_mostrado& m) {
    vistos.push_back(m);
    return int{RESPUESTA_ACEPTAR};
  });
  const std::string f = dir.path().toStdString() + "/figura.ZLT";
  escribir(f, fixture_documento().b);
  const std::string mac = dir.path().toStdString() + "/m.MAC";
  escribir(mac, fixture_macro().b);
  struct caso {
    std::string linea;
    std::string ruta;
    int macros;
    size_t mensajes;
  };
  const caso casos[] = {{f, f, 2, 0}, {mac, "", 1, 0}, {"\"" + f + "\"", "", 0, 1}};
  for (const caso& k : casos) {
    SCOPED_TRACE(k.linea);
    vistos.clear();
    g_linea_comandos = k.linea;
    auto v = std::make_unique<TForm1>();
    g_linea_comandos.clear();
    ASSERT_EQ(contar_lista(g_documentos), 1);
    EXPECT_EQ(g_doc_actual->ruta, k.ruta);
    EXPECT_EQ(contar_macros(*g_doc_actual), k.macros);
    EXPECT_EQ(vistos.size(), k.mensajes);
  }
  fijar_respondedor_mensajes(nullptr);
}

}  // namespace
