// The canvas origin, the keys, the resize, "Ver lo oculto", and the element editing and edit
// tools that a click on one element starts.
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QStatusBar>

#include "app/area_cliente.h"
#include "app/interaccion/interaccion.h"
#include "app/principal.h"
#include "model/colores.h"
#include "model/dependencias.h"
#include "model/evaluador.h"
#include "model/fabrica.h"
#include "model/herramientas.h"
#include "platform/boton_rapido.h"
#include "platform/dialogos.h"
#include "platform/lienzo_qimage.h"
#include "platform/menus.h"
#include "view/deteccion.h"
#include "view/dibujo.h"
#include "view/textos.h"
#include "view/vista.h"
#include "windows/EDITELEM.h"
#include "windows/TEXTO.h"

// Turns keys, resizes and clicks on a found element into changes of the current document, followed
// by a redraw. Qt's key events enter through keyPressEvent and keyReleaseEvent, which pass them on
// to the Form handlers; the editing methods work on g_candidatos[0]. The flag below is shared by
// FormKeyPress and FormKeyUp: it is 1 from the first + or - that changes a locus until a key is
// released, so that a whole burst costs one undo step.
int g_cambio_puntos_lugar = 0;

punto_pantalla TForm1::ObtenerOrigenLienzo() const {
  // Without a document the bars are hidden whatever the options say.
  if (g_contador_documentos == -1) return {0, 0};
  // With both bars shown and the sizes DisponerBotones sets for a wide screen the origin is (33,
  // 63); a hidden bar gives 0 on its side.
  return {ver_barra_edicion ? ancho_barra_edicion : 0, ver_barra_botones ? alto_barra_botones : 0};
}

void TForm1::DesactivarVerOculto() {
  if (!ver_ocultos) return;
  ver_ocultos = 0;
  if (B_todoelem) B_todoelem->FijarDown(false);
  if (TodosElem1) TodosElem1->FijarChecked(false);
  g_un_candidato = 0;
  g_varios_candidatos = 0;
}

void TForm1::TodosElem1Click() {
  ver_ocultos = ver_ocultos ? 0 : 1;
  if (B_todoelem) B_todoelem->FijarDown(ver_ocultos != 0);
  if (TodosElem1) TodosElem1->FijarChecked(ver_ocultos != 0);
  g_un_candidato = 0;
  g_varios_candidatos = 0;
  evaluar_y_dibujar(Dibujo(), nullptr, 1);
  update();
}

namespace {

void redibujar(TForm1& f) {
  dibujar_construccion(f.Dibujo(), nullptr);
  f.update();
}

tFont fuente_de(const fuente_dialogo& f) {
  return tFont{f.nombre, TColor(f.color), f.tamano, f.negrita, f.cursiva, f.subrayado, f.tachado};
}

fuente_dialogo dialogo_de(const tFont& t) {
  return fuente_dialogo{t.nombre,  uint32_t(t.color), t.tamano, t.negrita,
                        t.cursiva, t.subrayado,       t.tachado};
}

}  // namespace

void TForm1::EditarElemento() {
  elem* e = g_candidatos[0];
  Documento_zolt* d = g_doc_actual;
  if (e && d && e->tipo == TIPO_TEXTO) {
    auto* t = static_cast<texto*>(e);
    const int32_t visible = e->visible;
    // Only a result of 1 takes the text; the initial 2 counts as not accepted.
    int resultado = 2;
    bool vacio = false;
    {
      TVTexto ventana(this);
      ventana.FijarLineas(t->lineas);
      const punto_pantalla p = mundo_a_pantalla(e->x1, e->y1);
      const punto_pantalla o = ObtenerOrigenLienzo();
      ventana.move(Cliente()->mapToGlobal(QPoint(p.x + o.x, p.y + o.y)));
      ajustar_a_pantalla(&ventana);
      // The text is hidden while its window stands at the same place, so it is not seen twice.
      e->visible = 0;
      redibujar(*this);
      ventana.fuente = t->fuente_texto ? *t->fuente_texto : fuente_textos;
      ventana.fuente.color = e->color;
      resultado = EjecutarModal(&ventana);
      // The hidden text goes back to what it was before it is snapshot or kept.
      e->visible = visible;
      if (resultado == 1) {
        // The undo step comes before the text changes and before an emptied text is deleted
        // further down, so either can be undone.
        GuardarParaDeshacer();
        d->modificado = 1;
        if (hay_linea_no_vacia(ventana.Lineas()))
          tomar_texto_del_dialogo(e);
        else
          vacio = true;
      }
    }
    // Deletion waits until the window is destroyed; e must not be used after it.
    if (vacio) {
      eliminar_elemento(e);
      limpiar_tras_eliminacion();
    }
    redibujar(*this);
  } else if (e && d) {
    TEdit_elem editor(this);
    EjecutarModal(&editor);
    editor.FormClose();
  }
  // The element may be gone: nothing the pointer found is kept.
  g_un_candidato = 0;
  g_varios_candidatos = 0;
  g_arrastrando = 0;
}

void TForm1::AplicarEdicionElemento() {
  elem* e = g_candidatos[0];
  Documento_zolt* d = g_doc_actual;
  if (!e || !d) return;
  const int h = herramienta;
  if (h == HERR_TIPO_LETRA) {
    // The font dialog comes first: Cancel changes nothing and takes no undo step.
    tFont*& propia = e->tipo == TIPO_TEXTO ? static_cast<texto*>(e)->fuente_texto : e->fuente;
    // The element's own font comes first, else the general one for texts or for numbers. Except
    // for texts and tables, the dialog then starts from the element's colour, not the font's.
    tFont actual = propia ? *propia : (e->tipo == TIPO_TEXTO ? fuente_textos : fuente_numeros);
    if (e->tipo != TIPO_TEXTO && e->tipo != TIPO_TABLA) actual.color = e->color;
    fuente_dialogo f = dialogo_de(actual);
    if (!EjecutarDialogoFuente(this, f)) return;
    GuardarParaDeshacer();
    d->modificado = 1;
    const TColor antes = e->color;
    // propia is a reference to the element's pointer, so this stores the new font in the element.
    if (!propia) propia = new tFont{};
    *propia = fuente_de(f);
    // A table keeps its own colour; only its font takes the chosen one.
    if (e->tipo != TIPO_TABLA) e->color = propia->color;
    // A font in the background's colour would vanish: the element keeps its colour.
    if (propia->color == d->color_fondo) {
      e->color = antes;
      propia->color = antes;
    }
  } else {
    // Checked before the undo step, so an element with this visibility costs none.
    if (h == HERR_OCULTAR_VER && e->visible == VISIBLE_INTERNO) return;
    GuardarParaDeshacer();
    d->modificado = 1;
    switch (h) {
      case HERR_OCULTAR_VER:
        e->visible = e->visible ? 0 : 1;
        if (e->etiqueta) e->etiqueta->visible = e->visible;
        break;
      case HERR_ELIMINAR_ELEMENTO:
        eliminar_con_dependientes(e);
        limpiar_tras_eliminacion();
        break;
      case HERR_COLOR:
        poner_color(e, color_paleta);
        usar_color_paleta = 1;
        break;
      case HERR_COLOR_RELLENO:
        poner_color_relleno(e, color_paleta, 0);
        e->origen_color = nullptr;
        break;
      default:
        if (h >= HERR_PUNTO_NORMAL && h <= HERR_ANGULO_TRES_ARCOS) AsignarEstiloForma(e, h);
        break;
    }
  }
  evaluar_y_dibujar(Dibujo(), nullptr, 1);
  update();
}

void TForm1::FormKeyPress(char tecla) {
  Documento_zolt* d = g_doc_actual;
  if (tecla == 27) {
    SeleccionarHerramienta(HERR_MOVER, Sel);
    actualizar_info_cursor();
    update();
    return;
  }
  if ((tecla != '+' && tecla != '-') || herramienta != HERR_MOVER || !d) return;
  // Only selected loci are gathered, leaving out those whose padre2 is a point on the grid.
  std::vector<elem*> cambiables;
  for (elem* e = d->primero; e; e = e->siguiente)
    if (e->seleccionado && clase_de(e) == CLASE_LUGAR_GEOMETRICO &&
        !(e->padre2 && e->padre2->tipo == TIPO_PUNTO_EN_CUADRICULA))
      cambiables.push_back(e);
  // Nothing to change costs no undo step.
  if (cambiables.empty()) return;
  if (!g_cambio_puntos_lugar) GuardarParaDeshacer();
  g_cambio_puntos_lugar = 1;
  for (elem* e : cambiables) {
    auto* l = static_cast<lugar*>(e);
    // Each press asks for 5 points more or fewer: from 100, + requests 105 and - requests 95.
    fijar_puntos_lugar(e, l->num_pedidos + (tecla == '+' ? 5 : -5));
    d->modificado = 1;
    // The selection is lifted for one redraw and then restored, so the locus shows unselected
    // until FormKeyUp draws it again.
    e->seleccionado = 0;
  }
  redibujar(*this);
  for (elem* e : cambiables) e->seleccionado = 1;
}

void TForm1::FormKeyDown(int tecla, int shift) {
  (void)shift;
  if (tecla == Qt::Key_Control && (g_un_candidato || g_varios_candidatos)) {
    redibujar(*this);
    FijarCursorHerramienta();
    g_un_candidato = 0;
    g_varios_candidatos = 0;
  }
}

void TForm1::FormKeyUp(int, int) {
  if (!g_cambio_puntos_lugar) return;
  g_cambio_puntos_lugar = 0;
  dibujar_construccion(Dibujo(), nullptr);
  actualizar_info_cursor();
  update();
}

// A new size moves the bars and the scroll bars and, in full screen, keeps the window on it.
void TForm1::FormResize() {
  // Full screen moves the window from in here, which resizes it again.
  if (en_redimension_) return;
  en_redimension_ = true;
  TomarMedidas();
  ColocarBarras();
  ColocarBarrasDesplazamiento();
  if (pantalla_completa == 1) {
    const QScreen* s = QGuiApplication::primaryScreen();
    const int alto_menu = menuWidget() ? menuWidget()->height() : 0;
    // With a menu 22 high on a 1920x1080 screen the window goes to y = -20 with height 1100: all
    // but 2 pixels of the menu lie above the screen, and the bottom edge falls at 1080.
    if (s) {
      setWindowState(Qt::WindowMaximized);
      setGeometry(0, 2 - alto_menu, s->size().width(), s->size().height() + alto_menu - 2);
    }
    if (StatusBar1) StatusBar1->setSizeGripEnabled(false);
  } else if (StatusBar1) {
    StatusBar1->setSizeGripEnabled(!isMaximized());
  }
  if (Documento_zolt* d = g_doc_actual) {
    const double s = g_escala_dibujo;
    // The top left corner stays; the other two edges follow from the screen's size, not the
    // window's. From izquierda = -500, with 1920 pixels at scale 1, derecha becomes 1420.
    d->derecha = d->izquierda + ancho_pantalla * s;
    d->abajo = d->arriba - alto_pantalla * s;
    fijar_vista(d, 1);
    evaluar_y_dibujar(Dibujo(), nullptr, 1);
    update();
  }
  en_redimension_ = false;
}

namespace {

int teclas_de(Qt::KeyboardModifiers m) {
  return (m & Qt::ShiftModifier ? TECLA_MAYUS : 0) | (m & Qt::ControlModifier ? TECLA_CTRL : 0) |
         (m & Qt::AltModifier ? TECLA_ALT : 0);
}

}  // namespace

void TForm1::keyPressEvent(QKeyEvent* e) {
  FormKeyDown(e->key(), teclas_de(e->modifiers()));
  const QString t = e->text();
  // FormKeyDown gets every key, FormKeyPress only those that type one ASCII character; Esc arrives
  // as 27.
  if (t.size() == 1 && t[0].unicode() > 0 && t[0].unicode() < 0x80)
    FormKeyPress(char(t[0].unicode()));
}

void TForm1::keyReleaseEvent(QKeyEvent* e) {
  // Qt sends a release for every auto-repeat: only the last one ends a burst.
  if (e->isAutoRepeat()) return;
  FormKeyUp(e->key(), teclas_de(e->modifiers()));
}
