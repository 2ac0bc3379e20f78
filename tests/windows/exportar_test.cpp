// Export of the drawing to a BMP file and to the clipboard, and paste of a clipboard picture,
// through the main window's menu items.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QTemporaryDir>

#include "model/imagen.h"
#include "platform/archivos_es.h"
#include "platform/lienzo_qimage.h"
#include "platform/menus.h"
#include "tests/comun/ventana_prueba.h"
#include "view/dibujo.h"

namespace {

std::vector<uint8_t> bytes_de(const std::string& ruta) {
  std::vector<uint8_t> d;
  leer_archivo_entero(ruta, d);
  return d;
}

class Exportar : public VentanaDePrueba {
 protected:
  void SetUp() override {
    VentanaDePrueba::SetUp();
    ASSERT_TRUE(dir.isValid());
    anotar_mensajes(vistos);
  }
  void TearDown() override {
    fijar_fallo_escritura({});
    VentanaDePrueba::TearDown();
  }
  // The band of a w x h world rectangle with its top-left at (x, y), as a finished band leaves it.
  void banda(double x, double y, double w, double h) {
    v->banda_valida = 1;
    v->banda_inicio = {x, y};
    v->banda_fin = {x + w, y - h};
  }
  QImage portapapeles() const { return QGuiApplication::clipboard()->image(); }
  // Exports to the path (the save dialog answers it); the dialog's set-up is kept.
  void exportar(const std::string& ruta) {
    fijar_respondedor_abrir([this, ruta](const dialogo_abrir& a, std::string& r) {
      dialogos.push_back(a);
      r = ruta;
      return 1;
    });
    v->M_export_dib->Click();
  }
  QTemporaryDir dir;
  std::vector<mensaje_mostrado> vistos;
  std::vector<dialogo_abrir> dialogos;
};

// Pure red background, a blue segment: the clipboard's copy, and a file read by both our codec
// and Qt's, have the same pixels, in the right channels.
TEST_F(Exportar, BandaDe100Por50YColores) {
  d->color_fondo = 0x0000FF;  // TColor red
  elem* a = punto(-300, 0);
  elem* b = punto(300, 0);
  elem* s = crear(TIPO_SEGMENTO, a, b);
  ASSERT_NE(s, nullptr);
  s->color = 0xFF0000;  // TColor blue
  a->visible = b->visible = VISIBLE_OCULTO;
  s->seleccionado = 1;
  v->Redibujar();
  banda(-50, 25, 100, 50);
  v->M_copia_port->Click();
  const QImage c = portapapeles();
  ASSERT_EQ(c.size(), QSize(99, 49));
  // The band's inside from its corner's pixel plus one: no dotted border, no selection halo.
  const punto_pantalla p = mundo_a_pantalla(-50, 25);
  EXPECT_EQ(c.convertToFormat(QImage::Format_RGB32),
            v->Dibujo().Imagen().copy(p.x + 1, p.y + 1, 99, 49));
  EXPECT_EQ(s->seleccionado, 0);
  EXPECT_EQ(c.pixel(0, 0) & 0xFFFFFF, 0xFF0000u);
  const punto_pantalla m = mundo_a_pantalla(0, 0);
  EXPECT_EQ(c.pixel(m.x - p.x - 1, m.y - p.y - 1) & 0xFFFFFF, 0x0000FFu);

  const std::string ruta = dir.filePath("dibujo.bmp").toStdString();
  banda(-50, 25, 100, 50);
  exportar(ruta);
  ASSERT_EQ(dialogos.size(), 1u);
  EXPECT_TRUE(dialogos[0].guardar);
  EXPECT_EQ(dialogos[0].filtro, "BMP|*.BMP");
  EXPECT_EQ(dialogos[0].extension_defecto, "BMP");
  // Untitled: the proposed name is the document menu's caption.
  EXPECT_EQ(dialogos[0].nombre_archivo, v->ObtenerTituloDocumento(d));
  EXPECT_TRUE(vistos.empty());
  TBitmap nuestro;
  ASSERT_EQ(decodificar_bmp(bytes_de(ruta), nuestro), 1);
  const QImage de_qt = QImage(QString::fromStdString(ruta)).convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(nuestro.ancho, 99);
  ASSERT_EQ(nuestro.alto, 49);
  ASSERT_EQ(de_qt.size(), QSize(99, 49));
  for (int y = 0; y < 49; ++y)
    for (int x = 0; x < 99; ++x)
      ASSERT_EQ(nuestro.pixeles[size_t(y * 99 + x)], de_qt.pixel(x, y) & 0xFFFFFF) << x << "," << y;
  EXPECT_EQ(nuestro.pixeles[0], 0xFF0000u);
}

// Without a band: the whole drawing bitmap less its last column and row; a name without an
// extension gets ".BMP".
TEST_F(Exportar, SinBandaYExtension) {
  v->banda_valida = 0;
  v->M_copia_port->Click();
  EXPECT_EQ(portapapeles().size(), QSize(v->Dibujo().Ancho() - 1, v->Dibujo().Alto() - 1));
  const std::string base = dir.filePath("sin_extension").toStdString();
  exportar(base);
  QImage leida(QString::fromStdString(base + ".BMP"));
  EXPECT_EQ(leida.size(), QSize(v->Dibujo().Ancho() - 1, v->Dibujo().Alto() - 1));
}

// Replacing a file: a read-only one is replaced; a failed write warns (1007) and keeps the old
// file whole.
TEST_F(Exportar, ArchivoDeSoloLecturaYFalloDeEscritura) {
  const std::string ruta = dir.filePath("viejo.bmp").toStdString();
  const std::vector<uint8_t> viejo{'v', 'i', 'e', 'j', 'o'};
  ASSERT_EQ(escribir_archivo_atomico(ruta, viejo), 1);
  ::chmod(ruta.c_str(), 0444);
  banda(-50, 25, 100, 50);
  exportar(ruta);
  EXPECT_TRUE(vistos.empty());
  EXPECT_EQ(QImage(QString::fromStdString(ruta)).size(), QSize(99, 49));

  ASSERT_EQ(escribir_archivo_atomico(ruta, viejo), 1);
  for (int modo = 0; modo < 2; ++modo) {
    SCOPED_TRACE(modo);
    vistos.clear();
    fallo_escritura f;
    if (modo == 0) f.en_byte = 100;
    if (modo == 1) f.al_renombrar = true;
    fijar_fallo_escritura(f);
    banda(-50, 25, 100, 50);
    exportar(ruta);
    fijar_fallo_escritura({});
    ASSERT_EQ(vistos.size(), 1u);
    EXPECT_EQ(vistos[0].texto, "error de escritura");
    EXPECT_EQ(vistos[0].icono, ICONO_AVISO);
    EXPECT_EQ(bytes_de(ruta), viejo);
  }
}

// A band partly off the bitmap is clipped to it; a band that leaves nothing (one unit wide, or
// wholly off) exports nothing: no dialog, no file, the clipboard untouched.
TEST_F(Exportar, BandaFueraDelMapaYVacia) {
  const ventana_mundo w = ventana_actual();
  // Its first corner 30 pixels left of the bitmap.
  banda(w.izquierda - 30, w.arriba - 10, 100, 50);
  v->M_copia_port->Click();
  EXPECT_EQ(portapapeles().size(), QSize(100 - 1 - 29, 49));
  struct caso {
    const char* nombre;
    double x, y, ancho, alto;
  } casos[] = {
      {"un ancho de 1", 0, 0, 1, 50},
      {"un alto de 1", 0, 0, 50, 1},
      {"fuera a la izquierda", w.izquierda - 500, w.arriba, 100, 50},
      {"fuera por abajo", 0, w.arriba - 5000, 100, 50},
  };
  for (const caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    QGuiApplication::clipboard()->setText("antes");
    banda(c.x, c.y, c.ancho, c.alto);
    v->M_copia_port->Click();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "antes");
    EXPECT_FALSE(QGuiApplication::clipboard()->mimeData()->hasImage());
    dialogos.clear();
    banda(c.x, c.y, c.ancho, c.alto);
    exportar(dir.filePath("vacio.bmp").toStdString());
    EXPECT_TRUE(dialogos.empty());
    EXPECT_FALSE(QFile::exists(dir.filePath("vacio.bmp")));
  }
}

// Paste: with a point selected it becomes the picture's first parent; with a circle or nothing
// the picture goes to the view's top-left; an empty clipboard makes nothing; a picture past the
// cap is refused with 1113.
TEST_F(Exportar, PegarImagen) {
  QImage img(4, 3, QImage::Format_ARGB32);
  img.fill(qRgba(0, 0, 255, 200));
  elem* a = punto(0, 0);
  elem* c = crear(TIPO_CIRCUNF_CENTRO_PUNTO, a, punto(40, 0));
  ASSERT_NE(c, nullptr);
  struct caso {
    const char* nombre;
    elem* elegido;
  } casos[] = {{"un punto", a}, {"una circunferencia", c}, {"nada", nullptr}};
  for (const caso& k : casos) {
    SCOPED_TRACE(k.nombre);
    seleccionar_todo(0);
    if (k.elegido) k.elegido->seleccionado = 1;
    QGuiApplication::clipboard()->setImage(img);
    const int antes = cuantos();
    v->M_pegar_port->Click();
    ASSERT_EQ(cuantos(), antes + 1);
    elem* e = d->ultimo;
    ASSERT_EQ(e->tipo, TIPO_BITMAP);
    const auto* b = static_cast<elem_bitmap*>(e);
    ASSERT_NE(b->bitmap, nullptr);
    EXPECT_EQ(b->bitmap->ancho, 4);
    EXPECT_EQ(b->bitmap->pixeles[0], 0x0000FFu);
    if (k.elegido == a) {
      EXPECT_EQ(e->padre1, a);
    } else {
      EXPECT_EQ(e->padre1, nullptr);
      EXPECT_DOUBLE_EQ(e->x1, d->izquierda);
      EXPECT_DOUBLE_EQ(e->y1, d->arriba);
    }
    EXPECT_EQ(v->herramienta, HERR_MOVER);
  }
  const int antes = cuantos();
  QGuiApplication::clipboard()->clear();
  v->M_pegar_port->Click();
  EXPECT_EQ(cuantos(), antes);
  EXPECT_EQ(g_bitmap_insertado->ancho, 0);
  QImage grande(4097, 4096, QImage::Format_Mono);
  grande.fill(0);
  QGuiApplication::clipboard()->setImage(grande);
  v->M_pegar_port->Click();
  EXPECT_EQ(cuantos(), antes);
  EXPECT_EQ(g_bitmap_insertado->ancho, 0);
  ASSERT_EQ(vistos.size(), 1u);
  EXPECT_EQ(vistos[0].texto, v->mensajes[113]);
  EXPECT_FALSE(vistos[0].texto.empty());
}

}  // namespace
