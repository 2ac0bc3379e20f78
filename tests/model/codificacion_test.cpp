// Text conversion at the file boundary: which bytes are written, what comes back, cutting.
#include "model/codificacion.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Codificacion, LoEscritoYLoQueVuelve) {
  struct caso {
    const char* texto;
    std::string bytes;
  };
  const caso casos[] = {
      {"", ""},
      {"abc 123", "abc 123"},
      {"é", "\xE9"},
      {"Ángulo ñ ü", "\xC1ngulo \xF1 \xFC"},
      {"€ ‰ Œ ™ ž", "\x80 \x89 \x8C \x99 \x9E"},
      {"\xC2\x81\xC2\x8D", "\x81\x8D"},  // the bytes Windows leaves unassigned still round-trip
      // In Windows-1252 these are C3 A9, which would read back as "é": written as UTF-8.
      {"Ã©", "\xC3\x83\xC2\xA9"},
      {"Ã© y Ã±", "\xC3\x83\xC2\xA9 y \xC3\x83\xC2\xB1"},
      // Some 1252 bytes that are not UTF-8 as a whole stay 1252.
      {"Ã© é", "\xC3\xA9 \xE9"},
      {"中", "\xE4\xB8\xAD"},
      {"é 中", "\xC3\xA9 \xE4\xB8\xAD"},
      {"😀", "\xF0\x9F\x98\x80"},
  };
  for (const caso& c : casos) {
    SCOPED_TRACE(c.texto);
    EXPECT_EQ(texto_para_archivo(c.texto), c.bytes);
    EXPECT_EQ(texto_desde_archivo(c.bytes), c.texto);
  }
}

TEST(Codificacion, LecturaDeBytesQueNoSonUtf8) {
  struct caso {
    std::string bytes;
    const char* texto;
  };
  const caso casos[] = {
      {"\xC3", "Ã"},                        // cut sequence
      {"\xC0\xAF", "À¯"},                   // overlong
      {"\xED\xA0\x80", "í\xC2\xA0€"},       // surrogate
      {"\xF4\x90\x80\x80", "ô\xC2\x90€€"},  // above U+10FFFF
      {"\xE9t\xE9", "été"},
  };
  for (const caso& c : casos) {
    SCOPED_TRACE(c.bytes);
    EXPECT_EQ(texto_desde_archivo(c.bytes), c.texto);
  }
  const std::string con_nulo("a\0b", 3);
  EXPECT_EQ(texto_desde_archivo(con_nulo), con_nulo);
}

// Whatever a file holds, what is read is written so that it reads back the same: every string
// of one and two bytes.
TEST(Codificacion, TodoLoLeidoSeReescribeIgual) {
  for (int a = 0; a < 256; ++a)
    for (int b = -1; b < 256; ++b) {
      std::string bytes(1, static_cast<char>(a));
      if (b >= 0) bytes += static_cast<char>(b);
      const std::string texto = texto_desde_archivo(bytes);
      ASSERT_TRUE(es_utf8_valido(texto)) << a << ' ' << b;
      ASSERT_EQ(texto_desde_archivo(texto_para_archivo(texto)), texto) << a << ' ' << b;
    }
  // Text that is not UTF-8 inside the program is taken byte by byte as Windows-1252.
  EXPECT_EQ(texto_desde_archivo(texto_para_archivo("\xE9t\xE9")), "été");
}

// A text cut to the limit never splits a character and reads back as a prefix of itself.
TEST(Codificacion, CorteEnUnLimiteDeCaracter) {
  const std::string a998(998, 'a');
  const std::string a997(997, 'a');
  std::string eses;
  for (int i = 0; i < 1000; ++i) eses += "é";
  std::string chinos = "a";
  for (int i = 0; i < 500; ++i) chinos += "中";
  struct caso {
    std::string texto;
    size_t tam;
  };
  const caso casos[] = {
      {eses, 999},               // 1252, one byte each
      {chinos, 997},             // UTF-8: 1 + 332 x 3
      {a998 + "Ã©", 999},        // 1252 cut to "...Ã": not UTF-8, stays 1252
      {"Ã©" + a997 + "é", 999},  // 1252 cut would be UTF-8: written as UTF-8 and cut
      {std::string(999, 'z'), 999},
      {std::string(5000, 'z'), 999},
  };
  for (const caso& c : casos) {
    SCOPED_TRACE(c.texto.substr(0, 8));
    const std::string b = texto_para_archivo(c.texto, 999);
    EXPECT_EQ(b.size(), c.tam);
    const std::string vuelta = texto_desde_archivo(b);
    EXPECT_EQ(c.texto.compare(0, vuelta.size(), vuelta), 0);
    EXPECT_EQ(texto_para_archivo(vuelta, 999), b);
  }
  EXPECT_EQ(texto_para_archivo("abc", 0), "");
}

TEST(Codificacion, CortarUtf8YValidez) {
  EXPECT_EQ(cortar_utf8("a中b", 3), "a");
  EXPECT_EQ(cortar_utf8("a中b", 4), "a中");
  EXPECT_EQ(cortar_utf8("abc", 10), "abc");
  EXPECT_EQ(cortar_utf8("\xFF\xFF\xFF", 2), "\xFF\xFF");  // stray bytes count one each
  EXPECT_EQ(cortar_utf8("😀", 3), "");
  EXPECT_TRUE(es_utf8_valido(""));
  EXPECT_TRUE(es_utf8_valido("ñ中😀"));
  EXPECT_TRUE(es_utf8_valido("\xF4\x8F\xBF\xBF"));
  EXPECT_FALSE(es_utf8_valido("\xE0\x9F\xBF"));  // overlong three-byte form
  EXPECT_FALSE(es_utf8_valido("\xF0\x8F\xBF\xBF"));
  EXPECT_FALSE(es_utf8_valido("\xE2\x82"));
  EXPECT_FALSE(es_utf8_valido("\x80"));
  EXPECT_FALSE(es_utf8_valido("\xC1\xBF"));
}

}  // namespace
