// The table view on the SDL screen: what the hand's moments draw, flip, pause and wait for.
#pragma once

#include "table/view.h"

// The moments drawn on `screen` with the table pictures and fonts; installed by the main loop.
extern const TableView SDL_TABLE_VIEW;
