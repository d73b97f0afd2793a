// SPDX-License-Identifier: GPL-3.0-or-later
// The one record of what the C callbacks without user data reach.
#include "platform/callbacks.h"

CallbackTargets callback_targets;
