// Background music: the playlist played track after track, and the volume buttons.
#include "app/music.h"

bool music_ok = true;
int music_volume = 50;
int track_index = 0;
Mix_Music* first_music = nullptr;
Mix_Music* current_music = nullptr;
