// The main window's options: the program folder, the options file, defaults, "Guardar opciones".
#include "app/opciones.h"

#include <QCoreApplication>
#include <QStatusBar>
#include <QString>
#include <array>

#include "app/principal.h"
#include "model/enganches.h"
#include "model/evaluador.h"
#include "model/herramientas.h"
#include "model/opciones.h"
#include "platform/archivos_es.h"
#include "platform/dialogos.h"
#include "platform/boton_rapido.h"
#include "platform/lienzo_qimage.h"
#include "platform/mensajes.h"
#include "platform/menus.h"
#include "view/dibujo.h"
#include "view/vista.h"
#include "windows/OP_ASP.h"
#include "windows/OP_GEN.h"
#include "windows/OP_LETRA.h"

namespace {

std::string g_carpeta_programa_fija;

}  // namespace

void fijar_carpeta_programa(const std::string& carpeta) {
  g_carpeta_programa_fija = carpeta;
  if (!g_carpeta_programa_fija.empty() && g_carpeta_programa_fija.back() != '/')
    g_carpeta_programa_fija += '/';
}

void TForm1::ObtenerCarpetaPrograma() {
  carpeta_programa = g_carpeta_programa_fija.empty()
                         ? QCoreApplication::applicationDirPath().toStdString() + "/"
                         : g_carpeta_programa_fija;
}

void TForm1::ComponerRutaOpciones() { ruta_opciones = carpeta_programa + "zolt.ini"; }

void TForm1::FijarOpcionesPorDefecto(int flag) {
  Documento_zolt* d = flag ? nullptr : g_doc_actual;
  ::FijarOpcionesPorDefecto(*this, d);
  fijar_limites_plano();
  if (d) borrar_fondo(CapaTrazas());
}

int TForm1::ComprobarArchivoOpciones() {
  std::vector<uint8_t> inicio;
  return leer_archivo_regular(ruta_opciones, inicio, 8, MAX_TAMANO_AJUSTES) == ARCHIVO_BIEN &&
                 comprobar_opciones(inicio)
             ? 1
             : 0;
}

int TForm1::LeerOpciones() {
  std::vector<uint8_t> bytes;
  opciones o;
  if (leer_archivo_regular(ruta_opciones, bytes, SIZE_MAX, MAX_TAMANO_AJUSTES) != ARCHIVO_BIEN ||
      !leer_opciones(bytes, o))
    return 0;
  poner_opciones(o, *this);
  fijar_limites_plano();
  return 1;
}

int TForm1::EscribirOpciones(int flag) {
  const QRect marco = frameGeometry();
  ventana_izq = marco.left();
  ventana_arriba = marco.top();
  ventana_alto = marco.height();
  ventana_ancho = marco.width();
  std::vector<uint8_t> bytes;
  if (!escribir_opciones(tomar_opciones(*this, flag ? nullptr : g_doc_actual), bytes)) return 0;
  return escribir_archivo_atomico(ruta_opciones, bytes);
}

void TForm1::M_op_saveClick() {
  if (MostrarMensaje(this, texto_mensaje(1011), "ZOLT", ICONO_INFORMACION, BOTONES_SI_NO) !=
      RESPUESTA_SI)
    return;
  ventana_estado = isMaximized() ? 2 : isMinimized() ? 1 : 0;
  // A failed write keeps the old file; the choice still holds while the program runs.
  if (!EscribirOpciones(0))
    MostrarMensaje(this, texto_mensaje(1007), "ZOLT", ICONO_AVISO, BOTONES_ACEPTAR);
  if (const Documento_zolt* d = g_doc_actual) {
    color_fondo = d->color_fondo;
    unidad_longitud = d->unidad_longitud;
    unidad_angulo = d->unidad_angulo;
    pixels_por_unidad = d->pixels_por_unidad;
    sistema_coordenadas = d->sistema_coordenadas;
  }
}

void TForm1::CargarOpcionesInicio() {
  // LeerOpciones checks the header itself: the file is read once.
  if (!LeerOpciones()) {
    FijarOpcionesPorDefecto(1);
    nombre_idioma = ElegirIdioma();
    // Without a language the program ends once start-up is over; nothing is written.
    if (nombre_idioma.empty()) {
      terminar_tras_inicio = 1;
      return;
    }
    if (!EscribirOpciones(1))
      MostrarMensaje(this, texto_mensaje(1007), "ZOLT", ICONO_AVISO, BOTONES_ACEPTAR);
  }
  CargarIdioma(nombre_idioma);
}

void TForm1::AplicarOpciones() {
  // Where the window goes back to when full screen ends.
  if (datos_formulario::pantalla_completa) {
    limites_ventana = {0, 0, 600, 400, ventana_estado};
  } else {
    limites_ventana = {ventana_izq, ventana_arriba, ventana_ancho, ventana_alto, ventana_estado};
  }
  if (ventana_estado == 0 && !isVisible()) setGeometry(ventana_izq, ventana_arriba,
                                                        ventana_ancho, ventana_alto);
  setWindowState(ventana_estado == 2   ? Qt::WindowMaximized
                 : ventana_estado == 1 ? Qt::WindowMinimized
                                       : Qt::WindowNoState);
  // The plane shows the background through the drawing surface; the bars keep their colours.
  g_arrastrando = 0;
  g_desplazando_vista = 0;
  if (Panel1) Panel1->setVisible(ver_barra_botones != 0);
  if (Panel2) Panel2->setVisible(ver_barra_edicion != 0);
  if (StatusBar1) StatusBar1->setVisible(ver_barra_estado != 0);
  ColocarBarrasDesplazamiento();
  if (const Documento_zolt* d = g_doc_actual) {
    FijarPanelEstado(0, ObtenerTextoSistemaCoordenadas(d));
    FijarPanelEstado(1, ObtenerTextoUnidadAngulos(d));
  }
  if (B_todoelem) B_todoelem->FijarDown(ver_ocultos != 0);
  if (TodosElem1) TodosElem1->FijarChecked(ver_ocultos != 0);
  if (BarradeBotones1) BarradeBotones1->FijarChecked(ver_barra_botones != 0);
  if (BotEdit1) BotEdit1->FijarChecked(ver_barra_edicion != 0);
  if (BarrEst) BarrEst->FijarChecked(ver_barra_estado != 0);
  if (PantallaCom) PantallaCom->FijarChecked(datos_formulario::pantalla_completa != 0);
}

void TForm1::M_op_origClick() {
  Documento_zolt* d = g_doc_actual;
  const auto valores = [](const Documento_zolt* x) {
    return std::array<int64_t, 5>{x->color_fondo, x->unidad_longitud, x->unidad_angulo,
                                  x->pixels_por_unidad, x->sistema_coordenadas};
  };
  const std::array<int64_t, 5> antes = d ? valores(d) : std::array<int64_t, 5>{};
  FijarOpcionesPorDefecto(0);
  // The document's own background and units changed: it differs from its file now.
  if (d && valores(d) != antes) d->modificado = 1;
  AplicarOpciones();
  AplicarBordeVentana();
  SeleccionarHerramienta(HERR_MOVER, Sel);
  evaluar_y_dibujar(Dibujo(), nullptr, 1);
  update();
}

// --- The option dialogs ---

namespace {

// Each launcher: the move tool, a fresh drawing, the dialog centred over the window and run
// modally; it is deleted as it closes.
template <class Dialogo>
void ejecutar_dialogo_opciones(TForm1& f) {
  f.SeleccionarHerramienta(HERR_MOVER, f.Sel);
  evaluar_y_dibujar(f.Dibujo(), nullptr, 0);
  f.update();
  Dialogo dialogo(&f);
  centrar_sobre(&dialogo, &f);
  EjecutarModal(&dialogo);
}

}  // namespace

void TForm1::M_op_LetClick() {
  if (!g_doc_actual) return;
  ejecutar_dialogo_opciones<TOp_fon>(*this);
  // Fonts change no geometry: drawing again is enough.
  dibujar_construccion(Dibujo(), nullptr);
  update();
}

void TForm1::M_op_GenClick() {
  if (!g_doc_actual) return;
  ejecutar_dialogo_opciones<TOp_general>(*this);
  Redibujar();
}

void TForm1::M_op_aspClick() {
  if (!g_doc_actual) return;
  ejecutar_dialogo_opciones<TOp_aspecto>(*this);
  Redibujar();
}
