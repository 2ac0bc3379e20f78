// The colour-scale dialog: three strips to choose from, the third set by its scroll bar.
#include "windows/fcolpar.h"

#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include "model/colores.h"
#include "model/enganches.h"

namespace {

// Width and height in pixels of each strip; the rows and the scroll bar are laid out from the
// width so that they line up.
constexpr int ANCHO_TIRA = 154, ALTO_TIRA = 18;

}  // namespace

TVcolpar::TVcolpar(QWidget* dueno) : QDialog(dueno) {
  setWindowTitle(QString::fromStdString(texto_mensaje(1101)));
  setFixedSize(234, 213);
  GroupBox1 = new QGroupBox(QString::fromStdString(texto_mensaje(1084)), this);
  GroupBox1->setGeometry(8, 4, 218, 140);
  // Builds one row and hands its button and image back through the references. All three buttons
  // share GroupBox1 as parent, which makes them exclusive.
  auto fila = [&](QRadioButton*& rb, QLabel*& img, int y, const char* nombre, const char* imagen) {
    rb = new QRadioButton(GroupBox1);
    rb->setObjectName(nombre);
    rb->setGeometry(8, y, 18, 18);
    img = new QLabel(GroupBox1);
    img->setObjectName(imagen);
    img->setGeometry(40, y, ANCHO_TIRA, ALTO_TIRA);
    auto* cero = new QLabel("0.0", GroupBox1);
    cero->setGeometry(40, y + ALTO_TIRA, 30, 14);
    auto* uno = new QLabel("1.0", GroupBox1);
    uno->setGeometry(40 + ANCHO_TIRA - 20, y + ALTO_TIRA, 30, 14);
  };
  fila(RB1, Image1, 20, "RB1", "Image1");
  fila(RB2, Image2, 58, "RB2", "Image2");
  fila(RB3, Image3, 96, "RB3", "Image3");
  RB1->setChecked(true);
  SB1 = new QScrollBar(Qt::Horizontal, this);
  SB1->setObjectName("SB1");
  SB1->setGeometry(48, 150, ANCHO_TIRA, 16);
  // Starts at 3 because 1 and 2 are the scales of the two fixed strips. The signal is connected
  // further down, so this setup cannot run SB1Change and move the choice away from RB1.
  SB1->setRange(3, 100);
  SB1->setValue(3);
  Bok = new QPushButton("OK", this);
  Bok->setObjectName("Bok");
  Bok->setGeometry(40, 178, 75, 25);
  Bcancel = new QPushButton("Cancel", this);
  Bcancel->setObjectName("Bcancel");
  Bcancel->setGeometry(124, 178, 75, 25);
  connect(SB1, &QScrollBar::valueChanged, this, [this] { SB1Change(); });
  // The choice is stored before the dialog closes with 1. Cancel closes with 2 and leaves escala
  // as it was.
  connect(Bok, &QPushButton::clicked, this, [this] {
    BokClick();
    done(1);
  });
  connect(Bcancel, &QPushButton::clicked, this, [this] { done(2); });
}

int32_t TVcolpar::EscalaDeTira(int tira) const {
  return tira == 1 ? 1 : tira == 2 ? 2 : SB1->value();
}

// Samples the scale every 3 pixels with a pen 3 wide, so the lines join without gaps; x / w runs
// from 0 towards 1.
void TVcolpar::PintarTira(QLabel* imagen, int32_t escala_tira) {
  QPixmap px(imagen->width(), imagen->height());
  px.fill(Qt::black);
  QPainter p(&px);
  const int w = px.width();
  for (int x = 0; x <= w; x += 3) {
    const TColor c = color_de_parametro(escala_tira, double(x) / double(w));
    // The colour holds red in its low byte: 0xFF8000 gives red 0, green 128, blue 255.
    p.setPen(QPen(QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)), 3));
    p.drawLine(x, 0, x, px.height());
  }
  // The painter has to let go of the pixmap before the label takes it.
  p.end();
  imagen->setPixmap(px);
}

void TVcolpar::paintEvent(QPaintEvent* e) {
  PintarTira(Image1, EscalaDeTira(1));
  PintarTira(Image2, EscalaDeTira(2));
  PintarTira(Image3, EscalaDeTira(3));
  QDialog::paintEvent(e);
}

// Moving the bar also selects the third strip, the one it sets.
void TVcolpar::SB1Change() {
  RB3->setChecked(true);
  // The third strip shows the new scale at once, painted or not.
  PintarTira(Image3, EscalaDeTira(3));
  update();
}

void TVcolpar::BokClick() { escala = RB1->isChecked() ? 1 : RB2->isChecked() ? 2 : SB1->value(); }
