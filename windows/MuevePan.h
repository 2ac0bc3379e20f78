// The plane-moving window: the whole plane in miniature with the main window's view as a
// rectangle to drag, and the plane size; OK keeps both, Cancel puts them back.
#ifndef ZOLT_WINDOWS_MUEVEPAN_H
#define ZOLT_WINDOWS_MUEVEPAN_H

#include <QDialog>
#include <QPoint>
#include <memory>

#include "model/geometria.h"
#include "windows/miniatura_plano.h"

class LienzoQImage;
class QFrame;
class QPushButton;
class QSlider;

class TMuePan : public QDialog {
  Q_OBJECT

 public:
  explicit TMuePan(QWidget* dueno);
  ~TMuePan() override;

  void FormShow();
  void TrackBar1Change();
  void BotOKClick();
  void FormMouseDown(int x, int y);
  void FormMouseMove(int x, int y);
  void FormMouseUp();
  void FormClose();

  QFrame* Bevel1 = nullptr;
  QPushButton *BotOK = nullptr, *BotCancel = nullptr;
  QSlider* TrackBar1 = nullptr;

  // The window's state.
  vista_guardada guardada;
  punto_mundo ancla;   // the view's top-left in the world
  int px = 0, py = 0;  // and in the miniature
  bool ok_pulsado = false, vista_movida = false;
  // Kept across openings, as the window always kept it.
  static bool tamano_cambiado;
  std::unique_ptr<LienzoQImage> plano, miniatura;
  bool arrastrando = false;
  QPoint pulsado;
  int px_pulsado = 0, py_pulsado = 0;

 protected:
  void showEvent(QShowEvent* e) override;
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void done(int r) override;

 private:
  // The main window's drawing room (client less the bars) and its whole client.
  double AnchoLienzo() const;
  double AltoLienzo() const;
  void Componer();
  // The main window redrawn at its own scale for the view at (px, py).
  void SeguirEnVentana();
  bool abierto_ = false;
};

#endif
