// SPDX-License-Identifier: GPL-3.0-or-later
// The journal of a game written, read back and played again: the same game from where it stood,
// and every journal that is not sound read as far as it is and named for what is wrong.
#include "records/journal.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "cards/random.h"
#include "core_support.h"
#include "records/journal_writer.h"
#include "records/replay.h"
#include "table/hand.h"
#include "table/setup.h"
#include "table/table.h"

namespace {

constexpr unsigned FIRST_SEED = 4100;

// A plain game of 6 seats whose letters call, check, bet and fold through every betting round.
const std::string LETTERS = "cckbfcbcckfcccbkcfkcccfbccfkc";

struct PlayedGame {
  std::string journal;  // the whole journal, header first
  std::string log;      // the table's log
  std::array<int, MAX_SEATS> money{};
  int hands = 0;
};

Table new_table(std::ostream* log) {
  Table table;
  table.rules.seat_count = 6;
  table.rules.elimination_mode = false;
  table.deck_seeds = {FIRST_SEED, 1};
  table.log = Log(log);
  return table;
}

JournalHeader header_of(const Table& table) {
  JournalHeader header;
  header.rules = table.rules;
  header.clock_seeded = false;
  header.first_seed = table.deck_seeds.next;
  header.seed_step = table.deck_seeds.step;
  header.background_path = "data/back_green_baize.png";
  header.card_set_path = "data/cards.gif";
  return header;
}

void finish(const Table& table, const std::ostringstream& log, PlayedGame& game) {
  game.log = log.str();
  for (int s = 0; s < MAX_SEATS; ++s) game.money[s] = table.state.seats[s].money;
  game.hands = table.state.hands_played;
}

// The game played to its end on `letters`, journaled as the program journals it.
PlayedGame play(const std::string& letters) {
  PlayedGame game;
  std::ostringstream log;
  Table table = new_table(&log);
  std::istringstream typed(letters);
  table.letters = &typed;
  JournalText written;
  JournalWriter recorder(&written, {});
  for (const std::string& text : journal_header_texts(header_of(table))) recorder.write_text(text);
  table.listeners.push_back(&recorder);
  open_game(table);
  play_hands(table);
  finish(table, log, game);
  game.journal = written.text;
  return game;
}

JournalRead read_text(const std::string& text) {
  std::istringstream in(text);
  return read_journal(in);
}

// The game of `journal` played again, then on from where it stops with `letters`. `lines`
// receives what the journal is from then on (nothing before it goes live).
struct Resumed {
  PlayedGame game;
  size_t used = 0;
  std::string disagreement;
  bool went_live = false;
  size_t log_at_live = 0;  // how much of the log was written before it went live
};
Resumed resume(const JournalRead& read, const std::string& letters) {
  Resumed resumed;
  std::ostringstream log;
  Table table = new_table(&log);
  table.rules = read.header.rules;
  std::istringstream typed(letters);
  table.letters = &typed;
  DeckSeeds live_seeds{read.header.first_seed, read.header.seed_step};
  for (const JournalEntry& entry : read.entries)
    if (entry.is_deck) live_seeds.next = entry.seed + read.header.seed_step;
  {
    JournalReplay* replay_seen = nullptr;
    JournalReplay replay(table, read.entries, live_seeds, [&] {
      resumed.went_live = true;
      resumed.log_at_live = log.str().size();
      resumed.used = replay_seen->used();
    });
    replay_seen = &replay;
    open_game(table);
    play_hands(table);
    resumed.disagreement = replay.disagreement();
    if (!replay.live()) resumed.used = replay.used();
  }
  finish(table, log, resumed.game);
  return resumed;
}

// The journal's lines, each with its line end.
std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line + "\n");
  return lines;
}

std::string joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line;
  return text;
}

// The text of a signed line, without its check.
std::string text_of(const std::string& line) {
  const size_t check = line.rfind("  #");
  return line.substr(0, check == std::string::npos ? line.size() - 1 : check);
}

// The lines signed anew in order: a journal whose every check is right, whatever it says.
std::string signed_anew(const std::vector<std::string>& lines) {
  JournalSigner signer;
  std::string text;
  for (const std::string& line : lines) text += signer.sign(text_of(line));
  return text;
}

const PlayedGame& whole_game() {
  static const PlayedGame game = play(LETTERS);
  return game;
}

// The number of the first journal line that is a choice of the human.
size_t first_choice_line(const std::vector<std::string>& lines) {
  for (size_t i = 0; i < lines.size(); ++i)
    if (lines[i].compare(0, 7, "choose ") == 0) return i;
  return lines.size();
}

TEST(Journal, AWholeGameReadsBackAsItsDecksAndChoices) {
  const PlayedGame& game = whole_game();
  const JournalRead read = read_text(game.journal);
  EXPECT_EQ(read.fault, "");
  ASSERT_TRUE(read.has_header);
  EXPECT_EQ(read.header.rules.seat_count, 6);
  EXPECT_FALSE(read.header.rules.elimination_mode);
  EXPECT_EQ(read.header.first_seed, FIRST_SEED);
  EXPECT_EQ(read.header.background_path, "data/back_green_baize.png");
  int decks = 0, choices = 0;
  for (const JournalEntry& entry : read.entries) (entry.is_deck ? decks : choices)++;
  EXPECT_EQ(decks, game.hands + 1) << "one deck per hand and the deck of the game's setup";
  EXPECT_GE(game.hands, 8);
  EXPECT_EQ(choices, static_cast<int>(LETTERS.size())) << "one line per letter, none for the end";
  EXPECT_EQ(read.entries[0].seed, FIRST_SEED);
}

// Cut after any line, the game played again from its journal and then on with the letters not
// yet used stands where the uninterrupted game stood, and from there writes the same log.
class CutJournal : public ::testing::TestWithParam<int> {};

TEST_P(CutJournal, PlaysOnAsTheGameThatWasNeverStopped) {
  const PlayedGame& game = whole_game();
  const std::vector<std::string> lines = lines_of(game.journal);
  const size_t kept = first_choice_line(lines) + GetParam();
  ASSERT_LT(kept, lines.size());
  const std::vector<std::string> head(lines.begin(), lines.begin() + kept);
  const JournalRead read = read_text(joined(head));
  ASSERT_EQ(read.fault, "");
  int used_letters = 0;
  for (const JournalEntry& entry : read.entries) used_letters += entry.is_deck ? 0 : 1;

  const Resumed resumed = resume(read, LETTERS.substr(used_letters));
  EXPECT_TRUE(resumed.went_live);
  EXPECT_EQ(resumed.disagreement, "");
  EXPECT_EQ(resumed.used, read.entries.size());
  EXPECT_EQ(resumed.game.money, game.money);
  EXPECT_EQ(resumed.game.hands, game.hands);
  const std::string tail = resumed.game.log.substr(resumed.log_at_live);
  EXPECT_EQ(resumed.log_at_live, 0u) << "the replay logs nothing";
  ASSERT_GE(tail.size(), 1000u);
  ASSERT_LE(tail.size(), game.log.size());
  EXPECT_EQ(game.log.substr(game.log.size() - tail.size()), tail);
}

INSTANTIATE_TEST_SUITE_P(AfterLines, CutJournal, ::testing::Values(0, 1, 2, 5, 9, 14, 20, 27));

// A journal that is not sound: what is done to the whole game's journal, what the reader says
// and how many of its entries it keeps.
struct Unsound {
  const char* what;
  std::function<std::string(std::vector<std::string>)> damage;
  const char* fault;  // a part of the fault's text
  int entries_lost;   // entries of the whole journal that are not read (-1: no header at all)
};

const std::vector<Unsound>& unsound_journals() {
  static const std::vector<Unsound> cases = {
      {"last line cut short",
       [](std::vector<std::string> lines) {
         lines.back() = lines.back().substr(0, 5);
         return joined(lines);
       },
       "is cut short", 1},
      {"last line without its end",
       [](std::vector<std::string> lines) {
         lines.back().pop_back();
         return joined(lines);
       },
       "is cut short", 1},
      {"another version",
       [](std::vector<std::string> lines) {
         lines[0] = "velvet-limit journal 2  #00000000\n";
         return joined(lines);
       },
       "version 2", -1},
      {"not a journal",
       [](std::vector<std::string>) { return std::string("seats 8\nmoney 500\n"); },
       "not a journal", -1},
      {"empty", [](std::vector<std::string>) { return std::string(); }, "is empty", -1},
      {"binary",
       [](std::vector<std::string>) {
         return std::string(
             "\x7f"
             "ELF\x02\x01\x01\0\0",
             9);
       },
       "not a journal", -1},
      {"a letter edited",
       [](std::vector<std::string> lines) {
         std::string& line = lines[first_choice_line(lines) + 3];
         line[line.find("  #") - 1] = 'q';
         return joined(lines);
       },
       "does not match its check", -1},
      {"a line lost",
       [](std::vector<std::string> lines) {
         lines.erase(lines.begin() + first_choice_line(lines) + 4);
         return joined(lines);
       },
       "does not match its check", -1},
      {"a seed edited in its header",
       [](std::vector<std::string> lines) {
         lines[7] = "seeding 4101 1" + lines[7].substr(lines[7].find("  #"));
         return joined(lines);
       },
       "line 8 does not match", -1},
      {"a line of nonsense, signed",
       [](std::vector<std::string> lines) {
         lines.insert(lines.begin() + 12, "choose 1 2 x  #0\n");
         return signed_anew(lines);
       },
       "line 13 is neither a deck nor a choice", -1},
      {"a round that does not exist, signed",
       [](std::vector<std::string> lines) {
         lines.insert(lines.begin() + 12, "choose 1 4 c  #0\n");
         return signed_anew(lines);
       },
       "line 13 is neither", -1},
      {"seats out of range, signed",
       [](std::vector<std::string> lines) {
         lines[1] = "seats 9  #0\n";
         return signed_anew(lines);
       },
       "line 2 is not the header line", -1},
      {"cut inside its header",
       [](std::vector<std::string> lines) {
         lines.resize(5);
         return joined(lines);
       },
       "ends inside its header", -1},
      {"speed past the menu's slowest, signed",
       [](std::vector<std::string> lines) {
         lines[4] = "speed 100000  #0\n";
         return signed_anew(lines);
       },
       "line 5 is not the header line", -1},
      {"money whose sum at the table would not fit, signed",
       [](std::vector<std::string> lines) {
         lines[2] = "money 1000000000  #0\n";
         return signed_anew(lines);
       },
       "line 3 is not the header line", -1},
      {"a line longer than any of a journal",
       [](std::vector<std::string> lines) {
         lines.insert(lines.begin() + 12, std::string(100000, 'd') + "\n");
         return joined(lines);
       },
       "line 13 is longer than 4096 bytes", -1},
      {"a long line of nonsense, signed, quoted only in part",
       [](std::vector<std::string> lines) {
         lines.insert(lines.begin() + 12, "choose " + std::string(3000, 'z') + "  #0\n");
         return signed_anew(lines);
       },
       "\"choose zzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzz...\"", -1},
      {"a line after its end, signed",
       [](std::vector<std::string> lines) {
         lines.push_back(std::string(FINISHED_TEXT) + "\n");
         lines.push_back("deck 5  #0\n");
         return signed_anew(lines);
       },
       "comes after the game's end", 0},
  };
  return cases;
}

class UnsoundJournal : public ::testing::TestWithParam<Unsound> {};

TEST_P(UnsoundJournal, IsReadAsFarAsItIsSoundAndSaysWhatIsWrong) {
  const Unsound& unsound = GetParam();
  const std::vector<std::string> lines = lines_of(whole_game().journal);
  const JournalRead whole = read_text(whole_game().journal);
  const JournalRead read = read_text(unsound.damage(lines));
  EXPECT_NE(read.fault.find(unsound.fault), std::string::npos) << read.fault;
  if (unsound.entries_lost < 0) {
    // Lost and edited lines are found at their own line: what comes before is still sound.
    EXPECT_LT(read.entries.size(), whole.entries.size());
  } else {
    EXPECT_EQ(read.entries.size(), whole.entries.size() - unsound.entries_lost);
  }
  for (size_t i = 0; i < read.entries.size(); ++i)
    ASSERT_EQ(entry_text(read.entries[i]), entry_text(whole.entries[i])) << "entry " << i;
  // What was read plays, then the game goes on live, whatever the letters.
  if (read.has_header) {
    EXPECT_TRUE(resume(read, LETTERS).went_live || read.entries.empty());
  }
}

// No fault quotes more than a short piece of a line, however long the line.
TEST_P(UnsoundJournal, SaysItsFaultInAShortLine) {
  const JournalRead read = read_text(GetParam().damage(lines_of(whole_game().journal)));
  EXPECT_LT(read.fault.size(), QUOTED_PIECE + 120) << read.fault;
}

INSTANTIATE_TEST_SUITE_P(Damages, UnsoundJournal, ::testing::ValuesIn(unsound_journals()),
                         [](const auto& info) { return case_name(info.param.what); });

// A journal whose lines end in CR LF (copied through another system's editor) is read as the
// configuration is: the same journal, sound to its end.
TEST(Journal, LinesEndingInCrLfAreReadAsTheSameJournal) {
  std::string crlf;
  for (const std::string& line : lines_of(whole_game().journal))
    crlf += line.substr(0, line.size() - 1) + "\r\n";
  const JournalRead whole = read_text(whole_game().journal), read = read_text(crlf);
  EXPECT_EQ(read.fault, "");
  EXPECT_EQ(read.end, whole.end);
  EXPECT_EQ(read.last_check, whole.last_check);
  ASSERT_EQ(read.entries.size(), whole.entries.size());
}

// A journal whose every line is signed and well formed but that the game cannot follow: the
// replay plays it as far as it agrees, then the game goes on live from there.
struct Disagreeing {
  const char* what;
  std::function<std::vector<std::string>(std::vector<std::string>)> change;
  const char* disagreement;
};

const std::vector<Disagreeing>& disagreeing_journals() {
  static const std::vector<Disagreeing> cases = {
      {"a deck's seed line missing",
       [](std::vector<std::string> lines) {
         for (size_t i = first_choice_line(lines); i < lines.size(); ++i)
           if (lines[i].compare(0, 5, "deck ") == 0) {
             lines.erase(lines.begin() + i);
             break;
           }
         return lines;
       },
       "is a choice of the human where a new deck's seed was to come"},
      {"a choice in another betting round",
       [](std::vector<std::string> lines) {
         std::string& line = lines[first_choice_line(lines) + 1];
         line[9] = line[9] == '3' ? '2' : static_cast<char>(line[9] + 1);
         return lines;
       },
       "but the game asks in hand"},
      {"a choice where a deck was to come",
       [](std::vector<std::string> lines) {
         lines.insert(lines.begin() + first_choice_line(lines), "deck 17  #0\n");
         return lines;
       },
       "is a deck's seed where the human was to choose"},
  };
  return cases;
}

class DisagreeingJournal : public ::testing::TestWithParam<Disagreeing> {};

TEST_P(DisagreeingJournal, PlaysAsFarAsItAgreesThenGoesOnLive) {
  const Disagreeing& disagreeing = GetParam();
  const JournalRead read =
      read_text(signed_anew(disagreeing.change(lines_of(whole_game().journal))));
  ASSERT_EQ(read.fault, "");
  const Resumed resumed = resume(read, LETTERS);
  EXPECT_TRUE(resumed.went_live);
  EXPECT_NE(resumed.disagreement.find(disagreeing.disagreement), std::string::npos)
      << resumed.disagreement;
  EXPECT_LT(resumed.used, read.entries.size());
  EXPECT_GE(resumed.game.hands, 1) << "the game went on";
}

INSTANTIATE_TEST_SUITE_P(Changes, DisagreeingJournal, ::testing::ValuesIn(disagreeing_journals()),
                         [](const auto& info) { return case_name(info.param.what); });

// Random damage to a sound journal, as the reader may meet it after anything: bytes changed,
// dropped, doubled or cut off. The reader never fails, keeps only a sound beginning, and what
// it keeps plays to an end.
TEST(Journal, FuzzedJournalsAreReadAsFarAsTheyAreSoundAndPlayToAnEnd) {
  const std::string sound = whole_game().journal;
  const JournalRead whole = read_text(sound);
  Random random(20261216);
  int faults = 0;
  for (int round = 0; round < 400; ++round) {
    std::string text = sound;
    const int changes = 1 + random.next() % 4;
    for (int c = 0; c < changes && !text.empty(); ++c) {
      const size_t at = static_cast<size_t>(random.next()) % text.size();
      switch (random.next() % 4) {
        case 0:
          text[at] = static_cast<char>(random.next() % 256);
          break;
        case 1:
          text.erase(at, 1 + random.next() % 20);
          break;
        case 2:
          text.insert(at, text.substr(at, 1 + random.next() % 30));
          break;
        default:
          text.resize(at);
          break;
      }
    }
    const JournalRead read = read_text(text);
    if (!read.fault.empty()) ++faults;
    ASSERT_LE(read.entries.size(), whole.entries.size()) << "round " << round;
    for (size_t i = 0; i < read.entries.size(); ++i)
      ASSERT_EQ(entry_text(read.entries[i]), entry_text(whole.entries[i]))
          << "round " << round << " entry " << i;
    if (read.has_header && round % 10 == 0) resume(read, "cfkb");
  }
  EXPECT_GE(faults, 350) << "nearly every damage is found";
}

}  // namespace
