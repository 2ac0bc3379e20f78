// The common dialogs (open a file, choose a font) and the modal run of our own windows, each
// with a test hook that answers in place of the user and sees how the dialog was opened.
#ifndef ZOLT_PLATFORM_DIALOGOS_H
#define ZOLT_PLATFORM_DIALOGOS_H

#include <cstdint>
#include <functional>
#include <string>

class QDialog;
class QWidget;

// How an open-file dialog is set up. The filter is description/pattern pairs separated by
// '|' ("BMP|*.BMP|*.*|*.*"); indice_filtro counts the pairs from 1.
struct dialogo_abrir {
  std::string titulo;
  std::string filtro;
  int indice_filtro = 1;
  std::string directorio_inicial;
  std::string nombre_archivo;
  // Set for the save dialog, which also offers names that do not exist yet.
  bool guardar = false;
  std::string extension_defecto;
};
// 1 with the chosen path, 0 cancelled. Confirmed, the current directory is the chosen folder.
int EjecutarDialogoAbrir(QWidget* dueno, const dialogo_abrir& d, std::string& ruta);
// The same for a name to save under; the caller asks before replacing a file.
int EjecutarDialogoGuardar(QWidget* dueno, const dialogo_abrir& d, std::string& ruta);
// The hook answers both dialogs (`guardar` tells which): it sees the set-up and answers 1 with
// a path or 0.
using respondedor_abrir = std::function<int(const dialogo_abrir&, std::string& ruta)>;
void fijar_respondedor_abrir(respondedor_abrir r);
// The patterns of a filter's pair (1-based), such as {"*.BMP"}; a pattern matches in any case.
bool coincide_con_filtro(const std::string& filtro, int indice, const std::string& nombre);

// A font as the dialog shows it: the seven fields of the program's fonts, colour 0x00BBGGRR.
struct fuente_dialogo {
  std::string nombre;
  uint32_t color = 0;
  int32_t tamano = 0;
  int32_t negrita = 0;
  int32_t cursiva = 0;
  int32_t subrayado = 0;
  int32_t tachado = 0;
  // The largest size the dialog lets one choose; 0 for no limit of its own.
  int32_t tamano_maximo = 0;
};
// Opens on the font given; 1 with the chosen font written back, 0 cancelled (font unchanged).
// The size chosen never passes tamano_maximo, which the font keeps.
int EjecutarDialogoFuente(QWidget* dueno, fuente_dialogo& f);
using respondedor_fuente =
    std::function<int(const fuente_dialogo& inicial, fuente_dialogo& salida)>;
void fijar_respondedor_fuente(respondedor_fuente r);

// How a colour dialog is opened: its starting colour (0x00BBGGRR) and whether it opens with
// the custom-colour part shown.
struct dialogo_color {
  uint32_t inicial = 0;
  bool abierto_entero = false;
};
// 1 with the chosen colour written back, 0 cancelled (colour unchanged).
int EjecutarDialogoColor(QWidget* dueno, const dialogo_color& d, uint32_t& color);
using respondedor_color = std::function<int(const dialogo_color& d, uint32_t& color)>;
void fijar_respondedor_color(respondedor_color r);

// An input box: a caption, a prompt and the text it starts with. 1 with the text typed, as
// typed; 0 cancelled (texto unchanged). The hook sees the box and answers in place of the user.
struct caja_entrada {
  std::string titulo;
  std::string indicacion;
  std::string inicial;
};
int EjecutarCajaEntrada(QWidget* dueno, const caja_entrada& c, std::string& texto);
using respondedor_entrada = std::function<int(const caja_entrada& c, std::string& texto)>;
void fijar_respondedor_entrada(respondedor_entrada r);

// Runs one of our modal windows. With the hook set no window is shown: the hook may fill the
// window's controls and gives the modal result (1 OK, 2 Cancel), as the window's buttons would.
int EjecutarModal(QDialog* ventana);
using respondedor_modal = std::function<int(QDialog& ventana)>;
void fijar_respondedor_modal(respondedor_modal r);

#endif
