// Recent files and the last directory, kept in the registry from one run to the next.
#include "app/recientes.h"

#include <limits.h>
#include <unistd.h>

#include <QAction>
#include <QMenu>
#include <algorithm>
#include <filesystem>

#include "app/principal.h"
#include "model/codificacion.h"
#include "model/textos_fijos.h"
#include "platform/registro.h"

namespace {

const char* const CLAVE_RECIENTES = "Recent Files";
const char* const CLAVE_CARPETA = "Last Dir";

std::string nombre_valor_reciente(int n) { return "File" + std::to_string(n); }

const char* const TITULO_RECIENTES = "item_titulo_recientes";

}  // namespace

// The texts may not be loaded yet when the menus are made: the built-in one until then.
std::string TForm1::texto_titulo_recientes() const {
  const auto it = textos_control.find(TITULO_RECIENTES);
  if (it != textos_control.end()) return it->second;
  for (const texto_control_fijo& c : textos_control_fijos())
    if (std::string_view(c.control) == TITULO_RECIENTES) return c.texto;
  return {};
}

void anadir_reciente(std::vector<std::string>& lista, const std::string& ruta) {
  lista.erase(std::remove(lista.begin(), lista.end(), ruta), lista.end());
  lista.insert(lista.begin(), ruta);
  if (lista.size() > size_t(MAX_ARCHIVOS_RECIENTES)) lista.resize(MAX_ARCHIVOS_RECIENTES);
}

std::string caption_reciente(int posicion, const std::string& ruta) {
  std::string c = "&";
  c += std::to_string(posicion);
  c += ' ';
  for (char ch : texto_desde_archivo(ruta)) {
    if (ch == '&') c += '&';
    // A tab would start the shortcut column and a line break a second line.
    const bool control = (ch >= 0 && ch < 0x20) || ch == 0x7f;
    c += control ? '?' : ch;
  }
  return c;
}

bool ruta_registro_valida(const std::string& valor) {
  return !valor.empty() && valor.front() == '/' && valor.size() < size_t(PATH_MAX) &&
         valor.find('\0') == std::string::npos;
}

void TForm1::AnadirArchivoReciente(const std::string& ruta) {
  if (ruta.empty() || ruta.find('\0') != std::string::npos) return;
  anadir_reciente(archivos_recientes, ruta);
  if (menu_recientes) RellenarMenuRecientes(menu_recientes);
}

void TForm1::RellenarMenuRecientes(QMenu* m) {
  menu_recientes = m;
  if (!m) return;
  // A recent item may be the one being clicked: it goes once its signal is over.
  for (QAction* a : m->actions()) {
    m->removeAction(a);
    // Until it goes, the texts must not find it by name.
    a->setObjectName(QString());
    if (a->parent() == m) a->deleteLater();
  }
  items_recientes.clear();
  item_titulo_recientes = nullptr;
  if (archivos_recientes.empty()) {
    QAction* t = m->addAction(QString::fromStdString(texto_titulo_recientes()));
    t->setObjectName(TITULO_RECIENTES);
    t->setEnabled(false);
    item_titulo_recientes = t;
    return;
  }
  for (size_t i = 0; i < archivos_recientes.size(); ++i) {
    QAction* a =
        m->addAction(QString::fromStdString(caption_reciente(int(i), archivos_recientes[i])));
    connect(a, &QAction::triggered, this, [this, i] { ArchivoRecienteClick(int(i)); });
    items_recientes.emplace_back(a);
  }
}

void TForm1::ArchivoRecienteClick(int posicion) {
  if (posicion < 0 || size_t(posicion) >= archivos_recientes.size()) return;
  const std::string ruta = archivos_recientes[size_t(posicion)];
  if (AbrirArchivo(ruta) != 0) AnadirArchivoReciente(ruta);
}

void TForm1::M_borrar_recientesClick() {
  archivos_recientes.clear();
  if (menu_recientes) RellenarMenuRecientes(menu_recientes);
  BorrarClaveRegistro(CLAVE_RECIENTES);
}

void TForm1::CargarArchivosRecientes() {
  for (int n = MAX_ARCHIVOS_RECIENTES - 1; n >= 0; --n) {
    const auto v = LeerValorRegistro(CLAVE_RECIENTES, nombre_valor_reciente(n));
    if (v && ruta_registro_valida(*v)) anadir_reciente(archivos_recientes, *v);
  }
  // The menu is filled once, after the whole list is in.
  if (menu_recientes) RellenarMenuRecientes(menu_recientes);
}

void TForm1::GuardarArchivosRecientes() {
  // An emptied list stays deleted.
  if (archivos_recientes.empty()) return;
  // Values the list no longer holds (unusable ones skipped at start) must not come back.
  BorrarClaveRegistro(CLAVE_RECIENTES);
  for (size_t i = 0; i < archivos_recientes.size(); ++i)
    EscribirValorRegistro(CLAVE_RECIENTES, nombre_valor_reciente(int(i)), archivos_recientes[i]);
}

void TForm1::RestaurarUltimaCarpeta() {
  const auto v = LeerValorRegistro(CLAVE_CARPETA, "");
  if (!v || !ruta_registro_valida(*v)) return;
  // A folder that is gone leaves the current one as it is.
  [[maybe_unused]] const int r = ::chdir(v->c_str());
}

void TForm1::GuardarUltimaCarpeta() {
  std::error_code ec;
  const std::filesystem::path p = std::filesystem::current_path(ec);
  if (!ec && ruta_registro_valida(p.native())) EscribirValorRegistro(CLAVE_CARPETA, "", p.native());
}
