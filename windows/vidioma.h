// The language choice dialog: a list of the language files' names, OK and Cancel.
#ifndef ZOLT_WINDOWS_VIDIOMA_H
#define ZOLT_WINDOWS_VIDIOMA_H

#include <QDialog>

class QKeyEvent;
class QListWidget;
class QPushButton;

class TV_selidioma : public QDialog {
  Q_OBJECT

 public:
  // Modal results, as the old form gave them.
  enum : int { RESULTADO_NINGUNO = 0, RESULTADO_ACEPTAR = 1, RESULTADO_CANCELAR = 2 };

  explicit TV_selidioma(QWidget* dueno);

  // OK: closes with 1 only while an item is selected; otherwise the dialog stays open.
  void Button1Click();
  // Esc cancels (2); Enter accepts (1) while an item is selected.
  void FormKeyPress(int tecla);

  QListWidget* ListBox1 = nullptr;
  QPushButton* Button1 = nullptr;
  QPushButton* Button2 = nullptr;

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  // Esc and Enter, wherever the focus is: true when handled.
  bool tecla(QKeyEvent* e);
};

#endif
