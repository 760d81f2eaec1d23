# Cross-compiling for Linux on ARM64 with Debian's g++-aarch64-linux-gnu, as
# the `arm64` preset does. The target's libraries (ncursesw, GoogleTest) come
# from Debian's multiarch packages (libncurses-dev:arm64, libgtest-dev:arm64)
# in /usr/lib/aarch64-linux-gnu; the programs and tests run here under
# qemu-aarch64 (Debian's qemu-user), which takes the cross compiler's C
# library from /usr/aarch64-linux-gnu.

set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)

set(arm64_triplet aarch64-linux-gnu)
set(CMAKE_C_COMPILER ${arm64_triplet}-gcc)
set(CMAKE_CXX_COMPILER ${arm64_triplet}-g++)
set(CMAKE_STRIP ${arm64_triplet}-strip)
set(CMAKE_OBJDUMP ${arm64_triplet}-objdump)

# The cross compiler's own C library, and the multiarch packages' libraries
# and CMake packages under /usr (lib/aarch64-linux-gnu); never the build
# machine's programs' libraries.
set(CMAKE_FIND_ROOT_PATH /usr/${arm64_triplet} /usr)
set(CMAKE_LIBRARY_ARCHITECTURE ${arm64_triplet})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# pkg-config reads the target's .pc files alone.
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/${arm64_triplet}/pkgconfig:/usr/share/pkgconfig)
set(ENV{PKG_CONFIG_PATH} "")

# ctest, and test discovery at build time, start the target's programs under
# qemu. -L gives the program the cross compiler's loader; its C library must
# come from the same folder (LD_LIBRARY_PATH), not from the multiarch libc6:arm64
# that libncurses-dev:arm64 brings, whose other build of glibc the loader does
# not match: the first thread a program starts then never returns.
set(CMAKE_CROSSCOMPILING_EMULATOR
  qemu-aarch64 -L /usr/${arm64_triplet} -E LD_LIBRARY_PATH=/usr/${arm64_triplet}/lib)
