// SPDX-License-Identifier: GPL-3.0-or-later
// A table's log sink: lines written whole to its stream, and nothing at all when muted.
#include "log/log.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

// Counts how often it is formatted.
struct Counted {
  int* formatted;
};
std::ostream& operator<<(std::ostream& out, const Counted& counted) {
  ++*counted.formatted;
  return out << "counted";
}

TEST(Log, WritesItsPartsToItsStreamAndEndsTheLine) {
  std::ostringstream out;
  const Log log(&out);
  log.text("Pot: ", 40, " ", true);
  log.line(" | ", false);
  log.line();
  EXPECT_EQ(out.str(), "Pot: 40 1 | 0\n\n");
  EXPECT_TRUE(log.on());
}

TEST(Log, AMutedLogFormatsNothing) {
  int formatted = 0;
  std::ostringstream out;
  Log(&out).line(Counted{&formatted});
  EXPECT_EQ(formatted, 1);
  EXPECT_EQ(out.str(), "counted\n");

  const Log muted = Log::muted();
  EXPECT_FALSE(muted.on());
  muted.line(Counted{&formatted}, 12);
  muted.text(Counted{&formatted});
  EXPECT_EQ(formatted, 1) << "a muted line was put together";
}

}  // namespace
