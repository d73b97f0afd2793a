// SPDX-License-Identifier: GPL-3.0-or-later
// What the C callbacks that get no user data reach, in one record: SDL_mixer's track-end hook,
// the page's calls from its script (velvet_set_hints, velvet_set_sounds) and the page's wait
// chore. Each is set by the one who owns what it points at, and cleared again when that goes.
#pragma once

struct Music;
struct Sounds;
struct Table;

struct CallbackTargets {
  Music* running_music = nullptr;     // the music playing (app/music.h): the hook and the chore
  Table* hinted_table = nullptr;      // the table velvet_set_hints switches (app/options.h)
  Sounds* switched_sounds = nullptr;  // the sounds velvet_set_sounds switches (gfx/sounds.h)
  void (*wait_chore)() = nullptr;  // the page's wait does it at each look (platform/event_wait.h)
};

extern CallbackTargets callback_targets;
