// The step-by-step replay bar: the construction drawn up to one shown element at a time, and
// the construction cut back to the step shown.
#ifndef ZOLT_WINDOWS_PASOPASO_H
#define ZOLT_WINDOWS_PASOPASO_H

#include <QDialog>
#include <vector>

class QLabel;
class QPushButton;
class QSlider;
struct elem;

class TPaP : public QDialog {
  Q_OBJECT

 public:
  explicit TPaP(QWidget* dueno);

  void FormShow();
  // Draws the current step, makes its element blink and names it.
  void MostrarPaso();
  void B_PrimeroClick();
  void B_UnoatrasClick();
  void B_UnoadelClick();
  void B_UltimoClick();
  void TBChange();
  void AceptarClick();
  void FormClose();

  // The steps, built once at opening: nothing changes while the bar is open.
  std::vector<elem*> pasos;
  int actual = -1;  // index into pasos; TB shows actual + 1
  int n() const { return int(pasos.size()); }
  elem* Actual() const { return actual >= 0 && actual < n() ? pasos[size_t(actual)] : nullptr; }
  // How many times a step was drawn: one per action, TB's echo included.
  int pasos_mostrados = 0;

  QPushButton *B_Primero = nullptr, *B_Unoatras = nullptr, *B_Unoadel = nullptr,
              *B_Ultimo = nullptr, *Aceptar = nullptr, *Cancelar = nullptr;
  QLabel* Label1 = nullptr;
  QSlider* TB = nullptr;

  void done(int r) override;

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  void IrA(int indice);
  bool cerrado_ = false;
};

#endif
