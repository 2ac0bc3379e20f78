// Expression texts to integer codes: operator table, tokens, parsing, postfix order and checks.
#ifndef ZOLT_MODEL_EXPRESIONES_H
#define ZOLT_MODEL_EXPRESIONES_H

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/elementos.h"

// A text holds at most this many characters once its blanks are removed.
constexpr int MAX_CARACTERES_EXPRESION = 99;
// A stored code array (postfix) holds at most this many codes, its terminating 0 included.
constexpr int MAX_CODIGOS = 100;
// Parenthesis completion and unary-minus bracketing add at most two codes per character, so the
// working infix and the operator stack get three per character and the terminator.
constexpr int MAX_CODIGOS_TRABAJO = 3 * MAX_CARACTERES_EXPRESION + 1;
// Measure operands are named by these letters in order; R, W, X and Y name variables.
inline constexpr std::string_view LETRAS_MEDIDA = "ABCDEFGHIJKLMNOPQSTUVZ";
constexpr int MAX_LETRAS_MEDIDA = static_cast<int>(LETRAS_MEDIDA.size());
constexpr int MAX_FUNCIONES_REFERIDAS = 99;

// Codes of operators and functions (stored in documents: the values are fixed).
enum : int32_t {
  COD_FIN = 0,
  COD_SUMA = 43,
  COD_RESTA = 45,
  COD_PRODUCTO = 42,
  COD_COCIENTE = 47,
  COD_POTENCIA = 94,
  COD_MENOS = 110,
  COD_ABRE = 40,
  COD_CIERRA = 41,
  COD_SIN = 115,
  COD_COS = 99,
  COD_TAN = 116,
  COD_ASIN = 83,
  COD_ACOS = 67,
  COD_ATAN = 84,
  COD_LN = 108,
  COD_LOG = 76,
  COD_ABS = 97,
  COD_SQR = 113,
  COD_INT = 105,
  COD_SGN = 500,
  COD_CEIL = 501,
  COD_FLOOR = 502,
  COD_ROUND = 503,
  COD_EXP = 504,
  COD_SINH = 505,
  COD_COSH = 506,
  COD_TANH = 507,
};

// Operand codes. A measure letter j is -(j + 1), the c-th literal -(m + f + 1 + c), and a call
// of the n-th referenced function COD_LLAMADA + n.
enum : int32_t {
  COD_VARIABLE_X = -1001,
  COD_VARIABLE_Y = -1002,
  COD_VARIABLE_W = -1003,
  COD_VARIABLE_R = -1004,
  COD_LLAMADA = 1000,
};

struct operador {
  int32_t codigo;
  std::string_view nombre;
  int32_t prioridad;
};

// Searched in this order, the first equal name wins; ends with a row of code 0.
extern const std::array<operador, 28> g_operadores;

int32_t prioridad_de_codigo(int32_t codigo);

// Operator stack of the conversion to postfix.
struct pila_int {
  int32_t cuenta = 0;
  std::array<int32_t, MAX_CODIGOS_TRABAJO> datos;

  // 0 when full: nothing is written.
  int meter(int32_t codigo);
  // Index of the last entry equal to the value, -1 if none.
  int buscar_ultimo(int32_t valor) const;
  // Removes the entry at the index, closing the gap; 0 for an index outside the stack.
  int quitar_en(int indice);
};

// The compiled calculator expression: postfix codes ended by 0, and its function kind.
extern std::array<int32_t, MAX_CODIGOS> g_postfijo_calculo;
extern int32_t g_tipo_funcion_calc;
// The calculator's expression as it compiled it: the text normalised, the constant table the
// recipe sized from its counts (1 + m + f + literals), and the operands an evaluation reads
// (the m measures, then the f functions).
extern std::string g_texto_calculo;
// Its infix codes as parsed, ended by 0, and the measure letters in use (the first m).
extern std::array<int32_t, MAX_CODIGOS_TRABAJO> g_infijo_calculo;
extern std::string g_letras_calculo;
extern std::vector<double> g_constantes_calculo;
extern std::array<elem*, MAX_LETRAS_MEDIDA + MAX_FUNCIONES_REFERIDAS> g_operandos_evaluacion;

// --- Normalising and splitting ---
void quitar_espacios(std::string& texto);
void pasar_a_mayusculas(std::string& texto);

struct trozo {
  int32_t inicio = 0;
  int32_t longitud = 0;
};
using trozos_expresion = std::array<trozo, MAX_CARACTERES_EXPRESION>;

// Count of pieces, or -1 for an empty text, one of 100 characters or more, a byte of 0x80 or
// above, or more pieces than room.
int dividir_en_tokens(std::string_view texto, std::span<trozo> trozos);

// --- Tokens ---
// 1 with the value when the text, blanks trimmed, is the decimal writing of an int32 (no sign,
// no leading zero); else 0.
int leer_entero_estricto(std::string_view texto, int32_t& valor);
// n for "F" followed by a strict integer n (F0 gives 0), else -1.
int numero_de_funcion(std::string_view token);
// Table name, then F n, then X, Y, W, R; 0 otherwise (also for F n past the int32 codes).
int32_t codigo_de_token(std::string_view token);
// Digits and at most one decimal point (',' or '.'), at least one digit; 1 with the value or 0.
int leer_numero(std::string_view token, double& valor);

// --- Parsing ---
// Insert a code at a position, shifting the rest; 0 (nothing written) when there is no room.
int insertar_codigo(int32_t codigo, int posicion, int& cuenta, std::span<int32_t> codigos);
// Index of the ')' closing the '(' at the position, or the count when it is not closed.
int buscar_cierre_parentesis(int posicion, int cuenta, std::span<const int32_t> codigos);

// A normalised text to infix codes ended by 0, for the measure letters, f referenced functions
// and the function kind (0 calculation, 1 to 4 functions); 1 or 0. The codes must fit the span.
int analizar_expresion(std::string_view texto, std::string_view letras, int f,
                       std::span<int32_t> codigos, int tipo);
// Infix codes ended by 0 to postfix codes ended by 0; 1 or 0.
int convertir_a_postfija(std::span<const int32_t> infijo, std::span<int32_t> postfijo);
// 1 when every code is known and the stack depth ends at exactly 1 on the terminator.
int comprobar_postfija(std::span<const int32_t> postfijo);

// --- Constant table ---
// Literals and PI of a normalised text, or -1 when it cannot be split.
int contar_constantes(std::string_view texto);
// Writes the literals and PI in text order from entry indice + 1; 0 when the table is too short
// (what fits is written).
int llenar_constantes(std::string_view texto, int indice, std::span<double> tabla);

// --- Compiling ---
// The whole recipe over a text as typed: normalise, parse, convert and check into postfijo
// (ended by 0), then the constant table. m measure letters, f functions, the function kind.
// 1 or 0; on 0 the outputs may hold partial work.
int compilar_expresion(std::string_view texto, int m, int f, int tipo, std::span<int32_t> postfijo,
                       std::vector<double>& constantes);
// The same, also giving the infix codes it parsed (ended by 0) and the letters in use.
int compilar_expresion(std::string_view texto, int m, int f, int tipo, std::span<int32_t> postfijo,
                       std::vector<double>& constantes,
                       std::array<int32_t, MAX_CODIGOS_TRABAJO>& infijo, std::string& letras);
// Its constant-table half: 1 + m + f + k entries, the literals written after entry m + f.
int preparar_constantes(std::string_view texto, int m, int f, std::vector<double>& constantes);
// Compiles into a calculation or function record: text, codes, counts, table, operands (the
// measures then the functions) and elem::param1 := tipo. 0 leaves the record untouched.
int compilar_en_funcion(funcion& fn, std::string_view texto, std::span<elem* const> medidas,
                        std::span<elem* const> funciones, int tipo);
// Whole-record check of a stored calculation or function: counts within their limits and their
// arrays, the codes ended by their only 0, every code known, operands within the table, calls
// within the functions, and a stack depth of 1 at the end. 1 or 0.
int comprobar_funcion(const funcion& fn);

#endif
