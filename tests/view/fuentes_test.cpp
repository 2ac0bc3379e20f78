// Stored fonts and the canvas font: names cut by characters, sizes kept sane, screen scaling.
#include "view/fuentes.h"

#include <gtest/gtest.h>

namespace {

TEST(Fuentes, AplicarYGuardar) {
  tFont t{"Arial", 0x123456, 12, 1, 0, 1, 0};
  fuente_lienzo f;
  aplicar_tfont(f, t);
  EXPECT_EQ(f.nombre, "Arial");
  EXPECT_EQ(f.color, 0x123456);
  EXPECT_EQ(f.tamano, 12);
  EXPECT_TRUE(f.negrita);
  EXPECT_FALSE(f.cursiva);
  EXPECT_TRUE(f.subrayado);
  EXPECT_FALSE(f.tachado);
  tFont u;
  guardar_tfont(u, f);
  EXPECT_EQ(u.nombre, t.nombre);
  EXPECT_EQ(u.negrita, 1);
  EXPECT_EQ(u.subrayado, 1);
  EXPECT_EQ(u.tachado, 0);
  t.cursiva = 7;  // any non-zero flag
  aplicar_tfont(f, t);
  EXPECT_TRUE(f.cursiva);
  fuente_lienzo g;
  copiar_fuente(g, f);
  EXPECT_EQ(g, f);
  tFont v;
  copiar_tfont(v, t);
  // A record copied to a record keeps the raw 7, while the canvas font above reduced it to true.
  EXPECT_EQ(v.cursiva, 7);
  EXPECT_EQ(v.nombre, "Arial");
}

TEST(Fuentes, NombresYTamanosDeArchivo) {
  struct caso {
    std::string nombre;
    int32_t tamano;
    std::string aplicado;
    int tamano_aplicado;
  };
  const std::string cuarenta(40, 'a');
  std::string enes;
  // ñ takes two bytes in UTF-8, so a cut at 31 bytes would split a character; 31 characters are 62
  // bytes.
  for (int i = 0; i < 40; ++i) enes += "ñ";
  std::string enes31;
  for (int i = 0; i < 31; ++i) enes31 += "ñ";
  // Names are cut to 31 characters and sizes held between 1 and 1000; a negative size becomes 1,
  // not its absolute value.
  const caso casos[] = {
      {cuarenta, 10, std::string(31, 'a'), 10},
      {enes, 10, enes31, 10},  // characters, not bytes
      {"Arial", 0, "Arial", 1},
      {"Arial", -12, "Arial", 1},
      {"Arial", 1000000000, "Arial", 1000},
  };
  for (const caso& c : casos) {
    const tFont t{c.nombre, 0, c.tamano};
    fuente_lienzo f;
    aplicar_tfont(f, t);
    EXPECT_EQ(f.nombre, c.aplicado);
    EXPECT_EQ(f.tamano, c.tamano_aplicado) << c.tamano;
    EXPECT_EQ(t.tamano, c.tamano);  // the record keeps what it holds
  }
}

TEST(Fuentes, AjusteALaPantalla) {
  // The size is multiplied by 96 and divided by the screen's pixels per inch, dropping the
  // fraction: 13 at 192 is 6.5 and gives 6. Nothing can be divided by a density of 0, so there the
  // size stays.
  const struct {
    int ppp, tamano, esperado;
  } casos[] = {{96, 10, 10}, {120, 10, 8}, {192, 11, 5}, {192, 13, 6}, {144, 9, 6}, {0, 9, 9}};
  for (auto c : casos) {
    g_pixeles_por_pulgada_pantalla = c.ppp;
    fuente_lienzo f;
    f.tamano = c.tamano;
    ajustar_fuente_pantalla(f);
    EXPECT_EQ(f.tamano, c.esperado) << c.ppp;
  }
  // Global state that outlives this test, so it is set back to 96.
  g_pixeles_por_pulgada_pantalla = 96;
  EXPECT_EQ(primeros_caracteres("añb", 2), "añ");
  EXPECT_EQ(primeros_caracteres("ab", 9), "ab");
}

}  // namespace
