// Seeded random click scripts over every tool that builds by clicks: afterwards nothing refers
// outside the list, the file reader's checks accept the document, and save, read, save gives
// the same bytes.
#include <gtest/gtest.h>

#include <QScrollBar>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "model/archivo.h"
#include "model/dependencias.h"
#include "model/herramientas.h"
#include "model/imagen.h"
#include "tests/comun/ventana_prueba.h"
#include "windows/TEXTO.h"
#include "windows/fcolpar.h"

namespace {

using Invariante = VentanaDePrueba;

// Each of the twenty rounds empties the document, plays 25 steps of a drawn tool with one to four
// clicks and now and then an undo, then checks the references and the save, read, save trip. The
// clicks, the responders and the undo all draw from one generator, and the window is kept between
// rounds, so what a round does depends on every draw before it.
TEST_F(Invariante, GuionesAlAzarDejanUnDocumentoSano) {
  // Tools are picked by index modulo the array's size, so adding, removing or moving an entry
  // changes the whole script for the same seed.
  const int herramientas[] = {HERR_PUNTO,
                              HERR_RECTA,
                              HERR_SEGMENTO,
                              HERR_CIRCUNF,
                              HERR_POLIGONO,
                              HERR_INTERSECCION,
                              HERR_SIMETRIA_CENTRAL,
                              HERR_SIMETRIA_AXIAL,
                              HERR_TRASLACION,
                              HERR_GIRO,
                              HERR_HOMOTECIA,
                              HERR_INVERSION,
                              HERR_COMPROBAR_PARALELISMO,
                              HERR_COMPROBAR_PERTENENCIA,
                              HERR_COMPROBAR_ALINEACION,
                              HERR_PUNTO_DESPLAZADO,
                              HERR_PUNTO_CON_COORDENADAS,
                              HERR_LONGITUD_DISTANCIA,
                              HERR_MEDIR_ANGULO,
                              HERR_AREA,
                              HERR_PENDIENTE,
                              HERR_EJES,
                              HERR_ECUACION_COORDENADAS,
                              HERR_CUADRICULA,
                              HERR_LIGAR_PUNTO,
                              HERR_TRAZA,
                              HERR_TABLA,
                              HERR_TEXTO,
                              HERR_BOTON_OCULTAR_VER,
                              HERR_INSERTAR_BITMAP,
                              HERR_COLOR_PARAMETRICO,
                              HERR_COLOR_RELLENO_PARAMETRICO,
                              HERR_LUGAR_GEOMETRICO};
  // The seed is fixed, so a failing round comes back on the next run. Plain modulo draws keep the
  // same numbers on every standard library, which the standard distributions do not promise.
  std::mt19937 azar(1406);
  fijar_respondedor_mensajes([](const mensaje_mostrado&) { return 1; });
  // An empty menu answers -1, which also avoids a modulo by zero; otherwise an index from 0 to
  // size - 1 is drawn.
  fijar_respondedor_menu([&](const MenuEmergente& m) {
    return m.Elementos().empty() ? -1 : int(azar() % m.Elementos().size());
  });
  // The dialog is filled before it is answered: random text for TVTexto, 3 to 92 on the bar of
  // TVcolpar. One draw in four answers 2, the others 1.
  fijar_respondedor_modal([&](QDialog& w) {
    if (auto* t = dynamic_cast<TVTexto*>(&w)) t->FijarLineas({"texto " + std::to_string(azar())});
    if (auto* c = dynamic_cast<TVcolpar*>(&w)) c->SB1->setValue(3 + int(azar() % 90));
    return azar() % 4 ? 1 : 2;
  });
  const std::string bmp = (std::filesystem::temp_directory_path() / "zolt_invariante.bmp").string();
  {
    // The inner block closes the stream, so the file is fully written before any script can open
    // it. The pixel count must be ancho times alto, here 3 * 2 = 6.
    TBitmap b;
    b.ancho = 3;
    b.alto = 2;
    b.pixeles.assign(6, 0x00123456);
    const std::vector<uint8_t> datos = codificar_bmp(b);
    std::ofstream f(bmp, std::ios::binary);
    f.write(reinterpret_cast<const char*>(datos.data()), std::streamsize(datos.size()));
  }
  // The path is set even when the answer is 0, one draw in three.
  fijar_respondedor_abrir([&](const dialogo_abrir&, std::string& r) {
    r = bmp;
    return azar() % 3 ? 1 : 0;
  });

  std::set<int> tipos_hechos;
  for (int guion = 0; guion < 20; ++guion) {
    SCOPED_TRACE(guion);
    vaciar_lista_elementos(d->primero, d->ultimo);
    v->SeleccionarHerramienta(HERR_MOVER, v->Sel);
    // Places the clicks come back to, so later steps find what earlier ones made.
    std::vector<punto_mundo> sitios;
    // Casting to int before subtracting matters, since the draws are unsigned and would wrap: x
    // runs from -250 to 249, y from -200 to 199.
    for (int i = 0; i < 10; ++i)
      sitios.push_back({double(int(azar() % 500) - 250), double(int(azar() % 400) - 200)});
    for (int paso = 0; paso < 25; ++paso) {
      v->SeleccionarHerramienta(herramientas[azar() % std::size(herramientas)], nullptr);
      // The number of clicks ignores what the tool needs, so constructions are also left half done
      // when the next step changes tool.
      const int clics = 1 + int(azar() % 4);
      for (int k = 0; k < clics; ++k) {
        punto_mundo p = sitios[azar() % sitios.size()];
        // The draw comes first, so it is made even with an empty list; the test of d->primero then
        // guards the modulo below.
        if (azar() % 3 == 0 && d->primero) {
          // On an element: a point's place, or a label's corner.
          int n = int(azar() % unsigned(cuantos()));
          elem* e = d->primero;
          while (n-- > 0 && e->siguiente) e = e->siguiente;
          p = EsClaseDeTexto(e) ? punto_mundo{e->x2 + 3, e->y2 - 3} : punto_mundo{e->x1, e->y1};
        }
        clic(p.x, p.y);
      }
      if (azar() % 7 == 0) v->Deshacer();
    }
    v->SeleccionarHerramienta(HERR_MOVER, v->Sel);
    evaluar_lista(d->primero, nullptr);

    const registros_vivos vivos;
    for (elem* e = d->primero; e; e = e->siguiente) {
      para_cada_referencia(e, [&](elem* r) { EXPECT_TRUE(vivos.contiene(r)) << e->tipo; });
      // origen_color may be null and is checked apart from the references that
      // para_cada_referencia hands over.
      if (e->origen_color) {
        EXPECT_TRUE(vivos.contiene(e->origen_color)) << e->tipo;
      }
      tipos_hechos.insert(e->tipo);
      EXPECT_NE(e->tipo, TIPO_INTERSECCION);
    }
    std::vector<uint8_t> uno, dos;
    ASSERT_TRUE(escribir_documento(*d, uno));
    lectura_archivo l;
    // Reading has two stages: leer_archivo fills l, and confirmar_lectura puts it into the new
    // document. Each is an ASSERT because the next step needs its result.
    ASSERT_EQ(leer_archivo(uno, 0, contexto_lectura{}, l), ARCHIVO_DOCUMENTO);
    auto* otro = new Documento_zolt{};
    ASSERT_EQ(confirmar_lectura(l, *otro), 1);
    ASSERT_TRUE(escribir_documento(*otro, dos));
    // An EXPECT, so after a difference otro is still closed and the remaining rounds run.
    EXPECT_EQ(uno, dos);
    cerrar_documento(otro);
  }
  std::filesystem::remove(bmp);
  // The scripts reach far: many kinds of element were made on the way.
  EXPECT_GE(tipos_hechos.size(), 20u);
  // The set is ordered, so the report lists each type once, in ascending order.
  std::string t;
  for (int x : tipos_hechos) t += std::to_string(x) + " ";
  RecordProperty("tipos", t);
}

}  // namespace
