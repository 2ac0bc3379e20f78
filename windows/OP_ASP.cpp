// The appearance options dialog: a kind chooser, 16 colour buttons, the style buttons of the
// kind's family and a preview drawn by the element painters.
#include "windows/OP_ASP.h"

#include <QComboBox>
#include <QGroupBox>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>

#include "app/interaccion/interaccion.h"
#include "app/principal.h"
#include "model/enganches.h"
#include "model/herramientas.h"
#include "platform/boton_rapido.h"
#include "platform/glifos.h"
#include "platform/lienzo_qimage.h"
#include "view/pintores.h"
#include "view/vista.h"

namespace {

// Group numbers handed to BotonRapido. They keep the colour buttons apart from the three style
// families, and ComboBox1Change compares them to choose which family to show.
constexpr int GRUPO_COLORES = 1, GRUPO_PUNTOS = 2, GRUPO_LINEAS = 3, GRUPO_ANGULOS = 4;
constexpr int LADO_MUESTRA = 160;
constexpr int LADO_BOTON = 28;

// With a one-pixel pen, drawRect(1, 1, 17, 17) covers pixels 1 to 18, which leaves a transparent
// border one pixel wide on the 20 x 20 icon.
QPixmap glifo_de_color(TColor c) {
  QPixmap img(20, 20);
  img.fill(Qt::transparent);
  QPainter p(&img);
  p.setPen(Qt::black);
  p.setBrush(QColor::fromRgb(rgb_de_color(c)));
  p.drawRect(1, 1, 17, 17);
  return img;
}

}  // namespace

// Builds the controls by hand from two tables, then fills them from the working copies. The copies
// must be taken before ComboBox1Change and DibujarMuestra run at the end, since both read them,
// and every button must exist by then because ComboBox1Change walks through them all.
TOp_aspecto::TOp_aspecto(TForm1* dueno) : QDialog(dueno), f_(dueno) {
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  setWindowTitle(QString::fromStdString(texto_mensaje(1083)));
  setFixedSize(432, 248);
  mapa = std::make_unique<LienzoQImage>(LADO_MUESTRA, LADO_MUESTRA, color_fondo_actual());
  colores = f_->colores_clase;
  estilos = f_->estilos_clase;

  ComboBox1 = new QComboBox(this);
  ComboBox1->setObjectName("ComboBox1");
  ComboBox1->setGeometry(8, 8, 244, 24);
  // Items are added in kind order, so the index of the selected item is the kind itself and can
  // index colores and estilos directly. The circle's entry also carries the conic's name.
  for (int k = 0; k <= CLASE_LUGAR_GEOMETRICO; ++k)
    ComboBox1->addItem(QString::fromStdString(
        k == CLASE_CIRCUNFERENCIA
            ? texto_nombre_clase(CLASE_CIRCUNFERENCIA) + "/" + texto_nombre_clase(CLASE_CONICA)
            : texto_nombre_clase(k)));

  GroupBox2 = new QGroupBox(QString::fromStdString(texto_mensaje(1084)), this);
  GroupBox2->setObjectName("GroupBox2");
  GroupBox2->setGeometry(8, 40, 244, 160);
  // Takes the member pointer by reference, so the new button is stored in the dialog's own field.
  // The Tag property holds the value the button stands for, which lets one handler serve a whole
  // family.
  auto boton = [&](BotonRapido*& b, const char* nombre, int grupo, int etiqueta, int x, int y,
                   const QPixmap& glifo) {
    b = new BotonRapido(GroupBox2, grupo);
    b->setObjectName(nombre);
    b->setGeometry(x, y, LADO_BOTON, LADO_BOTON);
    b->setIcon(QIcon(glifo));
    b->setIconSize(QSize(20, 20));
    b->setProperty("Tag", etiqueta);
    // Reached with Tab and pressed with Space here, unlike the tool bars' buttons.
    b->setFocusPolicy(Qt::TabFocus);
  };
  struct color_de_boton {
    BotonRapido* TOp_aspecto::*b;
    const char* nombre;
    TColor color;
  };
  // TColor keeps red in the low byte, so 0x0000FF is red and 0xFF0000 is blue; rgb_de_color
  // converts the value before Qt paints it.
  const color_de_boton tabla[] = {
      {&TOp_aspecto::B_rojo, "B_rojo", 0x0000FF},       {&TOp_aspecto::B_verde, "B_verde", 0x00FF00},
      {&TOp_aspecto::B_azul, "B_azul", 0xFFFF00},       {&TOp_aspecto::B_violeta, "B_violeta", 0xFF8080},
      {&TOp_aspecto::B_naranja, "B_naranja", 0x0080FF}, {&TOp_aspecto::B_amar, "B_amar", 0x00FFFF},
      {&TOp_aspecto::B_gris, "B_gris", 0xC0C0C0},       {&TOp_aspecto::B_blanco, "B_blanco", 0xFFFFFF},
      {&TOp_aspecto::B_rojo2, "B_rojo2", 0x000080},     {&TOp_aspecto::B_verde2, "B_verde2", 0x008000},
      {&TOp_aspecto::B_azul2, "B_azul2", 0xFF0000},     {&TOp_aspecto::B_azmarino, "B_azmarino", 0xC08000},
      {&TOp_aspecto::B_rosado, "B_rosado", 0xFF00FF},   {&TOp_aspecto::B_amar2, "B_amar2", 0x008080},
      {&TOp_aspecto::B_gris2, "B_gris2", 0x808080},     {&TOp_aspecto::B_negro, "B_negro", 0x000000},
  };
  for (int i = 0; i < 16; ++i) {
    BotonRapido*& b = this->*tabla[i].b;
    // Two rows of eight: button 10 falls in column 2, row 1, at x = 8 + 2 * 28 = 64 and y = 22 +
    // 28 = 50.
    boton(b, tabla[i].nombre, GRUPO_COLORES, int(tabla[i].color), 8 + (i % 8) * LADO_BOTON,
          22 + (i / 8) * LADO_BOTON, glifo_de_color(tabla[i].color));
    // Capturing b by value copies the button pointer itself, so the handler doesn't depend on the
    // loop's reference.
    b->OnClick = [this, b] { cambia_color(b); };
  }
  struct forma_de_boton {
    BotonRapido* TOp_aspecto::*b;
    const char* nombre;
    int grupo, estilo, herramienta;
  };
  // The style number is both the button's tag and its place in the row. It starts again at 1 in
  // each group: style 3 of any family sits at x = 8 + 2 * 32 = 72.
  const forma_de_boton formas[] = {
      {&TOp_aspecto::B_punor, "B_punor", GRUPO_PUNTOS, 1, HERR_PUNTO_NORMAL},
      {&TOp_aspecto::B_pungran, "B_pungran", GRUPO_PUNTOS, 2, HERR_PUNTO_GRANDE},
      {&TOp_aspecto::B_pungran2, "B_pungran2", GRUPO_PUNTOS, 3, HERR_PUNTO_ANILLO},
      {&TOp_aspecto::B_puncruz, "B_puncruz", GRUPO_PUNTOS, 4, HERR_PUNTO_CRUZ},
      {&TOp_aspecto::B_linor, "B_linor", GRUPO_LINEAS, 1, HERR_LINEA_NORMAL},
      {&TOp_aspecto::B_ligran, "B_ligran", GRUPO_LINEAS, 2, HERR_LINEA_GRUESA},
      {&TOp_aspecto::B_liray, "B_liray", GRUPO_LINEAS, 3, HERR_LINEA_PUNTEADA},
      {&TOp_aspecto::B_liray2, "B_liray2", GRUPO_LINEAS, 4, HERR_LINEA_RAYA_PUNTO},
      {&TOp_aspecto::B_ang1, "B_ang1", GRUPO_ANGULOS, 1, HERR_ANGULO_UN_ARCO},
      {&TOp_aspecto::B_ang2, "B_ang2", GRUPO_ANGULOS, 2, HERR_ANGULO_DOS_ARCOS},
      {&TOp_aspecto::B_ang3, "B_ang3", GRUPO_ANGULOS, 3, HERR_ANGULO_TRES_ARCOS},
  };
  for (const forma_de_boton& x : formas) {
    BotonRapido*& b = this->*x.b;
    // The three groups share one place; only the kind's family shows.
    boton(b, x.nombre, x.grupo, x.estilo, 8 + (x.estilo - 1) * (LADO_BOTON + 4), 96,
          glifo_numero(numero_forma(x.herramienta), 23));
    // Replaces the 20 x 20 icon size that the helper has just set, because the style glyphs are
    // shown larger than the colour squares.
    b->setIconSize(QSize(24, 24));
    b->setToolTip(QString::fromStdString(texto_herramienta(x.herramienta)));
    b->OnClick = [this, b] { cambia_forma(b); };
  }

  Label1 = new QLabel(QString::fromStdString(texto_mensaje(1078)), this);
  Label1->setObjectName("Label1");
  Label1->setGeometry(264, 8, LADO_MUESTRA, 20);
  Image1 = new QLabel(this);
  Image1->setObjectName("Image1");
  Image1->setGeometry(264, 34, LADO_MUESTRA, LADO_MUESTRA);
  Aceptar = new QPushButton("OK", this);
  Aceptar->setObjectName("Aceptar");
  Aceptar->setGeometry(264, 212, 75, 27);
  Aceptar->setDefault(true);
  Cancelar = new QPushButton("Cancel", this);
  Cancelar->setObjectName("Cancelar");
  Cancelar->setGeometry(349, 212, 75, 27);
  Cancelar->setAutoDefault(false);
  connect(Aceptar, &QPushButton::clicked, this, [this] { AceptarClick(); });
  connect(Cancelar, &QPushButton::clicked, this, [this] { CancelarClick(); });
  connect(ComboBox1, &QComboBox::currentIndexChanged, this, [this] { ComboBox1Change(); });

  {
    // The signal is held back because ComboBox1Change is called explicitly below; setting index 0
    // may not change anything, and then no signal would come.
    const QSignalBlocker b(ComboBox1);
    ComboBox1->setCurrentIndex(0);
  }
  ComboBox1Change();
  DibujarMuestra();
  ComboBox1->setFocus();
}

TOp_aspecto::~TOp_aspecto() = default;

// A null button gives 0, and so does a button without the property, because an invalid QVariant
// converts to 0.
int TOp_aspecto::Tag(const BotonRapido* boton) {
  return boton ? boton->property("Tag").toInt() : 0;
}

std::array<BotonRapido*, 16> TOp_aspecto::BotonesColor() const {
  return {B_rojo,  B_verde,  B_azul,  B_violeta,  B_naranja, B_amar,  B_gris,  B_blanco,
          B_rojo2, B_verde2, B_azul2, B_azmarino, B_rosado,  B_amar2, B_gris2, B_negro};
}

// Brings the buttons into line with the chosen kind's working copies. It changes neither copy, and
// an index of -1, which Qt uses for no selection, is ignored.
void TOp_aspecto::ComboBox1Change() {
  const int k = ComboBox1->currentIndex();
  if (k < 0 || k > CLASE_LUGAR_GEOMETRICO) return;
  // A colour none of the buttons has leaves them as they are.
  for (BotonRapido* b : BotonesColor())
    if (TColor(Tag(b)) == colores[size_t(k)]) {
      // Only the matching button is pressed here; releasing the one that was down is left to the
      // button group.
      b->FijarDown(true);
      break;
    }
  // Points and angles have their own families; every other kind, from segments to loci, uses the
  // line styles.
  const int grupo = k == CLASE_PUNTO ? GRUPO_PUNTOS : k == CLASE_ANGULO ? GRUPO_ANGULOS : GRUPO_LINEAS;
  for (BotonRapido* b : {B_punor, B_pungran, B_pungran2, B_puncruz, B_linor, B_ligran, B_liray,
                         B_liray2, B_ang1, B_ang2, B_ang3}) {
    b->setVisible(b->Grupo() == grupo);
    // Hidden buttons are set too. With style 2 for a segment, B_pungran, B_ligran and B_ang2 all
    // match, but only B_ligran is visible; the next change of kind sets them again.
    b->FijarDown(Tag(b) == estilos[size_t(k)]);
  }
}

// Writes only to the working copy of the kind selected in the combo box. The main window's
// defaults stay as they were until AceptarClick copies them over.
void TOp_aspecto::cambia_color(BotonRapido* boton) {
  const int k = ComboBox1->currentIndex();
  if (k < 0 || k > CLASE_LUGAR_GEOMETRICO || !boton) return;
  colores[size_t(k)] = TColor(Tag(boton));
  DibujarMuestra();
}

void TOp_aspecto::cambia_forma(BotonRapido* boton) {
  const int k = ComboBox1->currentIndex();
  if (k < 0 || k > CLASE_LUGAR_GEOMETRICO || !boton) return;
  estilos[size_t(k)] = Tag(boton);
  DibujarMuestra();
}

// The element painters take world points, so each position in the 160 x 160 sample is first
// converted through w. The whole sample is redrawn on each call, which means a change of one kind
// needs no knowledge of what it overlaps.
void TOp_aspecto::DibujarMuestra() {
  LienzoQImage& c = *mapa;
  const ventana_mundo v = ventana_actual();
  // (x, y) pixels right of and below the view's top-left corner, at the screen scale.
  auto w = [&](double x, double y) {
    return punto_mundo{v.izquierda + x / g_escala_dibujo, v.arriba - y / g_escala_dibujo};
  };
  auto col = [&](int k) { return colores[size_t(k)]; };
  auto est = [&](int k) { return estilos[size_t(k)]; };
  // The brush has to be set before FillRect, which uses it to wipe the previous sample with the
  // document's background.
  c.pincel.color = color_fondo_actual();
  c.pincel.estilo = PINCEL_SOLIDO;
  c.FillRect(0, 0, LADO_MUESTRA, LADO_MUESTRA);
  // The angle's vertex is (80, 80). One side points toward (130, 30), along the segment drawn
  // below, and the other runs down the diagonal line, so the mark sits between two visible lines.
  dibujar_marca_angulo(c, col(CLASE_ANGULO), est(CLASE_ANGULO), w(90, 70), w(80, 80), w(90, 90),
                       15 / g_escala_dibujo);
  dibujar_circunferencia(c, col(CLASE_CIRCUNFERENCIA), est(CLASE_CIRCUNFERENCIA), w(80, 79),
                         w(80, 8), -1);
  dibujar_arco(c, col(CLASE_ARCO), est(CLASE_ARCO), w(30, 30), w(80, 20), w(130, 30));
  const punto_mundo arriba = w(80, 10), derecha = w(150, 80), abajo = w(80, 150),
                    izquierda = w(10, 80);
  for (const auto& [a, b] : {std::pair{arriba, derecha}, std::pair{arriba, izquierda},
                             std::pair{abajo, derecha}, std::pair{abajo, izquierda}})
    dibujar_segmento(c, col(CLASE_POLIGONO), est(CLASE_POLIGONO), a, b);
  dibujar_segmento(c, col(CLASE_RECTA), est(CLASE_RECTA), w(160, 160), w(0, 0));
  dibujar_segmento(c, col(CLASE_SEMIRECTA), est(CLASE_SEMIRECTA), w(0, 120), w(80, 80));
  dibujar_segmento(c, col(CLASE_SEGMENTO), est(CLASE_SEGMENTO), w(80, 80), w(130, 30));
  // In pixels, with y growing downward: at x = 80 the curve is at its lowest, y = 120, and at x =
  // 0 it is at 120 - 0.016 * 6400 = 17.6. The loop joins it with chords 5 pixels wide, the last of
  // which runs past the right edge.
  auto parabola = [](double x) { return 120 - 0.016 * (x - 80) * (x - 80); };
  for (int x = 0; x <= LADO_MUESTRA; x += 5)
    dibujar_segmento(c, col(CLASE_LUGAR_GEOMETRICO), est(CLASE_LUGAR_GEOMETRICO),
                     w(x, parabola(x)), w(x + 5, parabola(x + 5)));
  // Points come last so that they lie on top of the lines that meet at them.
  dibujar_punto(c, col(CLASE_PUNTO), est(CLASE_PUNTO), w(80, 80));
  dibujar_punto(c, col(CLASE_PUNTO), est(CLASE_PUNTO), w(130, 30));
  // The label receives a copy of the image, so later drawing on the bitmap shows only after
  // another setPixmap.
  Image1->setPixmap(QPixmap::fromImage(c.Imagen()));
}

// Copies kinds 0 to CLASE_LUGAR_GEOMETRICO back to the main window. The axes have no entry in the
// combo box; their colour is taken after the loop, when the line's new colour is already in place.
void TOp_aspecto::AceptarClick() {
  for (int k = 0; k <= CLASE_LUGAR_GEOMETRICO; ++k) {
    f_->estilos_clase[size_t(k)] = estilos[size_t(k)];
    f_->colores_clase[size_t(k)] = colores[size_t(k)];
  }
  // New axes follow the lines.
  f_->colores_clase[CLASE_EJES] = f_->colores_clase[CLASE_RECTA];
  done(1);
}

// Nothing has to be undone, since only the working copies were edited. The result 2 is distinct
// from QDialog's own Rejected, which is 0.
void TOp_aspecto::CancelarClick() { done(2); }

void TOp_aspecto::FormKeyPress(char tecla) {
  if (tecla == 27) CancelarClick();
}

// Esc is caught before QDialog sees it, because the base class would end the dialog with 0 and not
// with CancelarClick's 2. Other keys go on to the base class, so Enter still presses the default
// button.
void TOp_aspecto::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape) {
    FormKeyPress(27);
    return;
  }
  QDialog::keyPressEvent(e);
}
