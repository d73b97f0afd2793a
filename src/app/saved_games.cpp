// SPDX-License-Identifier: GPL-3.0-or-later
// The games kept in the saves folder.
#include "app/saved_games.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <set>
#include <vector>

#include "platform/saves.h"

namespace {

// The number N of a file "game-N..." (0: not a game's file).
int number_of(const char* name) {
  int number = 0, used = 0;
  if (std::sscanf(name, "game-%d%n", &number, &used) != 1 || used < 6 || number <= 0) return 0;
  return number;
}

std::vector<std::string> folder_names(const std::string& folder) {
  std::vector<std::string> names;
  DIR* dir = opendir(folder.c_str());
  if (!dir) return names;
  while (const dirent* entry = readdir(dir)) names.push_back(entry->d_name);
  closedir(dir);
  return names;
}

bool exists(const std::string& path) {
  struct stat info {};
  return lstat(path.c_str(), &info) == 0;
}

}  // namespace

void say_not_kept(const std::string& what) {
  std::cerr << "velvet-limit: " << what << ": this game is not being kept (play goes on)\n";
}

JournalFile::~JournalFile() {
  close();
}

void JournalFile::open(const std::string& path, bool append) {
  close();
  path_ = path;
  failed_ = false;
  file_ =
      ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | (append ? O_APPEND : O_TRUNC), 0600);
  if (file_ < 0) fail(std::strerror(errno));
}

void JournalFile::fail(const std::string& why) {
  if (failed_) return;
  failed_ = true;
  say_not_kept(path_ + " cannot be written (" + why + ")");
  close();
}

void JournalFile::write(const std::string& line) {
  if (file_ < 0) return;
  size_t done = 0;
  while (done < line.size()) {
    const ssize_t wrote = ::write(file_, line.data() + done, line.size() - done);
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote <= 0) return fail(wrote < 0 ? std::strerror(errno) : "nothing written");
    done += static_cast<size_t>(wrote);
  }
  keep_written(file_);
}

void JournalFile::close() {
  if (file_ >= 0) ::close(file_);
  file_ = -1;
}

namespace {

// The numbers of the journals in `folder`, highest first.
std::vector<int> journal_numbers(const std::string& folder) {
  std::vector<int> numbers;
  for (const std::string& name : folder_names(folder)) {
    const int number = number_of(name.c_str());
    if (number > 0 && name == game_file("", number, ".journal").substr(1))
      numbers.push_back(number);
  }
  std::sort(numbers.rbegin(), numbers.rend());
  return numbers;
}

LastGame read_game(const std::string& folder, int number) {
  LastGame last;
  last.number = number;
  last.path = game_file(folder, last.number, ".journal");
  std::ifstream in(last.path, std::ios::binary);
  if (!in) {
    last.readable = false;
    last.read.fault = std::string("cannot be opened (") + std::strerror(errno) + ")";
    return last;
  }
  last.read = read_journal(in);
  if (in.bad()) last.readable = false;
  return last;
}

}  // namespace

LastGame find_last_game(const std::string& folder) {
  const std::vector<int> numbers = journal_numbers(folder);
  if (numbers.empty()) return LastGame{};
  return read_game(folder, numbers.front());
}

std::vector<LastGame> find_unfinished_games(const std::string& folder) {
  std::vector<LastGame> games;
  for (const int number : journal_numbers(folder)) {
    LastGame game = read_game(folder, number);
    if (can_go_on(game)) games.push_back(std::move(game));
  }
  return games;
}

bool can_go_on(const LastGame& last) {
  return last.number > 0 && last.readable && last.read.has_header &&
         last.read.end == JournalEnd::Open;
}

std::string set_aside(const std::string& path) {
  std::string aside = path + ".damaged";
  for (int n = 2; exists(aside); ++n) aside = path + ".damaged-" + std::to_string(n);
  if (std::rename(path.c_str(), aside.c_str()) != 0) return "";
  return aside;
}

void let_old_games_go(const std::string& folder) {
  const std::vector<std::string> names = folder_names(folder);
  std::set<int> numbers;
  for (const std::string& name : names)
    if (const int number = number_of(name.c_str())) numbers.insert(number);
  if (static_cast<int>(numbers.size()) <= GAMES_KEPT) return;
  const int oldest_kept = *std::next(numbers.rbegin(), GAMES_KEPT - 1);
  for (const std::string& name : names) {
    const int number = number_of(name.c_str());
    if (number > 0 && number < oldest_kept) std::remove((folder + "/" + name).c_str());
  }
}

void mark_journal(const std::string& path, const JournalRead& read, const char* end_text) {
  JournalFile file;
  file.open(path, true);
  file.write(JournalSigner(read.last_check).sign(end_text));
}
