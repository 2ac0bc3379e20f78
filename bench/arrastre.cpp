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

#include "bench/plano_qt.h"
#include "model/dependencias.h"
#include "model/evaluador.h"
#include "model/fabrica.h"
#include "model/formulario.h"
#include "model/herramientas.h"
#include "platform/lienzo_qimage.h"
#include "tests/comun/construccion.h"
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
    auto con = [](elem* e, TColor c) {
      e->color = c;
      e->estilo = 1;
      return e;
    };
    elem* raiz = nullptr;
    for (int i = 0; i + 10 <= n; i += 10) {
      elem* a = con(d.punto(x(azar), y(azar)), 0x0000FF);
      elem* b = con(d.punto(x(azar), y(azar)), 0x0000FF);
      if (!raiz) raiz = a;
      elem* c = todo_depende && i > 0 ? con(d.anadir(TIPO_PUNTO_MEDIO, raiz, b), 0x0000FF)
                                      : con(d.punto(x(azar), y(azar)), 0x0000FF);
      if (todo_depende && i > 0) raiz = c;
      elem* m = con(d.anadir(TIPO_PUNTO_MEDIO, a, b), 0x0000FF);
      con(d.anadir(TIPO_SEGMENTO, a, b), 0xFF0000);
      con(d.anadir(TIPO_SEGMENTO, m, c), 0xFF0000);
      con(d.anadir(TIPO_RECTA_DOS_PUNTOS, b, c), 0x808080);
      con(d.anadir(TIPO_SEMIRECTA_DOS_PUNTOS, c, m), 0x808080);
      con(d.anadir(TIPO_CIRCUNF_CENTRO_PUNTO, a, m), 0xFF0000)->param1 = -1;
      con(d.anadir(TIPO_CIRCUNF_CENTRO_PUNTO, c, b), 0xFF0000)->param1 = -1;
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

}  // namespace

BENCHMARK(BM_BuscarCruceConLugar)->Arg(100)->Arg(1000);
BENCHMARK(BM_PasoArrastreAbanico)->Arg(100)->Arg(1000)->Arg(10000);
BENCHMARK(BM_RecalculoCompletoAbanico)->Arg(100)->Arg(1000)->Arg(10000);
BENCHMARK(BM_PasoArrastreTodoDepende)->Arg(100)->Arg(1000)->Arg(10000);
BENCHMARK(BM_RecalculoCompletoTodoDepende)->Arg(100)->Arg(1000)->Arg(10000);
BENCHMARK(BM_BuscarBajoCursor)->Arg(100)->Arg(1000)->Arg(10000);
