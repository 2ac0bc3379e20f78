// Replacing an edited calculation: its dependants refer to the new one and stand after it,
// unless they are its ancestors (a number colouring its own ancestor).
#include <gtest/gtest.h>

#include <vector>

#include "model/compuestas.h"
#include "model/dependencias.h"
#include "tests/comun/construccion.h"
#include "tests/comun/orden_lista.h"

namespace {

// Follows siguiente alone, so a stale ultimo would go unnoticed here; the tests check that pointer
// separately.
std::vector<elem*> orden(Documento_zolt* d) {
  std::vector<elem*> r;
  for (elem* x = d->primero; x; x = x->siguiente) r.push_back(x);
  return r;
}

// Call before creating the replacement: once it exists, the marking could reach it too, through an
// operand such as dist.
void marcar_para_sustituir(elem* viejo) {
  desmarcar_todo();
  marcar_elemento(viejo, 1);
  marcar_dependientes(viejo);
}

}  // namespace

TEST(SustitucionCalculo, QuienColoreaASuAscendienteSeQuedaDelante) {
  documento_de_prueba f;
  elem* p = f.punto(0, 0);
  elem* q = f.punto(3, 4);
  elem* dist = f.anadir(TIPO_DISTANCIA_PUNTO_PUNTO, p, q);
  funcion* c = f.calculo({dist});
  funcion* x = f.calculo({c});
  p->origen_color = c;
  marcar_para_sustituir(c);
  // p is marked only through its colour, and dist through p, though both are also ancestors of c.
  ASSERT_TRUE(p->marca && dist->marca && x->marca);
  funcion* nuevo = f.calculo({dist});
  nuevo->origen_color = nullptr;
  recolocar_dependientes_sustituidos(c, nuevo);
  // The new calculation started out last, behind x. Only x has to move: p and dist are marked too,
  // but nuevo is computed from them.
  EXPECT_EQ(orden(f.doc), (std::vector<elem*>{p, q, dist, c, nuevo, x}));
  EXPECT_EQ(p->origen_color, nuevo);
  EXPECT_EQ(x->operandos[0], nuevo);
  EXPECT_EQ(f.doc->ultimo, x);
  // Once the old one is gone the order holds.
  eliminar_elemento(c);
  EXPECT_TRUE(orden_valido(f.doc));
}

TEST(SustitucionCalculo, ElQueLoColoreaSeMueve) {
  documento_de_prueba f;
  elem* p = f.punto(0, 0);
  elem* q = f.punto(3, 4);
  elem* dist = f.anadir(TIPO_DISTANCIA_PUNTO_PUNTO, p, q);
  funcion* c = f.calculo({dist});
  funcion* n = f.calculo({c});
  elem* punto_tras = f.punto(1, 1);
  // Closes a loop: n takes c as operand while c takes its colour from n.
  c->origen_color = n;
  marcar_para_sustituir(c);
  funcion* nuevo = f.calculo({dist});
  nuevo->origen_color = n;
  recolocar_dependientes_sustituidos(c, nuevo);
  // A colour source is no ancestor by operands, so n goes behind nuevo; punto_tras, which depends
  // on neither, keeps its place.
  EXPECT_EQ(orden(f.doc), (std::vector<elem*>{p, q, dist, c, punto_tras, nuevo, n}));
  EXPECT_EQ(n->operandos[0], nuevo);
  EXPECT_EQ(f.doc->ultimo, n);
  eliminar_elemento(c);
  EXPECT_TRUE(orden_valido(f.doc));
}
