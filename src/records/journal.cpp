// SPDX-License-Identifier: GPL-3.0-or-later
// The journal of a game: its lines written and read.
#include "records/journal.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>

namespace {

// The range of a journal's numbers; anything outside is not a game this program plays. Seats
// and speed as the menu offers them (the longest pause is the menu's "Slow"); every seat's
// money together stays within an int.
constexpr int FEWEST_SEATS = 3;
constexpr long LARGEST_MONEY = 100000000L;
static_assert(LARGEST_MONEY * MAX_SEATS <= 2147483647L, "the table's money fits an int");
constexpr long LONGEST_SPEED_MS = 500L;
// Hand numbers are kept in an int, so this bound also makes the cast in read_entry lossless.
constexpr long MOST_HANDS = 100000000L;
// Seeds are unsigned 32-bit numbers: wider than a long on 32-bit ARM.
constexpr long long LARGEST_SEED = 4294967295LL;
constexpr int LAST_ROUND = 3;

// FNV-1a over the check before and the line's text.
uint32_t check_of(uint32_t before, const std::string& text) {
  // FNV's 32-bit starting value; the multiplier below is its prime. The hash relies on the
  // unsigned product wrapping at 32 bits.
  uint32_t hash = 2166136261u;
  const auto mix = [&hash](unsigned char byte) {
    hash ^= byte;
    hash *= 16777619u;
  };
  // The previous check goes in first, lowest byte first whatever the machine's byte order. This
  // chains the lines: changing, dropping or swapping one makes the check fail there or on the line
  // after it.
  for (int shift = 0; shift < 32; shift += 8) mix(static_cast<unsigned char>(before >> shift));
  for (char c : text) mix(static_cast<unsigned char>(c));
  return hash;
}

// A whole number in [low, high], the whole word.
bool to_number(const std::string& word, long long low, long long high, long long& value) {
  // Ten digits are enough for LARGEST_SEED and far too few to overflow strtoull. Signs are refused
  // here because strtoull would accept them and turn "-1" into a huge value.
  if (word.empty() || word.size() > 10 || word[0] == '-' || word[0] == '+') return false;
  char* end = nullptr;
  const unsigned long long read = std::strtoull(word.c_str(), &end, 10);
  // A character left over at `end` means the word was not all digits. The upper bound is compared
  // unsigned first, so the cast to signed for the lower bound cannot change the value.
  if (*end || read > static_cast<unsigned long long>(high) || static_cast<long long>(read) < low)
    return false;
  value = static_cast<long long>(read);
  return true;
}

std::vector<std::string> words_of(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

// Splits "<text>  #<8 hex>" into the text and its check.
bool split_check(const std::string& line, std::string& text, uint32_t& check) {
  // The last mark counts, so a path that itself contains "  #" stays whole. With an empty path the
  // line reads "background", three spaces, "#" and the check: the mark takes the last two spaces
  // and the text keeps the one its key needs.
  const size_t mark = line.rfind("  #");
  if (mark == std::string::npos || line.size() != mark + 3 + 8) return false;
  // Each character is tested because strtoul alone would also take blanks, a sign or "0x", and
  // would stop quietly at a bad digit.
  for (size_t i = mark + 3; i < line.size(); ++i)
    if (!std::isxdigit(static_cast<unsigned char>(line[i]))) return false;
  text = line.substr(0, mark);
  check = static_cast<uint32_t>(std::strtoul(line.c_str() + mark + 3, nullptr, 16));
  return true;
}

// The header's lines after the first, in order: each reads its value into the header.
bool read_header_line(int index, const std::string& text, JournalHeader& header) {
  const std::vector<std::string> words = words_of(text);
  // Paths are cut from the raw text, not from `words`, so blanks inside them survive. An empty
  // value is accepted as long as the blank after the key is there.
  const auto value_after = [&text](const char* key, std::string& value) {
    const size_t length = std::strlen(key);
    if (text.compare(0, length, key) != 0 || text.size() < length + 1 || text[length] != ' ')
      return false;
    value = text.substr(length + 1);
    return true;
  };
  long long number = 0;
  // `index` is the line's number less one, so case 1 is the journal's second line. The order must
  // stay that of journal_header_texts.
  switch (index) {
    case 1:
      if (words.size() != 2 || words[0] != "seats" ||
          !to_number(words[1], FEWEST_SEATS, MAX_SEATS, number))
        return false;
      header.rules.seat_count = static_cast<int>(number);
      return true;
    case 2:
      if (words.size() != 2 || words[0] != "money" ||
          !to_number(words[1], 1, LARGEST_MONEY, number))
        return false;
      header.rules.start_money = static_cast<int>(number);
      return true;
    case 3:
      if (words.size() != 2 || words[0] != "mode") return false;
      if (words[1] != "elimination" && words[1] != "plain") return false;
      header.rules.elimination_mode = words[1] == "elimination";
      return true;
    case 4:
      if (words.size() != 2 || words[0] != "speed" ||
          !to_number(words[1], 0, LONGEST_SPEED_MS, number))
        return false;
      header.game_speed = static_cast<int>(number);
      return true;
    case 5:
      return value_after("background", header.background_path);
    case 6:
      return value_after("cards", header.card_set_path);
    case 7: {
      // Two forms share this line: "seeding clock", or "seeding" with a first seed and a step.
      // Only the second fills the seed fields.
      if (words.size() == 2 && words[0] == "seeding" && words[1] == "clock") {
        header.clock_seeded = true;
        return true;
      }
      long long first = 0, step = 0;
      if (words.size() != 3 || words[0] != "seeding" ||
          !to_number(words[1], 0, LARGEST_SEED, first) ||
          !to_number(words[2], 0, LARGEST_SEED, step))
        return false;
      header.clock_seeded = false;
      header.first_seed = static_cast<unsigned>(first);
      header.seed_step = static_cast<unsigned>(step);
      return true;
    }
    default:
      return false;
  }
}
// The format line plus the seven cases above. It must grow together with read_header_line and
// journal_header_texts, or the reader would take a header line for an entry.
constexpr int HEADER_LINES = 8;

// Fills `entry` only when the whole text fits one of the two forms. A deck entry sets just its
// seed and leaves the choice's fields as they were.
bool read_entry(const std::string& text, JournalEntry& entry) {
  const std::vector<std::string> words = words_of(text);
  long long a = 0, b = 0;
  if (words.size() == 2 && words[0] == "deck" && to_number(words[1], 0, LARGEST_SEED, a)) {
    entry.is_deck = true;
    entry.seed = static_cast<unsigned>(a);
    return true;
  }
  // The fifth word is optional but can only be "menu"; its presence alone sets to_menu. "choose 12
  // 1 c menu" gives hand 12, round 1, letter c and to_menu true.
  if ((words.size() == 4 || (words.size() == 5 && words[4] == "menu")) && words[0] == "choose" &&
      to_number(words[1], 0, MOST_HANDS, a) && to_number(words[2], 0, LAST_ROUND, b) &&
      words[3].size() == 1 && journal_letter(words[3][0])) {
    entry.is_deck = false;
    entry.hand = static_cast<int>(a);
    entry.round = static_cast<int>(b);
    entry.letter = words[3][0];
    entry.to_menu = words.size() == 5;
    return true;
  }
  return false;
}

std::string numbered(int line, const std::string& what) {
  return "line " + std::to_string(line) + " " + what;
}

// One line of at most JOURNAL_LONGEST_LINE bytes (its LF, and a CR before it, taken off); false
// at the end. A longer line is cut there and `too_long` set.
bool bounded_line(std::istream& in, std::string& line, bool& too_long) {
  line.clear();
  too_long = false;
  // Reading from the buffer directly bypasses the stream's own state handling, so the end-of-file
  // and fail bits are set by hand below.
  std::streambuf* buffer = in.rdbuf();
  if (!buffer) return false;
  for (;;) {
    const int c = buffer->sbumpc();
    if (c == std::char_traits<char>::eof()) {
      // Text before the end without an LF is still returned as a line, but with eofbit set.
      // read_journal tells a cut-off last line by that bit; after a proper LF it is not yet set.
      in.setstate(std::ios::eofbit);
      if (line.empty()) {
        in.setstate(std::ios::failbit);
        return false;
      }
      break;
    }
    if (c == '\n') break;
    // Tested before the byte is added, so a line of exactly the limit followed by its LF still
    // passes. The rest of a longer line stays unread, so the caller has to stop there.
    if (line.size() >= JOURNAL_LONGEST_LINE) {
      too_long = true;
      return true;
    }
    line.push_back(static_cast<char>(c));
  }
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return true;
}

}  // namespace

// Makes file text fit for a one-line message: control characters become "?", and "..." is added
// only when something was cut off.
std::string quoted_piece(const std::string& text) {
  std::string piece;
  for (const char c : text.substr(0, QUOTED_PIECE))
    piece += std::iscntrl(static_cast<unsigned char>(c)) ? '?' : c;
  return text.size() > QUOTED_PIECE ? piece + "..." : piece;
}

bool journal_letter(char letter) {
  // strchr also finds the string's closing zero, so a zero letter has to be ruled out first.
  return letter != 0 && std::strchr("bcfkq", letter) != nullptr;
}

// Each call moves the chain on, so call it once per line, in the order the lines are written. A
// text signed but not written would make the next line fail its check.
std::string JournalSigner::sign(const std::string& text) {
  last_ = check_of(last_, text);
  char check[16];
  // Padded to eight digits because split_check takes no other length: a check of 0x1f is written
  // "0000001f".
  std::snprintf(check, sizeof check, "%08x", static_cast<unsigned>(last_));
  return text + "  #" + check + "\n";
}

// One text per header line, unsigned and without an LF, in the order in which read_header_line
// expects them.
std::vector<std::string> journal_header_texts(const JournalHeader& header) {
  const Rules& rules = header.rules;
  return {
      std::string(JOURNAL_FORMAT) + " " + std::to_string(JOURNAL_VERSION),
      "seats " + std::to_string(rules.seat_count),
      "money " + std::to_string(rules.start_money),
      std::string("mode ") + (rules.elimination_mode ? "elimination" : "plain"),
      "speed " + std::to_string(header.game_speed),
      "background " + header.background_path,
      "cards " + header.card_set_path,
      header.clock_seeded
          ? std::string("seeding clock")
          : "seeding " + std::to_string(header.first_seed) + " " + std::to_string(header.seed_step),
  };
}

std::string deck_text(unsigned seed) {
  return "deck " + std::to_string(seed);
}

std::string choice_text(int hand, int round, const DeviceChoice& choice) {
  return "choose " + std::to_string(hand) + " " + std::to_string(round) + " " + choice.letter +
         (choice.to_menu ? " menu" : "");
}

// The counterpart of read_entry: a parsed entry turned back into text reads as the same entry.
std::string entry_text(const JournalEntry& entry) {
  return entry.is_deck ? deck_text(entry.seed)
                       : choice_text(entry.hand, entry.round, {entry.letter, entry.to_menu});
}

namespace {

// The first line's format and version into read.version; what is wrong with it, or "".
std::string read_version(const std::string& head, JournalRead& read) {
  const std::string format = std::string(JOURNAL_FORMAT) + " ";
  long long version = 0;
  if (head.compare(0, format.size(), format) != 0 ||
      !to_number(head.substr(format.size()), 1, 1000000, version))
    return "is not a journal of this game (its first line is not \"" + std::string(JOURNAL_FORMAT) +
           " N\")";
  // Stored before the comparison, so the caller learns the version even of a journal that is
  // refused for it.
  read.version = static_cast<int>(version);
  if (version != JOURNAL_VERSION)
    return "is a journal of version " + std::to_string(version) + ", this game reads version " +
           std::to_string(JOURNAL_VERSION);
  return "";
}

// A line whose check matched, by its place: a header line, the game's end, or an entry. What is
// wrong with it, or "".
std::string read_checked_line(int number, const std::string& text, JournalRead& read) {
  if (number <= HEADER_LINES) {
    if (number > 1 && !read_header_line(number - 1, text, read.header))
      return numbered(number,
                      "is not the header line expected there: \"" + quoted_piece(text) + "\"");
    // True only once the eighth line is accepted; a journal that stops earlier is reported as
    // ending inside its header.
    read.has_header = number == HEADER_LINES;
  } else if (text == FINISHED_TEXT) {
    read.end = JournalEnd::Finished;
  } else if (text == ABANDONED_TEXT) {
    read.end = JournalEnd::Abandoned;
  } else {
    JournalEntry entry;
    if (!read_entry(text, entry))
      return numbered(number, "is neither a deck nor a choice: \"" + quoted_piece(text) + "\"");
    entry.line = number;
    read.entries.push_back(entry);
  }
  return "";
}

}  // namespace

// Stops at the first fault, and the order of the tests decides which fault is named. The result
// then still holds the entries and last_check of the lines accepted before it.
JournalRead read_journal(std::istream& in) {
  JournalRead read;
  // The chain starts from zero, so the signer of a journal's first line must start from zero too.
  uint32_t before = 0;
  std::string line;
  int number = 0;
  const auto fault = [&read](const std::string& what) {
    read.fault = what;
    return read;
  };
  bool too_long = false;
  while (bounded_line(in, line, too_long)) {
    ++number;
    if (too_long)
      return fault(numbered(number, "is longer than " + std::to_string(JOURNAL_LONGEST_LINE) +
                                        " bytes, which no line of a journal is"));
    std::string text;
    uint32_t check = 0;
    const bool signed_line = split_check(line, text, check);
    if (number == 1) {
      // The version is read before the check: another version may sign its lines otherwise.
      const std::string wrong = read_version(signed_line ? text : line, read);
      if (!wrong.empty()) return fault(wrong);
    }
    // Comes before the check test, so a half-written last line is called cut short and not
    // damaged. A last line with a matching check but no LF is refused as well.
    if (in.eof())
      return fault(numbered(number, "is cut short (the game stopped while writing it)"));
    if (!signed_line || check_of(before, text) != check)
      return fault(numbered(number, "does not match its check (changed by hand, or damaged)"));
    if (read.end != JournalEnd::Open) return fault(numbered(number, "comes after the game's end"));
    const std::string wrong = read_checked_line(number, text, read);
    if (!wrong.empty()) return fault(wrong);
    // The next line is checked against this one. last_check moves only after a line has passed
    // every test, so it belongs to the last accepted line.
    before = check;
    read.last_check = check;
  }
  // The loop also ends on a stream that failed, so this is asked first; otherwise a read error
  // could pass for an empty or short journal.
  if (in.bad()) return fault("cannot be read to its end");
  if (number == 0) return fault("is empty");
  if (!read.has_header) return fault("ends inside its header");
  return read;
}
