# Settings of the web build: the emscripten toolchain, as the `web` preset
# configures it. Included before any target is made.

enable_language(C)  # glibc's trigonometry (cmake/glibc_libm.cmake)

# Exceptions must be caught: the end of the program unwinds to the session's
# caller as in every build, and in the page it unwinds through the frames that
# a wait for a key has suspended.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

# The page's weight is held to 100 KB gzipped, and what it runs at a key
# press is a small part of its time to the next prompt: its C++ is compiled
# for size, 5 KB lighter gzipped than for speed (inlined for speed, the code
# that the wait for a key calls grows, and ASYNCIFY instruments all of that
# wait). Compiled for size or speed, each operation is rounded as written (no
# fast-math, no contraction), so every number is the same. glibc's
# trigonometry (C) keeps the flags it is built with.
add_compile_options($<$<COMPILE_LANGUAGE:CXX>:-Oz>)

# emcc's JavaScript optimiser needs the acorn parser, which Debian installs
# where only Debian's own node looks; another node (such as nodesource's) finds
# it through NODE_PATH.
if(IS_DIRECTORY /usr/share/nodejs/acorn)
  set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)
  set(CMAKE_C_LINKER_LAUNCHER ${CMAKE_CXX_LINKER_LAUNCHER})
endif()

# A program run under node as a command: one JavaScript file with the
# WebAssembly inside, reading and writing the process's own standard input and
# output (and telling, as node does, whether they are terminals), and leaving
# with the program's exit status once its output is written.
function(solvance_make_node_program target output_name)
  set_target_properties(${target} PROPERTIES OUTPUT_NAME ${output_name})
  target_sources(${target} PRIVATE ${PROJECT_SOURCE_DIR}/app/web/node_streams.cpp)
  target_link_options(${target} PRIVATE
    -sENVIRONMENT=node -sFORCE_FILESYSTEM=1 -sNODERAWFS=1 -sSINGLE_FILE=1 -sEXIT_RUNTIME=1)
endfunction()
