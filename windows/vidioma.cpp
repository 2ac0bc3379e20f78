// The language choice dialog, laid out at fixed pixel positions.
#include "windows/vidioma.h"

#include <QFont>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QStyledItemDelegate>

namespace {

// Rows of 16 pixels, whatever the font asks.
class FilasDe16 : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  // The width still follows the text, while the fixed height lets at most nine full rows fit in
  // the 150-pixel list.
  QSize sizeHint(const QStyleOptionViewItem& o, const QModelIndex& i) const override {
    return {QStyledItemDelegate::sizeHint(o, i).width(), 16};
  }
};

}  // namespace

TV_selidioma::TV_selidioma(QWidget* dueno) : QDialog(dueno) {
  setObjectName("V_selidioma");
  setWindowTitle("ZOLT - Language");
  setFixedSize(202, 180);
  // The flags name a title but no close button, which leaves the buttons and keys as the ways out
  // that the dialog itself offers.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  ListBox1 = new QListWidget(this);
  ListBox1->setObjectName("ListBox1");
  ListBox1->setItemDelegate(new FilasDe16(ListBox1));
  ListBox1->setGeometry(1, 1, 199, 150);
  QFont letra("System");
  letra.setBold(true);
  ListBox1->setFont(letra);
  // Holds because the delegate gives every row the same height; the view may then measure one item
  // instead of all.
  ListBox1->setUniformItemSizes(true);
  Button1 = new QPushButton("OK", this);
  Button1->setObjectName("Button1");
  Button1->setGeometry(20, 154, 75, 24);
  Button2 = new QPushButton("Cancel", this);
  Button2->setObjectName("Button2");
  Button2->setGeometry(107, 154, 75, 24);
  // Enter and Esc reach FormKeyPress, not the buttons' defaults.
  Button1->setAutoDefault(false);
  Button2->setAutoDefault(false);
  connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
  connect(Button2, &QPushButton::clicked, this, [this] { done(RESULTADO_CANCELAR); });
  // The form sees the keys before its controls.
  for (QWidget* w : {static_cast<QWidget*>(ListBox1), static_cast<QWidget*>(Button1),
                     static_cast<QWidget*>(Button2)})
    w->installEventFilter(this);
  Button1->setFocus();
  if (const QScreen* p = QGuiApplication::primaryScreen())
    move(p->geometry().center() - rect().center());
}

void TV_selidioma::Button1Click() {
  // A row can be current without being selected, so both are checked. The row test comes first
  // because currentItem() is null when no row is current.
  if (ListBox1->currentRow() >= 0 && ListBox1->currentItem()->isSelected())
    done(RESULTADO_ACEPTAR);
  else
    setResult(RESULTADO_NINGUNO);
}

void TV_selidioma::FormKeyPress(int tecla) {
  if (tecla == 27) done(RESULTADO_CANCELAR);
  if (tecla == 13) Button1Click();
}

// Enter counts as handled even when nothing is selected and the dialog stays open, so the key goes
// no further.
bool TV_selidioma::tecla(QKeyEvent* e) {
  switch (e->key()) {
    case Qt::Key_Escape: FormKeyPress(27); return true;
    case Qt::Key_Return:
    case Qt::Key_Enter: FormKeyPress(13); return true;
    default: return false;
  }
}

void TV_selidioma::keyPressEvent(QKeyEvent* e) {
  if (!tecla(e)) QDialog::keyPressEvent(e);
}

bool TV_selidioma::eventFilter(QObject* o, QEvent* e) {
  // A handled key stops here; passed on, it could reach keyPressEvent and act a second time.
  if (e->type() == QEvent::KeyPress && tecla(static_cast<QKeyEvent*>(e))) return true;
  return QDialog::eventFilter(o, e);
}
