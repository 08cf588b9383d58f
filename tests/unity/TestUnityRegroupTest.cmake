# Builds a small project whose two test files share a compiler run, then edits one of the
# files the grouping read so that a name now clashes, and fails unless the next build (no
# configure run by hand) groups the files anew and compiles.
#
# Run as: cmake -DWORK_DIR=<scratch folder> -DCXX=<compiler> -P TestUnityRegroupTest.cmake

cmake_minimum_required(VERSION 3.25)

set(groups_module "${CMAKE_CURRENT_LIST_DIR}/TestUnityGroups.cmake")

# Each case: its name, the file edited and the text appended to it (a "@" stands for a
# semicolon). BetaTest.cpp reads tests/b/Support.h; AlphaTest.cpp declares AlphaValue.
set(cases
  "ANameAddedToATestFile|tests/b/BetaTest.cpp|namespace {\nint AlphaValue = 2@\n}  // namespace"
  "ANameAddedToAHeaderATestFileReads|tests/b/Support.h|namespace {\nint AlphaValue = 3@\n}  // namespace")

set(failures "")
foreach(case ${cases})
  string(REPLACE "|" ";" fields "${case}")
  list(GET fields 0 name)
  list(GET fields 1 edited)
  list(GET fields 2 addition)
  string(REPLACE "@" ";" addition "${addition}")
  set(tree "${WORK_DIR}/${name}")
  file(REMOVE_RECURSE "${tree}")
  file(WRITE "${tree}/CMakeLists.txt"
    "cmake_minimum_required(VERSION 3.25)\nproject(regroup CXX)\n"
    "set(ORBALT_UNITY_BUILD ON)\ninclude(\"${groups_module}\")\n"
    "add_executable(probe tests/a/AlphaTest.cpp tests/b/BetaTest.cpp main.cpp)\n"
    "target_include_directories(probe PRIVATE tests)\norbalt_test_unity_groups(probe)\n")
  file(WRITE "${tree}/main.cpp" "int main() { return 0; }\n")
  file(WRITE "${tree}/tests/a/AlphaTest.cpp" "namespace {\nint AlphaValue = 1;\n}  // namespace\n")
  file(WRITE "${tree}/tests/b/Support.h" "#pragma once\ninline int SupportValue = 1;\n")
  file(WRITE "${tree}/tests/b/BetaTest.cpp" "#include \"b/Support.h\"\nnamespace {\nint BetaValue = 2;\n}  // namespace\n")
  execute_process(COMMAND ${CMAKE_COMMAND} -S "${tree}" -B "${tree}/build" -G Ninja "-DCMAKE_CXX_COMPILER=${CXX}"
    RESULT_VARIABLE configured OUTPUT_VARIABLE log ERROR_VARIABLE log)
  if(NOT configured EQUAL 0)
    string(APPEND failures "  ${name}: the project does not configure:\n${log}\n")
    continue()
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} --build "${tree}/build" RESULT_VARIABLE built OUTPUT_VARIABLE log ERROR_VARIABLE log)
  file(GLOB_RECURSE grouped "${tree}/build/*unity_probe_*.cxx")
  if(NOT built EQUAL 0 OR NOT grouped)
    string(APPEND failures "  ${name}: the two files are not compiled together before the edit:\n${log}\n")
    continue()
  endif()
  file(APPEND "${tree}/${edited}" "${addition}\n")
  execute_process(COMMAND ${CMAKE_COMMAND} --build "${tree}/build" RESULT_VARIABLE built OUTPUT_VARIABLE log ERROR_VARIABLE log)
  if(NOT built EQUAL 0)
    string(APPEND failures "  ${name}: the build after the edit fails:\n${log}\n")
  endif()
endforeach()

if(failures)
  message(FATAL_ERROR "The test files' groups did not follow an edit:\n${failures}")
endif()
