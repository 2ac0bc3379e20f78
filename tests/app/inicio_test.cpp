// Start and close: the command line's path, the splash that holds the window's input but not
// its dialogs, and the ways to close that all ask about unsaved work.
#include "windows/p_inicio.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>

#include "platform/archivos_es.h"
#include "tests/comun/ventana_prueba.h"

namespace {

TEST(LineaComandos, UnaRutaRelativaSeUneALaCarpetaDeInicio) {
  struct caso {
    std::string linea, carpeta, esperada;
  };
  const caso casos[] = {
      {"n\xf1.ZLT", "/tmp/a", "/tmp/a/n\xf1.ZLT"},
      {"sub/x y.ZLT", "/tmp/a/", "/tmp/a/sub/x y.ZLT"},
      {"/abs/x.ZLT", "/tmp/a", "/abs/x.ZLT"},
      // Quotes are part of the name: it fails to open, as it should.
      {"\"x.ZLT\"", "/tmp", "/tmp/\"x.ZLT\""},
      {"", "/tmp", ""},
  };
  for (const caso& c : casos) EXPECT_EQ(ruta_de_linea_comandos(c.linea, c.carpeta), c.esperada);
}

class Inicio : public VentanaDePrueba {};

// The absolute path still opens the file once another folder is current.
TEST_F(Inicio, LaRutaRelativaAbreElArchivoTrasCambiarDeCarpeta) {
  QTemporaryDir a, b;
  ASSERT_TRUE(a.isValid() && b.isValid());
  const std::string carpeta = a.path().toStdString();
  const std::string nombre = "n\xf1.ZLT";
  punto(1, 2);
  ASSERT_EQ(v->GuardarArchivoDocumento(carpeta + "/" + nombre), 0);
  const std::string ruta = ruta_de_linea_comandos(nombre, carpeta);
  const std::filesystem::path antes = std::filesystem::current_path();
  std::filesystem::current_path(b.path().toStdString());
  const int r = v->AbrirArchivo(ruta);
  std::filesystem::current_path(antes);
  EXPECT_EQ(r, 1);
  EXPECT_EQ(g_doc_actual->ruta, carpeta + "/" + nombre);
}

TEST(Presentacion, RetieneLaEntradaDeLaVentanaPeroNoLaDeSusDialogos) {
  QWidget principal;
  auto* boton = new QPushButton("x", &principal);
  int pulsado = 0;
  QObject::connect(boton, &QPushButton::clicked, [&] { ++pulsado; });
  principal.show();
  TV_inicio inicio(&principal);
  inicio.Mostrar();
  EXPECT_TRUE(inicio.isVisible());
  EXPECT_TRUE(inicio.windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_EQ(inicio.size(), QSize(400, 250));
  QTest::mouseClick(boton, Qt::LeftButton);
  EXPECT_EQ(pulsado, 0);
  // A dialog of the start-up works: the window is never disabled.
  EXPECT_TRUE(principal.isEnabled());
  QDialog dialogo(&principal);
  auto* aceptar = new QPushButton("ok", &dialogo);
  int aceptado = 0;
  QObject::connect(aceptar, &QPushButton::clicked, [&] { ++aceptado; });
  dialogo.show();
  QTest::mouseClick(aceptar, Qt::LeftButton);
  EXPECT_EQ(aceptado, 1);
  dialogo.hide();
  inicio.Timer1Timer();
  EXPECT_FALSE(inicio.isVisible());
  EXPECT_FALSE(inicio.isEnabled());
  QTest::mouseClick(boton, Qt::LeftButton);
  EXPECT_EQ(pulsado, 1);
}

// Every way out reaches the close question; a cancel keeps the window and the work.
TEST_F(Inicio, CerrarPreguntaYUnCancelarLoDejaTodo) {
  v->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(v));
  int preguntas = 0;
  fijar_respondedor_mensajes([&](const mensaje_mostrado&) {
    ++preguntas;
    return int{RESPUESTA_CANCELAR};
  });
  punto(3, 4);
  d->modificado = 1;
  for (const char* k : {"Ctrl+Q", "Alt+F4"}) {
    QTest::keySequence(v, QKeySequence(k));
    QApplication::processEvents();
  }
  v->Salir1Click();
  v->close();
  EXPECT_EQ(preguntas, 4);
  EXPECT_TRUE(v->isVisible());
  EXPECT_EQ(g_doc_actual, d);
  EXPECT_NE(d->primero, nullptr);
}

}  // namespace

namespace {

// Closing with a modified document whose save fails: Save As is offered, and once it is
// cancelled the window stays with the document and its work, still modified, the file as it was.
TEST_F(Inicio, UnGuardadoFallidoAlCerrarLoDejaTodo) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const std::string f = dir.path().toStdString() + "/f.ZLT";
  punto(3, 4);
  ASSERT_EQ(v->GuardarArchivoDocumento(f), 0);
  d->ruta = f;
  const auto antes = std::filesystem::file_size(f);
  punto(5, 6);
  d->modificado = 1;
  std::vector<std::string> vistos;
  fijar_respondedor_mensajes([&](const mensaje_mostrado& m) {
    vistos.push_back(m.texto);
    return int{RESPUESTA_SI};
  });
  int dialogos = 0;
  fijar_respondedor_abrir([&](const dialogo_abrir&, std::string&) {
    ++dialogos;
    return 0;
  });
  fijar_fallo_escritura({.en_byte = 0});
  EXPECT_FALSE(v->close());
  fijar_fallo_escritura({});
  EXPECT_EQ(vistos, std::vector<std::string>{"Guardar los cambios realizados al documento"});
  EXPECT_EQ(dialogos, 1);
  EXPECT_TRUE(v->isVisible());
  EXPECT_EQ(g_doc_actual, d);
  EXPECT_EQ(contar_elementos(d->primero), 2);
  EXPECT_EQ(d->modificado, 1);
  EXPECT_EQ(std::filesystem::file_size(f), antes);
  d->modificado = 0;
}

}  // namespace
