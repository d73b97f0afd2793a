// SPDX-License-Identifier: GPL-3.0-or-later
// The journal's life in a game.
#include "app/game_journal.h"

#include <SDL/SDL.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <iostream>
#include <sstream>

#include "app/game.h"
#include "platform/saves.h"

unsigned clock_seed() {
  return static_cast<unsigned>(SDL_GetTicks());
}

namespace {

// What a new game's journal says first: the table's rules and seeding, the screen's choices.
JournalHeader header_of(const Table& table, const ViewSettings& view) {
  JournalHeader header;
  header.rules = table.rules;
  header.game_speed = view.game_speed;
  header.background_path = view.background_path;
  header.card_set_path = view.card_set_path;
  header.clock_seeded = static_cast<bool>(table.deck_seeds.clock);
  header.first_seed = table.deck_seeds.next;
  header.seed_step = table.deck_seeds.step;
  return header;
}

// Whether `path`, a picture a journal names, is one this game may open: the configuration's
// entries and the data folder's own pictures (a plain file directly in it).
bool own_picture(const std::string& path, const std::string* entries, size_t count) {
  const std::string folder = "data/";
  for (size_t i = 0; i < count; ++i)
    if (!entries[i].empty() && path == folder + entries[i]) return true;
  if (path.compare(0, folder.size(), folder) != 0) return false;
  const std::string name = path.substr(folder.size());
  if (name.empty() || name[0] == '.' || name.find('/') != std::string::npos) return false;
  const size_t dot = name.rfind('.');
  const std::string kind = dot == std::string::npos ? "" : name.substr(dot);
  if (kind != ".png" && kind != ".gif" && kind != ".bmp" && kind != ".jpg") return false;
  struct stat info {};
  return lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// The picture a journal names, or the default when it is not one the game may open (said in one
// line).
template <size_t N>
std::string picture_of(const std::string& journal, const std::string& named,
                       const std::array<std::string, N>& entries, const std::string& fallback) {
  if (named == fallback || own_picture(named, entries.data(), N)) return named;
  std::cerr << "velvet-limit: " << journal << " names the picture \"" << quoted_piece(named)
            << "\", which is not one of the game's: " << fallback << " is shown instead\n";
  return fallback;
}

}  // namespace

DeckSeeds take_header(Table& table, Program& program, const LastGame& last) {
  const JournalRead& read = last.read;
  const JournalHeader& header = read.header;
  ViewSettings& view = program.view;
  const ViewSettings defaults;
  table.rules = header.rules;
  view.game_speed = header.game_speed;
  view.background_path = picture_of(last.path, header.background_path,
                                    program.config.background_files, defaults.background_path);
  view.card_set_path = picture_of(last.path, header.card_set_path, program.config.card_set_files,
                                  defaults.card_set_path);
  DeckSeeds seeds{header.first_seed, header.seed_step};
  if (header.clock_seeded) seeds.clock = clock_seed;
  for (const JournalEntry& entry : read.entries)
    if (entry.is_deck) seeds.next = entry.seed + header.seed_step;
  return seeds;
}

// Starts the journal of a new game at the table, in the saves folder, under the reserved number
// if there is one (which is used up then), and lets the oldest games go; says once when the game
// cannot be kept.
void start_journal(GameJournal& journal, const Table& table, const ViewSettings& view,
                   int& reserved_number) {
  const std::string folder = saves_folder();
  SavedGame& saved = journal.saved;
  saved = {folder, 0};
  if (folder.empty()) {
    say_not_kept("there is no folder to keep games in");
    journal.recorder.recording = false;
    return;
  }
  // Another instance may take a number at the same moment: the journal's name is made anew.
  saved.number = reserved_number ? reserved_number : next_game_number(folder);
  reserved_number = 0;
  for (int tries = 0; saved.number > 0; ++tries) {
    if (journal.file.create(game_file(folder, saved.number, ".journal"))) break;
    const int next = next_game_number(folder);
    saved.number = tries < 100 && next > 0 && saved.number < LARGEST_GAME_NUMBER
                       ? std::max(next, saved.number + 1)
                       : 0;
  }
  if (saved.number <= 0) {
    saved.number = 0;
    say_not_kept("no game number is left in " + folder);
    journal.recorder.recording = false;
    return;
  }
  for (const std::string& text : journal_header_texts(header_of(table, view)))
    journal.recorder.write_text(text);
  let_old_games_go(folder);
}

// Once the replay of the last game goes live: its journal goes on where it stopped, or, when it
// was not sound to its end, is set aside and written anew as far as it was sound.
void journal_goes_on(GameJournal& journal, LastGame& last, const JournalReplay& replay) {
  std::string wrong = last.read.fault;
  if (!replay.disagreement().empty()) wrong = replay.disagreement();
  if (wrong.empty() && replay.used() == last.read.entries.size()) {
    journal.file.adopt(std::move(last.file), last.path);
    journal.recorder = JournalWriter(&journal.file, JournalSigner(last.read.last_check));
    return;
  }
  if (wrong.empty()) wrong = "goes on after its game ended";
  // The sound part, signed anew, replaces the journal in one step.
  JournalSigner signer;
  std::string sound;
  for (const std::string& text : journal_header_texts(last.read.header)) sound += signer.sign(text);
  for (size_t i = 0; i < replay.used(); ++i) sound += signer.sign(entry_text(last.read.entries[i]));
  std::string why;
  const std::string aside = mend_journal(last, sound, why);
  std::cerr << "velvet-limit: " << last.path << " " << wrong
            << ": the game goes on from as far as it was sound; "
            << (aside.empty() ? "it could not be set aside (" + why + ") and stays as it is"
                              : "as it was, it is kept as " + aside)
            << "\n";
  if (aside.empty()) {
    say_not_kept(last.path + " cannot be set aside");
    return;
  }
  journal.file.adopt(std::move(last.file), last.path);
  journal.recorder = JournalWriter(&journal.file, signer);
}

bool read_replay(const std::string& path, LastGame& last) {
  last.path = path;
  // A file the player names may be a link; it must still be a regular file of a journal's size.
  std::string why;
  if (read_saves_file(path, last.text, why, true)) {
    std::istringstream in(last.text);
    last.read = read_journal(in);
  } else {
    last.read.fault = why;
  }
  if (!last.read.fault.empty())
    std::cerr << "velvet-limit: " << path << " " << last.read.fault
              << (last.read.has_header ? ": it plays as far as it is sound\n"
                                       : ": nothing to play back\n");
  return last.read.has_header;
}
