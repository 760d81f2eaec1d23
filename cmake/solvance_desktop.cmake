# The desktop window, solvance-window: built when Qt 6 Widgets is at hand.
#
# SOLVANCE_DESKTOP is AUTO (build it when Qt 6 Widgets is found), ON (Qt is
# required) or OFF. The result is SOLVANCE_WITH_DESKTOP, true when the desktop
# window is built. Only app/desktop/ includes Qt, and only solvance-window and
# the desktop tests link it: solvance itself never loads Qt.

set(SOLVANCE_DESKTOP AUTO CACHE STRING
  "Build the desktop window solvance-window with Qt 6 Widgets: AUTO, ON or OFF")
set_property(CACHE SOLVANCE_DESKTOP PROPERTY STRINGS AUTO ON OFF)

set(SOLVANCE_WITH_DESKTOP FALSE)
if(SOLVANCE_DESKTOP STREQUAL "ON")
  find_package(Qt6 6.2 REQUIRED COMPONENTS Widgets)
  set(SOLVANCE_WITH_DESKTOP TRUE)
elseif(SOLVANCE_DESKTOP STREQUAL "AUTO")
  find_package(Qt6 6.2 QUIET COMPONENTS Widgets)
  if(Qt6Widgets_FOUND)
    set(SOLVANCE_WITH_DESKTOP TRUE)
  else()
    message(STATUS "Qt 6 Widgets not found: solvance-window is not built (install qt6-base-dev)")
  endif()
elseif(NOT SOLVANCE_DESKTOP STREQUAL "OFF")
  message(FATAL_ERROR "SOLVANCE_DESKTOP must be AUTO, ON or OFF, not '${SOLVANCE_DESKTOP}'")
endif()
