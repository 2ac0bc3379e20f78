// Whole-file reads and atomic writes: a failure at any step keeps the old file byte for byte
// and leaves no temporary file behind.
#include "platform/archivos_es.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QTemporaryDir>
#include <filesystem>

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

}  // namespace
