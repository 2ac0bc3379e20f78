// The edit bar's tools: selecting one, applying it to the whole selection, and the shape a
// shape tool writes.

#include "app/interaccion/interaccion.h"
#include "app/principal.h"
#include "model/colores.h"
#include "model/dependencias.h"
#include "model/enganches.h"
#include "model/herramientas.h"
#include "platform/boton_rapido.h"
#include "platform/cursores.h"
#include "platform/dialogos.h"
#include "platform/lienzo_qimage.h"
#include "platform/menus.h"
#include "view/dibujo.h"
#include "windows/animac.h"
#include "windows/calc.h"

namespace {

// Its glyph is given when the bars are laid out.
BotonRapido* boton_de_edicion(QWidget* padre, int grupo, int x, int y, const std::string& ayuda) {
  auto* b = new BotonRapido(padre, grupo);
  b->setGeometry(x, y, 28, 28);
  b->setToolTip(QString::fromStdString(ayuda));
  b->show();
  return b;
}

// The kinds each shape tool changes.
bool acepta_forma(const elem* e, int h) {
  // The tests are inclusive ranges, so they depend on the order of the tool constants. A constant
  // inserted inside a range would be accepted too and would need its entry in AsignarEstiloForma.
  // A tool outside the three ranges changes nothing.
  const int32_t k = clase_de(e);
  if (h >= HERR_PUNTO_NORMAL && h <= HERR_PUNTO_ANILLO) return k == CLASE_PUNTO;
  if (h >= HERR_LINEA_NORMAL && h <= HERR_LINEA_GRUESA)
    return k == CLASE_RECTA || k == CLASE_SEMIRECTA || k == CLASE_SEGMENTO || k == CLASE_POLIGONO ||
           k == CLASE_CIRCUNFERENCIA || k == CLASE_ARCO || k == CLASE_LUGAR_GEOMETRICO ||
           k == CLASE_EJES || k == CLASE_CONICA;
  if (h >= HERR_ANGULO_UN_ARCO && h <= HERR_ANGULO_TRES_ARCOS) return k == CLASE_ANGULO;
  return false;
}

// Whether the edit tool changes this selected element at all.
bool cambia_con(const elem* e, int h) {
  // AplicarEdicionSeleccion uses this to filter the selection before it asks anything or takes a
  // snapshot.
  switch (h) {
    // A macro's intermediate stays internal: toggling would write a word no file accepts.
    case HERR_OCULTAR_VER: return e->visible != VISIBLE_INTERNO;
    // A text keeps its font in a field of its own, so it is named apart from the kinds with a
    // label font.
    case HERR_TIPO_LETRA: return e->tipo == TIPO_TEXTO || tiene_fuente_etiqueta(e);
    case HERR_COLOR: return true;
    case HERR_COLOR_RELLENO: {
      const int32_t k = clase_de(e);
      return k == CLASE_POLIGONO || k == CLASE_CIRCUNFERENCIA || k == CLASE_TEXTO ||
             tiene_fuente_etiqueta(e);
    }
    default: return acepta_forma(e, h);
  }
}

}  // namespace

void TForm1::CrearBarraEdicion() {
  // Each handler passes its own button as the sender, and BotEditClick finds the tool by comparing
  // that pointer. B_vernover is only configured here, so it must exist before this runs.
  B_elimelem = boton_de_edicion(Panel2, 22, 3, 4, texto_herramienta(HERR_ELIMINAR_ELEMENTO));
  B_elimelem->OnClick = [this] { BotEditClick(B_elimelem); };
  B_vernover->setToolTip(QString::fromStdString(texto_mensaje(1003)));
  B_vernover->OnClick = [this] { BotEditClick(B_vernover); };
  B_vernover->show();
  B_font = boton_de_edicion(Panel2, 22, 3, 230, texto_herramienta(HERR_TIPO_LETRA));
  B_font->OnClick = [this] { BotEditClick(B_font); };
  B_editelem = boton_de_edicion(Panel2, 22, 3, 390, texto_herramienta(HERR_EDITAR_ELEMENTO));
  B_editelem->OnClick = [this] { BotEditClick(B_editelem); };
  // A toggle of its own group on the main bar.
  B_todoelem = boton_de_edicion(Panel1, 44, 106, 3, "Ver lo oculto");
  B_todoelem->OnClick = [this] { TodosElem1Click(); };
}

// The sender is used only as an address, matched against the buttons and menu entries. The chosen
// tool is applied to the current selection at once, and then the selection is cleared. An unknown
// sender returns after the rubber band and the inputs have been reset, with the tool unchanged.
void TForm1::BotEditClick(const void* s) {
  if (V_calc) V_calc->hide();
  if (V_animac) V_animac->hide();
  banda_valida = 0;
  banda_activa = 0;
  // Runs with the previous tool still set, which is why it is called again once herramienta has
  // its new value.
  ReiniciarEntradas();
  if (herramienta < HERR_OCULTAR_VER && Sel) {
    // The order of the pair matters: down and then up leaves Sel itself released.
    Sel->FijarDown(true);
    Sel->FijarDown(false);
  }
  BotonRapido* boton = nullptr;
  int cursor = CURSOR_COLFOR;
  std::string estado;
  // The check on s keeps a null sender from matching a menu entry that is itself null.
  if (s == B_vernover || (s && s == M_vernover)) {
    herramienta = HERR_OCULTAR_VER;
    boton = B_vernover;
    cursor = CURSOR_VERNOVER;
    estado = texto_mensaje(1003);
  } else if (s == B_editelem || (s && s == M_editelem)) {
    herramienta = HERR_EDITAR_ELEMENTO;
    boton = B_editelem;
    cursor = CURSOR_EDIT;
    estado = texto_herramienta(HERR_EDITAR_ELEMENTO);
  } else if (s == B_elimelem || (s && s == M_elimelem)) {
    herramienta = HERR_ELIMINAR_ELEMENTO;
    boton = B_elimelem;
    cursor = CURSOR_ELIM;
    estado = texto_herramienta(HERR_ELIMINAR_ELEMENTO);
  } else if (s == B_font) {
    herramienta = HERR_TIPO_LETRA;
    boton = B_font;
    cursor = CURSOR_FUENTE;
    estado = texto_herramienta(HERR_TIPO_LETRA);
  } else if (s && (s == B_color || s == B_color_relleno)) {
    const bool relleno = s == B_color_relleno;
    // The parametric variants are left entirely to SeleccionarHerramienta. Nothing is applied to
    // the selection on this path.
    if (B_colorpar && B_colorpar->Down()) {
      SeleccionarHerramienta(relleno ? HERR_COLOR_RELLENO_PARAMETRICO : HERR_COLOR_PARAMETRICO,
                             relleno ? B_color_relleno : B_color);
      return;
    }
    herramienta = relleno ? HERR_COLOR_RELLENO : HERR_COLOR;
    usar_color_paleta = 0;
    boton = relleno ? B_color_relleno : B_color;
    cursor = relleno ? CURSOR_RELLENO : CURSOR_COLFOR;
    estado = texto_mensaje(1004);
  } else if (s &&
             (s == B_edit_forma_punto || s == B_edit_forma_linea || s == B_edit_forma_angulo)) {
    // The button gives only the family; the tool is the shape last chosen in it. The cursor stays
    // at its initial value.
    herramienta = s == B_edit_forma_punto   ? g_forma_punto_elegida
                  : s == B_edit_forma_linea ? g_forma_linea_elegida
                                            : g_forma_angulo_elegida;
    boton = s == B_edit_forma_punto   ? B_edit_forma_punto
            : s == B_edit_forma_linea ? B_edit_forma_linea
                                      : B_edit_forma_angulo;
    estado = texto_mensaje(1004);
  } else {
    return;
  }
  if (boton) boton->FijarDown(true);
  // The tool's accepted kinds, as selecting it would load them.
  ReiniciarEntradas();
  FijarCursor(cursor);
  MostrarMensajeEstado(estado, 0);
  IndicarPaso();
  // Has to come before the selection is cleared, since it works on the selected elements. It may
  // also change herramienta back to the move tool.
  AplicarEdicionSeleccion(herramienta);
  seleccionar_todo(0);
  dibujar_construccion(Dibujo(), nullptr);
  update();
}

// The order is collect, ask, snapshot, change, so a run that ends early leaves neither a change
// nor an undo step. The edit and delete tools are not applied to a selection here.
void TForm1::AplicarEdicionSeleccion(int h) {
  Documento_zolt* d = g_doc_actual;
  if (!d || h == HERR_EDITAR_ELEMENTO || h == HERR_ELIMINAR_ELEMENTO) return;
  std::vector<elem*> cambiados;
  for (elem* e = d->primero; e; e = e->siguiente)
    if (e->seleccionado && cambia_con(e, h)) cambiados.push_back(e);
  // Nothing the tool changes: it stays current and works by clicks, no undo step spent.
  if (cambiados.empty()) return;
  fuente_dialogo f;
  if (h == HERR_TIPO_LETRA) {
    f.nombre = fuente_textos.nombre;
    f.tamano = fuente_textos.tamano;
    // Black is offered as the starting colour, or white when the background is black.
    f.color = d->color_fondo == 0 ? 0xFFFFFF : 0;
    // Cancel changes nothing.
    if (!EjecutarDialogoFuente(this, f)) return;
  }
  GuardarParaDeshacer();
  d->modificado = 1;
  // These pointers were collected before the snapshot, so GuardarParaDeshacer must leave the
  // document's elements in place.
  for (elem* e : cambiados) {
    switch (h) {
      case HERR_OCULTAR_VER:
        // Any non-zero state becomes 0, and 0 becomes 1. The internal state would be lost this
        // way, which is why cambia_con filters it out.
        e->visible = e->visible ? 0 : 1;
        e->seleccionado = 0;
        break;
      case HERR_TIPO_LETRA: {
        // A reference to the pointer itself, so that a font created on the next line is stored in
        // whichever field the element uses.
        tFont*& propia = e->tipo == TIPO_TEXTO ? static_cast<texto*>(e)->fuente_texto : e->fuente;
        if (!propia) propia = new tFont{};
        *propia = tFont{f.nombre,  TColor(f.color), f.tamano, f.negrita,
                        f.cursiva, f.subrayado,     f.tachado};
        // A font in the background's colour would hide the element: it keeps its colour.
        if (propia->color == d->color_fondo)
          propia->color = e->color;
        else
          e->color = propia->color;
        break;
      }
      case HERR_COLOR: poner_color(e, color_paleta); break;
      case HERR_COLOR_RELLENO:
        poner_color_relleno(e, color_paleta, 0);
        e->origen_color = nullptr;
        break;
      default: AsignarEstiloForma(e, h); break;
    }
  }
  // Reached only after a change. With nothing to change or a cancelled dialog, the tool stays
  // current.
  SeleccionarHerramienta(HERR_MOVER, Sel);
}

void TForm1::AsignarEstiloForma(elem* e, int h) {
  if (!e) return;
  // Each table is indexed by the tool's distance from the first of its range, so its length must
  // match the range. The styles do not follow the tool order: the second line tool writes 3 and
  // the fourth writes 2. Other tools leave the style as it was.
  static const int32_t puntos[] = {1, 4, 2, 3}, lineas[] = {1, 3, 4, 2}, angulos[] = {1, 2, 3};
  if (h >= HERR_PUNTO_NORMAL && h <= HERR_PUNTO_ANILLO)
    e->estilo = puntos[h - HERR_PUNTO_NORMAL];
  else if (h >= HERR_LINEA_NORMAL && h <= HERR_LINEA_GRUESA)
    e->estilo = lineas[h - HERR_LINEA_NORMAL];
  else if (h >= HERR_ANGULO_UN_ARCO && h <= HERR_ANGULO_TRES_ARCOS)
    e->estilo = angulos[h - HERR_ANGULO_UN_ARCO];
}
