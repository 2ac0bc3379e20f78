// Painters of points, lines, polygons, circles, arcs, angle marks, axes, conics and loci.
#include "view/pintores.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

#include "model/conicas.h"
#include "model/documento.h"
#include "model/formulario.h"
#include "model/intersecciones.h"
#include "model/lugares.h"
#include "model/unidades.h"
#include "view/lugares_curvas.h"
#include "view/pintores_texto.h"
#include "view/textos.h"
#include "view/vista.h"

// Null except while a caller has lent its canvas for a printed point; dibujar_punto_impresora does
// nothing while it is null.
Lienzo* g_lienzo_impresora = nullptr;

namespace {

constexpr double DOS_PI = 2 * NUMERO_PI;

bool finito(punto_mundo p) { return std::isfinite(p.x) && std::isfinite(p.y); }

bool fuera(punto_pantalla p) { return p.x == PIXEL_FUERA && p.y == PIXEL_FUERA; }

punto_pantalla pixel(punto_mundo p) { return mundo_a_pantalla(p.x, p.y); }

bool en_ventana(punto_mundo p) {
  const ventana_mundo v = ventana_actual();
  return esta_en_rectangulo(v.izquierda, v.derecha, v.abajo, v.arriba, p);
}

// The plane is a square centred on the world origin: a tamano_plano of 2000 covers -1000 to 1000
// on both axes.
bool en_plano(punto_mundo p) {
  const double h = g_formulario->tamano_plano / 2;
  return esta_en_rectangulo(-h, h, -h, h, p);
}

// A world length times the scale as a whole number of pixels, truncated and kept small enough
// for the canvas's arithmetic.
int64_t pixeles_truncados(double v) {
  if (!std::isfinite(v)) return 0;
  return static_cast<int64_t>(std::trunc(std::clamp(v, -1e9, 1e9)));
}

int a_int(int64_t v) { return static_cast<int>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); }

bool estilo_de_linea(int estilo) { return estilo >= -2 && estilo <= 4 && estilo != 0; }

void trazo(Lienzo& c, punto_pantalla a, punto_pantalla b) {
  c.MoveTo(a.x, a.y);
  c.LineTo(b.x, b.y);
}

}  // namespace

// The four edges have a fixed order that callers rely on: dibujar_ejes takes the length of edge 0
// as the width and that of edge 2 as the height.
const recta_dos_puntos* bordes_de_recorte(const Lienzo& c) {
  return es_lienzo_de_plano(c) ? g_bordes_ventana : g_bordes_plano;
}

// A wide pen lives in the caller's optional, so the caller must keep it until the strokes are
// done. The brush is always reset to null, even when the style is refused, so a caller wanting a
// fill has to set the brush after this call.
bool preparar_lapiz(Lienzo& c, TColor color, int estilo,
                    std::optional<lapiz_solido_temporal>& ancho) {
  c.pincel.color = color_fondo_actual();
  c.pincel.estilo = PINCEL_NULO;
  switch (estilo) {
    case ESTILO_LINEA_NORMAL:
    case ESTILO_LINEA_PUNTEADA:
    case ESTILO_LINEA_RAYA_PUNTO:
      c.lapiz.color = color;
      c.lapiz.ancho = 1;
      c.lapiz.estilo = estilo == ESTILO_LINEA_NORMAL     ? LAPIZ_SOLIDO
                       : estilo == ESTILO_LINEA_PUNTEADA ? LAPIZ_PUNTEADO
                                                         : LAPIZ_RAYA_PUNTO;
      return true;
    case ESTILO_LINEA_GRUESA:
    case ESTILO_RESALTE: ancho.emplace(c, color, 3); return true;
    case ESTILO_RESALTE_GRUESO: ancho.emplace(c, color, 5); return true;
    default: return false;
  }
}

// ---- Points ----

void dibujar_punto(Lienzo& c, TColor color, int estilo, punto_mundo p) {
  // The centre alone decides: a point just outside the window is dropped even if part of its mark
  // would reach inside.
  if (!finito(p) || !en_ventana(p)) return;
  const punto_pantalla q = pixel(p);
  if (fuera(q)) return;
  const int x = q.x, y = q.y;
  c.lapiz.color = color;
  c.lapiz.estilo = LAPIZ_SOLIDO;
  c.lapiz.ancho = 1;
  c.pincel.estilo = PINCEL_SOLIDO;
  c.pincel.color = color;
  // The boxes are 3 units wide for a normal point, 5 for a big one or a ring and 7 for the halo,
  // so the halo stands out one unit around the largest mark.
  switch (estilo) {
    case ESTILO_PUNTO_NORMAL: c.Rectangle(x - 1, y - 1, x + 2, y + 2); break;
    case ESTILO_PUNTO_GRANDE: c.Ellipse(x - 2, y - 2, x + 3, y + 3); break;
    case ESTILO_PUNTO_ANILLO:
      // The ring is an ellipse filled with the background colour, so it hides whatever was drawn
      // beneath it.
      c.pincel.color = color_fondo_actual();
      c.Ellipse(x - 2, y - 2, x + 3, y + 3);
      break;
    case ESTILO_PUNTO_CRUZ:
      c.MoveTo(x - 2, y - 2);
      c.LineTo(x + 3, y + 3);
      c.MoveTo(x - 2, y + 2);
      c.LineTo(x + 3, y - 3);
      break;
    case ESTILO_RESALTE:
    case ESTILO_RESALTE_GRUESO: c.Ellipse(x - 3, y - 3, x + 4, y + 4); break;
    default: break;
  }
}

void dibujar_punto_impresora(TColor color, int estilo, punto_mundo p) {
  Lienzo* c = g_lienzo_impresora;
  if (!c || !finito(p)) return;
  const punto_pantalla q = pixel(p);
  if (fuera(q)) return;
  const int x = q.x, y = q.y;
  // The half size follows the resolution: at 600 dots per inch e is 600 / 72 = 8, which makes the
  // ellipse box 17 dots wide. Below 72 it becomes 0, and the ellipse box is then a single dot
  // wide.
  const int e = std::clamp(c->PuntosPorPulgada() / 72, 0, 1000);
  c->lapiz.color = color;
  c->lapiz.estilo = LAPIZ_SOLIDO;
  c->lapiz.ancho = 1;
  c->pincel.estilo = PINCEL_SOLIDO;
  c->pincel.color = color;
  switch (estilo) {
    case ESTILO_PUNTO_NORMAL: c->Rectangle(x - e + 1, y - e + 1, x + e, y + e); break;
    case ESTILO_PUNTO_GRANDE: c->Ellipse(x - e, y - e, x + e + 1, y + e + 1); break;
    case ESTILO_PUNTO_ANILLO:
      c->pincel.color = color_fondo_actual();
      c->Ellipse(x - e, y - e, x + e + 1, y + e + 1);
      break;
    case ESTILO_PUNTO_CRUZ:
      c->MoveTo(x - e, y - e);
      c->LineTo(x + e + 1, y + e + 1);
      c->MoveTo(x - e, y + e);
      c->LineTo(x + e + 1, y - e - 1);
      break;
    default: break;  // no halo on paper
  }
}

// ---- Segments, lines and rays ----

int segmento_visible(const Lienzo& c, punto_mundo a, punto_mundo b) {
  if (!finito(a) || !finito(b)) return 0;
  // One end in the window is enough. With both ends outside, the segment can still pass through,
  // so it is tested against each clipping edge.
  if (en_ventana(a) || en_ventana(b)) return 1;
  const recta_dos_puntos* r = bordes_de_recorte(c);
  punto_mundo x;
  for (int i = 0; i < 4; ++i)
    if (interseccion_segmentos(a, b, r[i].p1, r[i].p2, x)) return 1;
  return 0;
}

// Each end outside the plane moves to the nearest crossing with the plane's border. Both ends are
// cut from copies of the original segment, so moving a does not affect b. With borders at -1000
// and 1000, (-1500, 0) to (1500, 0) becomes (-1000, 0) to (1000, 0). An end with no crossing stays
// where it is.
void recortar_segmento_plano(punto_mundo& a, punto_mundo& b) {
  const punto_mundo a0 = a, b0 = b;
  auto mover = [&](punto_mundo& extremo) {
    if (en_plano(extremo)) return;
    const punto_mundo origen = extremo;
    bool hay = false;
    punto_mundo mejor{};
    for (const recta_dos_puntos& r : g_bordes_plano) {
      punto_mundo x;
      if (!interseccion_segmentos(a0, b0, r.p1, r.p2, x)) continue;
      if (!hay || distancia(x, origen) < distancia(mejor, origen)) mejor = x;
      hay = true;
    }
    if (hay) extremo = mejor;
  };
  mover(a);
  mover(b);
}

void dibujar_segmento(Lienzo& c, TColor color, int estilo, punto_mundo a, punto_mundo b) {
  if (!estilo_de_linea(estilo) || !segmento_visible(c, a, b)) return;
  // Cutting comes before the change to pixels, so a long segment with far ends still gets usable
  // coordinates instead of the off-drawing pixel that ends the drawing below.
  recortar_segmento_plano(a, b);
  const punto_pantalla pa = pixel(a), pb = pixel(b);
  if (fuera(pa) || fuera(pb)) return;
  std::optional<lapiz_solido_temporal> ancho;
  if (!preparar_lapiz(c, color, estilo, ancho)) return;
  trazo(c, pa, pb);
  // The end pixel is painted on its own, so it is coloured whether or not LineTo includes its last
  // point.
  c.SetPixel(pb.x, pb.y, color);
}

void dibujar_recta(Lienzo& c, TColor color, int estilo, punto_mundo a, punto_mundo b) {
  if (!finito(a) || !finito(b)) return;
  // Two equal points give no direction, so the line is taken as vertical: (2, 3) twice becomes (2,
  // 3) and (2, 4).
  if (a.x == b.x && a.y == b.y) b.y = a.y + 1;
  const recta_dos_puntos* r = bordes_de_recorte(c);
  punto_mundo A = a, B = b, x;
  bool alguno = false;
  for (int i = 0; i < 3; ++i) {
    if (!interseccion_segmento_recta(r[i].p1, r[i].p2, a, b, x)) continue;
    if (!alguno) {
      A = x;
      alguno = true;
      continue;
    }
    B = x;
    // A line through a corner meets two edges at almost the same place. A second crossing within 4
    // units of the first is therefore not accepted as the other end, and the search goes on to the
    // next edge.
    if (distancia(A, B) > 4) {
      dibujar_segmento(c, color, estilo, A, B);
      return;
    }
  }
  // The last edge is needed only when the first three gave no two crossings far enough apart. With
  // no crossing on those three, nothing is drawn.
  if (interseccion_segmento_recta(r[3].p1, r[3].p2, a, b, x)) B = x;
  if (alguno) dibujar_segmento(c, color, estilo, A, B);
}

void dibujar_semirecta(Lienzo& c, TColor color, int estilo, punto_mundo origen,
                       punto_mundo direccion) {
  if (!finito(origen) || !finito(direccion)) return;
  if (origen.x == direccion.x && origen.y == direccion.y) direccion.y = origen.y + 1;
  const recta_dos_puntos* r = bordes_de_recorte(c);
  // The defaults describe a ray that meets no edge: the stretch from its origin to its direction
  // point, which dibujar_segmento then draws or drops.
  punto_mundo B = origen, A = direccion, x;
  bool alguno = false;
  for (int i = 0; i < 4; ++i) {
    if (!interseccion_segmento_semirecta(r[i].p1, r[i].p2, origen, direccion, x)) continue;
    if (!alguno) {
      A = x;
      alguno = true;
      continue;
    }
    B = x;
    // Two crossings well apart mean that the ray passes right through, and the piece between them
    // is drawn. With a single crossing, B is still the origin and the piece runs from there to the
    // edge.
    if (distancia(A, B) > 4) {
      dibujar_segmento(c, color, estilo, B, A);
      return;
    }
  }
  // Two edges met at the same corner count as one crossing, so the piece goes back to starting at
  // the origin instead of shrinking to a dot.
  if (distancia(A, B) < 0.0001) B = origen;
  dibujar_segmento(c, color, estilo, B, A);
}

// ---- Polygons ----

namespace {

// The polygon cut to the plane square widened by one unit (Sutherland-Hodgman), so far
// vertices do not turn into the off-drawing pixel and change the fill's shape.
std::vector<punto_mundo> recortar_poligono_plano(std::vector<punto_mundo> p) {
  const double h = g_formulario->tamano_plano / 2 + 1;
  // Each call cuts the polygon by one side and replaces p, so the next cut works on the result.
  // For every edge, a is kept if it is inside, and the crossing is added when a and b lie on
  // different sides; the index wraps to include the closing edge.
  auto cortar = [&](auto dentro, auto cruce) {
    std::vector<punto_mundo> r;
    const size_t n = p.size();
    for (size_t i = 0; i < n; ++i) {
      const punto_mundo a = p[i], b = p[(i + 1) % n];
      const bool da = dentro(a), db = dentro(b);
      if (da) r.push_back(a);
      if (da != db) r.push_back(cruce(a, b));
    }
    p = std::move(r);
  };
  auto en_x = [](punto_mundo a, punto_mundo b, double x) {
    // The divisor cannot be zero, because cruce runs only when a and b are on different sides of
    // the limit and so differ in x. The same holds for y in en_y.
    const double t = (x - a.x) / (b.x - a.x);
    return punto_mundo{x, a.y + t * (b.y - a.y)};
  };
  auto en_y = [](punto_mundo a, punto_mundo b, double y) {
    const double t = (y - a.y) / (b.y - a.y);
    return punto_mundo{a.x + t * (b.x - a.x), y};
  };
  cortar([&](punto_mundo q) { return q.x >= -h; },
         [&](punto_mundo a, punto_mundo b) { return en_x(a, b, -h); });
  cortar([&](punto_mundo q) { return q.x <= h; },
         [&](punto_mundo a, punto_mundo b) { return en_x(a, b, h); });
  cortar([&](punto_mundo q) { return q.y >= -h; },
         [&](punto_mundo a, punto_mundo b) { return en_y(a, b, -h); });
  cortar([&](punto_mundo q) { return q.y <= h; },
         [&](punto_mundo a, punto_mundo b) { return en_y(a, b, h); });
  return p;
}

}  // namespace

void dibujar_poligono(Lienzo& c, const poligono* p, TColor color, int estilo, TColor relleno) {
  if (!p) return;
  // The count is held between zero and the sides really present, so the loops below cannot run
  // past lados.
  const size_t n = size_t(std::clamp<int64_t>(p->num_vertices, 0, int64_t(p->lados.size())));
  if (relleno >= 0) {
    std::vector<punto_mundo> v;
    // The fill takes its corners from the first parent of each side, leaving out missing or
    // non-finite ones, while the outline further down uses the end points stored in the sides.
    for (size_t i = 0; i < n; ++i) {
      const elem* q = p->lados[i].padre1;
      if (q && finito({q->x1, q->y1})) v.push_back({q->x1, q->y1});
    }
    v = recortar_poligono_plano(std::move(v));
    // Cutting can leave fewer than three corners, for example when the whole polygon is outside
    // the plane; there is then no area to fill.
    if (v.size() >= 3) {
      std::vector<punto_lienzo> pts;
      for (punto_mundo q : v) {
        const punto_pantalla s = pixel(q);
        pts.push_back({s.x, s.y});
      }
      const lapiz_lienzo antes = c.lapiz;
      // The fill is painted without a border, since the sides are drawn afterwards with their own
      // style. The pen is put back as it was.
      c.lapiz.estilo = LAPIZ_NULO;
      c.pincel.estilo = PINCEL_SOLIDO;
      c.pincel.color = relleno;
      c.Polygon(pts);
      c.lapiz = antes;
    }
  }
  for (size_t i = 0; i < n; ++i) {
    const elem& l = p->lados[i];
    dibujar_segmento(c, color, estilo, {l.x1, l.y1}, {l.x2, l.y2});
  }
}

// ---- Circles and arcs ----

punto_mundo punto_medio_arco(punto_mundo a, punto_mundo b, punto_mundo c) {
  // The middle of the chord is pushed out from the centre to the circle, which always gives the
  // shorter arc. With centre (0, 0), A at (10, 0) and B at (0, 10), the chord's middle (5, 5)
  // moves to about (7.07, 7.07).
  const double r = distancia(c, b);
  punto_mundo m = punto_medio(a, b);
  // A and B opposite: either half will do; take the one a quarter turn counter-clockwise of A.
  if (distancia(m, c) < 1e-12 * std::max(1.0, r)) m = girar_punto(NUMERO_PI / 2, a, c);
  const double d = distancia(m, c);
  if (!(d > 0)) return b;
  return {c.x + (m.x - c.x) * r / d, c.y + (m.y - c.y) * r / d};
}

namespace {

bool fuera_del_disco(const Lienzo& c, punto_mundo centro, double radio) {
  punto_mundo dc;
  double dr;
  centro_y_radio_visible(c, dc, dr);
  // The circle is rejected when even its nearest reach misses the visible disc: a centre 500 away
  // with radius 450 comes within 50, which counts as visible for a disc of radius 100. The
  // negation also rejects NaN.
  return !(distancia(centro, dc) - radio < dr);
}

// The box (x - m, y - m) to (x + m + 1, y + m + 1) around a pixel, in the canvas's range.
void elipse_caja(Lienzo& c, punto_pantalla q, int64_t m) {
  c.Ellipse(a_int(q.x - m), a_int(q.y - m), a_int(q.x + m + 1), a_int(q.y + m + 1));
}

}  // namespace

void dibujar_arco_poligonal(Lienzo& c, TColor color, punto_mundo s, punto_mundo m, punto_mundo e,
                            punto_mundo o) {
  double en_m = 0;
  if (!angulo_orientado(s, m, e, en_m)) en_m = 0;
  // The ends are ordered so that turning from s to e about o passes m. With s at 0, m at 90 and e
  // at 180 degrees, the oriented angle at m is 270, so the order stays; with s and e exchanged it
  // is 90 and they are swapped.
  if (en_m <= NUMERO_PI) std::swap(s, e);
  double a = 0;
  if (!angulo_orientado(s, o, e, a)) return;
  const double r = distancia(o, s);
  if (!std::isfinite(r)) return;
  const double largo = a * r;
  // The step grows with the radius: for r = 500 it is 11 units, so a half turn of about 1571 units
  // gets 142 + 2 = 144 pieces. The cap of 100000 bounds the loop for huge arcs.
  const double paso = std::trunc(r * 0.02) + 1;
  const double piezas = std::min(std::trunc(largo / paso) + 2, 100000.0);
  if (!(piezas >= 2)) return;
  const int n = static_cast<int>(piezas);
  punto_mundo ultimo = s;
  punto_pantalla q = pixel(s);
  c.MoveTo(q.x, q.y);
  for (int i = 0; i < n; ++i) {
    // Every point is turned from s by its full angle, not from the point before, so rounding
    // errors do not add up.
    const punto_mundo p = girar_punto(i * a / n, s, o);
    // Points within 5 units of the last one drawn are skipped to save strokes; the end point is
    // drawn after the loop in any case.
    if (distancia(p, ultimo) > 5) {
      q = pixel(p);
      c.LineTo(q.x, q.y);
      ultimo = p;
    }
  }
  q = pixel(e);
  c.LineTo(q.x, q.y);
  c.SetPixel(q.x, q.y, color);
}

void dibujar_circunferencia_grande(Lienzo& c, TColor color, punto_mundo centro, double radio) {
  punto_mundo dc;
  double dr;
  centro_y_radio_visible(c, dc, dr);
  punto_mundo x1, x2;
  // interseccion_circunferencias takes each circle as a point on it and its centre, so a point to
  // the right of each centre stands in for the radius.
  const punto_mundo en_circ{centro.x + radio, centro.y};
  const punto_mundo en_disco{dc.x + dr, dc.y};
  const int n = interseccion_circunferencias(en_circ, centro, en_disco, dc, x1, x2);
  if (n < 2) {
    // World units on both sides, so a circle inside the disc shows at any scale.
    if (dr > radio) {
      const punto_pantalla q = pixel(centro);
      const double f = radio * g_escala_dibujo;
      c.Ellipse(a_int(pixeles_truncados(q.x - f)), a_int(pixeles_truncados(q.y - f)),
                a_int(pixeles_truncados(q.x + f + 1)), a_int(pixeles_truncados(q.y + f + 1)));
    }
    return;
  }
  // A circle larger than the visible disc can have less than half of its turn inside it, so the
  // shorter arc between the two crossings is the part on view.
  const punto_mundo m = punto_medio_arco(x2, x1, centro);
  dibujar_arco_poligonal(c, color, x2, m, x1, centro);
}

void dibujar_circunferencia(Lienzo& c, TColor color, int estilo, punto_mundo centro,
                            punto_mundo punto, TColor relleno) {
  // A filled circle always gets the normal thin outline; the element's own line style appears when
  // the line pass draws it again without a fill.
  if (relleno >= 0) estilo = ESTILO_LINEA_NORMAL;
  if (!estilo_de_linea(estilo) || !finito(centro) || !finito(punto)) return;
  const double r = distancia(centro, punto);
  if (!std::isfinite(r) || fuera_del_disco(c, centro, r)) return;
  const punto_pantalla q = pixel(centro);
  const int64_t m = redondear_entero(r * g_escala_dibujo);
  // A radius that rounds to zero pixels still leaves one pixel, so a tiny circle does not vanish.
  if (m <= 0) {
    c.SetPixel(q.x, q.y, color);
    return;
  }
  std::optional<lapiz_solido_temporal> ancho;
  preparar_lapiz(c, color, estilo, ancho);
  if (relleno >= 0) {
    // This has to come after preparar_lapiz, which sets the brush to null.
    c.pincel.color = relleno;
    c.pincel.estilo = PINCEL_SOLIDO;
  }
  const bool ancha = estilo == ESTILO_LINEA_GRUESA || estilo < 0;
  // Past these radii, in world units, the circle is drawn as the arc within the visible disc. The
  // limit is lower for thick lines and halos. The centre's pixel is checked only for smaller
  // circles, since a large one can be on view with its centre far off.
  if (r > (ancha ? 1999 : 3999)) {
    dibujar_circunferencia_grande(c, color, centro, r);
  } else if (!fuera(q)) {
    elipse_caja(c, q, m);
  }
}

void dibujar_arco_grande(Lienzo& c, TColor color, punto_mundo o, punto_mundo p1, punto_mundo p2,
                         punto_mundo p3, double radio) {
  punto_mundo dc;
  double dr;
  centro_y_radio_visible(c, dc, dr);
  punto_mundo x1, x2;
  const int n = interseccion_circunferencias(p1, o, {dc.x + dr, dc.y}, dc, x1, x2);
  // A crossing of the full circle with the visible disc counts only if it lies on the arc itself.
  const bool en1 = n >= 1 && esta_en_arco(p1, p2, p3, x1);
  const bool en2 = n >= 2 && esta_en_arco(p1, p2, p3, x2);
  const bool p1_dentro = distancia(p1, dc) < dr, p3_dentro = distancia(p3, dc) < dr;
  auto pieza = [&](punto_mundo a, punto_mundo b) {
    dibujar_arco_poligonal(c, color, a, punto_medio_arco(a, b, o), b, o);
  };
  if ((en1 || en2) && radio >= dr) {
    if (en1 && en2) {
      // With both crossings on the arc and p1 outside, the visible part lies between the
      // crossings. With p1 inside, the arc leaves the disc and comes back, so there are two
      // pieces, each joining an end to its crossing; closeness to x1 decides the pairing.
      if (!p1_dentro) {
        pieza(x2, x1);
      } else if (distancia(p1, x1) <= distancia(p3, x1)) {
        pieza(p1, x1);
        pieza(p3, x2);
      } else {
        pieza(p3, x1);
        pieza(p1, x2);
      }
    } else {
      const punto_mundo x = en1 ? x1 : x2;
      // With one crossing the visible piece runs from the end that is inside the disc to that
      // crossing.
      pieza(p1_dentro ? p1 : p3, x);
    }
    return;
  }
  if (p1_dentro || p3_dentro) dibujar_arco_poligonal(c, color, p3, p2, p1, o);
}

void dibujar_arco(Lienzo& c, TColor color, int estilo, punto_mundo p1, punto_mundo p2,
                  punto_mundo p3) {
  if (!estilo_de_linea(estilo) || !finito(p1) || !finito(p2) || !finito(p3)) return;
  punto_mundo o;
  if (!circuncentro(p1, p2, p3, o)) return;
  const double r = distancia(o, p1);
  if (!std::isfinite(r) || fuera_del_disco(c, o, r)) return;
  std::optional<lapiz_solido_temporal> ancho;
  preparar_lapiz(c, color, estilo, ancho);
  // Only arcs of at most 9 world units in radius use the canvas's Arc; larger ones are built from
  // short strokes.
  if (r > 9) {
    dibujar_arco_grande(c, color, o, p1, p2, p3, r);
    return;
  }
  const punto_pantalla q = pixel(o);
  if (fuera(q)) return;
  const int64_t m = redondear_entero(r * g_escala_dibujo);
  double en_medio = 0;
  if (!angulo_orientado(p3, p2, p1, en_medio)) en_medio = 0;
  const punto_pantalla a = pixel(p1), b = pixel(p3);
  // The start and end change places according to the side on which p2 lies, so that the arc passes
  // through p2, by the same angle test as in dibujar_arco_poligonal.
  const punto_pantalla desde = en_medio > NUMERO_PI ? b : a, hasta = en_medio > NUMERO_PI ? a : b;
  c.Arc(a_int(q.x - m), a_int(q.y - m), a_int(q.x + m + 1), a_int(q.y + m + 1), desde.x, desde.y,
        hasta.x, hasta.y);
}

// ---- Angle marks ----

void dibujar_marca_angulo(Lienzo& c, TColor color, int estilo, punto_mundo fin, punto_mundo vertice,
                          punto_mundo inicio, double radio) {
  if (!finito(fin) || !finito(vertice) || !finito(inicio)) return;
  // The radius becomes pixels here and is capped at 10000; a NaN passes through the minimum and is
  // caught by the next test.
  const double R = std::min(radio * g_escala_dibujo, 10000.0);
  if (!std::isfinite(R)) return;
  const double s = g_escala_dibujo;
  double radios[3];
  int n = 0;
  // The gaps between arcs scale with the drawing. With R = 20 and a scale of 2, the double mark
  // has radii 24 and 18, the triple one 20, 26 and 14, and the halo 22 and 18, one on each side of
  // a single arc.
  switch (estilo) {
    case ESTILO_ANGULO_UN_ARCO: radios[n++] = R; break;
    case ESTILO_ANGULO_DOS_ARCOS:
      radios[n++] = R + 2 * s;
      radios[n++] = R - s;
      break;
    case ESTILO_ANGULO_TRES_ARCOS:
      radios[n++] = R;
      radios[n++] = R + 3 * s;
      radios[n++] = R - 3 * s;
      break;
    case ESTILO_RESALTE:
    case ESTILO_RESALTE_GRUESO:
      radios[n++] = R - s;
      radios[n++] = R + s;
      break;
    default: return;
  }
  const punto_pantalla v = pixel(vertice);
  if (fuera(v)) return;
  // An arm point too far for pixels still gives its radial: a point along it that fits.
  auto radial = [&](punto_mundo p) {
    punto_pantalla q = pixel(p);
    if (!fuera(q)) return q;
    const double d = distancia(vertice, p);
    if (!(d > 0) || !std::isfinite(d)) return v;
    return pixel(
        {vertice.x + (p.x - vertice.x) / d * 1e6, vertice.y + (p.y - vertice.y) / d * 1e6});
  };
  const punto_pantalla a = radial(inicio), b = radial(fin);
  c.pincel.color = color_fondo_actual();
  c.pincel.estilo = PINCEL_NULO;
  c.lapiz.color = color;
  c.lapiz.estilo = LAPIZ_SOLIDO;
  if (estilo > 0) c.lapiz.ancho = 1;
  const double cx = double(v.x) + 1, cy = double(v.y) + 1;
  for (int i = 0; i < n; ++i) {
    const double r = radios[i];
    c.Arc(a_int(pixeles_truncados(cx - r)), a_int(pixeles_truncados(cy - r)),
          a_int(pixeles_truncados(cx + r)), a_int(pixeles_truncados(cy + r)), a.x, a.y, b.x, b.y);
  }
}

// ---- Axes ----

void dibujar_marca_x(Lienzo& c, punto_mundo p) {
  const punto_pantalla q = pixel(p);
  if (fuera(q)) return;
  c.MoveTo(q.x, q.y - 1);
  c.LineTo(q.x, q.y + 2);
}

void dibujar_marca_y(Lienzo& c, punto_mundo p) {
  const punto_pantalla q = pixel(p);
  if (fuera(q)) return;
  c.MoveTo(q.x - 1, q.y);
  c.LineTo(q.x + 2, q.y);
}

namespace {

// Ticks from start every paso along one axis, count + 1 of them, the origin skipped. The
// count is taken in double and capped: a far origin or a tiny step would loop for ever.
template <class F>
void marcas(double inicio, double paso, double cuenta, double origen, F&& marcar) {
  if (!std::isfinite(inicio) || !std::isfinite(cuenta) || !(paso > 0)) return;
  const int64_t n = int64_t(std::clamp(cuenta, 0.0, 10000.0));
  for (int64_t i = 0; i <= n; ++i) {
    // Each place is computed from the start instead of by repeated adding, so the ticks do not
    // drift along a long axis.
    const double v = inicio + double(i) * paso;
    if (std::isfinite(v) && std::fabs(v - origen) > 0.0001) marcar(v);
  }
}

}  // namespace

void dibujar_ejes(Lienzo& c, const ejes* e, TColor color, int estilo) {
  if (!e || !e->padre1) return;
  const punto_mundo o{e->padre1->x1, e->padre1->y1};
  if (!finito(o)) return;
  // sx counts units per tick and tx is the same step in world units: a step of 5 with a unit of 10
  // puts a tick every 50 world units, and the number drawn beside the first one is 5.
  const double sx = paso_marcas(e->unidad_x), sy = paso_marcas(e->unidad_y);
  const double tx = sx * e->unidad_x, ty = sy * e->unidad_y;
  const punto_mundo fx = e->eje_x ? punto_mundo{e->eje_x->x2, e->eje_x->y2} : o;
  const punto_mundo fy = e->eje_y ? punto_mundo{e->eje_y->x2, e->eje_y->y2} : o;
  if (e->eje_x) dibujar_recta(c, color, estilo, o, fx);
  if (e->eje_y) dibujar_recta(c, color, estilo, o, fy);
  // A unit that is not positive and finite has no tick step: no numbers, no ticks.
  const bool con_x = sx > 0 && std::isfinite(tx) && tx > 0;
  const bool con_y = sy > 0 && std::isfinite(ty) && ty > 0;
  if (es_lienzo_de_plano(c)) {
    if (con_x) dibujar_numero_eje(c, sx, {o.x + tx - 2, o.y - 4});
    if (con_y) dibujar_numero_eje(c, sy, {o.x + 4, o.y + ty + 8});
  }
  c.lapiz.color = g_formulario->colores_clase[CLASE_SEGMENTO];
  c.lapiz.estilo = LAPIZ_SOLIDO;
  c.lapiz.ancho = 1;
  c.pincel.estilo = PINCEL_NULO;
  const recta_dos_puntos* r = bordes_de_recorte(c);
  punto_mundo p;
  if (con_x && e->eje_x && interseccion_segmento_recta(r[2].p1, r[2].p2, o, fx, p)) {
    const double ancho = distancia(r[0].p1, r[0].p2);
    // The first tick is moved to a whole number of steps from the origin. With o.x = 30, the edge
    // met at -400 and tx = 50, it is 30 - 8 * 50 = -370, so the ticks fall at -320, -270 and so
    // on, in line with the origin.
    const double inicio = o.x - std::trunc((o.x - p.x) / tx) * tx;
    marcas(inicio, tx, std::trunc(ancho / tx) + 1, o.x, [&](double x) {
      dibujar_marca_x(c, {x, o.y});
    });
  }
  if (con_y && e->eje_y && interseccion_segmento_recta(r[0].p1, r[0].p2, o, fy, p)) {
    const double alto = distancia(r[2].p1, r[2].p2);
    const double inicio = o.y - std::trunc((o.y - p.y) / ty) * ty;
    marcas(inicio, ty, std::trunc(alto / ty) + 1, o.y, [&](double y) {
      dibujar_marca_y(c, {o.x, y});
    });
  }
}

// ---- Conics ----

void dibujar_conica(Lienzo& c, const conica* k, TColor color, int estilo) {
  if (!k) return;
  const auto& m = k->muestras;
  switch (k->forma) {
    case CONICA_HIPERBOLA_DEGENERADA:
    case CONICA_PARABOLA_DEGENERADA:
      // In the degenerate forms the first four samples are not points along a curve but two pairs,
      // each defining one line.
      dibujar_recta(c, color, estilo, m[0], m[1]);
      dibujar_recta(c, color, estilo, m[2], m[3]);
      return;
    case CONICA_ELIPSE:
    case CONICA_HIPERBOLA:
    case CONICA_PARABOLA: break;
    default: return;
  }
  punto_mundo centro;
  // A circular conic is drawn as a true circle through its first defining point, which is smoother
  // than joining samples. Without that point it falls through to the samples.
  if (es_conica_circular(k, centro) && k->puntos[0]) {
    dibujar_circunferencia(c, color, estilo, centro, {k->puntos[0]->x1, k->puntos[0]->y1}, -1);
    return;
  }
  auto pieza = [&](punto_mundo a, punto_mundo b) {
    // Pieces that reach beyond 7999 in either coordinate, or are 2999 long or more, are left out,
    // so a jump between distant samples does not become a stroke across the drawing. A NaN fails
    // the tests too.
    if (std::fabs(a.x) < 7999 && std::fabs(a.y) < 7999 && std::fabs(b.x) < 7999 &&
        std::fabs(b.y) < 7999 && distancia(a, b) < 2999) {
      dibujar_segmento(c, color, estilo, a, b);
    }
  };
  const int n = int(m.size());
  for (int i = 0; i < n - 1;) {
    // Samples within one unit of the last one used are skipped, but j stops at the final sample,
    // so the curve still reaches its end.
    int j = i + 1;
    while (j < n - 1 && !(distancia(m[size_t(j)], m[size_t(i)]) > 1)) ++j;
    pieza(m[size_t(i)], m[size_t(j)]);
    i = j;
  }
  // The last sample is joined to the first, under the same limits, except for a hyperbola, whose
  // first and last samples are left unconnected.
  if (k->forma != CONICA_HIPERBOLA) pieza(m[0], m[size_t(n - 1)]);
}

// ---- Loci and graphs ----

void dibujar_lugar(Lienzo& c, lugar* l, TColor color, int estilo) {
  if (!l || !l->padre1) return;
  const elem* trazado = l->padre1;
  const bool por_muestra =
      trazado->origen_color && estilo != ESTILO_RESALTE && estilo != ESTILO_RESALTE_GRUESO;
  // Never past what the arrays hold, whatever the count says.
  const size_t n = size_t(std::clamp<int64_t>(l->num_puntos, 0, int64_t(l->puntos.size())));
  auto color_de = [&](size_t i) {
    return por_muestra && i < l->colores.size() ? TColor(l->colores[i]) : color;
  };
  // colores has a second use: a special value marks a sample as a gap. It is checked even when the
  // locus is drawn in a single colour.
  auto hueco = [&](size_t i) { return i < l->colores.size() && l->colores[i] == HUECO_LUGAR; };
  const size_t n2 = std::min(n, l->puntos2.size());
  switch (clase_de(trazado)) {
    case CLASE_PUNTO: {
      if (n == 0) return;
      // Samples of a point on a grid have no order worth joining, so each is drawn as a separate
      // point.
      if (l->padre2 && l->padre2->tipo == TIPO_PUNTO_EN_CUADRICULA) {
        for (size_t i = 0; i < n; ++i)
          if (!hueco(i)) dibujar_punto(c, color_de(i), estilo, l->puntos[i]);
        return;
      }
      std::optional<lapiz_solido_temporal> ancho;
      if (!preparar_lapiz(c, color, estilo, ancho)) return;
      auto unir = [&](size_t i, size_t j) {
        if (hueco(i) || hueco(j)) return;
        const punto_mundo a = l->puntos[i], b = l->puntos[j];
        // Neighbouring samples 200 units or more apart are treated as a break in the curve and not
        // joined.
        if (!finito(a) || !finito(b) || !(distancia(a, b) < 200)) return;
        const punto_pantalla pa = pixel(a), pb = pixel(b);
        if (fuera(pa) || fuera(pb)) return;
        if (por_muestra) {
          const TColor k = color_de(i);
          // A thick link needs its own 3 pixel pen in the sample's colour, while a thin one only
          // recolours the pen already prepared. The link takes the colour of its first sample.
          if (estilo == ESTILO_LINEA_GRUESA) {
            lapiz_solido_temporal pieza(c, k, 3);
            trazo(c, pa, pb);
            return;
          }
          if (estilo > 0) c.lapiz.color = k;
        }
        trazo(c, pa, pb);
      };
      for (size_t i = 0; i + 1 < n; ++i) unir(i, i + 1);
      // param1 equal to 1 marks a closed locus, so the last sample is linked to the first, subject
      // to the same gap and distance tests.
      if (l->param1 == 1 && n > 1) unir(n - 1, 0);
      return;
    }
    case CLASE_RECTA:
      // Each instance takes one entry from puntos and one from puntos2, and n2 is the shorter of
      // the two counts, so neither array is read past its end.
      for (size_t i = 0; i < n2; ++i)
        dibujar_recta(c, color_de(i), estilo, l->puntos[i], l->puntos2[i]);
      return;
    case CLASE_SEMIRECTA:
      for (size_t i = 0; i < n2; ++i)
        dibujar_semirecta(c, color_de(i), estilo, l->puntos[i], l->puntos2[i]);
      return;
    case CLASE_SEGMENTO:
      for (size_t i = 0; i < n2; ++i)
        dibujar_segmento(c, color_de(i), estilo, l->puntos[i], l->puntos2[i]);
      return;
    case CLASE_CIRCUNFERENCIA:
      for (size_t i = 0; i < n2; ++i)
        dibujar_circunferencia(c, color_de(i), estilo, l->puntos[i], l->puntos2[i], -1);
      return;
    case CLASE_POLIGONO:
    case CLASE_ARCO:
    case CLASE_LUGAR_GEOMETRICO:
    case CLASE_CONICA: {
      double d = 0;
      // These instances are not stored as point pairs; the driver is swept again and each curve
      // rebuilt and drawn. A traced locus comes back into dibujar_lugar through that sweep.
      recorrer_lugar_de_curvas(c, l, color, d, {}, 0, estilo);
      return;
    }
    default: return;
  }
}

void dibujar_grafica(Lienzo& c, const lugar* l, TColor color, int estilo) {
  if (!l) return;
  std::optional<lapiz_solido_temporal> ancho;
  if (!preparar_lapiz(c, color, estilo, ancho)) return;
  // num_puntos is 0 until the first sampling; neither count may pass the array.
  const int64_t n = std::min<int64_t>({l->num_pedidos, l->num_puntos, int64_t(l->puntos.size())});
  // Written as a negation so that NaN counts as a gap as well as values beyond 1e8.
  auto hueco_mundo = [](double v) { return !(std::fabs(v) <= 1e8); };
  // Widened to 64 bits first, because the absolute value of the smallest 32-bit integer does not
  // fit in 32 bits.
  auto hueco_pixel = [](int32_t v) { return std::abs(int64_t(v)) > 9999; };
  auto valido = [&](int64_t i, punto_pantalla& q) {
    const punto_mundo p = l->puntos[size_t(i)];
    if (hueco_mundo(p.x) || hueco_mundo(p.y)) return false;
    q = pixel(p);
    return !hueco_pixel(q.x) && !hueco_pixel(q.y);
  };
  for (int64_t i = 0; i + 1 < n; ++i) {
    punto_pantalla a, b;
    // A link needs both samples usable. The samples on either side of a gap are never joined
    // across it, since only neighbours are tried.
    if (!valido(i, a) || !valido(i + 1, b)) continue;
    if (!es_tramo_continuo(l, int(i))) continue;
    trazo(c, a, b);
    c.SetPixel(b.x, b.y, color);
  }
}

// ---- Tool previews and the band ----

void dibujar_poligono_en_curso(Lienzo& c, std::span<elem* const> vertices, TColor color,
                               punto_mundo cursor, int estilo) {
  size_t n = 0;
  while (n < vertices.size() && vertices[n]) ++n;
  if (n == 0) return;
  auto pos = [&](size_t i) { return punto_mundo{vertices[i]->x1, vertices[i]->y1}; };
  for (size_t i = 0; i + 1 < n; ++i) dibujar_segmento(c, color, estilo, pos(i), pos(i + 1));
  // The side that would close the polygon is dotted, and the one from the last vertex to the
  // cursor uses the given style. With a single vertex both fall on the same segment.
  dibujar_segmento(c, color, ESTILO_LINEA_PUNTEADA, cursor, pos(0));
  dibujar_segmento(c, color, estilo, cursor, pos(n - 1));
}

std::span<const par_estrella> pares_estrella() {
  // The list is built on the first call and kept, so the returned span stays valid. For n = 5 it
  // holds k = 2, for 6 nothing, since 2 divides it, and for 7 both 2 and 3.
  static const std::vector<par_estrella> pares = [] {
    std::vector<par_estrella> v;
    for (int n = 5; n <= 30; ++n)
      for (int k = 2; 2 * k < n; ++k)
        if (std::gcd(n, k) == 1) v.push_back({n, k});
    return v;
  }();
  return pares;
}

int elegir_poligono_estrellado(int& n, int& k, punto_mundo centro, punto_mundo vertice,
                               punto_mundo cursor) {
  double t = 0;
  if (!angulo_orientado(cursor, centro, vertice, t)) t = 0;
  // A zero or NaN angle is raised to this minimum, which keeps the division finite; the clamp then
  // gives 30 sides.
  if (!(t >= 0.0001)) t = 0.0001;
  // Below half a turn the angle gives a convex polygon: 1 radian gives 6 sides, and 2.5 would give
  // 2, raised to 3. From half a turn on, the rest of the turn is matched to a star: 216 degrees
  // leaves 144, exactly 360 * 2 / 5, so n = 5 and k = 2.
  if (t < NUMERO_PI) {
    k = 1;
    n = int(std::clamp(std::trunc(DOS_PI / t), 3.0, 30.0));
    return n;
  }
  const double objetivo = DOS_PI - t;
  double mejor = 9.0;
  n = 5;
  k = 2;
  for (const par_estrella& p : pares_estrella()) {
    const double d = std::fabs(DOS_PI * p.k / p.n - objetivo);
    // The strict comparison keeps the first of equally near pairs, the one with the smaller n.
    if (d < mejor) {
      mejor = d;
      n = p.n;
      k = p.k;
    }
  }
  return n;
}

void dibujar_rectangulo(Lienzo& c, TColor color, int estilo, punto_mundo a, punto_mundo b) {
  dibujar_segmento(c, color, estilo, a, {b.x, a.y});
  dibujar_segmento(c, color, estilo, {b.x, a.y}, b);
  dibujar_segmento(c, color, estilo, b, {a.x, b.y});
  dibujar_segmento(c, color, estilo, {a.x, b.y}, a);
}

void dibujar_rectangulo_seleccion() {
  datos_formulario& f = *g_formulario;
  // Scrolling does more than hide the band: it cancels it in the form's state, so the band does
  // not come back when the scrolling ends.
  if (g_desplazando_vista) {
    f.banda_activa = 0;
    f.banda_valida = 0;
    return;
  }
  // Only while the button is held: a finished band leaves no rectangle behind.
  if (!f.banda_activa) return;
  if (!g_mapas_bits[0]) return;
  dibujar_rectangulo(*g_mapas_bits[0], f.color_seleccion, ESTILO_LINEA_PUNTEADA, f.banda_inicio,
                     f.banda_fin);
}
