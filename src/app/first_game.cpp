// SPDX-License-Identifier: GPL-3.0-or-later
// How the first game of a run starts.
#include "app/first_game.h"

#include <fstream>
#include <iostream>
#include <vector>

#include "app/options.h"
#include "platform/platform.h"
#include "platform/saves.h"
#include "records/numbers.h"
#include "screens/offer.h"
#include "terminal/terminal_table.h"

namespace {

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

// The sign goes before the dollar: -20 gives "-$20", 480 gives "$480".
std::string money_text(long long amount) {
  return amount < 0 ? "-$" + std::to_string(-amount) : "$" + std::to_string(amount);
}

}  // namespace

std::string about_game(const LastGame& game, long long money) {
  int hands = 0;
  // Entries count hands from 0, so a last choice in hand 3 reads "hand 4". Deck entries are passed
  // over; a journal without other entries reads "hand 0".
  for (const JournalEntry& entry : game.read.entries)
    if (!entry.is_deck) hands = entry.hand + 1;
  return "Game " + std::to_string(game.number) + ": hand " + std::to_string(hands) + ", " +
         std::to_string(game.read.header.rules.seat_count) + " seats, " +
         (game.read.header.rules.elimination_mode ? "elimination" : "plain game") + ", you " +
         money_text(money);
}

// Fills `last` for GoOn; for Replay the caller reads the journal into it. The checks run from the
// most explicit wish to the least: a replay path, a numbered game, the newest game, then the
// offer.
FirstGame first_game(const Options& options, const Display& display, TerminalTable* terminal,
                     std::istream& letters, LastGame& last, bool& offered) {
  offered = false;
  if (!options.replay_path.empty()) return FirstGame::Replay;
  const bool typed_offer = !device().joystick_present && terminal && terminal->is_open();
  // With no joystick and no open terminal nobody can be asked, so the saves are not even searched
  // unless the options want to go on.
  if (!options.go_on && !device().joystick_present && !typed_offer) return FirstGame::New;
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
    // A number that is not found never falls back to another game.
    std::cerr << "velvet-limit: game " << options.go_on_number
              << " is no unfinished game kept here: a new game starts\n";
    return FirstGame::New;
  }
  // This only reports. Older unfinished games may still be in `games`, so the choice goes on
  // below, and the message's ending depends on whether there are some.
  if (newest.number > 0 && !newest.read.fault.empty() && !can_go_on(newest) &&
      newest.read.end == JournalEnd::Open)
    std::cerr << "velvet-limit: " << newest.path << " " << newest.read.fault
              << (games.empty() ? ": a new game starts\n" : ": it cannot be gone on with\n");
  if (games.empty()) {
    // Stays quiet when the newest journal is open and has a fault, so the message above is not
    // followed by a second one.
    if (options.go_on && (newest.read.fault.empty() || newest.read.end != JournalEnd::Open))
      std::cerr << "velvet-limit: there is no unfinished game to go on with: a new game starts\n";
    return FirstGame::New;
  }
  if (options.go_on) {
    last = std::move(games.front());
    return FirstGame::GoOn;
  }
  // Set before the answer is known: even when the player picks a new game, main_loop then skips
  // its wait at the splash.
  offered = true;
  if (typed_offer) {
    // Moved before asking, so `last` holds this game even when the answer is a new one.
    last = std::move(games.front());
    const TerminalTable::Answer answer = terminal->offer(about_game(last, money_of(last)), letters);
    if (answer == TerminalTable::Answer::GoOn) return FirstGame::GoOn;
    if (answer == TerminalTable::Answer::Ended) return FirstGame::None;
    return FirstGame::New;
  }
  std::vector<std::string> abouts;
  for (const LastGame& game : games) abouts.push_back(about_game(game, money_of(game)));
  // The answer is an index into `abouts`, which has the order of `games`; a negative one means a
  // new game.
  const int chosen = offer_games(display, abouts);
  if (chosen < 0) return FirstGame::New;
  last = std::move(games[chosen]);
  return FirstGame::GoOn;
}
