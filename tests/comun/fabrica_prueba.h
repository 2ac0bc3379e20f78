// Constructions built through the element factory, for the solver's tests and benchmarks.
#ifndef ZOLT_TESTS_FABRICA_PRUEBA_H
#define ZOLT_TESTS_FABRICA_PRUEBA_H

#include <cmath>
#include <initializer_list>
#include <random>
#include <utility>
#include <vector>

#include "model/enganches.h"
#include "model/evaluador.h"
#include "model/fabrica.h"
#include "model/formulario.h"
#include "model/herramientas.h"
#include "tests/comun/construccion.h"

// Fills the shared request as a tool does and calls the factory.
inline elem* pedir_a_la_fabrica(int32_t tipo, elem* p1 = nullptr, elem* p2 = nullptr,
                                elem* p3 = nullptr, punto_mundo a = {}, punto_mundo b = {},
                                int32_t param1 = -1) {
  peticion_construccion* p = g_peticion_construccion;
  p->tipo = tipo;
  p->padre1 = p1;
  p->padre2 = p2;
  p->padre3 = p3;
  p->x1 = a.x;
  p->y1 = a.y;
  p->x2 = b.x;
  p->y2 = b.y;
  p->param1 = param1;
  return crear_elemento(p);
}
// Types that take a list of inputs.
inline elem* pedir_con_entradas(int32_t tipo, std::vector<elem*> entradas, elem* p1 = nullptr) {
  entradas.push_back(nullptr);
  g_lista_entradas = entradas.data();
  elem* e = pedir_a_la_fabrica(tipo, p1);
  g_lista_entradas = nullptr;
  return e;
}

// A current document, a default options record and every factory input in its resting state,
// all put back at the end.
struct fabrica_de_prueba : documento_de_prueba {
  datos_formulario form;
  datos_formulario* form_antes = g_formulario;
  int32_t puntos_lugar_antes = g_puntos_lugar;

  fabrica_de_prueba() {
    g_formulario = &form;
    reiniciar_globales();
  }
  ~fabrica_de_prueba() {
    reiniciar_globales();
    g_formulario = form_antes;
    g_puntos_lugar = puntos_lugar_antes;
  }

  static void reiniciar_globales() {
    limpiar_peticion(g_peticion_construccion);
    g_peticion_construccion->tipo = 0;
    g_lista_entradas = nullptr;
    g_bitmap_insertado = nullptr;
    g_arrastrando = 0;
    g_candidatos.fill(nullptr);
    g_num_candidatos = 0;
    g_lineas_ventana_texto = nullptr;
    g_fuente_ventana_texto = nullptr;
    g_expresion_calculadora = nullptr;
    g_resultado_calculadora = nullptr;
    g_centro_visible = nullptr;
    g_ultima_posicion_raton = nullptr;
    g_texto_nombre_clase = nullptr;
    g_texto_mensaje = nullptr;
  }

  elem* crear(int32_t tipo, elem* p1 = nullptr, elem* p2 = nullptr, elem* p3 = nullptr,
              punto_mundo a = {}, punto_mundo b = {}, int32_t param1 = -1) {
    return pedir_a_la_fabrica(tipo, p1, p2, p3, a, b, param1);
  }
  elem* crear_con(int32_t tipo, std::vector<elem*> entradas, elem* p1 = nullptr) {
    return pedir_con_entradas(tipo, std::move(entradas), p1);
  }
  elem* libre(double x, double y) {
    return crear(TIPO_PUNTO_LIBRE, nullptr, nullptr, nullptr, {x, y});
  }
  // A point on a carrier at parameter t.
  elem* sobre(elem* c, double t) {
    return crear(TIPO_PUNTO_EN_ELEMENTO, c, nullptr, nullptr, {}, {0.0, t});
  }
  // A parameter (a number with a value) set to v.
  elem* numero(double v) {
    elem* n = crear(TIPO_PARAMETRO);
    n->x1 = v;
    return n;
  }
  // An intersection point made by the intersection tool for the given root.
  elem* interseccion(elem* a, elem* b, int32_t raiz = 0) {
    const int32_t antes = form.herramienta;
    form.herramienta = HERR_INTERSECCION;
    elem* e = crear(TIPO_PUNTO_INTERSECCION, a, b, nullptr, {}, {}, raiz);
    form.herramienta = antes;
    return e;
  }
  void evaluar() { evaluar_lista(doc->primero, nullptr); }
};

// Random constructions through the factory. Each instance draws its parents from its own
// pools, so elements of one instance depend only on what that instance was seeded with.
// Points whose evaluation keeps a stored length (circle by centre, line and ray by a point) are
// built on free points only, and free points hold whole coordinates: those cases then reach
// their fixed point in one evaluation and a second pass changes nothing.
struct generador_fabrica {
  fabrica_de_prueba& f;
  std::mt19937 g;
  std::vector<elem*> libres, puntos, rectas, circunfs, arcos, numeros, poligonos;
  // Off: every element descends from the seeded points (no new free points).
  bool libres_nuevos = true;

  generador_fabrica(fabrica_de_prueba& fab, unsigned semilla) : f(fab), g(semilla) {}

  template <class V>
  auto uno(const V& v) {
    return v[std::uniform_int_distribution<size_t>(0, v.size() - 1)(g)];
  }
  int entero(int a, int b) { return std::uniform_int_distribution<int>(a, b)(g); }
  double real(double a, double b) { return std::uniform_real_distribution<double>(a, b)(g); }

  void sembrar_libre(elem* p) {
    libres.push_back(p);
    puntos.push_back(p);
  }
  void sembrar_punto(elem* p) { guardar(p, puntos); }
  // What is made when a drawn type has no parents of its kind yet.
  elem* otro() {
    if (libres_nuevos) return nuevo_libre();
    return guardar(f.crear(TIPO_PUNTO_MEDIO, uno(puntos), uno(puntos)), puntos);
  }
  elem* nuevo_libre() {
    elem* p = f.libre(entero(-300, 300), entero(-300, 300));
    sembrar_libre(p);
    return p;
  }

  // One element of a random type among those the solver computes.
  elem* uno_mas() {
    if (libres_nuevos && (puntos.size() < 3 || entero(0, 19) == 0)) return nuevo_libre();
    elem* e = nullptr;
    switch (entero(0, 27)) {
      case 0: e = f.crear(TIPO_PUNTO_MEDIO, uno(puntos), uno(puntos)); break;
      case 1: e = f.crear(TIPO_PUNTO_SIMETRIA_CENTRAL, uno(puntos), uno(puntos)); break;
      case 2:
        if (rectas.empty()) return otro();
        e = f.crear(TIPO_PUNTO_SIMETRIA_AXIAL, uno(puntos), uno(rectas));
        break;
      case 3: e = f.crear(TIPO_PUNTO_TRASLACION, uno(puntos), uno(puntos), uno(puntos)); break;
      case 4:
      case 5: {
        const int32_t t = entero(0, 1) ? TIPO_PUNTO_GIRO : TIPO_PUNTO_HOMOTETICO;
        if (numeros.empty()) numeros.push_back(f.numero(real(-3, 3)));
        e = f.crear(t, uno(puntos), uno(puntos), uno(numeros));
        break;
      }
      case 6:
        if (circunfs.empty()) return otro();
        e = f.crear(TIPO_PUNTO_INVERSO, uno(circunfs), uno(puntos));
        break;
      case 7: {
        if (numeros.empty()) numeros.push_back(f.numero(real(-3, 3)));
        std::vector<elem*> guias = puntos;
        guias.insert(guias.end(), rectas.begin(), rectas.end());
        guias.insert(guias.end(), circunfs.begin(), circunfs.end());
        e = f.crear(TIPO_PUNTO_DESPLAZADO, uno(puntos), uno(guias), uno(numeros));
        break;
      }
      case 8:
        e = f.crear(TIPO_VERTICE_POLIGONO_REGULAR, uno(puntos), uno(puntos), nullptr, {},
                    {0.0, real(0, 6.28)});
        break;
      case 9: {
        std::vector<elem*> c = rectas;
        c.insert(c.end(), circunfs.begin(), circunfs.end());
        c.insert(c.end(), arcos.begin(), arcos.end());
        c.insert(c.end(), poligonos.begin(), poligonos.end());
        if (c.empty()) return otro();
        elem* s = uno(c);
        const int32_t k = clase_de(s);
        const double t = k == CLASE_SEGMENTO || k == CLASE_ARCO ? real(0, 1)
                         : k == CLASE_POLIGONO ? real(0, static_cast<poligono*>(s)->num_vertices)
                         : k == CLASE_CIRCUNFERENCIA ? real(0, 6.28)
                                                     : real(-100, 100);
        e = f.sobre(s, t);
        break;
      }
      case 10:
      case 11: {
        std::vector<elem*> c = rectas;
        c.insert(c.end(), circunfs.begin(), circunfs.end());
        c.insert(c.end(), arcos.begin(), arcos.end());
        if (c.size() < 2) return otro();
        elem* a = uno(c);
        elem* b = uno(c);
        if (a == b) return otro();
        e = f.interseccion(a, b, entero(0, 1));
        break;
      }
      case 12:
      case 13: {
        const int32_t t = case_por_punto();
        e = f.crear(t, uno(libres), nullptr, nullptr, {0, 0},
                    {double(entero(-5, 5)), double(entero(1, 5))});
        return guardar(e, rectas);
      }
      case 14:
      case 15: {
        const int32_t tipos[] = {TIPO_RECTA_DOS_PUNTOS, TIPO_SEMIRECTA_DOS_PUNTOS, TIPO_SEGMENTO,
                                 TIPO_MEDIATRIZ};
        e = f.crear(tipos[entero(0, 3)], uno(puntos), uno(puntos));
        return guardar(e, rectas);
      }
      case 16:
        if (rectas.empty()) return otro();
        e = f.crear(entero(0, 1) ? TIPO_RECTA_PARALELA : TIPO_RECTA_PERPENDICULAR, uno(rectas),
                    uno(puntos));
        return guardar(e, rectas);
      case 17:
        e = f.crear(TIPO_BISECTRIZ, uno(puntos), uno(puntos), uno(puntos));
        return guardar(e, rectas);
      case 18: {
        std::vector<elem*> v;
        const int n = entero(3, 5);
        for (int i = 0; i < n; ++i) v.push_back(uno(puntos));
        auto* p = static_cast<poligono*>(f.crear_con(TIPO_POLIGONO, v));
        guardar(p, poligonos);
        for (int i = 0; i < n; ++i) guardar(&p->lados[static_cast<size_t>(i)], rectas);
        return p;
      }
      case 19: {
        elem* c = uno(libres);
        e = f.crear(TIPO_CIRCUNF_CENTRO, c, nullptr, nullptr, {c->x1, c->y1},
                    {c->x1 + entero(1, 80), c->y1});
        return guardar(e, circunfs);
      }
      case 20:
      case 21:
        e = f.crear(TIPO_CIRCUNF_CENTRO_PUNTO, uno(puntos), uno(puntos));
        return guardar(e, circunfs);
      case 22:
        e = f.crear(TIPO_CIRCUNF_RADIO_CENTRO, uno(puntos), uno(puntos), uno(puntos));
        return guardar(e, circunfs);
      case 23:
        e = f.crear(TIPO_ARCO_TRES_PUNTOS, uno(puntos), uno(puntos), uno(puntos));
        return guardar(e, arcos);
      case 24: return evaluar(f.crear(TIPO_ANGULO, uno(puntos), uno(puntos), uno(puntos)));
      case 25: {
        elem* d = nullptr;
        for (int i = 0; i < 4 && !d; ++i) {
          elem* p = uno(puntos);
          if (p->tipo == TIPO_PUNTO_EN_ELEMENTO) d = p;
        }
        if (!d) return otro();
        std::vector<elem*> trazables = puntos;
        trazables.insert(trazables.end(), arcos.begin(), arcos.end());
        return evaluar(f.crear(TIPO_LUGAR_GEOMETRICO, uno(trazables), d));
      }
      default: e = f.crear(TIPO_PUNTO_MEDIO, uno(puntos), uno(puntos)); break;
    }
    return guardar(e, puntos);
  }

  static elem* evaluar(elem* e) {
    evaluar_elemento(e);
    return e;
  }
  // Only what exists when it is made becomes a parent of later elements, so the construction
  // stays mostly defined; the evaluation of a sub-element's owner comes first.
  elem* guardar(elem* e, std::vector<elem*>& pool) {
    if (e->tipo != TIPO_LADO_POLIGONO) evaluar_elemento(e);
    if (e->definido) pool.push_back(e);
    return e;
  }

  int32_t case_por_punto() {
    return entero(0, 1) ? TIPO_RECTA_POR_PUNTO : TIPO_SEMIRECTA_POR_PUNTO;
  }
};

#endif
