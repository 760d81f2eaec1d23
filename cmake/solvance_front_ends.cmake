# The front ends beside the plain stream, each switched by one option of the
# same kind: AUTO (built where its toolkit is found; the default), ON (its
# toolkit is required) or OFF.
#
#   SOLVANCE_TERMINAL  the full-screen terminal window, on ncursesw
#   SOLVANCE_DESKTOP   the desktop window solvance-window, on Qt 6 Widgets
#   SOLVANCE_WEB       the web page, with the emscripten toolchain; natively
#                      only its window, which needs nothing more, for the tests
#   SOLVANCE_WIN32     the Windows console window and solvance-window.exe, on
#                      the Win32 API (a Windows build: mingw-w64)
#
# Each gives SOLVANCE_WITH_<NAME>, true when that front end is built. Only its
# folder includes the toolkit's headers, and only its library links it:
# solvance itself never loads Qt.

# Sets SOLVANCE_WITH_<name> from the option SOLVANCE_<name> and whether the
# toolkit was `found`; `hint` says how to get the toolkit.
function(solvance_choose_front_end name found description hint)
  set(option SOLVANCE_${name})
  set(${option} AUTO CACHE STRING "${description}: AUTO, ON or OFF")
  set_property(CACHE ${option} PROPERTY STRINGS AUTO ON OFF)
  # A boolean from an older cache counts as ON or OFF.
  set(value "${${option}}")
  string(TOUPPER "${value}" value)
  if(value MATCHES "^(TRUE|YES|1)$")
    set(value ON)
  elseif(value MATCHES "^(FALSE|NO|0)$")
    set(value OFF)
  endif()
  set(with FALSE)
  if(value STREQUAL "ON")
    if(NOT found)
      message(FATAL_ERROR "${option} is ON, but its toolkit is missing (${hint})")
    endif()
    set(with TRUE)
  elseif(value STREQUAL "AUTO")
    if(found)
      set(with TRUE)
    else()
      message(STATUS "${description}: not built, its toolkit is missing (${hint})")
    endif()
  elseif(NOT value STREQUAL "OFF")
    message(FATAL_ERROR "${option} must be AUTO, ON or OFF, not '${${option}}'")
  endif()
  set(SOLVANCE_WITH_${name} ${with} PARENT_SCOPE)
endfunction()

set(terminal_found FALSE)
if(NOT SOLVANCE_TERMINAL STREQUAL "OFF")
  find_package(PkgConfig QUIET)
  if(PkgConfig_FOUND)
    pkg_check_modules(NCURSESW QUIET IMPORTED_TARGET ncursesw)
    set(terminal_found ${NCURSESW_FOUND})
  endif()
endif()
solvance_choose_front_end(TERMINAL "${terminal_found}"
  "The full-screen terminal window (ncursesw)" "install libncurses-dev and pkgconf")

set(desktop_found FALSE)
if(NOT SOLVANCE_DESKTOP STREQUAL "OFF")
  # Print support comes with the widgets in Debian's qt6-base-dev.
  find_package(Qt6 6.2 QUIET COMPONENTS Widgets PrintSupport)
  set(desktop_found FALSE)
  if(Qt6Widgets_FOUND AND Qt6PrintSupport_FOUND)
    set(desktop_found TRUE)
  endif()
endif()
solvance_choose_front_end(DESKTOP "${desktop_found}"
  "The desktop window solvance-window (Qt 6 Widgets and Print Support)" "install qt6-base-dev")

# The web page's window is built natively for its tests; a Windows build tests
# its own front end instead.
set(web_found TRUE)
if(WIN32 AND NOT EMSCRIPTEN)
  set(web_found FALSE)
endif()
solvance_choose_front_end(WEB "${web_found}"
  "The web page (emscripten; natively only its window, for the tests)"
  "only in a build for Linux or the web")

solvance_choose_front_end(WIN32 "${WIN32}"
  "The Windows console window and solvance-window.exe (Win32)"
  "only in a build for Windows: the windows preset")
