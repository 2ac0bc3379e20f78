// Number formats and element texts: fixed and scientific forms, expressions, units, checks.
#include "view/textos.h"

#include <gtest/gtest.h>

#include <limits>

#include "model/enganches.h"
#include "platform/lienzo_grabador.h"
#include "tests/comun/construccion.h"

namespace {

// Runs the text functions against tables of inputs and expected strings; the table loops stream
// the input, so a failure names its row. Some results depend on process-wide state, namely the
// decimal separator and the hooks that replace the built-in words, so a test that sets one puts it
// back before it ends. The tests for expressions, units and coordinates first build a small
// document, because those texts come from elements, their labels and the document's unit settings.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double INF = std::numeric_limits<double>::infinity();

// Sets the global separator for one scope and resets it even if the test leaves early. It restores
// '.' and not the value it found, so an inner guard would also end the effect of an outer one.
struct separador {
  explicit separador(char c) { g_separador_decimal = c; }
  ~separador() { g_separador_decimal = '.'; }
};

// The same number goes through three formatters that differ in two places. Above 1e7 texto_valor
// and texto_numero change to one decimal and an exponent, so 1e7 stays fixed but 10000001 gives
// 1.0E7, while formato_fijo still prints 123456789.00. Decimals are held between 0 and 15: -4
// prints 1.25 as 1, and 1000 prints fifteen decimals.
TEST(Textos, FormatosDeNumero) {
  struct caso {
    double v;
    int decimales;
    const char* fijo;    // formato_fijo
    const char* valor;   // texto_valor (what a number shows)
    const char* numero;  // texto_numero (with the sign rule)
  };
  const caso casos[] = {
      {2.675, 2, "2.68", "2.68", "2.68"},  // half away from zero on 15 digits
      {1.005, 2, "1.01", "1.01", "1.01"},
      {-2.5, 2, "-2.50", "-2.50", "-2.50"},
      {-0.001, 2, "0.00", "0.00", "-0.00"},  // never "-0.00" but through texto_numero
      {0.5, 0, "1", "1", "1"},
      {-0.5, 0, "-1", "-1", "-1"},
      {0, 0, "0", "0", "0"},
      {123.456, 0, "123", "123", "123"},
      {9999999.5, 2, "9999999.50", "9999999.50", "9999999.50"},
      {1e7, 1, "10000000.0", "10000000.0", "10000000.0"},
      {123456789, 2, "123456789.00", "1.2E8", "1.2E8"},
      {125000000, 2, "125000000.00", "1.3E8", "1.3E8"},  // not printf's 1.2e+08
      {99999999, 0, "99999999", "1.0E8", "1.0E8"},       // the carry
      {-123456789, 3, "-123456789.000", "-1.2E8", "-1.2E8"},
      {10000001, 0, "10000001", "1.0E7", "1.0E7"},
      {1e20, 2, "1E20", "1.0E20", "1.0E20"},
      {0.1 + 0.2, 20, "0.300000000000000", "0.300000000000000", "0.300000000000000"},
      {1.25, -4, "1", "1", "1"},  // decimals from a file are clamped
      {1.25, 1000, "1.250000000000000", "1.250000000000000", "1.250000000000000"},
      {NaN, 2, "no existente", "no existente", "no existente"},
      {INF, 2, "no existente", "no existente", "no existente"},
      {-INF, 2, "no existente", "no existente", "no existente"},
  };
  for (const caso& c : casos) {
    EXPECT_EQ(formato_fijo(c.v, c.decimales), c.fijo) << c.v;
    EXPECT_EQ(texto_valor(c.v, c.decimales), c.valor) << c.v;
    // The decimals come first here, the reverse of the two calls above. int and double convert
    // silently, so swapped arguments would still compile.
    EXPECT_EQ(texto_numero(c.decimales, c.v), c.numero) << c.v;
  }
}

// The general form picks its own length: trailing zeros go, and the error in 0.1 + 0.2 is rounded
// off to give 0.3. Small values turn to an exponent between 0.00001, still fixed, and 0.000005,
// shown as 5E-6.
TEST(Textos, FormatoGeneralYSeparador) {
  const std::pair<double, const char*> casos[] = {
      {0.1, "0.1"},       {2, "2"},           {0.00001, "0.00001"},  {0.000005, "5E-6"},
      {123.25, "123.25"}, {1e15, "1E15"},     {-0.5, "-0.5"},        {0, "0"},
      {5000, "5000"},     {0.1 + 0.2, "0.3"}, {NaN, "no existente"},
  };
  for (auto [v, t] : casos) EXPECT_EQ(formato_general(v), t) << v;
  // Declared after the loop because the table above expects points. It lasts to the end of the
  // test, and the comma also reaches the mantissa of exponent forms, as in 1,2E8.
  separador coma(',');
  EXPECT_EQ(formato_fijo(2.675, 2), "2,68");
  EXPECT_EQ(texto_valor(123456789, 2), "1,2E8");
  EXPECT_EQ(formato_general(0.25), "0,25");
}

TEST(Textos, ElMensajeDeNoExistenteVieneDeLaTabla) {
  // The hook answers for id 1092 alone, which shows that a NaN value is worded through that id.
  g_texto_mensaje = [](int id) {
    return id == 1092 ? std::string("does not exist") : std::string();
  };
  EXPECT_EQ(texto_valor(NaN, 2), "does not exist");
  // Without the hook the built-in wording returns for 1092, while 1104 has none and gives an empty
  // string. The hook is global, so leaving it set would change the texts in later tests.
  g_texto_mensaje = nullptr;
  EXPECT_EQ(texto_mensaje(1092), "no existente");
  EXPECT_EQ(texto_mensaje(1104), "");
}

TEST(Textos, TextosCortos) {
  EXPECT_EQ(texto_sin_igual("AB = "), "AB");
  EXPECT_EQ(texto_sin_igual("="), "");
  EXPECT_EQ(texto_sin_igual("  x  "), "x");
  // One equals sign is removed per call: "a = = " loses its outer blanks and last sign, then the
  // blank before that sign, leaving "a =".
  EXPECT_EQ(texto_sin_igual("a = = "), "a =");
  EXPECT_EQ(poner_punto_producto("2*x*y"), "2\xC2\xB7x\xC2\xB7y");
  // A text counts as an integer only in its plain written form: outer blanks are allowed, but a
  // plus sign, a leading zero or -0 is not. The value must also fit in 32 signed bits, so
  // 2147483647 passes and 2147483648 fails.
  const std::pair<const char*, int> enteros[] = {
      {" 42 ", 1},       {"4 2", 0},         {"12", 1},          {"-3", 1},
      {"012", 0},        {"+5", 0},          {"1.0", 0},         {" ", 0},
      {"", 0},           {"0", 1},           {"-0", 0},          {"2147483647", 1},
      {"2147483648", 0}, {"-2147483648", 1}, {"-2147483649", 0}, {"99999999999", 0},
      {"12a", 0},        {"-", 0},
  };
  for (auto [t, r] : enteros) EXPECT_EQ(es_entero(t), r) << t;
  EXPECT_EQ(hay_linea_no_vacia({"  ", "\t", ""}), 0);
  EXPECT_EQ(hay_linea_no_vacia({"", " a"}), 1);
  EXPECT_EQ(hay_linea_no_vacia({}), 0);
  struct caso {
    int pos;
    const char* r;
  };
  // Positions count characters, not bytes. Position 2 falls after "ña", which takes three bytes in
  // UTF-8, so a byte index would split or misplace letters. Positions outside the text move to the
  // nearer end: -3 acts as 0 and 99 as 5.
  for (caso c : {caso{2, "ñaXndú"}, caso{0, "Xñandú"}, caso{-3, "Xñandú"}, caso{5, "ñandúX"},
                 caso{99, "ñandúX"}, caso{4, "ñandXú"}}) {
    EXPECT_EQ(insertar_texto("ñandú", "X", c.pos), c.r) << c.pos;
  }
}

// Operands are named by letter in list order, in either case: A is a, B is b, C is sin. A letter
// standing alone is replaced by its operand's label, without the label's equals sign and blanks,
// so "d =" enters the expression as d.
TEST(Textos, ExpresionesConNombres) {
  documento_de_prueba d;
  elem* a = d.anadir(TIPO_DISTANCIA_PUNTO_PUNTO);
  elem* b = d.anadir(TIPO_DISTANCIA_PUNTO_PUNTO);
  elem* sin = d.anadir(TIPO_DISTANCIA_PUNTO_PUNTO);
  auto* na = d.anadir<nombre>(TIPO_NOMBRE, a);
  auto* nb = d.anadir<nombre>(TIPO_NOMBRE, b);
  na->texto = "d =";
  nb->texto = " e";
  a->etiqueta = na;
  b->etiqueta = nb;
  funcion* f = d.calculo({a, b, sin});
  // The first expected string is split in two because e is a hexadecimal digit and would otherwise
  // be read as part of the escape before it.
  const std::pair<const char*, const char*> casos[] = {
      {"A * b + AB",
       "d\xC2\xB7"
       "e+AB"},  // the letters of AB are not delimited
      {"a", "d"},
      {"(A)^B-C", "(d)^e-C"},  // C has no name
      {"BA", "BA"},
      {"sqr(A)", "sqr(d)"},
  };
  for (auto [e, r] : casos) {
    f->expresion = e;
    EXPECT_EQ(texto_expresion(f), r) << e;
  }
  f->param1 = FUNCION_R_DE_W;
  f->expresion = "2*W";
  EXPECT_EQ(texto_funcion(f), "r = 2\xC2\xB7W");
  EXPECT_EQ(variable_funcion(f), "w");
  // A value that matches no known kind of function drops both the "r = " prefix and the variable
  // name, leaving the bare expression.
  f->param1 = 77;
  EXPECT_EQ(texto_funcion(f), "2\xC2\xB7W");
  EXPECT_EQ(variable_funcion(f), "");
  // Operands past the 22 letters have none; a count beyond the arrays is not read past them.
  funcion* g = d.calculo({});
  for (int i = 0; i < 30; ++i) {
    elem* m = d.anadir(TIPO_DISTANCIA_PUNTO_PUNTO);
    auto* n = d.anadir<nombre>(TIPO_NOMBRE, m);
    n->texto = "m" + std::to_string(i);
    m->etiqueta = n;
    g->operandos.push_back(m);
  }
  // The count claims forty operands while the list holds thirty. Z resolves to m21, the
  // twenty-second operand, so with letters taken in alphabetical order four of those before Z name
  // no operand.
  g->num_medidas = 40;
  g->expresion = "Z+A";
  EXPECT_EQ(texto_expresion(g), "m21+m0");
}

// Covers unit symbols first, then descriptions, which join a word for the kind of element to its
// name. Without a name the blank after the word remains, as in "ejes ".
TEST(Textos, UnidadesYDescripciones) {
  documento_de_prueba d;
  elem* m = d.anadir(TIPO_AREA_CIRCUNF);
  struct caso {
    int32_t medida, longitud, angulo;
    const char* texto;
  };
  // The kind of measure decides which document unit is read. An area takes the length unit and
  // adds the square sign, so length unit 3 gives km². An index or kind outside the known ones
  // gives an empty text.
  const caso casos[] = {
      {MEDIDA_AREA, 3, 0, "km\xC2\xB2"},
      {MEDIDA_AREA, 0, 0, "mm\xC2\xB2"},
      {MEDIDA_LONGITUD, 1, 0, "cm"},
      {MEDIDA_ANGULO, 0, 1, "\xC2\xB0"},
      {MEDIDA_ANGULO, 0, 3, ""},
      {MEDIDA_ANGULO, 0, 0, "rd"},
      {MEDIDA_LONGITUD, 9, 0, ""},
      {MEDIDA_NINGUNA, 1, 1, ""},
      {42, 1, 1, ""},
  };
  for (const caso& c : casos) {
    m->medida = c.medida;
    d.doc->unidad_longitud = c.longitud;
    d.doc->unidad_angulo = c.angulo;
    EXPECT_EQ(texto_unidad(m), c.texto) << c.medida << " " << c.longitud << " " << c.angulo;
  }
  elem* p = d.punto();
  auto* n = d.anadir<nombre>(TIPO_NOMBRE, p);
  n->texto = "P =";
  p->etiqueta = n;
  EXPECT_EQ(texto_descripcion_elemento(p), "punto P");
  auto* ej = d.anadir<ejes>(TIPO_EJES, p);
  EXPECT_EQ(texto_descripcion_elemento(ej), "ejes ");
  // The same axes element is described as its unit once this mark is set.
  ej->marca_senalada = 1;
  EXPECT_EQ(texto_descripcion_elemento(ej), "unidad ");
  funcion* f = d.calculo({});
  f->tipo = TIPO_FUNCION;
  f->param1 = FUNCION_Y_DE_X;
  f->expresion = "x*x";
  // A graph is described by the text of the function it draws, so the formula appears in place of
  // a kind name.
  elem* gr = d.anadir(TIPO_REPRESENTACION_FUNCION, f, ej);
  EXPECT_EQ(texto_descripcion_elemento(gr), "y = x\xC2\xB7x ");
  EXPECT_EQ(texto_descripcion_elemento(d.anadir(TIPO_TABLA)), "tabla ");
  g_texto_nombre_clase = [](int palabra) {
    return palabra == 0 ? std::string("point") : std::string();
  };
  EXPECT_EQ(texto_descripcion_elemento(p), "point P");
  g_texto_nombre_clase = nullptr;
}

// Building the text also places the two coordinate elements, which is why their positions are
// checked after the call. The recording canvas measures 7 per character: x starts after "(" at 10
// + 7 = 17, and y after the four characters "1.5;" at 17 + 28 = 45.
TEST(Textos, CoordenadasYAnchos) {
  documento_de_prueba d;
  auto* c = d.anadir<coordenadas>(TIPO_COORDENADAS_PUNTO, d.punto());
  c->fuente = new tFont{"Arial", 0, 12};
  c->x2 = 10;
  c->y2 = 20;
  c->decimales = 1;
  c->coord_x->x1 = 1.5;
  c->coord_y->x1 = -2;
  LienzoGrabador g;
  EXPECT_EQ(texto_coordenadas(g, c), "(1.5;-2.0)");
  EXPECT_EQ(c->coord_x->x2, 10 + 7);
  EXPECT_EQ(c->coord_y->x2, 17 + 7 * 4);
  EXPECT_EQ(c->coord_y->y2, 20);
  EXPECT_EQ(g.fuente.nombre, "Arial");
  EXPECT_EQ(g.fuente.tamano, 12);
  auto* n = d.anadir<nombre>(TIPO_NOMBRE, c);
  n->texto = "P =";
  c->etiqueta = n;
  c->coord_x->x1 = NaN;
  // The label goes in front with its equals sign kept, unlike in descriptions, and so x now starts
  // four characters in, after "P =(".
  EXPECT_EQ(texto_coordenadas(g, c), "P =(no existente;-2.0)");
  EXPECT_EQ(c->coord_x->x2, 10 + 7 * 4);
  EXPECT_EQ(ancho_nombre_etiqueta(g, c->coord_y), 7 * 1);
  EXPECT_EQ(ancho_nombre_etiqueta(g, d.punto()), 0);
}

TEST(Textos, ClasesDeCurva) {
  const std::pair<int32_t, int> casos[] = {
      {TIPO_RECTA_DOS_PUNTOS, 1},
      {TIPO_SEMIRECTA_DOS_PUNTOS, 1},
      {TIPO_SEGMENTO, 1},
      {TIPO_POLIGONO, 1},
      {TIPO_CIRCUNF_CENTRO_PUNTO, 1},
      {TIPO_ARCO_TRES_PUNTOS, 1},
      {TIPO_LUGAR_GEOMETRICO, 1},
      {TIPO_EJES, 1},
      {TIPO_CONICA_CINCO_PUNTOS, 1},
      {TIPO_PUNTO_LIBRE, 0},
      {TIPO_TEXTO, 0},
      {TIPO_ANGULO, 0},
  };
  for (auto [t, r] : casos) {
    // Setting the type alone is enough, as the answer does not depend on geometry or parents.
    elem e;
    e.tipo = t;
    EXPECT_EQ(es_curva(&e), r) << t;
  }
  EXPECT_EQ(es_curva(nullptr), 0);
}

TEST(Textos, NombresBrevesDeTipo) {
  const std::pair<int32_t, const char*> casos[] = {
      {TIPO_PUNTO_MEDIO, "punto"},
      {TIPO_BISECTRIZ, "recta"},
      {TIPO_SEMIRECTA_POR_PUNTO, "semirecta"},
      {TIPO_LADO_POLIGONO, "lado"},
      {TIPO_CIRCUNF_RADIO_CENTRO, "circunferencia"},
      {TIPO_PENDIENTE, "número"},
      {TIPO_PARAMETRO, "número"},
      {TIPO_EJE_Y, "eje y"},
      {TIPO_COORDENADA_X, "coordenada x o r"},
      {TIPO_ECUACION_CONICA, "ecuación"},
      {TIPO_COMPROBADOR_ALINEACION, "propiedad"},
      {TIPO_INTERSECCION, "intersección"},
      {TIPO_CUADRICULA, "cuadrícula"},
      {TIPO_PUNTO_EN_CUADRICULA, "punto"},
      {TIPO_FUNCION, "función"},
      {TIPO_REPRESENTACION_FUNCION, "Representación de función"},
      {TIPO_BOTON_OCULTAR_VER, "botón"},
      {TIPO_BITMAP, "bitmap"},
      {-1, ""},
      {NUM_TIPOS, ""},
  };
  for (auto [t, r] : casos) EXPECT_EQ(texto_nombre_breve_tipo(t), r) << t;
  // Guards the completeness of the names: a type added below NUM_TIPOS without one fails here.
  for (int t = 0; t < NUM_TIPOS; ++t) EXPECT_FALSE(texto_nombre_breve_tipo(t).empty()) << t;
  EXPECT_EQ(texto_palabra_unidad(), "unidad");
  g_texto_nombre_breve_tipo = [](int) { return std::string("x"); };
  EXPECT_EQ(texto_nombre_breve_tipo(TIPO_BITMAP), "x");
  g_texto_nombre_breve_tipo = nullptr;
}

}  // namespace
