// SPDX-License-Identifier: GPL-3.0-or-later
// The hand-over of the device to the console's launcher program: chdir and execl.
#include "platform/launcher.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

const char* const LAUNCHER_PROGRAM = "./gp2xmenu";

std::string start_launcher(const std::string& launcher_directory) {
  if (chdir(launcher_directory.c_str()) != 0)
    return "Can't change to " + launcher_directory + ": " + std::strerror(errno);
  execl(LAUNCHER_PROGRAM, LAUNCHER_PROGRAM, static_cast<char*>(nullptr));
  return std::string("Can't start ") + LAUNCHER_PROGRAM + " in " + launcher_directory + ": " +
         std::strerror(errno);
}
