// The print panel and printing to a PDF test printer, and the plane-moving window, each opened
// by its real launcher and driven inside its own modal loop.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QLineEdit>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

#include "platform/boton_rapido.h"
#include "platform/impresora.h"
#include "platform/lienzo_qimage.h"
#include "platform/menus.h"
#include "tests/comun/ventana_prueba.h"
#include "view/dibujo.h"
#include "view/pintores.h"
#include "windows/MuevePan.h"
#include "windows/imprPan.h"

namespace {

// Runs f on the modal window of type V once its loop is running, then makes sure it closes.
template <class V>
void en_modal(std::function<void(V&)> f, bool* visto = nullptr) {
  QTimer::singleShot(0, [f, visto] {
    auto* w = qobject_cast<V*>(QApplication::activeModalWidget());
    if (visto) *visto = w != nullptr;
    if (!w) {
      ADD_FAILURE() << "no modal window";
      if (QWidget* m = QApplication::activeModalWidget()) m->close();
      return;
    }
    f(*w);
    if (w->isVisible() && w->result() == 0 && QApplication::activeModalWidget() == w) {
      // A step that left it open: closed here so the test goes on.
      QTimer::singleShot(0, w, [w] {
        if (w->isVisible()) w->reject();
      });
    }
  });
}

bool hay_programa(const char* nombre) {
  const std::string c = std::string("command -v ") + nombre + " >/dev/null 2>&1";
  return std::system(c.c_str()) == 0;
}

std::string salida_de(const std::string& orden) {
  std::string s;
  if (FILE* p = popen(orden.c_str(), "r")) {
    char b[512];
    while (size_t n = fread(b, 1, sizeof b, p)) s.append(b, n);
    pclose(p);
  }
  return s;
}

int paginas_pdf(const std::string& ruta) {
  const std::string s = salida_de("pdfinfo '" + ruta + "' 2>/dev/null");
  const size_t i = s.find("Pages:");
  return i == std::string::npos ? -1 : std::atoi(s.c_str() + i + 6);
}

QImage pagina_png(const QTemporaryDir& dir, const std::string& pdf) {
  const std::string base = dir.filePath("pagina").toStdString();
  salida_de("pdftoppm -r 150 -f 1 -l 1 -png '" + pdf + "' '" + base + "' 2>&1");
  QImage img(QString::fromStdString(base + "-1.png"));
  if (img.isNull()) img = QImage(QString::fromStdString(base + "-01.png"));
  return img.convertToFormat(QImage::Format_RGB32);
}

bool oscuro(QRgb c) { return qRed(c) < 80 && qGreen(c) < 80 && qBlue(c) < 80; }
bool blanco(QRgb c) { return qRed(c) > 230 && qGreen(c) > 230 && qBlue(c) > 230; }
bool cerca(QRgb c, QRgb d, int tol = 40) {
  return std::abs(qRed(c) - qRed(d)) <= tol && std::abs(qGreen(c) - qGreen(d)) <= tol &&
         std::abs(qBlue(c) - qBlue(d)) <= tol;
}

// The aqua rectangle's box in the composed miniature.
QRect caja_aqua(const QImage& m) {
  QRect r;
  for (int y = 0; y < m.height(); ++y)
    for (int x = 0; x < m.width(); ++x)
      if ((m.pixel(x, y) & 0xFFFFFF) == 0x00FFFF) r |= QRect(x, y, 1, 1);
  return r;
}

class Impresion : public VentanaDePrueba {
 protected:
  void SetUp() override {
    VentanaDePrueba::SetUp();
    ASSERT_TRUE(dir.isValid());
    pdf = dir.filePath("salida.pdf").toStdString();
    impresora_prueba p;
    p.archivo_pdf = pdf;
    p.resolucion = 150;
    fijar_impresora_prueba(&p);
    anotar_mensajes(vistos);
  }
  void TearDown() override {
    fijar_impresora_prueba(nullptr);
    VentanaDePrueba::TearDown();
  }
  void imprimir() { v->Imprimir1->Click(); }
  QTemporaryDir dir;
  std::string pdf;
  std::vector<mensaje_mostrado> vistos;
};

TEST_F(Impresion, PaginaA4SobreElPlanoArrastreYTamanos) {
  bool abierto = false;
  en_modal<TV_imp>(
      [&](TV_imp& w) {
        EXPECT_EQ(V_imp, &w);
        EXPECT_EQ(w.size(), QSize(504, 350));
        EXPECT_EQ(w.W, 840);
        EXPECT_EQ(w.H, 1188);
        EXPECT_DOUBLE_EQ(v->tamano_plano, 3000);
        EXPECT_EQ(w.TrackBar2->value(), 390);
        EXPECT_NEAR(w.f, 0.25, 1e-12);
        // About 95 x 135 pixels on a 3000 plane: the box covers px .. trunc(px + W s + 1).
        QRect r = caja_aqua(w.miniatura->Imagen());
        EXPECT_EQ(r.topLeft(), QPoint(w.px, w.py));
        EXPECT_EQ(r.width(), 96);
        EXPECT_EQ(r.height(), 135);
        const QPoint ancla(w.px, w.py);
        // Dragged far beyond the edge, it stops there.
        const QPoint dentro(4 + w.px + 20, 4 + w.py + 20);
        QTest::mousePress(&w, Qt::LeftButton, Qt::NoModifier, dentro);
        EXPECT_EQ(g_desplazando_vista, 1);
        QTest::mouseMove(&w, dentro + QPoint(1000, 1000));
        QTest::mouseRelease(&w, Qt::LeftButton, Qt::NoModifier, dentro + QPoint(1000, 1000));
        EXPECT_EQ(w.px, int(340 - 840 * 340.0 / 3000));
        EXPECT_EQ(w.py, int(340 - 1188 * 340.0 / 3000));
        // A plane-size change puts the page back at its world anchor.
        w.TrackBar1->setValue(w.TrackBar1->value() - 10);
        EXPECT_DOUBLE_EQ(v->tamano_plano, 3000 - 90);
        const punto_pantalla a = mundo_a_pantalla(w.ancla.x, w.ancla.y);
        EXPECT_EQ(QPoint(w.px, w.py), QPoint(a.x, a.y));
        EXPECT_NE(QPoint(w.px, w.py), ancla);
        // Magnification at both ends.
        w.TrackBar2->setValue(0);
        EXPECT_NEAR(w.f, 0.12, 1e-12);
        EXPECT_EQ(w.W, 1750);
        EXPECT_EQ(w.H, 2475);
        w.TrackBar2->setValue(1000);
        EXPECT_NEAR(w.f, 0.4533, 1e-4);
        EXPECT_EQ(w.W, 463);
        // A page larger than the miniature goes to a negative place: the 0 test comes first.
        w.TrackBar2->setValue(0);
        w.TrackBar1->setValue(0);
        EXPECT_DOUBLE_EQ(v->tamano_plano, 1281);
        w.TrackBar1Change();
        EXPECT_EQ(w.py, int(340 - 2475 * 340.0 / 1281));
        EXPECT_LT(w.py, 0);
        QTest::keyClick(&w, Qt::Key_Escape);
      },
      &abierto);
  const double izq = d->izquierda, arr = d->arriba;
  QTest::keyClick(v, Qt::Key_P, Qt::ControlModifier);
  EXPECT_TRUE(abierto);
  EXPECT_EQ(V_imp, nullptr);
  // Closed any way, the view and the plane are as before.
  EXPECT_DOUBLE_EQ(v->tamano_plano, 3000);
  EXPECT_DOUBLE_EQ(d->izquierda, izq);
  EXPECT_DOUBLE_EQ(d->arriba, arr);
  EXPECT_DOUBLE_EQ(g_escala_dibujo, 1);
  EXPECT_EQ(g_desplazando_vista, 0);
  EXPECT_TRUE(vistos.empty());
}

TEST_F(Impresion, SinImpresoraElMensajeYNingunPanel) {
  impresora_prueba p;
  p.ninguna = true;
  fijar_impresora_prueba(&p);
  bool modal = false;
  QTimer::singleShot(0, [&] {
    if (QWidget* m = QApplication::activeModalWidget()) {
      modal = true;
      m->close();
    }
  });
  imprimir();
  QApplication::processEvents();
  EXPECT_FALSE(modal);
  ASSERT_EQ(vistos.size(), 1u);
  EXPECT_EQ(vistos[0].texto, "There is no default printer currently selected");
  EXPECT_EQ(vistos[0].titulo, "ZOLT");
  EXPECT_EQ(vistos[0].icono, ICONO_ERROR);
}

// What the copies box gives: pages printed, or the message with the panel left open.
TEST_F(Impresion, TablaDeCopias) {
  if (!hay_programa("pdfinfo")) GTEST_SKIP() << "pdfinfo is not installed";
  punto(0, 0);
  struct caso {
    const char* texto;
    int paginas;  // -1: refused
  } casos[] = {{"3", 3}, {"0", 1}, {"1", 1}, {"abc", -1}, {"", -1}, {"2.5", -1}, {"+", -1}};
  for (const caso& c : casos) {
    SCOPED_TRACE(c.texto);
    std::remove(pdf.c_str());
    vistos.clear();
    bool abierto_tras = false;
    en_modal<TV_imp>([&](TV_imp& w) {
      w.Ed_ncop->setFocus();
      w.Ed_ncop->selectAll();
      QTest::keyClick(w.Ed_ncop, Qt::Key_Backspace);
      QTest::keyClicks(w.Ed_ncop, c.texto);
      QTest::mouseClick(w.bot_print, Qt::LeftButton);
      abierto_tras = w.isVisible();
      if (abierto_tras) {
        EXPECT_EQ(QApplication::focusWidget() == w.Ed_ncop || !w.isActiveWindow(), true);
        w.reject();
      }
    });
    imprimir();
    if (c.paginas < 0) {
      EXPECT_TRUE(abierto_tras);
      ASSERT_EQ(vistos.size(), 1u);
      EXPECT_EQ(vistos[0].texto, "Datos de entrada no válidos");
      EXPECT_EQ(vistos[0].icono, ICONO_AVISO);
      EXPECT_EQ(paginas_pdf(pdf), -1);
    } else {
      EXPECT_FALSE(abierto_tras);
      EXPECT_TRUE(vistos.empty());
      EXPECT_EQ(paginas_pdf(pdf), c.paginas);
    }
  }
}

// A fixture printed: three pages; on page 1 each element where view and scale put it, grey
// printed black, no selection halo, an 8-point text at 150 dpi; the main view as it was.
TEST_F(Impresion, ImprimeLaConstruccionEnPdf) {
  if (!hay_programa("pdfinfo") || !hay_programa("pdftoppm"))
    GTEST_SKIP() << "poppler-utils is not installed";
  d->color_fondo = 0;  // the screen's black never reaches paper
  elem* a = punto(-150, 100);
  elem* b = punto(150, 100);
  elem* s = crear(TIPO_SEGMENTO, a, b);
  ASSERT_NE(s, nullptr);
  s->color = 0x000000;
  s->estilo = ESTILO_LINEA_GRUESA;
  s->seleccionado = 1;
  elem* c = punto(0, -100);
  elem* r = punto(60, -100);
  elem* circ = crear(TIPO_CIRCUNF_CENTRO_PUNTO, c, r);
  ASSERT_NE(circ, nullptr);
  circ->param1 = 0xFF0000;  // filled blue
  for (elem* e : {a, b, c, r}) e->visible = VISIBLE_OCULTO;
  elem* gris = punto(-200, -200);
  gris->color = 0x808080;
  gris->estilo = 2;
  auto* t = static_cast<texto*>(crear(TIPO_TEXTO, nullptr, nullptr, nullptr, 100, -200));
  ASSERT_NE(t, nullptr);
  t->lineas = {"Hg"};
  t->param1 = 1;
  delete t->fuente_texto;
  t->fuente_texto = new tFont{"Arial", 0x000000, 8};
  t->estilo = 0x00FF00;  // the text box in green
  v->Redibujar();

  const double izq = d->izquierda, arr = d->arriba, der = d->derecha, aba = d->abajo;
  QImage pantalla;
  punto_mundo esquina{};
  int W = 0;
  en_modal<TV_imp>([&](TV_imp& w) {
    pantalla = v->Dibujo().Imagen().copy();
    esquina = pantalla_a_mundo(w.px, w.py);
    W = w.W;
    w.Ed_ncop->setText("3");
    QTest::mouseClick(w.bot_print, Qt::LeftButton);
  });
  imprimir();
  EXPECT_TRUE(vistos.empty());
  EXPECT_EQ(paginas_pdf(pdf), 3);
  EXPECT_EQ(d->izquierda, izq);
  EXPECT_EQ(d->arriba, arr);
  EXPECT_EQ(d->derecha, der);
  EXPECT_EQ(d->abajo, aba);
  EXPECT_EQ(v->Dibujo().Imagen(), pantalla);

  const QImage p = pagina_png(dir, pdf);
  if (const char* g = std::getenv("ZOLT_GUARDAR_PAGINA")) p.save(g);
  ASSERT_FALSE(p.isNull());
  ASSERT_EQ(W, 840);
  const double g = 1240.0 / W;  // page pixels per world unit
  auto en = [&](double x, double y) {
    return QPoint(int((x - esquina.x) * g), int((esquina.y - y) * g));
  };
  auto tinta_cerca = [&](QPoint q, auto pred) {
    for (int dy = -2; dy <= 2; ++dy)
      for (int dx = -2; dx <= 2; ++dx)
        if (p.valid(q + QPoint(dx, dy)) && pred(p.pixel(q + QPoint(dx, dy)))) return true;
    return false;
  };
  // The segment, black along its middle; paper white above it.
  EXPECT_TRUE(tinta_cerca(en(0, 100), oscuro));
  EXPECT_TRUE(tinta_cerca(en(-100, 100), oscuro));
  EXPECT_TRUE(blanco(p.pixel(en(0, 130))));
  // The filled circle's inside in its fill, white outside it.
  EXPECT_TRUE(cerca(p.pixel(en(0, -100)), qRgb(0, 0, 255)));
  EXPECT_TRUE(blanco(p.pixel(en(0, -180))));
  // The grey point printed black.
  EXPECT_TRUE(tinta_cerca(en(-200, -200), oscuro));
  // No selection halo anywhere near the selected segment.
  const QRgb halo = rgb_de_color(v->color_seleccion);
  const QPoint s0 = en(-150, 110), s1 = en(150, 90);
  int halos = 0;
  for (int y = s0.y(); y <= s1.y(); ++y)
    for (int x = s0.x(); x <= s1.x(); ++x)
      if (cerca(p.pixel(x, y), halo, 25)) ++halos;
  EXPECT_EQ(halos, 0);
  // The text's box is as high as an 8-point line at 150 dpi (17-pixel font), not the screen's.
  EXPECT_EQ(alto_fuente_pixeles(8, 150), 17);
  fuente_lienzo f;
  f.nombre = "Arial";
  f.tamano = 8;
  const int alto = QFontMetrics(fuente_qt(f, 150)).height();
  const QPoint q = en(100, -200);
  int verdes = 0;  // rows of the box
  for (int y = q.y() - 5; y < q.y() + 60; ++y) {
    bool fila = false;
    for (int x = q.x() - 3; x < q.x() + 40 && !fila; ++x)
      fila = p.valid(x, y) && cerca(p.pixel(x, y), qRgb(0, 255, 0), 60);
    verdes += fila;
  }
  EXPECT_NEAR(verdes, alto, 2);
  EXPECT_GT(verdes, QFontMetrics(fuente_qt(f, 96)).height() + 3);
}

// A job that cannot begin, or a page under one world unit: a warning, nothing printed, and the
// panel closed with the view restored.
TEST_F(Impresion, FallosDeImpresionCierranElPanel) {
  punto(0, 0);
  const double izq = d->izquierda;
  impresora_prueba p;
  p.archivo_pdf = pdf;
  p.fallar = true;
  fijar_impresora_prueba(&p);
  for (int caso = 0; caso < 2; ++caso) {
    SCOPED_TRACE(caso);
    if (caso == 1) {
      p.fallar = false;
      fijar_impresora_prueba(&p);
    }
    vistos.clear();
    bool visible_tras = true;
    en_modal<TV_imp>([&](TV_imp& w) {
      if (caso == 1) w.W = 0;
      QTest::mouseClick(w.bot_print, Qt::LeftButton);
      visible_tras = w.isVisible();
    });
    imprimir();
    EXPECT_FALSE(visible_tras);
    ASSERT_EQ(vistos.size(), 1u);
    EXPECT_EQ(vistos[0].icono, ICONO_AVISO);
    EXPECT_FALSE(QFile::exists(QString::fromStdString(pdf)));
    EXPECT_DOUBLE_EQ(d->izquierda, izq);
    EXPECT_DOUBLE_EQ(g_escala_dibujo, 1);
  }
}

// Trails at the screen's scale: the panel's drag, size change and printout leave the layer as
// it was, and so does the plane window with the calculator bar shown.
TEST_F(Impresion, LaCapaDeTrazasSobreviveAPanelYVentana) {
  elem* a = punto(-50, 40);
  anadir_a_lista(a, d->trazas);
  g_arrastrando = 1;
  v->Redibujar();
  a->x1 = 60;
  v->Redibujar();
  g_arrastrando = 0;
  const QImage capa = v->CapaTrazas().Imagen().copy();
  ASSERT_NE(capa, QImage(capa.size(), capa.format()));
  en_modal<TV_imp>([&](TV_imp& w) {
    const QPoint dentro(4 + w.px + 10, 4 + w.py + 10);
    QTest::mousePress(&w, Qt::LeftButton, Qt::NoModifier, dentro);
    QTest::mouseMove(&w, dentro + QPoint(-15, -12));
    QTest::mouseRelease(&w, Qt::LeftButton, Qt::NoModifier, dentro + QPoint(-15, -12));
    w.TrackBar1->setValue(w.TrackBar1->value() + 30);
    QTest::mouseClick(w.bot_print, Qt::LeftButton);
  });
  imprimir();
  EXPECT_TRUE(vistos.empty());
  EXPECT_EQ(v->CapaTrazas().Imagen(), capa);

  v->ver_calculadora = 1;
  v->Redibujar();
  const QImage con_barra = v->CapaTrazas().Imagen().copy();
  en_modal<TMuePan>([&](TMuePan& w) {
    w.TrackBar1->setValue(w.TrackBar1->value() + 50);
    QTest::mouseClick(w.BotCancel, Qt::LeftButton);
  });
  v->MuePan1->Click();
  v->ver_calculadora = 0;
  EXPECT_EQ(v->CapaTrazas().Imagen(), con_barra);
}

class VentanaPlano : public VentanaDePrueba {
 protected:
  // Shift+M the first time; then its menu item (offscreen, the main window does not become
  // active again after a modal one, so its shortcuts stay quiet).
  void abrir() {
    if (primera)
      QTest::keyClick(v, Qt::Key_M, Qt::ShiftModifier);
    else
      v->MuePan1->Click();
    primera = false;
  }
  bool primera = true;
};

// A 1024-pixel screen (m = 1025) and a 3000 plane: the bar shows 219 and the plane 2996; OK keeps
// it, Cancel and Esc give 3000 back.
TEST_F(VentanaPlano, TamanoDelPlanoConOkYCancel) {
  v->ancho_pantalla = 1024;
  for (int cierre = 0; cierre < 3; ++cierre) {
    SCOPED_TRACE(cierre);
    v->tamano_plano = 3000;
    fijar_limites_plano();
    bool abierto = false;
    en_modal<TMuePan>(
        [&](TMuePan& w) {
          EXPECT_EQ(v->moviendo_plano, 1);
          EXPECT_EQ(w.size(), QSize(344, 376));
          EXPECT_EQ(w.TrackBar1->value(), 219);
          EXPECT_DOUBLE_EQ(v->tamano_plano, 2996);
          if (cierre == 0) QTest::mouseClick(w.BotOK, Qt::LeftButton);
          if (cierre == 1) QTest::mouseClick(w.BotCancel, Qt::LeftButton);
          if (cierre == 2) QTest::keyClick(&w, Qt::Key_Escape);
        },
        &abierto);
    abrir();
    EXPECT_TRUE(abierto);
    EXPECT_EQ(v->moviendo_plano, 0);
    EXPECT_DOUBLE_EQ(v->tamano_plano, cierre == 0 ? 2996 : 3000);
    EXPECT_DOUBLE_EQ(g_bordes_plano[1].p1.y, v->tamano_plano / 2);
  }
  // Opened again at 2996, the size is the same whole step: no drift.
  v->tamano_plano = 1025 + 9 * 282;
  en_modal<TMuePan>([&](TMuePan& w) {
    EXPECT_EQ(w.TrackBar1->value(), 282);
    QTest::mouseClick(w.BotOK, Qt::LeftButton);
  });
  abrir();
  EXPECT_DOUBLE_EQ(v->tamano_plano, 1025 + 9 * 282);
}

// Dragging moves the main view at once, to whole world coordinates; Cancel brings it back and OK
// keeps it, marking the document.
TEST_F(VentanaPlano, ArrastrarMueveLaVistaPrincipal) {
  const double izq = d->izquierda, arr = d->arriba;
  for (bool ok : {false, true}) {
    SCOPED_TRACE(ok);
    d->modificado = 0;
    double durante_izq = 0, durante_arr = 0;
    en_modal<TMuePan>([&](TMuePan& w) {
      const QPoint dentro(2 + w.px + 5, 2 + w.py + 5);
      QTest::mousePress(&w, Qt::LeftButton, Qt::NoModifier, dentro);
      QTest::mouseMove(&w, dentro + QPoint(23, 17));
      // The main window's view top-left, which the window then takes as its anchor.
      durante_izq = w.ancla.x;
      durante_arr = w.ancla.y;
      QTest::mouseRelease(&w, Qt::LeftButton, Qt::NoModifier, dentro + QPoint(23, 17));
      EXPECT_TRUE(w.vista_movida);
      QTest::mouseClick(ok ? w.BotOK : w.BotCancel, Qt::LeftButton);
    });
    abrir();
    // While dragging, the main window's view had moved, to whole numbers.
    EXPECT_GT(durante_izq, izq + 100);
    EXPECT_LT(durante_arr, arr - 100);
    EXPECT_DOUBLE_EQ(durante_izq, std::trunc(durante_izq));
    EXPECT_DOUBLE_EQ(durante_arr, std::trunc(durante_arr));
    if (ok) {
      EXPECT_DOUBLE_EQ(d->izquierda, durante_izq);
      EXPECT_DOUBLE_EQ(d->arriba, durante_arr);
      EXPECT_DOUBLE_EQ(d->derecha, durante_izq + v->ancho_pantalla);
      EXPECT_EQ(d->modificado, 1);
    } else {
      EXPECT_DOUBLE_EQ(d->izquierda, izq);
      EXPECT_DOUBLE_EQ(d->arriba, arr);
      EXPECT_EQ(d->modificado, 0);
    }
    EXPECT_DOUBLE_EQ(g_escala_dibujo, 1);
    EXPECT_EQ(g_desplazando_vista, 0);
  }
}

// A plane made smaller than the view's place pushes the rectangle inside and counts as a move.
TEST_F(VentanaPlano, PlanoMenorEmpujaLaVista) {
  v->tamano_plano = 6000;
  fijar_limites_plano();
  d->izquierda = 2000;
  d->arriba = -1500;
  d->derecha = d->izquierda + v->ancho_pantalla;
  d->abajo = d->arriba - v->alto_pantalla;
  fijar_vista(d, 1);
  d->modificado = 0;
  en_modal<TMuePan>([&](TMuePan& w) {
    w.TrackBar1->setValue(0);
    EXPECT_TRUE(w.vista_movida);
    // The whole client fits inside the plane's miniature.
    EXPECT_LE(w.px + v->ancho_cliente * g_escala_dibujo, 340.0 + 1e-9);
    EXPECT_GE(w.px, 0);
    QTest::mouseClick(w.BotOK, Qt::LeftButton);
  });
  abrir();
  EXPECT_DOUBLE_EQ(v->tamano_plano, 1281);
  EXPECT_EQ(d->modificado, 1);
  EXPECT_LE(d->izquierda + v->ancho_cliente, 1281 / 2.0 + 10);
  EXPECT_DOUBLE_EQ(d->izquierda, std::trunc(d->izquierda));
}

}  // namespace

namespace {

// The set-up dialog works on a copy: Cancel leaves the printer as it was, OK stores the choice
// and the panel's page follows it.
TEST_F(Impresion, ConfigurarSoloGuardaConOk) {
  auto cambiar_a_carta = [](int respuesta) {
    fijar_respondedor_modal([respuesta](QDialog& d) {
      if (auto* p = qobject_cast<QPrintDialog*>(&d))
        p->printer()->setPageSize(QPageSize(QPageSize::Letter));
      return respuesta;
    });
  };
  pagina_impresora p;
  cambiar_a_carta(2);
  v->M_op_impresion->Click();
  ASSERT_EQ(pagina_impresora_actual(p), 1);
  EXPECT_NEAR(p.ancho_mm, 210, 0.5);
  cambiar_a_carta(1);
  v->M_op_impresion->Click();
  fijar_respondedor_modal(nullptr);
  ASSERT_EQ(pagina_impresora_actual(p), 1);
  EXPECT_NEAR(p.ancho_mm, 215.9, 0.5);
  en_modal<TV_imp>([&](TV_imp& w) {
    EXPECT_EQ(w.W, int(p.ancho_mm / 0.25));
    // The panel's own set-up button: the page follows the new paper at once.
    fijar_respondedor_modal([](QDialog& d) {
      if (auto* q = qobject_cast<QPrintDialog*>(&d))
        q->printer()->setPageSize(QPageSize(QPageSize::A5));
      return 1;
    });
    QTest::mouseClick(w.bot_opc, Qt::LeftButton);
    fijar_respondedor_modal(nullptr);
    EXPECT_EQ(w.W, 592);
    EXPECT_EQ(w.H, 840);
    // The up-down writes the copies box.
    w.UD_ncop->stepUp();
    EXPECT_EQ(w.Ed_ncop->text(), "2");
    w.reject();
  });
  imprimir();
}

}  // namespace
