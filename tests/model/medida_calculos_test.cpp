// A calculation made again: its measure kind and that of the later calculations built on it
// follow their units; every other number keeps the kind it has.
#include <gtest/gtest.h>

#include <vector>

#include "model/expresiones.h"
#include "model/medidas.h"
#include "tests/comun/construccion.h"

namespace {

funcion* calculo(documento_de_prueba& f, const char* texto, std::vector<elem*> medidas) {
  auto* c = f.anadir<funcion>(TIPO_CALCULO);
  c->fuente = new tFont{};
  EXPECT_EQ(compilar_en_funcion(*c, texto, medidas, {}, FUNCION_CALCULO), 1);
  c->medida = tipo_medida(c);
  return c;
}

}  // namespace

TEST(MedidaCalculos, ElCalculoYSusDependientesPosteriores) {
  documento_de_prueba f;
  elem* dist = f.anadir(TIPO_DISTANCIA_PUNTO_PUNTO, f.punto(0, 0), f.punto(3, 4));
  dist->medida = MEDIDA_LONGITUD;
  funcion* antes = calculo(f, "a", {dist});
  antes->medida = MEDIDA_NINGUNA;  // chosen by the user
  funcion* c = calculo(f, "a", {dist});
  elem* elegida = f.anadir(TIPO_DISTANCIA_PUNTO_PUNTO, f.punto(0, 0), f.punto(1, 0));
  elegida->medida = MEDIDA_ANGULO;
  funcion* d = calculo(f, "a*a", {c});
  funcion* d2 = calculo(f, "a", {d});
  funcion* ajena = calculo(f, "a", {dist});
  ajena->medida = MEDIDA_NINGUNA;
  ASSERT_EQ(c->medida, MEDIDA_LONGITUD);
  ASSERT_EQ(d->medida, MEDIDA_AREA);
  ASSERT_EQ(d2->medida, MEDIDA_AREA);

  ASSERT_EQ(compilar_en_funcion(*c, "a*a", std::vector<elem*>{dist}, {}, FUNCION_CALCULO), 1);
  actualizar_medida_calculo_y_dependientes(c);
  EXPECT_EQ(c->medida, MEDIDA_AREA);
  EXPECT_EQ(d->medida, MEDIDA_NINGUNA);  // a length to the fourth power
  EXPECT_EQ(d2->medida, MEDIDA_NINGUNA);
  EXPECT_EQ(antes->medida, MEDIDA_NINGUNA);
  EXPECT_EQ(elegida->medida, MEDIDA_ANGULO);
  EXPECT_EQ(ajena->medida, MEDIDA_NINGUNA);
  EXPECT_EQ(dist->medida, MEDIDA_LONGITUD);
  // Not a calculation: nothing changes.
  actualizar_medida_calculo_y_dependientes(dist);
  actualizar_medida_calculo_y_dependientes(nullptr);
  EXPECT_EQ(elegida->medida, MEDIDA_ANGULO);
}
