// The font options dialog: the four option fonts of the main window, each changed through the
// font dialog straight away; Cancel and Esc put back the fonts the dialog opened with.
#ifndef ZOLT_WINDOWS_OP_LETRA_H
#define ZOLT_WINDOWS_OP_LETRA_H

#include <QDialog>
#include <array>
#include <memory>

#include "model/elementos.h"

class QFrame;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class TForm1;
struct fuente_dialogo;

class TOp_fon : public QDialog {
  Q_OBJECT

 public:
  explicit TOp_fon(TForm1* dueno);
  ~TOp_fon() override;

  void ListBox1Click();
  // Takes the old system's key codes: 13 Enter, 37 to 40 the arrows.
  void ListBox1KeyDown(int tecla);
  void Label1Click();
  void AceptarClick();
  void CancelarClick();
  void FormKeyPress(char tecla);
  void FormClose();

  // The option font of a list position (0 to 3); null for any other.
  tFont* FuenteDePosicion(int posicion) const;

  QListWidget* ListBox1 = nullptr;
  QGroupBox* GroupBox1 = nullptr;
  QLabel* Label1 = nullptr;
  QFrame* Bevel1 = nullptr;
  QPushButton *Aceptar = nullptr, *Cancelar = nullptr;
  // The font dialog's font (largest size 72) and the four fonts as they were at creation;
  // both live until the window closes.
  std::unique_ptr<fuente_dialogo> FontDialog1;
  std::unique_ptr<std::array<tFont, 4>> copias;

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  // The close box keeps the fonts as they are now.
  void reject() override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void MostrarMuestra();
  TForm1* f_;
};

// The largest size the font dialog offers here.
constexpr int32_t MAX_TAMANO_FUENTE_OPCIONES = 72;

#endif
