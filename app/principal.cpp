// The main window's frame: the open document, the drawing surface and trace layer, the paint.
#include "app/principal.h"

#include <QGuiApplication>
#include <QImage>
#include <QLocale>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QWidget>

#include "app/area_cliente.h"
#include "app/interaccion/interaccion.h"
#include "model/elementos.h"
#include "model/enganches.h"
#include "model/fabrica.h"
#include "model/herramientas.h"
#include "platform/lienzo_qimage.h"
#include "platform/mensajes.h"
#include "platform/menu_emergente.h"
#include "platform/menus.h"
#include "platform/pantalla.h"
#include "view/arrastre_rapido.h"
#include "view/dibujo.h"
#include "view/fuentes.h"
#include "view/textos.h"
#include "view/vista.h"
#include "windows/animac.h"
#include "windows/calc.h"
#include "windows/vlista.h"
#include "windows/vlistadoc.h"

TForm1* Form1 = nullptr;
std::string g_linea_comandos;

namespace {

rectangulo_control rectangulo_de(const QWidget* w) {
  const QRect r = w->geometry();
  return {r.left(), r.top(), r.width(), r.height()};
}

}  // namespace

TForm1::TForm1(QWidget* padre) : QMainWindow(padre) {
  CrearFormulario();
  CrearRecursos();
  CargarCursores();
  FijarCursorHerramienta();
  PrepararMenus();
  CargarTextosPorDefecto();
  IniciarTablasDeClase();
  CargarOpcionesInicio();
  AplicarOpciones();
  // A file that cannot be opened leaves the first untitled document instead.
  if (g_linea_comandos.empty() || AbrirArchivo(g_linea_comandos) == 0) CrearDocumento(1);
  MostrarInterfazDocumento(1);
  AplicarBordeVentana();
}

void TForm1::CrearFormulario() {
  Form1 = this;
  g_formulario = this;
  setWindowTitle("ZOLT");
  // On the screen whole until its place comes from the options (a maximised state may not apply).
  const QSize p = tamano_pantalla();
  resize(std::min(900, std::max(p.width(), 1)), std::min(640, std::max(p.height(), 1)));
  // Moves without a button pressed are what hover feedback, and so every pick of a press, needs.
  setMouseTracking(true);
  mensaje_cursor.clear();
  nombre_idioma.clear();
  cliente_ = new AreaCliente(this);
  setCentralWidget(cliente_);
  TomarMedidas();
  CrearBarras();
  CrearBarrasDesplazamiento();
}

void TForm1::CrearRecursos() {
  const QSize p = tamano_pantalla();
  ancho_pantalla = p.width();
  alto_pantalla = p.height();
  if (const QScreen* s = QGuiApplication::primaryScreen())
    g_pixeles_por_pulgada_pantalla = qRound(s->logicalDotsPerInchX());
  const QString punto = QLocale::system().decimalPoint();
  if (punto.size() == 1 && punto[0].unicode() < 0x80)
    g_separador_decimal = char(punto[0].unicode());
  // Screen-sized plus one pixel in each direction, as the drawing surface must be.
  dibujo_ = std::make_unique<LienzoQImage>(p.width() + 1, p.height() + 1, color_fondo);
  trazas_ = std::make_unique<LienzoQImage>(p.width() + 1, p.height() + 1, 0);
  dibujo_->papel = PAPEL_PLANO;
  trazas_->papel = PAPEL_TRAZAS;
  g_mapas_bits[0] = dibujo_.get();
  g_mapas_bits[1] = trazas_.get();
  fijar_limites_plano();
  g_mapa_fondo_mensaje = std::make_unique<LienzoQImage>(1, 1);
  bitmap_insertado_ = std::make_unique<TBitmap>();
  g_bitmap_insertado = bitmap_insertado_.get();
  fuente_etiquetas_calculo = tFont{"Arial", color_seleccion, 11};
  CrearTemporizadores();
  // The bars' layout gives it the size of the set in use.
  g_mapa_glifo = std::make_unique<QImage>(18, 18, QImage::Format_RGB32);
  g_mapa_glifo->fill(Qt::black);
  V_calc = std::make_unique<TV_calc>(this);
  V_animac = std::make_unique<TV_animac>(this);
  menu_candidatos = std::make_unique<MenuEmergente>();
  moviendo_plano = 0;
  VaciarPortapapeles();
  V_lista = std::make_unique<TV_lista>(this);
  V_listadoc = std::make_unique<TV_listadoc>(this);
  ObtenerCarpetaPrograma();
  ComponerRutaOpciones();
  ConectarEnganches();
  al_cambiar_pantalla(this, [this] { WMDisplayChange(); });
  g_mensaje_estado = [](const std::string& texto) {
    if (Form1) Form1->MostrarMensajeEstado(texto, 0);
  };
}

void TForm1::IniciarTablasDeClase() {
  // The tables are whole from the program's load; filled again, they read the same.
  iniciar_tabla_de_clase();
  iniciar_firmas_herramientas();
  limpiar_peticion(g_peticion_construccion);
}

TForm1::~TForm1() {
  // No tick may run once the documents start going.
  if (V_animac) V_animac->Terminar();
  TerminarInteraccion();
  if (Form1 == this) g_mensaje_estado = nullptr;
  VaciarPortapapeles();
  // The menu goes first: its items must not outlive the documents' state they name.
  items_documento.clear();
  for (Documento_zolt*& d : g_documentos) {
    if (!d) break;
    cerrar_documento(d);
    d = nullptr;
  }
  g_doc_actual = nullptr;
  if (g_mapas_bits[0] == dibujo_.get()) g_mapas_bits[0] = nullptr;
  if (g_mapas_bits[1] == trazas_.get()) g_mapas_bits[1] = nullptr;
  if (g_formulario == this) g_formulario = formulario_por_defecto();
  if (g_bitmap_insertado == bitmap_insertado_.get()) g_bitmap_insertado = nullptr;
  if (Form1 == this) Form1 = nullptr;
}

void TForm1::TomarMedidas() {
  ancho_cliente = cliente_ ? cliente_->width() : width();
  alto_cliente = cliente_ ? cliente_->height() : height();
}

void TForm1::Redibujar() {
  evaluar_y_dibujar(*dibujo_, nullptr, 1);
  update();
}

void TForm1::FormPaint() {
  if (cliente_) FormPaint(cliente_->rect());
}

void TForm1::FormPaint(const QRect& expuesta) {
  if (!cliente_) return;
  MoverBarrasDesplazamiento();
  MarcarModificado();
  QPainter p(cliente_);
  const punto_pantalla o = ObtenerOrigenLienzo();
  rect_plano = QRect(o.x, o.y, cliente_->width(), cliente_->height());
  const QRect plano =
      QRect(o.x, o.y, cliente_->width() - o.x, cliente_->height() - o.y).intersected(expuesta);
  if (plano.isEmpty()) return;
  p.drawImage(plano.topLeft(), dibujo_->Imagen(), plano.translated(-o.x, -o.y));
}

void TForm1::RepintarPaso() {
  if (!cliente_) return;
  int a, b, c, d;
  if (!rectangulo_ultimo_paso(a, b, c, d)) {
    cliente_->update();
    return;
  }
  if (a >= c || b >= d) return;
  const punto_pantalla o = ObtenerOrigenLienzo();
  cliente_->update(QRect(a, b, c - a, d - b).translated(o.x, o.y));
}

void TForm1::showEvent(QShowEvent* e) {
  QMainWindow::showEvent(e);
  // The screen it shows on is the one measured, now and as it moves.
  seguir_pantalla_de(this);
  TomarMedidas();
  Redibujar();
}

void ajustar_a_pantalla(QWidget* control) {
  if (!control) return;
  rectangulo_control r = rectangulo_de(control);
  const QSize p = tamano_pantalla();
  ajustar_a_pantalla(r, p.width(), p.height());
  control->move(r.izquierda, r.arriba);
}

void centrar_sobre(QWidget* control, const QWidget* otro) {
  if (!control || !otro) return;
  rectangulo_control r = rectangulo_de(control);
  const QSize p = tamano_pantalla();
  centrar_sobre(r, rectangulo_de(otro), p.width(), p.height());
  control->move(r.izquierda, r.arriba);
}

void rectangulo_de_control(const QWidget* boton, int& izquierda, int& arriba, int& derecha,
                           int& abajo) {
  izquierda = arriba = derecha = abajo = 0;
  if (boton) rectangulo_de_control(rectangulo_de(boton), izquierda, arriba, derecha, abajo);
}

int punto_en_control(const QWidget* boton, int x, int y) {
  return boton ? punto_en_control(rectangulo_de(boton), x, y) : 0;
}

std::string ruta_de_linea_comandos(const std::string& linea, const std::string& carpeta_inicio) {
  if (linea.empty() || linea.front() == '/' || carpeta_inicio.empty()) return linea;
  return carpeta_inicio + (carpeta_inicio.back() == '/' ? "" : "/") + linea;
}
