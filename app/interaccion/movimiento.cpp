// Mouse move and mouse up on the plane: hover, pan, band, zoom, tool previews; the two timers.
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <span>

#include "app/area_cliente.h"
#include "app/interaccion/interaccion.h"
#include "app/principal.h"
#include "model/copias.h"
#include "model/dependencias.h"
#include "model/evaluador.h"
#include "model/fabrica.h"
#include "model/geometria.h"
#include "model/herramientas.h"
#include "model/posiciones.h"
#include "platform/lienzo_qimage.h"
#include "view/arrastre_rapido.h"
#include "view/banda.h"
#include "view/deteccion.h"
#include "view/dibujo.h"
#include "view/pintores.h"
#include "view/pintores_texto.h"
#include "view/vista.h"

// Turns pointer movement over the plane into a pan, a selection band, a drag, a zoom or a preview
// of the figure being built, and settles the result on release. A move becomes canvas pixels and
// then a world point; a pan takes precedence, then the hover search refills the candidates, then
// the current tool acts. The release closes whatever gesture is open, applies the band or toggles
// the pressed element, and refreshes the hover after its redraw. The gesture flags and the
// candidate and picked lists are shared with the press handlers, and the blink timer draws the
// picked inputs over the same canvas.
double factor_zoom(double dy) {
  const double f = 1.0 + 0.003 * dy;
  // A move of 100 gives 1.3; -300 gives 0.1, and longer downward moves stay there. A factor that
  // is not finite becomes 1.0, which leaves the size as it is; it is tested first because std::max
  // would let a NaN through.
  return std::isfinite(f) ? std::max(f, 0.1) : 1.0;
}

void TForm1::FormMouseMove(int shift, int x, int y) {
  anotar_puntero(x, y);
  const punto_pantalla o = ObtenerOrigenLienzo();
  x -= o.x;
  y -= o.y;
  Documento_zolt* d = g_doc_actual;
  if (!d) return;
  const punto_mundo w = pantalla_a_mundo(x, y);

  if (g_desplazando_vista) {
    d->modificado = 1;
    const double s = g_escala_dibujo;
    // The offset is measured from where the pan began and added to the origin kept then, so
    // truncating to whole units does not build up from move to move. At scale 2, going from x 100
    // to x 90 shifts the left edge by 20. World y grows upwards, hence the minus below.
    const double dx = std::trunc((g_inicio_desplazamiento.x - x) * s);
    const double dy = std::trunc((g_inicio_desplazamiento.y - y) * s);
    punto_mundo t{d->origen_arrastre.x + dx, d->origen_arrastre.y - dy};
    const double h = tamano_plano / 2;
    // Keeps the view inside a square plane centred on the origin. The outer bound is applied last,
    // so when the client area is larger than the plane the left and top edges win.
    t.x = std::max(std::min(t.x, h - ancho_cliente * s - 1), -h);
    t.y = std::min(std::max(t.y, alto_cliente * s + 8 - h), h);
    d->origen_trabajo = t;
    d->izquierda = t.x;
    d->arriba = t.y;
    d->derecha = t.x + ancho_pantalla * s;
    d->abajo = t.y - alto_pantalla * s;
    fijar_vista(d, 1);
    if (hay_lugar_de_cuadricula(d->primero))
      evaluar_y_dibujar(Dibujo(), nullptr, 0);
    else
      dibujar_construccion(Dibujo(), nullptr);
    update();
    return;
  }

  if (!g_arrastrando && !banda_activa && !(shift & TECLA_CTRL)) {
    // The search must not run during a drag: PasoArrastre and the release go on working with the
    // element left in g_candidatos[0] by the press.
    g_num_candidatos = buscar_elementos_bajo_cursor(g_clases_aceptadas, g_candidatos, w.x, w.y);
    if (g_num_candidatos > 0)
      update();
    else if (TextoPanelEstado(2) != mensaje_cursor)
      MostrarMensajeEstado(mensaje_cursor, 0);
  }

  switch (herramienta) {
    case HERR_MOVER:
      if (banda_activa) {
        banda_fin = w;
        dibujar_construccion(Dibujo(), nullptr);
        update();
      }
      // Shift or a delay timer still running holds the drag back without ending it; only a missing
      // candidate ends it here.
      if (g_arrastrando && !(shift & TECLA_MAYUS) && !(TimerRetardo && TimerRetardo->isActive())) {
        if (!g_candidatos[0]) {
          g_arrastrando = 0;
          FijarCursorHerramienta();
        } else {
          PasoArrastre(w);
        }
      }
      return;
    case HERR_ZOOM:
      // With the zoom tool the count of picked inputs serves as the flag that a zoom is under way;
      // FormMouseUp sets it back to 0. Each step scales by the move since the previous one, so the
      // last point is stored after scaling.
      if (g_num_elegidos == 1) {
        escalar_construccion(factor_zoom(w.y - g_ultimo_punto_zoom.y), g_desfase_arrastre);
        evaluar_y_dibujar(Dibujo(), nullptr, 0);
        update();
        g_ultimo_punto_zoom = w;
      }
      return;
    default: DibujarVistaPrevia(w); return;
  }
}

void TForm1::DibujarVistaPrevia(punto_mundo w) {
  const peticion_construccion* p = g_peticion_construccion;
  const int h = herramienta, n = g_num_elegidos;
  const bool un_punto = g_entradas_restantes[CLASE_PUNTO] == 1 && p->padre1;
  bool hay = false;
  switch (h) {
    case HERR_RECTA:
    case HERR_SEMIRECTA:
    case HERR_CIRCUNF:
    case HERR_SEGMENTO: hay = un_punto; break;
    case HERR_POLIGONO: hay = n >= 2; break;
    case HERR_POLIGONO_REGULAR: hay = (n == 1 || n == 2) && p->padre1; break;
    case HERR_ARCO:
    case HERR_ANGULO: hay = n == 2 && p->padre1 && p->padre2; break;
    default: break;
  }
  // Leaves before the canvas is redrawn, so a tool whose first inputs are still missing costs no
  // repaint.
  if (!hay) return;
  Lienzo& c = Dibujo();
  dibujar_construccion(c, nullptr);
  auto color_de = [&](int32_t clase) {
    return usar_color_paleta ? color_paleta : colores_clase[size_t(clase)];
  };
  auto estilo_de = [&](int32_t clase) { return estilos_clase[size_t(clase)]; };
  const punto_mundo a = p->padre1 ? posicion_elemento(p->padre1) : punto_mundo{};
  switch (h) {
    case HERR_RECTA: dibujar_recta(c, color_de(CLASE_RECTA), estilo_de(CLASE_RECTA), a, w); break;
    case HERR_SEMIRECTA:
      dibujar_semirecta(c, color_de(CLASE_SEMIRECTA), estilo_de(CLASE_SEMIRECTA), a, w);
      break;
    case HERR_CIRCUNF:
      dibujar_circunferencia(c, color_de(CLASE_CIRCUNFERENCIA), estilo_de(CLASE_CIRCUNFERENCIA), a,
                             w, -1);
      break;
    case HERR_SEGMENTO:
      dibujar_segmento(c, color_de(CLASE_SEGMENTO), estilo_de(CLASE_SEGMENTO), a, w);
      break;
    case HERR_POLIGONO:
      dibujar_poligono_en_curso(c, std::span<elem* const>(g_elegidos.data(), g_elegidos.size()),
                                color_de(CLASE_POLIGONO), w, 1);
      break;
    case HERR_POLIGONO_REGULAR:
      if (n == 1) {
        dibujar_circunferencia(c, color_de(CLASE_CIRCUNFERENCIA), ESTILO_LINEA_PUNTEADA, a, w, -1);
      } else if (p->padre2) {
        const punto_mundo v = posicion_elemento(p->padre2);
        int lados = 0, paso = 0;
        // This preview also writes to the construction request: param1 and tipo hold the pair last
        // drawn, and a pointer position that yields no polygon leaves the earlier pair in place.
        if (elegir_poligono_estrellado(lados, paso, a, v, w)) {
          g_peticion_construccion->param1 = lados;
          g_peticion_construccion->tipo = paso;
          dibujar_vista_poligono_regular(c, lados, paso, a, v, color_de(CLASE_POLIGONO),
                                         estilo_de(CLASE_POLIGONO));
        }
      }
      break;
    case HERR_ARCO:
      dibujar_arco(c, color_de(CLASE_ARCO), estilo_de(CLASE_ARCO), w, posicion_elemento(p->padre2),
                   a);
      break;
    case HERR_ANGULO: {
      const punto_mundo v = posicion_elemento(p->padre2);
      punto_mundo inicio = a, fin = w;
      double ang = 0.0;
      // Past half a turn the ends are swapped, so the mark covers the smaller side: 270 degrees
      // from a to w is drawn as 90 from w to a.
      if (angulo_orientado(a, v, w, ang) && ang > M_PI) std::swap(inicio, fin);
      // The radius follows the shorter side, so sides of 100 and 40 use 40 times the factor, with
      // 8 world units as the least.
      const double radio =
          std::max(std::min(distancia(a, v), distancia(w, v)) * factor_marca_angulo, 8.0);
      dibujar_marca_angulo(c, color_de(CLASE_ANGULO), estilo_de(CLASE_ANGULO), fin, v, inicio,
                           radio);
      break;
    }
    default: break;
  }
  g_varios_candidatos = 0;
  actualizar_info_cursor();
  update();
}

void TForm1::FormMouseUp(int, int shift, int x, int y) {
  anotar_puntero(x, y);
  g_desplazando_vista = 0;
  // Also a pan that a key or a tool change ended early: the canvas holds the mouse till now.
  if (Cliente() && QWidget::mouseGrabber() == Cliente()) Cliente()->releaseMouse();
  if (herramienta == HERR_ZOOM) g_num_elegidos = 0;
  if (banda_activa) {
    const double ancho = std::fabs(banda_fin.x - banda_inicio.x);
    const double alto = std::fabs(banda_fin.y - banda_inicio.y);
    // Both sides need at least 2 world units; a plain click or a thin sliver leaves the selection
    // as it was.
    if (ancho >= 2.0 && alto >= 2.0) {
      banda_valida = 1;
      // Reorders the corners to top left and bottom right, with y upwards: a band from (10, 5) to
      // (2, 20) becomes (2, 20) and (10, 5).
      const punto_mundo a{std::min(banda_inicio.x, banda_fin.x),
                          std::max(banda_inicio.y, banda_fin.y)};
      const punto_mundo b{std::max(banda_inicio.x, banda_fin.x),
                          std::min(banda_inicio.y, banda_fin.y)};
      banda_inicio = a;
      banda_fin = b;
      // With Ctrl the band is kept as valid but selects nothing. Without it the band replaces the
      // selection of the elements it examines, while those skipped by the loop keep theirs.
      if (!(shift & TECLA_CTRL) && g_doc_actual) {
        for (elem* e = g_doc_actual->primero; e; e = e->siguiente) {
          if (e->marca || !e->definido || e->visible == VISIBLE_INTERNO) continue;
          if (e->visible != VISIBLE_SI && !ver_ocultos) continue;
          // A name shown inside its element's text goes with that element, listed before it.
          if (e->tipo == TIPO_NOMBRE && e->param1 == 0) {
            e->seleccionado = e->padre1 ? e->padre1->seleccionado : 0;
            continue;
          }
          e->seleccionado = elemento_en_rectangulo(e, a, b);
          CopiarSeleccionANombre(e);
        }
      }
    } else {
      banda_valida = 0;
    }
    banda_activa = 0;
    dibujar_construccion(Dibujo(), nullptr);
    update();
  }
  // A release with a single candidate still flagged toggles that element; a button element with
  // param1 set is left out.
  if (g_arrastrando && g_un_candidato && g_candidatos[0]) {
    elem* e = g_candidatos[0];
    if (!(clase_de(e) == CLASE_BOTON && e->param1)) {
      e->seleccionado = !e->seleccionado;
      CopiarSeleccionANombre(e);
    }
  }
  FijarCursorHerramienta();
  g_arrastre_por_punto = 0;
  soltar_arrastre_rapido();
  g_arrastrando = 0;
  // The redraw forgets what the pointer found: the hover is refreshed after it, so a press on
  // the point just dragged drags it again.
  if (herramienta == HERR_MOVER) dibujar_construccion(Dibujo(), nullptr);
  actualizar_info_cursor();
  update();
}

void TForm1::TimerParpadeoTimer() {
  g_fase_parpadeo = 1 - g_fase_parpadeo;
  // The message is lifted before anything is drawn, because its saved background predates this
  // blink; the hover refresh at the end can show it again.
  if (g_un_candidato || g_varios_candidatos) {
    restaurar_fondo_mensaje();
    g_un_candidato = 0;
    g_varios_candidatos = 0;
  }
  Lienzo& c = Dibujo();
  for (int i = 0, n = contar_lista(g_elegidos); i < n; ++i) {
    elem* e = g_elegidos[size_t(i)];
    // Phase 1 paints the picked inputs highlighted and phase 0 repaints them in their own colour
    // and style, straight over the drawing without rebuilding it.
    if (g_fase_parpadeo == 1) {
      int estilo = e->estilo;
      if (clase_de(e) == CLASE_PUNTO)
        estilo = ESTILO_PUNTO_ANILLO;
      else if (e->tipo == TIPO_LUGAR_GEOMETRICO && e->padre1 && e->padre1->origen_color)
        estilo = ESTILO_RESALTE;
      else if (e->tipo == TIPO_BITMAP)
        estilo = ESTILO_RESALTE_GRUESO;
      dibujar_elemento(c, e, color_seleccion, estilo);
    } else {
      dibujar_elemento(c, e, e->color, e->estilo);
    }
  }
  if (isActiveWindow()) actualizar_info_cursor();
  update();
}

// The timer would repeat, so it stops itself at the first tick; from then on FormMouseMove lets
// the drag advance.
void TForm1::TimerRetardoTimer() {
  if (TimerRetardo) TimerRetardo->stop();
}
