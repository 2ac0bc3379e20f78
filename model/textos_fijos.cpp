// The built-in Spanish texts of the text table, in one place.
#include "model/textos_fijos.h"

#include <iterator>

#include "model/elementos.h"
#include "model/enganches.h"
#include "model/fallos_archivo.h"

namespace {

// Holds the fixed Spanish wording of the program as constant tables and hands it out through small
// lookup functions. Most tables are indexed by position, so a number used elsewhere as a word,
// type, tool or text code is tied to the order of the rows here; the messages are searched by id
// instead. A lookup that finds nothing gives an empty string, or -1 where the result is a word
// index, so callers get no null pointer. The texts are string literals that live as long as the
// program and must not be freed or written to. Only the message for a file that fails to open is
// built at run time, from one of these texts and the path.
constexpr const char* NOMBRES_CLASE[] = {"punto",
                                         "recta",
                                         "semirecta",
                                         "segmento",
                                         "polígono",
                                         "circunferencia",
                                         "arco",
                                         "ángulo",
                                         "lugar geométrico",
                                         "texto",
                                         "nombre",
                                         "número",
                                         "función",
                                         "ejes",
                                         "tabla",
                                         "ecuación",
                                         "coordenadas",
                                         "propiedad",
                                         "cónica",
                                         "intersección",
                                         "cuadrícula",
                                         "botón",
                                         "bitmap",
                                         "lado",
                                         "eje x",
                                         "eje y",
                                         "coordenada x o r",
                                         "coordenada y o theta",
                                         "paralelos",
                                         "no paralelos",
                                         "perpendicular",
                                         "no perpendicular",
                                         "pertenece",
                                         "no pertenece",
                                         "equidistan",
                                         "no equidistan",
                                         "alineados",
                                         "no alineados"};

// The position is the type number, so a new type goes at the end and no row may move. These are
// the long names; PALABRA_BREVE gives the short noun for the same number. Type 29, for instance,
// is "Distancia(punto a recta)" here and has entry 11 there, which is "número" in NOMBRES_CLASE.
constexpr const char* NOMBRES_TIPO[] = {"Punto Libre",
                                        "Punto en elemento",
                                        "Punto de intersección",
                                        "Punto (simetría central)",
                                        "Punto medio",
                                        "Recta por punto",
                                        "Recta por 2 puntos",
                                        "Semirecta por 1 punto",
                                        "Semirecta por 2 puntos",
                                        "Recta paralela",
                                        "Recta perpendicular",
                                        "Bisectriz",
                                        "Mediatriz",
                                        "Segmento",
                                        "Polígono",
                                        "Lado de un poligono",
                                        "Circunferencia dado el centro",
                                        "Circunferencia dados centro y punto",
                                        "Circunferencia dados el radio y el centro",
                                        "Arco dados 3 puntos",
                                        "Angulo",
                                        "Lugar geométrico",
                                        "Punto (simetría axial)",
                                        "Punto (traslación)",
                                        "Punto (giro)",
                                        "Punto homotetico",
                                        "Punto inverso",
                                        "Punto desplazado",
                                        "Distancia(punto a punto)",
                                        "Distancia(punto a recta)",
                                        "Longitud(segmento)",
                                        "Longitud(circunferencia)",
                                        "Longitud(arco)",
                                        "Perímetro(polígono)",
                                        "Area (circunferencia)",
                                        "Area (polígono)",
                                        "ángulo(valor)",
                                        "Cálculo",
                                        "Tabla",
                                        "Ejes de coordenadas",
                                        "Eje x",
                                        "Eje y",
                                        "coordenadas de un punto",
                                        "coordenada x o r de un punto",
                                        "coordenada y o theta de un punto",
                                        "ecuación (recta)",
                                        "ecuación (circunferencia)",
                                        "Texto",
                                        "Nombre",
                                        "Punto con coordenadas",
                                        "comprobador de paralelismo",
                                        "comprobador de perpendicularidad",
                                        "comprobador de pertenencia",
                                        "comprobador de equidistancia",
                                        "comprobador de alineación",
                                        "Cónica por 5 puntos",
                                        "Pendiente",
                                        "intersección",
                                        "ecuación (cónica)",
                                        "Vértice de polígono regular",
                                        "Punto representado",
                                        "Cuadrícula",
                                        "Punto en cuadrícula",
                                        "Parámetro",
                                        "Función",
                                        "Representación de función",
                                        "Botón Ocultar/Ver",
                                        "Bitmap"};

// One row of the message table. The id is stored beside the text because the numbers start at 1000
// and have gaps, so the position in the table says nothing about the message.
struct mensaje {
  int id;
  const char* texto;
};
// Rows can be added anywhere as long as the id is new, since mensaje_fijo compares ids and does
// not count positions. Several numbers are absent, such as 1008, 1049 to 1069 and 1073. Messages
// 1070, 1071 and 1074 are pieces of a sentence and not complete texts: 1070 stops before the lower
// limit, 1071 is the "y" between two limits, and 1074 stops before the upper one. A change of
// wording must keep them fit to be joined with numbers.
constexpr mensaje MENSAJES[] = {
    {1000, "varios"},
    {1001, "Guardar los cambios realizados al documento"},
    {1002, "Mover la pantalla con el botón derecho"},
    {1003, "Hacer visible o invisible un elemento"},
    {1004, "Cambiar la apariencia de un elemento"},
    {1005, "Salir del programa"},
    {1006, "Nuevo documento"},
    {1007, "error de escritura"},
    {1009, "No puede ser un elemento final"},
    {1010, "No hay elementos visibles"},
    {1011, "¿ Guardar las opciones actuales ?"},
    {1012, "Documento"},
    {1013, "No se ha encontrado el archivo de ayuda"},
    {1014, "No se encuentran ficheros de lenguaje"},
    {1015, "Nombre para la macro"},
    {1016, "Debe tener un nombre"},
    {1017, "La expresión está limitada a 100 caracteres"},
    {1018, "la expresión no es válida"},
    {1019, "Cambiar el tamaño del plano"},
    {1020, "Cargar macros"},
    {1021, "Guardar macro"},
    {1022, "Elementos Iniciales"},
    {1023, "Elementos Finales"},
    {1024, "Completar Macro"},
    {1025, "Nueva Macro:"},
    {1026, "Número de puntos"},
    {1027, "Ver/Ocultar nombre"},
    {1028, "primer elemento"},
    {1029, "último elemento"},
    {1030, "Opciones generales"},
    {1031, "Entorno"},
    {1032, "Construcción"},
    {1033, "Números"},
    {1034, "Distancia máxima de detección (píxels)"},
    {1035, "Ancho y Alto del plano (píxels)"},
    {1036, "Adaptar el mensaje del cursor a lo detectado"},
    {1037, "Color de fondo"},
    {1038, "Color de los elementos ocultos"},
    {1039, "Color de los elementos seleccionados"},
    {1040, "Distancia máxima nombre-elemento (pixels)"},
    {1041, "ocultar los elementos intermedios al instanciar una macro"},
    {1042, "Número de puntos en un nuevo lugar geométrico"},
    {1043, "Píxels por unidad de longitud"},
    {1044, "Unidad para los ángulos"},
    {1045, "Número de decimales en pantalla"},
    {1046, "Sistema de coordenadas"},
    {1047, "rectangulares (x,y)"},
    {1048, "polares (r,theta)"},
    {1070, "Solo valen enteros entre"},
    {1071, "y"},
    {1072, "Solo valen enteros entre 2 y 20"},
    {1074, "Solo valen enteros entre 10 y"},
    {1075, "Solo valen enteros entre 20 y 100"},
    {1077, "Solo valen enteros entre 1 y 1000"},
    {1078, "Vista previa"},
    {1079, "click para cambiar"},
    {1080, "Selección de los Tipos de letra"},
    {1081, "Mensajes del cursor"},
    {1082, "Nombres"},
    {1083, "Apariencia de los elementos"},
    {1084, "Color,forma"},
    {1090, "Redefinición no válida"},
    {1091, "Datos de entrada no válidos"},
    {1092, "no existente"},
    {1093, "Borrar trazas"},
    {1094, "Desactivar todas las trazas"},
    {1095, "Modificar parámetro"},
    {1096, "Copiar al portapapeles"},
    {1097, "¿ Mantener la construcción en este paso ?"},
    {1098, "no es un archivo válido"},
    {1099, "Existen muchos documentos abiertos"},
    {1100, "Cerrar"},
    {1101, "Color paramétrico"},
    {1105, "Borrar lista de archivos recientes"},
};

// Word of the kind-name table for each type's short noun; -1: the full type name (type 65).
constexpr int PALABRA_BREVE[] = {
    0,  0,  0,  0,  0,                       // 0-4 points
    1,  1,                                   // 5-6 lines
    2,  2,                                   // 7-8 rays
    1,  1,  1,  1,                           // 9-12 lines
    3,  4,  23,                              // 13 segment, 14 polygon, 15 side
    5,  5,  5,  6,  7,  8,                   // 16-18 circles, 19 arc, 20 angle, 21 locus
    0,  0,  0,  0,  0,  0,                   // 22-27 points
    11, 11, 11, 11, 11, 11, 11, 11, 11, 11,  // 28-37 numbers
    14, 13, 24, 25, 16, 26, 27,  // 38 table, 39 axes, 40-41 axis lines, 42-44 coordinates
    15, 15, 9,  10, 0,           // 45-46 equations, 47 text, 48 name, 49 point
    17, 17, 17, 17, 17,          // 50-54 checkers
    18, 11, 19, 15, 0,  0,       // 55 conic, 56 slope, 57 intersection, 58 equation, 59-60
    20, 0,  11, 12, -1, 21, 22,  // 61 grid, 62 point, 63 parameter, 64-65 functions, 66, 67
};

// The arrays take their size from their rows, so a row added or dropped without changing the
// constant stops the build. With the size written in the declaration, missing rows would be filled
// with null pointers and this check would still pass. It compares counts only: two swapped rows
// compile and give wrong names.
static_assert(std::size(NOMBRES_CLASE) == NUM_NOMBRES_CLASE);
// This table and PALABRA_BREVE are both held to NUM_TIPOS, so a new type needs a row in each. The
// lookups test against the same constant, which keeps their range equal to the real array length.
static_assert(std::size(NOMBRES_TIPO) == NUM_TIPOS);
// A missing row here would otherwise be read past the end by palabra_breve_de_tipo, whose range
// test uses NUM_TIPOS and not the size of the array.
static_assert(std::size(PALABRA_BREVE) == NUM_TIPOS);

}  // namespace

// Takes an index into NOMBRES_CLASE, not a type number; a type goes through palabra_breve_de_tipo
// first. Type 15 gives 23, and 23 here gives "lado". Entries 28 to 37 are reached by no type: they
// are the checkers' verdicts in pairs, the positive at the even index and its negation right after
// it, such as 32 "pertenece" and 33 "no pertenece".
const char* nombre_clase_fijo(int palabra) {
  // The range test has to come before the cast, because a negative number turned into size_t
  // becomes a huge index. The -1 that palabra_breve_de_tipo can return is therefore accepted here
  // and yields the empty string.
  return palabra >= 0 && palabra < NUM_NOMBRES_CLASE ? NOMBRES_CLASE[size_t(palabra)] : "";
}

// Gives the long name, which is also what a caller needs when palabra_breve_de_tipo returns -1 for
// type 65: here 65 gives "Representación de función".
const char* nombre_tipo_fijo(int tipo) {
  return tipo >= 0 && tipo < NUM_TIPOS ? NOMBRES_TIPO[size_t(tipo)] : "";
}

// Finds a message by its id, 1000 and up, and not by its position. An id without a row gives the
// empty string, so a caller that needs visible text must use an id that is in the table.
const char* mensaje_fijo(int id) {
  // A plain scan from the first row, so the table need not be sorted, and if an id were entered
  // twice the earlier row would win without any warning.
  for (const mensaje& m : MENSAJES)
    if (m.id == id) return m.texto;
  // Reached for the numbers in the gaps as well as for those outside the table: 1073 passes every
  // row and ends here.
  return "";
}

// This word has no number in any of the tables, so it has a function of its own.
const char* palabra_unidad_fija() { return "unidad"; }

// Translates a type number into an index for nombre_clase_fijo. Many types share a noun: 28 to 37
// all give 11, "número". The result -1 has two meanings, type 65, which has no short noun, and a
// number outside the table; a caller that goes on to nombre_tipo_fijo gets the long name for the
// first and an empty string for the second.
int palabra_breve_de_tipo(int tipo) {
  return tipo >= 0 && tipo < NUM_TIPOS ? PALABRA_BREVE[size_t(tipo)] : -1;
}

namespace {

// Tools 59, 60 and 63 to 73 have none: the status bar shows message 1004 for them.
constexpr const char* DESCRIPCIONES_HERRAMIENTA[] = {
    "Mover los elementos libres o editar",
    "Punto Libre o Punto en elemento",
    "Recta dado 1 punto o dados 2 puntos",
    "Semirecta dado 1 punto o dados 2 puntos",
    "Cónica por 5 puntos",
    "Circunferencia dado el centro o dados el centro y un punto",
    "Circunferencia dados 2 puntos que definen el radio y dado el centro",
    "Recta Paralela",
    "Recta Perpendicular",
    "Segmento dados dos puntos",
    "Polígono dados 3 o más puntos",
    "Polígono regular",
    "Arco dados 3 puntos",
    "Angulo dados 3 puntos",
    "Punto medio dados 2 puntos",
    "Bisectriz dados 3 puntos",
    "Mediatriz dados 2 puntos",
    "Punto(s) de Intersección de dos elementos",
    "Lugar Geométrico",
    "Simetría central",
    "Simetría axial",
    "Traslación",
    "Giro",
    "Homotecia",
    "Inversión",
    "Comprobar paralelismo",
    "Comprobar perpendicularidad",
    "Comprobar pertenencia",
    "Comprobar equidistancia",
    "Comprobar alineación",
    "Punto desplazado según número",
    "Punto con coordenadas",
    "Representar puntos",
    "Longitud - distancia",
    "Mide ángulo",
    "Area",
    "Pendiente",
    "Ejes de coordenadas",
    "Ecuación,coordenadas",
    "Definir cuadrícula a unos ejes",
    "Calcular",
    "Parámetro",
    "Función",
    "Representar función",
    "Ligar/Desligar punto en elemento",
    "Activar/Desactivar traza",
    "Animación",
    "Zoom",
    "Tabla de valores",
    "Macros",
    "Seleccionar los elementos iniciales",
    "Seleccionar los elementos finales",
    "Texto",
    "Botón Ocultar/Ver",
    "Insertar bitmap",
    "Ocultar/Ver",
    "Editar elemento",
    "Eliminar elemento",
    "",  // 58 takes message 1080 once the table is filled
    "",
    "",
    "Color paramétrico",
    "Color de relleno paramétrico",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
};
// Tools are numbered 0 to 73. The rows with an empty text must stay, because they hold the places
// of the tools after them: without the three at 58 to 60, "Color paramétrico" would move from tool
// 61 to 58.
static_assert(std::size(DESCRIPCIONES_HERRAMIENTA) == 74);

}  // namespace

// The empty string comes back both for a number outside 0 to 73 and for a tool whose row is empty,
// so the result alone does not tell the two apart. The limit is taken from the array itself and
// follows it when rows are added, though the assertion above must then be changed too.
const char* descripcion_herramienta_fija(int herramienta) {
  return herramienta >= 0 && herramienta < int(std::size(DESCRIPCIONES_HERRAMIENTA))
             ? DESCRIPCIONES_HERRAMIENTA[size_t(herramienta)]
             : "";
}

namespace {

// Rows are keyed by the control's name, so the names must be kept exactly as they are, even the
// odd ones such as "Edicin1", while the texts may be reworded. The & is stored as part of the text
// and marks the letter after it. From Archivo1 to Ayuda1 the marked letters are A, V, E, C, M, D
// and y, with none used twice; "A&yuda" marks its second letter as the first is taken by
// "&Archivo".
constexpr texto_control_fijo TEXTOS_CONTROL[] = {
    {"B_todoelem", 1, "Ver lo oculto"},
    {"B_pasopaso", 1, "paso a paso"},
    {"B_edit_forma_angulo", 1, "Forma"},
    {"B_edit_forma_linea", 1, "Forma"},
    {"B_edit_forma_punto", 1, "Forma"},
    {"B_pancom", 1, "pantalla completa"},
    {"B_color", 1, "Color de los elementos"},
    {"B_color_relleno", 1, "Color de relleno"},
    {"B_MuePan", 1, "Mover la pantalla"},
    {"M_undo", 0, "Deshacer"},
    {"M_ElimTodo", 0, "Eliminar todo"},
    {"Archivo1", 0, "&Archivo"},
    {"Ver1", 0, "&Ver"},
    {"Edicin1", 0, "&Edición"},
    {"Construccin1", 0, "&Construcción"},
    {"M_MacCon", 0, "&Macros"},
    {"M_documento", 0, "&Documento"},
    {"Ayuda1", 0, "A&yuda"},
    {"Nuevo1", 0, "&Nuevo"},
    {"Abrir1", 0, "&Abrir..."},
    {"Guardar", 0, "&Guardar"},
    {"GuardarComo", 0, "Guardar Como..."},
    {"Imprimir1", 0, "Imprimir..."},
    {"M_op_Gen", 0, "Opciones generales..."},
    {"M_op_asp", 0, "Aspecto de los elementos..."},
    {"M_op_Let", 0, "Tipos de Letra..."},
    {"M_idioma", 0, "Idioma..."},
    {"M_op_orig", 0, "Cargar opciones originales"},
    {"M_op_save", 0, "Guardar opciones"},
    {"Salir1", 0, "Salir"},
    {"BarradeBotones1", 0, "Botones principales"},
    {"BotEdit1", 0, "Botones de edición"},
    {"BarrEst", 0, "Barra de estado"},
    {"Contenidos_hlp", 0, "Contenidos"},
    {"Pagact_hlp", 0, "Página actual"},
    {"M_novedades", 0, "Novedades"},
    {"AcercadeZOLT1", 0, "Acerca de ZOLT..."},
    {"Numerico1", 0, "Medir - Calcular"},
    {"M_comp", 0, "Transformar - Comprobar"},
    {"M_export_dib", 0, "Exportar dibujo..."},
    {"item_titulo_recientes", 0, "Archivos recientes"},
    {"M_lista", 0, "Lista construcción"},
};

}  // namespace

// Returns a view of the table and copies nothing. The array has static storage, so the span stays
// valid for the whole run and can be kept by the caller, who sees the rows in the order written
// above.
std::span<const texto_control_fijo> textos_control_fijos() { return TEXTOS_CONTROL; }

namespace {

// The position is the number of the text, so the order must agree with the TEXTO_ constants used
// in mensaje_de_apertura. The first four contain a %s that the function replaces with the path; it
// may stand anywhere in the sentence, but each text should have just one, since a second would
// remain visible.
constexpr const char* TEXTOS_PROPIOS[] = {
    "No se encuentra el archivo \"%s\"",
    "No se puede leer el archivo \"%s\"",
    "\"%s\" no es un archivo: es una carpeta, un dispositivo o una tubería",
    "El archivo \"%s\" es demasiado grande (más de 256 MB)",
    "Lugar sin definir: calcularlo costaría demasiado",
    "Ya existe. ¿Reemplazarlo?",
};
// Guards the count, not the order: exchanging two rows would still compile and would report, say,
// an unreadable file as one that does not exist.
static_assert(std::size(TEXTOS_PROPIOS) == NUM_TEXTOS_PROPIOS);

}  // namespace

// Returns the text as stored, with its %s still in place. For the file errors, mensaje_de_apertura
// is the function that fills in the path.
const char* texto_propio_fijo(int texto) {
  return texto >= 0 && texto < NUM_TEXTOS_PROPIOS ? TEXTOS_PROPIOS[size_t(texto)] : "";
}

// Turns a file failure code into the sentence to show. It picks a text by the code, then puts the
// path in place of its %s. The four failures listed have their own text; any other value gives the
// general message 1098, without the path.
std::string mensaje_de_apertura(int fallo, const std::string& ruta) {
  // Every branch of the switch either sets this or returns, so -1 does not get past it. If a new
  // case forgot to set it, texto_propio_fijo would answer with an empty string and the user would
  // see a blank message.
  int texto = -1;
  switch (fallo) {
    case ARCHIVO_NO_EXISTE: texto = TEXTO_ARCHIVO_NO_EXISTE; break;
    case ARCHIVO_ILEGIBLE: texto = TEXTO_ARCHIVO_ILEGIBLE; break;
    case ARCHIVO_NO_REGULAR: texto = TEXTO_ARCHIVO_NO_REGULAR; break;
    case ARCHIVO_DEMASIADO_GRANDE: texto = TEXTO_ARCHIVO_DEMASIADO_GRANDE; break;
    // Takes in every code not listed above, so a newly added failure code still produces a message
    // before it has a text of its own. It returns at once because message 1098 is not one of the
    // texts with a %s to fill.
    default: return texto_mensaje(1098);
  }
  // Copies the literal into a string, since the replacement below changes it in place and the
  // table is constant.
  std::string m = texto_propio_fijo(texto);
  // The path is inserted by search and not through a printf-style call, so percent signs in a file
  // name have no special meaning.
  const size_t i = m.find("%s");
  // Only the first %s is replaced, and the inserted path is not searched again, so a file called
  // "50%s.txt" appears as it is. With the path "a.txt", the text about a missing file has its %s
  // at index 28; those two characters go and the result is: No se encuentra el archivo "a.txt".
  // The npos test is needed because replace throws out_of_range for a position beyond the end; a
  // text without %s is returned unchanged.
  return i == std::string::npos ? m : m.replace(i, 2, ruta);
}
