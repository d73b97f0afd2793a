// SPDX-License-Identifier: GPL-3.0-or-later
// The layout call the main loop makes on every pass.
#include "gfx/layout.h"

#include <gtest/gtest.h>

#include "support.h"

namespace {

TEST(Layout, SetCoordinatesLogsOnEveryCall) {
  LogCapture log;
  set_coordinates();
  set_coordinates();
  EXPECT_EQ(log.text(), "Coordinates gotten\nCoordinates gotten\n");
}

}  // namespace
