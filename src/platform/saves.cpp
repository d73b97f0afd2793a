// SPDX-License-Identifier: GPL-3.0-or-later
// Where the player's games are kept.
#include "platform/saves.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/platform.h"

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
  if (web_page)
    folder = "/saves";
  else if (handheld && !xdg_data_home())
    folder = program_folder() + "/saves";
  else
    folder = desktop_folder();
  if (folder.empty() || !make_folders(folder)) return "";
  return folder;
}

std::string state_folder() {
  if (web_page || (handheld && !xdg_home("XDG_STATE_HOME"))) return saves_folder();
  const std::string folder = desktop_folder("XDG_STATE_HOME", "/.local/state");
  if (folder.empty() || !make_folders(folder)) return "";
  return folder;
}

std::string user_config_file() {
  if (web_page || (handheld && !xdg_home("XDG_CONFIG_HOME"))) return "";
  const std::string folder = desktop_folder("XDG_CONFIG_HOME", "/.config");
  return folder.empty() ? "" : folder + "/config.txt";
}

int next_game_number(const std::string& folder) {
  int highest = 0;
  DIR* dir = opendir(folder.c_str());
  if (!dir) return 1;
  while (const dirent* entry = readdir(dir)) {
    int number = 0, used = 0;
    if (std::sscanf(entry->d_name, "game-%d%n", &number, &used) == 1 && used > 5 &&
        number > highest)
      highest = number;
  }
  closedir(dir);
  return highest + 1;
}

std::string game_file(const std::string& folder, int number, const char* suffix) {
  char name[32];
  std::snprintf(name, sizeof name, "game-%06d", number);
  return folder + "/" + name + suffix;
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
