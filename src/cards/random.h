// SPDX-License-Identifier: GPL-3.0-or-later
// The table's random numbers: a small generator of the game's own, the same on every platform.
#pragma once

#include <array>
#include <cstdint>
#include <functional>

// The additive feedback generator with 31 words of state (x[i] = x[i-31] + x[i-3], the top 31
// bits given out), seeded the way the GNU C library seeds its default rand(): for the same seed
// it gives exactly the numbers glibc's srand/rand give, but on any processor and C library
// (the web page's rand differs). A value: copy it to fork a sequence, one per table or thread.
class Random {
 public:
  // The largest number next() gives.
  static constexpr int MAX = 2147483647;

  Random() { reseed(1); }
  explicit Random(unsigned seed) { reseed(seed); }

  // Starts the sequence of `seed` anew (0 counts as 1, as in glibc).
  void reseed(unsigned seed);

  // The next number, 0..MAX.
  int next();

  // Test seam: while set, next() hands out its numbers instead of the generator's.
  std::function<int()> script;

 private:
  static constexpr int DEGREE = 31;
  static constexpr int SEPARATION = 3;
  std::array<uint32_t, DEGREE> state_{};
  int front_ = SEPARATION;  // the word that is added to and given out
  int rear_ = 0;            // the word added to it
};
