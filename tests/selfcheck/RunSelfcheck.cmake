cmake_minimum_required(VERSION 3.25)
# Runs a self-check program with one key on standard input and checks its output,
# its failure report and its exit status. Carriage returns are dropped, so the
# Windows build's CRLF line ends compare like LF.
string(REPLACE "|" ";" emulator "${EMULATOR}")
file(WRITE "${CMAKE_CURRENT_BINARY_DIR}/selfcheck-key.txt" "x")
execute_process(
  COMMAND ${emulator} "${PROGRAM}"
  INPUT_FILE "${CMAKE_CURRENT_BINARY_DIR}/selfcheck-key.txt"
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
string(REPLACE "\r" "" out "${out}")
string(REPLACE "\r" "" err "${err}")

set(all_passed "Testing Char... DONE\nTesting OrbelObject... DONE\nAll tests passed. Press any key.\n")
if(VARIANT STREQUAL "passing")
  set(expected_out "${all_passed}")
  set(expected_status 0)
  set(expected_err "")
elseif(VARIANT STREQUAL "failing-objects")
  set(expected_out "Testing Char... DONE\nTesting OrbelObject... \n")
  set(expected_status 1)
  set(expected_err "UnittestFailure@unitests/objects(23): unittest failure\n")
elseif(VARIANT STREQUAL "failing-chars")
  # The object-model group still runs after the character group failed.
  set(expected_out "Testing Char... \nTesting OrbelObject... DONE\n")
  set(expected_status 1)
  set(expected_err "UnittestFailure@unitests/chars(43): unittest failure\n")
else()
  message(FATAL_ERROR "unknown variant ${VARIANT}")
endif()

if(NOT out STREQUAL expected_out)
  message(SEND_ERROR "standard output was:\n[${out}]\nexpected:\n[${expected_out}]")
endif()
if(NOT err STREQUAL expected_err)
  message(SEND_ERROR "standard error was:\n[${err}]\nexpected:\n[${expected_err}]")
endif()
if(NOT status EQUAL expected_status)
  message(SEND_ERROR "exit status was ${status}, expected ${expected_status}")
endif()
