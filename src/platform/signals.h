// SPDX-License-Identifier: GPL-3.0-or-later
// The quit signals (SIGINT, SIGTERM, SIGHUP) and the game's own threads, which leave them to
// the game thread.
#pragma once

#include <functional>
#include <thread>

// Called by start-up after SDL_Init, which turns SIGINT and SIGTERM into an SDL_QUIT: from now
// on they, and SIGHUP, also raise quit_signalled(), because SDL drops its SDL_QUIT when its event
// queue is full (presses pile up there while the game pauses). They also break off a read of
// standard input (no SA_RESTART), so a typed-letter wait sees the quit at once.
void catch_quit_signals();

// Starts a thread of the game's own (only where has_threads()) with SIGINT and SIGTERM blocked
// from its first instruction, as SDL's threads have them: a quit signal sent to the process is
// then always taken by the game thread, whose waits and reads it has to break off. `name` (at
// most 15 letters) is what the system shows for the thread, where it can.
std::thread start_thread(const char* name, std::function<void()> run);

// Whether SIGINT, SIGTERM or SIGHUP came since catch_quit_signals. The waits and pauses end the
// program on it as on an SDL_QUIT.
bool quit_signalled();
// Which of them came: SIGINT, SIGTERM (for a SIGHUP too), or 0 for none.
int quit_signal();
