// Pop-up menus: a frameless pop-up window of flat buttons, one grid column per column break.
#include "platform/menu_emergente.h"

#include <QEventLoop>
#include <QFrame>
#include <QGridLayout>
#include <QPointer>
#include <QPushButton>
#include <QWidget>

namespace {
respondedor_menu g_respondedor_menu;

// Closing by a click outside the pop-up ends the wait too.
class VentanaMenu : public QWidget {
 public:
  explicit VentanaMenu(QWidget* dueno) : QWidget(dueno, Qt::Popup) {}
  QEventLoop* bucle = nullptr;

 protected:
  // A clicked button hides the window as well, so a choice and a dismissal both end the wait here.
  void hideEvent(QHideEvent* e) override {
    QWidget::hideEvent(e);
    if (bucle) bucle->quit();
  }
};

}  // namespace

void fijar_respondedor_menu(respondedor_menu r) { g_respondedor_menu = std::move(r); }

void MenuEmergente::Anadir(const std::string& texto, int tag, bool salto_columna) {
  elementos_.push_back({texto, tag, salto_columna});
}

void MenuEmergente::AnadirSeparador() {
  elemento_menu e;
  e.separador = true;
  elementos_.push_back(e);
}

int MenuEmergente::Columna(int i) const {
  if (i < 0 || i >= int(elementos_.size())) return -1;
  int c = 0;
  // Starts at 1 because a break on the first item opens no column: with breaks on items 0, 2 and
  // 5, item 5 is in column 2.
  for (int j = 1; j <= i; ++j) c += elementos_[size_t(j)].salto_columna ? 1 : 0;
  return c;
}

int MenuEmergente::NumColumnas() const {
  return elementos_.empty() ? 0 : Columna(int(elementos_.size()) - 1) + 1;
}

int MenuEmergente::Mostrar(QWidget* dueno, int x, int y) {
  if (g_respondedor_menu) {
    const int j = g_respondedor_menu(*this);
    // An index out of range or on a separator becomes -1, so callers can use the result as they
    // would a real choice.
    return j >= 0 && j < int(elementos_.size()) && !elementos_[size_t(j)].separador ? j : -1;
  }
  if (elementos_.empty()) return -1;
  VentanaMenu v(dueno);
  auto* rejilla = new QGridLayout(&v);
  rejilla->setContentsMargins(2, 2, 2, 2);
  rejilla->setSpacing(0);
  int elegido = -1, fila = 0, columna = 0;
  for (size_t i = 0; i < elementos_.size(); ++i) {
    if (i > 0 && elementos_[i].salto_columna) {
      ++columna;
      fila = 0;
    }
    if (elementos_[i].separador) {
      auto* linea = new QFrame(&v);
      linea->setFrameStyle(QFrame::HLine | QFrame::Sunken);
      rejilla->addWidget(linea, fila++, columna);
      continue;
    }
    auto* b = new QPushButton(QString::fromStdString(elementos_[i].texto), &v);
    b->setFlat(true);
    b->setStyleSheet("text-align: left; padding: 2px 8px;");
    // The index is copied, since the loop goes on changing it; the answer and the window are
    // locals that outlast the wait.
    QObject::connect(b, &QPushButton::clicked, &v, [&elegido, &v, i] {
      elegido = int(i);
      v.hide();
    });
    rejilla->addWidget(b, fila++, columna);
  }
  v.move(x, y);
  QEventLoop bucle;
  v.bucle = &bucle;
  v.show();
  // A quit() before exec() is lost, so waiting on a window that is already hidden would never end.
  if (v.isVisible()) bucle.exec();
  // The loop is declared after the window and so dies first; the window must not keep a pointer to
  // it.
  v.bucle = nullptr;
  return elegido;
}
