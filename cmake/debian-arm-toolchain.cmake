# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-compiling for one of Debian's ARM ports, with the tests run under qemu:
# - armel (ARMv5TE, soft float), the nearest Debian port to the GP2X's ARM920T;
# - armhf (ARMv7, hard float) and arm64 (aarch64), what today's Linux handhelds run.
# tools/build/arm_build.sh makes the sysroot from Debian's packages of that port and passes:
#   cmake -S . -B build-arm/build -DCMAKE_TOOLCHAIN_FILE=cmake/debian-arm-toolchain.cmake
#         -DARM_TRIPLET=arm-linux-gnueabi -DARM_SYSROOT=$PWD/build-arm/sysroot
set(ARM_TRIPLET "arm-linux-gnueabi" CACHE STRING "Debian's name of the target (arm-linux-gnueabi, arm-linux-gnueabihf, aarch64-linux-gnu)")
set(ARM_PREFIX "${ARM_TRIPLET}-" CACHE STRING "cross compiler prefix (path and name up to g++)")
set(ARM_SYSROOT "" CACHE PATH "the port's packages unpacked into one folder")
include(${CMAKE_CURRENT_LIST_DIR}/arm-common.cmake)
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES ARM_TRIPLET)
if(ARM_TRIPLET MATCHES "^aarch64")
  set(CMAKE_SYSTEM_PROCESSOR aarch64)
  set(arm_qemu_name qemu-aarch64)
else()
  set(arm_qemu_name qemu-arm)
endif()
set(CMAKE_SYSROOT ${ARM_SYSROOT})
set(ENV{PKG_CONFIG_LIBDIR}
    ${ARM_SYSROOT}/usr/lib/${ARM_TRIPLET}/pkgconfig:${ARM_SYSROOT}/usr/share/pkgconfig)
# The libraries' own dependencies are found in the sysroot when linking.
set(ARM_LIBRARY_DIRS ${ARM_SYSROOT}/lib/${ARM_TRIPLET} ${ARM_SYSROOT}/usr/lib/${ARM_TRIPLET})
string(REPLACE ";" ":" ARM_RPATH_LINK "${ARM_LIBRARY_DIRS}")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-Wl,-rpath-link,${ARM_RPATH_LINK}")
# CTest, gtest discovery and the tests that start the game run ARM programs through this.
# Its full path, because the tests' death tests exec it directly.
find_program(ARM_QEMU ${arm_qemu_name} REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${ARM_QEMU} -L ${ARM_SYSROOT})
