// The common dialogs over Qt's, and the modal run of our windows, with their test hooks.
#include "platform/dialogos.h"

#include <QColorDialog>
#include <QDir>
#include <QFileInfo>
#include <QDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QIntValidator>
#include <QLineEdit>
#include <QInputDialog>
#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <vector>

#include "platform/lienzo_qimage.h"

namespace {

// Runs the file, font, colour and text dialogs and the program's own modal windows, each with one
// replaceable answer function. When that function is set it is asked instead of showing anything,
// and its answer passes through the same kind of clean-up as a real one. Results travel through
// reference parameters, and the return value tells whether they were accepted. The hooks are
// globals, so one that is set answers every later call of its kind until it is replaced by an
// empty one.
respondedor_abrir g_abrir;
respondedor_fuente g_fuente;
respondedor_color g_color;
respondedor_modal g_modal;
respondedor_entrada g_entrada;

// Splits at each bar and keeps empty pieces, so "BMP|*.bmp" gives two parts and an empty filter
// gives one empty part. Descriptions therefore stay at even positions and patterns at odd ones.
std::vector<std::string> partes_de(const std::string& filtro) {
  std::vector<std::string> v;
  std::string t;
  for (char c : filtro) {
    if (c == '|') {
      v.push_back(t);
      t.clear();
    } else {
      t += c;
    }
  }
  v.push_back(t);
  return v;
}

// Qt's filter string: "BMP (*.BMP *.bmp)" per pair, both cases so the case never matters.
QString filtro_qt(const std::string& filtro, QString& elegido, int indice) {
  const std::vector<std::string> p = partes_de(filtro);
  QStringList pares;
  // A last description without a pattern is dropped.
  for (size_t i = 0; i + 1 < p.size(); i += 2) {
    QStringList patrones;
    for (const QString& x : QString::fromStdString(p[i + 1]).split(';', Qt::SkipEmptyParts)) {
      patrones << x.toLower();
      // A pattern without letters, such as "*.*", is the same in both cases and is listed once.
      if (x.toUpper() != x.toLower()) patrones << x.toUpper();
    }
    const QString par = QString::fromStdString(p[i]) + " (" + patrones.join(' ') + ")";
    // Filter indices count from 1, so the pair at i = 2 is number 2.
    if (int(i / 2) + 1 == indice) elegido = par;
    pares << par;
  }
  return pares.join(";;");
}

}  // namespace

bool coincide_con_filtro(const std::string& filtro, int indice, const std::string& nombre) {
  const std::vector<std::string> p = partes_de(filtro);
  // Index 2 gives (2 - 1) * 2 + 1 = 3, the pattern part of the second pair. Zero and negative
  // indices count as 1.
  const size_t i = size_t(std::max(indice, 1) - 1) * 2 + 1;
  if (i >= p.size()) return false;
  for (const QString& x : QString::fromStdString(p[i]).split(';', Qt::SkipEmptyParts)) {
    // The converted wildcard is anchored at both ends, so the whole name has to match.
    const QRegularExpression re(QRegularExpression::wildcardToRegularExpression(x),
                                QRegularExpression::CaseInsensitiveOption);
    if (re.match(QString::fromStdString(nombre)).hasMatch()) return true;
  }
  return false;
}

namespace {

int ejecutar_dialogo_archivo(QWidget* dueno, dialogo_abrir d, std::string& ruta) {
  ruta.clear();
  int r = 0;
  if (g_abrir) {
    // A hook that accepts but gives no path counts as a cancel.
    r = g_abrir(d, ruta) && !ruta.empty() ? 1 : 0;
  } else {
    QString elegido;
    const QString filtro = filtro_qt(d.filtro, elegido, d.indice_filtro);
    QString inicio = QString::fromStdString(d.directorio_inicial);
    if (!d.nombre_archivo.empty()) inicio += "/" + QString::fromStdString(d.nombre_archivo);
    // The caller adds the extension and asks before replacing, so the question names the file
    // that is written.
    const QString q =
        d.guardar ? QFileDialog::getSaveFileName(dueno, QString::fromStdString(d.titulo), inicio,
                                                 filtro, &elegido,
                                                 QFileDialog::DontConfirmOverwrite)
                  : QFileDialog::getOpenFileName(dueno, QString::fromStdString(d.titulo), inicio,
                                                 filtro, &elegido);
    if (!q.isEmpty()) {
      ruta = q.toStdString();
      r = 1;
    }
  }
  // The chosen file's folder becomes the process's working directory, so relative paths used later
  // resolve there. This also happens when a hook answered.
  if (r) QDir::setCurrent(QFileInfo(QString::fromStdString(ruta)).absolutePath());
  else ruta.clear();
  return r;
}

}  // namespace

int EjecutarDialogoAbrir(QWidget* dueno, const dialogo_abrir& d, std::string& ruta) {
  // The flag is set on a copy, so the function called decides between open and save, whatever the
  // caller left in it.
  dialogo_abrir a = d;
  a.guardar = false;
  return ejecutar_dialogo_archivo(dueno, a, ruta);
}

int EjecutarDialogoGuardar(QWidget* dueno, const dialogo_abrir& d, std::string& ruta) {
  dialogo_abrir a = d;
  a.guardar = true;
  return ejecutar_dialogo_archivo(dueno, a, ruta);
}

void fijar_respondedor_abrir(respondedor_abrir r) { g_abrir = std::move(r); }

int EjecutarDialogoFuente(QWidget* dueno, fuente_dialogo& f) {
  // Taken before the hook runs, because the hook may overwrite the field in its answer and the
  // caller's limit has to survive.
  const int32_t maximo = f.tamano_maximo;
  // With a limit of 48, 72 becomes 48; a limit of zero or less means none.
  const auto limitar = [maximo](int32_t t) { return maximo > 0 ? std::min(t, maximo) : t; };
  if (g_fuente) {
    fuente_dialogo salida = f;
    if (!g_fuente(f, salida)) return 0;
    f = salida;
    f.tamano = limitar(f.tamano);
    f.tamano_maximo = maximo;
    return 1;
  }
  // The dialog opens on the installed face the name maps to.
  const QString familia = familia_de_fuente(f.nombre);
  QFont q(familia);
  if (f.tamano > 0) q.setPointSize(limitar(f.tamano));
  q.setBold(f.negrita != 0);
  q.setItalic(f.cursiva != 0);
  q.setUnderline(f.subrayado != 0);
  q.setStrikeOut(f.tachado != 0);
  // Qt's own dialog, so that its size box can be held to the limit.
  QFontDialog dialogo(q, dueno);
  dialogo.setOption(QFontDialog::DontUseNativeDialog);
  // The size box's validator gets the limit as its top, so larger sizes cannot be typed; the size
  // is still clamped on the way out.
  if (maximo > 0)
    for (QLineEdit* e : dialogo.findChildren<QLineEdit*>())
      if (auto* v = qobject_cast<const QIntValidator*>(e->validator()))
        const_cast<QIntValidator*>(v)->setTop(maximo);
  if (dialogo.exec() != QDialog::Accepted) return 0;
  const QFont r = dialogo.selectedFont();
  // The colour is the seventh field; Qt's font dialog has none, so it follows in its own.
  const QColor inicial(int(f.color & 0xFF), int((f.color >> 8) & 0xFF),
                       int((f.color >> 16) & 0xFF));
  // Cancelling the colour does not cancel the font: the colour chosen is invalid then, and f.color
  // keeps its old value.
  const QColor c = QColorDialog::getColor(inicial, dueno);
  // An unchanged face keeps the name it was given.
  if (r.family() != familia) f.nombre = r.family().toStdString();
  // pointSize() is -1 for a font sized in pixels, and then the previous size stays.
  f.tamano = limitar(r.pointSize() > 0 ? r.pointSize() : f.tamano);
  f.negrita = r.bold() ? 1 : 0;
  f.cursiva = r.italic() ? 1 : 0;
  f.subrayado = r.underline() ? 1 : 0;
  f.tachado = r.strikeOut() ? 1 : 0;
  if (c.isValid())
    f.color = uint32_t(c.red()) | uint32_t(c.green()) << 8 | uint32_t(c.blue()) << 16;
  return 1;
}

void fijar_respondedor_fuente(respondedor_fuente r) { g_fuente = std::move(r); }

int EjecutarDialogoColor(QWidget* dueno, const dialogo_color& d, uint32_t& color) {
  if (g_color) {
    uint32_t salida = d.inicial;
    if (!g_color(d, salida)) return 0;
    // Only the three colour bytes are kept: red lowest, then green, then blue.
    color = salida & 0xFFFFFF;
    return 1;
  }
  QColorDialog dialogo(
      QColor(int(d.inicial & 0xFF), int((d.inicial >> 8) & 0xFF), int((d.inicial >> 16) & 0xFF)),
      dueno);
  // Qt's dialog always shows its custom part; the flag is kept for the hook to see.
  if (dialogo.exec() != QDialog::Accepted) return 0;
  const QColor c = dialogo.selectedColor();
  if (!c.isValid()) return 0;
  color = uint32_t(c.red()) | uint32_t(c.green()) << 8 | uint32_t(c.blue()) << 16;
  return 1;
}

void fijar_respondedor_color(respondedor_color r) { g_color = std::move(r); }

int EjecutarModal(QDialog* ventana) {
  if (!ventana) return 2;
  if (g_modal) {
    const int r = g_modal(*ventana);
    // Stored in the window too, so result() agrees with the hook's answer just as after a real
    // run.
    ventana->setResult(r);
    return r;
  }
  // Any result other than 1 is reported as 2, the same answer a null window gets.
  return ventana->exec() == 1 ? 1 : 2;
}

void fijar_respondedor_modal(respondedor_modal r) { g_modal = std::move(r); }

int EjecutarCajaEntrada(QWidget* dueno, const caja_entrada& c, std::string& texto) {
  if (g_entrada) {
    std::string salida = c.inicial;
    // A refusal leaves the caller's text untouched; an accepted empty text does replace it.
    if (!g_entrada(c, salida)) return 0;
    texto = salida;
    return 1;
  }
  QInputDialog caja(dueno);
  caja.setObjectName("CajaEntrada");
  caja.setWindowTitle(QString::fromStdString(c.titulo));
  caja.setLabelText(QString::fromStdString(c.indicacion));
  caja.setTextValue(QString::fromStdString(c.inicial));
  caja.setInputMode(QInputDialog::TextInput);
  if (caja.exec() != QDialog::Accepted) return 0;
  texto = caja.textValue().toStdString();
  return 1;
}

void fijar_respondedor_entrada(respondedor_entrada r) { g_entrada = std::move(r); }
