// SPDX-License-Identifier: GPL-3.0-or-later
// Fixture files that hold a whole run's output, compared byte for byte and recorded on demand.
#pragma once

#include <string>

// The fixture file of this name in tests/fixtures/.
std::string fixture_path(const std::string& name);

// Empty when the two texts are equal; otherwise names the first line where they differ, with
// both versions of it (gtest's own diff of texts this long would take hours).
std::string first_difference(const std::string& want, const std::string& got);

// How often `part` occurs in `text`.
int count_of(const std::string& text, const std::string& part);

// True when VELVET_RECORD_FIXTURE=1 is in the environment: the fixtures are recorded anew.
bool recording_fixtures();

// While recording: writes `text` to `path` and returns true (the caller then skips the rest).
// Otherwise compares `text` byte for byte with the file, adds one failure that names the first
// line that differs (with both versions of it), and returns false.
bool record_or_compare(const std::string& path, const std::string& text);

// The log with the SDL error text of each music status line ("... and music is P <error> is it
// playing? N") taken out where the SDL in use is sdl12-compat: there it holds what its own calls
// into SDL2 left (the classic library leaves none in the recorded games). Elsewhere unchanged.
std::string without_compat_sdl_errors(const std::string& log);
