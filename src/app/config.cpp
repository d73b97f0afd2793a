// The configuration file: table backgrounds, card sets, the music playlist, the hints and the
// sounds.
#include "app/config.h"

#include <cstddef>
#include <fstream>
#include <string>

#include "log/log.h"

const char* const CONFIG_PATH = "data/config.txt";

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
void take_line_end_after_full_value(std::istream& in) {
  if (in.eof() || in.gcount() != VALUE_LENGTH) return;
  in.clear();
  if (in.get() == '\r' && in.get() == '\n') return;
  in.setstate(std::ios::failbit);
}

// Skips the key word and reads the value: the rest of the line, line feed consumed, nothing
// trimmed. The value goes into the next free slot; the last slot stays for the end entry, so
// entries beyond it are read and dropped.
template <std::size_t SLOTS>
void read_entry(std::istream& in, std::array<std::string, SLOTS>& list, int& count) {
  in.ignore(KEY_WORD_LENGTH, ' ');
  char value[VALUE_LENGTH + 1] = {};
  in.getline(value, VALUE_LENGTH + 1);
  std::string entry = value;
  // A file saved with CRLF line ends: the carriage return before the line feed is not part of
  // the value. The stream is still good only when getline took a line feed.
  if (in.fail())
    take_line_end_after_full_value(in);
  else if (in.good() && !entry.empty() && entry.back() == '\r')
    entry.pop_back();
  if (count < static_cast<int>(SLOTS) - 1) {
    list[count] = entry;
    ++count;
  }
}

// After the first letter of a line: whether the rest of the line reads `rest` ("ints on" after
// an 'h', "ounds off" after an 's'). Only characters that start no entry are taken (neither
// rest holds a b, c or m), and a mismatch is left in the stream, so every file reads as it did
// before the settings existed.
bool read_setting_line(std::istream& in, const char* rest) {
  for (; *rest; ++rest) {
    if (in.peek() != *rest) return false;
    in.get();
  }
  if (in.peek() == '\r') in.get();
  const int end = in.peek();
  return end == '\n' || end == std::char_traits<char>::eof();
}

// Open, and reading it does not fail (a folder named config.txt opens but cannot be read; a
// file that did not open is failed already).
bool config_readable(std::istream& in) {
  in.peek();
  return !in.bad() && !in.fail();
}

}  // namespace

Config read_config(std::istream& in) {
  Config config;
  if (!config_readable(in)) {
    log_line("Error loading config file. Using standart background and cards");
    config.background_files[0] = FALLBACK_BACKGROUND;
    config.background_files[1].clear();
    config.card_set_files[0] = FALLBACK_CARD_SET;
    config.card_set_files[1].clear();
    return config;
  }
  log_line("Config File loaded");
  in.ignore(HEADER_LENGTH, ']');
  bool line_start = false;  // the next character starts a line
  while (in.good()) {
    const int character = in.get();
    const bool at_line_start = line_start;
    line_start = character == '\n';
    switch (character) {
      case 'b':
        log_line("Background found!");
        read_entry(in, config.background_files, config.background_count);
        line_start = true;
        break;
      case 'c':
        log_line("Cardset found!");
        read_entry(in, config.card_set_files, config.card_set_count);
        line_start = true;
        break;
      case 'm':
        log_line("Music found!");
        read_entry(in, config.playlist, config.track_count);
        line_start = true;
        break;
      case 'h':
        if (at_line_start && read_setting_line(in, "ints on")) config.hints_on = true;
        break;
      case 's':
        if (at_line_start && read_setting_line(in, "ounds off")) config.sounds_on = false;
        break;
      default:
        break;
    }
  }
  config.background_files[config.background_count].clear();
  config.card_set_files[config.card_set_count].clear();
  config.playlist[config.track_count].clear();
  return config;
}

Config read_config_file(const std::string& path) {
  std::ifstream in(path);
  return read_config(in);
}
