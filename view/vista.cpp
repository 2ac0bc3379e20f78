// The view transform, the plane and window edges, the visible disc and window placement.
#include "view/vista.h"

#include <algorithm>
#include <cmath>

#include "model/formulario.h"
#include "platform/lienzo.h"


// Until the window sets them: the default plane of 3000, and its square as the window.
Lienzo* g_mapas_bits[2] = {nullptr, nullptr};
int32_t g_desplazando_vista = 0;
int32_t g_un_candidato = 0;

int32_t redondear_entero(double x) {
  if (std::isnan(x)) return 0;
  const double r = std::round(x);
  if (r >= 2147483647.0) return INT32_MAX;
  if (r <= -2147483648.0) return INT32_MIN;
  return static_cast<int32_t>(r);
}

namespace {

// World offset times scale as a pixel: not a number goes off the drawing, the rest is kept
// within +-2^30 so painters can add their small offsets without wrapping.
int32_t a_pixel(double v) {
  if (std::isnan(v)) return PIXEL_FUERA;
  return redondear_entero(std::clamp(v, -double(LIMITE_PIXEL), double(LIMITE_PIXEL)));
}

recta_dos_puntos borde(double x1, double y1, double x2, double y2) { return {{x1, y1}, {x2, y2}}; }

}  // namespace

ventana_mundo ventana_actual() {
  if (g_doc_actual) {
    const Documento_zolt& d = *g_doc_actual;
    return {d.izquierda, d.arriba, d.derecha, d.abajo};
  }
  const double h = g_formulario->tamano_plano / 2;
  return {-h, h, h, -h};
}

TColor color_fondo_actual() {
  return g_doc_actual ? g_doc_actual->color_fondo : g_formulario->color_fondo;
}

punto_pantalla mundo_a_pantalla(double x, double y) {
  if (!(std::fabs(x) <= 1e10) || !(std::fabs(y) <= 1e10)) return {PIXEL_FUERA, PIXEL_FUERA};
  const ventana_mundo v = ventana_actual();
  return {a_pixel((x - v.izquierda) * g_escala_dibujo), a_pixel((v.arriba - y) * g_escala_dibujo)};
}

punto_mundo pantalla_a_mundo(int32_t x, int32_t y) {
  const ventana_mundo v = ventana_actual();
  return {x / g_escala_dibujo + v.izquierda, v.arriba - y / g_escala_dibujo};
}

void fijar_limites_plano() {
  const double h = g_formulario->tamano_plano / 2;
  g_bordes_plano[0] = borde(-h, -h, h, -h);
  g_bordes_plano[1] = borde(-h, h, h, h);
  g_bordes_plano[2] = borde(-h, -h, -h, h);
  g_bordes_plano[3] = borde(h, -h, h, h);
}

namespace {

// trunc(Max x recorrido / extension); a plane no larger than the client area has no room to
// scroll, and any other result is kept on the bar.
int32_t posicion_barra(double recorrido, double extension) {
  if (!(extension > 0)) return 0;
  const double p = std::trunc(MAX_BARRA_DESPLAZAMIENTO * recorrido / extension);
  if (!(p > 0)) return 0;
  return p >= MAX_BARRA_DESPLAZAMIENTO ? MAX_BARRA_DESPLAZAMIENTO : static_cast<int32_t>(p);
}

}  // namespace

void fijar_vista(const Documento_zolt* d, int flag) {
  if (!d) return;
  const double l = d->izquierda, t = d->arriba, r = d->derecha, b = d->abajo;
  g_bordes_ventana[0] = borde(l, b, r, b);
  g_bordes_ventana[1] = borde(l, t, r, t);
  g_bordes_ventana[2] = borde(l, b, l, t);
  g_bordes_ventana[3] = borde(r, b, r, t);
  if (!flag) return;
  datos_formulario& f = *g_formulario;
  const double h = f.tamano_plano / 2;
  f.posicion_barra_h = posicion_barra(l + h, f.tamano_plano - f.ancho_cliente);
  f.posicion_barra_v = posicion_barra(h - t, f.tamano_plano - f.alto_cliente);
}

int es_lienzo_de_plano(const Lienzo& c) {
  return &c == g_mapas_bits[0] || &c == g_mapas_bits[1] || c.papel == PAPEL_PLANO ||
         c.papel == PAPEL_TRAZAS || c.papel == PAPEL_IMPRESORA;
}

void centro_y_radio_visible(const Lienzo& c, punto_mundo& centro, double& radio) {
  const ventana_mundo v = ventana_actual();
  if (c.papel == PAPEL_IMPRESORA) {
    // The page can reach beyond the main window: take the whole view window.
    centro = {(v.izquierda + v.derecha) / 2, (v.arriba + v.abajo) / 2};
    radio = distancia({v.izquierda, v.arriba}, {v.derecha, v.abajo}) / 2;
    return;
  }
  if (es_lienzo_de_plano(c)) {
    const datos_formulario& f = *g_formulario;
    const int32_t ancho = f.ancho_cliente - (f.ver_barra_edicion ? f.ancho_barra_edicion : 0);
    const int32_t alto = f.alto_cliente - (f.ver_barra_botones ? f.alto_barra_botones : 0);
    centro = {ancho / 2 + v.izquierda, v.arriba - alto / 2};
    radio = distancia({v.izquierda, v.abajo}, centro);
    return;
  }
  const double h = g_formulario->tamano_plano / 2;
  centro = {0, 0};
  radio = distancia({-h, -h}, {0, 0});
}

void ajustar_a_pantalla(rectangulo_control& r, int32_t ancho_pantalla, int32_t alto_pantalla) {
  if (int64_t(r.arriba) + r.alto > int64_t(alto_pantalla) - 20)
    r.arriba = alto_pantalla - r.alto - 20;
  if (int64_t(r.izquierda) + r.ancho > ancho_pantalla) r.izquierda = ancho_pantalla - r.ancho;
  r.arriba = std::max(r.arriba, 0);
  r.izquierda = std::max(r.izquierda, 0);
}

void centrar_sobre(rectangulo_control& r, const rectangulo_control& otro, int32_t ancho_pantalla,
                   int32_t alto_pantalla) {
  r.arriba = otro.arriba + (otro.alto - r.alto) / 2;
  r.izquierda = otro.izquierda + (otro.ancho - r.ancho) / 2;
  ajustar_a_pantalla(r, ancho_pantalla, alto_pantalla);
}

void rectangulo_de_control(const rectangulo_control& r, int32_t& izquierda, int32_t& arriba,
                           int32_t& derecha, int32_t& abajo) {
  izquierda = r.izquierda;
  arriba = r.arriba;
  derecha = r.izquierda + r.ancho;
  abajo = r.arriba + r.alto;
}

int punto_en_control(const rectangulo_control& r, int32_t x, int32_t y) {
  int32_t a, b, c, d;
  rectangulo_de_control(r, a, b, c, d);
  return x >= a && x < c && y >= b && y < d;
}
