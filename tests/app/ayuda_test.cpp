// Help: each tool's page, the file by the language, its lookup in the program's folder then PATH
// and never the current directory, message 1013, no viewer, and the close of all help windows.
#include "app/ayuda.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

#include "app/principal.h"
#include "model/herramientas.h"
#include "platform/ayuda.h"
#include "platform/mensajes.h"

namespace {

// A window with the built-in texts and the test program folder, as the start-up leaves them.
std::unique_ptr<TForm1> ventana() {
  auto v = std::make_unique<TForm1>();
  v->CargarTextosPorDefecto();
  v->ObtenerCarpetaPrograma();
  return v;
}

TEST(TemasAyuda, EachToolHasItsPageAndOthersTheFirst) {
  // Pairs of tool number and help page. Numbers outside the tool range, such as -1 or INT_MAX,
  // must give 1001, the same page as tool 0, so the lookup has to check its bounds at both ends.
  const std::pair<int, int> casos[] = {
      {0, 1001},  {1, 2001},  {2, 2004},  {4, 2017},       {11, 2018},      {19, 4001}, {28, 4011},
      {29, 4010}, {30, 3009}, {33, 3001}, {43, 3015},      {44, 6002},      {48, 3007}, {49, 5001},
      {50, 5002}, {51, 5002}, {52, 6001}, {53, 6007},      {54, 6006},      {55, 1002}, {56, 1004},
      {57, 1003}, {58, 1006}, {59, 1002}, {60, 1002},      {61, 1005},      {62, 1005}, {63, 1002},
      {73, 1002}, {-1, 1001}, {74, 1001}, {INT_MIN, 1001}, {INT_MAX, 1001},
  };
  for (const auto& [herramienta, tema] : casos)
    EXPECT_EQ(tema_ayuda_herramienta(herramienta), tema) << herramienta;
  // Covers the tools the table leaves out, such as 3: a tool with no page of its own entered as 0
  // would fail here.
  for (int h = 0; h < NUM_HERRAMIENTAS; ++h) EXPECT_GT(tema_ayuda_herramienta(h), 1000) << h;
}

// Gives the search real folders under a temporary root. The files hold a single byte, since these
// tests look only at which path comes back.
class BusquedaAyuda : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(carpeta.isValid());
    raiz = carpeta.path().toStdString();
    for (const char* c : {"programa", "bin1", "bin2", "actual", "vacia"})
      std::filesystem::create_directory(raiz + "/" + c);
    ASSERT_TRUE(getcwd(inicio, sizeof inicio));
  }
  // Runs before the members are destroyed, so a test that changed directory is out of the
  // temporary tree by the time QTemporaryDir removes it, and the next test starts where this one
  // did.
  void TearDown() override { ASSERT_EQ(chdir(inicio), 0); }
  // The parameter hides the member of the same name; the path is built from raiz, so a bare folder
  // name is expected.
  void poner(const std::string& carpeta) {
    std::ofstream(raiz + "/" + carpeta + "/zolt3_es.chm") << "x";
  }
  QTemporaryDir carpeta;
  std::string raiz;
  char inicio[PATH_MAX] = {};
};

TEST_F(BusquedaAyuda, TheProgramsFolderThenPathInOrder) {
  // The empty folder comes first, so a hit in bin1 or bin2 shows that the search goes on past an
  // entry without the file.
  const std::string path = raiz + "/vacia:" + raiz + "/bin1:" + raiz + "/bin2";
  const std::string prog = raiz + "/programa/";
  // Nothing is in place yet, and a failed search gives an empty string. The files are then added
  // from the last place searched to the first, so each new one must win over those already there.
  EXPECT_EQ(buscar_archivo_ayuda("zolt3_es.chm", prog, path.c_str()), "");
  poner("bin2");
  EXPECT_EQ(buscar_archivo_ayuda("zolt3_es.chm", prog, path.c_str()), raiz + "/bin2/zolt3_es.chm");
  poner("bin1");
  EXPECT_EQ(buscar_archivo_ayuda("zolt3_es.chm", prog, path.c_str()), raiz + "/bin1/zolt3_es.chm");
  poner("programa");
  EXPECT_EQ(buscar_archivo_ayuda("zolt3_es.chm", prog, path.c_str()),
            raiz + "/programa/zolt3_es.chm");
  EXPECT_EQ(buscar_archivo_ayuda("zolt3_en.chm", prog, path.c_str()), "");
  // A null PATH, as getenv gives when the variable is unset, must still leave the program's folder
  // searched.
  EXPECT_EQ(buscar_archivo_ayuda("zolt3_es.chm", prog, nullptr), raiz + "/programa/zolt3_es.chm");
}

TEST_F(BusquedaAyuda, LongFoldersAreKeptWhole) {
  // Two names of 200 characters make a path of over 400, while each stays under the usual 255-byte
  // limit for one name. A short fixed buffer would cut it.
  const std::string larga = raiz + "/" + std::string(200, 'p') + "/" + std::string(200, 'q');
  std::filesystem::create_directories(larga);
  std::ofstream(larga + "/zolt3_en.chm") << "x";
  // The program's folder comes with its final slash and the PATH entry without one. Leaving the
  // other argument empty tests each place alone.
  EXPECT_EQ(buscar_archivo_ayuda("zolt3_en.chm", larga + "/", ""), larga + "/zolt3_en.chm");
  EXPECT_EQ(buscar_archivo_ayuda("zolt3_en.chm", "", larga.c_str()), larga + "/zolt3_en.chm");
}

TEST_F(BusquedaAyuda, NeverTheCurrentDirectory) {
  // A folder a file dialog moved to, with a planted file.
  poner("actual");
  std::filesystem::create_directory(raiz + "/actual/sub");
  std::ofstream(raiz + "/actual/sub/zolt3_es.chm") << "x";
  ASSERT_EQ(chdir((raiz + "/actual").c_str()), 0);
  // By Unix convention an empty PATH entry means the current directory, so ":" names it twice.
  // Relative entries such as "sub" lead there too, and each of them would reach a planted file if
  // it were followed.
  for (const char* path : {"", ":", ".", "::", "sub", "./sub:", ":/nonexistent:"})
    EXPECT_EQ(buscar_archivo_ayuda("zolt3_es.chm", "", path), "") << path;
  EXPECT_EQ(buscar_archivo_ayuda("zolt3_es.chm", "actual/", ""), "");
  // A folder with the file's name is no file.
  std::filesystem::create_directory(raiz + "/bin1/zolt3_es.chm");
  EXPECT_EQ(buscar_archivo_ayuda("zolt3_es.chm", raiz + "/bin1/", (raiz + "/bin1").c_str()), "");
}

// Runs the window's help handlers with messages and help calls captured in vectors, so a test can
// check both without a dialog or a viewer.
class AyudaVentana : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(carpeta.isValid());
    raiz = carpeta.path().toStdString();
    const char* p = std::getenv("PATH");
    // Copied to a string because the setenv below may invalidate the pointer getenv returned.
    path_antes = p ? p : "";
    // Keeps a help file installed on the machine from being found through the real PATH.
    setenv("PATH", "/nonexistent", 1);
    fijar_respondedor_mensajes([this](const mensaje_mostrado& m) {
      mensajes.push_back(m);
      return int(RESPUESTA_ACEPTAR);
    });
    fijar_sistema_abre_archivos([] { return true; });
    fijar_grabador_ayuda([this](const llamada_ayuda& l) { llamadas.push_back(l); });
    v = ventana();
    g_ayuda_disponible = v->CargarAyudaHtml();
    ASSERT_EQ(g_ayuda_disponible, 1);
  }
  // The order matters: closing help can still make a call that goes to the recorder, and the
  // recorder and responder capture this fixture, so they are removed only after the window is
  // gone.
  void TearDown() override {
    v->CerrarAyudaHtml();
    v.reset();
    g_ayuda_disponible = 0;
    DescargarModuloAyuda();
    fijar_grabador_ayuda(nullptr);
    fijar_sistema_abre_archivos(nullptr);
    fijar_respondedor_mensajes(nullptr);
    setenv("PATH", path_antes.c_str(), 1);
  }
  void poner(const char* nombre) { std::ofstream(raiz + "/" + nombre) << "x"; }

  QTemporaryDir carpeta;
  std::string raiz, path_antes;
  std::vector<mensaje_mostrado> mensajes;
  std::vector<llamada_ayuda> llamadas;
  std::unique_ptr<TForm1> v;
};

TEST_F(AyudaVentana, TheHandlersOpenTheirPagesInTheLanguagesFile) {
  poner("zolt3_es.chm");
  poner("zolt3_en.chm");
  v->carpeta_programa = raiz + "/";
  v->herramienta = 55;
  v->Pagact_hlpClick();
  v->herramienta = 0;
  v->Pagact_hlpClick();
  v->Contenidos_hlpClick();
  v->M_novedadesClick();
  const std::string es = raiz + "/zolt3_es.chm";
  // Fatal on a mismatch, because the loop below indexes four entries.
  ASSERT_EQ(llamadas.size(), 4u);
  const llamada_ayuda esperadas[] = {
      {es, HH_HELP_CONTEXT, 1002},
      {es, HH_HELP_CONTEXT, 1001},
      {es, HH_DISPLAY_TOC, 0},
      {es, HH_HELP_CONTEXT, 1},
  };
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(llamadas[i].archivo, esperadas[i].archivo) << i;
    EXPECT_EQ(llamadas[i].orden, esperadas[i].orden) << i;
    EXPECT_EQ(llamadas[i].dato, esperadas[i].dato) << i;
  }
  EXPECT_TRUE(mensajes.empty());
}

TEST_F(AyudaVentana, EnglishTextsUseTheEnglishFile) {
  std::filesystem::create_directory(raiz + "/languages");
  // The language file is copied because carpeta_programa points to the temporary root when
  // CargarIdioma runs.
  std::filesystem::copy_file(std::string(ZOLT_IDIOMAS) + "/English.lng",
                             raiz + "/languages/English.lng");
  poner("zolt3_es.chm");
  poner("zolt3_en.chm");
  v->carpeta_programa = raiz + "/";
  ASSERT_EQ(v->CargarIdioma("English"), 1);
  v->Contenidos_hlpClick();
  ASSERT_EQ(llamadas.size(), 1u);
  EXPECT_EQ(llamadas[0].archivo, raiz + "/zolt3_en.chm");
  // The Spanish kind names in any case and with blanks read as Spanish.
  v->nombres_clase[0] = "  pUnTo ";
  // The other kind names stay as CargarIdioma left them, so these two are enough to switch the
  // file back.
  v->nombres_clase[1] = "RECTA  ";
  v->Contenidos_hlpClick();
  ASSERT_EQ(llamadas.size(), 2u);
  EXPECT_EQ(llamadas[1].archivo, raiz + "/zolt3_es.chm");
}

TEST_F(AyudaVentana, AMissingFileShows1013AndCallsNothing) {
  // Only the other language's file, and the right one in the current directory.
  poner("zolt3_en.chm");
  v->carpeta_programa = raiz + "/";
  const std::string planta = raiz + "/planta";
  std::filesystem::create_directory(planta);
  std::ofstream(planta + "/zolt3_es.chm") << "x";
  char antes[PATH_MAX];
  ASSERT_TRUE(getcwd(antes, sizeof antes));
  ASSERT_EQ(chdir(planta.c_str()), 0);
  // Both the "." and the empty entry after the colon name the folder with the planted file.
  setenv("PATH", ".:", 1);
  v->Pagact_hlpClick();
  // Goes back before the assertions, so a failing one can't leave the process inside the temporary
  // folder.
  ASSERT_EQ(chdir(antes), 0);
  ASSERT_EQ(mensajes.size(), 1u);
  EXPECT_EQ(mensajes[0].texto, "No se ha encontrado el archivo de ayuda");
  EXPECT_EQ(mensajes[0].titulo, "ZOLT");
  EXPECT_EQ(mensajes[0].icono, ICONO_AVISO);
  EXPECT_TRUE(llamadas.empty());
}

TEST_F(AyudaVentana, WithoutAViewerNothingHappens) {
  poner("zolt3_es.chm");
  v->carpeta_programa = raiz + "/";
  // Set after SetUp loaded the viewer: with the file present, this flag alone must stop both
  // handlers, without a message.
  g_ayuda_disponible = 0;
  v->Contenidos_hlpClick();
  v->Pagact_hlpClick();
  EXPECT_TRUE(llamadas.empty());
  EXPECT_TRUE(mensajes.empty());
  // No file and no viewer: the file is looked for first.
  v->carpeta_programa = raiz + "/none/";
  v->Contenidos_hlpClick();
  EXPECT_EQ(mensajes.size(), 1u);
}

TEST_F(AyudaVentana, ClosingClosesAllHelpWindowsAndUnloads) {
  v->CerrarAyudaHtml();
  ASSERT_EQ(llamadas.size(), 1u);
  EXPECT_EQ(llamadas[0].orden, HH_CLOSE_ALL);
  EXPECT_EQ(g_ayuda_disponible, 0);
  EXPECT_EQ(g_HtmlHelpA, nullptr);
  EXPECT_EQ(g_modulo_ayuda, nullptr);
  // A second close must add no call: the count stays at 1. TearDown relies on this, as it closes
  // help again after this test.
  v->CerrarAyudaHtml();
  EXPECT_EQ(llamadas.size(), 1u);
}

}  // namespace
