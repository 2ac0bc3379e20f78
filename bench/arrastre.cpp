// One drag step (move, mark the dependants, recompute them and draw) against a full recompute
// and draw, for a point with a small fan of dependants and for one everything depends on; and
// the pick under the pointer.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <array>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <random>

#include "bench/grupos.h"
#include "bench/plano_qt.h"
#include "model/dependencias.h"
#include "model/evaluador.h"
#include "model/fabrica.h"
#include "model/formulario.h"
#include "model/herramientas.h"
#include "platform/lienzo_qimage.h"
#include "tests/comun/construccion.h"
#include "view/arrastre_rapido.h"
#include "view/deteccion.h"
#include "view/dibujo.h"
#include "view/vista.h"

namespace {

constexpr int ANCHO = 1280, ALTO = 800;

// Groups of ten built on free points. With todo_depende every group hangs from the first
// point (through midpoints), so a drag of it recomputes everything; otherwise the dragged
// point has one group of dependants.
struct escena {
  documento_de_prueba d;
  LienzoQImage superficie{ANCHO + 1, ALTO + 1, 0};
  LienzoQImage capa{ANCHO + 1, ALTO + 1, 0};
  elem* arrastrado = nullptr;
  escena(int n, bool todo_depende) {
    preparar_plano(d.doc, superficie, capa, ANCHO, ALTO);
    std::mt19937 azar(4321);
    std::uniform_real_distribution<double> x(-600, 600), y(-380, 380);
    elem* raiz = nullptr;
    for (int i = 0; i + 10 <= n; i += 10) {
      elem* a = con(d.punto(x(azar), y(azar)), 0x0000FF);
      elem* b = con(d.punto(x(azar), y(azar)), 0x0000FF);
      if (!raiz) raiz = a;
      elem* c = todo_depende && i > 0 ? con(d.anadir(TIPO_PUNTO_MEDIO, raiz, b), 0x0000FF)
                                      : con(d.punto(x(azar), y(azar)), 0x0000FF);
      if (todo_depende && i > 0) raiz = c;
      grupo_sobre(d, a, b, c);
      if (!arrastrado) arrastrado = todo_depende ? b : a;
    }
    evaluar_lista(d.doc->primero, nullptr);
  }
  ~escena() { g_mapas_bits[0] = g_mapas_bits[1] = nullptr; }
};

void paso_de_arrastre(benchmark::State& s, bool todo_depende) {
  escena e(int(s.range(0)), todo_depende);
  double t = 0;
  for (auto _ : s) {
    e.arrastrado->x1 += std::sin(t += 0.1);
    desmarcar_todo();
    marcar_elemento(e.arrastrado, 1);
    marcar_dependientes(e.arrastrado);
    evaluar_marcados_y_dibujar(e.superficie, 0);
  }
  s.SetItemsProcessed(s.iterations() * s.range(0));
}

void recalculo_completo(benchmark::State& s, bool todo_depende) {
  escena e(int(s.range(0)), todo_depende);
  double t = 0;
  for (auto _ : s) {
    e.arrastrado->x1 += std::sin(t += 0.1);
    evaluar_y_dibujar(e.superficie, nullptr, 0);
  }
  s.SetItemsProcessed(s.iterations() * s.range(0));
}

void BM_PasoArrastreAbanico(benchmark::State& s) { paso_de_arrastre(s, false); }
void BM_RecalculoCompletoAbanico(benchmark::State& s) { recalculo_completo(s, false); }
void BM_PasoArrastreTodoDepende(benchmark::State& s) { paso_de_arrastre(s, true); }
void BM_RecalculoCompletoTodoDepende(benchmark::State& s) { recalculo_completo(s, true); }

// The pick that runs on every pointer move, with the segment tool's accepted kinds.
void BM_BuscarBajoCursor(benchmark::State& s) {
  escena e(int(s.range(0)), false);
  int32_t aceptadas[NUM_CLASES];
  calcular_clases_aceptadas(aceptadas, g_firma_herramientas[HERR_SEGMENTO]);
  std::array<elem*, 101> candidatos{};
  std::mt19937 azar(99);
  std::uniform_real_distribution<double> x(-600, 600), y(-380, 380);
  for (auto _ : s)
    benchmark::DoNotOptimize(buscar_elementos_bajo_cursor(aceptadas, candidatos, x(azar), y(azar)));
  s.SetItemsProcessed(s.iterations() * s.range(0));
}

// The pick over a locus crossed by a line, at the crossing: the point tool is offered it.
void BM_BuscarCruceConLugar(benchmark::State& s) {
  escena e(int(s.range(0)), false);
  auto crear = [](int32_t tipo, elem* a, elem* b, punto_mundo p = {}, double t = 0) {
    peticion_construccion r;
    limpiar_peticion(&r);
    r.tipo = tipo;
    r.padre1 = a;
    r.padre2 = b;
    r.x1 = p.x;
    r.y1 = p.y;
    r.y2 = t;
    elem* x = crear_elemento(&r);
    evaluar_elemento(x);
    return x;
  };
  // A point on a circle of radius 200 about the origin and its midpoint with the origin trace
  // a circle of radius 100, which the x axis crosses at (+-100, 0).
  elem* o = crear(TIPO_PUNTO_LIBRE, nullptr, nullptr);
  elem* q = crear(TIPO_PUNTO_LIBRE, nullptr, nullptr, {200, 0});
  elem* c = crear(TIPO_CIRCUNF_CENTRO_PUNTO, o, q);
  elem* p = crear(TIPO_PUNTO_EN_ELEMENTO, c, nullptr, {}, 1.0);
  elem* m = crear(TIPO_PUNTO_MEDIO, p, o);
  crear(TIPO_LUGAR_GEOMETRICO, m, p);
  crear(TIPO_RECTA_DOS_PUNTOS, crear(TIPO_PUNTO_LIBRE, nullptr, nullptr, {-500, 0}),
        crear(TIPO_PUNTO_LIBRE, nullptr, nullptr, {-400, 0}));
  evaluar_lista(e.d.doc->primero, nullptr);
  const int32_t antes = g_formulario->herramienta;
  g_formulario->herramienta = HERR_PUNTO;
  int32_t aceptadas[NUM_CLASES];
  calcular_clases_aceptadas(aceptadas, g_firma_herramientas[HERR_PUNTO]);
  std::array<elem*, 101> candidatos{};
  for (auto _ : s)
    benchmark::DoNotOptimize(buscar_elementos_bajo_cursor(aceptadas, candidatos, 101, 1));
  g_formulario->herramienta = antes;
  s.SetItemsProcessed(s.iterations() * s.range(0));
}

// A free point with exactly ten dependants, short segments (or lines, which cross every row)
// to still points near it, in a construction of n elements: groups of ten as above, none of
// them hanging from it. Screen 1280 x 800 (resolucion 0) or 1920 x 1080 (1).
struct escena_diez {
  documento_de_prueba d;
  int ancho, alto;
  LienzoQImage superficie, capa;
  elem* arrastrado = nullptr;
  escena_diez(int n, int resolucion, bool rectas)
      : ancho(resolucion ? 1920 : 1280),
        alto(resolucion ? 1080 : 800),
        superficie(ancho + 1, alto + 1, 0),
        capa(ancho + 1, alto + 1, 0) {
    preparar_plano(d.doc, superficie, capa, ancho, alto);
    std::mt19937 azar(4321);
    std::uniform_real_distribution<double> x(-ancho / 2.0 + 20, ancho / 2.0 - 20),
        y(-alto / 2.0 + 20, alto / 2.0 - 20), cerca(-25, 25);
    arrastrado = con(d.punto(0, 0), 0x0000FF);
    for (int i = 0; i < 10; ++i) {
      elem* q = con(d.punto(cerca(azar), cerca(azar)), 0x0000FF);
      con(d.anadir(rectas ? TIPO_RECTA_DOS_PUNTOS : TIPO_SEGMENTO, arrastrado, q), 0xFF0000);
    }
    for (int i = 21; i + 10 <= n; i += 10) {
      elem* a = con(d.punto(x(azar), y(azar)), 0x0000FF);
      elem* b = con(d.punto(x(azar), y(azar)), 0x0000FF);
      elem* c = con(d.punto(x(azar), y(azar)), 0x0000FF);
      grupo_sobre(d, a, b, c);
    }
    evaluar_lista(d.doc->primero, nullptr);
    desmarcar_todo();
    marcar_elemento(arrastrado, 1);
    marcar_dependientes(arrastrado);
    g_arrastrando = 1;
  }
  ~escena_diez() {
    soltar_arrastre_rapido();
    g_arrastrando = 0;
    g_mapas_bits[0] = g_mapas_bits[1] = nullptr;
  }
};

// Steps with the cache held: the first one builds it outside the timing.
void paso_diez(benchmark::State& s, bool rectas) {
  escena_diez e(int(s.range(0)), int(s.range(1)), rectas);
  evaluar_marcados_y_dibujar(e.superficie, 0);
  double t = 0;
  for (auto _ : s) {
    e.arrastrado->x1 = 40 * std::sin(t += 0.1);
    evaluar_marcados_y_dibujar(e.superficie, 0);
  }
  if (ultimo_resultado_arrastre() != ARRASTRE_EN_CACHE) s.SkipWithError("the cache was not used");
  s.SetItemsProcessed(s.iterations() * s.range(0));
}
void BM_PasoArrastreDiezSegmentos(benchmark::State& s) { paso_diez(s, false); }
void BM_PasoArrastreDiezRectas(benchmark::State& s) { paso_diez(s, true); }

// The first step of a drag: it draws the still picture, its keys and the moving elements.
void BM_PrimerPasoArrastre(benchmark::State& s) {
  escena_diez e(int(s.range(0)), int(s.range(1)), false);
  double t = 0;
  for (auto _ : s) {
    soltar_arrastre_rapido();
    e.arrastrado->x1 = 40 * std::sin(t += 0.1);
    evaluar_marcados_y_dibujar(e.superficie, 0);
  }
  s.SetItemsProcessed(s.iterations() * s.range(0));
}

// The same constructions recomputed and drawn in full, in the same run.
void recalculo_diez(benchmark::State& s, bool rectas) {
  escena_diez e(int(s.range(0)), int(s.range(1)), rectas);
  double t = 0;
  for (auto _ : s) {
    e.arrastrado->x1 = 40 * std::sin(t += 0.1);
    evaluar_y_dibujar(e.superficie, nullptr, 0);
  }
  s.SetItemsProcessed(s.iterations() * s.range(0));
}
void BM_RecalculoCompletoDiezSegmentos(benchmark::State& s) { recalculo_diez(s, false); }
void BM_RecalculoCompletoDiezRectas(benchmark::State& s) { recalculo_diez(s, true); }

// The fan scene's drag step with the cache held (marks kept, as in a real drag).
void BM_PasoArrastreAbanicoCache(benchmark::State& s) {
  escena e(int(s.range(0)), false);
  desmarcar_todo();
  marcar_elemento(e.arrastrado, 1);
  marcar_dependientes(e.arrastrado);
  g_arrastrando = 1;
  evaluar_marcados_y_dibujar(e.superficie, 0);
  double t = 0;
  for (auto _ : s) {
    e.arrastrado->x1 += std::sin(t += 0.1);
    evaluar_marcados_y_dibujar(e.superficie, 0);
  }
  if (ultimo_resultado_arrastre() != ARRASTRE_EN_CACHE) s.SkipWithError("the cache was not used");
  soltar_arrastre_rapido();
  g_arrastrando = 0;
  s.SetItemsProcessed(s.iterations() * s.range(0));
}

void tamanos(benchmark::internal::Benchmark* b) {
  for (int r : {0, 1})
    for (int n : {100, 1000, 10000}) b->Args({n, r});
  b->Unit(benchmark::kMicrosecond);
}

}  // namespace

BENCHMARK(BM_PasoArrastreDiezSegmentos)->Apply(tamanos);
BENCHMARK(BM_RecalculoCompletoDiezSegmentos)->Apply(tamanos);
BENCHMARK(BM_PasoArrastreDiezRectas)->Apply(tamanos);
BENCHMARK(BM_RecalculoCompletoDiezRectas)->Apply(tamanos);
BENCHMARK(BM_PrimerPasoArrastre)->Apply(tamanos);
BENCHMARK(BM_PasoArrastreAbanicoCache)->Arg(100)->Arg(1000)->Arg(10000);
BENCHMARK(BM_BuscarCruceConLugar)->Arg(100)->Arg(1000);
BENCHMARK(BM_PasoArrastreAbanico)->Arg(100)->Arg(1000)->Arg(10000);
BENCHMARK(BM_RecalculoCompletoAbanico)->Arg(100)->Arg(1000)->Arg(10000);
BENCHMARK(BM_PasoArrastreTodoDepende)->Arg(100)->Arg(1000)->Arg(10000);
BENCHMARK(BM_RecalculoCompletoTodoDepende)->Arg(100)->Arg(1000)->Arg(10000);
BENCHMARK(BM_BuscarBajoCursor)->Arg(100)->Arg(1000)->Arg(10000);
