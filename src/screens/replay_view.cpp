// SPDX-License-Identifier: GPL-3.0-or-later
// A journal played back on the table: its mark on the felt, and its rests with their keys.
#include "screens/replay_view.h"

#include "gfx/text.h"
#include "input/wait.h"
#include "platform/abilities.h"
#include "platform/buttons.h"
#include "platform/page.h"
#include "platform/platform.h"

namespace {

// Where a replay's mark stands: a light band on the felt, just above the board and under the
// result panel (which stands from y 20, 102 high), so it never covers the panel's cards.
constexpr SDL_Rect REPLAY_BAND = {20, 123, 220, 13};
constexpr Uint8 REPLAY_GROUND[3] = {246, 238, 214};

}  // namespace

std::string replay_band_words(bool paused) {
  if (paused)
    return desktop_keys() ? "Paused.  Space: go on  Right: step  Esc: out"
                          : "Paused.  B: go on  Right: step  START: out";
  return desktop_keys() ? "Replay.  Space: pause  Right: step  Esc: out"
                        : "Replay.  B: pause  Right: step  START: out";
}

namespace {

// The replay's keys: B (Enter, Space, a tap) pauses and goes on, RIGHT goes on by one moment and
// pauses there, START (Esc) leaves.
void replay_key(ReplayControl& control, const SDL_Event& event) {
  if (event.type != SDL_JOYBUTTONDOWN) return;
  switch (event.jbutton.button) {
    case BUTTON_START:
      control.leaving = true;
      break;
    case BUTTON_B:
      control.paused = !control.paused;
      control.step = false;
      break;
    case BUTTON_RIGHT:
      control.paused = control.step = true;
      break;
    default:
      break;
  }
}

// A replay rests in slices this long, so that its keys act at once.
constexpr Uint32 REPLAY_SLICE_MS = 50;

}  // namespace

bool replaying(const TableLook& look) {
  return look.view.replay && look.replay;
}

void draw_replay_mark(const TableLook& look, const std::string& words) {
  if (!replaying(look)) return;
  SDL_Rect band = REPLAY_BAND;
  SDL_FillRect(screen, &band,
               SDL_MapRGB(screen->format, REPLAY_GROUND[0], REPLAY_GROUND[1], REPLAY_GROUND[2]));
  TTF_Font* font = look.display.font_oblique;
  const std::string text =
      fitted_text(words.empty() ? replay_band_words(false) : words, font, band.w - 4);
  draw_text(text, band.x + 2, band.y, font);
}

void replay_rest(const TableLook& look, Uint32 ms) {
  ReplayControl& control = *look.replay;
  const auto handle = [&](const SDL_Event& event) { replay_key(control, event); };
  // The band says so while the replay stands still, and goes back to the keys when it goes on.
  bool shown_paused = false;
  const auto show_band = [&](bool paused) {
    draw_replay_mark(look, replay_band_words(paused));
    flip_screen();
    shown_paused = paused;
  };
  for (Uint32 rested = 0;;) {
    poll_pass(WaitSite::Replay, handle);
    if (control.leaving) return;
    if (control.step) {
      control.step = false;
      return;
    }
    if (control.paused) {
      if (!shown_paused) show_band(true);
      wait_pass(WaitSite::Replay, handle);
      continue;
    }
    if (shown_paused) show_band(false);
    if (rested >= ms) return;
    const Uint32 slice = ms - rested < REPLAY_SLICE_MS ? ms - rested : REPLAY_SLICE_MS;
    pause_ms(slice);
    rested += slice;
  }
}

Uint32 replay_hold_ms(const TableLook& look) {
  const int ms = look.view.game_speed * 10;
  return static_cast<Uint32>(ms < 1000 ? 1000 : ms);
}
