/*
 * Edits a parameter's value and range in a modal strip, writing straight into the element so that
 * the plane follows the slider. The boxes and the slider feed the same three numbers: boxes
 * through AplicarCajas on Enter, OK or entering the slider, the slider through TBChange on each
 * move. FormShow keeps the numbers found on opening; Esc puts them back, and FormClose compares
 * against them to mark the document modified.
 */
#include "windows/ed_param.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QStatusBar>
#include <algorithm>
#include <cmath>

#include "app/principal.h"
#include "model/calculo.h"
#include "model/enganches.h"
#include "model/formatos.h"
#include "model/herramientas.h"
#include "platform/dialogos.h"
#include "platform/lienzo_qimage.h"
#include "platform/mensajes.h"
#include "view/dibujo.h"
#include "view/textos.h"

// Not null only while a strip is shown: set in FormShow, cleared on hiding and on destruction.
TV_ed_param* V_ed_param = nullptr;

namespace {

QLineEdit* caja(QWidget* dueno, const char* nombre, QRect r, QColor tinta, bool negrita) {
  auto* e = new QLineEdit(dueno);
  e->setObjectName(nombre);
  e->setGeometry(r);
  QPalette p = e->palette();
  p.setColor(QPalette::Base, Qt::blue);
  p.setColor(QPalette::Text, tinta);
  e->setPalette(p);
  QFont f = e->font();
  f.setBold(negrita);
  e->setFont(f);
  return e;
}

// The boxes show rounded numbers, which is why an untouched box is never read back into the
// parameter.
QString dos_decimales(double v) { return QString::fromStdString(formato_fijo(v, 2)); }

}  // namespace

// Place on the 0 to 1000 slider, or -1 when there is none. 2.5 in 0 to 10 gives 250. The negated
// test also turns away NaN and a range whose ends are reversed.
int posicion_en_rango(double valor, double minimo, double maximo) {
  if (!(minimo <= valor && valor <= maximo)) return -1;
  // A range of a single value would divide zero by zero.
  if (minimo == maximo) return 0;
  // Halves keep the differences finite over the whole range of finite doubles.
  const double r = (valor * 0.5 - minimo * 0.5) / (maximo * 0.5 - minimo * 0.5) * 1000.0;
  if (!std::isfinite(r)) return -1;
  // Cuts rather than rounds: 3.339 in 0 to 10 gives 333.
  return int(std::trunc(std::clamp(r, 0.0, 1000.0)));
}

// Weighting the two ends returns them exactly at 0 and 1000, and avoids maximo - minimo, which
// could overflow. Position 250 in 0 to 10 gives 2.5.
double valor_en_posicion(int posicion, double minimo, double maximo) {
  const double t = posicion / 1000.0;
  return minimo * (1.0 - t) + maximo * t;
}

TV_ed_param::TV_ed_param(QWidget* dueno) : QDialog(dueno) {
  setObjectName("V_ed_param");
  setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  setFixedSize(644, 26);
  Ed_p = caja(this, "Ed_p", {2, 2, 100, 22}, Qt::white, true);
  Ed_a = caja(this, "Ed_a", {106, 2, 70, 22}, Qt::cyan, false);
  TB = new QSlider(Qt::Horizontal, this);
  TB->setObjectName("TB");
  TB->setGeometry(180, 1, 314, 24);
  TB->setRange(0, 1000);
  TB->setTickPosition(QSlider::NoTicks);
  Ed_b = caja(this, "Ed_b", {498, 2, 70, 22}, Qt::cyan, false);
  Bot_ok = new QPushButton("OK", this);
  Bot_ok->setObjectName("Bot_ok");
  Bot_ok->setGeometry(574, 1, 66, 24);
  // Enter belongs to the strip's own key handling, never to a default button.
  Bot_ok->setAutoDefault(false);
  Bot_ok->setDefault(false);

  connect(Ed_p, &QLineEdit::textChanged, this, [this] { Ed_pChange(); });
  connect(Ed_a, &QLineEdit::textChanged, this, [this] { Ed_aChange(); });
  connect(Ed_b, &QLineEdit::textChanged, this, [this] { Ed_bChange(); });
  connect(TB, &QSlider::valueChanged, this, [this] { TBChange(); });
  connect(Bot_ok, &QPushButton::clicked, this, [this] { Bot_okClick(); });
  // Keys go to the focused control first, so each one is watched for Enter and Esc. The slider is
  // watched for gaining the focus too.
  for (QWidget* w :
       {static_cast<QWidget*>(Ed_p), static_cast<QWidget*>(Ed_a), static_cast<QWidget*>(TB),
        static_cast<QWidget*>(Ed_b), static_cast<QWidget*>(Bot_ok)})
    w->installEventFilter(this);
}

TV_ed_param::~TV_ed_param() {
  if (V_ed_param == this) V_ed_param = nullptr;
  // Once this destructor has run, hiding no longer reaches this class's hideEvent, so a strip
  // destroyed while visible resets the flag here.
  if (Form1 && isVisible()) Form1->ver_parametros = 0;
}

// These flags go up on any change of text, including those made by code; MostrarValores therefore
// lowers them after filling the boxes.
void TV_ed_param::Ed_pChange() { editado_valor = 1; }
void TV_ed_param::Ed_aChange() { editado_minimo = 1; }
void TV_ed_param::Ed_bChange() { editado_maximo = 1; }

void TV_ed_param::ColocarBarra() {
  if (!parametro) return;
  const int p = posicion_en_rango(parametro->x1, parametro->minimo, parametro->maximo);
  if (p < 0) return;
  // Without the blocker TBChange would write the slider's coarser value back: 3.14159 in 0 to 10
  // sits at 314 and would become 3.14. A value outside its range leaves the slider where it was.
  const QSignalBlocker b(TB);
  TB->setValue(p);
}

void TV_ed_param::MostrarValores() {
  if (!parametro) return;
  Ed_p->setText(dos_decimales(parametro->x1));
  Ed_a->setText(dos_decimales(parametro->minimo));
  Ed_b->setText(dos_decimales(parametro->maximo));
  editado_valor = editado_minimo = editado_maximo = 0;
}

void TV_ed_param::Recalcular() {
  if (Form1) Form1->Redibujar();
}

// One copy for the whole edit, taken before the first real change, so a single undo reverts
// everything done in the strip.
void TV_ed_param::GuardarDeshacerUnaVez() {
  if (deshacer_guardado_ || !Form1) return;
  Form1->GuardarParaDeshacer();
  deshacer_guardado_ = true;
}

void TV_ed_param::FormShow() {
  V_ed_param = this;
  if (Form1) {
    Form1->ver_parametros = 1;
    const QRect m = Form1->frameGeometry();
    const int barra =
        Form1->StatusBar1 && Form1->StatusBar1->isVisible() ? Form1->StatusBar1->height() : 0;
    const int alto = frameGeometry().height();
    const int ancho = frameGeometry().width();
    move(std::max(m.left() + 8, m.left() + (m.width() - ancho) / 2),
         m.top() + m.height() - alto - barra);
    ajustar_a_pantalla(this);
  }
  std::string titulo = texto_mensaje(1095);
  if (parametro && parametro->etiqueta) titulo += " " + texto_sin_igual(parametro->etiqueta->texto);
  setWindowTitle(QString::fromStdString(titulo));
  if (Form1) {
    dibujar_construccion(Form1->Dibujo(), nullptr);
    Form1->update();
  }
  Bot_ok->setFocus();
  if (!parametro) return;
  // The reference for Restaurar and FormClose, so it must be taken before anything can change the
  // parameter.
  valor_guardado = parametro->x1;
  minimo_guardado = parametro->minimo;
  maximo_guardado = parametro->maximo;
  ColocarBarra();
  MostrarValores();
}

// Stores each edited box in turn and returns 1 if all were valid. It stops at the first bad one
// with the earlier boxes already stored; TBEnter answers that by restoring. With mostrar_errores
// at 0 it fails silently.
int TV_ed_param::AplicarCajas(int mostrar_errores) {
  if (!parametro) return 0;
  struct paso {
    int32_t* editado;
    QLineEdit* caja;
    double* destino;
  };
  const paso pasos[] = {{&editado_valor, Ed_p, &parametro->x1},
                        {&editado_minimo, Ed_a, &parametro->minimo},
                        {&editado_maximo, Ed_b, &parametro->maximo}};
  for (const paso& p : pasos) {
    if (!*p.editado) continue;
    double v = 0.0;
    // What the track bar wrote is already stored, even when its expressions cannot hold it
    // (magnitudes past 1e99 from a file's range).
    const bool de_la_barra = p.caja == Ed_p && p.caja->text() == texto_barra_;
    if (!evaluar_texto(p.caja->text().toStdString(), v) || !std::isfinite(v)) {
      if (de_la_barra) continue;
      if (mostrar_errores) {
        MostrarMensaje(this, texto_mensaje(1091), "ZOLT", ICONO_AVISO);
        p.caja->setFocus();
      }
      return 0;
    }
    // The undo copy has to be made while the parameter still holds the old number.
    if (v != *p.destino) GuardarDeshacerUnaVez();
    *p.destino = v;
  }
  // On entering the slider it is left in place, since the user is about to move it.
  if (mostrar_errores) ColocarBarra();
  return 1;
}

void TV_ed_param::TBChange() {
  if (!parametro) return;
  // Moving the slider discards edits waiting in the boxes. The text set below raises the value's
  // flag again: at 333 in 0 to 1 the parameter gets 0.333, the box shows 0.33, and Enter then
  // stores 0.33.
  editado_valor = editado_minimo = editado_maximo = 0;
  const double v = valor_en_posicion(TB->value(), parametro->minimo, parametro->maximo);
  // A range that is not finite has no value at this place: the parameter keeps its own.
  if (!std::isfinite(v)) return;
  if (v != parametro->x1) GuardarDeshacerUnaVez();
  parametro->x1 = v;
  // The shown value marks the box edited again, so Enter applies what it shows.
  texto_barra_ = dos_decimales(v);
  Ed_p->setText(texto_barra_);
  Recalcular();
}

// Only puts the numbers back; redrawing is left to the caller.
void TV_ed_param::Restaurar() {
  if (!parametro) return;
  parametro->x1 = valor_guardado;
  parametro->minimo = minimo_guardado;
  parametro->maximo = maximo_guardado;
}

// Typed limits are applied before the slider uses them. If a box is invalid, all three numbers
// return to those found on opening, without a message.
void TV_ed_param::TBEnter() {
  if (AplicarCajas(0)) return;
  Restaurar();
  MostrarValores();
  Recalcular();
}

void TV_ed_param::FormKeyPress(int tecla) {
  if (tecla == 13) {
    if (AplicarCajas(1)) Recalcular();
  } else if (tecla == 27) {
    // With the numbers restored before done, FormClose finds no difference and does not mark the
    // document modified.
    Restaurar();
    Recalcular();
    done(2);
  }
}

void TV_ed_param::Bot_okClick() {
  if (!AplicarCajas(1)) return;
  Recalcular();
  done(1);
}

void TV_ed_param::FormClose() {
  // Counts a single closing, even if done is called again.
  if (cerrado_) return;
  cerrado_ = true;
  if (parametro && g_doc_actual &&
      (parametro->x1 != valor_guardado || parametro->minimo != minimo_guardado ||
       parametro->maximo != maximo_guardado))
    g_doc_actual->modificado = 1;
}

void TV_ed_param::done(int r) {
  // Before QDialog::done, which hides the strip and ends the modal loop.
  FormClose();
  QDialog::done(r);
}

void TV_ed_param::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  FormShow();
}

void TV_ed_param::hideEvent(QHideEvent* e) {
  if (V_ed_param == this) V_ed_param = nullptr;
  if (Form1) Form1->ver_parametros = 0;
  QDialog::hideEvent(e);
}

// Returning true keeps Esc and Enter from QDialog, whose own Esc would close without restoring the
// numbers.
bool TV_ed_param::tecla(QKeyEvent* e) {
  switch (e->key()) {
    case Qt::Key_Escape: FormKeyPress(27); return true;
    case Qt::Key_Return:
    case Qt::Key_Enter: FormKeyPress(13); return true;
    default: return false;
  }
}

void TV_ed_param::keyPressEvent(QKeyEvent* e) {
  if (!tecla(e)) QDialog::keyPressEvent(e);
}

bool TV_ed_param::eventFilter(QObject* o, QEvent* e) {
  if (e->type() == QEvent::KeyPress && tecla(static_cast<QKeyEvent*>(e))) return true;
  // The event still goes on to the slider, which needs it to take the focus.
  if (o == TB && e->type() == QEvent::FocusIn) TBEnter();
  return QDialog::eventFilter(o, e);
}

void EditarParametro(TForm1& f, elem* p) {
  if (!p || p->tipo != TIPO_PARAMETRO) return;
  f.MostrarMensajeEstado(texto_mensaje(1095), 0);
  {
    // Lives on the stack for one edit, so its saved numbers and undo flag start afresh each time,
    // and it is gone before the tool changes.
    TV_ed_param tira(&f);
    tira.parametro = static_cast<::parametro*>(p);
    centrar_sobre(&tira, &f);
    ajustar_a_pantalla(&tira);
    EjecutarModal(&tira);
  }
  f.SeleccionarHerramienta(HERR_MOVER, f.Sel);
}
