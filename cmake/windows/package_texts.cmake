# Writes the texts that go into the Windows packages, as plain text that
# Notepad shows right on any Windows 10 or 11 (UTF-8 with a byte order mark,
# CR LF line ends):
#
#   Solvance guide.txt          the guide for Windows users (docs/windows/guide.txt)
#   solvance manual.txt         the manual pages as man shows them, from groff
#   solvance-window manual.txt
#   LICENSE.txt                 the MIT licence
#   LICENSE-glibc.txt           glibc's LGPL, with a preface saying what in
#                               the programs it covers
#
#   cmake -DOUTPUT_FOLDER=... -DSOURCE_FOLDER=... -DVERSION=1.4.0 -DGROFF=groff
#         -DGLIBC_LICENSE=COPYING.LIB -P package_texts.cmake

function(write_for_windows path text)
  string(REPLACE "\r\n" "\n" text "${text}")
  string(REPLACE "\n" "\r\n" text "${text}")
  string(ASCII 239 187 191 byte_order_mark)
  file(WRITE ${path} "${byte_order_mark}${text}")
endfunction()

# The licences stay as their authors wrote them, in ASCII: no mark needed.
function(write_with_crlf path text)
  string(REPLACE "\r\n" "\n" text "${text}")
  string(REPLACE "\n" "\r\n" text "${text}")
  file(WRITE ${path} "${text}")
endfunction()

file(READ ${SOURCE_FOLDER}/docs/windows/guide.txt guide)
string(REPLACE "@SOLVANCE_VERSION@" "${VERSION}" guide "${guide}")
write_for_windows("${OUTPUT_FOLDER}/Solvance guide.txt" "${guide}")

# 78 columns without hyphenation or overstriking: a page as man shows it in
# an 80-column terminal, for reading in Notepad.
foreach(program solvance solvance-window)
  execute_process(
    COMMAND ${GROFF} -man -Tutf8 -P-cbou -rLL=78n -rHY=0 ${SOURCE_FOLDER}/man/${program}.1
    OUTPUT_VARIABLE page
    ERROR_VARIABLE warnings
    RESULT_VARIABLE failed)
  if(failed OR NOT warnings STREQUAL "")
    message(FATAL_ERROR "groff could not set man/${program}.1: ${failed} ${warnings}")
  endif()
  write_for_windows("${OUTPUT_FOLDER}/${program} manual.txt" "${page}")
endforeach()

file(READ ${SOURCE_FOLDER}/LICENSE licence)
write_with_crlf(${OUTPUT_FOLDER}/LICENSE.txt "${licence}")
file(READ ${GLIBC_LICENSE} glibc_licence)
write_with_crlf(${OUTPUT_FOLDER}/LICENSE-glibc.txt
"solvance.exe and solvance-window.exe contain the functions sin, cos, tan,
atan, atan2, asin and acos of the GNU C Library 2.36, compiled unchanged from
its sources (sysdeps/ieee754/dbl-64) as Debian's glibc-source package ships
them, so that the programs compute exactly what Solvance computes on Linux.
Those functions are under the GNU Lesser General Public License, version 2.1
or later, below. Their sources are in Debian's glibc-source package; the
rest of Solvance is under the MIT licence (LICENSE.txt), and its sources,
with the build that links these functions in, are free to rebuild and relink.

${glibc_licence}")
