// The macro manager: the current document's macros, the three steps that define a new one, and
// applying, renaming, deleting, describing, saving and loading them.
#ifndef ZOLT_WINDOWS_MACROS_H
#define ZOLT_WINDOWS_MACROS_H

#include <QDialog>
#include <string>

class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
struct macro;

class TMacCon : public QDialog {
  Q_OBJECT

 public:
  explicit TMacCon(QWidget* dueno);
  ~TMacCon() override;

  void FormShow();
  void ListBox1Click();
  void ListBox1DblClick();
  // A right-button press renames the macro under the pointer.
  void ListBox1MouseDown(int boton, int fila);
  void Memo1Exit();
  void B_einiClick();
  void B_efinClick();
  void B_compClick();
  void B_activarClick();
  void B_nombreClick();
  void B_eliminarClick();
  void B_guarmacClick();
  void B_carmacClick();
  void B_noClick();
  // 27 (Esc) closes like "OK".
  void FormKeyPress(int tecla);
  void B_ayudaClick();

  void GuardarIniciales();
  void GuardarFinales();
  void LlenarLista();
  void ActualizarSeleccion();
  void GuardarDescripcion();
  void MostrarDescripcion();
  void ActivarMacro();
  void RenombrarMacro();
  void EliminarMacro();
  void CargarDeArchivo();
  void CopiarDeDocumento(int numero);
  void MacroAnadida();
  // Macro `numero` of the other open documents with macros, in document and slot order.
  macro* BuscarMacroOtroDocumento(int numero);
  void CopiarMacro(const macro& origen);

  // The selected slot of the current document's table, -1 for none.
  int Seleccion() const { return seleccion_; }

  QListWidget* ListBox1 = nullptr;
  QPlainTextEdit* Memo1 = nullptr;
  QPushButton *B_carmac = nullptr, *B_eliminar = nullptr, *B_nombre = nullptr, *B_guarmac = nullptr,
              *B_eini = nullptr, *B_efin = nullptr, *B_comp = nullptr, *B_activar = nullptr,
              *B_no = nullptr, *B_ayuda = nullptr;
  QLabel* Label1 = nullptr;

  // Whatever closes the window (a button, Esc, the title bar) applies a pending memo edit first.
  void done(int r) override;

 protected:
  void showEvent(QShowEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void Seleccionar(int fila);
  int seleccion_ = -1;
  bool llenando_ = false;
};

// The manager open now; null when none.
extern TMacCon* MacCon;

// The file name a macro is offered under: its name, which may come from a file, without the
// characters that would make it a path.
std::string nombre_archivo_macro(const std::string& nombre);

#endif
