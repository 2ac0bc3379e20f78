// The steps of the transformation, checker, measure and special tools, by clicks on the
// offscreen main window, with the dialogs answered by their hooks.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "model/archivo.h"
#include "model/comprobacion.h"
#include "model/compuestas.h"
#include "model/dependencias.h"
#include "model/expresiones.h"
#include "model/herramientas.h"
#include "model/imagen.h"
#include "model/macros.h"
#include "model/puntos_interseccion.h"
#include "platform/boton_rapido.h"
#include "platform/lienzo_qimage.h"
#include "tests/comun/ventana_prueba.h"
#include "view/deteccion.h"
#include "windows/TEXTO.h"
#include "windows/animac.h"
#include "windows/calc.h"
#include "windows/fcolpar.h"

namespace {

// The base of the click scripts: A(-200, 0), B(-100, 0), the segment AB; a line through
// (-200, -100) and (-100, -100); circles of radius 50 about (100, 0) and (150, 0), which cross
// at (125, +-43.3); two numbers (the segment's length, labelled at (-60, -150), and the
// circle's length, labelled at (40, -150)).
class Pasos : public VentanaDePrueba {
 protected:
  // Puts the scene of the class comment in place and may be called many times in one test. The
  // hooks come first, so nothing later can wait for an answer. A test that expects a message, a
  // chooser or a window must set its own hook after this call, or the one set here fails it.
  void base() {
    // Nothing here may block on a window: an unexpected one fails the test.
    fijar_respondedor_menu([](const MenuEmergente& m) {
      ADD_FAILURE() << "chooser with " << m.Elementos().size() << " entries";
      return -1;
    });
    fijar_respondedor_mensajes([](const mensaje_mostrado& m) {
      ADD_FAILURE() << "message " << m.texto;
      return 1;
    });
    fijar_respondedor_modal([](QDialog&) {
      ADD_FAILURE() << "modal window";
      // 2 stands for a cancelled window; the text and colour tests return 1 to accept.
      return 2;
    });
    fijar_respondedor_abrir([](const dialogo_abrir&, std::string&) {
      ADD_FAILURE() << "open dialog";
      return 0;
    });
    // The old elements go first, so the pointers kept from an earlier call are dead until they are
    // assigned again below.
    vaciar_lista_elementos(d->primero, d->ultimo);
    v->SeleccionarHerramienta(HERR_MOVER, v->Sel);
    a = punto(-200, 0);
    b = punto(-100, 0);
    s = crear(TIPO_SEGMENTO, a, b);
    // The two helper points enter the list before the line itself, so parents stand before what
    // depends on them.
    l = crear(TIPO_RECTA_DOS_PUNTOS, punto(-200, -100), punto(-100, -100));
    c1 = crear(TIPO_CIRCUNF_CENTRO_PUNTO, punto(100, 0), punto(150, 0));
    // Its centre is a point of its own at (150, 0), the same place as the point that gives c1 its
    // radius.
    c2 = crear(TIPO_CIRCUNF_CENTRO_PUNTO, punto(150, 0), punto(200, 0));
    n1 = numero_suelto(TIPO_LONGITUD_SEGMENTO, s, -60, -150);
    n2 = numero_suelto(TIPO_LONGITUD_CIRCUNF, c1, 40, -150);
    // Redrawing recalculates the elements from their parents, so the clicks that follow meet them
    // at their final places.
    v->Redibujar();
  }
  // A measure whose label is loose, so it stays where the scripts click it.
  elem* numero_suelto(int32_t tipo, elem* padre, double x, double y) {
    // The position is given to the creation and again in x2 and y2, which hold the place of a
    // loose label.
    elem* e = crear(tipo, padre, nullptr, nullptr, 0, 0, x, y);
    e->param2 = ETIQUETA_SUELTA;
    e->x2 = x;
    e->y2 = y;
    return e;
  }
  std::vector<int> hechos(int desde) const {
    // The types of the elements added after the first desde ones. If the list has become shorter
    // than that, the bound gives an empty result and not a range past the end.
    const std::vector<int> t = tipos();
    return std::vector<int>(t.begin() + std::min<size_t>(size_t(desde), t.size()), t.end());
  }
  elem* ultimo() const { return d->ultimo; }

  // Plain pointers into the document's list, null until base() sets them. A test that merges or
  // deletes elements must not use the ones it removed.
  elem *a = nullptr, *b = nullptr, *s = nullptr, *l = nullptr, *c1 = nullptr, *c2 = nullptr,
       *n1 = nullptr, *n2 = nullptr;
};

// The crossing is at x = 125, halfway between the centres, and y is the root of 50² - 25², about
// 43.3. The number clicks fall 5 right of and 4 below the label's corner, so they land on its
// text.
const punto_mundo A{-200, 0}, B{-100, 0}, C1{100, 0}, nada{0, 150}, sobre_s{-150, 0},
    sobre_l{-150, -100}, sobre_c1{100, 50}, cruce{125, 43.3}, num1{-55, -154}, num2{45, -154};

TEST_F(Pasos, GuionesDeClicPorHerramienta) {
  struct caso {
    const char* nombre;
    int herramienta;
    std::vector<punto_mundo> clics;
    // Types in the order of making, with whatever the tool had to add first. Axes on nothing give
    // {0, 39} but on an existing point {39}, so the 0 is the origin made for them.
    std::vector<int> hechos;
    int despues;  // the tool current afterwards; -1 the same
  };
  // Cases with an empty result stop halfway or click where the tool accepts nothing. The inversion
  // appears twice because its two inputs may come in either order.
  const caso casos[] = {
      {"simetria central de un segmento", HERR_SIMETRIA_CENTRAL, {sobre_s, C1}, {3, 3, 13}, -1},
      {"simetria central sin centro aun", HERR_SIMETRIA_CENTRAL, {sobre_s, nada}, {}, -1},
      {"simetria axial de un punto", HERR_SIMETRIA_AXIAL, {C1, sobre_s}, {22}, -1},
      {"simetria axial de una circunferencia",
       HERR_SIMETRIA_AXIAL,
       {sobre_c1, sobre_l},
       {22, 22, 17},
       -1},
      {"traslacion", HERR_TRASLACION, {C1, A, B}, {23}, -1},
      {"giro", HERR_GIRO, {C1, A, num1}, {24}, -1},
      {"homotecia de la recta", HERR_HOMOTECIA, {sobre_l, A, num2}, {25, 25, 6}, -1},
      {"inversion circunferencia y punto", HERR_INVERSION, {sobre_c1, A}, {26}, -1},
      {"inversion punto y circunferencia", HERR_INVERSION, {A, sobre_c1}, {26}, -1},
      {"paralelismo", HERR_COMPROBAR_PARALELISMO, {sobre_s, sobre_l}, {50}, HERR_MOVER},
      {"perpendicularidad", HERR_COMPROBAR_PERPENDICULARIDAD, {sobre_s, sobre_l}, {51}, HERR_MOVER},
      {"pertenencia", HERR_COMPROBAR_PERTENENCIA, {A, sobre_s}, {52}, HERR_MOVER},
      {"equidistancia", HERR_COMPROBAR_EQUIDISTANCIA, {A, B, C1}, {53}, HERR_MOVER},
      {"punto desplazado con guia punto", HERR_PUNTO_DESPLAZADO, {C1, A, num1}, {27}, -1},
      {"punto desplazado sin ligar a la recta", HERR_PUNTO_DESPLAZADO, {C1, sobre_l, num1}, {}, -1},
      {"punto desplazado sobre su circunferencia",
       HERR_PUNTO_DESPLAZADO,
       {{200, 0}, {150, 50}, num1},
       {27},
       -1},
      {"punto desplazado con guia en un cruce",
       HERR_PUNTO_DESPLAZADO,
       {C1, cruce, num1},
       {2, 27},
       -1},
      {"punto con coordenadas crea ejes",
       HERR_PUNTO_CON_COORDENADAS,
       {num1, num2},
       {0, 39, 49},
       -1},
      {"longitud de un segmento", HERR_LONGITUD_DISTANCIA, {sobre_s}, {30}, -1},
      {"longitud de una circunferencia", HERR_LONGITUD_DISTANCIA, {sobre_c1}, {31}, -1},
      {"distancia entre puntos", HERR_LONGITUD_DISTANCIA, {A, C1}, {28}, -1},
      {"distancia a una recta", HERR_LONGITUD_DISTANCIA, {C1, sobre_l}, {29}, -1},
      {"angulo de tres puntos", HERR_MEDIR_ANGULO, {A, B, C1}, {36}, -1},
      {"area", HERR_AREA, {sobre_c1}, {34}, -1},
      {"pendiente", HERR_PENDIENTE, {sobre_l}, {56}, -1},
      {"ejes en la nada", HERR_EJES, {nada}, {0, 39}, -1},
      {"ejes en un punto", HERR_EJES, {A}, {39}, -1},
      {"ecuacion de una circunferencia", HERR_ECUACION_COORDENADAS, {sobre_c1}, {0, 39, 46}, -1},
      {"coordenadas de un punto", HERR_ECUACION_COORDENADAS, {A}, {0, 39, 42}, -1},
      {"coordenadas de un cruce ofrecido", HERR_ECUACION_COORDENADAS, {cruce}, {2, 0, 39, 42}, -1},
      {"tabla de dos columnas", HERR_TABLA, {num1, num2, nada}, {38}, -1},
      {"tabla sin columnas", HERR_TABLA, {nada}, {}, -1},
      {"boton de un elemento", HERR_BOTON_OCULTAR_VER, {A, nada}, {66}, -1},
      {"boton sin elementos", HERR_BOTON_OCULTAR_VER, {nada}, {}, -1},
      {"punto en el cruce de dos circunferencias", HERR_PUNTO, {cruce}, {2}, -1},
  };
  for (const caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    base();
    const int n_base = cuantos();
    // Kept to compare with the undo: the types in order tell whether the document is as it was,
    // whichever records hold it.
    const std::vector<int> tipos_base = tipos();
    v->SeleccionarHerramienta(c.herramienta, nullptr);
    for (punto_mundo p : c.clics) clic(p.x, p.y);
    EXPECT_EQ(hechos(n_base), c.hechos);
    // Construction and measuring tools stay current for the next element, while the checkers go
    // back to the move tool.
    EXPECT_EQ(v->herramienta, c.despues < 0 ? c.herramienta : c.despues);
    // A finished construction must drop its picks. An unfinished one may rightly still hold them,
    // so it is not checked.
    if (!c.hechos.empty()) {
      EXPECT_EQ(g_num_elegidos, 0);
    }
    // Nothing made refers to the scratch record of an offer, or to anything outside the list.
    const registros_vivos vivos;
    for (elem* e = d->primero; e; e = e->siguiente)
      para_cada_referencia(e, [&](elem* r) { EXPECT_TRUE(vivos.contiene(r)) << e->tipo; });
    // One undo takes the whole sequence away.
    if (!c.hechos.empty()) {
      v->Deshacer();
      EXPECT_EQ(tipos(), tipos_base);
    }
  }
}

TEST_F(Pasos, CuadriculaYFuncionSobreLosEjes) {
  base();
  // The origin of the axes. The click at (0, -200) is 300 to its right, on the horizontal axis and
  // far from the origin point.
  elem* o = punto(-300, -200);
  crear(TIPO_EJES, o);
  const int n = cuantos();
  v->SeleccionarHerramienta(HERR_CUADRICULA, nullptr);
  clic(0, -200);
  EXPECT_EQ(hechos(n), (std::vector<int>{61}));
}

TEST_F(Pasos, ComprobadorArrastradoYUnDeshacer) {
  base();
  const int n = cuantos();
  v->SeleccionarHerramienta(HERR_COMPROBAR_ALINEACION, nullptr);
  clic(A.x, A.y);
  clic(B.x, B.y);
  // The third click is split into its parts because the checker is made on the press and its label
  // is dragged until the release.
  mover(C1.x, C1.y);
  pulsar(C1.x, C1.y);
  ASSERT_EQ(ultimo()->tipo, TIPO_COMPROBADOR_ALINEACION);
  EXPECT_EQ(v->herramienta, HERR_MOVER);
  EXPECT_TRUE(v->Sel->Down());
  EXPECT_EQ(g_arrastrando, 1);
  // The label follows the pointer while the button is held.
  mover(C1.x + 40, C1.y + 30);
  soltar(C1.x + 40, C1.y + 30);
  // The label ends at (140, 30). The margin of 1.5 allows for the rounding of positions to pixels.
  EXPECT_NEAR(ultimo()->x2, C1.x + 40, 1.5);
  EXPECT_NEAR(ultimo()->y2, C1.y + 30, 1.5);
  // One undo takes away the checker together with the drag of its label.
  v->Deshacer();
  EXPECT_EQ(cuantos(), n - 0);
  EXPECT_NE(ultimo()->tipo, TIPO_COMPROBADOR_ALINEACION);
}

TEST_F(Pasos, ComprobadorDesdeElSelectorSeQuedaEnElClic) {
  base();
  v->SeleccionarHerramienta(HERR_COMPROBAR_PERTENENCIA, nullptr);
  clic(A.x, A.y);
  // On the centre of c1 both circles... the chooser picks the circle c1 there.
  fijar_respondedor_menu([](const MenuEmergente& m) {
    for (size_t i = 0; i < m.Elementos().size(); ++i) return int(i);
    return -1;
  });
  // The move comes before the candidates are set by hand, as it does its own detection and would
  // overwrite them.
  mover(sobre_c1.x, sobre_c1.y);
  g_un_candidato = 0;
  g_varios_candidatos = 1;
  g_candidatos[0] = c1;
  g_candidatos[1] = s;
  // The list ends with a null and also has a count; both must agree.
  g_candidatos[2] = nullptr;
  g_num_candidatos = 2;
  pulsar(sobre_c1.x, sobre_c1.y);
  ASSERT_EQ(ultimo()->tipo, TIPO_COMPROBADOR_PERTENENCIA);
  // Picked through the chooser, the checker does not go on to a drag, so its label stays at the
  // click.
  EXPECT_EQ(g_arrastrando, 0);
  EXPECT_NEAR(ultimo()->x2, sobre_c1.x, 1.5);
}

TEST_F(Pasos, EcuacionConEjesNuevosSeDeshaceEnUnaVez) {
  base();
  const std::vector<int> antes = tipos();
  v->SeleccionarHerramienta(HERR_ECUACION_COORDENADAS, nullptr);
  clic(sobre_c1.x, sobre_c1.y);
  // An origin point, the axes and the equation: three elements from one click, which the single
  // undo below has to remove together.
  ASSERT_EQ(hechos(int(antes.size())), (std::vector<int>{0, 39, 46}));
  v->Deshacer();
  EXPECT_EQ(tipos(), antes);
}

TEST_F(Pasos, TablaUnaFilaPorCambioYNuncaComoColumna) {
  base();
  v->SeleccionarHerramienta(HERR_TABLA, nullptr);
  clic(num1.x, num1.y);
  clic(nada.x, nada.y);
  ASSERT_EQ(ultimo()->tipo, TIPO_TABLA);
  auto* t = static_cast<tabla*>(ultimo());
  // A little right of and below the table's corner, so that the click lands on the table.
  const punto_mundo sobre_t{t->x2 + 3, t->y2 - 3};
  // Rows belong to the table and are not elements, so this count must hold to the end of the test.
  const int n = cuantos();
  // Twice on the unchanged table adds one row only.
  clic(sobre_t.x, sobre_t.y);
  clic(sobre_t.x, sobre_t.y);
  EXPECT_EQ(t->num_filas, 1);
  EXPECT_EQ(g_num_elegidos, 0);
  // A click on nothing afterwards makes nothing: the table was never taken as a column.
  clic(nada.x + 100, nada.y);
  EXPECT_EQ(cuantos(), n);
  // A changed value adds a row, up to 100.
  for (int i = 0; i < 120; ++i) {
    // Moves B one unit further each time, so the measured length goes 101, 102 and so on and no
    // two rows are alike.
    b->x1 = -100 + i + 1;
    v->Redibujar();
    clic(sobre_t.x, sobre_t.y);
  }
  // One row from before and 120 changes would make 121; the table stops at 100.
  EXPECT_EQ(t->num_filas, 100);
  EXPECT_EQ(cuantos(), n);
}

TEST_F(Pasos, LimitesDeTrazasYOperandos) {
  base();
  // 101 points: the 101st trace is refused.
  std::vector<elem*> p;
  // Rows of 20 points, 20 units apart, so that no click can take a neighbour. The last one, number
  // 100 counting from 0, stands alone at (-350, 250).
  for (int i = 0; i < 101; ++i) p.push_back(punto(-350 + 20 * (i % 20), 150 + 20 * (i / 20)));
  v->SeleccionarHerramienta(HERR_TRAZA, nullptr);
  for (elem* e : p) clic(e->x1, e->y1);
  EXPECT_EQ(contar_lista(d->trazas), 100);
  // -1 means not found: the last point was refused and no earlier one was pushed out.
  EXPECT_EQ(buscar_en_lista(p[100], d->trazas), -1);
  // A traced element clicked again stops being traced.
  clic(p[0]->x1, p[0]->y1);
  EXPECT_EQ(buscar_en_lista(p[0], d->trazas), -1);

  // 23 numbers: the 23rd letter is refused; a listed number reuses its letter.
  std::vector<elem*> nums;
  for (int i = 0; i < 23; ++i) {
    nums.push_back(
        numero_suelto(TIPO_LONGITUD_SEGMENTO, s, -350 + 90 * (i % 6), -180 - 25 * (i / 6)));
  }
  v->Redibujar();
  v->CalcularClick();
  for (elem* e : nums) clic(e->x2 + 3, e->y2 - 3);
  EXPECT_EQ(contar_lista(g_operandos_calculo), 22);
  // The 22 letters leave out r, w, x and y. The refused number adds nothing to the text either.
  EXPECT_EQ(v->V_calc->Ed_expr->text(), "abcdefghijklmnopqstuvz");
  // The third number already has the letter c, so the click writes c again and takes no new place.
  clic(nums[2]->x2 + 3, nums[2]->y2 - 3);
  EXPECT_TRUE(v->V_calc->Ed_expr->text().endsWith('c'));
  // The focus is back in the expression after the click, so that typing can go on.
  EXPECT_EQ(v->V_calc->focusWidget(), v->V_calc->Ed_expr);
}

TEST_F(Pasos, CienFuncionesComoMucho) {
  base();
  std::vector<elem*> f;
  // These records belong to no document, so the test has to release them itself.
  for (int i = 0; i < 100; ++i) f.push_back(reservar_por_tipo(TIPO_FUNCION));
  // The list stands as the calculator would keep it; the 100th function is refused.
  for (int i = 0; i < 99; ++i) anadir_a_lista(f[size_t(i)], g_funciones_calculo);
  EXPECT_EQ(anadir_a_lista(f[99], g_funciones_calculo), 0);
  EXPECT_EQ(contar_lista(g_funciones_calculo), 99);
  // The global list is emptied before the records are released, so that it never holds pointers to
  // freed memory.
  g_funciones_calculo.fill(nullptr);
  for (elem* e : f) liberar_elemento(e);
}

TEST_F(Pasos, LigarPuntoLibreFusionYRechazo) {
  base();
  elem* sobre = crear(TIPO_PUNTO_EN_ELEMENTO, c1, nullptr, nullptr, 0, 0, 0, 1.0);
  v->Redibujar();
  v->B_redefpunClick();
  // A point on a circle freed at a click on nothing.
  clic(sobre->x1, sobre->y1);
  clic(nada.x, nada.y);
  // The same record changes its type in place, so its pointer stays good; it loses its parent and
  // moves to the click.
  EXPECT_EQ(sobre->tipo, TIPO_PUNTO_LIBRE);
  EXPECT_EQ(sobre->padre1, nullptr);
  EXPECT_NEAR(sobre->x1, nada.x, 1.5);
  // A merged into C1's centre: the segment follows, A is gone.
  elem* centro = c1->padre1;
  const int n = cuantos();
  clic(A.x, A.y);
  clic(C1.x, C1.y);
  // The picked point disappears into the one clicked second, and what was built on it takes the
  // other as its parent.
  EXPECT_EQ(cuantos(), n - 1);
  EXPECT_EQ(s->padre1, centro);
  // Re-binding a point onto something built on it is refused and it stays picked.
  std::vector<mensaje_mostrado> vistos;
  // A message is expected from here on, so the failing hook of base() is replaced.
  anotar_mensajes(vistos);
  clic(B.x, B.y);
  // Since the merge the segment runs from (100, 0) to B at (-100, 0), so (0, 0) lies on it. B is
  // one of its ends and would come to depend on itself.
  clic(0, 0);  // on the segment, now from C1's centre to B
  ASSERT_EQ(vistos.size(), 1u);
  EXPECT_EQ(vistos[0].texto, "Redefinición no válida");
  EXPECT_EQ(g_num_elegidos, 1);
  EXPECT_EQ(g_elegidos[0], b);
}

TEST_F(Pasos, AnimarFusionarYMostrarLaBarraSinRestos) {
  base();
  elem* sobre = crear(TIPO_PUNTO_EN_ELEMENTO, c1, nullptr, nullptr, 0, 0, 0, 1.0);
  v->Redibujar();
  v->B_animClick();
  // The animation tool takes the point and fills the list of the animation bar for it.
  clic(sobre->x1, sobre->y1);
  ASSERT_EQ(v->V_animac->elemento_actual, sobre);
  EXPECT_GT(v->V_animac->CB->count(), 0);
  v->B_redefpunClick();
  clic(sobre->x1, sobre->y1);
  // The second click merges the animated point into B, so its record is removed while the bar
  // still shows it.
  clic(B.x, B.y);
  // The animated point is gone: nothing outside the list names it any more.
  EXPECT_EQ(v->V_animac->elemento_actual, nullptr);
  EXPECT_EQ(buscar_animado(sobre, d->animaciones), -1);
  // Showing the bar again and moving over the canvas would use any reference left to the removed
  // point.
  v->B_animClick();
  mover(0, 0);
}

TEST_F(Pasos, MacroDosVecesUnDeshacerQuitaLaSegunda) {
  base();
  // A midpoint macro from its two points.
  elem* m = crear(TIPO_PUNTO_MEDIO, a, b);
  // The lists end with a null, and the spans include it: 3 places for two points and 2 for one
  // result.
  elem* const ini[] = {a, b, nullptr};
  elem* const fin[] = {m, nullptr};
  ASSERT_EQ(
      definir_macro("medio", std::span<elem* const>(ini, 3), std::span<elem* const>(fin, 2), 2), 1);
  v->SeleccionarHerramienta(HERR_MACRO, nullptr);
  // The macro must be chosen before the inputs are restarted, since the inputs to ask for depend
  // on it.
  v->macro_elegida = &d->macros[0];
  v->ReiniciarEntradas();
  const int n = cuantos();
  fijar_respondedor_menu([](const MenuEmergente& m) {
    std::string t;
    // Lists the entries in the failure, so that it shows which elements were found together.
    for (auto& e : m.Elementos()) t += e.texto + "; ";
    ADD_FAILURE() << t;
    return -1;
  });
  clic(C1.x, C1.y);
  clic(200, 0);
  // Both inputs are existing points, so the first run adds the midpoint alone.
  ASSERT_EQ(cuantos(), n + 1);
  clic(nada.x, nada.y);  // a new point, then the second input
  clic(200, 0);
  // The second run adds two elements, the new point and its midpoint: n + 1 + 2. One undo takes
  // away both and leaves the first run.
  ASSERT_EQ(cuantos(), n + 3);
  v->Deshacer();
  EXPECT_EQ(cuantos(), n + 1);
}

TEST_F(Pasos, TextoPorSuVentana) {
  base();
  const int n = cuantos();
  int abiertas = 0;
  QPoint donde;
  fijar_respondedor_modal([&](QDialog& w) {
    auto* t = dynamic_cast<TVTexto*>(&w);
    // Any other window is cancelled; the count of openings below then shows that the text box
    // never came.
    if (!t) return 2;
    ++abiertas;
    // Noted while the window is still open, to be compared with the click afterwards.
    donde = t->pos();
    // The text box shows the font of new texts.
    EXPECT_EQ(t->fuente.tamano, v->fuente_textos.tamano);
    t->FijarLineas({"hola", "mundo"});
    // The first opening is accepted and the second cancelled, though both leave the same lines in
    // the box.
    return abiertas == 1 ? 1 : 2;
  });
  v->B_TextoClick();
  clic(nada.x, nada.y);
  // At the click's screen pixel (well inside the screen here).
  EXPECT_EQ(donde, v->Cliente()->mapToGlobal(cliente(nada.x, nada.y)));
  ASSERT_EQ(cuantos(), n + 1);
  ASSERT_EQ(ultimo()->tipo, TIPO_TEXTO);
  EXPECT_EQ(static_cast<texto*>(ultimo())->lineas, (std::vector<std::string>{"hola", "mundo"}));
  EXPECT_EQ(static_cast<texto*>(ultimo())->fuente_texto->tamano, v->fuente_textos.tamano);
  EXPECT_EQ(v->herramienta, HERR_MOVER);
  // Cancel makes nothing and also returns to the move tool.
  v->B_TextoClick();
  clic(nada.x, nada.y);
  EXPECT_EQ(cuantos(), n + 1);
  EXPECT_EQ(v->herramienta, HERR_MOVER);
  // The pointer to the box's lines is cleared after the window closes, so nothing can reach them
  // later.
  EXPECT_EQ(g_lineas_ventana_texto, nullptr);
}

TEST_F(Pasos, ColorParametricoDeLasCoordenadasYBorrarElNumero) {
  base();
  v->SeleccionarHerramienta(HERR_ECUACION_COORDENADAS, nullptr);
  clic(A.x, A.y);
  elem* co = ultimo();
  ASSERT_EQ(co->tipo, TIPO_COORDENADAS_PUNTO);
  v->Redibujar();
  // Sets the scheme to 40 and accepts, as a user would with the scroll bar.
  fijar_respondedor_modal([](QDialog& w) {
    auto* c = dynamic_cast<TVcolpar*>(&w);
    if (!c) return 2;
    c->SB1->setValue(40);
    return 1;
  });
  v->SeleccionarHerramienta(HERR_COLOR_PARAMETRICO, nullptr);
  auto* partes = static_cast<coordenadas*>(co);
  // The click falls on the x number, which is a record of its own inside the coordinates.
  clic(partes->coord_x->x2 + 3, partes->coord_x->y2 - 3);
  clic(num1.x, num1.y);
  // The owner takes the source, never the part.
  EXPECT_EQ(co->origen_color, n1);
  EXPECT_EQ(co->esquema_color, 40);
  EXPECT_EQ(partes->coord_x->origen_color, nullptr);
  // The number was only the source of the colour, so deleting it clears the reference and leaves
  // the coordinates in place.
  eliminar_elemento(n1);
  EXPECT_EQ(co->origen_color, nullptr);
  v->Redibujar();
  const std::string ruta = (std::filesystem::temp_directory_path() / "zolt_colpar.ZLT").string();
  // Saving and reading back shows that the file needs nothing of the deleted number.
  guardar_y_releer(ruta);
  std::filesystem::remove(ruta);
}

// A graph of x^3 - x on axes at the origin, and a vertical line at x = 0.5 units: they cross
// at (20, -15). The offer there is the locus crossing; a click makes a point of it.
TEST_F(Pasos, PuntoEnElCruceConUnLugar) {
  vaciar_lista_elementos(d->primero, d->ultimo);
  v->SeleccionarHerramienta(HERR_MOVER, v->Sel);
  auto* ej = static_cast<ejes*>(crear(TIPO_EJES, punto(0, 0)));
  // With 40 to the unit, x = 20 is 0.5 units. There the curve gives 0.125 - 0.5 = -0.375, which is
  // -15 on the plane.
  ej->unidad_x = ej->unidad_y = 40;
  auto* fn = static_cast<funcion*>(reservar_por_tipo(TIPO_FUNCION));
  fn->fuente = new tFont{};
  // A function reserved this way is in no list yet, so it is linked by hand: first behind the last
  // element, then as the new last one.
  d->ultimo->siguiente = fn;
  d->ultimo = fn;
  ASSERT_EQ(compilar_en_funcion(*fn, "X^3-X", {}, {}, FUNCION_Y_DE_X), 1);
  auto* g = static_cast<lugar*>(crear(TIPO_REPRESENTACION_FUNCION, fn, ej));
  g->y1 = -2;
  g->x2 = 2;
  elem* r = crear(TIPO_RECTA_DOS_PUNTOS, punto(20, 100), punto(20, 200));
  v->Redibujar();
  const int n = cuantos();
  v->B_PuntoClick();
  // Near the crossing but not on it, so that the offer must find the exact place by itself.
  mover(21, -14);
  ASSERT_EQ(g_num_candidatos, 1);
  ASSERT_EQ(g_candidatos[0]->tipo, TIPO_INTERSECCION);
  EXPECT_EQ(g_candidatos[0]->param1, INTER_LUGAR);
  pulsar(21, -14);
  // The offer was only a scratch record; the press makes one new element from it, with the graph
  // and the line as parents.
  ASSERT_EQ(cuantos(), n + 1);
  elem* p = ultimo();
  EXPECT_EQ(p->tipo, TIPO_PUNTO_INTERSECCION);
  EXPECT_EQ(p->param1, INTER_LUGAR);
  EXPECT_EQ(p->padre1, g);
  EXPECT_EQ(p->padre2, r);
  // The point lands on the crossing and not on the click one unit away, which the margin of 0.1
  // would reject.
  EXPECT_NEAR(p->x1, 20, 0.1);
  EXPECT_NEAR(p->y1, -15, 0.1);
  // Nothing but the graph and the line near: no offer, the click goes on the line.
  mover(20, 60);
  // The list may be empty here, so the type is read only if there is a first candidate.
  EXPECT_NE(g_candidatos[0] ? g_candidatos[0]->tipo : -1, TIPO_INTERSECCION);
}

// ---- Pictures ----

std::vector<uint8_t> bmp_de(int ancho, int alto) {
  // Gives the bytes of a valid picture in one colour; the picture test then spoils single bytes of
  // such files.
  TBitmap b;
  b.ancho = ancho;
  b.alto = alto;
  b.pixeles.assign(size_t(ancho) * size_t(alto), 0x00FF8000);
  return codificar_bmp(b);
}

void escribir(const std::string& ruta, const std::vector<uint8_t>& datos) {
  // An existing file is emptied first, so a shorter picture leaves no rest of a longer one behind.
  std::ofstream f(ruta, std::ios::binary);
  f.write(reinterpret_cast<const char*>(datos.data()), std::streamsize(datos.size()));
}

TEST_F(Pasos, MapaDeBitsCargadoCanceladoOHostil) {
  base();
  const auto dir = std::filesystem::temp_directory_path() / "zolt_bmp_pasos";
  std::filesystem::create_directories(dir);
  const std::string bueno = (dir / "bueno.bmp").string();
  escribir(bueno, bmp_de(4, 3));
  std::vector<uint8_t> cortado = bmp_de(4, 3);
  // The header still promises all the rows, but half of the bytes are gone.
  cortado.resize(cortado.size() / 2);
  std::vector<uint8_t> enorme = bmp_de(1, 1);
  // Width and height far beyond the size cap.
  enorme[18] = enorme[19] = enorme[20] = 0xFF;
  // In a BMP header the width is at byte 18 and the height at 22, low byte first. FF FF FF 7F is
  // 2147483647, so a reader that reserved memory from these numbers would fail.
  enorme[21] = 0x7F;
  enorme[22] = enorme[23] = enorme[24] = 0xFF;
  enorme[25] = 0x7F;
  std::vector<uint8_t> comprimido = bmp_de(4, 3);
  // Byte 30 holds the kind of compression.
  comprimido[30] = 3;  // bit fields
  std::vector<uint8_t> vacio = bmp_de(1, 1);
  vacio[18] = vacio[19] = vacio[20] = vacio[21] = 0;
  // Kept because neither the dialog nor the loading may change the working folder.
  const std::string cwd = std::filesystem::current_path().string();

  struct caso {
    const char* nombre;
    std::vector<uint8_t> datos;  // empty: the dialog is cancelled
    bool hace;
  };
  const caso casos[] = {{"un bmp", bmp_de(4, 3), true},    {"cancelado", {}, false},
                        {"cortado", cortado, false},       {"enorme", enorme, false},
                        {"comprimido", comprimido, false}, {"sin pixeles", vacio, false},
                        {"otro bmp", bmp_de(2, 2), true}};
  std::vector<dialogo_abrir> abiertos;
  for (const caso& k : casos) {
    SCOPED_TRACE(k.nombre);
    const std::string ruta = (dir / "PRUEBA.BMP").string();
    if (!k.datos.empty()) escribir(ruta, k.datos);
    // Set anew for each case, as it refers to that turn's data and path. An empty case returns 0
    // and leaves the name unset.
    fijar_respondedor_abrir([&](const dialogo_abrir& dlg, std::string& r) {
      abiertos.push_back(dlg);
      if (k.datos.empty()) return 0;
      r = ruta;
      return 1;
    });
    std::vector<mensaje_mostrado> vistos;
    anotar_mensajes(vistos);
    const int n = cuantos();
    v->B_inbitmapClick();
    clic(nada.x, nada.y);
    EXPECT_EQ(cuantos(), n + (k.hace ? 1 : 0));
    EXPECT_EQ(std::filesystem::current_path().string(), cwd);
    // A message appears only for a picture that was chosen and could not be loaded; success and
    // cancelling are both silent.
    EXPECT_EQ(vistos.size(), k.hace || k.datos.empty() ? 0u : 1u);
    if (!vistos.empty()) {
      EXPECT_EQ(vistos[0].texto, "No se ha podido cargar la imagen");
    }
    if (k.hace) {
      ASSERT_EQ(ultimo()->tipo, TIPO_BITMAP);
      const TBitmap* img = static_cast<elem_bitmap*>(ultimo())->bitmap;
      EXPECT_GT(img->ancho, 0);
    }
  }
  // A picture that cannot be opened says why, naming the file, and makes nothing.
  ASSERT_EQ(::mkfifo((dir / "TUBO.BMP").c_str(), 0600), 0);
  for (const char* nombre : {"NO_ESTA.BMP", "TUBO.BMP"}) {
    SCOPED_TRACE(nombre);
    const std::string ruta = (dir / nombre).string();
    fijar_respondedor_abrir([&](const dialogo_abrir&, std::string& r) {
      r = ruta;
      return 1;
    });
    std::vector<mensaje_mostrado> vistos;
    anotar_mensajes(vistos);
    const int n = cuantos();
    v->B_inbitmapClick();
    clic(nada.x, nada.y);
    EXPECT_EQ(cuantos(), n);
    ASSERT_EQ(vistos.size(), 1u);
    // The whole path must be in the text; only the part that names the file is fixed here.
    EXPECT_NE(vistos[0].texto.find(ruta), std::string::npos) << vistos[0].texto;
  }
  // Stops the test before the first entry of an empty list is read.
  ASSERT_FALSE(abiertos.empty());
  EXPECT_EQ(abiertos[0].filtro, "BMP|*.BMP|*.*|*.*");
  EXPECT_EQ(abiertos[0].indice_filtro, 1);
  EXPECT_EQ(abiertos[0].directorio_inicial, cwd);
  EXPECT_TRUE(abiertos[0].nombre_archivo.empty());
  // The filter index counts from 1, and small letters match the pattern in capitals.
  EXPECT_TRUE(coincide_con_filtro("BMP|*.BMP|*.*|*.*", 1, "foto.bmp"));
  EXPECT_FALSE(coincide_con_filtro("BMP|*.BMP|*.*|*.*", 1, "foto.png"));
  // The picture saves and reads back.
  guardar_y_releer((dir / "con_imagen.ZLT").string());
  // Removed last, as the saved document above is written in this folder too.
  std::filesystem::remove_all(dir);
}

// ---- Start-up ----

TEST_F(Pasos, LaPrimeraPulsacionSobreUnPuntoLoArrastra) {
  // The fixture's window is replaced by a new one on which no tool has ever been chosen. The
  // fixture's own pointers are set again, since the old document goes with the old window.
  delete v;
  v = new TForm1();
  v->resize(800, 600);
  v->show();
  QApplication::processEvents();
  d = g_doc_actual;
  EXPECT_EQ(v->herramienta, HERR_MOVER);
  // Points can be picked from the start, before any tool has set which classes are accepted.
  EXPECT_EQ(g_clases_aceptadas[CLASE_PUNTO], 1);
  elem* p = punto(20, 20);
  const QPoint c = cliente(20, 20);
  QMouseEvent m(QEvent::MouseMove, QPointF(c), QPointF(v->Cliente()->mapToGlobal(c)), Qt::NoButton,
                Qt::NoButton, Qt::NoModifier);
  // The move comes before the press, because it is the move that finds the point under the
  // pointer.
  QApplication::sendEvent(v->Cliente(), &m);
  QMouseEvent pr(QEvent::MouseButtonPress, QPointF(c), QPointF(v->Cliente()->mapToGlobal(c)),
                 Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(v->Cliente(), &pr);
  EXPECT_EQ(g_arrastrando, 1);
  // The press took the point, so it must not also begin a selection rectangle.
  EXPECT_EQ(v->banda_activa, 0);
  // Runs the delay's handler at once, so that the test does not have to wait for the timer.
  v->TimerRetardoTimer();
  const QPoint c2 = cliente(60, 40);
  // The left button is given as held during this move, which is what makes it a drag.
  QMouseEvent m2(QEvent::MouseMove, QPointF(c2), QPointF(v->Cliente()->mapToGlobal(c2)),
                 Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(v->Cliente(), &m2);
  QMouseEvent r(QEvent::MouseButtonRelease, QPointF(c2), QPointF(v->Cliente()->mapToGlobal(c2)),
                Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(v->Cliente(), &r);
  EXPECT_NEAR(p->x1, 60, 1.5);
  EXPECT_NEAR(p->y1, 40, 1.5);
}

}  // namespace
