// SPDX-License-Identifier: GPL-3.0-or-later
// The installed game and its Debian package, looked at from outside as a player finds them.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "support.h"

namespace fs = std::filesystem;

namespace {

// Single quotes keep the shell from splitting or expanding the path, so the path must not hold a
// single quote itself.
std::string quoted(const fs::path& path) {
  return "'" + path.string() + "'";
}

// The search resumes one character after the last hit, so overlapping hits count too: "aa" is
// found twice in "aaa".
int count(const std::string& text, const std::string& part) {
  int n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// A file that can't be opened reads as an empty string, with no error. Two missing files would
// therefore compare equal, so check that a file exists before comparing its text.
std::string read_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// A new empty folder of this test run's own, so parallel runs never meet.
fs::path fresh_folder(const std::string& stem) {
  // mkdtemp writes the chosen name over the six X in place, so pattern holds the real folder name
  // afterwards. On failure the result is an empty path.
  std::string pattern = ::testing::TempDir() + stem + "XXXXXX";
  return mkdtemp(pattern.data()) ? fs::path(pattern) : fs::path();
}

// What the install puts where, relative to the prefix.
struct InstalledFile {
  const char* path;
  bool executable;
};
// Both the install tests and the package tests run over this table, so a new entry is looked for
// under the temporary prefix and under /usr in the package.
const InstalledFile INSTALLED_FILES[] = {
    {"games/velvet-limit", true},
    {"libexec/velvet-limit/velvet-limit", true},
    {"share/games/velvet-limit/data/config.txt", false},
    {"share/games/velvet-limit/data/FreeSansBold.ttf", false},
    {"share/games/velvet-limit/data/FreeSansOblique.ttf", false},
    {"share/applications/velvet-limit.desktop", false},
    {"share/icons/hicolor/16x16/apps/velvet-limit.png", false},
    {"share/icons/hicolor/256x256/apps/velvet-limit.png", false},
    {"share/icons/hicolor/scalable/apps/velvet-limit.svg", false},
    {"share/metainfo/org.example.velvet_limit.metainfo.xml", false},
    {"share/man/man6/velvet-limit.6.gz", false},
    {"share/doc/velvet-limit/copyright", false},
    {"share/doc/velvet-limit/changelog.gz", false},
};

// The desktop's icon sizes, each drawn from the one picture.
constexpr int ICON_SIZES[] = {16, 22, 24, 32, 48, 64, 128, 256};

std::string file_case_name(const ::testing::TestParamInfo<InstalledFile>& info) {
  return case_name(info.param.path);
}

// ---------------------------------------------------------------------------------------------
// cmake --install into a temporary prefix
// ---------------------------------------------------------------------------------------------
class Installed : public ::testing::Test {
 protected:
  // GoogleTest runs this once per suite, not once per test. InstalledFiles is a suite of its own
  // and inherits it, so the install is done anew there and the shared statics are set again.
  static void SetUpTestSuite() {
    root_ = fresh_folder("velvet_install_");
    prefix_ = root_ / "prefix";
    // --prefix overrides the prefix the build was configured with, so nothing lands in the
    // system's folders. The result is kept rather than checked here; SetUp reports it.
    install_ = run_command(std::string("'") + VELVET_CMAKE + "' --install '" + VELVET_BUILD_DIR +
                           "' --prefix " + quoted(prefix_));
  }
  static void TearDownTestSuite() { fs::remove_all(root_); }
  // A fatal failure in SetUp skips the test's body, so after a failed install the tests show the
  // installer's output instead of a string of missing files.
  void SetUp() override { ASSERT_EQ(install_.status, 0) << install_.output; }

  // These are static because GoogleTest makes a new fixture object for each test, while the
  // installed tree has to outlive them.
  static fs::path root_, prefix_;
  static CommandRun install_;
};
fs::path Installed::root_, Installed::prefix_;
CommandRun Installed::install_;

class InstalledFiles : public Installed, public ::testing::WithParamInterface<InstalledFile> {};

TEST_P(InstalledFiles, IsThereAndReadable) {
  const fs::path path = prefix_ / GetParam().path;
  // is_regular_file follows symbolic links, so a linked font passes while a dangling link fails.
  // The size and permissions below are those of the link's target too.
  ASSERT_TRUE(fs::is_regular_file(path)) << path << " (links must lead to a file)";
  EXPECT_GT(fs::file_size(path), 0u);
  // The bit for others is the one that counts, since a player is neither the owner nor in the
  // group of the installed files.
  const bool executable =
      (fs::status(path).permissions() & fs::perms::others_exec) != fs::perms::none;
  EXPECT_EQ(executable, GetParam().executable) << path;
}

INSTANTIATE_TEST_SUITE_P(Layout, InstalledFiles, ::testing::ValuesIn(INSTALLED_FILES),
                         file_case_name);

TEST_F(Installed, EveryDataFileOfTheGameIsInstalledUnchanged) {
  const fs::path installed = prefix_ / "share/games/velvet-limit/data";
  int files = 0;
  // The walk goes over the source folder, so a file missing from the install is noticed but an
  // extra installed one is not. The data folder has to stay flat: a subfolder would fail the
  // regular file check.
  for (const auto& entry : fs::directory_iterator(fs::path(VELVET_SOURCE_DIR) / "data")) {
    const fs::path copy = installed / entry.path().filename();
    ASSERT_TRUE(fs::is_regular_file(copy)) << copy;
    if (entry.path().extension() != ".ttf") {  // the fonts may be the system's own copies
      EXPECT_EQ(read_file(copy), read_file(entry.path())) << copy;
    }
    ++files;
  }
  // Without this, an almost empty source folder would let the loop pass having compared next to
  // nothing.
  EXPECT_GT(files, 10);
}

// The launcher from a folder without data/, with no display and no SDL drivers chosen: it must
// find the data, pick the dummy drivers, and the game must read every typed letter.
TEST_F(Installed, LauncherPlaysHandsFromAnotherFolderWithoutADisplay) {
  const fs::path elsewhere = root_ / "elsewhere";
  fs::create_directories(elsewhere);
  // This text becomes printf's format string inside single quotes, so it must hold no percent
  // sign, backslash or single quote. The newlines are already real ones. The three f lines match
  // the three folds counted below.
  const std::string letters = "f\nc\n  k\nf\nb\nf\n";
  // The pipeline's status is that of its last command, the game under timeout. A game that hangs
  // is ended after 120 seconds with status 124, so it fails the status check instead of blocking
  // the run.
  const CommandRun game =
      run_command("cd " + quoted(elsewhere) + " && printf '" + letters +
                  "' | env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u SDL_AUDIODRIVER "
                  "timeout 120 " +
                  quoted(prefix_ / "games/velvet-limit"));
  const std::string head = game.output.substr(0, 3000);
  EXPECT_EQ(game.status, 0) << head;

  EXPECT_EQ(count(game.output, "Config File loaded"), 1) << head;
  EXPECT_EQ(count(game.output, "Error loading config file"), 0);
  // The added newline lets an entry on the very first line count as well, since the searches below
  // want a newline before the keyword. That newline also keeps indented or commented-out entries
  // from counting.
  const std::string config = "\n" + read_file(fs::path(VELVET_SOURCE_DIR) / "data/config.txt");
  EXPECT_EQ(count(game.output, "Background found!"), count(config, "\nbackground "));
  EXPECT_EQ(count(game.output, "Cardset found!"), count(config, "\ncardset "));
  EXPECT_EQ(count(game.output, "Music found!"), count(config, "\nmusic "));
  EXPECT_EQ(count(game.output, "Can't load splash!"), 0);
  EXPECT_EQ(count(game.output, "Couldn't load Image"), 0);

  EXPECT_EQ(count(game.output, "Fold!!"), 3) << "every letter reaches the game";
  EXPECT_EQ(count(game.output, "Call!!"), 1);
  EXPECT_EQ(count(game.output, "Check!!"), 1);
  EXPECT_EQ(count(game.output, "Bet!!"), 1);
  EXPECT_GE(count(game.output, "----------FINISHED-----------"), 3);
  EXPECT_EQ(count(game.output, "Standard input has ended"), 1);
  EXPECT_TRUE(fs::is_empty(elsewhere)) << "the game writes nothing where it was started";
}

// Splits at the first equals sign, so a value may contain more of them. Lines without one, such as
// the group header, are skipped, and a repeated key keeps its last value. A missing file gives an
// empty map.
std::map<std::string, std::string> desktop_entry(const fs::path& path) {
  std::map<std::string, std::string> keys;
  std::istringstream lines(read_file(path));
  for (std::string line; std::getline(lines, line);) {
    const size_t is = line.find('=');
    if (is != std::string::npos) keys[line.substr(0, is)] = line.substr(is + 1);
  }
  return keys;
}

// A PNG's width and height from its header.
std::pair<int, int> png_size(const fs::path& path) {
  const std::string bytes = read_file(path);
  // Width and height end at byte 24, so anything shorter can't hold them. The {0, 0} returned here
  // equals none of the icon sizes, so a missing or foreign file fails the comparison.
  if (bytes.size() < 24 || bytes.compare(1, 3, "PNG") != 0) return {0, 0};
  const auto number = [&](size_t at) {
    int n = 0;
    // The numbers are stored with the highest byte first: 0, 0, 1, 0 gives 256. The cast matters
    // where char is signed, as the byte 128 of a 128 pixel icon would otherwise count as -128.
    for (size_t i = at; i < at + 4; ++i) n = n * 256 + static_cast<unsigned char>(bytes[i]);
    return n;
  };
  return {number(16), number(20)};
}

TEST_F(Installed, DesktopEntryStartsTheLauncherWithOurIcon) {
  auto entry = desktop_entry(prefix_ / "share/applications/velvet-limit.desktop");
  EXPECT_EQ(entry["Type"], "Application");
  EXPECT_EQ(entry["Terminal"], "false") << "the desktop entry starts the windowed game";
  EXPECT_NE(entry["Categories"].find("Game;"), std::string::npos);
  EXPECT_NE(entry["Categories"].find("CardGame;"), std::string::npos);
  // The whole Exec value is taken as a file name, so it has to be the bare command without
  // arguments. An absolute path would replace the prefix altogether, as the path operator drops
  // its left side then.
  const fs::path launcher = prefix_ / "games" / entry["Exec"];
  EXPECT_TRUE(fs::is_regular_file(launcher)) << "Exec=" << entry["Exec"];
  EXPECT_FALSE(fs::exists(prefix_ / "bin")) << "a games package has nothing in bin/";
  for (int size : ICON_SIZES) {
    const std::string folder = std::to_string(size) + "x" + std::to_string(size);
    const fs::path icon =
        prefix_ / "share/icons/hicolor" / folder / "apps" / (entry["Icon"] + ".png");
    EXPECT_EQ(png_size(icon), std::make_pair(size, size)) << icon;
  }
}

TEST_F(Installed, ManPageRendersWithoutWarningsAndHasItsSections) {
  const std::string page = quoted(prefix_ / "share/man/man6/velvet-limit.6.gz");
  // -z suppresses the formatted page and -ww turns on all warnings, so a clean page leaves the
  // output empty.
  const CommandRun lint = run_command("gzip -dc " + page + " | groff -man -Tutf8 -ww -z");
  EXPECT_EQ(lint.status, 0);
  EXPECT_EQ(lint.output, "");
  const CommandRun source = run_command("gzip -dc " + page);
  // This bars the at sign from the whole page, so an e-mail address in the man page would fail
  // here as well.
  EXPECT_EQ(source.output.find('@'), std::string::npos) << "a placeholder was not filled in";
  for (const char* section : {"NAME", "SYNOPSIS", "DESCRIPTION", "FILES", "EXIT STATUS"}) {
    EXPECT_NE(source.output.find(std::string(".SH ") + section), std::string::npos) << section;
  }
}

// The man page is made from the help: every option, desktop key, file and exit status that
// --help names is there, in roff.
TEST_F(Installed, ManPageHoldsEveryEntryOfTheHelp) {
  const std::string page =
      run_command("gzip -dc " + quoted(prefix_ / "share/man/man6/velvet-limit.6.gz")).output;
  std::istringstream help(read_file(fs::path(VELVET_SOURCE_DIR) / "packaging/help.txt"));
  int entries = 0;
  for (std::string line; std::getline(help, line);) {
    // An entry is indented by exactly two blanks. Deeper lines continue the entry above, and lines
    // with less indent are headings or prose.
    if (line.rfind("  ", 0) != 0 || line.rfind("   ", 0) == 0) continue;
    // The term ends at the next double blank. In "  --stats  Show" that is at 9, so 9 - 2 = 7
    // characters give "--stats". Without a double blank the length is huge and substr takes the
    // rest of the line.
    std::string term = line.substr(2, line.find("  ", 2) - 2);
    std::string roff;
    for (char c : term) roff += c == '-' ? std::string("\\-") : std::string(1, c);
    // Looking for the first word alone leaves the page free to put markup between a term and its
    // argument.
    const std::string first_word = roff.substr(0, roff.find(' '));
    EXPECT_NE(page.find(first_word), std::string::npos) << term;
    ++entries;
    // A term standing alone is one word: a blank in it is text run in after a single blank.
    if (line.find("  ", 2) == std::string::npos) {
      EXPECT_EQ(term.find(' '), std::string::npos)
          << "the help's term runs into its text: " << term;
      continue;
    }
    const size_t text_at = line.find_first_not_of(' ', line.find("  ", 2));
    if (text_at == std::string::npos) continue;
    std::string text;
    // The first 20 characters identify the text, so the page may break the line differently after
    // them. They are cut before the hyphens are escaped, which can make the search text longer.
    for (char c : line.substr(text_at, 20))
      text += c == '-' ? std::string("\\-") : std::string(1, c);
    // The entry's text starts a line of its own, right under its term's tag: a term of one
    // letter ("b", "n", "0") once swallowed its text into the tag.
    bool under_its_tag = false;
    // The same words may start lines in several places, so the search goes on until one of them
    // lies under the right tag.
    for (size_t at = page.find("\n" + text); at != std::string::npos && !under_its_tag;
         at = page.find("\n" + text, at + 1)) {
      // Here at is the newline that ends the tag's line, so the search starts one before it to
      // find where that line begins. With no earlier newline, npos + 1 wraps to 0, the start of
      // the page.
      const size_t tag_at = page.rfind('\n', at - 1) + 1;
      const std::string tag = page.substr(tag_at, at - tag_at);
      under_its_tag = (tag.rfind(".B", 0) == 0 || tag.rfind(".I", 0) == 0) &&
                      tag.find(first_word) != std::string::npos;
    }
    EXPECT_TRUE(under_its_tag) << term << ": no line under its tag starts with \"" << text << '"';
  }
  // If the help's indentation changed, the loop would skip all its lines and pass; this minimum
  // catches that.
  EXPECT_GE(entries, 25) << "the help's entries were not found";
  for (const char* part : {"\\-\\-table", "\\-\\-stats", "\\-\\-continue", "\\-\\-replay", ".B Esc",
                           ".B 130", ".B 143", "XDG_STATE_HOME/velvet\\-limit/"})
    EXPECT_NE(page.find(part), std::string::npos) << part;
  EXPECT_EQ(page.find(".B Enter\nSTART"), std::string::npos) << "Enter is not START on the desktop";
}

// ---------------------------------------------------------------------------------------------
// cpack -G DEB into a temporary folder
// ---------------------------------------------------------------------------------------------
class Package : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    root_ = fresh_folder("velvet_package_");
    pack_ = run_command("cd " + quoted(root_) + " && '" + VELVET_CPACK + "' -G DEB -B " +
                        quoted(root_) + " --config '" + VELVET_BUILD_DIR + "/CPackConfig.cmake'");
    // The walk does not descend into subfolders, so just a package at the top of the folder is
    // picked up, not cpack's working files below it.
    for (const auto& entry : fs::directory_iterator(root_)) {
      if (entry.path().extension() == ".deb") deb_ = entry.path();
    }
    if (deb_.empty()) return;
    contents_ = run_command("dpkg-deb -c " + quoted(deb_)).output;
    info_ = run_command("dpkg-deb -I " + quoted(deb_)).output;
  }
  static void TearDownTestSuite() { fs::remove_all(root_); }
  void SetUp() override { ASSERT_FALSE(deb_.empty()) << pack_.output; }

  // The line of the package's file list for this path under /usr, or "".
  static std::string listed(const std::string& path) {
    std::istringstream lines(contents_);
    for (std::string line; std::getline(lines, line);) {
      const std::string name = " ./usr/" + path;
      const size_t at = line.find(name);
      // The path must end the line or be followed by a link's arrow. Otherwise
      // "games/velvet-limit" would also match a longer name that begins the same way.
      if (at != std::string::npos &&
          (at + name.size() == line.size() || line.compare(at + name.size(), 4, " -> ") == 0))
        return line;
    }
    return "";
  }

  static fs::path root_, deb_;
  static CommandRun pack_;
  static std::string contents_, info_;
};
fs::path Package::root_, Package::deb_;
CommandRun Package::pack_;
std::string Package::contents_, Package::info_;

class PackagedFiles : public Package, public ::testing::WithParamInterface<InstalledFile> {};

TEST_P(PackagedFiles, AreInThePackageUnderUsr) {
  const std::string line = listed(GetParam().path);
  ASSERT_NE(line, "") << contents_;
  if (line[0] != 'l') {  // a link's own bits say nothing
    // The listing opens with ten mode characters, as in "-rwxr-xr-x"; index 9 is the execute bit
    // for others, the same bit the install test looks at.
    EXPECT_EQ(line[9] == 'x', GetParam().executable) << line;
  }
}

INSTANTIATE_TEST_SUITE_P(Layout, PackagedFiles, ::testing::ValuesIn(INSTALLED_FILES),
                         file_case_name);

TEST_F(Package, IsAGamesPackageNamedForApt) {
  EXPECT_EQ(deb_.filename().string().rfind("velvet-limit_", 0), 0u) << deb_;
  // dpkg-deb indents the control fields by one blank. Matching that blank and the closing newline
  // compares the whole line, so a package named "velvet-limit-data" would not pass.
  EXPECT_NE(info_.find(" Package: velvet-limit\n"), std::string::npos) << info_;
  EXPECT_NE(info_.find(" Section: games\n"), std::string::npos) << info_;
  EXPECT_NE(info_.find(" Maintainer: Velvet Limit developers <velvet-limit@example.org>\n"),
            std::string::npos)
      << info_;
  EXPECT_EQ(listed("bin/velvet-limit"), "") << "the command is in /usr/games only";
}

TEST_F(Package, DependsOnTheSdlRuntimeLibraries) {
  const size_t at = info_.find(" Depends: ");
  ASSERT_NE(at, std::string::npos) << info_;
  const std::string depends = info_.substr(at, info_.find('\n', at) - at) + ",";
  for (const char* package :
       {"libsdl1.2debian", "libsdl-image1.2", "libsdl-ttf2.0-0", "libsdl-mixer1.2"}) {
    // The blank in front keeps a name from matching inside a longer one, and holds for the first
    // dependency too, as one follows the colon. The end stays open because a version condition may
    // follow.
    EXPECT_NE(depends.find(std::string(" ") + package), std::string::npos) << depends;
  }
  const bool fonts_needed = VELVET_SYSTEM_FONTS;
  // Checked both ways: the font package must be a dependency when the build uses the system's
  // fonts, and must not be one when it ships its own.
  EXPECT_EQ(depends.find(" fonts-freefont-ttf") != std::string::npos, fonts_needed) << depends;
}

TEST_F(Package, FontsAreShippedOrLinkedToTheDebianPackage) {
  for (const char* font : {"FreeSansBold.ttf", "FreeSansOblique.ttf"}) {
    const std::string line = listed(std::string("share/games/velvet-limit/data/") + font);
    // Relative, as Debian wants links within /usr.
    const std::string system_copy = std::string(" -> ../../../fonts/truetype/freefont/") + font;
    // The link lies in /usr/share/games/velvet-limit/data, so three steps up lead to /usr/share
    // and the target is /usr/share/fonts/truetype/freefont. Moving the data folder to another
    // depth changes the number of steps.
    if (VELVET_SYSTEM_FONTS) {
      EXPECT_NE(line.find(system_copy), std::string::npos) << line;
    } else {
      // A dash marks a regular file. A font missing from the list gives an empty line, whose first
      // character reads as a null, so that fails too.
      EXPECT_EQ(line[0], '-') << line;
    }
  }
}

}  // namespace
