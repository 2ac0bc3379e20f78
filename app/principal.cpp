// The main window's frame: the open document and the plane shown in its background colour.
#include "app/principal.h"

#include <QGuiApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>

#include "platform/lienzo_qimage.h"
#include "platform/mensajes.h"

TForm1* Form1 = nullptr;

namespace {

QSize tamano_pantalla() {
  const QScreen* s = QGuiApplication::primaryScreen();
  return s ? s->size() : QSize(1024, 768);
}

}  // namespace

TForm1::TForm1(QWidget* padre) : QMainWindow(padre) {
  Form1 = this;
  g_formulario = this;
  setWindowTitle("ZOLT");
  resize(900, 640);
  const QSize p = tamano_pantalla();
  // Screen-sized plus one pixel in each direction, as the drawing surface must be.
  dibujo_ = std::make_unique<LienzoQImage>(p.width() + 1, p.height() + 1);
  CrearDocumento();
}

TForm1::~TForm1() {
  for (Documento_zolt*& d : g_documentos) {
    if (!d) break;
    cerrar_documento(d);
    d = nullptr;
  }
  g_doc_actual = nullptr;
  if (g_formulario == this) g_formulario = nullptr;
  if (Form1 == this) Form1 = nullptr;
}

Documento_zolt* TForm1::CrearDocumento() {
  const int libre = contar_lista(g_documentos);
  if (libre >= MAX_DOCUMENTOS) return nullptr;
  auto* d = new Documento_zolt{};
  const double escala = 1.0;
  const QSize p = tamano_pantalla();
  d->izquierda = -width() * escala / 2;
  d->arriba = height() * escala / 2;
  d->derecha = d->izquierda + p.width() * escala;
  d->abajo = d->arriba - p.height() * escala;
  g_documentos[static_cast<size_t>(libre)] = d;
  g_doc_actual = d;
  Redibujar();
  return d;
}

int TForm1::AbrirArchivo(const std::string& ruta) {
  MostrarMensaje(this,
                 "No se puede abrir \"" + ruta +
                     "\": esta versión de ZOLT todavía no lee documentos.",
                 "ZOLT", ICONO_AVISO);
  return 0;
}

void TForm1::Redibujar() {
  const TColor fondo = g_doc_actual ? g_doc_actual->color_fondo : 0xFFFFFF;
  dibujo_->pincel.color = fondo;
  dibujo_->pincel.estilo = PINCEL_SOLIDO;
  dibujo_->FillRect(0, 0, dibujo_->Ancho(), dibujo_->Alto());
  update();
}

void TForm1::FormPaint() {
  QPainter p(this);
  p.drawImage(0, 0, dibujo_->Imagen());
}

void TForm1::paintEvent(QPaintEvent*) { FormPaint(); }

void TForm1::resizeEvent(QResizeEvent* e) {
  QMainWindow::resizeEvent(e);
  update();
}
