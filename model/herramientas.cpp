// The signature table of the tools.
#include "model/herramientas.h"

#include <initializer_list>
#include <utility>

// Keeps a count for each pair of tool and element kind, and turns a row of those counts into
// yes/no flags of accepted kinds. The compact list kFirmas is the source:
// iniciar_firmas_herramientas expands its ranges into a full row and stores it through
// FijarFirmaHerramienta for each tool listed. A static initialiser does this before main. The
// conversion and copy functions work on arrays passed by the caller, and preparar_filtro_de_clase
// builds its flags from a kind alone, without the table.
int16_t g_firma_herramientas[NUM_HERRAMIENTAS][NUM_CLASES];
int16_t g_entradas_restantes[NUM_CLASES];
int32_t g_clases_aceptadas[NUM_CLASES];

namespace {

// Both ends are inclusive, so {8, 8, 1} covers kind 8 alone.
struct tramo {  // kinds desde..hasta get the count
  int desde, hasta;
  int16_t cuenta;
};

// Tools with identical signatures share one entry. An empty range list gives a row of zeros, as
// for tools 47 and 52.
struct fila_firma {
  std::initializer_list<int> herramientas;
  std::initializer_list<tramo> tramos;
};

// Kinds 1-6, 8, 13, 18 and 20: the curves a point can be made on at the first click.
#define CURVAS_1 {1, 6, 1}, {8, 8, 1}, {13, 13, 1}, {18, 18, 1}, {20, 20, 1}

// Kinds outside the ranges count zero. Tool 4, for example, gets 5 for kind 0, 1 for each kind in
// CURVAS_1 and 0 elsewhere. Tool 49 has no entry, so its row stays zero.
const fila_firma kFirmas[] = {
    {{0, 53, 55, 56, 57}, {{0, 18, 1}, {20, 22, 1}}},
    {{1}, {CURVAS_1}},
    {{2, 3, 5, 9, 11, 14, 16}, {{0, 0, 2}, CURVAS_1}},
    {{4}, {{0, 0, 5}, CURVAS_1}},
    {{6, 12, 13, 15}, {{0, 0, 3}, CURVAS_1}},
    {{7, 8, 10, 37}, {{0, 6, 1}, {8, 8, 1}, {13, 13, 1}, {18, 18, 1}, {20, 20, 1}}},
    {{17}, {{1, 6, 2}, {8, 8, 2}, {18, 18, 2}, {13, 13, 1}}},
    {{18}, {{0, 6, 1}, {8, 8, 1}, {18, 18, 1}}},
    {{19, 20, 21, 22, 23}, {{0, 6, 1}, {13, 13, 1}, {18, 18, 1}}},
    {{24}, {{0, 0, 1}, {5, 5, 1}}},
    {{25, 26}, {{1, 4, 1}, {13, 13, 1}}},
    {{27, 28, 29, 30, 44}, {{0, 0, 1}}},
    {{31}, {{11, 11, 1}, {16, 16, 1}}},
    {{32, 39}, {{13, 13, 1}}},
    {{33}, {{0, 0, 1}, {3, 6, 1}}},
    {{34}, {{0, 0, 1}, {7, 7, 1}}},
    {{35}, {{4, 5, 1}}},
    {{36}, {{1, 4, 1}}},
    {{38}, {{0, 1, 1}, {5, 5, 1}, {18, 18, 1}}},
    {{40, 41, 42}, {{11, 12, 1}, {16, 16, 1}}},
    {{43}, {{12, 12, 1}}},
    {{45}, {{0, 6, 1}, {8, 8, 1}, {13, 13, 1}, {18, 18, 1}, {22, 22, 1}}},
    {{46}, {{0, 2, 1}, {5, 5, 1}, {11, 11, 1}}},
    {{47, 52}, {}},
    {{48}, {{11, 11, 1}, {14, 14, 1}, {16, 16, 1}}},
    {{50}, {{0, 3, 1}, {5, 6, 1}, {11, 13, 1}, {18, 18, 1}, {20, 20, 1}}},
    {{51}, {{0, 8, 1}, {11, 13, 1}, {15, 18, 1}, {20, 22, 1}}},
    {{54}, {{0, 0, 1}, {3, 3, 1}}},
    {{58}, {{9, 12, 1}, {14, 17, 1}, {21, 21, 1}}},
    {{59, 61}, {{0, 18, 1}, {20, 21, 1}}},
    {{60, 62}, {{4, 5, 1}, {9, 12, 1}, {14, 17, 1}, {21, 21, 1}}},
    {{63, 64, 65, 66}, {{0, 0, 1}, {20, 20, 1}}},
    {{67, 68, 69, 70}, {{1, 6, 1}, {8, 8, 1}, {13, 13, 1}, {18, 18, 1}}},
    {{71, 72, 73}, {{7, 7, 1}}},
};
#undef CURVAS_1

}  // namespace

// A tool number out of range is ignored. The intersection kind is stored as 0 whatever the caller
// passes.
void FijarFirmaHerramienta(int herramienta, const int16_t (&cuentas)[NUM_CLASES]) {
  if (herramienta < 0 || herramienta >= NUM_HERRAMIENTAS) return;
  for (int k = 0; k < NUM_CLASES; ++k)
    g_firma_herramientas[herramienta][k] = k == CLASE_INTERSECCION ? 0 : cuentas[k];
}

void iniciar_firmas_herramientas() {
  // Clearing first means a repeated call also discards rows set separately through
  // FijarFirmaHerramienta.
  for (auto& fila : g_firma_herramientas)
    for (int16_t& c : fila) c = 0;
  for (const fila_firma& f : kFirmas) {
    int16_t cuentas[NUM_CLASES] = {};
    // The kinds index the row directly, so hasta must stay below NUM_CLASES. Where ranges overlap,
    // the later one wins.
    for (const tramo& t : f.tramos)
      for (int k = t.desde; k <= t.hasta; ++k) cuentas[k] = t.cuenta;
    for (int h : f.herramientas) FijarFirmaHerramienta(h, cuentas);
  }
}

// Only the sign of a count matters here: 5 and 1 both give 1, while zero or less gives 0.
void calcular_clases_aceptadas(int32_t (&aceptadas)[NUM_CLASES], const int16_t (&fila)[NUM_CLASES]) {
  for (int k = 0; k < NUM_CLASES; ++k) aceptadas[k] = fila[k] > 0 ? 1 : 0;
}

void copiar_firma_herramienta(int16_t (&destino)[NUM_CLASES], const int16_t (&fila)[NUM_CLASES]) {
  for (int k = 0; k < NUM_CLASES; ++k) destino[k] = fila[k];
}

void preparar_filtro_de_clase(int32_t clase, int32_t (&aceptadas)[NUM_CLASES]) {
  for (int32_t& a : aceptadas) a = 0;
  switch (clase) {
    case CLASE_PUNTO:
      // A point filter is wider than its own kind: it takes kinds 0 to 6 and the conic.
      for (int k = 0; k <= 6; ++k) aceptadas[k] = 1;
      aceptadas[CLASE_CONICA] = 1;
      break;
    case CLASE_RECTA:
      aceptadas[CLASE_RECTA] = 1;
      aceptadas[CLASE_EJES] = 1;
      break;
    case CLASE_NUMERO:
      aceptadas[CLASE_NUMERO] = 1;
      aceptadas[CLASE_COORDENADAS] = 1;
      break;
    default:
      // Other kinds accept only themselves. A kind out of range leaves every flag at 0, so nothing
      // is accepted.
      if (clase >= 0 && clase < NUM_CLASES) aceptadas[clase] = 1;
      break;
  }
}

namespace {
// Filled before main too, so the model and its tests find the table ready.
const bool kFirmasListas = (iniciar_firmas_herramientas(), true);
}  // namespace
