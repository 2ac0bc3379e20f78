// The work of one recompute is bounded: nested sampling is counted before it starts and the
// outermost curve over the budget is left undefined; calls of functions within one value are
// limited. Everything here is measured by counting element evaluations, never by a clock.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "model/archivo.h"
#include "model/calculo.h"
#include "model/enganches.h"
#include "model/evaluador.h"
#include "model/lugares.h"
#include "model/puntos_interseccion.h"
#include "platform/lienzo_grabador.h"
#include "tests/comun/costosos.h"
#include "view/dibujo.h"
#include "view/lugares_curvas.h"
#include "view/vista.h"

namespace {

std::vector<std::string> g_avisos;

struct avisos_del_estado {
  avisos_del_estado() {
    g_avisos.clear();
    g_mensaje_estado = [](const std::string& t) { g_avisos.push_back(t); };
  }
  ~avisos_del_estado() { g_mensaje_estado = nullptr; }
};

// A recompute and a redraw, as opening a document does; the evaluations they took.
uint64_t recalcular_y_dibujar(fabrica_de_prueba& f) {
  const uint64_t antes = evaluaciones_hechas();
  f.evaluar();
  LienzoGrabador lienzo;
  dibujar_construccion(lienzo, nullptr);
  return evaluaciones_hechas() - antes;
}

// The three documents that took minutes to open, and the locus of a locus that stays.
TEST(Trabajo, LaCurvaMasExternaFueraDelPresupuestoQuedaIndefinida) {
  const struct {
    int niveles, muestras;
    std::vector<int> definidos;  // by level, from the innermost
    uint64_t minimo, maximo;     // evaluations of the recompute and redraw
  } casos[] = {
      {2, 1000, {1, 1}, 1'000'000, 10'000'000},    {2, 10000, {1, 0}, 10'000, 1'000'000},
      {3, 1000, {1, 1, 0}, 1'000'000, 10'000'000}, {3, 10000, {1, 0, 0}, 10'000, 1'000'000},
      {3, 30, {1, 1, 1}, 10'000, 1'000'000},
  };
  const bool regenerar = std::getenv("ZOLT_REGENERAR_FIXTURES") != nullptr;
  for (const auto& c : casos) {
    const std::string que = std::to_string(c.niveles) + " x " + std::to_string(c.muestras);
    avisos_del_estado avisos;
    fabrica_de_prueba f;
    const std::vector<lugar*> lugares = lugares_anidados(f, c.niveles, c.muestras);
    // What the drivers hold must come back as it was.
    std::vector<double> parametros;
    for (elem* e = f.doc->primero; e; e = e->siguiente)
      if (e->tipo == TIPO_PUNTO_EN_ELEMENTO) parametros.push_back(e->y2);

    const uint64_t hechas = recalcular_y_dibujar(f);
    EXPECT_GE(hechas, c.minimo) << que;
    EXPECT_LE(hechas, c.maximo) << que;
    for (size_t k = 0; k < lugares.size(); ++k)
      EXPECT_EQ(lugares[k]->definido, c.definidos[k]) << que << " level " << k + 1;
    EXPECT_EQ(lugares[0]->num_puntos, c.muestras) << que;
    const bool rechazado = c.definidos.back() == 0;
    EXPECT_EQ(!g_avisos.empty(), rechazado) << que;
    if (rechazado) {
      EXPECT_EQ(g_avisos[0], texto_propio_fijo(TEXTO_CURVA_DEMASIADO_COSTOSA));
    }
    size_t i = 0;
    for (elem* e = f.doc->primero; e; e = e->siguiente) {
      if (e->tipo == TIPO_PUNTO_EN_ELEMENTO) {
        EXPECT_EQ(e->y2, parametros[i++]) << que;
      }
      if (e->tipo != TIPO_LUGAR_GEOMETRICO) {
        EXPECT_EQ(e->definido, 1) << que;
      }
    }

    // Saved undefined, a curve keeps its count, and opening it again is refused again.
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(escribir_documento(*f.doc, bytes)) << que;
    // The three-level documents seed the fuzzer, whose second mode does not cap sample counts.
    if (regenerar && c.niveles == 3 && c.muestras != 10000) {
      std::ofstream(std::string(ZOLT_FIXTURES) + "/../../fuzz/corpus/archivo/lugares_anidados_" +
                        std::to_string(c.muestras) + ".ZLT",
                    std::ios::binary)
          .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }
    fabrica_de_prueba otra;
    lectura_archivo l;
    ASSERT_EQ(leer_archivo(bytes, 0, contexto_lectura{}, l), ARCHIVO_DOCUMENTO) << que;
    ASSERT_TRUE(confirmar_lectura(l, *otra.doc)) << que;
    std::vector<lugar*> leidos;
    for (elem* e = otra.doc->primero; e; e = e->siguiente)
      if (e->tipo == TIPO_LUGAR_GEOMETRICO) leidos.push_back(static_cast<lugar*>(e));
    ASSERT_EQ(leidos.size(), lugares.size()) << que;
    for (lugar* x : leidos) EXPECT_EQ(x->num_pedidos, c.muestras) << que;
    EXPECT_LE(recalcular_y_dibujar(otra), c.maximo) << que;
    for (size_t k = 0; k < leidos.size(); ++k)
      EXPECT_EQ(leidos[k]->definido, c.definidos[k]) << que << " level " << k + 1 << " read";
  }
}

// The sweep of a locus of curves counts the same way when it is asked for directly, as picking
// with the move tool does.
TEST(Trabajo, ElBarridoDeUnLugarDeCurvasSeCuentaAntes) {
  avisos_del_estado avisos;
  fabrica_de_prueba f;
  const std::vector<lugar*> lugares = lugares_anidados(f, 3, 1000);
  f.evaluar();
  LienzoGrabador lienzo;
  double distancia = 0.0;
  const uint64_t antes = evaluaciones_hechas();
  EXPECT_EQ(recorrer_lugar_de_curvas(lienzo, lugares[2], 0xFF, distancia, {0, 0}, 1, 1), 0);
  EXPECT_LE(evaluaciones_hechas() - antes, 1000u);
  EXPECT_GT(coste_barrido_curvas(lugares[2]), MAX_EVALUACIONES_MUESTREO);
  EXPECT_FALSE(g_avisos.empty());
  // The count made before is the work done: a hit test far from the locus of a locus walks
  // every instance.
  const int64_t previsto = coste_barrido_curvas(lugares[1]);
  const uint64_t desde = evaluaciones_hechas();
  EXPECT_EQ(recorrer_lugar_de_curvas(lienzo, lugares[1], 0xFF, distancia, {5000, 5000}, 1, 1), 0);
  EXPECT_EQ(static_cast<int64_t>(evaluaciones_hechas() - desde), previsto);
  EXPECT_LE(previsto, 10'000'000);
}

// A locus traced by the point where a line through its driver meets another locus resamples
// that locus at every sample: 100 x 100 is drawn, 10000 x 10000 is refused before it starts.
TEST(Trabajo, UnLugarQueCortaOtroLugarEnCadaMuestraSeCuenta) {
  const struct {
    int exterior, interior;
    int definido;
    uint64_t maximo;
  } casos[] = {{100, 100, 1, 10'000'000}, {10000, 10000, 0, 1'000'000}};
  for (const auto& c : casos) {
    avisos_del_estado avisos;
    fabrica_de_prueba f;
    elem* o = f.libre(0, 0);
    elem* d2 = f.sobre(f.crear(TIPO_CIRCUNF_CENTRO_PUNTO, o, f.libre(0, 80)), 1.0);
    auto* m =
        static_cast<lugar*>(f.crear(TIPO_LUGAR_GEOMETRICO, f.crear(TIPO_PUNTO_MEDIO, d2, o), d2));
    elem* s = f.crear(TIPO_SEGMENTO, f.libre(-30, 0), f.libre(30, 0));
    elem* d = f.sobre(s, 0.4);
    elem* x = f.crear(TIPO_RECTA_PERPENDICULAR, s, d);
    g_peticion_construccion->param2 = 0;
    elem* corte = f.crear(TIPO_PUNTO_INTERSECCION, m, x, nullptr, {}, {}, INTER_LUGAR);
    auto* l = static_cast<lugar*>(f.crear(TIPO_LUGAR_GEOMETRICO, corte, d));
    m->num_pedidos = c.interior;
    l->num_pedidos = c.exterior;
    for (lugar* k : {m, l}) {
      const size_t n = static_cast<size_t>(k->num_pedidos);
      k->puntos.assign(n, {});
      k->puntos2.assign(n, {});
      k->parametros.assign(n, 0.0);
      k->colores.assign(n, 0);
    }
    const uint64_t hechas = recalcular_y_dibujar(f);
    EXPECT_LE(hechas, c.maximo) << c.exterior;
    EXPECT_EQ(l->definido, c.definido) << c.exterior;
    EXPECT_EQ(m->definido, 1) << c.exterior;
    EXPECT_EQ(corte->definido, 1) << c.exterior;  // on its own it costs little
    EXPECT_EQ(g_avisos.empty(), c.definido == 1) << c.exterior;
    if (c.definido) {
      EXPECT_GT(l->num_puntos, 0);
    }
  }
}

// Each locus driven by a point on the one before: placing that point walks the chain twice,
// so the work doubles at every level. The deep end is refused; what is cheap stays. Each curve
// is held to the budget (a small one, handed in), so the whole chain costs at most a few.
TEST(Trabajo, UnaCadenaDeLugaresSobreLugaresNoCuestaElDobleEnCadaNivel) {
  constexpr int64_t PRESUPUESTO = 1'000'000;
  struct presupuesto_pequeno {
    presupuesto_pequeno() { fijar_presupuesto_muestreo(PRESUPUESTO); }
    ~presupuesto_pequeno() { fijar_presupuesto_muestreo(MAX_EVALUACIONES_MUESTREO); }
  } pequeno;
  avisos_del_estado avisos;
  fabrica_de_prueba f;
  elem* o = f.libre(0, 0);
  elem* d = f.sobre(f.crear(TIPO_CIRCUNF_CENTRO_PUNTO, o, f.libre(0, 80)), 0.0);
  std::vector<lugar*> cadena;
  for (int k = 0; k < 200; ++k) {
    auto* l =
        static_cast<lugar*>(f.crear(TIPO_LUGAR_GEOMETRICO, f.crear(TIPO_PUNTO_MEDIO, d, o), d));
    l->num_pedidos = 5;
    l->puntos.assign(5, {});
    l->puntos2.assign(5, {});
    l->parametros.assign(5, 0.0);
    l->colores.assign(5, 0);
    cadena.push_back(l);
    d = f.sobre(l, 0.5);
  }
  const uint64_t antes = evaluaciones_hechas();
  f.evaluar();
  // Levels that pass double up to the budget: their sum stays within twice it, and the points
  // placed on them within as much again.
  EXPECT_LE(evaluaciones_hechas() - antes, uint64_t{4 * PRESUPUESTO});
  EXPECT_EQ(cadena[5]->definido, 1);
  EXPECT_EQ(cadena[5]->num_puntos, 5);
  EXPECT_EQ(cadena.back()->definido, 0);
  EXPECT_FALSE(g_avisos.empty());
}

// A graph's samples are values of its function, each with its calls: F12 at 250 samples is
// drawn, at 50000 it is not.
TEST(Trabajo, UnaGraficaCuentaLasLlamadasDeSuFuncion) {
  for (const int muestras : {250, 50000}) {
    avisos_del_estado avisos;
    fabrica_de_prueba f;
    funcion* fn = cadena_de_funciones(f, 12);
    auto* a = static_cast<ejes*>(f.crear(TIPO_EJES, f.libre(0, 0)));
    a->unidad_x = a->unidad_y = 40;
    auto* g = static_cast<lugar*>(f.crear(TIPO_REPRESENTACION_FUNCION, fn, a));
    g->num_pedidos = muestras;
    f.evaluar();
    EXPECT_EQ(g->definido, muestras == 250 ? 1 : 0) << muestras;
    EXPECT_EQ(g_avisos.empty(), muestras == 250) << muestras;
  }
}

// F40 would make 2^41 calls for every value: the calculation and every sample of its graph
// fail at the call limit at once, while F12 still evaluates.
TEST(Trabajo, UnaCadenaDeFuncionesQueSeLlamanDosVecesFalla) {
  for (const int n : {12, 40}) {
    fabrica_de_prueba f;
    funcion* calculo = nullptr;
    funcion* fn = cadena_de_funciones(f, n, &calculo);
    auto* a = static_cast<ejes*>(f.crear(TIPO_EJES, f.libre(0, 0)));
    a->unidad_x = a->unidad_y = 40;
    auto* g = static_cast<lugar*>(f.crear(TIPO_REPRESENTACION_FUNCION, fn, a));
    f.evaluar();
    const bool cabe = n == 12;
    EXPECT_EQ(calculo->param1, cabe ? VALOR_EXISTE : VALOR_INDEFINIDO) << n;
    if (cabe) {
      EXPECT_EQ(calculo->x1, 4096);
    }
    ASSERT_GT(g->num_puntos, 0) << n;
    int huecos = 0;
    for (int i = 0; i < g->num_puntos; ++i)
      huecos += g->puntos2[static_cast<size_t>(i)].y == HUECO_GRAFICA ? 1 : 0;
    EXPECT_EQ(huecos, cabe ? 0 : g->num_puntos) << n;
  }
}

}  // namespace
