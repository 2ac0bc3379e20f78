/*
 * Builds menu bars, submenus and free pop-up menus on QMenu and calls the handlers of their items.
 * A bar owns its menus, and a menu owns its items and submenus, each item wrapping one QAction.
 * Opening a menu runs Abrir first, so that handlers can bring the entries up to date before one is
 * chosen. A shortcut takes the same road without showing anything: AbrirCadena opens the menus
 * from the outermost inwards, then Click runs the item. Column breaks are kept as the actions'
 * data, which MenuColumnas reads for its layout while EstiloColumnas keeps Qt's own layout out of
 * the way.
 */
#include "platform/menus.h"

#include <QAction>
#include <QActionGroup>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPaintEvent>
#include <QProxyStyle>
#include <QScreen>
#include <QShortcut>
#include <QStyleOptionMenuItem>
#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

// Qt breaks a menu into columns only where the screen ends. A menu with breaks is laid out,
// painted and hit by the mouse here instead; Qt's own layout is told that every entry is one
// pixel tall, so that it never wraps nor moves the menu to the top of the screen, while its key
// handling, which goes by the entries' order, and its activation stay in use.
class MenuColumnas : public QMenu {
 public:
  using QMenu::QMenu;

  struct Lugar {
    QAction* accion;
    QRect r;
    // The room for shortcuts in its column: none where no entry shows one.
    int reserva = 0;
  };

  // Some shown entry other than the first one starts a column.
  bool EnColumnas() const {
    // Hidden entries do not count, so hiding the one item with a break hands the menu back to Qt's
    // layout. The overrides below ask this first and leave everything to QMenu when it is false.
    bool primera = true;
    for (QAction* a : actions()) {
      if (!a->isVisible()) continue;
      if (!primera && a->data().toBool()) return true;
      primera = false;
    }
    return false;
  }

  // Works the places out afresh at each call, so painting, mouse and keys agree with the entries
  // as they are now. The callers make sure first that the menu is in columns.
  std::vector<Lugar> Disponer() const {
    std::vector<Lugar> r;
    for (QAction* a : actions()) {
      // Qt gives hidden entries a null rectangle, which leaves them out. This must be read while
      // midiendo_ is off, or Qt would lay its own entries out at full height.
      const QRect g = actionGeometry(a);
      if (!g.isNull()) r.push_back({a, g});
    }
    if (r.empty()) return r;
    // Qt's first place stands; each column is as wide as its own entries need.
    const int x0 = r.front().r.x(), y0 = r.front().r.y();
    const int fw = style()->pixelMetric(QStyle::PM_MenuPanelWidth, nullptr, this);
    const int hm = style()->pixelMetric(QStyle::PM_MenuHMargin, nullptr, this);
    const int vm = style()->pixelMetric(QStyle::PM_MenuVMargin, nullptr, this);
    // With no screen the limit is too high to matter, and only the breaks start columns.
    const int limite = screen() ? screen()->availableGeometry().height() : 1 << 20;
    midiendo_ = true;
    int x = x0, y = y0, ancho = 0, reserva = 0;
    size_t inicio = 0;
    // Ends the column of entries from inicio up to, not including, fin. Widths are set only now,
    // when the widest entry is known. A column at x 4 with ancho 80, reserva 40 and a margin of 2
    // makes its entries 120 wide and puts the next column at 126.
    auto cerrar_columna = [&](size_t fin) {
      for (size_t j = inicio; j < fin; ++j) {
        r[j].r.setWidth(ancho + reserva);
        r[j].reserva = reserva;
      }
      x += ancho + reserva + hm;
      y = y0;
      ancho = reserva = 0;
      inicio = fin;
    };
    for (size_t i = 0; i < r.size(); ++i) {
      QAction* a = r[i].accion;
      const QSize t = Tamano(a);
      // A column also ends where the entry, with the bottom margin and frame, would pass the
      // screen's height: with a limit of 1000, a height of 20 and 4 for margin and frame, y 976
      // still fits and y 977 does not. The first entry is exempt, as it would close an empty
      // column.
      if (i > 0 && (a->data().toBool() || y + t.height() + vm + fw > limite)) cerrar_columna(i);
      r[i].r = QRect(x, y, 0, t.height());
      ancho = std::max(ancho, t.width());
      // One entry with a shortcut makes the whole column keep the room, so that its shortcuts line
      // up.
      if (a->text().contains('\t')) {
        QStyleOptionMenuItem o;
        initStyleOption(&o, a);
        reserva = o.reservedShortcutWidth;
      }
      y += t.height();
    }
    cerrar_columna(r.size());
    midiendo_ = false;
    return r;
  }

  // Gives an empty rectangle for an action that has no place in the columns, such as a hidden one.
  QRect Rectangulo(const QAction* a) const {
    if (!EnColumnas()) return actionGeometry(const_cast<QAction*>(a));
    for (const Lugar& l : Disponer())
      if (l.accion == a) return l.r;
    return {};
  }

  bool Midiendo() const { return midiendo_; }

 protected:
  QSize sizeHint() const override {
    if (!EnColumnas()) return QMenu::sizeHint();
    QSize s;
    for (const Lugar& l : Disponer()) {
      // QRect::right() is the last pixel inside, hence the 1: x 4 and width 120 give right 123 and
      // an extent of 124. The left and top margins are already in the places; those of the other
      // two sides are added below.
      s.setWidth(std::max(s.width(), l.r.right() + 1));
      s.setHeight(std::max(s.height(), l.r.bottom() + 1));
    }
    QStyleOption o(0);
    o.initFrom(this);
    const int fw = style()->pixelMetric(QStyle::PM_MenuPanelWidth, &o, this);
    const QMargins m = contentsMargins();
    s.rwidth() += style()->pixelMetric(QStyle::PM_MenuHMargin, &o, this) + fw + m.right();
    s.rheight() += style()->pixelMetric(QStyle::PM_MenuVMargin, &o, this) + fw + m.bottom();
    return style()->sizeFromContents(QStyle::CT_Menu, &o, s, this);
  }

  bool event(QEvent* e) override {
    // Qt repaints only its own one-pixel places of the entries whose highlight changes.
    const QPointer<QMenu> vivo(this);
    // Kept only to be compared. The event may run a handler that destroys the menu, so no member
    // is touched afterwards until the guard has been tested.
    QAction* antes = activeAction();
    const bool r = QMenu::event(e);
    if (vivo && activeAction() != antes && EnColumnas()) update();
    return r;
  }

  void paintEvent(QPaintEvent* e) override {
    if (!EnColumnas()) return QMenu::paintEvent(e);
    QPainter p(this);
    // Starts as the whole menu and loses each entry's place and the frame; what is left at the end
    // is painted as empty area.
    QRegion vacio(rect());
    QStyleOptionMenuItem fondo;
    fondo.initFrom(this);
    fondo.state = QStyle::State_None;
    fondo.checkType = QStyleOptionMenuItem::NotCheckable;
    fondo.maxIconWidth = 0;
    fondo.reservedShortcutWidth = 0;
    style()->drawPrimitive(QStyle::PE_PanelMenu, &fondo, &p, this);
    for (const Lugar& l : Disponer()) {
      vacio -= QRegion(l.r);
      if (!e->rect().intersects(l.r)) continue;
      QStyleOptionMenuItem o;
      initStyleOption(&o, l.accion);
      // The style option knows nothing of this layout, so the place and the column's shortcut room
      // are put in by hand.
      o.rect = l.r;
      o.reservedShortcutWidth = l.reserva;
      p.setClipRect(l.r);
      style()->drawControl(QStyle::CE_MenuItem, &o, &p, this);
    }
    if (const int fw = style()->pixelMetric(QStyle::PM_MenuPanelWidth, nullptr, this)) {
      QRegion borde;
      borde += QRect(0, 0, fw, height());
      borde += QRect(width() - fw, 0, fw, height());
      borde += QRect(0, 0, width(), fw);
      borde += QRect(0, height() - fw, width(), fw);
      // The frame is drawn last over the entries, so it is held to four strips of its own width
      // along the edges.
      p.setClipRegion(borde);
      vacio -= borde;
      QStyleOptionFrame marco;
      marco.rect = rect();
      marco.palette = palette();
      marco.state = QStyle::State_None;
      marco.lineWidth = fw;
      marco.midLineWidth = 0;
      style()->drawPrimitive(QStyle::PE_FrameMenu, &marco, &p, this);
    }
    p.setClipRegion(vacio);
    fondo.menuItemType = QStyleOptionMenuItem::EmptyArea;
    fondo.rect = rect();
    fondo.menuRect = rect();
    style()->drawControl(QStyle::CE_MenuEmptyArea, &fondo, &p, this);
  }

  // Outside the menu Qt's handling stays: the bar beneath takes the mouse, a press closes.
  void mouseMoveEvent(QMouseEvent* e) override {
    if (!EnColumnas() || !rect().contains(e->position().toPoint())) return QMenu::mouseMoveEvent(e);
    QAction* a = AccionEn(e->position().toPoint());
    // Between entries the action is null, which clears the highlight. The test keeps the same
    // entry from being activated again at each move.
    if (a != activeAction()) setActiveAction(a);
  }

  void mousePressEvent(QMouseEvent* e) override {
    if (!EnColumnas() || !rect().contains(e->position().toPoint()))
      return QMenu::mousePressEvent(e);
    // A press only highlights; the choice is made on release.
    setActiveAction(AccionEn(e->position().toPoint()));
  }

  void mouseReleaseEvent(QMouseEvent* e) override {
    if (!EnColumnas() || !rect().contains(e->position().toPoint()))
      return QMenu::mouseReleaseEvent(e);
    QAction* a = AccionEn(e->position().toPoint());
    // Releasing on a gap, a separator, a disabled item or a submenu's entry chooses nothing and
    // leaves the menu open.
    if (!a || !a->isEnabled() || a->isSeparator() || a->menu()) return;
    // Chosen as Enter chooses it: the menus close, then the item acts.
    setActiveAction(a);
    // QMenu's Enter handling acts on the active action, which is why that was set just before.
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QMenu::keyPressEvent(&enter);
  }

  // Left and right move to the nearest item of the next column; past the last column on either
  // side they go on to the bar's menus, as Qt does.
  void keyPressEvent(QKeyEvent* e) override {
    const int k = e->key();
    QAction* actual = activeAction();
    // An entry with a submenu is left to Qt, whose arrow keys open it.
    if ((k == Qt::Key_Left || k == Qt::Key_Right) && actual && !actual->menu() && EnColumnas()) {
      if (QAction* otra = Vecina(actual, k == Qt::Key_Left ? -1 : 1)) {
        setActiveAction(otra);
        e->accept();
        return;
      }
    }
    QMenu::keyPressEvent(e);
  }

 private:
  // As Qt measures an entry, its shortcut's room aside.
  QSize Tamano(QAction* a) const {
    QStyleOptionMenuItem o;
    initStyleOption(&o, a);
    QSize s(2, 2);
    if (!a->isSeparator()) {
      const QString t = a->text().section('\t', 0, 0);
      s.setWidth(o.fontMetrics.boundingRect(QRect(), Qt::TextSingleLine | Qt::TextShowMnemonic, t)
                     .width());
      s.setHeight(std::max(o.fontMetrics.height(), fontMetrics().height()));
      if (!a->icon().isNull())
        s.setHeight(std::max(s.height(), style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, this)));
    }
    return style()->sizeFromContents(QStyle::CT_MenuItem, &o, s, this);
  }

  static bool Elegible(const QAction* a) { return a->isEnabled() && !a->isSeparator(); }

  QAction* AccionEn(QPoint p) const {
    for (const Lugar& l : Disponer())
      if (l.r.contains(p)) return l.accion;
    return nullptr;
  }

  // The item of the nearest column on that side closest in height to the given one.
  QAction* Vecina(const QAction* a, int lado) const {
    const std::vector<Lugar> lugares = Disponer();
    auto i = std::find_if(lugares.begin(), lugares.end(), [a](const Lugar& l) { return l.accion == a; });
    if (i == lugares.end()) return nullptr;
    const QRect desde = i->r;
    int columna = -1;
    for (const Lugar& l : lugares) {
      const int dx = (l.r.x() - desde.x()) * lado;
      if (dx > 0 && Elegible(l.accion) && (columna < 0 || dx < (columna - desde.x()) * lado))
        columna = l.r.x();
    }
    QAction* mejor = nullptr;
    int distancia = 0;
    for (const Lugar& l : lugares) {
      if (l.r.x() != columna || !Elegible(l.accion)) continue;
      const int d = std::abs(l.r.center().y() - desde.center().y());
      // Of two entries equally near, the first one, higher up, stays.
      if (!mejor || d < distancia) {
        mejor = l.accion;
        distancia = d;
      }
    }
    return mejor;
  }

  // Tells the style that Disponer is measuring and wants real heights. Mutable because the layout
  // is worked out in const methods.
  mutable bool midiendo_ = false;
};

// Gives Qt's own layout of a menu with breaks its one-pixel entries.
class EstiloColumnas : public QProxyStyle {
 public:
  QSize sizeFromContents(ContentsType t, const QStyleOption* o, const QSize& s,
                         const QWidget* w) const override {
    // The width is left as the base style gives it; only the height is cut, and only for menus in
    // columns.
    QSize r = QProxyStyle::sizeFromContents(t, o, s, w);
    if (t != CT_MenuItem) return r;
    const auto* m = dynamic_cast<const MenuColumnas*>(w);
    if (m && !m->Midiendo() && m->EnColumnas()) r.setHeight(1);
    return r;
  }
};

MenuColumnas* nuevo_menu(const QString& titulo, QWidget* padre) {
  // One style for every menu, alive as long as any of them.
  static EstiloColumnas* estilo = new EstiloColumnas;
  auto* m = new MenuColumnas(titulo, padre);
  m->setStyle(estilo);
  return m;
}

}  // namespace

ElementoMenu::ElementoMenu(Menu* dueno, QAction* accion) : dueno_(dueno), accion_(accion) {
  // The handler is looked up at each trigger, so OnClick may be set or replaced later.
  QObject::connect(accion_, &QAction::triggered, accion_, [this] {
    if (OnClick) OnClick();
  });
}

// A removed item's shortcut must not call into it.
ElementoMenu::~ElementoMenu() { delete atajo_.data(); }

void ElementoMenu::FijarEnabled(bool si) { accion_->setEnabled(si); }
bool ElementoMenu::Enabled() const { return accion_->isEnabled(); }

void ElementoMenu::FijarChecked(bool si) {
  // The item stays checkable from here on, even when the mark is taken off.
  accion_->setCheckable(true);
  accion_->setChecked(si);
}
bool ElementoMenu::Checked() const { return accion_->isChecked(); }

void ElementoMenu::FijarCaption(const std::string& texto) {
  QString t = QString::fromStdString(texto);
  // A tab parts the caption from the shortcut, as in "Open\tCtrl+O"; Caption and the column layout
  // both cut the text there.
  if (!mostrado_.isEmpty()) t += '\t' + mostrado_.toString(QKeySequence::NativeText);
  accion_->setText(t);
}
std::string ElementoMenu::Caption() const {
  return accion_->text().section('\t', 0, 0).toStdString();
}

void ElementoMenu::FijarAtajo(const QKeySequence& atajo) { FijarAtajos({atajo}); }

// All the sequences work, but only the first is shown. The keys go to a QShortcut and not to the
// action, so that a press passes through Atajo_pulsado and its checks. An empty list leaves no
// keys and no text.
void ElementoMenu::FijarAtajos(const QList<QKeySequence>& atajos) {
  MostrarAtajo(atajos.isEmpty() ? QKeySequence() : atajos.front());
  if (!atajo_) {
    atajo_ = new QShortcut(dueno_->Ventana());
    atajo_->setContext(Qt::WindowShortcut);
    QObject::connect(atajo_.data(), &QShortcut::activated, atajo_.data(), [this] { Atajo_pulsado(); });
  }
  atajo_->setKeys(atajos);
}

// Changes only the text shown and registers no key.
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

// Group numbers count within one menu: items with the same number there exclude each other, while
// another menu's group of that number is separate.
void ElementoMenu::FijarGrupoRadio(int grupo) {
  grupo_ = grupo;
  accion_->setCheckable(true);
  dueno_->Grupo(grupo)->addAction(accion_);
}

// Kept as the action's data, so that the menu lays itself out again when it changes.
void ElementoMenu::FijarSaltoColumna(bool si) { accion_->setData(si); }
bool ElementoMenu::SaltoColumna() const { return accion_->data().toBool(); }

// Calls the handler directly and not through the action, so the action's own check mark is not
// toggled.
void ElementoMenu::Click() {
  if (Enabled() && OnClick) OnClick();
}

// Visibility is tested again after the chain because the opening handlers may have hidden this
// item; Click then tests the enabled state they left.
void ElementoMenu::Atajo_pulsado() {
  // A hidden item, or one of a hidden or disabled menu, takes no keys either.
  if (!Visible() || !dueno_->AbrirCadena() || !Visible()) return;
  Click();
}

Menu::Menu(BarraMenus* barra, const std::string& caption)
    : menu_(nuevo_menu(QString::fromStdString(caption), barra->Widget())), barra_(barra) {
  barra->Widget()->addMenu(menu_);
  QObject::connect(menu_, &QMenu::aboutToShow, menu_, [this] { Abrir(); });
}

Menu::Menu(Menu* padre, const std::string& caption)
    : menu_(nuevo_menu(QString::fromStdString(caption), padre->menu_)), padre_(padre) {
  padre->menu_->addMenu(menu_);
  QObject::connect(menu_, &QMenu::aboutToShow, menu_, [this] { Abrir(); });
}

Menu::Menu(QWidget* dueno) : menu_(nuevo_menu(QString(), dueno)), propio_(true) {
  QObject::connect(menu_, &QMenu::aboutToShow, menu_, [this] { Abrir(); });
}

namespace {
respondedor_emergente g_emergente;
}  // namespace

void fijar_respondedor_emergente(respondedor_emergente r) { g_emergente = std::move(r); }

// Gives 1 when an item was chosen and 0 when not. A responder may return any item, so hidden and
// disabled ones are turned down here, as a real menu would not let them be chosen.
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

// The parent goes first, so its handler can still hide or disable this menu before its own turn.
// Visibility is tested on both sides of Abrir, which may change it; the enabled state counts only
// afterwards, so a handler may enable its menu just in time.
bool Menu::AbrirCadena() {
  if (!Visible()) return false;
  if (padre_ && !padre_->AbrirCadena()) return false;
  // Keeps Abrir from calling the bar's AlAbrirMenu, as no menu is really opening.
  por_atajo_ = true;
  Abrir();
  por_atajo_ = false;
  return Visible() && Enabled();
}

void Menu::FijarEnabled(bool si) { menu_->menuAction()->setEnabled(si); }
bool Menu::Enabled() const { return menu_->menuAction()->isEnabled(); }

Menu::~Menu() {
  // Menus of a bar or of another menu are left to their Qt parent, which deletes them.
  if (!propio_) return;
  // The items and submenus go before the menu that holds their actions.
  elementos_.clear();
  submenus_.clear();
  delete menu_;
}

Menu* Menu::AnadirSubmenu(const std::string& caption) {
  // The vector holds pointers, so the address returned stays good when it grows.
  submenus_.push_back(std::make_unique<Menu>(this, caption));
  return submenus_.back().get();
}

void Menu::Quitar(ElementoMenu* e) {
  for (auto it = elementos_.begin(); it != elementos_.end(); ++it) {
    if (it->get() != e) continue;
    QAction* a = e->Accion();
    menu_->removeAction(a);
    // Keeps the item alive until the function returns. The action, whose connection points at the
    // item, is thus deleted before it.
    std::unique_ptr<ElementoMenu> fuera = std::move(*it);
    elementos_.erase(it);
    delete a;
    return;
  }
}

void Menu::QuitarDesde(int indice) {
  // A copy, so that the positions hold while entries are removed: with five actions and index 3,
  // positions 3 and 4 go. The index counts separators and submenus too, as Indice does, and a
  // negative one clears the menu.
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
      // Taken before the erase destroys its owner. A submenu's destructor leaves the widget alone,
      // so it is deleted here, and its menu action goes with it.
      QMenu* q = (*s)->Widget();
      submenus_.erase(s);
      delete q;
    } else {
      delete a;
    }
  }
}

// The position among all the menu's actions, hidden ones and separators included; -1 for null or
// an item of another menu.
int Menu::Indice(const ElementoMenu* e) const {
  return e ? int(menu_->actions().indexOf(e->Accion())) : -1;
}

QRect Menu::Rectangulo(const ElementoMenu* e) const {
  // The cast holds because each constructor makes its widget with nuevo_menu.
  return e ? static_cast<MenuColumnas*>(menu_)->Rectangulo(e->Accion()) : QRect();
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
  // Made at the first use of a number and owned by the widget, which deletes it.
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
  // The bar's hook runs before the menu's own handler, which can therefore build on what the hook
  // has updated.
  if (barra_ && !por_atajo_ && barra_->AlAbrirMenu) barra_->AlAbrirMenu();
  if (OnClick) OnClick();
}

QWidget* Menu::Ventana() const {
  QWidget* w = menu_->parentWidget();
  return w ? w->window() : nullptr;
}

// QMainWindow::menuBar() creates the bar if the window has none yet, and the window owns it.
BarraMenus::BarraMenus(QMainWindow* ventana) : barra_(ventana->menuBar()) {}

Menu* BarraMenus::Anadir(const std::string& caption) {
  menus_.push_back(std::make_unique<Menu>(this, caption));
  return menus_.back().get();
}
