// SPDX-License-Identifier: GPL-3.0-or-later
// A trace of what the player sees, written into the game's log as it happens.
//
// While a ScreenTrace lives, every flip, every pause and every wait for buttons adds one line
// that starts with TRACE_MARK to std::cout, between the log lines written around it:
//
//   ~ flip screen 0b3c7d21, 23 draws 5e1f09c2
//   ~ pause 150 ms
//   ~ pause 150 ms, 4 draws 77ab01cd
//   ~ wait HumanTurn
//
// "screen" is a hash of the 320x240 game screen's pixels at the flip (red, green and blue of each
// pixel, row by row: neither the surface's pitch nor the host's byte order counts). "N draws H"
// counts the blit_at calls since the previous trace line and hashes, in order, what each one
// drew: the picture's size and kind (or none), the clip, the position, whether it went to the
// screen, and how many log lines came before it in the segment. So a draw call doubled onto the
// same place, or moved past another draw call, a log line, a pause or a flip, changes the trace
// even where the pixels do not.
#pragma once

#include <SDL/SDL.h>

#include <cstdint>
#include <functional>
#include <streambuf>
#include <string>

#include "input/wait.h"

extern const char* const TRACE_MARK;

// The text without the lines that start with TRACE_MARK: the log as it is without tracing.
std::string without_trace(const std::string& text);

class ScreenTrace {
 public:
  // Switches tracing on: the seams of flip_screen, blit_at, the pause and the wait for buttons
  // (input/wait.h); `answer` is then called at each wait, after its trace line, to push the
  // events that answer it. Wraps std::cout's present buffer, so make it after a LogCapture.
  explicit ScreenTrace(std::function<void(WaitSite)> answer = nullptr);
  // Switches tracing off: the seams emptied (the pause back to what it was), std::cout as it was.
  ~ScreenTrace();
  ScreenTrace(const ScreenTrace&) = delete;
  ScreenTrace& operator=(const ScreenTrace&) = delete;

 private:
  // Hands everything on to the buffer it wraps and counts the line ends. A trace line never
  // splits a log line: one that comes while a log text waits for its line end (the log's texts
  // without one) follows that line end.
  class LineCounter : public std::streambuf {
   public:
    explicit LineCounter(std::streambuf* target) : target_(target) {}
    long lines = 0;
    void trace_line(const std::string& line);
    void finish();  // writes a trace line still waiting

   protected:
    int overflow(int c) override;
    std::streamsize xsputn(const char* text, std::streamsize count) override;
    int sync() override;

   private:
    void pass_on(const char* text, std::streamsize count);
    std::streambuf* target_;
    bool at_line_start_ = true;
    std::string waiting_;
  };

  void drawn(int x, int y, SDL_Surface* source, SDL_Surface* target, const SDL_Rect* clip);
  void flipped();
  void paused(Uint32 ms);
  void waits(WaitSite site);
  // Writes one trace line, with the draw calls of the segment it closes, and opens the next.
  void write(const std::string& what, const std::string& screen_hash = "");

  LineCounter counter_;
  std::streambuf* old_buffer_;
  void (*old_pause_)(Uint32);
  int draws_ = 0;
  std::uint64_t draws_hash_;
  long segment_start_ = 0;  // counter_.lines when the segment began

  static ScreenTrace* active_;  // the pause seam is a plain function
};
