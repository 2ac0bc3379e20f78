// A step run inside a modal window's own loop: posted before the window opens, it waits for
// the window, acts on it, and closes it if the step left it open so a failing test cannot hang.
#ifndef ZOLT_TESTS_MODAL_PRUEBA_H
#define ZOLT_TESTS_MODAL_PRUEBA_H

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

template <class T>
void en_la_ventana(std::function<void(T&)> paso, int intentos = 50) {
  QTimer::singleShot(0, [paso = std::move(paso), intentos] {
    auto* w = dynamic_cast<T*>(QApplication::activeModalWidget());
    if (!w) {
      if (intentos > 0) {
        en_la_ventana<T>(paso, intentos - 1);
      } else {
        ADD_FAILURE() << "the modal window did not open";
      }
      return;
    }
    // Keys and focus changes go where a user's would.
    w->activateWindow();
    if (!QTest::qWaitForWindowActive(w)) ADD_FAILURE() << "the modal window is not active";
    paso(*w);
    if (w->isVisible()) {
      ADD_FAILURE() << "the step left the window open";
      w->done(0);
    }
  });
}

// The step run inside the modal window that abrir opens; a failure when it never ran.
template <class T>
void abrir_en_la_ventana(const std::function<void()>& abrir, std::function<void(T&)> paso) {
  bool visto = false;
  en_la_ventana<T>([&visto, paso = std::move(paso)](T& w) {
    visto = true;
    paso(w);
  });
  abrir();
  EXPECT_TRUE(visto) << "the window did not open";
}

#endif
