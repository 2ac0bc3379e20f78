// The offscreen main window the interaction tests drive: its one document, the pointer moved in
// world coordinates, and every answering hook put back at the end.
#ifndef ZOLT_TESTS_VENTANA_PRUEBA_H
#define ZOLT_TESTS_VENTANA_PRUEBA_H

#include <gtest/gtest.h>

#include <QApplication>
#include <QPoint>
#include <cstdint>
#include <string>
#include <vector>

#include "app/area_cliente.h"
#include "app/interaccion/interaccion.h"
#include "app/principal.h"
#include "model/archivo.h"
#include "model/copias.h"
#include "model/dependencias.h"
#include "model/enganches.h"
#include "model/evaluador.h"
#include "model/fabrica.h"
#include "model/herramientas.h"
#include "platform/dialogos.h"
#include "platform/mensajes.h"
#include "platform/menu_emergente.h"
#include "platform/pantalla.h"
#include "platform/portapapeles.h"
#include "tests/comun/mensajes_vistos.h"
#include "view/vista.h"

// Sizes the window so that its client area, below the menu bar and above the status bar, is
// ancho x alto.
inline void fijar_tamano_cliente(TForm1* v, int ancho, int alto) {
  v->resize(ancho, alto);
  QApplication::processEvents();
  v->resize(ancho + v->width() - v->Cliente()->width(),
            alto + v->height() - v->Cliente()->height());
  QApplication::processEvents();
}

// An offscreen main window with its one document; the pointer is driven in world coordinates.
class VentanaDePrueba : public ::testing::Test {
 protected:
  void SetUp() override {
    // A screen wide enough for the large tool bars, whatever the offscreen one measures.
    fijar_tamano_pantalla_prueba(QSize(1280, 1024));
    v = new TForm1();
    v->show();
    fijar_tamano_cliente(v, 800, 600);
    v->IniciarVistaDocumento(g_doc_actual);
    d = g_doc_actual;
  }
  void TearDown() override {
    fijar_respondedor_menu(nullptr);
    fijar_respondedor_mensajes(nullptr);
    fijar_respondedor_abrir(nullptr);
    fijar_respondedor_fuente(nullptr);
    fijar_respondedor_modal(nullptr);
    fijar_respondedor_color(nullptr);
    fijar_respondedor_portapapeles(nullptr);
    g_texto_indicacion = nullptr;
    delete v;
    fijar_tamano_pantalla_prueba({});
  }

  // Makes the window the active one, as the user's first click would.
  void activar() {
    v->activateWindow();
    QApplication::setActiveWindow(v);
    QApplication::processEvents();
  }
  // Saves the document to ruta and reads it into a new one, which writes the same bytes.
  void guardar_y_releer(const std::string& ruta) {
    std::vector<uint8_t> uno, dos;
    ASSERT_TRUE(escribir_documento(*d, uno));
    ASSERT_EQ(v->GuardarArchivoDocumento(ruta), 0);
    int tipo = 0;
    v->CrearDocumento();
    v->LeerArchivo(ruta, tipo, 0);
    ASSERT_EQ(tipo, 1);
    ASSERT_TRUE(escribir_documento(*g_doc_actual, dos));
    EXPECT_EQ(uno, dos);
  }

  QPoint cliente(double x, double y) const {
    const punto_pantalla p = mundo_a_pantalla(x, y);
    const punto_pantalla o = v->ObtenerOrigenLienzo();
    return {p.x + o.x, p.y + o.y};
  }
  void mover(double x, double y, int teclas = 0) {
    const QPoint c = cliente(x, y);
    v->FormMouseMove(teclas, c.x(), c.y());
  }
  void pulsar(double x, double y, int boton = BOTON_IZQUIERDO) {
    const QPoint c = cliente(x, y);
    v->FormMouseDown(boton, 0, c.x(), c.y());
  }
  void soltar(double x, double y, int boton = BOTON_IZQUIERDO) {
    const QPoint c = cliente(x, y);
    v->FormMouseUp(boton, 0, c.x(), c.y());
  }
  // A click acts on what the last move found: move first, then press and release.
  void clic(double x, double y, int boton = BOTON_IZQUIERDO) {
    mover(x, y);
    pulsar(x, y, boton);
    soltar(x, y, boton);
  }
  // Drags with the move tool from a to b in steps, after the hold has run out.
  void arrastrar(punto_mundo a, punto_mundo b, int pasos = 5) {
    mover(a.x, a.y);
    pulsar(a.x, a.y);
    v->TimerRetardoTimer();
    for (int i = 1; i <= pasos; ++i)
      mover(a.x + (b.x - a.x) * i / pasos, a.y + (b.y - a.y) * i / pasos);
    soltar(b.x, b.y);
  }

  elem* crear(int32_t tipo, elem* p1 = nullptr, elem* p2 = nullptr, elem* p3 = nullptr,
              double x = 0, double y = 0, double x2 = 0, double y2 = 0) {
    peticion_construccion r;
    limpiar_peticion(&r);
    r.tipo = tipo;
    r.padre1 = p1;
    r.padre2 = p2;
    r.padre3 = p3;
    r.x1 = x;
    r.y1 = y;
    r.x2 = x2;
    r.y2 = y2;
    elem* e = crear_elemento(&r);
    v->Redibujar();
    return e;
  }
  elem* punto(double x, double y) {
    return crear(TIPO_PUNTO_LIBRE, nullptr, nullptr, nullptr, x, y);
  }

  std::vector<int> tipos() const {
    std::vector<int> t;
    for (elem* e = d->primero; e; e = e->siguiente) t.push_back(e->tipo);
    return t;
  }
  int cuantos() const { return contar_elementos(d->primero); }

  TForm1* v = nullptr;
  Documento_zolt* d = nullptr;
};

#endif
