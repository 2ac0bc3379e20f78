// Entry point: the whole command line is one path of a file to open.
#include <QApplication>
#include <cstdio>
#include <cstdlib>

#include "app/principal.h"
#include "model/macros.h"
#include "platform/mensajes.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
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
  g_linea_comandos = ruta;
  auto* ventana = new TForm1();
  // The first start ended without a language: the program ends before its loop.
  if (ventana->terminar_tras_inicio) {
    delete ventana;
    return 0;
  }
  ventana->show();
  int r = 0;
  if (salir_al_iniciar) {
    QApplication::processEvents();
    const Documento_zolt* d = g_doc_actual;
    std::printf("documentos: %d; elementos: %d; macros: %d\n", contar_lista(g_documentos),
                d ? contar_elementos(d->primero) : -1, d ? contar_macros(*d) : -1);
    std::fflush(stdout);
  } else {
    r = app.exec();
  }
  delete ventana;
  return r;
}
