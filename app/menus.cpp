// The window's menus: Archivo with its options, the Edición menu with its items, captions and
// shortcuts, the item of "Ver lo oculto" until the Ver menu is built, Macros and Documento; and
// the documents' combo box and buttons on the main bar.
#include "platform/menus.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenuBar>
#include <QStatusBar>
#include <QStyle>

#include "app/principal.h"
#include "model/enganches.h"
#include "model/herramientas.h"
#include "model/macros.h"
#include "model/textos_fijos.h"
#include "platform/boton_rapido.h"

namespace {

// Builds the menu bar, its items with their shortcuts, and the document controls of the main bar,
// and ties each to a method of the window. PrepararMenus runs the builders in order, each storing
// its items in members that later steps and handlers read. Most menus are filled once; the macro
// entries are rebuilt each time a menu opens, from the documents that hold macros. Those entries
// carry a running number, which BuscarMacro turns back into a macro by walking the same list in
// the same order.
ElementoMenu* item(Menu* m, const char* nombre, const char* caption, std::function<void()> clic,
                   QKeySequence atajo = {}) {
  ElementoMenu* e = m->Anadir(caption, std::move(clic));
  e->FijarNombre(nombre);
  if (!atajo.isEmpty()) e->FijarAtajo(atajo);
  return e;
}

// Shown beside the item only: another item of the same key acts for both.
void mostrar_atajo(ElementoMenu* e, const QKeySequence& atajo) {
  // Two actions of one window with the same key are ambiguous to Qt, which then triggers neither,
  // so the second item only displays the key.
  e->MostrarAtajo(atajo);
}

// Keys typed on the combo box go to the window, as typed on the plane.
class TeclasDelCombo : public QObject {
 public:
  // The combo box is given as parent, so Qt deletes this filter along with it.
  TeclasDelCombo(TForm1* v, QObject* padre) : QObject(padre), v_(v) {}
  bool eventFilter(QObject*, QEvent* e) override {
    // Everything but a key press goes on to the combo box as usual.
    if (e->type() != QEvent::KeyPress) return false;
    const QString t = static_cast<QKeyEvent*>(e)->text();
    // A key that types no single ASCII character, such as an arrow, is passed as 0.
    v_->CB_docKeyPress(t.size() == 1 && t[0].unicode() < 0x80 ? char(t[0].unicode()) : 0);
    // Returning true ends the event here: the combo box never sees the key and so cannot change
    // document by itself.
    return true;
  }

 private:
  TForm1* v_;
};

// The documents' combo box tells the window before its list opens.
class ComboDocumentos : public QComboBox {
 public:
  ComboDocumentos(TForm1* v, QWidget* padre) : QComboBox(padre), v_(v) {}
  void showPopup() override {
    // Called before the base class opens the list, so whatever the window changes in it is already
    // there when it shows.
    v_->CB_docDropDown();
    QComboBox::showPopup();
  }

 private:
  TForm1* v_;
};

}  // namespace

// Runs once, as the window is built. The order matters: MenuPrincipal needs MainMenu1, the tags
// below need the items made by PrepararMenusConstruccion, and DisponerBotones can place only the
// buttons that exist by then.
void TForm1::PrepararMenus() {
  MainMenu1 = std::make_unique<BarraMenus>(this);
  // Every top menu the user opens; the candidate chooser is no menu of the bar.
  MainMenu1->AlAbrirMenu = [this] { WMInitMenu(); };
  PrepararMenuArchivo();
  PrepararMenuVer();
  PrepararMenuEdicion();
  PrepararMenusConstruccion();
  PrepararMenusDocumento();
  PrepararMenuAyuda();
  // The check items carry their tools.
  M_comp_par->Tag = HERR_COMPROBAR_PARALELISMO;
  M_comp_per->Tag = HERR_COMPROBAR_PERPENDICULARIDAD;
  M_comp_pert->Tag = HERR_COMPROBAR_PERTENENCIA;
  M_comp_eq->Tag = HERR_COMPROBAR_EQUIDISTANCIA;
  M_comp_3pa->Tag = HERR_COMPROBAR_ALINEACION;
  // These five items come out of their table without a handler and get it here. They share one
  // method, which tells them apart by the tool in their Tag.
  for (ElementoMenu* e : {M_comp_par, M_comp_per, M_comp_pert, M_comp_eq, M_comp_3pa})
    e->OnClick = [this, e] { M_compClick(e->Tag); };
  PrepararControlesDocumento();
  // Both this and the line above create controls on Panel1, so they must come before
  // DisponerBotones, which gives them their place and icons.
  CrearBotonesOrden();
  DisponerBotones();
  if (StatusBar1) {
    QFont f("Arial");
    f.setPixelSize(13);
    f.setBold(true);
    // The font is sized in pixels, not points, so the text keeps fitting the fixed height of 18 on
    // any screen density.
    StatusBar1->setFont(f);
    StatusBar1->setFixedHeight(18);
  }
}

// Adds a top menu to the bar. MainMenu1 must already exist; the menus are added in the order of
// the calls.
Menu* TForm1::MenuPrincipal(const char* nombre, const char* caption) {
  Menu* m = MainMenu1->Anadir(caption);
  m->FijarNombre(nombre);
  return m;
}

void TForm1::PrepararMenuEdicion() {
  Edicin1 = MenuPrincipal("Edicin1", "&Edición");
  // Runs as the menu opens, besides the WMInitMenu call that every top menu makes.
  Edicin1->OnClick = [this] { Edicin1Click(); };
  Menu* m = Edicin1;
  M_undo = item(
      m, "M_undo", "Deshacer", [this] { M_undoClick(); }, QKeySequence(Qt::CTRL | Qt::Key_Z));
  m->Separador();
  M_cortar = item(
      m, "M_cortar", "Cortar", [this] { M_cortarClick(); }, QKeySequence(Qt::CTRL | Qt::Key_X));
  M_copiar = item(
      m, "M_copiar", "Copiar", [this] { M_copiarClick(); }, QKeySequence(Qt::CTRL | Qt::Key_C));
  M_pegar = item(
      m, "M_pegar", "Pegar", [this] { M_pegarClick(); }, QKeySequence(Qt::CTRL | Qt::Key_V));
  M_ElimSel = item(
      m, "M_ElimSel", "Borrar", [this] { M_ElimSelClick(); }, QKeySequence(Qt::Key_Delete));
  M_selec_todo = item(
      m, "M_selec_todo", "Seleccionar todo", [this] { M_selec_todoClick(); },
      QKeySequence(Qt::CTRL | Qt::Key_A));
  m->Separador();
  M_copia_port = item(m, "M_copia_port", "Copiar al portapapeles", [this] { M_copia_portClick(); });
  M_pegar_port = item(m, "M_pegar_port", "Pegar imagen", [this] { M_pegar_portClick(); });
  m->Separador();
  // Esc reaches the window as this shortcut: it does what the key does.
  Sel1 = item(
      m, "Sel1", "Mover, editar", [this] { FormKeyPress(27); }, QKeySequence(Qt::Key_Escape));
  // The lambda captures the window, not the item, and reads M_editelem at the click. The member is
  // still unset while the item is being made, so capturing its value here would pass on the wrong
  // pointer.
  M_editelem = item(
      m, "M_editelem", "Editar elemento", [this] { BotEditClick(M_editelem); },
      QKeySequence(Qt::CTRL | Qt::Key_E));
  // This item, the one above and the next share BotEditClick, which receives the item itself to
  // know which one was chosen.
  M_elimelem = item(m, "M_elimelem", "Eliminar elemento", [this] { BotEditClick(M_elimelem); });
  M_vernover = item(m, "M_vernover", "Ocultar/Ver", [this] { BotEditClick(M_vernover); });
  M_ElimTodo = item(m, "M_ElimTodo", "Eliminar Todo", [this] { M_ElimTodoClick(); });
  m->Separador();
  M_redefpun = item(m, "M_redefpun", "Redefinir punto", [this] { B_redefpunClick(); });
  M_inbitmap = item(
      m, "M_inbitmap", "Bitmap", [this] { B_inbitmapClick(); }, QKeySequence(Qt::CTRL | Qt::Key_B));
  M_Texto = item(
      m, "M_Texto", "Texto", [this] { B_TextoClick(); }, QKeySequence(Qt::CTRL | Qt::Key_T));
  M_N_tabla = item(m, "M_N_tabla", "Tabla de valores", [this] { B_N_tablaClick(); });
  M_vernoverbot = item(m, "M_vernoverbot", "Botón Ocultar/Ver", [this] { B_vernoverbotClick(); });
  m->Separador();
  M_traza = item(m, "M_traza", "Traza", [this] { B_trazaClick(); });
  M_traza_desactivar =
      item(m, "M_traza_desactivar", "Desactivar trazas", [this] { M_traza_desactivarClick(); });
  M_dibtodo = item(
      m, "M_dibtodo", "Redibujar", [this] { M_dibtodoClick(); },
      QKeySequence(Qt::CTRL | Qt::Key_R));
}

void TForm1::PrepararMenuVer() {
  Ver1 = MenuPrincipal("Ver1", "&Ver");
  Menu* m = Ver1;
  TodosElem1 = item(m, "TodosElem1", "Ver lo oculto", [this] { TodosElem1Click(); });
  TodosElem1->FijarChecked(false);
  m->Separador();
  M_PasoaPaso = item(
      m, "M_PasoaPaso", "Paso a Paso...", [this] { M_PasoaPasoClick(); }, QKeySequence(Qt::Key_F2));
  M_lista = item(
      m, "M_lista", "Lista construcción ", [this] { B_listaClick(); }, QKeySequence(Qt::Key_F3));
  MuePan1 = item(
      m, "MuePan1", "Mover la Pantalla...", [this] { MuePan1Click(); },
      QKeySequence(Qt::SHIFT | Qt::Key_M));
  // The mark starts off and is changed by PantallaComClick, not by the menu.
  PantallaCom = item(m, "PantallaCom", "Pantalla Completa", [this] { PantallaComClick(); });
  PantallaCom->FijarChecked(false);
  M_zoom = item(m, "M_zoom", "Zoom", [this] { B_zoomClick(); });
  M_anim = item(
      m, "M_anim", "Animación", [this] { B_animClick(); }, QKeySequence(Qt::SHIFT | Qt::Key_A));
  m->Separador();
  BarradeBotones1 =
      item(m, "BarradeBotones1", "Botones Principales", [this] { BarradeBotones1Click(); });
  BotEdit1 = item(m, "BotEdit1", "Botones de edición", [this] { BotEdit1Click(); });
  BarrEst = item(m, "BarrEst", "Barra de Estado", [this] { BarrEst1Click(); });
  // The three bars start as shown; from then on each mark follows its option through the bar's own
  // click method.
  for (ElementoMenu* e : {BarradeBotones1, BotEdit1, BarrEst}) e->FijarChecked(true);
}

void TForm1::PrepararMenusConstruccion() {
  // One row per item. A null e makes the row a separator, and a null clic leaves the item without
  // a handler for the caller to add.
  struct entrada {
    ElementoMenu** e;
    const char* nombre;
    const char* caption;
    void (TForm1::*clic)();
    QKeySequence atajo;
  };
  Construccin1 = MenuPrincipal("Construccin1", "&Construcción");
  const entrada construccion[] = {
      {&M_Punto, "M_Punto", "Punto Libre o Punto en elemento", &TForm1::B_PuntoClick, {}},
      {&M_Punto_Inter,
       "M_Punto_Inter",
       "Punto(s) de Intersección",
       &TForm1::B_Punto_InterClick,
       {}},
      {&M_2_div_seg, "M_2_div_seg", "Punto Medio", &TForm1::B_2_div_segClick, {}},
      {nullptr, nullptr, nullptr, nullptr, {}},
      {&M_Segmento, "M_Segmento", "Segmento", &TForm1::B_SegmentoClick, {}},
      {&M_Poligono, "M_Poligono", "Polígono", &TForm1::B_PoligonoClick, {}},
      {&M_Polireg, "M_Polireg", "Polígono regular", &TForm1::B_PoliregClick, {}},
      {&M_Recta, "M_Recta", "Recta", &TForm1::B_RectaClick, {}},
      {&M_Rayo, "M_Rayo", "Semirecta", &TForm1::B_RayoClick, {}},
      {&M_Recta_Para, "M_Recta_Para", "Recta Paralela", &TForm1::B_Recta_ParaClick, {}},
      {&M_Recta_Perp, "M_Recta_Perp", "Recta Perpendicular", &TForm1::B_Recta_PerpClick, {}},
      {&M_2_Sectriz, "M_2_Sectriz", "Bisectriz", &TForm1::B_2_SectrizClick, {}},
      {&M_Mediatriz, "M_Mediatriz", "Mediatriz", &TForm1::B_MediatrizClick, {}},
      {nullptr, nullptr, nullptr, nullptr, {}},
      {&M_Conica, "M_Conica", "Cónica por cinco puntos", &TForm1::B_Conica_5pClick, {}},
      {&M_Circunf, "M_Circunf", "Circunferencia", &TForm1::B_CircunfClick, {}},
      {&M_Circ2pr,
       "M_Circ2pr",
       "Circunferencia (dados radio y centro)",
       &TForm1::B_Circ2prClick,
       {}},
      {&M_arco3p, "M_arco3p", "Arco de circunferencia", &TForm1::B_arco3pClick, {}},
      {&M_Angulo, "M_Angulo", "Angulo", &TForm1::B_AnguloClick, {}},
      {nullptr, nullptr, nullptr, nullptr, {}},
      {&M_Lugar_G, "M_Lugar_G", "Lugar Geométrico", &TForm1::B_Lugar_GClick,
       QKeySequence(Qt::CTRL | Qt::Key_L)},
  };
  Numerico1 = MenuPrincipal("Numerico1", "&Medir - Calcular");
  const entrada numerico[] = {
      {&M_N_longdist, "M_N_longdist", "Longitud-distancia", &TForm1::B_N_longdistClick, {}},
      {&M_N_area, "M_N_area", "Area", &TForm1::B_N_areaClick, {}},
      {&M_N_angulo, "M_N_angulo", "Angulo", &TForm1::B_N_anguloClick, {}},
      {&M_N_pend, "M_N_pend", "Pendiente", &TForm1::B_N_pendClick, {}},
      {nullptr, nullptr, nullptr, nullptr, {}},
      {&M_N_ejes, "M_N_ejes", "Ejes de coodenadas", &TForm1::B_N_ejesClick, {}},
      {&M_N_cuadricula, "M_N_cuadricula", "Cuadrícula", &TForm1::B_N_cuadriculaClick, {}},
      {&M_N_ecoord, "M_N_ecoord", "Ecuación, coordenadas", &TForm1::B_N_ecoordClick, {}},
      {&M_puncoord, "M_puncoord", "Punto con coordenadas", &TForm1::B_puncoordClick, {}},
      {&M_rep_pun, "M_rep_pun", "Representar puntos ...", &TForm1::B_rep_punClick, {}},
      {nullptr, nullptr, nullptr, nullptr, {}},
      {&M_N_calcular, "M_N_calcular", "Función...", &TForm1::CalcularClick,
       QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C)},
      {&M_N_parametro, "M_N_parametro", "Parámetro...", &TForm1::B_N_parametroClick,
       QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P)},
      {&M_N_funcion, "M_N_funcion", "Función...", &TForm1::B_N_funcionClick,
       QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F)},
      {&M_N_rep_fun, "M_N_rep_fun", "Representar función", &TForm1::B_N_rep_funClick, {}},
  };
  // The five check items at the end of this table have no handler on purpose: PrepararMenus gives
  // them a common one together with their tools.
  M_comp = MenuPrincipal("M_comp", "&Transformar - Comprobar");
  const entrada comprobar[] = {
      {&M_punto_desp,
       "M_punto_desp",
       "Punto desplazado según número",
       &TForm1::B_punto_despClick,
       {}},
      {nullptr, nullptr, nullptr, nullptr, {}},
      {&M_Punto_Sim, "M_Punto_Sim", "Simetría central", &TForm1::B_Punto_SimClick, {}},
      {&M_simax, "M_simax", "Simetría axial", &TForm1::B_sim_axClick, {}},
      {&M_traslacion, "M_traslacion", "Traslación", &TForm1::B_traslacClick, {}},
      {&M_giro, "M_giro", "Giro", &TForm1::B_giroClick, {}},
      {&M_homotecia, "M_homotecia", "Homotecia", &TForm1::B_homotecClick, {}},
      {&M_inversion, "M_inversion", "Inversión", &TForm1::B_inversionClick, {}},
      {nullptr, nullptr, nullptr, nullptr, {}},
      {&M_comp_par, "M_comp_par", "Paralelo", nullptr, {}},
      {&M_comp_per, "M_comp_per", "Perpendicular", nullptr, {}},
      {&M_comp_pert, "M_comp_pert", "Pertenece", nullptr, {}},
      {&M_comp_3pa, "M_comp_3pa", "Alineados", nullptr, {}},
      {&M_comp_eq, "M_comp_eq", "Equidistantes", nullptr, {}},
  };
  // Turns a table into items in row order and stores each new item through the row's e, so the
  // members are valid only after this has run for their table.
  auto llenar = [this](Menu* m, const auto& tabla) {
    for (const entrada& x : tabla) {
      if (!x.e) {
        m->Separador();
        continue;
      }
      // The function stays empty when the row has no method. Wrapping a null method pointer
      // instead would give a handler that looks set and fails when called.
      std::function<void()> clic;
      if (x.clic) clic = [this, f = x.clic] { (this->*f)(); };
      *x.e = item(m, x.nombre, x.caption, std::move(clic), x.atajo);
    }
  };
  llenar(Construccin1, construccion);
  llenar(Numerico1, numerico);
  llenar(M_comp, comprobar);
}

void TForm1::PrepararMenuAyuda() {
  Ayuda1 = MenuPrincipal("Ayuda1", "A&yuda");
  Ayuda1->OnClick = [this] { Ayuda1Click(); };
  Menu* m = Ayuda1;
  Contenidos_hlp = item(m, "Contenidos_hlp", "Contenidos", [this] { Contenidos_hlpClick(); });
  Pagact_hlp = item(
      m, "Pagact_hlp", "Página actual", [this] { Pagact_hlpClick(); }, QKeySequence(Qt::Key_F1));
  M_novedades = item(m, "M_novedades", "Novedades", [this] { M_novedadesClick(); });
  m->Separador();
  AcercadeZOLT1 = item(m, "AcercadeZOLT1", "Acerca de ZOLT...", [this] { AcercadeZOLT1Click(); });
}

// Besides the items, this fills the submenu of recent files and reads the stored list and the last
// folder, so those are ready as soon as the menus are.
void TForm1::PrepararMenuArchivo() {
  Archivo1 = MenuPrincipal("Archivo1", "&Archivo");
  Menu* m = Archivo1;
  Nuevo1 = item(
      m, "Nuevo1", "&Nuevo", [this] { B_NuevoClick(); }, QKeySequence(Qt::CTRL | Qt::Key_N));
  Abrir1 = item(
      m, "Abrir1", "&Abrir...", [this] { AbrirClick(); }, QKeySequence(Qt::CTRL | Qt::Key_O));
  // A submenu is a menu of its own inside this one; RellenarMenuRecientes works on its widget
  // instead of adding items through item().
  M_abrir_recientes = m->AnadirSubmenu("Abrir recientes");
  M_abrir_recientes->FijarNombre("M_abrir_recientes");
  RellenarMenuRecientes(M_abrir_recientes->Widget());
  CargarArchivosRecientes();
  RestaurarUltimaCarpeta();
  // The separators are kept in a list, in menu order, so they can be reached later; a new one
  // placed among them shifts the index of those that follow.
  separadores_documento.push_back(m->Separador());
  Guardar = item(
      m, "Guardar", "&Guardar", [this] { GuardarClick(); }, QKeySequence(Qt::CTRL | Qt::Key_S));
  GuardarComo = item(
      m, "GuardarComo", "Guardar Como...", [this] { GuardarComoClick(); },
      QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
  // Shares its method with the item that copies to the clipboard and passes itself, which is how
  // the method can tell an export from a copy.
  M_export_dib = item(m, "M_export_dib", "Exportar dibujo...",
                      [this] { M_copia_portClick(M_export_dib); });
  separadores_documento.push_back(m->Separador());
  M_cerrardoc = item(m, "M_cerrardoc", "Cerrar", [this] { M_cerrardocClick(); });
  // Both keys close the document. They belong to this item alone; M_doc_cerrar in the Documento
  // menu only shows the first.
  M_cerrardoc->FijarAtajos(
      {QKeySequence(Qt::CTRL | Qt::Key_F4), QKeySequence(Qt::CTRL | Qt::Key_W)});
  M_cerrartodo = item(m, "M_cerrartodo", "Cerrar todo", [this] { M_cerrartodoClick(); });
  separadores_documento.push_back(m->Separador());
  Imprimir1 = item(
      m, "Imprimir1", "Imprimir...", [this] { Imprimir1Click(); },
      QKeySequence(Qt::CTRL | Qt::Key_P));
  M_op_impresion =
      item(m, "M_op_impresion", "Configurar Impresión...", [this] { M_op_impresionClick(); });
  separadores_documento.push_back(m->Separador());
  M_opciones = m->AnadirSubmenu("Opciones");
  M_opciones->FijarNombre("M_opciones");
  // The items below go into the Opciones submenu, while m still stands for the Archivo menu and is
  // used again after them.
  Menu* o = M_opciones;
  M_op_Gen = item(o, "M_op_Gen", "Opciones generales...", [this] { M_op_GenClick(); });
  M_op_asp = item(o, "M_op_asp", "Aspecto de los elementos...", [this] { M_op_aspClick(); });
  M_op_Let = item(o, "M_op_Let", "Tipos de Letra...", [this] { M_op_LetClick(); });
  M_idioma = item(o, "M_idioma", "Idioma...", [this] { M_idiomaClick(); });
  o->Separador();
  M_op_orig = item(o, "M_op_orig", "Cargar opciones originales", [this] { M_op_origClick(); });
  M_op_save = item(o, "M_op_save", "Guardar opciones", [this] { M_op_saveClick(); });
  o->Separador();
  M_borrar_recientes = item(o, "M_borrar_recientes", "Eliminar lista de recientes",
                            [this] { M_borrar_recientesClick(); });
  separadores_documento.push_back(m->Separador());
  Salir1 = item(m, "Salir1", "Salir", [this] { Salir1Click(); });
  // A window manager may keep Alt+F4 for itself.
  Salir1->FijarAtajos({QKeySequence(Qt::ALT | Qt::Key_F4), QKeySequence(Qt::CTRL | Qt::Key_Q)});
}

void TForm1::PrepararMenusDocumento() {
  M_MacCon = MenuPrincipal("M_MacCon", "&Macros");
  // This must stay the first item of its menu: ConstruirMenuMacros keeps position 0 and removes
  // all that follows.
  M_macros = item(
      M_MacCon, "M_macros", "Macros...", [this] { B_MacConClick(); },
      QKeySequence(Qt::CTRL | Qt::Key_M));
  // Rebuilding on opening keeps the numbers of the entries in step with the documents. It may run
  // twice for one opening, since WMInitMenu calls it too, and the second run simply starts over.
  M_MacCon->OnClick = [this] { ConstruirMenuMacros(); };

  M_documento = MenuPrincipal("M_documento", "&Documento");
  M_documento->OnClick = [this] { M_documentoClick(); };
  Menu* m = M_documento;
  M_doc_sig = item(
      m, "M_doc_sig", "&Siguiente", [this] { M_doc_sigClick(); },
      QKeySequence(Qt::CTRL | Qt::Key_Tab));
  M_doc_ant = item(
      m, "M_doc_ant", "&Anterior", [this] { M_doc_antClick(); },
      QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab));
  m->Separador();
  M_doc_cerrar = item(m, "M_doc_cerrar", "Cerrar", [this] { M_cerrardocClick(); });
  // M_cerrardoc in the Archivo menu holds the real shortcut and does the same thing.
  mostrar_atajo(M_doc_cerrar, QKeySequence(Qt::CTRL | Qt::Key_F4));
  M_doc_cerrartodo = item(m, "M_doc_cerrartodo", "Cerrar todo", [this] { M_cerrartodoClick(); });
  m->Separador();
  // The caption is only a placeholder for an item that has no fixed text here.
  M_listadoc = item(
      m, "M_listadoc", "...", [this] { M_listadocClick(); }, QKeySequence(Qt::Key_F11));
  m->Separador();
}

void TForm1::PrepararControlesDocumento() {
  // Without the main bar there is no combo box either, so CB_doc may stay unset, and code that
  // uses it has to allow for that.
  if (!Panel1) return;
  CB_doc = new ComboDocumentos(this, Panel1);
  CB_doc->setObjectName("CB_doc");
  CB_doc->setMaxVisibleItems(20);
  QFont f("Arial");
  f.setBold(true);
  CB_doc->setFont(f);
  // The combo box takes the focus by a click but not by Tab, so moving with Tab does not stop on
  // it.
  CB_doc->setFocusPolicy(Qt::ClickFocus);
  // A provisional place: CB_doc is in the table of DisponerBotones, which sets the final one for
  // the screen's size.
  CB_doc->setGeometry(830, 35, 190, 24);
  // Only the user's choice switches: refilling or selecting from code does not.
  connect(CB_doc, &QComboBox::activated, this, [this](int) { CB_docChange(); });
  // The filter sends what is typed on the combo box to CB_docKeyPress, so the keys keep working
  // after the user has clicked on it.
  CB_doc->installEventFilter(new TeclasDelCombo(this, CB_doc));
  struct boton_doc {
    BotonRapido** boton;
    const char* nombre;
    void (TForm1::*clic)();
  };
  const boton_doc botones[] = {
      {&B_doc_nuevo, "B_doc_nuevo", &TForm1::B_NuevoClick},
      {&B_doc_abrir, "B_doc_abrir", &TForm1::AbrirClick},
      {&B_doc_guardar, "B_doc_guardar", &TForm1::GuardarClick},
      {&B_doc_print, "B_doc_print", &TForm1::Imprimir1Click},
      {&B_doc_ant, "B_doc_ant", &TForm1::M_doc_antClick},
      {&B_doc_sig, "B_doc_sig", &TForm1::M_doc_sigClick},
      {&B_doc_cerrar, "B_doc_cerrar", &TForm1::M_cerrardocClick},
  };
  // Seven buttons of 27 in a row, from 830 to 1019. DisponerBotones replaces these places as well.
  int x = 830;
  for (const boton_doc& b : botones) {
    // A group of its own: the button comes up again after its click.
    auto* w = new BotonRapido(Panel1, 0);
    w->setObjectName(b.nombre);
    w->setGeometry(x, 3, 27, 27);
    // w and the method are captured by value, because the table and the loop variable are gone by
    // the time of a click. The button is raised before the method runs, so it does not stay down
    // while a dialog is open.
    w->OnClick = [this, w, clic = b.clic] {
      w->FijarDown(false);
      if (clic) (this->*clic)();
    };
    *b.boton = w;
    x += 27;
  }
}

namespace {

// The documents whose macros the menu lists, in its order: the current one, then the others.
std::vector<Documento_zolt*> documentos_con_macros() {
  // Both ConstruirMenuMacros and BuscarMacro walk this list; its order is what gives an entry's
  // number its meaning, so they must go on sharing it.
  std::vector<Documento_zolt*> v;
  if (g_doc_actual && contar_macros(*g_doc_actual) > 0) v.push_back(g_doc_actual);
  for (Documento_zolt* d : g_documentos) {
    // The first null ends the list of open documents: the entries are filled from the front.
    if (!d) break;
    // The current document is already at the head, and listing it twice would shift the number of
    // every macro after it.
    if (d != g_doc_actual && contar_macros(*d) > 0) v.push_back(d);
  }
  return v;
}

}  // namespace

// Lists the current document's macros directly in the menu and those of each other document in a
// submenu named after it. The two headings are disabled entries that cannot be chosen, and each
// appears only if there are macros to put under it.
void TForm1::ConstruirMenuMacros() {
  if (!M_MacCon) return;
  M_MacCon->QuitarDesde(1);
  // The number runs on across documents and does not restart for each. With 2 macros in the
  // current document and 3 in another, the entries are 0 and 1, then 2, 3 and 4.
  int i = 0;
  // Makes the heading for the other documents appear once, before the first of them.
  bool otros = false;
  for (Documento_zolt* d : documentos_con_macros()) {
    Menu* destino = M_MacCon;
    if (d == g_doc_actual) {
      M_MacCon->Separador();
      M_MacCon->Anadir(texto_mensaje(1118))->FijarEnabled(false);
    } else {
      if (!otros) {
        M_MacCon->Separador();
        M_MacCon->Anadir(texto_mensaje(1119))->FijarEnabled(false);
        otros = true;
      }
      destino = M_MacCon->AnadirSubmenu(ObtenerTituloDocumento(d));
    }
    const int n = contar_macros(*d);
    for (int k = 0; k < n; ++k, ++i) {
      ElementoMenu* e = destino->Anadir(d->macros[size_t(k)].nombre);
      e->Tag = i;
      // i is captured by value, so each entry keeps its own number while the loop goes on.
      e->OnClick = [this, i] { ItemMacroClick(i); };
    }
  }
}

// Finds the macro for an entry's number by passing over whole documents. With 2 macros in the
// first and 3 in the second, number 3 is not below 2, so i becomes 2; then 3 < 5 and the result is
// macro 1 of the second document. The pointer leads into that document's own macros, not to a
// copy.
macro* TForm1::BuscarMacro(int indice) {
  int i = 0;
  for (Documento_zolt* d : documentos_con_macros()) {
    const int n = contar_macros(*d);
    // The inner test catches a negative number, which would otherwise index before the first
    // macro.
    if (indice < i + n) return indice >= i ? &d->macros[size_t(indice - i)] : nullptr;
    i += n;
  }
  // Reached when the number is past the last macro, or when no document has any.
  return nullptr;
}

void TForm1::ItemMacroClick(int tag) {
  macro* m = BuscarMacro(tag);
  // A number without a macro changes nothing, neither the tool nor the undo steps.
  if (!m) return;
  GuardarParaDeshacer();
  // The tool is selected with no button to press down, since an entry of the menu has none.
  SeleccionarHerramienta(HERR_MACRO, nullptr);
  // Set last, so the chosen macro holds whatever selecting the tool does to the previous choice.
  macro_elegida = m;
}
