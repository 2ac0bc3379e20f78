// The program's 24 mouse cursors, drawn here, registered under their numbers 1 to 24.
#ifndef ZOLT_PLATFORM_CURSORES_H
#define ZOLT_PLATFORM_CURSORES_H

#include <QCursor>

enum : int {
  CURSOR_FLECHA = -2,  // the platform's arrow
  CURSOR_CON = 1,
  CURSOR_ARRCON = 2,
  CURSOR_ARR = 3,
  CURSOR_SELEC = 4,
  CURSOR_INTERR = 5,
  CURSOR_COLFOR = 6,
  CURSOR_VERNOVER = 7,
  CURSOR_TXT = 8,
  CURSOR_EDIT = 9,
  CURSOR_SELARR = 10,
  CURSOR_ELIM = 11,
  CURSOR_MANOI = 12,
  CURSOR_ANIM = 13,
  CURSOR_ZOOM = 14,
  CURSOR_BOTON = 15,
  CURSOR_TABLA = 16,
  CURSOR_BITMAP = 17,
  CURSOR_TRAZA = 18,
  CURSOR_REDEF = 19,
  CURSOR_COMPROB = 20,
  CURSOR_RELLENO = 21,
  CURSOR_FUENTE = 22,
  CURSOR_MACINI = 23,
  CURSOR_MACFIN = 24,
};
constexpr int NUM_CURSORES = 24;

// Draws the cursor of that name ("CON" ... "MACFIN") and registers it under the number; 0 for a
// name we do not draw or a number outside 1 to 24.
int cargar_cursor(int numero, const char* nombre);
// The registered cursor, or the arrow for -2, an unregistered number or one outside the table.
QCursor cursor_de_numero(int numero);
// 1 once a cursor is registered under the number.
int cursor_registrado(int numero);

// The wait cursor over the whole program while it lives; the cursor before comes back however
// the scope is left.
class cursor_espera {
 public:
  cursor_espera();
  ~cursor_espera();
  cursor_espera(const cursor_espera&) = delete;
  cursor_espera& operator=(const cursor_espera&) = delete;
};

#endif
