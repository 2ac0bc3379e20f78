// The splash window shown while the program starts: 400 x 250, borderless, on top, its picture
// painted over the whole window. Until its timer fires the main window takes no input; the main
// window is never disabled, so the dialogs it shows while it starts stay usable.
#ifndef ZOLT_WINDOWS_P_INICIO_H
#define ZOLT_WINDOWS_P_INICIO_H

#include <QPixmap>
#include <QPointer>
#include <QWidget>

class QLabel;
class QTimer;

class TV_inicio : public QWidget {
 public:
  explicit TV_inicio(QWidget* principal = nullptr);
  ~TV_inicio() override;
  // The main window whose input waits for the timer.
  void FijarPrincipal(QWidget* principal);
  // Shows the window centred on the screen, on top.
  void Mostrar();
  // The time is over: the splash goes and the main window takes input.
  void Timer1Timer();
  bool EntradaBloqueada() const { return bloqueada_; }
  // Holds the picture; never shown itself.
  QLabel* Image1 = nullptr;
  QTimer* Timer1 = nullptr;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;
  void paintEvent(QPaintEvent* e) override;

 private:
  QPointer<QWidget> principal_;
  bool bloqueada_ = true;
};

// The splash window while it lives.
extern TV_inicio* V_inicio;

// The splash picture, drawn at the given size; without the title it is the figure alone.
QPixmap dibujo_presentacion(int ancho, int alto, bool con_titulo = true);

#endif
