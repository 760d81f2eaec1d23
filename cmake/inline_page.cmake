# Writes the single-file page: the page folder's index.html with its style sheet and its
# two scripts (the program with its WebAssembly inside, then page.js) written
# into it, so that it works opened straight from a file.
#
# cmake -DPAGE_FOLDER=build-web/page -DPROGRAM=solvance-single.js -DOUTPUT=solvance.html -P inline_page.cmake

file(READ ${PAGE_FOLDER}/index.html page)
file(READ ${PAGE_FOLDER}/style.css style)
file(READ ${PAGE_FOLDER}/page.js script)
file(READ ${PROGRAM} program)

foreach(text IN ITEMS style script program)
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
# Opened from a file, the page cannot be installed or kept offline.
replace_once("<link rel=\"manifest\" href=\"manifest.webmanifest\">\n" "")
# The WebAssembly is inside the program's script: nothing to fetch early.
replace_once("<link rel=\"preload\" href=\"solvance.wasm\" as=\"fetch\" type=\"application/wasm\" crossorigin>\n" "")
replace_once("<script src=\"solvance.js\"></script>" "<script>\n${program}\n</script>")
replace_once("<script src=\"page.js\"></script>" "<script>\n${script}</script>")
file(WRITE ${OUTPUT} "${page}")
