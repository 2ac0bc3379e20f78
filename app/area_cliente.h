// The main window's client area below its menu bar: the plane is painted here and its mouse
// events reach the window's handlers in client pixels.
#ifndef ZOLT_APP_AREA_CLIENTE_H
#define ZOLT_APP_AREA_CLIENTE_H

#include <QWidget>

class TForm1;

class AreaCliente : public QWidget {
  Q_OBJECT

 public:
  explicit AreaCliente(TForm1* ventana);

 protected:
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void paintEvent(QPaintEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  TForm1* ventana_;
};

#endif
