// The element editor. Every control applies at once and redraws; the saved values let Cancel put
// the element back and let the closing tell whether the document changed.
#include "windows/EDITELEM.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <cmath>

#include "app/area_cliente.h"
#include "app/interaccion/interaccion.h"
#include "app/principal.h"
#include "model/calculo.h"
#include "model/copias.h"
#include "model/dependencias.h"
#include "model/documento.h"
#include "model/enganches.h"
#include "model/evaluador.h"
#include "model/fabrica.h"
#include "model/geometria.h"
#include "model/herramientas.h"
#include "model/medidas.h"
#include "model/posiciones.h"
#include "platform/boton_rapido.h"
#include "platform/dialogos.h"
#include "platform/lienzo_qimage.h"
#include "platform/menu_emergente.h"
#include "view/deteccion.h"
#include "view/dibujo.h"
#include "view/pintores.h"
#include "view/textos.h"
#include "view/vista.h"

// The editor now open, or null. The constructor sets it and the destructor clears it.
TEdit_elem* Edit_elem = nullptr;

namespace {
constexpr TColor tcolor(int r, int g, int b) {
  // Red sits in the low byte, then green, then blue: (255, 128, 0) becomes 0x0080FF. qcolor takes
  // it apart in the same order.
  return TColor(r) | TColor(g) << 8 | TColor(b) << 16;
}
}  // namespace

// The order must match nombres_color and campos in the constructor, since the index ties a button
// to its colour. Even entries go to the top row and odd ones below: entry 5 is column 2, bottom
// row.
const std::array<TColor, TEdit_elem::NUM_COLORES> TEdit_elem::colores = {
    tcolor(255, 0, 0),     tcolor(128, 0, 0),     tcolor(0, 255, 0),     tcolor(0, 128, 0),
    tcolor(0, 255, 255),   tcolor(0, 0, 255),     tcolor(128, 128, 255), tcolor(0, 128, 192),
    tcolor(255, 128, 0),   tcolor(255, 0, 255),   tcolor(255, 255, 0),   tcolor(128, 128, 0),
    tcolor(192, 192, 192), tcolor(128, 128, 128), tcolor(255, 255, 255), tcolor(0, 0, 0)};

namespace {

// Group numbers of the window's speed buttons.
constexpr int GRUPO_COLOR = 1, GRUPO_ESTILO = 2, GRUPO_VERELEM = 3, GRUPO_VERNOM = 4,
              GRUPO_TABLA = 5, GRUPO_ANCLA = 6;

QColor qcolor(TColor c) { return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)); }

QPixmap muestra_color(TColor c) {
  QPixmap p(12, 12);
  p.fill(qcolor(c));
  QPainter q(&p);
  q.setPen(Qt::black);
  // Qt draws an outline one pixel beyond the given size, so 11 by 11 frames the full 12 by 12
  // swatch.
  q.drawRect(0, 0, 11, 11);
  return p;
}

// Small glyphs of the styles: family 1 point shapes, 2 line styles, 3 angle marks.
QPixmap glifo_estilo(int familia, int estilo) {
  QPixmap p(16, 16);
  p.fill(Qt::transparent);
  QPainter q(&p);
  q.setRenderHint(QPainter::Antialiasing, familia == 3);
  q.setPen(QPen(Qt::black, 1));
  if (familia == 1) {
    switch (estilo) {
      case 1: q.fillRect(6, 6, 4, 4, Qt::black); break;
      case 2:
        q.setBrush(Qt::black);
        q.drawEllipse(4, 4, 8, 8);
        break;
      case 3: q.drawEllipse(4, 4, 8, 8); break;
      default:
        q.drawLine(4, 4, 12, 12);
        q.drawLine(4, 12, 12, 4);
        break;
    }
  } else if (familia == 2) {
    QPen pen(Qt::black, estilo == 2 ? 3 : 1);
    if (estilo == 3) pen.setStyle(Qt::DotLine);
    if (estilo == 4) pen.setStyle(Qt::DashDotLine);
    q.setPen(pen);
    q.drawLine(1, 8, 15, 8);
  } else {
    q.drawLine(2, 14, 15, 14);
    q.drawLine(2, 14, 12, 2);
    // As many arcs as the style number, centred on the corner (2, 14) with radii 7, 9 and 11. Qt
    // counts sixteenths of a degree, so 50 * 16 ends each arc at about the slanted arm, which
    // rises 12 over 10.
    for (int i = 0; i < estilo; ++i) {
      const int r = 7 + 2 * i;
      q.drawArc(QRect(2 - r, 14 - r, 2 * r, 2 * r), 0, 50 * 16);
    }
  }
  return p;
}

// A locus driven by a grid point takes the point styles, although it is neither a point nor a
// grid. es_de_estilo_linea relies on this test to keep such a locus out of the line styles.
bool es_de_estilo_punto(const elem* e) {
  const int k = clase_de(e);
  if (k == CLASE_PUNTO || k == CLASE_CUADRICULA) return true;
  return e->tipo == TIPO_LUGAR_GEOMETRICO && e->padre2 &&
         e->padre2->tipo == TIPO_PUNTO_EN_CUADRICULA;
}

bool es_de_estilo_linea(const elem* e) { return !es_de_estilo_punto(e) && es_curva(e); }

// The label-font kinds and pictures have no style to choose.
bool sin_estilo(const elem* e) { return tiene_fuente_etiqueta(e) || clase_de(e) == CLASE_BITMAP; }

// Tells whether the show-name button is hidden for this kind.
bool oculta_vernom(const elem* e) {
  // The styleless kinds but names have no name to show.
  if (sin_estilo(e) && clase_de(e) != CLASE_NOMBRE) return true;
  switch (e->tipo) {
    case TIPO_LUGAR_GEOMETRICO:
    case TIPO_EJES:
    case TIPO_NOMBRE:
    case TIPO_CUADRICULA:
    case TIPO_REPRESENTACION_FUNCION: return true;
    default: return false;
  }
}

bool es_calculo_o_funcion(const elem* e) {
  return e && (e->tipo == TIPO_CALCULO || e->tipo == TIPO_FUNCION);
}

// Fixed notation with four decimals, so 2.5 reads "2.5000" in the domain boxes.
std::string fijo4(double v) { return QString::number(v, 'f', 4).toStdString(); }

// Both calculator lists are emptied together, when the window opens and again when it closes, so
// operands of one element are not left behind for the next.
void vaciar_operandos() {
  g_operandos_calculo.fill(nullptr);
  g_funciones_calculo.fill(nullptr);
}

}  // namespace

BotonRapido* TEdit_elem::nuevo_boton(const char* nombre, int grupo, int x, int y, int w, int h) {
  auto* b = new BotonRapido(this, grupo);
  b->setObjectName(nombre);
  b->setGeometry(x, y, w, h);
  // The icon leaves two pixels free on each side but is at least 8 wide and high: a 22-pixel
  // button gets 18, a 12-pixel anchor gets 8.
  b->setIconSize(QSize(std::max(w - 4, 8), std::max(h - 4, 8)));
  return b;
}

// Creates the controls for every kind of element, since the element itself is not known until
// FormShow. Those that depend on the kind end up hidden here and FormShow brings back the ones
// that apply. Child widgets belong to the dialog, so the destructor has no need to delete them.
TEdit_elem::TEdit_elem(TForm1* dueno) : QDialog(dueno), f_(dueno) {
  Edit_elem = this;
  if (f_) f_->editor_abierto = 1;
  setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setWindowTitle(QString::fromUtf8("Editar elemento"));
  setFixedSize(265, 105);
  QFont letra("MS Sans Serif");
  letra.setPixelSize(11);
  setFont(letra);

  // Colours: two rows of eight, the table's left column on the top row.
  static const char* const nombres_color[NUM_COLORES] = {
      "Brojo", "Brojo2", "Bverde", "Bverde2", "Bazul", "Bazul2", "Bvioleta", "Bazmarino",
      "Bnaranja", "Brosado", "Bamar", "Bamar2", "Bgris", "Bgris2", "Bblanco", "Bnegro"};
  BotonRapido** campos[NUM_COLORES] = {&Brojo,  &Brojo2,   &Bverde, &Bverde2,  &Bazul, &Bazul2,
                                       &Bvioleta, &Bazmarino, &Bnaranja, &Brosado, &Bamar,
                                       &Bamar2, &Bgris,    &Bgris2, &Bblanco,  &Bnegro};
  for (int i = 0; i < NUM_COLORES; ++i) {
    // Entry 5 gives column 2 and row 1, so it lands at x = 4 + 2 * 17 = 38, y = 21.
    const int columna = i / 2, fila = i % 2;
    BotonRapido* b = nuevo_boton(nombres_color[i], GRUPO_COLOR, 4 + columna * 17, 4 + fila * 17,
                                 17, 17);
    b->setIcon(QIcon(muestra_color(colores[size_t(i)])));
    // Room around the swatch for the pressed look.
    b->setIconSize(QSize(9, 9));
    b->OnClick = [this, b] { BotEdit(b); };
    *campos[i] = b;
    botones_color[size_t(i)] = b;
  }
  Brgb = nuevo_boton("Brgb", 0, 142, 4, 20, 17);
  Brgb->setText("RGB");
  Brgb->setToolButtonStyle(Qt::ToolButtonTextOnly);
  QFont pequena = font();
  pequena.setPixelSize(8);
  Brgb->setFont(pequena);
  Brgb->setToolTip(QString::fromStdString(texto_mensaje(1103)));
  Brgb->OnClick = [this] { BotEdit(Brgb); };
  Bcolorpar = nuevo_boton("Bcolorpar", 0, 142, 21, 20, 17);
  Bcolorpar->setText("x");
  Bcolorpar->setToolButtonStyle(Qt::ToolButtonTextOnly);
  Bcolorpar->setToolTip(QString::fromStdString(texto_mensaje(1101)));
  Bcolorpar->OnClick = [this] { BotEdit(Bcolorpar); };

  // Styles: the three families share the same places.
  struct estilo_boton {
    BotonRapido** campo;
    const char* nombre;
    int familia, estilo;
  };
  const estilo_boton estilos[] = {
      {&BPunor, "BPunor", 1, 1},     {&BPungran, "BPungran", 1, 2}, {&BPungran2, "BPungran2", 1, 3},
      {&BPuncruz, "BPuncruz", 1, 4}, {&Blinor, "Blinor", 2, 1},     {&Bligran, "Bligran", 2, 2},
      {&Bliray, "Bliray", 2, 3},     {&Bliray2, "Bliray2", 2, 4},   {&Bang1, "Bang1", 3, 1},
      {&Bang2, "Bang2", 3, 2},       {&Bang3, "Bang3", 3, 3}};
  // Style n of each family sits at 168 + (n - 1) * 23, so style 3 is at 214 in all three. This
  // works because FormShow shows a single family at a time.
  for (const estilo_boton& s : estilos) {
    BotonRapido* b = nuevo_boton(s.nombre, GRUPO_ESTILO, 168 + (s.estilo - 1) * 23, 4, 22, 22);
    b->setIcon(QIcon(glifo_estilo(s.familia, s.estilo)));
    // BotEdit writes this number to the element's estilo, and FormShow compares it to find the
    // button to press.
    b->setProperty("estilo", s.estilo);
    b->OnClick = [this, b] { BotEdit(b); };
    *s.campo = b;
  }
  // The bitmap's anchors, where the styles would be.
  BotonRapido** anclas[9] = {&B_pBTM1, &B_pBTM2, &B_pBTM3, &B_pBTM4, &B_pBTM5,
                             &B_pBTM6, &B_pBTM7, &B_pBTM8, &B_pBTM9};
  // Row by row in a 3 by 3 grid: i = 5 is column 2, row 1, so x = 214, y = 15, and it stands for
  // anchor 6.
  for (int i = 0; i < 9; ++i) {
    const std::string nombre = "B_pBTM" + std::to_string(i + 1);
    BotonRapido* b =
        nuevo_boton(nombre.c_str(), GRUPO_ANCLA, 190 + (i % 3) * 12, 3 + (i / 3) * 12, 12, 12);
    // The value stored in the bitmap's param1, from 1 to 9.
    b->setProperty("ancla", i + 1);
    b->OnClick = [this, b] { B_pBTM1Click(b); };
    *anclas[i] = b;
    B_pBTM[size_t(i)] = b;
  }

  ed_nom = new QLineEdit(this);
  ed_nom->setObjectName("ed_nom");
  ed_nom->setGeometry(4, 42, 257, 21);
  // Shown whole, whatever its length; typing stops at MAX_NOMBRE (ed_nomChange).
  ed_nom->setMaxLength(32767);
  ed_nom->setToolTip(QString::fromStdString(texto_nombre_tipo(TIPO_NOMBRE)));
  // textEdited fires for the user's edits but not for setText, so filling the box in FormShow does
  // not count as a change and ed_nomChange can set the text without calling itself.
  connect(ed_nom, &QLineEdit::textEdited, this, [this] { ed_nomChange(); });
  Ed_npLG = new QLineEdit(this);
  Ed_npLG->setObjectName("Ed_npLG");
  Ed_npLG->setGeometry(188, 42, 73, 21);
  // Five digits are enough for 10000, the most that OK accepts.
  Ed_npLG->setMaxLength(5);
  Ed_npLG->setToolTip(QString::fromStdString(texto_mensaje(1026)));
  Ed_exta = new QLineEdit(this);
  Ed_exta->setObjectName("Ed_exta");
  Ed_exta->setGeometry(4, 42, 56, 21);
  Lab_vi = new QLabel(this);
  Lab_vi->setObjectName("Lab_vi");
  Lab_vi->setGeometry(62, 42, 62, 21);
  Lab_vi->setAlignment(Qt::AlignCenter);
  Ed_extb = new QLineEdit(this);
  Ed_extb->setObjectName("Ed_extb");
  Ed_extb->setGeometry(126, 42, 56, 21);

  verelem = nuevo_boton("verelem", GRUPO_VERELEM, 4, 68, 22, 22);
  verelem->permitir_todos_arriba = true;
  verelem->setText("V");
  verelem->setToolButtonStyle(Qt::ToolButtonTextOnly);
  verelem->setToolTip(QString::fromStdString(texto_mensaje(1003)));
  verelem->OnClick = [this] { verelemClick(); };
  vernom = nuevo_boton("vernom", GRUPO_VERNOM, 28, 68, 22, 22);
  vernom->permitir_todos_arriba = true;
  vernom->setText("N");
  vernom->setToolButtonStyle(Qt::ToolButtonTextOnly);
  vernom->setToolTip(QString::fromStdString(texto_mensaje(1027)));
  vernom->OnClick = [this] { vernomClick(); };
  Bborrar = new QPushButton("X", this);
  Bborrar->setObjectName("Bborrar");
  Bborrar->setGeometry(52, 68, 22, 22);
  // Without this a focused push button would take Enter for itself; Enter is meant to reach OK,
  // the default button.
  Bborrar->setAutoDefault(false);
  Bborrar->setToolTip(QString::fromStdString(texto_herramienta(HERR_ELIMINAR_ELEMENTO)));
  connect(Bborrar, &QPushButton::clicked, this, [this] { BborrarClick(); });
  CB_ndec = new QComboBox(this);
  CB_ndec->setObjectName("CB_ndec");
  CB_ndec->setGeometry(78, 68, 40, 22);
  // The item index is the number of decimals itself, so it is stored and selected without
  // conversion.
  for (int i = 0; i <= 8; ++i) CB_ndec->addItem(QString::number(i));
  CB_ndec->setToolTip(QString::fromStdString(texto_mensaje(1045)));
  // activated answers to the user's choice and not to setCurrentIndex, so FormShow can select an
  // item without triggering a change.
  connect(CB_ndec, &QComboBox::activated, this, [this] { CB_ndecChange(); });
  B_f_tabla = nuevo_boton("B_f_tabla", GRUPO_TABLA, 120, 68, 34, 22);
  B_f_tabla->permitir_todos_arriba = true;
  B_f_tabla->setText("HOR");
  B_f_tabla->setToolButtonStyle(Qt::ToolButtonTextOnly);
  B_f_tabla->OnClick = [this] { B_f_tablaClick(); };
  B_tiplet = new QPushButton("F", this);
  B_tiplet->setObjectName("B_tiplet");
  B_tiplet->setGeometry(156, 68, 22, 22);
  B_tiplet->setAutoDefault(false);
  B_tiplet->setToolTip(QString::fromStdString(texto_mensaje(1102)));
  connect(B_tiplet, &QPushButton::clicked, this, [this] { B_tipletClick(); });
  Buni = new QPushButton("U", this);
  Buni->setObjectName("Buni");
  Buni->setGeometry(180, 68, 22, 22);
  Buni->setAutoDefault(false);
  Buni->setToolTip(QString::fromStdString(texto_mensaje(1106)));
  connect(Buni, &QPushButton::clicked, this, [this] { BuniClick(); });
  BAceptar = new QPushButton("OK", this);
  BAceptar->setObjectName("BAceptar");
  BAceptar->setGeometry(206, 66, 55, 18);
  // Enter in the name box accepts, as in any dialog.
  BAceptar->setDefault(true);
  connect(BAceptar, &QPushButton::clicked, this, [this] { BAceptarClick(); });
  BCancelar = new QPushButton("Cancel", this);
  BCancelar->setObjectName("BCancelar");
  BCancelar->setGeometry(206, 85, 55, 18);
  BCancelar->setAutoDefault(false);
  connect(BCancelar, &QPushButton::clicked, this, [this] { BCancelarClick(); });

  menu_unidades = std::make_unique<MenuEmergente>();
  // The four entries are numbered 0 to 3. BuniClick passes the tag of the chosen one on as the
  // measure kind.
  for (int i = 0; i < 4; ++i) menu_unidades->Anadir(texto_mensaje(1107 + i), i, false);

  // Hidden until FormShow knows the kind.
  for (QWidget* w : std::initializer_list<QWidget*>{Ed_npLG, Ed_exta, Lab_vi, Ed_extb, CB_ndec,
                                                    B_f_tabla, B_tiplet, Buni})
    w->hide();
  for (BotonRapido* b : B_pBTM) b->hide();
  for (BotonRapido* b : {BPunor, BPungran, BPungran2, BPuncruz, Blinor, Bligran, Bliray, Bliray2,
                         Bang1, Bang2, Bang3})
    b->hide();
}

TEdit_elem::~TEdit_elem() {
  // A window shown and destroyed without its closing still leaves the main window clean.
  if (mostrado_ && !cerrado_) FormClose();
  // A newer editor may have taken the global meanwhile; its pointer must stay.
  if (Edit_elem == this) Edit_elem = nullptr;
  if (f_) f_->editor_abierto = 0;
}

void TEdit_elem::showEvent(QShowEvent* ev) {
  QDialog::showEvent(ev);
  // The setup runs for the first show alone. Repeating it would overwrite the saved values with
  // edited ones, and Cancel could no longer go back.
  if (!mostrado_) FormShow();
}

void TEdit_elem::keyPressEvent(QKeyEvent* ev) {
  // Esc is Cancel's key.
  if (ev->key() == Qt::Key_Escape) {
    // Goes through the button so that the saved values are put back. QDialog's own handling would
    // call reject(), which closes and leaves the changes in place.
    BCancelar->click();
    return;
  }
  QDialog::keyPressEvent(ev);
}

// Closing from the title bar arrives here too. What the controls have already applied stays, while
// text typed in the boxes is dropped, because OK is what writes it.
void TEdit_elem::reject() { cierra(0); }

// The flag has to be set before the dialog ends, since FormClose reads it to decide whether the
// blinking and the chosen list go on. The result is 1 when the parametric colour tool takes over
// and 2 otherwise.
void TEdit_elem::cierra(int32_t seguir) {
  seguir_con_color = seguir;
  QDialog::done(seguir ? 1 : 2);
}

// Evaluates the construction again and repaints the drawing surface, then asks the window to show
// it. The second step is needed because the first paints off screen.
void TEdit_elem::Aplicar() {
  if (!f_) return;
  evaluar_y_dibujar(f_->Dibujo(), nullptr, 1);
  f_->update();
}

// Must run before the first write to the document, so that the snapshot holds the old state. Later
// calls do nothing, so one undo step covers the whole time the window is open.
void TEdit_elem::AntesDeCambiar() {
  if (deshacer_tomado_ || !f_) return;
  deshacer_tomado_ = true;
  f_->GuardarParaDeshacer();
  // The snapshot empties the calculator's lists: the tags of e's operands come back.
  if (es_calculo_o_funcion(e_)) tomar_operandos_calculadora(static_cast<funcion*>(e_));
}

// Finds the text that the name box stands for and returns a pointer into the live element, so
// writing through it changes the document. Null means there is no text yet, and OK then creates a
// name. Do not keep the pointer across a removal of the element or its label.
std::string* TEdit_elem::TextoEditado() const {
  elem* e = e_;
  if (!e) return nullptr;
  if (clase_de(e) == CLASE_PROPIEDAD) {
    auto* c = static_cast<comprop*>(e);
    // A property has two texts and param1 says which one is edited: 1 selects texto_si, anything
    // else texto_no.
    return e->param1 == 1 ? &c->texto_si : &c->texto_no;
  }
  if (clase_de(e) == CLASE_BOTON) return &static_cast<boton*>(e)->texto;
  if (e->tipo == TIPO_NOMBRE) return &static_cast<nombre*>(e)->texto;
  if (e->etiqueta) return &e->etiqueta->texto;
  return nullptr;
}

// Takes the first candidate as the element to edit, saves the values that Cancel and FormClose
// need, and shows the controls its kind can use. The saving comes before the user can touch a
// control, because changes go straight into the element.
void TEdit_elem::FormShow() {
  mostrado_ = true;
  elem* e = e_ = g_candidatos[0];
  TForm1* f = f_;
  // 1. Just above the click (a client point of the main window), kept on the screen.
  if (f && f->Cliente()) {
    const QPoint p = f->Cliente()->mapToGlobal(QPoint(g_ultimo_clic.x, g_ultimo_clic.y));
    move(p.x() - width() / 2, p.y() - frameGeometry().height() - 10);
    ajustar_a_pantalla(this);
  }
  // 2. The undo snapshot waits for the first change.
  vaciar_operandos();
  seguir_con_color = 0;
  nombre_cambiado = 0;
  if (f) {
    // This plain redraw comes before step 11, which paints the angle mark on top of the result.
    dibujar_construccion(f->Dibujo(), nullptr);
    f->update();
  }
  if (!e) return;
  const int k = clase_de(e);
  // 3. The text the name box edits.
  if (const std::string* t = TextoEditado()) {
    // Kept twice for different uses: g_.texto stays fixed for Cancel and for the comparison at
    // closing, while texto_previo_ follows the typing and serves the length limit.
    g_.texto = *t;
    ed_nom->setText(QString::fromStdString(*t));
    texto_previo_ = *t;
  }
  // A name element carries its own visibility and other elements use their label's. With neither
  // the value is 0, and FormClose falls back on this same value, so a missing label does not count
  // as a change.
  g_.visible_nombre = e->tipo == TIPO_NOMBRE ? e->visible : e->etiqueta ? e->etiqueta->visible : 0;
  // Pressed means hidden, here and for verelem below.
  vernom->FijarDown(e->tipo != TIPO_NOMBRE && e->etiqueta && e->etiqueta->visible == 0);
  // 4. The values Cancel puts back.
  g_.color = e->color;
  g_.origen_color = e->origen_color;
  g_.esquema_color = e->esquema_color;
  g_.estilo = e->estilo;
  g_.visible = e->visible;
  g_.decimales = e->decimales;
  g_.param1 = e->param1;
  g_.medida = e->medida;
  // The two ends of a graph's domain. OK is the one place that writes them, so Cancel has nothing
  // to undo there; they are saved for the comparison in FormClose.
  g_.y1 = e->y1;
  g_.x2 = e->x2;
  verelem->FijarDown(e->visible == 0);
  // 5. The sample count, unless a grid point drives the locus.
  ver_npLG_ = k == CLASE_LUGAR_GEOMETRICO &&
              !(e->padre2 && e->padre2->tipo == TIPO_PUNTO_EN_CUADRICULA);
  if (ver_npLG_) {
    // The box now ends at 184 and leaves room for the count box at 188.
    ed_nom->resize(180, ed_nom->height());
    Ed_npLG->setText(QString::number(static_cast<lugar*>(e)->num_pedidos));
    Ed_npLG->show();
  }
  // 6. Caption.
  std::string titulo = texto_nombre_tipo(e->tipo);
  if (es_calculo_o_funcion(e))
    titulo += ": " + texto_funcion(static_cast<funcion*>(e));
  else if (e->tipo == TIPO_REPRESENTACION_FUNCION && e->padre1 &&
           e->padre1->tipo == TIPO_FUNCION)
    titulo += ": " + texto_funcion(static_cast<funcion*>(e->padre1));
  setWindowTitle(QString::fromStdString(titulo));
  // 7.
  vernom->setVisible(!oculta_vernom(e));
  // 8. Decimals, table orientation, label font, unit.
  ver_ndec_ = k == CLASE_NUMERO || k == CLASE_TABLA || k == CLASE_ECUACION || k == CLASE_COORDENADAS;
  if (ver_ndec_) {
    // A value outside 0 to 8 has no item, so 2 is selected. With decimales at -1 the box shows 2,
    // and OK then stores that 2.
    CB_ndec->setCurrentIndex(e->decimales >= 0 && e->decimales <= 8 ? e->decimales : 2);
    CB_ndec->show();
  }
  if (k == CLASE_TABLA) {
    // Pressed stands for -100 in param1, released for 100, as B_f_tablaClick writes them.
    B_f_tabla->FijarDown(e->param1 == -100);
    B_f_tabla->show();
  }
  B_tiplet->setVisible(tiene_fuente_etiqueta(e) != 0);
  Buni->setVisible(k == CLASE_NUMERO);
  // 9. A graph's domain in place of the name.
  if (e->tipo == TIPO_REPRESENTACION_FUNCION) {
    // The domain boxes use the same place. Hiding the box also makes OK skip its name step, which
    // would otherwise act on the text in it.
    ed_nom->hide();
    const std::string var = e->padre1 && e->padre1->tipo == TIPO_FUNCION
                                ? variable_funcion(static_cast<funcion*>(e->padre1))
                                : std::string("x");
    Lab_vi->setText(QString::fromStdString("<= " + var + " <="));
    Ed_exta->setText(QString::fromStdString(fijo4(e->y1)));
    Ed_extb->setText(QString::fromStdString(fijo4(e->x2)));
    Ed_exta->show();
    Lab_vi->show();
    Ed_extb->show();
  }
  // 10. The style buttons of the kind, the current one down.
  std::vector<BotonRapido*> familia;
  if (es_de_estilo_punto(e))
    familia = {BPunor, BPungran, BPungran2, BPuncruz};
  else if (k == CLASE_ANGULO)
    familia = {Bang1, Bang2, Bang3};
  else if (es_de_estilo_linea(e))
    familia = {Blinor, Bligran, Bliray, Bliray2};
  for (BotonRapido* b : familia) {
    b->show();
    // The button property and estilo share the same numbers; a style without a button leaves the
    // whole family up.
    if (b->property("estilo").toInt() == e->estilo) b->FijarDown(true);
  }
  // 11. Kinds without styles.
  if (sin_estilo(e)) {
    if (k == CLASE_TABLA || k == CLASE_ECUACION) ed_nom->hide();
    if (f && e->tipo == TIPO_VALOR_ANGULO && std::fabs(e->x1) > 0.0001 && e->padre1 &&
        e->padre2 && e->padre3) {
      const punto_mundo a = posicion_elemento(e->padre1), v = posicion_elemento(e->padre2),
                        b = posicion_elemento(e->padre3);
      // Half the shorter arm keeps the mark between both points: arms of 4 and 6 give a radius of
      // 2.
      const double radio = std::min(distancia(a, v), distancia(b, v)) / 2;
      double w = 0.0;
      // w is looked at when the angle could be computed; otherwise the arms keep their stored
      // order.
      const bool cambiar = angulo_orientado(b, v, a, w) && w > NUMERO_PI;
      // The arc runs counter-clockwise from its start arm to its end arm: the smaller side.
      if (cambiar)
        dibujar_marca_angulo(f->Dibujo(), f->color_seleccion, 1, b, v, a, radio);
      else
        dibujar_marca_angulo(f->Dibujo(), f->color_seleccion, 1, a, v, b, radio);
      f->update();
    }
    if (es_calculo_o_funcion(e)) {
      // What does not fit the calculator's lists gets no tag.
      tomar_operandos_calculadora(static_cast<funcion*>(e));
      // The tags appear with a redraw, now that the operand lists are filled.
      if (f) {
        dibujar_construccion(f->Dibujo(), nullptr);
        f->update();
      }
    }
    // The count is taken once, before entries are emptied, so clearing them cannot shorten the
    // loop.
    for (int i = 0, n = contar_lista(g_elegidos); i < n; ++i) g_elegidos[size_t(i)] = nullptr;
    size_t j = 0;
    // Parents are packed without gaps and closed by a null: with padre1 and padre3 set they take
    // entries 0 and 1, and entry 2 ends the list.
    for (elem* p : {e->padre1, e->padre2, e->padre3})
      if (p) g_elegidos[j++] = p;
    g_elegidos[j] = nullptr;
    if (f && f->TimerParpadeo) f->TimerParpadeo->start();
  }
  // 12. A bitmap's anchor, when it hangs from a point.
  if (e->tipo == TIPO_BITMAP) {
    // Without a point to hang from the anchor has no use, so the nine buttons are shown but
    // disabled.
    const bool colgado = clase_de(e->padre1) == CLASE_PUNTO;
    for (BotonRapido* b : B_pBTM) {
      b->show();
      b->setEnabled(colgado);
      if (colgado && b->property("ancla").toInt() == e->param1) b->FijarDown(true);
    }
  }
  // 13.
  MarcarBotones();
  // Cancel does not take Enter, so Enter still accepts while the focus rests here.
  BCancelar->setFocus();
}

// Presses the first swatch that equals the element's colour. A colour outside the table, such as
// one from the RGB dialog, lifts them all.
void TEdit_elem::MarcarBotones() {
  bool alguno = false;
  for (int i = 0; i < NUM_COLORES; ++i)
    if (e_ && colores[size_t(i)] == e_->color && !alguno) {
      botones_color[size_t(i)]->FijarDown(true);
      alguno = true;
    }
  if (!alguno)
    for (BotonRapido* b : botones_color) b->FijarDown(false);
}

// Serves the parametric colour, RGB, swatch and style buttons, telling them apart by pointer first
// and by the style property last. Each path that changes the element takes the undo snapshot,
// writes the value and redraws, in that order.
void TEdit_elem::BotEdit(BotonRapido* emisor) {
  elem* e = e_;
  if (!e || !emisor) return;
  if (emisor == Bcolorpar) {
    // The window closes first and the main window then takes over with the same element. f_ is
    // still read afterwards, so the dialog must not be destroyed inside done().
    cierra(1);
    TForm1* f = f_;
    if (!f) return;
    if (f->herramienta < HERR_OCULTAR_VER && f->Sel) {
      f->Sel->FijarDown(true);
      f->Sel->FijarDown(false);
    }
    f->SeleccionarHerramienta(HERR_COLOR_PARAMETRICO, f->B_color);
    if (f->B_colorpar) {
      f->B_colorpar->FijarDown(true);
      if (f->B_color) f->B_color->setIcon(f->B_colorpar->icon());
    }
    // The edited element becomes the tool's first input, so it has to be in the request before
    // paso1colorpar runs.
    g_peticion_construccion->padre1 = e;
    f->paso1colorpar();
    f->IndicarPaso();
    return;
  }
  if (emisor == Brgb) {
    Brgb->FijarDown(false);
    uint32_t c = uint32_t(e->color);
    // A cancelled dialog leaves before the snapshot, so it adds no undo step.
    if (!EjecutarDialogoColor(this, dialogo_color{uint32_t(e->color), true}, c)) return;
    AntesDeCambiar();
    e->color = TColor(c);
    // A fixed colour replaces one taken from other elements. The old link is still in g_, and
    // Cancel can restore it.
    e->origen_color = nullptr;
    for (BotonRapido* b : botones_color) b->FijarDown(false);
    Aplicar();
    return;
  }
  for (int i = 0; i < NUM_COLORES; ++i)
    if (botones_color[size_t(i)] == emisor) {
      AntesDeCambiar();
      e->color = colores[size_t(i)];
      e->origen_color = nullptr;
      Aplicar();
      return;
    }
  // A button without the property reads as 0 and falls through without a change.
  const int estilo = emisor->property("estilo").toInt();
  if (estilo > 0) {
    AntesDeCambiar();
    e->estilo = estilo;
    Aplicar();
  }
}

void TEdit_elem::verelemClick() {
  if (!e_) return;
  AntesDeCambiar();
  // Any value other than 0 counts as visible and turns to 0.
  e_->visible = e_->visible == 0 ? 1 : 0;
  Aplicar();
}

void TEdit_elem::vernomClick() {
  if (!e_ || !e_->etiqueta) return;
  AntesDeCambiar();
  e_->etiqueta->visible = e_->etiqueta->visible == 0 ? 1 : 0;
  Aplicar();
}

void TEdit_elem::BborrarClick() {
  Documento_zolt* d = g_doc_actual;
  if (!e_ || !d) return;
  AntesDeCambiar();
  // Set here because FormClose compares values and, with e_ null, has nothing left to compare.
  d->modificado = 1;
  eliminar_con_dependientes(e_);
  g_candidatos[0] = nullptr;
  // Both pointers to the removed element are cleared before closing, since FormClose would read
  // through e_.
  e_ = nullptr;
  limpiar_tras_eliminacion();
  cierra(0);
}

void TEdit_elem::B_f_tablaClick() {
  if (!e_) return;
  AntesDeCambiar();
  // The button has already changed its state when the click arrives, so Down() gives the new
  // orientation.
  e_->param1 = B_f_tabla->Down() ? -100 : 100;
  Aplicar();
}

void TEdit_elem::B_tipletClick() {
  elem* e = e_;
  if (!e) return;
  // The dialog starts from the font in use: the element's own, else the main window's font for
  // names or for numbers, else a default one.
  const tFont actual = e->fuente ? *e->fuente
                       : e->tipo == TIPO_NOMBRE && f_ ? f_->fuente_nombres
                       : f_                           ? f_->fuente_numeros
                                                      : tFont{};
  fuente_dialogo fd{actual.nombre,  uint32_t(actual.color), actual.tamano, actual.negrita,
                    actual.cursiva, actual.subrayado,       actual.tachado};
  if (!EjecutarDialogoFuente(this, fd)) return;
  const tFont nueva{fd.nombre,  TColor(fd.color), fd.tamano, fd.negrita,
                    fd.cursiva, fd.subrayado,     fd.tachado};
  // An element without a font of its own does not count as equal. Accepting the dialog unchanged
  // then gives it a copy of the shared font, and it stops following the main window's.
  const bool igual = e->fuente && e->fuente->nombre == nueva.nombre &&
                     e->fuente->color == nueva.color && e->fuente->tamano == nueva.tamano &&
                     e->fuente->negrita == nueva.negrita && e->fuente->cursiva == nueva.cursiva &&
                     e->fuente->subrayado == nueva.subrayado && e->fuente->tachado == nueva.tachado;
  if (igual) return;
  AntesDeCambiar();
  if (!e->fuente) e->fuente = new tFont{};
  *e->fuente = nueva;
  // The font is no saved value: Cancel keeps it, so the document has changed now.
  if (g_doc_actual) g_doc_actual->modificado = 1;
  Aplicar();
}

void TEdit_elem::CB_ndecChange() {
  if (!e_ || CB_ndec->currentIndex() < 0) return;
  // Choosing the same number again would otherwise use up the snapshot for nothing.
  if (e_->decimales == CB_ndec->currentIndex()) return;
  AntesDeCambiar();
  e_->decimales = CB_ndec->currentIndex();
  Aplicar();
}

void TEdit_elem::BuniClick() {
  elem* e = e_;
  if (!e || clase_de(e) != CLASE_NUMERO) return;
  const int32_t propio = tipo_medida(e);
  // Most measured numbers have a kind of their own, so the button just switches the unit on and
  // off. A parameter, or a calculation whose kind comes out as none, cannot tell its unit, and the
  // user picks one from the menu.
  if (e->tipo != TIPO_PARAMETRO && !(e->tipo == TIPO_CALCULO && propio == MEDIDA_NINGUNA)) {
    AntesDeCambiar();
    // A length showing its unit goes to none, and the next click brings its own kind back.
    e->medida = e->medida ? MEDIDA_NINGUNA : propio;
    Aplicar();
    return;
  }
  const QPoint p = mapToGlobal(Buni->pos());
  const int i = menu_unidades->Mostrar(this, p.x(), p.y());
  // A negative index means the menu was left without a choice.
  if (i >= 0) menu_unidadesClick(menu_unidades->Elementos()[size_t(i)].tag);
}

void TEdit_elem::menu_unidadesClick(int indice) {
  // The bounds count on the measure kinds being consecutive numbers from none to angle, matching
  // the menu's tags.
  if (!e_ || indice < MEDIDA_NINGUNA || indice > MEDIDA_ANGULO) return;
  if (e_->medida == indice) return;
  AntesDeCambiar();
  e_->medida = indice;
  Aplicar();
}

// Serves the nine anchor buttons; the sender's property tells which one was pressed.
void TEdit_elem::B_pBTM1Click(BotonRapido* emisor) {
  if (!e_ || !emisor) return;
  AntesDeCambiar();
  e_->param1 = emisor->property("ancla").toInt();
  Aplicar();
}

void TEdit_elem::ed_nomChange() {
  const std::string ahora = ed_nom->text().toStdString();
  // Only typing is limited: a text that arrived longer may be shortened, not lengthened.
  if (ed_nom->text().size() > MAX_NOMBRE &&
      ed_nom->text().size() > QString::fromStdString(texto_previo_).size()) {
    // The cursor goes back by the characters refused: if three are pasted at position 10 it stands
    // at 13, and it returns to 10.
    const int cursor = std::max(0, ed_nom->cursorPosition() - int(ed_nom->text().size() -
                                                                  QString::fromStdString(texto_previo_).size()));
    ed_nom->setText(QString::fromStdString(texto_previo_));
    ed_nom->setCursorPosition(cursor);
    return;
  }
  // The accepted text becomes the new ceiling, so an overlong text that loses two characters
  // cannot get them back by typing.
  texto_previo_ = ahora;
  nombre_cambiado = 1;
}

// Writes what the controls do not apply by themselves: the name, the sample count and the domain.
// Boxes with unusable input are passed over without a message and the old value stays. The steps
// that remove the element itself return at once, because the later ones read e.
void TEdit_elem::BAceptarClick() {
  elem* e = e_;
  Documento_zolt* d = g_doc_actual;
  if (!e || !d) {
    cierra(0);
    return;
  }
  // 1. The name box.
  if (ed_nom->isVisibleTo(this)) {
    const std::string texto = ed_nom->text().toStdString();
    const std::string limpio = recortar(texto);
    const int k = clase_de(e);
    if (!limpio.empty()) {
      std::string* destino = TextoEditado();
      // Blanks around a property's or button's text are part of it: " A " stays as typed there and
      // becomes "A" in a name or label.
      const std::string valor = k == CLASE_PROPIEDAD || k == CLASE_BOTON ? texto : limpio;
      if (destino) {
        if (*destino != valor) {
          AntesDeCambiar();
          *destino = valor;
        }
      } else {
        AntesDeCambiar();
        // The request is shared by the tools, so leftovers of an earlier construction are cleared
        // before it is filled.
        limpiar_peticion(g_peticion_construccion);
        g_peticion_construccion->tipo = TIPO_NOMBRE;
        g_peticion_construccion->padre1 = e;
        if (auto* n = static_cast<nombre*>(crear_elemento(g_peticion_construccion)))
          n->texto = valor;
      }
    } else if (e->tipo == TIPO_NOMBRE) {
      AntesDeCambiar();
      d->modificado = 1;
      eliminar_elemento(e);
      g_candidatos[0] = nullptr;
      e_ = nullptr;
      limpiar_tras_eliminacion();
      cierra(0);
      return;
    } else if (e->etiqueta && k != CLASE_PROPIEDAD && k != CLASE_BOTON) {
      // Read through e's own link: the label may be new since the window opened.
      AntesDeCambiar();
      // Marked here because FormClose cannot notice a lost label: there is no text left to
      // compare, and the visibility falls back on the saved value.
      d->modificado = 1;
      eliminar_elemento(e->etiqueta);
      limpiar_tras_eliminacion();
    }
  }
  // 2. The sample count, through the factory's rule (zeroed arrays, samples cut to fit).
  if (ver_npLG_ && clase_de(e) == CLASE_LUGAR_GEOMETRICO) {
    bool ok = false;
    const int n = Ed_npLG->text().trimmed().toInt(&ok);
    auto* l = static_cast<lugar*>(e);
    if (ok) {
      // Out-of-range counts are moved to the nearest limit: 99999 becomes 10000, and a count below
      // the locus's own minimum becomes that minimum. Text that is no whole number never gets this
      // far.
      const int pedido = std::clamp(n, obtener_minimo_puntos(l), 10000);
      if (pedido != l->num_pedidos) {
        AntesDeCambiar();
        fijar_puntos_lugar(l, pedido);
        d->modificado = 1;
      }
    }
  }
  // 3. A graph's domain, only a < b.
  if (e->tipo == TIPO_REPRESENTACION_FUNCION) {
    double a = 0.0, b = 0.0;
    // The ends may be expressions, not just numbers. Both must evaluate, and a < b also refuses
    // equal ends: 2 and 2 leave the old domain.
    if (evaluar_texto(Ed_exta->text().toStdString(), a) &&
        evaluar_texto(Ed_extb->text().toStdString(), b) && a < b &&
        (a != e->y1 || b != e->x2)) {
      AntesDeCambiar();
      e->y1 = a;
      e->x2 = b;
      d->modificado = 1;
    }
  }
  // 4. A new measure kind reaches the calculations that use e, and only them.
  if (clase_de(e) == CLASE_NUMERO && e->medida != g_.medida) actualizar_tipos_dependientes(e);
  // 5.
  if (ver_ndec_ && CB_ndec->currentIndex() >= 0 && e->decimales != CB_ndec->currentIndex()) {
    AntesDeCambiar();
    e->decimales = CB_ndec->currentIndex();
  }
  // Typing counts as a change even when the final text equals the old one.
  if (nombre_cambiado) d->modificado = 1;
  cierra(0);
}

// Writes the saved values back but does not redraw; FormClose evaluates and paints afterwards. Its
// comparison then finds these values equal and does not mark the document for them.
void TEdit_elem::BCancelarClick() {
  elem* e = e_;
  if (e) {
    if (std::string* t = TextoEditado()) *t = g_.texto;
    if (e->tipo == TIPO_NOMBRE)
      e->visible = g_.visible_nombre;
    else if (e->etiqueta)
      e->etiqueta->visible = g_.visible_nombre;
    // The unit button acts on numbers alone, so other kinds have no measure to restore.
    if (clase_de(e) == CLASE_NUMERO) e->medida = g_.medida;
    e->color = g_.color;
    e->origen_color = g_.origen_color;
    e->esquema_color = g_.esquema_color;
    e->estilo = g_.estilo;
    e->visible = g_.visible;
    e->decimales = g_.decimales;
    e->param1 = g_.param1;
  }
  cierra(0);
}

void TEdit_elem::FormClose() {
  // The destructor may call this again after a normal closing; the second call must not compare or
  // redraw.
  if (cerrado_) return;
  cerrado_ = true;
  // Never shown (a test's answering hook): nothing was set up, nothing to put back.
  if (!mostrado_) return;
  TForm1* f = f_;
  // 1.
  if (!seguir_con_color) {
    if (f && f->TimerParpadeo) f->TimerParpadeo->stop();
    for (int i = 0, n = contar_lista(g_elegidos); i < n; ++i) g_elegidos[size_t(i)] = nullptr;
  }
  // 2. Only while e exists: OK and Delete may have removed it.
  elem* e = e_;
  Documento_zolt* d = g_doc_actual;
  if (e && d) {
    // Compares with the values saved at opening, so a change that was made and then reversed does
    // not mark the document.
    bool cambio = e->color != g_.color || e->origen_color != g_.origen_color ||
                  e->esquema_color != g_.esquema_color || e->estilo != g_.estilo ||
                  e->visible != g_.visible || e->decimales != g_.decimales ||
                  e->param1 != g_.param1 || e->medida != g_.medida;
    if (e->tipo == TIPO_REPRESENTACION_FUNCION) cambio = cambio || e->y1 != g_.y1 || e->x2 != g_.x2;
    if (const std::string* t = TextoEditado()) cambio = cambio || *t != g_.texto;
    const int32_t visible_nombre = e->tipo == TIPO_NOMBRE ? e->visible
                                   : e->etiqueta          ? e->etiqueta->visible
                                                          : g_.visible_nombre;
    if (visible_nombre != g_.visible_nombre) cambio = true;
    if (cambio) d->modificado = 1;
  }
  // 3.
  vaciar_operandos();
  // Both hover results are cleared before the pick runs again, since they may refer to the state
  // before the edit.
  g_un_candidato = 0;
  g_varios_candidatos = 0;
  actualizar_info_cursor();
  if (f) {
    // Evaluated again and not just painted, because Cancel may have put back values that other
    // elements depend on.
    evaluar_y_dibujar(f->Dibujo(), nullptr, 1);
    f->update();
  }
}
