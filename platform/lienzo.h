// Lienzo: the abstract drawing canvas every painter draws through (standard C++ only, no Qt).
#pragma once

#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#ifndef ZOLT_TCOLOR
#define ZOLT_TCOLOR
using TColor = int32_t;  // 0x00BBGGRR, as stored in the files
#endif

struct punto_lienzo {
  int x = 0;
  int y = 0;
  bool operator==(const punto_lienzo&) const = default;
};

struct tamano_texto {
  int ancho = 0;
  int alto = 0;
  bool operator==(const tamano_texto&) const = default;
};

// Pen styles. A 1-pixel styled pen repeats its pattern along each call (dot 3 on 3 off, dash
// 18/6, dash-dot 9/6/3/6, dash-dot-dot 9/3/3/3/3/3); the gaps take the brush colour while the
// brush is solid and are left alone while it is clear. Wider pens are always solid (only
// LAPIZ_NULO is kept), centred on the line, with round ends.
enum EstiloLapiz {
  LAPIZ_SOLIDO,
  LAPIZ_PUNTEADO,
  LAPIZ_RAYAS,
  LAPIZ_RAYA_PUNTO,
  LAPIZ_RAYA_PUNTO_PUNTO,
  LAPIZ_NULO,
};

// Pen modes: how the pen and the brush of shapes combine with what is on the canvas.
// Text, SetPixel, FillRect and block copies ignore the mode, as the old canvas did.
enum ModoLapiz {
  MODO_COPIA,          // the colour
  MODO_XOR,            // destination XOR colour; drawing twice restores
  MODO_NOT,            // destination inverted, whatever the colour
  MODO_NOT_XOR,        // NOT (destination XOR colour)
  MODO_COPIA_INVERSA,  // NOT colour
};

enum EstiloPincel {
  PINCEL_SOLIDO,
  PINCEL_NULO,
};

// Block copy operations: destination := source, OR, AND, XOR.
enum OperacionBloque {
  BLOQUE_COPIA,
  BLOQUE_OR,
  BLOQUE_AND,
  BLOQUE_XOR,
};

struct lapiz_lienzo {
  TColor color = 0;
  int ancho = 1;  // 0 counts as 1
  EstiloLapiz estilo = LAPIZ_SOLIDO;
  ModoLapiz modo = MODO_COPIA;
  bool operator==(const lapiz_lienzo&) const = default;
};

struct pincel_lienzo {
  TColor color = 0xFFFFFF;
  EstiloPincel estilo = PINCEL_SOLIDO;
  bool operator==(const pincel_lienzo&) const = default;
};

// What a canvas is for: painters draw text and pick their clip rectangle by it.
enum PapelLienzo {
  PAPEL_VISTA_PREVIA,  // the reduced pictures of the secondary windows
  PAPEL_PLANO,         // the drawing surface
  PAPEL_TRAZAS,        // the trace layer
  PAPEL_IMPRESORA,     // the printer's page
};

// A picture handed to a canvas: 32-bit pixels 0x00RRGGBB, row by row from the top. A span
// shorter than ancho x alto makes the picture draw nothing.
struct imagen_lienzo {
  int ancho = 0;
  int alto = 0;
  std::span<const uint32_t> pixeles;
  bool valida() const {
    return ancho > 0 && alto > 0 && pixeles.size() / size_t(ancho) >= size_t(alto);
  }
};

struct fuente_lienzo {
  std::string nombre = "MS Sans Serif";
  int tamano = 8;  // points
  TColor color = 0;
  bool negrita = false;
  bool cursiva = false;
  bool subrayado = false;
  bool tachado = false;
  bool operator==(const fuente_lienzo&) const = default;
};

// The canvas resolution: 96 pixels per inch.
constexpr int PIXELES_POR_PULGADA_LIENZO = 96;

// Pixel height of a font of the given size in points (the magnitude of the old canvas's
// font height): size x 96 / 72 rounded half away from zero, at least 1.
// On a canvas of other dots per inch (a printer's page), size x dpi / 72 the same way.
inline int alto_fuente_pixeles(int puntos, int puntos_por_pulgada = PIXELES_POR_PULGADA_LIENZO) {
  int64_t p = puntos < 0 ? -int64_t(puntos) : int64_t(puntos);
  const int64_t n = puntos_por_pulgada > 0 ? puntos_por_pulgada : PIXELES_POR_PULGADA_LIENZO;
  int64_t h = (p * n * 2 + 72) / (72 * 2);
  if (h < 1) h = 1;
  if (h > 10000) h = 10000;
  return int(h);
}

// Draw-order keys beside the pixels, for redrawing only what moves over a still picture. While a
// canvas that supports them has one installed, every pixel a call writes is also: noted
// (ANOTAR), given the key (ESCRIBIR), or written only where the key is above the one stored
// there and then noted (PROBAR). Noting keeps, per row, the span of x written.
struct claves_lienzo {
  enum Modo { ANOTAR, ESCRIBIR, PROBAR };
  Modo modo = ANOTAR;
  uint32_t clave = 0;
  uint32_t* buffer = nullptr;  // one key per pixel, row by row, for ESCRIBIR and PROBAR
  std::vector<int> fila_min, fila_max;
  int y_min = INT_MAX, y_max = INT_MIN;

  void Preparar(int alto) {
    fila_min.assign(size_t(alto > 0 ? alto : 0), INT_MAX);
    fila_max.assign(size_t(alto > 0 ? alto : 0), INT_MIN);
    y_min = INT_MAX;
    y_max = INT_MIN;
  }
  // Forgets what was noted, in the time of the rows noted.
  void Olvidar() {
    for (int y = y_min; y <= y_max; ++y) {
      fila_min[size_t(y)] = INT_MAX;
      fila_max[size_t(y)] = INT_MIN;
    }
    y_min = INT_MAX;
    y_max = INT_MIN;
  }
  void Anotar(int y, int x0, int x1) {
    if (y < 0 || size_t(y) >= fila_min.size() || x0 > x1) return;
    if (x0 < fila_min[size_t(y)]) fila_min[size_t(y)] = x0;
    if (x1 > fila_max[size_t(y)]) fila_max[size_t(y)] = x1;
    if (y < y_min) y_min = y;
    if (y > y_max) y_max = y;
  }
  bool Vacio() const { return y_min > y_max; }

  // Rows kept before their first write while noting or testing: one row per canvas row,
  // `ancho` pixels each, and a flag per row once kept. Null: nothing kept.
  uint32_t* guardadas = nullptr;
  uint8_t* guardada = nullptr;
  void Guardar(int y, const uint32_t* fila, int ancho) {
    if (!guardada || modo == ESCRIBIR || y < 0 || size_t(y) >= fila_min.size() || guardada[y])
      return;
    std::memcpy(guardadas + size_t(y) * size_t(ancho), fila, size_t(ancho) * sizeof(uint32_t));
    guardada[y] = 1;
  }
};

// Coordinates are pixels, x to the right and y downwards. Shapes given by a box (x1, y1) to
// (x2, y2) cover x1 .. x2-1 and y1 .. y2-1 (the right and bottom edges are outside); a box
// given the other way round is taken as its normalised box. A line leaves out its last pixel.
class Lienzo;

// A solid pen of 3 or 5 pixels (any width) in a colour for the calls made while it lives; the
// canvas pen comes back as it was afterwards, whatever those calls did to it.
class lapiz_solido_temporal {
 public:
  lapiz_solido_temporal(Lienzo& c, TColor color, int ancho);
  ~lapiz_solido_temporal();
  lapiz_solido_temporal(const lapiz_solido_temporal&) = delete;
  lapiz_solido_temporal& operator=(const lapiz_solido_temporal&) = delete;

 private:
  Lienzo& c_;
  lapiz_lienzo antes_;
};

class Lienzo {
 public:
  Lienzo() = default;
  Lienzo(const Lienzo&) = delete;
  Lienzo& operator=(const Lienzo&) = delete;
  virtual ~Lienzo() = default;

  // State read by every drawing call at the time of the call.
  lapiz_lienzo lapiz;
  pincel_lienzo pincel;
  fuente_lienzo fuente;
  PapelLienzo papel = PAPEL_VISTA_PREVIA;
  // Not owned; see claves_lienzo. Ignored by canvases without support.
  claves_lienzo* claves = nullptr;
  virtual bool AdmiteClaves() const { return false; }
  // The 32-bit pixels of row y (0x??RRGGBB), for block moves between pictures of the same
  // canvas kind; null when the canvas has no such rows or y is off it.
  virtual uint32_t* FilaCruda(int) { return nullptr; }

  virtual int Ancho() const = 0;
  virtual int Alto() const = 0;
  // Device dots per inch across (a printer has more than the screen).
  virtual int PuntosPorPulgada() const { return PIXELES_POR_PULGADA_LIENZO; }

  // The pen position (moved by MoveTo and LineTo only).
  punto_lienzo PosicionLapiz() const { return pos_; }

  virtual void MoveTo(int x, int y) = 0;
  // A line from the pen position to (x, y), without (x, y) itself; the pen ends at (x, y).
  virtual void LineTo(int x, int y) = 0;
  // Outline with the pen, inside with the brush.
  virtual void Rectangle(int x1, int y1, int x2, int y2) = 0;
  // The box with the brush only, in copy mode.
  virtual void FillRect(int x1, int y1, int x2, int y2) = 0;
  // The ellipse inscribed in the box: outline with the pen, inside with the brush.
  virtual void Ellipse(int x1, int y1, int x2, int y2) = 0;
  // The part of the box's ellipse that runs counter-clockwise (as seen on the screen) from
  // the radial through (x3, y3) to the radial through (x4, y4); equal radials give the whole
  // ellipse. Pen only.
  virtual void Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) = 0;
  // Closed outline through the points with the pen, inside (even-odd) with the brush.
  virtual void Polygon(std::span<const punto_lienzo> puntos) = 0;
  // Lines from point to point, each without its last pixel; the pen position is not used.
  virtual void Polyline(std::span<const punto_lienzo> puntos) = 0;
  void Polygon(std::initializer_list<punto_lienzo> p) { Polygon(std::span(p.begin(), p.size())); }
  void Polyline(std::initializer_list<punto_lienzo> p) { Polyline(std::span(p.begin(), p.size())); }

  // Text (UTF-8) with the top-left of its box at (x, y), in the font's colour; the box is
  // filled with the brush colour when the brush is solid (opaque background), left as it is
  // when clear (transparent background).
  virtual void TextOut(int x, int y, const std::string& texto) = 0;
  // The text background for the following TextOut calls: transparent for a negative colour,
  // else opaque in that colour.
  void FondoTexto(TColor relleno) {
    pincel.estilo = relleno < 0 ? PINCEL_NULO : PINCEL_SOLIDO;
    if (relleno >= 0) pincel.color = relleno;
  }
  virtual tamano_texto TextExtent(const std::string& texto) = 0;
  int TextWidth(const std::string& texto) { return TextExtent(texto).ancho; }
  int TextHeight(const std::string& texto) { return TextExtent(texto).alto; }

  // Pixels: off the canvas, SetPixel does nothing and GetPixel gives -1.
  virtual void SetPixel(int x, int y, TColor color) = 0;
  virtual TColor GetPixel(int x, int y) = 0;

  // Combines the block of the source at (xo, yo) onto this canvas at (x, y).
  virtual void CopiarBloque(int x, int y, int ancho, int alto, Lienzo& origen, int xo, int yo,
                            OperacionBloque operacion) = 0;

  // A picture unscaled with its top-left pixel at (x, y), and one stretched over the box
  // (x1, y1) to (x2, y2) taken normalised, right and bottom edges outside; each box pixel takes
  // the picture pixel under its top-left corner. Pen and brush are not used.
  virtual void DibujarImagen(int x, int y, const imagen_lienzo& imagen) = 0;
  virtual void EstirarImagen(int x1, int y1, int x2, int y2, const imagen_lienzo& imagen) = 0;

 protected:
  punto_lienzo pos_;
};

inline lapiz_solido_temporal::lapiz_solido_temporal(Lienzo& c, TColor color, int ancho)
    : c_(c), antes_(c.lapiz) {
  c.lapiz.color = color;
  c.lapiz.ancho = ancho;
  c.lapiz.estilo = LAPIZ_SOLIDO;
}
inline lapiz_solido_temporal::~lapiz_solido_temporal() { c_.lapiz = antes_; }
