// SPDX-License-Identifier: GPL-3.0-or-later
// The layers of the sources, lowest first: the core (no SDL), the platform floor, the drawing and
// the input, the application. No file includes a layer above its own, and only the platform
// knows which platform the game runs on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Layer {
  const char* name;
  std::vector<std::string> dirs;       // folders under src/
  std::vector<std::string> forbidden;  // what no #include line of the layer may name
};

// Which platform this is, as the code could test it: only src/platform may.
const std::vector<std::string> PLATFORM_WORDS = {"web_page", "handheld", "__EMSCRIPTEN__",
                                                 "VELVET_GP2X"};

// Lowest first. The platform may use the core's log helper, and nothing else of the game.
const Layer LAYERS[] = {
    {"Core",
     {"log", "cards", "eval", "ai", "table", "records"},
     {"SDL", "platform/", "gfx/", "input/", "app/"}},
    {"Platform", {"platform"}, {"table/", "eval/", "ai/", "gfx/", "input/", "app/"}},
    {"GfxAndInput", {"gfx", "input", "screens", "geometry"}, {"app/"}},
    {"App", {"app", "terminal"}, {}},
};

std::string source_name(const fs::path& file, const fs::path& src) {
  return file.lexically_relative(src).string();
}

// Every file of the layer's folders under `src`, in a fixed order.
std::vector<fs::path> files_of(const Layer& layer, const fs::path& src) {
  std::vector<fs::path> files;
  for (const std::string& dir : layer.dirs) {
    if (!fs::is_directory(src / dir)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(src / dir))
      if (entry.is_regular_file()) files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  return files;
}

// Every line of the layer's files that `picks`, as "file: line".
std::vector<std::string> lines_where(const Layer& layer, const fs::path& src,
                                     const std::function<bool(const std::string&)>& picks) {
  std::vector<std::string> found;
  for (const fs::path& file : files_of(layer, src)) {
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line))
      if (picks(line)) found.push_back(source_name(file, src) + ": " + line);
  }
  return found;
}

// Every #include line of the layer that names something it may not.
std::vector<std::string> upward_includes(const Layer& layer, const fs::path& src) {
  return lines_where(layer, src, [&](const std::string& line) {
    const size_t at = line.find_first_not_of(" \t");
    if (at == std::string::npos || line.compare(at, 1, "#") != 0) return false;
    if (line.find("include", at) == std::string::npos) return false;
    for (const std::string& name : layer.forbidden)
      if (line.find(name) != std::string::npos) return true;
    return false;
  });
}

bool identifier_char(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// Whether `word` stands in `code` as a name of its own, not as part of a longer one.
bool names(const std::string& code, const std::string& word) {
  for (size_t at = code.find(word); at != std::string::npos; at = code.find(word, at + 1)) {
    const size_t end = at + word.size();
    if ((at == 0 || !identifier_char(code[at - 1])) &&
        (end == code.size() || !identifier_char(code[end])))
      return true;
  }
  return false;
}

// Every line of the layer whose code (comments left out) asks which platform this is.
std::vector<std::string> platform_tests(const Layer& layer, const fs::path& src) {
  return lines_where(layer, src, [](const std::string& line) {
    const std::string code = line.substr(0, line.find("//"));
    for (const std::string& word : PLATFORM_WORDS)
      if (names(code, word)) return true;
    return false;
  });
}

fs::path source_root() {
  return fs::path(VELVET_SOURCE_DIR) / "src";
}

void PrintTo(const Layer& layer, std::ostream* out) {
  *out << layer.name;
}

class Layers : public ::testing::TestWithParam<Layer> {};

TEST_P(Layers, NoFileIncludesALayerAboveItsOwn) {
  const Layer& layer = GetParam();
  const fs::path src = source_root();
  for (const std::string& dir : layer.dirs) ASSERT_TRUE(fs::is_directory(src / dir)) << dir;
  ASSERT_FALSE(files_of(layer, src).empty());
  const std::vector<std::string> found = upward_includes(layer, src);
  EXPECT_TRUE(found.empty()) << found.size()
                             << " upward, first: " << (found.empty() ? "" : found.front());
}

TEST_P(Layers, OnlyThePlatformAsksWhichPlatformThisIs) {
  const Layer& layer = GetParam();
  if (std::string(layer.name) == "Platform") {
    // The platform is where the answers are: it must still hold them.
    EXPECT_FALSE(platform_tests(layer, source_root()).empty());
    return;
  }
  const std::vector<std::string> found = platform_tests(layer, source_root());
  EXPECT_TRUE(found.empty()) << found.size()
                             << " found, first: " << (found.empty() ? "" : found.front());
}

// The checks themselves: a copy of the layer's folders with one include of the first thing it
// may not include, one of a lower layer, and a platform test in code and in a comment.
TEST_P(Layers, TheChecksCatchAnUpwardIncludeAndAPlatformTest) {
  const Layer& layer = GetParam();
  const fs::path root =
      fs::path(::testing::TempDir()) / ("velvet_layers_" + std::string(layer.name));
  fs::remove_all(root);
  for (const std::string& dir : layer.dirs) fs::create_directories(root / dir);
  const fs::path dir = root / layer.dirs.front();
  std::ofstream(dir / "fine.h") << "#pragma once\n#include \"log/log.h\"\n"
                                << "// not on the web_page: a comment may say so\n";
  std::ofstream(dir / "leak.h") << "#pragma once\nbool here = web_page;\n";
  if (!layer.forbidden.empty())
    std::ofstream(dir / "up.h") << "#pragma once\n#include \"" << layer.forbidden.front()
                                << "thing.h\"\n";

  const std::vector<std::string> upward = upward_includes(layer, root);
  if (layer.forbidden.empty()) {
    EXPECT_TRUE(upward.empty());
  } else {
    ASSERT_EQ(upward.size(), 1u);
    EXPECT_NE(upward[0].find("up.h"), std::string::npos);
  }
  const std::vector<std::string> tests = platform_tests(layer, root);
  ASSERT_EQ(tests.size(), 1u);
  EXPECT_NE(tests[0].find("leak.h"), std::string::npos);
  fs::remove_all(root);
}

INSTANTIATE_TEST_SUITE_P(Sources, Layers, ::testing::ValuesIn(LAYERS),
                         [](const auto& info) { return std::string(info.param.name); });

// A new folder under src/ cannot slip past the checks: each one is in exactly one layer.
TEST(LayerTable, EveryFolderOfTheSourcesIsInOneLayer) {
  std::multiset<std::string> listed;
  for (const Layer& layer : LAYERS) listed.insert(layer.dirs.begin(), layer.dirs.end());
  for (const auto& entry : fs::directory_iterator(source_root())) {
    if (!entry.is_directory()) continue;
    EXPECT_EQ(listed.count(entry.path().filename().string()), 1u) << entry.path();
  }
}

}  // namespace
