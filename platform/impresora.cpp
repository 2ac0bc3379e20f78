/*
 * Picks the printer, reports its printable page and runs print jobs on it. The choice lives in
 * globals shared by the functions here, and actual() resolves it anew at each call, so the set-up
 * dialog or the test hook takes effect at the next call. A job goes Empezar, DibujarPagina, then
 * NuevaPagina before each further page, and Terminar; the painter exists only between a successful
 * Empezar and Terminar, and the page calls do nothing without it.
 */
#include "platform/impresora.h"

#include <QDialogButtonBox>
#include <QImage>
#include <QMarginsF>
#include <QPageSize>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/dialogos.h"

namespace {

std::unique_ptr<QPrinter> g_elegida;  // what the set-up dialog stored
std::unique_ptr<QPrinter> g_sistema;  // the system default, made when first asked
std::optional<impresora_prueba> g_prueba;
std::unique_ptr<QPrinter> g_de_prueba;
std::string g_titulo;

// Order of precedence: test printer, stored choice, system default. The pointer stays owned by the
// globals, so storing a new choice or changing the test printer can invalidate it.
QPrinter* actual() {
  if (g_prueba) return g_prueba->ninguna ? nullptr : g_de_prueba.get();
  if (g_elegida) return g_elegida.get();
  const QPrinterInfo def = QPrinterInfo::defaultPrinter();
  if (def.isNull()) return nullptr;
  // The default is looked up at each call, but the QPrinter is rebuilt only when its name changes.
  if (!g_sistema || g_sistema->printerName() != def.printerName())
    g_sistema = std::make_unique<QPrinter>(def, QPrinter::HighResolution);
  return g_sistema.get();
}

}  // namespace

int pagina_impresora::resolucion_usada() const {
  return std::clamp(resolucion, 1, MAX_PUNTOS_POR_PULGADA_PAGINA);
}
int pagina_impresora::ancho_imagen() const {
  // Cut down, not rounded: 210 mm on a 600 dpi printer uses 300 dpi, 210 / 25.4 * 300 = 2480.3, so
  // 2480 pixels.
  return int(std::trunc(std::clamp(ancho_mm, 0.0, 10000.0) / 25.4 * resolucion_usada()));
}
int pagina_impresora::alto_imagen() const {
  return int(std::trunc(std::clamp(alto_mm, 0.0, 10000.0) / 25.4 * resolucion_usada()));
}

int pagina_impresora_actual(pagina_impresora& p) {
  QPrinter* q = actual();
  if (!q) return 0;
  const QRectF mm = q->pageRect(QPrinter::Millimeter);
  const QRect px = q->pageRect(QPrinter::DevicePixel).toRect();
  p.ancho_mm = mm.width();
  p.alto_mm = mm.height();
  p.ancho_dispositivo = px.width();
  p.alto_dispositivo = px.height();
  p.resolucion = q->resolution();
  return 1;
}

int configurar_impresora(QWidget* dueno) {
  // The dialog edits a copy of the choice: Cancel leaves the printer as it was.
  QPrinter* antes = actual();
  auto nueva = std::make_unique<QPrinter>(QPrinter::HighResolution);
  // A QPrinter cannot be copied, so its settings are carried over one by one, the printer or PDF
  // format before the layout and resolution that apply to it.
  if (antes) {
    if (antes->outputFormat() == QPrinter::PdfFormat) {
      nueva->setOutputFormat(QPrinter::PdfFormat);
      nueva->setOutputFileName(antes->outputFileName());
    } else {
      nueva->setPrinterName(antes->printerName());
    }
    nueva->setPageLayout(antes->pageLayout());
    if (antes->resolution() != nueva->resolution()) nueva->setResolution(antes->resolution());
  }
  QPrintDialog d(nueva.get(), dueno);
  d.setOptions(QAbstractPrintDialog::PrintToFile);
  // A set-up: its OK prints nothing, so it does not say "Print".
  for (QDialogButtonBox* b : d.findChildren<QDialogButtonBox*>())
    if (QPushButton* ok = b->button(QDialogButtonBox::Ok)) ok->setText("OK");
  if (EjecutarModal(&d) != 1) return 0;
  // During a test the choice replaces only the test printer; g_elegida survives for when the hook
  // is removed.
  if (g_prueba) {
    g_de_prueba = std::move(nueva);
  } else {
    g_elegida = std::move(nueva);
  }
  return 1;
}

trabajo_impresion::trabajo_impresion() = default;

trabajo_impresion::~trabajo_impresion() {
  if (pintor_ && pintor_->isActive()) pintor_->end();
}

int trabajo_impresion::Empezar(const std::string& titulo) {
  QPrinter* q = actual();
  if (!q) return 0;
  // Stored before the forced failure, so a test can read the title of a job made to fail.
  g_titulo = titulo;
  if (g_prueba && g_prueba->fallar) return 0;
  q->setDocName(QString::fromStdString(titulo));
  // Our pages are the copies.
  q->setCopyCount(1);
  pintor_ = std::make_unique<QPainter>();
  if (!pintor_->begin(q)) {
    pintor_.reset();
    return 0;
  }
  return 1;
}

int trabajo_impresion::NuevaPagina() {
  QPrinter* q = actual();
  if (!pintor_ || !q) return 0;
  // One failed page marks the whole job: bien_ stays false and Terminar gives 0 too.
  if (!q->newPage()) bien_ = false;
  return bien_ ? 1 : 0;
}

void trabajo_impresion::DibujarPagina(const QImage& pagina) {
  QPrinter* q = actual();
  if (!pintor_ || !q) return;
  const QRect px = q->pageRect(QPrinter::DevicePixel).toRect();
  // Without smoothing, enlarged picture pixels keep hard edges and no blended colours.
  pintor_->setRenderHint(QPainter::SmoothPixmapTransform, false);
  pintor_->drawImage(QRect(0, 0, px.width(), px.height()), pagina);
}

int trabajo_impresion::Terminar() {
  if (!pintor_) return 0;
  // The painter is ended explicitly because its result counts towards the job's; a second Terminar
  // finds no painter and gives 0.
  if (!pintor_->end()) bien_ = false;
  pintor_.reset();
  return bien_ ? 1 : 0;
}

void fijar_impresora_prueba(const impresora_prueba* p) {
  g_de_prueba.reset();
  if (!p) {
    g_prueba.reset();
    return;
  }
  g_prueba = *p;
  if (p->ninguna) return;
  g_de_prueba = std::make_unique<QPrinter>(QPrinter::HighResolution);
  QPrinter& q = *g_de_prueba;
  q.setOutputFormat(QPrinter::PdfFormat);
  q.setOutputFileName(QString::fromStdString(p->archivo_pdf));
  q.setResolution(p->resolucion);
  q.setPageSize(QPageSize(p->papel < 0 ? QPageSize::A4 : QPageSize::PageSizeId(p->papel)));
  q.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

std::string titulo_ultimo_trabajo() { return g_titulo; }
