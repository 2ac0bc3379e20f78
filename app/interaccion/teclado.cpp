// The canvas origin, and the element editing that a right click or the edit tool starts.
#include "app/principal.h"
#include "model/evaluador.h"
#include "platform/lienzo_qimage.h"

punto_pantalla TForm1::ObtenerOrigenLienzo() const {
  return {ver_barra_edicion ? ancho_barra_edicion : 0, ver_barra_botones ? alto_barra_botones : 0};
}

// The element editor and the edit tools' clicks come with their windows and tools.
void TForm1::EditarElemento() { g_arrastrando = 0; }
void TForm1::AplicarEdicionElemento() {}
