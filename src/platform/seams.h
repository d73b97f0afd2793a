// SPDX-License-Identifier: GPL-3.0-or-later
// The seams where a test feeds or watches the game, in one record that a test program holds
// and points `seams` at; the game has none (null), so each seam costs the game one test of a
// pointer that is never set, and the mixer's channel calls are SDL_mixer's own.
#pragma once

#include <SDL/SDL.h>
#include <SDL/SDL_mixer.h>

#include <functional>
#include <string>

enum class WaitSite;  // the places that wait for the player (input/wait.h)

// The mixer's channel calls the sounds make (gfx/sounds.h), in order.
struct ChannelCalls {
  int (*volume)(int channel, int volume);
  int (*play)(int channel, Mix_Chunk* chunk, int loops);
};
// SDL_mixer's own.
ChannelCalls mixer_channel_calls();

struct TestSeams {
  // Told of every flip (platform/screen.h) before it shows anything.
  std::function<void()> before_flip;
  // Told of every step of a file rewritten whole (platform/saves.h), with the file's path.
  void (*before_saves_step)(const char* step, const std::string& path) = nullptr;
  // Called just before a pass blocks (input/wait.h), with the site that waits, so a test can
  // push the events that answer it.
  std::function<void(WaitSite)> before_wait;
  // The pause's sleep (input/wait.h): null for the game's own, a rest that a quit ends.
  void (*pause_function)(Uint32 ms) = nullptr;
  // Told of every blit_at call (gfx/pictures.h), a null picture too, before it copies anything.
  std::function<void(int x, int y, SDL_Surface* source, SDL_Surface* target, const SDL_Rect* clip)>
      before_blit;
  // The mixer's channel calls the sounds make: SDL_mixer's own in the game.
  ChannelCalls channel_calls = mixer_channel_calls();
};

// Null in the game; a test program's own record (tests/support/test_main.cpp, the screenshot
// tool, the redraw benchmark), whose seams each test sets and empties again after it.
extern TestSeams* seams;
