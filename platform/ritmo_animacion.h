// The animation's pacing: a single-shot timer on the main thread, armed after each tick for
// what is left of the period since the tick began. No tick runs inside another and none pile
// up; input and paints are handled between ticks.
#ifndef ZOLT_PLATFORM_RITMO_ANIMACION_H
#define ZOLT_PLATFORM_RITMO_ANIMACION_H

#include <QObject>
#include <cstdint>
#include <functional>

class QTimer;

class ThreadAnim : public QObject {
  Q_OBJECT

 public:
  static constexpr int PERIODO_MS = 30;

  // Created suspended: nothing runs until Resume.
  explicit ThreadAnim(std::function<void()> paso, QObject* padre = nullptr);
  ~ThreadAnim() override;

  // A tick already running completes; the next one does not come.
  void Suspend();
  // Arms for what is left of the period since the last tick began.
  void Resume();
  // Stops for good: Resume does nothing afterwards.
  void Terminate();

  bool Suspended() const { return suspendido_; }
  bool Terminated() const { return terminado_; }

  // Milliseconds of a steady clock; tests replace it.
  std::function<int64_t()> reloj;

  // The timer, so tests can read its delay and fire it without waiting.
  QTimer* Temporizador() const { return temporizador_; }
  // What the timer runs: one tick unless suspended or terminated, then the re-arming.
  void Vencer();

 private:
  void Armar();

  std::function<void()> paso_;
  QTimer* temporizador_;
  bool suspendido_ = true;
  bool terminado_ = false;
  bool en_paso_ = false;
  bool hubo_paso_ = false;
  int64_t inicio_ultimo_ = 0;
};

#endif
