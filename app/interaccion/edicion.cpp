// Undo: the snapshot every change takes first, and the swap that undoes and redoes.
#include "app/interaccion/interaccion.h"
#include "app/principal.h"
#include "model/copias.h"
#include "model/dependencias.h"
#include "model/documento.h"
#include "model/evaluador.h"
#include "platform/lienzo_qimage.h"
#include "view/deteccion.h"
#include "view/dibujo.h"
#include "view/vista.h"

void TForm1::GuardarParaDeshacer() { tomar_copia_deshacer(); }

void TForm1::Deshacer() {
  Documento_zolt* d = g_doc_actual;
  if (!d) return;
  intercambiar_con_copia(d);
  limpiar_tras_eliminacion();
  // What the pointer last found belongs to the list just swapped out.
  g_candidatos[0] = nullptr;
  g_num_candidatos = 0;
  g_ultimo_bajo_cursor = nullptr;
  g_un_candidato = 0;
  g_varios_candidatos = 0;
  evaluar_y_dibujar(Dibujo(), nullptr, 1);
  update();
}
