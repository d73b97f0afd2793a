// SPDX-License-Identifier: GPL-3.0-or-later
// Where the hints are switched on: the command line, the configuration file, the page's box; and
// how many deals they sample on each platform.
#include <gtest/gtest.h>

#include "app/config.h"
#include "app/options.h"
#include "platform/platform.h"
#include "support.h"
#include "table/hint.h"
#include "table/table.h"

namespace {

// One row of the truth table: the two sources, then the expected result. `what` becomes the test's
// name suffix, so it must be unique and hold no spaces.
struct SwitchCase {
  const char* what;
  bool option;
  bool config_line;
  bool on;
};

class HintsSwitch : public ::testing::TestWithParam<SwitchCase> {
 protected:
  void SetUp() override { reset_everything(); }
  // Puts the device back, so that `handheld = true` set by one test does not reach the next.
  void TearDown() override { test_device() = built_device(); }
};

TEST_P(HintsSwitch, IsOnWhenTheCommandLineOrTheConfigurationAsks) {
  Options options;
  options.hints = GetParam().option;
  Config config;
  config.hints_on = GetParam().config_line;
  Table table;
  set_hints(table, options, config);
  EXPECT_EQ(table.hints.on, GetParam().on);
  // Checked in all four rows: the sample count does not depend on whether the hints are on.
  EXPECT_EQ(table.hints.samples, HINT_SAMPLES);
}

INSTANTIATE_TEST_SUITE_P(Sources, HintsSwitch,
                         ::testing::ValuesIn(std::vector<SwitchCase>{
                             {"Neither", false, false, false},
                             {"CommandLine", true, false, true},
                             {"ConfigurationFile", false, true, true},
                             {"Both", true, true, true},
                         }),
                         [](const auto& info) { return std::string(info.param.what); });

// TEST_F runs once, outside the rows, so GetParam() must not be called here.
TEST_F(HintsSwitch, TheHandheldSamplesFewerDeals) {
  test_device().handheld = true;
  Table table;
  set_hints(table, Options{}, Config{});
  EXPECT_EQ(table.hints.samples, HANDHELD_HINT_SAMPLES);
}

TEST_F(HintsSwitch, ThePagesBoxSwitchesTheTableGivenToSetHints) {
  Table table;
  // Must come first: velvet_set_hints takes no table and switches the one given here.
  set_hints(table, Options{}, Config{});
  velvet_set_hints(1);
  EXPECT_TRUE(table.hints.on);
  velvet_set_hints(0);
  EXPECT_FALSE(table.hints.on);
}

}  // namespace
