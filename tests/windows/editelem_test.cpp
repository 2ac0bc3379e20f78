// The element editor, opened by its real launchers (a right click with the move tool, a click
// with the edit tool) and driven from inside its own modal loop by real Qt events.
#include "windows/EDITELEM.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <set>

#include "model/archivo.h"
#include "model/colores.h"
#include "model/compuestas.h"
#include "model/expresiones.h"
#include "model/medidas.h"
#include "model/posiciones.h"
#include "platform/boton_rapido.h"
#include "platform/lienzo_qimage.h"
#include "tests/comun/fabrica_prueba.h"
#include "tests/comun/ventana_prueba.h"
#include "view/deteccion.h"
#include "view/textos.h"
#include "windows/TEXTO.h"
#include "windows/fcolpar.h"

namespace {

// TColor keeps red in the low byte and blue in the third, so tcolor_de(0, 0, 255) is 0xFF0000.
// Each part must be in 0..255, or its high bits would run into the next channel.
TColor tcolor_de(int r, int g, int b) { return TColor(r) | TColor(g) << 8 | TColor(b) << 16; }

// Fixture shared by the editor tests. editar opens the modal window on a chosen element and runs a
// callback while it is up; the other helpers type into its boxes, build numbers and calculations
// for it, and read back which controls it shows.
class Editor : public VentanaDePrueba {
 protected:
  // Right click on e as the last pointer move found it; `pasos` runs inside the editor's loop.
  // Whatever the steps leave open is cancelled, so a failing step cannot hang the test.
  bool editar(elem* e, const std::function<void(TEdit_elem&)>& pasos,
              int herramienta = HERR_MOVER) {
    // Tells the caller whether the steps ran. Expectations inside a callback are skipped silently
    // when no editor opens, so a test that depends on the opening checks the returned value.
    bool corrio = false;
    // Queued before the click because the click does not return until the editor closes; the zero
    // timer then fires in the editor's own event loop.
    QTimer::singleShot(0, [&] {
      // With no editor open it leaves without touching the captured locals, and corrio stays
      // false.
      if (!Edit_elem) return;
      corrio = true;
      EXPECT_TRUE(Edit_elem->isVisible());
      EXPECT_EQ(v->editor_abierto, 1);
      pasos(*Edit_elem);
      // Edit_elem is tested again because the steps may already have closed the window with OK,
      // Cancel or the close box.
      if (Edit_elem && Edit_elem->isVisible()) Edit_elem->BCancelar->click();
    });
    // The candidate list is filled by hand, ended by nullptr, instead of by a pointer move. That
    // way e is the single candidate even where other elements lie on the same spot.
    g_candidatos[0] = e;
    g_candidatos[1] = nullptr;
    g_num_candidatos = 1;
    g_un_candidato = 1;
    g_varios_candidatos = 0;
    const punto_mundo p = posicion_elemento(e);
    if (herramienta == HERR_EDITAR_ELEMENTO) {
      v->BotEditClick(v->B_editelem);
      // Set again after the tool switch, so the press finds e whatever the switch did to the
      // candidates.
      g_candidatos[0] = e;
      g_un_candidato = 1;
      pulsar(p.x, p.y, BOTON_IZQUIERDO);
    } else {
      pulsar(p.x, p.y, BOTON_DERECHO);
    }
    // The press has returned, so the modal loop is over: the global pointer must be null and the
    // open flag down before the next editor is opened.
    EXPECT_EQ(Edit_elem, nullptr);
    EXPECT_EQ(v->editor_abierto, 0);
    return corrio;
  }
  // Replaces the box's contents with key events rather than setText, so the length limit and the
  // handlers for typing act as they do for a user. An empty texto leaves the box empty.
  static void teclear(QLineEdit* w, const QString& texto) {
    w->setFocus();
    w->selectAll();
    QTest::keyClick(w, Qt::Key_Backspace);
    QTest::keyClicks(w, texto);
  }
  // A free parameter, marked as defined and existing so that calculations can use its value at
  // once.
  elem* numero_libre(double valor) {
    elem* p = crear(TIPO_PARAMETRO);
    p->x1 = valor;
    p->definido = 1;
    p->param1 = VALOR_EXISTE;
    return p;
  }
  // Builds a calculation and links it into the document by hand. The letters of the text stand for
  // the measures in order: with "A*2" and {dist}, A is dist. It gets a font object of its own, so
  // a font change on it does not reach the window's.
  funcion* calculo(const char* texto, std::vector<elem*> medidas) {
    auto* f = static_cast<funcion*>(reservar_por_tipo(TIPO_CALCULO));
    f->fuente = new tFont(v->fuente_numeros);
    f->decimales = 2;
    EXPECT_EQ(compilar_en_funcion(*f, texto, medidas, {}, FUNCION_CALCULO), 1);
    // The list's tail is updated on each insertion, its head just when the list was empty.
    d->ultimo = anadir_al_final(f, d->primero);
    if (!d->primero) d->primero = f;
    // The unit is derived from the operands, so this has to come after the compilation that stores
    // them.
    f->medida = tipo_medida(f);
    v->Redibujar();
    return f;
  }
  // Names of the controls the window would show. isVisibleTo also takes hidden containers between
  // the control and w into account; widgets without an object name are left out.
  static std::set<std::string> visibles(TEdit_elem& w) {
    std::set<std::string> s;
    for (QWidget* c : w.findChildren<QWidget*>())
      if (!c->objectName().isEmpty() && c->isVisibleTo(&w)) s.insert(c->objectName().toStdString());
    return s;
  }
  // A button that is down but hidden for this kind of element is not reported.
  static std::set<std::string> abajo(TEdit_elem& w) {
    std::set<std::string> s;
    for (BotonRapido* b : w.findChildren<BotonRapido*>())
      if (b->Down() && b->isVisibleTo(&w)) s.insert(b->objectName().toStdString());
    return s;
  }
};

bool contiene(const std::set<std::string>& s, const char* n) { return s.count(n) != 0; }

// ---- One window per kind: what shows, the caption, what is down ----

TEST_F(Editor, CadaTipoMuestraSusControles) {
  elem* a = punto(0, 0);
  elem* b = punto(100, 0);
  elem* c = punto(0, 60);
  elem* dist = crear(TIPO_DISTANCIA_PUNTO_PUNTO, a, b);
  elem* ang = crear(TIPO_VALOR_ANGULO, b, a, c);
  funcion* calc = calculo("A*2", {dist});
  elem* ejes = crear(TIPO_EJES, a);
  // The function is compiled before it is linked in, and the graph below takes it as its first
  // parent.
  auto* fn = static_cast<funcion*>(reservar_por_tipo(TIPO_FUNCION));
  ASSERT_EQ(compilar_en_funcion(*fn, "X*X", {}, {}, FUNCION_Y_DE_X), 1);
  d->ultimo = anadir_al_final(fn, d->primero);
  elem* graf = crear(TIPO_REPRESENTACION_FUNCION, fn, ejes);
  elem* tab = pedir_con_entradas(TIPO_TABLA, {dist});
  elem* comp = crear(TIPO_COMPROBADOR_ALINEACION, a, b, c);
  elem* bot = pedir_con_entradas(TIPO_BOTON_OCULTAR_VER, {c});
  TBitmap imagen;
  imagen.ancho = 2;
  imagen.alto = 2;
  imagen.pixeles.assign(4, 0x123456);
  // The picture to insert is passed through a global that points at a local variable. It is set
  // back to null after the two bitmaps are made, so that it does not outlive the local.
  g_bitmap_insertado = &imagen;
  elem* bmp = crear(TIPO_BITMAP, a);
  elem* bmp_suelto = crear(TIPO_BITMAP);
  g_bitmap_insertado = nullptr;
  elem* cua = crear(TIPO_CUADRICULA, ejes);
  elem* pc = crear(TIPO_PUNTO_EN_CUADRICULA, cua, nullptr, nullptr, 0, 0, 1, 1);
  elem* medio = crear(TIPO_PUNTO_MEDIO, pc, b);
  // This locus is driven by a grid point. It is expected to offer point styles and no sample
  // count, unlike the locus on a segment in MuestrasDelLugar.
  elem* lug_rejilla = crear(TIPO_LUGAR_GEOMETRICO, medio, pc);
  auto* nom = static_cast<nombre*>(crear(TIPO_NOMBRE, c));
  nom->texto = "C";
  v->Redibujar();
  // The anchor is stored in param1, so the value 4 must show as B_pBTM4 down in the table below.
  bmp->param1 = 4;

  // One row per kind. The three lists are partial: a control in neither se_ven nor no_se_ven is
  // not checked, and a button that is down without being listed does not fail the row.
  struct caso {
    const char* nombre;
    elem* e;
    std::vector<const char*> se_ven, no_se_ven, abajo;
    std::string titulo;
  };
  // For calculations and graphs the caption is the type's name followed by the expression; the
  // other rows expect the name alone.
  const std::string sufijo_calc = ": " + texto_funcion(calc);
  const std::vector<caso> casos = {
      {"punto", a, {"BPunor", "BPuncruz", "ed_nom", "vernom", "verelem", "Bborrar"},
       {"Blinor", "Bang1", "CB_ndec", "Buni", "B_tiplet", "Ed_npLG", "B_pBTM1", "B_f_tabla"},
       {"BPunor", "Brojo"}, texto_nombre_tipo(TIPO_PUNTO_LIBRE)},
      {"medida de angulo", ang, {"CB_ndec", "Buni", "B_tiplet", "ed_nom"},
       {"vernom", "BPunor", "Blinor", "Bang1", "Ed_npLG"}, {}, texto_nombre_tipo(TIPO_VALOR_ANGULO)},
      {"calculo", calc, {"CB_ndec", "Buni", "B_tiplet"}, {"vernom", "Blinor"}, {},
       texto_nombre_tipo(TIPO_CALCULO) + sufijo_calc},
      {"grafica", graf, {"Ed_exta", "Ed_extb", "Lab_vi", "Ed_npLG", "Blinor", "Bliray2"},
       {"ed_nom", "vernom", "CB_ndec", "BPunor"}, {"Blinor"},
       texto_nombre_tipo(TIPO_REPRESENTACION_FUNCION) + ": " + texto_funcion(fn)},
      {"tabla", tab, {"B_f_tabla", "CB_ndec", "B_tiplet"}, {"ed_nom", "vernom", "Buni", "Blinor"},
       {}, texto_nombre_tipo(TIPO_TABLA)},
      {"comprobador", comp, {"ed_nom", "B_tiplet"}, {"vernom", "CB_ndec", "Blinor", "BPunor"}, {},
       texto_nombre_tipo(TIPO_COMPROBADOR_ALINEACION)},
      {"boton", bot, {"ed_nom", "B_tiplet"}, {"vernom", "CB_ndec", "Buni"}, {},
       texto_nombre_tipo(TIPO_BOTON_OCULTAR_VER)},
      {"bitmap en un punto", bmp, {"B_pBTM1", "B_pBTM9", "ed_nom"},
       {"vernom", "B_tiplet", "BPunor", "Blinor"}, {"B_pBTM4"}, texto_nombre_tipo(TIPO_BITMAP)},
      {"lugar de rejilla", lug_rejilla, {"BPunor", "BPungran2"}, {"Ed_npLG", "Blinor", "vernom"},
       {}, texto_nombre_tipo(TIPO_LUGAR_GEOMETRICO)},
      {"nombre", nom, {"ed_nom", "B_tiplet"}, {"vernom", "BPunor", "Blinor", "CB_ndec"}, {},
       texto_nombre_tipo(TIPO_NOMBRE)},
  };
  for (const caso& k : casos) {
    SCOPED_TRACE(k.nombre);
    EXPECT_TRUE(editar(k.e, [&](TEdit_elem& w) {
      EXPECT_EQ(w.windowTitle().toStdString(), k.titulo);
      // The window has one size for all the kinds in the table, however few controls a kind shows.
      EXPECT_EQ(w.size(), QSize(265, 105));
      const auto si = visibles(w);
      for (const char* n : k.se_ven) EXPECT_TRUE(contiene(si, n)) << n;
      for (const char* n : k.no_se_ven) EXPECT_FALSE(contiene(si, n)) << n;
      const auto down = abajo(w);
      for (const char* n : k.abajo) EXPECT_TRUE(contiene(down, n)) << n;
      // The hand-over and the colours are there for every kind.
      EXPECT_TRUE(contiene(si, "Bcolorpar"));
      EXPECT_TRUE(contiene(si, "Bnegro"));
    }));
  }

  // The name box's texts: the checker's shown result, the caption, the name itself.
  editar(comp, [&](TEdit_elem& w) {
    // A checker holds two texts and the box edits the one its current result selects: texto_si
    // when param1 is 1, texto_no otherwise.
    const auto* p = static_cast<comprop*>(comp);
    EXPECT_EQ(w.ed_nom->text().toStdString(), p->param1 == 1 ? p->texto_si : p->texto_no);
  });
  editar(bot, [&](TEdit_elem& w) {
    EXPECT_EQ(w.ed_nom->text().toStdString(), static_cast<boton*>(bot)->texto);
  });
  editar(nom, [&](TEdit_elem& w) { EXPECT_EQ(w.ed_nom->text(), "C"); });
  // The graph's domain in fixed notation with four decimals, and its variable.
  editar(graf, [&](TEdit_elem& w) {
    // The graph keeps the lower end of its domain in y1 and the upper one in x2. A lower end of -2
    // would read "-2.0000".
    EXPECT_EQ(w.Ed_exta->text().toStdString(), QString::number(graf->y1, 'f', 4).toStdString());
    EXPECT_EQ(w.Lab_vi->text().toStdString(), "<= " + variable_funcion(fn) + " <=");
    EXPECT_EQ(w.Ed_npLG->text().toInt(), static_cast<lugar*>(graf)->num_pedidos);
    EXPECT_EQ(w.ed_nom->width(), 180);
  });
  // A loose bitmap shows its anchors disabled.
  editar(bmp_suelto, [&](TEdit_elem& w) {
    EXPECT_TRUE(w.B_pBTM5->isVisibleTo(&w));
    EXPECT_FALSE(w.B_pBTM5->isEnabled());
  });
  // A calculation's operands are tagged and the measure's points blink while it is open.
  editar(calc, [&](TEdit_elem&) {
    // The operand list ends at the first null, so the entry after the last operand is checked as
    // well.
    EXPECT_EQ(g_operandos_calculo[0], dist);
    EXPECT_EQ(g_operandos_calculo[1], nullptr);
  });
  editar(dist, [&](TEdit_elem&) {
    EXPECT_EQ(g_elegidos[0], a);
    EXPECT_EQ(g_elegidos[1], b);
    EXPECT_EQ(g_elegidos[2], nullptr);
    EXPECT_TRUE(v->TimerParpadeo->isActive());
  });
  // Closing must undo the marking: no chosen elements, no running blink timer and no operand tags
  // may be left for the tool that comes next.
  EXPECT_EQ(g_elegidos[0], nullptr);
  EXPECT_FALSE(v->TimerParpadeo->isActive());
  EXPECT_EQ(g_operandos_calculo[0], nullptr);
}

TEST_F(Editor, LaMedidaDeAnguloSeMarcaEnElDibujo) {
  elem* a = punto(0, 0);
  elem* b = punto(100, 0);
  elem* c = punto(0, 100);
  // The middle parent, a, is the vertex and both arms are 100 long. The arc's radius is therefore
  // 50, its bisector lies at 45 degrees, and the point probed is about (35.4, 35.4).
  elem* ang = crear(TIPO_VALOR_ANGULO, b, a, c);
  // Half the shorter arm, on the bisector: the mark's arc in the selection colour.
  const punto_pantalla p = mundo_a_pantalla(50 * std::cos(NUMERO_PI / 4), 50 * std::sin(NUMERO_PI / 4));
  editar(ang, [&](TEdit_elem&) {
    // The search covers 5 by 5 pixels because rounding may shift the arc slightly; one pixel in
    // the selection colour is enough. It has to be read while the editor is open.
    bool visto = false;
    for (int dx = -2; dx <= 2; ++dx)
      for (int dy = -2; dy <= 2; ++dy)
        visto = visto || v->Dibujo().GetPixel(p.x + dx, p.y + dy) == v->color_seleccion;
    EXPECT_TRUE(visto);
  });
}

TEST_F(Editor, ElPuntoSeAbrePorElClicDerechoYPorLaHerramienta) {
  elem* a = punto(10, 10);
  // Here the candidate comes from a real pointer move, not from the values editar sets, so
  // detection and opening are tested together.
  mover(10, 10);
  ASSERT_EQ(g_candidatos[0], a);
  bool abierto = false;
  QTimer::singleShot(0, [&] {
    abierto = Edit_elem != nullptr;
    if (Edit_elem) {
      // Just above the click, centred on it.
      const QPoint clic = v->Cliente()->mapToGlobal(QPoint(g_ultimo_clic.x, g_ultimo_clic.y));
      // The horizontal tolerance is 20 pixels. The vertical test is strict: screen y grows
      // downwards, so a smaller bottom means the window clears the click.
      EXPECT_NEAR(Edit_elem->frameGeometry().center().x(), clic.x(), 20);
      EXPECT_LT(Edit_elem->frameGeometry().bottom(), clic.y());
      Edit_elem->BCancelar->click();
    }
  });
  pulsar(10, 10, BOTON_DERECHO);
  EXPECT_TRUE(abierto);
  EXPECT_TRUE(editar(a, [](TEdit_elem&) {}, HERR_EDITAR_ELEMENTO));
}

// ---- OK and Cancel ----

TEST_F(Editor, NombreYEtiqueta) {
  elem* a = punto(0, 0);
  // Building the elements may already have marked the document, so the flag is cleared just before
  // the action under test.
  d->modificado = 0;
  editar(a, [](TEdit_elem& w) {
    EXPECT_TRUE(w.ed_nom->text().isEmpty());
    // The spaces around a name are trimmed: "  P1 " is stored as "P1".
    teclear(w.ed_nom, "  P1 ");
    w.BAceptar->click();
  });
  ASSERT_NE(a->etiqueta, nullptr);
  EXPECT_EQ(a->etiqueta->texto, "P1");
  EXPECT_EQ(d->modificado, 1);
  // Renamed, then hidden and cancelled: both come back.
  editar(a, [](TEdit_elem& w) {
    EXPECT_EQ(w.ed_nom->text(), "P1");
    // Hiding acts on the label at once, so Cancel has to restore the visibility as well as leave
    // the text alone.
    w.vernom->click();
    teclear(w.ed_nom, "Q");
    w.BCancelar->click();
  });
  EXPECT_EQ(a->etiqueta->texto, "P1");
  EXPECT_EQ(a->etiqueta->visible, 1);
  // An emptied box deletes the label, not the point.
  editar(a, [](TEdit_elem& w) {
    teclear(w.ed_nom, "");
    w.BAceptar->click();
  });
  EXPECT_EQ(a->etiqueta, nullptr);
  // The label counts as an element of its own, so a total of 1 means that it has gone and the
  // point remains.
  EXPECT_EQ(cuantos(), 1);
  // On a name element, emptied: the name goes and the window closes at once.
  auto* n = static_cast<nombre*>(crear(TIPO_NOMBRE, a));
  n->texto = "N";
  editar(n, [](TEdit_elem& w) {
    // Blanks alone are trimmed to nothing, which counts as an emptied box and deletes the name
    // being edited.
    teclear(w.ed_nom, "   ");
    w.BAceptar->click();
    EXPECT_FALSE(w.isVisible());
  });
  EXPECT_EQ(a->etiqueta, nullptr);
  EXPECT_EQ(cuantos(), 1);
}

TEST_F(Editor, TextoDelComprobadorYDelBoton) {
  elem* a = punto(0, 0);
  elem* b = punto(10, 0);
  elem* c = punto(20, 0);
  auto* comp = static_cast<comprop*>(crear(TIPO_COMPROBADOR_ALINEACION, a, b, c));
  auto* bot = static_cast<boton*>(pedir_con_entradas(TIPO_BOTON_OCULTAR_VER, {c}));
  v->Redibujar();
  // The three points lie on one line, so the checker shows texto_si. The edit below must change
  // that text and leave texto_no as it was.
  ASSERT_EQ(comp->param1, 1);
  const std::string no = comp->texto_no;
  editar(comp, [](TEdit_elem& w) {
    // Unlike a point's name, a checker's text keeps its outer spaces.
    teclear(w.ed_nom, " en fila ");
    w.BAceptar->click();
  });
  EXPECT_EQ(comp->texto_si, " en fila ");
  EXPECT_EQ(comp->texto_no, no);
  const std::string antes = bot->texto;
  editar(bot, [](TEdit_elem& w) {
    teclear(w.ed_nom, "Ver C");
    w.BCancelar->click();
  });
  EXPECT_EQ(bot->texto, antes);
  editar(bot, [](TEdit_elem& w) {
    teclear(w.ed_nom, "Ver C");
    w.BAceptar->click();
  });
  EXPECT_EQ(bot->texto, "Ver C");
}

TEST_F(Editor, MuestrasDelLugar) {
  elem* a = punto(0, 0);
  elem* b = punto(100, 0);
  elem* s = crear(TIPO_SEGMENTO, a, b);
  elem* p = crear(TIPO_PUNTO_EN_ELEMENTO, s, nullptr, nullptr, 0, 0, 0, 0.5);
  elem* q = crear(TIPO_PUNTO_MEDIO, p, punto(0, 50));
  auto* l = static_cast<lugar*>(crear(TIPO_LUGAR_GEOMETRICO, q, p));
  // A locus of a locus has a lower minimum of samples than a plain one, which is why both are in
  // the table.
  auto* ll = static_cast<lugar*>(crear(TIPO_LUGAR_GEOMETRICO, l, p));
  struct caso {
    lugar* e;
    int antes;
    const char* escrito;
    int despues;
    int modificado;
  };
  // Typing 3 is raised to 10 for the plain locus and to 5 for the nested one, and 20000 is cut to
  // 10000. Retyping 80 or entering "abc" leaves the count at 80 and the document unmarked.
  const caso casos[] = {{l, 80, "3", 10, 1},     {ll, 80, "3", 5, 1},  {l, 80, "20000", 10000, 1},
                        {l, 80, "100", 100, 1},  {l, 80, "80", 80, 0}, {l, 80, "abc", 80, 0}};
  for (const caso& c : casos) {
    SCOPED_TRACE(c.escrito);
    // Each row starts from its own count, so the result of the row before does not matter.
    fijar_puntos_lugar(c.e, c.antes);
    d->modificado = 0;
    editar(c.e, [&](TEdit_elem& w) {
      EXPECT_EQ(w.Ed_npLG->text().toInt(), c.antes);
      teclear(w.Ed_npLG, c.escrito);
      w.BAceptar->click();
    });
    EXPECT_EQ(c.e->num_pedidos, c.despues);
    EXPECT_EQ(d->modificado, c.modificado);
    // Never more samples claimed than the arrays hold.
    EXPECT_LE(c.e->num_puntos, int(c.e->puntos.size()));
    // The array is sized by the samples requested, while num_puntos may be smaller, since some
    // positions may give no point.
    EXPECT_EQ(int(c.e->puntos.size()), c.despues);
  }
}

TEST_F(Editor, DominioDeLaGraficaYDecimales) {
  elem* ejes = crear(TIPO_EJES, punto(0, 0));
  auto* fn = static_cast<funcion*>(reservar_por_tipo(TIPO_FUNCION));
  ASSERT_EQ(compilar_en_funcion(*fn, "X*X", {}, {}, FUNCION_Y_DE_X), 1);
  d->ultimo = anadir_al_final(fn, d->primero);
  elem* g = crear(TIPO_REPRESENTACION_FUNCION, fn, ejes);
  const double y1 = g->y1, x2 = g->x2;
  d->modificado = 0;
  editar(g, [](TEdit_elem& w) {
    // A domain from 1 to 1 has no width. OK then keeps both old ends and leaves the document
    // unmarked.
    teclear(w.Ed_exta, "1");
    teclear(w.Ed_extb, "1");
    w.BAceptar->click();
  });
  EXPECT_EQ(g->y1, y1);
  EXPECT_EQ(g->x2, x2);
  EXPECT_EQ(d->modificado, 0);
  editar(g, [](TEdit_elem& w) {
    teclear(w.Ed_exta, "-2");
    // The ends are evaluated as expressions, so "2*3" is stored as 6.
    teclear(w.Ed_extb, "2*3");
    w.BAceptar->click();
  });
  EXPECT_EQ(g->y1, -2);
  EXPECT_EQ(g->x2, 6);
  EXPECT_EQ(d->modificado, 1);

  // Decimals from an old file: shown as 2, stored as 2 by OK.
  elem* n = crear(TIPO_DISTANCIA_PUNTO_PUNTO, punto(0, 0), punto(3, 4));
  n->decimales = 12;
  editar(n, [](TEdit_elem& w) {
    EXPECT_EQ(w.CB_ndec->currentText(), "2");
    w.BAceptar->click();
  });
  EXPECT_EQ(n->decimales, 2);
  // Chosen live from the list.
  editar(n, [&](TEdit_elem& w) {
    w.CB_ndec->setFocus();
    // One step down the list goes from 2 to 3. The element is checked before OK is pressed, since
    // the choice applies at once.
    QTest::keyClick(w.CB_ndec, Qt::Key_Down);
    EXPECT_EQ(n->decimales, 3);
    w.BAceptar->click();
  });
  EXPECT_EQ(n->decimales, 3);
}

TEST_F(Editor, CancelarDevuelveColorEstiloYVisibilidad) {
  elem* s = crear(TIPO_SEGMENTO, punto(0, 0), punto(100, 0));
  const TColor color = s->color;
  const int32_t estilo = s->estilo;
  d->modificado = 0;
  editar(s, [&](TEdit_elem& w) {
    // Colour, style and visibility are changed on the element while the window is open, and Cancel
    // has to bring back all three. The checks between the clicks prove that there was something to
    // bring back.
    w.Bazul2->click();
    EXPECT_EQ(s->color, tcolor_de(0, 0, 255));
    w.Bligran->click();
    EXPECT_EQ(s->estilo, 2);
    w.verelem->click();
    EXPECT_EQ(s->visible, 0);
    EXPECT_TRUE(w.verelem->Down());
    w.BCancelar->click();
  });
  EXPECT_EQ(s->color, color);
  EXPECT_EQ(s->estilo, estilo);
  EXPECT_EQ(s->visible, 1);
  // The changes were applied and withdrawn, so the document must not count as modified.
  EXPECT_EQ(d->modificado, 0);
  // Esc is Cancel.
  editar(s, [&](TEdit_elem& w) {
    w.Bverde->click();
    QTest::keyClick(&w, Qt::Key_Escape);
  });
  EXPECT_EQ(s->color, color);
  // The close box keeps what was done, and the closing marks the document.
  editar(s, [&](TEdit_elem& w) {
    w.Bverde->click();
    w.close();
  });
  EXPECT_EQ(s->color, tcolor_de(0, 255, 0));
  EXPECT_EQ(d->modificado, 1);
  // A colour of none of the buttons leaves them all up next time.
  fijar_respondedor_color([](const dialogo_color& c, uint32_t& r) {
    EXPECT_TRUE(c.abierto_entero);
    r = 0x123456;
    return 1;
  });
  editar(s, [&](TEdit_elem& w) {
    // The responder set above answers the colour dialog with a colour that none of the quick
    // buttons has.
    w.Brgb->click();
    w.BAceptar->click();
  });
  EXPECT_EQ(s->color, 0x123456);
  editar(s, [&](TEdit_elem& w) {
    for (BotonRapido* b : w.botones_color) EXPECT_FALSE(b->Down()) << b->objectName().toStdString();
  });
}

TEST_F(Editor, BorrarYPasarAlColorParametrico) {
  elem* a = punto(0, 0);
  elem* b = punto(100, 0);
  elem* s = crear(TIPO_SEGMENTO, a, b);
  crear(TIPO_PUNTO_MEDIO, a, b);
  d->modificado = 0;
  editar(s, [](TEdit_elem& w) { w.Bborrar->click(); });
  // The midpoint hangs from the two end points and not from the segment, so deleting the segment
  // takes one element out of four.
  EXPECT_EQ(cuantos(), 3);
  EXPECT_EQ(d->modificado, 1);
  v->Deshacer();
  EXPECT_EQ(cuantos(), 4);

  // The segment is looked up again by its position, third after a and b, because s was deleted and
  // undo need not bring it back at the same address.
  elem* s2 = d->primero->siguiente->siguiente;
  ASSERT_EQ(s2->tipo, TIPO_SEGMENTO);
  editar(s2, [](TEdit_elem& w) { w.Bcolorpar->click(); });
  EXPECT_EQ(v->herramienta, HERR_COLOR_PARAMETRICO);
  // Closing the editor normally empties the selection, but the hand-over must leave the segment
  // there as the first pick. The colour tool then lacks one number, as the last check shows.
  EXPECT_EQ(g_elegidos[0], s2);
  EXPECT_EQ(g_num_elegidos, 1);
  EXPECT_EQ(g_peticion_construccion->padre1, s2);
  EXPECT_TRUE(v->B_colorpar->Down());
  EXPECT_TRUE(v->TimerParpadeo->isActive());
  EXPECT_EQ(g_entradas_restantes[CLASE_NUMERO], 1);
}

// ---- The mends ----

TEST_F(Editor, UnaFuenteCambiadaMarcaElDocumento) {
  elem* n = crear(TIPO_DISTANCIA_PUNTO_PUNTO, punto(0, 0), punto(3, 4));
  ASSERT_NE(n->fuente, nullptr);
  // A copy of the font, not the pointer: the dialog changes the font of n, and the old name is
  // needed after the undo.
  const tFont antes = *n->fuente;
  // The same font again changes nothing.
  fijar_respondedor_fuente([](const fuente_dialogo& a, fuente_dialogo& s) {
    // The dialog is accepted with the values it was opened with, so pressing OK there is not by
    // itself a change.
    s = a;
    return 1;
  });
  d->modificado = 0;
  editar(n, [](TEdit_elem& w) {
    w.B_tiplet->click();
    w.BCancelar->click();
  });
  EXPECT_EQ(d->modificado, 0);
  fijar_respondedor_fuente([](const fuente_dialogo&, fuente_dialogo& s) {
    s = fuente_dialogo{"Courier", 0x00FF00, 20, 1, 0, 0, 1};
    return 1;
  });
  editar(n, [](TEdit_elem& w) {
    w.B_tiplet->click();
    w.BCancelar->click();
  });
  // Cancel keeps the font, and the document knows it changed.
  EXPECT_EQ(n->fuente->nombre, "Courier");
  EXPECT_EQ(n->fuente->color, 0x00FF00);
  EXPECT_EQ(n->fuente->tachado, 1);
  EXPECT_EQ(d->modificado, 1);
  v->Deshacer();
  EXPECT_EQ(d->ultimo->fuente->nombre, antes.nombre);
}

TEST_F(Editor, AbrirYCancelarNoGastaElDeshacer) {
  elem* a = punto(0, 0);
  // The snapshot holds one point and the next line adds a second. If opening the editor took a
  // snapshot of its own, the first undo would give 2 elements instead of 1.
  v->GuardarParaDeshacer();
  punto(50, 50);
  editar(a, [](TEdit_elem&) {});
  editar(a, [](TEdit_elem& w) { w.BAceptar->click(); });
  // The last construction is still the undo step.
  v->Deshacer();
  EXPECT_EQ(cuantos(), 1);
  // A second undo brings the undone point back, so the snapshot and the document change places.
  v->Deshacer();
  EXPECT_EQ(cuantos(), 2);
  // A change takes the snapshot, once; on a calculation its operand tags come back after it.
  elem* p = punto(0, 0);
  elem* q = punto(3, 4);
  elem* dist = crear(TIPO_DISTANCIA_PUNTO_PUNTO, p, q);
  funcion* c = calculo("A+1", {dist});
  const TColor color = c->color;
  editar(c, [&](TEdit_elem& w) {
    w.Bverde->click();
    EXPECT_EQ(g_operandos_calculo[0], dist);
    // A second change in the same session. Had it taken another snapshot, the undo below would
    // stop at green instead of reaching the original colour.
    w.Bazul->click();
    w.BAceptar->click();
  });
  v->Deshacer();
  EXPECT_EQ(d->ultimo->color, color);
}

TEST_F(Editor, SoloLosOperandosQueCaben) {
  std::vector<elem*> numeros;
  for (int i = 0; i < 30; ++i) numeros.push_back(numero_libre(i));
  // The text uses one operand; the lists are then overwritten directly, because the compiler is
  // not what is being tested. Counts and vectors are changed together so that they agree.
  funcion* c = calculo("A", {numeros[0]});
  // A file's record with more operands than the calculator's lists hold.
  c->operandos = numeros;
  c->num_operandos = c->num_medidas = 30;
  c->num_constantes = 32;
  c->constantes.resize(32);
  editar(c, [&](TEdit_elem&) {
    // The last slot that fits is filled and the one after it holds the null that ends the list, so
    // the array needs MAX_OPERANDOS_CALCULO + 1 entries.
    EXPECT_EQ(g_operandos_calculo[MAX_OPERANDOS_CALCULO - 1], numeros[MAX_OPERANDOS_CALCULO - 1]);
    EXPECT_EQ(g_operandos_calculo[MAX_OPERANDOS_CALCULO], nullptr);
  });
}

TEST_F(Editor, LaUnidadElegidaNoSePierde) {
  // Everything after the distance, the parameter too.
  elem* dist = crear(TIPO_DISTANCIA_PUNTO_PUNTO, punto(0, 0), punto(3, 4));
  dist->medida = MEDIDA_LONGITUD;
  elem* pp = numero_libre(3);
  // A parameter takes its unit from this menu. For a distance the same button is a switch: further
  // down it turns the length off, although the responder still answers with a length.
  fijar_respondedor_menu([](const MenuEmergente& m) {
    EXPECT_EQ(m.Elementos().size(), 4u);
    return MEDIDA_LONGITUD;
  });
  // The parameter's unit from the menu.
  editar(pp, [](TEdit_elem& w) {
    w.Buni->click();
    w.BAceptar->click();
  });
  EXPECT_EQ(pp->medida, MEDIDA_LONGITUD);
  funcion* c = calculo("A*2", {dist});
  funcion* c2 = calculo("A*3", {pp});
  // Through another calculation too.
  funcion* c3 = calculo("A/2", {c});
  ASSERT_EQ(c3->medida, MEDIDA_LONGITUD);
  ASSERT_EQ(c->medida, MEDIDA_LONGITUD);
  ASSERT_EQ(c2->medida, MEDIDA_LONGITUD);
  c2->medida = MEDIDA_NINGUNA;  // switched off by hand
  // Turning off the distance's unit must reach c, which uses it, and c3, which uses c. The unit of
  // c2 was changed by hand and it does not depend on dist, so recomputing every calculation would
  // wrongly give it a length again.
  editar(dist, [](TEdit_elem& w) {
    w.Buni->click();
    w.BAceptar->click();
  });
  EXPECT_EQ(dist->medida, MEDIDA_NINGUNA);
  EXPECT_EQ(c->medida, MEDIDA_NINGUNA);
  EXPECT_EQ(c3->medida, MEDIDA_NINGUNA);
  EXPECT_EQ(pp->medida, MEDIDA_LONGITUD);
  EXPECT_EQ(c2->medida, MEDIDA_NINGUNA);
  // Cancel puts the kind back and touches no calculation.
  editar(dist, [](TEdit_elem& w) {
    w.Buni->click();
    w.BCancelar->click();
  });
  EXPECT_EQ(dist->medida, MEDIDA_NINGUNA);
  EXPECT_EQ(c->medida, MEDIDA_NINGUNA);
}

TEST_F(Editor, UnTextoLargoSeMuestraEntero) {
  elem* a = punto(0, 0);
  auto* n = static_cast<nombre*>(crear(TIPO_NOMBRE, a));
  const std::string largo(150, 'x');
  n->texto = largo;
  d->modificado = 0;
  // The editor is opened on the point, yet the box holds the text of its label, and OK writes it
  // there.
  editar(a, [&](TEdit_elem& w) {
    EXPECT_EQ(w.ed_nom->text().toStdString(), largo);
    // Longer by typing: refused; shorter: taken.
    w.ed_nom->setFocus();
    // Moves the caret to the end without selecting; with a selection the key would replace text
    // instead of adding to it.
    w.ed_nom->end(false);
    QTest::keyClick(w.ed_nom, Qt::Key_Y);
    EXPECT_EQ(w.ed_nom->text().size(), 150);
    w.BAceptar->click();
  });
  EXPECT_EQ(n->texto, largo);
  editar(a, [&](TEdit_elem& w) {
    w.ed_nom->setFocus();
    w.ed_nom->end(false);
    QTest::keyClick(w.ed_nom, Qt::Key_Backspace);
    w.BAceptar->click();
  });
  // The result, 149 characters, is taken whole: shortening a long name by one does not cut it to
  // the usual limit.
  EXPECT_EQ(n->texto, std::string(149, 'x'));
  // A short text grows only to the limit.
  editar(a, [&](TEdit_elem& w) {
    // The old name still has 149 characters when this opens. teclear empties the box first, and
    // the new text must stop at MAX_NOMBRE, not at the old length.
    teclear(w.ed_nom, QString(120, 'z'));
    EXPECT_EQ(w.ed_nom->text().size(), TEdit_elem::MAX_NOMBRE);
    w.BCancelar->click();
  });
}

TEST_F(Editor, BotonSobreUnPuntoConNombreBorrado) {
  elem* a = punto(0, 0);
  auto* n = static_cast<nombre*>(crear(TIPO_NOMBRE, a));
  n->texto = "A";
  auto* bot = static_cast<boton*>(pedir_con_entradas(TIPO_BOTON_OCULTAR_VER, {a, n}));
  v->Redibujar();
  editar(a, [](TEdit_elem& w) {
    teclear(w.ed_nom, "");
    w.BAceptar->click();
  });
  EXPECT_EQ(a->etiqueta, nullptr);
  // The deleted label leaves a null in its place and the list keeps its two entries, so code that
  // walks the button's elements must test each one.
  ASSERT_EQ(bot->elementos.size(), 2u);
  EXPECT_EQ(bot->elementos[1], nullptr);
  // Pressed twice with the move tool, it skips the label's empty entry and still shows and
  // hides the point.
  bot->param1 = 1;
  auto pulsar_boton = [&] {
    // The button is made the candidate by hand, because the point lies at the same (0, 0) where
    // the press falls.
    g_candidatos[0] = bot;
    g_un_candidato = 1;
    g_varios_candidatos = 0;
    pulsar(0, 0);
    soltar(0, 0);
  };
  pulsar_boton();
  // The state after the first press is the reference: the second has to change it, whichever of
  // the two came first.
  const int32_t visto = a->visible;
  pulsar_boton();
  EXPECT_NE(a->visible, visto);
  const std::string ruta =
      (std::filesystem::temp_directory_path() / "zolt_editor_boton.zlt").string();
  // The button is saved with its null entry, and reading the file back must still give a document
  // with that button.
  ASSERT_EQ(v->GuardarArchivoDocumento(ruta), 0);
  ASSERT_EQ(v->AbrirArchivo(ruta), ARCHIVO_DOCUMENTO);
  int botones = 0;
  // The walk starts from the current document, since opening a file may have replaced the one d
  // points to.
  for (elem* e = g_doc_actual->primero; e; e = e->siguiente)
    if (e->tipo == TIPO_BOTON_OCULTAR_VER) ++botones;
  EXPECT_EQ(botones, 1);
  std::filesystem::remove(ruta);
}

// ---- The text window and the colour-scale dialog ----

TEST(VentanaTextoBorde, UnSaltoFinalNoAnadeLinea) {
  TVTexto t(nullptr);
  // open() returns at once, unlike the editor's modal loop, so the test goes on and lets the
  // events that show the window run itself.
  t.open();
  QApplication::processEvents();
  QTest::keyClicks(t.Memo1, "uno");
  QTest::keyClick(t.Memo1, Qt::Key_Return);
  EXPECT_EQ(t.Lineas(), std::vector<std::string>{"uno"});
  t.B_cancelar->click();
}

TEST(DialogoColorParametricoBorde, LasTirasSonLosColoresDeSuEscala) {
  TVcolpar c(nullptr);
  // The scroll bar is moved before the dialog opens, so the strips have to follow its position.
  c.SB1->setValue(17);
  c.open();
  QApplication::processEvents();
  c.repaint();
  const QLabel* tiras[] = {c.Image1, c.Image2, c.Image3};
  // The strips are indexed from 0 here and from 1 in EscalaDeTira.
  for (int t = 0; t < 3; ++t) {
    SCOPED_TRACE(t);
    const QImage img = tiras[t]->pixmap().toImage();
    ASSERT_EQ(img.width(), 154);
    ASSERT_EQ(img.height(), 18);
    // Every third column is sampled on row 9, in the middle of the 18. The parameter is x / 154,
    // so it runs from 0 to 153 / 154 and does not reach 1.
    for (int x = 0; x < img.width(); x += 3) {
      const TColor esperado = color_de_parametro(c.EscalaDeTira(t + 1), double(x) / img.width());
      const QColor p = img.pixelColor(x, 9);
      EXPECT_EQ(tcolor_de(p.red(), p.green(), p.blue()), esperado) << x;
    }
  }
  c.Bcancel->click();
}

}  // namespace
