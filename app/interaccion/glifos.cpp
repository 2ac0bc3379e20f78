// Our own glyphs for the tool buttons, drawn at start in 24 x 24 pixels.
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <cmath>

#include "app/interaccion/interaccion.h"
#include "model/herramientas.h"

// The tool glyphs, drawn in 24 x 24 pixels.
QPixmap glifo_herramienta(int h) {
  // The painter is a state machine: what a case draws depends on the pen and brush left by the
  // call before it. An h with no case here still gives a 24 by 24 pixmap, wholly transparent, and
  // not a null one.
  QPixmap img(24, 24);
  // A new pixmap has undefined contents, so it must be filled before anything is painted on it.
  img.fill(Qt::transparent);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  // In glyphs such as the bisector and the perpendicular bisector, grey draws what is given and
  // blue what the tool makes.
  const QPen linea(QColor(0, 0, 160), 1.6);
  const QPen gris(QColor(90, 90, 90), 1.2);
  // Leaves the painter with no pen and a red brush. A line drawn straight after it would not show
  // and a closed shape would come out filled red, so cases draw their lines first or set the pen
  // again.
  auto punto = [&](double x, double y) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 0, 0));
    p.drawEllipse(QPointF(x, y), 2.4, 2.4);
  };
  // A segment with both its end points.
  auto segmento = [&](QPointF a, QPointF b) {
    // The line goes first, while the caller's pen is still set, since punto takes the pen away.
    p.drawLine(a, b);
    punto(a.x(), a.y());
    punto(b.x(), b.y());
  };
  // The centre a midpoint or a central symmetry marks.
  auto centro = [&] {
    // Drops the pen as punto does. Both callers draw a segment whose middle is (12, 12), for
    // example (3, 18) to (21, 6), and call this afterwards so that the disc covers the line.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 160));
    p.drawEllipse(QPointF(12, 12), 2.6, 2.6);
  };
  // The state the cases start from: blue outlines with nothing filled in.
  p.setBrush(Qt::NoBrush);
  p.setPen(linea);
  switch (h) {
    case HERR_MOVER: {
      const QPolygonF f({{6, 3}, {6, 19}, {10, 15}, {13, 21}, {15, 20}, {12, 14}, {17, 14}});
      p.setPen(QPen(Qt::black, 1));
      p.setBrush(Qt::white);
      p.drawPolygon(f);
      break;
    }
    case HERR_PUNTO: punto(12, 12); break;
    case HERR_RECTA:
      // Both points are computed to lie on the line, which falls 16 in 22: at x = 7 its height is
      // 20 - 6 * 16 / 22, about 15.6.
      p.drawLine(QPointF(1, 20), QPointF(23, 4));
      punto(7, 15.6);
      punto(17, 8.4);
      break;
    case HERR_SEMIRECTA:
      // The line begins at its first point and runs on past the second, which lies on it: 18 - 9 *
      // 13 / 18 = 11.5.
      p.drawLine(QPointF(5, 18), QPointF(23, 5));
      punto(5, 18);
      punto(14, 11.5);
      break;
    case HERR_CIRCUNF:
      p.drawEllipse(QPointF(12, 12), 9, 9);
      punto(12, 12);
      // The circle has radius 9, so this point, 9 to the right of the centre, is on it.
      punto(21, 12);
      break;
    case HERR_CIRCUNF_RADIO:
      p.drawEllipse(QPointF(13, 13), 8, 8);
      p.setPen(gris);
      // The grey segment is 8 long, the same as the radius of the circle.
      segmento(QPointF(2, 3), QPointF(10, 3));
      punto(13, 13);
      break;
    case HERR_RECTA_PARALELA:
      // Both lines drop 8 over a width of 22, which keeps them parallel. The blue one passes
      // through (12, 12).
      p.drawLine(QPointF(1, 16), QPointF(23, 8));
      p.setPen(gris);
      p.drawLine(QPointF(1, 22), QPointF(23, 14));
      punto(12, 12);
      break;
    case HERR_RECTA_PERPENDICULAR:
      p.drawLine(QPointF(12, 1), QPointF(12, 23));
      p.setPen(gris);
      p.drawLine(QPointF(1, 16), QPointF(23, 16));
      punto(12, 8);
      break;
    case HERR_SEGMENTO: segmento(QPointF(4, 18), QPointF(20, 6)); break;
    case HERR_POLIGONO: {
      const QPolygonF f({{3, 18}, {9, 4}, {21, 8}, {18, 20}});
      p.drawPolygon(f);
      // The vertices come after the outline, so the discs cover its corners.
      for (const QPointF& v : f) punto(v.x(), v.y());
      break;
    }
    case HERR_POLIGONO_REGULAR: {
      QPolygonF f;
      // The corners are 60 degrees apart at radius 9. The first is (21, 12) and the second about
      // (16.5, 19.8), below it, since y grows downwards.
      for (int i = 0; i < 6; ++i)
        f << QPointF(12 + 9 * std::cos(i * M_PI / 3), 12 + 9 * std::sin(i * M_PI / 3));
      p.drawPolygon(f);
      punto(12, 12);
      break;
    }
    case HERR_ARCO:
      // drawArc takes sixteenths of a degree, counted anticlockwise from three o'clock. The arc
      // runs from 20 to 160 degrees round (12, 14) with radius 9, so it starts near (20.5, 11),
      // where the first point goes.
      p.drawArc(QRectF(3, 5, 18, 18), 20 * 16, 140 * 16);
      punto(20.5, 11);
      punto(12, 5);
      punto(3.5, 11);
      break;
    case HERR_ANGULO:
      p.drawLine(QPointF(4, 20), QPointF(22, 20));
      p.drawLine(QPointF(4, 20), QPointF(16, 4));
      p.setPen(gris);
      // The box is centred on the vertex (4, 20). The slanted side rises 16 over 12, about 53
      // degrees, so the arc ends on it.
      p.drawArc(QRectF(-4, 12, 16, 16), 0, 53 * 16);
      punto(4, 20);
      break;
    case HERR_PUNTO_MEDIO:
      p.setPen(gris);
      segmento(QPointF(3, 18), QPointF(21, 6));
      centro();
      break;
    case HERR_BISECTRIZ:
      p.setPen(gris);
      p.drawLine(QPointF(3, 20), QPointF(22, 20));
      p.drawLine(QPointF(3, 20), QPointF(13, 3));
      p.setPen(linea);
      p.drawLine(QPointF(3, 20), QPointF(22, 8));
      break;
    case HERR_MEDIATRIZ:
      p.setPen(gris);
      segmento(QPointF(3, 12), QPointF(21, 12));
      // segmento leaves no pen, so without this the vertical line would not be drawn.
      p.setPen(linea);
      p.drawLine(QPointF(12, 1), QPointF(12, 23));
      break;
    case HERR_INTERSECCION:
      p.drawLine(QPointF(2, 20), QPointF(22, 4));
      p.drawEllipse(QPointF(12, 15), 7, 7);
      punto(7.5, 15.6);
      break;
    case HERR_CONICA: p.drawEllipse(QRectF(2, 6, 20, 12)); break;
    case HERR_LUGAR_GEOMETRICO: {
      QPainterPath c(QPointF(2, 18));
      c.cubicTo(QPointF(8, 0), QPointF(14, 26), QPointF(22, 6));
      p.drawPath(c);
      break;
    }
    case HERR_SIMETRIA_CENTRAL:
      p.setPen(gris);
      segmento(QPointF(4, 20), QPointF(20, 4));
      centro();
      break;
    case HERR_SIMETRIA_AXIAL:
      p.drawLine(QPointF(12, 1), QPointF(12, 23));
      p.setPen(gris);
      segmento(QPointF(4, 9), QPointF(20, 9));
      break;
    case HERR_TRASLACION:
      p.drawLine(QPointF(3, 20), QPointF(19, 8));
      p.drawLine(QPointF(19, 8), QPointF(13, 9));
      p.drawLine(QPointF(19, 8), QPointF(16, 14));
      punto(3, 20);
      break;
    case HERR_GIRO:
      // The arc starts at 30 degrees on a circle of radius 8 round (12, 12), which is about (19,
      // 8), the tip the two arrow strokes share.
      p.drawArc(QRectF(4, 4, 16, 16), 30 * 16, 250 * 16);
      p.drawLine(QPointF(19, 8), QPointF(21, 3));
      p.drawLine(QPointF(19, 8), QPointF(14, 6));
      punto(12, 12);
      break;
    case HERR_HOMOTECIA:
      p.drawRect(QRectF(9, 9, 6, 6));
      p.setPen(gris);
      p.drawRect(QRectF(6, 6, 14, 14));
      punto(3, 3);
      break;
    case HERR_INVERSION:
      p.drawEllipse(QPointF(12, 12), 9, 9);
      punto(8, 12);
      punto(18, 12);
      break;
    case HERR_COMPROBAR_PARALELISMO:
      p.drawLine(QPointF(2, 16), QPointF(22, 6));
      p.drawLine(QPointF(2, 22), QPointF(22, 12));
      break;
    case HERR_COMPROBAR_PERPENDICULARIDAD:
      p.drawLine(QPointF(12, 2), QPointF(12, 22));
      p.drawLine(QPointF(2, 22), QPointF(22, 22));
      // The square has its lower left corner at (12, 22), where the two lines meet, and marks the
      // right angle.
      p.drawRect(QRectF(12, 17, 5, 5));
      break;
    case HERR_COMPROBAR_PERTENENCIA:
      p.drawLine(QPointF(2, 20), QPointF(22, 4));
      punto(12, 12);
      break;
    case HERR_COMPROBAR_EQUIDISTANCIA:
      p.setPen(gris);
      // Both grey lines go 9 across and 6 down from the centre, so the outer points are equally
      // far from it.
      p.drawLine(QPointF(12, 12), QPointF(3, 18));
      p.drawLine(QPointF(12, 12), QPointF(21, 18));
      punto(12, 12);
      punto(3, 18);
      punto(21, 18);
      break;
    case HERR_COMPROBAR_ALINEACION:
      p.setPen(gris);
      p.drawLine(QPointF(2, 20), QPointF(22, 4));
      // The line falls 0.8 for each pixel across, which gives 18.4 at x = 4, 12 at x = 12 and 5.6
      // at x = 20.
      punto(4, 18.4);
      punto(12, 12);
      punto(20, 5.6);
      break;
    case HERR_PUNTO_DESPLAZADO:
      p.drawLine(QPointF(2, 18), QPointF(22, 18));
      punto(5, 18);
      punto(19, 18);
      p.setPen(gris);
      // The grey line is 14 long, the same as the distance between the two points.
      p.drawLine(QPointF(5, 13), QPointF(19, 13));
      break;
    case HERR_PUNTO_CON_COORDENADAS:
    case HERR_EJES:
    case HERR_CUADRICULA:
    case HERR_REPRESENTAR_FUNCION:
      // These four tools share the pair of axes. HERR_EJES adds nothing to it, and the others draw
      // their own mark over it with the pen back to blue.
      p.setPen(gris);
      p.drawLine(QPointF(2, 18), QPointF(22, 18));
      p.drawLine(QPointF(6, 2), QPointF(6, 22));
      p.setPen(linea);
      if (h == HERR_PUNTO_CON_COORDENADAS) punto(16, 9);
      // drawPoint uses the pen, so the dots are 1.6 wide. They stand 5 apart, from (10, 4) to (20,
      // 14).
      if (h == HERR_CUADRICULA)
        for (int i = 0; i < 3; ++i)
          for (int j = 0; j < 3; ++j) p.drawPoint(QPointF(10 + 5 * i, 4 + 5 * j));
      if (h == HERR_REPRESENTAR_FUNCION) {
        QPainterPath c(QPointF(3, 21));
        c.cubicTo(QPointF(10, 20), QPointF(14, 2), QPointF(22, 3));
        p.drawPath(c);
      }
      break;
    case HERR_LONGITUD_DISTANCIA:
    case HERR_MEDIR_ANGULO:
    case HERR_AREA:
    case HERR_PENDIENTE:
    case HERR_ECUACION_COORDENADAS:
    case HERR_TEXTO: {
      // The size is in points, not pixels: the single letter gets 14 and the longer texts 9. The
      // text takes the colour of the blue pen.
      QFont f("Sans", h == HERR_TEXTO ? 14 : 9);
      f.setBold(true);
      p.setFont(f);
      const char* t = h == HERR_LONGITUD_DISTANCIA     ? "cm"
                      : h == HERR_MEDIR_ANGULO         ? "\u00b0"
                      : h == HERR_AREA                 ? "m\u00b2"
                      : h == HERR_PENDIENTE            ? "m="
                      : h == HERR_ECUACION_COORDENADAS ? "xy"
                                                       : "A";
      // fromUtf8 reads t as UTF-8, so the literals must be compiled to that encoding or the degree
      // and square signs come out wrong.
      p.drawText(QRectF(0, 0, 24, 24), Qt::AlignCenter, QString::fromUtf8(t));
      break;
    }
    case HERR_LIGAR_PUNTO:
      p.drawEllipse(QPointF(12, 14), 8, 8);
      p.setPen(gris);
      p.drawLine(QPointF(4, 4), QPointF(10, 8));
      punto(4, 4);
      break;
    case HERR_TRAZA:
      p.setPen(gris);
      // The grey circles stand at x = 6, 9, 12 and 15. The blue one is drawn last, over them, at
      // the end of the trail.
      for (int i = 0; i < 4; ++i) p.drawEllipse(QPointF(6 + 3 * i, 12), 4, 4);
      p.setPen(linea);
      p.drawEllipse(QPointF(18, 12), 4, 4);
      break;
    case HERR_ANIMACION:
      // A point running round its circle, the arrow showing the way.
      p.setPen(linea);
      p.drawEllipse(QPointF(12, 12), 8, 8);
      p.drawLine(QPointF(20, 8), QPointF(20, 12));
      p.drawLine(QPointF(20, 8), QPointF(16.5, 10));
      // 0.7071 is the cosine and sine of 45 degrees, which puts the point on the circle, at about
      // (17.7, 17.7).
      punto(12 + 8 * 0.7071, 12 + 8 * 0.7071);
      break;
    case HERR_ZOOM:
      p.drawEllipse(QPointF(10, 10), 6, 6);
      p.drawLine(QPointF(14.5, 14.5), QPointF(21, 21));
      break;
    case HERR_TABLA:
      p.drawRect(QRectF(3, 4, 18, 16));
      p.drawLine(QPointF(3, 9), QPointF(21, 9));
      p.drawLine(QPointF(12, 4), QPointF(12, 20));
      break;
    case HERR_BOTON_OCULTAR_VER:
      p.setPen(QPen(Qt::black, 1));
      p.setBrush(QColor(192, 192, 192));
      p.drawRect(QRectF(2, 7, 20, 10));
      break;
    case HERR_INSERTAR_BITMAP:
      p.drawRect(QRectF(3, 5, 18, 14));
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(0, 140, 0));
      p.drawPolygon(QPolygonF({{4, 18}, {10, 10}, {15, 15}, {17, 13}, {20, 18}}));
      break;
    case HERR_CALCULAR:
    case HERR_FUNCION: {
      QFont f("Sans", h == HERR_FUNCION ? 8 : 10);
      f.setBold(true);
      f.setItalic(h == HERR_FUNCION);
      p.setFont(f);
      p.drawText(QRectF(0, 0, 24, 24), Qt::AlignCenter, h == HERR_FUNCION ? "f(x)" : "+=");
      break;
    }
    case HERR_PARAMETRO:
      // A slider: its track and its knob.
      p.drawLine(QPointF(3, 14), QPointF(21, 14));
      p.setPen(QPen(Qt::black, 1));
      p.setBrush(QColor(192, 192, 192));
      // The knob is filled and drawn after the track, so it hides the part of the track under it.
      p.drawRect(QRectF(12, 8, 5, 12));
      break;
    default: break;
  }
  // Painting must be finished before the pixmap is returned, because p is destroyed only after the
  // return value has been made.
  p.end();
  return img;
}

// The glyphs of the first row's command buttons, by their number, lado pixels square.
QPixmap glifo_numero(int n, int lado) {
  // Other numbers give a null pixmap, which a caller can tell with isNull(). A case added to the
  // switch below must be added here too, or it is never reached.
  if (n != 43 && n != 51 && n != 53 && n != 38 && n != 64 && n != 22) return {};
  QPixmap img(lado, lado);
  img.fill(Qt::transparent);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  // Drawn on a 24-pixel grid so both sizes show the same picture.
  p.scale(lado / 24.0, lado / 24.0);
  const QColor azul(0, 0, 160), rojo(200, 0, 0);
  // The scale applies to the pen as well: with lado = 48 this line comes out 3.2 pixels wide.
  p.setPen(QPen(azul, 1.6));
  p.setBrush(Qt::NoBrush);
  auto flecha = [&](QPointF de, QPointF a) {
    p.drawLine(de, a);
    // d is the unit vector along the arrow, so de and a must differ or the division is by zero.
    // From (12, 12) to (12, 2), d is (0, -1).
    const QPointF d = (a - de) / std::hypot(a.x() - de.x(), a.y() - de.y());
    const QPointF n{-d.y(), d.x()};
    // The barbs go back 3.5 and out 3 to either side. In the same example they end at (15, 5.5)
    // and (9, 5.5).
    p.drawLine(a, a - 3.5 * d + 3 * n);
    p.drawLine(a, a - 3.5 * d - 3 * n);
  };
  switch (n) {
    case 43:  // moving the plane: arrows to the four sides
      flecha({12, 12}, {12, 2});
      flecha({12, 12}, {12, 22});
      flecha({12, 12}, {2, 12});
      flecha({12, 12}, {22, 12});
      break;
    case 51:  // full screen: a frame with arrows out of its corners
      p.drawRect(QRectF(7, 7, 10, 10));
      p.setPen(QPen(rojo, 1.6));
      flecha({7, 7}, {2, 2});
      flecha({17, 17}, {22, 22});
      break;
    case 53:  // step by step: stairs and a play mark
      p.drawPolyline(QPolygonF({{2, 21}, {7, 21}, {7, 16}, {12, 16}, {12, 11}, {17, 11}}));
      p.setPen(Qt::NoPen);
      p.setBrush(rojo);
      p.drawPolygon(QPolygonF({{15, 2}, {15, 9}, {21, 5.5}}));
      break;
    case 38:  // the construction list: bulleted lines
      // The pen and brush are set on each pass because the bullet needs no pen and the line needs
      // one. The lines end at 21 and 18 by turns.
      for (int i = 0; i < 4; ++i) {
        p.setPen(Qt::NoPen);
        p.setBrush(rojo);
        p.drawEllipse(QPointF(4, 5 + 5 * i), 1.6, 1.6);
        p.setPen(QPen(azul, 1.6));
        p.drawLine(QPointF(8, 5 + 5 * i), QPointF(21 - 3 * (i % 2), 5 + 5 * i));
      }
      break;
    case 64:  // the general options: a cog
      // The teeth go from radius 6 to 10, 45 degrees apart. The grey ring is drawn afterwards and
      // covers their inner ends.
      for (int i = 0; i < 8; ++i) {
        const double a = i * M_PI / 4;
        p.drawLine(QPointF(12 + 6 * std::cos(a), 12 + 6 * std::sin(a)),
                   QPointF(12 + 10 * std::cos(a), 12 + 10 * std::sin(a)));
      }
      p.setPen(QPen(QColor(90, 90, 90), 2));
      p.drawEllipse(QPointF(12, 12), 6, 6);
      p.drawEllipse(QPointF(12, 12), 2, 2);
      break;
    case 22:  // copy to the clipboard: a board with a drawing on it
      p.setPen(QPen(QColor(120, 70, 20), 1.4));
      p.setBrush(QColor(230, 200, 150));
      p.drawRect(QRectF(4, 4, 16, 18));
      p.setBrush(QColor(160, 160, 160));
      // The clip overlaps the top edge of the board, so it has to be painted after it.
      p.drawRect(QRectF(9, 2, 6, 4));
      p.setPen(QPen(azul, 1.4));
      p.setBrush(Qt::NoBrush);
      p.drawEllipse(QPointF(12, 14), 4.5, 4.5);
      break;
    default: break;
  }
  p.end();
  return img;
}
