// The animation bar: chooses an entry of the document's animation list, plays or holds it,
// reverses it, sets its speed, removes it, pauses everything.
#ifndef ZOLT_WINDOWS_ANIMAC_H
#define ZOLT_WINDOWS_ANIMAC_H

#include <QWidget>
#include <memory>

class BotonRapido;
class QComboBox;
class QLineEdit;
class QPushButton;
class QSlider;
class QSpinBox;
class QString;
class ThreadAnim;
struct animacion;
struct elem;

class TV_animac : public QWidget {
  Q_OBJECT

 public:
  explicit TV_animac(QWidget* dueno);
  ~TV_animac() override;

  void RellenarLista();
  // Stops the animation for good, before the documents go.
  void Terminar();

  void CBChange();
  void B_playClick();
  void B_sentidoMouseDown();
  void B_stopClick();
  void TBChange();
  void UpDown_velClick();
  void Ed_velChange();
  void B_pausaClick();
  void B_cancelClick();
  void FormShow();
  void FormHide();
  void FormClose();
  // Whether the key was the window's own (Esc closes it).
  bool FormKeyPress(int tecla);
  // Whether a key typed into Ed_vel is let through.
  static bool Ed_velKeyPress(int tecla, const QString& texto);

  int pausado = 0;
  elem* elemento_actual = nullptr;
  std::unique_ptr<ThreadAnim> hilo;

  QComboBox* CB = nullptr;
  BotonRapido *B_play = nullptr, *B_sentido = nullptr, *B_stop = nullptr, *B_pausa = nullptr;
  QSlider* TB = nullptr;
  QLineEdit* Ed_vel = nullptr;
  QSpinBox* UpDown_vel = nullptr;
  QPushButton* B_cancel = nullptr;

 protected:
  void showEvent(QShowEvent* e) override;
  void hideEvent(QHideEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  // The entry at CB's index; null when none is chosen.
  animacion* EntradaElegida() const;
  void MostrarEntrada();
  // Ed_vel and UpDown_vel follow TB, without any handler.
  void SeguirTB();
};

// One tick: advances every playing entry of the current document and redraws.
void paso_animacion();

#endif
