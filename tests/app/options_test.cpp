// The command line's seed, read the same way on every platform: this table runs on this machine
// and, in the ARM build, under qemu-arm, where long has 32 bits and char is unsigned.
#include "app/options.h"

#include <gtest/gtest.h>

#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct SeedCase {
  const char* name;
  const char* text;  // the word after --seed
  bool accepted;
  unsigned seed;  // when accepted
};

// Failure messages name the case.
void PrintTo(const SeedCase& c, std::ostream* out) {
  *out << c.name;
}

const SeedCase SEED_CASES[] = {
    {"Zero", "0", true, 0},
    {"One", "1", true, 1},
    {"LeadingZeros", "007", true, 7},
    {"TheLargest", "4294967295", true, 4294967295u},
    {"TheLargestWithZerosBefore", "0004294967295", true, 4294967295u},
    {"OnePastTheLargest", "4294967296", false, 0},
    {"TenTimesTheLargest", "42949672950", false, 0},
    {"PastTheTopOf64Bits", "18446744073709551617", false, 0},
    {"TwentyNines", "99999999999999999999", false, 0},
    {"Empty", "", false, 0},
    {"LeadingSpace", " 5", false, 0},
    {"LeadingTab", "\t5", false, 0},
    {"LeadingLineFeed", "\n5", false, 0},
    {"TrailingSpace", "5 ", false, 0},
    {"Plus", "+5", false, 0},
    {"MinusOne", "-1", false, 0},
    {"TabThenMinusOne", "\t-1", false, 0},
    {"SpaceThenMinusOne", " -1", false, 0},
    {"MinusZero", "-0", false, 0},
    {"Hexadecimal", "0x10", false, 0},
    {"LetterAfter", "12x", false, 0},
    {"Exponent", "1e3", false, 0},
    {"Decimal", "5.0", false, 0},
    {"HighByte", "5\xb5", false, 0},  // negative as a signed char, large as an unsigned one
};

class SeedOption : public ::testing::TestWithParam<SeedCase> {};

TEST_P(SeedOption, TakesDigitsAloneFromZeroTo4294967295) {
  const SeedCase& c = GetParam();
  const char* const argv[] = {"velvet-limit", "--seed", c.text};
  Options options;
  options.seed = 123;  // a refused word leaves nothing behind
  std::ostringstream errors;
  std::streambuf* const old = std::cerr.rdbuf(errors.rdbuf());
  const bool read = read_options(3, argv, options);
  std::cerr.rdbuf(old);

  EXPECT_EQ(read, c.accepted);
  EXPECT_EQ(options.seeded, c.accepted);
  EXPECT_EQ(options.seed, c.accepted ? c.seed : 123u);
  EXPECT_EQ(errors.str().find("usage: velvet-limit [--seed N]") != std::string::npos, !c.accepted)
      << errors.str();
}

INSTANTIATE_TEST_SUITE_P(Words, SeedOption, ::testing::ValuesIn(SEED_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

// --continue takes the newest unfinished game, --continue N game N; what follows that is no
// number stays an argument of its own.
struct ContinueCase {
  std::vector<const char*> arguments;
  bool read;
  int number;
};

TEST(ContinueOption, TakesAGameNumberWhenOneFollows) {
  const ContinueCase cases[] = {
      {{"--continue"}, true, 0},
      {{"--continue", "12"}, true, 12},
      {{"--continue", "3", "--table"}, true, 3},
      {{"--continue", "--stats"}, true, 0},
      {{"--continue", "0"}, false, 0},
      {{"--continue", "-2"}, false, 0},
      {{"--continue", "4294967295"}, false, 0},
  };
  for (const ContinueCase& c : cases) {
    std::vector<const char*> argv = {"velvet-limit"};
    argv.insert(argv.end(), c.arguments.begin(), c.arguments.end());
    Options options;
    testing::internal::CaptureStderr();
    const bool read = read_options(static_cast<int>(argv.size()), argv.data(), options);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(read, c.read) << c.arguments.size() << " arguments, " << c.arguments.back();
    if (!read) continue;
    EXPECT_TRUE(options.go_on);
    EXPECT_EQ(options.go_on_number, c.number) << c.arguments.back();
  }
}

}  // namespace
