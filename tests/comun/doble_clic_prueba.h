// The move tool's double click on one element, with a step run inside the window it opens.
#ifndef ZOLT_TESTS_DOBLE_CLIC_PRUEBA_H
#define ZOLT_TESTS_DOBLE_CLIC_PRUEBA_H

#include <functional>

#include "app/principal.h"
#include "model/evaluador.h"
#include "model/herramientas.h"
#include "tests/comun/modal_prueba.h"
#include "view/vista.h"

template <class T>
void doble_clic_en(TForm1* v, elem* e, std::function<void(T&)> paso) {
  v->SeleccionarHerramienta(HERR_MOVER, v->Sel);
  g_candidatos.fill(nullptr);
  g_candidatos[0] = e;
  g_num_candidatos = 1;
  g_un_candidato = 1;
  abrir_en_la_ventana<T>([v] { v->FormDblClick(); }, std::move(paso));
}

#endif
