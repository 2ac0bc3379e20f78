// Painters of the geometric kinds and of the tool previews, in world coordinates on a canvas.
#ifndef ZOLT_VIEW_PINTORES_H
#define ZOLT_VIEW_PINTORES_H

#include <cstdint>
#include <optional>
#include <span>

#include "model/elementos.h"
#include "model/geometria.h"
#include "platform/lienzo.h"

// Stored styles (elem::estilo) by kind, and the two selection halos that are never stored.
constexpr int ESTILO_PUNTO_NORMAL = 1;
constexpr int ESTILO_PUNTO_GRANDE = 2;
constexpr int ESTILO_PUNTO_ANILLO = 3;
constexpr int ESTILO_PUNTO_CRUZ = 4;
constexpr int ESTILO_LINEA_NORMAL = 1;
constexpr int ESTILO_LINEA_GRUESA = 2;
constexpr int ESTILO_LINEA_PUNTEADA = 3;
constexpr int ESTILO_LINEA_RAYA_PUNTO = 4;
constexpr int ESTILO_ANGULO_UN_ARCO = 1;
constexpr int ESTILO_ANGULO_DOS_ARCOS = 2;
constexpr int ESTILO_ANGULO_TRES_ARCOS = 3;
constexpr int ESTILO_RESALTE = -1;
constexpr int ESTILO_RESALTE_GRUESO = -2;

// The printer's page while a printout is drawn.
extern Lienzo* g_lienzo_impresora;

void dibujar_punto(Lienzo& c, TColor color, int estilo, punto_mundo p);
void dibujar_punto_impresora(TColor color, int estilo, punto_mundo p);
void dibujar_segmento(Lienzo& c, TColor color, int estilo, punto_mundo a, punto_mundo b);
void dibujar_recta(Lienzo& c, TColor color, int estilo, punto_mundo a, punto_mundo b);
void dibujar_semirecta(Lienzo& c, TColor color, int estilo, punto_mundo origen,
                       punto_mundo direccion);
void dibujar_poligono(Lienzo& c, const poligono* p, TColor color, int estilo, TColor relleno);
void dibujar_circunferencia(Lienzo& c, TColor color, int estilo, punto_mundo centro,
                            punto_mundo punto, TColor relleno);
void dibujar_arco(Lienzo& c, TColor color, int estilo, punto_mundo p1, punto_mundo p2,
                  punto_mundo p3);
void dibujar_marca_angulo(Lienzo& c, TColor color, int estilo, punto_mundo fin, punto_mundo vertice,
                          punto_mundo inicio, double radio);
void dibujar_ejes(Lienzo& c, const ejes* e, TColor color, int estilo);
void dibujar_conica(Lienzo& c, const conica* k, TColor color, int estilo);
void dibujar_lugar(Lienzo& c, lugar* l, TColor color, int estilo);
void dibujar_grafica(Lienzo& c, const lugar* l, TColor color, int estilo);
// The vertices end at the first null or at the end of the span.
void dibujar_poligono_en_curso(Lienzo& c, std::span<elem* const> vertices, TColor color,
                               punto_mundo cursor, int estilo);
int elegir_poligono_estrellado(int& n, int& k, punto_mundo centro, punto_mundo vertice,
                               punto_mundo cursor);
void dibujar_rectangulo(Lienzo& c, TColor color, int estilo, punto_mundo a, punto_mundo b);
void dibujar_rectangulo_seleccion();

// The middle of the shorter arc from A to B on the circle of centre C through B.
punto_mundo punto_medio_arco(punto_mundo a, punto_mundo b, punto_mundo c);

// --- Internal steps, open for the tests ---

// The star pairs {n/k}: 5 <= n <= 30, 2 <= k < n/2, coprime, by n then k.
struct par_estrella {
  int n, k;
};
std::span<const par_estrella> pares_estrella();

int segmento_visible(const Lienzo& c, punto_mundo a, punto_mundo b);
void recortar_segmento_plano(punto_mundo& a, punto_mundo& b);
void dibujar_circunferencia_grande(Lienzo& c, TColor color, punto_mundo centro, double radio);
void dibujar_arco_grande(Lienzo& c, TColor color, punto_mundo o, punto_mundo p1, punto_mundo p2,
                         punto_mundo p3, double radio);
void dibujar_arco_poligonal(Lienzo& c, TColor color, punto_mundo s, punto_mundo m, punto_mundo e,
                            punto_mundo o);
void dibujar_marca_x(Lienzo& c, punto_mundo p);
void dibujar_marca_y(Lienzo& c, punto_mundo p);

// Sets the canvas for stroking in a style: the background brush, clear, and the pen of the
// style (a wide solid pen lives in ancho until it goes). False for a style with no pen.
bool preparar_lapiz(Lienzo& c, TColor color, int estilo,
                    std::optional<lapiz_solido_temporal>& ancho);
// The four clip edges of the canvas: the visible window on the plane canvases, else the plane.
const recta_dos_puntos* bordes_de_recorte(const Lienzo& c);

#endif
