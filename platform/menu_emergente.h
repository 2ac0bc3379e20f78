// Pop-up menus built at run time, laid out in columns by their column breaks.
#ifndef ZOLT_PLATFORM_MENU_EMERGENTE_H
#define ZOLT_PLATFORM_MENU_EMERGENTE_H

#include <functional>
#include <string>
#include <vector>

class QWidget;

struct elemento_menu {
  std::string texto;
  int tag = 0;
  bool salto_columna = false;  // the item starts a new column
  bool separador = false;      // a line between items, never chosen
};

class MenuEmergente {
 public:
  void Anadir(const std::string& texto, int tag, bool salto_columna);
  void AnadirSeparador();
  const std::vector<elemento_menu>& Elementos() const { return elementos_; }
  // Column of item i (0 first), from the breaks before it; -1 outside the items.
  int Columna(int i) const;
  int NumColumnas() const;
  // Pops up with its top-left at the screen point and waits until it closes; gives the index of
  // the chosen item, or -1 when none was chosen. The caller acts on the choice afterwards, when
  // the menu is already closed.
  int Mostrar(QWidget* dueno, int x, int y);

 private:
  std::vector<elemento_menu> elementos_;
};

// With a responder set no menu is shown: it sees the menu and gives the index chosen, or -1.
using respondedor_menu = std::function<int(const MenuEmergente&)>;
void fijar_respondedor_menu(respondedor_menu r);

#endif
