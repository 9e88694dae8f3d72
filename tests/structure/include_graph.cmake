# Checks that the include graph is the dependency graph of the subsystems:
#  - core/game_system.h declares the subsystems and includes none of their
#    headers (only the shared-state headers it holds by value);
#  - a subsystem's header includes another subsystem's object header only
#    when it holds that subsystem's object by value (as a member or a base);
#  - shared-state headers include no subsystem object header.
# Run as: cmake -DSRC=<folder that holds core/, render/, ...> -P include_graph.cmake
cmake_minimum_required(VERSION 3.25)

if(NOT SRC)
  message(FATAL_ERROR "include-graph: pass -DSRC=<source folder>")
endif()

set(subsystems core render device tables party script field battle menu)
set(class_core Core)
set(class_render Render)
set(class_device Device)
set(class_tables Tables)
set(class_party Party)
set(class_script Script)
set(class_field Field)
set(class_battle Battle)
set(class_menu Menu)

function(is_state_header path out)
  if(path MATCHES "_state\\.h$" OR path MATCHES "^core/(game_lib|shared_data|shared_types|def|zero_fill)\\.h$")
    set(${out} TRUE PARENT_SCOPE)
  else()
    set(${out} FALSE PARENT_SCOPE)
  endif()
endfunction()

# The quoted includes of a file, one list entry each.
function(quoted_includes file out)
  file(STRINGS "${file}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  set(result "")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*$" "\\1" inc "${line}")
    list(APPEND result "${inc}")
  endforeach()
  set(${out} "${result}" PARENT_SCOPE)
endfunction()

set(faults 0)

# The game object's header.
set(game_system "${SRC}/core/game_system.h")
if(EXISTS "${game_system}")
  quoted_includes("${game_system}" incs)
  foreach(inc IN LISTS incs)
    string(REGEX MATCH "^[^/]+" folder "${inc}")
    if(folder IN_LIST subsystems)
      is_state_header("${inc}" state)
      if(NOT state)
        message("include-graph: core/game_system.h includes ${inc}; it only declares the subsystems")
        math(EXPR faults "${faults} + 1")
      endif()
    endif()
  endforeach()
endif()

# Every subsystem header.
foreach(sub IN LISTS subsystems)
  file(GLOB_RECURSE headers RELATIVE "${SRC}" "${SRC}/${sub}/*.h")
  foreach(header IN LISTS headers)
    if(header STREQUAL "core/game_system.h")
      continue()
    endif()
    is_state_header("${header}" header_is_state)
    file(READ "${SRC}/${header}" text)
    # Comments do not count as holding anything.
    string(REGEX REPLACE "//[^\n]*" "" code "${text}")
    quoted_includes("${SRC}/${header}" incs)
    foreach(other IN LISTS subsystems)
      if(NOT "${other}/${other}.h" IN_LIST incs)
        continue()
      endif()
      if(header_is_state)
        message("include-graph: ${header} includes ${other}/${other}.h; shared-state headers hold data only")
        math(EXPR faults "${faults} + 1")
        continue()
      endif()
      if(other STREQUAL sub)
        continue()
      endif()
      set(cls "${class_${other}}")
      # A member "Class name;" / "Class name{...}" / "Class name = ..." or a base "public Class".
      if(code MATCHES "(^|[^A-Za-z0-9_:])${cls}[ \t]+[A-Za-z_][A-Za-z0-9_]*[ \t]*[;{=]"
         OR code MATCHES "(public|private|protected)[ \t]+${cls}([^A-Za-z0-9_]|$)")
        continue()
      endif()
      message("include-graph: ${header} includes ${other}/${other}.h without holding a ${cls} by value")
      math(EXPR faults "${faults} + 1")
    endforeach()
  endforeach()
endforeach()

if(faults GREATER 0)
  message(FATAL_ERROR "include-graph: ${faults} fault(s)")
endif()
message("include-graph: clean")
