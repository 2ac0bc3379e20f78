// The program's cursors: each drawn as a 32 x 32 picture with its hot spot.
#include "platform/cursores.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <array>
#include <cstring>
#include <optional>

namespace {

// Draws each cursor at run time from a base shape plus an optional letter or sign, and keeps the
// result in this table under its number. Registration looks the name up in the fixed list of
// drawings and fills a slot; lookups then read the slot and fall back to the arrow while it is
// empty. Numbers start at 1, so slot 0 stays unused. The wait cursor is separate and goes through
// Qt's override stack.
std::array<std::optional<QCursor>, NUM_CURSORES + 1> g_tabla;

enum forma_base { BASE_CRUZ, BASE_FLECHA, BASE_MANO };

struct dibujo_cursor {
  const char* nombre;
  forma_base base;
  const char* emblema;  // a short mark beside the base
  bool cerrada;         // the hand closed, as when holding
};

constexpr dibujo_cursor kDibujos[] = {
    {"CON", BASE_CRUZ, "", false},         {"ARRCON", BASE_MANO, "", true},
    {"ARR", BASE_MANO, "", false},         {"SELEC", BASE_FLECHA, "", false},
    {"INTERR", BASE_FLECHA, "?", false},   {"COLFOR", BASE_FLECHA, "C", false},
    {"VERNOVER", BASE_FLECHA, "V", false}, {"TXT", BASE_CRUZ, "T", false},
    {"EDIT", BASE_FLECHA, "E", false},     {"SELARR", BASE_FLECHA, "+", false},
    {"ELIM", BASE_FLECHA, "X", false},     {"MANOI", BASE_MANO, "", false},
    {"ANIM", BASE_FLECHA, "A", false},     {"ZOOM", BASE_CRUZ, "Z", false},
    {"BOTON", BASE_CRUZ, "B", false},      {"TABLA", BASE_FLECHA, "#", false},
    {"BITMAP", BASE_CRUZ, "P", false},     {"TRAZA", BASE_FLECHA, "~", false},
    {"REDEF", BASE_CRUZ, "L", false},      {"COMPROB", BASE_FLECHA, "=", false},
    {"RELLENO", BASE_FLECHA, "R", false},  {"FUENTE", BASE_FLECHA, "F", false},
    {"MACINI", BASE_FLECHA, "I", false},   {"MACFIN", BASE_FLECHA, "M", false},
};

// Black strokes with a white rim, so the cursor shows on any background.
void trazo(QPainter& p, const QPainterPath& c) {
  // The wide white pass must come first: the thin black one then covers its middle and leaves a
  // rim one pixel wide on each side.
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(c);
  p.setPen(QPen(Qt::black, 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(c);
}

QCursor dibujar(const dibujo_cursor& d) {
  QPixmap img(32, 32);
  img.fill(Qt::transparent);
  QPainter p(&img);
  QPoint punta(0, 0);
  switch (d.base) {
    case BASE_CRUZ: {
      QPainterPath c;
      c.moveTo(10, 1);
      c.lineTo(10, 19);
      c.moveTo(1, 10);
      c.lineTo(19, 10);
      trazo(p, c);
      // The hot spot is the crossing of the two strokes, so clicks land where the lines meet.
      punta = QPoint(10, 10);
      break;
    }
    case BASE_FLECHA: {
      const QPolygon f({{1, 1}, {1, 17}, {5, 13}, {8, 20}, {10, 19}, {7, 12}, {12, 12}});
      p.setPen(QPen(Qt::black, 1));
      p.setBrush(Qt::white);
      p.drawPolygon(f);
      punta = QPoint(1, 1);
      break;
    }
    case BASE_MANO: {
      p.setPen(QPen(Qt::black, 1));
      p.setBrush(Qt::white);
      p.drawRoundedRect(QRect(5, d.cerrada ? 9 : 11, 13, 10), 3, 3);
      // Open fingers start at y = 2 and are 11 high; closed ones start at y = 7 and are 6 high.
      // Both end at the same row, overlapping the palm.
      const int alto = d.cerrada ? 4 : 9;
      for (int i = 0; i < 4; ++i) p.drawRoundedRect(QRect(5 + i * 3, 11 - alto, 3, alto + 2), 1, 1);
      p.drawRoundedRect(QRect(1, 13, 5, 3), 1, 1);
      punta = QPoint(10, 10);
      break;
    }
  }
  if (d.emblema[0]) {
    QFont f;
    f.setPixelSize(10);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    // The white copy lies one pixel right and down of the black one drawn next, which keeps the
    // mark legible on dark backgrounds.
    p.drawText(QRect(17, 17, 15, 15), Qt::AlignCenter, d.emblema);
    p.setPen(Qt::black);
    p.drawText(QRect(16, 16, 15, 15), Qt::AlignCenter, d.emblema);
  }
  // The painter has to let go of the pixmap before the cursor is made from it.
  p.end();
  return QCursor(img, punta.x(), punta.y());
}

}  // namespace

int cargar_cursor(int numero, const char* nombre) {
  if (numero < 1 || numero > NUM_CURSORES || !nombre) return 0;
  for (const dibujo_cursor& d : kDibujos)
    if (std::strcmp(d.nombre, nombre) == 0) {
      // Loading a number again replaces the cursor it had.
      g_tabla[size_t(numero)] = dibujar(d);
      return 1;
    }
  return 0;
}

QCursor cursor_de_numero(int numero) {
  if (numero >= 1 && numero <= NUM_CURSORES && g_tabla[size_t(numero)])
    return *g_tabla[size_t(numero)];
  return QCursor(Qt::ArrowCursor);
}

int cursor_registrado(int numero) {
  return numero >= 1 && numero <= NUM_CURSORES && g_tabla[size_t(numero)] ? 1 : 0;
}

// Qt stacks override cursors, so nested instances work as long as each push has its one pop.
cursor_espera::cursor_espera() { QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
cursor_espera::~cursor_espera() { QGuiApplication::restoreOverrideCursor(); }
