// The window's menus: the Edición menu with its items, captions and shortcuts, and the item of
// "Ver lo oculto" until the Ver menu is built.
#include "platform/menus.h"

#include <QKeySequence>

#include "app/principal.h"

void TForm1::PrepararMenus() {
  MainMenu1 = std::make_unique<BarraMenus>(this);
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
}
