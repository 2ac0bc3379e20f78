// Shared set-up of the drawing benchmarks: an offscreen Qt application and a plane of a given
// size with its drawing surface and trace layer, and a test document on such a plane.
#ifndef ZOLT_BENCH_PLANO_QT_H
#define ZOLT_BENCH_PLANO_QT_H

#include <QGuiApplication>
#include <cstdlib>
#include <memory>

#include "model/documento.h"
#include "model/formulario.h"
#include "platform/lienzo_qimage.h"
#include "tests/comun/construccion.h"
#include "view/vista.h"

inline void aplicacion() {
  static std::unique_ptr<QGuiApplication> app = [] {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static int argc = 1;
    static char nombre[] = "bench";
    static char* argv[] = {nombre, nullptr};
    return std::make_unique<QGuiApplication>(argc, argv);
  }();
}

// The document's view centred on the origin, ancho x alto pixels, drawn into the two layers.
inline void preparar_plano(Documento_zolt* d, LienzoQImage& superficie, LienzoQImage& capa,
                           int ancho, int alto) {
  aplicacion();
  d->izquierda = -ancho / 2.0;
  d->arriba = alto / 2.0;
  d->derecha = ancho / 2.0;
  d->abajo = -alto / 2.0;
  superficie.papel = PAPEL_PLANO;
  capa.papel = PAPEL_TRAZAS;
  g_mapas_bits[0] = &superficie;
  g_mapas_bits[1] = &capa;
  g_formulario->ancho_pantalla = ancho;
  g_formulario->alto_pantalla = alto;
  g_formulario->ancho_cliente = ancho;
  g_formulario->alto_cliente = alto;
  fijar_limites_plano();
  fijar_vista(d, 0);
}

// A test document on an ancho x alto plane with its two layers, one pixel larger each way; the
// layers are let go of at the end.
struct plano_de_prueba {
  documento_de_prueba d;
  LienzoQImage superficie, capa;
  plano_de_prueba(int ancho, int alto)
      : superficie(ancho + 1, alto + 1, 0), capa(ancho + 1, alto + 1, 0) {
    preparar_plano(d.doc, superficie, capa, ancho, alto);
  }
  ~plano_de_prueba() { g_mapas_bits[0] = g_mapas_bits[1] = nullptr; }
};

#endif
