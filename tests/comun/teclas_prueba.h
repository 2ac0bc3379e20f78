// Typing into a line edit as a user would: focus, select all, delete, then the keys.
#ifndef ZOLT_TESTS_TECLAS_PRUEBA_H
#define ZOLT_TESTS_TECLAS_PRUEBA_H

#include <QLineEdit>
#include <QTest>

inline void escribir(QLineEdit* e, const char* texto) {
  e->setFocus();
  QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(e, Qt::Key_Delete);
  QTest::keyClicks(e, texto);
}

#endif
