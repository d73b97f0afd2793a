// SPDX-License-Identifier: GPL-3.0-or-later
// The journal of a game: its rules, what the menu chose for the screen, then every deck's seed
// and every choice of the human, one text line each, as they happen. The same rules, seeds and
// choices give the same game everywhere, so a journal read back plays the game again.
//
//   velvet-limit journal 1  #1f0c3a9e
//   seats 8  #...
//   money 500  #...
//   mode elimination  #...            (or plain)
//   speed 150  #...
//   background data/felt.png  #...
//   cards data/cards.png  #...
//   seeding 4242 1  #...              (first seed and step; "seeding clock" for clock seeds)
//   deck 4242  #...                   (a new deck's seed)
//   choose 0 1 c  #...                (hand, betting round, letter; "menu" after it: START)
//   finished  #...                    (or abandoned: a new game was chosen instead)
//
// Each line ends in a check: eight hex digits of a hash of the line's text and the check of the
// line before it, so a line edited, lost or cut short shows at the first line that is wrong.
#pragma once

#include <cstdint>
#include <istream>
#include <string>
#include <vector>

#include "table/state.h"
#include "table/view.h"

inline const char* const JOURNAL_FORMAT = "velvet-limit journal";
constexpr int JOURNAL_VERSION = 1;

// What a journal's first lines say: the game's rules, the screen's choices, how decks are seeded.
struct JournalHeader {
  Rules rules;
  int game_speed = 150;
  std::string background_path;
  std::string card_set_path;
  bool clock_seeded = true;  // else first_seed, first_seed + seed_step, ...
  unsigned first_seed = 1;
  unsigned seed_step = 0;
};

// A line after the header: a deck's seed, or a choice of the human.
struct JournalEntry {
  bool is_deck = true;
  unsigned seed = 0;  // a deck
  int hand = 0;       // a choice: hands_played and betting_round when it was made
  int round = 0;
  char letter = 0;  // b, c, f, k or q
  bool to_menu = false;
  int line = 0;  // where it stands in the file, from 1
};

enum class JournalEnd { Open, Finished, Abandoned };

// A journal as read: everything up to its first fault.
struct JournalRead {
  bool has_header = false;  // false: nothing of it can be played
  JournalHeader header;
  std::vector<JournalEntry> entries;
  JournalEnd end = JournalEnd::Open;
  std::string fault;        // what is wrong, "" when it is sound to its end
  int version = 0;          // the version its first line names (0: none)
  uint32_t last_check = 0;  // the check of its last sound line: lines added go on from there
};

// The longest line a journal may have (the game's are under 100 bytes), and the most of a bad
// line a message quotes.
constexpr size_t JOURNAL_LONGEST_LINE = 4096;
constexpr size_t QUOTED_PIECE = 60;

// At most QUOTED_PIECE bytes of `text`, "..." standing for the rest, and no control characters.
std::string quoted_piece(const std::string& text);

// Reads a journal; never fails: whatever cannot be read is named in `fault`, with its line.
// Lines may end in CR LF, as a file copied through another system's editor does; the numbers
// are held to what the menu offers (seats, speed) and to money whose sums fit the table's.
JournalRead read_journal(std::istream& in);

// Signs the lines of a journal, each with the check that follows from the line before.
class JournalSigner {
 public:
  JournalSigner() = default;
  explicit JournalSigner(uint32_t last_check) : last_(last_check) {}
  // "<text>  #<check>\n".
  std::string sign(const std::string& text);

 private:
  uint32_t last_ = 0;
};

// The texts of the lines, unsigned.
std::vector<std::string> journal_header_texts(const JournalHeader& header);
std::string deck_text(unsigned seed);
std::string choice_text(int hand, int round, const DeviceChoice& choice);
std::string entry_text(const JournalEntry& entry);
inline const char* const FINISHED_TEXT = "finished";
inline const char* const ABANDONED_TEXT = "abandoned";

// Whether the human can give this letter to the table (typos are not journaled).
bool journal_letter(char letter);
