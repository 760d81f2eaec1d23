# Installation (cmake --install) and Debian packages (cpack): solvance, the
# terminal program, and solvance-window, the desktop window, each its own
# package, so that terminal users do not pull in Qt.

# Debian policy wants manual pages gzipped, reproducibly (-n: no time stamp).
function(solvance_man_page name)
  set(page ${CMAKE_CURRENT_BINARY_DIR}/${name}.1.gz)
  add_custom_command(
    OUTPUT ${page}
    COMMAND gzip -9nc ${PROJECT_SOURCE_DIR}/man/${name}.1 > ${page}
    DEPENDS ${PROJECT_SOURCE_DIR}/man/${name}.1
    VERBATIM)
  add_custom_target(${name}_man_page ALL DEPENDS ${page})
  set(SOLVANCE_MAN_PAGE ${page} PARENT_SCOPE)
endfunction()

# Installs the program stripped, as `cmake --install --strip` would, without
# the flag. A build that wants its symbols installed runs the install script
# itself: cmake -DCMAKE_INSTALL_DO_STRIP=OFF -P build/cmake_install.cmake
install(CODE [[
  if(NOT DEFINED CMAKE_INSTALL_DO_STRIP)
    set(CMAKE_INSTALL_DO_STRIP TRUE)
  endif()
]])
solvance_man_page(solvance)
install(TARGETS solvance RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT terminal)
install(FILES ${SOLVANCE_MAN_PAGE} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT terminal)
install(FILES ${PROJECT_SOURCE_DIR}/debian-doc/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR}
  COMPONENT terminal)
# The shape of what --json writes, for readers that validate it.
install(FILES ${PROJECT_SOURCE_DIR}/docs/solvance-json.schema.json
  DESTINATION ${CMAKE_INSTALL_DOCDIR} COMPONENT terminal)
set(CPACK_COMPONENTS_ALL terminal)

# The desktop window, with its entry in the application menu and its icon.
if(TARGET solvance-window)
  solvance_man_page(solvance-window)
  install(TARGETS solvance-window RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT desktop)
  install(FILES ${SOLVANCE_MAN_PAGE} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT desktop)
  install(FILES ${PROJECT_SOURCE_DIR}/app/desktop/solvance-window.desktop
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications COMPONENT desktop)
  install(FILES ${PROJECT_SOURCE_DIR}/app/desktop/solvance-window.svg
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps COMPONENT desktop)
  install(FILES ${PROJECT_SOURCE_DIR}/debian-doc/copyright
    DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/solvance-window COMPONENT desktop)
  list(APPEND CPACK_COMPONENTS_ALL desktop)
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_PACKAGE_NAME solvance)
set(CPACK_PACKAGE_CONTACT "Solvance developers <solvance@localhost>")
set(CPACK_DEBIAN_TERMINAL_PACKAGE_NAME solvance)
# CPack puts the project's description before each of these as the synopsis.
set(CPACK_DEBIAN_TERMINAL_DESCRIPTION
  "Solvance asks for what you know of a triangle ABC, sides in feet and\n\
inches and angles in degrees and minutes, works out the missing sides,\n\
angles and the area, and prints a fixed-width report, or says why no\n\
triangle fits. It runs full-screen in a terminal, or as a plain\n\
transcript when its input or output is not a terminal.")
set(CPACK_DEBIAN_DESKTOP_PACKAGE_NAME solvance-window)
set(CPACK_DEBIAN_DESKTOP_PACKAGE_SECTION math)
# The font that holds every character the window shows; without it, the
# platform's fixed font.
set(CPACK_DEBIAN_DESKTOP_PACKAGE_RECOMMENDS fonts-dejavu-core)
set(CPACK_DEBIAN_DESKTOP_DESCRIPTION
  "This package holds solvance-window, Solvance in a window of its own on\n\
the desktop, with menus, copy and paste, and zoom; it appears in the\n\
application menu. Solvance asks for what you know of a triangle ABC,\n\
sides in feet and inches and angles in degrees and minutes, works out the\n\
missing sides, angles and the area, and prints a fixed-width report, or\n\
says why no triangle fits.")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES ON)
include(CPack)
