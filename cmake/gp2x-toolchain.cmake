# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-compiling for the GP2X (ARM920T: ARMv4T, no floating-point unit, Linux) into one
# statically linked program, velvet-limit.gpe. Two ways:
# - the GP2X SDK: point GP2X_SDK at its root, which holds the arm-linux compiler in bin/ and SDL
#   1.2 with its libraries and pkg-config files under lib/:
#     cmake -S . -B build-gp2x -DCMAKE_TOOLCHAIN_FILE=cmake/gp2x-toolchain.cmake -DGP2X_SDK=/opt/gp2x
# - Debian's armel cross compiler with the static libraries tools/build/gp2x_stack.sh builds
#   (tools/build/gp2x_build.sh does this): ARM_PREFIX=arm-linux-gnueabi- and ARM_SYSROOT at their prefix.
set(GP2X_SDK "/opt/gp2x" CACHE PATH "root of the GP2X cross toolchain")
set(ARM_PREFIX "${GP2X_SDK}/bin/arm-linux-" CACHE STRING "cross compiler prefix (path and name up to g++)")
set(ARM_SYSROOT "${GP2X_SDK}" CACHE PATH "root of the handheld's headers, static libraries and pkg-config files")
include(${CMAKE_CURRENT_LIST_DIR}/arm-common.cmake)
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES GP2X_SDK)
set(ENV{PKG_CONFIG_LIBDIR} ${ARM_SYSROOT}/lib/pkgconfig)
# The pkg-config files there name their own absolute prefix.
set(ENV{PKG_CONFIG_SYSROOT_DIR} "")
# The ARM920T: ARMv4T code (no blx, clz, ldrd/strd, pld or DSP multiplies), ARM state, soft
# floating point, returns that may go back to Thumb code.
set(GP2X_CPU_FLAGS "-march=armv4t -marm -mfloat-abi=soft -mthumb-interwork")
set(CMAKE_C_FLAGS_INIT "${GP2X_CPU_FLAGS}")
set(CMAKE_CXX_FLAGS_INIT "${GP2X_CPU_FLAGS}")
# The device has none of the libraries: everything goes into the program.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
set(VELVET_GP2X ON CACHE BOOL "" FORCE)
set(VELVET_TESTS OFF CACHE BOOL "" FORCE)
set(VELVET_BENCH OFF CACHE BOOL "" FORCE)
set(VELVET_TOOLS OFF CACHE BOOL "" FORCE)
