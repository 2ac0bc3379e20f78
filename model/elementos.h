// Element records, kinds and types of a construction, and the per-type predicates.
#ifndef ZOLT_MODEL_ELEMENTOS_H
#define ZOLT_MODEL_ELEMENTOS_H

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#ifndef ZOLT_TCOLOR
#define ZOLT_TCOLOR
using TColor = int32_t;  // 0x00BBGGRR, as stored in the files
#endif

// Element kinds: how an element is drawn, picked, styled and filtered.
enum : int32_t {
  CLASE_PUNTO = 0,
  CLASE_RECTA = 1,
  CLASE_SEMIRECTA = 2,
  CLASE_SEGMENTO = 3,
  CLASE_POLIGONO = 4,
  CLASE_CIRCUNFERENCIA = 5,
  CLASE_ARCO = 6,
  CLASE_ANGULO = 7,
  CLASE_LUGAR_GEOMETRICO = 8,
  CLASE_TEXTO = 9,
  CLASE_NOMBRE = 10,
  CLASE_NUMERO = 11,
  CLASE_FUNCION = 12,
  CLASE_EJES = 13,
  CLASE_TABLA = 14,
  CLASE_ECUACION = 15,
  CLASE_COORDENADAS = 16,
  CLASE_PROPIEDAD = 17,
  CLASE_CONICA = 18,
  CLASE_INTERSECCION = 19,
  CLASE_CUADRICULA = 20,
  CLASE_BOTON = 21,
  CLASE_BITMAP = 22,
};
constexpr int NUM_CLASES = 23;

// Element types: how an element is computed from its parents.
enum tipo_elemento : int32_t {
  TIPO_PUNTO_LIBRE = 0,
  TIPO_PUNTO_EN_ELEMENTO = 1,
  TIPO_PUNTO_INTERSECCION = 2,
  TIPO_PUNTO_SIMETRIA_CENTRAL = 3,
  TIPO_PUNTO_MEDIO = 4,
  TIPO_RECTA_POR_PUNTO = 5,
  TIPO_RECTA_DOS_PUNTOS = 6,
  TIPO_SEMIRECTA_POR_PUNTO = 7,
  TIPO_SEMIRECTA_DOS_PUNTOS = 8,
  TIPO_RECTA_PARALELA = 9,
  TIPO_RECTA_PERPENDICULAR = 10,
  TIPO_BISECTRIZ = 11,
  TIPO_MEDIATRIZ = 12,
  TIPO_SEGMENTO = 13,
  TIPO_POLIGONO = 14,
  TIPO_LADO_POLIGONO = 15,
  TIPO_CIRCUNF_CENTRO = 16,
  TIPO_CIRCUNF_CENTRO_PUNTO = 17,
  TIPO_CIRCUNF_RADIO_CENTRO = 18,
  TIPO_ARCO_TRES_PUNTOS = 19,
  TIPO_ANGULO = 20,
  TIPO_LUGAR_GEOMETRICO = 21,
  TIPO_PUNTO_SIMETRIA_AXIAL = 22,
  TIPO_PUNTO_TRASLACION = 23,
  TIPO_PUNTO_GIRO = 24,
  TIPO_PUNTO_HOMOTETICO = 25,
  TIPO_PUNTO_INVERSO = 26,
  TIPO_PUNTO_DESPLAZADO = 27,
  TIPO_DISTANCIA_PUNTO_PUNTO = 28,
  TIPO_DISTANCIA_PUNTO_RECTA = 29,
  TIPO_LONGITUD_SEGMENTO = 30,
  TIPO_LONGITUD_CIRCUNF = 31,
  TIPO_LONGITUD_ARCO = 32,
  TIPO_PERIMETRO_POLIGONO = 33,
  TIPO_AREA_CIRCUNF = 34,
  TIPO_AREA_POLIGONO = 35,
  TIPO_VALOR_ANGULO = 36,
  TIPO_CALCULO = 37,
  TIPO_TABLA = 38,
  TIPO_EJES = 39,
  TIPO_EJE_X = 40,
  TIPO_EJE_Y = 41,
  TIPO_COORDENADAS_PUNTO = 42,
  TIPO_COORDENADA_X = 43,
  TIPO_COORDENADA_Y = 44,
  TIPO_ECUACION_RECTA = 45,
  TIPO_ECUACION_CIRCUNF = 46,
  TIPO_TEXTO = 47,
  TIPO_NOMBRE = 48,
  TIPO_PUNTO_CON_COORDENADAS = 49,
  TIPO_COMPROBADOR_PARALELISMO = 50,
  TIPO_COMPROBADOR_PERPENDICULARIDAD = 51,
  TIPO_COMPROBADOR_PERTENENCIA = 52,
  TIPO_COMPROBADOR_EQUIDISTANCIA = 53,
  TIPO_COMPROBADOR_ALINEACION = 54,
  TIPO_CONICA_CINCO_PUNTOS = 55,
  TIPO_PENDIENTE = 56,
  TIPO_INTERSECCION = 57,
  TIPO_ECUACION_CONICA = 58,
  TIPO_VERTICE_POLIGONO_REGULAR = 59,
  TIPO_PUNTO_REPRESENTADO = 60,
  TIPO_CUADRICULA = 61,
  TIPO_PUNTO_EN_CUADRICULA = 62,
  TIPO_PARAMETRO = 63,
  TIPO_FUNCION = 64,
  TIPO_REPRESENTACION_FUNCION = 65,
  TIPO_BOTON_OCULTAR_VER = 66,
  TIPO_BITMAP = 67,
};
constexpr int NUM_TIPOS = 68;

// Visibility.
constexpr int32_t VISIBLE_OCULTO = 0;
constexpr int32_t VISIBLE_SI = 1;
constexpr int32_t VISIBLE_INTERNO = 100;  // intermediate element of an applied macro

// Whether a number has a value.
constexpr int32_t VALOR_EXISTE = 100;
constexpr int32_t VALOR_INDEFINIDO = -100;

// Measurement labels: attached to the measured object or placed freely.
constexpr int32_t ETIQUETA_LIGADA = 100;
constexpr int32_t ETIQUETA_SUELTA = -100;

// Measure kinds of numbers (elem::medida).
constexpr int32_t MEDIDA_NINGUNA = 0;
constexpr int32_t MEDIDA_LONGITUD = 1;
constexpr int32_t MEDIDA_AREA = 2;
constexpr int32_t MEDIDA_ANGULO = 3;

// Function kinds (param1 of a function).
constexpr int32_t FUNCION_CALCULO = 0;
constexpr int32_t FUNCION_Y_DE_X = 1;
constexpr int32_t FUNCION_X_DE_Y = 2;
constexpr int32_t FUNCION_R_DE_W = 3;
constexpr int32_t FUNCION_W_DE_R = 4;

// Gap markers of sampled curves.
constexpr int32_t HUECO_LUGAR = -1111;
constexpr double HUECO_GRAFICA = 99999999.0;

struct punto_mundo {
  double x = 0.0;
  double y = 0.0;
};

struct punto_pantalla {
  int32_t x = 0;
  int32_t y = 0;
};

// A stored font; platform/ turns it into a real one.
struct tFont {
  std::string nombre;
  TColor color = 0;
  int32_t tamano = 0;
  int32_t negrita = 0;
  int32_t cursiva = 0;
  int32_t subrayado = 0;
  int32_t tachado = 0;
};

// A picture: 32-bit pixels 0x00RRGGBB, row by row from the top.
struct TBitmap {
  int32_t ancho = 0;
  int32_t alto = 0;
  std::vector<uint32_t> pixeles;
};

struct nombre;

// The common record of every element.
struct elem {
  int32_t tipo = 0;
  elem* padre1 = nullptr;
  elem* padre2 = nullptr;
  elem* padre3 = nullptr;
  int32_t id_padre1 = -1;
  int32_t id_padre2 = -1;
  int32_t id_padre3 = -1;
  int32_t id = 0;
  double x1 = 0.0;
  double y1 = 0.0;
  double x2 = 0.0;
  double y2 = 0.0;
  int32_t definido = 0;
  int32_t visible = VISIBLE_SI;
  int32_t marca = 0;
  int32_t seleccionado = 0;
  int32_t param1 = 0;
  int32_t param2 = 0;
  int32_t medida = MEDIDA_NINGUNA;
  int32_t decimales = 0;
  TColor color = 0;
  int32_t estilo = 0;
  elem* origen_color = nullptr;
  int32_t id_origen_color = -1;
  int32_t esquema_color = 0;
  tFont* fuente = nullptr;  // owned
  nombre* etiqueta = nullptr;
  elem* siguiente = nullptr;
};

// Extended records. Each extends elem, so a pointer to one is a pointer to its common part.
// Allocation convention: every record is made by reservar_por_tipo (value-initialised, typed
// new) and freed by liberar_elemento (typed delete); tail arrays are owned std::vectors whose
// sizes are the counts the fields give.

struct funcion : elem {  // types 37 and 64
  std::string expresion;
  std::vector<int32_t> postfijo;
  int32_t num_medidas = 0;
  int32_t num_operandos = 0;
  int32_t num_constantes = 0;
  int32_t long_postfijo = 0;
  std::vector<double> constantes;
  std::vector<elem*> operandos;
  std::vector<int32_t> ids_operandos;
};

struct ecuacion : elem {  // types 45, 46, 58
  double posicion = 0.0;
  std::string texto;
};

struct nombre : elem {  // type 48
  std::string texto;
  punto_mundo desplazamiento;
  punto_mundo posicion;
};

struct boton : elem {  // type 66
  std::string texto;
  int32_t num_elementos = 0;
  std::vector<elem*> elementos;
  std::vector<int32_t> ids_elementos;
  std::vector<int32_t> estados;
};

struct comprop : elem {  // types 50-54
  std::string texto_si;
  std::string texto_no;
};

struct poligono : elem {  // type 14
  int32_t num_vertices = 0;
  // n + 1 embedded side records, n used. Sized once: elements built on a side point into it.
  std::vector<elem> lados;
};

struct lugar : elem {  // types 21, 65
  int32_t num_pedidos = 0;
  int32_t num_puntos = 0;
  std::vector<punto_mundo> puntos;
  std::vector<punto_mundo> puntos2;
  std::vector<double> parametros;
  std::vector<int32_t> colores;
};

struct tabla : elem {  // type 38
  int32_t num_columnas = 0;
  int32_t num_filas = 0;
  std::vector<elem*> columnas;
  std::vector<int32_t> ids_columnas;
  std::vector<double> valores;  // 100 per column: column c, row r at c * 100 + r
};

struct ejes : elem {  // type 39
  int32_t eje_senalado = 0;
  int32_t marca_senalada = 0;
  double valor_marca = 0.0;
  double unidad_x = 0.0;
  double unidad_y = 0.0;
  elem* eje_x = nullptr;  // owned
  elem* eje_y = nullptr;  // owned
};

struct coordenadas : elem {  // type 42
  elem* coord_x = nullptr;  // owned
  elem* coord_y = nullptr;  // owned
};

struct texto : elem {  // type 47
  tFont* fuente_texto = nullptr;  // owned
  std::vector<std::string> lineas;  // elem::param1 lines
};

struct conica : elem {  // type 55
  std::array<elem*, 5> puntos{};
  std::array<int32_t, 5> ids_puntos{-1, -1, -1, -1, -1};
  int32_t forma = 0;
  std::array<double, 6> coeficientes{};
  std::array<punto_mundo, 120> muestras{};
};

struct parametro : elem {  // type 63
  double minimo = 0.0;
  double maximo = 0.0;
};

struct elem_bitmap : elem {  // type 67
  TBitmap* bitmap = nullptr;  // owned
};

// Type-to-kind table, filled once at start-up by iniciar_tabla_de_clase.
extern int32_t g_clase_de_tipo[NUM_TIPOS];
void iniciar_tabla_de_clase();

// Kind of a type, -1 for a value outside the table (a damaged record).
inline int32_t clase_de_tipo(int32_t tipo) {
  return tipo >= 0 && tipo < NUM_TIPOS ? g_clase_de_tipo[tipo] : -1;
}
inline int32_t clase_de(const elem* e) { return e ? clase_de_tipo(e->tipo) : -1; }

// Allocates a record of the given type's shape with tipo set and every field at its initial
// value; count-sized arrays start empty. Axes and coordinates get their two sub-elements (owner
// in padre2), a text its own empty font, a bitmap an empty picture. Null for a type outside
// 0..67 or for a sub-element type (15, 40, 41, 43, 44), which only owners make.
elem* reservar_por_tipo(int32_t tipo);
// Frees a record, what it owns (label font, texts, arrays, picture, sub-elements) and nothing
// it only refers to. Null is allowed.
void liberar_elemento(elem* e);

// Calls f(sub) for each owned sub-element of e (polygon sides, axis lines, coordinate parts).
template <class F>
void para_cada_subelemento(elem* e, F&& f) {
  switch (e->tipo) {
    case TIPO_POLIGONO: {
      auto* p = static_cast<poligono*>(e);
      const int n = std::min<int64_t>(p->num_vertices, static_cast<int64_t>(p->lados.size()));
      for (int i = 0; i < n; ++i) f(&p->lados[static_cast<size_t>(i)]);
      break;
    }
    case TIPO_EJES: {
      auto* a = static_cast<ejes*>(e);
      if (a->eje_x) f(a->eje_x);
      if (a->eje_y) f(a->eje_y);
      break;
    }
    case TIPO_COORDENADAS_PUNTO: {
      auto* c = static_cast<coordenadas*>(e);
      if (c->coord_x) f(c->coord_x);
      if (c->coord_y) f(c->coord_y);
      break;
    }
    default:
      break;
  }
}

// Element predicates; TForm1 forwards its methods of the same names to these.
int EsArrastrable(const elem* e);
int EsAnimable(const elem* e);
int EsClaseDeTexto(const elem* e);
// 1 for the kinds that carry a label font in elem::fuente (texts keep their own).
int tiene_fuente_etiqueta(const elem* e);

#endif
