// LienzoGrabador: a canvas that records every drawing call in order, for tests of what was drawn.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/lienzo.h"

enum TipoLlamadaLienzo {
  LLAMADA_MOVE_TO,
  LLAMADA_LINE_TO,
  LLAMADA_RECTANGLE,
  LLAMADA_FILL_RECT,
  LLAMADA_ELLIPSE,
  LLAMADA_ARC,
  LLAMADA_POLYGON,
  LLAMADA_POLYLINE,
  LLAMADA_TEXT_OUT,
  LLAMADA_SET_PIXEL,
  LLAMADA_COPIAR_BLOQUE,
  LLAMADA_IMAGEN,
  LLAMADA_IMAGEN_ESTIRADA,
  // Queries, recorded only when registrar_consultas is set.
  LLAMADA_TEXT_EXTENT,
  LLAMADA_GET_PIXEL,
};

inline const char* nombre_llamada(TipoLlamadaLienzo t) {
  switch (t) {
    case LLAMADA_MOVE_TO: return "MoveTo";
    case LLAMADA_LINE_TO: return "LineTo";
    case LLAMADA_RECTANGLE: return "Rectangle";
    case LLAMADA_FILL_RECT: return "FillRect";
    case LLAMADA_ELLIPSE: return "Ellipse";
    case LLAMADA_ARC: return "Arc";
    case LLAMADA_POLYGON: return "Polygon";
    case LLAMADA_POLYLINE: return "Polyline";
    case LLAMADA_TEXT_OUT: return "TextOut";
    case LLAMADA_SET_PIXEL: return "SetPixel";
    case LLAMADA_COPIAR_BLOQUE: return "CopiarBloque";
    case LLAMADA_IMAGEN: return "DibujarImagen";
    case LLAMADA_IMAGEN_ESTIRADA: return "EstirarImagen";
    case LLAMADA_TEXT_EXTENT: return "TextExtent";
    case LLAMADA_GET_PIXEL: return "GetPixel";
  }
  return "?";
}

// One recorded call: its integer arguments in the order of the call (for CopiarBloque the
// operation last; for SetPixel the colour last; for pictures the picture's width and height
// last), the points of Polygon and Polyline, the text,
// the source canvas of a block copy, and the pen, brush and font at the time of the call.
struct llamada_lienzo {
  TipoLlamadaLienzo tipo = LLAMADA_MOVE_TO;
  std::vector<int> enteros;
  std::vector<punto_lienzo> puntos;
  std::string texto;
  const Lienzo* origen = nullptr;
  lapiz_lienzo lapiz;
  pincel_lienzo pincel;
  fuente_lienzo fuente;
};

// A short line such as "LineTo 4 0" or "TextOut 1 2 \"abc\"" (state left out).
inline std::string describir_llamada(const llamada_lienzo& l) {
  std::string s = nombre_llamada(l.tipo);
  for (int v : l.enteros) s += " " + std::to_string(v);
  for (const punto_lienzo& p : l.puntos)
    s += " (" + std::to_string(p.x) + "," + std::to_string(p.y) + ")";
  if (l.tipo == LLAMADA_TEXT_OUT || l.tipo == LLAMADA_TEXT_EXTENT) s += " \"" + l.texto + "\"";
  return s;
}

class LienzoGrabador : public Lienzo {
 public:
  // Measured text: 7 pixels per byte of UTF-8 text that starts a character, 16 high.
  static constexpr int ANCHO_CARACTER = 7;
  static constexpr int ALTO_TEXTO = 16;

  explicit LienzoGrabador(int ancho = 640, int alto = 480) : ancho_(ancho), alto_(alto) {}

  using Lienzo::Polygon;
  using Lienzo::Polyline;

  bool registrar_consultas = false;  // record TextExtent and GetPixel too
  TColor color_inicial = 0xFFFFFF;   // what GetPixel gives where nothing was set

  const std::vector<llamada_lienzo>& Llamadas() const { return llamadas_; }
  std::vector<std::string> Descripciones() const {
    std::vector<std::string> v;
    for (const llamada_lienzo& l : llamadas_) v.push_back(describir_llamada(l));
    return v;
  }
  int Contar(TipoLlamadaLienzo t) const {
    int n = 0;
    for (const llamada_lienzo& l : llamadas_) n += l.tipo == t;
    return n;
  }
  void Vaciar() { llamadas_.clear(); }

  int Ancho() const override { return ancho_; }
  int Alto() const override { return alto_; }

  void MoveTo(int x, int y) override {
    Grabar(LLAMADA_MOVE_TO, {x, y});
    pos_ = {x, y};
  }
  void LineTo(int x, int y) override {
    Grabar(LLAMADA_LINE_TO, {x, y});
    pos_ = {x, y};
  }
  void Rectangle(int x1, int y1, int x2, int y2) override {
    Grabar(LLAMADA_RECTANGLE, {x1, y1, x2, y2});
  }
  void FillRect(int x1, int y1, int x2, int y2) override {
    Grabar(LLAMADA_FILL_RECT, {x1, y1, x2, y2});
  }
  void Ellipse(int x1, int y1, int x2, int y2) override {
    Grabar(LLAMADA_ELLIPSE, {x1, y1, x2, y2});
  }
  void Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) override {
    Grabar(LLAMADA_ARC, {x1, y1, x2, y2, x3, y3, x4, y4});
  }
  void Polygon(std::span<const punto_lienzo> p) override {
    Grabar(LLAMADA_POLYGON, {}).puntos.assign(p.begin(), p.end());
  }
  void Polyline(std::span<const punto_lienzo> p) override {
    Grabar(LLAMADA_POLYLINE, {}).puntos.assign(p.begin(), p.end());
  }
  void TextOut(int x, int y, const std::string& texto) override {
    Grabar(LLAMADA_TEXT_OUT, {x, y}).texto = texto;
  }
  tamano_texto TextExtent(const std::string& texto) override {
    if (registrar_consultas) Grabar(LLAMADA_TEXT_EXTENT, {}).texto = texto;
    int n = 0;
    for (unsigned char c : texto) n += (c & 0xC0) != 0x80;
    return {n * ANCHO_CARACTER, ALTO_TEXTO};
  }
  void SetPixel(int x, int y, TColor color) override {
    Grabar(LLAMADA_SET_PIXEL, {x, y, color});
    if (x >= 0 && y >= 0 && x < ancho_ && y < alto_) pixeles_[{x, y}] = color;
  }
  TColor GetPixel(int x, int y) override {
    if (registrar_consultas) Grabar(LLAMADA_GET_PIXEL, {x, y});
    if (x < 0 || y < 0 || x >= ancho_ || y >= alto_) return -1;
    auto i = pixeles_.find({x, y});
    return i == pixeles_.end() ? color_inicial : i->second;
  }
  void CopiarBloque(int x, int y, int ancho, int alto, Lienzo& origen, int xo, int yo,
                    OperacionBloque operacion) override {
    Grabar(LLAMADA_COPIAR_BLOQUE, {x, y, ancho, alto, xo, yo, int(operacion)}).origen = &origen;
  }
  void DibujarImagen(int x, int y, const imagen_lienzo& i) override {
    Grabar(LLAMADA_IMAGEN, {x, y, i.ancho, i.alto});
  }
  void EstirarImagen(int x1, int y1, int x2, int y2, const imagen_lienzo& i) override {
    Grabar(LLAMADA_IMAGEN_ESTIRADA, {x1, y1, x2, y2, i.ancho, i.alto});
  }
  int PuntosPorPulgada() const override { return puntos_por_pulgada; }

  int puntos_por_pulgada = PIXELES_POR_PULGADA_LIENZO;

 private:
  llamada_lienzo& Grabar(TipoLlamadaLienzo tipo, std::initializer_list<int> enteros) {
    llamada_lienzo& l = llamadas_.emplace_back();
    l.tipo = tipo;
    l.enteros = enteros;
    l.lapiz = lapiz;
    l.pincel = pincel;
    l.fuente = fuente;
    return l;
  }

  int ancho_;
  int alto_;
  std::vector<llamada_lienzo> llamadas_;
  std::map<std::pair<int, int>, TColor> pixeles_;
};
