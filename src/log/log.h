// SPDX-License-Identifier: GPL-3.0-or-later
// The game's running account: every line flushed as it is written, to standard output or, for
// a table, wherever its log sink points.
#pragma once

#include <iostream>
#include <sstream>

// A log sink: an output stream, or none (muted). A muted log builds nothing: no part is
// formatted for a line that is not written. Each text is put together first and written in one
// piece, so a line from the music thread never lands in the middle of one from the game.
// Booleans print as 1 or 0.
class Log {
 public:
  // Standard output.
  Log() = default;
  // `out` may be null: the log is muted.
  explicit Log(std::ostream* out) : out_(out) {}
  static Log muted() { return Log(nullptr); }

  // Whether anything is written; callers check it before building a text of their own.
  bool on() const { return out_ != nullptr; }

  // Writes the parts one after another (flushed), with no line end.
  template <class... Parts>
  void text(const Parts&... parts) const {
    if (!out_) return;
    std::ostringstream built;
    ((built << parts), ...);
    *out_ << built.str();
    out_->flush();
  }

  // Writes the parts and ends the line (flushed).
  template <class... Parts>
  void line(const Parts&... parts) const {
    text(parts..., '\n');
  }

 private:
  std::ostream* out_ = &std::cout;
};

// Standard output, for what belongs to no table (start-up, screen, music, menu).
template <class... Parts>
void log_text(const Parts&... parts) {
  Log().text(parts...);
}

template <class... Parts>
void log_line(const Parts&... parts) {
  Log().line(parts...);
}
