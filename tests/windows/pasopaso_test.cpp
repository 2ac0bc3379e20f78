// The step-by-step replay bar opened by its key, driven from inside its own modal loop.
#include "windows/pasopaso.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QTimer>
#include <functional>

#include "model/documento.h"
#include "platform/lienzo_qimage.h"
#include "tests/comun/ventana_prueba.h"
#include "view/deteccion.h"
#include "view/dibujo.h"
#include "view/textos.h"
#include "windows/animac.h"

namespace {

class BarraPasos : public VentanaDePrueba {
 protected:
  // Five steps: A, B, segment AB, C, circle through C; a hidden point, an undefined line and
  // the labels are no steps.
  void construir() {
    a = punto(0, 0);
    nombrar(a, "A=");
    b = punto(100, 0);
    nombrar(b, "B");
    s = crear(TIPO_SEGMENTO, a, b);
    oculto = punto(50, 50);
    oculto->visible = VISIBLE_OCULTO;
    elem* a2 = punto(0, 0);
    a2->visible = VISIBLE_OCULTO;
    indefinida = crear(TIPO_RECTA_DOS_PUNTOS, a, a2);
    c = punto(0, 100);
    circ = crear(TIPO_CIRCUNF_CENTRO_PUNTO, a, c);
    // Drawn after the last step's element: only the last step shows it.
    tras = punto(-100, -100);
    tras->visible = VISIBLE_OCULTO;
    nombrar(tras, "T");
    tras->etiqueta->visible = VISIBLE_SI;
    v->Redibujar();
  }
  void nombrar(elem* e, const char* t) {
    auto* n = static_cast<nombre*>(crear(TIPO_NOMBRE, e));
    n->texto = t;
  }
  // Opens the bar with F2; f runs inside its modal loop and closes it.
  void con_barra(const std::function<void(TPaP&)>& f) {
    bool corrio = false;
    activar();
    QTimer::singleShot(0, v, [&] {
      TPaP* p = v->findChild<TPaP*>();
      ASSERT_NE(p, nullptr);
      ASSERT_TRUE(p->isVisible());
      corrio = true;
      f(*p);
      if (p->isVisible()) p->reject();
    });
    QTest::keyClick(v, Qt::Key_F2);
    EXPECT_TRUE(corrio);
    EXPECT_EQ(v->findChild<TPaP*>(), nullptr);
  }
  static void clic(QPushButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
  QImage imagen() { return v->Dibujo().Imagen().copy(); }

  elem *a = nullptr, *b = nullptr, *s = nullptr, *oculto = nullptr, *indefinida = nullptr,
       *c = nullptr, *circ = nullptr, *tras = nullptr;
};

TEST_F(BarraPasos, BotonesPorPosicion) {
  construir();
  ASSERT_FALSE(indefinida->definido);
  const std::vector<elem*> pasos{a, b, s, c, circ};
  struct caso {
    int desde;  // 1-based, set through TB as the user would
    int boton;  // 0 first, 1 previous, 2 next, 3 last
    int hasta;
  };
  const caso casos[] = {{1, 0, 1}, {1, 1, 1}, {1, 2, 2}, {1, 3, 5}, {3, 0, 1}, {3, 1, 2},
                        {3, 2, 4}, {3, 3, 5}, {5, 0, 1}, {5, 1, 4}, {5, 2, 5}, {5, 3, 5}};
  con_barra([&](TPaP& p) {
    EXPECT_EQ(p.size(), QSize(602, 55));
    EXPECT_EQ(p.n(), 5);
    EXPECT_EQ(p.TB->minimum(), 1);
    EXPECT_EQ(p.TB->maximum(), 5);
    EXPECT_EQ(p.Actual(), a);
    EXPECT_EQ(p.pasos_mostrados, 1);
    QPushButton* botones[] = {p.B_Primero, p.B_Unoatras, p.B_Unoadel, p.B_Ultimo};
    for (const caso& k : casos) {
      SCOPED_TRACE(testing::Message() << k.desde << " button " << k.boton);
      p.TB->setValue(k.desde);
      ASSERT_EQ(p.Actual(), pasos[size_t(k.desde - 1)]);
      const int antes = p.pasos_mostrados;
      clic(botones[k.boton]);
      EXPECT_EQ(p.Actual(), pasos[size_t(k.hasta - 1)]);
      EXPECT_EQ(p.TB->value(), k.hasta);
      // Once per move, TB's echo included; nothing when the button does not move.
      EXPECT_EQ(p.pasos_mostrados - antes, k.hasta != k.desde ? 1 : 0);
      const std::string titulo = k.hasta == 1   ? "  " + texto_mensaje(1028)
                                 : k.hasta == 5 ? "  " + texto_mensaje(1029)
                                                : " ";
      EXPECT_EQ(p.windowTitle().toStdString(), titulo);
      EXPECT_EQ(g_num_elegidos, 1);
      EXPECT_EQ(g_elegidos[0], p.Actual());
      EXPECT_TRUE(v->TimerParpadeo->isActive());
    }
    p.TB->setValue(1);
    EXPECT_EQ(p.Label1->text().toStdString(), v->nombres_tipo[TIPO_PUNTO_LIBRE] + " A");
    p.TB->setValue(3);
    EXPECT_EQ(p.Label1->text().toStdString(), v->nombres_tipo[TIPO_SEGMENTO]);
  });
  // Closing resets the inputs and stops the blinking.
  EXPECT_EQ(g_num_elegidos, 0);
  EXPECT_FALSE(v->TimerParpadeo->isActive());
}

TEST_F(BarraPasos, OcultosSoloConVerLoOculto) {
  construir();
  v->ver_ocultos = 1;
  con_barra([&](TPaP& p) {
    // Hidden points are steps, labels and the undefined line never.
    std::vector<elem*> esperados{a, b, s, oculto};
    for (elem* x = oculto->siguiente; x; x = x->siguiente)
      if (x->tipo != TIPO_NOMBRE && x != indefinida) esperados.push_back(x);
    EXPECT_EQ(p.pasos, esperados);
    EXPECT_EQ(p.TB->maximum(), int(esperados.size()));
  });
  v->ver_ocultos = 0;
  con_barra([&](TPaP& p) { EXPECT_EQ(p.pasos, (std::vector<elem*>{a, b, s, c, circ})); });
}

TEST_F(BarraPasos, CadaPasoDibujaLoQueElCaminoLiteral) {
  construir();
  std::vector<QImage> vistas;
  con_barra([&](TPaP& p) {
    for (int k = 1; k <= p.n(); ++k) {
      p.TB->setValue(k);
      vistas.push_back(imagen());
    }
  });
  const std::vector<elem*> pasos = listar_visibles(d->primero);
  ASSERT_EQ(vistas.size(), pasos.size());
  for (size_t k = 0; k < pasos.size(); ++k) {
    SCOPED_TRACE(k + 1);
    const elem* parada = pasos[k]->siguiente;
    evaluar_y_dibujar(v->Dibujo(), parada, 0);
    dibujar_nombres_hasta(v->Dibujo(), parada);
    if (k + 1 == pasos.size()) evaluar_y_dibujar(v->Dibujo(), nullptr, 0);
    EXPECT_TRUE(imagen() == vistas[k]);
  }
  // The last step shows what lies after the last shown element (the hidden point's label).
  EXPECT_FALSE(vistas[3] == vistas[4]);
  evaluar_y_dibujar(v->Dibujo(), circ->siguiente, 0);
  EXPECT_FALSE(imagen() == vistas[4]);
}

TEST_F(BarraPasos, UnSoloPasoYNinguno) {
  a = punto(0, 0);
  con_barra([&](TPaP& p) {
    EXPECT_EQ(p.n(), 1);
    EXPECT_EQ(p.windowTitle().toStdString(), "  " + texto_mensaje(1028));
    EXPECT_EQ(QApplication::focusWidget() == p.Cancelar || !p.isActiveWindow(), true);
    clic(p.B_Unoadel);
    EXPECT_EQ(p.pasos_mostrados, 1);
  });
  a->visible = VISIBLE_OCULTO;
  std::vector<mensaje_mostrado> vistos;
  anotar_mensajes(vistos);
  activar();
  QTest::keyClick(v, Qt::Key_F2);
  ASSERT_EQ(vistos.size(), 1u);
  EXPECT_EQ(vistos[0].texto, texto_mensaje(1010));
  EXPECT_EQ(vistos[0].icono, ICONO_INFORMACION);
  EXPECT_EQ(v->findChild<TPaP*>(), nullptr);
}

TEST_F(BarraPasos, CorteConNoCancelarSiYAlFinal) {
  construir();
  const int total = cuantos();
  struct caso {
    int respuesta;
    int paso;
    bool corta;
  };
  const caso casos[] = {{RESPUESTA_NO, 3, false},
                        {RESPUESTA_CANCELAR, 3, false},
                        {RESPUESTA_SI, 5, false},
                        {RESPUESTA_SI, 3, true}};
  for (const caso& k : casos) {
    SCOPED_TRACE(k.respuesta * 10 + k.paso);
    d->modificado = 0;
    std::vector<mensaje_mostrado> vistos;
    fijar_respondedor_mensajes([&](const mensaje_mostrado& m) {
      vistos.push_back(m);
      return k.respuesta;
    });
    con_barra([&](TPaP& p) {
      p.TB->setValue(k.paso);
      clic(p.Aceptar);
      EXPECT_FALSE(p.isVisible());
    });
    fijar_respondedor_mensajes(nullptr);
    // At the last step nothing is asked.
    ASSERT_EQ(vistos.size(), k.paso == 5 ? 0u : 1u);
    if (!vistos.empty()) {
      EXPECT_EQ(vistos[0].texto, texto_mensaje(1097));
      EXPECT_EQ(vistos[0].titulo, "ZOLT");
      EXPECT_EQ(vistos[0].icono, ICONO_AVISO);
      EXPECT_EQ(vistos[0].botones, BOTONES_SI_NO_CANCELAR);
    }
    if (!k.corta) {
      EXPECT_EQ(cuantos(), total);
      EXPECT_EQ(d->modificado, 0);
    }
  }
  // Cut at step 3 (the segment): A, B, their labels and the segment stay.
  EXPECT_EQ(d->ultimo, s);
  EXPECT_EQ(d->modificado, 1);
  std::vector<elem*> quedan;
  for (elem* x = d->primero; x; x = x->siguiente) quedan.push_back(x);
  EXPECT_EQ(quedan.size(), 5u);
  EXPECT_EQ(a->etiqueta->texto, "A=");
  v->M_undoClick();
  EXPECT_EQ(cuantos(), total);
  EXPECT_EQ(listar_visibles(d->primero).size(), 5u);
}

// A label placed after the cut, whose owner stays, goes with the cut; the owner keeps no link.
TEST_F(BarraPasos, ElCorteQuitaEtiquetasPosteriores) {
  a = punto(0, 0);
  b = punto(100, 0);
  c = punto(0, 100);
  nombrar(a, "A");
  std::vector<mensaje_mostrado> vistos;
  fijar_respondedor_mensajes([&](const mensaje_mostrado& m) {
    vistos.push_back(m);
    return RESPUESTA_SI;
  });
  con_barra([&](TPaP& p) {
    p.TB->setValue(2);
    clic(p.Aceptar);
  });
  EXPECT_EQ(cuantos(), 2);
  EXPECT_EQ(a->etiqueta, nullptr);
  EXPECT_EQ(d->ultimo, b);
}

// The pointer rests over an element the cut removes; closing and clicking without a move must
// not reach the freed record (ASan).
TEST_F(BarraPasos, ElCorteNoDejaPunterosSueltos) {
  a = punto(0, 0);
  b = punto(100, 0);
  c = punto(0, 100);
  anadir_animado(c, d->animaciones);
  v->B_animClick();
  v->V_animac->RellenarLista();
  v->V_animac->elemento_actual = c;
  v->V_animac->hide();
  v->SeleccionarHerramienta(HERR_MOVER, v->Sel);
  mover(0, 100);
  ASSERT_EQ(g_candidatos[0], c);
  fijar_respondedor_mensajes([](const mensaje_mostrado&) { return RESPUESTA_SI; });
  con_barra([&](TPaP& p) {
    p.TB->setValue(2);
    clic(p.Aceptar);
  });
  EXPECT_EQ(cuantos(), 2);
  EXPECT_EQ(g_candidatos[0], nullptr);
  EXPECT_EQ(g_ultimo_bajo_cursor, nullptr);
  EXPECT_EQ(v->V_animac->elemento_actual, nullptr);
  pulsar(0, 100);
  soltar(0, 100);
  v->TimerParpadeoTimer();
  EXPECT_EQ(cuantos(), 2);
}

}  // namespace
