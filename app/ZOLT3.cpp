// Entry point: the whole command line is one path of a file to open.
#include <QApplication>
#include <QStringList>

#include "app/principal.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QStringList partes = QCoreApplication::arguments();
  partes.removeFirst();
  const std::string ruta = partes.join(' ').toStdString();
  auto* ventana = new TForm1();
  ventana->show();
  if (!ruta.empty()) ventana->AbrirArchivo(ruta);
  const int r = app.exec();
  delete ventana;
  return r;
}
