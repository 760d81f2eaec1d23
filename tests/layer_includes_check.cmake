# Fails when a file includes a header of a layer above its own, or a front
# end includes another's: each layer's folder may include only its own
# headers and those of the layers below it, in the order CONTRIBUTING.md
# gives. The libraries are linked in that order too; this names the include
# itself, before any link.
#
#   cmake -DSOURCE_DIR=<the source tree> -P tests/layer_includes_check.cmake

if(NOT IS_DIRECTORY "${SOURCE_DIR}")
  message(FATAL_ERROR "layer_includes_check: SOURCE_DIR is not a folder: '${SOURCE_DIR}'")
endif()

# One rule per layer: its folder and the folders whose headers it may
# include. Each layer builds on every layer below it; a front end builds on
# the whole core, never on another front end.
set(core_folders app/core/ app/drawing/ app/dialogue/ app/window/ report/ solver/)
set(layers solver report window dialogue drawing core stream terminal desktop web win32)
set(solver_folder solver/)
set(solver_allowed solver/)
set(report_folder report/)
set(report_allowed report/ solver/)
set(window_folder app/window/)
set(window_allowed app/window/ report/ solver/)
set(dialogue_folder app/dialogue/)
set(dialogue_allowed app/dialogue/ app/window/ report/ solver/)
set(drawing_folder app/drawing/)
set(drawing_allowed app/drawing/ app/dialogue/ app/window/ report/ solver/)
set(core_folder app/core/)
set(core_allowed ${core_folders})
foreach(front_end stream terminal desktop web win32)
  set(${front_end}_folder app/${front_end}/)
  set(${front_end}_allowed app/${front_end}/ ${core_folders})
endforeach()
# The program's own files that need a platform's headers, or run only on one
# platform, stand in that platform's folder: its entry points (*_main.cpp),
# the page's program and the Windows standard streams. They belong to the
# program, above every front end.
set(program_file_pattern "(_main|_program|_standard_streams)\\.cpp$")
set(program_headers app/program.h app/window_factory.h app/standard_streams.h)

set(climbing 0)
foreach(layer IN LISTS layers)
  file(GLOB_RECURSE sources RELATIVE "${SOURCE_DIR}"
    "${SOURCE_DIR}/${${layer}_folder}*.h" "${SOURCE_DIR}/${${layer}_folder}*.cpp")
  list(SORT sources)
  foreach(source IN LISTS sources)
    file(STRINGS "${SOURCE_DIR}/${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*" "\\1" header "${line}")
      if(NOT header MATCHES "/")
        continue()  # beside the file itself
      endif()
      set(allowed FALSE)
      set(permitted ${${layer}_allowed})
      if(source MATCHES "${program_file_pattern}")
        list(APPEND permitted ${program_headers})
      endif()
      foreach(folder IN LISTS permitted)
        string(FIND "${header}" "${folder}" at)
        if(at EQUAL 0)
          set(allowed TRUE)
        endif()
      endforeach()
      if(NOT allowed)
        message(SEND_ERROR "${source}: includes \"${header}\", above the ${layer} layer")
        math(EXPR climbing "${climbing} + 1")
      endif()
    endforeach()
  endforeach()
endforeach()

if(climbing GREATER 0)
  message(FATAL_ERROR "${climbing} include(s) climb a layer")
endif()
