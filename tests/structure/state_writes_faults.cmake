# Runs the state-write check on bad_state_tree/, a small house whose menu
# writes the field's state in every way a write is made, and checks that it
# fails naming each write (file and line) and nothing that the floors allow.
# Run as: cmake -DCHECK=<state_writes.cmake> -DTREE=<bad_state_tree> -P state_writes_faults.cmake
cmake_minimum_required(VERSION 3.25)

execute_process(COMMAND ${CMAKE_COMMAND} -DSRC=${TREE} -P ${CHECK}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
set(out "${out}${err}")
if(rc EQUAL 0)
  message(FATAL_ERROR "the check passed the bad tree:\n${out}")
endif()

set(expected
    "menu/hud.cpp:3 writes walk_cnt, the state of field"   # =
    "menu/hud.cpp:4 writes cells, the state of field"      # compound, to an element
    "menu/hud.cpp:5 writes steps, the state of field"      # ++ before
    "menu/hud.cpp:6 writes mode, the state of field"       # -- after
    "menu/hud.cpp:7 writes flags, the state of field"      # |=
    "menu/hud.cpp:8 writes shifts, the state of field"     # <<=
    "menu/hud.cpp:9 writes banner_y, the state of field"   # the second name of its line
    "menu/hud.cpp:10 calls walk_reset, which writes the state of field"  # a state function
    "menu/hud.cpp:18 writes btl_pha, the state of battle"   # through gl.bs()
    "menu/hud.cpp:19 calls btl_reset, which writes the state of battle"
    "state-writes: 10 write(s) up the floors")
foreach(e IN LISTS expected)
  string(FIND "${out}" "${e}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the check did not report \"${e}\":\n${out}")
  endif()
endforeach()

# Allowed: reads and comparisons, the floor's own and lower state
# (menu/hud.cpp:12-14, 20), and the field's and the battle's writes to their
# own and the lower floors' state (field/walk.cpp, battle/turn.cpp).
foreach(a "menu/hud.cpp:12" "menu/hud.cpp:13" "menu/hud.cpp:14" "menu/hud.cpp:20" "field/walk.cpp" "battle/turn.cpp")
  string(FIND "${out}" "state-writes: ${a}" at)
  if(NOT at EQUAL -1)
    message(FATAL_ERROR "the check reported an allowed access (${a}):\n${out}")
  endif()
endforeach()
message("state-writes: every write of the bad tree is named, nothing allowed is")
