// Rectangle selection: which bands touch each kind of element.
#include "view/banda.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/lienzo_grabador.h"
#include "tests/comun/fabrica_prueba.h"
#include "view/deteccion.h"
#include "view/vista.h"

namespace {

// Checks which elements a selection band touches, with the vertical coordinate growing upward, so
// arriba is the larger one. The first test builds one construction, evaluates it, adds a few
// elements with hand-set state and then runs a table of bands through toca. The second asks the
// view for the box of each text-like element and places small bands relative to it, because the
// widths come from measuring on a canvas. That canvas has to be installed in g_mapas_bits before
// any box is asked for.
struct banda {
  double izquierda, arriba, derecha, abajo;
};

// A band of half side h around P.
banda alrededor(punto_mundo p, double h) { return {p.x - h, p.y + h, p.x + h, p.y - h}; }

int32_t toca(elem* e, banda b) {
  // The corners go in as upper left, then lower right.
  return elemento_en_rectangulo(e, {b.izquierda, b.arriba}, {b.derecha, b.abajo});
}

// A sampled curve made by hand: its samples, a gap mark on some, and a count that may claim more
// samples than it holds.
lugar* curva(fabrica_de_prueba& f, int32_t tipo, std::vector<punto_mundo> puntos,
             std::vector<int> huecos, int32_t cuenta) {
  auto* l = f.anadir<lugar>(tipo);
  l->puntos = puntos;
  l->puntos2 = puntos;
  l->parametros.assign(puntos.size(), 0.0);
  l->colores.assign(puntos.size(), 0);
  // A gap is a mark in the colour array, at the same index as the sample it belongs to, so each
  // index in huecos must be below puntos.size().
  for (int i : huecos) l->colores[static_cast<size_t>(i)] = HUECO_LUGAR;
  // cuenta is stored unchecked. The graph below claims 1000 with 5 held, so code that trusted the
  // count alone would read past the end of the vectors.
  l->num_puntos = l->num_pedidos = cuenta;
  return l;
}

TEST(Banda, ClasePorBanda) {
  fabrica_de_prueba f;
  elem* a = f.libre(0, 0);
  elem* b = f.libre(100, 0);
  elem* c = f.libre(0, 100);
  elem* g = f.libre(100, 100);
  elem* w = f.libre(-100, 0);
  elem* punto = f.libre(10, 10);
  elem* recta = f.crear(TIPO_RECTA_DOS_PUNTOS, a, b);
  elem* semirecta = f.crear(TIPO_SEMIRECTA_DOS_PUNTOS, a, c);
  elem* segmento = f.crear(TIPO_SEGMENTO, a, b);
  elem* pol = f.crear_con(TIPO_POLIGONO, {a, b, g, c});
  elem* circ = f.crear(TIPO_CIRCUNF_CENTRO_PUNTO, a, b);
  elem* arco = f.crear(TIPO_ARCO_TRES_PUNTOS, b, c, w);  // the upper half
  elem* angulo = f.crear(TIPO_ANGULO, b, a, c);
  elem* sobre = f.sobre(segmento, 0.2);
  // The midpoint between the moving point and c at (0, 100): as the point runs from (0, 0) to
  // (100, 0), this one runs along y = 50 from x = 0 to x = 50.
  elem* medio = f.crear(TIPO_PUNTO_MEDIO, sobre, c);
  elem* lugar_puntos = f.crear(TIPO_LUGAR_GEOMETRICO, medio, sobre);  // (0, 50) to (50, 50)
  elem* perpendicular = f.crear(TIPO_RECTA_PERPENDICULAR, segmento, sobre);
  // The traced element is a line and not a point, which is what sets this locus apart from the one
  // above.
  elem* lugar_rectas = f.crear(TIPO_LUGAR_GEOMETRICO, perpendicular, sobre);
  elem* conica_ = f.crear_con(TIPO_CONICA_CINCO_PUNTOS,
                              {b, c, w, f.libre(0, -100), f.libre(60, 80)});  // radius 100
  elem* origen = f.libre(300, 300);
  elem* ejes_ = f.crear(TIPO_EJES, origen);
  elem* cuadricula = f.crear(TIPO_CUADRICULA, ejes_);
  // Fills in the derived coordinates; the radius read from angulo and the samples of both loci
  // depend on it.
  f.evaluar();
  // Made after the pass, which would resample or recompute them.
  elem* bitmap = f.anadir(TIPO_BITMAP);
  // The picture covers x from 500 to 520 and y from 80 to 100, so a band starting at x = 515
  // overlaps it and one starting at 530 does not.
  bitmap->x1 = 500;
  bitmap->y1 = 100;
  bitmap->x2 = 520;
  bitmap->y2 = 80;
  // Its row uses a band that takes in both points where the line meets the circle, (-100, 0) and
  // (100, 0), and still expects 0.
  elem* corte = f.anadir(TIPO_INTERSECCION, recta, circ);
  // A graph: a chord of 290 from (10, 0) to (300, 0), a gap at (310, 0); five samples held, a
  // thousand claimed.
  elem* grafica = curva(f, TIPO_REPRESENTACION_FUNCION,
                        {{0, -200}, {10, -200}, {300, -200}, {310, -200}, {320, -200}}, {3}, 1000);
  ASSERT_EQ(lugar_puntos->definido, 1);
  // The locus of lines must hold samples, or its expected 0 would also come out of an empty locus
  // and prove nothing.
  ASSERT_GT(static_cast<lugar*>(lugar_rectas)->num_puntos, 2);
  const double r = angulo->x2;  // the mark's radius
  ASSERT_GT(r, 1.0);
  // The point of the mark halfway between the sides, at 45 degrees, has both coordinates equal to
  // r / sqrt(2). Negating them gives the opposite point of the same circle, outside the angle.
  const double r2 = r / std::sqrt(2.0);

  struct caso {
    const char* nombre;
    elem* e;
    banda b;
    int32_t tocado;
  };
  // The point rows pin down a margin of one unit with a strict edge. For the point at x = 10, a
  // left side of 10.5 widens to 9.5 and takes it, while a left side of 11 widens to exactly 10 and
  // does not.
  const caso casos[] = {
      {"punto dentro", punto, {5, 15, 15, 5}, 1},
      {"punto en el borde ensanchado: fuera", punto, {11, 15, 20, 5}, 0},
      {"punto a menos de una unidad", punto, {10.5, 15, 20, 5}, 1},
      {"recta lejos de sus puntos", recta, {200, 10, 300, -10}, 1},
      {"recta sin cruce", recta, {200, 20, 300, 10}, 0},
      {"semirrecta hacia delante", semirecta, {-10, 500, 10, 400}, 1},
      {"semirrecta por detras", semirecta, {-10, -50, 10, -60}, 0},
      {"segmento cruzado", segmento, {40, 10, 60, -10}, 1},
      {"segmento: su recta, no el", segmento, {200, 10, 300, -10}, 0},
      {"segmento dentro entero", segmento, {-10, 10, 110, -10}, 1},
      {"banda dentro del poligono", pol, {40, 60, 60, 40}, 0},
      {"banda sobre un lado", pol, {90, 60, 110, 40}, 1},
      {"dentro del circulo sin el centro", circ, {20, 40, 40, 20}, 0},
      {"con el centro", circ, {-10, 10, 10, -10}, 1},
      {"sobre la circunferencia", circ, {90, 10, 110, -10}, 1},
      {"arco en su tramo", arco, alrededor({70.71, 70.71}, 5), 1},
      {"arco fuera de su tramo", arco, alrededor({0, -100}, 5), 0},
      {"arco: el centro no cuenta", arco, alrededor({0, 0}, 5), 0},
      {"angulo en su marca", angulo, alrededor({r2, r2}, 2), 1},
      {"angulo: la misma circunferencia fuera", angulo, alrededor({-r2, -r2}, 2), 0},
      {"lugar de puntos cruzado", lugar_puntos, {20, 60, 30, 40}, 1},
      {"lugar de rectas nunca", lugar_rectas, {0, 300, 100, -300}, 0},
      {"grafica en su cuerda", grafica, alrededor({5, -200}, 3), 1},
      {"grafica: cuerda de 200 o mas", grafica, alrededor({150, -200}, 3), 0},
      {"grafica: cuerda a un hueco", grafica, alrededor({315, -200}, 3), 0},
      {"conica cruzada", conica_, alrededor({-70.71, -70.71}, 5), 1},
      {"conica: su centro no", conica_, alrededor({0, 0}, 5), 0},
      {"conica: uno de sus puntos", conica_, alrededor({60, 80}, 1), 1},
      {"ejes lejos del origen", ejes_, {800, 310, 810, 290}, 1},
      {"ejes sin cruce", ejes_, {400, 400, 410, 390}, 0},
      {"cuadricula: nodo en la banda", cuadricula, alrededor({340, 340}, 5), 1},
      {"cuadricula: nodo mas cercano fuera", cuadricula, {310, 330, 330, 310}, 0},
      {"bitmap solapado", bitmap, {515, 90, 600, 0}, 1},
      {"bitmap aparte", bitmap, {530, 90, 600, 0}, 0},
      {"interseccion nunca", corte, {-1000, 1000, 1000, -1000}, 0},
  };
  for (const caso& k : casos) EXPECT_EQ(toca(k.e, k.b), k.tocado) << k.nombre;
  // A null element is accepted and counts as not touched.
  EXPECT_EQ(elemento_en_rectangulo(nullptr, {0, 0}, {1, 1}), 0);
}

// The text-like kinds count by their box, not by their anchor.
TEST(Banda, CajasDeTexto) {
  fabrica_de_prueba f;
  // Widths are measured on the drawing surface.
  struct superficie {
    LienzoGrabador sup{400, 300};
    superficie() { g_mapas_bits[0] = &sup; }
    // Runs even when an ASSERT leaves the test early, so the global slot does not keep pointing at
    // a destroyed canvas.
    ~superficie() { g_mapas_bits[0] = nullptr; }
  } s;
  elem* a = f.libre(0, 0);
  elem* b = f.libre(100, 0);
  // Stands in for the text window: creating the text element takes its lines from this hook, which
  // is removed right afterwards so that later elements do not pick it up.
  g_lineas_ventana_texto = [] { return std::vector<std::string>{"Un texto bastante largo"}; };
  auto* t = static_cast<texto*>(f.crear(TIPO_TEXTO, nullptr, nullptr, nullptr, {10, 10}));
  g_lineas_ventana_texto = nullptr;
  elem* m = f.crear(TIPO_DISTANCIA_PUNTO_PUNTO, a, b);
  auto* suelto = static_cast<nombre*>(f.crear(TIPO_NOMBRE, b));
  suelto->texto = "B";
  f.evaluar();
  ASSERT_NE(t, nullptr);
  // Set after the evaluation, with no further pass, so the label stays where these lines put it.
  m->param2 = ETIQUETA_SUELTA;
  m->x2 = 200;
  m->y2 = 200;

  punto_mundo p, q;
  caja_de_texto(t, p, q);
  // The band below spans q.x - 4 to q.x. With a box wider than 20 it lies more than 16 units from
  // the left side, so a hit there cannot come from the left end.
  ASSERT_GT(q.x - p.x, 20);
  // A band over the far end of the text's box, away from its anchor.
  EXPECT_EQ(toca(t, alrededor({q.x - 2, (p.y + q.y) / 2}, 2)), 1);
  // This band starts at q.x + 8, well beyond the one-unit margin.
  EXPECT_EQ(toca(t, alrededor({q.x + 10, (p.y + q.y) / 2}, 2)), 0);
  caja_de_numero(m, p, q);
  EXPECT_EQ(toca(m, alrededor({q.x - 2, (p.y + q.y) / 2}, 2)), 1);
  EXPECT_EQ(toca(m, alrededor({q.x + 10, (p.y + q.y) / 2}, 2)), 0);
  // A name shown inside its owner's text is never selected by itself.
  caja_de_nombre(suelto, p, q);
  // Taken once and used for both values of param1, so that field alone makes the difference
  // between the two results.
  const banda sobre_nombre = alrededor({(p.x + q.x) / 2, (p.y + q.y) / 2}, 2);
  suelto->param1 = 0;
  EXPECT_EQ(toca(suelto, sobre_nombre), 0);
  suelto->param1 = 1;
  EXPECT_EQ(toca(suelto, sobre_nombre), 1);
}

}  // namespace
