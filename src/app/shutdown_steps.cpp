// SPDX-License-Identifier: GPL-3.0-or-later
// The program's end as steps the platform runs once, in order.
#include "app/shutdown_steps.h"

#include <SDL/SDL.h>
#include <SDL/SDL_mixer.h>
#include <SDL/SDL_ttf.h>

#include "app/game.h"
#include "gfx/text.h"
#include "platform/shutdown.h"

namespace {

void stop_program_music(Program& program) {
  stop_music(program.music);
}

void free_pictures_and_fonts(Program& program) {
  free_table_pictures(program.display);
  free_menu_resources(program.menu);
  close_fonts(program.display);
  clear_text_cache();
}

void close_audio(Program& program) {
  free_sounds(program.sounds);
  Mix_CloseAudio();
}

void quit_ttf(Program&) {
  TTF_Quit();
}

void quit_sdl(Program&) {
  SDL_Quit();
}

// One shutdown step of the program, with its lines (platform/shutdown.h: ShutdownStep).
struct ProgramStep {
  void (*run)(Program& program);
  const char* line;
  const char* line_before_launcher;
};

// The end, in order. The way to the launcher has always written "Font closed" (the menu's font)
// instead of the pictures' line.
constexpr ProgramStep SHUTDOWN_STEPS[] = {
    {stop_program_music, "Music freed", "Music freed"},
    {free_pictures_and_fonts, "Pictures and fonts freed", nullptr},
    {close_audio, "Audio closed", "Audio closed"},
    {quit_ttf, "TTF quit", "TTF quit"},
    {quit_sdl, "SDL quit", "SDL quit"},
};

}  // namespace

void register_shutdown_steps(Program& program) {
  for (const ProgramStep& step : SHUTDOWN_STEPS)
    at_shutdown(
        {[&program, run = step.run] { run(program); }, step.line, step.line_before_launcher});
}
