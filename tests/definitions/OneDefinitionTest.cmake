# Runs OneDefinition.cmake over small planted trees of two files each, one tree per case, and
# fails unless it refuses each pair that defines one name twice in one namespace and passes
# each pair whose types are distinct.
#
# Run as: cmake -DWORK_DIR=<scratch folder> -P OneDefinitionTest.cmake

cmake_minimum_required(VERSION 3.25)

set(check "${CMAKE_CURRENT_LIST_DIR}/OneDefinition.cmake")

# Each case: its name, whether the check must refuse it, and the text of the two files
# (a.h, b.cpp); "\n" stands for a line break and "@" for a semicolon.
set(cases
  "SameStructInOneNamespace|refused|namespace orbalt {\nstruct Entry {\n    int Size@\n}\n}  // namespace orbalt|namespace orbalt {\nstruct Entry {\n    double Header@\n}\n}  // namespace orbalt"
  "ClassAndStruct|refused|namespace orbalt {\nclass Entry {\n}\n}  // namespace orbalt|namespace orbalt {\nstruct Entry final : Base {\n}\n}  // namespace orbalt"
  "BaseListOnTheNextLine|refused|namespace orbalt {\nclass Entry\n    : public Base {\n}\n}  // namespace orbalt|namespace orbalt {\nenum class Entry { A, B }\n}  // namespace orbalt"
  "TemplateOnItsLine|refused|namespace orbalt {\ntemplate <typename T> struct Entry {\n}\n}  // namespace orbalt|namespace orbalt {\nstruct Entry {}\n}  // namespace orbalt"
  "NestedNamespaces|refused|namespace orbalt {\nnamespace detail {\nstruct Entry {\n}\n}  // namespace detail\n}  // namespace orbalt|namespace orbalt::detail {\nstruct Entry {\n}\n}  // namespace orbalt::detail"
  "UnclosedNamespace|refused|namespace orbalt {\n}\n|namespace orbalt {\n}  // namespace orbalt"
  "AnonymousNamespaces|allowed|namespace orbalt {\nnamespace {\nstruct Entry {\n}\n}  // namespace\n}  // namespace orbalt|namespace {\nstruct Entry {\n}\n}  // namespace"
  "OtherNamespaces|allowed|namespace orbalt {\nstruct Entry {\n}\n}  // namespace orbalt|namespace orbalt::test {\nstruct Entry {\n}\n}  // namespace orbalt::test"
  "DeclarationsAndNestedTypes|allowed|namespace orbalt {\nstruct Entry {\n    struct Part {\n    }\n}\n}  // namespace orbalt|namespace orbalt {\nstruct Entry@\nclass Other {\n    struct Entry {\n    }\n}\nstruct Other::Part {\n}\n}  // namespace orbalt"
  "Specialisations|allowed|namespace orbalt {\nstruct Entry {\n}\n}  // namespace orbalt|template <>\nstruct std::hash<orbalt::Entry> {\n}\nnamespace std {\ntemplate <> struct hash<Other> {\n}\n}  // namespace std")

set(failures "")
foreach(case ${cases})
  string(REPLACE "|" ";" fields "${case}")
  list(GET fields 0 name)
  list(GET fields 1 expected)
  list(GET fields 2 first)
  list(GET fields 3 second)
  string(REPLACE "\\n" "\n" first "${first}")
  string(REPLACE "\\n" "\n" second "${second}")
  string(REPLACE "@" ";" first "${first}")
  string(REPLACE "@" ";" second "${second}")

  set(tree "${WORK_DIR}/${name}")
  file(REMOVE_RECURSE "${tree}")
  file(WRITE "${tree}/a.h" "#pragma once\n${first}\n")
  file(WRITE "${tree}/b.cpp" "${second}\n")

  execute_process(COMMAND "${CMAKE_COMMAND}" "-DSOURCE_DIRS=${tree}" -P "${check}"
                  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(expected STREQUAL "refused")
    if(result EQUAL 0)
      string(APPEND failures "  ${name}: not refused\n")
    endif()
  elseif(NOT result EQUAL 0)
    string(APPEND failures "  ${name}: refused:\n${output}\n")
  endif()
endforeach()

if(failures)
  message(FATAL_ERROR "The one-definition check judged wrongly:\n${failures}")
endif()
