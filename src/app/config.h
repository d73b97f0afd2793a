// The configuration file: table backgrounds, card sets and the music playlist.
#pragma once

#include <array>
#include <fstream>
#include <string>

// Filled once by read_config; each list is closed by an empty entry after its last one.
extern std::array<std::string, 20> background_files;
extern int background_count;
extern std::array<std::string, 10> card_set_files;
extern int card_set_count;
extern std::array<std::string, 20> playlist;
extern int track_count;

// Opened on CONFIG_PATH when the program starts; read_config reads it.
extern const char* const CONFIG_PATH;
extern std::ifstream config_stream;

// Empties the three lists and their counts.
void reset_config();
// Reads config_stream into the lists, or, when it is not open or cannot be read, falls back to
// the built-in background and card set.
void read_config();
