// SPDX-License-Identifier: GPL-3.0-or-later
// A player's own view of the table in the terminal: only what the human may see, in plain English,
// one line per action (velvet-limit --table). The running log stays the game's own account.
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "table/events.h"
#include "table/seats.h"

// A card as a player writes it: rank and suit symbol ("A♦", "10♠"), or with a suit letter where the
// terminal shows no UTF-8 ("Ad", "10s").
std::string card_text(const Card& card, bool utf8);

// Whether the terminal shows UTF-8, by the locale's variables as the C library reads them: the
// first of LC_ALL, LC_CTYPE and LANG that is set and not empty names the locale; it shows UTF-8
// when that name says "UTF-8" or "utf8" (any case). None set: the plain "C" locale, no UTF-8.
bool locale_is_utf8(const char* lc_all, const char* lc_ctype, const char* lang);

// The width every line of the view keeps to: an 80-column terminal never wraps it.
constexpr std::size_t COLUMNS = 80;

// `line` as lines of at most `width` columns (a UTF-8 character is one column): broken at the
// last space that fits, each further line indented by two spaces; a word longer than the width
// is cut.
std::vector<std::string> fit_columns(const std::string& line, std::size_t width);

// The letter that shows the numbers at the prompt (it takes no turn).
constexpr char NUMBERS_LETTER = 'n';

// The view, told by the table (Table::listeners). Each hand takes about 10 to 20 lines: the hand's
// opening with the blinds, the human's two cards, each action ("Ruby raises to $20", "Max folds"),
// each street with the board, before each of the human's turns the pot and the amount to call
// (and, when the letters are typed, the prompt with every letter it takes), and the hand's end:
// at a showdown the cards shown, then who took how much and with what. With the hints on, the
// hint's line comes before each turn. No line is wider than COLUMNS.
class PlayerView : public TableEvents {
 public:
  // `typed`: the human types letters (no buttons), so each turn ends in a prompt.
  PlayerView(std::ostream& out, bool utf8, bool typed) : out_(out), utf8_(utf8), typed_(typed) {}
  void set_typed(bool typed) { typed_ = typed; }
  // While quiet (a game played again silently up to where it stopped) nothing is written, but
  // the view keeps up with the hand.
  void set_quiet(bool quiet) { quiet_ = quiet; }
  // What `n` at the prompt shows: the numbers' lines so far (none set: `n` shows nothing).
  void set_numbers(std::function<std::vector<std::string>()> numbers) {
    numbers_ = std::move(numbers);
  }
  // A line of the view's own, fitted to COLUMNS (nothing while quiet).
  void line(const std::string& text);
  void lines(const std::vector<std::string>& texts);
  // Ends a prompt the player left unanswered (Ctrl-C, the input ended) with its line, so what
  // follows, the shell's prompt too, starts on a line of its own.
  void end_prompt();
  // One line where a game played on from its journal stands once it goes live: the game, the
  // hand and the human's money; inside a hand also the human's cards and the board.
  void going_on(const Table& table, int game_number);

  void hand_opened(const Table& table) override;
  void round_dealt(const Table& table, int round) override;
  void human_asked(const Table& table) override;
  void human_chose(const Table& table, const DeviceChoice& choice) override;
  void letters_dropped(const Table& table, const std::string& dropped) override;
  void action_taken(const Table& table, const ActionTaken& action) override;
  void hand_ended(const Table& table, const HandResult& result) override;

 private:
  std::string cards(const Card* first, int count) const;
  // The amount the table's bet stands at in this betting round.
  int round_level(const Table& table) const;
  // "bet $20" where nothing is to be raised yet in the round, "raise to $40" where it is; ""
  // when no more raises are allowed.
  std::string bet_words(const Table& table) const;

  std::ostream& out_;
  bool utf8_;
  bool typed_;
  int round_base_ = 0;  // the hand's bet level when this betting round began (0 before the flop)
  bool quiet_ = false;
  bool prompt_open_ = false;  // a prompt was written and its line not ended yet
  bool in_hand_ = false;      // between a hand's opening and its end
  int round_ = -1;            // the betting round dealt last in this hand
  bool asked_ = false;        // the human was asked and has not chosen yet
  std::function<std::vector<std::string>()> numbers_;
};
