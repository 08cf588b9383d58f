# Fails when a source file includes a header of a folder above its own. Project headers
# are included by their path under src/ ("events/Event.h"), so the path tells which
# folder an include reaches into.
#
# Run as: cmake -DSOURCE_DIR=<repo>/src -P LayerBoundaries.cmake

# Every folder, bottom up in three layers; a folder may include itself and the folders
# before it. A file or include belongs to the longest folder of the list that holds it
# (viewmodels/Services/ sits below the rest of viewmodels/, Views/NatalLocations/ below the
# rest of Views/). A folder of src/ missing from the list fails the check.
set(order
  # the engine: no Qt
  base/ ephemeris/ filter_script/ events/ time_zone_lookup/
  # the application layer: QtCore only
  services/ natal_locations/ models/ documents/ viewmodels/Services/ viewmodels/ workspace/
  # the widget layer
  controls/Styles/ controls/Logic/ controls/ Views/NatalLocations/ Views/ app/)

# Sets `out` to the position in `order` of the longest folder holding `path`, or -1.
function(folder_rank path out)
  set(best -1)
  set(best_length 0)
  set(index 0)
  foreach(folder ${order})
    string(FIND "${path}" "${folder}" at)
    string(LENGTH "${folder}" length)
    if(at EQUAL 0 AND length GREATER best_length)
      set(best ${index})
      set(best_length ${length})
    endif()
    math(EXPR index "${index} + 1")
  endforeach()
  set(${out} ${best} PARENT_SCOPE)
endfunction()

set(failures "")
file(GLOB_RECURSE sources RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/*.h" "${SOURCE_DIR}/*.cpp")
foreach(shown ${sources})
  folder_rank("${shown}" own)
  if(own EQUAL -1)
    string(APPEND failures "  ${shown}: its folder is missing from the layer table\n")
    continue()
  endif()
  file(STRINGS "${SOURCE_DIR}/${shown}" includes REGEX "^[ \t]*#[ \t]*include[ \t]+\"[A-Za-z_]+/")
  foreach(line ${includes})
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]+\"([^\"]*)\".*" "\\1" path "${line}")
    folder_rank("${path}" reached)
    if(reached EQUAL -1 OR reached GREATER own)
      string(APPEND failures "  ${shown}: ${line}\n")
    endif()
  endforeach()
endforeach()

if(failures)
  message(FATAL_ERROR "Includes that reach into a folder above their own:\n${failures}")
endif()
