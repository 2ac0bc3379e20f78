// The macro manager. It is made anew at each opening; what is chosen on the plane between
// openings (the initial and final elements) lives in the model.
#include "windows/MACROS.h"

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <algorithm>
#include <filesystem>
#include <unordered_set>
#include <vector>

#include "app/interaccion/interaccion.h"
#include "app/principal.h"
#include "model/archivo.h"
#include "model/copias.h"
#include "model/dependencias.h"
#include "model/enganches.h"
#include "model/fallos_archivo.h"
#include "model/herramientas.h"
#include "model/macros.h"
#include "model/textos_fijos.h"
#include "platform/boton_rapido.h"
#include "platform/dialogos.h"
#include "platform/mensajes.h"
#include "platform/menus.h"
#include "view/textos.h"
#include "windows/TEXTO.h"

// Runs the dialog that lists the current document's macros and defines, describes, applies,
// renames, deletes, saves, loads and copies them. Defining one spans several openings: a button
// picks the initial or final elements' tool and closes the window, and the next opening's FormShow
// stores the picks in g_iniciales_macro or g_finales_macro, from which B_compClick builds the
// macro. The other actions work on the row in seleccion_, which must stay in step with the list
// box and with the document's macros. Edits in the memo belong to that row, so they have to be
// stored before it changes.
TMacCon* MacCon = nullptr;

namespace {

constexpr int TEMA_AYUDA_MACROS = 5003;
// The caption of the name boxes: the program's title.
constexpr const char* TITULO_PROGRAMA = "ZOLT";

// Keeps the entries that are elements of the document's list, null-terminated; empty stays empty.
void solo_del_documento(std::vector<elem*>& lista, const Documento_zolt* d) {
  // An empty list means nothing was ever chosen, while a list holding only the null means a choice
  // of no elements; elegir_elementos tells the two apart, so no terminator is added here.
  if (lista.empty()) return;
  std::unordered_set<const elem*> suyos;
  // Without a document the set stays empty and every entry is dropped. Entries are compared by
  // address and are not followed.
  if (d)
    for (const elem* x = d->primero; x; x = x->siguiente) suyos.insert(x);
  std::vector<elem*> v;
  for (elem* e : lista) {
    if (!e) break;
    if (suyos.count(e)) v.push_back(e);
  }
  v.push_back(nullptr);
  lista = std::move(v);
}

// Copies up to the first null and closes with exactly one, so an empty list becomes a list with
// just the terminator.
std::vector<elem*> con_fin(const std::vector<elem*>& lista) {
  std::vector<elem*> v;
  for (elem* e : lista) {
    if (!e) break;
    v.push_back(e);
  }
  v.push_back(nullptr);
  return v;
}

// The picked inputs as a null-terminated copy.
std::vector<elem*> copia_de_elegidos() {
  std::vector<elem*> v(g_elegidos.begin(), g_elegidos.begin() + contar_lista(g_elegidos));
  v.push_back(nullptr);
  return v;
}

// Replaces the picks. The array is cleared first so that no old entry is left behind a shorter
// list, and what exceeds MAX_ELEGIDOS is dropped.
void poner_elegidos(const std::vector<elem*>& lista) {
  g_elegidos.fill(nullptr);
  int n = 0;
  for (elem* e : lista) {
    if (!e || n >= MAX_ELEGIDOS) break;
    g_elegidos[size_t(n++)] = e;
  }
  g_num_elegidos = n;
}

QPushButton* nuevo_boton(QWidget* dueno, const char* nombre, const std::string& texto, int x, int y,
                         int w, int h) {
  auto* b = new QPushButton(QString::fromStdString(texto), dueno);
  b->setObjectName(nombre);
  b->setGeometry(x, y, w, h);
  // Enter is the window's own (keyPressEvent): Qt's moving default would follow the focus.
  b->setAutoDefault(false);
  return b;
}

}  // namespace

// Drops both kinds of slash so that a macro's name can't be taken for a path: "a/b\c" gives "abc".
// A name made only of slashes gives an empty string.
std::string nombre_archivo_macro(const std::string& nombre) {
  std::string s;
  for (char c : nombre)
    if (c != '/' && c != '\\') s += c;
  return s;
}

TMacCon::TMacCon(QWidget* dueno) : QDialog(dueno) {
  setObjectName("MacCon");
  setWindowTitle("Macros");
  setFixedSize(492, 409);
  ListBox1 = new QListWidget(this);
  ListBox1->setObjectName("ListBox1");
  ListBox1->setGeometry(8, 8, 232, 216);
  ListBox1->setSelectionMode(QAbstractItemView::SingleSelection);
  Memo1 = new QPlainTextEdit(this);
  Memo1->setObjectName("Memo1");
  Memo1->setGeometry(8, 232, 232, 169);
  Memo1->setTabChangesFocus(true);

  const int x = 252, w = 232;
  B_activar = nuevo_boton(this, "B_activar", texto_mensaje(1116), x, 8, w, 28);
  B_activar->setDefault(true);
  B_nombre = nuevo_boton(this, "B_nombre", texto_mensaje(1123), x, 44, w, 25);
  B_eliminar = nuevo_boton(this, "B_eliminar", texto_mensaje(1122), x, 73, w, 25);
  B_guarmac = nuevo_boton(this, "B_guarmac", texto_mensaje(1021), x, 102, w, 25);
  B_carmac = nuevo_boton(this, "B_carmac", texto_mensaje(1020), x, 131, w, 25);
  Label1 = new QLabel(QString::fromStdString(texto_mensaje(1025)), this);
  Label1->setObjectName("Label1");
  Label1->setGeometry(x, 176, w, 18);
  B_eini = nuevo_boton(this, "B_eini", texto_mensaje(1022), x, 198, w, 25);
  B_efin = nuevo_boton(this, "B_efin", texto_mensaje(1023), x, 227, w, 25);
  B_comp = nuevo_boton(this, "B_comp", texto_mensaje(1024), x, 256, w, 25);
  B_ayuda = nuevo_boton(this, "B_ayuda", "Ayuda", x, 372, 110, 28);
  B_no = nuevo_boton(this, "B_no", "OK", x + w - 110, 372, 110, 28);

  // Rows changed by the code itself come through here too; llenando_ filters them out, so only the
  // user's own moves change seleccion_.
  connect(ListBox1, &QListWidget::currentRowChanged, this, [this](int fila) {
    if (llenando_) return;
    seleccion_ = fila;
    ListBox1Click();
  });
  connect(ListBox1, &QListWidget::itemDoubleClicked, this, [this] { ListBox1DblClick(); });
  // Mouse presses reach the list's viewport and keys reach the list itself, so both need the
  // filter.
  ListBox1->viewport()->installEventFilter(this);
  ListBox1->installEventFilter(this);
  Memo1->installEventFilter(this);
  connect(B_eini, &QPushButton::clicked, this, [this] { B_einiClick(); });
  connect(B_efin, &QPushButton::clicked, this, [this] { B_efinClick(); });
  connect(B_comp, &QPushButton::clicked, this, [this] { B_compClick(); });
  connect(B_activar, &QPushButton::clicked, this, [this] { B_activarClick(); });
  connect(B_nombre, &QPushButton::clicked, this, [this] { B_nombreClick(); });
  connect(B_eliminar, &QPushButton::clicked, this, [this] { B_eliminarClick(); });
  connect(B_guarmac, &QPushButton::clicked, this, [this] { B_guarmacClick(); });
  connect(B_carmac, &QPushButton::clicked, this, [this] { B_carmacClick(); });
  connect(B_no, &QPushButton::clicked, this, [this] { B_noClick(); });
  connect(B_ayuda, &QPushButton::clicked, this, [this] { B_ayudaClick(); });
  MacCon = this;
  FormShow();
}

// The pointer is cleared only if it still names this window, since a newer one may have taken it
// over.
TMacCon::~TMacCon() {
  if (MacCon == this) MacCon = nullptr;
}

void TMacCon::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  B_no->setFocus();
}

// QDialog's accept and reject end here as well, so a description still being typed is stored
// however the dialog is dismissed. It must happen while seleccion_ still names the row being
// described.
void TMacCon::done(int r) {
  GuardarDescripcion();
  if (MacCon == this) MacCon = nullptr;
  QDialog::done(r);
}

void TMacCon::keyPressEvent(QKeyEvent* e) {
  // Goes through done(2), as the OK button does, where QDialog's own handling would close with
  // result 0.
  if (e->key() == Qt::Key_Escape) {
    FormKeyPress(27);
    return;
  }
  if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
    // A focused button takes Enter; anywhere else it applies the selected macro.
    auto* b = qobject_cast<QPushButton*>(focusWidget());
    if (!b) b = B_activar;
    if (b->isEnabled()) b->click();
    return;
  }
  if (e->key() == Qt::Key_F1) {
    B_ayudaClick();
    return;
  }
  QDialog::keyPressEvent(e);
}

bool TMacCon::eventFilter(QObject* o, QEvent* e) {
  // The event is not consumed: the memo still needs it for its own focus handling.
  if (o == Memo1 && e->type() == QEvent::FocusOut) Memo1Exit();
  if (o == ListBox1 && e->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(e)->key() == Qt::Key_Delete) {
    B_eliminarClick();
    return true;
  }
  if (o == ListBox1->viewport() && e->type() == QEvent::MouseButtonPress) {
    auto* m = static_cast<QMouseEvent*>(e);
    if (m->button() == Qt::RightButton) {
      // A press below the last row gives row -1, and the rename then applies to the macro already
      // selected. The press is consumed, so the list doesn't move the selection by itself.
      ListBox1MouseDown(BOTON_DERECHO, ListBox1->indexAt(m->position().toPoint()).row());
      return true;
    }
  }
  return QDialog::eventFilter(o, e);
}

// ---- Showing and the selection ----

void TMacCon::FormShow() {
  // The list comes first because it brings seleccion_ into range, and ActualizarSeleccion then
  // shows that row and sets the buttons that depend on it.
  LlenarLista();
  ActualizarSeleccion();
  const std::string titulo =
      Form1 && g_doc_actual ? Form1->ObtenerTituloDocumento(g_doc_actual) : std::string();
  setWindowTitle(QString::fromStdString(texto_mensaje(1115) + " - " + titulo));
  const int h = Form1 ? Form1->herramienta : HERR_MACRO;
  // The tool in use tells what the user was picking before this opening, and so which list the
  // current picks belong to.
  if (h == HERR_MACRO_INICIALES) {
    B_eini->setEnabled(true);
    B_efin->setEnabled(g_num_elegidos > 0);
    GuardarIniciales();
  } else if (h == HERR_MACRO_FINALES) {
    B_eini->setEnabled(true);
    B_efin->setEnabled(true);
    GuardarFinales();
  } else {
    // At least two elements are needed, one to start from and one to obtain. The final ones can be
    // chosen only after the initial ones.
    B_eini->setEnabled(g_doc_actual && contar_elementos(g_doc_actual->primero) > 1);
    B_efin->setEnabled(false);
  }
  // Comes after the branches above, because they may have just replaced or shortened either list.
  B_comp->setEnabled(contar_lista(g_iniciales_macro) > 0 && contar_lista(g_finales_macro) > 0);
  B_no->setFocus();
}

void TMacCon::LlenarLista() {
  // clear and setCurrentRow both emit currentRowChanged; without the flag, clearing the list would
  // overwrite seleccion_ with -1.
  llenando_ = true;
  ListBox1->clear();
  const int n = contar_macros();
  for (int i = 0; i < n; ++i)
    ListBox1->addItem(QString::fromStdString(g_doc_actual->macros[size_t(i)].nombre));
  // Keeps the selection within the new list: row 5 of 3 macros becomes 2, and with no macros it
  // becomes -1, which selects nothing.
  if (seleccion_ >= n) seleccion_ = n - 1;
  ListBox1->setCurrentRow(seleccion_);
  llenando_ = false;
}

// Moves the row without running ListBox1Click, so the caller has to follow with
// ActualizarSeleccion to refresh the memo and buttons.
void TMacCon::Seleccionar(int fila) {
  seleccion_ = fila;
  llenando_ = true;
  ListBox1->setCurrentRow(fila);
  llenando_ = false;
}

void TMacCon::ActualizarSeleccion() {
  const bool hay = seleccion_ >= 0 && seleccion_ < contar_macros();
  if (!hay) seleccion_ = -1;
  MostrarDescripcion();
  for (QWidget* w : {static_cast<QWidget*>(B_guarmac), static_cast<QWidget*>(B_eliminar),
                     static_cast<QWidget*>(B_nombre), static_cast<QWidget*>(B_activar),
                     static_cast<QWidget*>(Memo1)})
    w->setEnabled(hay);
}

void TMacCon::MostrarDescripcion() {
  QString t;
  if (seleccion_ >= 0 && seleccion_ < contar_macros()) {
    const macro& m = g_doc_actual->macros[size_t(seleccion_)];
    QStringList l;
    for (const std::string& s : m.lineas) l << QString::fromStdString(s);
    t = l.join('\n');
  }
  Memo1->setPlainText(t);
  // From here on the modified flag means an edit by the user, which is what GuardarDescripcion
  // tests before touching the macro.
  Memo1->document()->setModified(false);
}

void TMacCon::ListBox1Click() { ActualizarSeleccion(); }

void TMacCon::ListBox1DblClick() { ActivarMacro(); }

void TMacCon::ListBox1MouseDown(int boton, int fila) {
  if (boton != BOTON_DERECHO) return;
  if (fila >= 0 && fila != seleccion_) {
    Seleccionar(fila);
    ActualizarSeleccion();
  }
  RenombrarMacro();
}

// ---- The description ----

void TMacCon::Memo1Exit() {
  // Clicking another row takes the focus from the memo first, so the text is stored under the old
  // seleccion_ before the row changes.
  if (Memo1->document()->isModified()) GuardarDescripcion();
}

void TMacCon::GuardarDescripcion() {
  if (!Memo1->document()->isModified()) return;
  // Cleared before the row is checked, so an edit with no macro behind it is discarded, and a
  // second call, such as the one from done after ActivarMacro, does nothing.
  Memo1->document()->setModified(false);
  if (seleccion_ < 0 || seleccion_ >= contar_macros()) return;
  macro& m = g_doc_actual->macros[size_t(seleccion_)];
  m.lineas = lineas_de_memo(Memo1);
  // num_lineas repeats the size of lineas and has to be updated with it.
  m.num_lineas = int32_t(m.lineas.size());
  g_doc_actual->modificado = 1;
}

// ---- Defining a macro ----

void TMacCon::GuardarIniciales() {
  // The copy is taken before the defining points are added, so the stored list holds only what the
  // user picked. The longer list serves for the marking below.
  g_iniciales_macro = copia_de_elegidos();
  anadir_puntos_definidores(g_elegidos);
  g_num_elegidos = contar_lista(g_elegidos);
  marcar_construibles(std::span<elem* const>(g_elegidos.data(), g_elegidos.size()));
  // Final elements chosen earlier may no longer follow from the new initial ones. Only the marked
  // ones stay: with A and B stored and only A marked, the list becomes A and the null.
  if (g_finales_macro.empty()) return;
  std::vector<elem*> v;
  for (elem* e : g_finales_macro) {
    if (!e) break;
    if (e->marca) v.push_back(e);
  }
  v.push_back(nullptr);
  g_finales_macro = std::move(v);
}

void TMacCon::GuardarFinales() { g_finales_macro = copia_de_elegidos(); }

namespace {

// Switches to the picking tool, brings back the earlier choice and closes the window so that the
// plane can be used. The next opening's FormShow collects the result.
void elegir_elementos(TMacCon& w, int herramienta, const std::vector<elem*>& guardados) {
  if (!Form1) return;
  Form1->SeleccionarHerramienta(herramienta, Form1->B_MacCon);
  // An empty list leaves the picks as the tool change left them; one with only the null clears
  // them.
  if (!guardados.empty()) poner_elegidos(guardados);
  seleccionar_lista(std::span<elem* const>(g_elegidos.data(), size_t(g_num_elegidos)));
  Form1->Redibujar();
  w.done(1);
}

}  // namespace

void TMacCon::B_einiClick() { elegir_elementos(*this, HERR_MACRO_INICIALES, g_iniciales_macro); }

void TMacCon::B_efinClick() { elegir_elementos(*this, HERR_MACRO_FINALES, g_finales_macro); }

void TMacCon::B_compClick() {
  if (!Form1 || !g_doc_actual || contar_macros() >= MAX_MACROS) return;
  // The picking tools are left before anything else, so that the FormShow calls below don't store
  // the emptied picks over the chosen lists.
  Form1->SeleccionarHerramienta(HERR_MACRO, Form1->B_MacCon);
  caja_entrada c;
  c.titulo = TITULO_PROGRAMA;
  c.indicacion = texto_mensaje(1015);
  std::string nombre;
  // Cancelling leaves both chosen lists as they were, so the macro can still be defined later.
  if (!EjecutarCajaEntrada(this, c, nombre)) return;
  if (recortar(nombre).empty()) {
    MostrarMensaje(this, texto_mensaje(1016), "ZOLT", ICONO_AVISO);
    return;
  }
  // Another document may have become current since the elements were chosen.
  solo_del_documento(g_iniciales_macro, g_doc_actual);
  solo_del_documento(g_finales_macro, g_doc_actual);
  // Counted before the defining points are added: if 3 chosen elements bring in 2 points, n is 3
  // while g_num_elegidos becomes 5. definir_macro receives both the longer list and n.
  const int n = contar_lista(g_iniciales_macro);
  poner_elegidos(g_iniciales_macro);
  anadir_puntos_definidores(g_elegidos);
  g_num_elegidos = contar_lista(g_elegidos);
  const std::vector<elem*> finales = con_fin(g_finales_macro);
  const int hecho =
      n > 0 && contar_lista(finales) > 0
          ? definir_macro(nombre,
                          std::span<elem* const>(g_elegidos.data(), size_t(g_num_elegidos) + 1),
                          finales, n)
          : 0;
  g_elegidos.fill(nullptr);
  g_num_elegidos = 0;
  if (!hecho) {
    // Nothing was stored: the choice stays for another try.
    FormShow();
    MostrarMensaje(this, texto_mensaje(1009), "ZOLT", ICONO_AVISO);
    return;
  }
  // Emptied before FormShow, which then finds nothing chosen and disables B_comp.
  g_iniciales_macro.clear();
  g_finales_macro.clear();
  FormShow();
  MacroAnadida();
}

// Common end of defining, loading and copying; it relies on the new macro being the last one.
void TMacCon::MacroAnadida() {
  const int n = contar_macros();
  // The list box doesn't have the new row yet. What counts is that seleccion_ is set, since
  // LlenarLista then selects that row once it exists.
  Seleccionar(n - 1);
  LlenarLista();
  ActualizarSeleccion();
  ListBox1->setFocus();
  if (g_doc_actual) g_doc_actual->modificado = 1;
}

// ---- Applying, renaming, deleting ----

void TMacCon::B_activarClick() { ActivarMacro(); }

void TMacCon::ActivarMacro() {
  if (!Form1 || seleccion_ < 0 || seleccion_ >= contar_macros()) return;
  // Stored before the undo snapshot and before the tool takes the macro, so both come after the
  // latest description.
  GuardarDescripcion();
  Form1->GuardarParaDeshacer();
  // This points into the document's own macros, so anything that moves them must correct it, as
  // EliminarMacro does.
  Form1->macro_elegida = &g_doc_actual->macros[size_t(seleccion_)];
  Form1->SeleccionarHerramienta(HERR_MACRO, Form1->B_MacCon);
  done(1);
}

void TMacCon::B_nombreClick() { RenombrarMacro(); }

void TMacCon::RenombrarMacro() {
  if (seleccion_ < 0 || seleccion_ >= contar_macros()) return;
  macro& m = g_doc_actual->macros[size_t(seleccion_)];
  caja_entrada c;
  c.titulo = TITULO_PROGRAMA;
  c.indicacion = texto_mensaje(1015);
  c.inicial = m.nombre;
  std::string nombre;
  // Trimming serves only to refuse a blank name; the name is stored as typed, outer spaces
  // included. A blank or cancelled entry keeps the old one.
  if (EjecutarCajaEntrada(this, c, nombre) && !recortar(nombre).empty()) {
    m.nombre = nombre;
    g_doc_actual->modificado = 1;
  }
  LlenarLista();
}

void TMacCon::B_eliminarClick() {
  if (seleccion_ < 0 || seleccion_ >= contar_macros()) return;
  EliminarMacro();
  LlenarLista();
  ActualizarSeleccion();
  g_doc_actual->modificado = 1;
}

void TMacCon::EliminarMacro() {
  Documento_zolt* d = g_doc_actual;
  const int n = contar_macros();
  if (!d || seleccion_ < 0 || seleccion_ >= n) return;
  // The macro tool's choice follows its macro down, or goes with it.
  if (Form1)
    for (int j = seleccion_; j < n; ++j)
      if (Form1->macro_elegida == &d->macros[size_t(j)]) {
        // Done before the removal shifts the macros. If slot 1 is deleted while the tool holds
        // slot 3, it is set to slot 2, where its macro ends up; if it holds slot 1, it becomes
        // null.
        Form1->macro_elegida = j == seleccion_ ? nullptr : &d->macros[size_t(j - 1)];
        break;
      }
  eliminar_macro(*d, seleccion_);
  // The memo showed the deleted macro: its edit goes with it.
  Memo1->document()->setModified(false);
  // The macro after the deleted one takes over the selection. Deleting the last of 4 moves it from
  // 3 to 2, and deleting the only one gives -1.
  if (seleccion_ >= n - 1) seleccion_ = n - 2;
}

// ---- Files and other documents ----

void TMacCon::B_guarmacClick() {
  if (!Form1 || seleccion_ < 0 || seleccion_ >= contar_macros()) return;
  const int slot = seleccion_;
  dialogo_abrir a;
  a.directorio_inicial = TForm1::ObtenerDirectorioActual();
  a.extension_defecto = "MAC";
  a.filtro = "MAC|*.MAC";
  a.nombre_archivo = nombre_archivo_macro(g_doc_actual->macros[size_t(slot)].nombre) + ".MAC";
  std::string ruta;
  if (!EjecutarDialogoGuardar(this, a, ruta)) return;
  // Added only when the name has no extension: "figura" becomes "figura.MAC", but "figura.txt" and
  // "v1.2" stay as they are, the latter because ".2" counts as one.
  if (std::filesystem::path(ruta).extension().empty()) ruta += ".MAC";
  // The memo's lines go with the file (unedited, they are the macro's already).
  GuardarDescripcion();
  // With an error code, exists reports a failed check as false instead of throwing, and the save
  // goes ahead without the question.
  std::error_code ec;
  if (std::filesystem::exists(ruta, ec)) {
    if (MostrarMensaje(this, ruta + "\n" + texto_propio_fijo(TEXTO_REEMPLAZAR_ARCHIVO), "ZOLT",
                       ICONO_AVISO, BOTONES_SI_NO) != RESPUESTA_SI)
      return;
    // A read-only file is replaced like any other.
    QFile::setPermissions(QString::fromStdString(ruta),
                          QFile::permissions(QString::fromStdString(ruta)) | QFile::WriteOwner);
  }
  if (Form1->GuardarArchivoMacro(ruta, g_doc_actual->macros[size_t(slot)]) != 0)
    MostrarMensaje(this, texto_mensaje(1007), "ZOLT", ICONO_AVISO);
}

void TMacCon::B_carmacClick() {
  Menu menu(this);
  menu.Widget()->setObjectName("MenuCargarMacros");
  menu.Anadir(texto_mensaje(1117), [this] { CargarDeArchivo(); });
  menu.Separador();
  menu.Anadir(texto_mensaje(1119))->FijarEnabled(false);
  // The items are numbered in one run across all the submenus. BuscarMacroOtroDocumento repeats
  // the count, so both must go through the documents in the same order and leave out the current
  // one.
  int i = 0;
  for (Documento_zolt* d : g_documentos) {
    if (!d) break;
    if (d == g_doc_actual || contar_macros(*d) == 0) continue;
    Menu* sub = menu.AnadirSubmenu(Form1 ? Form1->ObtenerTituloDocumento(d) : std::string());
    for (int k = 0, n = contar_macros(*d); k < n; ++k, ++i) {
      ElementoMenu* e = sub->Anadir(d->macros[size_t(k)].nombre);
      e->Tag = i;
      // i is captured by value, so each item keeps its own number while the loop goes on.
      e->OnClick = [this, i] { CopiarDeDocumento(i); };
    }
  }
  const QPoint esquina = pos();
  // The menu opens one button width to the left of the button: with x 252 and width 232, that is
  // 20 pixels from the window's corner, and 131 down.
  menu.Emerger(esquina.x() + B_carmac->x() - B_carmac->width(), esquina.y() + B_carmac->y());
}

void TMacCon::CargarDeArchivo() {
  if (!Form1 || !g_doc_actual) return;
  dialogo_abrir a;
  a.extension_defecto = "MAC";
  a.filtro = "MAC|*.MAC|*.*|*.*";
  a.indice_filtro = 1;
  a.directorio_inicial = TForm1::ObtenerDirectorioActual();
  std::string ruta;
  if (!EjecutarDialogoAbrir(this, a, ruta)) return;
  // Starts as damaged, so a read that sets neither value still ends in an error message.
  int tipo = 0, fallo = ARCHIVO_DANADO;
  Form1->LeerArchivo(ruta, tipo, MODO_SOLO_MACROS, &fallo);
  if (tipo == ARCHIVO_MACRO) {
    MacroAnadida();
    return;
  }
  // A file that reads well but isn't a macro file is reported as damaged, since there is no
  // failure code to show for it.
  MostrarMensaje(this, mensaje_de_apertura(fallo == ARCHIVO_BIEN ? ARCHIVO_DANADO : fallo, ruta),
                 "ZOLT", ICONO_ERROR);
}

// Turns a menu number back into a macro. With other documents of 2, 0 and 3 macros, number 3
// passes the first two, leaving i at 2, and gives slot 1 of the third. A number beyond the last
// macro gives null.
macro* TMacCon::BuscarMacroOtroDocumento(int numero) {
  int i = 0;
  for (Documento_zolt* d : g_documentos) {
    if (!d) break;
    if (d == g_doc_actual) continue;
    const int n = contar_macros(*d);
    if (numero >= i && numero < i + n) return &d->macros[size_t(numero - i)];
    i += n;
  }
  return nullptr;
}

void TMacCon::CopiarDeDocumento(int numero) {
  if (!g_doc_actual) return;
  if (contar_macros() >= MAX_MACROS) {
    MostrarMensaje(this, texto_mensaje(1120), "ZOLT", ICONO_ERROR);
    return;
  }
  if (const macro* m = BuscarMacroOtroDocumento(numero)) CopiarMacro(*m);
}

void TMacCon::CopiarMacro(const macro& origen) {
  // A negative result means nothing was added, so the selection and the modified flag stay
  // untouched.
  if (!g_doc_actual || copiar_macro(*g_doc_actual, origen) < 0) return;
  MacroAnadida();
}

// ---- Closing and help ----

void TMacCon::B_noClick() { done(2); }

void TMacCon::FormKeyPress(int tecla) {
  if (tecla == 27) done(2);
}

void TMacCon::B_ayudaClick() {
  if (Form1) Form1->MostrarAyuda(this, TEMA_AYUDA_MACROS);
}
