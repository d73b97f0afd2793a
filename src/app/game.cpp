// SPDX-License-Identifier: GPL-3.0-or-later
// The main loop: the first game as the command line and the offer choose, then game after game.
#include "app/game.h"

#include <SDL/SDL.h>
#include <SDL/SDL_mixer.h>

#include <fstream>
#include <memory>

#include "app/first_game.h"
#include "app/game_journal.h"
#include "app/menu_round.h"
#include "app/options.h"
#include "app/records.h"
#include "gfx/layout.h"
#include "input/wait.h"
#include "log/log.h"
#include "platform/platform.h"
#include "platform/saves.h"
#include "records/numbers.h"
#include "records/replay.h"
#include "screens/numbers_view.h"
#include "screens/table_view.h"
#include "table/hand.h"
#include "table/setup.h"
#include "table/table.h"
#include "terminal/terminal_table.h"

namespace {

// The playlist entry is the configuration's, as the music took it from there.
void log_music_status(const Program& program) {
  const Music& music = program.music;
  if (!music.ok) return;
  log_line(program.config.playlist[music.track_index], " and music is ",
           static_cast<void*>(music.first), " ", SDL_GetError(), " is it playing? ",
           Mix_PlayingMusic());
  if (!Mix_PlayingMusic()) log_line("No Music playing");
}

}  // namespace

void seed_decks_from_clock(Table& table) {
  table.deck_seeds.clock = clock_seed;
}

namespace {

void show_table(Program& program) {
  load_table_pictures(program.display, program.view);
  set_coordinates();
}

// Plays the game on from its journal: silently to where it stood, then live (Resume); or shown
// as it was played (Show).
void play_journal(Table& table, Program& program, GameJournal& journal, LastGame& last,
                  ReplayMode mode) {
  const DeckSeeds live_seeds = take_header(table, program, last);
  show_table(program);
  std::unique_ptr<JournalReplay> replay;
  TerminalTable* const terminal = mode == ReplayMode::Resume ? program.terminal : nullptr;
  const auto on_live = [&] {
    if (mode != ReplayMode::Resume) return;
    journal_goes_on(journal, last, *replay);
    if (!terminal) return;
    terminal->replaying(false);
    terminal->going_on(table);
  };
  if (terminal) terminal->replaying(true);  // the hands played before are not told again
  // The terminal's view says a replay is one, as the screen's band does.
  TerminalTable* const shown =
      mode == ReplayMode::Show && program.terminal && program.terminal->is_open() ? program.terminal
                                                                                  : nullptr;
  if (shown)
    shown->lines({"Replay of " + last.path + ": the journal's choices as they were made."});
  replay = std::make_unique<JournalReplay>(table, last.read.entries, live_seeds, on_live, mode);
  journal.recorder.recording = false;
  program.view.replay = mode == ReplayMode::Show;
  open_game(table);
  log_music_status(program);
  play_hands(table);
  program.view.replay = false;
  if (terminal) terminal->replaying(false);
  // A game that ended inside its journal (killed before its end was written) is finished.
  if (mode == ReplayMode::Resume && !replay->live()) {
    if (last.read.fault.empty())
      mark_journal(last, FINISHED_TEXT);
    else
      journal_goes_on(journal, last, *replay);
  }
  if (mode == ReplayMode::Show && !replay->disagreement().empty())
    std::cerr << "velvet-limit: " << last.path << " " << replay->disagreement()
              << ": the replay ends there\n";
  else if (mode == ReplayMode::Show && replay->live())
    std::cerr << "velvet-limit: " << last.path
              << " ends before its game did: the replay stops there\n";
  if (shown)
    shown->lines({replay->live() ? "The journal ends before its game did: the replay stops here."
                                 : "The replay is over."});
}

// The game's hand history, beside its journal with the same number; none when it is not kept.
std::unique_ptr<KeptHands> keep_hands(Table& table, const SavedGame& saved) {
  if (saved.number <= 0) return nullptr;
  return std::make_unique<KeptHands>(table, saved.folder, saved.number);
}

// The game's own end came with the human out of money (the elimination game).
bool broke_out(const Table& table) {
  return table.state.game_over && table.rules.elimination_mode && table.state.seats[0].money <= 0;
}

// The game's numbers from its numbers file; the hands played alone where none was kept.
GameNumbers game_numbers(const Table& table, const SavedGame& saved) {
  GameNumbers numbers;
  if (saved.number > 0) {
    std::ifstream counted(game_file(saved.folder, saved.number, ".numbers.txt"));
    if (counted) numbers = read_game_numbers(counted, saved.number);
  }
  if (numbers.you.hands == 0) numbers.you.hands = table.state.hands_played;
  return numbers;
}

// The terminal's view (--table) is told the game being played, and where its numbers come from.
void tell_terminal_playing(Program& program, const SavedGame& saved) {
  if (!program.terminal) return;
  if (saved.number <= 0 || saved.folder.empty()) {
    program.terminal->playing(saved.number, nullptr);
    return;
  }
  program.terminal->playing(saved.number, [folder = saved.folder, number = saved.number] {
    return numbers_text(folder, number);
  });
}

// A new game: the menu first (with a joystick), then its journal, its hand history and its hands.
void play_new_game(Table& table, Program& program, GameJournal& journal,
                   std::unique_ptr<KeptHands>& hands) {
  if (device().joystick_present) {
    choose_next_game(program.config, program.display, program.menu, table.rules, program.view);
    table.state.back_to_menu = false;
  }
  start_journal(journal, table, program.view, program.reserved_game_number);
  tell_terminal_playing(program, journal.saved);
  hands = keep_hands(table, journal.saved);
  show_table(program);
  open_game(table);
  log_music_status(program);
  play_hands(table);
}

// After a game that was played (not a replay): the end screen when the human went broke, then
// the numbers (in the terminal's view its own lines, not the log's).
void after_game(const Table& table, Program& program, const Options& options,
                const SavedGame& saved) {
  if (device().joystick_present && broke_out(table))
    show_game_over(program.display, game_numbers(table, saved));
  const bool told = program.terminal && program.terminal->is_open() && !device().joystick_present;
  if (saved.number <= 0) return;
  numbers_after_game(program.display, saved.folder, saved.number, options.stats && !told);
  if (!told || !options.stats) return;
  program.terminal->lines({"", "Your numbers:"});
  program.terminal->lines(numbers_text(saved.folder, saved.number));
}

// Puts a table's view back as it was when the main loop leaves.
struct ViewKept {
  Table& table;
  const TableView* const view = table.view;
  ~ViewKept() { table.view = view; }
};

}  // namespace

int main_loop(Table& table, Program& program) {
  return main_loop(table, program, Options{});
}

int main_loop(Table& table, Program& program, const Options& options) {
  const ViewKept kept{table};
  ReplayControl replay_keys;
  const TableLook look{program.display, program.view, &program.sounds, &replay_keys};
  const TableView view = sdl_table_view(look);
  LastGame last;
  bool offered = false;
  FirstGame first =
      first_game(options, program.display, program.terminal, *table.letters, last, offered);
  if (first == FirstGame::None) return 0;
  if (program.splash_waits && first == FirstGame::New && !offered)
    wait_for_any_button(WaitSite::Splash, false);  // a press since the splash showed counts
  program.splash_waits = false;
  if (first == FirstGame::Replay && !read_replay(options.replay_path, last)) return 1;
  for (;; first = FirstGame::New) {
    table.view = &view;
    GameJournal journal;
    table.listeners.push_back(&journal.recorder);
    std::unique_ptr<KeptHands> hands;
    if (first == FirstGame::New) {
      play_new_game(table, program, journal, hands);
    } else {
      journal.saved = {saves_folder(), first == FirstGame::GoOn ? last.number : 0};
      if (first == FirstGame::GoOn) {
        hands = keep_hands(table, journal.saved);  // from the silent replay on
        tell_terminal_playing(program, journal.saved);
      }
      table.state.back_to_menu = false;
      play_journal(table, program, journal, last,
                   first == FirstGame::GoOn ? ReplayMode::Resume : ReplayMode::Show);
    }
    hands.reset();
    table.listeners.pop_back();
    if (first == FirstGame::Replay) return 0;  // a replay ends the program by itself
    after_game(table, program, options, journal.saved);
    if (!device().joystick_present) {
      log_line("No joystick, so there is no menu to go back to: the game ends here.");
      return 0;
    }
  }
}
