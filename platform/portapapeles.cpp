#include "platform/portapapeles.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>

namespace {

std::function<int()>& respondedor() {
  static std::function<int()> r;
  return r;
}

}  // namespace

int portapapeles_tiene_bitmap() {
  if (respondedor()) return respondedor()() ? 1 : 0;
  const QClipboard* c = QGuiApplication::clipboard();
  if (!c) return 0;
  const QMimeData* m = c->mimeData();
  if (!m || !m->hasImage()) return 0;
  // What another program put there is checked before it is offered.
  const QImage img = c->image();
  return !img.isNull() && img.width() > 0 && img.height() > 0 ? 1 : 0;
}

void fijar_respondedor_portapapeles(std::function<int()> r) { respondedor() = std::move(r); }

void portapapeles_poner_texto(const std::string& texto) {
  if (QClipboard* c = QGuiApplication::clipboard()) c->setText(QString::fromStdString(texto));
}
