// The text window and the colour-scale dialog, driven by real Qt events.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <cstdlib>

#include "model/documento.h"
#include "model/enganches.h"
#include "platform/dialogos.h"
#include "platform/lienzo_qimage.h"
#include "view/fuentes.h"
#include "windows/TEXTO.h"
#include "windows/fcolpar.h"

namespace {

// Sends a press and a release per character straight to the widget, so it works even when the
// window is not active. Qt's codes for letters are those of the capitals, hence toUpper: 'u' goes
// out as Key_U with the text "u". A line break becomes Key_Return with no text.
void teclas(QWidget* w, const QString& texto) {
  for (QChar c : texto) {
    const int k = c == '\n' ? int(Qt::Key_Return) : int(c.toUpper().unicode());
    QKeyEvent p(QEvent::KeyPress, k, Qt::NoModifier, c == '\n' ? QString() : QString(c));
    QApplication::sendEvent(w, &p);
    QKeyEvent r(QEvent::KeyRelease, k, Qt::NoModifier, c == '\n' ? QString() : QString(c));
    QApplication::sendEvent(w, &r);
  }
}

void esc(QWidget* w) {
  QKeyEvent p(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(w, &p);
}

// The hooks read the open window through a global, so the test checks that it is null before, set
// while the window is open and null again after the block. The inner blocks destroy each window
// before the next check.
TEST(VentanaTexto, TeclasOkEscYFuente) {
  ASSERT_EQ(g_lineas_ventana_texto, nullptr);
  {
    TVTexto t(nullptr);
    EXPECT_EQ(t.windowTitle().toStdString(), texto_herramienta(52));
    // No language file: the font button's hint is empty.
    EXPECT_TRUE(t.B_font->toolTip().isEmpty());
    t.fuente = tFont{"Arial", 0x00FF00, 14};
    // open() returns at once, unlike exec(), so the test can go on; processEvents then lets the
    // pending show and focus events arrive.
    t.open();
    QApplication::processEvents();
    // Focus can be checked only if the platform has activated the window; where it has not, the
    // second half lets the line pass.
    EXPECT_EQ(QApplication::focusWidget() == t.Memo1 || !t.isActiveWindow(), true);
    teclas(t.Memo1, "uno\ndos");
    // While open, the factory's hooks read the window.
    ASSERT_NE(g_lineas_ventana_texto, nullptr);
    EXPECT_EQ(lineas_ventana_texto(), (std::vector<std::string>{"uno", "dos"}));
    EXPECT_EQ(fuente_ventana_texto().tamano, 14);
    // The font dialog: Cancel keeps the window's font, OK takes all seven fields.
    std::vector<fuente_dialogo> vistos;
    fijar_respondedor_fuente([&](const fuente_dialogo& a, fuente_dialogo&) {
      vistos.push_back(a);
      return 0;
    });
    t.B_font->click();
    EXPECT_EQ(t.fuente.tamano, 14);
    fijar_respondedor_fuente([&](const fuente_dialogo&, fuente_dialogo& s) {
      s = fuente_dialogo{"Courier", 0x0000FF, 30, 1, 1, 1, 1};
      return 1;
    });
    t.B_font->click();
    fijar_respondedor_fuente(nullptr);
    // Only the first responder records, so one entry is expected after two clicks. It holds the
    // font the window had when the dialog was asked for.
    ASSERT_EQ(vistos.size(), 1u);
    EXPECT_EQ(vistos[0].nombre, "Arial");
    EXPECT_EQ(vistos[0].color, 0x00FF00u);
    EXPECT_EQ(t.fuente.nombre, "Courier");
    EXPECT_EQ(t.fuente.color, 0x0000FF);
    EXPECT_EQ(t.fuente.tachado, 1);
    // The chosen font shows at its own size.
    fuente_lienzo f;
    // The expected font goes through the same two conversions, tFont to canvas font to QFont, so
    // no Qt size is written out here.
    aplicar_tfont(f, t.fuente);
    EXPECT_EQ(t.Memo1->font(), fuente_qt(f));
    t.B_OK->click();
    EXPECT_EQ(t.result(), 1);
  }
  EXPECT_EQ(g_lineas_ventana_texto, nullptr);
  {
    TVTexto t(nullptr);
    t.open();
    QApplication::processEvents();
    teclas(t.Memo1, "x");
    // Esc cancels even with the memo focused.
    esc(t.Memo1);
    // 2 means cancelled, against 1 for the OK button above.
    EXPECT_EQ(t.result(), 2);
    EXPECT_FALSE(t.isVisible());
  }
}

TEST(DialogoColorParametrico, FilasYBarra) {
  TVcolpar c(nullptr);
  EXPECT_EQ(c.windowTitle().toStdString(), "Color paramétrico");
  EXPECT_EQ(c.GroupBox1->title().toStdString(), "Color,forma");
  EXPECT_EQ(c.size(), QSize(234, 213));
  EXPECT_TRUE(c.RB1->isChecked());
  EXPECT_EQ(c.SB1->minimum(), 3);
  EXPECT_EQ(c.SB1->maximum(), 100);
  c.open();
  QApplication::processEvents();
  // Clicks on the scroll bar's right arrow select the third row, whose strip shows the new
  // scale.
  const QPoint flecha(c.SB1->width() - 4, c.SB1->height() / 2);
  // Each click moves the bar by one, so seven take it from its minimum of 3 to 10. The release
  // matters: a button left down would start the bar's auto-repeat and add steps.
  for (int i = 0; i < 7; ++i) {
    QMouseEvent p(QEvent::MouseButtonPress, QPointF(flecha), QPointF(c.SB1->mapToGlobal(flecha)),
                  Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(c.SB1, &p);
    QMouseEvent r(QEvent::MouseButtonRelease, QPointF(flecha), QPointF(c.SB1->mapToGlobal(flecha)),
                  Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(c.SB1, &r);
  }
  EXPECT_EQ(c.SB1->value(), 10);
  // Nobody clicked the third row; moving the bar is enough to select it.
  EXPECT_TRUE(c.RB3->isChecked());
  EXPECT_EQ(c.EscalaDeTira(3), 10);
  if (const char* dir = std::getenv("ZOLT_CAPTURA_DIR"))
    c.grab().save(QString::fromUtf8(dir) + "/colpar.png");
  c.Bok->click();
  EXPECT_EQ(c.result(), 1);
  EXPECT_EQ(c.escala, 10);

  // The second row gives 2, a value the bar cannot reach since it starts at 3, so the result must
  // come from the chosen row.
  TVcolpar d(nullptr);
  d.open();
  d.RB2->click();
  d.Bok->click();
  EXPECT_EQ(d.escala, 2);
  TVcolpar e(nullptr);
  e.open();
  e.Bcancel->click();
  EXPECT_EQ(e.result(), 2);
}

TEST(Dialogos, ElRespondedorModalRellenaYContesta) {
  TVcolpar c(nullptr);
  // The responder stands in for the user: it fills in the dialog, and its return value becomes the
  // result of EjecutarModal. The cast holds because c is the only dialog run while it is set.
  fijar_respondedor_modal([](QDialog& w) {
    static_cast<TVcolpar&>(w).SB1->setValue(55);
    return 1;
  });
  EXPECT_EQ(EjecutarModal(&c), 1);
  fijar_respondedor_modal(nullptr);
  // A value set from code selects the third row just as a click on the arrow does.
  EXPECT_TRUE(c.RB3->isChecked());
}

}  // namespace
