# Runs the test files' grouping (TestUnityGroups.cmake) over small planted trees, one per
# case, and fails unless it keeps apart each pair of test files whose names would clash in
# one compiler run and puts together each pair whose names cannot.
#
# Run as: cmake -DWORK_DIR=<scratch folder> -P TestUnityGroupsTest.cmake

cmake_minimum_required(VERSION 3.25)

include("${CMAKE_CURRENT_LIST_DIR}/TestUnityGroups.cmake")

# Each case: its name, "together" or "apart", and its files as path=text, the first two the
# test files to group (a "\n" stands for a line break and "@" for a semicolon).
set(cases
  "DistinctHelpers|together|tests/a/AlphaTest.cpp=namespace orbalt {\nnamespace {\nstruct Case {\n}@\nconst Case Cases[] = {}@\n}  // namespace\n}  // namespace orbalt|tests/a/BetaTest.cpp=namespace orbalt {\nnamespace {\nstruct Row {\n}@\nint Rows()\n{\n    return 0@\n}\n}  // namespace\n}  // namespace orbalt"
  "OneHelperNameInBoth|apart|tests/a/AlphaTest.cpp=namespace orbalt {\nnamespace {\nconst int Cases[] = {1, 2}@\n}  // namespace\n}  // namespace orbalt|tests/b/BetaTest.cpp=namespace orbalt {\nnamespace {\nstd::vector<std::string> Cases()\n{\n    return {}@\n}\n}  // namespace\n}  // namespace orbalt"
  "OneFixtureNameInBoth|apart|tests/a/AlphaTest.cpp=namespace orbalt {\nnamespace {\nclass StudyTest : public testing::Test {\n}@\n}  // namespace\n}  // namespace orbalt|tests/a/BetaTest.cpp=namespace orbalt {\nnamespace {\nclass StudyTest : public testing::TestWithParam<int> {\n}@\n}  // namespace\n}  // namespace orbalt"
  "AHelperNamedAfterASupportHeadersFunction|apart|tests/a/AlphaTest.cpp=namespace orbalt {\nnamespace {\nstd::shared_ptr<Generator> Search(int steps)\n{\n    return nullptr@\n}\n}  // namespace\n}  // namespace orbalt|tests/b/BetaTest.cpp=#include \"SearchSupport.h\"\nnamespace orbalt {\nnamespace {\nusing namespace test@\nint Steps = 3@\n}  // namespace\n}  // namespace orbalt|tests/b/SearchSupport.h=#pragma once\nnamespace orbalt::test {\ninline int Search() { return 1@ }\n}  // namespace orbalt::test"
  "OneSupportHeaderForBoth|together|tests/a/AlphaTest.cpp=#include \"support/Places.h\"\nnamespace orbalt {\nnamespace {\nconst int Cairo = 1@\n}  // namespace\n}  // namespace orbalt|tests/b/BetaTest.cpp=#include \"support/Places.h\"\nnamespace orbalt {\nnamespace {\nconst int Tokyo = 2@\n}  // namespace\n}  // namespace orbalt|tests/support/Places.h=#pragma once\n#include \"support/Zones.h\"\nnamespace orbalt::test {\ninline Location Greenwich() { return {}@ }\n}  // namespace orbalt::test|tests/support/Zones.h=#pragma once\nnamespace orbalt::test {\nstruct Zone {\n}@\n}  // namespace orbalt::test"
  "AHelperNamedAfterWhatASupportHeaderReadsDeclares|apart|tests/a/AlphaTest.cpp=namespace orbalt {\nnamespace {\nstruct Zone {\n    int Hours@\n}@\n}  // namespace\n}  // namespace orbalt|tests/b/BetaTest.cpp=#include \"support/Places.h\"\nnamespace orbalt {\nnamespace {\nconst int Tokyo = 2@\n}  // namespace\n}  // namespace orbalt|tests/support/Places.h=#pragma once\n#include \"support/Zones.h\"\nnamespace orbalt::test {\ninline Location Greenwich() { return {}@ }\n}  // namespace orbalt::test|tests/support/Zones.h=#pragma once\nnamespace orbalt::test {\nstruct Zone {\n}@\n}  // namespace orbalt::test"
  "TwoSupportHeadersGiveOneName|apart|tests/a/AlphaTest.cpp=#include \"FactorySupport.h\"\nnamespace orbalt {\nnamespace {\nint Alpha = 1@\n}  // namespace\n}  // namespace orbalt|tests/b/BetaTest.cpp=#include \"GeneratorSupport.h\"\nnamespace orbalt {\nnamespace {\nint Beta = 2@\n}  // namespace\n}  // namespace orbalt|tests/a/FactorySupport.h=#pragma once\nnamespace orbalt::test {\ninline const Body Sun(0, \"Sun\")@\n}  // namespace orbalt::test|tests/b/GeneratorSupport.h=#pragma once\nnamespace orbalt::test {\nconstexpr int Sun = 0, Moon = 1@\n}  // namespace orbalt::test"
  "AHelperNamedAfterALayersType|apart|tests/a/AlphaTest.cpp=namespace orbalt {\nnamespace {\nstruct Event {\n    double Day@\n}@\n}  // namespace\n}  // namespace orbalt|tests/b/BetaTest.cpp=#include \"events/Event.h\"\nnamespace orbalt {\nnamespace {\nint Beta = 2@\n}  // namespace\n}  // namespace orbalt|src/events/Event.h=#pragma once\nnamespace orbalt {\nclass Event {\npublic:\n    double Day() const@\n}@\n}  // namespace orbalt"
  "TwoLayersHeadersGiveOneName|together|tests/a/AlphaTest.cpp=#include \"events/Event.h\"\nnamespace orbalt {\nnamespace {\nint Alpha = 1@\n}  // namespace\n}  // namespace orbalt|tests/b/BetaTest.cpp=#include \"events/EventList.h\"\nnamespace orbalt {\nnamespace {\nint Beta = 2@\n}  // namespace\n}  // namespace orbalt|src/events/Event.h=#pragma once\nnamespace orbalt {\nclass Event {\n}@\n}  // namespace orbalt|src/events/EventList.h=#pragma once\nnamespace orbalt {\nclass Event@\nusing EventList = std::vector<Event>@\n}  // namespace orbalt"
  "AForwardDeclaredTypeOfTheFilesOwn|apart|tests/a/AlphaTest.cpp=namespace orbalt {\nnamespace {\nclass Event@\n}  // namespace\n}  // namespace orbalt|tests/b/BetaTest.cpp=#include \"events/Event.h\"\nnamespace orbalt {\nnamespace {\nint Beta = 2@\n}  // namespace\n}  // namespace orbalt|src/events/Event.h=#pragma once\nnamespace orbalt {\nclass Event {\n}@\n}  // namespace orbalt"
  "PrintToForOneSharedTypeInBoth|apart|tests/a/AlphaTest.cpp=namespace orbalt {\nvoid PrintTo(const Event& event, std::ostream* os) { *os << 1@ }\n}  // namespace orbalt|tests/b/BetaTest.cpp=namespace orbalt {\nvoid PrintTo(const Event& e, std::ostream* out = nullptr) { *out << 2@ }\n}  // namespace orbalt"
  "PrintToForEachFilesOwnType|together|tests/a/AlphaTest.cpp=namespace orbalt {\nnamespace {\nstruct AlphaCase {\n}@\nvoid PrintTo(const AlphaCase& c, std::ostream* os) { *os << 1@ }\n}  // namespace\n}  // namespace orbalt|tests/b/BetaTest.cpp=namespace orbalt {\nnamespace {\nstruct BetaCase {\n}@\nvoid PrintTo(const BetaCase& c, std::ostream* os) { *os << 2@ }\nbool operator==(const BetaCase&, const BetaCase&) { return true@ }\n}  // namespace\n}  // namespace orbalt"
  "OneOperatorForOneSharedTypeInBoth|apart|tests/a/AlphaTest.cpp=namespace orbalt {\nstd::ostream& operator<<(std::ostream& os, const Location& place) { return os@ }\n}  // namespace orbalt|tests/b/BetaTest.cpp=namespace orbalt {\nstd::ostream& operator<<(std::ostream& out, const Location& where)\n{\n    return out@\n}\n}  // namespace orbalt"
  "OneSpecialisationInBoth|apart|tests/a/AlphaTest.cpp=template <>\nstruct std::hash<orbalt::Location> {\n    std::size_t operator()(const orbalt::Location&) const { return 0@ }\n}@|tests/b/BetaTest.cpp=namespace std {\ntemplate <>\nstruct hash<orbalt::Location> {\n    size_t operator()(const orbalt::Location&) const { return 1@ }\n}@\n}  // namespace std"
  "OneUsingDeclarationInBoth|together|tests/a/AlphaTest.cpp=#include \"support/Dialogs.h\"\nnamespace orbalt {\nnamespace {\nusing test::DialogKind@\nint Alpha = 1@\n}  // namespace\n}  // namespace orbalt|tests/b/BetaTest.cpp=#include \"support/Dialogs.h\"\nnamespace orbalt {\nnamespace {\nusing test::DialogKind@\nint Beta = 2@\n}  // namespace\n}  // namespace orbalt|tests/support/Dialogs.h=#pragma once\nnamespace orbalt::test {\nenum class DialogKind { Question, Notice }@\n}  // namespace orbalt::test"
  "TheTestsHelpersBroughtInByBoth|together|tests/a/AlphaTest.cpp=namespace orbalt {\nnamespace {\nusing namespace test@\nint Alpha = 1@\n}  // namespace\n}  // namespace orbalt|tests/b/BetaTest.cpp=namespace orbalt {\nnamespace {\nusing namespace orbalt::test@\nint Beta = 2@\n}  // namespace\n}  // namespace orbalt"
  "AnotherNamespaceBroughtIn|apart|tests/a/AlphaTest.cpp=namespace orbalt {\nnamespace {\nusing namespace testing@\nint Alpha = 1@\n}  // namespace\n}  // namespace orbalt|tests/b/BetaTest.cpp=namespace orbalt {\nnamespace {\nint Beta = 2@\n}  // namespace\n}  // namespace orbalt"
  "AnEnumsNamesBroughtIn|apart|tests/a/AlphaTest.cpp=namespace orbalt {\nnamespace {\nusing enum ThemeColor@\nint Alpha = 1@\n}  // namespace\n}  // namespace orbalt|tests/b/BetaTest.cpp=namespace orbalt {\nnamespace {\nint Beta = 2@\n}  // namespace\n}  // namespace orbalt"
  "AMacroDefined|apart|tests/a/AlphaTest.cpp=#define ORBALT_STEPS 4\nnamespace orbalt {\nnamespace {\nint Alpha = ORBALT_STEPS@\n}  // namespace\n}  // namespace orbalt|tests/b/BetaTest.cpp=namespace orbalt {\nnamespace {\nint Beta = 2@\n}  // namespace\n}  // namespace orbalt"
  "ReadByMoc|apart|tests/a/AlphaTest.cpp=namespace orbalt {\nnamespace {\nclass Probe : public QObject {\n    Q_OBJECT\n}@\n}  // namespace\n}  // namespace orbalt\n#include \"AlphaTest.moc\"|tests/b/BetaTest.cpp=namespace orbalt {\nnamespace {\nint Beta = 2@\n}  // namespace\n}  // namespace orbalt"
  "NamesOnlyInCommentsTextsAndBodies|together|tests/a/AlphaTest.cpp=namespace orbalt {\nnamespace {\n// struct Cases {}@\nconst char* Note = \"int Cases = 1@\"@\nvoid Fill()\n{\n    int Cases = 3@\n}\n}  // namespace\n}  // namespace orbalt|tests/b/BetaTest.cpp=namespace orbalt {\nnamespace {\nconst int Cases[] = {1}@\n}  // namespace\n}  // namespace orbalt"
  "TestsOfTwoSuites|together|tests/a/AlphaTest.cpp=namespace orbalt {\nnamespace {\nTEST(AlphaTest, Adds) {\n}\nINSTANTIATE_TEST_SUITE_P(, AlphaRows, testing::Values(1))@\n}  // namespace\n}  // namespace orbalt|tests/b/BetaTest.cpp=namespace orbalt {\nnamespace {\nTEST(BetaTest, Adds) {\n}\nINSTANTIATE_TEST_SUITE_P(, BetaRows, testing::Values(2))@\n}  // namespace\n}  // namespace orbalt")

set(failures "")
foreach(case ${cases})
  string(REPLACE "|" ";" fields "${case}")
  list(POP_FRONT fields name expected)
  set(tree "${WORK_DIR}/${name}")
  file(REMOVE_RECURSE "${tree}")
  set(tests "")
  foreach(file ${fields})
    string(FIND "${file}" "=" equals)
    string(SUBSTRING "${file}" 0 ${equals} path)
    math(EXPR equals "${equals} + 1")
    string(SUBSTRING "${file}" ${equals} -1 text)
    string(REPLACE "@" ";" text "${text}")
    file(WRITE "${tree}/${path}" "${text}\n")
    if(path MATCHES "Test\\.cpp$")
      list(APPEND tests "${tree}/${path}")
    endif()
  endforeach()
  orbalt_unity_groups("${tree}" 8 groups ${tests})
  list(JOIN tests "|" both)
  if(expected STREQUAL "together" AND NOT groups STREQUAL both)
    string(APPEND failures "  ${name}: not compiled together (groups: ${groups})\n")
  elseif(expected STREQUAL "apart" AND NOT groups STREQUAL "")
    string(APPEND failures "  ${name}: compiled together though their names clash\n")
  endif()
endforeach()

# A group holds no more files than its size allows; the files that fit wait for no other.
set(tree "${WORK_DIR}/GroupSize")
file(REMOVE_RECURSE "${tree}")
set(tests "")
foreach(letter A B C D E)
  file(WRITE "${tree}/tests/a/${letter}Test.cpp" "namespace orbalt {\nnamespace {\nint ${letter}Value = 1;\n}  // namespace\n}  // namespace orbalt\n")
  list(APPEND tests "${tree}/tests/a/${letter}Test.cpp")
endforeach()
orbalt_unity_groups("${tree}" 2 groups ${tests})
set(expected "${tree}/tests/a/ATest.cpp|${tree}/tests/a/BTest.cpp" "${tree}/tests/a/CTest.cpp|${tree}/tests/a/DTest.cpp")
if(NOT groups STREQUAL expected)
  string(APPEND failures "  GroupSize: groups of two are ${groups}\n")
endif()

if(failures)
  message(FATAL_ERROR "The test files' grouping judged wrongly:\n${failures}")
endif()
