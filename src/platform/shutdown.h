// SPDX-License-Identifier: GPL-3.0-or-later
// How the program ends: the shutdown steps start-up registers, run once in order, and the two
// ends that run them (a quit SDL asks for, and the menu's START).
#pragma once

#include <functional>

// One step of the end and the line the log gets once it is done. On the way to the launcher
// (the menu's START) the line is `line_before_launcher` instead, none when null: that way has
// always written its own lines.
struct ShutdownStep {
  std::function<void()> run;
  const char* line;
  const char* line_before_launcher;
};

// Start-up registers the steps in the order they are to run.
void at_shutdown(const ShutdownStep& step);

// Runs the registered steps in order, each followed by its line. Only the first call (of this
// or of the two ends below) runs them; later ones do nothing.
void shut_down();

// SDL asked to quit (the window's close button, Ctrl-C, SIGTERM or SIGHUP): logs why,
// shut_down(), and exits at once, wherever the game stands: with status 0 for the window, and
// for a signal with the status a shell gives a program it ended (130 for SIGINT, 143 for SIGTERM
// and for SIGHUP, which counts as SIGTERM), so `velvet-limit && next` does not run `next`. The
// process ends so within a second whatever holds the end up; the lines written by then are in
// order.
[[noreturn]] void quit_on_request();

// The menu's START where the program can quit: the steps with their lines before the launcher,
// then on the handheld the process is replaced by the console's launcher (if that fails, the
// reason is logged and the exit status is LAUNCHER_FAILED_STATUS); elsewhere there is no
// launcher and the exit status is 0.
[[noreturn]] void leave_program();

// Tests: forgets the registered steps and that they ran.
void reset_shutdown();
