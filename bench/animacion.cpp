// One animation frame on 1920 x 1080: ten playing entries advanced, the construction recomputed
// and drawn, and the surface put on the window as the paint handler does; beside it the
// recompute and draw alone, and a frame recomputing only what the animated points move.
#include "model/animacion.h"

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <random>

#include "bench/grupos.h"
#include "bench/plano_qt.h"
#include "model/dependencias.h"
#include "model/evaluador.h"
#include "platform/lienzo_qimage.h"
#include "tests/comun/construccion.h"
#include "view/dibujo.h"

namespace {

constexpr int ANCHO = 1920, ALTO = 1080;

// Groups of ten elements; the first ten groups' first segment each carry a playing point.
struct escena : plano_de_prueba {
  QImage ventana{ANCHO, ALTO, QImage::Format_RGB32};
  explicit escena(int n) : plano_de_prueba(ANCHO, ALTO) {
    std::mt19937 azar(12345);
    std::uniform_real_distribution<double> x(-900, 900), y(-500, 500);
    std::vector<elem*> segmentos;
    for (int i = 0; i + 10 <= n; i += 10) {
      elem* a = con(d.punto(x(azar), y(azar)), 0x0000FF);
      elem* b = con(d.punto(x(azar), y(azar)), 0x0000FF);
      elem* c = con(d.punto(x(azar), y(azar)), 0x0000FF);
      grupo_sobre(d, a, b, c);
      if (segmentos.size() < 10) segmentos.push_back(a->siguiente->siguiente->siguiente->siguiente);
    }
    for (elem* s : segmentos) {
      elem* p = con(d.anadir(TIPO_PUNTO_EN_ELEMENTO, s), 0x00FF00);
      p->y2 = 0.5;
      anadir_animado(p, d.doc->animaciones);
    }
    evaluar_lista(d.doc->primero, nullptr);
  }
  void pintar() {
    QPainter p(&ventana);
    p.drawImage(0, 0, superficie.Imagen());
  }
};

void BM_PasoAnimacion(benchmark::State& s) {
  escena e(int(s.range(0)));
  for (auto _ : s) {
    avanzar_animaciones(e.d.doc);
    evaluar_y_dibujar(e.superficie, nullptr, 0);
    e.pintar();
  }
  s.counters["pasos_por_segundo"] =
      benchmark::Counter(double(s.iterations()), benchmark::Counter::kIsRate);
}

void BM_EvaluarYDibujarSolo(benchmark::State& s) {
  escena e(int(s.range(0)));
  for (auto _ : s) evaluar_y_dibujar(e.superficie, nullptr, 0);
}

void BM_PasoSoloDependientes(benchmark::State& s) {
  escena e(int(s.range(0)));
  for (auto _ : s) {
    avanzar_animaciones(e.d.doc);
    desmarcar_todo();
    for (const animacion& a : e.d.doc->animaciones) {
      if (!a.elemento) break;
      marcar_dependientes(a.elemento);
    }
    evaluar_marcados_y_dibujar(e.superficie, 0);
    e.pintar();
  }
  s.counters["pasos_por_segundo"] =
      benchmark::Counter(double(s.iterations()), benchmark::Counter::kIsRate);
}

}  // namespace

BENCHMARK(BM_PasoAnimacion)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EvaluarYDibujarSolo)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PasoSoloDependientes)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
