/*
 * Keeps which screen counts as the measured one and tells listeners when its size may have
 * changed. An imposed size wins, then the followed window's screen, then the primary one. Qt's
 * screen signals and the setters end in avisar(), which passes no size, so a listener asks
 * tamano_pantalla() again. Tooltips are set up apart, through a proxy style and a palette.
 */
#include "platform/pantalla.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPalette>
#include <QPointer>
#include <QProxyStyle>
#include <QScreen>
#include <QToolTip>
#include <QWidget>
#include <QWindow>
#include <vector>

namespace {

// A default QSize is -1 by -1, so isValid() is false and nothing is imposed at start.
QSize g_prueba;
// The followed window's screen, and its native window already followed.
QPointer<QScreen> g_pantalla;
QPointer<QWindow> g_ventana_seguida;

struct oyente {
  QPointer<QObject> contexto;
  std::function<void()> aviso;
};
std::vector<oyente>& oyentes() {
  static std::vector<oyente> v;
  return v;
}

void avisar() {
  auto& v = oyentes();
  std::erase_if(v, [](const oyente& o) { return !o.contexto; });
  // A listener may add another while it runs.
  const std::vector<oyente> copia = v;
  // Tested again in the loop: an earlier listener may have destroyed this one's contexto.
  for (const oyente& o : copia)
    if (o.contexto) o.aviso();
}

class EstiloIndicaciones : public QProxyStyle {
 public:
  int styleHint(StyleHint h, const QStyleOption* o, const QWidget* w,
                QStyleHintReturn* r) const override {
    if (h == SH_ToolTip_WakeUpDelay) return 400;
    if (h == SH_ToolTip_FallAsleepDelay) return 10000;
    return QProxyStyle::styleHint(h, o, w, r);
  }
};

}  // namespace

QSize tamano_pantalla() {
  if (g_prueba.isValid()) return g_prueba;
  const QScreen* s = g_pantalla ? g_pantalla.data() : QGuiApplication::primaryScreen();
  return s ? s->size() : QSize(1024, 768);
}

void fijar_tamano_pantalla_prueba(QSize tamano) {
  g_prueba = tamano;
  avisar();
}

void al_cambiar_pantalla(QObject* contexto, std::function<void()> aviso) {
  if (!contexto) return;
  auto conectar = [contexto](QScreen* s) {
    QObject::connect(s, &QScreen::geometryChanged, contexto, [] { avisar(); });
  };
  for (QScreen* s : QGuiApplication::screens()) conectar(s);
  QObject::connect(qApp, &QGuiApplication::screenAdded, contexto, conectar);
  QObject::connect(qApp, &QGuiApplication::primaryScreenChanged, contexto, [] { avisar(); });
  oyentes().push_back({contexto, std::move(aviso)});
}

void seguir_pantalla_de(QWidget* ventana) {
  QWindow* w = ventana ? ventana->windowHandle() : nullptr;
  if (!w || w == g_ventana_seguida) return;
  g_ventana_seguida = w;
  // The screen measured until now, found as tamano_pantalla() finds it: following a first window
  // that lies on the primary screen therefore notifies nobody.
  const QScreen* antes = g_pantalla ? g_pantalla.data() : QGuiApplication::primaryScreen();
  g_pantalla = w->screen();
  QObject::connect(w, &QWindow::screenChanged, w, [](QScreen* s) {
    g_pantalla = s;
    avisar();
  });
  if (g_pantalla != antes) avisar();
}

void preparar_indicaciones() {
  if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return;
  // QApplication takes ownership of the style.
  QApplication::setStyle(new EstiloIndicaciones);
  QPalette p = QToolTip::palette();
  p.setColor(QPalette::ToolTipBase, QColor(0, 255, 255));
  p.setColor(QPalette::ToolTipText, Qt::black);
  QToolTip::setPalette(p);
}
