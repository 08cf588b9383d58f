# Fails when two files define a class, struct, union or enum of the same name in the same
# named namespace. The linker takes such types for one: their inline member functions (a
# vector's growth, say) become one symbol, and whichever copy it keeps then works on the
# other type's objects. Types in an anonymous namespace, nested types and types local to a
# function are each their own and are left aside.
#
# A file is read as the compiler reads it, whatever its layout: comments, strings and
# preprocessor lines are dropped, then every brace pair that is not a namespace's is folded
# into one mark, innermost first, so what is left is the namespace level alone. A definition
# there is a class key, any attributes or export macros, the name, a base list perhaps, and a
# body; "typedef struct {...} Name;" names its type too. Every namespace must still close with
# "}  // namespace <name>", which is how the sources mark it; a file whose braces do not pair
# that way fails, since its types could not be placed.
#
# Run as: cmake "-DSOURCE_DIRS=<repo>/src;<repo>/tests;<repo>/bench" [-DROOT=<repo>] -P OneDefinition.cmake

cmake_minimum_required(VERSION 3.25)

set(space "[ \t\n]")
set(identifier "[A-Za-z_][A-Za-z0-9_]*")
set(before "[^A-Za-z0-9_]")
# Comments, string literals and character literals, matched from left to right together so
# that a quote inside a comment or two slashes inside a string are taken for what they are.
set(literals
  "//[^\n]*|/\\*([^*]|\\*+[^*/])*\\*+/|\"([^\"\\\\\n]|\\\\.)*\"|'([^'\\\\\n]|\\\\.)*'")
# A directive with its continuation lines.
set(directive "\n[ \t]*#([^\n\\\\]|\\\\.)*")
# What stands between the class key and the name: alignas(...), [[...]] or an export macro.
set(attribute
  "${space}+alignas${space}*\\([^()]*\\)|${space}+\\[\\[[^]]*\\]\\]|${space}+[A-Z_][A-Z0-9_]*")
# A definition at the namespace level once bodies are folded into "@" (semicolons are "~"); a
# specialisation ("hash<X> @") or a member defined outside its class ("Outer::Inner @") is not
# a new name and does not match. The regular expressions take ten groups at most, so each
# pattern has as few as it needs: the name is the third group.
set(definition
  "${before}(enum${space}+class|enum${space}+struct|enum|class|struct|union)(${attribute})*${space}+(${identifier})${space}*(:[^:~@`{}][^~@`{}]*|:)?@")
# The tag, if any, is the second group and the name the third.
set(typedef "${before}typedef${space}+(class|struct|union|enum)(${space}+${identifier})?${space}*@${space}*(${identifier})")
set(token "`ns [^`]*`|`end`|[{}]|${typedef}|${definition}")

set(failures "")
foreach(folder ${SOURCE_DIRS})
  file(GLOB_RECURSE sources
    "${folder}/*.h" "${folder}/*.hh" "${folder}/*.hpp" "${folder}/*.hxx" "${folder}/*.inl"
    "${folder}/*.cpp" "${folder}/*.cc" "${folder}/*.cxx")
  foreach(source ${sources})
    set(shown "${source}")
    if(DEFINED ROOT)
      file(RELATIVE_PATH shown "${ROOT}" "${source}")
    endif()
    file(READ "${source}" text)
    set(text "\n${text}")

    # Raw strings first: their end can only be found by their delimiter, which a pattern
    # cannot repeat.
    set(rest "${text}")
    set(text "")
    while(rest MATCHES "${before}R\"([^()\\\\ \t\n\"]*)\\(")
      set(opening "${CMAKE_MATCH_0}")
      set(ending ")${CMAKE_MATCH_1}\"")
      string(FIND "${rest}" "${opening}" start)
      string(LENGTH "${opening}" length)
      math(EXPR start "${start} + ${length}")
      string(SUBSTRING "${rest}" 0 ${start} head)
      string(SUBSTRING "${rest}" ${start} -1 rest)
      string(FIND "${rest}" "${ending}" stop)
      if(stop EQUAL -1)
        set(rest "")
      else()
        string(LENGTH "${ending}" length)
        math(EXPR stop "${stop} + ${length}")
        string(SUBSTRING "${rest}" ${stop} -1 rest)
      endif()
      string(APPEND text "${head}\"")
    endwhile()
    string(APPEND text "${rest}")

    string(REGEX REPLACE "}[ \t]*//[ \t]*namespace[^\n]*" "`end`" text "${text}")
    string(REGEX REPLACE "([0-9])'([0-9A-Fa-f])" "\\1\\2" text "${text}")
    string(REGEX REPLACE "${literals}" " " text "${text}")
    string(REGEX REPLACE "${directive}" "\n" text "${text}")
    # A semicolon would split the text into list items.
    string(REPLACE ";" "~" text "${text}")
    string(REGEX REPLACE "(${before})final(${space}*[:{])" "\\1\\2" text "${text}")
    string(REGEX REPLACE "(${before})namespace${space}+([A-Za-z0-9_:]*)${space}*{"
                         "\\1`ns \\2` " text "${text}")
    while(text MATCHES "{[^{}]*}")
      string(REGEX REPLACE "{[^{}]*}" "@" text "${text}")
    endwhile()

    string(REGEX MATCHALL "${token}" tokens "${text}")
    set(stack "")
    foreach(found ${tokens})
      if(found MATCHES "^`ns ([^`]*)`$")
        set(name "${CMAKE_MATCH_1}")
        if(name STREQUAL "")
          set(name "(anonymous)")
        endif()
        list(APPEND stack "${name}")
        continue()
      elseif(found STREQUAL "`end`")
        list(LENGTH stack depth)
        if(depth EQUAL 0)
          string(APPEND failures "  ${shown}: a namespace closes that was never opened\n")
          break()
        endif()
        list(POP_BACK stack)
        continue()
      elseif(found STREQUAL "}")
        string(APPEND failures
          "  ${shown}: a namespace is not closed by \"}  // namespace <name>\", so its types cannot be placed\n")
        break()
      elseif(found STREQUAL "{")
        string(APPEND failures "  ${shown}: a brace is never closed, so its types cannot be placed\n")
        break()
      endif()

      if("(anonymous)" IN_LIST stack)
        continue()
      endif()
      if(found MATCHES "^${typedef}$")
        string(STRIP "${CMAKE_MATCH_2}" tag)
        set(types ${tag} ${CMAKE_MATCH_3})
      else()
        string(REGEX MATCH "^${definition}$" found "${found}")
        set(types ${CMAKE_MATCH_3})
      endif()
      list(JOIN stack "::" scope)
      foreach(type ${types})
        set(qualified "${scope}::${type}")
        string(MAKE_C_IDENTIFIER "${qualified}" key)
        if(DEFINED seen_${key})
          if(NOT seen_${key} STREQUAL shown)
            string(APPEND failures "  ${qualified}: defined in ${seen_${key}} and in ${shown}\n")
          endif()
        else()
          set(seen_${key} "${shown}")
        endif()
      endforeach()
    endforeach()
    list(LENGTH stack depth)
    if(NOT depth EQUAL 0)
      string(APPEND failures
        "  ${shown}: a namespace is not closed by \"}  // namespace <name>\", so its types cannot be placed\n")
    endif()
  endforeach()
endforeach()

if(failures)
  message(FATAL_ERROR "Types of one name defined twice in one namespace:\n${failures}")
endif()
