// The help viewer layer: loaded only when the system can open files, each command recorded.
#include "platform/ayuda.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Checks that the help module loads only when the system reports that it can open files, and that
// commands then reach a recorder. The override, the recorder and the loaded module are
// process-wide, so each test ends by clearing all three.
class Visor : public ::testing::Test {
 protected:
  void TearDown() override {
    fijar_sistema_abre_archivos(nullptr);
    fijar_grabador_ayuda(nullptr);
    DescargarModuloAyuda();
  }
};

TEST_F(Visor, LoadsOnlyWhenTheSystemCanOpenFiles) {
  fijar_sistema_abre_archivos([] { return false; });
  EXPECT_EQ(CargarModuloAyuda(), 0);
  EXPECT_EQ(g_modulo_ayuda, nullptr);
  EXPECT_EQ(g_HtmlHelpA, nullptr);
  fijar_sistema_abre_archivos([] { return true; });
  EXPECT_EQ(CargarModuloAyuda(), 1);
  EXPECT_NE(g_modulo_ayuda, nullptr);
  EXPECT_NE(g_HtmlHelpA, nullptr);
  DescargarModuloAyuda();
  EXPECT_EQ(g_modulo_ayuda, nullptr);
  EXPECT_EQ(g_HtmlHelpA, nullptr);
}

TEST_F(Visor, OffscreenHasNoViewer) {
  // No override is set here, so the answer comes from the real platform check, which must refuse
  // when running offscreen.
  EXPECT_EQ(CargarModuloAyuda(), 0);
  EXPECT_EQ(g_HtmlHelpA, nullptr);
}

TEST_F(Visor, EachCommandIsRecorded) {
  std::vector<llamada_ayuda> vistas;
  fijar_grabador_ayuda([&](const llamada_ayuda& l) { vistas.push_back(l); });
  fijar_sistema_abre_archivos([] { return true; });
  ASSERT_EQ(CargarModuloAyuda(), 1);
  EXPECT_EQ(g_HtmlHelpA(nullptr, "/opt/z/zolt3_es.chm", HH_DISPLAY_TOC, 0), 1);
  EXPECT_EQ(g_HtmlHelpA(nullptr, "/opt/z/zolt3_es.chm", HH_HELP_CONTEXT, 2004), 1);
  EXPECT_EQ(g_HtmlHelpA(nullptr, "", HH_CLOSE_ALL, 0), 1);
  ASSERT_EQ(vistas.size(), 3u);
  // The recorder sees the numeric commands in call order: contents 1, context 15 with its topic in
  // dato, close all 18.
  EXPECT_EQ(vistas[0].orden, 1);
  EXPECT_EQ(vistas[1].orden, 15);
  EXPECT_EQ(vistas[1].dato, 2004);
  EXPECT_EQ(vistas[1].archivo, "/opt/z/zolt3_es.chm");
  EXPECT_EQ(vistas[2].orden, 18);
}

}  // namespace
