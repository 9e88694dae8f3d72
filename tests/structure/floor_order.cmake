# Reads the written floor order for the structure checks: the first comment
# line of ORDER that lists floors joined by " < ", lowest first. Sets
# `floors` (the list), `order_line` (the line as written) and rank_<floor>
# (0 for the lowest). order_check names the check in its messages.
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
