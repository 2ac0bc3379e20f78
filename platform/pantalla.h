// The screen the program draws for: its size, a size a test can impose, and word when it
// changes; the tooltips' delays and colour.
#ifndef ZOLT_PLATFORM_PANTALLA_H
#define ZOLT_PLATFORM_PANTALLA_H

#include <QSize>
#include <functional>

class QObject;
class QWidget;

// The size of the screen the followed window is on (the primary one until then); the test's
// while one is imposed.
QSize tamano_pantalla();
// An empty size goes back to the real screen. Either way the listeners hear of it.
void fijar_tamano_pantalla_prueba(QSize tamano);
// Called while `contexto` lives, whenever a screen changes size, the primary one changes or the
// followed window moves to another screen.
void al_cambiar_pantalla(QObject* contexto, std::function<void()> aviso);
// The screen the window is on becomes the one measured. Run again after the window's native
// window is made anew (a change of its flags does that); once per native window is enough.
void seguir_pantalla_de(QWidget* ventana);
// Tooltips: shown after 400 ms, hidden after 10 s, on aqua.
void preparar_indicaciones();

#endif
