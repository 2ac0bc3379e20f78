// TForm1, the main window: for now the frame that holds the open document and shows its plane.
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

class TForm1 : public QMainWindow, public datos_formulario {
  Q_OBJECT

 public:
  explicit TForm1(QWidget* padre = nullptr);
  ~TForm1() override;

  // A new untitled document, made current, its view centred on the origin.
  Documento_zolt* CrearDocumento();
  // Opens a file named on the command line or chosen by the user; 1 when it was opened.
  int AbrirArchivo(const std::string& ruta);

  // The element predicates live in the model; the window answers with them.
  int EsArrastrable(const elem* e) const { return ::EsArrastrable(e); }
  int EsAnimable(const elem* e) const { return ::EsAnimable(e); }
  int EsClaseDeTexto(const elem* e) const { return ::EsClaseDeTexto(e); }

  // Fills the drawing surface with the plane as it is now.
  void Redibujar();
  LienzoQImage& Dibujo() { return *dibujo_; }
  void FormPaint();

 protected:
  void paintEvent(QPaintEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  std::unique_ptr<LienzoQImage> dibujo_;
};

// The one main window, reached everywhere.
extern TForm1* Form1;

#endif
