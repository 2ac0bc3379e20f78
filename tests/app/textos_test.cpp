// The main window's texts: the built-in ones, a language file from the program folder, the
// controls that show them, and the names that may not leave the languages folder.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QAction>
#include <QMenu>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "app/principal.h"
#include "model/enganches.h"
#include "platform/boton_rapido.h"

namespace fs = std::filesystem;

namespace {

class Textos : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(carpeta.isValid());
    raiz = carpeta.path().toStdString() + "/";
    fs::create_directory(raiz + "languages");
    for (const char* n : {"English", "Español"})
      fs::copy_file(std::string(ZOLT_IDIOMAS) + "/" + n + ".lng", raiz + "languages/" + n + ".lng");
    v = std::make_unique<TForm1>();
    v->carpeta_programa = raiz;
    v->CargarTextosPorDefecto();
  }
  void TearDown() override { v.reset(); }
  void escribir(const std::string& ruta, const std::string& texto) {
    std::ofstream(raiz + ruta, std::ios::binary) << texto;
  }
  QTemporaryDir carpeta;
  std::string raiz;
  std::unique_ptr<TForm1> v;
};

TEST_F(Textos, LosTextosFijosLleganALosControles) {
  EXPECT_EQ(v->Sel->toolTip().toStdString(), "Mover los elementos libres o editar");
  EXPECT_EQ(v->B_vernover->toolTip().toStdString(), "Ocultar/Ver");
  EXPECT_EQ(v->textos_control.at("M_undo"), "Deshacer");
  EXPECT_EQ(v->textos_control.at("MuePan1"), "Mover la pantalla");
  EXPECT_EQ(v->textos_control.at("M_doc_cerrar"), v->textos_control.at("M_cerrardoc"));
  // Captions from messages without a built-in text are empty; the documents list still reads.
  for (const char* c : {"M_opciones", "M_pegar_port", "M_macros", "B_font"})
    EXPECT_EQ(v->textos_control.at(c), "") << c;
  EXPECT_EQ(v->textos_control.at("M_listadoc"), "...");
  EXPECT_EQ(v->textos_control.at("B_copia_port"), "Copiar al portapapeles");
  // The model reads the window's table.
  EXPECT_EQ(texto_herramienta(HERR_TIPO_LETRA), "Selección de los Tipos de letra");
  EXPECT_EQ(texto_nombre_clase(12), "función");
  EXPECT_EQ(v->EsIdiomaEspanol(), 1);
}

TEST_F(Textos, ElInglesCambiaCadaTextoQueNombra) {
  ASSERT_EQ(v->CargarIdioma("English"), 1);
  EXPECT_EQ(v->Sel->toolTip().toStdString(), "Move the free elements or edit");
  EXPECT_EQ(v->B_Lugar_G->toolTip().toStdString(), "Locus");
  EXPECT_EQ(v->textos_control.at("Archivo1"), "&File");
  EXPECT_EQ(v->textos_control.at("M_Punto"), "Free point or point on element");
  EXPECT_EQ(v->textos_control.at("B_edit_forma_linea"), "Shape");
  EXPECT_EQ(v->textos_control.at("M_listadoc"), "List of documents...");
  EXPECT_EQ(v->textos_control.at("M_opciones"), "&Options");
  EXPECT_EQ(v->textos_control.at("B_copia_port"), "Copy to clipboard");
  EXPECT_EQ(texto_mensaje(1000), "several");
  EXPECT_EQ(texto_indicacion(2004), "Pick a point");
  EXPECT_EQ(texto_herramienta(HERR_TIPO_LETRA), "Choice of fonts");
  EXPECT_EQ(texto_nombre_breve_tipo(TIPO_PUNTO_MEDIO), "point");
  EXPECT_EQ(texto_palabra_unidad(), "unit");
  EXPECT_EQ(v->ejes_con_blancos, " axes ");
  EXPECT_EQ(v->EsIdiomaEspanol(), 0);
  // Tools without an id keep their Spanish text in every language.
  EXPECT_EQ(texto_herramienta(HERR_COLOR_PARAMETRICO), "Color paramétrico");

  ASSERT_EQ(v->CargarIdioma("Español"), 1);
  EXPECT_EQ(v->Sel->toolTip().toStdString(), "Mover los elementos libres o editar");
  EXPECT_EQ(v->textos_control.at("Archivo1"), "&Archivo");
  EXPECT_EQ(v->EsIdiomaEspanol(), 1);
}

// Every bar button's hint follows the language, not only the construction tools'.
TEST_F(Textos, ElInglesLlegaATodosLosBotonesDeLasBarras) {
  std::map<const BotonRapido*, QString> antes;
  for (const BotonRapido* b : v->findChildren<BotonRapido*>()) antes[b] = b->toolTip();
  ASSERT_EQ(v->CargarIdioma("English"), 1);
  const std::pair<BotonRapido * TForm1::*, const char*> casos[] = {
      {&TForm1::B_anim, "Animation"},
      {&TForm1::B_N_longdist, "Length - distance"},
      {&TForm1::B_giro, "Rotation"},
      {&TForm1::B_comp_eq, "Check equidistance"},
      {&TForm1::B_Texto, "Text"},
      {&TForm1::B_editelem, "Edit element"},
      {&TForm1::B_font, "Font"},
      {&TForm1::B_todoelem, "Show the hidden"},
      {&TForm1::B_color_relleno, "Fill colour"},
      {&TForm1::B_edit_forma_punto, "Shape"},
  };
  for (const auto& [boton, texto] : casos)
    EXPECT_EQ((v.get()->*boton)->toolTip().toStdString(), texto);
  // No hint stays as it was in Spanish, but for the words both languages share.
  const std::set<QString> iguales = {"Zoom", "Macros", "Area"};
  for (const auto& [b, es] : antes) {
    if (!es.isEmpty() && !iguales.count(es)) {
      EXPECT_NE(b->toolTip(), es) << es.toStdString();
    }
  }
}

// Controls built later are reached by their object names.
TEST_F(Textos, LosControlesConNombreTomanSuTexto) {
  auto* deshacer = new QAction(v.get());
  deshacer->setObjectName("M_undo");
  auto* archivo = new QMenu(v.get());
  archivo->setObjectName("Archivo1");
  auto* nuevo = new QWidget(v.get());
  nuevo->setObjectName("B_doc_nuevo");
  ASSERT_EQ(v->CargarIdioma("English"), 1);
  EXPECT_EQ(deshacer->text().toStdString(), "Undo");
  EXPECT_EQ(archivo->title().toStdString(), "&File");
  EXPECT_EQ(nuevo->toolTip().toStdString(), "New document");
}

// A pipe or a file far larger than any language file is refused at once, never read.
TEST_F(Textos, UnaTuberiaOUnArchivoEnormeNoSeLeen) {
  std::filesystem::create_directories(raiz + "languages");
  ASSERT_EQ(::mkfifo((raiz + "languages/x.lng").c_str(), 0600), 0);
  EXPECT_EQ(v->CargarIdioma("x"), 0);
  {
    std::ofstream f(raiz + "languages/grande.lng", std::ios::binary);
    f << "1=grande\n";
  }
  std::filesystem::resize_file(raiz + "languages/grande.lng", (1 << 20) + 1);
  EXPECT_EQ(v->CargarIdioma("grande"), 0);
  EXPECT_EQ(v->nombres_clase[0], "punto");
}

TEST_F(Textos, NombresQueNoSonDeUnArchivoDeLaCarpeta) {
  // Files that a name leaving the folder would reach.
  escribir("x.lng", "1=fuera\n");
  escribir("languages/a.b.lng", "1=dos puntos\n");
  for (const char* nombre :
       {"../x", "..\\x", "a/b", "a\\b", "", ".", "..", "no existe", "/etc/passwd"}) {
    SCOPED_TRACE(nombre);
    EXPECT_EQ(v->CargarIdioma(nombre), 0);
    EXPECT_EQ(v->nombres_clase[0], "punto");
    EXPECT_EQ(v->Sel->toolTip().toStdString(), "Mover los elementos libres o editar");
  }
  EXPECT_EQ(v->CargarIdioma(std::string("English\0x", 9)), 0);
  EXPECT_EQ(v->nombres_clase[0], "punto");
  // A name with two dots is a plain name: it loads when that file exists.
  EXPECT_EQ(v->CargarIdioma("a.b"), 1);
  EXPECT_EQ(v->nombres_clase[0], "dos puntos");
  EXPECT_EQ(v->nombres_breves_tipo[0], "dos puntos");
}

TEST_F(Textos, UnSegundoIdiomaParcialDejaLoDelPrimero) {
  escribir("languages/Parcial.lng", "500=Bewegen\n1000=mehrere\n");
  ASSERT_EQ(v->CargarIdioma("English"), 1);
  ASSERT_EQ(v->CargarIdioma("Parcial"), 1);
  EXPECT_EQ(v->Sel->toolTip().toStdString(), "Bewegen");
  EXPECT_EQ(texto_mensaje(1000), "mehrere");
  EXPECT_EQ(texto_mensaje(1001), "Save the changes made to the document");
  EXPECT_EQ(texto_herramienta(57), "Delete element");
}

}  // namespace
