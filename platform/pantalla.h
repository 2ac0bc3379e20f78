// The screen the program draws for: its size, a size a test can impose, and word when it
// changes; the tooltips' delays and colour.
#ifndef ZOLT_PLATFORM_PANTALLA_H
#define ZOLT_PLATFORM_PANTALLA_H

#include <QSize>
#include <functional>

class QObject;

// The primary screen's size; the test's while one is imposed.
QSize tamano_pantalla();
// An empty size goes back to the real screen. Either way the listeners hear of it.
void fijar_tamano_pantalla_prueba(QSize tamano);
// Called while `contexto` lives, whenever a screen changes size or the primary one changes.
void al_cambiar_pantalla(QObject* contexto, std::function<void()> aviso);
// Tooltips: shown after 400 ms, hidden after 10 s, on aqua.
void preparar_indicaciones();

#endif
