// Message boxes with caption, icon and buttons, and a hook that answers them in tests.
#ifndef ZOLT_PLATFORM_MENSAJES_H
#define ZOLT_PLATFORM_MENSAJES_H

#include <functional>
#include <string>

class QWidget;

enum IconoMensaje { ICONO_ERROR, ICONO_AVISO, ICONO_INFORMACION, ICONO_PREGUNTA };
enum BotonesMensaje { BOTONES_ACEPTAR, BOTONES_SI_NO, BOTONES_SI_NO_CANCELAR };
// The answers keep the old window system's numbers.
enum RespuestaMensaje { RESPUESTA_ACEPTAR = 1, RESPUESTA_CANCELAR = 2, RESPUESTA_SI = 6, RESPUESTA_NO = 7 };

struct mensaje_mostrado {
  std::string texto;
  std::string titulo;
  IconoMensaje icono;
  BotonesMensaje botones;
};

// Shows a modal box and returns the answer. With a responder set, no box is shown: the
// responder records the message and gives the answer.
int MostrarMensaje(QWidget* dueno, const std::string& texto, const std::string& titulo,
                   IconoMensaje icono, BotonesMensaje botones = BOTONES_ACEPTAR);

using respondedor_mensajes = std::function<int(const mensaje_mostrado&)>;
void fijar_respondedor_mensajes(respondedor_mensajes r);

#endif
