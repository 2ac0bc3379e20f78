// The main window's options file: the program folder, first write, reading back, a failed write
// that keeps the old file, "Guardar opciones", and the defaults into a document.
#include "app/opciones.h"
#include "tests/comun/carpeta_prueba.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QTemporaryDir>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>

#include "app/principal.h"
#include "model/opciones.h"
#include "model/plano.h"
#include "platform/archivos_es.h"
#include "platform/mensajes.h"

namespace {

// Reads the whole file as raw bytes. A file that cannot be opened gives an empty vector, not an
// error, so a test that compares two readings must know that the file exists.
std::vector<uint8_t> contenido(const std::string& ruta) {
  std::ifstream in(ruta, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Gives each test a window whose program folder is a temporary one of its own, so the options file
// starts out absent and can be damaged freely. Messages are recorded in vistos and answered with
// respuesta.
class OpcionesVentana : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(carpeta.isValid());
    // The window starts from the tests' folder; these tests then work in their own.
    v = std::make_unique<TForm1>();
    // The order matters: the window takes the folder from this setting, and the path of the
    // options file is then composed from the window's folder.
    fijar_carpeta_programa(carpeta.path().toStdString());
    v->ObtenerCarpetaPrograma();
    v->ComponerRutaOpciones();
    // The answer is read at the time of the question, so a test can change respuesta between two
    // clicks.
    fijar_respondedor_mensajes([this](const mensaje_mostrado& m) {
      vistos.push_back(m);
      return respuesta;
    });
  }
  void TearDown() override {
    // The hook refers to this fixture and must not outlive it.
    fijar_respondedor_mensajes(nullptr);
    fijar_fallo_escritura({});
    v.reset();
    fijar_carpeta_programa(carpeta_programa_de_prueba());
    // These distances and this count are globals that reading an options file can change, so they
    // are put back for the tests that follow.
    g_distancia_deteccion = 8;
    g_distancia_nombre = 50;
    g_puntos_lugar = 80;
  }
  QTemporaryDir carpeta;
  std::unique_ptr<TForm1> v;
  std::vector<mensaje_mostrado> vistos;
  int respuesta = RESPUESTA_SI;
};

TEST_F(OpcionesVentana, LaCarpetaDelProgramaYLaRuta) {
  EXPECT_EQ(v->carpeta_programa, carpeta.path().toStdString() + "/");
  EXPECT_EQ(v->ruta_opciones, carpeta.path().toStdString() + "/zolt.ini");
  // With no folder set, the window falls back to the folder of the running executable.
  fijar_carpeta_programa("");
  v->ObtenerCarpetaPrograma();
  fijar_carpeta_programa(carpeta_programa_de_prueba());
  EXPECT_EQ(v->carpeta_programa,
            std::filesystem::canonical("/proc/self/exe").parent_path().string() + "/");
}

TEST_F(OpcionesVentana, PrimerArranqueYLecturaDeVuelta) {
  // Nothing has been written yet: a missing file is reported by 0 and is no failure.
  EXPECT_EQ(v->ComprobarArchivoOpciones(), 0);
  EXPECT_EQ(v->LeerOpciones(), 0);
  v->FijarOpcionesPorDefecto(1);
  v->nombre_idioma = "English";
  ASSERT_EQ(v->EscribirOpciones(1), 1);
  EXPECT_EQ(v->ComprobarArchivoOpciones(), 1);
  // The window's frame at the moment of writing replaces the default rectangle.
  const QRect marco = v->frameGeometry();
  // Read with the model's own function, so the file is judged without the window's reading code.
  opciones o;
  ASSERT_EQ(leer_opciones(contenido(v->ruta_opciones), o), 1);
  EXPECT_EQ(o.ventana_ancho, marco.width());
  EXPECT_EQ(o.ventana_alto, marco.height());
  EXPECT_EQ(o.ventana_izq, marco.left());
  EXPECT_EQ(o.nombre_idioma, "English");
  EXPECT_EQ(o.unidad_angulo, UNIDAD_ANGULO_RAD);

  // Each value is spoiled first, so that what is found after the reading can only come from the
  // file.
  v->decimales = 6;
  v->tamano_plano = 8000.0;
  g_distancia_nombre = 90;
  v->nombre_idioma = "x";
  ASSERT_EQ(v->LeerOpciones(), 1);
  EXPECT_EQ(v->decimales, 2);
  EXPECT_EQ(v->tamano_plano, 3000.0);
  // The borders follow the size read: half of 3000 is 1500.
  EXPECT_EQ(g_bordes_plano[1].p1.y, 1500.0);
  EXPECT_EQ(g_distancia_nombre, 50);
  EXPECT_EQ(v->nombre_idioma, "English");
}

TEST_F(OpcionesVentana, UnArchivoHostilDaSusValoresFijos) {
  opciones malas;
  malas.tamano_plano = std::numeric_limits<double>::quiet_NaN();
  malas.factor_marca_angulo = std::numeric_limits<double>::quiet_NaN();
  malas.decimales = 40;
  malas.nombre_idioma = "English";
  std::vector<uint8_t> b;
  // Writing accepts these values as they are, so it is the reading that has to replace them.
  ASSERT_EQ(escribir_opciones(malas, b), 1);
  ASSERT_EQ(escribir_archivo_atomico(v->ruta_opciones, b), 1);
  // Neither the default nor the file's value, so the 3000 below cannot be a leftover.
  v->tamano_plano = 5000.0;
  ASSERT_EQ(v->LeerOpciones(), 1);
  EXPECT_EQ(v->tamano_plano, 3000.0);
  EXPECT_EQ(v->factor_marca_angulo, 0.13);
  EXPECT_EQ(v->decimales, 2);
  EXPECT_TRUE(std::isfinite(g_bordes_plano[0].p1.x));
  // A good value beside the bad ones is kept: the file is not thrown away whole.
  EXPECT_EQ(v->nombre_idioma, "English");
}

// A pipe named as the options file is refused at once: a first start, never a blocked one.
TEST_F(OpcionesVentana, UnaTuberiaComoArchivoDeOpcionesNoSeLee) {
  // Opening a pipe to read waits for a writer, and none ever comes here.
  ASSERT_EQ(::mkfifo(v->ruta_opciones.c_str(), 0600), 0);
  EXPECT_EQ(v->ComprobarArchivoOpciones(), 0);
  EXPECT_EQ(v->LeerOpciones(), 0);
}

TEST_F(OpcionesVentana, UnaEscrituraFallidaDejaElArchivoComoEstaba) {
  v->nombre_idioma = "Español";
  ASSERT_EQ(v->EscribirOpciones(1), 1);
  const std::vector<uint8_t> antes = contenido(v->ruta_opciones);
  // Changed after the good write, so a write that got through would alter the bytes compared
  // below.
  v->decimales = 7;
  // Two moments of failure: in the middle of the data, at byte 20, and when the finished file is
  // renamed.
  fijar_fallo_escritura({.en_byte = 20});
  EXPECT_EQ(v->EscribirOpciones(1), 0);
  fijar_fallo_escritura({.al_renombrar = true});
  EXPECT_EQ(v->EscribirOpciones(1), 0);
  fijar_fallo_escritura({});
  // A name the file cannot hold is refused, not cut.
  v->nombre_idioma = std::string(41, 'n');
  EXPECT_EQ(v->EscribirOpciones(1), 0);
  EXPECT_EQ(contenido(v->ruta_opciones), antes);
  // One entry in the folder: the failed writes left no temporary file behind.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(carpeta.path().toStdString()),
                          std::filesystem::directory_iterator{}),
            1);
}

TEST_F(OpcionesVentana, GuardarOpcionesGuardaLosValoresDelDocumento) {
  Documento_zolt& d = *g_doc_actual;
  d.color_fondo = 0x336699;
  d.unidad_angulo = UNIDAD_ANGULO_GRA;
  d.pixels_por_unidad = 55;

  // Answering no must leave both the disk and the window's own defaults untouched.
  respuesta = RESPUESTA_NO;
  v->M_op_saveClick();
  ASSERT_EQ(vistos.size(), 1u);
  EXPECT_EQ(vistos[0].texto, "¿ Guardar las opciones actuales ?");
  EXPECT_EQ(vistos[0].botones, BOTONES_SI_NO);
  EXPECT_FALSE(std::filesystem::exists(v->ruta_opciones));
  EXPECT_EQ(v->color_fondo, 0x000000);

  respuesta = RESPUESTA_SI;
  v->M_op_saveClick();
  opciones o;
  ASSERT_EQ(leer_opciones(contenido(v->ruta_opciones), o), 1);
  EXPECT_EQ(o.color_fondo, 0x336699);
  EXPECT_EQ(o.unidad_angulo, UNIDAD_ANGULO_GRA);
  EXPECT_EQ(o.pixels_por_unidad, 55);
  // New documents start with them from now on.
  EXPECT_EQ(v->color_fondo, 0x336699);
  EXPECT_EQ(v->unidad_angulo, UNIDAD_ANGULO_GRA);
  // One question for each click and nothing more, so the successful write was silent.
  EXPECT_EQ(vistos.size(), 2u);

  // A failed write says so, keeps the old file, and the choice still holds.
  const std::vector<uint8_t> antes = contenido(v->ruta_opciones);
  d.color_fondo = 0x111111;
  fijar_fallo_escritura({.al_vaciar = true});
  v->M_op_saveClick();
  // The two earlier questions, this click's question and then the error, which is why the error is
  // at index 3.
  ASSERT_EQ(vistos.size(), 4u);
  EXPECT_EQ(vistos[3].texto, "error de escritura");
  EXPECT_EQ(vistos[3].icono, ICONO_AVISO);
  EXPECT_EQ(contenido(v->ruta_opciones), antes);
  EXPECT_EQ(v->color_fondo, 0x111111);
}

TEST_F(OpcionesVentana, LosValoresFijosEnElDocumentoLoModifican) {
  Documento_zolt& d = *g_doc_actual;
  v->color_fondo = 0x445566;
  v->tamano_plano = 9000.0;
  d.color_fondo = 0x445566;
  // Cleared so that the 1 below can only come from the call.
  d.modificado = 0;
  v->FijarOpcionesPorDefecto(0);
  EXPECT_EQ(d.color_fondo, 0x000000);
  EXPECT_EQ(d.modificado, 1);
  // With 0 the fixed colour goes into the document and the window keeps its own, while the plane
  // size is reset in the window as well.
  EXPECT_EQ(v->color_fondo, 0x445566);
  EXPECT_EQ(v->tamano_plano, 3000.0);
  EXPECT_EQ(g_bordes_plano[3].p1.x, 1500.0);
}

}  // namespace
