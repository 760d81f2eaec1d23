# Fails when a C++ file includes a platform's headers outside its front end's
# folder: curses only in app/terminal/, Qt only in app/desktop/ and
# tests/desktop/, emscripten only in app/web/, Win32 only in app/win32/ and
# tests/win32/ (a screen reader's client beside the window under Wine);
# POSIX's descriptor headers only in app/terminal/, the program's
# app/standard_streams.cpp, app/win32/, tests/ and bench/. The linker already keeps each
# platform library out of the core; this keeps its headers out too, so a
# front end stays one folder that a build can switch off.
#
#   cmake -DSOURCE_DIR=<the source tree> -P tests/platform_headers_check.cmake
#
# Build folders (build*/ at the top, as the presets make them) and hidden
# folders are not looked at: what they hold is generated, not written; nor are
# node_modules/ folders, which hold what npm installed.

if(NOT IS_DIRECTORY "${SOURCE_DIR}")
  message(FATAL_ERROR "platform_headers_check: SOURCE_DIR is not a folder: '${SOURCE_DIR}'")
endif()

# One rule per platform: the name, the headers (a regular expression on what
# follows #include) and the folders where they may be included.
set(rules curses qt emscripten win32 posix)
set(curses_headers [=[^[<"](ncursesw/)?(curses|ncurses|term)\.h[>"]]=])
set(curses_folders app/terminal/)
set(qt_headers [=[^[<"]Q]=])
set(qt_folders app/desktop/ tests/desktop/)
set(emscripten_headers [=[^[<"]emscripten[./]]=])
set(emscripten_folders app/web/)
set(win32_headers
  [=[^[<"](windows|windef|winbase|winuser|wingdi|wincon|commctrl|commdlg|shellapi|shlobj|shellscalingapi|objbase|gdiplus|d2d1|dwrite)\.h[>"]]=])
set(win32_folders app/win32/ tests/win32/)
# The POSIX descriptors and terminals: the terminal window's business, the
# program's own unit that looks at its standard streams, and what runs or
# times the built program; never the core or the factory.
set(posix_headers [=[^[<"](unistd|fcntl|termios|poll|sys/[a-z_]+)\.h[>"]]=])
# On Windows, <fcntl.h> is the C runtime's: the binary mode of the standard streams.
set(posix_folders app/terminal/ app/standard_streams.cpp app/win32/ tests/ bench/)

set(extensions c cc cpp cxx h hh hpp mm)
file(GLOB top_level RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/*")
set(sources)
foreach(entry IN LISTS top_level)
  if(entry MATCHES "^(build|\\.)" OR NOT IS_DIRECTORY "${SOURCE_DIR}/${entry}")
    continue()
  endif()
  foreach(extension IN LISTS extensions)
    file(GLOB_RECURSE found RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/${entry}/*.${extension}")
    list(APPEND sources ${found})
  endforeach()
endforeach()
foreach(extension IN LISTS extensions)
  file(GLOB found RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/*.${extension}")
  list(APPEND sources ${found})
endforeach()
list(FILTER sources EXCLUDE REGEX "(^|/)node_modules/")
list(SORT sources)

set(misplaced 0)
foreach(source IN LISTS sources)
  file(STRINGS "${SOURCE_DIR}/${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*" "" header "${line}")
    foreach(rule IN LISTS rules)
      if(NOT header MATCHES "${${rule}_headers}")
        continue()
      endif()
      set(allowed FALSE)
      foreach(folder IN LISTS ${rule}_folders)
        string(FIND "${source}" "${folder}" at)
        if(at EQUAL 0)
          set(allowed TRUE)
        endif()
      endforeach()
      if(NOT allowed)
        string(REPLACE ";" " " folders "${${rule}_folders}")
        message("${source}: ${header}: ${rule} headers belong in ${folders} only")
        math(EXPR misplaced "${misplaced} + 1")
      endif()
    endforeach()
  endforeach()
endforeach()

list(LENGTH sources checked)
if(misplaced GREATER 0)
  message(FATAL_ERROR "${misplaced} platform include(s) outside their front end's folder")
endif()
message("platform headers: ${checked} C++ files checked, each platform's headers in its own folder")
