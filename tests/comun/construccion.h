// Small builders of in-memory constructions for the model tests and benchmarks.
#ifndef ZOLT_TESTS_CONSTRUCCION_H
#define ZOLT_TESTS_CONSTRUCCION_H

#include <vector>

#include "model/documento.h"
#include "model/elementos.h"

// A document made current for the life of the fixture, freed at the end.
struct documento_de_prueba {
  Documento_zolt* doc = new Documento_zolt{};
  Documento_zolt* antes = g_doc_actual;
  documento_de_prueba() { g_doc_actual = doc; }
  ~documento_de_prueba() {
    cerrar_documento(doc);
    g_doc_actual = antes;
  }
  documento_de_prueba(const documento_de_prueba&) = delete;
  documento_de_prueba& operator=(const documento_de_prueba&) = delete;

  // Links a record made elsewhere at the end of the list, defined, with the given parents.
  template <class T>
  T* enlazar(T* e, elem* p1 = nullptr, elem* p2 = nullptr, elem* p3 = nullptr) {
    e->padre1 = p1;
    e->padre2 = p2;
    e->padre3 = p3;
    e->definido = 1;
    if (!doc->primero) doc->primero = e;
    else doc->ultimo->siguiente = e;
    doc->ultimo = e;
    return e;
  }
  template <class T = elem>
  T* anadir(int32_t tipo, elem* p1 = nullptr, elem* p2 = nullptr, elem* p3 = nullptr) {
    return static_cast<T*>(enlazar(reservar_por_tipo(tipo), p1, p2, p3));
  }
  elem* punto(double x = 0, double y = 0) {
    elem* p = anadir(TIPO_PUNTO_LIBRE);
    p->x1 = x;
    p->y1 = y;
    return p;
  }
  poligono* poligono_de(std::initializer_list<elem*> vertices) {
    auto* p = anadir<poligono>(TIPO_POLIGONO);
    const int n = static_cast<int>(vertices.size());
    p->num_vertices = n;
    p->lados.resize(static_cast<size_t>(n) + 1);
    int i = 0;
    for (elem* v : vertices) {
      elem& l = p->lados[static_cast<size_t>(i)];
      l.tipo = TIPO_LADO_POLIGONO;
      l.padre1 = v;
      l.padre2 = *(vertices.begin() + (i + 1) % n);
      l.padre3 = p;
      ++i;
    }
    return p;
  }
  funcion* calculo(std::initializer_list<elem*> operandos) {
    auto* f = anadir<funcion>(TIPO_CALCULO);
    f->operandos.assign(operandos);
    f->num_medidas = f->num_operandos = static_cast<int32_t>(operandos.size());
    f->ids_operandos.assign(operandos.size(), -1);
    f->fuente = new tFont{};
    return f;
  }
};

// Every record of a list: each element followed by its sub-elements.
inline std::vector<elem*> registros(elem* cabeza) {
  std::vector<elem*> r;
  for (elem* x = cabeza; x; x = x->siguiente) {
    r.push_back(x);
    para_cada_subelemento(x, [&](elem* s) { r.push_back(s); });
  }
  return r;
}

#endif
