// The point-by-coordinates window: points on coordinate axes given by rectangular or polar
// coordinates typed as constant expressions, or the coordinates of one such point edited.
#ifndef ZOLT_WINDOWS_PUNCOORD_H
#define ZOLT_WINDOWS_PUNCOORD_H

#include <QDialog>
#include <cstdint>

#include "model/elementos.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class TV_puncoord : public QDialog {
 public:
  // The point to edit, or null for new points on the axes the construction request holds.
  TV_puncoord(QWidget* dueno, elem* punto);
  ~TV_puncoord() override;

  void B_repClick();
  void FormKeyPress(int tecla);
  void RB_polEnter();
  void RB_recEnter();
  void Ed_cxChange();
  void Ed_cyChange();

  elem* elemento = nullptr;
  int32_t editado_x = 0, editado_y = 0;
  int32_t puntos_hechos = 0;
  // The axes new points go on: the request's, or the edited point's own, kept across presses
  // (the factory clears the request). Null until the first new point looks them up.
  elem* ejes_elegidos = nullptr;

  QRadioButton *RB_rec = nullptr, *RB_pol = nullptr;
  QLineEdit *Ed_cx = nullptr, *Ed_cy = nullptr;
  QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Lab_gr = nullptr;
  QPushButton *B_rep = nullptr, *B_ok = nullptr;

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;
  void showEvent(QShowEvent* e) override;
  void hideEvent(QHideEvent* e) override;

 private:
  bool tecla(QKeyEvent* e);
};

// The window while it is open, else null.
extern TV_puncoord* V_puncoord;

// Polar coordinates, the angle in degrees whatever the document's unit, as x and y.
void polares_a_rectangulares(double r, double grados, double& x, double& y);

#endif
