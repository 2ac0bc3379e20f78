/*
 * Shows a splash window and holds back the main window's input until the first tick of a 500 ms
 * timer. A filter on the whole application receives the events, finds the window each is meant for
 * and swallows mouse, key, wheel and shortcut events of the main one. The tick hides the splash,
 * lifts the block and removes the filter.
 */
#include "windows/inicio.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QShortcut>
#include <QTimer>

TV_inicio::TV_inicio(QWidget* principal)
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
  setObjectName("V_inicio");
  setFixedSize(400, 250);
  Timer1 = new QTimer(this);
  Timer1->setInterval(500);
  Timer1->setSingleShot(false);
  connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
  qApp->installEventFilter(this);
  FijarPrincipal(principal);
}

TV_inicio::~TV_inicio() {
  // The application object may already be gone when this window is destroyed.
  if (qApp) qApp->removeEventFilter(this);
}

void TV_inicio::FijarPrincipal(QWidget* principal) { principal_ = principal; }

void TV_inicio::Mostrar() {
  if (const QScreen* s = QGuiApplication::primaryScreen())
    move(s->geometry().center() - rect().center());
  show();
  raise();
}

void TV_inicio::Timer1Timer() {
  // The timer repeats, so it is stopped by hand to tick once.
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
  // Other objects stand for themselves; not being widgets, they cannot match the main window.
  return o;
}

}  // namespace

bool TV_inicio::eventFilter(QObject* o, QEvent* e) {
  // Without a main window, not yet set or already destroyed, nothing is held back.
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
      // A shortcut with no window counts as the main window's; other input with none passes.
      return w == principal_ || (!w && e->type() == QEvent::Shortcut);
    }
    default: return false;
  }
}
