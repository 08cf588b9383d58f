# Fails when a source folder includes a header of a folder above it. Project headers are
# included by their path under src/ ("events/Event.h"), so the path tells which folder an
# include reaches into.
#
# Run as: cmake -DSOURCE_DIR=<repo>/src -P LayerBoundaries.cmake

# The layers, bottom up; each folder may include its own layer's lower folders and every
# folder of the layers below. A folder named with a trailing "/" is a subfolder whose
# includes start with that path (workspace/Models/ sits below documents, the rest of
# workspace/ above it).
set(engine base/ ephemeris/ filter_script/ events/ time_zone_lookup/)
set(application services/ natal_locations/ workspace/Models/ documents/ workspace/ ViewModels/)
set(widgets controls/ Views/ app/)

set(failures "")
set(below "")
foreach(layer engine application widgets)
  foreach(folder ${${layer}})
    list(APPEND below ${folder})
    file(GLOB_RECURSE sources "${SOURCE_DIR}/${folder}*.h" "${SOURCE_DIR}/${folder}*.cpp")
    foreach(source ${sources})
      file(RELATIVE_PATH shown "${SOURCE_DIR}" "${source}")
      # A file belongs to the most specific folder of the table holding it.
      if(folder STREQUAL "workspace/" AND shown MATCHES "^workspace/Models/")
        continue()
      endif()
      file(STRINGS "${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]+\"[A-Za-z_]+/")
      foreach(line ${includes})
        string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]+\"([^\"]*)\".*" "\\1" path "${line}")
        set(permitted FALSE)
        foreach(allowed ${below})
          string(FIND "${path}" "${allowed}" at)
          if(at EQUAL 0)
            set(permitted TRUE)
          endif()
        endforeach()
        # workspace/ is above workspace/Models/: its prefix admits both, which is right for
        # workspace/ itself, but workspace/Models/ must not reach the rest of workspace/.
        if(folder STREQUAL "workspace/Models/" AND path MATCHES "^workspace/" AND NOT path MATCHES "^workspace/Models/")
          set(permitted FALSE)
        endif()
        if(NOT permitted)
          string(APPEND failures "  ${shown}: ${line}\n")
        endif()
      endforeach()
    endforeach()
  endforeach()
endforeach()

if(failures)
  message(FATAL_ERROR "Includes that reach into a folder above their own:\n${failures}")
endif()
