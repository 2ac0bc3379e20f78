// Helpers of the canvas tests: pixel sets, pictures as text, backgrounds.
#ifndef ZOLT_TESTS_LIENZO_PRUEBA_H
#define ZOLT_TESTS_LIENZO_PRUEBA_H

#include "platform/lienzo.h"

#include <gtest/gtest.h>

#include <QFontInfo>
#include <chrono>
#include <climits>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/lienzo_grabador.h"
#include "platform/lienzo_qimage.h"

namespace lienzo_prueba {


constexpr TColor BLANCO = 0xFFFFFF;
constexpr TColor NEGRO = 0x000000;
constexpr TColor ROJO = 0x0000FF;
constexpr TColor AZUL = 0xFF0000;

using conjunto = std::set<std::pair<int, int>>;

// Every pixel that is not the background.
inline conjunto pixeles(LienzoQImage& l, TColor fondo = BLANCO) {
  conjunto s;
  for (int y = 0; y < l.Alto(); ++y) {
    for (int x = 0; x < l.Ancho(); ++x) {
      if (l.GetPixel(x, y) != fondo) s.insert({x, y});
    }
  }
  return s;
}

// The image as rows of characters: '.' white, '#' black, 'r' red, 'b' blue, '?' other.
inline std::vector<std::string> arte(LienzoQImage& l) {
  std::vector<std::string> v;
  for (int y = 0; y < l.Alto(); ++y) {
    std::string fila;
    for (int x = 0; x < l.Ancho(); ++x) {
      TColor c = l.GetPixel(x, y);
      fila += c == BLANCO ? '.' : c == NEGRO ? '#' : c == ROJO ? 'r' : c == AZUL ? 'b' : '?';
    }
    v.push_back(fila);
  }
  return v;
}

inline bool todo_opaco(LienzoQImage& l) {
  const QImage& img = l.Imagen();
  for (int y = 0; y < img.height(); ++y) {
    const uint32_t* f = reinterpret_cast<const uint32_t*>(img.constScanLine(y));
    for (int x = 0; x < img.width(); ++x) {
      if ((f[x] >> 24) != 0xFF) return false;
    }
  }
  return true;
}

// A background in which every pixel differs from its neighbours.
inline void fondo_variado(LienzoQImage& l) {
  for (int y = 0; y < l.Alto(); ++y) {
    for (int x = 0; x < l.Ancho(); ++x) l.SetPixel(x, y, (x * 37 + y * 91) * 0x010203 & 0xFFFFFF);
  }
}

inline void lapiz(Lienzo& l, TColor c, int ancho = 1, EstiloLapiz e = LAPIZ_SOLIDO,
           ModoLapiz m = MODO_COPIA) {
  l.lapiz.color = c;
  l.lapiz.ancho = ancho;
  l.lapiz.estilo = e;
  l.lapiz.modo = m;
}

inline void pincel(Lienzo& l, TColor c, EstiloPincel e = PINCEL_SOLIDO) {
  l.pincel.color = c;
  l.pincel.estilo = e;
}

// ---- Rectangles ----------------------------------------------------------------------------

}  // namespace lienzo_prueba

#endif
