// The solver's full pass and dependants pass over factory-built constructions, against the
// full pass and a flat loop over the primitives.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <vector>

#include "model/dependencias.h"
#include "model/evaluador.h"
#include "model/geometria.h"
#include "model/intersecciones.h"
#include "model/puntos_interseccion.h"
#include "tests/comun/fabrica_prueba.h"

namespace {

// Every value the solver writes, element by element, sub-elements included.
std::vector<double> estado(const Documento_zolt* d) {
  // Six numbers per element, in list order. Callers compare two of these vectors with ==, so a
  // difference in the last bit counts, and so does a change in the number of elements.
  std::vector<double> v;
  auto uno = [&](const elem* e) {
    v.insert(v.end(), {e->x1, e->y1, e->x2, e->y2, double(e->definido), double(e->param1)});
  };
  for (elem* e = d->primero; e; e = e->siguiente) {
    uno(e);
    para_cada_subelemento(e, [&](elem* s) { uno(s); });
  }
  return v;
}

// Points on axes and grids, so that every point type is in the list.
void con_ejes(fabrica_de_prueba& f, generador_fabrica& g) {
  elem* a = f.crear(TIPO_EJES, g.uno(g.puntos));
  elem* rejilla = f.crear(TIPO_CUADRICULA, a);
  f.crear(TIPO_PUNTO_CON_COORDENADAS, f.numero(1), f.numero(2), a);
  f.crear(TIPO_PUNTO_REPRESENTADO, a, nullptr, nullptr, {}, {1, 1});
  f.crear(TIPO_PUNTO_EN_CUADRICULA, rejilla, nullptr, nullptr, {}, {2, 1});
}

// A construction of n elements. With movil set, one free point is made first and a share of
// the elements (all of them for 1.0) descend from it; the rest do not.
struct construccion {
  fabrica_de_prueba f;
  elem* movil = nullptr;

  // Two generators append to one document: base draws on points that do not descend from movil,
  // while suyo draws on those that do. The fixed seeds repeat the same construction for the same
  // arguments.
  construccion(int n, double parte_movil) {
    generador_fabrica base(f, 12345);
    generador_fabrica suyo(f, 777);
    // suyo may not make free points of its own, since they would not descend from movil.
    suyo.libres_nuevos = false;
    movil = f.libre(7, 11);
    suyo.sembrar_libre(movil);
    // Gives suyo a varied stock to start from: movil plus twelve points, a midpoint and a
    // reflection for each of six new free points.
    for (int i = 0; i < 6; ++i) {
      elem* q = base.nuevo_libre();
      suyo.sembrar_punto(f.crear(TIPO_PUNTO_MEDIO, movil, q));
      suyo.sembrar_punto(f.crear(TIPO_PUNTO_SIMETRIA_CENTRAL, q, movil));
    }
    con_ejes(f, base);
    std::mt19937 g(99);
    std::bernoulli_distribution del_movil(parte_movil);
    int cuenta = contar_elementos(f.doc->primero);
    elem* cola = f.doc->ultimo;
    // One call of uno_mas may append more than one element, so the tail is followed to its new end
    // and each addition counted. The list can therefore end slightly longer than n.
    while (cuenta < n) {
      (del_movil(g) ? suyo : base).uno_mas();
      for (; cola->siguiente; cola = cola->siguiente) ++cuenta;
    }
    f.evaluar();
  }

  // Odd steps add (1, -1) and even steps undo it. From (7, 11), the check's mover(1) gives (8, 10)
  // and the first timed step, mover(0), returns to (7, 11).
  void mover(int paso) {
    movil->x1 += paso % 2 ? 1 : -1;
    movil->y1 += paso % 2 ? -1 : 1;
  }
  void marcar() {
    desmarcar_todo();
    // The moved point is marked separately from its dependants, so marcados() counts it too.
    marcar_elemento(movil, 1);
    marcar_dependientes(movil);
  }
  int marcados() const {
    int k = 0;
    for (elem* e = f.doc->primero; e; e = e->siguiente) k += e->marca != 0;
    return k;
  }
};

// The dependants pass must leave what the full pass leaves.
bool comprobar_dependientes(construccion& c) {
  c.mover(1);
  c.marcar();
  evaluar_marcados(c.f.doc->primero);
  const std::vector<double> marcados = estado(c.f.doc);
  evaluar_lista(c.f.doc->primero, nullptr);
  return marcados == estado(c.f.doc);
}

void BM_PasadaCompleta(benchmark::State& st) {
  construccion c(static_cast<int>(st.range(0)), 0.01);
  for (auto _ : st) evaluar_lista(c.f.doc->primero, nullptr);
  st.SetItemsProcessed(st.iterations() * st.range(0));
}

// Both variants set the same marks and move the point in the same way; only the pass differs, so
// their times compare directly. The check runs before the timing, and a mismatch skips the
// benchmark.
void dependientes(benchmark::State& st, double parte, bool solo_marcados) {
  construccion c(static_cast<int>(st.range(0)), parte);
  if (!comprobar_dependientes(c)) {
    st.SkipWithError("the dependants pass differs from the full pass");
    return;
  }
  c.marcar();
  st.counters["dependientes"] = c.marcados();
  int paso = 0;
  for (auto _ : st) {
    c.mover(paso++);
    if (solo_marcados)
      evaluar_marcados(c.f.doc->primero);
    else
      evaluar_lista(c.f.doc->primero, nullptr);
  }
  st.SetItemsProcessed(st.iterations() * st.range(0));
}

// The Abanico pair lets about one in a hundred of the generated elements descend from the moved
// point; in the Cadena pair every element added by the filling loop does.
void BM_AbanicoMarcados(benchmark::State& st) { dependientes(st, 0.01, true); }
void BM_AbanicoCompleta(benchmark::State& st) { dependientes(st, 0.01, false); }
void BM_CadenaMarcados(benchmark::State& st) { dependientes(st, 1.0, true); }
void BM_CadenaCompleta(benchmark::State& st) { dependientes(st, 1.0, false); }

// --- The flat reference: free points, midpoints, lines, circles and line-circle
// intersections without shared points, as a plain array calling the primitives ---

struct nodo {
  // a and b are indexes of the parents in the same vector, -1 for a free point. For an
  // intersection a is the circle and b the line, and codigo tells which root to take.
  int32_t tipo;
  int a, b;
  int32_t codigo;
  double x1, y1, x2, y2;
  int32_t definido;
};

punto_mundo p1(const nodo& n) { return {n.x1, n.y1}; }
punto_mundo p2(const nodo& n) { return {n.x2, n.y2}; }

// One forward pass is enough because parents always stand before their children. A node with an
// undefined parent becomes undefined itself but keeps its old coordinates.
void evaluar_plana(std::vector<nodo>& v) {
  for (nodo& n : v) {
    switch (n.tipo) {
      case TIPO_PUNTO_LIBRE: break;
      case TIPO_PUNTO_MEDIO: {
        const nodo &a = v[size_t(n.a)], &b = v[size_t(n.b)];
        if (!a.definido || !b.definido) {
          n.definido = 0;
          break;
        }
        const punto_mundo m = punto_medio(p1(a), p1(b));
        n.x1 = m.x, n.y1 = m.y, n.definido = 1;
        break;
      }
      case TIPO_RECTA_DOS_PUNTOS:
      case TIPO_CIRCUNF_CENTRO_PUNTO: {
        const nodo &a = v[size_t(n.a)], &b = v[size_t(n.b)];
        // Lines and circles share the copying but not the degenerate case: a line is undefined
        // when its points are closer than TOL_COINCIDENCIA, a circle only when they coincide
        // exactly.
        const bool recta = n.tipo == TIPO_RECTA_DOS_PUNTOS;
        if (!a.definido || !b.definido ||
            (recta ? distancia(p1(a), p1(b)) < TOL_COINCIDENCIA : a.x1 == b.x1 && a.y1 == b.y1)) {
          n.definido = 0;
          break;
        }
        n.x1 = a.x1, n.y1 = a.y1, n.x2 = b.x1, n.y2 = b.y1, n.definido = 1;
        break;
      }
      default: {
        const nodo &c = v[size_t(n.a)], &l = v[size_t(n.b)];
        if (!c.definido || !l.definido) {
          n.definido = 0;
          break;
        }
        punto_mundo r1, r2;
        const int k = interseccion_circunferencia_recta(p2(c), p1(c), p1(l), p2(l), r1, r2);
        // The second root is taken only when there are two and the code asks for it. With a single
        // root, r1 serves whichever code the node has.
        const punto_mundo x = k == 2 && n.codigo == INTER_CIRCUNF_RECTA_2 ? r2 : r1;
        if (k == 0) {
          n.definido = 0;
          break;
        }
        n.x1 = x.x, n.y1 = x.y, n.definido = 1;
      }
    }
  }
}

// Builds the same construction twice in step, as factory elements and as flat nodes. Node i must
// match the i-th element of the list, so every factory call here has to append exactly one
// element.
struct construccion_simple {
  fabrica_de_prueba f;
  std::vector<nodo> plana;

  explicit construccion_simple(int n) {
    std::mt19937 g(4242);
    std::vector<int> puntos, rectas, circunfs;
    std::vector<elem*> elems;
    auto al_azar = [&](const std::vector<int>& v) {
      return v[std::uniform_int_distribution<size_t>(0, v.size() - 1)(g)];
    };
    auto anadir = [&](elem* e, int32_t tipo, int a, int b, int32_t codigo) {
      elems.push_back(e);
      plana.push_back({tipo, a, b, codigo, e->x1, e->y1, e->x2, e->y2, e->definido});
      return static_cast<int>(elems.size()) - 1;
    };
    while (static_cast<int>(elems.size()) < n) {
      // The first four rounds make free points so that there is something to choose from. After
      // that, of ten equal draws, three give a free point, two a midpoint, one a line, one a
      // circle and three an intersection.
      const int k = puntos.size() < 4 ? 0 : std::uniform_int_distribution<int>(0, 9)(g);
      if (k <= 2) {
        const double x = std::uniform_int_distribution<int>(-300, 300)(g);
        const double y = std::uniform_int_distribution<int>(-300, 300)(g);
        puntos.push_back(anadir(f.libre(x, y), TIPO_PUNTO_LIBRE, -1, -1, 0));
      } else if (k <= 4) {
        const int a = al_azar(puntos), b = al_azar(puntos);
        puntos.push_back(anadir(f.crear(TIPO_PUNTO_MEDIO, elems[size_t(a)], elems[size_t(b)]),
                                TIPO_PUNTO_MEDIO, a, b, 0));
      } else if (k <= 6) {
        // a and b can be the same point. The line or circle is then undefined, and so is whatever
        // is built on it.
        const int a = al_azar(puntos), b = al_azar(puntos);
        const int32_t t = k == 5 ? TIPO_RECTA_DOS_PUNTOS : TIPO_CIRCUNF_CENTRO_PUNTO;
        const int i = anadir(f.crear(t, elems[size_t(a)], elems[size_t(b)]), t, a, b, 0);
        (k == 5 ? rectas : circunfs).push_back(i);
      } else if (!rectas.empty() && !circunfs.empty()) {
        // A rejected pair adds nothing and the outer loop draws again, so the list still reaches n
        // elements.
        const int c = al_azar(circunfs), l = al_azar(rectas);
        // No shared points: the line's points are not the circle's point.
        if (plana[size_t(l)].a == plana[size_t(c)].b || plana[size_t(l)].b == plana[size_t(c)].b)
          continue;
        const int32_t raiz = k % 2;
        elem* e = f.interseccion(elems[size_t(c)], elems[size_t(l)], raiz);
        // The code the factory stored in param1 is copied, so that the flat pass picks the same
        // root as the solver.
        anadir(e, TIPO_PUNTO_INTERSECCION, c, l, e->param1);
      }
    }
  }
  // Compares exactly, without tolerance, and includes the coordinates left in undefined elements.
  // The final test catches a list shorter than the flat one.
  bool iguales() const {
    size_t i = 0;
    for (elem* e = f.doc->primero; e; e = e->siguiente, ++i) {
      const nodo& n = plana[i];
      if (e->x1 != n.x1 || e->y1 != n.y1 || e->x2 != n.x2 || e->y2 != n.y2 ||
          e->definido != n.definido)
        return false;
    }
    return i == plana.size();
  }
};

// Both passes run once and must agree before timing, so this and BM_SimplePlana measure the same
// results.
void BM_SimpleEvaluador(benchmark::State& st) {
  construccion_simple c(static_cast<int>(st.range(0)));
  evaluar_lista(c.f.doc->primero, nullptr);
  evaluar_plana(c.plana);
  if (!c.iguales()) {
    st.SkipWithError("the solver differs from the flat reference");
    return;
  }
  for (auto _ : st) evaluar_lista(c.f.doc->primero, nullptr);
  st.SetItemsProcessed(st.iterations() * st.range(0));
}

void BM_SimplePlana(benchmark::State& st) {
  construccion_simple c(static_cast<int>(st.range(0)));
  evaluar_lista(c.f.doc->primero, nullptr);
  evaluar_plana(c.plana);
  if (!c.iguales()) {
    st.SkipWithError("the solver differs from the flat reference");
    return;
  }
  for (auto _ : st) {
    evaluar_plana(c.plana);
    benchmark::DoNotOptimize(c.plana.data());
  }
  st.SetItemsProcessed(st.iterations() * st.range(0));
}

}  // namespace

BENCHMARK(BM_PasadaCompleta)->Arg(100)->Arg(1000)->Arg(10000);
BENCHMARK(BM_AbanicoMarcados)->Arg(100)->Arg(1000)->Arg(10000);
BENCHMARK(BM_AbanicoCompleta)->Arg(100)->Arg(1000)->Arg(10000);
BENCHMARK(BM_CadenaMarcados)->Arg(100)->Arg(1000)->Arg(10000);
BENCHMARK(BM_CadenaCompleta)->Arg(100)->Arg(1000)->Arg(10000);
BENCHMARK(BM_SimpleEvaluador)->Arg(100)->Arg(1000)->Arg(10000);
BENCHMARK(BM_SimplePlana)->Arg(100)->Arg(1000)->Arg(10000);
