// The one place that knows the handheld from the desktop.
#pragma once

// Whether key presses act as the console's buttons: set by start-up on the desktop when a real
// window opened and no joystick was found; false on the handheld and in headless play. The waits
// read it (input/wait.h).
extern bool keys_act_as_pad;
