// The main window's files: saving, opening a document or a macro, refusing a bad file, and the
// program started offscreen on a file.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "app/principal.h"
#include "tests/comun/carpeta_prueba.h"
#include "model/archivo.h"
#include "model/fallos_archivo.h"
#include "model/macros.h"
#include "platform/archivos_es.h"
#include "platform/mensajes.h"
#include "tests/comun/bytes_archivo.h"

namespace {

std::vector<uint8_t> leer_fichero(const std::string& ruta) {
  std::ifstream f(ruta, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

void escribir_fichero(const std::string& ruta, const std::vector<uint8_t>& b) {
  std::ofstream f(ruta, std::ios::binary | std::ios::trunc);
  f.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
}

// Gives each test its own temporary folder, deleted with the fixture, and answers every message
// with RESPUESTA_ACEPTAR while keeping it in vistos, so no dialog waits for a user and the tests
// can check the texts.
class Archivos : public ::testing::Test {
 protected:
  QTemporaryDir dir;
  std::vector<mensaje_mostrado> vistos;
  std::string ruta(const char* nombre) const { return (dir.path() + "/" + nombre).toStdString(); }

  void SetUp() override {
    fijar_respondedor_mensajes([this](const mensaje_mostrado& m) {
      vistos.push_back(m);
      return int{RESPUESTA_ACEPTAR};
    });
  }
  // The responder holds this fixture's address, so it is taken off before the fixture is
  // destroyed.
  void TearDown() override { fijar_respondedor_mensajes(nullptr); }
};

// Opens a good document, opens it again and then opens a damaged copy, in that order on one
// window: each step is judged against the document left current by the one before.
TEST_F(Archivos, AbrirUnDocumentoLoHaceActualYUnoMaloNoCambiaNada) {
  const std::string bueno = ruta("figura.ZLT");
  escribir_fichero(bueno, fixture_documento().b);
  TForm1 v;
  Documento_zolt* inicial = g_doc_actual;
  EXPECT_EQ(v.LeerTipoArchivo(bueno), ARCHIVO_DOCUMENTO);
  EXPECT_EQ(v.AbrirArchivo(bueno), ARCHIVO_DOCUMENTO);
  ASSERT_NE(g_doc_actual, inicial);
  EXPECT_EQ(g_doc_actual->ruta, bueno);
  EXPECT_EQ(g_doc_actual->modificado, 0);
  // These are the fixture's contents; the tests that run the program look for the same 20 and 2 in
  // its output.
  EXPECT_EQ(contar_elementos(g_doc_actual->primero), 20);
  EXPECT_EQ(contar_macros(*g_doc_actual), 2);
  EXPECT_TRUE(vistos.empty());
  // The same path again only makes it current.
  Documento_zolt* abierto = g_doc_actual;
  EXPECT_EQ(v.AbrirArchivo(bueno), 0);
  EXPECT_EQ(g_doc_actual, abierto);
  EXPECT_EQ(contar_lista(g_documentos), 2);

  // A file that says it is a document but is not one: refused, the current one stays.
  const bytes_archivo completo = fixture_documento();
  std::vector<uint8_t> malo = completo.b;
  malo.resize(completo.registros[8] + 6);  // inside a record
  const std::string roto = ruta("rota.ZLT");
  escribir_fichero(roto, malo);
  std::vector<uint8_t> antes;
  // The document is written to memory before and after the refusal: equal bytes show that its
  // contents did not change, which the pointer and the count alone cannot show.
  ASSERT_TRUE(escribir_documento(*abierto, antes));
  EXPECT_EQ(v.AbrirArchivo(roto), 0);
  // vistos has not been cleared since the start, so one message also means that the repeated open
  // above showed none.
  ASSERT_EQ(vistos.size(), 1u);
  EXPECT_EQ(vistos[0].texto, "no es un archivo válido");
  EXPECT_EQ(vistos[0].icono, ICONO_ERROR);
  EXPECT_EQ(g_doc_actual, abierto);
  EXPECT_EQ(contar_lista(g_documentos), 2);
  std::vector<uint8_t> despues;
  ASSERT_TRUE(escribir_documento(*abierto, despues));
  EXPECT_EQ(despues, antes);
}

// Each way a file cannot be read has its own message naming it; none changes a document.
TEST_F(Archivos, CadaRechazoDiceQuePasoYNombraElArchivo) {
  const std::string bueno = ruta("figura.ZLT");
  escribir_fichero(bueno, fixture_documento().b);
  const std::string tuberia = ruta("tuberia.ZLT");
  // Nobody ever writes to this pipe, so opening it in a way that waits for a writer would hang the
  // test instead of failing it.
  ASSERT_EQ(::mkfifo(tuberia.c_str(), 0600), 0);
  const std::string enorme = ruta("enorme.ZLT");
  escribir_fichero(enorme, fixture_documento().b);
  // One byte past the limit; truncate() extends the file without writing the data, so the test
  // needs no 256 MB of disk.
  ASSERT_EQ(::truncate(enorme.c_str(), MAX_TAMANO_ARCHIVO + 1), 0);  // sparse
  const std::string rota = ruta("rota.ZLT");
  std::vector<uint8_t> b = fixture_documento().b;
  b.resize(b.size() - 3);
  escribir_fichero(rota, b);
  const std::string nada = ruta("nada.ZLT");
  escribir_fichero(nada, {});
  const std::string carpeta = dir.path().toStdString();

  TForm1 v;
  ASSERT_EQ(v.AbrirArchivo(bueno), ARCHIVO_DOCUMENTO);
  Documento_zolt* abierto = g_doc_actual;
  std::vector<uint8_t> antes;
  ASSERT_TRUE(escribir_documento(*abierto, antes));
  // Each row is a path and its whole message. /dev/zero is a device and is turned away by kind,
  // while /proc/self/mem looks like a regular file and fails only when read, so the two take
  // different messages. These paths tie the test to Linux.
  const struct {
    std::string ruta, mensaje;
  } casos[] = {
      {ruta("no_esta.ZLT"), "No se encuentra el archivo \"" + ruta("no_esta.ZLT") + "\""},
      {carpeta,
       "\"" + carpeta + "\" no es un archivo: es una carpeta, un dispositivo o una tubería"},
      {tuberia,
       "\"" + tuberia + "\" no es un archivo: es una carpeta, un dispositivo o una tubería"},
      {"/dev/zero", "\"/dev/zero\" no es un archivo: es una carpeta, un dispositivo o una tubería"},
      {"/proc/self/mem", "No se puede leer el archivo \"/proc/self/mem\""},
      {enorme, "El archivo \"" + enorme + "\" es demasiado grande (más de 256 MB)"},
      {rota, "no es un archivo válido"},
      {nada, "no es un archivo válido"},
  };
  for (const auto& c : casos) {
    vistos.clear();
    EXPECT_EQ(v.AbrirArchivo(c.ruta), 0) << c.ruta;
    ASSERT_EQ(vistos.size(), 1u) << c.ruta;
    EXPECT_EQ(vistos[0].texto, c.mensaje);
    EXPECT_EQ(vistos[0].icono, ICONO_ERROR);
    EXPECT_EQ(g_doc_actual, abierto) << c.ruta;
    EXPECT_EQ(contar_lista(g_documentos), 2) << c.ruta;
    std::vector<uint8_t> despues;
    ASSERT_TRUE(escribir_documento(*abierto, despues));
    EXPECT_EQ(despues, antes) << c.ruta;
  }
  // The message comes from one function, which every opener shares.
  EXPECT_EQ(mensaje_de_apertura(ARCHIVO_DANADO, rota), "no es un archivo válido");
}

// A name is bytes: one that is not UTF-8 opens like any other.
TEST_F(Archivos, UnNombreQueNoEsUtf8SeAbre) {
  const std::string raro = ruta("lat\xf1.ZLT");
  escribir_fichero(raro, fixture_documento().b);
  TForm1 v;
  EXPECT_EQ(v.AbrirArchivo(raro), ARCHIVO_DOCUMENTO);
  EXPECT_EQ(g_doc_actual->ruta, raro);
  EXPECT_TRUE(vistos.empty());
}

TEST_F(Archivos, UnArchivoDeMacroAnadeSuMacroAlDocumentoActual) {
  const std::string mac = ruta("medio.MAC");
  escribir_fichero(mac, fixture_macro().b);
  TForm1 v;
  Documento_zolt* d = g_doc_actual;
  EXPECT_EQ(v.AbrirArchivo(mac), ARCHIVO_MACRO);
  EXPECT_EQ(g_doc_actual, d);
  EXPECT_EQ(contar_macros(*d), 1);
  EXPECT_EQ(d->modificado, 1);
  // Starts at a value the call is not expected to give, so the 0 checked below must have been
  // written by it.
  int tipo = -1;
  EXPECT_EQ(v.LeerArchivo(ruta("figura.ZLT"), tipo, MODO_SOLO_MACROS), nullptr);
  EXPECT_EQ(tipo, 0);
}

// Saves a document and a macro, reads the document back, then makes saving fail in two ways: a
// folder that does not exist and a write that breaks off. The saving calls answer 0 for success
// and 1 for failure, unlike AbrirArchivo(), whose 0 means that nothing was opened.
TEST_F(Archivos, GuardarYVolverAAbrir) {
  TForm1 v;
  const std::string mac = ruta("medio.MAC");
  escribir_fichero(mac, fixture_macro().b);
  ASSERT_EQ(v.AbrirArchivo(mac), ARCHIVO_MACRO);
  const std::string doc = ruta("guardado.ZLT");
  ASSERT_EQ(v.GuardarArchivoDocumento(doc), 0);
  const std::string otra = ruta("otra.MAC");
  ASSERT_EQ(v.GuardarArchivoMacro(otra, g_doc_actual->macros[0]), 0);
  // Byte for byte the file it was read from, so loading and saving this macro loses nothing.
  EXPECT_EQ(leer_fichero(otra), fixture_macro().b);
  // ARCHIVO_DOCUMENTO, not the 0 that a path already open gives: the saved file is read again as a
  // new document.
  ASSERT_EQ(v.AbrirArchivo(doc), ARCHIVO_DOCUMENTO);
  EXPECT_EQ(contar_macros(*g_doc_actual), 1);
  // A path that cannot be written fails and says so to its caller; so does a failed write, which
  // keeps the old file as it was.
  EXPECT_EQ(v.GuardarArchivoDocumento(ruta("no/hay/carpeta.ZLT")), 1);
  const std::vector<uint8_t> antes = leer_fichero(doc);
  // Changed so that the document no longer matches its file; a save that went through in spite of
  // the fault would then show in the comparison below.
  g_doc_actual->color_fondo ^= 0xFF;
  fijar_fallo_escritura({.en_byte = 30});
  EXPECT_EQ(v.GuardarArchivoDocumento(doc), 1);
  EXPECT_EQ(v.GuardarArchivoMacro(otra, g_doc_actual->macros[0]), 1);
  // The checks since the fault was set are EXPECT, not ASSERT, so this reset is reached even when
  // one fails and the fault does not spill into later tests.
  fijar_fallo_escritura({});
  EXPECT_EQ(leer_fichero(doc), antes);
  EXPECT_EQ(leer_fichero(otra), fixture_macro().b);
}

// --- The program itself, started on a file ---

// The program, copied into the tests' program folder so that it finds an options file and its
// languages there and asks nothing.
std::string programa() {
  static const std::string copia = [] {
    namespace fs = std::filesystem;
    // The program lies one folder above the tests' own: a test at /b/tests/t gives /b/zolt.
    const fs::path original = fs::canonical("/proc/self/exe").parent_path().parent_path() / "zolt";
    // Not built: the path is returned as it is, and each test that needs the program finds it
    // missing and skips.
    if (!fs::exists(original)) return original.string();
    const std::string destino = carpeta_programa_de_prueba() + "zolt";
    fs::copy_file(original, destino, fs::copy_options::overwrite_existing);
    return destino;
  }();
  return copia;
}

// codigo stays -1 when no result was had and is -2 when the process did not exit normally;
// otherwise it is the exit code. A check for 0 thus fails in both cases.
struct salida_programa {
  int codigo = -1;
  std::string salida, errores;
};

salida_programa ejecutar(const std::string& archivo) {
  QProcess p;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("QT_QPA_PLATFORM", "offscreen");
  env.insert("ZOLT_SALIR_AL_INICIAR", "1");
  p.setProcessEnvironment(env);
  p.start(QString::fromStdString(programa()), {QString::fromStdString(archivo)});
  salida_programa s;
  if (!p.waitForFinished(60000)) {
    // After 60 s the process is killed and codigo is still -1, so a hang fails the test instead of
    // stopping the run.
    p.kill();
    return s;
  }
  s.codigo = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -2;
  s.salida = p.readAllStandardOutput().toStdString();
  s.errores = p.readAllStandardError().toStdString();
  return s;
}

// Through the shell, so that the name reaches the program as the bytes given.
salida_programa ejecutar_en_bruto(const std::string& programa_y_archivos) {
  // Both streams arrive in salida and errores stays empty, so tests that use this function look
  // for "mensaje:" in salida, and those that use ejecutar() look for it in errores. A hang is cut
  // by timeout after 60 s, which gives the code 124.
  const std::string orden = "ZOLT_SALIR_AL_INICIAR=1 QT_QPA_PLATFORM=offscreen timeout 60 " +
                            programa_y_archivos + " 2>&1";
  salida_programa s;
  FILE* f = ::popen(orden.c_str(), "r");
  if (!f) return s;
  char trozo[4096];
  size_t n = 0;
  while ((n = std::fread(trozo, 1, sizeof trozo, f)) > 0) s.salida.append(trozo, n);
  const int estado = ::pclose(f);
  s.codigo = WIFEXITED(estado) ? WEXITSTATUS(estado) : -2;
  return s;
}

// Single quotes keep the shell from interpreting anything inside; s itself must hold no single
// quote, which would end them early.
std::string entre_comillas(const std::string& s) { return "'" + s + "'"; }

// A first start with no language file says so and ends before the loop, writing nothing.
TEST_F(Archivos, ElProgramaSinIdiomasTerminaAlIniciar) {
  if (!std::filesystem::exists(programa())) GTEST_SKIP() << "no program at " << programa();
  namespace fs = std::filesystem;
  // A folder of its own with an empty languages folder: the shared test folder has languages and
  // an options file, which would hide this case.
  const std::string solo = ruta("solo");
  fs::create_directories(solo + "/languages");
  fs::copy_file(programa(), solo + "/zolt");
  const salida_programa a = ejecutar_en_bruto(entre_comillas(solo + "/zolt"));
  EXPECT_EQ(a.codigo, 0) << a.salida;
  EXPECT_NE(a.salida.find("mensaje: No se encuentran ficheros de lenguaje"), std::string::npos)
      << a.salida;
  EXPECT_EQ(a.salida.find("documentos:"), std::string::npos) << a.salida;
  EXPECT_FALSE(fs::exists(solo + "/zolt.ini"));
}

TEST_F(Archivos, ElProgramaAbreUnNombreQueNoEsUtf8YNoSeBloqueaEnUnaTuberia) {
  if (!std::filesystem::exists(programa())) GTEST_SKIP() << "no program at " << programa();
  const std::string raro = ruta("lat\xf1.ZLT");
  escribir_fichero(raro, fixture_documento().b);
  const salida_programa a =
      ejecutar_en_bruto(entre_comillas(programa()) + " " + entre_comillas(raro));
  EXPECT_EQ(a.codigo, 0) << a.salida;
  EXPECT_NE(a.salida.find("documentos: 1; elementos: 20; macros: 2"), std::string::npos)
      << a.salida;
  EXPECT_EQ(a.salida.find("mensaje:"), std::string::npos) << a.salida;

  // A pipe with no writer once held open() for ever; a missing path named no file.
  const std::string tuberia = ruta("tuberia.ZLT");
  ASSERT_EQ(::mkfifo(tuberia.c_str(), 0600), 0);
  // A wait on the pipe would run into the 60 s limit and leave codigo at -1.
  const salida_programa t = ejecutar(tuberia);
  EXPECT_EQ(t.codigo, 0) << t.errores;
  EXPECT_NE(t.errores.find("mensaje: \"" + tuberia + "\" no es un archivo"), std::string::npos)
      << t.errores;
  // After a refusal the program still has one document, with nothing in it, and ends with code 0.
  EXPECT_NE(t.salida.find("documentos: 1; elementos: 0; macros: 0"), std::string::npos) << t.salida;
  const salida_programa f = ejecutar(ruta("no_esta.ZLT"));
  EXPECT_EQ(f.codigo, 0) << f.errores;
  EXPECT_NE(f.errores.find("mensaje: No se encuentra el archivo \"" + ruta("no_esta.ZLT")),
            std::string::npos)
      << f.errores;
}

// The checking tool prints a verdict for every argument and never stops on one.
TEST_F(Archivos, ElLectorDeComprobacionSigueTrasCadaRechazo) {
  const std::string lector =
      (std::filesystem::canonical("/proc/self/exe").parent_path() / "lector_archivo").string();
  if (!std::filesystem::exists(lector)) GTEST_SKIP() << "no checking tool at " << lector;
  const std::string raro = ruta("lat\xf1.ZLT");
  escribir_fichero(raro, fixture_documento().b);
  const std::string tuberia = ruta("tuberia.ZLT");
  ASSERT_EQ(::mkfifo(tuberia.c_str(), 0600), 0);
  const std::string carpeta = dir.path().toStdString();
  const std::string falta = ruta("no_esta.ZLT");
  std::string orden = entre_comillas(lector);
  // The good file comes last, so its ok shows that the tool went on past all three refusals.
  for (const std::string& a : {carpeta, falta, tuberia, raro}) orden += " " + entre_comillas(a);
  const salida_programa s = ejecutar_en_bruto(orden);
  EXPECT_EQ(s.codigo, 0) << s.salida;
  // The whole output is compared, so a missing, extra or misplaced line fails too.
  EXPECT_EQ(s.salida, carpeta + ": refused\n" + falta + ": refused\n" + tuberia + ": refused\n" +
                          raro + ": ok\n");
}

TEST_F(Archivos, ElProgramaAbreUnDocumentoYRechazaUnArchivoMalo) {
  if (!std::filesystem::exists(programa())) GTEST_SKIP() << "no program at " << programa();
  const std::string bueno = ruta("figura.ZLT");
  escribir_fichero(bueno, fixture_documento().b);
  const salida_programa a = ejecutar(bueno);
  EXPECT_EQ(a.codigo, 0) << a.errores;
  EXPECT_NE(a.salida.find("documentos: 1; elementos: 20; macros: 2"), std::string::npos)
      << a.salida;
  EXPECT_EQ(a.errores.find("mensaje:"), std::string::npos) << a.errores;
  EXPECT_EQ(leer_fichero(bueno), fixture_documento().b);  // opening leaves the file alone

  const std::string mac = ruta("medio.MAC");
  escribir_fichero(mac, fixture_macro().b);
  const salida_programa m = ejecutar(mac);
  EXPECT_EQ(m.codigo, 0) << m.errores;
  EXPECT_NE(m.salida.find("documentos: 1; elementos: 0; macros: 1"), std::string::npos) << m.salida;

  const std::string malo = ruta("mala.ZLT");
  std::vector<uint8_t> b = fixture_documento().b;
  // Two kinds of damage: one byte inverted twenty from the end, then the last three cut off, which
  // leaves the inverted byte in place.
  b[b.size() - 20] ^= 0xFF;
  b.resize(b.size() - 3);
  escribir_fichero(malo, b);
  const salida_programa r = ejecutar(malo);
  EXPECT_EQ(r.codigo, 0) << r.errores;
  EXPECT_NE(r.errores.find("mensaje: no es un archivo válido"), std::string::npos) << r.errores;
  EXPECT_NE(r.salida.find("documentos: 1; elementos: 0; macros: 0"), std::string::npos) << r.salida;
  EXPECT_EQ(leer_fichero(malo), b);
}

}  // namespace
