# Fails when a source file includes a header of a folder above its own. Every form of include
# is read: a path under src/, quoted or in angle brackets ("events/Event.h", <events/Event.h>;
# every library exports src/ as an include folder), and a path relative to the including file
# ("../events/Event.h", "Forms/StudyForm.h"), which a quoted include tries first.
#
# Run as: cmake -DSOURCE_DIR=<repo>/src -P LayerBoundaries.cmake

cmake_minimum_required(VERSION 3.25)

# Every folder of src/, sub-folders included, bottom up in three layers; a file may include
# its own folder and the folders before it. A sub-folder has a place of its own: the shared
# pieces of Views/ sit below the forms, the main window and the tool windows that use them.
# A folder missing from the list fails the check, so a new one must be given its place.
set(order
  # the engine: no Qt
  base/ base/Json/ ephemeris/ filter_script/ events/ events/factories/ events/generators/ time_zone_lookup/
  # the application layer: QtCore only
  services/ services/Localization/ services/Mvvm/ services/Dialogs/ services/AppData/ services/Files/
  services/JsonConverters/ services/Collections/ services/Activity/ services/Theme/
  services/RecentFiles/ services/Presets/ services/CommandManagers/
  natal_locations/ models/ documents/ viewmodels/Services/ viewmodels/ viewmodels/Tools/ workspace/
  # the widget layer
  controls/Styles/ controls/Logic/ controls/ controls/Dialogs/
  Views/Styles/ Views/NatalLocations/ Views/ Views/Controls/ Views/ValueConverters/ Views/Forms/ Views/Tools/
  Views/MainWindow/
  app/)

# The top folders of src/: an include path that starts with none of them is not the project's.
file(GLOB tops LIST_DIRECTORIES true RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/*")
set(top_folders "")
foreach(top ${tops})
  if(IS_DIRECTORY "${SOURCE_DIR}/${top}")
    list(APPEND top_folders "${top}")
  endif()
endforeach()

# Sets `out` to the path under src/ that `included` names from the file `from` (a path under
# src/), or to the empty text when it names no file of the project.
function(resolve_include from included bracket out)
  set(${out} "" PARENT_SCOPE)
  set(path "")
  if(NOT bracket)
    get_filename_component(from_folder "${from}" DIRECTORY)
    set(beside "${from_folder}/${included}")
    cmake_path(NORMAL_PATH beside)
    if(EXISTS "${SOURCE_DIR}/${beside}" OR included MATCHES "^\\.\\.?/")
      set(path "${beside}")
    endif()
  endif()
  if(path STREQUAL "")
    set(path "${included}")
    cmake_path(NORMAL_PATH path)
  endif()
  string(REGEX MATCH "^[^/]+/" top "${path}")
  string(REGEX REPLACE "/$" "" top "${top}")
  if(top STREQUAL "" OR NOT top IN_LIST top_folders)
    return()
  endif()
  set(${out} "${path}" PARENT_SCOPE)
endfunction()

# Sets `out` to the position in `order` of the folder holding `path`, or -1.
function(folder_rank path out)
  get_filename_component(folder "${path}" DIRECTORY)
  list(FIND order "${folder}/" rank)
  set(${out} ${rank} PARENT_SCOPE)
endfunction()

set(failures "")
file(GLOB_RECURSE sources RELATIVE "${SOURCE_DIR}"
  "${SOURCE_DIR}/*.h" "${SOURCE_DIR}/*.hpp" "${SOURCE_DIR}/*.inl" "${SOURCE_DIR}/*.cpp")
foreach(shown ${sources})
  folder_rank("${shown}" own)
  if(own EQUAL -1)
    string(APPEND failures "  ${shown}: its folder is missing from the layer table\n")
    continue()
  endif()
  file(STRINGS "${SOURCE_DIR}/${shown}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
  foreach(line ${includes})
    string(REGEX MATCH "include[ \t]*([<\"])([^>\"]*)[>\"]" found "${line}")
    set(bracket OFF)
    if(CMAKE_MATCH_1 STREQUAL "<")
      set(bracket ON)
    endif()
    resolve_include("${shown}" "${CMAKE_MATCH_2}" ${bracket} path)
    if(path STREQUAL "")
      continue()
    endif()
    folder_rank("${path}" reached)
    if(reached EQUAL -1 OR reached GREATER own)
      string(APPEND failures "  ${shown}: ${line} (reaches ${path})\n")
    endif()
  endforeach()
endforeach()

if(failures)
  message(FATAL_ERROR "Includes that reach into a folder above their own:\n${failures}")
endif()
