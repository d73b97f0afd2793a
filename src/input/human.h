// SPDX-License-Identifier: GPL-3.0-or-later
// The human's choice with the device's buttons: the SDL view's part of the human's turn.
#pragma once

#include "table/view.h"

// Waits for a deciding button pressed from now on (earlier presses are dropped: input/wait.h),
// while the volume buttons and SELECT act, and returns
// its letter: 'b' for B, 'c' for Y, 'f' for A, or 'q' for START; START anywhere in the pass
// also leaves for the menu.
DeviceChoice choice_from_buttons();
