// The tools' input signatures and the accepted kinds they give.
#include "model/herramientas.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// One tool of every group of the signature table; digit k is the count of kind k.
const struct {
  // Row index in g_firma_herramientas.
  int herramienta;
  const char* fila;
} kFilas[] = {
    {0, "11111111111111111110111"},
    {1, "01111110100001000010100"},
    {2, "21111110100001000010100"},
    {4, "51111110100001000010100"},
    {6, "31111110100001000010100"},
    {7, "11111110100001000010100"},
    {17, "02222220200001000020000"},
    {18, "11111110100000000010000"},
    {19, "11111110000001000010000"},
    {24, "10000100000000000000000"},
    {25, "01111000000001000000000"},
    {27, "10000000000000000000000"},
    {31, "00000000000100001000000"},
    {32, "00000000000001000000000"},
    {33, "10011110000000000000000"},
    {34, "10000001000000000000000"},
    {35, "00001100000000000000000"},
    {36, "01111000000000000000000"},
    {38, "11000100000000000010000"},
    {40, "00000000000110001000000"},
    {43, "00000000000010000000000"},
    {45, "11111110100001000010001"},
    {46, "11100100000100000000000"},
    {47, "00000000000000000000000"},
    {48, "00000000000100101000000"},
    {49, "00000000000000000000000"},
    {50, "11110110000111000010100"},
    {51, "11111111100111011110111"},
    {54, "10010000000000000000000"},
    {58, "00000000011110111100010"},
    {59, "11111111111111111110110"},
    {60, "00001100011110111100010"},
    {63, "10000000000000000000100"},
    {67, "01111110100001000010000"},
    {71, "00000001000000000000000"},
};

// Writes a tool's row in the form used by kFilas, so a mismatch shows which kind differs. One
// character per kind works only for counts from 0 to 9; the largest in the table above is 5.
std::string fila_de(int h) {
  std::string s;
  for (int k = 0; k < NUM_CLASES; ++k) s += static_cast<char>('0' + g_firma_herramientas[h][k]);
  return s;
}

TEST(Firmas, UnaHerramientaDeCadaGrupo) {
  for (const auto& f : kFilas) EXPECT_EQ(fila_de(f.herramienta), f.fila) << f.herramienta;
  // Tools of one group share their row.
  for (int h : {53, 55, 56, 57}) EXPECT_EQ(fila_de(h), fila_de(0));
  // These share row 2, whose first digit is 2: they take two of kind 0, while tools 4 and 6 differ
  // from them only in taking five and three.
  for (int h : {3, 5, 9, 11, 14, 16}) EXPECT_EQ(fila_de(h), fila_de(2));
  for (int h : {70, 69, 68}) EXPECT_EQ(fila_de(h), fila_de(67));
}

TEST(Firmas, CasosLimite) {
  // Left uninitialised: the checks hold only if calcular_clases_aceptadas writes all NUM_CLASES
  // entries, zeros included.
  int32_t a[NUM_CLASES];
  // Zoom and text pick nothing.
  for (int h : {HERR_ZOOM, HERR_TEXTO}) {
    calcular_clases_aceptadas(a, g_firma_herramientas[h]);
    for (int k = 0; k < NUM_CLASES; ++k) EXPECT_EQ(a[k], 0) << h << " " << k;
  }
  // The intersection tool takes two curves of one kind, but one set of axes.
  EXPECT_EQ(g_firma_herramientas[HERR_INTERSECCION][CLASE_CIRCUNFERENCIA], 2);
  EXPECT_EQ(g_firma_herramientas[HERR_INTERSECCION][CLASE_EJES], 1);
  // The macro tool's row is all 0: its kinds come from the macro.
  for (int k = 0; k < NUM_CLASES; ++k) EXPECT_EQ(g_firma_herramientas[HERR_MACRO][k], 0);
}

TEST(Firmas, NingunaAceptaLaInterseccionOfrecida) {
  for (int h = 0; h < NUM_HERRAMIENTAS; ++h) EXPECT_EQ(g_firma_herramientas[h][CLASE_INTERSECCION], 0);
  // Asks for one of every kind, CLASE_INTERSECCION included. FijarFirmaHerramienta must still
  // store 0 there, so the rule holds for rows set at run time as well as for the initial ones.
  int16_t todo[NUM_CLASES];
  for (int16_t& c : todo) c = 1;
  FijarFirmaHerramienta(HERR_ZOOM, todo);
  EXPECT_EQ(g_firma_herramientas[HERR_ZOOM][CLASE_INTERSECCION], 0);
  // The table is global and the zoom row has just been overwritten. Rebuilding it keeps the change
  // from reaching tests that run later in the same process, and the next check confirms that the
  // row is all 0 again.
  iniciar_firmas_herramientas();
  EXPECT_EQ(fila_de(HERR_ZOOM), std::string(NUM_CLASES, '0'));
}

TEST(Firmas, ClasesAceptadas) {
  int32_t a[NUM_CLASES];
  // Acceptance is a yes or no per kind: a count of 2, as for circles here, becomes 1.
  calcular_clases_aceptadas(a, g_firma_herramientas[HERR_INTERSECCION]);
  for (int k = 0; k < NUM_CLASES; ++k)
    EXPECT_EQ(a[k], g_firma_herramientas[HERR_INTERSECCION][k] > 0 ? 1 : 0) << k;
  calcular_clases_aceptadas(a, g_firma_herramientas[HERR_TEXTO]);
  for (int k = 0; k < NUM_CLASES; ++k) EXPECT_EQ(a[k], 0);
  int16_t copia[NUM_CLASES];
  // The copy keeps the counts themselves, so the two points of a segment stay 2 and are not
  // reduced to a flag.
  copiar_firma_herramienta(copia, g_firma_herramientas[HERR_SEGMENTO]);
  EXPECT_EQ(copia[CLASE_PUNTO], 2);
}

TEST(Firmas, FiltroDeMacroPorClase) {
  const struct {
    // Kind of one macro input. The filter may accept more than that kind: CLASE_RECTA also has
    // digit 13, the one digit set for CLASE_EJES, but axes do not accept a line in return.
    // CLASE_PUNTO accepts kinds 0 to 6 and 18.
    int clase;
    const char* aceptadas;
  } casos[] = {
      {CLASE_PUNTO, "11111110000000000010000"},
      {CLASE_RECTA, "01000000000001000000000"},
      {CLASE_NUMERO, "00000000000100001000000"},
      {CLASE_EJES, "00000000000001000000000"},
      {CLASE_BITMAP, "00000000000000000000001"},
      // A kind read from a macro file may be anything: it accepts nothing.
      {-1, "00000000000000000000000"},
      {NUM_CLASES, "00000000000000000000000"},
      {32767, "00000000000000000000000"},
  };
  for (const auto& c : casos) {
    // Uninitialised on purpose of the check below: a kind outside 0 to NUM_CLASES - 1 must still
    // fill the whole array with zeros, not return early and leave it unwritten.
    int32_t a[NUM_CLASES];
    preparar_filtro_de_clase(c.clase, a);
    std::string s;
    for (int k = 0; k < NUM_CLASES; ++k) s += static_cast<char>('0' + a[k]);
    EXPECT_EQ(s, c.aceptadas) << c.clase;
  }
}

}  // namespace
