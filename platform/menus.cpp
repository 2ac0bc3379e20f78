#include "platform/menus.h"

#include <QAction>
#include <QActionGroup>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <algorithm>

ElementoMenu::ElementoMenu(Menu* dueno, QAction* accion) : dueno_(dueno), accion_(accion) {
  QObject::connect(accion_, &QAction::triggered, accion_, [this] {
    if (OnClick) OnClick();
  });
}

// A removed item's shortcut must not call into it.
ElementoMenu::~ElementoMenu() { delete atajo_.data(); }

void ElementoMenu::FijarEnabled(bool si) { accion_->setEnabled(si); }
bool ElementoMenu::Enabled() const { return accion_->isEnabled(); }

void ElementoMenu::FijarChecked(bool si) {
  accion_->setCheckable(true);
  accion_->setChecked(si);
}
bool ElementoMenu::Checked() const { return accion_->isChecked(); }

void ElementoMenu::FijarCaption(const std::string& texto) {
  QString t = QString::fromStdString(texto);
  if (!mostrado_.isEmpty()) t += '\t' + mostrado_.toString(QKeySequence::NativeText);
  accion_->setText(t);
}
std::string ElementoMenu::Caption() const {
  return accion_->text().section('\t', 0, 0).toStdString();
}

void ElementoMenu::FijarAtajo(const QKeySequence& atajo) { FijarAtajos({atajo}); }

void ElementoMenu::FijarAtajos(const QList<QKeySequence>& atajos) {
  MostrarAtajo(atajos.isEmpty() ? QKeySequence() : atajos.front());
  if (!atajo_) {
    atajo_ = new QShortcut(dueno_->Ventana());
    atajo_->setContext(Qt::WindowShortcut);
    QObject::connect(atajo_.data(), &QShortcut::activated, atajo_.data(), [this] { Atajo_pulsado(); });
  }
  atajo_->setKeys(atajos);
}

void ElementoMenu::MostrarAtajo(const QKeySequence& atajo) {
  const std::string c = Caption();
  mostrado_ = atajo;
  FijarCaption(c);
}

QKeySequence ElementoMenu::Atajo() const { return mostrado_; }

void ElementoMenu::FijarNombre(const std::string& nombre) {
  accion_->setObjectName(QString::fromStdString(nombre));
}

void ElementoMenu::FijarVisible(bool si) { accion_->setVisible(si); }
bool ElementoMenu::Visible() const { return accion_->isVisible(); }

void ElementoMenu::FijarGrupoRadio(int grupo) {
  grupo_ = grupo;
  accion_->setCheckable(true);
  dueno_->Grupo(grupo)->addAction(accion_);
}

void ElementoMenu::Click() {
  if (Enabled() && OnClick) OnClick();
}

void ElementoMenu::Atajo_pulsado() {
  // A hidden item, or one of a hidden or disabled menu, takes no keys either.
  if (!Visible() || !dueno_->AbrirCadena() || !Visible()) return;
  Click();
}

Menu::Menu(BarraMenus* barra, const std::string& caption)
    : menu_(barra->Widget()->addMenu(QString::fromStdString(caption))), barra_(barra) {
  QObject::connect(menu_, &QMenu::aboutToShow, menu_, [this] { Abrir(); });
}

Menu::Menu(Menu* padre, const std::string& caption)
    : menu_(padre->menu_->addMenu(QString::fromStdString(caption))), padre_(padre) {
  QObject::connect(menu_, &QMenu::aboutToShow, menu_, [this] { Abrir(); });
}

Menu::Menu(QWidget* dueno) : menu_(new QMenu(dueno)), propio_(true) {
  QObject::connect(menu_, &QMenu::aboutToShow, menu_, [this] { Abrir(); });
}

namespace {
respondedor_emergente g_emergente;
}  // namespace

void fijar_respondedor_emergente(respondedor_emergente r) { g_emergente = std::move(r); }

int Menu::Emerger(int x, int y) {
  if (g_emergente) {
    ElementoMenu* e = g_emergente(*this);
    if (!e || !e->Enabled() || !e->Visible()) return 0;
    e->Click();
    return 1;
  }
  // Qt hides the menu before the action triggers, so the item's handler runs with it closed.
  return menu_->exec(QPoint(x, y)) ? 1 : 0;
}

bool Menu::AbrirCadena() {
  if (!Visible()) return false;
  if (padre_ && !padre_->AbrirCadena()) return false;
  por_atajo_ = true;
  Abrir();
  por_atajo_ = false;
  return Visible() && Enabled();
}

void Menu::FijarEnabled(bool si) { menu_->menuAction()->setEnabled(si); }
bool Menu::Enabled() const { return menu_->menuAction()->isEnabled(); }

Menu::~Menu() {
  if (!propio_) return;
  // The items and submenus go before the menu that holds their actions.
  elementos_.clear();
  submenus_.clear();
  delete menu_;
}

Menu* Menu::AnadirSubmenu(const std::string& caption) {
  submenus_.push_back(std::make_unique<Menu>(this, caption));
  return submenus_.back().get();
}

void Menu::Quitar(ElementoMenu* e) {
  for (auto it = elementos_.begin(); it != elementos_.end(); ++it) {
    if (it->get() != e) continue;
    QAction* a = e->Accion();
    menu_->removeAction(a);
    std::unique_ptr<ElementoMenu> fuera = std::move(*it);
    elementos_.erase(it);
    delete a;
    return;
  }
}

void Menu::QuitarDesde(int indice) {
  const QList<QAction*> acciones = menu_->actions();
  for (qsizetype k = std::max(indice, 0); k < acciones.size(); ++k) {
    QAction* a = acciones[k];
    auto e = std::find_if(elementos_.begin(), elementos_.end(),
                          [a](const auto& x) { return x->Accion() == a; });
    if (e != elementos_.end()) {
      Quitar(e->get());
      continue;
    }
    auto s = std::find_if(submenus_.begin(), submenus_.end(),
                          [a](const auto& x) { return x->Widget()->menuAction() == a; });
    menu_->removeAction(a);
    if (s != submenus_.end()) {
      QMenu* q = (*s)->Widget();
      submenus_.erase(s);
      delete q;
    } else {
      delete a;
    }
  }
}

int Menu::Indice(const ElementoMenu* e) const {
  return e ? int(menu_->actions().indexOf(e->Accion())) : -1;
}

void Menu::FijarNombre(const std::string& nombre) {
  menu_->setObjectName(QString::fromStdString(nombre));
}
void Menu::FijarVisible(bool si) { menu_->menuAction()->setVisible(si); }
bool Menu::Visible() const { return menu_->menuAction()->isVisible(); }
std::string Menu::Caption() const { return menu_->title().toStdString(); }

QActionGroup* Menu::Grupo(int grupo) {
  for (const auto& [n, g] : grupos_)
    if (n == grupo) return g;
  auto* g = new QActionGroup(menu_);
  g->setExclusive(true);
  grupos_.emplace_back(grupo, g);
  return g;
}

ElementoMenu* Menu::Anadir(const std::string& caption, std::function<void()> clic) {
  QAction* a = menu_->addAction(QString::fromStdString(caption));
  elementos_.push_back(std::make_unique<ElementoMenu>(this, a));
  elementos_.back()->OnClick = std::move(clic);
  return elementos_.back().get();
}

QAction* Menu::Separador() { return menu_->addSeparator(); }

void Menu::Abrir() {
  if (barra_ && !por_atajo_ && barra_->AlAbrirMenu) barra_->AlAbrirMenu();
  if (OnClick) OnClick();
}

QWidget* Menu::Ventana() const {
  QWidget* w = menu_->parentWidget();
  return w ? w->window() : nullptr;
}

BarraMenus::BarraMenus(QMainWindow* ventana) : barra_(ventana->menuBar()) {}

Menu* BarraMenus::Anadir(const std::string& caption) {
  menus_.push_back(std::make_unique<Menu>(this, caption));
  return menus_.back().get();
}
