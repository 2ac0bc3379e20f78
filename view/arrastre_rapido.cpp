// The drag step that costs what moves. While an element is dragged by its own rule its marks
// stay the same from step to step, so what is not marked can be drawn once: the still picture
// S, with beside each pixel the draw-order key (pass, then list position) of the element that
// wrote it last. A step restores from S the pixels the moving elements wrote before and draws
// them again, each pixel only where its key is above the still key there: the pixels of the
// full redraw, since every pixel ends with the colour of its highest-keyed writer.
#include "view/arrastre_rapido.h"

#include <algorithm>
#include <climits>
#include <cstring>

#include "model/colores.h"
#include "model/documento.h"
#include "model/evaluador.h"
#include "model/formulario.h"
#include "view/dibujo.h"
#include "view/vista.h"

namespace {

struct movil {
  elem* e;
  uint32_t posicion;
};

// Per row, the spans of x to restore or combine are kept as a canvas's keys note them.
void unir(claves_lienzo& f, const claves_lienzo& k) {
  for (int y = k.y_min; y <= k.y_max; ++y)
    f.Anotar(y, k.fila_min[size_t(y)], k.fila_max[size_t(y)]);
}

struct cache_arrastre {
  bool valido = false;
  Lienzo* superficie = nullptr;
  const Documento_zolt* doc = nullptr;
  int ancho = 0, alto = 0;
  uint32_t total = 0;  // list length when built
  uint32_t siguiente_base = 0;
  uint64_t dibujos_ajenos = 0;
  std::vector<movil> moviles;
  std::vector<elem*> marcados;
  // S: the surface itself, except in the rows written since it was drawn, whose pixels of S
  // the canvas keeps here before their first write (guardada flags them).
  std::vector<uint32_t> quieta;
  std::vector<uint8_t> guardada;
  bool con_capa = false;
  std::vector<uint32_t> claves;  // still keys, row by row
  claves_lienzo k;               // the moving elements' writes of this step
  claves_lienzo externo;         // what others write on the surface between steps
  claves_lienzo capa;            // the trace layer's changes of this step
  claves_lienzo previo;          // what the moving elements and others wrote before
  claves_lienzo union_;          // previo, this step's writes and the layer's changes
  bool rect = false;
  int rx0 = 0, ry0 = 0, rx1 = 0, ry1 = 0;
  ResultadoArrastre resultado = ARRASTRE_COMPLETO;
};

cache_arrastre& cache() {
  static cache_arrastre c;
  return c;
}

// Keys of one build lie at or above its base; what an earlier build left in the buffer lies
// below, and counts as the background. So the buffer is not cleared at each build.
uint32_t g_base = 0;
uint32_t clave(uint32_t total, int pasada, uint32_t posicion) {
  return g_base + uint32_t(pasada) * (total + 1) + posicion + 1;
}

bool es_superficie(const Lienzo& c) { return &c == g_mapas_bits[0]; }

// Everything the full redraw would draw on the surface besides the passes and the trace layer
// rules this cache follows: then the cache cannot give the same pixels.
bool se_puede(const Lienzo& c) {
  const datos_formulario& f = *g_formulario;
  if (!g_arrastrando || !g_doc_actual || !es_superficie(c) || !c.AdmiteClaves()) return false;
  if (c.papel != PAPEL_PLANO || c.lapiz.modo != MODO_COPIA) return false;
  if (f.ver_calculadora || f.editor_abierto || f.banda_activa || f.banda_valida) return false;
  if (g_desplazando_vista || c.Ancho() <= 0 || c.Alto() <= 0) return false;
  if (capa_trazas_en_uso() && !g_mapas_bits[1]->AdmiteClaves()) return false;
  return true;
}

void quitar_registro(cache_arrastre& m) {
  if (m.superficie && m.superficie == g_mapas_bits[0] && m.superficie->claves == &m.externo)
    m.superficie->claves = nullptr;
}

// Puts S back over a span of row y; a row never written since S was drawn still holds it.
void copiar_filas(Lienzo& c, const std::vector<uint32_t>& de, int ancho, int y, int a, int b) {
  uint32_t* fila = c.FilaCruda(y);
  if (!fila || a > b || !cache().guardada[size_t(y)]) return;
  std::memcpy(fila + a, de.data() + size_t(y) * size_t(ancho) + size_t(a), size_t(b - a + 1) * 4);
}

void evaluar(const cache_arrastre& m) {
  for (const movil& x : m.moviles) evaluar_elemento(x.e);
}

void dibujar_moviles(cache_arrastre& m, Lienzo& c) {
  m.k.modo = claves_lienzo::PROBAR;
  m.k.buffer = m.claves.data();
  c.claves = &m.k;
  for (int p = PASADA_RELLENOS; p <= PASADA_PUNTOS; ++p) {
    for (const movil& x : m.moviles) {
      m.k.clave = clave(m.total, p, x.posicion);
      dibujar_en_pasada(c, x.e, p);
    }
  }
  c.claves = nullptr;
}

// The first step: S and its keys in the pass of the still elements, then the moving ones over
// it, then the trace layer as the full redraw combines it.
bool construir(cache_arrastre& m, Lienzo& c) {
  Documento_zolt* d = g_doc_actual;
  quitar_registro(m);
  m.valido = false;
  m.moviles.clear();
  m.marcados.clear();
  uint32_t n = 0;
  for (elem* e = d->primero; e; e = e->siguiente, ++n)
    if (e->marca) m.moviles.push_back({e, n});
  if (m.moviles.size() * 2 > n) return false;
  for (const movil& x : m.moviles) m.marcados.push_back(x.e);

  evaluar(m);
  m.superficie = &c;
  m.doc = d;
  m.total = n;
  m.ancho = c.Ancho();
  m.alto = c.Alto();
  g_un_candidato = 0;
  c.claves = nullptr;
  borrar_fondo(c);
  const size_t pixeles = size_t(m.ancho) * size_t(m.alto);
  const uint64_t tramo = 4 * (uint64_t(n) + 1) + 1;
  if (m.claves.size() != pixeles || uint64_t(m.siguiente_base) + 2 * tramo > UINT32_MAX) {
    m.claves.assign(pixeles, 0);
    m.siguiente_base = 0;
  }
  g_base = m.siguiente_base;
  m.siguiente_base = uint32_t(g_base + tramo);
  m.k.Preparar(m.alto);
  m.k.buffer = m.claves.data();
  m.k.modo = claves_lienzo::ESCRIBIR;
  c.claves = &m.k;
  for (int p = PASADA_RELLENOS; p <= PASADA_PUNTOS; ++p) {
    uint32_t i = 0;
    for (elem* e = d->primero; e; e = e->siguiente, ++i) {
      if (p == PASADA_RELLENOS && e->origen_color) aplicar_color_parametrico(e);
      if (e->marca) continue;
      m.k.clave = clave(n, p, i);
      dibujar_en_pasada(c, e, p);
    }
  }
  c.claves = nullptr;
  // The row and column the background fill leaves out hold old pixels: S has the background.
  const datos_formulario& f = *g_formulario;
  const int bx = std::max(340, f.ancho_pantalla), by = std::max(340, f.alto_pantalla);
  uint32_t* primera = c.FilaCruda(0);
  const uint32_t fondo = primera ? primera[0] : 0u;
  for (int y = 0; y < m.alto; ++y) {
    uint32_t* fila = c.FilaCruda(y);
    if (y >= by)
      std::fill(fila, fila + m.ancho, fondo);
    else if (bx < m.ancho)
      std::fill(fila + bx, fila + m.ancho, fondo);
  }
  m.quieta.resize(pixeles);
  m.guardada.assign(size_t(m.alto), 0);
  m.k.guardadas = m.externo.guardadas = m.quieta.data();
  m.k.guardada = m.externo.guardada = m.guardada.data();
  m.k.Preparar(m.alto);
  dibujar_moviles(m, c);
  m.previo.Preparar(m.alto);
  m.union_.Preparar(m.alto);
  unir(m.previo, m.k);

  m.con_capa = capa_trazas_en_uso();
  if (m.con_capa) {
    d->capa_trazas_usada = 1;
    if (trazas_se_dibujan()) dibujar_trazas_en_capa();
    // The layer is combined everywhere: every row's S is kept first.
    m.k.modo = claves_lienzo::ANOTAR;
    for (int y = 0; y < m.alto; ++y) m.k.Guardar(y, c.FilaCruda(y), m.ancho);
    c.CopiarBloque(0, 0, f.ancho_pantalla, f.alto_pantalla, *g_mapas_bits[1], 0, 0,
                   d->color_fondo == 0 ? BLOQUE_OR : BLOQUE_AND);
  }
  m.capa.Preparar(g_mapas_bits[1] ? g_mapas_bits[1]->Alto() : 0);
  m.externo.Preparar(m.alto);
  m.externo.modo = claves_lienzo::ANOTAR;
  c.claves = &m.externo;
  m.valido = true;
  m.rect = false;
  return true;
}

void paso(cache_arrastre& m, Lienzo& c) {
  Documento_zolt* d = g_doc_actual;
  c.claves = nullptr;
  evaluar(m);
  for (const movil& x : m.moviles)
    if (x.e->origen_color) aplicar_color_parametrico(x.e);
  g_un_candidato = 0;

  // What the moving elements wrote before, and what others wrote since, back to S.
  unir(m.previo, m.externo);
  m.externo.Olvidar();
  for (int y = m.previo.y_min; y <= m.previo.y_max; ++y)
    copiar_filas(c, m.quieta, m.ancho, y, m.previo.fila_min[size_t(y)],
                 m.previo.fila_max[size_t(y)]);
  m.k.Olvidar();
  dibujar_moviles(m, c);

  m.union_.Olvidar();
  unir(m.union_, m.previo);
  unir(m.union_, m.k);

  if (capa_trazas_en_uso()) {
    d->capa_trazas_usada = 1;
    Lienzo& capa = *g_mapas_bits[1];
    if (trazas_se_dibujan()) {
      m.capa.Olvidar();
      if (m.capa.fila_min.size() != size_t(capa.Alto())) m.capa.Preparar(capa.Alto());
      m.capa.modo = claves_lienzo::ANOTAR;
      capa.claves = &m.capa;
      dibujar_trazas_en_capa();
      capa.claves = nullptr;
      for (int y = m.capa.y_min; y <= std::min(m.capa.y_max, m.alto - 1); ++y)
        m.union_.Anotar(y, m.capa.fila_min[size_t(y)],
                        std::min(m.capa.fila_max[size_t(y)], m.ancho - 1));
    }
    // The surface outside what was restored holds S combined with the old layer: the rest of
    // the span is restored too, and the moving elements drawn again over it.
    bool mas = false;
    for (int y = m.union_.y_min; y <= m.union_.y_max; ++y) {
      const int a = m.union_.fila_min[size_t(y)], b = m.union_.fila_max[size_t(y)];
      const int pa = m.previo.fila_min[size_t(y)], pb = m.previo.fila_max[size_t(y)];
      if (pa > pb) {
        copiar_filas(c, m.quieta, m.ancho, y, a, b);
        mas = true;
        continue;
      }
      if (a < pa) copiar_filas(c, m.quieta, m.ancho, y, a, pa - 1), mas = true;
      if (b > pb) copiar_filas(c, m.quieta, m.ancho, y, pb + 1, b), mas = true;
    }
    if (mas) {
      m.k.Olvidar();
      dibujar_moviles(m, c);
    }
    const datos_formulario& f = *g_formulario;
    const OperacionBloque op = d->color_fondo == 0 ? BLOQUE_OR : BLOQUE_AND;
    for (int y = m.union_.y_min; y <= std::min(m.union_.y_max, f.alto_pantalla - 1); ++y) {
      const int a = m.union_.fila_min[size_t(y)],
                b = std::min(m.union_.fila_max[size_t(y)], f.ancho_pantalla - 1);
      if (a <= b) c.CopiarBloque(a, y, b - a + 1, 1, capa, a, y, op);
    }
  }

  m.rect = !m.union_.fila_min.empty() && m.union_.y_min <= m.union_.y_max;
  if (m.rect) {
    m.ry0 = m.union_.y_min;
    m.ry1 = m.union_.y_max + 1;
    m.rx0 = INT_MAX;
    m.rx1 = INT_MIN;
    for (int y = m.union_.y_min; y <= m.union_.y_max; ++y) {
      if (m.union_.fila_min[size_t(y)] > m.union_.fila_max[size_t(y)]) continue;
      m.rx0 = std::min(m.rx0, m.union_.fila_min[size_t(y)]);
      m.rx1 = std::max(m.rx1, m.union_.fila_max[size_t(y)] + 1);
    }
  } else {
    m.rx0 = m.ry0 = m.rx1 = m.ry1 = 0;
    m.rect = true;  // nothing changed: an empty box
  }
  // Next step restores what the moving elements wrote now.
  m.previo.Olvidar();
  unir(m.previo, m.k);
  c.claves = &m.externo;
}

}  // namespace

bool paso_arrastre_rapido(Lienzo& c) {
  cache_arrastre& m = cache();
  m.rect = false;
  if (!se_puede(c)) {
    soltar_arrastre_rapido();
    m.resultado = ARRASTRE_COMPLETO;
    return false;
  }
  const bool vigente = m.valido && m.superficie == &c && m.doc == g_doc_actual &&
                       m.ancho == c.Ancho() && m.alto == c.Alto() && c.claves == &m.externo &&
                       m.con_capa == bool(capa_trazas_en_uso());
  if (vigente) {
    paso(m, c);
    m.resultado = ARRASTRE_EN_CACHE;
    return true;
  }
  if (!construir(m, c)) {
    soltar_arrastre_rapido();
    m.resultado = ARRASTRE_COMPLETO;
    return false;
  }
  m.resultado = ARRASTRE_CONSTRUIDO;
  return true;
}

void soltar_arrastre_rapido() {
  cache_arrastre& m = cache();
  quitar_registro(m);
  m.valido = false;
  m.superficie = nullptr;
  m.doc = nullptr;
  m.moviles.clear();
  m.marcados.clear();
}

void aviso_dibujo_construccion(const Lienzo& c) {
  cache_arrastre& m = cache();
  if (m.valido && &c == m.superficie) soltar_arrastre_rapido();
  m.rect = false;
}

bool rectangulo_ultimo_paso(int& x0, int& y0, int& x1, int& y1) {
  const cache_arrastre& m = cache();
  if (!m.rect) return false;
  x0 = m.rx0;
  y0 = m.ry0;
  x1 = m.rx1;
  y1 = m.ry1;
  return true;
}

const std::vector<elem*>* marcados_arrastre_rapido() {
  const cache_arrastre& m = cache();
  return m.valido && m.doc == g_doc_actual ? &m.marcados : nullptr;
}

ResultadoArrastre ultimo_resultado_arrastre() { return cache().resultado; }
