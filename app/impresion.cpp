// Printer set-up, printing through the print panel, export of the drawing as a BMP file or to
// the clipboard, and paste of a clipboard picture as a bitmap element.
#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageWriter>
#include <algorithm>
#include <cmath>
#include <filesystem>

#include "app/principal.h"
#include "model/dependencias.h"
#include "model/enganches.h"
#include "model/fabrica.h"
#include "platform/archivos_es.h"
#include "platform/dialogos.h"
#include "platform/impresora.h"
#include "platform/lienzo_qimage.h"
#include "platform/mensajes.h"
#include "platform/portapapeles.h"
#include "view/dibujo.h"
#include "view/vista.h"
#include "windows/imprPan.h"

namespace {

// The dot must have text on both sides: "dibujo.bmp" has an extension, while ".bmp" and "dibujo."
// have none.
bool tiene_extension(const std::string& ruta) {
  const std::string nombre = std::filesystem::path(ruta).filename().string();
  const size_t p = nombre.rfind('.');
  return p != std::string::npos && p > 0 && p + 1 < nombre.size();
}

}  // namespace

void TForm1::M_op_impresionClick() { configurar_impresora(this); }

void TForm1::Imprimir1Click() {
  SeleccionarHerramienta(HERR_MOVER, Sel);
  // The drawing is brought up to date before the panel opens.
  evaluar_y_dibujar(Dibujo(), nullptr, 0);
  update();
  pagina_impresora p;
  if (!pagina_impresora_actual(p)) {
    MostrarMensaje(this, "There is no default printer currently selected", "ZOLT", ICONO_ERROR);
    return;
  }
  if (!g_doc_actual) return;
  {
    TV_imp panel(this);
    // The panel lives on the stack, so V_imp may point to it only while the modal loop runs and is
    // cleared before the block destroys it.
    V_imp = &panel;
    centrar_sobre(&panel, this);
    EjecutarModal(&panel);
    V_imp = nullptr;
  }
  dibujar_construccion(Dibujo(), nullptr);
  update();
}

QRect TForm1::AreaExportada() {
  LienzoQImage& b = Dibujo();
  // Without a band the area is the whole bitmap less its last column and row: 800 by 600 gives 799
  // by 599.
  if (!banda_valida) return QRect(0, 0, std::max(b.Ancho() - 1, 0), std::max(b.Alto() - 1, 0));
  // The inside of the band, without its dotted border.
  const punto_pantalla a = mundo_a_pantalla(banda_inicio.x, banda_inicio.y);
  const double dx = std::fabs(std::trunc(banda_fin.x - banda_inicio.x));
  const double dy = std::fabs(std::trunc(banda_inicio.y - banda_fin.y));
  // The limits keep both values within int, as converting a larger double would be undefined. A
  // band one unit wide or less gives 0, an empty area that the caller drops.
  const double w = std::clamp(dx - 1, 0.0, 1e9), h = std::clamp(dy - 1, 0.0, 1e9);
  // A corner left off the bitmap (dragged past the edge, or by the plane window) is clipped.
  const QRect banda(int(std::clamp<int64_t>(int64_t(a.x) + 1, -(1 << 30), 1 << 30)),
                    int(std::clamp<int64_t>(int64_t(a.y) + 1, -(1 << 30), 1 << 30)), int(w),
                    int(h));
  // A band wholly outside the bitmap gives an empty rectangle, so nothing is exported.
  return banda.intersected(QRect(0, 0, b.Ancho(), b.Alto()));
}

// The sender decides the destination: M_export_dib writes a file, and anything else, null
// included, goes to the clipboard.
void TForm1::M_copia_portClick(const void* emisor) {
  seleccionar_todo(0);
  dibujar_construccion(Dibujo(), nullptr);
  update();
  const QRect area = AreaExportada();
  if (area.isEmpty()) return;
  // copy makes a separate image, so repainting behind the save dialog cannot change what is
  // exported.
  const QImage imagen = Dibujo().Imagen().copy(area);
  if (emisor && emisor == M_export_dib)
    ExportarDibujo(imagen);
  else
    poner_imagen_portapapeles(imagen);
}

void TForm1::ExportarDibujo(const QImage& imagen) {
  // The file dialogs can move the working directory; it is put back at the end, also after a
  // cancel or a failed write.
  const std::string antes = ObtenerDirectorioActual();
  const Documento_zolt* d = g_doc_actual;
  dialogo_abrir a;
  a.guardar = true;
  a.extension_defecto = "BMP";
  a.filtro = "BMP|*.BMP";
  a.directorio_inicial = antes;
  if (d)
    a.nombre_archivo = d->ruta.empty() ? ObtenerTituloDocumento(d) : ObtenerTituloArchivo(d->ruta);
  std::string ruta;
  if (EjecutarDialogoGuardar(this, a, ruta)) {
    if (!tiene_extension(ruta)) ruta += ".BMP";
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // The picture is encoded in memory first, so an encoding failure leaves the disk untouched.
    bool bien = buffer.open(QIODevice::WriteOnly);
    if (bien) {
      QImageWriter w(&buffer, "bmp");
      bien = w.write(imagen);
    }
    // Written beside and renamed over: a failure keeps the old file.
    if (!bien ||
        !escribir_archivo_atomico(
            ruta, std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.constData()),
                                           size_t(bytes.size()))))
      MostrarMensaje(this, texto_mensaje(1007), "ZOLT", ICONO_AVISO);
  }
  std::error_code ec;
  // The form with ec does not throw if the folder has disappeared meanwhile.
  std::filesystem::current_path(antes, ec);
}

void TForm1::M_pegar_portClick() {
  Documento_zolt* d = g_doc_actual;
  if (!d) return;
  elem* elegido = nullptr;
  // The selection is read before the tool changes, so a change of selection there cannot lose the
  // chosen element.
  buscar_primer_seleccionado(d->primero, elegido);
  SeleccionarHerramienta(HERR_MOVER, Sel);
  if (!g_bitmap_insertado) return;
  TBitmap& imagen = *g_bitmap_insertado;
  // Emptied first, so no earlier picture remains if the clipboard gives none.
  imagen = TBitmap{};
  const int r = leer_bitmap_portapapeles(imagen);
  if (r < 0) {
    // Too large to save and open again. Message 1113 may have no text without a language.
    std::string t = texto_mensaje(1113);
    MostrarMensaje(this, t.empty() ? texto_mensaje(1098) : t, "ZOLT", ICONO_AVISO);
    return;
  }
  // A clipboard without a usable picture is passed over silently; only a negative result is
  // reported.
  if (r == 0 || imagen.ancho <= 0 || imagen.alto <= 0) return;
  peticion_construccion* p = g_peticion_construccion;
  // A selected point or segment becomes the picture's parent. With any other selection, or none,
  // the picture is placed at the top left corner of the view.
  if (elegido && (clase_de(elegido) == CLASE_PUNTO || clase_de(elegido) == CLASE_SEGMENTO)) {
    p->padre1 = elegido;
  } else {
    p->x1 = d->izquierda;
    p->y1 = d->arriba;
  }
  // The request must be filled in before CompletarConstruccion, which takes no arguments.
  p->tipo = TIPO_BITMAP;
  CompletarConstruccion();
}
