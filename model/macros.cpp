// Macro definition, cloning of stored elements, instancing into the current document, freeing.
#include "model/macros.h"

#include <algorithm>
#include <unordered_set>
#include <vector>

#include "model/copias.h"
#include "model/dependencias.h"

namespace {

size_t acotar(int64_t n, size_t tam) {
  return static_cast<size_t>(std::clamp<int64_t>(n, 0, static_cast<int64_t>(tam)));
}

void poner_id_con_partes(elem* e, int32_t id) {
  e->id = id;
  para_cada_subelemento(e, [&](elem* s) { s->id = id; });
}

// Keeps only the marked elements whose every reference is an entry of the initial list or an
// element kept before it (or one of its parts). Anything else would be stored with an id that
// names no input and no stored element: a part of an input polygon, say.
void quitar_no_almacenables(elem* cabeza, std::span<elem* const> iniciales) {
  std::unordered_set<const elem*> disponibles(iniciales.begin(),
                                              iniciales.begin() + contar_lista(iniciales));
  for (elem* x = cabeza; x; x = x->siguiente) {
    if (!x->marca) continue;
    bool bien = !x->origen_color || disponibles.count(x->origen_color);
    para_cada_referencia(x, [&](const elem* r) { bien = bien && disponibles.count(r); });
    if (!bien) {
      marcar_elemento(x, 0);
      continue;
    }
    disponibles.insert(x);
    para_cada_subelemento(x, [&](elem* s) { disponibles.insert(s); });
  }
}

}  // namespace

int32_t puntos_definidores_de_clase(int32_t clase) {
  switch (clase) {
    case CLASE_SEGMENTO: return 2;
    case CLASE_CIRCUNFERENCIA: return 1;
    case CLASE_ARCO: return 3;
    case CLASE_EJES: return 3;
    case CLASE_CONICA: return 5;
    default: return 0;
  }
}

int32_t clase_de_punto_definidor(int32_t clase, int32_t j) {
  return clase == CLASE_EJES && j > 0 ? CLASE_RECTA : CLASE_PUNTO;
}

int32_t entradas_de_macro(const macro& m) {
  int64_t k = std::max<int32_t>(m.num_iniciales, 0);
  if (m.version != 100)
    for (int16_t c : m.clases_iniciales) k += puntos_definidores_de_clase(c);
  return static_cast<int32_t>(std::min<int64_t>(k, INT32_MAX));
}

std::vector<int32_t> clases_de_entradas(const macro& m) {
  std::vector<int32_t> clases;
  const size_t n = acotar(m.num_iniciales, m.clases_iniciales.size());
  for (size_t i = 0; i < n; ++i) clases.push_back(m.clases_iniciales[i]);
  if (m.version == 100) return clases;
  for (size_t i = 0; i < n; ++i)
    for (int32_t j = 0, c = m.clases_iniciales[i]; j < puntos_definidores_de_clase(c); ++j)
      clases.push_back(clase_de_punto_definidor(c, j));
  return clases;
}

int contar_macros(const Documento_zolt& d) {
  int n = 0;
  while (n < MAX_MACROS && d.macros[static_cast<size_t>(n)].lista) ++n;
  return n;
}

int contar_macros() { return g_doc_actual ? contar_macros(*g_doc_actual) : 0; }

int definir_macro(const std::string& nombre, std::span<elem* const> iniciales,
                  std::span<elem* const> finales, int n) {
  Documento_zolt* d = g_doc_actual;
  if (!d) return 0;
  const int a = contar_macros(*d);
  const int k = contar_lista(iniciales);
  if (a >= MAX_MACROS || n < 1 || n > k || k > MAX_ENTRADAS_MACRO) return 0;

  // A drag may have overwritten the marks the final-element picking left: take them again.
  marcar_construibles(iniciales);
  quitar_no_almacenables(d->primero, iniciales);
  std::vector<elem*> validos;
  for (int i = 0, nf = contar_lista(finales); i < nf; ++i) {
    elem* f = finales[static_cast<size_t>(i)];
    if (f->marca && std::find(validos.begin(), validos.end(), f) == validos.end())
      validos.push_back(f);
  }
  if (validos.empty()) return 0;
  const std::unordered_set<const elem*> es_final(validos.begin(), validos.end());

  // The elements to store: the finals and what they are built from, up to the inputs.
  desmarcar_id_desde(d->primero);
  for (elem* f : validos) marcar_ascendientes_hasta(f, iniciales);
  for (elem* x = d->primero; x; x = x->siguiente)
    if (x->marca && !es_final.count(x) && x->id == 0) marcar_elemento(x, 0);

  // Inputs take 0 .. k-1, stored elements k on; a reference to anything else is stored as none.
  for (elem* x = d->primero; x; x = x->siguiente) poner_id_con_partes(x, -1);
  for (int i = 0; i < k; ++i) iniciales[static_cast<size_t>(i)]->id = i;
  int32_t siguiente = k;
  for (elem* x = d->primero; x; x = x->siguiente) {
    if (!x->marca) continue;
    x->id = siguiente++;
    para_cada_subelemento(x, [&](elem* s) { s->id = siguiente++; });
  }
  for (elem* x = d->primero; x; x = x->siguiente) guardar_ids_referencias(x);

  macro& m = d->macros[static_cast<size_t>(a)];
  m = macro{};
  m.num_iniciales = n;
  for (int i = 0; i < n; ++i)
    m.clases_iniciales.push_back(static_cast<int16_t>(clase_de(iniciales[static_cast<size_t>(i)])));
  elem* cola = nullptr;
  for (elem* x = d->primero; x; x = x->siguiente) {
    if (!x->marca) continue;
    elem* c = clonar_elemento(x);
    if (!c) continue;
    if (!es_final.count(x)) c->visible = VISIBLE_INTERNO;
    anadir_con_cola(c, m.lista, cola);
  }
  m.nombre = nombre;
  m.version = 300;
  m.num_lineas = 0;
  return 1;
}

int instanciar_macro(const macro& m, punto_mundo clic, int ocultar_intermedios) {
  Documento_zolt* d = g_doc_actual;
  if (!d || !m.lista) return 0;
  const int32_t k = entradas_de_macro(m);
  // Exactly k entries: one more would answer for the id of the first stored element.
  if (contar_lista(g_elegidos) != k) return 0;

  elem* primero = nullptr;
  elem* cola = nullptr;
  for (const elem* s = m.lista; s; s = s->siguiente) {
    elem* c = clonar_elemento(s);
    if (!c) continue;
    // The stored visibility decides, before the option shows every clone.
    if (c->visible != VISIBLE_OCULTO && EsClaseDeTexto(c)) {
      c->x2 = clic.x;
      c->y2 = clic.y;
    }
    if (!ocultar_intermedios) c->visible = VISIBLE_SI;
    anadir_con_cola(c, primero, cola);
  }
  if (!primero) return 0;
  if (d->ultimo)
    d->ultimo->siguiente = primero;
  else
    d->primero = primero;
  d->ultimo = cola;

  // Ids 0 .. k-1 are the picked entries; any other id is a new element or one of its parts.
  const indice_ids indice(primero, true);
  for (elem* x = primero; x; x = x->siguiente) {
    para_cada_subelemento(x, [&](elem* p) {
      resolver_ids(indice, p);
      p->etiqueta = nullptr;
      p->origen_color = nullptr;
    });
    resolver_ids(indice, x);
    x->etiqueta = nullptr;
    if (x->origen_color && clase_de(x->origen_color) != CLASE_NUMERO) x->origen_color = nullptr;
  }
  return 1;
}

std::vector<elem*> g_iniciales_macro;
std::vector<elem*> g_finales_macro;

int eliminar_macro(Documento_zolt& d, int i) {
  const int n = contar_macros(d);
  if (i < 0 || i >= n) return 0;
  liberar_macro(d.macros[size_t(i)]);
  // Moved, then the old place emptied: a moved-from slot would still hold the list's pointer.
  for (int j = i; j + 1 < n; ++j) {
    d.macros[size_t(j)] = std::move(d.macros[size_t(j + 1)]);
    d.macros[size_t(j + 1)] = macro{};
  }
  return 1;
}

int copiar_macro(Documento_zolt& d, const macro& m) {
  const int a = contar_macros(d);
  if (a >= MAX_MACROS || !m.lista) return -1;
  macro copia;
  elem* cola = nullptr;
  for (const elem* s = m.lista; s; s = s->siguiente)
    if (elem* c = clonar_elemento(s)) anadir_con_cola(c, copia.lista, cola);
  if (!copia.lista) return -1;
  copia.version = m.version;
  copia.num_iniciales = m.num_iniciales;
  copia.clases_iniciales = m.clases_iniciales;
  copia.nombre = m.nombre;
  copia.lineas = m.lineas;
  copia.num_lineas = int32_t(copia.lineas.size());
  d.macros[size_t(a)] = std::move(copia);
  liberar_macro(d.macros[size_t(a) + 1]);
  return a;
}

void LiberarMacrosDocumento(Documento_zolt* d) {
  if (!d) return;
  for (macro& m : d->macros) liberar_macro(m);
}

void LiberarTodasLasMacros() {
  for (Documento_zolt* d : g_documentos) {
    if (!d) break;
    LiberarMacrosDocumento(d);
  }
}
