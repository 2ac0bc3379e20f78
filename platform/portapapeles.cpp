/*
 * Answers whether the clipboard holds a usable picture, and moves pictures and text across it. A
 * pasted picture goes from QClipboard as a QImage through bitmap_de_imagen(), which checks its
 * size and copies it row by row into TBitmap. The test responder replaces only the yes-or-no
 * question; reading and writing still go to the real clipboard.
 */
#include "platform/portapapeles.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>

#include "model/elementos.h"
#include "model/imagen.h"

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

// --- Pictures to and from the model's bitmaps ---

int bitmap_de_imagen(const QImage& img, TBitmap& b) {
  // Emptied first, so each early return leaves no old pixels behind.
  b = TBitmap{};
  if (img.isNull() || img.width() <= 0 || img.height() <= 0) return 0;
  // Checked before converting: a huge picture is refused without a copy of it.
  if (int64_t(img.width()) * img.height() > MAX_PIXELES_IMAGEN) return -1;
  const QImage q = img.convertToFormat(QImage::Format_RGB32);
  // A conversion that runs out of memory gives a null image.
  if (q.isNull()) return 0;
  b.ancho = q.width();
  b.alto = q.height();
  b.pixeles.resize(size_t(b.ancho) * size_t(b.alto));
  for (int y = 0; y < b.alto; ++y) {
    const QRgb* f = reinterpret_cast<const QRgb*>(q.constScanLine(y));
    // Rows lie end to end: with ancho 3, row 2 starts at index 6.
    uint32_t* s = b.pixeles.data() + size_t(y) * size_t(b.ancho);
    // Format_RGB32 keeps 0xFF in the top byte; the mask turns 0xFF102030 into 0x00102030.
    for (int x = 0; x < b.ancho; ++x) s[x] = f[x] & 0xFFFFFFu;
  }
  return 1;
}

int leer_bitmap_portapapeles(TBitmap& b) {
  b = TBitmap{};
  const QClipboard* c = QGuiApplication::clipboard();
  if (!c) return 0;
  const QMimeData* m = c->mimeData();
  if (!m || !m->hasImage()) return 0;
  return bitmap_de_imagen(c->image(), b);
}

void poner_imagen_portapapeles(const QImage& img) {
  if (QClipboard* c = QGuiApplication::clipboard()) c->setImage(img);
}

void portapapeles_poner_texto(const std::string& texto) {
  if (QClipboard* c = QGuiApplication::clipboard()) c->setText(QString::fromStdString(texto));
}
