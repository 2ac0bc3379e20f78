// Texts of elements: descriptions, expressions, units, coordinates and small text helpers.
#include "view/textos.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>

#include "model/calculo.h"
#include "model/documento.h"
#include "model/enganches.h"
#include "model/expresiones.h"
#include "platform/lienzo.h"
#include "view/fuentes.h"

// Bytes are compared as unsigned, so UTF-8 bytes from 0x80 up are not taken for blanks; control
// characters below the space are trimmed too. A text of blanks alone comes back empty.
std::string recortar(const std::string& t) {
  size_t a = 0, b = t.size();
  while (a < b && static_cast<unsigned char>(t[a]) <= ' ') ++a;
  while (b > a && static_cast<unsigned char>(t[b - 1]) <= ' ') --b;
  return t.substr(a, b - a);
}

std::string entre_blancos(const std::string& t) {
  std::string r;
  r.reserve(t.size() + 2);
  r += ' ';
  r += t;
  r += ' ';
  return r;
}

// Besides building the text, this sets the canvas font and writes the positions of the two
// coordinate numbers, so e is not const. With label "P" and values shown as 1 and 2 the result is
// "P(1;2)"; a missing coordinate leaves its place empty.
std::string texto_coordenadas(Lienzo& c, coordenadas* e) {
  if (!e) return {};
  elem* x = e->coord_x;
  elem* y = e->coord_y;
  const std::string tx = x ? texto_valor(x->x1, e->decimales) : std::string{};
  const std::string ty = y ? texto_valor(y->x1, e->decimales) : std::string{};
  // The font must be set before the TextWidth calls below, which measure with it.
  if (e->fuente) aplicar_tfont(c.fuente, *e->fuente);
  ajustar_fuente_pantalla(c.fuente);
  const std::string cabeza = (e->etiqueta ? e->etiqueta->texto : std::string{}) + "(";
  // The x number starts after the label and "(", the y number after the x text and ";". Without an
  // x number, y keeps its old position.
  if (x) {
    x->x2 = e->x2 + c.TextWidth(cabeza);
    x->y2 = e->y2;
    if (y) {
      y->x2 = x->x2 + c.TextWidth(tx + ";");
      y->y2 = e->y2;
    }
  }
  return cabeza + tx + ";" + ty + ")";
}

// Removes at most one final '=', with the blanks on both sides of it: "a = " gives "a", but "a=="
// gives "a=".
std::string texto_sin_igual(const std::string& t) {
  std::string s = recortar(t);
  if (!s.empty() && s.back() == '=') {
    s.pop_back();
    s = recortar(s);
  }
  return s;
}

// The blank after the type stays even when there is no name, so the result may end in one.
std::string texto_descripcion_elemento(const elem* e) {
  if (!e) return {};
  const std::string nombre = e->etiqueta ? texto_sin_igual(e->etiqueta->texto) : std::string{};
  std::string tipo;
  if (e->tipo == TIPO_EJES && static_cast<const ejes*>(e)->marca_senalada) {
    tipo = texto_palabra_unidad();
  } else if (e->tipo == TIPO_REPRESENTACION_FUNCION && e->padre1 &&
             e->padre1->tipo == TIPO_FUNCION) {
    tipo = texto_funcion(static_cast<const funcion*>(e->padre1));
  } else {
    tipo = texto_nombre_breve_tipo(e->tipo);
  }
  return tipo + " " + nombre;
}

// The prefix follows the kind in param1; a kind not listed gives the bare expression.
std::string texto_funcion(const funcion* f) {
  if (!f) return {};
  const char* prefijo = "";
  switch (f->param1) {
    case FUNCION_Y_DE_X: prefijo = "y = "; break;
    case FUNCION_X_DE_Y: prefijo = "x = "; break;
    case FUNCION_R_DE_W: prefijo = "r = "; break;
    case FUNCION_W_DE_R: prefijo = "w = "; break;
    default: break;
  }
  return prefijo + texto_expresion(f);
}

// Gives the variable on the right-hand side of the prefix that texto_funcion writes.
std::string variable_funcion(const funcion* f) {
  if (!f) return {};
  switch (f->param1) {
    case FUNCION_Y_DE_X: return "x";
    case FUNCION_X_DE_Y: return "y";
    case FUNCION_R_DE_W: return "w";
    case FUNCION_W_DE_R: return "r";
    default: return {};
  }
}

namespace {

bool es_operador(char c) {
  return c == '+' || c == '-' || c == '*' || c == '/' || c == '^' || c == '(' || c == ')';
}

}  // namespace

// Works in two passes: the first marks which characters stand for an operand, the second writes
// the names in their place. A name already written is thus never searched for letters itself. If
// the first letter is A and its operand is labelled "r =", "2*a+1" becomes "2·r+1".
std::string texto_expresion(const funcion* f) {
  if (!f) return {};
  std::string s = f->expresion;
  quitar_espacios(s);
  const size_t n = s.size();
  // One entry per byte of s: the index of the operand it stands for, or -1 to copy the byte as it
  // is.
  std::vector<int> marca(n, -1);
  // Only the first 22 operands have a letter.
  const int64_t medidas =
      std::min<int64_t>({f->num_medidas, int64_t(f->operandos.size()), int64_t(MAX_LETRAS_MEDIDA)});
  for (int64_t k = 0; k < medidas; ++k) {
    const elem* o = f->operandos[size_t(k)];
    // An operand without a label keeps its letter in the text. The second pass relies on this
    // check when it reads etiqueta.
    if (!o || !o->etiqueta) continue;
    const char letra = LETRAS_MEDIDA[size_t(k)];
    for (size_t i = 0; i < n; ++i) {
      if (std::toupper(static_cast<unsigned char>(s[i])) != letra) continue;
      // A letter counts only when it stands alone between operators, parentheses or the ends of
      // the text. This leaves the letters inside a function name such as "tan" untouched; a digit
      // is no operator, so the letter in "2a" stays as well.
      const bool antes = i == 0 || es_operador(s[i - 1]);
      const bool despues = i + 1 == n || es_operador(s[i + 1]);
      if (antes && despues) marca[i] = int(k);
    }
  }
  std::string r;
  for (size_t i = 0; i < n; ++i) {
    if (marca[i] < 0) {
      r += s[i];
    } else {
      r += texto_sin_igual(f->operandos[size_t(marca[i])]->etiqueta->texto);
    }
  }
  return poner_punto_producto(r);
}

// Replaces each '*' with the two UTF-8 bytes of the middle dot. Going byte by byte is enough,
// because '*' never occurs inside a multibyte UTF-8 character.
std::string poner_punto_producto(const std::string& t) {
  std::string r;
  for (char c : t) {
    if (c == '*') {
      r += "\xC2\xB7";
    } else {
      r += c;
    }
  }
  return r;
}

// A coordinate number is measured by the label of its padre2 when it has one, otherwise by its
// own. No label gives width 0.
int ancho_nombre_etiqueta(Lienzo& c, const elem* e) {
  if (!e) return 0;
  const elem* dueno = e;
  if ((e->tipo == TIPO_COORDENADA_X || e->tipo == TIPO_COORDENADA_Y) && e->padre2)
    dueno = e->padre2;
  if (!dueno->etiqueta) return 0;
  return c.TextWidth(texto_sin_igual(dueno->etiqueta->texto));
}

// The position counts characters, while substr needs bytes, so the byte length of the leading
// characters gives the cut. A negative position inserts at the start.
std::string insertar_texto(const std::string& t, const std::string& insertado, int posicion) {
  const size_t caracteres = std::max(posicion, 0);
  const size_t en = primeros_caracteres(t, caracteres).size();
  return t.substr(0, en) + insertado + t.substr(en);
}

std::string texto_unidad(const elem* e) {
  if (!e || e->tipo == TIPO_COORDENADA_X || e->tipo == TIPO_COORDENADA_Y) return {};
  // Stands in when no document is open, so the units then come from the default values of
  // Documento_zolt.
  static const Documento_zolt sin_documento{};
  const Documento_zolt& d = g_doc_actual ? *g_doc_actual : sin_documento;
  static const char* const LONGITUD[] = {"mm", "cm", "m", "km"};
  static const char* const AREA[] = {"mm\xC2\xB2", "cm\xC2\xB2", "m\xC2\xB2", "km\xC2\xB2"};
  static const char* const ANGULO[] = {"rd", "\xC2\xB0", "gr"};
  switch (e->medida) {
    case MEDIDA_LONGITUD:
      return d.unidad_longitud >= 0 && d.unidad_longitud < 4 ? LONGITUD[d.unidad_longitud] : "";
    // Areas share the index of the length unit, so both tables must keep the same order: index 1
    // gives cm for a length and cm² for an area. An index outside the table gives no unit.
    case MEDIDA_AREA:
      return d.unidad_longitud >= 0 && d.unidad_longitud < 4 ? AREA[d.unidad_longitud] : "";
    case MEDIDA_ANGULO:
      return d.unidad_angulo >= 0 && d.unidad_angulo < 3 ? ANGULO[d.unidad_angulo] : "";
    default: return {};
  }
}

int es_curva(const elem* e) {
  switch (clase_de(e)) {
    case CLASE_RECTA:
    case CLASE_SEMIRECTA:
    case CLASE_SEGMENTO:
    case CLASE_POLIGONO:
    case CLASE_CIRCUNFERENCIA:
    case CLASE_ARCO:
    case CLASE_LUGAR_GEOMETRICO:
    case CLASE_EJES:
    case CLASE_CONICA: return 1;
    default: return 0;
  }
}

// Accepts only the plain decimal form of an int32, apart from blanks around it: "-5" and "0" pass,
// while "+5", "05" and "-0" do not.
int es_entero(const std::string& t) {
  const std::string s = recortar(t);
  const size_t i = !s.empty() && s[0] == '-' ? 1 : 0;
  const size_t cifras = s.size() - i;
  // An int32 has at most 10 digits; "-0" and leading zeros do not write back as themselves.
  if (cifras == 0 || cifras > 10) return 0;
  for (size_t k = i; k < s.size(); ++k)
    if (s[k] < '0' || s[k] > '9') return 0;
  if (s[i] == '0' && (cifras > 1 || i == 1)) return 0;
  // With at most ten digits stoll cannot overflow; the range test then rejects values such as
  // 2147483648.
  const long long v = std::stoll(s);
  return v >= INT32_MIN && v <= INT32_MAX;
}

// A line holding only blanks counts as empty.
int hay_linea_no_vacia(const std::vector<std::string>& lineas) {
  for (const std::string& l : lineas)
    if (!recortar(l).empty()) return 1;
  return 0;
}

// Unlike texto_descripcion_elemento, this leaves no blank at the end when there is no label.
std::string texto_elemento_lista(const elem* e) {
  if (!e) return {};
  const std::string tipo = texto_nombre_tipo(e->tipo);
  if (e->tipo == TIPO_REPRESENTACION_FUNCION && e->padre1 && e->padre1->tipo == TIPO_FUNCION)
    return tipo + " " + texto_funcion(static_cast<const funcion*>(e->padre1));
  if (!e->etiqueta) return tipo;
  return tipo + " " + texto_sin_igual(e->etiqueta->texto);
}

namespace {

// The caller must pass a non-null element; one without a label is shown as "_".
std::string nombre_en_lista(const elem* e, bool sin_igual) {
  if (!e->etiqueta) return "_";
  return sin_igual ? texto_sin_igual(e->etiqueta->texto) : e->etiqueta->texto;
}

// A count read from a file is kept within its array.
template <typename V>
std::string nombres_de(const V& v, int64_t n, bool sin_igual) {
  std::string r;
  const auto hasta = static_cast<size_t>(std::clamp<int64_t>(n, 0, int64_t(std::size(v))));
  for (size_t i = 0; i < hasta; ++i) {
    // Null entries are skipped without leaving a gap: A, null, B gives "A,B".
    if (!v[i]) continue;
    // The comma depends on the text so far, not on the index, so skipped entries or empty names at
    // the start add none.
    if (!r.empty()) r += ",";
    r += nombre_en_lista(v[i], sin_igual);
  }
  return r;
}

}  // namespace

std::string texto_padres_lista(const elem* e) {
  if (!e) return {};
  switch (e->tipo) {
    case TIPO_POLIGONO: {
      const auto* p = static_cast<const poligono*>(e);
      // The vertices are stored as padre1 of each side, so they are gathered into a list that
      // nombres_de can take.
      std::vector<const elem*> vertices;
      const auto n = static_cast<size_t>(
          std::clamp<int64_t>(p->num_vertices, 0, int64_t(p->lados.size())));
      for (size_t i = 0; i < n; ++i) vertices.push_back(p->lados[i].padre1);
      return nombres_de(vertices, int64_t(vertices.size()), false);
    }
    case TIPO_CALCULO:
    case TIPO_FUNCION: {
      const auto* f = static_cast<const funcion*>(e);
      return nombres_de(f->operandos, f->num_operandos, true);
    }
    case TIPO_TABLA: {
      const auto* t = static_cast<const tabla*>(e);
      return nombres_de(t->columnas, t->num_columnas, true);
    }
    case TIPO_TEXTO: {
      const auto* t = static_cast<const texto*>(e);
      if (t->lineas.empty()) return "_";
      // Only the first line is shown, with "..." when more follow.
      return t->lineas.size() > 1 ? t->lineas[0] + "..." : t->lineas[0];
    }
    case TIPO_CONICA_CINCO_PUNTOS: {
      const auto* c = static_cast<const conica*>(e);
      return nombres_de(c->puntos, int64_t(c->puntos.size()), false);
    }
    case TIPO_BOTON_OCULTAR_VER: {
      const auto* b = static_cast<const boton*>(e);
      return nombres_de(b->elementos, b->num_elementos, true);
    }
    default: {
      // Unused parents are null and drop out in nombres_de, so an element without parents gives an
      // empty text.
      const elem* padres[] = {e->padre1, e->padre2, e->padre3};
      return nombres_de(padres, 3, false);
    }
  }
}
