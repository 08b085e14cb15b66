# Runs the layering check on a tree that breaks it: the check must fail and
# name exactly the offending files and edges listed in EXPECTED.
#
#   cmake -DCHECK=<check_layers.cmake> -DTREE=<tree> -DEXPECTED=<file> [-DFILES=glob] -P expect_failure.cmake

cmake_minimum_required(VERSION 3.25)

execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${TREE} -DFILES=${FILES} -P ${CHECK}
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(result EQUAL 0)
  message(FATAL_ERROR "the check passed a tree that breaks the layering:\n${output}${errors}")
endif()

# The offender lines ("folder/file: ..."), without CMake's own error text.
string(REPLACE "\n" ";" lines "${errors}")
list(FILTER lines INCLUDE REGEX "^[a-z_]+/[^ ]+: ")
file(STRINGS ${EXPECTED} expected)
if(NOT lines STREQUAL expected)
  list(JOIN lines "\n" got)
  list(JOIN expected "\n" want)
  message(NOTICE "the check named\n${got}\ninstead of\n${want}")
  message(FATAL_ERROR "the check did not name the expected includes")
endif()
