// SPDX-License-Identifier: GPL-3.0-or-later
// Only in the handheld port's game (VELVET_STATIC_CXX_RUNTIME): the C++ library linked into it was
// built against a C library that has arc4random (new in glibc 2.36), which it calls for
// std::random_device alone. The game never draws from that device, but the one reference would
// keep it from loading on the older C libraries of the devices; this one, from getrandom (glibc
// 2.25), answers in its place.
#include <sys/random.h>

#include <cerrno>
#include <cstdint>

extern "C" std::uint32_t arc4random() {
  std::uint32_t value = 0;
  while (getrandom(&value, sizeof value, 0) != static_cast<ssize_t>(sizeof value) &&
         errno == EINTR) {
  }
  return value;
}
