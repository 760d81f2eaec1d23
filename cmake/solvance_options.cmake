# Compile options shared by every target of the project.
#
# Floating point: each operation must be rounded to double in the written
# order, so contraction into fused multiply-adds is off and fast-math is never
# used; the solver's results are compared bit for bit.

if(SOLVANCE_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

# The fuzz build instruments everything for coverage and the sanitizers; only
# the fuzz targets themselves link libFuzzer's main (fuzz/CMakeLists.txt).
if(SOLVANCE_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "SOLVANCE_FUZZ needs clang++ (the fuzz preset sets it)")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

# The hardening that Debian's build flags give its packages (dpkg-buildflags);
# the package presets turn it on. It changes no result: the checks only stop a
# program that overruns a buffer.
if(SOLVANCE_HARDENING)
  add_compile_options(-fstack-protector-strong -D_FORTIFY_SOURCE=2)
  add_link_options(LINKER:-z,relro LINKER:-z,now)
endif()

function(solvance_set_options target)
  target_compile_features(${target} PUBLIC cxx_std_20)
  set_target_properties(${target} PROPERTIES CXX_EXTENSIONS OFF)
  target_compile_options(${target} PRIVATE
    -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wno-sign-conversion
    -ffp-contract=off)
  if(SOLVANCE_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# Start-up time is dominated by the dynamic loader mapping and relocating the
# C++ runtime: linked in, the program reaches its first prompt in about 1.1 ms
# rather than 1.5 ms on the development machine (/bin/true: 0.65 ms). ncursesw
# stays a shared library, as Debian links it (app/terminal/CMakeLists.txt),
# which costs about 0.2 ms of that. Sanitizer and fuzz builds keep the shared
# runtime their tools expect.
function(solvance_wants_static_runtime result)
  if(SOLVANCE_STATIC_RUNTIME AND NOT SOLVANCE_SANITIZE AND NOT SOLVANCE_FUZZ)
    set(${result} TRUE PARENT_SCOPE)
  else()
    set(${result} FALSE PARENT_SCOPE)
  endif()
endfunction()

function(solvance_link_runtime_statically target)
  solvance_wants_static_runtime(static)
  if(static)
    target_link_options(${target} PRIVATE -static-libstdc++ -static-libgcc)
  endif()
endfunction()
