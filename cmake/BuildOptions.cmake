# Options that change how the program is built, never what it does.

# Sanitizer builds, for CI and for hunting faults: ORBALT_SANITIZE=address;undefined, or
# thread. Every target is instrumented; undefined behaviour stops the program, so that a
# test run fails on it instead of printing and going on.
set(ORBALT_SANITIZE "" CACHE STRING "Sanitizers to build with (address;undefined, or thread)")
if(ORBALT_SANITIZE)
  list(JOIN ORBALT_SANITIZE "," orbalt_sanitizers)
  add_compile_options(-fsanitize=${orbalt_sanitizers} -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${orbalt_sanitizers})
  if("undefined" IN_LIST ORBALT_SANITIZE)
    add_compile_options(-fno-sanitize-recover=undefined)
  endif()
endif()

# Precompiled headers: the standard library, the date library and Google Test are read
# once per target instead of once per file, which roughly halves a fresh build. A compiler
# launcher (ccache) caches whole files instead and would refuse files built on a
# precompiled header, so the default follows it.
if(CMAKE_CXX_COMPILER_LAUNCHER)
  set(orbalt_precompile_default OFF)
else()
  set(orbalt_precompile_default ON)
endif()
option(ORBALT_PRECOMPILE_HEADERS "Precompile the heavy headers of the engine and the tests"
       ${orbalt_precompile_default})

# What the engine's files read: the standard headers of its interfaces and the date library.
set(ORBALT_ENGINE_PRECOMPILED_HEADERS
  <algorithm> <array> <cmath> <exception> <functional> <future> <map> <memory> <optional>
  <span> <stop_token> <string> <string_view> <unordered_map> <utility> <vector>
  <date/date.h>)
# The same and Google Test, for every test program.
set(ORBALT_TEST_PRECOMPILED_HEADERS ${ORBALT_ENGINE_PRECOMPILED_HEADERS} <gtest/gtest.h>)

# Gives an engine target the precompiled headers above, when they are on: its own, or those
# of the engine's first library (see orbalt_precompile_layer_headers).
function(orbalt_engine_precompiled_headers target)
  if(ORBALT_PRECOMPILE_HEADERS)
    set_property(GLOBAL APPEND PROPERTY ORBALT_ENGINE_PRECOMPILING ${target})
  endif()
endfunction()

# What a build leaves on disk. A sanitizer build with line tables runs to gigabytes, most of
# it object files, and CI machines may have little room, so with GNU's tools:
#  - the static libraries are thin archives: each lists the object files it is made of
#    instead of holding a copy of them, so the build keeps every object once (the libraries
#    are only ever linked from this build folder);
#  - debug sections are compressed in objects and programs (gdb and the sanitizers' reports
#    read them as they are);
#  - the programs' relative relocations are packed (a sanitizer build's checks each carry
#    their source location by address, a third of a test program's size unpacked);
#  - the compiler hands its assembly to the assembler through a pipe, not a temporary file.
option(ORBALT_COMPACT_BUILD "Thin archives, packed relocations, compressed debug sections"
       ON)
if(ORBALT_COMPACT_BUILD AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  execute_process(COMMAND ${CMAKE_AR} --version OUTPUT_VARIABLE orbalt_ar_version ERROR_QUIET)
  if(orbalt_ar_version MATCHES "GNU ar")
    foreach(language C CXX)
      set(CMAKE_${language}_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <LINK_FLAGS> <OBJECTS>")
      set(CMAKE_${language}_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <LINK_FLAGS> <OBJECTS>")
    endforeach()
  endif()
  add_compile_options(-pipe -gz)
  add_link_options(-gz)
  include(CheckLinkerFlag)
  check_linker_flag(CXX "-Wl,-z,pack-relative-relocs" orbalt_packs_relocations)
  if(orbalt_packs_relocations)
    add_link_options(-Wl,-z,pack-relative-relocs)
  endif()
endif()
