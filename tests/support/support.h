// SPDX-License-Identifier: GPL-3.0-or-later
// Test helpers of the SDL layer: the whole process reset, pixels read back, buttons pushed.
#pragma once

#include <SDL/SDL.h>
#include <gtest/gtest.h>

#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "core_support.h"
#include "gfx/display.h"

// Puts every process-wide variable of the SDL side back to its start value: releases the
// pieces cut from freed pictures, then the volume, the shutdown steps (none registered: a test
// that quits registers its own program's, register_shutdown_steps), the SDL seams, the platform
// with its buttons and the event queue. (The configuration, the display, the view settings and
// the music are values a test declares, as it declares its tables.)
void reset_everything();

// The two fonts at 11 points, as start-up opens them: opened once for the test program by
// test_main.cpp and closed at its end.
void open_test_fonts();
void close_test_fonts();
// A display with those two fonts and no pictures. Never close its fonts: free only the
// pictures a test loads into it (free_table_pictures).
Display test_display();

// The screen's pixel at (x, y) as 8-bit red, green, blue.
struct Rgb {
  int r, g, b;
  bool operator==(const Rgb& o) const { return r == o.r && g == o.g && b == o.b; }
  bool operator!=(const Rgb& o) const { return !(*this == o); }
};
std::ostream& operator<<(std::ostream& out, const Rgb& c);
Rgb pixel_at(SDL_Surface* surface, int x, int y);

// Whether the SDL 1.2 in use is sdl12-compat (SDL 1.2 over SDL2, what today's handhelds run),
// which reports itself as 1.2.50 or later. The pixels it draws are the classic library's, but
// some of its own texts (its error messages) and the flags it keeps on a surface are not.
bool sdl_is_compat();

// The shell words that start the game binary, quoted; in a cross build behind the emulator.
// Used as: "cd " + source_dir + " && " + environment + " " + program_command() + " < input".
std::string program_command();

// A new empty file in the temporary folder, "<stem>-XXXXXX<suffix>" with a part that no other
// running test (of this build or another) has. The caller removes it.
std::string unique_temp_file(const std::string& stem, const std::string& suffix);

// Writes a short 16-bit stereo WAV at 22050 Hz (the game's mixer rate): a quiet square wave of
// `ms` milliseconds, a track the mixer plays under the dummy audio driver.
void write_wav(const std::string& path, int ms);

// Puts a joystick-0 button press on the SDL event queue (as the game's buttons arrive).
void push_button(int number);

// Puts a key press on the SDL event queue (as the desktop window's keyboard delivers it).
void push_key(SDLKey key);

// Puts a mouse press at window pixel (x, y) on the SDL event queue (a click in the desktop
// window, or a tap); the left button unless another is given.
void push_click(int x, int y, Uint8 button = SDL_BUTTON_LEFT);

// Puts the plain 320x240 screen back after a test opened the scaled window (open_scaled_screen).
void close_scaled_screen();

// A plain surface of the given size filled with one colour, in the screen's format.
SDL_Surface* make_surface(int w, int h, Rgb fill);

// A shell command run to its end: its exit status (-1 when it did not exit normally) and its
// standard output and error together.
struct CommandRun {
  int status;
  std::string output;
};
CommandRun run_command(const std::string& command);

// For a run that ends the process (START in the menu): its death test runs in a fresh copy of
// this test program (the "threadsafe" style, as SDL runs threads), from a reset process.
class FreshProcessTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

 private:
  std::string style_;
};
