// SPDX-License-Identifier: GPL-3.0-or-later
// The game's screen: the 320x240 surface it draws into, and the desktop window (or a handheld
// port's whole screen) it is scaled into at each flip.
#pragma once

#include <SDL/SDL.h>

#include <functional>

// The game's screen size and depth, on every platform.
constexpr int SCREEN_WIDTH = 320;
constexpr int SCREEN_HEIGHT = 240;
constexpr int SCREEN_DEPTH = 16;

// What the game draws into: 320x240, 16 bits, double-buffered. Set by open_screen.
extern SDL_Surface* screen;

// Where `screen` is shown: the window it is scaled into, and where and how large it sits there.
struct ScreenWindow {
  SDL_Surface* window = nullptr;  // the desktop window (or a whole screen); null when the game
                                  // draws straight to its screen
  int scale = 1;                  // how many window pixels a screen pixel is wide and high
  int left = 0, top = 0;          // where the scaled screen's top-left corner lies in the window
                                  // (0, 0 but on a whole screen larger than it)
};
// The window as the last open_screen (or open_scaled_screen, open_whole_screen) made it.
const ScreenWindow& screen_window();

// Whether SDL's video driver opens a real window: not the dummy driver (headless play, where the
// human types in the terminal).
bool real_window();

// The largest whole factor by which the 320x240 screen fits a desktop of this size; at least 1.
int scale_to_fit(int desktop_width, int desktop_height);

// Where the 320x240 game goes on a screen of this size: scaled by scale_to_fit, centred (the
// rest stays black). On a screen smaller than the game, at 1 from the top-left corner.
struct Placement {
  int scale, left, top;
};
Placement place_on_screen(int screen_width, int screen_height);

// Sets the video mode and `screen` (above). On the handheld, and wherever no real
// window can be opened (SDL's dummy driver) or it would not be larger, `screen` is the
// 320x240x16 video surface itself. On the desktop the window "Velvet Limit" is
// scale_to_fit(desktop size) times as large and `screen` a 320x240x16 surface of the same
// format that flip_screen scales into it. On a handheld port (PORT_VARIABLE set in the
// environment by the port's launcher) the game takes the whole screen: open_whole_screen at
// the display's size. Returns false when no video mode could be set.
bool open_screen();

// As open_screen where no window is opened: the window (if any) is dropped and `screen` is the
// 320x240x16 video surface itself.
bool open_plain_screen();

// As open_scaled_screen, with a full-screen video mode of this size that the scaled game sits
// in the middle of (place_on_screen), black around it: the handheld ports' screens, whose size
// is seldom a whole multiple of the game's.
bool open_whole_screen(int width, int height);

// As open_screen on the desktop with the factor given (2 or more): the seam that fixes the
// scale. Replaces the window (screen_window()) and `screen`.
bool open_scaled_screen(int factor);

// Shows what was drawn into `screen`: flips it, or scales it into the window and flips that.
// A missing screen shows nothing.
void flip_screen();

// Where a mouse press (a click, or a tap on a touchscreen) at (event_x, event_y) lies in the
// game's own 320x240 pixels, in x and y: the desktop window's scale (and a whole screen's
// border) undone. The handheld's
// touchscreen reports screen pixels already. In the web page emscripten's SDL reports canvas
// pixels with the page's CSS scale already undone (it scales by the canvas's width over its
// width on the page), and the canvas is the 320x240 screen. False, with x and y untouched, when
// the press lies off the game's screen.
bool game_pixel_of(int event_x, int event_y, int& x, int& y);

// Copies `from` into `to` with every pixel grown to a factor x factor block (nearest
// neighbour), its top-left corner at (left, top) of `to`. Both surfaces are 16-bit of the same
// format; `to` holds the grown copy there.
void scale_into(SDL_Surface* from, SDL_Surface* to, int factor, int left = 0, int top = 0);

// The colour key of a surface that has one (SDL_SRCCOLORKEY). The page's SDL keeps none in the
// pixel format (its canvas cuts clips itself, so nothing there asks): 0 there.
Uint32 colour_key_of(const SDL_Surface* surface);

// A copy of `surface` in the screen's own pixel format without alpha (SDL_DisplayFormat); the
// page's SDL has no such form, so there the copy keeps its alpha. Null when the copy fails.
SDL_Surface* display_format(SDL_Surface* surface);
