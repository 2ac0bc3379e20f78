// The parameter strip: the value, minimum and maximum of a parameter in three boxes of constant
// expressions, and a track bar over the range that the construction follows live.
#ifndef ZOLT_WINDOWS_ED_PARAM_H
#define ZOLT_WINDOWS_ED_PARAM_H

#include <QDialog>
#include <QString>
#include <cstdint>

#include "model/elementos.h"

class QLineEdit;
class QPushButton;
class QSlider;
class TForm1;

class TV_ed_param : public QDialog {
 public:
  explicit TV_ed_param(QWidget* dueno);
  ~TV_ed_param() override;

  // Stores each edited box in turn; 0 at the first that fails (with the flag, after saying so
  // and focusing it), else 1.
  int AplicarCajas(int mostrar_errores);
  void FormShow();
  void FormKeyPress(int tecla);
  void Bot_okClick();
  void TBChange();
  void TBEnter();
  void FormClose();
  void Ed_pChange();
  void Ed_aChange();
  void Ed_bChange();
  // Every way out runs FormClose.
  void done(int r) override;

  ::parametro* parametro = nullptr;
  double valor_guardado = 0.0, minimo_guardado = 0.0, maximo_guardado = 0.0;
  int32_t editado_valor = 0, editado_minimo = 0, editado_maximo = 0;

  QLineEdit* Ed_p = nullptr;
  QSlider* TB = nullptr;
  QLineEdit* Ed_a = nullptr;
  QLineEdit* Ed_b = nullptr;
  QPushButton* Bot_ok = nullptr;

 protected:
  void showEvent(QShowEvent* e) override;
  void hideEvent(QHideEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  // The track bar at the value's place in the range, without running TBChange; left where it
  // is when the value lies outside or the place cannot be computed.
  void ColocarBarra();
  void MostrarValores();
  void Restaurar();
  void GuardarDeshacerUnaVez();
  void Recalcular();
  bool tecla(QKeyEvent* e);
  bool deshacer_guardado_ = false;
  QString texto_barra_;
  bool cerrado_ = false;
};

// The strip while it is open, else null.
extern TV_ed_param* V_ed_param;

// The track bar's place (0 .. 1000) for a value in [minimo, maximo]; -1 when the value lies
// outside or the place is not a finite number.
int posicion_en_rango(double valor, double minimo, double maximo);
// The value at a track bar's place; not finite when the range is not.
double valor_en_posicion(int posicion, double minimo, double maximo);

// The move tool's double click on a parameter: the strip, modal, then the move tool.
void EditarParametro(TForm1& f, elem* p);

#endif
