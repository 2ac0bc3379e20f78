// The main window's interaction, offscreen: tools, picking, clicks, drags, status and undo.
#include "app/interaccion/interaccion.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <cmath>
#include <random>
#include <vector>

#include "app/principal.h"
#include "model/copias.h"
#include "model/dependencias.h"
#include "model/enganches.h"
#include "model/evaluador.h"
#include "model/fabrica.h"
#include "model/herramientas.h"
#include "model/puntos_interseccion.h"
#include "platform/boton_rapido.h"
#include "platform/cursores.h"
#include "platform/lienzo_qimage.h"
#include "platform/menu_emergente.h"
#include "tests/comun/ventana_prueba.h"
#include "view/deteccion.h"
#include "view/vista.h"

namespace {

using Interaccion = VentanaDePrueba;

// ---- Click scripts ----

// A base construction: A(-200, 0), B(-100, 0), the segment AB, and two circles that cross at
// (125, +-43.3): centre (100, 0) and (150, 0), radius 50.
struct base {
  elem *a, *b, *s, *c1, *c2;
};

// Each case replays its clicks on a freshly built base and compares only the types appended after
// it. A click on an existing point reuses that point, so a line through A and B adds just 6, while
// a segment over empty plane adds 0, 0, 13.
TEST_F(Interaccion, GuionesDeClicPorHerramienta) {
  struct caso {
    const char* nombre;
    int herramienta;
    std::vector<punto_mundo> clics;
    std::vector<int> hechos;  // types appended after the base construction
  };
  // The click targets are chosen to hit one curve at a time. (100, 50) lies on the first circle
  // but 70.7 from the second centre, and (50, 0) and (200, 0) each lie on one circle and 100 from
  // the other's centre. The nada points are clear of the whole base.
  const punto_mundo A{-200, 0}, B{-100, 0}, nada{0, 150}, nada2{60, 220}, nada3{-60, 240},
      sobre_c1{100, 50}, sobre_s{-150, 0}, sobre_c2{200, 0}, izq_c1{50, 0};
  // New points stand before the element built on them, because the list keeps creation order. The
  // crossing at (125, 43.3) comes from sqrt(50 * 50 - 25 * 25), the centres being 50 apart. The
  // last case expects an empty list: the two clicks must leave nothing behind.
  const caso casos[] = {
      {"punto libre", HERR_PUNTO, {nada}, {0}},
      {"punto en segmento", HERR_PUNTO, {sobre_s}, {1}},
      {"punto en circunferencia", HERR_PUNTO, {sobre_c1}, {1}},
      {"punto de interseccion ofrecido", HERR_PUNTO, {{125, 43.3}}, {2}},
      {"recta por dos puntos", HERR_RECTA, {A, B}, {6}},
      {"recta por un punto", HERR_RECTA, {A, nada}, {5}},
      {"recta hasta una curva", HERR_RECTA, {A, sobre_c1}, {1, 6}},
      {"recta desde la nada", HERR_RECTA, {nada, nada2}, {0, 5}},
      {"semirecta", HERR_SEMIRECTA, {A, B}, {8}},
      {"circunferencia centro punto", HERR_CIRCUNF, {A, B}, {17}},
      {"circunferencia dado el centro", HERR_CIRCUNF, {A, nada}, {16}},
      {"circunferencia de radio dado", HERR_CIRCUNF_RADIO, {A, B, nada}, {0, 18}},
      {"paralela", HERR_RECTA_PARALELA, {sobre_s, nada}, {0, 9}},
      {"perpendicular", HERR_RECTA_PERPENDICULAR, {A, sobre_s}, {10}},
      {"segmento en la nada", HERR_SEGMENTO, {nada, nada2}, {0, 0, 13}},
      {"segmento hasta una curva", HERR_SEGMENTO, {A, sobre_c1}, {1, 13}},
      {"poligono", HERR_POLIGONO, {nada, nada2, nada3, nada}, {0, 0, 0, 14}},
      {"arco", HERR_ARCO, {nada, nada2, nada3}, {0, 0, 0, 19}},
      {"angulo", HERR_ANGULO, {nada, nada2, nada3}, {0, 0, 0, 20}},
      {"punto medio", HERR_PUNTO_MEDIO, {A, B}, {4}},
      {"bisectriz", HERR_BISECTRIZ, {nada, nada2, nada3}, {0, 0, 0, 11}},
      {"mediatriz", HERR_MEDIATRIZ, {A, B}, {12}},
      {"interseccion de dos circunferencias", HERR_INTERSECCION, {izq_c1, sobre_c2}, {2, 2}},
      {"conica", HERR_CONICA, {nada, nada2, nada3, {-300, 200}, {300, 200}}, {0, 0, 0, 0, 0, 55}},
      {"lugar que no se puede hacer", HERR_LUGAR_GEOMETRICO, {B, A}, {}},
  };
  for (const caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    vaciar_lista_elementos(d->primero, d->ultimo);
    v->SeleccionarHerramienta(HERR_MOVER, v->Sel);
    elem* a = punto(A.x, A.y);
    elem* b = punto(B.x, B.y);
    crear(TIPO_SEGMENTO, a, b);
    crear(TIPO_CIRCUNF_CENTRO_PUNTO, punto(100, 0), punto(150, 0));
    crear(TIPO_CIRCUNF_CENTRO_PUNTO, punto(150, 0), punto(200, 0));
    // The base is 9 elements: the segment with its two points, then each circle with its two.
    // Whatever stands after the first 9 was made by the clicks.
    const int n_base = cuantos();
    v->SeleccionarHerramienta(c.herramienta, nullptr);
    for (punto_mundo p : c.clics) clic(p.x, p.y);
    const std::vector<int> t = tipos();
    EXPECT_EQ(std::vector<int>(t.begin() + n_base, t.end()), c.hechos);
    // The sequence is over: nothing is left picked.
    EXPECT_EQ(g_num_elegidos, 0);
  }
}

// One undo has to remove both points and the segment, so the copy must date from before the first
// click and not be renewed by the second. Changing the tool in between must not touch a finished
// sequence.
TEST_F(Interaccion, UnDeshacerQuitaLaSecuenciaEntera) {
  v->B_SegmentoClick();
  clic(-50, 50);
  clic(50, 50);
  ASSERT_EQ(tipos(), (std::vector<int>{0, 0, 13}));
  v->SeleccionarHerramienta(HERR_MOVER, v->Sel);
  v->Deshacer();
  EXPECT_EQ(cuantos(), 0);
  v->Deshacer();  // a second undo redoes
  EXPECT_EQ(cuantos(), 3);
}

TEST_F(Interaccion, CambiarDeHerramientaAbandonaLaSecuencia) {
  v->B_SegmentoClick();
  clic(-50, 50);
  // The first click has already put its point in the list, so abandoning the sequence means taking
  // that point out again, not just forgetting the pick.
  ASSERT_EQ(cuantos(), 1);
  v->B_CircunfClick();
  EXPECT_EQ(cuantos(), 0);
  // After a finished construction, a tool change removes nothing.
  v->B_SegmentoClick();
  clic(-50, 50);
  clic(50, 50);
  v->B_PuntoClick();
  // Exactly 3 means that the finished segment survived and that the point abandoned earlier did
  // not come back.
  EXPECT_EQ(cuantos(), 3);
}

// A point Q under the pointer, an abandoned sequence undone by the tool change, then a click
// at Q without moving: the candidate left from before the undo belongs to the swapped-out
// list, so the click makes a new point there.
TEST_F(Interaccion, ClicTrasDeshacerNoUsaElCandidatoViejo) {
  // This is the only element made before the sequence starts, so it is also the only one the undo
  // may leave in the list.
  punto(40, 40);
  v->B_SegmentoClick();
  clic(-100, -100);
  mover(40, 40);
  ASSERT_EQ(g_un_candidato, 1);
  v->SeleccionarHerramienta(HERR_CIRCUNF, v->B_Circunf);
  // Whatever the pointer found now is in the list that is live after the undo.
  if (g_candidatos[0]) {
    EXPECT_EQ(g_candidatos[0], d->primero);
  }
  EXPECT_EQ(g_un_candidato, 0);
  // No move precedes this press, so detection gets no chance to refresh the candidate. Had the old
  // pointer been used, no point would be added and the list would hold one element instead of two.
  pulsar(40, 40);
  ASSERT_EQ(tipos(), (std::vector<int>{0, 0}));
  EXPECT_EQ(d->ultimo->x1, 40);
  EXPECT_EQ(d->ultimo->y1, 40);
}

TEST_F(Interaccion, DeshacerSoloEnElDocumentoDeLaSecuencia) {
  Documento_zolt* a = d;
  Documento_zolt* b = v->CrearDocumento();
  ASSERT_NE(b, nullptr);
  // The copy is taken while b is still empty. If the tool change below undid b by mistake, its
  // count would drop from 1 to 0.
  v->GuardarParaDeshacer();
  crear(TIPO_PUNTO_LIBRE, nullptr, nullptr, nullptr, 5, 5);
  ASSERT_EQ(contar_elementos(b->primero), 1);
  g_doc_actual = a;
  v->B_SegmentoClick();
  clic(-50, 50);
  ASSERT_EQ(contar_elementos(a->primero), 1);
  // The current document is switched through the global alone, with the sequence in a still half
  // done. The tool change therefore runs while another document is current, and it must drop the
  // pending undo without applying it to b.
  g_doc_actual = b;
  v->B_PuntoClick();
  EXPECT_EQ(contar_elementos(b->primero), 1);
  EXPECT_EQ(g_deshacer_guardado, 0);
  g_doc_actual = a;
}

// A regular polygon must come out with at least 3 vertices even when the last press arrives with
// no pointer movement to work from.
TEST_F(Interaccion, PoligonoRegularSinMoverTrasElSegundoClic) {
  v->B_PoliregClick();
  clic(0, 0);
  clic(100, 0);
  // The third click comes with no move since the second.
  pulsar(100, 60);
  elem* pol = nullptr;
  // The walk keeps the last polygon found; the type test is also what makes the cast to poligono
  // below valid.
  for (elem* e = d->primero; e; e = e->siguiente)
    if (e->tipo == TIPO_POLIGONO) pol = e;
  ASSERT_NE(pol, nullptr);
  EXPECT_GE(static_cast<poligono*>(pol)->num_vertices, 3);
}

TEST_F(Interaccion, PoligonoSeCierraEnElPrimerVerticeODobleClic) {
  v->B_PoligonoClick();
  clic(0, 0);
  clic(100, 0);
  clic(0, 0);  // two vertices only: closing does nothing
  EXPECT_EQ(tipos(), (std::vector<int>{0, 0}));
  // Still two picks: the refused closing click neither picked the first vertex again nor dropped
  // the sequence, so the third vertex can follow.
  EXPECT_EQ(g_num_elegidos, 2);
  clic(50, 80);
  // The second vertex is not offered again, the first is.
  mover(100, 0);
  EXPECT_EQ(g_num_candidatos, 0);
  mover(0, 0);
  EXPECT_EQ(g_num_candidatos, 1);
  pulsar(0, 0);
  EXPECT_EQ(tipos(), (std::vector<int>{0, 0, 0, 14}));
}

TEST_F(Interaccion, ElegidosLlenosRechazanElClic) {
  v->B_PoligonoClick();
  elem* p = punto(300, 300);
  // The same point fills all MAX_ELEGIDOS places, which spares making that many elements. The slot
  // after them is the terminating null, so the array has one place more than the limit, and a pick
  // accepted now would overwrite that null.
  for (int i = 0; i < MAX_ELEGIDOS; ++i) g_elegidos[size_t(i)] = p;
  g_elegidos[MAX_ELEGIDOS] = nullptr;
  g_num_elegidos = MAX_ELEGIDOS;
  const int antes = cuantos();
  clic(-200, -200);
  // The refusal has to come before any point is made on the empty plane; otherwise the list would
  // grow by a point that no pick refers to.
  EXPECT_EQ(cuantos(), antes);
  EXPECT_EQ(g_elegidos[MAX_ELEGIDOS], nullptr);
  v->ReiniciarEntradas();
}

// ---- The chooser of coinciding elements ----

TEST_F(Interaccion, ElegirEntreCandidatosContinuaElPaso) {
  // Two points fit in one menu column. With 45 the menu must split into columns of at most 20,
  // giving 20, 20 and 5.
  for (int n : {2, 45}) {
    SCOPED_TRACE(n);
    vaciar_lista_elementos(d->primero, d->ultimo);
    std::vector<elem*> puntos;
    for (int i = 0; i < n; ++i) puntos.push_back(punto(10, 10));
    v->B_SegmentoClick();
    std::vector<int> por_columna;
    // The responder stands in for the user: it counts the entries of each column and answers 1.
    // Entries count from zero, so the answer picks the second point, puntos[1].
    fijar_respondedor_menu([&](const MenuEmergente& m) {
      por_columna.assign(size_t(m.NumColumnas()), 0);
      for (int i = 0; i < int(m.Elementos().size()); ++i) ++por_columna[size_t(m.Columna(i))];
      return 1;
    });
    mover(10, 10);
    EXPECT_EQ(g_varios_candidatos, 1);
    pulsar(10, 10);
    if (n == 2)
      EXPECT_EQ(por_columna, (std::vector<int>{2}));
    else
      EXPECT_EQ(por_columna, (std::vector<int>{20, 20, 5}));
    // The choice went on as a click on that element alone.
    EXPECT_EQ(g_peticion_construccion->padre1, puntos[1]);
    EXPECT_EQ(g_num_elegidos, 1);
    // The count is unchanged because the chosen point is used as the segment's first end and no
    // new point is made on top of it.
    EXPECT_EQ(cuantos(), n);
  }
}

// ---- Picking ----

TEST_F(Interaccion, Seleccion) {
  struct caso {
    const char* nombre;
    int herramienta;
    punto_mundo puntero;
    int num;
    int tipo0;  // type of candidate 0, -1 for none
  };
  // Two free points at (0, 0); a line y = x through (-100, -100), (100, 100), P on it at
  // (50, 50); a horizontal line y = -50 that crosses it at (-50, -50).
  punto(0, 0);
  punto(0, 0);
  // The oblique line y = x is defined by (-300, -300) and (300, 300), and the horizontal one by y
  // = -50, so they cross at (-50, -50). The extra point at (150, 150) lies on the oblique line,
  // away from its defining points.
  elem* a = punto(-300, -300);
  elem* b = punto(300, 300);
  crear(TIPO_RECTA_DOS_PUNTOS, a, b);
  crear(TIPO_RECTA_DOS_PUNTOS, punto(-300, -50), punto(300, -50));
  punto(150, 150);
  // World units and pixels coincide here, so 7 units is within reach and 8 is already outside: the
  // limit is strict. A line is measured vertically, not by perpendicular distance. At the
  // crossing, the point tool is offered an intersection that is not an element of the list, while
  // the move tool gets both lines.
  const caso casos[] = {
      {"dos puntos iguales, mover: uno", HERR_MOVER, {0, 0}, 1, TIPO_PUNTO_LIBRE},
      {"punto sobre recta: solo el punto", HERR_SEGMENTO, {150, 150}, 1, TIPO_PUNTO_LIBRE},
      {"cruce con la herramienta punto", HERR_PUNTO, {-50, -50}, 1, TIPO_INTERSECCION},
      {"cruce con mover: las dos rectas", HERR_MOVER, {-50, -50}, 2, TIPO_RECTA_DOS_PUNTOS},
      {"a 7 pixeles de los dos puntos", HERR_SEGMENTO, {0, 7}, 2, TIPO_PUNTO_LIBRE},
      {"a 8 pixeles exactos: nada", HERR_SEGMENTO, {0, 8}, 0, -1},
      // Perpendicular distance 6 from y = x is 8.49 measured vertically: missed.
      {"recta a 45 grados a distancia 6",
       HERR_RECTA_PARALELA,
       {100 - 6 / std::sqrt(2.0), 100 + 6 / std::sqrt(2.0)},
       0,
       -1},
      {"recta a 45 grados a 5 vertical", HERR_RECTA_PARALELA, {100, 105}, 1, TIPO_RECTA_DOS_PUNTOS},
  };
  for (const caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    v->SeleccionarHerramienta(c.herramienta, nullptr);
    mover(c.puntero.x, c.puntero.y);
    EXPECT_EQ(g_num_candidatos, c.num);
    if (c.tipo0 >= 0) {
      ASSERT_NE(g_candidatos[0], nullptr);
      EXPECT_EQ(g_candidatos[0]->tipo, c.tipo0);
    }
  }
  // With the move tool the last draggable of the two coinciding points is taken.
  v->SeleccionarHerramienta(HERR_MOVER, v->Sel);
  mover(0, 0);
  // The second point made is the one taken, since both lie at the same place and the later one in
  // the list wins.
  EXPECT_EQ(g_candidatos[0], d->primero->siguiente);
}

TEST_F(Interaccion, PasarPorEncimaYSalirDejaElDibujo) {
  punto(0, 0);
  v->B_SegmentoClick();
  // The reference state is taken with the segment tool current and the pointer over nothing, so
  // the only difference later is the hover itself.
  mover(200, 200);
  // copy() duplicates the pixels, so drawing on the canvas afterwards cannot change the reference
  // image.
  const QImage antes = v->Dibujo().Imagen().copy();
  const std::string estado = v->TextoPanelEstado(2);
  mover(0, 0);
  EXPECT_EQ(g_un_candidato, 1);
  EXPECT_NE(v->Dibujo().Imagen(), antes);  // the message is drawn
  EXPECT_EQ(v->TextoPanelEstado(2).front(), '[');
  mover(200, 200);
  EXPECT_EQ(v->Dibujo().Imagen(), antes);
  EXPECT_EQ(v->TextoPanelEstado(2), estado);
}

TEST_F(Interaccion, IndicesDeDoblesSeComprueban) {
  // A polygon whose noted side is not a number, and axes with a zero unit.
  elem* p0 = punto(0, 0);
  elem* p1 = punto(100, 0);
  elem* p2 = punto(0, 100);
  elem* lista[] = {p0, p1, p2, nullptr};
  // The polygon gets its vertices through this global, as a list ended by null. It is cleared
  // right after the creation because the array is local to the test.
  g_lista_entradas = lista;
  elem* pol = crear(TIPO_POLIGONO);
  g_lista_entradas = nullptr;
  ASSERT_NE(pol, nullptr);
  elem* r = crear(TIPO_RECTA_DOS_PUNTOS, punto(50, -100), punto(50, 100));
  // The polygon has three sides, so 3.0 is the first index past the end. NaN and 1e300 have no int
  // value, and converting them is undefined in C++. Each of the four must give no crossing,
  // although the line does cross the polygon.
  for (double x1 : {std::nan(""), -1.0, 3.0, 1e300}) {
    pol->x1 = x1;
    std::array<elem*, 101> c{};
    c[0] = pol;
    c[1] = r;
    EXPECT_EQ(buscar_interseccion_cercana(c, 50, 0), nullptr) << x1;
  }
  // With both units zero, no spacing between marks exists to divide by; the answer must be that no
  // mark is hit and none is noted.
  ejes e;
  e.padre1 = p0;
  e.unidad_x = e.unidad_y = 0.0;
  v->herramienta = HERR_MOVER;
  EXPECT_EQ(detectar_marca_eje(&e, {40, 0}), 0);
  EXPECT_EQ(e.marca_senalada, 0);
}

// ---- Drags ----

TEST_F(Interaccion, ArrastresPorSuRegla) {
  elem* a = punto(-100, 0);
  elem* b = punto(100, 0);
  elem* s = crear(TIPO_SEGMENTO, a, b);
  elem* m = crear(TIPO_PUNTO_MEDIO, a, b);
  v->SelClick();
  // A free point jumps to the pointer and stays on the plane.
  arrastrar({-100, 0}, {-100, 5000});
  EXPECT_EQ(a->x1, -100);
  EXPECT_EQ(a->y1, 1500);
  // Bringing the point back makes the segment horizontal again, so the next drag can grab it at
  // (20, 0), away from its ends and from the midpoint at (0, 0).
  arrastrar({-100, 1500}, {-100, 0});
  // A segment between two free points moves rigidly.
  arrastrar({20, 0}, {20, 50});
  EXPECT_EQ(a->y1, 50);
  EXPECT_EQ(b->y1, 50);
  EXPECT_EQ(b->x1 - a->x1, 200);
  EXPECT_EQ(s->definido, 1);
  // A midpoint moves the two free points it depends on.
  arrastrar({0, 50}, {0, 80});
  EXPECT_EQ(a->y1, 80);
  EXPECT_EQ(b->y1, 80);
  EXPECT_EQ(m->y1, 80);
}

// Press and release at one place toggle the selection, 0 to 1 and back to 0, and must not count as
// a drag of zero length.
TEST_F(Interaccion, ClicSinMoverSeleccionaYNoMueve) {
  elem* a = punto(30, 30);
  v->SelClick();
  clic(30, 30);
  EXPECT_EQ(a->seleccionado, 1);
  EXPECT_EQ(a->x1, 30);
  clic(30, 30);
  EXPECT_EQ(a->seleccionado, 0);
}

TEST_F(Interaccion, DosSeleccionadosSeMuevenJuntos) {
  elem* a = punto(-50, 0);
  elem* b = punto(50, 0);
  v->SelClick();
  // Only a is grabbed by the pointer; b moves because it is selected too. Both rise by 40 and keep
  // their x, so the same displacement goes to each.
  a->seleccionado = b->seleccionado = 1;
  arrastrar({-50, 0}, {-50, 40});
  EXPECT_EQ(a->y1, 40);
  EXPECT_EQ(b->y1, 40);
  EXPECT_EQ(a->x1, -50);
  EXPECT_EQ(b->x1, 50);
}

// After a random drag of a, every coordinate must equal what evaluating the whole list gives. The
// comparison is exact, with no tolerance, so a dependent element skipped or computed in another
// order during the steps shows up.
TEST_F(Interaccion, PasosDeArrastreIgualAUnRecalculoCompleto) {
  elem* a = punto(-100, -20);
  elem* b = punto(100, 10);
  elem* c = punto(0, 120);
  crear(TIPO_SEGMENTO, a, b);
  elem* m = crear(TIPO_PUNTO_MEDIO, a, b);
  elem* k = crear(TIPO_CIRCUNF_CENTRO_PUNTO, c, m);
  elem* r = crear(TIPO_RECTA_DOS_PUNTOS, a, c);
  // The intersection needs param1 to say which crossing it is, so the request is filled by hand
  // after being cleared. The line passes through c, the circle's centre, so the crossing exists
  // wherever a goes, short of a falling on c.
  peticion_construccion q;
  limpiar_peticion(&q);
  q.tipo = TIPO_PUNTO_INTERSECCION;
  q.padre1 = k;
  q.padre2 = r;
  q.param1 = INTER_CIRCUNF_RECTA_1;
  crear_elemento(&q);
  crear(TIPO_MEDIATRIZ, m, c);
  v->Redibujar();
  v->SelClick();
  // The fixed seed repeats the same walk on each run with a given standard library.
  std::mt19937 azar(7);
  std::uniform_real_distribution<double> paso(-30, 30);
  mover(-100, -20);
  pulsar(-100, -20);
  // The handler of the delay timer is called directly, so the drag can begin without waiting for
  // real time to pass.
  v->TimerRetardoTimer();
  punto_mundo p{-100, -20};
  for (int i = 0; i < 50; ++i) {
    p = {p.x + paso(azar), p.y + paso(azar)};
    mover(p.x, p.y);
  }
  soltar(p.x, p.y);
  std::vector<double> tras_arrastre;
  for (elem* e = d->primero; e; e = e->siguiente)
    for (double x : {e->x1, e->y1, e->x2, e->y2, double(e->definido)}) tras_arrastre.push_back(x);
  evaluar_lista(d->primero, nullptr);
  std::vector<double> completo;
  for (elem* e = d->primero; e; e = e->siguiente)
    for (double x : {e->x1, e->y1, e->x2, e->y2, double(e->definido)}) completo.push_back(x);
  EXPECT_EQ(tras_arrastre, completo);
  // Without this check a drag that never started would pass, as the untouched values would also
  // agree with a full evaluation.
  EXPECT_NE(a->x1, -100);
}

// Dragging an element that moves through ancestors with no free point among them moves nothing.
TEST_F(Interaccion, ArrastreDeAscendientesSinNadaMarcado) {
  // This midpoint has no parents and is marked as defined by hand. It is also set as the candidate
  // directly, since the press below comes with no move that would look for one.
  elem* m = crear(TIPO_PUNTO_MEDIO);
  m->definido = 1;
  m->x1 = m->y1 = 10;
  v->SelClick();
  g_candidatos[0] = m;
  g_un_candidato = 1;
  pulsar(10, 10);
  v->TimerRetardoTimer();
  mover(60, 60);
  mover(80, 90);
  soltar(80, 90);
  EXPECT_EQ(cuantos(), 1);
}

TEST_F(Interaccion, DeslizarSinMuestrasUtiles) {
  elem* k = punto(0, 0);
  elem* a = punto(100, 0);
  elem* x = crear(TIPO_PUNTO_MEDIO, k, a);
  // The two rounds give a locus with nothing to slide along: first a single sample, then three
  // samples that are all marked as gaps. The dragged point must then leave k where it is.
  for (int num : {1, 3}) {
    auto* l = static_cast<lugar*>(reservar_por_tipo(TIPO_LUGAR_GEOMETRICO));
    l->padre1 = x;
    l->padre2 = k;
    l->num_puntos = num;
    l->puntos.assign(size_t(num), punto_mundo{50, 0});
    l->puntos2.assign(size_t(num), punto_mundo{});
    l->parametros.assign(size_t(num), 0.0);
    l->colores.assign(size_t(num), num == 3 ? HUECO_LUGAR : 0);
    l->visible = VISIBLE_OCULTO;
    // The locus is only allocated, not built by the factory, so it has to be linked by hand: first
    // from the old last element, then as the new last one.
    d->ultimo->siguiente = l;
    d->ultimo = l;
    v->SelClick();
    g_candidatos[0] = x;
    g_un_candidato = 1;
    pulsar(50, 0);
    v->TimerRetardoTimer();
    mover(60, 40);
    soltar(60, 40);
    // Removing the locus each time leaves the second round with only its own samples to consider.
    eliminar_elemento(l);
  }
  EXPECT_EQ(k->x1, 0);
}

TEST_F(Interaccion, LongitudesNulasGuardanElValor) {
  elem* v1 = punto(0, 0);
  // This point coincides with the vertex, so one arm of the angle has length zero. Dividing by
  // that length would give NaN or infinity, and the exact comparison at the end would fail on
  // either.
  elem* p1 = punto(0, 0);
  elem* p3 = punto(100, 0);
  elem* ang = crear(TIPO_ANGULO, p1, v1, p3);
  ang->definido = 1;
  const double antes = ang->y1;
  v->SelClick();
  g_candidatos[0] = ang;
  g_un_candidato = 1;
  pulsar(30, 30);
  v->TimerRetardoTimer();
  mover(40, 40);
  soltar(40, 40);
  EXPECT_EQ(ang->y1, antes);
}

// The first two values fit 1 + 0.003 * n. By that rule -333.4 would give about -0.0002, which
// would collapse and mirror the view, so the factor stops at 0.1. NaN gives 1.0, which changes
// nothing.
TEST(Zoom, FactorAcotado) {
  EXPECT_DOUBLE_EQ(factor_zoom(100), 1.3);
  EXPECT_DOUBLE_EQ(factor_zoom(-100), 0.7);
  EXPECT_DOUBLE_EQ(factor_zoom(-333.4), 0.1);
  EXPECT_DOUBLE_EQ(factor_zoom(-5000), 0.1);
  EXPECT_DOUBLE_EQ(factor_zoom(std::nan("")), 1.0);
}

TEST(MensajeCursor, SeCortaEnUnCaracter) {
  const std::string largo(98, 'a');
  // The limit counts bytes: 98 + 2 makes 100, and cutting at 99 would leave half a character, so
  // the whole ñ goes. With a plain letter the text is exactly 99 bytes and stays whole.
  EXPECT_EQ(cortar_en_caracter(largo + "ñ", 99), largo);  // ñ is two bytes
  EXPECT_EQ(cortar_en_caracter(largo + "a", 99), largo + "a");
  EXPECT_EQ(cortar_en_caracter("ab", 99), "ab");
}

// ---- Status, prompts, cursors ----

TEST_F(Interaccion, CursoresPorHerramienta) {
  const struct {
    int herramienta, cursor;
  } casos[] = {{HERR_MOVER, CURSOR_SELEC},
               {HERR_SEGMENTO, CURSOR_CON},
               {HERR_COMPROBAR_PARALELISMO, CURSOR_COMPROB},
               {HERR_ZOOM, CURSOR_ZOOM},
               {HERR_COLOR_RELLENO, CURSOR_RELLENO},
               {HERR_ANGULO_DOS_ARCOS, CURSOR_COLFOR},
               {HERR_MACRO_FINALES, CURSOR_MACFIN},
               {HERR_REPRESENTAR_FUNCION, CURSOR_CON}};
  for (const auto& c : casos) {
    v->herramienta = c.herramienta;
    v->FijarCursorHerramienta();
    EXPECT_EQ(v->CursorActual(), c.cursor) << c.herramienta;
  }
  // Cursor numbers start at 1 and include NUM_CURSORES itself.
  for (int i = 1; i <= NUM_CURSORES; ++i) EXPECT_EQ(cursor_registrado(i), 1) << i;
}

TEST_F(Interaccion, IndicacionesDePaso) {
  g_texto_indicacion = [](int id) { return id == 2005 ? std::string{} : "P" + std::to_string(id); };
  v->B_SegmentoClick();
  EXPECT_EQ(v->TextoPanelEstado(2), "Segmento dados dos puntos - P2002");
  clic(0, 0);
  EXPECT_EQ(v->TextoPanelEstado(2), "Segmento dados dos puntos - P2003");
  v->B_N_longdistClick();
  EXPECT_EQ(v->TextoPanelEstado(2), "P2024");  // shown alone
  // An empty prompt leaves the status as it was.
  v->B_RectaClick();
  clic(0, 0);
  // The click has moved the line tool on to its second step, yet the first step's text is still
  // shown because the new prompt is empty.
  EXPECT_EQ(v->TextoPanelEstado(2), "Recta dado 1 punto o dados 2 puntos - P2004");
  // Without prompts the tool's description stays.
  g_texto_indicacion = nullptr;
  v->B_CircunfClick();
  EXPECT_EQ(v->TextoPanelEstado(2), "Circunferencia dado el centro o dados el centro y un punto");
  EXPECT_EQ(v->TextoPanelEstado(0), "REC");
  // A new document takes the options' angle unit.
  EXPECT_EQ(v->TextoPanelEstado(1), "RAD");
}

TEST_F(Interaccion, DobleClicDeQtCierraElPoligono) {
  v->B_PoligonoClick();
  clic(0, 0);
  clic(100, 0);
  clic(100, 100);
  const QPoint c = cliente(0, 100);
  mover(0, 100);
  // These are the four events Qt delivers for a double click: the second press arrives as
  // MouseButtonDblClick in place of an ordinary press. For a release, the set of buttons still
  // held no longer includes the left one.
  auto enviar = [&](QEvent::Type t) {
    QMouseEvent e(t, QPointF(c), QPointF(v->Cliente()->mapToGlobal(c)), Qt::LeftButton,
                  t == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(v->Cliente(), &e);
  };
  enviar(QEvent::MouseButtonPress);
  enviar(QEvent::MouseButtonRelease);
  enviar(QEvent::MouseButtonDblClick);
  enviar(QEvent::MouseButtonRelease);
  // The first press of the double click adds the fourth vertex at (0, 100), and the second closes
  // the polygon without adding a fifth.
  EXPECT_EQ(tipos(), (std::vector<int>{0, 0, 0, 0, 14}));
  EXPECT_EQ(v->herramienta, HERR_MOVER);
  // The press that follows the double click started no band.
  EXPECT_EQ(v->banda_activa, 0);
  EXPECT_EQ(g_doble_clic, 0);
}

TEST_F(Interaccion, PanelesYGrupoDeBotones) {
  EXPECT_TRUE(v->Sel->Down());
  // Clicking the button itself, not calling the handler, checks that the tool and the pressed
  // state of the group change together.
  v->B_Punto->Click();
  EXPECT_EQ(v->herramienta, HERR_PUNTO);
  EXPECT_TRUE(v->B_Punto->Down());
  EXPECT_FALSE(v->Sel->Down());
  // Sel down and at once up releases the whole group.
  v->Sel->FijarDown(true);
  v->Sel->FijarDown(false);
  EXPECT_FALSE(v->B_Punto->Down());
  EXPECT_FALSE(v->Sel->Down());
}

TEST_F(Interaccion, BandaPequenaNoValeYDesplazarSeDetieneEnElBorde) {
  v->SelClick();
  mover(0, 0);
  pulsar(0, 0);
  mover(1, 10);  // 1 world unit wide
  soltar(1, 10);
  // A height of 10 does not make up for a width of 1: the band needs enough extent both ways.
  EXPECT_EQ(v->banda_valida, 0);
  mover(0, 0);
  pulsar(0, 0);
  mover(50, 50);
  soltar(50, 50);
  EXPECT_EQ(v->banda_valida, 1);
  // A right-button pan far to the left stops at minus half the plane.
  mover(0, 0);
  // The client position is taken before the pan, because the pan changes how world points map to
  // the window.
  const QPoint c = cliente(0, 0);
  v->FormMouseDown(BOTON_DERECHO, 0, c.x(), c.y());
  EXPECT_EQ(g_desplazando_vista, 1);
  // Dragging the contents 5000 pixels to the right asks for a left edge far below the plane's own,
  // so the edge is held at the limit.
  v->FormMouseMove(0, c.x() + 5000, c.y());
  v->FormMouseUp(BOTON_DERECHO, 0, c.x() + 5000, c.y());
  EXPECT_EQ(d->izquierda, -v->tamano_plano / 2);
  EXPECT_EQ(g_desplazando_vista, 0);
}

}  // namespace

namespace {

// The conic and locus buttons sit on the main bar now that both compute.
TEST_F(Interaccion, BotonesDeConicaYLugar) {
  // The pointers show that the buttons exist; the handlers are then called directly to check the
  // tool each one selects.
  ASSERT_NE(v->B_Conica_5p, nullptr);
  ASSERT_NE(v->B_Lugar_G, nullptr);
  v->B_Conica_5pClick();
  EXPECT_EQ(v->herramienta, HERR_CONICA);
  v->B_Lugar_GClick();
  EXPECT_EQ(v->herramienta, HERR_LUGAR_GEOMETRICO);
}

}  // namespace
