// Message boxes on Qt.
#include "platform/mensajes.h"

#include <QMessageBox>
#include <QString>

namespace {
// Empty until a responder is set. An empty std::function tests false, so MostrarMensaje then goes
// on to the real box.
respondedor_mensajes g_respondedor;
}

// Setting an empty function brings the real boxes back.
void fijar_respondedor_mensajes(respondedor_mensajes r) { g_respondedor = std::move(r); }

int MostrarMensaje(QWidget* dueno, const std::string& texto, const std::string& titulo,
                   IconoMensaje icono, BotonesMensaje botones) {
  // The number given is passed on as it is, not checked against the buttons asked for, so a
  // responder must answer with a RespuestaMensaje value that fits them.
  if (g_respondedor) return g_respondedor({texto, titulo, icono, botones});
  QMessageBox caja(dueno);
  caja.setWindowTitle(QString::fromStdString(titulo));
  caja.setText(QString::fromStdString(texto));
  switch (icono) {
    case ICONO_ERROR: caja.setIcon(QMessageBox::Critical); break;
    case ICONO_AVISO: caja.setIcon(QMessageBox::Warning); break;
    case ICONO_INFORMACION: caja.setIcon(QMessageBox::Information); break;
    case ICONO_PREGUNTA: caja.setIcon(QMessageBox::Question); break;
  }
  switch (botones) {
    case BOTONES_ACEPTAR: caja.setStandardButtons(QMessageBox::Ok); break;
    case BOTONES_SI_NO: caja.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    case BOTONES_SI_NO_CANCELAR:
      caja.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
      break;
  }
  switch (caja.exec()) {
    case QMessageBox::Yes: return RESPUESTA_SI;
    case QMessageBox::No: return RESPUESTA_NO;
    case QMessageBox::Cancel: return RESPUESTA_CANCELAR;
    // Takes in the Ok button, the sole one under BOTONES_ACEPTAR, where Escape counts as Ok too.
    default: return RESPUESTA_ACEPTAR;
  }
}
