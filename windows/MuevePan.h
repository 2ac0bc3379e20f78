// The plane-moving window: the whole plane in miniature with the main window's view as a
// rectangle to drag, and the plane size; OK keeps both, Cancel puts them back.
#ifndef ZOLT_WINDOWS_MUEVEPAN_H
#define ZOLT_WINDOWS_MUEVEPAN_H

#include "windows/miniatura_plano.h"

class QPushButton;
class QSlider;

class TMuePan : public ventana_miniatura {
  Q_OBJECT

 public:
  explicit TMuePan(QWidget* dueno);
  ~TMuePan() override;

  void FormShow() override;
  void TrackBar1Change();
  void BotOKClick();
  void FormMouseDown(int x, int y) override;
  void FormMouseMove(int x, int y) override;
  void FormClose() override;

  QPushButton *BotOK = nullptr, *BotCancel = nullptr;
  QSlider* TrackBar1 = nullptr;

  // The window's state; the miniature's rectangle is the main window's view.
  bool ok_pulsado = false, vista_movida = false;
  // Kept across openings, as the window always kept it.
  static bool tamano_cambiado;

 private:
  // The main window's drawing room (client less the bars) and its whole client.
  double AnchoLienzo() const;
  double AltoLienzo() const;
  void Componer();
  // The main window redrawn at its own scale for the view at (px, py).
  void SeguirEnVentana();
};

#endif
