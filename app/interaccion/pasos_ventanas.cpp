// The steps that open a window or a dialog: texts, pictures and the parametric colours.
#include <QPoint>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "app/area_cliente.h"
#include "app/interaccion/interaccion.h"
#include "app/principal.h"
#include "model/copias.h"
#include "model/enganches.h"
#include "model/evaluador.h"
#include "model/fabrica.h"
#include "model/herramientas.h"
#include "model/imagen.h"
#include "platform/archivos_es.h"
#include "platform/boton_rapido.h"
#include "platform/dialogos.h"
#include "platform/lienzo_qimage.h"
#include "platform/mensajes.h"
#include "view/dibujo.h"
#include "view/textos.h"
#include "windows/TEXTO.h"
#include "windows/fcolpar.h"

namespace {

bool es_punto(const elem* e) { return clase_de(e) == CLASE_PUNTO; }


// Message 1113 has no built-in text; without a language file the reader's own message says it.
std::string texto_fallo_imagen() {
  std::string t = texto_mensaje(1113);
  return t.empty() ? texto_mensaje(1098) : t;
}

// The current directory, put back when the scope ends, whatever path it ends by.
class directorio_guardado {
 public:
  directorio_guardado() { antes_ = std::filesystem::current_path(e_); }
  ~directorio_guardado() {
    if (!e_) std::filesystem::current_path(antes_, e_);
  }
  const std::filesystem::path& ruta() const { return antes_; }

 private:
  std::error_code e_;
  std::filesystem::path antes_;
};

}  // namespace

void TForm1::PasoConVentana(elem* c, punto_mundo w, int x, int y) {
  peticion_construccion* p = g_peticion_construccion;
  Documento_zolt* d = g_doc_actual;
  const int h = herramienta;
  const int n = g_num_elegidos;
  if (!d) return;
  auto redibujar = [&] {
    evaluar_y_dibujar(Dibujo(), nullptr, 0);
    update();
  };
  switch (h) {
    case HERR_TEXTO: {
      p->x1 = w.x;
      p->y1 = w.y;
      p->tipo = TIPO_TEXTO;
      {
        TVTexto ventana(this);
        const punto_pantalla o = ObtenerOrigenLienzo();
        ventana.move(Cliente()->mapToGlobal(QPoint(x + o.x, y + o.y)));
        ajustar_a_pantalla(&ventana);
        ventana.fuente = fuente_textos;
        // The factory reads the window while it is still there.
        if (EjecutarModal(&ventana) == 1 && hay_linea_no_vacia(ventana.Lineas())) {
          GuardarParaDeshacer();
          crear_elemento(p);
        }
      }
      limpiar_peticion(p);
      redibujar();
      SeleccionarHerramienta(HERR_MOVER, Sel);
      return;
    }
    case HERR_INSERTAR_BITMAP: {
      if (c && !es_punto(c) && clase_de(c) != CLASE_SEGMENTO) return;
      TBitmap& imagen = *bitmap_insertado_;
      imagen = TBitmap{};
      {
        directorio_guardado dir;
        dialogo_abrir dlg;
        dlg.filtro = "BMP|*.BMP|*.*|*.*";
        dlg.indice_filtro = 1;
        dlg.directorio_inicial = dir.ruta().string();
        std::string ruta;
        if (EjecutarDialogoAbrir(this, dlg, ruta)) {
          std::vector<uint8_t> datos;
          const int fallo = leer_archivo_regular(ruta, datos);
          if (fallo != ARCHIVO_BIEN) {
            // Missing, unreadable, not a file or too large: the reason, naming the file.
            imagen = TBitmap{};
            MostrarMensaje(this, mensaje_de_apertura(fallo, ruta), "ZOLT", ICONO_AVISO);
          } else if (!decodificar_bmp(datos, imagen)) {
            imagen = TBitmap{};
            MostrarMensaje(this, texto_fallo_imagen(), "ZOLT", ICONO_AVISO);
          }
        }
      }
      if (imagen.ancho <= 0 || imagen.alto <= 0) return;
      if (c) {
        p->padre1 = c;
      } else {
        p->x1 = w.x;
        p->y1 = w.y;
      }
      p->tipo = TIPO_BITMAP;
      CompletarConstruccion();
      return;
    }

    // ---- Parametric colours ----
    case HERR_COLOR_PARAMETRICO:
    case HERR_COLOR_RELLENO_PARAMETRICO: {
      if (!c) return;
      if (n == 0) {
        // An axis line or a coordinate part keeps no colour source: its owner takes it.
        elem* coloreado = dueno_de_parte(c);
        p->padre1 = coloreado;
        g_candidatos[0] = coloreado;
        paso1colorpar();
        return;
      }
      const int32_t k = clase_de(c);
      if (k != CLASE_NUMERO && k != CLASE_COORDENADAS) return;
      p->padre2 = c;
      elem* coloreado = g_elegidos[0];
      int resultado = 2;
      int32_t escala = 1;
      {
        TVcolpar dialogo(this);
        centrar_sobre(&dialogo, this);
        resultado = EjecutarModal(&dialogo);
        // The scale as OK reads it, however the dialog was closed with OK.
        if (resultado == 1) dialogo.BokClick();
        escala = dialogo.escala;
      }
      if (resultado == 1 && coloreado) {
        d->modificado = 1;
        coloreado->origen_color = c;
        coloreado->esquema_color = h == HERR_COLOR_PARAMETRICO ? escala : -escala;
      }
      ReiniciarTrasConstruccion();
      return;
    }
    default: return;
  }
}
