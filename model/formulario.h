// The main window's state that the model and the pure view code read, as a plain record.
#ifndef ZOLT_MODEL_FORMULARIO_H
#define ZOLT_MODEL_FORMULARIO_H

#include <cstdint>

// TForm1 inherits this record, so its fields keep the window's names; tests fill one directly.
struct datos_formulario {
  int32_t ver_ocultos = 0;  // hidden elements are drawn, picked and replayed
};

// The record in force: the main window once it exists, else a default one.
extern datos_formulario* g_formulario;

#endif
