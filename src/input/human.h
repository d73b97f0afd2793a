// The human's choice with the device's buttons: the SDL view's part of the human's turn.
#pragma once

#include <functional>

#include "table/view.h"

// Waits for a deciding button (the screen showed the turn and dropped the presses before it:
// input/wait.h, question_shown), while the volume buttons and SELECT act, and returns its
// letter: 'b' for B, 'c' for Y, 'f' for A. START asks first: `show_leave(true)` shows the
// question; START again leaves the table (DeviceChoice::leave), any other deciding button takes
// the question away (`show_leave(false)`) and the turn waits on.
DeviceChoice choice_from_buttons(const std::function<void(bool asking)>& show_leave);
