// The parameter strip, opened by the move tool's double click and driven by keys.
#include "windows/ed_param.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QStatusBar>
#include <QTest>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <limits>

#include "tests/comun/doble_clic_prueba.h"
#include "tests/comun/modal_prueba.h"
#include "tests/comun/teclas_prueba.h"
#include "tests/comun/ventana_prueba.h"

namespace {

// Fixture for the strip tests. Each test makes a parameter with nuevo, then passes abrir a step
// that works on the open strip and ends by closing it with OK or Esc; results are checked on the
// parameter once abrir has returned.
class TiraParametro : public VentanaDePrueba {
 protected:
  parametro* nuevo(double valor, double minimo, double maximo) {
    auto* p = static_cast<parametro*>(crear(TIPO_PARAMETRO));
    p->x1 = valor;
    p->minimo = minimo;
    p->maximo = maximo;
    // Creating the element must not count as a change, so that a later check of modificado sees
    // only what the strip did.
    d->modificado = 0;
    return p;
  }
  // The move tool's double click on the parameter, with the step run inside the strip's loop.
  void abrir(parametro* p, std::function<void(TV_ed_param&)> paso) {
    // The step runs while the strip is open, so what it captures by reference must outlive this
    // call.
    doble_clic_en<TV_ed_param>(v, p, std::move(paso));
  }
};

constexpr double INF = std::numeric_limits<double>::infinity();

TEST_F(TiraParametro, CasosDeCajasBarraYTeclas) {
  // One run of the strip: v0, a0 and b0 are the starting value, minimum and maximum, and v, a and
  // b the ones expected after closing. modificado is the expected document flag and mensajes the
  // number of warnings shown on the way.
  struct caso {
    const char* nombre;
    double v0, a0, b0;
    std::function<void(TV_ed_param&)> acciones;
    double v, a, b;
    int modificado;
    size_t mensajes;
  };
  const caso casos[] = {
      {"2*PI y Enter deja la tira abierta y mueve la barra", 5, 0, 10,
       [](TV_ed_param& t) {
         escribir(t.Ed_p, "2*PI");
         QTest::keyClick(t.Ed_p, Qt::Key_Return);
         EXPECT_TRUE(t.isVisible());
         EXPECT_DOUBLE_EQ(t.parametro->x1, 2 * M_PI);
         // The bar holds the value's place in the range in thousandths: 6.2832 in 0 to 10 gives
         // 628.
         EXPECT_EQ(t.TB->value(), 628);
         QTest::mouseClick(t.Bot_ok, Qt::LeftButton);
       },
       2 * M_PI, 0, 10, 1, 0},
      {"un valor fuera del rango se acepta y la barra no se mueve", 5, 0, 10,
       [](TV_ed_param& t) {
         EXPECT_EQ(t.TB->value(), 500);
         escribir(t.Ed_p, "20");
         QTest::keyClick(t.Ed_p, Qt::Key_Enter);
         EXPECT_EQ(t.TB->value(), 500);
         QTest::mouseClick(t.Bot_ok, Qt::LeftButton);
       },
       20, 0, 10, 1, 0},
      {"Esc tras mover la barra lo devuelve todo", 5, 0, 10,
       [](TV_ed_param& t) {
         t.TB->setFocus();
         // The bar writes to the parameter at once, before OK, so Esc has to put the 5 back and
         // leave the document unmodified.
         QTest::keyClick(t.TB, Qt::Key_End);
         EXPECT_EQ(t.parametro->x1, 10);
         EXPECT_EQ(t.Ed_p->text().toStdString(), "10.00");
         QTest::keyClick(t.TB, Qt::Key_Escape);
       },
       5, 0, 10, 0, 0},
      {"una caja mala lo dice, toma el foco y no guarda nada", 5, 0, 10,
       [](TV_ed_param& t) {
         // This valid 30 is typed first to show that it is not stored while the minimum is bad.
         escribir(t.Ed_b, "30");
         escribir(t.Ed_a, "1/0");
         QTest::keyClick(t.Ed_a, Qt::Key_Return);
         EXPECT_EQ(t.focusWidget(), t.Ed_a);
         EXPECT_EQ(t.parametro->minimo, 0);
         // The order is value, minimum, maximum: the maximum after the bad minimum waits.
         EXPECT_EQ(t.parametro->maximo, 10);
         // OK checks the boxes again and refuses to close. With the Return above, that makes the
         // two messages expected.
         QTest::mouseClick(t.Bot_ok, Qt::LeftButton);
         EXPECT_TRUE(t.isVisible());
         QTest::keyClick(t.Ed_a, Qt::Key_Escape);
       },
       5, 0, 10, 0, 2},
      {"minimo y maximo con OK", 5, 0, 10,
       [](TV_ed_param& t) {
         escribir(t.Ed_a, "-10");
         escribir(t.Ed_b, "2*10");
         QTest::mouseClick(t.Bot_ok, Qt::LeftButton);
         // The bar is placed again in the new range: 5 in -10 to 20 is 15 of 30, hence 500.
         EXPECT_EQ(t.TB->value(), 500);
       },
       5, -10, 20, 1, 0},
      {"mostrar la barra no escribe el valor redondeado", 2 * M_PI, 0, 10,
       [](TV_ed_param& t) {
         EXPECT_EQ(t.TB->value(), 628);
         EXPECT_EQ(t.Ed_p->text().toStdString(), "6.28");
         // Filling the boxes must not mark them as edited. Otherwise OK would read back 6.28 and
         // lose the remaining digits of 2*PI.
         EXPECT_EQ(t.editado_valor + t.editado_minimo + t.editado_maximo, 0);
         QTest::keyClick(t.Bot_ok, Qt::Key_Return);
         QTest::mouseClick(t.Bot_ok, Qt::LeftButton);
       },
       2 * M_PI, 0, 10, 0, 0},
      {"un rango de archivo enorme da valores finitos", 0, -1e308, 1e308,
       [](TV_ed_param& t) {
         // The width of this range, 2e308, overflows a double, so a plain maximum minus minimum
         // would be infinite. Zero must still land in the middle.
         EXPECT_EQ(t.TB->value(), 500);
         t.TB->setFocus();
         QTest::keyClick(t.TB, Qt::Key_End);
         EXPECT_EQ(t.parametro->x1, 1e308);
         QTest::keyClick(t.TB, Qt::Key_Home);
         EXPECT_EQ(t.parametro->x1, -1e308);
         QTest::keyClick(t.TB, Qt::Key_PageUp);
         EXPECT_TRUE(std::isfinite(t.parametro->x1));
         QTest::keyClick(t.TB, Qt::Key_Home);
         QTest::mouseClick(t.Bot_ok, Qt::LeftButton);
       },
       -1e308, -1e308, 1e308, 1, 0},
      {"un rango no finito deja la barra y el valor", 3, -INF, 10,
       [](TV_ed_param& t) {
         // With an infinite minimum no position can be worked out: the bar rests at 0 and its keys
         // leave the 3 alone.
         EXPECT_EQ(t.TB->value(), 0);
         t.TB->setFocus();
         QTest::keyClick(t.TB, Qt::Key_End);
         QTest::keyClick(t.TB, Qt::Key_PageDown);
         EXPECT_EQ(t.parametro->x1, 3);
         QTest::mouseClick(t.Bot_ok, Qt::LeftButton);
       },
       3, -INF, 10, 0, 0},
      {"la barra con una caja mala devuelve lo guardado", 5, 0, 10,
       [](TV_ed_param& t) {
         escribir(t.Ed_p, "7");
         escribir(t.Ed_b, "x");
         // Focusing the bar takes in the boxes together: the bad maximum also discards the valid
         // 7, and no message is shown.
         t.TB->setFocus();
         EXPECT_EQ(t.Ed_p->text().toStdString(), "5.00");
         EXPECT_EQ(t.Ed_b->text().toStdString(), "10.00");
         EXPECT_EQ(t.parametro->x1, 5);
         QTest::keyClick(t.TB, Qt::Key_Escape);
       },
       5, 0, 10, 0, 0},
  };
  for (const caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    parametro* p = nuevo(c.v0, c.a0, c.b0);
    std::vector<mensaje_mostrado> vistos;
    anotar_mensajes(vistos);
    abrir(p, c.acciones);
    // The recorder writes into vistos, which ends with this iteration, so it is removed first.
    fijar_respondedor_mensajes(nullptr);
    EXPECT_DOUBLE_EQ(p->x1, c.v);
    EXPECT_EQ(p->minimo, c.a);
    EXPECT_EQ(p->maximo, c.b);
    EXPECT_EQ(d->modificado, c.modificado);
    ASSERT_EQ(vistos.size(), c.mensajes);
    for (const mensaje_mostrado& m : vistos) EXPECT_EQ(m.texto, "Datos de entrada no válidos");
    EXPECT_EQ(v->herramienta, HERR_MOVER);
  }
}

TEST_F(TiraParametro, AbiertaSeVeSobreLaBarraDeEstadoYUnDeshacerLaDevuelve) {
  parametro* p = nuevo(5, 0, 10);
  static_cast<nombre*>(crear(TIPO_NOMBRE, p))->texto = "k=";
  // The name was created after nuevo had cleared the flag, so it is cleared again.
  d->modificado = 0;
  EXPECT_EQ(v->ver_parametros, 0);
  abrir(p, [&](TV_ed_param& t) {
    EXPECT_EQ(V_ed_param, &t);
    EXPECT_EQ(v->ver_parametros, 1);
    EXPECT_EQ(t.size(), QSize(644, 26));
    // The title takes the parameter's name from its label, without the equals sign.
    EXPECT_EQ(t.windowTitle().toStdString(), "Modificar parámetro k");
    EXPECT_EQ(v->TextoPanelEstado(2), "Modificar parámetro");
    EXPECT_EQ(t.focusWidget(), t.Bot_ok);
    const QRect m = v->frameGeometry();
    // Just above the status bar, whatever frame the platform adds.
    EXPECT_NEAR(t.frameGeometry().bottom() + 1, m.top() + m.height() - v->StatusBar1->height(), 4);
    EXPECT_GE(t.frameGeometry().left(), m.left() + 8);
    if (const char* dir = std::getenv("ZOLT_CAPTURA_DIR"))
      t.grab().save(QString::fromUtf8(dir) + "/ed_param.png");
    // Several changes, one undo step.
    t.TB->setFocus();
    // The value goes to 10, then down a page, then to the typed 3; the single undo below must
    // return to 5, not to a step between.
    QTest::keyClick(t.TB, Qt::Key_End);
    QTest::keyClick(t.TB, Qt::Key_PageDown);
    escribir(t.Ed_p, "3");
    QTest::keyClick(t.Ed_p, Qt::Key_Return);
    QTest::mouseClick(t.Bot_ok, Qt::LeftButton);
  });
  EXPECT_EQ(V_ed_param, nullptr);
  EXPECT_EQ(v->ver_parametros, 0);
  EXPECT_EQ(p->x1, 3);
  v->Deshacer();
  // After the undo the parameter is looked up again from the head of the list instead of through
  // p.
  ASSERT_NE(d->primero, nullptr);
  ASSERT_EQ(d->primero->tipo, TIPO_PARAMETRO);
  EXPECT_EQ(d->primero->x1, 5);
}

TEST_F(TiraParametro, SinCambiosNoTomaCopiaParaDeshacer) {
  parametro* p = nuevo(5, 0, 10);
  // The counter tells whether an undo copy was taken, even if the document looks the same
  // afterwards.
  const int64_t antes = g_numero_copia_deshacer;
  abrir(p, [](TV_ed_param& t) {
    QTest::keyClick(t.Bot_ok, Qt::Key_Return);
    QTest::keyClick(t.Bot_ok, Qt::Key_Escape);
  });
  EXPECT_EQ(g_numero_copia_deshacer, antes);
  EXPECT_EQ(d->modificado, 0);
}

}  // namespace
