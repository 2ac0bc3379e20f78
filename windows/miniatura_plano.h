// What the print panel and the plane-moving window share: the whole plane in a 340 x 340
// miniature, the view saved while it is shown, the plane size of the track bar, and the
// window over the miniature with its rectangle to drag.
#ifndef ZOLT_WINDOWS_MINIATURA_PLANO_H
#define ZOLT_WINDOWS_MINIATURA_PLANO_H

#include <QDialog>
#include <QPoint>
#include <memory>

#include "model/geometria.h"

class LienzoQImage;
class QFrame;

constexpr int LADO_MINIATURA = 340;

// The view edges, scale and plane size to put back when the window closes.
struct vista_guardada {
  double izquierda = 0, arriba = 0, derecha = 0, abajo = 0;
  double escala = 1;
  double tamano_plano = 3000;
  void Guardar();
  // Edges and scale back, the view installed with the scroll bars; the plane size only with
  // the flag (with its limits).
  void Restaurar(bool con_tamano);
};

// The smallest plane: one pixel more than the screen is wide, at least 1000.
int minimo_plano();
// The track bar's position for the plane size now, and the size for a position (whole steps
// of 9 above the smallest plane).
int posicion_de_tamano_plano();
double tamano_plano_de_posicion(int posicion);
// The current document's view becomes the whole plane square at the miniature's scale.
void ver_plano_entero();
// The plane picture: the construction recomputed and drawn at the miniature's scale (with a
// grid-driven locus too).
void dibujar_plano_miniatura(LienzoQImage& plano);
// The plane picture with the aqua rectangle and its black frame, from (px, py) of w x h.
void componer_miniatura(LienzoQImage& miniatura, LienzoQImage& plano, int px, int py, double w,
                        double h);
// Kept inside the miniature: 0 when negative, the last place that fits when beyond.
int dentro_de_miniatura(int p, double lado);

// A modal tool window with the miniature painted at a margin: FormShow on its first showing,
// FormClose once however it closes, and the rectangle dragged with the cursor shapes.
class ventana_miniatura : public QDialog {
  Q_OBJECT

 public:
  ventana_miniatura(QWidget* dueno, int margen);
  ~ventana_miniatura() override;

  virtual void FormShow() = 0;
  virtual void FormMouseDown(int x, int y) = 0;
  virtual void FormMouseMove(int x, int y) = 0;
  void FormMouseUp();
  virtual void FormClose() = 0;

  QFrame* Bevel1 = nullptr;
  vista_guardada guardada;
  punto_mundo ancla;   // the rectangle's top-left in the world
  int px = 0, py = 0;  // and in the miniature
  std::unique_ptr<LienzoQImage> plano, miniatura;
  bool arrastrando = false;
  QPoint pulsado;
  int px_pulsado = 0, py_pulsado = 0;

 protected:
  // The view saved, its top-left as the anchor, and the whole plane drawn in the miniature.
  void MostrarPlano();
  // The plane size of a track bar position: the whole plane again and the anchor's place in it.
  punto_pantalla CambiarTamanoPlano(int posicion);
  // A press inside the w x h rectangle starts dragging it.
  void EmpezarArrastre(int x, int y, double w, double h);
  // Without a drag the cursor tells whether a press would drag; with one the rectangle follows
  // the pointer inside the miniature, and the answer is true.
  bool SeguirArrastre(int x, int y, double w, double h);
  // The drag over, the saved view back (the plane size too with the flag), the main window
  // redrawn.
  void CerrarMiniatura(bool con_tamano);

  void showEvent(QShowEvent* e) override;
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void done(int r) override;

 private:
  bool Encima(int x, int y, double w, double h) const;
  const int margen_;
  bool abierto_ = false;
};

#endif
