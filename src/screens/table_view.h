// SPDX-License-Identifier: GPL-3.0-or-later
// The table view on the SDL screen: what the hand's moments draw, flip, pause and wait for.
#pragma once

#include "gfx/display.h"
#include "gfx/sounds.h"
#include "table/view.h"

// What the table's moments draw with: the fonts and table pictures, and the pause chosen in
// the menu; and the sounds they play (none without).
// What the keys did to a replay (view.replay): paused, one step asked, leaving.
struct ReplayControl {
  bool paused = false;
  bool step = false;
  bool leaving = false;
};

struct TableLook {
  const Display& display;
  const ViewSettings& view;
  Sounds* sounds = nullptr;
  ReplayControl* replay = nullptr;  // needed when view.replay
};

// The moments drawn on `screen` with `look`, which the view points to: it must outlive every
// table that is given the view (the main loop installs it for a game).
TableView sdl_table_view(const TableLook& look);
