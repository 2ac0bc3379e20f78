// Open-addressing tables keyed by record address, sized once: the walks and the sampling look
// every reference up, and the standard hash containers cost more than the walks themselves.
#ifndef ZOLT_MODEL_DIRECCIONES_H
#define ZOLT_MODEL_DIRECCIONES_H

#include <cstddef>
#include <cstdint>
#include <vector>

#include "model/elementos.h"

// A set of at most n addresses.
class conjunto_direcciones {
 public:
  explicit conjunto_direcciones(size_t n) {
    size_t c = 16;
    while (c < 2 * n + 2) c *= 2;
    claves_.assign(c, nullptr);
    mascara_ = c - 1;
  }
  bool tiene(const elem* p) const { return p && claves_[hueco(p)] == p; }
  void poner(const elem* p) { claves_[hueco(p)] = p; }

 protected:
  // Where p is, or the empty slot it would take.
  size_t hueco(const elem* p) const {
    size_t i = (reinterpret_cast<uintptr_t>(p) >> 4) * 0x9E3779B97F4A7C15ull & mascara_;
    while (claves_[i] && claves_[i] != p) i = (i + 1) & mascara_;
    return i;
  }
  std::vector<const elem*> claves_;
  size_t mascara_ = 0;
};

// A map from at most n addresses to small ints.
class indice_punteros : conjunto_direcciones {
 public:
  explicit indice_punteros(size_t n) : conjunto_direcciones(n), valores_(claves_.size(), 0) {}
  void poner(const elem* p, int32_t v) {
    const size_t i = hueco(p);
    claves_[i] = p;
    valores_[i] = v;
  }
  // -1 when absent.
  int32_t buscar(const elem* p) const {
    if (!p) return -1;
    const size_t i = hueco(p);
    return claves_[i] ? valores_[i] : -1;
  }

 private:
  std::vector<int32_t> valores_;
};

#endif
