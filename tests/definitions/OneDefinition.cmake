# Fails when two files define a class, struct, union or enum of the same name in the same
# named namespace. The linker takes such types for one: their inline member functions (a
# vector's growth, say) become one symbol, and whichever copy it keeps then works on the
# other type's objects. Types in an anonymous namespace, nested types and types local to a
# function are each their own and are left aside.
#
# The sources are read as they are formatted: a namespace-scope definition starts at the
# first column, and every namespace is closed by "}  // namespace <name>". A file whose
# namespaces do not close that way fails too, since its types could not be placed.
#
# Run as: cmake "-DSOURCE_DIRS=<repo>/src;<repo>/tests;<repo>/bench" [-DROOT=<repo>] -P OneDefinition.cmake

cmake_minimum_required(VERSION 3.25)

set(opening "^namespace ([A-Za-z_][A-Za-z0-9_:]*)? ?\\{")
set(closing "^\\}  // namespace")
# A definition, not a declaration: the name is followed by nothing, a base list or a body.
# "template <...>" on the same line and "final" are allowed; a specialisation ("hash<X>")
# is not a new name and does not match.
set(definition
  "^(template <[^>]*> )?(class|struct|union|enum class|enum struct|enum) ([A-Za-z_][A-Za-z0-9_]*)( final)?( *:([^:;][^;]*)?| *\\{.*)?$")

set(failures "")
foreach(folder ${SOURCE_DIRS})
  file(GLOB_RECURSE sources "${folder}/*.h" "${folder}/*.hpp" "${folder}/*.inl" "${folder}/*.cpp")
  foreach(source ${sources})
    set(shown "${source}")
    if(DEFINED ROOT)
      file(RELATIVE_PATH shown "${ROOT}" "${source}")
    endif()
    # The lines that open or close a namespace or begin a definition at the first column (a
    # semicolon splits a line into list items; the patterns only need what comes before it).
    file(STRINGS "${source}" lines
      REGEX "^(namespace [^;]*\\{|\\}  // namespace|template <|class |struct |union |enum )")
    set(stack "")
    foreach(line ${lines})
      if(line MATCHES "${opening}")
        set(name "${CMAKE_MATCH_1}")
        if(name STREQUAL "")
          set(name "(anonymous)")
        endif()
        list(APPEND stack "${name}")
      elseif(line MATCHES "${closing}")
        list(LENGTH stack depth)
        if(depth EQUAL 0)
          string(APPEND failures "  ${shown}: a namespace closes that was never opened\n")
          break()
        endif()
        list(POP_BACK stack)
      elseif(line MATCHES "${definition}")
        set(type "${CMAKE_MATCH_3}")
        if("(anonymous)" IN_LIST stack)
          continue()
        endif()
        list(JOIN stack "::" scope)
        set(qualified "${scope}::${type}")
        string(MAKE_C_IDENTIFIER "${qualified}" key)
        if(DEFINED seen_${key})
          if(NOT seen_${key} STREQUAL shown)
            string(APPEND failures "  ${qualified}: defined in ${seen_${key}} and in ${shown}\n")
          endif()
        else()
          set(seen_${key} "${shown}")
        endif()
      endif()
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
