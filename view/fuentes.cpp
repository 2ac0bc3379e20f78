// Stored fonts and the canvas font.
#include "view/fuentes.h"

#include <algorithm>

#include "model/geometria.h"

// Starting at the canvas's own resolution makes ajustar_fuente_pantalla scale by 1 until another
// value is set.
int g_pixeles_por_pulgada_pantalla = PIXELES_POR_PULGADA_LIENZO;

std::string primeros_caracteres(const std::string& s, size_t n) {
  size_t i = 0, caracteres = 0;
  while (i < s.size()) {
    // Bytes of the form 10xxxxxx continue a UTF-8 character and are not counted. Stopping only at
    // a lead byte keeps characters whole: two characters of "añb" are three bytes.
    if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) {
      if (caracteres == n) break;
      ++caracteres;
    }
    ++i;
  }
  return s.substr(0, i);
}

void ajustar_fuente_pantalla(fuente_lienzo& f) {
  // A resolution of zero or less falls back to the canvas's, which avoids a division by zero.
  const int ppp = g_pixeles_por_pulgada_pantalla > 0 ? g_pixeles_por_pulgada_pantalla
                                                     : PIXELES_POR_PULGADA_LIENZO;
  // At 144 pixels per inch, 12 points become 12 * 96 / 144 = 8.
  f.tamano = std::clamp(redondear(double(f.tamano) * PIXELES_POR_PULGADA_LIENZO / ppp),
                        MIN_PUNTOS_FUENTE, MAX_PUNTOS_FUENTE);
}

void copiar_fuente(fuente_lienzo& destino, const fuente_lienzo& origen) {
  destino.nombre = origen.nombre;
  destino.color = origen.color;
  destino.tamano = origen.tamano;
  destino.negrita = origen.negrita;
  destino.cursiva = origen.cursiva;
  destino.subrayado = origen.subrayado;
  destino.tachado = origen.tachado;
}

void copiar_tfont(tFont& destino, const tFont& origen) { destino = origen; }

void aplicar_tfont(fuente_lienzo& f, const tFont& t) {
  // The name and size are limited on the way to the canvas; guardar_tfont copies them back as they
  // are.
  f.nombre = primeros_caracteres(t.nombre, MAX_CARACTERES_NOMBRE_FUENTE);
  f.color = t.color;
  f.tamano = std::clamp(t.tamano, MIN_PUNTOS_FUENTE, MAX_PUNTOS_FUENTE);
  f.negrita = t.negrita != 0;
  f.cursiva = t.cursiva != 0;
  f.subrayado = t.subrayado != 0;
  f.tachado = t.tachado != 0;
}

void guardar_tfont(tFont& t, const fuente_lienzo& f) {
  t.nombre = f.nombre;
  t.color = f.color;
  t.tamano = f.tamano;
  t.negrita = f.negrita ? 1 : 0;
  t.cursiva = f.cursiva ? 1 : 0;
  t.subrayado = f.subrayado ? 1 : 0;
  t.tachado = f.tachado ? 1 : 0;
}
