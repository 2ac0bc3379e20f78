// The list of open documents, through which the user switches, saves and closes them.
#ifndef ZOLT_WINDOWS_VLISTADOC_H
#define ZOLT_WINDOWS_VLISTADOC_H

#include <QDialog>

class QListWidget;
class QPushButton;
struct Documento_zolt;

class TV_listadoc : public QDialog {
  Q_OBJECT

 public:
  explicit TV_listadoc(QWidget* dueno);

  void FormShow();
  void Rellenar();
  void B_antClick();
  void B_sigClick();
  void B_guardarClick();
  void B_cerrarClick();

  // The document current at opening, forgotten once it is closed here.
  Documento_zolt* documento_recordado = nullptr;

  QListWidget* ListBox1 = nullptr;
  QPushButton *B_cerrar = nullptr, *B_guardar = nullptr, *B_ant = nullptr, *B_sig = nullptr,
              *B_ok = nullptr, *B_cancel = nullptr;

  void done(int r) override;

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  void FilaActualCambiada(int fila);
  void ElegirActual();
  bool ignorar_fila_ = false;
};

#endif
