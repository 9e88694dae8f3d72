# Runs the include-graph check on bad_tree/, a small house made to break its
# floors, and checks that it fails naming each fault (file and line) and
# nothing that the floors allow.
# Run as: cmake -DCHECK=<include_graph.cmake> -DTREE=<bad_tree> -P include_graph_faults.cmake
cmake_minimum_required(VERSION 3.25)

execute_process(COMMAND ${CMAKE_COMMAND} -DSRC=${TREE} -P ${CHECK}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
set(out "${out}${err}")
if(rc EQUAL 0)
  message(FATAL_ERROR "the check passed the bad tree:\n${out}")
endif()

set(expected
    "extra/tool.h: folder extra/ has no floor"
    "menu/hud.cpp:5 includes field/field.h: field stands above menu"
    "platform/window.h:2 includes core/game_lib.h: core stands above platform"
    "field/field_state.h:5 includes field/field.h; a state header holds plain data"
    "circle of files: core/ring_a.h -> core/ring_b.h -> core/ring_a.h"
    "field/shop_sign.cpp:3 includes screens/shop_screen.h: screens stands above field"
    "include-graph: 6 fault")
foreach(e IN LISTS expected)
  string(FIND "${out}" "${e}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the check did not report \"${e}\":\n${out}")
  endif()
endforeach()

# Allowed: a state header of a higher floor (core/game_lib.h, menu/hud.cpp:2),
# the floors below (tables/rows.h), a state header's own state headers and
# core (field/field_state.h:3, 4), an include in a comment (menu/hud.cpp:1),
# and a screen's includes of the field and the menu toolkit below it
# (screens/shop_screen.h, field/shop_sign.cpp:2).
foreach(a "core/game_lib.h:" "tables/rows.h:" "field/field_state.h:3" "field/field_state.h:4" "menu/hud.cpp:1"
          "menu/hud.cpp:2" "menu/hud.cpp:3" "screens/shop_screen.h:" "field/shop_sign.cpp:2")
  string(FIND "${out}" "include-graph: ${a}" at)
  if(NOT at EQUAL -1)
    message(FATAL_ERROR "the check reported an allowed include (${a}):\n${out}")
  endif()
endforeach()
message("include-graph: every fault of the bad tree is named, nothing allowed is")
