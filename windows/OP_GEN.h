// The general options dialog: pick tolerance, plane size, distances, locus samples, decimals,
// three colours, two switches and the current document's background, units and coordinates.
#ifndef ZOLT_WINDOWS_OP_GEN_H
#define ZOLT_WINDOWS_OP_GEN_H

#include <QDialog>
#include <cstdint>
#include <memory>

#include "model/elementos.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;
class TForm1;
struct dialogo_color;

class TOp_general : public QDialog {
  Q_OBJECT

 public:
  // Needs a current document.
  explicit TOp_general(TForm1* dueno);
  ~TOp_general() override;

  void AceptarClick();
  void CancelarClick();
  void Lab_colfonClick();
  void Lab_col_ocClick();
  void Lab_col_selClick();
  void FormKeyPress(char tecla);
  void FormClose();

  // The smallest plane size the screen allows: the larger of its width + 1 and 1000.
  int32_t PlanoMinimo() const;

  QTabWidget* PageControl1 = nullptr;
  QWidget *TabSheet1 = nullptr, *TabSheet2 = nullptr, *TabSheet3 = nullptr;
  QLineEdit *Edit1 = nullptr, *Edit2 = nullptr, *Ed_elong_nom = nullptr, *Ed_npLG = nullptr,
            *Ed_pixl = nullptr, *Ed_numdec = nullptr;
  QSpinBox *UpDown1 = nullptr, *UpDown2 = nullptr, *UpDown3 = nullptr, *UD_npLG = nullptr,
           *UpDown4 = nullptr, *UpDown5 = nullptr;
  QCheckBox *Adap_col_det = nullptr, *O_efin_mac = nullptr;
  QLabel *Lab_colfon = nullptr, *Lab_col_oc = nullptr, *Lab_col_sel = nullptr;
  QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr,
         *Label5 = nullptr, *Label6 = nullptr, *Label7 = nullptr, *Label8 = nullptr,
         *Label9 = nullptr, *Label10 = nullptr, *Lab_npLG = nullptr, *Lab_unilong = nullptr;
  QComboBox *CB_unilong = nullptr, *unidad_angulo = nullptr, *sistcoord = nullptr;
  QPushButton *Aceptar = nullptr, *Cancelar = nullptr;
  // The colour dialog's set-up (full palette open), from creation until the window closes.
  std::unique_ptr<dialogo_color> ColorDialog1;

 protected:
  // Esc and the close box both cancel: a background picked here must not stay unmarked.
  void reject() override;
  void keyPressEvent(QKeyEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void PintarMuestra(QLabel* muestra, TColor color);
  // Runs the colour dialog on a colour; whatever it ends with is written back.
  void ElegirColor(TColor& color, QLabel* muestra);
  void Redibujar();

  TForm1* f_;
  // What Cancel restores and OK compares with.
  int32_t pixels_guardado_ = 0, unidad_longitud_guardada_ = 0, unidad_angulo_guardada_ = 0,
          sistema_guardado_ = 0;
  TColor fondo_guardado_ = 0, ocultos_guardado_ = 0, seleccion_guardado_ = 0;
};

#endif
