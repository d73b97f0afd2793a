// The configuration file: table backgrounds, card sets and the music playlist.
#include "app/config.h"

std::array<std::string, 20> background_files;
int background_count = 0;
std::array<std::string, 10> card_set_files;
int card_set_count = 0;
std::array<std::string, 20> playlist;
int track_count = 0;

const char* const CONFIG_PATH = "data/config.txt";
std::ifstream config_stream(CONFIG_PATH);

void reset_config() {
  background_files = {};
  background_count = 0;
  card_set_files = {};
  card_set_count = 0;
  playlist = {};
  track_count = 0;
}
