// The core stays free of the screen: no file of it includes SDL or a header of the SDL layer.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core_support.h"

namespace {

namespace fs = std::filesystem;

const char* const CORE_DIRS[] = {"table", "eval", "ai", "log"};
// What a core file may not include: SDL itself, and the folders built on top of the core.
const char* const FORBIDDEN[] = {"SDL", "gfx/", "input/", "app/"};

// Every #include line of the core's files that names something forbidden, as "file: line".
std::vector<std::string> forbidden_includes(const fs::path& src) {
  std::vector<std::string> found;
  for (const char* dir : CORE_DIRS) {
    for (const auto& entry : fs::recursive_directory_iterator(src / dir)) {
      if (!entry.is_regular_file()) continue;
      std::ifstream in(entry.path());
      std::string line;
      while (std::getline(in, line)) {
        const size_t at = line.find_first_not_of(" \t");
        if (at == std::string::npos || line.compare(at, 1, "#") != 0) continue;
        if (line.find("include", at) == std::string::npos) continue;
        for (const char* name : FORBIDDEN)
          if (line.find(name) != std::string::npos)
            found.push_back(entry.path().lexically_relative(src).string() + ": " + line);
      }
    }
  }
  return found;
}

TEST(CoreIncludes, NoCoreFileIncludesSdlOrTheLayersAboveIt) {
  const fs::path src = fs::path(VELVET_SOURCE_DIR) / "src";
  ASSERT_TRUE(fs::is_directory(src / "table")) << src;
  const std::vector<std::string> found = forbidden_includes(src);
  EXPECT_TRUE(found.empty()) << "first: " << (found.empty() ? "" : found.front());
}

// The check itself finds such a line: a copy of a core folder with one SDL include added.
TEST(CoreIncludes, TheCheckCatchesAnSdlInclude) {
  const fs::path root = fs::path(::testing::TempDir()) / "velvet_core_includes";
  fs::remove_all(root);
  for (const char* dir : CORE_DIRS) fs::create_directories(root / dir);
  std::ofstream(root / "table" / "leak.h") << "#pragma once\n#include <SDL/SDL.h>\n";
  std::ofstream(root / "ai" / "fine.h") << "#pragma once\n#include \"table/cards.h\"\n";
  const std::vector<std::string> found = forbidden_includes(root);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_NE(found[0].find("leak.h"), std::string::npos);
  fs::remove_all(root);
}

}  // namespace
