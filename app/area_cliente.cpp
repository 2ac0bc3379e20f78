/*
 * Translates Qt mouse, paint and resize events into calls on the main window's Form handlers, so
 * the widget keeps no drawing state of its own. Buttons and modifier keys become the program's
 * constants and positions are rounded to whole pixels. The window pointer is used unchecked in
 * every handler, so it must outlive the events.
 */
#include "app/area_cliente.h"

#include <QMouseEvent>

#include "app/interaccion/interaccion.h"
#include "app/principal.h"

namespace {

// Any button other than right or middle counts as the left one.
int boton_de(Qt::MouseButton b) {
  if (b == Qt::RightButton) return BOTON_DERECHO;
  if (b == Qt::MiddleButton) return BOTON_CENTRAL;
  return BOTON_IZQUIERDO;
}

// The keys combine as bits: Shift with Ctrl gives TECLA_MAYUS | TECLA_CTRL.
int teclas_de(Qt::KeyboardModifiers m) {
  return (m & Qt::ShiftModifier ? TECLA_MAYUS : 0) | (m & Qt::ControlModifier ? TECLA_CTRL : 0) |
         (m & Qt::AltModifier ? TECLA_ALT : 0);
}

}  // namespace

AreaCliente::AreaCliente(TForm1* ventana) : QWidget(ventana), ventana_(ventana) {
  // Without tracking, Qt sends moves only while a button is held down.
  setMouseTracking(true);
  // The keys go to the window, whose handlers read them.
  setFocusPolicy(Qt::NoFocus);
}

// Qt gives a double click in place of the second press, so it arrives as FormDblClick followed
// by that press.
void AreaCliente::mousePressEvent(QMouseEvent* e) {
  const QPoint p = e->position().toPoint();
  ventana_->FormMouseDown(boton_de(e->button()), teclas_de(e->modifiers()), p.x(), p.y());
}

void AreaCliente::mouseMoveEvent(QMouseEvent* e) {
  const QPoint p = e->position().toPoint();
  ventana_->FormMouseMove(teclas_de(e->modifiers()), p.x(), p.y());
}

void AreaCliente::mouseReleaseEvent(QMouseEvent* e) {
  const QPoint p = e->position().toPoint();
  ventana_->FormMouseUp(boton_de(e->button()), teclas_de(e->modifiers()), p.x(), p.y());
}

void AreaCliente::mouseDoubleClickEvent(QMouseEvent* e) {
  const QPoint p = e->position().toPoint();
  ventana_->FormDblClick();
  ventana_->FormMouseDown(boton_de(e->button()), teclas_de(e->modifiers()), p.x(), p.y());
}

void AreaCliente::paintEvent(QPaintEvent*) { ventana_->FormPaint(); }

void AreaCliente::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  ventana_->FormResize();
}
