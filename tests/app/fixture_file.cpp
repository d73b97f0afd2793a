// SPDX-License-Identifier: GPL-3.0-or-later
// Fixture files that hold a whole run's output, compared byte for byte and recorded on demand.
#include "fixture_file.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "support.h"

// Locates recorded outputs in the source tree, and either rewrites them or checks a run's text
// against them. record_or_compare chooses by the environment and uses first_difference to explain
// a mismatch. Text that varies with the SDL in use should pass through without_compat_sdl_errors
// first.
std::string fixture_path(const std::string& name) {
  return std::string(VELVET_SOURCE_DIR) + "/tests/fixtures/" + name;
}

std::string first_difference(const std::string& want, const std::string& got) {
  if (want == got) return "";
  std::istringstream got_lines(got), want_lines(want);
  std::string got_line, want_line;
  for (int number = 1;; ++number) {
    // Both texts advance before either result is tested, which keeps the line numbers in step when
    // one ends early.
    const bool has_got = static_cast<bool>(std::getline(got_lines, got_line));
    const bool has_want = static_cast<bool>(std::getline(want_lines, want_line));
    if (!has_got && !has_want) break;
    if (has_got != has_want || got_line != want_line) {
      return " at line " + std::to_string(number) +
             "\n  wanted: " + (has_want ? want_line : "<end of text>") +
             "\n  got:    " + (has_got ? got_line : "<end of text>");
    }
  }
  // getline drops the line feed, so "a" and "a\n" differ but have equal lines and end up here.
  return " only in its line ends";
}

int count_of(const std::string& text, const std::string& part) {
  int n = 0;
  // Moving on by one character counts overlapping matches: "\nx\n" occurs twice in "\nx\nx\n".
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

bool recording_fixtures() {
  const char* record = std::getenv("VELVET_RECORD_FIXTURE");
  return record && std::string(record) == "1";
}

// True means recorded, not passed; a match and a reported failure both return false.
bool record_or_compare(const std::string& path, const std::string& text) {
  if (recording_fixtures()) {
    std::ofstream out(path, std::ios::binary);
    out << text;
    EXPECT_TRUE(out.good()) << "could not write " << path;
    return true;
  }

  std::ifstream in(path, std::ios::binary);
  if (!in.good()) {
    ADD_FAILURE() << path << " is missing: record it with VELVET_RECORD_FIXTURE=1";
    return false;
  }
  std::stringstream kept;
  kept << in.rdbuf();
  const std::string expected = kept.str();
  if (text == expected) return false;

  ADD_FAILURE() << "the output differs from " << path << first_difference(expected, text);
  return false;
}

std::string without_compat_sdl_errors(const std::string& log) {
  if (!sdl_is_compat()) return log;
  static const std::string MARK = " and music is ";
  static const std::string PLAYING = " is it playing? ";
  std::istringstream in(log);
  std::string kept, line;
  while (std::getline(in, line)) {
    const size_t at = line.find(MARK);
    const size_t pointer_end = at == std::string::npos ? at : line.find(' ', at + MARK.size());
    if (pointer_end != std::string::npos) {
      const size_t playing = line.find(PLAYING, pointer_end);
      // Cuts what stands between the pointer and the question: "0x5 oops is it playing? 1" becomes
      // "0x5  is it playing? 1". Without the question, the rest of the line goes.
      line.erase(pointer_end + 1,
                 playing == std::string::npos ? std::string::npos : playing - pointer_end - 1);
    }
    kept += line + '\n';
  }
  return kept;
}
