// Deep copies of whole lists: every type with its parts, loci, pictures, labels, undo lists.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <unordered_map>
#include <vector>

#include "model/copias.h"
#include "model/dependencias.h"
#include "tests/comun/construccion.h"

namespace {

// Every reference slot of a record, in a fixed order.
std::vector<elem*> referencias(elem* e) {
  // The five common slots come first and are pushed even when null. Source and copy therefore give
  // vectors of equal length, and slot k means the same reference in both.
  std::vector<elem*> r{e->padre1, e->padre2, e->padre3, e->origen_color, e->etiqueta};
  switch (e->tipo) {
    case TIPO_CALCULO:
    case TIPO_FUNCION:
      // Operands live outside the padre slots, so they are appended here. With two operands they
      // take positions 5 and 6 of the result.
      for (elem* o : static_cast<funcion*>(e)->operandos) r.push_back(o);
      break;
    case TIPO_BOTON_OCULTAR_VER:
      for (elem* o : static_cast<boton*>(e)->elementos) r.push_back(o);
      break;
    case TIPO_CONICA_CINCO_PUNTOS:
      for (elem* o : static_cast<conica*>(e)->puntos) r.push_back(o);
      break;
    case TIPO_TABLA:
      for (elem* o : static_cast<tabla*>(e)->columnas) r.push_back(o);
      break;
    default: break;
  }
  return r;
}

// Turns a font into text so that two fonts compare by value, not by address. A null font gives
// "-", which keeps a lost font distinguishable from a present one, whose text always holds
// slashes.
std::string fuente_texto(const tFont* f) {
  if (!f) return "-";
  std::ostringstream s;
  s << f->nombre << '/' << f->color << '/' << f->tamano << '/' << f->negrita << f->cursiva
    << f->subrayado << f->tachado;
  return s.str();
}

// Everything a copy carries over, as text; references are compared separately.
std::string contenido(const elem* e) {
  // Doubles go out with the stream's default six significant digits. Values set by
  // construir_todos, such as n * 0.25, fit within that, and an infinite cell prints as text that
  // compares equal to itself.
  std::ostringstream s;
  // The id fields belong to the compared text. The test calls this after copying, so source and
  // copy must hold the same numbers by then.
  s << e->tipo << ' ' << e->id << ' ' << e->id_padre1 << ' ' << e->id_padre2 << ' ' << e->id_padre3
    << ' ' << e->id_origen_color << ' ' << e->esquema_color << ' ' << e->x1 << ' ' << e->y1 << ' '
    << e->x2 << ' ' << e->y2 << ' ' << e->definido << ' ' << e->visible << ' ' << e->param1 << ' '
    << e->param2 << ' ' << e->medida << ' ' << e->decimales << ' ' << e->color << ' ' << e->estilo
    << " f:" << fuente_texto(e->fuente) << " |";
  switch (e->tipo) {
    // The vertex count is enough at this point: the sides are records of their own and are
    // compared one by one through registros.
    case TIPO_POLIGONO: s << static_cast<const poligono*>(e)->num_vertices; break;
    case TIPO_LUGAR_GEOMETRICO:
    // Just the requested sample count is compared. The samples and num_puntos may differ, because
    // a copied locus starts with zeroed samples and num_puntos equal to num_pedidos.
    case TIPO_REPRESENTACION_FUNCION: s << static_cast<const lugar*>(e)->num_pedidos; break;
    case TIPO_CALCULO:
    case TIPO_FUNCION: {
      const auto* f = static_cast<const funcion*>(e);
      s << f->expresion << ' ' << f->num_medidas << ' ' << f->num_operandos << ' '
        << f->num_constantes << ' ' << f->long_postfijo << ':';
      // These loops print the whole vectors and not just the counted part, so a copy with a vector
      // of another length gives another text.
      for (int32_t c : f->postfijo) s << c << ',';
      for (double c : f->constantes) s << c << ',';
      for (int32_t c : f->ids_operandos) s << c << ',';
      break;
    }
    case TIPO_TABLA: {
      const auto* t = static_cast<const tabla*>(e);
      s << t->num_columnas << ' ' << t->num_filas << ':';
      for (int32_t c : t->ids_columnas) s << c << ',';
      // Cells are stored by column with a stride of 100: column 1, row 2 is index 102. Cells past
      // num_filas are left out of the comparison.
      for (int c = 0; c < t->num_columnas; ++c)
        for (int r = 0; r < t->num_filas; ++r)
          s << t->valores[static_cast<size_t>(c * 100 + r)] << ',';
      break;
    }
    case TIPO_EJES: {
      const auto* a = static_cast<const ejes*>(e);
      s << a->unidad_x << ' ' << a->unidad_y;
      break;
    }
    case TIPO_ECUACION_RECTA:
    case TIPO_ECUACION_CIRCUNF:
    case TIPO_ECUACION_CONICA: {
      const auto* q = static_cast<const ecuacion*>(e);
      s << q->posicion << ' ' << q->texto;
      break;
    }
    case TIPO_TEXTO: {
      const auto* t = static_cast<const texto*>(e);
      // This font is separate from e->fuente, which the common part above has already printed.
      s << fuente_texto(t->fuente_texto);
      // The brackets keep line boundaries visible: "ab","c" and "a","bc" would otherwise give the
      // same text.
      for (const std::string& l : t->lineas) s << '[' << l << ']';
      break;
    }
    case TIPO_NOMBRE: {
      const auto* n = static_cast<const nombre*>(e);
      s << n->texto << ' ' << n->desplazamiento.x << ' ' << n->desplazamiento.y << ' '
        << n->posicion.x << ' ' << n->posicion.y;
      break;
    }
    case TIPO_COMPROBADOR_PARALELISMO:
    case TIPO_COMPROBADOR_PERPENDICULARIDAD:
    case TIPO_COMPROBADOR_PERTENENCIA:
    case TIPO_COMPROBADOR_EQUIDISTANCIA:
    case TIPO_COMPROBADOR_ALINEACION: {
      const auto* c = static_cast<const comprop*>(e);
      s << c->texto_si << '/' << c->texto_no;
      break;
    }
    case TIPO_CONICA_CINCO_PUNTOS:
      // The ids are compared as numbers here, while the pointers in puntos are checked through
      // referencias.
      for (int32_t i : static_cast<const conica*>(e)->ids_puntos) s << i << ',';
      break;
    case TIPO_PARAMETRO: {
      const auto* p = static_cast<const parametro*>(e);
      s << p->minimo << ' ' << p->maximo;
      break;
    }
    case TIPO_BOTON_OCULTAR_VER: {
      const auto* b = static_cast<const boton*>(e);
      s << b->texto << ' ' << b->num_elementos << ':';
      for (int32_t i : b->ids_elementos) s << i << ',';
      for (int32_t i : b->estados) s << i << ',';
      break;
    }
    case TIPO_BITMAP: {
      const TBitmap* b = static_cast<const elem_bitmap*>(e)->bitmap;
      // The bitmap pointer is dereferenced without a test, so a TIPO_BITMAP element passed here
      // must own a picture.
      s << b->ancho << 'x' << b->alto << ':';
      for (uint32_t p : b->pixeles) s << p << ',';
      break;
    }
    default: break;
  }
  return s.str();
}

// One element of every type that can stand in a list, each owned part filled, references to
// elements, sides, axis lines and coordinate parts, a colour source that stands later.
void construir_todos(documento_de_prueba& f) {
  int n = 0;
  // Numbers the elements in creation order and derives their fields from that number, so a copy
  // that mixed up two elements would show. The first gets x1 = 1, y1 = -1, x2 = 0.5, y2 = 0.25,
  // estilo 2 and decimales 1. It returns elem*, which is why callers cast back to the concrete
  // type.
  auto rellenar = [&](elem* e) {
    ++n;
    e->x1 = n;
    e->y1 = -n;
    e->x2 = n * 0.5;
    e->y2 = n * 0.25;
    e->color = 0x010203 * n;
    e->estilo = 1 + n % 4;
    e->param2 = n;
    e->decimales = n % 5;
    if (tiene_fuente_etiqueta(e)) e->fuente = new tFont{"F" + std::to_string(n), n, 8, 1, 0, 1, 0};
    return e;
  };
  // Shortcut for types that need no sizes or parts set up. The others are allocated with their
  // reservar_ function, linked with f.enlazar and passed to rellenar directly.
  auto poner = [&](int32_t tipo, elem* p1 = nullptr, elem* p2 = nullptr, elem* p3 = nullptr) {
    return rellenar(f.anadir(tipo, p1, p2, p3));
  };
  elem* a = poner(TIPO_PUNTO_LIBRE);
  elem* b = poner(TIPO_PUNTO_LIBRE);
  elem* c = poner(TIPO_PUNTO_LIBRE);
  elem* d = poner(TIPO_PUNTO_LIBRE);
  elem* e5 = poner(TIPO_PUNTO_LIBRE);
  elem* seg = poner(TIPO_SEGMENTO, a, b);
  elem* recta = poner(TIPO_RECTA_DOS_PUNTOS, a, b);
  elem* circ = poner(TIPO_CIRCUNF_CENTRO_PUNTO, a, b);
  elem* arco = poner(TIPO_ARCO_TRES_PUNTOS, a, b, c);
  auto* pol = static_cast<poligono*>(rellenar(f.enlazar(reservar_poligono(3))));
  elem* vs[3] = {a, b, c};
  // Side i joins vertex i to the next one, wrapping at the end: a-b, b-c, c-a. padre3 leads back
  // to the polygon, so the copied sides must point at the copied polygon.
  for (int i = 0; i < 3; ++i) {
    elem& l = pol->lados[static_cast<size_t>(i)];
    l.padre1 = vs[i];
    l.padre2 = vs[(i + 1) % 3];
    l.padre3 = pol;
    l.id = 900 + i;  // stale scratch: numbering must overwrite it
  }
  auto* ej = static_cast<ejes*>(rellenar(f.enlazar(reservar_ejes(), a)));
  ej->unidad_x = 40;
  ej->unidad_y = 20;
  ej->eje_x->padre1 = a;
  ej->eje_y->padre1 = a;
  // These parents are parts inside another element, not elements of the list. The copy has to lead
  // to side 1 of the copied polygon and to the copied x axis, not to their owners.
  elem* en_lado = poner(TIPO_PUNTO_EN_ELEMENTO, &pol->lados[1]);
  elem* en_eje = poner(TIPO_PUNTO_EN_ELEMENTO, ej->eje_x);
  // rellenar leaves param1 alone, so this is where an element gets a value that shows whether the
  // field is carried over.
  poner(TIPO_PUNTO_INTERSECCION, recta, circ)->param1 = 7;
  for (int t : {TIPO_PUNTO_SIMETRIA_CENTRAL, TIPO_PUNTO_MEDIO, TIPO_MEDIATRIZ}) poner(t, a, b);
  for (int t : {TIPO_RECTA_POR_PUNTO, TIPO_SEMIRECTA_POR_PUNTO, TIPO_CIRCUNF_CENTRO}) poner(t, a);
  poner(TIPO_SEMIRECTA_DOS_PUNTOS, a, b);
  poner(TIPO_RECTA_PARALELA, &pol->lados[0], c);
  poner(TIPO_RECTA_PERPENDICULAR, recta, c);
  for (int t : {TIPO_BISECTRIZ, TIPO_CIRCUNF_RADIO_CENTRO, TIPO_ANGULO, TIPO_PUNTO_TRASLACION,
                TIPO_VALOR_ANGULO})
    poner(t, a, b, c);
  elem* dist = poner(TIPO_DISTANCIA_PUNTO_PUNTO, a, b);
  circ->origen_color = dist;  // a colour source may stand after what it colours
  circ->esquema_color = -3;
  poner(TIPO_DISTANCIA_PUNTO_RECTA, c, recta);
  poner(TIPO_LONGITUD_SEGMENTO, seg);
  poner(TIPO_LONGITUD_CIRCUNF, circ);
  poner(TIPO_LONGITUD_ARCO, arco);
  poner(TIPO_PERIMETRO_POLIGONO, pol);
  poner(TIPO_AREA_CIRCUNF, circ);
  poner(TIPO_AREA_POLIGONO, pol);
  poner(TIPO_PUNTO_SIMETRIA_AXIAL, c, recta);
  poner(TIPO_PUNTO_GIRO, c, a, dist);
  poner(TIPO_PUNTO_HOMOTETICO, c, a, dist);
  poner(TIPO_PUNTO_INVERSO, circ, c);
  poner(TIPO_PUNTO_DESPLAZADO, c, recta, dist);
  poner(TIPO_PENDIENTE, recta);
  poner(TIPO_VERTICE_POLIGONO_REGULAR, a, b);
  poner(TIPO_PUNTO_REPRESENTADO, ej);
  elem* cuad = poner(TIPO_CUADRICULA, ej);
  poner(TIPO_PUNTO_EN_CUADRICULA, cuad);

  // The midpoint is created while the arguments are evaluated, before enlazar runs, so it gets its
  // number and its place in the list ahead of the locus that depends on it.
  auto* lug = static_cast<lugar*>(rellenar(f.enlazar(reservar_lugar(TIPO_LUGAR_GEOMETRICO, 6),
                                                   poner(TIPO_PUNTO_MEDIO, a, en_lado), en_lado)));
  for (int i = 0; i < 6; ++i) {
    lug->puntos[static_cast<size_t>(i)] = {1.0 * i, 2.0};
    lug->colores[static_cast<size_t>(i)] = i;
  }
  lug->num_puntos = 6;

  auto* co = static_cast<coordenadas*>(rellenar(f.enlazar(reservar_coordenadas(), c, ej)));
  co->coord_x->padre1 = c;
  co->coord_y->padre1 = c;
  co->coord_x->x1 = 11.5;

  // The sizes are operands, constants and postfix codes, in that order: 2, 4 and 4 here. The
  // vectors assigned below keep those lengths, so the stored counts still describe them.
  auto* calc = static_cast<funcion*>(rellenar(f.enlazar(reservar_funcion(TIPO_CALCULO, 2, 4, 4))));
  calc->expresion = "A+B*2";
  calc->num_medidas = 2;
  // The second operand is a coordinate part, so operands too must be mapped to parts of a copied
  // element.
  calc->operandos = {dist, co->coord_x};
  calc->postfijo = {-1, -2, 42, 0};
  calc->constantes = {0, 1.5, 2.5, 2};

  auto* tab = static_cast<tabla*>(rellenar(f.enlazar(reservar_tabla(2))));
  tab->columnas = {dist, calc};
  tab->num_filas = 3;
  // Column 0 gets 0.5, 1.5, 2.5 at indices 0 to 2. Column 1 gets 0, infinity, -2 at indices 100 to
  // 102, so a non-finite cell goes through the copy as well.
  for (int r = 0; r < 3; ++r) {
    tab->valores[static_cast<size_t>(r)] = r + 0.5;
    tab->valores[static_cast<size_t>(100 + r)] = r == 1 ? HUGE_VAL : -r;
  }

  for (int t : {TIPO_ECUACION_RECTA, TIPO_ECUACION_CIRCUNF}) {
    auto* q = static_cast<ecuacion*>(
        rellenar(f.enlazar(reservar_ecuacion(t), t == TIPO_ECUACION_RECTA ? recta : circ, ej)));
    q->posicion = 0.75;
    q->texto = "y = 2x";
  }

  auto* tx = static_cast<texto*>(rellenar(f.enlazar(reservar_texto(2))));
  // The font is filled through the pointer that reservar_texto set up, so the text keeps the font
  // object it owns.
  tx->lineas = {"uno", "dós"};
  *tx->fuente_texto = tFont{"Texto", 5, 12, 0, 1, 0, 1};

  auto* nom = static_cast<nombre*>(rellenar(f.enlazar(reservar_nombre(), a)));
  nom->texto = "A=";
  nom->desplazamiento = {3, 4};
  nom->posicion = {5, 6};
  // The link runs both ways: the label's padre1 is the point, and the point's etiqueta is the
  // label. Both directions are compared after the copy.
  a->etiqueta = nom;

  poner(TIPO_PUNTO_CON_COORDENADAS, dist, calc, ej);
  // Relies on the checker types having consecutive values from the first to the last. A gap in the
  // sequence would create an element of another type as a comprop.
  for (int t = TIPO_COMPROBADOR_PARALELISMO; t <= TIPO_COMPROBADOR_ALINEACION; ++t) {
    auto* cp = static_cast<comprop*>(rellenar(f.enlazar(reservar_comprop(t), recta, seg)));
    cp->texto_si = "sí";
    cp->texto_no = "no";
  }

  auto* con = static_cast<conica*>(rellenar(f.enlazar(reservar_conica())));
  con->puntos = {a, b, c, d, e5};
  auto* qc = static_cast<ecuacion*>(
      rellenar(f.enlazar(reservar_ecuacion(TIPO_ECUACION_CONICA), con, ej)));
  qc->texto = "x² = y";

  auto* par = static_cast<parametro*>(rellenar(f.enlazar(reservar_parametro())));
  par->minimo = -2;
  par->maximo = 8;

  // One operand, three constants and two postfix codes, matching the three vectors set below.
  auto* fun = static_cast<funcion*>(rellenar(f.enlazar(reservar_funcion(TIPO_FUNCION, 1, 3, 2))));
  fun->expresion = "A*X";
  fun->num_medidas = 1;
  fun->operandos = {par};
  fun->postfijo = {-1, 0};
  fun->constantes = {0, 1, 0};
  auto* graf = static_cast<lugar*>(
      rellenar(f.enlazar(reservar_lugar(TIPO_REPRESENTACION_FUNCION, 4), fun, ej)));
  graf->num_puntos = 4;

  auto* bot = static_cast<boton*>(rellenar(f.enlazar(reservar_boton(2))));
  bot->texto = "Ver";
  // A button holds its targets in elementos, not in the padre slots. One target is a point whose
  // own parent is an axis part.
  bot->elementos = {en_eje, seg};
  bot->estados = {1, 0};

  auto* bmp = static_cast<elem_bitmap*>(rellenar(f.enlazar(reservar_bitmap(), a)));
  *bmp->bitmap = TBitmap{2, 1, {0x112233, 0x445566}};
}

// Copies a list holding the types built above and pairs source and copy record by record. Each
// pair must differ in address, match in content, and have references that lead to the matching
// records of the copy.
TEST(CopiaLista, TodosLosTiposConSusPartesYSusReferenciasDentroDeLaCopia) {
  documento_de_prueba f;
  construir_todos(f);
  std::vector<bool> presente(NUM_TIPOS, false);
  for (elem* r : registros(f.doc->primero)) presente[static_cast<size_t>(r->tipo)] = true;
  // Guards the coverage of construir_todos: a new type that is not added there fails here with its
  // number. TIPO_INTERSECCION is the one exception.
  for (int t = 0; t < NUM_TIPOS; ++t)
    if (t != TIPO_INTERSECCION) {
      EXPECT_TRUE(presente[static_cast<size_t>(t)]) << t;
    }

  elem* copia = copiar_lista_elementos(f.doc->primero, 0);
  const std::vector<elem*> o = registros(f.doc->primero);
  const std::vector<elem*> c = registros(copia);
  // Must stop the test on a mismatch, because the loops below index both vectors with the same i.
  ASSERT_EQ(o.size(), c.size());
  std::unordered_map<const elem*, elem*> imagen;
  // Maps each source record to its counterpart by position, which works because registros walks
  // both lists in the same order.
  for (size_t i = 0; i < o.size(); ++i) imagen[o[i]] = c[i];
  for (size_t i = 0; i < o.size(); ++i) {
    SCOPED_TRACE(o[i]->tipo);
    EXPECT_NE(o[i], c[i]);
    EXPECT_EQ(contenido(o[i]), contenido(c[i]));
    const std::vector<elem*> ro = referencias(o[i]);
    const std::vector<elem*> rc = referencias(c[i]);
    ASSERT_EQ(ro.size(), rc.size());
    for (size_t k = 0; k < ro.size(); ++k) {
      SCOPED_TRACE(k);
      // A null slot must stay null. For the rest, at() throws if the source points to a record
      // that registros did not list, so parts such as sides and axis lines have to be among the
      // records.
      EXPECT_EQ(rc[k], ro[k] ? imagen.at(ro[k]) : nullptr);
    }
    // Owned parts are the copy's own.
    if (o[i]->fuente) {
      EXPECT_NE(o[i]->fuente, c[i]->fuente);
    }
    if (o[i]->tipo == TIPO_TEXTO) {
      EXPECT_NE(static_cast<texto*>(o[i])->fuente_texto, static_cast<texto*>(c[i])->fuente_texto);
    }
    if (o[i]->tipo == TIPO_BITMAP) {
      EXPECT_NE(static_cast<elem_bitmap*>(o[i])->bitmap, static_cast<elem_bitmap*>(c[i])->bitmap);
    }
  }
  // Numbering gave each side the number after its polygon, whatever it held before.
  const poligono* pol = nullptr;
  for (elem* x = f.doc->primero; x; x = x->siguiente)
    if (x->tipo == TIPO_POLIGONO) pol = static_cast<poligono*>(x);
  // Checked on the source polygon: copying numbers the source list too, which replaces the 900 put
  // into its first side.
  EXPECT_EQ(pol->lados[0].id, pol->id + 1);
  liberar_elementos(copia);
}

// The source asks for 5 samples but holds 3. The copy must report 5 points, with its sample arrays
// at full length and zeroed, ready to be computed again.
TEST(CopiaLista, ElLugarCopiadoPideSusMuestrasYLasTieneACero) {
  documento_de_prueba f;
  elem* p = f.punto(1, 1);
  lugar* l = f.enlazar(reservar_lugar(TIPO_LUGAR_GEOMETRICO, 5), p, p);
  // Non-zero samples, so the zeros expected in the copy cannot have come from the source.
  for (auto& q : l->puntos) q = {7, 7};
  l->num_puntos = 3;
  elem* copia = copiar_lista_elementos(f.doc->primero, 0);
  auto* lc = static_cast<lugar*>(copia->siguiente);
  EXPECT_EQ(lc->num_pedidos, 5);
  EXPECT_EQ(lc->num_puntos, 5);
  ASSERT_EQ(lc->puntos.size(), 5u);
  for (size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(lc->puntos[i].x, 0.0);
    EXPECT_EQ(lc->puntos2[i].y, 0.0);
    EXPECT_EQ(lc->parametros[i], 0.0);
    EXPECT_EQ(lc->colores[i], 0);
  }
  liberar_elementos(copia);
}

TEST(CopiaLista, LaImagenCopiadaEsOtraYLaDelOrigenSigueIgual) {
  documento_de_prueba f;
  auto* b = f.enlazar(reservar_bitmap());
  *b->bitmap = TBitmap{1, 1, {0xABCDEF}};
  elem* copia = copiar_lista_elementos(f.doc->primero, 0);
  TBitmap* bc = static_cast<elem_bitmap*>(copia)->bitmap;
  // Writes through the copy. If both elements shared one picture or pixel buffer, the source pixel
  // would change too.
  bc->pixeles[0] = 0;
  EXPECT_EQ(b->bitmap->pixeles, std::vector<uint32_t>{0xABCDEF});
  EXPECT_EQ(b->bitmap->ancho, 1);
  liberar_elementos(copia);
}

TEST(CopiaLista, EtiquetaRehechaDesdeLaEtiquetaYElOrigenIntacto) {
  documento_de_prueba f;
  elem* a = f.punto();
  elem* b = f.punto();
  auto* na = f.enlazar(reservar_nombre(), a);
  a->etiqueta = na;
  b->etiqueta = na;                                // a stale pointer that must not travel
  auto* huerfana = f.enlazar(reservar_nombre());  // its owner was deleted on its own
  elem* copia = copiar_lista_elementos(f.doc->primero, 0);
  const std::vector<elem*> c = registros(copia);
  // Order in the list is a, b, na, huerfana. The copied label has the copied a as padre1, so that
  // point gets it back, while b gets none because no label names it as parent.
  EXPECT_EQ(c[0]->etiqueta, c[2]);
  EXPECT_EQ(c[1]->etiqueta, nullptr);
  EXPECT_EQ(c[3]->padre1, nullptr);
  EXPECT_EQ(a->etiqueta, na);
  EXPECT_EQ(huerfana->padre1, nullptr);
  liberar_elementos(copia);
}

// With the flag set, the copy also fills copia_trazas and copia_animaciones. Their entries follow
// the order of the elements in the list, not the order in the live lists.
TEST(CopiaLista, ListasDeDeshacerEnElOrdenDeLaLista) {
  documento_de_prueba f;
  elem* a = f.punto();
  elem* b = f.punto();
  elem* c = f.anadir(TIPO_CIRCUNF_CENTRO, a);
  elem* d = f.anadir(TIPO_RECTA_POR_PUNTO, b);
  f.doc->trazas = {};
  // Added in reverse: c stands third in the list and a first, so the copied list must come out as
  // a, c.
  anadir_a_lista(c, f.doc->trazas);
  anadir_a_lista(a, f.doc->trazas);
  // Also reversed: d is fourth in the list and c third, so c's entry must land in slot 0 and d's
  // in slot 1. The inactive entry for d is carried over and counted too.
  f.doc->animaciones[0] = animacion{d, 0, 1, 40};
  f.doc->animaciones[1] = animacion{c, 1, 0, 5};
  f.doc->copia_trazas.fill(b);  // stale: must be emptied first
  f.doc->copia_animaciones.fill(animacion{b, 1, 1, 1});

  elem* copia = copiar_lista_elementos(f.doc->primero, 1);
  const std::vector<elem*> k = registros(copia);
  EXPECT_EQ(f.doc->copia_trazas[0], k[0]);
  EXPECT_EQ(f.doc->copia_trazas[1], k[2]);
  EXPECT_EQ(contar_lista(f.doc->copia_trazas), 2);
  EXPECT_EQ(contar_animados(f.doc->copia_animaciones), 2);
  const animacion& a0 = f.doc->copia_animaciones[0];
  const animacion& a1 = f.doc->copia_animaciones[1];
  EXPECT_EQ(a0.elemento, k[2]);
  // The extra parentheses keep the commas inside the braces from being read as separate macro
  // arguments.
  EXPECT_EQ((std::vector<int>{a0.activa, a0.inversa, a0.velocidad}), (std::vector<int>{1, 0, 5}));
  EXPECT_EQ(a1.elemento, k[3]);
  EXPECT_EQ((std::vector<int>{a1.activa, a1.inversa, a1.velocidad}), (std::vector<int>{0, 1, 40}));
  // The live lists are untouched.
  EXPECT_EQ(f.doc->trazas[0], c);
  EXPECT_EQ(f.doc->animaciones[0].elemento, d);
  liberar_elementos(copia);

  // Without the flag the undo lists stay as they are.
  f.doc->copia_trazas.fill(nullptr);
  copia = copiar_lista_elementos(f.doc->primero, 0);
  EXPECT_EQ(contar_lista(f.doc->copia_trazas), 0);
  liberar_elementos(copia);
  // An empty source gives null even with the flag set. The live traces still name c and a, yet
  // nothing from them reaches the copied list.
  EXPECT_EQ(copiar_lista_elementos(nullptr, 1), nullptr);
  EXPECT_EQ(contar_lista(f.doc->copia_trazas), 0);
}

// The undo snapshot replaces the previous one, and two swaps with it come back to the start.
TEST(CopiaDeshacer, SeTomaSustituyeYSeDeshaceDosVeces) {
  documento_de_prueba f;
  elem* a = f.punto(1, 2);
  elem* b = f.punto(3, 4);
  elem* c = f.anadir(TIPO_CIRCUNF_CENTRO_PUNTO, a, b);
  anadir_a_lista(c, f.doc->trazas);
  f.doc->animaciones[0] = animacion{a, 1, 0, 40};
  f.doc->modificado = 1;
  // Takes no argument and works on the document in g_doc_actual, which is f.doc here.
  tomar_copia_deshacer();
  EXPECT_EQ(f.doc->deshacer_disponible, 1);
  EXPECT_EQ(f.doc->copia_modificado, 1);
  EXPECT_EQ(contar_elementos(f.doc->copia_primero), 3);

  // A change, then a new snapshot: the first copy is freed (the sanitizer build checks).
  f.doc->modificado = 0;
  // The snapshot taken before this point has 3 elements and the next one has 4, so the size
  // checked below shows which of them is held.
  elem* d = f.punto(5, 6);
  tomar_copia_deshacer();
  EXPECT_EQ(f.doc->copia_modificado, 0);
  const std::vector<elem*> k = registros(f.doc->copia_primero);
  ASSERT_EQ(k.size(), 4u);
  EXPECT_EQ(f.doc->copia_ultimo, k[3]);
  EXPECT_EQ(f.doc->copia_trazas[0], k[2]);
  EXPECT_EQ(f.doc->copia_animaciones[0].elemento, k[0]);
  EXPECT_EQ(k[2]->padre1, k[0]);

  // Undo after a later change, then redo.
  f.doc->modificado = 1;
  // The lists change places by pointer and nothing is copied: k[0] itself becomes the head, and
  // the addresses kept in k stay valid for the checks.
  intercambiar_con_copia(f.doc);
  EXPECT_EQ(f.doc->primero, k[0]);
  EXPECT_EQ(f.doc->ultimo, k[3]);
  EXPECT_EQ(f.doc->modificado, 0);
  EXPECT_EQ(f.doc->trazas[0], k[2]);
  EXPECT_EQ(f.doc->animaciones[0].elemento, k[0]);
  EXPECT_EQ(f.doc->animaciones[0].velocidad, 40);
  intercambiar_con_copia(f.doc);
  EXPECT_EQ(f.doc->primero, a);
  EXPECT_EQ(f.doc->ultimo, d);
  EXPECT_EQ(f.doc->modificado, 1);
  EXPECT_EQ(f.doc->trazas[0], c);

  // An empty list gives an empty copy and empties the copied lists.
  vaciar_lista_elementos(f.doc->primero, f.doc->ultimo);
  // Traces and animations are stored apart from the list and would still name the removed
  // elements, so they are cleared before the next snapshot.
  f.doc->trazas = {};
  f.doc->animaciones = {};
  tomar_copia_deshacer();
  EXPECT_EQ(f.doc->copia_primero, nullptr);
  EXPECT_EQ(f.doc->copia_ultimo, nullptr);
  EXPECT_EQ(contar_lista(f.doc->copia_trazas), 0);
  EXPECT_EQ(contar_animados(f.doc->copia_animaciones), 0);
  // With no current document the call must simply return. There is nothing to compare, so reaching
  // the next line is the check, and the pointer is then put back for the code that runs after.
  Documento_zolt* actual = g_doc_actual;
  g_doc_actual = nullptr;
  tomar_copia_deshacer();
  g_doc_actual = actual;
}

}  // namespace
