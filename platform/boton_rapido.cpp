// Speed buttons on Qt tool buttons; the group rule is ours, so it holds without Qt's groups.
#include "platform/boton_rapido.h"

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
  FijarDown(true);
  if (OnClick) OnClick();
}
