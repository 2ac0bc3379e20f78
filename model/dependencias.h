// Dependencies between elements: marks, walks, deletion with dependants, selection.
#ifndef ZOLT_MODEL_DEPENDENCIAS_H
#define ZOLT_MODEL_DEPENDENCIAS_H

#include <algorithm>
#include <cstdint>
#include <span>
#include <unordered_set>
#include <vector>

#include "model/documento.h"
#include "model/elementos.h"

// Calls f(ref) for every element e refers to (its colour source apart), in a fixed order.
// This is the one definition of "refers to" that every walk uses.
template <class F>
void para_cada_referencia(const elem* e, F&& f) {
  auto acotar = [](int32_t n, size_t tam) {
    return static_cast<size_t>(std::clamp<int64_t>(n, 0, static_cast<int64_t>(tam)));
  };
  switch (e->tipo) {
    case TIPO_POLIGONO: {
      const auto* p = static_cast<const poligono*>(e);
      const size_t n = acotar(p->num_vertices, p->lados.size());
      for (size_t i = 0; i < n; ++i)
        if (p->lados[i].padre1) f(p->lados[i].padre1);
      return;
    }
    case TIPO_CALCULO:
    case TIPO_FUNCION: {
      const auto* c = static_cast<const funcion*>(e);
      const size_t n = acotar(c->num_operandos, c->operandos.size());
      for (size_t i = 0; i < n; ++i)
        if (c->operandos[i]) f(c->operandos[i]);
      return;
    }
    case TIPO_TABLA: {
      const auto* t = static_cast<const tabla*>(e);
      const size_t n = acotar(t->num_columnas, t->columnas.size());
      for (size_t i = 0; i < n; ++i)
        if (t->columnas[i]) f(t->columnas[i]);
      return;
    }
    case TIPO_CONICA_CINCO_PUNTOS:
      for (elem* p : static_cast<const conica*>(e)->puntos)
        if (p) f(p);
      return;
    case TIPO_BOTON_OCULTAR_VER: {
      const auto* b = static_cast<const boton*>(e);
      const size_t n = acotar(b->num_elementos, b->elementos.size());
      for (size_t i = 0; i < n; ++i)
        if (b->elementos[i]) f(b->elementos[i]);
      return;
    }
    default:
      if (e->padre1) f(e->padre1);
      if (e->padre2) f(e->padre2);
      if (e->padre3) f(e->padre3);
      return;
  }
}

elem* buscar_elemento_anterior(const elem* e);

void eliminar_elemento(elem* e);
void eliminar_con_dependientes(elem* e);
void eliminar_seleccionados(Documento_zolt* d);

void marcar_elemento(elem* e, int32_t valor);
void marcar_id_elemento(elem* e, int32_t valor);
void marcar_dependientes(elem* e);
void propagar_marca(elem* e);
void marcar_dependientes_id(elem* e);
void propagar_marca_id(elem* e);

void marcar_ascendientes(elem* e);
void marcar_ascendientes_hasta(elem* e, std::span<elem* const> parada);
void marcar_ascendientes_arrastre(elem* e);

elem* buscar_primer_marcado();
elem* buscar_ultimo_marcado(elem* por_defecto);
elem* buscar_ultimo_no_marcado(elem* por_defecto);
void desmarcar_todo();
void desmarcar_todo_id();
void desmarcar_id_desde(elem* e);
void seleccionar_todo(int32_t valor);

// Marks the elements constructible from the null-terminated initial list; the list is left as
// given.
void marcar_construibles(std::span<elem* const> iniciales);
int esta_en_lista(const elem* e, std::span<elem* const> lista);

void numerar_elementos(elem* cabeza);
// Fills salida with the selected elements in list order, null-terminated; returns their number.
int listar_seleccionados(elem* cabeza, std::vector<elem*>& salida);
int contar_seleccionados(const elem* cabeza);
int buscar_primer_seleccionado(elem* cabeza, elem*& salida);
int hay_texto_seleccionado(const elem* cabeza);
void seleccionar_lista(std::span<elem* const> lista);
// The records of every open document's list and their sub-elements: what a pointer kept
// outside the lists may still name after a deletion or an undo swap.
class registros_vivos {
 public:
  registros_vivos();
  bool contiene(const elem* e) const { return e && s_.count(e) != 0; }

 private:
  std::unordered_set<const elem*> s_;
};
// After any deletion or swap of a list: clears every pointer kept outside the lists (the
// picked inputs, the candidates, the calculator's operands and edited element, and through
// g_tras_eliminacion the windows' own) that names a record no longer in a list.
void limpiar_tras_eliminacion();
// Removes every record of the set from d in one pass: unlinks them, drops them from the trace
// and animation lists, clears every reference left to them (a colour source cut goes to
// scheme 0) and frees them; then limpiar_tras_eliminacion.
void eliminar_conjunto(Documento_zolt* d, const std::vector<elem*>& borrar);
// Everything after `ultimo` in d's list, in one pass; `ultimo` becomes the tail.
void eliminar_tras(Documento_zolt* d, elem* ultimo);
int estan_ligados(const elem* punto, const elem* circ);
int es_primer_padre(const elem* e, const elem* otro);

#endif
