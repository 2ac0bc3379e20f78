// TForm1, the main window: the open document, its plane drawn into the drawing surface.
#ifndef ZOLT_APP_PRINCIPAL_H
#define ZOLT_APP_PRINCIPAL_H

#include <QMainWindow>
#include <memory>
#include <string>

#include "model/documento.h"
#include "model/formulario.h"

class LienzoQImage;
class QPaintEvent;
class QResizeEvent;
class QShowEvent;
class QWidget;

class TForm1 : public QMainWindow, public datos_formulario {
  Q_OBJECT

 public:
  explicit TForm1(QWidget* padre = nullptr);
  ~TForm1() override;

  // A new untitled document, made current, its view centred on the origin.
  Documento_zolt* CrearDocumento();
  // The new document's view, units and empty lists; then everything is drawn.
  void IniciarVistaDocumento(Documento_zolt* d);
  // Opens a file named on the command line or chosen by the user; 1 when it was opened.
  int AbrirArchivo(const std::string& ruta);

  // The element predicates live in the model; the window answers with them.
  int EsArrastrable(const elem* e) const { return ::EsArrastrable(e); }
  int EsAnimable(const elem* e) const { return ::EsAnimable(e); }
  int EsClaseDeTexto(const elem* e) const { return ::EsClaseDeTexto(e); }

  // Recomputes and draws the current construction into the drawing surface, then repaints.
  void Redibujar();
  LienzoQImage& Dibujo() { return *dibujo_; }
  LienzoQImage& CapaTrazas() { return *trazas_; }
  void FormPaint();

 protected:
  void paintEvent(QPaintEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void showEvent(QShowEvent* e) override;

 private:
  void TomarMedidas();

  std::unique_ptr<LienzoQImage> dibujo_;
  std::unique_ptr<LienzoQImage> trazas_;
};

// The one main window, reached everywhere.
extern TForm1* Form1;

// The screen placement operations over widgets.
void ajustar_a_pantalla(QWidget* control);
void centrar_sobre(QWidget* control, const QWidget* otro);
void rectangulo_de_control(const QWidget* boton, int& izquierda, int& arriba, int& derecha,
                           int& abajo);
int punto_en_control(const QWidget* boton, int x, int y);

#endif
