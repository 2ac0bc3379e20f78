// Loci and function graphs: sampling, positions, continuity of graph pieces and intersections
// with sampled curves.
#ifndef ZOLT_MODEL_LUGARES_H
#define ZOLT_MODEL_LUGARES_H

#include <cstdint>
#include <vector>

#include "model/elementos.h"
#include "model/fabrica.h"

// Most samples a sampled curve holds: the locus limit (10000) raised to half its length measure
// by the intersection walk. Counts read from a file are kept within it.
constexpr int32_t MAX_MUESTRAS_CURVA = 50000;
// Most nodes a grid-driven locus samples: the locus limit.
constexpr int32_t MAX_NODOS_CUADRICULA = 10000;

// --- The work of one recompute ---

// Most element evaluations one outermost sampling may cost, its nested samplings included
// (about 5 s): a locus of a locus at 1000 x 1000 samples over ranges of 10 elements costs 10^7
// and is drawn; at 10000 x 10000 it is refused, and so is a locus of a locus of a locus at
// 1000 each. A curve past it is made undefined and the status bar says why.
constexpr int64_t MAX_EVALUACIONES_MUESTREO = 100'000'000;
// Counted before the work starts, from the sample counts of the curves it nests: one sampling
// of a locus or graph (and, for a locus of curves, its sweep), the sweep of a locus of curves,
// placing a point on a locus, and an intersection with a sampled curve.
int64_t coste_muestreo(lugar* l);
int64_t coste_barrido_curvas(lugar* l);
int64_t coste_punto_de_lugar(lugar* l);
int64_t coste_interseccion_curva(lugar* s, elem* e);
// 1 inside a sampling, a sweep or a placing, whose cost the outermost one has already counted.
int trabajo_anidado();
// At the outermost level: 1 when `coste` is within the budget; 0, and the status bar told,
// when it is not.
int dentro_del_presupuesto(int64_t coste);
// The budget in force: MAX_EVALUACIONES_MUESTREO unless set lower, as the fuzzer does, whose
// sanitized build runs many times slower.
void fijar_presupuesto_muestreo(int64_t evaluaciones);
int64_t presupuesto_muestreo();

// --- The driver's sweep ---

// How the driving point of a locus runs: by the kind of the carrier of its base driver.
struct barrido_lugar {
  int32_t clase = -1;  // that carrier's kind; CLASE_CUADRICULA is swept by nodes apart
  int32_t n = 0;       // values
  double b = 0.0;      // span of the two-point lines and rays, the polygon's vertex count
  bool dos_puntos = false;
};
// 0 when the driver gives no values (no base driver, a carrier of another kind, a span that is
// not finite).
int preparar_barrido(const lugar* l, barrido_lugar& b);
// Value i of the sweep (0 <= i < n). Segments, arcs and graphs include both ends; n = 1 gives 0.
double valor_barrido(const barrido_lugar& b, int i);
// elem::param1 of the locus: 1 when its driver's carrier closes on itself.
void fijar_lugar_cerrado(lugar* l);
// Elements a sweep never re-evaluates: intersection points on the locus, loci, name labels.
int se_salta_en_barrido(const elem* e, const lugar* l);
// What one sample of the locus re-evaluates, in list order: the driver's dependants before the
// locus (to the end when the traced element takes its colour from a number), less those a
// sweep skips. Writes nothing into the elements.
std::vector<elem*> elementos_de_muestra(lugar* l);

// A curve being sampled or walked. Nested requests for it change nothing and find no point: a
// nested resampling would free its arrays under the caller.
int curva_ocupada(const elem* c);
class curva_en_uso {
 public:
  explicit curva_en_uso(const elem* c);
  ~curva_en_uso();
  curva_en_uso(const curva_en_uso&) = delete;
  curva_en_uso& operator=(const curva_en_uso&) = delete;

 private:
  const elem* c_;
};

// --- Loci ---

// 1 when the locus tool may build a locus of the request's padre1 driven by its padre2.
int es_lugar_posible(const peticion_construccion* p);
// Samples the locus into its arrays and puts the construction back as it was.
void muestrear_lugar(lugar* l);
// One sample after the driver has moved: re-evaluates the driver's dependants and stores the
// traced element at index ultimo + 1 (a gap when it is undefined and huecos is 1).
void tomar_muestra_lugar(lugar* l, int& ultimo, int huecos);
// 1 and the traced element's first point with the driver at t; the construction is left as it
// was.
int punto_de_lugar(lugar* l, double t, punto_mundo& x);
// A point of a locus or graph at the position parameter t: punto_de_lugar or punto_de_grafica.
int punto_en_curva_muestreada(lugar* l, double t, punto_mundo& x);

// --- Function graphs ---

// The default domain of a new graph (elem::y1 to elem::x2), from the visible window.
void dominio_inicial_grafica(lugar* g);
void muestrear_grafica(lugar* g);
// The point at fraction f of the domain: 1 with its world and axis points; 0 for a gap (the y
// coordinates then HUECO_GRAFICA, or both world coordinates 999999 for a polar radius beyond).
int punto_de_grafica(const lugar* g, double f, punto_mundo& mundo, punto_mundo& en_ejes);
// 1 when the piece between samples i and i + 1 belongs to the curve (not a jump).
int es_tramo_continuo(const lugar* g, int i);
// The midpoint test of a piece from (xa, ya) to (xb, yb), x the variable and y the value.
int es_tramo_continuo_punto_medio(funcion* f, double yb, double ya, double xb, double xa);

// --- Intersections with sampled curves ---

// The points where the locus or graph S meets E (a line, ray, segment, circle, arc, conic or
// sampled curve), in the order found along S. 0 for S itself and for a busy curve.
int interseccion_curva_muestreada(lugar* s, elem* e, std::vector<punto_mundo>& resultado);
double longitud_curva_muestreada(const lugar* s);
// Sets the samples asked for, makes the four arrays again and samples again.
void remuestrear_curva(lugar* s, int n);

// The case of an intersection point of code INTER_LUGAR.
void evaluar_interseccion_lugar(elem* e);

#endif
