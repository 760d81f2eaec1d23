# Removes from the page's folder every file the build no longer writes there
# (such as an older build's), so that the folder holds what is deployed and
# nothing else.
#
# cmake -DFOLDER=build-web/page -DKEEP="index.html;..." -P prune_page_folder.cmake

cmake_minimum_required(VERSION 3.25)

file(GLOB present RELATIVE "${FOLDER}" "${FOLDER}/*")
foreach(file IN LISTS present)
  if(NOT file IN_LIST KEEP)
    message(STATUS "Removing ${FOLDER}/${file}, which the page no longer has")
    file(REMOVE_RECURSE "${FOLDER}/${file}")
  endif()
endforeach()
