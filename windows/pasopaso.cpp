/*
 * Replays the construction one visible element at a time and can cut it back to the step shown.
 * FormShow evaluates the element list once and collects the steps. The buttons move through IrA
 * and the slider through TBChange; both end in MostrarPaso, which draws up to the current element,
 * makes it the only one in the global selection and starts the blinking. AceptarClick may delete
 * what follows that step, and closing by either button passes through done, which resets the main
 * window's input state and redraws it.
 */
#include "windows/pasopaso.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QStyle>
#include <QTimer>

#include "app/principal.h"
#include "model/copias.h"
#include "model/dependencias.h"
#include "model/documento.h"
#include "model/enganches.h"
#include "model/evaluador.h"
#include "platform/lienzo_qimage.h"
#include "platform/mensajes.h"
#include "view/dibujo.h"
#include "view/reproduccion.h"
#include "view/textos.h"

namespace {

QPushButton* nuevo_boton(QWidget* padre, const char* nombre, QStyle::StandardPixmap icono, int x,
                   int ancho) {
  auto* b = new QPushButton(padre);
  b->setObjectName(nombre);
  b->setIcon(padre->style()->standardIcon(icono));
  b->setGeometry(x, 4, ancho, 25);
  // Push buttons in a QDialog are auto-default unless told otherwise, and Enter would then press
  // one of them.
  b->setAutoDefault(false);
  return b;
}

}  // namespace

TPaP::TPaP(QWidget* dueno) : QDialog(dueno, Qt::Tool) {
  setObjectName("PaP");
  setModal(true);
  setFixedSize(602, 55);
  B_Primero = nuevo_boton(this, "B_Primero", QStyle::SP_MediaSkipBackward, 4, 30);
  B_Unoatras = nuevo_boton(this, "B_Unoatras", QStyle::SP_MediaSeekBackward, 36, 30);
  B_Unoadel = nuevo_boton(this, "B_Unoadel", QStyle::SP_MediaSeekForward, 68, 30);
  B_Ultimo = nuevo_boton(this, "B_Ultimo", QStyle::SP_MediaSkipForward, 100, 30);
  Label1 = new QLabel(this);
  Label1->setObjectName("Label1");
  Label1->setGeometry(136, 4, 300, 25);
  Label1->setAutoFillBackground(true);
  Label1->setStyleSheet("QLabel { background: white; color: black; }");
  QFont sistema("System");
  sistema.setBold(true);
  sistema.setPixelSize(13);
  Label1->setFont(sistema);
  Aceptar = nuevo_boton(this, "Aceptar", QStyle::SP_DialogOkButton, 442, 76);
  Aceptar->setText("OK");
  Cancelar = nuevo_boton(this, "Cancelar", QStyle::SP_DialogCancelButton, 522, 76);
  Cancelar->setText("Cancel");
  TB = new QSlider(Qt::Horizontal, this);
  TB->setObjectName("TB");
  TB->setGeometry(4, 31, 594, 22);
  TB->setRange(1, 1);
  connect(B_Primero, &QPushButton::clicked, this, [this] { B_PrimeroClick(); });
  connect(B_Unoatras, &QPushButton::clicked, this, [this] { B_UnoatrasClick(); });
  connect(B_Unoadel, &QPushButton::clicked, this, [this] { B_UnoadelClick(); });
  connect(B_Ultimo, &QPushButton::clicked, this, [this] { B_UltimoClick(); });
  connect(Aceptar, &QPushButton::clicked, this, [this] { AceptarClick(); });
  connect(Cancelar, &QPushButton::clicked, this, [this] { reject(); });
  connect(TB, &QSlider::valueChanged, this, [this] { TBChange(); });
}

void TPaP::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  FormShow();
}

void TPaP::FormShow() {
  cerrado_ = false;
  // Evaluated once: every step then only draws up to its element.
  if (g_doc_actual) evaluar_lista(g_doc_actual->primero, nullptr);
  pasos = listar_visibles(g_doc_actual ? g_doc_actual->primero : nullptr);
  {
    // Unblocked, setRange and setValue could reach TBChange and draw a step before the opening
    // state is set. The upper limit is at least 1, so an empty list still gives a valid range.
    const QSignalBlocker b(TB);
    TB->setRange(1, std::max(n(), 1));
    TB->setValue(1);
  }
  if (pasos.empty()) {
    // With -1, Actual() returns null and the step buttons do nothing, so only closing the bar
    // remains.
    actual = -1;
    Cancelar->setFocus();
    Label1->setText(QString::fromStdString(texto_mensaje(1010)));
    setWindowTitle(QString());
    return;
  }
  actual = 0;
  MostrarPaso();
  if (n() == 1)
    Cancelar->setFocus();
  else
    B_Unoadel->setFocus();
}

void TPaP::MostrarPaso() {
  elem* e = Actual();
  if (!e) return;
  ++pasos_mostrados;
  const bool primero = actual == 0, ultimo = actual == n() - 1;
  if (Form1) {
    dibujar_paso(Form1->Dibujo(), e, ultimo);
    Form1->update();
  }
  // The current element replaces the whole selection, whatever was chosen before.
  g_elegidos.fill(nullptr);
  g_elegidos[0] = e;
  g_num_elegidos = 1;
  if (Form1 && Form1->TimerParpadeo) Form1->TimerParpadeo->start();
  Label1->setText(QString::fromStdString(texto_elemento_lista(e)));
  // The first step is tested before the last, so a construction of one step gets the first step's
  // title although it is drawn as the last.
  if (primero)
    setWindowTitle(QString::fromStdString("  " + texto_mensaje(1028)));
  else if (ultimo)
    setWindowTitle(QString::fromStdString("  " + texto_mensaje(1029)));
  else
    setWindowTitle(" ");
}

// A button's move sets TB without its echo: each action draws its step once.
void TPaP::IrA(int indice) {
  actual = indice;
  {
    const QSignalBlocker b(TB);
    TB->setValue(actual + 1);
  }
  MostrarPaso();
}

void TPaP::B_PrimeroClick() {
  // Already being at the target means no move, so the step is not drawn or counted again; the
  // other three buttons keep the same rule.
  if (n() > 0 && actual != 0) IrA(0);
}

void TPaP::B_UltimoClick() {
  if (n() > 0 && actual != n() - 1) IrA(n() - 1);
}

void TPaP::B_UnoadelClick() {
  if (n() > 0 && actual < n() - 1) IrA(actual + 1);
}

void TPaP::B_UnoatrasClick() {
  if (n() > 0 && actual > 0) IrA(actual - 1);
}

void TPaP::TBChange() {
  if (n() == 0) return;
  // The slider counts from 1 and pasos from 0: with 5 steps, value 5 gives index 4.
  actual = std::clamp(TB->value(), 1, n()) - 1;
  MostrarPaso();
}

void TPaP::AceptarClick() {
  elem* e = Actual();
  // The question is asked only when steps follow the one shown; on the last step there is nothing
  // to cut.
  if (e && actual != n() - 1 && g_doc_actual) {
    const int r = MostrarMensaje(this, texto_mensaje(1097), "ZOLT", ICONO_AVISO,
                                 BOTONES_SI_NO_CANCELAR);
    if (r == RESPUESTA_SI) {
      // The undo state has to be saved while the later elements still exist.
      if (Form1) Form1->GuardarParaDeshacer();
      g_doc_actual->modificado = 1;
      // One pass: also the labels after e whose owners stay, and what e's colour came from.
      eliminar_tras(g_doc_actual, e);
      // The entries after the current one point to elements just removed, so they go too: at index
      // 2 of 7 steps, 3 are kept.
      pasos.resize(size_t(actual) + 1);
    }
  }
  accept();
}

void TPaP::done(int r) {
  QDialog::done(r);
  // The flag makes FormClose run once per showing, even if done is called again; FormShow clears
  // it.
  if (!cerrado_) {
    cerrado_ = true;
    FormClose();
  }
}

void TPaP::FormClose() {
  if (!Form1) return;
  Form1->ReiniciarEntradas();
  Form1->Redibujar();
}
