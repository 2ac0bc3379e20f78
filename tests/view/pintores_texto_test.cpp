// The text-like painters on the recording canvas, and hostile constructions drawn to the end.
#include "view/pintores_texto.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>

#include "model/conicas.h"
#include "model/evaluador.h"
#include "model/formulario.h"
#include "platform/lienzo_grabador.h"
#include "tests/comun/construccion.h"
#include "view/dibujo.h"
#include "view/pintores.h"
#include "view/vista.h"

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// A 400 by 300 window on a 400 by 300 canvas, so one unit is one pixel: world (x, y) lands on
// pixel (200 + x, 150 - y), and the expected pixels below follow from that. The canvas is marked
// PAPEL_PLANO; recorders that the tests leave unmarked are painted as previews.
struct plano {
  documento_de_prueba d;
  LienzoGrabador g{400, 300};
  plano() {
    d.doc->izquierda = -200;
    d.doc->arriba = 150;
    d.doc->derecha = 200;
    d.doc->abajo = -150;
    d.doc->color_fondo = 0x000000;
    g.papel = PAPEL_PLANO;
    g_mapas_bits[0] = &g;
    fijar_vista(d.doc, 0);
  }
  // The global still points at g, which dies with this object.
  ~plano() { g_mapas_bits[0] = nullptr; }
  std::vector<std::string> textos() const {
    std::vector<std::string> v;
    for (const auto& l : g.Llamadas())
      if (l.tipo == LLAMADA_TEXT_OUT) v.push_back(l.texto);
    return v;
  }
  template <class T = elem>
  T* con_fuente(int32_t tipo) {
    T* e = d.anadir<T>(tipo);
    e->fuente = new tFont{"Arial", 0x00FF00, 12};
    return e;
  }
};

TEST(PintoresTexto, Numeros) {
  plano p;
  elem* n = p.con_fuente(TIPO_DISTANCIA_PUNTO_PUNTO);
  n->decimales = 2;
  auto* et = p.d.anadir<nombre>(TIPO_NOMBRE, n);
  et->texto = "AB = ";
  struct caso {
    double valor;
    int32_t param1, medida;
    nombre* etiqueta;
    const char* texto;
  };
  // Large values switch to one decimal and an exponent: 9999999.5 is still written in full,
  // 123456789 is not. -0.001 rounds to zero and must lose its sign. A value counts as missing
  // either by param1, whatever number it holds, or by being NaN, and a unit is still written after
  // it.
  const caso casos[] = {
      {123456789, VALOR_EXISTE, MEDIDA_NINGUNA, nullptr, "1.2E8"},
      {9999999.5, VALOR_EXISTE, MEDIDA_NINGUNA, nullptr, "9999999.50"},
      {-0.001, VALOR_EXISTE, MEDIDA_NINGUNA, nullptr, "0.00"},
      {3, VALOR_INDEFINIDO, MEDIDA_NINGUNA, et, "AB = no existente"},
      {2.5, VALOR_EXISTE, MEDIDA_LONGITUD, et, "AB = 2.50 cm"},
      {NaN, VALOR_EXISTE, MEDIDA_AREA, nullptr, "no existente cm\xC2\xB2"},
  };
  for (const caso& c : casos) {
    n->x1 = c.valor;
    n->param1 = c.param1;
    n->medida = c.medida;
    n->etiqueta = c.etiqueta;
    // The recorder accumulates calls, so without this each case would also see the texts of the
    // earlier ones.
    p.g.Vaciar();
    dibujar_numero(p.g, n, 0xFF);
    EXPECT_EQ(p.textos(), std::vector<std::string>{c.texto}) << c.valor;
  }
  // Coordinate parts take the owner's decimals and font.
  auto* co = p.con_fuente<coordenadas>(TIPO_COORDENADAS_PUNTO);
  co->decimales = 3;
  co->fuente->tamano = 20;
  co->coord_x->x1 = 1;
  p.g.Vaciar();
  dibujar_numero(p.g, co->coord_x, 0xFF);
  EXPECT_EQ(p.textos(), std::vector<std::string>{"1.000"});
  EXPECT_EQ(p.g.Llamadas().back().fuente.tamano, 20);
}

TEST(PintoresTexto, BotonesYCajas) {
  plano p;
  auto* b = p.con_fuente<boton>(TIPO_BOTON_OCULTAR_VER);
  b->param2 = 1;
  b->estilo = 0xC0C0C0;
  dibujar_boton(p.g, b, 0);
  EXPECT_EQ(p.textos(), std::vector<std::string>{"  "});  // 1104 has no built-in text
  p.g.Vaciar();
  // Outer spaces are trimmed and one is added on each side, which is also why a button without
  // text writes two spaces.
  b->texto = "  Ver  ";
  dibujar_boton(p.g, b, 0);
  EXPECT_EQ(p.textos(), std::vector<std::string>{" Ver "});
  EXPECT_EQ(p.g.Llamadas().back().pincel.estilo, PINCEL_NULO);
  EXPECT_EQ(p.g.lapiz.estilo, LAPIZ_NULO);  // the pen is left clear
  // On a preview the text becomes a box scaled by the drawing scale.
  LienzoGrabador vista{400, 300};
  g_escala_dibujo = 0.5;
  elem* t = p.con_fuente(TIPO_PENDIENTE);
  t->estilo = -1;
  dibujar_caja_texto(vista, *t->fuente, t, 0xFF, "abcd", 10, 20);
  // The recorder measures 7 by 16 pixels a character: four of them are 28 by 16, halved to 14 by
  // 8, so the box goes from (10, 20) to (24, 28).
  EXPECT_EQ(vista.Descripciones(), std::vector<std::string>{"Rectangle 10 20 24 28"});
  EXPECT_EQ(vista.Llamadas()[0].pincel.estilo, PINCEL_NULO);
  g_escala_dibujo = 1;
  // A hidden element writes in the hidden colour, a fill gives an opaque background.
  t->visible = VISIBLE_OCULTO;
  t->estilo = 0x123456;
  p.g.Vaciar();
  dibujar_caja_texto(p.g, *t->fuente, t, 0xFF, "x", 0, 0);
  EXPECT_EQ(p.g.Llamadas()[0].fuente.color, g_formulario->color_ocultos);
  EXPECT_EQ(p.g.Llamadas()[0].pincel.estilo, PINCEL_SOLIDO);
  EXPECT_EQ(p.g.Llamadas()[0].pincel.color, 0x123456);
  EXPECT_EQ(t->estilo, 0x123456);
}

TEST(PintoresTexto, Tablas) {
  plano p;
  auto* t = p.con_fuente<tabla>(TIPO_TABLA);
  t->param1 = TABLA_HORIZONTAL;
  t->num_columnas = 3;
  t->num_filas = 5;
  for (int i = 0; i < 3; ++i) t->columnas.push_back(p.d.anadir(TIPO_DISTANCIA_PUNTO_PUNTO));
  // Room for 100 rows in each of the 3 columns, more than the 5 in use.
  t->valores.assign(300, 1.5);
  t->valores[1] = std::numeric_limits<double>::infinity();
  t->valores[2] = NaN;
  t->decimales = 1;
  t->x2 = -150;
  t->y2 = 100;
  dibujar_tabla(p.g, t, 0xFF);
  // Five rows need 6 rules and three columns need 4; the painter makes 2 strokes more.
  EXPECT_EQ(p.g.Contar(LLAMADA_LINE_TO), 6 + 4 + 2);
  const auto textos = p.textos();
  ASSERT_EQ(textos.size(), 15u);
  EXPECT_EQ(textos[0], "1.5");
  EXPECT_EQ(textos[1], " -");
  EXPECT_EQ(textos[2], " -");
  // The widest text, "1.5", is 3 characters of 7 pixels, plus 7 more: 28. The height is one line
  // of 16 plus 3.
  EXPECT_EQ(t->x1, 3 * 7 + 7);  // cell width stored for picking
  EXPECT_EQ(t->y1, 3 + 16);
  // A count beyond the arrays is not read past them.
  t->num_columnas = 50;
  t->num_filas = 500;
  p.g.Vaciar();
  dibujar_tabla(p.g, t, 0xFF);
  EXPECT_EQ(p.textos().size(), 3u * 100u);
}

TEST(PintoresTexto, NombresTextosYNumerosDeEjes) {
  plano p;
  auto* n = p.con_fuente<nombre>(TIPO_NOMBRE);
  n->texto = "P";
  n->posicion = {1501, 0};  // off the plane square widened by one
  dibujar_nombre(p.g, n, 0xFF);
  EXPECT_TRUE(p.g.Llamadas().empty());
  // Far right of the view's edge at 200, yet still written: the position is held against the
  // plane's limit, not the window.
  n->posicion = {1500.5, 0};
  dibujar_nombre(p.g, n, 0xFF);
  n->posicion = {10, 10};
  dibujar_nombre(p.g, n, 0xFF);
  EXPECT_EQ(p.textos(), (std::vector<std::string>{"P", "P"}));

  auto* t = p.d.anadir<texto>(TIPO_TEXTO);
  *t->fuente_texto = tFont{"Arial", 0x0000FF, 10};
  t->lineas = {"uno", "dos dos", "tres"};
  // The count is stored apart from the lines themselves, so the painter has to stop at the smaller
  // of the two; the 9 set below still writes 3.
  t->param1 = 3;
  LienzoGrabador vista{400, 300};
  dibujar_texto(vista, t, 0xFF, -1);
  EXPECT_EQ(vista.Contar(LLAMADA_LINE_TO), 3);  // one stroke per line
  EXPECT_EQ(vista.Llamadas()[1].lapiz.color, 0x0000FF);
  p.g.Vaciar();
  t->param1 = 9;  // more lines than held
  dibujar_texto(p.g, t, 0xFF, -1);
  EXPECT_EQ(p.textos().size(), 3u);

  for (auto [fondo, color] : {std::pair{0xFFFFFF, 0x0000FF}, std::pair{0, 0xC0C0C0}}) {
    p.d.doc->color_fondo = fondo;
    p.g.Vaciar();
    dibujar_numero_eje(p.g, 0.5, {0, 0});
    dibujar_numero_eje(p.g, 2e7, {0, 0});
    EXPECT_EQ(p.textos(), (std::vector<std::string>{"0.5", "2.0E7"}));
    EXPECT_EQ(p.g.Llamadas()[0].fuente.color, color);
    EXPECT_EQ(p.g.Llamadas()[0].fuente.nombre, "MS Sans Serif");
    EXPECT_EQ(p.g.Llamadas()[0].fuente.tamano, 8);
  }
  p.g.Vaciar();
  dibujar_vista_poligono_regular(p.g, 5, 2, {0, 0}, {50, 0}, 0xFF, 1);
  EXPECT_EQ(p.textos(), std::vector<std::string>{"5/2"});
  EXPECT_EQ(p.g.Contar(LLAMADA_LINE_TO), 5 + 0);
  EXPECT_EQ(p.g.Contar(LLAMADA_RECTANGLE), 5);
}

TEST(PintoresTexto, Cuadriculas) {
  plano p;
  elem* o = p.d.punto(0, 0);
  auto* e = p.d.anadir<ejes>(TIPO_EJES, o);
  e->unidad_x = e->unidad_y = 40;  // a step of 40
  elem* g = p.d.anadir(TIPO_CUADRICULA, e);
  dibujar_cuadricula(p.g, g, 0xFF, 1);
  // x from -200 to 160, y from -120 to 120 every 40.
  EXPECT_EQ(p.g.Contar(LLAMADA_RECTANGLE), 10 * 7);
  p.d.doc->sistema_coordenadas = SISTEMA_POLAR;
  p.g.Vaciar();
  dibujar_cuadricula(p.g, g, 0xFF, 1);
  EXPECT_GT(p.g.Contar(LLAMADA_RECTANGLE), 12);
  // Units that have no step draw nothing; a far origin finishes quickly and draws nothing.
  const auto inicio = std::chrono::steady_clock::now();
  // Just unidad_x is spoiled and unidad_y stays 40: one bad axis is enough to draw nothing. The
  // system is still polar here.
  for (double u : {0.0, NaN, -1.0, std::numeric_limits<double>::infinity()}) {
    e->unidad_x = u;
    p.g.Vaciar();
    dibujar_cuadricula(p.g, g, 0xFF, 1);
    EXPECT_EQ(p.g.Contar(LLAMADA_RECTANGLE), 0) << u;
  }
  e->unidad_x = 40;
  for (int sistema : {SISTEMA_RECTANGULAR, SISTEMA_POLAR}) {
    p.d.doc->sistema_coordenadas = sistema;
    // A loop stepping from the origin to the view would need 2.5e10 steps of 40 for 1e12, and at
    // 1e300 adding 40 does not change the value, so it would never arrive. 3e9 no longer fits a
    // signed 32-bit integer.
    for (double lejos : {1e300, -1e300, 1e12, 3e9}) {
      o->x1 = lejos;
      p.g.Vaciar();
      dibujar_cuadricula(p.g, g, 0xFF, 1);
      for (const auto& l : p.g.Llamadas())
        for (int v : l.enteros) EXPECT_NE(v, PIXEL_FUERA);
    }
  }
  EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count(), 5.0);
}

// Everything a file can hold, drawn: the drawing finishes and nothing non-finite is drawn.
TEST(PintoresTexto, ConstruccionHostil) {
  plano p;
  LienzoGrabador capa{400, 300};
  capa.papel = PAPEL_TRAZAS;
  g_mapas_bits[1] = &capa;
  auto hostil = [&](auto* e) {
    e->estilo = 1;
    e->color = 0xFF;
    return e;
  };
  elem* lejos = hostil(p.d.punto(1e300, -1e300));
  elem* nan = hostil(p.d.punto(NaN, NaN));
  elem* o = hostil(p.d.punto(0, 0));
  elem* s = hostil(p.d.anadir(TIPO_SEGMENTO, lejos, nan));
  // Derived coordinates are written by hand and nothing is evaluated afterwards, so the painters
  // meet them as they are.
  s->x1 = 1e300;
  s->y2 = NaN;
  elem* c = hostil(p.d.anadir(TIPO_CIRCUNF_CENTRO_PUNTO, o, lejos));
  c->x2 = 1e300;
  c->param1 = 0x00FF00;
  elem* c2 = hostil(p.d.anadir(TIPO_CIRCUNF_CENTRO_PUNTO, o, lejos));
  c2->x2 = NaN;
  hostil(p.d.anadir(TIPO_ARCO_TRES_PUNTOS, o, lejos, nan));
  elem* ang = hostil(p.d.anadir(TIPO_ANGULO, lejos, o, p.d.punto(5, 7)));
  ang->x1 = 1;
  ang->x2 = 1e300;
  // The last unit, 1e300, also gets the far origin; the axes added after the loop pair that origin
  // with an ordinary step of 40.
  for (double u : {0.0, NaN, -1.0, 1e300}) {
    auto* e = hostil(p.d.anadir<ejes>(TIPO_EJES, u == 1e300 ? lejos : o));
    e->unidad_x = e->unidad_y = u;
    e->eje_x->x2 = 10;
    e->eje_y->y2 = 10;
    hostil(p.d.anadir(TIPO_CUADRICULA, e));
  }
  auto* ej = hostil(p.d.anadir<ejes>(TIPO_EJES, lejos));
  ej->unidad_x = ej->unidad_y = 40;
  hostil(p.d.anadir(TIPO_CUADRICULA, ej));
  auto* n = hostil(p.con_fuente(TIPO_DISTANCIA_PUNTO_PUNTO));
  // Too small to draw, as the other number's size is too large; the checks at the end want 1 to
  // 1000 on the canvas and the stored 0 unchanged.
  n->fuente->tamano = 0;
  n->decimales = 1000;
  n->x1 = NaN;
  auto* m = hostil(p.con_fuente(TIPO_DISTANCIA_PUNTO_PUNTO));
  m->fuente->tamano = 1000000000;
  m->decimales = -1000;
  m->x1 = 1e300;
  m->x2 = 1e300;
  auto* l = hostil(p.d.anadir<lugar>(TIPO_LUGAR_GEOMETRICO, o, p.d.punto(1, 1)));
  // Counts that exceed what the vectors hold: 1000 points promised against 4, and one colour. The
  // function curve below does the same with 9999 against 2.
  l->num_puntos = 1000;
  l->puntos = {{0, 0}, {NaN, 1}, {1e300, 0}, {5, 5}};
  l->colores = {0};
  auto* gr = hostil(p.d.anadir<lugar>(TIPO_REPRESENTACION_FUNCION));
  gr->num_pedidos = gr->num_puntos = 9999;
  gr->puntos = {{0, 0}, {1, NaN}};
  auto* k = hostil(p.d.anadir<conica>(TIPO_CONICA_CINCO_PUNTOS));
  k->forma = CONICA_ELIPSE;
  for (auto& q : k->muestras) q = {NaN, 1e300};
  auto* t = hostil(p.d.anadir<texto>(TIPO_TEXTO));
  t->param1 = 1 << 30;
  t->x1 = 1e300;
  auto* b = hostil(p.d.anadir<elem_bitmap>(TIPO_BITMAP, p.d.anadir(TIPO_SEGMENTO)));
  b->bitmap->ancho = 1000;
  b->bitmap->alto = 1000;  // no pixels behind the size
  b->estilo = -1;
  p.d.doc->trazas[0] = lejos;
  p.d.doc->trazas[1] = s;
  g_arrastrando = 1;
  for (elem* e = p.d.doc->primero; e; e = e->siguiente) e->seleccionado = 1;
  g_arrastrando = 0;
  const auto inicio = std::chrono::steady_clock::now();
  // Drawn once at rest and once with g_arrastrando set, because the painters may take another path
  // while dragging.
  dibujar_construccion(p.g, nullptr);
  g_arrastrando = 1;
  dibujar_construccion(p.g, nullptr);
  g_arrastrando = 0;
  EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count(), 10.0);
  for (const LienzoGrabador* g : {&p.g, &capa}) {
    for (const auto& x : g->Llamadas()) {
      for (int v : x.enteros) EXPECT_NE(v, PIXEL_FUERA) << describir_llamada(x);
      for (const punto_lienzo& q : x.puntos) EXPECT_NE(q.x, PIXEL_FUERA);
      // A value that is not finite has to be written in words or as a dash; no number formatted
      // from it may appear.
      EXPECT_EQ(x.texto.find("nan"), std::string::npos);
      EXPECT_EQ(x.texto.find("inf"), std::string::npos);
      EXPECT_GE(x.fuente.tamano, 1);
      EXPECT_LE(x.fuente.tamano, 1000);
    }
  }
  EXPECT_EQ(n->fuente->tamano, 0);
  // The destructor of plano clears slot 0 alone, and capa is a local.
  g_mapas_bits[1] = nullptr;
}

TEST(PintoresTexto, Bitmaps) {
  plano p;
  auto* b = p.d.anadir<elem_bitmap>(TIPO_BITMAP, p.d.punto());
  b->bitmap->ancho = 2;
  b->bitmap->alto = 2;
  b->bitmap->pixeles = {1, 2, 3, 4};
  b->x1 = -100;
  b->y1 = 100;
  b->x2 = -50;
  b->y2 = 60;
  // On a point the image keeps its own 2 by 2 size and x2, y2 do not stretch it; the corner (-100,
  // 100) is pixel (100, 50).
  dibujar_bitmap(p.g, b, ESTILO_RESALTE);
  EXPECT_EQ(p.g.Descripciones(), std::vector<std::string>{"DibujarImagen 100 50 2 2"});
  p.g.Vaciar();
  b->padre1 = p.d.anadir(TIPO_SEGMENTO);  // on a segment: stretched into its box
  dibujar_bitmap(p.g, b, ESTILO_RESALTE);
  EXPECT_EQ(p.g.Descripciones(), std::vector<std::string>{"EstirarImagen 100 50 150 90 2 2"});
  p.g.Vaciar();
  dibujar_bitmap(p.g, b, ESTILO_RESALTE_GRUESO);  // the halo: 3 and 2 units out
  ASSERT_EQ(p.g.Contar(LLAMADA_LINE_TO), 4);
  EXPECT_EQ(p.g.Llamadas()[1].lapiz.ancho, 3);
  EXPECT_EQ(p.g.Descripciones()[0], "MoveTo 97 47");
  p.g.Vaciar();
  // With style 1 this painter leaves the plane untouched.
  dibujar_bitmap(p.g, b, 1);
  EXPECT_TRUE(p.g.Llamadas().empty());
  LienzoGrabador vista{400, 300};
  dibujar_bitmap(vista, b, ESTILO_RESALTE);
  EXPECT_EQ(vista.Descripciones(),
            (std::vector<std::string>{"Rectangle 100 50 150 90", "Rectangle 102 52 148 88"}));
  EXPECT_EQ(vista.Llamadas()[0].lapiz.color, 0xFF0000);
  EXPECT_EQ(vista.Llamadas()[1].lapiz.color, 0x00FFFF);
}

TEST(PintoresTexto, EtiquetasDeLaCalculadora) {
  plano p;
  auto op = [&](double x, double y, int32_t visible) {
    elem* e = p.con_fuente(TIPO_DISTANCIA_PUNTO_PUNTO);
    e->definido = 1;
    e->param1 = VALOR_EXISTE;
    e->x1 = 2;
    e->decimales = 1;
    e->x2 = x;
    e->y2 = y;
    e->visible = visible;
    return e;
  };
  elem* a = op(-100, 100, VISIBLE_SI);
  elem* interno = op(-100, 50, VISIBLE_INTERNO);
  elem* b = op(-100, 0, VISIBLE_SI);
  b->param1 = VALOR_INDEFINIDO;
  g_operandos_calculo = {};
  g_operandos_calculo[0] = a;
  g_operandos_calculo[1] = interno;
  // The letter comes from the slot, not from a count of labels written: slot 1 is internal and
  // skipped, so slot 2 is still c, and it is labelled although its value is undefined. Functions
  // work likewise: the second is f2.
  g_operandos_calculo[2] = b;
  funcion* f1 = p.d.calculo({});
  f1->visible = VISIBLE_INTERNO;
  funcion* f2 = p.d.calculo({});
  f2->expresion = "2*x";
  f2->x2 = 0;
  f2->y2 = 0;
  g_funciones_calculo = {};
  g_funciones_calculo[0] = f1;
  g_funciones_calculo[1] = f2;
  // Takes no canvas: it paints on g_mapas_bits[0], which plano has pointed at its recorder.
  dibujar_etiquetas_calculo();
  // The k-th operand's letter in lower case; internal ones skipped; functions counted anyway.
  EXPECT_EQ(p.textos(), (std::vector<std::string>{"a", "c", "f2"}));
  for (const auto& l : p.g.Llamadas())
    if (l.tipo == LLAMADA_TEXT_OUT) {
      EXPECT_EQ(l.fuente.color, g_formulario->color_seleccion);
    }
  // The first box runs from x2 - 1 to x2 plus the value's width ("2.0", 3 x 7 pixels).
  EXPECT_EQ(p.g.Descripciones()[0], "MoveTo 99 50");
  EXPECT_EQ(p.g.Descripciones()[1], "LineTo 121 50");
  // The arrays are global and hold elements of this test's document, so they are emptied before it
  // goes.
  g_operandos_calculo = {};
  g_funciones_calculo = {};
}

}  // namespace
