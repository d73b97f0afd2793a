// SPDX-License-Identifier: GPL-3.0-or-later
// The one record of the caches of what SDL made.
#include "gfx/caches.h"

SdlCaches sdl_caches;
