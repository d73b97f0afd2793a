// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up in its fixed order.
#include "app/start_up.h"

#include <SDL/SDL.h>
#include <SDL/SDL_mixer.h>
#include <SDL/SDL_ttf.h>

#include <cstdio>

#include "app/game.h"
#include "app/shutdown_steps.h"
#include "gfx/text.h"
#include "log/log.h"
#include "platform/abilities.h"
#include "platform/platform.h"
#include "platform/report.h"
#include "screens/splash.h"

namespace {

// What the game uses of SDL. Not the timer: the game sets no SDL timers (SDL_GetTicks and
// SDL_Delay work without it), and its thread would wake the device about a thousand times a
// second for nothing. Audio belongs here too, so that a failing audio still ends start-up.
constexpr Uint32 SDL_PARTS_USED = SDL_INIT_VIDEO | SDL_INIT_AUDIO | SDL_INIT_JOYSTICK;

// Samples per audio buffer. The music is all the game plays, so nothing needs the quick answer
// of small buffers; each buffer wakes the mixer thread once, and 2048 samples at 22050 Hz do
// that 11 times a second instead of 86.
constexpr int AUDIO_CHUNK_SAMPLES = 2048;

}  // namespace

int start_up(Program& program) {
  program.music.ok = true;
  if (SDL_Init(SDL_PARTS_USED) < 0) {
    report_failure("Can't start SDL");
    return 1;
  }
  catch_quit_signals();
  if (SDL_Init(SDL_INIT_AUDIO) < 0) log_line("SDL_Init: ", SDL_GetError());
  const bool screen_open = open_screen();
  // Named now: the look for a joystick replaces SDL's reason with its own.
  if (!screen_open) report_failure("Can't set the video mode");
  start_device();
  if (!screen_open) return 1;
  if (TTF_Init() < 0) {
    std::printf("TTF_Init: %s\n", SDL_GetError());
    std::fflush(stdout);
    return 2;
  }
  program.display.font_oblique = open_font(FONT_OBLIQUE_PATH, 11);
  program.display.font_bold = open_font(FONT_BOLD_PATH, 11);
  Mix_OpenAudio(22050, AUDIO_S16LSB, 2, AUDIO_CHUNK_SAMPLES);
  register_shutdown_steps(program);
  program.config = read_config_file(config_path());
  program.sounds.on = program.config.sounds_on;
  let_page_switch_sounds(program.sounds);
  show_splash(false);  // the wait, or the offer in its place, comes with the first game
  program.splash_waits = device().joystick_present;
  start_music(program.music, program.config);
  return 0;
}
