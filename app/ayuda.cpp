// Help: the tool pages, the file's lookup and the Ayuda menu's handlers.
#include "app/ayuda.h"

#include <sys/stat.h>

#include <array>
#include <cstdlib>

#include "app/principal.h"
#include "model/enganches.h"
#include "model/herramientas.h"
#include "platform/ayuda.h"
#include "platform/mensajes.h"

int g_ayuda_disponible = 0;

namespace {

constexpr int TEMA_INICIAL = 1001;
// Not a page number: MostrarAyuda tests for it and asks for the table of contents instead.
constexpr int TEMA_CONTENIDOS = -1;
constexpr int TEMA_NOVEDADES = 1;

// Indexed by tool number, so order matters: tool 4 opens page 2017. Several tools may share a
// page, as 50 and 51 do with 5002.
constexpr std::array<int, NUM_HERRAMIENTAS> TEMAS_HERRAMIENTA = {
    1001, 2001, 2004, 2005, 2017, 2006, 2007, 2010, 2011, 2002,  // 0-9
    2003, 2018, 2008, 2009, 2014, 2012, 2013, 2015, 2016, 4001,  // 10-19
    4002, 4003, 4004, 4005, 4006, 4007, 4008, 4009, 4011, 4010,  // 20-29
    3009, 3010, 3016, 3001, 3003, 3002, 3011, 3004, 3005, 3012,  // 30-39
    3006, 3013, 3014, 3015, 6002, 6003, 6004, 6005, 3007, 5001,  // 40-49
    5002, 5002, 6001, 6007, 6006, 1002, 1004, 1003, 1006, 1002,  // 50-59
    1002, 1005, 1005, 1002, 1002, 1002, 1002, 1002, 1002, 1002,  // 60-69
    1002, 1002, 1002, 1002,                                      // 70-73
};
// Entries left out of the initialiser would silently become 0. A change in NUM_HERRAMIENTAS stops
// the build here until the table is looked at again.
static_assert(TEMAS_HERRAMIENTA.size() == 74);

// stat follows symbolic links, so a link to a regular file counts and a folder does not.
bool es_archivo_regular(const std::string& ruta) {
  struct stat st {};
  return ::stat(ruta.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::string unir(const std::string& carpeta, const std::string& nombre) {
  return carpeta.empty() || carpeta.back() == '/' ? carpeta + nombre : carpeta + "/" + nombre;
}

}  // namespace

int tema_ayuda_herramienta(int herramienta) {
  if (herramienta < 0 || herramienta >= NUM_HERRAMIENTAS) return TEMA_INICIAL;
  return TEMAS_HERRAMIENTA[size_t(herramienta)];
}

const char* nombre_archivo_ayuda(int espanol) { return espanol ? "zolt3_es.chm" : "zolt3_en.chm"; }

std::string buscar_archivo_ayuda(const std::string& nombre, const std::string& carpeta_programa,
                                 const char* path) {
  if (!carpeta_programa.empty() && carpeta_programa.front() == '/' &&
      es_archivo_regular(unir(carpeta_programa, nombre)))
    return unir(carpeta_programa, nombre);
  const std::string p = path ? path : "";
  // The <= lets the last entry end at the end of the text. For "/a:/b" the passes start at 0 and
  // 3, then i becomes 6 and the loop stops. Empty entries, which PATH takes as the current
  // directory, are passed over.
  for (size_t i = 0; i <= p.size();) {
    size_t fin = p.find(':', i);
    if (fin == std::string::npos) fin = p.size();
    const std::string carpeta = p.substr(i, fin - i);
    if (!carpeta.empty() && carpeta.front() == '/' && es_archivo_regular(unir(carpeta, nombre)))
      return unir(carpeta, nombre);
    i = fin + 1;
  }
  return {};
}

void TForm1::MostrarAyuda(QWidget* ventana, int tema) {
  const std::string ruta = buscar_archivo_ayuda(nombre_archivo_ayuda(EsIdiomaEspanol()),
                                                carpeta_programa, std::getenv("PATH"));
  // The missing file is reported before the viewer is tested; without a viewer the call returns
  // silently.
  if (ruta.empty()) {
    MostrarMensaje(this, texto_mensaje(1013), "ZOLT", ICONO_AVISO);
    return;
  }
  if (!g_ayuda_disponible || !g_HtmlHelpA) return;
  if (tema == TEMA_CONTENIDOS) {
    g_HtmlHelpA(ventana, ruta, HH_DISPLAY_TOC, 0);
  } else {
    g_HtmlHelpA(ventana, ruta, HH_HELP_CONTEXT, tema);
  }
}

int TForm1::CargarAyudaHtml() { return CargarModuloAyuda(); }

void TForm1::CerrarAyudaHtml() {
  if (!g_ayuda_disponible) return;
  // The help windows are closed while the module is still loaded, since the call goes through its
  // function. Clearing the flag afterwards makes a second call do nothing.
  if (g_HtmlHelpA) g_HtmlHelpA(nullptr, std::string(), HH_CLOSE_ALL, 0);
  DescargarModuloAyuda();
  g_ayuda_disponible = 0;
}

// Opens the page of the tool in use at the moment of the click.
void TForm1::Pagact_hlpClick() { MostrarAyuda(nullptr, tema_ayuda_herramienta(herramienta)); }
void TForm1::Contenidos_hlpClick() { MostrarAyuda(nullptr, TEMA_CONTENIDOS); }
void TForm1::M_novedadesClick() { MostrarAyuda(nullptr, TEMA_NOVEDADES); }
