// SPDX-License-Identifier: GPL-3.0-or-later
// The table's generator: the C library's sequence on this machine, and a value of its own.
#include "cards/random.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace {

std::vector<int> first_numbers(Random random, int count) {
  std::vector<int> numbers;
  for (int i = 0; i < count; ++i) numbers.push_back(random.next());
  return numbers;
}

#ifdef __GLIBC__
// The seeded log fixture was recorded with glibc's srand/rand: the same seed must give the same
// numbers, far past the first round of the state, for small, large and "negative" seeds.
class SameAsGlibc : public ::testing::TestWithParam<unsigned> {};

TEST_P(SameAsGlibc, GivesTheNumbersOfTheCLibrarysRand) {
  const unsigned seed = GetParam();
  std::srand(seed);
  std::vector<int> expected;
  for (int i = 0; i < 2000; ++i) expected.push_back(std::rand());
  EXPECT_EQ(first_numbers(Random(seed), 2000), expected) << "seed " << seed;
}

INSTANTIATE_TEST_SUITE_P(Seeds, SameAsGlibc,
                         ::testing::Values(0u, 1u, 2u, 77u, 1000u, 5000u, 123456789u, 2147483647u,
                                           2147483648u, 4294967295u));
#endif

TEST(Random, ReseedStartsTheSequenceAnewAndCopiesGoOnAlone) {
  Random random(42);
  const std::vector<int> first = first_numbers(random, 50);
  for (int i = 0; i < 7; ++i) random.next();
  Random copy = random;
  EXPECT_EQ(first_numbers(copy, 20), first_numbers(random, 20)) << "a copy goes on the same way";
  random.reseed(42);
  EXPECT_EQ(first_numbers(random, 50), first);
  EXPECT_NE(first_numbers(Random(43), 50), first);
  EXPECT_EQ(first_numbers(Random(0), 10), first_numbers(Random(1), 10)) << "0 counts as 1";
}

TEST(Random, NumbersStayWithinZeroAndMaxAndSpreadOverTheRange) {
  Random random(7);
  int high_half = 0;
  for (int i = 0; i < 10000; ++i) {
    const int n = random.next();
    ASSERT_GE(n, 0);
    ASSERT_LE(n, Random::MAX);
    if (n > Random::MAX / 2) ++high_half;
  }
  EXPECT_GT(high_half, 4500);
  EXPECT_LT(high_half, 5500);
}

}  // namespace
