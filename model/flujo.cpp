// The little-endian reader and writer: checked reads, sticky failure, encoded strings.
#include "model/flujo.h"

#include <cmath>
#include <cstring>

#include "model/codificacion.h"

namespace {

// Moves integers, doubles, strings and raw bytes between program values and a byte buffer, lowest
// byte first whatever the host's own order. Reads all draw on tomar, the one place that advances
// the position; leer_finito, leer_cuenta and leer_texto then judge the value itself and call
// fallar to refuse it. Writes append in call order with no tags or padding, so a reader must ask
// for the same types in the same order.
uint64_t leer_le(const uint8_t* p, size_t n) {
  uint64_t v = 0;
  for (size_t i = 0; i < n; ++i) v |= static_cast<uint64_t>(p[i]) << (8 * i);
  return v;
}

void escribir_le(std::vector<uint8_t>& d, uint64_t v, size_t n) {
  for (size_t i = 0; i < n; ++i) d.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

}  // namespace

const uint8_t* lector_binario::tomar(size_t n) {
  // pos_ never passes the size, so this subtraction cannot wrap, while pos_ + n could for a huge
  // n. With 10 bytes and pos_ at 8, asking for 4 fails and leaves pos_ at 8.
  if (fallido_ || n > datos_.size() - pos_) {
    fallido_ = true;
    return nullptr;
  }
  const uint8_t* p = datos_.data() + pos_;
  pos_ += n;
  return p;
}

bool lector_binario::leer_int16(int16_t& v) {
  const uint8_t* p = tomar(2);
  v = p ? static_cast<int16_t>(static_cast<uint16_t>(leer_le(p, 2))) : 0;
  return p;
}

bool lector_binario::leer_int32(int32_t& v) {
  const uint8_t* p = tomar(4);
  v = p ? static_cast<int32_t>(static_cast<uint32_t>(leer_le(p, 4))) : 0;
  return p;
}

bool lector_binario::leer_double(double& v) {
  const uint8_t* p = tomar(8);
  v = 0.0;
  if (!p) return false;
  const uint64_t bits = leer_le(p, 8);
  std::memcpy(&v, &bits, sizeof v);
  return true;
}

bool lector_binario::leer_finito(double& v) {
  if (!leer_double(v)) return false;
  if (std::isfinite(v)) return true;
  v = 0.0;
  fallar();
  return false;
}

bool lector_binario::cabe(int64_t cuenta, size_t bytes_por_entrada) const {
  if (fallido_ || cuenta < 0) return false;
  if (bytes_por_entrada == 0) return true;
  // Dividing avoids the overflow that cuenta * bytes_por_entrada could hit: 10 bytes left and 4
  // per entry give 2, so a count of 3 is refused.
  return static_cast<uint64_t>(cuenta) <= restantes() / bytes_por_entrada;
}

bool lector_binario::leer_cuenta(int32_t& n, int32_t minimo, int32_t maximo,
                                 size_t bytes_por_entrada) {
  if (!leer_int32(n)) return false;
  if (n < minimo || n > maximo || !cabe(n, bytes_por_entrada)) {
    n = 0;
    fallar();
    return false;
  }
  return true;
}

bool lector_binario::leer_texto(int32_t longitud, std::string& s) {
  s.clear();
  // The sign must be tested before the cast to size_t, which would turn -1 into a huge length.
  if (longitud < 0 || longitud > MAX_BYTES_CADENA) {
    fallar();
    return false;
  }
  const uint8_t* p = tomar(static_cast<size_t>(longitud));
  if (!p) return false;
  s = texto_desde_archivo(
      std::string_view(reinterpret_cast<const char*>(p), static_cast<size_t>(longitud)));
  return true;
}

bool lector_binario::leer_cadena(std::string& s) {
  int32_t n = 0;
  if (!leer_int32(n)) {
    s.clear();
    return false;
  }
  return leer_texto(n, s);
}

bool lector_binario::leer_bytes(size_t n, std::span<const uint8_t>& s) {
  const uint8_t* p = tomar(n);
  s = p ? std::span<const uint8_t>(p, n) : std::span<const uint8_t>();
  return p;
}

void escritor_binario::escribir_int16(int16_t v) {
  escribir_le(datos_, static_cast<uint16_t>(v), 2);
}

void escritor_binario::escribir_int32(int32_t v) {
  escribir_le(datos_, static_cast<uint32_t>(v), 4);
}

void escritor_binario::escribir_double(double v) {
  uint64_t bits = 0;
  std::memcpy(&bits, &v, sizeof v);
  escribir_le(datos_, bits, 8);
}

void escritor_binario::escribir_cadena(std::string_view texto) {
  // Encoding comes first because the length prefix counts the encoded bytes, which can differ from
  // texto.size().
  const std::string b = texto_para_archivo(texto, MAX_BYTES_CADENA);
  escribir_int32(static_cast<int32_t>(b.size()));
  datos_.insert(datos_.end(), b.begin(), b.end());
}

void escritor_binario::escribir_bytes(std::span<const uint8_t> bytes) {
  datos_.insert(datos_.end(), bytes.begin(), bytes.end());
}
