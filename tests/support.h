// Shared test helpers: the log captured, the process-wide state reset, pixels read back.
#pragma once

#include <SDL/SDL.h>

#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "table/cards.h"

// Swaps std::cout's buffer for a string while it lives.
class LogCapture {
 public:
  LogCapture() : old_(std::cout.rdbuf(text_.rdbuf())) {}
  ~LogCapture() { std::cout.rdbuf(old_); }
  std::string text() const { return text_.str(); }
  // The captured text split at line ends (a trailing partial line is kept).
  std::vector<std::string> lines() const;
  bool contains(const std::string& part) const { return text().find(part) != std::string::npos; }

 private:
  std::ostringstream text_;
  std::streambuf* old_;
};

// Puts every process-wide variable back to its start value (settings, table, config, seams).
void reset_everything();

// The screen's pixel at (x, y) as 8-bit red, green, blue.
struct Rgb {
  int r, g, b;
  bool operator==(const Rgb& o) const { return r == o.r && g == o.g && b == o.b; }
  bool operator!=(const Rgb& o) const { return !(*this == o); }
};
std::ostream& operator<<(std::ostream& out, const Rgb& c);
Rgb pixel_at(SDL_Surface* surface, int x, int y);

// A case description as a test name: every character but letters and digits becomes '_'.
// For INSTANTIATE_TEST_SUITE_P: [](const auto& info) { return case_name(info.param.what); }
std::string case_name(const std::string& what);

// Puts a joystick-0 button press on the SDL event queue (as the game's buttons arrive).
void push_button(int number);

// Puts a key press on the SDL event queue (as the desktop window's keyboard delivers it).
void push_key(SDLKey key);

// A plain surface of the given size filled with one colour, in the screen's format.
SDL_Surface* make_surface(int w, int h, Rgb fill);

// Cards written as rank and suit letters, "As Td 2c 9h": ranks 2..9 T J Q K A, suits s "Pik",
// c "Kreuz", h "Herz", d "Karo". In the order written, with value, suit and name set.
std::vector<Card> cards_of(const std::string& text);
// A fresh seat that was dealt these cards one by one through add_card (sorted hand, hole cards).
Player seat_holding(const std::string& text);

// A shell command run to its end: its exit status (-1 when it did not exit normally) and its
// standard output and error together.
struct CommandRun {
  int status;
  std::string output;
};
CommandRun run_command(const std::string& command);
