// The open document: its element list, undo copy, view, units, traces, animations and macros.
#ifndef ZOLT_MODEL_DOCUMENTO_H
#define ZOLT_MODEL_DOCUMENTO_H

#include <array>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "model/elementos.h"
#include "model/formulario.h"
#include "model/unidades.h"

constexpr int MAX_TRAZAS = 100;
constexpr int MAX_ANIMACIONES = 100;
constexpr int MAX_MACROS = 100;
constexpr int MAX_DOCUMENTOS = 99;
constexpr int MAX_OPERANDOS_CALCULO = 22;
constexpr int MAX_FUNCIONES_CALCULO = 99;

// One entry of a document's animation list; a null element ends the list.
struct animacion {
  elem* elemento = nullptr;
  int32_t activa = 0;
  int32_t inversa = 0;
  int32_t velocidad = 0;
};

// One slot of a document's macro table; a null list ends the table.
struct macro {
  elem* lista = nullptr;
  int32_t version = 0;
  int32_t num_iniciales = 0;
  std::vector<int16_t> clases_iniciales;
  std::string nombre;
  int32_t num_lineas = 0;
  std::vector<std::string> lineas;
};

struct Documento_zolt {
  elem* primero = nullptr;
  elem* ultimo = nullptr;
  elem* copia_primero = nullptr;
  elem* copia_ultimo = nullptr;
  punto_mundo origen_arrastre;
  double izquierda = 0.0;
  double arriba = 0.0;
  double derecha = 0.0;
  double abajo = 0.0;
  punto_mundo origen_trabajo;
  int32_t modificado = 0;
  int32_t copia_modificado = 0;
  int32_t deshacer_disponible = 0;
  int32_t capa_trazas_usada = 0;
  int32_t num_pegados = 0;
  TColor color_fondo = 0xFFFFFF;
  int32_t unidad_longitud = UNIDAD_LONGITUD_CM;
  int32_t unidad_angulo = UNIDAD_ANGULO_DEG;
  int32_t pixels_por_unidad = 40;
  int32_t sistema_coordenadas = SISTEMA_RECTANGULAR;
  std::string ruta;  // any length: a cut path would name another file
  std::array<elem*, MAX_TRAZAS + 1> trazas{};
  std::array<elem*, MAX_TRAZAS + 1> copia_trazas{};
  std::array<animacion, MAX_ANIMACIONES + 1> animaciones{};
  std::array<animacion, MAX_ANIMACIONES + 1> copia_animaciones{};
  std::array<macro, MAX_MACROS + 1> macros{};
};

// The open documents, null-terminated, and the current one.
extern std::array<Documento_zolt*, MAX_DOCUMENTOS + 1> g_documentos;
extern Documento_zolt* g_doc_actual;

// The calculator bar's operand lists, null-terminated; they may point into a list being freed.
extern std::array<elem*, MAX_OPERANDOS_CALCULO + 1> g_operandos_calculo;
extern std::array<elem*, MAX_FUNCIONES_CALCULO + 1> g_funciones_calculo;

// --- Element lists (given by their head) ---
int contar_elementos(const elem* cabeza);
int contar_elementos_con_partes(const elem* cabeza);
elem* buscar_ultimo_elemento(elem* cabeza);
int hay_lugar_de_cuadricula(const elem* cabeza);
void liberar_elementos(elem* cabeza);
void vaciar_lista_elementos(elem*& cabeza, elem*& cola);

// --- Null-terminated arrays: any contiguous container of pointers or ints whose size is its
// room. Every operation stops at the terminator or at the end of the room. ---
template <class C>
using entrada_de = std::remove_cvref_t<decltype(std::declval<C&>()[0])>;

template <class C>
int contar_lista(const C& a) {
  const int cap = static_cast<int>(std::size(a));
  int n = 0;
  while (n < cap && a[n] != entrada_de<C>{}) ++n;
  return n;
}

template <class C>
int contar_lista_con_fin(const C& a) {
  return contar_lista(a) + 1;
}

// Index of the value, -1 when absent.
template <class C, class V>
int indice_en_lista(const V& valor, const C& a) {
  const int n = contar_lista(a);
  for (int i = 0; i < n; ++i)
    if (a[i] == valor) return i;
  return -1;
}

template <class C, class V>
int buscar_en_lista(const V& valor, const C& a) {
  return indice_en_lista(valor, a);
}

template <class C, class V>
void quitar_de_lista(const V& valor, C& a) {
  const int n = contar_lista(a);
  const int i = indice_en_lista(valor, a);
  if (i < 0) return;
  for (int k = i; k + 1 < n; ++k) a[k] = a[k + 1];
  a[n - 1] = entrada_de<C>{};
}

// Appends the value and a new terminator; 0 (nothing written) when there is no room for both.
template <class C, class V>
int anadir_a_lista(const V& valor, C& a) {
  const int n = contar_lista(a);
  if (n + 1 >= static_cast<int>(std::size(a))) return 0;
  a[n] = valor;
  a[n + 1] = entrada_de<C>{};
  return 1;
}

template <class T>
void copiar_punteros(T* const* origen, T** destino, int n) {
  for (int i = 0; i < n; ++i) destino[i] = origen[i];
}
void copiar_enteros(const int32_t* origen, int32_t* destino, int n);
void copiar_reales(const double* origen, double* destino, int n);

// Index of the id among the first n entries; -1 when absent or when the id is -1.
int buscar_indice_id(int32_t id, const int32_t* ids, int n);

// Appends the defining points of the entries present at the start; 0 when room ran out (what
// fitted is kept).
template <class C>
int anadir_puntos_definidores(C& a) {
  const int n = contar_lista(a);
  int ok = 1;
  auto anadir = [&](elem* p) { ok &= anadir_a_lista(p, a); };
  for (int i = 0; i < n; ++i) {
    elem* e = a[i];
    switch (clase_de(e)) {
      case CLASE_SEGMENTO:
        anadir(e->padre1);
        anadir(e->padre2);
        break;
      case CLASE_CIRCUNFERENCIA: anadir(e->padre1); break;
      case CLASE_ARCO:
        anadir(e->padre1);
        anadir(e->padre2);
        anadir(e->padre3);
        break;
      case CLASE_EJES:
        anadir(e->padre1);
        if (e->tipo == TIPO_EJES) {
          anadir(static_cast<ejes*>(e)->eje_x);
          anadir(static_cast<ejes*>(e)->eje_y);
        }
        break;
      case CLASE_CONICA:
        if (e->tipo == TIPO_CONICA_CINCO_PUNTOS)
          for (elem* p : static_cast<conica*>(e)->puntos) anadir(p);
        break;
      default: break;
    }
  }
  return ok;
}

int buscar_primera_funcion(const funcion* f);

// --- Animation lists (ended by a null element) ---
template <class C>
int contar_animados(const C& a) {
  const int cap = static_cast<int>(std::size(a));
  int n = 0;
  while (n < cap && a[n].elemento) ++n;
  return n;
}

template <class C>
int buscar_animado(const elem* e, const C& a) {
  const int n = contar_animados(a);
  for (int i = 0; i < n; ++i)
    if (a[i].elemento == e) return i;
  return -1;
}

template <class C>
void quitar_animado(const elem* e, C& a) {
  const int n = contar_animados(a);
  const int i = buscar_animado(e, a);
  if (i < 0) return;
  for (int k = i; k + 1 < n; ++k) a[k] = a[k + 1];
  a[n - 1] = animacion{};
}

// Appends {element, playing, backwards, speed 15}; 0 when there is no room for it and the end.
template <class C>
int anadir_animado(elem* e, C& a) {
  const int n = contar_animados(a);
  if (n + 1 >= static_cast<int>(std::size(a))) return 0;
  a[n] = animacion{e, 1, 1, 15};
  a[n + 1] = animacion{};
  return 1;
}

void copiar_animados(const animacion* origen, animacion* destino, int n);

// --- Step-by-step replay order over the current document ---
int es_mostrado_por_reproduccion(const elem* e);
elem* buscar_siguiente_visible(elem* e);
elem* buscar_anterior_visible(elem* e);
int contar_visibles();
elem* buscar_visible_n(int n);
// The elements the replay shows, in list order: its steps, step k at index k - 1.
std::vector<elem*> listar_visibles(elem* cabeza);

// --- Undo ---
// Swaps the live list, traces, animations and modified flag with the undo copy.
void intercambiar_con_copia(Documento_zolt* d);

// Frees everything a document owns (lists, undo copy, macros) and the record.
void liberar_macro(macro& m);
void cerrar_documento(Documento_zolt* d);

#endif
