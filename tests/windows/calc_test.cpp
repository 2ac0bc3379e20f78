// The calculator bar opened by its tool buttons and by a double click, driven by real Qt events
// on its controls: insertion, evaluation, replacement of an edited element and drag creation.
#include "windows/calc.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "model/archivo.h"
#include "model/expresiones.h"
#include "model/medidas.h"
#include "platform/boton_rapido.h"
#include "platform/menus.h"
#include "tests/comun/orden_lista.h"
#include "tests/comun/ventana_prueba.h"

namespace {

class BarraCalculo : public VentanaDePrueba {
 protected:
  void SetUp() override {
    VentanaDePrueba::SetUp();
    // A box no case expects would wait for a user.
    fijar_respondedor_mensajes([](const mensaje_mostrado& m) {
      ADD_FAILURE() << "message: " << m.texto;
      return RESPUESTA_ACEPTAR;
    });
  }
  void TearDown() override {
    g_operandos_calculo.fill(nullptr);
    g_funciones_calculo.fill(nullptr);
    VentanaDePrueba::TearDown();
  }
  TV_calc* barra() const { return v->V_calc.get(); }
  QLineEdit* expr() const { return barra()->Ed_expr; }
  void escribir(const QString& t) {
    expr()->clear();
    QTest::keyClicks(expr(), t);
  }
  void intro() { QTest::keyClick(expr(), Qt::Key_Return); }

  // A distance between two new points, its value shown loose at (x, y).
  elem* distancia(double x1, double y1, double x2, double y2, double lx, double ly) {
    elem* e = crear(TIPO_DISTANCIA_PUNTO_PUNTO, punto(x1, y1), punto(x2, y2));
    e->param2 = ETIQUETA_SUELTA;
    e->x2 = lx;
    e->y2 = ly;
    return e;
  }
  // A calculation as the bar would hand it over, its label at (x, y).
  funcion* calculo(const char* texto, std::vector<elem*> medidas, double x = 0, double y = 0) {
    g_operandos_calculo.fill(nullptr);
    g_funciones_calculo.fill(nullptr);
    std::copy(medidas.begin(), medidas.end(), g_operandos_calculo.begin());
    g_tipo_funcion_calc = FUNCION_CALCULO;
    std::vector<double> tabla;
    EXPECT_EQ(compilar_expresion(texto, int(medidas.size()), 0, 0, g_postfijo_calculo, tabla), 1);
    expr()->setText(texto);
    auto* c = static_cast<funcion*>(crear(TIPO_CALCULO));
    c->x2 = x;
    c->y2 = y;
    g_operandos_calculo.fill(nullptr);
    expr()->clear();
    v->Redibujar();
    return c;
  }
  // A double click on the element's label with the move tool opens the bar on it.
  void editar(elem* e) {
    v->SeleccionarHerramienta(HERR_MOVER, v->Sel);
    const QPoint en = cliente(e->x2 + 3, e->y2 - 3);
    // A move to where the pointer already is would not arrive: one beside it first.
    QTest::mouseMove(v->windowHandle(), v->Cliente()->mapTo(v, en + QPoint(1, 1)));
    QTest::mouseMove(v->windowHandle(), v->Cliente()->mapTo(v, en));
    ASSERT_EQ(g_candidatos[0], e);
    QTest::mouseDClick(v->Cliente(), Qt::LeftButton, {}, en);
    QTest::mouseRelease(v->Cliente(), Qt::LeftButton, {}, en);
    ASSERT_TRUE(barra()->isVisible());
    ASSERT_EQ(barra()->elemento_editado, e);
  }
  // The same round trip through a file of the temporary folder, removed afterwards.
  void guardar_y_releer(const char* nombre) {
    const std::string ruta = (std::filesystem::temp_directory_path() / nombre).string();
    VentanaDePrueba::guardar_y_releer(ruta);
    std::filesystem::remove(ruta);
  }
  std::vector<elem*> lista() const {
    std::vector<elem*> r;
    for (elem* x = d->primero; x; x = x->siguiente) r.push_back(x);
    return r;
  }
};

}  // namespace

TEST_F(BarraCalculo, SeAbrePorSusBotonesYSeCierra) {
  ASSERT_TRUE(v->B_N_calcular && v->B_N_parametro && v->B_N_funcion);
  EXPECT_EQ(v->B_N_calcular->geometry(), QRect(542, 3, 28, 28));
  QTest::mouseClick(v->B_N_calcular, Qt::LeftButton);
  ASSERT_TRUE(barra()->isVisible());
  EXPECT_EQ(v->ver_calculadora, 1);
  EXPECT_EQ(v->herramienta, HERR_CALCULAR);
  EXPECT_TRUE(v->B_N_calcular->Down());
  EXPECT_EQ(barra()->size(), QSize(639, 59));
  EXPECT_FALSE(barra()->B_vi->isVisible());
  EXPECT_EQ(expr()->geometry(), QRect(2, 2, 517, 27));
  EXPECT_EQ(barra()->windowTitle().toStdString(), texto_herramienta(HERR_CALCULAR));
  // Along the main window's bottom, above the status bar.
  const QRect g = v->geometry();
  EXPECT_NEAR(barra()->y(), g.top() + g.height() - barra()->height() - v->StatusBar1->height(), 4);

  // Another calculator tool keeps it shown, laid out for that tool.
  QTest::mouseClick(v->B_N_funcion, Qt::LeftButton);
  ASSERT_TRUE(barra()->isVisible());
  EXPECT_TRUE(barra()->B_vi->isVisible());
  EXPECT_EQ(expr()->geometry(), QRect(82, 2, 437, 27));
  EXPECT_EQ(g_tipo_funcion_calc, FUNCION_Y_DE_X);

  // Esc in the box closes it and selects the move tool; so do B_apaga and another tool.
  QTest::keyClick(expr(), Qt::Key_Escape);
  EXPECT_FALSE(barra()->isVisible());
  EXPECT_EQ(v->ver_calculadora, 0);
  EXPECT_EQ(v->herramienta, HERR_MOVER);
  v->B_N_parametroClick();
  ASSERT_TRUE(barra()->isVisible());
  QTest::mouseClick(barra()->B_apaga, Qt::LeftButton);
  EXPECT_FALSE(barra()->isVisible());
  EXPECT_EQ(v->herramienta, HERR_MOVER);
  v->CalcularClick();
  v->B_PuntoClick();
  EXPECT_FALSE(barra()->isVisible());
  EXPECT_EQ(v->ver_calculadora, 0);
  // Hiding a bar that is not open changes nothing.
  v->B_RectaClick();
  EXPECT_EQ(v->ver_calculadora, 0);
}

TEST_F(BarraCalculo, InsercionEnElCursor) {
  v->CalcularClick();
  struct caso {
    const char* texto;
    int cursor, fin_seleccion;  // a selection from the caret to its end, or -1
    QPushButton* TV_calc::*boton;
    bool arc;
    const char* queda;
    int cursor_queda;
  };
  const caso casos[] = {
      {"", 0, -1, &TV_calc::B_sen, false, "sin()", 4},
      {"", 0, -1, &TV_calc::B_sen, true, "asin()", 5},
      {"a+", 2, -1, &TV_calc::B_cos, false, "a+cos()", 6},
      {"(b)", 2, -1, &TV_calc::B_ln, false, "(bln())", 5},
      {"ab", 1, -1, &TV_calc::B_sqr, false, "asqr(b", 5},
      {"x", 1, -1, &TV_calc::B_mas, false, "x+", 2},
      {"2*b", 2, 3, &TV_calc::B_pi, false, "2*pi", 4},
      {"1", 0, -1, &TV_calc::B_tan, true, "atan(1", 5},
      {"a", 1, -1, &TV_calc::B_pot, true, "a^", 2},
  };
  for (const caso& c : casos) {
    SCOPED_TRACE(c.queda);
    expr()->setText(c.texto);
    if (c.fin_seleccion >= 0)
      expr()->setSelection(c.cursor, c.fin_seleccion - c.cursor);
    else
      expr()->setCursorPosition(c.cursor);
    barra()->B_arc->FijarDown(c.arc);
    QTest::mouseClick(barra()->*c.boton, Qt::LeftButton);
    EXPECT_EQ(expr()->text().toStdString(), c.queda);
    EXPECT_EQ(expr()->cursorPosition(), c.cursor_queda);
    // The arc button applies to one inverse function only.
    EXPECT_EQ(barra()->B_arc->Down(), c.arc && barra()->*c.boton == barra()->B_pot);
    EXPECT_EQ(barra()->focusWidget(), expr());
  }
  // A function kind chosen from the menu: its variable, and the bar cleared.
  v->B_N_funcionClick();
  expr()->setText("x+1");
  fijar_respondedor_menu([](const MenuEmergente& m) {
    EXPECT_EQ(m.Elementos().size(), 5u);
    EXPECT_TRUE(m.Elementos()[2].separador);
    return 3;
  });
  QTest::mouseClick(barra()->B_tipfun, Qt::LeftButton);
  EXPECT_EQ(g_tipo_funcion_calc, FUNCION_R_DE_W);
  EXPECT_EQ(barra()->B_tipfun->text(), "r=f(w)");
  EXPECT_EQ(barra()->B_vi->text(), "w");
  EXPECT_EQ(expr()->text(), "");
  QTest::mouseClick(barra()->B_vi, Qt::LeftButton);
  EXPECT_EQ(expr()->text(), "w");
}

TEST_F(BarraCalculo, EvaluacionPorTablaDeCasos) {
  // Operands in every state the evaluator knows.
  elem* cinco = distancia(-300, 200, -100, 200, -200, 150);  // 200 px = 5 cm
  elem* sin_valor = crear(TIPO_PENDIENTE, crear(TIPO_RECTA_DOS_PUNTOS, punto(0, 0), punto(0, 10)));
  elem* no_definido = distancia(100, 100, 120, 100, 0, 0);
  elem* f_bien = nullptr;
  elem* f_mal = nullptr;
  {
    g_tipo_funcion_calc = FUNCION_Y_DE_X;
    std::vector<double> tabla;
    g_operandos_calculo.fill(nullptr);
    ASSERT_EQ(compilar_expresion("2*x", 0, 0, FUNCION_Y_DE_X, g_postfijo_calculo, tabla), 1);
    expr()->setText("2*x");
    f_bien = crear(TIPO_FUNCION);
    f_mal = crear(TIPO_FUNCION);
    expr()->clear();
  }
  v->Redibujar();
  ASSERT_NEAR(cinco->x1, 5.0, 1e-9);
  ASSERT_EQ(sin_valor->param1, VALOR_INDEFINIDO);
  // A stale value stays behind a state that says there is none.
  sin_valor->x1 = 7;
  no_definido->definido = 0;
  no_definido->x1 = 7;
  f_mal->definido = 0;

  struct caso {
    const char* texto;
    int herramienta;
    int32_t angulos;
    std::vector<elem*> medidas, funciones;
    const char* resultado;
    int arrastrable;
    int mensaje;  // 0 none
  };
  const caso casos[] = {
      {"sin(30)", HERR_CALCULAR, UNIDAD_ANGULO_DEG, {}, {}, "0.5000", 1, 0},
      {"sin(pi/2)", HERR_CALCULAR, UNIDAD_ANGULO_RAD, {}, {}, "1.0000", 1, 0},
      {"2*a", HERR_CALCULAR, UNIDAD_ANGULO_RAD, {cinco}, {}, "10.0000", 1, 0},
      {"  a + 1 ", HERR_CALCULAR, UNIDAD_ANGULO_RAD, {cinco}, {}, "6.0000", 1, 0},
      {"a+b", HERR_CALCULAR, UNIDAD_ANGULO_RAD, {cinco, sin_valor}, {}, "no existente", 1, 0},
      {"a+1", HERR_CALCULAR, UNIDAD_ANGULO_RAD, {no_definido}, {}, "no existente", 1, 0},
      {"f1(2)", HERR_CALCULAR, UNIDAD_ANGULO_RAD, {}, {f_bien}, "4.0000", 1, 0},
      {"f1(2)", HERR_CALCULAR, UNIDAD_ANGULO_RAD, {}, {f_mal}, "no existente", 1, 0},
      {"1/0", HERR_CALCULAR, UNIDAD_ANGULO_RAD, {}, {}, "no existente", 1, 0},
      {"1/0", HERR_PARAMETRO, UNIDAD_ANGULO_RAD, {}, {}, "", 0, 1018},
      {"a", HERR_PARAMETRO, UNIDAD_ANGULO_RAD, {sin_valor}, {}, "", 0, 1018},
      {"2.5", HERR_PARAMETRO, UNIDAD_ANGULO_RAD, {}, {}, "2.5000", 1, 0},
      {"2+", HERR_CALCULAR, UNIDAD_ANGULO_RAD, {}, {}, "", 0, 1018},
      {"b", HERR_CALCULAR, UNIDAD_ANGULO_RAD, {cinco}, {}, "", 0, 1018},
      {"", HERR_CALCULAR, UNIDAD_ANGULO_RAD, {}, {}, "", 0, 0},
      {"x^2", HERR_FUNCION, UNIDAD_ANGULO_RAD, {}, {}, "f(x)=x^2", 1, 0},
      {"a*y", HERR_FUNCION, UNIDAD_ANGULO_RAD, {cinco}, {}, "", 0, 1018},
  };
  for (const caso& c : casos) {
    SCOPED_TRACE(std::string(c.texto) + " / " + std::to_string(c.herramienta));
    d->unidad_angulo = c.angulos;
    if (c.herramienta == HERR_CALCULAR) v->CalcularClick();
    if (c.herramienta == HERR_PARAMETRO) v->B_N_parametroClick();
    if (c.herramienta == HERR_FUNCION) v->B_N_funcionClick();
    std::copy(c.medidas.begin(), c.medidas.end(), g_operandos_calculo.begin());
    std::copy(c.funciones.begin(), c.funciones.end(), g_funciones_calculo.begin());
    escribir(c.texto);
    std::vector<mensaje_mostrado> vistos;
    anotar_mensajes(vistos);
    intro();
    fijar_respondedor_mensajes([](const mensaje_mostrado& m) {
      ADD_FAILURE() << "message: " << m.texto;
      return RESPUESTA_ACEPTAR;
    });
    EXPECT_EQ(barra()->Ed_result->text().toStdString(), c.resultado);
    EXPECT_EQ(g_resultado_arrastrable, c.arrastrable);
    if (c.mensaje) {
      ASSERT_EQ(vistos.size(), 1u);
      EXPECT_EQ(vistos[0].texto, texto_mensaje(c.mensaje));
      EXPECT_EQ(vistos[0].icono, ICONO_AVISO);
    } else {
      EXPECT_TRUE(vistos.empty());
    }
    // The redraw at the end keeps the operands' states for the next case.
    sin_valor->x1 = 7;
    no_definido->definido = 0;
    f_mal->definido = 0;
    // Any edit takes the result away.
    QTest::keyClick(expr(), Qt::Key_Space);
    EXPECT_EQ(barra()->Ed_result->text(), "");
    EXPECT_EQ(g_resultado_arrastrable, 0);
  }
  EXPECT_EQ(expr()->maxLength(), 100);
}

TEST_F(BarraCalculo, EditarUnCalculoQueUsaUnPunto) {
  elem* a = distancia(-300, 200, -100, 200, -200, 150);  // 5
  funcion* c = calculo("a*1", {a}, -100, -100);
  ejes* x = nullptr;
  ASSERT_EQ(buscar_ejes(x, 1), 1);
  elem* p = crear(TIPO_PUNTO_CON_COORDENADAS, c, c, x);
  c->fuente->tamano = 21;
  c->decimales = 3;
  c->color = 0x123456;
  v->Redibujar();
  ASSERT_TRUE(p->definido);
  const double antes_x = p->x1;
  editar(c);
  EXPECT_EQ(expr()->text(), "a*1");
  EXPECT_EQ(g_operandos_calculo[0], a);
  EXPECT_TRUE(c->marca && p->marca);
  EXPECT_FALSE(a->marca);
  escribir("a*2");
  intro();
  elem* nuevo = barra()->elemento_editado;
  ASSERT_NE(nuevo, nullptr);
  ASSERT_NE(nuevo, c);
  EXPECT_EQ(v->elemento_editado_calculadora, nuevo);
  EXPECT_EQ(p->padre1, nuevo);
  EXPECT_EQ(p->padre2, nuevo);
  EXPECT_EQ(d->ultimo, p);
  EXPECT_TRUE(orden_valido(d));
  EXPECT_NEAR(nuevo->x1, 10.0, 1e-9);
  EXPECT_NE(p->x1, antes_x);
  // What the user gave the old one: its own copy of the label font.
  ASSERT_NE(nuevo->fuente, nullptr);
  EXPECT_EQ(nuevo->fuente->tamano, 21);
  EXPECT_EQ(nuevo->decimales, 3);
  EXPECT_EQ(nuevo->color, 0x123456);
  EXPECT_EQ(nuevo->x2, -100);
  EXPECT_EQ(nuevo->medida, MEDIDA_LONGITUD);
  // Nothing the pointer found still names the freed record.
  for (size_t i = 0; g_candidatos[i]; ++i) EXPECT_NE(g_candidatos[i], static_cast<elem*>(c));
  EXPECT_EQ(g_un_candidato, 0);
  guardar_y_releer("zolt_calc_punto.ZLT");
  // One undo brings the old calculation back.
  v->ActivarDocumento(d, 1);
  v->Deshacer();
  ASSERT_EQ(d->ultimo->tipo, TIPO_PUNTO_CON_COORDENADAS);
  EXPECT_EQ(static_cast<funcion*>(d->ultimo->padre1)->expresion, "a*1");
}

TEST_F(BarraCalculo, ElQueColoreaASuAscendienteSeQuedaDelante) {
  elem* pp = punto(-300, 200);
  elem* q = punto(-100, 200);
  elem* dist = crear(TIPO_DISTANCIA_PUNTO_PUNTO, pp, q);
  dist->param2 = ETIQUETA_SUELTA;
  dist->x2 = -200;
  dist->y2 = 150;
  funcion* c = calculo("2*a", {dist}, -100, -100);
  pp->origen_color = c;
  v->Redibujar();
  editar(c);
  EXPECT_TRUE(pp->marca && dist->marca);
  escribir("3*a");
  intro();
  elem* nuevo = barra()->elemento_editado;
  ASSERT_NE(nuevo, nullptr);
  EXPECT_EQ(pp->origen_color, nuevo);
  EXPECT_EQ(lista(), (std::vector<elem*>{pp, q, dist, nuevo}));
  EXPECT_TRUE(orden_valido(d));
  EXPECT_NEAR(nuevo->x1, 15.0, 1e-9);
  guardar_y_releer("zolt_calc_ascendiente.ZLT");
}

TEST_F(BarraCalculo, ElQueLoColoreaSeMueveDetras) {
  elem* a = distancia(-300, 200, -100, 200, -200, 150);
  funcion* c = calculo("a", {a}, -100, -100);
  funcion* n = calculo("2*a", {c}, 100, -100);
  elem* tras = punto(50, 50);
  c->origen_color = n;
  c->esquema_color = 1;
  // A number whose kind the user chose, after the edited one: it keeps it.
  elem* elegida = distancia(0, -200, 40, -200, 0, -250);
  elegida->medida = MEDIDA_NINGUNA;
  v->Redibujar();
  editar(c);
  EXPECT_TRUE(n->marca);
  escribir("a*a");
  intro();
  elem* nuevo = barra()->elemento_editado;
  ASSERT_NE(nuevo, nullptr);
  EXPECT_EQ(nuevo->origen_color, static_cast<elem*>(n));
  EXPECT_EQ(nuevo->esquema_color, 1);
  EXPECT_EQ(n->operandos[0], nuevo);
  const std::vector<elem*> l = lista();
  ASSERT_GE(l.size(), 3u);
  EXPECT_EQ(l[l.size() - 2], nuevo);
  EXPECT_EQ(l.back(), static_cast<elem*>(n));
  EXPECT_TRUE(orden_valido(d));
  // Its unit follows the new expression, and so does the calculation on it; the rest keep theirs.
  EXPECT_EQ(nuevo->medida, MEDIDA_AREA);
  EXPECT_EQ(n->medida, MEDIDA_AREA);
  EXPECT_EQ(elegida->medida, MEDIDA_NINGUNA);
  // What stood between them stays where it was.
  EXPECT_LT(std::find(l.begin(), l.end(), tras), std::find(l.begin(), l.end(), nuevo));
  guardar_y_releer("zolt_calc_coloreado.ZLT");
}

TEST_F(BarraCalculo, FuncionEditadaConSuEtiqueta) {
  v->B_N_funcionClick();
  escribir("x+1");
  intro();
  ASSERT_EQ(g_resultado_arrastrable, 1);
  const QPoint en(30, 10);
  QTest::mousePress(barra()->windowHandle(), Qt::LeftButton, {},
                    barra()->Ed_result->mapTo(barra(), en));
  const QPoint suelta = v->Cliente()->mapTo(v, cliente(100, 100));
  QTest::mouseRelease(v->windowHandle(), Qt::LeftButton, {}, suelta);
  ASSERT_EQ(d->ultimo->tipo, TIPO_NOMBRE);
  auto* f = static_cast<funcion*>(d->ultimo->padre1);
  ASSERT_EQ(f->tipo, TIPO_FUNCION);
  EXPECT_EQ(f->etiqueta, d->ultimo);
  EXPECT_EQ(static_cast<nombre*>(f->etiqueta)->texto, "f(x)=x+1");
  EXPECT_EQ(f->param1, FUNCION_Y_DE_X);
  // Edited in its kind: the label follows the new expression.
  v->SeleccionarHerramienta(HERR_MOVER, v->Sel);
  g_candidatos[0] = f;
  g_candidatos[1] = nullptr;
  g_un_candidato = 1;
  v->FormDblClick();
  ASSERT_EQ(barra()->elemento_editado, f);
  EXPECT_EQ(v->herramienta, HERR_FUNCION);
  EXPECT_EQ(expr()->text(), "x+1");
  escribir("x*x");
  intro();
  auto* g = static_cast<funcion*>(barra()->elemento_editado);
  ASSERT_NE(g, f);
  ASSERT_NE(g->etiqueta, nullptr);
  EXPECT_EQ(g->etiqueta->padre1, g);
  EXPECT_EQ(static_cast<nombre*>(g->etiqueta)->texto, "f(x)=x\xC2\xB7x");
  EXPECT_EQ(barra()->Ed_result->text(), "f(x)=x*x");
  EXPECT_TRUE(orden_valido(d));
}

TEST_F(BarraCalculo, ExpresionGuardadaLargaSeMuestraEnteraYSeRechaza) {
  elem* a = distancia(-300, 200, -100, 200, -200, 150);
  funcion* c = calculo("a+1", {a}, -100, -100);
  // A file's text, blanks included, past what the box lets one type.
  std::string largo = "a";
  while (largo.size() < 118) largo += " + 1";
  c->expresion = largo;
  editar(c);
  EXPECT_EQ(expr()->text().toStdString(), largo);
  std::vector<mensaje_mostrado> vistos;
  anotar_mensajes(vistos);
  intro();
  ASSERT_EQ(vistos.size(), 1u);
  EXPECT_EQ(vistos[0].texto, texto_mensaje(1017));
  // The element stays as it was.
  EXPECT_EQ(barra()->elemento_editado, static_cast<elem*>(c));
  EXPECT_EQ(c->expresion, largo);
  // Typing does not lengthen it; shortening it under the limit lets it through.
  const int n = int(expr()->text().size());
  expr()->end(false);
  QTest::keyClicks(expr(), "9");
  EXPECT_EQ(expr()->text().size(), n);
  escribir("a+2");
  vistos.clear();
  intro();
  EXPECT_TRUE(vistos.empty());
  EXPECT_NE(barra()->elemento_editado, static_cast<elem*>(c));
  EXPECT_EQ(expr()->maxLength(), 100);
}

TEST_F(BarraCalculo, ArrastreDelResultadoConElRatonReal) {
  elem* a = distancia(-300, 200, -100, 200, -200, 150);
  QTest::mouseClick(v->B_N_calcular, Qt::LeftButton);
  g_operandos_calculo[0] = a;
  escribir("a+2");
  intro();
  ASSERT_EQ(barra()->Ed_result->text(), "7.0000");
  const int n = cuantos();
  const QPoint en_lienzo = v->Cliente()->mapFromGlobal(barra()->Ed_result->mapToGlobal(QPoint(40, 12)));
  const punto_pantalla o = v->ObtenerOrigenLienzo();
  const punto_mundo presion = pantalla_a_mundo(en_lienzo.x() - o.x, en_lienzo.y() - o.y);
  // The press on the result, through the window system as a user's: the bar hides under it.
  QTest::mousePress(barra()->windowHandle(), Qt::LeftButton, {},
                    barra()->Ed_result->mapTo(barra(), QPoint(40, 12)));
  ASSERT_EQ(cuantos(), n + 1);
  elem* e = d->ultimo;
  EXPECT_EQ(e->tipo, TIPO_CALCULO);
  EXPECT_FALSE(barra()->isVisible());
  EXPECT_EQ(v->ver_calculadora, 0);
  EXPECT_EQ(v->herramienta, HERR_MOVER);
  EXPECT_EQ(g_arrastrando, 1);
  // Moves and the release reach the plane though the press was elsewhere.
  const double x0 = e->x2, y0 = e->y2;
  for (int i = 1; i <= 4; ++i)
    QTest::mouseMove(v->windowHandle(), v->Cliente()->mapTo(v, cliente(-50.0 * i, 25.0 * i)));
  QTest::mouseRelease(v->windowHandle(), Qt::LeftButton, {},
                      v->Cliente()->mapTo(v, cliente(-200, 100)));
  EXPECT_EQ(g_arrastrando, 0);
  EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
  // The label went with the pointer, from the press to the release.
  EXPECT_NEAR(e->x2 - x0, -200 - presion.x, 2 * g_escala_dibujo);
  EXPECT_NEAR(e->y2 - y0, 100 - presion.y, 2 * g_escala_dibujo);
  EXPECT_NEAR(e->x1, 7.0, 1e-9);
  EXPECT_EQ(static_cast<funcion*>(e)->expresion, "a+2");
  // One undo takes the new calculation away.
  v->Deshacer();
  EXPECT_EQ(cuantos(), n);

  // A parameter takes the result as its value and a range about it.
  v->B_N_parametroClick();
  escribir("-2.5");
  intro();
  QTest::mousePress(barra()->windowHandle(), Qt::LeftButton, {},
                    barra()->Ed_result->mapTo(barra(), QPoint(40, 12)));
  QTest::mouseRelease(v->windowHandle(), Qt::LeftButton, {}, v->Cliente()->mapTo(v, cliente(0, 0)));
  ASSERT_EQ(d->ultimo->tipo, TIPO_PARAMETRO);
  EXPECT_EQ(d->ultimo->x1, -2.5);
  EXPECT_EQ(static_cast<parametro*>(d->ultimo)->minimo, -12);
  EXPECT_EQ(static_cast<parametro*>(d->ultimo)->maximo, 7);

  // Nothing to drag: a press creates nothing.
  v->CalcularClick();
  escribir("1+");
  fijar_respondedor_mensajes([](const mensaje_mostrado&) { return RESPUESTA_ACEPTAR; });
  intro();
  const int m = cuantos();
  QTest::mouseClick(barra()->Ed_result, Qt::LeftButton);
  EXPECT_EQ(cuantos(), m);
  EXPECT_TRUE(barra()->isVisible());
}

TEST_F(BarraCalculo, SupryCtrlZEditanElTextoMientrasEstaActiva) {
  v->GuardarParaDeshacer();
  punto(0, 0);
  v->CalcularClick();
  barra()->activateWindow();
  // Activation comes through the window system's queue.
  for (int i = 0; i < 100 && QApplication::activeWindow() != barra(); ++i) QTest::qWait(10);
  ASSERT_EQ(QApplication::activeWindow(), barra());
  EXPECT_TRUE(v->M_ElimSel->Atajo().isEmpty());
  EXPECT_TRUE(v->M_undo->Atajo().isEmpty());
  const int n = cuantos();
  escribir("12+3");
  expr()->setCursorPosition(1);
  QTest::keyClick(expr(), Qt::Key_Delete);
  EXPECT_EQ(expr()->text(), "1+3");
  QTest::keyClick(expr(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(expr()->text(), "12+3");
  // Nor from a button of the bar does the key undo the construction.
  barra()->B_sen->setFocus();
  QTest::keyClick(barra()->B_sen, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(cuantos(), n);
  // Closed, the keys are the menu's again.
  QTest::keyClick(expr(), Qt::Key_Escape);
  EXPECT_EQ(v->M_ElimSel->Atajo(), QKeySequence(Qt::Key_Delete));
  EXPECT_EQ(v->M_undo->Atajo(), QKeySequence(Qt::CTRL | Qt::Key_Z));
}

TEST_F(BarraCalculo, UnArchivoConMasOperandosDeLosQueCabenSeEditaSinDesbordar) {
  elem* a = distancia(-300, 200, -100, 200, -200, 150);
  funcion* c = calculo("a+1", {a}, -100, -100);
  // As a file may hold it: 30 measures and 120 functions behind the one the text names.
  for (int i = 1; i < 30; ++i) c->operandos.push_back(a);
  elem* f = nullptr;
  {
    g_tipo_funcion_calc = FUNCION_Y_DE_X;
    std::vector<double> tabla;
    ASSERT_EQ(compilar_expresion("x", 0, 0, FUNCION_Y_DE_X, g_postfijo_calculo, tabla), 1);
    expr()->setText("x");
    f = crear(TIPO_FUNCION);
    expr()->clear();
  }
  for (int i = 0; i < 120; ++i) c->operandos.push_back(f);
  c->num_medidas = 30;
  c->num_operandos = 150;
  c->ids_operandos.assign(c->operandos.size(), -1);
  editar(c);
  EXPECT_EQ(contar_lista(g_operandos_calculo), MAX_OPERANDOS_CALCULO);
  EXPECT_EQ(contar_lista(g_funciones_calculo), MAX_FUNCIONES_CALCULO);
  EXPECT_EQ(expr()->text(), "a+1");
  escribir("a+2");
  intro();
  auto* nuevo = static_cast<funcion*>(barra()->elemento_editado);
  ASSERT_NE(nuevo, static_cast<elem*>(c));
  EXPECT_EQ(nuevo->num_medidas, MAX_OPERANDOS_CALCULO);
  EXPECT_NEAR(nuevo->x1, 7.0, 1e-9);
  EXPECT_TRUE(orden_valido(d));
}
