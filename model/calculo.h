// Evaluation of postfix expression codes over a constant table, and the unit of a result.
#ifndef ZOLT_MODEL_CALCULO_H
#define ZOLT_MODEL_CALCULO_H

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "model/elementos.h"
#include "model/expresiones.h"
#include "model/matematicas.h"
#include "model/unidades.h"

// Room of the value and unit stacks: a text of at most 99 characters never needs more.
constexpr int MAX_PILA = 100;
// Calls of functions through F n nest at most this deep; a file can make them circular.
constexpr int MAX_ANIDAMIENTO = 100;
// Calls of functions made for one value: the depth cap alone lets functions that each call the
// one before twice cost 2^depth. Past this the value fails, as past the depth cap.
constexpr int64_t MAX_LLAMADAS_FUNCION = 10000;

struct pila_double {
  int32_t cuenta = 0;
  std::array<double, MAX_PILA> datos;
};

// Kinds of unit in the unit pass (2 is not used).
constexpr int32_t UNIMED_NINGUNA = 0;
constexpr int32_t UNIMED_LONGITUD = 1;  // power 1 length, 2 area
constexpr int32_t UNIMED_ANGULO = 3;

struct unimed {
  int32_t tipo = UNIMED_NINGUNA;
  int32_t potencia = 0;
  double valor = 0.0;  // a table entry's number, read only as an exponent
};

struct pila_unimed {
  int32_t cuenta = 0;
  std::array<unimed, MAX_PILA> datos;
};

// Evaluates postfix codes ended by 0: -1 with the result in tabla[0], 0 on failure (tabla[0]
// then keeps its value). m measures; operandos the m measures then the referenced functions.
// The spans bound every read: an unknown code, an entry past the table, a call past the operands
// or of something that is not a function, a pop of an empty stack and codes with no 0 all fail.
// A value that is not finite after any code fails too and sets *no_finito to 1 (0 otherwise).
int evaluar_postfija(std::span<const int32_t> codigos, std::span<double> tabla, double x, int m,
                     std::span<elem* const> operandos, int* no_finito = nullptr);
// The same over a calculation's or function's own codes, table and operands, within their
// arrays; fails when the record's counts do not fit together.
int evaluar_funcion(funcion& fn, double x, int* no_finito = nullptr);

// The calls of functions one value of fn makes, read from the codes without evaluating; past
// MAX_LLAMADAS_FUNCION the count stops at MAX_LLAMADAS_FUNCION + 1 (the value then fails).
int64_t llamadas_por_valor(const funcion& fn);

// 0 when no odd q below 100 makes q × e whole (or the whole is 0), 1 odd, 2 even.
int paridad_de_exponente(double e);

// A constant expression typed into a numeric box: 1 with the value, or 0.
int evaluar_texto(std::string_view texto, double& valor);

// Runs the codes over units: -1 with the result unit in tabla[0], 0 when the units do not
// combine (or the codes are not sound, as for evaluar_postfija).
int evaluar_unidades(std::span<const int32_t> codigos, std::span<unimed> tabla, unimed unidad_x,
                     int m, std::span<elem* const> operandos);
// The unit of a calculation's or function's result; {0, 0, 0} when the pass fails.
unimed unidad_de_funcion(const elem* e, unimed unidad_x);

// p truncated toward zero when the part cut off is below 1e-8, one more when it is above
// 0.99999999, else 0 (so a negative power must be whole); 0 beyond int32 or not finite.
int32_t redondear_potencia(double p);

#endif
