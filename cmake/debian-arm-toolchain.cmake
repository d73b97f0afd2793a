# Cross-compiling for Debian's armel (ARMv5TE, soft float), the nearest Debian port to the
# handheld's ARM920T, with the tests run under qemu-arm. tools/arm-build.sh makes the sysroot
# from Debian's armel packages and passes both variables:
#   cmake -S . -B build-arm/build -DCMAKE_TOOLCHAIN_FILE=cmake/armel-toolchain.cmake
#         -DARM_SYSROOT=$PWD/build-arm/sysroot -DARM_PREFIX=arm-linux-gnueabi-
set(ARM_PREFIX "arm-linux-gnueabi-" CACHE STRING "cross compiler prefix (path and name up to g++)")
set(ARM_SYSROOT "" CACHE PATH "armel packages unpacked into one folder")
include(${CMAKE_CURRENT_LIST_DIR}/arm-common.cmake)
set(CMAKE_SYSROOT ${ARM_SYSROOT})
set(ENV{PKG_CONFIG_LIBDIR}
    ${ARM_SYSROOT}/usr/lib/arm-linux-gnueabi/pkgconfig:${ARM_SYSROOT}/usr/share/pkgconfig)
# The libraries' own dependencies are found in the sysroot when linking.
set(ARM_LIBRARY_DIRS ${ARM_SYSROOT}/lib/arm-linux-gnueabi ${ARM_SYSROOT}/usr/lib/arm-linux-gnueabi)
string(REPLACE ";" ":" ARM_RPATH_LINK "${ARM_LIBRARY_DIRS}")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-Wl,-rpath-link,${ARM_RPATH_LINK}")
# CTest, gtest discovery and the tests that start the game run ARM programs through this.
# Its full path, because the tests' death tests exec it directly.
find_program(ARM_QEMU qemu-arm REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${ARM_QEMU} -L ${ARM_SYSROOT})
