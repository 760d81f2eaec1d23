# Copies the page's style sheet without its /* ... */ comments, which every
# visitor would otherwise download. Nothing else changes. (The page's script
# is minified by terser instead.)
#
# cmake -DINPUT=app/web/style.css -DOUTPUT=build-web/app/web/page_sources/style.css -P strip_page_comments.cmake

cmake_minimum_required(VERSION 3.25)

file(READ "${INPUT}" text)
if(INPUT MATCHES "\\.css$")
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
  message(FATAL_ERROR "${INPUT}: not a style sheet")
endif()
file(WRITE "${OUTPUT}" "${text}")
