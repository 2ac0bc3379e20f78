// Entry point: the whole command line is one path of a file to open.
#include <unistd.h>

#include <QApplication>
#include <QTimer>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>

#include "app/principal.h"
#include "model/macros.h"
#include "platform/mensajes.h"
#include "platform/pantalla.h"
#include "windows/p_inicio.h"

namespace {

// An exception out of a handler is shown and the loop goes on.
class Aplicacion : public QApplication {
 public:
  using QApplication::QApplication;
  bool notify(QObject* o, QEvent* e) override {
    try {
      return QApplication::notify(o, e);
    } catch (const std::exception& x) {
      MostrarMensaje(nullptr, x.what(), "ZOLT", ICONO_ERROR);
    } catch (...) {
      MostrarMensaje(nullptr, "?", "ZOLT", ICONO_ERROR);
    }
    return false;
  }
};

// The starting folder as its bytes.
std::string carpeta_inicio() {
  char b[PATH_MAX];
  return ::getcwd(b, sizeof b) ? std::string(b) : std::string();
}

}  // namespace

int main(int argc, char** argv) {
  Aplicacion app(argc, argv);
  // The arguments Qt leaves, as the bytes given: a name need not be valid UTF-8 to open.
  std::string ruta;
  for (int i = 1; i < argc; ++i) {
    if (i > 1) ruta += ' ';
    ruta += argv[i];
  }
  // For the start-up test only: messages go to standard error instead of boxes, and the program
  // says what it holds and quits once it has started.
  const bool salir_al_iniciar = std::getenv("ZOLT_SALIR_AL_INICIAR") != nullptr;
  if (salir_al_iniciar)
    fijar_respondedor_mensajes([](const mensaje_mostrado& m) {
      std::fprintf(stderr, "mensaje: %s\n", m.texto.c_str());
      return int{RESPUESTA_ACEPTAR};
    });
  // Start-up restores the last directory before it opens the file.
  g_linea_comandos = ruta_de_linea_comandos(ruta, carpeta_inicio());
  // Shown once the window is made, so that no dialog of the start-up lies under it.
  auto inicio = std::make_unique<TV_inicio>();
  auto* ventana = new TForm1();
  inicio->FijarPrincipal(ventana);
  ventana->FormCreate();
  // The first start ended without a language: the program ends before its loop.
  if (ventana->terminar_tras_inicio) {
    delete ventana;
    return 0;
  }
  preparar_indicaciones();
  ventana->show();
  ventana->MostrarBarrasDesplazamiento(true);
  int r = 0;
  if (salir_al_iniciar) {
    inicio->Timer1Timer();
    QApplication::processEvents();
    const Documento_zolt* d = g_doc_actual;
    std::printf("documentos: %d; elementos: %d; macros: %d\n", contar_lista(g_documentos),
                d ? contar_elementos(d->primero) : -1, d ? contar_macros(*d) : -1);
    std::fflush(stdout);
  } else {
    inicio->Mostrar();
    inicio->Timer1->start();
    r = app.exec();
  }
  delete ventana;
  return r;
}
