// Expression texts to integer codes: operator table, tokens, parsing, postfix order and checks.
#include "model/expresiones.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "model/unidades.h"

// Turns the text of an expression into integer codes that can be evaluated with a stack.
// compilar_expresion runs the chain: normalise, split into tokens, build infix codes, convert to
// postfix, check, and fill the table of constants. Positive codes are operators, functions and
// calls; negative ones are variables or slots of one table, in which slot 0 is skipped and
// measures, functions and literals follow in that order. Since literals are numbered in one pass
// and stored in another, both passes must recognise the same tokens. compilar_en_funcion stores
// the result in a funcion, and comprobar_funcion verifies a stored one.
const std::array<operador, 28> g_operadores = {{
    {COD_SUMA, "+", 1},      {COD_RESTA, "-", 1},
    {COD_PRODUCTO, "*", 2},  {COD_COCIENTE, "/", 2},
    {COD_POTENCIA, "^", 3},  {COD_MENOS, "-", 4},
    {COD_ABRE, "(", 0},      {COD_CIERRA, ")", 99},
    {COD_SIN, "SIN", 5},     {COD_COS, "COS", 5},
    {COD_TAN, "TAN", 5},     {COD_ASIN, "ASIN", 5},
    {COD_ACOS, "ACOS", 5},   {COD_ATAN, "ATAN", 5},
    {COD_LN, "LN", 5},       {COD_LOG, "LOG", 5},
    {COD_ABS, "ABS", 5},     {COD_SQR, "SQR", 5},
    {COD_INT, "INT", 5},     {COD_SGN, "SGN", 5},
    {COD_CEIL, "CEIL", 5},   {COD_FLOOR, "FLOOR", 5},
    {COD_ROUND, "ROUND", 5}, {COD_EXP, "EXP", 5},
    {COD_SINH, "SINH", 5},   {COD_COSH, "COSH", 5},
    {COD_TANH, "TANH", 5},   {0, "", 0},
}};

std::array<int32_t, MAX_CODIGOS> g_postfijo_calculo{};
int32_t g_tipo_funcion_calc = FUNCION_CALCULO;
std::string g_texto_calculo;
std::array<int32_t, MAX_CODIGOS_TRABAJO> g_infijo_calculo{};
std::string g_letras_calculo;
std::vector<double> g_constantes_calculo;
// Sized for the longest operand list the parser accepts: all measure letters plus all referenced
// functions.
std::array<elem*, MAX_LETRAS_MEDIDA + MAX_FUNCIONES_REFERIDAS> g_operandos_evaluacion{};

namespace {

const operador* fila_de_codigo(int32_t codigo) {
  for (const operador& o : g_operadores) {
    // The row with code 0 closes the table, so code 0 is never found and gives null like any
    // unknown code.
    if (o.codigo == 0) break;
    if (o.codigo == codigo) return &o;
  }
  return nullptr;
}

bool es_separador(char c) {
  return c == '+' || c == '-' || c == '*' || c == '/' || c == '^' || c == '(' || c == ')';
}

bool es_binario(int32_t c) {
  return c == COD_SUMA || c == COD_RESTA || c == COD_PRODUCTO || c == COD_COCIENTE ||
         c == COD_POTENCIA;
}

// Unary minus and the table's functions.
bool es_unario(int32_t c) {
  // Unary minus has a priority of its own, 4, so it is tested apart; priority 5 picks out the
  // named functions. Calls to numbered functions are not in the table and do not count here.
  if (c == COD_MENOS) return true;
  const operador* o = fila_de_codigo(c);
  return o && o->prioridad == 5;
}

bool es_literal_o_pi(std::string_view token, double& valor) {
  if (leer_numero(token, valor)) return true;
  // PI takes a slot in the constants just as a written number does, so 2*PI has two constants.
  if (token == "PI") {
    valor = NUMERO_PI;
    return true;
  }
  return false;
}

std::string normalizado(std::string_view texto) {
  std::string t(texto);
  quitar_espacios(t);
  pasar_a_mayusculas(t);
  return t;
}

int contar_de(std::span<const int32_t> codigos, int cuenta, int32_t valor) {
  int n = 0;
  for (int i = 0; i < cuenta; ++i) n += codigos[static_cast<size_t>(i)] == valor;
  return n;
}

}  // namespace

int32_t prioridad_de_codigo(int32_t codigo) {
  // A call such as F1 binds as tightly as a named function. Codes without a row get priority 0.
  if (codigo >= COD_LLAMADA) return 5;
  const operador* o = fila_de_codigo(codigo);
  return o ? o->prioridad : 0;
}

int pila_int::meter(int32_t codigo) {
  // A full stack refuses the code and returns 0, which the conversion passes on as a failure.
  if (cuenta < 0 || cuenta >= static_cast<int32_t>(datos.size())) return 0;
  datos[static_cast<size_t>(cuenta++)] = codigo;
  return 1;
}

int pila_int::buscar_ultimo(int32_t valor) const {
  // Searches from the top, so the match is the innermost one still open.
  for (int i = cuenta - 1; i >= 0; --i)
    if (datos[static_cast<size_t>(i)] == valor) return i;
  return -1;
}

int pila_int::quitar_en(int indice) {
  if (indice < 0 || indice >= cuenta) return 0;
  for (int i = indice; i + 1 < cuenta; ++i)
    datos[static_cast<size_t>(i)] = datos[static_cast<size_t>(i) + 1];
  --cuenta;
  return 1;
}

void quitar_espacios(std::string& texto) { std::erase(texto, ' '); }

void pasar_a_mayusculas(std::string& texto) {
  // Changes ASCII letters only and does not depend on the locale.
  for (char& c : texto)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
}

int dividir_en_tokens(std::string_view texto, std::span<trozo> trozos) {
  if (texto.empty() || texto.size() > static_cast<size_t>(MAX_CARACTERES_EXPRESION)) return -1;
  // Accepts plain ASCII only. The cast is needed because char may be signed, and bytes from 0x80
  // up would then compare as negative.
  for (char c : texto)
    if (static_cast<unsigned char>(c) >= 0x80) return -1;
  int n = 0;
  const int largo = static_cast<int>(texto.size());
  int i = 0;
  while (i < largo) {
    int fin = i + 1;
    // A separator is a token by itself; anything else runs up to the next separator. 2*SIN(X)
    // gives six tokens: 2, *, SIN, (, X and ).
    if (!es_separador(texto[static_cast<size_t>(i)]))
      while (fin < largo && !es_separador(texto[static_cast<size_t>(fin)])) ++fin;
    if (n >= static_cast<int>(trozos.size())) return -1;
    trozos[static_cast<size_t>(n++)] = trozo{i, fin - i};
    i = fin;
  }
  return n;
}

int leer_entero_estricto(std::string_view texto, int32_t& valor) {
  while (!texto.empty() && texto.front() == ' ') texto.remove_prefix(1);
  while (!texto.empty() && texto.back() == ' ') texto.remove_suffix(1);
  if (texto.empty()) return 0;
  // Leading zeros are refused, so "0" is valid and "07" is not. Signs fail the digit test below.
  if (texto.size() > 1 && texto.front() == '0') return 0;
  for (char c : texto)
    if (c < '0' || c > '9') return 0;
  int32_t v = 0;
  const auto r = std::from_chars(texto.data(), texto.data() + texto.size(), v);
  // Digits that do not fit in 32 bits fail here, and valor is left untouched.
  if (r.ec != std::errc{} || r.ptr != texto.data() + texto.size()) return 0;
  valor = v;
  return 1;
}

int numero_de_funcion(std::string_view token) {
  // F12 gives 12, while F alone or FLOOR gives -1. F0 is read as 0 and is refused later by the
  // parser.
  if (token.size() < 2 || token.front() != 'F') return -1;
  int32_t n = 0;
  return leer_entero_estricto(token.substr(1), n) ? n : -1;
}

int32_t codigo_de_token(std::string_view token) {
  // The first matching name wins, so "-" comes back as subtraction; the parser decides afterwards
  // whether it is a unary minus.
  for (const operador& o : g_operadores) {
    if (o.codigo == 0) break;
    if (token == o.nombre) return o.codigo;
  }
  const int n = numero_de_funcion(token);
  if (n >= 0) {
    // Keeps the sum on the next line from overflowing.
    if (n > std::numeric_limits<int32_t>::max() - COD_LLAMADA) return 0;
    return COD_LLAMADA + n;
  }
  if (token == "X") return COD_VARIABLE_X;
  if (token == "Y") return COD_VARIABLE_Y;
  if (token == "W") return COD_VARIABLE_W;
  if (token == "R") return COD_VARIABLE_R;
  // Zero means "not a code", which tells the parser to try a literal and then a measure letter.
  return 0;
}

int leer_numero(std::string_view token, double& valor) {
  // The length limit also protects buf, which has exactly that many places.
  if (token.empty() || token.size() > static_cast<size_t>(MAX_CARACTERES_EXPRESION)) return 0;
  char buf[MAX_CARACTERES_EXPRESION];
  int digitos = 0, puntos = 0;
  for (size_t i = 0; i < token.size(); ++i) {
    char c = token[i];
    // Comma and point are both decimal marks, so 1,5 and 1.5 are the same number. Signs and
    // exponents are not accepted.
    if (c == ',') c = '.';
    if (c == '.')
      ++puntos;
    else if (c >= '0' && c <= '9')
      ++digitos;
    else
      return 0;
    buf[i] = c;
  }
  // Rejects a lone decimal mark and numbers with two of them.
  if (digitos == 0 || puntos > 1) return 0;
  double v = 0.0;
  // from_chars does not follow the locale, unlike strtod.
  const auto r = std::from_chars(buf, buf + token.size(), v, std::chars_format::fixed);
  if (r.ec != std::errc{} || r.ptr != buf + token.size()) return 0;
  valor = v;
  return 1;
}

int insertar_codigo(int32_t codigo, int posicion, int& cuenta, std::span<int32_t> codigos) {
  if (cuenta < 0 || posicion < 0 || posicion > cuenta || cuenta >= static_cast<int>(codigos.size()))
    return 0;
  // Moves codes from the end backwards so that none is overwritten before it is copied. A position
  // equal to cuenta appends.
  for (int i = cuenta; i > posicion; --i)
    codigos[static_cast<size_t>(i)] = codigos[static_cast<size_t>(i) - 1];
  codigos[static_cast<size_t>(posicion)] = codigo;
  ++cuenta;
  return 1;
}

int buscar_cierre_parentesis(int posicion, int cuenta, std::span<const int32_t> codigos) {
  cuenta = std::min(cuenta, static_cast<int>(codigos.size()));
  // Starting on a '(', the level returns to 0 at its partner: in (A(B)C) a search from index 0
  // skips the ')' at 4 and returns 6. Without a partner the result is cuenta, which is not a valid
  // index.
  int nivel = 0;
  for (int i = posicion; i >= 0 && i < cuenta; ++i) {
    const int32_t c = codigos[static_cast<size_t>(i)];
    if (c == COD_ABRE)
      ++nivel;
    else if (c == COD_CIERRA && --nivel == 0)
      return i;
  }
  return cuenta;
}

int analizar_expresion(std::string_view texto, std::string_view letras, int f,
                       std::span<int32_t> codigos, int tipo) {
  trozos_expresion trozos;
  const int n = dividir_en_tokens(texto, trozos);
  if (n < 0) return 0;
  const int m = static_cast<int>(letras.size());
  if (m > MAX_LETRAS_MEDIDA || f < 0 || f > MAX_FUNCIONES_REFERIDAS) return 0;

  int cuenta = 0;
  int literales = 0;
  for (int t = 0; t < n; ++t) {
    const trozo& tr = trozos[static_cast<size_t>(t)];
    const std::string_view token =
        texto.substr(static_cast<size_t>(tr.inicio), static_cast<size_t>(tr.longitud));
    int32_t c = codigo_de_token(token);
    if (c <= COD_VARIABLE_X && c >= COD_VARIABLE_R) {
      if (-(c + 1000) != tipo) return 0;  // X only in kind 1, Y in 2, W in 3, R in 4
    } else if (c == 0) {
      double v;
      if (es_literal_o_pi(token, v)) {
        // Literals come after the measures and functions, in order of appearance. With m = 2 and f
        // = 1 the first is -4 and the second -5, matching where llenar_constantes puts their
        // values.
        c = -(m + f + 1 + literales++);
      } else {
        // What is left must be a single measure letter from the allowed ones; the first has code
        // -1. Variables were recognised earlier, so they take precedence over letters.
        const size_t j = token.size() == 1 ? letras.find(token[0]) : std::string_view::npos;
        if (j == std::string_view::npos) return 0;
        c = -(static_cast<int32_t>(j) + 1);
      }
    } else if (c == COD_RESTA) {
      if (cuenta == 0)
        c = COD_MENOS;
      else {
        // After an operand, whose code is negative, or after ')' the sign stays a subtraction.
        // After an operator, a function or '(' it is a unary minus: A-B subtracts, A*-B negates B.
        const int32_t previo = codigos[static_cast<size_t>(cuenta) - 1];
        if (previo > 0 && previo != COD_CIERRA) c = COD_MENOS;
      }
    } else if (c >= COD_LLAMADA) {
      const int64_t k = static_cast<int64_t>(c) - COD_LLAMADA;
      // Calls are numbered from F1 to the count of referenced functions.
      if (k < 1 || k > f) return 0;
    }
    if (!insertar_codigo(c, cuenta, cuenta, codigos)) return 0;
  }

  // Unary minus bracketing: -2^2 is -(2^2), -2*3 is (-2)*3, 2^-2 is 2^(-2). The scan for the
  // closing ')' also stops at a ')' that closes a group opened before the minus, so SIN(-X)^2
  // stays SIN(-X) squared.
  for (int i = 0; i < cuenta; ++i) {
    if (codigos[static_cast<size_t>(i)] != COD_MENOS) continue;
    if (i + 1 < cuenta && codigos[static_cast<size_t>(i) + 1] == COD_ABRE) continue;
    // For -2^2 the bracket opens before the first 2 and, since '^' does not stop the scan, closes
    // after the second. Inserted codes shift the rest, and the outer loop goes on to visit them,
    // so a minus nested inside gets its own bracket.
    if (!insertar_codigo(COD_ABRE, i + 1, cuenta, codigos)) return 0;
    int j = i + 2;
    while (j < cuenta) {
      const int32_t c = codigos[static_cast<size_t>(j)];
      if (c == COD_ABRE) {
        // Skips a whole group, so operators inside it do not end the scan.
        j = buscar_cierre_parentesis(j, cuenta, codigos) + 1;
        continue;
      }
      if (c == COD_CIERRA) break;
      const int32_t p = prioridad_de_codigo(c);
      if (p == 1 || p == 2) break;
      ++j;
    }
    // An unclosed group leaves j one past the end, hence the minimum.
    if (!insertar_codigo(COD_CIERRA, std::min(j, cuenta), cuenta, codigos)) return 0;
  }

  // Parenthesis completion; their order is left to the conversion.
  const int abiertos = contar_de(codigos, cuenta, COD_ABRE);
  const int cerrados = contar_de(codigos, cuenta, COD_CIERRA);
  // Missing '(' go to the very front and missing ')' to the very end: 2+3)*4 becomes (2+3)*4 and
  // SIN(X becomes SIN(X).
  for (int k = abiertos; k < cerrados; ++k)
    if (!insertar_codigo(COD_ABRE, 0, cuenta, codigos)) return 0;
  for (int k = cerrados; k < abiertos; ++k)
    if (!insertar_codigo(COD_CIERRA, cuenta, cuenta, codigos)) return 0;
  return insertar_codigo(COD_FIN, cuenta, cuenta, codigos);
}

int convertir_a_postfija(std::span<const int32_t> infijo, std::span<int32_t> postfijo) {
  // Uses an operator stack: operands go straight out, while operators wait until one of lower or
  // equal priority, a ')' or the end releases them. A+B*C becomes A B C * +.
  pila_int pila;
  size_t salida = 0;
  // One place is kept for the terminator.
  auto emitir = [&](int32_t c) {
    if (salida + 1 >= postfijo.size()) return false;
    postfijo[salida++] = c;
    return true;
  };
  size_t i = 0;
  for (; i < infijo.size() && infijo[i] != COD_FIN; ++i) {
    const int32_t c = infijo[i];
    if (c < 0) {
      if (!emitir(c)) return 0;
    } else if (c == COD_ABRE) {
      if (!pila.meter(c)) return 0;
    } else if (c == COD_CIERRA) {
      const int k = pila.buscar_ultimo(COD_ABRE);
      // A ')' with no '(' before it fails. This catches text such as )A(, whose counts match
      // although the order is wrong.
      if (k < 0) return 0;
      while (pila.cuenta - 1 > k)
        if (!emitir(pila.datos[static_cast<size_t>(--pila.cuenta)])) return 0;
      pila.quitar_en(k);
    } else {
      const int32_t p = prioridad_de_codigo(c);
      // Equal priorities are released too, which makes operators group to the left: 8-3-2 becomes
      // 8 3 - 2 - and gives 3. A '(' has priority 0, so it stops the release.
      while (pila.cuenta > 0 &&
             prioridad_de_codigo(pila.datos[static_cast<size_t>(pila.cuenta) - 1]) >= p)
        if (!emitir(pila.datos[static_cast<size_t>(--pila.cuenta)])) return 0;
      if (!pila.meter(c)) return 0;
    }
  }
  if (i == infijo.size()) return 0;  // no terminator
  while (pila.cuenta > 0) {
    const int32_t c = pila.datos[static_cast<size_t>(--pila.cuenta)];
    // A '(' still open at the end is dropped, as it has no meaning in postfix.
    if (c != COD_ABRE && !emitir(c)) return 0;
  }
  if (salida == 0 || salida >= postfijo.size()) return 0;
  postfijo[salida] = COD_FIN;
  return 1;
}

int comprobar_postfija(std::span<const int32_t> postfijo) {
  // Follows the height of the evaluation stack without computing anything. A B + goes 1, 2, 1 and
  // passes; two operands with no operator end at 2 and fail, as does an operator short of
  // operands.
  int profundidad = 0;
  for (const int32_t c : postfijo) {
    if (c == COD_FIN) return profundidad == 1;
    if (c < 0)
      ++profundidad;
    else if (es_binario(c)) {
      if (profundidad < 2) return 0;
      --profundidad;
    } else if (es_unario(c) || c > COD_LLAMADA) {
      if (profundidad < 1) return 0;
    } else {
      return 0;  // '(' , ')', F0 or a code no table has
    }
  }
  // Reached only when the codes run out before a terminator.
  return 0;
}

int contar_constantes(std::string_view texto) {
  trozos_expresion trozos;
  const int n = dividir_en_tokens(texto, trozos);
  if (n < 0) return -1;
  int k = 0;
  for (int t = 0; t < n; ++t) {
    const trozo& tr = trozos[static_cast<size_t>(t)];
    double v;
    // Counts with the same test the parser uses for literals; a mismatch would shift the slots
    // that the codes point to.
    k += es_literal_o_pi(
        texto.substr(static_cast<size_t>(tr.inicio), static_cast<size_t>(tr.longitud)), v);
  }
  return k;
}

int llenar_constantes(std::string_view texto, int indice, std::span<double> tabla) {
  trozos_expresion trozos;
  const int n = dividir_en_tokens(texto, trozos);
  if (n < 0 || indice < 0) return 0;
  // indice is the last slot taken by operands, so values start right after it.
  size_t destino = static_cast<size_t>(indice) + 1;
  for (int t = 0; t < n; ++t) {
    const trozo& tr = trozos[static_cast<size_t>(t)];
    double v;
    if (!es_literal_o_pi(
            texto.substr(static_cast<size_t>(tr.inicio), static_cast<size_t>(tr.longitud)), v))
      continue;
    // Stops with a failure when the table is full; values already written stay there.
    if (destino >= tabla.size()) return 0;
    tabla[destino++] = v;
  }
  return 1;
}

int preparar_constantes(std::string_view texto, int m, int f, std::vector<double>& constantes) {
  if (m < 0 || m > MAX_LETRAS_MEDIDA || f < 0 || f > MAX_FUNCIONES_REFERIDAS) return 0;
  const std::string t = normalizado(texto);
  const int k = contar_constantes(t);
  if (k < 0) return 0;
  // Slot 0 and the operand slots start at zero, and the literals follow. 2*A+PI with one measure
  // and no functions needs 4 slots, with 2 in slot 2 and PI in slot 3.
  constantes.assign(static_cast<size_t>(1 + m + f + k), 0.0);
  return llenar_constantes(t, m + f, constantes);
}

int compilar_expresion(std::string_view texto, int m, int f, int tipo, std::span<int32_t> postfijo,
                       std::vector<double>& constantes,
                       std::array<int32_t, MAX_CODIGOS_TRABAJO>& infijo, std::string& letras) {
  // Both outputs are reset before the checks, so a refused m leaves an empty expression instead of
  // that of an earlier call.
  infijo[0] = COD_FIN;
  letras.clear();
  if (m < 0 || m > MAX_LETRAS_MEDIDA) return 0;
  const std::string t = normalizado(texto);
  // Only the first m letters are offered, so a letter with no measure behind it is a parse error.
  letras.assign(LETRAS_MEDIDA.substr(0, static_cast<size_t>(m)));
  if (!analizar_expresion(t, letras, f, infijo, tipo)) return 0;
  if (!convertir_a_postfija(infijo, postfijo) || !comprobar_postfija(postfijo)) return 0;
  // The constants are replaced only after the codes pass their checks, whereas postfijo may
  // already have been overwritten when an error is returned.
  return preparar_constantes(t, m, f, constantes);
}

int compilar_expresion(std::string_view texto, int m, int f, int tipo, std::span<int32_t> postfijo,
                       std::vector<double>& constantes) {
  std::array<int32_t, MAX_CODIGOS_TRABAJO> infijo;
  std::string letras;
  return compilar_expresion(texto, m, f, tipo, postfijo, constantes, infijo, letras);
}

int compilar_en_funcion(funcion& fn, std::string_view texto, std::span<elem* const> medidas,
                        std::span<elem* const> funciones, int tipo) {
  const int m = static_cast<int>(medidas.size());
  const int f = static_cast<int>(funciones.size());
  std::array<int32_t, MAX_CODIGOS> postfijo;
  std::vector<double> constantes;
  // Compiles into local buffers, so fn keeps its old contents if the text is refused. The spans
  // must not refer to fn.operandos, which is reassigned from them below.
  if (!compilar_expresion(texto, m, f, tipo, postfijo, constantes)) return 0;
  int largo = 0;
  while (postfijo[static_cast<size_t>(largo)] != COD_FIN) ++largo;
  // The stored length includes the terminator. The search above ends because a successful
  // compilation guarantees one.
  ++largo;
  fn.expresion.assign(texto);
  fn.postfijo.assign(postfijo.begin(), postfijo.begin() + largo);
  fn.long_postfijo = largo;
  fn.num_medidas = m;
  fn.num_operandos = m + f;
  // Despite its name this counts the whole table, with slot 0 and the operand slots included. It
  // is read before the vector is moved away.
  fn.num_constantes = static_cast<int32_t>(constantes.size());
  fn.constantes = std::move(constantes);
  fn.operandos.assign(medidas.begin(), medidas.end());
  // Functions go after measures, the order in which the slots are numbered: operand i belongs to
  // slot i + 1.
  fn.operandos.insert(fn.operandos.end(), funciones.begin(), funciones.end());
  fn.ids_operandos.assign(fn.operandos.size(), -1);
  fn.param1 = tipo;
  return 1;
}

int comprobar_funcion(const funcion& fn) {
  // Works in 64 bits so that differences between damaged stored counts cannot overflow.
  const int64_t m = fn.num_medidas, ops = fn.num_operandos, tabla = fn.num_constantes;
  const int64_t largo = fn.long_postfijo;
  if (m < 0 || m > MAX_LETRAS_MEDIDA || ops < m || ops - m > MAX_FUNCIONES_REFERIDAS) return 0;
  // The table needs slot 0 and one slot per operand even when the expression has no literals.
  if (tabla < ops + 1 || static_cast<int64_t>(fn.constantes.size()) < tabla) return 0;
  if (static_cast<int64_t>(fn.operandos.size()) < ops) return 0;
  // The shortest valid code is one operand and its terminator.
  if (largo < 2 || largo > MAX_CODIGOS || static_cast<int64_t>(fn.postfijo.size()) < largo)
    return 0;
  const std::span<const int32_t> codigos(fn.postfijo.data(), static_cast<size_t>(largo));
  for (int64_t i = 0; i < largo; ++i) {
    const int64_t c = codigos[static_cast<size_t>(i)];
    if ((c == COD_FIN) != (i == largo - 1)) return 0;  // the terminator, last and only
    // Apart from variables, each negative code is a slot number and must fall inside the table:
    // with 4 slots, -3 passes and -4 does not.
    if (c < 0 && !(c <= COD_VARIABLE_X && c >= COD_VARIABLE_R) && -c >= tabla) return 0;
    // Calls may refer only to the functions stored after the measures.
    if (c > COD_LLAMADA && c - COD_LLAMADA > ops - m) return 0;
  }
  return comprobar_postfija(codigos);
}
