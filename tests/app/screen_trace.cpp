// SPDX-License-Identifier: GPL-3.0-or-later
// A trace of what the player sees, written into the game's log as it happens.
#include "screen_trace.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <sstream>

#include "gfx/display.h"
#include "gfx/pictures.h"
#include "gfx/text.h"
#include "platform/platform.h"
#include "platform/seams.h"

// Turns drawing, flips, pauses and waits into text lines between the log lines on std::cout. The
// constructor puts a counting buffer in front of the stream's own and hooks the seams; from then
// on each draw call is only folded into a running hash, while a flip, pause or wait writes a line
// that closes the segment and starts the hash afresh. The line count kept by the buffer ties draw
// calls to their place in the log. The seams and the stream are global, so traces must not
// overlap, and the destructor has to run before the wrapped buffer goes away.
const char* const TRACE_MARK = "~ ";

namespace {

// 64-bit FNV-1a, fed whole numbers (each as its four bytes, lowest first) or pixels.
constexpr std::uint64_t HASH_START = 14695981039346656037ull;
constexpr std::uint64_t HASH_PRIME = 1099511628211ull;

void fold(std::uint64_t& hash, std::uint32_t value) {
  for (int byte = 0; byte < 4; ++byte) {
    hash ^= (value >> (8 * byte)) & 0xff;
    hash *= HASH_PRIME;
  }
}

// Eight hex digits: both halves of the hash folded together.
std::string hex(std::uint64_t hash) {
  char text[9];
  // For example, 0x0000000100000003 gives 00000002: the upper half, 1, is XORed into the lower, 3.
  // The padding keeps leading zeros, so the width is fixed.
  std::snprintf(text, sizeof text, "%08x",
                static_cast<unsigned>((hash ^ (hash >> 32)) & 0xffffffffu));
  return text;
}

// The value of one pixel, whatever its size in bytes; read as a number, so the host's byte
// order does not count.
Uint32 pixel_value(const Uint8* at, int bytes) {
  switch (bytes) {
    case 1:
      return *at;
    case 2: {
      // Copied with memcpy because the address need not be aligned for a wider read.
      Uint16 value;
      std::memcpy(&value, at, 2);
      return value;
    }
    case 4: {
      Uint32 value;
      std::memcpy(&value, at, 4);
      return value;
    }
    default:
      return SDL_BYTEORDER == SDL_LIL_ENDIAN ? at[0] | at[1] << 8 | at[2] << 16
                                             : at[2] | at[1] << 8 | at[0] << 16;
  }
}

// A colour part as 8 bits, its top bits repeated below the ones the format keeps: what the
// classic SDL 1.2 reads back (SDL2's table rounds some values one lower), so the hash is the
// pixels' own whatever SDL reads them.
Uint8 widened(Uint32 pixel, Uint32 mask, Uint8 shift, Uint8 loss) {
  const unsigned part = (pixel & mask) >> shift;
  // With 5 bits kept (loss 3), 31 gives 248 + 7 = 255 and 16 gives 128 + 4 = 132. With all 8 kept
  // (loss 0) the second term is 0 and the part stays as it is.
  return static_cast<Uint8>((part << loss) + (part >> (8 - (loss << 1))));
}

// Red, green and blue of every pixel of the game screen, row by row.
std::string screen_hash() {
  if (!screen) return "none";
  std::uint64_t hash = HASH_START;
  SDL_LockSurface(screen);
  const SDL_PixelFormat* format = screen->format;
  for (int y = 0; y < screen->h; ++y) {
    // Rows are pitch bytes apart, which may be more than the width needs; the padding never enters
    // the hash.
    const Uint8* row = static_cast<const Uint8*>(screen->pixels) + y * screen->pitch;
    for (int x = 0; x < screen->w; ++x) {
      const Uint32 pixel = pixel_value(row + x * format->BytesPerPixel, format->BytesPerPixel);
      Uint8 r, g, b;
      // A palette pixel is an index without colour masks, so its colour has to be looked up.
      if (format->palette) {
        SDL_GetRGB(pixel, format, &r, &g, &b);
      } else {
        r = widened(pixel, format->Rmask, format->Rshift, format->Rloss);
        g = widened(pixel, format->Gmask, format->Gshift, format->Gloss);
        b = widened(pixel, format->Bmask, format->Bshift, format->Bloss);
      }
      // One step for each pixel, not one for each byte as in fold; changing this alters every
      // recorded screen hash.
      hash ^= Uint32(r) << 16 | Uint32(g) << 8 | b;
      hash *= HASH_PRIME;
    }
  }
  SDL_UnlockSurface(screen);
  return hex(hash);
}

const char* site_name(WaitSite site) {
  switch (site) {
    case WaitSite::Splash:
      return "Splash";
    case WaitSite::HumanTurn:
      return "HumanTurn";
    case WaitSite::Result:
      return "Result";
    case WaitSite::FinalWin:
      return "FinalWin";
    case WaitSite::Menu:
      return "Menu";
    case WaitSite::Offer:
      return "Offer";
    case WaitSite::Replay:
      return "Replay";
  }
  return "?";
}

}  // namespace

// Each kept line gets a line end, so a last line that lacked one gains it; compare only with text
// treated alike.
std::string without_trace(const std::string& text) {
  std::istringstream in(text);
  std::string kept, line;
  while (std::getline(in, line))
    if (line.compare(0, std::strlen(TRACE_MARK), TRACE_MARK) != 0) kept += line + '\n';
  return kept;
}

ScreenTrace* ScreenTrace::active_ = nullptr;

void ScreenTrace::LineCounter::trace_line(const std::string& line) {
  if (!at_line_start_) {
    waiting_ += line;
    return;
  }
  // Goes straight to the target: the line brings its own line end, so at_line_start_ stays true.
  // It is counted in lines like a log line.
  target_->sputn(line.data(), static_cast<std::streamsize>(line.size()));
  lines += std::count(line.begin(), line.end(), '\n');
}

void ScreenTrace::LineCounter::finish() {
  if (waiting_.empty()) return;
  // Set first, or trace_line would append the waiting text to itself instead of writing it.
  at_line_start_ = true;
  trace_line(waiting_);
  waiting_.clear();
}

void ScreenTrace::LineCounter::pass_on(const char* text, std::streamsize count) {
  // Also protects text[count - 1] below from an empty text.
  if (count == 0) return;
  target_->sputn(text, count);
  at_line_start_ = text[count - 1] == '\n';
  lines += std::count(text, text + count, '\n');
}

int ScreenTrace::LineCounter::overflow(int c) {
  if (c == traits_type::eof()) return traits_type::not_eof(c);
  const char one = static_cast<char>(c);
  xsputn(&one, 1);
  return c;
}

std::streamsize ScreenTrace::LineCounter::xsputn(const char* text, std::streamsize count) {
  const char* end = text + count;
  // A line end matters only while a trace line waits. After "bet", a held trace line and then "
  // 20\nnext", the output is " 20\n", the trace line, "next".
  const char* line_end = waiting_.empty() ? end : std::find(text, end, '\n');
  if (line_end == end) {
    pass_on(text, count);
  } else {
    pass_on(text, line_end + 1 - text);
    finish();
    pass_on(line_end + 1, end - line_end - 1);
  }
  return count;
}

int ScreenTrace::LineCounter::sync() {
  return target_->pubsync();
}

// The members are initialised in the order the class declares them: counter_ must take hold of the
// old buffer before std::cout is switched to counter_, or it would wrap itself.
ScreenTrace::ScreenTrace(std::function<void(WaitSite)> answer)
    : counter_(std::cout.rdbuf()),
      old_buffer_(std::cout.rdbuf(&counter_)),
      old_pause_(seams->pause_function),
      draws_hash_(HASH_START) {
  active_ = this;
  seams->before_blit = [this](int x, int y, SDL_Surface* source, SDL_Surface* target,
                             const SDL_Rect* clip) { drawn(x, y, source, target, clip); };
  seams->before_flip = [this] { flipped(); };
  // Replaces the real pause, and paused only writes a line, so a traced game does not spend the
  // time.
  seams->pause_function = [](Uint32 ms) { active_->paused(ms); };
  seams->before_wait = [this, answer](WaitSite site) {
    waits(site);
    if (answer) answer(site);
  };
}

// The hooks go first because they point into this object. finish and the flush still need the
// counting buffer, so the old one is put back last.
ScreenTrace::~ScreenTrace() {
  seams->before_blit = nullptr;
  seams->before_flip = nullptr;
  seams->before_wait = nullptr;
  seams->pause_function = old_pause_;
  active_ = nullptr;
  counter_.finish();
  std::cout.flush();
  std::cout.rdbuf(old_buffer_);
}

void ScreenTrace::drawn(int x, int y, SDL_Surface* source, SDL_Surface* target,
                        const SDL_Rect* clip) {
  ++draws_;
  // Counted from the segment's start: with the start at 40 and 42 lines now, 2 is folded in, so
  // the length of the log before the segment does not matter.
  fold(draws_hash_, static_cast<std::uint32_t>(counter_.lines - segment_start_));
  fold(draws_hash_, static_cast<std::uint32_t>(x));
  fold(draws_hash_, static_cast<std::uint32_t>(y));
  // The picture by its size and how it covers (its pixels show at the flip).
  fold(draws_hash_, source ? static_cast<std::uint32_t>(source->w) : 0xffffffffu);
  fold(draws_hash_, source ? static_cast<std::uint32_t>(source->h) : 0xffffffffu);
  fold(draws_hash_, source ? source->flags & (SDL_SRCALPHA | SDL_SRCCOLORKEY) : 0);
  // Folded even without a clip, so that no clip and a clip of zeros differ.
  fold(draws_hash_, clip != nullptr);
  if (clip) {
    fold(draws_hash_, static_cast<std::uint32_t>(clip->x));
    fold(draws_hash_, static_cast<std::uint32_t>(clip->y));
    fold(draws_hash_, clip->w);
    fold(draws_hash_, clip->h);
  }
  fold(draws_hash_, target == screen);
}

void ScreenTrace::flipped() {
  write("flip", screen_hash());
}

void ScreenTrace::paused(Uint32 ms) {
  write("pause " + std::to_string(ms) + " ms");
}

void ScreenTrace::waits(WaitSite site) {
  write(std::string("wait ") + site_name(site));
}

void ScreenTrace::write(const std::string& what, const std::string& screen) {
  std::string line = TRACE_MARK + what;
  if (!screen.empty()) line += " screen " + screen;
  if (draws_ > 0) line += ", " + std::to_string(draws_) + " draws " + hex(draws_hash_);
  counter_.trace_line(line + '\n');
  std::cout.flush();
  draws_ = 0;
  draws_hash_ = HASH_START;
  // Read after trace_line, so a line written at once stays out of the next segment's count; one
  // held back is counted there when it goes out.
  segment_start_ = counter_.lines;
}
