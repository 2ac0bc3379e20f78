// The layers run one way: the model includes nothing above it, the view nothing of the window
// layer.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct regla {
  const char* carpeta;
  std::vector<std::string> prohibidos;  // path prefixes; "Q" stands for every Qt header
  std::vector<std::string> permitidos;  // exact include paths let through
};

// The path of an include directive, or empty for any other line.
std::string ruta_incluida(const std::string& linea) {
  size_t i = linea.find_first_not_of(" \t");
  if (i == std::string::npos || linea[i] != '#') return {};
  i = linea.find_first_not_of(" \t", i + 1);
  if (i == std::string::npos || linea.compare(i, 7, "include") != 0) return {};
  i = linea.find_first_not_of(" \t", i + 7);
  if (i == std::string::npos || (linea[i] != '"' && linea[i] != '<')) return {};
  const size_t fin = linea.find(linea[i] == '"' ? '"' : '>', i + 1);
  return fin == std::string::npos ? std::string{} : linea.substr(i + 1, fin - i - 1);
}

// Every "file:line: include" of a source under `carpeta` that breaks the rule.
std::vector<std::string> infracciones(const fs::path& raiz, const regla& r) {
  std::vector<std::string> malas;
  for (const auto& f : fs::recursive_directory_iterator(raiz / r.carpeta)) {
    if (!f.is_regular_file()) continue;
    const std::string ext = f.path().extension().string();
    if (ext != ".cpp" && ext != ".h") continue;
    std::ifstream in(f.path());
    std::string linea;
    for (int n = 1; std::getline(in, linea); ++n) {
      const std::string ruta = ruta_incluida(linea);
      if (ruta.empty()) continue;
      bool malo = false;
      for (const auto& p : r.prohibidos) malo |= ruta.compare(0, p.size(), p) == 0;
      for (const auto& p : r.permitidos) malo &= ruta != p;
      if (malo)
        malas.push_back(fs::relative(f.path(), raiz).string() + ":" + std::to_string(n) + ": " +
                        linea);
    }
  }
  return malas;
}

std::vector<std::string> infracciones_del_arbol(const fs::path& raiz) {
  const regla reglas[] = {
      {"model", {"view/", "app/", "windows/", "platform/", "Q"}, {}},
      {"view",
       {"app/", "windows/", "platform/", "Q"},
       {"platform/lienzo.h", "platform/lienzo_grabador.h"}},
  };
  std::vector<std::string> todas;
  for (const auto& r : reglas)
    for (auto& m : infracciones(raiz, r)) todas.push_back(std::move(m));
  return todas;
}

TEST(Capas, NingunaInclusionSubeDeCapa) {
  const auto malas = infracciones_del_arbol(ZOLT_RAIZ);
  std::string lista;
  for (const auto& m : malas) lista += m + "\n";
  EXPECT_TRUE(malas.empty()) << lista;
}

// The check itself: a tree with one stray include of each forbidden shape is caught, file and
// line named; the allowed canvas headers are not.
TEST(Capas, LaComprobacionNombraCadaInclusionProhibida) {
  const fs::path raiz = fs::temp_directory_path() / ("capas_" + std::to_string(::getpid()));
  fs::create_directories(raiz / "model");
  fs::create_directories(raiz / "view");
  std::ofstream(raiz / "model/a.cpp") << "#include \"model/b.h\"\n#include \"view/vista.h\"\n"
                                         "#include <QImage>\n  #  include \"platform/x.h\"\n";
  std::ofstream(raiz / "view/b.h")
      << "#include \"platform/lienzo.h\"\n#include \"app/principal.h\"\n"
         "#include \"platform/lienzo_grabador.h\"\n"
         "#include \"platform/mensajes.h\"\n#include <QWidget>\n";
  std::vector<std::string> malas = infracciones_del_arbol(raiz);
  fs::remove_all(raiz);
  std::sort(malas.begin(), malas.end());
  const std::vector<std::string> esperadas = {
      "model/a.cpp:2: #include \"view/vista.h\"",     "model/a.cpp:3: #include <QImage>",
      "model/a.cpp:4:   #  include \"platform/x.h\"", "view/b.h:2: #include \"app/principal.h\"",
      "view/b.h:4: #include \"platform/mensajes.h\"", "view/b.h:5: #include <QWidget>",
  };
  EXPECT_EQ(malas, esperadas);
}

}  // namespace
