# Installation and packages of the Windows build (cpack, the `windows` preset):
# a zip to unpack anywhere and an installer for the current user, each with
# the programs, the README as plain text and the licences: the MIT licence,
# and glibc's LGPL for the trigonometry compiled into the programs.

set(package_files ${CMAKE_BINARY_DIR}/package-files)
file(MAKE_DIRECTORY ${package_files})
# Plain text with Windows' line ends, which every editor there shows.
add_custom_command(
  OUTPUT ${package_files}/README.txt ${package_files}/LICENSE.txt
         ${package_files}/LICENSE-glibc.txt
  COMMAND ${CMAKE_COMMAND} -DOUTPUT_FOLDER=${package_files}
          -DREADME=${PROJECT_SOURCE_DIR}/README.md -DLICENSE=${PROJECT_SOURCE_DIR}/LICENSE
          -DGLIBC_LICENSE=${SOLVANCE_GLIBC_LICENCE}
          -P ${PROJECT_SOURCE_DIR}/cmake/windows/package_texts.cmake
  DEPENDS ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_SOURCE_DIR}/LICENSE ${SOLVANCE_GLIBC_LICENCE}
          ${PROJECT_SOURCE_DIR}/cmake/windows/package_texts.cmake
  VERBATIM)
add_custom_target(solvance_package_texts ALL
  DEPENDS ${package_files}/README.txt ${package_files}/LICENSE.txt
          ${package_files}/LICENSE-glibc.txt)

install(TARGETS solvance RUNTIME DESTINATION . COMPONENT programs)
if(TARGET solvance-window)
  install(TARGETS solvance-window RUNTIME DESTINATION . COMPONENT programs)
endif()
install(FILES ${package_files}/README.txt ${package_files}/LICENSE.txt
              ${package_files}/LICENSE-glibc.txt
  DESTINATION . COMPONENT programs)

set(CPACK_PACKAGE_NAME Solvance)
set(CPACK_PACKAGE_VENDOR "Solvance developers")
set(CPACK_PACKAGE_FILE_NAME solvance-${PROJECT_VERSION}-windows-x64)
set(CPACK_PACKAGE_INSTALL_DIRECTORY Solvance)
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY Solvance)
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)
set(CPACK_VERBATIM_VARIABLES ON)
set(CPACK_ARCHIVE_COMPONENT_INSTALL OFF)
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/cmake/windows/cpack_generators.cmake)

# The installer: the project's own template (cmake/windows/NSIS.template.in).
set(CMAKE_MODULE_PATH ${PROJECT_SOURCE_DIR}/cmake/windows ${CMAKE_MODULE_PATH})
set(CPACK_NSIS_DISPLAY_NAME Solvance)
set(CPACK_NSIS_PACKAGE_NAME "Solvance ${PROJECT_VERSION}")
set(CPACK_NSIS_INSTALLED_ICON_NAME solvance.exe)
set(start_menu_entries solvance "Solvance (command prompt)")
if(TARGET solvance-window)
  set(start_menu_entries solvance-window Solvance ${start_menu_entries})
  set(CPACK_NSIS_INSTALLED_ICON_NAME solvance-window.exe)
endif()
set(CPACK_NSIS_CREATE_ICONS_EXTRA "")
set(CPACK_NSIS_DELETE_ICONS_EXTRA "")
while(start_menu_entries)
  list(POP_FRONT start_menu_entries program title)
  string(APPEND CPACK_NSIS_CREATE_ICONS_EXTRA
    "  CreateShortCut \"\${MENU_FOLDER}\\${title}.lnk\" \"$INSTDIR\\${program}.exe\"\n")
  string(APPEND CPACK_NSIS_DELETE_ICONS_EXTRA "  Delete \"\${MENU_FOLDER}\\${title}.lnk\"\n")
endwhile()
string(APPEND CPACK_NSIS_CREATE_ICONS_EXTRA
  "  CreateShortCut \"\${MENU_FOLDER}\\Solvance README.lnk\" \"$INSTDIR\\README.txt\"\n")
string(APPEND CPACK_NSIS_DELETE_ICONS_EXTRA "  Delete \"\${MENU_FOLDER}\\Solvance README.lnk\"\n")

# The zip always; the installer where Debian's nsis is installed.
set(CPACK_GENERATOR ZIP)
find_program(SOLVANCE_MAKENSIS makensis)
if(SOLVANCE_MAKENSIS)
  list(APPEND CPACK_GENERATOR NSIS)
else()
  message(STATUS "makensis not found: no installer is built (apt-get install nsis)")
endif()
include(CPack)
