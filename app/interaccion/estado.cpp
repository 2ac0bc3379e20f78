// Status texts, step prompts, the cursors per tool and the chooser of coinciding candidates.
#include <QLabel>
#include <QStatusBar>
#include <algorithm>
#include <memory>

#include "app/area_cliente.h"
#include "app/interaccion/interaccion.h"
#include "app/principal.h"
#include "model/copias.h"
#include "model/enganches.h"
#include "model/evaluador.h"
#include "model/herramientas.h"
#include "platform/cursores.h"
#include "platform/lienzo_qimage.h"
#include "platform/menu_emergente.h"
#include "view/deteccion.h"
#include "view/dibujo.h"
#include "view/textos.h"
#include "view/vista.h"

// Keeps the cursor and the status bar in step with the active tool, and lets the user choose when
// several elements coincide. Cursors are loaded under numbers that start at 1 and follow the order
// of the name table, so "CON" is 1 and "MACFIN" is 24; reordering the names would change which
// cursor a number shows. IndicarPaso turns the tool and the inputs gathered so far into a prompt,
// which reaches the third status panel through MostrarMensajeEstado. The chooser copies the
// candidates, shows them in a menu, and then either toggles the selection of the chosen one or
// replays the click with it as the only candidate.
void TForm1::CargarCursores() {
  static const char* const kNombres[NUM_CURSORES] = {
      "CON",    "ARRCON", "ARR",   "SELEC",   "INTERR",  "COLFOR", "VERNOVER", "TXT",
      "EDIT",   "SELARR", "ELIM",  "MANOI",   "ANIM",    "ZOOM",   "BOTON",    "TABLA",
      "BITMAP", "TRAZA",  "REDEF", "COMPROB", "RELLENO", "FUENTE", "MACINI",   "MACFIN"};
  for (int i = 0; i < NUM_CURSORES; ++i) cargar_cursor(i + 1, kNombres[i]);
}

// The number is kept next to the Qt cursor so that later code can compare cursors by number.
void TForm1::FijarCursor(int numero) {
  cursor_ = numero;
  setCursor(cursor_de_numero(numero));
}

namespace {

// Tools named in the switch take precedence; the numeric ranges after it are reached only by the
// rest, and a tool in none of them gets the arrow.
int cursor_de_herramienta(int h) {
  switch (h) {
    case HERR_MOVER:
    case HERR_CALCULAR:
    case HERR_PARAMETRO:
    case HERR_FUNCION: return CURSOR_SELEC;
    case HERR_LIGAR_PUNTO: return CURSOR_REDEF;
    case HERR_TRAZA: return CURSOR_TRAZA;
    case HERR_ANIMACION: return CURSOR_ANIM;
    case HERR_ZOOM: return CURSOR_ZOOM;
    case HERR_TABLA: return CURSOR_TABLA;
    case HERR_MACRO_INICIALES: return CURSOR_MACINI;
    case HERR_MACRO_FINALES: return CURSOR_MACFIN;
    case HERR_TEXTO: return CURSOR_TXT;
    case HERR_BOTON_OCULTAR_VER: return CURSOR_BOTON;
    case HERR_INSERTAR_BITMAP: return CURSOR_BITMAP;
    case HERR_OCULTAR_VER: return CURSOR_VERNOVER;
    case HERR_EDITAR_ELEMENTO: return CURSOR_EDIT;
    case HERR_ELIMINAR_ELEMENTO: return CURSOR_ELIM;
    case HERR_TIPO_LETRA: return CURSOR_FUENTE;
    case HERR_COLOR_RELLENO:
    case HERR_COLOR_RELLENO_PARAMETRICO: return CURSOR_RELLENO;
    case HERR_COLOR:
    case HERR_COLOR_PARAMETRICO: return CURSOR_COLFOR;
    case HERR_MACRO: return CURSOR_CON;
    default: break;
  }
  if ((h >= 1 && h <= 24) || (h >= 30 && h <= 39) || h == HERR_REPRESENTAR_FUNCION)
    return CURSOR_CON;
  if (h >= HERR_COMPROBAR_PARALELISMO && h <= HERR_COMPROBAR_ALINEACION) return CURSOR_COMPROB;
  if (h >= HERR_PUNTO_NORMAL && h <= HERR_ANGULO_TRES_ARCOS) return CURSOR_COLFOR;
  return CURSOR_FLECHA;
}

}  // namespace

// Without a document the arrow is shown whatever tool is active.
void TForm1::FijarCursorHerramienta() {
  FijarCursor(g_doc_actual ? cursor_de_herramienta(herramienta) : CURSOR_FLECHA);
}

// A panel number outside 0 to 2, or a panel not yet created, is ignored.
void TForm1::FijarPanelEstado(int panel, const std::string& texto) {
  if (panel >= 0 && panel < 3 && panel_estado_[panel])
    panel_estado_[panel]->setText(QString::fromStdString(texto));
}

std::string TForm1::TextoPanelEstado(int panel) const {
  if (panel < 0 || panel >= 3 || !panel_estado_[panel]) return {};
  return panel_estado_[panel]->text().toStdString();
}

// Bracketed texts, such as those for hovering, are shown without being remembered. Plain texts are
// also stored in mensaje_cursor, so a hover text does not overwrite the last prompt there.
void TForm1::MostrarMensajeEstado(const std::string& texto, int corchetes) {
  if (corchetes) {
    FijarPanelEstado(2, "[ " + texto + " ]");
    return;
  }
  FijarPanelEstado(2, texto);
  mensaje_cursor = texto;
}

namespace {

// The prompt id of a tool's step (0: none); alone marks a prompt shown without the description.
int id_indicacion(int h, int k, int r, int polar, bool& sola) {
  // h is the tool, k the number of elements chosen so far and r the number of points still to be
  // given. sola is reset first because only two tools set it.
  sola = false;
  switch (h) {
    case HERR_RECTA:
    case HERR_SEMIRECTA: return r == 2 ? 2004 : 2005;
    case HERR_CONICA:
    case HERR_ARCO:
    case HERR_ANGULO:
    case HERR_BISECTRIZ:
    case HERR_MEDIR_ANGULO: return 2004;
    case HERR_CIRCUNF: return r == 2 ? 2006 : 2005;
    case HERR_CIRCUNF_RADIO: return k > 1 ? 2006 : 2004;
    case HERR_RECTA_PARALELA:
    // The first test asks for the first input; after that the prompt depends on whether a point is
    // still due. So k = 0 gives 2007, k = 1 with r = 1 gives 2004, and k = 1 with r = 0 gives
    // 2008.
    case HERR_RECTA_PERPENDICULAR: return k == 0 ? 2007 : r != 0 ? 2004 : 2008;
    case HERR_SEGMENTO:
    case HERR_PUNTO_MEDIO:
    case HERR_MEDIATRIZ: return r == 2 ? 2002 : 2003;
    // The prompt changes once three elements are chosen: k = 2 still gives 2004, k = 3 gives 2005.
    case HERR_POLIGONO: return k < 3 ? 2004 : 2005;
    case HERR_POLIGONO_REGULAR: return k == 0 ? 2006 : k == 1 ? 2004 : k == 2 ? 2037 : 0;
    case HERR_INTERSECCION: return k == 0 ? 2000 : 2001;
    case HERR_LUGAR_GEOMETRICO: return k == 0 ? 2009 : 2010;
    case HERR_SIMETRIA_CENTRAL: return k == 0 ? 2011 : 2012;
    case HERR_SIMETRIA_AXIAL: return k == 0 ? 2011 : 2013;
    case HERR_TRASLACION: return k == 0 ? 2011 : k == 1 ? 2002 : 2003;
    case HERR_GIRO: return k == 0 ? 2011 : k == 1 ? 2014 : 2015;
    case HERR_HOMOTECIA: return k == 0 ? 2011 : k == 1 ? 2016 : 2017;
    case HERR_INVERSION: return k == 0 ? 2018 : r != 0 ? 2020 : 2019;
    case HERR_COMPROBAR_PARALELISMO:
    case HERR_COMPROBAR_PERPENDICULARIDAD: return 2008;
    case HERR_COMPROBAR_PERTENENCIA: return k == 0 ? 2004 : k == 1 ? 2040 : 0;
    case HERR_COMPROBAR_EQUIDISTANCIA: return k == 0 ? 2006 : k == 1 ? 2002 : k == 2 ? 2003 : 0;
    case HERR_COMPROBAR_ALINEACION: return 2004;
    case HERR_PUNTO_DESPLAZADO: return k == 0 ? 2021 : k == 1 ? 2022 : 2023;
    case HERR_PUNTO_CON_COORDENADAS:
      // The first two steps have separate prompts for polar and rectangular coordinates; the last
      // one is shared.
      return k == 0 ? (polar ? 2031 : 2030) : k == 1 ? (polar ? 2033 : 2032) : 2029;
    case HERR_REPRESENTAR_PUNTOS:
    case HERR_CUADRICULA: return 2029;
    case HERR_LONGITUD_DISTANCIA: sola = true; return k == 0 ? 2024 : 2025;
    case HERR_AREA: return 2026;
    case HERR_PENDIENTE: return 2038;
    case HERR_EJES: return 2027;
    case HERR_ECUACION_COORDENADAS: sola = true; return k == 0 ? 2028 : 2029;
    case HERR_CALCULAR:
    case HERR_PARAMETRO:
    case HERR_FUNCION: return 2035;
    case HERR_REPRESENTAR_FUNCION: return k == 0 ? 2036 : k == 1 ? 2029 : 0;
    case HERR_ANIMACION: return 2039;
    case HERR_TABLA: return 2034;
    case HERR_OCULTAR_VER:
    case HERR_EDITAR_ELEMENTO:
    case HERR_ELIMINAR_ELEMENTO: return 2040;
    case HERR_COLOR_PARAMETRICO:
    case HERR_COLOR_RELLENO_PARAMETRICO: return k == 0 ? 2041 : k == 1 ? 2042 : 0;
    default: return 0;
  }
}

}  // namespace

// When the step has no prompt, the panel keeps its previous text. Otherwise the tool's description
// goes in front, unless the prompt is marked to stand alone.
void TForm1::IndicarPaso() {
  bool sola = false;
  const int polar = g_doc_actual && g_doc_actual->sistema_coordenadas == SISTEMA_POLAR;
  const int id =
      id_indicacion(herramienta, g_num_elegidos, g_entradas_restantes[CLASE_PUNTO], polar, sola);
  if (!id) return;
  const std::string indicacion = texto_indicacion(id);
  if (indicacion.empty()) return;
  MostrarMensajeEstado(sola ? indicacion : texto_herramienta(herramienta) + " - " + indicacion, 0);
}

// indice is the position among the macro's initial objects, and the class expected there is shown
// as a question. An index out of range changes nothing.
void TForm1::IndicarEntradaMacro(int indice) {
  const macro* m = macro_elegida;
  if (!m || indice < 0 || indice >= static_cast<int>(m->clases_iniciales.size())) return;
  MostrarMensajeEstado(
      m->nombre + " ->" + texto_nombre_clase(m->clases_iniciales[size_t(indice)]) + "?", 0);
}

// Gives an empty text when there is no document or its system is neither of the two.
std::string TForm1::ObtenerTextoSistemaCoordenadas(const Documento_zolt* d) const {
  if (!d) return {};
  if (d->sistema_coordenadas == SISTEMA_RECTANGULAR) return "REC";
  if (d->sistema_coordenadas == SISTEMA_POLAR) return "POL";
  return {};
}

std::string TForm1::ObtenerTextoUnidadAngulos(const Documento_zolt* d) const {
  if (!d) return {};
  switch (d->unidad_angulo) {
    case UNIDAD_ANGULO_RAD: return "RAD";
    case UNIDAD_ANGULO_DEG: return "DEG";
    case UNIDAD_ANGULO_GRA: return "GRA";
    default: return {};
  }
}

// ---- The chooser of coinciding candidates ----

namespace {
// Items per column of the chooser.
constexpr int ELEMENTOS_POR_COLUMNA = 20;
}  // namespace

// x and y are relative to the canvas, so its origin is added before converting them to screen
// coordinates.
void TForm1::MostrarMenuCandidatos(int x, int y) {
  const punto_pantalla o = ObtenerOrigenLienzo();
  const QPoint pantalla = Cliente()->mapToGlobal(QPoint(x + o.x, y + o.y));
  // This has to run while the hover flags are still set, since they are cleared further down and
  // restoring does nothing without them.
  restaurar_fondo_mensaje();
  update();
  menu_candidatos = std::make_unique<MenuEmergente>();
  // The menu works from its own list of pointers because the first slot of g_candidatos is cleared
  // before the menu is shown. Each item's tag is an index into this list.
  candidatos_menu.clear();
  // At most 100 candidates are listed, and the loop also stops at the first null pointer.
  const int n = std::clamp(g_num_candidatos, 0, 100);
  for (int j = 0; j < n && g_candidatos[size_t(j)]; ++j) {
    candidatos_menu.push_back(g_candidatos[size_t(j)]);
    // A new column starts at items 20, 40 and so on, so 45 candidates fill columns of 20, 20 and
    // 5.
    menu_candidatos->Anadir(texto_descripcion_elemento(g_candidatos[size_t(j)]), j,
                            j > 0 && j % ELEMENTOS_POR_COLUMNA == 0);
  }
  g_un_candidato = 0;
  g_varios_candidatos = 0;
  g_candidatos[0] = nullptr;
  FijarCursorHerramienta();
  // The choice is acted on once the menu has closed.
  const int elegido = menu_candidatos->Mostrar(this, pantalla.x(), pantalla.y());
  // A negative result means nothing was chosen. Otherwise it is a position in the menu, which
  // leads to the tag.
  if (elegido >= 0) ElegirCandidatoClick(menu_candidatos->Elementos()[size_t(elegido)].tag);
}

// Makes the chosen element the sole candidate, with the hover state to match, before anything acts
// on it. A tag outside the list is ignored.
void TForm1::ElegirCandidatoClick(int tag) {
  if (tag < 0 || tag >= static_cast<int>(candidatos_menu.size())) return;
  elem* e = candidatos_menu[size_t(tag)];
  g_candidatos[0] = e;
  // A null pointer ends the candidate list, so older entries after the chosen one are not read by
  // loops that stop there.
  g_candidatos[1] = nullptr;
  g_num_candidatos = 1;
  g_ultimo_bajo_cursor = e;
  g_un_candidato = 1;
  g_varios_candidatos = 0;
  if (herramienta != HERR_MOVER) {
    const punto_pantalla o = ObtenerOrigenLienzo();
    // FormMouseDown is given the position with the canvas origin included, so the origin is added
    // back first.
    g_ultimo_clic.x += o.x;
    g_ultimo_clic.y += o.y;
    // The flag is raised only for the duration of this call, which lets the replayed click be told
    // apart from a real one.
    repitiendo_clic_ = true;
    FormMouseDown(BOTON_IZQUIERDO, 0, g_ultimo_clic.x, g_ultimo_clic.y);
    repitiendo_clic_ = false;
    return;
  }
  // With the move tool the choice toggles: picking an element that is already selected deselects
  // it. The label is updated before redrawing so that both appear in the same state.
  e->seleccionado = !e->seleccionado;
  CopiarSeleccionANombre(e);
  dibujar_construccion(Dibujo(), nullptr);
  update();
}

// The label follows its element only while the label's param1 is 0; with any other value its own
// selection is left alone.
void TForm1::CopiarSeleccionANombre(elem* e) {
  if (e && e->etiqueta && e->etiqueta->param1 == 0) e->etiqueta->seleccionado = e->seleccionado;
}
