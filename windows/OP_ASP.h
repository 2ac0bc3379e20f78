// The appearance options dialog: the default colour and style of new elements of the kinds 0
// to 8, on working copies shown in a preview; nothing changes until OK.
#ifndef ZOLT_WINDOWS_OP_ASP_H
#define ZOLT_WINDOWS_OP_ASP_H

#include <QDialog>
#include <array>
#include <memory>

#include "model/elementos.h"

class BotonRapido;
class LienzoQImage;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class TForm1;

class TOp_aspecto : public QDialog {
  Q_OBJECT

 public:
  explicit TOp_aspecto(TForm1* dueno);
  ~TOp_aspecto() override;

  void ComboBox1Change();
  void cambia_color(BotonRapido* boton);
  void cambia_forma(BotonRapido* boton);
  void AceptarClick();
  void CancelarClick();
  void FormKeyPress(char tecla);

  // Draws the preview bitmap with the working copies and shows it in Image1.
  void DibujarMuestra();
  // The tag of a colour or style button: the colour or the style it sets.
  static int Tag(const BotonRapido* boton);
  // The colour buttons in the order of their table, and the style buttons of each group.
  std::array<BotonRapido*, 16> BotonesColor() const;

  QComboBox* ComboBox1 = nullptr;
  QGroupBox* GroupBox2 = nullptr;
  BotonRapido *B_rojo = nullptr, *B_verde = nullptr, *B_azul = nullptr, *B_violeta = nullptr,
              *B_naranja = nullptr, *B_amar = nullptr, *B_gris = nullptr, *B_blanco = nullptr,
              *B_rojo2 = nullptr, *B_verde2 = nullptr, *B_azul2 = nullptr, *B_azmarino = nullptr,
              *B_rosado = nullptr, *B_amar2 = nullptr, *B_gris2 = nullptr, *B_negro = nullptr;
  BotonRapido *B_punor = nullptr, *B_pungran = nullptr, *B_pungran2 = nullptr,
              *B_puncruz = nullptr;
  BotonRapido *B_linor = nullptr, *B_ligran = nullptr, *B_liray = nullptr, *B_liray2 = nullptr;
  BotonRapido *B_ang1 = nullptr, *B_ang2 = nullptr, *B_ang3 = nullptr;
  QLabel* Image1 = nullptr;
  QLabel* Label1 = nullptr;
  QPushButton *Aceptar = nullptr, *Cancelar = nullptr;
  // The preview bitmap, 160 x 160.
  std::unique_ptr<LienzoQImage> mapa;
  // The working copies of the default colours and styles, by kind.
  std::array<TColor, NUM_CLASES> colores{};
  std::array<int32_t, NUM_CLASES> estilos{};

 protected:
  void keyPressEvent(QKeyEvent* e) override;

 private:
  TForm1* f_;
};

#endif
