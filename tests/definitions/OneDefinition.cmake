# Fails when two files define a class, struct, union or enum of the same name in the same
# named namespace. The linker takes such types for one: their inline member functions (a
# vector's growth, say) become one symbol, and whichever copy it keeps then works on the
# other type's objects. Types in an anonymous namespace, nested types and types local to a
# function are each their own and are left aside.
#
# A file is read as the compiler reads it, whatever its layout: continued lines are joined,
# strings, comments and preprocessor lines are dropped, and the file is read as often as it
# takes to read every branch of every #if, nested or not (a type defined in any branch counts;
# braces need pair only within each read), leaving out the branches no build takes ("#if 0",
# "#if false", "#if defined(X) && 0"). Then every brace pair that is not a namespace's or a
# linkage block's (extern "C" { }) is folded into one mark, innermost first, and so is every
# pair of parentheses, so what is left is the namespace level alone. A definition there is a
# class key, any attributes (alignas(...), [[...]], __attribute__((...))) or export macros
# (with arguments or without), the name, a base list perhaps, and a body; "typedef struct
# {...} Name;" and "using Name = struct {...};" name their type too. Every namespace must
# still close with "}  // namespace <name>", which is how the sources mark it; a file whose
# braces do not pair that way fails, since its types could not be placed.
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
# A conditional directive: its kind is the first group, the rest of its line the second.
set(conditional "\n[ \t]*#[ \t]*(ifdef|ifndef|if|elifdef|elifndef|elif|else|endif)([^A-Za-z0-9_\n]([^\n\\\\]|\\\\.)*)?")
# What stands between the class key and the name once parentheses are folded into "%":
# alignas(...), __attribute__((...)), __declspec(...), [[...]] or an export macro, with its
# arguments or without. It has no group, so that the definition's groups keep their places.
set(attribute
  "${space}+alignas${space}*%|${space}+__attribute__${space}*%|${space}+__declspec${space}*%|${space}+\\[\\[[^]]*\\]\\]|${space}+[A-Z_][A-Z0-9_]*${space}*%|${space}+[A-Z_][A-Z0-9_]*")
# A definition at the namespace level once bodies are folded into "@" (semicolons are "~"); a
# specialisation ("hash<X> @") or a member defined outside its class ("Outer::Inner @") is not
# a new name and does not match. The regular expressions take ten groups at most, so each
# pattern has as few as it needs: the name is the third group.
set(definition
  "${before}(enum${space}+class|enum${space}+struct|enum|class|struct|union)(${attribute})*${space}+(${identifier})${space}*(:[^:~@`{}][^~@`{}]*|:)?@")
# "typedef struct Tag {...} Name;" and "using Name = struct Tag {...};" (the tag and an enum's
# base optional) are rewritten as a definition of each name before the text is read.
set(base "(:[^:~@`{}][^~@`{}]*)?")
set(typedef
  "(${before})typedef${space}+(class|struct|union|enum)((${space}+${identifier})?)${space}*${base}@${space}*(${identifier})")
set(alias
  "(${before})using${space}+(${identifier})${space}*=${space}*(class|struct|union|enum)((${space}+${identifier})?)${space}*${base}@")
set(token "`ns [^`]*`|`end`|`extern`|[{}]|${definition}")

# The letter of a branch that an #if, #elif or #else with this condition opens: d for a branch
# no build takes, e for an #else, l otherwise. No build takes "0" or "false", nor a condition
# that joins one of them with && (and has no ||): "#if defined(X) && 0".
function(orbalt_branch_letter out kind condition)
  string(REGEX REPLACE "[ \t]" "" condition "${condition}")
  set(never "\\(*(0|false)\\)*")
  if(kind STREQUAL "else")
    set(${out} e PARENT_SCOPE)
  elseif(kind MATCHES "^(if|elif)$" AND (condition MATCHES "^${never}$"
         OR (NOT condition MATCHES "\\|\\|" AND condition MATCHES "(^|&&)${never}(&&|$)")))
    set(${out} d PARENT_SCOPE)
  else()
    set(${out} l PARENT_SCOPE)
  endif()
endfunction()

# What follows the first occurrence of line in rest.
function(orbalt_skip_line out rest line)
  string(FIND "${rest}" "${line}" start)
  string(LENGTH "${line}" length)
  math(EXPR start "${start} + ${length}")
  string(SUBSTRING "${rest}" ${start} -1 rest)
  set(${out} "${rest}" PARENT_SCOPE)
endfunction()

# The branch that read number `read` keeps of an #if of this shape: the read-th, or the last
# where it has fewer, and the next one that a build can take (else the one before) where
# that one is dead.
function(orbalt_kept_branch out shape read)
  string(LENGTH "${shape}" count)
  math(EXPR last "${count} - 1")
  set(branch ${read})
  if(branch GREATER last)
    set(branch ${last})
  endif()
  foreach(candidate RANGE ${branch} ${last})
    string(SUBSTRING "${shape}" ${candidate} 1 letter)
    if(NOT letter STREQUAL "d")
      set(${out} ${candidate} PARENT_SCOPE)
      return()
    endif()
  endforeach()
  while(branch GREATER 0)
    math(EXPR branch "${branch} - 1")
    string(SUBSTRING "${shape}" ${branch} 1 letter)
    if(NOT letter STREQUAL "d")
      break()
    endif()
  endwhile()
  set(${out} ${branch} PARENT_SCOPE)
endfunction()

# The text with only the branch of each #if that `choices` keeps (one branch number per #if,
# in the order they open, joined by "."); every directive's line becomes a line break.
function(orbalt_keep_branches out text choices)
  string(REPLACE "." ";" choices "${choices}")
  set(rest "${text}")
  set(kept "")
  set(group 0)
  # One entry per open #if: the branch kept, the branch now read, and 1 where they are one.
  set(chosen "")
  set(index "")
  set(taken "")
  while(rest MATCHES "${conditional}")
    set(line "${CMAKE_MATCH_0}")
    set(kind "${CMAKE_MATCH_1}")
    string(FIND "${rest}" "${line}" start)
    if(NOT taken MATCHES "0")
      string(SUBSTRING "${rest}" 0 ${start} head)
      string(APPEND kept "${head}")
    endif()
    string(APPEND kept "\n")
    string(LENGTH "${line}" length)
    math(EXPR start "${start} + ${length}")
    string(SUBSTRING "${rest}" ${start} -1 rest)
    if(kind MATCHES "^if")
      list(GET choices ${group} branch)
      math(EXPR group "${group} + 1")
      list(APPEND chosen ${branch})
      list(APPEND index 0)
      if(branch EQUAL 0)
        list(APPEND taken 1)
      else()
        list(APPEND taken 0)
      endif()
    elseif(index STREQUAL "")
      # An #else or #endif without its #if, which the compiler refuses anyway.
    elseif(kind STREQUAL "endif")
      list(POP_BACK chosen)
      list(POP_BACK index)
      list(POP_BACK taken)
    else()
      list(POP_BACK index branch)
      math(EXPR branch "${branch} + 1")
      list(APPEND index ${branch})
      list(POP_BACK taken)
      list(GET chosen -1 kept_branch)
      if(branch EQUAL kept_branch)
        list(APPEND taken 1)
      else()
        list(APPEND taken 0)
      endif()
    endif()
  endwhile()
  if(NOT taken MATCHES "0")
    string(APPEND kept "${rest}")
  endif()
  set(${out} "${kept}" PARENT_SCOPE)
endfunction()

set(failures "")
foreach(folder ${SOURCE_DIRS})
  file(GLOB_RECURSE sources
    "${folder}/*.h" "${folder}/*.hh" "${folder}/*.hpp" "${folder}/*.hxx" "${folder}/*.inl" "${folder}/*.ipp"
    "${folder}/*.tpp" "${folder}/*.txx" "${folder}/*.tcc"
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

    # A line may end in "\r\n". A backslash at a line's end joins the next line to it, before
    # anything else is read (as the compiler joins them, a raw string's text aside): a
    # condition, a line comment or a directive goes on over it, and a name may stand split.
    string(REPLACE "\r\n" "\n" text "${text}")
    string(REGEX REPLACE "\\\\[ \t]*\n" "" text "${text}")

    # A mark ends before a quote or a star, so that a text or a block comment holding
    # "}  // namespace x" stays whole, to be dropped below.
    string(REGEX REPLACE "}[ \t]*//[ \t]*namespace[^\n\"*]*" "`end`" text "${text}")
    string(REGEX REPLACE "([0-9])'([0-9A-Fa-f])" "\\1\\2" text "${text}")
    string(REGEX REPLACE "${literals}" " " text "${text}")
    # A semicolon would split the text into list items.
    string(REPLACE ";" "~" text "${text}")

    # Braces may pair only within one branch of an #if (a function's head in each, its body
    # after them), yet a type may be defined in any branch, the one a build on this system
    # takes perhaps being the last. So the file is read once per branch: read k keeps the k-th
    # branch of every #if (its last where it has fewer; an #if without #else has an empty one
    # last), passing over a branch that no build takes ("#if 0", "#if false"), and a branch of
    # a nested #if that these reads miss gets a read of its own (below). First each #if gets
    # its shape, one letter per branch in the order they open: l (read), d (dead), e (the
    # #else).
    set(shapes "")
    # For each #if, the #if it stands in (-1 for none) and the branch of that one it is in.
    set(parents "")
    set(parent_branches "")
    set(reads 1)
    if(text MATCHES "\n[ \t]*#[ \t]*if")
      set(rest "${text}")
      set(open "")
      while(rest MATCHES "${conditional}")
        set(kind "${CMAKE_MATCH_1}")
        orbalt_branch_letter(letter "${kind}" "${CMAKE_MATCH_2}")
        orbalt_skip_line(rest "${rest}" "${CMAKE_MATCH_0}")
        if(kind MATCHES "^if")
          if(open STREQUAL "")
            list(APPEND parents -1)
            list(APPEND parent_branches 0)
          else()
            list(GET open -1 parent)
            list(GET shapes ${parent} parent_shape)
            string(LENGTH "${parent_shape}" parent_branch)
            math(EXPR parent_branch "${parent_branch} - 1")
            list(APPEND parents ${parent})
            list(APPEND parent_branches ${parent_branch})
          endif()
          list(LENGTH shapes group)
          list(APPEND shapes ${letter})
          list(APPEND open ${group})
        elseif(open STREQUAL "")
          # An #else or #endif without its #if, which the compiler refuses anyway.
        else()
          list(GET open -1 group)
          list(GET shapes ${group} shape)
          if(kind STREQUAL "endif")
            list(POP_BACK open)
            if(NOT shape MATCHES "e$")
              string(APPEND shape l)
            endif()
            string(LENGTH "${shape}" length)
            if(length GREATER reads)
              set(reads ${length})
            endif()
          else()
            string(APPEND shape ${letter})
          endif()
          list(REMOVE_AT shapes ${group})
          list(INSERT shapes ${group} ${shape})
        endif()
      endwhile()
    endif()

    # The reads, each the branch it keeps of every #if. Read k keeps the k-th branch of each
    # (orbalt_kept_branch), so that the like branches of a file's #ifs are read together.
    # A branch of an #if nested in another is read only where its parent keeps the branch it
    # stands in, which read k need not do: every branch no read reaches so gets a read of its
    # own, which keeps it, the branches of the #ifs around it that hold it, and the
    # branch of that number of every other #if.
    set(choice_lists "")
    if(NOT shapes STREQUAL "")
      list(LENGTH shapes groups)
      math(EXPR last_group "${groups} - 1")
      math(EXPR last "${reads} - 1")
      foreach(read RANGE ${last})
        set(choices "")
        foreach(group RANGE ${last_group})
          list(GET shapes ${group} shape)
          orbalt_kept_branch(branch "${shape}" ${read})
          list(APPEND choices ${branch})
        endforeach()
        list(JOIN choices "." choices)
        list(APPEND choice_lists "${choices}")
      endforeach()
      foreach(group RANGE ${last_group})
        list(GET parents ${group} parent)
        if(parent EQUAL -1)
          continue()
        endif()
        # The branches that hold this #if, outermost last; none where one is dead.
        set(path "")
        set(inner ${group})
        set(live TRUE)
        while(NOT inner EQUAL -1)
          list(GET parents ${inner} outer)
          if(outer EQUAL -1)
            break()
          endif()
          list(GET parent_branches ${inner} holding)
          list(GET shapes ${outer} outer_shape)
          string(SUBSTRING "${outer_shape}" ${holding} 1 letter)
          if(letter STREQUAL "d")
            set(live FALSE)
            break()
          endif()
          list(APPEND path "${outer}=${holding}")
          set(inner ${outer})
        endwhile()
        if(NOT live)
          continue()
        endif()
        list(GET shapes ${group} shape)
        string(LENGTH "${shape}" count)
        math(EXPR last_branch "${count} - 1")
        foreach(branch RANGE ${last_branch})
          string(SUBSTRING "${shape}" ${branch} 1 letter)
          if(letter STREQUAL "d")
            continue()
          endif()
          set(wanted "${path}")
          list(APPEND wanted "${group}=${branch}")
          set(reached FALSE)
          foreach(choices ${choice_lists})
            string(REPLACE "." ";" choices "${choices}")
            set(reached TRUE)
            foreach(pair ${wanted})
              string(REPLACE "=" ";" pair "${pair}")
              list(GET pair 0 at)
              list(GET pair 1 kept)
              list(GET choices ${at} held)
              if(NOT held EQUAL kept)
                set(reached FALSE)
                break()
              endif()
            endforeach()
            if(reached)
              break()
            endif()
          endforeach()
          if(reached)
            continue()
          endif()
          set(choices "")
          foreach(other RANGE ${last_group})
            list(GET shapes ${other} other_shape)
            orbalt_kept_branch(kept "${other_shape}" ${branch})
            list(APPEND choices ${kept})
          endforeach()
          foreach(pair ${wanted})
            string(REPLACE "=" ";" pair "${pair}")
            list(GET pair 0 at)
            list(GET pair 1 kept)
            list(REMOVE_AT choices ${at})
            list(INSERT choices ${at} ${kept})
          endforeach()
          list(JOIN choices "." choices)
          list(APPEND choice_lists "${choices}")
        endforeach()
      endforeach()
    else()
      set(choice_lists "whole")
    endif()

    set(whole "${text}")
    set(placed TRUE)
    foreach(choices ${choice_lists})
      if(NOT shapes STREQUAL "")
        orbalt_keep_branches(text "${whole}" "${choices}")
      endif()
      string(REGEX REPLACE "${directive}" "\n" text "${text}")

      string(REGEX REPLACE "(${before})final(${space}*[:{])" "\\1\\2" text "${text}")
      # "namespace a::inline b {" opens a::b.
      string(REGEX REPLACE "(${before})namespace(${space}[A-Za-z0-9_: \t\n]*)?{" "\\1`ns \\2` " text "${text}")
      # A linkage block ('extern "C" {', its text gone) holds what it would hold outside it.
      string(REGEX REPLACE "(${before})extern${space}*{" "\\1`extern` " text "${text}")
      while(text MATCHES "{[^{}]*}")
        string(REGEX REPLACE "{[^{}]*}" "@" text "${text}")
      endwhile()
      while(text MATCHES "\\([^()]*\\)")
        string(REGEX REPLACE "\\([^()]*\\)" "%" text "${text}")
      endwhile()
      string(REGEX REPLACE "${typedef}" "\\1\\2\\3 @ \\2 \\6 @" text "${text}")
      string(REGEX REPLACE "${alias}" "\\1\\3\\4 @ \\3 \\2 @" text "${text}")

      string(REGEX MATCHALL "${token}" tokens "${text}")
      set(stack "")
      foreach(found ${tokens})
        if(found MATCHES "^`ns ([^`]*)`$")
          string(REGEX REPLACE "(^|::|${space})inline${space}" "\\1" name "${CMAKE_MATCH_1}")
          string(REGEX REPLACE "${space}" "" name "${name}")
          if(name STREQUAL "")
            set(name "(anonymous)")
          endif()
          list(APPEND stack "${name}")
          continue()
        elseif(found STREQUAL "`extern`")
          list(APPEND stack "(extern)")
          continue()
        elseif(found STREQUAL "`end`")
          list(LENGTH stack depth)
          if(depth EQUAL 0)
            string(APPEND failures "  ${shown}: a namespace closes that was never opened\n")
            set(placed FALSE)
            break()
          endif()
          list(POP_BACK stack)
          continue()
        elseif(found STREQUAL "}" AND stack MATCHES "\\(extern\\)$")
          list(POP_BACK stack)
          continue()
        elseif(found STREQUAL "}")
          string(APPEND failures
            "  ${shown}: a namespace is not closed by \"}  // namespace <name>\", so its types cannot be placed\n")
          set(placed FALSE)
          break()
        elseif(found STREQUAL "{")
          string(APPEND failures "  ${shown}: a brace is never closed, so its types cannot be placed\n")
          set(placed FALSE)
          break()
        endif()

        if("(anonymous)" IN_LIST stack)
          continue()
        endif()
        string(REGEX MATCH "^${definition}$" found "${found}")
        set(types ${CMAKE_MATCH_3})
        set(scopes ${stack})
        list(REMOVE_ITEM scopes "(extern)")
        list(JOIN scopes "::" scope)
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
      if(placed AND NOT depth EQUAL 0)
        set(placed FALSE)
        string(APPEND failures
          "  ${shown}: a namespace is not closed by \"}  // namespace <name>\", so its types cannot be placed\n")
      endif()
      if(NOT placed)
        break()
      endif()
    endforeach()
  endforeach()
endforeach()

if(failures)
  message(FATAL_ERROR "Types of one name defined twice in one namespace:\n${failures}")
endif()
