// The type-to-kind table, allocation and freeing by type, and the element predicates.
#include "model/elementos.h"

#include "model/fabrica.h"

int32_t g_clase_de_tipo[NUM_TIPOS];

namespace {

// Kind of every type, in type order.
constexpr int32_t kClases[] = {
    CLASE_PUNTO,             // 0 punto libre
    CLASE_PUNTO,             // 1 punto en elemento
    CLASE_PUNTO,             // 2 intersección
    CLASE_PUNTO,             // 3 simetría central
    CLASE_PUNTO,             // 4 punto medio
    CLASE_RECTA,             // 5 recta por punto
    CLASE_RECTA,             // 6 recta por 2 puntos
    CLASE_SEMIRECTA,         // 7 semirecta por punto
    CLASE_SEMIRECTA,         // 8 semirecta por 2 puntos
    CLASE_RECTA,             // 9 paralela
    CLASE_RECTA,             // 10 perpendicular
    CLASE_RECTA,             // 11 bisectriz
    CLASE_RECTA,             // 12 mediatriz
    CLASE_SEGMENTO,          // 13 segmento
    CLASE_POLIGONO,          // 14 polígono
    CLASE_SEGMENTO,          // 15 lado de polígono
    CLASE_CIRCUNFERENCIA,    // 16 dado el centro
    CLASE_CIRCUNFERENCIA,    // 17 centro y punto
    CLASE_CIRCUNFERENCIA,    // 18 radio y centro
    CLASE_ARCO,              // 19 arco
    CLASE_ANGULO,            // 20 ángulo
    CLASE_LUGAR_GEOMETRICO,  // 21 lugar
    CLASE_PUNTO,             // 22 simetría axial
    CLASE_PUNTO,             // 23 traslación
    CLASE_PUNTO,             // 24 giro
    CLASE_PUNTO,             // 25 homotético
    CLASE_PUNTO,             // 26 inverso
    CLASE_PUNTO,             // 27 desplazado
    CLASE_NUMERO,            // 28 distancia punto-punto
    CLASE_NUMERO,            // 29 distancia punto-recta
    CLASE_NUMERO,            // 30 longitud segmento
    CLASE_NUMERO,            // 31 longitud circunferencia
    CLASE_NUMERO,            // 32 longitud arco
    CLASE_NUMERO,            // 33 perímetro
    CLASE_NUMERO,            // 34 área circunferencia
    CLASE_NUMERO,            // 35 área polígono
    CLASE_NUMERO,            // 36 valor de ángulo
    CLASE_NUMERO,            // 37 cálculo
    CLASE_TABLA,             // 38 tabla
    CLASE_EJES,              // 39 ejes
    CLASE_RECTA,             // 40 eje x
    CLASE_RECTA,             // 41 eje y
    CLASE_COORDENADAS,       // 42 coordenadas
    CLASE_NUMERO,            // 43 coordenada x
    CLASE_NUMERO,            // 44 coordenada y
    CLASE_ECUACION,          // 45 ecuación recta
    CLASE_ECUACION,          // 46 ecuación circunferencia
    CLASE_TEXTO,             // 47 texto
    CLASE_NOMBRE,            // 48 nombre
    CLASE_PUNTO,             // 49 punto con coordenadas
    CLASE_PROPIEDAD,         // 50 paralelismo
    CLASE_PROPIEDAD,         // 51 perpendicularidad
    CLASE_PROPIEDAD,         // 52 pertenencia
    CLASE_PROPIEDAD,         // 53 equidistancia
    CLASE_PROPIEDAD,         // 54 alineación
    CLASE_CONICA,            // 55 cónica
    CLASE_NUMERO,            // 56 pendiente
    CLASE_INTERSECCION,      // 57 intersección ofrecida
    CLASE_ECUACION,          // 58 ecuación cónica
    CLASE_PUNTO,             // 59 vértice de polígono regular
    CLASE_PUNTO,             // 60 punto representado
    CLASE_CUADRICULA,        // 61 cuadrícula
    CLASE_PUNTO,             // 62 punto en cuadrícula
    CLASE_NUMERO,            // 63 parámetro
    CLASE_FUNCION,           // 64 función
    CLASE_LUGAR_GEOMETRICO,  // 65 representación de función
    CLASE_BOTON,             // 66 botón
    CLASE_BITMAP,            // 67 bitmap
};
static_assert(sizeof(kClases) / sizeof(kClases[0]) == NUM_TIPOS);

// The table is also filled before main, so code that runs before start-up sees it.
const bool kTablaLista = (iniciar_tabla_de_clase(), true);

elem* sub_elemento(int32_t tipo, elem* dueno) {
  elem* s = new elem{};
  s->tipo = tipo;
  s->padre2 = dueno;
  return s;
}

void liberar_sub(elem* s) {
  if (!s) return;
  delete s->fuente;
  delete s;
}

bool es_punto_libre(const elem* e) { return e && e->tipo == TIPO_PUNTO_LIBRE; }

}  // namespace

void iniciar_tabla_de_clase() {
  (void)kTablaLista;
  for (int t = 0; t < NUM_TIPOS; ++t) g_clase_de_tipo[t] = kClases[t];
}

elem* reservar_por_tipo(int32_t tipo) {
  elem* e = nullptr;
  switch (tipo) {
    case TIPO_POLIGONO: e = new poligono{}; break;
    case TIPO_LUGAR_GEOMETRICO:
    case TIPO_REPRESENTACION_FUNCION: e = new lugar{}; break;
    case TIPO_CALCULO:
    case TIPO_FUNCION: e = new funcion{}; break;
    case TIPO_TABLA: e = new tabla{}; break;
    case TIPO_EJES: {
      auto* a = new ejes{};
      a->eje_x = sub_elemento(TIPO_EJE_X, a);
      a->eje_y = sub_elemento(TIPO_EJE_Y, a);
      e = a;
      break;
    }
    case TIPO_COORDENADAS_PUNTO: {
      auto* c = new coordenadas{};
      c->coord_x = sub_elemento(TIPO_COORDENADA_X, c);
      c->coord_y = sub_elemento(TIPO_COORDENADA_Y, c);
      e = c;
      break;
    }
    case TIPO_ECUACION_RECTA:
    case TIPO_ECUACION_CIRCUNF:
    case TIPO_ECUACION_CONICA: e = new ecuacion{}; break;
    case TIPO_TEXTO: {
      auto* t = new texto{};
      t->fuente_texto = new tFont{};
      e = t;
      break;
    }
    case TIPO_NOMBRE: e = new nombre{}; break;
    case TIPO_COMPROBADOR_PARALELISMO:
    case TIPO_COMPROBADOR_PERPENDICULARIDAD:
    case TIPO_COMPROBADOR_PERTENENCIA:
    case TIPO_COMPROBADOR_EQUIDISTANCIA:
    case TIPO_COMPROBADOR_ALINEACION: e = new comprop{}; break;
    case TIPO_CONICA_CINCO_PUNTOS: e = new conica{}; break;
    case TIPO_PARAMETRO: e = new parametro{}; break;
    case TIPO_BOTON_OCULTAR_VER: e = new boton{}; break;
    case TIPO_BITMAP: {
      auto* b = new elem_bitmap{};
      b->bitmap = new TBitmap{};
      e = b;
      break;
    }
    case TIPO_LADO_POLIGONO:
    case TIPO_EJE_X:
    case TIPO_EJE_Y:
    case TIPO_COORDENADA_X:
    case TIPO_COORDENADA_Y: return nullptr;
    default:
      if (tipo < 0 || tipo >= NUM_TIPOS) return nullptr;
      e = new elem{};
      break;
  }
  e->tipo = tipo;
  return e;
}

void liberar_elemento(elem* e) {
  if (!e) return;
  delete e->fuente;
  e->fuente = nullptr;
  switch (e->tipo) {
    case TIPO_POLIGONO: {
      auto* p = static_cast<poligono*>(e);
      for (elem& l : p->lados) delete l.fuente;
      delete p;
      return;
    }
    case TIPO_LUGAR_GEOMETRICO:
    case TIPO_REPRESENTACION_FUNCION: delete static_cast<lugar*>(e); return;
    case TIPO_CALCULO:
    case TIPO_FUNCION: delete static_cast<funcion*>(e); return;
    case TIPO_TABLA: delete static_cast<tabla*>(e); return;
    case TIPO_EJES: {
      auto* a = static_cast<ejes*>(e);
      liberar_sub(a->eje_x);
      liberar_sub(a->eje_y);
      delete a;
      return;
    }
    case TIPO_COORDENADAS_PUNTO: {
      auto* c = static_cast<coordenadas*>(e);
      liberar_sub(c->coord_x);
      liberar_sub(c->coord_y);
      delete c;
      return;
    }
    case TIPO_ECUACION_RECTA:
    case TIPO_ECUACION_CIRCUNF:
    case TIPO_ECUACION_CONICA: delete static_cast<ecuacion*>(e); return;
    case TIPO_TEXTO: {
      auto* t = static_cast<texto*>(e);
      delete t->fuente_texto;
      delete t;
      return;
    }
    case TIPO_NOMBRE: delete static_cast<nombre*>(e); return;
    case TIPO_COMPROBADOR_PARALELISMO:
    case TIPO_COMPROBADOR_PERPENDICULARIDAD:
    case TIPO_COMPROBADOR_PERTENENCIA:
    case TIPO_COMPROBADOR_EQUIDISTANCIA:
    case TIPO_COMPROBADOR_ALINEACION: delete static_cast<comprop*>(e); return;
    case TIPO_CONICA_CINCO_PUNTOS: delete static_cast<conica*>(e); return;
    case TIPO_PARAMETRO: delete static_cast<parametro*>(e); return;
    case TIPO_BOTON_OCULTAR_VER: delete static_cast<boton*>(e); return;
    case TIPO_BITMAP: {
      auto* b = static_cast<elem_bitmap*>(e);
      delete b->bitmap;
      delete b;
      return;
    }
    default: delete e; return;
  }
}

// Text-like kinds are those with a label font, and texts, which keep their own font.
int EsClaseDeTexto(const elem* e) { return clase_de(e) == CLASE_TEXTO || tiene_fuente_etiqueta(e); }

int tiene_fuente_etiqueta(const elem* e) {
  switch (clase_de(e)) {
    case CLASE_NOMBRE:
    case CLASE_NUMERO:
    case CLASE_FUNCION:
    case CLASE_TABLA:
    case CLASE_ECUACION:
    case CLASE_COORDENADAS:
    case CLASE_PROPIEDAD:
    case CLASE_BOTON: return 1;
    default: return 0;
  }
}

int EsAnimable(const elem* e) {
  if (!e) return 0;
  switch (e->tipo) {
    case TIPO_PUNTO_EN_ELEMENTO:
    case TIPO_RECTA_POR_PUNTO:
    case TIPO_SEMIRECTA_POR_PUNTO:
    case TIPO_CIRCUNF_CENTRO:
    case TIPO_PARAMETRO: return 1;
    default: return 0;
  }
}

int EsArrastrable(const elem* e) {
  if (!e) return 0;
  // The kinds with a label font move by their label box; a name label (kind 10) is draggable
  // by its type below as well, so it may be tested here.
  if (tiene_fuente_etiqueta(e)) return 1;
  if (e->tipo == TIPO_BITMAP && (!e->padre1 || clase_de(e->padre1) == CLASE_PUNTO)) return 1;
  if (e->tipo == TIPO_POLIGONO) {
    const auto* p = static_cast<const poligono*>(e);
    const int n = std::min<int64_t>(p->num_vertices, static_cast<int64_t>(p->lados.size()));
    for (int i = 0; i < n; ++i) {
      const elem* v = p->lados[static_cast<size_t>(i)].padre1;
      if (!v || (v->tipo != TIPO_PUNTO_LIBRE && v->tipo != TIPO_VERTICE_POLIGONO_REGULAR)) return 0;
    }
    return 1;
  }
  if (e->tipo == TIPO_CONICA_CINCO_PUNTOS) {
    for (const elem* q : static_cast<const conica*>(e)->puntos)
      if (!es_punto_libre(q)) return 0;
    return 1;
  }
  if (clase_de(e) == CLASE_PUNTO && e->tipo != TIPO_PUNTO_EN_ELEMENTO) {
    const elem* l = buscar_lugar_de(e);
    if (l && !(l->padre2 && l->padre2->tipo == TIPO_PUNTO_EN_CUADRICULA)) return 1;
  }
  switch (e->tipo) {
    case TIPO_SEGMENTO:
    case TIPO_RECTA_DOS_PUNTOS:
    case TIPO_SEMIRECTA_DOS_PUNTOS:
    case TIPO_CIRCUNF_CENTRO_PUNTO:
      if (es_punto_libre(e->padre1) && es_punto_libre(e->padre2)) return 1;
      break;
    case TIPO_ARCO_TRES_PUNTOS:
      if (es_punto_libre(e->padre1) && es_punto_libre(e->padre2) && es_punto_libre(e->padre3))
        return 1;
      break;
    case TIPO_EJES:
      if (es_punto_libre(e->padre1) || static_cast<const ejes*>(e)->marca_senalada) return 1;
      break;
    default: break;
  }
  switch (e->tipo) {
    case TIPO_PUNTO_LIBRE:
    case TIPO_PUNTO_EN_CUADRICULA:
    case TIPO_RECTA_POR_PUNTO:
    case TIPO_SEMIRECTA_POR_PUNTO:
    case TIPO_CIRCUNF_CENTRO:
    case TIPO_PUNTO_EN_ELEMENTO:
    case TIPO_ANGULO:
    case TIPO_TEXTO:
    case TIPO_NOMBRE: return 1;
    case TIPO_VERTICE_POLIGONO_REGULAR: return es_punto_libre(e->padre2) ? 1 : 0;
    default: return 0;
  }
}
