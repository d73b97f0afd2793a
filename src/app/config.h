// The configuration file: table backgrounds, card sets, the music playlist and the hints.
#pragma once

#include <array>
#include <fstream>
#include <string>

// Filled once by read_config; each list is closed by an empty entry after its last one.
// reset_config() empties the three lists and their counts.
struct ConfigLists {
  std::array<std::string, 20> background_files{};
  int background_count = 0;
  std::array<std::string, 10> card_set_files{};
  int card_set_count = 0;
  std::array<std::string, 20> playlist{};
  int track_count = 0;
  bool hints_on = false;  // a line "hints on": the chance to win at the human's turn
};
extern ConfigLists config;

// The names the menu and the music use, each one field of the record.
inline std::array<std::string, 20>& background_files = config.background_files;
inline int& background_count = config.background_count;
inline std::array<std::string, 10>& card_set_files = config.card_set_files;
inline int& card_set_count = config.card_set_count;
inline std::array<std::string, 20>& playlist = config.playlist;
inline int& track_count = config.track_count;

// Opened on CONFIG_PATH when the program starts; read_config reads it.
extern const char* const CONFIG_PATH;
extern std::ifstream config_stream;

void reset_config();
// Reads config_stream into the lists, or, when it is not open or cannot be read, falls back to
// the built-in background and card set.
void read_config();
