// SPDX-License-Identifier: GPL-3.0-or-later
// The table view on the SDL screen: each moment of a hand as the player sees it.
//
// Four moments redraw the whole table and differ on purpose, so keep each as it is:
// - hand_opened draws no cards at all (none are dealt yet) and writes its three progress lines;
// - round_dealt and turn_done draw the round's cards before the panels;
// - human_asked draws the panels first, then the computer seats' cards, then the round's cards
//   (and the hint when it is on); the action icons' flip shows it (a second flip would only show
//   the same picture again).
#include "screens/table_view.h"

#include <string>

#include "gfx/display.h"
#include "gfx/layout.h"
#include "gfx/pictures.h"
#include "gfx/table_draw.h"
#include "gfx/table_words.h"
#include "gfx/text.h"
#include "input/human.h"
#include "input/wait.h"
#include "log/log.h"
#include "platform/abilities.h"
#include "platform/buttons.h"
#include "platform/page.h"
#include "platform/platform.h"
#include "screens/action_icons.h"
#include "screens/replay_view.h"
#include "table/hint.h"
#include "table/showdown.h"
#include "table/table.h"

namespace {

// The result panel and what is written on it.
constexpr int PANEL_X = 75, PANEL_Y = 20;
constexpr int HEADLINE_X = 135, HEADLINE_Y = 25;
constexpr int LEFT_X = 90, RIGHT_X = 175;
constexpr int NAME_Y = 41, HAND_NAME_Y = 53, CARDS_Y = 70;
constexpr int SECOND_CARD_DX = 30;
// How wide a column's texts may be: the left one up to the panel's divider, the right one up to
// its inner rim (tools/art/make_art.py: make_results).
constexpr int LEFT_TEXT_WIDTH = 74, RIGHT_TEXT_WIDTH = 73;

// How long the result stays without a joystick.
constexpr Uint32 RESULT_PAUSE_MS = 5000;

void flip() {
  flip_screen();
}

// The page's thumb buttons say what the table's Buttons panel says, whenever it is drawn; on
// "table" the page shows them not to be pressed, until the human is asked ("turn").
void offer_turn(const Table& table) {
  if (page_listens()) offer_buttons("table", turn_buttons(table));
}

const TableLook& look_of(void* context) {
  return *static_cast<const TableLook*>(context);
}

void replay_ended(void* context, const Table& table) {
  const TableLook& look = look_of(context);
  if (!replaying(look)) return;
  log_line("The journal ends here: the replay stops");
  draw_replay_mark(look, "Replay: the journal ends here, its game unfinished.");
  flip_screen();
  if (page_listens()) tell("Replay: the journal ends here, its game unfinished.");
  (void)table;
  replay_rest(look, replay_hold_ms(look));
}

void play(const TableLook& look, Sound sound) {
  if (look.sounds) play_sound(*look.sounds, sound);
}

// What a seat's word sounds like: chips into the pot, a knock, the cards pushed away (a quit or
// a seat that is out says nothing).
void play_action(const TableLook& look, const Player& seat) {
  const std::string& action = seat.last_action;
  if (action == "Call" || action == "Raise")
    play(look, Sound::Chips);
  else if (action == "Check")
    play(look, Sound::Check);
  else if (action == "Fold")
    play(look, Sound::Fold);
}

void draw_panels(const Display& display, const Table& table) {
  draw_panel(display, table, "Buttons", display.font_oblique);
  draw_panel(display, table, "Player Stats", display.font_bold);
  draw_panel(display, table, "Money in Pot", display.font_bold);
  draw_panel(display, table, "Enemy Stats", display.font_oblique);
}

void game_opened(void* context, const Table& table) {
  draw_region(look_of(context).display, table, "Background");
  flip();
}

void hand_opened(void* context, const Table& table) {
  const Display& display = look_of(context).display;
  draw_region(display, table, "Background");
  draw_panel(display, table, "Buttons", display.font_oblique);
  log_line("Drawn backgrounds & Buttons");
  draw_panel(display, table, "Player Stats", display.font_bold);
  draw_panel(display, table, "Money in Pot", display.font_bold);
  draw_panel(display, table, "Enemy Stats", display.font_oblique);
  log_line("Drawn all stats");
  draw_region(display, table, "Enemy Cards");
  log_line("Drawn enemy cards");
  const TableLook& look = look_of(context);
  draw_replay_mark(look);
  flip();
  offer_turn(table);
  if (replaying(look)) replay_rest(look, 0);
}

// round_dealt and turn_done: the same table, with the cards of the current betting round (in a
// replay with its mark: `words`, or its keys).
void draw_turn(const TableLook& look, const Table& table, const std::string& words = "") {
  draw_region(look.display, table, "Background");
  draw_round_cards(look.display, table);
  draw_panels(look.display, table);
  draw_region(look.display, table, "Enemy Cards");
  draw_replay_mark(look, words);
  offer_turn(table);
  show_action_icons(look.display, table, look.view.game_speed);
  if (replaying(look)) replay_rest(look, 0);
}

// The page tells each computer seat's word as it comes (the human knows their own).
void turn_done(void* context, const Table& table, int seat) {
  const TableLook& look = look_of(context);
  play_action(look, table.state.seats[seat]);
  if (page_listens() && seat != 0) tell(action_words(table, seat));
  // A replay shows the journal's choice as it was made.
  const std::string chose = replaying(look) && seat == 0
                                ? "Replay: you chose " + table.state.seats[0].last_action
                                : std::string();
  draw_turn(look, table, chose);
}

// The page tells the cards as each round brings them.
// The hole cards are dealt, or the board's come.
void round_dealt(void* context, const Table& table, int round) {
  const TableLook& look = look_of(context);
  play(look, round == 0 ? Sound::Deal : Sound::Board);
  if (page_listens()) tell(cards_words(table));
  draw_turn(look, table);
}

// The hint, when it is on: the hand's name, and the chance to win (with its margin where that is
// wider than a point).
void draw_hint(TTF_Font* font, const Table& table) {
  if (!table.hints.on || !table.hint.shown) return;
  draw_text(category_name(table.hint.category), hint_area.x, hint_area.y, font);
  draw_text(hint_chance_text(table.hint), hint_area.x, hint_area.y + hint_area.h / 2, font);
}

// START's key as the player knows it: Esc on the desktop's keyboard.
std::string start_word() {
  return desktop_keys() ? "Esc" : "START";
}

// The table at the human's turn, with its mark (the action icons are drawn by the caller).
void draw_asking_table(const Display& display, const Table& table) {
  draw_region(display, table, "Background");
  draw_panels(display, table);
  draw_region(display, table, "Enemy Cards");
  draw_round_cards(display, table);
  draw_hint(display.font_oblique, table);
  draw_turn_mark();
}

// START at the table asks before the table is left: the question on the result panel's plate,
// whose divider between the two hands is covered by the plate's plain column beside it, as the
// question's lines run across it.
void draw_leave_question(const Display& display) {
  blit_at(PANEL_X, PANEL_Y, display.results_image, screen);
  SDL_Rect beside = {static_cast<Sint16>(results_divider.x - 2),
                     static_cast<Sint16>(results_divider.y), static_cast<Uint16>(results_divider.w),
                     static_cast<Uint16>(results_divider.h)};
  blit_at(PANEL_X + results_divider.x, PANEL_Y + results_divider.y, display.results_image, screen,
          &beside);
  TTF_Font* font = display.font_oblique;
  const int width = LEFT_TEXT_WIDTH + RIGHT_TEXT_WIDTH;
  draw_text("Leave the table?", HEADLINE_X - 20, HEADLINE_Y, display.font_bold);
  const std::string lines[] = {start_word() + " again: to the menu.", "The game is kept.",
                               "Any other button: play on."};
  int y = NAME_Y;
  for (const std::string& line : lines) {
    draw_text(fitted_text(line, font, width), LEFT_X, y, font);
    y += HAND_NAME_Y - NAME_Y;
  }
}

// The page's thumbs for the turn, once it is the moment: enabled ("turn"), and the live region
// says it.
void offer_the_turn(const Table& table) {
  if (!page_listens()) return;
  offer_buttons("turn", turn_buttons(table));
  tell(turn_words(table));
}

DeviceChoice human_asked(void* context, const Table& table) {
  const TableLook& look = look_of(context);
  if (replaying(look)) {  // shows the turn; the journal chooses, never a key
    draw_asking_table(look.display, table);
    draw_replay_mark(look);
    show_action_icons(look.display, table, look.view.game_speed);
    replay_rest(look, static_cast<Uint32>(look.view.game_speed) * 2);
    return look.replay->leaving ? DeviceChoice{'q', true, true} : DeviceChoice{};
  }
  draw_asking_table(look.display, table);
  // The flip of the action icons shows the turn: the moment from which presses count.
  show_action_icons(look.display, table, look.view.game_speed, true);
  offer_the_turn(table);
  if (!device().joystick_present) return DeviceChoice{};
  const DeviceChoice choice = choice_from_buttons([&](bool asking) {
    draw_asking_table(look.display, table);
    if (asking) {  // the question over the seats' icons too
      draw_action_icons(look.display, table);
      draw_leave_question(look.display);
      flip_screen();
    } else {
      show_action_icons(look.display, table, 0);
    }
    if (!page_listens()) return;
    if (asking) {
      offer_buttons("leave", {{"go", start_word() + " again: to the menu", BUTTON_START, -1},
                              {"back", "Play on", BUTTON_B, -1}});
      tell("Leave the table? The game is kept to go on with.");
    } else {
      offer_the_turn(table);
    }
  });
  return choice;
}

void letter_read(void*, const Table&) {
  end_on_quit_request();
}

void draw_hole_cards(SDL_Surface* cards_image, const Player& seat, int x) {
  for (int i = 0; i < 2; ++i) {
    SDL_Rect clip = card_clip(seat.hole[i]);
    blit_at(x + i * SECOND_CARD_DX, CARDS_Y, cards_image, screen, &clip);
  }
}

void draw_column(const Display& display, const Player& seat, int x, const std::string& hand) {
  TTF_Font* font = display.font_oblique;
  const int width = x == LEFT_X ? LEFT_TEXT_WIDTH : RIGHT_TEXT_WIDTH;
  draw_text(fitted_text(seat.name, font, width), x, NAME_Y, font);
  draw_text(fitted_text(hand, font, width), x, HAND_NAME_Y, font);
  log_line("Art of hand blitted.");
  draw_hole_cards(display.cards_image, seat, x);
  log_line("Cards blitted.");
}

// The pot won or lost as the panel shows; a draw splits it, and its chips come back.
Sound result_sound(const ResultPanel& panel) {
  const std::string headline = panel.headline;
  if (headline == "You won") return Sound::Won;
  if (headline == "You lost!") return Sound::Lost;
  return Sound::Chips;
}

void result_shown(void* context, const Table& table, const ResultPanel& panel) {
  const Display& display = look_of(context).display;
  play(look_of(context), result_sound(panel));
  blit_at(PANEL_X, PANEL_Y, display.results_image, screen);
  draw_text(panel.headline, HEADLINE_X, HEADLINE_Y, display.font_bold);
  draw_column(display, table.state.seats[0], LEFT_X, panel.human_hand);
  if (panel.opponent_seat >= 0) {
    log_line("Enemy got ", panel.opponent_hand);
    draw_column(display, table.state.seats[panel.opponent_seat], RIGHT_X, panel.opponent_hand);
  }
  log_line("Before Delay");
  const TableLook& look = look_of(context);
  draw_replay_mark(look);
  flip();
  if (page_listens()) {
    offer_buttons("result", {{"go", "Go on", BUTTON_B, -1}});
    tell(result_words(table, panel));
  }
  if (replaying(look))
    replay_rest(look, replay_hold_ms(look));
  else if (device().joystick_present)
    wait_for_any_button(WaitSite::Result);
  else
    pause_ms(RESULT_PAUSE_MS);
}

// Only START (with Enter and Space on the desktop: input/wait.cpp) leaves the picture; without a
// joystick it stays a while (and the game ends, since there is no menu to go back to).
void final_win(void* context, const Table&) {
  play(look_of(context), Sound::Won);
  SDL_Surface* won = load_picture(WON_PATH);
  blit_at(0, 0, won, screen);
  const TableLook& look = look_of(context);
  draw_replay_mark(look, "Replay: the table won, the game over.");
  flip();
  if (won) SDL_FreeSurface(won);
  if (page_listens()) {
    offer_buttons("won", {{"go", "Back to the menu", BUTTON_START, -1}});
    tell("You won the whole table: every opponent is out.");
  }
  if (replaying(look)) {
    replay_rest(look, replay_hold_ms(look));
  } else if (device().joystick_present) {
    drop_earlier_presses();
    bool start = false;
    while (!start) {
      wait_pass(WaitSite::FinalWin, [&](const SDL_Event& event) {
        if (event.type != SDL_JOYBUTTONDOWN) return;
        if (event.jbutton.button == BUTTON_START) start = true;
      });
    }
  } else {
    pause_ms(static_cast<Uint32>(look_of(context).view.game_speed * 100));
  }
}

}  // namespace

TableView sdl_table_view(const TableLook& look) {
  return {
      const_cast<TableLook*>(&look),
      game_opened,
      hand_opened,
      round_dealt,
      turn_done,
      human_asked,
      letter_read,
      result_shown,
      final_win,
      replay_ended,
  };
}
