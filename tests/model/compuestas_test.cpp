// Compound constructions: images of whole objects, crossings with loci, re-binding and
// merging points, and the order of the list they leave.
#include "model/compuestas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "model/copias.h"
#include "model/dependencias.h"
#include "model/documento.h"
#include "model/enganches.h"
#include "model/expresiones.h"
#include "model/lugares.h"
#include "model/puntos_interseccion.h"
#include "tests/comun/fabrica_prueba.h"
#include "view/vista.h"

namespace {

// Shared ground for these tests: it makes elements through the factory, evaluates the list and
// checks its order. The members are public because the table lambdas reach them through a plain
// Compuestas&, which a derived test class could not do if they were protected.
class Compuestas : public ::testing::Test {
 public:
  fabrica_de_prueba f;

  elem* p(double x, double y) { return f.libre(x, y); }
  void evaluar() { evaluar_lista(f.doc->primero, nullptr); }

  // Every reference of every element (a sub-element counts as its owner) stands before it.
  bool orden_valido() const {
    // One pass along the list: an element is checked against those already passed and only then
    // added, so a reference to itself or to a later element fails. The list A, B, segment AB
    // passes; A, segment AB, B does not.
    std::vector<const elem*> vistos;
    auto visto = [&](const elem* r) {
      for (const elem* v : vistos) {
        if (v == r) return true;
        bool dentro = false;
        // The cast only satisfies the helper's signature; the lambda compares addresses and
        // changes nothing. A reference to a polygon's side is therefore met as soon as its polygon
        // has been passed.
        para_cada_subelemento(const_cast<elem*>(v), [&](elem* s) { dentro |= s == r; });
        if (dentro) return true;
      }
      return false;
    };
    for (elem* e = f.doc->primero; e; e = e->siguiente) {
      bool ok = true;
      para_cada_referencia(e, [&](elem* r) { ok &= visto(r); });
      // Checked only when set: vistos holds no null, so without the test each uncoloured element
      // would count as out of order.
      if (e->origen_color) ok &= visto(e->origen_color);
      if (!ok) return false;
      vistos.push_back(e);
    }
    return true;
  }
  // Elements after e in list order, or the whole list for null. Tests keep the last element before
  // an operation and pass it here to get just what was appended. The result is a snapshot of
  // pointers, which a later deletion leaves dangling.
  std::vector<elem*> desde(elem* e) const {
    std::vector<elem*> v;
    for (elem* x = e ? e->siguiente : f.doc->primero; x; x = x->siguiente) v.push_back(x);
    return v;
  }
};

// ---- Images of whole objects ----

TEST_F(Compuestas, ImagenDeCadaClaseDeObjeto) {
  constexpr int T = -1;  // the transformation's point type in the expected lists
  // tipos and visibles run in parallel, in the order the new elements join the list. For the
  // perpendicular bisector, {1, 1, T, T, 6} with {0, 0, 0, 0, 1} means two hidden points, their
  // two hidden images and one visible line.
  struct caso {
    const char* nombre;
    std::function<elem*(Compuestas&)> objeto;
    std::vector<int> tipos;
    std::vector<int> visibles;
  };
  // The explicit return type matters: a deduced one would drop the reference and return a copy of
  // the factory.
  auto fab = [](Compuestas& c) -> fabrica_de_prueba& { return c.f; };
  const caso casos[] = {
      {"punto", [](Compuestas& c) { return c.p(30, 10); }, {T}, {1}},
      {"recta por dos puntos",
       [&](Compuestas& c) { return fab(c).crear(TIPO_RECTA_DOS_PUNTOS, c.p(30, 10), c.p(60, 20)); },
       {T, T, 6},
       {1, 0, 1}},
      {"semirecta por dos puntos",
       [&](Compuestas& c) {
         return fab(c).crear(TIPO_SEMIRECTA_DOS_PUNTOS, c.p(30, 10), c.p(60, 20));
       },
       {T, T, 8},
       {1, 0, 1}},
      {"mediatriz",
       [&](Compuestas& c) { return fab(c).crear(TIPO_MEDIATRIZ, c.p(30, 10), c.p(60, 20)); },
       {1, 1, T, T, 6},
       {0, 0, 0, 0, 1}},
      {"recta por un punto",
       [&](Compuestas& c) {
         // With a single defining point, a second one is needed to fix the image. Hence the
         // leading hidden element of type 1, whose own image is hidden too, while the image of the
         // real point is visible.
         return fab(c).crear(TIPO_RECTA_POR_PUNTO, c.p(30, 10), nullptr, nullptr, {30, 10},
                             {60, 50});
       },
       {1, T, T, 6},
       {0, 1, 0, 1}},
      {"semirecta por un punto",
       [&](Compuestas& c) {
         return fab(c).crear(TIPO_SEMIRECTA_POR_PUNTO, c.p(30, 10), nullptr, nullptr, {30, 10},
                             {60, 50});
       },
       {1, T, T, 8},
       {0, 1, 0, 1}},
      {"paralela",
       [&](Compuestas& c) {
         elem* r = fab(c).crear(TIPO_RECTA_DOS_PUNTOS, c.p(0, 50), c.p(40, 60));
         return fab(c).crear(TIPO_RECTA_PARALELA, r, c.p(30, 10));
       },
       {1, T, T, 6},
       {0, 1, 0, 1}},
      {"segmento",
       [&](Compuestas& c) { return fab(c).crear(TIPO_SEGMENTO, c.p(30, 10), c.p(60, 20)); },
       {T, T, 13},
       {1, 1, 1}},
      {"poligono de cuatro vertices",
       [&](Compuestas& c) {
         return fab(c).crear_con(TIPO_POLIGONO,
                                 {c.p(30, 10), c.p(60, 10), c.p(60, 40), c.p(30, 40)});
       },
       {T, T, T, T, 14},
       {1, 1, 1, 1, 1}},
      {"circunferencia dado el centro",
       [&](Compuestas& c) {
         // The image does not keep the object's type: a hidden point carries the radius across,
         // and what comes out is a circle by centre and point, type 17.
         return fab(c).crear(TIPO_CIRCUNF_CENTRO, c.p(30, 10), nullptr, nullptr, {30, 10},
                             {50, 10});
       },
       {1, T, T, 17},
       {0, 1, 0, 1}},
      {"circunferencia por centro y punto",
       [&](Compuestas& c) {
         return fab(c).crear(TIPO_CIRCUNF_CENTRO_PUNTO, c.p(30, 10), c.p(50, 10));
       },
       {T, T, 17},
       {1, 0, 1}},
      {"arco",
       [&](Compuestas& c) {
         return fab(c).crear(TIPO_ARCO_TRES_PUNTOS, c.p(30, 10), c.p(40, 20), c.p(50, 10));
       },
       {T, T, T, 19},
       {1, 1, 1, 1}},
      {"conica",
       [&](Compuestas& c) {
         // Four points are the axis ends of x²/900 + y²/400 = 1 and the fifth lies close to that
         // ellipse at 45 degrees. No three are aligned, so the conic and its image are proper
         // ones.
         return fab(c).crear_con(TIPO_CONICA_CINCO_PUNTOS, {c.p(30, 0), c.p(0, 20), c.p(-30, 0),
                                                            c.p(0, -20), c.p(21.2, 14.1)});
       },
       {T, T, T, T, T, 55},
       {1, 1, 1, 1, 1, 1}},
      {"ejes: nada", [&](Compuestas& c) { return fab(c).crear(TIPO_EJES, c.p(0, 0)); }, {}, {}},
  };
  // elementos builds what the transformation needs and hands it back through the two references;
  // one it leaves alone stays null, and the images are then expected to have a null padre3.
  struct transformacion {
    int32_t tipo;
    std::function<void(Compuestas&, elem*& p2, elem*& p3)> elementos;
  };
  const transformacion transformaciones[] = {
      {TIPO_PUNTO_SIMETRIA_CENTRAL, [](Compuestas& c, elem*& a, elem*&) { a = c.p(0, 0); }},
      {TIPO_PUNTO_SIMETRIA_AXIAL,
       [&](Compuestas& c, elem*& a, elem*&) {
         a = fab(c).crear(TIPO_RECTA_DOS_PUNTOS, c.p(-10, 0), c.p(10, 0));
       }},
      {TIPO_PUNTO_TRASLACION,
       [](Compuestas& c, elem*& a, elem*& b) {
         a = c.p(0, 0);
         b = c.p(10, 5);
       }},
      {TIPO_PUNTO_HOMOTETICO,
       [&](Compuestas& c, elem*& a, elem*& b) {
         a = c.p(0, 0);
         b = fab(c).crear(TIPO_LONGITUD_SEGMENTO,
                          fab(c).crear(TIPO_SEGMENTO, c.p(0, -80), c.p(80, -80)));
       }},
  };
  for (const transformacion& t : transformaciones) {
    for (const caso& k : casos) {
      SCOPED_TRACE(std::string(k.nombre) + " / " + std::to_string(t.tipo));
      // Each pairing of transformation and object starts from an empty list, so pointers from the
      // previous round must not be used again.
      vaciar_lista_elementos(f.doc->primero, f.doc->ultimo);
      elem *a = nullptr, *b = nullptr;
      t.elementos(*this, a, b);
      elem* o = k.objeto(*this);
      evaluar();
      // Taken after both the object and the transformation's elements exist, so that desde(antes)
      // holds only what transformar_objeto adds.
      elem* antes = f.doc->ultimo;
      // The request's type is whatever the tool left there: it is not read.
      g_peticion_construccion->tipo = TIPO_TABLA;
      g_peticion_construccion->padre1 = o;
      g_peticion_construccion->padre2 = a;
      g_peticion_construccion->padre3 = b;
      transformar_objeto(g_peticion_construccion, t.tipo);
      // The call uses up the request: padre1 comes back null, so the parents are filled in again
      // for each round.
      EXPECT_EQ(g_peticion_construccion->padre1, nullptr);
      evaluar();
      const std::vector<elem*> hechos = desde(antes);
      std::vector<int> tipos, visibles;
      for (elem* e : hechos) {
        // The transformation's own type is folded into T, which lets one expected list serve all
        // four transformations.
        tipos.push_back(e->tipo == t.tipo ? T : e->tipo);
        visibles.push_back(e->visible);
        if (e->tipo == t.tipo) {
          // Each image: of an element of the object (or of a guide on it), by the
          // transformation's own elements.
          EXPECT_EQ(e->padre2, a);
          EXPECT_EQ(e->padre3, b);
          ASSERT_NE(e->padre1, nullptr);
          // The first half covers a point transformed directly, the second a guide point whose
          // padre1 is the object.
          const bool del_objeto = e->padre1 == o || e->padre1->padre1 == o;
          bool definidor = false;
          for (elem* r : {o->padre1, o->padre2, o->padre3}) definidor |= r && r == e->padre1;
          // A polygon's vertices are found in its sides, not in padre1 to padre3; the bound of 4
          // fits the only polygon in the table. A conic likewise keeps its five points in an array
          // of its own.
          if (o->tipo == TIPO_POLIGONO)
            for (int i = 0; i < 4; ++i)
              definidor |= static_cast<poligono*>(o)->lados[size_t(i)].padre1 == e->padre1;
          if (o->tipo == TIPO_CONICA_CINCO_PUNTOS)
            for (elem* r : static_cast<conica*>(o)->puntos) definidor |= r == e->padre1;
          EXPECT_TRUE(del_objeto || definidor);
        }
        EXPECT_TRUE(e->definido) << e->tipo;
      }
      EXPECT_EQ(tipos, k.tipos);
      EXPECT_EQ(visibles, k.visibles);
      EXPECT_TRUE(orden_valido());
    }
  }
}

// Checks coordinates, where the table above checks only structure. The centre (30, 10) reflected
// in the origin gives (-30, -10), and the radius stays 50 - 30 = 20.
TEST_F(Compuestas, PosicionesDeLasImagenes) {
  elem* c = p(0, 0);
  elem* q = p(30, 10);
  elem* circ = f.crear(TIPO_CIRCUNF_CENTRO, q, nullptr, nullptr, {30, 10}, {50, 10});
  evaluar();
  g_peticion_construccion->padre1 = circ;
  g_peticion_construccion->padre2 = c;
  transformar_objeto(g_peticion_construccion, TIPO_PUNTO_SIMETRIA_CENTRAL);
  evaluar();
  // The images of the points are appended before the figure built on them, so the circle is the
  // last element.
  elem* imagen = f.doc->ultimo;
  ASSERT_EQ(imagen->tipo, TIPO_CIRCUNF_CENTRO_PUNTO);
  EXPECT_NEAR(imagen->x1, -30, 1e-9);
  EXPECT_NEAR(imagen->y1, -10, 1e-9);
  // The image's radius is the object's.
  EXPECT_NEAR(std::hypot(imagen->x2 - imagen->x1, imagen->y2 - imagen->y1), 20, 1e-9);
}

// ---- Crossings with loci ----

class CompuestasLugares : public Compuestas {
 protected:
  // Returns the evaluated graph of texto. The first call sets the view and makes the axes; later
  // calls reuse them, so two graphs in one test share origin and scale. Each element is evaluated
  // before the next is built on it.
  lugar* grafica(const std::string& texto) {
    if (!ejes_) {
      f.doc->izquierda = -200;
      f.doc->arriba = 200;
      f.doc->derecha = 200;
      f.doc->abajo = -200;
      fijar_vista(f.doc, 0);
      ejes_ = static_cast<ejes*>(f.crear(TIPO_EJES, p(0, 0)));
      // One unit of the axes measures 40 in world coordinates, so a root at X = 1 is expected at x
      // = 40.
      ejes_->unidad_x = ejes_->unidad_y = 40;
      evaluar_elemento(ejes_);
    }
    auto* fn = f.anadir<funcion>(TIPO_FUNCION);
    fn->fuente = new tFont{};
    // EXPECT rather than ASSERT, because the ASSERT macros return void and cannot be used in a
    // function that returns a value.
    EXPECT_EQ(compilar_en_funcion(*fn, texto, {}, {}, FUNCION_Y_DE_X), 1);
    evaluar_elemento(fn);
    auto* g = static_cast<lugar*>(f.crear(TIPO_REPRESENTACION_FUNCION, fn, ejes_));
    evaluar_elemento(g);
    g->y1 = -2;
    g->x2 = 2;
    // Evaluated again because y1 and x2 were changed after the first pass.
    evaluar_elemento(g);
    return g;
  }
  // Null until the first graph is made. It does not own the axes, which belong to the document's
  // list.
  ejes* ejes_ = nullptr;
};

TEST_F(CompuestasLugares, UnPuntoPorCorteConElLugarPrimero) {
  struct caso {
    const char* nombre;
    bool lugar_segundo;
    bool con_otro_lugar;
  };
  for (const caso& k : {caso{"recta, lugar", true, false}, caso{"lugar, recta", false, false},
                        caso{"lugar, lugar", true, true}}) {
    SCOPED_TRACE(k.nombre);
    vaciar_lista_elementos(f.doc->primero, f.doc->ultimo);
    // Emptying the list took the axes with it; without this reset grafica would build on a deleted
    // element.
    ejes_ = nullptr;
    lugar* g = grafica("X^3-X");
    elem* otro = k.con_otro_lugar ? static_cast<elem*>(grafica("X"))
                                  : f.crear(TIPO_RECTA_DOS_PUNTOS, p(-200, 0), p(200, 0));
    evaluar();
    elem* antes = f.doc->ultimo;
    g_peticion_construccion->padre1 = k.lugar_segundo ? otro : g;
    g_peticion_construccion->padre2 = k.lugar_segundo ? g : otro;
    crear_intersecciones_lugar(g_peticion_construccion);
    evaluar();
    const std::vector<elem*> hechos = desde(antes);
    ASSERT_EQ(hechos.size(), 3u);
    elem* l = k.lugar_segundo ? g : g;
    if (k.con_otro_lugar) l = k.lugar_segundo ? g : otro;
    std::vector<double> xs;
    for (size_t i = 0; i < hechos.size(); ++i) {
      elem* e = hechos[i];
      EXPECT_EQ(e->tipo, TIPO_PUNTO_INTERSECCION);
      EXPECT_EQ(e->param1, INTER_LUGAR);
      EXPECT_EQ(e->param2, int(i));
      // The locus comes first in the point whatever the order of the request. With two loci, the
      // one passed as padre2 becomes padre1.
      EXPECT_EQ(e->padre1, l);
      EXPECT_EQ(e->padre3, nullptr);
      EXPECT_TRUE(e->definido);
      xs.push_back(e->x1);
    }
    // param2 numbers the points as they were made, which promises nothing about left to right, so
    // the positions are sorted before comparing.
    std::sort(xs.begin(), xs.end());
    // Against the line y = 0, X^3-X has the roots -1, 0 and 1, giving ±40. Against the graph of X,
    // X^3 = 2X gives 0 and ±√2, about ±56.57.
    const double r = k.con_otro_lugar ? 40 * std::sqrt(2.0) : 40;
    EXPECT_NEAR(xs[0], -r, 0.1);
    EXPECT_NEAR(xs[1], 0, 0.1);
    EXPECT_NEAR(xs[2], r, 0.1);
  }
}

TEST_F(CompuestasLugares, SinCorteNoHaceNada) {
  lugar* g = grafica("X^3-X");
  // At X = 2 the cubic is worth 6, or 240 in world coordinates, just under this line at 250.
  elem* lejos = f.crear(TIPO_RECTA_DOS_PUNTOS, p(-200, 250), p(200, 250));
  evaluar();
  // Counted after the line is added, so even a leftover hidden helper would make the test fail.
  const int n = contar_elementos(f.doc->primero);
  g_peticion_construccion->padre1 = g;
  g_peticion_construccion->padre2 = lejos;
  crear_intersecciones_lugar(g_peticion_construccion);
  EXPECT_EQ(contar_elementos(f.doc->primero), n);
}

// ---- Re-binding and merging ----

TEST_F(Compuestas, SustituirPasaReferenciasNombreYColor) {
  // A is made first, B later; the segment, the distance and the button all name A; the
  // distance colours the segment.
  elem* a = p(0, 0);
  elem* nombre_a = f.crear(TIPO_NOMBRE, a);
  elem* b = p(50, 0);
  elem* x = p(0, 40);
  // Made before the segment it will colour, since a colour source must also stand earlier in the
  // list.
  elem* n = f.crear(TIPO_DISTANCIA_PUNTO_PUNTO, a, x);
  elem* s = f.crear(TIPO_SEGMENTO, a, x);
  s->origen_color = n;
  s->esquema_color = 1;
  elem* bot = f.crear_con(TIPO_BOTON_OCULTAR_VER, {a, s});
  evaluar();
  ASSERT_EQ(a->etiqueta, nombre_a);
  // The picked elements are a null-terminated array plus a count, and both must be set together.
  g_elegidos[0] = a;
  g_elegidos[1] = nullptr;
  g_num_elegidos = 1;

  // The first argument stays and the second is deleted. The name of a was made before b, so it has
  // to move behind b for the order to hold.
  sustituir_elemento(b, a);
  evaluar();
  EXPECT_TRUE(orden_valido());
  for (elem* e = f.doc->primero; e; e = e->siguiente) {
    // Only addresses are compared here; a no longer exists and must not be dereferenced.
    EXPECT_NE(e, a);
    para_cada_referencia(e, [&](elem* r) { EXPECT_NE(r, a); });
  }
  EXPECT_EQ(s->padre1, b);
  EXPECT_EQ(n->padre1, b);
  EXPECT_EQ(static_cast<boton*>(bot)->elementos[0], b);
  EXPECT_EQ(s->origen_color, n);
  // b had no name of its own, so it takes over the one a had.
  EXPECT_EQ(b->etiqueta, nombre_a);
  EXPECT_EQ(nombre_a->padre1, b);
  // The distance now runs from (50, 0) to (0, 40), about 64.03. The element stores it divided by
  // pixels_por_unidad, hence the product.
  EXPECT_NEAR(n->x1 * f.doc->pixels_por_unidad, std::hypot(50, 40), 1e-9);
  // The picked input named the deleted point.
  EXPECT_EQ(g_elegidos[0], nullptr);
  EXPECT_EQ(g_num_elegidos, 0);

  // A second pass changes nothing: the segment already stands after its new point.
  std::vector<elem*> orden = desde(nullptr);
  mover_dependientes_al_final(s, b);
  EXPECT_EQ(desde(nullptr), orden);
}

// Fills the global lists outside the document with elements about to be deleted, then checks that
// no entry still points at them.
TEST_F(Compuestas, TrasEliminarNadaFueraDeLaListaLoNombra) {
  elem* a = p(0, 0);
  elem* b = p(10, 0);
  auto* pol = static_cast<poligono*>(f.crear_con(TIPO_POLIGONO, {a, b, p(0, 10)}));
  elem* n = f.crear(TIPO_DISTANCIA_PUNTO_PUNTO, a, b);
  elem* m = f.crear(TIPO_DISTANCIA_PUNTO_PUNTO, b, a);
  // A side is not in the document's list itself; it lives inside the polygon, so deleting the
  // polygon has to clear this entry too.
  g_candidatos[0] = &pol->lados[0];
  g_candidatos[1] = nullptr;
  g_num_candidatos = 1;
  g_elegidos[0] = b;
  g_elegidos[1] = n;
  g_elegidos[2] = m;
  g_elegidos[3] = nullptr;
  g_num_elegidos = 3;
  g_operandos_calculo[0] = n;
  g_operandos_calculo[1] = m;
  g_operandos_calculo[2] = nullptr;
  g_formulario->elemento_editado_calculadora = n;
  // The windows' hook runs after each deletion.
  static int llamadas;
  // The counter is static so that the lambda can use it without a capture; the reset keeps a
  // repeated run from starting at an old count.
  llamadas = 0;
  g_tras_eliminacion = [](const registros_vivos& v) {
    ++llamadas;
    EXPECT_FALSE(v.contiene(nullptr));
  };
  // The polygon and the first distance go: the side, the distance and what named them are
  // cleared; the live entries keep their order.
  eliminar_elemento(pol);
  eliminar_elemento(n);
  EXPECT_EQ(llamadas, 2);
  EXPECT_EQ(g_candidatos[0], nullptr);
  EXPECT_EQ(g_num_candidatos, 0);
  // From {b, n, m} only n goes: m moves down one place, the null terminator follows it and the
  // count drops to 2.
  EXPECT_EQ(g_num_elegidos, 2);
  EXPECT_EQ(g_elegidos[0], b);
  EXPECT_EQ(g_elegidos[1], m);
  EXPECT_EQ(g_elegidos[2], nullptr);
  EXPECT_EQ(g_operandos_calculo[0], m);
  EXPECT_EQ(g_operandos_calculo[1], nullptr);
  EXPECT_EQ(g_formulario->elemento_editado_calculadora, nullptr);
  // The hook and these arrays are global and outlive the test, so they are emptied before the
  // elements they name are gone.
  g_tras_eliminacion = nullptr;
  g_elegidos.fill(nullptr);
  g_num_elegidos = 0;
  g_operandos_calculo.fill(nullptr);
}

// When both points have names, the survivor keeps its own. Of the four elements a, na, b and nb,
// only b and nb remain.
TEST_F(Compuestas, SustituirConDosNombresBorraElDelViejo) {
  elem* a = p(0, 0);
  elem* na = f.crear(TIPO_NOMBRE, a);
  elem* b = p(50, 0);
  elem* nb = f.crear(TIPO_NOMBRE, b);
  sustituir_elemento(b, a);
  EXPECT_EQ(b->etiqueta, nb);
  for (elem* e = f.doc->primero; e; e = e->siguiente) EXPECT_NE(e, na);
  EXPECT_EQ(contar_elementos(f.doc->primero), 2);
}

// The midpoint is built on a, so putting it in a's place would make it its own parent. The call
// must leave the list and the reference as they were.
TEST_F(Compuestas, SustituirPorUnDependienteNoCambiaNada) {
  elem* a = p(0, 0);
  elem* m = f.crear(TIPO_PUNTO_MEDIO, a, p(10, 0));
  const int n = contar_elementos(f.doc->primero);
  sustituir_elemento(m, a);
  EXPECT_EQ(contar_elementos(f.doc->primero), n);
  EXPECT_EQ(m->padre1, a);
}

// The point is older than the circle it is put on, so it must move behind the circle, and the
// midpoint that depends on it must move behind the point.
TEST_F(Compuestas, PonerUnPuntoAnteriorSobreUnaCircunferencia) {
  elem* a = p(100, 100);
  elem* m = f.crear(TIPO_PUNTO_MEDIO, a, p(0, 0));
  elem* circ = f.crear(TIPO_CIRCUNF_CENTRO_PUNTO, p(0, 0), p(50, 0));
  evaluar();
  poner_punto_en_elemento(circ, a, 0, {0, 80});
  EXPECT_TRUE(orden_valido());
  EXPECT_EQ(a->tipo, TIPO_PUNTO_EN_ELEMENTO);
  EXPECT_EQ(a->padre1, circ);
  evaluar();
  // The requested (0, 80) lies outside the circle of radius 50, so evaluation has to bring the
  // point onto it; the midpoint with the origin then follows at half its x.
  EXPECT_NEAR(std::hypot(a->x1, a->y1), 50, 1e-9);
  EXPECT_NEAR(m->x1, a->x1 / 2, 1e-9);
  // Already after its carrier: the order stays.
  const std::vector<elem*> orden = desde(nullptr);
  poner_punto_en_elemento(circ, a, 0, {80, 0});
  EXPECT_EQ(desde(nullptr), orden);
}

}  // namespace
