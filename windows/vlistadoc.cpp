/*
 * Keeps list rows in the same order as the leading non-null entries of g_documentos, so a row
 * number serves directly as an index. Picking a row activates that document at once through Form1,
 * while the buttons act on g_doc_actual and then bring the list back in line with it.
 * ignorar_fila_ separates the dialog's own row changes from the user's. FormShow remembers the
 * document current at opening, and done returns to it unless the dialog is accepted.
 */
#include "windows/vlistadoc.h"

#include <QListWidget>
#include <QPushButton>
#include <algorithm>

#include "app/principal.h"
#include "model/documento.h"
#include "model/enganches.h"

namespace {

// The first null entry ends the scan: with {A, B, null}, B gives 1 and a null d gives -1. Only
// pointers are compared, so d is not dereferenced.
int posicion_documento(const Documento_zolt* d) {
  for (size_t i = 0; i < g_documentos.size() && g_documentos[i]; ++i)
    if (g_documentos[i] == d) return int(i);
  return -1;
}

QPushButton* nuevo_boton(QWidget* padre, const char* nombre, int x, int y, int ancho) {
  auto* b = new QPushButton(padre);
  b->setObjectName(nombre);
  b->setGeometry(x, y, ancho, 25);
  // Push buttons in a QDialog are auto-default otherwise, and Enter could trigger one of them.
  b->setAutoDefault(false);
  return b;
}

}  // namespace

TV_listadoc::TV_listadoc(QWidget* dueno) : QDialog(dueno) {
  setObjectName("V_listadoc");
  setModal(true);
  setFixedSize(270, 196);
  ListBox1 = new QListWidget(this);
  ListBox1->setObjectName("ListBox1");
  ListBox1->setGeometry(8, 8, 170, 180);
  ListBox1->setSelectionMode(QAbstractItemView::SingleSelection);
  B_cerrar = nuevo_boton(this, "B_cerrar", 186, 8, 76);
  B_guardar = nuevo_boton(this, "B_guardar", 186, 38, 76);
  B_ant = nuevo_boton(this, "B_ant", 186, 68, 76);
  B_sig = nuevo_boton(this, "B_sig", 186, 98, 76);
  B_ok = nuevo_boton(this, "B_ok", 186, 132, 76);
  B_ok->setText("OK");
  B_cancel = nuevo_boton(this, "B_cancel", 186, 162, 76);
  B_cancel->setText("Cancel");
  connect(B_cerrar, &QPushButton::clicked, this, [this] { B_cerrarClick(); });
  connect(B_guardar, &QPushButton::clicked, this, [this] { B_guardarClick(); });
  connect(B_ant, &QPushButton::clicked, this, [this] { B_antClick(); });
  connect(B_sig, &QPushButton::clicked, this, [this] { B_sigClick(); });
  connect(B_ok, &QPushButton::clicked, this, [this] { accept(); });
  connect(B_cancel, &QPushButton::clicked, this, [this] { reject(); });
  connect(ListBox1, &QListWidget::currentRowChanged, this,
          [this](int r) { FilaActualCambiada(r); });
}

void TV_listadoc::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  FormShow();
}

void TV_listadoc::FormShow() {
  setWindowTitle(QString::fromStdString(texto_mensaje(1124)));
  B_cerrar->setText(QString::fromStdString(texto_mensaje(1125)));
  B_guardar->setText(QString::fromStdString(texto_mensaje(1126)));
  B_ant->setText(QString::fromStdString(texto_mensaje(1127)));
  B_sig->setText(QString::fromStdString(texto_mensaje(1128)));
  // Must be taken before the user can pick a row, since each pick may change g_doc_actual.
  documento_recordado = g_doc_actual;
  Rellenar();
  ListBox1->setFocus();
}

void TV_listadoc::Rellenar() {
  // Refilling can emit currentRowChanged, which would otherwise activate a document midway.
  ignorar_fila_ = true;
  ListBox1->clear();
  for (size_t i = 0; i < g_documentos.size() && g_documentos[i]; ++i)
    ListBox1->addItem(
        QString::fromStdString(Form1 ? Form1->ObtenerTituloDocumento(g_documentos[i]) : ""));
  ignorar_fila_ = false;
  ElegirActual();
}

// The current document's line, chosen without switching anything.
void TV_listadoc::ElegirActual() {
  ignorar_fila_ = true;
  // A position of -1 leaves no row current.
  ListBox1->setCurrentRow(posicion_documento(g_doc_actual));
  ignorar_fila_ = false;
  B_guardar->setEnabled(g_doc_actual && g_doc_actual->modificado);
}

void TV_listadoc::FilaActualCambiada(int r) {
  if (ignorar_fila_) return;
  if (r < 0 || size_t(r) >= g_documentos.size() || !g_documentos[size_t(r)]) return;
  Documento_zolt* d = g_documentos[size_t(r)];
  if (Form1 && d != g_doc_actual) Form1->ActivarDocumento(d, 0);
  B_guardar->setEnabled(g_doc_actual && g_doc_actual->modificado);
}

void TV_listadoc::B_antClick() {
  if (Form1) Form1->M_doc_antClick();
  ElegirActual();
}

void TV_listadoc::B_sigClick() {
  if (Form1) Form1->M_doc_sigClick();
  ElegirActual();
}

void TV_listadoc::B_guardarClick() {
  if (Form1) Form1->GuardarClick();
  Rellenar();
}

void TV_listadoc::B_cerrarClick() {
  if (!Form1) return;
  // Kept because closing may change g_doc_actual; the pointer is afterwards only compared.
  Documento_zolt* cerrado = g_doc_actual;
  if (!Form1->CerrarDocumentoActual(0)) {
    ElegirActual();
    return;
  }
  // Forgetting it stops done from looking for a document that is gone.
  if (cerrado == documento_recordado) documento_recordado = nullptr;
  // No document left: the placeholder of the no-document state is all there is.
  if (g_contador_documentos == -1) {
    // Accepting makes done return early, so no document is reactivated.
    accept();
    return;
  }
  Rellenar();
}

void TV_listadoc::done(int r) {
  QDialog::done(r);
  if (r == QDialog::Accepted || !Form1) return;
  Documento_zolt* d = documento_recordado;
  // The position check confirms the remembered document is still listed before it is activated. If
  // A was current at opening and B was picked, Cancel activates A again.
  if (d && d != g_doc_actual && posicion_documento(d) >= 0) Form1->ActivarDocumento(d, 0);
}
