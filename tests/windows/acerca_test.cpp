// The splash, the about box with its system and memory lines and links, and the language
// dialog's OK with nothing chosen.
#include "windows/Acerca.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cstdlib>

#include "platform/sistema.h"
#include "tests/comun/modal_prueba.h"
#include "tests/comun/ventana_prueba.h"
#include "windows/p_inicio.h"
#include "windows/vidioma.h"

namespace {

// Checks the version and memory lines and the opening of links as plain functions, then the
// windows through real Qt events. For the about box a fixture replaces the system readers and the
// link opener, so the text is known in advance and no browser starts. A modal window holds up its
// caller, so the checks are handed to en_la_ventana before the call that opens the window. A flag
// set inside those checks proves afterwards that they ran.
TEST(LineaSistema, NombrePorVersionYFamilia) {
  struct caso {
    bool leida;
    int32_t plataforma;
    uint32_t mayor, menor, compilacion;
    const char* nombre;
    const char* esperada;
  };
  const caso casos[] = {
      {true, PLATAFORMA_WIN32_NT, 3, 51, 1057, "", "Windows NT Version 3.51 (Build 1057)"},
      {true, PLATAFORMA_WIN32_NT, 4, 0, 1381, "", "Windows NT Version 4.0 (Build 1381)"},
      // The 95 family reports its version in the build's high word.
      {true, PLATAFORMA_WIN32_WINDOWS, 4, 0, 0x040003B6, "", "Windows 95 Version 4.0 (Build 950)"},
      {true, PLATAFORMA_WIN32_WINDOWS, 4, 10, 0x040A08AE, "",
       "Windows 98 Version 4.10 (Build 2222)"},
      {true, PLATAFORMA_WIN32_WINDOWS, 4, 90, 0x045A0BB8, "",
       "Windows Me Version 4.90 (Build 3000)"},
      {true, PLATAFORMA_WIN32_NT, 5, 0, 2195, "", "Windows 2000 Version 5.0 (Build 2195)"},
      {true, PLATAFORMA_WIN32_NT, 5, 1, 2600, "", "Windows XP Version 5.1 (Build 2600)"},
      {true, PLATAFORMA_WIN32_NT, 5, 2, 3790, "", "Windows Server Version 5.2 (Build 3790)"},
      // Only the 95 family's build is cut to 16 bits.
      {true, PLATAFORMA_WIN32_NT, 6, 2, 70000, "", "Windows Vista Version 6.2 (Build 70000)"},
      {true, PLATAFORMA_WIN32_NT, 10, 0, 19045, "", "Windows Version 10.0 (Build 19045)"},
      {true, PLATAFORMA_WIN32S, 3, 10, 0, "", "Windows Version 3.10 (Build 0)"},
      {true, PLATAFORMA_WIN32_NT, 5, 3, 1, "", "Windows Version 5.3 (Build 1)"},
      // A host the table does not name: its own name and kernel numbers.
      {true, PLATAFORMA_OTRA, 6, 1, 0, "Linux", "Linux Version 6.1 (Build 0)"},
      {true, PLATAFORMA_OTRA, 23, 6, 0, "Darwin", "Darwin Version 23.6 (Build 0)"},
      {true, PLATAFORMA_OTRA, 6, 1, 0, "", ""},
      {false, PLATAFORMA_WIN32_NT, 5, 1, 2600, "", ""},
  };
  for (const caso& c : casos) {
    version_sistema v;
    v.leida = c.leida;
    v.plataforma = c.plataforma;
    v.mayor = c.mayor;
    v.menor = c.menor;
    v.compilacion = c.compilacion;
    v.nombre = c.nombre;
    EXPECT_EQ(texto_version_sistema(v), c.esperada) << c.esperada;
  }
}

// Uses the real reader, whose numbers vary by machine, so just the shape of the line is checked.
// Searching backwards from position 0 can match only at the start, which makes rfind a prefix
// test.
TEST(LineaSistema, ElHuespedRealSeNombraASiMismo) {
  const version_sistema v = LeerVersionSistema();
  ASSERT_TRUE(v.leida);
  const std::string l = texto_version_sistema(v);
  EXPECT_EQ(l.rfind(v.nombre + " Version ", 0), 0u) << l;
  EXPECT_NE(l.find("(Build "), std::string::npos);
}

TEST(LineaMemoria, EnKilobytesSinDesbordar) {
  // The 64-bit type is needed before multiplying, since five times 2^30 does not fit in 32 bits.
  const uint64_t gb = uint64_t(1) << 30;
  // Five gigabytes are 5 * 1048576 = 5242880 kilobytes. The extra 1023 bytes on the total are less
  // than one kilobyte and must not raise 16777216. Available memory comes before the total in the
  // line.
  const std::string l = texto_memoria(5 * gb, 16 * gb + 1023);
  EXPECT_NE(l.find("5242880"), std::string::npos) << l;
  EXPECT_NE(l.find("16777216"), std::string::npos) << l;
  EXPECT_LT(l.find("5242880"), l.find("16777216"));
  const memoria_sistema m = LeerMemoriaSistema();
  EXPECT_TRUE(m.leida);
  EXPECT_GT(m.total, 0u);
  EXPECT_LE(m.disponible, m.total);
}

TEST(Enlaces, SoloWebYCorreoYNuncaUnaOrden) {
  std::vector<std::string> abiertos;
  fijar_abridor_enlaces([&](const std::string& d) {
    abiertos.push_back(d);
    return 1;
  });
  struct caso {
    const char* destino;
    int abre;
  };
  const caso casos[] = {
      {"https://zolt.example.org", 1},
      {"mailto:zolt@example.org", 1},
      {"http://example.org/a b", 0},
      {"file:///etc/passwd", 0},
      {"javascript:alert(1)", 0},
      {"xdg-open; rm -rf /", 0},
      {"", 0},
  };
  for (const caso& c : casos) EXPECT_EQ(AbrirEnlace(c.destino), c.abre) << c.destino;
  // The opener holds a reference to the local list, so it has to be removed before the test
  // returns.
  fijar_abridor_enlaces(nullptr);
  // Comparing the whole list also proves that refused targets never reached the opener, which the
  // return values alone would not show.
  EXPECT_EQ(abiertos,
            (std::vector<std::string>{"https://zolt.example.org", "mailto:zolt@example.org"}));
}

// Gives the about box a fixed system, a fixed amount of memory and an opener that only records.
// These replacements are global and the opener captures the fixture, so TearDown removes them
// before the base class takes down the window.
class CajaAcerca : public VentanaDePrueba {
 protected:
  void SetUp() override {
    VentanaDePrueba::SetUp();
    fijar_version_sistema_prueba([] {
      version_sistema v;
      v.leida = true;
      v.plataforma = PLATAFORMA_WIN32_NT;
      v.mayor = 5;
      v.menor = 1;
      v.compilacion = 2600;
      return v;
    });
    fijar_memoria_sistema_prueba([] {
      return memoria_sistema{true, uint64_t(5) << 30, uint64_t(8) << 30};
    });
    fijar_abridor_enlaces([this](const std::string& d) {
      enlaces.push_back(d);
      return 1;
    });
  }
  void TearDown() override {
    fijar_version_sistema_prueba(nullptr);
    fijar_memoria_sistema_prueba(nullptr);
    fijar_abridor_enlaces(nullptr);
    VentanaDePrueba::TearDown();
  }
  std::vector<std::string> enlaces;
};

// Opens the box twice through the menu handler, since Esc and the button are separate ways out
// that must both end with result 2.
TEST_F(CajaAcerca, SeAbreDesdeElMenuConSusLineasYSeCierraConOkYEsc) {
  // Started by hand so that the pause during the box, and the restart after it, can be seen.
  v->TimerParpadeo->start();
  bool vista = false;
  en_la_ventana<TAcerca>([&](TAcerca& a) {
    vista = true;
    EXPECT_EQ(a.size(), QSize(332, 272));
    EXPECT_TRUE(a.isModal());
    // Blinking waits while the box is open.
    EXPECT_FALSE(v->TimerParpadeo->isActive());
    // Dividing by 4 compares the centres in steps of four pixels, leaving room for small
    // differences in placement.
    EXPECT_EQ(a.frameGeometry().center().x() / 4, v->frameGeometry().center().x() / 4);
    EXPECT_EQ(a.Lab_version->text().toStdString(), "Windows XP Version 5.1 (Build 2600)");
    EXPECT_NE(a.Lab_memoria->text().indexOf("5242880"), -1) << a.Lab_memoria->text().toStdString();
    EXPECT_NE(a.Lab_memoria->text().indexOf("8388608"), -1);
    QTest::mouseClick(a.Label7, Qt::LeftButton);
    QTest::mouseClick(a.Label9, Qt::LeftButton);
    // A picture of the box is written only when this environment variable is set; an ordinary run
    // leaves no file.
    if (const char* dir = std::getenv("ZOLT_CAPTURA_DIR"))
      a.grab().save(QString::fromUtf8(dir) + "/acerca.png");
    QTest::keyClick(a.Button1, Qt::Key_Escape);
    EXPECT_EQ(a.result(), 2);
  });
  v->AcercadeZOLT1Click();
  EXPECT_TRUE(vista);
  EXPECT_TRUE(v->TimerParpadeo->isActive());
  v->TimerParpadeo->stop();
  EXPECT_EQ(enlaces,
            (std::vector<std::string>{"https://zolt.example.org", "mailto:zolt@example.org"}));

  // Reset because the first round left it true, which would hide a second box that never opened.
  vista = false;
  en_la_ventana<TAcerca>([&](TAcerca& a) {
    vista = true;
    QTest::mouseClick(a.Button1, Qt::LeftButton);
    EXPECT_EQ(a.result(), 2);
  });
  v->AcercadeZOLT1Click();
  EXPECT_TRUE(vista);
}

// Follows the splash from construction to destruction. The inner block ends its life before the
// last check, which expects the global pointer to be cleared by then.
TEST(Presentacion, SuTemporizadorLaQuitaYDaLaEntradaALaVentana) {
  QWidget principal;
  principal.show();
  {
    TV_inicio inicio(&principal);
    EXPECT_EQ(V_inicio, &inicio);
    EXPECT_EQ(inicio.Timer1->interval(), 500);
    EXPECT_FALSE(inicio.Timer1->isActive());
    EXPECT_FALSE(inicio.Image1->isVisible());
    inicio.Mostrar();
    // The picture fills the window.
    const QImage img = inicio.grab().toImage();
    EXPECT_EQ(img.size(), QSize(400, 250));
    // A matching corner pixel shows the picture is drawn from the window's origin. The next check
    // needs two different colours, so a window filled with one flat colour would not pass.
    EXPECT_EQ(img.pixelColor(2, 2), inicio.Image1->pixmap().toImage().pixelColor(2, 2));
    EXPECT_NE(img.pixelColor(2, 2), img.pixelColor(200, 60));
    EXPECT_TRUE(inicio.EntradaBloqueada());
    inicio.Timer1->start();
    // Nothing happens before the loop runs the timer.
    EXPECT_TRUE(inicio.isVisible());
    // This wait runs the event loop, which the timer needs in order to fire. Five seconds is a
    // generous limit for a 500 ms interval and is not spent in full when the window closes sooner.
    QTRY_VERIFY_WITH_TIMEOUT(!inicio.isVisible(), 5000);
    EXPECT_FALSE(inicio.Timer1->isActive());
    EXPECT_FALSE(inicio.isEnabled());
    EXPECT_FALSE(inicio.EntradaBloqueada());
    EXPECT_TRUE(principal.isEnabled());
  }
  EXPECT_EQ(V_inicio, nullptr);
}

// One opening covers both outcomes: OK without a selection must leave the dialog visible, so the
// same checks can go on to choose a row and accept it.
TEST(DialogoIdioma, OkSinEleccionLoDejaAbiertoConResultadoCero) {
  TV_selidioma d(nullptr);
  EXPECT_EQ(d.size(), QSize(202, 180));
  d.ListBox1->addItems({"English", "Espanol"});
  bool visto = false;
  en_la_ventana<TV_selidioma>([&](TV_selidioma& w) {
    visto = true;
    EXPECT_EQ(w.ListBox1->visualItemRect(w.ListBox1->item(0)).height(), 16);
    QTest::mouseClick(w.Button1, Qt::LeftButton);
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.result(), 0);
    w.ListBox1->setCurrentRow(1);
    // Return is sent to the list, not to the button, so this also covers accepting from the
    // keyboard while the list has the focus.
    QTest::keyClick(w.ListBox1, Qt::Key_Return);
  });
  // exec returns once the checks above have accepted the dialog. The selection is still readable
  // afterwards because the dialog is a local object that closing does not destroy.
  EXPECT_EQ(d.exec(), 1);
  EXPECT_TRUE(visto);
  EXPECT_EQ(d.ListBox1->currentItem()->text(), "Espanol");
}

}  // namespace
