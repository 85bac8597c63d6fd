# Compiles `#include "${HEADER}"` with the include directories INCLUDES (a list) and
# checks that the compiler finds the header (EXPECT found) or reports it missing
# (EXPECT missing). Any other failure fails the test with the compiler's output.
file(MAKE_DIRECTORY "${WORK_DIR}")
set(source "${WORK_DIR}/probe.cpp")
file(WRITE "${source}" "#include \"${HEADER}\"\n")
set(flags "")
foreach(dir IN LISTS INCLUDES)
  list(APPEND flags "-I${dir}")
endforeach()
execute_process(
  COMMAND "${COMPILER}" -std=c++20 -fsyntax-only ${flags} "${source}"
  RESULT_VARIABLE status
  OUTPUT_VARIABLE output
  ERROR_VARIABLE output)

string(REPLACE "." "\\." header_pattern "${HEADER}")
if(EXPECT STREQUAL "found")
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${HEADER} should compile here:\n${output}")
  endif()
elseif(status EQUAL 0)
  message(FATAL_ERROR "${HEADER} was found although this layer must not see it")
elseif(NOT output MATCHES "${header_pattern}'?:? (No such file or directory|file not found)")
  message(FATAL_ERROR "${HEADER} failed for another reason than being out of reach:\n${output}")
endif()
