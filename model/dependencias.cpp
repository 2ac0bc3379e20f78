// Dependency walks, deletion with dependants and the selection operations.
#include "model/dependencias.h"

#include <unordered_set>

#include "model/copias.h"
#include "model/direcciones.h"
#include "model/enganches.h"
#include "model/evaluador.h"
#include "model/formulario.h"
#include "model/macros.h"

namespace {

using campo_marca = int32_t elem::*;

// Finds what depends on a set of elements, or what they depend on, and deletes, marks or selects
// accordingly. The walks read references through para_cada_referencia and leave their result in an
// int field of the elements themselves, either marca or id, so that field has to be cleared before
// a fresh walk. Deletion marks the dependants, gathers the marked elements, and passes them to
// eliminar_conjunto, which unlinks, cuts references, frees, and finally lets
// limpiar_tras_eliminacion drop pointers held outside the lists. Functions without a document or
// head parameter work on g_doc_actual and find an empty list when it is null.
elem* cabeza_actual() { return g_doc_actual ? g_doc_actual->primero : nullptr; }

// Sub-elements take the same value because other elements may refer to a part directly, and the
// walks test only the record referred to.
void marcar_con_partes(elem* e, campo_marca campo, int32_t valor) {
  e->*campo = valor;
  para_cada_subelemento(e, [&](elem* s) { s->*campo = valor; });
}

// para_cada_referencia cannot stop early, so once a mark is found the remaining references are
// visited without being read.
bool alguna_referencia_marcada(const elem* e, campo_marca campo) {
  bool si = false;
  para_cada_referencia(e, [&](const elem* r) { si = si || r->*campo != 0; });
  return si;
}

// One forward pass from e's successor: an element referring to a marked one gets marked.
void propagar(elem* e, campo_marca campo) {
  // One pass follows a whole chain only when every element stands after what it refers to: with A,
  // B on A and C on B, B is marked before C is tested. Marks left over from earlier work count as
  // sources too.
  for (elem* x = e->siguiente; x; x = x->siguiente)
    if (alguna_referencia_marcada(x, campo)) marcar_con_partes(x, campo, 1);
}

// The records of a list (elements, then sub-elements) with, for each, the elements that refer
// to it and those it colours.
struct grafo {
  std::vector<elem*> elementos;           // list order
  std::vector<elem*> registros;           // elements, then sub-elements
  std::vector<int32_t> dueno;             // record -> position of its element
  std::vector<int32_t> primera_subparte;  // position -> first sub-element record (size + 1)
  indice_punteros indice{0};
  std::vector<int32_t> inicio_ref, deps_ref;  // CSR: record -> positions referring to it
  std::vector<int32_t> inicio_col, deps_col;  // CSR: record -> positions it colours

  // Elements come first in registros, so an element's position is also its record number. With two
  // elements, the first having three sub-elements, the records are 0 and 1, then 2, 3, 4;
  // primera_subparte is {2, 5, 5} and dueno is {0, 1, 0, 0, 0}.
  explicit grafo(elem* cabeza) {
    for (elem* x = cabeza; x; x = x->siguiente) elementos.push_back(x);
    const int32_t n = static_cast<int32_t>(elementos.size());
    registros = elementos;
    dueno.resize(static_cast<size_t>(n));
    primera_subparte.resize(static_cast<size_t>(n) + 1);
    for (int32_t i = 0; i < n; ++i) dueno[static_cast<size_t>(i)] = i;
    for (int32_t i = 0; i < n; ++i) {
      primera_subparte[static_cast<size_t>(i)] = static_cast<int32_t>(registros.size());
      para_cada_subelemento(elementos[static_cast<size_t>(i)], [&](elem* s) {
        registros.push_back(s);
        dueno.push_back(i);
      });
    }
    primera_subparte[static_cast<size_t>(n)] = static_cast<int32_t>(registros.size());
    // The address table never grows, so it can only be built once the number of records is known.
    indice = indice_punteros(registros.size());
    for (size_t r = 0; r < registros.size(); ++r)
      indice.poner(registros[r], static_cast<int32_t>(r));

    std::vector<std::pair<int32_t, int32_t>> refs, cols;
    for (int32_t j = 0; j < n; ++j) {
      const elem* y = elementos[static_cast<size_t>(j)];
      para_cada_referencia(y, [&](const elem* r) {
        // A reference to a record outside this list gives -1 and adds no edge.
        const int32_t i = indice.buscar(r);
        if (i >= 0) refs.emplace_back(i, j);
      });
      // A null colour source also gives -1, so uncoloured elements need no separate test.
      const int32_t c = indice.buscar(y->origen_color);
      if (c >= 0) cols.emplace_back(c, j);
    }
    csr(refs, inicio_ref, deps_ref);
    csr(cols, inicio_col, deps_col);
  }

  // Counting sort of (record, position) pairs: the dependants of r end up in deps from inicio[r]
  // up to, but not including, inicio[r + 1]. For three records and the pairs (0,1), (0,2), (2,1),
  // inicio becomes {0, 2, 2, 3} and deps {1, 2, 1}.
  void csr(const std::vector<std::pair<int32_t, int32_t>>& pares, std::vector<int32_t>& inicio,
           std::vector<int32_t>& deps) const {
    inicio.assign(registros.size() + 1, 0);
    // Counts go one slot to the right, so that the running sum turns them into starts rather than
    // ends.
    for (auto [r, j] : pares) ++inicio[static_cast<size_t>(r) + 1];
    for (size_t r = 0; r < registros.size(); ++r) inicio[r + 1] += inicio[r];
    deps.resize(pares.size());
    // The write cursors are a copy, because inicio must still hold the starts afterwards.
    std::vector<int32_t> pos(inicio.begin(), inicio.end() - 1);
    for (auto [r, j] : pares) deps[static_cast<size_t>(pos[static_cast<size_t>(r)]++)] = j;
  }
};

// Marks what the restarting walks mark (forward from the earliest start, and through colour
// sources from the head until nothing changes), as a fixed point in linear time. The seeds
// are marked with their sub-elements first; marks already set propagate too.
void cerrar_dependientes(elem* cabeza, std::span<elem* const> semillas, campo_marca campo) {
  bool hay_colores = false;
  for (elem* x = cabeza; x && !hay_colores; x = x->siguiente) hay_colores = x->origen_color;
  // Only colour sources can carry a mark backwards in the list, so without them the graph need not
  // be built.
  if (!hay_colores) {
    // Without colour sources the walks reduce to one forward pass from the earliest seed.
    for (elem* s : semillas) marcar_con_partes(s, campo, 1);
    // A table of the seeds makes the search for the earliest one a single pass, whatever order the
    // seeds come in.
    indice_punteros es_semilla(semillas.size());
    for (elem* s : semillas) es_semilla.poner(s, 1);
    elem* primera = nullptr;
    for (elem* x = cabeza; x && !primera; x = x->siguiente)
      if (es_semilla.buscar(x) >= 0) primera = x;
    if (primera) propagar(primera, campo);
    return;
  }

  grafo g(cabeza);
  const int32_t n = static_cast<int32_t>(g.elementos.size());
  std::vector<char> marcado(g.registros.size());
  // marcado mirrors the field by record number; from here on marcar_registro writes both, so they
  // stay equal.
  for (size_t r = 0; r < g.registros.size(); ++r) marcado[r] = g.registros[r]->*campo != 0;
  std::vector<int32_t> pendientes;
  auto marcar_registro = [&](int32_t r) {
    // Newly marked records alone are queued. This ends the loop even when colour sources form a
    // cycle, and makes repeated edges harmless.
    if (!marcado[static_cast<size_t>(r)]) {
      marcado[static_cast<size_t>(r)] = 1;
      g.registros[static_cast<size_t>(r)]->*campo = 1;
      pendientes.push_back(r);
    }
  };
  // j serves both as a position and as a record number, which holds because the elements come
  // first in registros.
  auto marcar_posicion = [&](int32_t j) {
    marcar_registro(j);
    for (int32_t s = g.primera_subparte[static_cast<size_t>(j)];
         s < g.primera_subparte[static_cast<size_t>(j) + 1]; ++s)
      marcar_registro(s);
  };
  // Looks from the dependant towards its references, for positions that earlier edge visits may
  // have passed over.
  auto referencia_marcada = [&](int32_t j) {
    bool si = false;
    para_cada_referencia(g.elementos[static_cast<size_t>(j)], [&](const elem* r) {
      const int32_t i = g.indice.buscar(r);
      si = si || (i >= 0 && marcado[static_cast<size_t>(i)]);
    });
    return si;
  };

  // With no seed in the list it stays n, and then no position lies after it, so references mark
  // nothing.
  int32_t inicio = n;  // the earliest start of a forward walk
  for (elem* s : semillas) {
    const int32_t i = g.indice.buscar(s);
    // A seed that is a sub-element counts as the element that owns it.
    if (i >= 0) inicio = std::min(inicio, g.dueno[static_cast<size_t>(i)]);
  }
  for (elem* s : semillas) {
    const int32_t i = g.indice.buscar(s);
    if (i >= 0) marcar_posicion(g.dueno[static_cast<size_t>(i)]);
  }
  // Forward walks cover everything after the earliest start.
  auto abrir_hasta = [&](int32_t nuevo_inicio, int32_t viejo_inicio) {
    // Ascending order matters: an element marked here is already seen as a source by those tested
    // after it.
    for (int32_t j = nuevo_inicio + 1; j <= viejo_inicio && j < n; ++j)
      if (referencia_marcada(j)) marcar_posicion(j);
  };
  // Covers every position after the earliest seed, up to the tail.
  abrir_hasta(inicio, n - 1);
  // Marks set before the call count as sources too.
  for (size_t r = 0; r < g.registros.size(); ++r)
    if (marcado[r]) pendientes.push_back(static_cast<int32_t>(r));
  // Each marked record passes its mark along two kinds of edge: references, limited to positions
  // after inicio, and colours, which reach any position. A record can be queued twice, which costs
  // time but changes nothing.
  while (!pendientes.empty()) {
    const int32_t r = pendientes.back();
    pendientes.pop_back();
    for (int32_t k = g.inicio_ref[static_cast<size_t>(r)];
         k < g.inicio_ref[static_cast<size_t>(r) + 1]; ++k) {
      const int32_t j = g.deps_ref[static_cast<size_t>(k)];
      // Dependants at or before the start are skipped for now; if the start moves back,
      // abrir_hasta tests them again.
      if (j > inicio) marcar_posicion(j);
    }
    for (int32_t k = g.inicio_col[static_cast<size_t>(r)];
         k < g.inicio_col[static_cast<size_t>(r) + 1]; ++k) {
      const int32_t j = g.deps_col[static_cast<size_t>(k)];
      if (marcado[static_cast<size_t>(j)]) continue;
      marcar_posicion(j);
      // A colour edge that marks an element before the start moves the start there. If it was 5
      // and position 2 gets marked, positions 3 to 5 are tested again, since records already taken
      // from the queue had ignored dependants in that stretch.
      if (j < inicio) {
        const int32_t viejo = inicio;
        inicio = j;
        abrir_hasta(j, viejo);
      }
    }
  }
}

// The element has to be marked during the walk to act as a source, but is not part of the result:
// its own field gets its former value back, and its sub-elements end at 0. It must not be null.
void marcar_dependientes_en(elem* e, campo_marca campo) {
  const int32_t guardado = e->*campo;
  elem* const semilla[] = {e};
  cerrar_dependientes(cabeza_actual(), semilla, campo);
  marcar_con_partes(e, campo, 0);
  e->*campo = guardado;
}

}  // namespace

// Removes every record of the set from the document in one pass: unlinks, drops them from the
// trace and animation lists, clears every reference the remaining elements keep to them, and
// frees them. Nothing left in the document points at a freed record.
void eliminar_conjunto(Documento_zolt* d, const std::vector<elem*>& borrar) {
  if (borrar.empty()) return;
  // The count includes sub-elements because the table is sized once; duplicates in borrar only
  // make it larger than needed.
  size_t n = 0;
  for (elem* e : borrar) {
    ++n;
    para_cada_subelemento(e, [&](elem*) { ++n; });
  }
  indice_punteros fuera(n);
  for (elem* e : borrar) {
    fuera.poner(e, 1);
    para_cada_subelemento(e, [&](elem* s) { fuera.poner(s, 1); });
  }
  auto sale = [&](const elem* p) { return fuera.buscar(p) >= 0; };

  // Only records actually unlinked from this list are freed.
  std::vector<elem*> sacados;
  // Rebuilds the list from the kept elements in their old order. As sacados is filled from the
  // list and not from borrar, an element given twice is still freed once.
  elem* nueva_cabeza = nullptr;
  elem* cola = nullptr;
  for (elem* x = d->primero; x;) {
    elem* sig = x->siguiente;
    if (!sale(x)) {
      if (cola)
        cola->siguiente = x;
      else
        nueva_cabeza = x;
      cola = x;
    } else {
      sacados.push_back(x);
    }
    x = sig;
  }
  // The last kept element may still point to a removed one. When nothing is kept, head and tail
  // both become null.
  if (cola) cola->siguiente = nullptr;
  d->primero = nueva_cabeza;
  d->ultimo = cola;

  const auto nt = static_cast<size_t>(contar_lista(d->trazas));
  // Kept entries slide down over removed ones, k never passing i: A, B, C without B becomes A, C,
  // and the fill below clears the leftover C.
  size_t k = 0;
  for (size_t i = 0; i < nt; ++i)
    if (!sale(d->trazas[i])) d->trazas[k++] = d->trazas[i];
  std::fill(d->trazas.begin() + static_cast<std::ptrdiff_t>(k), d->trazas.end(), nullptr);
  const auto na = static_cast<size_t>(contar_animados(d->animaciones));
  k = 0;
  for (size_t i = 0; i < na; ++i)
    if (!sale(d->animaciones[i].elemento)) d->animaciones[k++] = d->animaciones[i];
  std::fill(d->animaciones.begin() + static_cast<std::ptrdiff_t>(k), d->animaciones.end(),
            animacion{});

  auto limpiar = [&](elem* y) {
    if (sale(y->padre1)) y->padre1 = nullptr;
    if (sale(y->padre2)) y->padre2 = nullptr;
    if (sale(y->padre3)) y->padre3 = nullptr;
    if (sale(y->etiqueta)) y->etiqueta = nullptr;
    if (sale(y->origen_color)) {
      y->origen_color = nullptr;
      y->esquema_color = 0;
    }
    // Entries become null instead of being erased, so the other operands, columns or buttons'
    // elements keep their index and the stored counts still fit. para_cada_referencia skips the
    // nulls.
    auto vaciar = [&](std::vector<elem*>& v) {
      for (elem*& p : v)
        if (sale(p)) p = nullptr;
    };
    switch (y->tipo) {
      case TIPO_CALCULO:
      case TIPO_FUNCION: vaciar(static_cast<funcion*>(y)->operandos); break;
      case TIPO_TABLA: vaciar(static_cast<tabla*>(y)->columnas); break;
      case TIPO_BOTON_OCULTAR_VER: vaciar(static_cast<boton*>(y)->elementos); break;
      case TIPO_CONICA_CINCO_PUNTOS:
        for (elem*& p : static_cast<conica*>(y)->puntos)
          if (sale(p)) p = nullptr;
        break;
      default: break;
    }
  };
  // Sub-elements hold parent pointers of their own, so they need the same cleaning as the
  // elements.
  for (elem* y = d->primero; y; y = y->siguiente) {
    limpiar(y);
    para_cada_subelemento(y, limpiar);
  }
  for (elem* e : sacados) liberar_elemento(e);
  // Has to follow the unlinking, because it decides what is alive by walking the lists.
  limpiar_tras_eliminacion();
}

namespace {

// Takes a snapshot in list order, looking at elements only and not at sub-elements; any nonzero
// marca counts.
std::vector<elem*> marcados_de(elem* cabeza) {
  std::vector<elem*> v;
  for (elem* x = cabeza; x; x = x->siguiente)
    if (x->marca) v.push_back(x);
  return v;
}

}  // namespace

// Null has two meanings here: e is the head, or e is not in the current list.
elem* buscar_elemento_anterior(const elem* e) {
  elem* previo = nullptr;
  for (elem* x = cabeza_actual(); x; x = x->siguiente) {
    if (x == e) return previo;
    previo = x;
  }
  return nullptr;
}

registros_vivos::registros_vivos() {
  for (Documento_zolt* d : g_documentos) {
    // The first null slot ends the scan, so open documents have to fill the array from the front.
    if (!d) break;
    for (elem* x = d->primero; x; x = x->siguiente) {
      s_.insert(x);
      para_cada_subelemento(x, [&](elem* y) { s_.insert(y); });
    }
  }
  // A document not yet among the open ones (a test's, a reader's) counts as well.
  if (g_doc_actual &&
      std::find(g_documentos.begin(), g_documentos.end(), g_doc_actual) == g_documentos.end())
    for (elem* x = g_doc_actual->primero; x; x = x->siguiente) {
      s_.insert(x);
      para_cada_subelemento(x, [&](elem* y) { s_.insert(y); });
    }
}

void limpiar_tras_eliminacion() {
  // Membership is tested by address alone, so pointers to freed records can be checked without
  // being read.
  const registros_vivos vivos;
  // A null-terminated list keeps its live entries, in order.
  auto compactar = [&](auto& lista) {
    size_t k = 0;
    for (size_t i = 0; i < lista.size() && lista[i]; ++i)
      if (vivos.contiene(lista[i])) lista[k++] = lista[i];
    std::fill(lista.begin() + static_cast<std::ptrdiff_t>(k), lista.end(), nullptr);
    return static_cast<int32_t>(k);
  };
  g_num_elegidos = compactar(g_elegidos);
  compactar(g_operandos_calculo);
  compactar(g_funciones_calculo);
  compactar(g_iniciales_macro);
  compactar(g_finales_macro);
  // The candidates are what the pointer found: any stale one voids the whole pick, and the
  // scratch intersection record is no list's.
  bool sueltos = false;
  for (size_t i = 0; i < g_candidatos.size() && g_candidatos[i]; ++i)
    if (!vivos.contiene(g_candidatos[i])) sueltos = true;
  if (sueltos) {
    g_candidatos.fill(nullptr);
    g_num_candidatos = 0;
  }
  // An already null pointer also fails the test and is just set to null again.
  if (g_formulario && !vivos.contiene(g_formulario->elemento_editado_calculadora))
    g_formulario->elemento_editado_calculadora = nullptr;
  if (g_tras_eliminacion) g_tras_eliminacion(vivos);
}

// An element that is not in the current list is not freed, though references to it are still cut.
void eliminar_elemento(elem* e) {
  if (!e || !g_doc_actual) return;
  eliminar_conjunto(g_doc_actual, {e});
}

// If ultimo is already the tail the set is empty, and eliminar_conjunto returns without running
// the final clean-up.
void eliminar_tras(Documento_zolt* d, elem* ultimo) {
  if (!d || !ultimo) return;
  std::vector<elem*> borrar;
  for (elem* x = ultimo->siguiente; x; x = x->siguiente) borrar.push_back(x);
  eliminar_conjunto(d, borrar);
}

void eliminar_con_dependientes(elem* e) {
  if (!e || !g_doc_actual) return;
  // Old marks would act as sources and also be collected for deletion, so they go first.
  desmarcar_todo();
  marcar_dependientes(e);
  std::vector<elem*> borrar = marcados_de(g_doc_actual->primero);
  // marcar_dependientes leaves e itself unmarked, so it has to be added by hand. Its place at the
  // end does not matter, since the set is used as an address table.
  if (std::find(borrar.begin(), borrar.end(), e) == borrar.end()) borrar.push_back(e);
  eliminar_conjunto(g_doc_actual, borrar);
}

void eliminar_seleccionados(Documento_zolt* d) {
  if (!d) return;
  Documento_zolt* antes = g_doc_actual;
  // desmarcar_todo works on the current document, so d takes that place for the duration and the
  // former one is put back at the end.
  g_doc_actual = d;
  desmarcar_todo();
  std::vector<elem*> semillas;
  for (elem* x = d->primero; x; x = x->siguiente)
    if (x->seleccionado) semillas.push_back(x);
  // Called directly, unlike in marcar_dependientes, so the seeds keep their marks and are deleted
  // along with their dependants. With nothing selected no element is marked and nothing is
  // deleted.
  cerrar_dependientes(d->primero, semillas, &elem::marca);
  eliminar_conjunto(d, marcados_de(d->primero));
  g_doc_actual = antes;
}

void marcar_elemento(elem* e, int32_t valor) { marcar_con_partes(e, &elem::marca, valor); }
// The id field doubles as a second mark, which lets a walk run without disturbing marca. It is
// also where numerar_elementos stores its numbers: marking overwrites them, and propagation takes
// any nonzero number for a mark.
void marcar_id_elemento(elem* e, int32_t valor) { marcar_con_partes(e, &elem::id, valor); }
void marcar_dependientes(elem* e) { marcar_dependientes_en(e, &elem::marca); }
void marcar_dependientes_id(elem* e) { marcar_dependientes_en(e, &elem::id); }
void propagar_marca(elem* e) { propagar(e, &elem::marca); }
void propagar_marca_id(elem* e) { propagar(e, &elem::id); }

namespace {

// Ancestor walk on elem::id with an explicit stack: a long chain must not exhaust the stack.
template <class Hijos>
void marcar_ascendientes_con(elem* e, Hijos&& hijos) {
  // The callback chooses which references to visit and has to skip those whose id is already 1;
  // that is what ends the walk. The starting element is not marked unless something reached refers
  // back to it.
  std::vector<elem*> pila{e};
  while (!pila.empty()) {
    elem* x = pila.back();
    pila.pop_back();
    hijos(x, [&](elem* r) {
      r->id = 1;
      pila.push_back(r);
    });
  }
}

}  // namespace

void marcar_ascendientes(elem* e) { marcar_ascendientes_hasta(e, {}); }

// Elements in parada are neither marked nor crossed, so what lies behind them is reached only by
// another route. Colour sources are followed as well as references.
void marcar_ascendientes_hasta(elem* e, std::span<elem* const> parada) {
  if (!e) return;
  const int n = contar_lista(parada);
  std::unordered_set<const elem*> stop(parada.begin(), parada.begin() + n);
  marcar_ascendientes_con(e, [&](elem* x, auto&& visitar) {
    auto tratar = [&](elem* r) {
      // An id of 1 means already visited, so ids need clearing beforehand: after numerar_elementos
      // the head holds 1 and would be passed over with all its ancestors.
      if (r->id != 1 && !stop.count(r)) visitar(r);
    };
    para_cada_referencia(x, tratar);
    if (x->origen_color) tratar(x->origen_color);
  });
}

// Unlike marcar_ascendientes_hasta, this ignores colour sources, stops at elements of the number
// class, and from a locus follows only padre1.
void marcar_ascendientes_arrastre(elem* e) {
  if (!e) return;
  marcar_ascendientes_con(e, [&](elem* x, auto&& visitar) {
    auto tratar = [&](elem* r) {
      if (r->id != 1 && clase_de(r) != CLASE_NUMERO) visitar(r);
    };
    if (clase_de(x) == CLASE_LUGAR_GEOMETRICO) {
      if (x->padre1) tratar(x->padre1);
    } else {
      para_cada_referencia(x, tratar);
    }
  });
}

elem* buscar_primer_marcado() {
  for (elem* x = cabeza_actual(); x; x = x->siguiente)
    if (x->marca) return x;
  return nullptr;
}

// por_defecto comes back unchanged when nothing is marked, or when there is no current document.
elem* buscar_ultimo_marcado(elem* por_defecto) {
  elem* r = por_defecto;
  for (elem* x = cabeza_actual(); x; x = x->siguiente)
    if (x->marca) r = x;
  return r;
}

elem* buscar_ultimo_no_marcado(elem* por_defecto) {
  elem* r = por_defecto;
  for (elem* x = cabeza_actual(); x; x = x->siguiente)
    if (!x->marca) r = x;
  return r;
}

void desmarcar_todo() {
  for (elem* x = cabeza_actual(); x; x = x->siguiente) marcar_con_partes(x, &elem::marca, 0);
}

void desmarcar_todo_id() {
  for (elem* x = cabeza_actual(); x; x = x->siguiente) marcar_con_partes(x, &elem::id, 0);
}

// The range includes e and runs to the end of its list; a null e does nothing.
void desmarcar_id_desde(elem* e) {
  for (elem* x = e; x; x = x->siguiente) marcar_con_partes(x, &elem::id, 0);
}

void seleccionar_todo(int32_t valor) {
  for (elem* x = cabeza_actual(); x; x = x->siguiente)
    marcar_con_partes(x, &elem::seleccionado, valor);
}

void marcar_construibles(std::span<elem* const> iniciales) {
  const int n_ini = contar_lista(iniciales);
  // Starts as the given elements and grows with each one found constructible, so later elements
  // can build on earlier results.
  std::unordered_set<const elem*> en_l(iniciales.begin(), iniciales.begin() + n_ini);
  desmarcar_todo();
  // Sides, axes and coordinates are parts, so the element they belong to is looked up in their
  // place.
  auto representante = [](const elem* r) -> const elem* {
    switch (r->tipo) {
      case TIPO_LADO_POLIGONO: return r->padre3;
      case TIPO_EJE_X:
      case TIPO_EJE_Y:
      case TIPO_COORDENADA_X:
      case TIPO_COORDENADA_Y: return r->padre2;
      default: return r;
    }
  };
  for (elem* r = cabeza_actual(); r; r = r->siguiente) {
    int n = 0, dentro = 0;
    auto contar = [&](const elem* x) {
      ++n;
      // A null still adds to n but not to dentro, so a part without an owner keeps r from
      // qualifying.
      if (x && en_l.count(x)) ++dentro;
    };
    switch (r->tipo) {
      case TIPO_POLIGONO:
      case TIPO_CONICA_CINCO_PUNTOS:
      case TIPO_BOTON_OCULTAR_VER:
        para_cada_referencia(r, [&](const elem* x) { contar(x); });
        break;
      case TIPO_CALCULO:
      case TIPO_FUNCION:
        para_cada_referencia(r, [&](const elem* x) {
          const bool parte = x->tipo == TIPO_COORDENADA_X || x->tipo == TIPO_COORDENADA_Y;
          contar(parte ? x->padre2 : x);
        });
        break;
      default:
        for (const elem* p : {r->padre1, r->padre2, r->padre3})
          if (p) contar(representante(p));
        break;
    }
    // All references must be available. From points A and B, a segment on both has n = 2 and
    // dentro = 2 and is marked; a midpoint of that segment then has 1 of 1. Elements without
    // references, and the initial ones, are not marked.
    if (n > 0 && dentro == n && !en_l.count(r)) {
      en_l.insert(r);
      r->marca = 1;
    }
  }
  // A colour source outside the set makes an element impossible to rebuild, so it loses its mark
  // together with everything depending on it.
  for (elem* r = cabeza_actual(); r; r = r->siguiente) {
    if (!r->marca || !r->origen_color || en_l.count(r->origen_color)) continue;
    // Cleared by hand, because marcar_dependientes_id leaves the id of r at 0 and the loop below
    // would miss it.
    r->marca = 0;
    // Ids left from the previous round would act as extra sources. Whatever numbering the ids held
    // is lost.
    desmarcar_todo_id();
    marcar_dependientes_id(r);
    for (elem* x = cabeza_actual(); x; x = x->siguiente)
      if (x->id) x->marca = 0;
  }
}

int esta_en_lista(const elem* e, std::span<elem* const> lista) {
  return indice_en_lista(e, lista) >= 0 ? 1 : 0;
}

// Sub-elements are numbered right after their element: one with three parts takes 1, its parts 2
// to 4, and the next element 5.
void numerar_elementos(elem* cabeza) {
  int32_t id = 1;
  for (elem* x = cabeza; x; x = x->siguiente) {
    x->id = id++;
    para_cada_subelemento(x, [&](elem* s) { s->id = id++; });
  }
}

int listar_seleccionados(elem* cabeza, std::vector<elem*>& salida) {
  salida.clear();
  for (elem* x = cabeza; x; x = x->siguiente)
    if (x->seleccionado) salida.push_back(x);
  const int n = static_cast<int>(salida.size());
  salida.push_back(nullptr);
  return n;
}

int contar_seleccionados(const elem* cabeza) {
  int n = 0;
  // Selected names count only when param1 is 1, so the total can be lower than that of
  // listar_seleccionados.
  for (const elem* x = cabeza; x; x = x->siguiente)
    if (x->seleccionado && (x->tipo != TIPO_NOMBRE || x->param1 == 1)) ++n;
  return n;
}

// salida is left untouched when nothing is selected, so the return value has to be checked first.
int buscar_primer_seleccionado(elem* cabeza, elem*& salida) {
  for (elem* x = cabeza; x; x = x->siguiente)
    if (x->seleccionado) {
      salida = x;
      return 1;
    }
  return 0;
}

int hay_texto_seleccionado(const elem* cabeza) {
  for (const elem* x = cabeza; x; x = x->siguiente)
    if (x->seleccionado && (x->tipo == TIPO_TEXTO || tiene_fuente_etiqueta(x))) return 1;
  return 0;
}

// Replaces the current selection. Clearing reaches sub-elements, while setting touches only the
// listed records.
void seleccionar_lista(std::span<elem* const> lista) {
  seleccionar_todo(0);
  const int n = contar_lista(lista);
  for (int i = 0; i < n; ++i)
    if (lista[static_cast<size_t>(i)]) lista[static_cast<size_t>(i)]->seleccionado = 1;
}

// The test is not symmetric: circ may be the first or second parent of punto, but punto only the
// second parent of circ.
int estan_ligados(const elem* punto, const elem* circ) {
  if (!punto || !circ) return 0;
  return circ == punto->padre1 || circ == punto->padre2 || punto == circ->padre2;
}

// A null otro gives 0, but a null e matches an otro that has no first parent.
int es_primer_padre(const elem* e, const elem* otro) { return otro && e == otro->padre1; }
