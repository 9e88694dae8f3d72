# Reads the written floor order for the structure checks: the first comment
# line of ORDER that lists floors joined by " < ", lowest first. Sets
# `floors` (the list), `order_line` (the line as written) and rank_<floor>
# (0 for the lowest). order_check names the check in its messages. Also
# gives the checks floor_file_lines, their one way of reading a source.

# Reads FILE into OUT, one list entry a line. The characters that CMake lists
# treat specially go first: ";" becomes ",", "[" and "]" become "(" and ")",
# and "\\" becomes "/" (no include line, member line or write the checks
# look for needs them as they were).
function(floor_file_lines out file)
  file(READ "${file}" text)
  string(REPLACE ";" "," text "${text}")
  string(REPLACE "[" "(" text "${text}")
  string(REPLACE "]" ")" text "${text}")
  string(REPLACE "\\" "/" text "${text}")
  string(REPLACE "\n" ";" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

file(STRINGS "${ORDER}" order_lines REGEX "^//[ \t]+[a-z]+( < [a-z]+)+[ \t]*$")
list(LENGTH order_lines n)
if(n EQUAL 0)
  message(FATAL_ERROR "${order_check}: ${ORDER} writes no floor order (a comment line \"a < b < c\")")
endif()
list(GET order_lines 0 order_line)
string(REGEX REPLACE "^//[ \t]+" "" order_line "${order_line}")
string(STRIP "${order_line}" order_line)
string(REPLACE " < " ";" floors "${order_line}")
set(rank 0)
foreach(f IN LISTS floors)
  set(rank_${f} ${rank})
  math(EXPR rank "${rank} + 1")
endforeach()
