# find_package(orbel) of a static Linux library must refuse an ICU of another major
# version than the one orbel was built with, naming both. The ICU found here is a
# stand-in: the real headers and libraries under a version header that says the next
# major version. Only the consumer's configure step runs.
string(REGEX MATCH "^[0-9]+" built_major "${ICU_VERSION}")
math(EXPR other_major "${built_major} + 1")

set(icu "${WORK_DIR}/icu-${other_major}")
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${icu}/include/unicode" "${icu}/lib")
file(GLOB headers "${ICU_INCLUDE}/unicode/*.h")
foreach(header IN LISTS headers)
  get_filename_component(name "${header}" NAME)
  if(NOT name STREQUAL "uvernum.h")
    file(CREATE_LINK "${header}" "${icu}/include/unicode/${name}" SYMBOLIC)
  endif()
endforeach()
file(WRITE "${icu}/include/unicode/uvernum.h" "#define U_ICU_VERSION \"${other_major}.1\"\n")
foreach(library IN LISTS ICU_LIBRARIES)
  get_filename_component(name "${library}" NAME)
  file(CREATE_LINK "${library}" "${icu}/lib/${name}" SYMBOLIC)
endforeach()

execute_process(
  COMMAND "${CMAKE_COMMAND}" -S "${CONSUMER}" -B "${WORK_DIR}/build" -G "${GENERATOR}"
    "-DCMAKE_CXX_COMPILER=${COMPILER}" "-Dorbel_DIR=${PACKAGE_DIR}"
    "-DICU_ROOT=${icu}"
  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(status EQUAL 0)
  message(FATAL_ERROR "find_package(orbel) accepted ICU ${other_major}:\n${output}")
endif()
string(REPLACE "\n" " " flat "${output}")
string(REGEX REPLACE "  +" " " flat "${flat}")
if(NOT flat MATCHES "built with ICU ${ICU_VERSION} and links only with ICU ${built_major}\\.x, but CMake found ICU ${other_major}\\.1")
  message(FATAL_ERROR "find_package(orbel) failed without naming both ICU versions:\n${output}")
endif()
