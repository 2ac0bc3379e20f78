// A construction that holds every type a file can store, built through the factory, with a
// trace, an animation, a colour source and two macros.
#ifndef ZOLT_TESTS_TODOS_LOS_TIPOS_H
#define ZOLT_TESTS_TODOS_LOS_TIPOS_H

#include <set>
#include <vector>

#include "model/archivo.h"
#include "model/expresiones.h"
#include "model/macros.h"
#include "tests/comun/fabrica_prueba.h"

// Fills the factory's document with one linked construction and keeps pointers to the elements
// that later steps build on. The constructor does the work in dependency order: the view, free
// points, basic figures, whatever rests on them, then colour source, trace, animation and two
// macros. Hooks that stand in for the text window and the inserted picture are set just before the
// call that needs them and cleared right after. The member expresion adds the calculation and the
// functions, and tipos reduces an element list to its set of types, so that two lists can be
// compared.
struct todos_los_tipos {
  // Borrowed, not owned: the factory and its document must outlive this object, because the
  // element pointers below point into that document.
  fabrica_de_prueba& f;
  elem *a, *b, *c, *d, *seg, *rec, *cir, *arc, *num, *pol, *eje, *cua, *con, *fn, *lug_p;
  TBitmap imagen;

  // Parents have to exist before their children, so moving a line up can hand a null or unset
  // parent to the factory.
  explicit todos_los_tipos(fabrica_de_prueba& fab) : f(fab) {
    Documento_zolt& doc = *f.doc;
    // The view a screen of 1024 x 768 at scale 1 gives, as the reader sets it.
    doc.izquierda = -450;
    doc.arriba = 320;
    // The width is added and the height subtracted because world y grows upwards: derecha is -450
    // + 1024 = 574 and abajo is 320 - 768 = -448.
    doc.derecha = doc.izquierda + 1024;
    doc.abajo = doc.arriba - 768;
    a = f.libre(0, 0);
    b = f.libre(100, 0);
    c = f.libre(0, 100);
    d = f.libre(50, 50);
    seg = f.crear(TIPO_SEGMENTO, a, b);
    rec = f.crear(TIPO_RECTA_DOS_PUNTOS, a, c);
    cir = f.crear(TIPO_CIRCUNF_CENTRO_PUNTO, a, b);
    arc = f.crear(TIPO_ARCO_TRES_PUNTOS, b, d, c);
    num = f.numero(2);
    pol = f.crear_con(TIPO_POLIGONO, {a, b, c});
    // A side is an element held inside its polygon, so its address can serve as a carrier like
    // that of any listed element.
    f.sobre(&static_cast<poligono*>(pol)->lados[1], 0.5);
    lug_p = f.sobre(seg, 0.2);
    f.interseccion(rec, cir, 0);
    f.crear(TIPO_PUNTO_SIMETRIA_CENTRAL, d, a);
    // Kept for the locus further down, which traces medio while lug_p, one of its parents, runs
    // along seg.
    elem* medio = f.crear(TIPO_PUNTO_MEDIO, lug_p, c);
    f.crear(TIPO_RECTA_POR_PUNTO, a, nullptr, nullptr, {0, 0}, {1, 2});
    f.crear(TIPO_SEMIRECTA_POR_PUNTO, b, nullptr, nullptr, {100, 0}, {101, 3});
    f.crear(TIPO_SEMIRECTA_DOS_PUNTOS, b, c);
    f.crear(TIPO_RECTA_PARALELA, rec, d);
    f.crear(TIPO_RECTA_PERPENDICULAR, seg, d);
    f.crear(TIPO_BISECTRIZ, b, a, c);
    f.crear(TIPO_MEDIATRIZ, a, b);
    f.crear(TIPO_CIRCUNF_CENTRO, d, nullptr, nullptr, {50, 50}, {60, 50});
    f.crear(TIPO_CIRCUNF_RADIO_CENTRO, d, a, b);
    f.crear(TIPO_ANGULO, b, a, c);
    f.crear(TIPO_LUGAR_GEOMETRICO, medio, lug_p);
    f.crear(TIPO_PUNTO_SIMETRIA_AXIAL, d, rec);
    f.crear(TIPO_PUNTO_TRASLACION, d, a, b);
    f.crear(TIPO_PUNTO_GIRO, d, a, num);
    f.crear(TIPO_PUNTO_HOMOTETICO, d, a, num);
    f.crear(TIPO_PUNTO_INVERSO, cir, d);
    f.crear(TIPO_PUNTO_DESPLAZADO, d, b, num);
    elem* dist = f.crear(TIPO_DISTANCIA_PUNTO_PUNTO, a, b);
    f.crear(TIPO_DISTANCIA_PUNTO_RECTA, d, rec);
    f.crear(TIPO_LONGITUD_SEGMENTO, seg);
    f.crear(TIPO_LONGITUD_CIRCUNF, cir);
    f.crear(TIPO_LONGITUD_ARCO, arc);
    f.crear(TIPO_PERIMETRO_POLIGONO, pol);
    f.crear(TIPO_AREA_CIRCUNF, cir);
    f.crear(TIPO_AREA_POLIGONO, pol);
    f.crear(TIPO_VALOR_ANGULO, b, a, c);
    expresion(TIPO_CALCULO, "A*2+B/PI", {dist, num}, FUNCION_CALCULO);
    f.crear_con(TIPO_TABLA, {dist, num});
    eje = f.crear(TIPO_EJES, d);
    f.crear(TIPO_COORDENADAS_PUNTO, c, eje);
    f.crear(TIPO_ECUACION_RECTA, rec, eje, nullptr, {0, 50});
    f.crear(TIPO_ECUACION_CIRCUNF, cir, eje, nullptr, {100, 0});
    // The text element takes its lines from this hook. The empty line and the non-ASCII letters
    // are there on purpose, as cases a saved file has to carry.
    g_lineas_ventana_texto = [] { return std::vector<std::string>{"Ángulo", "", "€ y ñ"}; };
    f.crear(TIPO_TEXTO, nullptr, nullptr, nullptr, {10, 10});
    g_lineas_ventana_texto = nullptr;
    static_cast<nombre*>(f.crear(TIPO_NOMBRE, d))->texto = "D";
    f.crear(TIPO_PUNTO_CON_COORDENADAS, num, num, eje);
    f.crear(TIPO_COMPROBADOR_PARALELISMO, seg, rec);
    f.crear(TIPO_COMPROBADOR_PERPENDICULARIDAD, seg, rec);
    f.crear(TIPO_COMPROBADOR_PERTENENCIA, d, seg);
    f.crear(TIPO_COMPROBADOR_EQUIDISTANCIA, d, a, b);
    f.crear(TIPO_COMPROBADOR_ALINEACION, a, b, c);
    con = f.crear_con(TIPO_CONICA_CINCO_PUNTOS, {a, b, c, d, f.libre(-30, 70)});
    f.crear(TIPO_PENDIENTE, seg);
    f.crear(TIPO_ECUACION_CONICA, con, eje, nullptr, {0, 0});
    f.crear(TIPO_VERTICE_POLIGONO_REGULAR, a, b, nullptr, {}, {0, 1.0});
    f.crear(TIPO_PUNTO_REPRESENTADO, eje, nullptr, nullptr, {}, {2, 3});
    cua = f.crear(TIPO_CUADRICULA, eje);
    f.crear(TIPO_PUNTO_EN_CUADRICULA, cua, nullptr, nullptr, {}, {1, 1});
    fn = expresion(TIPO_FUNCION, "X*X-1", {}, FUNCION_Y_DE_X);
    expresion(TIPO_FUNCION, "F1(X)+A", {num, fn}, FUNCION_Y_DE_X);
    f.crear(TIPO_REPRESENTACION_FUNCION, fn, eje);
    f.crear_con(TIPO_BOTON_OCULTAR_VER, {d, seg});
    // Width times height must match the pixel list: 3 x 2 = 6 entries.
    imagen.ancho = 3;
    imagen.alto = 2;
    imagen.pixeles = {0xFF0000, 0x00FF00, 0x0000FF, 0x123456, 0xFFFFFF, 0};
    g_bitmap_insertado = &imagen;
    // One picture hangs from the point a and the next has no parent, so both forms are present.
    f.crear(TIPO_BITMAP, a);
    f.crear(TIPO_BITMAP);
    g_bitmap_insertado = nullptr;
    seg->origen_color = num;
    seg->esquema_color = 2;
    doc.trazas[0] = d;
    doc.animaciones[0] = animacion{lug_p, 1, 0, 40};

    // A macro of two points (their midpoint) and one of a segment (its bisector).
    elem* ini1[] = {a, b, nullptr};
    elem* fin1[] = {f.crear(TIPO_PUNTO_MEDIO, a, b), nullptr};
    definir_macro("medio", ini1, fin1, 2);
    // The spare null slots leave room for the points that anadir_puntos_definidores adds while the
    // list still ends in null.
    elem* ini2[] = {seg, nullptr, nullptr, nullptr};
    anadir_puntos_definidores(ini2);
    elem* fin2[] = {f.crear(TIPO_MEDIATRIZ, seg->padre1, seg->padre2), nullptr};
    // The count is 1, the segment alone, without the defining points added to ini2.
    definir_macro("mediatriz", ini2, fin2, 1);
  }

  // A calculation or function as the calculator bar hands it over: compiled, with its font.
  funcion* expresion(int32_t tipo, const char* texto, std::vector<elem*> operandos, int32_t clase) {
    auto* e = f.anadir<funcion>(tipo);
    // Each expression gets its own copy of the form's number font, so changing one leaves the
    // others alone.
    e->fuente = new tFont(f.form.fuente_numeros);
    e->color = f.form.fuente_numeros.color;
    e->estilo = -1;
    e->decimales = 2;
    std::vector<elem*> medidas, funciones;
    // Operands are split by type with their order kept, since the text names them by position: in
    // "F1(X)+A" with {num, fn}, F1 is fn and A is num.
    for (elem* o : operandos) (o->tipo == TIPO_FUNCION ? funciones : medidas).push_back(o);
    compilar_en_funcion(*e, texto, medidas, funciones, clase);
    return e;
  }

  // Every type a record stores appears in the list.
  static std::set<int32_t> tipos(const elem* cabeza) {
    // Repeated types collapse into one entry, and a null head gives an empty set.
    std::set<int32_t> t;
    for (const elem* e = cabeza; e; e = e->siguiente) t.insert(e->tipo);
    return t;
  }
};

#endif
