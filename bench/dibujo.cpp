// Recompute and draw on a 1920 x 1080 image, its halves, the recorder, a drag step, and the
// same primitives drawn straight with one QPainter as the floor.
#include "view/dibujo.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <random>
#include <vector>

#include "bench/grupos.h"
#include "bench/plano_qt.h"
#include "model/dependencias.h"
#include "model/evaluador.h"
#include "model/formulario.h"
#include "platform/lienzo_grabador.h"
#include "platform/lienzo_qimage.h"
#include "tests/comun/construccion.h"
#include "tests/comun/lienzo_referencia.h"
#include "view/vista.h"

namespace {

constexpr int ANCHO = 1920, ALTO = 1080;

// Groups of ten: three free points, a midpoint, two segments, a line, a ray, two circles.
struct escena : plano_de_prueba {
  // First point of the first group, the one BM_PasoDeArrastre moves. It stays null when n is below
  // 10, so that benchmark needs at least one whole group.
  elem* arrastrado = nullptr;
  explicit escena(int n) : plano_de_prueba(ANCHO, ALTO) {
    d.doc->color_fondo = 0;
    // The fixed seed gives every benchmark with the same n the same construction, so their times
    // can be compared.
    std::mt19937 azar(12345);
    std::uniform_real_distribution<double> x(-900, 900), y(-500, 500);
    // Only whole groups are made: n = 100 gives ten groups, and a remainder below ten is dropped.
    for (int i = 0; i + 10 <= n; i += 10) {
      elem* a = con(d.punto(x(azar), y(azar)), 0x0000FF);
      elem* b = con(d.punto(x(azar), y(azar)), 0x0000FF);
      elem* c = con(d.punto(x(azar), y(azar)), 0x0000FF);
      if (!arrastrado) arrastrado = a;
      grupo_sobre(d, a, b, c);
    }
    // The list is computed here because BM_SoloDibujar, BM_Grabador and BM_QPainterDirecto draw
    // without evaluating it themselves.
    evaluar_lista(d.doc->primero, nullptr);
  }
};

void BM_EvaluarYDibujar(benchmark::State& s) {
  escena e(int(s.range(0)));
  for (auto _ : s) evaluar_y_dibujar(e.superficie, nullptr, 0);
  s.SetItemsProcessed(s.iterations() * s.range(0));
}

void BM_SoloEvaluar(benchmark::State& s) {
  escena e(int(s.range(0)));
  for (auto _ : s) evaluar_lista(e.d.doc->primero, nullptr);
  s.SetItemsProcessed(s.iterations() * s.range(0));
}

void BM_SoloDibujar(benchmark::State& s) {
  escena e(int(s.range(0)));
  for (auto _ : s) dibujar_construccion(e.superficie, nullptr);
  s.SetItemsProcessed(s.iterations() * s.range(0));
}

void BM_Grabador(benchmark::State& s) {
  escena e(int(s.range(0)));
  LienzoGrabador g(ANCHO + 1, ALTO + 1);
  g.papel = PAPEL_PLANO;
  g_mapas_bits[0] = &g;
  for (auto _ : s) {
    // Emptied before each pass so that the recorder starts every drawing afresh instead of piling
    // up the calls of earlier iterations.
    g.Vaciar();
    dibujar_construccion(g, nullptr);
  }
  s.SetItemsProcessed(s.iterations() * s.range(0));
}

void BM_PasoDeArrastre(benchmark::State& s) {
  escena e(int(s.range(0)));
  // The marks are set once, outside the timing: moving the point changes coordinates but not which
  // elements depend on it.
  desmarcar_todo();
  marcar_dependientes(e.arrastrado);
  double dx = 1;
  for (auto _ : s) {
    e.arrastrado->x1 += dx;
    // The step alternates between +1 and -1, so the point swings between two places and the scene
    // does not drift however many iterations run.
    dx = -dx;
    evaluar_marcados_y_dibujar(e.superficie, 0);
  }
  s.SetItemsProcessed(s.iterations() * s.range(0));
}

// The floor: the same lines, circles and points straight onto an image with one painter.
void BM_QPainterDirecto(benchmark::State& s) {
  escena e(int(s.range(0)));
  QImage img(ANCHO + 1, ALTO + 1, QImage::Format_RGB32);
  // World to pixels: the origin goes to the image centre and y is flipped, at one pixel per unit.
  // World (100, 50) lands on pixel (1060, 490).
  auto px = [](double x, double y) { return QPointF(x + ANCHO / 2.0, ALTO / 2.0 - y); };
  for (auto _ : s) {
    // Clearing the image and opening the painter are part of every timed frame.
    img.fill(Qt::black);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, false);
    for (elem* x = e.d.doc->primero; x; x = x->siguiente) {
      p.setPen(QColor::fromRgb(rgb_de_color(x->color)));
      switch (clase_de(x)) {
        case CLASE_PUNTO:
          // Moving the corner back by one pixel centres the 3 x 3 square on the point.
          p.fillRect(QRectF(px(x->x1, x->y1) - QPointF(1, 1), QSizeF(3, 3)),
                     QColor::fromRgb(rgb_de_color(x->color)));
          break;
        case CLASE_SEGMENTO:
        case CLASE_RECTA:
        // Lines and rays are drawn only between their two stored points, not extended to the image
        // edge, which keeps this a lower bound on the work.
        case CLASE_SEMIRECTA: p.drawLine(px(x->x1, x->y1), px(x->x2, x->y2)); break;
        case CLASE_CIRCUNFERENCIA: {
          // The element stores its centre in x1, y1 and a point of the circle in x2, y2, so the
          // radius is the distance between them.
          const double r = std::hypot(x->x2 - x->x1, x->y2 - x->y1);
          p.drawEllipse(px(x->x1, x->y1), r, r);
          break;
        }
        default: break;
      }
    }
  }
  s.SetItemsProcessed(s.iterations() * s.range(0));
}

// Each primitive on our canvas, on the frozen reference canvas and with QPainter on an image of
// the same size and format, one call per iteration over a few fixed positions.
enum primitiva {
  // The values serve as benchmark arguments and as indexes into NOMBRES_PRIMITIVAS, so both must
  // keep the same order. BORRADO must stay last because it ends the registered range.
  LINEA_1,
  LINEA_3,
  CIRCULO,
  CIRCULO_RELLENO,
  HEXAGONO,
  PUNTO,
  TEXTO,
  BORRADO,
};
constexpr const char* NOMBRES_PRIMITIVAS[] = {"linea 1px",          "linea 3px", "circulo r300",
                                              "circulo r300 lleno", "hexagono",  "punto 3x3",
                                              "texto 10",           "borrado"};
constexpr int POSICIONES = 16;
// The margin of 320 keeps the circles of radius 300 inside the image: the lowest centre, y = 760,
// reaches about 1060 of 1080. The fixed seed gives every canvas the same positions.
struct posiciones {
  QPoint a[POSICIONES], b[POSICIONES];
  posiciones() {
    std::mt19937 azar(7);
    std::uniform_int_distribution<int> x(320, ANCHO - 320), y(320, ALTO - 320);
    for (int i = 0; i < POSICIONES; ++i) {
      a[i] = QPoint(x(azar), y(azar));
      b[i] = QPoint(x(azar), y(azar));
    }
  }
};
const char* const TEXTO_10 = "A = 12,5cm";

template <class L>
void primitiva_lienzo(benchmark::State& s) {
  // Comes before any canvas or font is made, since Qt needs a QGuiApplication to draw text.
  aplicacion();
  L c(ANCHO + 1, ALTO + 1, 0);
  c.papel = PAPEL_PLANO;
  const int k = int(s.range(0));
  const posiciones p;
  c.lapiz = {0x0000FF, k == LINEA_3 ? 3 : 1, LAPIZ_SOLIDO, MODO_COPIA};
  // The outlined circle and the text get no brush; the filled shapes share a solid green one.
  c.pincel = {0x00FF00, k == CIRCULO || k == TEXTO ? PINCEL_NULO : PINCEL_SOLIDO};
  c.fuente.color = 0xFFFFFF;
  int i = 0;
  for (auto _ : s) {
    const QPoint a = p.a[i], b = p.b[i];
    // Cycles through the positions so that successive calls touch different parts of the image.
    i = (i + 1) % POSICIONES;
    switch (k) {
      case LINEA_1:
      case LINEA_3:
        c.MoveTo(a.x(), a.y());
        c.LineTo(b.x(), b.y());
        break;
      case CIRCULO:
      // The right and bottom bounds are exclusive: from a - 300 to a + 301 is 601 pixels, the size
      // BM_PrimitivaQPainter gives its ellipse.
      case CIRCULO_RELLENO: c.Ellipse(a.x() - 300, a.y() - 300, a.x() + 301, a.y() + 301); break;
      case HEXAGONO: {
        punto_lienzo v[6];
        // Vertices stand 60 degrees apart at radius 100, and int() truncates towards zero: the
        // first offset is (100, 0) and the second has y = 86. The QPainter version uses the same
        // arithmetic, so both draw the same hexagon.
        for (int j = 0; j < 6; ++j)
          v[j] = {a.x() + int(100 * std::cos(j * 1.0471975512)),
                  a.y() + int(100 * std::sin(j * 1.0471975512))};
        c.Polygon(std::span<const punto_lienzo>(v, 6));
        break;
      }
      case PUNTO: c.Rectangle(a.x() - 1, a.y() - 1, a.x() + 2, a.y() + 2); break;
      case TEXTO: c.TextOut(a.x(), a.y(), TEXTO_10); break;
      default: c.FillRect(0, 0, ANCHO + 1, ALTO + 1); break;
    }
  }
  s.SetLabel(NOMBRES_PRIMITIVAS[k]);
}

void BM_PrimitivaLienzo(benchmark::State& s) { primitiva_lienzo<LienzoQImage>(s); }
void BM_PrimitivaReferencia(benchmark::State& s) { primitiva_lienzo<LienzoReferencia>(s); }

// The painter is opened once, before the loop, so its set-up is not measured here, unlike in
// BM_QPainterDirecto. Antialiasing is off for shapes and text.
void BM_PrimitivaQPainter(benchmark::State& s) {
  aplicacion();
  QImage img(ANCHO + 1, ALTO + 1, QImage::Format_RGB32);
  img.fill(Qt::black);
  QPainter q(&img);
  q.setRenderHint(QPainter::Antialiasing, false);
  q.setRenderHint(QPainter::TextAntialiasing, false);
  const int k = int(s.range(0));
  const posiciones p;
  // The element colours keep red in the low byte, so they must go through rgb_de_color before
  // reaching QColor.
  const QColor rojo = QColor::fromRgb(rgb_de_color(0x0000FF));
  const QColor verde = QColor::fromRgb(rgb_de_color(0x00FF00));
  QPen pluma(rojo, k == LINEA_3 ? 3 : 1, Qt::SolidLine, Qt::RoundCap);
  q.setPen(pluma);
  // A default QBrush paints nothing, matching PINCEL_NULO in primitiva_lienzo.
  q.setBrush(k == CIRCULO || k == TEXTO ? QBrush() : QBrush(verde));
  fuente_lienzo f;
  q.setFont(fuente_qt(f));
  const QString texto = QString::fromUtf8(TEXTO_10);
  int i = 0;
  for (auto _ : s) {
    const QPoint a = p.a[i], b = p.b[i];
    i = (i + 1) % POSICIONES;
    switch (k) {
      case LINEA_1:
      case LINEA_3: q.drawLine(a, b); break;
      case CIRCULO:
      case CIRCULO_RELLENO: q.drawEllipse(QRect(a.x() - 300, a.y() - 300, 601, 601)); break;
      case HEXAGONO: {
        QPoint v[6];
        for (int j = 0; j < 6; ++j)
          v[j] = QPoint(a.x() + int(100 * std::cos(j * 1.0471975512)),
                        a.y() + int(100 * std::sin(j * 1.0471975512)));
        q.drawPolygon(v, 6);
        break;
      }
      case PUNTO: q.fillRect(QRect(a.x() - 1, a.y() - 1, 3, 3), verde); break;
      case TEXTO: q.drawText(a, texto); break;
      default: q.fillRect(img.rect(), Qt::black); break;
    }
  }
  s.SetLabel(NOMBRES_PRIMITIVAS[k]);
}

}  // namespace

// DenseRange includes both ends, so each primitive runs once on each of the three canvases.
BENCHMARK(BM_PrimitivaLienzo)->DenseRange(LINEA_1, BORRADO);
BENCHMARK(BM_PrimitivaReferencia)->DenseRange(LINEA_1, BORRADO);
BENCHMARK(BM_PrimitivaQPainter)->DenseRange(LINEA_1, BORRADO);
BENCHMARK(BM_EvaluarYDibujar)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SoloEvaluar)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SoloDibujar)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Grabador)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PasoDeArrastre)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QPainterDirecto)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
