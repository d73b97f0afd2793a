// The human's choice with the device's buttons: the SDL view's part of the human's turn.
#pragma once

#include "table/view.h"

// Waits for a deciding button (the volume buttons and SELECT act while it waits) and returns
// its letter: 'b' for B, 'c' for Y, 'f' for A, or 'q' for START; START anywhere in the pass
// also leaves for the menu.
DeviceChoice choice_from_buttons();
