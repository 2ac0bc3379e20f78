// The binary reader and writer: byte layout, round trips, checked counts, sticky failure.
#include "model/flujo.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

namespace {

// Takes ints so that a braced list of literals such as 0xFE needs no casts; each value keeps its
// low 8 bits.
std::vector<uint8_t> bytes(std::initializer_list<int> v) {
  std::vector<uint8_t> r;
  for (int b : v) r.push_back(static_cast<uint8_t>(b));
  return r;
}

TEST(FlujoEscritor, BytesEnOrdenLittleEndian) {
  escritor_binario w;
  w.escribir_int16(-2);
  w.escribir_int32(0x01020304);
  w.escribir_double(1.0);
  w.escribir_cadena("é");
  w.escribir_cadena("");
  const uint8_t crudos[] = {9, 8};
  w.escribir_bytes(crudos);
  EXPECT_EQ(w.datos(), bytes({0xFE, 0xFF, 0x04, 0x03, 0x02, 0x01, 0, 0, 0, 0, 0, 0, 0xF0,
                              0x3F, 1,    0,    0,    0,    0xE9, 0, 0, 0, 0, 9, 8}));
  EXPECT_EQ(w.tamano(), 25u);
}

TEST(Flujo, IdaYVueltaDeValoresExtremos) {
  const int16_t cortos[] = {0, -1, std::numeric_limits<int16_t>::min(),
                            std::numeric_limits<int16_t>::max()};
  const int32_t enteros[] = {0, -1, std::numeric_limits<int32_t>::min(),
                             std::numeric_limits<int32_t>::max(), 300};
  const double reales[] = {0.0, -0.0, 1e-310, -std::numeric_limits<double>::max(), 0.1, HUGE_VAL};
  escritor_binario w;
  for (int16_t v : cortos) w.escribir_int16(v);
  for (int32_t v : enteros) w.escribir_int32(v);
  for (double v : reales) w.escribir_double(v);
  // Mixes a letter that Windows-1252 has with one it lacks, so the text cannot be stored in that
  // code page and must still come back unchanged.
  w.escribir_cadena("Ángulo 中");
  // The bytes stay in a named vector because the reader works on them in place; a temporary would
  // be gone before the first read.
  const std::vector<uint8_t> d = w.tomar_datos();
  lector_binario r(d);
  for (int16_t v : cortos) {
    // Starts at a value that is not in the list, so a read that reports success without writing is
    // noticed.
    int16_t x = 7;
    ASSERT_TRUE(r.leer_int16(x));
    EXPECT_EQ(x, v);
  }
  for (int32_t v : enteros) {
    int32_t x = 7;
    ASSERT_TRUE(r.leer_int32(x));
    EXPECT_EQ(x, v);
  }
  for (double v : reales) {
    double x = 7;
    ASSERT_TRUE(r.leer_double(x));
    // Compares bit patterns because == treats 0.0 and -0.0 as equal and would miss a lost sign.
    EXPECT_EQ(std::memcmp(&x, &v, sizeof x), 0);
  }
  std::string s;
  ASSERT_TRUE(r.leer_cadena(s));
  EXPECT_EQ(s, "Ángulo 中");
  EXPECT_TRUE(r.al_final());
  EXPECT_TRUE(r.bien());
}

TEST(FlujoLector, UnaLecturaCortaFallaYElFalloSeQueda) {
  const std::vector<uint8_t> d = bytes({1, 2, 3});
  lector_binario r(d);
  int32_t n = 5;
  // Three bytes cannot fill an int32. The failed read zeroes its output and leaves nothing to
  // read, rather than stopping before the three bytes.
  EXPECT_FALSE(r.leer_int32(n));
  EXPECT_EQ(n, 0);
  EXPECT_FALSE(r.bien());
  EXPECT_TRUE(r.al_final());
  EXPECT_EQ(r.restantes(), 0u);
  int16_t c = 5;
  EXPECT_FALSE(r.leer_int16(c));  // two bytes are there, but the reader has failed
  EXPECT_EQ(c, 0);
  std::span<const uint8_t> v;
  // Even a read of zero bytes fails once the reader has failed.
  EXPECT_FALSE(r.leer_bytes(0, v));
  EXPECT_TRUE(v.empty());

  lector_binario q(d);
  EXPECT_TRUE(q.leer_int16(c));
  EXPECT_EQ(c, 0x0201);
  // A caller can put the reader in the failed state itself. One byte is still unread, yet reading
  // it fails, and so does asking whether zero entries fit.
  q.fallar();
  EXPECT_FALSE(q.leer_bytes(1, v));
  EXPECT_FALSE(q.cabe(0, 1));
}

TEST(FlujoLector, NoFinitosSoloCuandoSeAdmiten) {
  const double malos[] = {std::numeric_limits<double>::quiet_NaN(), HUGE_VAL, -HUGE_VAL};
  for (double m : malos) {
    escritor_binario w;
    w.escribir_double(m);
    // A good value follows the bad one, so the second leer_finito would succeed if the first
    // failure did not stick.
    w.escribir_double(2.5);
    const std::vector<uint8_t> d = w.tomar_datos();
    lector_binario r(d);
    double x = 1;
    EXPECT_FALSE(r.leer_finito(x));
    EXPECT_EQ(x, 0.0);
    EXPECT_FALSE(r.leer_finito(x));
    lector_binario q(d);
    // leer_double lets NaN and infinities through without failing, so the reader can go on to the
    // 2.5.
    EXPECT_TRUE(q.leer_double(x));
    EXPECT_TRUE(q.leer_finito(x));
    EXPECT_EQ(x, 2.5);
  }
}

// A count is checked against its limits and against the bytes it needs before anything is
// allocated for it.
TEST(FlujoLector, CuentasFrenteALimitesYBytesRestantes) {
  // A count passes when it lies within its limits, is not negative and n * por_entrada fits in the
  // bytes left: 100 * 4 needs 400, so 400 pass and 399 fail. INT_MAX * 8 would wrap to -8 in 32
  // bits and seem to fit. A negative count fails even when minimo allows it.
  struct caso {
    int32_t n;
    int32_t minimo, maximo;
    size_t por_entrada;
    size_t resto;  // bytes after the count
    bool valido;
  };
  const caso casos[] = {
      {0, 0, 100, 4, 0, true},
      {-1, 0, 100, 4, 400, false},
      {100, 0, 100, 4, 400, true},
      {101, 0, 100, 4, 404, false},
      {100, 0, 100, 4, 399, false},
      {std::numeric_limits<int32_t>::max(), 0, std::numeric_limits<int32_t>::max(), 8, 64, false},
      {std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::min(), 10, 8, 64, false},
      {2, 3, 10000, 48, 1000, false},
      {3, 3, 10000, 48, 144, true},
      {1000000, 0, 2000000, 0, 0, true},  // entries that take no bytes
  };
  for (const caso& c : casos) {
    SCOPED_TRACE(c.n);
    escritor_binario w;
    w.escribir_int32(c.n);
    std::vector<uint8_t> d = w.tomar_datos();
    // Pads with zero bytes; only how many there are matters, since no entry is read.
    d.resize(d.size() + c.resto);
    lector_binario r(d);
    int32_t n = -7;
    EXPECT_EQ(r.leer_cuenta(n, c.minimo, c.maximo, c.por_entrada), c.valido);
    EXPECT_EQ(r.bien(), c.valido);
    EXPECT_EQ(n, c.valido ? c.n : 0);
  }
}

TEST(FlujoLector, CadenasConSuLongitudComprobada) {
  // The longest text accepted is 999 bytes: 1000 fails even with all its bytes present. A negative
  // length and one that runs past the end fail too.
  struct caso {
    int32_t longitud;
    size_t presentes;
    bool valido;
  };
  const caso casos[] = {
      {0, 0, true},
      {3, 3, true},
      {999, 999, true},
      {1000, 1000, false},
      {-1, 10, false},
      {4, 3, false},
      {std::numeric_limits<int32_t>::max(), 8, false},
  };
  for (const caso& c : casos) {
    SCOPED_TRACE(c.longitud);
    escritor_binario w;
    w.escribir_int32(c.longitud);
    std::vector<uint8_t> d = w.tomar_datos();
    d.resize(d.size() + c.presentes, 'x');
    lector_binario r(d);
    // Old contents show that a failed read empties the string instead of leaving it as it was.
    std::string s = "viejo";
    EXPECT_EQ(r.leer_cadena(s), c.valido);
    EXPECT_EQ(s, c.valido ? std::string(static_cast<size_t>(c.longitud), 'x') : "");
    // The caller-read form checks the same.
    lector_binario q(std::span<const uint8_t>(d).subspan(4));
    EXPECT_EQ(q.leer_texto(c.longitud, s), c.valido);
  }
}

TEST(FlujoEscritor, LaCadenaLargaSeCortaALoQueElLectorAdmite) {
  std::string largo;
  for (int i = 0; i < 700; ++i) largo += "ñ中";  // no 1252 form: UTF-8, 5 bytes a pair
  escritor_binario w;
  // Two cut strings in a row check the stored counts: if the first still said 1500, the second
  // would not be found where the reader looks.
  w.escribir_cadena(std::string(1500, 'x'));
  w.escribir_cadena(largo);
  const std::vector<uint8_t> d = w.tomar_datos();
  lector_binario r(d);
  std::string a, b;
  ASSERT_TRUE(r.leer_cadena(a));
  ASSERT_TRUE(r.leer_cadena(b));
  EXPECT_EQ(a, std::string(999, 'x'));
  // The limit falls inside a character: 199 pairs take 995 bytes, the next ñ ends at 997 and the 中
  // after it would need 1000. So the test asks for at most 999 bytes that match the start of the
  // original, not for an exact size.
  EXPECT_LE(b.size(), 999u);
  EXPECT_EQ(largo.compare(0, b.size(), b), 0);
  EXPECT_TRUE(r.al_final());
}

TEST(FlujoLector, BytesSinCopiar) {
  const std::vector<uint8_t> d = bytes({1, 2, 3, 4, 5});
  lector_binario r(d);
  std::span<const uint8_t> v;
  ASSERT_TRUE(r.leer_bytes(2, v));
  // The span points into the source vector, so it is valid only as long as that vector lives and
  // is not reallocated.
  EXPECT_EQ(v.data(), d.data());
  EXPECT_EQ(r.posicion(), 2u);
  EXPECT_TRUE(r.cabe(3, 1));
  EXPECT_FALSE(r.cabe(4, 1));
  EXPECT_FALSE(r.cabe(-1, 1));
  EXPECT_FALSE(r.leer_bytes(4, v));
  EXPECT_FALSE(r.bien());
}

}  // namespace
