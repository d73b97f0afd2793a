// SPDX-License-Identifier: GPL-3.0-or-later
// The program's end as steps the platform runs once, in order (platform/shutdown.h).
#pragma once

struct Program;

// Registers the program's end with the platform (platform/shutdown.h), in this order, each step
// logged: stops and frees the music, frees the pictures and fonts (the menu's too), closes the
// audio, quits TTF and SDL. Before the launcher the pictures and fonts are freed without a line.
// `program` must outlive the steps (main's own does).
void register_shutdown_steps(Program& program);
