// SPDX-License-Identifier: GPL-3.0-or-later
// The hand history of the game being played, kept in the saves folder.
#include "app/records.h"

#include <dirent.h>

#include <algorithm>
#include <cstdio>

#include "gfx/numbers_view.h"
#include "log/log.h"
#include "platform/platform.h"

#include "platform/saves.h"
#include "table/table.h"

FileOnFirstWrite::~FileOnFirstWrite() {
  if (file_) std::fclose(file_);
}

bool FileOnFirstWrite::open() {
  if (!file_ && !path_.empty()) {
    file_ = std::fopen(path_.c_str(), "a");
    if (!file_) path_.clear();  // tried once: nothing more is written
  }
  return file_ != nullptr;
}

FileOnFirstWrite::int_type FileOnFirstWrite::overflow(int_type c) {
  if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
  if (!open() || std::fputc(c, file_) == EOF) return traits_type::eof();
  return c;
}

std::streamsize FileOnFirstWrite::xsputn(const char* text, std::streamsize n) {
  if (!open()) return 0;
  return static_cast<std::streamsize>(std::fwrite(text, 1, static_cast<size_t>(n), file_));
}

int FileOnFirstWrite::sync() {
  return file_ && std::fflush(file_) != 0 ? -1 : 0;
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
      file_buffer_(file_of(folder, game_number, HANDS_SUFFIX)),
      numbers_buffer_(file_of(folder, game_number, NUMBERS_SUFFIX)),
      counter_(game_number, folder.empty() ? nullptr : &numbers_file_) {
  // The numbers count every game, kept or not (the end of a game shows them).
  table_.listeners.push_back(&counter_);
  if (folder.empty()) return;
  std::ifstream kept(game_file(folder, game_number, HANDS_SUFFIX));
  const long long written = last_hand_number(kept);
  history_ = std::make_unique<HandHistory>(file_, game_number, local_time_now);
  history_->written_through(written);
  table_.listeners.push_back(history_.get());
  std::ifstream counted(game_file(folder, game_number, NUMBERS_SUFFIX));
  counter_.written_through(last_counted_hand(counted));
}

KeptHands::~KeptHands() {
  auto& listeners = table_.listeners;
  for (TableEvents* mine :
       {static_cast<TableEvents*>(history_.get()), static_cast<TableEvents*>(&counter_)})
    listeners.erase(std::remove(listeners.begin(), listeners.end(), mine), listeners.end());
}

namespace {

// The game numbers of the numbers files in `folder`, lowest first.
std::vector<int> kept_games(const std::string& folder) {
  std::vector<int> numbers;
  DIR* dir = opendir(folder.c_str());
  if (!dir) return numbers;
  while (const dirent* entry = readdir(dir)) {
    int number = 0, used = 0;
    const std::string name = entry->d_name;
    if (std::sscanf(name.c_str(), "game-%d%n", &number, &used) == 1 &&
        name.substr(static_cast<size_t>(used)) == NUMBERS_SUFFIX)
      numbers.push_back(number);
  }
  closedir(dir);
  std::sort(numbers.begin(), numbers.end());
  return numbers;
}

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
  for (const int number : kept_games(folder)) {
    std::ifstream file(game_file(folder, number, NUMBERS_SUFFIX));
    games.push_back(read_game_numbers(file, number));
  }
  std::ofstream json(folder + "/stats.json", std::ios::trunc);
  json << numbers_json(games);
  return games;
}

void numbers_after_game(const Display& display, const std::string& folder, int game_number,
                        bool shown) {
  const std::vector<GameNumbers> games = keep_numbers(folder);
  if (!shown) return;
  const GameNumbers game = numbers_of(games, game_number), all = all_games(games);
  if (joystick_present) {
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
