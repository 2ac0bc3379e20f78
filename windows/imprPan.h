// The print panel: a printed page placed over the whole plane in miniature, its magnification,
// the plane size and the number of copies.
#ifndef ZOLT_WINDOWS_IMPRPAN_H
#define ZOLT_WINDOWS_IMPRPAN_H

#include "platform/impresora.h"
#include "windows/miniatura_plano.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;
class QSpinBox;

class TV_imp : public ventana_miniatura {
  Q_OBJECT

 public:
  explicit TV_imp(QWidget* dueno);
  ~TV_imp() override;

  void FormShow() override;
  void TrackBar1Change();
  void TrackBar2Change();
  void bot_opcClick();
  void bot_printClick();
  void FormMouseDown(int x, int y) override;
  void FormMouseMove(int x, int y) override;
  void FormClose() override;

  // The page size in world units for the current paper and magnification.
  void CalcularPagina();
  // The copies in Ed_ncop: 1 with n (at least 1); 0 when the text is not a whole number.
  int LeerCopias(int& n) const;

  QLabel *Lab_ncop = nullptr, *Label1 = nullptr, *Label2 = nullptr;
  QLineEdit* Ed_ncop = nullptr;
  QSpinBox* UD_ncop = nullptr;
  QPushButton *bot_print = nullptr, *bot_opc = nullptr, *bot_cancel = nullptr;
  QSlider *TrackBar1 = nullptr, *TrackBar2 = nullptr;

  // The panel's state; the miniature's rectangle is the page.
  double f = 0.25;     // millimetres of paper per world unit
  int W = 0, H = 0;    // the page in world units
  pagina_impresora pagina;

 private:
  void Componer();
};

// The panel while it is open; null otherwise.
extern TV_imp* V_imp;

#endif
