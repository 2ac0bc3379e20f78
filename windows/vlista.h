// The construction list: one line per element with its step number, type, name and defining
// elements; the line chosen is selected in the drawing, and the list copies as text.
#ifndef ZOLT_WINDOWS_VLISTA_H
#define ZOLT_WINDOWS_VLISTA_H

#include <QDialog>
#include <QRect>
#include <string>
#include <vector>

class BotonRapido;
class QAction;
class QListWidget;
class QMenu;
class QPushButton;
struct elem;

class TV_lista : public QDialog {
  Q_OBJECT

 public:
  explicit TV_lista(QWidget* dueno);
  ~TV_lista() override;

  void FormShow();
  void Rellenar();
  void B_priClick();
  void B_antClick();
  void B_sigClick();
  void B_ultClick();
  void B_vertodoClick();
  void B_fontClick();
  void B_colfonClick();
  void M_copiarClick();
  // The text M_copiar puts on the clipboard: "n. " + item + ": " + defining elements, each
  // line ended by a carriage return alone.
  std::string TextoLista() const;

  // One line per listed element, parallel to ListBox1's rows.
  struct fila {
    elem* e;
    int numero;
    std::string texto;
    std::string padres;
  };
  std::vector<fila> filas;
  // Set by the user's moves and resizes: the window is no longer docked.
  bool movido = false;
  elem* elemento_elegido = nullptr;

  QListWidget* ListBox1 = nullptr;
  QMenu* PopupMenu1 = nullptr;
  QAction* M_copiar = nullptr;
  QPushButton* B_OK = nullptr;
  BotonRapido *B_pri = nullptr, *B_ant = nullptr, *B_sig = nullptr, *B_ult = nullptr,
              *B_vertodo = nullptr, *B_font = nullptr, *B_colfon = nullptr;

  void done(int r) override;

 protected:
  void showEvent(QShowEvent* e) override;
  void moveEvent(QMoveEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  void Acoplar();
  void AnotarMovimiento();
  QRect acoplada_;
  void ElegirFila(int fila);
  // The chosen line's element becomes the selected one.
  void FilaActualCambiada(int fila);
  void AplicarAspecto();
  bool acoplando_ = false;
  bool ignorar_fila_ = false;
  friend class ListaConstruccion;
};

#endif
