# Installation and packages of the Windows build (cpack, the `windows` preset):
# a zip to unpack anywhere and an installer for the current user, each with
# the programs, a guide written for Windows users and the manual pages as
# plain text, the JSON Schema of --json and the licences: the MIT licence,
# and glibc's LGPL for the trigonometry compiled into the programs.

find_program(SOLVANCE_GROFF groff REQUIRED)
set(package_files ${CMAKE_BINARY_DIR}/package-files)
file(MAKE_DIRECTORY ${package_files})
set(package_texts "${package_files}/Solvance guide.txt" "${package_files}/solvance manual.txt"
  "${package_files}/solvance-window manual.txt" ${package_files}/LICENSE.txt
  ${package_files}/LICENSE-glibc.txt)
add_custom_command(
  OUTPUT ${package_texts}
  COMMAND ${CMAKE_COMMAND} -DOUTPUT_FOLDER=${package_files} -DSOURCE_FOLDER=${PROJECT_SOURCE_DIR}
          -DVERSION=${PROJECT_VERSION} -DGROFF=${SOLVANCE_GROFF}
          -DGLIBC_LICENSE=${SOLVANCE_GLIBC_LICENCE}
          -P ${PROJECT_SOURCE_DIR}/cmake/windows/package_texts.cmake
  DEPENDS ${PROJECT_SOURCE_DIR}/docs/windows/guide.txt ${PROJECT_SOURCE_DIR}/man/solvance.1
          ${PROJECT_SOURCE_DIR}/man/solvance-window.1 ${PROJECT_SOURCE_DIR}/LICENSE
          ${SOLVANCE_GLIBC_LICENCE} ${PROJECT_SOURCE_DIR}/cmake/windows/package_texts.cmake
  VERBATIM)
add_custom_target(solvance_package_texts ALL DEPENDS ${package_texts})

install(TARGETS solvance RUNTIME DESTINATION . COMPONENT programs)
if(TARGET solvance-window)
  install(TARGETS solvance-window RUNTIME DESTINATION . COMPONENT programs)
endif()
install(FILES ${package_texts} ${PROJECT_SOURCE_DIR}/docs/solvance-json.schema.json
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
# The guide, which opens in Notepad.
string(APPEND CPACK_NSIS_CREATE_ICONS_EXTRA
  "  CreateShortCut \"\${MENU_FOLDER}\\Solvance Guide.lnk\" \"$INSTDIR\\Solvance guide.txt\"\n")
string(APPEND CPACK_NSIS_DELETE_ICONS_EXTRA "  Delete \"\${MENU_FOLDER}\\Solvance Guide.lnk\"\n")

# The zip always; the installer where Debian's nsis is installed.
set(CPACK_GENERATOR ZIP)
find_program(SOLVANCE_MAKENSIS makensis)
if(SOLVANCE_MAKENSIS)
  list(APPEND CPACK_GENERATOR NSIS)
else()
  message(STATUS "makensis not found: no installer is built (apt-get install nsis)")
endif()
include(CPack)
