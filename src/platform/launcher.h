// SPDX-License-Identifier: GPL-3.0-or-later
// The hand-over of the device to the console's launcher program.
#pragma once

#include <string>

// The launcher, run from its directory with its own name as the only argument.
extern const char* const LAUNCHER_PROGRAM;
// The exit status when the launcher cannot be started (1 and 2 are start-up's).
constexpr int LAUNCHER_FAILED_STATUS = 3;

// Changes the working directory to `launcher_directory` and replaces the process with
// LAUNCHER_PROGRAM. Returns only when that failed, with a line saying which step failed
// and why.
std::string start_launcher(const std::string& launcher_directory);
