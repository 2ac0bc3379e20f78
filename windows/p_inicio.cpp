/*
 * Draws the splash picture and holds back the main window's input until Timer1 fires. The
 * constructor renders the picture into the hidden Image1, which paintEvent copies to the window,
 * and installs the object as an event filter on the whole application. While bloqueada_ is set,
 * eventFilter swallows mouse, key, wheel and shortcut events meant for the main window. Timer1 is
 * set up here but not started, and Timer1Timer is what ends the block.
 */
#include "windows/p_inicio.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QScreen>
#include <QShortcut>
#include <QTimer>
#include <cmath>

TV_inicio* V_inicio = nullptr;

QPixmap dibujo_presentacion(int ancho, int alto, bool con_titulo) {
  QPixmap px(ancho, alto);
  QPainter p(&px);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient fondo(0, 0, 0, alto);
  fondo.setColorAt(0, QColor(16, 40, 96));
  fondo.setColorAt(1, QColor(4, 12, 40));
  p.fillRect(px.rect(), fondo);
  // A small construction: a triangle, its circumcircle and the perpendicular bisectors.
  const QPointF a(ancho * 0.16, alto * 0.78), b(ancho * 0.44, alto * 0.78),
      c(ancho * 0.25, alto * 0.36);
  // The circumcentre comes straight from the vertices; d is four times the triangle's signed area.
  // At 400 x 250 the vertices are (64, 195), (176, 195) and (100, 90), so d is -23520, o is about
  // (120, 155.5) and r about 68.5. A zero width or height would make d zero.
  const double d =
      2 * (a.x() * (b.y() - c.y()) + b.x() * (c.y() - a.y()) + c.x() * (a.y() - b.y()));
  const auto n2 = [](QPointF q) { return q.x() * q.x() + q.y() * q.y(); };
  const QPointF o(
      (n2(a) * (b.y() - c.y()) + n2(b) * (c.y() - a.y()) + n2(c) * (a.y() - b.y())) / d,
      (n2(a) * (c.x() - b.x()) + n2(b) * (a.x() - c.x()) + n2(c) * (b.x() - a.x())) / d);
  const double r = std::hypot(a.x() - o.x(), a.y() - o.y());
  p.setPen(QPen(QColor(90, 200, 255), 2));
  p.drawEllipse(o, r, r);
  p.setPen(QPen(QColor(255, 220, 90), 2));
  p.drawPolygon(QPolygonF({a, b, c}));
  p.setPen(QPen(QColor(160, 160, 200), 1, Qt::DashLine));
  // A perpendicular bisector crosses its side at the midpoint, so joining that to o draws it
  // without working out a slope.
  for (const auto& [u, v] : {std::pair{a, b}, std::pair{b, c}, std::pair{c, a}})
    p.drawLine(o, (u + v) / 2);
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  for (const QPointF& q : {a, b, c, o}) p.drawEllipse(q, 3.5, 3.5);
  if (!con_titulo) {
    // The painter must let go of the pixmap before the return value is made; its destructor would
    // run only afterwards.
    p.end();
    return px;
  }
  p.setPen(Qt::white);
  QFont titulo("Arial", 44, QFont::Bold);
  p.setFont(titulo);
  p.drawText(QRect(ancho / 2, alto / 5, ancho / 2 - 10, alto / 3), Qt::AlignCenter, "ZOLT");
  p.setFont(QFont("Arial", 11));
  p.setPen(QColor(200, 210, 240));
  p.drawText(QRect(ancho / 2, alto / 5 + alto / 3, ancho / 2 - 10, alto / 6), Qt::AlignCenter,
             QString::fromUtf8("Geometría dinámica"));
  p.end();
  return px;
}

TV_inicio::TV_inicio(QWidget* principal)
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
  setObjectName("V_inicio");
  setFixedSize(400, 250);
  Image1 = new QLabel(this);
  Image1->setObjectName("Image1");
  Image1->setGeometry(0, 0, 400, 250);
  Image1->setPixmap(dibujo_presentacion(400, 250));
  Image1->hide();
  V_inicio = this;
  Timer1 = new QTimer(this);
  Timer1->setInterval(500);
  Timer1->setSingleShot(false);
  connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
  qApp->installEventFilter(this);
  FijarPrincipal(principal);
}

TV_inicio::~TV_inicio() {
  // qApp is null if the splash outlives the application object.
  if (qApp) qApp->removeEventFilter(this);
  if (V_inicio == this) V_inicio = nullptr;
}

// The picture covers the whole window whenever it is painted.
void TV_inicio::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.drawPixmap(rect(), Image1->pixmap());
}

void TV_inicio::FijarPrincipal(QWidget* principal) { principal_ = principal; }

void TV_inicio::Mostrar() {
  if (const QScreen* s = QGuiApplication::primaryScreen())
    move(s->geometry().center() - rect().center());
  show();
  raise();
}

void TV_inicio::Timer1Timer() {
  Timer1->stop();
  hide();
  setEnabled(false);
  bloqueada_ = false;
  qApp->removeEventFilter(this);
}

namespace {

// The window an input event or a shortcut is for.
const QObject* ventana_de(QObject* o) {
  if (o->isWidgetType()) return static_cast<QWidget*>(o)->window();
  if (qobject_cast<QShortcut*>(o)) {
    auto* w = qobject_cast<QWidget*>(o->parent());
    return w ? w->window() : nullptr;
  }
  // The menu items' keys are the main window's.
  if (qobject_cast<QAction*>(o)) return nullptr;
  return o;
}

}  // namespace

bool TV_inicio::eventFilter(QObject* o, QEvent* e) {
  // principal_ is a QPointer: once the main window is destroyed it reads null and nothing is held.
  if (!bloqueada_ || !principal_) return false;
  switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Wheel:
    case QEvent::Shortcut: {
      // Only the main window waits: its dialogs are windows of their own.
      const QObject* w = ventana_de(o);
      // Returning true ends the event here. A shortcut with no window of its own counts as the
      // main window's and is held too.
      return w == principal_ || (!w && e->type() == QEvent::Shortcut);
    }
    default: return false;
  }
}
