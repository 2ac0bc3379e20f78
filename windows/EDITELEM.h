// The element editor: colour, style, visibility, name and the per-kind settings of one element,
// applied live; OK keeps them, Cancel puts back what the element had when the window opened.
#ifndef ZOLT_WINDOWS_EDITELEM_H
#define ZOLT_WINDOWS_EDITELEM_H

#include <QDialog>
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "model/elementos.h"

class BotonRapido;
class MenuEmergente;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TForm1;

class TEdit_elem : public QDialog {
  Q_OBJECT

 public:
  explicit TEdit_elem(TForm1* dueno);
  ~TEdit_elem() override;

  // The handlers, by the controls they serve.
  void FormShow();
  void BotEdit(BotonRapido* emisor);
  void verelemClick();
  void vernomClick();
  void BborrarClick();
  void B_f_tablaClick();
  void B_tipletClick();
  void CB_ndecChange();
  void BuniClick();
  // An item of the unit menu: the measure kind of that index.
  void menu_unidadesClick(int indice);
  void B_pBTM1Click(BotonRapido* emisor);
  void ed_nomChange();
  void BAceptarClick();
  void BCancelarClick();
  // Runs once, after whatever closed the window.
  void FormClose();
  // Closes the window; 1 hands the element over to the parametric-colour tool.
  void cierra(int32_t seguir);

  // The element edited; null once deleted (or before the window shows).
  elem* Elemento() const { return e_; }

  // Colour buttons in table order (Brojo, Brojo2, Bverde ... Bnegro) and their colours.
  static constexpr int NUM_COLORES = 16;
  static const std::array<TColor, NUM_COLORES> colores;
  BotonRapido *Brojo = nullptr, *Brojo2 = nullptr, *Bverde = nullptr, *Bverde2 = nullptr,
              *Bazul = nullptr, *Bazul2 = nullptr, *Bvioleta = nullptr, *Bazmarino = nullptr,
              *Bnaranja = nullptr, *Brosado = nullptr, *Bamar = nullptr, *Bamar2 = nullptr,
              *Bgris = nullptr, *Bgris2 = nullptr, *Bblanco = nullptr, *Bnegro = nullptr;
  std::array<BotonRapido*, NUM_COLORES> botones_color{};
  BotonRapido *Brgb = nullptr, *Bcolorpar = nullptr;
  BotonRapido *BPunor = nullptr, *BPungran = nullptr, *BPungran2 = nullptr, *BPuncruz = nullptr;
  BotonRapido *Blinor = nullptr, *Bligran = nullptr, *Bliray = nullptr, *Bliray2 = nullptr;
  BotonRapido *Bang1 = nullptr, *Bang2 = nullptr, *Bang3 = nullptr;
  QLineEdit* ed_nom = nullptr;
  QLineEdit* Ed_npLG = nullptr;
  QLineEdit *Ed_exta = nullptr, *Ed_extb = nullptr;
  QLabel* Lab_vi = nullptr;
  QComboBox* CB_ndec = nullptr;
  BotonRapido* B_f_tabla = nullptr;
  QPushButton* B_tiplet = nullptr;
  QPushButton* Buni = nullptr;
  std::array<BotonRapido*, 9> B_pBTM{};
  BotonRapido *B_pBTM1 = nullptr, *B_pBTM2 = nullptr, *B_pBTM3 = nullptr, *B_pBTM4 = nullptr,
              *B_pBTM5 = nullptr, *B_pBTM6 = nullptr, *B_pBTM7 = nullptr, *B_pBTM8 = nullptr,
              *B_pBTM9 = nullptr;
  BotonRapido *verelem = nullptr, *vernom = nullptr;
  QPushButton *Bborrar = nullptr, *BAceptar = nullptr, *BCancelar = nullptr;
  std::unique_ptr<MenuEmergente> menu_unidades;

  int32_t seguir_con_color = 0;
  int32_t nombre_cambiado = 0;
  // ed_nom takes at most this many typed characters; a longer text from a file shows whole.
  static constexpr int MAX_NOMBRE = 99;

 protected:
  void showEvent(QShowEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  // The close box: the window closes keeping what was done, as any other closing.
  void reject() override;

 private:
  // The undo snapshot, taken before the first change only (then the operand tags again).
  void AntesDeCambiar();
  void Aplicar();
  // Where the text in ed_nom lives: a checker's shown text, a caption, a name's or label's text.
  std::string* TextoEditado() const;
  void MarcarBotones();
  BotonRapido* nuevo_boton(const char* nombre, int grupo, int x, int y, int w, int h);

  TForm1* f_;
  elem* e_ = nullptr;
  bool mostrado_ = false;
  bool cerrado_ = false;
  bool deshacer_tomado_ = false;
  bool ver_npLG_ = false;
  bool ver_ndec_ = false;
  std::string texto_previo_;
  // Saved at opening.
  struct guardado {
    TColor color = 0;
    elem* origen_color = nullptr;
    int32_t esquema_color = 0;
    int32_t estilo = 0;
    int32_t visible = 0;
    int32_t decimales = 0;
    int32_t param1 = 0;
    int32_t medida = 0;
    std::string texto;
    int32_t visible_nombre = 0;
    double y1 = 0.0, x2 = 0.0;
  } g_;
};

// The editor open now; null when none.
extern TEdit_elem* Edit_elem;

#endif
