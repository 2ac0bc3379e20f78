// The animation's pacing on a clock the test moves: no tick waits on real time.
#include "platform/ritmo_animacion.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>

namespace {

// A pacer whose ticks take the given time on the test's clock.
struct ritmo_de_prueba {
  int64_t ahora = 1000;
  int64_t duracion = 10;
  int pasos = 0;
  std::function<void()> durante;
  ThreadAnim hilo{[this] {
    ++pasos;
    ahora += duracion;
    if (durante) durante();
  }};
  ritmo_de_prueba() {
    hilo.reloj = [this] { return ahora; };
  }
  void vencer() {
    ASSERT_TRUE(hilo.Temporizador()->isActive());
    hilo.Temporizador()->stop();
    hilo.Vencer();
  }
};

class Contador : public QObject {
 public:
  int vistos = 0;
  bool event(QEvent* e) override {
    if (e->type() != QEvent::User) return QObject::event(e);
    ++vistos;
    return true;
  }
};

}  // namespace

TEST(RitmoAnimacion, CreadoSuspendidoNoPasa) {
  ritmo_de_prueba r;
  EXPECT_TRUE(r.hilo.Suspended());
  EXPECT_FALSE(r.hilo.Temporizador()->isActive());
  r.hilo.Vencer();
  EXPECT_EQ(r.pasos, 0);
}

TEST(RitmoAnimacion, RearmaConLoQueQuedaDelPeriodo) {
  struct caso {
    int64_t duracion;
    int esperado;
  };
  for (const caso c : {caso{10, 20}, caso{29, 1}, caso{30, 0}, caso{50, 0}}) {
    SCOPED_TRACE(c.duracion);
    ritmo_de_prueba r;
    r.duracion = c.duracion;
    r.hilo.Resume();
    EXPECT_EQ(r.hilo.Temporizador()->interval(), 0);  // no tick yet: at once
    r.vencer();
    r.vencer();
    EXPECT_EQ(r.pasos, 2);
    EXPECT_TRUE(r.hilo.Temporizador()->isSingleShot());
    EXPECT_EQ(r.hilo.Temporizador()->interval(), c.esperado);
  }
}

TEST(RitmoAnimacion, SuspenderReanudarYTerminar) {
  ritmo_de_prueba r;
  r.hilo.Resume();
  r.vencer();
  // Suspended inside a tick: the tick completes, the next one does not come.
  r.durante = [&] { r.hilo.Suspend(); };
  r.vencer();
  EXPECT_EQ(r.pasos, 2);
  EXPECT_FALSE(r.hilo.Temporizador()->isActive());
  r.hilo.Vencer();
  EXPECT_EQ(r.pasos, 2);
  // Resumed 5 ms after the last tick began: 25 are left.
  r.durante = nullptr;
  r.ahora += 5 - r.duracion;
  r.hilo.Resume();
  EXPECT_EQ(r.hilo.Temporizador()->interval(), 25);
  // Resumed inside a tick (a message box's loop): re-armed once, when the tick ends.
  r.durante = [&] {
    r.hilo.Resume();
    EXPECT_FALSE(r.hilo.Temporizador()->isActive());
  };
  r.vencer();
  EXPECT_TRUE(r.hilo.Temporizador()->isActive());
  r.hilo.Terminate();
  EXPECT_FALSE(r.hilo.Temporizador()->isActive());
  r.hilo.Resume();
  EXPECT_FALSE(r.hilo.Temporizador()->isActive());
  EXPECT_TRUE(r.hilo.Terminated());
}

TEST(RitmoAnimacion, NingunPasoDentroDeOtro) {
  ritmo_de_prueba r;
  int profundidad = 0, maxima = 0;
  r.durante = [&] {
    ++profundidad;
    maxima = std::max(maxima, profundidad);
    r.hilo.Vencer();  // a nested loop's timer cannot reach it
    --profundidad;
  };
  r.hilo.Resume();
  r.vencer();
  EXPECT_EQ(r.pasos, 1);
  EXPECT_EQ(maxima, 1);
}

TEST(RitmoAnimacion, LosEventosLleganEntrePasosQueSePasan) {
  ritmo_de_prueba r;
  r.duracion = 50;
  Contador c;
  int enviados = 0;
  r.durante = [&] {
    // What the previous tick posted was handled before this one.
    EXPECT_EQ(c.vistos, enviados);
    QCoreApplication::postEvent(&c, new QEvent(QEvent::User));
    ++enviados;
    if (r.pasos >= 20) r.hilo.Suspend();
  };
  r.hilo.Resume();
  for (int i = 0; i < 10000 && r.pasos < 20; ++i) QCoreApplication::processEvents();
  QCoreApplication::processEvents();
  EXPECT_EQ(r.pasos, 20);
  EXPECT_EQ(c.vistos, enviados);
}
