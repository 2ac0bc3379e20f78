/*
 * Shows the construction as numbered lines in a window docked at the right of the plane, and keeps
 * the chosen line and the chosen element in step. Rellenar walks the document into filas and adds
 * one list item per entry, so a row number is also an index into filas, which the delegate relies
 * on to paint. A choice made in the list or with the arrow buttons ends in FilaActualCambiada,
 * which moves the selected mark and redraws the plane. ignorar_fila_ silences that handler while
 * the code itself changes rows. Font and background come from the shared g_formulario.
 */
#include "windows/vlista.h"

#include <QApplication>
#include <QFocusEvent>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QStyledItemDelegate>
#include <algorithm>

#include "app/area_cliente.h"
#include "app/principal.h"
#include "model/documento.h"
#include "model/enganches.h"
#include "platform/boton_rapido.h"
#include "platform/dialogos.h"
#include "platform/lienzo_qimage.h"
#include "platform/menus.h"
#include "platform/pantalla.h"
#include "platform/portapapeles.h"
#include "view/dibujo.h"
#include "view/fuentes.h"
#include "view/textos.h"

namespace {

constexpr int ANCHO = 270, ALTO = 300, ALTO_BOTONES = 30;
// A TColor keeps red in its lowest byte and blue in its third, the reverse of the usual RRGGBB
// order.
constexpr TColor ROJO = 0x0000FF, LIMA = 0x00FF00, BLANCO = 0xFFFFFF, NEGRO = 0, AZUL = 0xFF0000;

QColor color_qt(TColor c) {
  // For example 0xFF0000 becomes QColor(0, 0, 255), which is blue.
  return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

QFont fuente_de(const tFont& t) {
  fuente_lienzo f;
  aplicar_tfont(f, t);
  return fuente_qt(f);
}

// Each '&' is dropped and the character after it kept as it is: "&Lista" gives "Lista" and "A &&
// B" gives "A & B". An '&' at the very end stays.
std::string sin_mnemonico(const std::string& c) {
  std::string t;
  for (size_t k = 0; k < c.size(); ++k) {
    if (c[k] == '&' && k + 1 < c.size()) ++k;
    t += c[k];
  }
  return t;
}

// An element is listed when it is a defined, not internal element other than a name label,
// and visible or hidden ones are asked for.
bool cuenta(const elem* e) {
  return e->tipo != TIPO_NOMBRE && e->definido && e->visible != VISIBLE_INTERNO;
}

BotonRapido* nuevo_boton(QWidget* padre, const char* nombre, const QString& texto, int grupo = 0) {
  auto* b = new BotonRapido(padre, grupo);
  b->setObjectName(nombre);
  b->setText(texto);
  // Group 0 means a plain push button; any other group makes it one that can stay down.
  b->setCheckable(grupo != 0);
  return b;
}

}  // namespace

// Qt makes the first row current when the list gets the focus; the window opens with nothing
// chosen, so that change is undone and selects nothing.
class ListaConstruccion : public QListWidget {
 public:
  ListaConstruccion(TV_lista* v) : QListWidget(v), v_(v) {}

 protected:
  void focusInEvent(QFocusEvent* e) override {
    // Read before the base class runs, since that call may set the current row. A row that was
    // already current is kept.
    const bool habia = currentRow() >= 0;
    v_->ignorar_fila_ = true;
    QListWidget::focusInEvent(e);
    if (!habia && currentRow() >= 0) setCurrentRow(-1);
    v_->ignorar_fila_ = false;
  }

 private:
  TV_lista* v_;
};

namespace {

// Draws a line: the step number, the item text and the defining elements, in the list's colours.
class DelegadoLista : public QStyledItemDelegate {
 public:
  DelegadoLista(TV_lista* v) : QStyledItemDelegate(v), v_(v) {}

  void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const override {
    const int r = i.row();
    // The view can ask for a row that filas does not hold; such a row is left unpainted.
    if (r < 0 || size_t(r) >= v_->filas.size()) return;
    const TV_lista::fila& f = v_->filas[size_t(r)];
    const datos_formulario& df = *g_formulario;
    const TColor fondo = df.color_fondo_lista;
    const bool elegida = o.state & QStyle::State_Selected;
    p->save();
    p->fillRect(o.rect, elegida ? o.palette.highlight().color() : color_qt(fondo));
    p->setFont(v_->ListBox1->font());
    const QFontMetrics m(p->font());
    int x = o.rect.left() + 1;
    const int base = o.rect.top() + m.ascent();
    // Writes one piece of text at x and moves x past it, so successive calls continue the same
    // line in different colours.
    auto escribir = [&](const std::string& t, TColor c, const QColor* tras = nullptr) {
      const QString q = QString::fromStdString(t);
      const int w = m.horizontalAdvance(q);
      if (tras) p->fillRect(QRect(x, o.rect.top(), w, o.rect.height()), *tras);
      p->setPen(color_qt(c));
      p->drawText(x, base, q);
      x += w;
    };
    // The number is red, or lime when the background itself is red, so that it stays readable.
    escribir(std::to_string(f.numero) + ". ", fondo == ROJO ? LIMA : ROJO);
    if (f.e->visible == VISIBLE_SI) {
      escribir(f.texto, elegida ? BLANCO : df.fuente_lista.color);
      if (!f.padres.empty()) {
        escribir("  ", fondo);
        // The defining elements are lime, but black on a lime background and blue on a white one.
        // They keep that colour when the line is selected, unlike the item text, which turns
        // white.
        const TColor c = fondo == LIMA ? NEGRO : fondo == BLANCO ? AZUL : LIMA;
        escribir(f.padres, c);
      }
    } else {
      // Hidden elements use one colour for text and defining elements, selected or not.
      escribir(f.texto, df.color_ocultos);
      if (!f.padres.empty()) escribir("  " + f.padres, df.color_ocultos);
    }
    p->restore();
  }

  QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex& i) const override {
    const QFontMetrics m(v_->ListBox1->font());
    const int r = i.row();
    int w = 0;
    if (r >= 0 && size_t(r) < v_->filas.size()) {
      const TV_lista::fila& f = v_->filas[size_t(r)];
      // Measures the same pieces paint writes, plus 2 pixels for the margins; the two spaces are
      // counted even when there are no defining elements.
      w = m.horizontalAdvance(QString::fromStdString(std::to_string(f.numero) + ". " + f.texto +
                                                     "  " + f.padres)) + 2;
    }
    // A capital and a letter with a descender give one height for all rows, whatever their text.
    return {w, m.boundingRect("Wg").height()};
  }

 private:
  TV_lista* v_;
};

}  // namespace

TV_lista::TV_lista(QWidget* dueno) : QDialog(dueno, Qt::Tool) {
  setObjectName("V_lista");
  setModal(true);
  resize(ANCHO, ALTO);
  ListBox1 = new ListaConstruccion(this);
  ListBox1->setObjectName("ListBox1");
  ListBox1->setItemDelegate(new DelegadoLista(this));
  // Widths differ from row to row, so each hint has to be asked for; a size taken from one row
  // could cut off longer lines.
  ListBox1->setUniformItemSizes(false);
  ListBox1->setSelectionMode(QAbstractItemView::SingleSelection);
  ListBox1->setContextMenuPolicy(Qt::CustomContextMenu);
  PopupMenu1 = new QMenu(this);
  PopupMenu1->setObjectName("PopupMenu1");
  M_copiar = PopupMenu1->addAction("Copiar");
  M_copiar->setObjectName("M_copiar");
  connect(M_copiar, &QAction::triggered, this, [this] { M_copiarClick(); });
  connect(ListBox1, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& p) { PopupMenu1->popup(ListBox1->viewport()->mapToGlobal(p)); });
  connect(ListBox1, &QListWidget::currentRowChanged, this,
          [this](int r) { FilaActualCambiada(r); });

  B_OK = new QPushButton("OK", this);
  B_OK->setObjectName("B_OK");
  B_OK->setAutoDefault(false);
  connect(B_OK, &QPushButton::clicked, this, [this] { accept(); });
  B_pri = nuevo_boton(this, "B_pri", QString::fromUtf8("|\u25C0"));
  B_ant = nuevo_boton(this, "B_ant", QString::fromUtf8("\u25C0"));
  B_sig = nuevo_boton(this, "B_sig", QString::fromUtf8("\u25B6"));
  B_ult = nuevo_boton(this, "B_ult", QString::fromUtf8("\u25B6|"));
  B_vertodo = nuevo_boton(this, "B_vertodo", QString::fromUtf8("\u25CC"), 1);
  // As the only button of its group it must be able to come up again, or hidden elements could not
  // be taken off the list once shown.
  B_vertodo->permitir_todos_arriba = true;
  B_font = nuevo_boton(this, "B_font", "F");
  B_colfon = nuevo_boton(this, "B_colfon", QString::fromUtf8("\u25A0"));
  B_pri->OnClick = [this] { B_priClick(); };
  B_ant->OnClick = [this] { B_antClick(); };
  B_sig->OnClick = [this] { B_sigClick(); };
  B_ult->OnClick = [this] { B_ultClick(); };
  B_vertodo->OnClick = [this] { B_vertodoClick(); };
  B_font->OnClick = [this] { B_fontClick(); };
  B_colfon->OnClick = [this] { B_colfonClick(); };
  AplicarAspecto();
}

TV_lista::~TV_lista() = default;

void TV_lista::AplicarAspecto() {
  ListBox1->setFont(fuente_de(g_formulario->fuente_lista));
  QPalette p = ListBox1->palette();
  p.setColor(QPalette::Base, color_qt(g_formulario->color_fondo_lista));
  ListBox1->setPalette(p);
}

void TV_lista::resizeEvent(QResizeEvent* e) {
  QDialog::resizeEvent(e);
  const int w = width(), h = height();
  ListBox1->setGeometry(0, 0, w, std::max(h - ALTO_BOTONES, 0));
  const int y = h - ALTO_BOTONES + 3;
  int x = 2;
  for (BotonRapido* b : {B_pri, B_ant, B_sig, B_ult, B_vertodo, B_font, B_colfon}) {
    b->setGeometry(x, y, 25, 24);
    x += 26;
  }
  // The seven small buttons leave x at 184. At the opening width of 270 the OK button sits at 218;
  // in a window 200 wide it sits at 186, against the last small button, and does not overlap it.
  B_OK->setGeometry(std::max(x + 2, w - 52), y, 50, 24);
  AnotarMovimiento();
}

void TV_lista::moveEvent(QMoveEvent* e) {
  QDialog::moveEvent(e);
  AnotarMovimiento();
}

// Our docking moves the window too, and its notices may come late: only a place or size
// other than the docked one is the user's.
void TV_lista::AnotarMovimiento() {
  // acoplada_ is null until the first docking, so nothing before that counts as a move by the
  // user.
  if (!acoplando_ && isVisible() && !acoplada_.isNull() && geometry() != acoplada_) movido = true;
}

void TV_lista::Acoplar() {
  if (!Form1) return;
  acoplando_ = true;
  const TForm1& f = *Form1;
  const QWidget* c = f.Cliente();
  const QPoint origen = c ? c->mapToGlobal(QPoint(0, 0)) : f.geometry().topLeft();
  int arriba = origen.y();
  if (f.ver_barra_botones && f.Panel1 && f.Panel1->isVisible()) arriba += f.Panel1->height();
  int abajo = origen.y() + (c ? c->height() : f.height());
  if (f.Panel_bh && f.Panel_bh->isVisible()) abajo -= f.Panel_bh->height();
  // The free height between the button bar and the bottom bar, but no less than the opening
  // height: from 80 to 700 it is 620, from 80 to 300 it is 300.
  const int alto = std::max(abajo - arriba, ALTO);
  const int derecha = origen.x() + (c ? c->width() : f.width()) -
                      (f.Panel_bv && f.Panel_bv->isVisible() ? f.Panel_bv->width() : 0);
  // The frame's right edge meets the plane's; the client rectangle is what we can set.
  const int margen = frameGeometry().right() - geometry().right();
  // With the plane's right edge at 1200, a frame margin of 8 and a width of 270, the left side
  // goes to 922 and the frame ends at 1200.
  QRect r(derecha - margen - width(), arriba, width(), alto);
  // Kept on the screen.
  const QSize p = tamano_pantalla();
  // The outer max wins, so a window larger than the screen keeps its left and top edges visible.
  // With a screen 768 high, a top of 100 and a height of 700, the window moves up to 68.
  r.moveLeft(std::max(0, std::min(r.left(), p.width() - r.width())));
  r.moveTop(std::max(0, std::min(r.top(), p.height() - r.height())));
  setGeometry(r);
  // Read back rather than copied from r, because AnotarMovimiento compares later positions with
  // the geometry the window really has.
  acoplada_ = geometry();
  acoplando_ = false;
}

void TV_lista::showEvent(QShowEvent* e) {
  // Moves and resizes that come while the window is being shown are not the user's.
  acoplando_ = true;
  QDialog::showEvent(e);
  acoplando_ = false;
  FormShow();
}

void TV_lista::FormShow() {
  if (Form1) {
    if (Form1->M_lista) setWindowTitle(QString::fromStdString(sin_mnemonico(Form1->M_lista->Caption())));
    if (Form1->M_copiar) M_copiar->setText(QString::fromStdString(Form1->M_copiar->Caption()));
  }
  AplicarAspecto();
  // Once the user has moved or resized the window, it keeps that place at later showings.
  if (!movido) Acoplar();
  Rellenar();
  // Nothing is chosen on opening, and the handler stays silent so that no element gets marked.
  ignorar_fila_ = true;
  ListBox1->setCurrentRow(-1);
  ListBox1->clearSelection();
  ignorar_fila_ = false;
  elemento_elegido = nullptr;
}

void TV_lista::Rellenar() {
  ignorar_fila_ = true;
  ListBox1->clear();
  filas.clear();
  const bool todos = B_vertodo->Down();
  int numero = 0;
  for (elem* e = g_doc_actual ? g_doc_actual->primero : nullptr; e; e = e->siguiente) {
    if (!cuenta(e)) continue;
    // The number is counted before hidden elements are skipped, so it does not change with the
    // button: with the second element hidden, the list reads 1, 3, 4.
    ++numero;
    if (e->visible != VISIBLE_SI && !todos) continue;
    filas.push_back({e, numero, texto_elemento_lista(e), texto_padres_lista(e)});
  }
  // Items are added only after filas is complete, since the delegate looks up its text there by
  // row.
  for (const fila& f : filas) ListBox1->addItem(QString::fromStdString(f.texto));
  ignorar_fila_ = false;
}

void TV_lista::FilaActualCambiada(int r) {
  if (ignorar_fila_ || r < 0 || size_t(r) >= filas.size()) return;
  elem* e = filas[size_t(r)].e;
  // ElegirFila can bring the same element twice, once through the list's signal and once directly;
  // the second time must not redraw.
  if (e == elemento_elegido) return;
  if (elemento_elegido) elemento_elegido->seleccionado = 0;
  e->seleccionado = 1;
  elemento_elegido = e;
  if (Form1) {
    dibujar_construccion(Form1->Dibujo(), nullptr);
    Form1->update();
  }
}

void TV_lista::ElegirFila(int r) {
  // Clamping needs an upper limit not below 0, so an empty list has to leave first.
  if (filas.empty()) return;
  r = std::clamp(r, 0, int(filas.size()) - 1);
  ListBox1->setCurrentRow(r);
  // The same row again still selects its element (after a refill).
  FilaActualCambiada(r);
}

void TV_lista::B_priClick() { ElegirFila(0); }
void TV_lista::B_ultClick() { ElegirFila(int(filas.size()) - 1); }
void TV_lista::B_antClick() { ElegirFila(std::max(ListBox1->currentRow() - 1, 0)); }
void TV_lista::B_sigClick() {
  const int r = ListBox1->currentRow();
  // With no current row this starts at the first line; past the last line, ElegirFila clamps and
  // the choice stays there.
  ElegirFila(r < 0 ? 0 : r + 1);
}

// After a refill the chosen line is the chosen element's when it is still listed, else the
// line at the same place.
static int fila_de(const std::vector<TV_lista::fila>& filas, const elem* e) {
  for (size_t i = 0; i < filas.size(); ++i)
    if (filas[i].e == e) return int(i);
  return -1;
}

void TV_lista::B_vertodoClick() {
  // Taken before the refill, because emptying the list loses the current row.
  const int antes = ListBox1->currentRow();
  Rellenar();
  if (antes < 0) return;
  const int r = fila_de(filas, elemento_elegido);
  // If row 5 held a hidden element and only 4 lines remain, ElegirFila brings the choice to the
  // last one, row 3.
  ElegirFila(r >= 0 ? r : antes);
}

void TV_lista::B_fontClick() {
  tFont& t = g_formulario->fuente_lista;
  fuente_dialogo f{t.nombre, uint32_t(t.color), t.tamano, t.negrita, t.cursiva, t.subrayado,
                   t.tachado};
  if (!EjecutarDialogoFuente(this, f)) return;
  t = tFont{f.nombre, TColor(f.color), f.tamano, f.negrita, f.cursiva, f.subrayado, f.tachado};
  AplicarAspecto();
  const int antes = ListBox1->currentRow();
  // The rows are rebuilt so that their sizes are measured with the new font.
  Rellenar();
  if (antes >= 0) {
    // The same elements are listed in the same order, so the old row still names the chosen
    // element and only the highlight has to return.
    ignorar_fila_ = true;
    ListBox1->setCurrentRow(antes);
    ignorar_fila_ = false;
  }
}

void TV_lista::B_colfonClick() {
  uint32_t c = uint32_t(g_formulario->color_fondo_lista);
  if (!EjecutarDialogoColor(this, dialogo_color{c, false}, c)) return;
  g_formulario->color_fondo_lista = TColor(c);
  AplicarAspecto();
  // A colour changes no sizes, so repainting is enough and the rows stay.
  ListBox1->viewport()->update();
}

// Gives the lines now listed, hidden ones only if shown, each ended by a single carriage return.
// An element with defining elements reads "3. text: parents", one without them "3. text".
std::string TV_lista::TextoLista() const {
  std::string t;
  for (const fila& f : filas) {
    t += std::to_string(f.numero) + ". " + f.texto;
    if (!f.padres.empty()) t += ": " + f.padres;
    t += '\r';
  }
  return t;
}

void TV_lista::M_copiarClick() { portapapeles_poner_texto(TextoLista()); }

void TV_lista::done(int r) {
  QDialog::done(r);
  // The lines name elements that may go while the window is closed.
  ignorar_fila_ = true;
  // The list is emptied before filas, so no item is left without its entry; the handler is muted
  // because clearing changes the current row.
  ListBox1->clear();
  ignorar_fila_ = false;
  filas.clear();
  // After OK the chosen element stays marked as selected; any other way of closing removes the
  // mark and redraws the plane without it.
  if (r == QDialog::Accepted) return;
  if (elemento_elegido) elemento_elegido->seleccionado = 0;
  elemento_elegido = nullptr;
  if (Form1) {
    dibujar_construccion(Form1->Dibujo(), nullptr);
    Form1->update();
  }
}
