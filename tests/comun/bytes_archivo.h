// Byte-by-byte builder of document and macro files, and the small files the tests keep as
// fixtures: every byte is written here, none comes from elsewhere.
#ifndef ZOLT_TESTS_BYTES_ARCHIVO_H
#define ZOLT_TESTS_BYTES_ARCHIVO_H

#include <cmath>
#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <string_view>
#include <vector>

struct bytes_archivo {
  std::vector<uint8_t> b;
  // Offsets of named places, to patch them in hostile copies.
  std::map<std::string, size_t> marcas;
  // Offsets where a record or a block marker starts.
  std::vector<size_t> registros;

  bytes_archivo& i16(int16_t v) {
    for (int i = 0; i < 2; ++i)
      b.push_back(static_cast<uint8_t>(static_cast<uint16_t>(v) >> (8 * i)));
    return *this;
  }
  bytes_archivo& i32(int32_t v) {
    for (int i = 0; i < 4; ++i)
      b.push_back(static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i)));
    return *this;
  }
  bytes_archivo& f64(double v) {
    uint64_t u = 0;
    std::memcpy(&u, &v, 8);
    for (int i = 0; i < 8; ++i) b.push_back(static_cast<uint8_t>(u >> (8 * i)));
    return *this;
  }
  // Windows-1252 bytes as given.
  bytes_archivo& cad(std::string_view s) {
    i32(static_cast<int32_t>(s.size()));
    b.insert(b.end(), s.begin(), s.end());
    return *this;
  }
  bytes_archivo& marca(const std::string& nombre) {
    marcas[nombre] = b.size();
    return *this;
  }
  bytes_archivo& registro(int32_t tipo) {
    registros.push_back(b.size());
    return i32(tipo);
  }
  bytes_archivo& fuente(std::string_view nombre, int32_t color, int32_t tamano) {
    cad(nombre).i32(color).i32(tamano);
    return i32(0).i32(0).i32(0).i32(0);
  }
  // 48 bytes: id, three parent ids, four doubles.
  bytes_archivo& sub(int32_t id, int32_t p1, int32_t p2, int32_t p3, double x1, double y1,
                     double x2, double y2) {
    i32(id).i32(p1).i32(p2).i32(p3);
    return f64(x1).f64(y1).f64(x2).f64(y2);
  }

  // The common tail of version 300: ids, geometry, words; the label font goes after it.
  struct cola {
    int32_t id, p1 = -1, p2 = -1, p3 = -1;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int32_t definido = 1, visible = 1, param1 = 0, color = 0xFF;
    int32_t origen_color = -1, esquema = 0, estilo = 1, param2 = 0, medida = 0, decimales = 2;
  };
  bytes_archivo& cola300(const cola& c, const std::string& nombre = {}) {
    if (!nombre.empty()) marca(nombre + ".id");
    i32(c.id).i32(c.p1).i32(c.p2).i32(c.p3);
    f64(c.x1).f64(c.y1).f64(c.x2).f64(c.y2);
    if (!nombre.empty()) marca(nombre + ".definido");
    i32(c.definido);
    if (!nombre.empty()) marca(nombre + ".visible");
    i32(c.visible);
    if (!nombre.empty()) marca(nombre + ".param1");
    i32(c.param1).i32(c.color);
    if (!nombre.empty()) marca(nombre + ".origen_color");
    i32(c.origen_color).i32(c.esquema).i32(c.estilo).i32(c.param2);
    if (!nombre.empty()) marca(nombre + ".medida");
    return i32(c.medida).i32(c.decimales);
  }
  // Versions 100 and 200: no colour source, scheme, param2, measure, decimals or font.
  bytes_archivo& cola_antigua(const cola& c) {
    i32(c.id).i32(c.p1).i32(c.p2).i32(c.p3);
    f64(c.x1).f64(c.y1).f64(c.x2).f64(c.y2);
    return i32(c.definido).i32(c.visible).i32(c.param1).i32(c.color).i32(c.estilo);
  }
};

// --- The fixtures ---

// The empty document: the 44-byte header, no traces, no animations.
inline bytes_archivo fixture_vacio() {
  bytes_archivo a;
  a.i32(300).i32(1).i32(0xFFFFFF).i32(1).i32(1).i32(40).i32(0).f64(-450).f64(320);
  return a.i32(0).i32(0);
}

// A macro block of version 300: midpoint of its two inputs (ids 0 and 1), stored as id 2.
inline void bloque_punto_medio(bytes_archivo& a, const std::string& prefijo = "macro") {
  a.marca(prefijo + ".version").i32(300);
  a.marca(prefijo + ".tipo").i32(2);
  a.marca(prefijo + ".n").i32(2);
  a.marca(prefijo + ".clases").i16(0).i16(0);
  a.cad("Punto medio").i32(1).cad("de dos puntos");
  a.registro(4).cola300({.id = 2, .p1 = 0, .p2 = 1, .color = 0x00FF00}, prefijo + ".medio");
}

inline bytes_archivo fixture_macro() {
  bytes_archivo a;
  bloque_punto_medio(a);
  return a;
}

// A version-300 document holding one record of most shapes: a polygon with its sides, an
// intersection, a calculation, a table, axes with coordinates, a text, a name label, a conic,
// a button, a colour source; one trace, one animation; two macro blocks.
inline bytes_archivo fixture_documento() {
  bytes_archivo a;
  a.i32(300).i32(1).i32(0x000000).i32(1).i32(1).i32(40).i32(0).f64(-450).f64(320);
  a.marca("T").i32(1).marca("traza").i32(1);
  a.marca("A").i32(1).marca("animado").i32(9);
  a.marca("animado.activa").i32(1).i32(1).marca("animado.velocidad").i32(15);
  // 1-4: free points.
  a.registro(0).cola300({.id = 1, .x1 = 0, .y1 = 0}, "A");
  a.registro(0).cola300({.id = 2, .x1 = 100, .y1 = 0});
  a.registro(0).cola300({.id = 3, .x1 = 0, .y1 = 100});
  a.registro(0).cola300({.id = 4, .x1 = 50, .y1 = 50});
  // 5: polygon through 1, 2, 3; its sides 6, 7, 8.
  a.registro(14).marca("poligono.n").i32(3);
  a.marca("lado0").sub(6, 1, 2, 5, 0, 0, 100, 0);
  a.sub(7, 2, 3, 5, 100, 0, 0, 100);
  a.sub(8, 3, 1, 5, 0, 100, 0, 0);
  a.cola300({.id = 5, .param1 = -1, .color = 0xFF0000}, "poligono");
  // 9: a point on side 6.
  a.registro(1).cola300({.id = 9, .p1 = 6, .x1 = 30, .y2 = 0.3}, "en_lado");
  // 10: line through 1 and 3; 11: circle centre 1 through 2.
  a.registro(6).cola300({.id = 10, .p1 = 1, .p2 = 3, .color = 0x808080}, "recta");
  a.registro(17).cola300({.id = 11, .p1 = 1, .p2 = 2, .param1 = -1}, "circ");
  // 12: their first intersection (circle first: code 6).
  a.registro(2).cola300({.id = 12, .p1 = 11, .p2 = 10, .param1 = 6}, "inter");
  // 13: a distance 1-2, 14: a calculation A*2 + 1 over it.
  a.registro(28).cola300({.id = 13, .p1 = 1, .p2 = 2, .param1 = 100, .param2 = 100, .medida = 1},
                         "distancia");
  a.fuente("Arial", 0xC0C0C0, 12);
  a.registro(37).marca("calculo.ops").i32(1).marca("calculo.cons").i32(4);
  a.marca("calculo.cods").i32(6).cad("A*2+1");
  a.marca("calculo.codigos").i32(-1).i32(-2).i32(42).i32(-3).i32(43).i32(0);
  a.marca("calculo.operando").i32(13).f64(0).f64(0).f64(2).f64(1);
  a.cola300({.id = 14, .param1 = 100, .param2 = 100, .medida = 1}, "calculo");
  a.fuente("Arial", 0xC0C0C0, 12);
  // 15: a table of column 14, two rows, the second undefined.
  a.registro(38).marca("tabla.cols").i32(1).marca("tabla.filas").i32(2);
  a.marca("tabla.columna").i32(14).f64(5).marca("tabla.valor").f64(HUGE_VAL);
  a.cola300({.id = 15, .param1 = -100, .estilo = -1}, "tabla");
  a.fuente("Arial", 0xC0C0C0, 12);
  // 16: axes on 4 (x axis 17, y axis 18); 19: coordinates of 9 (parts 20, 21).
  a.registro(39).f64(40).f64(40);
  a.marca("eje_x").sub(17, 4, 16, -1, 50, 50, 60, 50);
  a.sub(18, 4, 16, -1, 50, 50, 50, 60);
  a.cola300({.id = 16, .p1 = 4, .color = 0x808080}, "ejes");
  a.registro(42);
  a.marca("coord_x").sub(20, 9, 19, -1, 0, 0, 0, 0);
  a.sub(21, 9, 19, -1, 0, 0, 0, 0);
  a.cola300({.id = 19, .p1 = 9, .p2 = 16, .param1 = 100, .param2 = 100}, "coordenadas");
  a.fuente("Arial", 0xC0C0C0, 12);
  // 22: a text of two lines in Windows-1252 ("Ángulo").
  a.registro(47).marca("texto.n").i32(2).cad("\xC1ngulo").cad("dos");
  a.fuente("Courier New", 0x0000FF, 14);
  a.cola300({.id = 22, .x1 = 10, .y1 = 10, .param1 = 2, .estilo = -1}, "texto");
  // 23: a name label of 1, 24: a label whose owner was deleted.
  a.registro(48).cad("A").f64(4).f64(4).f64(4).f64(-4);
  a.cola300({.id = 23, .p1 = 1, .param1 = 1}, "nombre");
  a.fuente("Arial", 0x00FF00, 10);
  a.registro(48).cad("B").f64(4).f64(4).f64(0).f64(0);
  a.cola300({.id = 24, .param1 = 1});
  a.fuente("Arial", 0x00FF00, 10);
  // 25: a conic through 1, 2, 3, 4 and 9.
  a.registro(55).marca("conica.puntos").i32(1).i32(2).i32(3).i32(4).i32(9);
  a.cola300({.id = 25, .color = 0xFF0000}, "conica");
  // 26: a button over 10 and a later element, 27.
  a.registro(66)
      .marca("boton.n")
      .i32(2)
      .cad("Ver")
      .i32(10)
      .i32(27)
      .i32(1)
      .marca("boton.estado")
      .i32(0);
  a.cola300({.id = 26, .color = 0, .estilo = 0xC0C0C0, .param2 = 1}, "boton");
  a.fuente("Arial", 0xC0C0C0, 12);
  // 27: a segment 2-3 coloured by the distance 13.
  a.registro(13).cola300({.id = 27, .p1 = 2, .p2 = 3, .origen_color = 13, .esquema = 1},
                         "segmento");
  // Two macro blocks.
  a.registros.push_back(a.b.size());
  a.i32(-1);
  bloque_punto_medio(a, "macro1");
  a.registros.push_back(a.b.size());
  a.i32(-1);
  a.marca("macro2.version").i32(300).i32(2).i32(1).marca("macro2.clases").i16(3);
  a.cad("Mediatriz").i32(0);
  // The segment is id 0, its ends 1 and 2: the bisector of the ends is stored as id 3.
  a.registro(12).cola300({.id = 3, .p1 = 1, .p2 = 2, .color = 0x808080}, "macro2.mediatriz");
  return a;
}

// Version 200: four setting words, speeds one fifth, the short tail, no label fonts, no
// equation positions.
inline bytes_archivo fixture_version200() {
  bytes_archivo a;
  a.i32(200).i32(1).i32(0xFFFFFF).i32(1).i32(40).i32(0).f64(-400).f64(300);
  a.i32(1).i32(4);                       // trace: the point on the segment
  a.i32(1).i32(4).i32(1).i32(0).i32(3);  // animation of it at speed 3
  using c = bytes_archivo::cola;
  a.registro(0).cola_antigua(c{.id = 1, .x1 = 0, .y1 = 0});
  a.registro(0).cola_antigua(c{.id = 2, .x1 = 100, .y1 = 0});
  a.registro(13).cola_antigua(c{.id = 3, .p1 = 1, .p2 = 2});
  a.registro(1).cola_antigua(c{.id = 4, .p1 = 3, .y2 = 0.5});
  a.registro(17).cola_antigua(c{.id = 5, .p1 = 1, .p2 = 2, .param1 = 0x00FF00});
  a.registro(28).cola_antigua(c{.id = 6, .p1 = 1, .p2 = 2, .param1 = 100, .estilo = 0x00FFFF});
  a.registro(39).f64(40).f64(40).sub(8, 1, 7, -1, 0, 0, 10, 0).sub(9, 1, 7, -1, 0, 0, 0, 10);
  a.cola_antigua(c{.id = 7, .p1 = 1});
  a.registro(45).cad("y = 0").cola_antigua(c{.id = 10, .p1 = 3, .p2 = 7, .param1 = 100});
  return a;
}

// Version 100: no trace or animation lists; fills dropped, texts take the text font.
inline bytes_archivo fixture_version100() {
  bytes_archivo a;
  a.i32(100).i32(1).i32(0xFFFFFF).i32(1).i32(40).i32(0).f64(-400).f64(300);
  using c = bytes_archivo::cola;
  a.registro(0).cola_antigua(c{.id = 1, .x1 = 0, .y1 = 0});
  a.registro(0).cola_antigua(c{.id = 2, .x1 = 100, .y1 = 0});
  a.registro(17).cola_antigua(c{.id = 3, .p1 = 1, .p2 = 2, .param1 = 0x00FF00});
  a.registro(14).i32(3).sub(5, 1, 2, 4, 0, 0, 0, 0).sub(6, 2, 1, 4, 0, 0, 0, 0);
  a.sub(7, 1, 1, 4, 0, 0, 0, 0).cola_antigua(c{.id = 4, .param1 = 0x0000FF});
  a.registro(47).i32(1).cad("hola").cola_antigua(
      c{.id = 8, .param1 = 1, .color = 0x123456, .estilo = 0xFFFFFF});
  a.registro(28).cola_antigua(c{.id = 9, .p1 = 1, .p2 = 2, .param1 = 100, .estilo = 0xFFFFFF});
  // A block of version 100: ids 0 and 1 are the inputs themselves, the midpoint is 2.
  a.i32(-1).i32(100).i32(2).i32(2).i16(0).i16(0).cad("medio").i32(0);
  a.registro(4).cola_antigua(c{.id = 2, .p1 = 0, .p2 = 1});
  return a;
}

#endif
