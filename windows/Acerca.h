// The about box: the product's title and contact links, the system it runs on and the memory.
#ifndef ZOLT_WINDOWS_ACERCA_H
#define ZOLT_WINDOWS_ACERCA_H

#include <QDialog>
#include <cstdint>
#include <string>

#include "platform/sistema.h"

class QFrame;
class QKeyEvent;
class QLabel;
class QPushButton;

// The operating-system line: "Windows" and the version's name, or the host's own name, then
// " Version major.minor (Build n)"; empty when the version could not be read.
std::string texto_version_sistema(const version_sistema& v);
// The memory line from byte counts, shown in kilobytes.
std::string texto_memoria(uint64_t disponible, uint64_t total);

class TAcerca : public QDialog {
 public:
  explicit TAcerca(QWidget* dueno);

  void FormShow();
  void Button1Click();
  void FormKeyPress(int tecla);
  void Label7Click();
  void Label9Click();

  QLabel *Image1 = nullptr, *Image2 = nullptr;
  QFrame* Bevel1 = nullptr;
  QLabel *Label1 = nullptr, *Label6 = nullptr, *Label7 = nullptr, *Label8 = nullptr,
         *Label9 = nullptr;
  QLabel *Lab_version = nullptr, *Lab_memoria = nullptr;
  QPushButton* Button1 = nullptr;

 protected:
  void showEvent(QShowEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  std::string destino_label9_;
};

#endif
