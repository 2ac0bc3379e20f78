#include "platform/menus.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>

ElementoMenu::ElementoMenu(Menu* dueno, QAction* accion) : dueno_(dueno), accion_(accion) {
  QObject::connect(accion_, &QAction::triggered, accion_, [this] {
    if (OnClick) OnClick();
  });
}

void ElementoMenu::FijarEnabled(bool si) { accion_->setEnabled(si); }
bool ElementoMenu::Enabled() const { return accion_->isEnabled(); }

void ElementoMenu::FijarChecked(bool si) {
  accion_->setCheckable(true);
  accion_->setChecked(si);
}
bool ElementoMenu::Checked() const { return accion_->isChecked(); }

void ElementoMenu::FijarCaption(const std::string& texto) {
  accion_->setText(QString::fromStdString(texto));
}
std::string ElementoMenu::Caption() const { return accion_->text().toStdString(); }

void ElementoMenu::FijarAtajo(const QKeySequence& atajo) {
  accion_->setShortcut(atajo);
  // The action's own shortcut would stay off while the item is greyed from the last opening.
  accion_->setShortcutContext(Qt::WidgetShortcut);
  if (!atajo_) {
    atajo_ = new QShortcut(dueno_->Ventana());
    atajo_->setContext(Qt::WindowShortcut);
    QObject::connect(atajo_, &QShortcut::activated, atajo_, [this] { Atajo_pulsado(); });
  }
  atajo_->setKey(atajo);
}
QKeySequence ElementoMenu::Atajo() const { return accion_->shortcut(); }

void ElementoMenu::Click() {
  if (Enabled() && OnClick) OnClick();
}

void ElementoMenu::Atajo_pulsado() {
  dueno_->Abrir();
  Click();
}

Menu::Menu(QMenuBar* barra, const std::string& caption)
    : menu_(barra->addMenu(QString::fromStdString(caption))) {
  QObject::connect(menu_, &QMenu::aboutToShow, menu_, [this] { Abrir(); });
}

ElementoMenu* Menu::Anadir(const std::string& caption, std::function<void()> clic) {
  QAction* a = menu_->addAction(QString::fromStdString(caption));
  elementos_.push_back(std::make_unique<ElementoMenu>(this, a));
  elementos_.back()->OnClick = std::move(clic);
  return elementos_.back().get();
}

void Menu::Separador() { menu_->addSeparator(); }

void Menu::Abrir() {
  if (OnClick) OnClick();
}

QWidget* Menu::Ventana() const {
  QWidget* w = menu_->parentWidget();
  return w ? w->window() : nullptr;
}

BarraMenus::BarraMenus(QMainWindow* ventana) : barra_(ventana->menuBar()) {}

Menu* BarraMenus::Anadir(const std::string& caption) {
  menus_.push_back(std::make_unique<Menu>(barra_, caption));
  return menus_.back().get();
}
