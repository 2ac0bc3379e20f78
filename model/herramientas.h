// Tool numbers and their input signatures: which kinds each tool accepts at its first step.
#ifndef ZOLT_MODEL_HERRAMIENTAS_H
#define ZOLT_MODEL_HERRAMIENTAS_H

#include <cstdint>

#include "model/elementos.h"

// Numbers the tools and declares the table that says what each one takes, with a row per tool and
// a column per element kind. A tool number is used directly as the row index, so these values,
// NUM_HERRAMIENTAS and the numbers listed in the signature source have to change together. Once
// the rows are filled, a caller can copy one or reduce it to flags.
enum : int32_t {
  HERR_MOVER = 0,
  HERR_PUNTO = 1,
  HERR_RECTA = 2,
  HERR_SEMIRECTA = 3,
  HERR_CONICA = 4,
  HERR_CIRCUNF = 5,
  HERR_CIRCUNF_RADIO = 6,
  HERR_RECTA_PARALELA = 7,
  HERR_RECTA_PERPENDICULAR = 8,
  HERR_SEGMENTO = 9,
  HERR_POLIGONO = 10,
  HERR_POLIGONO_REGULAR = 11,
  HERR_ARCO = 12,
  HERR_ANGULO = 13,
  HERR_PUNTO_MEDIO = 14,
  HERR_BISECTRIZ = 15,
  HERR_MEDIATRIZ = 16,
  HERR_INTERSECCION = 17,
  HERR_LUGAR_GEOMETRICO = 18,
  HERR_SIMETRIA_CENTRAL = 19,
  HERR_SIMETRIA_AXIAL = 20,
  HERR_TRASLACION = 21,
  HERR_GIRO = 22,
  HERR_HOMOTECIA = 23,
  HERR_INVERSION = 24,
  HERR_COMPROBAR_PARALELISMO = 25,
  HERR_COMPROBAR_PERPENDICULARIDAD = 26,
  HERR_COMPROBAR_PERTENENCIA = 27,
  HERR_COMPROBAR_EQUIDISTANCIA = 28,
  HERR_COMPROBAR_ALINEACION = 29,
  HERR_PUNTO_DESPLAZADO = 30,
  HERR_PUNTO_CON_COORDENADAS = 31,
  HERR_REPRESENTAR_PUNTOS = 32,
  HERR_LONGITUD_DISTANCIA = 33,
  HERR_MEDIR_ANGULO = 34,
  HERR_AREA = 35,
  HERR_PENDIENTE = 36,
  HERR_EJES = 37,
  HERR_ECUACION_COORDENADAS = 38,
  HERR_CUADRICULA = 39,
  HERR_CALCULAR = 40,
  HERR_PARAMETRO = 41,
  HERR_FUNCION = 42,
  HERR_REPRESENTAR_FUNCION = 43,
  HERR_LIGAR_PUNTO = 44,
  HERR_TRAZA = 45,
  HERR_ANIMACION = 46,
  HERR_ZOOM = 47,
  HERR_TABLA = 48,
  HERR_MACRO = 49,
  HERR_MACRO_INICIALES = 50,
  HERR_MACRO_FINALES = 51,
  HERR_TEXTO = 52,
  HERR_BOTON_OCULTAR_VER = 53,
  HERR_INSERTAR_BITMAP = 54,
  HERR_OCULTAR_VER = 55,
  HERR_EDITAR_ELEMENTO = 56,
  HERR_ELIMINAR_ELEMENTO = 57,
  HERR_TIPO_LETRA = 58,
  HERR_COLOR = 59,
  HERR_COLOR_RELLENO = 60,
  HERR_COLOR_PARAMETRICO = 61,
  HERR_COLOR_RELLENO_PARAMETRICO = 62,
  HERR_PUNTO_NORMAL = 63,
  HERR_PUNTO_CRUZ = 64,
  HERR_PUNTO_GRANDE = 65,
  HERR_PUNTO_ANILLO = 66,
  HERR_LINEA_NORMAL = 67,
  HERR_LINEA_PUNTEADA = 68,
  HERR_LINEA_RAYA_PUNTO = 69,
  HERR_LINEA_GRUESA = 70,
  HERR_ANGULO_UN_ARCO = 71,
  HERR_ANGULO_DOS_ARCOS = 72,
  HERR_ANGULO_TRES_ARCOS = 73,
};
// One more than the highest tool number, 73. It sizes the table and bounds the check in
// FijarFirmaHerramienta, so a tool added at the end needs it raised.
constexpr int NUM_HERRAMIENTAS = 74;

// Indexed as [tool][kind]; a zero means the tool does not accept that kind.
extern int16_t g_firma_herramientas[NUM_HERRAMIENTAS][NUM_CLASES];
// Has the shape of one table row, so it fits either parameter of copiar_firma_herramienta.
extern int16_t g_entradas_restantes[NUM_CLASES];
// Flags of 0 or 1 in the 32-bit type that calcular_clases_aceptadas and preparar_filtro_de_clase
// write.
extern int32_t g_clases_aceptadas[NUM_CLASES];

// Writes one tool's row; kind 19 (offered intersections) is never written.
void FijarFirmaHerramienta(int herramienta, const int16_t (&cuentas)[NUM_CLASES]);
// Fills every row once, at start-up.
void iniciar_firmas_herramientas();
// Overwrites the whole output array, so flags from an earlier tool do not survive.
void calcular_clases_aceptadas(int32_t (&aceptadas)[NUM_CLASES], const int16_t (&fila)[NUM_CLASES]);
// Copies the counts themselves, not flags, so the destination can change later without altering
// the source row.
void copiar_firma_herramienta(int16_t (&destino)[NUM_CLASES], const int16_t (&fila)[NUM_CLASES]);
// Accepted kinds for the next initial element of a macro being applied.
void preparar_filtro_de_clase(int32_t clase, int32_t (&aceptadas)[NUM_CLASES]);

#endif
