// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up in its fixed order.
#pragma once

struct Program;

// Brings SDL, the screen, the joystick, the fonts, the audio, the configuration, the splash
// and the music up; the shutdown steps are registered (register_shutdown_steps) once the audio
// is open, before anything can ask to quit.
// Returns 0, or the exit status of a failed start-up (1: SDL or video mode, 2: the font engine).
int start_up(Program& program);
