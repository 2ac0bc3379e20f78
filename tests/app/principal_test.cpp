// The main window: starts offscreen, shows its plane in the background colour, closes cleanly.
#include "app/principal.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>

#include "platform/lienzo_qimage.h"
#include "platform/mensajes.h"
#include "tests/comun/ventana_prueba.h"

namespace {

TEST(VentanaPrincipal, MuestraElPlanoYSeCierra) {
  auto* v = new TForm1();
  v->show();
  QApplication::processEvents();
  ASSERT_NE(g_doc_actual, nullptr);
  EXPECT_EQ(g_documentos[0], g_doc_actual);
  EXPECT_LT(g_doc_actual->izquierda, 0);
  EXPECT_GT(g_doc_actual->arriba, 0);
  EXPECT_GT(g_doc_actual->arriba, g_doc_actual->abajo);

  // Moves without a button reach the handlers: hover feedback, and so every press's pick,
  // depends on them.
  EXPECT_TRUE(v->hasMouseTracking());

  g_doc_actual->color_fondo = 0x0000FF;  // red, as 0x00BBGGRR
  v->Redibujar();
  const QImage pantalla = v->Cliente()->grab().toImage();
  EXPECT_EQ(pantalla.pixelColor(pantalla.width() / 2, pantalla.height() / 2), QColor(255, 0, 0));
  v->close();
  delete v;
  EXPECT_EQ(g_doc_actual, nullptr);
  EXPECT_EQ(g_documentos[0], nullptr);
}

TEST(VentanaPrincipal, UnArchivoQueNoSePuedeAbrirLoDiceClaramente) {
  std::vector<mensaje_mostrado> vistos;
  anotar_mensajes(vistos);
  TForm1 v;
  EXPECT_EQ(v.AbrirArchivo("/tmp/no existe una figura.ZLT"), 0);
  ASSERT_EQ(vistos.size(), 1u);
  EXPECT_EQ(vistos[0].titulo, "ZOLT");
  EXPECT_EQ(vistos[0].texto, "No se encuentra el archivo \"/tmp/no existe una figura.ZLT\"");
  EXPECT_EQ(contar_elementos(g_doc_actual->primero), 0);
  fijar_respondedor_mensajes(nullptr);
}

}  // namespace

// ---- The window draws the construction ----

#include <QDir>

#include "model/enganches.h"
#include "model/fabrica.h"
#include "view/dibujo.h"
#include "view/vista.h"

namespace {

elem* crear(int32_t tipo, elem* p1 = nullptr, elem* p2 = nullptr, elem* p3 = nullptr, double x = 0,
            double y = 0) {
  limpiar_peticion(g_peticion_construccion);
  g_peticion_construccion->tipo = tipo;
  g_peticion_construccion->padre1 = p1;
  g_peticion_construccion->padre2 = p2;
  g_peticion_construccion->padre3 = p3;
  g_peticion_construccion->x1 = x;
  g_peticion_construccion->y1 = y;
  return crear_elemento(g_peticion_construccion);
}

QColor qcolor(TColor c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

int cuantos(const QImage& img, QRect r, TColor c) {
  int n = 0;
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x) n += img.pixelColor(x, y) == qcolor(c);
  return n;
}

TEST(VentanaPrincipal, DibujaLaConstruccion) {
  g_lineas_ventana_texto = [] { return std::vector<std::string>{"Hola ZOLT"}; };
  g_fuente_ventana_texto = [] { return tFont{"Arial", 0xFFFFFF, 20}; };
  auto* v = new TForm1();
  v->show();
  fijar_tamano_cliente(v, 600, 400);
  // The plane over the whole client area: the pixels below are counted from its corner.
  v->ver_barra_botones = v->ver_barra_edicion = 0;
  v->Panel1->hide();
  v->Panel2->hide();
  QApplication::processEvents();
  Documento_zolt* d = g_doc_actual;
  ASSERT_NE(d, nullptr);
  v->IniciarVistaDocumento(d);
  // A centred view: world (0, 0) in the middle of the client area.
  EXPECT_EQ(d->izquierda, -300);
  EXPECT_EQ(d->arriba, 200);
  elem* a = crear(TIPO_PUNTO_LIBRE, nullptr, nullptr, nullptr, -100, 50);
  elem* b = crear(TIPO_PUNTO_LIBRE, nullptr, nullptr, nullptr, 100, 50);
  elem* c = crear(TIPO_PUNTO_LIBRE, nullptr, nullptr, nullptr, 0, -80);
  elem* e = crear(TIPO_PUNTO_LIBRE, nullptr, nullptr, nullptr, 40, -80);
  elem* s = crear(TIPO_SEGMENTO, a, b);
  elem* circ = crear(TIPO_CIRCUNF_CENTRO_PUNTO, c, e);
  circ->param1 = 0x00FF00;
  elem* p = crear(TIPO_PUNTO_LIBRE, nullptr, nullptr, nullptr, -200, -100);
  elem* q = crear(TIPO_PUNTO_LIBRE, nullptr, nullptr, nullptr, -150, -150);
  elem* r = crear(TIPO_PUNTO_LIBRE, nullptr, nullptr, nullptr, -200, -150);
  crear(TIPO_ARCO_TRES_PUNTOS, b, crear(TIPO_PUNTO_LIBRE, nullptr, nullptr, nullptr, 150, 100),
        crear(TIPO_PUNTO_LIBRE, nullptr, nullptr, nullptr, 200, 50));
  crear(TIPO_ANGULO, b, a, crear(TIPO_PUNTO_LIBRE, nullptr, nullptr, nullptr, -50, 120));
  elem* vertices[] = {p, q, r, nullptr};
  g_lista_entradas = vertices;
  elem* pol = crear(TIPO_POLIGONO);
  g_lista_entradas = nullptr;
  ASSERT_NE(pol, nullptr);
  pol->param1 = 0x0000FF;
  elem* t = crear(TIPO_TEXTO, nullptr, nullptr, nullptr, 120, -100);
  ASSERT_NE(t, nullptr);
  elem* m = crear(TIPO_DISTANCIA_PUNTO_PUNTO, a, b);
  v->Redibujar();
  EXPECT_EQ(s->definido, 1);
  EXPECT_EQ(circ->definido, 1);
  // The measure gets its value by hand: only drawing is under test.
  if (m) {
    m->definido = 1;
    m->param1 = VALOR_EXISTE;
    m->x1 = 5;
    // A free label: drawn at its own anchor, not placed on the segment.
    m->param2 = ETIQUETA_SUELTA;
    m->x2 = -280;
    m->y2 = 190;
  }
  elem* o = crear(TIPO_PUNTO_LIBRE, nullptr, nullptr, nullptr, 0, 0);
  o->visible = VISIBLE_OCULTO;
  auto* ej = static_cast<ejes*>(reservar_por_tipo(TIPO_EJES));
  ej->padre1 = o;
  ej->definido = ej->eje_x->definido = ej->eje_y->definido = 1;
  ej->unidad_x = ej->unidad_y = 40;
  ej->eje_x->x2 = 40;
  ej->eje_y->y2 = 40;
  ej->color = 0x808080;
  ej->estilo = 1;
  elem* g = reservar_por_tipo(TIPO_CUADRICULA);
  g->padre1 = ej;
  g->definido = 1;
  g->color = 0xC0C0C0;
  g->estilo = 1;
  d->ultimo->siguiente = ej;
  ej->siguiente = g;
  d->ultimo = g;
  dibujar_construccion(v->Dibujo(), nullptr);
  v->update();
  // The plane area starts below the tool bar.
  const punto_pantalla origen = v->ObtenerOrigenLienzo();
  const QImage img = v->Cliente()->grab().toImage().copy(
      origen.x, origen.y, v->Cliente()->width() - origen.x, v->Cliente()->height() - origen.y);
  if (const char* ruta = std::getenv("ZOLT_CAPTURA")) img.save(QString::fromUtf8(ruta));
  EXPECT_EQ(img.pixelColor(250, 150), qcolor(0xFF0000));            // the segment, blue
  EXPECT_EQ(img.pixelColor(200, 150), qcolor(0x0000FF));            // its end point, red
  EXPECT_EQ(img.pixelColor(310, 290), qcolor(0x00FF00));            // the circle's fill
  EXPECT_EQ(img.pixelColor(300, 280), qcolor(0x0000FF));            // its centre, a red point
  EXPECT_GT(cuantos(img, QRect(255, 282, 8, 10), 0xFF0000), 0);     // and its outline
  EXPECT_EQ(img.pixelColor(110, 340), qcolor(0x0000FF));            // inside the filled polygon
  EXPECT_GT(cuantos(img, QRect(420, 300, 120, 30), 0xFFFFFF), 20);  // the text
  EXPECT_EQ(img.pixelColor(10, 200), qcolor(0x808080));             // the x axis
  EXPECT_EQ(img.pixelColor(300, 20), qcolor(0x808080));             // the y axis
  EXPECT_EQ(img.pixelColor(340, 240), qcolor(0xC0C0C0));            // a grid node
  EXPECT_GT(cuantos(img, QRect(330, 185, 30, 15), 0xC0C0C0), 2);    // the axis number "1"
  if (m) {
    EXPECT_GT(cuantos(img, QRect(20, 10, 100, 20), 0xC0C0C0), 10);  // the measure's text
  }
  // Closing asks about the unsaved construction; No closes it.
  int preguntas = 0;
  fijar_respondedor_mensajes([&](const mensaje_mostrado&) {
    ++preguntas;
    return int{RESPUESTA_NO};
  });
  d->modificado = 1;
  v->close();
  fijar_respondedor_mensajes(nullptr);
  EXPECT_EQ(preguntas, 1);
  delete v;
  g_lineas_ventana_texto = nullptr;
  g_fuente_ventana_texto = nullptr;
}

}  // namespace
