/*
 * Turns a typed expression into a calculation, parameter or function on the plane. Text comes from
 * the keyboard, the buttons or InsertarEnExpresion; B_exeClick compiles it against operand and
 * function lists shared through globals and shows the outcome in Ed_result. From there
 * SustituirEditado swaps the edited element for a new one, or a press on the result creates an
 * element and starts dragging it. Any change of the text withdraws the result, so the order is
 * text, "=", then drag. Closing the bar goes back to the move tool.
 */
#include "windows/calc.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFont>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QStatusBar>
#include <algorithm>
#include <unordered_set>
#include <vector>

#include "app/area_cliente.h"
#include "app/interaccion/interaccion.h"
#include "app/principal.h"
#include "model/calculo.h"
#include "model/compuestas.h"
#include "model/copias.h"
#include "model/dependencias.h"
#include "model/documento.h"
#include "model/enganches.h"
#include "model/evaluador.h"
#include "model/expresiones.h"
#include "model/fabrica.h"
#include "model/formatos.h"
#include "model/medidas.h"
#include "platform/boton_rapido.h"
#include "platform/cursores.h"
#include "platform/lienzo_qimage.h"
#include "platform/mensajes.h"
#include "platform/menu_emergente.h"
#include "platform/menus.h"
#include "view/dibujo.h"
#include "view/fuentes.h"
#include "view/textos.h"
#include "view/vista.h"

// Set to 1 only by a successful B_exeClick and dropped on the next change of text;
// Ed_resultMouseDown refuses to start a drag while it is 0.
int32_t g_resultado_arrastrable = 0;

namespace {

constexpr int ANCHO = 639, ALTO = 59;
// What the box lets the user type; a stored expression may be longer and is shown whole.
constexpr int LIMITE_EXPRESION = 100;

// The bar that the two calculator hooks read. They capture nothing and go through this pointer, so
// they never hold a reference to a destroyed bar.
TV_calc* g_barra = nullptr;

// The kind's variable and the right side its result shows.
const char* variable_de_tipo(int tipo) {
  switch (tipo) {
    case FUNCION_X_DE_Y: return "y";
    case FUNCION_R_DE_W: return "w";
    case FUNCION_W_DE_R: return "r";
    default: return "x";
  }
}
const char* nombre_de_tipo(int tipo) {
  switch (tipo) {
    case FUNCION_X_DE_Y: return "x=f(y)";
    case FUNCION_R_DE_W: return "r=f(w)";
    case FUNCION_W_DE_R: return "w=f(r)";
    default: return "y=f(x)";
  }
}
// Relies on the four function kinds being numbered in a row, with FUNCION_Y_DE_X first and
// FUNCION_W_DE_R last. B_exeClick takes whatever falls outside as a calculation to evaluate.
bool es_tipo_de_funcion(int tipo) { return tipo >= FUNCION_Y_DE_X && tipo <= FUNCION_W_DE_R; }

// The function label's text: "f(" variable ")=" and the expression with operand names.
std::string texto_etiqueta_funcion(const funcion* f) {
  return "f(" + variable_funcion(f) + ")=" + texto_expresion(f);
}

// x is e, or e is among x's ancestors through parents and operands (colour sources apart).
bool construido_sobre(const elem* x, const elem* e) {
  // An explicit stack walks upwards from x. The visited set queues a shared ancestor once, and it
  // also makes the walk end if the references ever form a loop.
  std::unordered_set<const elem*> vistos;
  std::vector<const elem*> pendientes{x};
  while (!pendientes.empty()) {
    const elem* y = pendientes.back();
    pendientes.pop_back();
    if (y == e) return true;
    para_cada_referencia(y, [&](elem* r) {
      if (r && vistos.insert(r).second) pendientes.push_back(r);
    });
  }
  return false;
}

}  // namespace

// dueno must not be null here, because elemento_editado is bound as a reference to a field of it:
// writing the member writes the main window's field. The later checks of dueno_ do not cover this
// binding.
TV_calc::TV_calc(TForm1* dueno)
    : QWidget(dueno, Qt::Tool | Qt::WindowStaysOnTopHint),
      elemento_editado(dueno->elemento_editado_calculadora),
      dueno_(dueno) {
  setObjectName("V_calc");
  setFixedSize(ANCHO, ALTO);
  setWindowTitle(QString::fromUtf8("Función"));
  // The position in this list is the tag that BotClick receives, so the order must match the tags
  // in the button table below. Entry 16, the variable, is rewritten by AplicarTipoFuncion.
  textos_boton = {"sin(", "cos(", "tan(", "log(", "ln(", "^", "sqr(", "abs(", "+",
                  "-",    "*",    "/",    "(",    ")",   "pi", "int(", "x"};

  B_tipfun = new QPushButton("y=f(x)", this);
  B_tipfun->setObjectName("B_tipfun");
  B_tipfun->setGeometry(2, 2, 56, 27);
  B_tipfun->setAutoDefault(false);
  B_tipfun->setFocusPolicy(Qt::TabFocus);
  connect(B_tipfun, &QPushButton::clicked, this, [this] { B_tipfunClick(); });
  menu_tipo.Anadir("y=f(x)", FUNCION_Y_DE_X, false);
  menu_tipo.Anadir("x=f(y)", FUNCION_X_DE_Y, false);
  menu_tipo.AnadirSeparador();
  menu_tipo.Anadir("r=f(w)", FUNCION_R_DE_W, false);
  menu_tipo.Anadir("w=f(r)", FUNCION_W_DE_R, false);

  // This full-width place covers B_tipfun and B_vi, which share the row. For functions FormShow
  // moves the left edge to 82 and keeps the right one: 2 + 517 = 82 + 437 = 519.
  Ed_expr = new QLineEdit(this);
  Ed_expr->setObjectName("Ed_expr");
  Ed_expr->setGeometry(2, 2, 517, 27);
  Ed_expr->setMaxLength(LIMITE_EXPRESION);
  QFont grande("Arial");
  grande.setPixelSize(19);
  Ed_expr->setFont(grande);
  Ed_expr->setStyleSheet("QLineEdit { background: black; color: white; }");
  connect(Ed_expr, &QLineEdit::textChanged, this, [this] { Ed_exprChange(); });
  connect(Ed_expr, &QLineEdit::textEdited, this, [this] {
    // Typing never lengthens a text past the limit, nor past a longer stored one. Setting the
    // limit resets the box's undo, so only a change sets it.
    const int limite = std::max<int>(LIMITE_EXPRESION, int(Ed_expr->text().size()));
    if (Ed_expr->maxLength() != limite) Ed_expr->setMaxLength(limite);
  });
  connect(Ed_expr, &QLineEdit::returnPressed, this, [this] { B_exeClick(); });

  Ed_result = new QLineEdit(this);
  Ed_result->setObjectName("Ed_result");
  Ed_result->setGeometry(521, 2, 116, 27);
  Ed_result->setReadOnly(true);
  QFont resultado("Arial");
  resultado.setPixelSize(16);
  resultado.setBold(true);
  Ed_result->setFont(resultado);
  Ed_result->setStyleSheet("QLineEdit { background: black; color: yellow; }");
  Ed_result->setCursor(Qt::ForbiddenCursor);
  Ed_result->installEventFilter(this);

  // A toggle rather than a command: it stays down until a trigonometric button uses it up in
  // BotClick.
  B_arc = new BotonRapido(this, 1);
  B_arc->setObjectName("B_arc");
  B_arc->setText("arc");
  B_arc->permitir_todos_arriba = true;
  B_arc->setGeometry(2, 31, 34, 26);

  struct boton_texto {
    QPushButton** boton;
    const char* nombre;
    const char* caption;
    int tag;
  };
  // Listed in screen order, which differs from tag order: "int" stands after "abs" but carries tag
  // 15, its place in textos_boton.
  const boton_texto botones[] = {
      {&B_sen, "B_sen", "sin", 0},   {&B_cos, "B_cos", "cos", 1},
      {&B_tan, "B_tan", "tan", 2},   {&B_log, "B_log", "log", 3},
      {&B_ln, "B_ln", "ln", 4},      {&B_pot, "B_pot", "^", 5},
      {&B_sqr, "B_sqr", "sqr", 6},   {&B_abs, "B_abs", "abs", 7},
      {&B_int, "B_int", "int", 15},  {&B_mas, "B_mas", "+", 8},
      {&B_menos, "B_menos", "-", 9}, {&B_mul, "B_mul", "*", 10},
      {&B_div, "B_div", "/", 11},    {&B_p_izq, "B_p_izq", "(", 12},
      {&B_p_der, "B_p_der", ")", 13}, {&B_pi, "B_pi", "pi", 14},
  };
  // Running left edge of the row. Sixteen buttons of 31 pixels take it from 38 to 534, so the
  // commands placed after them start at 538, 572 and 606.
  int x = 38;
  for (const boton_texto& b : botones) {
    auto* p = new QPushButton(b.caption, this);
    p->setObjectName(b.nombre);
    p->setGeometry(x, 31, 31, 26);
    p->setAutoDefault(false);
    // A click leaves the caret in the expression; Tab still reaches the button.
    p->setFocusPolicy(Qt::TabFocus);
    // The tag is captured by value, since b refers to a table that is gone when the button is
    // clicked.
    connect(p, &QPushButton::clicked, this, [this, tag = b.tag] { BotClick(tag); });
    *b.boton = p;
    x += 31;
  }
  B_vi = new QPushButton("x", this);
  B_vi->setObjectName("B_vi");
  B_vi->setGeometry(59, 2, 22, 27);
  B_vi->setAutoDefault(false);
  B_vi->setFocusPolicy(Qt::TabFocus);
  connect(B_vi, &QPushButton::clicked, this, [this] { BotClick(16); });

  // The pointer is taken by reference so that the member itself is filled in. These are plain
  // commands: not checkable, and each runs its handler through OnClick.
  auto orden = [this](BotonRapido*& b, const char* nombre, const char* caption, int izq) {
    b = new BotonRapido(this, 0);
    b->setObjectName(nombre);
    b->setText(caption);
    b->setCheckable(false);
    b->setGeometry(izq, 31, 34, 26);
  };
  orden(B_C, "B_C", "C", x + 4);
  orden(B_exe, "B_exe", "=", x + 38);
  orden(B_apaga, "B_apaga", "OFF", x + 72);
  B_C->OnClick = [this] { B_CClick(); };
  B_exe->OnClick = [this] { B_exeClick(); };
  B_apaga->OnClick = [this] { B_apagaClick(); };

  // Key preview: Esc closes the bar whichever control has the focus.
  for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);

  // The hooks let the model read the bar's text and last value without knowing this class. The
  // last value stays 0.0 until a calculation succeeds, and later failures do not reset it.
  g_barra = this;
  g_expresion_calculadora = [] {
    return g_barra ? g_barra->Ed_expr->text().toStdString() : std::string{};
  };
  g_resultado_calculadora = [] { return g_barra ? g_barra->ultimo_resultado : 0.0; };
}

TV_calc::~TV_calc() {
  // If a later bar has taken over the hooks, they belong to it and must survive this destructor.
  if (g_barra != this) return;
  g_barra = nullptr;
  g_expresion_calculadora = nullptr;
  g_resultado_calculadora = nullptr;
}

void TV_calc::Mostrar(elem* editado) {
  // Stored before showing, because FormShow reads it to decide between an empty bar and a filled
  // one. A bar already visible gets no show event from show(), hence the direct call.
  elemento_editado = editado;
  if (isVisible())
    FormShow();
  else
    show();
  raise();
  activateWindow();
}

void TV_calc::FijarTextoExpresion(const QString& texto, int cursor) {
  // The limit goes up before the text goes in, since QLineEdit cuts a text longer than its
  // maximum. For a short text the limit returns to 100. Changing the text also fires
  // Ed_exprChange, so a result must be written after this call, not before.
  const int limite = std::max<int>(LIMITE_EXPRESION, int(texto.size()));
  if (Ed_expr->maxLength() != limite) Ed_expr->setMaxLength(limite);
  Ed_expr->setText(texto);
  Ed_expr->setCursorPosition(cursor);
}

// With "2+" and the caret at the end, "sin(" gives "2+sin()" with the caret at 6, between the
// parentheses. With "2+3" and the caret before the 3 it gives "2+sin(3", since closing there would
// leave the 3 outside. The outcome may pass the typing limit; B_exeClick is what refuses it.
void TV_calc::InsertarEnExpresion(const std::string& texto) {
  const QString t = Ed_expr->text();
  const QString ins = QString::fromStdString(texto);
  int inicio = Ed_expr->cursorPosition();
  int fin = inicio;
  if (Ed_expr->hasSelectedText()) {
    inicio = Ed_expr->selectionStart();
    fin = inicio + int(Ed_expr->selectedText().size());
  }
  const QString resto = t.mid(fin);
  const bool cerrar = ins.endsWith('(') && (resto.isEmpty() || resto.front() == ')');
  FijarTextoExpresion(t.left(inicio) + ins + (cerrar ? ")" : "") + resto,
                      inicio + int(ins.size()));
  TomarFoco();
}

void TV_calc::TomarFoco() {
  if (isVisible()) activateWindow();
  Ed_expr->setFocus();
}

// Tags outside the list are ignored. With "arc" down, tags 0 to 2 get an "a" in front, so "sin("
// goes in as "asin(", and the toggle comes up again. Other buttons leave it down.
void TV_calc::BotClick(int tag) {
  if (tag < 0 || tag >= int(textos_boton.size())) return;
  std::string t = textos_boton[size_t(tag)];
  if (tag <= 2 && B_arc->Down()) {
    t = "a" + t;
    B_arc->FijarDown(false);
  }
  InsertarEnExpresion(t);
}

// Runs for changes made by code as well as by typing. A result that no longer matches the text can
// therefore be neither seen nor dragged.
void TV_calc::Ed_exprChange() {
  g_resultado_arrastrable = 0;
  Ed_result->setCursor(Qt::ForbiddenCursor);
  Ed_result->clear();
}

// The result box never keeps the focus: it hands it to the expression, so typing goes on there.
void TV_calc::Ed_resultEnter() { Ed_expr->setFocus(); }

// Empties the operands together with the text, because the letters in an expression only mean
// something with their lists. The result is withdrawn by hand: when the box is already empty,
// setting an empty text signals no change and Ed_exprChange does not run.
void TV_calc::B_CClick() {
  g_operandos_calculo.fill(nullptr);
  g_funciones_calculo.fill(nullptr);
  g_resultado_arrastrable = 0;
  Ed_result->setCursor(Qt::ForbiddenCursor);
  FijarTextoExpresion(QString(), 0);
  Ed_result->clear();
  Ed_expr->setFocus();
  // The operands' letter tags go.
  if (dueno_) {
    dibujar_construccion(dueno_->Dibujo(), nullptr);
    dueno_->update();
  }
}

void TV_calc::B_tipfunClick() {
  const QPoint p = B_tipfun->mapToGlobal(QPoint(0, B_tipfun->height()));
  // A negative index means nothing was chosen, and the kind and the text stay as they were.
  const int i = menu_tipo.Mostrar(this, p.x(), p.y());
  if (i >= 0) ElegirTipoFuncion(menu_tipo.Elementos()[size_t(i)].tag);
}

void TV_calc::ElegirTipoFuncion(int tipo) {
  g_tipo_funcion_calc = tipo;
  AplicarTipoFuncion();
}

// Puts the chosen kind on both buttons and in textos_boton, then clears everything, since an
// expression in the old variable would not fit the new one. Callers must fill in operands and text
// afterwards.
void TV_calc::AplicarTipoFuncion() {
  const int tipo = g_tipo_funcion_calc;
  B_tipfun->setText(nombre_de_tipo(tipo));
  textos_boton[16] = variable_de_tipo(tipo);
  B_vi->setText(QString::fromStdString(textos_boton[16]));
  B_CClick();
}

// Lays the bar out for the current tool and starts it empty; then, if a calculation or function is
// being edited, loads it. The loading has to come last because both AplicarTipoFuncion and
// B_CClick wipe the operands and the text.
void TV_calc::FormShow() {
  const int h = dueno_ ? dueno_->herramienta : HERR_CALCULAR;
  const bool es_funcion = h == HERR_FUNCION;
  B_vi->setVisible(es_funcion);
  B_tipfun->setVisible(es_funcion);
  if (es_funcion) {
    Ed_expr->setGeometry(82, 2, 437, 27);
    g_tipo_funcion_calc = FUNCION_Y_DE_X;
    AplicarTipoFuncion();
  } else {
    Ed_expr->setGeometry(2, 2, 517, 27);
    g_tipo_funcion_calc = FUNCION_CALCULO;
  }
  Ed_expr->setFocus();
  setWindowTitle(QString::fromStdString(texto_herramienta(h)));
  if (dueno_) {
    const QRect g = dueno_->geometry();
    const int barra = dueno_->StatusBar1 && dueno_->StatusBar1->isVisible()
                          ? dueno_->StatusBar1->height()
                          : 0;
    // Centred over the owner and resting on its status bar, but never less than 8 pixels in from
    // its left edge. For an owner 1000 wide the offset is 180; for one 600 wide the centre would
    // give -19, so 8 is used.
    move(std::max(g.left() + 8, g.left() + (g.width() - width()) / 2),
         g.top() + g.height() - height() - barra);
    ajustar_a_pantalla(this);
  }
  B_CClick();
  elem* e = elemento_editado;
  if (!e || (e->tipo != TIPO_CALCULO && e->tipo != TIPO_FUNCION)) return;
  // Calculations and functions share the funcion structure, so one cast serves both; the kind in
  // param1 is read only for functions.
  auto* fn = static_cast<funcion*>(e);
  if (e->tipo == TIPO_CALCULO) {
    g_tipo_funcion_calc = FUNCION_CALCULO;
  } else {
    // A damaged file's kind shows as the first one.
    g_tipo_funcion_calc = es_tipo_de_funcion(e->param1) ? e->param1 : FUNCION_Y_DE_X;
    AplicarTipoFuncion();
  }
  // Refills the shared operand lists from the element, so that its stored expression compiles
  // again with the same letters. The redraw after it shows their tags.
  tomar_operandos_calculadora(fn);
  if (dueno_) {
    dibujar_construccion(dueno_->Dibujo(), nullptr);
    dueno_->update();
  }
  const QString t = QString::fromStdString(fn->expresion);
  FijarTextoExpresion(t, int(t.size()));
  desmarcar_todo();
  marcar_elemento(e, 1);
  marcar_dependientes(e);
}

// The message box takes the focus away; it returns to the expression so the user can correct it at
// once.
void TV_calc::Avisar(int id) {
  MostrarMensaje(this, texto_mensaje(id), "ZOLT", ICONO_AVISO);
  Ed_expr->setFocus();
}

// Trims, compiles and, for a calculation, evaluates. A failure returns early, before any element
// is touched. Success leaves a draggable result, replaces the edited element if there is one, and
// redraws. The compiled form stays in the globals, where the creation of the element needs it.
void TV_calc::B_exeClick() {
  // 1-2: the text trimmed, within the limit.
  const QString recortado = Ed_expr->text().trimmed();
  if (recortado != Ed_expr->text()) FijarTextoExpresion(recortado, int(recortado.size()));
  // A stored expression longer than the limit can be shown but not accepted again until it is
  // shortened.
  if (recortado.size() > LIMITE_EXPRESION) {
    Avisar(1017);
    return;
  }
  if (recortado.isEmpty()) {
    Ed_result->clear();
    return;
  }
  // 3-4: compiled by the recipe the factory shares.
  const std::string texto = recortado.toStdString();
  // Only this copy loses its spaces and goes to capitals. The box and the result keep what the
  // user typed.
  g_texto_calculo = texto;
  quitar_espacios(g_texto_calculo);
  pasar_a_mayusculas(g_texto_calculo);
  const int m = contar_lista(g_operandos_calculo);
  const int f = contar_lista(g_funciones_calculo);
  const int tipo = g_tipo_funcion_calc;
  if (!compilar_expresion(g_texto_calculo, m, f, tipo, g_postfijo_calculo, g_constantes_calculo,
                          g_infijo_calculo, g_letras_calculo)) {
    Ed_result->clear();
    g_resultado_arrastrable = 0;
    Ed_result->setCursor(Qt::ForbiddenCursor);
    Avisar(1018);
    return;
  }
  // One list for the evaluator: operands first, functions right behind them, null in the rest.
  // With two operands and one function, places 0 and 1 hold the operands, place 2 the function,
  // and the span covers 3. The list needs room for m + f.
  std::fill(g_operandos_evaluacion.begin(), g_operandos_evaluacion.end(), nullptr);
  std::copy_n(g_operandos_calculo.begin(), m, g_operandos_evaluacion.begin());
  std::copy_n(g_funciones_calculo.begin(), f, g_operandos_evaluacion.begin() + m);
  const std::span<elem* const> operandos(g_operandos_evaluacion.data(), size_t(m + f));
  bool arrastrable = false;
  QString resultado;
  if (es_tipo_de_funcion(tipo)) {
    // 5: a function shows what it is.
    arrastrable = true;
    // Drops the "y=" of the name: for y=f(x) and the text "2*x" the box shows "f(x)=2*x". Nothing
    // is evaluated, so ultimo_resultado keeps its earlier value.
    resultado = QString(nombre_de_tipo(tipo)).mid(2) + "=" + recortado;
  } else {
    // 6: a value only from operands that all have one, the evaluator's own rule.
    bool hay_valor = estado_operandos_calculo(operandos) == OPERANDOS_CON_VALOR;
    if (hay_valor) {
      // Values go in one place up, operand 0 in constant 1, because constant 0 is where the
      // evaluator leaves the result. A return of -1 means success.
      for (int i = 0; i < m; ++i) g_constantes_calculo[size_t(i) + 1] = operandos[size_t(i)]->x1;
      hay_valor = evaluar_postfija(g_postfijo_calculo, g_constantes_calculo, 0.0, m, operandos) == -1;
    }
    if (hay_valor) {
      arrastrable = true;
      ultimo_resultado = g_constantes_calculo[0];
      resultado = QString::fromStdString(formato_fijo(ultimo_resultado, 4));
    } else if (dueno_ && dueno_->herramienta == HERR_PARAMETRO) {
      // A parameter is nothing but a number, so here a missing value is an error. A calculation
      // without a value is still accepted below, with a text in place of the number.
      Ed_result->clear();
      g_resultado_arrastrable = 0;
      Ed_result->setCursor(Qt::ForbiddenCursor);
      Avisar(1018);
      return;
    } else {
      arrastrable = true;
      resultado = QString::fromStdString(texto_mensaje(1092));
    }
  }
  Ed_result->setText(resultado);
  // A result wider than the box shows its beginning instead of its end.
  Ed_result->setCursorPosition(0);
  g_resultado_arrastrable = arrastrable ? 1 : 0;
  Ed_result->setCursor(arrastrable ? cursor_de_numero(CURSOR_ARR) : QCursor(Qt::ForbiddenCursor));
  // 7-8.
  if (elemento_editado) SustituirEditado();
  // After the replacement, so the plane is drawn with the new element. With nothing replaced it
  // redraws all the same.
  if (dueno_) dueno_->Redibujar();
}

// Makes a new element of the same kind, hands it the old one's look, label and dependants, then
// removes the old one. It must follow a successful compilation in B_exeClick: the request names
// only the kind, and the rest comes from the calculator's shared state. Refusals over operands
// come before the undo copy, so they leave no step behind.
void TV_calc::SustituirEditado() {
  elem* viejo = elemento_editado;
  Documento_zolt* d = g_doc_actual;
  if (!viejo || !d || !dueno_ || (viejo->tipo != TIPO_CALCULO && viejo->tipo != TIPO_FUNCION))
    return;
  // The marks as the list stands now, not as it stood when the bar opened.
  desmarcar_todo();
  marcar_elemento(viejo, 1);
  marcar_dependientes(viejo);
  // An operand built on the edited element would make the new one depend on itself.
  for (int i = 0, n = contar_lista(g_operandos_calculo); i < n; ++i)
    if (construido_sobre(g_operandos_calculo[size_t(i)], viejo)) return Avisar(1018);
  for (int i = 0, n = contar_lista(g_funciones_calculo); i < n; ++i)
    if (construido_sobre(g_funciones_calculo[size_t(i)], viejo)) return Avisar(1018);
  // One undo puts the old element back.
  dueno_->GuardarParaDeshacer();
  peticion_construccion* p = g_peticion_construccion;
  limpiar_peticion(p);
  p->tipo = viejo->tipo;
  elem* nuevo = crear_elemento(p);
  // The old element is still whole here, so giving up leaves the construction as it was.
  if (!nuevo) return Avisar(1018);
  // a. What the user gave the old element.
  nuevo->x2 = viejo->x2;
  nuevo->y2 = viejo->y2;
  nuevo->visible = viejo->visible;
  nuevo->color = viejo->color;
  nuevo->origen_color = viejo->origen_color;
  nuevo->esquema_color = viejo->esquema_color;
  nuevo->etiqueta = viejo->etiqueta;
  nuevo->decimales = viejo->decimales;
  nuevo->medida = viejo->medida;
  copiar_tfont(nuevo->fuente, viejo->fuente);
  // b. Its dependants refer to the new one and stand after it, its ancestors apart.
  recolocar_dependientes_sustituidos(viejo, nuevo);
  // c.
  viejo->etiqueta = nullptr;
  // The label now belongs to the new element. The old one lets go of it first, so that its removal
  // does not reach the label, and the dependants have already moved over.
  eliminar_elemento(viejo);
  // The label still names the old element as its parent; it has to point at the living one.
  if (nuevo->etiqueta) nuevo->etiqueta->padre1 = nuevo;
  // Pressing "=" again must replace the new element, not the one just removed.
  elemento_editado = nuevo;
  desmarcar_todo();
  marcar_elemento(nuevo, 1);
  marcar_dependientes(nuevo);
  // d.
  auto* fn = static_cast<funcion*>(nuevo);
  if (nuevo->tipo == TIPO_CALCULO && fn->num_medidas > 0)
    actualizar_medida_calculo_y_dependientes(nuevo);
  // A function's label spells out its expression, so the copied text would be out of date. A label
  // of another type is left alone.
  if (nuevo->tipo == TIPO_FUNCION && nuevo->etiqueta && nuevo->etiqueta->tipo == TIPO_NOMBRE)
    static_cast<nombre*>(nuevo->etiqueta)->texto = texto_etiqueta_funcion(fn);
}

// Creates the element under the pointer and begins a drag as if the user had picked it up on the
// plane. The tool decides the type: function, parameter or, for any other tool, calculation.
void TV_calc::Ed_resultMouseDown(int x, int y) {
  if (!g_resultado_arrastrable || !dueno_ || !g_doc_actual) return;
  const int h = dueno_->herramienta;
  const int tipo = h == HERR_FUNCION ? TIPO_FUNCION : h == HERR_PARAMETRO ? TIPO_PARAMETRO
                                                                             : TIPO_CALCULO;
  // 1-2: the press on the plane, in canvas pixels.
  std::string etiqueta = h == HERR_FUNCION ? Ed_expr->text().toStdString()
                                           : Ed_result->text().toStdString();
  QWidget* cliente = dueno_->Cliente();
  // Goes through screen coordinates, since the bar is a window of its own. Subtracting the canvas
  // origin then gives canvas pixels: client point (300, 420) with origin (20, 10) becomes (280,
  // 410).
  const QPoint c = cliente->mapFromGlobal(Ed_result->mapToGlobal(QPoint(x, y)));
  const punto_pantalla o = dueno_->ObtenerOrigenLienzo();
  g_ultimo_clic = {c.x() - o.x, c.y() - o.y};
  const punto_mundo w = pantalla_a_mundo(g_ultimo_clic.x, g_ultimo_clic.y);
  // 3: one undo takes the new element away.
  dueno_->GuardarParaDeshacer();
  peticion_construccion* p = g_peticion_construccion;
  limpiar_peticion(p);
  p->tipo = tipo;
  elem* e = crear_elemento(p);
  if (!e) return;
  if (tipo == TIPO_FUNCION) {
    // The same request is used again, so it is emptied first; the name then gets the function as
    // its parent. Its text is also what the centring below measures.
    limpiar_peticion(p);
    p->tipo = TIPO_NOMBRE;
    p->padre1 = e;
    if (elem* n = crear_elemento(p)) {
      etiqueta = texto_etiqueta_funcion(static_cast<funcion*>(e));
      static_cast<nombre*>(n)->texto = etiqueta;
    }
  }
  // 4: the label centred on the press.
  Lienzo& lienzo = dueno_->Dibujo();
  // The size has to be measured in the font the numbers use, adjusted to the screen, or the
  // centring would be off.
  aplicar_tfont(lienzo.fuente, dueno_->fuente_numeros);
  ajustar_fuente_pantalla(lienzo.fuente);
  const tamano_texto t = lienzo.TextExtent(etiqueta);
  // g_escala_dibujo turns pixels into plane units. A label 40 pixels wide at 0.05 units per pixel
  // moves 1.0 to the left of the press; half its height is added upwards in the same way.
  e->x2 = w.x - t.ancho / 2.0 * g_escala_dibujo;
  e->y2 = w.y + t.alto / 2.0 * g_escala_dibujo;
  // 5: dropped where the user lets go.
  evaluar_y_dibujar(dueno_->Dibujo(), nullptr, 1);
  dueno_->SeleccionarHerramienta(HERR_MOVER, dueno_->Sel);
  // Filled in after the change of tool, so the drag starts with the new element as its only
  // candidate.
  g_candidatos[0] = e;
  g_candidatos[1] = nullptr;
  g_num_candidatos = 1;
  dueno_->IniciarArrastre(0);
  // The bar hides under the pointer: the moves and the release go to the plane all the same.
  cliente->grabMouse();
  cliente->installEventFilter(this);
  arrastre_en_ = cliente;
}

// Without this, Del and Ctrl+Z would reach the main menu instead of the text being typed. The flag
// stops a second activation from saving the already empty shortcuts over the real ones.
void TV_calc::FormActivate() {
  if (atajos_quitados_ || !dueno_) return;
  atajos_quitados_ = true;
  if (dueno_->M_ElimSel) {
    atajo_borrar_ = dueno_->M_ElimSel->Atajo();
    dueno_->M_ElimSel->FijarAtajos({});
  }
  if (dueno_->M_undo) {
    atajo_deshacer_ = dueno_->M_undo->Atajo();
    dueno_->M_undo->FijarAtajos({});
  }
}

// Gives back what FormActivate put aside. It can be called twice for one departure, by losing
// activation and by hiding; the flag makes the second call do nothing.
void TV_calc::FormDeactivate() {
  if (!atajos_quitados_ || !dueno_) return;
  atajos_quitados_ = false;
  if (dueno_->M_ElimSel) dueno_->M_ElimSel->FijarAtajo(atajo_borrar_);
  if (dueno_->M_undo) dueno_->M_undo->FijarAtajo(atajo_deshacer_);
}

void TV_calc::B_apagaClick() { close(); }

void TV_calc::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  // The window system showing it again (its owner restored) opens nothing afresh.
  if (e->spontaneous()) return;
  if (dueno_) dueno_->ver_calculadora = 1;
  FormShow();
  activateWindow();
  Ed_expr->setFocus();
}

// The shortcuts go back even when only the owner was minimised. The edited element is forgotten
// only on a real hide, so the next opening without one starts a new element.
void TV_calc::hideEvent(QHideEvent* e) {
  QWidget::hideEvent(e);
  FormDeactivate();
  // Hidden with its minimised owner, it stays open.
  if (e->spontaneous() || !dueno_) return;
  dueno_->ver_calculadora = 0;
  elemento_editado = nullptr;
}

// Reached through close(), from Esc, OFF or the window's own button. Hiding the bar by other means
// does not change the tool.
void TV_calc::FormClose() {
  if (dueno_) dueno_->SeleccionarHerramienta(HERR_MOVER, dueno_->Sel);
}

bool TV_calc::FormKeyPress(int tecla) {
  if (tecla != Qt::Key_Escape) return false;
  close();
  return true;
}

void TV_calc::closeEvent(QCloseEvent* e) {
  QWidget::closeEvent(e);
  FormClose();
}

void TV_calc::keyPressEvent(QKeyEvent* e) {
  if (FormKeyPress(e->key())) return;
  QWidget::keyPressEvent(e);
}

void TV_calc::changeEvent(QEvent* e) {
  QWidget::changeEvent(e);
  if (e->type() != QEvent::ActivationChange) return;
  // A tool window shares its owner's activation: only its own counts.
  if (QApplication::activeWindow() == this && isVisible())
    FormActivate();
  else
    FormDeactivate();
}

// Serves three watched sources: the client area during a drag, the result box, and the bar's
// controls for Esc.
bool TV_calc::eventFilter(QObject* o, QEvent* e) {
  if (o == arrastre_en_ && e->type() == QEvent::MouseButtonRelease) {
    // Let go on the plane: the grab ends, the release goes on to the window's handler.
    arrastre_en_->releaseMouse();
    arrastre_en_->removeEventFilter(this);
    arrastre_en_ = nullptr;
    return false;
  }
  if (o == Ed_result) {
    if (e->type() == QEvent::MouseButtonPress) {
      const auto* m = static_cast<QMouseEvent*>(e);
      if (m->button() == Qt::LeftButton) {
        const QPoint p = m->position().toPoint();
        Ed_resultMouseDown(p.x(), p.y());
        // Taken here, so the box does not start selecting text while the drag begins.
        return true;
      }
    } else if (e->type() == QEvent::FocusIn) {
      Ed_resultEnter();
    }
  }
  // Keys arriving at the client area during a drag are not the bar's, so Esc there does not close
  // it.
  if (e->type() == QEvent::KeyPress && o != arrastre_en_ &&
      FormKeyPress(static_cast<QKeyEvent*>(e)->key()))
    return true;
  return QWidget::eventFilter(o, e);
}
