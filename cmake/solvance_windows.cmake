# Settings of the Windows build: mingw-w64 through cmake/mingw_w64_toolchain.cmake,
# as the `windows` preset configures it. Included before any target is made.

enable_language(C)  # glibc's trigonometry (cmake/glibc_libm.cmake)
enable_language(RC)  # solvance-window.exe's icon, manifest and version

# The wide-character Win32 API throughout: every text goes to Windows in UTF-16.
add_compile_definitions(UNICODE _UNICODE)

# libstdc++, libgcc and winpthread linked in: the programs need no DLL beyond
# Windows' own, and run from a zip or a folder on any 64-bit Windows 10 or 11.
add_link_options(-static)

# Tests and test discovery run the programs under Wine, in a prefix of this
# build's own; without Wine the runner reports the test skipped (status 77).
set(SOLVANCE_WINE_PREFIX ${CMAKE_BINARY_DIR}/wine-prefix)
set(CMAKE_CROSSCOMPILING_EMULATOR
  ${PROJECT_SOURCE_DIR}/tests/win32/wine-run ${SOLVANCE_WINE_PREFIX})
