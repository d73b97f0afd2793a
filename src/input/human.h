// The human's choice with the device's buttons: the SDL view's part of the human's turn.
#pragma once

// Waits for a deciding button (the volume buttons and SELECT act while it waits) and returns
// its letter: 'b' for B, 'c' for Y, 'f' for A, or 'q' for START, which also raises
// back_to_menu.
char choice_from_buttons();
