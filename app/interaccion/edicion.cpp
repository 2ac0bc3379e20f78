// The Edición menu's commands: undo, the element clipboard, deleting, selecting, redrawing and
// the traces; and the enabling of the menu's items each time it opens.
#include <QTimer>

#include "app/interaccion/interaccion.h"
#include "app/principal.h"
#include "model/copias.h"
#include "model/dependencias.h"
#include "model/documento.h"
#include "model/evaluador.h"
#include "model/herramientas.h"
#include "model/portapapeles.h"
#include "model/transformaciones.h"
#include "platform/lienzo_qimage.h"
#include "platform/menus.h"
#include "platform/portapapeles.h"
#include "view/deteccion.h"
#include "view/dibujo.h"
#include "view/vista.h"

int64_t g_numero_copia_deshacer = 0;
int64_t g_copia_de_la_secuencia = -1;

void TForm1::GuardarParaDeshacer() {
  tomar_copia_deshacer();
  ++g_numero_copia_deshacer;
  // The snapshot a step sequence takes comes before it marks itself; any later one is not its.
  if (!g_deshacer_guardado) g_copia_de_la_secuencia = g_numero_copia_deshacer;
}

bool TForm1::SecuenciaDeshacible() const {
  const Documento_zolt* d = g_doc_actual;
  return g_deshacer_guardado && d && d == g_doc_deshacer && d->deshacer_disponible &&
         g_copia_de_la_secuencia == g_numero_copia_deshacer;
}

void TForm1::Deshacer() {
  Documento_zolt* d = g_doc_actual;
  // Without a snapshot the copy is empty: swapping it in would lose the construction.
  if (!d || !d->deshacer_disponible) return;
  intercambiar_con_copia(d);
  // What the pointer last found belongs to the list just swapped out.
  g_candidatos.fill(nullptr);
  g_num_candidatos = 0;
  limpiar_tras_eliminacion();
  g_ultimo_bajo_cursor = nullptr;
  g_un_candidato = 0;
  g_varios_candidatos = 0;
  evaluar_y_dibujar(Dibujo(), nullptr, 1);
  update();
}

void anotar_documento_guardado(Documento_zolt* d) {
  if (!d) return;
  d->modificado = 0;
  // The snapshot's state is not the file's: undoing to it must leave the document modified.
  if (d->deshacer_disponible) d->copia_modificado = 1;
}

void TForm1::M_undoClick() {
  const bool secuencia = SecuenciaDeshacible();
  SeleccionarHerramienta(HERR_MOVER, Sel);
  // Selecting the tool already undid the half-done step.
  if (secuencia) return;
  Deshacer();
}

void TForm1::VaciarPortapapeles() {
  liberar_elementos(portapapeles_primero);
  portapapeles_primero = portapapeles_ultimo = nullptr;
}

void TForm1::M_copiarClick() {
  Documento_zolt* d = g_doc_actual;
  if (!d || g_arrastrando) return;
  elem* primero_sel = nullptr;
  if (!buscar_primer_seleccionado(d->primero, primero_sel)) return;
  VaciarPortapapeles();
  for (Documento_zolt* o : g_documentos) {
    if (!o) break;
    o->num_pegados = 0;
  }
  d->num_pegados = 1;
  portapapeles_primero = copiar_seleccion(d, portapapeles_ultimo);
  portapapeles_origen = {d->izquierda, d->arriba};
}

void TForm1::M_pegarClick() {
  Documento_zolt* d = g_doc_actual;
  if (!d || !portapapeles_primero || g_arrastrando) return;
  SeleccionarHerramienta(HERR_MOVER, Sel);
  GuardarParaDeshacer();
  d->modificado = 1;
  // The sub-elements are deselected too.
  seleccionar_todo(0);
  pegar_copia(d, portapapeles_primero, portapapeles_origen);
  evaluar_y_dibujar(Dibujo(), nullptr, 1);
  update();
}

bool TForm1::PuedeBorrarSeleccion() const {
  const Documento_zolt* d = g_doc_actual;
  return d && herramienta == HERR_MOVER && !g_arrastrando && contar_seleccionados(d->primero) > 0;
}

void TForm1::M_cortarClick() {
  if (!PuedeBorrarSeleccion()) return;
  M_copiarClick();
  M_ElimSelClick();
}

void TForm1::M_ElimSelClick() {
  Documento_zolt* d = g_doc_actual;
  // A shortcut can fire on stale enabling: with nothing to delete no undo step is spent.
  if (!PuedeBorrarSeleccion()) return;
  GuardarParaDeshacer();
  d->modificado = 1;
  eliminar_seleccionados(d);
  limpiar_tras_eliminacion();
  banda_valida = 0;
  banda_activa = 0;
  actualizar_info_cursor();
  dibujar_construccion(Dibujo(), nullptr);
  update();
}

void TForm1::M_selec_todoClick() {
  SeleccionarHerramienta(HERR_MOVER, Sel);
  seleccionar_todo(1);
  dibujar_construccion(Dibujo(), nullptr);
  update();
}

void TForm1::M_ElimTodoClick() {
  // The tool goes first: its automatic undo would bring back lists that are freed next.
  SeleccionarHerramienta(HERR_MOVER, Sel);
  Documento_zolt* d = g_doc_actual;
  if (!d || !d->primero) return;
  GuardarParaDeshacer();
  d->trazas.fill(nullptr);
  borrar_fondo(CapaTrazas());
  d->animaciones.fill(animacion{});
  vaciar_lista_elementos(d->primero, d->ultimo);
  limpiar_tras_eliminacion();
  evaluar_y_dibujar(Dibujo(), nullptr, 1);
  update();
}

void TForm1::M_traza_desactivarClick() {
  Documento_zolt* d = g_doc_actual;
  if (!d || !d->trazas[0]) return;
  GuardarParaDeshacer();
  d->modificado = 1;
  d->trazas.fill(nullptr);
  dibujar_construccion(Dibujo(), nullptr);
  g_varios_candidatos = 0;
  actualizar_info_cursor();
  update();
  if (TimerParpadeo) TimerParpadeo->stop();
}

void TForm1::M_dibtodoClick() {
  const int32_t antes = g_desplazando_vista;
  // While the view moves the drawing wipes the trace layer instead of merging it.
  g_desplazando_vista = 1;
  dibujar_construccion(Dibujo(), nullptr);
  g_desplazando_vista = antes;
  g_varios_candidatos = 0;
  actualizar_info_cursor();
  update();
}

void TForm1::Edicin1Click() {
  const Documento_zolt* d = g_doc_actual;
  const bool hay = d && d->primero;
  for (ElementoMenu* m : {M_ElimTodo, M_selec_todo, M_elimelem, M_vernover, M_editelem, M_redefpun,
                          M_N_tabla, M_vernoverbot, M_traza})
    if (m) m->FijarEnabled(hay);
  if (M_undo) M_undo->FijarEnabled(d && d->deshacer_disponible);
  const bool sel = d && contar_seleccionados(d->primero) > 0;
  for (ElementoMenu* m : {M_cortar, M_copiar, M_ElimSel})
    if (m) m->FijarEnabled(sel);
  if (M_pegar) M_pegar->FijarEnabled(portapapeles_primero != nullptr);
  if (M_traza_desactivar) M_traza_desactivar->FijarEnabled(d && d->trazas[0]);
  if (M_pegar_port) M_pegar_port->FijarEnabled(portapapeles_tiene_bitmap());
}
