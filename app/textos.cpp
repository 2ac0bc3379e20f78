// The main window's text table: built-in texts, language files, and the texts of its controls.
#include <QAction>
#include <QListWidget>
#include <QMenu>
#include <QString>
#include <QWidget>
#include <algorithm>

#include "app/principal.h"
#include "model/codificacion.h"
#include "model/enganches.h"
#include "model/idioma.h"
#include "model/opciones.h"
#include "model/textos_fijos.h"
#include "platform/archivos_es.h"
#include "platform/boton_rapido.h"
#include "platform/carpetas.h"
#include "platform/mensajes.h"
#include "windows/vidioma.h"

namespace {

// Keeps the window's texts in tables and carries them into the controls that show them. The
// built-in texts fill the tables first, a language file then overwrites single entries by id, and
// AplicarTextos fills the dependent entries and writes captions, titles and hints. Control texts
// set by id reach only the table, so a batch of changes has to end with AplicarTextos. Other code
// reads the tables through global hooks, which go through g_formulario and are cleared once the
// window is destroyed.
struct control_y_herramienta {
  const char* control;
  // Index into textos_herramienta; AplicarTextos uses it without a range check, so it must lie
  // inside that array.
  int herramienta;
};
// Tool buttons (hints) and menu items (captions) that show their tool's description.
constexpr control_y_herramienta BOTONES_HERRAMIENTA[] = {
    {"Sel", 0},           {"B_Punto", 1},        {"B_Recta", 2},       {"B_Rayo", 3},
    {"B_Conica_5p", 4},   {"B_Circunf", 5},      {"B_Circ2pr", 6},     {"B_Recta_Para", 7},
    {"B_Recta_Perp", 8},  {"B_Segmento", 9},     {"B_Poligono", 10},   {"B_Polireg", 11},
    {"B_arco3p", 12},     {"B_Angulo", 13},      {"B_2_div_seg", 14},  {"B_2_Sectriz", 15},
    {"B_Mediatriz", 16},  {"B_Punto_Inter", 17}, {"B_Lugar_G", 18},    {"B_Punto_Sim", 19},
    {"B_sim_ax", 20},     {"B_traslac", 21},     {"B_giro", 22},       {"B_homotec", 23},
    {"B_inversion", 24},  {"B_comp_par", 25},    {"B_comp_per", 26},   {"B_comp_pert", 27},
    {"B_comp_eq", 28},    {"B_comp_3pa", 29},    {"B_punto_desp", 30}, {"B_puncoord", 31},
    {"B_rep_pun", 32},    {"B_N_longdist", 33},  {"B_N_angulo", 34},   {"B_N_area", 35},
    {"B_N_pend", 36},     {"B_N_ejes", 37},      {"B_N_ecoord", 38},   {"B_N_cuadricula", 39},
    {"B_N_calcular", 40}, {"B_N_parametro", 41}, {"B_N_funcion", 42},  {"B_N_rep_fun", 43},
    {"B_redefpun", 44},   {"B_traza", 45},       {"B_anim", 46},       {"B_zoom", 47},
    {"B_N_tabla", 48},    {"B_MacCon", 49},      {"B_Texto", 52},      {"B_vernoverbot", 53},
    {"B_inbitmap", 54},   {"B_vernover", 55},    {"B_editelem", 56},   {"B_elimelem", 57},
};
// Same numbering as the buttons. Tool 49 has a button but no entry here, as M_macros takes its
// caption from a message; 50 and 51 are in neither table.
constexpr control_y_herramienta MENUS_HERRAMIENTA[] = {
    {"Sel1", 0},          {"M_Punto", 1},        {"M_Recta", 2},        {"M_Rayo", 3},
    {"M_Conica", 4},      {"M_Circunf", 5},      {"M_Circ2pr", 6},      {"M_Recta_Para", 7},
    {"M_Recta_Perp", 8},  {"M_Segmento", 9},     {"M_Poligono", 10},    {"M_Polireg", 11},
    {"M_arco3p", 12},     {"M_Angulo", 13},      {"M_2_div_seg", 14},   {"M_2_Sectriz", 15},
    {"M_Mediatriz", 16},  {"M_Punto_Inter", 17}, {"M_Lugar_G", 18},     {"M_Punto_Sim", 19},
    {"M_simax", 20},      {"M_traslacion", 21},  {"M_giro", 22},        {"M_homotecia", 23},
    {"M_inversion", 24},  {"M_comp_par", 25},    {"M_comp_per", 26},    {"M_comp_pert", 27},
    {"M_comp_eq", 28},    {"M_comp_3pa", 29},    {"M_punto_desp", 30},  {"M_puncoord", 31},
    {"M_rep_pun", 32},    {"M_N_longdist", 33},  {"M_N_angulo", 34},    {"M_N_area", 35},
    {"M_N_pend", 36},     {"M_N_ejes", 37},      {"M_N_ecoord", 38},    {"M_N_cuadricula", 39},
    {"M_N_calcular", 40}, {"M_N_parametro", 41}, {"M_N_funcion", 42},   {"M_N_rep_fun", 43},
    {"M_redefpun", 44},   {"M_traza", 45},       {"M_anim", 46},        {"M_zoom", 47},
    {"M_N_tabla", 48},    {"M_Texto", 52},       {"M_vernoverbot", 53}, {"M_inbitmap", 54},
    {"M_vernover", 55},   {"M_editelem", 56},    {"M_elimelem", 57},
};

// A control that shows another's text: the copy, then its source.
struct copia_de_control {
  const char* control;
  const char* origen;
};
// No source here is itself a copy, so the order of the rows does not matter. A row that copied
// from another row's copy would have to come after it.
constexpr copia_de_control COPIAS[] = {
    {"B_comp_1", "B_comp_par"},
    {"MuePan1", "B_MuePan"},
    {"M_PasoaPaso", "B_pasopaso"},
    {"PantallaCom", "B_pancom"},
    {"TodosElem1", "B_todoelem"},
    {"B_lista", "M_lista"},
    {"B_op_gen", "M_op_Gen"},
    {"M_doc_cerrar", "M_cerrardoc"},
    {"M_doc_cerrartodo", "M_cerrartodo"},
};

struct control_y_mensaje {
  const char* control;
  // Message id, counted from 1000: 1102 reads mensajes[102]. The index is not checked when the
  // table is applied.
  int id;
};
constexpr control_y_mensaje DE_MENSAJES[] = {
    {"B_font", 1102},       {"M_dibtodo", 1093},    {"M_traza_desactivar", 1094},
    {"M_copia_port", 1096}, {"M_pegar_port", 1114}, {"M_borrar_recientes", 1105},
    {"M_macros", 1121},     {"M_opciones", 1050},
};

// Lookup for the hooks, whose callers may pass any number: an index outside the table gives an
// empty string instead of a read past the array. The result is a copy, so it stays valid when the
// table changes later.
template <size_t N>
std::string entrada(const std::array<std::string, N>& tabla, int i) {
  return i >= 0 && size_t(i) < N ? tabla[size_t(i)] : std::string{};
}

// The text hooks read the table in force: the window's, or the built-in one without a window.
void desconectar_textos() {
  // Clears each hook that conectar_textos sets; a hook added there needs its line here too, or it
  // would go on reading through g_formulario after the window is gone.
  g_texto_nombre_clase = nullptr;
  g_texto_mensaje = nullptr;
  g_texto_nombre_breve_tipo = nullptr;
  g_texto_nombre_tipo = nullptr;
  g_texto_palabra_unidad = nullptr;
  g_texto_herramienta = nullptr;
  g_texto_indicacion = nullptr;
}
void conectar_textos() {
  // The lambdas capture nothing and look up g_formulario at each call, so it must point to a live
  // window while they are installed. Later changes to the tables are seen without connecting
  // again.
  g_texto_nombre_clase = [](int p) { return entrada(g_formulario->nombres_clase, p); };
  // Ids count from 1000: 1014 reads entry 14, while 999 becomes -1 and gives an empty string. The
  // hints below do the same from 2000.
  g_texto_mensaje = [](int id) { return entrada(g_formulario->mensajes, id - 1000); };
  g_texto_nombre_breve_tipo = [](int t) { return entrada(g_formulario->nombres_breves_tipo, t); };
  g_texto_nombre_tipo = [](int t) { return entrada(g_formulario->nombres_tipo, t); };
  g_texto_palabra_unidad = [] { return g_formulario->palabra_unidad; };
  g_texto_herramienta = [](int h) { return entrada(g_formulario->textos_herramienta, h); };
  g_texto_indicacion = [](int id) { return entrada(g_formulario->indicaciones, id - 2000); };
}

// A name of a file inside the languages folder, and nothing that could leave it.
bool es_nombre_simple(const std::string& n) {
  // "es" passes; "../es" fails on its slash. The NUL test matters because a C-style path would end
  // there and name another file than the string does.
  return !n.empty() && n != "." && n != ".." && n.find_first_of("/\\") == std::string::npos &&
         n.find('\0') == std::string::npos;
}

}  // namespace

// Sets the starting state that language files are laid over. The tables are filled before the
// hooks are connected and before the controls are written, so neither meets an empty table.
void TForm1::CargarTextosPorDefecto() {
  cargar_textos_fijos(*this);
  for (const texto_control_fijo& c : textos_control_fijos()) textos_control[c.control] = c.texto;
  conectar_textos();
  // Once this window is gone the built-in texts answer again, whatever window comes next.
  connect(this, &QObject::destroyed, [] { desconectar_textos(); });
  AplicarTextos();
}

// Stores one text by its id without touching the widgets. The free function of the same name gets
// the id first; only when it declines is the id looked up among the controls, and one id may set
// several of them.
void TForm1::FijarTexto(int id, const std::string& texto) {
  if (::FijarTexto(*this, id, texto)) return;
  // Control texts end at the first NUL. Without one, find gives npos and substr keeps the whole
  // text.
  const std::string t = texto.substr(0, texto.find('\0'));
  for (const control_de_idioma& c : controles_de_id(id)) textos_control[c.control] = t;
}

// Rebuilds the dependent entries from the tables and then writes everything into the widgets. It
// can run again after any change, since it overwrites the borrowed entries each time; a text set
// directly for one of those controls is therefore lost here.
void TForm1::AplicarTextos() {
  derivar_textos(*this);
  auto& t = textos_control;
  for (const auto& b : BOTONES_HERRAMIENTA)
    t[b.control] = textos_herramienta[size_t(b.herramienta)];
  for (const auto& m : MENUS_HERRAMIENTA) t[m.control] = textos_herramienta[size_t(m.herramienta)];
  // Has to follow the tool loops: B_comp_1 copies B_comp_par, which has just been given the text
  // of tool 25. A source with no entry yields an empty text.
  for (const auto& c : COPIAS) t[c.control] = t[c.origen];
  for (const auto& m : DE_MENSAJES) t[m.control] = mensajes[size_t(m.id - 1000)];
  t["M_listadoc"] = mensajes[124] + "...";
  // Needs the message loop above, which gives M_copia_port its text from message 1096.
  t["B_copia_port"] = t["M_copia_port"];

  // Into the controls that exist: the tool bar's buttons by their members, the rest by name.
  const std::pair<const char*, BotonRapido*> botones[] = {
      {"Sel", Sel},
      {"B_Punto", B_Punto},
      {"B_Recta", B_Recta},
      {"B_Rayo", B_Rayo},
      {"B_Conica_5p", B_Conica_5p},
      {"B_Circunf", B_Circunf},
      {"B_Circ2pr", B_Circ2pr},
      {"B_Recta_Para", B_Recta_Para},
      {"B_Recta_Perp", B_Recta_Perp},
      {"B_Segmento", B_Segmento},
      {"B_Poligono", B_Poligono},
      {"B_Polireg", B_Polireg},
      {"B_arco3p", B_arco3p},
      {"B_Angulo", B_Angulo},
      {"B_2_div_seg", B_2_div_seg},
      {"B_2_Sectriz", B_2_Sectriz},
      {"B_Mediatriz", B_Mediatriz},
      {"B_Punto_Inter", B_Punto_Inter},
      {"B_Lugar_G", B_Lugar_G},
      {"B_vernover", B_vernover},
      {"B_zoom", B_zoom},
      {"B_anim", B_anim},
      {"B_traza", B_traza},
      {"B_redefpun", B_redefpun},
      {"B_MacCon", B_MacCon},
      {"B_N_longdist", B_N_longdist},
      {"B_N_area", B_N_area},
      {"B_N_angulo", B_N_angulo},
      {"B_N_pend", B_N_pend},
      {"B_N_calcular", B_N_calcular},
      {"B_N_ejes", B_N_ejes},
      {"B_N_ecoord", B_N_ecoord},
      {"B_puncoord", B_puncoord},
      {"B_rep_pun", B_rep_pun},
      {"B_N_cuadricula", B_N_cuadricula},
      {"B_N_parametro", B_N_parametro},
      {"B_N_funcion", B_N_funcion},
      {"B_N_rep_fun", B_N_rep_fun},
      {"B_punto_desp", B_punto_desp},
      {"B_Punto_Sim", B_Punto_Sim},
      {"B_sim_ax", B_sim_ax},
      {"B_traslac", B_traslac},
      {"B_giro", B_giro},
      {"B_homotec", B_homotec},
      {"B_inversion", B_inversion},
      {"B_comp_1", B_comp_1},
      {"B_comp_par", B_comp_par},
      {"B_comp_per", B_comp_per},
      {"B_comp_pert", B_comp_pert},
      {"B_comp_3pa", B_comp_3pa},
      {"B_comp_eq", B_comp_eq},
      {"B_inbitmap", B_inbitmap},
      {"B_Texto", B_Texto},
      {"B_N_tabla", B_N_tabla},
      {"B_vernoverbot", B_vernoverbot},
      {"B_elimelem", B_elimelem},
      {"B_editelem", B_editelem},
      {"B_font", B_font},
      {"B_todoelem", B_todoelem},
      {"B_color", B_color},
      {"B_color_relleno", B_color_relleno},
      {"B_edit_forma_punto", B_edit_forma_punto},
      {"B_edit_forma_linea", B_edit_forma_linea},
      {"B_edit_forma_angulo", B_edit_forma_angulo},
  };
  // Members that are still null are skipped. The count test comes before t[nombre], which would
  // otherwise add an empty entry and blank the hint.
  for (const auto& [nombre, boton] : botones)
    if (boton && t.count(nombre)) boton->setToolTip(QString::fromStdString(t[nombre]));
  // Actions are tried first, then menus, then other widgets. QMenu is itself a QWidget, so testing
  // widgets earlier would give a menu a hint instead of its title. A name that matches nothing is
  // passed over.
  for (const auto& [nombre, texto] : t) {
    const QString n = QString::fromStdString(nombre), s = QString::fromStdString(texto);
    // Every action of the name: a menu refilled elsewhere may keep one of its own.
    if (const QList<QAction*> acciones = findChildren<QAction*>(n); !acciones.isEmpty()) {
      // A menu item's key, after its tab, stays.
      for (QAction* a : acciones) {
        // With "Abrir\tCtrl+O" the tab is at 5 and mid(5) gives "\tCtrl+O", which is put after the
        // new caption with its tab.
        const qsizetype tab = a->text().indexOf('\t');
        a->setText(tab < 0 ? s : s + a->text().mid(tab));
      }
    } else if (auto* m = findChild<QMenu*>(n)) {
      m->setTitle(s);
    } else if (auto* w = findChild<QWidget*>(n)) {
      w->setToolTip(s);
    }
  }
}

// Returns 1 once the file's texts are applied, or 0 with the texts untouched when the name is not
// simple or the file cannot be read.
int TForm1::CargarIdioma(const std::string& nombre) {
  if (!es_nombre_simple(nombre)) return 0;
  std::vector<uint8_t> bytes;
  if (leer_archivo_regular(carpeta_programa + "languages/" + nombre + ".lng", bytes, SIZE_MAX,
                           MAX_TAMANO_AJUSTES) != ARCHIVO_BIEN)
    return 0;
  // A view over bytes, not a copy: the vector must stay alive and unchanged while the texts are
  // parsed.
  const std::string_view texto(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  // Only ids present in the file are written here. The type names, the controls and the title
  // follow after the whole batch, so they are built from the finished tables.
  for (const texto_de_idioma& t : textos_de_idioma(texto)) FijarTexto(t.id, t.texto);
  RellenarNombresDeTipo(*this);
  AplicarTextos();
  ActualizarTitulo();
  return 1;
}

// Returns the chosen name without folder or extension, the form CargarIdioma expects, or an empty
// string when there is nothing to choose or the user cancels.
std::string TForm1::ElegirIdioma() {
  std::vector<std::string> nombres;
  for (const std::string& archivo : listar_archivos(carpeta_programa + "languages/*.lng")) {
    const std::string n = archivo.substr(0, archivo.find('.'));
    // The name travels through a QString in the list and back, which keeps its bytes only if it is
    // valid UTF-8. A backslash would be refused later by es_nombre_simple. The length is measured
    // on the converted form, not on the UTF-8 text.
    if (n.empty() || !es_utf8_valido(n) || n.find('\\') != std::string::npos ||
        texto_para_archivo(n).size() > size_t(MAX_BYTES_NOMBRE_IDIOMA))
      continue;
    nombres.push_back(n);
  }
  if (nombres.empty()) {
    MostrarMensaje(this, texto_mensaje(1014), "ZOLT", ICONO_INFORMACION);
    return {};
  }
  const auto sin_mayusculas = [](const std::string& a, const std::string& b) {
    return QString::fromStdString(a).compare(QString::fromStdString(b), Qt::CaseInsensitive) < 0;
  };
  std::sort(nombres.begin(), nombres.end(), sin_mayusculas);
  // The sort ignores case but unique compares exactly, so "es" and "ES" both stay in the list.
  nombres.erase(std::unique(nombres.begin(), nombres.end()), nombres.end());

  TV_selidioma dialogo(this);
  for (const std::string& n : nombres) dialogo.ListBox1->addItem(QString::fromStdString(n));
  const int resultado = dialogo.exec();
  const QList<QListWidgetItem*> elegidos = dialogo.ListBox1->selectedItems();
  // Accepting with no row selected counts as cancelling.
  if (resultado != TV_selidioma::RESULTADO_ACEPTAR || elegidos.isEmpty()) return {};
  return elegidos.front()->text().toStdString();
}

void TForm1::M_idiomaClick() {
  const std::string nombre = ElegirIdioma();
  if (!nombre.empty()) {
    nombre_idioma = nombre;
    CargarIdioma(nombre);
  }
  // Runs after a cancelled choice as well, so the menu command ends with the move tool selected
  // either way.
  SeleccionarHerramienta(HERR_MOVER, Sel);
}
