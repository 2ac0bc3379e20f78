// The open documents: new, open, save, switch and close, with the Documento menu's items, the
// combo box and the window title kept in step with g_documentos.
#include <sys/stat.h>

#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QPalette>
#include <QStatusBar>
#include <QTimer>
#include <algorithm>
#include <filesystem>

#include "app/interaccion/interaccion.h"
#include "app/principal.h"
#include "model/archivo.h"
#include "model/copias.h"
#include "model/dependencias.h"
#include "model/enganches.h"
#include "model/herramientas.h"
#include "model/macros.h"
#include "platform/archivos_es.h"
#include "platform/dialogos.h"
#include "platform/lienzo_qimage.h"
#include "platform/mensajes.h"
#include "platform/menus.h"
#include "view/deteccion.h"
#include "view/dibujo.h"
#include "view/vista.h"
#include "windows/animac.h"
#include "windows/vlistadoc.h"

// Number in the title of the last new document. The value -1 marks the state where the only
// document is a placeholder, with bars and document menus hidden.
int g_contador_documentos = 0;

namespace {

// The grey of the application's workspace, the placeholder's background (0x00BBGGRR).
constexpr TColor COLOR_ESPACIO_TRABAJO = 0xABABAB;
// Save As asks before it replaces a file; no language file names this question.
constexpr const char* TEXTO_REEMPLAZAR = "Ya existe. ¿Reemplazarlo?";

// The list is packed and ends at its first null, so the search can stop there. A null or unlisted
// d gives -1.
int posicion_de(const Documento_zolt* d) {
  for (int i = 0; i < MAX_DOCUMENTOS && g_documentos[size_t(i)]; ++i)
    if (g_documentos[size_t(i)] == d) return i;
  return -1;
}

// Closes the gap and refills the tail with nulls, because counting and searching stop at the first
// null: A, B, C without B becomes A, C, null.
void quitar_de_documentos(Documento_zolt* d) {
  auto fin = std::remove(g_documentos.begin(), g_documentos.end(), d);
  std::fill(fin, g_documentos.end(), nullptr);
}

// The file name without folder and extension.
std::string sin_carpeta_ni_extension(const std::string& nombre) {
  // Only the last extension goes: "a.b.ZLT" gives "a.b".
  return std::filesystem::path(nombre).stem().string();
}

// A title as a menu caption: an "&" in a file name is shown, not taken as a mnemonic.
std::string como_caption(const std::string& titulo) {
  std::string c;
  for (char x : titulo) {
    c += x;
    if (x == '&') c += '&';
  }
  return c;
}
// Undoes como_caption: "A&&B" gives "A&B", while a single "&" stays as it is.
std::string de_caption(const std::string& caption) {
  std::string t;
  for (size_t k = 0; k < caption.size(); ++k) {
    t += caption[k];
    if (caption[k] == '&' && k + 1 < caption.size() && caption[k + 1] == '&') ++k;
  }
  return t;
}

// A name that is only a dot and letters, such as ".zlt", has no extension by this test.
bool tiene_extension(const std::string& ruta) {
  return !std::filesystem::path(ruta).extension().empty();
}

}  // namespace

// Returns nullptr when the list is full. A nonzero flag makes an ordinary document; 0 makes the
// grey placeholder that stands in when the last one is closed.
Documento_zolt* TForm1::CrearDocumento(int flag) {
  const int n = contar_lista(g_documentos);
  // Numbering starts again at 1 whenever no document is open.
  if (n == 0) g_contador_documentos = 0;
  // A refused document still takes its number.
  ++g_contador_documentos;
  if (n >= MAX_DOCUMENTOS) return nullptr;
  auto* d = new Documento_zolt{};
  g_doc_actual = d;
  g_documentos[size_t(n)] = d;
  // With n at its highest, MAX_DOCUMENTOS - 1, this null lands at index MAX_DOCUMENTOS, so the
  // array needs one slot more than the limit.
  g_documentos[size_t(n) + 1] = nullptr;
  const std::string titulo = texto_mensaje(1012) + " " + std::to_string(g_contador_documentos);
  AnadirItemDocumento(titulo);
  if (CB_doc) {
    CB_doc->addItem(QString::fromStdString(titulo));
    CB_doc->setCurrentIndex(n);
  }
  IniciarVistaDocumento(d);
  DesactivarVerOculto();
  if (flag) {
    ActualizarTitulo();
  } else {
    // Must follow IniciarVistaDocumento, which sets the ordinary background colour.
    d->color_fondo = COLOR_ESPACIO_TRABAJO;
    Redibujar();
  }
  return d;
}

void TForm1::IniciarVistaDocumento(Documento_zolt* d) {
  TomarMedidas();
  const double s = g_escala_dibujo;
  // Puts the world origin in the middle of the client area, with y growing upwards. At scale 0.01
  // and a client of 800 by 600, izquierda is -4 and arriba is 3.
  d->izquierda = -s * ancho_cliente * 0.5;
  d->arriba = s * alto_cliente * 0.5;
  // The right and bottom edges span the whole screen, not just the client area: with a screen of
  // 1920 by 1080 in the same example, derecha is 15.2 and abajo is -7.8.
  d->derecha = d->izquierda + ancho_pantalla * s;
  d->abajo = d->arriba - alto_pantalla * s;
  fijar_vista(d, 1);
  d->color_fondo = color_fondo;
  d->unidad_longitud = unidad_longitud;
  d->unidad_angulo = unidad_angulo;
  d->pixels_por_unidad = pixels_por_unidad;
  d->sistema_coordenadas = sistema_coordenadas;
  d->modificado = d->copia_modificado = d->deshacer_disponible = 0;
  d->num_pegados = 0;
  // These globals are shared by all documents, so what they hold from the previous one is dropped
  // before the new one is drawn.
  g_ultimo_bajo_cursor = nullptr;
  g_un_candidato = g_varios_candidatos = 0;
  g_deshacer_guardado = 0;
  borrar_fondo(CapaTrazas());
  Redibujar();
  SeleccionarHerramienta(HERR_MOVER, Sel);
  // An empty path is what sends the first Guardar to Save As.
  d->ruta.clear();
  FijarPanelEstado(0, ObtenerTextoSistemaCoordenadas(d));
  FijarPanelEstado(1, ObtenerTextoUnidadAngulos(d));
}

// Returns the kind that was read in, or 0 when the file was refused or was already open and only
// brought to the front.
int TForm1::AbrirArchivo(const std::string& ruta) {
  if (g_doc_actual) SeleccionarHerramienta(HERR_MOVER, Sel);
  // One read: the kind comes from the bytes read, and nothing is made before they are accepted.
  std::vector<uint8_t> datos;
  int fallo = leer_archivo_regular(ruta, datos);
  const int tipo = fallo == ARCHIVO_BIEN ? tipo_de_archivo(datos) : 0;
  if (fallo == ARCHIVO_BIEN && tipo == 0) fallo = ARCHIVO_DANADO;
  auto rechazar = [&] {
    MostrarMensaje(this, mensaje_de_apertura(fallo, ruta), "ZOLT", ICONO_ERROR);
    return 0;
  };
  if (tipo == 0) return rechazar();
  if (tipo == ARCHIVO_DOCUMENTO) {
    const int n = contar_lista(g_documentos);
    if (n >= MAX_DOCUMENTOS) {
      MostrarMensaje(this, texto_mensaje(1099), "ZOLT", ICONO_ERROR);
      return 0;
    }
    // The file joins the recent list before its contents are parsed, so also when it is already
    // open.
    AnadirArchivoReciente(ruta);
    for (int i = 0; i < n; ++i) {
      Documento_zolt* abierto = g_documentos[size_t(i)];
      if (abierto->ruta != ruta) continue;
      ActivarDocumento(abierto, 0);
      return 0;
    }
  }
  contexto_lectura c;
  c.ancho_pantalla = ancho_pantalla;
  c.alto_pantalla = alto_pantalla;
  c.escala = g_escala_dibujo;
  c.fuente_textos = fuente_textos;
  lectura_archivo l;
  if (tipo == ARCHIVO_DOCUMENTO) {
    // A new document starts without macros; the macro branch further down counts those of the
    // current document instead.
    c.macros_existentes = 0;
    if (!leer_archivo(datos, 0, c, l)) {
      fallo = ARCHIVO_DANADO;
      return rechazar();
    }
    auto* d = new Documento_zolt{};
    d->color_fondo = color_fondo;
    if (!confirmar_lectura(l, *d)) {
      // d is in no list, menu or combo box yet, so freeing it is all the undoing needed.
      cerrar_documento(d);
      fallo = ARCHIVO_DANADO;
      return rechazar();
    }
    // The list, the menu items and the combo box all grow at the end, which keeps one index valid
    // for the three of them.
    const int n = contar_lista(g_documentos);
    g_documentos[size_t(n)] = d;
    g_documentos[size_t(n) + 1] = nullptr;
    g_doc_actual = d;
    const std::string titulo = ObtenerTituloArchivo(ruta);
    AnadirItemDocumento(titulo);
    if (CB_doc) {
      CB_doc->addItem(QString::fromStdString(titulo));
      CB_doc->setCurrentIndex(n);
    }
    d->ruta = ruta;
    d->modificado = d->copia_modificado = d->deshacer_disponible = 0;
    d->num_pegados = 0;
    g_ultimo_bajo_cursor = nullptr;
    g_un_candidato = g_varios_candidatos = 0;
    g_deshacer_guardado = 0;
    borrar_fondo(CapaTrazas());
    // Unlike CrearDocumento, this path does not call IniciarVistaDocumento, which would replace
    // the view and units of the document just read and clear its path.
    fijar_vista(d, 1);
    DesactivarVerOculto();
    evaluar_y_dibujar(Dibujo(), nullptr, 0);
    update();
    SeleccionarHerramienta(HERR_MOVER, Sel);
    ActualizarTitulo();
    FijarPanelEstado(0, ObtenerTextoSistemaCoordenadas(d));
    FijarPanelEstado(1, ObtenerTextoUnidadAngulos(d));
    // The placeholder was the only document, so it sits at index 0 and the new one at 1. The
    // counter leaves -1 before the closing, because ActualizarTitulo hides the document's name
    // while it is -1.
    if (g_contador_documentos == -1) {
      g_contador_documentos = 0;
      Documento_zolt* reserva = g_documentos[0];
      // A placeholder that holds a macro asks first; kept, it becomes an ordinary document.
      if (!CerrarDocumento(reserva, 0, 0)) {
        reserva->color_fondo = color_fondo;
        // The question made the placeholder current, so the opened document is brought back.
        ActivarDocumento(d, 0);
      }
      MostrarInterfazDocumento(1);
    }
    return ARCHIVO_DOCUMENTO;
  }
  // A macro file goes into the current document, made first when none is open.
  if (!g_doc_actual) CrearDocumento(1);
  Documento_zolt* d = g_doc_actual;
  c.macros_existentes = contar_macros(*d);
  if (!leer_archivo(datos, 0, c, l) || !confirmar_lectura(l, *d)) {
    fallo = ARCHIVO_DANADO;
    return rechazar();
  }
  // The macro now belongs to the document, so closing it has to ask about saving.
  d->modificado = 1;
  return ARCHIVO_MACRO;
}

void TForm1::AbrirClick() {
  SeleccionarHerramienta(HERR_MOVER, Sel);
  dialogo_abrir a;
  a.filtro = "ZLT|*.ZLT|MAC|*.MAC|*.*|*.*";
  a.indice_filtro = 1;
  a.extension_defecto = "ZLT";
  a.directorio_inicial = ObtenerDirectorioActual();
  std::string ruta;
  if (EjecutarDialogoAbrir(this, a, ruta)) AbrirArchivo(ruta);
}

void TForm1::GuardarClick() {
  Documento_zolt* d = g_doc_actual;
  if (!d) return;
  // The atomic write would replace a file its owner may not write: that goes to Save As.
  struct stat st {};
  // When stat fails, for instance because the file was deleted, it does not count as protected and
  // the save below may create it again.
  const bool protegido =
      !d->ruta.empty() && ::stat(d->ruta.c_str(), &st) == 0 && !(st.st_mode & S_IWUSR);
  // The order matters: the write is tried only with a path that is not protected, and a failed
  // write also leads to Save As.
  if (d->ruta.empty() || protegido || GuardarArchivoDocumento(d->ruta) != 0) {
    GuardarComoClick();
    return;
  }
  anotar_documento_guardado(d);
  // The path and title are unchanged by a plain save, so only the modified mark needs refreshing.
  MarcarModificado();
  AnadirArchivoReciente(d->ruta);
}

// Returns 1 only once the file is written. The document's path and titles change after that point,
// so cancelling or failing leaves them as they were.
int TForm1::GuardarComoClick() {
  Documento_zolt* d = g_doc_actual;
  if (!d) return 0;
  dialogo_abrir a;
  a.filtro = "ZLT|*.ZLT";
  a.extension_defecto = "ZLT";
  a.directorio_inicial = ObtenerDirectorioActual();
  a.nombre_archivo = d->ruta.empty() ? ObtenerTituloDocumento(d) : ObtenerTituloArchivo(d->ruta);
  std::string ruta;
  if (!EjecutarDialogoGuardar(this, a, ruta)) return 0;
  // Added before the existence test, so the question is about the file that will really be
  // written: "plano" becomes "plano.ZLT".
  if (!tiene_extension(ruta)) ruta += ".ZLT";
  std::error_code ec;
  if (std::filesystem::exists(ruta, ec) &&
      MostrarMensaje(this, ruta + "\n" + TEXTO_REEMPLAZAR, "ZOLT", ICONO_AVISO, BOTONES_SI_NO) !=
          RESPUESTA_SI)
    return 0;
  if (GuardarArchivoDocumento(ruta) != 0) {
    MostrarMensaje(this, texto_mensaje(1007), "ZOLT", ICONO_AVISO);
    return 0;
  }
  d->ruta = ruta;
  const int i = posicion_de(d);
  const std::string titulo = ObtenerTituloArchivo(ruta);
  if (CB_doc && i >= 0 && i < CB_doc->count()) {
    CB_doc->setItemText(i, QString::fromStdString(titulo));
    CB_doc->setCurrentIndex(i);
  }
  if (i >= 0 && size_t(i) < items_documento.size())
    items_documento[size_t(i)]->FijarCaption(como_caption(titulo));
  AnadirArchivoReciente(ruta);
  anotar_documento_guardado(d);
  ActualizarTitulo();
  return 1;
}

// With flag 1 an unmodified document only becomes current, without redrawing. Closing everything
// uses this to pass quickly over documents about to go, while a modified one is shown in full
// before its question appears.
void TForm1::ActivarDocumento(Documento_zolt* d, int flag) {
  if (!d) return;
  g_doc_actual = d;
  if (flag == 1 && !d->modificado) return;
  borrar_fondo(CapaTrazas());
  FijarPanelEstado(0, ObtenerTextoSistemaCoordenadas(d));
  FijarPanelEstado(1, ObtenerTextoUnidadAngulos(d));
  // The scale is shared and may have changed while d was in the background. Its top left corner
  // stays and the other two edges are worked out again.
  d->derecha = d->izquierda + ancho_pantalla * g_escala_dibujo;
  d->abajo = d->arriba - alto_pantalla * g_escala_dibujo;
  fijar_vista(d, 1);
  DesactivarVerOculto();
  SeleccionarHerramienta(HERR_MOVER, Sel);
  ActualizarTitulo();
  const int i = posicion_de(d);
  if (i >= 0 && size_t(i) < items_documento.size()) items_documento[size_t(i)]->FijarChecked(true);
  if (CB_doc && i >= 0 && i < CB_doc->count()) CB_doc->setCurrentIndex(i);
  Redibujar();
}

// Returns 0 when the user keeps the document and 1 when it is closed or not in the list. A nonzero
// cierre means the program is ending, so no placeholder replaces the last document.
int TForm1::CerrarDocumento(Documento_zolt* d, int activar, int cierre) {
  const int i = posicion_de(d);
  if (i < 0) return 1;
  if (d->modificado) {
    // The question's save writes the current document: d must be it.
    if (g_doc_actual != d) ActivarDocumento(d, 0);
    const int r = MostrarMensaje(this, texto_mensaje(1001),
                                 texto_mensaje(1100) + " - " + ObtenerTituloDocumento(d),
                                 ICONO_AVISO, BOTONES_SI_NO_CANCELAR);
    if (r == RESPUESTA_CANCELAR) return 0;
    if (r == RESPUESTA_SI) {
      GuardarClick();
      // A save that failed or was cancelled keeps the work: as Cancel.
      if (d->modificado) return 0;
    }
  }
  // Nothing kept outside the lists may name d's records or macros once it is gone.
  if (macro_elegida) {
    // macro_elegida points into this vector, so the match is by address and must be made before
    // the macros are freed.
    for (const macro& m : d->macros)
      if (&m == macro_elegida) {
        SeleccionarHerramienta(HERR_MOVER, Sel);
        macro_elegida = nullptr;
      }
  }
  if (g_doc_deshacer == d) g_doc_deshacer = nullptr;
  LiberarMacrosDocumento(d);
  if (size_t(i) < items_documento.size()) {
    // Uses the pointer held in items_documento, so the menu entry goes before the vector's
    // element.
    M_documento->Quitar(items_documento[size_t(i)]);
    items_documento.erase(items_documento.begin() + i);
    // The bar measures the menu before it opens: its columns stay current.
    M_documentoClick();
  }
  // i was taken before any removal and still fits the combo box, whose entries follow the same
  // order as the list.
  if (CB_doc && i < CB_doc->count()) CB_doc->removeItem(i);
  quitar_de_documentos(d);
  // During the clean-up there is no current document and the list no longer holds d. The former
  // current one is then restored unless it was d itself, and d is freed last.
  Documento_zolt* antes = g_doc_actual;
  g_doc_actual = nullptr;
  limpiar_tras_eliminacion();
  // Nothing left to blink once d's picked inputs are gone.
  if (TimerParpadeo && g_num_elegidos == 0) TimerParpadeo->stop();
  g_doc_actual = antes == d ? nullptr : antes;
  cerrar_documento(d);
  const int n = contar_lista(g_documentos);
  if (n > 0) {
    // The last document in the list comes forward, whichever was closed: with A, B and C open,
    // closing A shows C.
    ActivarDocumento(g_documentos[size_t(n - 1)], activar);
  } else if (cierre) {
    g_doc_actual = nullptr;
  } else {
    g_doc_actual = CrearDocumento(0);
  }
  return 1;
}

// Closing the only document leaves a placeholder and hides the document interface; with more open
// it is an ordinary close. Returns 0 when the user cancels.
int TForm1::CerrarDocumentoActual(int activar) {
  if (!g_doc_actual) return 1;
  if (contar_lista(g_documentos) == 1) {
    if (!CerrarDocumento(g_doc_actual, activar, 0)) return 0;
    // Must come after CerrarDocumento, because making the placeholder sets the counter to 1.
    g_contador_documentos = -1;
    MostrarInterfazDocumento(0);
    return 1;
  }
  return CerrarDocumento(g_doc_actual, activar, 0);
}

void TForm1::M_cerrardocClick() { CerrarDocumentoActual(0); }

void TForm1::M_cerrartodoClick() {
  // The count is taken once: closing the last document creates a placeholder, so a loop that
  // waited for an empty list would not end.
  const int n = contar_lista(g_documentos);
  for (int k = 0; k < n; ++k)
    if (!CerrarDocumentoActual(1)) break;
}

// With a nonzero flag each bar comes back only if its own ver_ setting is on; with 0 all three are
// hidden. Those settings are not changed, so the user's choice survives the placeholder state.
void TForm1::MostrarInterfazDocumento(int flag) {
  if (flag) {
    if (Panel1) Panel1->setVisible(ver_barra_botones != 0);
    if (Panel2) Panel2->setVisible(ver_barra_edicion != 0);
    if (StatusBar1) StatusBar1->setVisible(ver_barra_estado != 0);
  } else {
    if (Panel1) Panel1->hide();
    if (Panel2) Panel2->hide();
    if (StatusBar1) StatusBar1->hide();
    SeleccionarHerramienta(HERR_MOVER, Sel);
  }
  ActualizarTitulo();
  MostrarBarrasDesplazamiento(flag != 0);
  for (Menu* m : {Ver1, Edicin1, Construccin1, Numerico1, M_comp, M_MacCon, M_documento,
                  M_opciones})
    if (m) m->FijarVisible(flag != 0);
  for (ElementoMenu* e : {Guardar, GuardarComo, M_export_dib, M_cerrardoc, M_cerrartodo,
                          Imprimir1, M_op_impresion, Pagact_hlp})
    if (e) {
      e->FijarVisible(flag != 0);
      e->FijarEnabled(flag != 0);
    }
  for (QAction* s : separadores_documento) s->setVisible(flag != 0);
  for (ElementoMenu* e : {M_idioma, M_op_orig, M_op_save, M_op_Gen, M_op_asp, M_op_Let})
    if (e) {
      e->FijarVisible(flag != 0);
      e->FijarEnabled(flag != 0);
    }
  update();
}

void TForm1::B_NuevoClick() {
  // The placeholder was numbered 1 when it was made, so the counter goes back to 1 and the next
  // new document gets 2.
  if (g_contador_documentos == -1 && g_doc_actual) {
    // The placeholder becomes the new document.
    g_contador_documentos = 1;
    g_doc_actual->color_fondo = color_fondo;
    MostrarInterfazDocumento(1);
    SeleccionarHerramienta(HERR_MOVER, Sel);
    Redibujar();
    return;
  }
  if (!CrearDocumento(1)) MostrarMensaje(this, texto_mensaje(1099), "ZOLT", ICONO_ERROR);
}

void TForm1::M_doc_antClick() {
  const int n = contar_lista(g_documentos);
  const int i = posicion_de(g_doc_actual);
  if (n == 0 || i < 0) return;
  // Wraps round: with 3 documents, going back from index 0 leads to 2.
  ActivarDocumento(g_documentos[size_t(i == 0 ? n - 1 : i - 1)], 0);
}

void TForm1::M_doc_sigClick() {
  const int n = contar_lista(g_documentos);
  const int i = posicion_de(g_doc_actual);
  if (n == 0 || i < 0) return;
  // Wraps the other way: with 3 documents, index 2 leads to 0.
  ActivarDocumento(g_documentos[size_t(i == n - 1 ? 0 : i + 1)], 0);
}

void TForm1::ItemDocumentoClick(ElementoMenu* item) {
  // The fixed entries come first in the menu; taking them off gives the index in g_documentos.
  const int i = M_documento->Indice(item) - PRIMER_ITEM_DOCUMENTO;
  if (i >= 0 && i < contar_lista(g_documentos)) ActivarDocumento(g_documentos[size_t(i)], 0);
}

void TForm1::CB_docChange() {
  // Focus returns to the window so that the next keys reach its handlers and not the combo box.
  setFocus();
  const int i = CB_doc ? CB_doc->currentIndex() : -1;
  if (i >= 0 && i < contar_lista(g_documentos)) ActivarDocumento(g_documentos[size_t(i)], 0);
}

void TForm1::CB_docDropDown() {
  if (CB_doc && CB_doc->count() == 1) setFocus();
}

void TForm1::CB_docKeyPress(char tecla) {
  setFocus();
  if (tecla) FormKeyPress(tecla);
}

// Rebuilt from the menu captions, with doubled "&" undone, so the combo box shows plain titles in
// the menu's order.
void TForm1::RellenarComboDocumentos() {
  if (!CB_doc) return;
  CB_doc->clear();
  for (ElementoMenu* e : items_documento)
    CB_doc->addItem(QString::fromStdString(de_caption(e->Caption())));
  CB_doc->setCurrentIndex(posicion_de(g_doc_actual));
}

// The caller must have put the document at the end of g_documentos, since the new item is also the
// last one and the two are matched by position.
void TForm1::AnadirItemDocumento(const std::string& titulo) {
  if (!M_documento) return;
  ElementoMenu* e = M_documento->Anadir(como_caption(titulo));
  e->OnClick = [this, e] { ItemDocumentoClick(e); };
  e->FijarGrupoRadio(GRUPO_DOCUMENTOS);
  e->FijarChecked(true);
  items_documento.push_back(e);
  M_documentoClick();
}

void TForm1::M_documentoClick() {
  // The first column holds the fixed items and 18 documents; each further one 25.
  const auto& acciones = M_documento->Widget()->actions();
  for (ElementoMenu* e : items_documento) {
    const int k = int(acciones.indexOf(e->Accion()));
    // Columns start at action positions 26, 51, 76 and so on. The test is repeated for all items
    // because a removal shifts those after it.
    e->FijarSaltoColumna(k >= 26 && (k - 26) % 25 == 0);
  }
}

void TForm1::M_listadocClick() {
  SeleccionarHerramienta(HERR_MOVER, Sel);
  if (!V_listadoc) return;
  centrar_sobre(V_listadoc.get(), this);
  EjecutarModal(V_listadoc.get());
}

// "[*]" is Qt's placeholder for the modified mark: it shows only while setWindowModified is true.
// The placeholder document gets the bare program name.
void TForm1::ActualizarTitulo() {
  QString t = "ZOLT";
  if (g_contador_documentos != -1 && g_doc_actual) {
    // A name's own "[*]" is no mark: doubled, the title shows it as written.
    t += " - " + QString::fromStdString(ObtenerTituloDocumento(g_doc_actual))
                     .replace("[*]", "[*][*]") +
         "[*]";
  }
  setWindowTitle(t);
  MarcarModificado();
}

void TForm1::MarcarModificado() {
  const Documento_zolt* d = g_doc_actual;
  setWindowModified(g_contador_documentos != -1 && d && d->modificado);
}

// Gives an empty title when the file does not exist.
std::string TForm1::ObtenerTituloArchivo(const std::string& ruta) const {
  std::error_code ec;
  const std::filesystem::path p(ruta);
  if (!std::filesystem::exists(p, ec)) return {};
  // The name as the folder spells it.
  const std::string buscado = p.filename().string();
  // With ec a folder that cannot be listed gives an empty range instead of an exception, and the
  // name from the path is used. A bare file name is looked for in ".".
  for (const auto& e : std::filesystem::directory_iterator(
           p.has_parent_path() ? p.parent_path() : std::filesystem::path("."), ec)) {
    const std::string n = e.path().filename().string();
    if (n == buscado) return sin_carpeta_ni_extension(n);
  }
  return sin_carpeta_ni_extension(buscado);
}

// The menu caption comes first because an unsaved document has a title but no path.
std::string TForm1::ObtenerTituloDocumento(const Documento_zolt* d) const {
  const int i = posicion_de(d);
  if (i >= 0 && size_t(i) < items_documento.size())
    return de_caption(items_documento[size_t(i)]->Caption());
  return d && !d->ruta.empty() ? ObtenerTituloArchivo(d->ruta) : std::string{};
}

std::string TForm1::ObtenerDirectorioActual() {
  std::error_code ec;
  return std::filesystem::current_path(ec).string();
}

// Asks about each modified document in turn, stopping at the first refusal. With cierre at 1 the
// last close leaves no current document, which ends the loop; documents closed before a refusal
// stay closed.
bool TForm1::FormCloseQuery() {
  const int n = contar_lista(g_documentos);
  for (int k = 0; k < n; ++k) {
    if (!g_doc_actual) break;
    if (!CerrarDocumento(g_doc_actual, 0, 1)) return false;
  }
  return true;
}

void TForm1::closeEvent(QCloseEvent* e) {
  // The title-bar button, Alt+F4, Ctrl+Q and Salir all come here.
  if (FormCloseQuery()) {
    FormClose();
    e->accept();
  } else {
    e->ignore();
  }
}

