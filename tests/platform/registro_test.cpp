// The registry layer: values come back byte for byte, missing and foreign values read as none,
// a key goes with all its values, a failed write says so, and the keys sit under
// "Software/ZOLT/ZOLT3".
#include "platform/registro.h"

#include <gtest/gtest.h>

#include <QSettings>
#include <QTemporaryDir>
#include <fstream>

namespace {

// Drives the registry layer against an INI file in a temporary folder that belongs to one test.
// SetUp points the layer at that file and TearDown takes it off again, because the choice of file
// is state the layer keeps between calls. The tests mostly write and read through the layer
// itself. Two of them go round it: one plants raw text with escribir_a_mano, the other opens the
// same file with its own QSettings to see the stored paths.
class Registro : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure here makes gtest skip the test body, so no test runs against a folder that
    // was not created.
    ASSERT_TRUE(carpeta.isValid());
    archivo = carpeta.path().toStdString() + "/registro.ini";
    fijar_archivo_registro(archivo);
  }
  void TearDown() override { fijar_archivo_registro(""); }
  void escribir_a_mano(const std::string& texto) {
    // The unnamed stream closes at the end of the statement, so the text is on disk before the
    // next read; whatever the file held is replaced.
    std::ofstream(archivo, std::ios::binary) << texto;
  }
  QTemporaryDir carpeta;
  std::string archivo;
};

TEST_F(Registro, ValuesComeBackByteForByte) {
  // Each value holds something an INI file could alter: separators, trailing spaces, percent
  // escapes, or the "@ByteArray(" and "@String(" forms QSettings gives a meaning. The last one
  // passes its length, 3, so that the NUL in the middle does not cut it to "a".
  const std::string valores[] = {
      "/home/ana/figura.ZLT",
      "/tmp/a\xf1o/\xff\xfe.ZLT",  // not UTF-8
      std::string(5000, 'x'),     "/tmp/a & b; c=d, e\n\tf  ", "@ByteArray(/tmp/x)", "@String(y)",
      "%41%20\\\\\"q\"",          std::string("a\0b", 3),
  };
  int n = 0;
  for (const std::string& v : valores) {
    const std::string nombre = "File" + std::to_string(n++);
    ASSERT_TRUE(EscribirValorRegistro("Recent Files", nombre, v));
    const auto leido = LeerValorRegistro("Recent Files", nombre);
    ASSERT_TRUE(leido.has_value()) << nombre;
    EXPECT_EQ(*leido, v) << nombre;
  }
}

TEST_F(Registro, MissingAndForeignValuesReadAsNone) {
  EXPECT_FALSE(LeerValorRegistro("Recent Files", "File0"));
  // In this format a backslash separates key levels and %20 is a space, so the first entry is
  // Software/ZOLT/ZOLT3/Recent Files/File0.
  escribir_a_mano(
      "[Software]\n"
      "ZOLT\\ZOLT3\\Recent%20Files\\File0=/tmp/typed by hand.ZLT\n"
      "ZOLT\\ZOLT3\\Recent%20Files\\File1=a, b\n"
      "ZOLT\\ZOLT3\\Recent%20Files\\File2=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x5)\n");
  EXPECT_EQ(LeerValorRegistro("Recent Files", "File0").value_or("-"), "/tmp/typed by hand.ZLT");
  // A list and a number are not a path.
  EXPECT_FALSE(LeerValorRegistro("Recent Files", "File1"));
  EXPECT_FALSE(LeerValorRegistro("Recent Files", "File2"));
}

TEST_F(Registro, KeysLiveUnderTheProgramsKeyAndTheDefaultValueHasItsName) {
  ASSERT_TRUE(EscribirValorRegistro("Last Dir", "", "/tmp/d"));
  ASSERT_TRUE(EscribirValorRegistro("Recent Files", "File3", "/tmp/f"));
  QSettings s(QString::fromStdString(archivo), QSettings::IniFormat);
  EXPECT_EQ(s.value("Software/ZOLT/ZOLT3/Last Dir/Default").toByteArray(), "/tmp/d");
  EXPECT_EQ(s.value("Software/ZOLT/ZOLT3/Recent Files/File3").toByteArray(), "/tmp/f");
}

TEST_F(Registro, DeletingAKeyTakesAllItsValuesAndNothingElse) {
  for (const char* n : {"File0", "File1", "File9"})
    ASSERT_TRUE(EscribirValorRegistro("Recent Files", n, "/tmp/x"));
  ASSERT_TRUE(EscribirValorRegistro("Last Dir", "", "/tmp"));
  ASSERT_TRUE(BorrarClaveRegistro("Recent Files"));
  for (const char* n : {"File0", "File1", "File9"})
    EXPECT_FALSE(LeerValorRegistro("Recent Files", n)) << n;
  EXPECT_EQ(LeerValorRegistro("Last Dir", "").value_or("-"), "/tmp");
}

TEST_F(Registro, AFailedWriteSaysSo) {
  // The settings file would sit inside a regular file.
  const std::string bloqueo = carpeta.path().toStdString() + "/no_es_carpeta";
  std::ofstream(bloqueo) << "x";
  // No folder can be made below a regular file, so the write fails even for a user whom
  // permissions would not stop.
  fijar_archivo_registro(bloqueo + "/registro.ini");
  EXPECT_FALSE(EscribirValorRegistro("Recent Files", "File0", "/tmp/x"));
  // The refused value must not linger in memory and read back as if stored.
  EXPECT_FALSE(LeerValorRegistro("Recent Files", "File0"));
}

}  // namespace
