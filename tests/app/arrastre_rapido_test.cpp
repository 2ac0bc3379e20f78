// The cached drag step against full redraws: after every step of a drag by each own rule, the
// drawing surface and trace layer equal, pixel for pixel over the screen size, those of the
// same construction redrawn in full onto a surface and layer of its own.
#include "view/arrastre_rapido.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <cstring>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "app/interaccion/interaccion.h"
#include "app/principal.h"
#include "model/colores.h"
#include "model/dependencias.h"
#include "model/enganches.h"
#include "model/evaluador.h"
#include "model/fabrica.h"
#include "model/imagen.h"
#include "model/plano.h"
#include "platform/lienzo_qimage.h"
#include "tests/comun/fabrica_prueba.h"
#include "tests/comun/lienzo_referencia.h"
#include "view/dibujo.h"
#include "view/vista.h"

namespace {

enum regla { LIBRE, SEGMENTO, NOMBRE, NUMERO, TRAZADO_POR_LUGAR };

struct escena {
  elem* libre = nullptr;     // a free point with dependants
  elem* segmento = nullptr;  // between two free points
  elem* nombre = nullptr;    // the label of the free point
  elem* numero = nullptr;    // a distance from the free point, colouring a circle
  elem* trazado = nullptr;   // a point traced by a locus
};

class ArrastreRapido : public ::testing::Test {
 protected:
  void SetUp() override { abrir(); }
  // A fresh window and document.
  void abrir() {
    v = new TForm1();
    v->resize(640, 480);
    v->show();
    QApplication::processEvents();
    v->IniciarVistaDocumento(g_doc_actual);
    d = g_doc_actual;
    v->SelClick();
  }
  void TearDown() override { cerrar(); }
  void cerrar() {
    soltar_arrastre_rapido();
    g_lineas_ventana_texto = nullptr;
    g_bitmap_insertado = nullptr;
    v->ver_ocultos = 0;
    v->ver_parametros = 0;
    delete v;
    v = nullptr;
  }

  elem* crear(int32_t tipo, elem* p1 = nullptr, elem* p2 = nullptr, elem* p3 = nullptr,
              punto_mundo a = {}, punto_mundo b = {}, int32_t param1 = -1) {
    limpiar_peticion(g_peticion_construccion);
    return pedir_a_la_fabrica(tipo, p1, p2, p3, a, b, param1);
  }
  elem* crear_con(int32_t tipo, std::vector<elem*> entradas) {
    limpiar_peticion(g_peticion_construccion);
    return pedir_con_entradas(tipo, std::move(entradas));
  }

  // Every kind, fills, thick, dotted and dash-dot pens, arcs both ways, texts, a picture, a
  // locus, traces, hidden elements and a parametric colour from a number that moves.
  escena construir(unsigned semilla, bool fondo_negro) {
    std::mt19937 g(semilla);
    auto x = [&] { return std::uniform_real_distribution<double>(-280, 280)(g); };
    auto y = [&] { return std::uniform_real_distribution<double>(-200, 200)(g); };
    auto entero = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(g); };
    auto color = [&] {
      static constexpr TColor paleta[] = {0x0000FF, 0xFF0000, 0x00A000, 0x808080,
                                          0xC000C0, 0x00C0C0, 0x123456};
      return paleta[entero(0, 6)];
    };
    auto vestir = [&](elem* e) {
      e->color = color();
      e->estilo = entero(1, 4);
      if (entero(0, 6) == 0) e->visible = VISIBLE_OCULTO;
      return e;
    };
    d->color_fondo = fondo_negro ? 0 : 0xFFFFFF;
    escena s;
    std::vector<elem*> libres;
    for (int i = 0; i < 8; ++i)
      libres.push_back(vestir(crear(TIPO_PUNTO_LIBRE, nullptr, nullptr, nullptr, {x(), y()})));
    auto uno = [&] { return libres[size_t(entero(0, int(libres.size()) - 1))]; };
    s.libre = libres[0];
    s.libre->visible = VISIBLE_SI;
    std::vector<elem*> puntos = libres;
    for (int i = 0; i < 6; ++i) {
      elem* m = vestir(crear(TIPO_PUNTO_MEDIO, i % 2 ? s.libre : uno(), uno()));
      puntos.push_back(m);
    }
    auto p = [&] { return puntos[size_t(entero(0, int(puntos.size()) - 1))]; };
    for (int i = 0; i < 10; ++i) {
      const int32_t t[] = {TIPO_SEGMENTO, TIPO_RECTA_DOS_PUNTOS, TIPO_SEMIRECTA_DOS_PUNTOS};
      elem* a = p();
      elem* b = p();
      if (a != b) vestir(crear(t[i % 3], a, b));
    }
    s.segmento = vestir(crear(TIPO_SEGMENTO, libres[1], libres[2]));
    s.segmento->visible = VISIBLE_SI;
    for (int i = 0; i < 4; ++i) {
      elem* c = vestir(crear(TIPO_CIRCUNF_CENTRO_PUNTO, p(), p()));
      c->param1 = entero(0, 1) ? color() : -1;
    }
    auto* pol = vestir(crear_con(TIPO_POLIGONO, {s.libre, libres[3], libres[4], libres[5]}));
    pol->param1 = color();
    vestir(crear(TIPO_ARCO_TRES_PUNTOS, libres[3], s.libre, libres[5]));
    vestir(crear(TIPO_ARCO_TRES_PUNTOS, libres[5], libres[6], libres[3]));
    elem* ang = vestir(crear(TIPO_ANGULO, libres[6], s.libre, libres[7]));
    ang->estilo = entero(1, 3);
    // A number that moves with the free point colours a still circle (which then moves too).
    s.numero = crear(TIPO_DISTANCIA_PUNTO_PUNTO, s.libre, libres[7]);
    elem* coloreado = crear(TIPO_CIRCUNF_CENTRO_PUNTO, libres[6], libres[7]);
    coloreado->origen_color = s.numero;
    coloreado->esquema_color = 1;
    coloreado->param1 = 0x404040;
    s.nombre = crear(TIPO_NOMBRE, s.libre);
    static_cast<nombre*>(s.nombre)->texto = "P";
    static_cast<nombre*>(crear(TIPO_NOMBRE, libres[4]))->texto = "Q4";
    g_lineas_ventana_texto = [] { return std::vector<std::string>{"Texto fijo", "ñ y €"}; };
    crear(TIPO_TEXTO, nullptr, nullptr, nullptr, {x(), y()})->estilo = 0x80FFFF;
    g_lineas_ventana_texto = nullptr;
    imagen.ancho = 7;
    imagen.alto = 5;
    imagen.pixeles.assign(35, 0);
    for (int i = 0; i < 35; ++i) imagen.pixeles[size_t(i)] = uint32_t(i * 0x070B0D);
    g_bitmap_insertado = &imagen;
    crear(TIPO_BITMAP, nullptr, nullptr, nullptr, {x(), y()}, {x(), y()});
    g_bitmap_insertado = nullptr;
    // A point traced by a locus: the driver runs on a circle about a still point.
    elem* c = crear(TIPO_CIRCUNF_CENTRO_PUNTO, libres[7], libres[6]);
    elem* k = crear(TIPO_PUNTO_EN_ELEMENTO, c, nullptr, nullptr, {}, {0, 0.5});
    s.trazado = vestir(crear(TIPO_PUNTO_MEDIO, k, libres[2]));
    s.trazado->visible = VISIBLE_SI;
    auto* l = static_cast<lugar*>(crear(TIPO_LUGAR_GEOMETRICO, s.trazado, k));
    l->num_pedidos = 60;
    // Traces: a point and a segment that move.
    d->trazas[0] = puntos[9];
    d->trazas[1] = s.segmento;
    v->Redibujar();
    return s;
  }

  // The same construction's full redraw onto the other surface and layer.
  void redibujar_referencia() {
    Lienzo* antes[2] = {g_mapas_bits[0], g_mapas_bits[1]};
    g_mapas_bits[0] = &superficie;
    g_mapas_bits[1] = &capa;
    dibujar_construccion(superficie, nullptr);
    g_mapas_bits[0] = antes[0];
    g_mapas_bits[1] = antes[1];
  }

  ::testing::AssertionResult iguales(LienzoQImage& a, LienzoQImage& b) {
    const int w = v->ancho_pantalla, h = v->alto_pantalla;
    const QImage& ia = a.Imagen();
    const QImage& ib = b.Imagen();
    int distintos = 0, x0 = -1, y0 = -1;
    for (int y = 0; y < h; ++y) {
      const uint32_t* fa = reinterpret_cast<const uint32_t*>(ia.constScanLine(y));
      const uint32_t* fb = reinterpret_cast<const uint32_t*>(ib.constScanLine(y));
      if (std::memcmp(fa, fb, size_t(w) * 4) == 0) continue;
      for (int x = 0; x < w; ++x)
        if (fa[x] != fb[x] && distintos++ == 0) x0 = x, y0 = y;
    }
    if (distintos == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << distintos << " pixels differ, the first at (" << x0 << ", " << y0 << ")";
  }

  QPoint cliente(punto_mundo w) const {
    const punto_pantalla p = mundo_a_pantalla(w.x, w.y);
    const punto_pantalla o = v->ObtenerOrigenLienzo();
    return {p.x + o.x, p.y + o.y};
  }

  // Starts a drag of e at w and makes the reference pair equal to the window's.
  void empezar(elem* e, punto_mundo w) {
    superficie.Redimensionar(v->Dibujo().Ancho(), v->Dibujo().Alto());
    capa.Redimensionar(v->CapaTrazas().Ancho(), v->CapaTrazas().Alto());
    superficie.papel = PAPEL_PLANO;
    capa.papel = PAPEL_TRAZAS;
    capa.CopiarBloque(0, 0, capa.Ancho(), capa.Alto(), v->CapaTrazas(), 0, 0, BLOQUE_COPIA);
    g_candidatos[0] = e;
    g_un_candidato = 1;
    const QPoint c = cliente(w);
    v->FormMouseDown(BOTON_IZQUIERDO, 0, c.x(), c.y());
    v->TimerRetardoTimer();
  }
  void paso(punto_mundo w) {
    const QPoint c = cliente(w);
    v->FormMouseMove(0, c.x(), c.y());
    redibujar_referencia();
  }
  void terminar(punto_mundo w) {
    const QPoint c = cliente(w);
    v->FormMouseUp(BOTON_IZQUIERDO, 0, c.x(), c.y());
  }

  punto_mundo agarre(const escena& s, regla r) {
    switch (r) {
      case LIBRE: return {s.libre->x1, s.libre->y1};
      case SEGMENTO:
        return {(s.segmento->x1 + s.segmento->x2) / 2, (s.segmento->y1 + s.segmento->y2) / 2};
      case NOMBRE: {
        const auto* n = static_cast<const nombre*>(s.nombre);
        return {n->posicion.x + 2, n->posicion.y - 2};
      }
      case NUMERO: return {s.numero->x2 + 2, s.numero->y2 - 2};
      case TRAZADO_POR_LUGAR: return {s.trazado->x1, s.trazado->y1};
    }
    return {};
  }
  elem* de(const escena& s, regla r) {
    switch (r) {
      case LIBRE: return s.libre;
      case SEGMENTO: return s.segmento;
      case NOMBRE: return s.nombre;
      case NUMERO: return s.numero;
      case TRAZADO_POR_LUGAR: return s.trazado;
    }
    return nullptr;
  }

  TForm1* v = nullptr;
  Documento_zolt* d = nullptr;
  LienzoQImage superficie, capa;
  TBitmap imagen;
};

TEST_F(ArrastreRapido, CadaReglaDaLosPixelesDelRedibujadoCompleto) {
  struct caso {
    regla r;
    bool fondo_negro, ocultos, parametros;
  };
  const caso casos[] = {
      {LIBRE, false, true, false},
      {LIBRE, true, false, true},
      {SEGMENTO, true, true, false},
      {SEGMENTO, false, false, true},
      {NOMBRE, false, true, true},
      {NUMERO, true, true, false},
      {TRAZADO_POR_LUGAR, false, true, false},
      {TRAZADO_POR_LUGAR, true, false, true},
  };
  unsigned semilla = 11;
  for (const caso& k : casos) {
    SCOPED_TRACE("rule " + std::to_string(k.r) + (k.fondo_negro ? " on black" : " on white"));
    v->ver_ocultos = k.ocultos;

    v->ver_parametros = k.parametros;
    const escena s = construir(semilla++, k.fondo_negro);
    std::mt19937 g(semilla);
    std::uniform_real_distribution<double> salto(-25, 25);
    punto_mundo w = agarre(s, k.r);
    empezar(de(s, k.r), w);
    int en_cache = 0;
    for (int i = 0; i < 50; ++i) {
      w = {std::clamp(w.x + salto(g), -300.0, 300.0), std::clamp(w.y + salto(g), -220.0, 220.0)};
      paso(w);
      en_cache += ultimo_resultado_arrastre() == ARRASTRE_EN_CACHE;
      ASSERT_TRUE(iguales(v->Dibujo(), superficie)) << "surface, step " << i;
      ASSERT_TRUE(iguales(v->CapaTrazas(), capa)) << "trace layer, step " << i;
    }
    terminar(w);
    EXPECT_GE(en_cache, 45);
    // The next drag starts from a clean document.
    cerrar();
    abrir();
  }
}

// Each fallback is taken (a full redraw every step) and the pixels still match.
TEST_F(ArrastreRapido, RetrocesosAlRedibujadoCompleto) {
  struct caso {
    const char* que;
    void (*poner)(TForm1&, bool);
  };
  const caso casos[] = {
      {"pen mode", [](TForm1& f, bool si) { f.Dibujo().lapiz.modo = si ? MODO_XOR : MODO_COPIA; }},
      {"calculator bar", [](TForm1& f, bool si) { f.ver_calculadora = si; }},
      {"element editor", [](TForm1& f, bool si) { f.editor_abierto = si; }},
      {"band", [](TForm1& f, bool si) { f.banda_valida = si; }},
  };
  for (const caso& k : casos) {
    SCOPED_TRACE(k.que);
    const escena s = construir(5, false);
    punto_mundo w = agarre(s, LIBRE);
    empezar(s.libre, w);
    k.poner(*v, true);
    superficie.lapiz.modo = v->Dibujo().lapiz.modo;
    for (int i = 0; i < 5; ++i) {
      w = {w.x + 7, w.y - 5};
      paso(w);
      EXPECT_EQ(ultimo_resultado_arrastre(), ARRASTRE_COMPLETO);
      EXPECT_TRUE(iguales(v->Dibujo(), superficie)) << "step " << i;
    }
    k.poner(*v, false);
    superficie.lapiz.modo = MODO_COPIA;
    terminar(w);
    cerrar();
    abrir();
  }
  // Marks on more than half of the list: a point everything depends on.
  elem* a = crear(TIPO_PUNTO_LIBRE, nullptr, nullptr, nullptr, {0, 0});
  elem* b = crear(TIPO_PUNTO_LIBRE, nullptr, nullptr, nullptr, {50, 30});
  for (int i = 0; i < 6; ++i) crear(TIPO_SEGMENTO, a, crear(TIPO_PUNTO_MEDIO, a, b));
  v->Redibujar();
  empezar(a, {0, 0});
  for (int i = 0; i < 3; ++i) {
    paso({10.0 * i, 5.0 * i});
    EXPECT_EQ(ultimo_resultado_arrastre(), ARRASTRE_COMPLETO);
    EXPECT_TRUE(iguales(v->Dibujo(), superficie));
  }
  terminar({20, 10});
  // A drag of a selection redraws in full and holds no cache.
  a->seleccionado = b->seleccionado = 1;
  empezar(a, {20, 10});
  paso({40, 20});
  EXPECT_EQ(marcados_arrastre_rapido(), nullptr);
  EXPECT_TRUE(iguales(v->Dibujo(), superficie));
  terminar({40, 20});
}

// Anything else that draws the construction on the surface drops the cache; the next step
// builds it again, and the mouse-up drops it.
TEST_F(ArrastreRapido, OtroDibujoYSoltarDejanLaCache) {
  const escena s = construir(3, false);
  punto_mundo w = agarre(s, LIBRE);
  empezar(s.libre, w);
  paso({w.x + 5, w.y});
  EXPECT_EQ(ultimo_resultado_arrastre(), ARRASTRE_CONSTRUIDO);
  paso({w.x + 9, w.y});
  EXPECT_EQ(ultimo_resultado_arrastre(), ARRASTRE_EN_CACHE);
  dibujar_construccion(v->Dibujo(), nullptr);
  EXPECT_EQ(marcados_arrastre_rapido(), nullptr);
  paso({w.x + 12, w.y + 3});
  EXPECT_EQ(ultimo_resultado_arrastre(), ARRASTRE_CONSTRUIDO);
  EXPECT_TRUE(iguales(v->Dibujo(), superficie));
  // Something written on the surface between steps is restored by the next one.
  v->Dibujo().pincel = {0x00FF00, PINCEL_SOLIDO};
  v->Dibujo().FillRect(10, 10, 60, 40);
  paso({w.x + 15, w.y + 3});
  EXPECT_EQ(ultimo_resultado_arrastre(), ARRASTRE_EN_CACHE);
  EXPECT_TRUE(iguales(v->Dibujo(), superficie));
  // A surface made anew (a resize) holds neither the keys nor the recorder: built again.
  v->Dibujo().Redimensionar(v->Dibujo().Ancho(), v->Dibujo().Alto(), 0x00FF00);
  EXPECT_EQ(v->Dibujo().claves, nullptr);
  paso({w.x + 18, w.y + 1});
  EXPECT_EQ(ultimo_resultado_arrastre(), ARRASTRE_CONSTRUIDO);
  EXPECT_TRUE(iguales(v->Dibujo(), superficie));
  terminar({w.x + 18, w.y + 1});
  EXPECT_EQ(marcados_arrastre_rapido(), nullptr);
  EXPECT_EQ(v->Dibujo().claves, nullptr);
}

// The painters through the fast canvas and through the reference canvas give the same pixels:
// the seeded constructions above (every painter, pen width and style, fills, arcs both ways,
// text, a picture), on the plane and on a reduced preview that clips at the plane square and
// draws text as boxes, with elements beyond the view.
TEST_F(ArrastreRapido, LosPintoresDanLosPixelesDelLienzoDeReferencia) {
  for (unsigned semilla = 21; semilla < 25; ++semilla) {
    SCOPED_TRACE("seed " + std::to_string(semilla));
    construir(semilla, semilla % 2 == 0);
    // Far outside the view: clipped lines, a huge circle, a segment across the plane square.
    elem* a = crear(TIPO_PUNTO_LIBRE, nullptr, nullptr, nullptr, {-1400, 1300});
    elem* b = crear(TIPO_PUNTO_LIBRE, nullptr, nullptr, nullptr, {1450, -1200});
    crear(TIPO_SEGMENTO, a, b)->estilo = 2;
    crear(TIPO_CIRCUNF_CENTRO_PUNTO, a, b)->estilo = 3;
    v->Redibujar();
    for (int papel : {PAPEL_PLANO, PAPEL_VISTA_PREVIA}) {
      const double escala = papel == PAPEL_PLANO ? 1.0 : 0.25;
      LienzoQImage rapido(v->Dibujo().Ancho(), v->Dibujo().Alto(), 0xFFFFFF);
      LienzoReferencia referencia(v->Dibujo().Ancho(), v->Dibujo().Alto(), 0xFFFFFF);
      rapido.papel = referencia.papel = PapelLienzo(papel);
      Lienzo* antes = g_mapas_bits[0];
      const double escala_antes = g_escala_dibujo;
      g_escala_dibujo = escala;
      auto dibujar = [&](Lienzo& c) {
        if (papel == PAPEL_PLANO) g_mapas_bits[0] = &c;
        dibujar_construccion(c, nullptr);
        g_mapas_bits[0] = antes;
      };
      dibujar(rapido);
      dibujar(referencia);
      g_escala_dibujo = escala_antes;
      const QImage& ia = rapido.Imagen();
      const QImage& ib = referencia.Imagen();
      int distintos = 0;
      for (int y = 0; y < ia.height(); ++y)
        distintos +=
            std::memcmp(ia.constScanLine(y), ib.constScanLine(y), size_t(ia.width()) * 4) != 0;
      EXPECT_EQ(distintos, 0) << "rows that differ, canvas role " << papel;
    }
    cerrar();
    abrir();
  }
}

}  // namespace
