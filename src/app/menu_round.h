// SPDX-License-Identifier: GPL-3.0-or-later
// The menu's round between two games: the menu until the player starts a game.
#pragma once

#include "gfx/display.h"
#include "screens/menu.h"

struct Config;
struct Rules;

// Runs the menu, offering the configuration's lists (and the numbers in the display's fonts),
// with its pictures and font in `menu` while it is shown, until the player starts a game, then
// writes the choices: seats and mode into `rules`, speed and pictures into `view`. START quits
// (platform/shutdown.h: leave_program) where the program can, and elsewhere shows the splash and
// then the menu again.
void choose_next_game(const Config& config, const Display& display, MenuResources& menu,
                      Rules& rules, ViewSettings& view);
