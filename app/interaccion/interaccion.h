// The main window's interaction state shared by the handlers of tools, clicks, moves and drags.
#ifndef ZOLT_VIEW_INTERACCION_INTERACCION_H
#define ZOLT_VIEW_INTERACCION_INTERACCION_H

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/documento.h"
#include "model/elementos.h"
#include "model/lugares.h"
#include "model/transformaciones.h"

class LienzoQImage;
class QImage;
class QObject;
class QPixmap;
class QTimer;
class TForm1;

// The check tool the check palette chose last; a short press on its button selects it again.
extern int32_t g_comprobacion_elegida;

// The glyphs of the palettes' members and of the buttons that hold them, at lado pixels, their
// corner marks drawn: after the bars are laid out and whenever a member is chosen.
void poner_glifos_paletas(TForm1& f, int lado);
// The glyph number of a point, line or angle-mark style tool (HERR_PUNTO_NORMAL ...); 0 for others.
int numero_forma(int herramienta);
// The element a part belongs to: an axis line's axes, a coordinate part's coordinates; any
// other element itself.
elem* dueno_de_parte(elem* e);

// A timer owned by dueno that calls al_vencer every ms milliseconds once started.
QTimer* nuevo_temporizador(QObject* dueno, int ms, std::function<void()> al_vencer);

// Mouse buttons and shift keys as the handlers receive them.
enum : int { BOTON_IZQUIERDO = 0, BOTON_DERECHO = 1, BOTON_CENTRAL = 2 };
enum : int { TECLA_MAYUS = 1, TECLA_CTRL = 2, TECLA_ALT = 4 };

// Canvas pixel of the last mouse-down.
extern punto_pantalla g_ultimo_clic;
// A double click happened: the next mouse-down starts no band.
extern int32_t g_doble_clic;
// The step sequence in progress took its undo snapshot, in that document.
extern int32_t g_deshacer_guardado;
extern Documento_zolt* g_doc_deshacer;
// A '+' or '-' burst on loci is in progress: one undo step for the whole burst.
extern int g_cambio_puntos_lugar;
// Snapshots taken so far, and the one the step sequence in progress took.
extern int64_t g_numero_copia_deshacer;
extern int64_t g_copia_de_la_secuencia;
// The member last chosen in each shape palette; a short press on its family selects it again.
extern int32_t g_forma_punto_elegida;
extern int32_t g_forma_linea_elegida;
extern int32_t g_forma_angulo_elegida;
// B_color's glyph for a colour taken from the colour dialog.
extern std::unique_ptr<QImage> g_mapa_glifo;
// Phase of the blinking of the picked inputs.
extern int32_t g_fase_parpadeo;
// Canvas pixel where a pan began.
extern punto_pantalla g_inicio_desplazamiento;
// Grab offset of a drag; the zoom centre with the zoom tool.
extern punto_mundo g_desfase_arrastre;
extern punto_mundo g_ultimo_punto_zoom;
// The dragged element moves by its own rule (1) or marked free elements move (0); a bitmap on a
// point is dragged through its point.
extern int32_t g_arrastre_simple;
extern int32_t g_arrastre_por_punto;

// The cursor message: its text (at most 99 bytes), the drawing it covers, and where.
constexpr size_t MAX_TEXTO_MENSAJE = 99;
struct rectangulo_pixeles {
  int32_t izquierda = 0, arriba = 0, derecha = 0, abajo = 0;
  int32_t ancho() const { return derecha - izquierda; }
  int32_t alto() const { return abajo - arriba; }
};
extern std::string g_texto_mensaje_cursor;
extern std::unique_ptr<LienzoQImage> g_mapa_fondo_mensaje;
extern rectangulo_pixeles g_rect_fondo_mensaje;
extern rectangulo_pixeles g_rect_mensaje;
// Copies the covered drawing back over the message; nothing when no message is kept.
void restaurar_fondo_mensaje();
// The first bytes of a text, at most n, never cutting a UTF-8 character.
std::string cortar_en_caracter(const std::string& t, size_t n);

// The scale factor of one zoom step for a vertical pointer move of dy world units; never below
// 0.1, so a long downward move cannot collapse or mirror the construction.
double factor_zoom(double dy);

// Notes where a mouse event left the pointer (client pixels): the hover refresh after a redraw
// picks there.
void anotar_puntero(int x, int y);

// The hover feedback of a pick (the model reaches it through its hook).
void mostrar_info_cursor(int32_t num, elem** candidatos, double x, double y);
void fijar_cursor_elemento(elem* e);

// The picked inputs shared by the steps: room for one more, picking one (without the request's
// parents), parent n of the request, and completing the request with the picked list as the
// factory's inputs.
bool hay_sitio_para_elegir();
void anotar_elegido(elem* e);
elem*& padre_n(int n);
elem* completar_con_elegidos(TForm1& f);

#endif
