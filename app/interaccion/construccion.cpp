// The mouse-down on the plane, the double click and the steps of the construction tools.
#include <QTimer>
#include <algorithm>
#include <vector>

#include "app/area_cliente.h"
#include "app/interaccion/interaccion.h"
#include "app/principal.h"
#include "model/compuestas.h"
#include "model/copias.h"
#include "model/dependencias.h"
#include "model/enganches.h"
#include "model/evaluador.h"
#include "model/fabrica.h"
#include "model/herramientas.h"
#include "model/posiciones.h"
#include "model/puntos_interseccion.h"
#include "platform/boton_rapido.h"
#include "platform/cursores.h"
#include "platform/lienzo_qimage.h"
#include "view/deteccion.h"
#include "view/dibujo.h"
#include "view/pintores.h"
#include "view/pintores_texto.h"
#include "view/vista.h"
#include "windows/ed_param.h"
#include "windows/calc.h"

namespace {

bool es_punto(const elem* e) { return clase_de(e) == CLASE_PUNTO; }

bool es_rectilineo(const elem* e) {
  const int32_t k = clase_de(e);
  return k == CLASE_RECTA || k == CLASE_SEMIRECTA || k == CLASE_SEGMENTO;
}

// Whatever is not a line or a semi-line is taken for a circle, so callers pass only these three
// tools.
int32_t tipo_de_dos_puntos(int h) {
  return h == HERR_RECTA       ? TIPO_RECTA_DOS_PUNTOS
         : h == HERR_SEMIRECTA ? TIPO_SEMIRECTA_DOS_PUNTOS
                               : TIPO_CIRCUNF_CENTRO_PUNTO;
}

// The counterpart for a second click on empty plane: the second place is kept as coordinates
// instead of a parent point.
int32_t tipo_de_un_punto(int h) {
  return h == HERR_RECTA       ? TIPO_RECTA_POR_PUNTO
         : h == HERR_SEMIRECTA ? TIPO_SEMIRECTA_POR_PUNTO
                               : TIPO_CIRCUNF_CENTRO;
}

// A request of its own: the tool's request keeps its type and parents.
elem* crear_punto_libre(punto_mundo w) {
  peticion_construccion r;
  limpiar_peticion(&r);
  r.tipo = TIPO_PUNTO_LIBRE;
  r.x1 = w.x;
  r.y1 = w.y;
  return crear_elemento(&r);
}

}  // namespace

// ---- Shared steps ----

bool hay_sitio_para_elegir() { return g_num_elegidos >= 0 && g_num_elegidos < MAX_ELEGIDOS; }

// Call only when hay_sitio_para_elegir is true. The entry after the new one is also written, to
// keep the list ended by a null, so the array needs one slot more than MAX_ELEGIDOS. With 2
// picked, slot 2 takes e, slot 3 the null, and the count becomes 3.
void anotar_elegido(elem* e) {
  const size_t k = size_t(g_num_elegidos);
  g_elegidos[k] = e;
  g_elegidos[k + 1] = nullptr;
  g_num_elegidos = int32_t(k) + 1;
}

// Returns a reference into the shared request, so assigning to it sets the parent. Any n other
// than 0 or 1 means the third.
elem*& padre_n(int n) {
  peticion_construccion* p = g_peticion_construccion;
  return n == 0 ? p->padre1 : n == 1 ? p->padre2 : p->padre3;
}

elem* completar_con_elegidos(TForm1& f) {
  // A copy, because CompletarConstruccion empties g_elegidos before it returns.
  std::vector<elem*> lista(g_elegidos.begin(), g_elegidos.begin() + contar_lista(g_elegidos));
  lista.push_back(nullptr);
  g_lista_entradas = lista.data();
  elem* e = f.CompletarConstruccion();
  // The global points into the local vector, so it must be cleared before the vector goes away.
  g_lista_entradas = nullptr;
  return e;
}

// Makes a real point from a click: at a detected intersection, on the element e, or free on the
// plane when e is null. The first point of a sequence takes the undo snapshot and raises
// g_deshacer_guardado, so a construction that makes several points is undone in one step. Returns
// null without a document.
elem* TForm1::CrearPuntoEn(elem* e, int x, int y, int redibujar) {
  if (!g_doc_actual) return nullptr;
  if (!g_deshacer_guardado) {
    // Snapshot first: the copy taken before the sequence marks itself is the sequence's.
    GuardarParaDeshacer();
    g_deshacer_guardado = 1;
    g_doc_deshacer = g_doc_actual;
  }
  const punto_mundo w = pantalla_a_mundo(x, y);
  elem* p = nullptr;
  if (e && e->tipo == TIPO_INTERSECCION) {
    // The detected candidate serves as the request itself once its type is changed.
    e->tipo = TIPO_PUNTO_INTERSECCION;
    p = crear_elemento(e);
  } else if (e) {
    p = poner_punto_en_elemento(e, nullptr, 0, w);
  } else {
    p = crear_punto_libre(w);
  }
  // Callers pass 0 when they complete the construction right after, since that evaluates and
  // redraws anyway.
  if (redibujar) {
    g_ultimo_bajo_cursor = nullptr;
    evaluar_y_dibujar(Dibujo(), nullptr, 0);
    update();
  }
  return p;
}

elem* TForm1::CompletarConstruccion() {
  // The snapshot is skipped if a point made earlier in the sequence already took it. The
  // intersection tool takes its own before its first root, so that all its roots share one undo
  // step.
  if (herramienta != HERR_INTERSECCION && !g_deshacer_guardado) GuardarParaDeshacer();
  elem* e = crear_elemento(g_peticion_construccion);
  ReiniciarTrasConstruccion();
  return e;
}

// Brings the tool back to its first step: the expected inputs are reloaded from its signature, the
// picks are emptied, and the undo flag is lowered so that the next construction takes a new
// snapshot.
void TForm1::ReiniciarTrasConstruccion() {
  if (herramienta >= 0 && herramienta < NUM_HERRAMIENTAS) {
    copiar_firma_herramienta(g_entradas_restantes, g_firma_herramientas[herramienta]);
    calcular_clases_aceptadas(g_clases_aceptadas, g_entradas_restantes);
  }
  if (TimerParpadeo) TimerParpadeo->stop();
  // The count is taken once, before the loop: the list ends at its first null, so counting again
  // after clearing slot 0 would stop too early.
  for (int i = 0, n = contar_lista(g_elegidos); i < n; ++i) g_elegidos[size_t(i)] = nullptr;
  g_num_elegidos = 0;
  g_deshacer_guardado = 0;
  g_doc_deshacer = nullptr;
  evaluar_y_dibujar(Dibujo(), nullptr, 0);
  update();
}

// Makes the current candidate the only pick and then accepts just numbers and coordinates as the
// next input. The class mask is derived from the counts, so it is computed after they are set.
void TForm1::paso1colorpar() {
  GuardarParaDeshacer();
  for (int i = 0, n = contar_lista(g_elegidos); i < n; ++i) g_elegidos[size_t(i)] = nullptr;
  g_elegidos[0] = g_candidatos[0];
  g_elegidos[1] = nullptr;
  if (TimerParpadeo) TimerParpadeo->start();
  for (int16_t& r : g_entradas_restantes) r = 0;
  g_entradas_restantes[CLASE_NUMERO] = 1;
  g_entradas_restantes[CLASE_COORDENADAS] = 1;
  calcular_clases_aceptadas(g_clases_aceptadas, g_entradas_restantes);
  g_num_elegidos = 1;
}

// ---- Mouse-down ----

void TForm1::FormMouseDown(int boton, int shift, int x, int y) {
  // Receives the coordinates as they came; from the subtraction below on, x and y are relative to
  // the canvas.
  anotar_puntero(x, y);
  const punto_pantalla o = ObtenerOrigenLienzo();
  x -= o.x;
  y -= o.y;
  // The no-document state's placeholder takes no construction.
  if (!g_doc_actual || g_contador_documentos == -1) return;
  g_ultimo_clic = {x, y};
  if (herramienta == HERR_MOVER && CursorActual() == CURSOR_ARRCON) FijarCursor(CURSOR_SELEC);
  // Both flags are a reading from before any edit. EditarElemento can change the candidates, so
  // the last part of the method asks again through candidato.
  const bool uno = g_un_candidato && g_candidatos[0];
  const bool varios = g_varios_candidatos != 0;

  if (boton == BOTON_DERECHO && !uno && !varios) {
    g_desplazando_vista = 1;
    FijarCursor(CURSOR_ARR);
    g_inicio_desplazamiento = {x, y};
    // The view's corner at the start of the pan is kept together with the press position, so
    // movement can be measured from fixed values.
    g_doc_actual->origen_arrastre = {g_doc_actual->izquierda, g_doc_actual->arriba};
    // The canvas keeps the mouse: its handlers carry the pan and end it.
    if (isVisible() && Cliente()) Cliente()->grabMouse();
    return;
  }
  // With several elements under the pointer the menu takes over, and no drag or tool step follows
  // from this press.
  if (varios && (herramienta == HERR_MOVER || boton == BOTON_IZQUIERDO)) {
    MostrarMenuCandidatos(x, y);
    return;
  }
  if (uno && ((herramienta == HERR_MOVER && boton == BOTON_DERECHO) ||
              (herramienta == HERR_EDITAR_ELEMENTO && boton == BOTON_IZQUIERDO)))
    EditarElemento();
  // A press on empty plane starts the rubber band, unless FormDblClick has just raised its flag.
  // With Shift the selected elements stay selected and are marked; without it the selection is
  // cleared.
  if (herramienta == HERR_MOVER && boton == BOTON_IZQUIERDO && !uno && !varios && !g_doble_clic) {
    banda_valida = 0;
    banda_activa = 1;
    banda_inicio = banda_fin = pantalla_a_mundo(x, y);
    desmarcar_todo();
    if (shift & TECLA_MAYUS) {
      for (elem* e = g_doc_actual->primero; e; e = e->siguiente)
        if (e->seleccionado) marcar_elemento(e, 1);
    } else {
      seleccionar_todo(0);
    }
  }
  // The flag holds for a single press.
  if (g_doble_clic) g_doble_clic = 0;
  if (herramienta == HERR_MOVER && boton == BOTON_IZQUIERDO && uno) {
    elem* e = g_candidatos[0];
    // A button with param1 set acts on the press and is not dragged. param2 is its state and
    // alternates between 0 and 1.
    if (clase_de(e) == CLASE_BOTON && e->param1) {
      GuardarParaDeshacer();
      g_doc_actual->modificado = 1;
      e->param2 = e->param2 ? 0 : 1;
      aplicar_boton(e, e->param2);
      dibujar_construccion(Dibujo(), nullptr);
      update();
    } else {
      if (TimerRetardo) TimerRetardo->start();
      // Uses g_ultimo_clic, stored above, to measure the grip offset.
      IniciarArrastre();
    }
  }
  if (boton != BOTON_IZQUIERDO || herramienta == HERR_MOVER || varios) return;
  // The editor (and a deleting edit) leaves no candidate: the flag is read again.
  auto candidato = [] { return g_un_candidato && g_candidatos[0] ? g_candidatos[0] : nullptr; };
  if (herramienta >= HERR_OCULTAR_VER && herramienta != HERR_COLOR_PARAMETRICO &&
      herramienta != HERR_COLOR_RELLENO_PARAMETRICO && candidato())
    AplicarEdicionElemento();
  const punto_mundo w = pantalla_a_mundo(x, y);
  PasoHerramienta(candidato(), w, x, y);
  IndicarPaso();
}

// One click of a construction tool. c is the element under the pointer, or null on empty plane; n
// is the number of picks before this click, and puntos the points still expected. Clicks fill the
// shared request, and the one that supplies the last parent completes it, which also resets all of
// this for the next construction.
void TForm1::PasoHerramienta(elem* c, punto_mundo w, int x, int y) {
  peticion_construccion* p = g_peticion_construccion;
  const int h = herramienta;
  const int n = g_num_elegidos;
  int16_t& puntos = g_entradas_restantes[CLASE_PUNTO];
  // Depends on the order of the tool constants: those after the locus tool, and the move tool, are
  // handled elsewhere.
  if (h > HERR_LUGAR_GEOMETRICO || h == HERR_MOVER) {
    PasoHerramientaEspecial(c, w, x, y);
    return;
  }
  // Every step that picks refuses the click when the picked list is full.
  if (h != HERR_PUNTO && !hay_sitio_para_elegir()) return;
  auto punto_buscado = [&](int redibujar) {
    // An existing point is used as it is; any other click creates a point there.
    return es_punto(c) ? c : CrearPuntoEn(c, x, y, redibujar);
  };
  auto parpadear = [&] {
    if (TimerParpadeo) TimerParpadeo->start();
  };
  auto parar_parpadeo = [&] {
    if (TimerParpadeo) TimerParpadeo->stop();
  };
  // Takes e as the next parent, picked and blinking.
  auto elegir = [&](elem* e) {
    // n is still the count before this click, so the first pick goes to padre1, the second to
    // padre2 and the third to padre3.
    padre_n(n) = e;
    anotar_elegido(e);
    parpadear();
  };

  switch (h) {
    case HERR_PUNTO: {
      // The point tool has no sequence, so each click is an undo step of its own.
      GuardarParaDeshacer();
      if (c && c->tipo == TIPO_INTERSECCION) {
        c->tipo = TIPO_PUNTO_INTERSECCION;
        crear_elemento(c);
      } else if (c) {
        poner_punto_en_elemento(c, nullptr, 1, w);
        return;
      } else {
        crear_punto_libre(w);
      }
      evaluar_y_dibujar(Dibujo(), nullptr, 1);
      update();
      return;
    }
    case HERR_RECTA:
    case HERR_SEMIRECTA:
    case HERR_CIRCUNF:
      // Two points still expected means this is the first click, which always needs a real point.
      // The second one may do without.
      if (puntos == 2) {
        elem* q = punto_buscado(1);
        if (!q) return;
        p->padre1 = q;
        anotar_elegido(q);
        puntos = 1;
        p->tipo = tipo_de_dos_puntos(h);
        return;
      }
      if (es_punto(c)) {
        p->padre2 = c;
        CompletarConstruccion();
        return;
      }
      // On empty plane no second point is created: the element keeps its first parent and the
      // clicked coordinates. If the click hit some other element, a point is placed on it and the
      // type goes back to the two-point one.
      p->tipo = tipo_de_un_punto(h);
      if (p->padre1) {
        p->x1 = p->padre1->x1;
        p->y1 = p->padre1->y1;
      }
      p->x2 = w.x;
      p->y2 = w.y;
      if (c) {
        p->tipo = tipo_de_dos_puntos(h);
        p->padre2 = CrearPuntoEn(c, x, y, 0);
      }
      CompletarConstruccion();
      return;
    case HERR_SEGMENTO:
    case HERR_PUNTO_MEDIO:
    case HERR_MEDIATRIZ: {
      // Unlike the line tools, both ends are real points here, created when the click does not hit
      // one.
      elem* q = punto_buscado(puntos == 2 ? 1 : 0);
      if (!q) return;
      if (puntos == 2) {
        p->padre1 = q;
        anotar_elegido(q);
        if (h != HERR_SEGMENTO) parpadear();
        puntos = 1;
        p->tipo = h == HERR_SEGMENTO      ? TIPO_SEGMENTO
                  : h == HERR_PUNTO_MEDIO ? TIPO_PUNTO_MEDIO
                                          : TIPO_MEDIATRIZ;
        return;
      }
      p->padre2 = q;
      CompletarConstruccion();
      return;
    }
    case HERR_CONICA: {
      elem* q = punto_buscado(n < 4 ? 1 : 0);
      if (!q) return;
      anotar_elegido(q);
      parpadear();
      // Five points go through the picked list rather than the request, which has only three
      // parent fields in use.
      if (g_num_elegidos < 5) return;
      p->tipo = TIPO_CONICA_CINCO_PUNTOS;
      completar_con_elegidos(*this);
      return;
    }
    case HERR_CIRCUNF_RADIO: {
      // The parents are filled backwards: the first pick goes to padre3, the second to padre2 and
      // the third to padre1.
      elem* q = punto_buscado(n < 2 ? 1 : 0);
      if (!q) return;
      (n == 0 ? p->padre3 : n == 1 ? p->padre2 : p->padre1) = q;
      anotar_elegido(q);
      parpadear();
      if (n < 2) return;
      parar_parpadeo();
      // The request already holds the three parents, so emptying the picks loses nothing.
      for (int i = 0; i < 3; ++i) g_elegidos[size_t(i)] = nullptr;
      g_num_elegidos = 0;
      p->tipo = TIPO_CIRCUNF_RADIO_CENTRO;
      CompletarConstruccion();
      return;
    }
    case HERR_RECTA_PARALELA:
    case HERR_RECTA_PERPENDICULAR: {
      elem* e = c;
      // A point is created when one is still expected and the click hit neither a point nor a
      // straight element. After the straight element has been picked first, a second click on
      // another line also puts a point on it. If the point came first, puntos is 0 and nothing is
      // created, so the click must hit a straight element.
      const bool crear = (puntos >= 1 && (!c || !(es_punto(c) || es_rectilineo(c)))) ||
                         (n == 1 && puntos >= 1 && !es_punto(c));
      if (crear) e = CrearPuntoEn(c, x, y, n == 0 ? 1 : 0);
      if (!e) return;
      // Whatever the order of the clicks, the straight element goes to padre1 and the point to
      // padre2.
      if (es_rectilineo(e)) {
        p->padre1 = e;
      } else if (es_punto(e)) {
        p->padre2 = e;
        for (int k :
             {CLASE_PUNTO, CLASE_CIRCUNFERENCIA, CLASE_ARCO, CLASE_LUGAR_GEOMETRICO, CLASE_CONICA})
          g_entradas_restantes[k] = 0;
      } else {
        return;
      }
      if (n == 0) {
        anotar_elegido(e);
        calcular_clases_aceptadas(g_clases_aceptadas, g_entradas_restantes);
        parpadear();
        return;
      }
      p->tipo = h == HERR_RECTA_PERPENDICULAR ? TIPO_RECTA_PERPENDICULAR : TIPO_RECTA_PARALELA;
      CompletarConstruccion();
      return;
    }
    case HERR_POLIGONO: {
      // Clicking the first vertex again closes the polygon. With fewer than three picks that click
      // is ignored, so a vertex is not repeated.
      if (c && c == g_elegidos[0]) {
        if (n < 3) return;
        parar_parpadeo();
        p->tipo = TIPO_POLIGONO;
        completar_con_elegidos(*this);
        return;
      }
      elem* q = punto_buscado(n < 2 ? 1 : 0);
      if (!q) return;
      anotar_elegido(q);
      parpadear();
      return;
    }
    case HERR_POLIGONO_REGULAR: {
      if (n < 2) {
        elem* q = punto_buscado(1);
        if (!q) return;
        elegir(q);
        // n is the count before this click: the first one ends here, and the second goes on to
        // prepare the preview.
        if (n == 0) return;
        parar_parpadeo();
        // The third click chooses a shape rather than an element, so no class is accepted any
        // more.
        for (int16_t& r : g_entradas_restantes) r = 0;
        calcular_clases_aceptadas(g_clases_aceptadas, g_entradas_restantes);
        dibujar_construccion(Dibujo(), nullptr);
        const int32_t clase = CLASE_POLIGONO;
        const TColor color = usar_color_paleta ? color_paleta : colores_clase[clase];
        if (p->padre1 && p->padre2)
          dibujar_vista_poligono_regular(Dibujo(), 30, 1, posicion_elemento(p->padre1),
                                         posicion_elemento(p->padre2), color, estilos_clase[clase]);
        g_varios_candidatos = 0;
        actualizar_info_cursor();
        update();
        return;
      }
      if (!g_deshacer_guardado) GuardarParaDeshacer();
      // The side count and step come from this click, whether or not the pointer moved since
      // the second one: the request may still hold no side count.
      if (p->padre1 && p->padre2) {
        int lados = 0, paso = 0;
        if (elegir_poligono_estrellado(lados, paso, posicion_elemento(p->padre1),
                                       posicion_elemento(p->padre2), w)) {
          p->param1 = lados;
          // For this request tipo carries the star step, not an element type, and param1 the
          // number of sides. Both keep their earlier values if no polygon can be chosen from the
          // click.
          p->tipo = paso;
        }
      }
      crear_poligono_regular(p);
      return;
    }
    case HERR_ARCO:
    case HERR_ANGULO:
    case HERR_BISECTRIZ: {
      elem* q = punto_buscado(n < 2 ? 1 : 0);
      if (!q) return;
      // The three points become parents in click order.
      elegir(q);
      if (n == 1 && h != HERR_BISECTRIZ) parar_parpadeo();
      if (n < 2) return;
      if (h == HERR_BISECTRIZ) {
        parar_parpadeo();
        for (int i = 0; i < 3; ++i) g_elegidos[size_t(i)] = nullptr;
        g_num_elegidos = 0;
      }
      p->tipo = h == HERR_ARCO     ? TIPO_ARCO_TRES_PUNTOS
                : h == HERR_ANGULO ? TIPO_ANGULO
                                   : TIPO_BISECTRIZ;
      CompletarConstruccion();
      return;
    }
    case HERR_INTERSECCION: {
      if (!c) return;
      if (n == 0) {
        elegir(c);
        return;
      }
      // Taken once for all the roots, which is why CompletarConstruccion takes none for this tool.
      GuardarParaDeshacer();
      p->padre2 = c;
      p->tipo = TIPO_PUNTO_INTERSECCION;
      const int32_t ka = clase_de(p->padre1), kb = clase_de(c);
      auto curva = [](int32_t k) {
        return k == CLASE_CIRCUNFERENCIA || k == CLASE_ARCO || k == CLASE_CONICA;
      };
      // Points made one after another: the factory clears the request after each, and may
      // have swapped the parents into their code's order.
      auto varios = [&](int raices) {
        elem* hecho = nullptr;
        for (int r = 0; r < raices; ++r) {
          if (hecho) {
            p->padre1 = hecho->padre1;
            p->padre2 = hecho->padre2;
          }
          p->tipo = TIPO_PUNTO_INTERSECCION;
          // param1 tells which of the common points this element is, counted from 0.
          p->param1 = r;
          // The last root goes through CompletarConstruccion, so the reset and the redraw happen
          // once. For two roots, r = 0 uses crear_elemento and r = 1 completes.
          hecho = r + 1 < raices ? crear_elemento(p) : CompletarConstruccion();
          if (!hecho) break;
        }
      };
      if (ka == CLASE_LUGAR_GEOMETRICO || kb == CLASE_LUGAR_GEOMETRICO) {
        const cursor_espera espera;
        crear_intersecciones_lugar(p);
      } else if ((ka == CLASE_CONICA && curva(kb)) || (kb == CLASE_CONICA && curva(ka))) {
        // A conic can meet a circle, an arc or another conic in up to four points. A conic with a
        // straight element falls to the next branch, with two.
        varios(4);
      } else if (curva(ka) || curva(kb)) {
        punto_mundo a, b;
        // With no common point known, both roots are made. With one known, a single root is left
        // to make, and with more there is nothing to create, so the tool only resets.
        const int conocidos = puntos_comunes_conocidos(p->padre1, c, a, b);
        if (conocidos == 0) {
          varios(2);
        } else if (conocidos == 1) {
          p->param1 = 0;
          CompletarConstruccion();
        } else {
          ReiniciarTrasConstruccion();
        }
      } else {
        // Two straight elements share a single crossing, root 0.
        p->param1 = 0;
        CompletarConstruccion();
      }
      return;
    }
    case HERR_LUGAR_GEOMETRICO: {
      if (!c) return;
      if (n == 0) {
        elegir(c);
        // After the traced element is picked, these classes are closed, so the second click is
        // limited to what can drive the locus.
        for (int k : {CLASE_RECTA, CLASE_SEMIRECTA, CLASE_SEGMENTO, CLASE_POLIGONO,
                      CLASE_CIRCUNFERENCIA, CLASE_ARCO, CLASE_CONICA, CLASE_LUGAR_GEOMETRICO})
          g_entradas_restantes[k] = 0;
        calcular_clases_aceptadas(g_clases_aceptadas, g_entradas_restantes);
        return;
      }
      p->padre2 = c;
      p->tipo = TIPO_LUGAR_GEOMETRICO;
      // A pair that cannot form a locus creates nothing; the picks are dropped and the tool starts
      // again.
      if (es_lugar_posible(p))
        CompletarConstruccion();
      else
        ReiniciarTrasConstruccion();
      return;
    }
    default: return;
  }
}

// ---- Double click ----

void TForm1::FormDblClick() {
  // Read and lowered by the next FormMouseDown, which then starts no rubber band.
  g_doble_clic = 1;
  seleccionar_todo(0);
  const bool uno = g_un_candidato && g_candidatos[0];
  // A double click closes the polygon with the vertices picked so far, without going back to the
  // first one.
  if (herramienta == HERR_POLIGONO && g_num_elegidos > 2) {
    if (TimerParpadeo) TimerParpadeo->stop();
    g_peticion_construccion->tipo = TIPO_POLIGONO;
    completar_con_elegidos(*this);
    SeleccionarHerramienta(HERR_MOVER, Sel);
    return;
  }
  if (herramienta != HERR_MOVER || !uno) return;
  elem* e = g_candidatos[0];
  if (e->tipo == TIPO_CALCULO || e->tipo == TIPO_FUNCION) {
    const bool calculo = e->tipo == TIPO_CALCULO;
    // The matching tool is selected before the calculator opens on the element to be edited.
    SeleccionarHerramienta(calculo ? HERR_CALCULAR : HERR_FUNCION,
                           calculo ? B_N_calcular : B_N_funcion);
    if (V_calc) V_calc->Mostrar(e);
    return;
  }
  if (e->tipo == TIPO_PARAMETRO) {
    EditarParametro(*this, e);
    return;
  }
  if (e->tipo == TIPO_PUNTO_REPRESENTADO) RepresentarPuntos(e);
}
