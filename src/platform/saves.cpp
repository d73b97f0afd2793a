// SPDX-License-Identifier: GPL-3.0-or-later
// Where the player's games are kept.
#include "platform/saves.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>

#include "platform/platform.h"
#include "platform/seams.h"

namespace {

// Makes `path` and every missing parent; true when it is a folder afterwards.
bool make_folders(const std::string& path) {
  for (size_t at = 1; at <= path.size(); ++at) {
    if (at < path.size() && path[at] != '/') continue;
    const std::string part = path.substr(0, at);
    if (mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) return false;
  }
  struct stat info {};
  return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// The folder the program file lies in ("." when it cannot be told).
std::string program_folder() {
  char path[4096];
  const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
  if (length <= 0) return ".";
  path[length] = '\0';
  char* slash = std::strrchr(path, '/');
  if (!slash || slash == path) return ".";
  *slash = '\0';
  return path;
}

// An XDG base directory variable when it is set to an absolute path (a relative one counts as
// unset, as the base directories have it).
const char* xdg_home(const char* variable) {
  const char* value = std::getenv(variable);
  return value && value[0] == '/' ? value : nullptr;
}

const char* xdg_data_home() {
  return xdg_home("XDG_DATA_HOME");
}

// The game's folder in the base directory `variable`, or in `fallback` under the home folder
// when it is unset; empty without either.
std::string desktop_folder(const char* variable = "XDG_DATA_HOME",
                           const char* fallback = "/.local/share") {
  if (const char* base = xdg_home(variable)) return std::string(base) + "/velvet-limit";
  const char* home = std::getenv("HOME");
  if (!home || !*home) return "";
  return std::string(home) + fallback + "/velvet-limit";
}

}  // namespace

std::string saves_folder() {
  std::string folder;
  if (is_web_page())
    folder = "/saves";
  else if (is_handheld() && !xdg_data_home())
    folder = program_folder() + "/saves";
  else
    folder = desktop_folder();
  if (folder.empty() || !make_folders(folder)) return "";
  return folder;
}

std::string state_folder() {
  if (is_web_page() || (is_handheld() && !xdg_home("XDG_STATE_HOME"))) return saves_folder();
  const std::string folder = desktop_folder("XDG_STATE_HOME", "/.local/state");
  if (folder.empty() || !make_folders(folder)) return "";
  return folder;
}

std::string user_config_file() {
  if (is_web_page() || (is_handheld() && !xdg_home("XDG_CONFIG_HOME"))) return "";
  const std::string folder = desktop_folder("XDG_CONFIG_HOME", "/.config");
  return folder.empty() ? "" : folder + "/config.txt";
}

int game_number_of(const char* name, size_t* used) {
  if (std::strncmp(name, "game-", 5) != 0) return 0;
  size_t at = 5;
  long long number = 0;
  while (name[at] >= '0' && name[at] <= '9') {
    if (number <= LARGEST_GAME_NUMBER) number = number * 10 + (name[at] - '0');
    ++at;
  }
  if (at - 5 < 6 || number == 0) return 0;
  if (used) *used = at;
  return number > LARGEST_GAME_NUMBER ? -1 : static_cast<int>(number);
}

namespace {

bool all_digits(const std::string& text) {
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Whether `rest`, what follows "game-N" in a name, is one the game gives its files (GameFile).
bool own_suffix(std::string rest) {
  const size_t fresh = rest.rfind(".new-");
  if (fresh != std::string::npos && all_digits(rest.substr(fresh + 5))) rest.resize(fresh);
  if (rest == ".journal" || rest == ".journal.damaged" || rest == ".hands.txt" ||
      rest == ".numbers.txt" || rest == ".log")
    return true;
  const std::string damaged = ".journal.damaged-";
  return rest.compare(0, damaged.size(), damaged) == 0 && all_digits(rest.substr(damaged.size()));
}

}  // namespace

std::vector<GameFile> game_files(const std::string& folder) {
  std::vector<GameFile> files;
  DIR* dir = opendir(folder.c_str());
  if (!dir) return files;
  while (const dirent* entry = readdir(dir)) {
    size_t used = 0;
    const int number = game_number_of(entry->d_name, &used);
    if (number == 0) continue;
    GameFile file{entry->d_name, number, "", false};
    if (number > 0) {
      file.suffix = file.name.substr(used);
      file.own = file.name.compare(0, used, game_file("", number, "").substr(1)) == 0 &&
                 own_suffix(file.suffix);
    }
    files.push_back(std::move(file));
  }
  closedir(dir);
  return files;
}

std::vector<int> game_numbers_with(const std::vector<GameFile>& files, const char* suffix) {
  std::vector<int> numbers;
  for (const GameFile& file : files)
    if (file.own && file.suffix == suffix) numbers.push_back(file.number);
  // Newest first. (Sorted up and turned round: the C++ library has the sort of ints up built,
  // and the page's code is fetched before its first frame.)
  std::sort(numbers.begin(), numbers.end());
  std::reverse(numbers.begin(), numbers.end());
  numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
  return numbers;
}

int next_game_number(const std::string& folder) {
  int highest = 0;
  for (const GameFile& file : game_files(folder)) {
    if (file.number < 0) {
      std::cerr << "velvet-limit: " << folder << "/" << file.name << " carries a game number past "
                << LARGEST_GAME_NUMBER << ": it is not a file of this game and is left alone\n";
    } else if (file.number > highest) {
      highest = file.number;
    }
  }
  return highest >= LARGEST_GAME_NUMBER ? 0 : highest + 1;
}

std::string game_file(const std::string& folder, int number, const char* suffix) {
  char name[32];
  std::snprintf(name, sizeof name, "game-%06d", number);
  return folder + "/" + name + suffix;
}

#ifdef __EMSCRIPTEN__
// The page's claim on the game file open as `file` (web/post.js): 1 when this tab may write it.
EM_JS(int, page_claim, (int file),
      { return Module['claimGame'] ? Module['claimGame'](FS.getStream(file).path) : 1; });
#endif

namespace {

void saves_step(const char* step, const std::string& path) {
  if (seams && seams->before_saves_step) seams->before_saves_step(step, path);
}

// A file descriptor closed when it goes, unless it is let go.
struct Closing {
  int file;
  ~Closing() {
    if (file >= 0) ::close(file);
  }
  int let_go() {
    const int kept = file;
    file = -1;
    return kept;
  }
};

std::string reason(const char* what) {
  return std::string(what) + " (" + std::strerror(errno) + ")";
}

}  // namespace

bool write_all(int file, const std::string& text) {
  size_t done = 0;
  while (done < text.size()) {
    const ssize_t wrote = ::write(file, text.data() + done, text.size() - done);
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote <= 0) {
      if (wrote == 0) errno = ENOSPC;
      return false;
    }
    done += static_cast<size_t>(wrote);
  }
  return true;
}

namespace {

// Syncs the folder `path` lies in, so that a rename in it lasts.
void sync_folder_of(const std::string& path) {
  saves_step("sync folder", path);
#ifndef __EMSCRIPTEN__
  const size_t slash = path.rfind('/');
  const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash ? slash : 1);
  const Closing dir{::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
  if (dir.file >= 0) fsync(dir.file);
#endif
}

}  // namespace

int open_saves_file(const std::string& path, int flags, std::string& why, bool follow) {
  const int file =
      ::open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC | (follow ? 0 : O_NOFOLLOW), 0600);
  if (file < 0) {
    why = errno == ELOOP ? std::string("is a symbolic link, which the game never follows")
                         : reason("cannot be opened");
    return -1;
  }
  struct stat info {};
  if (fstat(file, &info) != 0 || !S_ISREG(info.st_mode)) {
    why = "is not a regular file (a FIFO, a device or a folder is never opened)";
    ::close(file);
    return -1;
  }
  // A regular file never blocks; the writes after this wait as they always do.
  fcntl(file, F_SETFL, fcntl(file, F_GETFL) & ~O_NONBLOCK);
  return file;
}

bool read_saves_file(int file, std::string& text, std::string& why) {
  text.clear();
  char buffer[65536];
  for (;;) {
    const ssize_t got = ::read(file, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      why = reason("cannot be read");
      return false;
    }
    if (got == 0) return true;
    if (static_cast<long long>(text.size()) + got > LONGEST_SAVES_FILE) {
      why = "is larger than " + std::to_string(LONGEST_SAVES_FILE >> 20) +
            " MiB, more than any file the game makes";
      return false;
    }
    text.append(buffer, static_cast<size_t>(got));
  }
}

bool read_saves_file(const std::string& path, std::string& text, std::string& why, bool follow) {
  const int file = open_saves_file(path, O_RDONLY, why, follow);
  if (file < 0) return false;
  const bool read = read_saves_file(file, text, why);
  ::close(file);
  return read;
}

bool rewrite_whole(const std::string& path, const std::string& text, std::string& why, int* kept) {
  // The new file's name is this process's own, so two instances never write one new file.
  const std::string fresh = path + ".new-" + std::to_string(getpid());
  unlink(fresh.c_str());  // left by a stop of an earlier process with this number
  saves_step("open", path);
  Closing file{::open(fresh.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600)};
  if (file.file < 0) {
    why = reason("cannot be written anew");
    return false;
  }
  const auto fail = [&](const char* what) {
    why = reason(what);
    unlink(fresh.c_str());
    return false;
  };
  saves_step("write", path);
  if (!write_all(file.file, text)) return fail("cannot be written anew");
  saves_step("sync", path);
#ifndef __EMSCRIPTEN__
  // (The page's fsync waits for the browser's storage, which this cannot: keep_written below.)
  if (fsync(file.file) != 0 && errno != EINVAL && errno != EROFS)
    return fail("cannot be written anew");
#endif
  if (kept) lock_game_file(file.file);
  saves_step("rename", path);
  if (std::rename(fresh.c_str(), path.c_str()) != 0) return fail("cannot be replaced");
  sync_folder_of(path);
#ifdef __EMSCRIPTEN__
  keep_written(file.file);
#endif
  if (kept) *kept = file.let_go();
  return true;
}

bool lock_game_file(int file) {
#ifdef __EMSCRIPTEN__
  // The page's tabs share one storage but no locks: the page's script keeps their claims
  // (web/post.js).
  return page_claim(file) != 0;
#endif
  while (flock(file, LOCK_EX | LOCK_NB) != 0) {
    if (errno == EINTR) continue;
    // Where the file system has no locks there is nothing to hold, and nothing to wait for.
    return errno != EWOULDBLOCK;
  }
  return true;
}

void keep_written(int file) {
#ifdef __EMSCRIPTEN__
  // The page's fsync waits for the browser's storage, which a wait inside the journal's writer
  // cannot do; the page's script copies /saves there instead (web/post.js).
  (void)file;
  EM_ASM({
    if (Module['keepSaves']) Module['keepSaves']();
  });
#else
  fsync(file);
#endif
}
