// SPDX-License-Identifier: GPL-3.0-or-later
// The splash picture the game opens with, and what comes after it on the page.
#pragma once

// Shows the splash picture; with a joystick and `wait`, waits for a button.
void show_splash(bool wait = true);
// Where the fast evaluator's tables come after the start (the page, in the package the game
// waits for when it leaves the splash), fills them from their file; a file missing or of the
// wrong size is said on standard error. Elsewhere it does nothing.
void fill_later_eval_tables();
