// The splash window shown while the program starts: blank for now, 400 x 250, borderless, on
// top. Until its timer fires the main window takes no input; the main window is never disabled,
// so the dialogs it shows while it starts stay usable.
#ifndef ZOLT_WINDOWS_INICIO_H
#define ZOLT_WINDOWS_INICIO_H

#include <QPointer>
#include <QWidget>

class QTimer;

class TV_inicio : public QWidget {
 public:
  explicit TV_inicio(QWidget* principal = nullptr);
  ~TV_inicio() override;
  // The main window whose input waits for the timer.
  void FijarPrincipal(QWidget* principal);
  // Shows the window centred on the screen, on top.
  void Mostrar();
  void Timer1Timer();
  bool EntradaBloqueada() const { return bloqueada_; }
  QTimer* Timer1 = nullptr;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  QPointer<QWidget> principal_;
  bool bloqueada_ = true;
};

#endif
