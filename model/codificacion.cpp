// UTF-8 and Windows-1252 conversion of the texts stored in documents, macros and option files.
#include "model/codificacion.h"

#include <cstdint>
#include <vector>

namespace {

// Code points of bytes 0x80..0x9F; the five bytes Windows leaves unassigned keep their own
// value, so every byte reads and writes back unchanged.
constexpr char32_t kAltos[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char32_t desde_1252(uint8_t b) { return b >= 0x80 && b < 0xA0 ? kAltos[b - 0x80] : b; }

// The byte of a code point, -1 when Windows-1252 has none.
int hacia_1252(char32_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<int>(c);
  for (int i = 0; i < 32; ++i)
    if (kAltos[i] == c) return 0x80 + i;
  return -1;
}

// Length of the valid UTF-8 sequence starting at i (its code point in c), 0 when there is none.
size_t secuencia_utf8(std::string_view s, size_t i, char32_t& c) {
  const auto b = [&](size_t k) { return static_cast<uint8_t>(s[k]); };
  const uint8_t b0 = b(i);
  if (b0 < 0x80) {
    c = b0;
    return 1;
  }
  size_t n = 0;
  uint8_t min2 = 0x80, max2 = 0xBF;
  if (b0 >= 0xC2 && b0 <= 0xDF) {
    n = 2;
    c = b0 & 0x1F;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    n = 3;
    c = b0 & 0x0F;
    if (b0 == 0xE0) min2 = 0xA0;  // overlong
    if (b0 == 0xED) max2 = 0x9F;  // surrogates
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    n = 4;
    c = b0 & 0x07;
    if (b0 == 0xF0) min2 = 0x90;  // overlong
    if (b0 == 0xF4) max2 = 0x8F;  // above U+10FFFF
  } else {
    return 0;
  }
  if (i + n > s.size()) return 0;
  for (size_t k = 1; k < n; ++k) {
    const uint8_t bk = b(i + k);
    const uint8_t lo = k == 1 ? min2 : 0x80, hi = k == 1 ? max2 : 0xBF;
    if (bk < lo || bk > hi) return 0;
    c = (c << 6) | (bk & 0x3F);
  }
  return n;
}

void anadir_utf8(std::string& s, char32_t c) {
  if (c < 0x80) {
    s += static_cast<char>(c);
  } else if (c < 0x800) {
    s += static_cast<char>(0xC0 | (c >> 6));
    s += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    s += static_cast<char>(0xE0 | (c >> 12));
    s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    s += static_cast<char>(0xF0 | (c >> 18));
    s += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (c & 0x3F));
  }
}

bool es_ascii(std::string_view s) {
  for (char ch : s)
    if (static_cast<uint8_t>(ch) >= 0x80) return false;
  return true;
}

// The characters of a text; a byte that starts no valid sequence is its Windows-1252 character.
std::vector<char32_t> caracteres(std::string_view s) {
  std::vector<char32_t> r;
  r.reserve(s.size());
  for (size_t i = 0; i < s.size();) {
    char32_t c = 0;
    const size_t n = secuencia_utf8(s, i, c);
    if (n == 0) {
      r.push_back(desde_1252(static_cast<uint8_t>(s[i])));
      ++i;
    } else {
      r.push_back(c);
      i += n;
    }
  }
  return r;
}

}  // namespace

bool es_utf8_valido(std::string_view bytes) {
  for (size_t i = 0; i < bytes.size();) {
    char32_t c = 0;
    const size_t n = secuencia_utf8(bytes, i, c);
    if (n == 0) return false;
    i += n;
  }
  return true;
}

std::string texto_desde_archivo(std::string_view bytes) {
  if (es_ascii(bytes) || es_utf8_valido(bytes)) return std::string(bytes);
  std::string r;
  r.reserve(bytes.size() * 2);
  for (char ch : bytes) anadir_utf8(r, desde_1252(static_cast<uint8_t>(ch)));
  return r;
}

std::string texto_para_archivo(std::string_view texto, size_t maximo) {
  const std::vector<char32_t> cs = caracteres(texto);
  std::string b;
  b.reserve(cs.size());
  bool en_1252 = true;
  for (char32_t c : cs) {
    const int v = hacia_1252(c);
    if (v < 0) {
      en_1252 = false;
      break;
    }
    b += static_cast<char>(v);
  }
  if (en_1252) {
    if (b.size() > maximo) b.resize(maximo);
    // Bytes that are valid UTF-8 would come back as other characters.
    if (es_ascii(b) || !es_utf8_valido(b)) return b;
  }
  std::string u;
  u.reserve(texto.size());
  for (char32_t c : cs) anadir_utf8(u, c);
  return cortar_utf8(u, maximo);
}

std::string cortar_utf8(std::string_view texto, size_t maximo) {
  if (texto.size() <= maximo) return std::string(texto);
  size_t i = 0;
  while (i < texto.size()) {
    char32_t c = 0;
    size_t n = secuencia_utf8(texto, i, c);
    if (n == 0) n = 1;
    if (i + n > maximo) break;
    i += n;
  }
  return std::string(texto.substr(0, i));
}

std::string cortar_caracteres(std::string_view texto, size_t n) {
  size_t fin = 0;
  for (size_t k = 0; fin < texto.size() && k < n; ++k) {
    ++fin;
    while (fin < texto.size() && (static_cast<uint8_t>(texto[fin]) & 0xC0) == 0x80) ++fin;
  }
  return std::string(texto.substr(0, fin));
}
