// The program's registry over QSettings, one INI file per user.
#include "platform/registro.h"

#include <QFile>
#include <QSettings>
#include <memory>

namespace {

std::string g_archivo_registro;

// Opened anew for each call, so a file set by fijar_archivo_registro() counts from the next read
// or write on.
std::unique_ptr<QSettings> abrir_registro() {
  if (!g_archivo_registro.empty())
    return std::make_unique<QSettings>(QFile::decodeName(g_archivo_registro.c_str()),
                                       QSettings::IniFormat);
  return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, "ZOLT", "ZOLT3");
}

QString ruta_clave(const std::string& clave) {
  return "Software/ZOLT/ZOLT3/" + QString::fromStdString(clave);
}

// For example "Recent Files" and "A" give "Software/ZOLT/ZOLT3/Recent Files/A".
QString ruta_valor(const std::string& clave, const std::string& valor) {
  return ruta_clave(clave) + "/" + QString::fromStdString(valor.empty() ? "Default" : valor);
}

}  // namespace

void fijar_archivo_registro(const std::string& ruta) { g_archivo_registro = ruta; }

std::optional<std::string> LeerValorRegistro(const std::string& clave, const std::string& valor) {
  const auto s = abrir_registro();
  // A missing value comes back as an invalid QVariant, which matches neither type below.
  const QVariant v = s->value(ruta_valor(clave, valor));
  QByteArray b;
  if (v.typeId() == QMetaType::QByteArray) {
    b = v.toByteArray();
  } else if (v.typeId() == QMetaType::QString) {
    b = QFile::encodeName(v.toString());
  } else {
    return std::nullopt;
  }
  // Built with its length, so zero bytes inside the value survive.
  return std::string(b.constData(), size_t(b.size()));
}

bool EscribirValorRegistro(const std::string& clave, const std::string& valor,
                           const std::string& bytes) {
  const auto s = abrir_registro();
  s->setValue(ruta_valor(clave, valor), QByteArray(bytes.data(), qsizetype(bytes.size())));
  // setValue() only changes memory; sync() writes the file now, so that status() can report a
  // failed write.
  s->sync();
  return s->status() == QSettings::NoError;
}

bool BorrarClaveRegistro(const std::string& clave) {
  const auto s = abrir_registro();
  // Removing a key that is not there is no error, so the answer is still true.
  s->remove(ruta_clave(clave));
  s->sync();
  return s->status() == QSettings::NoError;
}
