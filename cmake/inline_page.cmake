# Writes a page with its style sheet, page.js and the opening screen written
# into index.html, so that the browser fetches fewer files before the first
# prompt. With PROGRAM and WORKING, the single-file page: the program and the
# working's program too (each with its WebAssembly inside), without the
# manifest, so that it works opened straight from a file, and with EXTRAS the
# module the page loads after its first prompt.
#
# cmake -DSOURCES=<folder of index.html, style.css, page.js, opening-screen.json>
#       [-DPROGRAM=solvance-single.js -DWORKING=solvance-working-single.js]
#       [-DEXTRAS=solvance-extras-single.js]
#       -DOUTPUT=index.html -P inline_page.cmake

cmake_minimum_required(VERSION 3.25)

file(READ ${SOURCES}/index.html page)
file(READ ${SOURCES}/style.css style)
file(READ ${SOURCES}/page.js script)
file(READ ${SOURCES}/opening-screen.json opening)
set(texts style script opening)
if(PROGRAM)
  file(READ ${PROGRAM} program)
  file(READ ${WORKING} working)
  list(APPEND texts program working)
endif()
if(EXTRAS)
  file(READ ${EXTRAS} extras)
  list(APPEND texts extras)
endif()

foreach(text IN LISTS texts)
  # The text would end the element it is written into.
  string(TOLOWER "${${text}}" lower)
  string(FIND "${lower}" "</style" style_end)
  string(FIND "${lower}" "</script" script_end)
  if(NOT style_end EQUAL -1 OR NOT script_end EQUAL -1)
    message(FATAL_ERROR "${text} holds an end tag and cannot be written into the page")
  endif()
endforeach()

function(replace_once placeholder replacement)
  string(FIND "${page}" "${placeholder}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "index.html has no ${placeholder}")
  endif()
  string(REPLACE "${placeholder}" "${replacement}" page "${page}")
  set(page "${page}" PARENT_SCOPE)
endfunction()

replace_once("<link rel=\"stylesheet\" href=\"style.css\">" "<style>\n${style}</style>")
if(PROGRAM)
  # Opened from a file, the page cannot be installed or kept offline.
  replace_once("<link rel=\"manifest\" href=\"manifest.webmanifest\">\n" "")
  replace_once("<script src=\"solvance.js\" id=\"program\" defer></script>"
    "<script id=\"program\">\n${program}\n</script>\n<script id=\"working\">\n${working}\n</script>")
endif()
replace_once("<script id=\"opening-screen\" type=\"application/json\"></script>"
  "<script id=\"opening-screen\" type=\"application/json\">${opening}</script>")
if(EXTRAS)
  replace_once("<script src=\"page.js\"></script>"
    "<script id=\"extras\">\n${extras}\n</script>\n<script src=\"page.js\"></script>")
endif()
replace_once("<script src=\"page.js\"></script>" "<script>\n${script}</script>")
file(WRITE ${OUTPUT} "${page}")
