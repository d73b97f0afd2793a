// SPDX-License-Identifier: GPL-3.0-or-later
// Failures reported on standard error with SDL's reason.
#pragma once

#include <string>

// Writes one line to standard error: what failed, ": " and SDL's reason (SDL_GetError). The
// log on standard output keeps its own texts.
void report_failure(const std::string& what);

// report_failure for a picture, font or music file that could not be opened, named in quotes
// after "Can't open ", so a missing file is easy to find.
void report_unopened(const std::string& file);
