// The edit bar's colour and shape palettes, held or pressed shortly, and the edit tools on a
// selection or by a click.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTimer>
#include <functional>

#include "model/herramientas.h"
#include "platform/boton_rapido.h"
#include "platform/dialogos.h"
#include "tests/comun/ventana_prueba.h"

namespace {

// Drives the palettes by mouse events sent straight to the edit bar's buttons. A held press is
// imitated by calling the timer's handler instead of waiting for it, and the choice is then made
// by moving and releasing, still on the held button.
class Paletas : public VentanaDePrueba {
 protected:
  static void enviar(QWidget* w, QEvent::Type t, QPoint p, Qt::MouseButtons botones) {
    // Qt reports no causing button for a move; the buttons held are passed apart, and on a release
    // they no longer include the one let go.
    const Qt::MouseButton b = t == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(t, QPointF(p), QPointF(w->mapToGlobal(p)), b, botones, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
  }
  // No events are processed between press and release, so the palette's timer has no chance to
  // fire.
  void corto(BotonRapido* b) {
    enviar(b, QEvent::MouseButtonPress, {14, 14}, Qt::LeftButton);
    enviar(b, QEvent::MouseButtonRelease, {14, 14}, Qt::NoButton);
  }
  // Holds the family button until its palette opens, moves onto a member and releases there.
  void sostener_y_soltar_en(BotonRapido* familia, QTimer* t, const std::function<void()>& abrir,
                            BotonRapido* miembro, BotonRapido* primero, int extra_y = 0) {
    enviar(familia, QEvent::MouseButtonPress, {14, 14}, Qt::LeftButton);
    // The press must have started the timer, as calling the handler directly would hide a press
    // that did nothing. A failed ASSERT leaves this helper only, not the test that called it.
    ASSERT_TRUE(t->isActive());
    abrir();
    ASSERT_TRUE(miembro->parentWidget()->isVisible());
    // The palette's coordinates back into the held button's.
    const QPoint p(miembro->x() + 14 - primero->x() + familia->width() + 3,
                   miembro->y() + 14 - primero->y() - extra_y);
    // Move and release go to the family button, because Qt keeps sending the mouse to the widget
    // that was pressed until the button is let go.
    enviar(familia, QEvent::MouseMove, p, Qt::LeftButton);
    EXPECT_TRUE(miembro->Down());
    enviar(familia, QEvent::MouseButtonRelease, p, Qt::NoButton);
    EXPECT_FALSE(miembro->parentWidget()->isVisible());
  }
  void color_sostenido(BotonRapido* miembro) {
    sostener_y_soltar_en(
        v->B_color, v->TimerPanelColor, [this] { v->TimerPanelColorTimer(); }, miembro, v->B_rojo);
  }
};

TEST_F(Paletas, EstadoAlEmpezar) {
  // Colours are written blue, green, red from the high byte down, so 0x0000FF is red.
  EXPECT_EQ(v->color_paleta, TColor(0x0000FF));
  EXPECT_TRUE(v->B_rojo->Down());
  EXPECT_FALSE(v->B_azmarino->Down());
  EXPECT_EQ(v->usar_color_paleta, 0);
  EXPECT_TRUE(v->B_edit_pnor->Down());
  EXPECT_TRUE(v->B_vernover->isVisible());
  for (QWidget* p :
       {v->Panel_color, v->Panel_forma_punto, v->Panel_forma_linea, v->Panel_forma_angulo})
    EXPECT_FALSE(p->isVisible());
}

TEST_F(Paletas, ColoresDeLaPaleta) {
  // In that byte order orange, 0x0080FF, is red FF with green 80. Red stands last, so it is chosen
  // after black and cannot be the starting colour left in place.
  const std::pair<BotonRapido * TForm1::*, TColor> casos[] = {
      {&TForm1::B_azul, 0xFFFF00},    {&TForm1::B_azul2, 0xFF0000}, {&TForm1::B_azmarino, 0xC08000},
      {&TForm1::B_naranja, 0x0080FF}, {&TForm1::B_negro, 0x000000}, {&TForm1::B_rojo, 0x0000FF}};
  for (const auto& [boton, color] : casos) {
    color_sostenido(v->*boton);
    EXPECT_EQ(v->color_paleta, color);
    EXPECT_EQ(v->herramienta, HERR_COLOR);
  }
  // The palette opens at the canvas's left edge, by B_color.
  enviar(v->B_color, QEvent::MouseButtonPress, {14, 14}, Qt::LeftButton);
  v->TimerPanelColorTimer();
  EXPECT_EQ(v->Panel_color->x(), v->ancho_barra_edicion);
  // The panel's top is 2 pixels above the button's, moved down by the height of the button bar.
  EXPECT_EQ(v->Panel_color->y(), v->B_color->y() - 2 + v->alto_barra_botones);
  enviar(v->B_color, QEvent::MouseButtonRelease, {14, 14}, Qt::NoButton);
}

TEST_F(Paletas, ColorDelDialogoAceptadoYCancelado) {
  std::vector<dialogo_color> vistos;
  // The hook writes the chosen colour into c and returns 1 to accept; a 0 cancels, and then c is
  // not used.
  fijar_respondedor_color([&](const dialogo_color& d, uint32_t& c) {
    vistos.push_back(d);
    c = 0x123456;
    return 1;
  });
  color_sostenido(v->B_rgb);
  ASSERT_EQ(vistos.size(), 1u);
  EXPECT_TRUE(vistos[0].abierto_entero);
  EXPECT_EQ(vistos[0].inicial, 0x0000FFu);
  EXPECT_EQ(v->color_paleta, TColor(0x123456));
  EXPECT_EQ(g_mapa_glifo->pixelColor(0, 0), QColor(0, 0, 0));
  // The glyph is filled with the chosen colour: 0x123456 is red 56, green 34 and blue 12. The
  // corner pixel above stays black.
  EXPECT_EQ(g_mapa_glifo->pixelColor(11, 11), QColor(0x56, 0x34, 0x12));
  // A short press keeps the dialog's colour without asking again.
  corto(v->B_color);
  EXPECT_EQ(vistos.size(), 1u);
  EXPECT_EQ(v->color_paleta, TColor(0x123456));
  // Cancel: red, with its button down.
  fijar_respondedor_color([](const dialogo_color&, uint32_t&) { return 0; });
  color_sostenido(v->B_rgb);
  EXPECT_EQ(v->color_paleta, TColor(0x0000FF));
  EXPECT_TRUE(v->B_rojo->Down());
}

TEST_F(Paletas, TresSeleccionadosUnaCopia) {
  elem* a = punto(0, 0);
  elem* b = punto(50, 0);
  elem* s = crear(TIPO_SEGMENTO, a, b);
  a->seleccionado = b->seleccionado = s->seleccionado = 1;
  color_sostenido(v->B_verde);
  for (elem* e : {a, b, s}) EXPECT_EQ(e->color, TColor(0x00FF00));
  // With a selection the colour is applied at once, so there is no click to wait for: the
  // selection is emptied and the move tool returns.
  EXPECT_EQ(v->herramienta, HERR_MOVER);
  EXPECT_EQ(contar_seleccionados(d->primero), 0);
  v->Deshacer();
  // Walks the document's list instead of using a, b and s, so it does not depend on their records
  // outliving the undo.
  for (elem* e = d->primero; e; e = e->siguiente) EXPECT_NE(e->color, TColor(0x00FF00));
}

TEST_F(Paletas, SinSeleccionColoreaPorClicYLaSiguienteHerramienta) {
  elem* a = punto(0, 0);
  // Only choosing a colour: the next construction tool makes elements in it.
  color_sostenido(v->B_verde);
  ASSERT_EQ(v->herramienta, HERR_COLOR);
  v->B_PuntoClick();
  // The flag is settled when the next tool is chosen: 1 if the colour was only picked, 0 if it has
  // already been used on an element, as in the second half.
  EXPECT_EQ(v->usar_color_paleta, 1);
  clic(100, 100);
  EXPECT_EQ(d->ultimo->color, TColor(0x00FF00));
  // Colouring by a click: the next tool goes back to the kind's colour.
  corto(v->B_color);
  ASSERT_EQ(v->herramienta, HERR_COLOR);
  clic(0, 0);
  EXPECT_EQ(a->color, TColor(0x00FF00));
  v->B_PuntoClick();
  EXPECT_EQ(v->usar_color_paleta, 0);
  clic(-100, 100);
  EXPECT_EQ(d->ultimo->color, v->colores_clase[CLASE_PUNTO]);
}

TEST_F(Paletas, ColorAMediasNoSeDeshaceConEsc) {
  elem* a = punto(0, 0);
  v->B_SegmentoClick();
  // Leaves a segment half made, so that Esc has something to cancel after the colouring.
  clic(150, 150);
  corto(v->B_color);
  clic(0, 0);
  ASSERT_EQ(a->color, v->color_paleta);
  // 27 is Esc. Cancelling the segment must not go back to a state from before the colouring.
  v->FormKeyPress(27);
  EXPECT_TRUE(registros_vivos().contiene(a));
  EXPECT_EQ(a->color, v->color_paleta);
}

TEST_F(Paletas, FormaDeLineaSostenidaYLuegoCorta) {
  elem* a = punto(0, 0);
  elem* b = punto(50, 0);
  elem* s = crear(TIPO_SEGMENTO, a, b);
  sostener_y_soltar_en(
      v->B_edit_forma_linea, v->TimerPanelForma, [this] { v->TimerPanelFormaTimer(); },
      v->B_edit_lipray, v->B_edit_linor);
  EXPECT_EQ(v->herramienta, HERR_LINEA_RAYA_PUNTO);
  EXPECT_EQ(g_forma_linea_elegida, HERR_LINEA_RAYA_PUNTO);
  EXPECT_EQ(v->Panel_forma_linea->x(), v->ancho_barra_edicion);
  // The middle of the segment, away from its ends at 0 and 50, so the click takes the line and not
  // a point.
  clic(25, 0);
  EXPECT_EQ(s->estilo, 4);
  // Leaves the shape tool, so that only the short press can bring it back, from the remembered
  // shape.
  v->SelClick();
  corto(v->B_edit_forma_linea);
  EXPECT_EQ(v->herramienta, HERR_LINEA_RAYA_PUNTO);
  EXPECT_TRUE(v->B_edit_forma_linea->Down());
  // A point shape on a selection changes the points only.
  a->seleccionado = s->seleccionado = 1;
  sostener_y_soltar_en(
      v->B_edit_forma_punto, v->TimerPanelForma, [this] { v->TimerPanelFormaTimer(); },
      v->B_edit_pcruz, v->B_edit_pnor);
  EXPECT_EQ(a->estilo, 4);
  EXPECT_EQ(s->estilo, 4);
  // As with colours, a shape chosen with a selection is applied at once and the move tool returns.
  EXPECT_EQ(v->herramienta, HERR_MOVER);
}

TEST_F(Paletas, EstilosDeForma) {
  elem e;
  // A style number means something only within its family: 3 is a ring for points, a dotted line
  // for lines and three arcs for angles.
  const std::pair<int, int32_t> casos[] = {
      {HERR_PUNTO_NORMAL, 1},     {HERR_PUNTO_CRUZ, 4},       {HERR_PUNTO_GRANDE, 2},
      {HERR_PUNTO_ANILLO, 3},     {HERR_LINEA_NORMAL, 1},     {HERR_LINEA_PUNTEADA, 3},
      {HERR_LINEA_RAYA_PUNTO, 4}, {HERR_LINEA_GRUESA, 2},     {HERR_ANGULO_UN_ARCO, 1},
      {HERR_ANGULO_DOS_ARCOS, 2}, {HERR_ANGULO_TRES_ARCOS, 3}};
  for (const auto& [h, estilo] : casos) {
    // Reset at each turn, so a tool that sets nothing cannot pass with the previous style.
    e.estilo = 0;
    v->AsignarEstiloForma(&e, h);
    EXPECT_EQ(e.estilo, estilo) << h;
  }
}

TEST_F(Paletas, ColorParametricoConSuInterruptor) {
  color_sostenido(v->B_colorpar);
  EXPECT_EQ(v->herramienta, HERR_COLOR_PARAMETRICO);
  EXPECT_TRUE(v->B_color->Down());
  // The fill button opens the same palette but stands one button lower than B_color, so the member
  // is that much higher as seen from it: the width of a button plus 3.
  sostener_y_soltar_en(
      v->B_color_relleno, v->TimerPanelColor, [this] { v->TimerPanelColorTimer(); }, v->B_colorpar,
      v->B_rojo, v->B_color->width() + 3);
  EXPECT_EQ(v->herramienta, HERR_COLOR_RELLENO_PARAMETRICO);
  EXPECT_TRUE(v->B_color_relleno->Down());
}

TEST_F(Paletas, BotonOcultarVerSinIntermediosDeMacro) {
  elem* a = punto(0, 0);
  elem* b = punto(50, 0);
  b->visible = VISIBLE_INTERNO;
  a->seleccionado = b->seleccionado = 1;
  v->B_vernoverbotClick();
  a->seleccionado = b->seleccionado = 1;
  clic(-150, 150);
  ASSERT_EQ(d->ultimo->tipo, TIPO_BOTON_OCULTAR_VER);
  // Gathers over all the references of the new button, so b is found wherever it might be stored.
  bool nombra_b = false;
  para_cada_referencia(d->ultimo, [&](elem* r) { nombra_b |= r == b; });
  EXPECT_FALSE(nombra_b);
}

}  // namespace
