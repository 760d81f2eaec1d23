# Fails when a file of the core includes a header of a layer above its own:
# each layer's folder may include only its own headers and those of the
# layers below it, in the order CONTRIBUTING.md gives. The libraries are
# linked in that order too; this names the include itself, before any link.
#
#   cmake -DSOURCE_DIR=<the source tree> -P tests/layer_includes_check.cmake

if(NOT IS_DIRECTORY "${SOURCE_DIR}")
  message(FATAL_ERROR "layer_includes_check: SOURCE_DIR is not a folder: '${SOURCE_DIR}'")
endif()

# One rule per layer: its folder and the folders whose headers it may include.
set(layers window solver report dialogue drawing stream)
set(window_folder app/window/)
set(window_allowed app/window/)
set(solver_folder solver/)
set(solver_allowed solver/)
set(report_folder report/)
set(report_allowed report/ solver/)
set(dialogue_folder app/dialogue/)
set(dialogue_allowed app/dialogue/ report/ solver/ app/window/)
set(drawing_folder app/drawing/)
set(drawing_allowed app/drawing/ report/ solver/ app/window/)
set(stream_folder app/stream/)
# A front end, it may build on every layer below it: the JSON Lines and the
# one-shot pass hear the dialogue and read the report.
set(stream_allowed app/stream/ app/dialogue/ report/ solver/ app/window/)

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
      foreach(folder IN LISTS ${layer}_allowed)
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
