// The window's menu bar, its menus and their items, over QMenuBar, QMenu and QAction. A menu
// runs its OnClick each time it opens and before any of its items' shortcuts acts, so the
// shortcuts obey the same enabling as the open menu: a key acts only when its item and every
// menu above it are visible and enabled once their opening handlers have run.
#ifndef ZOLT_PLATFORM_MENUS_H
#define ZOLT_PLATFORM_MENUS_H

#include <QKeySequence>
#include <QPointer>
#include <QRect>
#include <QShortcut>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QAction;
class QActionGroup;
class QMainWindow;
class QMenu;
class QMenuBar;
class QWidget;
class Menu;

class ElementoMenu {
 public:
  ElementoMenu(Menu* dueno, QAction* accion);
  ~ElementoMenu();

  void FijarEnabled(bool si);
  bool Enabled() const;
  void FijarChecked(bool si);
  bool Checked() const;
  void FijarCaption(const std::string& texto);
  std::string Caption() const;
  // Shown in the menu; it acts through the window, after the menu's OnClick.
  void FijarAtajo(const QKeySequence& atajo);
  // The first key is shown; every one acts.
  void FijarAtajos(const QList<QKeySequence>& atajos);
  // Shown beside the item only: another item acts on the key. The key is text in the item's
  // caption, so the action itself holds no shortcut that could clash with the window's.
  void MostrarAtajo(const QKeySequence& atajo);
  QKeySequence Atajo() const;
  // The object name the texts reach the item by.
  void FijarNombre(const std::string& nombre);
  void FijarVisible(bool si);
  bool Visible() const;
  // Items of one group in a menu: checking one unchecks the others.
  void FijarGrupoRadio(int grupo);
  int GrupoRadio() const { return grupo_; }
  // The item starts a new column of its menu.
  void FijarSaltoColumna(bool si);
  bool SaltoColumna() const;
  int Tag = 0;
  // As the user's choice of the item: OnClick when the item is enabled.
  void Click();
  // The shortcut pressed: the enabling is refreshed first.
  void Atajo_pulsado();

  QAction* Accion() const { return accion_; }
  std::function<void()> OnClick;

 private:
  Menu* dueno_;
  QAction* accion_;
  QPointer<QShortcut> atajo_;
  QKeySequence mostrado_;
  int grupo_ = 0;
};

class BarraMenus;

class Menu {
 public:
  Menu(BarraMenus* barra, const std::string& caption);
  // A submenu inside another menu.
  Menu(Menu* padre, const std::string& caption);
  // A pop-up of its own, freed with the object.
  explicit Menu(QWidget* dueno);
  ~Menu();

  ElementoMenu* Anadir(const std::string& caption, std::function<void()> clic = {});
  Menu* AnadirSubmenu(const std::string& caption);
  // The separator, so that it can be hidden with what it separates.
  QAction* Separador();
  // Takes the item out of the menu and frees it.
  void Quitar(ElementoMenu* e);
  // Takes out and frees every entry from that position on: items, separators, submenus.
  void QuitarDesde(int indice);
  // Position of the item among all the menu's entries, separators and submenus included; -1.
  int Indice(const ElementoMenu* e) const;
  void FijarNombre(const std::string& nombre);
  void FijarVisible(bool si);
  bool Visible() const;
  std::string Caption() const;
  QActionGroup* Grupo(int grupo);
  // What opening the menu does before it shows: the bar's hook for a top menu, then OnClick.
  void Abrir();
  // A shortcut's way in: every menu above opened first, top down, then this one; the bar's
  // hook does not run, no menu is shown. False when one of them is hidden or disabled.
  bool AbrirCadena();
  Menu* Padre() const { return padre_; }
  void FijarEnabled(bool si);
  bool Enabled() const;
  QMenu* Widget() const { return menu_; }
  // Where the item lies in the menu as laid out on screen, in the menu's coordinates; empty
  // when the item is not shown.
  QRect Rectangulo(const ElementoMenu* e) const;
  QWidget* Ventana() const;
  const std::vector<std::unique_ptr<ElementoMenu>>& Elementos() const { return elementos_; }
  const std::vector<std::unique_ptr<Menu>>& Submenus() const { return submenus_; }
  // Pops up at the screen point and waits until it closes; the chosen item's OnClick runs once
  // the menu is closed. 1 when an item was chosen.
  int Emerger(int x, int y);

  std::function<void()> OnClick;

 private:
  QMenu* menu_;
  BarraMenus* barra_ = nullptr;
  Menu* padre_ = nullptr;
  // Set while a shortcut opens the chain: the bar's hook is for menus the user opens.
  bool por_atajo_ = false;
  std::vector<std::unique_ptr<ElementoMenu>> elementos_;
  std::vector<std::unique_ptr<Menu>> submenus_;
  std::vector<std::pair<int, QActionGroup*>> grupos_;
  bool propio_ = false;
};

// With a responder set no pop-up is shown: it sees the menu (its submenus through Submenus())
// and gives the item chosen, or null; a disabled item is not chosen.
using respondedor_emergente = std::function<ElementoMenu*(Menu&)>;
void fijar_respondedor_emergente(respondedor_emergente r);

class BarraMenus {
 public:
  explicit BarraMenus(QMainWindow* ventana);
  Menu* Anadir(const std::string& caption);
  QMenuBar* Widget() const { return barra_; }
  const std::vector<std::unique_ptr<Menu>>& Menus() const { return menus_; }
  // Runs as a top menu opens, before the menu's own OnClick.
  std::function<void()> AlAbrirMenu;

 private:
  QMenuBar* barra_;
  std::vector<std::unique_ptr<Menu>> menus_;
};

#endif
