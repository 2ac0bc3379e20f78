// Wildcard listing: regular files only, exact case, no hidden names, no limit on count or length.
#include "platform/carpetas.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QTemporaryDir>
#include <algorithm>
#include <filesystem>
#include <fstream>

namespace {

// Fills a temporary folder with matching files, near misses, a subfolder and a pipe, then checks
// which names the wildcard listing returns. The result is sorted first because the binary searches
// need order.
TEST(Carpetas, ListarArchivos) {
  QTemporaryDir tmp;
  ASSERT_TRUE(tmp.isValid());
  const std::string d = tmp.path().toStdString() + "/";
  const std::string largo = std::string(150, 'x') + ".lng";
  for (const std::string& n : {std::string("a.lng"), std::string("b.c.lng"), std::string("B.LNG"),
                               std::string("c.lng.txt"), std::string(".oculto.lng"), largo})
    std::ofstream(d + n) << "1=x\n";
  std::filesystem::create_directory(d + "carpeta.lng");
  ASSERT_EQ(mkfifo((d + "tubo.lng").c_str(), 0600), 0);
  for (int i = 0; i < 120; ++i) std::ofstream(d + "n" + std::to_string(i) + ".lng");

  std::vector<std::string> v = listar_archivos(d + "*.lng");
  std::sort(v.begin(), v.end());
  // The 120 numbered files plus a.lng, b.c.lng and the 154-character name make 123; a hidden name,
  // another case, a longer extension, the folder and the pipe must not count.
  EXPECT_EQ(v.size(), 123u);
  for (const char* n : {"a.lng", "b.c.lng", "n0.lng", "n119.lng"})
    EXPECT_TRUE(std::binary_search(v.begin(), v.end(), n)) << n;
  EXPECT_TRUE(std::binary_search(v.begin(), v.end(), largo));
  for (const char* n : {"B.LNG", "c.lng.txt", ".oculto.lng", "carpeta.lng", "tubo.lng"})
    EXPECT_FALSE(std::binary_search(v.begin(), v.end(), n)) << n;

  EXPECT_TRUE(listar_archivos(d + "*.zzz").empty());
  EXPECT_TRUE(listar_archivos(d + "no existe/*.lng").empty());
}

}  // namespace
