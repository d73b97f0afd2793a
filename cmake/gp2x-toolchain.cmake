# Cross-compiling for the GP2X (ARM Linux). Point GP2X_SDK at the SDK's root, which holds the
# arm-linux compiler in bin/ and SDL 1.2 with its libraries under the sysroot:
#   cmake -S . -B build-gp2x -DCMAKE_TOOLCHAIN_FILE=cmake/gp2x-toolchain.cmake -DGP2X_SDK=/opt/gp2x
set(GP2X_SDK "/opt/gp2x" CACHE PATH "root of the GP2X cross toolchain")
set(ARM_PREFIX ${GP2X_SDK}/bin/arm-linux-)
set(ARM_SYSROOT ${GP2X_SDK})
include(${CMAKE_CURRENT_LIST_DIR}/arm-common.cmake)
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES GP2X_SDK)
set(ENV{PKG_CONFIG_LIBDIR} ${GP2X_SDK}/lib/pkgconfig)
set(VELVET_GP2X ON CACHE BOOL "" FORCE)
set(VELVET_TESTS OFF CACHE BOOL "" FORCE)
set(VELVET_BENCH OFF CACHE BOOL "" FORCE)
set(VELVET_TOOLS OFF CACHE BOOL "" FORCE)
