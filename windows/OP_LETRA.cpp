// The font options dialog: a list of the four option fonts, a preview that opens the font
// dialog, OK and Cancel. No button is a default one: Enter in the list opens the font dialog.
#include "windows/OP_LETRA.h"

#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>

#include "app/principal.h"
#include "model/enganches.h"
#include "platform/dialogos.h"
#include "platform/lienzo_qimage.h"
#include "view/fuentes.h"
#include "view/vista.h"

namespace {

// The size limit tamano_maximo is not copied, so the result holds that field's default. Whoever
// overwrites a whole fuente_dialogo with it has to set the limit again, as Label1Click does.
fuente_dialogo a_dialogo(const tFont& t) {
  fuente_dialogo f;
  f.nombre = t.nombre;
  f.color = t.color;
  f.tamano = t.tamano;
  f.negrita = t.negrita;
  f.cursiva = t.cursiva;
  f.subrayado = t.subrayado;
  f.tachado = t.tachado;
  return f;
}

// The values go into tFont by position, so their order here must follow the order of its fields.
tFont de_dialogo(const fuente_dialogo& f) {
  return tFont{f.nombre, TColor(f.color), f.tamano, f.negrita, f.cursiva, f.subrayado, f.tachado};
}

}  // namespace

TOp_fon::TOp_fon(TForm1* dueno) : QDialog(dueno), f_(dueno) {
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  setWindowTitle(QString::fromStdString(texto_mensaje(1080)));
  setFixedSize(380, 184);
  ListBox1 = new QListWidget(this);
  ListBox1->setObjectName("ListBox1");
  ListBox1->setGeometry(8, 8, 160, 132);
  ListBox1->setSelectionMode(QAbstractItemView::SingleSelection);
  // The row order is tied to FuenteDePosicion: row 0 edits fuente_mensajes, row 1 fuente_nombres,
  // row 2 fuente_numeros and row 3 fuente_textos. A row moved here must move there too.
  for (const std::string& t : {texto_mensaje(1081), texto_mensaje(1082), texto_mensaje(1033),
                               texto_herramienta(HERR_TEXTO)})
    ListBox1->addItem(QString::fromStdString(t));
  ListBox1->installEventFilter(this);
  GroupBox1 = new QGroupBox(QString::fromStdString(texto_mensaje(1078)), this);
  GroupBox1->setObjectName("GroupBox1");
  GroupBox1->setGeometry(176, 4, 196, 136);
  Bevel1 = new QFrame(GroupBox1);
  Bevel1->setObjectName("Bevel1");
  Bevel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  Bevel1->setGeometry(8, 22, 180, 106);
  Bevel1->setEnabled(false);
  Bevel1->setToolTip(QString::fromStdString(texto_mensaje(1079)));
  Label1 = new QLabel(GroupBox1);
  Label1->setObjectName("Label1");
  // The label lies 2 pixels inside Bevel1 on each side (8 + 2 = 10 from the left, 180 - 4 = 176
  // wide), so the sunken edge stays visible around it.
  Label1->setGeometry(10, 24, 176, 102);
  Label1->setAlignment(Qt::AlignCenter);
  // A label does not fill its background by default; with this on, the Window colour set below
  // shows behind the sample.
  Label1->setAutoFillBackground(true);
  Label1->setCursor(Qt::PointingHandCursor);
  Label1->setToolTip(Bevel1->toolTip());
  Label1->installEventFilter(this);
  QPalette p = Label1->palette();
  p.setColor(QPalette::Window, QColor::fromRgb(rgb_de_color(color_fondo_actual())));
  Label1->setPalette(p);
  Aceptar = new QPushButton("OK", this);
  Aceptar->setObjectName("Aceptar");
  Aceptar->setGeometry(216, 150, 75, 27);
  Cancelar = new QPushButton("Cancel", this);
  Cancelar->setObjectName("Cancelar");
  Cancelar->setGeometry(297, 150, 75, 27);
  for (QPushButton* b : {Aceptar, Cancelar}) {
    b->setAutoDefault(false);
    b->setDefault(false);
  }
  connect(Aceptar, &QPushButton::clicked, this, [this] { AceptarClick(); });
  connect(Cancelar, &QPushButton::clicked, this, [this] { CancelarClick(); });
  connect(ListBox1, &QListWidget::currentRowChanged, this, [this] { ListBox1Click(); });
  // Both buttons, Esc and the close box end in done, which emits finished, so FormClose runs on
  // each of these ways out.
  connect(this, &QDialog::finished, this, [this] { FormClose(); });

  FontDialog1 = std::make_unique<fuente_dialogo>();
  FontDialog1->tamano_maximo = MAX_TAMANO_FUENTE_OPCIONES;
  copias = std::make_unique<std::array<tFont, 4>>();
  // The copies are taken before the dialog can be used, so they hold the fonts as they were before
  // a change made here.
  for (int i = 0; i < 4; ++i) copiar_tfont((*copias)[size_t(i)], *FuenteDePosicion(i));
  ListBox1->setCurrentRow(0);
  MostrarMuestra();
  ListBox1->setFocus();
}

// Defined here because the header only declares fuente_dialogo, and unique_ptr needs the complete
// type to delete it.
TOp_fon::~TOp_fon() = default;

// The pointer leads to the main window's own font, not to a copy, so writing through it takes
// effect without waiting for OK.
tFont* TOp_fon::FuenteDePosicion(int posicion) const {
  switch (posicion) {
    case 0: return &f_->fuente_mensajes;
    case 1: return &f_->fuente_nombres;
    case 2: return &f_->fuente_numeros;
    case 3: return &f_->fuente_textos;
    default: return nullptr;
  }
}

void TOp_fon::MostrarMuestra() {
  const tFont* t = FuenteDePosicion(ListBox1->currentRow());
  // With no row chosen currentRow is -1, which gives null, and the old sample stays.
  if (!t) return;
  fuente_lienzo f;
  aplicar_tfont(f, *t);
  Label1->setFont(fuente_qt(f));
  QPalette p = Label1->palette();
  p.setColor(QPalette::WindowText, QColor::fromRgb(rgb_de_color(t->color)));
  Label1->setPalette(p);
  Label1->setText(" AaBb123");
}

void TOp_fon::ListBox1Click() { MostrarMuestra(); }

void TOp_fon::ListBox1KeyDown(int tecla) {
  if (tecla == 13) Label1Click();
  else if (tecla >= 37 && tecla <= 40) MostrarMuestra();
}

void TOp_fon::Label1Click() {
  if (!FontDialog1) return;
  tFont* t = FuenteDePosicion(ListBox1->currentRow());
  if (t) {
    *FontDialog1 = a_dialogo(*t);
    // The assignment above replaced the whole struct, limit included, so the limit is put back
    // before the dialog runs.
    FontDialog1->tamano_maximo = MAX_TAMANO_FUENTE_OPCIONES;
  }
  EjecutarDialogoFuente(this, *FontDialog1);
  if (t) {
    copiar_tfont(*t, de_dialogo(*FontDialog1));
    MostrarMuestra();
  }
}

void TOp_fon::AceptarClick() { done(1); }

// The fonts are put back before done, because done emits finished and FormClose then frees the
// copies.
void TOp_fon::CancelarClick() {
  if (copias)
    for (int i = 0; i < 4; ++i) copiar_tfont(*FuenteDePosicion(i), (*copias)[size_t(i)]);
  done(2);
}

void TOp_fon::FormKeyPress(char tecla) {
  if (tecla == 27) CancelarClick();
}

// From here on both pointers are null, which is why Label1Click and CancelarClick test them before
// use.
void TOp_fon::FormClose() {
  FontDialog1.reset();
  copias.reset();
}

void TOp_fon::reject() { done(2); }

void TOp_fon::keyPressEvent(QKeyEvent* e) {
  // QDialog answers Esc by calling reject, which here would leave changed fonts in place; going
  // through FormKeyPress restores them.
  if (e->key() == Qt::Key_Escape) {
    FormKeyPress(27);
    return;
  }
  QDialog::keyPressEvent(e);
}

bool TOp_fon::eventFilter(QObject* o, QEvent* e) {
  // QLabel has no clicked signal, so releasing the left button on it counts as the click.
  if (o == Label1 && e->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
    Label1Click();
    return true;
  }
  if (o == ListBox1 && e->type() == QEvent::KeyPress) {
    const int k = static_cast<QKeyEvent*>(e)->key();
    if (k == Qt::Key_Return || k == Qt::Key_Enter) {
      ListBox1KeyDown(13);
      return true;
    }
  }
  // The list moves its row on the press, so by the release currentRow is already the new one. The
  // event is still passed on below.
  if (o == ListBox1 && e->type() == QEvent::KeyRelease) {
    static const int flechas[][2] = {
        {Qt::Key_Left, 37}, {Qt::Key_Up, 38}, {Qt::Key_Right, 39}, {Qt::Key_Down, 40}};
    for (const auto& x : flechas)
      if (static_cast<QKeyEvent*>(e)->key() == x[0]) ListBox1KeyDown(x[1]);
  }
  return QDialog::eventFilter(o, e);
}
