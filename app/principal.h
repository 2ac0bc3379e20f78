// TForm1, the main window: the open document, its plane drawn into the drawing surface.
#ifndef ZOLT_APP_PRINCIPAL_H
#define ZOLT_APP_PRINCIPAL_H

#include <QMainWindow>
#include <QPointer>
#include <QRect>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "model/documento.h"
#include "model/formulario.h"
#include "model/idioma.h"

class AreaCliente;
class BarraMenus;
class BotonRapido;
class ElementoMenu;
class Menu;
class TV_animac;
class TV_calc;
class TV_lista;
class TV_listadoc;
class escritor_binario;
class lector_binario;
struct estado_lectura;
class LienzoQImage;
class MenuEmergente;
class QAction;
class QCloseEvent;
class QComboBox;
class QFrame;
class QImage;
class QLabel;
class QKeyEvent;
class QMenu;
class QMouseEvent;
class QStatusBar;
class QTimer;
class QPaintEvent;
class QPixmap;
class QResizeEvent;
class QScrollBar;
class QShowEvent;
class QWidget;

class TForm1 : public QMainWindow, public datos_formulario {
  Q_OBJECT

 public:
  explicit TForm1(QWidget* padre = nullptr);
  ~TForm1() override;

  // --- Open documents (app/documentos.cpp) ---
  // A new untitled document, made current, its view centred on the origin; null at 99 open.
  // Flag 1 retitles the window; 0 makes it the grey placeholder of the no-document state.
  Documento_zolt* CrearDocumento(int flag = 1);
  // The new document's view, units and empty lists; then everything is drawn.
  void IniciarVistaDocumento(Documento_zolt* d);
  // Opens a document or macro file: 1 document, 2 macro, 0 refused or already open. A refused
  // file changes nothing but its message.
  int AbrirArchivo(const std::string& ruta);
  void ActivarDocumento(Documento_zolt* d, int flag);
  // 0 when the user cancels or the document could not be saved; else 1, d freed.
  int CerrarDocumento(Documento_zolt* d, int activar, int cierre);
  int CerrarDocumentoActual(int activar);
  void MostrarInterfazDocumento(int flag);
  void ActualizarTitulo();
  // The title's modified mark follows the current document; checked at each repaint.
  void MarcarModificado();
  std::string ObtenerTituloArchivo(const std::string& ruta) const;
  std::string ObtenerTituloDocumento(const Documento_zolt* d) const;
  static std::string ObtenerDirectorioActual();
  void AnadirItemDocumento(const std::string& titulo);
  void RellenarComboDocumentos();
  void B_NuevoClick();
  void AbrirClick();
  void GuardarClick();
  // 1 saved; 0 cancelled or failed.
  int GuardarComoClick();
  void M_cerrardocClick();
  void M_cerrartodoClick();
  void M_doc_antClick();
  void M_doc_sigClick();
  void ItemDocumentoClick(ElementoMenu* item);
  void CB_docChange();
  void CB_docDropDown();
  // 0 for a key that types no plain character.
  void CB_docKeyPress(char tecla);
  void M_listadocClick();
  void M_documentoClick();
  // The Macros menu over every open document's macros, rebuilt as it opens.
  void ConstruirMenuMacros();
  macro* BuscarMacro(int indice);
  void ItemMacroClick(int tag);
  // Asks to save each open document in turn; false when one was cancelled.
  bool FormCloseQuery();
  // The stored place and state of the window, or no border in full screen; bounds off every
  // screen are not used.
  void AplicarBordeVentana();
  // The options into the window: bars, colours, the window's place and state.
  void AplicarOpciones();
  // "Cargar opciones originales".
  void M_op_origClick();
  // The window's place and state to go back to when full screen ends.
  struct limites {
    int izquierda = 0, arriba = 0, ancho = 0, alto = 0, estado = 0;
  } limites_ventana;
  // Where the last paint put the drawing surface: its corner in the client area and the client
  // size.
  QRect rect_plano;

  // --- Document and macro files (app/archivos.cpp) ---
  // 0 saved, 1 failed (the old file is then as it was).
  int GuardarArchivoDocumento(const std::string& ruta);
  int GuardarArchivoMacro(const std::string& ruta, const macro& m);
  // 1 document, 2 macro file, 0 unopenable or neither (why, in *fallo: a fallo_archivo).
  int LeerTipoArchivo(const std::string& ruta, int* fallo = nullptr);
  // Reads into the current document; `tipo` 1, 2 or 0 (refused: nothing changed, why in
  // *fallo). The list read: the document's, or the macro's for a macro file. Mode 2 accepts
  // macro files only.
  elem* LeerArchivo(const std::string& ruta, int& tipo, int modo, int* fallo = nullptr);
  void LiberarMacrosDocumento(Documento_zolt* d);
  void LiberarTodasLasMacros();
  // The format's pieces, over the model's byte reader and writer.
  int EscribirElemento(escritor_binario& w, const elem* e);
  int EscribirMacro(escritor_binario& w, const macro& m);
  elem* LeerElementos(lector_binario& r, int32_t version, estado_lectura& st, bool& marca);
  int LeerElemento(lector_binario& r, elem* e, int32_t version, estado_lectura& st);
  int LeerCabeceraMacro(lector_binario& r, int32_t version, macro& m);

  // The element predicates live in the model; the window answers with them.
  int EsArrastrable(const elem* e) const { return ::EsArrastrable(e); }
  int EsAnimable(const elem* e) const { return ::EsAnimable(e); }
  int EsClaseDeTexto(const elem* e) const { return ::EsClaseDeTexto(e); }

  // Recomputes and draws the current construction into the drawing surface, then repaints.
  void Redibujar();
  LienzoQImage& Dibujo() { return *dibujo_; }
  LienzoQImage& CapaTrazas() { return *trazas_; }
  void FormPaint();
  // Copies the part of the drawing surface under the exposed window rectangle.
  void FormPaint(const QRect& expuesta);
  // After a drag step: repaints the surface box the step changed, or everything.
  void RepintarPaso();

  // --- Interaction (app/interaccion/): tools, picking, construction by clicks, drags ---
  // Tool selection and the tool commands.
  static void FijarFirmaHerramienta(int herramienta, const int16_t (&cuentas)[NUM_CLASES]);
  void SeleccionarHerramienta(int herramienta, BotonRapido* boton);
  void ReiniciarEntradas();
  void RepresentarPuntos(elem* e);
  void SelClick();
  void B_PuntoClick();
  void B_RectaClick();
  void B_RayoClick();
  void B_Conica_5pClick();
  void B_CircunfClick();
  void B_Circ2prClick();
  void B_Recta_ParaClick();
  void B_Recta_PerpClick();
  void B_SegmentoClick();
  void B_PoligonoClick();
  void B_PoliregClick();
  void B_arco3pClick();
  void B_AnguloClick();
  void B_2_div_segClick();
  void B_2_SectrizClick();
  void B_MediatrizClick();
  void B_Punto_InterClick();
  void B_Lugar_GClick();
  void B_Punto_SimClick();
  void B_sim_axClick();
  void B_traslacClick();
  void B_giroClick();
  void B_homotecClick();
  void B_inversionClick();
  void B_punto_despClick();
  void B_puncoordClick();
  void B_rep_punClick();
  void B_N_longdistClick();
  void B_N_anguloClick();
  void B_N_areaClick();
  void B_N_pendClick();
  void B_N_ejesClick();
  void B_N_ecoordClick();
  void B_N_cuadriculaClick();
  void CalcularClick();
  void B_N_parametroClick();
  void B_N_funcionClick();
  void B_N_rep_funClick();
  void B_redefpunClick();
  void B_trazaClick();
  void B_animClick();
  void B_zoomClick();
  void B_N_tablaClick();
  void B_TextoClick();
  void B_vernoverbotClick();
  void B_inbitmapClick();
  void B_MacConClick();
  void B_listaClick();
  // Mouse on the plane (client pixels), the double click and the two interaction timers.
  void FormMouseDown(int boton, int shift, int x, int y);
  void FormMouseMove(int shift, int x, int y);
  void FormMouseUp(int boton, int shift, int x, int y);
  void FormDblClick();
  void TimerParpadeoTimer();
  void TimerRetardoTimer();
  // The construction steps.
  elem* CrearPuntoEn(elem* e, int x, int y, int redibujar);
  elem* CompletarConstruccion();
  void ReiniciarTrasConstruccion();
  void paso1colorpar();
  // Starts a drag of candidate 0; a drag that continues a construction takes no snapshot of
  // its own, so one undo removes what the construction made.
  void IniciarArrastre(int guardar = 1);
  // Status texts, prompts, cursors and the candidate chooser.
  void CargarCursores();
  void FijarCursorHerramienta();
  void FijarCursor(int numero);
  int CursorActual() const { return cursor_; }
  void MostrarMensajeEstado(const std::string& texto, int corchetes);
  std::string TextoPanelEstado(int panel) const;
  void FijarPanelEstado(int panel, const std::string& texto);
  void IndicarPaso();
  void IndicarEntradaMacro(int indice);
  std::string ObtenerTextoSistemaCoordenadas(const Documento_zolt* d) const;
  std::string ObtenerTextoUnidadAngulos(const Documento_zolt* d) const;
  void MostrarMenuCandidatos(int x, int y);
  void ElegirCandidatoClick(int tag);
  void CopiarSeleccionANombre(elem* e);
  // Undo, the canvas origin, and the element editing that keys and clicks start.
  void GuardarParaDeshacer();
  void Deshacer();
  // The step sequence in progress still owns the undo copy: selecting a tool undoes it.
  bool SecuenciaDeshacible() const;
  // The Edición menu (app/interaccion/edicion.cpp) and its enabling.
  void M_undoClick();
  void M_cortarClick();
  void M_copiarClick();
  void M_pegarClick();
  void M_ElimSelClick();
  void M_selec_todoClick();
  void M_ElimTodoClick();
  void M_traza_desactivarClick();
  void M_dibtodoClick();
  // From M_export_dib to a file; from any other sender to the clipboard.
  void M_copia_portClick(const void* emisor);
  void M_copia_portClick() { M_copia_portClick(nullptr); }
  void M_pegar_portClick();
  void Edicin1Click();
  bool PuedeBorrarSeleccion() const;
  void VaciarPortapapeles();
  // The element clipboard: a private list, the view's left and top at the copy.
  elem* portapapeles_primero = nullptr;
  elem* portapapeles_ultimo = nullptr;
  punto_mundo portapapeles_origen;
  punto_pantalla ObtenerOrigenLienzo() const;
  void EditarElemento();
  void AplicarEdicionElemento();
  // Keys, resize and "Ver lo oculto" (app/interaccion/teclado.cpp). FormKeyPress takes the
  // character typed; FormKeyDown and FormKeyUp the Qt key.
  void FormKeyPress(char tecla);
  void FormKeyDown(int tecla, int shift);
  void FormKeyUp(int tecla, int shift);
  void FormResize();
  void ColocarBarrasDesplazamiento();
  void DesactivarVerOculto();
  void TodosElem1Click();
  // The edit tools on the selection (app/interaccion/paletas.cpp); the sender is the button or
  // menu item pressed.
  void BotEditClick(const void* emisor);
  // The colour and shape palettes, held open from their family buttons.
  QWidget *Panel_color = nullptr, *Panel_forma_punto = nullptr, *Panel_forma_linea = nullptr,
          *Panel_forma_angulo = nullptr;
  BotonRapido *B_color = nullptr, *B_color_relleno = nullptr, *B_edit_forma_punto = nullptr,
              *B_edit_forma_linea = nullptr, *B_edit_forma_angulo = nullptr;
  BotonRapido *B_rojo = nullptr, *B_verde = nullptr, *B_azul = nullptr, *B_amar = nullptr,
              *B_gris = nullptr, *B_blanco = nullptr, *B_rojo2 = nullptr, *B_verde2 = nullptr,
              *B_azul2 = nullptr, *B_amar2 = nullptr, *B_gris2 = nullptr, *B_negro = nullptr,
              *B_violeta = nullptr, *B_azmarino = nullptr, *B_naranja = nullptr,
              *B_rosado = nullptr, *B_rgb = nullptr, *B_colorpar = nullptr;
  BotonRapido *B_edit_pnor = nullptr, *B_edit_pcruz = nullptr, *B_edit_pgran = nullptr,
              *B_edit_pgran2 = nullptr, *B_edit_linor = nullptr, *B_edit_lipun = nullptr,
              *B_edit_lipray = nullptr, *B_edit_ligran = nullptr, *B_edit_ang1 = nullptr,
              *B_edit_ang2 = nullptr, *B_edit_ang3 = nullptr;
  QTimer* TimerPanelColor = nullptr;
  QTimer* TimerPanelForma = nullptr;
  // The Tag of TimerPanelForma: the shape family held (1 point, 2 line, 3 angle).
  int familia_timer_forma = 0;
  void MostrarPanelColor(int mostrar);
  void MostrarPanelForma(int mostrar, int familia);
  void B_colorMouseDown(BotonRapido* emisor, int boton, int x, int y);
  void B_colorMouseMove(BotonRapido* emisor, int x, int y);
  void B_colorMouseUp(BotonRapido* emisor, int boton, int x, int y);
  void B_colorClick();
  void B_color_rellenoClick();
  void B_edit_forma_MouseDown(BotonRapido* emisor, int boton, int x, int y);
  void B_edit_forma_MouseMove(BotonRapido* emisor, int x, int y);
  void B_edit_forma_MouseUp(BotonRapido* emisor, int boton, int x, int y);
  void B_edit_forma_puntoClick();
  void B_edit_forma_lineaClick();
  void B_edit_forma_anguloClick();
  void TimerPanelColorTimer();
  void TimerPanelFormaTimer();
  void AplicarEdicionSeleccion(int herramienta);
  void AsignarEstiloForma(elem* e, int herramienta);

  // --- Texts and languages (app/textos.cpp) ---
  // The built-in texts into the table and the controls; points the model's text hooks at the
  // table.
  void CargarTextosPorDefecto();
  // The table into the controls, with the texts that copy others.
  void AplicarTextos();
  // One text under its language id: a slot of the table or a control's caption or hint.
  void FijarTexto(int id, const std::string& texto);
  // Loads languages/<nombre>.lng from the program folder: 1 loaded; 0 for a name that is not a
  // plain file name or a file that cannot be read, with nothing changed.
  int CargarIdioma(const std::string& nombre);
  int EsIdiomaEspanol() const { return ::EsIdiomaEspanol(*this); }
  // Lets the user pick a language file: its name, or "" when there is none (message 1014) or
  // the choice is cancelled. Names the options file cannot hold are not offered.
  std::string ElegirIdioma();
  // "Idioma...".
  void M_idiomaClick();
  // Captions and hints by control name, as the language file gives them.
  std::map<std::string, std::string> textos_control;

  // --- Options (app/opciones.cpp) ---
  void ObtenerCarpetaPrograma();
  void ComponerRutaOpciones();
  // Flag 1: the document values go to the new-document members; 0: to the current document.
  void FijarOpcionesPorDefecto(int flag);
  int ComprobarArchivoOpciones();
  // 1 read; 0 unreadable or refused, nothing changed.
  int LeerOpciones();
  // 1 written; 0 not (a name the file cannot hold, a failed write), the old file as it was.
  int EscribirOpciones(int flag);
  // "Guardar opciones".
  void M_op_saveClick();
  // The three option dialogs, each modal over the window; they need a current document.
  void M_op_LetClick();
  void M_op_GenClick();
  void M_op_aspClick();
  // The options file, or the defaults, a language choice and a new file; then the language.
  void CargarOpcionesInicio();
  // Set when the first start ended without a language: the program ends before its loop.
  int terminar_tras_inicio = 0;
  std::string carpeta_programa;  // ends with "/"
  std::string ruta_opciones;

  // The calculator bar and the animation bar, made once with the window.
  std::unique_ptr<TV_calc> V_calc;
  std::unique_ptr<TV_animac> V_animac;
  // The construction list and the documents list, made once with the window, shown modally.
  std::unique_ptr<TV_lista> V_lista;
  std::unique_ptr<TV_listadoc> V_listadoc;
  BotonRapido* B_anim = nullptr;
  // The macro button: opens the macro manager.
  BotonRapido* B_MacCon = nullptr;
  // The calculator tools' buttons.
  BotonRapido *B_N_calcular = nullptr, *B_N_parametro = nullptr, *B_N_funcion = nullptr;

  // The client area under the menu bar: the plane, with the bars over it.
  AreaCliente* Cliente() const { return cliente_; }
  // The menus (app/menus.cpp).
  void PrepararMenus();
  Menu* MenuPrincipal(const char* nombre, const char* caption);
  void PrepararMenuArchivo();
  void PrepararMenuVer();
  void PrepararMenuEdicion();
  void PrepararMenusConstruccion();
  void PrepararMenuAyuda();
  void PrepararMenusDocumento();
  void PrepararControlesDocumento();
  std::unique_ptr<BarraMenus> MainMenu1;
  Menu *Edicin1 = nullptr, *Ver1 = nullptr, *Archivo1 = nullptr, *M_opciones = nullptr,
       *M_MacCon = nullptr, *M_documento = nullptr, *Construccin1 = nullptr,
       *Numerico1 = nullptr, *M_comp = nullptr, *Ayuda1 = nullptr, *M_abrir_recientes = nullptr;
  ElementoMenu *M_export_dib = nullptr, *Imprimir1 = nullptr, *M_op_impresion = nullptr,
               *M_borrar_recientes = nullptr, *M_PasoaPaso = nullptr, *M_lista = nullptr,
               *MuePan1 = nullptr, *PantallaCom = nullptr, *M_zoom = nullptr, *M_anim = nullptr,
               *BarradeBotones1 = nullptr, *BotEdit1 = nullptr, *BarrEst = nullptr;
  ElementoMenu *M_Punto = nullptr, *M_Punto_Inter = nullptr, *M_2_div_seg = nullptr,
               *M_Segmento = nullptr, *M_Poligono = nullptr, *M_Polireg = nullptr,
               *M_Recta = nullptr, *M_Rayo = nullptr, *M_Recta_Para = nullptr,
               *M_Recta_Perp = nullptr, *M_2_Sectriz = nullptr, *M_Mediatriz = nullptr,
               *M_Conica = nullptr, *M_Circunf = nullptr, *M_Circ2pr = nullptr,
               *M_arco3p = nullptr, *M_Angulo = nullptr, *M_Lugar_G = nullptr;
  ElementoMenu *M_N_longdist = nullptr, *M_N_area = nullptr, *M_N_angulo = nullptr,
               *M_N_pend = nullptr, *M_N_ejes = nullptr, *M_N_cuadricula = nullptr,
               *M_N_ecoord = nullptr, *M_puncoord = nullptr, *M_rep_pun = nullptr,
               *M_N_calcular = nullptr, *M_N_parametro = nullptr, *M_N_funcion = nullptr,
               *M_N_rep_fun = nullptr;
  ElementoMenu *M_punto_desp = nullptr, *M_Punto_Sim = nullptr, *M_simax = nullptr,
               *M_traslacion = nullptr, *M_giro = nullptr, *M_homotecia = nullptr,
               *M_inversion = nullptr, *M_comp_par = nullptr, *M_comp_per = nullptr,
               *M_comp_pert = nullptr, *M_comp_3pa = nullptr, *M_comp_eq = nullptr;
  ElementoMenu *Contenidos_hlp = nullptr, *Pagact_hlp = nullptr, *M_novedades = nullptr,
               *AcercadeZOLT1 = nullptr;

  // --- The frame (app/marco.cpp) ---
  // A top menu opens: choosers, drags and scrolling of the plane end; the Macros menu is rebuilt.
  void WMInitMenu();
  // The screen changed size: surfaces, tool bars and the window follow it.
  void WMDisplayChange();
  // Screen-sized plus one pixel each way; cleared when a document exists.
  void DimensionarMapaDeBits(LienzoQImage& mapa);
  // The tool bars' layout for the screen's width.
  void DisponerBotones();
  // The first row's command buttons, each acting as its menu item.
  void CrearBotonesOrden();
  BotonRapido *B_MuePan = nullptr, *B_pancom = nullptr, *B_pasopaso = nullptr, *B_lista = nullptr,
              *B_op_gen = nullptr, *B_copia_port = nullptr;
  // The sunken lines between the bar's groups.
  QFrame *Bevel1 = nullptr, *Bevel2 = nullptr;
  void BarradeBotones1Click();
  void BotEdit1Click();
  void BarrEst1Click();
  void PantallaComClick();
  void AcercadeZOLT1Click();
  void MuePan1Click();
  void M_PasoaPasoClick();
  void Salir1Click();
  // Full screen, or the given state and frame bounds with a border.
  void AplicarBordeVentanaCon(int estado, const QRect& marco);
  // The scroll bars over the plane's right and bottom edges; they move the visible window.
  QWidget *Panel_bv = nullptr, *Panel_bh = nullptr;
  QScrollBar *SB_h = nullptr, *SB_v = nullptr;
  void CrearBarrasDesplazamiento();
  void SB_hScroll(int posicion);
  void SB_vScroll(int posicion);
  // The bars to the view's positions, without a scroll of their own.
  void MoverBarrasDesplazamiento();
  // Panel_bh follows Panel_bv.
  void MostrarBarrasDesplazamiento(bool si);
  void Imprimir1Click();
  void M_op_impresionClick();
  // Printing and export (app/impresion.cpp): the area exported, clipped to the drawing bitmap.
  QRect AreaExportada();
  void ExportarDibujo(const QImage& imagen);
  void Ayuda1Click();
  // After the constructor: help is loaded when it can be.
  void FormCreate();
  // The window closes for good: what lasts beyond the run is written.
  void FormClose();
  // Start-up: the surfaces, fonts, timers, long-lived windows, the chooser and the options path.
  void CrearRecursos();
  // The construction request and the tool and kind tables.
  void IniciarTablasDeClase();
  ElementoMenu *Nuevo1 = nullptr, *Abrir1 = nullptr, *Guardar = nullptr, *GuardarComo = nullptr,
               *M_cerrardoc = nullptr, *M_cerrartodo = nullptr, *M_op_Gen = nullptr,
               *M_op_asp = nullptr, *M_op_Let = nullptr, *M_idioma = nullptr,
               *M_op_orig = nullptr, *M_op_save = nullptr, *Salir1 = nullptr,
               *M_macros = nullptr, *M_doc_sig = nullptr, *M_doc_ant = nullptr,
               *M_doc_cerrar = nullptr, *M_doc_cerrartodo = nullptr, *M_listadoc = nullptr;
  // One radio item per open document, in the order of g_documentos, after the eight fixed ones.
  std::vector<ElementoMenu*> items_documento;
  static constexpr int PRIMER_ITEM_DOCUMENTO = 8;
  static constexpr int GRUPO_DOCUMENTOS = 33;
  // The File menu's separators that go with what needs a document.
  std::vector<QAction*> separadores_documento;
  QComboBox* CB_doc = nullptr;
  BotonRapido *B_doc_nuevo = nullptr, *B_doc_abrir = nullptr, *B_doc_guardar = nullptr,
              *B_doc_print = nullptr, *B_doc_ant = nullptr, *B_doc_sig = nullptr,
              *B_doc_cerrar = nullptr;
  ElementoMenu *M_undo = nullptr, *M_cortar = nullptr, *M_copiar = nullptr, *M_pegar = nullptr,
               *M_ElimSel = nullptr, *M_selec_todo = nullptr, *M_copia_port = nullptr,
               *M_pegar_port = nullptr, *Sel1 = nullptr, *M_editelem = nullptr,
               *M_elimelem = nullptr, *M_vernover = nullptr, *M_ElimTodo = nullptr,
               *M_redefpun = nullptr, *M_inbitmap = nullptr, *M_Texto = nullptr,
               *M_N_tabla = nullptr, *M_vernoverbot = nullptr, *M_traza = nullptr,
               *M_traza_desactivar = nullptr, *M_dibtodo = nullptr, *TodosElem1 = nullptr;

  QWidget* Panel1 = nullptr;
  QWidget* Panel2 = nullptr;
  QStatusBar* StatusBar1 = nullptr;
  BotonRapido *Sel = nullptr, *B_Punto = nullptr, *B_Recta = nullptr, *B_Rayo = nullptr,
              *B_Conica_5p = nullptr, *B_Circunf = nullptr, *B_Circ2pr = nullptr,
              *B_Recta_Para = nullptr, *B_Recta_Perp = nullptr, *B_Segmento = nullptr,
              *B_Poligono = nullptr, *B_Polireg = nullptr, *B_arco3p = nullptr, *B_Angulo = nullptr,
              *B_2_div_seg = nullptr, *B_2_Sectriz = nullptr, *B_Mediatriz = nullptr,
              *B_Punto_Inter = nullptr, *B_Lugar_G = nullptr, *B_vernover = nullptr,
              *B_zoom = nullptr, *B_traza = nullptr, *B_redefpun = nullptr, *B_N_longdist = nullptr,
              *B_N_area = nullptr, *B_N_angulo = nullptr, *B_N_pend = nullptr, *B_N_ejes = nullptr,
              *B_N_ecoord = nullptr, *B_puncoord = nullptr, *B_N_cuadricula = nullptr,
              *B_N_rep_fun = nullptr, *B_punto_desp = nullptr, *B_Punto_Sim = nullptr,
              *B_sim_ax = nullptr, *B_traslac = nullptr, *B_giro = nullptr, *B_homotec = nullptr,
              *B_inversion = nullptr, *B_comp_1 = nullptr, *B_inbitmap = nullptr,
              *B_Texto = nullptr, *B_N_tabla = nullptr, *B_vernoverbot = nullptr,
              *B_todoelem = nullptr, *B_elimelem = nullptr, *B_editelem = nullptr,
              *B_font = nullptr;
  BotonRapido* B_rep_pun = nullptr;
  // The check palette: its panel and buttons and its hold timer.
  QWidget* Panel_comp = nullptr;
  BotonRapido *B_comp_par = nullptr, *B_comp_per = nullptr, *B_comp_pert = nullptr,
              *B_comp_3pa = nullptr, *B_comp_eq = nullptr;
  QTimer* TimerPanelComp = nullptr;
  void ElegirComprobacion(int herramienta);
  void MostrarPanelComprobar(int mostrar);
  void M_compClick(int tag);
  void B_comp_1Click();
  void B_comp_1MouseDown(int boton, int x, int y);
  void B_comp_1MouseMove(int x, int y);
  void B_comp_1MouseUp(int boton, int x, int y);
  void TimerPanelCompTimer();
  // Draws the corner mark of a button that holds a palette on its glyph; B_comp_1's glyph
  // (comprobacion) gets two.
  static void MarcarBotonGrupo(QPixmap& glifo, bool comprobacion = false);
  // Lays the two bars out over the client area.
  void ColocarBarras();
  QTimer* TimerParpadeo = nullptr;
  QTimer* TimerRetardo = nullptr;
  std::string mensaje_cursor;
  std::unique_ptr<MenuEmergente> menu_candidatos;
  std::vector<elem*> candidatos_menu;

  // --- Recent files and the last directory (app/recientes.cpp) ---
  // Puts a path on top of the recent list and refreshes its menu.
  void AnadirArchivoReciente(const std::string& ruta);
  // Fills the menu with the recent items, or the disabled title alone while the list is empty;
  // the menu is kept and refilled whenever the list changes.
  void RellenarMenuRecientes(QMenu* m);
  void ArchivoRecienteClick(int posicion);
  void M_borrar_recientesClick();
  void CargarArchivosRecientes();
  void GuardarArchivosRecientes();
  void RestaurarUltimaCarpeta();
  void GuardarUltimaCarpeta();
  // The paths as their bytes, the newest first.
  std::vector<std::string> archivos_recientes;
  QPointer<QMenu> menu_recientes;
  QPointer<QAction> item_titulo_recientes;
  std::vector<QPointer<QAction>> items_recientes;
  std::string texto_titulo_recientes() const;

  // --- Help (app/ayuda.cpp) ---
  // Topic -1 is the table of contents.
  void MostrarAyuda(QWidget* ventana, int tema);
  // 1 when the viewer is loaded.
  int CargarAyudaHtml();
  // Closes the help windows and unloads the viewer.
  void CerrarAyudaHtml();
  void Pagact_hlpClick();
  void Contenidos_hlpClick();
  void M_novedadesClick();

 protected:
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void keyReleaseEvent(QKeyEvent* e) override;

 private:
  bool en_redimension_ = false;
  friend class AreaCliente;
  AreaCliente* cliente_ = nullptr;
  void TomarMedidas();
  void CrearPaletaComprobar();
  void CrearBarraEdicion();
  void CrearPaletas();
  // The start-up's first step: the window and its controls.
  void CrearFormulario();
  // The tool bar, the edit bar, their palettes and the status bar.
  void CrearBarras();
  // The five timers, stopped, with their handlers.
  void CrearTemporizadores();
  // The model's hooks pointed at this window.
  void ConectarEnganches();
  void TerminarInteraccion();
  // The steps of the construction tools; the other tools' steps live with their tools.
  void PasoHerramienta(elem* c, punto_mundo w, int x, int y);
  void PasoHerramientaEspecial(elem* c, punto_mundo w, int x, int y);
  void PasoConVentana(elem* c, punto_mundo w, int x, int y);
  elem* PuntoDeClic(elem* c, int x, int y);
  void CompletarComprobador(punto_mundo w);
  // The candidate chooser is running the mouse-down again: the button is up already.
  bool repitiendo_clic_ = false;
  // The picture the bitmap tool loads; g_bitmap_insertado points to it while the window lives.
  std::unique_ptr<TBitmap> bitmap_insertado_;
  void DibujarVistaPrevia(punto_mundo w);
  void PasoArrastre(punto_mundo w);
  QLabel* panel_estado_[3] = {nullptr, nullptr, nullptr};
  int cursor_ = CURSOR_INICIAL;
  static constexpr int CURSOR_INICIAL = -2;

  std::unique_ptr<LienzoQImage> dibujo_;
  std::unique_ptr<LienzoQImage> trazas_;
};

// A save makes the document match its file; undoing to the snapshot then leaves it modified.
void anotar_documento_guardado(Documento_zolt* d);

// The number of the last untitled document; -1 marks the no-document state.
extern int g_contador_documentos;
// The command line, taken whole as one path; the window opens it while it starts.
extern std::string g_linea_comandos;

// A relative command line named a file of the folder the program started in: joined to that
// folder's bytes, it names the same file after the last directory is restored.
std::string ruta_de_linea_comandos(const std::string& linea, const std::string& carpeta_inicio);

// The one main window, reached everywhere.
extern TForm1* Form1;

// Where saved frame bounds go: kept when the top-left is on a screen, the size clamped to it;
// else centred on the first screen.
QRect colocacion_ventana(const QRect& guardada, const std::vector<QRect>& pantallas);

// The screen placement operations over widgets.
void ajustar_a_pantalla(QWidget* control);
void centrar_sobre(QWidget* control, const QWidget* otro);
void rectangulo_de_control(const QWidget* boton, int& izquierda, int& arriba, int& derecha,
                           int& abajo);
int punto_en_control(const QWidget* boton, int x, int y);

#endif
