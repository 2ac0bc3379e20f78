// The calculator bar: calculations, parameters and functions are typed here, evaluated at once
// and dragged onto the plane, or an edited calculation or function is replaced.
#ifndef ZOLT_WINDOWS_CALC_H
#define ZOLT_WINDOWS_CALC_H

#include <QKeySequence>
#include <QPointer>
#include <QWidget>
#include <array>
#include <cstdint>
#include <string>

#include "platform/menu_emergente.h"

class BotonRapido;
class QLineEdit;
class QPushButton;
class TForm1;
struct elem;

// 1 while Ed_result holds something that can be dragged onto the plane.
extern int32_t g_resultado_arrastrable;

class TV_calc : public QWidget {
  Q_OBJECT

 public:
  explicit TV_calc(TForm1* dueno);
  ~TV_calc() override;

  // Shows the bar for a new element (null) or to edit a calculation or function. Shown already,
  // it is laid out again for the current tool and the element.
  void Mostrar(elem* editado);

  // Text at the caret (replacing a selection); "(" at the end of the box or before a ")" gets
  // its ")". The caret ends right after the text, and Ed_expr takes the focus.
  void InsertarEnExpresion(const std::string& texto);
  // The bar and its expression take the keyboard focus.
  void TomarFoco();

  void BotClick(int tag);
  void B_exeClick();
  void Ed_resultMouseDown(int x, int y);
  void B_CClick();
  void Ed_exprChange();
  void Ed_resultEnter();
  void B_tipfunClick();
  void ElegirTipoFuncion(int tipo);
  void AplicarTipoFuncion();
  void FormShow();
  void FormActivate();
  void FormDeactivate();
  // Esc closes the bar whichever of its controls has the focus; true when the key was taken.
  bool FormKeyPress(int tecla);
  void B_apagaClick();
  void FormClose();

  // Texts the buttons insert, by their tag; the last is the current kind's variable.
  std::array<std::string, 17> textos_boton;
  // The function kinds B_tipfun offers, their tags the kinds.
  MenuEmergente menu_tipo;
  // The calculation or function being edited, or null: the main window's field, which only
  // this bar writes.
  elem*& elemento_editado;
  double ultimo_resultado = 0.0;

  QLineEdit* Ed_expr = nullptr;
  QLineEdit* Ed_result = nullptr;
  QPushButton *B_sen = nullptr, *B_cos = nullptr, *B_tan = nullptr, *B_log = nullptr,
              *B_ln = nullptr, *B_pot = nullptr, *B_sqr = nullptr, *B_abs = nullptr,
              *B_int = nullptr, *B_mas = nullptr, *B_menos = nullptr, *B_mul = nullptr,
              *B_div = nullptr, *B_p_izq = nullptr, *B_p_der = nullptr, *B_pi = nullptr,
              *B_vi = nullptr;
  QPushButton* B_tipfun = nullptr;
  BotonRapido *B_arc = nullptr, *B_C = nullptr, *B_exe = nullptr, *B_apaga = nullptr;

 protected:
  void showEvent(QShowEvent* e) override;
  void hideEvent(QHideEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void changeEvent(QEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  // The text shown whole, even past the typing limit, with the caret at the position.
  void FijarTextoExpresion(const QString& texto, int cursor);
  // Replaces the edited element by one made from the bar.
  void SustituirEditado();
  void Avisar(int id);

  TForm1* dueno_;
  // While active, the main menu's Del and Ctrl+Z are put aside here.
  bool atajos_quitados_ = false;
  QKeySequence atajo_borrar_, atajo_deshacer_;
  // The main window's client area, grabbed for a drag started here.
  QPointer<QWidget> arrastre_en_;
};

#endif
