/*
 * Creates points from typed coordinates, or changes the coordinates of one existing point, in a
 * dialog that stays open from one point to the next. B_repClick does the work: it evaluates both
 * boxes as expressions, turns polar values into rectangular ones, saves the undo state once, then
 * writes the edited element or fills the shared construction request and calls crear_elemento.
 * Enter and Esc get there through tecla, called both from the event filter on the controls and
 * from the dialog's own key handler. V_puncoord is set only while the window is shown.
 */
#include "windows/puncoord.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <cmath>

#include "app/principal.h"
#include "model/calculo.h"
#include "model/documento.h"
#include "model/enganches.h"
#include "model/fabrica.h"
#include "model/formatos.h"
#include "model/herramientas.h"
#include "platform/mensajes.h"

TV_puncoord* V_puncoord = nullptr;

// The angle is turned into radians first: r = 2 and 90 degrees give x = 0, up to rounding, and y =
// 2.
void polares_a_rectangulares(double r, double grados, double& x, double& y) {
  const double t = grados / (180.0 / M_PI);
  x = r * std::cos(t);
  y = r * std::sin(t);
}

namespace {

QLabel* rotulo(QWidget* dueno, const char* nombre, const QString& texto, QRect r) {
  auto* l = new QLabel(texto, dueno);
  l->setObjectName(nombre);
  l->setGeometry(r);
  return l;
}

QLineEdit* caja(QWidget* dueno, const char* nombre, QRect r) {
  auto* e = new QLineEdit(dueno);
  e->setObjectName(nombre);
  e->setGeometry(r);
  QPalette p = e->palette();
  p.setColor(QPalette::Base, Qt::blue);
  p.setColor(QPalette::Text, Qt::white);
  e->setPalette(p);
  return e;
}

}  // namespace

TV_puncoord::TV_puncoord(QWidget* dueno, elem* punto) : QDialog(dueno) {
  setObjectName("V_puncoord");
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  setFixedSize(321, 68);
  setWindowTitle(QString::fromStdString(texto_herramienta(HERR_REPRESENTAR_PUNTOS)));
  RB_rec = new QRadioButton(QString::fromStdString(texto_mensaje(1047)), this);
  RB_rec->setObjectName("RB_rec");
  RB_rec->setGeometry(8, 6, 150, 20);
  RB_pol = new QRadioButton(QString::fromStdString(texto_mensaje(1048)), this);
  RB_pol->setObjectName("RB_pol");
  RB_pol->setGeometry(164, 6, 150, 20);
  Label1 = rotulo(this, "Label1", "(", {8, 38, 6, 20});
  Ed_cx = caja(this, "Ed_cx", {16, 36, 84, 24});
  Label2 = rotulo(this, "Label2", ",", {103, 38, 6, 20});
  Ed_cy = caja(this, "Ed_cy", {110, 36, 84, 24});
  Label3 = rotulo(this, "Label3", ")", {197, 38, 16, 20});
  // Lies exactly over Label3: one of the two closing brackets shows at a time, this one with the
  // degree sign for polar angles.
  Lab_gr = rotulo(this, "Lab_gr", QString::fromUtf8("°)"), {197, 38, 16, 20});
  Lab_gr->hide();
  B_rep = new QPushButton(QString::fromStdString(texto_nombre_clase(0)), this);
  B_rep->setObjectName("B_rep");
  B_rep->setGeometry(216, 35, 56, 26);
  B_ok = new QPushButton("OK", this);
  B_ok->setObjectName("B_ok");
  B_ok->setGeometry(276, 35, 40, 26);
  // Enter belongs to the window's own key handling, never to a default button.
  for (QPushButton* b : {B_rep, B_ok}) {
    b->setAutoDefault(false);
    b->setDefault(false);
  }
  RB_rec->setChecked(true);

  // A point of another type is not edited; the window then works as if none had been given.
  elemento = punto && punto->tipo == TIPO_PUNTO_REPRESENTADO ? punto : nullptr;
  ejes_elegidos = elemento                  ? elemento->padre1
                  : g_peticion_construccion ? g_peticion_construccion->padre1
                                            : nullptr;
  if (elemento) {
    Ed_cx->setText(QString::fromStdString(formato_fijo(elemento->x2, 4)));
    Ed_cy->setText(QString::fromStdString(formato_fijo(elemento->y2, 4)));
  }
  // The boxes are filled before textChanged is connected, so loading the old coordinates does not
  // count as an edit.
  editado_x = editado_y = 0;

  connect(Ed_cx, &QLineEdit::textChanged, this, [this] { Ed_cxChange(); });
  connect(Ed_cy, &QLineEdit::textChanged, this, [this] { Ed_cyChange(); });
  connect(B_rep, &QPushButton::clicked, this, [this] { B_repClick(); });
  connect(B_ok, &QPushButton::clicked, this, [this] { done(1); });
  for (QWidget* w :
       {static_cast<QWidget*>(RB_rec), static_cast<QWidget*>(RB_pol), static_cast<QWidget*>(Ed_cx),
        static_cast<QWidget*>(Ed_cy), static_cast<QWidget*>(B_rep), static_cast<QWidget*>(B_ok)})
    w->installEventFilter(this);
  Ed_cx->setFocus();
}

TV_puncoord::~TV_puncoord() {
  if (V_puncoord == this) V_puncoord = nullptr;
}

void TV_puncoord::Ed_cxChange() { editado_x = 1; }
void TV_puncoord::Ed_cyChange() { editado_y = 1; }

void TV_puncoord::RB_polEnter() {
  Lab_gr->show();
  Label3->hide();
}

void TV_puncoord::RB_recEnter() {
  Lab_gr->hide();
  Label3->show();
}

void TV_puncoord::B_repClick() {
  double x = 0.0, y = 0.0;
  const bool bien_x = evaluar_texto(Ed_cx->text().toStdString(), x) && std::isfinite(x);
  // y is evaluated only when x is good, so with two bad boxes the x box gets the focus first. A
  // result that is infinite or not a number is refused like a text that does not evaluate.
  const bool bien_y = bien_x && evaluar_texto(Ed_cy->text().toStdString(), y) && std::isfinite(y);
  if (!bien_x || !bien_y) {
    MostrarMensaje(this, texto_mensaje(1091), "ZOLT", ICONO_AVISO);
    // The box at fault keeps the focus, its text selected for retyping.
    QLineEdit* mala = bien_x ? Ed_cy : Ed_cx;
    mala->setFocus();
    mala->selectAll();
    return;
  }
  if (!g_doc_actual) return;
  if (RB_pol->isChecked()) {
    // Until here x and y hold the radius and the angle as typed; the call overwrites them with the
    // rectangular pair.
    const double r = x, t = y;
    polares_a_rectangulares(r, t, x, y);
  }
  // Saved before the first point only, so that one saved state precedes everything made in this
  // window.
  if (puntos_hechos == 0 && Form1) Form1->GuardarParaDeshacer();
  ++puntos_hechos;
  if (elemento) {
    // Only a box the user changed is written back; the other coordinate keeps its stored value
    // instead of the formatted text.
    if (editado_x) elemento->x2 = x;
    if (editado_y) elemento->y2 = y;
    g_doc_actual->modificado = 1;
    // The edit happens once: the next press creates a new point, on the same axes, since
    // ejes_elegidos still holds them.
    elemento = nullptr;
  } else {
    if (!ejes_elegidos) {
      ejes* a = nullptr;
      buscar_ejes(a, 1);
      ejes_elegidos = a;
    }
    peticion_construccion* p = g_peticion_construccion;
    // The request is shared, so leftovers from an earlier construction are cleared before its
    // fields are set.
    limpiar_peticion(p);
    p->tipo = TIPO_PUNTO_REPRESENTADO;
    p->padre1 = ejes_elegidos;
    p->x2 = x;
    p->y2 = y;
    crear_elemento(p);
  }
  if (Form1) Form1->Redibujar();
  Ed_cx->clear();
  Ed_cy->clear();
  // Clearing the boxes emits textChanged and may set both flags, so they are reset afterwards.
  editado_x = editado_y = 0;
  Ed_cx->setFocus();
}

void TV_puncoord::FormKeyPress(int tecla) {
  if (tecla == 13) B_repClick();
  if (tecla == 27) done(2);
}

bool TV_puncoord::tecla(QKeyEvent* e) {
  switch (e->key()) {
    case Qt::Key_Escape: FormKeyPress(27); return true;
    case Qt::Key_Return:
    case Qt::Key_Enter: FormKeyPress(13); return true;
    default: return false;
  }
}

void TV_puncoord::keyPressEvent(QKeyEvent* e) {
  if (!tecla(e)) QDialog::keyPressEvent(e);
}

bool TV_puncoord::eventFilter(QObject* o, QEvent* e) {
  // Returning true keeps the key from the control and from the dialog's keyPressEvent, so one
  // Enter makes one point.
  if (e->type() == QEvent::KeyPress && tecla(static_cast<QKeyEvent*>(e))) return true;
  if (e->type() == QEvent::FocusIn) {
    // Focus, not the checked state, switches the closing bracket; the event then goes on to the
    // button as usual.
    if (o == RB_pol) RB_polEnter();
    if (o == RB_rec) RB_recEnter();
  }
  return QDialog::eventFilter(o, e);
}

void TV_puncoord::showEvent(QShowEvent* e) {
  V_puncoord = this;
  QDialog::showEvent(e);
}

void TV_puncoord::hideEvent(QHideEvent* e) {
  // Cleared only if it still names this window, so another one shown later keeps its entry.
  if (V_puncoord == this) V_puncoord = nullptr;
  QDialog::hideEvent(e);
}
