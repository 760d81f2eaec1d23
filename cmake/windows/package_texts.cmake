# Writes the texts that go into the Windows packages, as plain text with CR LF
# line ends: README.txt, LICENSE.txt and LICENSE-glibc.txt, with a preface
# saying what in the programs glibc's licence covers.
#
#   cmake -DOUTPUT_FOLDER=... -DREADME=README.md -DLICENSE=LICENSE -DGLIBC_LICENSE=COPYING.LIB
#         -P package_texts.cmake

function(write_with_crlf path text)
  string(REPLACE "\r\n" "\n" text "${text}")
  string(REPLACE "\n" "\r\n" text "${text}")
  file(WRITE ${path} "${text}")
endfunction()

file(READ ${README} readme)
write_with_crlf(${OUTPUT_FOLDER}/README.txt "${readme}")
file(READ ${LICENSE} licence)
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
