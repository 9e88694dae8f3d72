# Checks that each floor writes only its own state and the state of the
# floors below it: a write to a field declared in a higher floor's state
# header (*_state.h) from a lower floor's file is a fault. A write is an
# assignment (=), a compound assignment (+=, -=, *=, /=, %=, &=, |=, ^=,
# <<=, >>=) or an increment or decrement (++, --, before or after), to the
# field or to an element of it, through the shared state (gl.name, L.name,
# gameLibWork.name) or a state object it holds (gl.fs().name, gl.ss().name,
# gl.bs().name: the field's, the scripts' and the battle's); and a call of
# a state header's member function that is not const (gl.clear()), which
# writes that header's floor's state.
#
# The fields are read from the state headers: every indented member line of
# a state header's structs ("int16_t btl_pha = 0;", "std::array<...> x{};").
# The floors are read from the design note of the top floor, as the
# include-graph check reads them.
#
# Run as: cmake -DSRC=<folder holding core/, render/, ...> [-DORDER=<file>] -P state_writes.cmake
# Each fault is reported as "state-writes: FILE:LINE writes NAME, the state
# of FLOOR" and the run fails; the last line gives the count.
cmake_minimum_required(VERSION 3.25)

if(NOT SRC)
  message(FATAL_ERROR "state-writes: pass -DSRC=<source folder>")
endif()
get_filename_component(SRC "${SRC}" ABSOLUTE)
if(NOT ORDER)
  set(ORDER "${SRC}/game/flow.h")
endif()

# ---- the written order
set(order_check "state-writes")
include("${CMAKE_CURRENT_LIST_DIR}/floor_order.cmake")

# ---- the fields of every state header, by owning floor
file(GLOB_RECURSE state_headers RELATIVE "${SRC}" "${SRC}/*_state.h")
set(field_count 0)
foreach(h IN LISTS state_headers)
  string(REGEX MATCH "^[^/]+" folder "${h}")
  if(NOT DEFINED rank_${folder})
    continue()
  endif()
  floor_file_lines(lines "${SRC}/${h}")
  foreach(line IN LISTS lines)
    if(line MATCHES "^[ \t]*//" OR line MATCHES "^[ \t]*(static|using|inline|constexpr|friend|return|typedef)[ \t]")
      continue()
    endif()
    string(REGEX REPLACE "//.*$" "" line "${line}")
    if(line MATCHES "\\(")  # a function, not a field
      # A member function that may change the state ("void clear() {",
      # not const): a lower floor's call of it writes up the floors too.
      if(NOT line MATCHES "\\)[ \t]*const" AND
         line MATCHES "^[ \t]+[A-Za-z_][A-Za-z0-9_:<>]*[ \t*&]+([A-Za-z_][A-Za-z0-9_]*)[ \t]*\\([^)]*\\)[ \t]*(\\{.*)?$")
        if(NOT DEFINED method_owner_${CMAKE_MATCH_1})
          set(method_owner_${CMAKE_MATCH_1} "${folder}")
        endif()
      endif()
      continue()
    endif()
    # A member: indented, a type, then the name before its initialiser or end.
    # Further names of the line follow a comma outside the type
    # ("int32_t a = 0, b = -1;").
    # (";" reads as "," here: floor_file_lines.)
    if(line MATCHES "^[ \t]+[A-Za-z_][A-Za-z0-9_:<>, \t*&]*[ \t*&>]([A-Za-z_][A-Za-z0-9_]*)[ \t]*((=[^=]|\\{|,).*)$")
      set(names "${CMAKE_MATCH_1}")
      set(tail "${CMAKE_MATCH_2}")
      while(tail MATCHES ",[ \t]*([A-Za-z_][A-Za-z0-9_]*)[ \t]*((=[^=]|\\{|@|,).*)$")
        list(APPEND names "${CMAKE_MATCH_1}")
        set(tail "${CMAKE_MATCH_2}")
      endwhile()
      foreach(name IN LISTS names)
        if(NOT DEFINED owner_${name})
          set(owner_${name} "${folder}")
          math(EXPR field_count "${field_count} + 1")
        endif()
      endforeach()
    endif()
  endforeach()
endforeach()

set(faults 0)
macro(fault text)
  message("state-writes: ${text}")
  math(EXPR faults "${faults} + 1")
endmacro()

# ---- every write through the shared state, checked against the owners
set(op "(\\+\\+|--|<<=|>>=|[-+*/%&|^]=|=[^=])")
# (after the subscripts are dropped, "gl.bs().x" reads "gl.bs.x")
set(lhs "(gl|L|gameLibWork)\\.(fs\\.|ss\\.|bs\\.)?([A-Za-z_][A-Za-z0-9_]*)")
file(GLOB_RECURSE files RELATIVE "${SRC}" "${SRC}/*.h" "${SRC}/*.cpp")
list(SORT files)
foreach(file IN LISTS files)
  string(REGEX MATCH "^[^/]+" folder "${file}")
  if(NOT DEFINED rank_${folder})
    continue()
  endif()
  file(READ "${SRC}/${file}" text)
  if(NOT text MATCHES "(gl|L|gameLibWork)\\.")
    continue()
  endif()
  floor_file_lines(lines "${SRC}/${file}")
  set(line_no 0)
  foreach(line IN LISTS lines)
    math(EXPR line_no "${line_no} + 1")
    if(NOT line MATCHES "(gl|L|gameLibWork)\\.")
      continue()
    endif()
    string(REGEX REPLACE "//.*$" "" line "${line}")
    # A call of a state header's member function that changes the state.
    set(rest "${line}")
    while(rest MATCHES "(gl|L|gameLibWork)\\.(fs\\(\\)\\.|ss\\(\\)\\.|bs\\(\\)\\.)?([A-Za-z_][A-Za-z0-9_]*)[ \t]*\\((.*)$")
      set(name "${CMAKE_MATCH_3}")
      set(rest "${CMAKE_MATCH_4}")
      if(DEFINED method_owner_${name} AND rank_${method_owner_${name}} GREATER rank_${folder})
        fault("${file}:${line_no} calls ${name}, which writes the state of ${method_owner_${name}} (${folder} stands below it)")
      endif()
    endwhile()
    # Subscripts were turned into (...) above; drop them (two levels deep) so
    # that "gl.x(i)(j) = v" reads as a write to x.
    string(REGEX REPLACE "\\(([^()]|\\([^()]*\\))*\\)" "" bare "${line}")
    set(rest "${bare}")
    while(rest MATCHES "(\\+\\+|--)?[ \t]*${lhs}[ \t]*${op}?(.*)$")
      set(pre "${CMAKE_MATCH_1}")
      set(name "${CMAKE_MATCH_4}")
      set(post "${CMAKE_MATCH_5}")
      set(rest "${CMAKE_MATCH_6}")
      if(NOT (pre OR post))
        continue()
      endif()
      # "gl.a.b = v" writes b of a: the field of the shared state is a.
      if(post STREQUAL "" AND NOT pre)
        continue()
      endif()
      if(NOT DEFINED owner_${name})
        continue()
      endif()
      set(owner "${owner_${name}}")
      if(rank_${owner} GREATER rank_${folder})
        fault("${file}:${line_no} writes ${name}, the state of ${owner} (${folder} stands below it)")
      endif()
    endwhile()
  endforeach()
endforeach()

if(faults GREATER 0)
  message(FATAL_ERROR "state-writes: ${faults} write(s) up the floors (${field_count} fields read)")
endif()
message("state-writes: clean (${field_count} fields read)")
