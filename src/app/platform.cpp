// The one place that knows the handheld from the desktop.
#include "app/platform.h"

bool keys_act_as_pad = false;
