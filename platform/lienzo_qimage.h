// LienzoQImage: the canvas on a 32-bit QImage, with the old window system's pixel rules.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>
#include <memory>
#include <string>
#include <vector>

#include "platform/lienzo.h"

class QPainter;

// The installed family for a face name of the old system ("Arial" -> "Liberation Sans");
// unknown names are passed as they are.
QString familia_de_fuente(const std::string& nombre);
// The Qt font for a canvas font: mapped family, pixel size at 96 dpi, no antialiasing, no
// kerning. The colour is not part of it.
QFont fuente_qt(const fuente_lienzo& f, int puntos_por_pulgada = PIXELES_POR_PULGADA_LIENZO);
// 0x00BBGGRR to an opaque 0xFFRRGGBB and back. Negative values (system colours of the old
// system) map through a small table of the classic scheme.
QRgb rgb_de_color(TColor c);
TColor color_de_rgb(QRgb c);

// Lines, outlines, fills and block copies are rasterised here into runs of pixels written
// straight into the image, so every rule holds to the pixel, each pixel of one call is
// changed once (XOR twice restores) and the alpha byte stays 0xFF. Text is drawn by one
// QPainter kept open on the image; it is ended whenever the image is handed out (Imagen),
// resized or destroyed.
class LienzoQImage : public Lienzo {
 public:
  explicit LienzoQImage(int ancho = 0, int alto = 0, TColor fondo = 0xFFFFFF);
  ~LienzoQImage() override;

  using Lienzo::Polygon;
  using Lienzo::Polyline;

  // The image (Format_RGB32), with any text painting finished; for the window's paint handler
  // and for tests.
  QImage& Imagen();
  // New size; what fits is kept at the top left, the rest is filled in the colour.
  void Redimensionar(int ancho, int alto, TColor fondo = 0xFFFFFF);

  int Ancho() const override { return img_.width(); }
  int Alto() const override { return img_.height(); }

  void MoveTo(int x, int y) override;
  void LineTo(int x, int y) override;
  void Rectangle(int x1, int y1, int x2, int y2) override;
  void FillRect(int x1, int y1, int x2, int y2) override;
  void Ellipse(int x1, int y1, int x2, int y2) override;
  void Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) override;
  void Polygon(std::span<const punto_lienzo> puntos) override;
  void Polyline(std::span<const punto_lienzo> puntos) override;
  void TextOut(int x, int y, const std::string& texto) override;
  tamano_texto TextExtent(const std::string& texto) override;
  void SetPixel(int x, int y, TColor color) override;
  TColor GetPixel(int x, int y) override;
  void CopiarBloque(int x, int y, int ancho, int alto, Lienzo& origen, int xo, int yo,
                    OperacionBloque operacion) override;
  void DibujarImagen(int x, int y, const imagen_lienzo& imagen) override;
  void EstirarImagen(int x1, int y1, int x2, int y2, const imagen_lienzo& imagen) override;
  int PuntosPorPulgada() const override { return puntos_por_pulgada; }
  bool AdmiteClaves() const override { return true; }
  uint32_t* FilaCruda(int y) override;

  // A printer's page canvas says its own resolution here.
  int puntos_por_pulgada = PIXELES_POR_PULGADA_LIENZO;

 private:
  void TerminarPintor();
  QPainter& Pintor();
  const QFont& FuenteActual();
  int AnchoTexto(const std::string& texto, const QString& s);
  void TextoConClaves(int x, int y, const QString& s, const QFont& f, int w, int h);

  struct Memoria;
  std::unique_ptr<Memoria> mem_;
  QImage img_;
  std::unique_ptr<QPainter> pintor_;
  fuente_lienzo fuente_hecha_;  // the canvas font fuente_qt_ was made from
  int ppp_hecha_ = 0;           // and the resolution
  QFont fuente_qt_;
  bool fuente_valida_ = false;
};
