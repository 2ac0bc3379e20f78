// The drawing passes on the recording canvas: order, visibility, highlights, printer, traces.
#include "view/dibujo.h"

#include <gtest/gtest.h>

#include "model/dependencias.h"
#include "model/evaluador.h"
#include "model/formulario.h"
#include "platform/lienzo_grabador.h"
#include "tests/comun/construccion.h"
#include "view/pintores.h"
#include "view/vista.h"

namespace {

// Runs the drawing passes on canvases that record their calls, then checks the order, pens,
// brushes and colours of what was recorded. A pasada supplies the document, a main surface in
// g_mapas_bits[0] and a trace layer in g_mapas_bits[1], and sets up the global form. Most tests
// place elements by hand, draw without evaluating, and empty a canvas with Vaciar before drawing
// on it again. The flags that steer the passes are globals, so a test has to leave them as it
// found them.
constexpr TColor VERDE = 0x00FF00;
// Colours are 0x00BBGGRR, so blue is the high one of the three bytes.
constexpr TColor AZUL = 0xFF0000;

struct pasada {
  documento_de_prueba d;
  LienzoGrabador sup{400, 300}, capa{400, 300};
  // An alias of the one global form: what a test writes here is seen by the drawing code and
  // outlives this struct.
  datos_formulario& f = *g_formulario;
  pasada() {
    d.doc->izquierda = -100;
    d.doc->arriba = 100;
    d.doc->derecha = 100;
    d.doc->abajo = -100;
    d.doc->color_fondo = 0xFFFFFF;
    sup.papel = PAPEL_PLANO;
    capa.papel = PAPEL_TRAZAS;
    g_mapas_bits[0] = &sup;
    g_mapas_bits[1] = &capa;
    f.ancho_pantalla = 400;
    f.alto_pantalla = 300;
    // Called last, once the document's edges, the canvases and the screen size are in place.
    fijar_vista(d.doc, 0);
  }
  // Takes the canvases out of the global slots before they are destroyed with the struct.
  // banda_activa and ver_calculadora are not reset here, so a test that sets them puts them back
  // itself.
  ~pasada() {
    g_mapas_bits[0] = g_mapas_bits[1] = nullptr;
    g_arrastrando = 0;
    g_desplazando_vista = 0;
    f.ver_ocultos = 0;
    f.ancho_pantalla = 1024;
    f.alto_pantalla = 768;
  }
  elem* segmento(elem* a, elem* b) {
    elem* s = d.anadir(TIPO_SEGMENTO, a, b);
    // Copied from the end points because drawing uses the stored coordinates and most tests run no
    // evaluation.
    s->x1 = a->x1;
    s->y1 = a->y1;
    s->x2 = b->x1;
    s->y2 = b->y1;
    s->estilo = 1;
    s->color = AZUL;
    return s;
  }
  std::vector<TipoLlamadaLienzo> dibujos(const LienzoGrabador& g) {
    std::vector<TipoLlamadaLienzo> v;
    for (const llamada_lienzo& l : g.Llamadas())
      if (l.tipo != LLAMADA_MOVE_TO && l.tipo != LLAMADA_SET_PIXEL) v.push_back(l.tipo);
    return v;
  }
};

TEST(Dibujo, OrdenDeLasPasadasYRellenosIntactos) {
  pasada p;
  elem* a = p.d.punto(-50, 0);
  a->estilo = 1;
  elem* b = p.d.punto(50, 0);
  b->estilo = 1;
  elem* c = p.d.anadir(TIPO_CIRCUNF_CENTRO_PUNTO, a, b);
  c->x1 = -50;
  c->x2 = -40;
  c->estilo = 3;
  c->param1 = VERDE;
  elem* s = p.segmento(a, b);
  s->seleccionado = 1;
  dibujar_construccion(p.sup, nullptr);
  const std::vector<TipoLlamadaLienzo> esperado = {
      LLAMADA_FILL_RECT,                     // the background
      LLAMADA_ELLIPSE,                       // fill pass: the circle with its fill
      LLAMADA_ELLIPSE,                       // line pass: its outline only
      LLAMADA_LINE_TO,   LLAMADA_LINE_TO,    // the segment's halo, then the segment
      LLAMADA_RECTANGLE, LLAMADA_RECTANGLE,  // the points last
  };
  EXPECT_EQ(p.dibujos(p.sup), esperado);
  const auto& l = p.sup.Llamadas();
  // Indexes into the unfiltered list: the background is call 0 and the two passes over the circle
  // are calls 1 and 2.
  EXPECT_EQ(l[1].pincel.estilo, PINCEL_SOLIDO);
  EXPECT_EQ(l[1].pincel.color, VERDE);
  EXPECT_EQ(l[1].lapiz.estilo, LAPIZ_SOLIDO);  // a filled circle strokes in style 1
  EXPECT_EQ(l[2].pincel.estilo, PINCEL_NULO);
  EXPECT_EQ(l[2].lapiz.estilo, LAPIZ_PUNTEADO);
  std::vector<const llamada_lienzo*> lineas;
  for (const auto& x : l)
    if (x.tipo == LLAMADA_LINE_TO) lineas.push_back(&x);
  ASSERT_EQ(lineas.size(), 2u);
  EXPECT_EQ(lineas[0]->lapiz.color, p.f.color_seleccion);
  // The halo is the same line, 3 wide in the selection colour, drawn first so that the segment's
  // own line of width 1 lies on top of it.
  EXPECT_EQ(lineas[0]->lapiz.ancho, 3);
  EXPECT_EQ(lineas[1]->lapiz.color, AZUL);
  EXPECT_EQ(lineas[1]->lapiz.ancho, 1);
  // The passes draw the circle once with its fill and once without, and its own fields must come
  // out unchanged.
  EXPECT_EQ(c->param1, VERDE);
  EXPECT_EQ(c->estilo, 3);
  // A drag or a band in progress shows no highlight; on another canvas neither.
  for (int caso = 0; caso < 3; ++caso) {
    LienzoGrabador otra{400, 300};
    otra.papel = PAPEL_PLANO;
    g_arrastrando = caso == 0;
    p.f.banda_activa = caso == 1;
    p.sup.Vaciar();
    dibujar_construccion(caso == 2 ? otra : p.sup, nullptr);
    const LienzoGrabador& g = caso == 2 ? otra : p.sup;
    int halos = 0;
    // Only the highlight uses a pen 3 wide, so the width is enough to count halos.
    for (const auto& x : g.Llamadas()) halos += x.tipo == LLAMADA_LINE_TO && x.lapiz.ancho == 3;
    EXPECT_EQ(halos, 0) << caso;
  }
  g_arrastrando = 0;
  p.f.banda_activa = 0;
}

TEST(Dibujo, OcultosEInternos) {
  pasada p;
  elem* a = p.d.punto(0, 0);
  a->estilo = 1;
  a->color = AZUL;
  // Three points that must not show, each for its own reason: hidden, internal and undefined.
  a->visible = VISIBLE_OCULTO;
  elem* i = p.d.punto(10, 0);
  i->estilo = 1;
  i->visible = VISIBLE_INTERNO;
  elem* u = p.d.punto(20, 0);
  u->estilo = 1;
  u->definido = 0;
  dibujar_construccion(p.sup, nullptr);
  EXPECT_EQ(p.sup.Contar(LLAMADA_RECTANGLE), 0);
  p.f.ver_ocultos = 1;
  p.sup.Vaciar();
  dibujar_construccion(p.sup, nullptr);
  // Showing hidden elements brings back the hidden point alone; the internal and the undefined one
  // stay out.
  ASSERT_EQ(p.sup.Contar(LLAMADA_RECTANGLE), 1);
  for (const auto& l : p.sup.Llamadas())
    if (l.tipo == LLAMADA_RECTANGLE) {
      EXPECT_EQ(l.lapiz.color, p.f.color_ocultos);
    }
  // The stop element and everything after it are left out.
  p.sup.Vaciar();
  a->visible = VISIBLE_SI;
  dibujar_construccion(p.sup, i);
  EXPECT_EQ(p.sup.Contar(LLAMADA_RECTANGLE), 1);
  p.sup.Vaciar();
  // With the first point itself as the stop nothing is drawn, so the stop is exclusive.
  dibujar_construccion(p.sup, a);
  EXPECT_EQ(p.sup.Contar(LLAMADA_RECTANGLE), 0);
}

TEST(Dibujo, Impresora) {
  pasada p;
  LienzoGrabador papel{400, 300};
  papel.papel = PAPEL_IMPRESORA;
  papel.puntos_por_pulgada = 300;
  elem* a = p.d.punto(-50, 0);
  elem* b = p.d.punto(50, 0);
  a->estilo = b->estilo = 1;
  a->color = 0xC0C0C0;
  b->color = 0x808080;
  b->seleccionado = 1;
  elem* s = p.segmento(a, b);
  s->color = 0xFFFFFF;
  s->seleccionado = 1;
  elem* t = p.segmento(b, a);
  t->color = 0x0000FF;
  dibujar_construccion(papel, nullptr);
  EXPECT_EQ(papel.Contar(LLAMADA_FILL_RECT), 0);  // nothing is cleared
  EXPECT_EQ(papel.Contar(LLAMADA_LINE_TO), 2);    // nothing is highlighted
  std::vector<TColor> lineas;
  for (const auto& l : papel.Llamadas()) {
    if (l.tipo == LLAMADA_LINE_TO) lineas.push_back(l.lapiz.color);
    if (l.tipo == LLAMADA_RECTANGLE) {
      EXPECT_EQ(l.lapiz.color, 0);  // grey and silver print black
      // The side follows the resolution in whole steps: 300 / 72 is 4 in integers, so a point of
      // style 1 is 2 x 4 - 1 = 7 dots across.
      EXPECT_EQ(l.enteros[2] - l.enteros[0], 2 * (300 / 72) - 1);
    }
  }
  // The white line prints black, as it would vanish on paper, while the red one keeps its colour.
  EXPECT_EQ(lineas, (std::vector<TColor>{0, 0x0000FF}));
  EXPECT_EQ(papel.Contar(LLAMADA_RECTANGLE), 2);
  // The change of colour is for the printout only and must not reach the element.
  EXPECT_EQ(a->color, 0xC0C0C0);
}

TEST(Dibujo, Trazas) {
  struct caso {
    TColor fondo;
    int arrastre, calculadora, desplazando;
    int en_capa;    // points drawn onto the trace layer
    int combinada;  // the layer combined onto the surface
    OperacionBloque operacion;
  };
  // AND leaves the surface as it is wherever the layer is white, and OR wherever it is black, so
  // an empty layer changes nothing. A drag or an open calculator adds points to the layer, and
  // panning overrides the drag.
  const caso casos[] = {
      {0xFFFFFF, 1, 0, 0, 1, 1, BLOQUE_AND},  // white: a dark trail
      {0x000000, 1, 0, 0, 1, 1, BLOQUE_OR},   // black: a light one
      {0xFFFFFF, 0, 0, 0, 0, 1, BLOQUE_AND},  // kept, not added to
      {0xFFFFFF, 0, 1, 0, 1, 1, BLOQUE_AND},
      {0xFFFFFF, 1, 0, 1, 0, 0, BLOQUE_AND},  // panning clears the traces
  };
  for (const caso& c : casos) {
    pasada p;
    p.d.doc->color_fondo = c.fondo;
    elem* a = p.d.punto(5, 5);
    a->estilo = 1;
    a->color = AZUL;
    // Being listed in trazas is what makes the point leave a trail.
    p.d.doc->trazas[0] = a;
    g_arrastrando = c.arrastre;
    p.f.ver_calculadora = c.calculadora;
    g_desplazando_vista = c.desplazando;
    dibujar_construccion(p.sup, nullptr);
    EXPECT_EQ(p.capa.Contar(LLAMADA_RECTANGLE), c.en_capa);
    EXPECT_EQ(p.sup.Contar(LLAMADA_COPIAR_BLOQUE), c.combinada);
    for (const auto& l : p.sup.Llamadas()) {
      if (l.tipo != LLAMADA_COPIAR_BLOQUE) continue;
      // In a recorded block copy, entry 6 is the operation and entry 2 the width.
      EXPECT_EQ(l.enteros[6], int(c.operacion));
      EXPECT_EQ(l.origen, &p.capa);
      EXPECT_EQ(l.enteros[2], 400);
    }
    if (c.desplazando) {
      // Panning moves the view under the old trail, so the layer is wiped to the background and
      // marked as unused.
      ASSERT_EQ(p.capa.Contar(LLAMADA_FILL_RECT), 1);
      EXPECT_EQ(p.capa.Llamadas()[0].pincel.color, 0xFFFFFF);
      EXPECT_EQ(p.d.doc->capa_trazas_usada, 0);
    } else {
      EXPECT_EQ(p.d.doc->capa_trazas_usada, 1);
    }
    // The form outlives this turn of the loop, and a calculator left open would add points in the
    // next case.
    p.f.ver_calculadora = 0;
  }
}

TEST(Dibujo, FondoDeLaCapaDeTrazas) {
  pasada p;
  // Only a black background gives a black layer; another colour, such as 0x123456, gives white.
  for (auto [fondo, color] : {std::pair{0x000000, 0x000000}, std::pair{0x123456, 0xFFFFFF}}) {
    p.d.doc->color_fondo = fondo;
    p.d.doc->capa_trazas_usada = 1;
    p.capa.Vaciar();
    borrar_fondo(p.capa);
    EXPECT_EQ(p.capa.Llamadas()[0].pincel.color, color);
    EXPECT_EQ(p.d.doc->capa_trazas_usada, 0);
    // The fill goes 40 rows below the canvas, which is 300 high.
    EXPECT_EQ(p.capa.Descripciones()[0], "FillRect 0 0 400 340");
  }
  Documento_zolt* antes = g_doc_actual;
  // With no current document the layer is cleared to black. The pointer is put back before p is
  // destroyed.
  g_doc_actual = nullptr;
  p.capa.Vaciar();
  borrar_fondo(p.capa);
  EXPECT_EQ(p.capa.Llamadas()[0].pincel.color, 0);
  g_doc_actual = antes;
}

TEST(Dibujo, ResalteDeTextosYBitmaps) {
  pasada p;
  auto* t = p.d.anadir<texto>(TIPO_TEXTO);
  t->x1 = -90;
  t->y1 = 90;
  t->lineas = {"hola"};
  t->param1 = 1;
  t->estilo = 0x0000FF;
  t->color = AZUL;
  t->seleccionado = 1;
  dibujar_construccion(p.sup, nullptr);
  std::vector<const llamada_lienzo*> textos;
  for (const auto& l : p.sup.Llamadas())
    if (l.tipo == LLAMADA_TEXT_OUT) textos.push_back(&l);
  ASSERT_EQ(textos.size(), 1u);  // highlighted, then not drawn again
  // A selected text is shown by its box: the selection colour behind and white letters, in place
  // of its own fill and colour.
  EXPECT_EQ(textos[0]->pincel.color, p.f.color_seleccion);
  EXPECT_EQ(textos[0]->pincel.estilo, PINCEL_SOLIDO);
  EXPECT_EQ(textos[0]->fuente.color, 0xFFFFFF);
  // The highlight borrows the fill only while drawing.
  EXPECT_EQ(t->estilo, 0x0000FF);
  t->seleccionado = 0;
  p.sup.Vaciar();
  dibujar_construccion(p.sup, nullptr);
  for (const auto& l : p.sup.Llamadas()) {
    if (l.tipo != LLAMADA_TEXT_OUT) continue;
    EXPECT_EQ(l.pincel.color, 0x0000FF);
    EXPECT_EQ(l.fuente.color, AZUL);
  }
}

TEST(Dibujo, EvaluarYDibujar) {
  pasada p;
  elem* a = p.d.punto(-10, 0);
  elem* b = p.d.punto(10, 0);
  elem* m = p.d.anadir(TIPO_PUNTO_MEDIO, a, b);
  m->estilo = 1;
  // Cleared so that the 1 checked below can only come from the evaluation.
  m->definido = 0;
  evaluar_y_dibujar(p.sup, nullptr, 1);
  EXPECT_EQ(m->definido, 1);
  EXPECT_EQ(m->x1, 0);
  b->x1 = 30;
  // Has to come before the next call, which evaluates marked elements only. With b at 30 the
  // midpoint becomes (-10 + 30) / 2 = 10.
  marcar_dependientes(b);
  evaluar_marcados_y_dibujar(p.sup, 0);
  EXPECT_EQ(m->x1, 10);
  g_un_candidato = 1;
  dibujar_construccion(p.sup, nullptr);
  // The drawing pass clears this flag itself.
  EXPECT_EQ(g_un_candidato, 0);
}

TEST(Dibujo, NombresHasta) {
  pasada p;
  elem* num = p.d.anadir(TIPO_CALCULO);
  // Scale 2 starts at white, so the owner's colour must turn to 0xFFFFFF when the names are drawn.
  num->x1 = 0;  // even: the start of the scale
  elem* a = p.d.punto(0, 0);
  a->origen_color = num;
  a->esquema_color = 2;
  auto* n = p.d.anadir<nombre>(TIPO_NOMBRE, a);
  n->texto = "A";
  n->posicion = {10, 10};
  n->color = 0x00FF00;
  a->etiqueta = n;
  elem* b = p.d.punto(5, 5);
  auto* m = p.d.anadir<nombre>(TIPO_NOMBRE, b);
  m->texto = "B";
  m->visible = VISIBLE_OCULTO;
  b->etiqueta = m;
  elem* c = p.d.punto(5, 5);
  auto* k = p.d.anadir<nombre>(TIPO_NOMBRE, c);
  k->texto = "C";
  k->visible = VISIBLE_INTERNO;
  c->etiqueta = k;
  dibujar_nombres_hasta(p.sup, nullptr);
  std::vector<std::string> textos;
  for (const auto& l : p.sup.Llamadas())
    if (l.tipo == LLAMADA_TEXT_OUT) textos.push_back(l.texto);
  EXPECT_EQ(textos, std::vector<std::string>{"A"});
  EXPECT_EQ(a->color, 0xFFFFFF);
  p.f.ver_ocultos = 1;
  p.sup.Vaciar();
  // The third name was added after c, so this stop leaves it out as well as its being internal.
  dibujar_nombres_hasta(p.sup, c);
  // A star after a name marks one drawn in the colour of hidden elements.
  textos.clear();
  for (const auto& l : p.sup.Llamadas())
    if (l.tipo == LLAMADA_TEXT_OUT)
      textos.push_back(l.texto + (l.fuente.color == p.f.color_ocultos ? "*" : ""));
  EXPECT_EQ(textos, (std::vector<std::string>{"A", "B*"}));
}

}  // namespace
