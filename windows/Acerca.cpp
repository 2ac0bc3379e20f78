/*
 * Builds a fixed-size dialog in code, with its pictures painted at run time, and formats the
 * system and memory lines it shows. The constructor places the widgets and reads the system
 * version once, while the memory line is read again at every show, through showEvent and FormShow.
 * The two link labels send their mouse events to eventFilter, which turns a left release into
 * opening the link. The button and Esc both end in Button1Click, so they close the dialog with the
 * same result.
 */
#include "windows/Acerca.h"

#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>

#include "windows/p_inicio.h"

namespace {

// Names by major and minor version, as the Windows families reported them.
std::string nombre_windows(const version_sistema& v) {
  // Major 4 with minor 0 is shared by two families, so the platform decides: 4.0 gives "NT" or
  // "95". A pair not listed, such as 5.3, gives an empty name and the caller writes plain
  // "Windows".
  const bool nt = v.plataforma == PLATAFORMA_WIN32_NT;
  if (v.mayor == 3) return nt ? "NT" : "";
  if (v.mayor == 4 && v.menor == 0) return nt ? "NT" : "95";
  if (v.mayor == 4 && v.menor == 10) return "98";
  if (v.mayor == 4 && v.menor == 90) return "Me";
  if (v.mayor == 5 && v.menor == 0) return "2000";
  if (v.mayor == 5 && v.menor == 1) return "XP";
  if (v.mayor == 5 && v.menor == 2) return "Server";
  if (v.mayor == 6) return "Vista";
  return "";
}

// The figure keeps the 200 to 250 ratio of its source half. With a height of 58 it is 58 * 200 /
// 250 = 46 pixels wide in whole numbers, which leaves 202 of the 248 for the name.
QPixmap logo(int ancho, int alto) {
  QPixmap px(ancho, alto);
  px.fill(QColor(192, 192, 192));
  QPainter p(&px);
  p.setRenderHint(QPainter::Antialiasing);
  // The splash's figure, its left half, beside the name.
  p.drawPixmap(QRect(0, 0, alto * 200 / 250, alto), dibujo_presentacion(400, 250, false),
               QRect(0, 0, 200, 250));
  p.setPen(QColor(16, 40, 96));
  p.setFont(QFont("Arial", 26, QFont::Bold));
  p.drawText(QRect(alto * 200 / 250, 0, ancho - alto * 200 / 250, alto), Qt::AlignCenter, "ZOLT");
  // Painting ends before the pixmap is returned, because p would otherwise still be active on it.
  p.end();
  return px;
}

// The parent widget owns the label and deletes it, so callers keep plain pointers.
QLabel* etiqueta(QWidget* dueno, const char* nombre, const QString& texto, QRect r) {
  auto* l = new QLabel(texto, dueno);
  l->setObjectName(nombre);
  l->setGeometry(r);
  return l;
}

}  // namespace

std::string texto_version_sistema(const version_sistema& v) {
  if (!v.leida) return "";
  std::string nombre;
  uint32_t compilacion = v.compilacion;
  if (v.plataforma == PLATAFORMA_OTRA) {
    if (v.nombre.empty()) return "";
    nombre = v.nombre;
  } else {
    nombre = "Windows";
    const std::string n = nombre_windows(v);
    if (!n.empty()) nombre += " " + n;
    // The Windows 9x family packs the version into the high half of the build number: 0x040A08AE
    // holds 4.10 above and build 0x08AE = 2222 below.
    if (v.plataforma == PLATAFORMA_WIN32_WINDOWS) compilacion &= 0xFFFFu;
  }
  return nombre + " Version " + std::to_string(v.mayor) + "." + std::to_string(v.menor) +
         " (Build " + std::to_string(compilacion) + ")";
}

// Whole-number division drops the rest: 2047 bytes show as 1 KB.
std::string texto_memoria(uint64_t disponible, uint64_t total) {
  return std::to_string(disponible / 1024) + " KB libres de " + std::to_string(total / 1024) +
         " KB de memoria";
}

TAcerca::TAcerca(QWidget* dueno) : QDialog(dueno) {
  setObjectName("Acerca");
  setWindowTitle("Acerca de ZOLT");
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  setFixedSize(332, 272);
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, QColor(192, 192, 192));
  setPalette(pal);

  Image1 = etiqueta(this, "Image1", {}, {42, 8, 248, 58});
  Image1->setPixmap(logo(248, 58));
  Bevel1 = new QFrame(this);
  Bevel1->setObjectName("Bevel1");
  Bevel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  Bevel1->setGeometry(8, 74, 316, 26);
  Label1 =
      etiqueta(this, "Label1", QString::fromUtf8("ZOLT - Geometría dinámica"), {10, 76, 312, 22});
  Label1->setAlignment(Qt::AlignCenter);
  QFont negrita = Label1->font();
  negrita.setBold(true);
  Label1->setFont(negrita);

  Label6 = etiqueta(this, "Label6", "Web:", {70, 110, 60, 16});
  Label7 = etiqueta(this, "Label7", "https://zolt.example.org", {130, 110, 190, 16});
  Label8 = etiqueta(this, "Label8", "Correo:", {70, 130, 60, 16});
  Label9 = etiqueta(this, "Label9", "zolt@example.org", {130, 130, 190, 16});
  // Label9 shows the bare address, so the link with its scheme is kept apart. Label7's text
  // already is its link.
  destino_label9_ = "mailto:zolt@example.org";
  for (QLabel* l : {Label7, Label9}) {
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, Qt::blue);
    l->setPalette(p);
    l->setCursor(Qt::PointingHandCursor);
    // A QLabel has no clicked signal, so clicks are picked up in eventFilter.
    l->installEventFilter(this);
  }

  Image2 = etiqueta(this, "Image2", {}, {16, 108, 40, 40});
  {
    QPixmap px(40, 40);
    px.fill(QColor(192, 192, 192));
    QPainter p(&px);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(16, 40, 96), 2));
    p.drawEllipse(QPointF(20, 20), 16, 16);
    p.drawLine(QPointF(6, 28), QPointF(34, 12));
    p.setBrush(QColor(16, 40, 96));
    p.drawEllipse(QPointF(20, 20), 3, 3);
    p.end();
    Image2->setPixmap(px);
  }

  Lab_version = etiqueta(this, "Lab_version", {}, {8, 164, 316, 16});
  Lab_version->setAlignment(Qt::AlignCenter);
  Lab_version->setText(QString::fromStdString(texto_version_sistema(LeerVersionSistema())));
  Lab_memoria = etiqueta(this, "Lab_memoria", {}, {8, 184, 316, 16});
  Lab_memoria->setAlignment(Qt::AlignCenter);

  Button1 = new QPushButton("OK", this);
  Button1->setObjectName("Button1");
  Button1->setGeometry(128, 230, 75, 25);
  Button1->setDefault(true);
  connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
}

void TAcerca::FormShow() {
  const memoria_sistema m = LeerMemoriaSistema();
  // A failed reading blanks the line, so figures from an earlier show do not linger.
  Lab_memoria->setText(m.leida ? QString::fromStdString(texto_memoria(m.disponible, m.total))
                               : QString());
}

// The result 2 is neither QDialog::Accepted (1) nor Rejected (0), so a caller cannot test for
// those.
void TAcerca::Button1Click() { done(2); }

void TAcerca::FormKeyPress(int tecla) {
  if (tecla == 27) Button1Click();
}

void TAcerca::Label7Click() { AbrirEnlace(Label7->text().toStdString()); }
void TAcerca::Label9Click() { AbrirEnlace(destino_label9_); }

void TAcerca::showEvent(QShowEvent* e) {
  FormShow();
  QDialog::showEvent(e);
}

void TAcerca::keyPressEvent(QKeyEvent* e) {
  // Esc is taken before QDialog sees it, since the base class would call reject() and end with 0
  // instead of 2.
  if (e->key() == Qt::Key_Escape) {
    FormKeyPress(27);
    return;
  }
  QDialog::keyPressEvent(e);
}

bool TAcerca::eventFilter(QObject* o, QEvent* e) {
  if (e->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
    if (o == Label7) Label7Click();
    if (o == Label9) Label9Click();
    // True stops the release at the link labels; a release on another watched object would go on
    // to it.
    return o == Label7 || o == Label9;
  }
  return QDialog::eventFilter(o, e);
}
