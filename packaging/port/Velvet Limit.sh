#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Velvet Limit on today's Linux handhelds, started by the port manager from its ports folder.
# Finds the port manager's settings, changes into the game's folder (which keeps the data, the
# config and the journals), starts the pad-to-key mapper with the game's mapping file and then
# the build for this device's processor.

XDG_DATA_HOME=${XDG_DATA_HOME:-$HOME/.local/share}
if [ -d "/opt/system/Tools/PortMaster/" ]; then
  controlfolder="/opt/system/Tools/PortMaster"
elif [ -d "/opt/tools/PortMaster/" ]; then
  controlfolder="/opt/tools/PortMaster"
elif [ -d "$XDG_DATA_HOME/PortMaster/" ]; then
  controlfolder="$XDG_DATA_HOME/PortMaster"
else
  controlfolder="/roms/ports/PortMaster"
fi
# Defines get_controls, $GPTOKEYB, $DEVICE_ARCH, $directory, pm_finish and the like.
source "$controlfolder/control.txt"
[ -f "$controlfolder/mod_${CFW_NAME}.txt" ] && source "$controlfolder/mod_${CFW_NAME}.txt"
get_controls

GAMEDIR="/$directory/ports/velvetlimit"
cd "$GAMEDIR" || exit 1
> "$GAMEDIR/log.txt" && exec > >(tee "$GAMEDIR/log.txt") 2>&1

# Everything stays in the port's own folder: the journals and numbers, the logs, and the
# player's own configuration (conf/velvet-limit/config.txt) when there is one; data/config.txt
# is read from here otherwise.
export XDG_DATA_HOME="$GAMEDIR/saves"
export XDG_STATE_HOME="$GAMEDIR/saves"
export XDG_CONFIG_HOME="$GAMEDIR/conf"
mkdir -p "$XDG_DATA_HOME"
# SDL 1.2 over the device's SDL2 (sdl12-compat) and the game's other libraries, shipped here.
export LD_LIBRARY_PATH="$GAMEDIR/libs.${DEVICE_ARCH}:$LD_LIBRARY_PATH"
export SDL_GAMECONTROLLERCONFIG="$sdl_controllerconfig"
export SDL12COMPAT_SCALE_METHOD=nearest
# The game takes the whole screen: the largest whole scale, centred, black around it; the pad
# comes as keys from the mapper.
export VELVET_PORT=1

binary="velvet-limit.${DEVICE_ARCH}"
$GPTOKEYB "$binary" -c "./velvetlimit.gptk" &
pm_platform_helper "$GAMEDIR/$binary" 2>/dev/null
"./$binary"

pm_finish
