// The options file: magic, version, the language name, then every option in a fixed order.
#include "model/opciones.h"

#include <cmath>
#include <cstring>

#include "model/archivo.h"
#include "model/codificacion.h"
#include "model/flujo.h"
#include "model/plano.h"

namespace {

// Turns an options record into bytes and back, and moves its values between that record, the
// form's data, some globals and a document. Reading checks the header, then fills a fresh record
// field by field and hands it over only at the end. The bytes carry no field tags, so
// leer_opciones and escribir_opciones must keep the same order and widths: a field added to one
// alone shifts everything after it. The two por_cada_ templates list each pair of fields once, and
// the lambda they are given decides which side is written.
constexpr char MAGIA[4] = {'Z', 'O', 'L', 'T'};
constexpr TColor MAX_COLOR = 0xFFFFFF;
constexpr int32_t MAX_LADO_VENTANA = 32767;

bool es_bandera(int32_t v) { return v == 0 || v == 1; }
bool es_color(TColor c) { return c >= 0 && c <= MAX_COLOR; }
// Both limits are included; a NaN or an infinity fails whatever they are.
bool entre(double v, double a, double b) { return std::isfinite(v) && v >= a && v <= b; }

// One field in the order of the file; each reader keeps the default when the value is out of
// range or the file has ended.
class lector_opciones {
 public:
  explicit lector_opciones(lector_binario& r) : r_(r) {}

  // The value goes through a local, so one out of range is still consumed and the next field
  // starts at its right place. A stored decimales of 9 is read and dropped, the default stays, and
  // puntos_lugar is then read from its own bytes.
  void entero(int32_t& campo, int32_t minimo, int32_t maximo) {
    int32_t v = 0;
    if (r_.leer_int32(v) && v >= minimo && v <= maximo) campo = v;
  }
  void bandera(int32_t& campo) { entero(campo, 0, 1); }
  // Binding to an int32_t reference compiles only while TColor is that same type.
  void color(TColor& campo) { entero(campo, 0, MAX_COLOR); }
  void real(double& campo, double minimo, double maximo) {
    double v = 0;
    if (r_.leer_double(v) && entre(v, minimo, maximo)) campo = v;
  }
  // A font is taken piece by piece: a bad colour or size keeps its default while the name and the
  // style flags still come from the file. If LeerFuente fails, the whole font keeps its defaults.
  void fuente(tFont& campo) {
    tFont f;
    if (!LeerFuente(r_, f)) return;
    campo.nombre = f.nombre;
    if (es_color(f.color)) campo.color = f.color;
    if (f.tamano >= 1 && f.tamano <= 1000) campo.tamano = f.tamano;
    campo.negrita = f.negrita;
    campo.cursiva = f.cursiva;
    campo.subrayado = f.subrayado;
    campo.tachado = f.tachado;
  }

 private:
  // Borrowed, not owned: the position is shared with the caller, who has already read the language
  // name through the same reader.
  lector_binario& r_;
};

bool fuente_en_rango(const tFont& f) {
  return es_color(f.color) && f.tamano >= 1 && f.tamano <= 1000 && es_bandera(f.negrita) &&
         es_bandera(f.cursiva) && es_bandera(f.subrayado) && es_bandera(f.tachado);
}

// Angles have three styles, the other kinds four.
int32_t max_estilo(int clase) { return clase == CLASE_ANGULO ? 3 : 4; }

}  // namespace

// Looks at the header alone, so 1 says nothing about the fields after it. The comparison of the
// magic runs only once leer_bytes has succeeded.
int comprobar_opciones(std::span<const uint8_t> datos) {
  lector_binario r(datos);
  std::span<const uint8_t> magia;
  int32_t version = 0;
  return r.leer_bytes(sizeof MAGIA, magia) && std::memcmp(magia.data(), MAGIA, sizeof MAGIA) == 0 &&
                 r.leer_int32(version) && version == VERSION_OPCIONES
             ? 1
             : 0;
}

int leer_opciones(std::span<const uint8_t> datos, opciones& salida) {
  if (!comprobar_opciones(datos)) return 0;
  // Skips the 4 bytes of the magic and the 4 of the version; the check above ensures that those 8
  // exist.
  lector_binario r(datos.subspan(8));
  int32_t n = -1;
  opciones o;
  // The length is bounded before it is used to read. This is the last point that can fail, and
  // salida is still untouched.
  if (!r.leer_int32(n) || n < 0 || n > MAX_BYTES_NOMBRE_IDIOMA || !r.leer_texto(n, o.nombre_idioma))
    return 0;

  // From here a short or damaged file no longer gives 0: the fields that cannot be read keep their
  // defaults and the result is 1.
  lector_opciones l(r);
  l.entero(o.ventana_izq, -MAX_LADO_VENTANA, MAX_LADO_VENTANA);
  l.entero(o.ventana_arriba, -MAX_LADO_VENTANA, MAX_LADO_VENTANA);
  // Height stands before width, as in escribir_opciones. Swapped in one of them, both would still
  // pass their range and load exchanged.
  l.entero(o.ventana_alto, 1, MAX_LADO_VENTANA);
  l.entero(o.ventana_ancho, 1, MAX_LADO_VENTANA);
  l.entero(o.ventana_estado, 0, 2);
  l.color(o.color_fondo);
  l.color(o.color_seleccion);
  l.color(o.color_ocultos);
  l.real(o.tamano_plano, 1000.0, 100000.0);
  l.bandera(o.ver_barra_botones);
  l.bandera(o.ver_barra_edicion);
  l.bandera(o.ver_barra_estado);
  l.bandera(o.pantalla_completa);
  l.bandera(o.ver_ocultos);
  l.fuente(o.fuente_textos);
  l.fuente(o.fuente_nombres);
  l.fuente(o.fuente_numeros);
  l.fuente(o.fuente_mensajes);
  l.fuente(o.fuente_lista);
  l.color(o.color_fondo_lista);
  l.real(o.factor_marca_angulo, 0.0, 1.0);
  l.entero(o.distancia_deteccion, 2, 20);
  l.entero(o.distancia_nombre, 20, 100);
  l.bandera(o.adaptar_color_mensaje);
  l.entero(o.unidad_longitud, 0, 3);
  l.entero(o.unidad_angulo, 0, 2);
  l.entero(o.pixels_por_unidad, 1, 1000);
  l.entero(o.sistema_coordenadas, 0, 1);
  l.entero(o.decimales, 0, 8);
  l.entero(o.puntos_lugar, 10, 10000);
  l.bandera(o.ocultar_intermedios);
  for (TColor& c : o.colores) l.color(c);
  // All the styles follow all the colours. The position selects the class and so the limit: a
  // stored 4 is kept for most classes, but for CLASE_ANGULO it is dropped and the default stays.
  for (size_t i = 0; i < o.estilos.size(); ++i)
    l.entero(o.estilos[i], 1, max_estilo(CLASES_OPCIONES[i]));
  salida = std::move(o);
  return 1;
}

// Repeats by hand the limits that leer_opciones applies, so a limit must change in both places;
// otherwise a record accepted here could lose a value to its default when read back. The name is
// measured in the file's encoding, whose byte count may differ from that of the string in memory.
bool opciones_en_rango(const opciones& o) {
  bool bien = texto_para_archivo(o.nombre_idioma).size() <= size_t(MAX_BYTES_NOMBRE_IDIOMA) &&
              o.ventana_izq >= -MAX_LADO_VENTANA && o.ventana_izq <= MAX_LADO_VENTANA &&
              o.ventana_arriba >= -MAX_LADO_VENTANA && o.ventana_arriba <= MAX_LADO_VENTANA &&
              o.ventana_alto >= 1 && o.ventana_alto <= MAX_LADO_VENTANA && o.ventana_ancho >= 1 &&
              o.ventana_ancho <= MAX_LADO_VENTANA && o.ventana_estado >= 0 &&
              o.ventana_estado <= 2 && es_color(o.color_fondo) && es_color(o.color_seleccion) &&
              es_color(o.color_ocultos) && entre(o.tamano_plano, 1000.0, 100000.0) &&
              es_bandera(o.ver_barra_botones) && es_bandera(o.ver_barra_edicion) &&
              es_bandera(o.ver_barra_estado) && es_bandera(o.pantalla_completa) &&
              es_bandera(o.ver_ocultos) && fuente_en_rango(o.fuente_textos) &&
              fuente_en_rango(o.fuente_nombres) && fuente_en_rango(o.fuente_numeros) &&
              fuente_en_rango(o.fuente_mensajes) && fuente_en_rango(o.fuente_lista) &&
              es_color(o.color_fondo_lista) && entre(o.factor_marca_angulo, 0.0, 1.0) &&
              o.distancia_deteccion >= 2 && o.distancia_deteccion <= 20 &&
              o.distancia_nombre >= 20 && o.distancia_nombre <= 100 &&
              es_bandera(o.adaptar_color_mensaje) && o.unidad_longitud >= 0 &&
              o.unidad_longitud <= 3 && o.unidad_angulo >= 0 && o.unidad_angulo <= 2 &&
              o.pixels_por_unidad >= 1 && o.pixels_por_unidad <= 1000 &&
              es_bandera(o.sistema_coordenadas) && o.decimales >= 0 && o.decimales <= 8 &&
              o.puntos_lugar >= 10 && o.puntos_lugar <= 10000 && es_bandera(o.ocultar_intermedios);
  // One index walks colores, estilos and CLASES_OPCIONES, so the three must stay parallel.
  for (size_t i = 0; i < o.colores.size(); ++i)
    bien = bien && es_color(o.colores[i]) && o.estilos[i] >= 1 &&
           o.estilos[i] <= max_estilo(CLASES_OPCIONES[i]);
  return bien;
}

// The name is converted first because the length written is that of the converted bytes. Its size
// is the only thing checked, before anything is written, so a 0 leaves salida as it was; the
// ranges of the other fields are left to opciones_en_rango.
int escribir_opciones(const opciones& o, std::vector<uint8_t>& salida) {
  const std::string nombre = texto_para_archivo(o.nombre_idioma);
  if (nombre.size() > size_t(MAX_BYTES_NOMBRE_IDIOMA)) return 0;
  escritor_binario w;
  w.escribir_bytes({reinterpret_cast<const uint8_t*>(MAGIA), sizeof MAGIA});
  w.escribir_int32(VERSION_OPCIONES);
  w.escribir_int32(int32_t(nombre.size()));
  w.escribir_bytes({reinterpret_cast<const uint8_t*>(nombre.data()), nombre.size()});
  for (int32_t v : {o.ventana_izq, o.ventana_arriba, o.ventana_alto, o.ventana_ancho,
                    o.ventana_estado, o.color_fondo, o.color_seleccion, o.color_ocultos})
    w.escribir_int32(v);
  // A double between runs of integers: the lists are split here to keep its place in the sequence.
  w.escribir_double(o.tamano_plano);
  for (int32_t v : {o.ver_barra_botones, o.ver_barra_edicion, o.ver_barra_estado,
                    o.pantalla_completa, o.ver_ocultos})
    w.escribir_int32(v);
  for (const tFont* f : {&o.fuente_textos, &o.fuente_nombres, &o.fuente_numeros, &o.fuente_mensajes,
                         &o.fuente_lista})
    EscribirFuente(w, *f);
  w.escribir_int32(o.color_fondo_lista);
  w.escribir_double(o.factor_marca_angulo);
  for (int32_t v : {o.distancia_deteccion, o.distancia_nombre, o.adaptar_color_mensaje,
                    o.unidad_longitud, o.unidad_angulo, o.pixels_por_unidad, o.sistema_coordenadas,
                    o.decimales, o.puntos_lugar, o.ocultar_intermedios})
    w.escribir_int32(v);
  for (TColor c : o.colores) w.escribir_int32(c);
  for (int32_t s : o.estilos) w.escribir_int32(s);
  salida = w.tomar_datos();
  return 1;
}

namespace {

// The options record's fields against the form's and the globals', one pair a call, for both
// directions.
template <class O, class F, class C>
void por_cada_campo(O& o, F& f, C&& copiar) {
  copiar(o.nombre_idioma, f.nombre_idioma);
  copiar(o.ventana_izq, f.ventana_izq);
  copiar(o.ventana_arriba, f.ventana_arriba);
  copiar(o.ventana_alto, f.ventana_alto);
  copiar(o.ventana_ancho, f.ventana_ancho);
  copiar(o.ventana_estado, f.ventana_estado);
  copiar(o.color_fondo, f.color_fondo);
  copiar(o.color_seleccion, f.color_seleccion);
  copiar(o.color_ocultos, f.color_ocultos);
  copiar(o.tamano_plano, f.tamano_plano);
  copiar(o.ver_barra_botones, f.ver_barra_botones);
  copiar(o.ver_barra_edicion, f.ver_barra_edicion);
  copiar(o.ver_barra_estado, f.ver_barra_estado);
  copiar(o.pantalla_completa, f.pantalla_completa);
  copiar(o.ver_ocultos, f.ver_ocultos);
  copiar(o.fuente_textos, f.fuente_textos);
  copiar(o.fuente_nombres, f.fuente_nombres);
  copiar(o.fuente_numeros, f.fuente_numeros);
  copiar(o.fuente_mensajes, f.fuente_mensajes);
  copiar(o.fuente_lista, f.fuente_lista);
  copiar(o.color_fondo_lista, f.color_fondo_lista);
  copiar(o.factor_marca_angulo, f.factor_marca_angulo);
  // This distance, the next one and puntos_lugar live in globals, not in the form, so copying
  // towards the form changes them for the whole program.
  copiar(o.distancia_deteccion, g_distancia_deteccion);
  copiar(o.distancia_nombre, g_distancia_nombre);
  copiar(o.adaptar_color_mensaje, f.adaptar_color_mensaje);
  copiar(o.unidad_longitud, f.unidad_longitud);
  copiar(o.unidad_angulo, f.unidad_angulo);
  copiar(o.pixels_por_unidad, f.pixels_por_unidad);
  copiar(o.sistema_coordenadas, f.sistema_coordenadas);
  copiar(o.decimales, f.decimales);
  copiar(o.puntos_lugar, g_puntos_lugar);
  copiar(o.ocultar_intermedios, f.ocultar_intermedios);
  // The record holds these by position in CLASES_OPCIONES, while the form's arrays are indexed by
  // the class code itself; entries of classes outside that list are not touched.
  for (size_t i = 0; i < CLASES_OPCIONES.size(); ++i) {
    copiar(o.colores[i], f.colores_clase[size_t(CLASES_OPCIONES[i])]);
    copiar(o.estilos[i], f.estilos_clase[size_t(CLASES_OPCIONES[i])]);
  }
}

// The values a document keeps of its own, likewise.
template <class O, class D, class C>
void por_cada_valor_documento(O& o, D& d, C&& copiar) {
  // These five are also in por_cada_campo, where the form's copy serves new documents.
  copiar(o.color_fondo, d.color_fondo);
  copiar(o.unidad_longitud, d.unidad_longitud);
  copiar(o.unidad_angulo, d.unidad_angulo);
  copiar(o.pixels_por_unidad, d.pixels_por_unidad);
  copiar(o.sistema_coordenadas, d.sistema_coordenadas);
}

// The source side is const, so a lambda used in the wrong direction on a const record does not
// compile.
constexpr auto a_la_izquierda = [](auto& a, const auto& b) { a = b; };
constexpr auto a_la_derecha = [](const auto& a, auto& b) { b = a; };

}  // namespace

// The document is copied second, so its five values replace the form's; with a null document the
// form's remain.
opciones tomar_opciones(const datos_formulario& f, const Documento_zolt* d) {
  opciones o;
  por_cada_campo(o, f, a_la_izquierda);
  if (d) por_cada_valor_documento(o, *d, a_la_izquierda);
  return o;
}

void poner_opciones(const opciones& o, datos_formulario& f) { por_cada_campo(o, f, a_la_derecha); }

void poner_valores_documento(const opciones& o, Documento_zolt& d) {
  por_cada_valor_documento(o, d, a_la_derecha);
}

// Resets the form and the three globals, keeping the language. The result tells only whether the
// document changed: without one it is 0 even if options did.
int FijarOpcionesPorDefecto(datos_formulario& f, Documento_zolt* d) {
  const opciones fijas;
  opciones o = fijas;
  o.nombre_idioma = f.nombre_idioma;
  if (d) {
    // The new-document values stay; the document takes the defaults.
    const opciones actuales = tomar_opciones(f, nullptr);
    // Puts the form's own five values into o, so poner_opciones writes them back unchanged. With a
    // unidad_longitud of 2 in the form, the form keeps 2 while the document gets the one in fijas.
    por_cada_valor_documento(o, actuales, a_la_izquierda);
  }
  poner_opciones(o, f);
  if (!d) return 0;
  bool cambia = false;
  // Must run before the values are stored below, since afterwards both sides are equal and no
  // change would be seen.
  por_cada_valor_documento(fijas, *d,
                           [&](const auto& a, const auto& b) { cambia = cambia || a != b; });
  poner_valores_documento(fijas, *d);
  // The mark is only raised: a document already modified stays so when nothing changes here.
  if (cambia) d->modificado = 1;
  return cambia ? 1 : 0;
}
