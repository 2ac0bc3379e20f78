// Checks of a list read from a file: ids, kinds and order of every reference, owners of parts,
// intersection codes and expression records.
#include "model/comprobacion.h"

#include <unordered_map>

#include "model/expresiones.h"
#include "model/puntos_interseccion.h"

namespace {

// Decides whether a freshly read list can have its ids resolved. One pass indexes every record and
// sub-element by id, with its kind and its position in the list; a second pass takes each record
// in list order and tests its references against that index. Accepted kinds are bit masks, so a
// slot can allow several at once, and a table of rules per element type says what each parent slot
// needs. Types that keep references in arrays of their own are checked separately. The index has
// to be complete before the second pass, because button entries and colour sources may point
// forward.
constexpr uint32_t K(int32_t clase) { return uint32_t{1} << clase; }
constexpr uint32_t PUNTO = K(CLASE_PUNTO);
constexpr uint32_t RECTAS = K(CLASE_RECTA) | K(CLASE_SEMIRECTA) | K(CLASE_SEGMENTO);
constexpr uint32_t CIRCUNF = K(CLASE_CIRCUNFERENCIA);
constexpr uint32_t NUMERO = K(CLASE_NUMERO);
constexpr uint32_t EJES = K(CLASE_EJES);
// What a point runs on and what an intersection is taken between.
constexpr uint32_t CURVAS = RECTAS | K(CLASE_POLIGONO) | CIRCUNF | K(CLASE_ARCO) |
                            K(CLASE_LUGAR_GEOMETRICO) | K(CLASE_CONICA);
constexpr uint32_t TRAZABLES = PUNTO | CURVAS;
// Bits 0 to NUM_CLASES - 1 are set, one for each kind. The assertion below keeps this shift inside
// the 32-bit word.
constexpr uint32_t TODAS = (uint32_t{1} << NUM_CLASES) - 1;
static_assert(NUM_CLASES < 32);

// One parent slot: the kinds it accepts (0: the slot has no role, so anything earlier or
// nothing) and whether the element needs it.
struct regla {
  uint32_t clases = 0;
  bool obligatoria = false;
};
constexpr regla req(uint32_t c) { return {c, true}; }
constexpr regla opc(uint32_t c) { return {c, false}; }

struct reglas_padres {
  // Slots left out of a rule become regla{}, which has no role: the id may be absent or name an
  // earlier record of whatever kind, but a later record is still refused.
  constexpr reglas_padres(regla a = {}, regla b = {}, regla c = {}) : p1(a), p2(b), p3(c) {}
  regla p1, p2, p3;
};

// Gives the rule for the three parent slots only. Empty braces on calculations, functions, tables,
// conics and buttons do not mean they lack references; comprobar_elemento walks their id arrays
// instead. A type value without a case falls through to three slots with no role.
reglas_padres reglas_de(int32_t tipo) {
  switch (static_cast<tipo_elemento>(tipo)) {
    case TIPO_PUNTO_LIBRE: return {};
    case TIPO_PUNTO_EN_ELEMENTO: return {req(CURVAS)};
    case TIPO_PUNTO_INTERSECCION: return {req(CURVAS), req(CURVAS)};
    case TIPO_PUNTO_SIMETRIA_CENTRAL: return {req(PUNTO), req(PUNTO)};
    case TIPO_PUNTO_MEDIO: return {req(PUNTO), req(PUNTO)};
    case TIPO_RECTA_POR_PUNTO: return {req(PUNTO)};
    case TIPO_RECTA_DOS_PUNTOS: return {req(PUNTO), req(PUNTO)};
    case TIPO_SEMIRECTA_POR_PUNTO: return {req(PUNTO)};
    case TIPO_SEMIRECTA_DOS_PUNTOS: return {req(PUNTO), req(PUNTO)};
    case TIPO_RECTA_PARALELA: return {req(RECTAS), req(PUNTO)};
    case TIPO_RECTA_PERPENDICULAR: return {req(RECTAS), req(PUNTO)};
    case TIPO_BISECTRIZ: return {req(PUNTO), req(PUNTO), req(PUNTO)};
    case TIPO_MEDIATRIZ: return {req(PUNTO), req(PUNTO)};
    case TIPO_SEGMENTO: return {req(PUNTO), req(PUNTO)};
    case TIPO_POLIGONO: return {};
    case TIPO_LADO_POLIGONO: return {req(PUNTO), req(PUNTO)};
    case TIPO_CIRCUNF_CENTRO: return {req(PUNTO)};
    case TIPO_CIRCUNF_CENTRO_PUNTO: return {req(PUNTO), req(PUNTO)};
    case TIPO_CIRCUNF_RADIO_CENTRO: return {req(PUNTO), req(PUNTO), req(PUNTO)};
    case TIPO_ARCO_TRES_PUNTOS: return {req(PUNTO), req(PUNTO), req(PUNTO)};
    case TIPO_ANGULO: return {req(PUNTO), req(PUNTO), req(PUNTO)};
    // The first parent may be a point or a curve, and the second has to be a point.
    case TIPO_LUGAR_GEOMETRICO: return {req(TRAZABLES), req(PUNTO)};
    case TIPO_PUNTO_SIMETRIA_AXIAL: return {req(PUNTO), req(RECTAS)};
    case TIPO_PUNTO_TRASLACION: return {req(PUNTO), req(PUNTO), req(PUNTO)};
    case TIPO_PUNTO_GIRO: return {req(PUNTO), req(PUNTO), req(NUMERO)};
    case TIPO_PUNTO_HOMOTETICO: return {req(PUNTO), req(PUNTO), req(NUMERO)};
    case TIPO_PUNTO_INVERSO: return {req(CIRCUNF), req(PUNTO)};
    case TIPO_PUNTO_DESPLAZADO: return {req(PUNTO), req(PUNTO | RECTAS | CIRCUNF), req(NUMERO)};
    case TIPO_DISTANCIA_PUNTO_PUNTO: return {req(PUNTO), req(PUNTO)};
    case TIPO_DISTANCIA_PUNTO_RECTA: return {req(PUNTO), req(RECTAS)};
    case TIPO_LONGITUD_SEGMENTO: return {req(K(CLASE_SEGMENTO))};
    case TIPO_LONGITUD_CIRCUNF: return {req(CIRCUNF)};
    case TIPO_LONGITUD_ARCO: return {req(K(CLASE_ARCO))};
    case TIPO_PERIMETRO_POLIGONO: return {req(K(CLASE_POLIGONO))};
    case TIPO_AREA_CIRCUNF: return {req(CIRCUNF)};
    case TIPO_AREA_POLIGONO: return {req(K(CLASE_POLIGONO))};
    case TIPO_VALOR_ANGULO: return {req(PUNTO), req(PUNTO), req(PUNTO)};
    case TIPO_CALCULO: return {};
    case TIPO_TABLA: return {};
    case TIPO_EJES: return {req(PUNTO)};
    case TIPO_EJE_X: return {req(PUNTO)};
    case TIPO_EJE_Y: return {req(PUNTO)};
    case TIPO_COORDENADAS_PUNTO: return {req(PUNTO), req(EJES)};
    case TIPO_COORDENADA_X: return {req(PUNTO)};
    case TIPO_COORDENADA_Y: return {req(PUNTO)};
    case TIPO_ECUACION_RECTA: return {req(RECTAS), req(EJES)};
    case TIPO_ECUACION_CIRCUNF: return {req(CIRCUNF), req(EJES)};
    case TIPO_TEXTO: return {};
    case TIPO_NOMBRE: return {opc(TODAS)};  // a label whose owner was deleted has none
    case TIPO_PUNTO_CON_COORDENADAS: return {req(NUMERO), req(NUMERO), req(EJES)};
    case TIPO_COMPROBADOR_PARALELISMO: return {req(RECTAS), req(RECTAS)};
    case TIPO_COMPROBADOR_PERPENDICULARIDAD: return {req(RECTAS), req(RECTAS)};
    case TIPO_COMPROBADOR_PERTENENCIA: return {req(PUNTO), req(TODAS)};
    case TIPO_COMPROBADOR_EQUIDISTANCIA: return {req(PUNTO), req(PUNTO), req(PUNTO)};
    case TIPO_COMPROBADOR_ALINEACION: return {req(PUNTO), req(PUNTO), req(PUNTO)};
    case TIPO_CONICA_CINCO_PUNTOS: return {};
    case TIPO_PENDIENTE: return {req(RECTAS)};
    case TIPO_INTERSECCION: return {};
    case TIPO_ECUACION_CONICA: return {req(K(CLASE_CONICA)), req(EJES)};
    case TIPO_VERTICE_POLIGONO_REGULAR: return {req(PUNTO), req(PUNTO)};
    case TIPO_PUNTO_REPRESENTADO: return {req(EJES)};
    case TIPO_CUADRICULA: return {req(EJES)};
    case TIPO_PUNTO_EN_CUADRICULA: return {req(K(CLASE_CUADRICULA))};
    case TIPO_PARAMETRO: return {};
    case TIPO_FUNCION: return {};
    case TIPO_REPRESENTACION_FUNCION: return {req(K(CLASE_FUNCION)), req(EJES)};
    case TIPO_BOTON_OCULTAR_VER: return {};
    case TIPO_BITMAP: return {opc(PUNTO | K(CLASE_SEGMENTO))};  // a free picture has none
  }
  return {};
}

// The two curve kinds of each intersection code, first curve first.
struct par_clases {
  int32_t a, b;
};
// Indexed by the intersection code. Code 2 is {1, 2}, so the first parent must be of kind 1 and
// the second of kind 2. Codes 6 and 7 both hold {5, 1}, since a pair of curves can own several
// codes. The assertion after the table ties its length to INTER_LUGAR, so adding a code without
// its row stops the build.
constexpr par_clases kParesInterseccion[] = {
    {1, 1},  {1, 3},  {1, 2},  {3, 3},   {3, 2},   {2, 2},   {5, 1},   {5, 1},  {5, 3},
    {5, 3},  {5, 2},  {5, 2},  {5, 5},   {5, 5},   {6, 1},   {6, 1},   {6, 3},  {6, 3},
    {6, 2},  {6, 2},  {6, 6},  {6, 6},   {5, 6},   {5, 6},   {18, 1},  {18, 1}, {18, 3},
    {18, 3}, {18, 2}, {18, 2}, {18, 18}, {18, 18}, {18, 18}, {18, 18}, {18, 5}, {18, 5},
    {18, 5}, {18, 5}, {18, 6}, {18, 6},  {18, 6},  {18, 6},
};
static_assert(sizeof(kParesInterseccion) / sizeof(kParesInterseccion[0]) == INTER_LUGAR);

bool codigo_de_curvas(int32_t codigo, int32_t a, int32_t b) {
  if (codigo == INTER_NINGUNA) return true;  // a pair without a routine stays undefined
  // A locus has no row in the table: one of the two curves being a locus is enough, in either
  // order.
  if (codigo == INTER_LUGAR) return a == CLASE_LUGAR_GEOMETRICO || b == CLASE_LUGAR_GEOMETRICO;
  if (codigo < 0 || codigo > INTER_LUGAR) return false;
  const par_clases p = kParesInterseccion[codigo];
  // Order matters: code 2 with kinds 2 and 1 is refused, although the same two kinds are involved.
  return a == p.a && b == p.b;
}

struct referido {
  int32_t clase = -1;
  int posicion = -1;  // the inputs of a macro stand before everything
  // Stays null for a macro input, so an input can never pass as the owner of a part.
  const elem* registro = nullptr;
};

enum class hallado { ninguno, invalido, si };

class comprobador {
 public:
  comprobador(elem* cabeza, std::span<const int32_t> entradas) : entradas_(entradas) {
    const int32_t k = static_cast<int32_t>(entradas.size());
    int i = 0;
    for (elem* x = cabeza; x; x = x->siguiente, ++i) {
      // Ids below k are reserved for the macro inputs. A record carrying one would be hidden
      // behind the input in buscar, so the whole list is refused.
      bien_ = bien_ && x->id >= k;
      // try_emplace keeps the first record that carries an id; a later duplicate does not replace
      // it.
      ids_.try_emplace(x->id, referido{clase_de(x), i, x});
      para_cada_subelemento(x, [&](elem* s) {
        bien_ = bien_ && s->id >= k;
        // A part shares the position of its owner. References to it are therefore accepted from
        // records after the owner, but not from the owner itself or from its other parts.
        ids_.try_emplace(s->id, referido{clase_de(s), i, s});
      });
    }
  }

  bool bien() const { return bien_; }

  // What an id names: nothing (-1, or no record carries it), or an input or record; any other
  // negative id is not one a writer makes.
  hallado buscar(int32_t id, referido& r) const {
    if (id == -1) return hallado::ninguno;
    if (id < -1) return hallado::invalido;
    if (id < static_cast<int32_t>(entradas_.size())) {
      r = referido{entradas_[static_cast<size_t>(id)], -1, nullptr};
      return hallado::si;
    }
    const auto it = ids_.find(id);
    if (it == ids_.end()) return hallado::ninguno;
    r = it->second;
    return hallado::si;
  }

  // A reference from a record at position `pos`: present when required, of an accepted kind,
  // and earlier unless it may stand anywhere.
  bool referencia(int32_t id, regla rg, int pos, bool en_cualquier_lugar = false) const {
    referido r;
    switch (buscar(id, r)) {
      case hallado::invalido: return false;
      // An id that names nothing is acceptable for an optional slot, even when it is not -1.
      case hallado::ninguno: return !rg.obligatoria;
      case hallado::si: break;
    }
    // A record at position 5 may use what stands at 0 to 4, not itself. Macro inputs, at -1, pass
    // for every position.
    if (!en_cualquier_lugar && r.posicion >= pos) return false;
    return rg.clases == 0 || (rg.clases & K(r.clase)) != 0;
  }

  // Compares the record itself and not just its id. If two polygons carried the same id, the sides
  // of the second would resolve to the first and be refused here.
  bool dueno(int32_t id, const elem* owner) const {
    referido r;
    return buscar(id, r) == hallado::si && r.registro == owner;
  }

  int32_t clase(int32_t id) const {
    referido r;
    return buscar(id, r) == hallado::si ? r.clase : -1;
  }

 private:
  std::span<const int32_t> entradas_;
  std::unordered_map<int32_t, referido> ids_;
  bool bien_ = true;
};

bool comprobar_padres(const comprobador& c, const elem* e, int pos) {
  const reglas_padres r = reglas_de(e->tipo);
  return c.referencia(e->id_padre1, r.p1, pos) && c.referencia(e->id_padre2, r.p2, pos) &&
         c.referencia(e->id_padre3, r.p3, pos);
}

bool comprobar_partes(const comprobador& c, elem* e, int pos) {
  bool bien = true;
  // The sides of a polygon keep their two end points in the first two slots and the polygon in the
  // third.
  if (e->tipo == TIPO_POLIGONO) {
    para_cada_subelemento(e, [&](elem* s) {
      bien = bien && c.referencia(s->id_padre1, req(PUNTO), pos) &&
             c.referencia(s->id_padre2, req(PUNTO), pos) && c.dueno(s->id_padre3, e);
    });
    return bien;
  }
  // Parts of axes and of coordinates have another layout: a point first, the owner second, and a
  // third slot that must name nothing.
  para_cada_subelemento(e, [&](elem* s) {
    referido nada;
    bien = bien && c.referencia(s->id_padre1, req(PUNTO), pos) && c.dueno(s->id_padre2, e) &&
           c.buscar(s->id_padre3, nada) == hallado::ninguno;
  });
  return bien;
}

// Operands: numbers, then only functions; the measure count is where the functions start.
bool comprobar_expresion(const comprobador& c, funcion* f, int pos) {
  const int32_t n = f->num_operandos;
  // The count comes from the file apart from the array, so it is bounded before it is used as an
  // index.
  if (n < 0 || static_cast<size_t>(n) > f->ids_operandos.size()) return false;
  int32_t medidas = n;
  for (int32_t j = 0; j < n; ++j) {
    const int32_t id = f->ids_operandos[static_cast<size_t>(j)];
    if (!c.referencia(id, req(NUMERO | K(CLASE_FUNCION)), pos)) return false;
    const bool es_funcion = c.clase(id) == CLASE_FUNCION;
    // medidas == n means that no function has been met yet. With number, number, function,
    // function it becomes 2 and stays there; with numbers only it ends as n.
    if (es_funcion && medidas == n) medidas = j;
    // A number after the first function breaks the split into two runs, as in number, function,
    // number.
    if (!es_funcion && medidas != n) return false;
  }
  // Stored before the call, so that the record check receives the count just derived and not the
  // one read.
  f->num_medidas = medidas;
  return comprobar_funcion(*f) == 1;
}

bool comprobar_elemento(const comprobador& c, elem* e, int pos) {
  if (e->id_origen_color != -1) {
    // Direct deletions left such ids behind; nothing is evaluated through them.
    referido r;
    // Uses buscar and not referencia, so position plays no part, and a number among the macro
    // inputs is kept as a source.
    if (c.buscar(e->id_origen_color, r) != hallado::si || r.clase != CLASE_NUMERO)
      e->id_origen_color = -1;
  }
  switch (e->tipo) {
    case TIPO_CALCULO:
    case TIPO_FUNCION: return comprobar_expresion(c, static_cast<funcion*>(e), pos);
    case TIPO_TABLA: {
      auto* t = static_cast<tabla*>(e);
      // Entries beyond the count are not examined; the columns inside it must all be present, be
      // numbers and stand earlier.
      if (t->num_columnas < 0 || static_cast<size_t>(t->num_columnas) > t->ids_columnas.size())
        return false;
      for (int32_t j = 0; j < t->num_columnas; ++j)
        if (!c.referencia(t->ids_columnas[static_cast<size_t>(j)], req(NUMERO), pos)) return false;
      return true;
    }
    case TIPO_CONICA_CINCO_PUNTOS:
      for (int32_t id : static_cast<conica*>(e)->ids_puntos)
        if (!c.referencia(id, req(PUNTO), pos)) return false;
      return true;
    case TIPO_BOTON_OCULTAR_VER: {
      auto* b = static_cast<boton*>(e);
      if (b->num_elementos < 0 || static_cast<size_t>(b->num_elementos) > b->ids_elementos.size())
        return false;
      for (int32_t j = 0; j < b->num_elementos; ++j)
        if (!c.referencia(b->ids_elementos[static_cast<size_t>(j)], opc(TODAS), pos, true))
          return false;
      return true;
    }
    case TIPO_POLIGONO:
    case TIPO_EJES:
    case TIPO_COORDENADAS_PUNTO: return comprobar_padres(c, e, pos) && comprobar_partes(c, e, pos);
    case TIPO_PUNTO_INTERSECCION:
      return comprobar_padres(c, e, pos) &&
             codigo_de_curvas(e->param1, c.clase(e->id_padre1), c.clase(e->id_padre2));
    default: return comprobar_padres(c, e, pos);
  }
}

}  // namespace

int comprobar_lista_leida(elem* cabeza, std::span<const int32_t> clases_entradas) {
  const comprobador c(cabeza, clases_entradas);
  if (!c.bien()) return 0;
  int pos = 0;
  // pos has to advance once per listed record, as in the constructor, or the earlier-than test
  // would compare different scales. The loop stops at the first refusal, and colour ids already
  // cleared and measure counts already set in earlier records stay changed.
  for (elem* x = cabeza; x; x = x->siguiente, ++pos)
    if (!comprobar_elemento(c, x, pos)) return 0;
  return 1;
}
