# Cross-compiling for the GP2X (ARM Linux). Point GP2X_SDK at the SDK's root, which holds the
# arm-linux compiler in bin/ and SDL 1.2 with its libraries under the sysroot:
#   cmake -S . -B build-gp2x -DCMAKE_TOOLCHAIN_FILE=cmake/gp2x-toolchain.cmake -DGP2X_SDK=/opt/gp2x
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR arm)
set(GP2X_SDK "/opt/gp2x" CACHE PATH "root of the GP2X cross toolchain")
set(CMAKE_CXX_COMPILER ${GP2X_SDK}/bin/arm-linux-g++)
set(CMAKE_FIND_ROOT_PATH ${GP2X_SDK})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(ENV{PKG_CONFIG_SYSROOT_DIR} ${GP2X_SDK})
set(ENV{PKG_CONFIG_LIBDIR} ${GP2X_SDK}/lib/pkgconfig)
set(VELVET_GP2X ON CACHE BOOL "" FORCE)
set(VELVET_TESTS OFF CACHE BOOL "" FORCE)
set(VELVET_BENCH OFF CACHE BOOL "" FORCE)
set(VELVET_TOOLS OFF CACHE BOOL "" FORCE)
