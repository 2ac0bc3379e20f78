// Texts and number formats of elements: tick steps, numbers, descriptions, expressions, units.
#include "view/textos.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "model/calculo.h"
#include "model/documento.h"
#include "model/enganches.h"
#include "model/expresiones.h"
#include "platform/lienzo.h"
#include "view/fuentes.h"

double paso_marcas(double s) {
  if (!(s > 0.0) || !std::isfinite(s)) return 0.0;
  const double x = 60.0 / s;
  if (!std::isfinite(x) || x <= 0.0) return 0.0;
  double e = std::floor(std::log10(x));
  double d = std::trunc(x / std::pow(10.0, e));
  // log10 rounds up to a whole power just below one; the leading digit is then one place lower.
  if (d == 0.0) {
    e -= 1.0;
    d = std::trunc(x / std::pow(10.0, e));
  }
  const double m = d == 1.0 ? 1.0 : (d >= 2.0 && d <= 4.0) ? 2.0 : 5.0;
  const double paso = m * std::pow(10.0, e);
  return std::isfinite(paso) && paso > 0.0 ? paso : 0.0;
}

int32_t tipo_medida(const elem* e) {
  if (!e) return MEDIDA_NINGUNA;
  if (e->tipo >= TIPO_DISTANCIA_PUNTO_PUNTO && e->tipo <= TIPO_PERIMETRO_POLIGONO)
    return MEDIDA_LONGITUD;
  if (e->tipo == TIPO_AREA_CIRCUNF || e->tipo == TIPO_AREA_POLIGONO) return MEDIDA_AREA;
  if (e->tipo == TIPO_VALOR_ANGULO) return MEDIDA_ANGULO;
  if (e->tipo != TIPO_CALCULO) return MEDIDA_NINGUNA;
  const unimed u = unidad_de_funcion(e, unimed{});
  if (u.tipo == UNIMED_LONGITUD && u.potencia == 1) return MEDIDA_LONGITUD;
  if (u.tipo == UNIMED_LONGITUD && u.potencia == 2) return MEDIDA_AREA;
  if (u.tipo == UNIMED_ANGULO && u.potencia == 1) return MEDIDA_ANGULO;
  return MEDIDA_NINGUNA;
}

void actualizar_tipos_medida(elem* primero) {
  for (elem* e = primero; e; e = e->siguiente)
    if (clase_de(e) == CLASE_NUMERO) e->medida = tipo_medida(e);
}

// ---- Number formats ----

char g_separador_decimal = '.';

namespace {

// |v| to 15 significant digits: d1 d2 ... d15 with v = d1.d2...d15 x 10^exponente.
struct digitos15 {
  std::string d;
  int exponente = 0;
};

digitos15 quince_digitos(double a) {
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.14e", std::fabs(a));
  digitos15 r;
  r.d.push_back(buf[0]);
  r.d.append(buf + 2, 14);
  r.exponente = std::atoi(std::strchr(buf, 'e') + 1);
  return r;
}

// Adds one to the last digit of a digit string, carrying into a new leading digit.
void sumar_uno(std::string& r) {
  for (size_t i = r.size(); i-- > 0;) {
    if (r[i] < '9') {
      ++r[i];
      return;
    }
    r[i] = '0';
  }
  r.insert(r.begin(), '1');
}

bool hay_cifra(const std::string& r) { return r.find_first_not_of('0') != std::string::npos; }

// Scientific form with k significant digits, rounded half away from zero on the 15 digits;
// trailing zeros dropped when quitar_ceros.
std::string cientifico(double v, int k, bool quitar_ceros) {
  digitos15 q = quince_digitos(v);
  std::string r = q.d.substr(0, size_t(k));
  if (k < 15 && q.d[size_t(k)] >= '5') sumar_uno(r);
  if (r.size() > size_t(k)) {
    r.pop_back();
    ++q.exponente;
  }
  if (!hay_cifra(r)) q.exponente = 0;
  std::string m(1, r[0]);
  std::string resto = r.substr(1);
  if (quitar_ceros) {
    while (!resto.empty() && resto.back() == '0') resto.pop_back();
  }
  if (!resto.empty()) m += g_separador_decimal + resto;
  std::string s = (v < 0 && hay_cifra(r)) ? "-" : "";
  return s + m + "E" + std::to_string(q.exponente);
}

}  // namespace

std::string formato_fijo(double v, int decimales) {
  if (!std::isfinite(v)) return texto_mensaje(1092);
  const int n = std::clamp(decimales, 0, MAX_DECIMALES);
  const digitos15 q = quince_digitos(v);
  if (q.exponente >= 15) return cientifico(v, 15, true);
  // Digits kept: those from 10^exponente down to 10^-n.
  const int guardar = q.exponente + 1 + n;
  std::string r;
  if (guardar <= 0) {
    r.assign(1, guardar == 0 && q.d[0] >= '5' ? '1' : '0');
  } else if (guardar >= 15) {
    r = q.d;
    r.append(size_t(guardar - 15), '0');
  } else {
    r = q.d.substr(0, size_t(guardar));
    if (q.d[size_t(guardar)] >= '5') sumar_uno(r);
  }
  while (r.size() > size_t(n) + 1 && r[0] == '0') r.erase(r.begin());
  while (r.size() < size_t(n) + 1) r.insert(r.begin(), '0');
  std::string s = (v < 0 && hay_cifra(r)) ? "-" : "";
  s += r.substr(0, r.size() - size_t(n));
  if (n > 0) s += g_separador_decimal + r.substr(r.size() - size_t(n));
  return s;
}

std::string formato_cientifico_breve(double v) {
  if (!std::isfinite(v)) return texto_mensaje(1092);
  return cientifico(v, 2, false);
}

std::string formato_general(double v) {
  if (!std::isfinite(v)) return texto_mensaje(1092);
  if (v == 0) return "0";
  const digitos15 q = quince_digitos(v);
  if (q.exponente >= 15 || std::fabs(v) < 0.00001) return cientifico(v, 15, true);
  std::string d = q.d;
  while (d.size() > 1 && d.back() == '0') d.pop_back();
  std::string s = v < 0 ? "-" : "";
  if (q.exponente >= 0) {
    const size_t entera = size_t(q.exponente) + 1;
    if (d.size() <= entera) return s + d + std::string(entera - d.size(), '0');
    return s + d.substr(0, entera) + g_separador_decimal + d.substr(entera);
  }
  return s + "0" + g_separador_decimal + std::string(size_t(-q.exponente - 1), '0') + d;
}

std::string texto_valor(double v, int decimales) {
  if (!std::isfinite(v)) return texto_mensaje(1092);
  return std::fabs(v) <= 1e7 ? formato_fijo(v, decimales) : formato_cientifico_breve(v);
}

// ---- Element texts ----

std::string recortar(const std::string& t) {
  size_t a = 0, b = t.size();
  while (a < b && static_cast<unsigned char>(t[a]) <= ' ') ++a;
  while (b > a && static_cast<unsigned char>(t[b - 1]) <= ' ') --b;
  return t.substr(a, b - a);
}

std::string texto_numero(int decimales, double v) {
  std::string s = texto_valor(v, decimales);
  // A small negative value that rounds to zero keeps its sign.
  if (std::isfinite(v) && v < 0 && (s.empty() || s[0] != '-')) s = "-" + s;
  return s;
}

std::string texto_coordenadas(Lienzo& c, coordenadas* e) {
  if (!e) return {};
  elem* x = e->coord_x;
  elem* y = e->coord_y;
  const std::string tx = x ? texto_valor(x->x1, e->decimales) : std::string{};
  const std::string ty = y ? texto_valor(y->x1, e->decimales) : std::string{};
  if (e->fuente) aplicar_tfont(c.fuente, *e->fuente);
  ajustar_fuente_pantalla(c.fuente);
  const std::string cabeza = (e->etiqueta ? e->etiqueta->texto : std::string{}) + "(";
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

std::string texto_sin_igual(const std::string& t) {
  std::string s = recortar(t);
  if (!s.empty() && s.back() == '=') {
    s.pop_back();
    s = recortar(s);
  }
  return s;
}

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

std::string texto_expresion(const funcion* f) {
  if (!f) return {};
  std::string s = f->expresion;
  quitar_espacios(s);
  const size_t n = s.size();
  std::vector<int> marca(n, -1);
  // Only the first 22 operands have a letter.
  const int64_t medidas =
      std::min<int64_t>({f->num_medidas, int64_t(f->operandos.size()), int64_t(MAX_LETRAS_MEDIDA)});
  for (int64_t k = 0; k < medidas; ++k) {
    const elem* o = f->operandos[size_t(k)];
    if (!o || !o->etiqueta) continue;
    const char letra = LETRAS_MEDIDA[size_t(k)];
    for (size_t i = 0; i < n; ++i) {
      if (std::toupper(static_cast<unsigned char>(s[i])) != letra) continue;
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

int ancho_nombre_etiqueta(Lienzo& c, const elem* e) {
  if (!e) return 0;
  const elem* dueno = e;
  if ((e->tipo == TIPO_COORDENADA_X || e->tipo == TIPO_COORDENADA_Y) && e->padre2)
    dueno = e->padre2;
  if (!dueno->etiqueta) return 0;
  return c.TextWidth(texto_sin_igual(dueno->etiqueta->texto));
}

std::string insertar_texto(const std::string& t, const std::string& insertado, int posicion) {
  const size_t caracteres = std::max(posicion, 0);
  const size_t en = primeros_caracteres(t, caracteres).size();
  return t.substr(0, en) + insertado + t.substr(en);
}

std::string texto_unidad(const elem* e) {
  if (!e || e->tipo == TIPO_COORDENADA_X || e->tipo == TIPO_COORDENADA_Y) return {};
  static const Documento_zolt sin_documento{};
  const Documento_zolt& d = g_doc_actual ? *g_doc_actual : sin_documento;
  static const char* const LONGITUD[] = {"mm", "cm", "m", "km"};
  static const char* const AREA[] = {"mm\xC2\xB2", "cm\xC2\xB2", "m\xC2\xB2", "km\xC2\xB2"};
  static const char* const ANGULO[] = {"rd", "\xC2\xB0", "gr"};
  switch (e->medida) {
    case MEDIDA_LONGITUD:
      return d.unidad_longitud >= 0 && d.unidad_longitud < 4 ? LONGITUD[d.unidad_longitud] : "";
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

int es_entero(const std::string& t) {
  const std::string s = recortar(t);
  const size_t i = !s.empty() && s[0] == '-' ? 1 : 0;
  const size_t cifras = s.size() - i;
  // An int32 has at most 10 digits; "-0" and leading zeros do not write back as themselves.
  if (cifras == 0 || cifras > 10) return 0;
  for (size_t k = i; k < s.size(); ++k)
    if (s[k] < '0' || s[k] > '9') return 0;
  if (s[i] == '0' && (cifras > 1 || i == 1)) return 0;
  const long long v = std::stoll(s);
  return v >= INT32_MIN && v <= INT32_MAX;
}

int hay_linea_no_vacia(const std::vector<std::string>& lineas) {
  for (const std::string& l : lineas)
    if (!recortar(l).empty()) return 1;
  return 0;
}
