// The printer the program prints on, over Qt's printing: the set-up choice, else the system's
// default printer, else none; its printable page, and a job of whole-page pictures.
#ifndef ZOLT_PLATFORM_IMPRESORA_H
#define ZOLT_PLATFORM_IMPRESORA_H

#include <memory>
#include <string>

class QImage;
class QPainter;
class QPrinter;
class QWidget;

// Our page pictures are drawn at the printer's resolution, but never finer than this.
constexpr int MAX_PUNTOS_POR_PULGADA_PAGINA = 300;

// The printable rectangle of the current printer.
struct pagina_impresora {
  double ancho_mm = 0;
  double alto_mm = 0;
  int ancho_dispositivo = 0;  // device pixels
  int alto_dispositivo = 0;
  int resolucion = 0;  // the printer's dots per inch
  // The resolution our page picture uses, and its size in pixels at it.
  int resolucion_usada() const;
  int ancho_imagen() const;
  int alto_imagen() const;
};

// 1 with the current printer's page written; 0 when there is no printer.
int pagina_impresora_actual(pagina_impresora& p);

// The printer set-up dialog (printers, PDF file, paper). OK only stores the choice for the
// jobs that follow; 1 OK, 0 cancelled or no dialog could be shown.
int configurar_impresora(QWidget* dueno);

// One print job on the current printer. Each page is a picture scaled over the printable
// rectangle by one painter.
class trabajo_impresion {
 public:
  trabajo_impresion();
  ~trabajo_impresion();
  trabajo_impresion(const trabajo_impresion&) = delete;
  trabajo_impresion& operator=(const trabajo_impresion&) = delete;

  // 1 begun; 0 no printer or the device refused the job.
  int Empezar(const std::string& titulo);
  // Before every page but the first; 0 when the device refused.
  int NuevaPagina();
  void DibujarPagina(const QImage& pagina);
  // 1 when the job ended well.
  int Terminar();

 private:
  std::unique_ptr<QPainter> pintor_;
  bool bien_ = true;
};

// Test hook: a PDF printer of that file, resolution and paper (QPageSize id), zero margins,
// in place of every system printer; `ninguna` stands for a system without printers; `fallar`
// makes the next jobs fail to begin. Null gives the real printers back.
struct impresora_prueba {
  bool ninguna = false;
  std::string archivo_pdf;
  int resolucion = 150;
  int papel = -1;  // a QPageSize id; -1 for A4
  bool fallar = false;
};
void fijar_impresora_prueba(const impresora_prueba* p);
// The title of the last job begun (for tests).
std::string titulo_ultimo_trabajo();

#endif
