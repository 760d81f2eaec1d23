# Installation (cmake --install) and a Debian package (cpack).

# Debian policy wants manual pages gzipped, reproducibly (-n: no time stamp).
set(SOLVANCE_MAN_PAGE ${CMAKE_CURRENT_BINARY_DIR}/solvance.1.gz)
add_custom_command(
  OUTPUT ${SOLVANCE_MAN_PAGE}
  COMMAND gzip -9nc ${PROJECT_SOURCE_DIR}/man/solvance.1 > ${SOLVANCE_MAN_PAGE}
  DEPENDS ${PROJECT_SOURCE_DIR}/man/solvance.1
  VERBATIM)
add_custom_target(solvance_man_page ALL DEPENDS ${SOLVANCE_MAN_PAGE})

# Installs the program stripped, as `cmake --install --strip` would, without
# the flag. A build that wants its symbols installed runs the install script
# itself: cmake -DCMAKE_INSTALL_DO_STRIP=OFF -P build/cmake_install.cmake
install(CODE [[
  if(NOT DEFINED CMAKE_INSTALL_DO_STRIP)
    set(CMAKE_INSTALL_DO_STRIP TRUE)
  endif()
]])
install(TARGETS solvance RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${SOLVANCE_MAN_PAGE} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${PROJECT_SOURCE_DIR}/debian-doc/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME solvance)
set(CPACK_PACKAGE_CONTACT "Solvance developers <solvance@localhost>")
set(CPACK_PACKAGE_DESCRIPTION
  "Solvance asks for what you know of a triangle ABC, sides in feet and\n\
inches and angles in degrees and minutes, works out the missing sides,\n\
angles and the area, and prints a fixed-width report, or says why no\n\
triangle fits. It runs full-screen in a terminal, or as a plain\n\
transcript when its input or output is not a terminal.")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES ON)
include(CPack)
