// The main window's options: the program folder, the options file, defaults, "Guardar opciones".
#include "app/opciones.h"

#include <QCoreApplication>
#include <QString>

#include "app/principal.h"
#include "model/enganches.h"
#include "model/opciones.h"
#include "platform/archivos_es.h"
#include "platform/lienzo_qimage.h"
#include "platform/mensajes.h"
#include "view/dibujo.h"
#include "view/vista.h"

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
  if (!ComprobarArchivoOpciones() || !LeerOpciones()) {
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
