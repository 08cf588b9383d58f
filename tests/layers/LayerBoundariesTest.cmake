# Runs LayerBoundaries.cmake over small planted trees, one per case, and fails unless it
# refuses each wrong-way include, whatever its form, and passes each allowed one.
#
# Run as: cmake -DWORK_DIR=<scratch folder> -P LayerBoundariesTest.cmake

cmake_minimum_required(VERSION 3.25)

set(check "${CMAKE_CURRENT_LIST_DIR}/LayerBoundaries.cmake")

# The headers every planted tree holds, so that a relative include finds its file.
set(headers
  events/Event.h models/Study.h viewmodels/StudyViewModel.h Views/EventsDataGrid.h Views/Forms/StudyForm.h
  Views/Forms/PaneKinds.h controls/Logic/InputKey.h controls/CheckListBox.h)

# Each case: its name, whether the check must refuse it, the planted file and its include line.
set(cases
  "QuotedPathUp|refused|models/Study.cpp|#include \"viewmodels/StudyViewModel.h\""
  "AngledPathUp|refused|models/Study.cpp|#include <viewmodels/StudyViewModel.h>"
  "AngledPathUpSpaced|refused|models/Study.cpp|  #  include<viewmodels/StudyViewModel.h>"
  "RelativePathUp|refused|models/Study.cpp|#include \"../Views/Forms/PaneKinds.h\""
  "RelativeIntoSubFolderAbove|refused|Views/EventsDataGrid.cpp|#include \"Forms/StudyForm.h\""
  "SubFolderAboveItsParent|refused|Views/EventsDataGrid.cpp|#include \"Views/Forms/StudyForm.h\""
  "AngledSubFolderAbove|refused|controls/Logic/InputKey.cpp|#include <controls/CheckListBox.h>"
  "FolderMissingFromTheTable|refused|models/Unranked/Extra.cpp|#include \"events/Event.h\""
  "QuotedPathDown|allowed|models/Study.cpp|#include \"events/Event.h\""
  "AngledPathDown|allowed|models/Study.cpp|#include <events/Event.h>"
  "RelativePathDown|allowed|viewmodels/StudyViewModel.cpp|#include \"../models/Study.h\""
  "SameFolderByName|allowed|Views/Forms/StudyForm.cpp|#include \"PaneKinds.h\""
  "ParentBelowTheSubFolder|allowed|Views/Forms/StudyForm.cpp|#include \"Views/EventsDataGrid.h\""
  "SystemHeaders|allowed|models/Study.cpp|#include <vector>\n#include <QString>\n#include \"swephexp.h\"")

set(failures "")
foreach(case ${cases})
  string(REPLACE "|" ";" fields "${case}")
  list(GET fields 0 name)
  list(GET fields 1 expected)
  list(GET fields 2 planted)
  list(GET fields 3 line)
  string(REPLACE "\\n" "\n" line "${line}")

  set(tree "${WORK_DIR}/${name}")
  file(REMOVE_RECURSE "${tree}")
  foreach(header ${headers})
    file(WRITE "${tree}/${header}" "#pragma once\n")
  endforeach()
  file(WRITE "${tree}/${planted}" "${line}\n")

  execute_process(COMMAND "${CMAKE_COMMAND}" -DSOURCE_DIR=${tree} -P "${check}"
                  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(expected STREQUAL "refused")
    string(FIND "${output}" "  ${planted}: " named)
    if(result EQUAL 0 OR named EQUAL -1)
      string(APPEND failures "  ${name}: ${planted} was not refused:\n${output}\n")
    endif()
  elseif(NOT result EQUAL 0)
    string(APPEND failures "  ${name}: ${planted} was refused:\n${output}\n")
  endif()
endforeach()

if(failures)
  message(FATAL_ERROR "The layer check judged wrongly:\n${failures}")
endif()
