# Runs OneDefinition.cmake over small planted trees of two files each, one tree per case, and
# fails unless it refuses each pair that defines one name twice in one namespace and passes
# each pair whose types are distinct. Each spelling the compiler takes is planted twice: once
# with one name in both files (refused) and once with two names (allowed).
#
# Run as: cmake -DWORK_DIR=<scratch folder> -P OneDefinitionTest.cmake

cmake_minimum_required(VERSION 3.25)

set(check "${CMAKE_CURRENT_LIST_DIR}/OneDefinition.cmake")

# Each case: its name, whether the check must refuse it (for Entry defined twice, or for a
# namespace it cannot place) or allow it, and the text of the two files
# (a.h, b.cpp unless two extensions follow); "\n" stands for a line break and "@" for a
# semicolon.
set(cases
  "SameStructInOneNamespace|refused|namespace orbalt {\nstruct Entry {\n    int Size@\n}\n}  // namespace orbalt|namespace orbalt {\nstruct Entry {\n    double Header@\n}\n}  // namespace orbalt"
  "ClassAndStruct|refused|namespace orbalt {\nclass Entry {\n}\n}  // namespace orbalt|namespace orbalt {\nstruct Entry final : Base {\n}\n}  // namespace orbalt"
  "BaseListOnTheNextLine|refused|namespace orbalt {\nclass Entry\n    : public Base {\n}\n}  // namespace orbalt|namespace orbalt {\nenum class Entry { A, B }\n}  // namespace orbalt"
  "TemplateOnItsLine|refused|namespace orbalt {\ntemplate <typename T> struct Entry {\n}\n}  // namespace orbalt|namespace orbalt {\nstruct Entry {}\n}  // namespace orbalt"
  "NestedNamespaces|refused|namespace orbalt {\nnamespace detail {\nstruct Entry {\n}\n}  // namespace detail\n}  // namespace orbalt|namespace orbalt::detail {\nstruct Entry {\n}\n}  // namespace orbalt::detail"
  "UnclosedNamespace|unplaced|namespace orbalt {\n}\n|namespace orbalt {\n}  // namespace orbalt"
  "AnonymousNamespaces|allowed|namespace orbalt {\nnamespace {\nstruct Entry {\n}\n}  // namespace\n}  // namespace orbalt|namespace {\nstruct Entry {\n}\n}  // namespace"
  "OtherNamespaces|allowed|namespace orbalt {\nstruct Entry {\n}\n}  // namespace orbalt|namespace orbalt::test {\nstruct Entry {\n}\n}  // namespace orbalt::test"
  "DeclarationsAndNestedTypes|allowed|namespace orbalt {\nstruct Entry {\n    struct Part {\n    }\n}\n}  // namespace orbalt|namespace orbalt {\nstruct Entry@\nclass Other {\n    struct Entry {\n    }\n}\nstruct Other::Part {\n}\n}  // namespace orbalt"
  "Specialisations|allowed|namespace orbalt {\nstruct Entry {\n}\n}  // namespace orbalt|template <>\nstruct std::hash<orbalt::Entry> {\n}\nnamespace std {\ntemplate <> struct hash<Other> {\n}\n}  // namespace std")

# A definition after braces that only a comment, a string, a character or a raw string holds
# is at the namespace level, not inside a body.
list(APPEND cases
  "DefinitionAfterBracesInTexts|refused|namespace orbalt {\nconst char* open = \"{\"@\nchar brace = '{'@\n// {\n/* { */\nconst char* raw = R\"x(\n{ )\"\n)x\"@\nstruct Entry {\n}@\n}  // namespace orbalt|namespace orbalt {\nstruct Entry {\n}@\n}  // namespace orbalt"
  "TypesInsideBodies|allowed|namespace orbalt {\n    class Holder\n    {\n        struct Entry {\n        }@\n    }@\n}  // namespace orbalt|namespace orbalt {\nvoid Fill()\n{\n    struct Entry {\n    }@\n}\n}  // namespace orbalt")

# Code the compiler takes that is not refused: types of one name in two inline namespaces are
# two types; a function or class head in each branch of an #if with one body after them; a
# type in a branch no build takes, nested or not (and a type in a nested branch a build
# takes is refused); a text, a character or a comment holding the mark of a
# namespace's end.
list(APPEND cases
  "InlineNamespacesOfTwoVersions|allowed|namespace orbalt::inline v1 {\nstruct Entry {\n}@\n}  // namespace orbalt::inline v1|namespace orbalt {\ninline namespace v2 {\nstruct Entry {\n}@\n}  // namespace v2\n}  // namespace orbalt"
  "HeadsInBranchesOfAnIf|allowed|namespace orbalt {\n#if defined(ORBALT_WIDE)\nvoid Fill(long size) {\n#else\nvoid Fill() {\n#endif\n}\nstruct Entry {\n}@\n}  // namespace orbalt|namespace orbalt {\n#ifdef ORBALT_EXPORTS\nclass Other : public Exported {\n#else\nclass Other {\n#endif\n}@\n}  // namespace orbalt"
  "TypesInBranchesNoBuildTakes|allowed|namespace orbalt {\n#if 0\nstruct Entry {\n}@\n#elif false\nstruct Entry {\n}@\n#endif\n}  // namespace orbalt|namespace orbalt {\nstruct Entry {\n}@\n}  // namespace orbalt"
  "TypesInBranchesThatJoinAFalseWithAnd|allowed|namespace orbalt {\n#if defined(Q_OS_WIN) && 0\nstruct Entry {\n}@\n#elif (defined(Q_OS_LINUX) && false)\nstruct Entry {\n}@\n#endif\n#ifdef Q_OS_MACOS\n#if 0 && defined(Q_OS_IOS)\nstruct Entry {\n}@\n#endif\n#endif\n}  // namespace orbalt|namespace orbalt {\nstruct Entry {\n}@\n}  // namespace orbalt"
  "NestedBranchBesideAPlainDefinition|refused|namespace orbalt {\n#ifdef Q_OS_WIN\n#else\n#ifdef Q_OS_LINUX\nstruct Entry {\n}@\n#endif\n#endif\n}  // namespace orbalt|namespace orbalt {\nstruct Entry {\n}@\n}  // namespace orbalt"
  "TypesInANestedBranchNoBuildTakes|allowed|namespace orbalt {\n#ifdef Q_OS_WIN\n#else\n#if defined(Q_OS_LINUX) && 0\nstruct Entry {\n}@\n#endif\n#endif\n#if 0\n#ifdef Q_OS_LINUX\nstruct Entry {\n}@\n#endif\n#endif\n}  // namespace orbalt|namespace orbalt {\nstruct Entry {\n}@\n}  // namespace orbalt"
  "NamespaceEndInATextOrAComment|allowed|namespace orbalt {\nconst char* closing = \"}  // namespace orbalt\"@\nstruct Entry {\n}@\n}  // namespace orbalt|namespace orbalt {\nconst char brace = '}'@  // namespace orbalt\n/* }  // namespace orbalt */\n// }  // namespace orbalt\nstruct Other {\n}@\n}  // namespace orbalt")

# Lines the compiler joins or reads as one: a condition, a line comment or a definition's
# head continued by a backslash at the line's end (also before a Windows line end), a comment
# spanning lines inside a condition, a type in a continued #define (a macro's text, no type).
list(APPEND cases
  "TypesInBranchesThatJoinAFalseWithAndOnContinuedLines|allowed|namespace orbalt {\n#if defined(Q_OS_WIN) && \\\n    0\nstruct Entry {\n}@\n#elif defined(Q_OS_LINUX) \\\n    && false\nstruct Entry {\n}@\n#endif\n}  // namespace orbalt|namespace orbalt {\nstruct Entry {\n}@\n}  // namespace orbalt"
  "AFalseJoinedWithAndOnALineContinuedBeforeAWindowsLineEnd|allowed|namespace orbalt {\r\n#if defined(Q_OS_WIN) && \\\r\n    0\r\nstruct Entry {\r\n}@\r\n#endif\r\n}  // namespace orbalt|namespace orbalt {\nstruct Entry {\n}@\n}  // namespace orbalt"
  "AConditionContinuedPastAZero|refused|namespace orbalt {\n#if 0 \\\n    + 1\nstruct Entry {\n}@\n#endif\n}  // namespace orbalt|namespace orbalt {\nstruct Entry {\n}@\n}  // namespace orbalt"
  "AFalseJoinedWithAndAfterACommentSpanningLines|allowed|namespace orbalt {\n#if defined(Q_OS_WIN) && /* kept for reference,\n    never built */ 0\nstruct Entry {\n}@\n#endif\n}  // namespace orbalt|namespace orbalt {\nstruct Entry {\n}@\n}  // namespace orbalt"
  "ALineCommentContinuedOverADefinition|allowed|namespace orbalt {\n// The entry of the old format: \\\nstruct Entry { int Size@ }@\n}  // namespace orbalt|namespace orbalt {\nstruct Entry {\n}@\n}  // namespace orbalt"
  "ATypeInAContinuedDefine|allowed|namespace orbalt {\n#define ORBALT_ENTRY \\\n    struct Entry { \\\n        int Size@ \\\n    }@\n}  // namespace orbalt|namespace orbalt {\nstruct Entry {\n}@\n}  // namespace orbalt")

# Each spelling: its name, the two files' extensions, and its text with NAME for the type's name.
set(spellings
  "NestedTemplateArgument|h|cpp|namespace orbalt {\ntemplate <typename T, typename A = std::vector<T>> class NAME {\n}@\n}  // namespace orbalt"
  "Alignas|h|cpp|namespace orbalt {\nstruct alignas(16) NAME {\n    float Values[4]@\n}@\n}  // namespace orbalt"
  "Attribute|h|cpp|namespace orbalt {\nstruct [[nodiscard]] NAME {\n}@\n}  // namespace orbalt"
  "ExportMacro|h|cpp|namespace orbalt {\nclass SOME_EXPORT NAME final : public Base {\n}@\n}  // namespace orbalt"
  "Indented|h|cpp|namespace orbalt {\n    namespace detail {\n        struct NAME {\n            int Size@\n        }@\n    }  // namespace detail\n}  // namespace orbalt"
  "BraceAfterComment|h|cpp|namespace orbalt {\nstruct NAME  // one entry of the list\n{\n}@\n}  // namespace orbalt"
  "TypedefOfUnnamedStruct|h|cpp|namespace orbalt {\ntypedef struct {\n    int Size@\n} NAME@\n}  // namespace orbalt"
  "CcAndHhFiles|hh|cc|namespace orbalt {\nstruct NAME {\n}@\n}  // namespace orbalt"
  "CxxAndHxxFiles|hxx|cxx|namespace orbalt {\nstruct NAME {\n}@\n}  // namespace orbalt"
  "IppFiles|ipp|ipp|namespace orbalt {\nstruct NAME {\n}@\n}  // namespace orbalt"
  "InlineNamespace|h|cpp|namespace orbalt::inline v1 {\nstruct NAME {\n}@\n}  // namespace orbalt::inline v1"
  "BracesPairedAcrossAnIf|h|cpp|namespace orbalt {\n#ifdef ORBALT_WIDE\n#if ORBALT_WIDE > 1\nvoid Fill(long long size) {\n#else\nvoid Fill(long size) {\n#endif\n#elif defined(ORBALT_NARROW)\nvoid Fill(short size) {\n#else\nvoid Fill() {\n#endif\n}\n#if 0\n}\n#endif\nstruct NAME {\n}@\n}  // namespace orbalt"
  "NamespaceEndInAText|h|cpp|namespace orbalt {\nconst char* closing = \"}  // namespace orbalt\"@\nstruct NAME {\n}@\n}  // namespace orbalt"
  "ExternC|h|cpp|extern \"C\" {\nstruct NAME {\n    int Size@\n}@\nvoid Take(struct NAME* entry)@\n}"
  "UsingAliasOfUnnamedStruct|h|cpp|namespace orbalt {\nusing NAME = struct {\n    int Size@\n}@\n}  // namespace orbalt"
  "TypedefOfEnumWithBase|h|cpp|namespace orbalt {\ntypedef enum : int {\n    First,\n    Second\n} NAME@\n}  // namespace orbalt"
  "AlignasOfAlignof|h|cpp|namespace orbalt {\nstruct alignas(alignof(double)) NAME {\n    char Bytes[8]@\n}@\n}  // namespace orbalt"
  "GnuAttribute|h|cpp|namespace orbalt {\nstruct __attribute__((packed, aligned(4))) NAME {\n    char Tag@\n}@\n}  // namespace orbalt"
  "ExportMacroWithArguments|h|cpp|namespace orbalt {\nclass ORBALT_EXPORT(core) NAME final : public Base {\n}@\n}  // namespace orbalt"
  "TppFiles|tpp|tpp|namespace orbalt {\nstruct NAME {\n}@\n}  // namespace orbalt"
  "InTheElseOfAnIfdef|h|cpp|namespace orbalt {\n#ifdef Q_OS_WIN\nstruct NAMEElsewhere {\n}@\n#else\nstruct NAME {\n}@\n#endif\n}  // namespace orbalt"
  "InAnElif|h|cpp|namespace orbalt {\n#if defined(Q_OS_WIN)\nvoid Fill(long size) {\n#elif defined(Q_OS_MACOS)\nvoid Fill(int size) {\n#elif defined(Q_OS_LINUX)\nstruct NAME {\n}@\nvoid Fill(short size) {\n#else\nvoid Fill() {\n#endif\n}\n}  // namespace orbalt"
  "InTheElseOfAnIfFalse|h|cpp|namespace orbalt {\n#if false\nstruct NAMEElsewhere {\n}@\n#else\nstruct NAME {\n}@\n#endif\n}  // namespace orbalt"
  "HeadInEachBranch|h|cpp|namespace orbalt {\n#ifdef Q_OS_WIN\nclass NAME : public WindowsBase {\n#else\nclass NAME {\n#endif\n}@\n}  // namespace orbalt"
  "InAnIfdefNestedInAnElse|h|cpp|namespace orbalt {\n#ifdef Q_OS_WIN\nstruct NAMEElsewhere {\n}@\n#else\n#ifdef Q_OS_LINUX\nstruct NAME {\n}@\n#endif\n#endif\n}  // namespace orbalt"
  "InTheFirstBranchOfAnIfNestedInAnElse|h|cpp|namespace orbalt {\n#ifdef Q_OS_WIN\nvoid Fill(long size) {\n#else\n#if defined(Q_OS_LINUX)\nstruct NAME {\n}@\nvoid Fill(short size) {\n#else\nvoid Fill() {\n#endif\n#endif\n}\n}  // namespace orbalt"
  "InAnElifNestedInAThreeBranchElse|h|cpp|namespace orbalt {\n#if defined(Q_OS_WIN)\nstruct NAMEOnWindows {\n}@\n#elif defined(Q_OS_MACOS)\nstruct NAMEOnMac {\n}@\n#else\n#if defined(Q_OS_FREEBSD)\nstruct NAMEOnBsd {\n}@\n#elif defined(Q_OS_LINUX)\nstruct NAME {\n}@\n#endif\n#endif\n}  // namespace orbalt"
  "TwoLevelsDeep|h|cpp|namespace orbalt {\n#ifdef Q_OS_WIN\n#else\n#ifdef Q_OS_UNIX\n#ifdef Q_OS_LINUX\n#else\n#if defined(Q_OS_FREEBSD)\n#elif defined(Q_OS_NETBSD)\nstruct NAME {\n}@\n#endif\n#endif\n#endif\n#endif\n}  // namespace orbalt"
  "InTheElseOfAnIfThatJoinsAFalse|h|cpp|namespace orbalt {\n#if defined(Q_OS_WIN) && 0\nstruct NAMEElsewhere {\n}@\n#else\nstruct NAME {\n}@\n#endif\n}  // namespace orbalt"
  "NameOnAContinuedLine|h|cpp|namespace orbalt {\nstruct \\\nNAME {\n}@\n}  // namespace orbalt"
  "InTheElseOfAnIfThatJoinsAFalseOnAContinuedLine|h|cpp|namespace orbalt {\n#if defined(Q_OS_WIN) && \\\n    0\nstruct NAMEElsewhere {\n}@\n#else\nstruct NAME {\n}@\n#endif\n}  // namespace orbalt")
foreach(spelling ${spellings})
  string(REPLACE "|" ";" fields "${spelling}")
  list(GET fields 0 name)
  list(GET fields 1 firstExtension)
  list(GET fields 2 secondExtension)
  list(GET fields 3 text)
  string(REPLACE "NAME" "Entry" entry "${text}")
  string(REPLACE "NAME" "Other" other "${text}")
  list(APPEND cases "${name}Twice|refused|${entry}|${entry}|${firstExtension}|${secondExtension}"
                    "${name}Distinct|allowed|${entry}|${other}|${firstExtension}|${secondExtension}")
endforeach()

set(failures "")
foreach(case ${cases})
  string(REPLACE "|" ";" fields "${case}")
  list(GET fields 0 name)
  list(GET fields 1 expected)
  list(GET fields 2 first)
  list(GET fields 3 second)
  set(firstExtension h)
  set(secondExtension cpp)
  list(LENGTH fields count)
  if(count GREATER 4)
    list(GET fields 4 firstExtension)
    list(GET fields 5 secondExtension)
  endif()
  string(REPLACE "\\n" "\n" first "${first}")
  string(REPLACE "\\n" "\n" second "${second}")
  string(REPLACE "@" ";" first "${first}")
  string(REPLACE "@" ";" second "${second}")

  set(tree "${WORK_DIR}/${name}")
  file(REMOVE_RECURSE "${tree}")
  file(WRITE "${tree}/a.${firstExtension}" "#pragma once\n${first}\n")
  file(WRITE "${tree}/b.${secondExtension}" "${second}\n")

  execute_process(COMMAND "${CMAKE_COMMAND}" "-DSOURCE_DIRS=${tree}" -P "${check}"
                  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(expected STREQUAL "refused")
    # Refused for the name defined twice, not for a file it could not read.
    if(result EQUAL 0 OR NOT output MATCHES "::Entry: defined in [^\n]*/a\\.[a-z]+ and in [^\n]*/b\\.[a-z]+")
      string(APPEND failures "  ${name}: not refused for Entry defined twice:\n${output}\n")
    endif()
  elseif(expected STREQUAL "unplaced")
    if(result EQUAL 0 OR NOT output MATCHES "cannot be placed")
      string(APPEND failures "  ${name}: not refused as unplaced:\n${output}\n")
    endif()
  elseif(NOT result EQUAL 0)
    string(APPEND failures "  ${name}: refused:\n${output}\n")
  endif()
endforeach()

if(failures)
  message(FATAL_ERROR "The one-definition check judged wrongly:\n${failures}")
endif()
