// The tool and edit bars: where the plane starts, the buttons that follow the tool, and the
// check palette held down or pressed shortly.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTimer>
#include <functional>

#include "model/herramientas.h"
#include "platform/boton_rapido.h"
#include "tests/comun/ventana_prueba.h"

namespace {

using Barras = VentanaDePrueba;

void enviar(QWidget* w, QEvent::Type t, QPoint p, Qt::MouseButton b, Qt::MouseButtons botones) {
  QMouseEvent e(t, QPointF(p), QPointF(w->mapToGlobal(p)), b, botones, Qt::NoModifier);
  QApplication::sendEvent(w, &e);
}

TEST_F(Barras, ElPlanoEmpiezaJuntoALasBarras) {
  EXPECT_EQ(v->ver_barra_edicion, 1);
  EXPECT_EQ(v->ancho_barra_edicion, 33);
  EXPECT_EQ(v->alto_barra_botones, 63);
  EXPECT_EQ(v->Panel2->width(), 33);
  EXPECT_EQ(v->Panel1->height(), 63);
  EXPECT_TRUE(v->Panel2->isVisible());
  EXPECT_TRUE(v->B_vernover->isVisible());
  // A click just right of the edit bar and below the main bar makes the point drawn there.
  v->B_PuntoClick();
  const int x = 33 + 2, y = 63 + 2;
  v->FormMouseMove(0, x, y);
  v->FormMouseDown(BOTON_IZQUIERDO, 0, x, y);
  v->FormMouseUp(BOTON_IZQUIERDO, 0, x, y);
  ASSERT_EQ(cuantos(), 1);
  const punto_mundo w = pantalla_a_mundo(2, 2);
  EXPECT_EQ(d->primero->x1, w.x);
  EXPECT_EQ(d->primero->y1, w.y);
  const QImage img = v->Cliente()->grab().toImage();
  EXPECT_EQ(img.pixelColor(x, y), QColor(255, 0, 0));
}

TEST_F(Barras, LaHerramientaElegidaSinBotonLoBaja) {
  struct caso {
    std::function<void(TForm1&)> orden;
    std::function<BotonRapido*(TForm1&)> boton;
    int herramienta;
  };
  const caso casos[] = {
      {[](TForm1& f) { f.B_Punto_SimClick(); }, [](TForm1& f) { return f.B_Punto_Sim; },
       HERR_SIMETRIA_CENTRAL},
      {[](TForm1& f) { f.B_giroClick(); }, [](TForm1& f) { return f.B_giro; }, HERR_GIRO},
      {[](TForm1& f) { f.B_N_ecoordClick(); }, [](TForm1& f) { return f.B_N_ecoord; },
       HERR_ECUACION_COORDENADAS},
      {[](TForm1& f) { f.B_redefpunClick(); }, [](TForm1& f) { return f.B_redefpun; },
       HERR_LIGAR_PUNTO},
      {[](TForm1& f) { f.B_N_tablaClick(); }, [](TForm1& f) { return f.B_N_tabla; }, HERR_TABLA},
      {[](TForm1& f) { f.B_inbitmapClick(); }, [](TForm1& f) { return f.B_inbitmap; },
       HERR_INSERTAR_BITMAP},
  };
  for (const caso& c : casos) {
    c.orden(*v);
    EXPECT_EQ(v->herramienta, c.herramienta);
    EXPECT_TRUE(c.boton(*v)->Down()) << c.herramienta;
  }
  // An edit-bar tool and a main-bar tool can be down together; within a bar, one.
  v->B_TextoClick();
  EXPECT_TRUE(v->B_Texto->Down());
  EXPECT_FALSE(v->B_inbitmap->Down());
  EXPECT_FALSE(v->B_N_tabla->Down());
}

TEST_F(Barras, PaletaDeComprobacionPulsadaYSostenida) {
  BotonRapido* b = v->B_comp_1;
  const QPoint centro(14, 14);
  // A short press selects the check chosen last, without showing the palette.
  enviar(b, QEvent::MouseButtonPress, centro, Qt::LeftButton, Qt::LeftButton);
  enviar(b, QEvent::MouseButtonRelease, centro, Qt::LeftButton, Qt::NoButton);
  EXPECT_EQ(v->herramienta, HERR_COMPROBAR_PARALELISMO);
  EXPECT_FALSE(v->Panel_comp->isVisible());
  EXPECT_TRUE(b->Down());
  // Held: the palette opens; moving onto the alignment checker and releasing picks it.
  enviar(b, QEvent::MouseButtonPress, centro, Qt::LeftButton, Qt::LeftButton);
  ASSERT_TRUE(v->TimerPanelComp->isActive());
  v->TimerPanelCompTimer();
  EXPECT_TRUE(v->Panel_comp->isVisible());
  const QPoint sobre_3pa(14, v->B_comp_3pa->y() + 14 - 2 + b->height() + 3);
  enviar(b, QEvent::MouseMove, sobre_3pa, Qt::NoButton, Qt::LeftButton);
  EXPECT_TRUE(v->B_comp_3pa->Down());
  enviar(b, QEvent::MouseButtonRelease, sobre_3pa, Qt::LeftButton, Qt::NoButton);
  EXPECT_FALSE(v->Panel_comp->isVisible());
  EXPECT_EQ(v->herramienta, HERR_COMPROBAR_ALINEACION);
  EXPECT_EQ(g_comprobacion_elegida, HERR_COMPROBAR_ALINEACION);
  // Then a short press selects it again, and the menu's items choose by their tag.
  v->SelClick();
  enviar(b, QEvent::MouseButtonPress, centro, Qt::LeftButton, Qt::LeftButton);
  enviar(b, QEvent::MouseButtonRelease, centro, Qt::LeftButton, Qt::NoButton);
  EXPECT_EQ(v->herramienta, HERR_COMPROBAR_ALINEACION);
  v->M_compClick(HERR_COMPROBAR_PERTENENCIA);
  EXPECT_EQ(v->herramienta, HERR_COMPROBAR_PERTENENCIA);
  EXPECT_TRUE(v->B_comp_pert->Down());
  EXPECT_EQ(b->toolTip(), v->B_comp_pert->toolTip());
}

}  // namespace
