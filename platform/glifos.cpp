// The buttons' pictures. Each is drawn on a 24-unit grid scaled to the size asked for, so the
// two sets show the same picture.
#include "platform/glifos.h"

#include <QConicalGradient>
#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace {

const QColor kAzul(0, 0, 160);
const QColor kRojo(200, 0, 0);
const QColor kGris(90, 90, 90);
const QColor kVerde(0, 140, 0);

// The pen and the small figures every picture is made of.
class Lapiz {
 public:
  explicit Lapiz(QPainter& p) : p_(p) { linea(); }
  QPainter& p() { return p_; }
  void linea(const QColor& c = kAzul, double ancho = 1.6, Qt::PenStyle s = Qt::SolidLine) {
    p_.setPen(QPen(c, ancho, s, Qt::RoundCap, Qt::RoundJoin));
    p_.setBrush(Qt::NoBrush);
  }
  void dada() { linea(kGris, 1.2); }
  void punto(double x, double y, const QColor& c = kRojo, double r = 2.4) {
    const QPen antes = p_.pen();
    p_.setPen(Qt::NoPen);
    p_.setBrush(c);
    p_.drawEllipse(QPointF(x, y), r, r);
    p_.setPen(antes);
    p_.setBrush(Qt::NoBrush);
  }
  void recta(double x1, double y1, double x2, double y2) {
    p_.drawLine(QPointF(x1, y1), QPointF(x2, y2));
  }
  void segmento(double x1, double y1, double x2, double y2) {
    recta(x1, y1, x2, y2);
    punto(x1, y1);
    punto(x2, y2);
  }
  void flecha(QPointF de, QPointF a, double punta = 3.5) {
    p_.drawLine(de, a);
    const double l = std::hypot(a.x() - de.x(), a.y() - de.y());
    if (l <= 0) return;
    const QPointF d = (a - de) / l;
    const QPointF n{-d.y(), d.x()};
    p_.drawLine(a, a - punta * d + 0.85 * punta * n);
    p_.drawLine(a, a - punta * d - 0.85 * punta * n);
  }
  void texto(const QRectF& r, const QString& t, double alto, const QColor& c = kAzul,
             bool negrita = true, const char* familia = "Sans") {
    QFont f(familia);
    f.setPixelSize(std::max(1, int(std::lround(alto))));
    f.setBold(negrita);
    p_.setFont(f);
    const QPen antes = p_.pen();
    p_.setPen(c);
    p_.drawText(r, Qt::AlignCenter, t);
    p_.setPen(antes);
  }
  // The mark of a check: a small green tick at the top left.
  void visto() {
    const QPen antes = p_.pen();
    linea(kVerde, 1.8);
    p_.drawPolyline(QPolygonF({{1.5, 4.5}, {3.5, 7}, {8, 1.5}}));
    p_.setPen(antes);
  }
  void poligono(const QPolygonF& f, const QColor& relleno) {
    p_.setBrush(relleno);
    p_.drawPolygon(f);
    p_.setBrush(Qt::NoBrush);
  }
  // Two lines crossing near the bottom left, the plane's axes.
  void ejes() {
    dada();
    flecha({2, 18}, {22, 18}, 2.5);
    flecha({6, 22}, {6, 2}, 2.5);
    linea();
  }

 private:
  QPainter& p_;
};

// The colours of the colour buttons, by glyph number.
struct color_glifo {
  int numero;
  int r, g, b;
};
constexpr color_glifo kColores[] = {
    {100, 255, 0, 0},     {102, 0, 255, 0},     {85, 0, 255, 255},   {104, 128, 128, 255},
    {93, 255, 128, 0},    {81, 255, 255, 0},    {88, 192, 192, 192}, {86, 255, 255, 255},
    {99, 128, 0, 0},      {103, 0, 128, 0},     {84, 0, 0, 255},     {83, 0, 128, 192},
    {101, 255, 0, 255},   {82, 128, 128, 0},    {87, 128, 128, 128}, {94, 0, 0, 0},
};

const color_glifo* color_de(int n) {
  for (const color_glifo& c : kColores)
    if (c.numero == n) return &c;
  return nullptr;
}

// The regular n-gon of radius r about (x, y), a vertex on top.
QPolygonF regular(int n, double x, double y, double r) {
  QPolygonF f;
  for (int i = 0; i < n; ++i) {
    const double a = -M_PI / 2 + 2 * M_PI * i / n;
    f << QPointF(x + r * std::cos(a), y + r * std::sin(a));
  }
  return f;
}

// The angle's arms from (3, 20): along the bottom and up to the right.
void brazos_angulo(Lapiz& l) {
  l.recta(3, 20, 22, 20);
  l.recta(3, 20, 17, 4);
}

// Draws glyph n; false when there is none.
bool dibujar(int n, QPainter& p) {
  Lapiz l(p);
  switch (n) {
    case 1: {  // open: a folder, its flap up
      l.linea(QColor(120, 80, 0), 1.2);
      l.poligono(QPolygonF({{2, 6}, {9, 6}, {11, 8}, {20, 8}, {20, 20}, {2, 20}}),
                 QColor(230, 180, 60));
      l.poligono(QPolygonF({{5, 12}, {23, 12}, {20, 20}, {2, 20}}), QColor(250, 220, 120));
      l.linea(kVerde, 1.6);
      l.flecha({14, 10}, {17, 2}, 2.5);
      break;
    }
    case 2:  // angle: the arms, the vertex and the marked angle
      l.linea();
      brazos_angulo(l);
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(120, 200, 120));
      p.drawPie(QRectF(-6, 11, 18, 18), 0, 49 * 16);
      l.punto(3, 20);
      l.punto(20, 20);
      l.punto(15.3, 6.5);
      break;
    case 3:
    case 4:
    case 5:  // an angle's mark: one, two or three arcs
      l.dada();
      brazos_angulo(l);
      l.linea(kAzul, 1.2);
      for (int i = 0; i <= n - 3; ++i) {
        const double r = 8 + 3 * i;
        p.drawArc(QRectF(3 - r, 20 - r, 2 * r, 2 * r), 0, 49 * 16);
      }
      break;
    case 6:  // animation: a point running round its circle
      l.linea();
      p.drawEllipse(QPointF(12, 12), 8, 8);
      l.linea(kVerde, 1.6);
      p.drawArc(QRectF(1, 1, 22, 22), 10 * 16, 70 * 16);
      l.flecha({20.5, 6.5}, {15, 1.6}, 2.5);
      l.punto(12 + 8 * 0.7071, 12 + 8 * 0.7071);
      break;
    case 7:  // arc through three points
      p.drawArc(QRectF(3, 5, 18, 18), 20 * 16, 140 * 16);
      l.punto(20.5, 11);
      l.punto(12, 5);
      l.punto(3.5, 11);
      break;
    case 8:  // area: a shaded polygon
      l.linea(kAzul, 1.2);
      l.poligono(QPolygonF({{3, 20}, {6, 6}, {15, 3}, {21, 12}, {17, 21}}), QColor(150, 180, 255));
      p.setBrush(QBrush(kAzul, Qt::BDiagPattern));
      p.drawPolygon(QPolygonF({{3, 20}, {6, 6}, {15, 3}, {21, 12}, {17, 21}}));
      break;
    case 9:  // bisector
      l.dada();
      l.recta(3, 20, 22, 20);
      l.recta(3, 20, 13, 3);
      l.linea();
      l.recta(3, 20, 22, 8);
      l.punto(3, 20);
      break;
    case 10:  // calculate: a pocket calculator
      l.linea(Qt::black, 1);
      p.setBrush(QColor(200, 200, 200));
      p.drawRoundedRect(QRectF(5, 2, 14, 20), 2, 2);
      p.setBrush(QColor(170, 220, 170));
      p.drawRect(QRectF(7, 4, 10, 4));
      p.setPen(Qt::NoPen);
      p.setBrush(kAzul);
      for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) p.drawRect(QRectF(7.2 + 3.5 * i, 10 + 3.8 * j, 2.4, 2.4));
      break;
    case 11:  // close the document: a page struck out
      l.linea(Qt::black, 1);
      l.poligono(QPolygonF({{5, 2}, {15, 2}, {19, 6}, {19, 22}, {5, 22}}), Qt::white);
      l.linea(kRojo, 2.4);
      l.recta(8, 9, 16, 17);
      l.recta(16, 9, 8, 17);
      break;
    case 12:  // circle by centre and point
      p.drawEllipse(QPointF(12, 12), 9, 9);
      l.punto(12, 12);
      l.punto(21, 12);
      break;
    case 13:  // circle by radius and centre
      p.drawEllipse(QPointF(13, 13), 8, 8);
      l.dada();
      l.segmento(2, 3, 10, 3);
      l.punto(13, 13);
      break;
    case 14: {  // parametric colour: a scale of colours over x
      QLinearGradient g(3, 0, 21, 0);
      g.setColorAt(0, Qt::blue);
      g.setColorAt(0.5, Qt::green);
      g.setColorAt(1, Qt::red);
      l.linea(Qt::black, 1);
      p.setBrush(g);
      p.drawRect(QRectF(3, 6, 18, 12));
      l.texto(QRectF(3, 6, 18, 12), "x", 10, Qt::black);
      break;
    }
    case 15: {  // any colour: the colour wheel
      QConicalGradient g(12, 12, 0);
      for (int i = 0; i <= 6; ++i) g.setColorAt(i / 6.0, QColor::fromHsv((i * 60) % 360, 255, 255));
      l.linea(Qt::black, 1);
      p.setBrush(g);
      p.drawEllipse(QPointF(12, 12), 9, 9);
      break;
    }
    case 16:  // check equidistance
      l.dada();
      l.recta(12, 12, 3, 19);
      l.recta(12, 12, 21, 19);
      l.linea(kAzul, 1.2);
      l.recta(6, 14, 8, 17.5);
      l.recta(16, 17.5, 18, 14);
      l.punto(12, 12);
      l.punto(3, 19);
      l.punto(21, 19);
      l.visto();
      break;
    case 17:  // check parallelism
      l.recta(4, 18, 22, 9);
      l.recta(4, 23, 22, 14);
      l.visto();
      break;
    case 18:  // check perpendicularity
      l.recta(14, 3, 14, 22);
      l.recta(3, 22, 23, 22);
      l.linea(kAzul, 1);
      p.drawRect(QRectF(14, 17, 5, 5));
      l.visto();
      break;
    case 19:  // check that a point lies on an element
      l.recta(3, 21, 22, 6);
      l.punto(12.5, 13.5);
      l.visto();
      break;
    case 20:  // check that points are aligned
      l.dada();
      l.recta(3, 21, 22, 6);
      l.punto(5, 19.4);
      l.punto(12.5, 13.5);
      l.punto(20, 7.6);
      l.visto();
      break;
    case 21:  // conic through five points
      p.drawEllipse(QRectF(2, 6, 20, 12));
      l.punto(2, 12);
      l.punto(12, 6);
      l.punto(22, 12);
      l.punto(5, 16.2);
      l.punto(17, 17.5);
      break;
    case 22:  // copy to the clipboard: a board with a drawing on it
      l.linea(QColor(120, 70, 20), 1.4);
      l.poligono(QRectF(4, 4, 16, 18), QColor(230, 200, 150));
      p.setBrush(QColor(160, 160, 160));
      p.drawRect(QRectF(9, 2, 6, 4));
      l.linea(kAzul, 1.4);
      p.drawEllipse(QPointF(12, 14), 4.5, 4.5);
      break;
    case 23:
    case 25: {  // previous and next document, narrow
      const double s = n == 23 ? -1 : 1;
      p.setPen(Qt::NoPen);
      p.setBrush(kAzul);
      p.drawPolygon(QPolygonF({{12 + 4 * s, 12}, {12 - 3 * s, 6}, {12 - 3 * s, 18}}));
      break;
    }
    case 27:  // equation, coordinates
      l.linea(kGris, 1);
      p.drawRect(QRectF(1.5, 6, 21, 12));
      l.texto(QRectF(0, 5, 24, 14), "x,y", 10);
      l.punto(4, 15, kRojo, 1.6);
      break;
    case 28:  // edit the element: a pencil
      l.linea(QColor(90, 60, 0), 1.2);
      l.poligono(QPolygonF({{4, 20}, {6, 14}, {17, 3}, {21, 7}, {10, 18}}), QColor(240, 200, 60));
      l.recta(6, 14, 10, 18);
      break;
    case 29:  // axes
      l.linea(kAzul, 1.6);
      l.flecha({2, 14}, {22, 14}, 3);
      l.flecha({10, 22}, {10, 2}, 3);
      l.linea(kAzul, 1);
      for (int i = 0; i < 4; ++i) {
        l.recta(14 + 2.5 * i, 12.5, 14 + 2.5 * i, 15.5);
        l.recta(8.5, 10 - 2.5 * i, 11.5, 10 - 2.5 * i);
      }
      break;
    case 30:  // delete the element
      l.linea(kRojo, 2.6);
      l.recta(5, 5, 19, 19);
      l.recta(19, 5, 5, 19);
      break;
    case 31:  // fonts
      l.texto(QRectF(0, 0, 24, 20), "Aa", 14, QColor(120, 0, 60), true, "Serif");
      l.linea(QColor(120, 0, 60), 1.4);
      l.recta(3, 21, 21, 21);
      break;
    case 33:  // save: a diskette
      l.linea(Qt::black, 1);
      l.poligono(QPolygonF({{3, 3}, {19, 3}, {21, 5}, {21, 21}, {3, 21}}), QColor(40, 80, 180));
      p.setBrush(Qt::white);
      p.drawRect(QRectF(6, 12, 12, 9));
      p.setBrush(QColor(190, 190, 190));
      p.drawRect(QRectF(7, 3, 9, 6));
      l.linea(kGris, 1);
      l.recta(8, 15, 16, 15);
      l.recta(8, 18, 16, 18);
      break;
    case 34:  // homothety
      l.linea(kAzul, 1.4);
      p.drawRect(QRectF(9, 9, 6, 6));
      l.dada();
      p.drawRect(QRectF(9, 9, 12, 12));
      l.linea(kGris, 0.8, Qt::DashLine);
      l.recta(3, 3, 21, 21);
      l.recta(3, 3, 21, 9);
      l.recta(3, 3, 9, 21);
      l.punto(3, 3);
      break;
    case 35:  // print: a printer with its sheet
      l.linea(Qt::black, 1);
      l.poligono(QRectF(7, 2, 10, 8), Qt::white);
      l.poligono(QRectF(2, 9, 20, 9), QColor(170, 170, 170));
      l.poligono(QRectF(6, 15, 12, 7), Qt::white);
      l.punto(19, 12, kVerde, 1.2);
      l.linea(kGris, 1);
      l.recta(8, 18, 16, 18);
      break;
    case 36:  // intersection point
      l.recta(2, 20, 22, 4);
      p.drawEllipse(QPointF(12, 15), 7, 7);
      l.punto(7.5, 15.6);
      l.punto(17.2, 7.8);
      break;
    case 37:  // inversion in a circle
      p.drawEllipse(QPointF(12, 12), 9, 9);
      l.linea(kGris, 0.8, Qt::DashLine);
      l.recta(12, 12, 23, 12);
      l.punto(12, 12, kAzul, 1.6);
      l.punto(16, 12);
      l.punto(22.5, 12, kVerde);
      break;
    case 38:  // the construction list: bulleted lines
      for (int i = 0; i < 4; ++i) {
        l.punto(4, 5 + 5 * i, kRojo, 1.6);
        l.linea(kAzul, 1.6);
        l.recta(8, 5 + 5 * i, 21 - 3 * (i % 2), 5 + 5 * i);
      }
      break;
    case 39:  // length and distance: a segment and its measure
      l.segmento(3, 18, 21, 18);
      l.linea(kVerde, 1.2);
      l.flecha({12, 11}, {3, 11}, 2.5);
      l.flecha({12, 11}, {21, 11}, 2.5);
      l.recta(3, 8, 3, 14);
      l.recta(21, 8, 21, 14);
      break;
    case 40: {  // locus: the path a point leaves
      QPainterPath c(QPointF(2, 18));
      c.cubicTo(QPointF(8, 0), QPointF(14, 26), QPointF(22, 6));
      l.linea(kAzul, 1.4, Qt::DotLine);
      p.drawPath(c);
      l.punto(c.pointAtPercent(0.3).x(), c.pointAtPercent(0.3).y());
      l.punto(c.pointAtPercent(0.7).x(), c.pointAtPercent(0.7).y(), kVerde);
      break;
    }
    case 41:  // macros: a construction kept in a box
      l.linea(QColor(120, 60, 0), 1.2);
      l.poligono(QRectF(2, 6, 20, 16), QColor(250, 230, 170));
      l.linea(QColor(120, 60, 0), 1.2);
      l.recta(2, 6, 6, 2);
      l.recta(6, 2, 22, 2);
      l.recta(22, 2, 22, 6);
      l.linea(kAzul, 1.2);
      p.drawPolygon(QPolygonF({{6, 19}, {12, 9}, {18, 19}}));
      l.punto(12, 9, kRojo, 1.8);
      break;
    case 42:  // perpendicular bisector
      l.dada();
      l.segmento(3, 12, 21, 12);
      l.linea();
      l.recta(12, 1, 12, 23);
      break;
    case 43:  // moving the plane: arrows to the four sides
      l.flecha({12, 12}, {12, 2});
      l.flecha({12, 12}, {12, 22});
      l.flecha({12, 12}, {2, 12});
      l.flecha({12, 12}, {22, 12});
      break;
    case 44:  // grid
      l.ejes();
      p.setPen(Qt::NoPen);
      p.setBrush(kAzul);
      for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) p.drawEllipse(QPointF(10 + 4 * i, 3 + 4 * j), 0.9, 0.9);
      break;
    case 45:  // a function of the measures
      l.linea(kGris, 1);
      p.drawRoundedRect(QRectF(1.5, 5, 21, 14), 3, 3);
      l.texto(QRectF(0, 4, 24, 16), "f(x)", 10, kAzul, true, "Serif");
      break;
    case 46:  // new document: a blank page with its corner folded
      l.linea(Qt::black, 1);
      l.poligono(QPolygonF({{5, 2}, {14, 2}, {19, 7}, {19, 22}, {5, 22}}), Qt::white);
      p.drawPolyline(QPolygonF({{14, 2}, {14, 7}, {19, 7}}));
      l.poligono(regular(5, 7, 6, 4), QColor(255, 220, 0));
      break;
    case 47:  // point with coordinates
      l.ejes();
      l.linea(kGris, 0.8, Qt::DashLine);
      l.recta(16, 8, 16, 18);
      l.recta(6, 8, 16, 8);
      l.punto(16, 8);
      break;
    case 48:  // measure an angle
      l.dada();
      brazos_angulo(l);
      l.linea(kAzul, 1.2);
      p.drawArc(QRectF(-7, 10, 20, 20), 0, 49 * 16);
      l.texto(QRectF(12, 8, 12, 10), QString::fromUtf8("\u00b0"), 12, kRojo);
      l.punto(21, 6, kRojo, 1.3);
      break;
    case 49:  // parameter: a slider
      l.linea(kGris, 1.6);
      l.recta(2, 16, 22, 16);
      l.linea(kGris, 1);
      for (int i = 0; i < 5; ++i) l.recta(2 + 5 * i, 18, 2 + 5 * i, 20);
      l.linea(Qt::black, 1);
      l.poligono(QRectF(11, 11, 5, 10), QColor(120, 160, 255));
      l.texto(QRectF(0, 0, 12, 12), "a", 10, kRojo, true, "Serif");
      break;
    case 50:  // slope: a line and its step
      l.recta(2, 21, 22, 5);
      l.linea(kVerde, 1.2);
      p.drawPolyline(QPolygonF({{7, 17}, {17, 17}, {17, 9}}));
      break;
    case 51:  // full screen: a frame with arrows out of its corners
      p.drawRect(QRectF(7, 7, 10, 10));
      l.linea(kRojo);
      l.flecha({7, 7}, {2, 2});
      l.flecha({17, 17}, {22, 22});
      break;
    case 52:  // parallel line
      l.recta(1, 16, 23, 8);
      l.dada();
      l.recta(1, 22, 23, 14);
      l.punto(12, 12);
      break;
    case 53:  // step by step: stairs and a play mark
      p.drawPolyline(QPolygonF({{2, 21}, {7, 21}, {7, 16}, {12, 16}, {12, 11}, {17, 11}}));
      p.setPen(Qt::NoPen);
      p.setBrush(kRojo);
      p.drawPolygon(QPolygonF({{15, 2}, {15, 9}, {21, 5.5}}));
      break;
    case 54:  // perpendicular line
      l.recta(12, 1, 12, 23);
      l.dada();
      l.recta(1, 16, 23, 16);
      p.drawRect(QRectF(12, 12, 4, 4));
      l.punto(12, 7);
      break;
    case 55: {  // polygon
      const QPolygonF f({{3, 18}, {9, 4}, {21, 8}, {18, 20}});
      p.drawPolygon(f);
      for (const QPointF& v : f) l.punto(v.x(), v.y());
      break;
    }
    case 56:  // regular polygon
      p.drawPolygon(regular(6, 12, 12, 9));
      l.punto(12, 12);
      l.punto(12, 3);
      break;
    case 57:  // central symmetry: a triangle and its image through the centre
      l.linea(kGris, 1.2);
      p.drawPolygon(QPolygonF({{2, 14}, {7, 3}, {10, 9}}));
      l.linea(kAzul, 1.4);
      p.drawPolygon(QPolygonF({{22, 10}, {17, 21}, {14, 15}}));
      l.linea(kGris, 0.8, Qt::DashLine);
      l.recta(7, 3, 17, 21);
      l.punto(12, 12);
      break;
    case 58:  // point, with its name
      l.punto(9, 15, kRojo, 3);
      l.texto(QRectF(11, 1, 12, 12), "A", 10, kAzul);
      break;
    case 59:  // point moved along an element by a number
      l.recta(2, 18, 22, 18);
      l.punto(5, 18);
      l.punto(19, 18);
      l.linea(kVerde, 1.2);
      l.flecha({5, 12}, {19, 12}, 2.5);
      l.texto(QRectF(6, 1, 12, 10), "d", 9, kGris);
      break;
    case 60:  // midpoint
      l.dada();
      l.segmento(3, 18, 21, 6);
      l.linea(kGris, 1.2);
      l.recta(6.5, 13, 8, 15.3);
      l.recta(16, 8.7, 17.5, 11);
      l.punto(12, 12, kAzul, 2.8);
      break;
    case 61:  // line through two points
      l.recta(1, 20, 23, 4);
      l.punto(7, 15.6);
      l.punto(17, 8.4);
      break;
    case 62:  // ray
      l.recta(5, 18, 23, 5);
      l.punto(5, 18);
      l.punto(14, 11.5);
      break;
    case 63:  // redefine a point: a free point tied to a circle
      p.drawEllipse(QPointF(12, 14), 8, 8);
      l.linea(kVerde, 1.2);
      l.flecha({4, 4}, {7.5, 8.5}, 2.5);
      l.punto(4, 4);
      l.punto(8.2, 8.8, kAzul, 1.8);
      break;
    case 64:  // general options: a cog
      for (int i = 0; i < 8; ++i) {
        const double a = i * M_PI / 4;
        l.recta(12 + 6 * std::cos(a), 12 + 6 * std::sin(a), 12 + 10 * std::cos(a),
                12 + 10 * std::sin(a));
      }
      l.linea(kGris, 2);
      p.drawEllipse(QPointF(12, 12), 6, 6);
      p.drawEllipse(QPointF(12, 12), 2, 2);
      break;
    case 65:  // fill colour: a bucket pouring into a shape
      l.linea(kAzul, 1.2);
      l.poligono(QPolygonF({{2, 22}, {6, 11}, {15, 22}}), QColor(255, 255, 0));
      l.linea(Qt::black, 1);
      l.poligono(QPolygonF({{12, 4}, {20, 2}, {23, 10}, {16, 13}}), QColor(190, 190, 190));
      l.linea(Qt::black, 1);
      p.drawArc(QRectF(13, 0, 9, 8), 20 * 16, 160 * 16);
      l.poligono(QPolygonF({{12, 4}, {14, 8.5}, {16, 13}, {13, 12}}), QColor(255, 255, 0));
      l.punto(11, 15, QColor(230, 200, 0), 1.6);
      break;
    case 66: {  // plot a function
      l.ejes();
      QPainterPath c(QPointF(3, 21));
      c.cubicTo(QPointF(10, 20), QPointF(14, 2), QPointF(22, 3));
      p.drawPath(c);
      break;
    }
    case 67:  // plot points
      l.ejes();
      for (int i = 0; i < 5; ++i) l.punto(8.5 + 3.2 * i, 16 - 2.6 * i - (i % 2) * 1.5, kRojo, 1.5);
      break;
    case 68:  // rotation about a point
      p.drawArc(QRectF(4, 4, 16, 16), 30 * 16, 250 * 16);
      l.recta(19, 8, 21, 3);
      l.recta(19, 8, 14, 6);
      l.punto(12, 12);
      break;
    case 69:  // segment
      l.segmento(4, 18, 20, 6);
      break;
    case 70: {  // move or edit: the pointer
      const QPolygonF f({{6, 3}, {6, 19}, {10, 15}, {13, 21}, {15, 20}, {12, 14}, {17, 14}});
      l.linea(Qt::black, 1);
      l.poligono(f, Qt::white);
      break;
    }
    case 71:  // axial symmetry: a triangle and its mirror image
      l.linea(kAzul, 1.6, Qt::DashDotLine);
      l.recta(12, 1, 12, 23);
      l.linea(kGris, 1.2);
      p.drawPolygon(QPolygonF({{3, 6}, {9, 9}, {5, 18}}));
      l.linea(kAzul, 1.4);
      p.drawPolygon(QPolygonF({{21, 6}, {15, 9}, {19, 18}}));
      break;
    case 72:  // table of values
      l.linea(kAzul, 1.2);
      p.drawRect(QRectF(3, 4, 18, 16));
      l.recta(3, 9, 21, 9);
      l.recta(3, 14.5, 21, 14.5);
      l.recta(12, 4, 12, 20);
      break;
    case 73:  // text
      l.linea(kGris, 1);
      p.drawRect(QRectF(2, 3, 20, 18));
      l.texto(QRectF(2, 2, 20, 12), "Ab", 11, kAzul);
      l.linea(kAzul, 1.2);
      l.recta(5, 16, 19, 16);
      l.recta(5, 19, 14, 19);
      break;
    case 74:  // show what is hidden
      l.linea(QColor(0, 150, 150), 1.6, Qt::DotLine);
      p.drawEllipse(QPointF(12, 12), 8, 8);
      l.punto(12, 12, QColor(0, 150, 150), 2.5);
      break;
    case 75:  // translation by a vector
      l.linea(kGris, 1.2);
      p.drawRect(QRectF(2, 13, 6, 6));
      l.linea(kAzul, 1.4);
      p.drawRect(QRectF(15, 3, 6, 6));
      l.linea(kVerde, 1.4);
      l.flecha({6, 14}, {16, 7}, 3);
      break;
    case 76:  // trace: a circle leaving its copies
      l.dada();
      for (int i = 0; i < 4; ++i) p.drawEllipse(QPointF(6 + 3 * i, 12), 4, 4);
      l.linea();
      p.drawEllipse(QPointF(18, 12), 4, 4);
      break;
    case 77:  // insert a picture
      l.linea(kAzul, 1.2);
      p.drawRect(QRectF(3, 5, 18, 14));
      p.setPen(Qt::NoPen);
      p.setBrush(kVerde);
      p.drawPolygon(QPolygonF({{4, 18}, {10, 10}, {15, 15}, {17, 13}, {20, 18}}));
      l.punto(16, 8.5, QColor(230, 160, 0), 1.8);
      break;
    case 78:  // hide or show: an eye struck through
      l.linea(kAzul, 1.6);
      p.drawEllipse(QRectF(3, 7, 18, 10));
      l.punto(12, 12, kAzul, 3);
      l.linea(kRojo, 1.8);
      l.recta(4, 20, 20, 4);
      break;
    case 79:  // the hide/show button
      l.linea(Qt::black, 1);
      l.poligono(QRectF(2, 7, 20, 10), QColor(192, 192, 192));
      l.linea(Qt::white, 1);
      l.recta(3, 16, 3, 8);
      l.recta(3, 8, 21, 8);
      l.punto(7, 12, kAzul, 1.8);
      l.linea(kAzul, 1.2);
      l.recta(11, 12, 19, 12);
      break;
    case 80:  // zoom: a magnifying glass
      p.drawEllipse(QPointF(10, 10), 6, 6);
      l.linea(kAzul, 2.4);
      l.recta(14.5, 14.5, 21, 21);
      break;
    case 89:
    case 90:
    case 91:
    case 92:  // line styles: thick, plain, dotted, dash and dot
      p.setPen(QPen(kAzul, n == 89 ? 3.2 : 1.2,
                    n == 91   ? Qt::DotLine
                    : n == 92 ? Qt::DashDotLine
                              : Qt::SolidLine,
                    Qt::FlatCap));
      l.recta(2, 20, 22, 4);
      break;
    case 95:  // point shape: a cross
      l.linea(kAzul, 1.6);
      l.recta(7, 7, 17, 17);
      l.recta(17, 7, 7, 17);
      break;
    case 96:  // point shape: a ring
      l.linea(kAzul, 1.6);
      p.drawEllipse(QPointF(12, 12), 5, 5);
      break;
    case 97:  // point shape: large
      l.punto(12, 12, kAzul, 5);
      break;
    case 98:  // point shape: plain
      l.punto(12, 12, kAzul, 2.5);
      break;
    default: return false;
  }
  return true;
}

}  // namespace

QPixmap glifo_de_color(const QColor& color, int lado) {
  if (lado <= 0) return {};
  QPixmap img(lado, lado);
  img.fill(Qt::black);
  const int borde = lado >= 23 ? 3 : 2;
  QPainter p(&img);
  p.fillRect(QRect(QPoint(borde, borde), QPoint(lado - borde - 1, lado - borde - 1)), color);
  return img;
}

QPixmap glifo_numero(int n, int lado) {
  if (lado <= 0 || lado > 256) return {};
  if (const color_glifo* c = color_de(n)) return glifo_de_color(QColor(c->r, c->g, c->b), lado);
  QPixmap img(lado, lado);
  img.fill(Qt::transparent);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  p.scale(lado / 24.0, lado / 24.0);
  const bool hay = dibujar(n, p);
  p.end();
  return hay ? img : QPixmap();
}

QPixmap CargarGlifo(const std::string& nombre) {
  // "BP", the number's digits without a leading zero, then "_23" or nothing.
  if (nombre.size() < 3 || nombre.compare(0, 2, "BP") != 0) return {};
  size_t i = 2, fin = nombre.size();
  int lado = 18;
  if (fin > 3 && nombre.compare(fin - 3, 3, "_23") == 0) {
    lado = 23;
    fin -= 3;
  }
  if (i == fin || fin - i > 3 || nombre[i] == '0') return {};
  int n = 0;
  for (; i < fin; ++i) {
    if (nombre[i] < '0' || nombre[i] > '9') return {};
    n = n * 10 + (nombre[i] - '0');
  }
  return glifo_numero(n, lado);
}

const std::vector<int>& numeros_glifos() {
  static const std::vector<int> v = [] {
    std::vector<int> r;
    QPixmap prueba(1, 1);
    for (int n = 1; n <= 104; ++n) {
      if (color_de(n)) {
        r.push_back(n);
        continue;
      }
      QPainter p(&prueba);
      if (dibujar(n, p)) r.push_back(n);
    }
    return r;
  }();
  return v;
}
