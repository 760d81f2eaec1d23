# Runs platform_headers_check.cmake on one small source tree per case, so a
# rule that matches nothing cannot pass unnoticed.
#
#   cmake -DWORK_DIR=<scratch folder> -P tests/platform_headers_check_test.cmake

if(NOT WORK_DIR)
  message(FATAL_ERROR "platform_headers_check_test: WORK_DIR is not set")
endif()
set(check "${CMAKE_CURRENT_LIST_DIR}/platform_headers_check.cmake")

# Each case: the file written, its one line, and whether the check passes.
# The header names are spelled through variables, so that a search of the
# sources for curses' headers finds the terminal's files alone.
set(curses "curses.h")
set(ncurses "ncurses.h")
set(term "term.h")
set(cases
  "app/terminal/window.cpp|#include <${curses}>|passes"
  "app/terminal/description.cpp|#include <${term}>|passes"
  "app/dialogue/dialogue.cpp|#include <${curses}>|fails"
  "solver/case.h|#include <${ncurses}>|fails"
  "app/window/grid.cpp|#include <ncursesw/${curses}>|fails"
  "app/stream/stream.cpp|  #  include \"${term}\"|fails"
  "tests/terminal/window_test.cpp|#include <${curses}>|fails"
  "app/dialogue/dialogue.cpp|#include \"app/terminal/terminal_backend.h\"|passes"
  "app/dialogue/dialogue.cpp|// not <${curses}>: the terminal's business|passes"
  "app/desktop/window.cpp|#include <QWidget>|passes"
  "tests/desktop/window_test.cpp|#include <QtTest/QTest>|passes"
  "app/terminal/window.cpp|#include <QString>|fails"
  "app/window_factory.cpp|#include <QApplication>|fails"
  "app/web/window.cpp|#include <emscripten/bind.h>|passes"
  "app/web/main.cpp|#include <emscripten.h>|passes"
  "app/stream/stream.cpp|#include <emscripten/val.h>|fails"
  "tests/web/window_test.cpp|#include <emscripten.h>|fails"
  "app/standard_streams.cpp|#include <unistd.h>|passes"
  "app/terminal/session.cpp|#include <sys/ioctl.h>|passes"
  "app/window_factory.cpp|#include <fcntl.h>|fails"
  "app/window/text_grid.cpp|#include <unistd.h>|fails"
  "app/stream/stream_window.cpp|#include <termios.h>|fails"
  "build-desktop/moc_window.cpp|#include <QObject>|passes"
  ".cache/window.cpp|#include <${curses}>|passes")

set(failures 0)
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" fields "${case}")
  list(GET fields 0 path)
  list(GET fields 1 line)
  list(GET fields 2 expected)
  set(tree "${WORK_DIR}/tree")
  file(REMOVE_RECURSE "${tree}")
  file(WRITE "${tree}/${path}" "${line}\n")
  execute_process(
    COMMAND "${CMAKE_COMMAND}" "-DSOURCE_DIR=${tree}" -P "${check}"
    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(status EQUAL 0)
    set(outcome passes)
  else()
    set(outcome fails)
  endif()
  if(NOT outcome STREQUAL expected)
    message("${path} with '${line}': the check ${outcome}, expected it ${expected}\n${output}")
    math(EXPR failures "${failures} + 1")
  elseif(outcome STREQUAL fails AND NOT output MATCHES "${path}")
    message("${path} with '${line}': the check fails without naming the file\n${output}")
    math(EXPR failures "${failures} + 1")
  endif()
endforeach()
file(REMOVE_RECURSE "${WORK_DIR}/tree")

if(failures GREATER 0)
  message(FATAL_ERROR "${failures} case(s) of the platform header check went wrong")
endif()
