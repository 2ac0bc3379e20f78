// The general options dialog. Colours apply at once; the numbers only when OK finds them all
// valid; Cancel, Esc and the close box put back the colours and the document's values.
#include "windows/OP_GEN.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <algorithm>
#include <string>

#include "app/principal.h"
#include "model/enganches.h"
#include "model/plano.h"
#include "platform/dialogos.h"
#include "platform/lienzo_qimage.h"
#include "platform/mensajes.h"
#include "view/dibujo.h"
#include "view/textos.h"
#include "view/vista.h"

namespace {

QString texto_id(int id) { return QString::fromStdString(texto_mensaje(id)); }

QLabel* etiqueta(QWidget* padre, const char* nombre, const QString& t, int x, int y, int ancho) {
  auto* l = new QLabel(t, padre);
  l->setObjectName(nombre);
  l->setGeometry(x, y, ancho, 21);
  return l;
}

// The Up and Down keys in an edit box step its up-down.
class FlechasDeTeclado : public QObject {
 public:
  // The edit box is the parent, so Qt deletes the filter together with the box it watches.
  FlechasDeTeclado(QLineEdit* edit, QSpinBox* flechas) : QObject(edit), flechas_(flechas) {}

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::KeyPress) {
      const int k = static_cast<QKeyEvent*>(e)->key();
      if (k == Qt::Key_Up || k == Qt::Key_Down) {
        // stepBy moves by the spin box's single step and stops at its limits: with a step of 100,
        // Up takes 2000 to 2100. The new number reaches the edit box through valueChanged. At a
        // limit the value doesn't change, so the text stays as it was.
        flechas_->stepBy(k == Qt::Key_Up ? 1 : -1);
        return true;
      }
    }
    return QObject::eventFilter(o, e);
  }

 private:
  QSpinBox* flechas_;
};

// An edit box with its up-down beside it: the arrows (and the Up and Down keys in the box) step
// the number the box holds; a text that is no number is left to OK's check.
void edicion_con_flechas(QWidget* padre, QLineEdit*& edit, const char* nombre_edit,
                         QSpinBox*& flechas, const char* nombre_flechas, int x, int y, int ancho,
                         int minimo, int maximo, int paso) {
  // The new widgets are stored in the caller's members through the reference parameters. The local
  // copies e and s exist for the lambdas to capture, since those outlive this call.
  edit = new QLineEdit(padre);
  edit->setObjectName(nombre_edit);
  edit->setGeometry(x, y, ancho, 21);
  flechas = new QSpinBox(padre);
  flechas->setObjectName(nombre_flechas);
  flechas->setGeometry(x + ancho, y, 17, 21);
  flechas->setRange(minimo, maximo);
  flechas->setSingleStep(paso);
  // Hiding the spin box's own line edit leaves just its arrows, and with no focus policy Tab skips
  // them and moves between the edit boxes.
  if (auto* t = flechas->findChild<QLineEdit*>()) t->setVisible(false);
  flechas->setFocusPolicy(Qt::NoFocus);
  QLineEdit* e = edit;
  QSpinBox* s = flechas;
  e->installEventFilter(new FlechasDeTeclado(e, s));
  QObject::connect(s, &QSpinBox::valueChanged, e, [e](int v) { e->setText(QString::number(v)); });
  // Typing moves the arrows' value, but with signals blocked so the clamped number is not written
  // back. In a box with the range 10 to 10000, typing the 5 of 50 sets the arrows to 10; without
  // the blocker the text would turn into 10 before the 0 was typed.
  QObject::connect(e, &QLineEdit::textChanged, s, [e, s](const QString& t) {
    const std::string u = t.toStdString();
    if (!es_entero(u)) return;
    const QSignalBlocker b(s);
    s->setValue(std::clamp(std::stoi(u), s->minimum(), s->maximum()));
  });
}

// A whole number within the range, written as one.
bool entero_en(const QLineEdit* e, int minimo, int maximo, int32_t& v) {
  // The number is read as long long and compared with the limits before it is narrowed, so a value
  // beyond int32_t is refused here and can't wrap into the range. On failure v keeps its old
  // value.
  const std::string t = e->text().toStdString();
  if (!es_entero(t)) return false;
  const long long x = std::stoll(recortar(t));
  if (x < minimo || x > maximo) return false;
  v = int32_t(x);
  return true;
}

}  // namespace

// A document must be current when the dialog is built, because its values are read at once. They
// are saved before any control can change them, both for Cancel to put back and for OK to tell
// whether the document was modified.
TOp_general::TOp_general(TForm1* dueno) : QDialog(dueno), f_(dueno) {
  Documento_zolt* d = g_doc_actual;
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  setWindowTitle(texto_id(1030));
  setFixedSize(420, 292);
  pixels_guardado_ = d->pixels_por_unidad;
  unidad_longitud_guardada_ = d->unidad_longitud;
  unidad_angulo_guardada_ = d->unidad_angulo;
  sistema_guardado_ = d->sistema_coordenadas;
  fondo_guardado_ = d->color_fondo;
  ocultos_guardado_ = f_->color_ocultos;
  seleccion_guardado_ = f_->color_seleccion;
  ColorDialog1 = std::make_unique<dialogo_color>();
  ColorDialog1->abierto_entero = true;

  PageControl1 = new QTabWidget(this);
  PageControl1->setObjectName("PageControl1");
  PageControl1->setGeometry(8, 8, 404, 238);
  TabSheet1 = new QWidget;
  TabSheet1->setObjectName("TabSheet1");
  TabSheet2 = new QWidget;
  TabSheet2->setObjectName("TabSheet2");
  TabSheet3 = new QWidget;
  TabSheet3->setObjectName("TabSheet3");
  PageControl1->addTab(TabSheet1, texto_id(1031));
  PageControl1->addTab(TabSheet2, texto_id(1032));
  PageControl1->addTab(TabSheet3, texto_id(1033));

  // The least plane size is fixed here for the arrows; AceptarClick asks for it again for its own
  // check, and both allow up to 9000 more.
  const int m = PlanoMinimo();
  // Page 1: picking, the plane, the cursor message and three colours.
  Label1 = etiqueta(TabSheet1, "Label1", texto_id(1034), 8, 10, 300);
  edicion_con_flechas(TabSheet1, Edit1, "Edit1", UpDown1, "UpDown1", 320, 10, 42, 2, 20, 1);
  Label2 = etiqueta(TabSheet1, "Label2", texto_id(1035), 8, 40, 290);
  edicion_con_flechas(TabSheet1, Edit2, "Edit2", UpDown2, "UpDown2", 302, 40, 60, m, m + 9000,
                      100);
  Adap_col_det = new QCheckBox(texto_id(1036), TabSheet1);
  Adap_col_det->setObjectName("Adap_col_det");
  Adap_col_det->setGeometry(8, 70, 380, 21);
  auto muestra = [&](QLabel*& l, const char* nombre, int y) {
    l = new QLabel(TabSheet1);
    l->setObjectName(nombre);
    l->setGeometry(342, y, 20, 20);
    l->setFrameStyle(QFrame::Box | QFrame::Plain);
    l->setCursor(Qt::PointingHandCursor);
    // Space or Enter on a focused swatch opens its colour dialog, as a click does.
    l->setFocusPolicy(Qt::StrongFocus);
    // A QLabel has no click signal, so the dialog watches the swatch's events itself in
    // eventFilter.
    l->installEventFilter(this);
  };
  Label3 = etiqueta(TabSheet1, "Label3", texto_id(1037), 8, 102, 320);
  muestra(Lab_colfon, "Lab_colfon", 102);
  Label5 = etiqueta(TabSheet1, "Label5", texto_id(1038), 8, 132, 320);
  muestra(Lab_col_oc, "Lab_col_oc", 132);
  Label6 = etiqueta(TabSheet1, "Label6", texto_id(1039), 8, 162, 320);
  muestra(Lab_col_sel, "Lab_col_sel", 162);

  // Page 2: the construction.
  Label4 = etiqueta(TabSheet2, "Label4", texto_id(1040), 8, 10, 300);
  edicion_con_flechas(TabSheet2, Ed_elong_nom, "Ed_elong_nom", UpDown3, "UpDown3", 320, 10, 42,
                      20, 100, 1);
  Lab_npLG = etiqueta(TabSheet2, "Lab_npLG", texto_id(1042), 8, 40, 300);
  edicion_con_flechas(TabSheet2, Ed_npLG, "Ed_npLG", UD_npLG, "UD_npLG", 312, 40, 50, 10, 10000,
                      10);
  // Five characters are just enough for the maximum, 10000.
  Ed_npLG->setMaxLength(5);
  O_efin_mac = new QCheckBox(texto_id(1041), TabSheet2);
  O_efin_mac->setObjectName("O_efin_mac");
  O_efin_mac->setGeometry(8, 72, 390, 21);

  // Page 3: numbers and the document's units.
  Label7 = etiqueta(TabSheet3, "Label7", texto_id(1043), 8, 10, 290);
  edicion_con_flechas(TabSheet3, Ed_pixl, "Ed_pixl", UpDown4, "UpDown4", 312, 10, 50, 1, 1000, 10);
  Label9 = etiqueta(TabSheet3, "Label9", texto_id(1045), 8, 40, 300);
  edicion_con_flechas(TabSheet3, Ed_numdec, "Ed_numdec", UpDown5, "UpDown5", 320, 40, 42, 0, 8,
                      1);
  Lab_unilong = etiqueta(TabSheet3, "Lab_unilong", "Unidad de longitud", 8, 72, 250);
  CB_unilong = new QComboBox(TabSheet3);
  CB_unilong->setObjectName("CB_unilong");
  CB_unilong->setGeometry(282, 70, 97, 24);
  CB_unilong->addItems({"mm", "cm", "m", "km"});
  Label8 = etiqueta(TabSheet3, "Label8", texto_id(1044), 8, 104, 250);
  unidad_angulo = new QComboBox(TabSheet3);
  unidad_angulo->setObjectName("unidad_angulo");
  unidad_angulo->setGeometry(282, 102, 97, 24);
  unidad_angulo->addItems({"RAD", "DEG", "GRA"});
  Label10 = etiqueta(TabSheet3, "Label10", texto_id(1046), 8, 136, 180);
  sistcoord = new QComboBox(TabSheet3);
  sistcoord->setObjectName("sistcoord");
  sistcoord->setGeometry(200, 134, 179, 24);
  sistcoord->addItems({texto_id(1047), texto_id(1048)});

  Aceptar = new QPushButton("OK", this);
  Aceptar->setObjectName("Aceptar");
  Aceptar->setGeometry(252, 256, 75, 27);
  Aceptar->setDefault(true);
  Cancelar = new QPushButton("Cancel", this);
  Cancelar->setObjectName("Cancelar");
  Cancelar->setGeometry(337, 256, 75, 27);
  Cancelar->setAutoDefault(false);
  connect(Aceptar, &QPushButton::clicked, this, [this] { AceptarClick(); });
  connect(Cancelar, &QPushButton::clicked, this, [this] { CancelarClick(); });
  // QDialog emits finished from done, so the colour dialog's data is released whichever way the
  // window ends.
  connect(this, &QDialog::finished, this, [this] { FormClose(); });

  // Every control from its option; the plane size as its value's shortest text.
  Edit1->setText(QString::number(g_distancia_deteccion));
  // The edit boxes are already connected to their arrows, so setting each text also brings the
  // arrows to the same number.
  Edit2->setText(QString::number(f_->tamano_plano, 'g', 15));
  Adap_col_det->setChecked(f_->adaptar_color_mensaje != 0);
  PintarMuestra(Lab_colfon, d->color_fondo);
  PintarMuestra(Lab_col_oc, f_->color_ocultos);
  PintarMuestra(Lab_col_sel, f_->color_seleccion);
  Ed_elong_nom->setText(QString::number(g_distancia_nombre));
  Ed_npLG->setText(QString::number(g_puntos_lugar));
  O_efin_mac->setChecked(f_->ocultar_intermedios != 0);
  Ed_pixl->setText(QString::number(d->pixels_por_unidad));
  Ed_numdec->setText(QString::number(f_->decimales));
  // Clamping keeps a stored unit outside the list from leaving the box without a selection: a
  // value of 7 selects index 3, "km".
  CB_unilong->setCurrentIndex(std::clamp(d->unidad_longitud, 0, 3));
  unidad_angulo->setCurrentIndex(std::clamp(d->unidad_angulo, 0, 2));
  sistcoord->setCurrentIndex(std::clamp(d->sistema_coordenadas, 0, 1));
  PageControl1->setCurrentWidget(TabSheet1);
  Edit1->setFocus();
}

TOp_general::~TOp_general() = default;

// The plane must be at least one pixel wider than the screen and never under 1000: a screen width
// of 1920 gives 1921, while 800 gives 1000.
int32_t TOp_general::PlanoMinimo() const { return std::max(f_->ancho_pantalla + 1, 1000); }

// The style sheet needs exactly six hex digits, so the value is masked to 24 bits and padded with
// zeros: 0xFF becomes "0000ff". The property keeps the colour in its unconverted TColor form.
void TOp_general::PintarMuestra(QLabel* muestra, TColor color) {
  muestra->setStyleSheet(QString("QLabel { background: #%1; border: 1px solid black; }")
                             .arg(rgb_de_color(color) & 0xFFFFFF, 6, 16, QChar('0')));
  muestra->setProperty("color", uint(color));
}

// The caller passes the option's own field, so an accepted colour takes effect immediately. The
// choice is made on the copy c, which leaves the field alone when the colour dialog is cancelled.
void TOp_general::ElegirColor(TColor& color, QLabel* muestra) {
  if (!ColorDialog1) return;
  ColorDialog1->inicial = color;
  uint32_t c = color;
  if (EjecutarDialogoColor(this, *ColorDialog1, c)) color = c;
  PintarMuestra(muestra, color);
}

void TOp_general::Redibujar() {
  evaluar_y_dibujar(f_->Dibujo(), nullptr, 0);
  f_->update();
}

// The document isn't marked as modified here. AceptarClick compares the background with the one
// saved at opening, so trying a colour and going back to the first leaves no mark.
void TOp_general::Lab_colfonClick() {
  Documento_zolt* d = g_doc_actual;
  if (!d) return;
  ElegirColor(d->color_fondo, Lab_colfon);
  Redibujar();
}

void TOp_general::Lab_col_ocClick() {
  ElegirColor(f_->color_ocultos, Lab_col_oc);
  Redibujar();
}

void TOp_general::Lab_col_selClick() { ElegirColor(f_->color_seleccion, Lab_col_sel); }

// Works in two passes: every number is checked first, and only when all pass is anything stored. A
// single bad box therefore leaves all the options as they were and the dialog open.
void TOp_general::AceptarClick() {
  Documento_zolt* d = g_doc_actual;
  if (!d) return;
  const int32_t m = PlanoMinimo();
  const std::string mensaje_plano = texto_mensaje(1070) + " " + std::to_string(m) + " " +
                                    texto_mensaje(1071) + " " + std::to_string(m + 9000);
  struct comprobacion {
    QLineEdit* edit;
    int minimo, maximo;
    std::string mensaje;
    int etiqueta;
    QWidget* pagina;
    int32_t valor = 0;
  } c[] = {
      {Edit1, 2, 20, texto_mensaje(1072), 1034, TabSheet1},
      {Edit2, m, m + 9000, mensaje_plano, 1035, TabSheet1},
      {Ed_npLG, 10, 10000, texto_mensaje(1074) + " 10000", 1042, TabSheet2},
      {Ed_elong_nom, 20, 100, texto_mensaje(1075), 1040, TabSheet2},
      {Ed_numdec, 0, 8, texto_mensaje(1076), 1045, TabSheet3},
      {Ed_pixl, 1, 1000, texto_mensaje(1077), 1043, TabSheet3},
  };
  for (comprobacion& x : c) {
    // A valid number is kept in the row's valor, and the loop stops at the first invalid one, so
    // the user sees one message at a time.
    if (entero_en(x.edit, x.minimo, x.maximo, x.valor)) continue;
    MostrarMensaje(this, x.mensaje, texto_mensaje(x.etiqueta), ICONO_AVISO, BOTONES_ACEPTAR);
    // The page has to be brought forward before the box gets the focus, since a widget on a hidden
    // page can't show it.
    PageControl1->setCurrentWidget(x.pagina);
    x.edit->setFocus();
    x.edit->selectAll();
    return;
  }
  g_distancia_deteccion = c[0].valor;
  f_->tamano_plano = std::max(double(c[1].valor), double(f_->ancho_pantalla) + 1);
  // Called after tamano_plano has its new value; it takes no argument, so the size must already be
  // stored.
  fijar_limites_plano();
  g_puntos_lugar = c[2].valor;
  g_distancia_nombre = c[3].valor;
  f_->decimales = c[4].valor;
  d->pixels_por_unidad = c[5].valor;
  f_->adaptar_color_mensaje = Adap_col_det->isChecked() ? 1 : 0;
  f_->ocultar_intermedios = O_efin_mac->isChecked() ? 1 : 0;
  // The combo boxes list their items in the order of the stored codes, so the index is saved as it
  // is; "cm", for example, is 1.
  d->unidad_longitud = CB_unilong->currentIndex();
  d->unidad_angulo = unidad_angulo->currentIndex();
  d->sistema_coordenadas = sistcoord->currentIndex();
  // The drawing surface shows the background; the trace layer starts again on it.
  borrar_fondo(f_->CapaTrazas());
  // The panel texts are built from the document, so they come after its units and coordinate
  // system have been assigned.
  f_->FijarPanelEstado(0, f_->ObtenerTextoSistemaCoordenadas(d));
  f_->FijarPanelEstado(1, f_->ObtenerTextoUnidadAngulos(d));
  // Only the values that belong to the document count as a modification; the program's own
  // options, such as the decimals, don't. An earlier mark is never cleared.
  if (d->pixels_por_unidad != pixels_guardado_ || d->unidad_longitud != unidad_longitud_guardada_ ||
      d->unidad_angulo != unidad_angulo_guardada_ || d->sistema_coordenadas != sistema_guardado_ ||
      d->color_fondo != fondo_guardado_)
    d->modificado = 1;
  done(1);
}

// The colours were changed while the dialog was open, so they have to be put back, and the redraw
// then shows the restored ones. The numbers need no such care in the main window, because they are
// stored only by OK.
void TOp_general::CancelarClick() {
  if (Documento_zolt* d = g_doc_actual) {
    d->pixels_por_unidad = pixels_guardado_;
    d->unidad_longitud = unidad_longitud_guardada_;
    d->unidad_angulo = unidad_angulo_guardada_;
    d->sistema_coordenadas = sistema_guardado_;
    d->color_fondo = fondo_guardado_;
  }
  f_->color_ocultos = ocultos_guardado_;
  f_->color_seleccion = seleccion_guardado_;
  Redibujar();
  done(2);
}

void TOp_general::FormKeyPress(char tecla) {
  if (tecla == 27) CancelarClick();
}

// After this ColorDialog1 is null, which ElegirColor checks before using it.
void TOp_general::FormClose() { ColorDialog1.reset(); }

// QDialog calls reject when the close box is used, so that path restores the values too.
// CancelarClick ends with done and not with reject, so the two don't call each other in a loop.
void TOp_general::reject() { CancelarClick(); }

void TOp_general::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape) {
    FormKeyPress(27);
    return;
  }
  QDialog::keyPressEvent(e);
}

// Picks the handler from the swatch that received the event; for any other object it stays null
// and the event goes to the base class.
bool TOp_general::eventFilter(QObject* o, QEvent* e) {
  void (TOp_general::*clic)() = o == Lab_colfon   ? &TOp_general::Lab_colfonClick
                                : o == Lab_col_oc ? &TOp_general::Lab_col_ocClick
                                : o == Lab_col_sel ? &TOp_general::Lab_col_selClick
                                                   : nullptr;
  if (clic) {
    // Only the release of the left button counts as a click; other mouse events on the swatch pass
    // through.
    if (e->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
      (this->*clic)();
      return true;
    }
    if (e->type() == QEvent::KeyPress) {
      const int k = static_cast<QKeyEvent*>(e)->key();
      // Returning true consumes the key. Otherwise Enter would travel from the label up to the
      // dialog and press its default button, OK.
      if (k == Qt::Key_Space || k == Qt::Key_Return || k == Qt::Key_Enter) {
        (this->*clic)();
        return true;
      }
    }
  }
  return QDialog::eventFilter(o, e);
}
