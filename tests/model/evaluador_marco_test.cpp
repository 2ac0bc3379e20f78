// Tests of the solver's frame: undefined and null parents, values that are not finite, damaged
// records, the locus decision, and the passes over a list.
#include "model/evaluador.h"

#include <gtest/gtest.h>

#include "tests/comun/evaluador_prueba.h"

namespace {

using namespace evaluador_prueba;

// --- Undefined parents: undefined, geometry kept, back afterwards ---

TEST_F(Evaluador, PadreIndefinidoEnCadaTipo) {
  // These two are shared by the cases 49, 60 and 62, so a case that leaves either undefined would
  // spoil the ones after it. The loop below sets both back to defined for each case.
  ejes* ejes_ = ejes_en({0, 0}, 40, 40);
  elem* rejilla = cuadricula_en(ejes_);
  struct caso {
    std::string nombre;
    std::function<elem*(std::vector<elem*>&)> hacer;  // fills the parents the case reads
  };
  // P makes a free point and records it in the list of parents to be switched off. Points made
  // with plain p() stay out of that list, because the element under test does not read them
  // directly.
  auto P = [&](std::vector<elem*>& v, double x, double y) {
    elem* q = p(x, y);
    v.push_back(q);
    return q;
  };
  // N does the same for a number parameter. These entries are found again by their type at the end
  // of the loop, where their value is taken away.
  auto N = [&](std::vector<elem*>& v, double x) {
    elem* q = f.numero(x);
    v.push_back(q);
    return q;
  };
  const caso casos[] = {
      {"1",
       [&](auto& v) {
         // Only the segment is recorded, not its end points. The loop evaluates the child alone,
         // so what counts is the flag stored in the carrier.
         elem* s = f.crear(TIPO_SEGMENTO, p(0, 0), p(4, 4));
         v.push_back(s);
         return f.sobre(s, 0.5);
       }},
      {"2",
       [&](auto& v) {
         elem* r = f.crear(TIPO_RECTA_DOS_PUNTOS, p(0, 0), p(4, 4));
         elem* s = f.crear(TIPO_RECTA_DOS_PUNTOS, p(0, 4), p(4, 0));
         v = {r, s};
         return f.interseccion(r, s);
       }},
      {"3", [&](auto& v) { return f.crear(3, P(v, 1, 1), P(v, 2, 3)); }},
      {"4", [&](auto& v) { return f.crear(4, P(v, 1, 1), P(v, 2, 3)); }},
      {"5",
       [&](auto& v) {
         return f.crear(5, P(v, 1, 1), nullptr, nullptr, {0, 0}, {1, 2});
       }},
      {"6", [&](auto& v) { return f.crear(6, P(v, 1, 1), P(v, 2, 3)); }},
      {"7",
       [&](auto& v) {
         return f.crear(7, P(v, 1, 1), nullptr, nullptr, {0, 0}, {1, 2});
       }},
      {"8", [&](auto& v) { return f.crear(8, P(v, 1, 1), P(v, 2, 3)); }},
      {"9",
       [&](auto& v) {
         elem* s = f.crear(13, p(0, 0), p(4, 4));
         v.push_back(s);
         return f.crear(9, s, P(v, 2, 3));
       }},
      {"10",
       [&](auto& v) {
         elem* s = f.crear(13, p(0, 0), p(4, 4));
         v.push_back(s);
         return f.crear(10, s, P(v, 2, 3));
       }},
      {"11", [&](auto& v) { return f.crear(11, P(v, 5, 0), P(v, 0, 0), P(v, 0, 5)); }},
      {"12", [&](auto& v) { return f.crear(12, P(v, 1, 1), P(v, 2, 3)); }},
      {"13", [&](auto& v) { return f.crear(13, P(v, 1, 1), P(v, 2, 3)); }},
      {"14",
       [&](auto& v) {
         // A braced list is evaluated left to right, whereas the order of P calls passed as plain
         // arguments is unspecified. The order of the recorded parents may therefore vary, which
         // is harmless because each one is switched off on its own.
         return f.crear_con(14, {P(v, 0, 0), P(v, 5, 0), P(v, 0, 5)});
       }},
      {"16",
       [&](auto& v) {
         return f.crear(16, P(v, 1, 1), nullptr, nullptr, {0, 0}, {0, 3});
       }},
      {"17", [&](auto& v) { return f.crear(17, P(v, 1, 1), P(v, 2, 3)); }},
      {"18", [&](auto& v) { return f.crear(18, P(v, 1, 1), P(v, 2, 3), P(v, 4, 4)); }},
      {"19", [&](auto& v) { return f.crear(19, P(v, 5, 0), P(v, 0, 5), P(v, -5, 0)); }},
      {"20", [&](auto& v) { return f.crear(20, P(v, 5, 0), P(v, 0, 0), P(v, 0, 5)); }},
      {"21",
       [&](auto& v) {
         elem* s = f.crear(13, p(0, 0), p(4, 4));
         v.push_back(s);
         // Only the driver's carrier goes into the list. Recording the traced arc would make the
         // loop fail, since an undefined traced element leaves the locus defined.
         return f.crear(21, f.crear(19, p(5, 0), p(0, 5), p(-5, 0)), f.sobre(s, 0.3));
       }},
      {"22",
       [&](auto& v) {
         elem* s = f.crear(13, p(0, 0), p(4, 4));
         v.push_back(s);
         return f.crear(22, P(v, 3, 1), s);
       }},
      {"23", [&](auto& v) { return f.crear(23, P(v, 1, 1), P(v, 2, 3), P(v, 4, 4)); }},
      {"24", [&](auto& v) { return f.crear(24, P(v, 1, 1), P(v, 2, 3), N(v, 30)); }},
      {"25", [&](auto& v) { return f.crear(25, P(v, 1, 1), P(v, 2, 3), N(v, 2)); }},
      {"26",
       [&](auto& v) {
         elem* c = f.crear(17, p(0, 0), p(4, 0));
         v.push_back(c);
         return f.crear(26, c, P(v, 2, 3));
       }},
      {"27", [&](auto& v) { return f.crear(27, P(v, 1, 1), P(v, 2, 3), N(v, 1)); }},
      {"49",
       [&](auto& v) {
         v.push_back(ejes_);
         return f.crear(49, N(v, 1), N(v, 2), ejes_);
       }},
      {"59",
       [&](auto& v) {
         return f.crear(59, P(v, 1, 1), P(v, 2, 3), nullptr, {}, {0, 1});
       }},
      {"60",
       [&](auto& v) {
         v.push_back(ejes_);
         return f.crear(60, ejes_, nullptr, nullptr, {}, {1, 2});
       }},
      {"62",
       [&](auto& v) {
         v.push_back(rejilla);
         return f.crear(62, rejilla, nullptr, nullptr, {}, {1, 2});
       }},
  };
  for (const caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    std::vector<elem*> padres;
    elem* e = c.hacer(padres);
    // The full pass gives parents such as segments and circles their own state before the child is
    // evaluated alone.
    f.evaluar();
    // Axes and grids are not computed here: they are set defined by hand.
    ejes_->definido = 1;
    rejilla->definido = 1;
    // Evaluated again because the pass above may have met the axes or the grid before their flags
    // were set.
    evaluar_elemento(e);
    // A fatal check, since the comparisons below mean something only if the starting geometry came
    // from a defined state.
    ASSERT_EQ(e->definido, 1);
    const double antes[4] = {e->x1, e->y1, e->x2, e->y2};
    // One parent at a time is undefined, so a case that forgets to test its second or third parent
    // is caught, and the message names the type of the parent.
    for (elem* q : padres) {
      q->definido = 0;
      evaluar_elemento(e);
      EXPECT_EQ(e->definido, 0) << "parent " << q->tipo;
      EXPECT_EQ(e->x1, antes[0]);
      EXPECT_EQ(e->y1, antes[1]);
      EXPECT_EQ(e->x2, antes[2]);
      EXPECT_EQ(e->y2, antes[3]);
      // Restored before the next parent is tried. Otherwise the first undefined parent would hide
      // a missing test of the later ones.
      q->definido = 1;
      evaluar_elemento(e);
      EXPECT_EQ(e->definido, 1);
    }
    // A number parameter that has no value makes the element undefined too.
    for (elem* q : padres)
      if (q->tipo == TIPO_PARAMETRO) {
        // The parameter keeps definido at 1 here and only param1 says that there is no value, so a
        // test of the flag alone would not be enough.
        q->param1 = VALOR_INDEFINIDO;
        EXPECT_EQ(evaluado(e)->definido, 0);
        q->param1 = VALOR_EXISTE;
        EXPECT_EQ(evaluado(e)->definido, 1);
      }
  }
}

// A locus does not look at its traced element's state, only at its driver's carrier.
TEST_F(Evaluador, LugarConTrazadoIndefinidoSigueDefinido) {
  elem* arco = evaluado(f.crear(TIPO_ARCO_TRES_PUNTOS, p(5, 0), p(0, 5), p(-5, 0)));
  elem* s = evaluado(f.crear(TIPO_SEGMENTO, p(0, 0), p(4, 4)));
  // The driver is a point on the segment s, which makes s the carrier. The driver's own flag is
  // never changed in this test.
  elem* l = evaluado(f.crear(TIPO_LUGAR_GEOMETRICO, arco, f.sobre(s, 0.3)));
  EXPECT_EQ(l->definido, 1);
  arco->definido = 0;
  EXPECT_EQ(evaluado(l)->definido, 1);
  s->definido = 0;
  EXPECT_EQ(evaluado(l)->definido, 0);
}

// --- The frame ---

TEST_F(Evaluador, TiposQueNoSeCalculanNoCambianNada) {
  // The last three entries lie outside the table of types: one negative, one just past the end and
  // one far past it. They must be ignored like the types without a calculation.
  const int32_t tipos[] = {TIPO_PUNTO_LIBRE,
                           TIPO_LADO_POLIGONO,
                           TIPO_TABLA,
                           TIPO_EJE_X,
                           TIPO_EJE_Y,
                           TIPO_COORDENADA_X,
                           TIPO_COORDENADA_Y,
                           TIPO_TEXTO,
                           TIPO_INTERSECCION,
                           TIPO_PARAMETRO,
                           TIPO_BOTON_OCULTAR_VER,
                           -3,
                           NUM_TIPOS,
                           1000};
  for (int32_t t : tipos)
    for (int32_t def : {0, 1}) {
      // The record has an undefined parent and starts once with each flag value. A type that was
      // calculated after all would turn the flag from 1 to 0.
      elem e;
      e.tipo = t;
      e.padre1 = p(1, 1);
      e.padre1->definido = 0;
      e.x1 = 1.5;
      // An infinite value that survives shows that the check for finite results does not touch
      // types that are not calculated.
      e.y2 = INF;
      e.definido = def;
      e.param1 = 77;
      evaluar_elemento(&e);
      EXPECT_EQ(e.definido, def) << t;
      EXPECT_EQ(e.x1, 1.5) << t;
      EXPECT_EQ(e.y2, INF) << t;
      EXPECT_EQ(e.param1, 77) << t;
    }
  evaluar_elemento(nullptr);
}

// --- The fault guard: a value that is not finite never stays ---

TEST_F(Evaluador, ValoresNoFinitosDejanIndefinidoComoEstaba) {
  // A line of a distance type whose stored points coincide (a file can hold one).
  elem* r = evaluado(f.crear(TIPO_RECTA_POR_PUNTO, p(0, 0), nullptr, nullptr, {0, 0}, {1, 0}));
  // The line runs along the x axis from the origin, so distance 5 gives the point (5, 0). The
  // distance itself is kept in y2.
  elem* q = evaluado(f.sobre(r, 5));
  ASSERT_EQ(q->definido, 1);
  // With both stored points equal the line has no direction, though its flag still says defined.
  // The point must notice this from its result and keep (5, 0).
  r->x2 = r->x1;
  r->y2 = r->y1;
  evaluado(q);
  EXPECT_EQ(q->definido, 0);
  EXPECT_EQ(q->x1, 5);
  EXPECT_EQ(q->y1, 0);
  EXPECT_EQ(q->y2, 5);

  // A homothety beyond the range of doubles.
  elem* k = f.numero(1e307);
  elem* h = evaluado(f.crear(TIPO_PUNTO_HOMOTETICO, p(100, 0), p(0, 0), f.numero(2)));
  ASSERT_EQ(h->x1, 200);
  // The first factor gave 0 + 2 * 100 = 200. With 1e307 the product is 1e309, above the largest
  // double of about 1.8e308, so it overflows and the old 200 must stay.
  h->padre3 = k;
  evaluado(h);
  EXPECT_EQ(h->definido, 0);
  EXPECT_EQ(h->x1, 200);

  // Vertices at infinity: the polygon and its sides as before.
  elem *a = p(0, 0), *b = p(10, 0), *c = p(0, 10);
  auto* pol = static_cast<poligono*>(evaluado(f.crear_con(TIPO_POLIGONO, {a, b, c})));
  // Vertex b ends side 0 and starts side 1, so both sides would receive the infinity. Its flag
  // stays at 1, so only the check on the values can reject it.
  b->x1 = INF;
  evaluado(pol);
  EXPECT_EQ(pol->definido, 0);
  EXPECT_EQ(pol->lados[0].x2, 10);
  EXPECT_EQ(pol->lados[0].definido, 0);
  EXPECT_EQ(pol->lados[1].x1, 10);
  // Once the coordinate is finite again, one evaluation must bring back both the polygon and its
  // sides.
  b->x1 = 10;
  evaluado(pol);
  EXPECT_EQ(pol->definido, 1);
  EXPECT_EQ(pol->lados[0].definido, 1);

  // A displacement along a circle divides by the radius: zero is tested, not trapped.
  elem* centro = p(0, 0);
  elem* cir = evaluado(f.crear(TIPO_CIRCUNF_CENTRO_PUNTO, centro, p(10, 0)));
  // The circle has radius 10. The zero is the distance from the displaced point to the centre,
  // where no direction along the circle exists.
  elem* en_centro = evaluado(f.crear(TIPO_PUNTO_DESPLAZADO, p(0, 0), cir, f.numero(1)));
  EXPECT_EQ(en_centro->definido, 0);
  EXPECT_TRUE(std::isfinite(en_centro->x1));
}

// --- Damaged records: null parents and parents of other kinds than a case reads ---

TEST_F(Evaluador, PadresNulosNuncaSeLeen) {
  for (int32_t t = 0; t < NUM_TIPOS; ++t) {
    // Some type numbers have no record to reserve and give null, so they are skipped.
    elem* e = reservar_por_tipo(t);
    if (!e) continue;
    // Set to 1 beforehand, so that a 0 afterwards can come only from the evaluation.
    e->definido = 1;
    if (t == TIPO_POLIGONO) {
      auto* pol = static_cast<poligono*>(e);
      // A believable vertex count with enough side records, so that it is the null vertices that
      // make the polygon undefined and not the count.
      pol->num_vertices = 3;
      pol->lados.resize(4);
    }
    evaluar_elemento(e);
    // A bitmap bound to nothing stays where the user put it.
    const bool sin_calculo =
        t == 0 || t == 38 || t == 47 || t == 57 || t == 63 || t == 66 || t == TIPO_BITMAP;
    EXPECT_EQ(e->definido, sin_calculo ? 1 : 0) << t;
    // These records never enter the document's list, so the test must free each one itself.
    liberar_elemento(e);
  }
}

TEST_F(Evaluador, PadresDeOtraClaseQueLaQueSeLee) {
  elem *q = p(1, 1), *r = p(4, 5);
  ejes* a = ejes_en({0, 0}, 40, 40);
  elem* seg = evaluado(f.crear(TIPO_SEGMENTO, q, r));
  elem* eje_ajeno = f.crear(TIPO_EJE_X, nullptr);  // not made alone
  EXPECT_EQ(eje_ajeno, nullptr);
  // An axis line whose owner is not an axes element.
  elem eje;
  eje.tipo = TIPO_EJE_X;
  eje.definido = 1;
  eje.x2 = 10;
  // padre2 of an axis line names its owner. Here it is a plain point, so reading it as axes would
  // go past the end of the record.
  eje.padre2 = q;
  // A circle without its centre, an arc without a point, a polygon with a missing vertex.
  elem* cir = evaluado(f.crear(TIPO_CIRCUNF_CENTRO_PUNTO, q, r));
  elem* arco = evaluado(f.crear(TIPO_ARCO_TRES_PUNTOS, p(5, 0), p(0, 5), p(-5, 0)));
  auto* pol = static_cast<poligono*>(evaluado(f.crear_con(TIPO_POLIGONO, {q, r, p(0, 9)})));
  elem* desplazado_eje = f.crear(TIPO_PUNTO_DESPLAZADO, q, &eje, f.numero(1));
  elem* desplazado_cir = f.crear(TIPO_PUNTO_DESPLAZADO, r, cir, f.numero(1));
  elem* sobre_arco = f.sobre(arco, 0.5);
  // The third parent should be axes but is a point, while the two numbers are good. Only a check
  // of the parent's type can reject it.
  elem* coordenadas_sin_ejes = f.crear(TIPO_PUNTO_CON_COORDENADAS, f.numero(1), f.numero(1), q);
  elem* representado = f.crear(TIPO_PUNTO_REPRESENTADO, seg);
  elem* en_rejilla_punto = f.crear(TIPO_PUNTO_EN_CUADRICULA, q);
  elem* rejilla_ajena = f.crear(TIPO_CUADRICULA, q);
  // The grid is marked defined by hand although it stands on a point. The point on it must look at
  // what the grid stands on and not trust the flag.
  rejilla_ajena->definido = 1;
  elem* en_rejilla_ajena = f.crear(TIPO_PUNTO_EN_CUADRICULA, rejilla_ajena);
  ejes* sin_origen = ejes_en({0, 0}, 40, 40);
  sin_origen->padre1 = nullptr;
  elem* representado_sin_origen = f.crear(TIPO_PUNTO_REPRESENTADO, sin_origen);
  // The driver is a point on an element that has no element, so the locus finds no carrier.
  elem* lugar_sin_soporte = f.crear(TIPO_LUGAR_GEOMETRICO, arco, f.crear(TIPO_PUNTO_EN_ELEMENTO));
  elem* lugar_de_libre = f.crear(TIPO_LUGAR_GEOMETRICO, arco, q);
  elem* lugar_sin_trazado = f.crear(TIPO_LUGAR_GEOMETRICO, nullptr, f.sobre(seg, 0.2));
  (void)a;
  // The links are cut only after the dependants have been made from whole records. The circle and
  // the arc are not evaluated again, so they still claim to be defined while lacking a parent.
  cir->padre1 = nullptr;
  arco->padre3 = nullptr;
  pol->lados[1].padre2 = nullptr;
  for (elem* e : {desplazado_eje, desplazado_cir, sobre_arco, coordenadas_sin_ejes, representado,
                  en_rejilla_punto, en_rejilla_ajena, representado_sin_origen, lugar_sin_soporte,
                  lugar_de_libre, lugar_sin_trazado, static_cast<elem*>(pol)}) {
    e->definido = 1;
    evaluar_elemento(e);
    EXPECT_EQ(e->definido, 0) << e->tipo;
  }
  // More vertices than side records.
  auto* p2 = static_cast<poligono*>(evaluado(f.crear_con(TIPO_POLIGONO, {q, r, p(0, 9)})));
  p2->num_vertices = 7;
  EXPECT_EQ(evaluado(p2)->definido, 0);
  p2->num_vertices = 0;
  EXPECT_EQ(evaluado(p2)->definido, 0);
}

// Records of random types whose parents name any element (sub-elements too) and whose values
// are arbitrary: nothing is read past a record, nothing not finite is stored.
TEST_F(Evaluador, ArchivosHostilesAlAzar) {
  // Fixed seeds make a failing run repeatable.
  std::mt19937 g(7);
  std::vector<elem*> todos;
  generador_fabrica gen(f, 11);
  for (int i = 0; i < 150; ++i) gen.uno_mas();
  for (elem* e = f.doc->primero; e; e = e->siguiente) {
    todos.push_back(e);
    para_cada_subelemento(e, [&](elem* s) { todos.push_back(s); });
  }
  // The pool is captured by reference and grows as records are added. Each new record joins it
  // only after its parents are drawn, so it can refer to earlier records but never to itself or a
  // later one.
  auto uno = [&] { return todos[std::uniform_int_distribution<size_t>(0, todos.size() - 1)(g)]; };
  // The extremes are finite themselves, but products such as 1e300 * 1e300 overflow and 1e-300 *
  // 1e-300 falls to zero.
  const double valores[] = {0, 1, -1, 1e300, -1e300, 1e-300, 0.5, 3, 100};
  auto valor = [&] { return valores[std::uniform_int_distribution<int>(0, 8)(g)]; };
  for (int i = 0; i < 400; ++i) {
    elem* e = reservar_por_tipo(std::uniform_int_distribution<int>(0, NUM_TIPOS - 1)(g));
    if (!e) continue;
    // Each parent is null in about one draw out of four.
    e->padre1 = g() % 4 ? uno() : nullptr;
    e->padre2 = g() % 4 ? uno() : nullptr;
    e->padre3 = g() % 4 ? uno() : nullptr;
    // The range is -3 to 46, so codes below zero are tried as well.
    e->param1 = static_cast<int32_t>(g() % 50) - 3;
    e->x1 = valor();
    e->y1 = valor();
    e->x2 = valor();
    e->y2 = valor();
    // Linked in by hand at the end of the list, so that the passes below reach it.
    f.doc->ultimo->siguiente = e;
    f.doc->ultimo = e;
    todos.push_back(e);
  }
  // The second pass starts from the flags and values that the first one left behind.
  for (int vuelta = 0; vuelta < 2; ++vuelta) f.evaluar();
  for (elem* e : todos) {
    if (e->tipo == TIPO_PUNTO_LIBRE || !e->definido) continue;
    EXPECT_TRUE(std::isfinite(e->x1) && std::isfinite(e->y1) && std::isfinite(e->x2) &&
                std::isfinite(e->y2))
        << e->tipo;
  }
}

// --- Locus decision ---

TEST_F(Evaluador, DecisionDelLugar) {
  elem* s = evaluado(f.crear(TIPO_SEGMENTO, p(0, 0), p(4, 4)));
  ejes* a = ejes_en({0, 0}, 40, 40);
  elem* rejilla = cuadricula_en(a);
  elem* en_seg = f.sobre(s, 0.5);
  elem* en_rejilla = f.crear(TIPO_PUNTO_EN_CUADRICULA, rejilla);
  elem* libre = p(3, 3);
  elem* trazado = f.crear(TIPO_PUNTO_MEDIO, en_seg, libre);
  elem* arco = evaluado(f.crear(TIPO_ARCO_TRES_PUNTOS, p(5, 0), p(0, 5), p(-5, 0)));
  elem* otro = p(9, 9);
  elem* seleccionado = p(8, 8);
  // The candidate for the row about a selected element, which must lead to resampling like any
  // other dragged element.
  seleccionado->seleccionado = 1;
  elem* punto_en_elemento = f.sobre(s, 0.1);

  auto lugar_de = [&](elem* t, elem* d) { return f.crear(TIPO_LUGAR_GEOMETRICO, t, d); };
  elem* de_punto = lugar_de(trazado, en_seg);
  // A second locus of the same traced point and driver. Dragging that point keeps the samples only
  // of the locus created first.
  elem* segundo_de_punto = lugar_de(trazado, en_seg);
  elem* de_recta = lugar_de(s, en_seg);
  elem* de_arco = lugar_de(arco, en_seg);
  elem* de_lugar = lugar_de(de_recta, en_seg);
  elem* de_rejilla = lugar_de(trazado, en_rejilla);
  elem* de_libre = lugar_de(trazado, libre);
  elem* de_punto_en_seg = lugar_de(punto_en_elemento, en_seg);

  struct caso {
    std::string nombre;
    elem* lugar;
    int32_t arrastrando;
    elem* arrastrado;
    decision_lugar esperado;
  };
  // Samples are kept in just two rows: a drag is on, the candidate is not selected, and it is the
  // driver or the traced point. A traced point on an element, a second locus or a traced line
  // falls back to resampling.
  const caso casos[] = {
      {"conductor libre", de_libre, 0, nullptr, LUGAR_INDEFINIDO},
      {"sin arrastre", de_punto, 0, nullptr, LUGAR_REMUESTREAR},
      {"arrastrando el conductor", de_punto, 1, en_seg, LUGAR_CONSERVAR},
      {"arrastrando el trazado", de_punto, 1, trazado, LUGAR_CONSERVAR},
      {"trazado de otro lugar antes", segundo_de_punto, 1, trazado, LUGAR_REMUESTREAR},
      {"arrastrando el trazado, punto en elemento", de_punto_en_seg, 1, punto_en_elemento,
       LUGAR_REMUESTREAR},
      {"arrastrando otro", de_punto, 1, otro, LUGAR_REMUESTREAR},
      {"arrastrando uno seleccionado", de_punto, 1, seleccionado, LUGAR_REMUESTREAR},
      {"sin candidato", de_punto, 1, nullptr, LUGAR_REMUESTREAR},
      {"candidato sin arrastre", de_punto, 0, en_seg, LUGAR_REMUESTREAR},
      {"lugar de una recta", de_recta, 1, en_seg, LUGAR_REMUESTREAR},
      {"lugar de un arco", de_arco, 0, nullptr, LUGAR_SIN_MUESTRAS},
      {"lugar de un lugar", de_lugar, 1, en_seg, LUGAR_SIN_MUESTRAS},
      {"conductor en cuadrícula", de_rejilla, 1, en_rejilla, LUGAR_REMUESTREAR},
  };
  for (const caso& c : casos)
    EXPECT_EQ(decidir_lugar(c.lugar, c.arrastrando, c.arrastrado), c.esperado) << c.nombre;

  // A selected driver is resampled even though it is the driver.
  en_seg->seleccionado = 1;
  EXPECT_EQ(decidir_lugar(de_punto, 1, en_seg), LUGAR_REMUESTREAR);
  en_seg->seleccionado = 0;
  // The carrier or grid undefined.
  s->definido = 0;
  // With its carrier defined this locus gave LUGAR_SIN_MUESTRAS, so the test for an undefined
  // carrier comes before the look at the kind of traced element.
  EXPECT_EQ(decidir_lugar(de_arco, 0, nullptr), LUGAR_INDEFINIDO);
  rejilla->definido = 0;
  EXPECT_EQ(decidir_lugar(de_rejilla, 0, nullptr), LUGAR_INDEFINIDO);
  // Needed again, because the evaluations below use a driver on this segment.
  s->definido = 1;

  // The case reads the drag state through the globals.
  g_arrastrando = 1;
  // The driver as candidate means that the samples are kept, so the locus becomes defined without
  // being sampled.
  g_candidatos[0] = en_seg;
  EXPECT_EQ(evaluado(de_punto)->definido, 1);
  // Without a candidate the locus is resampled even though the drag is still on, which is what
  // fills num_puntos.
  g_candidatos[0] = nullptr;
  EXPECT_EQ(evaluado(de_punto)->definido, 1);
  EXPECT_EQ(static_cast<lugar*>(de_punto)->num_puntos, g_puntos_lugar);
}

// --- Passes over a list ---

TEST_F(Evaluador, ListaHastaLaParadaYMarcados) {
  elem *a = p(0, 0), *b = p(10, 0);
  elem* m1 = f.crear(TIPO_PUNTO_MEDIO, a, b);
  elem* m2 = f.crear(TIPO_PUNTO_MEDIO, m1, b);
  elem* m3 = f.crear(TIPO_PUNTO_MEDIO, m2, b);
  // The pass stops before m3, which keeps its initial 0. In list order m1 = (0 + 10) / 2 = 5 and
  // m2 = (5 + 10) / 2 = 7.5.
  evaluar_lista(f.doc->primero, m3);
  EXPECT_EQ(m1->x1, 5);
  EXPECT_EQ(m2->x1, 7.5);
  EXPECT_EQ(m3->x1, 0);
  evaluar_lista(f.doc->primero, nullptr);
  EXPECT_EQ(m3->x1, 8.75);
  // m2 is left unmarked on purpose, so m3 is computed from its stale value: (7.5 + 20) / 2 =
  // 13.75. A full pass would give m2 = 15 and m3 = 17.5.
  b->x1 = 20;
  m1->marca = 1;
  m3->marca = 1;
  evaluar_marcados(f.doc->primero);
  EXPECT_EQ(m1->x1, 10);
  EXPECT_EQ(m2->x1, 7.5);
  EXPECT_EQ(m3->x1, 13.75);
}

// Random constructions, random drags: the marked pass leaves exactly what a full pass leaves,
// and no value is ever not finite.
TEST(EvaluadorAlAzar, MarcadosIgualQueLista) {
  for (unsigned semilla = 1; semilla <= 6; ++semilla) {
    SCOPED_TRACE(semilla);
    fabrica_de_prueba f;
    generador_fabrica gen(f, semilla);
    for (int i = 0; i < 300; ++i) gen.uno_mas();
    f.evaluar();
    std::mt19937 g(semilla * 31);
    for (int paso = 0; paso < 40; ++paso) {
      // The moves add up: each step starts from the construction that the previous one left.
      elem* q = gen.uno(gen.libres);
      q->x1 += std::uniform_int_distribution<int>(-40, 40)(g);
      q->y1 += std::uniform_int_distribution<int>(-40, 40)(g);
      // Old marks are cleared first. A mark left from an earlier step would cause extra
      // evaluations and could hide a dependant that marcar_dependientes missed.
      desmarcar_todo();
      marcar_elemento(q, 1);
      marcar_dependientes(q);
      evaluar_marcados(f.doc->primero);
      // Copying into elem keeps only the base part of each record, so data that a derived record
      // adds, such as a locus's samples, is not compared.
      std::vector<elem> antes;
      for (elem* e = f.doc->primero; e; e = e->siguiente) {
        antes.push_back(*e);
        para_cada_subelemento(e, [&](elem* s) { antes.push_back(*s); });
      }
      // Nothing has moved since the marked pass, so any value that changes now belongs to an
      // element that should have been marked.
      f.evaluar();
      size_t i = 0;
      for (elem* e = f.doc->primero; e; e = e->siguiente) {
        // Records are paired by position through i. This walk must therefore visit elements and
        // sub-elements in the same order as the one that filled antes, with one call for each.
        auto igual = [&](const elem* x) {
          const elem& y = antes[i++];
          EXPECT_EQ(x->definido, y.definido) << "type " << x->tipo;
          // Compared exactly, without a tolerance, because both passes should do the same
          // arithmetic on the same inputs.
          EXPECT_EQ(x->x1, y.x1) << "type " << x->tipo;
          EXPECT_EQ(x->y1, y.y1) << "type " << x->tipo;
          EXPECT_EQ(x->x2, y.x2) << "type " << x->tipo;
          EXPECT_EQ(x->y2, y.y2) << "type " << x->tipo;
          EXPECT_EQ(x->padre1, y.padre1);
          EXPECT_EQ(x->param1, y.param1);
          EXPECT_TRUE(std::isfinite(x->x1) && std::isfinite(x->y1) && std::isfinite(x->x2) &&
                      std::isfinite(x->y2));
        };
        igual(e);
        para_cada_subelemento(e, [&](elem* s) { igual(s); });
      }
      // Stops after the first failing step, since later steps would build on the same wrong state
      // and flood the output.
      if (::testing::Test::HasFailure()) return;
    }
  }
}

}  // namespace
