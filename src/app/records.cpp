// SPDX-License-Identifier: GPL-3.0-or-later
// The hand history of the game being played, kept in the saves folder.
#include "app/records.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <sstream>
#include <string>

#include "log/log.h"
#include "platform/platform.h"
#include "screens/numbers_view.h"

#include "platform/saves.h"
#include "table/table.h"

FileOnFirstWrite::~FileOnFirstWrite() {
  if (file_ && std::fclose(file_) != 0) fail(std::strerror(errno));
}

void FileOnFirstWrite::fail(const std::string& why) {
  if (failed_) return;
  failed_ = true;
  std::cerr << "velvet-limit: " << path_ << " cannot be written (" << why << "): " << what_
            << " is not being kept (play goes on)\n";
}

bool FileOnFirstWrite::open() {
  if (!file_ && !failed_ && !path_.empty()) {
    std::string why;
    const int file = open_saves_file(path_, O_WRONLY | O_CREAT | O_APPEND, why);
    file_ = file < 0 ? nullptr : fdopen(file, "a");
    if (!file_) {
      if (file >= 0) ::close(file);
      fail(why.empty() ? std::strerror(errno) : why);  // tried once: nothing more is written
    }
  }
  return file_ != nullptr;
}

FileOnFirstWrite::int_type FileOnFirstWrite::overflow(int_type c) {
  if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
  if (!open()) return traits_type::eof();
  if (std::fputc(c, file_) == EOF) {
    fail(std::strerror(errno));
    return traits_type::eof();
  }
  return c;
}

std::streamsize FileOnFirstWrite::xsputn(const char* text, std::streamsize n) {
  if (!open()) return 0;
  const size_t wrote = std::fwrite(text, 1, static_cast<size_t>(n), file_);
  if (wrote < static_cast<size_t>(n)) fail(std::strerror(errno));
  return static_cast<std::streamsize>(wrote);
}

int FileOnFirstWrite::sync() {
  if (!file_ || std::fflush(file_) == 0) return 0;
  fail(std::strerror(errno));
  return -1;
}

std::string read_kept(const std::string& path) {
  std::string text, why;
  if (!read_saves_file(path, text, why) && errno != ENOENT)
    std::cerr << "velvet-limit: " << path << " " << why << ": it is not read\n";
  return text;
}

namespace {

constexpr const char* HANDS_SUFFIX = ".hands.txt";
constexpr const char* NUMBERS_SUFFIX = ".numbers.txt";

std::string file_of(const std::string& folder, int game_number, const char* suffix) {
  return folder.empty() ? "" : game_file(folder, game_number, suffix);
}

}  // namespace

KeptHands::KeptHands(Table& table, const std::string& folder, int game_number)
    : table_(table),
      file_buffer_(file_of(folder, game_number, HANDS_SUFFIX), "the game's hand history"),
      numbers_buffer_(file_of(folder, game_number, NUMBERS_SUFFIX), "the game's numbers"),
      counter_(game_number, folder.empty() ? nullptr : &numbers_file_) {
  // The numbers count every game, kept or not (the end of a game shows them).
  table_.listeners.push_back(&counter_);
  if (folder.empty()) return;
  std::istringstream kept(read_kept(game_file(folder, game_number, HANDS_SUFFIX)));
  const long long written = last_hand_number(kept);
  history_ = std::make_unique<HandHistory>(file_, game_number, local_time_now);
  history_->written_through(written);
  table_.listeners.push_back(history_.get());
  // A broken line in the numbers file (a stop or a full disk cut it) would hide every hand
  // written after it: the file goes, and the whole game is counted again as it is played on
  // from its journal. Nothing is lost, so nothing is said.
  const std::string path = game_file(folder, game_number, NUMBERS_SUFFIX);
  std::istringstream counted(read_kept(path));
  long long last = last_counted_hand(counted);
  if (!counted.fail()) {  // the reading stopped at a line, not at the end
    unlink(path.c_str());
    last = 0;
  }
  counter_.written_through(last);
}

KeptHands::~KeptHands() {
  auto& listeners = table_.listeners;
  for (TableEvents* mine :
       {static_cast<TableEvents*>(history_.get()), static_cast<TableEvents*>(&counter_)})
    listeners.erase(std::remove(listeners.begin(), listeners.end(), mine), listeners.end());
}

namespace {

GameNumbers numbers_of(const std::vector<GameNumbers>& games, int game_number) {
  for (const GameNumbers& game : games)
    if (game.game == game_number) return game;
  GameNumbers none;
  none.game = game_number;
  return none;
}

}  // namespace

std::vector<GameNumbers> keep_numbers(const std::string& folder) {
  std::vector<GameNumbers> games;
  if (folder.empty()) return games;
  std::vector<int> kept = game_numbers_with(game_files(folder), NUMBERS_SUFFIX);
  std::reverse(kept.begin(), kept.end());  // lowest first
  for (const int number : kept) {
    const std::string numbers_path = game_file(folder, number, NUMBERS_SUFFIX);
    std::istringstream file(read_kept(numbers_path));
    games.push_back(read_game_numbers(file, number));
    // Read to its end, the stream is left failed; stopped at a line, that line's hands and the
    // later ones are not counted, and the player is told why.
    if (file.fail()) continue;
    const long long last = games.back().last_hand;
    std::cerr << "velvet-limit: " << numbers_path << ": "
              << (last > 0 ? "the line after hand " + std::to_string(last) : "its first line")
              << " cannot be read (cut short, or a figure out of its range): the hands from it on"
                 " are not counted\n";
  }
  const std::string path = folder + "/stats.json";
  std::string why;
  if (!rewrite_whole(path, numbers_json(games), why))
    std::cerr << "velvet-limit: " << path << " " << why
              << ": the numbers are not kept (play goes on)\n";
  return games;
}

void numbers_after_game(const Display& display, const std::string& folder, int game_number,
                        bool shown) {
  const std::vector<GameNumbers> games = keep_numbers(folder);
  if (!shown) return;
  const GameNumbers game = numbers_of(games, game_number), all = all_games(games);
  if (device().joystick_present) {
    show_numbers(display, game, all);
    return;
  }
  for (const std::string& line : numbers_lines(game, all)) log_line(line);
}

std::vector<std::string> numbers_text(const std::string& folder, int game_number) {
  const std::vector<GameNumbers> games = keep_numbers(folder);
  return numbers_lines(numbers_of(games, game_number), all_games(games));
}

extern "C" void velvet_count_numbers() {
  keep_numbers(saves_folder());
}

void show_kept_numbers(const Display& display) {
  const std::vector<GameNumbers> games = keep_numbers(saves_folder());
  const GameNumbers last = games.empty() ? GameNumbers() : games.back();
  show_numbers(display, last, all_games(games));
}
