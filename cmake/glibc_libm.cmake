# sin, cos, tan, atan, atan2, asin and acos for every build, compiled from
# glibc's own sources. Emscripten's C library (musl) and the Windows C
# runtimes round a few percent of their results differently in the last bit,
# and the system's glibc on x86-64 picks variants that use fused
# multiply-adds where the processor has them, which round differently again.
# With glibc's generic code, compiled without contraction into fused
# multiply-adds, every build computes every double alike on every processor:
# the native program on x86-64 and ARM64, the page, the node program and the
# Windows programs write the same --json bytes. The sources (LGPL-2.1-or-later)
# are extracted at build time from Debian's glibc-source package into the
# build folder; none is kept in the repository. The headers that glibc's own
# build would provide are stood in for by libm/.

enable_language(C)

set(SOLVANCE_GLIBC_ARCHIVE /usr/src/glibc/glibc-2.36.tar.xz CACHE FILEPATH
  "glibc 2.36 source archive, from Debian's glibc-source package")
if(NOT EXISTS ${SOLVANCE_GLIBC_ARCHIVE})
  message(FATAL_ERROR
    "Solvance compiles its trigonometry from glibc's sources, but "
    "${SOLVANCE_GLIBC_ARCHIVE} is missing: install Debian's glibc-source package "
    "(apt-get install glibc-source) or set SOLVANCE_GLIBC_ARCHIVE.")
endif()

set(glibc_folder glibc-2.36)
set(glibc_dbl64 ${glibc_folder}/sysdeps/ieee754/dbl-64)
set(glibc_sources s_sin.c s_tan.c s_atan.c e_atan2.c e_asin.c branred.c sincostab.c)
set(glibc_headers
  asincos.tbl atnat.h atnat2.h branred.h dla.h mydefs.h powtwo.tbl root.tbl uasncs.h uatan.tbl
  usncs.h utan.h utan.tbl)
set(glibc_members ${glibc_folder}/COPYING.LIB)
foreach(file IN LISTS glibc_sources glibc_headers)
  list(APPEND glibc_members ${glibc_dbl64}/${file})
endforeach()

set(glibc_extracted ${CMAKE_BINARY_DIR}/glibc-source)
file(MAKE_DIRECTORY ${glibc_extracted})
list(TRANSFORM glibc_members PREPEND ${glibc_extracted}/ OUTPUT_VARIABLE glibc_outputs)
add_custom_command(
  OUTPUT ${glibc_outputs}
  COMMAND ${CMAKE_COMMAND} -E tar xf ${SOLVANCE_GLIBC_ARCHIVE} ${glibc_members}
  # The files keep the archive's dates; newer ones tell the build they are done.
  COMMAND ${CMAKE_COMMAND} -E touch ${glibc_outputs}
  WORKING_DIRECTORY ${glibc_extracted}
  DEPENDS ${SOLVANCE_GLIBC_ARCHIVE}
  COMMENT "Extracting glibc's trigonometry from ${SOLVANCE_GLIBC_ARCHIVE}"
  VERBATIM)

list(TRANSFORM glibc_sources PREPEND ${glibc_extracted}/${glibc_dbl64}/)
add_library(solvance_glibc_libm STATIC ${glibc_sources} libm/entry_points.c)
# The stand-in headers come first: glibc's sources include them by glibc's names.
target_include_directories(solvance_glibc_libm PRIVATE
  ${PROJECT_SOURCE_DIR}/libm ${glibc_extracted}/${glibc_dbl64})
# glibc builds its libm with -O2; its warnings are glibc's, not the project's.
# Where the processor fuses multiply-adds (ARM64), glibc's code would form its
# double-length products with fma in place of Dekker's splitting: other
# operations, which need not round alike. Every build takes the same path.
target_compile_options(solvance_glibc_libm PRIVATE -O2 -ffp-contract=off -U__FP_FAST_FMA -w)
if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
  # The functions stay the program's own: a shared library that calls sin
  # (Qt, say) keeps the system's rather than binding to the program's copy.
  target_link_options(solvance_glibc_libm INTERFACE
    LINKER:--exclude-libs,$<TARGET_FILE_NAME:solvance_glibc_libm>)
endif()

# The licence goes beside the page and into the Windows and Debian packages.
set(SOLVANCE_GLIBC_LICENCE ${glibc_extracted}/${glibc_folder}/COPYING.LIB)
