// The configuration file: table backgrounds, card sets and the music playlist.
#include "app/config.h"

#include <cstddef>
#include <string>

#include "log/log.h"

ConfigLists config;

const char* const CONFIG_PATH = "data/config.txt";
std::ifstream config_stream(CONFIG_PATH);

void reset_config() {
  config = ConfigLists{};
}

namespace {

// The header is everything up to the first ']' within this many characters (or all of them).
constexpr std::streamsize HEADER_LENGTH = 28;
// After an entry's letter, the rest of its key word: up to this many characters, blank included.
constexpr std::streamsize KEY_WORD_LENGTH = 20;
// The longest value kept; a longer one puts the stream into its error state and ends the file.
constexpr std::streamsize VALUE_LENGTH = 99;

// Used when there is no configuration file at all.
const char* const FALLBACK_BACKGROUND = "background_velvet_table.png";
const char* const FALLBACK_CARD_SET = "cards.gif";

// getline failed: a value of the full length stops it short of its line end. A carriage return
// and line feed right there end the line all the same, as a line feed alone does (the return
// does not count towards the length). Anything else leaves the stream in its error state.
void take_line_end_after_full_value() {
  if (config_stream.eof() || config_stream.gcount() != VALUE_LENGTH) return;
  config_stream.clear();
  if (config_stream.get() == '\r' && config_stream.get() == '\n') return;
  config_stream.setstate(std::ios::failbit);
}

// Skips the key word and reads the value: the rest of the line, line feed consumed, nothing
// trimmed. The value goes into the next free slot; the last slot stays for the end entry, so
// entries beyond it are read and dropped.
template <std::size_t SLOTS>
void read_entry(std::array<std::string, SLOTS>& list, int& count) {
  config_stream.ignore(KEY_WORD_LENGTH, ' ');
  char value[VALUE_LENGTH + 1] = {};
  config_stream.getline(value, VALUE_LENGTH + 1);
  std::string entry = value;
  // A file saved with CRLF line ends: the carriage return before the line feed is not part of
  // the value. The stream is still good only when getline took a line feed.
  if (config_stream.fail())
    take_line_end_after_full_value();
  else if (config_stream.good() && !entry.empty() && entry.back() == '\r')
    entry.pop_back();
  if (count < static_cast<int>(SLOTS) - 1) {
    list[count] = entry;
    ++count;
  }
}

// After an 'h' that starts a line: the rest of a line that reads "hints on" switches the hints
// on. Only characters that start no entry are taken (none of "ints on" is a b, c or m), and a
// mismatch is left in the stream, so every file reads as it did before the setting existed.
void read_hints_line() {
  for (const char* rest = "ints on"; *rest; ++rest) {
    if (config_stream.peek() != *rest) return;
    config_stream.get();
  }
  if (config_stream.peek() == '\r') config_stream.get();
  const int end = config_stream.peek();
  if (end == '\n' || end == std::char_traits<char>::eof()) config.hints_on = true;
}

// Open, and reading it does not fail (a folder named config.txt opens but cannot be read).
bool config_readable() {
  if (!config_stream.is_open()) return false;
  config_stream.peek();
  return !config_stream.bad() && !config_stream.fail();
}

}  // namespace

void read_config() {
  if (!config_readable()) {
    log_line("Error loading config file. Using standart background and cards");
    background_files[0] = FALLBACK_BACKGROUND;
    background_files[1].clear();
    card_set_files[0] = FALLBACK_CARD_SET;
    card_set_files[1].clear();
    return;
  }
  log_line("Config File loaded");
  config_stream.ignore(HEADER_LENGTH, ']');
  bool line_start = false;  // the next character starts a line
  while (config_stream.good()) {
    const int character = config_stream.get();
    const bool at_line_start = line_start;
    line_start = character == '\n';
    switch (character) {
      case 'b':
        log_line("Background found!");
        read_entry(background_files, background_count);
        line_start = true;
        break;
      case 'c':
        log_line("Cardset found!");
        read_entry(card_set_files, card_set_count);
        line_start = true;
        break;
      case 'm':
        log_line("Music found!");
        read_entry(playlist, track_count);
        line_start = true;
        break;
      case 'h':
        if (at_line_start) read_hints_line();
        break;
      default:
        break;
    }
  }
  background_files[background_count].clear();
  card_set_files[card_set_count].clear();
  playlist[track_count].clear();
}
