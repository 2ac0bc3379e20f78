/*
 * Shows the whole plane in a small picture with a rectangle that can be dragged over it. On first
 * showing, the derived window's FormShow can call MostrarPlano, which saves the current view and
 * replaces it with the whole plane; dragging then moves px and py, and componer_miniatura paints
 * the rectangle over a fresh copy of the plane picture. The document's edges, the drawing scale
 * and the plane size are shared with the main window, so CerrarMiniatura must restore them before
 * that window is drawn again.
 */
#include "windows/miniatura_plano.h"

#include <QFrame>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "app/principal.h"
#include "model/documento.h"
#include "model/formulario.h"
#include "platform/cursores.h"
#include "platform/lienzo_qimage.h"
#include "view/dibujo.h"
#include "view/vista.h"

// Without a document the edges keep their earlier values; scale and plane size are saved all the
// same.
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

// The plane size and its limits go back before the view that lies within them. Without a document
// only the size and the scale are restored.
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
  // Truncated to a whole step: with a smallest plane of 1921, a size of 3000 gives 119, and
  // position 119 gives back 2992.
  const double p = std::trunc((g_formulario->tamano_plano - minimo_plano()) * 1000 / 9000);
  return int(std::clamp(p, 0.0, 1000.0));
}

double tamano_plano_de_posicion(int posicion) {
  // In whole numbers: position / 1000 x 9000 in doubles loses the last step.
  return double(minimo_plano() + 9 * std::clamp(posicion, 0, 1000));
}

// The square is centred on the origin: a size of 3000 runs from -1500 to 1500, at 340 / 3000
// pixels per unit.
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
  // Copying the plane picture first wipes the previous rectangle.
  miniatura.CopiarBloque(0, 0, LADO_MINIATURA, LADO_MINIATURA, plano, 0, 0, BLOQUE_COPIA);
  const double s = g_escala_dibujo;
  auto t = [](double v) { return int(std::clamp(std::trunc(v), -1e9, 1e9)); };
  // No fill, so the drawing stays visible inside the rectangle.
  miniatura.pincel.estilo = PINCEL_NULO;
  miniatura.lapiz = lapiz_lienzo{0xFFFF00, 1, LAPIZ_SOLIDO, MODO_COPIA};
  miniatura.Rectangle(px, py, t(px + w * s + 1), t(py + h * s + 1));
  miniatura.lapiz.color = 0;
  // One pixel further out on each side: with px 10, w 840 and scale 0.1 the inner rectangle spans
  // 10 to 95 and this one 9 to 96.
  miniatura.Rectangle(px - 1, py - 1, t(px + w * s + 2), t(py + h * s + 2));
}

// p is in miniature pixels and lado in world units, so the result depends on the current scale. A
// side of 100 pixels at 300 comes back to 240.
int dentro_de_miniatura(int p, double lado) {
  if (p < 0) return 0;
  if (p + lado * g_escala_dibujo > LADO_MINIATURA)
    return int(std::trunc(LADO_MINIATURA - lado * g_escala_dibujo));
  return p;
}

ventana_miniatura::ventana_miniatura(QWidget* dueno, int margen)
    : QDialog(dueno, Qt::Tool),
      plano(std::make_unique<LienzoQImage>(LADO_MINIATURA, LADO_MINIATURA)),
      miniatura(std::make_unique<LienzoQImage>(LADO_MINIATURA, LADO_MINIATURA)),
      margen_(margen) {
  setModal(true);
  // Moves must arrive with no button pressed for the cursor to change over the rectangle.
  setMouseTracking(true);
  setCursor(cursor_de_numero(CURSOR_SELEC));

  Bevel1 = new QFrame(this);
  Bevel1->setObjectName("Bevel1");
  Bevel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
  Bevel1->setGeometry(margen - 1, margen - 1, LADO_MINIATURA + 2, LADO_MINIATURA + 2);
  Bevel1->setEnabled(false);
  // The frame sits under the miniature and lets the mouse through to the window.
  Bevel1->setAttribute(Qt::WA_TransparentForMouseEvents);
  Bevel1->lower();
}

ventana_miniatura::~ventana_miniatura() = default;

// Saving comes before ver_plano_entero, which overwrites the edges. The anchor is kept in world
// units, so its pixel place can be found again at another scale.
void ventana_miniatura::MostrarPlano() {
  guardada.Guardar();
  ancla = {guardada.izquierda, guardada.arriba};
  ver_plano_entero();
  const punto_pantalla p = mundo_a_pantalla(ancla.x, ancla.y);
  px = p.x;
  py = p.y;
  if (g_doc_actual) plano->pincel.color = g_doc_actual->color_fondo;
  dibujar_plano_miniatura(*plano);
}

punto_pantalla ventana_miniatura::CambiarTamanoPlano(int posicion) {
  g_formulario->tamano_plano = tamano_plano_de_posicion(posicion);
  fijar_limites_plano();
  ver_plano_entero();
  return mundo_a_pantalla(ancla.x, ancla.y);
}

bool ventana_miniatura::Encima(int x, int y, double w, double h) const {
  const double s = g_escala_dibujo;
  // The mouse position is the window's; without the margin it is the miniature's. Points on the
  // border itself do not count as inside.
  const int cx = x - margen_, cy = y - margen_;
  return px < cx && cx < px + w * s && py < cy && cy < py + h * s;
}

void ventana_miniatura::EmpezarArrastre(int x, int y, double w, double h) {
  if (!Encima(x, y, w, h)) return;
  arrastrando = true;
  setCursor(cursor_de_numero(CURSOR_ARR));
  g_desplazando_vista = 1;
  // Pointer and rectangle positions at the press, the base for every later move.
  pulsado = {x, y};
  px_pulsado = px;
  py_pulsado = py;
}

bool ventana_miniatura::SeguirArrastre(int x, int y, double w, double h) {
  if (!arrastrando) {
    setCursor(cursor_de_numero(Encima(x, y, w, h) ? CURSOR_SELARR : CURSOR_SELEC));
    return false;
  }
  // Measured from the press, not from the last move: a pointer that goes past the edge and returns
  // finds the rectangle under the same point.
  px = dentro_de_miniatura(px_pulsado + x - pulsado.x(), w);
  py = dentro_de_miniatura(py_pulsado + y - pulsado.y(), h);
  return true;
}

void ventana_miniatura::FormMouseUp() {
  if (!arrastrando) return;
  arrastrando = false;
  setCursor(cursor_de_numero(CURSOR_SELEC));
}

// The saved view must be back before the main drawing is made, or it would come out at the
// miniature's scale.
void ventana_miniatura::CerrarMiniatura(bool con_tamano) {
  arrastrando = false;
  g_desplazando_vista = 0;
  guardada.Restaurar(con_tamano);
  if (Form1) {
    evaluar_y_dibujar(Form1->Dibujo(), nullptr, 0);
    Form1->update();
  }
}

void ventana_miniatura::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // A window can be shown again without having been closed; FormShow would then save the
  // miniature's view as the original.
  if (!abierto_) {
    abierto_ = true;
    FormShow();
  }
}

void ventana_miniatura::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.drawImage(margen_, margen_, miniatura->Imagen());
}

void ventana_miniatura::mousePressEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton)
    FormMouseDown(e->position().toPoint().x(), e->position().toPoint().y());
}
void ventana_miniatura::mouseMoveEvent(QMouseEvent* e) {
  FormMouseMove(e->position().toPoint().x(), e->position().toPoint().y());
}
void ventana_miniatura::mouseReleaseEvent(QMouseEvent*) { FormMouseUp(); }

// Accepting, rejecting and closing the window all come through here. The flag is cleared first so
// that FormClose runs once per opening, and not at all if the window was never shown.
void ventana_miniatura::done(int r) {
  if (abierto_) {
    abierto_ = false;
    FormClose();
  }
  QDialog::done(r);
}
