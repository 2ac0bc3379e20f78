/*
 * Runs a step function about every 30 ms from one single-shot timer. Resume() arms it, Vencer()
 * runs the step and arms it again, and Suspend() or Terminate() breaks the cycle. paso_ must not
 * delete the object, since Vencer() reads its members afterwards.
 */
#include "platform/ritmo_animacion.h"

#include <QTimer>
#include <algorithm>
#include <chrono>

ThreadAnim::ThreadAnim(std::function<void()> paso, QObject* padre)
    : QObject(padre), paso_(std::move(paso)), temporizador_(new QTimer(this)) {
  reloj = [] {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
  };
  temporizador_->setSingleShot(true);
  temporizador_->setTimerType(Qt::PreciseTimer);
  connect(temporizador_, &QTimer::timeout, this, [this] { Vencer(); });
}

ThreadAnim::~ThreadAnim() { Terminate(); }

void ThreadAnim::Suspend() {
  suspendido_ = true;
  temporizador_->stop();
}

void ThreadAnim::Resume() {
  if (terminado_) return;
  suspendido_ = false;
  // Inside a tick (a message box's loop) the tick re-arms itself when it ends.
  if (!en_paso_ && !temporizador_->isActive()) Armar();
}

void ThreadAnim::Terminate() {
  terminado_ = true;
  suspendido_ = true;
  temporizador_->stop();
}

void ThreadAnim::Armar() {
  int64_t resto = 0;
  // A step begun 12 ms ago leaves 18 ms; one begun 45 ms ago leaves 0; before any step the wait is
  // 0.
  if (hubo_paso_)
    resto = std::clamp<int64_t>(PERIODO_MS - (reloj() - inicio_ultimo_), 0, PERIODO_MS);
  temporizador_->start(static_cast<int>(resto));
}

void ThreadAnim::Vencer() {
  if (suspendido_ || terminado_ || en_paso_) return;
  inicio_ultimo_ = reloj();
  hubo_paso_ = true;
  en_paso_ = true;
  if (paso_) paso_();
  en_paso_ = false;
  // Looked at again because paso_ may have called Suspend() or Terminate().
  if (!suspendido_ && !terminado_) Armar();
}
