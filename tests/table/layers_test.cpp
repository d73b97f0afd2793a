// SPDX-License-Identifier: GPL-3.0-or-later
// The folders of the sources in one line, lowest first: each folder includes only the folders
// its row names, every row names only rows above it, so no two folders can include each other,
// directly or round a longer loop. The core has no SDL, and only the platform knows which
// platform the game runs on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Room {
  const char* name;                      // its folder under src/
  std::vector<std::string> may_include;  // the folders below it that it may use
  bool core;                             // part of the core: no SDL
};

const std::vector<std::string> CORE = {"log", "cards", "eval", "ai", "table", "records"};

std::vector<std::string> with(std::vector<std::string> lower,
                              const std::vector<std::string>& more) {
  lower.insert(lower.end(), more.begin(), more.end());
  return lower;
}

// Lowest first. The platform may use the core's log helper, and nothing else of the game; the
// places the drawing and the taps agree on stand on nothing.
const Room ROOMS[] = {
    {"log", {}, true},
    {"cards", {"log"}, true},
    {"eval", {"log", "cards"}, true},
    {"ai", {"log", "cards", "eval"}, true},
    {"table", {"log", "cards", "eval", "ai"}, true},
    {"records", {"log", "cards", "eval", "ai", "table"}, true},
    {"geometry", {}, true},
    {"platform", {"log"}, false},
    {"gfx", with(CORE, {"geometry", "platform"}), false},
    {"input", with(CORE, {"geometry", "platform"}), false},
    {"screens", with(CORE, {"geometry", "platform", "gfx", "input"}), false},
    {"terminal", with(CORE, {"platform"}), false},
    {"app", with(CORE, {"geometry", "platform", "gfx", "input", "screens", "terminal"}), false},
};

// Which platform this is, as the code could test it: only src/platform may.
const std::vector<std::string> PLATFORM_WORDS = {"web_page", "handheld", "__EMSCRIPTEN__",
                                                 "VELVET_GP2X"};

fs::path source_root() {
  return fs::path(VELVET_SOURCE_DIR) / "src";
}

// Every file of the folder `dir` under `src`, in a fixed order.
std::vector<fs::path> files_in(const fs::path& src, const std::string& dir) {
  std::vector<fs::path> files;
  if (!fs::is_directory(src / dir)) return files;
  for (const auto& entry : fs::recursive_directory_iterator(src / dir))
    if (entry.is_regular_file()) files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  return files;
}

// The folders under `src`, sorted.
std::vector<std::string> folders_of(const fs::path& src) {
  std::vector<std::string> folders;
  for (const auto& entry : fs::directory_iterator(src))
    if (entry.is_directory()) folders.push_back(entry.path().filename().string());
  std::sort(folders.begin(), folders.end());
  return folders;
}

struct Include {
  std::string where;  // "folder/file: line"
  std::string line;
};

// Every #include line of the folder's files.
std::vector<Include> includes_of(const fs::path& src, const std::string& dir) {
  std::vector<Include> found;
  for (const fs::path& file : files_in(src, dir)) {
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
      const size_t at = line.find_first_not_of(" \t");
      if (at == std::string::npos || line.compare(at, 1, "#") != 0) continue;
      const size_t word = line.find_first_not_of(" \t", at + 1);
      if (word == std::string::npos || line.compare(word, 7, "include") != 0) continue;
      found.push_back({file.lexically_relative(src).string() + ": " + line, line});
    }
  }
  return found;
}

// The folder under src/ that a quoted include names ("table/seats.h": table), or "".
std::string folder_named(const std::string& line, const std::set<std::string>& folders) {
  const size_t open = line.find('"');
  if (open == std::string::npos) return "";
  const size_t slash = line.find('/', open + 1);
  const size_t close = line.find('"', open + 1);
  if (slash == std::string::npos || close == std::string::npos || slash > close) return "";
  const std::string folder = line.substr(open + 1, slash - open - 1);
  return folders.count(folder) ? folder : "";
}

// Folder to the other folders its files include.
using Graph = std::map<std::string, std::set<std::string>>;

Graph include_graph(const fs::path& src) {
  const std::vector<std::string> listed = folders_of(src);
  const std::set<std::string> folders(listed.begin(), listed.end());
  Graph graph;
  for (const std::string& dir : listed) {
    graph[dir];
    for (const Include& include : includes_of(src, dir)) {
      const std::string named = folder_named(include.line, folders);
      if (!named.empty() && named != dir) graph[dir].insert(named);
    }
  }
  return graph;
}

// A loop between folders ("a -> b -> a"), or "" when the graph has none.
std::string first_cycle(const Graph& graph) {
  std::map<std::string, int> state;  // 0 not seen, 1 on the path, 2 done
  std::vector<std::string> path;
  std::string cycle;
  std::function<bool(const std::string&)> visit = [&](const std::string& node) {
    state[node] = 1;
    path.push_back(node);
    const auto edges = graph.find(node);
    if (edges != graph.end()) {
      for (const std::string& next : edges->second) {
        if (state[next] == 1) {
          const auto from = std::find(path.begin(), path.end(), next);
          for (auto step = from; step != path.end(); ++step) cycle += *step + " -> ";
          cycle += next;
          return true;
        }
        if (state[next] == 0 && visit(next)) return true;
      }
    }
    path.pop_back();
    state[node] = 2;
    return false;
  };
  for (const auto& entry : graph)
    if (state[entry.first] == 0 && visit(entry.first)) return cycle;
  return "";
}

std::string drawn(const Graph& graph) {
  std::string text;
  for (const auto& [folder, uses] : graph) {
    text += "  " + folder + " ->";
    for (const std::string& used : uses) text += " " + used;
    text += "\n";
  }
  return text;
}

// Every include of the room's folder that names a folder outside its row, or SDL in the core.
std::vector<std::string> includes_outside(const Room& room, const fs::path& src) {
  const std::vector<std::string> listed = folders_of(src);
  const std::set<std::string> folders(listed.begin(), listed.end());
  std::vector<std::string> found;
  for (const Include& include : includes_of(src, room.name)) {
    const std::string named = folder_named(include.line, folders);
    const bool allowed = named.empty() || named == room.name ||
                         std::count(room.may_include.begin(), room.may_include.end(), named);
    if (!allowed || (room.core && include.line.find("SDL") != std::string::npos))
      found.push_back(include.where);
  }
  return found;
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

// Every line of the folder whose code (comments left out) asks which platform this is.
std::vector<std::string> platform_tests(const fs::path& src, const std::string& dir) {
  std::vector<std::string> found;
  for (const fs::path& file : files_in(src, dir)) {
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
      const std::string code = line.substr(0, line.find("//"));
      for (const std::string& word : PLATFORM_WORDS)
        if (names(code, word)) {
          found.push_back(file.lexically_relative(src).string() + ": " + line);
          break;
        }
    }
  }
  return found;
}

void PrintTo(const Room& room, std::ostream* out) {
  *out << room.name;
}

std::string first_of(const std::vector<std::string>& lines) {
  return lines.empty() ? "" : lines.front();
}

class Rooms : public ::testing::TestWithParam<Room> {};

TEST_P(Rooms, IncludeOnlyTheFoldersTheirRowNames) {
  const Room& room = GetParam();
  const fs::path src = source_root();
  ASSERT_FALSE(files_in(src, room.name).empty()) << room.name;
  const std::vector<std::string> found = includes_outside(room, src);
  EXPECT_TRUE(found.empty()) << found.size() << " outside the row, first: " << first_of(found);
}

TEST_P(Rooms, OnlyThePlatformAsksWhichPlatformThisIs) {
  const Room& room = GetParam();
  const std::vector<std::string> found = platform_tests(source_root(), room.name);
  if (std::string(room.name) == "platform") {
    // The platform is where the answers are: it must still hold them.
    EXPECT_FALSE(found.empty());
    return;
  }
  EXPECT_TRUE(found.empty()) << found.size() << " found, first: " << first_of(found);
}

// The checks themselves: a copy of the room's folder with an include of a folder its row does
// not name (or of SDL, in the core), one it does, and a platform test in code and in a comment.
TEST_P(Rooms, TheChecksCatchAnIncludeOutsideTheRowAndAPlatformTest) {
  const Room& room = GetParam();
  const fs::path root = fs::path(::testing::TempDir()) / ("velvet_rooms_" + std::string(room.name));
  fs::remove_all(root);
  for (const Room& other : ROOMS) fs::create_directories(root / other.name);
  const fs::path dir = root / room.name;
  std::ofstream fine(dir / "fine.h");
  fine << "#pragma once\n// not on the web_page: a comment may say so\n";
  for (const std::string& lower : room.may_include) fine << "#include \"" << lower << "/x.h\"\n";
  fine.close();
  std::ofstream(dir / "leak.h") << "#pragma once\nbool here = web_page;\n";
  std::ofstream(dir / "up.h") << "#pragma once\n#include \"app/thing.h\"\n"
                              << (room.core ? "#include <SDL/SDL.h>\n" : "");

  const std::vector<std::string> outside = includes_outside(room, root);
  const size_t expected = std::string(room.name) == "app" ? 0 : room.core ? 2 : 1;
  ASSERT_EQ(outside.size(), expected) << first_of(outside);
  for (const std::string& line : outside) EXPECT_NE(line.find("up.h"), std::string::npos);
  const std::vector<std::string> tests = platform_tests(root, room.name);
  ASSERT_EQ(tests.size(), 1u);
  EXPECT_NE(tests[0].find("leak.h"), std::string::npos);
  fs::remove_all(root);
}

INSTANTIATE_TEST_SUITE_P(Sources, Rooms, ::testing::ValuesIn(ROOMS),
                         [](const auto& info) { return std::string(info.param.name); });

// A new folder under src/ cannot slip past the checks: each one has exactly one row, and every
// row names only rows above it, so the rows themselves form a line.
TEST(RoomTable, EveryFolderHasOneRowAndEachRowNamesOnlyRowsAboveIt) {
  std::multiset<std::string> listed;
  std::set<std::string> above;
  for (const Room& room : ROOMS) {
    listed.insert(room.name);
    for (const std::string& lower : room.may_include)
      EXPECT_TRUE(above.count(lower)) << room.name << " names " << lower << ", not above it";
    above.insert(room.name);
  }
  for (const std::string& folder : folders_of(source_root()))
    EXPECT_EQ(listed.count(folder), 1u) << folder;
  for (const Room& room : ROOMS) EXPECT_TRUE(fs::is_directory(source_root() / room.name));
}

// The include graph between the folders, as the sources have it, printed, and without a loop.
TEST(FolderGraph, HasNoLoop) {
  const Graph graph = include_graph(source_root());
  std::cout << "The folders of src/ and the folders they include:\n" << drawn(graph);
  EXPECT_EQ(first_cycle(graph), "") << drawn(graph);
}

// The loop search finds a loop round three folders, and none in a line.
TEST(FolderGraph, TheSearchFindsALoopRoundThreeFolders) {
  const fs::path root = fs::path(::testing::TempDir()) / "velvet_folder_loop";
  fs::remove_all(root);
  for (const char* dir : {"a", "b", "c", "d"}) fs::create_directories(root / dir);
  std::ofstream(root / "a" / "a.h") << "#include \"b/b.h\"\n#include \"d/d.h\"\n";
  std::ofstream(root / "b" / "b.h") << "#include \"c/c.h\"\n";
  std::ofstream(root / "c" / "c.h") << "#include <vector>\n#include \"c/other.h\"\n";
  EXPECT_EQ(first_cycle(include_graph(root)), "");
  std::ofstream(root / "c" / "c.h") << "#include \"a/a.h\"\n";
  EXPECT_EQ(first_cycle(include_graph(root)), "a -> b -> c -> a");
  fs::remove_all(root);
}

}  // namespace
