# Compiles the consumer program with nothing but the flags `pkg-config orbel` gives for
# the staged install, runs it and checks its exit status. A static library needs
# `--static`, which adds the private requirements (ICU) and libraries.
set(ENV{PKG_CONFIG_PATH} "${PREFIX}/${LIBDIR}/pkgconfig")
set(query --cflags --libs)
if(STATIC)
  list(APPEND query --static)
endif()
execute_process(COMMAND "${PKG_CONFIG}" ${query} orbel
  RESULT_VARIABLE status OUTPUT_VARIABLE flags ERROR_VARIABLE errors
  OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "pkg-config ${query} orbel failed: ${errors}")
endif()
message(STATUS "pkg-config ${query} orbel: ${flags}")
separate_arguments(flags UNIX_COMMAND "${flags}")

file(MAKE_DIRECTORY "${WORK_DIR}")
set(program "${WORK_DIR}/orbel-consumer")
execute_process(COMMAND "${COMPILER}" -std=c++20 "${SOURCE}" -o "${program}" ${flags}
  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the consumer did not build with the pkg-config flags:\n${output}")
endif()

set(ENV{LD_LIBRARY_PATH} "${PREFIX}/${LIBDIR}")
execute_process(COMMAND "${program}" RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the consumer built with the pkg-config flags failed (${status}):\n${output}")
endif()
