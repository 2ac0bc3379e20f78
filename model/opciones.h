// The options: their record and defaults, the options file over bytes, and the copy between the
// record and the main window's state.
#ifndef ZOLT_MODEL_OPCIONES_H
#define ZOLT_MODEL_OPCIONES_H

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "model/documento.h"
#include "model/formulario.h"

constexpr int32_t VERSION_OPCIONES = 300;
// The file holds a language name of at most this many bytes.
constexpr int32_t MAX_BYTES_NOMBRE_IDIOMA = 40;
// The kinds whose colour and style are options, in the file's order.
constexpr std::array<int, 10> CLASES_OPCIONES{0, 1, 2, 3, 5, 6, 4, 7, 8, 13};

// Every option the file holds, in the file's order; the initial values are the defaults.
struct opciones {
  std::string nombre_idioma;
  int32_t ventana_izq = 10;
  int32_t ventana_arriba = 10;
  int32_t ventana_alto = 440;
  int32_t ventana_ancho = 610;
  int32_t ventana_estado = 2;
  TColor color_fondo = 0x000000;
  TColor color_seleccion = 0xFFAAAA;
  TColor color_ocultos = 0x00BEBE;
  double tamano_plano = 3000.0;
  int32_t ver_barra_botones = 1;
  int32_t ver_barra_edicion = 1;
  int32_t ver_barra_estado = 1;
  int32_t pantalla_completa = 0;
  int32_t ver_ocultos = 0;
  tFont fuente_textos{"Arial", 0xC0C0C0, 11};
  tFont fuente_nombres{"Arial", 0x00FF00, 10};
  tFont fuente_numeros{"Arial", 0xC0C0C0, 12};
  tFont fuente_mensajes{"System", 0x00FFFF, 10};
  tFont fuente_lista{"Arial", 0xFFFFFF, 11};
  TColor color_fondo_lista = 0x000000;
  double factor_marca_angulo = 0.13;
  int32_t distancia_deteccion = 8;
  int32_t distancia_nombre = 50;
  int32_t adaptar_color_mensaje = 1;
  int32_t unidad_longitud = UNIDAD_LONGITUD_CM;
  int32_t unidad_angulo = UNIDAD_ANGULO_RAD;
  int32_t pixels_por_unidad = 40;
  int32_t sistema_coordenadas = SISTEMA_RECTANGULAR;
  int32_t decimales = 2;
  int32_t puntos_lugar = 80;
  int32_t ocultar_intermedios = 1;
  // By CLASES_OPCIONES.
  std::array<TColor, 10> colores{0x0000FF, 0x808080, 0x808080, 0xFF0000, 0xFF0000,
                                 0x808080, 0xFF0000, 0x00FFFF, 0xC08000, 0x808080};
  std::array<int32_t, 10> estilos{1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
};

// 1 when the bytes start with the magic and the version.
int comprobar_opciones(std::span<const uint8_t> datos);

// Reads a file into `o`, which starts from the defaults: 1 read; 0 refused (another magic or
// version, a language name longer than the file may hold), `o` then untouched. A field out of its
// range, and every field past a file's end, keep their defaults.
int leer_opciones(std::span<const uint8_t> datos, opciones& o);

// The file's bytes; 0 (nothing) when the language name takes more than the file holds.
int escribir_opciones(const opciones& o, std::vector<uint8_t>& salida);

// Whether each field lies in the range a read accepts.
bool opciones_en_rango(const opciones& o);

// The record from the main window's state and the program-wide values; with a document, the five
// document values (background, units, pixels per unit, coordinate system) come from it.
opciones tomar_opciones(const datos_formulario& f, const Documento_zolt* d);
// The record into the main window's state (the document values into its new-document members)
// and the program-wide values: pick tolerance, name distance, locus samples.
void poner_opciones(const opciones& o, datos_formulario& f);
// The five document values of the record into a document.
void poner_valores_documento(const opciones& o, Documento_zolt& d);

// Every option to its default but the language name. Without a document the five document values
// go to the new-document members; with one they go to it instead, which becomes modified when one
// of them changes (returns 1 then), and the new-document members stay.
int FijarOpcionesPorDefecto(datos_formulario& f, Documento_zolt* d);

#endif
