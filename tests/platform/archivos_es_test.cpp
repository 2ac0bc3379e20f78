// Reads of regular files only, and atomic writes: a failure at any step keeps the old file byte
// for byte and leaves no temporary file behind; links are kept; leftovers of killed saves go.
#include "platform/archivos_es.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <filesystem>
#include <fstream>

namespace {

std::vector<uint8_t> bytes(size_t n, uint8_t semilla) {
  std::vector<uint8_t> v(n);
  for (size_t i = 0; i < n; ++i) v[i] = static_cast<uint8_t>(semilla + i * 7);
  return v;
}

size_t ficheros_en(const std::string& dir) {
  size_t n = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir)) ++n;
  return n;
}

class ArchivosEs : public ::testing::Test {
 protected:
  QTemporaryDir tmp;
  std::string dir = tmp.path().toStdString();
  std::string destino = dir + "/figura.ZLT";
  void TearDown() override { fijar_fallo_escritura({}); }
};

TEST_F(ArchivosEs, EscribeYLeeEntero) {
  const std::vector<uint8_t> v = bytes(200000, 3);
  ASSERT_EQ(escribir_archivo_atomico(destino, v), 1);
  std::vector<uint8_t> leido;
  ASSERT_EQ(leer_archivo_entero(destino, leido), 1);
  EXPECT_EQ(leido, v);
  ASSERT_EQ(leer_inicio_archivo(destino, 8, leido), 1);
  EXPECT_EQ(leido, std::vector<uint8_t>(v.begin(), v.begin() + 8));
  EXPECT_EQ(ficheros_en(dir), 1u);
  EXPECT_EQ(leer_archivo_entero(dir + "/no_esta", leido), 0);
  EXPECT_TRUE(leido.empty());
  EXPECT_EQ(leer_archivo_entero(dir, leido), 0);  // a folder is no file
}

TEST_F(ArchivosEs, CadaFalloConservaElArchivoViejo) {
  const std::vector<uint8_t> viejo = bytes(5000, 1);
  const std::vector<uint8_t> nuevo = bytes(9000, 2);
  ASSERT_EQ(escribir_archivo_atomico(destino, viejo), 1);
  struct caso {
    const char* que;
    fallo_escritura fallo;
  };
  const caso casos[] = {
      {"primer byte", {.en_byte = 0}},    {"a medias", {.en_byte = 4321}},
      {"ultimo byte", {.en_byte = 8999}}, {"al vaciar", {.al_vaciar = true}},
      {"al cerrar", {.al_cerrar = true}}, {"al renombrar", {.al_renombrar = true}},
  };
  for (const caso& c : casos) {
    fijar_fallo_escritura(c.fallo);
    EXPECT_EQ(escribir_archivo_atomico(destino, nuevo), 0) << c.que;
    std::vector<uint8_t> leido;
    ASSERT_EQ(leer_archivo_entero(destino, leido), 1) << c.que;
    EXPECT_EQ(leido, viejo) << c.que;
    EXPECT_EQ(ficheros_en(dir), 1u) << c.que;  // no temporary file is left
  }
  // A failure past the end is no failure.
  fijar_fallo_escritura({.en_byte = 9000});
  EXPECT_EQ(escribir_archivo_atomico(destino, nuevo), 1);
  fijar_fallo_escritura({});
  std::vector<uint8_t> leido;
  ASSERT_EQ(leer_archivo_entero(destino, leido), 1);
  EXPECT_EQ(leido, nuevo);
}

TEST_F(ArchivosEs, UnaCarpetaQueNoExisteFallaSinDejarNada) {
  EXPECT_EQ(escribir_archivo_atomico(dir + "/no/esta/figura.ZLT", bytes(10, 0)), 0);
  EXPECT_EQ(escribir_archivo_atomico("", bytes(10, 0)), 0);
  EXPECT_EQ(ficheros_en(dir), 0u);
}

TEST_F(ArchivosEs, UnArchivoDeSoloLecturaSeReemplazaYQuedaEscribible) {
  ASSERT_EQ(escribir_archivo_atomico(destino, bytes(10, 0)), 1);
  ASSERT_EQ(::chmod(destino.c_str(), 0444), 0);
  ASSERT_EQ(escribir_archivo_atomico(destino, bytes(20, 5)), 1);
  struct stat st {};
  ASSERT_EQ(::stat(destino.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0644u);
  std::vector<uint8_t> leido;
  ASSERT_EQ(leer_archivo_entero(destino, leido), 1);
  EXPECT_EQ(leido, bytes(20, 5));
}

std::vector<uint8_t> contenido(const std::string& ruta) {
  std::vector<uint8_t> v;
  EXPECT_EQ(leer_archivo_regular(ruta, v), ARCHIVO_BIEN) << ruta;
  return v;
}

bool es_enlace(const std::string& ruta) {
  struct stat st {};
  return ::lstat(ruta.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

void crear_con_edad(const std::string& ruta, int segundos) {
  std::ofstream(ruta) << "resto";
  const timespec t[2] = {{::time(nullptr) - segundos, 0}, {::time(nullptr) - segundos, 0}};
  ASSERT_EQ(::utimensat(AT_FDCWD, ruta.c_str(), t, 0), 0);
}

// Nothing but a regular file within the ceiling is read; a pipe with no writer answers at once.
TEST_F(ArchivosEs, SoloSeLeenArchivosRegularesDentroDelTecho) {
  const std::string tuberia = dir + "/tuberia.ZLT";
  ASSERT_EQ(::mkfifo(tuberia.c_str(), 0600), 0);
  const std::string enorme = dir + "/enorme.ZLT";
  {
    // Sparse: one byte over the ceiling takes no room on disk.
    const int fd = ::open(enorme.c_str(), O_WRONLY | O_CREAT, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::ftruncate(fd, MAX_TAMANO_ARCHIVO + 1), 0);
    ::close(fd);
  }
  ASSERT_EQ(escribir_archivo_atomico(destino, bytes(100, 1)), 1);
  const struct {
    std::string ruta;
    int64_t techo;
    int fallo;
  } casos[] = {
      {destino, MAX_TAMANO_ARCHIVO, ARCHIVO_BIEN},
      {destino, 100, ARCHIVO_BIEN},
      {destino, 99, ARCHIVO_DEMASIADO_GRANDE},
      {enorme, MAX_TAMANO_ARCHIVO, ARCHIVO_DEMASIADO_GRANDE},
      {dir + "/no_esta.ZLT", MAX_TAMANO_ARCHIVO, ARCHIVO_NO_EXISTE},
      {destino + "/dentro.ZLT", MAX_TAMANO_ARCHIVO, ARCHIVO_NO_EXISTE},
      {"", MAX_TAMANO_ARCHIVO, ARCHIVO_NO_EXISTE},
      {dir, MAX_TAMANO_ARCHIVO, ARCHIVO_NO_REGULAR},
      {tuberia, MAX_TAMANO_ARCHIVO, ARCHIVO_NO_REGULAR},
      {"/dev/zero", MAX_TAMANO_ARCHIVO, ARCHIVO_NO_REGULAR},
      // A regular file whose first read fails (page 0 is never mapped): unreadable, not missing.
      {"/proc/self/mem", MAX_TAMANO_ARCHIVO, ARCHIVO_ILEGIBLE},
  };
  for (const auto& c : casos) {
    std::vector<uint8_t> leido{1, 2, 3};
    EXPECT_EQ(leer_archivo_regular(c.ruta, leido, SIZE_MAX, c.techo), c.fallo) << c.ruta;
    EXPECT_EQ(leido.size(), c.fallo == ARCHIVO_BIEN ? 100u : 0u) << c.ruta;
  }
  std::vector<uint8_t> leido;
  EXPECT_EQ(leer_inicio_archivo(tuberia, 8, leido), 0);
  EXPECT_EQ(leer_inicio_archivo(enorme, 8, leido), 0);  // its kind is not read either
}

// What cannot be opened again is not written: the old file stays.
TEST_F(ArchivosEs, NoSeGuardaLoQuePasaDelTecho) {
  ASSERT_EQ(escribir_archivo_atomico(destino, bytes(40, 1)), 1);
  EXPECT_EQ(escribir_archivo_atomico(destino, bytes(51, 2), 50), 0);
  EXPECT_EQ(contenido(destino), bytes(40, 1));
  EXPECT_EQ(ficheros_en(dir), 1u);
  EXPECT_EQ(escribir_archivo_atomico(destino, bytes(50, 2), 50), 1);
  EXPECT_EQ(contenido(destino), bytes(50, 2));
}

// A link is kept and the file it names is replaced, beside itself; a dangling link creates it.
TEST_F(ArchivosEs, GuardarEnUnEnlaceEscribeSuDestino) {
  const std::string otra = dir + "/otra";
  ASSERT_TRUE(std::filesystem::create_directory(otra));
  const std::string real = otra + "/real.ZLT", enlace = dir + "/enlace.ZLT";
  ASSERT_EQ(escribir_archivo_atomico(real, bytes(30, 1)), 1);
  ASSERT_EQ(::symlink("otra/real.ZLT", enlace.c_str()), 0);
  const std::string enlace_de_enlace = dir + "/doble.ZLT";
  ASSERT_EQ(::symlink("enlace.ZLT", enlace_de_enlace.c_str()), 0);

  ASSERT_EQ(escribir_archivo_atomico(enlace, bytes(60, 2)), 1);
  EXPECT_TRUE(es_enlace(enlace));
  EXPECT_EQ(contenido(real), bytes(60, 2));
  ASSERT_EQ(escribir_archivo_atomico(enlace_de_enlace, bytes(70, 3)), 1);
  EXPECT_TRUE(es_enlace(enlace_de_enlace) && es_enlace(enlace));
  EXPECT_EQ(contenido(real), bytes(70, 3));
  EXPECT_EQ(ficheros_en(dir), 3u);   // otra/ and the two links: no temporary file
  EXPECT_EQ(ficheros_en(otra), 1u);  // it was written beside the real file

  const std::string colgante = dir + "/colgante.ZLT";
  ASSERT_EQ(::symlink("otra/nueva.ZLT", colgante.c_str()), 0);
  ASSERT_EQ(escribir_archivo_atomico(colgante, bytes(20, 4)), 1);
  EXPECT_TRUE(es_enlace(colgante));
  EXPECT_EQ(contenido(otra + "/nueva.ZLT"), bytes(20, 4));

  // A failed save through a link keeps the link and the old file.
  fijar_fallo_escritura({.al_renombrar = true});
  EXPECT_EQ(escribir_archivo_atomico(enlace, bytes(90, 5)), 0);
  fijar_fallo_escritura({});
  EXPECT_TRUE(es_enlace(enlace));
  EXPECT_EQ(contenido(real), bytes(70, 3));
  EXPECT_EQ(ficheros_en(otra), 2u);

  const std::string bucle = dir + "/bucle.ZLT";
  ASSERT_EQ(::symlink("bucle.ZLT", bucle.c_str()), 0);
  EXPECT_EQ(escribir_archivo_atomico(bucle, bytes(10, 6)), 0);
  EXPECT_TRUE(es_enlace(bucle));
}

// A killed save leaves ".NAME.zolt-XXXXXX": the next save of that target removes it once it is a
// minute old; younger ones, other targets' and look-alikes stay.
TEST_F(ArchivosEs, UnGuardadoQuitaLosRestosViejosDeSuDestino) {
  const std::string viejo = dir + "/.figura.ZLT.zolt-a1B2c3";
  const std::string joven = dir + "/.figura.ZLT.zolt-x9Y8z7";
  const std::string ajeno = dir + "/.otra.ZLT.zolt-a1B2c3";
  const std::string parecido = dir + "/.figura.ZLT.zolt-a1B2c34";
  crear_con_edad(viejo, 120);
  crear_con_edad(joven, 5);
  crear_con_edad(ajeno, 120);
  crear_con_edad(parecido, 120);
  ASSERT_EQ(escribir_archivo_atomico(destino, bytes(10, 1)), 1);
  EXPECT_FALSE(std::filesystem::exists(viejo));
  EXPECT_TRUE(std::filesystem::exists(joven));
  EXPECT_TRUE(std::filesystem::exists(ajeno));
  EXPECT_TRUE(std::filesystem::exists(parecido));
  EXPECT_EQ(contenido(destino), bytes(10, 1));
}

// The folder is synced after the rename; when that sync fails the file is saved all the same.
TEST_F(ArchivosEs, LaCarpetaSeSincronizaTrasRenombrar) {
  const int64_t antes = carpetas_sincronizadas();
  ASSERT_EQ(escribir_archivo_atomico(destino, bytes(10, 1)), 1);
  EXPECT_EQ(carpetas_sincronizadas(), antes + 1);
  fijar_fallo_escritura({.al_sincronizar_carpeta = true});
  EXPECT_EQ(escribir_archivo_atomico(destino, bytes(20, 2)), 1);
  fijar_fallo_escritura({});
  EXPECT_EQ(carpetas_sincronizadas(), antes + 1);
  EXPECT_EQ(contenido(destino), bytes(20, 2));
  EXPECT_EQ(ficheros_en(dir), 1u);
  // A failed save syncs nothing.
  fijar_fallo_escritura({.al_renombrar = true});
  EXPECT_EQ(escribir_archivo_atomico(destino, bytes(30, 3)), 0);
  fijar_fallo_escritura({});
  EXPECT_EQ(carpetas_sincronizadas(), antes + 1);
}

}  // namespace
