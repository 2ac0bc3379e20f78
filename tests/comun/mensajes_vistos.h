// Messages a test lets through and keeps, to check what was said.
#ifndef ZOLT_TESTS_MENSAJES_VISTOS_H
#define ZOLT_TESTS_MENSAJES_VISTOS_H

#include <vector>

#include "platform/mensajes.h"

// Messages shown from now on go into vistos, each accepted.
inline void anotar_mensajes(std::vector<mensaje_mostrado>& vistos) {
  fijar_respondedor_mensajes([&vistos](const mensaje_mostrado& m) {
    vistos.push_back(m);
    return RESPUESTA_ACEPTAR;
  });
}

#endif
