// Start-up in its fixed order, the splash screen and the main loop.
#include "app/game.h"

#include <SDL/SDL.h>
#include <SDL/SDL_mixer.h>
#include <SDL/SDL_ttf.h>

#include <cstdio>
#include <cstdlib>

#include "app/config.h"
#include "app/music.h"
#include "gfx/display.h"
#include "gfx/draw.h"
#include "gfx/layout.h"
#include "gfx/table_view.h"
#include "input/menu.h"
#include "input/wait.h"
#include "log/log.h"
#include "platform/abilities.h"
#include "platform/platform.h"
#include "platform/shutdown.h"
#include "table/cards.h"
#include "table/hand.h"
#include "table/setup.h"
#include "table/table.h"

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

int start_up() {
  music_ok = true;
  if (SDL_Init(SDL_PARTS_USED) < 0) {
    report_failure("Can't start SDL");
    return 1;
  }
  catch_quit_signals();
  if (SDL_Init(SDL_INIT_AUDIO) < 0) log_line("SDL_Init: ", SDL_GetError());
  const bool screen_open = open_screen();
  // Named now: the look for a joystick replaces SDL's reason with its own.
  if (!screen_open) report_failure("Can't set the video mode");
  if (pad_is_a_joystick() && SDL_JoystickOpen(0)) {
    SDL_ShowCursor(SDL_DISABLE);
    joystick_present = true;
  }
  if (!screen_open) return 1;
  let_keys_play();
  if (TTF_Init() < 0) {
    std::printf("TTF_Init: %s\n", SDL_GetError());
    std::fflush(stdout);
    return 2;
  }
  font_oblique = open_font(FONT_OBLIQUE_PATH, 11);
  font_bold = open_font(FONT_BOLD_PATH, 11);
  Mix_OpenAudio(22050, AUDIO_S16LSB, 2, AUDIO_CHUNK_SAMPLES);
  register_shutdown_steps();
  read_config();
  show_splash();
  start_music();
  return 0;
}

void show_splash() {
  SDL_Surface* splash = load_picture(SPLASH_PATH);
  if (!splash) log_line("Can't load splash!");
  blit_at(0, 0, splash, screen);
  flip_screen();
  if (splash) SDL_FreeSurface(splash);
  log_line("Splash screen showed!");
  if (joystick_present) wait_for_any_button(WaitSite::Splash);
}

namespace {

void log_music_status() {
  if (!music_ok) return;
  log_line(playlist[track_index], " and music is ", static_cast<void*>(first_music), " ",
           SDL_GetError(), " is it playing? ", Mix_PlayingMusic());
  if (!Mix_PlayingMusic()) log_line("No Music playing");
}

// What the menu offers: the configuration's lists.
MenuOffers menu_offers() {
  return {{background_files.begin(), background_files.end()},
          {card_set_files.begin(), card_set_files.end()}};
}

void free_pictures_and_fonts() {
  free_table_pictures();
  free_menu_resources();
  close_fonts();
  clear_text_cache();
}

void close_audio() {
  Mix_CloseAudio();
}

// The end, in order. The way to the launcher has always written "Font closed" (the menu's font)
// instead of the pictures' line.
const ShutdownStep SHUTDOWN_STEPS[] = {
    {stop_music, "Music freed", "Music freed"},
    {free_pictures_and_fonts, "Pictures and fonts freed", nullptr},
    {close_audio, "Audio closed", "Audio closed"},
    {TTF_Quit, "TTF quit", "TTF quit"},
    {SDL_Quit, "SDL quit", "SDL quit"},
};

}  // namespace

void register_shutdown_steps() {
  for (const ShutdownStep& step : SHUTDOWN_STEPS) at_shutdown(step);
}

void choose_next_game(Rules& rules) {
  for (;;) {
    const MenuChoice choice = run_menu(menu_offers());
    switch (choice.action) {
      case MenuAction::Quit:
        leave_program();
      case MenuAction::Splash:
        show_splash();
        continue;
      case MenuAction::Play:
        break;
    }
    rules.seat_count = choice.seat_count;
    rules.elimination_mode = choice.elimination_mode;
    view_settings.game_speed = choice.game_speed;
    view_settings.background_path = choice.background_path;
    view_settings.card_set_path = choice.card_set_path;
    return;
  }
}

void seed_decks_from_clock(Table& table) {
  table.deck_seeds.clock = [] { return static_cast<unsigned>(SDL_GetTicks()); };
}

int main_loop(Table& table) {
  table.view = &SDL_TABLE_VIEW;
  for (;;) {
    if (joystick_present) {
      choose_next_game(table.rules);
      table.state.back_to_menu = false;
    }
    load_table_pictures();
    set_coordinates();
    open_game(table);
    log_music_status();
    play_hands(table);
    if (!joystick_present) {
      log_line("No joystick, so there is no menu to go back to: the game ends here.");
      return 0;
    }
  }
}
