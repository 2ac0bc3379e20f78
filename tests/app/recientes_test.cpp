// Recent files and the last directory: the list's order, the menu it fills, clicks on its items,
// clearing, a restart through the registry with paths kept whole, and hostile registry values.
#include "app/recientes.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QSettings>
#include <QTemporaryDir>
#include <filesystem>
#include <memory>

#include "app/principal.h"
#include "platform/dialogos.h"
#include "platform/mensajes.h"
#include "platform/registro.h"

namespace {

// A window with the built-in texts and the test program folder, as the start-up leaves them.
std::unique_ptr<TForm1> ventana() {
  // The constructor already reads the registry, so the registry file must be chosen before this
  // helper is called.
  auto v = std::make_unique<TForm1>();
  v->CargarTextosPorDefecto();
  v->ObtenerCarpetaPrograma();
  return v;
}

using lista = std::vector<std::string>;

// anadir_reciente changes the list in place, so each case works on a copy. Entries are compared
// byte by byte: another letter case or another encoding of the same name makes a separate entry.
TEST(ListaRecientes, AddingKeepsTheNewestFirstWithoutCopiesAndAtMostTen) {
  struct caso {
    const char* nombre;
    lista antes;
    std::string ruta;
    lista despues;
  };
  lista diez;
  for (int i = 0; i < 10; ++i) diez.push_back("/d/" + std::to_string(i));
  // The new path plus the nine newest of the ten: end() - 1 leaves out "/d/9", the oldest.
  lista diez_mas_nuevo = {"/d/nuevo"};
  diez_mas_nuevo.insert(diez_mas_nuevo.end(), diez.begin(), diez.end() - 1);
  // "/d/4" moves from index 4 to the front, 0 to 3 shift down one place and 5 to 9 stay. The size
  // remains ten, so nothing is dropped.
  lista cuarto_arriba = {"/d/4", "/d/0", "/d/1", "/d/2", "/d/3",
                         "/d/5", "/d/6", "/d/7", "/d/8", "/d/9"};
  const caso casos[] = {
      {"empty", {}, "/a", {"/a"}},
      {"to the top", {"/a", "/b"}, "/c", {"/c", "/a", "/b"}},
      {"already there", {"/a", "/b", "/c"}, "/c", {"/c", "/a", "/b"}},
      {"already first", {"/a", "/b"}, "/a", {"/a", "/b"}},
      {"letter case", {"/d/Fig.ZLT"}, "/d/fig.ZLT", {"/d/fig.ZLT", "/d/Fig.ZLT"}},
      {"eleventh drops the oldest", diez, "/d/nuevo", diez_mas_nuevo},
      {"full, one already there", diez, "/d/4", cuarto_arriba},
      {"bytes, not texts", {"/d/a\xf1o"}, "/d/a\xc3\xb1o", {"/d/a\xc3\xb1o", "/d/a\xf1o"}},
  };
  for (const caso& c : casos) {
    lista l = c.antes;
    anadir_reciente(l, c.ruta);
    EXPECT_EQ(l, c.despues) << c.nombre;
  }
}

// In a Qt menu text a single ampersand marks the shortcut key and a doubled one shows as itself.
// The position supplies the shortcut digit, and the ampersands of the path are doubled.
TEST(ListaRecientes, CaptionsEscapeTheAmpersandForDisplayOnly) {
  EXPECT_EQ(caption_reciente(0, "/home/ana/a.ZLT"), "&0 /home/ana/a.ZLT");
  EXPECT_EQ(caption_reciente(9, "/tmp/R&D & co/x&.ZLT"), "&9 /tmp/R&&D && co/x&&.ZLT");
  // Not UTF-8: shown as Windows-1252.
  EXPECT_EQ(caption_reciente(1, "/tmp/a\xf1o"), "&1 /tmp/a\xc3\xb1o");
  // Tab, newline and 0x7F each become one question mark, so a file name cannot break the menu
  // line.
  EXPECT_EQ(caption_reciente(2, "/tmp/a\tb\nc\x7f.ZLT"), "&2 /tmp/a?b?c?.ZLT");
}

// A usable value is absolute, not empty, free of NUL bytes and within the path limit. It need not
// be UTF-8, since file names are plain bytes.
TEST(ListaRecientes, RegistryValuesThatCanNameAFile) {
  EXPECT_TRUE(ruta_registro_valida("/a"));
  EXPECT_FALSE(ruta_registro_valida("rel/a"));
  EXPECT_FALSE(ruta_registro_valida("../etc/x"));
  EXPECT_TRUE(ruta_registro_valida("/tmp/\xff\xfe"));
  EXPECT_TRUE(ruta_registro_valida("/" + std::string(1000, 'x')));
  EXPECT_FALSE(ruta_registro_valida(""));
  // The explicit length keeps the NUL inside the string. Built from the literal alone it would end
  // at "/a", which is valid.
  EXPECT_FALSE(ruta_registro_valida(std::string("/a\0b", 4)));
  EXPECT_FALSE(ruta_registro_valida("/" + std::string(PATH_MAX, 'x')));
}

// Gives each test its own temporary folder, registry file and window, and records messages instead
// of showing them. The working directory and the responders belong to the whole process, so
// TearDown has to put them back.
class Recientes : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(carpeta.isValid());
    raiz = carpeta.path().toStdString();
    // Must come before the window is made, because its constructor loads the list and the folder
    // from the registry.
    fijar_archivo_registro(raiz + "/registro.ini");
    ASSERT_TRUE(getcwd(inicio, sizeof inicio));
    fijar_respondedor_mensajes([this](const mensaje_mostrado& m) {
      mensajes.push_back(m);
      return int(RESPUESTA_ACEPTAR);
    });
    v = ventana();
    menu = std::make_unique<QMenu>();
  }
  void TearDown() override {
    // The window goes before the menu it fills, and both go while the message responder is still
    // set.
    v.reset();
    menu.reset();
    // No event loop runs between tests, so objects waiting for deleteLater are deleted here by
    // hand.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The responders capture the fixture or locals of a test by reference, so they must not
    // outlive them.
    fijar_respondedor_mensajes(nullptr);
    fijar_respondedor_abrir(nullptr);
    fijar_archivo_registro("");
    // Leaves the temporary folder before it is removed and gives the next test the same starting
    // directory.
    ASSERT_EQ(chdir(inicio), 0);
  }
  std::vector<std::string> textos_menu() const {
    std::vector<std::string> t;
    for (QAction* a : menu->actions()) t.push_back(a->text().toStdString());
    return t;
  }
  // A saved document of the window's at the path.
  void documento(const std::string& ruta) { ASSERT_EQ(v->GuardarArchivoDocumento(ruta), 0); }
  // The window closed and a new one started, as a restart does.
  void reiniciar() {
    // Both saves need the old window, so they come before it is replaced. The folder saved is the
    // working directory at this moment.
    v->GuardarArchivosRecientes();
    v->GuardarUltimaCarpeta();
    v = ventana();
    // The menu outlives the window, so the new one takes it over before loading. The constructor
    // has read the list once already; loading again replaces it rather than doubling it.
    v->RellenarMenuRecientes(menu.get());
    v->CargarArchivosRecientes();
    v->RestaurarUltimaCarpeta();
  }

  QTemporaryDir carpeta;
  std::string raiz;
  char inicio[PATH_MAX] = {};
  std::vector<mensaje_mostrado> mensajes;
  std::unique_ptr<TForm1> v;
  // Has no parent: the window fills it but the fixture owns it.
  std::unique_ptr<QMenu> menu;
};

TEST_F(Recientes, TheMenuShowsTheTitleAloneThenTheItemsInOrder) {
  v->RellenarMenuRecientes(menu.get());
  ASSERT_EQ(textos_menu(), lista{"Archivos recientes"});
  ASSERT_TRUE(v->item_titulo_recientes);
  EXPECT_FALSE(v->item_titulo_recientes->isEnabled());
  // The first file replaces the title. The list then goes from a to b, a and, when a is added
  // again, to a, b; the digits follow the positions.
  v->AnadirArchivoReciente("/tmp/a.ZLT");
  v->AnadirArchivoReciente("/tmp/b&c.ZLT");
  v->AnadirArchivoReciente("/tmp/a.ZLT");
  EXPECT_EQ(textos_menu(), (lista{"&0 /tmp/a.ZLT", "&1 /tmp/b&&c.ZLT"}));
  EXPECT_FALSE(v->item_titulo_recientes);
  ASSERT_EQ(v->items_recientes.size(), 2u);
  for (const auto& a : v->items_recientes) EXPECT_TRUE(a && a->isEnabled());
  // The path, not the caption, is what the list holds.
  EXPECT_EQ(v->archivos_recientes, (lista{"/tmp/a.ZLT", "/tmp/b&c.ZLT"}));
}

TEST_F(Recientes, ClickingAnItemOpensItsFileAndPutsItOnTop) {
  const std::string a = raiz + "/a&b.ZLT", b = raiz + "/b.ZLT";
  documento(a);
  documento(b);
  v->RellenarMenuRecientes(menu.get());
  v->AnadirArchivoReciente(a);
  v->AnadirArchivoReciente(b);
  // Through the item itself: its own menu is refilled while it is being triggered.
  v->items_recientes[1]->trigger();
  // Carries out the deletions put off during the click, so the checks below run with the replaced
  // items really gone.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(mensajes.empty());
  ASSERT_TRUE(g_doc_actual);
  // The path opened has its single ampersand, so it came from the list and not from the escaped
  // caption.
  EXPECT_EQ(g_doc_actual->ruta, a);
  EXPECT_EQ(v->archivos_recientes, (lista{a, b}));
  EXPECT_EQ(textos_menu()[0], "&0 " + raiz + "/a&&b.ZLT");
}

TEST_F(Recientes, OpeningAndSavingPutTheFileOnTop) {
  const std::string a = raiz + "/a.ZLT", b = raiz + "/b.ZLT", c = raiz + "/c.ZLT";
  documento(a);
  documento(b);
  v->RellenarMenuRecientes(menu.get());
  ASSERT_NE(v->AbrirArchivo(a), 0);
  ASSERT_NE(v->AbrirArchivo(b), 0);
  EXPECT_EQ(v->archivos_recientes, (lista{b, a}));
  // Save As of the current document, then a plain save of the other.
  fijar_respondedor_abrir([&](const dialogo_abrir&, std::string& ruta) {
    // Stands in for the file dialog: it fills in the chosen path and returns 1 for accepted.
    ruta = c;
    return 1;
  });
  ASSERT_EQ(v->GuardarComoClick(), 1);
  EXPECT_EQ(v->archivos_recientes, (lista{c, b, a}));
  // Steps back to the document of a, still open. Its plain save turns c, b, a into a, c, b.
  v->M_doc_antClick();
  ASSERT_EQ(g_doc_actual->ruta, a);
  v->GuardarClick();
  EXPECT_TRUE(mensajes.empty());
  EXPECT_EQ(v->archivos_recientes, (lista{a, c, b}));
  EXPECT_EQ(textos_menu(), (lista{"&0 " + a, "&1 " + c, "&2 " + b}));
}

TEST_F(Recientes, AMissingFileSaysSoAndLeavesTheList) {
  const std::string a = raiz + "/gone.ZLT", b = raiz + "/b.ZLT";
  documento(a);
  documento(b);
  v->RellenarMenuRecientes(menu.get());
  v->AnadirArchivoReciente(a);
  v->AnadirArchivoReciente(b);
  std::filesystem::remove(a);
  // The list is b, a, so index 1 is the removed file. The failed opening neither drops the entry
  // nor moves it to the top.
  v->items_recientes[1]->trigger();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ASSERT_EQ(mensajes.size(), 1u);
  EXPECT_NE(mensajes[0].texto.find("gone.ZLT"), std::string::npos) << mensajes[0].texto;
  EXPECT_EQ(v->archivos_recientes, (lista{b, a}));
}

TEST_F(Recientes, ARestartKeepsTheListAndTheFolderWhole) {
  // Longer than the old 260, and not UTF-8.
  const std::string larga = raiz + "/" + std::string(200, 'c') + "\xf1/" + std::string(200, 'd');
  // Each folder name stays near 200 bytes, within the usual limit for one name, while the whole
  // path passes 400.
  std::filesystem::create_directories(larga);
  v->AnadirArchivoReciente("/tmp/uno.ZLT");
  v->AnadirArchivoReciente(larga + "/dos\xe9.ZLT");
  v->AnadirArchivoReciente("/tmp/R&D.ZLT");
  ASSERT_EQ(chdir(larga.c_str()), 0);
  reiniciar();
  // The restart never left the long folder, so the test moves away first; only then does arriving
  // there prove the restore.
  ASSERT_EQ(chdir("/"), 0);
  v->RestaurarUltimaCarpeta();
  EXPECT_EQ(std::filesystem::current_path().native(), larga);
  EXPECT_EQ(v->archivos_recientes, (lista{"/tmp/R&D.ZLT", larga + "/dos\xe9.ZLT", "/tmp/uno.ZLT"}));
  EXPECT_EQ(textos_menu().size(), 3u);
  EXPECT_EQ(textos_menu()[0], "&0 /tmp/R&&D.ZLT");
}

TEST_F(Recientes, ClearingEmptiesTheMenuAndTheRegistryAndCloseWritesNothing) {
  v->RellenarMenuRecientes(menu.get());
  v->AnadirArchivoReciente("/tmp/a.ZLT");
  // Writes File0 so that clearing has a stored value to remove. Clearing deletes it at once,
  // without waiting for a save.
  v->GuardarArchivosRecientes();
  ASSERT_TRUE(LeerValorRegistro("Recent Files", "File0"));
  v->M_borrar_recientesClick();
  EXPECT_EQ(textos_menu(), lista{"Archivos recientes"});
  EXPECT_FALSE(LeerValorRegistro("Recent Files", "File0"));
  v->GuardarArchivosRecientes();
  EXPECT_FALSE(LeerValorRegistro("Recent Files", "File0"));
  reiniciar();
  EXPECT_TRUE(v->archivos_recientes.empty());
  EXPECT_EQ(textos_menu(), lista{"Archivos recientes"});
}

TEST_F(Recientes, TheTitleFollowsTheLanguage) {
  std::filesystem::create_directory(raiz + "/languages");
  std::filesystem::copy_file(std::string(ZOLT_IDIOMAS) + "/English.lng",
                             raiz + "/languages/English.lng");
  // Language files are looked for in "languages" below this folder, and the path needs its final
  // slash.
  v->carpeta_programa = raiz + "/";
  // A menu of the window's, as the frame's submenu is.
  QMenu* m = new QMenu(v.get());
  v->RellenarMenuRecientes(m);
  ASSERT_EQ(v->CargarIdioma("English"), 1);
  ASSERT_TRUE(v->item_titulo_recientes);
  EXPECT_EQ(v->item_titulo_recientes->text().toStdString(), "Recent files");
  // Adding and clearing builds a new title item, which must take its text from the loaded language
  // and not from the built-in one.
  v->AnadirArchivoReciente("/tmp/a.ZLT");
  v->M_borrar_recientesClick();
  ASSERT_EQ(m->actions().size(), 1);
  EXPECT_EQ(m->actions()[0]->text().toStdString(), "Recent files");
  EXPECT_FALSE(m->actions()[0]->isEnabled());
  // A language loaded while the removed items still wait to go reaches the title in the menu.
  v->AnadirArchivoReciente("/tmp/a.ZLT");
  v->M_borrar_recientesClick();
  ASSERT_EQ(v->CargarIdioma("Español"), 0);  // not in this folder
  std::filesystem::copy_file(std::string(ZOLT_IDIOMAS) + "/Español.lng",
                             raiz + "/languages/Español.lng");
  ASSERT_EQ(v->CargarIdioma("Español"), 1);
  // One action only: removed items leave the menu at once, even while their deletion is pending.
  ASSERT_EQ(m->actions().size(), 1);
  EXPECT_EQ(m->actions()[0]->text().toStdString(), "Archivos recientes");
}

TEST_F(Recientes, BeforeTheTextsTheTitleIsTheBuiltInOne) {
  // Drops the texts that ventana() loaded, so the title has to fall back on its own.
  v->textos_control.clear();
  v->RellenarMenuRecientes(menu.get());
  EXPECT_EQ(textos_menu(), lista{"Archivos recientes"});
}

TEST_F(Recientes, HostileRegistryValuesAreLeftOut) {
  QSettings s(QString::fromStdString(raiz + "/registro.ini"), QSettings::IniFormat);
  const QString k = "Software/ZOLT/ZOLT3/Recent Files/File";
  s.setValue(k + "0", QByteArray("/tmp/nuevo.ZLT"));
  s.setValue(k + "1", QByteArray(""));
  // Twelve bytes: six for "/tmp/a", one NUL and five for "b.ZLT".
  s.setValue(k + "2", QByteArray("/tmp/a\0b.ZLT", 12));
  s.setValue(k + "3", QByteArray(PATH_MAX + 10, 'x'));
  s.setValue(k + "4", QByteArray("/tmp/\xff\xfe.ZLT"));
  s.setValue(k + "5", QByteArray("/tmp/nuevo.ZLT"));
  s.setValue(k + "6", QStringList{"/tmp/a", "/tmp/b"});
  s.setValue(k + "7", 42);  // reads back as the relative name "42"
  for (int i = 8; i < 14; ++i)
    s.setValue(k + QString::number(i), QByteArray("/tmp/m") + QByteArray::number(i));
  s.setValue("Software/ZOLT/ZOLT3/Last Dir/Default", QByteArray("tmp"));
  // Writes the values to the file, where the window's own registry access can read them.
  s.sync();
  v->RellenarMenuRecientes(menu.get());
  v->CargarArchivosRecientes();
  // Of File0 to File9, 0, 4, 8 and 9 survive; 5 repeats 0. File10 to File13 lie past the ten
  // places and are not read.
  EXPECT_EQ(v->archivos_recientes,
            (lista{"/tmp/nuevo.ZLT", "/tmp/\xff\xfe.ZLT", "/tmp/m8", "/tmp/m9"}));
  EXPECT_EQ(textos_menu().size(), 4u);
  // A relative folder would depend on where the program started.
  ASSERT_EQ(chdir(raiz.c_str()), 0);
  // With this folder present a relative "tmp" could be entered, so staying in place shows that the
  // value was refused.
  std::filesystem::create_directory(raiz + "/tmp");
  v->RestaurarUltimaCarpeta();
  EXPECT_EQ(std::filesystem::current_path().native(), raiz);
  // A folder that is gone leaves the current one.
  s.setValue("Software/ZOLT/ZOLT3/Last Dir/Default", QByteArray("/no/such/folder"));
  s.sync();
  v->RestaurarUltimaCarpeta();
  EXPECT_EQ(std::filesystem::current_path().native(), raiz);
  // What is written back is the list as it stands.
  v->GuardarArchivosRecientes();
  // Four entries are written as File0 to File3, and older values go, even those past the tenth.
  // The path from File4 is now File1.
  EXPECT_FALSE(LeerValorRegistro("Recent Files", "File4"));
  EXPECT_FALSE(LeerValorRegistro("Recent Files", "File13"));
  EXPECT_EQ(LeerValorRegistro("Recent Files", "File1").value_or(""), "/tmp/\xff\xfe.ZLT");
}

}  // namespace

namespace {

// The real way out and back in: closing the window writes the list and the folder, and the next
// start-up reads them while it prepares the menus.
TEST_F(Recientes, ClosingAndStartingAgainKeepTheListAndTheFolder) {
  v->AnadirArchivoReciente("/tmp/a.ZLT");
  v->AnadirArchivoReciente("/tmp/b.ZLT");
  ASSERT_EQ(chdir(raiz.c_str()), 0);
  EXPECT_TRUE(v->close());
  v.reset();
  // Moves away so that the new window has to bring the folder back itself.
  ASSERT_EQ(chdir("/"), 0);
  // Made directly, without ventana() or explicit loading calls: the constructor alone must restore
  // both.
  v = std::make_unique<TForm1>();
  EXPECT_EQ(v->archivos_recientes, (lista{"/tmp/b.ZLT", "/tmp/a.ZLT"}));
  EXPECT_EQ(std::filesystem::current_path(), std::filesystem::path(raiz));
}

}  // namespace
