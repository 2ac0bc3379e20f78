// One animation step by element type, carrier kind, position, direction and speed.
#include "model/animacion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <numbers>

#include "model/elementos.h"
#include "tests/comun/construccion.h"

namespace {

// Builds a small construction, advances an animated element through avanzar_elemento_animado and
// compares the new position and inversa with worked values. The helpers write coordinates straight
// into the elements, so the expected numbers rest on those and not on an evaluation. In the line,
// segment, polygon, circle and arc cases a speed v covers v*v/100 units: 15 gives 2.25 and 100
// gives 100. That distance is then divided by the carrier's length or radius where the position is
// a fraction or an angle. An inversa of 1 means backwards, and a bounce flips it.
constexpr double PI = std::numbers::pi;
// Stands for a damaged position; the polygon case that uses it expects the step to start again
// from 0.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// The two points become the parents, and the same coordinates are also copied into the element.
// Equal points are allowed and give the zero-length carriers of the table.
elem* con_puntos(documento_de_prueba& f, int32_t tipo, punto_mundo a, punto_mundo b) {
  elem* e = f.anadir(tipo, f.punto(a.x, a.y), f.punto(b.x, b.y));
  e->x1 = a.x, e->y1 = a.y, e->x2 = b.x, e->y2 = b.y;
  return e;
}

// A side length of 0 is valid input: it gives four sides without length, on which a point has
// nowhere to go.
elem* cuadrado(documento_de_prueba& f, double lado) {
  poligono* p =
      f.poligono_de({f.punto(0, 0), f.punto(lado, 0), f.punto(lado, lado), f.punto(0, lado)});
  const punto_mundo v[] = {{0, 0}, {lado, 0}, {lado, lado}, {0, lado}};
  for (int i = 0; i < 4; ++i) {
    elem& l = p->lados[size_t(i)];
    // The remainder closes the figure: side 3 runs from (0, lado) back to v[0].
    l.x1 = v[i].x, l.y1 = v[i].y, l.x2 = v[(i + 1) % 4].x, l.y2 = v[(i + 1) % 4].y;
    // Set by hand, like the coordinates, so that the sides count as defined.
    l.definido = 1;
  }
  return p;
}

// A graph of a function of the given kind on axes of units 40 (x) and 20 (y), domain a..b.
elem* grafica(documento_de_prueba& f, int32_t tipo_funcion, double a, double b) {
  elem* fn = f.anadir(TIPO_FUNCION);
  // For a function element param1 holds its kind, which decides whether the x unit or the y unit
  // scales the step.
  fn->param1 = tipo_funcion;
  auto* ej = f.anadir<ejes>(TIPO_EJES, f.punto(0, 0));
  // The units differ so that mixing up the axes shows. Speed 20 covers 4 units: 4 / 40 = 0.1 of x,
  // or 0.01 of a domain 10 wide, against 4 / 20 = 0.2 of y, or 0.02.
  ej->unidad_x = 40;
  ej->unidad_y = 20;
  elem* g = f.anadir(TIPO_REPRESENTACION_FUNCION, fn, ej);
  // The domain's ends are kept in y1 and x2 of the graph, an uneven pair that is easy to swap by
  // mistake.
  g->y1 = a;
  g->x2 = b;
  return g;
}

// A locus whose driver runs on a 10-long segment.
elem* lugar_de_segmento(documento_de_prueba& f, bool con_conductor) {
  elem* s = con_puntos(f, TIPO_SEGMENTO, {0, 0}, {10, 0});
  elem* conductor = f.anadir(TIPO_PUNTO_EN_ELEMENTO, s);
  elem* trazado = f.punto(3, 3);
  // Without a driver the second parent is null, and the step must then leave the moving point
  // where it is.
  return f.anadir(TIPO_LUGAR_GEOMETRICO, trazado, con_conductor ? conductor : nullptr);
}

// A quarter of the unit circle, so its length is PI / 2. The middle point (0.7, 0.7) lies only
// near that circle, which is why the centre is written in exactly instead of being derived from
// the three points.
elem* arco_cuarto(documento_de_prueba& f) {
  elem* a = f.anadir(TIPO_ARCO_TRES_PUNTOS, f.punto(1, 0), f.punto(0.7, 0.7), f.punto(0, 1));
  a->x1 = 0, a->y1 = 0;
  a->param1 = 1;
  return a;
}

// One row of the table: portador builds the carrier in a fresh document, t is the position before
// the step, and the two expected fields are the position and direction after it.
struct caso_punto {
  const char* nombre;
  std::function<elem*(documento_de_prueba&)> portador;
  double t, velocidad;
  int inversa;
  double t_esperado;
  int inversa_esperada;
};

}  // namespace

// Covers moving, stopping and wrapping for each kind of carrier. Open carriers stop at a limit and
// turn round, closed ones go on from the other end with the same direction, and a carrier that is
// missing, without length or of another class leaves the position alone.
TEST(Animacion, PuntoSobreCadaPortador) {
  using F = documento_de_prueba&;
  auto recta = [](F f) { return con_puntos(f, TIPO_RECTA_POR_PUNTO, {0, 0}, {1, 0}); };
  auto rayo = [](F f) { return con_puntos(f, TIPO_SEMIRECTA_POR_PUNTO, {0, 0}, {1, 0}); };
  // The position on a line through two points counts in distances between them. Here that distance
  // is 2, so the limit of 999 units becomes 499.5, and equal points give no step at all.
  auto recta2 = [](F f) { return con_puntos(f, TIPO_RECTA_DOS_PUNTOS, {0, 0}, {2, 0}); };
  auto recta0 = [](F f) { return con_puntos(f, TIPO_RECTA_DOS_PUNTOS, {1, 1}, {1, 1}); };
  auto rayo2 = [](F f) { return con_puntos(f, TIPO_SEMIRECTA_DOS_PUNTOS, {0, 0}, {2, 0}); };
  auto segmento = [](F f) { return con_puntos(f, TIPO_SEGMENTO, {0, 0}, {10, 0}); };
  auto segmento0 = [](F f) { return con_puntos(f, TIPO_SEGMENTO, {4, 4}, {4, 4}); };
  auto poli = [](F f) { return cuadrado(f, 10); };
  auto poli0 = [](F f) { return cuadrado(f, 0); };
  auto circ = [](F f) { return con_puntos(f, TIPO_CIRCUNF_CENTRO, {0, 0}, {2, 0}); };
  auto circ0 = [](F f) { return con_puntos(f, TIPO_CIRCUNF_CENTRO, {0, 0}, {0, 0}); };
  auto conica = [](F f) { return f.anadir(TIPO_CONICA_CINCO_PUNTOS); };
  auto yx = [](F f) { return grafica(f, FUNCION_Y_DE_X, -5, 5); };
  auto xy = [](F f) { return grafica(f, FUNCION_X_DE_Y, -5, 5); };
  auto yx_al_reves = [](F f) { return grafica(f, FUNCION_Y_DE_X, 5, -5); };
  auto yx0 = [](F f) { return grafica(f, FUNCION_Y_DE_X, 2, 2); };
  auto lugar = [](F f) { return lugar_de_segmento(f, true); };
  auto lugar_sin = [](F f) { return lugar_de_segmento(f, false); };
  auto nada = [](F) -> elem* { return nullptr; };
  auto texto = [](F f) { return f.anadir(TIPO_TEXTO); };
  // Speed 1 covers 0.01 units, which as a fraction of the quarter circle is about 0.00637.
  const double arco = 0.01 / (PI / 2);

  // Segments and arcs stop at 0.0001 and 0.9999, just inside their ends, whereas graphs reach 0
  // and 1 themselves. Example: on the segment of length 10, speed 10 adds 0.1, so 0.95 would
  // become 1.05 and is held at 0.9999 with inversa set to 1. On the square 3.95 would become 4.05,
  // past its four sides, and starts again at 0.0001 with inversa unchanged.
  const caso_punto casos[] = {
      {"recta, velocidad 15", recta, 0, 15, 0, 2.25, 0},
      {"recta, velocidad 100", recta, 0, 100, 0, 100, 0},
      {"recta, velocidad 1", recta, 0, 1, 0, 0.01, 0},
      {"recta, hacia atras", recta, 0, 15, 1, -2.25, 1},
      {"recta, tope 999", recta, 998, 100, 0, 999, 1},
      {"recta, tope -999", recta, -998, 100, 1, -999, 0},
      {"rayo, tope 0", rayo, 1, 20, 1, 0, 0},
      {"recta de dos puntos", recta2, 0, 20, 0, 2, 0},
      {"recta de dos puntos, tope", recta2, 499, 100, 0, 499.5, 1},
      {"recta de dos puntos iguales", recta0, 0.3, 50, 0, 0.3, 0},
      {"rayo de dos puntos, tope 0", rayo2, 0.5, 20, 1, 0, 0},
      {"segmento", segmento, 0.5, 10, 0, 0.6, 0},
      {"segmento, final", segmento, 0.95, 10, 0, 0.9999, 1},
      {"segmento, principio", segmento, 0.05, 10, 1, 0.0001, 0},
      {"segmento nulo", segmento0, 0.5, 10, 0, 0.5, 0},
      {"poligono", poli, 0.5, 10, 0, 0.6, 0},
      {"poligono, vuelta", poli, 3.95, 10, 0, 0.0001, 0},
      {"poligono, vuelta atras", poli, 0.05, 10, 1, 3.9999, 1},
      {"poligono, t = n", poli, 4, 10, 0, 0.0001, 0},
      {"poligono, t enorme", poli, 1e300, 10, 0, 0.0001, 0},
      {"poligono, t negativo", poli, -5, 10, 0, 3.9999, 0},
      {"poligono, t NaN", poli, NaN, 10, 0, 0.1, 0},
      {"poligono de lados nulos", poli0, 1.5, 10, 0, 1.5, 0},
      {"circunferencia", circ, 0, 10, 0, 0.5, 0},
      {"circunferencia hacia atras, -2 pi", circ, -6.2, 10, 1, 0.0001, 1},
      {"circunferencia hacia atras", circ, -1, 10, 1, -1.5, 1},
      {"circunferencia de radio 0", circ0, 1, 10, 0, 1, 0},
      {"arco", arco_cuarto, 0.5, 1, 0, 0.5 + arco, 0},
      {"arco, final", arco_cuarto, 1 - arco / 2, 1, 0, 0.9999, 1},
      {"conica, vuelta", conica, 118.95, 10, 0, 0, 0},
      {"conica, vuelta atras", conica, 0.05, 10, 1, 119, 1},
      {"grafica y(x)", yx, 0.5, 20, 0, 0.51, 0},
      {"grafica x(y)", xy, 0.5, 20, 0, 0.52, 0},
      {"grafica de dominio invertido", yx_al_reves, 0.5, 20, 0, 0.51, 0},
      {"grafica, tope 1", yx, 0.995, 20, 0, 1, 1},
      {"grafica, tope 0", xy, 0.01, 20, 1, 0, 0},
      {"grafica de dominio nulo", yx0, 0.4, 20, 0, 0.4, 0},
      {"lugar: el portador de su conductor", lugar, 0.5, 10, 0, 0.6, 0},
      {"lugar sin conductor", lugar_sin, 0.5, 10, 0, 0.5, 0},
      {"sin portador", nada, 0.5, 10, 0, 0.5, 0},
      {"portador de otra clase", texto, 0.5, 10, 0, 0.5, 0},
  };
  for (const caso_punto& c : casos) {
    SCOPED_TRACE(c.nombre);
    // A new document for each row keeps one carrier from influencing the next.
    documento_de_prueba f;
    elem* p = f.anadir(TIPO_PUNTO_EN_ELEMENTO, c.portador(f));
    // A point on a carrier keeps its position along it in y2, not a world coordinate.
    p->y2 = c.t;
    animacion a{p, 1, c.inversa, int32_t(c.velocidad)};
    avanzar_elemento_animado(a, f.doc->pixels_por_unidad);
    EXPECT_NEAR(p->y2, c.t_esperado, 1e-9);
    EXPECT_EQ(a.inversa, c.inversa_esperada);
  }
}

// The result is the table's step for speed 15 with its sign turned, so it fixes both defaults of a
// new entry: backwards and speed 15.
TEST(Animacion, UnaEntradaNuevaVaHaciaAtras) {
  documento_de_prueba f;
  elem* p = f.anadir(TIPO_PUNTO_EN_ELEMENTO, con_puntos(f, TIPO_RECTA_POR_PUNTO, {0, 0}, {1, 0}));
  anadir_animado(p, f.doc->animaciones);
  avanzar_elemento_animado(f.doc->animaciones[0], f.doc->pixels_por_unidad);
  EXPECT_DOUBLE_EQ(p->y2, -2.25);
}

// The ends themselves are excluded, so the comparisons are strict. The bounce count shows that the
// point really reached its limits and turned, since a point that stood still would pass the range
// checks too.
TEST(Animacion, UnPuntoSobreUnSegmentoNuncaLlegaAlExtremo) {
  documento_de_prueba f;
  elem* p = f.anadir(TIPO_PUNTO_EN_ELEMENTO, con_puntos(f, TIPO_SEGMENTO, {0, 0}, {1, 0}));
  p->y2 = 0.5;
  animacion a{p, 1, 0, 30};
  int rebotes = 0;
  for (int i = 0; i < 100; ++i) {
    const int antes = a.inversa;
    avanzar_elemento_animado(a, 40);
    rebotes += a.inversa != antes;
    ASSERT_GT(p->y2, 0.0);
    ASSERT_LT(p->y2, 1.0);
  }
  EXPECT_GT(rebotes, 2);
}

// A line turns about its first point, and a circle changes its radius while the centre stays.
TEST(Animacion, RectaGiraYCircunferenciaCrece) {
  documento_de_prueba f;
  elem* l = con_puntos(f, TIPO_RECTA_POR_PUNTO, {1, 1}, {6, 1});
  animacion a{l, 1, 0, 10};
  avanzar_elemento_animado(a, 40);
  // Speed 10 turns the line by 0.01 radians. The second point also moves from 5 to 100 units away
  // from the first, so its old distance is not kept.
  EXPECT_NEAR(l->x2, 1 + 100 * std::cos(0.01), 1e-9);
  EXPECT_NEAR(l->y2, 1 + 100 * std::sin(0.01), 1e-9);

  struct caso {
    double r;
    int inversa;
    double r_esperado;
    int inversa_esperada;
  };
  // Speed 10 changes the radius by 1. From 0.5 downwards it stops at 0, and from 998.5 upwards at
  // 999; both stops flip the direction.
  const caso casos[] = {{3, 0, 4, 0}, {3, 1, 2, 1}, {0.5, 1, 0, 0}, {998.5, 0, 999, 1}};
  for (const caso& c : casos) {
    SCOPED_TRACE(c.r);
    // The radius point lies straight above the centre, so y2 is the radius and an x2 other than 0
    // would mean the direction had drifted.
    elem* k = con_puntos(f, TIPO_CIRCUNF_CENTRO, {0, 0}, {0, c.r});
    animacion b{k, 1, c.inversa, 10};
    avanzar_elemento_animado(b, 40);
    EXPECT_NEAR(k->y2, c.r_esperado, 1e-9);
    EXPECT_NEAR(k->x2, 0, 1e-9);
    EXPECT_EQ(b.inversa, c.inversa_esperada);
  }
}

TEST(Animacion, ParametroRecorreSuRango) {
  struct caso {
    const char* nombre;
    double minimo, maximo, valor;
    int inversa;
    double esperado;
    int inversa_esperada;
  };
  // At speed 10 the step is 1/999 of the range, about 0.01001 for 0 to 10, so 9.995 passes 10 and
  // is held there. Swapped limits behave like ordered ones. The width of -1e308 to 1e308 overflows
  // to infinity, so that value must stay as it is, as it does for an empty range.
  const caso casos[] = {
      {"dentro", 0, 10, 5, 0, 5 + 10.0 / 999, 0},
      {"tope maximo", 0, 10, 9.995, 0, 10, 1},
      {"tope minimo", 0, 10, 0.005, 1, 0, 0},
      {"minimo sobre maximo, abajo", 10, 0, 0.005, 1, 0, 0},
      {"minimo sobre maximo, arriba", 10, 0, 9.995, 0, 10, 1},
      {"rango sin paso finito", -1e308, 1e308, 3, 0, 3, 0},
      {"rango nulo", 2, 2, 2, 0, 2, 0},
  };
  for (const caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    documento_de_prueba f;
    auto* p = f.anadir<parametro>(TIPO_PARAMETRO);
    p->minimo = c.minimo;
    p->maximo = c.maximo;
    p->x1 = c.valor;
    animacion a{p, 1, c.inversa, 10};
    avanzar_elemento_animado(a, 40);
    EXPECT_NEAR(p->x1, c.esperado, 1e-12);
    EXPECT_EQ(a.inversa, c.inversa_esperada);
  }
}
