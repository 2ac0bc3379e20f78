// The language chooser and the start-up of options and language, with the dialog answered by
// real key events.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <functional>

#include "app/opciones.h"
#include "tests/comun/carpeta_prueba.h"
#include "app/principal.h"
#include "model/enganches.h"
#include "model/opciones.h"
#include "platform/archivos_es.h"
#include "platform/boton_rapido.h"
#include "platform/mensajes.h"
#include "windows/vidioma.h"

namespace fs = std::filesystem;

namespace {

void pulsar(QWidget* w, int tecla) {
  QKeyEvent abajo(QEvent::KeyPress, tecla, Qt::NoModifier);
  QApplication::sendEvent(w, &abajo);
}

class ElegirIdioma : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(carpeta.isValid());
    raiz = carpeta.path().toStdString() + "/";
    fs::create_directory(raiz + "languages");
    fijar_respondedor_mensajes([this](const mensaje_mostrado& m) {
      vistos.push_back(m);
      return int{RESPUESTA_ACEPTAR};
    });
  }
  void TearDown() override {
    v.reset();
    fijar_respondedor_mensajes(nullptr);
    fijar_fallo_escritura({});
    fijar_carpeta_programa(carpeta_programa_de_prueba());
  }
  void idiomas_propios() {
    for (const char* n : {"English", "Español"})
      fs::copy_file(std::string(ZOLT_IDIOMAS) + "/" + n + ".lng", raiz + "languages/" + n + ".lng");
  }
  void ventana() {
    v.reset();
    // The window starts from the tests' folder, then works in this test's own.
    fijar_carpeta_programa(carpeta_programa_de_prueba());
    v = std::make_unique<TForm1>();
    fijar_carpeta_programa(raiz);
    v->ObtenerCarpetaPrograma();
    v->ComponerRutaOpciones();
    v->CargarTextosPorDefecto();
  }
  // The next language dialog gets this answer once it is up.
  void al_abrirse(std::function<void(TV_selidioma*)> respuesta) {
    QTimer::singleShot(0, [this, respuesta] {
      auto* d = qobject_cast<TV_selidioma*>(QApplication::activeModalWidget());
      if (!d) return;
      ++dialogos;
      lista.clear();
      for (int i = 0; i < d->ListBox1->count(); ++i)
        lista.push_back(d->ListBox1->item(i)->text().toStdString());
      respuesta(d);
    });
  }
  static void elegir(TV_selidioma* d, const std::string& nombre) {
    const auto items = d->ListBox1->findItems(QString::fromStdString(nombre), Qt::MatchExactly);
    ASSERT_EQ(items.size(), 1);
    d->ListBox1->setCurrentItem(items.front());
    pulsar(d->ListBox1, Qt::Key_Return);
  }

  QTemporaryDir carpeta;
  std::string raiz;
  std::unique_ptr<TForm1> v;
  std::vector<mensaje_mostrado> vistos;
  std::vector<std::string> lista;
  int dialogos = 0;
};

TEST_F(ElegirIdioma, LaListaYLaEleccion) {
  idiomas_propios();
  for (const std::string& n :
       {std::string("b.c.lng"), std::string("mayusculas.LNG"), std::string("otro.txt"),
        std::string(41, 'x') + ".lng", std::string(40, 'y') + ".lng", std::string("a\\b.lng")})
    std::ofstream(raiz + "languages/" + n) << "1=x\n";
  ventana();
  al_abrirse([](TV_selidioma* d) { elegir(d, "English"); });
  EXPECT_EQ(v->ElegirIdioma(), "English");
  EXPECT_EQ(dialogos, 1);
  EXPECT_EQ(lista, (std::vector<std::string>{"b", "English", "Español", std::string(40, 'y')}));
  EXPECT_TRUE(vistos.empty());

  // Esc cancels; OK without a selection keeps the dialog open.
  al_abrirse([](TV_selidioma* d) {
    d->Button1->click();
    EXPECT_TRUE(d->isVisible());
    pulsar(d->Button1, Qt::Key_Return);
    EXPECT_TRUE(d->isVisible());
    pulsar(d->ListBox1, Qt::Key_Escape);
  });
  EXPECT_EQ(v->ElegirIdioma(), "");
  EXPECT_EQ(dialogos, 2);
  al_abrirse([](TV_selidioma* d) {
    d->ListBox1->setCurrentRow(2);
    d->Button2->click();
  });
  EXPECT_EQ(v->ElegirIdioma(), "");

  // Chosen from the menu: the name is kept and its texts loaded; the move tool is selected.
  v->herramienta = HERR_PUNTO;
  al_abrirse([](TV_selidioma* d) {
    d->ListBox1->setCurrentRow(1);
    d->Button1->click();
  });
  v->M_idiomaClick();
  EXPECT_EQ(v->nombre_idioma, "English");
  EXPECT_EQ(texto_mensaje(1000), "several");
  EXPECT_EQ(v->herramienta, HERR_MOVER);
}

// From the menu with no language file: the message only, nothing ends, nothing changes.
TEST_F(ElegirIdioma, SinArchivosDeIdioma) {
  ventana();
  v->nombre_idioma = "English";
  v->M_idiomaClick();
  ASSERT_EQ(vistos.size(), 1u);
  EXPECT_EQ(vistos[0].texto, "No se encuentran ficheros de lenguaje");
  EXPECT_EQ(vistos[0].icono, ICONO_INFORMACION);
  EXPECT_EQ(v->nombre_idioma, "English");
  EXPECT_EQ(v->terminar_tras_inicio, 0);
  EXPECT_EQ(dialogos, 0);
}

TEST_F(ElegirIdioma, PrimerArranqueYLosSiguientes) {
  idiomas_propios();
  ventana();
  al_abrirse([](TV_selidioma* d) { elegir(d, "English"); });
  v->CargarOpcionesInicio();
  EXPECT_EQ(dialogos, 1);
  EXPECT_EQ(v->terminar_tras_inicio, 0);
  EXPECT_EQ(v->Sel->toolTip().toStdString(), "Move the free elements or edit");
  std::vector<uint8_t> b;
  ASSERT_EQ(leer_archivo_entero(v->ruta_opciones, b), 1);
  opciones o;
  ASSERT_EQ(leer_opciones(b, o), 1);
  EXPECT_EQ(o.nombre_idioma, "English");

  // A restart asks nothing and speaks the stored language.
  ventana();
  v->CargarOpcionesInicio();
  EXPECT_EQ(dialogos, 1);
  EXPECT_EQ(v->nombre_idioma, "English");
  EXPECT_EQ(texto_indicacion(2004), "Pick a point");
  EXPECT_TRUE(vistos.empty());
}

TEST_F(ElegirIdioma, PrimerArranqueSinIdiomaTerminaSinEscribir) {
  idiomas_propios();
  ventana();
  al_abrirse([](TV_selidioma* d) { pulsar(d->ListBox1, Qt::Key_Escape); });
  v->CargarOpcionesInicio();
  EXPECT_EQ(dialogos, 1);
  EXPECT_EQ(v->terminar_tras_inicio, 1);
  EXPECT_FALSE(fs::exists(v->ruta_opciones));

  // No language file at all: message 1014, the same end.
  fs::remove_all(raiz + "languages");
  ventana();
  v->CargarOpcionesInicio();
  EXPECT_EQ(v->terminar_tras_inicio, 1);
  ASSERT_EQ(vistos.size(), 1u);
  EXPECT_EQ(vistos[0].texto, "No se encuentran ficheros de lenguaje");
  EXPECT_FALSE(fs::exists(v->ruta_opciones));
}

// A first start whose write fails says so once; the choice holds while the program runs.
TEST_F(ElegirIdioma, PrimerArranqueConEscrituraFallida) {
  idiomas_propios();
  ventana();
  fijar_fallo_escritura({.en_byte = 0});
  al_abrirse([](TV_selidioma* d) { elegir(d, "English"); });
  v->CargarOpcionesInicio();
  ASSERT_EQ(vistos.size(), 1u);
  EXPECT_EQ(vistos[0].texto, "error de escritura");
  EXPECT_EQ(vistos[0].icono, ICONO_AVISO);
  EXPECT_EQ(v->terminar_tras_inicio, 0);
  EXPECT_EQ(v->nombre_idioma, "English");
  EXPECT_EQ(texto_mensaje(1000), "several");
  EXPECT_FALSE(fs::exists(v->ruta_opciones));
}

// An options file of another version is a first start, and is replaced.
TEST_F(ElegirIdioma, OtraVersionEsUnPrimerArranque) {
  idiomas_propios();
  opciones o;
  o.nombre_idioma = "English";
  std::vector<uint8_t> b;
  ASSERT_EQ(escribir_opciones(o, b), 1);
  b[4] = 0x2B;  // version 299
  ASSERT_EQ(escribir_archivo_atomico(raiz + "zolt.ini", b), 1);
  ventana();
  al_abrirse([](TV_selidioma* d) { elegir(d, "Español"); });
  v->CargarOpcionesInicio();
  EXPECT_EQ(dialogos, 1);
  EXPECT_EQ(v->nombre_idioma, "Español");
  EXPECT_EQ(v->ComprobarArchivoOpciones(), 1);
}

}  // namespace
