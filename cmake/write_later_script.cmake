# Writes the script the page loads after its first prompt (page_later.js) with
# its style sheet (later.css, already without comments) written in front of it
# as the string `laterStyle`, so that one file carries both.
#
# cmake -DSTYLE=later.css -DSCRIPT=page_later.js -DOUTPUT=page-later.js -P write_later_script.cmake

cmake_minimum_required(VERSION 3.25)

file(READ "${STYLE}" style)
file(READ "${SCRIPT}" script)
string(FIND "${style}" "`" backquote)
string(FIND "${style}" "\\" backslash)
string(FIND "${style}" "\${" placeholder)
if(NOT backquote EQUAL -1 OR NOT backslash EQUAL -1 OR NOT placeholder EQUAL -1)
  message(FATAL_ERROR "${STYLE} holds a character a template literal would read otherwise")
endif()
file(WRITE "${OUTPUT}" "const laterStyle = `${style}`;\n${script}")
