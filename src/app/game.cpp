// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up in its fixed order, the splash screen and the main loop.
#include "app/game.h"

#include <SDL/SDL.h>
#include <SDL/SDL_mixer.h>
#include <SDL/SDL_ttf.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <sstream>
#include <vector>

#include "app/options.h"
#include "app/records.h"
#include "app/saved_games.h"
#include "eval/fast_eval.h"
#include "gfx/display.h"
#include "gfx/layout.h"
#include "gfx/pictures.h"
#include "gfx/text.h"
#include "input/wait.h"
#include "log/log.h"
#include "platform/abilities.h"
#include "platform/buttons.h"
#include "platform/page.h"
#include "platform/platform.h"
#include "platform/report.h"
#include "platform/saves.h"
#include "platform/shutdown.h"
#include "records/numbers.h"
#include "records/replay.h"
#include "screens/menu.h"
#include "screens/numbers_view.h"
#include "screens/offer.h"
#include "screens/table_view.h"
#include "table/hand.h"
#include "table/seats.h"
#include "table/setup.h"
#include "table/table.h"
#include "terminal/terminal_table.h"

namespace {

// What the game uses of SDL. Not the timer: the game sets no SDL timers (SDL_GetTicks and
// SDL_Delay work without it), and its thread would wake the device about a thousand times a
// second for nothing. Audio belongs here too, so that a failing audio still ends start-up.
constexpr Uint32 SDL_PARTS_USED = SDL_INIT_VIDEO | SDL_INIT_AUDIO | SDL_INIT_JOYSTICK;

// Samples per audio buffer. The music is all the game plays, so nothing needs the quick answer
// of small buffers; each buffer wakes the mixer thread once, and 2048 samples at 22050 Hz do
// that 11 times a second instead of 86.
constexpr int AUDIO_CHUNK_SAMPLES = 2048;

}  // namespace

int start_up(Program& program) {
  program.music.ok = true;
  if (SDL_Init(SDL_PARTS_USED) < 0) {
    report_failure("Can't start SDL");
    return 1;
  }
  catch_quit_signals();
  if (SDL_Init(SDL_INIT_AUDIO) < 0) log_line("SDL_Init: ", SDL_GetError());
  const bool screen_open = open_screen();
  // Named now: the look for a joystick replaces SDL's reason with its own.
  if (!screen_open) report_failure("Can't set the video mode");
  if (pad_is_a_joystick() && SDL_JoystickOpen(0)) {
    SDL_ShowCursor(SDL_DISABLE);
    joystick_present = true;
  }
  if (!screen_open) return 1;
  let_keys_play();
  if (TTF_Init() < 0) {
    std::printf("TTF_Init: %s\n", SDL_GetError());
    std::fflush(stdout);
    return 2;
  }
  program.display.font_oblique = open_font(FONT_OBLIQUE_PATH, 11);
  program.display.font_bold = open_font(FONT_BOLD_PATH, 11);
  Mix_OpenAudio(22050, AUDIO_S16LSB, 2, AUDIO_CHUNK_SAMPLES);
  register_shutdown_steps(program);
  program.config = read_config_file(config_path());
  program.sounds.on = program.config.sounds_on;
  let_page_switch_sounds(program.sounds);
  show_splash(false);  // the wait, or the offer in its place, comes with the first game
  program.splash_waits = joystick_present;
  start_music(program.music, program.config);
  return 0;
}

void show_splash(bool wait) {
  SDL_Surface* splash = load_picture(SPLASH_PATH);
  if (!splash) log_line("Can't load splash!");
  blit_at(0, 0, splash, screen);
  flip_screen();
  if (splash) SDL_FreeSurface(splash);
  log_line("Splash screen showed!");
  if (page_listens()) offer_buttons("splash", {{"go", "Go on", BUTTON_B, -1}});
  // The splash asks from here: a press from now on counts, also one made while the page's
  // later pictures still come and the first game waits on the splash (start-up's).
  if (joystick_present) drop_earlier_presses();
  if (joystick_present && wait) wait_for_any_button(WaitSite::Splash, false);
  wait_for_pictures();
  fill_later_eval_tables();
}

void fill_later_eval_tables() {
  if (!FastEval::tables_come_later()) return;
  const char* const path = "data/fast_eval_tables.bin";
  std::ifstream in(path, std::ios::binary);
  const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)),
                                         std::istreambuf_iterator<char>());
  if (!FastEval::fill_tables(bytes.data(), bytes.size())) report_unopened(path);
}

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

// What the menu offers: the configuration's lists, and the numbers in the display's fonts.
MenuOffers menu_offers(const Config& config, const Display& display) {
  return {{config.background_files.begin(), config.background_files.end()},
          {config.card_set_files.begin(), config.card_set_files.end()},
          [&display] { show_kept_numbers(display); }};
}

void stop_program_music(Program& program) {
  stop_music(program.music);
}

void free_pictures_and_fonts(Program& program) {
  free_table_pictures(program.display);
  free_menu_resources(program.menu);
  close_fonts(program.display);
  clear_text_cache();
}

void close_audio(Program& program) {
  free_sounds(program.sounds);
  Mix_CloseAudio();
}

void quit_ttf(Program&) {
  TTF_Quit();
}

void quit_sdl(Program&) {
  SDL_Quit();
}

// One shutdown step of the program, with its lines (platform/shutdown.h: ShutdownStep).
struct ProgramStep {
  void (*run)(Program& program);
  const char* line;
  const char* line_before_launcher;
};

// The end, in order. The way to the launcher has always written "Font closed" (the menu's font)
// instead of the pictures' line.
constexpr ProgramStep SHUTDOWN_STEPS[] = {
    {stop_program_music, "Music freed", "Music freed"},
    {free_pictures_and_fonts, "Pictures and fonts freed", nullptr},
    {close_audio, "Audio closed", "Audio closed"},
    {quit_ttf, "TTF quit", "TTF quit"},
    {quit_sdl, "SDL quit", "SDL quit"},
};

}  // namespace

void register_shutdown_steps(Program& program) {
  for (const ProgramStep& step : SHUTDOWN_STEPS)
    at_shutdown(
        {[&program, run = step.run] { run(program); }, step.line, step.line_before_launcher});
}

void choose_next_game(const Config& config, const Display& display, MenuResources& menu,
                      Rules& rules, ViewSettings& view) {
  for (;;) {
    const MenuChoice choice = run_menu(menu_offers(config, display), menu);
    switch (choice.action) {
      case MenuAction::Quit:
        leave_program();
      case MenuAction::Splash:
        show_splash();
        continue;
      case MenuAction::Play:
        break;
    }
    rules.seat_count = choice.seat_count;
    rules.elimination_mode = choice.elimination_mode;
    view.game_speed = choice.game_speed;
    view.background_path = choice.background_path;
    view.card_set_path = choice.card_set_path;
    return;
  }
}

unsigned clock_seed() {
  return static_cast<unsigned>(SDL_GetTicks());
}

void seed_decks_from_clock(Table& table) {
  table.deck_seeds.clock = clock_seed;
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

// The journal's game at the table and on the screen; returns how its decks go on being seeded
// once its own seeds are used up.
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

// One game's journal: where the game is kept, the file and the table's listener that writes it.
struct GameJournal {
  SavedGame saved;
  JournalFile file;
  JournalRecorder::Writer writer() {
    return [this](const std::string& line) { file.write(line); };
  }
  JournalRecorder recorder{writer(), {}};
};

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

// How the first game starts: as ever, going on with the last one, or played back from a file;
// None: the terminal's offer could read no answer, so no game is played.
enum class FirstGame { New, GoOn, Replay, None };

// The human's money as the game's numbers file last saw it: after its last hand written (the
// start money when none was).
long long money_of(const LastGame& game) {
  std::ifstream counted(game_file(saves_folder(), game.number, ".numbers.txt"));
  if (counted) {
    const GameNumbers numbers = read_game_numbers(counted, game.number);
    if (!numbers.money.empty()) return numbers.money.back();
  }
  return game.read.header.rules.start_money;
}

std::string money_text(long long amount) {
  return amount < 0 ? "-$" + std::to_string(-amount) : "$" + std::to_string(amount);
}

}  // namespace

std::string about_game(const LastGame& game, long long money) {
  int hands = 0;
  for (const JournalEntry& entry : game.read.entries)
    if (!entry.is_deck) hands = entry.hand + 1;
  return "Game " + std::to_string(game.number) + ": hand " + std::to_string(hands) + ", " +
         std::to_string(game.read.header.rules.seat_count) + " seats, " +
         (game.read.header.rules.elimination_mode ? "elimination" : "plain game") + ", you " +
         money_text(money);
}

namespace {

// With a screen the player is offered every unfinished game, newest first, or a new game (which
// leaves them all to be gone on with later); in the terminal's view (--table) the newest is
// offered by letters; --continue goes on with the newest without asking, --continue N with
// game N. `offered`: the offer was shown.
FirstGame first_game(const Options& options, const Display& display, TerminalTable* terminal,
                     std::istream& letters, LastGame& last, bool& offered) {
  offered = false;
  if (!options.replay_path.empty()) return FirstGame::Replay;
  const bool typed_offer = !joystick_present && terminal && terminal->is_open();
  if (!options.go_on && !joystick_present && !typed_offer) return FirstGame::New;
  const std::string folder = saves_folder();
  LastGame newest;
  std::vector<LastGame> games;
  if (!folder.empty()) {
    newest = find_last_game(folder);
    newest.file.reset();  // (its lock would keep this instance's own offer from it)
    games = find_unfinished_games(folder);
  }
  if (options.go_on_number > 0) {
    for (LastGame& game : games) {
      if (game.number != options.go_on_number) continue;
      last = std::move(game);
      return FirstGame::GoOn;
    }
    std::cerr << "velvet-limit: game " << options.go_on_number
              << " is no unfinished game kept here: a new game starts\n";
    return FirstGame::New;
  }
  if (newest.number > 0 && !newest.read.fault.empty() && !can_go_on(newest) &&
      newest.read.end == JournalEnd::Open)
    std::cerr << "velvet-limit: " << newest.path << " " << newest.read.fault
              << (games.empty() ? ": a new game starts\n" : ": it cannot be gone on with\n");
  if (games.empty()) {
    if (options.go_on && (newest.read.fault.empty() || newest.read.end != JournalEnd::Open))
      std::cerr << "velvet-limit: there is no unfinished game to go on with: a new game starts\n";
    return FirstGame::New;
  }
  if (options.go_on) {
    last = std::move(games.front());
    return FirstGame::GoOn;
  }
  offered = true;
  if (typed_offer) {
    last = std::move(games.front());
    const TerminalTable::Answer answer = terminal->offer(about_game(last, money_of(last)), letters);
    if (answer == TerminalTable::Answer::GoOn) return FirstGame::GoOn;
    if (answer == TerminalTable::Answer::Ended) return FirstGame::None;
    return FirstGame::New;
  }
  std::vector<std::string> abouts;
  for (const LastGame& game : games) abouts.push_back(about_game(game, money_of(game)));
  const int chosen = offer_games(display, abouts);
  if (chosen < 0) return FirstGame::New;
  last = std::move(games[chosen]);
  return FirstGame::GoOn;
}

// Once the replay of the last game goes live: its journal goes on where it stopped, or, when it
// was not sound to its end, is set aside and written anew as far as it was sound.
void journal_goes_on(GameJournal& journal, LastGame& last, const JournalReplay& replay) {
  std::string wrong = last.read.fault;
  if (!replay.disagreement().empty()) wrong = replay.disagreement();
  if (wrong.empty() && replay.used() == last.read.entries.size()) {
    journal.file.adopt(std::move(last.file), last.path);
    journal.recorder = JournalRecorder(journal.writer(), JournalSigner(last.read.last_check));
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
  journal.recorder = JournalRecorder(journal.writer(), signer);
}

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
      if (joystick_present) {
        choose_next_game(program.config, program.display, program.menu, table.rules, program.view);
        table.state.back_to_menu = false;
      }
      start_journal(journal, table, program.view, program.reserved_game_number);
      if (program.terminal) program.terminal->playing(journal.saved.number);
      hands = keep_hands(table, journal.saved);
      show_table(program);
      open_game(table);
      log_music_status(program);
      play_hands(table);
    } else {
      journal.saved = {saves_folder(), first == FirstGame::GoOn ? last.number : 0};
      if (first == FirstGame::GoOn) {
        hands = keep_hands(table, journal.saved);  // from the silent replay on
        if (program.terminal) program.terminal->playing(journal.saved.number);
      }
      table.state.back_to_menu = false;
      play_journal(table, program, journal, last,
                   first == FirstGame::GoOn ? ReplayMode::Resume : ReplayMode::Show);
    }
    hands.reset();
    table.listeners.pop_back();
    if (first != FirstGame::Replay && joystick_present && broke_out(table))
      show_game_over(program.display, game_numbers(table, journal.saved));
    // In the terminal's view the numbers are its own lines, not the log's.
    const bool told = program.terminal && program.terminal->is_open() && !joystick_present;
    if (first != FirstGame::Replay && journal.saved.number > 0) {
      numbers_after_game(program.display, journal.saved.folder, journal.saved.number,
                         options.stats && !told);
      if (told && options.stats) {
        program.terminal->lines({"", "Your numbers:"});
        program.terminal->lines(numbers_text(journal.saved.folder, journal.saved.number));
      }
    }
    if (first == FirstGame::Replay) return 0;  // a replay ends the program by itself
    if (!joystick_present) {
      log_line("No joystick, so there is no menu to go back to: the game ends here.");
      return 0;
    }
  }
}
