// The colour-scale dialog of a parametric colour.
#ifndef ZOLT_WINDOWS_FCOLPAR_H
#define ZOLT_WINDOWS_FCOLPAR_H

#include <QDialog>
#include <cstdint>

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QScrollBar;

// Modal use: run it, and read escala when the result is 1. The strips are painted again with each
// paint of the dialog.
class TVcolpar : public QDialog {
  Q_OBJECT

 public:
  explicit TVcolpar(QWidget* dueno);

  void SB1Change();
  void BokClick();
  // The scale a strip shows: 1, 2, or SB1's position.
  int32_t EscalaDeTira(int tira) const;

  QGroupBox* GroupBox1 = nullptr;
  QRadioButton *RB1 = nullptr, *RB2 = nullptr, *RB3 = nullptr;
  QLabel *Image1 = nullptr, *Image2 = nullptr, *Image3 = nullptr;
  QScrollBar* SB1 = nullptr;
  QPushButton *Bok = nullptr, *Bcancel = nullptr;
  // The chosen scale, written by BokClick alone: 1 or 2 for the fixed strips, 3 to 100 from SB1.
  int32_t escala = 1;

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  void PintarTira(QLabel* imagen, int32_t escala_tira);
};

#endif
