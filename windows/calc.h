// The calculator bar. Not built yet: it keeps what the tools hand it, so the steps that feed it
// work and can be checked.
#ifndef ZOLT_WINDOWS_CALC_H
#define ZOLT_WINDOWS_CALC_H

#include <string>

class TV_calc {
 public:
  // Text inserted at the expression's caret.
  void InsertarEnExpresion(const std::string& texto) { expresion += texto; }
  // The bar takes the keyboard focus.
  void TomarFoco() { ++focos; }

  std::string expresion;
  int focos = 0;
};

#endif
