# Installation (cmake --install) and Debian packages (cpack; `cmake --workflow
# --preset package` builds them all): solvance, the terminal program, and
# solvance-window, the desktop window, each its own package, so that terminal
# users do not pull in Qt.

# Who the packages name as their maintainer, also in their changelog: the
# builder sets SOLVANCE_PACKAGE_MAINTAINER ("Name <address>"), or, as Debian's
# own tools read them, DEBFULLNAME and DEBEMAIL. cpack refuses to build a
# package without one (cmake/debian_package_check.cmake).
set(SOLVANCE_PACKAGE_MAINTAINER "" CACHE STRING
  "The Debian packages' maintainer, \"Name <address>\"; empty: DEBFULLNAME <DEBEMAIL>")
set(maintainer "${SOLVANCE_PACKAGE_MAINTAINER}")
if(maintainer STREQUAL "" AND DEFINED ENV{DEBEMAIL})
  if(DEFINED ENV{DEBFULLNAME} AND NOT "$ENV{DEBEMAIL}" MATCHES "<")
    set(maintainer "$ENV{DEBFULLNAME} <$ENV{DEBEMAIL}>")
  else()
    set(maintainer "$ENV{DEBEMAIL}")
  endif()
endif()

# The packages' own revision: the Debian version is 1.4.0-1.
set(SOLVANCE_DEBIAN_REVISION 1)
set(SOLVANCE_DEBIAN_VERSION ${PROJECT_VERSION}-${SOLVANCE_DEBIAN_REVISION})

# The changelog's and the metainfo's date: SOURCE_DATE_EPOCH where the builder
# sets it, else the last commit's, so that the same sources give the same
# packages; the time of configuring only outside a git checkout.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  find_package(Git QUIET)
  if(Git_FOUND)
    execute_process(COMMAND ${GIT_EXECUTABLE} log -1 --format=%ct
      WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
      OUTPUT_VARIABLE commit_time OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    if(commit_time MATCHES "^[0-9]+$")
      set(ENV{SOURCE_DATE_EPOCH} ${commit_time})
    endif()
  endif()
endif()
string(TIMESTAMP SOLVANCE_CHANGELOG_DATE "%a, %d %b %Y %H:%M:%S +0000" UTC)
string(TIMESTAMP SOLVANCE_RELEASE_DAY "%Y-%m-%d" UTC)
set(SOLVANCE_CHANGELOG_MAINTAINER "${maintainer}")

set(debian_files ${CMAKE_BINARY_DIR}/debian)
configure_file(${PROJECT_SOURCE_DIR}/debian-doc/changelog.Debian.in
  ${debian_files}/changelog.Debian @ONLY)

# Debian policy wants manual pages and changelogs gzipped, reproducibly (-n:
# no name or time stamp). `target` builds the file with it, so that
# `cmake --install` finds it after any build of the program.
function(solvance_gzipped source gzipped target)
  add_custom_command(
    OUTPUT ${gzipped}
    COMMAND gzip -9nc ${source} > ${gzipped}
    DEPENDS ${source}
    VERBATIM)
  get_filename_component(name ${gzipped} NAME)
  string(MAKE_C_IDENTIFIER ${name} name)
  add_custom_target(${target}_${name} ALL DEPENDS ${gzipped})
  add_dependencies(${target} ${target}_${name})
endfunction()

solvance_gzipped(${debian_files}/changelog.Debian ${debian_files}/changelog.Debian.gz solvance)
set(changelog ${debian_files}/changelog.Debian.gz)

# Installs the programs stripped, as `cmake --install --strip` would, without
# the flag. A build that wants its symbols installed runs the install script
# itself: cmake -DCMAKE_INSTALL_DO_STRIP=OFF -P build/cmake_install.cmake
install(CODE [[
  if(NOT DEFINED CMAKE_INSTALL_DO_STRIP)
    set(CMAKE_INSTALL_DO_STRIP TRUE)
  endif()
]])

# Installs what every package holds beside its program: the copyright file
# and the changelog in its documentation folder, and lintian's overrides, each
# with the reason it is one.
function(solvance_install_package_docs package folder component)
  install(FILES ${PROJECT_SOURCE_DIR}/debian-doc/copyright ${changelog}
    DESTINATION ${folder} COMPONENT ${component})
  install(FILES ${PROJECT_SOURCE_DIR}/debian-doc/lintian-overrides/${package}
    DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides COMPONENT ${component})
endfunction()

# Installs `target`'s program, stripped, and without the compilers' notes in
# its .comment section, which nothing reads at run time (as Debian's own
# packages are stripped).
function(solvance_install_program target component)
  install(TARGETS ${target} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT ${component})
  # The prefix is read when installing: cpack installs under its own.
  set(installed "\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}")
  install(CODE "
    if(CMAKE_INSTALL_DO_STRIP)
      execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment
        \"${installed}/$<TARGET_FILE_NAME:${target}>\" COMMAND_ERROR_IS_FATAL ANY)
    endif()" COMPONENT ${component})
endfunction()

solvance_gzipped(${PROJECT_SOURCE_DIR}/man/solvance.1 ${CMAKE_CURRENT_BINARY_DIR}/solvance.1.gz
  solvance)
solvance_install_program(solvance terminal)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/solvance.1.gz
  DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT terminal)
solvance_install_package_docs(solvance ${CMAKE_INSTALL_DOCDIR} terminal)
# The shape of what --json writes, for readers that validate it.
install(FILES ${PROJECT_SOURCE_DIR}/docs/solvance-json.schema.json
  DESTINATION ${CMAKE_INSTALL_DOCDIR} COMPONENT terminal)
set(CPACK_COMPONENTS_ALL terminal)

# The desktop window, with its entry in the application menu, its icon and
# what software centres show of it.
if(TARGET solvance-window)
  solvance_gzipped(${PROJECT_SOURCE_DIR}/man/solvance-window.1
    ${CMAKE_CURRENT_BINARY_DIR}/solvance-window.1.gz solvance-window)
  configure_file(${PROJECT_SOURCE_DIR}/app/desktop/solvance-window.metainfo.xml.in
    ${debian_files}/solvance-window.metainfo.xml @ONLY)
  solvance_install_program(solvance-window desktop)
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/solvance-window.1.gz
    DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT desktop)
  install(FILES ${PROJECT_SOURCE_DIR}/app/desktop/solvance-window.desktop
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications COMPONENT desktop)
  install(FILES ${PROJECT_SOURCE_DIR}/app/desktop/solvance-window.svg
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps COMPONENT desktop)
  install(FILES ${debian_files}/solvance-window.metainfo.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo COMPONENT desktop)
  solvance_install_package_docs(solvance-window ${CMAKE_INSTALL_DATADIR}/doc/solvance-window desktop)
  list(APPEND CPACK_COMPONENTS_ALL desktop)
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_PACKAGE_NAME solvance)
set(CPACK_PACKAGE_CONTACT "${maintainer}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${maintainer}")
set(CPACK_DEBIAN_PACKAGE_RELEASE ${SOLVANCE_DEBIAN_REVISION})
# A cross build's package is for its target: arm64 for the arm64 preset.
if(CMAKE_CROSSCOMPILING AND CMAKE_SYSTEM_PROCESSOR STREQUAL "aarch64")
  set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE arm64)
endif()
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
# The shared libraries the programs load (libc, ncursesw, Qt) become the
# packages' dependencies.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES ON)
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/cmake/debian_package_check.cmake)
include(CPack)
