// Tests of intersection points: classification, points shared by construction, evaluation.
#include "model/puntos_interseccion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "model/evaluador.h"
#include "model/geometria.h"
#include "tests/comun/fabrica_prueba.h"

namespace {

constexpr double PI = std::numbers::pi;

punto_mundo pos(const elem* e) { return {e->x1, e->y1}; }

// --- Classification ---

// Kinds in the order of the matrices below.
enum : int { R, S, H, C, A, K, L, P, N, NUM_FILAS };
constexpr int32_t kTipoDeFila[NUM_FILAS] = {
    TIPO_RECTA_DOS_PUNTOS,     TIPO_SEGMENTO,         TIPO_SEMIRECTA_DOS_PUNTOS,
    TIPO_CIRCUNF_CENTRO_PUNTO, TIPO_ARCO_TRES_PUNTOS, TIPO_CONICA_CINCO_PUNTOS,
    TIPO_LUGAR_GEOMETRICO,     TIPO_PUNTO_LIBRE,      TIPO_PARAMETRO};

// Code for the first root, by the first curve picked (row) and the second (column).
constexpr int32_t kCodigo[NUM_FILAS][NUM_FILAS] = {
    //  R   S   H   C   A   K   L   P   N
    {0, 1, 2, 6, 14, 24, 42, -1, -1},      // R
    {1, 3, 4, 8, 16, 26, 42, -1, -1},      // S
    {2, 4, 5, 10, 18, 28, 42, -1, -1},     // H
    {6, 8, 10, 12, 22, 34, 42, -1, -1},    // C
    {14, 16, 18, 22, 20, 38, 42, -1, -1},  // A
    {24, 26, 28, 34, 38, 30, 42, -1, -1},  // K
    {42, 42, 42, 42, 42, 42, 42, 42, 42},  // L
    {-1, -1, -1, -1, -1, -1, 42, -1, -1},  // P
    {-1, -1, -1, -1, -1, -1, 42, -1, -1},  // N
};
// Whether the classification puts the second picked curve first.
constexpr bool kCambia[NUM_FILAS][NUM_FILAS] = {
    //  R  S  H  C  A  K  L  P  N
    {0, 0, 0, 1, 1, 1, 0, 0, 0},  // R
    {1, 0, 0, 1, 1, 1, 0, 0, 0},  // S
    {1, 1, 0, 1, 1, 1, 0, 0, 0},  // H
    {0, 0, 0, 0, 0, 1, 0, 0, 0},  // C
    {0, 0, 0, 1, 0, 1, 0, 0, 0},  // A
    {0, 0, 0, 0, 0, 0, 0, 0, 0},  // K
    {0, 0, 0, 0, 0, 0, 0, 0, 0},  // L
    {0, 0, 0, 0, 0, 0, 0, 0, 0},  // P
    {0, 0, 0, 0, 0, 0, 0, 0, 0},  // N
};

TEST(Clasificacion, TodosLosParesYRaices) {
  elem curvas[NUM_FILAS];
  for (int i = 0; i < NUM_FILAS; ++i) curvas[i].tipo = kTipoDeFila[i];
  for (int i = 0; i < NUM_FILAS; ++i)
    for (int j = 0; j < NUM_FILAS; ++j)
      for (int32_t raiz : {-1, 0, 1, 2, 3, 4, 111}) {
        SCOPED_TRACE(std::to_string(i) + " " + std::to_string(j) + " raiz " + std::to_string(raiz));
        elem r;
        r.padre1 = &curvas[i];
        r.padre2 = &curvas[j];
        const int32_t base = kCodigo[i][j];
        const int32_t k = raiz >= 0 && raiz <= 3 ? raiz : 0;  // -1 is a cleared request
        int32_t esperado = base;
        if (base >= INTER_CONICA_CONICA_1 && base < INTER_LUGAR)
          esperado = base + k;
        else if (base >= INTER_CIRCUNF_RECTA_1 && base < INTER_CONICA_CONICA_1)
          esperado = base + (k != 0);
        EXPECT_EQ(clasificar_interseccion(&r, raiz), esperado);
        EXPECT_EQ(r.padre1, kCambia[i][j] ? &curvas[j] : &curvas[i]);
        EXPECT_EQ(r.padre2, kCambia[i][j] ? &curvas[i] : &curvas[j]);
      }
  // Sub-elements count by their kind: a polygon side is a segment, an axis line a line.
  elem lado, eje;
  lado.tipo = TIPO_LADO_POLIGONO;
  eje.tipo = TIPO_EJE_Y;
  elem r;
  r.padre1 = &lado;
  r.padre2 = &eje;
  EXPECT_EQ(clasificar_interseccion(&r, 0), INTER_RECTA_SEGMENTO);
  EXPECT_EQ(r.padre1, &eje);
  r.padre2 = nullptr;
  EXPECT_EQ(clasificar_interseccion(&r, 0), INTER_NINGUNA);
}

// --- Points shared by construction ---

class Comunes : public ::testing::Test {
 protected:
  fabrica_de_prueba f;
  elem *p = f.libre(0, 0), *q = f.libre(10, 0), *r = f.libre(0, 10), *s = f.libre(5, 5);
  void SetUp() override { f.evaluar(); }
  int comunes(elem* a, elem* b, punto_mundo& o1, punto_mundo& o2) {
    return puntos_comunes_conocidos(a, b, o1, o2);
  }
};

TEST_F(Comunes, PorConstruccion) {
  elem* recta_pq = f.crear(TIPO_RECTA_DOS_PUNTOS, p, q);
  elem* seg_pq = f.crear(TIPO_SEGMENTO, p, q);
  elem* circ_rp = f.crear(TIPO_CIRCUNF_CENTRO_PUNTO, r, p);
  elem* circ_sp = f.crear(TIPO_CIRCUNF_CENTRO_PUNTO, s, p);
  elem* recta_pr = f.crear(TIPO_RECTA_DOS_PUNTOS, p, r);
  elem* recta_por_p = f.crear(TIPO_RECTA_POR_PUNTO, p, nullptr, nullptr, {0, 0}, {1, 1});
  elem* paralela_por_q = f.crear(TIPO_RECTA_PARALELA, recta_pr, q);
  elem* x = f.sobre(recta_pr, 0.5);
  elem* circ_por_x = f.crear(TIPO_CIRCUNF_CENTRO_PUNTO, s, x);
  elem* corte = f.interseccion(recta_pq, recta_pr);
  elem* circ_por_corte = f.crear(TIPO_CIRCUNF_CENTRO_PUNTO, s, corte);
  elem* arco = f.crear(TIPO_ARCO_TRES_PUNTOS, q, s, r);
  elem* cuerda = f.crear(TIPO_SEGMENTO, q, r);
  elem* por_medio = f.crear(TIPO_RECTA_DOS_PUNTOS, s, p);
  elem* conica_ = f.crear_con(TIPO_CONICA_CINCO_PUNTOS, {p, q, r, s, f.libre(3, 9)});
  f.evaluar();
  struct caso {
    std::string nombre;
    elem *a, *b;
    int n;
    punto_mundo uno;
  };
  const caso casos[] = {
      {"circunferencia y recta por su punto", circ_rp, recta_pq, 1, {0, 0}},
      {"recta y circunferencia por su punto", recta_pq, circ_rp, 1, {0, 0}},
      {"recta y segmento por los mismos puntos", recta_pq, seg_pq, 2, {0, 0}},
      {"dos circunferencias por un punto", circ_rp, circ_sp, 1, {0, 0}},
      {"dos rectas por un punto", recta_pq, recta_pr, 1, {0, 0}},
      {"recta por un punto y recta por dos", recta_pq, recta_por_p, 1, {0, 0}},
      {"paralela por un punto de la otra", recta_pq, paralela_por_q, 1, {10, 0}},
      {"punto en la recta", circ_por_x, recta_pr, 1, {0, 5}},
      {"punto de intersección", circ_por_corte, recta_pq, 1, {0, 0}},
      {"arco y su cuerda", arco, cuerda, 2, {10, 0}},
      {"arco y recta por su punto medio", arco, por_medio, 1, {5, 5}},
      {"cónica y recta por uno de sus puntos", conica_, recta_pq, 2, {0, 0}},
      {"sin nada en común", circ_sp, f.crear(TIPO_RECTA_DOS_PUNTOS, r, s), 0, {}},
  };
  for (const caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    punto_mundo o1{99, 99}, o2{99, 99};
    EXPECT_EQ(comunes(c.a, c.b, o1, o2), c.n);
    if (c.n >= 1) {
      EXPECT_EQ(o1.x, c.uno.x);
      EXPECT_EQ(o1.y, c.uno.y);
    }
  }
}

// Records built by hand, so each curve's points can lie on the other one.
TEST_F(Comunes, ReglasDeUnoYDos) {
  elem a, b, x, y;
  a.tipo = TIPO_SEGMENTO;
  b.tipo = TIPO_RECTA_DOS_PUNTOS;
  x.tipo = y.tipo = TIPO_PUNTO_EN_ELEMENTO;
  a.padre1 = &x;  // x lies on b
  a.padre2 = q;
  b.padre1 = &y;  // y lies on a
  b.padre2 = r;
  x.padre1 = &b;
  y.padre1 = &a;
  x.x1 = 1;
  y.x1 = 2;
  punto_mundo o1, o2;
  // One point each way, different: two, a's first.
  EXPECT_EQ(puntos_comunes_conocidos(&a, &b, o1, o2), 2);
  EXPECT_EQ(o1.x, 1);
  EXPECT_EQ(o2.x, 2);
  // The same coordinates count as one point; a hair apart they are two.
  y.x1 = 1;
  EXPECT_EQ(puntos_comunes_conocidos(&a, &b, o1, o2), 1);
  y.y1 = 1e-12;
  EXPECT_EQ(puntos_comunes_conocidos(&a, &b, o1, o2), 2);
  // b's two points on a, one of a's on b: b's two.
  elem z;
  z.tipo = TIPO_PUNTO_EN_ELEMENTO;
  z.padre1 = &a;
  z.x1 = 3;
  b.padre2 = &z;
  EXPECT_EQ(puntos_comunes_conocidos(&a, &b, o1, o2), 2);
  EXPECT_EQ(o1.x, 1);
  EXPECT_EQ(o2.x, 3);
  punto_mundo d1, d2;
  EXPECT_EQ(puntos_definidores_en_curva(&b, &a, d1, d2), 2);
  EXPECT_EQ(puntos_definidores_en_curva(&a, &b, d1, d2), 1);
  EXPECT_EQ(esta_en_curva_por_construccion(&x, &b), 1);
  EXPECT_EQ(esta_en_curva_por_construccion(&x, &a), 1);  // a's own first point
  EXPECT_EQ(esta_en_curva_por_construccion(q, &b), 0);
  EXPECT_EQ(esta_en_curva_por_construccion(nullptr, &b), 0);
  EXPECT_EQ(puntos_comunes_conocidos(nullptr, &b, o1, o2), 0);
}

// --- Evaluation ---

class Interseccion : public ::testing::Test {
 public:
  fabrica_de_prueba f;
  elem* p(double x, double y) { return f.libre(x, y); }
  elem* ev(elem* e) {
    evaluar_elemento(e);
    return e;
  }
  elem* linea(int32_t tipo, punto_mundo a, punto_mundo b) {
    return ev(f.crear(tipo, p(a.x, a.y), p(b.x, b.y)));
  }
  elem* circunf(punto_mundo c, double r) {
    return ev(f.crear(TIPO_CIRCUNF_CENTRO_PUNTO, p(c.x, c.y), p(c.x + r, c.y)));
  }
  elem* arco(punto_mundo a, punto_mundo b, punto_mundo c) {
    return ev(f.crear(TIPO_ARCO_TRES_PUNTOS, p(a.x, a.y), p(b.x, b.y), p(c.x, c.y)));
  }
  // A conic given by hand (conics are not computed here): the circle x² + y² = r².
  conica* conica_circulo(double radio, std::array<elem*, 5> puntos) {
    auto* k = static_cast<conica*>(
        f.crear_con(TIPO_CONICA_CINCO_PUNTOS, std::vector<elem*>(puntos.begin(), puntos.end())));
    k->definido = 1;
    k->coeficientes = {1, 0, 1, 0, 0, -radio * radio};
    return k;
  }
  // A point with a code given as is, evaluated; offered marks a picking record.
  elem* punto(elem* a, elem* b, int32_t codigo, bool ofrecida = false) {
    elem* e = f.crear(TIPO_PUNTO_INTERSECCION, a, b, nullptr, {}, {}, codigo);
    if (ofrecida) e->param2 = INTER_OFRECIDA;
    return ev(e);
  }
};

struct caso_codigo {
  std::string nombre;
  int32_t codigo;
  bool ofrecida;
  int definido;
  punto_mundo x;
};

void comprobar(Interseccion* t, elem* a, elem* b, std::initializer_list<caso_codigo> casos) {
  for (const caso_codigo& c : casos) {
    SCOPED_TRACE(c.nombre);
    elem* e = t->punto(a, b, c.codigo, c.ofrecida);
    EXPECT_EQ(e->definido, c.definido);
    if (!c.definido) continue;
    EXPECT_NEAR(e->x1, c.x.x, 1e-9);
    EXPECT_NEAR(e->y1, c.x.y, 1e-9);
  }
}

TEST_F(Interseccion, Rectas) {
  elem* horizontal = linea(TIPO_RECTA_DOS_PUNTOS, {0, 0}, {10, 0});
  elem* vertical_seg = linea(TIPO_SEGMENTO, {5, -5}, {5, 5});
  elem* corto = linea(TIPO_SEGMENTO, {5, 1}, {5, 5});
  elem* rayo = linea(TIPO_SEMIRECTA_DOS_PUNTOS, {5, 5}, {5, 6});
  elem* rayo_abajo = linea(TIPO_SEMIRECTA_DOS_PUNTOS, {5, 5}, {5, 4});
  elem* seg_h = linea(TIPO_SEGMENTO, {0, 0}, {10, 0});
  comprobar(this, horizontal, linea(TIPO_RECTA_DOS_PUNTOS, {3, -1}, {3, 1}),
            {{"rectas", 0, false, 1, {3, 0}}});
  comprobar(this, horizontal, vertical_seg, {{"recta y segmento", 1, false, 1, {5, 0}}});
  comprobar(this, horizontal, corto, {{"segmento que no llega", 1, false, 0, {}}});
  comprobar(this, horizontal, rayo, {{"rayo de espaldas", 2, false, 0, {}}});
  comprobar(this, horizontal, rayo_abajo, {{"rayo", 2, false, 1, {5, 0}}});
  comprobar(this, seg_h, vertical_seg, {{"segmentos", 3, false, 1, {5, 0}}});
  comprobar(this, seg_h, rayo_abajo, {{"segmento y rayo", 4, false, 1, {5, 0}}});
  comprobar(this, linea(TIPO_SEMIRECTA_DOS_PUNTOS, {0, 0}, {1, 0}), rayo_abajo,
            {{"rayos", 5, false, 1, {5, 0}}});
  // Two parallel lines: undefined, and back when one turns.
  elem* a = p(0, 1);
  elem* paralela = ev(f.crear(TIPO_RECTA_DOS_PUNTOS, a, p(10, 1)));
  elem* e = punto(horizontal, paralela, INTER_RECTA_RECTA);
  EXPECT_EQ(e->definido, 0);
  a->y1 = 2;
  ev(paralela);
  EXPECT_EQ(ev(e)->definido, 1);
  EXPECT_NEAR(e->x1, 20, 1e-9);
}

TEST_F(Interseccion, CircunferenciaYRectas) {
  elem* c = circunf({0, 0}, 10);
  elem* h = linea(TIPO_RECTA_DOS_PUNTOS, {-20, 0}, {20, 0});
  elem* tangente = linea(TIPO_RECTA_DOS_PUNTOS, {-20, 10}, {20, 10});
  elem* seg_fuera = linea(TIPO_SEGMENTO, {0, 0}, {20, 0});
  elem* seg_dentro = linea(TIPO_SEGMENTO, {20, 0}, {0, 0});
  elem* rayo = linea(TIPO_SEMIRECTA_DOS_PUNTOS, {0, 0}, {-1, 0});
  comprobar(this, c, h, {{"primera", 6, false, 1, {10, 0}}, {"segunda", 7, false, 1, {-10, 0}}});
  // A tangent line: both stored points sit on the tangent point; an offered record for the
  // missing root is undefined.
  comprobar(this, c, tangente,
            {{"tangente 1", 6, false, 1, {0, 10}},
             {"tangente 2", 7, false, 1, {0, 10}},
             {"tangente 1 ofrecida", 6, true, 1, {0, 10}},
             {"tangente 2 ofrecida", 7, true, 0, {}}});
  // One root of a segment, in the first slot.
  comprobar(this, c, seg_fuera,
            {{"segmento 1", 8, false, 1, {10, 0}},
             {"segmento 2", 9, false, 1, {10, 0}},
             {"segmento 2 ofrecida", 9, true, 0, {}},
             {"segmento 1 ofrecida", 8, true, 1, {10, 0}}});
  // The same segment the other way: the root is in the second slot.
  comprobar(this, c, seg_dentro,
            {{"al revés 1", 8, false, 1, {10, 0}},
             {"al revés 2", 9, false, 1, {10, 0}},
             {"al revés 1 ofrecida", 8, true, 0, {}},
             {"al revés 2 ofrecida", 9, true, 1, {10, 0}}});
  comprobar(this, c, rayo,
            {{"rayo 1", 10, false, 1, {-10, 0}}, {"rayo 2 ofrecida", 11, true, 0, {}}});
  comprobar(this, c, linea(TIPO_RECTA_DOS_PUNTOS, {-20, 30}, {20, 30}),
            {{"sin corte", 6, false, 0, {}}});
}

// A line through a circle's own point, turned through a whole turn: the intersection points
// are the other common point, whatever their code, and never land on the shared one.
TEST_F(Interseccion, RectaPorUnPuntoDeLaCircunferenciaQueGira) {
  elem* centro = p(0, 0);
  elem* x = p(100 * std::cos(0.3), 100 * std::sin(0.3));
  elem* c = ev(f.crear(TIPO_CIRCUNF_CENTRO_PUNTO, centro, x));
  elem* q = p(0, 0);
  elem* l = f.crear(TIPO_RECTA_DOS_PUNTOS, x, q);
  elem* i1 = f.interseccion(c, l, 0);
  elem* i2 = f.interseccion(l, c, 1);
  ASSERT_EQ(i1->param1, INTER_CIRCUNF_RECTA_1);
  ASSERT_EQ(i2->param1, INTER_CIRCUNF_RECTA_2);
  for (int grado = 0; grado < 360; ++grado) {
    const double w = grado * PI / 180;
    q->x1 = x->x1 + 50 * std::cos(w);
    q->y1 = x->y1 + 50 * std::sin(w);
    f.evaluar();
    for (elem* i : {i1, i2}) {
      ASSERT_EQ(i->definido, 1) << grado;
      EXPECT_GT(distancia(pos(i), pos(x)), 0.5) << grado;
      EXPECT_NEAR(distancia(pos(i), {0, 0}), 100, 1e-6) << grado;
    }
    EXPECT_EQ(i1->x1, i2->x1) << grado;
    EXPECT_EQ(i1->y1, i2->y1) << grado;
  }
}

TEST_F(Interseccion, DosCircunferencias) {
  elem* c1 = circunf({0, 0}, 1);
  comprobar(this, c1, circunf({1, 0}, 1),
            {{"primera", 12, false, 1, {0.5, std::sqrt(0.75)}},
             {"segunda", 13, false, 1, {0.5, -std::sqrt(0.75)}}});
  // Tangent circles: the first on the tangent point, the second undefined.
  elem* tangente = circunf({2, 0}, 1);
  comprobar(this, c1, tangente,
            {{"tangente 1", 12, false, 1, {1, 0}},
             {"tangente 2", 13, false, 0, {}},
             {"tangente 2 ofrecida", 13, true, 0, {}}});
  comprobar(this, c1, circunf({5, 0}, 1), {{"separadas", 12, false, 0, {}}});
  // Through a shared point: both codes give the other one.
  elem* x = p(0, 10);
  elem* a = ev(f.crear(TIPO_CIRCUNF_CENTRO_PUNTO, p(0, 0), x));
  elem* b = ev(f.crear(TIPO_CIRCUNF_CENTRO_PUNTO, p(10, 0), x));
  comprobar(this, a, b,
            {{"1 con punto común", 12, false, 1, {0, -10}},
             {"2 con punto común", 13, false, 1, {0, -10}}});
  comprobar(this, b, a,
            {{"1 al revés", 12, false, 1, {0, -10}}, {"2 al revés", 13, false, 1, {0, -10}}});
}

TEST_F(Interseccion, ArcoYRecta) {
  // The upper half circle, counter-clockwise from (10, 0).
  elem* arriba = arco({10, 0}, {0, 10}, {-10, 0});
  const double h = std::sqrt(75.0);
  // Root 1 (farther down the line) is below the arc, root 2 on it: both points on root 2.
  comprobar(this, arriba, linea(TIPO_RECTA_DOS_PUNTOS, {5, 20}, {5, -20}),
            {{"solo la raíz 2, primera", 14, false, 1, {5, h}},
             {"solo la raíz 2, segunda", 15, false, 1, {5, h}}});
  comprobar(this, arriba, linea(TIPO_RECTA_DOS_PUNTOS, {5, -20}, {5, 20}),
            {{"solo la raíz 1, primera", 14, false, 1, {5, h}},
             {"solo la raíz 1, segunda", 15, false, 1, {5, h}}});
  comprobar(this, arriba, linea(TIPO_RECTA_DOS_PUNTOS, {-20, -1}, {20, -1}),
            {{"debajo", 14, false, 0, {}}});
  // One root of a segment: defined only on the arc.
  comprobar(this, arriba, linea(TIPO_SEGMENTO, {5, 0}, {5, 20}),
            {{"segmento sobre el arco", 16, false, 1, {5, h}},
             {"segmento, ofrecida 2", 17, true, 0, {}}});
  comprobar(this, arriba, linea(TIPO_SEGMENTO, {5, 0}, {5, -20}),
            {{"segmento fuera del arco", 16, false, 0, {}}});
  comprobar(this, arriba, linea(TIPO_SEMIRECTA_DOS_PUNTOS, {0, 0}, {1, 1}),
            {{"rayo", 18, false, 1, {std::sqrt(50.0), std::sqrt(50.0)}}});
}

TEST_F(Interseccion, ArcoYRectaPorUnPuntoDelArco) {
  elem* a = p(10, 0);
  elem* arco_ = ev(f.crear(TIPO_ARCO_TRES_PUNTOS, a, p(0, 10), p(-10, 0)));
  elem* q = p(0, 20);
  elem* l = ev(f.crear(TIPO_RECTA_DOS_PUNTOS, a, q));
  // The line from (10, 0) to (0, 20) meets the circle again at (6, 8), on the arc: both
  // codes take it, the second moved off the known point.
  for (int32_t codigo : {14, 15}) {
    elem* e = punto(arco_, l, codigo);
    EXPECT_EQ(e->definido, 1) << codigo;
    EXPECT_NEAR(e->x1, 6, 1e-9) << codigo;
    EXPECT_NEAR(e->y1, 8, 1e-9) << codigo;
  }
  // Turned so that the other common point, (6, -8), is off the arc: only the known end of the
  // arc is left.
  q->x1 = 0;
  q->y1 = -20;
  ev(l);
  for (int32_t codigo : {14, 15}) {
    elem* e = punto(arco_, l, codigo);
    EXPECT_EQ(e->definido, 1) << codigo;
    EXPECT_NEAR(e->x1, 10, 1e-9) << codigo;
    EXPECT_NEAR(e->y1, 0, 1e-9) << codigo;
  }
}

TEST_F(Interseccion, ArcosYCircunferenciaConArco) {
  elem* c = circunf({0, 0}, 10);
  const double h = std::sqrt(75.0), s = std::sqrt(50.0);
  // A quarter of the circle about (10, 0), from 90° to 180°: it holds (5, h) only.
  elem* cuarto = arco({10, 10}, {10 - s, s}, {0, 0});
  comprobar(this, c, cuarto,
            {{"primera válida", 22, false, 1, {5, h}},
             {"segunda cae en la primera", 23, false, 1, {5, h}},
             {"segunda ofrecida", 23, true, 0, {}}});
  // The arc about (10, 0) from 180° to 270° holds only (5, -h), the second root.
  elem* abajo = arco({0, 0}, {10 - s, -s}, {10, -10});
  comprobar(this, c, abajo,
            {{"primera cae en la segunda", 22, false, 1, {5, -h}},
             {"primera ofrecida", 22, true, 0, {}},
             {"segunda", 23, false, 1, {5, -h}}});
  // Both arcs must hold the root.
  elem* arriba = arco({10, 0}, {0, 10}, {-10, 0});
  comprobar(this, arriba, cuarto,
            {{"arcos", 20, false, 1, {5, h}}, {"arcos 2", 21, false, 1, {5, h}}});
  comprobar(
      this, arriba, abajo,
      {{"arcos sin raíz común", 20, false, 0, {}}, {"arcos sin raíz común 2", 21, false, 0, {}}});
}

TEST_F(Interseccion, ConicaYRectas) {
  conica* k = conica_circulo(10, {p(10, 0), p(0, 10), p(-10, 0), p(0, -10), p(6, 8)});
  comprobar(this, k, linea(TIPO_RECTA_DOS_PUNTOS, {-20, 0}, {20, 0}),
            {{"primera", 24, false, 1, {10, 0}}, {"segunda", 25, false, 1, {-10, 0}}});
  comprobar(this, k, linea(TIPO_SEGMENTO, {0, 0}, {20, 0}),
            {{"segmento 1", 26, false, 1, {10, 0}},
             {"segmento 2", 27, false, 1, {10, 0}},
             {"segmento 2 ofrecida", 27, true, 0, {}}});
  comprobar(this, k, linea(TIPO_SEMIRECTA_DOS_PUNTOS, {0, 0}, {0, 1}),
            {{"rayo 1", 28, false, 1, {0, 10}}, {"rayo 2 ofrecida", 29, true, 0, {}}});
  // Through one of the conic's own points: the other root whatever the code.
  elem* l = ev(f.crear(TIPO_RECTA_DOS_PUNTOS, k->puntos[4], p(-6, 8)));
  comprobar(
      this, k, l,
      {{"con punto común 1", 24, false, 1, {-6, 8}}, {"con punto común 2", 25, false, 1, {-6, 8}}});
}

TEST_F(Interseccion, CurvasQueNoSonDeSuCodigo) {
  elem* c = circunf({0, 0}, 10);
  elem* seg = linea(TIPO_SEGMENTO, {-20, 0}, {20, 0});
  elem* arco_ = arco({10, 0}, {0, 10}, {-10, 0});
  elem* q = p(1, 1);
  comprobar(this, seg, c, {{"segmento como circunferencia", 8, false, 0, {}}});
  comprobar(this, c, q, {{"punto como recta", 6, false, 0, {}}});
  comprobar(this, c, seg, {{"circunferencia como cónica", 26, false, 0, {}}});
  comprobar(this, c, seg, {{"circunferencia como arco", 16, false, 0, {}}});
  comprobar(this, c, seg, {{"código de recta y segmento", 1, false, 0, {}}});
  // Codes outside the table (a damaged file) make the point undefined, not stale.
  comprobar(this, c, seg,
            {{"código -1", -1, false, 0, {}},
             {"código 43", 43, false, 0, {}},
             {"código 111", 111, false, 0, {}}});
  comprobar(this, c, seg, {{"válido", 8, false, 1, {10, 0}}});
  // An arc that lost a point.
  arco_->padre2 = nullptr;
  comprobar(this, arco_, seg, {{"arco sin punto", 16, false, 0, {}}});
  comprobar(this, c, arco_, {{"arco sin punto con circunferencia", 22, false, 0, {}}});
  elem* nulo = f.crear(TIPO_PUNTO_INTERSECCION, c, nullptr, nullptr, {}, {}, 6);
  EXPECT_EQ(ev(nulo)->definido, 0);
}

}  // namespace
