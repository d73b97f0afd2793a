// SPDX-License-Identifier: GPL-3.0-or-later
// The platform floor in one include: the device (platform/device.h), the screen and its window
// (platform/screen.h), the wait for events (platform/event_wait.h), the quit signals and the
// game's threads (platform/signals.h), the typed letters (platform/typed_letters.h). What the
// platform can do: platform/abilities.h; how the program ends: platform/shutdown.h.
#pragma once

#include "platform/device.h"
#include "platform/event_wait.h"
#include "platform/screen.h"
#include "platform/signals.h"
#include "platform/typed_letters.h"
