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

  std::function<void()> OnClick;

 private:
  int grupo_;
  bool abajo_ = false;
};

#endif
