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
#include <QStyle>

#include "app/principal.h"
#include "model/herramientas.h"
#include "model/enganches.h"
#include "model/macros.h"
#include "model/textos_fijos.h"
#include "platform/boton_rapido.h"

namespace {

ElementoMenu* item(Menu* m, const char* nombre, const char* caption, std::function<void()> clic,
                   QKeySequence atajo = {}) {
  ElementoMenu* e = m->Anadir(caption, std::move(clic));
  e->FijarNombre(nombre);
  if (!atajo.isEmpty()) e->FijarAtajo(atajo);
  return e;
}

// Shown beside the item only: another item of the same key acts for both.
void mostrar_atajo(ElementoMenu* e, const QKeySequence& atajo) {
  e->Accion()->setShortcut(atajo);
  e->Accion()->setShortcutContext(Qt::WidgetShortcut);
}

// Keys typed on the combo box go to the window, as typed on the plane.
class TeclasDelCombo : public QObject {
 public:
  TeclasDelCombo(TForm1* v, QObject* padre) : QObject(padre), v_(v) {}
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() != QEvent::KeyPress) return false;
    const QString t = static_cast<QKeyEvent*>(e)->text();
    v_->CB_docKeyPress(t.size() == 1 && t[0].unicode() < 0x80 ? char(t[0].unicode()) : 0);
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
    v_->CB_docDropDown();
    QComboBox::showPopup();
  }

 private:
  TForm1* v_;
};

}  // namespace

void TForm1::PrepararMenus() {
  MainMenu1 = std::make_unique<BarraMenus>(this);
  PrepararMenuArchivo();
  Edicin1 = MainMenu1->Anadir("&Edición");
  Edicin1->OnClick = [this] { Edicin1Click(); };
  Menu* m = Edicin1;
  auto item = [m](const char* caption, std::function<void()> clic, QKeySequence atajo = {}) {
    ElementoMenu* e = m->Anadir(caption, std::move(clic));
    if (!atajo.isEmpty()) e->FijarAtajo(atajo);
    return e;
  };
  M_undo = item(
      "Deshacer", [this] { M_undoClick(); }, QKeySequence(Qt::CTRL | Qt::Key_Z));
  m->Separador();
  M_cortar = item(
      "Cortar", [this] { M_cortarClick(); }, QKeySequence(Qt::CTRL | Qt::Key_X));
  M_copiar = item(
      "Copiar", [this] { M_copiarClick(); }, QKeySequence(Qt::CTRL | Qt::Key_C));
  M_pegar = item(
      "Pegar", [this] { M_pegarClick(); }, QKeySequence(Qt::CTRL | Qt::Key_V));
  M_ElimSel = item(
      "Borrar", [this] { M_ElimSelClick(); }, QKeySequence(Qt::Key_Delete));
  M_selec_todo = item(
      "Seleccionar todo", [this] { M_selec_todoClick(); }, QKeySequence(Qt::CTRL | Qt::Key_A));
  m->Separador();
  M_copia_port = item("Copiar al portapapeles", [this] { M_copia_portClick(); });
  M_pegar_port = item("Pegar imagen", [this] { M_pegar_portClick(); });
  m->Separador();
  // Esc reaches the window as this shortcut: it does what the key does.
  Sel1 = item(
      "Mover, editar", [this] { FormKeyPress(27); }, QKeySequence(Qt::Key_Escape));
  M_editelem = item(
      "Editar elemento", [this] { BotEditClick(M_editelem); }, QKeySequence(Qt::CTRL | Qt::Key_E));
  M_elimelem = item("Eliminar elemento", [this] { BotEditClick(M_elimelem); });
  M_vernover = item("Ocultar/Ver", [this] { BotEditClick(M_vernover); });
  M_ElimTodo = item("Eliminar Todo", [this] { M_ElimTodoClick(); });
  m->Separador();
  M_redefpun = item("Redefinir punto", [this] { B_redefpunClick(); });
  M_inbitmap = item(
      "Bitmap", [this] { B_inbitmapClick(); }, QKeySequence(Qt::CTRL | Qt::Key_B));
  M_Texto = item(
      "Texto", [this] { B_TextoClick(); }, QKeySequence(Qt::CTRL | Qt::Key_T));
  M_N_tabla = item("Tabla de valores", [this] { B_N_tablaClick(); });
  M_vernoverbot = item("Botón Ocultar/Ver", [this] { B_vernoverbotClick(); });
  m->Separador();
  M_traza = item("Traza", [this] { B_trazaClick(); });
  M_traza_desactivar = item("Desactivar trazas", [this] { M_traza_desactivarClick(); });
  M_dibtodo = item(
      "Redibujar", [this] { M_dibtodoClick(); }, QKeySequence(Qt::CTRL | Qt::Key_R));

  Ver1 = MainMenu1->Anadir("&Ver");
  TodosElem1 = Ver1->Anadir("Ver lo oculto", [this] { TodosElem1Click(); });
  TodosElem1->FijarChecked(false);
  Ver1->Widget()->setObjectName("Ver1");
  Edicin1->FijarNombre("Edicin1");
  // Archivo, Ver, Edición, as the bar reads.
  MainMenu1->Widget()->insertAction(Edicin1->Widget()->menuAction(), Ver1->Widget()->menuAction());
  const std::pair<ElementoMenu*, const char*> nombres[] = {
      {M_undo, "M_undo"},
      {M_cortar, "M_cortar"},
      {M_copiar, "M_copiar"},
      {M_pegar, "M_pegar"},
      {M_ElimSel, "M_ElimSel"},
      {M_selec_todo, "M_selec_todo"},
      {M_copia_port, "M_copia_port"},
      {M_pegar_port, "M_pegar_port"},
      {Sel1, "Sel1"},
      {M_editelem, "M_editelem"},
      {M_elimelem, "M_elimelem"},
      {M_vernover, "M_vernover"},
      {M_ElimTodo, "M_ElimTodo"},
      {M_redefpun, "M_redefpun"},
      {M_inbitmap, "M_inbitmap"},
      {M_Texto, "M_Texto"},
      {M_N_tabla, "M_N_tabla"},
      {M_vernoverbot, "M_vernoverbot"},
      {M_traza, "M_traza"},
      {M_traza_desactivar, "M_traza_desactivar"},
      {M_dibtodo, "M_dibtodo"},
      {TodosElem1, "TodosElem1"},
  };
  for (const auto& [e, n] : nombres)
    if (e) e->FijarNombre(n);
  PrepararMenusDocumento();
  PrepararControlesDocumento();
}

void TForm1::PrepararMenuArchivo() {
  Archivo1 = MainMenu1->Anadir("&Archivo");
  Archivo1->FijarNombre("Archivo1");
  Menu* m = Archivo1;
  Nuevo1 = item(
      m, "Nuevo1", "&Nuevo", [this] { B_NuevoClick(); }, QKeySequence(Qt::CTRL | Qt::Key_N));
  Abrir1 = item(
      m, "Abrir1", "&Abrir...", [this] { AbrirClick(); }, QKeySequence(Qt::CTRL | Qt::Key_O));
  separadores_documento.push_back(m->Separador());
  Guardar = item(
      m, "Guardar", "&Guardar", [this] { GuardarClick(); }, QKeySequence(Qt::CTRL | Qt::Key_S));
  GuardarComo = item(m, "GuardarComo", "Guardar Como...", [this] { GuardarComoClick(); });
  separadores_documento.push_back(m->Separador());
  M_cerrardoc = item(
      m, "M_cerrardoc", "Cerrar", [this] { M_cerrardocClick(); },
      QKeySequence(Qt::CTRL | Qt::Key_F4));
  M_cerrartodo = item(m, "M_cerrartodo", "Cerrar todo", [this] { M_cerrartodoClick(); });
  separadores_documento.push_back(m->Separador());
  M_opciones = m->AnadirSubmenu("Opciones");
  M_opciones->FijarNombre("M_opciones");
  Menu* o = M_opciones;
  // Their dialogs come later: the items are there, disabled.
  M_op_Gen = item(o, "M_op_Gen", "Opciones generales...", {});
  M_op_asp = item(o, "M_op_asp", "Aspecto de los elementos...", {});
  M_op_Let = item(o, "M_op_Let", "Tipos de Letra...", {});
  for (ElementoMenu* e : {M_op_Gen, M_op_asp, M_op_Let}) e->FijarEnabled(false);
  M_idioma = item(o, "M_idioma", "Idioma...", [this] { M_idiomaClick(); });
  o->Separador();
  M_op_orig = item(o, "M_op_orig", "Cargar opciones originales", [this] { M_op_origClick(); });
  M_op_save = item(o, "M_op_save", "Guardar opciones", [this] { M_op_saveClick(); });
  m->Separador();
  Salir1 = item(
      m, "Salir1", "Salir", [this] { close(); }, QKeySequence(Qt::ALT | Qt::Key_F4));
}

void TForm1::PrepararMenusDocumento() {
  M_MacCon = MainMenu1->Anadir("&Macros");
  M_MacCon->FijarNombre("M_MacCon");
  M_macros = item(
      M_MacCon, "M_macros", "Macros...", [this] { B_MacConClick(); },
      QKeySequence(Qt::CTRL | Qt::Key_M));
  M_MacCon->OnClick = [this] { ConstruirMenuMacros(); };

  M_documento = MainMenu1->Anadir("&Documento");
  M_documento->FijarNombre("M_documento");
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
  mostrar_atajo(M_doc_cerrar, QKeySequence(Qt::CTRL | Qt::Key_F4));
  M_doc_cerrartodo = item(m, "M_doc_cerrartodo", "Cerrar todo", [this] { M_cerrartodoClick(); });
  m->Separador();
  M_listadoc = item(
      m, "M_listadoc", "...", [this] { M_listadocClick(); }, QKeySequence(Qt::Key_F11));
  m->Separador();
}

void TForm1::PrepararControlesDocumento() {
  if (!Panel1) return;
  CB_doc = new ComboDocumentos(this, Panel1);
  CB_doc->setObjectName("CB_doc");
  CB_doc->setMaxVisibleItems(20);
  QFont f("Arial");
  f.setBold(true);
  CB_doc->setFont(f);
  CB_doc->setFocusPolicy(Qt::ClickFocus);
  CB_doc->setGeometry(830, 35, 190, 24);
  // Only the user's choice switches: refilling or selecting from code does not.
  connect(CB_doc, &QComboBox::activated, this, [this](int) { CB_docChange(); });
  CB_doc->installEventFilter(new TeclasDelCombo(this, CB_doc));
  struct boton_doc {
    BotonRapido** boton;
    const char* nombre;
    QStyle::StandardPixmap glifo;
    void (TForm1::*clic)();
  };
  const boton_doc botones[] = {
      {&B_doc_nuevo, "B_doc_nuevo", QStyle::SP_FileIcon, &TForm1::B_NuevoClick},
      {&B_doc_abrir, "B_doc_abrir", QStyle::SP_DialogOpenButton, &TForm1::AbrirClick},
      {&B_doc_guardar, "B_doc_guardar", QStyle::SP_DialogSaveButton, &TForm1::GuardarClick},
      {&B_doc_print, "B_doc_print", QStyle::SP_FileDialogDetailedView, nullptr},
      {&B_doc_ant, "B_doc_ant", QStyle::SP_ArrowLeft, &TForm1::M_doc_antClick},
      {&B_doc_sig, "B_doc_sig", QStyle::SP_ArrowRight, &TForm1::M_doc_sigClick},
      {&B_doc_cerrar, "B_doc_cerrar", QStyle::SP_DialogCloseButton, &TForm1::M_cerrardocClick},
  };
  int x = 830;
  for (const boton_doc& b : botones) {
    // A group of its own: the button comes up again after its click.
    auto* w = new BotonRapido(Panel1, 0);
    w->setObjectName(b.nombre);
    w->setGeometry(x, 3, 27, 27);
    w->setIcon(style()->standardIcon(b.glifo));
    w->OnClick = [this, w, clic = b.clic] {
      w->FijarDown(false);
      if (clic) (this->*clic)();
    };
    // Printing comes with its issue.
    if (!b.clic) w->setEnabled(false);
    *b.boton = w;
    x += 27;
  }
}

namespace {

// The documents whose macros the menu lists, in its order: the current one, then the others.
std::vector<Documento_zolt*> documentos_con_macros() {
  std::vector<Documento_zolt*> v;
  if (g_doc_actual && contar_macros(*g_doc_actual) > 0) v.push_back(g_doc_actual);
  for (Documento_zolt* d : g_documentos) {
    if (!d) break;
    if (d != g_doc_actual && contar_macros(*d) > 0) v.push_back(d);
  }
  return v;
}

}  // namespace

void TForm1::ConstruirMenuMacros() {
  if (!M_MacCon) return;
  M_MacCon->QuitarDesde(1);
  int i = 0;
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
      e->OnClick = [this, i] { ItemMacroClick(i); };
    }
  }
}

macro* TForm1::BuscarMacro(int indice) {
  int i = 0;
  for (Documento_zolt* d : documentos_con_macros()) {
    const int n = contar_macros(*d);
    if (indice < i + n) return indice >= i ? &d->macros[size_t(indice - i)] : nullptr;
    i += n;
  }
  return nullptr;
}

void TForm1::ItemMacroClick(int tag) {
  macro* m = BuscarMacro(tag);
  if (!m) return;
  GuardarParaDeshacer();
  SeleccionarHerramienta(HERR_MACRO, nullptr);
  macro_elegida = m;
}
