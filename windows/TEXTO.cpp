// The text window: a memo, a font button, OK and Cancel; while open it answers the factory.
#include "windows/TEXTO.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "model/documento.h"
#include "model/enganches.h"
#include "model/herramientas.h"
#include "platform/dialogos.h"
#include "platform/lienzo_qimage.h"
#include "view/fuentes.h"

// The hooks are plain function pointers and their lambdas can capture nothing, so they reach the
// open window through this global.
TVTexto* VTexto = nullptr;

namespace {

// The lowest byte is red, the next green, the third blue; higher bits are dropped. For example
// 0xFF8000 gives red 0, green 128, blue 255.
QColor color_qt(TColor c) {
  return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

// Without a current document the background is 0, which color_qt turns into black.
TColor fondo_actual() { return g_doc_actual ? g_doc_actual->color_fondo : 0; }

}  // namespace

TVTexto::TVTexto(QWidget* dueno) : QDialog(dueno) {
  setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint | Qt::WindowSystemMenuHint);
  setWindowTitle(QString::fromStdString(texto_herramienta(HERR_TEXTO)));
  resize(360, 200);
  auto* columna = new QVBoxLayout(this);
  columna->setContentsMargins(0, 0, 0, 0);
  Memo1 = new QPlainTextEdit(this);
  Memo1->setObjectName("Memo1");
  Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
  columna->addWidget(Memo1, 1);
  Panel1 = new QWidget(this);
  auto* fila = new QHBoxLayout(Panel1);
  B_font = new QPushButton(QString::fromUtf8("A"), Panel1);
  B_font->setObjectName("B_font");
  B_font->setToolTip(QString::fromStdString(texto_mensaje(1102)));
  B_font->setAutoDefault(false);
  B_OK = new QPushButton("OK", Panel1);
  B_OK->setObjectName("B_OK");
  B_OK->setAutoDefault(false);
  B_cancelar = new QPushButton("Cancel", Panel1);
  B_cancelar->setObjectName("B_cancelar");
  B_cancelar->setAutoDefault(false);
  fila->addWidget(B_font);
  fila->addStretch(1);
  fila->addWidget(B_OK);
  fila->addWidget(B_cancelar);
  columna->addWidget(Panel1);
  connect(B_font, &QPushButton::clicked, this, [this] { B_fontClick(); });
  connect(B_OK, &QPushButton::clicked, this, [this] { done(1); });
  connect(B_cancelar, &QPushButton::clicked, this, [this] { done(2); });
  QPalette p = Memo1->palette();
  p.setColor(QPalette::Base, color_qt(fondo_actual()));
  Memo1->setPalette(p);
  // The factory reads the new text from the window while it is open.
  lineas_antes_ = g_lineas_ventana_texto;
  fuente_antes_ = g_fuente_ventana_texto;
  VTexto = this;
  g_lineas_ventana_texto = [] { return VTexto ? VTexto->Lineas() : std::vector<std::string>{}; };
  g_fuente_ventana_texto = [] { return VTexto ? VTexto->fuente : tFont{}; };
}

// Only the window that VTexto still points to undoes the registration; one replaced by a later
// window leaves the hooks alone.
TVTexto::~TVTexto() {
  if (VTexto == this) {
    VTexto = nullptr;
    g_lineas_ventana_texto = lineas_antes_;
    g_fuente_ventana_texto = fuente_antes_;
  }
}

// The text "a\n\nb\n" splits into "a", "", "b", "" and loses the last piece, giving three lines; a
// lone "\n" gives one empty line. The early return is needed because splitting an empty text
// yields one empty piece, not none.
std::vector<std::string> lineas_de_memo(const QPlainTextEdit* memo) {
  std::vector<std::string> v;
  const QString t = memo->toPlainText();
  if (t.isEmpty()) return v;
  for (const QString& l : t.split('\n')) v.push_back(l.toStdString());
  // A line break ends its line: after the last one no empty line follows.
  if (t.endsWith('\n')) v.pop_back();
  return v;
}

std::vector<std::string> TVTexto::Lineas() const { return lineas_de_memo(Memo1); }

// Breaks go only between lines, so no break is added after the last one.
void TVTexto::FijarLineas(const std::vector<std::string>& lineas) {
  QStringList l;
  for (const std::string& s : lineas) l << QString::fromStdString(s);
  Memo1->setPlainText(l.join('\n'));
}

// The screen adjustment touches only the local f; fuente keeps the values the caller will read.
// B_fontClick passes false, so a newly picked font is shown without that adjustment.
void TVTexto::PonerFuenteMemo(bool de_pantalla) {
  fuente_lienzo f;
  aplicar_tfont(f, fuente);
  if (de_pantalla) ajustar_fuente_pantalla(f);
  Memo1->setFont(fuente_qt(f));
  QPalette p = Memo1->palette();
  p.setColor(QPalette::Text, color_qt(fuente.color));
  Memo1->setPalette(p);
}

void TVTexto::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // The caller sets fuente after construction, so the memo can take its font only now, at showing.
  PonerFuenteMemo(true);
  QPalette p = palette();
  p.setColor(QPalette::Window, color_qt(fondo_actual()));
  setPalette(p);
  Memo1->setFocus();
}

void TVTexto::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape) {
    done(2);
    return;
  }
  QDialog::keyPressEvent(e);
}

// The close box arrives here too, and gets the same result 2 as the Cancel button instead of
// QDialog's usual 0.
void TVTexto::reject() { done(2); }

void TVTexto::B_fontClick() {
  // Filled by position, so the order must match the fields of fuente_dialogo; the fields after
  // tachado keep their defaults.
  fuente_dialogo f{fuente.nombre,  uint32_t(fuente.color), fuente.tamano, fuente.negrita,
                   fuente.cursiva, fuente.subrayado,       fuente.tachado};
  // Cancel keeps the window's font.
  if (!EjecutarDialogoFuente(this, f)) return;
  fuente = tFont{f.nombre, TColor(f.color), f.tamano, f.negrita, f.cursiva, f.subrayado, f.tachado};
  PonerFuenteMemo(false);
}
