// Speed buttons: tool buttons that stay down, one at a time in each group of a window.
#ifndef ZOLT_PLATFORM_BOTON_RAPIDO_H
#define ZOLT_PLATFORM_BOTON_RAPIDO_H

#include <QToolButton>
#include <functional>

class BotonRapido : public QToolButton {
  Q_OBJECT

 public:
  BotonRapido(QWidget* padre, int grupo);
  ~BotonRapido() override;

  int Grupo() const { return grupo_; }
  bool Down() const { return abajo_; }
  // Down releases the other buttons of the group in the same window; a button may also be
  // put up, so pressing one down and at once up leaves its whole group released.
  void FijarDown(bool abajo);
  // As a user's click: the button goes down and OnClick runs.
  void Click();
  // A toggle: a click on the button while down puts it up.
  bool permitir_todos_arriba = false;

  std::function<void()> OnClick;
  // The mouse on the button, in its own coordinates (left button 0, right 1, middle 2).
  std::function<void(int boton, int x, int y)> OnMouseDown;
  std::function<void(int x, int y)> OnMouseMove;
  std::function<void(int boton, int x, int y)> OnMouseUp;

 protected:
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;

 private:
  int grupo_;
  bool abajo_ = false;
};

#endif
