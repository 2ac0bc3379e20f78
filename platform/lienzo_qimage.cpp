// LienzoQImage: lines, shapes and block copies rasterised into a QImage; text with QPainter.
#include "platform/lienzo_qimage.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <unordered_map>

namespace {

using i128 = __int128;
using ll = long long;

constexpr uint32_t OPACO = 0xFF000000u;
constexpr uint32_t RGB = 0x00FFFFFFu;
constexpr double DOS_PI = 6.28318530717958647692;
constexpr int ANCHO_MAXIMO_LAPIZ = 100;

// Floor and ceiling of n / d for d > 0.
i128 div_piso(i128 n, i128 d) {
  i128 q = n / d;
  if (n % d != 0 && n < 0) --q;
  return q;
}
i128 div_techo(i128 n, i128 d) {
  i128 q = n / d;
  if (n % d != 0 && n > 0) ++q;
  return q;
}

// Dash patterns of the old system's 1-pixel styled pens: on, off, on, off ... in pixels.
struct patron {
  int n;
  int largos[6];
  int total;
};
constexpr patron PATRON_PUNTEADO{2, {3, 3}, 6};
constexpr patron PATRON_RAYAS{2, {18, 6}, 24};
constexpr patron PATRON_RAYA_PUNTO{4, {9, 6, 3, 6}, 24};
constexpr patron PATRON_RAYA_PUNTO_PUNTO{6, {9, 3, 3, 3, 3, 3}, 24};

// Is step k of a stroke in this style drawn by the pen (otherwise it is a gap)?
bool encendido(EstiloLapiz e, ll k) {
  const patron* p = nullptr;
  switch (e) {
    case LAPIZ_SOLIDO: return true;
    case LAPIZ_NULO: return false;
    case LAPIZ_PUNTEADO: p = &PATRON_PUNTEADO; break;
    case LAPIZ_RAYAS: p = &PATRON_RAYAS; break;
    case LAPIZ_RAYA_PUNTO: p = &PATRON_RAYA_PUNTO; break;
    case LAPIZ_RAYA_PUNTO_PUNTO: p = &PATRON_RAYA_PUNTO_PUNTO; break;
  }
  if (!p) return true;
  ll r = k % p->total;
  if (r < 0) r += p->total;
  for (int i = 0; i < p->n; ++i) {
    if (r < p->largos[i]) return i % 2 == 0;
    r -= p->largos[i];
  }
  return true;
}

// One row of the footprint of a wide pen, relative to the pixel it is stamped on.
struct fila_huella {
  int dy, x0, x1;
};

// The pen as the rasteriser sees it.
struct pluma {
  bool nula = false;
  int ancho = 1;                        // 1 .. ANCHO_MAXIMO_LAPIZ
  EstiloLapiz estilo = LAPIZ_SOLIDO;    // solid for wide pens
  std::span<const fila_huella> huella;  // pixels within ancho/2 of the centre
};

std::vector<fila_huella> hacer_huella(int ancho) {
  std::vector<fila_huella> v;
  int lo = -(ancho / 2), hi = lo + ancho - 1;
  double c = (lo + hi) / 2.0, r2 = ancho * ancho / 4.0 + 1e-9;
  for (int dy = lo; dy <= hi; ++dy) {
    int x0 = hi + 1, x1 = lo - 1;
    for (int dx = lo; dx <= hi; ++dx) {
      if ((dx - c) * (dx - c) + (dy - c) * (dy - c) <= r2) {
        x0 = std::min(x0, dx);
        x1 = std::max(x1, dx);
      }
    }
    if (x0 <= x1) v.push_back({dy, x0, x1});
  }
  return v;
}

// Footprints are made once per width, not per call.
std::span<const fila_huella> huella_de(int ancho) {
  static const std::vector<std::vector<fila_huella>> tabla = [] {
    std::vector<std::vector<fila_huella>> t(ANCHO_MAXIMO_LAPIZ + 1);
    for (int a = 2; a <= ANCHO_MAXIMO_LAPIZ; ++a) t[size_t(a)] = hacer_huella(a);
    return t;
  }();
  return tabla[size_t(ancho)];
}

pluma pluma_de(const lapiz_lienzo& l) {
  pluma p;
  p.nula = l.estilo == LAPIZ_NULO;
  p.ancho = std::clamp(l.ancho, 1, ANCHO_MAXIMO_LAPIZ);
  p.estilo = p.ancho > 1 ? LAPIZ_SOLIDO : l.estilo;
  if (p.ancho > 1) p.huella = huella_de(p.ancho);
  return p;
}

// A run of pixels x0..x1 of row y, in the pen's ink or the brush's.
struct tramo {
  int y, x0, x1;
  bool pluma;
};

// The pixels one call changes, clipped to the image as they are added.
class Cobertura {
 public:
  Cobertura(int w, int h, std::vector<tramo>& t) : w(w), h(h), tramos(t) { tramos.clear(); }
  void Anadir(ll y, ll x0, ll x1, bool de_pluma) {
    if (y < 0 || y >= h) return;
    x0 = std::max<ll>(x0, 0);
    x1 = std::min<ll>(x1, w - 1);
    if (x0 > x1) return;
    // Runs that touch one of the last few are joined to it: a stroke adds its runs in order,
    // and a wide pen's stamps overlap those of the pixel before.
    const size_t n = tramos.size(), desde = n > 8 ? n - 8 : 0;
    for (size_t i = n; i-- > desde;) {
      tramo& u = tramos[i];
      if (u.y == y && u.pluma == de_pluma && x0 <= ll(u.x1) + 1 && x1 + 1 >= u.x0) {
        u.x0 = int(std::min<ll>(u.x0, x0));
        u.x1 = int(std::max<ll>(u.x1, x1));
        return;
      }
    }
    tramos.push_back({int(y), int(x0), int(x1), de_pluma});
  }
  const int w, h;
  std::vector<tramo>& tramos;
};

uint32_t combinar(uint32_t d, uint32_t rgb, ModoLapiz m) {
  switch (m) {
    case MODO_COPIA: return OPACO | rgb;
    case MODO_XOR: return OPACO | (d ^ rgb);
    case MODO_NOT: return OPACO | ~d;
    case MODO_NOT_XOR: return OPACO | ~(d ^ rgb);
    case MODO_COPIA_INVERSA: return OPACO | ~rgb;
  }
  return OPACO | rgb;
}

void escribir(uint32_t* fila, int x0, int x1, uint32_t rgb, ModoLapiz m) {
  if (m == MODO_COPIA) {
    std::fill(fila + x0, fila + x1 + 1, OPACO | rgb);
    return;
  }
  for (int x = x0; x <= x1; ++x) fila[x] = combinar(fila[x], rgb, m);
}

// A run of row y (w pixels wide) with the keys, when installed: noted, keyed or tested.
void escribir_claves(uint32_t* fila, int y, int w, int x0, int x1, uint32_t rgb, ModoLapiz m,
                     claves_lienzo* k) {
  if (!k) {
    escribir(fila, x0, x1, rgb, m);
    return;
  }
  if (k->modo == claves_lienzo::ESCRIBIR) {
    uint32_t* kb = k->buffer + size_t(y) * size_t(w);
    if (m == MODO_COPIA && x0 == x1) {
      fila[x0] = OPACO | rgb;
      kb[x0] = k->clave;
      return;
    }
    escribir(fila, x0, x1, rgb, m);
    std::fill(kb + x0, kb + x1 + 1, k->clave);
    return;
  }
  k->Guardar(y, fila, w);
  switch (k->modo) {
    case claves_lienzo::ANOTAR:
      escribir(fila, x0, x1, rgb, m);
      k->Anotar(y, x0, x1);
      return;
    case claves_lienzo::ESCRIBIR: return;
    case claves_lienzo::PROBAR: {
      const uint32_t* kb = k->buffer + size_t(y) * size_t(w);
      int a = INT_MAX, b = INT_MIN;
      for (int x = x0; x <= x1; ++x) {
        if (kb[x] >= k->clave) continue;
        fila[x] = combinar(fila[x], rgb, m);
        a = std::min(a, x);
        b = x;
      }
      k->Anotar(y, a, b);
      return;
    }
  }
}

// One pixel whose new value is already known (pictures, block copies, text).
void poner_valor(uint32_t* fila, int y, int w, int x, uint32_t v, claves_lienzo* k) {
  if (k) k->Guardar(y, fila, w);
  if (k && k->modo == claves_lienzo::PROBAR) {
    if (k->buffer[size_t(y) * size_t(w) + size_t(x)] >= k->clave) return;
  } else if (k && k->modo == claves_lienzo::ESCRIBIR) {
    k->buffer[size_t(y) * size_t(w) + size_t(x)] = k->clave;
  }
  fila[x] = v;
  if (k && k->modo != claves_lienzo::ESCRIBIR) k->Anotar(y, x, x);
}

// Sorted runs of one ink of one row, merged.
void unir(std::vector<tramo>& v) {
  std::sort(v.begin(), v.end(), [](const tramo& a, const tramo& b) { return a.x0 < b.x0; });
  size_t k = 0;
  for (size_t i = 0; i < v.size(); ++i) {
    if (k > 0 && v[i].x0 <= v[k - 1].x1 + 1) {
      v[k - 1].x1 = std::max(v[k - 1].x1, v[i].x1);
    } else {
      v[k++] = v[i];
    }
  }
  v.resize(k);
}

// Writes the covered pixels once each: pen runs in the pen colour, brush runs where no pen
// run lies in the brush colour.
void pintar(QImage& img, Cobertura& c, TColor pluma_color, TColor pincel_color, ModoLapiz m,
            std::vector<tramo>& p, std::vector<tramo>& b, claves_lienzo* cl) {
  if (c.tramos.empty()) return;
  std::vector<tramo>& t = c.tramos;
  auto por_fila = [](const tramo& a, const tramo& b) { return a.y < b.y; };
  if (!std::is_sorted(t.begin(), t.end(), por_fila)) {
    std::reverse(t.begin(), t.end());
    if (!std::is_sorted(t.begin(), t.end(), por_fila)) std::sort(t.begin(), t.end(), por_fila);
  }
  const uint32_t rgb_pluma = rgb_de_color(pluma_color) & RGB;
  const uint32_t rgb_pincel = rgb_de_color(pincel_color) & RGB;
  uchar* const bits = img.bits();
  const qsizetype bpl = img.bytesPerLine();
  auto fila_de = [&](int y) { return reinterpret_cast<uint32_t*>(bits + y * bpl); };
  for (size_t i = 0; i < t.size();) {
    size_t j = i;
    if ((i + 1 == t.size() || t[i + 1].y != t[i].y) && t[i].pluma) {
      escribir_claves(fila_de(t[i].y), t[i].y, img.width(), t[i].x0, t[i].x1, rgb_pluma, m, cl);
      ++i;
      continue;
    }
    bool solo_pluma = true;
    for (; j < t.size() && t[j].y == t[i].y; ++j) solo_pluma &= t[j].pluma;
    uint32_t* fila = fila_de(t[i].y);
    if (solo_pluma) {
      // Only pen runs (an outline's two sides): sorted in place, merged as they are written.
      std::sort(t.begin() + std::ptrdiff_t(i), t.begin() + std::ptrdiff_t(j),
                [](const tramo& a, const tramo& b) { return a.x0 < b.x0; });
      int x0 = t[i].x0, x1 = t[i].x1;
      for (size_t k = i + 1; k < j; ++k) {
        if (t[k].x0 <= x1 + 1) {
          x1 = std::max(x1, t[k].x1);
          continue;
        }
        escribir_claves(fila, t[i].y, img.width(), x0, x1, rgb_pluma, m, cl);
        x0 = t[k].x0;
        x1 = t[k].x1;
      }
      escribir_claves(fila, t[i].y, img.width(), x0, x1, rgb_pluma, m, cl);
      i = j;
      continue;
    }
    p.clear();
    b.clear();
    for (size_t k = i; k < j; ++k) (t[k].pluma ? p : b).push_back(t[k]);
    unir(p);
    unir(b);
    for (const tramo& r : p) escribir_claves(fila, r.y, img.width(), r.x0, r.x1, rgb_pluma, m, cl);
    size_t k = 0;
    for (const tramo& r : b) {
      int x = r.x0;
      while (x <= r.x1) {
        while (k < p.size() && p[k].x1 < x) ++k;
        if (k < p.size() && p[k].x0 <= x) {
          x = p[k].x1 + 1;
          continue;
        }
        int fin = r.x1;
        if (k < p.size()) fin = std::min(fin, p[k].x0 - 1);
        escribir_claves(fila, r.y, img.width(), x, fin, rgb_pincel, m, cl);
        x = fin + 1;
      }
    }
    i = j;
  }
}

// Writes each run as it comes: for 1-pixel strokes, whose pixels are distinct anyway.
class Directo {
 public:
  Directo(QImage& img, TColor pluma_color, TColor pincel_color, ModoLapiz m, claves_lienzo* k)
      : w(img.width()),
        h(img.height()),
        bits_(img.isNull() ? nullptr : img.bits()),
        bpl_(img.bytesPerLine()),
        pluma_(rgb_de_color(pluma_color) & RGB),
        pincel_(rgb_de_color(pincel_color) & RGB),
        modo_(m),
        claves_(k) {}
  void Anadir(ll y, ll x0, ll x1, bool de_pluma) {
    if (y < 0 || y >= h) return;
    x0 = std::max<ll>(x0, 0);
    x1 = std::min<ll>(x1, w - 1);
    if (x0 > x1) return;
    uint32_t* fila = reinterpret_cast<uint32_t*>(bits_ + y * bpl_);
    const uint32_t rgb = de_pluma ? pluma_ : pincel_;
    // The plain and the keyed copy paths stay small enough to inline: they run once per pixel
    // of a thin line.
    if (modo_ == MODO_COPIA && (!claves_ || claves_->modo == claves_lienzo::ESCRIBIR)) {
      uint32_t* kb = claves_ ? claves_->buffer + size_t(y) * size_t(w) : nullptr;
      if (x0 == x1) {
        fila[x0] = OPACO | rgb;
        if (kb) kb[x0] = claves_->clave;
      } else {
        std::fill(fila + x0, fila + x1 + 1, OPACO | rgb);
        if (kb) std::fill(kb + x0, kb + x1 + 1, claves_->clave);
      }
      return;
    }
    escribir_claves(fila, int(y), w, int(x0), int(x1), rgb, modo_, claves_);
  }
  const int w, h;

 private:
  uchar* bits_;
  qsizetype bpl_;
  uint32_t pluma_, pincel_;
  ModoLapiz modo_;
  claves_lienzo* claves_;
};

// Only the runs of one ink: a copy-mode outline writes its gaps first and its pen over them,
// as the coverage would (pen over brush).
template <class S>
struct SoloTinta {
  S& d;
  bool pluma;
  const int w, h;
  SoloTinta(S& d, bool pluma) : d(d), pluma(pluma), w(d.w), h(d.h) {}
  void Anadir(ll y, ll x0, ll x1, bool de_pluma) {
    if (de_pluma == pluma) d.Anadir(y, x0, x1, de_pluma);
  }
};

// A wide pen's stamps gathered into one span per row, written when the segment ends. Only for
// copy mode, where a pixel written twice gives the same result: a stamp that does not touch
// its row's span writes that span out first.
class Tramos {
 public:
  Tramos(Directo& d, std::vector<int>& lo, std::vector<int>& hi)
      : w(d.w), h(d.h), d_(d), lo_(lo), hi_(hi) {
    if (lo_.size() < size_t(h)) {
      lo_.assign(size_t(h), 1);
      hi_.assign(size_t(h), 0);
    }
  }
  void Anadir(ll y, ll x0, ll x1, bool) {
    if (y < 0 || y >= h) return;
    x0 = std::max<ll>(x0, 0);
    x1 = std::min<ll>(x1, w - 1);
    if (x0 > x1) return;
    int& l = lo_[size_t(y)];
    int& r = hi_[size_t(y)];
    if (l > r) {
      l = int(x0);
      r = int(x1);
      ymin_ = std::min<ll>(ymin_, y);
      ymax_ = std::max<ll>(ymax_, y);
      return;
    }
    if (x0 > r + 1 || x1 + 1 < l) {
      d_.Anadir(y, l, r, true);
      l = int(x0);
      r = int(x1);
      return;
    }
    l = std::min(l, int(x0));
    r = std::max(r, int(x1));
  }
  void Vaciar() {
    for (ll y = ymin_; y <= ymax_; ++y) {
      int& l = lo_[size_t(y)];
      int& r = hi_[size_t(y)];
      if (l <= r) d_.Anadir(y, l, r, true);
      l = 1;
      r = 0;
    }
    ymin_ = h;
    ymax_ = -1;
  }
  const int w, h;

 private:
  Directo& d_;
  std::vector<int>& lo_;
  std::vector<int>& hi_;
  ll ymin_ = h, ymax_ = -1;
};

// A line from (x0, y0) to (x1, y1): the pixels at steps 0 .. n-1 of the longer axis (n the
// longer distance), and step n too when con_ultimo. Only the steps that can reach the image
// are visited, so ends far outside cost nothing. paso counts pattern steps across segments.
template <class S>
void linea(S& c, const pluma& p, bool huecos, ll x0, ll y0, ll x1, ll y1, ll& paso,
           bool con_ultimo) {
  const ll dx = x1 - x0, dy = y1 - y0;
  const ll n = std::max(std::llabs(dx), std::llabs(dy));
  const ll pasos = con_ultimo ? n + 1 : n;
  if (pasos <= 0) return;
  const bool x_mayor = std::llabs(dx) >= std::llabs(dy);
  const ll a0 = x_mayor ? x0 : y0, b0 = x_mayor ? y0 : x0;
  const ll da = x_mayor ? dx : dy, db = x_mayor ? dy : dx;
  const ll sa = da < 0 ? -1 : 1;
  const ll lim_a = x_mayor ? c.w : c.h, lim_b = x_mayor ? c.h : c.w;
  const ll m = p.ancho / 2 + 1;
  ll ia, ib;
  if (sa > 0) {
    ia = -m - a0;
    ib = lim_a - 1 + m - a0;
  } else {
    ia = a0 - (lim_a - 1 + m);
    ib = a0 + m;
  }
  ia = std::max<ll>(ia, 0);
  ib = std::min<ll>(ib, pasos - 1);
  if (ia > ib) return;
  // b(i) = b0 + floor((2 i db + n) / 2n), found once at ia and then stepped: q the quotient,
  // r the remainder (0 <= r < 2n), k and e the step's quotient and remainder.
  const ll dos_n = std::max<ll>(2 * n, 1);
  ll q = n == 0 ? 0 : ll(div_piso(i128(2) * ia * db + n, dos_n));
  ll r = n == 0 ? 0 : ll(i128(2) * ia * db + n - i128(q) * dos_n);
  const ll k = n == 0 ? 0 : ll(div_piso(2 * db, dos_n));
  const ll e = n == 0 ? 0 : 2 * db - k * dos_n;
  // A wide pen along x stamps the steps of one row as one run: the stamps' union, row by row
  // of the footprint, is the run widened by that row of the footprint.
  // A thin solid pen along x does the same with its own pixels.
  const bool fino_solido = p.ancho == 1 && p.estilo == LAPIZ_SOLIDO;
  bool hay_tramo = false;
  ll tramo_y = 0, tramo_x0 = 0, tramo_x1 = 0;
  auto sellar_tramo = [&] {
    if (!hay_tramo) return;
    if (fino_solido) {
      c.Anadir(tramo_y, tramo_x0, tramo_x1, true);
    } else {
      for (const fila_huella& f : p.huella)
        c.Anadir(tramo_y + f.dy, tramo_x0 + f.x0, tramo_x1 + f.x1, true);
    }
    hay_tramo = false;
  };
  for (ll i = ia; i <= ib; ++i) {
    const ll a = a0 + sa * i;
    const ll b = b0 + q;
    q += k;
    r += e;
    if (r >= dos_n) {
      r -= dos_n;
      ++q;
    }
    if (b < -m || b > lim_b - 1 + m) {
      sellar_tramo();
      continue;
    }
    const ll x = x_mayor ? a : b, y = x_mayor ? b : a;
    if (p.ancho == 1 && !(fino_solido && x_mayor)) {
      if (encendido(p.estilo, paso + i)) {
        c.Anadir(y, x, x, true);
      } else if (huecos) {
        c.Anadir(y, x, x, false);
      }
    } else if (x_mayor) {
      if (hay_tramo && y == tramo_y) {
        tramo_x0 = std::min(tramo_x0, x);
        tramo_x1 = std::max(tramo_x1, x);
      } else {
        sellar_tramo();
        hay_tramo = true;
        tramo_y = y;
        tramo_x0 = tramo_x1 = x;
      }
    } else {
      for (const fila_huella& f : p.huella) c.Anadir(y + f.dy, x + f.x0, x + f.x1, true);
    }
  }
  sellar_tramo();
  paso += n;
}

template <class S>
void trazo(S& c, const pluma& p, bool huecos, std::span<const punto_lienzo> pts, bool cerrado) {
  if (p.nula || pts.size() < 2) return;
  ll paso = 0;
  const bool ancho = p.ancho > 1;
  for (size_t i = 0; i + 1 < pts.size(); ++i) {
    linea(c, p, huecos, pts[i].x, pts[i].y, pts[i + 1].x, pts[i + 1].y, paso, ancho);
  }
  if (cerrado) {
    linea(c, p, huecos, pts.back().x, pts.back().y, pts[0].x, pts[0].y, paso, ancho);
  }
}

// Even-odd fill sampled at the integer points: an edge's left and top sides are inside, its
// right and bottom sides outside, so a square from (0, 0) to (4, 4) fills 0 .. 3.
template <class S>
void relleno_poligono(S& c, std::span<const punto_lienzo> pts, std::vector<ll>& xs) {
  const size_t n = pts.size();
  if (n < 3) return;
  ll ymin = pts[0].y, ymax = pts[0].y;
  for (const punto_lienzo& q : pts) {
    ymin = std::min<ll>(ymin, q.y);
    ymax = std::max<ll>(ymax, q.y);
  }
  const ll ya = std::max<ll>(ymin, 0), yb = std::min<ll>(ymax - 1, c.h - 1);
  for (ll y = ya; y <= yb; ++y) {
    xs.clear();
    for (size_t k = 0; k < n; ++k) {
      const punto_lienzo& a = pts[k];
      const punto_lienzo& b = pts[(k + 1) % n];
      if (a.y == b.y) continue;
      const punto_lienzo& t = a.y < b.y ? a : b;
      const punto_lienzo& d = a.y < b.y ? b : a;
      if (t.y <= y && y < d.y) {
        xs.push_back(t.x + ll(div_techo(i128(y - t.y) * (ll(d.x) - t.x), ll(d.y) - t.y)));
      }
    }
    std::sort(xs.begin(), xs.end());
    for (size_t j = 0; j + 1 < xs.size(); j += 2) c.Anadir(y, xs[j], xs[j + 1] - 1, false);
  }
}

// The box as the old canvas took it: normalised; false when it holds no pixel.
bool normalizar(ll& x1, ll& y1, ll& x2, ll& y2) {
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  return x1 < x2 && y1 < y2;
}

template <class S>
void figura_rectangulo(S& c, const pluma& p, bool solido, ll x1, ll y1, ll x2, ll y2) {
  if (!normalizar(x1, y1, x2, y2)) return;
  if (p.nula) {
    if (!solido) return;
    for (ll y = std::max<ll>(y1, 0); y <= std::min<ll>(y2 - 1, c.h - 1); ++y) {
      c.Anadir(y, x1, x2 - 1, false);
    }
    return;
  }
  const ll lo = p.ancho / 2, hi = (p.ancho - 1) / 2;
  const ll ox0 = x1 - lo, ox1 = x2 - 1 + hi, oy0 = y1 - lo, oy1 = y2 - 1 + hi;
  const ll ix0 = x1 + hi + 1, ix1 = x2 - 2 - lo, iy0 = y1 + hi + 1, iy1 = y2 - 2 - lo;
  const bool con_patron = p.estilo != LAPIZ_SOLIDO;
  // Position along the outline, clockwise on the screen from the top-left corner.
  const ll an = x2 - 1 - x1, al = y2 - 1 - y1;
  auto indice = [&](ll x, ll y) -> ll {
    if (y == y1) return x - x1;
    if (x == x2 - 1) return an + (y - y1);
    if (y == y2 - 1) return an + al + (x2 - 1 - x);
    return 2 * an + al + (y2 - 1 - y);
  };
  auto borde = [&](ll y, ll a, ll b) {
    a = std::max<ll>(a, 0);
    b = std::min<ll>(b, c.w - 1);
    if (a > b) return;
    if (!con_patron) {
      c.Anadir(y, a, b, true);
      return;
    }
    for (ll x = a; x <= b; ++x) {
      if (encendido(p.estilo, indice(x, y))) {
        c.Anadir(y, x, x, true);
      } else if (solido) {
        c.Anadir(y, x, x, false);
      }
    }
  };
  for (ll y = std::max<ll>(oy0, 0); y <= std::min<ll>(oy1, c.h - 1); ++y) {
    if (y < iy0 || y > iy1 || ix0 > ix1) {
      borde(y, ox0, ox1);
    } else {
      borde(y, ox0, ix0 - 1);
      borde(y, ix1 + 1, ox1);
      if (solido) c.Anadir(y, ix0, ix1, false);
    }
  }
}

// An ellipse by centre and half axes in edge coordinates: pixel (x, y) has its centre at
// (x + 0.5, y + 0.5) and lies inside when that centre does.
struct elipse {
  double cx, cy, a, b;
};

// floor and ceil without a library call; the same values.
double piso(double v) {
  if (!(std::fabs(v) < 4e15)) return std::floor(v);
  const double t = double(ll(v));
  return t > v ? t - 1 : t;
}
double techo(double v) {
  if (!(std::fabs(v) < 4e15)) return std::ceil(v);
  const double t = double(ll(v));
  return t < v ? t + 1 : t;
}

bool fila_elipse(const elipse& e, ll y, ll& l, ll& r) {
  if (e.a <= 0 || e.b <= 0) return false;
  const double t = (double(y) + 0.5 - e.cy) / e.b;
  double q = (1 - t) * (1 + t);
  if (q < -1e-12) return false;
  if (q < 0) q = 0;
  const double s = e.a * std::sqrt(q);
  const double lo = techo(e.cx - s - 0.5 - 1e-7), hi = piso(e.cx + s - 0.5 + 1e-7);
  if (lo > hi) return false;
  l = ll(lo);
  r = ll(hi);
  return true;
}

struct arco {
  double inicio;   // angle of the start radial, counter-clockwise on the screen
  double barrido;  // counter-clockwise sweep to the end radial, in (0, 2 pi]
};

// Ellipse or elliptic arc: the outline is the ring between the ellipse widened by half the pen
// and the inside of the one narrowed by half the pen; the brush fills that inside.
template <class S>
void figura_elipse(S& c, const pluma& p, bool solido, bool rellenar, ll x1, ll y1, ll x2, ll y2,
                   const arco* arc) {
  if (!normalizar(x1, y1, x2, y2)) return;
  const double ext = (p.ancho - 1) / 2.0;
  const elipse f{(x1 + x2) / 2.0, (y1 + y2) / 2.0, (x2 - x1) / 2.0, (y2 - y1) / 2.0};
  const elipse fo{f.cx, f.cy, f.a + ext, f.b + ext};
  const elipse fi{f.cx, f.cy, f.a - ext, f.b - ext};
  const ll m = p.ancho / 2 + 1;
  if (x2 - 1 + m < 0 || x1 - m > c.w - 1) return;
  const ll ya = std::max<ll>(y1 - m, 0), yb = std::min<ll>(y2 - 1 + m, c.h - 1);
  const bool con_patron = p.estilo != LAPIZ_SOLIDO;
  const bool por_pixel = arc || con_patron;
  // Pattern steps per radian: about the number of pixels of the outline per radian.
  const double pasos_radian = 0.9003 * (f.a + f.b) / 2;
  const double inicio = arc ? arc->inicio : 0;
  auto anillo = [&](ll y, ll a, ll b) {
    a = std::max<ll>(a, 0);
    b = std::min<ll>(b, c.w - 1);
    if (a > b) return;
    if (!por_pixel) {
      c.Anadir(y, a, b, true);
      return;
    }
    const double dy = -(double(y) + 0.5 - f.cy);
    for (ll x = a; x <= b; ++x) {
      double rel = std::atan2(dy, double(x) + 0.5 - f.cx) - inicio;
      rel = std::fmod(rel, DOS_PI);
      if (rel < 0) rel += DOS_PI;
      if (arc && rel > arc->barrido + 1e-9) continue;
      if (encendido(p.estilo, ll(std::floor(rel * pasos_radian)))) {
        c.Anadir(y, x, x, true);
      } else if (solido) {
        c.Anadir(y, x, x, false);
      }
    }
  };
  // Rows of the inner ellipse, each found once. Row y's inside is the pixels whose four
  // neighbours are all inside too, so it needs rows y - 1, y and y + 1.
  struct fila_hecha {
    bool hay = false;
    ll l = 0, r = 0;
  };
  fila_hecha antes, ahora, despues;
  auto hacer = [&](ll y) {
    fila_hecha h;
    h.hay = fila_elipse(fi, y, h.l, h.r);
    return h;
  };
  if (!p.nula) {
    antes = hacer(ya - 1);
    ahora = hacer(ya);
  }
  for (ll y = ya; y <= yb; ++y) {
    ll l, r;
    if (p.nula) {
      if (rellenar && solido && fila_elipse(f, y, l, r)) c.Anadir(y, l, r, false);
      continue;
    }
    despues = hacer(y + 1);
    const fila_hecha a = antes, b = ahora, d = despues;
    antes = ahora;
    ahora = despues;
    ll lo, ro, li = 0, ri = -1;
    if (ext == 0) {
      // A 1-pixel pen: the outer ellipse is the inner one, whose row is already known.
      if (!b.hay) continue;
      lo = b.l;
      ro = b.r;
    } else if (!fila_elipse(fo, y, lo, ro)) {
      continue;
    }
    bool interior = a.hay && b.hay && d.hay;
    if (interior) {
      li = std::max({b.l + 1, a.l, d.l});
      ri = std::min({b.r - 1, a.r, d.r});
      interior = li <= ri;
    }
    if (interior) {
      anillo(y, lo, li - 1);
      anillo(y, ri + 1, ro);
      if (rellenar && solido) c.Anadir(y, li, ri, false);
    } else {
      anillo(y, lo, ro);
    }
  }
}

struct color_sistema {
  int indice;
  TColor color;
};
// The classic scheme for the old system's colour constants (0x80000000 | index).
constexpr color_sistema COLORES_SISTEMA[] = {
    {0, 0xC8C8C8},  {1, 0x808000},  {2, 0x800000},  {3, 0x808080},  {4, 0xC0C0C0},
    {5, 0xFFFFFF},  {6, 0x000000},  {7, 0x000000},  {8, 0x000000},  {9, 0xFFFFFF},
    {10, 0xC0C0C0}, {11, 0xC0C0C0}, {12, 0x808080}, {13, 0x800000}, {14, 0xFFFFFF},
    {15, 0xC0C0C0}, {16, 0x808080}, {17, 0x808080}, {18, 0x000000}, {19, 0xC0C0C0},
    {20, 0xFFFFFF}, {21, 0x000000}, {22, 0xDFDFDF}, {23, 0x000000}, {24, 0xE1FFFF},
};

struct familia {
  const char* nombre;
  const char* instalada;
};
constexpr familia FAMILIAS[] = {
    {"Arial", "Liberation Sans"},
    {"MS Sans Serif", "Liberation Sans"},
    {"Microsoft Sans Serif", "Liberation Sans"},
    {"Helvetica", "Liberation Sans"},
    {"Times New Roman", "Liberation Serif"},
    {"MS Serif", "Liberation Serif"},
    {"Courier New", "Liberation Mono"},
    {"Courier", "Liberation Mono"},
};

// False when the points' box, widened by the pen, misses the image: nothing to rasterise.
bool toca_imagen(std::span<const punto_lienzo> pts, int ancho_pluma, int w, int h) {
  if (pts.empty()) return false;
  ll x0 = pts[0].x, x1 = x0, y0 = pts[0].y, y1 = y0;
  for (const punto_lienzo& q : pts) {
    x0 = std::min<ll>(x0, q.x);
    x1 = std::max<ll>(x1, q.x);
    y0 = std::min<ll>(y0, q.y);
    y1 = std::max<ll>(y1, q.y);
  }
  const ll m = ancho_pluma / 2 + 1;
  return x1 + m >= 0 && y1 + m >= 0 && x0 - m < w && y0 - m < h;
}

}  // namespace

// Buffers kept from call to call, so drawing allocates nothing once they have grown.
struct LienzoQImage::Memoria {
  std::vector<tramo> tramos, pluma, pincel;
  std::vector<ll> cortes;
  std::vector<int> fila_lo, fila_hi;
  // Metrics of the current font and the widths of the texts measured with it: labels are
  // measured and written again at every redraw.
  std::vector<uint32_t> fila_bloque, bloque_leido;
  std::vector<char> bloque_hay;
  QImage mascara;
  std::optional<QFontMetrics> metricas;
  int alto = 0, ascenso = 0;
  std::unordered_map<std::string, int> anchos;
  bool fuente_en_pintor = false;
  QRgb color_en_pintor = 0;
};

QString familia_de_fuente(const std::string& nombre) {
  const QString n = QString::fromUtf8(nombre.data(), qsizetype(nombre.size())).trimmed();
  if (n.isEmpty()) return QStringLiteral("Liberation Sans");
  for (const familia& f : FAMILIAS) {
    if (n.compare(QLatin1String(f.nombre), Qt::CaseInsensitive) == 0) {
      return QLatin1String(f.instalada);
    }
  }
  return n;
}

QFont fuente_qt(const fuente_lienzo& f, int puntos_por_pulgada) {
  QFont q(familia_de_fuente(f.nombre));
  q.setPixelSize(alto_fuente_pixeles(f.tamano, puntos_por_pulgada));
  q.setBold(f.negrita);
  q.setItalic(f.cursiva);
  q.setUnderline(f.subrayado);
  q.setStrikeOut(f.tachado);
  q.setStyleStrategy(QFont::NoAntialias);
  q.setKerning(false);
  return q;
}

QRgb rgb_de_color(TColor c) {
  uint32_t v = uint32_t(c);
  if (c < 0) {
    v = 0;
    for (const color_sistema& s : COLORES_SISTEMA) {
      if (s.indice == int(uint32_t(c) & 0xFF)) v = uint32_t(s.color);
    }
  }
  return OPACO | ((v & 0xFF) << 16) | (v & 0xFF00) | ((v >> 16) & 0xFF);
}

TColor color_de_rgb(QRgb c) {
  return TColor(((c >> 16) & 0xFF) | (c & 0xFF00) | ((c & 0xFF) << 16));
}

LienzoQImage::LienzoQImage(int ancho, int alto, TColor fondo) : mem_(std::make_unique<Memoria>()) {
  img_ = QImage(std::max(ancho, 0), std::max(alto, 0), QImage::Format_RGB32);
  if (!img_.isNull()) img_.fill(rgb_de_color(fondo));
}

LienzoQImage::~LienzoQImage() { TerminarPintor(); }

void LienzoQImage::TerminarPintor() {
  if (pintor_) {
    pintor_->end();
    pintor_.reset();
  }
}

QPainter& LienzoQImage::Pintor() {
  if (!pintor_) {
    pintor_ = std::make_unique<QPainter>(&img_);
    pintor_->setRenderHint(QPainter::Antialiasing, false);
    pintor_->setRenderHint(QPainter::TextAntialiasing, false);
    pintor_->setCompositionMode(QPainter::CompositionMode_SourceOver);
    // A new painter has the default font and a black pen.
    mem_->fuente_en_pintor = false;
    mem_->color_en_pintor = QColor(Qt::black).rgb();
    pintor_->setPen(QColor::fromRgb(mem_->color_en_pintor));
  }
  return *pintor_;
}

QImage& LienzoQImage::Imagen() {
  TerminarPintor();
  return img_;
}

void LienzoQImage::Redimensionar(int ancho, int alto, TColor fondo) {
  TerminarPintor();
  // Keys and kept rows were for the old size.
  claves = nullptr;
  QImage nueva(std::max(ancho, 0), std::max(alto, 0), QImage::Format_RGB32);
  if (nueva.isNull()) {
    img_ = nueva;
    return;
  }
  nueva.fill(rgb_de_color(fondo));
  const int w = std::min(nueva.width(), img_.width()), h = std::min(nueva.height(), img_.height());
  for (int y = 0; y < h; ++y) std::memcpy(nueva.scanLine(y), img_.constScanLine(y), size_t(w) * 4);
  img_ = nueva;
}

const QFont& LienzoQImage::FuenteActual() {
  const fuente_lienzo& a = fuente;
  const fuente_lienzo& b = fuente_hecha_;
  const bool igual = a.tamano == b.tamano && a.negrita == b.negrita && a.cursiva == b.cursiva &&
                     a.subrayado == b.subrayado && a.tachado == b.tachado && a.nombre == b.nombre &&
                     ppp_hecha_ == puntos_por_pulgada;
  if (!fuente_valida_ || !igual) {
    fuente_hecha_ = fuente;
    fuente_hecha_.color = 0;
    ppp_hecha_ = puntos_por_pulgada;
    fuente_qt_ = fuente_qt(fuente_hecha_, puntos_por_pulgada);
    fuente_valida_ = true;
    mem_->metricas.emplace(fuente_qt_);
    mem_->alto = mem_->metricas->height();
    mem_->ascenso = mem_->metricas->ascent();
    mem_->anchos.clear();
    mem_->fuente_en_pintor = false;
  }
  return fuente_qt_;
}

int LienzoQImage::AnchoTexto(const std::string& texto, const QString& s) {
  auto it = mem_->anchos.find(texto);
  if (it != mem_->anchos.end()) return it->second;
  const int w = mem_->metricas->horizontalAdvance(s);
  if (mem_->anchos.size() > 4096) mem_->anchos.clear();
  mem_->anchos.emplace(texto, w);
  return w;
}

void LienzoQImage::MoveTo(int x, int y) { pos_ = {x, y}; }

void LienzoQImage::LineTo(int x, int y) {
  const punto_lienzo p[2] = {pos_, {x, y}};
  pos_ = {x, y};
  Polyline(std::span<const punto_lienzo>(p, 2));
}

void LienzoQImage::Polyline(std::span<const punto_lienzo> puntos) {
  const pluma p = pluma_de(lapiz);
  if (p.nula || !toca_imagen(puntos, p.ancho, Ancho(), Alto())) return;
  const bool huecos = pincel.estilo == PINCEL_SOLIDO;
  if (p.ancho == 1) {
    Directo d(img_, lapiz.color, pincel.color, lapiz.modo, claves);
    trazo(d, p, huecos, puntos, false);
    return;
  }
  if (lapiz.modo == MODO_COPIA) {
    Directo d(img_, lapiz.color, pincel.color, lapiz.modo, claves);
    Tramos t(d, mem_->fila_lo, mem_->fila_hi);
    ll paso = 0;
    for (size_t i = 0; i + 1 < puntos.size(); ++i) {
      linea(t, p, huecos, puntos[i].x, puntos[i].y, puntos[i + 1].x, puntos[i + 1].y, paso, true);
      t.Vaciar();
    }
    return;
  }
  Cobertura c(Ancho(), Alto(), mem_->tramos);
  trazo(c, p, huecos, puntos, false);
  pintar(img_, c, lapiz.color, pincel.color, lapiz.modo, mem_->pluma, mem_->pincel, claves);
}

void LienzoQImage::Polygon(std::span<const punto_lienzo> puntos) {
  const pluma p = pluma_de(lapiz);
  if (!toca_imagen(puntos, p.ancho, Ancho(), Alto())) return;
  const bool solido = pincel.estilo == PINCEL_SOLIDO;
  if (lapiz.modo == MODO_COPIA) {
    // Brush first, pen over it: what the coverage gives when the pen wins over the brush.
    Directo d(img_, lapiz.color, pincel.color, lapiz.modo, claves);
    if (solido) relleno_poligono(d, puntos, mem_->cortes);
    if (p.nula || puntos.size() < 2) return;
    if (p.ancho == 1) {
      if (solido && p.estilo != LAPIZ_SOLIDO) {
        SoloTinta<Directo> huecos(d, false);
        trazo(huecos, p, true, puntos, true);
      }
      SoloTinta<Directo> tinta(d, true);
      trazo(tinta, p, false, puntos, true);
      return;
    }
    Tramos t(d, mem_->fila_lo, mem_->fila_hi);
    ll paso = 0;
    const size_t n = puntos.size();
    for (size_t i = 0; i < n; ++i) {
      const punto_lienzo& a = puntos[i];
      const punto_lienzo& b = puntos[(i + 1) % n];
      linea(t, p, false, a.x, a.y, b.x, b.y, paso, true);
      t.Vaciar();
    }
    return;
  }
  Cobertura c(Ancho(), Alto(), mem_->tramos);
  if (solido) relleno_poligono(c, puntos, mem_->cortes);
  trazo(c, p, solido, puntos, true);
  pintar(img_, c, lapiz.color, pincel.color, lapiz.modo, mem_->pluma, mem_->pincel, claves);
}

// Rectangles, ellipses and arcs cover each pixel once, by disjoint runs: they are written as
// they are found.
void LienzoQImage::Rectangle(int x1, int y1, int x2, int y2) {
  Directo d(img_, lapiz.color, pincel.color, lapiz.modo, claves);
  figura_rectangulo(d, pluma_de(lapiz), pincel.estilo == PINCEL_SOLIDO, x1, y1, x2, y2);
}

void LienzoQImage::FillRect(int x1, int y1, int x2, int y2) {
  if (pincel.estilo != PINCEL_SOLIDO) return;
  ll a = x1, b = y1, c = x2, e = y2;
  if (!normalizar(a, b, c, e)) return;
  Directo d(img_, lapiz.color, pincel.color, MODO_COPIA, claves);
  for (ll y = std::max<ll>(b, 0); y <= std::min<ll>(e - 1, Alto() - 1); ++y)
    d.Anadir(y, a, c - 1, false);
}

void LienzoQImage::Ellipse(int x1, int y1, int x2, int y2) {
  Directo d(img_, lapiz.color, pincel.color, lapiz.modo, claves);
  figura_elipse(d, pluma_de(lapiz), pincel.estilo == PINCEL_SOLIDO, true, x1, y1, x2, y2, nullptr);
}

void LienzoQImage::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  // Radials in doubled coordinates from the box's centre, so they stay whole numbers.
  const ll sx = 2 * ll(x3) + 1 - (ll(x1) + x2), sy = 2 * ll(y3) + 1 - (ll(y1) + y2);
  const ll ex = 2 * ll(x4) + 1 - (ll(x1) + x2), ey = 2 * ll(y4) + 1 - (ll(y1) + y2);
  const i128 cruz = i128(sx) * ey - i128(sy) * ex, punto = i128(sx) * ex + i128(sy) * ey;
  const bool iguales = (cruz == 0 && punto > 0) || (sx == 0 && sy == 0) || (ex == 0 && ey == 0);
  arco a;
  a.inicio = std::atan2(-double(sy), double(sx));
  if (iguales) {
    a.barrido = DOS_PI;
  } else {
    a.barrido = std::fmod(std::atan2(-double(ey), double(ex)) - a.inicio, DOS_PI);
    if (a.barrido < 0) a.barrido += DOS_PI;
    // Distinct radials whose angles round to the same value: the sign of the cross product
    // (y grows downwards) tells a tiny sweep from an almost full one.
    if (a.barrido == 0) a.barrido = cruz < 0 ? 1e-12 : DOS_PI;
  }
  Directo d(img_, lapiz.color, pincel.color, lapiz.modo, claves);
  figura_elipse(d, pluma_de(lapiz), pincel.estilo == PINCEL_SOLIDO, false, x1, y1, x2, y2, &a);
}

tamano_texto LienzoQImage::TextExtent(const std::string& texto) {
  FuenteActual();
  const QString s = QString::fromUtf8(texto.data(), qsizetype(texto.size()));
  return {AnchoTexto(texto, s), mem_->alto};
}

void LienzoQImage::TextOut(int x, int y, const std::string& texto) {
  if (texto.empty() || img_.isNull()) return;
  const QFont& f = FuenteActual();
  const QString s = QString::fromUtf8(texto.data(), qsizetype(texto.size()));
  const ll w = AnchoTexto(texto, s), h = mem_->alto;
  // Far outside: nothing (also keeps huge coordinates away from the painter).
  const ll m = h + 16;
  if (ll(x) + w + m <= 0 || ll(y) + h + m <= 0 || ll(x) - m >= Ancho() || ll(y) - m >= Alto()) {
    return;
  }
  if (pincel.estilo == PINCEL_SOLIDO) {
    Directo d(img_, pincel.color, pincel.color, MODO_COPIA, claves);
    for (ll fy = y; fy < ll(y) + h; ++fy) d.Anadir(fy, x, ll(x) + w - 1, false);
  }
  if (claves) {
    TextoConClaves(x, y, s, f, int(w), int(h));
    return;
  }
  QPainter& p = Pintor();
  if (!mem_->fuente_en_pintor) {
    p.setFont(f);
    mem_->fuente_en_pintor = true;
  }
  const QRgb color = rgb_de_color(fuente.color);
  if (color != mem_->color_en_pintor) {
    p.setPen(QColor::fromRgb(color));
    mem_->color_en_pintor = color;
  }
  p.drawText(QPoint(x, y + mem_->ascenso), s);
}

// The glyphs drawn white on black into a mask around the text box, then written in the font's
// colour pixel by pixel through the keys. Glyphs are not antialiased, so the mask's pixels are
// the ones the painter would have set.
void LienzoQImage::TextoConClaves(int x, int y, const QString& s, const QFont& f, int w, int h) {
  const int m = h + 8;
  QImage& mascara = mem_->mascara;
  if (mascara.width() < w + 2 * m || mascara.height() < h + 2 * m)
    mascara = QImage(std::max(w + 2 * m, mascara.width()), std::max(h + 2 * m, mascara.height()),
                     QImage::Format_RGB32);
  mascara.fill(0xFF000000u);
  {
    QPainter p(&mascara);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, false);
    p.setFont(f);
    p.setPen(QColor(Qt::white));
    p.drawText(QPoint(m, m + mem_->ascenso), s);
  }
  const uint32_t color = rgb_de_color(fuente.color);
  // The mask's columns that land on the image, once for all rows.
  const int i0 = int(std::max<ll>(0, ll(m) - x));
  const int i1 = int(std::min<ll>(mascara.width(), ll(Ancho()) - x + m));
  for (int j = 0; j < mascara.height(); ++j) {
    const int yd = y - m + j;
    if (yd < 0 || yd >= Alto()) continue;
    const uint32_t* fm = reinterpret_cast<const uint32_t*>(mascara.constScanLine(j));
    uint32_t* fila = reinterpret_cast<uint32_t*>(img_.scanLine(yd));
    for (int i = i0; i < i1; ++i)
      if (fm[i] & RGB) poner_valor(fila, yd, Ancho(), x - m + i, color, claves);
  }
}

void LienzoQImage::SetPixel(int x, int y, TColor color) {
  if (x < 0 || y < 0 || x >= Ancho() || y >= Alto()) return;
  poner_valor(reinterpret_cast<uint32_t*>(img_.scanLine(y)), y, Ancho(), x, rgb_de_color(color),
              claves);
}

uint32_t* LienzoQImage::FilaCruda(int y) {
  if (y < 0 || y >= Alto()) return nullptr;
  TerminarPintor();
  return reinterpret_cast<uint32_t*>(img_.scanLine(y));
}

TColor LienzoQImage::GetPixel(int x, int y) {
  if (x < 0 || y < 0 || x >= Ancho() || y >= Alto()) return -1;
  return color_de_rgb(reinterpret_cast<const uint32_t*>(img_.constScanLine(y))[x]);
}

void LienzoQImage::CopiarBloque(int x, int y, int ancho, int alto, Lienzo& origen, int xo, int yo,
                                OperacionBloque operacion) {
  if (ancho <= 0 || alto <= 0) return;
  const ll i0 = std::max({0LL, -ll(x), -ll(xo)});
  const ll i1 = std::min({ll(ancho), ll(Ancho()) - x, ll(origen.Ancho()) - xo});
  const ll j0 = std::max({0LL, -ll(y), -ll(yo)});
  const ll j1 = std::min({ll(alto), ll(Alto()) - y, ll(origen.Alto()) - yo});
  if (i0 >= i1 || j0 >= j1) return;
  const ll n = i1 - i0, filas = j1 - j0;
  auto combinar_fila = [operacion](uint32_t* d, const uint32_t* s, const char* hay, ll n) {
    if (hay) {
      for (ll i = 0; i < n; ++i) {
        if (!hay[i]) continue;
        switch (operacion) {
          case BLOQUE_COPIA: d[i] = OPACO | s[i]; break;
          case BLOQUE_OR: d[i] = OPACO | d[i] | s[i]; break;
          case BLOQUE_AND: d[i] = OPACO | (d[i] & s[i]); break;
          case BLOQUE_XOR: d[i] = OPACO | (d[i] ^ s[i]); break;
        }
      }
      return;
    }
    switch (operacion) {
      case BLOQUE_COPIA:
        for (ll i = 0; i < n; ++i) d[i] = OPACO | s[i];
        break;
      case BLOQUE_OR:
        for (ll i = 0; i < n; ++i) d[i] = OPACO | d[i] | s[i];
        break;
      case BLOQUE_AND:
        for (ll i = 0; i < n; ++i) d[i] = OPACO | (d[i] & s[i]);
        break;
      case BLOQUE_XOR:
        for (ll i = 0; i < n; ++i) d[i] = OPACO | (d[i] ^ s[i]);
        break;
    }
  };
  auto destino = [&](ll j) {
    return reinterpret_cast<uint32_t*>(img_.scanLine(int(y + j0 + j))) + x + i0;
  };
  auto* o = dynamic_cast<LienzoQImage*>(&origen);
  if (claves) {
    // The source block read first (it may overlap), each row combined into a scratch row, then
    // written pixel by pixel with the keys.
    std::vector<uint32_t>& leido = mem_->bloque_leido;
    std::vector<char>& hay = mem_->bloque_hay;
    leido.assign(static_cast<size_t>(n * filas), 0);
    hay.assign(static_cast<size_t>(n * filas), 1);
    for (ll j = 0; j < filas; ++j) {
      const int ys = int(yo + j0 + j);
      for (ll i = 0; i < n; ++i) {
        const size_t k = size_t(j * n + i);
        if (o) {
          leido[k] = reinterpret_cast<const uint32_t*>(o->img_.constScanLine(ys))[xo + i0 + i];
        } else {
          const TColor v = origen.GetPixel(int(xo + i0 + i), ys);
          hay[k] = v >= 0;
          leido[k] = rgb_de_color(v < 0 ? 0 : v);
        }
      }
    }
    std::vector<uint32_t>& fila = mem_->fila_bloque;
    for (ll j = 0; j < filas; ++j) {
      uint32_t* d = destino(j);
      fila.assign(d, d + n);
      combinar_fila(fila.data(), &leido[size_t(j * n)], &hay[size_t(j * n)], n);
      uint32_t* fila_imagen = d - (x + i0);
      for (ll i = 0; i < n; ++i)
        if (hay[size_t(j * n + i)])
          poner_valor(fila_imagen, int(y + j0 + j), Ancho(), int(x + i0 + i), fila[size_t(i)],
                      claves);
    }
    return;
  }
  if (o && o != this) {
    for (ll j = 0; j < filas; ++j) {
      const uint32_t* f =
          reinterpret_cast<const uint32_t*>(o->img_.constScanLine(int(yo + j0 + j))) + xo + i0;
      combinar_fila(destino(j), f, nullptr, n);
    }
    return;
  }
  // Within one canvas (blocks may overlap) or from another kind of canvas, the source block
  // is read first; pixels a foreign canvas does not have are left alone.
  std::vector<uint32_t> bloque(size_t(n * filas));
  std::vector<char> hay;
  if (o) {
    for (ll j = 0; j < filas; ++j) {
      const uint32_t* f =
          reinterpret_cast<const uint32_t*>(img_.constScanLine(int(yo + j0 + j))) + xo + i0;
      std::memcpy(&bloque[size_t(j * n)], f, size_t(n) * 4);
    }
  } else {
    hay.assign(size_t(n * filas), 1);
    for (ll j = 0; j < filas; ++j) {
      for (ll i = 0; i < n; ++i) {
        const TColor v = origen.GetPixel(int(xo + i0 + i), int(yo + j0 + j));
        if (v < 0) hay[size_t(j * n + i)] = 0;
        bloque[size_t(j * n + i)] = rgb_de_color(v < 0 ? 0 : v);
      }
    }
  }
  for (ll j = 0; j < filas; ++j) {
    combinar_fila(destino(j), &bloque[size_t(j * n)], hay.empty() ? nullptr : &hay[size_t(j * n)],
                  n);
  }
}

void LienzoQImage::DibujarImagen(int x, int y, const imagen_lienzo& imagen) {
  if (!imagen.valida() || img_.isNull()) return;
  const ll i0 = std::max<ll>(0, -ll(x)), i1 = std::min<ll>(imagen.ancho, ll(Ancho()) - x);
  const ll j0 = std::max<ll>(0, -ll(y)), j1 = std::min<ll>(imagen.alto, ll(Alto()) - y);
  for (ll j = j0; j < j1; ++j) {
    uint32_t* d = reinterpret_cast<uint32_t*>(img_.scanLine(int(y + j)));
    const uint32_t* o = imagen.pixeles.data() + j * imagen.ancho;
    if (claves) {
      for (ll i = i0; i < i1; ++i)
        poner_valor(d, int(y + j), Ancho(), int(x + i), OPACO | (o[i] & RGB), claves);
      continue;
    }
    for (ll i = i0; i < i1; ++i) d[x + i] = OPACO | (o[i] & RGB);
  }
}

void LienzoQImage::EstirarImagen(int x1, int y1, int x2, int y2, const imagen_lienzo& imagen) {
  ll a = x1, b = y1, c = x2, d = y2;
  if (!imagen.valida() || img_.isNull() || !normalizar(a, b, c, d)) return;
  const ll w = c - a, h = d - b;
  const ll i0 = std::max<ll>(a, 0), i1 = std::min<ll>(c, Ancho());
  const ll j0 = std::max<ll>(b, 0), j1 = std::min<ll>(d, Alto());
  for (ll y = j0; y < j1; ++y) {
    const ll fy = ll(i128(y - b) * imagen.alto / h);
    uint32_t* fila = reinterpret_cast<uint32_t*>(img_.scanLine(int(y)));
    const uint32_t* o = imagen.pixeles.data() + fy * imagen.ancho;
    for (ll x = i0; x < i1; ++x) {
      const uint32_t v = OPACO | (o[ll(i128(x - a) * imagen.ancho / w)] & RGB);
      if (claves)
        poner_valor(fila, int(y), Ancho(), int(x), v, claves);
      else
        fila[x] = v;
    }
  }
}
