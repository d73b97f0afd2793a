// SPDX-License-Identifier: GPL-3.0-or-later
// The player's view in the terminal: cards as a player writes them, the locale's choice of
// symbols, and whole seeded games told with nothing the human may not see.
#include "terminal/player_view.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <sstream>
#include <string>
#include <vector>

#include "core_support.h"
#include "table/hand.h"
#include "table/setup.h"
#include "showdown_fixture.h"
#include "table/table.h"

namespace {

// One row of CARD_CASES. The `what` text is turned into the test's name by case_name, and gtest
// wants those names unique within a suite, so no two rows may give the same one. `value` is not
// the printed rank: 8 is told as "10".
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

// The three settings stand in order of precedence, with nullptr for one that is not set. The first
// that is neither null nor empty decides alone: LC_ALL "C" gives false even with LANG
// "en_US.UTF-8", while an empty LC_ALL lets LANG "C.UTF-8" give true.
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
  // Only a reference to the stream is kept, so the stream must outlive the witness. It has to be
  // the stream the view writes to, or the marks would not fall between the view's lines.
  explicit Witness(std::ostream& out) : out_(out) {}
  struct Hand {
    std::vector<std::string> opponents_cards;  // in both forms
    std::vector<std::string> winners;          // the words that must name each one
  };
  // One entry per hand dealt, in playing order, so that entry h belongs to the h-th text from
  // hand_texts.
  std::vector<Hand> hands;

  // Round 0 opens the hand's entry, and later rounds return at once so that a hand is not counted
  // twice. Seats are read from 1 because seat 0 is the human, whose cards may be shown. Each hole
  // card is kept both with symbols and plain, so a leak in either form is found.
  void round_dealt(const Table& table, int round) override {
    if (round != 0) return;
    hands.emplace_back();
    for (int s = 1; s < table.rules.seat_count; ++s)
      for (const Card& c : table.state.seats[s].hole)
        for (bool utf8 : {true, false}) hands.back().opponents_cards.push_back(card_text(c, utf8));
  }
  // Writes the mark before the view tells the result, which splits the hand's text in two. Several
  // seats can have won money, so each gets its own phrase: seat 0 with "win", the others with
  // "wins", followed by the amount.
  void hand_ended(const Table& table, const HandResult& result) override {
    out_ << END_MARK << "\n";
    if (hands.empty()) return;
    for (int s = 0; s < table.rules.seat_count; ++s)
      if (result.won[s] > 0)
        hands.back().winners.push_back(table.state.seats[s].name + " " + (s ? "wins" : "win") +
                                       " $" + std::to_string(result.won[s]));
  }

  // The first place this text is found ends the played part of a hand, so the view's own lines
  // must not contain it.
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

// Columns on a terminal: one per UTF-8 character.
size_t columns_of(const std::string& line) {
  return static_cast<size_t>(std::count_if(line.begin(), line.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

// A hand's text from its "== Hand" line; the part before the mark is what the human sees while
// the hand is played.
std::vector<std::string> hand_texts(const std::string& told) {
  std::vector<std::string> texts;
  for (size_t at = told.find("== Hand "); at != std::string::npos;) {
    // Searching from at + 1 steps past the header just found. The last hand has no next header, so
    // npos is passed on as the length and the piece runs to the end of the text.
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
  // The order matters: the witness must hear of a hand's end before the view does, or the winners'
  // lines would land before the mark and count as shown during play.
  table.listeners = {&witness, &view};

  open_game(table);
  play_hands(table);

  const std::vector<std::string> texts = hand_texts(told.str());
  // The loop below uses one index for both lists, so their sizes must agree before it starts.
  ASSERT_EQ(texts.size(), witness.hands.size());
  ASSERT_GE(texts.size(), 3u);
  int showdowns = 0, folds = 0;
  for (size_t h = 0; h < texts.size(); ++h) {
    // Without a mark the split below would call substr with npos, which throws, so the test stops
    // here and prints the hand instead.
    const size_t end = texts[h].find(Witness::END_MARK);
    ASSERT_NE(end, std::string::npos) << texts[h];
    const std::string played = texts[h].substr(0, end), after = texts[h].substr(end);
    for (const std::string& hidden : witness.hands[h].opponents_cards)
      EXPECT_EQ(played.find(hidden + " "), std::string::npos) << hidden << " in\n" << played;
    // With no winner noted, the loop below would check nothing and still pass.
    ASSERT_FALSE(witness.hands[h].winners.empty());
    for (const std::string& winner : witness.hands[h].winners) {
      // A showdown names the winner with the amount and then the winning hand, after " with ".
      // After folds only the first word of the phrase is used: "You" gives "You take", and " take"
      // also matches the "takes" of another seat.
      const bool named =
          after.find(winner + " with ") != std::string::npos ||
          after.find(winner.substr(0, winner.find(' ')) + " take") != std::string::npos;
      EXPECT_TRUE(named) << winner << " in\n" << after;
    }
    // A hand adds at most one to each count: " with " stands for a showdown, " the pot of $" for a
    // pot won by folds. The check after the loop needs the two counts to add up to the number of
    // hands.
    showdowns += after.find(" with ") != std::string::npos;
    folds += after.find(" the pot of $") != std::string::npos;
    // One line per action: eight seats checking through four streets stay under this.
    EXPECT_LE(std::count(texts[h].begin(), texts[h].end(), '\n'), 45) << texts[h];
  }
  // Where the player types, the Enter ends the prompt's line; here nothing is echoed.
  std::string shown = told.str();
  // The replacement is as long as what it replaces, so positions stay valid, and the next search
  // from the same place no longer matches. Without this, whatever follows a prompt would be
  // measured as part of the prompt's line.
  for (size_t at = shown.find("> "); at != std::string::npos; at = shown.find("> ", at))
    shown.replace(at, 2, ">\n");
  std::istringstream lines(shown);
  for (std::string line; std::getline(lines, line);) EXPECT_LE(columns_of(line), COLUMNS) << line;
  EXPECT_GT(showdowns, 0);
  EXPECT_EQ(showdowns + folds, static_cast<int>(texts.size())) << "each hand ends one way";
  // The human's own cards are there, in the form asked for.
  EXPECT_NE(told.str().find("Your cards: "), std::string::npos);
  // With symbols asked for, one spade or heart anywhere is enough; in plain form neither may
  // appear at all.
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
  // The b raises before the flop and the f folds after it. At the first prompt the pot of $45 is
  // the two blinds; the human has paid $15 and needs $15 more to call $30. The raise to $60 is
  // called by one seat, which makes the $120 told at the flop.
  std::istringstream typed("bf");
  table.letters = &typed;
  std::ostringstream told;
  PlayerView view(told, false, true);
  table.listeners = {&view};
  open_game(table);
  // The hand is set up and played directly, not through play_hands, so exactly one hand is told.
  setup_hand(table);
  play_hand(table, false);
  const std::string text = told.str();
  for (const char* part :
       {"== Hand 1: ", "Your cards: ", "You raise to $60",
        "Your turn. Pot $45, you have $485.\nc/k: call $15, b: raise to $60, f: fold, q: stop > ",
        "Flop: 3c 9s 4c   (pot $120)\n", "b: bet $30,", "You fold", " the pot of $", "You have $"})
    EXPECT_NE(text.find(part), std::string::npos) << part << " in\n" << text;
  // The others' words: a fold, a call, a raise, a check or a bet, each on its own line.
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    // rfind with position 0 looks only at the start of the line, so this keeps just the lines that
    // open with seat 1's name.
    if (line.rfind(table.state.seats[1].name + " ", 0) != 0) continue;
    const std::string rest = line.substr(table.state.seats[1].name.size() + 1);
    EXPECT_TRUE(rest == "folds" || rest == "checks" || rest.rfind("calls $", 0) == 0 ||
                rest.rfind("raises to $", 0) == 0 || rest.rfind("bets $", 0) == 0 ||
                rest.rfind("takes the pot of $", 0) == 0 || rest.rfind("shows ", 0) == 0 ||
                rest.rfind("wins $", 0) == 0)
        << line;
  }
}

struct FitCase {
  const char* what;
  const char* line;
  size_t width;
  std::vector<std::string> lines;
};

class FitColumns : public ::testing::TestWithParam<FitCase> {};

// Width counts columns, not bytes, and the two spaces that indent each continued line count too.
// At width 9, "one two" fits but "one two three" needs 13, and "  three four" would need 12, so
// three lines result. A word longer than the width is cut: at width 4 the first line takes four
// letters, the later ones two.
TEST_P(FitColumns, BreakAtTheLastSpaceThatFits) {
  const FitCase& c = GetParam();
  EXPECT_EQ(fit_columns(c.line, c.width), c.lines);
}

// clang-format off
const FitCase FIT_CASES[] = {
  {"short stays",        "You call $10",              20, {"You call $10"}},
  {"exactly the width",  "abc def",                    7, {"abc def"}},
  {"broken, indented",   "one two three four",         9, {"one two", "  three", "  four"}},
  {"spaces not carried", "one    two",                 5, {"one", "  two"}},
  {"long word cut",      "abcdefghij",                 4, {"abcd", "  ef", "  gh", "  ij"}},
  {"symbols one column", "A\u2666 K\u2660 Q\u2665",       8, {"A\u2666 K\u2660 Q\u2665"}},
  {"empty",              "",                          10, {""}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Lines, FitColumns, ::testing::ValuesIn(FIT_CASES),
                         [](const auto& info) { return case_name(info.param.what); });

// A table of five seats the view tells, with the letters typed.
class TurnTold : public ::testing::Test {
 protected:
  // Plays a whole game until the letters run out. Whatever a test changes on the table or the
  // view, such as hints, numbers or quiet, must be set before this call.
  void play(const char* letters) {
    table.rules.seat_count = 5;
    table.deck_seeds = {31, 1};
    table.log = Log::muted();
    typed.str(letters);
    table.letters = &typed;
    table.listeners = {&view};
    open_game(table);
    play_hands(table);
  }
  std::vector<std::string> lines() const {
    std::vector<std::string> all;
    std::istringstream in(told.str());
    for (std::string line; std::getline(in, line);) all.push_back(line);
    return all;
  }
  Table table;
  std::istringstream typed;
  std::ostringstream told;
  // Built from `told`, so it must stay declared after it: members are constructed in the order of
  // their declaration.
  PlayerView view{told, false, true};
};

TEST_F(TurnTold, EachTurnWithTheHintsOnShowsItsHintFirst) {
  table.hints.on = true;
  table.hints.samples = 200;
  play("ccccffcccc");
  const std::vector<std::string> all = lines();
  int turns = 0;
  for (size_t i = 0; i < all.size(); ++i) {
    if (all[i].rfind("Your turn.", 0) != 0) continue;
    ++turns;
    // Guards the look at the line before, which would be out of range for the first line.
    ASSERT_GT(i, 0u);
    EXPECT_EQ(all[i - 1].rfind("Hint: ", 0), 0u) << all[i - 1];
  }
  // Makes sure that enough prompts were seen, since the loop passes by itself when no line opens a
  // turn.
  EXPECT_GE(turns, 8);
}

TEST_F(TurnTold, AStoppedBettingSaysTheBoardNotDealtDecides) {
  play("qfffff");
  const std::string text = told.str();
  const size_t stop = text.find("You stop the betting");
  ASSERT_NE(stop, std::string::npos) << text;
  const size_t next_hand = text.find("== Hand ", stop);
  const size_t rest = text.find("The rest of the board, not dealt, decides who wins.", stop);
  // A sentence that is not found gives npos, the largest value, so this fails both when it is
  // missing and when it comes only in a later hand.
  EXPECT_LT(rest, next_hand) << text;
  // The hand after the stopped one must itself be followed by another. The last hand also has its
  // betting stopped, by the end of the input, and so could not serve as the counterexample.
  const size_t after = text.find("== Hand ", next_hand + 1);
  ASSERT_NE(after, std::string::npos) << "the last hand's betting stops where the input ends";
  EXPECT_EQ(text.substr(next_hand, after - next_hand).find("The rest of the board"),
            std::string::npos)
      << "said only for the hand stopped\n"
      << text;
}

TEST_F(TurnTold, NAtThePromptShowsTheNumbersAndAsksAgain) {
  // The view takes a function rather than the lines themselves, and it must be in place before the
  // n is read.
  view.set_numbers([] { return std::vector<std::string>{"This game: 3 hands"}; });
  play("nf");
  const std::string text = told.str();
  // Nothing is echoed, so the numbers follow the prompt's "> " directly on the same line. The n
  // uses up no turn: the f after it still answers the same decision.
  EXPECT_NE(text.find("> This game: 3 hands\n"), std::string::npos) << text;
  EXPECT_EQ(text.find("is no move here"), std::string::npos) << text;
  EXPECT_NE(text.find("You fold"), std::string::npos) << "the turn was asked again";
}

TEST_F(TurnTold, QuietPlayTellsNothingThenOneLineSaysWhereTheGameStands) {
  view.set_quiet(true);
  play("ff");
  // Quiet covers the prompts as well, although the letters are still read and the hands played.
  EXPECT_EQ(told.str(), "");
  view.set_quiet(false);
  view.going_on(table, 7);
  // hands_played counts finished hands, so the hand to come is one more. The 7 is simply the
  // number passed in.
  EXPECT_EQ(told.str(), "Game 7 goes on at hand " + std::to_string(table.state.hands_played + 1) +
                            ", 5 seats: you have $" + std::to_string(table.state.seats[0].money) +
                            ".\n");
}

TEST_F(TurnTold, AnUnansweredPromptEndsItsLineOnce) {
  play("");
  const std::string text = told.str();
  // The prompt leaves its line open for an answer. When none can be read, the view must break the
  // line itself before the closing message.
  EXPECT_NE(text.find("q: stop > \nNothing more can be read: the game ends.\n"), std::string::npos)
      << text;
  // The line was already ended during play, so a second call must write nothing; the copy in
  // `text` was taken before it for comparison.
  view.end_prompt();
  EXPECT_EQ(told.str(), text) << "no prompt is open any more";
}

}  // namespace
