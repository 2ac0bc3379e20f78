// The window's menu bar, its menus and their items, over QMenuBar, QMenu and QAction. A menu
// runs its OnClick each time it opens and before any of its items' shortcuts acts, so the
// shortcuts obey the same enabling as the open menu.
#ifndef ZOLT_PLATFORM_MENUS_H
#define ZOLT_PLATFORM_MENUS_H

#include <QKeySequence>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QAction;
class QMainWindow;
class QMenu;
class QMenuBar;
class QShortcut;
class QWidget;
class Menu;

class ElementoMenu {
 public:
  ElementoMenu(Menu* dueno, QAction* accion);

  void FijarEnabled(bool si);
  bool Enabled() const;
  void FijarChecked(bool si);
  bool Checked() const;
  void FijarCaption(const std::string& texto);
  std::string Caption() const;
  // Shown in the menu; it acts through the window, after the menu's OnClick.
  void FijarAtajo(const QKeySequence& atajo);
  QKeySequence Atajo() const;
  // As the user's choice of the item: OnClick when the item is enabled.
  void Click();
  // The shortcut pressed: the enabling is refreshed first.
  void Atajo_pulsado();

  QAction* Accion() const { return accion_; }
  std::function<void()> OnClick;

 private:
  Menu* dueno_;
  QAction* accion_;
  QShortcut* atajo_ = nullptr;
};

class Menu {
 public:
  Menu(QMenuBar* barra, const std::string& caption);

  ElementoMenu* Anadir(const std::string& caption, std::function<void()> clic = {});
  void Separador();
  // What opening the menu does before it shows: the enabling of its items.
  void Abrir();
  QMenu* Widget() const { return menu_; }
  QWidget* Ventana() const;
  const std::vector<std::unique_ptr<ElementoMenu>>& Elementos() const { return elementos_; }

  std::function<void()> OnClick;

 private:
  QMenu* menu_;
  std::vector<std::unique_ptr<ElementoMenu>> elementos_;
};

class BarraMenus {
 public:
  explicit BarraMenus(QMainWindow* ventana);
  Menu* Anadir(const std::string& caption);
  QMenuBar* Widget() const { return barra_; }

 private:
  QMenuBar* barra_;
  std::vector<std::unique_ptr<Menu>> menus_;
};

#endif
