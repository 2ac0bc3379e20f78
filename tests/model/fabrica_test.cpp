// Tests of the element factory: defaults per type, the request, tables, axes, locus samples.
#include "model/fabrica.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

#include "model/calculo.h"
#include "model/compuestas.h"
#include "model/conicas.h"
#include "model/puntos_interseccion.h"
#include "tests/comun/fabrica_prueba.h"
#include "view/textos.h"

namespace {

// Tables store infinity for a value that does not exist, so this is both an expected cell and an
// input for the parameter test.
constexpr double INF = std::numeric_limits<double>::infinity();
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// A few parents of every kind, made through the factory.
class Fabrica : public ::testing::Test {
 protected:
  // The factory must stay the first member: the elements below are built by its calls in
  // declaration order, and later ones use earlier ones as parents, as the grid does with the axes.
  fabrica_de_prueba f;
  elem *a = f.libre(0, 0), *b = f.libre(100, 0), *c = f.libre(0, 100), *d = f.libre(50, 50);
  // The positions are used in later expectations: this segment runs from (0, 0) to (100, 0), the
  // line passes through (0, 0) and (0, 100), and the circle has its centre at the origin and
  // radius 100.
  elem* seg = f.crear(TIPO_SEGMENTO, a, b);
  elem* rec = f.crear(TIPO_RECTA_DOS_PUNTOS, a, c);
  elem* cir = f.crear(TIPO_CIRCUNF_CENTRO_PUNTO, a, b);
  elem* arc = f.crear(TIPO_ARCO_TRES_PUNTOS, b, d, c);
  elem* num = f.numero(3);
  elem* eje = f.crear(TIPO_EJES, a);
  elem* cua = f.crear(TIPO_CUADRICULA, eje);
  elem* con = f.crear_con(TIPO_CONICA_CINCO_PUNTOS, {a, b, c, d, f.libre(-20, 30)});

  // Evaluation waits until the parents have been built, so that tests start with computed
  // coordinates.
  void SetUp() override { f.evaluar(); }

  // An element of the type with parents of the kinds it takes.
  elem* construir(int32_t tipo) {
    // Any helper parent, such as a point on the segment or a polygon, is created while the
    // arguments are evaluated. The requested element is therefore made last, which the check of
    // the document's tail relies on.
    switch (tipo) {
      case TIPO_PUNTO_EN_ELEMENTO: return f.sobre(seg, 0.5);
      case TIPO_PUNTO_INTERSECCION: return f.crear(tipo, seg, rec);
      case TIPO_PUNTO_SIMETRIA_CENTRAL:
      case TIPO_PUNTO_MEDIO:
      case TIPO_RECTA_DOS_PUNTOS:
      case TIPO_SEMIRECTA_DOS_PUNTOS:
      case TIPO_MEDIATRIZ:
      case TIPO_SEGMENTO:
      case TIPO_CIRCUNF_CENTRO_PUNTO:
      case TIPO_DISTANCIA_PUNTO_PUNTO:
      case TIPO_VERTICE_POLIGONO_REGULAR: return f.crear(tipo, a, b);
      case TIPO_RECTA_POR_PUNTO:
      case TIPO_SEMIRECTA_POR_PUNTO:
      // The two coordinate pairs fill x1, y1 and x2, y2 of the request, for types that have one
      // parent point and take the rest from coordinates.
      case TIPO_CIRCUNF_CENTRO: return f.crear(tipo, a, nullptr, nullptr, {0, 0}, {1, 1});
      case TIPO_RECTA_PARALELA:
      case TIPO_RECTA_PERPENDICULAR:
      case TIPO_DISTANCIA_PUNTO_RECTA: return f.crear(tipo, rec, d);
      case TIPO_BISECTRIZ:
      case TIPO_CIRCUNF_RADIO_CENTRO:
      case TIPO_ARCO_TRES_PUNTOS:
      case TIPO_ANGULO:
      case TIPO_VALOR_ANGULO:
      case TIPO_PUNTO_TRASLACION:
      case TIPO_COMPROBADOR_EQUIDISTANCIA:
      case TIPO_COMPROBADOR_ALINEACION: return f.crear(tipo, b, a, c);
      case TIPO_POLIGONO: return f.crear_con(tipo, {a, b, c});
      case TIPO_LUGAR_GEOMETRICO: return f.crear(tipo, d, f.sobre(seg, 0.2));
      case TIPO_PUNTO_SIMETRIA_AXIAL: return f.crear(tipo, d, rec);
      case TIPO_PUNTO_GIRO:
      case TIPO_PUNTO_HOMOTETICO: return f.crear(tipo, d, a, num);
      case TIPO_PUNTO_INVERSO: return f.crear(tipo, cir, d);
      case TIPO_PUNTO_DESPLAZADO: return f.crear(tipo, d, b, num);
      case TIPO_LONGITUD_SEGMENTO:
      case TIPO_PENDIENTE: return f.crear(tipo, seg);
      case TIPO_LONGITUD_CIRCUNF:
      case TIPO_AREA_CIRCUNF: return f.crear(tipo, cir);
      case TIPO_LONGITUD_ARCO: return f.crear(tipo, arc);
      case TIPO_PERIMETRO_POLIGONO:
      case TIPO_AREA_POLIGONO: return f.crear(tipo, f.crear_con(TIPO_POLIGONO, {a, b, c}));
      case TIPO_TABLA: return f.crear_con(tipo, {num});
      case TIPO_EJES: return f.crear(tipo, d);
      case TIPO_COORDENADAS_PUNTO: return f.crear(tipo, d, eje);
      case TIPO_ECUACION_RECTA: return f.crear(tipo, rec, eje);
      case TIPO_ECUACION_CIRCUNF: return f.crear(tipo, cir, eje);
      case TIPO_NOMBRE: return f.crear(tipo, d);
      case TIPO_PUNTO_CON_COORDENADAS: return f.crear(tipo, num, num, eje);
      case TIPO_COMPROBADOR_PARALELISMO:
      case TIPO_COMPROBADOR_PERPENDICULARIDAD: return f.crear(tipo, seg, rec);
      case TIPO_COMPROBADOR_PERTENENCIA: return f.crear(tipo, d, seg);
      case TIPO_CONICA_CINCO_PUNTOS: return f.crear_con(tipo, {a, b, c, d, f.libre(9, 9)});
      case TIPO_ECUACION_CONICA: return f.crear(tipo, con, eje);
      case TIPO_PUNTO_REPRESENTADO: return f.crear(tipo, eje);
      case TIPO_CUADRICULA: return f.crear(tipo, eje);
      case TIPO_PUNTO_EN_CUADRICULA: return f.crear(tipo, cua);
      case TIPO_BOTON_OCULTAR_VER: return f.crear_con(tipo, {d});
      // Free points, texts, parameters and bitmaps arrive here, since they can be made without
      // parents.
      default: return f.crear(tipo);
    }
  }
};

// Selects the font check for a row: no font, the font of names (size 10) or the font of numbers
// (Arial, size 12).
enum : int { SIN_FUENTE, FUENTE_NOMBRES, FUENTE_NUMEROS };

// One expected row per type. The test builds the element through construir and compares these
// fields with it.
struct defaults {
  int32_t tipo;
  TColor color;
  int32_t estilo;
  int fuente;
  int32_t param1, param2, medida;
};

// Colours keep red in the low byte and blue in the high one, so 0x0000FF is red and 0xFF0000 is
// blue.
constexpr TColor ROJO = 0x0000FF, GRIS = 0x808080, AZUL = 0xFF0000, NUM = 0xC0C0C0;

// Colour, style, font and per-type integers of every type the factory makes. The request's
// param1 is -1 (cleared) for all of them.
const defaults kDefaults[] = {
    {TIPO_PUNTO_LIBRE, ROJO, 1, SIN_FUENTE, -1, 0, 0},
    {TIPO_PUNTO_EN_ELEMENTO, ROJO, 1, SIN_FUENTE, -1, 0, 0},
    {TIPO_PUNTO_INTERSECCION, ROJO, 1, SIN_FUENTE, -1, 0, 0},
    {TIPO_PUNTO_SIMETRIA_CENTRAL, ROJO, 1, SIN_FUENTE, -1, 0, 0},
    {TIPO_PUNTO_MEDIO, ROJO, 1, SIN_FUENTE, -1, 0, 0},
    {TIPO_RECTA_POR_PUNTO, GRIS, 1, SIN_FUENTE, -1, 0, 0},
    {TIPO_RECTA_DOS_PUNTOS, GRIS, 1, SIN_FUENTE, -1, 0, 0},
    {TIPO_SEMIRECTA_POR_PUNTO, GRIS, 1, SIN_FUENTE, -1, 0, 0},
    {TIPO_SEMIRECTA_DOS_PUNTOS, GRIS, 1, SIN_FUENTE, -1, 0, 0},
    {TIPO_RECTA_PARALELA, GRIS, 1, SIN_FUENTE, -1, 0, 0},
    {TIPO_RECTA_PERPENDICULAR, GRIS, 1, SIN_FUENTE, -1, 0, 0},
    {TIPO_BISECTRIZ, GRIS, 1, SIN_FUENTE, -1, 0, 0},
    {TIPO_MEDIATRIZ, GRIS, 1, SIN_FUENTE, -1, 0, 0},
    {TIPO_SEGMENTO, AZUL, 1, SIN_FUENTE, -1, 0, 0},
    {TIPO_POLIGONO, AZUL, 1, SIN_FUENTE, -1, 0, 0},
    {TIPO_CIRCUNF_CENTRO, AZUL, 1, SIN_FUENTE, -1, 0, 0},
    {TIPO_CIRCUNF_CENTRO_PUNTO, AZUL, 1, SIN_FUENTE, -1, 0, 0},
    {TIPO_CIRCUNF_RADIO_CENTRO, AZUL, 1, SIN_FUENTE, -1, 0, 0},
    {TIPO_ARCO_TRES_PUNTOS, GRIS, 1, SIN_FUENTE, -1, 0, 0},
    {TIPO_ANGULO, 0x00FFFF, 1, SIN_FUENTE, -1, 0, 0},
    {TIPO_LUGAR_GEOMETRICO, 0xC08000, 1, SIN_FUENTE, -1, 0, 0},
    {TIPO_PUNTO_SIMETRIA_AXIAL, ROJO, 1, SIN_FUENTE, -1, 0, 0},
    {TIPO_PUNTO_TRASLACION, ROJO, 1, SIN_FUENTE, -1, 0, 0},
    {TIPO_PUNTO_GIRO, ROJO, 1, SIN_FUENTE, -1, 0, 0},
    {TIPO_PUNTO_HOMOTETICO, ROJO, 1, SIN_FUENTE, -1, 0, 0},
    {TIPO_PUNTO_INVERSO, ROJO, 1, SIN_FUENTE, -1, 0, 0},
    {TIPO_PUNTO_DESPLAZADO, ROJO, 1, SIN_FUENTE, -1, 0, 0},
    {TIPO_DISTANCIA_PUNTO_PUNTO, NUM, -1, FUENTE_NUMEROS, 100, 100, MEDIDA_LONGITUD},
    {TIPO_DISTANCIA_PUNTO_RECTA, NUM, -1, FUENTE_NUMEROS, 100, 100, MEDIDA_LONGITUD},
    {TIPO_LONGITUD_SEGMENTO, NUM, -1, FUENTE_NUMEROS, 100, 100, MEDIDA_LONGITUD},
    {TIPO_LONGITUD_CIRCUNF, NUM, -1, FUENTE_NUMEROS, 100, 100, MEDIDA_LONGITUD},
    {TIPO_LONGITUD_ARCO, NUM, -1, FUENTE_NUMEROS, 100, 100, MEDIDA_LONGITUD},
    {TIPO_PERIMETRO_POLIGONO, NUM, -1, FUENTE_NUMEROS, 100, 100, MEDIDA_LONGITUD},
    {TIPO_AREA_CIRCUNF, NUM, -1, FUENTE_NUMEROS, 100, 100, MEDIDA_AREA},
    {TIPO_AREA_POLIGONO, NUM, -1, FUENTE_NUMEROS, 100, 100, MEDIDA_AREA},
    {TIPO_VALOR_ANGULO, NUM, -1, FUENTE_NUMEROS, 100, 100, MEDIDA_ANGULO},
    {TIPO_TABLA, NUM, -1, FUENTE_NUMEROS, -100, 0, 0},
    {TIPO_EJES, GRIS, 1, SIN_FUENTE, -1, 0, 0},
    {TIPO_COORDENADAS_PUNTO, NUM, -1, FUENTE_NUMEROS, 100, 100, 0},
    {TIPO_ECUACION_RECTA, NUM, -1, FUENTE_NUMEROS, 100, 100, 0},
    {TIPO_ECUACION_CIRCUNF, NUM, -1, FUENTE_NUMEROS, 100, 100, 0},
    {TIPO_TEXTO, 0, -1, SIN_FUENTE, 0, 0, 0},
    {TIPO_NOMBRE, 0x00FF00, -1, FUENTE_NOMBRES, 1, 0, 0},
    {TIPO_PUNTO_CON_COORDENADAS, ROJO, 1, SIN_FUENTE, -1, 0, 0},
    {TIPO_COMPROBADOR_PARALELISMO, NUM, -1, FUENTE_NUMEROS, -1, 0, 0},
    {TIPO_COMPROBADOR_PERPENDICULARIDAD, NUM, -1, FUENTE_NUMEROS, -1, 0, 0},
    {TIPO_COMPROBADOR_PERTENENCIA, NUM, -1, FUENTE_NUMEROS, -1, 0, 0},
    {TIPO_COMPROBADOR_EQUIDISTANCIA, NUM, -1, FUENTE_NUMEROS, -1, 0, 0},
    {TIPO_COMPROBADOR_ALINEACION, NUM, -1, FUENTE_NUMEROS, -1, 0, 0},
    {TIPO_CONICA_CINCO_PUNTOS, AZUL, 1, SIN_FUENTE, -1, 0, 0},
    {TIPO_PENDIENTE, NUM, -1, FUENTE_NUMEROS, 100, 100, 0},
    {TIPO_ECUACION_CONICA, NUM, -1, FUENTE_NUMEROS, 100, 100, 0},
    {TIPO_VERTICE_POLIGONO_REGULAR, ROJO, 1, SIN_FUENTE, -1, 0, 0},
    {TIPO_PUNTO_REPRESENTADO, ROJO, 1, SIN_FUENTE, -1, 0, 0},
    {TIPO_CUADRICULA, 0xC08000, 1, SIN_FUENTE, -1, 0, 0},
    {TIPO_PUNTO_EN_CUADRICULA, ROJO, 1, SIN_FUENTE, -1, 0, 0},
    {TIPO_PARAMETRO, NUM, -1, FUENTE_NUMEROS, 100, 0, 0},
    {TIPO_BOTON_OCULTAR_VER, 0, 0xC0C0C0, FUENTE_NUMEROS, -1, 1, 0},
    {TIPO_BITMAP, ROJO, -1, SIN_FUENTE, 0, 0, 0},
};

TEST_F(Fabrica, ValoresPorTipo) {
  for (const defaults& t : kDefaults) {
    // Adds the type to failure messages; without it a failing row of the loop could not be told
    // from the others.
    SCOPED_TRACE(t.tipo);
    // Reset on each round, so that the later check proves this creation marked the document as
    // modified and not an earlier one.
    f.doc->modificado = 0;
    elem* e = construir(t.tipo);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->tipo, t.tipo);
    // A new element is appended at the end of the document's list: it becomes the tail and has no
    // successor.
    EXPECT_EQ(f.doc->ultimo, e);
    EXPECT_EQ(e->siguiente, nullptr);
    EXPECT_EQ(f.doc->modificado, 1);
    EXPECT_EQ(e->definido, 1);
    EXPECT_EQ(e->marca, 0);
    EXPECT_EQ(e->seleccionado, 0);
    EXPECT_EQ(e->color, t.color);
    EXPECT_EQ(e->estilo, t.estilo);
    EXPECT_EQ(e->param1, t.param1);
    EXPECT_EQ(e->param2, t.param2);
    EXPECT_EQ(e->medida, t.medida);
    EXPECT_EQ(e->decimales, 2);
    EXPECT_EQ(e->origen_color, nullptr);
    EXPECT_EQ(e->esquema_color, 0);
    if (t.tipo != TIPO_BOTON_OCULTAR_VER) {
      EXPECT_EQ(e->visible, VISIBLE_SI);
    }
    switch (t.fuente) {
      case SIN_FUENTE: EXPECT_EQ(e->fuente, nullptr); break;
      case FUENTE_NOMBRES:
        // The assertion stops the test before a null font is dereferenced by the lines that
        // follow.
        ASSERT_NE(e->fuente, nullptr);
        EXPECT_EQ(e->fuente->tamano, 10);
        EXPECT_EQ(e->fuente->color, 0x00FF00);
        break;
      default:
        ASSERT_NE(e->fuente, nullptr);
        EXPECT_EQ(e->fuente->tamano, 12);
        EXPECT_EQ(e->fuente->nombre, "Arial");
    }
    // The request is cleared after every creation.
    EXPECT_EQ(g_peticion_construccion->padre1, nullptr);
    // The cleared value is -1 for param1 and estilo but zero or null for the parent and coordinate
    // checked here. A leftover field would otherwise leak into the next element.
    EXPECT_EQ(g_peticion_construccion->param1, -1);
    EXPECT_EQ(g_peticion_construccion->estilo, -1);
    EXPECT_EQ(g_peticion_construccion->y2, 0.0);
  }
}

TEST_F(Fabrica, ColorDePaletaSalvoTextosConicasYCuadriculas) {
  // With the palette switched on, points and segments take its colour, while measurements and
  // conics keep their own.
  f.form.usar_color_paleta = 1;
  f.form.color_paleta = 0x123456;
  EXPECT_EQ(f.libre(1, 1)->color, 0x123456);
  EXPECT_EQ(f.crear(TIPO_SEGMENTO, a, b)->color, 0x123456);
  EXPECT_EQ(construir(TIPO_LONGITUD_SEGMENTO)->color, NUM);
  EXPECT_EQ(construir(TIPO_CONICA_CINCO_PUNTOS)->color, AZUL);
  // A conic takes the colour and style of the circumference class, and does so while the palette
  // is still switched on.
  f.form.colores_clase[CLASE_CIRCUNFERENCIA] = 0x00AA00;
  f.form.estilos_clase[CLASE_CIRCUNFERENCIA] = 3;
  elem* k = construir(TIPO_CONICA_CINCO_PUNTOS);
  EXPECT_EQ(k->color, 0x00AA00);
  EXPECT_EQ(k->estilo, 3);
  // The five points are kept in the order given, so index 3 is the fourth parent.
  EXPECT_EQ(static_cast<conica*>(k)->puntos[0], a);
  EXPECT_EQ(static_cast<conica*>(k)->puntos[3], d);
}

// Sub-element and scratch types, types outside the table, and a calculation or function with no
// expression handed over are refused; the request is cleared all the same.
TEST_F(Fabrica, LoQueNoSePuedeCrearDejaLaPeticionLimpia) {
  // The tail and the modified flag are recorded beforehand to show that a refused creation leaves
  // the document as it was.
  elem* cola = f.doc->ultimo;
  f.doc->modificado = 0;
  for (int32_t t : std::initializer_list<int32_t>{
           TIPO_CALCULO, TIPO_FUNCION, TIPO_INTERSECCION,
           TIPO_LADO_POLIGONO, TIPO_EJE_X, TIPO_COORDENADA_Y, -1, 68}) {
    // The request is filled with parents, coordinates and a param1 of 7 on purpose; with an empty
    // one the checks for clearing would prove nothing.
    EXPECT_EQ(f.crear(t, a, b, nullptr, {1, 2}, {3, 4}, 7), nullptr) << t;
    EXPECT_EQ(g_peticion_construccion->param1, -1);
    EXPECT_EQ(g_peticion_construccion->x1, 0.0);
  }
  EXPECT_EQ(f.doc->ultimo, cola);
  EXPECT_EQ(f.doc->modificado, 0);
  // Without a current document even a free point is refused. The pointer is global and outlives
  // this block, so it is saved here and put back afterwards.
  Documento_zolt* doc = g_doc_actual;
  g_doc_actual = nullptr;
  EXPECT_EQ(f.libre(1, 1), nullptr);
  g_doc_actual = doc;
}

TEST_F(Fabrica, PeticionCopiadaTalCual) {
  // The coordinates are exactly representable in binary, which allows plain equality. The 9 takes
  // the place of the -1 that this type shows when param1 is not given.
  elem* e = f.crear(TIPO_RECTA_POR_PUNTO, d, nullptr, nullptr, {1.5, -2}, {3, 4.25}, 9);
  EXPECT_EQ(e->padre1, d);
  EXPECT_EQ(e->x1, 1.5);
  EXPECT_EQ(e->y1, -2);
  EXPECT_EQ(e->x2, 3);
  EXPECT_EQ(e->y2, 4.25);
  EXPECT_EQ(e->param1, 9);
  EXPECT_EQ(e->param2, 0);
}

TEST_F(Fabrica, InterseccionClasificadaSinCodigoRancio) {
  // A segment picked before a line: the line becomes the first curve.
  elem* p = f.interseccion(seg, rec, 0);
  // The code depends on the order of the curves, so the parents are swapped together with the
  // classification. Swapping one without the other would make the code describe the wrong parent.
  EXPECT_EQ(p->param1, INTER_RECTA_SEGMENTO);
  EXPECT_EQ(p->padre1, rec);
  EXPECT_EQ(p->padre2, seg);
  EXPECT_EQ(p->medida, 0);
  // The second root of a circle and a line.
  elem* q = f.interseccion(rec, cir, 1);
  // Root 1 selects the second intersection code, and the circle becomes the first parent although
  // the line was picked first.
  EXPECT_EQ(q->param1, INTER_CIRCUNF_RECTA_2);
  EXPECT_EQ(q->padre1, cir);
  // The next one asks for no root: a cleared request never hands on the previous code.
  elem* r = f.interseccion(cir, rec);
  EXPECT_EQ(r->param1, INTER_CIRCUNF_RECTA_1);
  // Without the tool the code is the request's; param2 passes only for the locus code.
  elem* s = f.crear(TIPO_PUNTO_INTERSECCION, cir, rec, nullptr, {}, {}, INTER_LUGAR);
  EXPECT_EQ(s->param1, INTER_LUGAR);
  // The helper has no argument for param2, so it is written straight into the global request. It
  // has to be written again below, because creation clears the request.
  g_peticion_construccion->param2 = 3;
  s = f.crear(TIPO_PUNTO_INTERSECCION, cir, rec, nullptr, {}, {}, INTER_LUGAR);
  EXPECT_EQ(s->param2, 3);
  g_peticion_construccion->param2 = 3;
  s = f.crear(TIPO_PUNTO_INTERSECCION, cir, rec, nullptr, {}, {}, INTER_CIRCUNF_RECTA_1);
  EXPECT_EQ(s->param2, 0);
}

TEST_F(Fabrica, PoligonoConSusLados) {
  auto* p = static_cast<poligono*>(f.crear_con(TIPO_POLIGONO, {a, b, c, d}));
  ASSERT_EQ(p->num_vertices, 4);
  // The array holds one side more than there are vertices. The checks below cover the four real
  // sides.
  ASSERT_EQ(p->lados.size(), 5u);
  const elem* v[] = {a, b, c, d};
  for (int i = 0; i < 4; ++i) {
    const elem& l = p->lados[static_cast<size_t>(i)];
    EXPECT_EQ(l.tipo, TIPO_LADO_POLIGONO);
    EXPECT_EQ(l.padre1, v[i]);
    // The modulo closes the polygon: side 3 joins d back to a. The third parent of a side is the
    // polygon itself.
    EXPECT_EQ(l.padre2, v[(i + 1) % 4]);
    EXPECT_EQ(l.padre3, p);
    EXPECT_EQ(l.color, p->color);
    EXPECT_EQ(l.estilo, p->estilo);
    EXPECT_EQ(l.etiqueta, nullptr);
  }
}

TEST_F(Fabrica, EjesYCoordenadasConSusPartes) {
  auto* e = static_cast<ejes*>(f.crear(TIPO_EJES, d));
  EXPECT_EQ(e->unidad_x, 40.0);
  EXPECT_EQ(e->unidad_y, 40.0);
  // Both axis lines hang from the same origin point and name the axes element as second parent,
  // and they copy its colour and style.
  for (elem* s : {e->eje_x, e->eje_y}) {
    EXPECT_EQ(s->padre1, d);
    EXPECT_EQ(s->padre2, e);
    EXPECT_EQ(s->padre3, nullptr);
    EXPECT_EQ(s->color, e->color);
    EXPECT_EQ(s->estilo, e->estilo);
  }
  EXPECT_EQ(e->eje_x->tipo, TIPO_EJE_X);
  EXPECT_EQ(e->eje_y->tipo, TIPO_EJE_Y);

  auto* k = static_cast<coordenadas*>(f.crear(TIPO_COORDENADAS_PUNTO, d, e));
  EXPECT_EQ(k->x1, 5.0);
  EXPECT_DOUBLE_EQ(k->y1, 7 * std::numbers::pi / 4);
  // The two coordinate values are separate sub-elements that belong to k through their second
  // parent and start as visible and existing.
  for (elem* s : {k->coord_x, k->coord_y}) {
    EXPECT_EQ(s->padre1, d);
    EXPECT_EQ(s->padre2, k);
    EXPECT_EQ(s->param1, VALOR_EXISTE);
    EXPECT_EQ(s->visible, VISIBLE_SI);
    EXPECT_EQ(s->color, NUM);
  }
  // The coordinate system of the document decides the initial state: in polar mode the new element
  // starts as undefined, whereas the defaults table shows it with an existing value.
  f.doc->sistema_coordenadas = SISTEMA_POLAR;
  EXPECT_EQ(f.crear(TIPO_COORDENADAS_PUNTO, d, e)->param1, VALOR_INDEFINIDO);
}

TEST_F(Fabrica, MuestrasDeUnLugarNuevo) {
  elem* en_recta = f.sobre(rec, 10);
  // Creates a locus of the given element driven by the same point on the line, so that the traced
  // element is all that differs between calls.
  auto lugar_de = [&](elem* trazado) {
    return static_cast<lugar*>(f.crear(TIPO_LUGAR_GEOMETRICO, trazado, en_recta));
  };
  lugar* de_punto = lugar_de(d);
  EXPECT_EQ(de_punto->num_pedidos, 80);
  EXPECT_EQ(de_punto->num_puntos, 80);
  // The assertion guards the indexing below. The four sample arrays must have equal lengths, since
  // one index addresses a sample in all of them.
  ASSERT_EQ(de_punto->puntos.size(), 80u);
  EXPECT_EQ(de_punto->puntos2.size(), 80u);
  EXPECT_EQ(de_punto->parametros.size(), 80u);
  EXPECT_EQ(de_punto->colores.size(), 80u);
  // Creation reserves the samples without computing them, so points, parameters and colours are
  // still zero.
  for (size_t i = 0; i < 80; ++i) {
    EXPECT_EQ(de_punto->puntos[i].x, 0.0);
    EXPECT_EQ(de_punto->parametros[i], 0.0);
    EXPECT_EQ(de_punto->colores[i], 0);
  }
  // The number of samples depends on what is traced: 80 for a point (taken from the option), 50
  // for a segment and 30 for a locus or a conic.
  EXPECT_EQ(lugar_de(seg)->num_pedidos, 50);
  EXPECT_EQ(lugar_de(de_punto)->num_pedidos, 30);
  EXPECT_EQ(lugar_de(con)->num_pedidos, 30);
  // The option is kept within what a locus of a point may have.
  g_puntos_lugar = 3;
  EXPECT_EQ(lugar_de(d)->num_pedidos, 10);
  g_puntos_lugar = 50000;
  EXPECT_EQ(lugar_de(d)->num_pedidos, 10000);
  // The option is a global, so its usual value is restored before further loci are made.
  g_puntos_lugar = 80;
  // Driven by a grid point, a locus of a point looks like a point.
  f.form.colores_clase[CLASE_PUNTO] = 0x111111;
  f.form.estilos_clase[CLASE_PUNTO] = 4;
  elem* rejilla = f.crear(TIPO_PUNTO_EN_CUADRICULA, cua);
  lugar* l = static_cast<lugar*>(f.crear(TIPO_LUGAR_GEOMETRICO, d, rejilla));
  EXPECT_EQ(l->color, 0x111111);
  EXPECT_EQ(l->estilo, 4);
  // The same driver with a traced segment keeps the default locus colour: both a grid point as
  // driver and a point as traced element are needed for the point look.
  EXPECT_EQ(f.crear(TIPO_LUGAR_GEOMETRICO, seg, rejilla)->color, 0xC08000);
}

TEST_F(Fabrica, ParametroEnteroAlrededorDelResultado) {
  // The limits are the result minus and plus 10, cut towards zero: 2.5 gives -7.5 and 12.5, hence
  // -7 and 12, and -2.5 gives -12 and 7. Results that are not finite count as 0. The values around
  // 3e9 and 1e15 show that the cut does not pass through a 32-bit integer.
  struct caso {
    double resultado, x1, minimo, maximo;
  } casos[] = {{2.5, 2.5, -7, 12},
               {-2.5, -2.5, -12, 7},
               {0, 0, -10, 10},
               {NaN, 0, -10, 10},
               {INF, 0, -10, 10},
               {3e9 + 0.5, 3e9 + 0.5, 3e9 - 10, 3e9 + 10},
               {-1e15, -1e15, -1e15 - 10, -1e15 + 10}};
  // Static storage lets the lambda read the variable without a capture, and keeps it alive for as
  // long as the hook may be called.
  static double valor;
  g_resultado_calculadora = [] { return valor; };
  for (const caso& k : casos) {
    valor = k.resultado;
    auto* p = static_cast<parametro*>(f.crear(TIPO_PARAMETRO));
    EXPECT_EQ(p->x1, k.x1) << k.resultado;
    EXPECT_EQ(p->minimo, k.minimo) << k.resultado;
    EXPECT_EQ(p->maximo, k.maximo) << k.resultado;
    EXPECT_EQ(p->param1, VALOR_EXISTE);
  }
}

TEST_F(Fabrica, NombreSegunSuDueno) {
  // Static for the same reason as the calculator value above: the hook reads it without a capture,
  // and the test moves the mouse by assigning to it.
  static punto_mundo raton;
  g_ultima_posicion_raton = [] { return raton; };
  auto nombre_de = [&](elem* dueno) { return static_cast<nombre*>(f.crear(TIPO_NOMBRE, dueno)); };

  nombre* n = nombre_de(d);
  // The link goes both ways: the owner's label pointer is set to the new name, so creating a name
  // changes its owner too.
  EXPECT_EQ(d->etiqueta, n);
  EXPECT_EQ(n->param1, 1);
  EXPECT_EQ(n->desplazamiento.x, 4.0);
  EXPECT_EQ(n->desplazamiento.y, 4.0);

  n = nombre_de(seg);
  // On a segment or an arc the name starts at the middle, stored as parameter 0.5 in y2, and
  // without the offset of 4 that a point's name gets.
  EXPECT_EQ(n->y2, 0.5);
  EXPECT_EQ(n->desplazamiento.x, 0.0);
  EXPECT_EQ(nombre_de(arc)->y2, 0.5);

  // On a line the mouse position's parameter: rec runs from (0, 0) to (0, 100).
  raton = {3, 50};
  // The mouse at (3, 50) is beside the line; its projection falls at 50 of 100, so the parameter
  // is 0.5.
  EXPECT_DOUBLE_EQ(nombre_de(rec)->y2, 0.5);
  raton = {0, -100};
  // On a circle the parameter is an angle from 0 upwards: straight below the centre it is 3 * pi /
  // 2, not -pi / 2. The tolerance absorbs rounding in the angle computation.
  EXPECT_NEAR(nombre_de(cir)->y2, 3 * std::numbers::pi / 2, 1e-12);

  // Numbers, tables, axes, grids and loci of curves show their name inside their own text.
  for (elem* e : {num, eje, cua, f.crear(TIPO_LONGITUD_SEGMENTO, seg),
                  f.crear(TIPO_LUGAR_GEOMETRICO, seg, f.sobre(rec, 1))}) {
    nombre* m = nombre_de(e);
    EXPECT_EQ(m->param1, 0) << e->tipo;
    EXPECT_EQ(m->y2, 0.0) << e->tipo;
  }
}

TEST_F(Fabrica, BotonInvierteLoQueMuestraAlCrearse) {
  elem* oculto = f.libre(5, 5);
  oculto->visible = VISIBLE_OCULTO;
  auto* bt = static_cast<boton*>(f.crear_con(TIPO_BOTON_OCULTAR_VER, {d, oculto}));
  EXPECT_EQ(bt->num_elementos, 2);
  ASSERT_EQ(bt->estados.size(), 2u);
  // The states hold the opposite of what was visible when the button was made: the shown point
  // gets 0 and the hidden one 1. Creation applies them at once, so the two points trade
  // visibility.
  EXPECT_EQ(bt->estados[0], 0);
  EXPECT_EQ(bt->estados[1], 1);
  EXPECT_EQ(d->visible, VISIBLE_OCULTO);
  EXPECT_EQ(oculto->visible, VISIBLE_SI);
  EXPECT_EQ(bt->texto, "");  // message 1104 has no built-in text
  // Argument 0 applies the reverse of the stored states and so brings back the original view;
  // argument 1 applies the states as stored.
  aplicar_boton(bt, 0);
  EXPECT_EQ(d->visible, VISIBLE_SI);
  EXPECT_EQ(oculto->visible, VISIBLE_OCULTO);
  aplicar_boton(bt, 1);
  EXPECT_EQ(d->visible, VISIBLE_OCULTO);

  // The caption is read when a button is created, so the hook affects the new button and not the
  // earlier one.
  g_texto_mensaje = [](int id) { return id == 1104 ? std::string("Ver") : std::string(); };
  EXPECT_EQ(static_cast<boton*>(f.crear_con(TIPO_BOTON_OCULTAR_VER, {a}))->texto, "Ver");

  // A damaged button: more elements named than states held.
  bt->num_elementos = 5;
  // One state is left for two elements. Argument 0 shows d through state 0, whereas the second
  // point would have been hidden through its state 1 and stays visible because that state is gone.
  bt->estados.resize(1);
  aplicar_boton(bt, 0);
  EXPECT_EQ(d->visible, VISIBLE_SI);
  EXPECT_EQ(oculto->visible, VISIBLE_SI);  // beyond the states held: untouched
  aplicar_boton(seg, 0);                   // not a button: nothing
  EXPECT_EQ(seg->visible, VISIBLE_SI);
}

TEST_F(Fabrica, TextoDeLaVentana) {
  auto* t = static_cast<texto*>(f.crear(TIPO_TEXTO));
  // Without window hooks the text has no lines, and param1, which counts them, is 0. A font is
  // still allocated, so later code can rely on the pointer.
  EXPECT_EQ(t->param1, 0);
  EXPECT_TRUE(t->lineas.empty());
  ASSERT_NE(t->fuente_texto, nullptr);

  g_lineas_ventana_texto = [] { return std::vector<std::string>{"uno", "", "tres"}; };
  g_fuente_ventana_texto = [] { return tFont{"Courier", 0x00AABB, 14, 1}; };
  t = static_cast<texto*>(f.crear(TIPO_TEXTO));
  // The empty middle line counts as a line.
  EXPECT_EQ(t->param1, 3);
  EXPECT_EQ(t->lineas[2], "tres");
  EXPECT_EQ(t->fuente_texto->nombre, "Courier");
  EXPECT_EQ(t->fuente_texto->negrita, 1);
  // The colour of the window's font becomes the colour of the element. The font itself goes to
  // fuente_texto, while the general font pointer stays null.
  EXPECT_EQ(t->color, 0x00AABB);
  EXPECT_EQ(t->fuente, nullptr);
  // Taken again from the window: the old lines go.
  g_lineas_ventana_texto = [] { return std::vector<std::string>{"otra"}; };
  // Reading the window again replaces the contents, so both the count and the vector drop from
  // three lines to one.
  tomar_texto_del_dialogo(t);
  EXPECT_EQ(t->param1, 1);
  EXPECT_EQ(t->lineas.size(), 1u);
}

TEST_F(Fabrica, TextosDeComprobadores) {
  // The rows follow the numeric order of the checker types, because the loop finds the type by
  // adding the row index to the first one. Reordering either side breaks the match.
  const char* esperado[][2] = {{"paralelos", "no paralelos"},
                               {"perpendicular", "no perpendicular"},
                               {"pertenece", "no pertenece"},
                               {"equidistan", "no equidistan"},
                               {"alineados", "no alineados"}};
  for (int i = 0; i < 5; ++i) {
    auto* k = static_cast<comprop*>(construir(TIPO_COMPROBADOR_PARALELISMO + i));
    EXPECT_EQ(k->texto_si, esperado[i][0]);
    EXPECT_EQ(k->texto_no, esperado[i][1]);
  }
  // Once the hook is set its words replace the built-in ones. The affirmative and negative texts
  // use neighbouring indices, 36 and 37 for the alignment checker.
  g_texto_nombre_clase = [](int p) { return "w" + std::to_string(p); };
  auto* k = static_cast<comprop*>(construir(TIPO_COMPROBADOR_ALINEACION));
  EXPECT_EQ(k->texto_si, "w36");
  EXPECT_EQ(k->texto_no, "w37");
}

TEST_F(Fabrica, BitmapYEcuacion) {
  TBitmap imagen{2, 1, {0x112233, 0x445566}};
  // The global points at a local bitmap, so it must be reset to null before the test returns.
  g_bitmap_insertado = &imagen;
  auto* bm = static_cast<elem_bitmap*>(f.crear(TIPO_BITMAP, d));
  EXPECT_EQ(bm->param1, 1);
  ASSERT_NE(bm->bitmap, nullptr);
  EXPECT_EQ(bm->bitmap->ancho, 2);
  EXPECT_EQ(bm->bitmap->pixeles[1], 0x445566u);
  // The element holds a bitmap object of its own with the same pixels, so it does not depend on
  // the lifetime of the inserted one.
  EXPECT_NE(bm->bitmap, &imagen);
  g_bitmap_insertado = nullptr;
  EXPECT_EQ(f.crear(TIPO_BITMAP)->param1, 0);

  // The label of an equation sits where its curve was clicked.
  auto* q = static_cast<ecuacion*>(f.crear(TIPO_ECUACION_RECTA, rec, eje, nullptr, {2, 25}));
  // The click at (2, 25) projects onto the line at 25 of 100, giving 0.25.
  EXPECT_DOUBLE_EQ(q->posicion, 0.25);
  auto* r = static_cast<ecuacion*>(f.crear(TIPO_ECUACION_CIRCUNF, cir, eje, nullptr, {-5, 0}));
  // For a circle just the direction from the centre matters: (-5, 0) is far inside the radius of
  // 100 but lies at angle pi.
  EXPECT_NEAR(r->posicion, std::numbers::pi, 1e-12);
}

TEST_F(Fabrica, MedidaDeUnCalculoPorSuUnidad) {
  elem* l = f.crear(TIPO_LONGITUD_SEGMENTO, seg);
  // The factory refuses calculations without an expression, so the record is reserved and filled
  // by hand.
  auto* k = static_cast<funcion*>(reservar_por_tipo(TIPO_CALCULO));
  k->operandos = {l};
  k->ids_operandos = {-1};
  k->num_operandos = k->num_medidas = 1;
  // The operand multiplied by itself: a length times a length has the unit of an area. The length
  // of 4 counts the terminator.
  k->postfijo = {-1, -1, COD_PRODUCTO, 0};
  k->long_postfijo = 4;
  // Entry 0 and the slot of the single operand make two entries, the same layout that compiled
  // expressions use.
  k->constantes = {0, 0};
  k->num_constantes = 2;
  EXPECT_EQ(tipo_medida(k), MEDIDA_AREA);
  k->postfijo = {-1, 0};
  k->long_postfijo = 2;
  EXPECT_EQ(tipo_medida(k), MEDIDA_LONGITUD);
  // With the bare operand as expression, the calculation takes whatever measure its operand has,
  // even when that is none.
  l->medida = MEDIDA_ANGULO;
  EXPECT_EQ(tipo_medida(k), MEDIDA_ANGULO);
  l->medida = MEDIDA_NINGUNA;
  EXPECT_EQ(tipo_medida(k), MEDIDA_NINGUNA);
  // The record was reserved directly rather than created through the factory, so the test releases
  // it itself.
  liberar_elemento(k);
  EXPECT_EQ(tipo_medida(num), MEDIDA_NINGUNA);
  EXPECT_EQ(tipo_medida(nullptr), MEDIDA_NINGUNA);
}

// --- Tables ---

class Tablas : public Fabrica {
 protected:
  // The values are read through x1, so a test changes a column by assigning to x->x1 or y->x1.
  elem *x = f.numero(1), *y = f.numero(2);
  tabla* t = static_cast<tabla*>(f.crear_con(TIPO_TABLA, {x, y}));
};

TEST_F(Tablas, FilaCeroGuardadaAlCrear) {
  EXPECT_EQ(t->num_columnas, 2);
  EXPECT_EQ(t->num_filas, 1);
  // Two columns of 100 rows each, stored column after column: row r of column c is at c * 100 + r,
  // which puts row 0 of the second column at index 100.
  ASSERT_EQ(t->valores.size(), 200u);
  EXPECT_EQ(t->columnas[1], y);
  EXPECT_EQ(t->valores[0], 1.0);
  EXPECT_EQ(t->valores[100], 2.0);
  // The current values are compared with the last stored row; changing one column is enough to
  // count as a change.
  EXPECT_EQ(ha_cambiado_tabla(t), 0);
  y->x1 = 5;
  EXPECT_EQ(ha_cambiado_tabla(t), 1);
}

TEST_F(Tablas, LasDosManerasDeNoExistirGuardanInfinito) {
  x->definido = 0;  // undefined: its stale value must not be stored
  y->param1 = VALOR_INDEFINIDO;
  // Row 1 lies at index 1 for the first column and at 101 for the second. Storing a row does not
  // raise the row count here, so the test sets it to 2 to make this the last row.
  guardar_fila_tabla(t, 1);
  EXPECT_EQ(t->valores[1], INF);
  EXPECT_EQ(t->valores[101], INF);
  t->num_filas = 2;
  // Infinity against infinity is no change, whichever way the value is missing.
  EXPECT_EQ(ha_cambiado_tabla(t), 0);
  // The two causes are exchanged between the columns. The table can't tell them apart, since both
  // read as infinity.
  x->definido = 1;
  x->param1 = VALOR_INDEFINIDO;
  y->param1 = VALOR_EXISTE;
  y->definido = 0;
  EXPECT_EQ(ha_cambiado_tabla(t), 0);
  y->definido = 1;
  // Now y has a finite value again while the stored cell is infinite, which is a change.
  EXPECT_EQ(ha_cambiado_tabla(t), 1);
  // A column that names no element has no value either.
  t->columnas[0] = nullptr;
  guardar_fila_tabla(t, 2);
  EXPECT_EQ(t->valores[2], INF);
}

TEST_F(Tablas, SoloFilasDeCeroANoventaYNueve) {
  // The upper bound matters because of the layout: row 100 of the first column would be index 100,
  // the first cell of the second column.
  guardar_fila_tabla(t, 100);
  guardar_fila_tabla(t, -1);
  EXPECT_EQ(t->valores.size(), 200u);
  x->x1 = 7;
  guardar_fila_tabla(t, 99);
  EXPECT_EQ(t->valores[99], 7.0);
  t->num_filas = 0;
  // With no rows there is nothing to compare with, so the table counts as changed and a first row
  // can be stored.
  EXPECT_EQ(ha_cambiado_tabla(t), 1);
  // A file may claim more rows than the table holds: the last held row is compared.
  t->num_filas = 5000;
  // The row count is limited to 100, so row 99 is compared. It holds the 7 and 2 that the columns
  // still show.
  EXPECT_EQ(ha_cambiado_tabla(t), 0);
  x->x1 = 8;
  EXPECT_EQ(ha_cambiado_tabla(t), 1);
  // More columns claimed than the arrays hold.
  t->num_columnas = 50;
  // The claimed 50 columns are limited by the arrays present; the first column must still be
  // stored as usual.
  guardar_fila_tabla(t, 3);
  EXPECT_EQ(t->valores[3], 8.0);
  EXPECT_EQ(ha_cambiado_tabla(t), 1);
  // This cuts the second column in the middle: its rows 0 to 49 remain, up to index 149, and row
  // 99 would be index 199.
  t->valores.resize(150);
  guardar_fila_tabla(t, 4);
  EXPECT_EQ(t->valores[4], 8.0);
  EXPECT_EQ(ha_cambiado_tabla(num), 0);
}

// --- Axes ---

class BuscarEjes : public ::testing::Test {
 protected:
  // This fixture does not derive from the larger one, because that one already contains axes and
  // the searches here need a document without them.
  fabrica_de_prueba f;
  elem* o = f.libre(0, 0);
  // Visibility and definition are set by hand after creation, so each test can choose which axes
  // the search should take into account.
  ejes* nuevos(int32_t visible = VISIBLE_SI, int32_t definido = 1) {
    auto* a = static_cast<ejes*>(f.crear(TIPO_EJES, o));
    a->visible = visible;
    a->definido = definido;
    return a;
  }
};

TEST_F(BuscarEjes, SinEjesNiPermisoNoHaceNada) {
  // A non-null starting value proves that the search resets its output to null when nothing is
  // found. The pointer is never dereferenced.
  ejes* a = reinterpret_cast<ejes*>(1);
  // Neither undefined axes nor internal ones count as candidates, and with 0 as second argument
  // the search may not create any.
  nuevos(VISIBLE_SI, 0);
  nuevos(VISIBLE_INTERNO);
  elem* cola = f.doc->ultimo;
  EXPECT_EQ(buscar_ejes(a, 0), 0);
  EXPECT_EQ(a, nullptr);
  EXPECT_EQ(f.doc->ultimo, cola);
}

TEST_F(BuscarEjes, ElUnicoVisibleGana) {
  ejes* primero = nuevos(VISIBLE_OCULTO);
  ejes* a = nullptr;
  // A single candidate is accepted even though it is hidden.
  EXPECT_EQ(buscar_ejes(a, 1), 1);
  EXPECT_EQ(a, primero);
  ejes* visible = nuevos(VISIBLE_SI);
  nuevos(VISIBLE_OCULTO);
  EXPECT_EQ(buscar_ejes(a, 1), 1);
  EXPECT_EQ(a, visible);
  nuevos(VISIBLE_SI);
  // With two visible among four candidates there is no unique choice, so the number of candidates
  // is returned and the output is the first in document order.
  EXPECT_EQ(buscar_ejes(a, 1), 4);
  EXPECT_EQ(a, primero);
}

TEST_F(BuscarEjes, CreaPuntoOcultoYEjesConPeticionPropia) {
  static punto_mundo centro{120, -40};
  g_centro_visible = [] { return centro; };
  // The calling tool's request keeps what it holds.
  peticion_construccion* p = g_peticion_construccion;
  // The shared request is filled as if a tool were halfway through its work; creating the axes
  // must not consume or clear it.
  p->tipo = TIPO_PUNTO_CON_COORDENADAS;
  p->padre1 = o;
  p->param1 = 4;
  ejes* a = nullptr;
  EXPECT_EQ(buscar_ejes(a, 1), 1);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(p->tipo, TIPO_PUNTO_CON_COORDENADAS);
  EXPECT_EQ(p->padre1, o);
  EXPECT_EQ(p->param1, 4);
  // The origin is appended first and the axes after it, so a parent stands before its child in the
  // list.
  EXPECT_EQ(f.doc->ultimo, a);
  elem* origen = a->padre1;
  ASSERT_NE(origen, nullptr);
  EXPECT_EQ(origen->tipo, TIPO_PUNTO_LIBRE);
  EXPECT_EQ(origen->siguiente, a);
  EXPECT_EQ(origen->visible, VISIBLE_OCULTO);
  EXPECT_EQ(origen->x1, 120);
  EXPECT_EQ(origen->y1, -40);
  EXPECT_EQ(a->eje_x->padre1, origen);
  // Until axes are computed the new ones are set defined here: they are then found.
  a->definido = 1;
  ejes* otra = nullptr;
  // The second search must find the axes just made and not add another set.
  EXPECT_EQ(buscar_ejes(otra, 1), 1);
  EXPECT_EQ(otra, a);
  // The request was filled by hand and no creation consumed it, so it is cleared here to keep its
  // values from reaching later code.
  limpiar_peticion(p);
}

TEST_F(BuscarEjes, SinVentanaElCentroDeLaVista) {
  f.doc->izquierda = -100;
  f.doc->derecha = 300;
  f.doc->arriba = 50;
  f.doc->abajo = -150;
  ejes* a = nullptr;
  ASSERT_EQ(buscar_ejes(a, 1), 1);
  // Without the window hook the centre is the mean of the view's limits: (-100 + 300) / 2 = 100
  // and (50 - 150) / 2 = -50.
  EXPECT_EQ(a->padre1->x1, 100);
  EXPECT_EQ(a->padre1->y1, -50);
}

// --- Locus sample counts ---

TEST_F(Fabrica, PuntosDeLugarReservaYRecorta) {
  elem* p = f.sobre(seg, 0.3);
  auto* l = static_cast<lugar*>(f.crear(TIPO_LUGAR_GEOMETRICO, d, p));
  EXPECT_EQ(obtener_minimo_puntos(l), 10);
  // With its carrier undefined the locus is not resampled: only the cut shows.
  seg->definido = 0;
  // A marker in one sample shows whether the arrays were rebuilt: it survives a call with the same
  // count and turns to zero after a real change.
  l->puntos[5] = {7, 7};
  fijar_puntos_lugar(l, 80);  // same count: nothing happens
  EXPECT_EQ(l->puntos[5].x, 7);
  // The new arrays hold no samples of the old ones: the stored count is cut to fit.
  fijar_puntos_lugar(l, 40);
  EXPECT_EQ(l->num_pedidos, 40);
  EXPECT_EQ(l->num_puntos, 40);
  ASSERT_EQ(l->puntos.size(), 40u);
  EXPECT_EQ(l->puntos[5].x, 0.0);
  EXPECT_EQ(l->colores.size(), 40u);
  // Growing the arrays does not raise the number of valid samples: with 12 stored and room for
  // 100, the count stays at 12.
  l->num_puntos = 12;
  fijar_puntos_lugar(l, 100);
  EXPECT_EQ(l->num_puntos, 12);
  EXPECT_EQ(l->parametros.size(), 100u);
  fijar_puntos_lugar(l, -7);
  EXPECT_EQ(l->num_pedidos, 10);
  fijar_puntos_lugar(l, 1 << 30);
  EXPECT_EQ(l->num_pedidos, 10000);
  // Defined again, a new count is sampled at once.
  seg->definido = 1;
  fijar_puntos_lugar(l, 30);
  EXPECT_EQ(l->num_puntos, 30);
  // The traced point d is free and does not depend on the moving point, so each sample lands on
  // its x of 50.
  EXPECT_EQ(l->puntos[5].x, 50);

  auto* de_lugar = static_cast<lugar*>(f.crear(TIPO_LUGAR_GEOMETRICO, l, p));
  // A locus of a locus has a lower minimum, 5 instead of 10, and requests below it are raised to
  // that number.
  EXPECT_EQ(obtener_minimo_puntos(de_lugar), 5);
  fijar_puntos_lugar(de_lugar, 0);
  EXPECT_EQ(de_lugar->num_pedidos, 5);
  EXPECT_EQ(de_lugar->num_puntos, 5);
  // The locus is evaluated: a locus of a locus keeps no samples and is defined.
  de_lugar->definido = 0;
  fijar_puntos_lugar(de_lugar, 9);
  EXPECT_EQ(de_lugar->definido, 1);
  fijar_puntos_lugar(seg, 9);  // not a locus
  EXPECT_EQ(seg->definido, 1);
}

}  // namespace
