// SPDX-License-Identifier: GPL-3.0-or-later
// The player's view in the terminal: cards as a player writes them, the locale's choice of
// symbols, and whole seeded games told with nothing the human may not see.
#include "table/player_view.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <sstream>
#include <string>
#include <vector>

#include "core_support.h"
#include "table/hand.h"
#include "table/setup.h"
#include "table/showdown_fixture.h"
#include "table/table.h"

namespace {

struct CardCase {
  const char* what;
  int value;
  Suit suit;
  bool utf8;
  const char* text;
};

class CardTexts : public ::testing::TestWithParam<CardCase> {};

TEST_P(CardTexts, RankAndSuit) {
  const CardCase& c = GetParam();
  EXPECT_EQ(card_text(card(c.value, c.suit), c.utf8), c.text);
}

// clang-format off
const CardCase CARD_CASES[] = {
  {"ace of diamonds",    ACE,   KARO,  true,  "A\u2666"},
  {"four of hearts",     FOUR,  HERZ,  true,  "4\u2665"},
  {"ten of spades",      8,     PIK,   true,  "10\u2660"},
  {"jack of clubs",      JACK,  KREUZ, true,  "J\u2663"},
  {"plain ace",          ACE,   KARO,  false, "Ad"},
  {"plain ten",          8,     PIK,   false, "10s"},
  {"plain two of clubs", TWO,   KREUZ, false, "2c"},
  {"plain queen",        QUEEN, HERZ,  false, "Qh"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Cards, CardTexts, ::testing::ValuesIn(CARD_CASES),
                         [](const auto& info) { return case_name(info.param.what); });

struct LocaleCase {
  const char* what;
  const char* lc_all;
  const char* lc_ctype;
  const char* lang;
  bool utf8;
};

class Locales : public ::testing::TestWithParam<LocaleCase> {};

TEST_P(Locales, DecideTheSymbols) {
  const LocaleCase& c = GetParam();
  EXPECT_EQ(locale_is_utf8(c.lc_all, c.lc_ctype, c.lang), c.utf8);
}

// clang-format off
const LocaleCase LOCALE_CASES[] = {
  {"nothing set",                nullptr,       nullptr,        nullptr,          false},
  {"LANG in UTF-8",              nullptr,       nullptr,        "en_US.UTF-8",    true},
  {"lower case utf8",            nullptr,       nullptr,        "de_DE.utf8",     true},
  {"LC_ALL C wins over LANG",    "C",           nullptr,        "en_US.UTF-8",    false},
  {"LC_CTYPE wins over LANG",    nullptr,       "C.UTF-8",      "C",              true},
  {"an empty LC_ALL is unset",   "",            nullptr,        "C.UTF-8",        true},
  {"POSIX",                      nullptr,       nullptr,        "POSIX",          false},
  {"Latin-1",                    nullptr,       nullptr,        "de_DE.ISO-8859-1", false},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Environments, Locales, ::testing::ValuesIn(LOCALE_CASES),
                         [](const auto& info) { return case_name(info.param.what); });

// Told before the view: each hand's hole cards, and a mark where each hand's end begins, with
// who took money.
class Witness : public TableEvents {
 public:
  explicit Witness(std::ostream& out) : out_(out) {}
  struct Hand {
    std::vector<std::string> opponents_cards;  // in both forms
    std::vector<std::string> winners;          // the words that must name each one
  };
  std::vector<Hand> hands;

  void round_dealt(const Table& table, int round) override {
    if (round != 0) return;
    hands.emplace_back();
    for (int s = 1; s < table.rules.seat_count; ++s)
      for (const Card& c : table.state.seats[s].hole)
        for (bool utf8 : {true, false}) hands.back().opponents_cards.push_back(card_text(c, utf8));
  }
  void hand_ended(const Table& table, const HandResult& result) override {
    out_ << END_MARK << "\n";
    if (hands.empty()) return;
    for (int s = 0; s < table.rules.seat_count; ++s)
      if (result.won[s] > 0)
        hands.back().winners.push_back(table.state.seats[s].name + " " + (s ? "wins" : "win") +
                                       " $" + std::to_string(result.won[s]));
  }

  static constexpr const char* END_MARK = "@end of the betting";

 private:
  std::ostream& out_;
};

struct GameCase {
  const char* what;
  int seats;
  const char* letters;
  bool utf8;
};

class ToldGame : public ::testing::TestWithParam<GameCase> {};

// A hand's text from its "== Hand" line; the part before the mark is what the human sees while
// the hand is played.
std::vector<std::string> hand_texts(const std::string& told) {
  std::vector<std::string> texts;
  for (size_t at = told.find("== Hand "); at != std::string::npos;) {
    const size_t next = told.find("== Hand ", at + 1);
    texts.push_back(told.substr(at, next == std::string::npos ? next : next - at));
    at = next;
  }
  return texts;
}

TEST_P(ToldGame, ShowsNoOpponentsCardBeforeTheEndAndNamesEachWinner) {
  const GameCase& c = GetParam();
  Table table;
  table.rules.seat_count = c.seats;
  table.deck_seeds = {31, 1};
  table.log = Log::muted();
  std::istringstream typed(c.letters);
  table.letters = &typed;
  std::ostringstream told;
  Witness witness(told);
  PlayerView view(told, c.utf8, true);
  table.listeners = {&witness, &view};

  open_game(table);
  play_hands(table);

  const std::vector<std::string> texts = hand_texts(told.str());
  ASSERT_EQ(texts.size(), witness.hands.size());
  ASSERT_GE(texts.size(), 3u);
  int showdowns = 0, folds = 0;
  for (size_t h = 0; h < texts.size(); ++h) {
    const size_t end = texts[h].find(Witness::END_MARK);
    ASSERT_NE(end, std::string::npos) << texts[h];
    const std::string played = texts[h].substr(0, end), after = texts[h].substr(end);
    for (const std::string& hidden : witness.hands[h].opponents_cards)
      EXPECT_EQ(played.find(hidden + " "), std::string::npos) << hidden << " in\n" << played;
    ASSERT_FALSE(witness.hands[h].winners.empty());
    for (const std::string& winner : witness.hands[h].winners) {
      const bool named =
          after.find(winner + " with ") != std::string::npos ||
          after.find(winner.substr(0, winner.find(' ')) + " take") != std::string::npos;
      EXPECT_TRUE(named) << winner << " in\n" << after;
    }
    showdowns += after.find(" with ") != std::string::npos;
    folds += after.find(" the pot of $") != std::string::npos;
    // One line per action: eight seats checking through four streets stay under this.
    EXPECT_LE(std::count(texts[h].begin(), texts[h].end(), '\n'), 45) << texts[h];
  }
  EXPECT_GT(showdowns, 0);
  EXPECT_EQ(showdowns + folds, static_cast<int>(texts.size())) << "each hand ends one way";
  // The human's own cards are there, in the form asked for.
  EXPECT_NE(told.str().find("Your cards: "), std::string::npos);
  EXPECT_EQ(told.str().find("\u2660") != std::string::npos ||
                told.str().find("\u2665") != std::string::npos,
            c.utf8);
}

// clang-format off
const GameCase GAME_CASES[] = {
  {"eight seats calling",       8, "ccccccccccccffffcccccccccccccccccccccccccc", true},
  {"three seats raising",       3, "bbbbbbbbbbbbcccccccccccccbbbbbbbffffcccc", true},
  {"folds and a quit plainly",  5, "ffffcccfffqccccccfffcccc",                 false},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Games, ToldGame, ::testing::ValuesIn(GAME_CASES),
                         [](const auto& info) { return case_name(info.param.what); });

// One hand of three seats (blinds $15 and $30) told line by line: the opening, the cards, the
// words of the actions, the prompt with every letter, the flop, and the end after the fold.
TEST(PlayerViewLines, SayWhatHappensInPlainEnglish) {
  Table table;
  table.rules.seat_count = 3;
  table.deck_seeds = {31, 1};
  table.log = Log::muted();
  std::istringstream typed("bf");
  table.letters = &typed;
  std::ostringstream told;
  PlayerView view(told, false, true);
  table.listeners = {&view};
  open_game(table);
  setup_hand(table);
  play_hand(table, false);
  const std::string text = told.str();
  for (const char* part :
       {"== Hand 1: ", "Your cards: ", "You raise to $60",
        "Pot $45, you have $485. c/k: call $15, b: raise to $60, f: fold, "
        "q: stop betting > ",
        "Flop: 3c 9s 4c   (pot $120)\n", "b: bet $30,", "You fold", " the pot of $", "You have $"})
    EXPECT_NE(text.find(part), std::string::npos) << part << " in\n" << text;
  // The others' words: a fold, a call, a raise, a check or a bet, each on its own line.
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind(table.state.seats[1].name + " ", 0) != 0) continue;
    const std::string rest = line.substr(table.state.seats[1].name.size() + 1);
    EXPECT_TRUE(rest == "folds" || rest == "checks" || rest.rfind("calls $", 0) == 0 ||
                rest.rfind("raises to $", 0) == 0 || rest.rfind("bets $", 0) == 0 ||
                rest.rfind("takes the pot of $", 0) == 0 || rest.rfind("shows ", 0) == 0 ||
                rest.rfind("wins $", 0) == 0)
        << line;
  }
}

}  // namespace
