// The configuration file: table backgrounds, card sets, the music playlist, the hints and the
// sounds.
#pragma once

#include <array>
#include <istream>
#include <string>

// What read_config found; each list is closed by an empty entry after its last one. Start-up
// reads it once; the menu offers its lists, the music plays its playlist.
struct Config {
  std::array<std::string, 20> background_files{};
  int background_count = 0;
  std::array<std::string, 10> card_set_files{};
  int card_set_count = 0;
  std::array<std::string, 20> playlist{};
  int track_count = 0;
  bool hints_on = false;  // a line "hints on": the chance to win at the human's turn
  bool sounds_on = true;  // a line "sounds off": no sound effects at the table (the music plays)
};

// Where start-up reads the configuration, relative to the working directory.
extern const char* const CONFIG_PATH;

// Reads a configuration from `in`, logging what it finds; when `in` cannot be read (a file that
// did not open, a folder) the built-in background and card set, with the log saying so.
Config read_config(std::istream& in);
// Opens `path` when it is called and reads it as above.
Config read_config_file(const std::string& path = CONFIG_PATH);
