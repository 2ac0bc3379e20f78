// The point-by-coordinates window, opened by its tool and by a double click on its point.
#include "windows/puncoord.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <cmath>
#include <cstdlib>
#include <functional>

#include "model/unidades.h"
#include "platform/boton_rapido.h"
#include "tests/comun/doble_clic_prueba.h"
#include "tests/comun/modal_prueba.h"
#include "tests/comun/teclas_prueba.h"
#include "tests/comun/ventana_prueba.h"

namespace {

// The tests open the window, act on it inside its own loop and then read the document's element
// list, because what counts is what the presses leave behind. Each step closes the window itself,
// with Escape or a button, before it returns.
class PuntosPorCoordenadas : public VentanaDePrueba {
 protected:
  // The tool's button, with the step run inside the window's loop.
  void con_la_herramienta(std::function<void(TV_puncoord&)> paso) {
    abrir_en_la_ventana<TV_puncoord>([this] { v->B_rep_punClick(); }, std::move(paso));
  }
  // Keeps list order, which the tests read as order of creation: back() is the point made last and
  // p[i] comes from press i + 1.
  std::vector<elem*> puntos() const {
    std::vector<elem*> r;
    for (elem* e = d->primero; e; e = e->siguiente)
      if (e->tipo == TIPO_PUNTO_REPRESENTADO) r.push_back(e);
    return r;
  }
  // Adds 1 for each match, since the comparison is a bool. Visibility is not looked at, so hidden
  // axes count too.
  int contar(int tipo) const {
    int n = 0;
    for (elem* e = d->primero; e; e = e->siguiente) n += e->tipo == tipo;
    return n;
  }
};

TEST_F(PuntosPorCoordenadas, CasosRectangularesPolaresYErrores) {
  elem* ej = crear(TIPO_EJES, punto(-300, -200));
  // Radians are chosen so that a mix-up would show: 90 taken as radians would put x at 2*cos(90),
  // about -0.9, where the case expects 0.
  d->unidad_angulo = UNIDAD_ANGULO_RAD;
  struct caso {
    const char* nombre;
    bool polares;
    const char *x, *y;
    bool hecho;
    double ex, ey;
    const char* foco;  // the box focused after the press
  };
  // Both coordinates are relative to the axes, so their origin at (-300, -200) does not enter into
  // ex and ey. Polar 2 and 90 gives (2*cos 90°, 2*sin 90°) = (0, 2). After a success the focus
  // returns to the first box; after an error it lands on the box that could not be read.
  const caso casos[] = {
      {"rectangulares", false, "1", "2", true, 1, 2, "Ed_cx"},
      {"expresiones", false, "2*3", "-1/2", true, 6, -0.5, "Ed_cx"},
      // Degrees whatever the document's unit.
      {"polares 2 y 90", true, "2", "90", true, 0, 2, "Ed_cx"},
      {"polares 1 y 180", true, "1", "180", true, -1, 0, "Ed_cx"},
      {"x mala", false, "1+", "2", false, 0, 0, "Ed_cx"},
      {"y vacia", false, "1", "", false, 0, 0, "Ed_cy"},
      {"polares con angulo malo", true, "1", "SQR(-1)", false, 0, 0, "Ed_cy"},
  };
  for (const caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // The document is not emptied between cases, so each one compares with the count just before
    // it.
    const size_t antes = puntos().size();
    std::vector<mensaje_mostrado> vistos;
    anotar_mensajes(vistos);
    con_la_herramienta([&](TV_puncoord& w) {
      EXPECT_EQ(w.size(), QSize(321, 68));
      EXPECT_EQ(w.windowTitle().toStdString(), texto_herramienta(HERR_REPRESENTAR_PUNTOS));
      EXPECT_EQ(w.B_rep->text().toStdString(), texto_nombre_clase(0));
      // Also holds for the case that follows a polar one: the mode is not carried over from one
      // opening to the next.
      EXPECT_TRUE(w.RB_rec->isChecked());
      EXPECT_FALSE(w.Lab_gr->isVisible());
      if (c.polares) {
        // A radio button reacts only over its indicator and label, and the default click at the
        // widget's centre can fall outside both; x = 6 aims at the indicator.
        QTest::mouseClick(w.RB_pol, Qt::LeftButton, {}, QPoint(6, w.RB_pol->height() / 2));
        EXPECT_TRUE(w.RB_pol->isChecked());
        EXPECT_TRUE(w.Lab_gr->isVisible());
        EXPECT_FALSE(w.Label3->isVisible());
      }
      escribir(w.Ed_cx, c.x);
      escribir(w.Ed_cy, c.y);
      QTest::keyClick(w.Ed_cy, Qt::Key_Return);
      // Return makes the point, or reports the error, without closing the window, so several
      // points can be entered in a row.
      EXPECT_TRUE(w.isVisible());
      EXPECT_EQ(w.focusWidget() ? w.focusWidget()->objectName().toStdString() : "", c.foco);
      // The box is emptied only after a success; a rejected entry stays there to be corrected.
      EXPECT_EQ(w.Ed_cx->text().isEmpty(), c.hecho);
      QTest::keyClick(w.focusWidget(), Qt::Key_Escape);
    });
    // vistos ends with this iteration, so the responder must go before it does.
    fijar_respondedor_mensajes(nullptr);
    EXPECT_EQ(v->herramienta, HERR_MOVER);
    const std::vector<elem*> p = puntos();
    if (!c.hecho) {
      EXPECT_EQ(p.size(), antes);
      ASSERT_EQ(vistos.size(), 1u);
      EXPECT_EQ(vistos[0].texto, "Datos de entrada no válidos");
      continue;
    }
    EXPECT_TRUE(vistos.empty());
    ASSERT_EQ(p.size(), antes + 1);
    EXPECT_EQ(p.back()->padre1, ej);
    // The polar cases go through sine and cosine, which do not give an exact 0 at 90 or 180
    // degrees, hence the tolerance.
    EXPECT_NEAR(p.back()->x2, c.ex, 1e-12);
    EXPECT_NEAR(p.back()->y2, c.ey, 1e-12);
    EXPECT_TRUE(p.back()->definido);
  }
}

// The factory clears the request after each point: the axes clicked stay for every press.
TEST_F(PuntosPorCoordenadas, TresPuntosSobreLosEjesElegidosYUnDeshacer) {
  // This first pair is the wrong answer: a point that took the first axes in the list would fail
  // the padre1 check below.
  crear(TIPO_EJES, punto(-300, -200));
  elem* elegidos = crear(TIPO_EJES, punto(100, 50));
  const std::vector<int> antes = tipos();
  v->B_rep_punClick();
  // Two axes: the tool waits for a click on one.
  EXPECT_EQ(v->herramienta, HERR_REPRESENTAR_PUNTOS);
  EXPECT_TRUE(v->B_rep_pun->Down());
  // (250, 50) lies level with the second origin, 150 to its right, and far from the first origin
  // at (-300, -200), so the click can only mean the second pair.
  abrir_en_la_ventana<TV_puncoord>([this] { clic(250, 50); }, [&](TV_puncoord& w) {
    if (const char* dir = std::getenv("ZOLT_CAPTURA_DIR"))
      w.grab().save(QString::fromUtf8(dir) + "/puncoord.png");
    // Two points are made with the keypad's Enter and the third with the button; puntos_hechos
    // must count both ways alike.
    for (const char* n : {"1", "2"}) {
      escribir(w.Ed_cx, n);
      escribir(w.Ed_cy, n);
      QTest::keyClick(w.Ed_cy, Qt::Key_Enter);
    }
    escribir(w.Ed_cx, "3");
    escribir(w.Ed_cy, "3");
    QTest::mouseClick(w.B_rep, Qt::LeftButton);
    EXPECT_EQ(w.puntos_hechos, 3);
    QTest::mouseClick(w.B_ok, Qt::LeftButton);
    EXPECT_EQ(w.result(), 1);
  });
  const std::vector<elem*> p = puntos();
  ASSERT_EQ(p.size(), 3u);
  for (size_t i = 0; i < p.size(); ++i) {
    EXPECT_EQ(p[i]->padre1, elegidos) << i;
    EXPECT_EQ(p[i]->x2, double(i + 1));
  }
  EXPECT_EQ(v->herramienta, HERR_MOVER);
  // One undo takes back all three points: everything done while the window was open is a single
  // step.
  v->Deshacer();
  EXPECT_EQ(tipos(), antes);
}

// With no axes the first press makes them, hidden; later presses use the same.
TEST_F(PuntosPorCoordenadas, ElPrimerPuntoSinEjesLosCrea) {
  ASSERT_EQ(d->primero, nullptr);
  con_la_herramienta([&](TV_puncoord& w) {
    for (const char* n : {"1", "2"}) {
      escribir(w.Ed_cx, n);
      escribir(w.Ed_cy, "0");
      QTest::keyClick(w.Ed_cy, Qt::Key_Return);
    }
    // Escape ends with result 2, where B_ok gives 1, yet the points already made stay in the
    // document.
    QTest::keyClick(w.Ed_cx, Qt::Key_Escape);
    EXPECT_EQ(w.result(), 2);
  });
  EXPECT_EQ(contar(TIPO_EJES), 1);
  const std::vector<elem*> p = puntos();
  ASSERT_EQ(p.size(), 2u);
  EXPECT_EQ(p[0]->padre1, p[1]->padre1);
  ASSERT_NE(p[0]->padre1, nullptr);
  EXPECT_EQ(p[0]->padre1->tipo, TIPO_EJES);
  // The axes made by the first press belong to the same undo step as the points, so the document
  // ends up empty again.
  v->Deshacer();
  EXPECT_EQ(d->primero, nullptr);
}

// A double click edits the point: only the box changed is taken; the next press makes a new
// point on the edited point's own axes.
TEST_F(PuntosPorCoordenadas, EditarUnPuntoCambiaSoloLaCajaEditada) {
  crear(TIPO_EJES, punto(-300, -200));
  elem* suyos = crear(TIPO_EJES, punto(100, 50));
  // 1.23456 has more digits than the four decimals the box shows. Writing the box back would turn
  // it into 1.2346, which the exact comparison after closing would catch.
  elem* q = crear(TIPO_PUNTO_REPRESENTADO, suyos, nullptr, nullptr, 0, 0, 1.23456, -2);
  doble_clic_en<TV_puncoord>(v, q, [&](TV_puncoord& w) {
    EXPECT_EQ(w.elemento, q);
    EXPECT_EQ(w.Ed_cx->text().toStdString(), "1.2346");
    EXPECT_EQ(w.Ed_cy->text().toStdString(), "-2.0000");
    // Filling the boxes on opening must not count as editing, or both coordinates would be taken
    // at the first press.
    EXPECT_EQ(w.editado_x + w.editado_y, 0);
    escribir(w.Ed_cy, "7");
    QTest::keyClick(w.Ed_cy, Qt::Key_Return);
    // The first press ends the edit. With elemento null, the next one creates a point instead of
    // moving q again.
    EXPECT_EQ(w.elemento, nullptr);
    escribir(w.Ed_cx, "8");
    escribir(w.Ed_cy, "9");
    QTest::keyClick(w.Ed_cy, Qt::Key_Return);
    QTest::keyClick(w.Ed_cy, Qt::Key_Escape);
  });
  EXPECT_EQ(q->x2, 1.23456);
  EXPECT_EQ(q->y2, 7);
  const std::vector<elem*> p = puntos();
  ASSERT_EQ(p.size(), 2u);
  EXPECT_EQ(p[1]->padre1, suyos);
  EXPECT_EQ(p[1]->x2, 8);
  EXPECT_EQ(d->modificado, 1);
}

}  // namespace
