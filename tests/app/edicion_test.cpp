// The Edición menu's commands: undo and redo, the element clipboard, deleting, selecting,
// redrawing, the traces, the enabling of the items, and the mends around the undo copy.
#include <gtest/gtest.h>

#include <QApplication>
#include <algorithm>
#include <functional>

#include "model/documento.h"
#include "platform/boton_rapido.h"
#include "platform/lienzo_qimage.h"
#include "platform/menus.h"
#include "platform/portapapeles.h"
#include "tests/comun/ventana_prueba.h"

namespace {

class Edicion : public VentanaDePrueba {
 protected:
  bool vivo(const elem* e) const { return registros_vivos().contiene(e); }
  // A segment step left half done: one automatic point made on nothing.
  void segmento_a_medias() {
    v->B_SegmentoClick();
    clic(150, 150);
  }
};

TEST_F(Edicion, DeshacerDosVecesRehace) {
  elem* a = punto(0, 0);
  elem* b = punto(100, 0);
  anadir_a_lista(a, d->trazas);
  anadir_a_lista(b, d->trazas);
  anadir_animado(b, d->animaciones);
  d->animaciones[0].velocidad = 7;
  d->modificado = 0;
  // The change: b goes, with its trace and its animation, and the flag is set.
  b->seleccionado = 1;
  v->M_ElimSelClick();
  ASSERT_EQ(cuantos(), 1);
  ASSERT_EQ(d->modificado, 1);
  ASSERT_EQ(d->animaciones[0].elemento, nullptr);

  v->M_undoClick();
  ASSERT_EQ(cuantos(), 2);
  EXPECT_EQ(d->modificado, 0);
  EXPECT_EQ(d->trazas[0], d->primero);
  EXPECT_EQ(d->trazas[1], d->primero->siguiente);
  EXPECT_EQ(d->animaciones[0].elemento, d->primero->siguiente);
  EXPECT_EQ(d->animaciones[0].velocidad, 7);

  v->M_undoClick();
  EXPECT_EQ(cuantos(), 1);
  EXPECT_EQ(d->modificado, 1);
  EXPECT_EQ(d->trazas[0], d->primero);
  EXPECT_EQ(d->trazas[1], nullptr);
  EXPECT_EQ(d->animaciones[0].elemento, nullptr);
}

TEST_F(Edicion, CopiarUnPuntoMedioLlevaSusPuntosOcultos) {
  elem* a = punto(-100, 0);
  elem* b = punto(100, 0);
  elem* m = crear(TIPO_PUNTO_MEDIO, a, b);
  m->seleccionado = 1;
  v->M_copiarClick();
  ASSERT_EQ(contar_elementos(v->portapapeles_primero), 3);
  v->M_pegarClick();
  ASSERT_EQ(cuantos(), 6);
  elem* a2 = m->siguiente;
  elem* b2 = a2->siguiente;
  elem* m2 = b2->siguiente;
  EXPECT_EQ(m2->tipo, TIPO_PUNTO_MEDIO);
  EXPECT_EQ(m2->padre1, a2);
  EXPECT_EQ(m2->padre2, b2);
  EXPECT_EQ(a2->visible, 0);
  EXPECT_EQ(b2->visible, 0);
  EXPECT_EQ(m2->visible, 1);
  EXPECT_EQ(m2->seleccionado, 1);
  EXPECT_EQ(a2->seleccionado, 0);
  EXPECT_EQ(m->seleccionado, 0);
  // The pasted midpoint follows its own points, 20 units right and down.
  EXPECT_DOUBLE_EQ(m2->x1, 20);
  EXPECT_DOUBLE_EQ(m2->y1, -20);
  // Pasting leaves the clipboard as it was.
  EXPECT_EQ(contar_elementos(v->portapapeles_primero), 3);
}

TEST_F(Edicion, TresPegadosYOtroDocumento) {
  elem* a = punto(10, 30);
  a->seleccionado = 1;
  v->M_copiarClick();
  for (int i = 1; i <= 3; ++i) {
    v->M_pegarClick();
    EXPECT_DOUBLE_EQ(d->ultimo->x1, 10 + 20 * i);
    EXPECT_DOUBLE_EQ(d->ultimo->y1, 30 - 20 * i);
    EXPECT_EQ(d->ultimo->seleccionado, 1);
  }
  Documento_zolt* otro = v->CrearDocumento();
  ASSERT_EQ(g_doc_actual, otro);
  // The other view is scrolled: the paste lands where the copy was on screen.
  otro->izquierda += 50;
  otro->arriba -= 40;
  v->M_pegarClick();
  ASSERT_TRUE(otro->primero);
  EXPECT_DOUBLE_EQ(otro->primero->x1, 60);
  EXPECT_DOUBLE_EQ(otro->primero->y1, -10);
  v->M_pegarClick();
  EXPECT_DOUBLE_EQ(otro->ultimo->x1, 80);
}

TEST_F(Edicion, EliminarTodoYDeshacer) {
  elem* a = punto(0, 0);
  punto(50, 0);
  anadir_a_lista(a, d->trazas);
  v->CapaTrazas().SetPixel(5, 5, 0x00FF00);
  d->modificado = 0;
  v->M_ElimTodoClick();
  EXPECT_EQ(cuantos(), 0);
  EXPECT_EQ(d->trazas[0], nullptr);
  EXPECT_EQ(d->modificado, 0);
  EXPECT_NE(v->CapaTrazas().GetPixel(5, 5), TColor(0x00FF00));
  v->M_undoClick();
  EXPECT_EQ(cuantos(), 2);
  EXPECT_EQ(d->trazas[0], d->primero);
  // An empty document: nothing happens, no undo step.
  vaciar_lista_elementos(d->primero, d->ultimo);
  d->deshacer_disponible = 0;
  v->M_ElimTodoClick();
  EXPECT_EQ(d->deshacer_disponible, 0);
}

TEST_F(Edicion, RedibujarBorraLasTrazasYNoLaLista) {
  elem* a = punto(0, 0);
  anadir_a_lista(a, d->trazas);
  v->CapaTrazas().SetPixel(7, 7, 0x00FF00);
  v->M_dibtodoClick();
  EXPECT_NE(v->CapaTrazas().GetPixel(7, 7), TColor(0x00FF00));
  EXPECT_EQ(d->trazas[0], a);
  EXPECT_EQ(g_desplazando_vista, 0);
}

TEST_F(Edicion, HabilitacionDelMenu) {
  struct caso {
    const char* nombre;
    std::function<void()> preparar;
    std::vector<ElementoMenu * TForm1::*> activos;
  };
  using M = ElementoMenu* TForm1::*;
  const std::vector<M> todos = {
      &TForm1::M_ElimTodo,   &TForm1::M_selec_todo, &TForm1::M_undo,  &TForm1::M_cortar,
      &TForm1::M_copiar,     &TForm1::M_ElimSel,    &TForm1::M_pegar, &TForm1::M_traza_desactivar,
      &TForm1::M_pegar_port, &TForm1::M_traza};
  const caso casos[] = {
      {"documento vacio", [] {}, {}},
      {"un elemento",
       [this] { punto(0, 0); },
       {&TForm1::M_ElimTodo, &TForm1::M_selec_todo, &TForm1::M_traza}},
      {"seleccionado y copiado",
       [this] {
         punto(0, 0)->seleccionado = 1;
         v->M_copiarClick();
       },
       {&TForm1::M_ElimTodo, &TForm1::M_selec_todo, &TForm1::M_traza, &TForm1::M_cortar,
        &TForm1::M_copiar, &TForm1::M_ElimSel, &TForm1::M_pegar}},
      {"con copia y trazas",
       [this] {
         anadir_a_lista(punto(0, 0), d->trazas);
         v->GuardarParaDeshacer();
       },
       {&TForm1::M_ElimTodo, &TForm1::M_selec_todo, &TForm1::M_traza, &TForm1::M_undo,
        &TForm1::M_traza_desactivar}},
      {"imagen en el portapapeles",
       [] { fijar_respondedor_portapapeles([] { return 1; }); },
       {&TForm1::M_pegar_port}},
  };
  for (const caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    vaciar_lista_elementos(d->primero, d->ultimo);
    d->trazas.fill(nullptr);
    d->deshacer_disponible = 0;
    v->VaciarPortapapeles();
    fijar_respondedor_portapapeles([] { return 0; });
    c.preparar();
    v->Edicin1Click();
    for (M m : todos) {
      const bool esperado = std::find(c.activos.begin(), c.activos.end(), m) != c.activos.end();
      EXPECT_EQ((v->*m)->Enabled(), esperado) << (v->*m)->Caption();
    }
  }
}

// ---- Mends ----

TEST_F(Edicion, EliminarTodoAMediasNoDejaTrazasSueltas) {
  elem* a = punto(0, 0);
  anadir_a_lista(a, d->trazas);
  segmento_a_medias();
  ASSERT_EQ(cuantos(), 2);
  v->M_ElimTodoClick();
  EXPECT_EQ(cuantos(), 0);
  v->M_undoClick();
  // The construction before the step, its trace naming a live element.
  ASSERT_EQ(cuantos(), 1);
  EXPECT_EQ(d->trazas[0], d->primero);
  EXPECT_TRUE(vivo(d->trazas[0]));
}

TEST_F(Edicion, CtrlZAMediasDeshaceUnaVez) {
  punto(0, 0);
  punto(50, 0);
  v->GuardarParaDeshacer();
  segmento_a_medias();
  ASSERT_EQ(cuantos(), 3);
  v->M_undoClick();
  // The automatic point goes; the two points before stay (a second swap would bring it back).
  EXPECT_EQ(cuantos(), 2);
  EXPECT_EQ(v->herramienta, HERR_MOVER);
}

TEST_F(Edicion, DeshacerSinCopiaNoTocaElDocumento) {
  punto(0, 0);
  v->GuardarParaDeshacer();
  v->Edicin1Click();
  ASSERT_TRUE(v->M_undo->Enabled());
  Documento_zolt* b = v->CrearDocumento();
  d = b;
  punto(10, 10);
  punto(20, 20);
  // The shortcut refreshes the enabling first; the handler refuses on its own too.
  v->M_undo->Atajo_pulsado();
  v->Deshacer();
  EXPECT_EQ(cuantos(), 2);
  v->B_PuntoClick();
  clic(-100, 50);
  EXPECT_EQ(cuantos(), 3);
  v->GuardarParaDeshacer();
  EXPECT_EQ(cuantos(), 3);
}

TEST_F(Edicion, UnCambioPosteriorNoSeDeshaceAlCambiarDeHerramienta) {
  elem* a = punto(0, 0);
  elem* b = punto(-200, 100);
  anadir_a_lista(a, d->trazas);
  segmento_a_medias();
  // Switching traces off mid-sequence is a change of its own.
  v->M_traza_desactivarClick();
  // Hiding by a click, with the tool set directly.
  v->BotEditClick(v->B_vernover);
  ASSERT_EQ(v->herramienta, HERR_OCULTAR_VER);
  clic(-200, 100);
  ASSERT_EQ(b->visible, 0);
  v->FormKeyPress(27);
  EXPECT_EQ(v->herramienta, HERR_MOVER);
  EXPECT_TRUE(vivo(b));
  EXPECT_EQ(b->visible, 0);
  EXPECT_EQ(d->trazas[0], nullptr);
}

TEST_F(Edicion, ElIntercambioNoDejaPunterosALaListaApartada) {
  elem* a = punto(0, 0);
  v->GuardarParaDeshacer();
  elem* b = punto(50, 0);
  g_operandos_calculo[0] = b;
  g_elegidos[0] = b;
  g_num_elegidos = 1;
  v->Deshacer();
  EXPECT_EQ(g_operandos_calculo[0], nullptr);
  EXPECT_EQ(g_elegidos[0], nullptr);
  // A new snapshot frees the old copy, but the live operands stay picked.
  g_operandos_calculo[0] = d->primero;
  v->GuardarParaDeshacer();
  v->GuardarParaDeshacer();
  EXPECT_EQ(g_operandos_calculo[0], d->primero);
  g_operandos_calculo.fill(nullptr);
  (void)a;
}

TEST_F(Edicion, LoQueNoCambiaNadaNoGastaElDeshacer) {
  elem* a = punto(0, 0);
  d->modificado = 0;
  // Del with nothing selected, as a stale shortcut would fire it.
  v->M_ElimSelClick();
  EXPECT_EQ(d->deshacer_disponible, 0);
  EXPECT_EQ(d->modificado, 0);
  // Copy with nothing selected keeps what the clipboard held.
  a->seleccionado = 1;
  v->M_copiarClick();
  elem* antes = v->portapapeles_primero;
  a->seleccionado = 0;
  v->M_copiarClick();
  EXPECT_EQ(v->portapapeles_primero, antes);
  // Cut with another tool current: Delete could not act, so nothing is copied either.
  elem* b = punto(40, 0);
  b->seleccionado = 1;
  v->B_PuntoClick();
  b->seleccionado = 1;
  v->M_cortarClick();
  EXPECT_EQ(v->portapapeles_primero, antes);
  EXPECT_EQ(cuantos(), 2);
  // During a drag neither acts.
  v->SelClick();
  b->seleccionado = 1;
  g_arrastrando = 1;
  v->M_cortarClick();
  v->M_ElimSelClick();
  g_arrastrando = 0;
  EXPECT_EQ(cuantos(), 2);
  EXPECT_EQ(d->deshacer_disponible, 0);
}

TEST_F(Edicion, DeshacerTrasGuardarDejaElDocumentoModificado) {
  punto(0, 0);
  v->GuardarParaDeshacer();
  punto(10, 0);
  d->modificado = 1;
  anotar_documento_guardado(d);
  EXPECT_EQ(d->modificado, 0);
  v->Deshacer();
  EXPECT_EQ(d->modificado, 1);
  v->Deshacer();
  EXPECT_EQ(d->modificado, 0);
}

TEST_F(Edicion, OcultarVerDejaLosIntermediosDeMacro) {
  elem* a = punto(0, 0);
  elem* b = punto(50, 0);
  b->visible = VISIBLE_INTERNO;
  v->M_selec_todoClick();
  ASSERT_EQ(b->seleccionado, 1);
  v->BotEditClick(v->B_vernover);
  EXPECT_EQ(a->visible, 0);
  EXPECT_EQ(b->visible, VISIBLE_INTERNO);
  // Alone in the selection it changes nothing and costs no undo step.
  d->deshacer_disponible = 0;
  b->seleccionado = 1;
  v->BotEditClick(v->B_vernover);
  EXPECT_EQ(d->deshacer_disponible, 0);
  EXPECT_EQ(v->herramienta, HERR_OCULTAR_VER);
}

}  // namespace
