// SPDX-License-Identifier: GPL-3.0-or-later
// The games kept in the saves folder.
#include "app/saved_games.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <functional>
#include <iostream>
#include <set>
#include <sstream>
#include <vector>

#include "platform/saves.h"

namespace {

bool exists(const std::string& path) {
  struct stat info {};
  // lstat looks at the name itself, so a link that points nowhere still counts as taken.
  return lstat(path.c_str(), &info) == 0;
}

// Whether another instance of the game holds the lock of the journal at `path`.
bool played_elsewhere(const std::string& path) {
  std::string why;
  // The probe closes its descriptor on return, which also drops a lock it just got. A journal that
  // cannot be opened counts as not played elsewhere.
  const HeldFile file(open_saves_file(path, O_RDONLY, why));
  return file.get() >= 0 && !lock_game_file(file.get());
}

}  // namespace

HeldFile& HeldFile::operator=(HeldFile&& other) noexcept {
  // release() empties the other holder before this one takes the descriptor, so exactly one of
  // them closes it.
  if (this != &other) reset(other.release());
  return *this;
}

int HeldFile::release() {
  const int file = file_;
  file_ = -1;
  return file;
}

// Closes what is held before taking the new descriptor, so `file` must not be the one already
// held.
void HeldFile::reset(int file) {
  if (file_ >= 0) ::close(file_);
  file_ = file;
}

void say_not_kept(const std::string& what) {
  std::cerr << "velvet-limit: " << what << ": this game is not being kept (play goes on)\n";
}

bool JournalFile::create(const std::string& path) {
  path_ = path;
  failed_ = false;
  // O_EXCL makes an existing name fail with EEXIST instead of opening another game's journal;
  // O_APPEND puts each write at the end.
  const int file =
      ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_APPEND, 0600);
  if (file < 0 && errno == EEXIST) return false;
  file_.reset(file);
  if (file < 0) {
    // True here means only that the name was not taken: failed() tells whether the journal is
    // really being kept.
    fail(std::strerror(errno));
    return true;
  }
  if (!lock_game_file(file)) {  // another instance found it at once: the name is theirs
    close();
    unlink(path.c_str());
    return false;
  }
  return true;
}

// Takes over the descriptor and its lock. An empty holder counts as a failure at once, so later
// appends return false.
void JournalFile::adopt(HeldFile file, const std::string& path) {
  path_ = path;
  failed_ = false;
  file_ = std::move(file);
  if (file_.get() < 0) fail("it is not open");
}

void JournalFile::fail(const std::string& why) {
  if (failed_) return;
  failed_ = true;
  say_not_kept(path_ + " cannot be written (" + why + ")");
  // Closing lets the lock go and leaves the descriptor at -1, which is how append and keep know to
  // do nothing from now on.
  close();
}

bool JournalFile::append(const std::string& line) {
  const int file = file_.get();
  if (file < 0) return false;
  if (write_all(file, line)) return true;
  fail(std::strerror(errno));
  return false;
}

void JournalFile::keep() {
  if (file_.get() >= 0) keep_written(file_.get());
}

namespace {

// The journal of game `number`, open and locked; false (said in one line when `say`) when
// another instance of the game plays it.
bool read_game(const std::string& folder, int number, LastGame& last, bool say) {
  // Also closes the journal `last` held before, since find_last_game passes the same object for
  // each number.
  last = LastGame{};
  last.number = number;
  last.path = game_file(folder, number, ".journal");
  std::string why;
  int file = open_saves_file(last.path, O_RDWR | O_APPEND, why);
  // A journal without write permission can still be read and reported on, though not added to.
  if (file < 0 && errno == EACCES) file = open_saves_file(last.path, O_RDONLY, why);
  if (file < 0) {
    last.readable = false;
    last.read.fault = why;
    // Unreadable still returns true, so find_last_game stops here with the reason and does not
    // fall back to an older game.
    return true;
  }
  last.file.reset(file);
  if (!lock_game_file(file)) {
    if (say)
      std::cerr << "velvet-limit: " << last.path
                << " is being played by another instance of the game: it is not offered\n";
    last = LastGame{};
    return false;
  }
  if (!read_saves_file(file, last.text, why)) {
    last.readable = false;
    last.read.fault = why;
    return true;
  }
  std::istringstream in(last.text);
  last.read = read_journal(in);
  return true;
}

}  // namespace

LastGame find_last_game(const std::string& folder) {
  LastGame last;
  // The numbers come highest first: with games 7, 6 and 5, and 7 locked elsewhere, the answer is
  // 6.
  for (const int number : game_numbers_with(game_files(folder), ".journal"))
    if (read_game(folder, number, last, false)) return last;
  return LastGame{};
}

std::vector<LastGame> find_unfinished_games(const std::string& folder) {
  std::vector<LastGame> games;
  for (const int number : game_numbers_with(game_files(folder), ".journal")) {
    LastGame game;
    // A game that cannot go on is dropped at the end of its turn, and its lock with it.
    if (read_game(folder, number, game, true) && can_go_on(game)) games.push_back(std::move(game));
  }
  return games;
}

bool can_go_on(const LastGame& last) {
  return last.number > 0 && last.readable && last.read.has_header &&
         last.read.end == JournalEnd::Open;
}

std::string mend_journal(LastGame& last, const std::string& sound, std::string& why) {
  std::string aside = last.path + ".damaged";
  // Tries .damaged, then .damaged-2, .damaged-3 and so on until a name is free.
  for (int n = 2; exists(aside); ++n) aside = last.path + ".damaged-" + std::to_string(n);
  int mended = -1;
  // The order matters: the journal is replaced only once the damaged text has been kept aside.
  if (!rewrite_whole(aside, last.text, why) || !rewrite_whole(last.path, sound, why, &mended))
    return "";
  // The old descriptor still refers to the replaced file, so lines added through it would not
  // reach the mended journal.
  last.file.reset(mended);
  last.text = sound;
  return aside;
}

void let_old_games_go(const std::string& folder) {
  const std::vector<GameFile> files = game_files(folder);
  std::set<int> numbers;
  for (const GameFile& file : files)
    if (file.own) numbers.insert(file.number);
  // Also keeps the step back from the end, below, inside the set.
  if (static_cast<int>(numbers.size()) <= GAMES_KEPT) return;
  // Counts games, not numbers: with games 1 to 23, nineteen steps down from 23 give 4, so 1, 2 and
  // 3 go.
  const int oldest_kept = *std::next(numbers.rbegin(), GAMES_KEPT - 1);
  // Asked once per game, through its journal, and the answer then covers all of that game's files.
  std::set<int> elsewhere;
  for (const int number : numbers)
    if (number < oldest_kept && played_elsewhere(game_file(folder, number, ".journal")))
      elsewhere.insert(number);
  for (const GameFile& file : files) {
    const std::string path = folder + "/" + file.name;
    struct stat info {};
    if (file.own && file.number < oldest_kept && !elsewhere.count(file.number) &&
        lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode))
      unlink(path.c_str());
  }
}

// Empties last.file: the local JournalFile owns the descriptor and closes it on return.
void mark_journal(LastGame& last, const char* end_text) {
  JournalFile file;
  file.adopt(std::move(last.file), last.path);
  JournalWriter(&file, JournalSigner(last.read.last_check)).write_text(end_text);
}

void mark_journal(const std::string& path, const JournalRead& read, const char* end_text) {
  LastGame game;
  game.path = path;
  game.read = read;
  std::string why;
  // Only the path, the reading and the file are filled in, as the other mark_journal uses nothing
  // else.
  game.file.reset(open_saves_file(path, O_WRONLY | O_APPEND, why));
  if (game.file.get() < 0) return say_not_kept(path + " " + why);
  lock_game_file(game.file.get());
  mark_journal(game, end_text);
}
