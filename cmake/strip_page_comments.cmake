# Copies one of the page's files without its comments, which every visitor
# would otherwise download: in a script, each line that is a // comment; in a
# style sheet, each /* ... */. Nothing else changes.
#
# cmake -DINPUT=app/web/page.js -DOUTPUT=build-web/page/page.js -P strip_page_comments.cmake

cmake_minimum_required(VERSION 3.25)

file(READ "${INPUT}" text)
if(INPUT MATCHES "\\.js$")
  # A line end before each line, so that the first line is found as the others.
  string(REGEX REPLACE "\n[ \t]*//[^\n]*" "" text "\n${text}")
  string(REGEX REPLACE "^\n" "" text "${text}")
elseif(INPUT MATCHES "\\.css$")
  string(FIND "${text}" "/*" start)
  while(NOT start EQUAL -1)
    string(SUBSTRING "${text}" ${start} -1 rest)
    string(FIND "${rest}" "*/" length)
    if(length EQUAL -1)
      message(FATAL_ERROR "${INPUT}: a comment that does not end")
    endif()
    math(EXPR after "${start} + ${length} + 2")
    string(SUBSTRING "${text}" 0 ${start} before)
    string(REGEX REPLACE "[ \t]+$" "" before "${before}")
    string(SUBSTRING "${text}" ${after} -1 rest)
    # The comment's own line goes with it.
    string(REGEX REPLACE "^\n" "" rest "${rest}")
    set(text "${before}${rest}")
    string(FIND "${text}" "/*" start)
  endwhile()
else()
  message(FATAL_ERROR "${INPUT}: neither a script nor a style sheet")
endif()
file(WRITE "${OUTPUT}" "${text}")
