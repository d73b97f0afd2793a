// A player's own view of the table in the terminal: only what the human may see, in plain English,
// one line per action (velvet-limit --table). The running log stays the game's own account.
#pragma once

#include <array>
#include <ostream>
#include <string>

#include "table/cards.h"
#include "table/events.h"

// A card as a player writes it: rank and suit symbol ("A♦", "10♠"), or with a suit letter where the
// terminal shows no UTF-8 ("Ad", "10s").
std::string card_text(const Card& card, bool utf8);

// Whether the terminal shows UTF-8, by the locale's variables as the C library reads them: the
// first of LC_ALL, LC_CTYPE and LANG that is set and not empty names the locale; it shows UTF-8
// when that name says "UTF-8" or "utf8" (any case). None set: the plain "C" locale, no UTF-8.
bool locale_is_utf8(const char* lc_all, const char* lc_ctype, const char* lang);

// The view, told by the table (Table::listeners). Each hand takes about 10 to 20 lines: the hand's
// opening with the blinds, the human's two cards, each action ("Ruby raises to $20", "Max folds"),
// each street with the board, before each of the human's turns the pot and the amount to call
// (and, when the letters are typed, the prompt with every letter it takes), and the hand's end:
// at a showdown the cards shown, then who took how much and with what.
class PlayerView : public TableEvents {
 public:
  // `typed`: the human types letters (no buttons), so each turn ends in a prompt.
  PlayerView(std::ostream& out, bool utf8, bool typed) : out_(out), utf8_(utf8), typed_(typed) {}
  void set_typed(bool typed) { typed_ = typed; }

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

  std::ostream& out_;
  bool utf8_;
  bool typed_;
  int round_base_ = 0;  // the hand's bet level when this betting round began (0 before the flop)
};
