// The steps of the tools past the geometric constructions: transformations, checkers, points
// from numbers, measures, axes and equations, the calculator tools, re-binding, traces,
// animation, zoom, tables, macros and buttons. The steps that open a window are in
// pasos_ventanas.cpp.
#include <QPoint>
#include <QTimer>
#include <algorithm>
#include <string>
#include <vector>

#include "app/interaccion/interaccion.h"
#include "app/principal.h"
#include "model/compuestas.h"
#include "model/copias.h"
#include "model/dependencias.h"
#include "model/enganches.h"
#include "model/evaluador.h"
#include "model/fabrica.h"
#include "model/herramientas.h"
#include "model/macros.h"
#include "model/posiciones.h"
#include "platform/boton_rapido.h"
#include "platform/cursores.h"
#include "platform/lienzo_qimage.h"
#include "platform/mensajes.h"
#include "view/deteccion.h"
#include "view/dibujo.h"
#include "view/vista.h"
#include "windows/animac.h"
#include "windows/calc.h"

// Turns a canvas click into progress on the current tool, then builds, measures, marks or edits
// once enough has been picked. PasoHerramientaEspecial branches on the tool and on how many
// elements were picked before the click. Early clicks store parents in the shared request
// g_peticion_construccion, note the element in g_elegidos and narrow the per-class counts that
// decide what the next click may hit. The last click sets the request's type and hands it on to be
// created. Counts must be changed before the accepted classes are recalculated, and the parents
// must be in place before completion.
elem* dueno_de_parte(elem* e) {
  if (!e) return e;
  switch (e->tipo) {
    case TIPO_EJE_X:
    case TIPO_EJE_Y:
    case TIPO_COORDENADA_X:
    // An axis line or coordinate part with no padre2 stands for itself, so a non-null argument
    // never gives a null owner.
    case TIPO_COORDENADA_Y: return e->padre2 ? e->padre2 : e;
    default: return e;
  }
}

namespace {

bool es_punto(const elem* e) { return clase_de(e) == CLASE_PUNTO; }
bool es_oferta(const elem* e) { return e && e->tipo == TIPO_INTERSECCION; }

// Axes are not in this group although other steps group them with lines; the distance tool uses it
// to decide whether a second pick can be measured against.
bool es_rectilineo(const elem* e) {
  const int32_t k = clase_de(e);
  return k == CLASE_RECTA || k == CLASE_SEMIRECTA || k == CLASE_SEGMENTO;
}

// Writes only the remaining counts. The click filter keeps its old contents until
// recalcular_aceptadas runs, so callers batch their changes and refresh once at the end.
void poner_cuentas(std::initializer_list<int> clases, int16_t valor) {
  for (int k : clases) g_entradas_restantes[k] = valor;
}

void recalcular_aceptadas() { calcular_clases_aceptadas(g_clases_aceptadas, g_entradas_restantes); }

// The axes into padre when there is just one set of them; false leaves them to the next click.
bool ejes_unicos(elem*& padre) {
  ejes* a = nullptr;
  // With no axes, or more than one set, padre is left untouched and the caller returns, keeping
  // its tool waiting for a click on the axes.
  if (buscar_ejes(a, 1) != 1) return false;
  padre = a;
  return true;
}

// The element a part belongs to, a polygon side's polygon too.
elem* dueno_de(elem* e) {
  // The side's polygon is tried first because dueno_de_parte knows only axis and coordinate parts
  // and would hand the side back unchanged.
  if (e && e->tipo == TIPO_LADO_POLIGONO && e->padre3) return e->padre3;
  return dueno_de_parte(e);
}

// Operand names by position in g_operandos_calculo. R, W, X and Y are left out, so after index 16,
// which is Q, index 17 gives S. Changing the order would rename operands already typed into an
// expression.
const char kLetrasCalculo[] = "ABCDEFGHIJKLMNOPQSTUVZ";

constexpr int MAX_FILAS_TABLA = 100;

}  // namespace

// A point the step stores: an offered intersection becomes a real point first, so nothing
// refers to the scratch record.
elem* TForm1::PuntoDeClic(elem* c, int x, int y) {
  // Anything but an offered intersection comes back unchanged, null and non-points included, so
  // callers that need a point still test the result.
  return es_oferta(c) ? CrearPuntoEn(c, x, y, 1) : c;
}

// Shared last step of the checkers. The caller has already set the type and parents; this adds the
// click position, completes the request and passes the new checker straight to the move tool, so
// that the user can drag it into place with the same press. If nothing is created, the tool stays
// as it was.
void TForm1::CompletarComprobador(punto_mundo w) {
  peticion_construccion* p = g_peticion_construccion;
  p->x2 = w.x;
  p->y2 = w.y;
  elem* e = CompletarConstruccion();
  if (!e) return;
  SeleccionarHerramienta(HERR_MOVER, Sel);
  // The candidate list is filled after the tool change and holds just the new checker, ended by a
  // null, so the drag that starts at index 0 takes it and not whatever lay under the click.
  g_candidatos[0] = e;
  g_candidatos[1] = nullptr;
  g_num_candidatos = 1;
  // A click the chooser replayed has its button up already: the checker stays at the click.
  if (!repitiendo_clic_) IniciarArrastre(0);
}

// Handles one click: c is the element hit, or null on empty canvas, w the click in world
// coordinates, and x, y the same click as passed to point creation. A return without picking
// ignores the click and leaves the tool at its current stage.
void TForm1::PasoHerramientaEspecial(elem* c, punto_mundo w, int x, int y) {
  peticion_construccion* p = g_peticion_construccion;
  Documento_zolt* d = g_doc_actual;
  const int h = herramienta;
  // Picks made before this click. It is a copy, so it keeps its value after anotar_elegido: with n
  // == 0 the click being handled is the first one, even once it has been noted.
  const int n = g_num_elegidos;
  if (!d) return;
  auto parpadear = [&] {
    if (TimerParpadeo) TimerParpadeo->start();
  };
  auto parar_parpadeo = [&] {
    if (TimerParpadeo) TimerParpadeo->stop();
  };
  // Files a pick twice: as the request's parent at index n, where 0 is padre1 and 2 is padre3, and
  // in the picked list that blinks. Picks past the third go to the list alone, as the request has
  // no parent left for them.
  auto elegir = [&](elem* e) {
    if (n < 3) padre_n(n) = e;
    anotar_elegido(e);
    parpadear();
  };
  auto redibujar = [&] {
    evaluar_y_dibujar(Dibujo(), nullptr, 0);
    update();
  };
  if (!hay_sitio_para_elegir()) return;

  switch (h) {
    // ---- Transformations ----
    case HERR_SIMETRIA_CENTRAL:
    case HERR_SIMETRIA_AXIAL:
    case HERR_TRASLACION:
    case HERR_GIRO:
    case HERR_HOMOTECIA: {
      if (!c || n > 2) return;
      // The parent is stored before the stage is known, so the last pick is already in the request
      // when transformar_objeto reads it. A rotation takes the object at n = 0, the centre at n =
      // 1 and the angle at n = 2; a central symmetry ends at n = 1, since 1 + 1 is not below 2.
      padre_n(n) = c;
      const int entradas = h == HERR_SIMETRIA_CENTRAL || h == HERR_SIMETRIA_AXIAL ? 2 : 3;
      if (n + 1 < entradas) {
        anotar_elegido(c);
        parpadear();
        if (n == 0) {
          // The object may be of many classes, but the second pick may not. An axial symmetry
          // drops points and curves so that a line-like axis remains; the other tools drop all but
          // points.
          if (h == HERR_SIMETRIA_AXIAL)
            poner_cuentas({CLASE_PUNTO, CLASE_CIRCUNFERENCIA, CLASE_CONICA, CLASE_ARCO}, 0);
          else
            poner_cuentas({CLASE_RECTA, CLASE_EJES, CLASE_SEMIRECTA, CLASE_SEGMENTO, CLASE_POLIGONO,
                           CLASE_CIRCUNFERENCIA, CLASE_CONICA, CLASE_ARCO},
                          0);
        } else if (h == HERR_GIRO || h == HERR_HOMOTECIA) {
          // The third input of a rotation or homothety is a value, so points are closed and
          // numbers and coordinates opened. A translation skips this and goes on to another point.
          g_entradas_restantes[CLASE_PUNTO] = 0;
          poner_cuentas({CLASE_NUMERO, CLASE_COORDENADAS}, 1);
        }
        recalcular_aceptadas();
        return;
      }
      parar_parpadeo();
      GuardarParaDeshacer();
      const int32_t tipo = h == HERR_SIMETRIA_CENTRAL ? TIPO_PUNTO_SIMETRIA_CENTRAL
                           : h == HERR_SIMETRIA_AXIAL ? TIPO_PUNTO_SIMETRIA_AXIAL
                           : h == HERR_TRASLACION     ? TIPO_PUNTO_TRASLACION
                           : h == HERR_GIRO           ? TIPO_PUNTO_GIRO
                                                      : TIPO_PUNTO_HOMOTETICO;
      transformar_objeto(p, tipo);
      return;
    }
    case HERR_INVERSION: {
      if (!c) return;
      // The circle and the point may come in either order: the class picks the parent slot, circle
      // in padre1 and point in padre2. Closing the class just used makes the second click supply
      // the other one, so n == 1 means both are there.
      if (clase_de(c) == CLASE_CIRCUNFERENCIA) {
        p->padre1 = c;
        g_entradas_restantes[CLASE_CIRCUNFERENCIA] = 0;
      } else if (es_punto(c)) {
        p->padre2 = c;
        g_entradas_restantes[CLASE_PUNTO] = 0;
      } else {
        return;
      }
      if (n == 0) {
        anotar_elegido(c);
        recalcular_aceptadas();
        parpadear();
        return;
      }
      parar_parpadeo();
      p->tipo = TIPO_PUNTO_INVERSO;
      CompletarConstruccion();
      return;
    }

    // ---- Property checkers ----
    case HERR_COMPROBAR_PARALELISMO:
    case HERR_COMPROBAR_PERPENDICULARIDAD:
      if (!c) return;
      if (n == 0) {
        elegir(c);
        return;
      }
      parar_parpadeo();
      p->padre2 = c;
      p->tipo = h == HERR_COMPROBAR_PARALELISMO ? TIPO_COMPROBADOR_PARALELISMO
                                                : TIPO_COMPROBADOR_PERPENDICULARIDAD;
      CompletarComprobador(w);
      return;
    case HERR_COMPROBAR_PERTENENCIA: {
      if (!c) return;
      if (n == 0) {
        // An offered intersection is made real before it is stored, and the pick must be a point.
        // Points are then closed and the carriers opened, so the second click can only name the
        // object the point is tested against.
        elem* q = PuntoDeClic(c, x, y);
        if (!es_punto(q)) return;
        elegir(q);
        g_entradas_restantes[CLASE_PUNTO] = 0;
        poner_cuentas({CLASE_RECTA, CLASE_EJES, CLASE_SEMIRECTA, CLASE_SEGMENTO, CLASE_POLIGONO,
                       CLASE_CIRCUNFERENCIA, CLASE_CONICA, CLASE_ARCO},
                      1);
        recalcular_aceptadas();
        return;
      }
      parar_parpadeo();
      p->padre2 = c;
      p->tipo = TIPO_COMPROBADOR_PERTENENCIA;
      CompletarComprobador(w);
      return;
    }
    case HERR_COMPROBAR_EQUIDISTANCIA:
    case HERR_COMPROBAR_ALINEACION: {
      if (!c || n > 2) return;
      elem* q = PuntoDeClic(c, x, y);
      if (!es_punto(q)) return;
      elegir(q);
      // n is the count before this click, so 0 and 1 wait for more points and 2 means the third
      // has just been stored.
      if (n < 2) return;
      parar_parpadeo();
      p->tipo = h == HERR_COMPROBAR_EQUIDISTANCIA ? TIPO_COMPROBADOR_EQUIDISTANCIA
                                                  : TIPO_COMPROBADOR_ALINEACION;
      CompletarComprobador(w);
      return;
    }

    // ---- Points from numbers ----
    case HERR_PUNTO_DESPLAZADO: {
      if (!c || n > 2) return;
      // The first two picks can be points, so an offered intersection is made real; the third is
      // the number and is used as it is.
      elem* q = n < 2 ? PuntoDeClic(c, x, y) : c;
      if (!q) return;
      elegir(q);
      if (n == 0) {
        poner_cuentas({CLASE_RECTA, CLASE_SEMIRECTA, CLASE_EJES, CLASE_CIRCUNFERENCIA}, 1);
        recalcular_aceptadas();
        return;
      }
      if (n == 1) {
        poner_cuentas({CLASE_RECTA, CLASE_SEMIRECTA, CLASE_EJES, CLASE_CIRCUNFERENCIA, CLASE_PUNTO},
                      0);
        poner_cuentas({CLASE_NUMERO, CLASE_COORDENADAS}, 1);
        recalcular_aceptadas();
        return;
      }
      parar_parpadeo();
      p->tipo = TIPO_PUNTO_DESPLAZADO;
      elem* punto = p->padre1;
      elem* guia = p->padre2;
      // The point must already belong to its guide: a circle is checked with estan_ligados, a line
      // or ray by being the point's first parent. Other guides pass unchecked. A pair that fails
      // creates nothing and the tool starts again.
      bool ligado = true;
      switch (clase_de(guia)) {
        case CLASE_CIRCUNFERENCIA: ligado = estan_ligados(punto, guia); break;
        case CLASE_RECTA:
        case CLASE_SEMIRECTA: ligado = es_primer_padre(punto, guia); break;
        default: break;  // a point guide, or any other carrier
      }
      if (ligado)
        CompletarConstruccion();
      else
        ReiniciarTrasConstruccion();
      return;
    }
    case HERR_PUNTO_CON_COORDENADAS: {
      if (!c || n > 2) return;
      // The snapshot is taken at the first pick because the final step calls crear_elemento
      // directly.
      if (n == 0) GuardarParaDeshacer();
      elegir(c);
      if (n == 1) {
        poner_cuentas({CLASE_NUMERO, CLASE_COORDENADAS}, 0);
        g_entradas_restantes[CLASE_EJES] = 1;
        recalcular_aceptadas();
        // A single set of axes goes into padre3 and the second click finishes the point. Otherwise
        // the step waits, and the third click, on the axes, is stored there by elegir before
        // falling through to the same ending.
        if (!ejes_unicos(p->padre3)) return;
      } else if (n == 0) {
        return;
      }
      parar_parpadeo();
      p->tipo = TIPO_PUNTO_CON_COORDENADAS;
      crear_elemento(p);
      ReiniciarTrasConstruccion();
      return;
    }
    case HERR_REPRESENTAR_PUNTOS:
      if (!c) return;
      p->padre1 = c;
      update();
      RepresentarPuntos(nullptr);
      return;

    // ---- Measures ----
    case HERR_LONGITUD_DISTANCIA: {
      if (!c) return;
      double dist = 0.0;
      p->x2 = w.x;
      p->y2 = w.y;
      if (n == 0) {
        const int32_t k = clase_de(c);
        // A point cannot be measured alone, so it waits for a second object. Other objects are
        // measured at once, with y1 recording where along the object the click fell.
        if (k == CLASE_PUNTO) {
          elegir(c);
          poner_cuentas({CLASE_RECTA, CLASE_EJES}, 1);
          poner_cuentas({CLASE_SEGMENTO, CLASE_POLIGONO, CLASE_CIRCUNFERENCIA, CLASE_ARCO}, 0);
          recalcular_aceptadas();
          return;
        }
        p->padre1 = c;
        if (k == CLASE_SEGMENTO) {
          p->tipo = TIPO_LONGITUD_SEGMENTO;
          p->y1 = parametro_en_segmento(c, w, dist);
        } else if (k == CLASE_POLIGONO && c->tipo == TIPO_POLIGONO) {
          p->tipo = TIPO_PERIMETRO_POLIGONO;
          p->y1 = parametro_en_poligono(static_cast<poligono*>(c), w, dist);
        } else if (k == CLASE_CIRCUNFERENCIA) {
          p->tipo = TIPO_LONGITUD_CIRCUNF;
          p->y1 = parametro_en_circunferencia(c, w, dist);
        } else if (k == CLASE_ARCO) {
          p->tipo = TIPO_LONGITUD_ARCO;
          p->y1 = parametro_en_arco(c, w, dist);
        } else {
          // A polygon-class element that is not itself a polygon ends here too. The request is
          // cleared because padre1 was already written and must not leak into the next click.
          limpiar_peticion(p);
          return;
        }
        CompletarConstruccion();
        return;
      }
      if (!es_punto(c) && !es_rectilineo(c)) return;
      parar_parpadeo();
      p->padre2 = c;
      // The second pick decides the kind: point then point gives a point-to-point distance, point
      // then segment a point-to-line one. There is no single object to take a parameter from, so
      // y1 is fixed at 0.5.
      p->tipo = es_punto(c) ? TIPO_DISTANCIA_PUNTO_PUNTO : TIPO_DISTANCIA_PUNTO_RECTA;
      p->y1 = 0.5;
      CompletarConstruccion();
      return;
    }
    case HERR_MEDIR_ANGULO: {
      if (!c) return;
      p->x2 = w.x;
      p->y2 = w.y;
      // Clicking an existing angle as the first pick measures it in one step by borrowing its
      // three parents, in the same order as three separate point clicks would fill them.
      if (n == 0 && c->tipo == TIPO_ANGULO) {
        p->padre1 = c->padre1;
        p->padre2 = c->padre2;
        p->padre3 = c->padre3;
        p->tipo = TIPO_VALOR_ANGULO;
        CompletarConstruccion();
        return;
      }
      if (n > 2) return;
      elem* q = PuntoDeClic(c, x, y);
      if (!es_punto(q)) return;
      // Once a point is picked, the one-click route through an existing angle no longer applies,
      // so angles are closed for the remaining picks.
      g_entradas_restantes[CLASE_ANGULO] = 0;
      recalcular_aceptadas();
      elegir(q);
      if (n < 2) return;
      parar_parpadeo();
      p->tipo = TIPO_VALOR_ANGULO;
      CompletarConstruccion();
      return;
    }
    case HERR_AREA: {
      double dist = 0.0;
      if (c && c->tipo == TIPO_POLIGONO) {
        p->tipo = TIPO_AREA_POLIGONO;
        p->y1 = parametro_en_poligono(static_cast<poligono*>(c), w, dist);
      } else if (clase_de(c) == CLASE_CIRCUNFERENCIA) {
        p->tipo = TIPO_AREA_CIRCUNF;
        p->y1 = parametro_en_circunferencia(c, w, dist);
      } else {
        return;
      }
      p->padre1 = c;
      p->x2 = w.x;
      p->y2 = w.y;
      CompletarConstruccion();
      return;
    }
    case HERR_PENDIENTE: {
      double dist = 0.0;
      const int32_t k = clase_de(c);
      if (k == CLASE_RECTA)
        p->y1 = parametro_en_recta(c, w, dist);
      else if (k == CLASE_SEMIRECTA)
        p->y1 = parametro_en_semirecta(c, w, dist);
      else if (k == CLASE_SEGMENTO)
        p->y1 = parametro_en_segmento(c, w, dist);
      else
        return;
      p->padre1 = c;
      p->tipo = TIPO_PENDIENTE;
      p->x2 = w.x;
      p->y2 = w.y;
      CompletarConstruccion();
      return;
    }

    // ---- Axes, equations, grids, graphs ----
    case HERR_EJES: {
      // A click off any point creates one there, so the axes always have a point as their parent.
      elem* q = es_punto(c) ? c : CrearPuntoEn(c, x, y, 0);
      if (!q) return;
      p->padre1 = q;
      p->tipo = TIPO_EJES;
      CompletarConstruccion();
      return;
    }
    case HERR_ECUACION_COORDENADAS: {
      if (!c) return;
      if (n == 0) {
        // The equation type is fixed by the first pick's class and kept in the request while the
        // axes are awaited; a second click supplies only padre2 and the final position.
        int32_t tipo = -1;
        switch (clase_de(c)) {
          case CLASE_PUNTO:
          case CLASE_INTERSECCION: tipo = TIPO_COORDENADAS_PUNTO; break;
          case CLASE_RECTA: tipo = TIPO_ECUACION_RECTA; break;
          case CLASE_CIRCUNFERENCIA: tipo = TIPO_ECUACION_CIRCUNF; break;
          case CLASE_CONICA: tipo = TIPO_ECUACION_CONICA; break;
          default: break;
        }
        // Nothing of a kind with no equation is taken.
        if (tipo < 0) return;
        GuardarParaDeshacer();
        // Axes made for it then belong to this one step: completion takes no second snapshot.
        g_deshacer_guardado = 1;
        g_doc_deshacer = d;
        elem* q = PuntoDeClic(c, x, y);
        if (!q) return;
        p->padre1 = q;
        p->x1 = w.x;
        p->y1 = w.y;
        p->tipo = tipo;
        anotar_elegido(q);
        parpadear();
        g_entradas_restantes[CLASE_EJES] = 1;
        poner_cuentas({CLASE_PUNTO, CLASE_CIRCUNFERENCIA, CLASE_RECTA, CLASE_CONICA}, 0);
        recalcular_aceptadas();
        if (!ejes_unicos(p->padre2)) return;
      } else {
        if (clase_de(c) != CLASE_EJES) return;
        p->padre2 = c;
      }
      parar_parpadeo();
      p->x2 = w.x;
      p->y2 = w.y;
      CompletarConstruccion();
      return;
    }
    case HERR_CUADRICULA:
      if (clase_de(c) != CLASE_EJES) return;
      p->padre1 = c;
      p->tipo = TIPO_CUADRICULA;
      CompletarConstruccion();
      return;
    case HERR_REPRESENTAR_FUNCION: {
      if (!c) return;
      if (n == 0) {
        if (c->tipo != TIPO_FUNCION) return;
        // Taken at the first pick, since the ending calls crear_elemento directly. With a single
        // set of axes the same click goes on to that ending.
        GuardarParaDeshacer();
        p->tipo = TIPO_REPRESENTACION_FUNCION;
        elegir(c);
        g_entradas_restantes[CLASE_EJES] = 1;
        g_entradas_restantes[CLASE_FUNCION] = 0;
        recalcular_aceptadas();
        if (!ejes_unicos(p->padre2)) return;
      } else {
        if (clase_de(c) != CLASE_EJES) return;
        p->padre2 = c;
      }
      parar_parpadeo();
      p->tipo = TIPO_REPRESENTACION_FUNCION;
      crear_elemento(p);
      ReiniciarTrasConstruccion();
      return;
    }

    // ---- Calculator tools ----
    case HERR_CALCULAR:
    case HERR_PARAMETRO:
    case HERR_FUNCION: {
      if (!c) return;
      if (c->tipo == TIPO_FUNCION) {
        // The position in the list is the name, so clicking the same function again inserts the
        // same text. The first function gives "f1(" and the second "f2("; the bracket is left open
        // for the argument. A function that cannot be added inserts nothing.
        int i = buscar_en_lista(c, g_funciones_calculo);
        if (i < 0) {
          if (!anadir_a_lista(c, g_funciones_calculo)) return;
          i = contar_lista(g_funciones_calculo) - 1;
        }
        std::string t(1, 'f');
        t += std::to_string(i + 1);
        t += '(';
        if (V_calc) V_calc->InsertarEnExpresion(t);
      } else {
        int i = buscar_en_lista(c, g_operandos_calculo);
        if (i < 0) {
          if (!anadir_a_lista(c, g_operandos_calculo)) return;
          i = contar_lista(g_operandos_calculo) - 1;
        }
        const char letra = char(kLetrasCalculo[i] - 'A' + 'a');
        if (V_calc) V_calc->InsertarEnExpresion(std::string(1, letra));
      }
      if (V_calc) V_calc->TomarFoco();
      dibujar_construccion(Dibujo(), nullptr);
      update();
      return;
    }

    // ---- Editing points and marks ----
    case HERR_LIGAR_PUNTO: {
      if (n == 0) {
        if (!es_punto(c)) return;
        GuardarParaDeshacer();
        d->modificado = 1;
        anotar_elegido(c);
        parpadear();
        // The second click accepts what the point tool would accept, plus a point, since the
        // picked point may also be merged into an existing one.
        copiar_firma_herramienta(g_entradas_restantes, g_firma_herramientas[HERR_PUNTO]);
        g_entradas_restantes[CLASE_PUNTO] = 1;
        recalcular_aceptadas();
        return;
      }
      elem* punto = g_elegidos[0];
      if (!punto) return;
      // Empty canvas frees the point: its parents are dropped and it takes the clicked position.
      if (!c) {
        punto->tipo = TIPO_PUNTO_LIBRE;
        punto->padre1 = punto->padre2 = punto->padre3 = nullptr;
        punto->x1 = w.x;
        punto->y1 = w.y;
        punto->param1 = -1;
        ReiniciarTrasConstruccion();
        return;
      }
      // Dependents of the point are marked first, because binding it to one of them would make the
      // construction depend on itself. The owner's mark counts as well, so a side of a dependent
      // polygon is refused.
      desmarcar_todo();
      marcar_dependientes(punto);
      auto marcado = [](elem* e) { return e && (e->marca || dueno_de(e)->marca); };
      elem* destino = c;
      bool valido = true;
      if (es_oferta(c)) {
        // The parents of an offered intersection are tested before a point is made from it, so a
        // refused target leaves no stray point behind.
        if (marcado(c->padre1) || marcado(c->padre2))
          valido = false;
        else
          destino = CrearPuntoEn(c, x, y, 0);
      }
      if (valido && (!destino || marcado(destino))) valido = false;
      if (!valido) {
        // The point stays picked for another try.
        MostrarMensaje(this, texto_mensaje(1090), "ZOLT", ICONO_AVISO);
        return;
      }
      // A point target replaces the picked one through substitution; any other target becomes the
      // carrier that the picked point is placed on.
      if (es_punto(destino))
        sustituir_elemento(destino, punto);
      else
        poner_punto_en_elemento(destino, punto, 0, w);
      ReiniciarTrasConstruccion();
      return;
    }
    case HERR_TRAZA: {
      if (!c) return;
      parar_parpadeo();
      d->modificado = 1;
      if (buscar_en_lista(c, d->trazas) >= 0)
        quitar_de_lista(c, d->trazas);
      else
        anadir_a_lista(c, d->trazas);
      redibujar();
      const int k = contar_lista(d->trazas);
      // The picked list is rebuilt as a copy of the traces, so that all traced elements blink. Old
      // entries are cleared first: going from three traces to two writes slots 0 and 1 and leaves
      // slot 2 null as the end.
      for (int i = 0, m = contar_lista(g_elegidos); i < m; ++i) g_elegidos[size_t(i)] = nullptr;
      for (int i = 0; i < k; ++i) g_elegidos[size_t(i)] = d->trazas[size_t(i)];
      g_elegidos[size_t(k)] = nullptr;
      if (k > 0) parpadear();
      return;
    }
    case HERR_ANIMACION: {
      if (!c || !EsAnimable(c)) return;
      d->modificado = 1;
      if (buscar_animado(c, d->animaciones) >= 0)
        quitar_animado(c, d->animaciones);
      else
        anadir_animado(c, d->animaciones);
      if (V_animac) {
        V_animac->elemento_actual = c;
        V_animac->RellenarLista();
      }
      redibujar();
      return;
    }
    case HERR_ZOOM:
      GuardarParaDeshacer();
      d->modificado = 1;
      // No element is picked here; the count of 1 records that the zoom has begun, and both
      // reference points start at the click.
      g_num_elegidos = 1;
      g_desfase_arrastre = w;
      g_ultimo_punto_zoom = w;
      return;

    // ---- Tables ----
    case HERR_TABLA: {
      if (c && c->tipo == TIPO_TABLA) {
        // A click on a table only adds its row; a table is never a column.
        auto* t = static_cast<tabla*>(c);
        // num_filas is also the index of the next free row. At 99 the click fills row 99 and the
        // count becomes 100; the next click is ignored. A table whose values have not changed gets
        // no duplicate row.
        if (t->num_filas < 0 || t->num_filas >= MAX_FILAS_TABLA || !ha_cambiado_tabla(t)) return;
        GuardarParaDeshacer();
        d->modificado = 1;
        guardar_fila_tabla(t, t->num_filas);
        ++t->num_filas;
        redibujar();
        return;
      }
      if (c) {
        const int32_t k = clase_de(c);
        if (k != CLASE_NUMERO && k != CLASE_COORDENADAS) return;
        if (n == 0) {
          // After the first column, tables are closed, so later clicks go on adding columns.
          g_entradas_restantes[CLASE_TABLA] = 0;
          recalcular_aceptadas();
        }
        anotar_elegido(c);
        parpadear();
        return;
      }
      // An empty click closes the column list and places the table there; with no columns picked
      // it does nothing.
      if (n == 0) return;
      parar_parpadeo();
      p->x2 = w.x;
      p->y2 = w.y;
      p->tipo = TIPO_TABLA;
      completar_con_elegidos(*this);
      return;
    }

    // ---- Macros ----
    case HERR_MACRO: {
      const macro* m = macro_elegida;
      if (!m) return;
      // The smaller of the declared count and the stored classes is used, so indexing
      // clases_iniciales by pick stays in range.
      const int total = std::min<int>(m->num_iniciales, int(m->clases_iniciales.size()));
      if (n < 0 || n >= total) return;
      const int32_t buscada = m->clases_iniciales[size_t(n)];
      elem* e = c;
      // Where the macro wants a point, a click on anything else creates one. For other classes a
      // mismatch ignores the click and the same input is still awaited.
      if (buscada == CLASE_PUNTO && !es_punto(c)) e = CrearPuntoEn(c, x, y, 1);
      if (!e || clase_de(e) != buscada) return;
      anotar_elegido(e);
      if (n == 0) parpadear();
      // Read afresh, unlike n, because it must include the pick just noted: it is both the
      // completion test and the index of the next input's class.
      if (g_num_elegidos < total) {
        preparar_filtro_de_clase(m->clases_iniciales[size_t(g_num_elegidos)], g_clases_aceptadas);
        IndicarEntradaMacro(g_num_elegidos);
        return;
      }
      parar_parpadeo();
      // The filter goes back to the first input before the macro runs, so the tool is ready to be
      // applied again without being reselected.
      preparar_filtro_de_clase(m->clases_iniciales[0], g_clases_aceptadas);
      d->modificado = 1;
      if (m->version != 100) anadir_puntos_definidores(g_elegidos);
      if (!g_deshacer_guardado) GuardarParaDeshacer();
      instanciar_macro(*m, w, ocultar_intermedios);
      // The length is read once, before the loop, because it empties the very list being counted.
      // Clearing the picks and the undo state then lets the next run start from zero and take its
      // own snapshot.
      for (int i = 0, k = contar_lista(g_elegidos); i < k; ++i) g_elegidos[size_t(i)] = nullptr;
      g_num_elegidos = 0;
      g_deshacer_guardado = 0;
      g_doc_deshacer = nullptr;
      evaluar_y_dibujar(Dibujo(), nullptr, 1);
      update();
      IndicarEntradaMacro(0);
      return;
    }
    case HERR_MACRO_INICIALES:
    case HERR_MACRO_FINALES: {
      if (!c) return;
      // A final object must carry the mark; an unmarked one is refused with a message and the list
      // stays unchanged.
      if (h == HERR_MACRO_FINALES && !c->marca) {
        restaurar_fondo_mensaje();
        update();
        MostrarMensaje(this, texto_mensaje(1009), "ZOLT", ICONO_AVISO);
        return;
      }
      // A second click on an object takes it out again. The count is then recomputed from the
      // list, because it sets the length of the span selected below.
      if (buscar_en_lista(c, g_elegidos) >= 0) {
        quitar_de_lista(c, g_elegidos);
        g_num_elegidos = contar_lista(g_elegidos);
      } else {
        anotar_elegido(c);
      }
      seleccionar_lista(std::span<elem* const>(g_elegidos.data(), size_t(g_num_elegidos)));
      dibujar_construccion(Dibujo(), nullptr);
      update();
      return;
    }

    // ---- Buttons ----
    case HERR_BOTON_OCULTAR_VER: {
      // Clicking an object toggles its selection; clicking empty canvas creates the button for
      // what is selected, provided more than one entry remains after filtering.
      if (c) {
        c->seleccionado = c->seleccionado ? 0 : 1;
        CopiarSeleccionANombre(c);
      } else {
        std::vector<elem*> lista;
        listar_seleccionados(d->primero, lista);
        // A macro's intermediates stay internal: the button would show them.
        std::erase_if(lista, [](const elem* e) { return e && e->visible == VISIBLE_INTERNO; });
        if (lista.size() > 1) {
          p->x2 = w.x;
          p->y2 = w.y;
          p->tipo = TIPO_BOTON_OCULTAR_VER;
          // The shared pointer refers to this local vector, so it is valid only during completion
          // and is reset before the vector is destroyed.
          g_lista_entradas = lista.data();
          CompletarConstruccion();
          g_lista_entradas = nullptr;
          seleccionar_todo(0);
        }
      }
      dibujar_construccion(Dibujo(), nullptr);
      update();
      return;
    }
    case HERR_TEXTO:
    case HERR_INSERTAR_BITMAP:
    case HERR_COLOR_PARAMETRICO:
    case HERR_COLOR_RELLENO_PARAMETRICO: PasoConVentana(c, w, x, y); return;
    default: return;
  }
}
