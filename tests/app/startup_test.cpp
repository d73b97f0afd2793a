// SPDX-License-Identifier: GPL-3.0-or-later
// The real program: start-up failures and a whole game played from standard input.
#include <gtest/gtest.h>

#include <algorithm>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "support.h"

namespace {

struct FailedStart {
  const char* name;
  const char* environment;  // what makes the start fail
  const char* error_line;   // the one line on standard error
};

// Failure messages name the case.
void PrintTo(const FailedStart& c, std::ostream* out) {
  *out << c.name;
}

const FailedStart FAILED_STARTS[] = {
    {"NoSuchVideoDriver", "SDL_VIDEODRIVER=no_such_driver",
     "Can't start SDL: No available video device\n"},
    // An X display nobody serves: SDL's X11 driver cannot connect, and no other driver is asked.
    {"XDisplayNobodyServes", "SDL_VIDEODRIVER=x11 DISPLAY=:5999",
     "Can't start SDL: No available video device\n"},
    // SDL starts, but no video mode can be set; the joystick is looked for after that and must
    // not put its own reason in the line. A sanitized program would refuse a library preloaded
    // ahead of its sanitizer without verify_asan_link_order=0; a plain build ignores the option.
    {"NoVideoMode",
     "SDL_VIDEODRIVER=dummy ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0 "
     "LD_PRELOAD=" VELVET_NO_VIDEO_MODE,
     "Can't set the video mode: no video mode in this test\n"},
};

class StartUpFails : public ::testing::TestWithParam<FailedStart> {};

// Standard output stays empty and the status is 1, as always; standard error says why.
TEST_P(StartUpFails, WithStatusOneAndOneLineOnStandardErrorNamingSdlsReason) {
  const FailedStart& c = GetParam();
  if (std::string(VELVET_EMULATOR) != "" && std::string(c.name) == "NoVideoMode")
    GTEST_SKIP() << "LD_PRELOAD would reach the emulator, not the program";
  const std::string errors_file = unique_temp_file("velvet_start_errors", ".txt");
  ASSERT_FALSE(errors_file.empty());
  // In a subshell of its own, so its standard error stays apart from run_command's output.
  const CommandRun run = run_command("(cd " VELVET_SOURCE_DIR " && " + std::string(c.environment) +
                                     " SDL_AUDIODRIVER=dummy " + program_command() +
                                     " < /dev/null 2> '" + errors_file + "')");
  std::ifstream in(errors_file);
  std::stringstream errors;
  errors << in.rdbuf();
  std::remove(errors_file.c_str());

  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.output, "") << "standard output";
  // SDL's reason is in SDL's own words, which sdl12-compat has other ones for.
  const std::string line = errors.str();
  const std::string opening = "Can't start SDL: ";
  if (sdl_is_compat() && std::string(c.error_line).rfind(opening, 0) == 0) {
    EXPECT_EQ(line.rfind(opening, 0), 0u) << line;
    EXPECT_GT(line.size(), opening.size() + 1) << "no reason: " << line;
    EXPECT_EQ(std::count(line.begin(), line.end(), '\n'), 1) << line;
  } else {
    EXPECT_EQ(line, c.error_line);
  }
}

INSTANTIATE_TEST_SUITE_P(Environments, StartUpFails, ::testing::ValuesIn(FAILED_STARTS),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
