// The solver's cases of measures, slopes, calculations and functions, and the length unit.
#include "model/medidas.h"

#include <algorithm>
#include <cstdint>
#include <unordered_set>

#include "model/calculo.h"
#include "model/dependencias.h"
#include "model/documento.h"
#include "model/geometria.h"
#include "model/unidades.h"

double factor_unidad_longitud() {
  if (!g_doc_actual) return 1.0;
  switch (g_doc_actual->unidad_longitud) {
    case UNIDAD_LONGITUD_MM: return 10.0;
    case UNIDAD_LONGITUD_CM: return 1.0;
    case UNIDAD_LONGITUD_M: return 0.01;
    case UNIDAD_LONGITUD_KM: return 0.00001;
    default: return 1.0;  // a damaged document: centimetres
  }
}

namespace {

punto_mundo pos(const elem* e) { return {e->x1, e->y1}; }
punto_mundo seg(const elem* e) { return {e->x2, e->y2}; }

void indefinir(elem* e) { e->definido = 0; }

void poner_valor(elem* e, double v) {
  e->x1 = v;
  e->definido = 1;
}

// A parent of the row's kind that exists; a null or other one comes from a damaged file.
bool es_punto(const elem* p) { return p && clase_de(p) == CLASE_PUNTO && p->definido; }
bool es_de_clase(const elem* p, int32_t clase) { return p && clase_de(p) == clase && p->definido; }
bool es_rectilineo(const elem* p) {
  const int32_t k = clase_de(p);
  return p && (k == CLASE_RECTA || k == CLASE_SEMIRECTA || k == CLASE_SEGMENTO) && p->definido;
}
bool es_poligono(const elem* p) { return p && p->tipo == TIPO_POLIGONO && p->definido; }

// World units per centimetre; 0 when lengths cannot be converted (no document, or a damaged
// one whose count is not positive).
double pixels_por_centimetro() {
  if (!g_doc_actual || g_doc_actual->pixels_por_unidad <= 0) return 0.0;
  return g_doc_actual->pixels_por_unidad;
}

void poner_longitud(elem* e, double mundo) {
  const double p = pixels_por_centimetro();
  if (p <= 0.0) return indefinir(e);
  poner_valor(e, mundo / p * factor_unidad_longitud());
}

void poner_area(elem* e, double mundo) {
  const double p = pixels_por_centimetro();
  if (p <= 0.0) return indefinir(e);
  const double f = factor_unidad_longitud();
  poner_valor(e, mundo / (p * p) * (f * f));
}

double radio(const elem* circunf) { return distancia(pos(circunf), seg(circunf)); }

// Radians to the document's angle unit; radians with no document or an unknown unit.
double en_unidad_angulo(double radianes) {
  const int32_t u = g_doc_actual ? g_doc_actual->unidad_angulo : UNIDAD_ANGULO_RAD;
  if (u == UNIDAD_ANGULO_DEG) return radianes * GRADOS_POR_RADIAN;
  if (u == UNIDAD_ANGULO_GRA) return radianes * GRADIANES_POR_RADIAN;
  return radianes;
}

}  // namespace

void evaluar_distancia_punto_punto(elem* e) {
  if (!es_punto(e->padre1) || !es_punto(e->padre2)) return indefinir(e);
  poner_longitud(e, distancia(pos(e->padre1), pos(e->padre2)));
}

void evaluar_distancia_punto_recta(elem* e) {
  const elem* r = e->padre2;
  double d = 0.0;
  if (!es_punto(e->padre1) || !es_rectilineo(r) ||
      !distancia_punto_recta(pos(e->padre1), pos(r), seg(r), d))
    return indefinir(e);
  poner_longitud(e, d);
}

void evaluar_longitud_segmento(elem* e) {
  const elem* s = e->padre1;
  if (!es_de_clase(s, CLASE_SEGMENTO)) return indefinir(e);
  poner_longitud(e, distancia(pos(s), seg(s)));
}

void evaluar_longitud_circunf(elem* e) {
  if (!es_de_clase(e->padre1, CLASE_CIRCUNFERENCIA)) return indefinir(e);
  poner_longitud(e, 2.0 * NUMERO_PI * radio(e->padre1));
}

void evaluar_longitud_arco(elem* e) {
  const elem* a = e->padre1;
  // The arc's own end points are read too.
  if (!es_de_clase(a, CLASE_ARCO) || !a->padre1 || !a->padre3 || pixels_por_centimetro() <= 0.0)
    return indefinir(e);
  // Already in centimetres: only the unit's factor is applied.
  poner_valor(e, longitud_arco_elemento(a) * factor_unidad_longitud());
}

void evaluar_perimetro_poligono(elem* e) {
  if (!es_poligono(e->padre1)) return indefinir(e);
  poner_longitud(e, perimetro_poligono(static_cast<const poligono*>(e->padre1)));
}

void evaluar_area_circunf(elem* e) {
  const elem* c = e->padre1;
  if (!es_de_clase(c, CLASE_CIRCUNFERENCIA)) return indefinir(e);
  poner_area(e, area_circulo(pos(c), seg(c)));
}

void evaluar_area_poligono(elem* e) {
  if (!es_poligono(e->padre1)) return indefinir(e);
  poner_area(e, area_poligono(static_cast<const poligono*>(e->padre1)));
}

void evaluar_valor_angulo(elem* e) {
  if (!es_punto(e->padre1) || !es_punto(e->padre2) || !es_punto(e->padre3)) return indefinir(e);
  const punto_mundo a = pos(e->padre1), v = pos(e->padre2), b = pos(e->padre3);
  double w = 0.0;
  if (distancia(a, v) < TOL_COINCIDENCIA || distancia(b, v) < TOL_COINCIDENCIA ||
      !angulo_entre_vectores(a, v, b, w))
    return indefinir(e);
  poner_valor(e, en_unidad_angulo(w));
}

void evaluar_pendiente(elem* e) {
  const elem* r = e->padre1;
  if (!es_rectilineo(r)) return indefinir(e);
  e->definido = 1;
  if (r->x1 == r->x2) {
    e->param1 = VALOR_INDEFINIDO;
    return;
  }
  double m = 0.0;
  // Nearly vertical: a slope past the doubles is no number at all.
  if (!pendiente(pos(r), seg(r), m)) return indefinir(e);
  e->x1 = m;
  e->param1 = VALOR_EXISTE;
}

void evaluar_calculo_o_funcion(elem* e) {
  auto* fn = static_cast<funcion*>(e);
  e->definido = 1;
  const int64_t n = fn->num_operandos;
  // A damaged record: more operands than it holds, or a table with no slot for each of them.
  if (n < 0 || n > static_cast<int64_t>(fn->operandos.size()) || n + 1 > fn->num_constantes ||
      static_cast<int64_t>(fn->constantes.size()) < fn->num_constantes)
    return indefinir(e);
  const EstadoOperandos estado =
      estado_operandos_calculo(std::span(fn->operandos.data(), static_cast<size_t>(n)));
  if (estado == OPERANDOS_NO_VALIDOS) return indefinir(e);
  fn->num_medidas = buscar_primera_funcion(fn);
  for (int64_t i = 0; i < n; ++i)
    fn->constantes[static_cast<size_t>(i) + 1] = fn->operandos[static_cast<size_t>(i)]->x1;
  const bool con_valores = estado == OPERANDOS_CON_VALOR;
  // A function's values are taken when it is drawn or called; its param1 is its kind.
  if (e->tipo == TIPO_FUNCION) return;
  if (!con_valores) {
    e->param1 = VALOR_INDEFINIDO;
    return;
  }
  int no_finito = 0;
  if (evaluar_funcion(*fn, 0.0, &no_finito) == -1) {
    e->x1 = fn->constantes[0];
    e->param1 = VALOR_EXISTE;
    return;
  }
  // An overflow nothing guarded against is a fault: undefined, keeping its value. A guarded
  // failure (a division by zero, a domain error) only leaves it without a value.
  if (no_finito)
    indefinir(e);
  else
    e->param1 = VALOR_INDEFINIDO;
}

EstadoOperandos estado_operandos_calculo(std::span<elem* const> operandos) {
  EstadoOperandos r = OPERANDOS_CON_VALOR;
  for (const elem* o : operandos) {
    if (!o || !o->definido || (clase_de(o) != CLASE_NUMERO && o->tipo != TIPO_FUNCION))
      return OPERANDOS_NO_VALIDOS;
    // A function's param1 is its kind, not whether it has a value.
    if (o->tipo != TIPO_FUNCION && o->param1 == VALOR_INDEFINIDO) r = OPERANDOS_SIN_VALOR;
  }
  return r;
}

int tomar_operandos_calculadora(const funcion* f) {
  g_operandos_calculo.fill(nullptr);
  g_funciones_calculo.fill(nullptr);
  if (!f) return 1;
  const size_t n =
      std::min(static_cast<size_t>(std::max(f->num_operandos, 0)), f->operandos.size());
  const size_t m = std::min(static_cast<size_t>(std::max(buscar_primera_funcion(f), 0)), n);
  const size_t medidas = std::min<size_t>(m, MAX_OPERANDOS_CALCULO);
  const size_t funciones = std::min<size_t>(n - m, MAX_FUNCIONES_CALCULO);
  std::copy_n(f->operandos.begin(), medidas, g_operandos_calculo.begin());
  std::copy_n(f->operandos.begin() + static_cast<std::ptrdiff_t>(m), funciones,
              g_funciones_calculo.begin());
  return medidas == m && funciones == n - m;
}

// ---- Measure kinds ----

int32_t tipo_medida(const elem* e) {
  if (!e) return MEDIDA_NINGUNA;
  if (e->tipo >= TIPO_DISTANCIA_PUNTO_PUNTO && e->tipo <= TIPO_PERIMETRO_POLIGONO)
    return MEDIDA_LONGITUD;
  if (e->tipo == TIPO_AREA_CIRCUNF || e->tipo == TIPO_AREA_POLIGONO) return MEDIDA_AREA;
  if (e->tipo == TIPO_VALOR_ANGULO) return MEDIDA_ANGULO;
  if (e->tipo != TIPO_CALCULO) return MEDIDA_NINGUNA;
  const unimed u = unidad_de_funcion(e, unimed{});
  if (u.tipo == UNIMED_LONGITUD && u.potencia == 1) return MEDIDA_LONGITUD;
  if (u.tipo == UNIMED_LONGITUD && u.potencia == 2) return MEDIDA_AREA;
  if (u.tipo == UNIMED_ANGULO && u.potencia == 1) return MEDIDA_ANGULO;
  return MEDIDA_NINGUNA;
}

void actualizar_tipos_medida(elem* primero) {
  for (elem* e = primero; e; e = e->siguiente)
    if (clase_de(e) == CLASE_NUMERO) e->medida = tipo_medida(e);
}

void actualizar_tipos_dependientes(elem* e) {
  if (!e) return;
  // References stand before their users, so one pass in list order sees every chain.
  std::unordered_set<const elem*> afectados{e};
  for (elem* x = e->siguiente; x; x = x->siguiente) {
    bool depende = false;
    para_cada_referencia(x, [&](elem* r) {
      if (afectados.count(r)) depende = true;
    });
    if (!depende) continue;
    afectados.insert(x);
    if (x->tipo == TIPO_CALCULO) x->medida = tipo_medida(x);
  }
}

void actualizar_medida_calculo_y_dependientes(elem* calculo) {
  if (!calculo || calculo->tipo != TIPO_CALCULO) return;
  calculo->medida = tipo_medida(calculo);
  actualizar_tipos_dependientes(calculo);
}
