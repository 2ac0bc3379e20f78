// The geometric painters on a real image offscreen, and their calls on the recording canvas.
#include "view/pintores.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "model/conicas.h"
#include "model/formulario.h"
#include "platform/lienzo_grabador.h"
#include "platform/lienzo_qimage.h"
#include "tests/comun/construccion.h"
#include "view/vista.h"

namespace {

// Colours keep red in the lowest byte, so 0x0000FF is pure red and 0x00FF00 green.
constexpr TColor BLANCO = 0xFFFFFF;
constexpr TColor ROJO = 0x0000FF;

// A 200 x 200 plane canvas showing world -100..100 both ways: world (0, 0) is pixel (100, 100).
struct plano_de_prueba {
  // The same world is set up for two canvases: img holds real pixels to inspect, while g records
  // the calls a painter makes. A test passes one or the other to the painter.
  documento_de_prueba d;
  LienzoQImage img{200, 200, BLANCO};
  LienzoGrabador g{200, 200};
  plano_de_prueba() {
    // 200 world units over 200 pixels give one pixel per unit, and y grows upwards. A world point
    // (x, y) therefore lands on pixel (100 + x, 100 - y): world (-45, 40) is pixel (55, 60).
    d.doc->izquierda = -100;
    d.doc->arriba = 100;
    d.doc->derecha = 100;
    d.doc->abajo = -100;
    d.doc->color_fondo = BLANCO;
    img.papel = PAPEL_PLANO;
    g.papel = PAPEL_PLANO;
    // The scale and the form are globals shared by all tests, so each new fixture sets them again
    // instead of relying on what an earlier test left.
    g_escala_dibujo = 1;
    g_formulario->tamano_plano = 3000;
    g_formulario->ancho_cliente = 200;
    g_formulario->alto_cliente = 200;
    g_formulario->ver_barra_botones = 0;
    g_formulario->ver_barra_edicion = 0;
    fijar_limites_plano();
    fijar_vista(d.doc, 0);
  }
  ~plano_de_prueba() {
    g_formulario->ancho_cliente = g_formulario->alto_cliente = 0;
    g_formulario->ver_barra_botones = g_formulario->ver_barra_edicion = 1;
  }
  // Gathers each pixel that differs from the background, whatever its colour. Being a set, the
  // result can be compared with an expected shape regardless of drawing order, and its size is the
  // painted pixel count.
  std::set<std::pair<int, int>> tinta() {
    std::set<std::pair<int, int>> s;
    for (int y = 0; y < img.Alto(); ++y)
      for (int x = 0; x < img.Ancho(); ++x)
        if (img.GetPixel(x, y) != BLANCO) s.insert({x, y});
    return s;
  }
  // True for exact red only, so a pixel painted in another colour counts as ink in tinta() but not
  // here.
  bool en(int x, int y) { return img.GetPixel(x, y) == ROJO; }
};

TEST(Pintores, EstilosDePunto) {
  using conjunto = std::set<std::pair<int, int>>;
  // Exact shapes for styles 1 and 4. Both have 9 pixels, so the count alone could not tell them
  // apart.
  conjunto cuadrado, cruz;
  for (int y = 99; y <= 101; ++y)
    for (int x = 99; x <= 101; ++x) cuadrado.insert({x, y});
  // Two diagonals of 5 pixels share the centre; the set drops the duplicate, leaving 9.
  for (int i = -2; i <= 2; ++i) {
    cruz.insert({100 + i, 100 + i});
    cruz.insert({100 + i, 100 - i});
  }
  // cuantos is the exact number of painted pixels, dentro lists pixels that must be red and fuera
  // pixels that must not be.
  struct caso {
    int estilo;
    size_t cuantos;
    std::vector<std::pair<int, int>> dentro, fuera;
  };
  // The counts follow from the shapes. Style 2 is a 5 x 5 square without its corners, 25 - 4 = 21;
  // style 3 removes the 3 x 3 middle from that, 21 - 9 = 12; the negative styles are 7 x 7 less 3
  // pixels per corner, 49 - 12 = 37. Styles 0 and 5 paint nothing.
  const caso casos[] = {
      {1, 9, {{99, 99}, {101, 101}}, {{102, 100}}},
      {2, 21, {{100, 98}, {98, 100}, {102, 100}}, {{98, 98}, {103, 100}}},
      {3, 12, {{100, 98}, {98, 100}}, {{100, 100}, {98, 98}}},  // the 3 x 3 middle is background
      {4, 9, {{98, 98}, {102, 102}, {98, 102}, {102, 98}}, {{100, 99}}},
      {-1, 37, {{100, 97}, {97, 100}, {103, 100}}, {{97, 97}, {104, 100}}},
      {-2, 37, {{100, 97}}, {{97, 97}}},
      {0, 0, {}, {{100, 100}}},
      {5, 0, {}, {{100, 100}}},
  };
  for (const caso& c : casos) {
    // A new fixture for each case gives a blank image, so ink from one style cannot add to the
    // count of the next.
    plano_de_prueba p;
    dibujar_punto(p.img, ROJO, c.estilo, {0, 0});
    const auto t = p.tinta();
    EXPECT_EQ(t.size(), c.cuantos) << c.estilo;
    for (auto [x, y] : c.dentro) EXPECT_TRUE(p.en(x, y)) << c.estilo << " " << x << "," << y;
    for (auto [x, y] : c.fuera) EXPECT_FALSE(p.en(x, y)) << c.estilo << " " << x << "," << y;
    if (c.estilo == 1) {
      EXPECT_EQ(t, cuadrado);
    }
    if (c.estilo == 4) {
      EXPECT_EQ(t, cruz);
    }
  }
  // One unit of margin beyond the window, strictly.
  for (auto [x, dibujado] : {std::pair{100.5, true}, std::pair{-100.9, true},
                             std::pair{101.0, false}, std::pair{101.5, false}}) {
    plano_de_prueba p;
    dibujar_punto(p.g, ROJO, 1, {x, 0});
    // Style 1 is recorded as a single Rectangle, so a count of 1 or 0 tells whether the point was
    // drawn or skipped.
    EXPECT_EQ(p.g.Contar(LLAMADA_RECTANGLE), dibujado ? 1 : 0) << x;
  }
}

TEST(Pintores, SegmentosRectasYSemirectas) {
  {
    plano_de_prueba p;
    dibujar_segmento(p.img, ROJO, 1, {0, 0}, {10, 0});
    EXPECT_EQ(p.tinta().size(), 11u);  // the end pixel too
    EXPECT_TRUE(p.en(110, 100));
    EXPECT_FALSE(p.en(111, 100));
  }
  {
    plano_de_prueba p;  // both ends far outside, crossing the window: drawn, clipped
    dibujar_segmento(p.img, ROJO, 1, {-1e6, 0}, {1e6, 0});
    for (int x = 0; x < 200; ++x) EXPECT_TRUE(p.en(x, 100)) << x;
  }
  {
    plano_de_prueba p;  // neither end inside, no crossing
    // The line runs at y = 300, 200 units above the top edge, and the painter must not record even
    // a pen move.
    dibujar_segmento(p.g, ROJO, 1, {-500, 300}, {500, 300});
    EXPECT_TRUE(p.g.Llamadas().empty());
  }
  {
    plano_de_prueba p;  // coincident points: the vertical line through them
    dibujar_recta(p.img, ROJO, 1, {5, 5}, {5, 5});
    // World x = 5 is column 105. All 200 rows are red and the total ink is also 200, so nothing
    // was painted outside that column.
    for (int y = 0; y < 200; ++y) EXPECT_TRUE(p.en(105, y)) << y;
    EXPECT_EQ(p.tinta().size(), 200u);
  }
  {
    plano_de_prueba p;
    dibujar_recta(p.img, ROJO, 1, {0, 0}, {10, 10});
    // The world line y = x falls on pixels whose coordinates add up to 200. At i = 0 that is row
    // 200, one past the last row, so that step is excused.
    for (int i = 0; i < 200; ++i) EXPECT_TRUE(p.en(i, 200 - i) || i == 0) << i;
  }
  {
    plano_de_prueba p;  // from its origin to the border
    dibujar_semirecta(p.img, ROJO, 1, {0, 0}, {10, 0});
    EXPECT_TRUE(p.en(100, 100));
    EXPECT_TRUE(p.en(199, 100));
    EXPECT_FALSE(p.en(99, 100));
  }
  {
    plano_de_prueba p;  // leaving through a corner: the search goes on past crossings 4 apart
    // The origin is at pixel (-100, -100), outside the window, and the ray goes down the diagonal
    // where x equals y. It enters through the top left corner, where two borders are crossed at
    // the same point.
    dibujar_semirecta(p.img, ROJO, 1, {-200, 200}, {-190, 190});
    EXPECT_TRUE(p.en(100, 100));
    EXPECT_TRUE(p.en(10, 10));
    EXPECT_TRUE(p.en(190, 190));
  }
}

TEST(Pintores, LapizAnchoDeUnaLlamada) {
  // Pairs of style and expected pen width in pixels.
  for (auto [estilo, ancho] : {std::pair{2, 3}, std::pair{-1, 3}, std::pair{-2, 5}}) {
    plano_de_prueba p;
    // A pen unlike anything the painters choose: a painter that failed to restore colour, width,
    // style or mode would show up in the comparison with antes.
    p.g.lapiz = {0x42, 1, LAPIZ_PUNTEADO, MODO_XOR};
    const lapiz_lienzo antes = p.g.lapiz;
    dibujar_segmento(p.g, ROJO, estilo, {0, 0}, {10, 0});
    dibujar_circunferencia(p.g, ROJO, estilo, {0, 0}, {0, 20}, -1);
    EXPECT_EQ(p.g.lapiz, antes) << estilo;
    int vistos = 0;
    for (const llamada_lienzo& l : p.g.Llamadas()) {
      // Each recorded call carries the pen in force when it was made, and only the calls that draw
      // the two outlines are checked.
      if (l.tipo != LLAMADA_LINE_TO && l.tipo != LLAMADA_ELLIPSE) continue;
      EXPECT_EQ(l.lapiz.ancho, ancho);
      EXPECT_EQ(l.lapiz.color, ROJO);
      EXPECT_EQ(l.lapiz.estilo, LAPIZ_SOLIDO);
      EXPECT_EQ(l.lapiz.modo, MODO_XOR);  // the mode is the canvas's, not the pen's
      ++vistos;
    }
    // One LineTo from the segment and one Ellipse from the circle. Without this count the loop
    // would also pass if nothing had been drawn.
    EXPECT_EQ(vistos, 2);
  }
  plano_de_prueba p;
  dibujar_segmento(p.g, ROJO, 3, {0, 0}, {10, 0});
  dibujar_segmento(p.g, ROJO, 4, {0, 0}, {10, 0});
  // These indexes depend on how many calls one segment records: entry 1 must belong to the style 3
  // segment and entry 4 to the style 4 one. Recording an extra call in the segment painter can
  // shift them.
  EXPECT_EQ(p.g.Llamadas()[1].lapiz.estilo, LAPIZ_PUNTEADO);
  EXPECT_EQ(p.g.Llamadas()[4].lapiz.estilo, LAPIZ_RAYA_PUNTO);
  EXPECT_EQ(p.g.Llamadas()[1].pincel.estilo, PINCEL_NULO);  // gaps stay transparent
  for (int estilo : {0, 5, 99, -3}) {
    plano_de_prueba q;
    dibujar_segmento(q.g, ROJO, estilo, {0, 0}, {10, 0});
    dibujar_recta(q.g, ROJO, estilo, {0, 0}, {10, 0});
    dibujar_circunferencia(q.g, ROJO, estilo, {0, 0}, {0, 20}, -1);
    dibujar_arco(q.g, ROJO, estilo, {5, 0}, {0, 5}, {-5, 0});
    dibujar_punto(q.g, ROJO, estilo, {0, 0});
    dibujar_marca_angulo(q.g, ROJO, estilo, {0, 10}, {0, 0}, {10, 0}, 10);
    // An unknown style may still leave calls of other kinds on the recorder, but none of the four
    // shape calls counted here.
    EXPECT_TRUE(q.g.Llamadas().empty() ||
                q.g.Contar(LLAMADA_LINE_TO) + q.g.Contar(LLAMADA_ELLIPSE) +
                        q.g.Contar(LLAMADA_ARC) + q.g.Contar(LLAMADA_RECTANGLE) ==
                    0)
        << estilo;
  }
}

TEST(Pintores, Circunferencias) {
  {
    plano_de_prueba p;  // rounds to 0 pixels: the centre alone
    dibujar_circunferencia(p.img, ROJO, 1, {0, 0}, {0.3, 0}, -1);
    EXPECT_EQ(p.tinta(), (std::set<std::pair<int, int>>{{100, 100}}));
  }
  {
    plano_de_prueba p;
    // The last argument is the fill colour, and -1 means no fill, which is why the centre pixel
    // must stay unpainted below.
    dibujar_circunferencia(p.img, ROJO, 1, {0, 0}, {10, 0}, -1);
    EXPECT_TRUE(p.en(110, 100));
    EXPECT_TRUE(p.en(90, 100));
    EXPECT_TRUE(p.en(100, 90));
    EXPECT_TRUE(p.en(100, 110));
    EXPECT_FALSE(p.en(111, 100));
    EXPECT_FALSE(p.en(100, 100));
  }
  {
    plano_de_prueba p;  // a fill: solid brush, and the style becomes 1
    dibujar_circunferencia(p.img, ROJO, 3, {0, 0}, {10, 0}, 0x00FF00);
    EXPECT_EQ(p.img.GetPixel(100, 100), 0x00FF00);
    for (int x = 90; x <= 110; ++x) EXPECT_NE(p.img.GetPixel(x, 90 + (x == 100 ? 0 : 100)), -1);
    EXPECT_TRUE(p.en(100, 90) && p.en(101, 90));  // solid outline, not dotted
  }
  struct caso {
    int estilo;
    double radio;
    bool elipse;
  };
  // The largest radius drawn with one Ellipse call depends on the pen: with style 1 it ends just
  // below 4000, with the wide styles 2 and -1 just below 2000. From there on the circle is drawn
  // as line pieces.
  const caso casos[] = {{1, 3999, true},  {1, 4000, false},  {2, 1999, true},
                        {2, 2000, false}, {-1, 2000, false}, {1, 2000, true}};
  for (const caso& c : casos) {
    plano_de_prueba p;
    // The centre is placed one radius below (0, 10), so every circle passes through that visible
    // point whatever its size. For radius 4000 the centre is (0, -3990). A circle that missed the
    // window would record nothing and hide the choice being tested.
    dibujar_circunferencia(p.g, ROJO, c.estilo, {0, 10 - c.radio}, {0, 10}, -1);
    EXPECT_EQ(p.g.Contar(LLAMADA_ELLIPSE), c.elipse ? 1 : 0) << c.estilo << " " << c.radio;
    EXPECT_EQ(p.g.Contar(LLAMADA_LINE_TO) > 0, !c.elipse) << c.estilo << " " << c.radio;
  }
  {
    plano_de_prueba p;  // the visible part of a radius-4000 circle, through (0, 10)
    dibujar_circunferencia(p.img, ROJO, 1, {0, -3990}, {0, 10}, -1);
    EXPECT_TRUE(p.en(100, 89) || p.en(100, 90) || p.en(100, 91));
    // At x = -100 the circle has dropped by about 100 * 100 / (2 * 4000) = 1.25 units from its top
    // at y = 10, which gives a row near 91.
    EXPECT_TRUE(p.en(0, 90) || p.en(0, 91) || p.en(0, 92));
  }
  {
    plano_de_prueba p;  // the window inside the circle: nothing
    // The farthest window corner is about 141 units from the centre, well short of the radius of
    // 5000.
    dibujar_circunferencia(p.g, ROJO, 1, {0, 0}, {0, 5000}, -1);
    EXPECT_EQ(p.g.Contar(LLAMADA_LINE_TO) + p.g.Contar(LLAMADA_ELLIPSE), 0);
  }
}

TEST(Pintores, CircunferenciaGrandeALaEscalaDeImpresion) {
  // At a quarter of the scale a circle of 1000 inside the visible disc is drawn whole.
  plano_de_prueba p;
  p.g.papel = PAPEL_IMPRESORA;
  g_escala_dibujo = 0.25;
  // The document now spans 800 units each way, from -100 to 700, which at a scale of 0.25 is the
  // 200 pixels of the canvas.
  p.d.doc->derecha = 700;
  p.d.doc->abajo = -700;
  // The farthest document corner, (700, -700), is about 990 units from the centre, so this outline
  // passes just outside it and is still expected as one Ellipse.
  dibujar_circunferencia(p.g, ROJO, 2, {0, 0}, {0, 1000}, -1);
  EXPECT_EQ(p.g.Contar(LLAMADA_ELLIPSE), 1);
  // A circle beyond the main window's size but on the page.
  p.g.Vaciar();
  // The centre is 700 units from the left and top limits, 175 pixels at this scale, so it is on
  // the canvas although far outside the -100..100 range of the other tests.
  dibujar_circunferencia(p.g, ROJO, 1, {600, -600}, {620, -600}, -1);
  EXPECT_EQ(p.g.Contar(LLAMADA_ELLIPSE), 1);
  // The fixture's destructor leaves the scale alone, so the test puts the global back itself.
  g_escala_dibujo = 1;
}

TEST(Pintores, Arcos) {
  {
    plano_de_prueba p;
    dibujar_arco(p.g, ROJO, 1, {9, 0}, {0, 9}, {-9, 0});
    EXPECT_EQ(p.g.Contar(LLAMADA_ARC), 1);
    EXPECT_EQ(p.g.Contar(LLAMADA_LINE_TO), 0);
    p.g.Vaciar();
    // Half a unit more than the case above is enough to switch from one Arc call to line pieces.
    dibujar_arco(p.g, ROJO, 1, {9.5, 0}, {0, 9.5}, {-9.5, 0});
    EXPECT_EQ(p.g.Contar(LLAMADA_ARC), 0);
    EXPECT_GT(p.g.Contar(LLAMADA_LINE_TO), 0);
  }
  // Counter-clockwise on screen through the middle point, whichever end comes first.
  for (bool al_reves : {false, true}) {
    plano_de_prueba p;
    // Swapping the ends must not flip the arc to the lower half: the middle point (0, 5) decides
    // the side, and its pixel is (100, 95).
    if (al_reves) {
      dibujar_arco(p.img, ROJO, 1, {-5, 0}, {0, 5}, {5, 0});
    } else {
      dibujar_arco(p.img, ROJO, 1, {5, 0}, {0, 5}, {-5, 0});
    }
    EXPECT_TRUE(p.en(100, 95)) << al_reves;
    EXPECT_FALSE(p.en(100, 105)) << al_reves;
    plano_de_prueba q;
    dibujar_arco(q.img, ROJO, 1, {5, 0}, {0, -5}, {-5, 0});
    EXPECT_TRUE(q.en(100, 105));
    EXPECT_FALSE(q.en(100, 95));
  }
  {
    plano_de_prueba p;  // a polyline arc: its end pixel is set
    // Radius 50 is past the limit for an Arc call, so both end pixels, (150, 100) and (50, 100),
    // are checked on the image.
    dibujar_arco(p.img, ROJO, 1, {50, 0}, {0, 50}, {-50, 0});
    EXPECT_TRUE(p.en(50, 100));
    EXPECT_TRUE(p.en(150, 100));
    EXPECT_TRUE(p.en(100, 50) || p.en(100, 51));
    EXPECT_FALSE(p.en(100, 150));
  }
}

TEST(Pintores, MarcasDeAngulo) {
  plano_de_prueba p;
  dibujar_marca_angulo(p.g, ROJO, 2, {0, 10}, {0, 0}, {10, 0}, 10);
  ASSERT_EQ(p.g.Contar(LLAMADA_ARC), 2);
  // The first four numbers are the bounding box, the next two the start and the last two the end.
  // The boxes are 24 and 18 pixels wide, so the arcs have radii 12 and 9 around the same centre,
  // and run from world (10, 0) to (0, 10).
  const std::vector<std::string> esperado = {"Arc 89 89 113 113 110 100 100 90",
                                             "Arc 92 92 110 110 110 100 100 90"};
  EXPECT_EQ(p.g.Descripciones(), esperado);
  p.g.Vaciar();
  dibujar_marca_angulo(p.g, ROJO, 3, {0, 10}, {0, 0}, {10, 0}, 10);
  EXPECT_EQ(p.g.Contar(LLAMADA_ARC), 3);
  p.g.Vaciar();
  // A width no mark style would pick by accident here, so that the first arc can be seen to use
  // the canvas's own pen width.
  p.g.lapiz.ancho = 3;
  dibujar_marca_angulo(p.g, ROJO, -1, {0, 10}, {0, 0}, {10, 0}, 1e12);
  ASSERT_EQ(p.g.Contar(LLAMADA_ARC), 2);
  EXPECT_EQ(p.g.Llamadas()[0].lapiz.ancho, 3);          // the halo keeps the width
  EXPECT_EQ(p.g.Llamadas()[0].enteros[0], 101 - 9999);  // radius capped at 10000
}

TEST(Pintores, LugaresConHuecos) {
  plano_de_prueba p;
  elem* trazado = p.d.punto();
  elem* conductor = p.d.punto();
  auto* l = p.d.anadir<lugar>(TIPO_LUGAR_GEOMETRICO, trazado, conductor);
  // Points and colours are parallel arrays, and a gap is marked in the colour. The gap at sample 2
  // removes both pieces that touch it, 1-2 and 2-3, and the jump from 40 to 300 removes 4-5.
  l->puntos = {{0, 0}, {10, 0}, {20, 0}, {30, 0}, {40, 0}, {300, 0}};
  l->colores = {0, 0, HUECO_LUGAR, 0, 0, 0};
  l->num_puntos = 6;
  dibujar_lugar(p.g, l, ROJO, 1);
  EXPECT_EQ(p.g.Contar(LLAMADA_LINE_TO), 2);  // 0-1 and 3-4; the gap and the jump are holes
  for (const llamada_lienzo& c : p.g.Llamadas()) EXPECT_NE(c.lapiz.color, HUECO_LUGAR);
  // A count beyond the arrays reads only what they hold.
  p.g.Vaciar();
  l->num_puntos = 1000;
  l->param1 = 1;
  dibujar_lugar(p.g, l, ROJO, 1);
  EXPECT_EQ(p.g.Contar(LLAMADA_LINE_TO), 2);
  // With a parametric colour each piece takes the colour of its first sample.
  p.g.Vaciar();
  // Giving the traced point a colour source makes the painter use the colour stored with each
  // sample.
  trazado->origen_color = p.d.anadir(TIPO_CALCULO);
  l->colores = {0x11, 0x22, HUECO_LUGAR, 0x33, 0x44, 0x55};
  dibujar_lugar(p.g, l, ROJO, 1);
  std::vector<TColor> colores;
  for (const llamada_lienzo& c : p.g.Llamadas())
    if (c.tipo == LLAMADA_LINE_TO) colores.push_back(c.lapiz.color);
  // Only pieces 0-1 and 3-4 are drawn, so 0x11 and 0x33 appear; 0x22, 0x44 and 0x55 belong to
  // samples that start no drawn piece.
  EXPECT_EQ(colores, (std::vector<TColor>{0x11, 0x33}));
  trazado->origen_color = nullptr;
}

TEST(Pintores, Graficas) {
  plano_de_prueba p;
  // A polar function: its pieces are continuous while at most 999 apart.
  auto* fn = p.d.anadir<funcion>(TIPO_FUNCION);
  fn->param1 = FUNCION_R_DE_W;
  auto* g = p.d.anadir<lugar>(TIPO_REPRESENTACION_FUNCION, fn);
  // Here a gap is marked in the y value instead. Sample 2 is a gap and sample 5 is at 2e8, and
  // each removes the two pieces beside it, leaving 2 of the 6.
  g->puntos = {{0, 0}, {10, 10}, {20, HUECO_GRAFICA}, {30, 0}, {40, 0}, {50, 2e8}, {60, 0}};
  g->puntos2 = g->puntos;
  g->num_pedidos = 7;
  g->num_puntos = 0;  // not sampled yet
  dibujar_grafica(p.g, g, ROJO, 1);
  EXPECT_EQ(p.g.Contar(LLAMADA_LINE_TO), 0);
  g->num_puntos = 7;
  dibujar_grafica(p.g, g, ROJO, 1);
  // 0-1 and 3-4: the graph gap only the pixel test catches, the world test catches 2e8.
  EXPECT_EQ(p.g.Contar(LLAMADA_LINE_TO), 2);
  p.g.Vaciar();
  // Both counts now exceed the 7 samples held, so the same 2 pieces must come out without reading
  // past the arrays.
  g->num_pedidos = 100;
  g->num_puntos = 100;
  dibujar_grafica(p.g, g, ROJO, 1);
  EXPECT_EQ(p.g.Contar(LLAMADA_LINE_TO), 2);
}

TEST(Pintores, ConicasCerradasYAbiertas) {
  for (int forma : {CONICA_ELIPSE, CONICA_HIPERBOLA, CONICA_PARABOLA, 0}) {
    plano_de_prueba p;
    auto* k = p.d.anadir<conica>(TIPO_CONICA_CINCO_PUNTOS);
    // The samples form the same circle of radius 50 for every form, wholly inside the window. No
    // piece is lost to clipping, and only forma can change the count.
    for (int i = 0; i < 120; ++i) {
      const double a = 2 * 3.141592653589793 * i / 120;
      k->muestras[size_t(i)] = {50 * std::cos(a), 50 * std::sin(a)};
    }
    k->forma = forma;
    dibujar_conica(p.g, k, ROJO, 1);
    // 120 samples have 119 pieces between neighbours. The ellipse and the parabola get one more,
    // joining the last sample to the first; the hyperbola is left open, and form 0 draws nothing.
    const int esperado = forma == 0 ? 0 : forma == CONICA_HIPERBOLA ? 119 : 120;
    EXPECT_EQ(p.g.Contar(LLAMADA_LINE_TO), esperado) << forma;
  }
}

TEST(Pintores, RellenoDePoligonoRecortado) {
  plano_de_prueba p;
  elem* a = p.d.punto(-50, -50);
  elem* b = p.d.punto(50, -50);
  // A vertex at 1e11 does not fit a 32-bit pixel coordinate, so the fill has to be cut to the
  // visible part first.
  elem* c = p.d.punto(0, 1e11);
  poligono* t = p.d.poligono_de({a, b, c});
  // Each side receives the coordinates of its two parent vertices, so the sides agree with the
  // triangle when it is painted.
  for (size_t i = 0; i < 3; ++i) {
    elem& l = t->lados[i];
    l.x1 = l.padre1->x1;
    l.y1 = l.padre1->y1;
    l.x2 = l.padre2->x1;
    l.y2 = l.padre2->y1;
  }
  dibujar_poligono(p.img, t, ROJO, 1, 0x00FF00);
  // With the top vertex so far away the slanted sides are practically vertical inside the window,
  // at columns 50 and 150. Columns 55 and 145 are therefore inside, and column 40 is outside.
  EXPECT_EQ(p.img.GetPixel(55, 60), 0x00FF00);   // world (-45, 40)
  EXPECT_EQ(p.img.GetPixel(145, 60), 0x00FF00);  // world (45, 40)
  EXPECT_EQ(p.img.GetPixel(100, 10), 0x00FF00);
  EXPECT_EQ(p.img.GetPixel(40, 60), BLANCO);
}

TEST(Pintores, PoligonosEstrellados) {
  const auto pares = pares_estrella();
  // The pairs have n from 5 to 30 and k from 2 to below n / 2 with no common divisor, ordered by n
  // and then k. 6 has none, because 2 divides it, so 7 follows 5.
  ASSERT_EQ(pares.size(), 110u);
  EXPECT_EQ(pares[0].n, 5);
  EXPECT_EQ(pares[0].k, 2);
  EXPECT_EQ(pares[1].n, 7);
  EXPECT_EQ(pares[2].k, 3);
  EXPECT_EQ(pares[3].n, 8);
  EXPECT_EQ(pares[3].k, 3);
  EXPECT_EQ(pares.back().n, 30);
  EXPECT_EQ(pares.back().k, 13);
  const double g = 3.141592653589793 / 180;
  struct caso {
    double grados;  // of the cursor, counter-clockwise from the first vertex
    int n, k;
  };
  // A clockwise cursor gives a regular polygon with n = 360 / angle cut to a whole number and held
  // within 3..30: 80 gives 4.5, so 4; 170 gives 2.1, so 3; 5 gives 72, so 30. A counter-clockwise
  // one picks a star by its step of 360 * k / n: 144 is 5 and 2, 160 is 9 and 4.
  const caso casos[] = {{-80, 4, 1},  {-100, 3, 1}, {144, 5, 2}, {0, 30, 1},
                        {-170, 3, 1}, {-5, 30, 1},  {160, 9, 4}};
  for (const caso& c : casos) {
    int n = 0, k = 0;
    const punto_mundo cursor{100 * std::cos(c.grados * g), 100 * std::sin(c.grados * g)};
    // The function returns n and also writes n and k through its first two arguments, so all three
    // results are checked.
    EXPECT_EQ(elegir_poligono_estrellado(n, k, {0, 0}, {100, 0}, cursor), c.n) << c.grados;
    EXPECT_EQ(n, c.n) << c.grados;
    EXPECT_EQ(k, c.k) << c.grados;
  }
}

TEST(Pintores, PuntoMedioDeArco) {
  const punto_mundo m = punto_medio_arco({10, 0}, {0, 10}, {0, 0});
  EXPECT_NEAR(m.x, 10 / std::sqrt(2.0), 1e-12);
  EXPECT_NEAR(m.y, 10 / std::sqrt(2.0), 1e-12);
  // For opposite ends the middle of the chord is the centre itself and gives no direction. Only
  // the distance of 10 from the centre is required, so either side of the circle is accepted.
  const punto_mundo o = punto_medio_arco({10, 0}, {-10, 0}, {0, 0});
  EXPECT_NEAR(std::hypot(o.x, o.y), 10, 1e-9);
}

}  // namespace
