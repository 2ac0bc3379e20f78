// The print panel: a printed page placed over the whole plane in miniature, its magnification,
// the plane size and the number of copies.
#ifndef ZOLT_WINDOWS_IMPRPAN_H
#define ZOLT_WINDOWS_IMPRPAN_H

#include <QDialog>
#include <QPoint>
#include <memory>

#include "model/geometria.h"
#include "platform/impresora.h"
#include "windows/miniatura_plano.h"

class LienzoQImage;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;
class QSpinBox;

class TV_imp : public QDialog {
  Q_OBJECT

 public:
  explicit TV_imp(QWidget* dueno);
  ~TV_imp() override;

  void FormShow();
  void TrackBar1Change();
  void TrackBar2Change();
  void bot_opcClick();
  void bot_printClick();
  void FormMouseDown(int x, int y);
  void FormMouseMove(int x, int y);
  void FormMouseUp();
  void FormClose();

  // The page size in world units for the current paper and magnification.
  void CalcularPagina();
  // The copies in Ed_ncop: 1 with n (at least 1); 0 when the text is not a whole number.
  int LeerCopias(int& n) const;

  QFrame* Bevel1 = nullptr;
  QLabel *Lab_ncop = nullptr, *Label1 = nullptr, *Label2 = nullptr;
  QLineEdit* Ed_ncop = nullptr;
  QSpinBox* UD_ncop = nullptr;
  QPushButton *bot_print = nullptr, *bot_opc = nullptr, *bot_cancel = nullptr;
  QSlider *TrackBar1 = nullptr, *TrackBar2 = nullptr;

  // The panel's state.
  vista_guardada guardada;
  punto_mundo ancla;   // the page's top-left in the world
  int px = 0, py = 0;  // and in the miniature
  double f = 0.25;     // millimetres of paper per world unit
  int W = 0, H = 0;    // the page in world units
  pagina_impresora pagina;
  std::unique_ptr<LienzoQImage> plano, miniatura;
  bool arrastrando = false;
  QPoint pulsado;
  int px_pulsado = 0, py_pulsado = 0;

 protected:
  void showEvent(QShowEvent* e) override;
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void done(int r) override;

 private:
  void Componer();
  bool abierto_ = false;
};

// The panel while it is open; null otherwise.
extern TV_imp* V_imp;

#endif
