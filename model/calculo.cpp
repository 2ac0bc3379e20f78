// Evaluation of postfix expression codes over a constant table, and the unit of a result.
#include "model/calculo.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <type_traits>
#include <vector>

#include "model/documento.h"

// Two stack machines run the same postfix codes, one over doubles and one over units. A negative
// code pushes the variable or a table entry, a code above COD_LLAMADA replaces the top with a
// called function's result, and the other codes go to operar or operar_unidades. Table slot 0
// receives the result and the measures start at slot 1. The public evaluators start a call counter
// at zero and pass it by reference through nested calls, so one budget covers the whole tree. Both
// machines share g_error_matematico and numeric runs write into the records they call, so runs
// must not overlap on several threads.
int32_t g_error_matematico = 0;

// The returned 0.0 is finite and would pass for a real result, so the flag is what tells an error
// apart. It has to be read before the next run clears it.
double anotar_error_matematico() {
  g_error_matematico = 1;
  return 0.0;
}

namespace {

// Radians to the current document's angle unit; radians with no document or an unknown unit.
double factor_angulo() {
  if (!g_doc_actual) return 1.0;
  switch (g_doc_actual->unidad_angulo) {
    case UNIDAD_ANGULO_DEG: return GRADOS_POR_RADIAN;
    case UNIDAD_ANGULO_GRA: return GRADIANES_POR_RADIAN;
    default: return 1.0;
  }
}

bool es_variable(int64_t c) { return c <= COD_VARIABLE_X && c >= COD_VARIABLE_R; }

// The function operand that F n names, or null when it is outside the list or no function.
funcion* funcion_llamada(int64_t codigo, int m, std::span<elem* const> operandos) {
  // Measures fill operands 0 to m - 1 and functions follow. With m = 2, COD_LLAMADA + 1 gives
  // index 2 and COD_LLAMADA + 3 gives index 4.
  const int64_t i = m + (codigo - COD_LLAMADA) - 1;
  if (i < m || i >= static_cast<int64_t>(operandos.size())) return nullptr;
  elem* e = operandos[static_cast<size_t>(i)];
  return e && e->tipo == TIPO_FUNCION ? static_cast<funcion*>(e) : nullptr;
}

// A record's arrays cut to the counts it gives; false when the counts do not fit together.
template <class F, class T = std::conditional_t<std::is_const_v<F>, const double, double>>
struct vista_funcion {
  std::span<const int32_t> codigos;
  // Constant doubles when F is const, so the unit pass and the call count cannot write to a
  // record; the evaluator needs the writable form to store its result.
  std::span<T> tabla;
  std::span<elem* const> operandos;
  int m = 0;

  bool ver(F& fn) {
    const int64_t nm = fn.num_medidas, ops = fn.num_operandos, ntabla = fn.num_constantes;
    // The table needs the result slot plus one per operand: 3 operands need at least 4 constants.
    // Refusing a length below 1 also keeps a negative one from becoming a huge size_t in the cast
    // further down.
    if (nm < 0 || ops < nm || ntabla < ops + 1 || fn.long_postfijo < 1) return false;
    if (static_cast<int64_t>(fn.constantes.size()) < ntabla ||
        static_cast<int64_t>(fn.operandos.size()) < ops)
      return false;
    // Fewer codes than long_postfijo is not refused here. The view is cut to what exists, and a
    // run fails later if no COD_FIN lies within it.
    const size_t largo = std::min(fn.postfijo.size(), static_cast<size_t>(fn.long_postfijo));
    codigos = std::span<const int32_t>(fn.postfijo.data(), largo);
    tabla = std::span<T>(fn.constantes.data(), static_cast<size_t>(ntabla));
    operandos = std::span<elem* const>(fn.operandos.data(), static_cast<size_t>(ops));
    m = static_cast<int>(nm);
    return true;
  }
};

int evaluar_registro(funcion& fn, double x, int& no_finito, int profundidad, int64_t& llamadas);

// One code's result in r; false when it fails.
bool operar(int32_t c, double a, double b, double factor, double& r) {
  // a is the top of the stack and b the value beneath, so b is the left operand: 7 2 and then
  // COD_RESTA arrives as a = 2, b = 7 and gives 5.
  switch (c) {
    case COD_SUMA: r = b + a; return true;
    case COD_RESTA: r = b - a; return true;
    // The guards compare decimal logarithms with 99; a result well inside 1e-98..1e98 cannot
    // reach that, so the logarithms are taken only near the edge.
    case COD_PRODUCTO:
      r = b * a;
      // The negated comparison also sends an infinite or NaN product to the logarithm test. 1e60
      // times 1e45 gives 60 + 45 = 105 and fails; zeros are left out because they have no
      // logarithm.
      if (a != 0 && b != 0 && !(std::fabs(r) < 1e98) &&
          logaritmo10(std::fabs(b)) + logaritmo10(std::fabs(a)) > 99)
        return false;
      return true;
    case COD_COCIENTE:
      if (a == 0) return false;
      r = b / a;
      // 1e50 over 1e-50 gives 50 - (-50) = 100, which is past 99 and fails.
      if (b != 0 && !(std::fabs(r) < 1e98) &&
          logaritmo10(std::fabs(b)) - logaritmo10(std::fabs(a)) > 99)
        return false;
      return true;
    case COD_POTENCIA: {
      // Tested before the zero base, so 0 to the power 0 gives 1.
      if (a == 0) {
        r = 1;
        return true;
      }
      if (b == 0) {
        if (a < 0) return false;
        r = 0;
        return true;
      }
      const double modulo = potencia(std::fabs(b), a);
      // This guard works both ways, unlike those of product and quotient: 10 to the -120 has
      // |-120| > 99 and fails instead of giving a tiny value.
      if (!(modulo > 1e-98 && modulo < 1e98) && std::fabs(a * logaritmo10(std::fabs(b))) > 99)
        return false;
      // modulo comes from |b|, so the sign is put back here. For (-2)^3 the remainder of 3 by 2 is
      // 1 and the result is -8; for (-2)^-2 it is 0 and the result is 0.25.
      if (b > 0)
        r = modulo;
      else if (a == std::trunc(a))
        r = std::fmod(a, 2.0) != 0 ? -modulo : modulo;
      else {
        // A negative base with a fractional exponent: odd roots keep the sign.
        const int paridad = paridad_de_exponente(a);
        // (-8)^(1/3) has parity 1 and gives -2, (-8)^(2/3) has parity 2 and gives 4, and (-8)^0.5
        // has parity 0 and fails.
        if (paridad == 0) return false;
        r = paridad == 2 ? modulo : -modulo;
      }
      return true;
    }
    case COD_MENOS: r = -a; return true;
    // factor is angle units per radian, so angles are divided by it on the way in and the inverse
    // functions multiply by it on the way out. In degrees, 180 / factor is pi.
    case COD_SIN: r = seno(a / factor); return true;
    case COD_COS: r = coseno(a / factor); return true;
    case COD_TAN: r = tangente(a / factor); return true;
    case COD_ASIN:
      if (a < -1 || a > 1) return false;
      r = arco_seno(a) * factor;
      return true;
    case COD_ACOS:
      if (a < -1 || a > 1) return false;
      r = arco_coseno(a) * factor;
      return true;
    case COD_ATAN: r = arco_tangente(a) * factor; return true;
    case COD_LN:
      if (a <= 0) return false;
      r = logaritmo(a);
      return true;
    case COD_LOG:
      if (a <= 0) return false;
      r = logaritmo10(a);
      return true;
    case COD_ABS: r = std::fabs(a); return true;
    case COD_SQR:
      if (a < 0) return false;
      r = raiz(a);
      return true;
    case COD_INT: r = std::trunc(a); return true;  // in double: no 32-bit wrap
    case COD_SGN: r = a > 0 ? 1 : a < 0 ? -1 : 0; return true;
    case COD_CEIL: r = std::ceil(a); return true;
    case COD_FLOOR: r = std::floor(a); return true;
    case COD_ROUND: {  // halves go up: -2.5 gives -2
      const double t = std::trunc(a);
      const double d = a - t;
      // 2.5 has d = 0.5 and goes to 3; -2.6 has t = -2 and d = -0.6 and goes to -3.
      r = d < -0.5 ? t - 1 : d >= 0.5 ? t + 1 : t;
      return true;
    }
    case COD_EXP: r = exponencial(a); return true;
    case COD_SINH: r = seno_hiperbolico(a); return true;
    case COD_COSH: r = coseno_hiperbolico(a); return true;
    case COD_TANH: r = tangente_hiperbolica(a); return true;
    default: return false;
  }
}

// An unknown code counts as taking one operand; the operator switch is what then refuses it.
int operandos_de(int32_t c) {
  switch (c) {
    case COD_SUMA:
    case COD_RESTA:
    case COD_PRODUCTO:
    case COD_COCIENTE:
    case COD_POTENCIA: return 2;
    default: return 1;
  }
}

// llamadas: the calls of functions made so far for this value; past MAX_LLAMADAS_FUNCION the
// value fails, as past the depth cap.
int evaluar_codigos(std::span<const int32_t> codigos, std::span<double> tabla, double x, int m,
                    std::span<elem* const> operandos, int& no_finito, int profundidad,
                    int64_t& llamadas) {
  no_finito = 0;
  g_error_matematico = 0;
  // Refusing an empty expression guarantees that at least one code runs. Every code that succeeds
  // leaves one value or more on the stack, so the reads of the top below stay in bounds.
  if (profundidad > MAX_ANIDAMIENTO || m < 0 || static_cast<size_t>(m) > operandos.size() ||
      tabla.empty() || codigos.empty() || codigos[0] == COD_FIN)
    return 0;
  const double factor = factor_angulo();
  pila_double pila;
  for (size_t i = 0;; ++i) {
    if (i >= codigos.size()) return 0;  // no terminator within the codes
    const int32_t c = codigos[i];
    if (c == COD_FIN) break;
    if (c < 0) {
      // Widened before the sign change because the lowest int32 has no positive counterpart. k is
      // at least 1, so codes cannot read the result slot.
      const int64_t k = -static_cast<int64_t>(c);
      if (!es_variable(c) && k >= static_cast<int64_t>(tabla.size())) return 0;
      if (pila.cuenta >= MAX_PILA) return 0;
      pila.datos[static_cast<size_t>(pila.cuenta++)] =
          es_variable(c) ? x : tabla[static_cast<size_t>(k)];
    } else if (c > COD_LLAMADA) {
      if (pila.cuenta < 1) return 0;
      funcion* fn = funcion_llamada(c, m, operandos);
      if (!fn || ++llamadas > MAX_LLAMADAS_FUNCION) return 0;
      // The reference stays good across the nested run, which works on its own stack.
      double& a = pila.datos[static_cast<size_t>(pila.cuenta) - 1];
      int interno = 0;
      // The top goes in as the callee's x. Codes have no branches, so a circular call cannot end
      // by itself and fails at the depth cap or the call limit.
      if (evaluar_registro(*fn, a, interno, profundidad + 1, llamadas) != -1) {
        no_finito = interno;
        return 0;
      }
      // The callee leaves its result in its own slot 0, and another call of the same function
      // overwrites it, so it is copied out at once. That slot keeps the new value even if the
      // outer run fails later.
      a = fn->constantes[0];
    } else {
      const int n = operandos_de(c);
      if (pila.cuenta < n) return 0;
      const double a = pila.datos[static_cast<size_t>(pila.cuenta) - 1];
      const double b = n == 2 ? pila.datos[static_cast<size_t>(pila.cuenta) - 2] : 0.0;
      double r;
      if (!operar(c, a, b, factor, r)) return 0;
      // n values go and one comes back: a stack of 5 becomes 4 after a binary code and stays at 5
      // after a unary one.
      pila.cuenta -= n - 1;
      pila.datos[static_cast<size_t>(pila.cuenta) - 1] = r;
    }
    // Tested before the finite check, so a flagged error ends the run with no_finito still 0.
    if (g_error_matematico) return 0;
    // Overflow is not trapped: a value that is not finite ends the evaluation here.
    if (!std::isfinite(pila.datos[static_cast<size_t>(pila.cuenta) - 1])) {
      no_finito = 1;
      return 0;
    }
  }
  // The top alone is the result; values left beneath it do not make the run fail.
  tabla[0] = pila.datos[static_cast<size_t>(pila.cuenta) - 1];
  return -1;
}

int evaluar_registro(funcion& fn, double x, int& no_finito, int profundidad, int64_t& llamadas) {
  no_finito = 0;
  vista_funcion<funcion> v;
  if (!v.ver(fn)) return 0;
  return evaluar_codigos(v.codigos, v.tabla, x, v.m, v.operandos, no_finito, profundidad, llamadas);
}

// --- Units ---

unimed sin_unidad() { return unimed{}; }

// Powers are summed in 64 bits; one outside int32 does not combine.
bool potencia_en_rango(int64_t p) {
  return p >= std::numeric_limits<int32_t>::min() && p <= std::numeric_limits<int32_t>::max();
}

// One code over units; false when they do not combine. Values are carried through the
// arithmetic so that an exponent like 1/2 reaches ^; functions give 0.
bool operar_unidades(int32_t c, const unimed& a, const unimed& b, unimed& r) {
  switch (c) {
    case COD_SUMA:
    case COD_RESTA:
      // A length plus a length keeps its unit, while a length plus an area differs in power and
      // fails.
      if (a.tipo != b.tipo || a.potencia != b.potencia) return false;
      r = a;
      r.valor = c == COD_SUMA ? b.valor + a.valor : b.valor - a.valor;
      return true;
    case COD_PRODUCTO: {
      if (a.tipo == UNIMED_NINGUNA)
        r = b;
      else if (b.tipo == UNIMED_NINGUNA)
        r = a;
      else {
        // A plain number takes the other side's unit above, but two different kinds do not
        // multiply. A length times an area gives power 2 + 1 = 3.
        if (a.tipo != b.tipo) return false;
        const int64_t p = static_cast<int64_t>(b.potencia) + a.potencia;
        if (!potencia_en_rango(p)) return false;
        r = unimed{a.tipo, static_cast<int32_t>(p), 0.0};
      }
      r.valor = b.valor * a.valor;
      return true;
    }
    case COD_COCIENTE: {
      if (a.tipo == UNIMED_NINGUNA)
        r = b;
      else {
        // A divisor with a unit needs a dividend of the same kind: an area over a length gives 2 -
        // 1 = 1.
        if (b.tipo != a.tipo) return false;
        const int64_t p = static_cast<int64_t>(b.potencia) - a.potencia;
        if (!potencia_en_rango(p)) return false;
        r = unimed{a.tipo, static_cast<int32_t>(p), 0.0};
      }
      // A zero divisor is no failure here, since functions hand on 0 whatever their real value
      // would be.
      r.valor = a.valor != 0 ? b.valor / a.valor : 0.0;
      return true;
    }
    case COD_POTENCIA:
      if (a.tipo != UNIMED_NINGUNA) return false;
      // The exponent must be a plain number and its carried value scales the power: an area to the
      // 1/2 gives 2 * 0.5 = 1, a length.
      r = unimed{b.tipo, redondear_potencia(b.potencia * a.valor), std::pow(b.valor, a.valor)};
      return true;
    case COD_MENOS:
      r = a;
      r.valor = -a.valor;
      return true;
    case COD_ABS:
    case COD_INT:
    case COD_CEIL:
    case COD_FLOOR:
    case COD_ROUND: r = unimed{a.tipo, a.potencia, 0.0}; return true;
    case COD_SQR: r = unimed{a.tipo, a.potencia / 2, 0.0}; return true;
    case COD_SIN:
    case COD_COS:
    case COD_TAN:
    case COD_LN:
    case COD_LOG:
    case COD_SGN:
    case COD_EXP:
    case COD_SINH:
    case COD_COSH:
    case COD_TANH: r = sin_unidad(); return true;
    case COD_ASIN:
    case COD_ACOS:
    case COD_ATAN: r = unimed{UNIMED_ANGULO, 1, 0.0}; return true;
    default: return false;
  }
}

unimed unidad_interna(const elem* e, unimed unidad_x, int profundidad, int64_t& llamadas,
                      bool& roto);

// roto: the codes or a called record are not sound, or calls nest too deep; the whole pass then
// fails, where a called function whose units do not combine only gives no unit.
int unidades_codigos(std::span<const int32_t> codigos, std::span<unimed> tabla, unimed unidad_x,
                     int m, std::span<elem* const> operandos, int profundidad, int64_t& llamadas,
                     bool& roto) {
  g_error_matematico = 0;
  // Set in advance so that the early returns report unsound codes; it is cleared on success or
  // when a known operator merely fails to combine.
  roto = true;
  if (profundidad > MAX_ANIDAMIENTO || m < 0 || static_cast<size_t>(m) > operandos.size() ||
      tabla.empty() || codigos.empty() || codigos[0] == COD_FIN)
    return 0;
  pila_unimed pila;
  for (size_t i = 0;; ++i) {
    if (i >= codigos.size()) return 0;
    const int32_t c = codigos[i];
    if (c == COD_FIN) break;
    if (c < 0) {
      const int64_t k = -static_cast<int64_t>(c);
      if (!es_variable(c) && k >= static_cast<int64_t>(tabla.size())) return 0;
      if (pila.cuenta >= MAX_PILA) return 0;
      pila.datos[static_cast<size_t>(pila.cuenta++)] =
          es_variable(c) ? unidad_x : tabla[static_cast<size_t>(k)];
    } else if (c > COD_LLAMADA) {
      if (pila.cuenta < 1) return 0;
      const funcion* fn = funcion_llamada(c, m, operandos);
      if (!fn || ++llamadas > MAX_LLAMADAS_FUNCION) return 0;
      unimed& a = pila.datos[static_cast<size_t>(pila.cuenta) - 1];
      bool interno_roto = false;
      // The callee sees the top unit as its x: called on an area, its codes run with a length of
      // power 2.
      a = unidad_interna(fn, a, profundidad + 1, llamadas, interno_roto);
      if (interno_roto) return 0;
      a.valor = 0.0;
    } else {
      const int n = operandos_de(c);
      if (pila.cuenta < n) return 0;
      const unimed a = pila.datos[static_cast<size_t>(pila.cuenta) - 1];
      const unimed b = n == 2 ? pila.datos[static_cast<size_t>(pila.cuenta) - 2] : unimed{};
      unimed r;
      if (!operar_unidades(c, a, b, r)) {
        // A code the evaluator does not know is unsound; known ones only fail to combine.
        roto = !(c == COD_SUMA || c == COD_RESTA || c == COD_PRODUCTO || c == COD_COCIENTE ||
                 c == COD_POTENCIA);
        return 0;
      }
      pila.cuenta -= n - 1;
      pila.datos[static_cast<size_t>(pila.cuenta) - 1] = r;
    }
    if (g_error_matematico) return 0;
  }
  roto = false;
  tabla[0] = pila.datos[static_cast<size_t>(pila.cuenta) - 1];
  return -1;
}

unimed unidad_interna(const elem* e, unimed unidad_x, int profundidad, int64_t& llamadas,
                      bool& roto) {
  roto = false;
  // An element of another kind has no unit, which is not an unsound record, so roto stays false.
  // The cast further down relies on both accepted kinds being funcion objects.
  if (!e || (e->tipo != TIPO_CALCULO && e->tipo != TIPO_FUNCION)) return sin_unidad();
  if (profundidad > MAX_ANIDAMIENTO) {
    roto = true;
    return sin_unidad();
  }
  vista_funcion<const funcion> v;
  if (!v.ver(static_cast<const funcion&>(*e))) {
    roto = profundidad > 0;
    return sin_unidad();
  }
  // Units are worked out in a local table, so the number stored in the record's slot 0 is left
  // alone.
  std::vector<unimed> tabla(v.tabla.size());
  for (size_t i = 0; i < tabla.size(); ++i) tabla[i] = unimed{0, 0, v.tabla[i]};
  for (int i = 0; i < v.m; ++i) {
    const elem* op = v.operandos[static_cast<size_t>(i)];
    if (!op) return sin_unidad();
    // Measure i sits in slot i + 1. The index fits because ver requires more constants than
    // operands, and operands at least equal to m.
    unimed& u = tabla[static_cast<size_t>(i) + 1];
    switch (op->medida) {
      case MEDIDA_LONGITUD: u = unimed{UNIMED_LONGITUD, 1, u.valor}; break;
      case MEDIDA_AREA: u = unimed{UNIMED_LONGITUD, 2, u.valor}; break;
      case MEDIDA_ANGULO: u = unimed{UNIMED_ANGULO, 1, u.valor}; break;
      default: u = sin_unidad(); break;
    }
  }
  bool interno_roto = false;
  if (unidades_codigos(v.codigos, tabla, unidad_x, v.m, v.operandos, profundidad, llamadas,
                       interno_roto) != -1) {
    roto = interno_roto;
    return sin_unidad();
  }
  return tabla[0];
}

}  // namespace

int evaluar_postfija(std::span<const int32_t> codigos, std::span<double> tabla, double x, int m,
                     std::span<elem* const> operandos, int* no_finito) {
  int nf = 0;
  int64_t llamadas = 0;
  const int r = evaluar_codigos(codigos, tabla, x, m, operandos, nf, 0, llamadas);
  if (no_finito) *no_finito = nf;
  return r;
}

int evaluar_funcion(funcion& fn, double x, int* no_finito) {
  int nf = 0;
  int64_t llamadas = 0;
  const int r = evaluar_registro(fn, x, nf, 0, llamadas);
  if (no_finito) *no_finito = nf;
  return r;
}

namespace {

// Adds the calls of one value of fn to `llamadas`; false once past the limit or the depth cap.
bool contar_llamadas(const funcion& fn, int profundidad, int64_t& llamadas) {
  if (profundidad > MAX_ANIDAMIENTO) return false;
  vista_funcion<const funcion> v;
  // A record whose counts do not fit adds no calls of its own, though the call that reached it has
  // already been counted.
  if (!v.ver(fn)) return true;
  for (const int32_t c : v.codigos) {
    if (c == COD_FIN) break;
    if (c <= COD_LLAMADA) continue;
    const funcion* llamada = funcion_llamada(c, v.m, v.operandos);
    if (!llamada) continue;
    // Repeated calls are walked again, as evaluation would do: if f2 calls f1 twice and f1 calls
    // f0 twice, f2 counts 2 * (1 + 2) = 6.
    if (++llamadas > MAX_LLAMADAS_FUNCION || !contar_llamadas(*llamada, profundidad + 1, llamadas))
      return false;
  }
  return true;
}

}  // namespace

int64_t llamadas_por_valor(const funcion& fn) {
  int64_t llamadas = 0;
  // The depth cap gives this value too: a function that calls itself once stops after 101 counted
  // calls, yet the answer is the limit plus one.
  if (!contar_llamadas(fn, 0, llamadas)) return MAX_LLAMADAS_FUNCION + 1;
  return llamadas;
}

int paridad_de_exponente(double e) {
  double p = 0;
  bool hallado = false;
  // The smallest odd q that fits decides the parity: 0.4 is first whole at q = 5, where p = 2 is
  // even.
  for (int q = 3; q < 100 && !hallado; q += 2) {
    const double b = q * e;
    const double entero = std::floor(b);
    if (b - entero < 1e-10) {
      p = entero;
      hallado = true;
    } else if (1 - (b - entero) < 1e-10) {
      // Catches products that round to just under a whole: 1.0 / 49 times 49 gives
      // 0.9999999999999999, whose floor is 0, and p becomes 1.
      p = entero + 1;
      hallado = true;
    }
  }
  // An exponent very near zero, such as 1e-12, matches at q = 3 with p = 0 and is refused, since
  // that says nothing about its parity.
  if (!hallado || p == 0) return 0;
  return std::fmod(p, 2.0) != 0 ? 1 : 2;  // in double: p may pass int32
}

// Strips spaces at both ends, compiles and evaluates with no operands, so a function call in the
// text fails. valor is written on success alone and otherwise keeps what the caller had.
int evaluar_texto(std::string_view texto, double& valor) {
  while (!texto.empty() && texto.front() == ' ') texto.remove_prefix(1);
  while (!texto.empty() && texto.back() == ' ') texto.remove_suffix(1);
  if (texto.empty() || texto.size() > 100) return 0;
  // Not initialised: evaluation stops at the terminator, so entries after it are not read.
  std::array<int32_t, MAX_CODIGOS> codigos;
  std::vector<double> tabla;
  if (!compilar_expresion(texto, 0, 0, FUNCION_CALCULO, codigos, tabla)) return 0;
  if (evaluar_postfija(codigos, tabla, 0.0, 0, {}) != -1) return 0;
  valor = tabla[0];
  return 1;
}

int evaluar_unidades(std::span<const int32_t> codigos, std::span<unimed> tabla, unimed unidad_x,
                     int m, std::span<elem* const> operandos) {
  bool roto = false;
  int64_t llamadas = 0;
  return unidades_codigos(codigos, tabla, unidad_x, m, operandos, 0, llamadas, roto);
}

unimed unidad_de_funcion(const elem* e, unimed unidad_x) {
  bool roto = false;
  int64_t llamadas = 0;
  return unidad_interna(e, unidad_x, 0, llamadas, roto);
}

int32_t redondear_potencia(double p) {
  // The limits are one past int32 on the negative side because truncation follows: -2147483648.5
  // becomes -2147483648, which fits.
  if (!std::isfinite(p) || p <= -2147483649.0 || p >= 2147483648.0) return 0;
  const double t = std::trunc(p);
  // d has the sign of p, so -1.5 gives -0.5, matches neither test below and returns 0.
  const double d = p - t;
  if (d >= 0 && d < 1e-8) return static_cast<int32_t>(t);
  // 0.9999999999 has t = 0 and returns 1. The bound on t keeps t + 1 within int32.
  if (d > 0.99999999 && d < 1 && t < std::numeric_limits<int32_t>::max())
    return static_cast<int32_t>(t) + 1;
  return 0;
}
