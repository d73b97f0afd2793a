# SPDX-License-Identifier: GPL-3.0-or-later
# What every ARM Linux cross build shares; included by the toolchain files, which set ARM_PREFIX
# (the compiler's path and name up to "g++") and ARM_SYSROOT (the root holding the target's
# headers, libraries and pkg-config files) first.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR arm)  # aarch64 toolchains set their own after this
set(CMAKE_CXX_COMPILER ${ARM_PREFIX}g++)
set(CMAKE_FIND_ROOT_PATH ${ARM_SYSROOT})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(ENV{PKG_CONFIG_SYSROOT_DIR} ${ARM_SYSROOT})
# try_compile runs see the cache variables the toolchain files read.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES ARM_PREFIX ARM_SYSROOT)
# 64-bit file offsets on 32-bit ARM: readdir fails with EOVERFLOW on a folder of a 64-bit file
# system (the host's, under qemu-arm) when its entries' offsets do not fit 32 bits.
add_compile_definitions(_FILE_OFFSET_BITS=64)
# GCC notes, at every vector insert on 32-bit ARM, that GCC 7.1 changed how such arguments are
# passed; it matters only beside objects built by an older GCC, which no build of ours links.
add_compile_options(-Wno-psabi)
