/*
 * Runs a small tool window that lists the animated elements of the current document and sets
 * whether each moves, its direction and its speed. The stepper hilo is given paso_animacion, which
 * advances the animations and redraws the main window; showing, hiding and pausing the window
 * resume or suspend it. The controls write straight into the chosen entry of the document's
 * animaciones, found through the row number of CB, so the list has to be refilled when entries are
 * removed. Slider, text field and arrows show one speed: TB holds the value, and changes from the
 * other two go through it to TBChange.
 */
#include "windows/animac.h"

#include <QComboBox>
#include <QFont>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QStatusBar>
#include <algorithm>

#include "app/principal.h"
#include "model/animacion.h"
#include "model/enganches.h"
#include "platform/boton_rapido.h"
#include "platform/lienzo_qimage.h"
#include "platform/ritmo_animacion.h"
#include "view/dibujo.h"
#include "view/textos.h"

namespace {

constexpr int ANCHO = 636, ALTO = 31;

BotonRapido* boton_barra(QWidget* padre, const char* nombre, int grupo, int x,
                         const QString& texto) {
  auto* b = new BotonRapido(padre, grupo);
  b->setObjectName(nombre);
  b->setGeometry(x, 3, 25, 25);
  b->setText(texto);
  return b;
}

}  // namespace

// The animations advance first, so they keep moving while moviendo_plano is set; only the drawing
// is skipped then.
void paso_animacion() {
  if (!avanzar_animaciones(g_doc_actual)) return;
  if (!Form1 || Form1->moviendo_plano) return;
  evaluar_y_dibujar(Form1->Dibujo(), nullptr, 1);
  Form1->update();
}

TV_animac::TV_animac(QWidget* dueno)
    : QWidget(dueno, Qt::Tool | Qt::WindowStaysOnTopHint),
      hilo(std::make_unique<ThreadAnim>(paso_animacion)) {
  setObjectName("V_animac");
  setFixedSize(ANCHO, ALTO);
  CB = new QComboBox(this);
  CB->setObjectName("CB");
  CB->setGeometry(4, 4, 200, 23);
  QFont sistema("System");
  sistema.setBold(true);
  CB->setFont(sistema);
  CB->setStyleSheet("QComboBox { background: black; color: lime; }");
  // The activated signal comes only from the user's choice, so code that calls setCurrentIndex
  // must call MostrarEntrada itself.
  connect(CB, &QComboBox::activated, this, [this] { CBChange(); });

  B_play = boton_barra(this, "B_play", 1, 210, QString::fromUtf8("\u25B6"));
  B_play->permitir_todos_arriba = true;
  B_play->OnClick = [this] { B_playClick(); };
  B_sentido = boton_barra(this, "B_sentido", 0, 236, QString::fromUtf8("\u21C4"));
  B_sentido->setCheckable(false);
  B_sentido->OnMouseDown = [this](int b, int, int) {
    if (b == 0) B_sentidoMouseDown();
  };
  B_stop = boton_barra(this, "B_stop", 0, 262, QString::fromUtf8("\u25A0"));
  B_stop->setCheckable(false);
  B_stop->OnClick = [this] { B_stopClick(); };

  TB = new QSlider(Qt::Horizontal, this);
  TB->setObjectName("TB");
  TB->setGeometry(292, 4, 180, 23);
  TB->setRange(1, 100);
  TB->setValue(1);
  TB->setTickPosition(QSlider::NoTicks);
  connect(TB, &QSlider::valueChanged, this, [this] { TBChange(); });

  Ed_vel = new QLineEdit("1", this);
  Ed_vel->setObjectName("Ed_vel");
  Ed_vel->setGeometry(476, 4, 34, 23);
  Ed_vel->setMaxLength(3);
  QFont arial("Arial");
  arial.setBold(true);
  Ed_vel->setFont(arial);
  Ed_vel->setStyleSheet("QLineEdit { background: black; color: aqua; }");
  Ed_vel->installEventFilter(this);
  // The textEdited signal is not sent by setText, so SeguirTB can rewrite the field without coming
  // back to Ed_velChange.
  connect(Ed_vel, &QLineEdit::textEdited, this, [this] { Ed_velChange(); });

  UpDown_vel = new QSpinBox(this);
  UpDown_vel->setObjectName("UpDown_vel");
  UpDown_vel->setGeometry(510, 4, 18, 23);
  UpDown_vel->setRange(1, 100);
  UpDown_vel->setValue(1);
  UpDown_vel->setWrapping(false);
  // Only its arrows show: the number is Ed_vel's.
  if (auto* texto = UpDown_vel->findChild<QLineEdit*>()) texto->setVisible(false);
  UpDown_vel->setFocusPolicy(Qt::NoFocus);
  connect(UpDown_vel, &QSpinBox::valueChanged, this, [this] { UpDown_velClick(); });

  B_pausa = boton_barra(this, "B_pausa", 2, 534, QString::fromUtf8("\u275A\u275A"));
  B_pausa->permitir_todos_arriba = true;
  B_pausa->OnClick = [this] { B_pausaClick(); };

  B_cancel = new QPushButton("OK", this);
  B_cancel->setObjectName("B_cancel");
  B_cancel->setGeometry(566, 4, 66, 23);
  QFont negrita = B_cancel->font();
  negrita.setBold(true);
  B_cancel->setFont(negrita);
  B_cancel->setAutoDefault(false);
  connect(B_cancel, &QPushButton::clicked, this, [this] { B_cancelClick(); });

  pausado = 0;
  B_pausa->FijarDown(false);
}

TV_animac::~TV_animac() { hilo->Terminate(); }

// Ends the stepping before the window is destroyed; the destructor then calls Terminate a second
// time.
void TV_animac::Terminar() { hilo->Terminate(); }

// Row i of CB stands for animaciones[i]. The result is null without a document, without a chosen
// row, or when the row is beyond the present count, and callers test for that.
animacion* TV_animac::EntradaElegida() const {
  Documento_zolt* d = g_doc_actual;
  const int i = CB->currentIndex();
  if (!d || i < 0 || i >= contar_animados(d->animaciones)) return nullptr;
  return &d->animaciones[size_t(i)];
}

void TV_animac::RellenarLista() {
  CB->clear();
  int recordada = -1;
  if (Documento_zolt* d = g_doc_actual) {
    const int n = contar_animados(d->animaciones);
    for (int i = 0; i < n; ++i) {
      const elem* e = d->animaciones[size_t(i)].elemento;
      const datos_formulario& f = *g_formulario;
      // Keeps the index inside the name tables: a tipo of -1 would use entry 0.
      const size_t t = size_t(std::clamp(e->tipo, 0, NUM_TIPOS - 1));
      std::string linea = e->tipo == TIPO_PARAMETRO ? f.nombres_tipo[t] : f.nombres_breves_tipo[t];
      linea += " ";
      if (e->etiqueta) linea += texto_sin_igual(e->etiqueta->texto);
      CB->addItem(QString::fromStdString(linea));
      if (e == elemento_actual) recordada = i;
    }
  }
  // Stepping starts again only if there is something to animate and the user has not paused it.
  if (CB->count() > 0 && hilo->Suspended() && pausado == 0) hilo->Resume();
  // Prefers the row of elemento_actual, then the first row, and -1 for an empty list.
  CB->setCurrentIndex(recordada >= 0 ? recordada : CB->count() > 0 ? 0 : -1);
  MostrarEntrada();
  if (isVisible()) {
    activateWindow();
    CB->setFocus();
  }
}

void TV_animac::SeguirTB() {
  Ed_vel->setText(QString::number(TB->value()));
  Ed_vel->setCursorPosition(int(Ed_vel->text().size()));
  // Without the blocker the arrows' valueChanged would lead through UpDown_velClick back into
  // TBChange.
  const QSignalBlocker b(UpDown_vel);
  UpDown_vel->setValue(TB->value());
}

void TV_animac::MostrarEntrada() {
  const animacion* a = EntradaElegida();
  B_play->FijarDown(a && a->activa == 1);
  {
    // Showing an entry must not count as an edit: an unblocked TB would run TBChange, which marks
    // the document as modified.
    const QSignalBlocker b(TB);
    TB->setValue(a ? std::clamp(a->velocidad, 1, 100) : 1);
  }
  SeguirTB();
}

void TV_animac::CBChange() { MostrarEntrada(); }

void TV_animac::B_playClick() {
  animacion* a = EntradaElegida();
  if (!a) return;
  g_doc_actual->modificado = 1;
  a->activa = B_play->Down() ? 1 : 0;
}

void TV_animac::B_sentidoMouseDown() {
  animacion* a = EntradaElegida();
  if (!a) return;
  g_doc_actual->modificado = 1;
  // Swaps 0 and 1.
  a->inversa = 1 - a->inversa;
}

void TV_animac::B_stopClick() {
  animacion* a = EntradaElegida();
  if (!a) return;
  g_doc_actual->modificado = 1;
  // The pointer a leads into animaciones, so it must not be used after this call; the refill then
  // matches the rows to the remaining entries.
  quitar_animado(a->elemento, g_doc_actual->animaciones);
  RellenarLista();
}

void TV_animac::TBChange() {
  SeguirTB();
  animacion* a = EntradaElegida();
  if (!a) return;
  g_doc_actual->modificado = 1;
  a->velocidad = TB->value();
}

void TV_animac::UpDown_velClick() {
  {
    // TB is set silently and TBChange called once by hand, so it runs even when TB already had
    // that value.
    const QSignalBlocker b(TB);
    TB->setValue(UpDown_vel->value());
  }
  TBChange();
}

void TV_animac::Ed_velChange() {
  const std::string t = Ed_vel->text().toStdString();
  if (!es_entero(t)) return;
  // The limits match the slider's range: "250" becomes 100 and "0" becomes 1, and SeguirTB then
  // writes the corrected number into the field. The field's three-character limit keeps typed text
  // within what stoll can read.
  const long long v = std::clamp(std::stoll(t), 1LL, 100LL);
  {
    const QSignalBlocker b(TB);
    TB->setValue(int(v));
  }
  TBChange();
}

void TV_animac::B_pausaClick() {
  pausado = B_pausa->Down() ? 1 : 0;
  if (pausado)
    hilo->Suspend();
  else
    hilo->Resume();
}

void TV_animac::B_cancelClick() { close(); }

void TV_animac::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  FormShow();
}

void TV_animac::FormShow() {
  if (Form1) {
    Form1->ver_animacion = 1;
    Form1->GuardarParaDeshacer();
  }
  RellenarLista();
  setWindowTitle(QString::fromStdString(texto_herramienta(HERR_ANIMACION)));
  if (const QWidget* m = parentWidget()) {
    const QRect g = m->geometry();
    const int barra = Form1 && Form1->StatusBar1 && Form1->StatusBar1->isVisible()
                          ? Form1->StatusBar1->height()
                          : 0;
    // Centred along the bottom of the parent, above its status bar, but at least 8 pixels from its
    // left edge. With the parent at 100 and 1000 wide, x is 100 + (1000 - 636) / 2 = 282; at 600
    // wide the centre would give 82, so 108 is used.
    move(std::max(g.left() + 8, g.left() + (g.width() - width()) / 2),
         g.top() + g.height() - height() - barra);
    ajustar_a_pantalla(this);
  }
  activateWindow();
  CB->setFocus();
}

void TV_animac::hideEvent(QHideEvent* e) {
  QWidget::hideEvent(e);
  FormHide();
}

// Suspends the stepping but leaves pausado alone, so RellenarLista can tell at the next showing
// whether the user had paused.
void TV_animac::FormHide() {
  hilo->Suspend();
  if (Form1) Form1->ver_animacion = 0;
}

void TV_animac::closeEvent(QCloseEvent* e) {
  QWidget::closeEvent(e);
  FormClose();
}

void TV_animac::FormClose() {
  if (Form1) Form1->SeleccionarHerramienta(HERR_MOVER, Form1->Sel);
}

void TV_animac::keyPressEvent(QKeyEvent* e) {
  if (FormKeyPress(e->key())) return;
  QWidget::keyPressEvent(e);
}

bool TV_animac::FormKeyPress(int tecla) {
  if (tecla != Qt::Key_Escape) return false;
  close();
  return true;
}

// True lets the key through. Backspace and Esc are named because they carry a control character as
// text; Esc has to pass so that it can reach keyPressEvent and close the window.
bool TV_animac::Ed_velKeyPress(int tecla, const QString& texto) {
  // Typed characters other than digits and backspace are dropped; moving keys are not.
  return texto.isEmpty() || tecla == Qt::Key_Backspace || tecla == Qt::Key_Escape ||
         (texto.size() == 1 && texto[0] >= '0' && texto[0] <= '9');
}

bool TV_animac::eventFilter(QObject* o, QEvent* e) {
  if (o == Ed_vel && e->type() == QEvent::KeyPress) {
    const auto* k = static_cast<QKeyEvent*>(e);
    if (!Ed_velKeyPress(k->key(), k->text())) return true;
  }
  return QWidget::eventFilter(o, e);
}
