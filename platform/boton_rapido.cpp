// Speed buttons on Qt tool buttons; the group rule is ours, so it holds without Qt's groups.
#include "platform/boton_rapido.h"

#include <QMouseEvent>
#include <algorithm>
#include <vector>

namespace {
std::vector<BotonRapido*> g_botones;
}

BotonRapido::BotonRapido(QWidget* padre, int grupo) : QToolButton(padre), grupo_(grupo) {
  setCheckable(true);
  setAutoRaise(false);
  setFocusPolicy(Qt::NoFocus);
  g_botones.push_back(this);
  // Qt would toggle a checked button up on a second click; a speed button stays down.
  connect(this, &QToolButton::clicked, this, [this] { Click(); });
}

BotonRapido::~BotonRapido() {
  g_botones.erase(std::remove(g_botones.begin(), g_botones.end(), this), g_botones.end());
}

void BotonRapido::FijarDown(bool abajo) {
  if (abajo)
    for (BotonRapido* b : g_botones)
      if (b != this && b->grupo_ == grupo_ && b->window() == window() && b->abajo_) {
        b->abajo_ = false;
        b->setChecked(false);
      }
  abajo_ = abajo;
  setChecked(abajo);
}

void BotonRapido::Click() {
  FijarDown(permitir_todos_arriba ? !abajo_ : true);
  if (OnClick) OnClick();
}

namespace {
int boton_de(Qt::MouseButton b) { return b == Qt::RightButton ? 1 : b == Qt::MiddleButton ? 2 : 0; }
}  // namespace

void BotonRapido::mousePressEvent(QMouseEvent* e) {
  QToolButton::mousePressEvent(e);
  const QPoint p = e->position().toPoint();
  if (OnMouseDown) OnMouseDown(boton_de(e->button()), p.x(), p.y());
}

void BotonRapido::mouseMoveEvent(QMouseEvent* e) {
  QToolButton::mouseMoveEvent(e);
  const QPoint p = e->position().toPoint();
  if (OnMouseMove) OnMouseMove(p.x(), p.y());
}

void BotonRapido::mouseReleaseEvent(QMouseEvent* e) {
  const QPoint p = e->position().toPoint();
  // The release handler runs before the click it may turn into.
  if (OnMouseUp) OnMouseUp(boton_de(e->button()), p.x(), p.y());
  QToolButton::mouseReleaseEvent(e);
}
