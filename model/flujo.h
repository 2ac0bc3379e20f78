// Little-endian binary reader and writer over byte buffers, for the program's file formats.
#ifndef ZOLT_MODEL_FLUJO_H
#define ZOLT_MODEL_FLUJO_H

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// A stored string holds at most this many bytes.
constexpr int32_t MAX_BYTES_CADENA = 999;

// Reads from a buffer it does not own. Every read checks the bytes left; the first failure
// sticks: every later read fails too, gives zero or empty, and nothing is left to read.
class lector_binario {
 public:
  explicit lector_binario(std::span<const uint8_t> datos) : datos_(datos) {}

  bool leer_int16(int16_t& v);
  bool leer_int32(int32_t& v);
  bool leer_double(double& v);
  // A double that must be finite; anything else fails the reader.
  bool leer_finito(double& v);
  // An int32 count within [minimo, maximo] whose entries, each at least bytes_por_entrada
  // long, still fit in what is left.
  bool leer_cuenta(int32_t& n, int32_t minimo, int32_t maximo, size_t bytes_por_entrada);
  // int32 length (0..MAX_BYTES_CADENA) and the bytes, as a program text (UTF-8).
  bool leer_cadena(std::string& s);
  // The bytes of a string whose length the caller has read.
  bool leer_texto(int32_t longitud, std::string& s);
  // A view of the next n bytes, valid while the buffer lives.
  bool leer_bytes(size_t n, std::span<const uint8_t>& s);

  // Whether a count of entries of the given size fits in what is left; fails nothing.
  bool cabe(int64_t cuenta, size_t bytes_por_entrada) const;
  // A check of the caller's refused the input: the failure sticks as any other.
  void fallar() { fallido_ = true; }
  bool bien() const { return !fallido_; }
  size_t restantes() const { return fallido_ ? 0 : datos_.size() - pos_; }
  bool al_final() const { return restantes() == 0; }
  size_t posicion() const { return pos_; }

 private:
  // The next n bytes, or null after marking the failure.
  const uint8_t* tomar(size_t n);

  std::span<const uint8_t> datos_;
  size_t pos_ = 0;
  bool fallido_ = false;
};

// Appends to a buffer it owns; writing to memory cannot fail.
class escritor_binario {
 public:
  void escribir_int16(int16_t v);
  void escribir_int32(int32_t v);
  void escribir_double(double v);
  // int32 length and the bytes of a program text in the file's encoding, cut to
  // MAX_BYTES_CADENA bytes at a character boundary, so the reader never refuses it.
  void escribir_cadena(std::string_view texto);
  void escribir_bytes(std::span<const uint8_t> bytes);

  const std::vector<uint8_t>& datos() const { return datos_; }
  std::vector<uint8_t> tomar_datos() { return std::move(datos_); }
  size_t tamano() const { return datos_.size(); }

 private:
  std::vector<uint8_t> datos_;
};

#endif
