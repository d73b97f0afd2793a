// SPDX-License-Identifier: GPL-3.0-or-later
// The letters the human types at a terminal.
#pragma once

// Drops the letters typed into the terminal and not read yet, when standard input is a terminal
// (a pipe or a file keeps everything): called before the human is asked for a typed letter, so
// only a letter typed at the question answers it, as with the buttons (input/wait.h). Nothing
// in the web page.
void drop_typed_ahead();

// Whether standard input is a terminal, where the human types one letter a line.
bool typed_at_a_terminal();
