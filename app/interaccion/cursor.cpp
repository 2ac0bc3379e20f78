// Hover feedback: the cursor message beside the pointer, the status text and the cursor.
#include <QStatusBar>
#include <algorithm>

#include "app/interaccion/interaccion.h"
#include "app/principal.h"
#include "model/enganches.h"
#include "model/evaluador.h"
#include "model/herramientas.h"
#include "platform/cursores.h"
#include "platform/lienzo_qimage.h"
#include "view/deteccion.h"
#include "view/fuentes.h"
#include "view/textos.h"
#include "view/vista.h"

// Draws a short text beside the pointer straight onto the bitmap g_mapas_bits[0], keeping a copy
// of the pixels it covers so that they can be put back. mostrar_info_cursor receives the
// candidates under the pointer, picks the cursor, the status text and the message, then places,
// saves and draws. The flags g_un_candidato and g_varios_candidatos tell which kind of message is
// on the bitmap, and restaurar_fondo_mensaje does nothing when both are zero. The background must
// therefore be restored before the flags are cleared.
std::string g_texto_mensaje_cursor;
std::unique_ptr<LienzoQImage> g_mapa_fondo_mensaje;
// Holds only the measured size of the message: the origin stays at 0,0, so derecha is the width
// and abajo the height.
rectangulo_pixeles g_rect_fondo_mensaje;
// Position on the bitmap, already clipped to it. Saving and restoring must use the same rectangle,
// so it changes only after the old background is back.
rectangulo_pixeles g_rect_mensaje;

namespace {

// Whether g_mapa_fondo_mensaje holds the drawing under g_rect_mensaje.
bool g_fondo_guardado = false;

bool mensaje_mostrado() { return g_un_candidato || g_varios_candidatos; }

}  // namespace

// Keeps at most n bytes without splitting a UTF-8 character. With "año" (bytes a, C3, B1, o) and n
// = 2, t[2] is the continuation byte B1, so i drops to 1 and the result is "a".
std::string cortar_en_caracter(const std::string& t, size_t n) {
  if (t.size() <= n) return t;
  size_t i = n;
  // Step back over continuation bytes to the start of the character that would be cut.
  while (i > 0 && (static_cast<unsigned char>(t[i]) & 0xC0) == 0x80) --i;
  return t.substr(0, i);
}

void restaurar_fondo_mensaje() {
  Lienzo* c = g_mapas_bits[0];
  // A redraw since the message was drawn has already wiped it, and what was saved is stale.
  if (!c || !g_fondo_guardado || !g_mapa_fondo_mensaje || !mensaje_mostrado()) {
    g_fondo_guardado = false;
    return;
  }
  // The saving bitmap may be larger than the message, so only the rectangle's size is copied from
  // its corner.
  c->CopiarBloque(g_rect_mensaje.izquierda, g_rect_mensaje.arriba, g_rect_mensaje.ancho(),
                  g_rect_mensaje.alto(), *g_mapa_fondo_mensaje, 0, 0, BLOQUE_COPIA);
  g_fondo_guardado = false;
}

void fijar_cursor_elemento(elem* e) {
  TForm1* f = Form1;
  if (!f || !e) return;
  if (e->tipo == TIPO_BOTON_OCULTAR_VER && e->param1 == 1)
    f->FijarCursor(CURSOR_MANOI);
  else
    f->FijarCursor(EsArrastrable(e) ? CURSOR_SELARR : CURSOR_SELEC);
}

namespace {

// The type is tested before the cast, because only elements of type TIPO_EJES may be read as ejes.
bool es_ejes_con_marca(const elem* e) {
  return e && e->tipo == TIPO_EJES && static_cast<const ejes*>(e)->marca_senalada;
}

// A function's graph is named by its parent: the parent's label if it has one, otherwise its
// expression. Other elements give their short type name, followed by the label unless their class
// is excluded below.
std::string texto_de_un_elemento(const elem* e) {
  if (e->tipo == TIPO_REPRESENTACION_FUNCION) {
    const elem* f = e->padre1;
    std::string t;
    if (f && f->etiqueta)
      t = f->etiqueta->texto;
    else if (f && (f->tipo == TIPO_FUNCION || f->tipo == TIPO_CALCULO))
      t = texto_expresion(static_cast<const funcion*>(f));
    return " " + t + " ";
  }
  std::string t =
      " " + (es_ejes_con_marca(e) ? texto_palabra_unidad() : texto_nombre_breve_tipo(e->tipo)) +
      " ";
  const int32_t k = clase_de(e);
  if (e->etiqueta && k != CLASE_EJES && k != CLASE_NUMERO && k != CLASE_FUNCION &&
      k != CLASE_COORDENADAS)
    t += e->etiqueta->texto + " ";
  return t;
}

std::string estado_de_un_elemento(const elem* e) {
  std::string t = texto_nombre_tipo(e->tipo);
  if (e->tipo == TIPO_CALCULO || e->tipo == TIPO_FUNCION)
    t += ": " + static_cast<const funcion*>(e)->expresion;
  return t;
}

bool baja_el_mensaje(int h) {
  return (h >= 25 && h <= 29) || h == 44 || h == 45 || h == 46 || h == 48 || h == 50 || h == 51 ||
         (h >= 53 && h <= 58);
}

}  // namespace

// x and y are world coordinates. candidatos needs a writable first slot even when num is 0, since
// it is set to null then.
void mostrar_info_cursor(int32_t num, elem** candidatos, double x, double y) {
  TForm1* f = Form1;
  Lienzo* c = g_mapas_bits[0];
  if (!f || !c) return;
  const punto_pantalla s = mundo_a_pantalla(x, y);

  if (num <= 0) {
    g_ultimo_bajo_cursor = nullptr;
    candidatos[0] = nullptr;
    // Only cursors that hovering sets are replaced; any other one is left as it is.
    const int cur = f->CursorActual();
    if (cur == CURSOR_INTERR || cur == CURSOR_SELARR || cur == CURSOR_MANOI)
      f->FijarCursorHerramienta();
    if (mensaje_mostrado()) {
      restaurar_fondo_mensaje();
      f->update();
      if (g_un_candidato) {
        g_un_candidato = 0;
      } else {
        f->FijarCursorHerramienta();
        g_varios_candidatos = 0;
      }
    }
    return;
  }

  // The font has to be set before TextExtent, or the box would be measured for different letters.
  aplicar_tfont(c->fuente, f->fuente_mensajes);
  ajustar_fuente_pantalla(c->fuente);
  elem* e = candidatos[0];
  if (e != g_ultimo_bajo_cursor && mensaje_mostrado()) {
    restaurar_fondo_mensaje();
    g_un_candidato = 0;
  }
  g_ultimo_bajo_cursor = e;

  if (num == 1) {
    if (!g_un_candidato) {
      if (g_varios_candidatos) {
        restaurar_fondo_mensaje();
        g_varios_candidatos = 0;
      }
      if (f->herramienta != HERR_MOVER) f->FijarCursorHerramienta();
    }
    // With the move tool the cursor depends on the element, so it is chosen again on each call.
    if (f->herramienta == HERR_MOVER) fijar_cursor_elemento(e);
    f->MostrarMensajeEstado(estado_de_un_elemento(e), 1);
    g_texto_mensaje_cursor = cortar_en_caracter(texto_de_un_elemento(e), MAX_TEXTO_MENSAJE);
  } else if (!g_varios_candidatos) {
    if (g_un_candidato) {
      restaurar_fondo_mensaje();
      g_un_candidato = 0;
    }
    f->FijarCursor(CURSOR_INTERR);
    g_texto_mensaje_cursor = cortar_en_caracter(" " + texto_mensaje(1000) + " ", MAX_TEXTO_MENSAJE);
    f->MostrarMensajeEstado(texto_mensaje(1000), 1);
  }

  tamano_texto medida = c->TextExtent(g_texto_mensaje_cursor);
  // Axes reserve room for the wider of their name and the unit word, so the box keeps its size
  // when the pointer passes between the axes and their mark.
  if (es_ejes_con_marca(e) || (num == 1 && e->tipo == TIPO_EJES)) {
    const tamano_texto a = c->TextExtent(" " + texto_nombre_breve_tipo(TIPO_EJES) + " ");
    const tamano_texto u = c->TextExtent(" " + texto_palabra_unidad() + " ");
    medida.ancho = std::max({medida.ancho, a.ancho, u.ancho});
    medida.alto = std::max({medida.alto, a.alto, u.alto});
  }
  // Read before the flags are set below, to tell a message that is being moved from a new one.
  const bool habia = mensaje_mostrado();
  if (!habia) {
    if (num == 1)
      g_un_candidato = 1;
    else
      g_varios_candidatos = 1;
  }
  if (!habia || g_rect_fondo_mensaje.derecha != medida.ancho ||
      g_rect_fondo_mensaje.abajo != medida.alto)
    g_rect_fondo_mensaje = {0, 0, medida.ancho, medida.alto};

  int px = s.x, py = s.y;
  const int cur = f->CursorActual();
  if (num > 1 || cur == CURSOR_SELEC || cur == CURSOR_SELARR || cur == CURSOR_MANOI ||
      baja_el_mensaje(f->herramienta))
    py += 18;
  const punto_pantalla o = f->ObtenerOrigenLienzo();
  // The client area ends above the status bar.
  const int ancho = f->ancho_cliente - o.x, alto = f->alto_cliente - o.y;
  if (px + medida.ancho > ancho) px = ancho - medida.ancho;
  // At the bottom the message jumps up instead of sticking to the edge: with alto 600 and a text
  // 16 high, py = 590 becomes 568.
  if (py + medida.alto > alto) py = alto - 2 * medida.alto;

  // The old message must go before the new area is saved; where the two overlap, its letters would
  // otherwise be saved as background.
  if (habia) restaurar_fondo_mensaje();
  // Near the edges the message's rectangle is kept on the bitmap.
  rectangulo_pixeles r{px, py, px + medida.ancho, py + medida.alto};
  // The left and top edges are clamped first because they are the lower limits for the other two.
  // On a bitmap 800 wide, px = -30 with a width of 100 gives 0 to 70.
  r.izquierda = std::clamp(r.izquierda, 0, c->Ancho());
  r.arriba = std::clamp(r.arriba, 0, c->Alto());
  r.derecha = std::clamp(r.derecha, r.izquierda, c->Ancho());
  r.abajo = std::clamp(r.abajo, r.arriba, c->Alto());
  g_rect_mensaje = r;
  if (!g_mapa_fondo_mensaje) g_mapa_fondo_mensaje = std::make_unique<LienzoQImage>(1, 1);
  // The bitmap only grows, and never has a side below 1 even if the clipped rectangle is empty.
  if (g_mapa_fondo_mensaje->Ancho() < std::max(1, r.ancho()) ||
      g_mapa_fondo_mensaje->Alto() < std::max(1, r.alto()))
    g_mapa_fondo_mensaje->Redimensionar(std::max({1, r.ancho(), g_mapa_fondo_mensaje->Ancho()}),
                                        std::max({1, r.alto(), g_mapa_fondo_mensaje->Alto()}));
  g_mapa_fondo_mensaje->CopiarBloque(0, 0, r.ancho(), r.alto(), *c, r.izquierda, r.arriba,
                                     BLOQUE_COPIA);
  g_fondo_guardado = true;

  if (f->adaptar_color_mensaje) {
    if (es_ejes_con_marca(e))
      c->fuente.color = f->colores_clase[CLASE_SEGMENTO];
    else if (clase_de(e) == CLASE_BOTON)
      c->fuente.color = e->estilo;
    else
      c->fuente.color = e->color;
  }
  c->FondoTexto(-1);
  c->TextOut(px, py, g_texto_mensaje_cursor);
}
