// SPDX-License-Identifier: GPL-3.0-or-later
// The table's random numbers.
#include "cards/random.h"

namespace {

// One step of the seeding's Lehmer generator (16807 * word mod 2^31 - 1) in Schrage's form, on
// signed 32-bit words as glibc computes it (a seed above 2^31 - 1 starts out negative).
int32_t lehmer_step(int32_t word) {
  const int32_t hi = word / 127773;
  const int32_t lo = word % 127773;
  word = 16807 * lo - 2836 * hi;
  if (word < 0) word += 2147483647;
  return word;
}

// glibc throws away ten rounds of the state after seeding.
constexpr int DISCARDED = 10 * 31;

}  // namespace

void Random::reseed(unsigned seed) {
  if (seed == 0) seed = 1;
  int32_t word = static_cast<int32_t>(seed);
  state_[0] = static_cast<uint32_t>(word);
  for (int i = 1; i < DEGREE; ++i) {
    word = lehmer_step(word);
    state_[i] = static_cast<uint32_t>(word);
  }
  front_ = SEPARATION;
  rear_ = 0;
  for (int i = 0; i < DISCARDED; ++i) next();
}

int Random::next() {
  if (script) return script();
  state_[front_] += state_[rear_];  // wraps modulo 2^32, as glibc's unsigned sum does
  const int result = static_cast<int>(state_[front_] >> 1);
  if (++front_ == DEGREE) front_ = 0;
  if (++rear_ == DEGREE) rear_ = 0;
  return result;
}
