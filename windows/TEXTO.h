// The text window: the lines of a text element and their font.
#ifndef ZOLT_WINDOWS_TEXTO_H
#define ZOLT_WINDOWS_TEXTO_H

#include <QDialog>
#include <string>
#include <vector>

#include "model/elementos.h"

class QPlainTextEdit;
class QPushButton;
class QWidget;

class TVTexto : public QDialog {
  Q_OBJECT

 public:
  explicit TVTexto(QWidget* dueno);
  ~TVTexto() override;

  // The memo's lines, as a text element keeps them.
  std::vector<std::string> Lineas() const;
  void FijarLineas(const std::vector<std::string>& lineas);
  void B_fontClick();

  QPlainTextEdit* Memo1 = nullptr;
  QWidget* Panel1 = nullptr;
  QPushButton* B_font = nullptr;
  QPushButton* B_OK = nullptr;
  QPushButton* B_cancelar = nullptr;
  // Set by the caller before showing, read afterwards.
  tFont fuente;

 protected:
  void showEvent(QShowEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void reject() override;

 private:
  void PonerFuenteMemo(bool de_pantalla);
  std::vector<std::string> (*lineas_antes_)() = nullptr;
  tFont (*fuente_antes_)() = nullptr;
};

// A memo's lines: none for an empty memo, and no empty line after the last line break.
std::vector<std::string> lineas_de_memo(const QPlainTextEdit* memo);

// The text window open now, answering the model's hooks; null when none.
extern TVTexto* VTexto;

#endif
