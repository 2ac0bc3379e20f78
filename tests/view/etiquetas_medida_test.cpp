// Measurement labels: the anchor of each type from its parameter, and dragging a label back to a
// parameter with the attach and loosen distances; labels that must still save after either.
#include "view/etiquetas_medida.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

#include "model/archivo.h"
#include "platform/lienzo_grabador.h"
#include "tests/comun/fabrica_prueba.h"
#include "view/dibujo.h"
#include "view/vista.h"

namespace {

constexpr double PI = std::numbers::pi;
// Marks a parameter that is not checked and a field that was never read back. NaN equals nothing,
// itself included, so an EXPECT_EQ on a field left like this fails.
constexpr double NADA = std::numeric_limits<double>::quiet_NaN();

// One construction with a label of every placed type.
struct etiquetas {
  fabrica_de_prueba f;
  elem *a, *b, *c, *g, *q, *cero, *recta, *segmento, *oblicuo, *semirecta, *circ, *circ0, *arco,
      *pol, *ejes_, *conica_;
  elem *dist, *dist_cero, *dist_recta, *dist_pie_cero, *long_seg, *long_oblicuo, *long_circ,
      *area_circ, *long_arco, *perim, *area_pol, *ang, *ang_cero, *coord, *ec_recta, *ec_circ,
      *ec_conica, *pend_seg, *pend_recta, *pend_semirecta, *parametro, *circ_radio_cero;

  etiquetas() {
    a = f.libre(0, 0);
    b = f.libre(100, 0);
    c = f.libre(0, 100);
    g = f.libre(100, 100);
    q = f.libre(30, 40);
    // A second point on top of a, so what is built from the pair has no extent: a zero distance, a
    // zero radius, an arm of no length.
    cero = f.libre(0, 0);
    elem* w = f.libre(-100, 0);
    elem* h = f.libre(100, 50);
    elem* en_recta = f.libre(50, 0);
    recta = f.crear(TIPO_RECTA_DOS_PUNTOS, a, b);
    segmento = f.crear(TIPO_SEGMENTO, a, c);
    oblicuo = f.crear(TIPO_SEGMENTO, a, h);
    semirecta = f.crear(TIPO_SEMIRECTA_DOS_PUNTOS, a, c);
    circ = f.crear(TIPO_CIRCUNF_CENTRO_PUNTO, a, b);
    circ0 = f.crear(TIPO_CIRCUNF_CENTRO_PUNTO, a, cero);
    // The upper half of the circle of radius 100 about the origin, from (100, 0) over (0, 100) to
    // (-100, 0); ratio 0.5 is therefore c.
    arco = f.crear(TIPO_ARCO_TRES_PUNTOS, b, c, w);
    // The corners go round the square in order: parameter 1.5 is halfway along the second side,
    // from b to g, and 3.0 is the fourth corner, c.
    pol = f.crear_con(TIPO_POLIGONO, {a, b, g, c});
    ejes_ = f.crear(TIPO_EJES, a);
    // All five points are 100 from the origin (60² + 80² = 100²), so the conic is a circle and the
    // drag test can measure against its radius.
    conica_ = f.crear_con(TIPO_CONICA_CINCO_PUNTOS, {b, c, w, f.libre(0, -100), f.libre(60, 80)});
    dist = f.crear(TIPO_DISTANCIA_PUNTO_PUNTO, a, b);
    dist_cero = f.crear(TIPO_DISTANCIA_PUNTO_PUNTO, a, cero);
    dist_recta = f.crear(TIPO_DISTANCIA_PUNTO_RECTA, q, recta);
    dist_pie_cero = f.crear(TIPO_DISTANCIA_PUNTO_RECTA, en_recta, recta);
    long_seg = f.crear(TIPO_LONGITUD_SEGMENTO, segmento);
    long_oblicuo = f.crear(TIPO_LONGITUD_SEGMENTO, oblicuo);
    long_circ = f.crear(TIPO_LONGITUD_CIRCUNF, circ);
    area_circ = f.crear(TIPO_AREA_CIRCUNF, circ);
    circ_radio_cero = f.crear(TIPO_LONGITUD_CIRCUNF, circ0);
    long_arco = f.crear(TIPO_LONGITUD_ARCO, arco);
    perim = f.crear(TIPO_PERIMETRO_POLIGONO, pol);
    area_pol = f.crear(TIPO_AREA_POLIGONO, pol);
    ang = f.crear(TIPO_VALOR_ANGULO, b, a, c);
    ang_cero = f.crear(TIPO_VALOR_ANGULO, cero, a, c);
    coord = f.crear(TIPO_COORDENADAS_PUNTO, q, ejes_);
    ec_recta = f.crear(TIPO_ECUACION_RECTA, recta, ejes_);
    ec_circ = f.crear(TIPO_ECUACION_CIRCUNF, circ, ejes_);
    ec_conica = f.crear(TIPO_ECUACION_CONICA, conica_, ejes_);
    pend_seg = f.crear(TIPO_PENDIENTE, segmento);
    pend_recta = f.crear(TIPO_PENDIENTE, recta);
    pend_semirecta = f.crear(TIPO_PENDIENTE, semirecta);
    parametro = f.numero(3);
    f.evaluar();
  }
};

// Equations keep the label's parameter in posicion and the other classes in y1. parametro() has to
// pick the same field, or the tests would write one and read another.
void fijar(elem* e, double t) {
  if (clase_de(e) == CLASE_ECUACION)
    static_cast<ecuacion*>(e)->posicion = t;
  else
    e->y1 = t;
}

double parametro(const elem* e) {
  return clase_de(e) == CLASE_ECUACION ? static_cast<const ecuacion*>(e)->posicion : e->y1;
}

TEST(EtiquetasMedida, AnclajePorTipoYParametro) {
  etiquetas x;
  const punto_mundo muestra = static_cast<conica*>(x.conica_)->muestras[30];
  // The angle's label sits 20 from the vertex on the bisector. The arms here point along +x and
  // +y, so that is 20/√2, about 14.14, on each axis.
  const double r2 = 20.0 / std::sqrt(2.0);
  struct caso {
    const char* nombre;
    elem* e;
    // What t measures depends on the type: a ratio between two ends, radians on a circle, corner
    // number plus fraction on a polygon, a sample index on a conic. On a line or ray the ratio may
    // pass 1.
    double t;
    punto_mundo esperado;
  };
  const caso casos[] = {
      {"distancia", x.dist, 0.25, {25, 0}},
      {"distancia al final", x.dist, 1.0, {100, 0}},
      {"puntos coincidentes", x.dist_cero, 0.7, {0, 0}},
      {"distancia a recta: hacia el pie", x.dist_recta, 0.5, {30, 20}},
      {"segmento", x.long_seg, 0.25, {0, 25}},
      {"circunferencia", x.long_circ, PI / 2, {0, 100}},
      {"area del circulo", x.area_circ, PI, {-100, 0}},
      {"radio nulo", x.circ_radio_cero, 1.0, {0, 0}},
      {"arco", x.long_arco, 0.5, {0, 100}},
      {"perimetro", x.perim, 1.5, {100, 50}},
      {"area del poligono", x.area_pol, 3.0, {0, 100}},
      {"angulo: en la bisectriz, t no cuenta", x.ang, 123.0, {r2, r2}},
      {"angulo con un brazo nulo: el vertice", x.ang_cero, 0.0, {0, 0}},
      {"ecuacion de recta", x.ec_recta, 0.5, {50, 0}},
      {"ecuacion de circunferencia", x.ec_circ, PI, {-100, 0}},
      {"ecuacion de conica", x.ec_conica, 30.0, muestra},
      {"pendiente de segmento: razon", x.pend_seg, 0.5, {0, 50}},
      {"pendiente de recta", x.pend_recta, 2.0, {200, 0}},
      {"pendiente de semirrecta", x.pend_semirecta, 2.0, {0, 200}},
  };
  for (const caso& k : casos) {
    // Planted values that no case expects, so a label that is not moved fails instead of passing
    // on what an earlier call left.
    k.e->x2 = k.e->y2 = -999;
    fijar(k.e, k.t);
    situar_etiqueta_medida(k.e);
    EXPECT_NEAR(k.e->x2, k.esperado.x, 1e-6) << k.nombre;
    EXPECT_NEAR(k.e->y2, k.esperado.y, 1e-6) << k.nombre;
  }

  // Coordinates: a polar offset from the point, drawn at most 30 away.
  x.coord->x1 = 20;
  x.coord->y1 = PI / 2;
  situar_etiqueta_medida(x.coord);
  EXPECT_NEAR(x.coord->x2, 30, 1e-9);
  EXPECT_NEAR(x.coord->y2, 60, 1e-9);
  x.coord->x1 = 50;
  x.coord->y1 = 0;
  situar_etiqueta_medida(x.coord);
  EXPECT_NEAR(x.coord->x2, 60, 1e-9);
  EXPECT_NEAR(x.coord->y2, 40, 1e-9);

  // What cannot be placed keeps its anchor: a type with no place, a parameter that carries the
  // anchor past the doubles, a measure that lost its parent.
  const auto queda = [](elem* e, const char* nombre) {
    e->x2 = 7;
    e->y2 = 8;
    situar_etiqueta_medida(e);
    EXPECT_EQ(e->x2, 7) << nombre;
    EXPECT_EQ(e->y2, 8) << nombre;
  };
  queda(x.parametro, "parametro");
  // Finite by itself, but times the 100 between the ends it overflows to infinity.
  x.dist->y1 = 1e308;
  queda(x.dist, "t enorme");
  x.coord->x1 = NADA;
  queda(x.coord, "coordenadas sin distancia");
  elem* padre = x.long_seg->padre1;
  x.long_seg->padre1 = nullptr;
  queda(x.long_seg, "sin padre");
  x.long_seg->padre1 = padre;
  elem* brazo = x.ang->padre3;
  x.ang->padre3 = nullptr;
  queda(x.ang, "angulo sin un brazo");
  EXPECT_EQ(punto_etiqueta_angulo(x.ang).x, x.a->x1);
  x.ang->padre3 = brazo;
  situar_etiqueta_medida(nullptr);
}

TEST(EtiquetasMedida, ArrastreAParametroYEstado) {
  etiquetas x;
  constexpr int32_t L = ETIQUETA_LIGADA, S = ETIQUETA_SUELTA;
  const punto_mundo anc = punto_etiqueta_angulo(x.ang);
  struct caso {
    const char* nombre;
    elem* e;
    // The state before the drag decides which limit applies: an attached label comes loose past
    // 60, a loose one attaches under 15. In between it keeps its state, so exactly 15 stays loose
    // and exactly 60 stays attached.
    int32_t antes;
    punto_mundo q;
    double t;  // NaN: not checked
    int32_t despues;
    punto_mundo colocado;  // where the attached label is then drawn
  };
  // Ratios on bounded figures are clamped before the distance is taken: a drop at (150, 0) becomes
  // ratio 1, 50 away from (100, 0), and stays attached. Rows that end loose can still check t,
  // since the parameter follows the drag there too. At a circle's centre the distance is the
  // radius, 100, which is past 60.
  const caso casos[] = {
      {"sobre el segmento", x.dist, L, {25, 10}, 0.25, L, {25, 0}},
      {"pasado el final: razon 1", x.dist, L, {150, 0}, 1.0, L, {100, 0}},
      {"antes del principio: razon 0", x.dist, L, {-40, 5}, 0.0, L, {0, 0}},
      {"a 60 sigue ligada", x.dist, L, {50, 60}, 0.5, L, {50, 0}},
      {"pasado 60 se suelta", x.dist, L, {50, 60.5}, 0.5, S, {}},
      {"suelta a 15 sigue suelta", x.dist, S, {50, 15}, 0.5, S, {}},
      {"suelta bajo 15 se liga", x.dist, S, {50, -14.9}, 0.5, L, {50, 0}},
      {"puntos coincidentes: t 0", x.dist_cero, L, {5, 5}, 0.0, L, {0, 0}},
      {"distancia a recta hacia el pie", x.dist_recta, S, {36, 20}, 0.5, L, {30, 20}},
      {"pie sobre el punto: t 0", x.dist_pie_cero, L, {50, 30}, 0.0, L, {50, 0}},
      // Closer to horizontal: measured vertically (15), not square to the segment (13.4).
      {"proyeccion vertical", x.long_oblicuo, S, {50, 40}, 0.5, S, {}},
      {"proyeccion horizontal", x.long_seg, S, {14, 50}, 0.5, L, {0, 50}},
      {"circunferencia", x.long_circ, L, {0, 130}, PI / 2, L, {0, 100}},
      {"en el centro: angulo 0", x.long_circ, L, {0, 0}, 0.0, S, {}},
      {"arco", x.long_arco, S, {0, 110}, 0.5, L, {0, 100}},
      {"poligono", x.perim, S, {110, 50}, 1.5, L, {100, 50}},
      {"ecuacion de recta", x.ec_recta, L, {50, 10}, 0.5, L, {50, 0}},
      {"ecuacion de circunferencia", x.ec_circ, S, {-110, 0}, PI, L, {-100, 0}},
      {"pendiente de semirrecta", x.pend_semirecta, S, {-5, 200}, 2.0, L, {0, 200}},
      {"pendiente de recta", x.pend_recta, L, {-30, 70}, -0.3, S, {}},
      {"angulo: solo liga o suelta", x.ang, S, {anc.x, anc.y + 10}, NADA, L, anc},
      {"angulo lejos", x.ang, L, {anc.x + 61, anc.y}, NADA, S, {}},
      {"tipo sin lugar", x.parametro, L, {0, 0}, NADA, S, {}},
  };
  for (const caso& k : casos) {
    k.e->param2 = k.antes;
    // No row expects 7, so a drag that forgets to store the parameter shows up; for an angle the 7
    // has to survive.
    fijar(k.e, 7.0);
    arrastrar_etiqueta_medida(k.e, k.q.x, k.q.y);
    if (!std::isnan(k.t)) {
      EXPECT_NEAR(parametro(k.e), k.t, 1e-9) << k.nombre;
    }
    if (k.e->tipo == TIPO_VALOR_ANGULO) {
      EXPECT_EQ(parametro(k.e), 7.0) << k.nombre;
    }
    EXPECT_EQ(k.e->param2, k.despues) << k.nombre;
    if (k.despues != L) continue;
    situar_etiqueta_medida(k.e);
    EXPECT_NEAR(k.e->x2, k.colocado.x, 1e-6) << k.nombre;
    EXPECT_NEAR(k.e->y2, k.colocado.y, 1e-6) << k.nombre;
  }

  // A conic label (here a circle of radius 100) dropped beside it is drawn on it, within a
  // sample's spacing.
  const punto_mundo s = static_cast<conica*>(x.conica_)->muestras[40];
  x.ec_conica->param2 = S;
  arrastrar_etiqueta_medida(x.ec_conica, s.x, s.y + 3);
  EXPECT_EQ(x.ec_conica->param2, L);
  situar_etiqueta_medida(x.ec_conica);
  const punto_mundo p{x.ec_conica->x2, x.ec_conica->y2};
  // Wide enough for a point on a chord: with 120 samples, 3 degrees apart, the middle of a chord
  // is 100(1 - cos 1.5°), about 0.03, inside the circle.
  EXPECT_NEAR(distancia(p, {0, 0}), 100, 0.1);
  // One sample spacing, about 5.24, plus the 3 of the drop.
  EXPECT_LT(distancia(p, s), 2 * PI * 100 / 120 + 3);
}

TEST(EtiquetasMedida, CoordenadasSinHisteresis) {
  etiquetas x;
  elem* e = x.coord;  // its point is (30, 40)
  struct caso {
    int32_t antes;
    punto_mundo q;
    // The stored polar offset: the full distance, not the 30 it is drawn at, and an angle that
    // does not go negative, so straight down is 3π/2 and not -π/2.
    double d, angulo;
    int32_t despues;
  };
  // One limit of 80 serves both states: 79.9 attaches a loose label and exactly 80 loosens an
  // attached one.
  const caso casos[] = {
      {ETIQUETA_LIGADA, {30, 90}, 50, PI / 2, ETIQUETA_LIGADA},
      {ETIQUETA_LIGADA, {110, 40}, 80, 0, ETIQUETA_SUELTA},
      {ETIQUETA_SUELTA, {-49.9, 40}, 79.9, PI, ETIQUETA_LIGADA},
      {ETIQUETA_LIGADA, {30, -10}, 50, 3 * PI / 2, ETIQUETA_LIGADA},
      {ETIQUETA_SUELTA, {30, 40}, 0, 0, ETIQUETA_LIGADA},  // on the point: angle 0
  };
  for (const caso& k : casos) {
    e->param2 = k.antes;
    arrastrar_etiqueta_medida(e, k.q.x, k.q.y);
    EXPECT_NEAR(e->x1, k.d, 1e-9);
    EXPECT_NEAR(e->y1, k.angulo, 1e-9);
    EXPECT_EQ(e->param2, k.despues);
  }
  // Dragged to 50 away, it is drawn attached 30 away in that direction.
  arrastrar_etiqueta_medida(e, 30, 90);
  situar_etiqueta_medida(e);
  EXPECT_NEAR(e->x2, 30, 1e-9);
  EXPECT_NEAR(e->y2, 70, 1e-9);
}

// A document with one distance label, drawn, saved and read back into a second document.
struct guardado {
  std::vector<uint8_t> bytes;
  int leido = 0;
  double t = NADA, x2 = NADA, y2 = NADA;
  int32_t estado = 0;
};

// Paints before writing, so that whatever drawing does to the label is part of what gets saved,
// then reads the bytes into a second document and copies out the matching element's fields.
guardado dibujar_guardar_y_leer(etiquetas& x, elem* e) {
  LienzoGrabador sup{400, 300}, capa{400, 300};
  sup.papel = PAPEL_PLANO;
  capa.papel = PAPEL_TRAZAS;
  // The globals point at canvases that live in this stack frame, so they are cleared right after
  // the drawing, ahead of the early returns below.
  g_mapas_bits[0] = &sup;
  g_mapas_bits[1] = &capa;
  x.f.doc->izquierda = -200;
  x.f.doc->arriba = 150;
  x.f.doc->derecha = 200;
  x.f.doc->abajo = -150;
  fijar_vista(x.f.doc, 0);
  dibujar_construccion(sup, nullptr);
  g_mapas_bits[0] = g_mapas_bits[1] = nullptr;
  // Pointers mean nothing in the second document, so the element is found again by its position in
  // the list, with its type as a cross-check.
  int indice = 0;
  for (elem* y = x.f.doc->primero; y && y != e; y = y->siguiente) ++indice;

  guardado r;
  EXPECT_GT(sup.Contar(LLAMADA_TEXT_OUT), 0);
  if (!escribir_documento(*x.f.doc, r.bytes)) return r;
  auto* otro = new Documento_zolt{};
  contexto_lectura ctx;
  lectura_archivo l;
  if (!leer_archivo(r.bytes, 0, ctx, l) || !confirmar_lectura(l, *otro)) {
    cerrar_documento(otro);
    return r;
  }
  r.leido = 1;
  elem* y = otro->primero;
  for (int i = 0; y && i < indice; ++i) y = y->siguiente;
  // On a mismatch the fields stay NaN and the callers' comparisons fail.
  if (y && y->tipo == e->tipo) {
    r.t = y->y1;
    r.x2 = y->x2;
    r.y2 = y->y2;
    r.estado = y->param2;
  }
  cerrar_documento(otro);
  return r;
}

TEST(EtiquetasMedida, UnParametroEnormeSeDibujaSeGuardaYSeLee) {
  etiquetas x;
  x.dist->param2 = ETIQUETA_LIGADA;
  // The huge parameter cannot be placed, so this anchor has to come through drawing and saving
  // untouched.
  x.dist->x2 = 40;
  x.dist->y2 = 5;
  x.dist->y1 = 1e308;
  const guardado r = dibujar_guardar_y_leer(x, x.dist);
  ASSERT_EQ(r.leido, 1);
  EXPECT_EQ(r.t, 1e308);
  EXPECT_EQ(r.x2, 40);
  EXPECT_EQ(r.y2, 5);
  EXPECT_EQ(r.estado, ETIQUETA_LIGADA);
}

TEST(EtiquetasMedida, SobrePuntosCoincidentesSeArrastraSeGuardaYSeLee) {
  etiquetas x;
  elem* e = x.dist_cero;
  e->param2 = ETIQUETA_LIGADA;
  // 10 away from the shared place of both points (8² + 6² = 10²), so it stays attached; with no
  // length to divide by, the ratio is 0 rather than NaN.
  arrastrar_etiqueta_medida(e, 8, 6);
  EXPECT_EQ(e->y1, 0.0);
  EXPECT_EQ(e->param2, ETIQUETA_LIGADA);
  const guardado r = dibujar_guardar_y_leer(x, e);
  ASSERT_EQ(r.leido, 1);
  EXPECT_EQ(r.t, 0.0);
  EXPECT_EQ(r.x2, 0.0);
  EXPECT_EQ(r.y2, 0.0);
  EXPECT_EQ(r.estado, ETIQUETA_LIGADA);
}

}  // namespace
