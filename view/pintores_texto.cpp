// Painters of texts, names, numbers, functions, coordinates, checkers, equations, tables,
// buttons, bitmaps, grids, axis numbers, the regular-polygon preview and the calculator tags.
#include "view/pintores_texto.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "model/documento.h"
#include "model/enganches.h"
#include "model/expresiones.h"
#include "model/formulario.h"
#include "model/unidades.h"
#include "view/fuentes.h"
#include "view/pintores.h"
#include "view/textos.h"
#include "view/vista.h"

namespace {

// Paints text-bearing elements, tables, buttons, bitmaps and coordinate grids, turning world
// positions into pixels and dropping those that have no place on the canvas. Most single-line
// elements build a string and hand it to dibujar_caja_texto, which writes it on a plane canvas and
// elsewhere draws a box of the text's scaled size. Sizes come from the canvas's current font, so a
// font must be set before measuring, and the measuring surface can be a different canvas from the
// painted one. Painters share the global form settings, the drawing scale and the window borders,
// and leave pen, brush and font changed on the canvas.
constexpr TColor GRIS = 0x808080;
constexpr TColor PLATA = 0xC0C0C0;
constexpr TColor BLANCO = 0xFFFFFF;
constexpr TColor NEGRO = 0x000000;
// The low byte is red and the high byte is blue, so 0x0000FF is red and not blue.
constexpr TColor ROJO = 0x0000FF;
constexpr TColor AZUL = 0xFF0000;
constexpr TColor AMARILLO = 0x00FFFF;

bool finito(punto_mundo p) { return std::isfinite(p.x) && std::isfinite(p.y); }

// Turns a computed coordinate into a pixel. The finite test comes first because clamp lets NaN
// through, and the clamp comes before the cast because converting an out-of-range double to int is
// undefined.
int a_int(double v) {
  if (!std::isfinite(v)) return PIXEL_FUERA;
  return static_cast<int>(std::trunc(std::clamp(v, -double(LIMITE_PIXEL), double(LIMITE_PIXEL))));
}

punto_pantalla pixel(punto_mundo p) { return mundo_a_pantalla(p.x, p.y); }
// Both coordinates must carry the mark; a point with only one of them equal to PIXEL_FUERA still
// counts as drawable.
bool fuera(punto_pantalla p) { return p.x == PIXEL_FUERA && p.y == PIXEL_FUERA; }

// For these elements estilo holds a background colour, not a line style. It is used only when the
// caller passes RELLENO_DEL_ELEMENTO; another value overrides it. Callers read a negative result
// as no background.
TColor relleno_de(const elem* e, TColor relleno) {
  return relleno == RELLENO_DEL_ELEMENTO ? e->estilo : relleno;
}

// The font a text-bearing element writes with; the option fonts stand in for a missing one.
const tFont& fuente_de(const elem* e) {
  if (e->fuente) return *e->fuente;
  return clase_de(e) == CLASE_NOMBRE ? g_formulario->fuente_nombres : g_formulario->fuente_numeros;
}

// Needed before TextWidth, TextHeight or alto_caracter on the same canvas, since they depend on
// the font it holds at that moment.
void poner_fuente(Lienzo& c, const tFont& f) {
  aplicar_tfont(c.fuente, f);
  ajustar_fuente_pantalla(c.fuente);
}

// Derives the height from the font size and the canvas resolution, without measuring a string, so
// a printer page and the screen give different results for the same font.
int alto_caracter(const Lienzo& c) {
  return alto_fuente_pixeles(c.fuente.tamano, c.PuntosPorPulgada());
}

std::string etiqueta(const elem* e) {
  return e && e->etiqueta ? e->etiqueta->texto : std::string{};
}

// For coordinate parts, the coordinates element they belong to.
const elem* dueno_de(const elem* e) {
  // A part without padre2 falls through and stands for itself. The argument is dereferenced at
  // once, so it must not be null.
  if ((e->tipo == TIPO_COORDENADA_X || e->tipo == TIPO_COORDENADA_Y) && e->padre2) return e->padre2;
  return e;
}

}  // namespace

// Texts are measured on the screen's surface, but a page measures at its own resolution.
Lienzo& lienzo_de_medida(Lienzo& c) {
  if (c.papel == PAPEL_IMPRESORA) return c;
  return g_mapas_bits[0] ? *g_mapas_bits[0] : c;
}

// Common last step for names, numbers, functions, equations and table cells; x and y are already
// pixels, the top left of the text. A hidden element is inked in color_ocultos whatever colour the
// caller chose. The null pen set at the end keeps later shapes from getting an outline by
// accident.
void dibujar_caja_texto(Lienzo& c, const tFont& fuente, const elem* e, TColor color,
                        const std::string& texto, int x, int y, TColor relleno) {
  if (!e) return;
  const TColor fondo = relleno_de(e, relleno);
  const TColor tinta = e->visible ? color : g_formulario->color_ocultos;
  poner_fuente(c, fuente);
  c.fuente.color = tinta;
  if (es_lienzo_de_plano(c)) {
    // Tables write their cells without a background because dibujar_tabla has already filled the
    // whole grid in one piece.
    c.FondoTexto(fondo < 0 || e->tipo == TIPO_TABLA ? -1 : fondo);
    c.TextOut(x, y, texto);
  } else {
    Lienzo& m = lienzo_de_medida(c);
    // The measuring surface may be another canvas with its own font, so setting the font on c
    // alone would leave the width below to whatever was used there last.
    poner_fuente(m, fuente);
    const double s = g_escala_dibujo;
    const double w = m.TextWidth(texto), h = alto_caracter(m);
    c.lapiz.color = tinta;
    c.lapiz.ancho = 1;
    c.lapiz.estilo = LAPIZ_SOLIDO;
    c.FondoTexto(fondo < 0 || e->tipo == TIPO_TABLA ? -1 : fondo);
    // Measured sizes are scaled and then truncated: with w = 40, h = 13 and a scale of 1.5 the box
    // is 60 wide and 19 high.
    c.Rectangle(x, y, a_int(x + std::trunc(w * s)), a_int(y + std::trunc(h * s)));
  }
  c.lapiz.estilo = LAPIZ_NULO;
}

// Writes the lines one under another on a plane canvas; elsewhere each line becomes a single
// horizontal stroke as long as its scaled text.
void dibujar_texto(Lienzo& c, const texto* t, TColor color, TColor relleno) {
  if (!t) return;
  const punto_pantalla q = pixel({t->x1, t->y1});
  if (fuera(q)) return;
  // Default font for a text without one. It is a named local because f may refer to it until the
  // function ends.
  const tFont propia{};
  const tFont& f = t->fuente_texto ? *t->fuente_texto : propia;
  // param1 is the stored line count and need not agree with the vector: 5 with three lines gives
  // 3, and -1 gives 0, so the loops below stay inside lineas.
  const size_t n = size_t(std::clamp<int64_t>(t->param1, 0, int64_t(t->lineas.size())));
  Lienzo& m = lienzo_de_medida(c);
  poner_fuente(m, f);
  if (es_lienzo_de_plano(c)) {
    c.FondoTexto(relleno);
    poner_fuente(c, f);
    c.fuente.color = color;
    const int64_t alto = c.TextHeight("Wg");
    for (size_t i = 0; i < n; ++i) {
      // Worked out in 64 bits so that many tall lines cannot overflow; the loop ends once a line
      // would start beyond the int range.
      const int64_t y = q.y + int64_t(i) * alto;
      if (y > INT32_MAX) break;
      c.TextOut(q.x, int(y), t->lineas[i]);
    }
  } else {
    const double s = g_escala_dibujo, h = alto_caracter(m);
    c.lapiz.color = f.color;
    c.lapiz.ancho = 1;
    c.lapiz.estilo = LAPIZ_SOLIDO;
    for (size_t i = 0; i < n; ++i) {
      const int y = a_int(q.y + std::trunc(double(i) * h * s));
      c.MoveTo(q.x, y);
      c.LineTo(a_int(q.x + std::trunc(m.TextWidth(t->lineas[i]) * s)), y);
    }
  }
  c.lapiz.estilo = LAPIZ_NULO;
}

// Draws the caption inside a two-state bevel on plane canvases, and a plain filled rectangle
// elsewhere. The text's top left is the anchor and the frame is built outwards from it.
void dibujar_boton(Lienzo& c, const boton* b, TColor color, TColor relleno) {
  if (!b) return;
  const punto_pantalla q = pixel({b->x2, b->y2});
  if (fuera(q)) return;
  const TColor fondo = relleno_de(b, relleno);
  std::string leyenda(1, ' ');
  // The caption gets one space on each side as padding, and message 1104 stands in when the button
  // has no text.
  leyenda += recortar(b->texto.empty() ? texto_mensaje(1104) : b->texto);
  leyenda += ' ';
  poner_fuente(c, fuente_de(b));
  const int64_t x = q.x, y = q.y;
  const int64_t w = lienzo_de_medida(c).TextWidth(leyenda), h = alto_caracter(c);
  // The frame is computed in 64 bits and narrowed only here, so adding the margins to an extreme
  // position saturates instead of overflowing.
  auto i = [](int64_t v) { return static_cast<int>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); };
  auto trazo = [&](TColor k, int64_t x1, int64_t y1, int64_t x2, int64_t y2) {
    c.lapiz.color = k;
    c.MoveTo(i(x1), i(y1));
    c.LineTo(i(x2), i(y2));
  };
  c.lapiz.ancho = 1;
  c.lapiz.estilo = LAPIZ_SOLIDO;
  if (es_lienzo_de_plano(c)) {
    // A nonzero param2 is the raised state: light edges at the top and left and the caption moved
    // one pixel up and left. Zero puts the light edges at the bottom and right and keeps the
    // caption in place.
    const bool arriba = b->param2 != 0;
    c.pincel.estilo = PINCEL_SOLIDO;
    c.pincel.color = arriba ? fondo : GRIS;
    c.lapiz.color = PLATA;
    c.Rectangle(i(x - 2), i(y - 2), i(x + w + 1), i(y + h + 4));
    if (arriba) {
      trazo(BLANCO, x - 1, y - 1, x - 1, y + h + 4);
      trazo(BLANCO, x - 1, y - 1, x + w + 2, y - 1);
    } else {
      c.lapiz.color = NEGRO;
      // In the lowered state only a selected button keeps its own background; the others turn
      // grey.
      c.pincel.color = b->seleccionado ? fondo : GRIS;
      c.Rectangle(i(x - 1), i(y - 1), i(x + w + 1), i(y + h + 4));
      trazo(BLANCO, x - 1, y + h + 3, x + w, y + h + 3);
      trazo(BLANCO, x + w, y - 1, x + w, y + h + 4);
    }
    // The dark outer edges come last in both states, over the ends of the light strokes drawn
    // before them.
    trazo(NEGRO, x - 2, y + h + 4, x + w + 2, y + h + 4);
    trazo(NEGRO, x + w + 1, y - 2, x + w + 1, y + h + 4);
    c.pincel.estilo = PINCEL_NULO;
    c.fuente.color = arriba ? color : PLATA;
    c.TextOut(i(arriba ? x - 1 : x), i(arriba ? y - 1 : y), leyenda);
  } else {
    const double s = g_escala_dibujo;
    c.lapiz.color = color;
    c.pincel.estilo = PINCEL_SOLIDO;
    c.pincel.color = fondo;
    c.Rectangle(i(x - 1), i(y - 1), a_int(double(x) + 1 + double(w) * s),
                a_int(double(y) + 1 + double(h) * s));
  }
  c.lapiz.estilo = LAPIZ_NULO;
}

// On a plane canvas the style selects the job: ESTILO_RESALTE paints the image itself,
// ESTILO_RESALTE_GRUESO paints the selection frame, and other styles paint nothing. Other canvases
// ignore the style and get two nested frames in place of the image.
void dibujar_bitmap(Lienzo& c, const elem_bitmap* b, int estilo) {
  if (!b) return;
  const punto_pantalla p1 = pixel({b->x1, b->y1}), p2 = pixel({b->x2, b->y2});
  if (!es_lienzo_de_plano(c)) {
    if (fuera(p1) || fuera(p2)) return;
    c.pincel.estilo = PINCEL_NULO;
    c.lapiz.ancho = 1;
    c.lapiz.estilo = LAPIZ_SOLIDO;
    c.lapiz.color = AZUL;
    c.Rectangle(p1.x, p1.y, p2.x, p2.y);
    // Moves a corner two pixels towards the opposite one, whichever way round they are: 10 against
    // 50 becomes 12, 50 against 10 becomes 48, and equal values stay.
    auto hacia = [](int32_t a, int32_t b) { return a < b ? a + 2 : a > b ? a - 2 : a; };
    c.lapiz.color = AMARILLO;
    c.Rectangle(hacia(p1.x, p2.x), hacia(p1.y, p2.y), hacia(p2.x, p1.x), hacia(p2.y, p1.y));
    c.lapiz.estilo = LAPIZ_NULO;
    return;
  }
  if (estilo == ESTILO_RESALTE) {
    if (fuera(p1) || !b->bitmap) return;
    const TBitmap& m = *b->bitmap;
    const imagen_lienzo img{m.ancho, m.alto, m.pixeles};
    // A picture hung on a segment is stretched between its two corners, so it needs both on the
    // canvas. Otherwise it is drawn from the first corner at its own size and the second is not
    // consulted.
    if (clase_de(b->padre1) == CLASE_SEGMENTO) {
      if (!fuera(p2)) c.EstirarImagen(p1.x, p1.y, p2.x, p2.y, img);
    } else {
      c.DibujarImagen(p1.x, p1.y, img);
    }
  } else if (estilo == ESTILO_RESALTE_GRUESO) {
    // Works on copies, so the frame never alters the element. Each corner moves away from the
    // other, the first by 3 and the second by 2: x from 10 to 50 becomes 7 to 52, and from 50 to
    // 10 becomes 53 to 8.
    double x1 = b->x1, x2 = b->x2, y1 = b->y1, y2 = b->y2;
    if (x1 >= x2) {
      x1 += 3;
      x2 -= 2;
    } else {
      x1 -= 3;
      x2 += 2;
    }
    if (y1 > y2) {
      y1 += 3;
      y2 -= 2;
    } else {
      y1 -= 3;
      y2 += 2;
    }
    dibujar_rectangulo(c, g_formulario->color_seleccion, ESTILO_LINEA_GRUESA, {x1, y1}, {x2, y2});
  }
}

void dibujar_nombre(Lienzo& c, const nombre* n, TColor color, TColor relleno) {
  if (!n) return;
  // The plane is a square centred on the world origin, so half its size is the limit on each side;
  // a name placed beyond it is not drawn.
  const double h = g_formulario->tamano_plano / 2;
  if (!esta_en_rectangulo(-h, h, -h, h, n->posicion)) return;
  const punto_pantalla q = pixel(n->posicion);
  if (fuera(q)) return;
  dibujar_caja_texto(c, fuente_de(n), n, color, n->texto, q.x, q.y, relleno);
}

void dibujar_numero(Lienzo& c, const elem* e, TColor color, TColor relleno) {
  if (!e) return;
  const punto_pantalla q = pixel({e->x2, e->y2});
  if (fuera(q)) return;
  // A coordinate part takes decimals and font from the coordinates element it belongs to, while
  // its value, position and visibility remain its own.
  const elem* d = dueno_de(e);
  std::string s =
      e->param1 == VALOR_INDEFINIDO ? texto_mensaje(1092) : texto_valor(e->x1, d->decimales);
  // The unit is added only for the kinds of measure between these two constants, so their order in
  // the enumeration matters.
  if (e->medida >= MEDIDA_LONGITUD && e->medida <= MEDIDA_ANGULO) {
    s += ' ';
    s += texto_unidad(e);
  }
  s = etiqueta(e) + s;
  dibujar_caja_texto(c, fuente_de(d), e, color, s, q.x, q.y, relleno);
}

void dibujar_funcion(Lienzo& c, const funcion* f, TColor color, TColor relleno) {
  if (!f) return;
  const punto_pantalla q = pixel({f->x2, f->y2});
  if (fuera(q)) return;
  // Here the label replaces the expression, unlike in dibujar_numero, where it goes in front of
  // the value.
  const std::string s = f->etiqueta ? f->etiqueta->texto : texto_expresion(f);
  dibujar_caja_texto(c, fuente_de(f), f, color, s, q.x, q.y, relleno);
}

void dibujar_coordenadas(Lienzo& c, coordenadas* e, TColor color, TColor relleno) {
  if (!e) return;
  const std::string s = texto_coordenadas(lienzo_de_medida(c), e);
  const punto_pantalla q = pixel({e->x2, e->y2});
  if (fuera(q)) return;
  dibujar_caja_texto(c, fuente_de(e), e, color, s, q.x, q.y, relleno);
}

void dibujar_propiedad(Lienzo& c, const comprop* e, TColor color, TColor relleno) {
  if (!e) return;
  const punto_pantalla q = pixel({e->x2, e->y2});
  if (fuera(q)) return;
  // Only a param1 of exactly 1 shows the affirmative text; other values fall to texto_no.
  dibujar_caja_texto(c, fuente_de(e), e, color, e->param1 == 1 ? e->texto_si : e->texto_no, q.x,
                     q.y, relleno);
}

void dibujar_ecuacion(Lienzo& c, const ecuacion* e, TColor color, TColor relleno) {
  if (!e) return;
  const punto_pantalla q = pixel({e->x2, e->y2});
  if (fuera(q)) return;
  dibujar_caja_texto(c, fuente_de(e), e, color, e->texto, q.x, q.y, relleno);
}

// ---- Tables ----

std::string texto_celda_tabla(double v, int decimales) {
  // +infinity is the stored mark of a value that did not exist; NaN shows the same.
  if (!std::isfinite(v)) return " -";
  return formato_fijo(v, decimales);
}

namespace {

struct medidas_tabla {
  int columnas;  // listed elements
  int filas;     // stored rows
};

// Values are stored in blocks of 100 per column, with row j of column i at i * 100 + j. The counts
// are cut to what is really held: 4 declared columns with 3 listed and 250 values give 2, because
// only two blocks are complete. This keeps the indexing in the table painters within bounds.
medidas_tabla medir(const tabla* t) {
  const int64_t por_valores = int64_t(t->valores.size()) / 100;
  medidas_tabla m;
  m.columnas = int(std::clamp<int64_t>(
      t->num_columnas, 0, std::min<int64_t>(int64_t(t->columnas.size()), por_valores)));
  m.filas = int(std::clamp<int64_t>(t->num_filas, 0, 100));
  return m;
}

}  // namespace

// Gives one width for all cells: the widest text plus 7 for margins. The caller must already have
// set the table's font on c.
int ancho_celda_tabla(Lienzo& c, const tabla* t) {
  if (!t) return 7;
  const medidas_tabla m = medir(t);
  int ancho = 0;
  for (int i = 0; i < m.columnas; ++i) {
    for (int j = 0; j < m.filas; ++j) {
      ancho = std::max(
          ancho, c.TextWidth(texto_celda_tabla(t->valores[size_t(i * 100 + j)], t->decimales)));
    }
    // Names count towards the width only when they head the columns; in the horizontal layout they
    // stand to the left, outside the grid.
    if (t->param1 != TABLA_HORIZONTAL && t->columnas[size_t(i)])
      ancho = std::max(ancho, ancho_nombre_etiqueta(c, t->columnas[size_t(i)]));
  }
  return ancho + 7;
}

void dibujar_rejilla_tabla(Lienzo& c, int32_t disposicion, int ancho_celda, punto_mundo esquina,
                           int alto_fila, int filas, int columnas, TColor color) {
  const bool horizontal = disposicion == TABLA_HORIZONTAL;
  // The horizontal layout swaps the roles: 10 stored rows and 2 listed elements make a grid 10
  // cells across and 2 down.
  const int across = horizontal ? filas : columnas, down = horizontal ? columnas : filas;
  const double W = ancho_celda, H = alto_fila, x0 = esquina.x, y0 = esquina.y;
  // World y grows upwards, so the bottom lies below the corner by subtraction: a corner at 100
  // with 3 rows of 16 ends at 52.
  const double yb = y0 - H * down;
  for (int i = 0; i <= across; ++i)
    dibujar_segmento(c, color, ESTILO_LINEA_NORMAL, {x0 + W * i, y0}, {x0 + W * i, yb});
  // A second line one unit outside the right edge, matched by the one under the bottom edge,
  // thickens those two sides of the table.
  dibujar_segmento(c, color, ESTILO_LINEA_NORMAL, {x0 + W * across + 1, y0 - 1},
                   {x0 + W * across + 1, yb - 1});
  for (int j = 0; j <= down; ++j)
    dibujar_segmento(c, color, ESTILO_LINEA_NORMAL, {x0, y0 - H * j},
                     {x0 + W * across, y0 - H * j});
  dibujar_segmento(c, color, ESTILO_LINEA_NORMAL, {x0 + 2, yb - 1}, {x0 + W * across + 1, yb - 1});
}

// Measures first, then paints background, grid, cells and names in that order, so the fill cannot
// cover the lines or the text.
void dibujar_tabla(Lienzo& c, tabla* t, TColor color, TColor relleno) {
  if (!t) return;
  const tFont& f = fuente_de(t);
  Lienzo& med = lienzo_de_medida(c);
  poner_fuente(c, f);
  poner_fuente(med, f);
  const double W = ancho_celda_tabla(med, t);
  const double H = 3 + alto_caracter(med);
  // The cell size is written back into the element's x1 and y1, which is why the table is not
  // const. Its position is in x2 and y2.
  t->x1 = W;
  t->y1 = H;
  const medidas_tabla m = medir(t);
  const bool horizontal = t->param1 == TABLA_HORIZONTAL;
  const int across = horizontal ? m.filas : m.columnas, down = horizontal ? m.columnas : m.filas;
  const TColor fondo = relleno_de(t, relleno);
  if (es_lienzo_de_plano(c) && fondo >= 0) {
    // The grid starts 3 units left of the text anchor, which leaves a margin before the digits.
    // The rejilla call below must use the same offset to match the fill.
    const punto_pantalla p = pixel({t->x2 - 3, t->y2});
    if (!fuera(p)) {
      c.pincel.estilo = PINCEL_SOLIDO;
      c.pincel.color = fondo;
      c.FillRect(p.x, p.y, a_int(p.x + 1 + across * W), a_int(p.y + 1 + down * H));
    }
  }
  dibujar_rejilla_tabla(c, t->param1, int(W), {t->x2 - 3, t->y2}, int(H), m.filas, m.columnas,
                        color);
  for (int i = 0; i < m.columnas; ++i) {
    for (int j = 0; j < m.filas; ++j) {
      // With W = 40 and H = 16, value j = 2 of element i = 1 lands at 80 right and 16 down in the
      // horizontal layout, and at 40 right and 32 down in the other.
      const punto_mundo w = horizontal ? punto_mundo{t->x2 + j * W, t->y2 - i * H}
                                       : punto_mundo{t->x2 + i * W, t->y2 - j * H};
      const punto_pantalla q = pixel(w);
      if (fuera(q)) continue;
      dibujar_caja_texto(c, f, t, f.color,
                         texto_celda_tabla(t->valores[size_t(i * 100 + j)], t->decimales), q.x, q.y,
                         relleno);
    }
  }
  for (int i = 0; i < m.columnas; ++i) {
    const elem* col = t->columnas[size_t(i)];
    if (!col) continue;
    // A coordinate part is headed by the label of its coordinates element; a column whose owner
    // has no label gets no name.
    const elem* d = dueno_de(col);
    if (!d->etiqueta) continue;
    const std::string nombre = texto_sin_igual(d->etiqueta->texto);
    poner_fuente(med, f);
    const double ancho = med.TextWidth(nombre);
    // Horizontal names are right-aligned, ending 5 units before the anchor and so 2 before the
    // grid. The others start H + 2 above the first row, because text hangs down from its position.
    const punto_mundo w = horizontal ? punto_mundo{t->x2 - ancho - 5, t->y2 - i * H}
                                     : punto_mundo{t->x2 + i * W, t->y2 + H + 2};
    const punto_pantalla q = pixel(w);
    if (!fuera(q)) dibujar_caja_texto(c, f, t, f.color, nombre, q.x, q.y, relleno);
  }
}

// ---- Grid ----

namespace {

// Counts from double bounds, capped: far origins and tiny steps must not loop for ever.
constexpr double MAX_NODOS_EJE = 5000;
// Limits the polar grid in the same way; beyond it no circles are drawn at all.
constexpr double MAX_CIRCULOS = 10000;

// The angles, as indices of multiples of da, at which the ellipse x = r cos a, y = r k sin a
// about O can reach the window widened by one unit; every index when O's rectangle holds it.
bool rango_angular(punto_mundo o, double r, double k, const ventana_mundo& v, double da,
                   int64_t& desde, int64_t& hasta, int64_t total) {
  // Dividing by the two half-axes turns the ellipse into the unit circle and the window into a
  // rectangle around or beside it. Both r and k must be positive, or the bounds would swap or
  // become infinite.
  const double x0 = (v.izquierda - 1 - o.x) / r, x1 = (v.derecha + 1 - o.x) / r;
  const double y0 = (v.abajo - 1 - o.y) / (r * k), y1 = (v.arriba + 1 - o.y) / (r * k);
  if (!(std::isfinite(x0) && std::isfinite(x1) && std::isfinite(y0) && std::isfinite(y1))) {
    return false;
  }
  if (x0 <= 0 && x1 >= 0 && y0 <= 0 && y1 >= 0) {
    desde = 0;
    hasta = total;
    return true;
  }
  // Outside the unit circle's reach altogether: nothing.
  const double cx = std::clamp(0.0, x0, x1), cy = std::clamp(0.0, y0, y1);
  // (cx, cy) is the rectangle's point nearest to the centre. If x runs from 2 to 3 and y from -1
  // to 1 it is (2, 0), too far for the circle to touch. The slack above 1 absorbs rounding.
  if (cx * cx + cy * cy > 1.0001) return false;
  // Corner angles are measured from the middle direction and wrapped to half a turn each way, so a
  // window left of O is not split where atan2 jumps. For x from -0.9 to -0.5 and y from -0.2 to
  // 0.2 the range is pi plus or minus 0.381, which with da = pi / 12 gives indices 11 to 13.
  const double centro = std::atan2((y0 + y1) / 2, (x0 + x1) / 2);
  double lo = 0, hi = 0;
  const double esquinas[4][2] = {{x0, y0}, {x0, y1}, {x1, y0}, {x1, y1}};
  for (const auto& q : esquinas) {
    double d = std::atan2(q[1], q[0]) - centro;
    while (d > NUMERO_PI) d -= 2 * NUMERO_PI;
    while (d < -NUMERO_PI) d += 2 * NUMERO_PI;
    lo = std::min(lo, d);
    hi = std::max(hi, d);
  }
  desde = int64_t(std::ceil((centro + lo) / da));
  hasta = int64_t(std::floor((centro + hi) / da));
  // False when the window falls between two neighbouring multiples of da.
  return desde <= hasta;
}

}  // namespace

// Draws grid points at multiples of the axis mark spacing: a rectangular lattice, or concentric
// ellipses for the polar system. g must hang from an axes element that itself has an origin point;
// otherwise nothing is drawn.
void dibujar_cuadricula(Lienzo& c, const elem* g, TColor color, int estilo) {
  if (!g || !g->padre1 || g->padre1->tipo != TIPO_EJES) return;
  const ejes* e = static_cast<const ejes*>(g->padre1);
  if (!e->padre1) return;
  const punto_mundo o{e->padre1->x1, e->padre1->y1};
  double hx = paso_marcas(e->unidad_x) * e->unidad_x;
  double hy = paso_marcas(e->unidad_y) * e->unidad_y;
  if (!finito(o) || !(hx > 0) || !(hy > 0) || !std::isfinite(hx) || !std::isfinite(hy)) return;
  const bool plano = es_lienzo_de_plano(c);
  const recta_dos_puntos* b = plano ? g_bordes_ventana : g_bordes_plano;
  // The border lines come in the order top, bottom, left, right, and one coordinate of each is
  // enough to form the window.
  ventana_mundo v{b[2].p1.x, b[1].p1.y, b[3].p1.x, b[0].p1.y};
  if (!plano) {
    // Off the plane canvases the points are set closer together: a scale of 2 divides both steps
    // by 4. The steps are tested again because a zero or extreme scale would spoil them.
    hx /= 2 * g_escala_dibujo;
    hy /= 2 * g_escala_dibujo;
    if (!(hx > 0) || !(hy > 0) || !std::isfinite(hx) || !std::isfinite(hy)) return;
  }
  const int32_t sistema = g_doc_actual ? g_doc_actual->sistema_coordenadas : SISTEMA_RECTANGULAR;
  if (sistema != SISTEMA_POLAR) {
    // Index of the last multiple at or before the left edge, so points stay aligned with O as the
    // window moves. With O at 0, a step of 10 and a window from -105 to 105, kx is -11 and nx is
    // 23; the break below ends the row after 100.
    const double kx = std::floor((v.izquierda - o.x) / hx);
    const double ky = std::floor((v.abajo - o.y) / hy);
    const double nx = std::ceil((v.derecha - o.x) / hx - kx) + 1;
    const double ny = std::ceil((v.arriba - o.y) / hy - ky) + 1;
    // Written as negated comparisons so that a NaN count is rejected too. A grid that is too dense
    // is left out whole, not cut short.
    if (!std::isfinite(kx) || !std::isfinite(ky) || !(nx <= MAX_NODOS_EJE) ||
        !(ny <= MAX_NODOS_EJE)) {
      return;
    }
    for (int i = 0; i < int(nx); ++i) {
      const double x = o.x + hx * (kx + i);
      if (!(x < v.derecha)) break;
      for (int j = 0; j < int(ny); ++j) {
        const double y = o.y + hy * (ky + j);
        if (!(y < v.arriba)) break;
        dibujar_punto(c, color, estilo, {x, y});
      }
    }
    return;
  }
  double da = NUMERO_PI / 12, r0 = 0, r_max = 9999;
  if (plano) {
    const ventana_mundo w = ventana_actual();
    da = NUMERO_PI / 6;
    const punto_mundo centro{(w.izquierda + w.derecha) / 2, (w.arriba + w.abajo) / 2};
    // With O outside the window the first circle is a multiple of hx near D - H: D = 1000, H = 400
    // and hx = 30 start at 600 and stop before 1400.
    const double D = distancia(centro, o), H = w.arriba - w.abajo;
    r0 = esta_en_rectangulo(w.izquierda, w.derecha, w.abajo, w.arriba, o)
             ? 0
             : hx * std::trunc((D - H) / hx);
    r_max = D + H;
  }
  const double circulos = std::ceil((r_max - r0) / hx);
  if (!std::isfinite(r0) || !(circulos >= 0) || circulos > MAX_CIRCULOS) return;
  // Stretches the circles vertically so that they cross both axes at whole steps: hx = 20 and hy =
  // 10 give 0.5, and the circle of radius 40 reaches 20 upwards.
  const double k = hy / hx;
  const ventana_mundo w = ventana_actual();
  for (int i = 0; i < int(circulos); ++i) {
    const double r = r0 + hx * i;
    if (!(r < r_max)) break;
    // Keeps neighbouring points at most 60 units apart along the circle. At r = 120 a step of pi /
    // 6 would span 62.8, so it is halved to 31.4. The finer step carries over to the larger
    // circles that follow.
    if (plano) {
      while (r * da > 60) da /= 2;
    }
    // The small addition stops a quotient such as 11.9999999999 from being floored to 11 when a
    // full turn holds 12 steps.
    const int64_t total = int64_t(std::floor(2 * NUMERO_PI / da + 1e-9));
    int64_t desde = 0, hasta = total;
    // A zero radius skips the range computation, which divides by r.
    if (r > 0 && !rango_angular(o, r, k, w, da, desde, hasta, total)) continue;
    if (hasta - desde > 1000000) continue;
    for (int64_t j = desde; j <= hasta; ++j) {
      const double a = double(j) * da;
      dibujar_punto(c, color, estilo, {o.x + r * std::cos(a), o.y + r * k * std::sin(a)});
    }
  }
}

// ---- Axis numbers, the regular-polygon preview, the calculator tags ----

void dibujar_numero_eje(Lienzo& c, double valor, punto_mundo p) {
  const punto_pantalla q = pixel(p);
  if (fuera(q) || !std::isfinite(valor)) return;
  // Starts from a fresh font so that no attribute of the previous painter's font carries over.
  c.fuente = fuente_lienzo{};
  c.fuente.nombre = "MS Sans Serif";
  c.fuente.tamano = 8;
  // On a white background the numbers are red; on another they follow the colour of the number
  // font.
  c.fuente.color = color_fondo_actual() == BLANCO ? ROJO : g_formulario->fuente_numeros.color;
  c.FondoTexto(-1);
  c.TextOut(q.x, q.y, valor >= 1e7 ? formato_cientifico_breve(valor) : formato_general(valor));
}

void dibujar_vista_poligono_regular(Lienzo& c, int n, int k, punto_mundo centro,
                                    punto_mundo vertice, TColor color, int estilo) {
  if (n <= 0 || n > 1000 || !finito(centro) || !finito(vertice)) return;
  // Angle between consecutive vertices. With n = 5 and k = 2 it is 144 degrees, which joins every
  // second corner and draws the star; k = 1 gives the convex polygon.
  const double a = 2 * NUMERO_PI * k / n;
  std::vector<punto_mundo> v{vertice};
  // Each vertex is turned from the original one, not from the previous, so rounding does not
  // accumulate. The list has n + 1 points, and the last returns to the start to close the outline.
  for (int i = 1; i <= n; ++i) v.push_back(girar_punto(i * a, vertice, centro));
  for (int i = 1; i <= n; ++i) dibujar_segmento(c, color, estilo, v[size_t(i - 1)], v[size_t(i)]);
  const datos_formulario& f = *g_formulario;
  for (int i = 1; i <= n; ++i)
    dibujar_punto(c, f.colores_clase[CLASE_PUNTO], f.estilos_clase[CLASE_PUNTO], v[size_t(i)]);
  const punto_pantalla q = pixel(centro);
  if (fuera(q)) return;
  c.fuente = fuente_lienzo{};
  c.fuente.nombre = "MS Sans Serif";
  c.fuente.tamano = 14;
  c.fuente.color = f.color_seleccion;
  c.FondoTexto(-1);
  // The tag at the centre reads 5 for a plain pentagon and 5/2 for its star.
  c.TextOut(q.x, q.y, k == 1 ? std::to_string(n) : std::to_string(n) + "/" + std::to_string(k));
}

// Marks the elements taking part in a calculation directly on the screen's surface, boxing each
// one and tagging operands with letters and functions with f1, f2 and so on. Without that surface
// it does nothing.
void dibujar_etiquetas_calculo() {
  if (!g_mapas_bits[0]) return;
  Lienzo& c = *g_mapas_bits[0];
  const datos_formulario& f = *g_formulario;
  // Replaces the font of c, so both loops must set the element's font again before measuring the
  // next text.
  auto etiqueta_en = [&](const std::string& t, punto_mundo p) {
    const punto_pantalla q = pixel(p);
    if (fuera(q)) return;
    aplicar_tfont(c.fuente, f.fuente_etiquetas_calculo);
    c.fuente.color = f.color_seleccion;
    c.FondoTexto(-1);
    c.TextOut(q.x, q.y, t);
  };
  const int operandos = contar_lista(g_operandos_calculo);
  // Each operand needs its own letter from LETRAS_MEDIDA, so those past the last letter get no
  // mark.
  for (int k = 0; k < operandos && k < MAX_LETRAS_MEDIDA; ++k) {
    const elem* e = g_operandos_calculo[size_t(k)];
    const bool parte = e->tipo == TIPO_COORDENADA_X || e->tipo == TIPO_COORDENADA_Y;
    const elem* d = dueno_de(e);
    // Skipping does not shift the letters: k still advances, so the third operand keeps the third
    // letter even if the second is internal.
    if (e->visible == VISIBLE_INTERNO || (parte && d->visible == VISIBLE_INTERNO)) continue;
    poner_fuente(c, fuente_de(d));
    std::string valor;
    if (!e->definido || e->param1 == VALOR_INDEFINIDO) {
      valor = texto_mensaje(1092);
    } else {
      valor = formato_fijo(e->x1, d->decimales);
      if (e->medida >= MEDIDA_LONGITUD && e->medida <= MEDIDA_ANGULO) {
        valor += ' ';
        valor += texto_unidad(e);
      }
    }
    const double hw = c.TextHeight("Wg");
    // Right edge of the box, with text widths used as world units: an anchor at 10, a value 40
    // wide and a label 20 wide give 70. The value is rebuilt here as dibujar_numero composes it,
    // so a change of format there must be repeated.
    double R = e->x2 + c.TextWidth(valor);
    if (e->etiqueta) R += c.TextWidth(e->etiqueta->texto);
    dibujar_rectangulo(c, f.color_seleccion, ESTILO_LINEA_NORMAL, {e->x2 - 1, e->y2},
                       {R, e->y2 - hw});
    // The cast matters because tolower is undefined for negative char values.
    const char letra = char(std::tolower(static_cast<unsigned char>(LETRAS_MEDIDA[size_t(k)])));
    // A coordinate part gets its letter under the box, since its neighbour may stand to the right;
    // other operands get it 4 units beyond the right edge.
    etiqueta_en(std::string(1, letra),
                parte ? punto_mundo{e->x2, e->y2 - hw} : punto_mundo{R + 4, e->y2 + 2});
  }
  const int funciones = contar_lista(g_funciones_calculo);
  for (int i = 0; i < funciones; ++i) {
    const elem* e = g_funciones_calculo[size_t(i)];
    if (e->visible == VISIBLE_INTERNO) continue;
    poner_fuente(c, fuente_de(e));
    // The label wins over the expression, as in dibujar_funcion. The type test guards the cast,
    // and an element of another type without a label is boxed with empty text.
    const std::string s = e->etiqueta ? e->etiqueta->texto
                          : (e->tipo == TIPO_CALCULO || e->tipo == TIPO_FUNCION)
                              ? texto_expresion(static_cast<const funcion*>(e))
                              : std::string{};
    const double hw = c.TextHeight("Wg");
    const double R = e->x2 + c.TextWidth(s);
    dibujar_rectangulo(c, f.color_seleccion, ESTILO_LINEA_NORMAL, {e->x2 - 1, e->y2},
                       {R, e->y2 - hw});
    std::string marca(1, 'f');
    // The number is the position in the list, so an internal function that was skipped still uses
    // one up.
    marca += std::to_string(i + 1);
    etiqueta_en(marca, {R + 4, e->y2});
  }
}
