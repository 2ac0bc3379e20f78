#include "windows/miniatura_plano.h"

#include <algorithm>
#include <cmath>

#include "app/principal.h"
#include "model/documento.h"
#include "model/formulario.h"
#include "platform/lienzo_qimage.h"
#include "view/dibujo.h"
#include "view/vista.h"

void vista_guardada::Guardar() {
  if (Documento_zolt* d = g_doc_actual) {
    izquierda = d->izquierda;
    arriba = d->arriba;
    derecha = d->derecha;
    abajo = d->abajo;
  }
  escala = g_escala_dibujo;
  tamano_plano = g_formulario->tamano_plano;
}

void vista_guardada::Restaurar(bool con_tamano) {
  if (con_tamano) {
    g_formulario->tamano_plano = tamano_plano;
    fijar_limites_plano();
  }
  g_escala_dibujo = escala;
  Documento_zolt* d = g_doc_actual;
  if (!d) return;
  d->izquierda = izquierda;
  d->arriba = arriba;
  d->derecha = derecha;
  d->abajo = abajo;
  fijar_vista(d, 1);
  if (Form1) Form1->MoverBarrasDesplazamiento();
}

int minimo_plano() { return std::max(g_formulario->ancho_pantalla + 1, 1000); }

int posicion_de_tamano_plano() {
  const double p = std::trunc((g_formulario->tamano_plano - minimo_plano()) * 1000 / 9000);
  return int(std::clamp(p, 0.0, 1000.0));
}

double tamano_plano_de_posicion(int posicion) {
  // In whole numbers: position / 1000 x 9000 in doubles loses the last step.
  return double(minimo_plano() + 9 * std::clamp(posicion, 0, 1000));
}

void ver_plano_entero() {
  const double h = g_formulario->tamano_plano / 2;
  if (Documento_zolt* d = g_doc_actual) {
    d->izquierda = -h;
    d->arriba = h;
    d->derecha = h;
    d->abajo = -h;
    fijar_vista(d, 0);
  }
  g_escala_dibujo = LADO_MINIATURA / g_formulario->tamano_plano;
}

void dibujar_plano_miniatura(LienzoQImage& plano) { evaluar_y_dibujar(plano, nullptr, 0); }

void componer_miniatura(LienzoQImage& miniatura, LienzoQImage& plano, int px, int py, double w,
                        double h) {
  miniatura.CopiarBloque(0, 0, LADO_MINIATURA, LADO_MINIATURA, plano, 0, 0, BLOQUE_COPIA);
  const double s = g_escala_dibujo;
  auto t = [](double v) { return int(std::clamp(std::trunc(v), -1e9, 1e9)); };
  miniatura.pincel.estilo = PINCEL_NULO;
  miniatura.lapiz = lapiz_lienzo{0xFFFF00, 1, LAPIZ_SOLIDO, MODO_COPIA};
  miniatura.Rectangle(px, py, t(px + w * s + 1), t(py + h * s + 1));
  miniatura.lapiz.color = 0;
  miniatura.Rectangle(px - 1, py - 1, t(px + w * s + 2), t(py + h * s + 2));
}

int dentro_de_miniatura(int p, double lado) {
  if (p < 0) return 0;
  if (p + lado * g_escala_dibujo > LADO_MINIATURA)
    return int(std::trunc(LADO_MINIATURA - lado * g_escala_dibujo));
  return p;
}
