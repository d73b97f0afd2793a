// SPDX-License-Identifier: GPL-3.0-or-later
// The music's volume, which the volume buttons move.
#pragma once

// 0 to VOLUME_TOP in steps of VOLUME_STEP; starts at 50 and keeps its value for the whole run.
// reset_volume() puts the start value back (tests).
constexpr int VOLUME_STEP = 10;
constexpr int VOLUME_TOP = 120;  // below the mixer's 128
extern int music_volume;
void reset_volume();

// One step up or down, kept within 0..VOLUME_TOP, handed to the mixer.
void volume_up();
void volume_down();

// What every screen that waits for buttons does with a press: a volume button moves the volume a
// step (volume_up, volume_down); true when it was one, false (nothing done) for any other.
bool volume_button(int button);

// Whether the mixer's audio device is open (Mix_OpenAudio succeeded and Mix_CloseAudio has not
// closed it yet). The page's mixer cannot say, and always plays: true there.
bool mixer_open();
